// The main window's settings pages on the real window against the device
// stand-in: the equipment of the controls with the settings (clamped where it
// writes back, shown clamped where it does not, and never through the slots,
// also after two quick requests), the limit slots storing every unit, the
// inlet limits pushing each other, a unit change, the limits whose range the
// fitted sensor gives (beginning at the least step they show), the
// passage-time step, the name-list file (also one the card does not take),
// the arrows, whose every tap moves the shown and the stored limit and which
// repeat while held, and a card mounted after the start, whose settings file
// keeps what the operator did not change.
#include "WndMain.h"

#include "BiC.h"
#include "BoardRoot.h"
#include "CardMount.h"
#include "DlgMeaStart.h"
#include "Fix3.h"
#include "Language.h"
#include "LanguageChanges.h"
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
#include "WndSettingsRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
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

    // A limit box in one unit and with one fitted sensor, as the operator
    // meets it: what to set before the equipment, and the stored limit in
    // the unit the box shows.
    struct LimitRow
    {
        std::string what;
        const char* box;
        std::function<void(MDStandIn&)> before;
        double start; // in the unit shown
        std::function<void(const VZ::FixPnt3&)> store;
        std::function<VZ::FixPnt3()> stored;
    };
    static LimitRow PressureRow(const char* box, Pressure Settings::*limit, Pressure::Unit u, double start)
    {
        static const char* const names[] = {"bar", "kPa", "psi", "MPa"};
        return {std::string(box) + " in " + names[u],
                box,
                [u](MDStandIn&) { settings.unitPressure = u; },
                start,
                [limit](const VZ::FixPnt3& v) { (settings.*limit)[settings.unitPressure] = v; },
                [limit] { return (settings.*limit)[settings.unitPressure]; }};
    }
    static LimitRow HumidityRow(Humidity::Unit u, double start)
    {
        static const char* const names[] = {"°C", "°F", "ppmv", "ppmw", "°C [Pr]", "°F [Pr]"};
        return {std::string("setLimitMaxHumidity in ") + names[u],
                "setLimitMaxHumidity",
                [u](MDStandIn&) { settings.unitHumidity = u; },
                start,
                [](const VZ::FixPnt3& v) {
                    settings.limitMaxHumidity[HumidityBoxUnit(settings.unitHumidity)] = v;
                },
                [] { return settings.limitMaxHumidity[HumidityBoxUnit(settings.unitHumidity)]; }};
    }
    // A limit held in one precision; sensor sets up the sensor its range
    // comes from.
    template <class F>
    static LimitRow FixRow(
        const char* box, F Settings::*limit, double start, const std::string& sensor = {},
        std::function<void(MDStandIn&)> before = [](MDStandIn&) {})
    {
        return {std::string(box) + sensor,
                box,
                before,
                start,
                [limit](const VZ::FixPnt3& v) { settings.*limit = F(v, VZ::ROUND); },
                [limit] {
                    const F& v = settings.*limit;
                    return v.Eject() == VZ::INVALID ? VZ::FixPnt3() : VZ::FixPnt3(v, VZ::ROUND);
                }};
    }
    // A gas limit whose range the fitted sensor gives, once per range, each
    // starting at 60% of it.
    template <class F>
    static void GasRows(std::vector<LimitRow>& rows, const char* box, F Settings::*limit,
                        MarloDev::Sensor sensor, const char* unit, std::initializer_list<int> ranges)
    {
        for (int range : ranges)
            rows.push_back(FixRow(box, limit, 0.6 * range, " with 0 to " + std::to_string(range) + unit,
                                  [sensor, range](MDStandIn& d) { d.SetSensor(sensor, 2, 0, range, 0); }));
    }
    static LimitRow SecondsRow(const char* box, VZ::SInt32 Settings::*limit, double start)
    {
        return {box,
                box,
                [](MDStandIn&) {},
                start,
                [limit](const VZ::FixPnt3& v) { settings.*limit = VZ::Round(v, VZ::ROUND); },
                [limit] { return VZ::FixPnt3(settings.*limit); }};
    }
    // Every limit box of the product in every unit, and the gas limits with
    // sensors of several ranges; start values lie inside a step band of the
    // boxes whose step follows their value.
    static std::vector<LimitRow> LimitRows()
    {
        std::vector<LimitRow> rows;
        const double inlet[] = {10, 1000, 150, 1}, bk[] = {0.015, 1.5, 0.2, 0.002};
        for (int u = Pressure::BAR; u < Pressure::NUM; ++u) {
            rows.push_back(PressureRow("setLimitMinInletPress", &Settings::limitMinInletPress,
                                       Pressure::Unit(u), inlet[u]));
            rows.push_back(PressureRow("setLimitMaxInletPress", &Settings::limitMaxInletPress,
                                       Pressure::Unit(u), inlet[u]));
            rows.push_back(
                PressureRow("setLimitMaxBkPress", &Settings::limitMaxBkPress, Pressure::Unit(u), bk[u]));
        }
        const double humidity[] = {-36, -33, 150, 24, -36, -33};
        for (int u = Humidity::CELS; u < Humidity::NUM; ++u)
            rows.push_back(HumidityRow(Humidity::Unit(u), humidity[u]));
        // Water contents at the low end of their ranges.
        rows.push_back(HumidityRow(Humidity::PPMV, 0.7));
        rows.push_back(HumidityRow(Humidity::PPMW, 0.09));
        rows.push_back(HumidityRow(Humidity::PPMW, 0.3));
        rows.push_back(SecondsRow("setSensPassageTime", &Settings::sensPassageTime, 400));
#if PRODUCT_ORVANE
        rows.push_back(FixRow("setLimitMinSF6", &Settings::limitMinSF6, 90));
        rows.push_back(SecondsRow("setAutoDimTime", &Settings::dsplAutoDimTime, 60));
        // The widest first: the first equipment of a box finds its step unset.
        GasRows(rows, "setLimitMaxSO2", &Settings::limitMaxSO2, MarloDev::SENSOR_SO2, " ppmv",
                {1000, 200, 100, 50, 25, 20, 10});
        GasRows(rows, "setLimitMaxHF", &Settings::limitMaxHF, MarloDev::SENSOR_HF, " ppmv",
                {1000, 200, 100, 50, 25, 20, 10});
#elif PRODUCT_PELLIX
        rows.push_back(FixRow("setLimitMinNovec", &Settings::limitMinNovec, 5));
        GasRows(rows, "setLimitMinO2", &Settings::limitMinO2, MarloDev::SENSOR_O2, "%",
                {100, 50, 25, 20, 10});
#elif PRODUCT_TAVRIN
        // Each of the two gases has its limit while its table is active.
        const auto table = [](int t) {
            return [t](MDStandIn& d) {
                d.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 0);
                d.SetSensor(MarloDev::SENSOR_HE, 4, 0, 100, 0);
                d.Set(srvAccPercCalibrTable.GetLoc(), {VZ::UInt08(t)});
            };
        };
        rows.push_back(FixRow("setLimitMaxSf6", &Settings::limitMaxSf6, 1.5, " (SF6 table)", table(0)));
        rows.push_back(FixRow("setLimitMaxHe", &Settings::limitMaxHe, 1.5, " (He table)", table(1)));
        GasRows(rows, "setLimitMaxO2", &Settings::limitMaxO2, MarloDev::SENSOR_O2, "%",
                {100, 50, 25, 20, 10});
