#pragma once
// The records of one job: its status, its times, the job itself (header, options, status, times) and
// the summary that the status line is formatted from. This program only constructs, copies and
// summarises them; the header fields are known by offset.

#include <cstddef>
#include <cstdint>

#include "optionmodel/PersistentImage.h"
#include "optionmodel/PersistentOption.h"

namespace ddb {

class CJobStatus : public CPersistent {
public:
    static constexpr std::size_t kImageSize = 472;
    static constexpr std::size_t kEntryCount = 8;
    static constexpr std::size_t kEntrySize = 48;

    CJobStatus();

    void Store(void* buffer, std::size_t& size) const override;
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }
    bool Query() const override { return false; }

    // The state code that the job-status text shows: the last int of the status bytes.
    std::int32_t StateCode() const;

    std::int32_t m_first;                          // 1 when new
    FixedImage<76> m_state;                        // 0 when new
    FixedImage<kEntrySize> m_entries[kEntryCount]; // entry i starts with the int i
    FixedImage<8> m_tail;                          // 0 when new
};

class CJobTimes : public CPersistent {
public:
    static constexpr std::size_t kImageSize = 80;
    static constexpr std::size_t kTimeCount = 10;
    static constexpr std::int64_t kNotSet = -1;

    CJobTimes();

    void Store(void* buffer, std::size_t& size) const override;
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }
    bool Query() const override { return false; }

    // Seconds since 1 January 1970 UTC, -1 when not set. The job information page shows the first
    // (index 0) and the seventh (index 6).
    std::int64_t m_times[kTimeCount];
};

class CJobInfo : public CPersistent {
public:
    static constexpr std::size_t kHeaderSize = 1992;
    static constexpr std::size_t kImageSize =
        kHeaderSize + CPrintOption::kImageSize + CJobStatus::kImageSize + CJobTimes::kImageSize;
    static constexpr std::size_t kJobNameOffset = 12; // text[256] in the header

    CJobInfo();

    // The image: header, options, status, times, each part through its own Store/Load.
    void Store(void* buffer, std::size_t& size) const override;
    // Also resets m_values to 0 and m_lastShorts to -1.
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }
    bool Query() const override { return false; }

    FixedImage<kHeaderSize> m_header;
    CPrintOption m_option;
    CJobStatus m_status;
    CJobTimes m_times;

    // Not part of the image; 0 when new except m_lastShorts (-1).
    std::int32_t m_values[4];
    std::int32_t m_ints[13];
    std::int32_t m_pairs[13][2];
    std::int16_t m_shorts[13];
    std::int32_t m_moreInts[13];
    std::int32_t m_morePairs[13][2];
    std::int16_t m_lastShorts[2];
};
static_assert(CJobInfo::kImageSize == 21628);

class CJobShortInfo : public CPersistent {
public:
    static constexpr std::size_t kHeaderSize = 696;
    static constexpr std::size_t kImageSize = kHeaderSize + CJobStatus::kImageSize + CJobTimes::kImageSize;
    static constexpr std::size_t kJobNameOffset = 8; // text[256]
    static constexpr std::size_t kOwnerOffset = 264; // text[32]

    CJobShortInfo();

    void Store(void* buffer, std::size_t& size) const override;
    void Load(const void* buffer, std::size_t size) override;
    std::size_t GetSize() const override { return kImageSize; }
    bool Query() const override { return false; }

    // Fills the summary header from a job; the caller copies the status and the times itself.
    void SetFromJobInfo(const CJobInfo& job);

    FixedImage<kHeaderSize> m_header;
    CJobStatus m_status;
    CJobTimes m_times;
};
static_assert(CJobShortInfo::kImageSize == 1248);

} // namespace ddb
