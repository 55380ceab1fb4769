/*
 * Checks decimal fixed-point numbers that keep a 32-bit raw integer scaled by a power of ten, so
 * that raw 1250 in FixPnt3 is 1.250, with INVALID for a missing value. Several tests walk a table
 * of cases: they hand raw values or doubles to the static Convert and Compare functions and hold
 * the raw result and the success flag against worked numbers. One test instead sweeps raw values
 * around zero and both limits and takes its expectation from 64-bit arithmetic. The tests share
 * constants and helpers but no changing state, so they can run in any order.
 */
#include "VZFixPnt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

using namespace VZ;

// A change of precision must go through a conversion with a bias.
static_assert(!std::is_constructible_v<FixPnt3, double>, "a double needs a bias");
static_assert(!std::is_constructible_v<FixPnt3, FixPnt1>, "a precision change needs a bias");
// Copying the raw integer across would change the value: raw 10 is 1.0 in FixPnt1 but 0.010 in
// FixPnt3.
static_assert(!std::is_assignable_v<FixPnt3&, FixPnt1>, "no raw copy across precisions");
// An assignment has no place for a bias argument, so it rounds halves away from zero; FromDouble
// checks that 2.25 assigned to a FixPnt1 gives raw 23.
static_assert(std::is_assignable_v<FixPnt3&, double>);

namespace {

// The smallest raw value is -MAXRAW, not -MAXRAW - 1, because INVALID occupies that last SInt32.
const SInt32 MAXRAW = 2147483647;

// Turns a precision known at run time, such as a column of a case table, into an object of the
// matching class, which the caller owns. The type must be one of the seven listed: the switch has
// no default, and p would still be null when Inject is called.
std::unique_ptr<FixPnt> Make(FixPnt::Type t, SInt32 raw)
{
    std::unique_ptr<FixPnt> p;
    switch (t) {
    case FixPnt::FixP0:
        p.reset(new FixPnt0);
        break;
    case FixPnt::FixP1:
        p.reset(new FixPnt1);
        break;
    case FixPnt::FixP2:
        p.reset(new FixPnt2);
        break;
    case FixPnt::FixP3:
        p.reset(new FixPnt3);
        break;
    case FixPnt::FixP4:
        p.reset(new FixPnt4);
        break;
    case FixPnt::FixP5:
        p.reset(new FixPnt5);
        break;
    case FixPnt::FixP6:
        p.reset(new FixPnt6);
        break;
    }
    // Inject takes the raw integer unscaled: raw 25 in a FixPnt1 is the value 2.5, and INVALID may
    // be injected as well.
    p->Inject(raw);
    return p;
}

const char* BiasName(Bias b)
{
    return b == FLOOR ? "FLOOR" : b == CEIL ? "CEIL" : "ROUND";
}

// The exact result of r / m rounded in direction b, by plain 64-bit math.
SInt64 ExactScaleDown(SInt64 r, SInt64 m, Bias b)
{
    // Integer division truncates toward zero and the remainder takes the sign of r: -25 / 10 gives
    // q = -2 and rem = -5. FLOOR then has to step down to -3, while a positive quotient is already
    // rounded down.
    SInt64 q = r / m, rem = r % m;
    if (b == FLOOR)
        return (rem < 0) ? q - 1 : q;
    // Truncation has already moved a negative quotient up, so a positive remainder alone needs the
    // step: 25 / 10 goes from 2 to 3, -25 / 10 stays at -2.
    if (b == CEIL)
        return (rem > 0) ? q + 1 : q;
    // Doubling the remainder finds a half without fractions: 25 / 10 leaves 5, and 2 * 5 reaches
    // 10, so the result moves from 2 to 3.
    const SInt64 twice = 2 * (rem < 0 ? -rem : rem);
    // The direction comes from r because q may be 0 and carry no sign: -500000 / 1000000 gives q =
    // 0 and twice = 1000000, and the result must be -1.
    if (twice >= m)
        q += (r < 0 ? -1 : 1);
    return q;
}

} // namespace