#endif
        return rows;
    }
    // Settings and device as row wants them, the start value stored, the
    // controls equipped; the row's box.
    QFixP3SpinBox* EquipFor(const LimitRow& row)
    {
        settings = def;
        row.before(device);
        row.store(F3(row.start));
        marloDev.Sweep();
        Equip();
        QFixP3SpinBox* box = Box(row.box);
        EXPECT_TRUE(box->isEnabled()) << row.what;
        return box;
    }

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
    // The MPa box steps by the hundredths the limit keeps.
    min->setValue(F3(1.234));
    EXPECT_EQ(min->text(), QStringLiteral("1.230 MPa"));
    ExpectPressure(settings.limitMinInletPress, 12.3, 1230, 178, 1.23);

    // The orderly end writes them to the settings file in every unit.
    settings.Save();
    Settings stored;
    stored.Load();
    ExpectPressure(stored.limitMinInletPress, 12.3, 1230, 178, 1.23);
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
    EXPECT_EQ(so2->minimum(), F3(0.1));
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
    EXPECT_EQ(o2->minimum(), F3(0.1));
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
        GoAheadWithTheBoxes(script, told);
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

// One tap on an arrow moves what the box shows and the stored limit (which
// the slots read from the shown text) the way of the arrow, from one end of
// the box's range to the other and back, for every box in every unit.
TEST_F(WndMainSettings, EveryArrowTapMovesTheShownAndTheStoredLimit)
{
    Ready();
    std::vector<std::string> wrong;
    for (const LimitRow& row : LimitRows()) {
        QFixP3SpinBox* box = EquipFor(row);
        // False, and the tap noted, when it moved the text or the limit not
        // at all or the wrong way.
        const auto tap = [&](QStyle::SubControl arrow) {
            const QString text = box->text();
            const VZ::FixPnt3 stored = row.stored();
            TapArrow(*box, arrow);
            const bool up = arrow == QStyle::SC_SpinBoxUp;
            if (box->text() != text && (up ? row.stored() > stored : row.stored() < stored))
                return true;
            wrong.push_back(row.what + (up ? ": up from \"" : ": down from \"") + text.toStdString() +
                            "\" (" + static_cast<const char*>(VZ::String::Print(stored)) + ") to \"" +
                            box->text().toStdString() + "\" (" +
                            static_cast<const char*>(VZ::String::Print(row.stored())) + ")");
            return false;
        };
        while (box->value() > box->minimum() && tap(QStyle::SC_SpinBoxDown)) {
        }
        while (box->value() < box->maximum() && tap(QStyle::SC_SpinBoxUp)) {
        }
        while (box->value() > box->minimum() && tap(QStyle::SC_SpinBoxDown)) {
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>());
}

// A tap up and a tap down (at the top of the range: down and up) bring the
// shown text and the stored limit back to where they were.
TEST_F(WndMainSettings, ATapUpAndATapDownReturnToTheStart)
{
    Ready();
    std::vector<std::string> wrong;
    for (const LimitRow& row : LimitRows()) {
        QFixP3SpinBox* box = EquipFor(row);
        const QString text = box->text();
        const VZ::FixPnt3 stored = row.stored();
        const bool top = box->value() == box->maximum();
        TapArrow(*box, top ? QStyle::SC_SpinBoxDown : QStyle::SC_SpinBoxUp);
        const QString between = box->text();
        TapArrow(*box, top ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        if (box->text() != text || row.stored() != stored || between == text)
            wrong.push_back(row.what + ": \"" + text.toStdString() + "\" (" +
                            static_cast<const char*>(VZ::String::Print(stored)) + "), \"" +
                            between.toStdString() + "\", \"" + box->text().toStdString() + "\" (" +
                            static_cast<const char*>(VZ::String::Print(row.stored())) + ")");
    }
    EXPECT_EQ(wrong, std::vector<std::string>());
}

// A gas limit box begins at its step, which is never below the least change
// it shows: with a sensor range whose tenth of a step is finer than that
// (0.2 ppmv of 0 to 100 shown in whole ppmv), a limit at that finer minimum
// would show and store another value. A limit stored at the finer minimum
// comes up to the box's; from there the arrows step by the step and back,
// and the limit at the box's minimum goes through the settings file and
// comes back as it was.
TEST_F(WndMainSettings, GasLimitsBeginAtTheLeastStepShown)
{
    struct Row
    {
        LimitRow row;
        double finer; // a tenth of the range's step, where it is finer than shown
        double min;   // the box's minimum, and its step
    };
#if PRODUCT_ORVANE
    const auto limit = &Settings::limitMaxSO2;
    const char* const name = "setLimitMaxSO2";
    const MarloDev::Sensor sensor = MarloDev::SENSOR_SO2;
#elif PRODUCT_PELLIX
    const auto limit = &Settings::limitMinO2;
    const char* const name = "setLimitMinO2";
    const MarloDev::Sensor sensor = MarloDev::SENSOR_O2;
#elif PRODUCT_TAVRIN
    const auto limit = &Settings::limitMaxO2;
    const char* const name = "setLimitMaxO2";
    const MarloDev::Sensor sensor = MarloDev::SENSOR_O2;
#endif
    const auto gas = [&](int range, double finer, double min) {
        return Row{FixRow(name, limit, 0, " with 0 to " + std::to_string(range),
                          [range, sensor](MDStandIn& d) { d.SetSensor(sensor, 4, 0, range, 0); }),
                   finer, min};
    };
    const Row rows[] = {gas(1000, 2, 2),   gas(200, 0.5, 1),   gas(100, 0.2, 1),
                        gas(50, 0.1, 0.1), gas(25, 0.05, 0.1), gas(10, 0.02, 0.1)};
    // Compared as texts, which a failure shows.
    const auto txt = [](const VZ::FixPnt3& v) {
        return std::string(static_cast<const char*>(VZ::String::Print(v)));
    };
    Ready();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row.what);
        r.row.before(device);
        marloDev.Sweep();
        Equip();
        QFixP3SpinBox* box = Box(r.row.box);
        ASSERT_TRUE(box->isEnabled());
        EXPECT_EQ(txt(box->minimum()), txt(F3(r.min)));
        EXPECT_EQ(txt(box->GetRaster()), txt(F3(r.min)));
        // A limit at the finer minimum: the box's minimum, also in the
        // settings.
        r.row.store(F3(r.finer));
        Equip();
        EXPECT_EQ(txt(box->value()), txt(F3(r.min)));
        EXPECT_EQ(txt(r.row.stored()), txt(F3(r.min)));
        const QString atMin = box->text();
        TapArrow(*box, QStyle::SC_SpinBoxDown);
        EXPECT_EQ(box->text(), atMin);
        EXPECT_EQ(txt(r.row.stored()), txt(F3(r.min)));
        TapArrow(*box, QStyle::SC_SpinBoxUp);
        EXPECT_EQ(txt(box->value()), txt(F3(2 * r.min)));
        EXPECT_EQ(txt(r.row.stored()), txt(F3(2 * r.min)));
        TapArrow(*box, QStyle::SC_SpinBoxDown);
        EXPECT_EQ(box->text(), atMin);
        EXPECT_EQ(txt(r.row.stored()), txt(F3(r.min)));
        // Through the settings file and back into the box.
        settings.Save();
        Settings stored;
        stored.Load();
        EXPECT_EQ(txt(VZ::FixPnt3(stored.*limit, VZ::ROUND)), txt(F3(r.min)));
        settings = stored;
        Equip();
        EXPECT_EQ(box->text(), atMin);
        EXPECT_EQ(txt(r.row.stored()), txt(F3(r.min)));
    }
}

