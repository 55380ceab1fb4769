// The program entry's own pieces: the banner, the one option, and the orderly
// end after the event loop (valves homed and settings saved before the window
// goes, the device powered down after it, the halt recorded, never run).
#include "ProgramEntry.h"

#include "MainWindowFixture.h"
#include "Settings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ProgramEntry, Banner)
{
    const std::string expected = std::string("\n") + CFG::BannerTitle + "\n" + std::string(30, '-') + "\n" +
                                 CFG::BannerMaker + "\n" + CFG::BannerDivision + "\n\n" +
                                 "Appl-Type:  " PRODUCT_NAME "\n" + "Appl-Vers:  " + CFG::ApplVers + "\n" +
                                 "Board-Type: " + std::to_string(CFG::BoardType) + "\n\n";
    EXPECT_EQ(StartBanner(), expected);
#if PRODUCT_ORVANE
    EXPECT_NE(StartBanner().find("\nAppl-Type:  Orvane\nAppl-Vers:  V1.81\nBoard-Type: 10\n\n"),
              std::string::npos);
#endif
}

TEST(ProgramEntry, OnlyTheExactOptionPowersOff)
{
    const struct
    {
        std::vector<const char*> argv;
        bool powerOff;
    } cases[] = {
        {{"Orvane"}, false},
        {{"Orvane", "-r"}, true},
        {{"-r"}, true}, // the program name counts too
        {{"Orvane", "-platform", "offscreen", "-r"}, true},
        {{"Orvane", "-R"}, false},
        {{"Orvane", "--r"}, false},
        {{"Orvane", "-rx"}, false},
        {{"Orvane", "r"}, false},
        {{"Orvane", "-r "}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasPowerOffOption(int(c.argv.size()), c.argv.data()), c.powerOff) << c.argv.back();
}

class EndProgramTest : public MainWindowFixture
{
protected:
    // Ends the program as main does after the event loop.
    void End(bool powerOff)
    {
        Build();
        ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
        jobSTM.Stop();
        device.ClearLog();
        window.release(); // EndProgram deletes it
        EndProgram(powerOff);
    }
    std::string SettingsFile() const { return std::string(CFG::SettFileFolder) + "/" + CFG::SettFileName; }
};

TEST_F(EndProgramTest, WithoutOptionTheDeviceStaysOnAndTheBoardRuns)
{
    End(false);
    EXPECT_EQ(wndMain, nullptr);
    ASSERT_FALSE(device.Writes().empty());
    EXPECT_EQ(device.Writes().front().loc, srvHomePositions.GetLoc());
    EXPECT_EQ(WritesTo(srvPowerdown.GetLoc()), 0u);
    EXPECT_EQ(root.ReadFile("platform.log").find("run halt"), std::string::npos);
    // The settings file did not exist: written.
    EXPECT_TRUE(root.Exists(SettingsFile()));
    const std::string log = Log();
    EXPECT_EQ(log.substr(log.size() - std::string("Application terminated\n").size()),
              "Application terminated\n");
}

TEST_F(EndProgramTest, WithOptionTheDeviceIsPoweredDownAndTheBoardHalted)
{
    End(true);
    // Homed first, powered down after the window went.
    ASSERT_EQ(device.Writes().size(), 2u);
    EXPECT_EQ(device.Writes()[0].loc, srvHomePositions.GetLoc());
    EXPECT_EQ(device.Writes()[1].loc, srvPowerdown.GetLoc());
    // Recorded after the last line, never run.
    EXPECT_NE(root.ReadFile("platform.log").find("run halt"), std::string::npos);
    EXPECT_LT(Log().find(std::string(CFG::LogTag) + "Application terminated"), Log().find("run halt"));
}

TEST_F(EndProgramTest, SettingsReachTheFileOnlyWhenChanged)
{
    root.WriteFile(SettingsFile(), "");
    settings.Save();
    // A comment is no setting: a file that holds the same values keeps it.
    root.WriteFile(SettingsFile(), root.ReadFile(SettingsFile()) + "# kept\r\n");
    End(false);
    EXPECT_NE(root.ReadFile(SettingsFile()).find("# kept"), std::string::npos);

    SetUp();
    settings.sensPassageTime += 10;
    End(false);
    EXPECT_EQ(root.ReadFile(SettingsFile()).find("# kept"), std::string::npos);
}

} // namespace
