#pragma once
// Reads a whole text file at once and splits every line at TAB characters into a row of fields.

#include "platform/base/afx.h"

class CCSVReader {
public:
    // Reads every line of file (open for reading in text mode) at once. A file exception of the
    // file object passes to the caller (the reader is then not constructed). With ownsRows the reader
    // deletes the rows when it is destroyed; otherwise the caller that took them with GetRows
    // owns them.
    CCSVReader(CStdioFile* file, BOOL ownsRows);
    virtual ~CCSVReader();
    CCSVReader(const CCSVReader&) = delete;
    CCSVReader& operator=(const CCSVReader&) = delete;

    // One element per line in file order; each is a CStringArray* holding that line's fields.
    CObArray* GetRows() { return m_pRows; }

    // The fields of one line: the texts before, between and after its TABs. A line without any
    // TAB gives no fields at all (so a blank line is an empty row).
    static void SplitLine(const CString& line, CStringArray& fields);

private:
    void ReadAll();

    CStdioFile* m_pFile;
    CObArray* m_pRows;
    BOOL m_bOwnsRows;
};
