// The main window's settings pages on the real window against the device
// stand-in: the equipment of the controls with the settings (clamped where it
// writes back, shown clamped where it does not, and never through the slots,
// also after two quick requests), the limit slots storing every unit, the
// inlet limits pushing each other, a unit change, the limits whose range the
// fitted sensor gives, the passage-time step and the name-list file.
#include "WndMain.h"

#include "BoardRoot.h"
#include "CardMount.h"
#include "Fix3.h"
#include "MDMap.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "NameListFile.h"
#include "PrintQString.h"
#include "QFixP3SpinBox.h"
#include "Settings.h"
#include "SpinArrows.h"
#include "VZFile.h"
#include "VZString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

class WndMainSettings : public MainWindowFixture
{
protected:
    // The window built, its second stage done and the readiness job ended,
    // the controls equipped.
    void Ready()
    {
        Build();
        ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
        jobSTM.Stop();
        ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
        Equip();
    }
    // Requests equipment and lets it run. The sensor supervision may request
    // another run at any tick: a test waits for it before it moves a box.
    void Equip()
    {
        window->EquipControls();
        Equipped();
    }
    void Equipped()
    {
        ASSERT_TRUE(RunUntil([&] { return window->ControlsEquipped(); }));
    }
    QFixP3SpinBox* Box(const char* name) { return Find<QFixP3SpinBox>(name); }

    static void ExpectPressure(const Pressure& p, double bar, double kPa, double psi, double MPa)
    {
        EXPECT_EQ(p[Pressure::BAR], F3(bar));
        EXPECT_EQ(p[Pressure::KPA], F3(kPa));
        EXPECT_EQ(p[Pressure::PSI], F3(psi));
        EXPECT_EQ(p[Pressure::MPA], F3(MPa));
    }
};

// Units that do not agree with each other show which unit the box took and
// whether anything was written back.
const Pressure oddMin(F3(2), F3(999), F3(1), F3(0.5));

TEST_F(WndMainSettings, EquipmentShowsTheSettingsAndWritesNoneThroughTheSlots)
{
    settings.limitMinInletPress = oddMin;
    settings.limitMaxHumidity = Humidity(F3(-90), F3(-32), F3(198), F3(24));
    settings.showSensorValuesAfter = 30;
    settings.delOldestMea = true;
#if PRODUCT_ORVANE
    settings.limitMinSF6 = VZ::FixPnt1(0.2, VZ::ROUND);
#endif
    Ready();

    EXPECT_EQ(Box("setLimitMinInletPress")->text(), QStringLiteral("2.0 bar"));
    // Below the box's range: shown clamped, the setting kept.
    EXPECT_EQ(Box("setLimitMaxHumidity")->text(),
              QStringLiteral("%1 °C").arg(CFG::LimitHumWholeDegrees ? "-79" : "-79.0"));
    EXPECT_EQ(settings.limitMaxHumidity[Humidity::CELS], F3(-90));
    EXPECT_EQ(Find<QComboBox>("setShowSensValPerc")->currentText(), QStringLiteral("25%"));
    EXPECT_EQ(settings.showSensorValuesAfter, 30);
    EXPECT_EQ(Find<QCheckBox>("setDelOldestMea")->text(),
              QStringLiteral("Bei mehr als 500\nMessungen:\nÄlteste löschen"));
    EXPECT_TRUE(Find<QCheckBox>("setDelOldestMea")->isChecked());
#if PRODUCT_ORVANE
    // Clamped in the box and in the settings.
    EXPECT_EQ(Box("setLimitMinSF6")->text(), QStringLiteral("0.5 Vol.-%"));
    EXPECT_EQ(settings.limitMinSF6, VZ::FixPnt1(0.5, VZ::ROUND));
#endif

    // Two requests within a tenth of a second: two runs, neither writes.
    window->EquipControls();
    window->EquipControls();
    RunFor(30);
    Equipped();
    EXPECT_EQ(settings.limitMinInletPress[Pressure::KPA], F3(999));
    EXPECT_EQ(settings.limitMaxHumidity[Humidity::CELS], F3(-90));

    // A run that begins while the controls count as equipped (the second of
    // two quick requests, after the first has finished) still writes nothing,
    // although the unit changed and every box moves.
    settings.unitPressure = Pressure::KPA;
    QMetaObject::invokeMethod(window.get(), "OnEquipControls");
    EXPECT_EQ(Box("setLimitMinInletPress")->text(), QStringLiteral("1000 kPa"));
    ExpectPressure(settings.limitMinInletPress, 2, 999, 1, 0.5);
}

