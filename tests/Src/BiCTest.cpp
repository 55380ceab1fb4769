/*
 * Pins down the text forms that the BiC overloads write and read, for numbers, keywords, units,
 * quantities, arrays, strings, dates and versions. Most tests write a value and compare the text,
 * then read texts into a target that starts with some other value, so that a reader which leaves
 * it alone is noticed. Readers with a default must fall back to it on unusable text, while those
 * for dates and versions leave an invalid value. The quantities are compared through their raw
 * integers, where a missing element shows as INV.
 */
#include "BiC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The smallest integer stands for a missing value, so -2147483647 is the lowest number that can be
// read or written as such.
constexpr VZ::SInt32 INV = VZ::INVALID;

// Takes raw thousandths without scaling: Raw3(1200) is 1.200, whereas VZ::FixPnt3(7) is 7.000 with
// the raw value 7000.
VZ::FixPnt3 Raw3(VZ::SInt32 raw)
{
    return VZ::FixPnt3::Inlay(raw);
}

// Raw values in unit order, so that a comparison is exact and a missing element can be told from a
// zero.
std::vector<VZ::SInt32> Raws(const Pressure& p)
{
    std::vector<VZ::SInt32> r;
    for (int u = 0; u < Pressure::NUM; ++u)
        r.push_back(p[Pressure::Unit(u)].Eject());
    return r;
}

std::vector<VZ::SInt32> Raws(const Humidity& h)
{
    std::vector<VZ::SInt32> r;
    for (int u = 0; u < Humidity::NUM; ++u)
        r.push_back(h[Humidity::Unit(u)].Eject());
    return r;
}

// Temperatures are whole degrees, so there is nothing to eject.
std::vector<VZ::SInt32> Raws(const Temperature& t)
{
    return {t[Temperature::CELS], t[Temperature::FAHR]};
}

TEST(BiCInteger, WritesDecimalAndMissingAsDashes)
{
    EXPECT_STREQ(BiC(VZ::SInt32(-12)), "-12");
    EXPECT_STREQ(BiC(VZ::SInt32(450)), "450");
    EXPECT_STREQ(BiC(VZ::SInt32(0)), "0");
    EXPECT_STREQ(BiC(VZ::SInt32(2147483647)), "2147483647");
    EXPECT_STREQ(BiC(INV), "---");
}

// Blanks around the number, a plus sign and unsigned hex are accepted. A fraction, trailing
// letters, signed hex and 2147483648, one above the largest value, give the default instead of a
// partial or wrapped number.
TEST(BiCInteger, ReadsOrFallsBack)
{
    const struct
    {
        const char* text;
        VZ::SInt32 expected;
    } cases[] = {
        {"---", 450},
        {"0x1F", 31},
        {" 12 ", 12},
        {"\t-7", -7},
        {"+7", 7},
        {"", 450},
        {"12a", 450},
        {"1.5", 450},
        {"2147483648", 450},
        {"-0x10", 450},
        {"-2147483647", -2147483647},
    };
    for (const auto& c : cases) {
        // 99 is no expected result, so a reader that does not write is caught.
        VZ::SInt32 v = 99;
        BiC(VZ::String(c.text), v, 450);
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
    }
}

TEST(BiCFixedPoint, WritesExactlyItsDecimals)
{
    EXPECT_STREQ(BiC(VZ::FixPnt3(1.2, VZ::ROUND)), "1.200");
    EXPECT_STREQ(BiC(Raw3(-36)), "-0.036");
    EXPECT_STREQ(BiC(VZ::FixPnt1(97)), "97.0");
    EXPECT_STREQ(BiC(VZ::FixPnt2(0.5, VZ::ROUND)), "0.50");
    EXPECT_STREQ(BiC(Raw3(INV)), "---");
    // The integer constructor scales 97 to 97.0 but must hand INV on as missing, not as a scaled
    // number.
    EXPECT_STREQ(BiC(VZ::FixPnt1(INV)), "---");
    EXPECT_STREQ(BiC(VZ::FixPnt2(INV)), "---");
}

