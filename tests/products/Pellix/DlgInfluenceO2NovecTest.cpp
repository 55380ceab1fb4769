// The cross-influence dialog: the table of the settings in its two rows, the
// inner O2 points kept apart as the operator moves one of them, the last
// correction continuing the third segment (and limited), the outer points
// going round through their shown texts, and the settings changed by
// "Anwenden" only.
#include "DlgInfluenceO2Novec.h"
#include "DialogFixture.h"

#include "Fix3.h"
#include "PrintQString.h"
#include "QFixP3SpinBox.h"
#include "Settings.h"
#include "SpinArrows.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using VZ::FixPnt3;
using namespace InfluenceO2NovecRules;

InfluenceMatrix MatrixOf(std::initializer_list<double> v)
{
    InfluenceMatrix t;
    int i = 0;
    for (double d : v)
        t[i++] = F3(d);
    return t;
}

std::string Print(const InfluenceMatrix& t)
{
    return std::string(static_cast<const char*>(BiC(t)));
}

TEST(InfluenceO2NovecRules, MovedPointPushesItsNeighboursApart)
{
    struct Case
    {
        int changed;
        double x1, x2, x3; // after the operator's change
        double e1, e2, e3;
    } cases[] = {
        {1, 4.8, 5, 8, 4.8, 5.3, 8},   // x2 pushed up, x3 far enough
        {1, 4.5, 5, 8, 4.5, 5, 8},     // exactly the distance: left alone
        {1, 7.9, 5, 8, 7.9, 8.4, 8.9}, // x2 pushed, and x3 by it
        {2, 3, 3.2, 8, 2.7, 3.2, 8},   // x1 pushed down
        {2, 3, 7.8, 8, 3, 7.8, 8.3},   // x3 pushed up
        {2, 3, 3.5, 4, 3, 3.5, 4},     // both exactly apart
        {3, 3, 5, 1.5, 0.5, 1, 1.5},   // x2 pushed down, and x1 by it
        {3, 3, 5, 5.4, 3, 4.9, 5.4},   // x2 only
        {3, 3, 5, 5.5, 3, 5, 5.5},     // exactly apart
        {0, 3, 3.1, 3.2, 3, 3.1, 3.2}, // no inner point: nothing
    };
    for (const Case& c : cases) {
        InfluenceMatrix t = MatrixOf({0, 0, c.x1, 0, c.x2, 0, c.x3, 0, 25, 0});
        KeepO2Apart(t, c.changed);
        EXPECT_EQ(Print(t), Print(MatrixOf({0, 0, c.e1, 0, c.e2, 0, c.e3, 0, 25, 0})))
            << "point " << c.changed << " at " << c.x1 << " " << c.x2 << " " << c.x3;
    }
}

