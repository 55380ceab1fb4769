// The main window's settings: equipment of the controls with the settings,
// the units and measurement settings pages, the inspection mode's start-up
// check and display. The system page lives in WndMainSystem.
#include "WndMain.h"

#include "BackgroundPicture.h"
#include "Conf.h"
#include "DlgNameList.h"
#include "DlgPlugUsbDev.h"
#include "Globals.h"
#include "InspKey.h"
#include "Platform.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFile.h"
#include "WndSettingsRules.h"
#include "ui_WndMain.h"
#if PRODUCT_PELLIX
#include "DlgGridPointArray2D.h"
#include "DlgInfluenceO2Novec.h"
#endif

#include <QFrame>
#include <algorithm>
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

namespace {

// Output type and raster first: the bounds and the value are aligned to the
// raster in force when they are set.
void EquipBox(QFixP3SpinBox* box, const LimitBoxFormat& format, const VZ::FixPnt& min, const VZ::FixPnt& max,
              const VZ::FixPnt& value)
{
    box->SetOutputType(format.decimals);
    box->SetRaster(format.raster);
    box->setMinimum(min);
    box->setMaximum(max);
    box->setValue(value);
    if (format.suffix)
        box->setSuffix(QString::fromUtf8(format.suffix));
}

// A limit box whose range the fitted sensor gives; without it the box is
// disabled and the stored limit stays for the sensor's return. True when the
// box took the value.
bool EquipSensorBox(QFixP3SpinBox* box, const SensorLimitBox& limits, const VZ::FixPnt& value)
{
    box->setEnabled(limits.enabled);
    if (!limits.enabled)
        return false;
    EquipBox(box, {limits.decimals, limits.raster, nullptr}, limits.minimum, limits.maximum, value);
    return true;
}

} // namespace