TEST(BiCFixedPoint, ReadsRoundedIntoItsDecimalsOrFallsBack)
{
    // Rounding goes to the nearest thousandth, with a tie away from zero: -1.2345 is -1234.5
    // thousandths and reads as -1235. 3000000 would need the raw value 3000000000, which does not
    // fit 32 bits, so the default is taken.
    const struct
    {
        const char* text;
        VZ::SInt32 raw; // FixPnt3; the default is 7.000
    } cases[] = {
        {"1.2346", 1235}, {"-1.2345", -1235}, {" 1.2 ", 1200}, {"0", 0},          {"1,5", 7000},
        {"---", 7000},    {"", 7000},         {"abc", 7000},   {"3000000", 7000},
    };
    for (const auto& c : cases) {
        VZ::FixPnt3 v = Raw3(1);
        BiC(VZ::String(c.text), v, VZ::FixPnt3(7));
        EXPECT_EQ(v.Eject(), c.raw) << "'" << c.text << "'";
    }
    VZ::FixPnt1 one;
    // 97.05 is 970.5 tenths and rounds up to 971.
    BiC(VZ::String("97.05"), one, VZ::FixPnt1(0));
    EXPECT_EQ(one.Eject(), 971);
    VZ::FixPnt2 two;
    BiC(VZ::String("x"), two, VZ::FixPnt2(3));
    EXPECT_EQ(two.Eject(), 300);
    // A stored "---" reads as missing where the caller passes that default.
    BiC(VZ::String("---"), two, VZ::FixPnt2(INV));
    EXPECT_EQ(two.Eject(), INV);
}

TEST(BiCBoolCharString, KeywordsAndFallbacks)
{
    EXPECT_STREQ(BiC(true), "yes");
    EXPECT_STREQ(BiC(false), "no");
    // Case is ignored but blanks are not trimmed: " yes" and "no " both give the default, unlike
    // the integers above.
    const struct
    {
        const char* text;
        bool def, expected;
    } bools[] = {
        {"YES", false, true}, {"No", true, false},  {"yes", false, true}, {" yes", false, false},
        {"no ", true, true},  {"ja", false, false}, {"ja", true, true},   {"", true, true},
    };
    for (const auto& c : bools) {
        // Starts as the opposite of the expected value, so an unwritten target fails.
        bool v = !c.expected;
        BiC(VZ::String(c.text), v, c.def);
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
    }

    EXPECT_STREQ(BiC('x'), "x");
    char ch = 0;
    BiC(VZ::String("q"), ch, '?');
    EXPECT_EQ(ch, 'q');
    // Only a text of exactly one character is read; a longer or an empty one gives the default.
    BiC(VZ::String("qq"), ch, '?');
    EXPECT_EQ(ch, '?');
    ch = 0;
    BiC(VZ::String(""), ch, '?');
    EXPECT_EQ(ch, '?');

    // Strings lose outer blanks and tabs both when written and when read, and inner ones stay. The
    // byte 0xE4 must pass unchanged, and a text of blanks only counts as empty and gives the
    // default.
    EXPECT_STREQ(BiC(VZ::String(" \tName 1\t ")), "Name 1");
    VZ::String s;
    BiC(VZ::String("\t Gas \xE4 "), s, VZ::String("def"));
    EXPECT_STREQ(s, "Gas \xE4");
    BiC(VZ::String(" \t "), s, VZ::String("def"));
    EXPECT_STREQ(s, "def");
}

