// The main window's settings: equipment of the controls with the settings,
// the units and measurement settings pages, the inspection mode's start-up
// check and display. The system page lives in WndMainSystem.
#include "WndMain.h"

#include "Conf.h"
#include "DlgPlugUsbDev.h"
#include "Globals.h"
#include "InspKey.h"
#include "SysServices.h"
#include "ui_WndMain.h"

#include <cstdio>

// Inspection mode from a key on a stick plugged in at start. It never talks
// to the operator; the stick is unmounted again whatever it holds.
void WndMain::CheckForInspectionMode()
{
    inspectionMode = false;
    const VZ::String node = DlgPlugUsbDev::GetDevNode();
    if (node.IsEmpty())
        return;
    const VZ::String mountPoint = MountUSBStorage(node);
    if (mountPoint.IsEmpty()) {
        std::printf("%sDevice \"%s\" mount error\n", CFG::LogTag, static_cast<const char*>(node));
        return;
    }
    if (CheckInspKeyFile(mountPoint) == InspKeyCheck::VALID) {
        std::printf("%sInspection mode enabled\n", CFG::LogTag);
        inspectionMode = true;
    }
    Unmount(mountPoint);
}

// ---------------------------------------------------------------------------
// Equipment of the controls

void WndMain::EquipControls()
{
    equipCompleted = false;
    QTimer::singleShot(WndSecond() / 10, this, &WndMain::OnEquipControls);
}

void WndMain::OnEquipControls()
{
    equipCompleted = true;
}

// ---------------------------------------------------------------------------
// Inspection mode

void WndMain::ShowInspectionMode()
{
    const QString chart =
        inspectionMode ? QStringLiteral("QFrame#chartFrame{image: url(:/TImg/Images/Device_Chart_B.png);}")
                       : QStringLiteral("QFrame#chartFrame{image: url(:/TImg/Images/Device_Chart_A.png);}");
    // A new sheet draws the chart picture anew: only when it changes (the
    // form's sheet differs from these in its line breaks alone).
    if (QString(ui->chartFrame->styleSheet()).remove(QLatin1Char('\n')) != chart)
        ui->chartFrame->setStyleSheet(chart);
    ui->setInspectionMode->setChecked(inspectionMode);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->statusInspModeSymb, ui->operPressure, ui->depotPressure, ui->backPressure, ui->pressureP5,
                 ui->fanValve, ui->labelLimitMaxBkPress, ui->setLimitMaxBkPress, ui->startInspJob,
#if PRODUCT_PELLIX
                 ui->setSensPassageTimeLabel, ui->setSensPassageTime, ui->setShowSensValPercLabel,
                 ui->setShowSensValPercLabel2, ui->setShowSensValPerc, ui->setInfluenceO2NovecLabel,
                 ui->setInfluenceO2Novec, ui->setAirPressureCorrection, ui->setAirPressureCorrectionLabel,
#endif
         })
        w->setVisible(inspectionMode);
}

// ---------------------------------------------------------------------------
// Units and measurement settings

void WndMain::OnSetUnit(int) {}
#if PRODUCT_ORVANE
void WndMain::OnSetSF6Calibr(int) {}
#endif
void WndMain::OnDelOldestMea(int) {}
void WndMain::OnSetNameList() {}
#if PRODUCT_PELLIX
void WndMain::OnSetAirPressureCorrection() {}
#elif PRODUCT_TAVRIN
void WndMain::OnSelectPercTable(int) {}
#endif
#if PRODUCT_ORVANE
void WndMain::OnLimitMinSF6(const QString&) {}
void WndMain::OnLimitMaxSO2(const QString&) {}
void WndMain::OnLimitMaxHF(const QString&) {}
#elif PRODUCT_PELLIX
void WndMain::OnLimitMinNovec(const QString&) {}
void WndMain::OnLimitMinO2(const QString&) {}
#elif PRODUCT_TAVRIN
void WndMain::OnLimitMaxSf6(const QString&) {}
void WndMain::OnLimitMaxHe(const QString&) {}
void WndMain::OnLimitMaxO2(const QString&) {}
#endif
void WndMain::OnLimitInletPress(const QString&) {}
void WndMain::OnLimitMaxHumidity(const QString&) {}
void WndMain::OnLimitMaxBkPress(const QString&) {}
void WndMain::OnSensPassageTime(const QString&) {}
void WndMain::OnSetShowSensValPerc(int) {}
#if PRODUCT_PELLIX
void WndMain::OnSetInfluenceO2Novec() {}
#endif
