// The self-test dialog's wiring, offscreen: the rows for the inspection mode,
// the start buttons, and how the ends and the progress of the jobs reach the
// rows. The job state machine runs against the device stand-in, stepped by
// hand (JobRig); its queued signals reach the dialog when the events run.
#include "DlgSelftest.h"

#include "DialogFixture.h"
#include "Globals.h"
#include "JobRig.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <memory>

namespace {

using JSM = JobStateMachine;

#if PRODUCT_ORVANE
const char* const startButton = "btnStartAll";
#else
const char* const startButton = "btnStart";
#endif

class DlgSelftestTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        rig.reset(new JobRig);
        // The rig steps the jobs; their own clock never does here.
        jobSTM.SetStepInterval(1000000);
    }
    void TearDown() override
    {
        rig.reset();
        jobSTM.SetStepInterval(1000);
        inspectionMode = false;
        DialogFixture::TearDown();
    }

    // The queued signals of the job state machine reach the dialog.
    static void Deliver() { QApplication::processEvents(); }

    template <typename T = QWidget> static T* Get(QObject& dlg, const char* name)
    {
        T* w = dlg.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QColor Colour(QDialog& dlg, const char* label)
    {
        QLabel* l = Get<QLabel>(dlg, label);
        return l->palette().color(l->backgroundRole());
    }
    // Whether the buttons that start and close are enabled, all alike.
    static bool ButtonsEnabled(QDialog& dlg)
    {
        const bool start = Get<QPushButton>(dlg, startButton)->isEnabled();
        for (const char* name : {"btnStart1", "btnStart2", "btnStart3", "buttonClose"})
            EXPECT_EQ(Get<QPushButton>(dlg, name)->isEnabled(), start) << name;
        return start;
    }

    // Shows the dialog as exec() does and runs its second stage, which
    // colours the result labels once the form's style has been applied.
    static void Open(QDialog& dlg)
    {
        dlg.show();
        Deliver();
        QTimer* secondStage = Get<QTimer>(dlg, "secondStageTimer");
        EXPECT_EQ(secondStage->interval(), 100);
        EXPECT_TRUE(secondStage->isSingleShot());
        // On a busy machine the 100 ms may pass while the show events run,
        // and the second stage has run by itself.
        if (secondStage->isActive()) {
            secondStage->stop();
            QMetaObject::invokeMethod(&dlg, "On2ndStage");
        }
    }
    // The colour a label paints beside its text.
    static QColor Painted(QDialog& dlg, const char* label)
    {
        QLabel* l = Get<QLabel>(dlg, label);
        const QImage image = l->grab().toImage();
        return image.pixelColor(4, image.height() / 2);
    }

    std::unique_ptr<JobRig> rig;
};

} // namespace

TEST_F(DlgSelftestTest, RowsFollowTheInspectionMode)
{
    for (bool inspection : {false, true}) {
        SCOPED_TRACE(inspection);
        inspectionMode = inspection;
        DlgSelftest dlg;
        for (const char* stack : {"stackedWidget1", "stackedWidget2", "stackedWidget3"})
            EXPECT_EQ(Get<QStackedWidget>(dlg, stack)->currentIndex(), inspection ? 1 : 0) << stack;
        EXPECT_EQ(Get<QStackedWidget>(dlg, "stackedWidget")->currentIndex(), 0);
#if PRODUCT_ORVANE
        const bool onlyQ = false;
#else
        // Q alone outside inspection mode, 140 px shorter from below.
        const bool onlyQ = !inspection;
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("label2")), nullptr);
#endif
        EXPECT_EQ(Get(dlg, "frame1")->isHidden(), onlyQ);
        EXPECT_FALSE(Get(dlg, "frame2")->isHidden());
        EXPECT_EQ(Get(dlg, "frame3")->isHidden(), onlyQ);
        EXPECT_EQ(dlg.height(), onlyQ ? 436 - 140 : 436);
        EXPECT_EQ(dlg.width(), 587);
        dlg.show();
        EXPECT_EQ(dlg.height(), onlyQ ? 436 - 140 : 436);
        EXPECT_LE(dlg.height(), 480);
    }
}

// The start button: the chain from P, or in Pellix and Tavrin outside
// inspection mode Q alone. While the job runs the stop page shows and
// nothing starts or closes; a stop leaves the row empty at rest and starts
// nothing.
TEST_F(DlgSelftestTest, StartButtonRunsTheChainOrQAloneAndAStopEndsIt)
{
    const struct
    {
        bool inspection;
        JSM::Type type;
        const char* label;
    } cases[] = {
#if PRODUCT_ORVANE
        {false, JSM::TYPE_P, "test1Lab"},
        {true, JSM::TYPE_P, "test1Lab"},
#else
        {false, JSM::TYPE_Q, "test2Lab"},
        {true, JSM::TYPE_P, "test1Lab"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inspection);
        inspectionMode = c.inspection;
        DlgSelftest dlg;
        Get<QPushButton>(dlg, startButton)->click();
        EXPECT_EQ(char(jobSTM.GetType()), char(c.type));
        Deliver();
        EXPECT_EQ(Get<QStackedWidget>(dlg, "stackedWidget")->currentIndex(), 1);
        EXPECT_FALSE(ButtonsEnabled(dlg));
        rig->Tick();
        jobSTM.Stop();
        Deliver();
        EXPECT_FALSE(jobSTM.IsRunning());
        EXPECT_EQ(Get<QStackedWidget>(dlg, "stackedWidget")->currentIndex(), 0);
        EXPECT_TRUE(ButtonsEnabled(dlg));
        EXPECT_EQ(Get<QLabel>(dlg, c.label)->text(), QString());
        EXPECT_EQ(Colour(dlg, c.label), testDefaultColor);
    }
}

