// The main window's second stage (device connection, firmware version,
// clocks, maintenance reminder, inner pressure, readiness job), the search
// for a device that does not run its application and the slots of the device
// driver's signals.
#include "WndMain.h"

#include "Conf.h"
#include "DlgInnerPressWarning.h"
#include "DlgMDFirmware.h"
#include "DlgQuestion.h"
#include "DlgSensorInfo.h"
#include "DlgStatement.h"
#include "Globals.h"
#include "MDFirmware.h"
#include "MarloDev.h"
#include "OffThread.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndRules.h"
#include "ui_WndMain.h"

#include <cstdio>
#include <vector>

namespace {

// Connection attempts in application mode before the program loader is
// considered: one lost answer must not send a healthy device into its loader.
constexpr int ApplConnectAttempts = 3;

// Pellix reads Novec 4710 from the percentage sensor's table 1. Told on every
// connection, since a device plugged in or restarted later has not heard it.
void SelectNovecTable()
{
#if PRODUCT_PELLIX
    marloDev.SelectPercCalibrTable(1);
#endif
}

} // namespace

void WndMain::On2ndStage()
{
#if PRODUCT_ORVANE
    SetScreenDimTime(settings.dsplAutoDimTime);
#else
    CheckMemoryCard();
    if (closing)
        return;
#endif
    ConnectMarloDev();
    if (closing)
        return;
    const MarloDev::Mode found = marloDev.GetMode();
    switch (found) {
    case MarloDev::MODE_APPL:
        if (ApplVersionDiffers())
            DlgMDFirmware::Show();
        break;
    case MarloDev::MODE_PGMLDR:
        DlgMDFirmware::Show();
        break;
    case MarloDev::MODE_NONE:
        ui->statusInoperableSymb->show();
        ShowStatusBarMsg(tr("Gerät nicht betriebsbereit"), 30);
        DlgStatement::Show(tr("Keine Sensoreinheit gefunden"), DlgStatement::CLOSE_60, true);
        break;
    }
    if (closing)
        return;
    if (marloDev.GetMode() != MarloDev::MODE_APPL) {
        // Not found, or a failed upgrade left the device in its loader or
        // lost it: it is looked for again, and a device that comes back with
        // a valid application is connected then.
        if (found != MarloDev::MODE_NONE) {
            ui->statusInoperableSymb->show();
            ShowStatusBarMsg(tr("Gerät nicht betriebsbereit"), 30);
        }
        LookForDevice();
        PlaceSensorOutputFields();
    }
    if (marloDev.GetMode() == MarloDev::MODE_APPL) {
        // After the upgrade too: the restarted device has forgotten the table.
        // A device that this stage's upgrade brought back from its loader has
        // had its check here.
        loaderReturn = LoaderReturn::NONE;
        SelectNovecTable();
        SynchronizeClocks();
    }
    ListMeasurements();
    RemindOfMaintenance();
    if (closing)
        return;
    if (!DlgInnerPressWarning::InnerPressureBalanced()) {
        std::printf("%sSystem pressure out of limit\n", CFG::LogTag);
        // A warning opened meanwhile by the live values decides alone.
        if (innerPressWarningOpen)
            return;
        if (!RunInnerPressWarning()) {
            marloDev.HomePositions();
            close();
            return;
        }
        if (closing)
            return;
    }
    if (inspectionMode) {
        std::printf("%sPreparation skipped (inspection mode)\n", CFG::LogTag);
        ui->startMea->setEnabled(true);
        ui->emptyDepot->setEnabled(true);
    } else if (marloDev.GetMode() == MarloDev::MODE_APPL) {
        jobSTM.Start(JobStateMachine::TYPE_H);
    }
}

void WndMain::ConnectMarloDev()
{
    // Seconds without a device: the window goes on meanwhile, and the driver
    // refuses its commands until the procedure is through.
    secondStageConnects = true;
    RunOffThread([] {
        const MarloDev::Connecting connecting(marloDev);
        for (int attempt = 0; attempt < ApplConnectAttempts; ++attempt) {
            if (marloDev.Connect(MarloDev::MODE_APPL))
                return;
        }
        // Only a device that says so goes into its loader: one in its loader
        // (without a valid application), or one whose application is not the
        // expected version. A device that does not answer stays unconnected.
        MarloDev::Info info;
        if (!marloDev.GetDevInfo(info))
            return;
        if (info.applType <= MDLayout::LOADER_APPL_TYPE_MAX || info.applVers != MDFW_INFO.applVers)
            marloDev.Connect(MarloDev::MODE_PGMLDR);
    });
    secondStageConnects = false;
}

