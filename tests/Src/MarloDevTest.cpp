// The driver against a stand-in of the device (no line, no polling thread):
// connecting, the readings with their validity rules, the commands and what
// they leave in the cache, the polling order and the rate of Changed(). The
// same driver over the real line and its thread: MarloDevDeviceTest.
#include "MarloDev.h"

#include "BiC.h"
#include "Conf.h"
#include "Conversions.h"
#include "Fix3.h"
#include "Globals.h"
#include "MDStandIn.h"
#include "PrintIt.h"
#include "Settings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using VZ::FixPnt1;
using VZ::FixPnt3;
using VZ::SInt32;
using VZ::UInt08;
using VZ::UInt32;
using Bytes = std::vector<UInt08>;

namespace {

class MarloDevTest : public ::testing::Test
{
protected:
    // A fatal assertion here makes gtest skip the test body, so no test runs against an
    // unconnected driver.
    void SetUp() override { ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL)); }

    // New bytes at loc, seen by the driver after one sweep.
    void Deliver(UInt32 loc, const Bytes& bytes)
    {
        dev.Set(loc, bytes);
        // One sweep is one round of the polling order. It does not reach the stored counters
        // outside Orvane, so a test of those has to connect again instead.
        drv.Sweep();
    }

    MDStandIn dev;
    MarloDev drv{dev};
};

TEST_F(MarloDevTest, ConnectReadsEveryReadableEntryOnceBeforeConnected)
{
    // A separate pair, so that the log of reads and the signal count hold nothing from the
    // fixture's own connect.
    MDStandIn d;
    MarloDev m(d);
    QSignalSpy connected(&m, &MarloDev::Connected);
    testing::internal::CaptureStdout();
    // The result is kept and asserted after the capture has ended. gtest allows one stdout capture
    // at a time, so a fatal assertion in between would leave it open for the next test.
    const bool appl = m.Connect(MarloDev::MODE_APPL);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Marlo device connected: APPL"), std::string::npos);
    ASSERT_TRUE(appl);
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(m.GetMode(), MarloDev::MODE_APPL);
    EXPECT_TRUE(d.Writes().empty()); // a running application is not restarted
    // Two identification reads, then every readable entry in map order.
    std::vector<UInt32> expected = {srvReadDeviceInfo.GetLoc(), srvReadDeviceInfo.GetLoc()};
    // The expected order is taken from the table itself, so a new readable entry is covered
    // without a change here. The comparison is exact: an entry read twice or out of order fails
    // the test.
    for (const MDService& e : serviceTable)
        if (e.IsReadable())
            expected.push_back(e.GetLoc());
    EXPECT_EQ(d.Reads(), expected);
    // After connecting, the cache answers for exactly the readable entries. For the others
    // ReadService must report failure.
    for (const MDService& e : serviceTable) {
        VZ::Array<unsigned char> bytes;
        EXPECT_EQ(m.ReadService(e, bytes), e.IsReadable()) << std::hex << e.GetLoc();
    }
}

TEST_F(MarloDevTest, ConnectChecksBoardAndStartsTheWantedProgram)
{
    struct Case
    {
        // Shown by SCOPED_TRACE when a case fails, since all cases share the same assertions.
        const char* what;
        UInt08 applType, boardType;
        MarloDev::Mode mode;
        bool connects;
        std::vector<UInt32> commands; // locations written
        // The type the device reports afterwards. It shows whether the program was really switched
        // or left alone.
        UInt08 applTypeAfter;
    };
    // The application type this product's build expects, so the table holds for each product.
    const UInt08 appl = UInt08(MDFW_INFO.applType);
    // Board type 17 is accepted and 18 refused, even if only the loader is wanted, and a refused
    // board gets no command. Type 14 can be sent into the application with one command. Type 15
    // has none to start, so connecting fails without a write.
    const Case cases[] = {
        {"application", appl, 17, MarloDev::MODE_APPL, true, {}, appl},
        {"loader with application", 14, 17, MarloDev::MODE_APPL, true, {srvEnterAppl.GetLoc()}, appl},
        {"loader without application", 15, 17, MarloDev::MODE_APPL, false, {}, 15},
        {"other board", appl, 18, MarloDev::MODE_APPL, false, {}, appl},
        {"other board, loader wanted", appl, 18, MarloDev::MODE_PGMLDR, false, {}, appl},
        {"loader from application", appl, 17, MarloDev::MODE_PGMLDR, true, {srvEnterPgmLdr.GetLoc()}, 14},
        {"no mode", appl, 17, MarloDev::MODE_NONE, false, {}, appl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDStandIn d;
        // Only the first and third byte of the identification vary between the cases, the program
        // type and the board type.
        d.Set(srvReadDeviceInfo.GetLoc(), {c.applType, 0x54, c.boardType, 0x20});
        MarloDev m(d);
        EXPECT_EQ(m.Connect(c.mode), c.connects);
        // A failed connect must leave the driver in MODE_NONE, not in the mode that was asked for.
        EXPECT_EQ(m.GetMode(), c.connects ? c.mode : MarloDev::MODE_NONE);
        std::vector<UInt32> written;
        for (const MDStandIn::Write& w : d.Writes()) {
            written.push_back(w.loc);
            // Entering either program is a write of the single command byte; the location alone
            // selects which program starts.
            EXPECT_EQ(w.bytes, Bytes{MDLayout::COMMAND});
        }
        EXPECT_EQ(written, c.commands);
        EXPECT_EQ(d.Get(srvReadDeviceInfo.GetLoc(), 1)[0], c.applTypeAfter);
    }
}

TEST_F(MarloDevTest, ConnectTriesTheIdentificationTwiceAndGoesOnPastAFailedEntry)
{
    // Each identification read goes out twice; the second read after a
    // pause is answered on its repetition.
    MDStandIn d;
    // Two identification reads of two tries each make four requests. With three lost, the fourth
    // is the repetition of the second read, and connecting succeeds.
    d.Silent(3);
    // This location no longer answers. One dead entry must not keep the driver from connecting; it
    // is logged and its reading stays invalid.
    d.Remove(srvReadDepotFillingLevel.GetLoc(), 1);
    MarloDev m(d);
    testing::internal::CaptureStdout();
    const bool appl = m.Connect(MarloDev::MODE_APPL);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("On connect MD: Failed to read: 10000900.01\n"),
              std::string::npos);
    EXPECT_TRUE(appl);
    EXPECT_EQ(m.GetDepotFillingLevel(), VZ::INVALID);

    MDStandIn silent;
    // One more loss than above uses up the fourth and last try, so connecting fails.
    silent.Silent(4);
    MarloDev n(silent);
    EXPECT_FALSE(n.Connect(MarloDev::MODE_APPL));
}

TEST_F(MarloDevTest, ProgramLoaderModeReachesTheDeviceButNotTheCache)
{
    QSignalSpy disconnected(&drv, &MarloDev::Disconnected);
    // The driver is still connected from SetUp. Changing the mode goes through a disconnect, which
    // the spy counts.
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_PGMLDR));
    EXPECT_EQ(disconnected.count(), 1); // the application connection was dropped first
    dev.ClearLog();
    drv.Sweep();
    EXPECT_TRUE(dev.Reads().empty()); // no polling
    // Without a cache each getter gives its own sign of a missing value: the pressure an invalid
    // number, the valve its failure state. A caller must not take either for a closed valve or
    // zero pressure.
    EXPECT_EQ(drv.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR].Eject(), VZ::INVALID);
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_MAIN), MarloDev::VALVE_FAILURE);
    // The firmware upgrade writes and reads image records directly.
    VZ::Array<unsigned char> record(3);
    // Three distinct bytes, so that checking the last one also shows that the whole record came
    // back in order.
    record[0] = 1, record[1] = 2, record[2] = 3;
    EXPECT_TRUE(drv.Write(0x0040, record));
    VZ::Array<unsigned char> back(3);
    ASSERT_TRUE(drv.Read(0x0040, back));
    EXPECT_EQ(back[2], 3);
    MarloDev::Info info;
    EXPECT_TRUE(drv.GetDevInfo(info)); // read directly
    EXPECT_EQ(info.applType, 14);
    EXPECT_EQ(info.boardType, 17);
}