// The first index is the source precision, the second the destination. Scaling up, a bound is the
// raw limit divided by the factor: 2147483647 / 10 gives 214748364 for upper[0][1].
TEST(VZFixPnt, BoundTables)
{
    const SInt32 lowerFrom0[7] = {INVALID, -214748364, -21474836, -2147483, -214748, -21474, -2147};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(FIXPNT_TABLES.lower[0][d], lowerFrom0[d]) << d;
    // Scaling down, the bounds stay one factor inside the raw range: -2147483648 + 10 and
    // 2147483647 - 10. They do not mark the end of what converts, since RawConversion takes MAXRAW
    // from FixP1 to FixP0 with success.
    EXPECT_EQ(FIXPNT_TABLES.lower[1][0], -2147483638);
    EXPECT_EQ(FIXPNT_TABLES.upper[1][0], 2147483637);
    EXPECT_EQ(FIXPNT_TABLES.upper[0][1], 214748364);
    EXPECT_EQ(FIXPNT_TABLES.upper[6][0], MAXRAW - 1000000);
    EXPECT_EQ(FIXPNT_TABLES.factor[6][0], 1000000);
    EXPECT_EQ(FIXPNT_TABLES.factor[2][5], 1000);
    // Equal precisions need no bound, and their entries hold INVALID. Code that reads the tables
    // has to treat this case apart.
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(FIXPNT_TABLES.lower[s][s], INVALID);
        EXPECT_EQ(FIXPNT_TABLES.upper[s][s], INVALID);
    }
    EXPECT_EQ(FixPnt4::BASE, 10000);
}

TEST(VZFixPnt, RawConversion)
{
    struct
    {
        FixPnt::Type s, d;
        SInt32 r;
        // An int rather than a Bias, so that a row can also pass 7, which none of the three named
        // directions covers.
        int bias;
        SInt32 out;
        // The flag separates two meanings of an INVALID result: false says the value did not fit,
        // true says a missing value was carried over.
        bool ok;
    } cases[] = {
        // Halves away from zero; FLOOR and CEIL toward their infinities.
        {FixPnt::FixP1, FixPnt::FixP0, 25, ROUND, 3, true},
        {FixPnt::FixP1, FixPnt::FixP0, 25, FLOOR, 2, true},
        {FixPnt::FixP1, FixPnt::FixP0, 25, CEIL, 3, true},
        {FixPnt::FixP1, FixPnt::FixP0, -25, ROUND, -3, true},
        {FixPnt::FixP1, FixPnt::FixP0, -25, FLOOR, -3, true},
        {FixPnt::FixP1, FixPnt::FixP0, -25, CEIL, -2, true},
        {FixPnt::FixP1, FixPnt::FixP0, 25, 7, 3, true}, // unknown bias rounds
        {FixPnt::FixP6, FixPnt::FixP0, 499999, ROUND, 0, true},
        {FixPnt::FixP6, FixPnt::FixP0, -500000, ROUND, -1, true},
        {FixPnt::FixP6, FixPnt::FixP0, 1, CEIL, 1, true},
        {FixPnt::FixP6, FixPnt::FixP0, -1, FLOOR, -1, true},
        {FixPnt::FixP6, FixPnt::FixP0, -1, CEIL, 0, true},
        // Close to the limits the rounding correction must not overflow.
        {FixPnt::FixP3, FixPnt::FixP0, 2147483600, ROUND, 2147484, true},
        {FixPnt::FixP1, FixPnt::FixP0, 2147483645, ROUND, 214748365, true},
        {FixPnt::FixP1, FixPnt::FixP0, MAXRAW, ROUND, 214748365, true},
        {FixPnt::FixP1, FixPnt::FixP0, 2147483641, CEIL, 214748365, true},
        {FixPnt::FixP1, FixPnt::FixP0, -2147483641, FLOOR, -214748365, true},
        {FixPnt::FixP1, FixPnt::FixP0, -MAXRAW, ROUND, -214748365, true},
        {FixPnt::FixP3, FixPnt::FixP0, 2147483001, CEIL, 2147484, true},
        {FixPnt::FixP6, FixPnt::FixP5, MAXRAW, FLOOR, 214748364, true},
        // Scaling up fails outside the destination's range.
        {FixPnt::FixP0, FixPnt::FixP1, 214748364, ROUND, 2147483640, true},
        {FixPnt::FixP0, FixPnt::FixP1, 214748365, ROUND, INVALID, false},
        {FixPnt::FixP0, FixPnt::FixP1, -214748364, ROUND, -2147483640, true},
        {FixPnt::FixP0, FixPnt::FixP1, -214748365, ROUND, INVALID, false},
        {FixPnt::FixP0, FixPnt::FixP6, 2147, FLOOR, 2147000000, true},
        {FixPnt::FixP0, FixPnt::FixP6, -2148, CEIL, INVALID, false},
        {FixPnt::FixP2, FixPnt::FixP3, -7, CEIL, -70, true},
        // INVALID passes every conversion; equal precisions copy.
        {FixPnt::FixP0, FixPnt::FixP6, INVALID, ROUND, INVALID, true},
        {FixPnt::FixP6, FixPnt::FixP0, INVALID, CEIL, INVALID, true},
        {FixPnt::FixP3, FixPnt::FixP3, -MAXRAW, FLOOR, -MAXRAW, true},
    };
    for (const auto& c : cases) {
        // No case expects 12345, so a conversion that fails without writing its output shows up in
        // the second check.
        SInt32 out = 12345;
        EXPECT_EQ(FixPnt::Convert(c.s, c.r, c.d, out, Bias(c.bias)), c.ok)
            << c.s << "->" << c.d << " raw " << c.r << " bias " << c.bias;
        EXPECT_EQ(out, c.out) << c.s << "->" << c.d << " raw " << c.r << " bias " << c.bias;
    }
}

