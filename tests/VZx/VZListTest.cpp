/*
 * Exercises the doubly linked List through its handles. Tests fill a list with tagged items,
 * change it and hand it to Check, which walks it in both directions and returns the tags as a
 * string, so an expected order reads simply as "abc". Where swapping and sorting are tested, entry
 * addresses are compared as well, since these operations must relink elements and leave the
 * entries where they are. Each test builds its own lists, so the tests need no particular order.
 */
#include "VZList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace VZ;

namespace {

// Ordered by key only, so that the tag shows whether equal keys kept their order.
struct Item
{
    int key = 0;
    char tag = ' ';
    // Item offers no other comparison, so Sort has to work with this one alone. Equal keys answer
    // false both ways round, for example {2, 'x'} and {2, 'y'}.
    bool operator>(const Item& o) const { return key > o.key; }
};

// Append returns a handle and calling the handle gives a reference to the new entry, so the
// assignment writes into an element that is already linked. Elements already in the list stay.
void Fill(List<Item>& list, const std::vector<Item>& items)
{
    for (const Item& it : items)
        list.Append()() = it;
}

// Walks the list forward and backward and checks that both walks meet every
// element once, that the ends answer IsFirst/IsLast and that the count is
// right; returns the tags in forward order.
std::string Check(const List<Item>& list)
{
    std::string forward, backward;
    for (List<Item>::Handle h = list.First(); !h.IsNil(); h.Next()) {
        // The string is still empty on the first element and on no later one, so this checks both
        // answers of IsFirst.
        EXPECT_EQ(h.IsFirst(), forward.empty());
        forward += h().tag;
    }
    for (List<Item>::Handle h = list.Last(); !h.IsNil(); h.Prev()) {
        EXPECT_EQ(h.IsLast(), backward.empty());
        // Inserting at the front turns the backward walk into forward order: visiting c, b, a
        // gives "abc", which can be compared directly.
        backward.insert(backward.begin(), h().tag);
    }
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(list.GetCount(), SInt32(forward.size()));
    EXPECT_EQ(list.IsEmpty(), forward.empty());
    return forward;
}

// Uses each character as key and tag alike, so the keys ascend whenever the letters do. An empty
// string gives no items.
std::vector<Item> Tags(const std::string& tags)
{
    std::vector<Item> items;
    for (char c : tags)
        items.push_back({c, c});
    return items;
}

} // namespace

TEST(VZList, EmptyList)
{
    List<Item> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.First().IsNil());
    EXPECT_TRUE(list.Last().IsNil());
    EXPECT_FALSE(list.RemoveFirst());
    EXPECT_FALSE(list.RemoveLast());
    // A default-constructed handle is nil. The list and the handle itself must answer it with
    // false or another nil handle.
    List<Item>::Handle nil;
    EXPECT_FALSE(list.Remove(nil, true));
    EXPECT_TRUE(list.InsertAfter(nil).IsNil());
    EXPECT_FALSE(nil.Next());
    EXPECT_FALSE(nil.Prev());
    EXPECT_FALSE(nil.IsFirst());
    EXPECT_FALSE(nil.IsLast());
    list.Sort();
    EXPECT_EQ(Check(list), "");
}

TEST(VZList, OneElementIsFirstAndLast)
{
    List<Item> list;
    List<Item>::Handle h = list.Append();
    EXPECT_EQ(h().key, 0) << "entries start default-constructed";
    h().tag = 'a';
    EXPECT_TRUE(h.IsFirst());
    EXPECT_TRUE(h.IsLast());
    EXPECT_EQ(&list.First()(), &h());
    EXPECT_EQ(&list.Last()(), &h());
    // Two copies are needed because a step off the end leaves the handle nil, so one handle could
    // not try both directions.
    List<Item>::Handle n = h, p = h;
    EXPECT_FALSE(n.Next());
    EXPECT_TRUE(n.IsNil());
    EXPECT_FALSE(p.Prev());
    EXPECT_TRUE(p.IsNil());
    list.Sort();
    EXPECT_EQ(Check(list), "a");
}

