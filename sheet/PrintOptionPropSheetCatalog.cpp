// The sheet's answers about the chosen printer: the profile catalogue, trays and name lists.

#include "helpers/StringHelpers.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/PrinterDeviceList.h"
#include "optionvalues/ServerCatalog.h"
#include "platform/base/files.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <cstring>

namespace {

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// A profile counts as absent when its name is empty or equals the resource text 18902; the
// catalogue path and the catalogue check both go by this test.
bool NoProfile(const CString& name) {
    return name.IsEmpty() || name == LoadText(18902);
}

} // namespace

// Returns FALSE without writing to out when out is null or no profile is chosen; otherwise out
// gets the folder, one separator and the file name.
BOOL CPrintOptionPropSheet::GetProfileCatalogPath(CString* out) {
    if (!out)
        return FALSE;
    // The module folder is stored in the member, so a later SetProfile call with an empty folder
    // counts as a change of profile.
    if (m_profileFolder.IsEmpty())
        m_profileFolder = MakeModuleFolderPath("");
    if (NoProfile(m_profileName))
        return FALSE;
    CString file = m_profileName;
    const CString extension = LoadText(18564);
    // Only the text from the last dot is compared: "a.CPS" keeps its name, while "a.bak" and a
    // name without a dot get the extension appended.
    const int dot = file.ReverseFind('.');
    const CString current = dot >= 0 ? file.Mid(dot) : CString();
    // A name that already ends in ".cps", in any case, names the file itself: appending the
    // extension again would name a file that does not exist.
    if (current.CompareNoCase(extension) != 0)
        file += extension;
    CString path = m_profileFolder;
    const int length = path.GetLength();
    // A backslash is added only when the folder does not already end in a backslash or a slash, so
    // "C:\p" gives "C:\p\" plus the file name and "C:\p/" stays as it is.
    if (length > 0 && path[length - 1] != '\\' && path[length - 1] != '/')
        path += "\\";
    path += file;
    *out = path;
    return path.IsEmpty() ? FALSE : TRUE;
}

BOOL CPrintOptionPropSheet::ConsultsCatalog() const {
    // Without a chosen profile there is no catalogue to ask: everything counts as installed, as
    // with the catalogue off, rather than nothing.
    return m_catalogFlag && !NoProfile(m_profileName) ? TRUE : FALSE;
}

// Each query opens a fresh catalogue and closes it after reading. The colour mode is set before
// the load, so the answers follow the sheet's current colour mode.
BOOL CPrintOptionPropSheet::OpenCatalog(CServerCatalog& catalog) {
    CString path;
    if (!GetProfileCatalogPath(&path))
        return FALSE;
    catalog.m_colourMode = m_colorMode;
    return catalog.LoadCatalogFile(path) ? TRUE : FALSE;
}

// Unlike IsInstalledOption, this does not check for a profile first: with the flag on and no
// profile, OpenCatalog fails and the answer is FALSE. It is also FALSE when both combo and list
// are null.
BOOL CPrintOptionPropSheet::FillChoicesFromCatalog(CatalogCombo* combo, LPCTSTR key, CStringList* list, int numbered) {
    if (!m_catalogFlag || (!combo && !list))
        return FALSE;
    CServerCatalog catalog;
    if (!OpenCatalog(catalog))
        return FALSE;
    const BOOL answer = ApplyCatalogNamesNumbered(&catalog, combo, key, list, numbered);
    catalog.Close();
    return answer;
}

BOOL CPrintOptionPropSheet::ApplyCatalogNamesNumbered(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR key,
                                                      CStringList* list, int numbered) {
    // With the catalogue flag off, both wrappers report success without touching the combo or the
    // list.
    if (!m_catalogFlag)
        return TRUE;
    return ::ApplyCatalogNamesNumbered(catalog, combo, key, list, numbered) ? TRUE : FALSE;
}

BOOL CPrintOptionPropSheet::ApplyCatalogNames(CServerCatalog* catalog, CatalogCombo* combo, LPCTSTR key,
                                              CStringList* list) {
    if (!m_catalogFlag)
        return TRUE;
    return ::ApplyCatalogNames(catalog, combo, key, list) ? TRUE : FALSE;
}

