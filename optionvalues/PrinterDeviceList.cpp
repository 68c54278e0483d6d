/*
 * Turns a print engine's raw status blocks, held by CIOTDevice, into model-type-specific answers:
 * capabilities, station states and a sorted list of paper trays. Each setter and query takes the
 * device's critical section. BuildTrayList is the central path: it maps each tray record through
 * the code maps, adjusts the result per model type, and adds default trays when no record maps.
 * Model types are grouped twice, by FamilyOf for status queries and by MapFamilyOf for the code
 * maps, and the two groupings differ. CIOTList holds up to six device pointers and deletes them
 * unless its not-owner flag is set.
 */
#include "optionvalues/PrinterDeviceList.h"

#include <algorithm>
#include <cstring>

#include "optionvalues/PaperHelpers.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/SizeTexts.h"

namespace {

// Groups model types for QueryFamilyStatus; None makes every query answer 0.
enum class Family { None, Type6, Type8And12, Type13And14, Type15, Type16, Type17And20, Type18 };

Family FamilyOf(int modelType) {
    switch (modelType) {
    case 6:
        return Family::Type6;
    case 8:
    case 12:
        return Family::Type8And12;
    case 13:
    case 14:
        return Family::Type13And14;
    case 15:
        return Family::Type15;
    case 16:
        return Family::Type16;
    case 17:
    case 20:
        return Family::Type17And20;
    case 18:
        return Family::Type18;
    default:
        return Family::None;
    }
}

// Highest valid query number of a family; Type13And14, Type16 and Type18 take the default 11, so
// model type 16 accepts queries 1 to 11.
int QueryCount(Family family) {
    switch (family) {
    case Family::Type6:
        return 8;
    case Family::Type8And12:
        return 4;
    case Family::Type15:
        return 10;
    case Family::Type17And20:
        return 18;
    case Family::None:
        return 0;
    default:
        return 11;
    }
}

// The code-map families: 6, 13 and 14 share one map; 8 and 10 to 12 another.
enum class MapFamily { Type6_13_14, Type8_10to12, Type15, Type16, Type17, Type18, Rest };

// Differs from FamilyOf: 10 and 11 belong to a map family here but to no query family, and 20
// falls into Rest here but shares Type17And20 with 17 there.
MapFamily MapFamilyOf(int modelType) {
    switch (modelType) {
    case 6:
    case 13:
    case 14:
        return MapFamily::Type6_13_14;
    case 8:
    case 10:
    case 11:
    case 12:
        return MapFamily::Type8_10to12;
    case 15:
        return MapFamily::Type15;
    case 16:
        return MapFamily::Type16;
    case 17:
        return MapFamily::Type17;
    case 18:
        return MapFamily::Type18;
    default:
        return MapFamily::Rest;
    }
}

// Model types whose tray records may carry a registered paper code that overrides the mapped
// paper.
bool HasRegisteredPapers(int modelType) {
    return modelType == 13 || modelType == 14 || (modelType >= 16 && modelType <= 18) || modelType == 20;
}

// Codes 20 to 29 count as registered for every such model type; 333 to 342 count only for model
// type 18.
bool IsRegisteredPaper(int modelType, int code) {
    return (code >= 20 && code <= 29) || (modelType == 18 && code >= 333 && code <= 342);
}

// The tray that a model type keeps for special media: 8 for model type 15, none for 16 and 17.
int SpecialTrayOf(int modelType) {
    if (modelType == 15) {
        return 8;
    }
    if (modelType == 16 || modelType == 17) {
        return -1;
    }
    // Every other model type keeps tray 9 for special media. The -1 of 16 and 17 never matches a
    // kept tray, because BuildTrayList drops code -1 first.
    return 9;
}

// Linear search that returns the first record with both kind and index, or null.
const DeviceStationRecord* FindStation(const DeviceStatusB& b, int kind, int index) {
    for (const DeviceStationRecord& s : b.stations) {
        if (s.kind == kind && s.index == index) {
            return &s;
        }
    }
    return nullptr;
}

StationState MakeStation(const DeviceStatusB& b, int kind, int index, bool withWarning) {
    // A missing station reads from this zeroed record, so it reports value 0 and state code 0.
    static const DeviceStationRecord kMissing{};
    const DeviceStationRecord* record = FindStation(b, kind, index);
    const DeviceStationRecord& s = record != nullptr ? *record : kMissing;
    StationState state;
    state.kind = kind;
    state.index = std::int16_t(index);
    state.value = s.value;
    // Without withWarning the warning byte is ignored, so the state can never be 3.
    state.state = StationStateCode(s.rawState, withWarning ? s.warning : 0);
    return state;
}

} // namespace