// An arrow held down steps again and again on every box of the settings
// pages, as long as it is held: in every humidity unit, across a change of a
// box's step, and with the limit stored the way of the arrow. The sensor
// supervision has seen the fitted sensors before: a sensor that comes or
// goes equips the boxes anew, and a new range ends a hold.
TEST_F(WndMainSettings, HeldArrowsRepeatOnEveryBox)
{
    Ready();
    const QStyle::SubControl down = QStyle::SC_SpinBoxDown, up = QStyle::SC_SpinBoxUp;
    std::vector<std::pair<LimitRow, QStyle::SubControl>> rows = {
        {PressureRow("setLimitMinInletPress", &Settings::limitMinInletPress, Pressure::BAR, 10), down},
        {PressureRow("setLimitMaxInletPress", &Settings::limitMaxInletPress, Pressure::PSI, 150), up},
        // From step 0.02 kPa to 0.01 at 0.98.
        {PressureRow("setLimitMaxBkPress", &Settings::limitMaxBkPress, Pressure::KPA, 1.04), down},
        {HumidityRow(Humidity::CELS, -36), down},
        {HumidityRow(Humidity::CELS, -36), up},
        {HumidityRow(Humidity::FAHR, -33), down},
        {HumidityRow(Humidity::CELSPR, -36), down},
        // From step 2 ppmv to 1 at 98, and back.
        {HumidityRow(Humidity::PPMV, 102), down},
        {HumidityRow(Humidity::PPMV, 98), up},
        // From step 0.5 ppmw to 0.2 at 19.5.
        {HumidityRow(Humidity::PPMW, 20.5), down},
        {SecondsRow("setSensPassageTime", &Settings::sensPassageTime, 400), down},
    };
#if PRODUCT_ORVANE
    const auto sensor = [](MarloDev::Sensor s, int range) {
        return [s, range](MDStandIn& d) { d.SetSensor(s, 2, 0, range, 0); };
    };
    rows.push_back({FixRow("setLimitMinSF6", &Settings::limitMinSF6, 90), down});
    rows.push_back({SecondsRow("setAutoDimTime", &Settings::dsplAutoDimTime, 60), down});
    rows.push_back(
        {FixRow("setLimitMaxSO2", &Settings::limitMaxSO2, 12, "", sensor(MarloDev::SENSOR_SO2, 20)), down});
    rows.push_back(
        {FixRow("setLimitMaxHF", &Settings::limitMaxHF, 6, "", sensor(MarloDev::SENSOR_HF, 10)), up});
#elif PRODUCT_PELLIX
    rows.push_back({FixRow("setLimitMinNovec", &Settings::limitMinNovec, 5), down});
    rows.push_back({FixRow("setLimitMinO2", &Settings::limitMinO2, 15, "",
                           [](MDStandIn& d) { d.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 0); }),
                    down});
