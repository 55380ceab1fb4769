// The texts of the sensor information and the sensor profile view: the
// remaining calibration validity with its bounds and its colour, the dashes
// of missing fields, the unit and type tables and days as years and days.
#include "DlgSensorRules.h"

#include "DlgSensorInfo.h"
#include "PrintIt.h"
#include <gtest/gtest.h>

namespace {

const QString infinity(QChar(0x221E));
const QString noValue(QChar(0x2015));
const QString noDate = QString::fromUtf8("\u2014.\u2014.\u2014");

// Today moved by days (negative: back).
VZ::Date FromToday(int days)
{
    VZ::Date d = VZ::Date::Today();
    // Long distances are covered in steps of 10000 days and the rest follows below: -30001 takes
    // three steps back and then one more day. A distance of exactly 10000 skips the loop and is
    // moved in one go.
    for (; days > 10000; days -= 10000)
        d.Increment(10000);
    for (; days < -10000; days += 10000)
        d.Decrement(10000);
    // A distance of 0 calls neither method and leaves today's date.
    if (days > 0)
        d.Increment(days);
    else if (days < 0)
        d.Decrement(-days);
    return d;
}

// Sets just the three fields the remaining validity is tested with; the rest of the profile keeps
// its defaults.
MarloDev::SensorProfile Calibrated(MarloDev::Sensor type, VZ::Date calDate, VZ::SInt32 validity)
{
    MarloDev::SensorProfile p;
    p.type = type;
    p.calDate = calDate;
    p.calValidity = validity;
    return p;
}

} // namespace

TEST(DlgSensorRulesTest, RemainingValidityIsCountedWithinItsBoundsAndColouredOnceRunOut)
{
    // The expected days are the validity less the days since calibration: dated 377 days ago with
    // 365 days of validity leaves -12. A date ahead of today adds nothing, so 10 days ahead still
    // gives 365 and not 375. More than 3000 days ahead or 30000 days back, the result is INVALID,
    // and the text is the infinity sign.
    struct Case
    {
        const char* what;
        int calibrated; // days from today, negative: ago
        VZ::SInt32 validity;
        VZ::SInt32 days;
        // Up to 365 the days are shown as such; from 366 on only the full years count, so 729 is
        // still "> 1 Jahre" and 730 is the first "> 2 Jahre". The plural stays even for one, as in
        // "1 Tage".
        const char* text;
    } cases[] = {
        {"a year, dated today", 0, 365, 365, "365 Tage"},
        {"a year and a day", 0, 366, 366, "> 1 Jahre"},
        {"a day short of two years", 0, 729, 729, "> 1 Jahre"},
        {"two years", 0, 730, 730, "> 2 Jahre"},
        {"run out 12 days ago", -377, 365, -12, "-12 Tage"},
        {"runs out today", -30, 30, 0, "0 Tage"},
        {"a day left", -364, 365, 1, "1 Tage"},
        {"dated 10 days ahead", 10, 365, 365, "365 Tage"},
        {"dated 3000 days ahead", 3000, 400, 400, "> 1 Jahre"},
        {"dated 3001 days ahead", 3001, 400, VZ::INVALID, "\u221E"},
        {"dated 30000 days back", -30000, 365, 365 - 30000, "-29635 Tage"},
        {"dated 30001 days back", -30001, 365, VZ::INVALID, "\u221E"},
        {"no validity", 0, VZ::INVALID, VZ::INVALID, "\u221E"},
    };
    for (const Case& c : cases) {
        const MarloDev::SensorProfile p =
            Calibrated(MarloDev::SENSOR_HUM, FromToday(c.calibrated), c.validity);
        const VZ::SInt32 days = DlgSensorInfo::GetCalRemainingDays(p);
        EXPECT_EQ(days, c.days) << c.what;
        EXPECT_EQ(CalValidityText(days), QString::fromUtf8(c.text)) << c.what;
        // The last day, with 0 left, does not count as expired yet. INVALID is excluded by name,
        // so the expectation does not depend on which number stands for it.
        EXPECT_EQ(CalValidityExpired(days), c.days != VZ::INVALID && c.days < 0) << c.what;
    }
    // The style is compared character by character, so even a changed space in it fails.
    EXPECT_STREQ(CalExpiredStyle, "background: rgb(200, 0,0);color: yellow;");
}

