/*
 * Turns the raw fields of a sensor profile into display texts without keeping any state. The
 * unnamed namespace holds the formatting that both views share; SensorInfoText and
 * SensorProfileText wrap it and differ in the dash for a version and in the text for an unknown
 * unit. The product macros pick the sensor names, the rows and the button prefix at build time.
 */
#include "DlgSensorRules.h"

#include "PrintIt.h"
#include <QObject>

namespace {

// emDash and bar look nearly alike on screen but are different characters, so they are given by
// code point.
const QChar emDash(0x2014);
const QChar bar(0x2015);
const QChar twoDots(0x2025);

// PrintType searches by code, not by position, so a table may have gaps. The names carry sub tags
// and need a label that shows rich text.
struct TypeName
{
    int code;
    const char* name;
};

// The names of the sensor codes; a code missing here has none in this
// product.
#if PRODUCT_ORVANE
const TypeName typeNames[] = {
    {0, "SF<sub>6</sub>"}, {1, "SO<sub>2</sub>"}, {2, "Feuchte"}, {3, "HF"}, {4, "CO"},
    {6, "H<sub>2</sub>S"}, {7, "Druck"},
};
#elif PRODUCT_PELLIX
const TypeName typeNames[] = {
    {0, "SF<sub>6</sub>"},
    {1, "SO<sub>2</sub>"},
    {2, "Feuchte"},
    {3, "HF"},
    {4, "CO"},
    {5, "O<sub>2</sub>"},
    {6, "H<sub>2</sub>S"},
    {7, "Druck"},
    {8, "CO<sub>2</sub>"},
    {9, "N<sub>2</sub>"},
    {10, "Novec"},
};
#elif PRODUCT_TAVRIN
const TypeName typeNames[] = {
    {0, "SF<sub>6</sub>"},
    {1, "SO<sub>2</sub>"},
    {2, "Feuchte"},
    {3, "HF"},
    {4, "CO"},
    {5, "O<sub>2</sub>"},
    {6, "H<sub>2</sub>S"},
    {7, "Druck"},
    {8, "CO<sub>2</sub>"},
    {9, "N<sub>2</sub>"},
    {12, "He"},
};
#endif

QString Version(const SVersion& version, QChar dash)
{
    if (!version.IsValid())
        return QString(dash);
    return QLatin1Char('V') + QString::fromLatin1(version.ToStr());
}

// One missing limit drops the whole text: a minimum of 0 with a maximum of VZ::INVALID gives
// U+2015 alone, without the unit.
QString Range(const MarloDev::SensorProfile& p, const QString& unit)
{
    if (p.rangeMin == VZ::INVALID || p.rangeMax == VZ::INVALID)
        return QString(bar);
    return PrintNum(int(p.rangeMin)) + QLatin1Char(' ') + twoDots + QLatin1Char(' ') +
           PrintNum(int(p.rangeMax)) + QLatin1Char(' ') + unit;
}

QString Serial(const VZ::String& serial)
{
    if (serial.IsEmpty())
        return QString(bar);
    return QString::fromLatin1(static_cast<const char*>(serial));
}

// The three dashes keep the shape of a date with points.
QString Date(const VZ::Date& date)
{
    if (!date.IsValid())
        return QString(emDash) + QLatin1Char('.') + emDash + QLatin1Char('.') + emDash;
    return PrintDate(date);
}

} // namespace

#if PRODUCT_ORVANE
// DlgSensorInfo addresses a row by its index here, and each suffix must match the widget names of
// this product's form exactly, including case.
const SensorInfoRow sensorInfoRows[] = {
    {MarloDev::SENSOR_SF6, "SF6", true},       {MarloDev::SENSOR_SO2, "SO2", false},
    {MarloDev::SENSOR_HUM, "Humidity", false}, {MarloDev::SENSOR_HF, "HF", false},
    {MarloDev::SENSOR_CO, "CO", false},        {MarloDev::SENSOR_H2S, "H2S", false},
    {MarloDev::SENSOR_P6, "Press", false},
};
const char sensorInfoDetailsButton[] = "toolButton";
#elif PRODUCT_PELLIX
const SensorInfoRow sensorInfoRows[] = {
    {MarloDev::SENSOR_NOVEC, "Novec", true},
    {MarloDev::SENSOR_HUM, "Humidity", false},
    {MarloDev::SENSOR_O2, "O2", false},
    {MarloDev::SENSOR_P6, "Press", false},
};
const char sensorInfoDetailsButton[] = "toolButton";
#elif PRODUCT_TAVRIN
// The suffix is "Sf6" here, not "SF6", and two rows have the first row fallback.
const SensorInfoRow sensorInfoRows[] = {
    {MarloDev::SENSOR_SF6, "Sf6", true},       {MarloDev::SENSOR_HE, "He", true},
    {MarloDev::SENSOR_HUM, "Humidity", false}, {MarloDev::SENSOR_O2, "O2", false},
    {MarloDev::SENSOR_P6, "Press", false},
};
const char sensorInfoDetailsButton[] = "showDetails";
#endif
// Taken from the array, so a new row is counted by itself. It has to stand in this file, since the
// extern declaration in the header has no size.
const int sensorInfoRowCount = int(sizeof(sensorInfoRows) / sizeof(sensorInfoRows[0]));