// Every change of precision, every bias, around zero and both limits, against
// plain 64-bit arithmetic.
TEST(VZFixPnt, RawConversionIsExactEverywhere)
{
    const SInt64 centres[] = {-MAXRAW, 0, MAXRAW};
    const Bias biases[] = {FLOOR, ROUND, CEIL};
    for (int s = 0; s < 7; ++s) {
        for (int d = 0; d < 7; ++d) {
            // Used for differing precisions alone; with s == d the expectation is r itself and m
            // is not read.
            const SInt64 m = FIXPNT_TABLES.factor[s][d];
            for (SInt64 centre : centres) {
                // One by one close to the centre, further out in steps of 997,
                // which meet every remainder of the factors.
                for (SInt64 k = -2500000; k <= 2500000; k += (k >= -2000 && k < 2000) ? 1 : 997) {
                    const SInt64 r = centre + k;
                    // Around the limits half of the sweep leaves the valid range. This also drops
                    // -2147483648, which is INVALID and follows other rules than a number.
                    if (r < -MAXRAW || r > MAXRAW)
                        continue;
                    for (Bias b : biases) {
                        SInt32 out = 0;
                        const bool ok = FixPnt::Convert(FixPnt::Type(s), SInt32(r), FixPnt::Type(d), out, b);
                        // The expectation is formed in 64 bits, where even MAXRAW * 1000000, about
                        // 2.1e15, does not overflow. It can therefore be tested against the 32-bit
                        // range afterwards.
                        SInt64 expect = r;
                        if (s > d)
                            expect = ExactScaleDown(r, m, b);
                        else if (s < d)
                            expect = r * m;
                        const bool fits = expect >= -MAXRAW && expect <= MAXRAW;
                        // ASSERT ends the test at the first mismatch; the loops make over two
                        // million conversions, and one broken rule could otherwise flood the
                        // output.
                        ASSERT_EQ(ok, fits) << s << "->" << d << " raw " << r << ' ' << BiasName(b);
                        ASSERT_EQ(out, fits ? SInt32(expect) : INVALID)
                            << s << "->" << d << " raw " << r << ' ' << BiasName(b);
                    }
                }
            }
        }
    }
}

