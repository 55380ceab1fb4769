/*
 * Checks, character by character, the texts built for numbers, pressures, temperatures,
 * humidities, gas amounts, dates and times. The print functions take unit and language from the
 * global settings, so a test writes the settings first and calls the function afterwards; the
 * fixture then puts the old settings back. Cases that need no change of settings between them go
 * through ExpectTexts, while the unit and language tests loop over local tables. TimeZone does for
 * the process environment what the fixture does for the settings.
 */
#include "PrintIt.h"
#include "Fix3.h"
#include "Language.h"
#include "PrintQString.h"
#include "Settings.h"
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using VZ::FixPnt0;
using VZ::FixPnt1;
using VZ::FixPnt2;
using VZ::FixPnt3;

// Readable texts in failure messages.

namespace {

// Rounds to one decimal, so F1(97.04) already holds 97.0 before a print function sees it.
FixPnt1 F1(double v)
{
    return FixPnt1(v, VZ::ROUND);
}
FixPnt2 F2(double v)
{
    return FixPnt2(v, VZ::ROUND);
}
const FixPnt3 MISSING(VZ::INVALID);

QString Q(const VZ::String& s)
{
    return QString::fromLatin1(s);
}

// The settings the texts depend on, restored after each test.
class PrintIt : public ::testing::Test
{
protected:
    // gtest runs TearDown even after a failed ASSERT, so a unit or language left by a loop does
    // not reach the next test.
    void SetUp() override { saved = settings; }
    void TearDown() override { settings = saved; }
    Settings saved;
};

// Long time formats name the time zone; the tests choose it.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* tz = std::getenv("TZ")) {
            had = true;
            // Copied, because a later setenv may invalidate the pointer that getenv returned.
            old = tz;
        }
        Set(zone);
    }
    ~TimeZone()
    {
        // An unset TZ is not the same as an empty one, so it is removed again instead of being set
        // to an empty text.
        if (had) {
            Set(old.c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    // Can also switch the zone in the middle of a test: old keeps the value from before
    // construction, and the destructor goes back to that.
    void Set(const char* zone)
    {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; the new value might otherwise not reach the time
        // functions.
        tzset();
    }

private:
    bool had = false;
    std::string old;
};

struct TextCase
{
    // Computed while the case list is being built, so settings must be in place before ExpectTexts
    // is called.
    QString actual;
    const char* expected;
};

void ExpectTexts(const std::vector<TextCase>& cases)
{
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(QString::fromUtf8(cases[i].expected), cases[i].actual) << "case " << i;
}

} // namespace

// The second argument is the field width in characters, with sign and point counted. Decimals go
// one at a time and the length is judged after rounding: 99.996 needs six characters, two decimals
// give 100.00, still six, and one decimal gives 100.0, which fits five. If even the whole number
// is too long, or the value is missing, dashes fill the width.
TEST_F(PrintIt, NumbersLoseDecimalsUntilTheyFit)
{
    ExpectTexts({
        {Q(PrintNum(F3(1.2), 5)), "1.200"},
        {Q(PrintNum(F3(33), 5)), "33.00"},
        {Q(PrintNum(F3(480), 5)), "480.0"},
        {Q(PrintNum(F3(3300), 5)), "3300"},
        {Q(PrintNum(F3(-0.2), 5)), "-0.20"},
        {Q(PrintNum(F3(123456), 5)), "-----"},
        {Q(PrintNum(F3(99999.5), 5)), "-----"}, // rounds up to six digits
        {Q(PrintNum(F3(9.999), 5)), "9.999"},
        {Q(PrintNum(F3(99.996), 5)), "100.0"}, // gains a digit on rounding
        {Q(PrintNum(MISSING, 5)), "-----"},
        {Q(PrintNum(F2(-12.345), 4)), "-12"},
        {Q(PrintNum(F2(1.5), 2)), "2"},
        {Q(PrintNum(F1(12345.6), 6)), "12346"},
        {Q(PrintNum(FixPnt1(VZ::INVALID), 6)), "------"},
        {Q(PrintNum(FixPnt0(-1234567), 7)), "-------"},
        {Q(PrintNum(FixPnt0(-123456), 7)), "-123456"},
        {Q(PrintNum(FixPnt0(VZ::INVALID), 3)), "---"},
    });
}

TEST_F(PrintIt, SmallNegativesShowAsZeroOnlyInTheNarrowestField)
{
    ExpectTexts({
        {Q(PrintNum(F3(-0.004), 5)), "0.000"},
        {Q(PrintNum(F3(-0.005), 5)), "-0.01"},
        {Q(PrintNum(F3(-0.006), 5)), "-0.01"},
        {Q(PrintNum(F3(-0.004), 6)), "-0.004"},
        {Q(PrintNum(F2(-0.04), 4)), "0.00"},
        {Q(PrintNum(F2(-0.05), 4)), "-0.1"},
        {Q(PrintNum(F1(-0.3), 3)), "0.0"},
        {Q(PrintNum(F1(-0.3), 4)), "-0.3"},
        {Q(PrintNum(F1(-0.5), 3)), "-1"},
    });
}

// Without a width nothing is shortened, and a missing value becomes three dashes whatever its
// number of decimals.
TEST_F(PrintIt, PlainNumbersKeepAllDecimals)
{
    ExpectTexts({
        {PrintNum(F1(24.3)), "24.3"},
        {PrintNum(F3(-0.005)), "-0.005"},
        {PrintNum(FixPnt2(VZ::INVALID)), "---"},
        {PrintNum(1013), "1013"},
        {PrintNum(-7), "-7"},
        {PrintNum(VZ::INVALID), "---"},
    });
}

TEST_F(PrintIt, PressuresInEveryUnit)
{
    // The arguments are bar, kPa, psi and MPa. Each unit prints its own stored value in a field of
    // five characters, and halves round away from zero: 17.405 psi becomes 17.41.
    const Pressure p(F3(1.2), F3(120), F3(17.405), F3(0.12));
    const Pressure high(F3(33), F3(3300), F3(480), F3(3.3));
    const Pressure none;
    struct
    {
        Pressure::Unit unit;
        const char *p, *high, *none;
    } cases[] = {
        {Pressure::BAR, "1.200 bar", "33.00 bar", "----- bar"},
        {Pressure::KPA, "120.0 kPa", "3300 kPa", "----- kPa"},
        {Pressure::PSI, "17.41 psi", "480.0 psi", "----- psi"},
        {Pressure::MPA, "0.120 MPa", "3.300 MPa", "----- MPa"},
    };
    for (const auto& c : cases) {
        settings.unitPressure = c.unit;
        EXPECT_EQ(QString(c.p), PrintPressure(p));
        EXPECT_EQ(QString(c.high), PrintPressure(high));
        EXPECT_EQ(QString(c.none), PrintPressure(none));
    }
    // kPa goes through one decimal before the field is fitted.
    settings.unitPressure = Pressure::KPA;
    // 99.05 would fit the five characters unchanged, so this value tells the two ways of rounding
    // apart.
    EXPECT_EQ(QString("99.1 kPa"), PrintPressure(Pressure(F3(0.991), F3(99.05), F3(14.4), F3(0.099))));
}

// From 10 bar on, the text names the end of the range instead of the reading, which is why 25 bar
// gives the same text as 10 bar. The MPa row shows that the choice does not rest on the printed
// unit: both pressures hold 1.0 MPa, yet only the one at 10 bar gets the "> " form.
TEST_F(PrintIt, CompensationPressureShowsTheEndOfTheSensorRange)
{
    const VZ::SInt32 p6 = 7;
    const Pressure below(F3(9.999), F3(999.9), F3(145.023), F3(1.0));
    const Pressure atEnd(F3(10), F3(1000), F3(145.038), F3(1.0));
    struct
    {
        Pressure::Unit unit;
        const char *below, *atEnd;
    } cases[] = {
        {Pressure::BAR, "9.999 bar", "> 10.0 bar"},
        {Pressure::KPA, "999.9 kPa", "> 1000 kPa"},
        {Pressure::PSI, "145.0 psi", "> 145 psi"},
        {Pressure::MPA, "1.000 MPa", "> 1.00 MPa"},
    };
    for (const auto& c : cases) {
        settings.unitPressure = c.unit;
        EXPECT_EQ(QString(c.below), PrintPressureComp(below, p6, 10));
        EXPECT_EQ(QString(c.atEnd), PrintPressureComp(atEnd, p6, 10));
        EXPECT_EQ(QString(c.atEnd), PrintPressureComp(Pressure(F3(25), F3(2500), F3(362), F3(2.5)), p6, 10));
    }
    settings.unitPressure = Pressure::BAR;
    EXPECT_EQ(QString("----- bar"), PrintPressureComp(Pressure(), p6, 10));
    // 2 and 128 in the second argument give the "not available" text although the pressure itself
    // is valid.
    EXPECT_EQ(QString("n.v."), PrintPressureComp(below, 2, 10));
    EXPECT_EQ(QString("n.v."), PrintPressureComp(below, 128, 10));
}

TEST_F(PrintIt, TemperaturesInWholeDegreesWithinTwoDigits)
{
    struct
    {
        int cels;
        // The Fahrenheit value is 0 in these cases, so a mix-up of the two units would show up as
        // 0°C. Both -99 and 99 still print as numbers.
        const char* text;
    } cases[] = {{-100, "<-99°C"}, {-99, "-99°C"}, {0, "0°C"}, {23, "23°C"}, {99, "99°C"}, {100, "> 99°C"}};
    settings.unitTemperature = Temperature::CELS;
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.text), PrintTemperature(Temperature(c.cels, 0))) << c.cels;

    settings.unitTemperature = Temperature::FAHR;
    EXPECT_EQ(QString::fromUtf8("73°F"), PrintTemperature(Temperature(23, 73)));
    EXPECT_EQ(QString::fromUtf8("××°F"), PrintTemperature(Temperature()));
    EXPECT_EQ(QString::fromUtf8("°C"), PrintTemperatureUnit(Temperature::CELS));
    // NUM is no real unit; it falls back to °C.
    EXPECT_EQ(QString::fromUtf8("°C"), PrintTemperatureUnit(Temperature::NUM));
}