TEST_F(MarloDevTest, DisconnectInvalidatesTheCacheAndSignalsOnce)
{
    QSignalSpy disconnected(&drv, &MarloDev::Disconnected);
    // Makes sure there is a valid value to lose; otherwise the check for an invalid one after the
    // disconnect would prove nothing.
    EXPECT_EQ(drv.GetAirPressure(), 1013);
    testing::internal::CaptureStdout();
    drv.Disconnect();
    drv.Disconnect();
    // The whole output is compared, so the second Disconnect() must print nothing, just as it must
    // not signal again.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(CFG::LogTag) + "Marlo device disconnected\n");
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(drv.GetMode(), MarloDev::MODE_NONE);
    EXPECT_EQ(drv.GetAirPressure(), VZ::INVALID);
    MarloDev::Info info;
    EXPECT_TRUE(drv.GetDevInfo(info)); // still by a direct read
    // The enabled state is read from the global table, not through the driver: disconnecting must
    // leave no entry enabled there.
    for (const MDService& e : serviceTable)
        EXPECT_FALSE(e.IsEnabled());
}

TEST_F(MarloDevTest, WithoutALineNothingReachesTheDevice)
{
    MarloDev m(dev);
    m.CloseLine();
    EXPECT_FALSE(m.HasLine());
    EXPECT_FALSE(m.Connect(MarloDev::MODE_APPL));
    EXPECT_FALSE(m.SetValve(MarloDev::VALVE_MAIN, true));
    MarloDev::Info info;
    EXPECT_FALSE(m.GetDevInfo(info));
    // A failed GetDevInfo() still fills the structure with invalid values, so a caller who misses
    // the return value does not see leftovers.
    EXPECT_EQ(info.applType, VZ::INVALID);
    EXPECT_FALSE(info.applVers.IsValid());
}

// One reading: the bytes the device gives at loc and what the getter makes
// of them.
struct ReadingCase
{
    const char* what;
    // May point into the middle of an entry, as for the third valve at the valves' location plus
    // 2. The remaining bytes of the entry keep what they had.
    UInt32 loc;
    Bytes bytes;
    // The unscaled integer where the reading is a fixed-point number, for example 123 for 12.3 V
    // and 1234 for 1.234 bar.
    SInt32 expected;
    // A plain function pointer, to which a lambda converts only if it captures nothing. The
    // getters below therefore take the driver as their argument.
    SInt32 (*get)(MarloDev&);
};

TEST_F(MarloDevTest, ReadingsKeepTheirRangesAndMarkers)
{
    // The cases add byte offsets to these start locations. In the board climate, temperature is at
    // 0, relative humidity at 1 and air pressure at 2 and 3.
    const UInt32 supply = srvReadSupplyInfo.GetLoc(), climate = srvReadBoardClimate.GetLoc();
    const UInt32 storings = srvAccStorings.GetLoc(), press = srvReadPressureSensors.GetLoc();
    auto source = [](MarloDev& m) { return SInt32(m.GetSupplyInfo().source); };
    // Eject() gives the stored integer, so the comparison is exact and the invalid marker can be
    // compared like any other number.
    auto volts = [](MarloDev& m) { return m.GetSupplyInfo().voltage.Eject(); };
    auto key = [](MarloDev& m) { return SInt32(m.GetSupplyInfo().powerKey); };
    auto cels = [](MarloDev& m) { return m.GetBoardTemperature()[Temperature::CELS]; };
    auto fahr = [](MarloDev& m) { return m.GetBoardTemperature()[Temperature::FAHR]; };
    auto relHum = [](MarloDev& m) { return m.GetRelHumidity(); };
    auto air = [](MarloDev& m) { return m.GetAirPressure(); };
    auto v3 = [](MarloDev& m) { return SInt32(m.GetValve(MarloDev::VALVE_OUTLET)); };
    auto comp = [](MarloDev& m) { return SInt32(m.GetCompressor()); };
    auto fan2 = [](MarloDev& m) { return SInt32(m.GetFan2()); };
    auto depot = [](MarloDev& m) { return m.GetDepotFillingLevel(); };
    auto minutes = [](MarloDev& m) { return m.GetCompressorOperatingTime(); };
    auto pumpBacks = [](MarloDev& m) { return m.GetPumpBackProcesses(); };
    auto p3bar = [](MarloDev& m) {
        return m.GetPressure(MarloDev::PRESSENS_OPERATION)[Pressure::BAR].Eject();
    };
    // The units are converted from the same four bytes: 1.234 bar is 123.4 kPa, stored as 123400,
    // and 17.898 psi, stored as 17898.
    auto p3kPa = [](MarloDev& m) {
        return m.GetPressure(MarloDev::PRESSENS_OPERATION)[Pressure::KPA].Eject();
    };
    auto p3psi = [](MarloDev& m) {
        return m.GetPressure(MarloDev::PRESSENS_OPERATION)[Pressure::PSI].Eject();
    };
    // Here a digit is lost: 1.234 bar is 0.1234 MPa, which three decimals hold as 0.123, stored as
    // 123.
    auto p3MPa = [](MarloDev& m) {
        return m.GetPressure(MarloDev::PRESSENS_OPERATION)[Pressure::MPA].Eject();
    };
    const SInt32 X = VZ::INVALID;
    // Numbers are big-endian and signed, and the cases sit on both sides of each limit. 0x9D is
    // -99 and still valid, 0x9C is -100 and not; 0x012C is 300 hPa and valid, 0x012B is 299 and
    // not. A highest bit set alone marks a missing number and must stay missing after a unit
    // conversion.
    const ReadingCase cases[] = {
        {"source unknown", supply, {7}, MarloDev::SUPSRC_UNKNOWN, source},
        {"source charging", supply, {1}, MarloDev::SUPSRC_LINE_AND_CHARGING, source},
        {"12.3 V", supply + 1, {0x00, 0x7B}, 123, volts},
        {"voltage unknown", supply + 1, {0x80, 0x00}, X, volts},
        {"power key", supply + 3, {0x20}, 1, key},
        {"-99 °C", climate, {0x9D}, -99, cels},
        {"-100 °C", climate, {0x9C}, X, cels},
        {"25 °C in °F", climate, {25}, 77, fahr},
        {"-40 °C in °F", climate, {0xD8}, -40, fahr},
        {"100 %", climate + 1, {100}, 100, relHum},
        {"101 %", climate + 1, {101}, X, relHum},
        {"-1 %", climate + 1, {0xFF}, X, relHum},
        {"299 hPa", climate + 2, {0x01, 0x2B}, X, air},
        {"300 hPa", climate + 2, {0x01, 0x2C}, 300, air},
        {"1100 hPa", climate + 2, {0x04, 0x4C}, 1100, air},
        {"1101 hPa", climate + 2, {0x04, 0x4D}, X, air},
        {"V3 open", srvAccValves.GetLoc() + 2, {1}, MarloDev::VALVE_OPEN, v3},
        {"V3 failed", srvAccValves.GetLoc() + 2, {7}, MarloDev::VALVE_FAILURE, v3},
        {"compressor on", srvAccCompressor.GetLoc(), {1}, MarloDev::COMPRESSOR_ON, comp},
        {"compressor failed", srvAccCompressor.GetLoc(), {2}, MarloDev::COMPRESSOR_FAILURE, comp},
        {"fan 2 failed", srvAccFans.GetLoc() + 1, {0x80}, MarloDev::FAN_FAILURE, fan2},
        {"depot full", srvReadDepotFillingLevel.GetLoc(), {100}, 100, depot},
        {"depot 101", srvReadDepotFillingLevel.GetLoc(), {101}, X, depot},
        {"P3 1.234 bar", press + 8, {0, 0, 0x04, 0xD2}, 1234, p3bar},
        {"P3 in kPa", press + 8, {0, 0, 0x04, 0xD2}, 123400, p3kPa},
        {"P3 in psi", press + 8, {0, 0, 0x04, 0xD2}, 17898, p3psi},
        {"P3 in MPa", press + 8, {0, 0, 0x04, 0xD2}, 123, p3MPa},
        {"P3 below ambient", press + 8, {0xFF, 0xFF, 0xFF, 0x9C}, -100, p3bar},
        {"P3 missing", press + 8, {0x80, 0, 0, 0}, X, p3bar},
        {"P3 missing in psi", press + 8, {0x80, 0, 0, 0}, X, p3psi},
    };
    // All cases run on one driver, so a reading that turned invalid in one case has to recover in
    // the next.
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Deliver(c.loc, c.bytes);
        EXPECT_EQ(c.get(drv), c.expected);
    }
    // The stored counters are polled in Orvane only; the others see them at
    // connect and by their own writes.
    const ReadingCase counters[] = {
        {"89 s", storings + 2, {0, 0, 0, 89}, 1, minutes},
        {"90 s", storings + 2, {0, 0, 0, 90}, 2, minutes},
        {"359999940 s", storings + 2, {0x15, 0x75, 0x29, 0xC4}, 5999999, minutes},
        {"359999941 s", storings + 2, {0x15, 0x75, 0x29, 0xC5}, X, minutes},
        {"-1 s", storings + 2, {0xFF, 0xFF, 0xFF, 0xFF}, X, minutes},
        {"30000 pump-backs", storings, {0x75, 0x30}, 30000, pumpBacks},
        {"30001 pump-backs", storings, {0x75, 0x31}, X, pumpBacks},
        {"-1 pump-backs", storings, {0xFF, 0xFF}, X, pumpBacks},
        {"pump-backs unknown", storings, {0x80, 0x00}, X, pumpBacks},
    };
    // Seconds are rounded to whole minutes: 89 s gives 1 and 90 s gives 2. The largest accepted
    // time is 359999940 s, which is 5999999 minutes; one second more is invalid although it would
    // round to the same minute.
    for (const ReadingCase& c : counters) {
        SCOPED_TRACE(c.what);
        dev.Set(c.loc, c.bytes);
        // Connecting again makes the driver read the counters, whether or not this product polls
        // them.
        ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
        EXPECT_EQ(c.get(drv), c.expected);
    }
}