// An integer is multiplied by the base of the precision and becomes INVALID if the product does
// not fit: 2147483 * 1000 = 2147483000 fits, 2147484 * 1000 exceeds 2147483647. INVALID itself is
// kept, not scaled.
TEST(VZFixPnt, IntegerConstructors)
{
    EXPECT_EQ(FixPnt3(2147483).Eject(), 2147483000);
    EXPECT_EQ(FixPnt3(2147484).Eject(), INVALID);
    EXPECT_EQ(FixPnt3(-2147483).Eject(), -2147483000);
    EXPECT_EQ(FixPnt3(-2147484).Eject(), INVALID);
    EXPECT_EQ(FixPnt1(INVALID).Eject(), INVALID);
    EXPECT_EQ(FixPnt0(INVALID).Eject(), INVALID);
    EXPECT_EQ(FixPnt0(-MAXRAW).Eject(), -MAXRAW);
    // The lowest SInt16 is an ordinary number here and gets scaled; SInt32's INVALID is the one
    // integer with a special meaning.
    EXPECT_EQ(FixPnt3(SInt16(-32768)).Eject(), -32768000);
    EXPECT_EQ(FixPnt0(SInt16(7)).Eject(), 7);
    EXPECT_EQ(FixPnt6(2147).Eject(), 2147000000);
    EXPECT_EQ(FixPnt6(2148).Eject(), INVALID);
    EXPECT_EQ(FixPnt2().Eject(), INVALID) << "a default number holds no value";
}

TEST(VZFixPnt, PrecisionChangeThroughConstructor)
{
    // Inlay builds a number from its raw integer, here 1.250. In tenths that is 12.5, a true half,
    // so the bias decides between 13 and 12.
    const FixPnt3 x = FixPnt3::Inlay(1250);
    EXPECT_EQ(FixPnt1(x, ROUND).Eject(), 13);
    EXPECT_EQ(FixPnt1(x, FLOOR).Eject(), 12);
    EXPECT_EQ(FixPnt0(FixPnt3::Inlay(-1250), CEIL).Eject(), -1);
    EXPECT_EQ(FixPnt6(x, FLOOR).Eject(), 1250000);
    // A constructor cannot return a failure, so a value out of range shows as INVALID: 2148 *
    // 1000000 does not fit.
    EXPECT_EQ(FixPnt6(FixPnt0(2148), ROUND).Eject(), INVALID);
    // The destination's own precision decides the scale, and its old value, raw 500, is
    // overwritten.
    FixPnt2 target = FixPnt2(5);
    EXPECT_TRUE(FixPnt::Convert(x, target, CEIL));
    EXPECT_EQ(target.GetType(), FixPnt::FixP2);
    EXPECT_EQ(target.Eject(), 125);
}

