/*
 * Checks the shutdown countdown: what Show returns and what IsShuttingDown reports, depending on
 * how the dialog ends. A script given to WhenOpen before Show works on the open dialog, moving the
 * count by calling its timer slot or tapping its buttons. The figure starts at 10, and the tick
 * after 0 closes the dialog with a confirmation. Ended earlier by Cancel or Escape, the result is
 * a refusal, unless the display has already reached 0. IsShuttingDown is true while the dialog is
 * open and afterwards keeps the result, so tests must not count on its being false at their start.
 */
#include "DlgShutdown.h"
#include "DialogFixture.h"

#include <QLabel>
#include <QTest>
#include <vector>

class DlgShutdownTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The test steps the countdown itself; its own timer stays quiet.
        SetDlgSecond(1000000);
    }

    // One tick of the countdown; the figure shown afterwards, or -1 when
    // the countdown has closed.
    static int Tick(QDialog& dlg)
    {
        // The slot is called by its name and runs before the call returns, so the label can be
        // read straight after. Should the slot be renamed, this still compiles, but the figure no
        // longer moves.
        QMetaObject::invokeMethod(&dlg, "OnTimeout");
        return dlg.isVisible() ? dlg.findChild<QLabel*>("labelTime")->text().toInt() : -1;
    }
};

TEST_F(DlgShutdownTest, CountsTenToZeroAndConfirmsOnTheEleventhTick)
{
    std::vector<int> shown;
    bool duringShow = false;
    WhenOpen([&](QDialog& dlg) {
        dlg.activateWindow();
        QApplication::setActiveWindow(&dlg);
        duringShow = DlgShutdown::IsShuttingDown();
        shown.push_back(dlg.findChild<QLabel*>("labelTime")->text().toInt());
        // Ten ticks lead from 10 to 0 and the eleventh closes the dialog, which Tick reports as
        // -1; with the figure read at the start that makes twelve entries.
        for (int i = 0; i < 11; ++i)
            shown.push_back(Tick(dlg));
    });
    EXPECT_TRUE(DlgShutdown::Show());
    EXPECT_TRUE(duringShow);
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
    EXPECT_TRUE(DlgShutdown::IsShuttingDown()); // stays for the rest of the run
}

