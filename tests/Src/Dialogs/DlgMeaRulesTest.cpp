// The decisions of the measurement dialogs: the interval rows of a series,
// the pump-back limit as the emptying choices print it in each unit of each
// product, and the pictures of a verdict.
#include "DlgMeaRules.h"

#include <gtest/gtest.h>

TEST(DlgMeaRulesTest, StoredIntervalShowsTheFirstRowThatReachesIt)
{
    struct Case
    {
        int minutes;
        const char* name;
    } cases[] = {
        {VZ::INVALID, "1 min"}, {-5, "1 min"}, {0, "1 min"},   {1, "1 min"},   {2, "5 min"},
        {45, "45 min"},         {46, "1 h"},   {100, "2 h"},   {120, "2 h"},   {121, "2:30 h"},
        {720, "12 h"},          {721, "24 h"}, {1440, "24 h"}, {2000, "24 h"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(meaIntervals[MeaIntervalRow(c.minutes)].name, c.name) << c.minutes;
    // The rows grow, from one minute to a day.
    EXPECT_EQ(meaIntervals[0].minutes, 1);
    EXPECT_EQ(meaIntervals[MeaIntervalCount - 1].minutes, 1440);
    for (int row = 1; row < MeaIntervalCount; ++row)
        EXPECT_GT(meaIntervals[row].minutes, meaIntervals[row - 1].minutes);
}

TEST(DlgMeaRulesTest, PumpBackLimitKeepsTheDecimalsOfItsUnit)
{
    const QString pattern = QStringLiteral("(max. %1 %2 abs.)");
    struct Case
    {
        Pressure::Unit unit;
        const char* text;
    } cases[] = {
#if PRODUCT_TAVRIN
        {Pressure::BAR, "(max. 10 bar abs.)"},
        {Pressure::KPA, "(max. 1000 kPa abs.)"},
        {Pressure::PSI, "(max. 145 psi abs.)"},
        {Pressure::MPA, "(max. 1 MPa abs.)"},
#else
        {Pressure::BAR, "(max. 11 bar abs.)"},
        {Pressure::KPA, "(max. 1100 kPa abs.)"},
        {Pressure::PSI, "(max. 160 psi abs.)"},
        // Rounded to a whole number this would read 1 MPa, below the 11 bar
        // the same limit shows in bar.
        {Pressure::MPA, "(max. 1.1 MPa abs.)"},
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(PumpBackLimitText(pattern, c.unit), QString::fromUtf8(c.text)) << c.unit;
}

TEST(DlgMeaRulesTest, LimitNumberIsTheShortestExactText)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {11, "11"}, {1.1, "1.1"}, {1.25, "1.25"}, {0.125, "0.125"}, {-0.5, "-0.5"}, {0, "0"}, {160, "160"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintLimitNum(VZ::FixPnt3(c.value, VZ::ROUND)), QLatin1String(c.text)) << c.value;
    EXPECT_EQ(PrintLimitNum(VZ::FixPnt3(VZ::INVALID)), QStringLiteral("---"));
}

TEST(DlgMeaRulesTest, VerdictPictures)
{
    EXPECT_STREQ(ReportIcon(Mea::NORMAL), MeaPassedIcon);
    EXPECT_STREQ(ReportIcon(Mea::ABOVE_MAX), MeaFailedIcon);
    EXPECT_STREQ(ReportIcon(Mea::BELOW_MIN), MeaFailedIcon);
    EXPECT_STREQ(ReportIcon(Mea::NO_REPORT), MeaNeutralIcon);
    EXPECT_STREQ(ResultIcon(Mea::PASSED), MeaPassedIcon);
    EXPECT_STREQ(ResultIcon(Mea::FAILED), MeaFailedIcon);
    EXPECT_EQ(ResultIcon(Mea::NO_RESULT), nullptr);
    EXPECT_EQ(ResultIcon(static_cast<Mea::Result>(3)), nullptr);
}
