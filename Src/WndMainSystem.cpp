// The main window's system page: system and sensor information, date and
// time, automatic dimming, language, system evacuation, factory settings,
// self-test, and switching the inspection mode on the page.
#include "WndMain.h"

#include "Conf.h"
#include "DlgDateTime.h"
#include "DlgEvacuation.h"
#include "DlgFactorySettings.h"
#include "DlgLanguage.h"
#include "DlgPlugUsbDev.h"
#include "DlgQuestion.h"
#include "DlgSelftest.h"
#include "DlgSensorInfo.h"
#include "DlgStatement.h"
#include "DlgSystemInfo.h"
#include "Globals.h"
#include "InspKey.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFixPnt.h"
#include "ui_WndMain.h"

#include <algorithm>
#include <cstdio>

void WndMain::OnShowSystemInfo()
{
    ShowBusy();
    DlgSystemInfo::Show();
    PlaceSensorOutputFields();
}

void WndMain::OnSetDateTime()
{
    // The status line shows no time while it is being set.
    settingTime = true;
    ShowStatusTime(VZ::DateTime());
    const DlgDateTime::Result result = DlgDateTime::Show();
    settingTime = false;
    switch (result) {
    case DlgDateTime::Result::SET:
        StatusMsg(tr("Zeit gestellt"));
        break;
    case DlgDateTime::Result::CLOCK_FAILED:
        StatusMsg(tr("Zeit konnte nicht gestellt werden"));
        break;
    case DlgDateTime::Result::CANCELLED:
        break;
    }
    ShowStatusTime(VZ::DateTime::Now());
}

#if PRODUCT_ORVANE
void WndMain::OnSetAutoDimTime(int value)
{
    // Loading the controls is no change of the setting.
    if (!equipCompleted)
        return;
    const VZ::SInt32 seconds = std::clamp(VZ::Round(VZ::FixPnt3::Inlay(value), VZ::ROUND), 0, 900);
    settings.dsplAutoDimTime = seconds;
    SetScreenDimTime(seconds);
}
#endif

void WndMain::OnShowSensorInfo()
{
    DlgSensorInfo::Show();
}

void WndMain::OnSetLanguage()
{
    if (!DlgLanguage::Show())
        return;
    PlaceSensorOutputFields();
    StatusMsg(tr("Sprache geändert"));
}

void WndMain::OnSysEvacuation()
{
    // Unanswered, the evacuation starts by itself after five minutes.
    if (!DlgQuestion::Show(tr("System evakuieren?"), DlgQuestion::YES_NO, DlgQuestion::ACCEPT_300))
        return;
    ShowStatusBarMsg(tr("Evakuierung eingeleitet"), 10);
    evacuationMode = true;
    DlgEvacuation::Show();
    evacuationMode = false;
    ShowStatusBarMsg(tr("Evakuierung beendet"), 5);
}

void WndMain::OnSetFactoryDefaults()
{
    DlgFactorySettings::Show();
}

void WndMain::OnSystemSelftest()
{
    // The self-test dialog takes the job state machine's signals for itself:
    // while it is open, the window neither follows job starts and ends nor
    // shows their progress. Afterwards the window's own connections are made
    // anew, once each.
    QObject::disconnect(&jobSTM, nullptr, nullptr, nullptr);
    DlgSelftest::Show();
    ConnectJobSTM();
}

void WndMain::OnSetInspectionMode()
{
    if (!ui->setInspectionMode->isChecked()) {
        StatusMsg(tr("Inspektionsbetriebsart deaktiviert"));
        std::printf("%sInspection mode disabled\n", CFG::LogTag);
        inspectionMode = false;
        ShowInspectionMode();
        return;
    }
    inspectionMode = false;
    VZ::String mountPoint;
    if (!DlgQuestion::Show(
            tr("Zur Aktivierung der Inspektionsbetriebsart<br>bitte USB Schlüssel anschliessen."),
            DlgQuestion::OK_CANCEL, DlgQuestion::REJECT_20) ||
        !DlgPlugUsbDev::Show(mountPoint)) {
        ui->setInspectionMode->setChecked(false);
        return;
    }
    QString message;
    switch (CheckInspKeyFile(mountPoint)) {
    case InspKeyCheck::NO_FILE:
        message = tr("Keine Schlüsseldatei gefunden");
        break;
    case InspKeyCheck::WRONG_KEY:
        message = tr("Falscher Schlüssel");
        break;
    case InspKeyCheck::VALID:
        StatusMsg(tr("Inspektionsbetriebsart aktiviert"));
        std::printf("%sInspection mode enabled\n", CFG::LogTag);
        inspectionMode = true;
        break;
    }
    Unmount(mountPoint);
    if (!message.isEmpty())
        DlgStatement::Show(message, DlgStatement::CLOSE_10, true);
    ShowInspectionMode();
}
