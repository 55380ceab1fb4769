// The service road of the instrument as an operator drives it: the real main
// window against the simulated device on a scaled clock, every function
// reached from the window's pages by taps on its tabs and buttons (mouse
// events, as a finger gives them) and the dialogs answered the same way: the
// self-test chain, the evacuation, the inspection key, the sensor and the
// system information with a firmware upgrade and an address typed on the
// keypad, a language there and back, and the factory settings with the
// restart that the host build only records. The dialogs' own tests check
// them in detail; here each function must be reachable, must leave the
// device at rest and the window taking taps again.
#include "Conf.h"
#include "DlgSensorRules.h"
#include "InspKeyFixture.h"
#include "Language.h"
#include "MDFirmware.h"
#include "ModalScript.h"
#include "SLVersion.h"
#include "SysServices.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

#if PRODUCT_ORVANE
const char* const selftestStart = "btnStartAll";
const char* const olderFirmware = "5.3";
#else
const char* const selftestStart = "btnStart";
const char* const olderFirmware = "6.2";
#endif

const char* const valves[] = {"valve1", "valve2", "valve3", "valve4", "valve5", "valve6"};

// Taps w as a finger does: pressed and released at its middle, a check box
// at its box. False (and nothing tapped) when the operator could not tap
// it: missing, hidden or disabled.
bool Tap(QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled()) {
        ADD_FAILURE() << "cannot tap " << (w ? w->objectName().toStdString() : std::string("<none>"));
        return false;
    }
    QPoint at = w->rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box).center();
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// Taps the named control of dlg.
bool Tap(QDialog& dlg, const char* name)
{
    return Tap(dlg.findChild<QWidget*>(QString::fromLatin1(name)));
}

// Leaves dlg by its button name; should the button not take the tap, the
// dialog is closed all the same, so that the road goes on to its checks.
void Leave(QDialog& dlg, const char* name)
{
    if (!Tap(dlg, name))
        dlg.reject();
}

QString Text(QDialog& dlg, const char* name)
{
    auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

class WndServiceRoadOnDevice : public WndOnDeviceFixture
{
protected:
    // The self-test's jobs last minutes on the device's clock, yet a faster
    // clock than the fixture's leaves a busy machine too little time to poll
    // between two job steps: a check one second after the compressor starts
    // would still read the pressure from before it.
    int Scale() const override { return SCALE; }
    // Nothing at the ports, gas in the depot.
    std::string Scenario() const override { return "set compartment none\nset depot 50"; }

    void SetUp() override
    {
        WndOnDeviceFixture::SetUp();
        SysServicesInternal::ForgetMountPointCheck();
        // The board's network interface and the folder of its start line.
        root.WriteFile("sys/class/net/eth0/inet", "192.168.1.10\n");
        root.WriteFile("sys/class/net/eth0/address", "00:11:22:33:44:55\n");
        root.MakeDir("etc");
        // A box that only a fault opens fails the road and is closed, so
        // that the road ends instead of waiting for an answer.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->property("roadRefused").toBool() ||
                !QStringList{"DlgInnerPressWarning", "DlgError", "DlgLowBatt", "DlgShutdown"}.contains(
                    dlg->objectName()))
                return;
            dlg->setProperty("roadRefused", true);
            ADD_FAILURE() << dlg->objectName().toStdString()
                          << " opened: " << Text(*dlg, "body").toStdString() << "\n"
                          << Log();
            dlg->reject();
        });
        watchdog.start(50);
    }
    void TearDown() override
    {
        // A road that failed on the way must not leave its language behind.
        if (!(settings.applLanguage == LangCC("DE")))
            SelectLanguage(LangCC("DE"));
        inspectionMode = false;
        watchdog.stop();
        WndOnDeviceFixture::TearDown();
    }

    template <typename T = QWidget> T* Find(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // Turns to the tab of tabs at index by its tab.
    static void TapTab(QTabWidget* tabs, int index)
    {
        auto* bar = tabs->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        EXPECT_EQ(tabs->currentIndex(), index) << tabs->objectName().toStdString();
    }

    // Turns the window's tabs, outermost first, to the page that holds the
    // named control, then taps the control.
    bool TapOnItsPage(const char* name)
    {
        QWidget* control = Find(name);
        if (!control) {
            ADD_FAILURE() << "no " << name;
            return false;
        }
        std::vector<std::pair<QTabWidget*, int>> tabs;
        for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
            if (auto* tab = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tab->count(); ++i)
                    if (tab->widget(i)->isAncestorOf(control))
                        tabs.insert(tabs.begin(), {tab, i});
        for (const auto& t : tabs)
            TapTab(t.first, t.second);
        return Tap(control);
    }

    // The device is at rest: no job, the valves in their home positions,
    // the compressor off, the driver in the application and still polling.
    void ExpectDeviceAtRest(const char* after)
    {
        SCOPED_TRACE(after);
        EXPECT_FALSE(jobSTM.IsRunning());
        EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
        for (size_t i = 0; i < std::size(valves); ++i) {
            EXPECT_EQ(sim->Get(valves[i]), atRest[i]) << valves[i];
        }
        EXPECT_EQ(sim->Get("compressor"), "0");
        // A change at the device reaches the driver.
        const int air = 990 + int(++airChanges);
        ASSERT_TRUE(sim->Do("set air " + std::to_string(air)));
        EXPECT_TRUE(RunUntil([&] { return int(marloDev.GetAirPressure()) == air; })) << air;
    }

    // The window takes taps again: no dialog is left over it and its pages
    // turn.
    void ExpectWindowTakesTaps()
    {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        auto* tabs = Find<QTabWidget>("mainTabWidget");
        for (int i : {1, 0})
            TapTab(tabs, i);
    }

    // The valves as the window found them after its start.
    void NoteRest()
    {
        for (const char* v : valves)
            atRest.push_back(sim->Get(v));
    }

    // Switches the inspection mode on as a technician does: the key's stick
    // plugged, the box on the system page ticked, the prompt confirmed.
    void SwitchInspectionModeOn()
    {
        root.WriteFile(std::string("dev/sda1/") + CFG::InspKeyFileName, ValidInspKey());
        root.MakeDir("mnt/usb-storage");
        ModalScript script;
        QStringList asked;
        script.On(QStringLiteral("DlgQuestion"), [&](QDialog& q) {
            asked << Text(q, "body");
            Leave(q, "buttonAccept");
        });
        TapOnItsPage("setInspectionMode");
        EXPECT_EQ(asked.size(), 1);
        ASSERT_TRUE(inspectionMode) << Log();
        EXPECT_TRUE(Find<QCheckBox>("setInspectionMode")->isChecked());
        EXPECT_GE(ShownAt("Inspektionsbetriebsart aktiviert"), 0);
    }

    std::vector<std::string> atRest;
    unsigned airChanges = 0;
    QTimer watchdog;
};

} // namespace

