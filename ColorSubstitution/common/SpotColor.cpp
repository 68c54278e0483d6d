/*
 * Reads every spot colour from the spot-colour library through a table of its four functions and
 * keeps each one as a CSpotColorInformation, with its CMYK value and an RGB value derived for
 * samples. Initialize must run first. It calls init, then getInfo for the three counts, then
 * getAllData into one array, then end; once init has been called, every path out calls end. The
 * lookups then read the stored list by index or by exact name, and IsValidSpotColorName checks a
 * name against reserved characters.
 */
#include "ColorSubstitution/common/SpotColor.h"

#include "ColorSubstitution/common/HvLog.h"

#include <algorithm>
#include <cstring>

namespace {

// The folder is handed to the spot-colour library as a path of at most MAX_PATH - 1 bytes.
constexpr int kFolderLimit = MAX_PATH - 1;

// The default table holds the library's own exports; the second constructor takes another table in
// their place.
const SpotDatabaseFunctions kSpotLibrary = {HVSpotInit, HVSpotEnd, HVSpotGetInfo, HVSpotGetAllData};

CHvLog* Log() {
    return CHvLog::GetInstance();
}

} // namespace

// A subtractive conversion with each channel clamped. For example, C 20 and K 50 give R = 255 * (1
// - 0.7) = 76.5, while C 60 and K 50 sum past 1 and give 0. The results stay fractional, and
// ToColorRef rounds them for drawing.
void CColorConvert::CMYKToRGB(double c, double m, double y, double k, double& r, double& g, double& b) const {
    c /= 100;
    m /= 100;
    y /= 100;
    k /= 100;
    r = 255 * (1 - std::min(1.0, c + k));
    g = 255 * (1 - std::min(1.0, m + k));
    b = 255 * (1 - std::min(1.0, y + k));
}

CSpotColorInformation::CSpotColorInformation(const CString& name, double c, double m, double y, double k)
    : m_c(c), m_m(m), m_y(y), m_k(k), m_name(name) {
    CColorConvert().CMYKToRGB(c, m, y, k, m_r, m_g, m_b);
}

CSpotColor::CSpotColor() : CSpotColor(kSpotLibrary) {}

CSpotColor::CSpotColor(const SpotDatabaseFunctions& functions) : m_functions(functions) {}

CSpotColor::~CSpotColor() = default;

