#include "WndSettingsRules.h"

#include "Conf.h"
#include "Conversions.h"
#include "Globals.h"
#include "VZString.h"

#include <algorithm>

using VZ::FixPnt;
using VZ::FixPnt3;

using CFG::Make::Fix3;

namespace {

// v rounded to a multiple of raster; a missing value stays missing.
FixPnt3 RoundTo(const FixPnt3& v, const FixPnt3& raster)
{
    return v.Eject() == VZ::INVALID ? v : VZ::Raster(v, raster, VZ::ROUND);
}

// x in unit from, converted to unit to.
double ConvPressure(double x, Pressure::Unit from, Pressure::Unit to)
{
    using Conv = double (*)(double);
    static const Conv table[Pressure::NUM][Pressure::NUM] = {
        {nullptr, ConvBarToKPa, ConvBarToPsi, ConvBarToMPa},
        {ConvKPaToBar, nullptr, ConvKPaToPsi, ConvKPaToMPa},
        {ConvPsiToBar, ConvPsiToKPa, nullptr, ConvPsiToMPa},
        {ConvMPaToBar, ConvMPaToKPa, ConvMPaToPsi, nullptr},
    };
    VZ_ASSERT(from >= Pressure::BAR && from < Pressure::NUM && to >= Pressure::BAR && to < Pressure::NUM);
    return from == to ? x : table[from][to](x);
}

// v typed in unit u, the other units converted to three decimals.
Pressure PressureFrom(const FixPnt3& v, Pressure::Unit u)
{
    Pressure p;
    for (int to = Pressure::BAR; to < Pressure::NUM; ++to)
        p[Pressure::Unit(to)] = to == u ? v : Fix3(ConvPressure(v.ToDouble(), u, Pressure::Unit(to)));
    return p;
}

// x in humidity unit from, converted to unit to (the four plain units).
double ConvHumidity(double x, Humidity::Unit from, Humidity::Unit to)
{
    using Conv = double (*)(double);
    static const Conv table[4][4] = {
        {nullptr, ConvCelsToFahr, ConvCelsDPToPPMv, ConvCelsDPToPPMw},
        {ConvFahrToCels, nullptr, ConvFahrDPToPPMv, ConvFahrDPToPPMw},
        {ConvPPMvToCelsDP, ConvPPMvToFahrDP, nullptr, ConvPPMvToPPMw},
        {ConvPPMwToCelsDP, ConvPPMwToFahrDP, ConvPPMwToPPMv, nullptr},
    };
    VZ_ASSERT(from >= Humidity::CELS && from <= Humidity::PPMW && to >= Humidity::CELS &&
              to <= Humidity::PPMW);
    return from == to ? x : table[from][to](x);
}

// The least change a box shows with the given decimals.
FixPnt3 ShownStep(FixPnt::Type decimals)
{
    static const double steps[] = {1, 0.1, 0.01, 0.001};
    VZ_ASSERT(decimals >= FixPnt::FixP0 && decimals <= FixPnt::FixP3);
    return Fix3(steps[decimals]);
}

// A box's step: raster, but at least the least change it shows. A finer step
// would leave a tap without a mark on the shown text, and the slots store
// the limit from that text.
FixPnt3 TapStep(const FixPnt3& raster, FixPnt::Type decimals)
{
    return std::max(raster, ShownStep(decimals));
}

// Decimals of a water content: 2 below 5, 1 below 50, else none.
FixPnt::Type WaterContentDecimals(const FixPnt3& v)
{
    if (v < 5.0)
        return FixPnt::FixP2;
    return v < 50.0 ? FixPnt::FixP1 : FixPnt::FixP0;
}

// The step of a dew point: tenths, or whole degrees where the product says so.
FixPnt3 DewPointRaster()
{
    return CFG::LimitHumWholeDegrees ? FixPnt3(1) : Fix3(0.1);
}

// A sensor's range in whole units, or VZ::INVALID when unknown or
// implausible. A record without a span (an unprogrammed one reads 0 to 0)
// would make a box whose only value is 0, or below it, and the limit would be
// stored as that.
VZ::SInt32 SensorRange(const MarloDev::SensorProfile& p)
{
    if (p.rangeMin == VZ::INVALID || p.rangeMax == VZ::INVALID || p.rangeMin == p.rangeMax)
        return VZ::INVALID;
    // Whole units of a 16-bit record; a larger span is no sensor range.
    return VZ::SInt32(std::min<VZ::UInt32>(VZ::Dist(p.rangeMax, p.rangeMin), 1000000));
}

} // namespace

