/*
 * Routes the filter edit's per-character and whole-text tests to the owner's callbacks. It also
 * holds the single-byte test that refuses double-byte input.
 */
#include "app/CharaEdit.h"

#include "platform/base/cp932.h"

int CCharaEdit::IsCharAllowed(UINT ch, UINT, UINT) {
    return m_charTest ? m_charTest(ch) : 1;
}

int CCharaEdit::IsTextValid(const CString& text) {
    return m_textTest ? m_textTest(text) : 1;
}

int CSingleByteCharTest::operator()(UINT ch) {
    // The byte after a refused lead byte is its trail byte and is refused too.
    if (m_bLeadByteSeen) {
        m_bLeadByteSeen = false;
        return 0;
    }
    // Backspace (8) is always accepted.
    if (ch == 8)
        return 1;
    if (ch <= 0xFF && IsDBCSLeadByte(BYTE(ch))) {
        m_bLeadByteSeen = true;
        return 0;
    }
    return 1;
}
