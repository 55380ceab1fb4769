// The main window's supervision end to end: the real window with the global
// driver on the simulated device's line, polling as in the program. A
// battery below its limit during a measurement, a housing too hot, a
// sensor unplugged while idle, actuator taps outside inspection mode; and a
// measurement started from the window and recorded when a switch-off comes:
// it is stored, and no box the job sequencing would open after it holds the
// switch-off up; the low-battery alert lets the balance run while it is
// open, and when the charger comes back in time, the rest of the sequencing
// follows. Left alone, the alert closes itself and the program comes to its
// orderly end, whatever the operator tapped in the window before.
#include "WndMain.h"

#include "GoodSample.h"
#include "MDMap.h"
#include "ModalScript.h"
#include "OpenDialog.h"
#include "ProgramEntry.h"
#include "SimWindowFixture.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The readiness job is left to run.
class WndMainLiveDevice : public SimWindowFixture
{
};

TEST_F(WndMainLiveDevice, BatteryBelowLimitDuringAMeasurementSwitchesOff)
{
    Start("set source 0\nset voltage 240\n");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
    jobSTM.Start(JobStateMachine::TYPE_C);
    ASSERT_TRUE(jobSTM.IsRunning());
    bool runningAtAlert = true;
    WhenOpen([&](QDialog& dlg) {
        // The balance that follows the measurement may have begun.
        runningAtAlert = jobSTM.IsRunning() && jobSTM.GetType() == JobStateMachine::TYPE_C;
        Click(dlg, "buttonClose");
    });
    ASSERT_TRUE(sim->Do("set voltage 199"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }, 20000)) << Log();
    EXPECT_FALSE(runningAtAlert);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Bitte Akku laden");
    EXPECT_TRUE(
        Logged(std::string(CFG::LogTag) + "Battery voltage (19.9V) below limit (20.0V), device shut off"));
}

TEST_F(WndMainLiveDevice, HousingTooHotSwitchesOff)
{
    Start();
    ASSERT_TRUE(sim->Do("set temp 61"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }, 20000)) << Log();
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Temperature alert, device shut off"));
    EXPECT_FALSE(jobSTM.IsRunning());
}

TEST_F(WndMainLiveDevice, ActuatorTapsOutsideInspectionModeSendNothing)
{
    Start();
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
    auto writes = [&] {
        const std::vector<std::string> r = sim->Requests();
        return std::count_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("W ", 0) == 0; });
    };
    RunFor(300); // the stop's home positions written
    ASSERT_TRUE(sim->Idle());
    const auto before = writes();
    const char* const buttons[] = {"mainValve",     "inletValve",   "outletValve", "depotValve",
                                   "prOutletValve", "freerunValve", "fanValve",    "compressor"};
    for (const char* name : buttons) {
        Find<QToolButton>(name)->click();
        EXPECT_FALSE(Find<QToolButton>(name)->isChecked()) << name;
    }
    RunFor(300);
    ASSERT_TRUE(sim->Idle());
    EXPECT_EQ(writes(), before);

    // In inspection mode the tap is the command.
    inspectionMode = true;
    Find<QToolButton>("mainValve")->click();
    inspectionMode = false;
    ASSERT_TRUE(sim->Idle());
    EXPECT_EQ(writes(), before + 1);
}

#if PRODUCT_ORVANE
TEST_F(WndMainLiveDevice, UnpluggedSensorReadOutRebuiltWithinSevenSeconds)
{
    // The window's second as the program has it: supervision every 7 s.
    clocks.Window(1000);
    settings.showAvailSensOnly = true;
    Start("plug 0\nplug 1\nunplug 2\nunplug 3\nunplug 4\nunplug 5\nunplug 6\n");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    jobSTM.Stop();
    QWidget* panel = Find<QWidget>("chartViewOutputPanel");
    auto labels = [&] { return panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(); };
    ASSERT_TRUE(RunUntil([&] { return !jobSTM.IsRunning() && labels() == 4; }, 20000));
    ASSERT_TRUE(sim->Do("unplug 1"));
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(RunUntil([&] { return labels() == 2; }, 9000));
    EXPECT_LT(t.elapsed(), 7500);
}
#endif