// The warning overrides the raw state. Raw 3 with warning 1 gives 3; without a warning, raw 1 or 2
// give 1, raw 3 gives 2, and anything above 3 gives -1.
int StationStateCode(int rawState, int warning) {
    if (warning != 0) {
        return 3;
    }
    switch (rawState) {
    case 0:
        return 0;
    case 1:
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return -1;
    }
}

int MapTrayCode(int modelType, int raw) {
    // Raw codes 1 to 3 pass unchanged for every model type before any family map applies.
    if (raw >= 1 && raw <= 3) {
        return raw;
    }
    // For example, model type 13 maps raw 0 to tray 5, model type 15 maps raw 10 to 26, and model
    // type 9 (Rest) maps raw 9 to 9.
    switch (MapFamilyOf(modelType)) {
    case MapFamily::Type6_13_14:
        switch (raw) {
        case 0:
            return 5;
        case 4:
            return 4;
        case 5:
            return 7;
        case 6:
            return 8;
        case 15:
            return 9;
        default:
            return -1;
        }
    case MapFamily::Type15:
        switch (raw) {
        case 4:
            return 4;
        case 5:
            return 10;
        case 6:
            return 7;
        case 7:
            return 8;
        case 10:
            return 26;
        default:
            return -1;
        }
    case MapFamily::Type16:
    case MapFamily::Type17:
    case MapFamily::Type18:
        return raw >= 4 && raw <= 7 ? raw : -1;
    default:
        return raw >= 4 && raw <= 6 ? raw : (raw == 9 ? 9 : -1);
    }
}

// The model type is ignored; every model type accepts raw 0 to 5 unchanged.
int MapMediaKind(int, int raw) {
    return raw >= 0 && raw <= 5 ? raw : -1;
}

int MapPaperType(int modelType, int raw) {
    // This family packs several ranges into one byte. Raw 1..6 give 250..255, raw 7 gives 3, raw
    // 9..14 give 256..261, and other values use the upper nibble: raw 16 gives 20 and raw 0x35
    // gives 22. Raw 0, 8 and 15 have upper nibble 0 and give -1.
    if (MapFamilyOf(modelType) == MapFamily::Type8_10to12) {
        if (raw >= 176) {
            return -1;
        }
        if (raw >= 1 && raw <= 6) {
            return 249 + raw;
        }
        if (raw == 7) {
            return 3;
        }
        if (raw >= 9 && raw <= 14) {
            return 247 + raw;
        }
        const int upper = raw >> 4;
        if (upper == 0) {
            return -1;
        }
        return upper <= 10 ? 19 + upper : 21;
    }
    // The other families report the record's paper-type code as it is; 255 marks a registered paper,
    // which stands for plain paper of the default weight.
    if (raw == 255) {
        return 0;
    }
    return raw >= 0 && raw < 255 ? raw : -1;
}

int MapPaperWeight(int, int raw) {
    // Registered papers pass 255 here and get weight 1, paired with the paper type 0 from
    // MapPaperType.
    if (raw == 255) {
        return 1;
    }
    return raw >= 0 && raw <= 8 ? raw : -1;
}

int MapPaperColor(int modelType, int raw) {
    // Only the 8 and 10-to-12 family differs: it takes the upper nibble, so raw 0x2F gives colour
    // 2. All others accept raw 0 to 17 unchanged.
    if (modelType >= 13 && modelType <= 18) {
        return raw >= 0 && raw <= 17 ? raw : -1;
    }
    if (MapFamilyOf(modelType) == MapFamily::Type8_10to12) {
        const int upper = raw >> 4;
        return upper <= 15 ? upper : -1;
    }
    return raw >= 0 && raw <= 17 ? raw : -1;
}