#elif PRODUCT_TAVRIN
    const auto table = [](int t) {
        return [t](MDStandIn& d) {
            d.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 0);
            d.SetSensor(MarloDev::SENSOR_HE, 4, 0, 100, 0);
            d.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 0);
            d.Set(srvAccPercCalibrTable.GetLoc(), {VZ::UInt08(t)});
        };
    };
    rows.push_back({FixRow("setLimitMaxSf6", &Settings::limitMaxSf6, 1.5, " (SF6 table)", table(0)), down});
    rows.push_back({FixRow("setLimitMaxHe", &Settings::limitMaxHe, 1.5, " (He table)", table(1)), up});
    rows.push_back({FixRow("setLimitMaxO2", &Settings::limitMaxO2, 15, "", table(0)), down});
#endif
    std::vector<std::string> wrong;
    for (const auto& [row, arrow] : rows) {
        QFixP3SpinBox* box = EquipFor(row);
        QMetaObject::invokeMethod(window.get(), "OnSensSupervisionTimeout");
        Equipped();
        const VZ::FixPnt3 stored = row.stored();
        const std::string stopped = HeldArrowStops(*box, arrow, row.what);
        if (!stopped.empty())
            wrong.push_back(stopped);
        else if (arrow == up ? row.stored() <= stored : row.stored() >= stored)
            wrong.push_back(row.what + ": stored " + static_cast<const char*>(VZ::String::Print(stored)) +
                            ", then " + static_cast<const char*>(VZ::String::Print(row.stored())));
    }
    EXPECT_EQ(wrong, std::vector<std::string>());
}

