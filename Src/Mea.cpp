#include "Mea.h"

#include "Conf.h"
#include "GasComponent.h"
#include "Settings.h"
#include "SysServices.h"

#include <QObject>
#include <type_traits>
#include <variant>

namespace {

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
    sensorPressComp = MarloDev::SensorProfile();
    for (const GasComponent& g : GasComponents) {
        this->*g.profile = MarloDev::SensorProfile();
        if (g.report)
            this->*g.report = NO_REPORT;
        std::visit(
            [this](const auto& v) {
                using T = std::remove_reference_t<decltype(this->*v.amount)>;
                this->*v.amount = T();
                if (v.limit)
                    this->*v.limit = T();
            },
            g.values);
    }
    unitHumidity = Humidity::CELS;
    unitPressure = Pressure::BAR;
    unitTemperature = Temperature::CELS;
    limitMinInletPress = Pressure();
    limitMaxInletPress = Pressure();
    limitMaxBkPress = Pressure();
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

    sensorPressComp = marloDev.GetSensorProfile(MarloDev::SENSOR_P6);
    for (const GasComponent& g : GasComponents) {
        std::visit(
            [this](const auto& v) {
                this->*v.amount = v.read();
                if (v.limit)
                    this->*v.limit = settings.*v.setting;
            },
            g.values);
        this->*g.profile = marloDev.GetSensorProfile(g.sensor);
    }

    unitHumidity = settings.unitHumidity;
    unitPressure = settings.unitPressure;
    unitTemperature = settings.unitTemperature;
#if PRODUCT_PELLIX
    influenceO2Novec = settings.influenceO2Novec;
#endif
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
    bool judged = false;
    bool failed = false;
    for (const GasComponent& g : GasComponents) {
        if (!g.report)
            continue;
        const bool present = marloDev.HasSensor(g.sensor);
        const Report r = std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<decltype(this->*v.amount), Humidity&>) {
                    // The limit holds no pressurised dew points: it is taken in
                    // the plain unit, the reading in that unit or (where the
                    // product judges what it shows) in the chosen one. A limit
                    // missing in that unit (a damaged settings line) judges
                    // nothing: every reading would exceed it.
                    const Humidity::Unit limitUnit = LimitUnit(unitHumidity);
                    const Humidity::Unit readUnit = CFG::HumidityJudgedAsShown ? unitHumidity : limitUnit;
                    const VZ::FixPnt3 limit = (this->*v.limit)[limitUnit];
                    return Judge(present && IsValid(limit), (this->*v.amount)[readUnit], g.beyond, limit);
                } else {
                    const auto& limit = this->*v.limit;
                    return Judge(present && (!g.judgedOnlyWithLimit || IsValid(limit)), this->*v.amount,
                                 g.beyond, limit);
                }
            },
            g.values);
        this->*g.report = r;
        judged = judged || r != NO_REPORT;
        // Where asked, a violation fails the measurement only when the
        // profile recorded shows that sensor.
        if (Violated(r) && (!g.failsOnlyWithProfile || (this->*g.profile).type == g.sensor))
            failed = true;
    }
    result = !judged ? NO_RESULT : failed ? FAILED : PASSED;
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