// A measurement from the window's start button on a clock ten times as
// fast, with the job sequencing's dialogs scripted.
class WndMainLiveMeasuring : public MainWindowFixture
{
protected:
    static constexpr int SCALE = 10;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        settings.sensPassageTime = 30;
        clocks.Device(SCALE);
        sim.reset(
            new SimDevice(PRODUCT_NAME, root.Path(),
                          clocks.SimScenario() + "set source 0\nset voltage 240\n" + goodSample + "\n"));
        ASSERT_TRUE(sim->Started());
        marloDev.CloseLine();
        WndJobDialogs& d = JobDialogs();
        d.meaStart = [](JobStateMachine::Type& type) { type = JobStateMachine::TYPE_B; };
        d.keyboard = [](const QString&, QString&, int) { return true; };
        d.meaResult = [this](const Mea&) { ++results; };
        d.meaFollowUp = [this] {
            ++followUps;
            return JobStateMachine::TYPE_0;
        };
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        Build();
        // The second stage skips the readiness job in inspection mode (the
        // constructor has read the key: none).
        inspectionMode = true;
        ASSERT_TRUE(RunUntil([&] { return Logged("Preparation skipped (inspection mode)"); }));
        inspectionMode = false;
    }
    void TearDown() override
    {
        // The polling thread ends before the window: a change it signals
        // while the window is destroyed would leave its call behind.
        marloDev.CloseLine();
        MainWindowFixture::TearDown();
        ResetWndJobDialogs();
        sim.reset();
    }
    // Started from the button and run until the measurement is recorded.
    // The job then waits out its pause before the saving at the real pace:
    // an alert raised now is up before the measurement is stored, however
    // late a loaded machine lets the driver read the alerting value. The
    // test lets the job go on at the fixture's pace (Release) once the
    // alert is open.
    void MeasureUntilRecorded()
    {
        Find<QAbstractButton>("startMea")->click();
        ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
        ASSERT_TRUE(RunUntil([&] { return Logged("Record Measurement"); }, 60000)) << Log();
        ASSERT_TRUE(jobSTM.IsRunning());
        clocks.JobStep(1000);
    }
    void Release() { clocks.JobStep(1000 / SCALE); }
    // Stored, and neither the result, the follow-up choice nor a balance
    // came after it.
    void ExpectStoredOnly()
    {
        EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Measurement saved as \"")) << Log();
        EXPECT_EQ(results, 0);
        EXPECT_EQ(followUps, 0);
        EXPECT_FALSE(Logged("Job F initiated"));
        EXPECT_FALSE(jobSTM.IsRunning());
    }

    std::unique_ptr<SimDevice> sim;
    int results = 0, followUps = 0;
};

// The alert stays open while the balance runs: the inlet does not keep its
// pressure for the minutes the alert may stay, nor after the switch-off.
TEST_F(WndMainLiveMeasuring, LowBatteryStoresTheRecordedMeasurementBalancesAndSwitchesOff)
{
    // The alert's five minutes on the device's clock, longer than the balance.
    clocks.Dialogs(1000 / SCALE);
    MeasureUntilRecorded();
    bool stoppedAtAlert = false, balanceEnded = false, alertStillOpen = false;
    JobStateMachine::StopCause balanceEnd = JobStateMachine::UNDEFINED;
    WhenOpen([&](QDialog& dlg) {
        // The balance may have begun already.
        stoppedAtAlert = !jobSTM.IsRunning() || jobSTM.GetType() == JobStateMachine::TYPE_F;
        Release();
        balanceEnded = RunUntil(
            [] { return !jobSTM.IsRunning() && jobSTM.GetSnapshot().type == JobStateMachine::TYPE_F; },
            60000);
        balanceEnd = jobSTM.GetSnapshot().stopCause;
        alertStillOpen = QApplication::activeModalWidget() == &dlg;
        Click(dlg, "buttonClose");
    });
    ASSERT_TRUE(sim->Do("set voltage 199"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); })) << Log();
    EXPECT_TRUE(stoppedAtAlert);
    EXPECT_TRUE(balanceEnded) << Log();
    EXPECT_EQ(balanceEnd, JobStateMachine::COMPLETED);
    EXPECT_TRUE(alertStillOpen);
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Measurement saved as \"")) << Log();
    // Neither the result nor the follow-up choice held the switch-off up.
    EXPECT_EQ(results, 0);
    EXPECT_EQ(followUps, 0);
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_TRUE(
        Logged(std::string(CFG::LogTag) + "Battery voltage (19.9V) below limit (20.0V), device shut off"));
}

