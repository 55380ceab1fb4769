// A fault drill of the whole program: started in a temporary board root
// against the simulated device, it connects and polls while the device falls
// silent, garbles, cuts and buries its answers, is unplugged and plugged in
// again; told to end (SIGTERM) it ends in order. Built with ThreadSanitizer
// (tests/tsan.txt) the run shows every data race between the polling thread
// and the GUI thread that the drill reaches: a report ends the program
// (halt_on_error) and fails the test.
#include "BoardRoot.h"
#include "Conf.h"
#include "ProgramRun.h"
#include "SimDevice.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(MainDrill, ThePollingProgramRidesOutLineFaultsAndEndsInOrder)
{
    ASSERT_STRNE(PROGRAM_PATH, "");
    BoardRoot root;
    root.WriteFile(CFG::MMCDevice, "");
    root.WriteFile("dev/rtc0", "");
    root.MakeDir(CFG::MeaFilesFolder);
    root.MakeDir(CFG::SettFileFolder);
    SimDevice sim(PRODUCT_NAME, root.Path(), "timescale 10\n");
    ASSERT_TRUE(sim.Started());

    ProgramRun run(root.Path(), {});
    ASSERT_TRUE(run.WaitFor(Tagged("Marlo device connected: APPL"))) << run.Output();
    ASSERT_TRUE(run.WaitFor(Tagged("Job H"))) << run.Output();

    // Each fault lasts until the program has sent a few more requests, so
    // that the polling thread and the window both go through it.
    const auto drill = [&](const std::string& fault, size_t requests) {
        ASSERT_TRUE(sim.Do(fault)) << fault;
        const size_t until = sim.ReceivedCount() + requests;
        for (int i = 0; i < 600 && run.Running() && sim.ReceivedCount() < until; ++i)
            run.ReadFor(50);
        EXPECT_GE(sim.ReceivedCount(), until) << fault << "\n" << run.Output();
    };
    drill("silent 8", 10);
    EXPECT_NE(run.Output().find(Tagged("No response for message")), std::string::npos) << run.Output();
    drill("garble 5", 8);
    drill("truncate 5", 8);
    drill("junk 3 5", 8);
    drill("disconnect", 6);
    drill("connect", 20);

    ASSERT_TRUE(run.End()) << run.Output();
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    const std::string& out = run.Output();
    EXPECT_NE(out.find(Tagged("Application terminated\n")), std::string::npos) << out;
    EXPECT_EQ(out.find("ThreadSanitizer"), std::string::npos) << out;
    EXPECT_EQ(out.find("AddressSanitizer"), std::string::npos) << out;
}

} // namespace
