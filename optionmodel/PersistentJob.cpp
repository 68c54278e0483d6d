/*
 * Builds, stores and summarises the per-job records. CJobInfo and CJobShortInfo write their header
 * first and then pass the cursor to each part's own Store or Load through StorePart and LoadPart.
 * Each part therefore fills exactly GetSize() bytes where the previous one ended, and parts must
 * be loaded in the order they were stored. The outer ImageWriter or ImageReader checks the whole
 * image size once, before any part is copied. SetFromJobInfo copies fixed header offsets, option
 * fields and the loose arrays of a job into the summary header.
 */
#include "optionmodel/PersistentJob.h"

#include <algorithm>
#include <cstring>

namespace ddb {

namespace {

// A terminated copy of at most width-1 bytes.
void CopyText(char* to, std::size_t width, const char* from, std::size_t fromWidth) {
    // The source is measured only up to min(fromWidth, width-1), so a source with no terminator is
    // never read past its field; for example, width 32 and a 40-byte name keep 31 bytes.
    const std::size_t n = strnlen(from, std::min(fromWidth, width - 1));
    std::memcpy(to, from, n);
    std::memset(to + n, 0, width - n);
}

} // namespace

CJobStatus::CJobStatus() : m_first(1) {
    std::memset(&m_state, 0, sizeof(m_state));
    std::memset(&m_tail, 0, sizeof(m_tail));
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        std::memset(&m_entries[i], 0, sizeof(m_entries[i]));
        m_entries[i].SetInt(0, static_cast<std::int32_t>(i));
    }
}

std::int32_t CJobStatus::StateCode() const {
    // sizeof(m_state) is 76, so this reads the int at offset 72.
    return m_state.Int(sizeof(m_state) - 4);
}

void CJobStatus::Store(void* buffer, std::size_t& size) const {
    // The parts add up to 4 + 76 + 8 × 48 + 8 = 472 bytes, which equals kImageSize, so the size
    // checked here covers every Put.
    ImageWriter out(buffer, size, kImageSize);
    out.Put(&m_first, sizeof(m_first));
    out.Put(&m_state, sizeof(m_state));
    out.Put(m_entries, sizeof(m_entries));
    out.Put(&m_tail, sizeof(m_tail));
}

void CJobStatus::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(&m_first, sizeof(m_first));
    in.Get(&m_state, sizeof(m_state));
    in.Get(m_entries, sizeof(m_entries));
    in.Get(&m_tail, sizeof(m_tail));
}

CJobTimes::CJobTimes() {
    for (std::int64_t& t : m_times)
        t = kNotSet;
}

void CJobTimes::Store(void* buffer, std::size_t& size) const {
    ImageWriter out(buffer, size, kImageSize);
    out.Put(m_times, sizeof(m_times));
}

void CJobTimes::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(m_times, sizeof(m_times));
}

namespace {

// Stores part after part into one buffer through each part's own Store.
void StorePart(const CPersistent& part, ImageWriter& out) {
    std::size_t size = part.GetSize();
    // size starts at the part's image size; the part's Store sets it to what it wrote, and the
    // cursor moves on by that amount.
    part.Store(out.Here(), size);
    out.Skip(size);
}

void LoadPart(CPersistent& part, ImageReader& in) {
    part.Load(in.Here(), part.GetSize());
    in.Skip(part.GetSize());
}

} // namespace

CJobInfo::CJobInfo() {
    std::memset(&m_header, 0, sizeof(m_header));
    // These header ints start at -1, as do the short at 270 and the byte at 976, which starts at
    // 127; every other header byte is 0.
    for (std::size_t off :
         {8, 272, 276, 304, 332, 380, 392, 396, 400, 404, 920, 924, 928, 932, 944, 968, 1108, 1648, 1704, 1724})
        m_header.SetInt(off, -1);
    m_header.SetShort(270, -1);
    m_header.SetByte(976, 127);
    std::memset(m_values, 0, sizeof(m_values));
    std::memset(m_ints, 0, sizeof(m_ints));
    std::memset(m_pairs, 0, sizeof(m_pairs));
    std::memset(m_shorts, 0, sizeof(m_shorts));
    std::memset(m_moreInts, 0, sizeof(m_moreInts));
    std::memset(m_morePairs, 0, sizeof(m_morePairs));
    m_lastShorts[0] = m_lastShorts[1] = -1;
}

void CJobInfo::Store(void* buffer, std::size_t& size) const {
    ImageWriter out(buffer, size, kImageSize);
    out.Put(&m_header, sizeof(m_header));
    StorePart(m_option, out);
    StorePart(m_status, out);
    StorePart(m_times, out);
}

void CJobInfo::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(&m_header, sizeof(m_header));
    LoadPart(m_option, in);
    LoadPart(m_status, in);
    LoadPart(m_times, in);
    // Only m_values and m_lastShorts are reset; m_ints, m_pairs, m_shorts, m_moreInts and
    // m_morePairs keep what they held before the Load.
    std::memset(m_values, 0, sizeof(m_values));
    m_lastShorts[0] = m_lastShorts[1] = -1;
}