TEST_F(WndMainLiveMeasuring, LineSupplyBackBeforeTheLowBatteryAlertEndsBalancesAndTheNextStartRuns)
{
    MeasureUntilRecorded();
    WhenOpen([&](QDialog& dlg) {
        // Stored and the balance begun while the switch-off is pending; the
        // result waits. Then the charger is plugged.
        Release();
        EXPECT_TRUE(RunUntil([&] { return Logged(std::string(CFG::LogTag) + "Measurement saved as \""); }))
            << Log();
        EXPECT_TRUE(RunUntil([&] { return Logged("Job F initiated"); })) << Log();
        EXPECT_EQ(results, 0);
        EXPECT_TRUE(sim->Do("set source 1"));
        EXPECT_TRUE(RunUntil([] { return marloDev.GetSupplyInfo().source != MarloDev::SUPSRC_BATTERY; }));
        Click(dlg, "buttonClose");
    });
    ASSERT_TRUE(sim->Do("set voltage 199"));
    // The balance ends, and the result kept back shows once the alert has
    // closed: the balance may have ended while the alert was open, and the
    // result follows from the event loop after it.
    ASSERT_TRUE(RunUntil([&] { return Logged("Job F terminated") && results > 0; }, 60000)) << Log();
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Count("Measurement saved as"), 1u);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JobStateMachine::COMPLETED) << Log();

    // The inlet is balanced: the next measurement gets past its start checks.
    Find<QAbstractButton>("startMea")->click();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning() || jobSTM.GetPhase() >= 2; })) << Log();
    EXPECT_TRUE(jobSTM.IsRunning()) << jobSTM.GetSnapshot().stopCause << Log();
}

TEST_F(WndMainLiveMeasuring, AMeasurementNotStoredDuringTheLowBatteryAlertIsReportedWhenLineSupplyReturns)
{
    const QString failed = QStringLiteral("<b>Fehler ...</b><br>Messung konnte nicht gespeichert werden.");
    MeasureUntilRecorded();
    // The card's measurement folder is gone and a file stands in its place.
    ASSERT_TRUE(QDir(QString::fromStdString(root(CFG::MeaFilesFolder))).removeRecursively());
    root.WriteFile(CFG::MeaFilesFolder, "");
    const auto reported = [&] {
        return std::count_if(Boxes().begin(), Boxes().end(),
                             [&](const ShownBox& b) { return b.text == failed; });
    };
    long boxesDuringAlert = -1;
    WhenOpen([&](QDialog& dlg) {
        Release();
        EXPECT_TRUE(RunUntil([&] { return Logged("Error saving measurement file"); })) << Log();
        boxesDuringAlert = reported();
        EXPECT_TRUE(sim->Do("set source 1"));
        EXPECT_TRUE(RunUntil([] { return marloDev.GetSupplyInfo().source != MarloDev::SUPSRC_BATTERY; }));
        Click(dlg, "buttonClose");
    });
    ASSERT_TRUE(sim->Do("set voltage 199"));
    ASSERT_TRUE(RunUntil([&] { return reported() == 1; })) << Log();
    EXPECT_EQ(boxesDuringAlert, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Logged("Measurement saved as"));
}

TEST_F(WndMainLiveMeasuring, HousingTooHotStoresTheRecordedMeasurementAndSwitchesOff)
{
    MeasureUntilRecorded();
    WhenOpen([&](QDialog&) { Release(); });
    ASSERT_TRUE(sim->Do("set temp 61"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); })) << Log();
    ExpectStoredOnly();
    const std::string& log = Log();
    // Stored while the box was open, before the window closed.
    EXPECT_LT(log.find("Measurement saved as"), log.find("Temperature alert, device shut off"));
}

