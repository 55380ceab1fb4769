// Number texts of VZ::String: strict integer parsing, the decimal reader,
// fixed-point and double printing.
#include "VZFixPnt.h"
#include "VZString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace VZ;

namespace {

// The tables contain null texts, and a failure message should still name such a row readably.
const char* Show(const char* t)
{
    return t ? t : "(null)";
}

} // namespace

TEST(VZNumberText, ParseUnsigned32)
{
    struct
    {
        // Blanks and tabs are accepted around the number but not inside it, and signs are refused.
        // Overflow needs care: 10000000000 wraps to 1410065408 in 32 bits, which is larger than
        // the 1000000000 before its last digit, so a check for a shrinking value would miss it.
        const char* text;
        bool ok;
        UInt32 value;
    } cases[] = {
        {" 42 ", true, 42},
        {"\t7\t", true, 7},
        {"0", true, 0},
        {"007", true, 7},
        {"0x1aF", true, 431},
        {"0X1AF", true, 431},
        {" 0x0 ", true, 0},
        {"0xFFFFFFFF", true, 4294967295u},
        {"4294967295", true, 4294967295u},
        {"0x", false, 0},
        {"0x 1", false, 0},
        {"0x100000000", false, 0},
        {"4294967296", false, 0},
        {"10000000000", false, 0},
        {"99999999999999999999999", false, 0},
        {"-1", false, 0},
        {"+1", false, 0},
        {"12a", false, 0},
        {"0x1g", false, 0},
        {"1 2", false, 0},
        {"1.0", false, 0},
        {"", false, 0},
        {" \t ", false, 0},
        {nullptr, false, 0},
    };
    for (const auto& c : cases) {
        // No row expects 99, so a refused text must actively set the variable to 0 instead of
        // leaving it alone.
        UInt32 v = 99;
        EXPECT_EQ(String::Parse(c.text, v), c.ok) << Show(c.text);
        EXPECT_EQ(v, c.value) << Show(c.text);
    }
}

TEST(VZNumberText, ParseSigned32)
{
    struct
    {
        // Hexadecimal texts take no sign and are not reinterpreted as negative numbers, so
        // 0x7FFFFFFF is the largest one accepted and 0x80000000 already fails.
        const char* text;
        bool ok;
        // INVALID equals -2147483648, which is also a legal number. For that text the value cannot
        // tell success from failure; the returned bool has to.
        SInt32 value;
    } cases[] = {
        {"-2147483648", true, INVALID},
        {"2147483647", true, 2147483647},
        {"-2147483647", true, -2147483647},
        {"+7", true, 7},
        {" -5 ", true, -5},
        {"-0", true, 0},
        {"0x10", true, 16},
        {"0x7FFFFFFF", true, 2147483647},
        {"0x80000000", false, INVALID},
        {"2147483648", false, INVALID},
        {"-2147483649", false, INVALID},
        {"4294967296", false, INVALID},
        {"-0x10", false, INVALID},
        {"+0X10", false, INVALID},
        {"- 5", false, INVALID},
        {"-", false, INVALID},
        {"+", false, INVALID},
        {"--5", false, INVALID},
        {"5-", false, INVALID},
        {"", false, INVALID},
        {"  ", false, INVALID},
        {nullptr, false, INVALID},
    };
    for (const auto& c : cases) {
        SInt32 v = 99;
        EXPECT_EQ(String::Parse(c.text, v), c.ok) << Show(c.text);
        EXPECT_EQ(v, c.value) << Show(c.text);
    }
}