void WndMain::OnEquipControls()
{
    // A second request made within the tenth of a second runs again: its
    // changes must not reach the settings either.
    equipCompleted = false;
    // What equipment writes back (a limit put into its box's range, an HF
    // limit of 0 made "no limit") is the program's, never the operator's.
    const Settings::ProgramAdjustment adjustment(settings);

    ui->setLanguage->setIcon(QIcon(QStringLiteral(":/Flags/Images/Flags/Flag_%1.png")
                                       .arg(QLatin1String(settings.applLanguage.ToStr()))));

    ui->setPressUnit->setCurrentIndex(settings.unitPressure);
    ui->setHumidityUnit->setCurrentIndex(settings.unitHumidity);
    ui->setTempUnit->setCurrentIndex(settings.unitTemperature);

#if PRODUCT_ORVANE
    const MarloDev::SensorProfile sf6 = marloDev.GetSensorProfile(MarloDev::SENSOR_SF6);
    const int gas = sf6.type == MarloDev::SENSOR_SF6 ? sf6.tag : 255;
    ui->setSF6Calibr->setEnabled(gas != 255);
    ui->setSF6Calibr->setCurrentIndex(gas == 255 ? -1 : gas);

    EquipBox(ui->setLimitMinSF6, {VZ::FixPnt::FixP1, VZ::FixPnt3(0.1, VZ::ROUND), nullptr},
             CFG::LimitMinSF6Lo, CFG::LimitMinSF6Hi, settings.limitMinSF6);
    settings.limitMinSF6 = VZ::FixPnt1(ui->setLimitMinSF6->value(), VZ::ROUND);
#elif PRODUCT_PELLIX
    EquipBox(ui->setLimitMinNovec, {VZ::FixPnt::FixP1, VZ::FixPnt3(0.1, VZ::ROUND), nullptr},
             CFG::LimitMinNovecLo, CFG::LimitMinNovecHi, settings.limitMinNovec);
    settings.limitMinNovec = VZ::FixPnt1(ui->setLimitMinNovec->value(), VZ::ROUND);
#elif PRODUCT_TAVRIN
    const int table = marloDev.PercCalibrTable();
    ui->selectPercTable->setCurrentIndex(table == VZ::INVALID ? -1 : table);
    const bool sf6 = marloDev.HasSensor(MarloDev::SENSOR_SF6), he = marloDev.HasSensor(MarloDev::SENSOR_HE);
    ui->selectPercTable->setEnabled(sf6 || he);
    ShowPercTable(sf6, he);
    EquipBox(ui->setLimitMaxSf6, {VZ::FixPnt::FixP1, VZ::FixPnt3(0.1, VZ::ROUND), nullptr},
             CFG::LimitMaxSf6Lo, CFG::LimitMaxSf6Hi, settings.limitMaxSf6);
    settings.limitMaxSf6 = VZ::FixPnt1(ui->setLimitMaxSf6->value(), VZ::ROUND);
    EquipBox(ui->setLimitMaxHe, {VZ::FixPnt::FixP1, VZ::FixPnt3(0.1, VZ::ROUND), nullptr}, CFG::LimitMaxHeLo,
             CFG::LimitMaxHeHi, settings.limitMaxHe);
    settings.limitMaxHe = VZ::FixPnt1(ui->setLimitMaxHe->value(), VZ::ROUND);
#endif

    // Shown clamped by the box, not written back. The ends lie on steps of
    // their own, which the step of the stored value need not divide: they are
    // taken as they are, not moved onto that step.
    const Humidity::Unit hum = HumidityBoxUnit(settings.unitHumidity);
    const LimitBoxRange humRange = HumidityBoxRange(hum);
    QFixP3SpinBox* const humBox = ui->setLimitMaxHumidity;
    const LimitBoxFormat humFormat = HumidityBoxFormat(hum, settings.limitMaxHumidity[hum]);
    humBox->SetOutputType(humFormat.decimals);
    humBox->SetRaster(humFormat.raster);
    humBox->setMinimum(humRange.minimum.ToDouble());
    humBox->setMaximum(humRange.maximum.ToDouble());
    humBox->setValue(settings.limitMaxHumidity[hum]);
    humBox->setSuffix(QString::fromUtf8(humFormat.suffix));

#if PRODUCT_ORVANE
    if (EquipSensorBox(ui->setLimitMaxSO2,
                       GasLimitBox(marloDev.GetSensorProfile(MarloDev::SENSOR_SO2), MarloDev::SENSOR_SO2),
                       settings.limitMaxSO2))
        settings.limitMaxSO2 = ui->setLimitMaxSO2->value();
#elif PRODUCT_PELLIX
    if (EquipSensorBox(ui->setLimitMinO2,
                       GasLimitBox(marloDev.GetSensorProfile(MarloDev::SENSOR_O2), MarloDev::SENSOR_O2),
                       settings.limitMinO2))
        settings.limitMinO2 = VZ::FixPnt2(ui->setLimitMinO2->value(), VZ::ROUND);
#elif PRODUCT_TAVRIN
    if (EquipSensorBox(ui->setLimitMaxO2,
                       GasLimitBox(marloDev.GetSensorProfile(MarloDev::SENSOR_O2), MarloDev::SENSOR_O2),
                       settings.limitMaxO2))
        settings.limitMaxO2 = VZ::FixPnt2(ui->setLimitMaxO2->value(), VZ::ROUND);
#endif

    // The pressure limits are shown clamped by their boxes, not written back.
    const Pressure::Unit press = settings.unitPressure;
    const LimitBoxFormat inlet = InletPressBoxFormat(press);
    EquipBox(ui->setLimitMinInletPress, inlet, CFG::LimitInletPressMin[press], CFG::LimitInletPressMax[press],
             settings.limitMinInletPress[press]);
    EquipBox(ui->setLimitMaxInletPress, inlet, CFG::LimitInletPressMin[press], CFG::LimitInletPressMax[press],
             settings.limitMaxInletPress[press]);
    EquipBox(ui->setLimitMaxBkPress, BkPressBoxFormat(press, settings.limitMaxBkPress[press]),
             CFG::LimitMaxBkPressLo[press], CFG::LimitMaxBkPressHi[press], settings.limitMaxBkPress[press]);

#if PRODUCT_ORVANE
    const SensorLimitBox hf =
        HfLimitBox(marloDev.GetSensorProfile(MarloDev::SENSOR_HF), ui->setLimitMaxHF->GetRaster());
    ui->setLimitMaxHF->setEnabled(hf.enabled);
    if (hf.enabled) {
        ui->setLimitMaxHF->SetOutputType(hf.decimals);
        ui->setLimitMaxHF->SetRaster(hf.raster);
        ui->setLimitMaxHF->setMinimum(0);
        ui->setLimitMaxHF->setMaximum(hf.maximum);
        settings.limitMaxHF = HfLimit(settings.limitMaxHF, ui->setLimitMaxHF->maximum());
        // At 0 the box shows "Aus".
        if (settings.limitMaxHF.Eject() == VZ::INVALID)
            ui->setLimitMaxHF->setValue(0);
        else
            ui->setLimitMaxHF->setValue(settings.limitMaxHF);
    }
#endif

    EquipBox(ui->setSensPassageTime,
             {VZ::FixPnt::FixP0, PassageTimeRaster(settings.sensPassageTime), nullptr},
             VZ::FixPnt0(CFG::SensPassageTimeMin), VZ::FixPnt0(CFG::SensPassageTimeMax),
             VZ::FixPnt0(settings.sensPassageTime));

    ui->setShowSensValPerc->setCurrentIndex(ShowValuesIndex(settings.showSensorValuesAfter));

#if PRODUCT_ORVANE
    EquipBox(ui->setAutoDimTime, {VZ::FixPnt::FixP0, VZ::FixPnt3(10), nullptr}, VZ::FixPnt0(0),
             VZ::FixPnt0(900), VZ::FixPnt0(settings.dsplAutoDimTime));
#endif

    ui->meaCapacity->setMaximum(CFG::MeaCapacity);
    ui->setDelOldestMea->setText(tr("Bei mehr als %1\nMessungen:\nÄlteste löschen").arg(CFG::MeaCapacity));
    ui->setDelOldestMea->setCheckState(settings.delOldestMea ? Qt::Checked : Qt::Unchecked);

    ShowStatusTime(VZ::DateTime::Now());
    OnMeaTable(ui->meaTable->currentIndex());

    equipCompleted = true;
}