// The low-battery switch-off left alone, as on a bench: the real window with
// its real dialogs against the simulated device on the fixture's clock, the
// event loop run as the program runs it, and the program's end after it.
// The alert's five minutes are three seconds here, thirty of the window's
// ticks, and the machine is busy when they are over: the alert's time-out
// meets a tick, as it may on a loaded instrument.
class WndMainLowBatteryLeftAlone : public WndOnDeviceFixture
{
protected:
    std::string Scenario() const override
    {
        return std::string("set source 0\nset voltage 240\n") + goodSample + "\n";
    }
    void AdjustSettings() override
    {
        settings.autoPumpBack = false;
        settings.autoMeaBEnabled = false;
        settings.autoMeaCEnabled = false;
    }
    void SetUp() override
    {
        WndOnDeviceFixture::SetUp();
        clocks.Dialogs(10);
        script.reset(new ModalScript);
        script->On(QStringLiteral("DlgMeaStart"), [](QDialog& dlg) { Click(dlg, "buttonStartB"); });
        script->On(QStringLiteral("DlgKeyboard"), [](QDialog& dlg) { Click(dlg, "buttonOk"); });
        script->On(QStringLiteral("DlgQuestion"), [](QDialog& dlg) { Click(dlg, "buttonReject"); });
        script->On(QStringLiteral("DlgMeaResult"), [](QDialog& dlg) { Click(dlg, "buttonClose"); });
        watch.window = window.get();
        qApp->installEventFilter(&watch);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&watch);
        script.reset();
        WndOnDeviceFixture::TearDown();
    }

    // A tap of the operator on a button of the window.
    void Tap(const char* name)
    {
        QTest::mouseClick(window->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Runs the event loop as the program does until the closing window ends
    // it, then ends as the program ends with "-r". False when the loop still
    // ran after maxMs; it is ended then.
    bool RunTheProgramToItsEnd(int maxMs)
    {
        bool ended = true;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&ended] {
            ended = false;
            QCoreApplication::exit(1);
        });
        limit.start(maxMs);
        QApplication::setQuitOnLastWindowClosed(true);
        watch.endLoopWhenHeldUp = true;
        QApplication::exec();
        watch.endLoopWhenHeldUp = false;
        limit.stop();
        // A quit posted by the close and not needed any more would end the
        // next loop of the test process.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        requestsAtEnd = sim->Requests().size();
        watch.window = nullptr;
        window.release(); // the program's end deletes it
        EndProgram(true);
        return ended;
    }

    // The program ended in order after the switch-off: one alert, nothing
    // shown over it or once the window had closed, the switch-off logged
    // once, the valves homed at the end and the board halted.
    void ExpectSwitchedOffInOrder()
    {
        EXPECT_EQ(watch.Shown("DlgLowBatt"), 1) << watch.Text();
        EXPECT_TRUE(watch.holding.isEmpty()) << watch.Text();
        EXPECT_EQ(
            Count(std::string(CFG::LogTag) + "Battery voltage (19.5V) below limit (20.0V), device shut off"),
            1u);
        EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Application terminated"));
        char homing[16];
        std::snprintf(homing, sizeof homing, "W %08X ", unsigned(srvHomePositions.GetLoc()));
        const std::vector<std::string> requests = sim->Requests();
        EXPECT_TRUE(std::any_of(requests.begin() + long(requestsAtEnd), requests.end(),
                                [&](const std::string& r) { return r.rfind(homing, 0) == 0; }));
        EXPECT_NE(root.ReadFile("platform.log").find("run halt"), std::string::npos);
    }

    // The dialogs shown, in their order, and those shown where they hold up
    // the switch-off: over the alert, or after the window closed. While the
    // program's loop runs, such a dialog ends it at once (the test fails).
    // Every alert comes with a busy machine at its end.
    struct DialogWatch : QObject
    {
        QWidget* window = nullptr;
        bool endLoopWhenHeldUp = false;
        QStringList shown, holding;
        QPointer<QDialog> alert;

        // The machine is busy when the alert's time-out comes: the window's
        // thread gets no time from shortly before it until shortly after it
        // (the alert's time-out may come 5 % early or late), so that the
        // time-out and the window's tick are both due when the thread runs
        // again.
        static void BusyAtTheEndOf(QDialog* dlg)
        {
            const int timeout = 300 * DlgSecond();
            QTimer::singleShot(timeout - timeout / 10, Qt::PreciseTimer, dlg, [timeout] {
                std::this_thread::sleep_for(std::chrono::milliseconds(timeout / 5));
            });
        }

        int Shown(const char* name) const { return shown.count(QString::fromLatin1(name)); }
        std::string Text() const
        {
            return "shown: " + shown.join(QLatin1Char(' ')).toStdString() +
                   "; holding up the switch-off: " + holding.join(QLatin1Char(' ')).toStdString();
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* dlg = qobject_cast<QDialog*>(watched);
            if (!dlg || event->type() != QEvent::Show)
                return false;
            shown << dlg->objectName();
            if ((alert && alert->isVisible()) || (window && window->isHidden())) {
                holding << dlg->objectName();
                if (endLoopWhenHeldUp)
                    QCoreApplication::exit(1);
            }
            if (dlg->objectName() == QLatin1String("DlgLowBatt")) {
                alert = dlg;
                BusyAtTheEndOf(dlg);
            }
            return false;
        }
    };

    std::unique_ptr<ModalScript> script;
    DialogWatch watch;
    size_t requestsAtEnd = 0;
};

// During a measurement, after the operator tapped the window: the start and
// its dialogs, and then the stop asked for and declined, or the views
// switched.
class WndMainLowBatteryAfterTaps : public WndMainLowBatteryLeftAlone,
                                   public ::testing::WithParamInterface<std::vector<std::string>>
{
};