// A card mounted after the start, its settings file unread until the end:
// what the program set on its own meanwhile (equipment normalising the HF
// limit or cutting a limit to the fitted sensor's range, the language the
// start selects, the measurement name offered, the measurement start's
// options written back) leaves the file as it was; what the operator set
// goes over its values, which stay otherwise.
class LateCard;
struct LateCardCase
{
    const char* name;
    void (*sensors)(MDStandIn&); // before the start; nullptr: the usual ones
    void (*meanwhile)(LateCard&);
    std::vector<std::pair<const char*, std::string>> written; // empty: the file left as it was
};

void PrintTo(const LateCardCase& c, std::ostream* os)
{
    *os << c.name;
}

class LateCard : public WndMainSettings, public testing::WithParamInterface<LateCardCase>
{
public:
    using WndMainSettings::Box;
    using WndMainSettings::device;
    using WndMainSettings::Equip;
    using WndMainSettings::Equipped;
    using WndMainSettings::window;

    template <typename T = QWidget> T* Find(const char* name) { return WndMainSettings::Find<T>(name); }
    // The language chosen as the language dialog or the start chooses it,
    // and the controls equipped again in it.
    void Select(const char* language)
    {
        ASSERT_TRUE(SelectLanguage(LangCC(language)));
        DeliverPostedEvents();
        Equipped();
    }
    // The measurement name asked for as a measurement starts; typed
    // nullptr: the keyboard cancelled.
    void NameMeasurement(const char* typed, bool confirmed)
    {
        JobDialogs().keyboard = [typed](const QString&, QString& word, int) {
            if (typed)
                word = QString::fromUtf8(typed);
            return typed != nullptr;
        };
        EXPECT_EQ(window->SetMeasurementName(), confirmed);
    }

