#include "Mea.h"

#include "Conf.h"
#include "Settings.h"
#include "SysServices.h"

#include <QObject>
#include <initializer_list>

namespace {

// Network interface whose addresses a measurement records.
constexpr char NetInterface[] = "eth0";

bool IsValid(const VZ::FixPnt& v)
{
    return v.Eject() != VZ::INVALID;
}

bool Violated(Mea::Report r)
{
    return r == Mea::ABOVE_MAX || r == Mea::BELOW_MIN;
}

// A component is judged only when its sensor is present and its reading is
// there; beyond is ABOVE_MAX for a maximum, BELOW_MIN for a minimum. A reading
// equal to its limit is normal.
Mea::Report Judge(bool present, const VZ::FixPnt& value, Mea::Report beyond, const VZ::FixPnt& limit)
{
    if (!present || !IsValid(value))
        return Mea::NO_REPORT;
    const bool out = beyond == Mea::ABOVE_MAX ? value > limit : value < limit;
    return out ? beyond : Mea::NORMAL;
}

// The humidity limit holds no pressurised dew points: those units are judged
// against the plain dew point limit.
Humidity::Unit LimitUnit(Humidity::Unit u)
{
    if (u == Humidity::CELSPR)
        return Humidity::CELS;
    if (u == Humidity::FAHRPR)
        return Humidity::FAHR;
    return u;
}

// No result without any judgement; otherwise failed or passed.
Mea::Result Overall(std::initializer_list<Mea::Report> reports, bool failed)
{
    for (Mea::Report r : reports)
        if (r != Mea::NO_REPORT)
            return failed ? Mea::FAILED : Mea::PASSED;
    return Mea::NO_RESULT;
}

bool AnyViolated(std::initializer_list<Mea::Report> reports)
{
    for (Mea::Report r : reports)
        if (Violated(r))
            return true;
    return false;
}

} // namespace

void Mea::SetEmpty()
{
    applType = VZ::String();
    applVers = LVersion();
    boardType = VZ::String();
    macAddress = VZ::String();
    ipAddress = VZ::String();
    mdApplType = VZ::INVALID;
    mdApplVers = SVersion();
    mdBoardType = VZ::INVALID;
    mdBoardVers = SVersion();
    name = QString();
    type = '0';
    dateTime = VZ::DateTime();
    inTemperature = Temperature();
    relHumidity = VZ::INVALID;
    airPressure = VZ::INVALID;
    sensPassageTime = VZ::INVALID;
    pressureComp = Pressure();
    pressureInlet = Pressure();
    pressureBack = Pressure();
    pressureOper = Pressure();
    pressureDepot = Pressure();
    humidity = Humidity();
    sensorHum = MarloDev::SensorProfile();
    sensorPressComp = MarloDev::SensorProfile();
#if PRODUCT_ORVANE
    amountSF6 = VZ::FixPnt1();
    amountSO2 = VZ::FixPnt3();
    amountHF = VZ::FixPnt3();
    amountCO = VZ::FixPnt3();
    amountH2S = VZ::FixPnt3();
    sensorSF6 = MarloDev::SensorProfile();
    sensorSO2 = MarloDev::SensorProfile();
    sensorHF = MarloDev::SensorProfile();
    sensorCO = MarloDev::SensorProfile();
    sensorH2S = MarloDev::SensorProfile();
#elif PRODUCT_PELLIX
    amountO2 = VZ::FixPnt2();
    amountNovec = VZ::FixPnt1();
    sensorO2 = MarloDev::SensorProfile();
    sensorNovec = MarloDev::SensorProfile();
#elif PRODUCT_TAVRIN
    amountSf6 = VZ::FixPnt1();
    amountHe = VZ::FixPnt1();
    amountO2 = VZ::FixPnt2();
    sensorSf6 = MarloDev::SensorProfile();
    sensorHe = MarloDev::SensorProfile();
    sensorO2 = MarloDev::SensorProfile();
#endif
    unitHumidity = Humidity::CELS;
    unitPressure = Pressure::BAR;
    unitTemperature = Temperature::CELS;
#if PRODUCT_ORVANE
    limitMinSF6 = VZ::FixPnt1();
    limitMaxSO2 = VZ::FixPnt3();
    limitMaxHF = VZ::FixPnt3();
#elif PRODUCT_PELLIX
    limitMinNovec = VZ::FixPnt1();
    limitMinO2 = VZ::FixPnt2();
#elif PRODUCT_TAVRIN
    limitMaxSf6 = VZ::FixPnt1();
    limitMaxHe = VZ::FixPnt1();
    limitMaxO2 = VZ::FixPnt2();
#endif
    limitMaxHumidity = Humidity();
    limitMinInletPress = Pressure();
    limitMaxInletPress = Pressure();
    limitMaxBkPress = Pressure();
    reportHum = NO_REPORT;
#if PRODUCT_ORVANE
    reportSF6 = NO_REPORT;
    reportSO2 = NO_REPORT;
    reportHF = NO_REPORT;
#elif PRODUCT_PELLIX
    reportNovec = NO_REPORT;
    reportO2 = NO_REPORT;
#elif PRODUCT_TAVRIN
    reportSf6 = NO_REPORT;
    reportHe = NO_REPORT;
    reportO2 = NO_REPORT;
#endif
    result = NO_RESULT;
    comprOperTime = VZ::INVALID;
    pumpBackNum = VZ::INVALID;
    autoPumpBack = false;
#if PRODUCT_PELLIX
    influenceO2Novec = InfluenceMatrix();
#endif
    empty = true;
}