TEST_F(PrintIt, HumiditiesRoundToWholeNumbers)
{
    Humidity h(F3(-35.5), F3(-32), F3(197.5), F3(24.4));
    // The constructor takes °C, °F, ppmv and ppmw only; the [Pr] values are set by index. FAHRPR
    // stays unset here and therefore prints as dashes.
    h[Humidity::CELSPR] = F3(-18.42);
    struct
    {
        Humidity::Unit unit;
        // Selects subscript markup for rich text; otherwise the unit is plain text.
        bool nice;
        const char* text;
    } cases[] = {
        {Humidity::CELS, false, "-36 °C"},
        {Humidity::FAHR, true, "-32 °F"},
        {Humidity::PPMV, true, "198 ppm<sub>v</sub>"},
        {Humidity::PPMV, false, "198 ppmv"},
        {Humidity::PPMW, false, "24 ppmw"},
        {Humidity::CELSPR, false, "-18 °C [Pr]"},
        {Humidity::FAHRPR, true, "------- °F<sub>[Pr]</sub>"},
    };
    for (const auto& c : cases) {
        settings.unitHumidity = c.unit;
        EXPECT_EQ(QString::fromUtf8(c.text), PrintHumidity(h, c.nice)) << c.unit;
    }
    settings.unitHumidity = Humidity::PPMV;
    EXPECT_EQ(QString("------- ppmv"), PrintHumidity(Humidity(), false));
    // Eight digits exceed the field of seven, so a valid but too large value also ends as dashes.
    EXPECT_EQ(QString("-------"), PrintHumidity(Humidity(F3(0), F3(0), F3(12345678), F3(0)), false).left(7));
}