// The self-test chain (in Pellix and Tavrin a service function of the
// inspection mode; outside it their operator runs the back-pressure test
// alone) on a sound device.
TEST_F(WndServiceRoadOnDevice, SelftestChain)
{
    NoteRest();
#if !PRODUCT_ORVANE
    SwitchInspectionModeOn();
#endif
    QString verdicts[3];
    bool chainEnded = false;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgSelftest"), [&](QDialog& dlg) {
            auto* close = dlg.findChild<QPushButton*>(QStringLiteral("buttonClose"));
            if (!Tap(dlg, selftestStart) || !close) {
                dlg.reject();
                return;
            }
            bool ran = false;
            chainEnded = RunUntil(
                [&] {
                    ran = ran || !close->isEnabled();
                    return ran && close->isEnabled() && !jobSTM.IsRunning();
                },
                240000);
            if (!chainEnded) {
                jobSTM.Stop();
                RunUntil([&] { return close->isEnabled(); }, 5000);
            }
            for (int i = 0; i < 3; ++i)
                verdicts[i] = Text(dlg, QStringLiteral("test%1Lab").arg(i + 1).toLatin1().constData());
            Leave(dlg, "buttonClose");
        });
        TapOnItsPage("setSystemSelftest");
    }
    ASSERT_TRUE(chainEnded) << Log();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(verdicts[i], QStringLiteral("Bestanden")) << i + 1;
    }
    EXPECT_TRUE(Logged("Job R terminated (H00)")) << Log();
    ExpectDeviceAtRest("self-test");
    ExpectWindowTakesTaps();
}

