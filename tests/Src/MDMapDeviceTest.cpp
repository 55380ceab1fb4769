// The program's memory map against the simulated device, which keeps a map
// of its own: every entry answers as its access says, and the named entries
// and byte layouts carry the readings the device was given.
#include "BoardRoot.h"
#include "MDMap.h"
#include "MDPort.h"
#include "Platform.h"
#include "SimDevice.h"

#include <gtest/gtest.h>
#include <string>

using VZ::UInt08;
using VZ::UInt32;

namespace {

class MDMapDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Started());
        ASSERT_TRUE(port.Open(Platform::BoardPath("/dev/ttymxc0")));
        // Every sensor present, so that every record takes a profile.
        for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12})
            sim.Do("plug " + std::to_string(s));
        ASSERT_TRUE(sim.Do("physics off"));
    }

    BoardRoot root;
    SimDevice sim{PRODUCT_NAME, root.Path()};
    MDPort port;
};

TEST_F(MDMapDevice, EveryEntryAnswersAsItsAccessSays)
{
    // Each entry is read whole, then written whole: with what was read, or
    // for a command with its harmless form. The table ends with the commands
    // that start the program loader and power the device down.
    auto write = [this](const MDService& e, UInt08 byte) {
        MDMsg msg;
        msg.Setup(e.GetLoc(), 1, &byte);
        return port.Transceive(msg);
    };
    for (int i = 0; i < SERVICE_COUNT; ++i) {
        const MDService& e = serviceTable[i];
        SCOPED_TRACE(i);
        if (&e == &srvPowerdown) {
            // The program loader started by the entry before: the map, and
            // the power-down command with it, does not apply there. Back to
            // the application.
            ASSERT_EQ(sim.Get("mode"), "pgmldr");
            EXPECT_FALSE(write(e, 5));
            EXPECT_EQ(sim.Get("mode"), "pgmldr");
            EXPECT_TRUE(write(srvEnterAppl, MDLayout::COMMAND));
            EXPECT_EQ(sim.Get("mode"), "appl");
        }
        MDMsg msg;
        msg.Setup(e.GetLoc(), VZ::SInt32(e.GetSize()));
        const bool read = port.Transceive(msg);
        EXPECT_EQ(read, e.IsReadable());
        UInt08 bytes[MDMsg::CAPACITY];
        for (UInt32 k = 0; k < e.GetSize(); ++k)
            bytes[k] = read ? msg[int(k)] : &e == &srvPowerdown ? 5 : MDLayout::COMMAND;
        msg.Setup(e.GetLoc(), VZ::SInt32(e.GetSize()), bytes);
        EXPECT_EQ(port.Transceive(msg), e.IsWritable());
    }
}

TEST_F(MDMapDevice, NamedEntriesCarryTheirReadings)
{
    using namespace MDLayout;
    struct Case
    {
        const MDService& entry;
        const char* command;
        int offset;
        int width;
        UInt32 raw;
    };
    const Case cases[] = {
        {srvReadSupplyInfo, "set voltage 123", SUPPLY_VOLTAGE, 2, 123},
        {srvReadSupplyInfo, "set source 0", SUPPLY_SOURCE, 1, 0},
        {srvReadSupplyInfo, "set powerkey 1", SUPPLY_POWER_KEY, 1, 1},
        {srvAccRTC, "set rtc 2031-04-05T06:07:08", RTC_YEAR, 2, 2031},
        {srvAccRTC, "set rtc 2031-04-05T06:07:08", RTC_DAY, 1, 5},
        {srvAccRTC, "set rtc invalid", RTC_MONTH, 1, CLOCK_UNKNOWN},
        {srvReadBoardClimate, "set temp -12", CLIMATE_TEMPERATURE, 1, 0xF4},
        {srvReadBoardClimate, "set relhum 55", CLIMATE_REL_HUMIDITY, 1, 55},
        {srvReadBoardClimate, "set air 987", CLIMATE_AIR_PRESSURE, 2, 987},
        {srvAccValves, "set valve5 1", 4, 1, STATE_ON},
        {srvAccCompressor, "set compressor 7", 0, 1, 7},
        {srvReadPressureSensors, "set p4 2.5", 3 * PRESSURE_STRIDE, 4, 2500},
        {srvReadPressureSensors, "set p5 invalid", 4 * PRESSURE_STRIDE, 4, 0x80000000u},
        {srvReadDepotFillingLevel, "set depot 42", 0, 1, 42},
        {srvAccFans, "set fan2 1", 1, 1, STATE_ON},
        {srvAccSensorSF6, "set sensor.0.tag 1", SR_TAG, 1, 1},
        {srvAccSensorSO2, "set sensor.1.min invalid", SR_RANGE_MIN, 2, UNKNOWN16},
        {srvAccSensorHum, "set sensor.2.value -12.5", SR_VALUE, 4, UInt32(-12500)},
        {srvAccSensorHF, "set sensor.3.manf 2022-11-30", SR_MANF_DATE, 4, 0x07E60B1E},
        {srvAccSensorCO, "set sensor.4.cal 2024-02-29", SR_CAL_DATE, 4, 0x07E8021D},
        {srvAccSensor__, "set sensor.5.unit 128", SR_UNIT, 1, NO_UNIT},
        {srvAccSensorH2S, "set sensor.6.expectancy 1000", SR_EXPECTANCY, 2, 1000},
        {srvAccSensorP6, "set sensor.7.max 25", SR_RANGE_MAX, 2, 25},
        {srvAccSensorP6, "set sensor.7.validity 180", SR_CAL_VALIDITY, 2, 180},
        {srvAccSensorP6, "set sensor.7.version 2.3", SR_VERSION, 1, 0x23},
        {srvAccSensorP6, "set sensor.7.serial ABCDEFGH", SR_SERIAL, 4, 0x41424344},
        {srvAccSensorP6, "set sensor.7.type 7", SR_TYPE, 1, 7},
        {srvAccStorings, "set comptime 3600", STORINGS_COMPRESSOR_TIME, 4, 3600},
        {srvAccStorings, "set pumpbacks invalid", STORINGS_PUMP_BACKS, 2, UNKNOWN16},
        {srvReadDeviceInfo, "set appltype 14", INFO_APPL_TYPE, 1, 14},
        {srvReadDeviceInfo, "set applvers 5.4", INFO_APPL_VERS, 1, 0x54},
        {srvReadDeviceInfo, "set boardtype 17", INFO_BOARD_TYPE, 1, 17},
        {srvReadDeviceInfo, "set boardvers 2.0", INFO_BOARD_VERS, 1, 0x20},
#if PRODUCT_PELLIX
        {srvAccSensorNovec, "set sensor.10.value 4.75", SR_VALUE, 4, 4750},
#elif PRODUCT_TAVRIN
        {srvAccPercCalibrTable, "set calibtable 1", 0, 1, 1},
        {srvAccSensorHe, "set sensor.12.value 3.5", SR_VALUE, 4, 3500},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(sim.Do(c.command));
        MDMsg msg;
        msg.Setup(c.entry.GetLoc(), VZ::SInt32(c.entry.GetSize()));
        ASSERT_TRUE(port.Transceive(msg));
        UInt32 value = 0;
        for (int k = 0; k < c.width; ++k)
            value = value << 8 | msg[c.offset + k];
        EXPECT_EQ(value, c.raw);
    }
}

} // namespace
