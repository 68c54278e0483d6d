#include "helpers/CSVReader.h"

CCSVReader::CCSVReader(CStdioFile* file, BOOL ownsRows) : m_pFile(file), m_pRows(new CObArray), m_bOwnsRows(ownsRows) {
    try {
        ReadAll();
    } catch (...) {
        // The constructor does not complete, so neither the destructor nor a caller can reach the
        // rows read so far: free them here and let the exception go on.
        for (CObject* row : *m_pRows)
            delete row;
        delete m_pRows;
        throw;
    }
}

CCSVReader::~CCSVReader() {
    if (!m_bOwnsRows)
        return;
    for (CObject* row : *m_pRows)
        delete row;
    m_pRows->RemoveAll();
    delete m_pRows;
}

void CCSVReader::ReadAll() {
    if (!m_pFile)
        return;
    CString line;
    while (m_pFile->ReadString(line)) {
        auto* fields = new CStringArray;
        SplitLine(line, *fields);
        m_pRows->Add(fields);
    }
}

void CCSVReader::SplitLine(const CString& line, CStringArray& fields) {
    const std::string_view text = line.view();
    std::size_t start = 0;
    bool sawTab = false;
    for (;;) {
        const std::size_t tab = cp932::FindChar(text, '\t', start);
        if (tab == cp932::npos)
            break;
        fields.Add(CString(text.substr(start, tab - start)));
        start = tab + 1;
        sawTab = true;
    }
    if (sawTab)
        fields.Add(CString(text.substr(start)));
}
