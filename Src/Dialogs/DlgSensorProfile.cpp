/*
 * Shows one sensor profile: the constructor turns its fields into label texts once, and Show runs
 * the dialog until it is closed.
 */
#include "DlgSensorProfile.h"

#include "DlgSensorRules.h"
#include "DlgStyle.h"

DlgSensorProfile::DlgSensorProfile(const MarloDev::SensorProfile& p, QWidget* parent)
    : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent)
{
    using namespace SensorProfileText;
    connect(ui.buttonClose, &QPushButton::clicked, this, &DlgSensorProfile::OnCloseButton);
    // The Print functions are those of SensorProfileText, so an invalid version shows U+2015 here.
    ui.valueType->setText(PrintType(p.type));
    ui.valueVersion->setText(PrintVerion(p.version));
    ui.valueTag->setText(QString::number(p.tag));
    ui.valueUnit->setText(PrintUnit(p.unit));
    ui.valueRange->setText(PrintRange(p));
    ui.valueManfDate->setText(PrintProfDate(p.manfDate));
    ui.valueSerial->setText(PrintSerial(p.serial));
    ui.valueExpectancy->setText(PrintProfDays(p.expectancy));
    ui.valueCalDate->setText(PrintProfDate(p.calDate));
    // The full period, not what is left of it: 400 days read "1 Jahr + 35 Tage".
    ui.valueCalValidity->setText(PrintProfDays(p.calValidity));
}

void DlgSensorProfile::Show(const MarloDev::SensorProfile& profile)
{
    // It opens on top of the sensor information, whose opening has already
    // lit the screen.
    DlgSensorProfile dlg(profile);
    dlg.exec();
}

void DlgSensorProfile::OnCloseButton()
{
    close();
}
