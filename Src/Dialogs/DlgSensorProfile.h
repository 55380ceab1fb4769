#pragma once
// One sensor profile field by field: type, version, tag, unit, range,
// manufacturing date, serial number, life expectancy, calibration date and
// the whole calibration validity. A service view in fixed German texts, never
// translated; it changes nothing.
#include "DlgBase.h"
#include "MarloDev.h"
#include "ui_DlgSensorProfile.h"

class DlgSensorProfile : public DlgForm<Ui::DlgSensorProfile>
{
    Q_OBJECT

public:
    explicit DlgSensorProfile(const MarloDev::SensorProfile& profile, QWidget* parent = DlgParent());

    static void Show(const MarloDev::SensorProfile& profile);

private slots:
    void OnCloseButton();
};