int CSpotColor::Initialize(const CString& folder) {
    // Clearing first keeps the list empty on every failure return.
    m_colors.clear();
    // A longer path would reach the library cut short and name another folder.
    if (folder.GetLength() > kFolderLimit) {
        Log()->Write(HVLOG_WARN, "CSpotColor::Initialize() Initialize Failed.(FOLDER PATH TOO LONG)");
        return DATA_NOT_READABLE;
    }
    initParam_Spot_t param{};
    param.version = 1;
    param.dataFolderPath = folder.GetString();
    param.profileFolderPath = nullptr;
    param.reserved = 0;
    const int initResult = m_functions.init(&param);
    if (initResult != 0) {
        // A library that keeps the reference of a failed load would serve that load to the next
        // dialog as if it had succeeded: the reference is given back.
        m_functions.end();
        if (initResult == HVSPOT_FILE_ERROR) {
            Log()->Write(HVLOG_WARN, "CSpotColor::Initialize() Initialize Failed.(DATAFILE ACCESS ERROR)");
            return DATA_NOT_READABLE;
        }
        Log()->Write(HVLOG_ERROR, "CSpotColor::Initialize() Initialize Failed.(ErrCode=%d)", initResult);
        return FAILED;
    }

    dataInfo_Spot_t info{};
    const int infoResult = m_functions.getInfo(&info);
    if (infoResult != 0) {
        Log()->Write(HVLOG_ERROR, "CSpotColor::Initialize() HVSpotGetInfo Failed.(ErrCode=%d)", infoResult);
        m_functions.end();
        return FAILED;
    }
    // The counts are summed in 64 bits, so three large int counts cannot overflow before the range
    // check below. For example, 2,000,000,000 twice exceeds 0x7FFFFFFF and is refused.
    const long long total = (long long)info.numOfStdData + info.numOfStdModifiedData + info.numOfAddedData;
    Log()->Write(HVLOG_INFO, "   SpotData Num = [%lld]", total);
    Log()->Write(HVLOG_INFO, "   --SpotData numOfStdData = [%d]", info.numOfStdData);
    Log()->Write(HVLOG_INFO, "   --SpotData numOfAddedData = [%d]", info.numOfAddedData);
    Log()->Write(HVLOG_INFO, "   --SpotData numOfStdModifiedData = [%d]", info.numOfStdModifiedData);
    // A negative count, or a total above the int range, could neither size the vector nor pass as
    // getAllData's int count. It is logged with the refused code, since the library returned no
    // error itself.
    if (total < 0 || total > 0x7FFFFFFF || info.numOfStdData < 0 || info.numOfStdModifiedData < 0 ||
        info.numOfAddedData < 0) {
        Log()->Write(HVLOG_ERROR, "CSpotColor::Initialize() HVSpotGetInfo Failed.(ErrCode=%d)", HVSPOT_REFUSED);
        m_functions.end();
        return FAILED;
    }

    // One value-initialised record per colour. A total of 0 gives no colours, and the call is
    // still LOADED if every library call succeeds.
    std::vector<dataLabCMYK_Spot_t> records(static_cast<std::size_t>(total));
    const int dataResult = m_functions.getAllData(records.data(), int(total));
    if (dataResult != 0) {
        Log()->Write(HVLOG_ERROR, "CSpotColor::Initialize() HVSpotGetAllData Failed.(ErrCode=%d)", dataResult);
        m_functions.end();
        return FAILED;
    }
    for (const dataLabCMYK_Spot_t& record : records) {
        // The name field need not be terminated: strnlen stops at the field's size, so a full
        // field yields all of its bytes.
        const CString name(record.name, int(strnlen(record.name, sizeof record.name)));
        m_colors.push_back(std::make_unique<CSpotColorInformation>(name, record.C, record.M, record.Y, record.K));
    }

    // The database is released before returning. A failing end discards the colours already read,
    // so LOADED always comes with the library released.
    const int endResult = m_functions.end();
    if (endResult != 0) {
        Log()->Write(HVLOG_ERROR, "CSpotColor::Initialize() HVSpotGetAllData Failed.(ErrCode=%d)", endResult);
        m_colors.clear();
        return FAILED;
    }
    return LOADED;
}

const CSpotColorInformation* CSpotColor::GetInformation(int index) const {
    if (index < 0 || index >= GetCount()) {
        Log()->Write(HVLOG_WARN, "CSpotColor::GetInformation() SpotInformation not find.(nID=%d)", index);
        return nullptr;
    }
    return m_colors[std::size_t(index)].get();
}

const CSpotColorInformation* CSpotColor::GetInformation(const CString& name) const {
    for (const auto& color : m_colors)
        if (color->GetName() == name)
            return color.get();
    Log()->Write(HVLOG_WARN, "CSpotColor::GetInformation() SpotInformation not find.(SpotColorName=[%s])",
                 name.GetString());
    return nullptr;
}

int CSpotColor::GetIndex(const CString& name) const {
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        if (m_colors[i]->GetName() == name)
            return int(i);
    // Returns GetCount() rather than -1, so a missing name gives one past the last valid index.
    return GetCount();
}

std::vector<const CSpotColorInformation*> CSpotColor::GetList() const {
    std::vector<const CSpotColorInformation*> list;
    for (const auto& color : m_colors)
        list.push_back(color.get());
    return list;
}

BOOL CSpotColor::IsValidSpotColorName(const CString& name) {
    if (name.IsEmpty())
        return FALSE;
    // The search goes by CP932 character. This set includes ',' and '=', which the substitution
    // parser's forbidden set leaves out because it uses them as separators.
    return cp932::FindOneOf(name.view(), "(),/<=>[]{}") == cp932::npos ? TRUE : FALSE;
}
