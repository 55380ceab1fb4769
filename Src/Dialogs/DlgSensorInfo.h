#pragma once
// Sensor information: for each sensor of the product whether it is plugged,
// its version, range, serial number, calibration date and the calibration
// validity left, an expired one in yellow on red. Filled once from the
// device's sensor profiles as the dialog opens; in inspection mode each
// plugged row opens the sensor's whole profile (DlgSensorProfile).
#include "DlgBase.h"
#include "MarloDev.h"
#include "VZTypeDefs.h"
#include "ui_DlgSensorInfo.h"

class QToolButton;

class DlgSensorInfo : public DlgForm<Ui::DlgSensorInfo>
{
    Q_OBJECT

public:
    explicit DlgSensorInfo(QWidget* parent = DlgParent());

    static void Show();

    // Days of calibration validity left: the validity less the days since
    // the calibration date (all of it for a date in the future), negative
    // once run out; VZ::INVALID for no sensor, no validity, or a calibration
    // date more than 3000 days ahead or 30000 days back (or invalid). Also
    // what the maintenance reminder at start-up counts.
    static VZ::SInt32 GetCalRemainingDays(const MarloDev::SensorProfile& profile);

private slots:
    void OnShowDetails();
    void OnCloseButton();

private:
    void Setup();
    QToolButton* DetailsButton(int row) const;
};