TEST_F(MarloDevTest, ClockReadsOnlyRealDates)
{
    const UInt32 rtc = srvAccRTC.GetLoc();
    // The seven bytes are year (0x07E8 is 2024), month, day, hour, minute and second. DateTime
    // takes the day first, so the order differs between the two lines.
    Deliver(rtc, {0x07, 0xE8, 2, 29, 13, 14, 15});
    EXPECT_EQ(drv.GetRTC(), VZ::DateTime(29, 2, 2024, 13, 14, 15));
    Deliver(rtc, {0x07, 0xE9, 2, 29, 13, 14, 15}); // 2025 has no 29 February
    EXPECT_FALSE(drv.GetRTC().IsValid());
    // Seven bytes of 0xFF are also what SetRTC() writes for an invalid time, so a cleared clock
    // reads back as invalid.
    Deliver(rtc, Bytes(7, 0xFF));
    EXPECT_FALSE(drv.GetRTC().IsValid());
    // The time of day is checked as well as the date: hour 24 makes the whole value invalid, and
    // is not carried into the next day.
    Deliver(rtc, {0x07, 0xE8, 3, 1, 24, 0, 0});
    EXPECT_FALSE(drv.GetRTC().IsValid());
}

TEST_F(MarloDevTest, GasContentsInsideTheRecordsRange)
{
    const int so2 = MarloDev::SENSOR_SO2, h2s = MarloDev::SENSOR_H2S;
    // The record has the range 0 to 100 and its value counts thousandths, so 100000 is exactly the
    // upper limit and still valid.
    dev.SetSensor(so2, 2, 0, 100, 100000);
    drv.Sweep();
    EXPECT_EQ(drv.GetAmountSO2(), F3(100));
    // 0x000186A1 is 100001, one thousandth above the range of the record.
    Deliver(MDStandIn::RecordLoc(so2) + MDLayout::SR_VALUE, {0x00, 0x01, 0x86, 0xA1}); // 100.001
    EXPECT_EQ(drv.GetAmountSO2().Eject(), VZ::INVALID);
    Deliver(MDStandIn::RecordLoc(so2) + MDLayout::SR_VALUE, {0x80, 0, 0, 0});
    EXPECT_EQ(drv.GetAmountSO2().Eject(), VZ::INVALID);
    // A record of another sensor in this place counts as absent.
    Deliver(MDStandIn::RecordLoc(so2), {UInt08(MarloDev::SENSOR_CO)});
    EXPECT_EQ(drv.GetAmountSO2().Eject(), VZ::INVALID);
    EXPECT_FALSE(drv.HasSensor(MarloDev::SENSOR_SO2));
    EXPECT_EQ(drv.GetSensorProfile(MarloDev::SENSOR_SO2), MarloDev::SensorProfile());

    // H2S reads ten units below its range, raised to the range outside the
    // inspection mode.
    struct
    {
        // In thousandths: -10000 is ten units below zero and the last value taken, -10001 is
        // invalid in either mode.
        SInt32 raw;
        bool inspection;
        SInt32 expected;
    } cases[] = {{-10000, false, 0},     {-10001, false, VZ::INVALID}, {-5000, true, -5000},
                 {-10000, true, -10000}, {100000, false, 100000},      {100001, true, VZ::INVALID}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        dev.SetSensor(h2s, 2, 0, 100, c.raw);
        drv.Sweep();
        // Set after the sweep and before the getter, so the case passes only if the raising to
        // zero is done when the value is asked for, not when it is read into the cache.
        inspectionMode = c.inspection;
        EXPECT_EQ(drv.GetAmountH2S().Eject(), c.expected);
    }
    // The mode is a global and would otherwise carry over into the tests that follow.
    inspectionMode = false;
}

#if !PRODUCT_TAVRIN
TEST_F(MarloDevTest, Sf6RoundsHalfAwayFromZero)
{
    const struct
    {
        SInt32 raw;
        // The result has one decimal: raw 97349 is 97.349 and gives 973, raw 97350 is 97.35 and
        // gives 974. Unlike H2S, nothing below zero is accepted, so -1 is invalid.
        SInt32 tenths;
    } cases[] = {{97349, 973},          {97350, 974}, {100000, 1000},
                 {100001, VZ::INVALID}, {0, 0},       {-1, VZ::INVALID}};
    for (const auto& c : cases) {
        dev.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, c.raw);
        drv.Sweep();
        EXPECT_EQ(drv.GetAmountSF6().Eject(), c.tenths) << c.raw;
    }
}
#endif

