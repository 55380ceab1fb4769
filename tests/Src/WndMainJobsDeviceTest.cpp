// A measurement from the main window's start button to its stored file, end
// to end: the real window and job state machine, the driver over the line to
// the simulated device on a clock ten times as fast, and scripted start,
// name, result and follow-up dialogs.
#include "BoardRoot.h"
#include "Conf.h"
#include "DlgFrame.h"
#include "Globals.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "Mea.h"
#include "Resources.h"
#include "Settings.h"
#include "SimDevice.h"
#include "SysServices.h"
#include "WndMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using JSM = JobStateMachine;

const int SCALE = 10;

#if PRODUCT_ORVANE
const char* const goodSample = "set compartment 4\nset gas.0 99.2\nset gas.1 0.5";
#elif PRODUCT_PELLIX
const char* const goodSample = "set compartment 4\nset gas.10 8\nset gas.5 12";
#else
const char* const goodSample = "set compartment 4\nset gas.0 0.1\nset gas.5 0.2";
#endif

std::vector<QString> statuses;

class WndJobsOnDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.WriteFile(CFG::MMCDevice, "");
        root.WriteFile("dev/rtc0", "");
        root.MakeDir(CFG::MeaFilesFolder);
        root.MakeDir(CFG::SettFileFolder);
        InitResources();
        QApplication::setFont(ApplicationFont());
        settings = def;
        settings.sensPassageTime = 30;
        settings.meaRecentName = QStringLiteral("TRAFO");
        SetWndSecond(1000 / SCALE);
        SetDlgSecond(2);
        sim.reset(new SimDevice(PRODUCT_NAME, root.Path(),
                                "timescale " + std::to_string(SCALE) + "\n" + goodSample));
        ASSERT_TRUE(sim->Started());
        marloDev.SetQueryInterval(CFG::MDQueryInterval / SCALE);
        jobSTM.SetStepInterval(1000 / SCALE);

        WndJobDialogs& d = JobDialogs();
        d.meaStart = [](JSM::Type& type) { type = JSM::TYPE_B; };
        d.keyboard = [](const QString&, QString&, int) { return true; };
        d.meaResult = [this](const Mea& mea) {
            results.push_back(mea.name);
            measured = jobSTM.GetSnapshot();
        };
        d.meaFollowUp = [this] {
            ++followUps;
            return JSM::TYPE_0;
        };

        testing::internal::CaptureStdout();
        capturing = true;
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        window.reset(new WndMain(nullptr, Qt::FramelessWindowHint));
        wndMain = window.get();
        SetStatusLineFunc([](WndMain* wnd, const QString& msg, VZ::SInt32 time) {
            statuses.push_back(msg);
            wnd->ShowStatusBarMsg(msg, time);
        });
        statuses.clear();
        window->show();
        // The second stage skips the readiness job in inspection mode (the
        // constructor has read the key: none).
        inspectionMode = true;
        ASSERT_TRUE(RunUntil([&] { return Logged("Preparation skipped (inspection mode)"); }));
        inspectionMode = false;
    }

    void TearDown() override
    {
        jobSTM.Stop();
        QApplication::processEvents();
        wndMain = nullptr;
        window.reset();
        ResetWndJobDialogs();
        jobSTM.SetStepInterval(1000);
        marloDev.SetQueryInterval(0);
        marloDev.CloseLine();
        if (capturing) {
            Log();
            testing::internal::GetCapturedStdout();
            if (HasFailure())
                std::fputs(log.c_str(), stderr);
        }
        SetWndSecond(0);
        SetDlgSecond(0);
        inspectionMode = false;
    }

    const std::string& Log()
    {
        std::fflush(stdout);
        log += testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return log;
    }
    bool Logged(const std::string& s) { return Log().find(s) != std::string::npos; }

    bool RunUntil(const std::function<bool()>& pred, int maxMs = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!pred()) {
            if (t.elapsed() > maxMs)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    bool Shown(const char* status)
    {
        return std::find(statuses.begin(), statuses.end(), QString::fromUtf8(status)) != statuses.end();
    }

    BoardRoot root;
    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<WndMain> window;
    std::vector<QString> results;
    int followUps = 0;
    JSM::Snapshot measured; // of the measurement, when its result showed
    std::string log;
    bool capturing = false;
};

} // namespace

TEST_F(WndJobsOnDevice, SingleMeasurementIsStoredShownAndBalanced)
{
    window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
    ASSERT_TRUE(RunUntil([&] { return Shown("Messung gestartet"); }));
    ASSERT_TRUE(RunUntil([&] { return Logged("Measurement saved as \""); }));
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
    // Gas left in the depot after the measurement: the balance starts and
    // the follow-up choice opens while it runs.
    EXPECT_EQ(measured.type, JSM::TYPE_B);
    EXPECT_EQ(measured.stopCause, JSM::COMPLETED);
    const bool gasLeft = JobRules::GasLeftInDepot(measured);
    EXPECT_TRUE(Shown("Bereitschaft herstellen"));
    EXPECT_EQ(followUps, gasLeft ? 1 : 0);
}
