// The measurement record: what Snapshot takes from the device, the settings
// and the system, and the judgement per gas component and as a whole, per
// product against the device stand-in behind the global driver.
#include "Mea.h"

#include "BoardRoot.h"
#include "Conf.h"
#include "Fix3.h"
#include "MDFirmware.h"
#include "MDStandIn.h"
#include "Settings.h"

#include <ctime>
#include <gtest/gtest.h>
#include <vector>

namespace {

using VZ::FixPnt1;
using VZ::FixPnt2;
using VZ::FixPnt3;
using VZ::SInt32;

// A plugged sensor of the stand-in: number, unit code, range (whole units)
// and measured value (thousandths of the unit).
struct Plug
{
    int sensor;
    VZ::UInt08 unit;
    // The range is in whole units while value is in thousandths: {0, VOLP, 0, 100, 97000} reads
    // 97.000 within 0 to 100, and 100100 would be 100.1, just outside it.
    VZ::SInt16 min, max;
    SInt32 value;
};

const VZ::UInt08 DEGC = 0, PPMV = 2, VOLP = 4, BAR = 5;

class MeaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old settings are kept before anything can fail: gtest runs TearDown even after a
        // fatal failure in SetUp, and it would otherwise write an unfilled copy back.
        saved = settings;
        settings = def;
        // Lower case and a line end on purpose: the identity test expects the record to hold the
        // address in upper case and without the line end.
        root.WriteFile("sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
        root.WriteFile("sys/class/net/eth0/inet", "10.0.0.7\n");
        marloDev.AttachStandIn(dev);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
    }
    void TearDown() override
    {
        // The driver is global and outlives the fixture, while dev is destroyed with it, so the
        // line is closed while dev still exists.
        marloDev.CloseLine();
        settings = saved;
    }

    void PlugAll(const std::vector<Plug>& plugs)
    {
        for (const Plug& p : plugs)
            dev.SetSensor(p.sensor, p.unit, p.min, p.max, p.value);
        marloDev.Sweep();
    }

    BoardRoot root;
    Settings saved;
    MDStandIn dev;
};

// The judgements of a record in the product's order.
std::vector<Mea::Report> Reports(const Mea& m)
{
#if PRODUCT_ORVANE
    // Humidity stands before HF, so {NO, NO, NO, HI} in a case means HF above its limit. The
    // expected lists must keep this order and length, as whole vectors are compared.
    return {m.reportSF6, m.reportSO2, m.reportHum, m.reportHF};
#elif PRODUCT_PELLIX
    // With this order {OK, LO, NO} reads as Novec normal, O2 too low, humidity not judged.
    return {m.reportNovec, m.reportO2, m.reportHum};
#elif PRODUCT_TAVRIN
    // He stands second, so {NO, HI, NO, NO} is helium above its maximum with SF6 not judged.
    return {m.reportSf6, m.reportHe, m.reportO2, m.reportHum};
#endif
}

// NO is not the same as OK: it stands for a component that was not judged, for want of a reading
// or of a limit, and it does not count towards a pass.
const Mea::Report NO = Mea::NO_REPORT, OK = Mea::NORMAL, HI = Mea::ABOVE_MAX, LO = Mea::BELOW_MIN;

// A dew point below the product's factory limit; with P1 at P1_HIGH
// (thousandths of a bar, absolute) the pressurised dew point lies above it.
#if PRODUCT_ORVANE
const Plug HUM_DRY = {MarloDev::SENSOR_HUM, DEGC, -80, 20, -40000}; // limit -36 °C
// At 8 bar the dew point has to rise by more than 4 degrees, from -40 past the limit of -36.
// Without that gap the case with the pressurised unit could not tell which of the two dew points
// was judged.
const SInt32 P1_HIGH = 8000;
#else
const Plug HUM_DRY = {MarloDev::SENSOR_HUM, DEGC, -80, 20, -25000}; // limit -5 °C
// The reading lies 20 degrees below the limit here, -25 against -5, so it takes a higher pressure
// than in the other branch to lift the pressurised dew point over it.
const SInt32 P1_HIGH = 20000;
#endif

// One row of the judgement table: the sensors plugged and an optional change of settings or device
// go in, the judgement per component and the overall result come out.
struct EvalCase
{
    const char* what;
    std::vector<Plug> plugs;
    void (*adjust)(Settings&, MDStandIn&);
    // In the order Reports() gives for the product being built.
    std::vector<Mea::Report> reports;
    Mea::Result result;
};