// The system evacuated with a vacuum pump at port 1 until the depot valve
// has closed, then balanced again with the air and ended.
TEST_F(WndServiceRoadOnDevice, Evacuation)
{
    NoteRest();
    // A vacuum pump at port 1.
    ASSERT_TRUE(sim->Do("set compartment 0"));
    QStringList asked;
    bool valvesOpened = false, depotClosed = false, balancedEnd = false;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgQuestion"), [&](QDialog& q) {
            asked << Text(q, "body");
            Leave(q, "buttonAccept");
        });
        script.On(QStringLiteral("DlgEvacuation"), [&](QDialog& dlg) {
            valvesOpened = sim->Get("valve1") == "1";
            // The depot valve closes for good once the depot is evacuated.
            depotClosed = RunUntil([&] { return sim->Get("valve4") == "0" && sim->Get("p4")[0] == '-'; });
            // The pump goes, port 1 and port 3 open to the air: the dialog
            // offers "Beenden" once the inner pressure has been balanced for
            // a while.
            EXPECT_TRUE(sim->Do("set compartment 1.013"));
            EXPECT_TRUE(sim->Do("set port3 1"));
            auto* exit = dlg.findChild<QStackedWidget*>(QStringLiteral("exitButtonStack"));
            bool unbalanced = false;
            balancedEnd = exit && RunUntil([&] {
                              unbalanced = unbalanced || exit->currentIndex() == 1;
                              return unbalanced && exit->currentIndex() == 0;
                          });
            Leave(dlg, "closeButton");
        });
        TapOnItsPage("sysEvacuation");
    }
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked[0], QStringLiteral("System evakuieren?"));
    EXPECT_TRUE(valvesOpened);
    EXPECT_TRUE(depotClosed) << "p4 " << sim->Get("p4");
    EXPECT_TRUE(balancedEnd);
    EXPECT_EQ(asked.size(), 1) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(), QStringLiteral("Evakuierung beendet"));
    ExpectDeviceAtRest("evacuation");
    ExpectWindowTakesTaps();
}

// With the inspection key: the sensor information with a sensor's profile,
// then the system information with the device's live values, a firmware
// upgrade of a device that runs an older one, and a new network address
// typed on the keypad, which the host build records and stores as the
// board's start line.
TEST_F(WndServiceRoadOnDevice, InformationFirmwareAndAddressInInspectionMode)
{
    NoteRest();
    SwitchInspectionModeOn();

    const int first = sensorInfoRows[0].code;
    const QString suffix = QLatin1String(sensorInfoRows[0].suffix);
    const QString serial = QString::fromStdString(sim->Get("sensor." + std::to_string(first) + ".serial"));
    QString shownSerial, profileSerial;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgSensorProfile"), [&](QDialog& view) {
            profileSerial = Text(view, "valueSerial");
            Leave(view, "buttonClose");
        });
        script.On(QStringLiteral("DlgSensorInfo"), [&](QDialog& dlg) {
            shownSerial = Text(dlg, (QStringLiteral("serial") + suffix).toLatin1().constData());
            Tap(dlg.findChild<QWidget*>(QLatin1String(sensorInfoDetailsButton) + suffix));
            Leave(dlg, "buttonClose");
        });
        TapOnItsPage("setShowSensorInfo");
    }
    EXPECT_FALSE(serial.isEmpty());
    EXPECT_EQ(shownSerial, serial);
    EXPECT_EQ(profileSerial, serial);
    ExpectDeviceAtRest("sensor information");
    ExpectWindowTakesTaps();

    // The device's record of its application tells of older firmware, which
    // the upgrade replaces.
    ASSERT_TRUE(sim->Do(std::string("set applvers ") + olderFirmware));
    SVersion need = MDFW_INFO.applVers;
    const QString needShown = QStringLiteral("(V%1)").arg(QLatin1String(need.ToStr()));
    const size_t recorded = root.PlatformRecord().size();
    QStringList asked, told;
    bool newerSeen = false;
    QString ipShown;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgQuestion"), [&](QDialog& q) {
            asked << Text(q, "body");
            Leave(q, "buttonAccept");
        });
        script.On(QStringLiteral("DlgStatement"), [&](QDialog& s) {
            told << Text(s, "body");
            Leave(s, "buttonClose");
        });
        script.On(QStringLiteral("DlgIPAdr"), [&](QDialog& pad) {
            Tap(pad, "buttonClr");
            for (const char* key : {"button01", "button00", "buttonDot", "button00", "buttonDot", "button00",
                                    "buttonDot", "button04", "button02"})
                Tap(pad, key);
            Leave(pad, "buttonOk");
        });
        script.On(QStringLiteral("DlgSystemInfo"), [&](QDialog& dlg) {
            Tap(dlg, "mdFirmwareUpgrade");
            newerSeen = RunUntil([&] { return Text(dlg, "marloAppl").endsWith(needShown); });
            Tap(dlg, "buttonIPAdr");
            ipShown = Text(dlg, "ipAdr");
            Leave(dlg, "buttonClose");
        });
        TapOnItsPage("setShowSystemInfo");
    }
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked[0], QStringLiteral("Firmware der Sensoreinheit aktualisieren?"));
    EXPECT_EQ(told, QStringList{QStringLiteral("\nAktualisierung erfolgreich\n")}) << Log();
    EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
    EXPECT_TRUE(newerSeen);
    EXPECT_EQ(ipShown, QStringLiteral("10.0.0.42"));
    std::vector<std::string> record = root.PlatformRecord();
    record.erase(record.begin(), record.begin() + std::min(recorded, record.size()));
