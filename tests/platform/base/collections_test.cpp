/*
 * Exercises the array, list and map containers through their public calls, checking sizes, element
 * values, positions and the std::out_of_range thrown on bad indexes after each step. Each test
 * builds its own containers, so no state passes between tests.
 */
#include "platform/base/collections.h"

#include <gtest/gtest.h>

TEST(CArray, GrowsInsertsAndRemovesLikeTheClassLibrary) {
    CArray<int, int> a;
    a.SetSize(3);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[2], 0); // new elements are zero
    EXPECT_EQ(a.Add(7), 3);
    // Before this line the array is {0,0,0,7}. Two 5s go in at the front, giving {5,5,0,0,0,7}
    // with a count of 6.
    a.InsertAt(0, 5, 2);
    EXPECT_EQ(a.GetCount(), 6);
    EXPECT_EQ(a[0], 5);
    EXPECT_EQ(a[5], 7);
    // The size is 6 here, so index 6 is filled with a zero and index 7 with a zero before 9 lands
    // at index 8, for a size of 9.
    a.InsertAt(8, 9); // beyond the end: grows with zeros first
    EXPECT_EQ(a.GetSize(), 9);
    EXPECT_EQ(a[7], 0);
    EXPECT_EQ(a[8], 9);
    a.RemoveAt(0, 2);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    // With 7 elements the last index is 6, so removing 2 from index 6 runs one past the end.
    EXPECT_THROW(a.RemoveAt(6, 2), std::out_of_range);
    EXPECT_THROW(a.GetAt(7), std::out_of_range);
    // SetAtGrow(10) on a 7-element array grows it to 11, so the new elements 7 to 9 are created as
    // well.
    a.SetAtGrow(10, 1);
    EXPECT_EQ(a.GetSize(), 11);

    CArray<int, int> b;
    b.Add(1);
    // Append returns the index where the appended elements begin: 1, because b already held one
    // element, and 1 + 11 = 12.
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(b.GetSize(), 12);
    b.Copy(a);
    EXPECT_EQ(b.GetSize(), a.GetSize());
    // Inserting through a pointer to an array inserts all of its elements, so b, equal in size to
    // a after Copy, doubles.
    b.InsertAt(1, &a);
    EXPECT_EQ(b.GetSize(), 2 * a.GetSize());
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(CArray, ElementsOfTheArrayItselfCanBeAddedWhileItGrows) {
    // An element passed by reference from the same array must survive the array's growth.
    CArray<CString, const CString&> a;
    a.Add(CString(std::string(100, 'x')));
    // a[0] refers into the array's own storage, and each call grows the array past its size: from
    // 1 to 51, then 81, then one per Add.
    a.SetAtGrow(50, a[0]);
    a.InsertAt(80, a[0]);
    for (int i = 0; i < 10; ++i)
        a.Add(a[0]);
    EXPECT_EQ(a[50], a[0]);
    EXPECT_EQ(a[80], a[0]);
    EXPECT_EQ(a[a.GetUpperBound()], a[0]);
}

TEST(CStringArray, HoldsCopiesOfTheTexts) {
    CStringArray names;
    char buffer[] = "one";
    names.Add(buffer);
    // Changing the buffer after Add must not change the stored text, which only holds if Add keeps
    // a copy.
    buffer[0] = 'X';
    names.Add(CString("two"));
    EXPECT_EQ(names.GetSize(), 2);
    EXPECT_STREQ(names[0], "one");
    names.SetAt(1, "three");
    EXPECT_STREQ(names.GetAt(1), "three");
}

TEST(CList, PositionsWalkBothWaysAndSurviveOtherRemovals) {
    CStringList list(10);
    list.AddTail("b");
    POSITION c = list.AddTail("c");
    list.AddHead("a");
    list.InsertAfter(c, "d");
    list.InsertBefore(list.GetHeadPosition(), "0");
    std::string forward;
    for (POSITION p = list.GetHeadPosition(); p;)
        forward += list.GetNext(p).str();
    EXPECT_EQ(forward, "0abcd");
    // Removing "b" must leave the position c held since AddTail still pointing at "c".
    list.RemoveAt(list.Find("b"));
    EXPECT_STREQ(list.GetAt(c), "c");
    std::string backward;
    for (POSITION p = list.GetTailPosition(); p;)
        backward += list.GetPrev(p).str();
    EXPECT_EQ(backward, "dca0");
    EXPECT_STREQ(list.RemoveHead(), "0");
    EXPECT_STREQ(list.RemoveTail(), "d");
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list.GetAt(list.FindIndex(1)), "c");
    // The copy must be independent, because RemoveAll on the source leaves it with two elements.
    CStringList copy = list;
    list.RemoveAll();
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_THROW(list.GetHead(), std::out_of_range);
}

TEST(CMap, LookupSetRemoveAndWalk) {
    CMap<CString, LPCTSTR, int, int> map;
    map.SetAt("b", 2);
    map["a"] = 1;
    map.SetAt("b", 3);
    int v = 0;
    EXPECT_TRUE(map.Lookup("b", v));
    EXPECT_EQ(v, 3);
    EXPECT_FALSE(map.Lookup("z", v));
    EXPECT_EQ(map.GetCount(), 2);
    std::string keys;
    for (POSITION p = map.GetStartPosition(); p;) {
        CString k;
        map.GetNextAssoc(p, k, v);
        keys += k.str();
    }
    EXPECT_EQ(keys, "ab");
    EXPECT_TRUE(map.RemoveKey("a"));
    EXPECT_FALSE(map.RemoveKey("a"));
    EXPECT_EQ(map.GetCount(), 1);
}
