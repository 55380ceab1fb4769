#pragma once
// Display texts of values: numbers bounded to a field width, dates, times and
// day names in the conventions of the user-interface language, quantities in
// the units chosen in the settings, and gas amounts. A missing value never
// prints as a number. Rich variants (nice) use Qt's rich-text subscripts.
// GUI thread only.
#include "Types.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZString.h"
#include <QString>

// The number in at most max characters: decimals are dropped (rounding half
// away from zero) until it fits, digits are never cut; a number that does not
// fit even without decimals, and a missing one, gives max "-".
VZ::String PrintNum(VZ::FixPnt0 value, int max);
VZ::String PrintNum(VZ::FixPnt1 value, int max);
VZ::String PrintNum(VZ::FixPnt2 value, int max);
VZ::String PrintNum(VZ::FixPnt3 value, int max);

// All decimals of the value; "---" when missing.
QString PrintNum(const VZ::FixPnt& value);
QString PrintNum(int value);

QString PrintDayName(VZ::Date::Weekday day);
QString PrintTime(const VZ::Time& t, bool showSecs);
QString PrintDate(const VZ::Date& d);

QString PrintPressure(const Pressure& pressure);
QString PrintPressureUnit(Pressure::Unit unit);
// A pressure of the compensation sensor P6, given the type and the upper end
// (whole bar) of the sensor profile: "n.v." for another sensor; at or above
// the end of the range the end itself is shown as "> ...".
QString PrintPressureComp(const Pressure& pressure, VZ::SInt32 sensorType, VZ::SInt32 rangeMax);

QString PrintTemperature(const Temperature& t);
QString PrintTemperatureUnit(Temperature::Unit unit);

QString PrintHumidity(const Humidity& humidity, bool nice);
QString PrintHumidityUnit(Humidity::Unit unit, bool nice);

QString PrintAmountSF6(VZ::FixPnt1 value, bool nice);
QString PrintAmountSO2(VZ::FixPnt3 value, bool nice);
QString PrintAmountHF(VZ::FixPnt3 value, bool nice);
QString PrintAmountCO(VZ::FixPnt3 value, bool nice);
QString PrintAmountH2S(VZ::FixPnt3 value, bool nice);

// The O2 content in percent, in at most 6 characters; no range texts.
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
QString PrintAmountO2(VZ::FixPnt2 value, bool nice);
#endif
// Contents in percent as PrintAmountSF6, with the unit " %".
#if PRODUCT_PELLIX
QString PrintAmountNovec(VZ::FixPnt1 value, bool nice);
#elif PRODUCT_TAVRIN
QString PrintAmountSf6(VZ::FixPnt1 value, bool nice);
QString PrintAmountHe(VZ::FixPnt1 value, bool nice);
#endif