TEST_F(MarloDevTest, HumidityNeedsDewPointInletAndAirPressure)
{
    const int hum = MarloDev::SENSOR_HUM;
    dev.SetSensor(hum, 0, -60, 20, -40000);
    // Stored in thousandths of a bar, so 5000 is 5 bar at the inlet. The dew point under pressure
    // is calculated for it.
    dev.SetPressure(MarloDev::PRESSENS_INLET, 5000);
    drv.Sweep();
    const Humidity h = drv.GetHumidity();
    // -40 °C over ice at 1013 hPa: 0.1285 hPa of vapour, 126.85 ppm by volume
    // (128.5 if the air pressure were taken as a whole 1 bar).
    EXPECT_NEAR(h[Humidity::PPMV].ToDouble(), 126.85, 0.01);
    EXPECT_EQ(h[Humidity::PPMV], FixPnt3(CalcCelsDPToPPMv(-40, 1.013), VZ::ROUND));
    // The share by weight is derived from the already rounded share by volume, so the expected
    // value has to start from the rounded one too.
    EXPECT_EQ(h[Humidity::PPMW], FixPnt3(ConvPPMvToPPMw(h[Humidity::PPMV].ToDouble()), VZ::ROUND));
    EXPECT_EQ(h[Humidity::CELS], F3(-40));
    // -40 is the one temperature at which both scales show the same number.
    EXPECT_EQ(h[Humidity::FAHR], F3(-40));
    for (Humidity::Unit u : {Humidity::CELSPR, Humidity::FAHRPR}) {
        EXPECT_NE(h[u].Eject(), VZ::INVALID);
        // Dew points under pressure are given in whole degrees.
        EXPECT_TRUE(h[u].IsInteger());
    }
    EXPECT_GT(h[Humidity::CELSPR], h[Humidity::CELS]); // dew point rises with pressure

    // The humidity counts as missing only if every unit is invalid; one unit left valid would show
    // a part of a reading that has lost its basis.
    auto missing = [](const Humidity& x) {
        for (int u = 0; u < Humidity::NUM; ++u)
            if (x[Humidity::Unit(u)].Eject() != VZ::INVALID)
                return false;
        return true;
    };
    // The device's marker for a missing pressure. Without the inlet pressure even the units that
    // do not depend on it are withheld.
    dev.SetPressure(MarloDev::PRESSENS_INLET, SInt32(0x80000000u));
    drv.Sweep();
    EXPECT_TRUE(missing(drv.GetHumidity()));
    dev.SetPressure(MarloDev::PRESSENS_INLET, 5000);
    // 1200 hPa is above the accepted 1100, so the air pressure is invalid while the dew point and
    // the inlet pressure are good again.
    dev.SetU16(srvReadBoardClimate.GetLoc() + 2, 1200);
    drv.Sweep();
    EXPECT_TRUE(missing(drv.GetHumidity()));
    // A dew point inside the record's range but beyond the formula's.
    dev.SetU16(srvReadBoardClimate.GetLoc() + 2, 1013);
    dev.SetSensor(hum, 0, -100, 20, -90000);
    drv.Sweep();
    EXPECT_TRUE(missing(drv.GetHumidity()));
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
TEST_F(MarloDevTest, O2RoundsToHundredthsWithPellixsNoiseFloor)
{
#if PRODUCT_PELLIX
    // Pellix shows anything under 0.3 % as 0, while 0.300 % itself is shown. Rounding first would
    // lift 0.299 to 0.30 and past the limit, so the raw value decides.
    const SInt32 below = 0; // 0.299 % reads as 0
#else
    const SInt32 below = 30;
#endif
    const struct
    {
        // The raw value is in thousandths and the result in hundredths: 305 is 0.305 % and rounds
        // up to 31.
        SInt32 raw, hundredths;
    } cases[] = {{299, below},
                 {300, 30},
                 {305, 31},
                 {25000, 2500},
                 {25001, VZ::INVALID},
                 {SInt32(0x80000000u), VZ::INVALID}};
    for (const auto& c : cases) {
        dev.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, c.raw);
        drv.Sweep();
        EXPECT_EQ(drv.GetAmountO2().Eject(), c.hundredths) << c.raw;
    }
    // Without the record the amount is invalid rather than 0, which would read as a measured
    // absence of oxygen.
    dev.Unplug(MarloDev::SENSOR_O2);
    drv.Sweep();
    EXPECT_EQ(drv.GetAmountO2().Eject(), VZ::INVALID);
}

TEST_F(MarloDevTest, HumiditySensorPausesWithItsTimer)
{
    // A clock in milliseconds that moves when the test moves it, so the pause times can be checked
    // exactly and without waiting.
    qint64 now = 1000000;
    drv.SetPauseClock([&now] { return now; });
    // During a pause the sensor sends a marker in place of its measured value. The record stays
    // otherwise the same, so only the value tells a pause from a measurement.
    auto marker = [this](VZ::UInt32 raw) {
        dev.SetValue(MarloDev::SENSOR_HUM, SInt32(raw));
        drv.Sweep();
    };
    auto missing = [this] {
        const Humidity h = drv.GetHumidity();
        for (int u = 0; u < Humidity::NUM; ++u)
            if (h[Humidity::Unit(u)].Eject() != VZ::INVALID)
                return false;
        return true;
    };
    dev.SetSensor(MarloDev::SENSOR_HUM, 0, -60, 20, -40000);
    drv.Sweep();
    // State 1 is a normal measurement. No pause runs, so the remaining time is invalid and not 0.
    EXPECT_EQ(drv.GetHumidityState(), 1);
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), VZ::INVALID);

    marker(0x11111111);
    EXPECT_EQ(drv.GetHumidityState(), 2);
    EXPECT_TRUE(missing());
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), 60);
    now += 100;                           // 59.9 s left
    EXPECT_EQ(drv.GetHumidityState(), 2); // the same marker does not restart it
    // Whole seconds are cut off, not rounded: 59.9 s left are shown as 59.
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), 59);
    // Together with the 100 ms before, this makes exactly 60000 ms. At that moment the remaining
    // time already turns invalid.
    now += 59900; // run out: the state stays until a value comes
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), VZ::INVALID);
    EXPECT_EQ(drv.GetHumidityState(), 2);

    marker(0x22222222);
    EXPECT_EQ(drv.GetHumidityState(), 3);
    // Each marker has a pause of its own: 60 s for the first, 210 s for this one.
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), 210);
    now += 5000;
    marker(0x11111111); // the other marker restarts the timer
    EXPECT_EQ(drv.GetHumidityState(), 2);
    // The full 60 s again, although 5 s of the other pause had passed. A change of marker begins a
    // new pause, while a repeated marker does not.
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), 60);

    // The record disappears during the pause: no data, the timer runs on.
    dev.Unplug(MarloDev::SENSOR_HUM);
    drv.Sweep();
    EXPECT_EQ(drv.GetHumidityState(), 0);
    now += 10000;
    // The timer depends on the clock and not on the record: 10 of the 60 s have passed while the
    // sensor was gone.
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), 50);

    dev.SetSensor(MarloDev::SENSOR_HUM, 0, -60, 20, -40000);
    drv.Sweep();
    EXPECT_FALSE(missing());
    EXPECT_EQ(drv.GetHumidityState(), 1);
    // A measured value ends the pause early, although 50 s were still left.
    EXPECT_EQ(drv.GetHumidityRemainingPauseTime(), VZ::INVALID);
    // The clock refers to a local variable of this test, and the driver lives on until the fixture
    // is destroyed, so the clock has to be taken out first.
    drv.SetPauseClock(nullptr);
}
#endif

TEST_F(MarloDevTest, CompartmentPressureFromItsRecord)
{
    // Range 0 to 10 and a raw value of 5250 thousandths, that is 5.25 bar.
    dev.SetSensor(MarloDev::SENSOR_P6, 5, 0, 10, 5250);
    drv.Sweep();
#if PRODUCT_ORVANE
    // The getter has a different name in Orvane; the record behind it and the expected values are
    // the same.
    const Pressure p = drv.GetPressureComp();
#else
    const Pressure p = drv.GetPressureP6();
#endif
    EXPECT_EQ(p[Pressure::BAR], F3(5.25));
    EXPECT_EQ(p[Pressure::KPA], F3(525));
    EXPECT_EQ(p[Pressure::PSI], F3(76.145)); // 76.1448
    EXPECT_EQ(p[Pressure::MPA], F3(0.525));
    // One thousandth above the range. MPa is checked because it would round to a plausible 1.000
    // if the range were tested after the conversion.
    dev.SetValue(MarloDev::SENSOR_P6, 10001);
    drv.Sweep();
#if PRODUCT_ORVANE
    EXPECT_EQ(drv.GetPressureComp()[Pressure::MPA].Eject(), VZ::INVALID);
#else
    EXPECT_EQ(drv.GetPressureP6()[Pressure::MPA].Eject(), VZ::INVALID);
#endif
}

// A record as the device keeps it: type 7, version 2.3, tag 1, no unit,
// range unknown..25, made 2013-05-14, serial of eight characters, 1825 days,
// calibrated 2014-01-20 for 365 days, a measured value.
const Bytes P6_RECORD = {7,    0x23, 1,   0x80, 0x80, 0x00, 0x00, 25,   0x07, 0xDD, 5,
                         14,   'A',  '1', '2',  '3',  '4',  '5',  '6',  '7',  0x07, 0x21,
                         0x07, 0xDE, 1,   20,   0x01, 0x6D, 0x00, 0x00, 0x12, 0x34};