// P of a chain ends with a valve failure: its row shows the tag on red at
// 100 %, the chain ends and the pressure balance runs, which no row follows.
TEST_F(DlgSelftestTest, AComponentFailureOfPShowsItsTagAndStartsTheBalance)
{
#if !PRODUCT_ORVANE
    inspectionMode = true; // the whole chain
#endif
    DlgSelftest dlg;
    Open(dlg);
    Get<QPushButton>(dlg, startButton)->click();
    Deliver();
    rig->ValveFails(0);
    const JobRig::Step step = rig->Tick();
    ASSERT_FALSE(step.running) << step.log;
    Deliver();
    EXPECT_EQ(Get<QLabel>(dlg, "test1Lab")->text(), JSM::PrintStateTag(JSM::TYPE_P, 0, JSM::VALVE_FAILURE));
    EXPECT_EQ(Get<QLabel>(dlg, "test1Lab")->text(), QStringLiteral("P00-02"));
    EXPECT_EQ(Colour(dlg, "test1Lab"), testFailedColor);
    EXPECT_EQ(Painted(dlg, "test1Lab"), testFailedColor);
    EXPECT_EQ(Painted(dlg, "test2Lab"), testDefaultColor);
    EXPECT_EQ(Get<QProgressBar>(dlg, "jobProgressBar1")->value(), 100);
    EXPECT_EQ(char(jobSTM.GetType()), char(JSM::TYPE_F));
    Deliver();
    EXPECT_FALSE(ButtonsEnabled(dlg));
    // The balance blinks no row and moves no bar.
    for (int second = 0; second < 2; ++second)
        QMetaObject::invokeMethod(&dlg, "OnSecTimeout");
    EXPECT_EQ(Colour(dlg, "test1Lab"), testFailedColor);
    EXPECT_EQ(Colour(dlg, "test2Lab"), testDefaultColor);
    EXPECT_EQ(Colour(dlg, "test3Lab"), testDefaultColor);
    EXPECT_EQ(Get<QProgressBar>(dlg, "jobProgressBar2")->value(), 0);
    jobSTM.Stop();
    Deliver();
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_TRUE(ButtonsEnabled(dlg));
    EXPECT_EQ(Get<QLabel>(dlg, "test1Lab")->text(), QStringLiteral("P00-02"));
}

// A single Q: its row blinks between the two blues and shows the progress
// and the state tag of the phase current when the slot runs; the end's last
// progress (delivered after the machine went idle) changes nothing.
TEST_F(DlgSelftestTest, TheRunningRowBlinksAndShowsItsProgressAndPhase)
{
    inspectionMode = true;
    DlgSelftest dlg;
    Open(dlg);
    for (const char* label : {"test1Lab", "test2Lab", "test3Lab"})
        EXPECT_EQ(Colour(dlg, label), testDefaultColor) << label;
    Get<QPushButton>(dlg, "btnStart2")->click();
    ASSERT_EQ(char(jobSTM.GetType()), char(JSM::TYPE_Q));
    Deliver();
    for (int i = 0; i < 3; ++i)
        rig->Tick();
    const int phase = jobSTM.GetPhase();
#if PRODUCT_ORVANE
    const int percent = 40;
    QMetaObject::invokeMethod(&dlg, "OnJobProgress", Q_ARG(int, percent));
#else
    const int percent = jobSTM.GetProgress();
    QMetaObject::invokeMethod(&dlg, "OnJobChanged");
#endif
    EXPECT_EQ(Get<QProgressBar>(dlg, "jobProgressBar2")->value(), percent);
    EXPECT_EQ(Get<QLabel>(dlg, "test2Lab")->text(), JSM::PrintStateTag(JSM::TYPE_Q, phase, JSM::UNDEFINED));
    const QColor blink[] = {testRunningColor2, testRunningColor1, testRunningColor2};
    for (const QColor& colour : blink) {
        QMetaObject::invokeMethod(&dlg, "OnSecTimeout");
        EXPECT_EQ(Colour(dlg, "test2Lab"), colour);
        EXPECT_EQ(Colour(dlg, "test1Lab"), testDefaultColor);
        EXPECT_EQ(Colour(dlg, "test3Lab"), testDefaultColor);
    }
    jobSTM.Stop();
#if PRODUCT_ORVANE
    QMetaObject::invokeMethod(&dlg, "OnJobProgress", Q_ARG(int, 100));
#else
    QMetaObject::invokeMethod(&dlg, "OnJobChanged");
#endif
    EXPECT_EQ(Get<QProgressBar>(dlg, "jobProgressBar2")->value(), percent);
    Deliver();
    EXPECT_EQ(Get<QProgressBar>(dlg, "jobProgressBar2")->value(), 100);
    EXPECT_EQ(Get<QLabel>(dlg, "test2Lab")->text(), QString());
    EXPECT_EQ(Colour(dlg, "test2Lab"), testDefaultColor);
    EXPECT_FALSE(jobSTM.IsRunning());
}
