// Pellix's own readings of the driver: the Novec 4710 content with its
// air-pressure grid and O2 cross influence, and the calibration table of the
// percentage sensor.
#include "MarloDev.h"

#include "Conf.h"
#include "MDStandIn.h"
#include "Settings.h"

#include "Fix3.h"
#include "Resources.h"

#include <QFile>
#include <gtest/gtest.h>

static QString GridFileText()
{
    InitResources();
    QFile file(QStringLiteral(":/DefaultGridPointFile1.cfg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

namespace {

using VZ::FixPnt3;
using VZ::SInt32;

class MarloDevPellix : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = settings;
        dev.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 4000);
        dev.SetSensor(MarloDev::SENSOR_NOVEC, 4, 0, 100, 5000);
        ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    }
    void TearDown() override { settings = saved; }

    // The Novec reading for a raw content (thousandths of a percent), an air
    // pressure (hPa) and an O2 content (thousandths).
    SInt32 Novec(SInt32 raw, int air, SInt32 o2)
    {
        dev.SetValue(MarloDev::SENSOR_NOVEC, raw);
        dev.SetValue(MarloDev::SENSOR_O2, o2);
        dev.SetU16(srvReadBoardClimate.GetLoc() + 2, VZ::UInt16(air));
        drv.Sweep();
        return drv.GetAmountNovec().Eject();
    }

    Settings saved;
    MDStandIn dev;
    MarloDev drv{dev};
};

TEST_F(MarloDevPellix, NovecTakesTheO2CrossInfluenceAboveHalfAPercent)
{
    settings.influenceO2Novec =
        InfluenceMatrix(F3(0), F3(0), F3(3), F3(0.1), F3(5), F3(0.2), F3(8), F3(0.3), F3(25), F3(0.5));
    const SInt32 X = VZ::INVALID;
    struct
    {
        SInt32 raw, o2, tenths;
    } cases[] = {
        {5000, 4000, 52},                        // 5 + 0.15 = 5.15
        {500, 4000, 5},                          // exactly 0.5: no influence
        {501, 4000, 7},                          // 0.501 + 0.15
        {99950, 25000, 1000},                    // pushed above the range: its end
        {100000, 0, 1000},    {100001, 4000, X}, // the raw reading outside the range
        {-1, 4000, X},        {5000, 30000, 50}, // O2 outside its range: the first point's correction
    };
    for (const auto& c : cases)
        EXPECT_EQ(Novec(c.raw, 1013, c.o2), c.tenths) << c.raw << " " << c.o2;

    // A table with a point that cannot be read corrects by an unknown amount.
    settings.influenceO2Novec.x0 = F3(1);
    settings.influenceO2Novec.y0 = FixPnt3();
    EXPECT_EQ(Novec(5000, 1013, 500), X);

    // A record of another sensor in Novec's place.
    dev.SetSensor(MarloDev::SENSOR_NOVEC, 4, 0, 100, 5000);
    dev.Set(MDStandIn::RecordLoc(MarloDev::SENSOR_NOVEC), {5});
    drv.Sweep();
    EXPECT_EQ(drv.GetAmountNovec().Eject(), X);
}

TEST_F(MarloDevPellix, NovecIsCorrectedByTheAirPressureGrid)
{
    settings.influenceO2Novec = def.influenceO2Novec; // corrects nothing
    Function2D& grid = drv.AirPressureCorrection();
    EXPECT_TRUE(grid.isEmpty());
    EXPECT_EQ(Novec(5000, 850, 4000), 50); // no grid yet
    ASSERT_TRUE(grid.fromString(GridFileText()));
    struct
    {
        SInt32 raw;
        int air;
        SInt32 tenths;
    } cases[] = {
        {3850, 900, 36},  // 3.85 - 0.25
        {5000, 850, 45},  // 5 - 0.4695
        {5000, 1013, 50}, // above the table: 0
        {5000, 1100, 50},
        {5000, 299, 50}, // no valid air pressure: no correction
        {5000, 1101, 50},
        // The correction alone would take it below 0 (0.3 - 1.15): it stays
        // inside the sensor's range.
        {300, 700, 0},
        {0, 700, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Novec(c.raw, c.air, 4000), c.tenths) << c.raw << " at " << c.air;
}

TEST_F(MarloDevPellix, PercentageSensorTableFromTheProfiles)
{
    EXPECT_EQ(drv.PercCalibrTable(), VZ::INVALID);
    dev.Set(MDStandIn::RecordLoc(MarloDev::SENSOR_NOVEC) + MDLayout::SR_TAG, {1});
    drv.Sweep();
    EXPECT_EQ(drv.PercCalibrTable(), 1);
    dev.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 0); // tag 0: the N2 table
    drv.Sweep();
    EXPECT_EQ(drv.PercCalibrTable(), 0);

    // The selection goes to the device whatever the connection; nothing of
    // it is cached.
    drv.Disconnect();
    testing::internal::CaptureStdout();
    drv.SelectPercCalibrTable(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(CFG::LogTag) + "Percentage Sensor: Select table #1.\n");
    EXPECT_EQ(dev.Writes().back(), (MDStandIn::Write{0x10000A20, {1}}));
    // A write the device leaves unanswered is logged.
    dev.Silent(1);
    testing::internal::CaptureStdout();
    drv.SelectPercCalibrTable(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(CFG::LogTag) + "Percentage Sensor: Select table #0.\n" + CFG::LogTag +
                  "Percentage Sensor: Selecting table #0 failed.\n");
}

} // namespace