TEST_F(MarloDevTest, SensorProfileDecodesAndWritesBackItsRecord)
{
    Deliver(MDStandIn::RecordLoc(MarloDev::SENSOR_P6), P6_RECORD);
    const MarloDev::SensorProfile p = drv.GetSensorProfile(MarloDev::SENSOR_P6);
    EXPECT_EQ(p.type, MarloDev::SENSOR_P6);
    // The version is one byte with a decimal digit in each half: 0x23 is 2.3.
    EXPECT_STREQ(p.version.ToStr(), "2.3");
    EXPECT_EQ(p.tag, 1);
    // The unit byte 0x80 is kept as the number 128, whereas the range limit 0x8000 becomes the
    // invalid value. The two kinds of missing are told apart again in the text form.
    EXPECT_EQ(p.unit, 128);
    EXPECT_EQ(p.rangeMin, VZ::INVALID);
    EXPECT_EQ(p.rangeMax, 25);
    EXPECT_EQ(p.manfDate, VZ::Date(14, 5, 2013));
    EXPECT_EQ(p.serial, "A1234567");
    EXPECT_EQ(p.expectancy, 1825);
    EXPECT_EQ(p.calDate, VZ::Date(20, 1, 2014));
    EXPECT_EQ(p.calValidity, 365);
    EXPECT_TRUE(drv.HasSensor(MarloDev::SENSOR_P6));
    EXPECT_TRUE(drv.HasSensors());
    EXPECT_EQ(BiC(p), "7,2.3,1,128,---,25,2013-05-14,A1234567,1825,2014-01-20,365");

    // Written back: the same 28 bytes, the measured value as zeros, and the
    // cache shows them at once.
    ASSERT_TRUE(drv.SetSensorProfile(p));
    // 28 bytes describe the sensor and the last four hold the measured value, which a profile does
    // not carry. The record goes out at its full 32 bytes.
    Bytes written(P6_RECORD.begin(), P6_RECORD.begin() + 28);
    written.resize(32, 0);
    EXPECT_EQ(dev.Writes().back(), (MDStandIn::Write{MDStandIn::RecordLoc(MarloDev::SENSOR_P6), written}));
    VZ::Array<unsigned char> cached;
    ASSERT_TRUE(drv.GetSensorData(MarloDev::SENSOR_P6, cached));
    EXPECT_EQ(cached[MDLayout::SR_VALUE + 3], 0);

    // Bytes that form no version or date decode as invalid ones.
    Bytes odd = P6_RECORD;
    // The upper half is A, which is no decimal digit, so the byte forms no version.
    odd[MDLayout::SR_VERSION] = 0xA1;
    odd[MDLayout::SR_MANF_DATE + 2] = 2, odd[MDLayout::SR_MANF_DATE + 3] = 30;
    // A zero byte ends the serial, so the characters after it in the record are dropped and A12
    // remains.
    odd[MDLayout::SR_SERIAL + 3] = 0;
    Deliver(MDStandIn::RecordLoc(MarloDev::SENSOR_P6), odd);
    const MarloDev::SensorProfile q = drv.GetSensorProfile(MarloDev::SENSOR_P6);
    EXPECT_FALSE(q.version.IsValid());
    EXPECT_FALSE(q.manfDate.IsValid());
    EXPECT_EQ(q.serial, "A12");
    ASSERT_TRUE(drv.SetSensorProfile(q));
    // What was decoded as invalid is written in one fixed form, not as the odd bytes that were
    // read: 0xFF for the version and four zeros for the date.
    EXPECT_EQ(dev.Writes().back().bytes[MDLayout::SR_VERSION], 0xFF);
    EXPECT_EQ(Bytes(dev.Writes().back().bytes.begin() + 8, dev.Writes().back().bytes.begin() + 12),
              Bytes(4, 0));

    const size_t before = dev.Writes().size();
    // The default profile names no sensor, so there is no record to write it to.
    EXPECT_FALSE(drv.SetSensorProfile(MarloDev::SensorProfile()));
    // One byte less than the 28 that describe a sensor. A short record must be refused before the
    // line is used, as the unchanged number of writes shows.
    EXPECT_FALSE(drv.SetSensorData(MarloDev::SENSOR_P6, VZ::Array<unsigned char>(27)));
    EXPECT_EQ(dev.Writes().size(), before);
}

TEST(MarloDevProfileText, ReadsElevenPiecesOrTheDefault)
{
    // Reused through the whole test. The faulty texts below meet a filled profile, so they must
    // reset it and not just leave it alone.
    MarloDev::SensorProfile p;
    BiC(VZ::String("0,2.1,0,0,0,100,2013-05-14,A1234567,1825,2014-01-20,365"), p);
    EXPECT_EQ(p.type, MarloDev::SENSOR_SF6);
    EXPECT_STREQ(p.version.ToStr(), "2.1");
    EXPECT_EQ(p.rangeMax, 100);
    EXPECT_EQ(p.serial, "A1234567");
    EXPECT_EQ(p.calDate, VZ::Date(20, 1, 2014));
    EXPECT_EQ(BiC(p), "0,2.1,0,0,0,100,2013-05-14,A1234567,1825,2014-01-20,365");

    // An empty text, one with ten pieces, and one with a comma inside the serial, which makes
    // twelve. A wrong number of pieces rejects the whole text, not just the piece that is off.
    const char* defaults[] = {"", "0,2.1,0,0,0,100,2013-05-14,A1234567,1825,2014-01-20",
                              "0,2.1,0,0,0,100,2013-05-14,A12,4567,1825,2014-01-20,365"};
    for (const char* text : defaults) {
        BiC(VZ::String(text), p);
        EXPECT_EQ(p, MarloDev::SensorProfile()) << text;
    }
    // Eleven pieces, each a placeholder or unreadable. The number is right, so the pieces are
    // decoded one by one and each becomes a missing value.
    BiC(VZ::String("128,-.-,x,128,---,---,xxxx-xx-xx, ,---,xxxx-xx-xx,---"), p);
    EXPECT_EQ(p.type, MarloDev::SENSOR_NONE);
    EXPECT_EQ(p.tag, 0); // the low byte of the missing value
    EXPECT_EQ(p.rangeMin, VZ::INVALID);
    EXPECT_TRUE(p.serial.IsEmpty());
    // The tag is printed as 255 here but came out as 0 above: an unreadable tag is not the same as
    // the tag of a default profile.
    EXPECT_EQ(BiC(MarloDev::SensorProfile()), "128,-.-,255,128,---,---,xxxx-xx-xx,,---,xxxx-xx-xx,---");
}

TEST(MarloDevProfileText, CompartmentPressureTextTakesTheProfile)
{
    MarloDev::SensorProfile p6;
    p6.type = MarloDev::SENSOR_P6;
    p6.rangeMax = 10;
    // The arguments are the same pressure in bar, kPa, psi and MPa.
    const Pressure below(F3(5.2), F3(520), F3(75.42), F3(0.52));
    // The form with the profile must give the same text as the one with the sensor type 7 and the
    // upper limit 10 passed singly.
    EXPECT_EQ(PrintPressureComp(below, p6), PrintPressureComp(below, 7, 10));
    // The same comparison for 12 bar, which lies above the limit of 10.
    EXPECT_EQ(PrintPressureComp(Pressure(F3(12), F3(1200), F3(174), F3(1.2)), p6),
              PrintPressureComp(Pressure(F3(12), F3(1200), F3(174), F3(1.2)), 7, 10));
    EXPECT_EQ(PrintPressureComp(below, MarloDev::SensorProfile()),
              PrintPressureComp(below, 128, VZ::INVALID));
}