TEST(VZList, AppendInsertAfterAndRemoveEnds)
{
    List<Item> list;
    Fill(list, Tags("ac"));
    // The new entry is default-constructed, so its key stays 0; that does no harm here because
    // nothing is sorted.
    List<Item>::Handle b = list.InsertAfter(list.First());
    b().tag = 'b';
    EXPECT_EQ(Check(list), "abc");
    // Inserting behind the last element must also move the end of the list, or the Append below
    // would link at the wrong place.
    List<Item>::Handle d = list.InsertAfter(list.Last());
    d().tag = 'd';
    EXPECT_EQ(&list.Last()(), &d());
    EXPECT_EQ(Check(list), "abcd");
    EXPECT_EQ(list.Append().Entry().tag, ' ');
    list.Last()().tag = 'e';
    EXPECT_EQ(Check(list), "abcde");

    EXPECT_TRUE(list.RemoveFirst());
    EXPECT_EQ(Check(list), "bcde");
    EXPECT_TRUE(list.RemoveLast());
    EXPECT_EQ(Check(list), "bcd");
    EXPECT_TRUE(list.RemoveLast());
    EXPECT_TRUE(list.RemoveFirst());
    EXPECT_EQ(Check(list), "c");
    EXPECT_TRUE(list.RemoveLast());
    EXPECT_EQ(Check(list), "");
    EXPECT_FALSE(list.RemoveLast());
    // A list emptied by removals must accept elements like a fresh one, with both ends set again.
    list.Append()().tag = 'x';
    EXPECT_EQ(Check(list), "x");
}

TEST(VZList, RemoveMovesHandleToNeighbour)
{
    struct
    {
        const char* before;
        int index;
        // Chooses the neighbour the handle moves to: removing the middle of "abc" leaves it on 'c'
        // when true and on 'a' when false.
        bool following;
        const char* after;
        char handleOn; // 0: the handle ends nil
    } cases[] = {
        {"abc", 1, true, "ac", 'c'}, {"abc", 1, false, "ac", 'a'}, {"abc", 0, false, "bc", 0},
        {"abc", 0, true, "bc", 'b'}, {"abc", 2, true, "ab", 0},    {"abc", 2, false, "ab", 'b'},
        {"a", 0, true, "", 0},       {"a", 0, false, "", 0},       {"ab", 1, false, "a", 'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " remove #" + std::to_string(c.index) +
                     (c.following ? " following" : " preceding"));
        List<Item> list;
        Fill(list, Tags(c.before));
        List<Item>::Handle h = list.First();
        for (int i = 0; i < c.index; ++i)
            h.Next();
        // The result tells whether the handle found a neighbour, not whether an element was
        // removed: taking 'a' out of "abc" with following false returns false, yet leaves "bc".
        EXPECT_EQ(list.Remove(h, c.following), c.handleOn != 0);
        EXPECT_EQ(h.IsNil(), c.handleOn == 0);
        if (!h.IsNil()) {
            EXPECT_EQ(h().tag, c.handleOn);
        }
        EXPECT_EQ(Check(list), c.after);
        list.Append()().tag = 'z'; // the ends are still linked correctly
        EXPECT_EQ(Check(list), std::string(c.after) + "z");
    }
}

