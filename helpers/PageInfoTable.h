#pragma once
// The page-information table: which option pages the sheet shows, in which order and under which
// list captions, and the option controls (items) of each page with their keys, layout and
// conditions. It is read once per sheet from a TAB-separated text file that comes with the program.
//
// File grammar: one row per line, columns split at TABs and numbered from 0. A row whose column 0
// is exactly "#" is a comment. Every other row may open a page (columns 1-5: name, page id 0-45,
// number, caption, order; a valid id with a non-empty caption opens it) and always describes one
// item of the current page (columns 6-32). A later row with the id of a page already read reopens
// that page. Missing columns read as empty.

#include "platform/base/afx.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// The conditions of an item (col 29: up to ten texts separated by ";;"), in their order. Only the texts
// present are held; a position past them reads as an empty text, as the texts end at the first empty one.
class PageInfoConditions {
public:
    const CString& operator[](std::size_t index) const { return index < m_texts.size() ? m_texts[index] : None(); }
    std::vector<CString>::const_iterator begin() const { return m_texts.begin(); }
    std::vector<CString>::const_iterator end() const { return m_texts.end(); }
    std::size_t size() const { return m_texts.size(); }
    void Add(const CString& text) { m_texts.push_back(text); }

private:
    static const CString& None();

    std::vector<CString> m_texts;
};

// One option control of a page. Integers read as atoi; flags are 0 or 1.
struct PageInfoItem {
    int reserved = 0;    // not taken from the file
    int controlId = 0;   // col 7: 16500..18499
    CString text;        // col 8: the control's text, or the caption naming a group
    int setText = 0;     // col 9: set the control's text from col 8 at layout
    CString groupLabel;  // col 10: a member of a caption's group contains the caption's text here
    int controlKind = 0; // col 12: 1 group caption, 2 edit, 3 caption companion, 9 unit label, 100 untouched ...
    int rectMode = 0;    // col 13: 1 dialog-unit rectangle, 2 size in pixels
    int left = 0;        // cols 14-17
    int top = 0;
    int right = 0;
    int bottom = 0;
    int showState = 0;             // col 19: 0 hidden, 1 shown, 2 shown and disabled
    CString jobKindList;           // col 20: "::"-joined job kinds that disable the control
    CString key;                   // col 21: the option key the control edits
    int listed = 0;                // col 22: also in the table-wide list of items
    CString colorModeList;         // col 23: "::"-joined colour-mode codes (MapPageInfoDeviceCode); empty = all
    int bulkEditBox = 0;           // col 24: 1 own bulk-edit box, >1 the control whose box stands for this one
    int templateBox = 0;           // col 25: template (force-write) box: 1 own, else the control whose box applies
    int commonBox = 0;             // col 26: common-setting box: 1 own, -1 always disabled, else a control id
    int buildRole = 0;             // col 27: 1 group head, 2 member set on, 3 member set off
    int helpId = 0;                // col 28: help context id
    int order = 0;                 // col 6: 0 appends, otherwise sorted in by this key
    PageInfoConditions conditions; // col 29: up to ten texts separated by ";;"
    CString action;                // col 30: "A?B:C"
    CString linkedPages;           // col 31: "::"-joined page ids
    CString modelTypeList;         // col 32: "::"-joined printer model types; empty = all
};

// The items of one page, read once and never changed: every copy of the page's entry (the table's,
// and the one each page of a sheet keeps) shares them.
class PageInfoItems {
public:
    PageInfoItems() = default;
    PageInfoItems(std::vector<PageInfoItem> items)
        : m_items(items.empty() ? nullptr : std::make_shared<const std::vector<PageInfoItem>>(std::move(items))) {}

    const std::vector<PageInfoItem>& Get() const { return m_items ? *m_items : Empty(); }
    operator const std::vector<PageInfoItem>&() const { return Get(); }
    std::vector<PageInfoItem>::const_iterator begin() const { return Get().begin(); }
    std::vector<PageInfoItem>::const_iterator end() const { return Get().end(); }
    std::size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }
    const PageInfoItem& operator[](std::size_t index) const { return Get()[index]; }
    const PageInfoItem& at(std::size_t index) const { return Get().at(index); }

private:
    static const std::vector<PageInfoItem>& Empty();

    std::shared_ptr<const std::vector<PageInfoItem>> m_items;
};