#if PRODUCT_ORVANE
    const std::vector<std::string> addressed = {"run ifconfig eth0 10.0.0.42"};
#else
    // The root file system is kept read-only but for the one write.
    const std::vector<std::string> addressed = {"run ifconfig eth0 10.0.0.42", "run mount -w -o remount /",
                                                "run mount -r -o remount /"};
#endif
    EXPECT_EQ(record, addressed);
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 10.0.0.42\n");
    ExpectDeviceAtRest("system information");
    ExpectWindowTakesTaps();
}

// A language chosen in the language dialog and German chosen again: the
// window's texts follow each time. Then the factory settings: the settings
// file holds the defaults, the valves go home, the restart is recorded and
// the program leaves its event loop.
TEST_F(WndServiceRoadOnDevice, LanguageThereAndBackThenFactorySettings)
{
    NoteRest();
    auto* settingsTab = Find<QTabWidget>("settingsTab");
    // Chooses the language of code in the language dialog; the dialog's
    // cancel button as it showed, and whether the settings page's first tab
    // then read tabText.
    auto choose = [&](const char* code, const QString& tabText, QString& cancelText) {
        ModalScript script;
        script.On(QStringLiteral("DlgLanguage"), [&, code](QDialog& dlg) {
            cancelText = dlg.findChild<QPushButton*>(QStringLiteral("buttonCancel"))->text();
            auto* list = dlg.findChild<QListWidget*>(QStringLiteral("listbox"));
            const QList<QListWidgetItem*> items =
                list->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
            const auto it = std::find_if(items.begin(), items.end(), [code](QListWidgetItem* item) {
                return item->whatsThis() == QLatin1String(code);
            });
            if (it == items.end()) {
                ADD_FAILURE() << "no " << code;
                dlg.reject();
                return;
            }
            list->scrollToItem(*it);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(*it).center());
            Leave(dlg, "buttonOk");
        });
        TapOnItsPage("setLanguage");
        // The catalogue's change reaches the window through posted events.
        return RunUntil([&] { return settingsTab->tabText(0) == tabText; });
    };

    QString cancelText;
    EXPECT_TRUE(choose("FR", QStringLiteral("Paramètres"), cancelText))
        << settingsTab->tabText(0).toStdString();
    EXPECT_EQ(cancelText, QStringLiteral("Abbrechen"));
    EXPECT_TRUE(settings.applLanguage == LangCC("FR"));
    EXPECT_GE(ShownAt("Langue modifiée"), 0);

    EXPECT_TRUE(choose("DE", QStringLiteral("Einstellungen"), cancelText))
        << settingsTab->tabText(0).toStdString();
    EXPECT_EQ(cancelText, QStringLiteral("Annuler"));
    EXPECT_TRUE(settings.applLanguage == LangCC("DE"));
    EXPECT_GE(ShownAt("Sprache geändert"), 0);
    ExpectDeviceAtRest("language");
    ExpectWindowTakesTaps();

    // A setting the factory values undo.
    const bool delOldest = settings.delOldestMea;
    TapOnItsPage("setDelOldestMea");
    ASSERT_NE(settings.delOldestMea, delOldest);

    const size_t requests = sim->Requests().size();
    ModalScript script;
    script.On(QStringLiteral("DlgFactorySettings"), [](QDialog& dlg) {
#if PRODUCT_ORVANE
        // Reset instead of the touch-screen calibration.
        Tap(dlg, "checkBoxSetDefaults");
#endif
        Leave(dlg, "buttonAccept");
    });
    // The program's own event loop, as its entry runs it; a restart that
    // never comes ends it with 1.
    QTimer::singleShot(0, window.get(), [this] { TapOnItsPage("setFactoryDefaults"); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(40000);
    const int left = QCoreApplication::exec();
    guard.stop();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(root.PlatformRecord().back(), "run reboot");
    Settings stored = def;
    stored.Load();
    EXPECT_TRUE(stored.ToKeyValue() == def.ToKeyValue());
    EXPECT_EQ(stored.delOldestMea, delOldest);
    // The device took the home positions (on a loaded machine it may read
    // the command after the driver has stopped waiting for its answer).
    EXPECT_TRUE(RunUntil([&] {
        const std::vector<std::string> sent = sim->Requests();
        return std::any_of(sent.begin() + std::min(requests, sent.size()), sent.end(),
                           [](const std::string& r) { return r.compare(0, 10, "W 10000300") == 0; });
    }));
#if !PRODUCT_ORVANE
    EXPECT_TRUE(Logged("Factory defaults. System restart"));
#else
    EXPECT_TRUE(Logged("System restart"));
#endif
}