    // The file's settings: none of them a default.
    static Settings FileSettings()
    {
        Settings s = def;
        s.applLanguage = LangCC("FR");
        s.unitPressure = Pressure::PSI;
        s.meaRecentName = QStringLiteral("Trafo 7");
        s.meaSaveNumber = 57;
        s.autoMeaBCount = 5;
#if PRODUCT_ORVANE
        s.limitMaxHF = F3(2);
        s.limitMaxSO2 = F3(7);
#elif PRODUCT_PELLIX
        s.limitMinO2 = VZ::FixPnt2(3, VZ::ROUND);
#elif PRODUCT_TAVRIN
        s.limitMaxO2 = VZ::FixPnt2(1, VZ::ROUND);
#endif
        return s;
    }

protected:
    void TearDown() override
    {
        ResetWndJobDialogs();
        if (settings.applLanguage != LangCC("DE"))
            SelectLanguage(LangCC("DE"));
        WndMainSettings::TearDown();
    }
};

const std::string SettingsFile = std::string(CFG::SettFileFolder) + "/" + CFG::SettFileName;

std::map<std::string, std::string> EntriesOf(const VZ::KeyValue& kv)
{
    std::map<std::string, std::string> entries;
    for (VZ::KeyValue::Entry e = kv.First(); e.IsValid(); e.Next())
        entries[std::string(e.GetKey())] = std::string(e.GetValue());
    return entries;
}

TEST_P(LateCard, KeepsWhatTheOperatorDidNotChange)
{
    const LateCardCase& c = GetParam();
    root.WriteFile(BareCardMarker(), "");
    VZ::KeyValue file = FileSettings().ToKeyValue();
    ASSERT_TRUE(file.Save(root(SettingsFile).c_str()));
    const std::string content = root.ReadFile(SettingsFile);
    StartCapture();
    settings.Load();
#if PRODUCT_ORVANE
    device.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 20, 1000);
    device.SetSensor(MarloDev::SENSOR_HF, 2, 0, 20, 1000);
#else
    device.SetSensor(MarloDev::SENSOR_O2, 4, 0, 25, 20000);
#endif
    if (c.sensors)
        c.sensors(device);
    Ready();

    c.meanwhile(*this);
    std::filesystem::remove(root(BareCardMarker()));
    settings.Save();
    if (c.written.empty()) {
        EXPECT_TRUE(Logged(std::string(CFG::LogTag) +
                           "Settings file left as it was (not read at start, no operator change)\n"));
        EXPECT_EQ(root.ReadFile(SettingsFile), content);
        return;
    }
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Settings file read before saving (not read at start)\n"));
    std::map<std::string, std::string> expected = EntriesOf(file);
    for (const auto& [key, value] : c.written)
        expected[key] = value;
    VZ::KeyValue stored;
    ASSERT_TRUE(stored.Load(root(SettingsFile).c_str()));
    EXPECT_EQ(EntriesOf(stored), expected);
}