// Raw 1 and 2 become 0 and 1.
int MapFinishing1(int raw) {
    return raw == 1 || raw == 2 ? raw - 1 : -1;
}

// Raw 1 to 4 become 0 to 3.
int MapFinishing2(int raw) {
    return raw >= 1 && raw <= 4 ? raw - 1 : -1;
}

// Sorting codes 5, 10, 26 and 1 by their keys 256, 5, 26 and 1 gives the order 1, 10, 26, 5.
int TraySortKey(int trayCode) {
    if (trayCode == 5) {
        return 256;
    }
    return trayCode == 10 ? 5 : trayCode;
}

CString TrayEntry::GetDisplayText(int unit, int modelType, bool withName) const {
    CString size;
    // A non-zero size code takes the label; otherwise custom dimensions in 0.1 mm are formatted
    // only when both are positive.
    if (paperSizeCode != 0) {
        size = GetPaperSizeLabel(paperSizeCode, 0);
    } else if (width > 0 && length > 0) {
        size = FormatPaperSizeTenthMm(DWORD(width), DWORD(length), unit, 0, 0, 1, 0);
    }
    CString paper;
    // The special-media tray shows only its size, never a paper description.
    if (trayCode != SpecialTrayOf(modelType)) {
        paper = GetPaperDescription(paperType, paperWeight, paperColor, modelType, 0, &extraPaperItems);
        // With withName, a tray name is appended in parentheses after the paper description.
        if (withName && !name.IsEmpty()) {
            CString named;
            named.Format("%s(%s)", static_cast<LPCTSTR>(paper), static_cast<LPCTSTR>(name));
            paper = named;
        }
    }
    CString joined;
    // Size and paper are joined with a comma when both exist; otherwise whichever one exists is
    // used alone.
    if (!size.IsEmpty() && !paper.IsEmpty()) {
        joined.Format("%s,%s", static_cast<LPCTSTR>(size), static_cast<LPCTSTR>(paper));
    } else {
        joined = size.IsEmpty() ? paper : size;
    }
    // With neither size nor paper, the plain tray label is returned. Otherwise the detail label is
    // a format string that takes the joined text.
    if (joined.IsEmpty()) {
        return GetTrayLabel(trayCode, kTrayName, 0);
    }
    CString text;
    text.Format(GetTrayLabel(trayCode, kTrayNameWithDetail, 0), static_cast<LPCTSTR>(joined));
    return text;
}

CIOTDevice::~CIOTDevice() = default;

// The base device does nothing on a list notification.
void CIOTDevice::OnListNotify(int) {}

void CIOTDevice::SetDeviceId(int id) {
    CSingleLock lock(&m_lock, TRUE);
    m_id = id;
}

void CIOTDevice::SetValid(bool valid) {
    CSingleLock lock(&m_lock, TRUE);
    m_valid = valid ? 1 : 0;
}

void CIOTDevice::SetIdentification(const DeviceIdentification& identification) {
    CSingleLock lock(&m_lock, TRUE);
    m_identification = identification;
}

void CIOTDevice::SetStatusA(const DeviceStatusA* status) {
    CSingleLock lock(&m_lock, TRUE);
    // A null block clears the presence flag and zeroes the stored copy, so later reads of block A
    // see zeros.
    m_statusAPresent = status != nullptr;
    m_statusA = status != nullptr ? *status : DeviceStatusA{};
}

void CIOTDevice::SetStatusB(const DeviceStatusB* status) {
    CSingleLock lock(&m_lock, TRUE);
    m_statusBPresent = status != nullptr;
    // Block B is copied to the heap; a null block releases any earlier copy.
    m_statusB = status != nullptr ? std::make_unique<DeviceStatusB>(*status) : nullptr;
}

