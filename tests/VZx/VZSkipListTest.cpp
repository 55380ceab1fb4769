/*
 * Checks SkipList from two sides: through its public handles, and through a probe that reads the
 * head, levels, lanes and back links. The probe collects the ring of elements by a plain walk and
 * works out from it what the lanes and back links must be. Tests apply single operations or long
 * random runs and compare the content, as pairs of key and data, with fixed lists or a sorted
 * vector. Lists with the same type arguments share one level generator, so the test of exact
 * levels uses type arguments that no other test here uses.
 */
#include "VZSkipList.h"
#include "VZString.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace VZ {

// Looks at the lanes and the level generator of a list.
template <class Key, class Data> struct SkipListProbe
{
    using L = SkipList<Key, Data>;
    using E = typename L::Element;

    // The base pointer is null in a list that never held an element, and it stays set once a list
    // has been filled and emptied.
    static bool HasHead(const L& l) { return l.base != nullptr; }
    // Drawing moves the shared generator on even though the list is const, so it also shifts the
    // levels of later insertions into lists of the same type.
    static UInt08 DrawLevel(const L& l) { return l.NewRandomLevel(); }

    static std::vector<int> Levels(const L& l)
    {
        std::vector<int> out;
        for (const E* e : Ring(l))
            out.push_back(e->level);
        return out;
    }

    static std::vector<const E*> Ring(const L& l)
    {
        std::vector<const E*> ring;
        if (l.base == nullptr)
            return ring;
        // Stops one element beyond the count at the latest. A ring that never leads back to the
        // head therefore still ends the walk, and the surplus element makes the size check in
        // Consistent fail.
        for (const E* e = l.base->next; e != l.base && ring.size() <= size_t(l.count); e = e->next)
            ring.push_back(e);
        return ring;
    }

    // The ring is closed in both directions and ordered, the count is right,
    // every lane holds exactly the ring's elements above its index in ring
    // order, and every back link is the nearest preceding element of at
    // least the same level.
    static testing::AssertionResult Consistent(const L& l)
    {
        const E* head = l.base;
        if (head == nullptr)
            return l.count == 0 ? testing::AssertionSuccess()
                                : testing::AssertionFailure() << "count without head";
        // The head has the highest level, so each lane can start there, and its back link leads to
        // itself, which is where a walk along back links ends.
        if (head->level != 15 || head->retro != head)
            return testing::AssertionFailure() << "head";
        const std::vector<const E*> ring = Ring(l);
        // Comes before the link checks because these treat the collected ring as complete.
        if (SInt32(ring.size()) != l.count)
            return testing::AssertionFailure() << "ring holds " << ring.size() << ", count " << l.count;
        // Goes from the last element to the first, with back as the neighbour on the right. It
        // starts at the head, as the ring closes there.
        const E* back = head;
        for (size_t i = ring.size(); i-- > 0;) {
            if (back->prev != ring[i] || ring[i]->next != back)
                return testing::AssertionFailure() << "ring links at " << i;
            back = ring[i];
        }
        // Now back is the first element, or still the head if the ring is empty. In the empty case
        // the loop never ran, so the head's own next link needs a test here.
        if (back->prev != head || (ring.empty() && head->next != head))
            return testing::AssertionFailure() << "ring not closed";
        for (size_t i = 1; i < ring.size(); ++i)
            if (ring[i]->key < ring[i - 1]->key)
                return testing::AssertionFailure() << "ring order at " << i;
        for (int lane = 0; lane < 15; ++lane) {
            // Holds the element the lane names next. An element of level 2 stands in lanes 0 and
            // 1, one of level 0 in none, so those with a level not above the lane are passed over.
            const E* t = head->skipTower[lane];
            for (const E* e : ring) {
                if (e->level <= lane)
                    continue;
                if (t != e)
                    return testing::AssertionFailure() << "lane " << lane;
                // After the comparison t equals e, so it can be followed without a null test.
                t = t->skipTower[lane];
            }
            // Unlike the ring, a lane does not lead back to the head but ends in null.
            if (t != nullptr)
                return testing::AssertionFailure() << "lane " << lane << " runs on";
        }
        for (size_t i = 0; i < ring.size(); ++i) {
            // The lanes have the indexes 0 to 14, so 15 is the highest level that fits.
            if (ring[i]->level > 15)
                return testing::AssertionFailure() << "level " << int(ring[i]->level);
            // The head remains the answer if no earlier element is high enough. Levels 2, 0, 1 in
            // ring order give the back links head, first element, first element.
            const E* expect = head;
            for (size_t j = i; j-- > 0;) {
                if (ring[j]->level >= ring[i]->level) {
                    expect = ring[j];
                    break;
                }
            }
            if (ring[i]->retro != expect)
                return testing::AssertionFailure() << "retro at " << i;
        }
        return testing::AssertionSuccess();
    }
};

} // namespace VZ