// found is 1 only when the catalogue was read. An empty value list counts as installed, so the
// answer is FALSE only when opening fails or the first value is not "true".
BOOL CPrintOptionPropSheet::IsInstalledOption(LPCTSTR key, int* found) {
    if (found)
        *found = 0;
    if (!ConsultsCatalog())
        return TRUE;
    CServerCatalog catalog;
    if (!OpenCatalog(catalog))
        return FALSE;
    CStringList values;
    CollectInstalledOptionValues(&catalog, key, "", &values);
    catalog.Close();
    if (found)
        *found = 1;
    return values.IsEmpty() || values.GetHead() == "true" ? TRUE : FALSE;
}

int CPrintOptionPropSheet::CollectFeatureFlag(CServerCatalog& catalog, LPCTSTR key, LPCTSTR feature) {
    CStringList values;
    // QueryFeatures reads several features from one open catalogue, so each read starts again from
    // the beginning.
    catalog.Rewind();
    CollectInstalledOptionValues(&catalog, key, feature, &values);
    if (values.IsEmpty())
        return -1;
    return values.GetHead() == "true" ? 1 : 0;
}

BOOL CPrintOptionPropSheet::QueryFeatures(LPCTSTR key, const std::vector<std::pair<LPCTSTR, int*>>& outputs,
                                          int* finisher, int* found) {
    // An output changes only when the catalogue gives a value for its feature. With HCS "true" and
    // HCS2 absent, *hcs becomes 1 and *hcs2 keeps the caller's value.
    if (ConsultsCatalog()) {
        CServerCatalog catalog;
        if (!OpenCatalog(catalog))
            return FALSE;
        for (const auto& [feature, out] : outputs) {
            const int flag = CollectFeatureFlag(catalog, key, feature);
            if (out && flag >= 0)
                *out = flag;
        }
        catalog.Close();
    }
    // IsInstalledOption opens its own catalogue for each key, after the shared one is closed, and
    // the test stops at the first installed key. With the catalogue not consulted, every key
    // counts as installed and *finisher is 1.
    if (finisher)
        *finisher = IsInstalledOption("OUT_STPL", nullptr) || IsInstalledOption("OUT_PNCH", nullptr) ||
                            IsInstalledOption("OUT_FOLD", nullptr)
                        ? 1
                        : 0;
    // found is 1 even when the catalogue is not consulted; only a failed open returns FALSE and
    // leaves it untouched.
    if (found)
        *found = 1;
    return TRUE;
}

BOOL CPrintOptionPropSheet::QueryTrayOptions(LPCTSTR key, int* hcs, int* hcs2, int* finisher, int* found) {
    return QueryFeatures(key, {{"HCS", hcs}, {"HCS2", hcs2}}, finisher, found);
}

BOOL CPrintOptionPropSheet::QueryTrayOptionsEx(LPCTSTR key, int* hcs, int* hcs2, int* finisher, int* interTray,
                                               int* sideTray, int* found) {
    return QueryFeatures(key, {{"HCS", hcs}, {"HCS2", hcs2}, {"InterTray", interTray}, {"SideTray", sideTray}},
                         finisher, found);
}

BOOL CPrintOptionPropSheet::QueryFinisherOptions(LPCTSTR key, int* aFinisher, int* sbFinisher, int* chFinisher,
                                                 int* interTray, int* sideTray, int* found) {
    // No finisher pointer is passed, so no staple, punch or fold check runs.
    return QueryFeatures(key,
                         {{"AFinisher", aFinisher},
                          {"SBFinisher", sbFinisher},
                          {"CHFinisher", chFinisher},
                          {"InterTray", interTray},
                          {"SideTray", sideTray}},
                         nullptr, found);
}

BOOL CPrintOptionPropSheet::GetCatalogValue(CString& out, LPCTSTR key, int* found) {
    out.Empty();
    if (!m_catalogFlag)
        return FALSE;
    CServerCatalog catalog;
    if (!OpenCatalog(catalog))
        return FALSE;
    // found is set before values are read, so it is 1 even when the key has no value and out stays
    // empty.
    if (found)
        *found = 1;
    CStringList values;
    CollectCatalogValues(&catalog, key, &values);
    catalog.Close();
    if (!values.IsEmpty())
        out = values.GetHead();
    return TRUE;
}

