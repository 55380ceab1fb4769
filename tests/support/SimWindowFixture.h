#pragma once
// The main-window fixture with the global driver on the simulated device's
// line instead of the stand-in, polling as in the program:
//
//     class MyTest : public SimWindowFixture {};
//     TEST_F(MyTest, X) {
//         Start("set temp 61\n");        // the device's scenario, then the window
//         ASSERT_TRUE(sim->Do("unplug 1"));
//     }
#include "MainWindowFixture.h"
#include "SimDevice.h"

#include <memory>
#include <string>

class SimWindowFixture : public MainWindowFixture
{
protected:
    // The simulated device started with scenario on the board root's line, the
    // window built and connected. Without readinessJob the second stage skips
    // the readiness job (its run would lock the pages) as in inspection mode,
    // which is off again once the second stage is through; the constructor has
    // then read the key file (none).
    void Start(const std::string& scenario = "", bool readinessJob = true)
    {
        sim.reset(new SimDevice(PRODUCT_NAME, root.Path(), scenario));
        ASSERT_TRUE(sim->Started());
        marloDev.CloseLine();
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        Build();
        if (!readinessJob)
            inspectionMode = true;
        ASSERT_TRUE(RunUntil([] { return marloDev.GetMode() == MarloDev::MODE_APPL; }));
        if (!readinessJob) {
            ASSERT_TRUE(RunUntil([&] { return Logged("Preparation skipped (inspection mode)"); })) << Log();
            inspectionMode = false;
        }
    }
    void TearDown() override
    {
        // The polling thread ends before the window: a change it signals
        // while the window is destroyed would leave its call behind.
        marloDev.CloseLine();
        MainWindowFixture::TearDown();
        sim.reset();
    }

    std::unique_ptr<SimDevice> sim;
};
