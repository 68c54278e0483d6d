#include "helpers/CSVReader.h"

#include <memory>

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
        auto fields = std::make_unique<CStringArray>();
        SplitLine(line, *fields);
        m_pRows->Add(fields.release());
    }
    // The rows stay as long as the reader: no room is kept for rows that never come.
    m_pRows->FreeExtra();
}

void CCSVReader::SplitLine(const CString& line, CStringArray& fields) {
    const std::string_view text = line.view();
    // Counted first, so that the fields take the room they need and no more: a line of TABs would
    // otherwise hold up to twice its fields while growing.
    std::size_t tabs = 0;
    for (std::size_t tab = cp932::FindChar(text, '\t'); tab != cp932::npos; tab = cp932::FindChar(text, '\t', tab + 1))
        ++tabs;
    if (tabs == 0)
        return;
    fields.Reserve(INT_PTR(fields.GetSize()) + INT_PTR(tabs) + 1);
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
