/*
 * Fills the sensor table from the device's profiles while the dialog is constructed, and opens the
 * profile view for a tapped row. The index into sensorInfoRows ties it together: it gives the code
 * to ask marloDev for and the suffix that finds the row's widgets.
 */
#include "DlgSensorInfo.h"

#include "Conf.h"
#include "DlgSensorProfile.h"
#include "DlgSensorRules.h"
#include "DlgStyle.h"
#include "Globals.h"
#include "VZDateTime.h"
#include <QLabel>
#include <QToolButton>

namespace {

// Builds the object name from prefix and suffix: "serial" and "SF6" find serialSF6. The widget
// must also be of type W. A mismatch stops at the assertion in a debug build and returns nullptr
// where assertions are off.
template <class W> W* RowWidget(const QObject* dlg, const char* prefix, int row)
{
    W* w = dlg->findChild<W*>(QLatin1String(prefix) + QLatin1String(sensorInfoRows[row].suffix));
    Q_ASSERT(w);
    return w;
}

void ShowCalValidity(QLabel* label, const MarloDev::SensorProfile& profile)
{
    const VZ::SInt32 days = DlgSensorInfo::GetCalRemainingDays(profile);
    if (CalValidityExpired(days))
        label->setStyleSheet(QLatin1String(CalExpiredStyle));
    label->setText(CalValidityText(days));
}

} // namespace

DlgSensorInfo::DlgSensorInfo(QWidget* parent) : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent)
{
    for (int row = 0; row < sensorInfoRowCount; ++row)
        connect(DetailsButton(row), &QToolButton::clicked, this, &DlgSensorInfo::OnShowDetails);
    connect(ui.buttonClose, &QPushButton::clicked, this, &DlgSensorInfo::OnCloseButton);
    Setup();
}

void DlgSensorInfo::Show()
{
    DlgSensorInfo dlg;
    dlg.Run();
}

// With a validity of 365 days, a calibration 100 days ago leaves 265 and one 400 days ago gives
// -35.
VZ::SInt32 DlgSensorInfo::GetCalRemainingDays(const MarloDev::SensorProfile& profile)
{
    if (profile.type < 0 || profile.type > CFG::HighestSensor || profile.calValidity == VZ::INVALID)
        return VZ::INVALID;
    const VZ::SInt32 age = VZ::Date::CalcDiffInDays(profile.calDate, VZ::Date::Today());
    // VZ::INVALID, for an invalid date, lies below -3000.
    if (age < -3000 || age > 30000)
        return VZ::INVALID;
    // Subtracting a negative age would add validity: 365 days and a date 10 days ahead would give
    // 375.
    if (age < 0)
        return profile.calValidity;
    return profile.calValidity - age;
}

QToolButton* DlgSensorInfo::DetailsButton(int row) const
{
    return RowWidget<QToolButton>(this, sensorInfoDetailsButton, row);
}

void DlgSensorInfo::Setup()
{
    using namespace SensorInfoText;
    for (int row = 0; row < sensorInfoRowCount; ++row) {
        const SensorInfoRow& r = sensorInfoRows[row];
        QToolButton* details = DetailsButton(row);
        // Before the type test, so that rows without a sensor follow the inspection mode too.
        details->setVisible(inspectionMode);
        const MarloDev::SensorProfile p = marloDev.GetSensorProfile(r.code);
        // No profile of this code: the row keeps what the form gave it.
        if (p.type != r.code)
            continue;
        details->setEnabled(true);
        RowWidget<QLabel>(this, "plugged", row)
            ->setPixmap(QPixmap(QStringLiteral(":/TImg/Images/SensorPlugged1_A.png")));
        RowWidget<QLabel>(this, "version", row)->setText(PrintVerion(p.version));
        RowWidget<QLabel>(this, "range", row)->setText(PrintRange(p));
        const bool noDate = r.firstRowFallback && !p.calDate.IsValid();
        RowWidget<QLabel>(this, "calDate", row)
            ->setText(noDate ? QStringLiteral("00.00.00") : PrintCalDate(p.calDate));
        const bool noSerial = r.firstRowFallback && p.serial.IsEmpty();
        RowWidget<QLabel>(this, "serial", row)
            ->setText(noSerial ? QStringLiteral("00000000") : PrintSerial(p.serial));
        ShowCalValidity(RowWidget<QLabel>(this, "calValidity", row), p);
    }
}

void DlgSensorInfo::OnShowDetails()
{
    for (int row = 0; row < sensorInfoRowCount; ++row) {
        if (sender() == DetailsButton(row)) {
            // Asks the device again, so the view shows the profile as it is at the tap, not as
            // Setup read it.
            DlgSensorProfile::Show(marloDev.GetSensorProfile(sensorInfoRows[row].code));
            return;
        }
    }
}

void DlgSensorInfo::OnCloseButton()
{
    close();
}