VZ::FixPnt::Type DecimalsBelow1000(const FixPnt3& v)
{
    if (v < 1.0)
        return FixPnt::FixP3;
    if (v < 10.0)
        return FixPnt::FixP2;
    return v < 100.0 ? FixPnt::FixP1 : FixPnt::FixP0;
}

LimitBoxFormat InletPressBoxFormat(Pressure::Unit u)
{
    switch (u) {
    case Pressure::BAR:
        return {FixPnt::FixP1, Fix3(0.1), " bar"};
    case Pressure::KPA:
        return {FixPnt::FixP0, FixPnt3(10), " kPa"};
    case Pressure::PSI:
        return {FixPnt::FixP0, FixPnt3(1), " psi"};
    case Pressure::MPA:
        // The stored MPa limit keeps two decimals (the bar limit's step):
        // a thousandth would show and store nothing.
        return {FixPnt::FixP3, Fix3(0.01), " MPa"};
    default:
        VZ_ASSERT(false);
        return {};
    }
}

LimitBoxFormat BkPressBoxFormat(Pressure::Unit u, const FixPnt3& v)
{
    static const char* const suffixes[Pressure::NUM] = {" bar", " kPa", " psi", " MPa"};
    VZ_ASSERT(u >= Pressure::BAR && u < Pressure::NUM);
    return {DecimalsBelow1000(v), RasterizeValue(v), suffixes[u]};
}

Pressure InletPressLimit(const FixPnt3& v, Pressure::Unit u)
{
    VZ_ASSERT(u >= Pressure::BAR && u < Pressure::NUM);
    // The stored MPa value keeps two decimals, although its box steps by
    // thousandths.
    static const double steps[Pressure::NUM] = {0.1, 10, 1, 0.01};
    Pressure p = PressureFrom(v, u);
    for (int i = Pressure::BAR; i < Pressure::NUM; ++i)
        p[Pressure::Unit(i)] = RoundTo(p[Pressure::Unit(i)], Fix3(steps[i]));
    return p;
}

Pressure BkPressLimit(const FixPnt3& v, Pressure::Unit u)
{
    VZ_ASSERT(u >= Pressure::BAR && u < Pressure::NUM);
    Pressure p = PressureFrom(v, u);
    for (int i = Pressure::BAR; i < Pressure::NUM; ++i) {
        FixPnt3& x = p[Pressure::Unit(i)];
        x = RoundTo(x, RasterizeValue(x));
    }
    if (p[Pressure::BAR] > 0.0 && p[Pressure::MPA] == 0.0)
        p[Pressure::MPA] = Fix3(0.001);
    return p;
}

Humidity::Unit HumidityBoxUnit(Humidity::Unit u)
{
    switch (u) {
    case Humidity::CELS:
    case Humidity::CELSPR:
        return Humidity::CELS;
    case Humidity::FAHR:
    case Humidity::FAHRPR:
        return Humidity::FAHR;
    case Humidity::PPMV:
    case Humidity::PPMW:
        return u;
    default:
        VZ_ASSERT(false);
        return Humidity::CELS;
    }
}

