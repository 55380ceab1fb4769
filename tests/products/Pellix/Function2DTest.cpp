/*
 * Tests Function2D, a table of values over an x and a y axis, in its three roles: writing itself
 * as text, reading such text back, and interpolating between its points. Most cases build a small
 * function with Grid() or fromString() and then check axes, tag and single values. Reading either
 * replaces the whole content or, on faulty text, changes nothing. The last test reads the factory
 * grid from the product's resources and checks its values and some interpolated corrections.
 */
#include "Function2D.h"

#include "Resources.h"

#include <QFile>
#include <gtest/gtest.h>

// The factory grid is a resource of the product's static library.
static QString FactoryGridText()
{
    // Comes before the open, because resources linked in from a static library have to be
    // registered before a ":/" path can find them.
    InitResources();
    QFile file(QStringLiteral(":/DefaultGridPointFile1.cfg"));
    // The empty text returned here is one that fromString() accepts, so a missing resource shows
    // up in the caller's tag check and not in its ASSERT_TRUE.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

namespace {

// Takes the values row by row, x running fastest, with the first row for y[0]. With x {0, 10.5}
// and y {900, 1100}, the second value lands at (1, 0) and the third at (0, 1). v must hold at
// least x.size() * y.size() values, as the loop doesn't check.
Function2D Grid(const QVector<double>& x, const QVector<double>& y, const std::vector<double>& v)
{
    Function2D f;
    f.setAxisGridPoints(x, y);
    size_t k = 0;
    for (int iy = 0; iy < y.size(); ++iy)
        for (int ix = 0; ix < x.size(); ++ix)
            f.gridPointValue(ix, iy) = v[k++];
    return f;
}

TEST(Function2D, TextFormDrawsTheGridAndReadsBack)
{
    Function2D f = Grid({0, 10.5}, {900, 1100}, {0.1, -0.25, 1.125, 9.999});
    f.tag() = QStringLiteral("Probe");
    // The rows run from the highest y down, as in a drawing, with the x axis as the last line, so
    // the value order differs from that given to Grid().
    const QString expected = QStringLiteral("# 2D funktion 2x2 gridpoints\r\n"
                                            "\r\n"
                                            "tag: \"Probe\"\r\n"
                                            "\r\n"
                                            "#      .\r\n"
                                            "#   Y /|\\\r\n"
                                            "#      |\r\n"
                                            "#    --+--> X\r\n"
                                            "#      |\r\n"
                                            "\r\n"
                                            "  1100.000 |   1.125 |   9.999 \r\n"
                                            "   900.000 |   0.100 |  -0.250 \r\n"
                                            "#----------+---------+---------\r\n"
                                            "           |   0.000 |  10.500 \r\n");
    EXPECT_EQ(f.toString(), expected);

    Function2D g;
    ASSERT_TRUE(g.fromString(f.toString()));
    EXPECT_EQ(g.xAxisGridPoints(), f.xAxisGridPoints());
    EXPECT_EQ(g.yAxisGridPoints(), f.yAxisGridPoints());
    EXPECT_EQ(g.tag(), QStringLiteral("Probe"));
    // Exact comparison holds because these values have at most three decimals, so the printed text
    // parses to the same doubles.
    for (int iy = 0; iy < 2; ++iy)
        for (int ix = 0; ix < 2; ++ix)
            EXPECT_EQ(g.gridPointValue(ix, iy), f.gridPointValue(ix, iy));

    // Values beyond three decimals come back rounded to them.
    Function2D h = Grid({1}, {2}, {0.12345});
    ASSERT_TRUE(g.fromString(h.toString()));
    EXPECT_DOUBLE_EQ(g.gridPointValue(0, 0), 0.123);
}

TEST(Function2D, ReadsAnyBlankAndLineEndLayout)
{
    // The same grid in three layouts: line ends of LF, CR alone and CRLF, and columns parted by
    // bars, tabs or spaces, with exponents in the last one.
    const QString texts[] = {
        QStringLiteral("# grid\n 1100 |1.125| 9.999\n  900 0.1 -0.25\n# rule\n\t|0\t|  10.5 |\n"),
        QStringLiteral("tag: \"Probe\"\r1100 1.125 9.999\r\r900 0.1 -0.25\r# comment\r0 10.5"),
        QStringLiteral("1100 1.125 9.999\r\n#\r\n900 1e-1 -25e-2\f\r\n  0 1.05E1  \r\n"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Function2D f;
        ASSERT_TRUE(f.fromString(text));
        EXPECT_EQ(f.xAxisGridPoints(), (QVector<double>{0, 10.5}));
        EXPECT_EQ(f.yAxisGridPoints(), (QVector<double>{900, 1100}));
        // These two points tell mistakes apart: swapped axes would give 1.125 here, and rows taken
        // in text order 9.999.
        EXPECT_DOUBLE_EQ(f.gridPointValue(1, 0), -0.25);
        EXPECT_DOUBLE_EQ(f.gridPointValue(0, 1), 1.125);
    }
}

TEST(Function2D, AFaultyTextLeavesTheFunctionAsItWas)
{
    // The last line is the x axis with two points, so a row needs its y point and exactly two
    // values.
    const char* faulty[] = {
        "900 0.1 -0.25 0.3\n0 10.5",         // a value too many
        "900 0.1\n0 10.5",                   // one too few
        "900 0.1 abc\n0 10.5",               // a word for a number
        "hPa 0.1 0.2\n0 10.5",               // a word for a y point
        "900 0.1 0.2\n0 ten",                // a word in the x axis
        "tag: \"a:b\"\n900 0.1 0.2\n0 10.5", // the quoted tag holds ':'
        "tag: Probe\n900 0.1 0.2\n0 10.5",   // the tag without quotes
        // Numbers that are no values: infinity, NaN, beyond double.
        "900 nan 0.2\n0 10.5",
        "900 0.1 inf\n0 10.5",
        "-inf 0.1 0.2\n0 10.5",
        "900 0.1 0.2\n0 1e999",
        "900 0.1 0.2\nnan 10.5",
    };
    // Axes, values and tag all differ from those in the faulty texts, so even a partial takeover
    // would change the written form compared below.
    Function2D f = Grid({1, 2}, {3}, {4, 5});
    f.tag() = QStringLiteral("kept");
    const QString before = f.toString();
    for (const char* text : faulty) {
        EXPECT_FALSE(f.fromString(QString::fromLatin1(text))) << text;
        EXPECT_EQ(f.toString(), before) << text;
    }
}

TEST(Function2D, CommentsAloneOrOneLineGiveAnEmptyFunction)
{
    Function2D f = Grid({1}, {2}, {3});
    f.tag() = QStringLiteral("old");
    // An empty text is no fault: it succeeds and clears the old values and the tag.
    ASSERT_TRUE(f.fromString(QString()));
    EXPECT_TRUE(f.isEmpty());
    EXPECT_TRUE(f.tag().isEmpty());
    ASSERT_TRUE(f.fromString(QStringLiteral("# only\r\n# comments\r\n")));
    EXPECT_TRUE(f.isEmpty());
    // One data line is the x axis; no rows, no values.
    ASSERT_TRUE(f.fromString(QStringLiteral("tag\n tag:\n | 1 | 2 | 3")));
    // Empty means without values; the x axis may still hold points.
    EXPECT_TRUE(f.isEmpty());
    EXPECT_EQ(f.xAxisGridPoints(), (QVector<double>{1, 2, 3}));
    EXPECT_TRUE(f.tag().isEmpty()); // tag lines without a text are ignored
    f.setAxisGridPoints({1, 2}, {});
    EXPECT_TRUE(f.isEmpty());
    // isEmpty() was true before this call, so the x axis is what shows its effect.
    f.clear();
    EXPECT_TRUE(f.xAxisGridPoints().isEmpty());
}

TEST(Function2D, InterpolatesBilinearlyAndHoldsTheEdges)
{
    // The rows are 0, 1, 4 at 900 and 2, 3, 8 at 1000. The slope changes at x = 10, so a wrongly
    // chosen interval gives a wrong value.
    const Function2D f = Grid({0, 10, 20}, {900, 1000}, {0, 1, 4, 2, 3, 8});
    struct
    {
        double x, y, v;
    } cases[] = {
        {10, 900, 1},    // a grid point
        {20, 1000, 8},   // the corner
        {25, 1100, 8},   // beyond the corner
        {-5, 800, 0},    // before the first corner
        {5, 900, 0.5},   // along x
        {0, 950, 1},     // along y
        {5, 950, 1.5},   // inside: (0.5 + 2.5) / 2
        {15, 975, 4.75}, // 2.5 on 900 and 5.5 on 1000, three quarters on
        {30, 950, 6},    // held in x, interpolated in y
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(f.value(c.x, c.y), c.v) << c.x << " " << c.y;
    // A single point has no neighbour to interpolate with, so its value holds everywhere, on
    // either side of both axes.
    const Function2D one = Grid({3}, {7}, {0.25});
    for (double x : {-100.0, 3.0, 100.0})
        EXPECT_DOUBLE_EQ(one.value(x, x * 10), 0.25);
}

TEST(Function2D, FactoryTableOfTheAirPressureCorrection)
{
    Function2D f;
    ASSERT_TRUE(f.fromString(FactoryGridText()));
    EXPECT_EQ(f.tag(), QStringLiteral("Werkseinstellung"));
    EXPECT_EQ(f.xAxisGridPoints(), (QVector<double>{0, 3.85, 6.54, 9.91}));
    EXPECT_EQ(f.yAxisGridPoints(), (QVector<double>{700, 800, 900, 950}));
    const double rows[4][4] = {{1.154, 1.100, 1.242, 1.702},
                               {0.651, 0.600, 0.720, 0.972},
                               {0.318, 0.250, 0.338, 0.433},
                               {0, 0, 0, 0}};
    // The table above is indexed by row first, gridPointValue() by x first.
    for (int iy = 0; iy < 4; ++iy)
        for (int ix = 0; ix < 4; ++ix)
            EXPECT_DOUBLE_EQ(f.gridPointValue(ix, iy), rows[iy][ix]) << ix << "," << iy;
    EXPECT_DOUBLE_EQ(f.value(3.85, 900), 0.25);
    EXPECT_DOUBLE_EQ(f.value(5, 1013), 0);     // above the table: no correction
    EXPECT_DOUBLE_EQ(f.value(20, 600), 1.702); // beyond both ends
    // 5 % at 850 hPa: between 3.85 and 6.54 on the rows 800 and 900.
    const double t = (5 - 3.85) / (6.54 - 3.85);
    // 850 lies midway between the two rows, so their plain mean is the expected value: about
    // 0.6513 and 0.2876 give 0.4695.
    const double at800 = 0.600 + t * (0.720 - 0.600), at900 = 0.250 + t * (0.338 - 0.250);
    EXPECT_NEAR(f.value(5, 850), (at800 + at900) / 2, 1e-12);
    EXPECT_NEAR(f.value(5, 850), 0.4695, 1e-4);
}

} // namespace