TEST(BiCUnits, EveryUnitRoundTripsAndOnlyExactKeywordsRead)
{
    // Indexed by the unit's number, so the keys must follow the enum's order. A unit added to
    // Humidity needs its key here, or the loop reads past the array.
    const char* const humidityKeys[] = {"cels", "fahr", "ppmv", "ppmw", "celsPr", "fahrPr"};
    for (int u = 0; u < Humidity::NUM; ++u) {
        EXPECT_STREQ(BiC(Humidity::Unit(u)), humidityKeys[u]);
        // NUM is no unit, so it shows when nothing was read.
        Humidity::Unit v = Humidity::NUM;
        BiC(BiC(Humidity::Unit(u)), v, Humidity::PPMW);
        EXPECT_EQ(v, Humidity::Unit(u));
    }
    const char* const pressureKeys[] = {"bar", "kPa", "psi", "MPa"};
    for (int u = 0; u < Pressure::NUM; ++u) {
        EXPECT_STREQ(BiC(Pressure::Unit(u)), pressureKeys[u]);
        Pressure::Unit v = Pressure::NUM;
        BiC(BiC(Pressure::Unit(u)), v, Pressure::PSI);
        EXPECT_EQ(v, Pressure::Unit(u));
    }
    for (int u = 0; u < Temperature::NUM; ++u) {
        Temperature::Unit v = Temperature::NUM;
        BiC(BiC(Temperature::Unit(u)), v, Temperature::FAHR);
        EXPECT_EQ(v, Temperature::Unit(u));
    }
    EXPECT_STREQ(BiC(Temperature::FAHR), "fahr");
    // NUM is written as missing; "---" is no keyword and reads as the default, as the next loop
    // shows.
    EXPECT_STREQ(BiC(Humidity::NUM), "---");
    EXPECT_STREQ(BiC(Pressure::NUM), "---");
    EXPECT_STREQ(BiC(Temperature::NUM), "---");

    // Unit keywords must match exactly, with neither case ignored nor blanks trimmed.
    for (const char* bad : {"Cels", "cels ", " cels", "CELSPR", "celspr", "", "---"}) {
        Humidity::Unit h = Humidity::CELS;
        BiC(VZ::String(bad), h, Humidity::PPMV);
        EXPECT_EQ(h, Humidity::PPMV) << "'" << bad << "'";
        Temperature::Unit t = Temperature::CELS;
        BiC(VZ::String(bad), t, Temperature::FAHR);
        EXPECT_EQ(t, Temperature::FAHR) << "'" << bad << "'";
    }
    for (const char* bad : {"Bar", "kpa", "mpa", "PSI", "bar "}) {
        Pressure::Unit p = Pressure::BAR;
        BiC(VZ::String(bad), p, Pressure::MPA);
        EXPECT_EQ(p, Pressure::MPA) << "'" << bad << "'";
    }
}

// The keyword for the CSV export is spelled "CVS" in both directions, and "CSV" reads as the
// default. Changing the spelling in the code would make texts that hold "CVS" unreadable.
TEST(BiCTransferFormat, KeywordIsCVS)
{
    EXPECT_STREQ(BiC(MTF_EXPORT_CSV), "CVS");
    EXPECT_STREQ(BiC(MTF_SAVE_NATIVE), "NAT");
    const struct
    {
        const char* text;
        MeaTransFormat def, expected;
    } cases[] = {
        {"CVS", MTF_SAVE_NATIVE, MTF_EXPORT_CSV},  {"NAT", MTF_EXPORT_CSV, MTF_SAVE_NATIVE},
        {"CSV", MTF_SAVE_NATIVE, MTF_SAVE_NATIVE}, {"cvs", MTF_SAVE_NATIVE, MTF_SAVE_NATIVE},
        {"NAT ", MTF_EXPORT_CSV, MTF_EXPORT_CSV},
    };
    for (const auto& c : cases) {
        // Starts as the other format, so the reader has to write even when the default is the
        // expected result.
        MeaTransFormat v = c.expected == MTF_EXPORT_CSV ? MTF_SAVE_NATIVE : MTF_EXPORT_CSV;
        BiC(VZ::String(c.text), v, c.def);
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
    }
}

TEST(BiCQuantities, WritesEveryUnitInOrder)
{
    // Four arguments leave the last two units missing, and they are still written so that the text
    // keeps six pieces.
    EXPECT_STREQ(BiC(Humidity(-36, -32, 198, 24)), "-36.000,-32.000,198.000,24.000,---,---");
    EXPECT_STREQ(BiC(Pressure(Raw3(1200), 120, 17, Raw3(120))), "1.200,120.000,17.000,0.120");
    EXPECT_STREQ(BiC(Pressure()), "---,---,---,---");
    EXPECT_STREQ(BiC(Temperature(60, 140)), "60,140");
    EXPECT_STREQ(BiC(Temperature(INV, -4)), "---,-4");
}

