#pragma once
// The texts of the sensor information and of the sensor profile view, apart
// from their widgets. Both show the same profile fields, each with its own
// dash for what is missing: the information's column texts (SensorInfoText)
// and the profile view's rows (SensorProfileText). The remaining calibration
// validity is worked out by DlgSensorInfo::GetCalRemainingDays.
#include "MarloDev.h"
#include "SLVersion.h"
#include "VZDateTime.h"
#include "VZString.h"
#include "VZTypeDefs.h"
#include <QString>

// One row of the sensor information: the sensor code it shows, the suffix of
// its widgets' names (typeSF6, toolButtonSF6, ...) and whether it is one of
// the first rows, which show "00.00.00" for a missing calibration date and
// "00000000" for a missing serial number.
struct SensorInfoRow
{
    MarloDev::Sensor code;
    const char* suffix;
    bool firstRowFallback;
};

// The product's rows, in the order of the form.
extern const SensorInfoRow sensorInfoRows[];
extern const int sensorInfoRowCount;
// The name of the details buttons before their row's suffix.
extern const char sensorInfoDetailsButton[];

// The remaining validity as the information shows it: U+221E for
// VZ::INVALID, "<days> Tage" up to a year (also 0 and negative counts),
// "> <years> Jahre" beyond (whole years, rounded down). "Tage" and "Jahre"
// are translated in the context "QObject".
QString CalValidityText(VZ::SInt32 days);
// Whether the validity has run out: shown yellow on red (CalExpiredStyle).
bool CalValidityExpired(VZ::SInt32 days);
extern const char CalExpiredStyle[];

// The unit text of a profile's unit code 0 to 6; nullptr for any other code.
const char* SensorUnitText(int unit);

namespace SensorInfoText {

// "V" and the version; U+2014 when invalid.
QString PrintVerion(const SVersion& version);
// "<min> U+2025 <max> <unit>"; "?" as unit for an unknown code; U+2015 alone
// when the minimum or the maximum is missing.
QString PrintRange(const MarloDev::SensorProfile& profile);
// The serial number; U+2015 when empty.
QString PrintSerial(const VZ::String& serial);
// The locale's short date; three U+2014 joined by "." when invalid.
QString PrintCalDate(const VZ::Date& date);

} // namespace SensorInfoText

// The profile view's texts: fixed German, never translated.
namespace SensorProfileText {

// The name of a sensor code in this product; U+2015 for a code it has none for.
QString PrintType(MarloDev::Sensor type);
// "V" and the version; U+2015 when invalid.
QString PrintVerion(const SVersion& version);
// The unit text; U+2015 for an unknown code.
QString PrintUnit(int unit);
// "<min> U+2025 <max> <unit>"; U+2015 alone when the minimum or the maximum
// is missing.
QString PrintRange(const MarloDev::SensorProfile& profile);
// The serial number; U+2015 when empty.
QString PrintSerial(const VZ::String& serial);
// The locale's short date; three U+2014 joined by "." when invalid.
QString PrintProfDate(const VZ::Date& date);
// A number of days as years and days: "1 Jahr", "2 Jahre + 70 Tage",
// "35 Tage", "1 Tag"; empty for 0 and less, U+2015 for VZ::INVALID.
QString PrintProfDays(VZ::SInt32 days);

} // namespace SensorProfileText