// ---------------------------------------------------------------------------
// Inspection mode

namespace {

// A framed tile of the settings pages stands only while it shows a widget: a
// tile whose widgets are all hidden, or that holds none, would stand there as
// an empty frame.
void HideEmptyTiles(QWidget* pages)
{
    for (QFrame* tile : pages->findChildren<QFrame*>()) {
        if (tile->metaObject() != &QFrame::staticMetaObject || tile->frameShape() == QFrame::NoFrame ||
            !tile->layout())
            continue;
        const QList<QWidget*> content = tile->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        tile->setVisible(
            std::any_of(content.begin(), content.end(), [](QWidget* w) { return !w->isHidden(); }));
    }
}

} // namespace

void WndMain::ShowInspectionMode()
{
    ShowBackgroundPicture(ui->chartFrame, inspectionMode
                                              ? QStringLiteral(":/TImg/Images/Device_Chart_B.png")
                                              : QStringLiteral(":/TImg/Images/Device_Chart_A.png"));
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
    HideEmptyTiles(ui->settingsTab);
}

// ---------------------------------------------------------------------------
// Units and measurement settings

namespace {

// The number in a limit box's text, read into v's precision; false (v
// VZ::INVALID) when it does not read.
bool ReadBox(const QObject* sender, const QString& text, VZ::FixPnt& v)
{
    const auto* box = qobject_cast<const QSpinBox*>(sender);
    return ReadLimitText(text, box ? box->suffix().size() : 0, v);
}

} // namespace

void WndMain::OnSetUnit(int index)
{
    if (!equipCompleted || index < 0)
        return;
    const QObject* from = sender();
    if (from == ui->setPressUnit) {
        if (index != settings.unitPressure) {
            settings.unitPressure = Pressure::Unit(index);
            StatusMsg(tr("Druckeinheit geändert"));
        }
    } else if (from == ui->setHumidityUnit) {
        if (index != settings.unitHumidity) {
            settings.unitHumidity = Humidity::Unit(index);
            StatusMsg(tr("Feuchteeinheit geändert"));
        }
    } else if (from == ui->setTempUnit) {
        if (index != settings.unitTemperature) {
            settings.unitTemperature = Temperature::Unit(index);
            StatusMsg(tr("Temperatureinheit geändert"));
        }
    }
    UpdateSensors();
    EquipControls();
    OnMeaTable(ui->meaTable->currentIndex());
}