TEST_F(WndMainSettings, InletLimitsStoreEveryUnitAndPushEachOther)
{
    Ready();
    QFixP3SpinBox* min = Box("setLimitMinInletPress");
    QFixP3SpinBox* max = Box("setLimitMaxInletPress");

    max->setValue(F3(11));
    ExpectPressure(settings.limitMaxInletPress, 11, 1100, 160, 1.1);
    // Raising the minimum above the maximum moves the maximum along.
    min->setValue(F3(12.5));
    ExpectPressure(settings.limitMinInletPress, 12.5, 1250, 181, 1.25);
    EXPECT_EQ(max->value(), F3(12.5));
    ExpectPressure(settings.limitMaxInletPress, 12.5, 1250, 181, 1.25);
    // Lowering the maximum below the minimum moves the minimum.
    max->setValue(F3(10));
    EXPECT_EQ(min->value(), F3(10));
    ExpectPressure(settings.limitMinInletPress, 10, 1000, 145, 1);

    // A unit change re-equips the boxes; the limit typed in psi is the master.
    Find<QComboBox>("setPressUnit")->setCurrentIndex(Pressure::PSI);
    EXPECT_EQ(settings.unitPressure, Pressure::PSI);
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(), QStringLiteral("Druckeinheit geändert"));
    Equipped();
    EXPECT_EQ(max->text(), QStringLiteral("145 psi"));
#if PRODUCT_ORVANE
    max->setValue(F3(480));
    ExpectPressure(settings.limitMaxInletPress, 33.1, 3310, 480, 3.31);
#endif
    Find<QComboBox>("setPressUnit")->setCurrentIndex(Pressure::MPA);
    Equipped();
    EXPECT_EQ(min->text(), QStringLiteral("1.000 MPa"));
    min->setValue(F3(1.234));
    ExpectPressure(settings.limitMinInletPress, 12.3, 1230, 179, 1.23);

    // The orderly end writes them to the settings file in every unit.
    settings.Save();
    Settings stored;
    stored.Load();
    ExpectPressure(stored.limitMinInletPress, 12.3, 1230, 179, 1.23);
    EXPECT_EQ(stored.unitPressure, Pressure::MPA);
}

TEST_F(WndMainSettings, HumidityBackPressureAndPassageTime)
{
    Ready();
    // From the default -36 °C to -40 and back.
    Box("setLimitMaxHumidity")->setValue(F3(-40));
    Box("setLimitMaxHumidity")->setValue(F3(-36));
    const Humidity& h = settings.limitMaxHumidity;
    EXPECT_EQ(h[Humidity::CELS], F3(-36));
    EXPECT_EQ(h[Humidity::FAHR], F3(CFG::LimitHumWholeDegrees ? -33 : -32.8));
    EXPECT_EQ(h[Humidity::PPMV], F3(198));
    EXPECT_EQ(h[Humidity::PPMW], F3(24.5));

    Box("setLimitMaxBkPress")->setValue(F3(0.004));
    ExpectPressure(settings.limitMaxBkPress, 0.004, 0.4, 0.058, 0.001);
    EXPECT_EQ(Box("setLimitMaxBkPress")->text(), QStringLiteral("0.004 bar"));
    EXPECT_EQ(Box("setLimitMaxBkPress")->GetRaster(), F3(0.001));

    // The humidity box in ppmv steps by the value's own step.
    Find<QComboBox>("setHumidityUnit")->setCurrentIndex(Humidity::PPMV);
    Equipped();
    EXPECT_EQ(Box("setLimitMaxHumidity")->text(), QStringLiteral("198 ppmv"));
    EXPECT_EQ(Box("setLimitMaxHumidity")->GetRaster(), F3(2));

    QFixP3SpinBox* passage = Box("setSensPassageTime");
    settings.sensPassageTime = 450;
    Equip();
    EXPECT_EQ(passage->GetRaster(), F3(CFG::SensPassageTimeRaster ? 10 : 50));
    Equipped();
    passage->setValue(F3(500));
    EXPECT_EQ(settings.sensPassageTime, 500);
    EXPECT_EQ(passage->GetRaster(), F3(CFG::SensPassageTimeRaster ? 10 : 100));

    Find<QComboBox>("setShowSensValPerc")->setCurrentIndex(4);
    EXPECT_EQ(settings.showSensorValuesAfter, 100);
}