void CIOTDevice::SetStoredTrayPaperTypes(const int types[3]) {
    CSingleLock lock(&m_lock, TRUE);
    // A null array marks the types as unset and resets all three entries to -1.
    m_storedTrayPaperSet = types != nullptr;
    for (int i = 0; i < 3; ++i) {
        m_storedTrayPaper[i] = types != nullptr ? types[i] : -1;
    }
}

void CIOTDevice::SetTrayName(int trayId, const CString& name) {
    CSingleLock lock(&m_lock, TRUE);
    // Overwrites any earlier name for the tray id; BuildTrayList reads these names only for model
    // type 15.
    m_trayNames[trayId] = name;
}

int CIOTDevice::GetDeviceId() const {
    CSingleLock lock(&m_lock, TRUE);
    return m_id;
}

int CIOTDevice::ModelTypeLocked() const {
    // The caller must hold m_lock. Returns 0 for a negative id or an invalid device, which no
    // family or capability list matches.
    return m_id < 0 || m_valid == 0 ? 0 : m_identification.modelType;
}

int CIOTDevice::GetModelType() const {
    CSingleLock lock(&m_lock, TRUE);
    return ModelTypeLocked();
}

BOOL CIOTDevice::HasBypassTray() const {
    const int m = GetModelType();
    // Model types 2, 8, 12 and 15 report no bypass tray; every other model type, including 0,
    // reports one.
    return m == 2 || m == 8 || m == 12 || m == 15 ? FALSE : TRUE;
}

int CIOTDevice::QueryFamilyStatus(int query) const {
    CSingleLock lock(&m_lock, TRUE);
    const int modelType = ModelTypeLocked();
    const Family family = FamilyOf(modelType);
    // An out-of-range query answers 0; for example, model type 8 has four queries, so query 5
    // gives 0.
    if (family == Family::None || query < 1 || query > QueryCount(family) || !m_statusAPresent) {
        return 0;
    }
    // The lambda works on a local copy of block A.
    const DeviceStatusA a = m_statusA;
    // Bit n comes from bytes 2 to 5 read little-endian. With bytes[2] = 0x05, bits 0 and 2 are
    // set, so queries 1 and 3 answer 1.
    auto bit = [&a](int n) {
        const std::uint32_t bits = std::uint32_t(a.bytes[2]) | std::uint32_t(a.bytes[3]) << 8 |
                                   std::uint32_t(a.bytes[4]) << 16 | std::uint32_t(a.bytes[5]) << 24;
        return (bits >> n & 1u) != 0;
    };
    if (family == Family::Type15 && query == 1) {
        // Model type 15's query 1 reads byte 6 instead of a bit, and values above 2 become 0.
        return a.bytes[6] <= 2 ? a.bytes[6] : 0;
    }
    // Query 2 of model types 8 and 12 answers 2 when bit 16 is also set. When bit 1 is clear, it
    // falls through to the bit test and answers 0.
    if (family == Family::Type8And12 && query == 2 && bit(1)) {
        return bit(16) ? 2 : 1;
    }
    if (family == Family::Type17And20 && query >= 15) {
        // The last four queries of this family look for a tray flag value 1..4 among the trays.
        if (!m_statusBPresent || m_statusB == nullptr || m_statusB->innerFlag == 0) {
            return 0;
        }
        // Queries 15 to 18 look for flag values 1 to 4, respectively.
        const BYTE wanted = BYTE(query - 14);
        const BYTE* flags = m_statusB->trayFlags;
        return std::find(flags, flags + 16, wanted) != flags + 16 ? 1 : 0;
    }
    return bit(query - 1) ? 1 : 0;
}