// Codes are appended without clearing trays first; on FALSE, trays is left unchanged.
BOOL CPrintOptionPropSheet::GetInstalledTrays(std::vector<int>* trays) {
    if (!m_catalogFlag || !trays)
        return FALSE;
    CServerCatalog catalog;
    if (!OpenCatalog(catalog))
        return FALSE;
    CStringList values;
    CollectInstalledOptionValues(&catalog, "PG_PTRAY", "", &values);
    catalog.Close();
    for (POSITION pos = values.GetHeadPosition(); pos;)
        trays->push_back(TrayNameToCode(values.GetNext(pos)));
    return TRUE;
}

// Always answers 0; the choices come from the model type, not from the catalogue.
int CPrintOptionPropSheet::GetPaperTypeChoices(CStringList* list, int modelType) {
    BuildChoiceList_PG_PTYPE(list, modelType);
    return 0;
}

void CPrintOptionPropSheet::BuildTrayCodeList() {
    // The codes follow the first model type (-1 without one), not the current model type index.
    m_trayCodes = BuildTrayCodes(m_types && m_typeCount > 0 ? m_types[0] : -1, m_sheetMode);
}

void CPrintOptionPropSheet::ResetUnavailableTrays(ddb::CPrintOption* record) {
    // Runs only while m_availableTrays is empty and both a record and a device list exist. Any
    // tray option whose code the current device lacks is replaced.
    if (!m_availableTrays.empty() || !record || !m_devices)
        return;
    CIOTDevice* device = m_devices->GetDevice(m_modelTypeIndex);
    if (!device)
        return;
    std::vector<int> codes;
    device->GetTrayCodes(codes, false, false, false);
    // The bypass tray and capability 9 add codes 5 and 9. With device trays 1 to 3 and a bypass
    // tray, "5" stays while "7" is replaced.
    if (device->HasBypassTray())
        codes.push_back(5);
    if (device->IsDeviceCapable(9))
        codes.push_back(9);
    // A defaults record carrying the default template's block supplies each replaced value.
    ddb::CPrintOption defaults;
    defaults.ResetToDefaults();
    defaults.m_block = m_defaultTemplate.m_block;
    static const char* const kKeys[] = {"PG_PTRAY",           "OUT_STRAY",          "OUT_BPFT", "OUT_BLPB",
                                        "BUILD_COVER_TRAY_F", "BUILD_COVER_TRAY_R", "OUT_IMFT", "OUT_IMOT",
                                        "OUT_IMTR",           "OUT_BKLFT",          "OUT_BKLOT"};
    for (const char* key : kKeys) {
        const CString text = GetOptionValueText(record, key);
        if (text.IsEmpty())
            continue;
        // A non-numeric text gives 0 and is skipped in the same way as codes 0, 20 and 24.
        const int code = std::atoi(text);
        if (code == 0 || code == 20 || code == 24)
            continue;
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            CopyOptionValue(record, &defaults, key);
    }
}

void CPrintOptionPropSheet::BuildDefaultNameLists() {
    // Source entries are used in order, each only where its number equals the position plus one.
    // Numbers {2,5} fill positions 1 and 4, and the rest get formatted names. Numbers {3,2} use 3,
    // after which 2 never matches and blocks every later entry.
    auto numbered = [](const std::vector<SheetNameEntry>* source, UINT format, int count) {
        std::vector<std::pair<int, CString>> list;
        std::size_t next = 0;
        for (int i = 0; i < count; ++i) {
            CString name;
            if (source && next < source->size() && (*source)[next].number == i + 1) {
                name = (*source)[next].name;
                ++next;
            } else {
                name.Format(LoadText(format), i + 1);
            }
            list.emplace_back(i, name);
        }
        return list;
    };
    m_watermarkNames = numbered(m_watermarkSource, 18914, 100);
    std::vector<std::pair<int, CString>> forms;
    // With both sources, the list is as long as the longer source, but names come only from the
    // first. With sizes 3 and 5, positions 3 and 4 get empty names.
    if (m_formSource && m_formSource2) {
        const int first = int(m_formSource->GetSize());
        const int second = int(m_formSource2->GetSize());
        for (int i = 0; i < std::max(first, second); ++i)
            forms.emplace_back(i, i < first ? m_formSource->GetAt(i) : CString());
    } else {
        for (int i = 0; i < 500; ++i) {
            CString name;
            name.Format(LoadText(18912), i + 1);
            forms.emplace_back(i, name);
        }
    }
    m_formNames = std::move(forms);
    m_userNames = numbered(m_userSource, 18938, 100);
}