const LateCardCase lateCardCases[] = {
    // The start alone: equipment after the stored language is selected, the
    // sensor supervision and the readiness job (in Orvane the HF limit of 0
    // becomes "no limit").
    {"TheStartAlone", nullptr, [](LateCard& t) { t.Select("DE"); }, {}},
    {"AMeasurementNameOfferedAndCancelled",
     nullptr,
     [](LateCard& t) { t.NameMeasurement(nullptr, false); },
     {}},
    {"TheMeasurementStartOpenedAndClosed", nullptr, [](LateCard&) { DlgMeaStart dlg; }, {}},
    {"TheOperatorChoosesALanguage", nullptr, [](LateCard& t) { t.Select("UK"); }, {{"ApplLanguage", "UK"}}},
    {"TheOperatorChoosesAPressureUnit",
     nullptr,
     [](LateCard& t) {
         t.Find<QComboBox>("setPressUnit")->setCurrentIndex(Pressure::KPA);
         t.Equipped();
     },
     {{"UnitPressure", "kPa"}}},
    {"TheOperatorConfirmsAMeasurementName",
     nullptr,
     [](LateCard& t) { t.NameMeasurement("Feld 2", true); },
     {{"MeaRecentName", std::string(BiC(QStringLiteral("Feld 2")))}, {"MeaSaveNumber", "1"}}},
#if PRODUCT_ORVANE
    {"TheOperatorSetsTheHfLimit",
     nullptr,
     [](LateCard& t) { t.Box("setLimitMaxHF")->setValue(F3(5)); },
     {{"LimitMaxHF", "5.000"}}},
    {"TheOperatorSetsTheHfLimitThenTheSensorsRangeShrinks",
     nullptr,
     [](LateCard& t) {
         t.Box("setLimitMaxHF")->setValue(F3(15));
         t.device.SetSensor(MarloDev::SENSOR_HF, 2, 0, 10, 1000);
         marloDev.Sweep();
         t.Equip();
     },
     {{"LimitMaxHF", "9.900"}}},
    {"EquipmentCutsTheSo2LimitToTheSensorsRange",
     [](MDStandIn& d) { d.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 10, 1000); },
     [](LateCard&) { EXPECT_EQ(settings.limitMaxSO2, F3(10)); },
     {}},
    {"TheOperatorSetsTheSo2Limit",
     nullptr,
     [](LateCard& t) { t.Box("setLimitMaxSO2")->setValue(F3(15)); },
     {{"LimitMaxSO2", "15.000"}}},
#elif PRODUCT_PELLIX
    {"EquipmentCutsTheO2MinimumToTheSensorsRange",
     [](MDStandIn& d) { d.SetSensor(MarloDev::SENSOR_O2, 4, 0, 4, 20000); },
     [](LateCard&) { EXPECT_EQ(settings.limitMinO2, VZ::FixPnt2(4, VZ::ROUND)); },
     {}},
    {"TheOperatorSetsTheO2Minimum",
     nullptr,
     [](LateCard& t) { t.Box("setLimitMinO2")->setValue(F3(4)); },
     {{"LimitMinO2", "4.00"}}},
#elif PRODUCT_TAVRIN
    {"EquipmentRaisesTheO2MaximumToTheSensorsStep",
     [](MDStandIn& d) { d.SetSensor(MarloDev::SENSOR_O2, 4, 0, 1000, 20000); },
     [](LateCard&) { EXPECT_EQ(settings.limitMaxO2, VZ::FixPnt2(2, VZ::ROUND)); },
     {}},
    {"TheOperatorSetsTheO2Maximum",
     nullptr,
     [](LateCard& t) { t.Box("setLimitMaxO2")->setValue(F3(1.5)); },
     {{"LimitMaxO2", "1.50"}}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Settings, LateCard, testing::ValuesIn(lateCardCases),
                         [](const testing::TestParamInfo<LateCardCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