void Mea::Snapshot(char actType)
{
    // On failure the device's identity comes out missing; nothing else
    // depends on it.
    MarloDev::Info info;
    marloDev.GetDevInfo(info);

    applType = CFG::ApplType;
    applVers = LVersion(CFG::ApplVers);
    boardType = VZ::String::Print(VZ::SInt32(CFG::BoardType));
    macAddress = GetMacAdr(NetInterface);
    ipAddress = GetIpAdr(NetInterface);
    mdApplType = info.applType;
    mdApplVers = info.applVers;
    mdBoardType = info.boardType;
    mdBoardVers = info.boardVers;

    // The save number is counted on by saving, not here.
    name = QObject::tr("MESSUNG %1").arg(settings.meaSaveNumber);
    type = actType;
    dateTime = VZ::DateTime::Now();

    inTemperature = marloDev.GetBoardTemperature();
    relHumidity = marloDev.GetRelHumidity();
    airPressure = marloDev.GetAirPressure();
    sensPassageTime = settings.sensPassageTime;

#if PRODUCT_ORVANE
    pressureComp = marloDev.GetPressureComp();
#else
    pressureComp = marloDev.GetPressureP6();
#endif
    pressureInlet = marloDev.GetPressure(MarloDev::PRESSENS_INLET);
    pressureBack = marloDev.GetPressure(MarloDev::PRESSENS_BACK);
    pressureOper = marloDev.GetPressure(MarloDev::PRESSENS_OPERATION);
    pressureDepot = marloDev.GetPressure(MarloDev::PRESSENS_DEPOT);

    humidity = marloDev.GetHumidity();
    sensorHum = marloDev.GetSensorProfile(MarloDev::SENSOR_HUM);
    sensorPressComp = marloDev.GetSensorProfile(MarloDev::SENSOR_P6);
#if PRODUCT_ORVANE
    amountSF6 = marloDev.GetAmountSF6();
    amountSO2 = marloDev.GetAmountSO2();
    amountHF = marloDev.GetAmountHF();
    amountCO = marloDev.GetAmountCO();
    amountH2S = marloDev.GetAmountH2S();
    sensorSF6 = marloDev.GetSensorProfile(MarloDev::SENSOR_SF6);
    sensorSO2 = marloDev.GetSensorProfile(MarloDev::SENSOR_SO2);
    sensorHF = marloDev.GetSensorProfile(MarloDev::SENSOR_HF);
    sensorCO = marloDev.GetSensorProfile(MarloDev::SENSOR_CO);
    sensorH2S = marloDev.GetSensorProfile(MarloDev::SENSOR_H2S);
#elif PRODUCT_PELLIX
    amountO2 = marloDev.GetAmountO2();
    amountNovec = marloDev.GetAmountNovec();
    sensorO2 = marloDev.GetSensorProfile(MarloDev::SENSOR_O2);
    sensorNovec = marloDev.GetSensorProfile(MarloDev::SENSOR_NOVEC);
#elif PRODUCT_TAVRIN
    amountSf6 = marloDev.GetAmountSf6();
    amountHe = marloDev.GetAmountHe();
    amountO2 = marloDev.GetAmountO2();
    sensorSf6 = marloDev.GetSensorProfile(MarloDev::SENSOR_SF6);
    sensorHe = marloDev.GetSensorProfile(MarloDev::SENSOR_HE);
    sensorO2 = marloDev.GetSensorProfile(MarloDev::SENSOR_O2);
#endif

    unitHumidity = settings.unitHumidity;
    unitPressure = settings.unitPressure;
    unitTemperature = settings.unitTemperature;
#if PRODUCT_ORVANE
    limitMinSF6 = settings.limitMinSF6;
    limitMaxSO2 = settings.limitMaxSO2;
    limitMaxHF = settings.limitMaxHF;
#elif PRODUCT_PELLIX
    limitMinNovec = settings.limitMinNovec;
    limitMinO2 = settings.limitMinO2;
    influenceO2Novec = settings.influenceO2Novec;
#elif PRODUCT_TAVRIN
    limitMaxSf6 = settings.limitMaxSf6;
    limitMaxHe = settings.limitMaxHe;
    limitMaxO2 = settings.limitMaxO2;
#endif
    limitMaxHumidity = settings.limitMaxHumidity;
    limitMinInletPress = settings.limitMinInletPress;
    limitMaxInletPress = settings.limitMaxInletPress;
    limitMaxBkPress = settings.limitMaxBkPress;

    Evaluate();

    comprOperTime = marloDev.GetCompressorOperatingTime();
    pumpBackNum = marloDev.GetPumpBackProcesses();
    autoPumpBack = settings.autoPumpBack;
    empty = false;
}