TEST(InfluenceO2NovecRules, LastCorrectionContinuesTheThirdSegment)
{
    struct Case
    {
        double x2, y2, x3, y3, x4;
        const char* text;
    } cases[] = {
        {5, 0, 8, 0, 25, "0.0%"},       {5, 1, 8, 2, 25, "7.7%"}, // 2 + 1/3 * 17
        {5, -3, 5.5, 3, 25, "100.0%"},                            // 237, limited
        {5, 3, 5.5, -3, 25, "-100.0%"},                           // -237, limited
        {5, 1, 5, 2, 25, "100.0%"},                               // no width
        {5, 0, 8, -0.3, 25, "-2.0%"},                             // -0.3 - 0.1 * 17
        {5, 0, 8, 0.1, 8, "0.1%"},                                // at x3 itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastCorrectionText(MatrixOf({0, 0, 3, 0, c.x2, c.y2, c.x3, c.y3, c.x4, 0})), c.text)
            << c.x2 << " " << c.y2 << " " << c.x3 << " " << c.y3 << " " << c.x4;
    InfluenceMatrix t = MatrixOf({0, 0, 3, 0, 5, 0, 8, 0, 25, 0});
    t.x4 = FixPnt3();
    EXPECT_EQ(LastCorrectionText(t), "---%");
}

TEST(InfluenceO2NovecRules, OuterPointsGoRoundThroughTheirTexts)
{
    struct Case
    {
        double v;
        const char* text;
        double back;
    } cases[] = {
        {0, "0%", 0}, {25, "25%", 25}, {25.5, "26%", 26}, {25.499, "25%", 25}, {-0.5, "-1%", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OuterText(F3(c.v)), c.text) << c.v;
        EXPECT_EQ(OuterValue(c.text), F3(c.back)) << c.text;
    }
    EXPECT_EQ(OuterText(FixPnt3()), "---%");
    EXPECT_EQ(OuterValue("---%").Eject(), VZ::INVALID);
    EXPECT_EQ(OuterValue("7.7%"), F3(7.7));
}

class DlgInfluenceO2NovecTest : public DialogFixture
{
protected:
    QFixP3SpinBox* Box(DlgInfluenceO2Novec& dlg, const char* name)
    {
        return dlg.findChild<QFixP3SpinBox*>(QString::fromLatin1(name));
    }
    QString Text(DlgInfluenceO2Novec& dlg, const char* name)
    {
        return dlg.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // The six boxes' texts in table order: x1, y1, x2, y2, x3, y3.
    QStringList Boxes(DlgInfluenceO2Novec& dlg)
    {
        QStringList texts;
        for (const char* name : {"setO2A", "setNovecA", "setO2B", "setNovecB", "setO2C", "setNovecC"})
            texts << Box(dlg, name)->text();
        return texts;
    }
};

TEST_F(DlgInfluenceO2NovecTest, FactoryTableShowsInBothRows)
{
    settings.influenceO2Novec = def.influenceO2Novec;
    DlgInfluenceO2Novec dlg;
    EXPECT_EQ(Text(dlg, "O20Label"), "0%");
    EXPECT_EQ(Text(dlg, "O2100Label"), "25%");
    EXPECT_EQ(Text(dlg, "novec0Label"), "0%");
    EXPECT_EQ(Text(dlg, "novec100Label"), "0.0%");
    EXPECT_EQ(Boxes(dlg), QStringList({"3.00%", "0.0%", "5.00%", "0.0%", "8.00%", "0.0%"}));
    EXPECT_EQ(Print(dlg.FromSpinBoxes()), Print(def.influenceO2Novec));
}

TEST_F(DlgInfluenceO2NovecTest, BoxesHoldTheirRangesAndRasters)
{
    struct Case
    {
        const char* name;
        double min, max, raster;
    } cases[] = {
        {"setO2A", 0.5, 19, 0.01}, {"setO2B", 1, 19.5, 0.01}, {"setO2C", 1.5, 20, 0.01},
        {"setNovecA", -3, 3, 0.1}, {"setNovecB", -3, 3, 0.1}, {"setNovecC", -3, 3, 0.1},
    };
    DlgInfluenceO2Novec dlg;
    for (const Case& c : cases) {
        QFixP3SpinBox* box = Box(dlg, c.name);
        EXPECT_EQ(box->minimum(), F3(c.min)) << c.name;
        EXPECT_EQ(box->maximum(), F3(c.max)) << c.name;
        EXPECT_EQ(box->GetRaster(), F3(c.raster)) << c.name;
    }
}

TEST_F(DlgInfluenceO2NovecTest, MovingAnO2PointPushesItsNeighbours)
{
    struct Case
    {
        const char* box;
        double value;
        QStringList o2; // x1, x2, x3 afterwards
    } cases[] = {
        {"setO2A", 4.8, {"4.80%", "5.30%", "8.00%"}},
        {"setO2A", 4.5, {"4.50%", "5.00%", "8.00%"}},
        {"setO2C", 1.5, {"0.50%", "1.00%", "1.50%"}},
        {"setO2B", 19.5, {"3.00%", "19.50%", "20.00%"}},
    };
    for (const Case& c : cases) {
        settings.influenceO2Novec = def.influenceO2Novec;
        DlgInfluenceO2Novec dlg;
        Box(dlg, c.box)->setValue(F3(c.value));
        EXPECT_EQ(
            QStringList({Box(dlg, "setO2A")->text(), Box(dlg, "setO2B")->text(), Box(dlg, "setO2C")->text()}),
            c.o2)
            << c.box << " " << c.value;
    }
}

TEST_F(DlgInfluenceO2NovecTest, ShowingATableMovesNothing)
{
    // Points closer than the distance stay as the settings hold them: filling
    // the form pushes no neighbour.
    settings.influenceO2Novec = MatrixOf({0, 0, 3, 0.5, 3.2, 1, 3.4, 1.5, 25, 0});
    DlgInfluenceO2Novec dlg;
    EXPECT_EQ(Boxes(dlg), QStringList({"3.00%", "0.5%", "3.20%", "1.0%", "3.40%", "1.5%"}));
}

TEST_F(DlgInfluenceO2NovecTest, LastCorrectionFollowsTheInnerCorrections)
{
    settings.influenceO2Novec = def.influenceO2Novec;
    DlgInfluenceO2Novec dlg;
    Box(dlg, "setNovecB")->setValue(F3(1));
    EXPECT_EQ(Text(dlg, "novec100Label"), "-5.7%"); // 0 - 1/3 * 17
    Box(dlg, "setNovecC")->setValue(F3(2));
    EXPECT_EQ(Text(dlg, "novec100Label"), "7.7%");

    settings.influenceO2Novec = MatrixOf({0, 0, 3, 0, 5, -3, 5.5, 3, 25, 0});
    DlgInfluenceO2Novec steep;
    EXPECT_EQ(Text(steep, "novec100Label"), "100.0%");
    // An O2 point moved recomputes it as well.
    Box(steep, "setO2C")->setValue(F3(8));
    EXPECT_EQ(Text(steep, "novec100Label"), "37.0%"); // 3 + 6/3 * 17
}

// The boxes take no focus from a tap: a value stepped with the arrows is not
// left marked as a selection.
TEST_F(DlgInfluenceO2NovecTest, AStepLeavesTheValueUnmarked)
{
    const struct
    {
        const char* box;
        const char* stepped; // one up, one up, one down
    } cases[] = {
        {"setO2A", "3.01%"},   {"setO2B", "5.01%"},   {"setO2C", "8.01%"},
        {"setNovecA", "0.1%"}, {"setNovecB", "0.1%"}, {"setNovecC", "0.1%"},
    };
    for (const auto& c : cases) {
        settings.influenceO2Novec = def.influenceO2Novec;
        DlgInfluenceO2Novec dlg;
        dlg.show();
        QFixP3SpinBox* box = Box(dlg, c.box);
        // The up button at the right, the down button at the left.
        const QPoint up(box->width() - 22, box->height() / 2), down(22, box->height() / 2);
        for (const QPoint& at : {up, up, down})
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
        EXPECT_EQ(box->text(), c.stepped) << c.box;
        EXPECT_EQ(box->findChild<QLineEdit*>()->selectedText(), QString()) << c.box;
    }
}

// An arrow held down steps again and again on every box, an O2 point also
// while it pushes its neighbours along.
TEST_F(DlgInfluenceO2NovecTest, HeldArrowsRepeat)
{
    std::vector<std::string> wrong;
    for (const char* name : {"setO2A", "setO2B", "setO2C", "setNovecA", "setNovecB", "setNovecC"}) {
        for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            // The O2 points 0.5 apart, the distance they keep.
            settings.influenceO2Novec = MatrixOf({0, 0, 3, 0, 3.5, 0, 4, 0, 25, 0});
            DlgInfluenceO2Novec dlg;
            dlg.show();
            const std::string stopped = HeldArrowStops(*Box(dlg, name), arrow, name);
            if (!stopped.empty())
                wrong.push_back(stopped);
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>());
}

TEST_F(DlgInfluenceO2NovecTest, ApplyStoresTheShownTable)
{
    settings.influenceO2Novec = MatrixOf({0, 0, 3, 0, 5, 0, 8, 0, 25.5, 0});
    WhenOpen([](QDialog& dlg) {
        EXPECT_EQ(dlg.findChild<QLabel*>("O2100Label")->text(), "26%");
        dlg.findChild<QFixP3SpinBox*>("setNovecB")->setValue(F3(1));
        dlg.findChild<QFixP3SpinBox*>("setNovecC")->setValue(F3(2));
        Click(dlg, "buttonApply");
    });
    EXPECT_TRUE(DlgInfluenceO2Novec::Show());
    // x4 whole, y4 as shown: the slope continued to 26.
    EXPECT_EQ(Print(settings.influenceO2Novec),
              "0.000,0.000,3.000,0.000,5.000,1.000,8.000,2.000,26.000,8.000");
}

TEST_F(DlgInfluenceO2NovecTest, CancelLeavesTheSettings)
{
    settings.influenceO2Novec = MatrixOf({0, 0, 3, 0.5, 5, 1, 8, 1.5, 25, 0});
    const std::string before = Print(settings.influenceO2Novec);
    for (const char* close : {"buttonCancel", ""}) {
        WhenOpen([close](QDialog& dlg) {
            dlg.findChild<QFixP3SpinBox*>("setO2A")->setValue(F3(7));
            dlg.findChild<QFixP3SpinBox*>("setNovecC")->setValue(F3(-2));
            if (*close)
                Click(dlg, close);
            else
                dlg.reject(); // closed otherwise
        });
        EXPECT_FALSE(DlgInfluenceO2Novec::Show()) << close;
        EXPECT_EQ(Print(settings.influenceO2Novec), before) << close;
    }
}

} // namespace