// One missing or unreadable piece does not spoil the rest: "1.2,,17,x" keeps bar and psi. The
// default replaces the whole quantity when the count is wrong or no piece can be read. With three
// pieces MPa stays missing; it is not worked out from the others.
TEST(BiCQuantities, PressureReadsFourOrThreeValuesElseTheDefault)
{
    const Pressure def(Raw3(33000), 3300, 480, Raw3(3300));
    const std::vector<VZ::SInt32> defRaws = Raws(def);
    const struct
    {
        const char* text;
        std::vector<VZ::SInt32> raws; // empty: the default
    } cases[] = {
        {"1.200,120.000,17.000,0.120", {1200, 120000, 17000, 120}},
        {"1.200,120.000,17.000", {1200, 120000, 17000, INV}}, // written before MPa existed
        {"1.200,---,17.000,0.120", {1200, INV, 17000, 120}},
        {"1.2,,17,x", {1200, INV, 17000, INV}},
        {"---,---,---", {}},
        {"---,---,---,---", {}},
        {"", {}},
        {"1.2,120", {}},
        {"1.2,120,17,0.12,5", {}},
        {"1;2;3;4", {}},
    };
    for (const auto& c : cases) {
        // Raw values 1 to 4 occur in no expected result, so leftovers are noticed.
        Pressure p(Raw3(1), Raw3(2), Raw3(3), Raw3(4));
        BiC(VZ::String(c.text), p, def);
        EXPECT_EQ(Raws(p), c.raws.empty() ? defRaws : c.raws) << "'" << c.text << "'";
    }
}

// Humidity has no short form: five pieces give the default, although pressure accepts three of
// four.
TEST(BiCQuantities, HumidityAndTemperatureNeedEveryPiece)
{
    const Humidity hDef(-20, -4, 1000, 123);
    const struct
    {
        const char* text;
        std::vector<VZ::SInt32> raws;
    } humidities[] = {
        {"-36.000,-32.000,198.000,24.000,---,---", {-36000, -32000, 198000, 24000, INV, INV}},
        {"-36,-32,198,24,-18.42,-1.16", {-36000, -32000, 198000, 24000, -18420, -1160}},
        {"-36.000,-32.000,198.000,24.000,---", {}},
        {"-36.000,-32.000,198.000,24.000,---,---,5", {}},
        {"---,---,---,---,---,---", {}},
    };
    for (const auto& c : humidities) {
        Humidity h;
        BiC(VZ::String(c.text), h, hDef);
        EXPECT_EQ(Raws(h), c.raws.empty() ? Raws(hDef) : c.raws) << "'" << c.text << "'";
    }

    const Temperature tDef(45, 113);
    // Pieces are read as integers, so " -5 " is -5 but "60.5" is missing, and the 140 beside it is
    // kept.
    const struct
    {
        const char* text;
        std::vector<VZ::SInt32> raws;
    } temperatures[] = {
        {"60,140", {60, 140}},
        {" -5 ,23", {-5, 23}},
        {"---,140", {INV, 140}},
        {"60.5,140", {INV, 140}},
        {"60", {}},
        {"---,---", {}},
        {"60,140,1", {}},
        {"", {}},
    };
    for (const auto& c : temperatures) {
        Temperature t;
        BiC(VZ::String(c.text), t, tDef);
        EXPECT_EQ(Raws(t), c.raws.empty() ? Raws(tDef) : c.raws) << "'" << c.text << "'";
    }
}

// The default may be the very object being read into, so a reader must not overwrite it before it
// knows whether the default is needed.
TEST(BiCQuantities, ReadersMayTakeTheTargetAsDefault)
{
    Pressure p(Raw3(1200), 120, 17, Raw3(120));
    BiC(VZ::String("2,200,29"), p, p);
    // The old MPa value of 0.120 is not kept: a three-piece text replaces the whole quantity.
    EXPECT_EQ(Raws(p), (std::vector<VZ::SInt32>{2000, 200000, 29000, INV}));
    BiC(VZ::String("broken"), p, p);
    EXPECT_EQ(Raws(p), (std::vector<VZ::SInt32>{2000, 200000, 29000, INV}));

    Humidity h(-36, -32, 198, 24);
    // Six missing pieces count as unreadable, so the old values must survive.
    BiC(VZ::String("---,---,---,---,---,---"), h, h);
    EXPECT_EQ(Raws(h), (std::vector<VZ::SInt32>{-36000, -32000, 198000, 24000, INV, INV}));
}

