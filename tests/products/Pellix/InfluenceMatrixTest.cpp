/*
 * Tests InfluenceMatrix, a table of five points that gives a correction for an O2 content. Lookups
 * interpolate between neighbouring points and hold the first and last correction outside them. The
 * BiC functions turn a table into a text of ten numbers and back, with a fallback table for texts
 * of another length. Results are compared through Eject() in whole thousandths, so no
 * floating-point tolerance is needed.
 */
#include "InfluenceMatrix.h"
#include "Settings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

VZ::FixPnt3 F(double v)
{
    return VZ::FixPnt3(v, VZ::ROUND);
}

// Fixes the O2 points at 0, 3, 5, 8 and 25, so that the tests vary only the corrections.
InfluenceMatrix Table(double y0, double y1, double y2, double y3, double y4)
{
    return InfluenceMatrix(F(0), F(y0), F(3), F(y1), F(5), F(y2), F(8), F(y3), F(25), F(y4));
}

} // namespace

TEST(InfluenceMatrix, TheFactoryTableCorrectsNothing)
{
    const InfluenceMatrix& table = def.influenceO2Novec;
    for (double o2 : {-5.0, 0.0, 2.9, 3.0, 7.5, 25.0, 100.0}) {
        SCOPED_TRACE(o2);
        EXPECT_EQ(table.influenceFor(F(o2)).Eject(), 0);
    }
    // A default-constructed number stands for an unknown content, yet the result is a plain 0 and
    // not unknown.
    EXPECT_EQ(table.influenceFor(VZ::FixPnt3()).Eject(), 0);
}

TEST(InfluenceMatrix, InterpolatesBetweenPointsAndHoldsTheEnds)
{
    struct
    {
        double o2;
        VZ::SInt32 thousandths;
    } cases[] = {
        {1.5, 500}, {4, 1000}, {6.5, 1500}, {8, 2000},    {30, 5000},    {25, 5000}, {3, 1000},
        {0, 0},     {-1, 0},   {5, 1000},   {16.5, 3500}, {2.999, 1000}, // 999.67 thousandths, rounded by the
                                                                         // interpolation
    };
    // Halfway between 8 and 25, at 16.5, the corrections 2 and 5 give 3.5. Between 3 and 5 the
    // table is flat, so 4 gives 1.
    const InfluenceMatrix table = Table(0, 1, 1, 2, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.o2);
        EXPECT_EQ(table.influenceFor(F(c.o2)).Eject(), c.thousandths);
    }
    // An unknown O2 content lies below every point.
    EXPECT_EQ(Table(0.7, 1, 1, 2, 5).influenceFor(VZ::FixPnt3()).Eject(), 700);
}

TEST(InfluenceMatrix, TextFormHoldsTheTenValuesInOrder)
{
    EXPECT_EQ(std::string(BiC(def.influenceO2Novec)),
              "0.000,0.000,3.000,0.000,5.000,0.000,8.000,0.000,25.000,0.000");
    EXPECT_EQ(std::string(BiC(Table(0, 1, -0.4, 2, 5))),
              "0.000,0.000,3.000,1.000,5.000,-0.400,8.000,2.000,25.000,5.000");
    InfluenceMatrix withGap = Table(0, 1, 1, 2, 5);
    // An unknown number is written as "---" and keeps its place, so the text still has ten parts.
    withGap.x2 = VZ::FixPnt3();
    EXPECT_EQ(std::string(BiC(withGap)), "0.000,0.000,3.000,1.000,---,1.000,8.000,2.000,25.000,5.000");
}

TEST(InfluenceMatrix, ReadingTakesTheTextOnlyWithExactlyTenParts)
{
    // The nines occur in none of the texts below, so they show that the fallback was taken.
    const InfluenceMatrix fallback = Table(9, 9, 9, 9, 9);
    struct
    {
        const char* text;
        const char* reads; // written back
    } cases[] = {
        {"1,2,3", "0.000,9.000,3.000,9.000,5.000,9.000,8.000,9.000,25.000,9.000"},
        {"", "0.000,9.000,3.000,9.000,5.000,9.000,8.000,9.000,25.000,9.000"},
        {"0,0,1,0,2,0,3,0,4", "0.000,9.000,3.000,9.000,5.000,9.000,8.000,9.000,25.000,9.000"},
        {"0,0,1,0,2,0,3,0,4,0,5", "0.000,9.000,3.000,9.000,5.000,9.000,8.000,9.000,25.000,9.000"},
        {"0,0.1,1,0.2,2,0.3,3,0.4,4,0.5", "0.000,0.100,1.000,0.200,2.000,0.300,3.000,0.400,4.000,0.500"},
        {"0,0,1,x,2,0,3,0,4,0", "0.000,0.000,1.000,---,2.000,0.000,3.000,0.000,4.000,0.000"},
        {"0,0,1,---,2,,3,0,4,0", "0.000,0.000,1.000,---,2.000,---,3.000,0.000,4.000,0.000"},
        {"0,1.2346,1,0,2,0,3,0,4,0", "0.000,1.235,1.000,0.000,2.000,0.000,3.000,0.000,4.000,0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InfluenceMatrix table;
        // Nine or eleven parts bring in the whole fallback. With ten parts, an unreadable one
        // becomes unknown at its own place and the others are kept.
        BiC(VZ::String(c.text), table, fallback);
        EXPECT_EQ(std::string(BiC(table)), c.reads);
    }
}

TEST(InfluenceMatrix, ASavedTableReadsBackUnchanged)
{
    const InfluenceMatrix table = Table(-0.25, 0.5, 1.125, 2, 4.75);
    InfluenceMatrix back;
    // The inner call writes the text and the outer one reads it. Three decimals are enough for
    // these values, so nothing is lost on the way.
    BiC(BiC(table), back, InfluenceMatrix());
    for (int i = 0; i < InfluenceMatrix::Count; ++i)
        EXPECT_EQ(back[i].Eject(), table[i].Eject()) << i;
}
