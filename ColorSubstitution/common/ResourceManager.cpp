/*
 * Keeps process-wide single instances for the library's chosen string set and for the path of its
 * help file, and loads single strings by id. CResourceManager picks the first language set that
 * the module actually holds and makes that module and language current for the window layer;
 * FreeResourceInstance undoes both. CContextHelpManager builds the help file path on first request
 * and reuses it until DeleteInstance. LoadSubstString reads from the module directly by language
 * and does not go through either manager.
 */
#include "ColorSubstitution/common/ResourceManager.h"

#include "ColorSubstitution/common/HvLog.h"
#include "ColorSubstitution/common/SubstLibrary.h"
#include "platform/base/localeinfo.h"

#include <cinttypes>

namespace {

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

CResourceManager* g_resourceManager = nullptr;
CContextHelpManager* g_contextHelpManager = nullptr;

// The address as the log shows it.
intptr_t Address(const void* object) {
    return reinterpret_cast<intptr_t>(object);
}

} // namespace

// Made on the first call and logged once; later calls return the same object until DeleteInstance.
CResourceManager* CResourceManager::CreateInstance() {
    if (!g_resourceManager) {
        g_resourceManager = new CResourceManager;
        CHvLog::GetInstance()->Write(HVLOG_NOTICE, "CResourceManager::CreateInstance() m_pResourceManager = %" PRIdPTR,
                                     Address(g_resourceManager));
    }
    return g_resourceManager;
}

void CResourceManager::DeleteInstance() {
    delete g_resourceManager;
    g_resourceManager = nullptr;
}

CResourceManager::~CResourceManager() {
    FreeResourceInstance();
}

// Once a set is loaded, later calls return it whatever language they pass and leave *language
// unchanged. Before any set is loaded, a null language gives null.
const SubstLanguageResources* CResourceManager::GetResourceInstance(LANGID* language) {
    if (m_loaded)
        return &m_resources;
    if (!language)
        return nullptr;
    const std::string module = colorsubst::GetSubstLibrary().moduleName;
    // Tried in order: the requested language, then US English, then Japanese. A choice is skipped
    // when its abbreviation is empty or the module has no string table for it. If the requested
    // set is missing but English is present, *language becomes the English id.
    const struct {
        LANGID id;
        std::string set;
    } choices[] = {
        {*language, std::string(hv::LanguageAbbreviation(*language).view())},
        {kEnglish, std::string(hv::kLanguageEnglish)},
        {kJapanese, std::string(hv::kLanguageJapanese)},
    };
    for (const auto& choice : choices) {
        if (choice.set.empty() || !hv::HasStringTable(module, choice.set))
            continue;
        m_resources = SubstLanguageResources{module, choice.set, choice.id};
        m_loaded = true;
        break;
    }
    if (!m_loaded) {
        // m_loaded stays false, so a later call tries all the choices again.
        CHvLog::GetInstance()->Write(HVLOG_NOTICE, "CResourceManager::GetResourceInstance() m_ResourceModule = %d", 0);
        return nullptr;
    }
    // The texts that the window layer loads by id (dialog captions) come from the same set.
    m_previousModule = hv::GetResourceModule();
    hv::SetResourceModule(module);
    hv::SetModuleResourceLanguage(module, m_resources.language);
    *language = m_resources.languageId;
    return &m_resources;
}

void CResourceManager::FreeResourceInstance() {
    if (!m_loaded)
        return;
    // Clears the language and restores the module before forgetting the set, so the next
    // GetResourceInstance chooses again.
    hv::SetModuleResourceLanguage(m_resources.module, "");
    hv::SetResourceModule(m_previousModule);
    m_loaded = false;
    m_resources = SubstLanguageResources{};
}

CContextHelpManager* CContextHelpManager::CreateInstance() {
    if (!g_contextHelpManager) {
        g_contextHelpManager = new CContextHelpManager;
        CHvLog::GetInstance()->Write(HVLOG_NOTICE,
                                     "CContextHelpManager::CreateInstance() m_pContextHelpManager = %" PRIdPTR,
                                     Address(g_contextHelpManager));
    }
    return g_contextHelpManager;
}

void CContextHelpManager::DeleteInstance() {
    if (g_contextHelpManager)
        g_contextHelpManager->m_helpFilePath.Empty();
    delete g_contextHelpManager;
    g_contextHelpManager = nullptr;
}

CString CContextHelpManager::GetContextHelpFileName(LANGID language) {
    if (m_helpFilePath.IsEmpty()) {
        const CString abbreviation = hv::LanguageAbbreviation(language);
        const CString modulePath = hv::GetProgramPath();
        CHvLog::GetInstance()->Write(HVLOG_NOTICE, "CContextHelpManager::GetContextHelpFileName() ModulePath:%s",
                                     modulePath.GetString());
        m_helpFilePath = modulePath.Left(hv::FindLastSeparator(modulePath) + 1) +
                         colorsubst::GetSubstLibrary().helpFileName + abbreviation + ".HLP";
        CHvLog::GetInstance()->Write(HVLOG_NOTICE, "CContextHelpManager::GetContextHelpFileName() FilePath:%s",
                                     m_helpFilePath.GetString());
    }
    return m_helpFilePath;
}

namespace colorsubst {

// Uses the set matching the abbreviation of the given language, whichever set CResourceManager has
// chosen.
CString LoadSubstString(UINT id, LANGID language) {
    CString text;
    hv::LoadModuleLanguageString(GetSubstLibrary().moduleName, hv::LanguageAbbreviation(language).view(), id, text);
    return text;
}

} // namespace colorsubst