bool CIOTDevice::IsDeviceCapable(int n) const {
    CSingleLock lock(&m_lock, TRUE);
    const int m = ModelTypeLocked();
    auto q = [this](int query) { return QueryFamilyStatus(query) != 0; };
    // For model types 17 and 20, either of the first two queries counts.
    auto familyQuery1 = [&]() { return m == 17 || m == 20 ? q(1) || q(2) : q(1); };
    switch (n) {
    case 1:
        return true;
    case 2:
        if (m == 2) {
            return false;
        }
        // Model type 2 never has capability 2; model types 17 and 20 need query 1 or 2; all others
        // have it.
        return m == 17 || m == 20 ? q(1) || q(2) : true;
    case 3:
        if (m == 1 || m == 3 || m == 4 || m == 5 || m == 6 || m == 9 || m == 13 || m == 14 || m == 16 || m == 18) {
            return true;
        }
        // Model types outside both lists never have capability 3.
        return m == 8 || m == 12 || m == 15 || m == 17 || m == 20 ? familyQuery1() : false;
    case 4:
        if (m == 1 || m == 3 || m == 5 || m == 6 || m == 9) {
            return true;
        }
        return m == 8 || m == 12 || m == 15 || m == 17 || m == 20 ? familyQuery1() : false;
    case 5:
        return HasBypassTray() != FALSE;
    case 6:
        // Model types 6, 13 to 18 and 20 never report tray 6; the others follow the identification
        // flag.
        if (m == 6 || (m >= 13 && m <= 18) || m == 20) {
            return false;
        }
        return m_identification.hasTray6 != 0;
    case 7:
        switch (m) {
        case 6:
            return q(1) || q(2) || q(8);
        case 13:
        case 14:
            return q(2) || q(3) || q(5);
        case 15:
            // Model type 15 needs its query 1 to answer 2 here, not just any non-zero value.
            return QueryFamilyStatus(1) > 1;
        case 16:
            return q(5) || q(6) || q(7);
        case 17:
        case 20:
            return q(3);
        case 18:
            return q(2) || q(3) || q(4);
        default:
            return false;
        }
    case 8:
        switch (m) {
        case 6:
            return q(2);
        case 13:
        case 14:
            return q(5);
        case 15:
            return q(8);
        case 16:
            return q(7);
        case 18:
            return q(4);
        default:
            return false;
        }
    case 9:
        return m == 6 ? q(7) : (m == 13 || m == 14 ? q(10) : false);
    case 10:
        return m == 15 && QueryFamilyStatus(1) > 1;
    default:
        return false;
    }
}

void CIOTDevice::GetStationStates(std::vector<StationState>& states) const {
    CSingleLock lock(&m_lock, TRUE);
    // States are appended, not replaced. Nothing is added for an invalid device, for a missing
    // block B, or while its inner flag is clear.
    if (m_valid == 0 || m_statusB == nullptr || m_statusB->innerFlag == 0) {
        return;
    }
    const DeviceStatusB& b = *m_statusB;
    const int m = ModelTypeLocked();
    // These model types get four entries, kinds 1 to 4 at index 0, with warnings ignored.
    if ((m >= 1 && m <= 5) || m == 9) {
        for (int kind = 1; kind <= 4; ++kind) {
            states.push_back(MakeStation(b, kind, 0, false));
        }
    } else if (m == 6 || m == 8 || m == 13 || m == 14 || m == 18) {
        for (int kind = 1; kind <= 4; ++kind) {
            states.push_back(MakeStation(b, kind, 0, true));
        }
        states.push_back(MakeStation(b, 4, 1, true));
    } else if (m == 12 || m == 16 || m == 17 || m == 20) {
        for (int kind = 1; kind <= 4; ++kind) {
            states.push_back(MakeStation(b, kind, 0, true));
        }
    } else if (m == 15) {
        int kind7 = 0;
        for (const DeviceStationRecord& s : b.stations) {
            if (s.kind == 0) {
                continue;
            }
            StationState state;
            state.kind = s.kind;
            state.index = std::int16_t(s.kind == 7 ? kind7++ : 0);
            state.value = s.value;
            state.state = StationStateCode(s.rawState, s.warning);
            states.push_back(state);
        }
    }
}

