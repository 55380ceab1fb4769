#include "Conversions.h"

#include "VZFixPnt.h"

#include <cmath>

namespace {

// Reference pressure of the humidity units, bar: the fixed-point 1.013 read
// back as double (1013 / 1000.0), which is this very literal. Kept constexpr
// so that conversions are usable during static initialisation.
constexpr double RefPressure = 1.013;

constexpr double MagnusBase = 6.112; // hPa, saturation vapour pressure at 0 °C
constexpr double WaterA = 17.62;
constexpr double WaterB = 243.12;
constexpr double IceA = 22.46;
constexpr double IceB = 272.62;
constexpr double WeightFactor = 8.1111; // ppmv = ppmw x 8.1111
constexpr double BarToPsi = 14.503773773;

// Whether x stands for a missing value where no range test applies.
bool IsMissing(double x)
{
#ifdef PRODUCT_ORVANE
    return x == CONV_INVALID;
#else
    // Truncated toward zero into a saturating 32-bit integer and compared
    // with INVALID: every value at or below it counts as missing.
    return x <= CONV_INVALID;
#endif
}

// Ranges are tested as "inside" so that a NaN falls outside.
bool Within(double x, double lo, double hi)
{
    return x >= lo && x <= hi;
}

// Saturation vapour pressure in hPa over water (t >= 0) or ice (t < 0).
double Magnus(double t)
{
    const double a = t < 0 ? IceA : WaterA;
    const double b = t < 0 ? IceB : WaterB;
    return MagnusBase * std::exp(a * t / (b + t));
}

} // namespace

double ConvBarToKPa(double x)
{
    return IsMissing(x) ? CONV_INVALID : x * 100.0;
}
double ConvBarToPsi(double x)
{
    return IsMissing(x) ? CONV_INVALID : x * BarToPsi;
}
double ConvBarToMPa(double x)
{
    return IsMissing(x) ? CONV_INVALID : x * 0.1;
}
double ConvKPaToBar(double x)
{
    return IsMissing(x) ? CONV_INVALID : x / 100.0;
}
double ConvPsiToBar(double x)
{
    return IsMissing(x) ? CONV_INVALID : x / BarToPsi;
}
double ConvMPaToBar(double x)
{
    return IsMissing(x) ? CONV_INVALID : x * 10.0;
}
double ConvKPaToPsi(double x)
{
    return ConvBarToPsi(ConvKPaToBar(x));
}
double ConvKPaToMPa(double x)
{
    return ConvBarToMPa(ConvKPaToBar(x));
}
double ConvPsiToKPa(double x)
{
    return ConvBarToKPa(ConvPsiToBar(x));
}
double ConvPsiToMPa(double x)
{
    return ConvBarToMPa(ConvPsiToBar(x));
}
double ConvMPaToKPa(double x)
{
    return ConvBarToKPa(ConvMPaToBar(x));
}
double ConvMPaToPsi(double x)
{
    return ConvBarToPsi(ConvMPaToBar(x));
}

double ConvCelsToFahr(double x)
{
    return Within(x, -999.9, 999999.9) ? x * 9.0 / 5.0 + 32.0 : CONV_INVALID;
}

double ConvFahrToCels(double x)
{
    return Within(x, -1767.0, 1800031.0) ? (x - 32.0) * 5.0 / 9.0 : CONV_INVALID;
}

double ConvCelsDPToPPMv(double t)
{
    if (!Within(t, -80.0, 45.0))
        return CONV_INVALID;
    return Magnus(t) / RefPressure * 1000.0;
}

double ConvPPMvToCelsDP(double x)
{
    if (!Within(x, 0.5, 94000.0))
        return CONV_INVALID;
    const double v = std::log(RefPressure * x / (MagnusBase * 1000.0));
    double t = IceB * v / (IceA - v);
    if (t > 0)
        t = WaterB * v / (WaterA - v);
    return t;
}

double ConvPPMvToPPMw(double x)
{
    return IsMissing(x) ? CONV_INVALID : x / WeightFactor;
}
double ConvPPMwToPPMv(double x)
{
    return IsMissing(x) ? CONV_INVALID : x * WeightFactor;
}
double ConvCelsDPToPPMw(double t)
{
    return ConvPPMvToPPMw(ConvCelsDPToPPMv(t));
}
double ConvFahrDPToPPMv(double f)
{
    return ConvCelsDPToPPMv(ConvFahrToCels(f));
}
double ConvFahrDPToPPMw(double f)
{
    return ConvCelsDPToPPMw(ConvFahrToCels(f));
}
double ConvPPMvToFahrDP(double x)
{
    return ConvCelsToFahr(ConvPPMvToCelsDP(x));
}
double ConvPPMwToCelsDP(double x)
{
    return ConvPPMvToCelsDP(ConvPPMwToPPMv(x));
}
double ConvPPMwToFahrDP(double x)
{
    return ConvPPMvToFahrDP(ConvPPMwToPPMv(x));
}

double CalcCelsDPToPPMv(double dewPoint, double pressure)
{
    if (!Within(dewPoint, -80.0, 45.0))
        return CONV_INVALID;
    return Magnus(dewPoint) / pressure * 1000.0;
}

double CalcPressurizedDP(double x, double refPress)
{
    if (!(refPress > 0.0 && refPress <= 100.0 && x > 0.0 && x <= 30000.0))
        return CONV_INVALID;
    // Partial pressure of the water vapour in Pa; the dew point d is worked
    // out in tenths of a degree with the device's own coefficient set.
    const double pds = refPress * x / 10.0;
    double m = std::log(pds / 610.714);
    double d = m * 272.44 * 10.0 / (22.44294 - m);
    if (d > 0) {
        m = std::log(pds / 610.78);
        d = m * 234.175 * 10.0 / (17.08085 - m);
    }
    // Calibration offset of one tenth, left out for wet gas above freezing.
    if (!(d > 0 && x > 10600.0))
        d += 1.0;
    // A partial pressure that underflows to zero makes d NaN: missing too.
    if (!Within(d, VZ::FixPnt3::Min().ToDouble(), VZ::FixPnt3::Max().ToDouble()))
        return CONV_INVALID;
    return d / 10.0;
}
