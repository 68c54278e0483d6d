/*
 * Builds the program's folder paths below a base folder: base, then company, then the model
 * folder. Settings add a version-named leaf, and downloads add a given leaf. Slashes in the
 * company and leaf texts are turned forward, stepping by code page 932 characters.
 */
#include "app/AppFolders.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"

#include <string>
#include <vector>

// Splits at dots, commas, spaces and tabs, skipping empty pieces, and joins the first two numbers.
// For example, "3, 1, 0, 12" gives "31". A single number stays alone, and an empty version gives
// an empty name.
CString VersionFolderName(const CString& fileVersion) {
    std::vector<std::string> numbers;
    std::string current;
    for (char c : fileVersion.view()) {
        if (c == '.' || c == ',' || c == ' ' || c == '\t') {
            if (!current.empty())
                numbers.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        numbers.push_back(std::move(current));
    std::string name;
    for (std::size_t i = 0; i < numbers.size() && i < 2; ++i)
        name += numbers[i];
    return CString(name);
}

CString WithForwardSlashes(const CString& path) {
    std::string text = path.str();
    // Steps by character so a backslash-valued second byte of a double-byte character is left
    // unchanged.
    for (std::size_t i = 0; i < text.size(); i = cp932::CharNext(text, i))
        if (text[i] == '\\')
            text[i] = '/';
    return CString(text);
}

CString FormSettingsFolder(const CString& base, const CString& company, const CString& fileVersion, UINT codePage) {
    CString last = VersionFolderName(fileVersion);
    // Code page 936 adds "C" and 1252 adds "E". Version "3.1" under 936 gives "31C", and an empty
    // version under 936 still gives "C".
    if (codePage == 936)
        last += "C";
    else if (codePage == 1252)
        last += "E";
    CString folder = hv::CombinePath(hv::CombinePath(base, WithForwardSlashes(company)), kModelFolderName);
    // An empty leaf means the model folder itself is used.
    return last.IsEmpty() ? folder : hv::CombinePath(folder, last);
}

CString FormDownloadFolder(const CString& base, const CString& company, const CString& leaf) {
    // Unlike FormSettingsFolder, an empty base gives an empty path rather than one relative to the
    // current folder.
    if (base.IsEmpty())
        return CString();
    const CString model = hv::CombinePath(hv::CombinePath(base, WithForwardSlashes(company)), kModelFolderName);
    return hv::CombinePath(model, WithForwardSlashes(leaf));
}

void CreateFolderPath(const CString& path) {
    if (!path.IsEmpty())
        hv::CreateFolderTree(path);
}
