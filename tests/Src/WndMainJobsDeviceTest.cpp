// Measurements from the main window's start button to their stored files,
// end to end: the real window and job state machine, the driver over the line
// to the simulated device on a clock ten times as fast, and scripted start,
// name, result and follow-up dialogs. The error and statement boxes are the
// real ones; the test reads and closes them.
#include "GoodSample.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "Mea.h"
#include "MeaTable.h"
#include "ModalScript.h"
#include "OpenDialog.h"
#include "PrintIt.h"
#include "QFixP3SpinBox.h"
#include "Settings.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using JSM = JobStateMachine;

// A frozen pressure reading: the value at the job's stop on yellow.
const QColor frozenColor(255, 230, 0);

// An error or statement box as the operator saw it.
struct Box
{
    QString kind; // "DlgError", "DlgStatement"
    QString body;
    QString errNo;
    size_t statusesBefore = 0; // status messages shown before it opened
    bool heldOpen = false;     // still open when the test closed it
    // The inlet reading while the box was open: text and background.
    QString inlet;
    bool inletFrozen = false;
};

class WndJobsOnDevice : public WndOnDeviceFixture
{
protected:
    std::string Scenario() const override { return goodSample; }

    void SetUp() override
    {
        WndOnDeviceFixture::SetUp();
        if (HasFatalFailure())
            return;
        clocks.Dialogs(2);
        WndJobDialogs& d = JobDialogs();
        d.meaStart = [](JSM::Type& type) { type = JSM::TYPE_B; };
        d.keyboard = [](const QString&, QString&, int) { return true; };
        d.meaResult = [this](const Mea& mea) {
            results.push_back(mea.name);
            measured = jobSTM.GetSnapshot();
        };
        d.meaFollowUp = [this] {
            ++followUps;
            // The choice is made while the balance runs.
            balanceDuringFollowUp = jobSTM.IsRunning() && jobSTM.GetType() == JSM::TYPE_F;
            return JSM::TYPE_0;
        };
        QObject::connect(&boxWatch, &QTimer::timeout, [this] { WatchBoxes(); });
        boxWatch.start(10);
    }

    void TearDown() override
    {
        boxWatch.stop();
        WndOnDeviceFixture::TearDown();
    }

    // Jobs on the scaled clock take their time on a loaded machine.
    bool RunUntil(const std::function<bool()>& pred, int maxMs = 60000)
    {
        return WndOnDeviceFixture::RunUntil(pred, maxMs);
    }
    bool Shown(const char* status) { return ShownAt(status) >= 0; }
    // The series' countdown shows a pause with at most left ("mm:ss") to go.
    // Waited for as a range: on a busy machine a second of the countdown may
    // pass between two looks.
    static bool PauseLeftAtMost(const QLabel* timer, const char* left)
    {
        const QString shown = timer->text();
        return !shown.isEmpty() && shown <= QLatin1String(left);
    }

    // Starts a depot series of count measurements as the start dialog stores
    // it at its shortest interval, a minute: 60 window seconds of pause, 6 s
    // here.
    void StartSeries(int count)
    {
        JobDialogs().meaStart = [count](JSM::Type& type) {
            settings.autoPumpBack = false;
            settings.autoMeaBEnabled = true;
            settings.autoMeaBCount = count;
            settings.autoMeaBInterval = 1;
            type = JSM::TYPE_B;
        };
        window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
    }

    // Reads the error and statement boxes the sequencing opens and closes
    // them after holdMs: an error box as soon as the window shows the
    // stopped job's inlet reading frozen (at most holdMs later).
    void WatchBoxes()
    {
        QDialog* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const QString kind = dlg ? dlg->objectName() : QString();
        if (kind != QLatin1String("DlgError") && kind != QLatin1String("DlgStatement"))
            return;
        if (dlg != openBox) {
            openBox = dlg;
            openFor.start();
            Box box;
            box.kind = kind;
            box.body = dlg->findChild<QLabel*>(QStringLiteral("body"))->text();
            if (auto* errNo = dlg->findChild<QLabel*>(QStringLiteral("errNoText")))
                box.errNo = errNo->text();
            box.statusesBefore = statuses.size();
            boxes.push_back(box);
            if (kind == QLatin1String("DlgError"))
                stopped = jobSTM.GetSnapshot();
        }
        Box& box = boxes.back();
        auto* inlet = window->findChild<QLabel*>(QStringLiteral("inletPressure"));
        box.inlet = inlet->text();
        box.inletFrozen = inlet->palette().color(inlet->backgroundRole()) == frozenColor;
        const bool frozenSeen = kind == QLatin1String("DlgError") && box.inletFrozen;
        if (!frozenSeen && openFor.elapsed() < holdMs)
            return;
        box.heldOpen = true;
        if (auto* close = dlg->findChild<QAbstractButton*>(QStringLiteral("buttonClose")))
            close->click();
    }

