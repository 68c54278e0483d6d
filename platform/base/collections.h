/*
 * Gives the class library's array, list and map types on top of standard containers: CArray wraps
 * a std::vector, CList keeps its own doubly linked nodes, and CMap wraps a std::map. Checked
 * access goes through one private helper in each type (Checked, Need, or the null test of
 * GetNextAssoc), which throws std::out_of_range instead of reading out of bounds. A POSITION is a
 * node or map-entry address reinterpreted, so it lives exactly as long as that node or entry. The
 * fixed-type classes only choose template arguments, and the string ones add LPCTSTR overloads.
 */
#pragma once
// The class library's collections: CObject, CArray, CStringArray, CPtrArray, CObArray, the
// fixed-type arrays, CList/CStringList/CPtrList and CMap. Indexes are int as in the class
// library; an index out of range throws std::out_of_range (the class library asserts).
// Pointer collections never own what they point to. Arrays and lists can be copied by value.
// CMap walks its keys in ascending order (the class library's order is unspecified).

#include "platform/base/CString.h"
#include "platform/base/wintypes.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// Common base with a virtual destructor, so an object held as a CObject* is destroyed through its
// own class; construction and copying are protected so only derived classes make one.
class CObject {
public:
    virtual ~CObject() = default;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// ARG_TYPE is the parameter type of the setters: a reference for class types, a plain value for
// the pointer and integer arrays. All elements sit in one vector, so references and GetData
// pointers last only until a call that grows or shrinks it.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject {
public:
    CArray() = default;

    INT_PTR GetSize() const { return INT_PTR(m_items.size()); }
    INT_PTR GetCount() const { return INT_PTR(m_items.size()); }
    BOOL IsEmpty() const { return m_items.empty(); }
    // -1 for an empty array, so a loop written as i <= GetUpperBound() runs no times.
    INT_PTR GetUpperBound() const { return INT_PTR(m_items.size()) - 1; }
    // New elements are value-initialised (zero for plain types); growBy is accepted and ignored.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        (void)growBy;
        // A negative size is treated as zero instead of being converted to a huge unsigned count.
        m_items.resize(newSize > 0 ? std::size_t(newSize) : 0);
    }
    void FreeExtra() { m_items.shrink_to_fit(); }
    // Room for newSize elements without growing (the size stays).
    void Reserve(INT_PTR newSize) { m_items.reserve(newSize > 0 ? std::size_t(newSize) : 0); }
    void RemoveAll() { m_items.clear(); }

    // Checked rejects a negative index or one at or past the size before at() is reached, so the
    // thrown message is always the CArray one.
    const TYPE& GetAt(INT_PTR index) const { return m_items.at(Checked(index)); }
    TYPE& GetAt(INT_PTR index) { return m_items.at(Checked(index)); }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_items.at(Checked(index)) = element; }
    TYPE& ElementAt(INT_PTR index) { return m_items.at(Checked(index)); }
    const TYPE& ElementAt(INT_PTR index) const { return m_items.at(Checked(index)); }
    // operator[] is the checked GetAt, not an unchecked vector access.
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    const TYPE* GetData() const { return m_items.data(); }
    TYPE* GetData() { return m_items.data(); }

    // Sets the element, growing the array when index is beyond its end.
    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index < 0)
            throw std::out_of_range("CArray index out of range");
        TYPE copy(element); // element may live in this array, which growing moves
        // Growing value-initialises every new slot up to index; e.g. SetAtGrow(5, x) on a
        // 2-element array leaves slots 2 to 4 zero and puts x at 5.
        if (std::size_t(index) >= m_items.size())
            m_items.resize(std::size_t(index) + 1);
        m_items[std::size_t(index)] = std::move(copy);
    }
    // The returned index is the old size, that is, the position of the new last element.
    INT_PTR Add(ARG_TYPE element) {
        m_items.push_back(element);
        return INT_PTR(m_items.size()) - 1;
    }
    // Returns the index of the first appended element.
    INT_PTR Append(const CArray& src) {
        // The returned index is the old size, e.g. 3 when appending to a 3-element array.
        const INT_PTR old = GetSize();
        m_items.insert(m_items.end(), src.m_items.begin(), src.m_items.end());
        return old;
    }
    // Copying from itself is skipped.
    void Copy(const CArray& src) {
        if (&src != this)
            m_items = src.m_items;
    }
    // Inserting at or beyond the end grows the array first (as the class library does).
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (index < 0 || count < 0)
            throw std::out_of_range("CArray index out of range");
        const TYPE copy(element); // element may live in this array, which growing moves
        // index equal to the size appends; a larger index first pads with value-initialised
        // elements up to index, even when count is zero.
        if (std::size_t(index) > m_items.size())
            m_items.resize(std::size_t(index));
        m_items.insert(m_items.begin() + index, std::size_t(count), copy);
    }
    // A null or empty source changes nothing, even when startIndex is out of range.
    void InsertAt(INT_PTR startIndex, const CArray* src) {
        if (!src || src->IsEmpty())
            return;
        if (startIndex < 0)
            throw std::out_of_range("CArray index out of range");
        if (std::size_t(startIndex) > m_items.size())
            m_items.resize(std::size_t(startIndex));
        // The source elements are copied first because src may be this array, whose iterators the
        // insertion invalidates.
        const std::vector<TYPE> copy = src->m_items;
        m_items.insert(m_items.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        // The whole range must lie inside the array: RemoveAt(3, 2) on 5 elements removes 3 and 4,
        // while RemoveAt(4, 2) throws and removes nothing.
        if (index < 0 || count < 0 || std::size_t(index + count) > m_items.size())
            throw std::out_of_range("CArray index out of range");
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    // Standard iteration for the system's own loops and sorts.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    // Gives the index as size_t once it is known to be inside the array.
    std::size_t Checked(INT_PTR index) const {
        if (index < 0 || std::size_t(index) >= m_items.size())
            throw std::out_of_range("CArray index out of range");
        return std::size_t(index);
    }

    std::vector<TYPE> m_items;
};

// The using declaration keeps the CString overload of Add visible beside the LPCTSTR one, which
// would otherwise hide it.
class CStringArray : public CArray<CString, const CString&> {
public:
    using CArray::Add;
    INT_PTR Add(LPCTSTR s) { return CArray::Add(CString(s)); }
};
// Pointer arrays store the pointers only; the objects they point to are never deleted by the
// array.
class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};