#if PRODUCT_ORVANE
const EvalCase EVAL_CASES[] = {
    {"no sensor", {}, nullptr, {NO, NO, NO, NO}, Mea::NO_RESULT},
    {"SF6 equal to its minimum", {{0, VOLP, 0, 100, 97000}}, nullptr, {OK, NO, NO, NO}, Mea::PASSED},
    {"SF6 below its minimum", {{0, VOLP, 0, 100, 96900}}, nullptr, {LO, NO, NO, NO}, Mea::FAILED},
    {"SF6 outside the sensor's range",
     {{0, VOLP, 0, 100, 100100}},
     nullptr,
     {NO, NO, NO, NO},
     Mea::NO_RESULT},
    {"SO2 above its maximum, SF6 normal",
     {{0, VOLP, 0, 100, 99000}, {1, PPMV, 0, 100, 12001}},
     nullptr,
     {OK, HI, NO, NO},
     Mea::FAILED},
    {"SO2 equal to its maximum", {{1, PPMV, 0, 100, 12000}}, nullptr, {NO, OK, NO, NO}, Mea::PASSED},
    {"HF high without an HF limit",
     {{3, PPMV, 0, 100, 90000}},
     [](Settings& s, MDStandIn&) { s.limitMaxHF = FixPnt3(); },
     {NO, NO, NO, NO},
     Mea::NO_RESULT},
    {"HF above its limit", {{3, PPMV, 0, 100, 1}}, nullptr, {NO, NO, NO, HI}, Mea::FAILED},
    {"CO and H2S are never judged",
     {{4, PPMV, 0, 500, 400000}, {6, PPMV, 0, 100, 90000}},
     nullptr,
     {NO, NO, NO, NO},
     Mea::NO_RESULT},
    {"humidity below its maximum", {HUM_DRY}, nullptr, {NO, NO, OK, NO}, Mea::PASSED},
    {"humidity above its maximum in ppmv",
     {HUM_DRY},
     [](Settings& s, MDStandIn&) {
         // The same reading passes in °C, -40 against -36. A dew point of -40 °C is roughly 127
         // ppmv at atmospheric pressure, so it fails against 100 once ppmv is chosen: the limit of
         // the chosen unit decides.
         s.unitHumidity = Humidity::PPMV;
         s.limitMaxHumidity[Humidity::PPMV] = F3(100);
     },
     {NO, NO, HI, NO},
     Mea::FAILED},
    {"pressurised dew point chosen: the plain one is judged",
     {HUM_DRY},
     [](Settings& s, MDStandIn& d) {
         // Expected to pass although the pressurised value is over the limit, because this product
         // goes on judging the plain dew point.
         s.unitHumidity = Humidity::CELSPR;
         d.SetPressure(MarloDev::PRESSENS_INLET, P1_HIGH);
     },
     {NO, NO, OK, NO},
     Mea::PASSED},
    {"humidity limit missing in the chosen unit: not judged",
     {HUM_DRY},
     [](Settings& s, MDStandIn&) { s.limitMaxHumidity[Humidity::CELS] = FixPnt3(); },
     {NO, NO, NO, NO},
     Mea::NO_RESULT},
};
#elif PRODUCT_PELLIX
// Both gases have minimums here, again inclusive: Novec passes at 6.0 and fails at 5.9, O2 passes
// at 5.000 and fails at 4.990. One low component fails the whole although Novec is normal.
const EvalCase EVAL_CASES[] = {
    {"no sensor", {}, nullptr, {NO, NO, NO}, Mea::NO_RESULT},
    {"Novec equal to its minimum", {{10, VOLP, 0, 100, 6000}}, nullptr, {OK, NO, NO}, Mea::PASSED},
    {"Novec below its minimum", {{10, VOLP, 0, 100, 5900}}, nullptr, {LO, NO, NO}, Mea::FAILED},
    {"O2 below its minimum, Novec normal",
     {{10, VOLP, 0, 100, 7000}, {5, VOLP, 0, 25, 4990}},
     nullptr,
     {OK, LO, NO},
     Mea::FAILED},
    {"O2 equal to its minimum", {{5, VOLP, 0, 25, 5000}}, nullptr, {NO, OK, NO}, Mea::PASSED},
    {"humidity below its maximum", {HUM_DRY}, nullptr, {NO, NO, OK}, Mea::PASSED},
    {"pressurised dew point chosen: it is judged against the plain limit",
     {HUM_DRY},
     [](Settings& s, MDStandIn& d) {
         // The opposite of the ORVANE rule for the same setup: the pressurised dew point itself is
         // held against the plain limit of -5 °C, so a gas that passes at -25 °C plain is reported
         // as above its maximum.
         s.unitHumidity = Humidity::CELSPR;
         d.SetPressure(MarloDev::PRESSENS_INLET, P1_HIGH);
     },
     {NO, NO, HI},
     Mea::FAILED},
    {"humidity limit missing: not judged",
     {HUM_DRY},
     [](Settings& s, MDStandIn&) { s.limitMaxHumidity = Humidity(); },
     {NO, NO, NO},
     Mea::NO_RESULT},
};
#elif PRODUCT_TAVRIN
const EvalCase EVAL_CASES[] = {
    {"no sensor", {}, nullptr, {NO, NO, NO, NO}, Mea::NO_RESULT},
    {"SF6 equal to its maximum", {{0, VOLP, 0, 100, 300}}, nullptr, {OK, NO, NO, NO}, Mea::PASSED},
    {"SF6 above its maximum", {{0, VOLP, 0, 100, 400}}, nullptr, {HI, NO, NO, NO}, Mea::FAILED},
    {"He table inactive: He not judged",
     {{0, VOLP, 0, 100, 100}, {12, VOLP, 0, 100, 5000}},
     nullptr,
     {OK, NO, NO, NO},
     Mea::PASSED},
    {"He table active: He above its maximum, SF6 not judged",
     {{0, VOLP, 0, 100, 100}, {12, VOLP, 0, 100, 5000}},
     [](Settings&, MDStandIn& d) { d.Set(srvAccPercCalibrTable.GetLoc(), {1}); },
     {NO, HI, NO, NO},
     Mea::FAILED},
    {"O2 above its maximum", {{5, VOLP, 0, 25, 510}}, nullptr, {NO, NO, HI, NO}, Mea::FAILED},
    {"O2 equal to its maximum", {{5, VOLP, 0, 25, 500}}, nullptr, {NO, NO, OK, NO}, Mea::PASSED},
    {"pressurised dew point chosen: it is judged against the plain limit",
     {HUM_DRY},
     [](Settings& s, MDStandIn& d) {
         // As for PELLIX, the pressurised value is judged against the plain limit; the humidity
         // report is the fourth in this product's order.
         s.unitHumidity = Humidity::CELSPR;
         d.SetPressure(MarloDev::PRESSENS_INLET, P1_HIGH);
     },
     {NO, NO, NO, HI},
     Mea::FAILED},
};
#endif