TEST_P(WndMainLowBatteryAfterTaps, TheProgramEndsInOrderOnceTheAlertClosesItself)
{
    Tap("startMea");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    for (const std::string& name : GetParam())
        Tap(name.c_str());
    ASSERT_TRUE(jobSTM.IsRunning());
    ASSERT_TRUE(sim->Do("set voltage 195"));
    EXPECT_TRUE(RunTheProgramToItsEnd(60000)) << watch.Text();
    ExpectSwitchedOffInOrder();
}

INSTANTIATE_TEST_SUITE_P(Taps, WndMainLowBatteryAfterTaps,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"stopJob"},
                                           std::vector<std::string>{"switchToSensorView",
                                                                    "switchToChartView"}));

// The operator chose what follows the measurement; the choice waits for the
// balance, and the battery falls below its limit meanwhile. Nothing the
// choice would start comes while the instrument switches off: no start
// dialog that would hold the alert open, no pump-back or emptying.
class WndMainLowBatteryAfterAChoice : public WndMainLowBatteryLeftAlone,
                                      public ::testing::WithParamInterface<const char*>
{
};

TEST_P(WndMainLowBatteryAfterAChoice, NothingChosenStartsAndTheProgramEndsInOrder)
{
    script->On(QStringLiteral("DlgMeaFollowUp"), [this](QDialog& dlg) {
        // The balance at the real pace: the alert comes before it has ended,
        // however late a loaded machine reads the voltage.
        clocks.JobStep(1000);
        EXPECT_TRUE(sim->Do("set voltage 195"));
        // From now on nobody touches anything.
        script->On(QStringLiteral("DlgMeaStart"), [](QDialog&) {});
        Click(dlg, GetParam());
    });
    Tap("startMea");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    EXPECT_TRUE(RunTheProgramToItsEnd(90000)) << watch.Text();
    ASSERT_EQ(watch.Shown("DlgMeaFollowUp"), 1) << watch.Text();
    EXPECT_EQ(watch.Shown("DlgMeaStart"), 1) << watch.Text();
    EXPECT_FALSE(Logged("Job D initiated"));
    EXPECT_FALSE(Logged("Job E initiated"));
    ExpectSwitchedOffInOrder();
}

INSTANTIATE_TEST_SUITE_P(Choices, WndMainLowBatteryAfterAChoice,
                         ::testing::Values("buttonStartMea", "buttonStartD", "buttonStartE"));

// The charger comes back while the alert is up: the pump-back chosen before
// it starts once the alert is closed.
TEST_F(WndMainLowBatteryLeftAlone, AChoiceMadeBeforeTheAlertRunsWhenLineSupplyIsBack)
{
    script->On(QStringLiteral("DlgMeaFollowUp"), [this](QDialog& dlg) {
        clocks.JobStep(1000);
        EXPECT_TRUE(sim->Do("set voltage 195"));
        Click(dlg, "buttonStartD");
    });
    script->On(QStringLiteral("DlgLowBatt"), [this](QDialog& dlg) {
        clocks.JobStep(1000 / SCALE);
        EXPECT_TRUE(sim->Do("set source 1"));
        EXPECT_TRUE(RunUntil([] { return marloDev.GetSupplyInfo().source != MarloDev::SUPSRC_BATTERY; }));
        EXPECT_FALSE(Logged("Job D initiated"));
        Click(dlg, "buttonClose");
    });
    Tap("startMea");
    ASSERT_TRUE(RunUntil([&] { return Logged("Job D initiated"); }, 90000)) << watch.Text();
    EXPECT_EQ(watch.Shown("DlgLowBatt"), 1) << watch.Text();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Logged("device shut off"));
    // The sequencing ends here: the pump-back stopped, and the balance after
    // it. The balance finds nothing to balance and ends at its first step;
    // the machine is busy as it begins, so that the step has come before the
    // test looks again. The balance is seen by its log lines.
    const size_t balances = Count("Job F initiated"), balanced = Count("Job F terminated");
    QObject busy;
    QObject::connect(&jobSTM, &JobStateMachine::Started, &busy, [&busy] {
        if (jobSTM.GetType() != JobStateMachine::TYPE_F)
            return;
        QObject::disconnect(&jobSTM, nullptr, &busy, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * 1000 / SCALE));
    });
    jobSTM.Stop();
    EXPECT_TRUE(Logged("Job D terminated (H01)"));
    ASSERT_TRUE(RunUntil([&] { return Count("Job F initiated") == balances + 1; })) << Log();
    jobSTM.Stop(); // when it still runs
    ASSERT_TRUE(RunUntil([&] { return Count("Job F terminated") == balanced + 1; })) << Log();
    EXPECT_FALSE(jobSTM.IsRunning());
}

} // namespace