void CIOTDevice::BuildTrayList(std::vector<TrayEntry>& trays, bool noBypass, bool noSpecial, bool noTray26) const {
    CSingleLock lock(&m_lock, TRUE);
    if (m_valid == 0 || m_statusB == nullptr || m_statusB->innerFlag == 0) {
        return;
    }
    const DeviceStatusB& b = *m_statusB;
    const int m = ModelTypeLocked();
    const int special = SpecialTrayOf(m);
    const bool hasTray6 = m_identification.hasTray6 != 0;
    CStringArray userPapers;
    // Each of the ten user paper names is read up to 64 characters, so a name that fills its slot
    // needs no terminator.
    for (const char* text : b.texts) {
        userPapers.Add(CString(text, int(strnlen(text, 64))));
    }
    // Only entries appended by this call are checked for the fallback and sorted.
    const std::size_t first = trays.size();
    for (const DeviceTrayRecord& r : b.trays) {
        const int code = MapTrayCode(m, r.rawTrayCode);
        // Unknown codes are dropped first, then the bypass, special and 26 trays when asked, and
        // tray 6 when the identification says there is none.
        if (code == -1 || (noBypass && code == 5) || (noSpecial && code == special) || (code == 6 && !hasTray6) ||
            (noTray26 && code == 26)) {
            continue;
        }
        TrayEntry e;
        e.trayCode = code;
        e.trayId = r.trayId;
        e.mediaKind = MapMediaKind(m, r.rawMediaKind);
        // Model type 2 treats any non-zero level as full. Model type 4 maps 240 to 100, 241 to 10
        // and anything else to 0. Others are capped at 100, so 150 becomes 100.
        if (m == 2) {
            e.level = r.rawLevel != 0 ? 100 : 0;
        } else if (m == 4) {
            e.level = r.rawLevel == 240 ? 100 : (r.rawLevel == 241 ? 10 : 0);
        } else {
            e.level = std::min<int>(r.rawLevel, 100);
        }
        e.paperType = MapPaperType(m, r.rawPaperType);
        e.paperWeight = MapPaperWeight(m, r.rawWeight);
        e.paperColor = MapPaperColor(m, r.rawColor);
        // For model type 4, stored paper types override the mapped type of trays 1 to 3.
        if (m == 4 && m_storedTrayPaperSet && code >= 1 && code <= 3) {
            e.paperType = m_storedTrayPaper[code - 1];
        }
        if (m == 8 || m == 12) {
            e.paperCode2 = MapPaperColor(m, r.rawColor);
            e.name = GetPaperColorLabel(e.paperCode2, m);
        }
        // A registered code replaces the mapped paper with type 0 and weight 1, and the name comes
        // from the description built with the user paper names. Model types 8 and 12 are not in
        // this set, so they keep their colour name.
        if (HasRegisteredPapers(m) && IsRegisteredPaper(m, r.registeredPaper)) {
            e.paperCode2 = r.registeredPaper;
            e.paperType = MapPaperType(m, 255);
            e.paperWeight = MapPaperWeight(m, 255);
            e.name = GetPaperDescription(e.paperType, e.paperWeight, e.paperColor, m, 0, &userPapers);
        }
        if (m == 15) {
            e.finishing1 = MapFinishing1(r.rawFinishing1);
            e.finishing2 = MapFinishing2(r.rawFinishing2);
            const auto name = m_trayNames.find(r.trayId);
            if (name != m_trayNames.end()) {
                e.name = name->second;
            }
        }
        e.width = int(r.width);
        e.length = int(r.length);
        // Paper types 41 and 42 are shortened by ten times byte 25, in 0.1 mm; a byte value of 3
        // takes off 30. An absent block A reads as zeros, so nothing is taken off.
        if (e.paperType == 41 || e.paperType == 42) {
            e.length -= 10 * int(m_statusA.bytes[25]);
        }
        // The standard size is looked up after any shortening.
        e.paperSizeCode = FindStandardPaperSize(e.width, e.length, 0, 1);
        trays.push_back(std::move(e));
    }
    // When no record was kept, default trays are added. Model type 15 gets trays 1 and 2, and
    // registered-paper models get none. The others get trays 1 to trayCount, less one when tray 6
    // exists, then tray 6 (7 for model type 6), then the bypass 5 unless noBypass. With trayCount
    // 4 and tray 6, that gives 1, 2, 3, 6, 5 before sorting. noSpecial and noTray26 are not
    // applied to these trays.
    if (trays.size() == first) {
        auto add = [&trays](int code, int paperType = -1) {
            TrayEntry e;
            e.trayCode = code;
            e.paperType = paperType;
            trays.push_back(std::move(e));
        };
        if (m == 15) {
            add(1);
            add(2);
        } else if (!HasRegisteredPapers(m)) {
            const int count = m_identification.trayCount - (hasTray6 ? 1 : 0);
            for (int code = 1; code <= count; ++code) {
                const bool stored = m == 4 && m_storedTrayPaperSet && code <= 3;
                add(code, stored ? m_storedTrayPaper[code - 1] : -1);
            }
            if (hasTray6) {
                add(m == 6 ? 7 : 6);
            }
            if (!noBypass) {
                add(5);
            }
        }
    }
    // The stable sort keeps record order among equal keys.
    std::stable_sort(trays.begin() + std::ptrdiff_t(first), trays.end(), [](const TrayEntry& a, const TrayEntry& b) {
        return TraySortKey(a.trayCode) < TraySortKey(b.trayCode);
    });
}