TEST(DlgSensorRulesTest, RemainingValidityNeedsASensorOfTheProductAndADate)
{
    struct Case
    {
        // A plain int, so that the table can hold codes outside the enumeration, such as -1 or the
        // one after the highest sensor; the cast comes at the call.
        int type;
        bool counted;
    } cases[] = {
        {MarloDev::SENSOR_SF6, true},
        {MarloDev::SENSOR_P6, true},
        {CFG::HighestSensor, true},
        {CFG::HighestSensor + 1, false},
        {MarloDev::SENSOR_NONE, false},
        {-1, false},
#if PRODUCT_PELLIX
        {MarloDev::SENSOR_NOVEC, true},
#elif PRODUCT_TAVRIN
        {MarloDev::SENSOR_HE, true},
#endif
    };
    for (const Case& c : cases) {
        const MarloDev::SensorProfile p = Calibrated(MarloDev::Sensor(c.type), FromToday(-5), 100);
        // Calibrated 5 days ago with a validity of 100 leaves 95; a type that is not counted gives
        // INVALID although its date and validity are good.
        EXPECT_EQ(DlgSensorInfo::GetCalRemainingDays(p), c.counted ? 95 : VZ::INVALID) << c.type;
    }
    // Here the type is a valid one and only the date is missing, which is enough to give INVALID.
    EXPECT_EQ(DlgSensorInfo::GetCalRemainingDays(Calibrated(MarloDev::SENSOR_SF6, VZ::Date(), 100)),
              VZ::INVALID);
    EXPECT_EQ(DlgSensorInfo::GetCalRemainingDays(MarloDev::SensorProfile()), VZ::INVALID);
}

