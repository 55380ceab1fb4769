/*
 * Turns the confirmed choice into a calibration request or a reset, followed by a restart. Show
 * runs the dialog and calls Restart only when it was accepted. Restart first writes the trigger or
 * resets the settings, then saves, homes the valves and reboots. A trigger or reset that fails
 * returns early and leaves those last three steps undone.
 */
#include "DlgFactorySettings.h"

#include "Conf.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "MarloDev.h"
#include "Platform.h"
#include "Settings.h"
#include "VZFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

DlgFactorySettings::DlgFactorySettings(QWidget* parent) : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent)
{
    connect(ui.buttonAccept, &QPushButton::clicked, this, &DlgFactorySettings::OnExitButton);
    connect(ui.buttonReject, &QPushButton::clicked, this, &DlgFactorySettings::OnExitButton);
}

bool WriteTouchCalibrationTrigger(const char* boardPath)
{
    static const VZ::UInt08 trigger[] = {0x2E, 0x2E, 0x2E, 0x00};
    // Cleared so that a failure which sets no errno leaves 0, which Restart logs as an unknown
    // error instead of a stale reason.
    errno = 0;
    return VZ::FILE_Write(Platform::BoardPath(boardPath), trigger, VZ::SInt32(sizeof trigger));
}

bool DlgFactorySettings::Restart()
{
    // Factory values that did not reach the card would be gone after the
    // restart, the old settings back without a word: the operator is told,
    // the settings stay as they were and the board runs on.
    const Settings before = settings;
    const auto unstored = [&before] {
        // The copy undoes in memory whatever Reset changed before it failed.
        settings = before;
        std::printf("%sFactory settings cannot be stored: no system restart\n", CFG::LogTag);
        std::fflush(stdout);
        DlgStatement::Show(tr("Werkseinstellungen können nicht gespeichert werden.\n\n"
                              "Das Gerät wird nicht neu gestartet."),
                           DlgStatement::CLOSE_60, true);
        return false;
    };
#if PRODUCT_ORVANE
    // The calibration wins when both boxes are ticked: the reset is then skipped. With neither
    // ticked, the settings are just saved and the board restarts.
    if (ui.checkBoxCalibrateTS->isChecked()) {
        if (!WriteTouchCalibrationTrigger(CFG::CalibrTsTrigFile)) {
            // Restarted without it, the board would not calibrate and the
            // operator would not know why.
            const int err = errno;
            std::printf("%sTouch screen calibration not requested: %s cannot be written (%s)\n", CFG::LogTag,
                        CFG::CalibrTsTrigFile, err ? std::strerror(err) : "unknown error");
            std::fflush(stdout);
            DlgStatement::Show(tr("Touchscreen-Kalibrierung kann nicht angefordert werden.\n\n"
                                  "Das Gerät wird nicht neu gestartet."),
                               DlgStatement::CLOSE_60, true);
            return false;
        }
    } else if (ui.checkBoxSetDefaults->isChecked() && !settings.Reset()) {
        return unstored();
    }
    const char* const restart = "System restart";
#else
    if (!settings.Reset())
        return unstored();
    const char* const restart = "Factory defaults. System restart";
#endif
    // Saving and homing come before the reboot, since nothing after a granted reboot can be relied
    // on to run.
    settings.Save();
    marloDev.HomePositions();
    std::printf("%s%s\n", CFG::LogTag, restart);
    std::fflush(stdout);
    if (Platform::Reboot())
        return true;
    std::printf("%sSystem restart refused\n", CFG::LogTag);
    std::fflush(stdout);
    return false;
}

void DlgFactorySettings::Show()
{
    DlgFactorySettings dlg;
    if (dlg.Run() == QDialog::Accepted)
        dlg.Restart();
}

void DlgFactorySettings::OnExitButton()
{
    // sender() is known only while a signal runs this slot; called directly, the slot does
    // nothing.
    if (sender() == ui.buttonAccept)
        accept();
    else if (sender() == ui.buttonReject)
        reject();
}
