#pragma once
// Fixture of the tests that run the real main window against the simulated
// device: a board root with the memory card and the measurement, settings
// and name-list folders, the simulator on a clock Scale() times as fast with
// the sample of Scenario(), the driver polling it over the line, the job
// state machine and the window stepping on the same clock (clocks), and the
// window built and past its second stage (the readiness job skipped unless
// the test runs it, Readiness()), with the real dialogs.
//
// The window's log lines (standard output) are captured and read by Log();
// a failing test prints them. Every status-line text is recorded
// (Statuses(), ShownAt()).
#include "Conf.h"
#include "DlgFrame.h"
#include "Globals.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "RunEvents.h"
#include "Settings.h"
#include "SimDevice.h"
#include "SysServices.h"
#include "WndFixtureBase.h"
#include "WndMain.h"

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WndOnDeviceFixture : public WndFixtureBase
{
protected:
    static constexpr int SCALE = 10;

    // How much faster than real time the device, driver, job and window
    // clocks run; a test of long jobs may ask for more.
    virtual int Scale() const { return SCALE; }

    // The simulator's commands before the link appears (the sample).
    virtual std::string Scenario() const = 0;
    // Settings of the test, on top of the defaults, before the window is built.
    virtual void AdjustSettings() {}
    // Whether the second stage runs the readiness job, as at a start on the
    // board; SetUp then returns once the job has begun.
    virtual bool Readiness() const { return false; }

    void SetUp() override
    {
        PrepareBoard();
        // This board root's mount point is made afresh at the first mount.
        SysServicesInternal::ForgetMountPointCheck();
        root.MakeDir(CFG::MeaNameListPath);
        settings = def;
        settings.sensPassageTime = 30;
        settings.meaRecentName = QStringLiteral("TRAFO");
        AdjustSettings();
        clocks.Device(Scale());
        sim.reset(new SimDevice(PRODUCT_NAME, root.Path(), clocks.SimScenario() + Scenario()));
        ASSERT_TRUE(sim->Started());
        ResetWndJobDialogs();

        StartCapture();
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        window.reset(new WndMain(nullptr, Qt::FramelessWindowHint));
        wndMain = window.get();
        SetStatusLineFunc([](WndMain* wnd, const QString& msg, VZ::SInt32 time) {
            Statuses().push_back(msg);
            wnd->ShowStatusBarMsg(msg, time);
        });
        Statuses().clear();
        window->show();
        if (Readiness()) {
            ASSERT_TRUE(RunUntil([&] { return Logged("Job H initiated"); }));
            return;
        }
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
        // The polling thread ends before the window: a change it signals
        // while the window is destroyed would leave its call behind.
        marloDev.CloseLine();
        wndMain = nullptr;
        window.reset();
        ResetWndJobDialogs();
        clocks.Reset();
        marloDev.CloseLine();
        EndCapture();
        inspectionMode = false;
    }

    static std::vector<QString>& Statuses()
    {
        static std::vector<QString> statuses;
        return statuses;
    }
    // The first status text s shown at or after index from; -1 when none.
    static int ShownAt(const char* s, int from = 0)
    {
        const std::vector<QString>& all = Statuses();
        for (int i = from; i < int(all.size()); ++i)
            if (all[i] == QString::fromUtf8(s))
                return i;
        return -1;
    }

    // Runs the event loop until pred holds or maxMs have passed; the result
    // of pred.
    bool RunUntil(const std::function<bool()>& pred, int maxMs = 40000)
    {
        return RunEventsUntil(pred, maxMs, [] { RunEventsFor(2); });
    }

    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<WndMain> window;
};