TEST(VZNumberText, ParseNarrowIntegersRefuseTheirOverflow)
{
    // Value -1 in the table means "failed": the narrow types then hold 0.
    struct
    {
        const char* text;
        // One column per target type, held as int so that the limits of all four fit. As -1 marks
        // a failure, the text "-1" itself cannot be a row here.
        int u08, s08, u16, s16;
    } cases[] = {
        {"255", 255, -1, 255, 255},     {"256", -1, -1, 256, 256},    {"127", 127, 127, 127, 127},
        {"128", 128, -1, 128, 128},     {"-128", -1, -128, -1, -128}, {"-129", -1, -1, -1, -129},
        {"65535", -1, -1, 65535, -1},   {"65536", -1, -1, -1, -1},    {"32767", -1, -1, 32767, 32767},
        {"-32768", -1, -1, -1, -32768}, {"-32769", -1, -1, -1, -1},   {"-2147483648", -1, -1, -1, -1},
        {"0xFF", 255, -1, 255, 255},    {"x", -1, -1, -1, -1},
    };
    // The argument v merely selects the type and with it the overload of Parse. Its value is
    // replaced by 9 first, so the 0 expected after a failure must come from Parse.
    auto check = [](const char* text, auto v, int expect, const char* type) {
        v = 9;
        const bool ok = String::Parse(text, v);
        EXPECT_EQ(ok, expect != -1) << type << " " << text;
        EXPECT_EQ(int(v), expect == -1 ? 0 : expect) << type << " " << text;
    };
    for (const auto& c : cases) {
        check(c.text, UInt08(), c.u08, "UInt08");
        check(c.text, SInt08(), c.s08, "SInt08");
        check(c.text, UInt16(), c.u16, "UInt16");
        check(c.text, SInt16(), c.s16, "SInt16");
    }
}

TEST(VZNumberText, ParseDouble)
{
    const double kept = 42.0; // the value before the call
    struct
    {
        // The mantissa needs a digit on at least one side of the point, so "0." and ".5" pass
        // while "." fails. An exponent mark needs digits after it. Too small a number is no error:
        // "1e-400" gives 0.
        const char* text;
        bool ok;
        // Failures come in two kinds. Malformed decimal texts leave 0.0, whereas null, blank and
        // bad hexadecimal texts leave the old value in place. Hexadecimal is limited to 32 bits,
        // so 0x100000000 belongs to the second kind.
        double value;
    } cases[] = {
        {"0", true, 0.0},
        {"0.0", true, 0.0},
        {"-0", true, 0.0},
        {"000", true, 0.0},
        {"0e3", true, 0.0},
        {"0e999", true, 0.0},
        {"0.", true, 0.0},
        {".5", true, 0.5},
        {"1.5e3", true, 1500.0},
        {"-1.25E+2 ", true, -125.0},
        {" +3", true, 3.0},
        {"2.5e-1", true, 0.25},
        {"0.000001", true, 1e-6},
        {"00012.50", true, 12.5},
        {"123456789", true, 123456789.0},
        {"1e-400", true, 0.0},
        {"0x10", true, 16.0},
        {" 0XfF ", true, 255.0},
        {"12345678901234567890123", true, 1.2345678901234568e22},
        {"1234567890.12345678", true, 1234567890.12345678},
        {"1.5e", false, 0.0},
        {"1.5e+", false, 0.0},
        {"1,5", false, 0.0},
        {"1.2.3", false, 0.0},
        {".", false, 0.0},
        {"-", false, 0.0},
        {"e5", false, 0.0},
        {"1e5x", false, 0.0},
        {"- 1", false, 0.0},
        {"0x", false, kept},
        {"0xZ", false, kept},
        {"0x100000000", false, kept},
        {"", false, kept},
        {" \t", false, kept},
        {nullptr, false, kept},
    };
    for (const auto& c : cases) {
        double v = kept;
        EXPECT_EQ(String::Parse(c.text, v), c.ok) << Show(c.text);
        // The comparison tolerates four units in the last place, so the decimal reader need not
        // round perfectly, and it takes -0.0 as equal to 0.0.
        EXPECT_DOUBLE_EQ(v, c.value) << Show(c.text);
    }
    double v = 0.0;
    // An exponent that is too large counts as success and yields infinity, the counterpart of
    // "1e-400" giving 0.
    EXPECT_TRUE(String::Parse("1e999", v));
    EXPECT_TRUE(std::isinf(v));
}