    const MeaTable& StoredTable()
    {
        auto* view = window->findChild<QTableView*>(QStringLiteral("meaTable"));
        return *qobject_cast<const MeaTable*>(view->model());
    }

    std::vector<QString>& statuses = Statuses();
    std::vector<QString> results;
    int followUps = 0;
    bool balanceDuringFollowUp = false;
    JSM::Snapshot measured; // of the measurement, when its result showed
    QTimer boxWatch;
    QPointer<QDialog> openBox;
    QElapsedTimer openFor;
    // Longer than the self-close of every timed box (60 dialog seconds).
    int holdMs = 300;
    std::vector<Box> boxes;
    JSM::Snapshot stopped; // of the job whose error box opened last
};

} // namespace

TEST_F(WndJobsOnDevice, SingleMeasurementIsStoredShownAndBalanced)
{
    window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
    ASSERT_TRUE(RunUntil([&] { return Shown("Messung gestartet"); }));
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("jobProgressBar"));
    int progress = 0;
    ASSERT_TRUE(RunUntil([&] {
        progress = std::max(progress, bar->value());
        return Logged("Measurement saved as \"");
    }));
    // The job's progress reached the bar while it ran.
    EXPECT_GT(progress, 0);
    // The balance ends the road.
    ASSERT_TRUE(RunUntil([&] { return Shown("Gerät Betriebsbereit"); }));

    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Measurement saved as \"D"));
    EXPECT_TRUE(Shown("Messung abgeschlossen"));
    EXPECT_TRUE(Shown("Messung gespeichert"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], QStringLiteral("TRAFO"));
    // The stored row is selected.
    auto* view = window->findChild<QTableView*>(QStringLiteral("meaTable"));
    ASSERT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(view->currentIndex().row(), 0);
    // Gas left in the depot after the measurement (the bag took the sample
    // at ambient pressure): the balance starts and the follow-up choice
    // opens while it runs.
    EXPECT_EQ(measured.type, JSM::TYPE_B);
    EXPECT_EQ(measured.stopCause, JSM::COMPLETED);
    EXPECT_TRUE(JobRules::GasLeftInDepot(measured));
    EXPECT_TRUE(Shown("Bereitschaft herstellen"));
    EXPECT_EQ(followUps, 1);
    EXPECT_TRUE(balanceDuringFollowUp);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WndJobsOnDevice, SeriesOfThreeCountsDownItsPausesAndNumbersItsNames)
{
    settings.meaSaveNumber = 7;
    StartSeries(3);

    // The countdown and the count of the status line, as they change.
    auto* timer = window->findChild<QLabel*>(QStringLiteral("statusAutoMeaTimer"));
    auto* count = window->findChild<QLabel*>(QStringLiteral("statusAutoMeaCount"));
    std::vector<QString> countdown, counts;
    const auto note = [](std::vector<QString>& seen, const QString& text) {
        if (!text.isEmpty() && (seen.empty() || seen.back() != text))
            seen.push_back(text);
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            note(countdown, timer->text());
            note(counts, count->text());
            return !boxes.empty() && Shown("Gerät Betriebsbereit");
        },
        120000));

    for (const char* started :
         {"Messung 1 von 3 gestartet", "Messung 2 von 3 gestartet", "Messung 3 von 3 gestartet",
          "Rückpumpvorgang 2 von 3 gestartet", "Rückpumpvorgang 3 von 3 gestartet", "Nächste Messung in ..."})
        EXPECT_TRUE(Shown(started)) << started;
    // The first measurement pumps back only when chosen, every later one
    // always.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), QStringLiteral("Rückpumpvorgang abgeschlossen")),
              2);
    EXPECT_FALSE(Shown("Messung gestartet"));

    // Each stored measurement is named by the running save number.
    const MeaTable& table = StoredTable();
    ASSERT_EQ(table.GetSize(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table[row]->GetMeaName(), QStringLiteral("TRAFO %1").arg(7 + row));
    EXPECT_EQ(settings.meaSaveNumber, 10);
    // Neither result nor follow-up choice interrupts a series.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(followUps, 0);

    // Two pauses of a minute each, counted down: each starts at a minute and
    // runs down to its end. The label is sampled while the events run, so a
    // busy machine may let a second pass unseen; the pauses are told apart
    // by the countdown starting again.
    std::vector<std::pair<QString, QString>> pauses; // first and last seen
    for (size_t i = 0; i < countdown.size(); ++i) {
        if (i == 0 || countdown[i] > countdown[i - 1])
            pauses.push_back({countdown[i], countdown[i]});
        else
            pauses.back().second = countdown[i];
    }
    ASSERT_EQ(pauses.size(), 2u);
    for (const auto& pause : pauses) {
        EXPECT_GE(pause.first, QStringLiteral("00:55")) << pause.first.toStdString();
        EXPECT_LE(pause.first, QStringLiteral("00:59")) << pause.first.toStdString();
        EXPECT_LE(pause.second, QStringLiteral("00:05")) << pause.second.toStdString();
    }
    EXPECT_NE(std::find(counts.begin(), counts.end(), QStringLiteral("2/3")), counts.end());
    EXPECT_NE(std::find(counts.begin(), counts.end(), QStringLiteral("3/3")), counts.end());

    // The last balance reports the series, without closing itself, and
    // then the instrument is ready.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, QStringLiteral("DlgStatement"));
    EXPECT_EQ(boxes[0].body, QStringLiteral("3 Messungen durchgeführt.\n"));
    EXPECT_TRUE(boxes[0].heldOpen);
    const auto ready = std::find(statuses.begin(), statuses.end(), QStringLiteral("Gerät Betriebsbereit"));
    EXPECT_GE(size_t(ready - statuses.begin()), boxes[0].statusesBefore);
    EXPECT_FALSE(jobSTM.IsRunning());
}