TEST_F(MarloDevTest, CommandsWriteTheirBytesAndTheCacheTakesThemAtOnce)
{
    // Created after SetUp has connected, so that it counts nothing but what the commands below
    // cause.
    QSignalSpy changed(&drv, &MarloDev::Changed);
    const UInt32 valves = srvAccValves.GetLoc();
    struct
    {
        const char* what;
        // Captures nothing, so each case names its valve and its value in the lambda itself.
        bool (*run)(MarloDev&);
        MDStandIn::Write written;
    } cases[] = {
        {"open V3", [](MarloDev& m) { return m.SetValve(MarloDev::VALVE_OUTLET, true); }, {valves + 2, {1}}},
        {"close V1", [](MarloDev& m) { return m.SetValve(MarloDev::VALVE_MAIN, false); }, {valves, {0}}},
        {"compressor on",
         [](MarloDev& m) { return m.SetCompressor(true); },
         {srvAccCompressor.GetLoc(), {1}}},
        {"fan 1 on", [](MarloDev& m) { return m.SetFan1(true); }, {srvAccFans.GetLoc(), {1}}},
        {"fan 2 off", [](MarloDev& m) { return m.SetFan2(false); }, {srvAccFans.GetLoc() + 1, {0}}},
        {"clock",
         [](MarloDev& m) { return m.SetRTC(VZ::DateTime(5, 3, 2014, 14, 7, 9)); },
         {srvAccRTC.GetLoc(), {0x07, 0xDE, 3, 5, 14, 7, 9}}},
        {"clock cleared",
         [](MarloDev& m) { return m.SetRTC(VZ::DateTime()); },
         {srvAccRTC.GetLoc(), Bytes(7, 0xFF)}},
        {"pump-backs",
         [](MarloDev& m) { return m.SetPumpBackProcesses(30000); },
         {srvAccStorings.GetLoc(), {0x75, 0x30}}},
        {"pump-backs too many",
         [](MarloDev& m) { return m.SetPumpBackProcesses(30001); },
         {srvAccStorings.GetLoc(), {0x80, 0x00}}},
        {"compressor time",
         [](MarloDev& m) { return m.ZeroizeCompressorOperatingTime(), true; },
         {srvAccStorings.GetLoc() + 2, {0, 0, 0, 0}}},
        {"home", [](MarloDev& m) { return m.HomePositions(); }, {srvHomePositions.GetLoc(), {0x5E}}},
        {"power down", [](MarloDev& m) { return m.PowerDown(); }, {srvPowerdown.GetLoc(), {5}}},
    };
    // The order of the cases counts for the checks after the loop: the cleared clock comes after
    // the set one, and the count that is too large after the valid 30000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.run(drv));
        // A count of 30001 is not refused: the command succeeds but writes the marker 0x8000, so
        // the device keeps no count rather than a wrong one.
        EXPECT_EQ(dev.Writes().back(), c.written);
    }
    EXPECT_EQ(drv.GetRTC(), VZ::DateTime());
    EXPECT_EQ(drv.GetPumpBackProcesses(), VZ::INVALID);
    EXPECT_EQ(drv.GetCompressorOperatingTime(), 0);
    EXPECT_TRUE(drv.SetValve(MarloDev::VALVE_DEPOT, true));
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_DEPOT), MarloDev::VALVE_OPEN); // before any poll
    // A command updates the cache without announcing it. Changed() belongs to what polling finds,
    // so whoever gives a command must not wait for the signal.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(MarloDevTest, AFailedCommandInvalidatesItsEntryUntilItIsPolled)
{
    dev.Silent(2); // the write and its repetition
    EXPECT_FALSE(drv.SetValve(MarloDev::VALVE_INLET, true));
    // A failure makes the whole entry unknown, not just the inlet valve, since the valves share
    // one entry of the cache.
    for (int v = 0; v < MarloDev::VALVE_NUM; ++v)
        EXPECT_EQ(drv.GetValve(MarloDev::Valve(v)), MarloDev::VALVE_FAILURE);
    EXPECT_EQ(drv.GetCompressor(), MarloDev::COMPRESSOR_OFF); // other entries keep theirs
    drv.Sweep();
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_INLET), MarloDev::VALVE_CLOSE);
}

TEST_F(MarloDevTest, CountingAPumpBackNeverOverwritesAnUnreadableCount)
{
    const UInt32 storings = srvAccStorings.GetLoc();
    auto lastCount = [this] { return dev.Writes().back().bytes; };
    dev.Set(storings, {0x75, 0x2F}); // 29999
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    EXPECT_TRUE(drv.IncPumpBackProcesses());
    EXPECT_EQ(lastCount(), (Bytes{0x75, 0x30}));
    // The count stays at its upper limit. Going on to 30001 would turn it into a missing count.
    EXPECT_TRUE(drv.IncPumpBackProcesses()); // stays at 30000
    EXPECT_EQ(lastCount(), (Bytes{0x75, 0x30}));

    // A failed write leaves the cache without a count; the device's own
    // count is read first.
    dev.Silent(1);
    EXPECT_FALSE(drv.SetPumpBackProcesses(41));
    // The device has the 41 although the write was reported as failed, as when only the answer is
    // lost. Counting on from the device gives 42; from a cache taken as empty it would have
    // started over.
    dev.Set(storings, {0x00, 41});
    EXPECT_TRUE(drv.IncPumpBackProcesses());
    EXPECT_EQ(lastCount(), (Bytes{0x00, 42}));
    EXPECT_EQ(drv.GetPumpBackProcesses(), 42);

    // Unreadable there too: nothing is written.
    dev.Silent(1);
    EXPECT_FALSE(drv.SetPumpBackProcesses(43));
    const size_t writes = dev.Writes().size();
    // With the cache invalid and both tries of the read lost, the count is unknown. Writing
    // anything now would destroy the 42 still in the device, so the call has to fail.
    dev.Silent(2); // the read and its repetition
    EXPECT_FALSE(drv.IncPumpBackProcesses());
    EXPECT_EQ(dev.Writes().size(), writes);
    EXPECT_EQ(dev.Get(storings, 2), (Bytes{0x00, 42}));

    // The device keeps no count (its marker): counting starts anew.
    dev.Set(storings, {0x80, 0x00});
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    EXPECT_TRUE(drv.IncPumpBackProcesses());
    EXPECT_EQ(lastCount(), (Bytes{0x00, 0x00}));
}

TEST_F(MarloDevTest, PollingOrderVisitsEveryReadableEntryWithThePressuresThrice)
{
    dev.ClearLog();
    drv.Sweep();
    std::vector<UInt32> reads = dev.Reads();
    // One pass reads one entry, so the number of reads in a sweep equals the length of the polling
    // order.
    ASSERT_EQ(int(reads.size()), MarloDev::SweepLength());
    int pressures = 0;
    for (UInt32 loc : reads)
        pressures += loc == srvReadPressureSensors.GetLoc();
    EXPECT_EQ(pressures, 3);
    for (const MDService& e : serviceTable) {
        bool polled = false;
        for (UInt32 loc : reads)
            polled |= loc == e.GetLoc();
#if PRODUCT_ORVANE
        const bool counters = false;
#else
        // Compared by address, as the entries are single global objects.
        const bool counters = &e == &srvAccStorings;
#endif
        // The identification is read when connecting and left out of the polling.
        const bool expected = e.IsReadable() && &e != &srvReadDeviceInfo && !counters;
        EXPECT_EQ(polled, expected) << std::hex << e.GetLoc();
    }
    // The next sweep is the same order.
    dev.ClearLog();
    drv.Sweep();
    EXPECT_EQ(dev.Reads(), reads);
    // The order itself, by the positions of the entries in the map; the first
    // pass after the start reads the second position.
#if PRODUCT_TAVRIN
    const int order[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 6, 12, 13, 14, 15, 16, 17, 18, 6};
#else
    // Position 6, the pressures, stands at three places spread over the order, so that they are
    // refreshed more often than the rest.
    const int order[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 6, 12, 13, 14, 15, 16, 17, 6};
#endif
    ASSERT_EQ(int(std::size(order)), MarloDev::SweepLength());
    // Shifted by one and wrapped around: with 19 places the first read is order[1] and the
    // nineteenth is order[0].
    for (int i = 0; i < MarloDev::SweepLength(); ++i)
        EXPECT_EQ(reads[size_t(i)], serviceTable[order[(i + 1) % MarloDev::SweepLength()]].GetLoc()) << i;
}

// Every pass of the polling order delivers a changed byte.
void ChangeEveryEntry(MDStandIn& dev, UInt08 n)
{
    // Writes the last byte of each entry with n. Callers must pass a new n each time, or the bytes
    // stay equal and no change is seen.
    for (const MDService& e : serviceTable)
        if (e.IsReadable() && &e != &srvReadDeviceInfo)
            dev.Set(e.GetLoc() + e.GetSize() - 1, {n});
}