void CIOTDevice::GetFilteredTrayList(std::vector<TrayEntry>& trays, TrayFilter filter, void* data) const {
    std::vector<TrayEntry> all;
    // All three exclusions apply. The device lock is released before the filter runs, and a null
    // filter keeps every tray.
    BuildTrayList(all, true, true, true);
    for (TrayEntry& entry : all) {
        if (filter == nullptr || filter(this, entry, data) != 0) {
            trays.push_back(std::move(entry));
        }
    }
}

CString CIOTDevice::GetTrayText(int trayCode, int unit) const {
    CSingleLock lock(&m_lock, TRUE);
    std::vector<TrayEntry> trays;
    BuildTrayList(trays, true, true, true);
    // The first tray with the code is used. Only that entry gets the user paper names, and an
    // excluded or unknown code yields an empty string.
    for (TrayEntry& entry : trays) {
        if (entry.trayCode == trayCode) {
            if (m_statusB != nullptr) {
                for (const char* text : m_statusB->texts) {
                    entry.extraPaperItems.Add(CString(text, int(strnlen(text, 64))));
                }
            }
            return entry.GetDisplayText(unit, ModelTypeLocked(), false);
        }
    }
    return CString();
}

void CIOTDevice::GetTrayCodes(std::vector<int>& codes, bool noBypass, bool noSpecial, bool noTray26) const {
    std::vector<TrayEntry> trays;
    // Codes are appended in sorted tray order.
    BuildTrayList(trays, noBypass, noSpecial, noTray26);
    for (const TrayEntry& entry : trays) {
        codes.push_back(entry.trayCode);
    }
}

CIOTList::CIOTList() = default;

CIOTList::~CIOTList() {
    if (m_notOwner == 0) {
        // Every one of the six slots is deleted and cleared; empty slots hold null.
        for (CIOTDevice*& device : m_devices) {
            delete device;
            device = nullptr;
        }
    }
}

void CIOTList::NotifyDevices() {
    for (int i = 0; i < m_count; ++i) {
        // Empty slots are skipped.
        if (m_devices[i] != nullptr) {
            m_devices[i]->OnListNotify(0);
        }
    }
}

bool CIOTList::AddDevice(CIOTDevice* device) {
    CSingleLock lock(&m_lock, TRUE);
    // A rejected device is not stored, so the list never deletes it.
    if (device == nullptr || m_count >= kMaxDevices) {
        return false;
    }
    m_devices[m_count++] = device;
    return true;
}

CIOTDevice* CIOTList::GetDevice(int index) const {
    // No lock is taken here.
    return index < 0 || index >= m_count ? nullptr : m_devices[index];
}

CIOTDevice* CIOTList::FindDevice(int id, int* index) const {
    CSingleLock lock(&m_lock, TRUE);
    for (int i = 0; i < m_count; ++i) {
        // The list's lock only: no query holds a list lock and a device lock together.
        if (m_devices[i] != nullptr && m_devices[i]->m_id == id) {
            if (index != nullptr) {
                *index = i;
            }
            return m_devices[i];
        }
    }
    return nullptr;
}
