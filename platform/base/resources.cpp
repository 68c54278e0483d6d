/*
 * Keeps every module's string tables in one locked registry. Registration stores each string under
 * module, language and id. Lookups find the module by name ignoring case, pick the English or
 * Japanese set and fall back to Japanese. Each string is converted from UTF-8 to CP932 on its
 * first lookup, inside the same lock.
 */
#include "platform/base/resources.h"

#include "platform/base/images.h"

#include <map>
#include <mutex>
#include <vector>

namespace hv {

namespace {

// One string of a table: kept as registered (UTF-8) and converted to CP932 when first asked for, so
// that registering a module's tables at the start converts none of the thousands a run never shows.
// Read and converted under the registry's lock only.
class StringText {
public:
    // A null text is stored as empty.
    explicit StringText(const char* utf8) : m_text(utf8 ? utf8 : "") {}
    const std::string& Get() const {
        if (!m_converted) {
            // Afterwards m_text holds CP932, so later calls return it without converting again.
            m_text = cp932::FromUtf8(m_text);
            m_converted = true;
        }
        return m_text;
    }

private:
    mutable std::string m_text; // UTF-8 until converted, then CP932
    mutable bool m_converted = false;
};

struct ModuleResources {
    std::string name;
    // The transparent comparator lets find take a string_view, but the language key still matches
    // exact bytes, so "enu" is a different set from "ENU".
    std::map<std::string, std::map<UINT, StringText>, std::less<>> strings; // language -> id -> text
    std::string fixedLanguage; // empty: chosen by the user-interface language
};

struct Registry {
    std::mutex mutex;
    // FindOrAddModule's push_back may move the elements, so a pointer from FindModule is only good
    // until the next module is added.
    std::vector<ModuleResources> modules; // registration order
    std::string current;
    LANGID uiLanguage = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
};

Registry& Reg() {
    static Registry* registry = new Registry; // never destroyed: used from static destructors too
    return *registry;
}

ModuleResources* FindModule(Registry& r, std::string_view module) {
    for (auto& m : r.modules)
        if (cp932::EqualNoCase(m.name, module))
            return &m;
    return nullptr;
}

// A missing ENU set decides first, then a fixed language, then the user-interface language: a
// module with an ENU set, the interface in English and a fixed "jpn" serves JPN.
bool UseEnglish(const Registry& r, const ModuleResources& m) {
    if (!m.strings.count(std::string(kLanguageEnglish)))
        return false;
    if (!m.fixedLanguage.empty())
        return cp932::EqualNoCase(m.fixedLanguage, kLanguageEnglish);
    return PRIMARYLANGID(r.uiLanguage) != LANG_JAPANESE;
}

ModuleResources& FindOrAddModule(Registry& r, std::string_view module) {
    if (ModuleResources* m = FindModule(r, module))
        return *m;
    r.modules.push_back(ModuleResources{std::string(module), {}, {}});
    return r.modules.back();
}

bool Lookup(const Registry& r, const ModuleResources& m, UINT id, CString& out) {
    // out is written only on a hit, so a miss in ENU leaves it for the JPN try: id 96 absent from
    // ENU but present in JPN returns the JPN text.
    auto find = [&](std::string_view lang) -> bool {
        auto set = m.strings.find(lang);
        if (set == m.strings.end())
            return false;
        auto it = set->second.find(id);
        if (it == set->second.end())
            return false;
        out = CString(it->second.Get());
        return true;
    };
    if (UseEnglish(r, m) && find(kLanguageEnglish))
        return true;
    return find(kLanguageJapanese);
}

} // namespace

void RegisterStringTable(std::string_view module, std::string_view language, const StringResource* table,
                         std::size_t count) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    // operator[] creates the set even when count is 0, so HasStringTable then reports it.
    auto& set = FindOrAddModule(r, module).strings[std::string(language)];
    for (std::size_t i = 0; i < count; ++i)
        set.insert_or_assign(table[i].id, StringText(table[i].utf8));
}