TEST(DlgSensorRulesTest, ProfileDaysReadAsYearsAndDays)
{
    // A year is 365 days throughout, without leap years: 800 is 2 times 365 and 70 over. Singular
    // and plural are chosen for each part on its own, and a remainder of 0 is left out with its "
    // + ". Zero and negative counts give an empty text, whereas INVALID gives the bar.
    struct Case
    {
        VZ::SInt32 days;
        const char* text;
    } cases[] = {
        {365, "1 Jahr"},
        {366, "1 Jahr + 1 Tag"},
        {400, "1 Jahr + 35 Tage"},
        {730, "2 Jahre"},
        {731, "2 Jahre + 1 Tag"},
        {800, "2 Jahre + 70 Tage"},
        {3650, "10 Jahre"},
        // Below a year the days stand alone, without a joining " + ".
        {1, "1 Tag"},
        {35, "35 Tage"},
        {364, "364 Tage"},
        {0, ""},
        {-1, ""},
        {-400, ""},
        {VZ::INVALID, "\u2015"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SensorProfileText::PrintProfDays(c.days), QString::fromUtf8(c.text)) << c.days;
}

TEST(DlgSensorRulesTest, RangeUnitAndVersionEachWithTheirViewsDash)
{
    // The range stays the same through the whole table, so only the unit makes the rows differ.
    MarloDev::SensorProfile p;
    p.rangeMin = -60;
    p.rangeMax = 20;
    struct Case
    {
        // The views part ways on a code outside 0 to 6: after the range the information view puts
        // "?" and the profile view the bar. Codes 2 and 3 carry markup in their texts.
        int unit;
        const char* info;
        const char* profile;
        const char* unitText;
    } cases[] = {
        {0, "-60 \u2025 20 °C", "-60 \u2025 20 °C", "°C"},
        {1, "-60 \u2025 20 °F", "-60 \u2025 20 °F", "°F"},
        {2, "-60 \u2025 20 ppm<sub>v</sub>", "-60 \u2025 20 ppm<sub>v</sub>", "ppm<sub>v</sub>"},
        {3, "-60 \u2025 20 ppm<sub>w</sub>", "-60 \u2025 20 ppm<sub>w</sub>", "ppm<sub>w</sub>"},
        {4, "-60 \u2025 20 Vol.-%", "-60 \u2025 20 Vol.-%", "Vol.-%"},
        {5, "-60 \u2025 20 bar", "-60 \u2025 20 bar", "bar"},
        {6, "-60 \u2025 20 psi", "-60 \u2025 20 psi", "psi"},
        {7, "-60 \u2025 20 ?", "-60 \u2025 20 \u2015", "\u2015"},
        {128, "-60 \u2025 20 ?", "-60 \u2025 20 \u2015", "\u2015"},
        {-1, "-60 \u2025 20 ?", "-60 \u2025 20 \u2015", "\u2015"},
    };
    for (const Case& c : cases) {
        p.unit = c.unit;
        EXPECT_EQ(SensorInfoText::PrintRange(p), QString::fromUtf8(c.info)) << c.unit;
        EXPECT_EQ(SensorProfileText::PrintRange(p), QString::fromUtf8(c.profile)) << c.unit;
        EXPECT_EQ(SensorProfileText::PrintUnit(c.unit), QString::fromUtf8(c.unitText)) << c.unit;
    }
    // A missing end of the range leaves the bar alone, without a unit.
    p.unit = 5;
    // Each pair lacks a different end, so one missing end is enough to drop the other one and the
    // unit as well.
    for (auto ends : {std::make_pair(VZ::INVALID, 10), std::make_pair(0, VZ::INVALID)}) {
        p.rangeMin = ends.first;
        p.rangeMax = ends.second;
        EXPECT_EQ(SensorInfoText::PrintRange(p), noValue);
        EXPECT_EQ(SensorProfileText::PrintRange(p), noValue);
    }

    EXPECT_EQ(SensorInfoText::PrintVerion(SVersion(1, 7)), QStringLiteral("V1.7"));
    EXPECT_EQ(SensorProfileText::PrintVerion(SVersion(1, 7)), QStringLiteral("V1.7"));
    // The two dashes look alike but are different characters: the information view shows U+2014
    // for a missing version and the profile view U+2015.
    EXPECT_EQ(SensorInfoText::PrintVerion(SVersion()), QString(QChar(0x2014)));
    EXPECT_EQ(SensorProfileText::PrintVerion(SVersion()), noValue);
}

TEST(DlgSensorRulesTest, SerialAndDatesShowDashesWhenMissing)
{
    EXPECT_EQ(SensorInfoText::PrintSerial(VZ::String("SN230100")), QStringLiteral("SN230100"));
    EXPECT_EQ(SensorInfoText::PrintSerial(VZ::String()), noValue);
    EXPECT_EQ(SensorProfileText::PrintSerial(VZ::String()), noValue);
    const VZ::Date date(14, 3, 2023);
    EXPECT_EQ(SensorInfoText::PrintCalDate(date), PrintDate(date));
    EXPECT_EQ(SensorProfileText::PrintProfDate(date), PrintDate(date));
    // A missing date keeps its shape, three dashes parted by dots, and does not shrink to the
    // single bar used for a missing serial.
    EXPECT_EQ(SensorInfoText::PrintCalDate(VZ::Date()), noDate);
    EXPECT_EQ(SensorProfileText::PrintProfDate(VZ::Date()), noDate);
}

TEST(DlgSensorRulesTest, TypeNamesFollowTheProduct)
{
    // One row per sensor code with the name expected in each product. A code the product has no
    // name for shows the bar: 10 has a name in one column only, as has 12, while 11 and 128 have
    // none anywhere.
    struct Case
    {
        int code;
        const char* orvane;
        const char* pellix;
        const char* tavrin;
    } cases[] = {
        {0, "SF<sub>6</sub>", "SF<sub>6</sub>", "SF<sub>6</sub>"},
        {1, "SO<sub>2</sub>", "SO<sub>2</sub>", "SO<sub>2</sub>"},
        {2, "Feuchte", "Feuchte", "Feuchte"},
        {3, "HF", "HF", "HF"},
        {4, "CO", "CO", "CO"},
        {5, "\u2015", "O<sub>2</sub>", "O<sub>2</sub>"},
        {6, "H<sub>2</sub>S", "H<sub>2</sub>S", "H<sub>2</sub>S"},
        {7, "Druck", "Druck", "Druck"},
        {8, "\u2015", "CO<sub>2</sub>", "CO<sub>2</sub>"},
        {9, "\u2015", "N<sub>2</sub>", "N<sub>2</sub>"},
        {10, "\u2015", "Novec", "\u2015"},
        {11, "\u2015", "\u2015", "\u2015"},
        {12, "\u2015", "\u2015", "He"},
        {128, "\u2015", "\u2015", "\u2015"},
    };
    for (const Case& c : cases) {
#if PRODUCT_ORVANE
        // The column is picked at compile time, so one build checks one product; a change to the
        // table needs a build of each product to be tested in full.
        const char* name = c.orvane;
#elif PRODUCT_PELLIX
        const char* name = c.pellix;
#else
        const char* name = c.tavrin;
#endif
        EXPECT_EQ(SensorProfileText::PrintType(MarloDev::Sensor(c.code)), QString::fromUtf8(name)) << c.code;
    }
}