LimitBoxFormat HumidityBoxFormat(Humidity::Unit u, const FixPnt3& v)
{
    const FixPnt::Type degrees = CFG::LimitHumWholeDegrees ? FixPnt::FixP0 : FixPnt::FixP1;
    switch (u) {
    case Humidity::CELS:
        return {degrees, DewPointRaster(), " °C"};
    case Humidity::FAHR:
        return {degrees, DewPointRaster(), " °F"};
    case Humidity::PPMV:
        return {WaterContentDecimals(v), TapStep(RasterizeValue(v), WaterContentDecimals(v)), " ppmv"};
    case Humidity::PPMW:
        return {WaterContentDecimals(v), TapStep(RasterizeValue(v), WaterContentDecimals(v)), " ppmw"};
    default:
        VZ_ASSERT(false);
        return {};
    }
}

LimitBoxRange HumidityBoxRange(Humidity::Unit u)
{
    const FixPnt3 lo = CFG::LimitMaxHumLo[u], hi = CFG::LimitMaxHumHi[u];
    return {VZ::Raster(lo, HumidityBoxFormat(u, lo).raster, VZ::CEIL),
            VZ::Raster(hi, HumidityBoxFormat(u, hi).raster, VZ::FLOOR)};
}

void SetHumidityLimit(Humidity& h, const FixPnt3& v, Humidity::Unit u)
{
    VZ_ASSERT(u >= Humidity::CELS && u <= Humidity::PPMW);
    for (int to = Humidity::CELS; to <= Humidity::PPMW; ++to) {
        const FixPnt3 x = to == u ? v : Fix3(ConvHumidity(v.ToDouble(), u, Humidity::Unit(to)));
        const bool dewPoint = to == Humidity::CELS || to == Humidity::FAHR;
        h[Humidity::Unit(to)] = RoundTo(x, dewPoint ? DewPointRaster() : RasterizeValue(x));
    }
}

SensorLimitBox GasLimitBox(const MarloDev::SensorProfile& p, MarloDev::Sensor s)
{
    SensorLimitBox box{};
    const VZ::SInt32 range = SensorRange(p);
    if (p.type != s || range == VZ::INVALID)
        return box;
    box.enabled = true;
    box.decimals = range <= 99 ? FixPnt::FixP1 : FixPnt::FixP0;
    box.raster = TapStep(RasterizeValue(FixPnt3(range)) / 10, box.decimals);
    box.minimum = box.raster;
    box.maximum = FixPnt3(range);
    return box;
}

SensorLimitBox HfLimitBox(const MarloDev::SensorProfile& p, const FixPnt3& oldRaster)
{
    SensorLimitBox box{};
    const VZ::SInt32 range = SensorRange(p);
    if (p.type != MarloDev::SENSOR_HF || p.rangeMin != 0 || range == VZ::INVALID)
        return box;
    box.enabled = true;
    box.decimals = range <= 10 ? FixPnt::FixP1 : FixPnt::FixP0;
    if (range <= 10)
        box.raster = Fix3(0.1);
    else if (range <= 100)
        box.raster = FixPnt3(1);
    else if (range <= 500)
        box.raster = FixPnt3(5);
    else
        box.raster = TapStep(oldRaster, box.decimals);
    box.minimum = FixPnt3(0);
    box.maximum = FixPnt3(range) - box.raster;
    return box;
}

FixPnt3 HfLimit(const FixPnt3& stored, const FixPnt3& max)
{
    // VZ::INVALID sorts below every value: no limit as well.
    if (stored <= 0.0)
        return FixPnt3();
    return stored > max ? max : stored;
}

FixPnt3 PassageTimeRaster(VZ::SInt32 seconds)
{
    if (CFG::SensPassageTimeRaster > 0)
        return FixPnt3(CFG::SensPassageTimeRaster);
    return RasterizeValue(VZ::FixPnt0(seconds * 10));
}

int ShowValuesPercent(int index)
{
    return index < 0 ? 0 : std::min(index, 4) * 25;
}

int ShowValuesIndex(int percent)
{
    return percent / 25;
}

bool ReadLimitText(const QString& text, int suffixLength, FixPnt& v)
{
    const QByteArray number = text.left(std::max(0, text.size() - suffixLength)).toLatin1();
    return VZ::String::Parse(number.constData(), v);
}