TEST_F(MeaTest, JudgesEachComponentAndTheWhole)
{
    for (const EvalCase& c : EVAL_CASES) {
        SCOPED_TRACE(c.what);
        // Both globals start afresh for every row, or a limit cleared by one row would still be
        // missing in the next.
        settings = def;
        MDStandIn fresh;
        // Assigned into dev rather than swapped for it, because the driver is attached to that
        // very object. This also removes the sensors of the row before.
        dev = fresh;
        // Has to come before PlugAll, whose sweep brings a pressure or table set here to the
        // driver.
        if (c.adjust)
            c.adjust(settings, dev);
        PlugAll(c.plugs);
        Mea m;
        m.Snapshot('B');
        EXPECT_EQ(Reports(m), c.reports);
        EXPECT_EQ(m.result, c.result);
        // Holds for the row without sensors too: a snapshot is a filled record even if nothing was
        // measured.
        EXPECT_FALSE(m.IsEmpty());
    }
}

TEST_F(MeaTest, NoSensorLeavesEveryAmountMissing)
{
    // No PlugAll and so no sweep here: the driver is as Connect left it, with a device that
    // answers but has no sensors.
    Mea m;
    m.Snapshot('B');
    // The cast steps through the enum, which has no increment of its own; the loop relies on CELS
    // being the first unit and the values being consecutive up to NUM.
    for (Humidity::Unit u = Humidity::CELS; u < Humidity::NUM; u = Humidity::Unit(u + 1))
        EXPECT_EQ(m.humidity[u].Eject(), VZ::INVALID);
#if PRODUCT_ORVANE
    for (const FixPnt3* a : {&m.amountSO2, &m.amountHF, &m.amountCO, &m.amountH2S})
        EXPECT_EQ(a->Eject(), VZ::INVALID);
    // Checked apart from the others because it has one decimal and cannot be pointed to as a
    // FixPnt3.
    EXPECT_EQ(m.amountSF6.Eject(), VZ::INVALID);
    EXPECT_EQ(m.sensorSF6, MarloDev::SensorProfile());
#elif PRODUCT_PELLIX
    EXPECT_EQ(m.amountNovec.Eject(), VZ::INVALID);
    EXPECT_EQ(m.amountO2.Eject(), VZ::INVALID);
#elif PRODUCT_TAVRIN
    EXPECT_EQ(m.amountSf6.Eject(), VZ::INVALID);
    EXPECT_EQ(m.amountHe.Eject(), VZ::INVALID);
    EXPECT_EQ(m.amountO2.Eject(), VZ::INVALID);
#endif
    EXPECT_EQ(m.sensorHum.type, MarloDev::SENSOR_NONE);
}