// Every pair of positions, including neighbours in both orders, the two ends
// and an element with itself, in lists of one to five elements.
TEST(VZList, SwapRelinksEveryPair)
{
    const std::string all = "abcde";
    // Makes 1 + 4 + 9 + 16 + 25 = 55 swaps, each on a fresh list, so that no swap can cover up the
    // links of an earlier one.
    for (size_t n = 1; n <= all.size(); ++n) {
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = 0; j < n; ++j) {
                List<Item> list;
                Fill(list, Tags(all.substr(0, n)));
                List<Item>::Handle a = list.First(), b = list.First();
                for (size_t k = 0; k < i; ++k)
                    a.Next();
                for (size_t k = 0; k < j; ++k)
                    b.Next();
                Item* entryA = &a();
                list.Swap(a, b);
                std::string expect = all.substr(0, n);
                // With i equal to j the string stays as it is, so swapping an element with itself
                // must change nothing.
                std::swap(expect[i], expect[j]);
                EXPECT_EQ(Check(list), expect) << "swap " << i << " and " << j;
                EXPECT_EQ(&a(), entryA) << "entries are relinked, not copied";
            }
        }
    }
    List<Item> list;
    Fill(list, Tags("ab"));
    list.Swap(list.First(), List<Item>::Handle());
    EXPECT_EQ(Check(list), "ab");
}

TEST(VZList, SortIsStableAndAscending)
{
    struct
    {
        // In the longest case the keys 5, 0, 5, -1, 0, 5, 2 carry the tags p to v. Sorted, they
        // read s for -1, q and t for the zeros, v for 2, then p, r and u for the fives, each group
        // in input order.
        std::vector<Item> input;
        const char* sorted;
    } cases[] = {
        {{{2, 'x'}, {1, 'a'}, {2, 'y'}}, "axy"},
        {{{3, 'a'}, {2, 'b'}, {1, 'c'}}, "cba"},
        {{{1, 'a'}, {2, 'b'}, {3, 'c'}}, "abc"},
        {{{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}}, "abcd"},
        {{{5, 'p'}, {0, 'q'}, {5, 'r'}, {-1, 's'}, {0, 't'}, {5, 'u'}, {2, 'v'}}, "sqtvpru"},
        {{{2, 'b'}, {1, 'a'}}, "ab"},
    };
    for (const auto& c : cases) {
        List<Item> list;
        Fill(list, c.input);
        // Remembers where each entry lives before sorting. Tags serve as map keys, so they must be
        // unique within a case.
        std::map<char, const Item*> entries;
        for (List<Item>::Handle h = list.First(); !h.IsNil(); h.Next())
            entries[h().tag] = &h();
        list.Sort();
        EXPECT_EQ(Check(list), c.sorted);
        // Sorting relinks: every entry is still the object it was before.
        for (List<Item>::Handle h = list.First(); !h.IsNil(); h.Next())
            EXPECT_EQ(entries[h().tag], &h()) << h().tag;
    }
}

TEST(VZList, InvalidCountIsRecountedAndKeptUpToDate)
{
    List<Item> list, rest;
    Fill(list, Tags("abcde"));
    Fill(rest, Tags("x"));
    List<Item>::Handle c = list.First();
    c.Next();
    c.Next();
    // Moves the elements from the handle to the end behind those of rest: "abcde" and "x" become
    // "ab" and "xcde".
    list.Separate(c, rest);
    EXPECT_EQ(Check(list), "ab");
    EXPECT_EQ(Check(rest), "xcde");
    list.Append()().tag = 'f';
    list.InsertAfter(list.First())().tag = 'g';
    // Two elements plus two insertions. The removals below take 'a', 'f' and 'g' in that order,
    // which leaves "b" alone.
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_TRUE(list.RemoveFirst());
    EXPECT_TRUE(list.RemoveLast());
    List<Item>::Handle h = list.First();
    EXPECT_TRUE(list.Remove(h, true));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(Check(list), "b");

    List<Item> whole;
    Fill(whole, Tags("pq"));
    // Separating at the first element moves everything, so whole must end up properly empty.
    whole.Separate(whole.First(), rest);
    EXPECT_EQ(Check(whole), "");
    EXPECT_EQ(Check(rest), "xcdepq");
}

TEST(VZListDeathTest, EntryOfNilHandle)
{
    List<Item>::Handle nil;
    // The statement runs in a child process, whose error output is matched against the text, so
    // the assertion has to be active in the build under test.
    EXPECT_DEATH(nil().key = 1, "Assertion failed: e != nullptr");
}