TEST(VZNumberText, ParseFixedPointRoundsIntoItsPrecision)
{
    struct
    {
        // The range is checked after rounding: "2147483.6475" with three decimals is 2147483647.5,
        // which rounds up past the largest raw value and fails.
        const char* text;
        int type;
        bool ok;
        // The number times ten to the power of type, halves rounded away from zero: "1.2345" with
        // three decimals is 1234.5 and becomes 1235, and "-2.5" with none becomes -3.
        SInt32 raw;
    } cases[] = {
        {"1.2345", 3, true, 1235},
        {"-1.2345", 3, true, -1235},
        {"1.2344", 3, true, 1234},
        {"2147483.647", 3, true, 2147483647},
        {" 0x10 ", 3, true, 16000},
        {"3000000", 3, false, INVALID},
        {"2147483.6475", 3, false, INVALID},
        {"abc", 3, false, INVALID},
        {"", 3, false, INVALID},
        {"2.5", 0, true, 3},
        {"-2.5", 0, true, -3},
        {"-0.05", 1, true, -1},
        {"-2147483648", 0, true, INVALID},
        {"2147483648", 0, false, INVALID},
        {"1e-7", 6, true, 0},
    };
    for (const auto& c : cases) {
        FixPnt3 f3(7);
        FixPnt1 f1(7);
        FixPnt0 f0(7);
        FixPnt6 f6(FixPnt0(7), ROUND);
        // The casts give all branches the common type FixPnt&, so v refers to the chosen variable
        // itself. Parse sees just the base type and must take the precision from the object.
        FixPnt& v = c.type == 3   ? static_cast<FixPnt&>(f3)
                    : c.type == 1 ? static_cast<FixPnt&>(f1)
                    : c.type == 0 ? static_cast<FixPnt&>(f0)
                                  : static_cast<FixPnt&>(f6);
        EXPECT_EQ(String::Parse(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v.Eject(), c.raw) << c.text;
    }
    FixPnt3 v(1);
    EXPECT_FALSE(String::Parse(nullptr, v));
    // A null text still writes INVALID, unlike the double overload, which keeps the old value.
    EXPECT_EQ(v.Eject(), INVALID);
}

TEST(VZNumberText, PrintIntegersAtTheirLimits)
{
    EXPECT_EQ(String::Print(UInt32(0)), "0");
    EXPECT_EQ(String::Print(UInt32(4294967295u)), "4294967295");
    EXPECT_EQ(String::Print(SInt32(0)), "0");
    EXPECT_EQ(String::Print(SInt32(-1)), "-1");
    EXPECT_EQ(String::Print(SInt32(2147483647)), "2147483647");
    // INVALID is printed as the plain number it is. Its magnitude 2147483648 does not fit into
    // SInt32, so simply negating it would overflow.
    EXPECT_EQ(String::Print(INVALID), "-2147483648");
    EXPECT_EQ(String::Print(UInt64(0)), "0");
    EXPECT_EQ(String::Print(std::numeric_limits<UInt64>::max()), "18446744073709551615");
    EXPECT_EQ(String::Print(std::numeric_limits<SInt64>::min()), "-9223372036854775808");
    EXPECT_EQ(String::Print(std::numeric_limits<SInt64>::max()), "9223372036854775807");
    EXPECT_EQ(String::Print(SInt64(-10)), "-10");

    // Printing and parsing back meet at the limits.
    for (SInt32 v : {INVALID, -2147483647, -10, 0, 9, 2147483647}) {
        SInt32 back = 0;
        EXPECT_TRUE(String::Parse(String::Print(v), back)) << v;
        EXPECT_EQ(back, v);
    }
}

TEST(VZNumberText, PrintFixedPointWithExactlyItsDecimals)
{
    struct
    {
        int type;
        // Raw values below one whole unit need padding and a sign of their own: -5 with three
        // decimals has the whole part 0, yet must print "-0.005".
        SInt32 raw;
        const char* expect;
    } cases[] = {
        {0, -7, "-7"},
        {0, INVALID, "-2147483648"},
        {2, 0, "0.00"},
        {3, 1000, "1.000"},
        {3, 5, "0.005"},
        {3, -1234, "-1.234"},
        {3, -5, "-0.005"},
        {1, 1000, "100.0"},
        {3, INVALID, "-2147483.648"},
        {3, 2147483647, "2147483.647"},
        {6, -1, "-0.000001"},
        {6, 2147483647, "2147.483647"},
        {4, 123456, "12.3456"},
        {5, -100000, "-1.00000"},
    };
    for (const auto& c : cases) {
        FixPnt0 f0;
        FixPnt1 f1;
        FixPnt2 f2;
        FixPnt3 f3;
        FixPnt4 f4;
        FixPnt5 f5;
        FixPnt6 f6;
        // The type column indexes this array, so the order has to follow the number of decimals.
        FixPnt* all[] = {&f0, &f1, &f2, &f3, &f4, &f5, &f6};
        FixPnt& v = *all[c.type];
        v.Inject(c.raw);
        EXPECT_EQ(String::Print(v), c.expect) << c.type << " " << c.raw;
        // INVALID rows skip the way back, as that raw value is also what a failed parse leaves
        // behind.
        if (c.raw != INVALID) {
            // Clears the same object v refers to, so that Eject below cannot just return the value
            // injected above.
            all[c.type]->Inject(0);
            EXPECT_TRUE(String::Parse(c.expect, v)) << c.expect;
            EXPECT_EQ(v.Eject(), c.raw) << c.expect;
        }
    }
}

TEST(VZNumberText, PrintDoubleRoundsHalvesAwayFromZero)
{
    struct
    {
        // A carry from rounding may run through the whole part and even past 32 bits: 9.9999 with
        // three decimals gives "10.000", and 4294967295.6 with none gives "4294967296".
        double v;
        // Up to nine decimals are printed in full, and -3 acts like 0. INVALID, the counts 10 and
        // 12, and a value as large as 1e10 give the general notation without padding, so 3.0 with
        // 12 is just "3".
        SInt32 d;
        // The sign survives when all digits round to zero, as in "-0" for -0.4. The value -3.25 is
        // exact in binary, so its "-3.3" shows a true half going away from zero; rounding to even
        // would give "-3.2".
        const char* expect;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.4, 0, "2"},
        {-0.4, 0, "-0"},
        {1.25, -3, "1"},
        {1.995, 2, "2.00"},
        {0.05, 1, "0.1"},
        {-0.001, 2, "-0.00"},
        {0.0, 2, "0.00"},
        {0.999, 2, "1.00"},
        {9.9999, 3, "10.000"},
        {-9.9996, 3, "-10.000"},
        {1.5, 4, "1.5000"},
        {0.0625, 4, "0.0625"},
        {0.123456789, 9, "0.123456789"},
        {-3.25, 1, "-3.3"},
        {4294967295.0, 2, "4294967295.00"},
        {4294967295.6, 0, "4294967296"},
        {3.0, 12, "3"},
        {0.5, 10, "0.5"},
        {0.5, INVALID, "0.5"},
        {-0.25, INVALID, "-0.25"},
        {1e10, 2, "10000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(String::Print(c.v, c.d), c.expect) << c.v << " with " << c.d;

    // Not numbers take the general notation instead of an integer cast.
    EXPECT_NE(std::string(String::Print(std::nan(""), 2)).find("nan"), std::string::npos);
    // Infinity is compared in full, whereas the text for NaN is only searched for "nan", since its
    // spelling may carry a sign.
    EXPECT_EQ(String::Print(std::numeric_limits<double>::infinity(), 2), "inf");
}

TEST(VZNumberText, PrintHexHasFixedWidth)
{
    // The argument's type sets the width, two digits per byte, so the casts matter: 255 gives
    // "000000FF" as UInt32.
    EXPECT_EQ(String::PrintHex(UInt08(0)), "00");
    EXPECT_EQ(String::PrintHex(UInt08(0xAB)), "AB");
    EXPECT_EQ(String::PrintHex(UInt16(0x0A0B)), "0A0B");
    EXPECT_EQ(String::PrintHex(UInt16(0xFFFF)), "FFFF");
    EXPECT_EQ(String::PrintHex(UInt32(255)), "000000FF");
    EXPECT_EQ(String::PrintHex(UInt32(0xDEADBEEF)), "DEADBEEF");
    EXPECT_EQ(String::PrintHex(UInt64(0x0123456789ABCDEFull)), "0123456789ABCDEF");
}