TEST(BiCQuantities, QuantitiesRoundTrip)
{
    Humidity h(-36, -32, 198, 24);
    h[Humidity::CELSPR] = Raw3(-18423);
    Humidity hBack;
    BiC(BiC(h), hBack, Humidity());
    EXPECT_EQ(Raws(hBack), Raws(h));

    // The edges of the raw range: -1 is written as "-0.001", where the sign must survive a zero
    // before the point, and 2147483647 as "2147483.647", which must come back to the last digit.
    const Pressure p(Raw3(-1), Raw3(2147483647), Raw3(-2147483647), Raw3(INV));
    Pressure pBack;
    BiC(BiC(p), pBack, Pressure(1, 1, 1, 1));
    EXPECT_EQ(Raws(pBack), Raws(p));

    const Temperature t(-2147483647, 2147483647);
    Temperature tBack;
    BiC(BiC(t), tBack, Temperature(0, 0));
    EXPECT_EQ(Raws(tBack), Raws(t));
}

TEST(BiCArrays, CountMustMatchAndSomePieceMustRead)
{
    const VZ::SInt32 values[] = {1, INV, -3};
    EXPECT_STREQ(BiC(values, 3), "1,---,-3");
    EXPECT_STREQ(BiC(values, 1), "1");
    // A count of zero or less writes an empty text and reads no element.
    EXPECT_STREQ(BiC(values, 0), "");
    EXPECT_STREQ(BiC(values, -1), "");

    VZ::SInt32 out[3] = {7, 7, 7};
    // The array reader has no default. It reports failure by its result, and a wrong count leaves
    // the array as it was.
    EXPECT_FALSE(BiC(VZ::String("1,2"), out, 3));
    EXPECT_EQ(out[0], 7); // untouched
    EXPECT_FALSE(BiC(VZ::String("1,2,3"), out, 0));
    EXPECT_TRUE(BiC(VZ::String("4,,6"), out, 3));
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], INV);
    EXPECT_EQ(out[2], 6);
    // No piece is a number, so the result is false. What the array holds afterwards is not tested,
    // so do not rely on it.
    EXPECT_FALSE(BiC(VZ::String("a,b,"), out, 3));

    VZ::FixPnt3 f[2];
    EXPECT_TRUE(BiC(VZ::String("---,0.5"), f, 2));
    EXPECT_EQ(f[0].Eject(), INV);
    EXPECT_EQ(f[1].Eject(), 500);
    EXPECT_STREQ(BiC(f, 2), "---,0.500");
}

// Each UTF-16 unit becomes a decimal number and a closing 0 ends the list, so the text stays plain
// ASCII. U+1F600 is the pair 0xD83D, 0xDE00 and is written as 55357, 56832.
TEST(BiCQString, WrittenAsCodeUnitsWithTerminator)
{
    const struct
    {
        QString value;
        const char* text;
    } cases[] = {
        {QString(), "0"},
        {QString("Ab"), "65,98,0"},
        {QString(QChar(0xE4)), "228,0"},
        {QString::fromUcs4(U"\U0001F600"), "55357,56832,0"}, // surrogate pair
        {QString("A") + QChar(0) + QString("B"), "65,0"},    // ends at its first zero
    };
    for (const auto& c : cases)
        EXPECT_STREQ(BiC(c.value), c.text) << c.value.toStdString();
}