// One page.
struct PageInfoEntry {
    CString name;    // col 1: page name in messages and the settings tree
    int pageId = -1; // col 2
    int number = 0;  // col 3
    CString caption; // col 4: list caption, "group::title" places it under a group row
    int order = 0;   // col 5: sort key; 0 drops the page
    PageInfoItems items;
};

class CPageInfoTable {
public:
    // No page-information file comes near this; a larger one is refused with a message and leaves
    // the table empty.
    static constexpr ULONGLONG kMaxFileSize = 1024 * 1024;
    // Loads the file at path at once; a file that cannot be opened is reported (messages 18502,
    // 18503) and leaves the table empty.
    explicit CPageInfoTable(const CString& path);
    // Loads the file without a message: null when it cannot be read whole (the caller then loads it
    // again, and that load reports why). Safe on any thread.
    static std::unique_ptr<CPageInfoTable> LoadQuietly(const CString& path);
    CPageInfoTable(const CPageInfoTable&) = delete;
    CPageInfoTable& operator=(const CPageInfoTable&) = delete;

    int GetPageCount() const { return int(m_entries.size()); }
    // The caller guarantees a valid position.
    const PageInfoEntry& EntryAt(int index) const { return m_entries.at(std::size_t(index)); }
    // A copy; an empty entry (page id -1) outside the list.
    PageInfoEntry GetPageEntry(int index) const;
    // -1 outside the list.
    int GetPageId(int index) const;
    // Columns 1 and 4; empty outside the list.
    CString GetPageName(int index) const;
    CString GetPageCaption(int index) const;
    static BOOL IsValidPageId(int id) { return unsigned(id) < 46u ? TRUE : FALSE; }
    // group 0: the table position of the page. group 1: its position in the page list, where the
    // layout family pages 11, 17, 29 and 40 share the row of the first of them.
    int FindPageIndex(int id, int group) const;
    // A copy of the first table-wide listed item with that key (exact); an empty item when none.
    PageInfoItem FindListedItem(const CString& key) const;
    // Name of the first page, in table order, with an item of that key; empty when none.
    CString FindPageNameOfKey(const CString& key) const;
    // Removes the pages with ids 1 and 2 (the information pages that bulk editing has no use for).
    void RemoveBulkEditPages();

    const CString& GetPath() const { return m_path; }
    const std::vector<PageInfoItem>& GetListedItems() const { return m_listed; }

    static BOOL IsLayoutFamilyPage(int id) { return id == 11 || id == 17 || id == 29 || id == 40; }
    // The other-settings pages, whose whole content is the list of their items in the table.
    static BOOL IsOtherSettingsPage(int id) { return id >= 32 && id <= 34 ? TRUE : FALSE; }

private:
    struct Quiet {};
    CPageInfoTable(const CString& path, Quiet);
    BOOL Open();
    void Load();
    // Reads the rows of the file's text.
    void Parse(std::string_view text);
    void InsertSorted(PageInfoEntry entry);
    void RemoveAt(int index);

    std::vector<PageInfoEntry> m_entries;
    CString m_path;
    CStdioFile m_file;
    std::vector<PageInfoItem> m_listed;
    bool m_quiet = false;  // no message: a failure only sets m_failed
    bool m_failed = false; // the file could not be read whole
};

// The process's table: created from path on the first call with a non-empty path and kept; an
// existing table is answered whatever the path. Null when none exists and path is empty.
CPageInfoTable* GetPageInfoTable(const CString& path);
void DeletePageInfoTable();

// Reads the table of path on a thread of its own while the program starts; the first GetPageInfoTable
// with that same path takes it (waiting for it if need be), any other path loads as without it. A file
// that cannot be read is left to that load, which reports it. The program ends the reading (if nothing
// took it) with EndPageInfoTablePreload before it returns from its main.
void PreloadPageInfoTable(const CString& path);
void EndPageInfoTablePreload();

// The path of a page-information file: the name with the resource language suffix applied, and a
// name without a folder completed with the program's folder.
CString MakePageInfoPath(const CString& fileName);

// Colour-mode value of a device-kind code of an item's list: 1 -> 1, 2 -> 3, 3 -> 4, 4 -> 0, else -1.
int MapPageInfoDeviceCode(int code);
