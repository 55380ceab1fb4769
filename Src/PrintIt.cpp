/*
 * Turns values, dates and times into display text, reading the chosen units from the global
 * settings and the conventions from the interface locale. A quantity function selects the value
 * for its unit, rounds it first where fewer decimals are wanted, has it fitted into a field width
 * and appends the unit text. The fitting is a chain of overloads, one per number of decimals, each
 * handing a text that is too long to the next coarser type. Missing values end as dashes or
 * another placeholder.
 */
#include "PrintIt.h"
#include "Conversions.h"
#include "Language.h"
#include "Settings.h"
#include <QDate>
#include <QObject>
#include <QTime>

using VZ::FixPnt0;
using VZ::FixPnt1;
using VZ::FixPnt2;
using VZ::FixPnt3;

namespace {

// A width of zero or less gives an empty text, so SetLen is not called with one.
VZ::String Dashes(int n)
{
    VZ::String s;
    if (n > 0)
        s.SetLen(n, '-');
    return s;
}

// One step of the width-bounded print for a type with decimals; Fewer is the
// type with one decimal less.
template <class Fewer, class F> VZ::String PrintBounded(F value, int max)
{
    // With one decimal, n + 2 is 3: room for "0.0" but not for "-0.0".
    const int n = int(value.GetType());
    // A negative value that rounds to zero in the field's last place would
    // come out as "-0.0" and then lose a decimal; the field shows zero.
    if (max == n + 2 && value.Eject() < 0 && value.Eject() > -5)
        value.Inject(0);
    // Tested before any narrowing, so that a missing value fills the whole field with dashes
    // instead of being rounded like a number.
    if (value.Eject() == VZ::INVALID)
        return Dashes(max);
    const VZ::String text = VZ::String::Print(value);
    // The overload for Fewer comes back here with one decimal less, until the text fits or FixPnt0
    // ends the chain. With max 5, 123.456 becomes 123.46 (six characters) and then 123.5, which
    // fits.
    if (text.GetLen() > max)
        return PrintNum(Fewer(value, VZ::ROUND), max);
    return text;
}

QString Text(const VZ::String& s)
{
    return QString::fromLatin1(s);
}

// Kilopascals are rounded to one decimal before fitting, so 5.250 shows as "5.3" even where more
// digits would fit; the other units keep as many decimals as max allows.
QString PrintPressureValue(const Pressure& pressure, Pressure::Unit unit, int max)
{
    switch (unit) {
    case Pressure::BAR:
    case Pressure::PSI:
    case Pressure::MPA:
        return Text(PrintNum(pressure[unit], max));
    case Pressure::KPA:
        return Text(PrintNum(FixPnt1(pressure[unit], VZ::ROUND), max));
    default:
        VZ_ASSERT(false);
    }
    return QString();
}

// One decimal at most, in six characters: 1234.56 gives "1234.6", while 12345.6 needs seven and
// becomes "12346".
QString PrintAmountPPMv(FixPnt3 value, bool nice)
{
    return Text(PrintNum(FixPnt1(value, VZ::ROUND), 6)) +
           (nice ? QStringLiteral(" ppm<sub>v</sub>") : QStringLiteral(" ppmv"));
}

// A content in percent with its unit text: "---" when missing, the range
// texts outside 0 to 100.
QString PrintPercent(FixPnt1 value, const QString& unit)
{
    // The missing value must be tested first, or the comparisons below would treat it as a
    // content. The limits 0 and 100 themselves print as numbers; "100.0" has five characters, so
    // the width of 6 never costs a decimal.
    QString text;
    if (value.Eject() == VZ::INVALID)
        text = QStringLiteral("---");
    else if (value < 0.0)
        text = QStringLiteral("< 0");
    else if (value > 100.0)
        text = QStringLiteral(">100");
    else
        text = Text(PrintNum(value, 6));
    return text + unit;
}

} // namespace

// End of the chain: there is no decimal left to drop, so 123456 with max 5 gives "-----" rather
// than cut digits.
VZ::String PrintNum(FixPnt0 value, int max)
{
    const VZ::String text = VZ::String::Print(value);
    if (value.Eject() == VZ::INVALID || text.GetLen() > max)
        return Dashes(max);
    return text;
}