CJobShortInfo::CJobShortInfo() {
    std::memset(&m_header, 0, sizeof(m_header));
    for (std::size_t off : {4, 296, 304, 308, 312, 324, 328, 336, 344, 416, 420, 424})
        m_header.SetInt(off, -1);
    m_header.SetShort(688, -1);
    m_header.SetShort(690, -1);
}

void CJobShortInfo::Store(void* buffer, std::size_t& size) const {
    ImageWriter out(buffer, size, kImageSize);
    out.Put(&m_header, sizeof(m_header));
    StorePart(m_status, out);
    StorePart(m_times, out);
}

void CJobShortInfo::Load(const void* buffer, std::size_t size) {
    ImageReader in(buffer, size, kImageSize);
    in.Get(&m_header, sizeof(m_header));
    LoadPart(m_status, in);
    LoadPart(m_times, in);
}

void CJobShortInfo::SetFromJobInfo(const CJobInfo& job) {
    const auto& h = job.m_header;
    const PrintOptionBlock& b = job.m_option.m_block;
    const PrintOptionJobExtension& x = job.m_option.m_job;
    auto& s = m_header;

    s.SetInt(0, h.Int(0));
    s.SetInt(4, h.Int(8));

    const char* name = h.Text(CJobInfo::kJobNameOffset);
    std::size_t nameWidth = 256;
    // An empty header name falls back to the first name candidate, or to the second when the first
    // is empty, even if the second is empty too; the width then bounds the candidate's own 256
    // bytes.
    if (!*name) {
        name = x.jobNameCandidates[0][0] ? x.jobNameCandidates[0] : x.jobNameCandidates[1];
        nameWidth = sizeof(x.jobNameCandidates[0]);
    }
    CopyText(s.Text(kJobNameOffset), 256, name, nameWidth);

    const char* owner = x.USR_NAME;
    if (!*owner) {
        owner = x.ownerCandidates[2]; // the last candidate is taken even when empty
        for (const char* candidate : {x.ownerCandidates[0], x.ownerCandidates[1]}) {
            if (*candidate) {
                owner = candidate;
                break;
            }
        }
    }
    CopyText(s.Text(kOwnerOffset), 32, owner, 32);

    s.SetInt(296, h.Int(1640));
    s.SetByte(300, h.Byte(1644));
    s.SetByte(301, h.Byte(1652));
    s.SetInt(304, b.SP_SPOPT);
    s.SetInt(308, b.PG_NUMBR);
    s.SetInt(312, x.summaryValue);
    s.SetInt(316, b.USR_SECURITY);
    s.SetByte(320, x.summaryBytes[0]);
    s.SetInt(324, b.CL_CMODE);
    s.SetInt(328, b.CL_PMODE);
    s.SetByte(332, 0);
    s.SetInt(336, b.SP_VARIA);
    s.SetByte(340, x.summaryBytes[1]);
    s.SetInt(344, b.BS_RIPMODE);
    s.SetInt(348, b.OT_USEICC);
    // OT_USEICUC goes into a 33-byte field and OT_USEICUP into a 25-byte one, so at most 32 and 24
    // of their bytes are kept.
    CopyText(s.Text(352), 33, b.OT_USEICUC, sizeof(b.OT_USEICUC));
    CopyText(s.Text(385), 25, b.OT_USEICUP, sizeof(b.OT_USEICUP));
    s.SetByte(410, x.summaryBytes[2]);
    // Each pair is {summary offset, header offset}; for example, the header int at 272 becomes the
    // summary int at 416.
    const std::size_t fromHeader[][2] = {{416, 272}, {420, 276}, {424, 304}, {428, 316}, {432, 324}, {448, 280},
                                         {452, 284}, {456, 288}, {464, 296}, {468, 300}, {472, 308}, {476, 344},
                                         {480, 348}, {484, 364}, {488, 368}, {684, 376}};
    for (const auto& [to, from] : fromHeader)
        s.SetInt(to, h.Int(from));
    s.SetInt(440, job.m_values[0]);
    s.SetInt(444, job.m_values[1]);
    s.SetByte(492, h.Byte(919));
    s.SetByte(493, h.Byte(328));
    s.SetByte(494, (h.Int(308) == 5 || h.Int(308) == 6) ? 1 : 0);
    s.SetByte(495, h.Byte(979));
    // The 13 ints fill bytes 496–547, the 13 pairs 552–655 and the 13 shorts 656–681; m_moreInts,
    // m_morePairs, m_values[2] and m_values[3] are not copied.
    for (int i = 0; i < 13; ++i) {
        s.SetInt(496 + 4 * i, job.m_ints[i]);
        s.SetInt(552 + 8 * i, job.m_pairs[i][0]);
        s.SetInt(556 + 8 * i, job.m_pairs[i][1]);
        s.SetShort(656 + 2 * i, job.m_shorts[i]);
    }
    s.SetByte(682, h.Byte(1368));
    s.SetByte(683, h.Byte(978));
    s.SetShort(688, job.m_lastShorts[0]);
    s.SetShort(690, job.m_lastShorts[1]);
}

} // namespace ddb