TEST_F(MeaTest, SnapshotTakesIdentityReadingsProfilesUnitsAndLimits)
{
    // The device's view: climate, pressures, counters, every sensor.
    dev.Set(srvReadBoardClimate.GetLoc(), {23, 41});
    // Pressures are set in thousandths of a bar, so 15 is expected as 0.015 bar below. All of this
    // comes before PlugAll, whose sweep reads it together with the sensors.
    dev.SetPressure(MarloDev::PRESSENS_BACK, 15);
    dev.SetPressure(MarloDev::PRESSENS_OPERATION, 2500);
    dev.SetPressure(MarloDev::PRESSENS_DEPOT, 4200);
    // P6 is the sensor behind the record's compressor pressure: 5200 is expected as 5.2 bar in
    // pressureComp.
    dev.SetSensor(MarloDev::SENSOR_P6, BAR, 0, 10, 5200);
    dev.SetSensor(MarloDev::SENSOR_HUM, DEGC, -80, 20, -40000);
#if PRODUCT_ORVANE
    PlugAll({{0, VOLP, 0, 100, 98400},
             {1, PPMV, 0, 100, 1500},
             {3, PPMV, 0, 10, 200},
             {4, PPMV, 0, 500, 12345},
             {6, PPMV, 0, 100, 2500}});
#elif PRODUCT_PELLIX
    PlugAll({{5, VOLP, 0, 25, 20950}, {10, VOLP, 0, 100, 8000}});
#elif PRODUCT_TAVRIN
    PlugAll({{0, VOLP, 0, 100, 200}, {12, VOLP, 0, 100, 150}, {5, VOLP, 0, 25, 250}});
#endif
    settings.meaSaveNumber = 17;
    settings.unitHumidity = Humidity::PPMV;
    // Differs from BAR, the unit of an empty record, so a unit that Snapshot failed to copy would
    // show.
    settings.unitPressure = Pressure::PSI;
    settings.unitTemperature = Temperature::FAHR;
    settings.sensPassageTime = 300;
    settings.autoPumpBack = true;
    // One pressure written in four units: 0.02 bar is 2 kPa, about 0.3 psi and 0.002 MPa. The
    // check further down reads the psi value back.
    settings.limitMaxBkPress = Pressure(F3(0.02), F3(2), F3(0.3), F3(0.002));
    // Taken before the snapshot, to bound its time stamp from below.
    const std::time_t before = std::time(nullptr);

    Mea m;
    m.Snapshot('C');

    EXPECT_FALSE(m.IsEmpty());
    EXPECT_EQ(m.applType, CFG::ApplType);
    EXPECT_EQ(m.applVers, LVersion(CFG::ApplVers));
    EXPECT_TRUE(m.applVers.IsValid());
    EXPECT_EQ(m.boardType, VZ::String::Print(SInt32(CFG::BoardType)));
    EXPECT_EQ(m.macAddress, "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(m.ipAddress, "10.0.0.7");
    EXPECT_EQ(m.mdApplType, MDFW_INFO.applType);
    EXPECT_EQ(m.mdApplVers, MDFW_INFO.applVers);
    EXPECT_EQ(m.mdBoardType, MDFW_INFO.boardType);
    EXPECT_EQ(m.mdBoardVers, MDFW_INFO.boardVers);
    EXPECT_EQ(m.name, QStringLiteral("MESSUNG 17"));
    EXPECT_EQ(settings.meaSaveNumber, 17); // counted on by saving only
    EXPECT_EQ(m.type, 'C');
    VZ::UInt32 secs = 0;
    ASSERT_TRUE(m.dateTime.Export(secs));
    VZ::DateTime now = VZ::DateTime::Now();
    EXPECT_LE(m.dateTime, now);
    // Goes back by the seconds passed since before, plus 2 for the fractions that whole seconds
    // drop. If the snapshot took 1 second, the stamp may be at most 3 seconds older than now.
    now.Decrement(SInt32(std::time(nullptr) - before) + 2);
    EXPECT_GE(m.dateTime, now);

    EXPECT_EQ(m.inTemperature[Temperature::CELS], 23);
    EXPECT_EQ(m.relHumidity, 41);
    EXPECT_EQ(m.airPressure, 1013);
    EXPECT_EQ(m.sensPassageTime, 300);
    EXPECT_EQ(m.pressureComp[Pressure::BAR], F3(5.2));
    EXPECT_EQ(m.pressureInlet[Pressure::BAR], F3(1.013));
    EXPECT_EQ(m.pressureBack[Pressure::BAR], F3(0.015));
    EXPECT_EQ(m.pressureOper[Pressure::BAR], F3(2.5));
    EXPECT_EQ(m.pressureDepot[Pressure::KPA], marloDev.GetPressure(MarloDev::PRESSENS_DEPOT)[Pressure::KPA]);
    EXPECT_EQ(m.humidity[Humidity::PPMV], marloDev.GetHumidity()[Humidity::PPMV]);
    // The line above compares two values from the same source and would also hold if both were
    // missing; this one rules that out. The type check on the P6 profile below does the same.
    EXPECT_NE(m.humidity[Humidity::PPMV].Eject(), VZ::INVALID);
    EXPECT_EQ(m.sensorHum, marloDev.GetSensorProfile(MarloDev::SENSOR_HUM));
    EXPECT_EQ(m.sensorPressComp, marloDev.GetSensorProfile(MarloDev::SENSOR_P6));
    EXPECT_EQ(m.sensorPressComp.type, MarloDev::SENSOR_P6);
#if PRODUCT_ORVANE
    EXPECT_EQ(m.amountSF6, FixPnt1(F3(98.4), VZ::ROUND));
    EXPECT_EQ(m.amountSO2, F3(1.5));
    EXPECT_EQ(m.amountHF, F3(0.2));
    EXPECT_EQ(m.amountCO, F3(12.345));
    EXPECT_EQ(m.amountH2S, F3(2.5));
    // The two arrays run in parallel: the profile at an index must belong to the sensor at that
    // index. Each product branch declares them under the same names, for the common loop below.
    const MarloDev::Sensor sensors[] = {MarloDev::SENSOR_SF6, MarloDev::SENSOR_SO2, MarloDev::SENSOR_HF,
                                        MarloDev::SENSOR_CO, MarloDev::SENSOR_H2S};
    const MarloDev::SensorProfile* profiles[] = {&m.sensorSF6, &m.sensorSO2, &m.sensorHF, &m.sensorCO,
                                                 &m.sensorH2S};
    EXPECT_EQ(m.limitMinSF6, def.limitMinSF6);
    EXPECT_EQ(m.limitMaxSO2, def.limitMaxSO2);
    EXPECT_EQ(m.limitMaxHF, def.limitMaxHF);
#elif PRODUCT_PELLIX
    EXPECT_EQ(m.amountO2, marloDev.GetAmountO2());
    EXPECT_EQ(m.amountNovec, marloDev.GetAmountNovec());
    EXPECT_EQ(m.amountNovec, FixPnt1(F3(8), VZ::ROUND));
    const MarloDev::Sensor sensors[] = {MarloDev::SENSOR_O2, MarloDev::SENSOR_NOVEC};
    const MarloDev::SensorProfile* profiles[] = {&m.sensorO2, &m.sensorNovec};
    EXPECT_EQ(m.limitMinNovec, def.limitMinNovec);
    EXPECT_EQ(m.limitMinO2, def.limitMinO2);
    EXPECT_EQ(BiC(m.influenceO2Novec), BiC(def.influenceO2Novec));
#elif PRODUCT_TAVRIN
    EXPECT_EQ(m.amountSf6, FixPnt1(F3(0.2), VZ::ROUND));
    EXPECT_EQ(m.amountHe.Eject(), VZ::INVALID); // the SF6 table is active
    EXPECT_EQ(m.amountO2, FixPnt2(F3(0.25), VZ::ROUND));
    // He is plugged too, so its profile is expected even though its amount is missing.
    const MarloDev::Sensor sensors[] = {MarloDev::SENSOR_SF6, MarloDev::SENSOR_HE, MarloDev::SENSOR_O2};
    const MarloDev::SensorProfile* profiles[] = {&m.sensorSf6, &m.sensorHe, &m.sensorO2};
    EXPECT_EQ(m.limitMaxSf6, def.limitMaxSf6);
    EXPECT_EQ(m.limitMaxHe, def.limitMaxHe);
    EXPECT_EQ(m.limitMaxO2, def.limitMaxO2);
#endif
    for (size_t i = 0; i < sizeof sensors / sizeof sensors[0]; ++i) {
        EXPECT_EQ(*profiles[i], marloDev.GetSensorProfile(sensors[i])) << i;
        EXPECT_EQ(profiles[i]->type, sensors[i]) << i;
    }
    EXPECT_EQ(m.unitHumidity, Humidity::PPMV);
    EXPECT_EQ(m.unitPressure, Pressure::PSI);
    EXPECT_EQ(m.unitTemperature, Temperature::FAHR);
    EXPECT_EQ(m.limitMaxHumidity[Humidity::PPMV], def.limitMaxHumidity[Humidity::PPMV]);
    EXPECT_EQ(m.limitMinInletPress[Pressure::BAR], def.limitMinInletPress[Pressure::BAR]);
    EXPECT_EQ(m.limitMaxInletPress[Pressure::MPA], def.limitMaxInletPress[Pressure::MPA]);
    EXPECT_EQ(m.limitMaxBkPress[Pressure::PSI], F3(0.3));
    EXPECT_EQ(m.comprOperTime, marloDev.GetCompressorOperatingTime());
    EXPECT_EQ(m.pumpBackNum, marloDev.GetPumpBackProcesses());
    EXPECT_TRUE(m.autoPumpBack);

    // A copy is a value of its own; emptying gives the empty record again.
    Mea copy = m;
    copy.name = QStringLiteral("X");
    copy.SetEmpty();
    // The copy's name was changed and the copy emptied, yet the original still has its own.
    EXPECT_EQ(m.name, QStringLiteral("MESSUNG 17"));
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(copy.applType.IsEmpty());
    // The character '0', not a zero byte, marks the type of an empty record.
    EXPECT_EQ(copy.type, '0');
    EXPECT_FALSE(copy.dateTime.IsValid());
    EXPECT_EQ(copy.mdApplType, VZ::INVALID);
    EXPECT_FALSE(copy.mdApplVers.IsValid());
    EXPECT_EQ(copy.pressureComp[Pressure::BAR].Eject(), VZ::INVALID);
    EXPECT_EQ(copy.sensorPressComp, MarloDev::SensorProfile());
    EXPECT_EQ(copy.unitPressure, Pressure::BAR);
    EXPECT_EQ(copy.result, Mea::NO_RESULT);
    // Sized from the record's own list, since the number of components differs by product.
    EXPECT_EQ(Reports(copy), std::vector<Mea::Report>(Reports(copy).size(), Mea::NO_REPORT));
    EXPECT_FALSE(copy.autoPumpBack);
}

TEST_F(MeaTest, UnreachableDeviceLeavesItsIdentityAndReadingsMissing)
{
    marloDev.Disconnect();
    dev.Silent();
    Mea m;
    m.Snapshot('B');
    // The record still counts as filled without a device; only what comes from the device is
    // missing.
    EXPECT_FALSE(m.IsEmpty());
    EXPECT_EQ(m.mdApplType, VZ::INVALID);
    EXPECT_FALSE(m.mdBoardVers.IsValid());
    EXPECT_EQ(m.airPressure, VZ::INVALID);
    EXPECT_EQ(m.pressureInlet[Pressure::BAR].Eject(), VZ::INVALID);
    // Without readings nothing can be judged, which gives no result rather than a failure.
    EXPECT_EQ(m.result, Mea::NO_RESULT);
}

// Needs neither settings nor device, hence no fixture. A missing report and a missing result share
// the same text.
TEST(MeaTexts, ReportsAndResults)
{
    EXPECT_EQ(PrintReport(Mea::ABOVE_MAX), QStringLiteral("> Max."));
    EXPECT_EQ(PrintReport(Mea::NORMAL), QStringLiteral("Normal"));
    EXPECT_EQ(PrintReport(Mea::BELOW_MIN), QStringLiteral("< Min."));
    EXPECT_EQ(PrintReport(Mea::NO_REPORT), QStringLiteral("n.v."));
    EXPECT_EQ(PrintResult(Mea::PASSED), QStringLiteral("Bestanden"));
    EXPECT_EQ(PrintResult(Mea::FAILED), QStringLiteral("Nicht bestanden"));
    EXPECT_EQ(PrintResult(Mea::NO_RESULT), QStringLiteral("n.v."));
}

} // namespace
