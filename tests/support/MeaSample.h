/*
 * Fills one Mea from fixed literals and a single integer, so the fields set here depend only on n
 * and on the product being built. Two local lambdas supply the rounded numbers and the sensor
 * profiles. The fields common to the products come first, then one preprocessor branch adds the
 * gases of the product. The verdict is chosen before that branch, because the branch derives the
 * report of its varying gas from it.
 */
#pragma once
// Measurement records for the tests of the file, the index and the table:
// every member set as a measurement would set it, without a device. n varies
// the time (n minutes after 2015-06-01 10:12:04), the name ("M<n>"), the
// amounts and the result, so that records of different n differ.
#include "Mea.h"

inline Mea SampleMea(int n = 1)
{
    auto f3 = [](double v) { return VZ::FixPnt3(v, VZ::ROUND); };
    // Profiles differ only in sensor type and upper range end; the version, serial number and
    // dates are shared, so they cannot tell two sensors apart.
    auto profile = [](MarloDev::Sensor s, VZ::SInt32 max) {
        MarloDev::SensorProfile p;
        p.type = s;
        p.version = SVersion(2, 1);
        p.tag = 0;
        p.unit = 4;
        p.rangeMin = 0;
        p.rangeMax = max;
        p.manfDate = VZ::Date(14, 5, 2013);
        p.serial = "A1234567";
        p.expectancy = 1825;
        p.calDate = VZ::Date(20, 1, 2014);
        p.calValidity = 365;
        return p;
    };
    Mea m;
    m.applType = "Sample";
    m.applVers = LVersion("V1.81");
    m.boardType = "10";
    m.macAddress = "00:1A:2B:3C:4D:5E";
    m.ipAddress = "10.0.0.7";
    m.mdApplType = 16;
    m.mdApplVers = SVersion(5, 4);
    m.mdBoardType = 17;
    m.mdBoardVers = SVersion(2, 0);
    m.name = QStringLiteral("M%1").arg(n);
    m.type = 'B';
    m.dateTime = VZ::DateTime(1, 6, 2015, 10, 12, 4);
    // The step is in seconds: n = 1 gives 10:13:04, n = 60 gives 11:12:04.
    m.dateTime.Increment(60 * n);
    m.inTemperature = Temperature(23, 73);
    m.relHumidity = 41;
    m.airPressure = 1013;
    m.sensPassageTime = 450;
    // Each group states one pressure in bar, kPa, psi and MPa by hand, so a change to one number
    // must be carried to the other three: 5.2 bar is 520 kPa and 0.52 MPa.
    m.pressureComp = Pressure(f3(5.2), f3(520), f3(75.42), f3(0.52));
    m.pressureInlet = Pressure(f3(1.2), f3(120), f3(17.4), f3(0.12));
    m.pressureBack = Pressure(f3(0.015), f3(1.5), f3(0.218), f3(0.002));
    m.pressureOper = Pressure(f3(2.5), f3(250), f3(36.26), f3(0.25));
    m.pressureDepot = Pressure(f3(4.2), f3(420), f3(60.92), f3(0.42));
    m.humidity = Humidity(f3(-40), f3(-40), f3(127.5), f3(15.7));
    // Set after the whole-object assignment above, which would otherwise overwrite these two
    // entries.
    m.humidity[Humidity::CELSPR] = f3(-39);
    m.humidity[Humidity::FAHRPR] = f3(-38);
    m.sensorHum = profile(MarloDev::SENSOR_HUM, 20);
    m.sensorPressComp = profile(MarloDev::SENSOR_P6, 10);
    m.unitHumidity = Humidity::PPMV;
    m.unitPressure = Pressure::KPA;
    m.unitTemperature = Temperature::FAHR;
    m.limitMaxHumidity = Humidity(f3(-36), f3(-32), f3(198), f3(24));
    m.limitMinInletPress = Pressure(f3(1.2), f3(120), f3(17), f3(0.12));
    m.limitMaxInletPress = Pressure(f3(33), f3(3300), f3(480), f3(3.3));
    m.limitMaxBkPress = Pressure(f3(0.015), f3(1.5), f3(0.2), f3(0.001));
    m.reportHum = Mea::NORMAL;
    // The verdict follows n alone and is not computed from amounts and limits: n = 3 fails, n = 1
    // and n = 2 pass.
    m.result = n % 3 == 0 ? Mea::FAILED : Mea::PASSED;
    const Mea::Report gas = m.result == Mea::FAILED ? Mea::BELOW_MIN : Mea::NORMAL;
#if PRODUCT_ORVANE
    // The amount repeats every ten records: n = 1 and n = 11 both give 91, and differ in name and
    // time.
    m.amountSF6 = VZ::FixPnt1(f3(90 + n % 10), VZ::ROUND);
    m.amountSO2 = f3(1.5);
    m.amountHF = f3(0.2);
    m.amountCO = f3(12.345);
    m.amountH2S = VZ::FixPnt3();
    m.sensorSF6 = profile(MarloDev::SENSOR_SF6, 100);
    m.sensorSO2 = profile(MarloDev::SENSOR_SO2, 100);
    m.sensorHF = profile(MarloDev::SENSOR_HF, 10);
    m.sensorCO = profile(MarloDev::SENSOR_CO, 500);
    m.limitMinSF6 = VZ::FixPnt1(f3(97), VZ::ROUND);
    m.limitMaxSO2 = f3(12);
    m.limitMaxHF = VZ::FixPnt3();
    m.reportSF6 = gas;
    m.reportSO2 = Mea::NORMAL;
    m.reportHF = Mea::NO_REPORT;
#elif PRODUCT_PELLIX
    m.amountO2 = VZ::FixPnt2(f3(20.95), VZ::ROUND);
    m.amountNovec = VZ::FixPnt1(f3(3 + n % 10), VZ::ROUND);
    m.sensorO2 = profile(MarloDev::SENSOR_O2, 25);
    m.sensorNovec = profile(MarloDev::SENSOR_NOVEC, 100);
    m.limitMinNovec = VZ::FixPnt1(f3(6), VZ::ROUND);
    m.limitMinO2 = VZ::FixPnt2(f3(5), VZ::ROUND);
    m.reportNovec = gas;
    m.reportO2 = Mea::NORMAL;
    m.influenceO2Novec =
        InfluenceMatrix(f3(0), f3(0.1), f3(3), f3(0.2), f3(5), f3(0.3), f3(8), f3(0.4), f3(25), f3(0.5));
#elif PRODUCT_TAVRIN
    m.amountSf6 = VZ::FixPnt1(f3(0.1 * (n % 10)), VZ::ROUND);
    m.amountHe = VZ::FixPnt1();
    m.amountO2 = VZ::FixPnt2(f3(0.25), VZ::ROUND);
    m.sensorSf6 = profile(MarloDev::SENSOR_SF6, 100);
    m.sensorO2 = profile(MarloDev::SENSOR_O2, 25);
    m.limitMaxSf6 = VZ::FixPnt1(f3(0.3), VZ::ROUND);
    m.limitMaxHe = VZ::FixPnt1(f3(0.3), VZ::ROUND);
    m.limitMaxO2 = VZ::FixPnt2(f3(0.5), VZ::ROUND);
    // This gas has an upper limit here, so a failed record reports ABOVE_MAX instead of the shared
    // BELOW_MIN.
    m.reportSf6 = gas == Mea::BELOW_MIN ? Mea::ABOVE_MAX : gas;
    m.reportHe = Mea::NO_REPORT;
    m.reportO2 = Mea::NORMAL;
#endif
    m.comprOperTime = 1234;
    m.pumpBackNum = 56;
    m.autoPumpBack = true;
    return m;
}