// The last piece is taken for the terminator without a look at it, so "72,105" loses its "i".
// Zeros before it are kept, and a piece that is no number becomes a zero unit. An empty text gives
// an empty string, not the default.
TEST(BiCQString, ReadDropsTheLastPieceWhateverItHolds)
{
    const struct
    {
        const char* text;
        QString expected;
    } cases[] = {
        {"72,105,0", QString("Hi")},
        {"0", QString()},
        {"", QString()},
        {"72,105", QString("H")},
        {"72,0,105,0", QString("H") + QChar(0) + QString("i")},
        {"72,x,105,0", QString("H") + QChar(0) + QString("i")},
        {"65601,0", QString("A")}, // the low 16 bits
        {"-1,0", QString(QChar(0xFFFF))},
        {"55357,56832,0", QString::fromUcs4(U"\U0001F600")},
    };
    for (const auto& c : cases) {
        QString v("old");
        BiC(VZ::String(c.text), v, QString("def"));
        EXPECT_EQ(v, c.expected) << "'" << c.text << "'";
    }
}

// The constructors take day, month, year, while the text runs from year to day. These readers have
// no default: unusable text makes the value invalid.
TEST(BiCDates, PatternsAndInvalidValues)
{
    EXPECT_STREQ(BiC(VZ::Date(5, 3, 2014)), "2014-03-05");
    EXPECT_STREQ(BiC(VZ::Date()), "xxxx-xx-xx");
    EXPECT_STREQ(BiC(VZ::DateTime(5, 3, 2014, 14, 7, 9)), "2014-03-05T14:07:09");
    EXPECT_STREQ(BiC(VZ::DateTime()), "xxxx-xx-xxTxx:xx:xx");

    VZ::Date d(1, 1, 2000);
    BiC(VZ::String("2014-03-05"), d);
    EXPECT_TRUE(d == VZ::Date(5, 3, 2014));
    BiC(VZ::String("xxxx-xx-xx"), d);
    EXPECT_FALSE(d.IsValid());

    VZ::DateTime dt(1, 1, 2000, 0, 0, 0);
    BiC(VZ::String("2014-03-05T14:07:09"), dt);
    EXPECT_TRUE(dt == VZ::DateTime(5, 3, 2014, 14, 7, 9));
    BiC(BiC(VZ::DateTime()), dt);
    EXPECT_FALSE(dt.IsValid());
    // Made valid again, because the read before left it invalid and the next check would pass
    // without a write. A date without a time must not read as midnight.
    dt = VZ::DateTime(1, 1, 2000, 0, 0, 0);
    BiC(VZ::String("2014-03-05"), dt);
    EXPECT_FALSE(dt.IsValid());
}

// The first two characters decide and are raised to capitals: "deu" gives "DE". Blanks are not
// trimmed, so " de" gives the default, and so does the "--" written for an empty code.
TEST(BiCLangCC, LettersOrDefault)
{
    EXPECT_STREQ(BiC(LangCC("de")), "DE");
    EXPECT_STREQ(BiC(LangCC()), "--");
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {{"deu", "DE"}, {"PL", "PL"}, {"--", "EN"}, {"1x", "EN"}, {"", "EN"}, {" de", "EN"}};
    for (const auto& c : cases) {
        LangCC v("FR");
        BiC(VZ::String(c.text), v, LangCC("EN"));
        EXPECT_STREQ(v.ToStr(), c.expected) << "'" << c.text << "'";
    }
}

// The "V" of an LVersion is not written, and the text without it must read back. As with dates
// there is no default, so the placeholder texts leave an invalid version.
TEST(BiCVersions, PrintedWithoutLetterAndReadBack)
{
    EXPECT_STREQ(BiC(SVersion(5, 4)), "5.4");
    EXPECT_STREQ(BiC(SVersion()), "-.-");
    EXPECT_STREQ(BiC(LVersion("V1.81")), "1.81");
    EXPECT_STREQ(BiC(LVersion()), "--.--");

    SVersion s(1, 1);
    BiC(VZ::String("5.4"), s);
    EXPECT_TRUE(s == SVersion(5, 4));
    BiC(VZ::String("-.-"), s);
    EXPECT_FALSE(s.IsValid());

    LVersion l("V3.00");
    BiC(VZ::String("12.05"), l);
    EXPECT_STREQ(l.ToStr(), "12.05");
    BiC(VZ::String("--.--"), l);
    EXPECT_FALSE(l.IsValid());
}

} // namespace
