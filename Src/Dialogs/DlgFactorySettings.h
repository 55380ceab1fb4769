#pragma once
// Factory settings, the last step before a restart of the instrument. In
// Orvane the operator chooses between a touch-screen calibration at the next
// start and the reset of all settings to their factory values; Pellix and
// Tavrin only confirm the reset. Confirmed, the settings are saved, the
// valves go home and the board restarts. No code is asked.
#include "DlgBase.h"
#include "ui_DlgFactorySettings.h"

class DlgFactorySettings : public DlgForm<Ui::DlgFactorySettings>
{
    Q_OBJECT

public:
    explicit DlgFactorySettings(QWidget* parent = DlgParent());

    // What "Ok" asks for, as the dialog stands: the touch-screen calibration
    // (Orvane's first choice) or the reset of the settings; then the
    // settings saved, the valves homed and the board restarted. A
    // calibration that cannot be asked for, or factory settings that cannot
    // be stored, are logged and shown, and nothing else is done (the
    // settings stay as they were). False when the restart was not asked for
    // or refused.
    bool Restart();

    // Runs the dialog; confirmed, Restart.
    static void Show();

private slots:
    void OnExitButton();
};

// Asks the board's boot environment for a touch-screen calibration at the
// next start: the trigger file (Orvane's CFG::CalibrTsTrigFile, a board
// path) written with its four bytes. False, with errno, when it could not be
// written.
bool WriteTouchCalibrationTrigger(const char* boardPath);