TEST_F(PrintIt, HumidityUnitTexts)
{
    ExpectTexts({
        {PrintHumidityUnit(Humidity::CELS, true), "°C"},
        {PrintHumidityUnit(Humidity::FAHR, false), "°F"},
        {PrintHumidityUnit(Humidity::PPMW, true), "ppm<sub>w</sub>"},
        {PrintHumidityUnit(Humidity::CELSPR, true), "°C<sub>[Pr]</sub>"},
        {PrintHumidityUnit(Humidity::FAHRPR, false), "°F [Pr]"},
    });
}

// The limits belong to the range: 0.0 and 100.0 print as numbers, while one tenth beyond gives "<
// 0" or ">100".
TEST_F(PrintIt, SF6AmountWithinItsRange)
{
    ExpectTexts({
        {PrintAmountSF6(F1(100.0), false), "100.0 Vol.-%"},
        {PrintAmountSF6(F1(100.1), true), ">100 Vol.-%"},
        {PrintAmountSF6(F1(-0.1), false), "< 0 Vol.-%"},
        {PrintAmountSF6(F1(0.0), false), "0.0 Vol.-%"},
        {PrintAmountSF6(F1(97.04), false), "97.0 Vol.-%"},
        {PrintAmountSF6(FixPnt1(VZ::INVALID), true), "--- Vol.-%"},
    });
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
// Oxygen is not limited to 0 to 100, so -1.50 and 123.45 print as they are; the other gases of the
// product use the same limits as the SF6 amount.
TEST_F(PrintIt, PercentAmountsOfTheProduct)
{
    ExpectTexts({
        {PrintAmountO2(F2(20.95), false), "20.95 %"},
        {PrintAmountO2(F2(-1.5), true), "-1.50 %"},
        {PrintAmountO2(F2(123.45), false), "123.45 %"},
        {PrintAmountO2(FixPnt2(), false), "------ %"},
    });
#if PRODUCT_PELLIX
    QString (*const print[])(FixPnt1, bool) = {PrintAmountNovec};
#else
    QString (*const print[])(FixPnt1, bool) = {PrintAmountSf6, PrintAmountHe};
#endif
    for (auto p : print) {
        ExpectTexts({
            {p(F1(100.0), false), "100.0 %"},
            {p(F1(100.1), true), ">100 %"},
            {p(F1(-0.1), false), "< 0 %"},
            {p(F1(0.0), false), "0.0 %"},
            {p(FixPnt1(VZ::INVALID), false), "--- %"},
        });
    }
}
#endif

// The value is rounded to one decimal before it is fitted to six characters: 12.345 would fit as
// it is but prints as 12.3, and -0.04 becomes 0.0 without a sign. 12345.6 needs seven characters
// and loses its decimal.
TEST_F(PrintIt, PPMAmountsWithOneDecimal)
{
    QString (*const print[])(FixPnt3, bool) = {PrintAmountSO2, PrintAmountHF, PrintAmountCO, PrintAmountH2S};
    for (auto p : print) {
        ExpectTexts({
            {p(F3(12.345), false), "12.3 ppmv"},
            {p(F3(12.35), true), "12.4 ppm<sub>v</sub>"},
            {p(F3(12345.6), false), "12346 ppmv"},
            {p(F3(-0.05), false), "-0.1 ppmv"},
            {p(F3(-0.04), false), "0.0 ppmv"},
            {p(MISSING, false), "------ ppmv"},
        });
    }
}

TEST_F(PrintIt, DatesTimesAndDayNamesFollowTheLanguage)
{
    // Day, month, year: 7 March 2015, a Saturday, which the weekday check below relies on.
    const VZ::Date date(7, 3, 2015);
    const VZ::Time time(14, 5, 9);
    TimeZone utc("UTC");
#if PRODUCT_ORVANE
    const char* zone = " UTC";
#else
    const char* zone = "";
#endif
    struct
    {
        const char* lang;
        const char *date, *longTime, *shortTime, *monday;
    } cases[] = {
        {"DE", "07.03.15", "14:05:09", "14:05", "Mo."},
        {"UK", "3/7/15", "2:05:09 PM", "2:05 PM", "Mon"},
        {"CZ", "07.03.15", "14:05:09", "14:05", "po"},
        {"FR", "07/03/2015", "14:05:09", "14:05", "lun."},
    };
    for (const auto& c : cases) {
        settings.applLanguage = LangCC(c.lang);
        EXPECT_EQ(QString(c.date), PrintDate(date)) << c.lang;
        EXPECT_EQ(QString(c.longTime) + zone, PrintTime(time, true)) << c.lang;
        EXPECT_EQ(QString(c.shortTime), PrintTime(time, false)) << c.lang;
        EXPECT_EQ(QString(c.monday), PrintDayName(VZ::Date::MON)) << c.lang;
    }
    // The placeholders for missing dates and times do not follow the language's own format.
    for (const char* lang : {"DE", "JP"}) {
        settings.applLanguage = LangCC(lang);
        EXPECT_EQ(QString("--.--.--"), PrintDate(VZ::Date()));
        EXPECT_EQ(QString("--:--:--"), PrintTime(VZ::Time(), true));
        EXPECT_EQ(QString("--:--"), PrintTime(VZ::Time(), false));
        EXPECT_EQ(QString::fromUtf8("××"), PrintDayName(VZ::Date::NON));
    }
    settings.applLanguage = LangCC("DE");
    EXPECT_EQ(QString("Sa."), PrintDayName(date.CalcWeekDay()));
    // Only UTC is left out.
    utc.Set("Asia/Tokyo");
    // The zone adds its name but does not shift the time: 14:05:09 stays as given.
    EXPECT_EQ(QString("14:05:09 JST"), PrintTime(time, true));
}

// The second argument 0 wins over the missing pressure: the text is "n/a" or "n.v.", not dashes.
// German comes last because other tests expect "n.v." without selecting a language.
TEST_F(PrintIt, NotAvailableIsTranslated)
{
    ASSERT_TRUE(SelectLanguage(LangCC("UK")));
    EXPECT_EQ(QString("n/a"), PrintPressureComp(Pressure(), 0, 10));
    ASSERT_TRUE(SelectLanguage(LangCC("DE")));
    EXPECT_EQ(QString("n.v."), PrintPressureComp(Pressure(), 0, 10));
}
