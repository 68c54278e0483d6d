#pragma once
// Language resources and context help of the dialog libraries. A library's texts are its string
// tables, a Japanese set (its own) and an English "ENU" set, registered under its module name
// (SubstLibrary.h). The resource manager settles, once per entry-point call, which set the call
// uses; every text is then loaded by id in that language. The help file name is built beside the
// host program; the help files themselves are not part of the system.

#include "platform/base/afx.h"

#include <string>

// The language resources in use: a string set of the library's module.
struct SubstLanguageResources {
    std::string module;
    std::string language; // "JPN", "ENU" ...
    LANGID languageId = 0;
};

class CResourceManager {
public:
    static CResourceManager* CreateInstance();
    static void DeleteInstance();

    // The language resources for *language: its own set when the library has one, else the English
    // set (language 1033), else the library's own Japanese texts (language 1041); the language
    // used is written back. Null when the library has no texts at all.
    const SubstLanguageResources* GetResourceInstance(LANGID* language);
    // Gives up the language resources and the library's claim on the current resource module.
    void FreeResourceInstance();

private:
    CResourceManager() = default;
    virtual ~CResourceManager();

    bool m_loaded = false;
    SubstLanguageResources m_resources;
    std::string m_previousModule; // the resource module before this call's
};

class CContextHelpManager {
public:
    static CContextHelpManager* CreateInstance();
    // Empties the help file name and deletes the manager.
    static void DeleteInstance();

    // "<program folder>/<help file name><language abbreviation>.HLP", built on the first call.
    CString GetContextHelpFileName(LANGID language);

private:
    CContextHelpManager() = default;
    virtual ~CContextHelpManager() = default;

    CString m_helpFilePath;
};

namespace colorsubst {

// The text of id in language from the library's string tables; empty when that language's set
// lacks the id.
CString LoadSubstString(UINT id, LANGID language);

} // namespace colorsubst
