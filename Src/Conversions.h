#pragma once
// Conversions between the display units of pressures, temperatures and
// humidities, on doubles. -2147483648.0, the image of VZ::INVALID, is the
// missing value: it passes every conversion as missing, and the dew-point
// formulas give it outside the range where they hold. Callers that store a
// result convert it into VZ::FixPnt3 with ROUND.

// The missing value on the double side.
constexpr double CONV_INVALID = -2147483648.0;

// Pressure; no range test.
double ConvBarToKPa(double x);
double ConvBarToPsi(double x);
double ConvBarToMPa(double x);
double ConvKPaToBar(double x);
double ConvPsiToBar(double x);
double ConvMPaToBar(double x);
double ConvKPaToPsi(double x);
double ConvKPaToMPa(double x);
double ConvPsiToKPa(double x);
double ConvPsiToMPa(double x);
double ConvMPaToKPa(double x);
double ConvMPaToPsi(double x);

// Temperatures and dew points.
double ConvCelsToFahr(double x);
double ConvFahrToCels(double x);

// Humidity at the reference pressure of 1.013 bar.
double ConvCelsDPToPPMv(double t);
double ConvPPMvToCelsDP(double x);
double ConvPPMvToPPMw(double x);
double ConvPPMwToPPMv(double x);
double ConvCelsDPToPPMw(double t);
double ConvFahrDPToPPMv(double f);
double ConvFahrDPToPPMw(double f);
double ConvPPMvToFahrDP(double x);
double ConvPPMwToCelsDP(double x);
double ConvPPMwToFahrDP(double x);

// Humidity at a given absolute pressure in bar (the device reading).
// Water content in ppm by volume of a dew point in °C.
double CalcCelsDPToPPMv(double dewPoint, double pressure);
// Dew point in °C that the water content x (ppm by volume) has at refPress.
double CalcPressurizedDP(double x, double refPress);
