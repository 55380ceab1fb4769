// Tavrin's own readings of the driver: one percentage sensor measures SF6 or
// He by the calibration table active in the device.
#include "MarloDev.h"

#include "MDStandIn.h"

#include <gtest/gtest.h>

namespace {

using VZ::SInt32;

class MarloDevTavrin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dev.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 2950);
        dev.SetSensor(MarloDev::SENSOR_HE, 4, 0, 100, 41250);
        ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    }

    void Table(VZ::UInt08 table)
    {
        dev.Set(srvAccPercCalibrTable.GetLoc(), {table});
        drv.Sweep();
    }

    MDStandIn dev;
    MarloDev drv{dev};
};

TEST_F(MarloDevTavrin, OnlyTheGasOfTheActiveTableIsMeasured)
{
    const SInt32 X = VZ::INVALID;
    struct
    {
        VZ::UInt08 table;
        SInt32 active, sf6, he;
        bool hasSf6, hasHe;
    } cases[] = {
        {0, 0, 30, X, true, false}, // 2.95 % rounds to 3.0
        {1, 1, X, 413, false, true},
        {2, X, X, X, false, false},
        {0xFF, X, X, X, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.table));
        Table(c.table);
        EXPECT_EQ(drv.PercCalibrTable(), c.active);
        EXPECT_EQ(drv.GetAmountSf6().Eject(), c.sf6);
        EXPECT_EQ(drv.GetAmountHe().Eject(), c.he);
        EXPECT_EQ(drv.HasSensor(MarloDev::SENSOR_SF6), c.hasSf6);
        EXPECT_EQ(drv.HasSensor(MarloDev::SENSOR_HE), c.hasHe);
    }
    // Outside the record's range.
    Table(0);
    dev.SetValue(MarloDev::SENSOR_SF6, 100001);
    drv.Sweep();
    EXPECT_EQ(drv.GetAmountSf6().Eject(), X);
    // The table entry does not answer: neither gas.
    dev.Remove(srvAccPercCalibrTable.GetLoc(), 1);
    drv.Sweep();
    EXPECT_EQ(drv.PercCalibrTable(), X);
    EXPECT_FALSE(drv.HasSensor(MarloDev::SENSOR_SF6));
}

TEST_F(MarloDevTavrin, HeCountsAmongTheSensors)
{
    for (int s = 0; s < MarloDev::SENSOR_NUM; ++s)
        dev.Unplug(s);
    Table(1);
    EXPECT_TRUE(drv.HasSensors());
    Table(0);
    EXPECT_FALSE(drv.HasSensors());
}

TEST_F(MarloDevTavrin, ASelectedTableShowsAtOnce)
{
    Table(0);
    EXPECT_TRUE(drv.SelectPercCalibrTable(1));
    EXPECT_EQ(dev.Writes().back(), (MDStandIn::Write{srvAccPercCalibrTable.GetLoc(), {1}}));
    EXPECT_EQ(drv.PercCalibrTable(), 1); // before the next poll
    EXPECT_EQ(drv.GetAmountHe().Eject(), 413);
    // Not taken: unknown until the entry is polled again.
    dev.Silent(2); // the write and its repetition
    EXPECT_FALSE(drv.SelectPercCalibrTable(0));
    EXPECT_EQ(drv.PercCalibrTable(), VZ::INVALID);
    drv.Sweep();
    EXPECT_EQ(drv.PercCalibrTable(), 1);
}

} // namespace