TEST(VZFixPnt, FromDouble)
{
    // 1.0625 has an exact binary form, so 1062.5 thousandths is a real tie and the rows test the
    // bias, not the error of a decimal fraction. The range is judged after rounding: in FixP0,
    // -2147483647.6 rounds onto INVALID and succeeds, while 2147483647.5 rounds to 2147483648 and
    // fails.
    struct
    {
        FixPnt::Type t;
        double d;
        int bias;
        SInt32 raw;
        bool ok;
    } cases[] = {
        {FixPnt::FixP3, 1.0625, ROUND, 1063, true},
        {FixPnt::FixP3, 1.0625, FLOOR, 1062, true},
        {FixPnt::FixP3, 1.0625, CEIL, 1063, true},
        {FixPnt::FixP3, -1.0625, ROUND, -1063, true},
        {FixPnt::FixP3, -1.0625, FLOOR, -1063, true},
        {FixPnt::FixP3, -1.0625, CEIL, -1062, true},
        {FixPnt::FixP3, 2147483.647, ROUND, MAXRAW, true},
        {FixPnt::FixP3, 3000000.0, ROUND, INVALID, false},
        {FixPnt::FixP3, -3000000.0, FLOOR, INVALID, false},
        // The double image of INVALID converts back to INVALID, successfully;
        // so does anything that rounds onto it.
        {FixPnt::FixP3, -2147483.648, ROUND, INVALID, true},
        {FixPnt::FixP3, -2147483648.0, ROUND, INVALID, true},
        {FixPnt::FixP0, -2147483648.0, CEIL, INVALID, true},
        {FixPnt::FixP0, -2147483647.6, ROUND, INVALID, true},
        {FixPnt::FixP0, -2147483647.4, ROUND, -MAXRAW, true},
        {FixPnt::FixP0, -2147483647.5, FLOOR, INVALID, true},
        {FixPnt::FixP0, 2147483647.0, CEIL, MAXRAW, true},
        {FixPnt::FixP0, 2147483647.5, ROUND, INVALID, false},
        {FixPnt::FixP0, -2147483649.0, CEIL, INVALID, false},
        // Non-finite results of a calculation are no value.
        {FixPnt::FixP3, std::numeric_limits<double>::quiet_NaN(), ROUND, INVALID, false},
        {FixPnt::FixP1, std::numeric_limits<double>::infinity(), FLOOR, INVALID, false},
        {FixPnt::FixP1, -std::numeric_limits<double>::infinity(), CEIL, INVALID, false},
    };
    for (const auto& c : cases) {
        // The number starts at raw 99, which no row expects, so a failed conversion must be seen
        // to replace the old value with INVALID.
        auto n = Make(c.t, 99);
        EXPECT_EQ(FixPnt::Convert(c.d, *n, Bias(c.bias)), c.ok) << c.d << " bias " << c.bias;
        EXPECT_EQ(n->Eject(), c.raw) << c.d << " bias " << c.bias;
    }
    EXPECT_EQ(FixPnt1(2.25, ROUND).Eject(), 23);
    EXPECT_EQ(FixPnt1(2.25, FLOOR).Eject(), 22);

    FixPnt1 x;
    x = 2.25;
    EXPECT_EQ(x.Eject(), 23);
    // An assignment gives no success flag; the caller has to look for INVALID afterwards.
    x = 1e12;
    EXPECT_EQ(x.Eject(), INVALID);
    FixPnt& base = x;
    // Assigning through the base class still uses the precision of the object behind it: -0.05 is
    // -0.5 tenths and rounds to raw -1.
    base = -0.05;
    EXPECT_EQ(x.Eject(), -1);
}

