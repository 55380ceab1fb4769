#include "DlgInnerPressWarning.h"
#include "DialogFixture.h"
#include "MDStandIn.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DlgInnerPressWarningTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The test ticks the warning and fires its delay itself.
        SetDlgSecond(1000000);
        marloDev.AttachStandIn(device);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
    }
    void TearDown() override
    {
        marloDev.CloseLine();
        DialogFixture::TearDown();
    }

    // P1 and P3 in thousandths of a bar, the air pressure in hPa, as the
    // driver reads them next.
    void Readings(VZ::SInt32 p1, VZ::SInt32 p3, VZ::UInt16 air = 1013)
    {
        device.SetPressure(MarloDev::PRESSENS_INLET, p1);
        device.SetPressure(MarloDev::PRESSENS_OPERATION, p3);
        device.SetU16(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_AIR_PRESSURE, air);
        marloDev.Sweep();
    }

    size_t HomeWrites() const
    {
        size_t n = 0;
        for (const MDStandIn::Write& w : device.Writes())
            n += w.loc == srvHomePositions.GetLoc();
        return n;
    }

    static void Tick(QDialog& dlg) { QMetaObject::invokeMethod(&dlg, "OnTimeout"); }
    static QTimer* Delay(QDialog& dlg) { return dlg.findChild<QTimer*>(QStringLiteral("closingDelayTimer")); }
    static QString Text(QDialog& dlg, const char* name)
    {
        return dlg.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    MDStandIn device;
};

} // namespace

// What the warning shows each second, with the test it makes; the value in
// the unit of the settings.
TEST_F(DlgInnerPressWarningTest, ShowsTheOperationPressureAndItsDiagnosis)
{
    const struct
    {
        VZ::SInt32 p1, p3;
        VZ::UInt16 air;
        Pressure::Unit unit;
        bool balanced;
        const char* value;
        const char* diagnosis;
    } cases[] = {
        {1000, 1000, 1013, Pressure::BAR, true, "1.000 bar", ""},
        {1000, 802, 1013, Pressure::BAR, false, "0.802 bar", "(zu niedrig)"},
        {1000, 803, 1013, Pressure::BAR, false, "0.803 bar", ""},
        {1000, 1223, 1013, Pressure::BAR, false, "1.223 bar", ""},
        {1000, 1224, 1013, Pressure::BAR, false, "1.224 bar", "(zu hoch)"},
        {713, 1000, 1013, Pressure::BAR, false, "1.000 bar", ""},
        {10000, 1000, 1013, Pressure::BAR, true, "1.000 bar", ""},
        {500, 500, 250, Pressure::BAR, true, "0.500 bar", " ... ungültig"}, // the air pressure out of range
        {1000, 1224, 1013, Pressure::KPA, false, "122.4 kPa", "(zu hoch)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        settings.unitPressure = c.unit;
        Readings(c.p1, c.p3, c.air);
        EXPECT_EQ(DlgInnerPressWarning::InnerPressureBalanced(), c.balanced);
        DlgInnerPressWarning dlg;
        // Nothing before the first second.
        EXPECT_EQ(Text(dlg, "pressValue"), QString());
        EXPECT_EQ(Text(dlg, "pressDiagnosis"), QString());
        Tick(dlg);
        EXPECT_EQ(Text(dlg, "pressValue"), QString::fromUtf8(c.value));
        EXPECT_EQ(Text(dlg, "pressDiagnosis"), QString::fromUtf8(c.diagnosis));
        EXPECT_EQ(Delay(dlg)->isActive(), c.balanced);
    }
}

TEST_F(DlgInnerPressWarningTest, BalancedItHomesTheValvesAndShowsNothing)
{
    Readings(1000, 1000);
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    EXPECT_TRUE(DlgInnerPressWarning::Show());
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(HomeWrites(), 1u);
}

TEST_F(DlgInnerPressWarningTest, AbschaltenGivesUpAfterTheValvesWentHome)
{
    Readings(1000, 700);
    size_t homedBefore = 0;
    QString title;
    WhenOpen([&](QDialog& dlg) {
        homedBefore = HomeWrites();
        title = Text(dlg, "headerTxt");
        Tick(dlg);
        Click(dlg, "buttonShutDown");
    });
    EXPECT_FALSE(DlgInnerPressWarning::Show());
    EXPECT_EQ(homedBefore, 1u);
    EXPECT_EQ(title, ProductTitle());
}

// The delay is started by the first balanced second and stopped by an
// unbalanced one; the test fires it five seconds after it was started.
TEST_F(DlgInnerPressWarningTest, AcceptedFiveSecondsAfterAnUnbrokenBalancedRun)
{
    Readings(1000, 700);
    const char balance[] = "bbbubbbbbbbb"; // seconds 1 to 12
    int acceptedAt = 0;
    std::vector<bool> delayRunning;
    WhenOpen([&](QDialog& dlg) {
        int due = 0;
        for (int t = 1; t <= 12; ++t) {
            if (t == due) {
                QMetaObject::invokeMethod(Delay(dlg), "timeout");
                acceptedAt = dlg.isVisible() ? 0 : t;
                return;
            }
            Readings(1000, balance[t - 1] == 'b' ? 1000 : 700);
            const bool wasRunning = Delay(dlg)->isActive();
            Tick(dlg);
            delayRunning.push_back(Delay(dlg)->isActive());
            if (!wasRunning && Delay(dlg)->isActive())
                due = t + CFG::InnerBalancedDelay;
        }
        Click(dlg, "buttonShutDown");
    });
    EXPECT_TRUE(DlgInnerPressWarning::Show());
    EXPECT_EQ(acceptedAt, 10);
    EXPECT_EQ(delayRunning, (std::vector<bool>{true, true, true, false, true, true, true, true, true}));
}

// Readings that go missing while the warning is open count as balanced: the
// warning says so and closes itself after the delay.
TEST_F(DlgInnerPressWarningTest, MissingReadingsCloseItAfterTheDelay)
{
    Readings(1000, 700);
    QString diagnosis;
    WhenOpen([&](QDialog& dlg) {
        device.SetPressure(MarloDev::PRESSENS_OPERATION, VZ::INVALID);
        marloDev.Sweep();
        Tick(dlg);
        diagnosis = Text(dlg, "pressDiagnosis");
        ASSERT_TRUE(Delay(dlg)->isActive());
        QMetaObject::invokeMethod(Delay(dlg), "timeout");
    });
    EXPECT_TRUE(DlgInnerPressWarning::Show());
    EXPECT_EQ(diagnosis, QStringLiteral(" ... ungültig"));
}
