// The system page and the inspection key end to end: the real window with
// the global driver on the simulated device's line, polling as in the
// program.
#include "BackgroundPicture.h"
#include "DlgDateTime.h"
#include "InspKeyFixture.h"
#include "OpenDialog.h"
#include "SimWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::string Line(const std::string& text)
{
    return std::string(CFG::LogTag) + text + "\n";
}

class WndMainSystemDevice : public SimWindowFixture
{
protected:
    void SetUp() override
    {
        SimWindowFixture::SetUp();
        SysServicesInternal::ForgetMountPointCheck();
    }
    void TearDown() override
    {
        DlgDateTimeInternal::SetStartTime(nullptr);
        SimWindowFixture::TearDown();
    }
};

} // namespace

TEST_F(WndMainSystemDevice, AKeyOnTheStickAtStartSkipsThePreparation)
{
    root.WriteFile(std::string("dev/sda1/") + CFG::InspKeyFileName, ValidInspKey());
    root.MakeDir("mnt/usb-storage");
    Start();
    ASSERT_TRUE(RunUntil([&] { return Logged(Line("Preparation skipped (inspection mode)")); })) << Log();
    EXPECT_TRUE(Logged(Line("Inspection mode enabled")));
    EXPECT_TRUE(inspectionMode);
    EXPECT_TRUE(Find<QCheckBox>("setInspectionMode")->isChecked());
    EXPECT_EQ(BackgroundPicture(Find("chartFrame")), QStringLiteral(":/TImg/Images/Device_Chart_B.png"));
    EXPECT_FALSE(Find("startInspJob")->isHidden());
    EXPECT_FALSE(root.Exists(std::string("mnt/usb-storage/") + CFG::InspKeyFileName));
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_FALSE(Logged(Line("Job H initiated")));
}

// The device leaves the clock write unanswered: the board's clock is set, the
// device's is not, and the status line says the time was not set.
TEST_F(WndMainSystemDevice, AnUnansweredClockWriteIsShownAsAFailure)
{
    Start("", false);
    const VZ::DateTime start(1, 1, 2030, 0, 0, 5);
    DlgDateTimeInternal::SetStartTime(&start);
    auto* status = Find<QLabel>("statusMessageText");
    const struct
    {
        bool clockStuck;
        const char* status;
        bool deviceSet;
    } cases[] = {{true, "Zeit konnte nicht gestellt werden", false}, {false, "Zeit gestellt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(sim->Do(c.clockStuck ? "fail rtc on" : "fail rtc off"));
        const size_t failures = Count(Line("Error setting marlo RTC"));
        WhenOpen([](QDialog& dlg) { Click(dlg, "buttonApply"); });
        Find<QPushButton>("setDateTime")->click();
        EXPECT_EQ(status->text(), QString::fromUtf8(c.status));
        EXPECT_EQ(Count(Line("Error setting marlo RTC")), failures + (c.deviceSet ? 0 : 1));
        EXPECT_EQ(sim->Get("rtc").compare(0, 10, "2030-01-01") == 0, c.deviceSet) << sim->Get("rtc");
        EXPECT_TRUE(Logged("rtc 20")); // the board's clock took it either way
    }
}
