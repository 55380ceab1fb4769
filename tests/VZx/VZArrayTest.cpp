/*
 * Checks how the array owns and replaces its block of elements. Counted tallies its live objects
 * to show when elements are destroyed, while comparing Adr() before and after a call shows whether
 * the block was kept, copied or handed over. The remaining tests cover filling, indexing and the
 * assertion on a bad index.
 */
#include "VZArray.h"
#include "VZFixPnt.h"
#include "VZList.h"

#include <gtest/gtest.h>

using namespace VZ;

namespace {

// Counts live objects, so that a test sees whether resizing destroys the old
// elements.
struct Counted
{
    // Constructors add one and the destructor takes one off, so a test can compare the total with
    // the array's size.
    static int live;
    int v = 0;
    Counted() { ++live; }
    Counted(const Counted& o) : v(o.v) { ++live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};
int Counted::live = 0;

} // namespace

TEST(VZArray, SetSizeKeepsContentsOnlyForTheSameSize)
{
    Array<Counted> a(3);
    EXPECT_EQ(Counted::live, 3);
    for (SInt32 i = 0; i < 3; ++i)
        a[i].v = i + 1;
    Counted* block = a.Adr();
    a.SetSize(3);
    EXPECT_EQ(a.Adr(), block);
    EXPECT_EQ(a[2].v, 3);

    // All three old elements are destroyed and two new ones are built, hence a live count of 2 and
    // a value of 0.
    a.SetSize(2);
    EXPECT_EQ(Counted::live, 2);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0].v, 0) << "a smaller size drops the contents too";

    // A negative size acts like zero: the block is released and its address becomes null.
    for (SInt32 n : {0, -5}) {
        a.SetSize(4);
        a.SetSize(n);
        EXPECT_TRUE(a.IsEmpty()) << n;
        EXPECT_EQ(a.GetSize(), 0) << n;
        EXPECT_EQ(a.Adr(), nullptr) << n;
        EXPECT_EQ(Counted::live, 0) << n;
    }
    a.SetSize(2);
    a.SetEmpty();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(Array<int>(-1).Adr(), nullptr);
}

TEST(VZArray, FillAndSetSizeWithValue)
{
    Array<UInt08> bytes(4);
    bytes.Fill(0xFF);
    for (SInt32 i = 0; i < 4; ++i)
        EXPECT_EQ(bytes[i], 0xFF);
    bytes[1] = 7;
    // Without a value the same size would leave the contents alone; with one, the elements are
    // overwritten too.
    bytes.SetSize(4, 0x11);
    for (SInt32 i = 0; i < 4; ++i)
        EXPECT_EQ(bytes[i], 0x11) << "the same size is filled as well";
    bytes.SetSize(6, 0x22);
    EXPECT_EQ(bytes.GetSize(), 6);
    EXPECT_EQ(bytes[0], 0x22);
    EXPECT_EQ(bytes[5], 0x22);

    Array<List<int>::Handle> handles(2);
    EXPECT_TRUE(handles[0].IsNil());
    EXPECT_TRUE(handles[1].IsNil());
    Array<FixPnt3> limits;
    limits.SetSize(2, FixPnt3(4));
    EXPECT_EQ(limits[1].Eject(), 4000);
}

TEST(VZArray, CopyAndAssignment)
{
    Array<int> a(3);
    a.Fill(5);
    a[2] = 9;
    Array<int> copy(a);
    EXPECT_EQ(copy.GetSize(), 3);
    EXPECT_NE(copy.Adr(), a.Adr());
    EXPECT_EQ(copy[2], 9);
    copy[0] = 1;
    EXPECT_EQ(a[0], 5) << "a copy owns its own block";

    Array<int> b(7);
    b = a;
    EXPECT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b[1], 5);
    EXPECT_EQ(b[2], 9);

    int* block = a.Adr();
    const Array<int>& self = a;
    // Self-assignment must keep the block, since releasing it first would lose the values to be
    // copied.
    a = self;
    EXPECT_EQ(a.Adr(), block);
    EXPECT_EQ(a[2], 9);

    b = Array<int>();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.Adr(), nullptr);
}

TEST(VZArray, SwapResourcesHandsTheBlockOver)
{
    Array<UInt08> filled(3), empty;
    filled.Fill(0xAB);
    UInt08* block = filled.Adr();
    // The block changes owner without a copy, so a pointer taken before stays usable through the
    // new owner.
    empty.SwapResources(filled);
    EXPECT_EQ(empty.Adr(), block);
    EXPECT_EQ(empty.GetSize(), 3);
    EXPECT_EQ(empty[2], 0xAB);
    EXPECT_TRUE(filled.IsEmpty());
    EXPECT_EQ(filled.Adr(), nullptr);
}

TEST(VZArray, FirstAndLastIndex)
{
    Array<int> a(4);
    a[0] = 10;
    a[3] = 13;
    EXPECT_EQ(a[0], 10);
    EXPECT_EQ(a[a.GetSize() - 1], 13);
    EXPECT_EQ(&a[3], a.Adr() + 3);
}

TEST(VZArrayDeathTest, IndexOutOfRange)
{
    Array<int> a(4);
    // EXPECT_DEATH runs the statement in a child process, so the array here stays untouched.
    EXPECT_DEATH(a[-1] = 0, "Assertion failed: i >= 0 && i < size");
    EXPECT_DEATH(a[4] = 0, "Assertion failed: i >= 0 && i < size");
    Array<int> empty;
    EXPECT_DEATH(empty[0] = 0, "Assertion failed");
}