// Stopping a series in its pause ends it without a job stop: the pages
// turn idle at once and the countdown starts nothing.
TEST_F(WndJobsOnDevice, StoppingASeriesInItsPauseEndsIt)
{
    StartSeries(2);
    auto* timer = window->findChild<QLabel*>(QStringLiteral("statusAutoMeaTimer"));
    ASSERT_TRUE(RunUntil([&] { return PauseLeftAtMost(timer, "00:50"); }, 120000)) << Log();
    ASSERT_FALSE(jobSTM.IsRunning());
    clocks.Dialogs(1000 / SCALE); // the question's ten seconds to answer
    QString asked;
    WhenOpen([&](QDialog& dlg) {
        asked = dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
        Click(dlg, "buttonAccept");
    });
    window->findChild<QAbstractButton*>(QStringLiteral("stopJob"))->click();
    EXPECT_EQ(asked, QStringLiteral("Mehrfachmessung abbrechen?"));
    EXPECT_TRUE(Shown("Mehrfachmessung abgebrochen"));
    EXPECT_EQ(window->findChild<QStackedWidget*>(QStringLiteral("jobStackedWidget"))->currentIndex(), 0);
    EXPECT_TRUE(window->findChild<QAbstractButton*>(QStringLiteral("shutdown"))->isEnabled());
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_TRUE(tabs->isTabEnabled(2));
    // Past the end of the pause: nothing started.
    QElapsedTimer t;
    t.start();
    RunUntil([&] { return t.elapsed() > 6000; }, 7000);
    EXPECT_EQ(Count("Job B initiated"), 1u);
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_FALSE(Shown("Messung 2 von 2 gestartet"));
}

// The housing overheats in the pause of a series: the countdown runs out
// while the switch-off box is open, and no measurement starts on the hot
// device before the program ends.
TEST_F(WndJobsOnDevice, AnOverheatedDeviceStartsNoFurtherMeasurementOfItsSeries)
{
    StartSeries(2);
    auto* timer = window->findChild<QLabel*>(QStringLiteral("statusAutoMeaTimer"));
    ASSERT_TRUE(RunUntil([&] { return PauseLeftAtMost(timer, "00:05"); }, 120000)) << Log();
    ASSERT_EQ(Count("Job B initiated"), 1u);
    // The box counts its ten seconds on the window's clock, past the end of
    // the pause.
    clocks.Dialogs(1000 / SCALE);
    holdMs = 60000;
    ASSERT_TRUE(sim->Do("set temp 61"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); })) << Log();
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Temperature alert, device shut off"));
    EXPECT_EQ(timer->text(), QStringLiteral("00:00"));
    EXPECT_EQ(Count("Job B initiated"), 1u);
    EXPECT_FALSE(jobSTM.IsRunning());
}