bool WndMain::ApplVersionDiffers()
{
    MarloDev::Info info;
    marloDev.GetDevInfo(info);
    if (info.applVers == MDFW_INFO.applVers)
        return false;
    // Two texts of one kind: ToStr keeps each in its own object.
    SVersion has = info.applVers, need = MDFW_INFO.applVers;
    std::printf("%sMDev version disparity (has: %s, need: %s)\n", CFG::LogTag, has.ToStr(), need.ToStr());
    return true;
}

void WndMain::CheckDeviceBackFromLoader()
{
    if (loaderReturn == LoaderReturn::NONE || marloDev.GetMode() != MarloDev::MODE_APPL)
        return;
    const bool upgraded = loaderReturn == LoaderReturn::UPGRADED;
    // Cleared before the question: a look meanwhile finds nothing to check.
    loaderReturn = LoaderReturn::NONE;
    // The image an upgrade has just written is not offered again: writing it
    // once more would give the same version.
    if (ApplVersionDiffers() && !upgraded) {
        if (DlgQuestion::Show(tr("Firmware der Sensoreinheit aktualisieren?"), DlgQuestion::YES_NO,
                              DlgQuestion::REJECT_60) &&
            !closing)
            DlgMDFirmware::Show();
        if (closing)
            return;
        // Left in its loader, or unconnected, by the upgrade, the device is
        // looked for (and checked when it comes back from its loader);
        // brought back by the upgrade, it has had its check.
        if (marloDev.GetMode() != MarloDev::MODE_APPL)
            return;
        loaderReturn = LoaderReturn::NONE;
    }
    SynchronizeClocks();
}

void WndMain::SynchronizeClocks()
{
    const VZ::DateTime system = VZ::DateTime::Now();
    const VZ::DateTime device = marloDev.GetRTC();
    switch (ChooseClockSync(system, device)) {
    case ClockSync::SYSTEM_FROM_DEVICE:
        std::printf("%sSynchronize clocks: HMI from MDev (%s)\n", CFG::LogTag,
                    ClockLogText(device).toLatin1().constData());
        SetClock(device);
        break;
    case ClockSync::DEVICE_FROM_SYSTEM:
        std::printf("%sSynchronize clocks: MDev from HMI (%s)\n", CFG::LogTag,
                    ClockLogText(system).toLatin1().constData());
        marloDev.SetRTC(system);
        break;
    case ClockSync::BOTH_USABLE:
        std::printf("%sMarlo RTC: %s\n", CFG::LogTag, ClockLogText(device).toLatin1().constData());
        break;
    case ClockSync::NONE:
        break;
    }
}

void WndMain::RemindOfMaintenance()
{
    std::vector<VZ::SInt32> days;
    for (int n = 0; n <= CFG::HighestSensor; ++n)
        days.push_back(DlgSensorInfo::GetCalRemainingDays(marloDev.GetSensorProfile(MarloDev::Sensor(n))));
    const QString text = MaintenanceReminder(days);
    if (!text.isEmpty())
        DlgStatement::Show(text, DlgStatement::CLOSE_40, false);
}

void WndMain::LookForDevice()
{
    if (!searchTimer.isActive())
        searchTimer.start(2 * WndSecond());
}

