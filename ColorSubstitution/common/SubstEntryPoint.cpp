/*
 * Runs one dialog call end to end. It opens the log under the host program's name, chooses the
 * language resources, checks the caller's pointers and loads the spot colours. Then it builds the
 * dialog for the mode, warns when the colours did not load, runs the dialog modally and copies a
 * changed result into the caller's buffer. Every return path releases the help and resource
 * managers, and the log object is deleted when the call ends. The log-folder path is kept
 * separately for its own entry point.
 */
#include "ColorSubstitution/common/SubstEntryPoint.h"

#include "ColorSubstitution/common/HvLog.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/base/module.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/window.h"

#include <cstring>

namespace colorsubst {

namespace {

// String ids in the library's tables; 1035 is the same title id as IDS_SUBST_WARNING_TITLE.
enum : UINT {
    IDS_SPOT_DATA_MISSING = 1010,
    IDS_WARNING_CAPTION = 1035,
};

CString g_logFolderPath;

// The host program's file name without folder and extension.
CString HostBaseName() {
    char path[1024] = {};
    GetModuleFileName(nullptr, path, sizeof path);
    CString name = path;
    // Either separator may end the folder, and the later of the two wins: "C:\App/bin\host.exe"
    // gives "host".
    int slash = name.ReverseFind('/');
    int backslash = name.ReverseFind('\\');
    if (backslash > slash)
        slash = backslash;
    if (slash >= 0)
        name = name.Mid(slash + 1);
    // The test is dot > 0, so a name that begins with '.' keeps it: ".cfg" stays whole.
    int dot = name.ReverseFind('.');
    if (dot > 0)
        name = name.Left(dot);
    return name;
}

void ReleaseLanguageResources() {
    CContextHelpManager::DeleteInstance();
    CResourceManager::DeleteInstance(); // unloads the language resources
}

} // namespace

int DisplaySubstDialog(const EntryPointCall& call) {
    const char* name = call.entryName;
    CHvLog* log = CHvLog::GetInstance();
    log->Initialize(HostBaseName());

    // The log object goes at the end of every call; its file stays open for the next one.
    struct EndOfCall {
        ~EndOfCall() { CHvLog::DeleteInstance(); }
    } endOfCall;

    LANGID language = call.language;
    // language may be rewritten to the set actually found, and every later text and the dialog use
    // that value.
    if (!CResourceManager::CreateInstance()->GetResourceInstance(&language)) {
        log->Write(HVLOG_ERROR, "%s Return = 0x0001 Resource Dll Not Exist DISPLAY_ERROR_PARAMERER", name);
        ReleaseLanguageResources();
        log->Write(HVLOG_NOTICE, "%s Return = 0x0000", name);
        return 1;
    }
    // When several pointers are null, only the first in this order is logged.
    const char* missing = !call.spotColorFolder ? "pSpotColorFolderPath"
                          : !call.source        ? "pSrcSubstString"
                          : !call.update        ? "pUpdate"
                          : !call.destination   ? "pDstSubstString"
                                                : nullptr;
    if (missing) {
        log->Write(HVLOG_ERROR, "%s Return = 0x0001 %s", name, missing);
        ReleaseLanguageResources();
        return 1;
    }
    log->Write(HVLOG_NOTICE, "%s pInputFilePath = %s", name, call.source);
    log->Write(HVLOG_NOTICE, "%s pOutputFolderPath = %s", name, call.spotColorFolder);

    CSpotColor spotColors;
    // A failure here does not stop the call; it only brings the warning box shown after the dialog
    // accepts its source.
    int loaded = spotColors.Initialize(call.spotColorFolder);

    if (call.mode != 0 && call.mode != 1) {
        ReleaseLanguageResources();
        log->Write(HVLOG_ERROR, "%s Return = 0x0001 mode", name);
        return 1;
    }
    const CString source = call.source;
    // Mode 1 gives Reference. Mode 0 gives Create when the source text is empty, and Edit
    // otherwise.
    DialogUse use = call.mode == 1 ? DialogUse::Reference : source.IsEmpty() ? DialogUse::Create : DialogUse::Edit;
    std::unique_ptr<SubstDialog> dialog = call.makeDialog(use);
    if (!dialog || !dialog->SetParameter(language, source, &spotColors)) {
        ReleaseLanguageResources();
        log->Write(HVLOG_NOTICE, "%s Return = %s", name, call.refusedCode);
        return 1;
    }

    // This runs only after SetParameter accepted the source, so a refused source shows only its
    // own warning.
    if (loaded != CSpotColor::LOADED) {
        CString text = LoadSubstString(
            loaded == CSpotColor::DATA_NOT_READABLE ? UINT(IDS_SPOT_DATA_MISSING) : call.spotDataFailedText, language);
        CString caption = LoadSubstString(IDS_WARNING_CAPTION, language);
        ::MessageBox(::GetActiveWindow(), text.GetString(), caption.GetString(), MB_OK);
    }

    int result = 0;
    const INT_PTR end = dialog->DoModal();
    if (end == -1) {
        // The dialog could not be set up and never showed: nothing was chosen.
        log->Write(HVLOG_ERROR, "%s Return = 0x0001 Dialog Not Shown", name);
        *call.update = 0;
        result = 1;
    } else if (end != IDOK) {
        log->Write(HVLOG_NOTICE, "Edit Cancel.");
        *call.update = 0;
    } else if (dialog->IsChanged()) {
        CString text = dialog->GetResultText();
        // The caller's buffer is all we may write: a text that does not fit is refused whole.
        if (std::size_t(text.GetLength()) + 1 > kResultBufferCapacity) {
            log->Write(HVLOG_ERROR, "%s Return = 0x0001 pDstSubstString too small", name);
            *call.update = 0;
            result = 1;
        } else {
            // Copies the terminator as well.
            std::memcpy(call.destination, text.GetString(), std::size_t(text.GetLength()) + 1);
            log->Write(HVLOG_NOTICE, "Edit Result.[pDstSubstString = %s]", call.destination);
            *call.update = 1;
        }
    } else {
        log->Write(HVLOG_NOTICE, "No Edit.(result=0x00)");
        *call.update = 0;
    }
    // The dialog is destroyed before the language resources it was set up with are released.
    dialog.reset();
    ReleaseLanguageResources();
    log->Write(HVLOG_NOTICE, "%s Return = 0x0000", name);
    return result;
}

int SetLogFolderPath(const char* path) {
    // An empty or null path leaves the stored path as it was.
    if (!path || !*path)
        return 1;
    g_logFolderPath = path;
    return 0;
}

const CString& GetLogFolderPath() {
    return g_logFolderPath;
}

} // namespace colorsubst