VZ::String PrintNum(FixPnt1 value, int max)
{
    return PrintBounded<FixPnt0>(value, max);
}

VZ::String PrintNum(FixPnt2 value, int max)
{
    return PrintBounded<FixPnt1>(value, max);
}

VZ::String PrintNum(FixPnt3 value, int max)
{
    return PrintBounded<FixPnt2>(value, max);
}

QString PrintNum(const VZ::FixPnt& value)
{
    if (value.Eject() == VZ::INVALID)
        return QStringLiteral("---");
    return Text(VZ::String::Print(value));
}

QString PrintNum(int value)
{
    // Goes through the unbounded fixed-point overload, so integers share its test for a missing
    // value.
    return PrintNum(FixPnt0(VZ::SInt32(value)));
}

QString PrintDayName(VZ::Date::Weekday day)
{
    if (day == VZ::Date::NON)
        return QStringLiteral("××");
    // Qt counts weekdays from 1 for Monday to 7 for Sunday; the enum's number is passed on
    // unconverted and has to match.
    return GetLocal().dayName(int(day), QLocale::ShortFormat);
}

QString PrintTime(const VZ::Time& t, bool showSecs)
{
    if (!t.IsValid())
        return showSecs ? QStringLiteral("--:--:--") : QStringLiteral("--:--");
    const QString format = GetLocal().timeFormat(showSecs ? QLocale::LongFormat : QLocale::ShortFormat);
    QString text = QTime(t.GetHour(), t.GetMinute(), t.GetSecond()).toString(format);
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // Long formats carry a time zone, which a time of day alone shows as UTC.
    text = text.trimmed();
    if (text.endsWith(QLatin1String("UTC"), Qt::CaseInsensitive)) {
        // Removes the three letters of "UTC"; the second trim then takes the blank before them, so
        // "14:05:09 UTC" ends as "14:05:09".
        text.chop(3);
        text = text.trimmed();
    }
#endif
    return text;
}

QString PrintDate(const VZ::Date& d)
{
    if (!d.IsValid())
        return QStringLiteral("--.--.--");
    // The locale supplies the pattern, so the order of day, month and year and the separators
    // follow the interface language.
    return QDate(d.GetYear(), d.GetMonth(), d.GetDay()).toString(GetLocal().dateFormat(QLocale::ShortFormat));
}

QString PrintPressure(const Pressure& pressure)
{
    const Pressure::Unit unit = settings.unitPressure;
    return PrintPressureValue(pressure, unit, 5) + QLatin1Char(' ') + PrintPressureUnit(unit);
}

QString PrintPressureUnit(Pressure::Unit unit)
{
    switch (unit) {
    case Pressure::BAR:
        return QStringLiteral("bar");
    case Pressure::KPA:
        return QStringLiteral("kPa");
    case Pressure::PSI:
        return QStringLiteral("psi");
    case Pressure::MPA:
        return QStringLiteral("MPa");
    default:
        VZ_ASSERT(false);
    }
    return QString();
}

QString PrintPressureComp(const Pressure& pressure, VZ::SInt32 sensorType, VZ::SInt32 rangeMax)
{
    // Sensor number of the compensation pressure sensor in the device's records.
    const VZ::SInt32 sensorP6 = 7;
    if (sensorType != sensorP6)
        return QObject::tr("n.v.");
    const FixPnt3 bar(rangeMax);
    const double b = bar.Eject() == VZ::INVALID ? double(VZ::INVALID) : bar.ToDouble();
    // The limit is built in all four units because the comparison needs bar and the display needs
    // the chosen unit.
    const Pressure limit(bar, FixPnt3(ConvBarToKPa(b), VZ::ROUND), FixPnt3(ConvBarToPsi(b), VZ::ROUND),
                         FixPnt3(ConvBarToMPa(b), VZ::ROUND));
    // Compared in bar whatever unit is displayed, so the switch to the limit text does not depend
    // on the setting. With a range end of 10 bar shown in bar, a reading of exactly 10 gives ">
    // 10.0 bar", the limit being fitted into four characters.
    if (pressure[Pressure::BAR] < limit[Pressure::BAR])
        return PrintPressure(pressure);
    const Pressure::Unit unit = settings.unitPressure;
    return QStringLiteral("> %1 %2").arg(PrintPressureValue(limit, unit, 4), PrintPressureUnit(unit));
}