using namespace VZ;

namespace {

using StrList = SkipList<String, SInt32>;
using StrProbe = SkipListProbe<String, SInt32>;

// Copies the keys into std::string, so the result outlives later removals and compares byte by
// byte, which keeps apart keys that merely sort alike.
std::vector<std::pair<std::string, SInt32>> Content(const StrList& l)
{
    std::vector<std::pair<std::string, SInt32>> out;
    for (StrList::Handle h = l.First(); !h.IsNil(); h.Next())
        out.emplace_back(static_cast<const char*>(h.GetKey()), h.Entry());
    return out;
}

} // namespace

TEST(VZSkipList, ListWithoutHead)
{
    StrList l;
    StrList::Handle h;
    EXPECT_FALSE(l.Find("a", h));
    EXPECT_TRUE(h.IsNil());
    EXPECT_FALSE(l.Contains("a"));
    EXPECT_TRUE(l.First().IsNil());
    EXPECT_TRUE(l.Last().IsNil());
    EXPECT_FALSE(l.Remove("a"));
    EXPECT_FALSE(l.Remove(h, true));
    EXPECT_FALSE(l.RemoveLast());
    l.SetEmpty();
    EXPECT_TRUE(l.IsEmpty());
    // Lookups, refused removals and SetEmpty must not create the head.
    EXPECT_FALSE(StrProbe::HasHead(l));
    StrList copy(l);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(VZSkipList, HeadOutlivesEmptying)
{
    StrList l;
    for (const char* k : {"m", "c", "x", "a"})
        EXPECT_TRUE(l.InsertUnique(k, 1));
    // With the elements gone, the head must be back in its starting state, with the ring closed on
    // itself and the lanes null.
    l.SetEmpty();
    EXPECT_TRUE(StrProbe::HasHead(l));
    EXPECT_TRUE(StrProbe::Consistent(l)); // all lanes empty again
    EXPECT_TRUE(l.First().IsNil());
    StrList::Handle h;
    EXPECT_FALSE(l.Find("m", h));
    EXPECT_TRUE(l.InsertUnique("q", 2));
    EXPECT_TRUE(l.Contains("q"));
    EXPECT_EQ(l.GetCount(), 1);
    EXPECT_TRUE(StrProbe::Consistent(l));
}

TEST(VZSkipList, UniqueInsertionKeepsThePresentEntry)
{
    StrList l;
    EXPECT_TRUE(l.InsertUnique("key", 1));
    EXPECT_FALSE(l.InsertUnique("key", 2));
    StrList::Handle h;
    ASSERT_TRUE(l.Find("key", h));
    EXPECT_EQ(h.Entry(), 1);

    StrList::Handle present;
    // A refused insertion still sets the handle, to the entry already present. The caller can then
    // change that entry in place, and h sees the 5 because both handles stand on the same element.
    EXPECT_FALSE(l.InsertUnique("key", present));
    ASSERT_FALSE(present.IsNil());
    EXPECT_EQ(present.Entry(), 1);
    present.Entry() = 5;
    EXPECT_EQ(h.Entry(), 5);

    StrList::Handle fresh;
    EXPECT_TRUE(l.InsertUnique("new", fresh));
    EXPECT_EQ(fresh.GetKey(), "new");
    // An entry inserted without data starts at 0.
    EXPECT_EQ(fresh.Entry(), 0);
    EXPECT_TRUE(l.InsertUnique("bare"));
    EXPECT_FALSE(l.InsertUnique("bare"));
    EXPECT_EQ(l.GetCount(), 3);
}

TEST(VZSkipList, CollationEqualKeysAreDistinctButGrouped)
{
    // "Straße" and "Strasse" sort together but are different keys.
    StrList l;
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow, and
    // 'e' is one of them.
    EXPECT_TRUE(l.InsertUnique("Stra\xDF"
                               "e",
                               1));
    EXPECT_TRUE(l.InsertUnique("Strasse", 2));
    EXPECT_TRUE(l.InsertUnique("Strasse0", 3));
    EXPECT_TRUE(l.InsertUnique("Strasd", 4));
    EXPECT_FALSE(l.InsertUnique("Strasse", 9));
    StrList::Handle h;
    // The search must pass over "Straße", which sorts alike but is another key, and arrive at the
    // entry with 2.
    ASSERT_TRUE(l.Find("Strasse", h));
    EXPECT_EQ(h.Entry(), 2);
    // Keys that sort alike stand in the order of their insertion, hence 1 before 2.
    const std::vector<std::pair<std::string, SInt32>> expect = {{"Strasd", 4},
                                                                {"Stra\xDF"
                                                                 "e",
                                                                 1},
                                                                {"Strasse", 2},
                                                                {"Strasse0", 3}};
    EXPECT_EQ(Content(l), expect);
    EXPECT_TRUE(StrProbe::Consistent(l));
}

TEST(VZSkipList, WalkRemoveAndNeighbours)
{
    StrList l;
    for (const char* k : {"d", "b", "e", "a", "c"})
        l.InsertUnique(k, 0);
    std::string walked;
    for (StrList::Handle h = l.First(); !h.IsNil(); h.Next()) {
        walked += h.GetKey();
        EXPECT_EQ(h.IsLast(), h.GetKey() == "e");
    }
    EXPECT_EQ(walked, "abcde");
    EXPECT_EQ(l.Last().GetKey(), "e");

    // Remove's result tells whether the handle found a neighbour on the chosen side. The last
    // element has none following and the first none preceding, so both calls return false although
    // the element goes.
    StrList::Handle h = l.Last();
    EXPECT_FALSE(l.Remove(h, true));
    EXPECT_TRUE(h.IsNil());
    h = l.First();
    EXPECT_FALSE(l.Remove(h, false));
    EXPECT_TRUE(h.IsNil());
    ASSERT_TRUE(l.Find("b", h));
    EXPECT_TRUE(l.Remove(h, true));
    EXPECT_EQ(h.GetKey(), "c");
    EXPECT_FALSE(l.Remove(h, false)); // "c" had become the first
    EXPECT_TRUE(h.IsNil());
    // The elements e, a, b and c are gone, although three of the four removals returned false.
    EXPECT_EQ(l.GetCount(), 1);
    EXPECT_EQ(l.First().GetKey(), "d");
    EXPECT_TRUE(l.RemoveLast());
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_FALSE(l.RemoveLast());
    EXPECT_FALSE(l.Remove("d"));
    EXPECT_TRUE(StrProbe::Consistent(l));
}

TEST(VZSkipList, InsertGoesBehindEqualKeys)
{
    StrList l;
    // Stays nil throughout and serves as "no hint" for Insert.
    StrList::Handle none;
    for (SInt32 i = 1; i <= 3; ++i)
        l.Insert("k", none).Entry() = i;
    l.Insert("a", none).Entry() = 0;
    l.Insert("z", none).Entry() = 9;
    StrList::Handle h = l.Insert("k", none);
    h.Entry() = 4;
    // With a hint on the first equal key the new one still goes last.
    StrList::Handle first;
    // Stepping on from "a" reaches the first "k" for certain, whichever of the equal keys a direct
    // Find would return.
    ASSERT_TRUE(l.Find("a", first));
    first.Next();
    l.Insert("k", first).Entry() = 5;
    const std::vector<std::pair<std::string, SInt32>> expect = {{"a", 0}, {"k", 1}, {"k", 2}, {"k", 3},
                                                                {"k", 4}, {"k", 5}, {"z", 9}};
    EXPECT_EQ(Content(l), expect);
    EXPECT_TRUE(StrProbe::Consistent(l));
}

TEST(VZSkipList, AssignmentCopiesOrderAndData)
{
    StrList a;
    StrList::Handle none;
    // The numbers stored matter only in that they tell the entries apart: a copy that exchanged
    // the two "q" elements would differ from before.
    for (const char* k : {"q", "b", "q", "\xC4pfel", "Apfel", "m"})
        a.Insert(k, none).Entry() = a.GetCount();
    const auto before = Content(a);
    // Assigning a list to itself must not empty it before the copy is made.
    a = a;
    EXPECT_EQ(Content(a), before);

    StrList b;
    b.InsertUnique("old", 1);
    // Assignment replaces the content, so "old" must be gone afterwards.
    b = a;
    EXPECT_EQ(Content(b), before);
    EXPECT_TRUE(StrProbe::Consistent(b));
    StrList c(a);
    EXPECT_EQ(Content(c), before);
    a.SetEmpty();
    EXPECT_EQ(Content(b), before) << "copies share nothing";
}

// A fresh instantiation of its own, so that its generator starts anew.
struct FreshTag
{
};

TEST(VZSkipList, LevelSequenceOfAFreshInstantiation)
{
    using L = SkipList<SInt32, FreshTag>;
    // The expected levels hold only if nothing has drawn from this instantiation's generator
    // before.
    L one, two;
    // Every insertion attempt draws a level, refused ones included, and all
    // lists of one instantiation share the generator.
    EXPECT_TRUE(one.InsertUnique(1));
    EXPECT_TRUE(two.InsertUnique(2));
    EXPECT_FALSE(one.InsertUnique(1));
    EXPECT_TRUE(two.InsertUnique(3));
    EXPECT_TRUE(one.InsertUnique(4));
    for (SInt32 k : {5, 6, 7})
        EXPECT_TRUE(two.InsertUnique(k));
    using Probe = SkipListProbe<SInt32, FreshTag>;
    // The draws run 0, 0, 1, 0, 2, 0, 0, 0 over both lists, like the start of the longer sequence
    // below. List one gets the first and the fifth; the 1 in third place is spent on the refused
    // insertion and appears in neither list.
    EXPECT_EQ(Probe::Levels(one), (std::vector<int>{0, 2}));
    EXPECT_EQ(Probe::Levels(two), (std::vector<int>{0, 0, 0, 0, 0}));

    // Further draws of another fresh instantiation, across the refill of the
    // bit store.
    using OtherProbe = SkipListProbe<SInt32, SInt08>;
    const SkipList<SInt32, SInt08> other;
    std::vector<int> levels;
    for (int i = 0; i < 20; ++i)
        levels.push_back(OtherProbe::DrawLevel(other));
    // Pins the exact sequence, so a different start value or another way of using up the random
    // bits makes this fail.
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0}));
}

