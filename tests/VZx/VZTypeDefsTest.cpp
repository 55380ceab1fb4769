/*
 * Checks the small integer helpers at the places where they are easiest to break: the ends of the
 * 32-bit range, negative values, ties and reversed or empty ranges. The tests are independent of
 * each other, and the larger ones run a table of cases through one loop.
 */
#include "VZTypeDefs.h"

#include <gtest/gtest.h>

using namespace VZ;

TEST(VZTypeDefs, BitAndByteHelpers)
{
    EXPECT_EQ(LoNibble(0xA5), 0x5);
    EXPECT_EQ(HiNibble(0xA5), 0xA);
    EXPECT_EQ(LoByte(0x1234), 0x34);
    EXPECT_EQ(HiByte(0x1234), 0x12);
    EXPECT_EQ(LoWord(0x12345678u), 0x5678);
    EXPECT_EQ(HiWord(0x12345678u), 0x1234);
    // The first argument is the high half. 0xFFFF up there sets the top bit, so the long result
    // must be unsigned.
    EXPECT_EQ(MakeWord(0xFF, 0x01), 0xFF01);
    EXPECT_EQ(MakeLong(0xFFFF, 0x0001), 0xFFFF0001u);
}

// Addresses are compared because both functions return a reference to one of their arguments;
// values could not show which of two equals was chosen.
TEST(VZTypeDefs, MinMaxReturnFirstOfEquals)
{
    const SInt32 a = 5, b = 5;
    EXPECT_EQ(&Max(a, b), &a);
    EXPECT_EQ(&Min(a, b), &a);
    const SInt32 c = 7;
    EXPECT_EQ(&Max(a, c), &c);
    EXPECT_EQ(&Min(c, a), &a);
}

// The full span, 4294967295, fits only an unsigned result. Mid drops the fraction towards zero: -4
// and -1 give -2, 0 and 3 give 1. The lowest value is written as a difference because 2147483648
// is no int literal.
TEST(VZTypeDefs, DistAndMidNeverOverflow)
{
    EXPECT_EQ(Dist(-2147483647 - 1, 2147483647), 4294967295u);
    EXPECT_EQ(Dist(3, -3), 6u);
    struct
    {
        SInt32 a, b, mid;
    } cases[] = {
        {-4, -1, -2}, {0, 3, 1}, {-3, 0, -1}, {-2147483647 - 1, 2147483647, 0}, {7, 7, 7}, {3, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mid(c.a, c.b), c.mid) << c.a << ", " << c.b;
}

// Values outside the source range are clamped to its ends. Source bounds in reverse count as if
// ordered (25 in 100..0 gives 25), whereas a reversed target does turn the result round (75). A
// source of a single point gives the middle of the target on a hit, otherwise the end on that
// side. Halves do not all go one way: 127.5 is expected as 127, but 9.5 as 10.
TEST(VZTypeDefs, TransLinear)
{
    struct
    {
        SInt32 v, s0, s1, d0, d1, expect;
    } cases[] = {
        {50, 0, 100, 0, 255, 127},
        {0, 0, 100, 0, 255, 0},
        {100, 0, 100, 0, 255, 255},
        {-5, 0, 100, 0, 255, 0},
        {120, 0, 100, 0, 255, 255},
        {57, 0, 600, 0, 100, 10},
        {30, 0, 600, 0, 100, 5},
        {0, 0, 0, 0, 100, 50},
        {-1, 0, 0, 0, 100, 0},
        {1, 0, 0, 0, 100, 100},
        {25, 100, 0, 0, 100, 25},
        {25, 0, 100, 0, 100, 25},
        {25, 0, 100, 100, 0, 75},
        {5, 0, 10, 7, 7, 7},
        {2147483647, -2147483647 - 1, 2147483647, 0, 100, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransLinear(c.v, c.s0, c.s1, c.d0, c.d1), c.expect)
            << c.v << " [" << c.s0 << "," << c.s1 << "] -> [" << c.d0 << "," << c.d1 << "]";
}

TEST(VZTypeDefs, RoundHalvesAwayFromZero)
{
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -3);
    EXPECT_EQ(Round(-2.4), -2);
    EXPECT_EQ(Round(2.49), 2);
}

// Ties go away from zero, so -15 becomes -20, while FLOOR and CEIL follow the number line: -11
// gives -20 and -10. A raster of 0 or less returns the value unchanged. CEIL of 2147483001 would
// be 2147484000, which does not fit, so the last multiple inside the range is taken.
TEST(VZTypeDefs, Raster)
{
    struct
    {
        SInt32 v, r;
        int bias;
        SInt32 expect;
    } cases[] = {
        {14, 10, 99, 10},
        {15, 10, 99, 20},
        {-15, 10, 99, -20},
        {-14, 10, 99, -10},
        {7, 0, 99, 7},
        {11, 10, FLOOR, 10},
        {-11, 10, FLOOR, -20},
        {11, 10, CEIL, 20},
        {-11, 10, CEIL, -10},
        {-20, 10, FLOOR, -20},
        {20, 10, CEIL, 20},
        {15, 10, ROUND, 20},
        {7, -1, CEIL, 7},
        // Any other integer rounds to the nearest multiple.
        {15, 10, 2, 20},
        {-15, 10, -5, -20},
        {14, 10, 7, 10},
        // Near the ends of the range the multiple stays within it (INVALID excluded).
        {2147483647, 1000, 99, 2147483000},
        {2147483001, 1000, CEIL, 2147483000},
        {2147483000, 1000, CEIL, 2147483000},
        {2147483647, 1000, FLOOR, 2147483000},
        {-2147483647, 1000, 99, -2147483000},
        {INVALID, 1000, FLOOR, -2147483000},
        {INVALID, 1000, CEIL, -2147483000},
        {INVALID, 1, FLOOR, -2147483647},
        {INVALID, 2, 99, -2147483646},
        {2147483647, 2147483647, 99, 2147483647},
        {1073741824, 2147483647, 99, 2147483647},
        {1073741823, 2147483647, 99, 0},
        {-2147483647, 2147483647, CEIL, -2147483647},
    };
    for (const auto& c : cases) {
        // A bias of 99 in the table marks the cases that call the form without a bias.
        const SInt32 got = c.bias == 99 ? Raster(c.v, c.r) : Raster(c.v, c.r, Bias{c.bias});
        EXPECT_EQ(got, c.expect) << c.v << " raster " << c.r << " bias " << c.bias;
    }
}

// The expected text is a regular expression, hence the escaped plus signs; directory and line
// number are left open so that moving the test does not break it.
TEST(VZTypeDefsDeathTest, AssertionNamesConditionAndPlace)
{
    EXPECT_DEATH(VZ_ASSERT(1 + 1 == 3),
                 "Assertion failed: 1 \\+ 1 == 3, file .*VZTypeDefsTest.cpp, line [0-9]+");
}
