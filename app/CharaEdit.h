#pragma once
// A filter edit whose two questions are answered by callbacks its owner sets: one per typed
// character (1 accept, 0 reject) and one for the whole text when the focus leaves. Without a
// callback the answer is "accept".

#include "app/FilterEdit.h"

#include <functional>

class CCharaEdit : public CFilterEdit {
public:
    using CharTest = std::function<int(UINT ch)>;
    using TextTest = std::function<int(const CString& text)>;

    CCharaEdit() = default;

    void SetCharTest(CharTest test) { m_charTest = std::move(test); }
    void SetTextTest(TextTest test) { m_textTest = std::move(test); }

    int IsCharAllowed(UINT ch, UINT repeat, UINT flags) override;
    int IsTextValid(const CString& text) override;

    CharTest m_charTest;
    TextTest m_textTest;
};

// The character test of host-name and login fields: no double-byte character can be typed. One
// object serves several fields; it remembers a refused lead byte so that its trail byte is refused
// too, whichever field it arrives in.
class CSingleByteCharTest {
public:
    int operator()(UINT ch);

private:
    bool m_bLeadByteSeen = false;
};
