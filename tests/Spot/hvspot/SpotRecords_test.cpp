/*
 * Tests the record-list helpers: MergeInto, which merges one list into another by (group, order)
 * key, and SortByKey, FindByName and RemoveByName. Lists are built from name, group and order
 * only, and results are checked by their names in order.
 */
#include "SpotTestSupport.h"

#include "Spot/hvspot/SpotRecords.h"

using hvspot::SpotRecordList;
using spottest::Names;
using spottest::Record;

namespace {

// A name with its (group, order) key, the only fields these tests set.
struct Keyed {
    const char* name;
    int group;
    int order;
};

// The list keeps the order the items are given in, with no sorting.
SpotRecordList Make(std::initializer_list<Keyed> items) {
    SpotRecordList list;
    for (const auto& item : items)
        list.push_back(Record(item.name, item.group, item.order));
    return list;
}

} // namespace

TEST(SpotRecords, MergeKeepsTheFirstListAheadOnEqualKeys) {
    struct Case {
        const char* what;
        SpotRecordList a;
        SpotRecordList b;
        std::vector<std::string> expected;
    };
    // Group is compared before order, so (0,9) sorts ahead of (1,0). On an equal key, the record
    // already in a stays ahead of the one from b.
    const Case cases[] = {
        {"empty into empty", {}, {}, {}},
        {"into empty", {}, Make({{"b1", 0, 1}, {"b2", 0, 2}}), {"b1", "b2"}},
        {"empty into list", Make({{"a1", 0, 1}}), {}, {"a1"}},
        {"interleaved",
         Make({{"a1", 0, 1}, {"a3", 0, 3}}),
         Make({{"b2", 0, 2}, {"b4", 0, 4}}),
         {"a1", "b2", "a3", "b4"}},
        {"equal keys: a first", Make({{"a", 1, 5}}), Make({{"b", 1, 5}}), {"a", "b"}},
        {"group before order", Make({{"a", 1, 0}}), Make({{"b", 0, 9}}), {"b", "a"}},
        {"rest of b at the end", Make({{"a", 0, 1}}), Make({{"b", 2, 0}, {"c", 15, 0}}), {"a", "b", "c"}},
        // The merge assumes order and does not sort: an unsorted b stays as it is.
        {"unsorted b is not sorted", Make({{"a", 0, 5}}), Make({{"b", 0, 9}, {"c", 0, 1}}), {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SpotRecordList a = c.a;
        hvspot::MergeInto(a, c.b);
        EXPECT_EQ(Names(a), c.expected) << c.what;
    }
}

TEST(SpotRecords, SortIsStableByGroupThenOrder) {
    SpotRecordList list = Make({{"x", 2, 1}, {"y", 0, 3}, {"z", 0, 3}, {"w", 0, 1}, {"v", 1, 0}});
    // The two records keyed (0,3) keep their input order y then z, which shows the sort is stable.
    hvspot::SortByKey(list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"w", "y", "z", "v", "x"}));
}

TEST(SpotRecords, NamesAreComparedExactlyAndLongNamesMatchNothing) {
    SpotRecordList list = Make({{"Red", 0, 1}, {"red", 0, 2}, {"Red", 0, 3}});
    // FindByName returns the first exact match, so Red finds order 1 rather than 3, and RED finds
    // nothing.
    ASSERT_NE(hvspot::FindByName(list, "red"), nullptr);
    EXPECT_EQ(hvspot::FindByName(list, "red")->order, 2);
    EXPECT_EQ(hvspot::FindByName(list, "Red")->order, 1);
    EXPECT_EQ(hvspot::FindByName(list, "RED"), nullptr);
    EXPECT_EQ(hvspot::FindByName(list, nullptr), nullptr);

    const std::string tooLong(256, 'R');
    EXPECT_EQ(hvspot::FindByName(list, tooLong.c_str()), nullptr);
    EXPECT_EQ(hvspot::RemoveByName(list, tooLong.c_str()), 0u);
    // RemoveByName removes every exact match and returns how many it removed, leaving the
    // differently cased red.
    EXPECT_EQ(hvspot::RemoveByName(list, "Red"), 2u);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"red"}));
}