bool HasStringTable(std::string_view module, std::string_view language) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    const ModuleResources* m = FindModule(r, module);
    return m && m->strings.find(language) != m->strings.end();
}

void ClearResourcesForTesting() {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    r.modules.clear();
    r.current.clear();
    r.uiLanguage = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    ClearImagesForTesting();
}

void SetResourceModule(std::string_view module) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    // Not checked against registered modules; an unknown name only makes LoadResourceString search
    // every module.
    r.current = module;
}

std::string GetResourceModule() {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    return r.current;
}

void SetUiLanguage(LANGID language) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    r.uiLanguage = language;
}

LANGID GetUiLanguage() {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    return r.uiLanguage;
}

std::string GetModuleResourceLanguage(std::string_view module) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    const ModuleResources* m = FindModule(r, module);
    // An unregistered module reports JPN.
    return std::string(m && UseEnglish(r, *m) ? kLanguageEnglish : kLanguageJapanese);
}

void SetModuleResourceLanguage(std::string_view module, std::string_view language) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    // Adds an empty module entry if needed, so a language can be fixed before the module registers
    // its tables.
    FindOrAddModule(r, module).fixedLanguage = language;
}

bool LoadModuleString(std::string_view module, UINT id, CString& out) {
    out.Empty();
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    const ModuleResources* m = FindModule(r, module);
    return m && Lookup(r, *m, id, out);
}

bool LoadModuleLanguageString(std::string_view module, std::string_view language, UINT id, CString& out) {
    out.Empty();
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    const ModuleResources* m = FindModule(r, module);
    if (!m)
        return false;
    // Names are compared ignoring case here, and the first matching set alone decides: when it
    // lacks id the result is false even if another spelling of the same name has it.
    for (const auto& [name, set] : m->strings) {
        if (!cp932::EqualNoCase(name, language))
            continue;
        auto it = set.find(id);
        if (it == set.end())
            return false;
        out = CString(it->second.Get());
        return true;
    }
    return false;
}

CString LoadModuleString(std::string_view module, UINT id) {
    CString s;
    LoadModuleString(module, id, s);
    return s;
}

bool LoadResourceString(UINT id, CString& out) {
    out.Empty();
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    // first is null when no current module is set or found; then every module is searched in
    // order, and skipping first avoids searching it twice.
    const ModuleResources* first = FindModule(r, r.current);
    if (first && Lookup(r, *first, id, out))
        return true;
    for (const auto& m : r.modules)
        if (&m != first && Lookup(r, m, id, out))
            return true;
    return false;
}

CString FormatInserts(std::string_view format, const char* const* inserts, int count) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only a digit 1-9 after '%' is an insert: "%0", a trailing '%' and the first '%' of "%%1"
        // are copied, and with inserts {"a"} and count 1, "%1 of %2" gives "a of ".
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const int n = format[i + 1] - '1';
            if (n < count && inserts[n])
                out += inserts[n];
            ++i;
        } else {
            out += format[i];
        }
    }
    return CString(std::move(out));
}

} // namespace hv

BOOL CString::LoadString(UINT id) {
    return hv::LoadResourceString(id, *this) ? TRUE : FALSE;
}

LANGID GetUserDefaultUILanguage() {
    return hv::GetUiLanguage();
}
LANGID GetSystemDefaultUILanguage() {
    return hv::GetUiLanguage();
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) {
    CString format;
    // An unknown id leaves format empty, so rString ends empty.
    hv::LoadResourceString(nIDS, format);
    const char* inserts[] = {lpsz1};
    rString = hv::FormatInserts(format.view(), inserts, 1);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2) {
    CString format;
    hv::LoadResourceString(nIDS, format);
    const char* inserts[] = {lpsz1, lpsz2};
    rString = hv::FormatInserts(format.view(), inserts, 2);
}