void WndMain::OnReconnectMarloDev()
{
    if (closing)
        return;
    // An upgrade has the device: a connection now would break it off, and
    // what the upgrade brings back is checked once it is through.
    if (DlgMDFirmware::Running()) {
        LookForDevice();
        return;
    }
    // The operator asked for the upgrade that left the device out of its
    // application (in its loader, or unconnected as it began): the device is
    // checked as one back from its loader whenever it comes back.
    if (DlgMDFirmware::TakeUnfinished())
        loaderReturn = LoaderReturn::FROM_LOADER;
    // Connected meanwhile, by an upgrade: nothing to look for, but what it
    // brought back from the loader is checked.
    if (marloDev.GetMode() == MarloDev::MODE_APPL) {
        CheckDeviceBackFromLoader();
        return;
    }
    bool connected = false, inLoader = false, loaderOnly = false;
    // Each attempt without a device waits for its time-outs: off the window's
    // thread, as at the second stage.
    RunOffThread([&connected, &inLoader, &loaderOnly] {
        const MarloDev::Connecting connecting(marloDev);
        connected = marloDev.Connect(MarloDev::MODE_APPL);
        if (connected)
            return;
        MarloDev::Info info;
        if (!marloDev.GetDevInfo(info))
            return;
        inLoader = info.applType <= MDLayout::LOADER_APPL_TYPE_MAX;
        loaderOnly = info.applType == MDLayout::LOADER_APPL_TYPE_MAX;
    });
    if (closing)
        return;
    if (connected) {
        SelectNovecTable();
        CheckDeviceBackFromLoader();
        return;
    }
    if (inLoader)
        loaderReturn = LoaderReturn::FROM_LOADER;
    // Whatever the device answers, it is looked for again: a loader without
    // an application may be given one, and a device may come back.
    if (!loaderOnly) {
        std::printf("%sConnect to Marlo device failed\n", CFG::LogTag);
        if (deviceInLoader) {
            deviceInLoader = false;
            ShowStatusBarMsg(tr("Gerät nicht betriebsbereit"), 30);
        }
    } else if (!deviceInLoader) {
        // Told once each time the device turns up in its loader, not at
        // every look.
        deviceInLoader = true;
        std::printf("%sMarlo device in program loader mode\n", CFG::LogTag);
        // The state lasts: no earlier message's time clears it.
        statusMessageTimer.stop();
        ShowLoaderState();
        if (DlgQuestion::Show(tr("Sensoreinheit ohne gültige Firmware") + QLatin1String("<p>") +
                                  tr("Firmware der Sensoreinheit aktualisieren?"),
                              DlgQuestion::YES_NO, DlgQuestion::REJECT_60) &&
            !closing)
            DlgMDFirmware::Show();
        if (closing)
            return;
        // The upgrade brought the device back.
        if (marloDev.GetMode() == MarloDev::MODE_APPL) {
            CheckDeviceBackFromLoader();
            return;
        }
    } else if (!statusMessageTimer.isActive()) {
        // Said again once the messages shown meanwhile (of an upgrade that
        // failed again) have gone.
        ShowLoaderState();
    }
    LookForDevice();
}

void WndMain::ShowLoaderState()
{
    ui->statusInoperableSymb->show();
    const QString state = tr("Sensoreinheit ohne gültige Firmware");
    if (ui->statusMessageText->text() != state)
        ShowStatusBarMsg(state, VZ::INVALID);
}

void WndMain::OnMarloDevConnected()
{
    if (marloDev.GetMode() == MarloDev::MODE_PGMLDR) {
        // An upgrade took the device into its loader; one that fails leaves
        // it there, and it is looked for until it runs its application.
        loaderReturn = LoaderReturn::FROM_LOADER;
        LookForDevice();
        return;
    }
    UpdateSensors();
    PlaceSensorOutputFields();
    ui->statusInoperableSymb->hide();
    if (deviceInLoader) {
        deviceInLoader = false;
        StatusMsg(tr("Sensoreinheit wieder in Betrieb"));
    }
    if (loaderReturn != LoaderReturn::NONE) {
        // Back in its application with the image an upgrade has written:
        // this upgrade's connection.
        if (DlgMDFirmware::Running())
            loaderReturn = LoaderReturn::UPGRADED;
        // Checked by the search once what connected it has returned (the
        // search and the upgrades it offers check at once).
        LookForDevice();
    }
}

void WndMain::OnMarloDevDisconnected()
{
    PlaceSensorOutputFields();
    ShowStatusBarMsg(tr("Gerät nicht betriebsbereit"), 30);
    // No job starts without the device: greyed as at a start without it,
    // until the device runs its application again (inspection mode leaves
    // them, as its start does).
    if (!inspectionMode) {
        ui->startMea->setEnabled(false);
        ui->emptyDepot->setEnabled(false);
    }
    // An upgrade that leaves the device unconnected (silent or unplugged as
    // it began) has disconnected it while it ran: the device is looked for
    // as any device that does not run its application, once the upgrade is
    // through (the search waits while it runs). One that entered the loader
    // has set the search going with the loader's connection. The search's
    // and the second stage's own attempts follow up their disconnections
    // themselves.
    if (!closing && DlgMDFirmware::Running())
        LookForDevice();
}

void WndMain::OnMarloDevLost()
{
    std::printf("%sMarlo device lost\n", CFG::LogTag);
    PlaceSensorOutputFields();
    ShowStatusBarMsg(tr("Sensoreinheit ausgefallen"), VZ::INVALID);
}

void WndMain::OnMarloDevRecovered()
{
    std::printf("%sMarlo device recovered\n", CFG::LogTag);
    PlaceSensorOutputFields();
    StatusMsg(tr("Sensoreinheit wieder in Betrieb"));
}

void WndMain::OnMarloDevChanged()
{
    UpdateSensors();
}