#if PRODUCT_ORVANE
TEST_F(WndMainSettings, GasLimitsFollowTheFittedSensors)
{
    device.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 20, 1000);
    device.SetSensor(MarloDev::SENSOR_HF, 2, 0, 10, 1000);
    settings.limitMaxSO2 = F3(12);
    settings.limitMaxHF = F3(0);
    Ready();

    QFixP3SpinBox* so2 = Box("setLimitMaxSO2");
    EXPECT_TRUE(so2->isEnabled());
    EXPECT_EQ(so2->text(), QStringLiteral("12.0 ppmv"));
    EXPECT_EQ(so2->minimum(), F3(0.05));
    EXPECT_EQ(so2->maximum(), F3(20));

    QFixP3SpinBox* hf = Box("setLimitMaxHF");
    EXPECT_TRUE(hf->isEnabled());
    EXPECT_EQ(hf->text(), QStringLiteral("Aus"));
    EXPECT_EQ(settings.limitMaxHF.Eject(), VZ::INVALID);
    EXPECT_EQ(hf->maximum(), F3(9.9));
    Equipped();
    hf->setValue(F3(5));
    EXPECT_EQ(hf->text(), QStringLiteral("5.0 ppmv"));
    EXPECT_EQ(settings.limitMaxHF, F3(5));
    hf->setValue(0);
    EXPECT_EQ(settings.limitMaxHF.Eject(), VZ::INVALID);

    // An HF range not starting at 0 disables the box; the limit stays.
    settings.limitMaxHF = F3(30);
    device.SetSensor(MarloDev::SENSOR_HF, 2, 1, 10, 1000);
    device.Unplug(MarloDev::SENSOR_SO2);
    marloDev.Sweep();
    Equip();
    EXPECT_FALSE(hf->isEnabled());
    EXPECT_FALSE(so2->isEnabled());
    EXPECT_EQ(settings.limitMaxHF, F3(30));
    EXPECT_EQ(settings.limitMaxSO2, F3(12));

    // With the range back, a limit above it is cut to the box's maximum.
    device.SetSensor(MarloDev::SENSOR_HF, 2, 0, 10, 1000);
    marloDev.Sweep();
    Equip();
    EXPECT_EQ(settings.limitMaxHF, F3(9.9));
}

TEST_F(WndMainSettings, CalibrationGasChoiceWritesTheSf6Profile)
{
    device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 1000);
    Ready();
    QComboBox* gas = Find<QComboBox>("setSF6Calibr");
    EXPECT_TRUE(gas->isEnabled());
    EXPECT_EQ(gas->currentIndex(), 0);
    device.ClearLog();
    gas->setCurrentIndex(1);
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(),
              QStringLiteral("Kalibrierungsauswahl geändert auf CF<sub>4</sub>"));
    ASSERT_FALSE(device.Writes().empty());
    EXPECT_EQ(device.Get(MDStandIn::RecordLoc(MarloDev::SENSOR_SF6) + MDLayout::SR_TAG, 1)[0], 1);
}
#endif