// The rows rule out two shortcuts. 3000000 cannot be brought to FixP3, whose range ends at
// 2147483.647, yet it must compare as greater; and 2.5 against 2.51 would look equal if the finer
// number were cut to tenths.
TEST(VZFixPnt, CompareAcrossPrecisions)
{
    struct
    {
        FixPnt::Type ta;
        SInt32 a;
        FixPnt::Type tb;
        SInt32 b;
        int expect;
    } cases[] = {
        {FixPnt::FixP0, 3000000, FixPnt::FixP3, 1000, 1},
        {FixPnt::FixP0, -3000000, FixPnt::FixP3, 1000, -1},
        {FixPnt::FixP0, -3000000, FixPnt::FixP3, -MAXRAW, -1},
        {FixPnt::FixP1, 10, FixPnt::FixP3, 1000, 0},
        {FixPnt::FixP1, 25, FixPnt::FixP2, 251, -1},
        {FixPnt::FixP1, -25, FixPnt::FixP2, -251, 1},
        {FixPnt::FixP6, 1, FixPnt::FixP0, 0, 1},
        {FixPnt::FixP6, -1, FixPnt::FixP0, 0, -1},
        {FixPnt::FixP3, 7, FixPnt::FixP3, 7, 0},
        {FixPnt::FixP2, -MAXRAW, FixPnt::FixP2, MAXRAW, -1},
        // INVALID equals INVALID of any precision and lies below every value,
        // also below one out of the other precision's range.
        {FixPnt::FixP0, INVALID, FixPnt::FixP3, INVALID, 0},
        {FixPnt::FixP3, INVALID, FixPnt::FixP3, -MAXRAW, -1},
        {FixPnt::FixP3, INVALID, FixPnt::FixP0, -3000000, -1},
        {FixPnt::FixP0, INVALID, FixPnt::FixP6, -MAXRAW, -1},
    };
    for (const auto& c : cases) {
        auto a = Make(c.ta, c.a), b = Make(c.tb, c.b);
        // The second pass swaps the operands and negates the expectation, so each row tests both
        // orders of coarse and fine precision.
        for (int reversed = 0; reversed < 2; ++reversed) {
            const FixPnt& x = reversed ? *b : *a;
            const FixPnt& y = reversed ? *a : *b;
            const int e = reversed ? -c.expect : c.expect;
            SCOPED_TRACE(::testing::Message() << "FixP" << x.GetType() << " raw " << x.Eject() << " vs FixP"
                                              << y.GetType() << " raw " << y.Eject());
            // Compare has to return exactly -1, 0 or 1, and the six operators must agree with its
            // sign.
            EXPECT_EQ(FixPnt::Compare(x, y), e);
            EXPECT_EQ(x == y, e == 0);
            EXPECT_EQ(x != y, e != 0);
            EXPECT_EQ(x < y, e < 0);
            EXPECT_EQ(x > y, e > 0);
            EXPECT_EQ(x <= y, e <= 0);
            EXPECT_EQ(x >= y, e >= 0);
        }
    }
}

TEST(VZFixPnt, CompareWithDouble)
{
    // The double is not rounded to the precision first: 0.9995 lies half a step below 1.000 and
    // must not compare as equal. INVALID is no plain number either: its image in FixP3 is
    // -2147483.648, yet it ranks below -3000000.0.
    struct
    {
        FixPnt::Type t;
        SInt32 raw;
        double d;
        int expect;
    } cases[] = {
        {FixPnt::FixP3, 1000, 1.0, 0},
        {FixPnt::FixP3, 1000, 1.0005, -1},
        {FixPnt::FixP3, 1000, 0.9995, 1},
        {FixPnt::FixP1, -15, -1.5, 0},
        {FixPnt::FixP3, MAXRAW, 3000000.0, -1},
        {FixPnt::FixP3, -MAXRAW, -3000000.0, 1},
        {FixPnt::FixP0, MAXRAW, 1e300, -1},
        {FixPnt::FixP0, -MAXRAW, -1e300, 1},
        {FixPnt::FixP3, INVALID, -2147483.648, 0},
        {FixPnt::FixP3, INVALID, -2147483648.0, 0},
        {FixPnt::FixP3, INVALID, -3000000.0, -1},
        {FixPnt::FixP0, INVALID, -2147483647.0, -1},
        {FixPnt::FixP2, INVALID, 0.0, -1},
    };
    for (const auto& c : cases) {
        auto a = Make(c.t, c.raw);
        SCOPED_TRACE(::testing::Message() << "FixP" << c.t << " raw " << c.raw << " vs " << c.d);
        EXPECT_EQ(FixPnt::Compare(*a, c.d), c.expect);
        EXPECT_EQ(*a == c.d, c.expect == 0);
        EXPECT_EQ(*a != c.d, c.expect != 0);
        EXPECT_EQ(*a < c.d, c.expect < 0);
        EXPECT_EQ(*a > c.d, c.expect > 0);
        EXPECT_EQ(*a <= c.d, c.expect <= 0);
        EXPECT_EQ(*a >= c.d, c.expect >= 0);
    }
    EXPECT_TRUE(FixPnt3() == INVALID) << "comparing with INVALID finds a missing value";
    // Min is raw -2147483647, one step above INVALID.
    EXPECT_FALSE(FixPnt3::Min() == INVALID);
}