TEST_F(MarloDevTest, ChangedComesAtMostEveryFourPassesAndOnlyOnAChange)
{
    QSignalSpy changed(&drv, &MarloDev::Changed);
    std::vector<int> passes;
    for (int pass = 1; pass <= 16; ++pass) {
        // A new number for each pass, so whichever entry has its turn brings a change and only the
        // limit on the rate can hold the signal back.
        ChangeEveryEntry(dev, UInt08(pass));
        drv.PollPasses(1);
        // The spy's count has grown in this pass, so this is a pass that signalled.
        if (changed.count() > int(passes.size()))
            passes.push_back(pass);
    }
    EXPECT_EQ(passes, (std::vector<int>{4, 8, 12, 16}));

    // Entries polled late in the order still hold changes from the loop. Three full rounds bring
    // them in and let their signals out before the count is cleared.
    drv.PollPasses(3 * MarloDev::SweepLength()); // the last changes are out; nothing new
    changed.clear();
    drv.PollPasses(2 * MarloDev::SweepLength());
    EXPECT_EQ(changed.count(), 0);
    // Long after the last signal, a change is announced in the pass that
    // delivers it.
    ChangeEveryEntry(dev, 99);
    drv.PollPasses(1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(MarloDevTest, APollThatGetsNoAnswerInvalidatesItsEntryAndIsAnnounced)
{
    QSignalSpy changed(&drv, &MarloDev::Changed);
    // Lets anything pending from the connect be announced first, so that the signals counted later
    // come from the silence.
    drv.PollPasses(2 * MarloDev::SweepLength());
    changed.clear();
    dev.Silent(-1);
    testing::internal::CaptureStdout();
    drv.Sweep();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(std::string(CFG::LogTag) + "No response for message R.10000800.20\n"),
              std::string::npos);
    // At least one and no exact number, because the limit on the rate decides how many of the lost
    // entries share a signal.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(drv.GetPressure(MarloDev::PRESSENS_DEPOT)[Pressure::BAR].Eject(), VZ::INVALID);
    EXPECT_EQ(drv.GetAirPressure(), VZ::INVALID);
    EXPECT_EQ(drv.GetSupplyInfo().source, MarloDev::SUPSRC_UNKNOWN);
    EXPECT_EQ(drv.GetFan1(), MarloDev::FAN_FAILURE);
    EXPECT_FALSE(drv.GetRTC().IsValid());
    dev.Silent(0);
    // One sweep with answers restores the readings; no new connect is needed.
    drv.Sweep();
    EXPECT_EQ(drv.GetAirPressure(), 1013);
    EXPECT_EQ(drv.GetPressure(MarloDev::PRESSENS_DEPOT)[Pressure::BAR], F3(1.013));
}

} // namespace

namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // The search goes on one character after each hit, so overlapping occurrences would be counted
    // too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

size_t WritesTo(const MDStandIn& dev, UInt32 loc)
{
    size_t n = 0;
    for (const MDStandIn::Write& w : dev.Writes())
        n += w.loc == loc;
    return n;
}

// Passes until the next one reads the pressures (it follows the compressor).
void UpToThePressures(MarloDev& drv, MDStandIn& dev)
{
    // At least one pass runs before the log is looked at, so Reads() is not empty when its last
    // element is taken.
    do
        drv.PollPasses(1);
    while (dev.Reads().back() != srvAccCompressor.GetLoc());
}

} // namespace

// A lost answer is asked for once more where a second receipt leaves the
// device as the first did: reads and the writes of a state. A command, a
// counter or a record goes out once and fails.
TEST_F(MarloDevTest, OneLostAnswerIsAskedForAgainOnlyWhereThatIsHarmless)
{
    const UInt32 valves = srvAccValves.GetLoc();
    struct
    {
        const char* what;
        bool (*run)(MarloDev&);
        UInt32 loc;
        // Decides both expectations: with one loss, a repeated write succeeds after two sendings,
        // and any other fails after one.
        bool repeated;
    } cases[] = {
        {"valve", [](MarloDev& m) { return m.SetValve(MarloDev::VALVE_DEPOT, true); }, valves + 3, true},
        {"compressor", [](MarloDev& m) { return m.SetCompressor(true); }, srvAccCompressor.GetLoc(), true},
        {"fan 1", [](MarloDev& m) { return m.SetFan1(true); }, srvAccFans.GetLoc(), true},
        {"fan 2", [](MarloDev& m) { return m.SetFan2(true); }, srvAccFans.GetLoc() + 1, true},
        {"clock", [](MarloDev& m) { return m.SetRTC(VZ::DateTime(5, 3, 2014, 14, 7, 9)); },
         srvAccRTC.GetLoc(), true},
        {"pump-backs", [](MarloDev& m) { return m.SetPumpBackProcesses(7); }, srvAccStorings.GetLoc(), false},
        {"compressor time", [](MarloDev& m) { return m.ZeroizeCompressorOperatingTime(), false; },
         srvAccStorings.GetLoc() + 2, false},
        {"sensor record",
         [](MarloDev& m) { return m.SetSensorData(MarloDev::SENSOR_SO2, VZ::Array<unsigned char>(28)); },
         srvAccSensorSO2.GetLoc(), false},
        {"home", [](MarloDev& m) { return m.HomePositions(); }, srvHomePositions.GetLoc(), false},
        {"power down", [](MarloDev& m) { return m.PowerDown(); }, srvPowerdown.GetLoc(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dev.ClearLog();
        dev.Silent(1);
        // The call that clears the compressor time returns nothing, so its lambda gives false
        // itself. For that case the number of writes is the real check.
        EXPECT_EQ(c.run(drv), c.repeated);
        EXPECT_EQ(WritesTo(dev, c.loc), c.repeated ? 2u : 1u);
        // A second loss fails the command as before.
        dev.ClearLog();
        dev.Silent(2);
        EXPECT_FALSE(c.run(drv));
        EXPECT_EQ(WritesTo(dev, c.loc), c.repeated ? 2u : 1u);
        // A command that goes out once may leave one of the two losses unused. It must not hit the
        // next case.
        dev.Silent(0);
    }
    // The lost home command has not reached the device, so the valve opened in the first case is
    // still open.
    EXPECT_EQ(dev.Get(valves + 3, 1), Bytes{1});

    // Reads, in every mode; in the program loader no write goes out twice.
    VZ::Array<unsigned char> bytes(4);
    dev.ClearLog();
    dev.Silent(1);
    EXPECT_TRUE(drv.Read(srvReadDeviceInfo.GetLoc(), bytes));
    EXPECT_EQ(dev.Reads().size(), 2u);
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_PGMLDR));
    dev.Set(0x0000, {1, 2, 3, 4}); // the loader's image
    dev.ClearLog();
    dev.Silent(1);
    EXPECT_TRUE(drv.Read(0x0000, bytes));
    dev.Silent(1);
    // The same loss that the read before it got over makes the write fail: in the loader mode a
    // write goes out once.
    EXPECT_FALSE(drv.Write(0x0000, bytes));
    EXPECT_EQ(dev.Writes().size(), 1u);
}

TEST_F(MarloDevTest, APollAsksForALostAnswerOnceMoreBeforeItGivesUpTheEntry)
{
    for (int lost : {1, 2}) {
        SCOPED_TRACE(lost);
        // Brings valid pressures back into the cache for the second round, where the loss of both
        // tries has to be what removes them.
        drv.Sweep();
        UpToThePressures(drv, dev);
        dev.ClearLog();
        dev.Silent(lost);
        testing::internal::CaptureStdout();
        drv.PollPasses(1);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(dev.Reads(), std::vector<UInt32>(2, srvReadPressureSensors.GetLoc()));
        // One loss is made up by the repetition: the value stays and nothing is logged. Two losses
        // cost the entry and give the message. The number of reads is two in both rounds.
        const bool kept = lost == 1;
        EXPECT_EQ(drv.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR].Eject() != VZ::INVALID, kept);
        EXPECT_EQ(log.find("No response for message R.10000800.20") == std::string::npos, kept) << log;
        dev.Silent(0);
    }
}