#if PRODUCT_PELLIX
TEST_F(WndMainSettings, NovecAndO2Limits)
{
    device.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 20000);
    settings.limitMinNovec = VZ::FixPnt1(20, VZ::ROUND);
    settings.limitMinO2 = VZ::FixPnt2(5, VZ::ROUND);
    settings.limitMaxHumidity = Humidity(F3(-36), F3(-33), F3(198), F3(24.5));
    Ready();

    // Clamped into 0.5 to 15 in the box and in the settings.
    EXPECT_EQ(Box("setLimitMinNovec")->text(), QStringLiteral("15.0%"));
    EXPECT_EQ(settings.limitMinNovec, VZ::FixPnt1(15, VZ::ROUND));
    QFixP3SpinBox* o2 = Box("setLimitMinO2");
    EXPECT_TRUE(o2->isEnabled());
    EXPECT_EQ(o2->text(), QStringLiteral("5.0%"));
    EXPECT_EQ(o2->minimum(), F3(0.05));
    EXPECT_EQ(o2->maximum(), F3(25));
    // Dew points in whole degrees, the passage time by 10 s.
    EXPECT_EQ(Box("setLimitMaxHumidity")->text(), QStringLiteral("-36 °C"));
    EXPECT_EQ(Box("setSensPassageTime")->GetRaster(), F3(10));

    Equipped();
    o2->setValue(F3(7.5));
    EXPECT_EQ(settings.limitMinO2, VZ::FixPnt2(7.5, VZ::ROUND));
    Box("setLimitMinNovec")->setValue(F3(6.5));
    EXPECT_EQ(settings.limitMinNovec, VZ::FixPnt1(6.5, VZ::ROUND));

    // Without the O2 sensor the box is disabled and the limit kept.
    device.Unplug(MarloDev::SENSOR_O2);
    marloDev.Sweep();
    Equip();
    EXPECT_FALSE(o2->isEnabled());
    EXPECT_EQ(settings.limitMinO2, VZ::FixPnt2(7.5, VZ::ROUND));
}
#elif PRODUCT_TAVRIN
TEST_F(WndMainSettings, PercentageTableAndGasLimits)
{
    device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 1000);
    device.SetSensor(MarloDev::SENSOR_HE, 4, 0, 100, 1000);
    device.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 20000);
    device.Set(srvAccPercCalibrTable.GetLoc(), {1});
    settings.limitMaxSf6 = VZ::FixPnt1(5, VZ::ROUND);
    settings.limitMaxO2 = VZ::FixPnt2(30, VZ::ROUND);
    Ready();

    QComboBox* table = Find<QComboBox>("selectPercTable");
    EXPECT_TRUE(table->isEnabled());
    EXPECT_EQ(table->currentIndex(), 1);
    // Only the active table's gas shows and has its limit.
    EXPECT_TRUE(Box("setLimitMaxHe")->isEnabled());
    EXPECT_FALSE(Box("setLimitMaxSf6")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("chartPercHeLabel")->isHidden());
    EXPECT_TRUE(Find<QLabel>("chartPercSf6Label")->isHidden());
    // Clamped into 0.1 to 3 and to the O2 sensor's range.
    EXPECT_EQ(settings.limitMaxSf6, VZ::FixPnt1(3, VZ::ROUND));
    EXPECT_EQ(Box("setLimitMaxO2")->text(), QStringLiteral("25.0%"));
    EXPECT_EQ(settings.limitMaxO2, VZ::FixPnt2(25, VZ::ROUND));

    Equipped();
    table->setCurrentIndex(0);
    EXPECT_EQ(device.Get(srvAccPercCalibrTable.GetLoc(), 1)[0], 0);
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(),
              QStringLiteral("Kalibrierungsauswahl geändert auf SF<sub>6</sub>"));
    EXPECT_TRUE(Box("setLimitMaxSf6")->isEnabled());
    EXPECT_FALSE(Box("setLimitMaxHe")->isEnabled());
    Box("setLimitMaxSf6")->setValue(F3(1.5));
    EXPECT_EQ(settings.limitMaxSf6, VZ::FixPnt1(1.5, VZ::ROUND));
}
#endif

TEST_F(WndMainSettings, NameListFileThatDoesNotReadIsLeftAlone)
{
    // Larger than any name list: not read, and never replaced.
    const VZ::String file = VZ::PATH_Merge(CFG::MeaNameListPath, CFG::MeaNameListFile);
    const std::string big(NameListFile::MaxFileBytes + 1, 'A');
    root.WriteFile(file.Adr(), big);
    Ready();
    // The editor taken over: the list it hands back is still not written.
    WhenOpen([](QDialog& editor) { Click(editor, "buttonClose"); });
    Find<QPushButton>("setNameList")->click();
    RunFor(20);
    EXPECT_TRUE(Logged("Error reading namelist file."));
    EXPECT_EQ(root.ReadFile(file.Adr()).size(), big.size());
}