const char CalExpiredStyle[] = "background: rgb(200, 0,0);color: yellow;";

// 365 gives "365 Tage", 366 gives "> 1 Jahre", 800 gives "> 2 Jahre" and -35 gives "-35 Tage".
QString CalValidityText(VZ::SInt32 days)
{
    if (days == VZ::INVALID)
        return QString(QChar(0x221E));
    if (days <= 365)
        return QString::number(days) + QLatin1Char(' ') + QObject::tr("Tage");
    return QStringLiteral("> ") + QString::number(days / 365) + QLatin1Char(' ') + QObject::tr("Jahre");
}

// VZ::INVALID is itself negative, so without the first test an unknown validity would show as
// expired. The last day, 0, still counts as valid.
bool CalValidityExpired(VZ::SInt32 days)
{
    return days != VZ::INVALID && days < 0;
}

// The unit code is the index, so the order of the entries must stay. The degree sign is not ASCII,
// which is why callers decode the text with fromUtf8.
const char* SensorUnitText(int unit)
{
    static const char* const units[] = {"°C",  "°F", "ppm<sub>v</sub>", "ppm<sub>w</sub>", "Vol.-%",
                                        "bar", "psi"};
    if (unit < 0 || unit >= int(sizeof(units) / sizeof(units[0])))
        return nullptr;
    return units[unit];
}

namespace SensorInfoText {

QString PrintVerion(const SVersion& version)
{
    return Version(version, emDash);
}

QString PrintRange(const MarloDev::SensorProfile& profile)
{
    const char* unit = SensorUnitText(profile.unit);
    // An unknown unit does not hide the range, only its unit becomes "?".
    return Range(profile, unit ? QString::fromUtf8(unit) : QStringLiteral("?"));
}

QString PrintSerial(const VZ::String& serial)
{
    return Serial(serial);
}

QString PrintCalDate(const VZ::Date& date)
{
    return Date(date);
}

} // namespace SensorInfoText

namespace SensorProfileText {

QString PrintType(MarloDev::Sensor type)
{
    for (const TypeName& t : typeNames)
        if (t.code == type)
            return QString::fromLatin1(t.name);
    return QString(bar);
}

QString PrintVerion(const SVersion& version)
{
    return Version(version, bar);
}

QString PrintUnit(int unit)
{
    const char* text = SensorUnitText(unit);
    return text ? QString::fromUtf8(text) : QString(bar);
}

QString PrintRange(const MarloDev::SensorProfile& profile)
{
    // For an unknown unit the limits stay and U+2015 stands in the unit's place.
    return Range(profile, PrintUnit(profile.unit));
}

QString PrintSerial(const VZ::String& serial)
{
    return Serial(serial);
}

QString PrintProfDate(const VZ::Date& date)
{
    return Date(date);
}

// Splits by years of 365 days: 366 gives "1 Jahr + 1 Tag", and 365 gives "1 Jahr" since a rest of
// 0 adds nothing. For negative counts the division rounds towards zero, so neither part is above 0
// and the text stays empty.
QString PrintProfDays(VZ::SInt32 days)
{
    if (days == VZ::INVALID)
        return QString(bar);
    const int years = days / 365, rest = days % 365;
    QString text;
    if (years == 1)
        text = QStringLiteral("1 Jahr");
    else if (years > 1)
        text = QStringLiteral("%1 Jahre").arg(years);
    // Less than a year is the day count alone, without the joining " + ".
    const QString join = text.isEmpty() ? QString() : QStringLiteral(" + ");
    // arg() fills the lowest numbered marker present, so "%2" alone works.
    if (rest == 1)
        text += join + QStringLiteral("1 Tag");
    else if (rest > 1)
        text += join + QStringLiteral("%2 Tage").arg(rest);
    return text;
}

} // namespace SensorProfileText
