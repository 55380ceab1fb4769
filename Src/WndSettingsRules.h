#pragma once
// The decisions of the main window's settings pages, apart from the widgets:
// how a limit typed in one unit is stored in every unit, each rounded to its
// own step; the number format (decimals, step, unit suffix) of each limit
// box for the chosen unit or the fitted sensor's range; and how the boxes'
// texts are read back.
#include "MarloDev.h"
#include "Types.h"
#include "VZFixPnt.h"

#include <QString>

// Decimals shown, step and unit suffix of a limit box.
struct LimitBoxFormat
{
    VZ::FixPnt::Type decimals;
    VZ::FixPnt3 raster;
    const char* suffix;
};

// Number of decimals for a typed value: 3 below 1, 2 below 10, 1 below 100,
// else none.
VZ::FixPnt::Type DecimalsBelow1000(const VZ::FixPnt3& v);

// Pressure limits -----------------------------------------------------------

// The inlet-pressure boxes in unit u: bar 0.1, kPa 10, psi 1, MPa 0.01 (shown
// with three decimals).
LimitBoxFormat InletPressBoxFormat(Pressure::Unit u);
// The back-pressure box in unit u showing v: the decimals (DecimalsBelow1000)
// and the step (RasterizeValue) of v, the same with which a tap leaves it.
LimitBoxFormat BkPressBoxFormat(Pressure::Unit u, const VZ::FixPnt3& v);

// An inlet-pressure limit typed as v in unit u, in all four units: the others
// converted (three decimals), then each rounded to its step (bar 0.1, kPa 10,
// psi 1, MPa 0.01).
Pressure InletPressLimit(const VZ::FixPnt3& v, Pressure::Unit u);
// A back-pressure limit typed as v in unit u, in all four units: each rounded
// to the step its own value suggests (RasterizeValue); a positive limit is at
// least 0.001 MPa, never zero there.
Pressure BkPressLimit(const VZ::FixPnt3& v, Pressure::Unit u);

// Humidity limit ------------------------------------------------------------

// The unit the humidity box works in: the pressurised dew points are edited
// as the plain dew points.
Humidity::Unit HumidityBoxUnit(Humidity::Unit u);
// The humidity box in unit u (CELS, FAHR, PPMV or PPMW) showing v: dew points
// by tenths (whole degrees where the product says so), water contents with
// the decimals and step their value suggests, the step never below the least
// change shown.
LimitBoxFormat HumidityBoxFormat(Humidity::Unit u, const VZ::FixPnt3& v);
// The ends of the humidity box in unit u (CELS, FAHR, PPMV or PPMW): the
// product's range, each end moved inwards onto the step the box has at that
// end, so that both ends are reached and stored as shown whatever step the
// box has on the way. They do not follow the value: a new range stops an
// arrow held down.
struct LimitBoxRange
{
    VZ::FixPnt3 minimum;
    VZ::FixPnt3 maximum;
};
LimitBoxRange HumidityBoxRange(Humidity::Unit u);
// Stores a humidity limit typed as v in unit u (CELS, FAHR, PPMV or PPMW) in
// the four plain units of h, each rounded to its own step; the pressurised
// dew points of h stay as they are.
void SetHumidityLimit(Humidity& h, const VZ::FixPnt3& v, Humidity::Unit u);

// Limits by sensor range ----------------------------------------------------

// A limit box whose range comes from the fitted sensor's profile.
struct SensorLimitBox
{
    bool enabled; // false: sensor absent or range unknown; the rest is unset
    VZ::FixPnt::Type decimals;
    VZ::FixPnt3 raster;
    VZ::FixPnt3 minimum;
    VZ::FixPnt3 maximum;
};

// The maximum of a gas (SO2; O2 in Pellix and Tavrin) from the profile of
// sensor s: range |max - min| whole units, one decimal up to 99, step a tenth
// of the range's RasterizeValue but at least the least change shown (0.1, or
// 1 without decimals), from that step up to the range.
SensorLimitBox GasLimitBox(const MarloDev::SensorProfile& p, MarloDev::Sensor s);
// The HF maximum from the HF profile, whose range must start at 0: one
// decimal and step 0.1 up to 10 ppmv, step 1 up to 100, 5 up to 500 (above,
// oldRaster stays, but at least 1); from 0 to the range less one step.
SensorLimitBox HfLimitBox(const MarloDev::SensorProfile& p, const VZ::FixPnt3& oldRaster);
// The stored HF limit as the box of maximum max takes it: 0 or below (and a
// missing one) is no limit (VZ::INVALID), above max is max.
VZ::FixPnt3 HfLimit(const VZ::FixPnt3& stored, const VZ::FixPnt3& max);

// Other settings ------------------------------------------------------------

// The step of the passage-time box at the given seconds.
VZ::FixPnt3 PassageTimeRaster(VZ::SInt32 seconds);

// The threshold for showing sensor values: percent of an entry of the
// choice (0%, 25%, ... 100%), and the entry of a stored percentage.
int ShowValuesPercent(int index);
int ShowValuesIndex(int percent);

// Reads a limit box's text (number and suffix): the last suffixLength
// characters dropped, the rest parsed into v's precision. False, with v
// VZ::INVALID, when it does not read.
bool ReadLimitText(const QString& text, int suffixLength, VZ::FixPnt& v);