// A doubly linked list; a POSITION is a node and stays valid until that node is removed.
template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject {
    // Each node is made with new by InsertBefore or InsertAfter and freed by RemoveAt or
    // RemoveAll.
    struct Node {
        Node* next = nullptr;
        Node* prev = nullptr;
        TYPE data;
    };

public:
    // The block size of the class library's node allocation is accepted and not needed here.
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    // Copies element by element through AddTail, so the copy has new nodes and the source's
    // POSITIONs mean nothing to it.
    CList(const CList& other) : CObject() { AddTail(&other); }
    // Self-assignment is skipped, since RemoveAll would empty the source before it is copied.
    CList& operator=(const CList& other) {
        if (&other != this) {
            RemoveAll();
            AddTail(&other);
        }
        return *this;
    }
    // Frees every node; the elements themselves are destroyed, but what pointer elements point to
    // is left alone.
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    // Need throws on an empty list instead of dereferencing a null head or tail.
    TYPE& GetHead() { return Need(m_head)->data; }
    const TYPE& GetHead() const { return Need(m_head)->data; }
    TYPE& GetTail() { return Need(m_tail)->data; }
    const TYPE& GetTail() const { return Need(m_tail)->data; }

    // On an empty list the head and tail positions are null, which InsertBefore and InsertAfter
    // take as "at the head" and "at the tail", creating the only node.
    POSITION AddHead(ARG_TYPE element) { return InsertBefore(ToPos(m_head), element); }
    POSITION AddTail(ARG_TYPE element) { return InsertAfter(ToPos(m_tail), element); }
    // Appends copies of every element of other in order; a null list adds nothing.
    void AddTail(const CList* other) {
        if (other)
            for (Node* n = other->m_head; n; n = n->next)
                AddTail(n->data);
    }
    // The value is copied out before its node is deleted and the copy is returned; an empty list
    // throws.
    TYPE RemoveHead() {
        TYPE value = GetHead();
        RemoveAt(ToPos(m_head));
        return value;
    }
    TYPE RemoveTail() {
        TYPE value = GetTail();
        RemoveAt(ToPos(m_tail));
        return value;
    }
    // Deletes every node from head to tail; every POSITION of this list becomes invalid.
    void RemoveAll() {
        while (m_head) {
            Node* n = m_head;
            m_head = n->next;
            delete n;
        }
        m_tail = nullptr;
        m_count = 0;
    }

    POSITION GetHeadPosition() const { return ToPos(m_head); }
    POSITION GetTailPosition() const { return ToPos(m_tail); }
    // Returns the element at pos and moves pos to the following node, which is null after the
    // tail; the usual loop is while (pos) x = GetNext(pos).
    TYPE& GetNext(POSITION& pos) {
        Node* n = Need(FromPos(pos));
        pos = ToPos(n->next);
        return n->data;
    }
    const TYPE& GetNext(POSITION& pos) const {
        Node* n = Need(FromPos(pos));
        pos = ToPos(n->next);
        return n->data;
    }
    // Same walk towards the head: pos becomes null after the first element.
    TYPE& GetPrev(POSITION& pos) {
        Node* n = Need(FromPos(pos));
        pos = ToPos(n->prev);
        return n->data;
    }
    const TYPE& GetPrev(POSITION& pos) const {
        Node* n = Need(FromPos(pos));
        pos = ToPos(n->prev);
        return n->data;
    }
    TYPE& GetAt(POSITION pos) { return Need(FromPos(pos))->data; }
    const TYPE& GetAt(POSITION pos) const { return Need(FromPos(pos))->data; }
    void SetAt(POSITION pos, ARG_TYPE element) { Need(FromPos(pos))->data = element; }

    // Redirects the neighbours, or the head or tail pointer when n is at an end, then frees the
    // node; only pos itself becomes invalid.
    void RemoveAt(POSITION pos) {
        Node* n = Need(FromPos(pos));
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        delete n;
        --m_count;
    }
    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, ARG_TYPE element) {
        Node* at = FromPos(pos);
        if (!at)
            at = m_head;
        // The node is linked in front of at; on an empty list at is null, prev becomes the null
        // tail, and both head and tail then point to n.
        Node* n = new Node{nullptr, nullptr, TYPE(element)};
        n->next = at;
        n->prev = at ? at->prev : m_tail;
        (n->prev ? n->prev->next : m_head) = n;
        (at ? at->prev : m_tail) = n;
        ++m_count;
        return ToPos(n);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE element) {
        Node* at = FromPos(pos);
        if (!at)
            at = m_tail;
        // Mirror of InsertBefore: linked behind at, and on an empty list head and tail both become
        // n.
        Node* n = new Node{nullptr, nullptr, TYPE(element)};
        n->prev = at;
        n->next = at ? at->next : m_head;
        (n->next ? n->next->prev : m_tail) = n;
        (at ? at->next : m_head) = n;
        ++m_count;
        return ToPos(n);
    }
    // Linear search with operator== from the head, or from the node after startAfter; the
    // startAfter node itself is never tested.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        for (Node* n = startAfter ? FromPos(startAfter)->next : m_head; n; n = n->next)
            if (n->data == value)
                return ToPos(n);
        return nullptr;
    }
    // Walks index nodes from the head; an index at or past the count gives null, as a negative one
    // does.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0)
            return nullptr;
        Node* n = m_head;
        while (n && index-- > 0)
            n = n->next;
        return ToPos(n);
    }