#if PRODUCT_ORVANE
void WndMain::OnSetSF6Calibr(int index)
{
    if (!equipCompleted || index < 0)
        return;
    MarloDev::SensorProfile profile = marloDev.GetSensorProfile(MarloDev::SENSOR_SF6);
    profile.tag = VZ::UInt08(index);
    QString gas = CalibrGasName(index);
    if (gas.isEmpty())
        gas = QStringLiteral("?");
    StatusMsg(tr("Kalibrierungsauswahl geändert auf %1").arg(gas));
    // The sensor supervision compares the device's answer with the choice.
    marloDev.SetSensorProfile(profile);
}
#endif

void WndMain::OnDelOldestMea(int state)
{
    settings.delOldestMea = state == Qt::Checked;
}

void WndMain::OnSetNameList()
{
    ShowBusy();
    QStringList list;
    const bool writable = DlgNameList::LoadForUpdate(DlgNameList::ListFile(), list);
    QString word;
    // Stored as the editor is left, so that a list the card does not take
    // stays in the editor; on the card as it is then.
    DlgNameList::Show(list, word, [writable](const QStringList& edited) {
        const VZ::String file = DlgNameList::ListFile();
        // A file that was not read loads empty: a list that is not empty now
        // is the operator's (an import, say) and replaces it.
        if (!writable && edited.isEmpty() && !file.IsEmpty()) {
            DlgNameList::KeepUnread(file);
            return true;
        }
        if (DlgNameList::SaveNameList(file, edited))
            return true;
        std::printf("%sError saving name list file\n", CFG::LogTag);
        std::fflush(stdout);
        return false;
    });
}

#if PRODUCT_PELLIX
void WndMain::OnSetAirPressureCorrection()
{
    if (!DlgGridPointArray2D::Show(marloDev.AirPressureCorrection()))
        return;
    std::printf("%sAltitude correction applied\n", CFG::LogTag);
    std::fflush(stdout);
    ShowStatusBarMsg(tr("Umgebungsdruckkorrektur aktualisiert"), 5);
}
#elif PRODUCT_TAVRIN
void WndMain::OnSelectPercTable(int index)
{
    if (!equipCompleted || index < 0)
        return;
    marloDev.SelectPercCalibrTable(index);
    QString gas = CalibrGasName(index);
    if (gas.isEmpty())
        gas = QStringLiteral("?");
    StatusMsg(tr("Kalibrierungsauswahl geändert auf %1").arg(gas));
    ShowPercTable(index == 0, index == 1);
}

void WndMain::ShowPercTable(bool sf6, bool he)
{
    for (QWidget* w :
         {static_cast<QWidget*>(ui->chartPercSf6Label), static_cast<QWidget*>(ui->chartPercSf6Value),
          static_cast<QWidget*>(ui->sensorPercSf6Label), static_cast<QWidget*>(ui->sensorPercSf6Value)})
        if (w->isVisibleTo(w->parentWidget()) != sf6)
            w->setVisible(sf6);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->chartPercHeLabel), static_cast<QWidget*>(ui->chartPercHeValue),
          static_cast<QWidget*>(ui->sensorPercHeLabel), static_cast<QWidget*>(ui->sensorPercHeValue)})
        if (w->isVisibleTo(w->parentWidget()) != he)
            w->setVisible(he);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->setLimitMaxSf6Label), static_cast<QWidget*>(ui->setLimitMaxSf6)})
        if (w->isEnabled() != sf6)
            w->setEnabled(sf6);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->setLimitMaxHeLabel), static_cast<QWidget*>(ui->setLimitMaxHe)})
        if (w->isEnabled() != he)
            w->setEnabled(he);
}
#endif