// The end of a job asks for home positions until the device acknowledges
// them: a line that failed must not leave the gas path open.
TEST_F(MarloDevTest, OwedHomePositionsGoOutOnceTheDeviceAnswersAgain)
{
    const UInt32 home = srvHomePositions.GetLoc();
    ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_MAIN, true));
    ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_DEPOT, true));
    dev.Silent(-1);
    testing::internal::CaptureStdout();
    // With true, a home command that fails stays owed and is sent later by the driver.
    const bool acknowledged = drv.HomePositions(true);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(acknowledged);
    EXPECT_TRUE(drv.HomePositionsOwed());
    // Still silent: a pass does not try it before each of its reads, each
    // try would cost a time-out.
    dev.ClearLog();
    testing::internal::CaptureStdout();
    drv.Sweep();
    log += testing::internal::GetCapturedStdout();
    EXPECT_TRUE(drv.HomePositionsOwed());
    EXPECT_EQ(WritesTo(dev, home), 0u);
    // Twice the length of the sweep, because each read is repeated once. The home command adds
    // nothing to that: it waits for an answered read.
    EXPECT_EQ(dev.Reads().size(), size_t(2 * MarloDev::SweepLength()));

    dev.Silent(0);
    dev.ClearLog();
    testing::internal::CaptureStdout();
    // One pass is enough: its read is answered, and the home command follows within the same pass.
    drv.PollPasses(1);
    log += testing::internal::GetCapturedStdout();
    EXPECT_FALSE(drv.HomePositionsOwed());
    ASSERT_FALSE(dev.Writes().empty());
    EXPECT_EQ(dev.Writes().front(), (MDStandIn::Write{home, {MDLayout::COMMAND}}));
    EXPECT_EQ(dev.Get(srvAccValves.GetLoc(), MarloDev::VALVE_NUM), Bytes(MarloDev::VALVE_NUM, 0));
    // The cache shows what the device reports, before the valves' turn in
    // the polling order.
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_MAIN), MarloDev::VALVE_CLOSE);
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_DEPOT), MarloDev::VALVE_CLOSE);
    const std::string tag = CFG::LogTag;
    // Reported once when it became owed, although a whole silent sweep has followed.
    EXPECT_EQ(Count(log, tag + "Home positions not acknowledged: sent again when the device answers\n"), 1u);
    EXPECT_EQ(Count(log, tag + "Home positions acknowledged\n"), 1u);
    dev.ClearLog();
    drv.Sweep();
    // Once acknowledged it must not go out again, or it would close valves that have been opened
    // since.
    EXPECT_EQ(WritesTo(dev, home), 0u);

    // Owed, the home command goes before a command of the operator.
    dev.Silent(-1);
    testing::internal::CaptureStdout();
    drv.HomePositions(true);
    dev.Silent(0);
    dev.ClearLog();
    // If the home command came after this one, it would close the valve just opened. The order of
    // the two writes and the open valve at the end show that it goes first.
    const bool opened = drv.SetValve(MarloDev::VALVE_PR_OUTLET, true);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(opened);
    ASSERT_EQ(dev.Writes().size(), 2u);
    EXPECT_EQ(dev.Writes()[0].loc, home);
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_PR_OUTLET), MarloDev::VALVE_OPEN);

    // A plain home command that is not acknowledged leaves it owed; one
    // that is acknowledged settles it.
    dev.Silent(-1);
    testing::internal::CaptureStdout();
    drv.HomePositions(true);
    const bool unanswered = drv.HomePositions();
    const bool owedUnanswered = drv.HomePositionsOwed();
    dev.Silent(0);
    const bool answered = drv.HomePositions();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(unanswered);
    EXPECT_TRUE(owedUnanswered);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(drv.HomePositionsOwed());

    // A job that starts takes the valves over: the owed one is forgone.
    dev.Silent(-1);
    testing::internal::CaptureStdout();
    drv.HomePositions(true);
    // Without this, the first answered read would send the home command and close the valves under
    // the job that has just begun.
    drv.ForgoOwedHomePositions();
    testing::internal::GetCapturedStdout();
    dev.Silent(0);
    dev.ClearLog();
    drv.Sweep();
    EXPECT_EQ(WritesTo(dev, home), 0u);
}

// The home command switches valves, compressor and fan 1 on its own; what it
// left is read back, so that the cache does not keep what was last written.
TEST_F(MarloDevTest, HomePositionsShowTheSwitchesAsTheDeviceReportsThem)
{
    ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_INLET, true));
    ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_OUTLET, true));
    ASSERT_TRUE(drv.SetCompressor(true));
    // V3 sticks open and reports its failure.
    dev.onWrite = [this](const MDStandIn::Write& w) {
        if (w.loc == srvHomePositions.GetLoc())
            dev.Set(srvAccValves.GetLoc() + 2, {7});
    };
    // The command succeeds although a valve has failed: its result says that the device
    // acknowledged it, and the state of the switches has to be read separately.
    ASSERT_TRUE(drv.HomePositions());
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_INLET), MarloDev::VALVE_CLOSE);
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_OUTLET), MarloDev::VALVE_FAILURE);
    EXPECT_EQ(drv.GetCompressor(), MarloDev::COMPRESSOR_OFF);
}

// Owed home positions go out right after the first read a silent device
// answers again. When that read is of a switch the home command moves, its
// answer is from before the command: neither the cache nor the caller may
// keep it, or the valves show open until their next turn while the device
// has closed them. Each switch's entry is read first in turn, by a pass and
// by a caller, and the pressures beside them.
TEST_F(MarloDevTest, TheFirstReadAfterASilenceShowsTheSwitchesAfterTheOwedHomePositions)
{
    struct
    {
        const char* name;
        // A reference, so that the entry can be recognised by its address further down.
        const MDService& entry;
        bool byPass; // the polling order's read, or a caller's
    } const cases[] = {{"valves", srvAccValves, true},
                       {"compressor", srvAccCompressor, true},
                       {"fans", srvAccFans, true},
                       {"valves", srvAccValves, false},
                       {"pressures", srvReadPressureSensors, true},
                       {"pressures", srvReadPressureSensors, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.byPass ? " by a pass" : " by a caller"));
        // The case before has closed everything. The switches are turned on again, and the sweep
        // after them makes the cache show them on as polled values.
        ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_MAIN, true));
        ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_DEPOT, true));
        ASSERT_TRUE(drv.SetCompressor(true));
        ASSERT_TRUE(drv.SetFan1(true));
        drv.Sweep();
        dev.Silent(-1);
        testing::internal::CaptureStdout();
        drv.HomePositions(true);
        // Still silent, up to the pass before the entry's turn.
        dev.ClearLog();
        do
            drv.PollPasses(1);
        while (dev.Reads().back() != c.entry.GetLoc());
        // Back to the place just before the same entry: with an order of 19 places, 18 more passes
        // make the next one its turn again.
        drv.PollPasses(MarloDev::SweepLength() - 1);
        // Noted now and asserted after the capture has ended; the first answered read will settle
        // it.
        const bool owed = drv.HomePositionsOwed();
        dev.Silent(0);
        dev.ClearLog();
        VZ::Array<unsigned char> bytes(SInt32(c.entry.GetSize()));
        // PollPasses() gives no result to test, so the comma operator supplies true. The read by a
        // caller has to report success itself.
        const bool read = c.byPass ? (drv.PollPasses(1), true) : drv.Read(c.entry.GetLoc(), bytes);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(owed);
        ASSERT_FALSE(dev.Reads().empty());
        // The entry under test must be the very first read answered, otherwise the home command
        // would go out after another one and the case would prove nothing.
        EXPECT_EQ(dev.Reads().front(), c.entry.GetLoc());
        EXPECT_TRUE(read);
        EXPECT_FALSE(drv.HomePositionsOwed());
        for (int v = 0; v < MarloDev::VALVE_NUM; ++v)
            EXPECT_EQ(drv.GetValve(MarloDev::Valve(v)), MarloDev::VALVE_CLOSE) << v;
        EXPECT_EQ(drv.GetCompressor(), MarloDev::COMPRESSOR_OFF);
        EXPECT_EQ(drv.GetFan1(), MarloDev::FAN_OFF);
        // The caller gets the device's states after the command too.
        if (&c.entry == &srvAccValves && !c.byPass) {
            // The first answer held open valves. The buffer has to be filled again after the home
            // command, so every byte is 0.
            EXPECT_EQ(std::vector<unsigned char>(bytes.Adr(), bytes.Adr() + bytes.GetSize()),
                      std::vector<unsigned char>(size_t(bytes.GetSize()), 0));
        }
    }

    // Silent again right after the command: the read fails, and the valves
    // are unknown rather than open.
    ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_MAIN, true));
    dev.Silent(-1);
    testing::internal::CaptureStdout();
    drv.HomePositions(true);
    dev.Silent(0);
    // The hook silences the device as soon as the home command has arrived. The command itself
    // still counts as acknowledged, but the states after it cannot be read.
    dev.onWrite = [this](const MDStandIn::Write& w) {
        if (w.loc == srvHomePositions.GetLoc())
            dev.Silent(-1);
    };
    VZ::Array<unsigned char> bytes(SInt32(srvAccValves.GetSize()));
    const bool read = drv.Read(srvAccValves.GetLoc(), bytes);
    testing::internal::GetCapturedStdout();
    // The read was answered at first, but with states from before the command. Failing is better
    // than handing those to the caller.
    EXPECT_FALSE(read);
    EXPECT_FALSE(drv.HomePositionsOwed());
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_MAIN), MarloDev::VALVE_FAILURE);
}