// Long random runs against a plain sorted vector: the content after every
// step and the whole structure stay right. The keys include pairs that
// collate equal but differ ("Äb"/"Ab", "ß"/"ss") and repeated keys.
TEST(VZSkipList, RandomRunsKeepTheStructure)
{
    // Just 20 keys for 600 steps, so repeated keys and refused insertions are frequent.
    const char* keys[] = {"a",
                          "Ab",
                          "\xC4"
                          "b",
                          "A",
                          "\xC4",
                          "ss",
                          "\xDF",
                          "s",
                          "t",
                          "m",
                          "mm",
                          "b",
                          "z",
                          "Z",
                          "x",
                          "y",
                          "c",
                          "d",
                          "e",
                          "f"};
    using Model = std::vector<std::pair<std::string, SInt32>>;
    // Gives the position where Insert must place a key. Equal keys are passed as well, so "k" in
    // a, k, k, z gets index 3, behind the last "k".
    auto behind = [](const Model& m, const char* k) {
        size_t i = 0;
        while (i < m.size() && Compare(k, m[i].first.c_str()) >= 0)
            ++i;
        return i;
    };
    // Compares bytes, whereas behind uses Compare: "ss" and "\xDF" are different keys here
    // although they sort together.
    auto exact = [](const Model& m, const char* k) {
        for (const auto& e : m)
            if (e.first == k)
                return true;
        return false;
    };
    // The index must be below the number of elements, or the walk runs off the end.
    auto handleAt = [](const StrList& l, size_t i) {
        StrList::Handle h = l.First();
        while (i-- > 0)
            h.Next();
        return h;
    };

    // The seed is fixed and the standard defines this generator's output, so a reported run and
    // step can be repeated exactly.
    std::mt19937 rng(20150301);
    SInt32 serial = 0;
    for (int run = 0; run < 20; ++run) {
        StrList l;
        Model m;
        for (int step = 0; step < 600; ++step) {
            const char* k = keys[rng() % (sizeof keys / sizeof *keys)];
            // Out of ten values, two insert uniquely, three insert with or without a hint, two
            // remove by key, two remove through a handle and one removes the last element.
            const unsigned op = rng() % 10;
            // Each step has its own number, which as data identifies an entry even among repeated
            // keys.
            ++serial;
            if (op < 2) {
                const bool present = exact(m, k);
                EXPECT_EQ(l.InsertUnique(k, serial), !present);
                if (!present)
                    m.insert(m.begin() + behind(m, k), {k, serial});
            } else if (op < 5) {
                // A third of the hints are nil and the rest stand on a random element, often far
                // from where the key belongs; the resulting order must not depend on it. Testing
                // for an empty model first also avoids a remainder by zero.
                StrList::Handle hint =
                    m.empty() || rng() % 3 == 0 ? StrList::Handle() : handleAt(l, rng() % m.size());
                StrList::Handle h = l.Insert(k, hint);
                ASSERT_EQ(h.GetKey(), k);
                h.Entry() = serial;
                m.insert(m.begin() + behind(m, k), {k, serial});
            } else if (op < 7) {
                StrList::Handle found;
                if (l.Find(k, found)) {
                    ASSERT_EQ(found.GetKey(), k);
                    // Read before the removal, as the element is gone afterwards. Among several
                    // equal keys, Remove is expected to take the very one Find returned, and this
                    // number finds it in the model.
                    const SInt32 d = found.Entry();
                    EXPECT_TRUE(l.Remove(k));
                    for (auto it = m.begin(); it != m.end(); ++it)
                        if (it->second == d) {
                            m.erase(it);
                            break;
                        }
                } else {
                    EXPECT_FALSE(exact(m, k));
                    EXPECT_FALSE(l.Remove(k));
                }
            } else if (op < 9 && !m.empty()) {
                const size_t i = rng() % m.size();
                const bool following = rng() % 2;
                StrList::Handle h = handleAt(l, i);
                // A following neighbour exists unless the element is the last one, a preceding one
                // unless it is the first.
                const bool onElement = following ? i + 1 < m.size() : i > 0;
                EXPECT_EQ(l.Remove(h, following), onElement);
                m.erase(m.begin() + i);
                if (onElement) {
                    ASSERT_FALSE(h.IsNil());
                    // Erasing moved the following entry down to index i, while the preceding one
                    // is still at i - 1.
                    EXPECT_EQ(h.Entry(), m[following ? i : i - 1].second);
                } else {
                    EXPECT_TRUE(h.IsNil());
                }
            } else {
                // Values 7 and 8 also end up here while the model is empty, and then RemoveLast
                // must return false.
                EXPECT_EQ(l.RemoveLast(), !m.empty());
                if (!m.empty())
                    m.pop_back();
            }
            ASSERT_EQ(Content(l), m) << "run " << run << " step " << step;
            // Checking after each step ties a broken link to the operation that caused it, and
            // ASSERT ends the test there because later steps would build on a damaged list.
            ASSERT_TRUE(StrProbe::Consistent(l)) << "run " << run << " step " << step;
        }
        StrList copy;
        // Assigns to a list that has no head yet, so the copy has to create one.
        copy = l;
        EXPECT_EQ(Content(copy), m);
        EXPECT_TRUE(StrProbe::Consistent(copy));
    }
}

TEST(VZSkipListDeathTest, NilHandleAsserts)
{
    StrList::Handle h;
    EXPECT_DEATH(h.Entry(), "e != nullptr");
}