#if PRODUCT_ORVANE
void WndMain::OnLimitMinSF6(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMinSF6);
}

void WndMain::OnLimitMaxSO2(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMaxSO2);
}

void WndMain::OnLimitMaxHF(const QString& text)
{
    if (!equipCompleted)
        return;
    // At 0 the box shows "Aus", which does not read: no HF limit.
    VZ::FixPnt3 v;
    if (!ReadBox(sender(), text, v) || v <= 0.0)
        v = VZ::FixPnt3();
    settings.limitMaxHF = v;
}
#elif PRODUCT_PELLIX
void WndMain::OnLimitMinNovec(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMinNovec);
}

void WndMain::OnLimitMinO2(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMinO2);
}
#elif PRODUCT_TAVRIN
void WndMain::OnLimitMaxSf6(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMaxSf6);
}

void WndMain::OnLimitMaxHe(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMaxHe);
}

void WndMain::OnLimitMaxO2(const QString& text)
{
    if (equipCompleted)
        ReadBox(sender(), text, settings.limitMaxO2);
}
#endif

void WndMain::OnLimitInletPress(const QString& text)
{
    if (!equipCompleted)
        return;
    const QObject* from = sender();
    const bool isMin = from == ui->setLimitMinInletPress;
    if (!isMin && from != ui->setLimitMaxInletPress)
        return;
    VZ::FixPnt3 v;
    if (!ReadBox(from, text, v))
        return;
    const Pressure::Unit u = settings.unitPressure;
    const Pressure p = InletPressLimit(v, u);
    // The other box follows, and its own signal stores its limit.
    if (isMin) {
        settings.limitMinInletPress = p;
        if (p[u] > settings.limitMaxInletPress[u])
            ui->setLimitMaxInletPress->setValue(p[u]);
    } else {
        settings.limitMaxInletPress = p;
        if (p[u] < settings.limitMinInletPress[u])
            ui->setLimitMinInletPress->setValue(p[u]);
    }
}

void WndMain::OnLimitMaxHumidity(const QString& text)
{
    if (!equipCompleted)
        return;
    VZ::FixPnt3 v;
    if (!ReadBox(sender(), text, v))
        return;
    const Humidity::Unit u = HumidityBoxUnit(settings.unitHumidity);
    SetHumidityLimit(settings.limitMaxHumidity, v, u);
    // A new raster may move the value; the box's signal then stores the
    // moved one. The range stays as the equipment set it (its ends lie on
    // their own steps): setting it again would stop an arrow held down.
    const LimitBoxFormat format = HumidityBoxFormat(u, v);
    ui->setLimitMaxHumidity->SetOutputType(format.decimals);
    ui->setLimitMaxHumidity->SetRaster(format.raster);
}

void WndMain::OnLimitMaxBkPress(const QString& text)
{
    if (!equipCompleted)
        return;
    VZ::FixPnt3 v;
    if (!ReadBox(sender(), text, v))
        return;
    // Stored before the raster changes, so that a value the new raster
    // moves is stored by the box's signal, last.
    settings.limitMaxBkPress = BkPressLimit(v, settings.unitPressure);
    ui->setLimitMaxBkPress->SetOutputType(DecimalsBelow1000(v));
    ui->setLimitMaxBkPress->SetRaster(RasterizeValue(v));
}

void WndMain::OnSensPassageTime(const QString& text)
{
    if (!equipCompleted)
        return;
    VZ::FixPnt0 v;
    if (!ReadBox(sender(), text, v))
        return;
    settings.sensPassageTime = v.Eject();
    ui->setSensPassageTime->SetRaster(PassageTimeRaster(v.Eject()));
}

void WndMain::OnSetShowSensValPerc(int index)
{
    if (equipCompleted)
        settings.showSensorValuesAfter = ShowValuesPercent(index);
}

#if PRODUCT_PELLIX
void WndMain::OnSetInfluenceO2Novec()
{
    if (!DlgInfluenceO2Novec::Show())
        return;
    StatusMsg(tr("Quereinfluss angepasst"));
    std::printf("%sQuereinfluss angepasst\n", CFG::LogTag);
    std::fflush(stdout);
}
#endif