TEST_F(DlgShutdownTest, HeldAtNineWhileAnotherWindowIsActive)
{
    QWidget other;
    other.show();
    std::vector<int> shown;
    WhenOpen([&](QDialog& dlg) {
        QApplication::setActiveWindow(&dlg);
        shown.push_back(Tick(dlg));
        shown.push_back(Tick(dlg));
        QApplication::setActiveWindow(&other); // a message box in front
        // With the other window active a tick sets the figure to 9, even up from 8, and the next
        // one leaves it there. Once the dialog is active again, nine ticks lead from 8 to 0 and
        // the tenth closes it.
        shown.push_back(Tick(dlg));
        shown.push_back(Tick(dlg));
        QApplication::setActiveWindow(&dlg);
        for (int i = 0; i < 10; ++i)
            shown.push_back(Tick(dlg));
    });
    EXPECT_TRUE(DlgShutdown::Show());
    EXPECT_EQ(shown, (std::vector<int>{9, 8, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
}

TEST_F(DlgShutdownTest, ButtonsDecideTheResult)
{
    struct Case
    {
        // The figure shown at the tap is 10 less these ticks. After 9 the display shows 1 and
        // Cancel still refuses; after 10 it shows 0 and Cancel confirms.
        int ticksFirst;
        const char* button;
        bool confirmed;
    } cases[] = {
        {0, "buttonCancel", false}, {3, "buttonSkip", true},
        {0, "buttonSkip", true},    {10, "buttonCancel", true}, // Cancel while the display shows 0
        {9, "buttonCancel", false},
    };
    for (const Case& c : cases) {
        bool duringShow = false;
        WhenOpen([&](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            duringShow = DlgShutdown::IsShuttingDown();
            for (int i = 0; i < c.ticksFirst; ++i)
                Tick(dlg);
            Click(dlg, c.button);
        });
        EXPECT_EQ(DlgShutdown::Show(), c.confirmed) << c.button << c.ticksFirst;
        EXPECT_TRUE(duringShow);
        // The last row refuses after rows that confirmed, so it also shows that a confirmed
        // shutdown does not stick once a later countdown is cancelled.
        EXPECT_EQ(DlgShutdown::IsShuttingDown(), c.confirmed);
    }
}

TEST_F(DlgShutdownTest, EveryOpeningStartsAtTenWithinTheBoxLimits)
{
    // The first run is cancelled with 6 on the display; the second must start at 10 again and not
    // go on from there.
    for (int run = 0; run < 2; ++run) {
        int first = -1;
        QSize size;
        WhenOpen([&](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            first = dlg.findChild<QLabel*>("labelTime")->text().toInt();
            size = dlg.size();
            for (int i = 0; i < 4; ++i)
                Tick(dlg);
            Click(dlg, "buttonCancel");
        });
        EXPECT_FALSE(DlgShutdown::Show()) << run;
        EXPECT_EQ(first, 10) << run;
        EXPECT_GE(size.width(), 400);
        EXPECT_LE(size.width(), 600);
        EXPECT_GE(size.height(), 200);
        EXPECT_LE(size.height(), 400);
    }
}

TEST_F(DlgShutdownTest, ClosedAnotherWayTheCountDecides)
{
    // Escape on an attached keyboard: like Cancel, the figure shown decides.
    for (int ticks : {3, 10}) {
        // After 3 ticks the display shows 7 and Escape refuses; after 10 it shows 0 and Escape
        // confirms.
        WhenOpen([&](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            for (int i = 0; i < ticks; ++i)
                Tick(dlg);
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        EXPECT_EQ(DlgShutdown::Show(), ticks == 10) << ticks;
        EXPECT_EQ(DlgShutdown::IsShuttingDown(), ticks == 10) << ticks;
    }
}

TEST_F(DlgShutdownTest, RunsOutOnItsOwnTimer)
{
    // Replaces the long second set in SetUp, so that the dialog's own timer does the counting. The
    // script neither ticks nor taps, and Show returns only because the countdown runs out.
    SetDlgSecond(1);
    bool during = false;
    WhenOpen([&](QDialog& dlg) {
        QApplication::setActiveWindow(&dlg);
        during = DlgShutdown::IsShuttingDown();
    });
    EXPECT_TRUE(DlgShutdown::Show());
    EXPECT_TRUE(during);
}

// A tap and a tick of the countdown that a busy machine runs in one pass of
// the event loop: the first of them decides, the later one has no say.
TEST_F(DlgShutdownTest, TheFirstOfATapAndATickInOnePassDecides)
{
    struct
    {
        const char* what;
        std::vector<const char*> taps; // before the last tick, at 1 shown
        bool tickFirst;                // the tick to 0 and the close come first
        bool confirmed;
    } cases[] = {
        {"Cancel at 1, then the tick", {"buttonCancel"}, false, false},
        {"Cancel, then the switch-off button", {"buttonCancel", "buttonSkip"}, false, false},
        {"the switch-off button, then Cancel", {"buttonSkip", "buttonCancel"}, false, true},
        {"the countdown closes, then Cancel", {"buttonCancel"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WhenOpen([&](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            // Ticks until the display shows 1, or 0 where the countdown is to close first; the
            // work is done in the condition, so the body is empty.
            while (Tick(dlg) > (c.tickFirst ? 0 : 1)) {
            }
            // This tick comes at 0 and closes the dialog, so the taps that follow reach one that
            // has already decided.
            if (c.tickFirst)
                Tick(dlg);
            for (const char* tap : c.taps)
                Click(dlg, tap);
            // This tick would take the figure from 1 to 0, where Cancel counts as a confirmation.
            // The result must therefore be fixed at the tap and not worked out from the figure
            // later.
            if (!c.tickFirst)
                Tick(dlg);
        });
        EXPECT_EQ(DlgShutdown::Show(), c.confirmed);
    }
}