TEST_F(WndJobsOnDevice, InletOverPressureAbortsTheMeasurementAndFreezesTheReading)
{
    // Gas trapped in the inlet line at 1.6 bar: the measurement's first
    // check finds the inlet over its limit (1.5 bar).
    ASSERT_TRUE(sim->Do("set p1 1.6"));
    holdMs = 3000; // the window's next update freezes the reading
    // The pressures are shown on the chart of the device.
    window->findChild<QAbstractButton*>(QStringLiteral("switchToChartView"))->click();
    window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
    ASSERT_TRUE(
        RunUntil([&] { return !boxes.empty() && !jobSTM.IsRunning() && Shown("Gerät Betriebsbereit"); }));

    EXPECT_TRUE(Shown("Messung gestartet"));
    ASSERT_GE(boxes.size(), 1u);
    const Box& box = boxes[0];
    EXPECT_EQ(box.kind, QStringLiteral("DlgError"));
    EXPECT_TRUE(box.body.startsWith(QStringLiteral("Messung abgebrochen!"))) << box.body.toStdString();
    EXPECT_EQ(box.errNo, QStringLiteral("B00-08")) << box.errNo.toStdString();
    // While the box was open the inlet showed its reading at the stop, on
    // yellow.
    EXPECT_TRUE(box.inletFrozen);
    EXPECT_EQ(box.inlet, PrintPressure(stopped.pressure[MarloDev::PRESSENS_INLET]));
    EXPECT_EQ(stopped.stopCause, JSM::INLET_OVERPRESSURE);
    // Nothing was recorded: nothing stored, no result.
    EXPECT_FALSE(Logged("Measurement saved as"));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(StoredTable().GetSize(), 0);
}

// An inspection sequence chosen in its dialog: two passes, each a
// measurement with the sequence's flow time, stored under the sequence's
// name, pumped back through port 1 and balanced; neither result nor
// follow-up choice interrupts it, and the flow time of the settings page
// stays as it was.
TEST_F(WndJobsOnDevice, InspectionSequenceBDOfTwoPassesRunsThroughTheWindow)
{
    ModalScript script;
    script.On(QStringLiteral("DlgInspJobStart"), [](QDialog& dlg) {
        Click(dlg, "chooseInspJobBE");
        Click(dlg, "chooseInspJobBD");
        dlg.findChild<QSpinBox*>(QStringLiteral("setInspJobPasses"))->setValue(2);
        dlg.findChild<QFixP3SpinBox*>(QStringLiteral("setSensPassageTime"))->setValue(50);
        Click(dlg, "buttonStart");
    });
    const auto ready = [&] {
        return std::count(statuses.begin(), statuses.end(), QStringLiteral("Gerät Betriebsbereit"));
    };
    window->findChild<QAbstractButton*>(QStringLiteral("startInspJob"))->click();
    ASSERT_TRUE(RunUntil(
        [&] { return Logged("Testsequence BD  (2 of 2) started") && ready() >= 2 && !jobSTM.IsRunning(); },
        180000));

    EXPECT_TRUE(Logged("Testsequence BD  (1 of 2) started"));
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), QStringLiteral("Rückpumpvorgang abgeschlossen")),
              2);
    const MeaTable& table = StoredTable();
    ASSERT_EQ(table.GetSize(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(table[row]->GetMeaName(), QStringLiteral("Test BD 2 2TRAFO"));
        Mea mea;
        ASSERT_EQ(mea.Load(VZ::String(table[row]->GetFileName())), Mea::ACCEPTED);
        EXPECT_EQ(mea.sensPassageTime, 50);
    }
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(followUps, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(settings.sensPassageTime, 30);
    // The choice is kept for the next opening.
    EXPECT_EQ(settings.inspJobNo, IJ_BD);
    EXPECT_EQ(settings.inspJobPasses, 2);
    EXPECT_EQ(settings.inspJobPassTime, 50);
}