namespace {

ssize_t CardFull(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

} // namespace

// A list imported from a stick and taken over ("Übernehmen") is stored as
// the editor is left. Where the card does not take it, the operator is told
// with the card's report and the editor stays open with the list, which may
// still go to a stick or be dropped ("Verwerfen"). Left unchanged
// ("Schliessen"), the editor closes after the report.
TEST_F(WndMainSettings, ANameListTheCardDoesNotTakeStaysInTheEditor)
{
    const std::string file = std::string(CFG::MeaNameListPath) + "/" + CFG::MeaNameListFile;
    const QString missing = QStringLiteral("Interne Speicherkarte fehlt oder ist fehlerhaft");
    const QString access =
        QStringLiteral("Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu starten)</i>");
    const QString found = QStringLiteral("2 Einträge gefunden");
    const struct
    {
        const char* what;
        std::function<void(BoardRoot&)> obstacle;
        VZ::FileInternal::WriteCall write;
        bool import; // else left unchanged
        QStringList told;
        bool stored;
    } cases[] = {
        {"sound card", [](BoardRoot&) {}, nullptr, true, {found}, true},
        {"memory card not mounted",
         [](BoardRoot& r) { r.WriteFile(BareCardMarker(), ""); },
         nullptr,
         true,
         {found, missing},
         false},
        {"a folder in the file's place",
         [&file](BoardRoot& r) { r.MakeDir(file + "/x"); },
         nullptr,
         true,
         {found, access},
         false},
        {"full medium",
         [](BoardRoot&) {},
         CardFull,
         true,
         {found, QStringLiteral("Wechseldatenträger ist voll")},
         false},
        {"memory card not mounted, list unchanged",
         [](BoardRoot& r) { r.WriteFile(BareCardMarker(), ""); },
         nullptr,
         false,
         {missing},
         false},
    };
    SysServicesInternal::ForgetMountPointCheck();
    Ready();
    // The boxes' own seconds: the script answers them, none answers itself.
    clocks.Dialogs(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root(file));
        std::filesystem::remove(root(BareCardMarker()));
        root.WriteFile("dev/sda1/NAMEN.csv", "Mitte;Zulauf");
        root.MakeDir("mnt/usb-storage");
        c.obstacle(root);
        QStringList told;
        bool openAfterwards = false;
        ModalScript script;
        script.On(QStringLiteral("DlgQuestion"), [](QDialog& dlg) { Click(dlg, "buttonAccept"); });
        script.On(QStringLiteral("DlgFileList"), [](QDialog& dlg) { Click(dlg, "buttonOk"); });
        script.On(QStringLiteral("DlgStatement"), [&told](QDialog& dlg) {
            told << dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
            dlg.close();
        });
        script.On(QStringLiteral("DlgNameList"), [&](QDialog& dlg) {
            if (c.import)
                Click(dlg, "importList");
            VZ::FileInternal::SetWriteCall(c.write);
            Click(dlg, c.import ? "buttonApply" : "buttonClose");
            VZ::FileInternal::SetWriteCall(nullptr);
            openAfterwards = dlg.isVisible();
            if (openAfterwards)
                Click(dlg, "buttonDeny");
        });
        Find<QPushButton>("setNameList")->click();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(openAfterwards, c.import && !c.stored);
        EXPECT_EQ(root.Exists(file) && !std::filesystem::is_directory(root(file)), c.stored);
    }
    std::filesystem::remove(root(BareCardMarker()));
}

// The boxes take no focus from a tap: a value stepped with the arrows is not
// left marked as a selection, on any box of the settings pages.
TEST_F(WndMainSettings, ArrowsLeaveTheValueUnmarked)
{
    const char* const boxes[] = {
        "setLimitMinInletPress",
        "setLimitMaxInletPress",
        "setLimitMaxBkPress",
        "setLimitMaxHumidity",
        "setSensPassageTime",
#if PRODUCT_ORVANE
        "setLimitMinSF6",
        "setLimitMaxSO2",
        "setLimitMaxHF",
        "setAutoDimTime",
#elif PRODUCT_PELLIX
        "setLimitMinNovec",
        "setLimitMinO2",
#elif PRODUCT_TAVRIN
        "setLimitMaxSf6",
        "setLimitMaxHe",
        "setLimitMaxO2",
#endif
    };
#if PRODUCT_ORVANE
    device.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 20, 1000);
    device.SetSensor(MarloDev::SENSOR_HF, 2, 0, 10, 1000);
#else
    device.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 20000);
#endif
    Ready();
    Equipped();
    for (const char* name : boxes) {
        QFixP3SpinBox* box = Box(name);
        ASSERT_NE(box, nullptr) << name;
        // The percentage table enables the limit of one gas only: the other
        // is stepped as it would be with the other table.
        box->setEnabled(true);
        const QString before = box->text();
        std::vector<QString> marks;
        for (QStyle::SubControl arrow :
             {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            TapArrow(*box, arrow);
            marks.push_back(Marked(*box));
        }
        EXPECT_NE(box->text(), before) << name;
        EXPECT_EQ(marks, std::vector<QString>(3)) << name;
    }
}

} // namespace
