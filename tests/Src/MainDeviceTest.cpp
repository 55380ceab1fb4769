// The program itself, started in a temporary board root against the simulated
// device: it announces itself, connects, sets the device clock, starts the
// readiness job and, told to end (SIGTERM, as a Ctrl-C in tools/run), closes
// its window and ends in order: valves homed, settings saved only when they
// changed, the device powered down and the board halted only with "-r".
#include "BoardRoot.h"
#include "Conf.h"
#include "MDFirmware.h"
#include "MDMap.h"
#include "ProgramRun.h"
#include "SimDevice.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Some request of the list writes to the entry.
bool WritesTo(const std::vector<std::string>& requests, const MDService& entry)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "W %08X ", unsigned(entry.GetLoc()));
    return std::any_of(requests.begin(), requests.end(),
                       [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

class MainDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.WriteFile(CFG::MMCDevice, "");
        root.WriteFile("dev/rtc0", "");
        root.MakeDir(CFG::MeaFilesFolder);
        root.MakeDir(CFG::SettFileFolder);
    }
    std::string SettingsFile() const { return std::string(CFG::SettFileFolder) + "/" + CFG::SettFileName; }

    BoardRoot root;
};

TEST_F(MainDevice, RunsAgainstTheDeviceAndEndsInOrder)
{
    ASSERT_STRNE(PROGRAM_PATH, "");
    SimDevice sim(PRODUCT_NAME, root.Path(), "set rtc invalid\n");
    ASSERT_TRUE(sim.Started());

    {
        ProgramRun run(root.Path(), {});
        ASSERT_TRUE(run.WaitFor(Tagged("Marlo device connected: APPL"))) << run.Output();
        ASSERT_TRUE(run.WaitFor(Tagged("Synchronize clocks: MDev from HMI ("))) << run.Output();
        // The readiness job switches the device's valves.
        ASSERT_TRUE(run.WaitFor(Tagged("Job H"))) << run.Output();
        const size_t before = sim.Requests().size();
        ASSERT_TRUE(run.End()) << run.Output();
        EXPECT_EQ(run.ExitCode(), 0);

        const std::string out = run.Output();
        const size_t banner = out.find("Appl-Type:  " PRODUCT_NAME "\n");
        const size_t started = out.find(Tagged("Application started\n"));
        const size_t terminated = out.find(Tagged("Application terminated\n"));
        ASSERT_NE(banner, std::string::npos) << out;
        EXPECT_LT(banner, started);
        ASSERT_NE(terminated, std::string::npos) << out;
        EXPECT_LT(started, terminated);

        // The device clock was set, the valves homed at the end, no power-down.
        const std::vector<std::string> requests = sim.Requests();
        EXPECT_TRUE(WritesTo(requests, srvAccRTC));
        const std::vector<std::string> atEnd(requests.begin() + long(before), requests.end());
        EXPECT_TRUE(WritesTo(atEnd, srvHomePositions));
        EXPECT_FALSE(WritesTo(requests, srvPowerdown));
        EXPECT_EQ(root.ReadFile("platform.log").find("run halt"), std::string::npos);
        EXPECT_TRUE(root.Exists(SettingsFile()));
    }

    // Unchanged settings are not written again: a comment in the file stays.
    root.WriteFile(SettingsFile(), root.ReadFile(SettingsFile()) + "# kept\r\n");
    {
        ProgramRun run(root.Path(), {QStringLiteral("-r")});
        ASSERT_TRUE(run.WaitFor(Tagged("Job H"))) << run.Output();
        ASSERT_TRUE(run.End()) << run.Output();
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(WritesTo(sim.Requests(), srvPowerdown));
        EXPECT_NE(root.ReadFile("platform.log").find("run halt"), std::string::npos);
        EXPECT_NE(root.ReadFile(SettingsFile()).find("# kept"), std::string::npos);
    }
}

#if PRODUCT_ORVANE
// The statement on the missing memory card is open while the window is
// being built.
TEST_F(MainDevice, EndsInOrderWhenToldWhileABoxOfTheStartUpIsOpen)
{
    ASSERT_STRNE(PROGRAM_PATH, "");
    ASSERT_EQ(std::remove(root(CFG::MMCDevice).c_str()), 0);
    ProgramRun run(root.Path(), {});
    ASSERT_TRUE(run.WaitFor(Tagged("Internal memory card missing or failure"))) << run.Output();
    ASSERT_TRUE(run.End()) << run.Output();
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_NE(run.Output().find(Tagged("Application terminated\n")), std::string::npos) << run.Output();
    // Settings that could not be read with the card missing are not replaced
    // by the defaults.
    EXPECT_FALSE(root.Exists(SettingsFile()));
}
#endif

// A box of the running window's second stage is open: the failed upgrade's
// "Fehler bei Programmierung", which would close itself only after a minute.
TEST_F(MainDevice, EndsInOrderWhenToldWhileABoxOfTheSecondStageIsOpen)
{
    ASSERT_STRNE(PROGRAM_PATH, "");
#if PRODUCT_ORVANE
    const std::string older = "5.3";
#else
    const std::string older = "6.2";
#endif
    char loc[16];
    std::snprintf(loc, sizeof loc, "%08X", unsigned(MDFW_DATA_TABLE[5].loc));
    SimDevice sim(PRODUCT_NAME, root.Path(),
                  "set applvers " + older + "\nnoack " + std::string(loc).substr(4) + " 10\n");
    ASSERT_TRUE(sim.Started());
    ProgramRun run(root.Path(), {});
    ASSERT_TRUE(run.WaitFor(Tagged("Marlo device: Programming ..."), 60000)) << run.Output();
    // Logged as the box opens.
    ASSERT_TRUE(run.WaitFor(". failed\n", 60000)) << run.Output();
    ASSERT_TRUE(run.End()) << run.Output();
    EXPECT_EQ(run.ExitCode(), 0);
    const std::string out = run.Output();
    const size_t failed = out.find(". failed\n"), terminated = out.find(Tagged("Application terminated\n"));
    ASSERT_NE(terminated, std::string::npos) << out;
    EXPECT_LT(failed, terminated);
}

} // namespace