// Judges the readings against the limits just copied from the settings.
void Mea::Evaluate()
{
    const Humidity::Unit chosen = unitHumidity;
    const Humidity::Unit limitUnit = LimitUnit(chosen);
    const bool hasHum = marloDev.HasSensor(MarloDev::SENSOR_HUM);
#if PRODUCT_ORVANE
    reportSF6 = Judge(marloDev.HasSensor(MarloDev::SENSOR_SF6), amountSF6, BELOW_MIN, limitMinSF6);
    reportSO2 = Judge(marloDev.HasSensor(MarloDev::SENSOR_SO2), amountSO2, ABOVE_MAX, limitMaxSO2);
    // Reading and limit both in the plain unit. A limit missing in that unit
    // (a damaged settings line) judges nothing: every reading would exceed it.
    reportHum = Judge(hasHum && IsValid(limitMaxHumidity[limitUnit]), humidity[limitUnit], ABOVE_MAX,
                      limitMaxHumidity[limitUnit]);
    // No HF limit: HF is not judged.
    reportHF = Judge(marloDev.HasSensor(MarloDev::SENSOR_HF) && IsValid(limitMaxHF), amountHF, ABOVE_MAX,
                     limitMaxHF);
    const std::initializer_list<Report> all = {reportSF6, reportSO2, reportHum, reportHF};
    result = Overall(all, AnyViolated(all));
#else
    // The reading in the chosen unit, a pressurised dew point included,
    // against the limit in the plain unit; both must be there.
    reportHum = Judge(hasHum && IsValid(limitMaxHumidity[limitUnit]), humidity[chosen], ABOVE_MAX,
                      limitMaxHumidity[limitUnit]);
#endif
#if PRODUCT_PELLIX
    reportNovec = Judge(marloDev.HasSensor(MarloDev::SENSOR_NOVEC), amountNovec, BELOW_MIN, limitMinNovec);
    reportO2 = Judge(marloDev.HasSensor(MarloDev::SENSOR_O2), amountO2, BELOW_MIN, limitMinO2);
    const std::initializer_list<Report> all = {reportNovec, reportO2, reportHum};
    result = Overall(all, AnyViolated(all));
#elif PRODUCT_TAVRIN
    reportSf6 = Judge(marloDev.HasSensor(MarloDev::SENSOR_SF6), amountSf6, ABOVE_MAX, limitMaxSf6);
    reportHe = Judge(marloDev.HasSensor(MarloDev::SENSOR_HE), amountHe, ABOVE_MAX, limitMaxHe);
    reportO2 = Judge(marloDev.HasSensor(MarloDev::SENSOR_O2), amountO2, ABOVE_MAX, limitMaxO2);
    // A violated SF6 or He judgement fails the measurement only when the
    // profile recorded shows that sensor.
    const bool failed = AnyViolated({reportO2, reportHum}) ||
                        (Violated(reportSf6) && sensorSf6.type == MarloDev::SENSOR_SF6) ||
                        (Violated(reportHe) && sensorHe.type == MarloDev::SENSOR_HE);
    result = Overall({reportSf6, reportHe, reportO2, reportHum}, failed);
#endif
}

QString PrintReport(const Mea::Report& report)
{
    switch (report) {
    case Mea::ABOVE_MAX:
        return QObject::tr("> Max.");
    case Mea::NORMAL:
        return QObject::tr("Normal");
    case Mea::BELOW_MIN:
        return QObject::tr("< Min.");
    default:
        return QObject::tr("n.v.");
    }
}

QString PrintResult(const Mea::Result& result)
{
    switch (result) {
    case Mea::PASSED:
        return QObject::tr("Bestanden");
    case Mea::FAILED:
        return QObject::tr("Nicht bestanden");
    default:
        return QObject::tr("n.v.");
    }
}