QString PrintTemperature(const Temperature& t)
{
    const Temperature::Unit unit = settings.unitTemperature;
    const VZ::SInt32 v = t[unit];
    QString text;
    // INVALID is an ordinary integer here and would otherwise get a number or range text. -99 and
    // 99 still print as numbers; 100 gives "> 99" and -100 "<-99", each followed by the unit.
    if (v == VZ::INVALID)
        text = QStringLiteral("××");
    else if (v < -99)
        text = QStringLiteral("<-99");
    else if (v <= 99)
        text = QString::number(v);
    else
        text = QStringLiteral("> 99");
    return text + PrintTemperatureUnit(unit);
}

QString PrintTemperatureUnit(Temperature::Unit unit)
{
    return unit == Temperature::FAHR ? QStringLiteral("°F") : QStringLiteral("°C");
}

QString PrintHumidity(const Humidity& humidity, bool nice)
{
    const Humidity::Unit unit = settings.unitHumidity;
    // Rounded to a whole number before fitting, so decimals never show: -40.4 prints as "-40". A
    // number longer than seven characters becomes seven dashes.
    return Text(PrintNum(FixPnt0(humidity[unit], VZ::ROUND), 7)) + QLatin1Char(' ') +
           PrintHumidityUnit(unit, nice);
}

// The nice flag matters only for units with a subscript or a [Pr] suffix; plain °C and °F are the
// same either way.
QString PrintHumidityUnit(Humidity::Unit unit, bool nice)
{
    static const QString unitPPMv = QStringLiteral("ppm<sub>v</sub>");
    static const QString unitPPMw = QStringLiteral("ppm<sub>w</sub>");
    static const QString degCelPr = QStringLiteral("°C<sub>[Pr]</sub>");
    static const QString degFarPr = QStringLiteral("°F<sub>[Pr]</sub>");
    switch (unit) {
    case Humidity::CELS:
        return QStringLiteral("°C");
    case Humidity::FAHR:
        return QStringLiteral("°F");
    case Humidity::PPMV:
        return nice ? unitPPMv : QStringLiteral("ppmv");
    case Humidity::PPMW:
        return nice ? unitPPMw : QStringLiteral("ppmw");
    case Humidity::CELSPR:
        return nice ? degCelPr : QStringLiteral("°C [Pr]");
    case Humidity::FAHRPR:
        return nice ? degFarPr : QStringLiteral("°F [Pr]");
    default:
        VZ_ASSERT(false);
    }
    return QString();
}

QString PrintAmountSF6(FixPnt1 value, bool)
{
    return PrintPercent(value, QStringLiteral(" Vol.-%"));
}

QString PrintAmountSO2(FixPnt3 value, bool nice)
{
    return PrintAmountPPMv(value, nice);
}

QString PrintAmountHF(FixPnt3 value, bool nice)
{
    return PrintAmountPPMv(value, nice);
}

QString PrintAmountCO(FixPnt3 value, bool nice)
{
    return PrintAmountPPMv(value, nice);
}

QString PrintAmountH2S(FixPnt3 value, bool nice)
{
    return PrintAmountPPMv(value, nice);
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
QString PrintAmountO2(VZ::FixPnt2 value, bool)
{
    // Unlike the other percentages, a missing value gives six dashes here, and values below 0 or
    // above 100 print as numbers.
    return Text(PrintNum(value, 6)) + QStringLiteral(" %");
}
#endif

#if PRODUCT_PELLIX
QString PrintAmountNovec(FixPnt1 value, bool)
{
    return PrintPercent(value, QStringLiteral(" %"));
}
#elif PRODUCT_TAVRIN
// Differs from PrintAmountSF6 in name only by letter case, and in result only by the unit, " %"
// instead of " Vol.-%".
QString PrintAmountSf6(FixPnt1 value, bool)
{
    return PrintPercent(value, QStringLiteral(" %"));
}

QString PrintAmountHe(FixPnt1 value, bool)
{
    return PrintPercent(value, QStringLiteral(" %"));
}
#endif