TEST(VZFixPnt, IntegersAndFractions)
{
    FixPnt2 x;
    // Raw -125 is -1.25; the fraction keeps the sign of the number and comes out as -0.25, raw
    // -25.
    x.Inject(-125);
    EXPECT_FALSE(x.IsInteger());
    EXPECT_EQ(x.GetFractPart().Eject(), -25);
    x.Inject(-100);
    EXPECT_TRUE(x.IsInteger());
    EXPECT_EQ(x.GetFractPart().Eject(), 0);
    EXPECT_FALSE(FixPnt3().IsInteger()) << "INVALID";
    // Precision 0 has no fraction, so even a number without a value counts as an integer here,
    // unlike in FixPnt3.
    EXPECT_TRUE(FixPnt0().IsInteger());
    EXPECT_TRUE(FixPnt0(-MAXRAW).IsInteger());
    EXPECT_DOUBLE_EQ(FixPnt2().Inject(-125).ToDouble(), -1.25);
    EXPECT_DOUBLE_EQ(FixPnt3().ToDouble(), -2147483.648);
    EXPECT_EQ(FixPnt3(FixPnt3().ToDouble(), ROUND).Eject(), INVALID) << "the image of INVALID goes back";
    EXPECT_EQ(FixPnt6().GetBase(), 1000000);
}

TEST(VZFixPnt, RoundingToIntegerAndRaster)
{
    EXPECT_EQ(Round(FixPnt3::Inlay(2500), ROUND), 3);
    EXPECT_EQ(Round(FixPnt3::Inlay(-2500), ROUND), -3);
    EXPECT_EQ(Round(FixPnt3::Inlay(-2500), CEIL), -2);
    EXPECT_EQ(Round(FixPnt1(), FLOOR), INVALID);
    EXPECT_EQ(Round(FixPnt0(-4), CEIL), -4);

    const FixPnt3 step = FixPnt3::Inlay(500);
    // Raster moves a number to a multiple of the step: 1.234 / 0.500 is 2.468, so CEIL takes 3
    // steps and FLOOR 2. For -1.250 the quotient is -2.5, and ROUND goes away from zero to -3
    // steps.
    EXPECT_EQ(Raster(FixPnt3::Inlay(1234), step, CEIL).Eject(), 1500);
    EXPECT_EQ(Raster(FixPnt3::Inlay(1234), step, FLOOR).Eject(), 1000);
    EXPECT_EQ(Raster(FixPnt3::Inlay(1250), step, ROUND).Eject(), 1500);
    EXPECT_EQ(Raster(FixPnt3::Inlay(-1250), step, ROUND).Eject(), -1500);
}

TEST(VZFixPnt, RawArithmetic)
{
    EXPECT_EQ(FixPnt3::Tic().Eject(), 1);
    EXPECT_EQ(FixPnt3::Min().Eject(), -MAXRAW);
    EXPECT_EQ(FixPnt3::Max().Eject(), MAXRAW);
    EXPECT_EQ((FixPnt3(5) - FixPnt3::Inlay(1500)).Eject(), 3500);
    // A double on the left is brought to the precision of the number on the right before
    // subtracting.
    EXPECT_EQ((5.0 - FixPnt3::Inlay(1500)).Eject(), 3500);
    EXPECT_EQ((0.0005 - FixPnt3(0)).Eject(), 1) << "the double is rounded half away from zero";
    // Division works on the raw integer and drops the rest toward zero, with no bias: -7 / 2 gives
    // -3 and 9 / 4 gives 2.
    EXPECT_EQ((FixPnt3::Inlay(-7) / 2).Eject(), -3);
    FixPnt3 y = FixPnt3::Inlay(9);
    y /= 4;
    EXPECT_EQ(y.Eject(), 2);

    FixPnt0 n(6);
    // ToInteger gives access to the stored integer itself, so writing to its result changes n.
    n.ToInteger() = -7;
    EXPECT_EQ(n.Eject(), -7);
    EXPECT_EQ((n * 3).Eject(), -21);
}
