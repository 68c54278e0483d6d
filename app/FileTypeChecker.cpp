#include "app/FileTypeChecker.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/report.h"
#include "resources/VarnexStrings_App.h"

#include <cstdint>
#include <cstring>

namespace {

bool StartsWith(std::string_view text, std::initializer_list<unsigned char> bytes) {
    if (text.size() < bytes.size())
        return false;
    std::size_t i = 0;
    for (unsigned char b : bytes)
        if (static_cast<unsigned char>(text[i++]) != b)
            return false;
    return true;
}

// Little-endian 32-bit word at offset; 0 for bytes past the end of a short header.
std::uint32_t WordAt(std::string_view header, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t b = offset + i < header.size() ? static_cast<unsigned char>(header[offset + i]) : 0;
        word |= b << (8 * i);
    }
    return word;
}

// Header size, file version, byte order and bit order of an X window dump, in either byte order.
bool LooksLikeXwd(std::string_view header) {
    if (header.size() < 40)
        return false;
    const std::uint32_t version = WordAt(header, 4);
    if (version != 7 && version != 0x07000000)
        return false;
    const std::uint32_t byteOrder = WordAt(header, 28);
    if (byteOrder != WordAt(header, 36))
        return false;
    if (byteOrder >= 16 && (byteOrder & ~0x0F000000u) != 0)
        return false;
    return static_cast<std::int32_t>(WordAt(header, 0)) > 100;
}

// A folder given as a document is told with the message the command line gives one.
class CFolderDocumentException : public CFileException {
public:
    explicit CFolderDocumentException(const CString& path)
        : CFileException(accessDenied, LONG(ERROR_ACCESS_DENIED), path) {}
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override {
        CString format;
        if (!format.LoadString(varnex::IDS_APP_IS_FOLDER))
            return CFileException::GetErrorMessage(buffer, maxLength, helpContext);
        if (helpContext)
            *helpContext = 0;
        CString text;
        text.Format(format, static_cast<LPCTSTR>(m_strFileName));
        const int length = int(cp932::SafeCutLength(text.view(), std::size_t(maxLength ? maxLength - 1 : 0)));
        if (maxLength > 0) {
            std::memcpy(buffer, text.GetString(), std::size_t(length));
            buffer[length] = '\0';
        }
        return TRUE;
    }
};

} // namespace

namespace {

void RefuseNonRegularFile(const CString& path, bool refuseMissing) {
    if (::GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (refuseMissing && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND))
            AfxThrowFileException(CFileException::fileNotFound, LONG(error), path);
        return;
    }
    if (hv::IsRegularFile(path))
        return;
    if (hv::IsFolder(path))
        throw new CFolderDocumentException(path);
    AfxThrowFileException(CFileException::genericException, LONG(ERROR_BAD_FILE_TYPE), path);
}

} // namespace

void CheckDocumentFile(const CString& path) {
    RefuseNonRegularFile(path, true);
}

int CFileTypeChecker::MatchHeaderPattern(std::string_view header, std::string_view pattern) {
    std::size_t t = 0;
    for (char p : pattern) {
        if (p == '*') {
            const std::size_t start = t;
            while (t < header.size() && header[t] >= '0' && header[t] <= '9')
                ++t;
            if (t == start)
                return -1;
        } else {
            if (t >= header.size() || header[t] != p)
                return -1;
            ++t;
        }
    }
    return 1;
}

int CFileTypeChecker::GetHeaderType(std::string_view header) {
    header = header.substr(0, kHeaderSize);
    if (StartsWith(header, {0x49, 0x49, 0x2A, 0x00}) || StartsWith(header, {0x4D, 0x4D, 0x00, 0x2A}))
        return kFileTypeTiff;
    if (StartsWith(header, {'%', '!', 'P', 'S'})) {
        if (MatchHeaderPattern(header, "%!PS-Adobe-*.* EPSF-*.*") == 1)
            return kFileTypeEps;
        return kFileTypePostScript;
    }
    // A "%PDF" file whose version does not follow is still taken for PDF: nothing else starts that way.
    if (StartsWith(header, {'%', 'P', 'D', 'F'}))
        return kFileTypePdf;
    // Every JPEG stream starts with the start-of-image marker followed by another marker; the first
    // segment (JFIF, Exif, a table, a comment ...) varies between writers.
    if (StartsWith(header, {0xFF, 0xD8, 0xFF}) && header.size() >= 4 && static_cast<unsigned char>(header[3]) >= 0xC0 &&
        static_cast<unsigned char>(header[3]) != 0xFF)
        return kFileTypeJpeg;
    if (StartsWith(header, {0xFF, 0xD9, 0xFF, 0xE0}))
        return kFileTypeJpeg;
    if (StartsWith(header, {0xC5, 0xD0, 0xD3, 0xC6}))
        return kFileTypeEps;
    if (StartsWith(header, {0x59, 0xA6, 0x6A, 0x95}))
        return kFileTypeSunRaster;
    if (StartsWith(header, {'%', '!'}))
        return kFileTypePostScript;
    if (LooksLikeXwd(header))
        return kFileTypeXwd;
    return kFileTypeUnknown;
}

int CFileTypeChecker::GetFileType() const {
    // A missing file is told by the open below; one named ".zip" is never opened.
    RefuseNonRegularFile(m_path, false);
    char ext[_MAX_EXT] = {};
    _splitpath(m_path, nullptr, nullptr, nullptr, ext);
    if (std::strcmp(ext, ".zip") == 0)
        return kFileTypeZip;

    // Regular files only, also when the file was replaced since the check: the open never waits.
    CFile file(m_path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary | CFile::modeRegularOnly);
    file.SeekToBegin();
    char buffer[kHeaderSize];
    UINT got = 0;
    while (got < kHeaderSize) {
        const UINT n = file.Read(buffer + got, kHeaderSize - got);
        if (n == 0)
            break;
        got += n;
    }
    file.Close();
    return GetHeaderType(std::string_view(buffer, got));
}

ULONGLONG GetTotalFileSize(CStringArray& files) {
    ULONGLONG total = 0;
    for (INT_PTR i = 0; i < files.GetSize();) {
        CFileStatus status;
        if (CFile::GetStatus(files[i], status)) {
            total += status.m_size;
            ++i;
            continue;
        }
        CFileException exception(CFileException::OsErrorToException(LONG(GetLastError())), LONG(GetLastError()),
                                 files[i]);
        exception.ReportError();
        files.RemoveAt(i);
    }
    return total;
}
