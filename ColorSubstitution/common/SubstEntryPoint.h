#pragma once
// The body of both libraries' dialog entry points: language resources, log, spot colours, the
// dialog chosen by mode, the modal run and the hand-back of the result into the caller's buffer.

#include "ColorSubstitution/common/SpotColor.h"
#include "platform/base/afx.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace colorsubst {

// What the entry point needs of a dialog; each library's dialog classes answer it.
class SubstDialog {
public:
    virtual ~SubstDialog() = default;
    // FALSE when the source text is refused (its warning already shown).
    virtual BOOL SetParameter(LANGID language, const CString& source, CSpotColor* spotColors) = 0;
    virtual INT_PTR DoModal() = 0;
    virtual BOOL IsChanged() const = 0;
    virtual CString GetResultText() = 0;
};

enum class DialogUse { Create, Edit, Reference };

// The buffer the main program hands for the result text.
constexpr std::size_t kResultBufferCapacity = 2052;

struct EntryPointCall {
    const char* entryName;   // "HVSpotColorSubstUIDisplayDialog()": the log lines name it
    const char* refusedCode; // the code logged when SetParameter refuses the source text
    int mode;
    LANGID language;
    const char* spotColorFolder;
    const char* source;
    unsigned char* update;
    char* destination;
    std::function<std::unique_ptr<SubstDialog>(DialogUse)> makeDialog;
    // The warning when the spot colours failed for another reason than unreadable data files:
    // each library has its own string id for it.
    UINT spotDataFailedText = 1017;
};

// 0 when the dialog ran, 1 when it did not (or its result did not fit the caller's buffer).
int DisplaySubstDialog(const EntryPointCall& call);

// The log-folder entry point: 0 for a non-empty path, 1 for an empty or null one.
int SetLogFolderPath(const char* path);
const CString& GetLogFolderPath();

} // namespace colorsubst