private:
    // A POSITION is only the node address cast, with no check that it belongs to this list.
    static POSITION ToPos(Node* n) { return reinterpret_cast<POSITION>(n); }
    static Node* FromPos(POSITION p) { return reinterpret_cast<Node*>(p); }
    static Node* Need(Node* n) {
        if (!n)
            throw std::out_of_range("CList position is empty");
        return n;
    }

    // m_count changes with each insert and remove, so GetCount takes constant time.
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

// The using declarations keep the CString overloads and the inherited constructor visible beside
// the LPCTSTR overloads.
class CStringList : public CList<CString, const CString&> {
public:
    using CList::AddHead;
    using CList::AddTail;
    using CList::CList;
    POSITION AddHead(LPCTSTR s) { return CList::AddHead(CString(s)); }
    POSITION AddTail(LPCTSTR s) { return CList::AddTail(CString(s)); }
};
class CPtrList : public CList<void*, void*> {
public:
    using CList::CList;
};
class CObList : public CList<CObject*, CObject*> {
public:
    using CList::CList;
};

// KEY needs operator< since entries live in a std::map; each lookup converts ARG_KEY to KEY, e.g.
// a LPCTSTR into a CString.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject {
    using Store = std::map<KEY, VALUE>;

public:
    INT_PTR GetCount() const { return INT_PTR(m_map.size()); }
    INT_PTR GetSize() const { return INT_PTR(m_map.size()); }
    BOOL IsEmpty() const { return m_map.empty(); }
    // value is assigned only when the key is present and is left untouched otherwise.
    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        auto it = m_map.find(KEY(key));
        if (it == m_map.end())
            return FALSE;
        value = it->second;
        return TRUE;
    }
    // Pointer to the value or nullptr.
    const VALUE* PLookup(ARG_KEY key) const {
        auto it = m_map.find(KEY(key));
        // The pointer stays valid while the entry stays in the map, since std::map does not move
        // entries when others are inserted.
        return it == m_map.end() ? nullptr : &it->second;
    }
    // A missing key is inserted with a value-initialised value, so reading through [] adds the
    // key.
    VALUE& operator[](ARG_KEY key) { return m_map[KEY(key)]; }
    void SetAt(ARG_KEY key, ARG_VALUE value) { m_map[KEY(key)] = value; }
    // TRUE only when a key was actually removed.
    BOOL RemoveKey(ARG_KEY key) { return m_map.erase(KEY(key)) ? TRUE : FALSE; }
    void RemoveAll() { m_map.clear(); }

    // The start position is the address of the entry with the smallest key.
    POSITION GetStartPosition() const { return m_map.empty() ? nullptr : ToPos(&*m_map.begin()); }
    // The entry at pos is looked up again by its key, key and value are copied out, and pos moves
    // to the next larger key, or null after the last; a position whose entry was removed must not
    // be passed.
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
        if (!pos)
            throw std::out_of_range("CMap position is empty");
        const auto* entry = reinterpret_cast<const typename Store::value_type*>(pos);
        auto it = m_map.find(entry->first);
        key = it->first;
        value = it->second;
        ++it;
        pos = it == m_map.end() ? nullptr : ToPos(&*it);
    }

private:
    static POSITION ToPos(const typename Store::value_type* p) {
        return reinterpret_cast<POSITION>(const_cast<typename Store::value_type*>(p));
    }

    // Ordered storage, which gives the ascending walk of GetNextAssoc.
    Store m_map;
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {};
class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {};
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
