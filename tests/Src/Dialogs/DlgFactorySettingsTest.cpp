// Factory settings: the form of the product, the choice between touch-screen
// calibration and reset (Orvane) or the confirmed reset (Pellix, Tavrin),
// the settings file, the valves homed and the restart recorded by the host
// build, which leaves the event loop and never reaches the machine; a
// calibration that cannot be asked for is shown and restarts nothing.
#include "DlgFactorySettings.h"
#include "BoardRoot.h"
#include "Conf.h"
#include "DialogFixture.h"
#include "MDStandIn.h"
#include "ModalScript.h"
#include "Platform.h"
#include "RunEvents.h"
#include "VZFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DlgFactorySettingsTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        root.MakeDir(CFG::SettFileFolder);
        marloDev.AttachStandIn(device);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        device.ClearLog();
    }
    void TearDown() override
    {
        marloDev.CloseLine();
        DialogFixture::TearDown();
    }

    // Opens the dialog as the window's slot does, inside an event loop of
    // its own, and taps the buttons named by taps in turn. True when the
    // loop was left by the restart; the program's log meanwhile in log.
    bool Open(std::vector<const char*> taps)
    {
        script.On(QStringLiteral("DlgFactorySettings"), [taps](QDialog& dlg) {
            for (const char* tap : taps)
                Click(dlg, tap);
        });
        script.On(QStringLiteral("DlgStatement"), [this](QDialog& dlg) {
            statements << dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
        });
        testing::internal::CaptureStdout();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&loop] {
            DlgFactorySettings::Show();
            // Only a loop still running gets here.
            QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
        });
        const bool left = loop.exec() == 0;
        ResumeEventLoops();
        log = testing::internal::GetCapturedStdout();
        return left;
    }

    bool Homed() const
    {
        for (const MDStandIn::Write& w : device.Writes())
            if (w.loc == srvHomePositions.GetLoc())
                return true;
        return false;
    }

    std::string SettingsFile() const
    {
        const std::string path(VZ::PATH_Merge(CFG::SettFileFolder, CFG::SettFileName));
        return root.Exists(Platform::BoardPath(path)) ? root.ReadFile(Platform::BoardPath(path))
                                                      : std::string();
    }

    // The settings the file holds.
    static Settings Stored()
    {
        Settings s = def;
        s.Load();
        return s;
    }

    static std::string Tagged(const char* line) { return std::string(CFG::LogTag) + line; }

    BoardRoot root;
    MDStandIn device;
    ModalScript script;
    QStringList statements;
    std::string log;
};

} // namespace

TEST_F(DlgFactorySettingsTest, FormOfTheProduct)
{
    DlgFactorySettings dlg;
    EXPECT_EQ(dlg.findChild<QLabel*>("headerTxt")->text(), QStringLiteral("Werkseinstellungen"));
    EXPECT_EQ(dlg.findChild<QLabel*>("body_3")->text(), QStringLiteral("(Gerät wird neu gestartet)"));
    EXPECT_TRUE(dlg.findChild<QLabel*>("body_3")->font().bold());
    EXPECT_EQ(dlg.findChild<QPushButton*>("buttonAccept")->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dlg.findChild<QPushButton*>("buttonReject")->text(), QStringLiteral("Abbrechen"));
    EXPECT_FALSE(dlg.findChild<QPushButton*>("buttonReject")->isDefault());
    for (QAbstractButton* button : dlg.findChildren<QAbstractButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    EXPECT_EQ(dlg.parentWidget(), &parent);
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dlg.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
#if PRODUCT_ORVANE
    EXPECT_EQ(dlg.size(), QSize(409, 331));
    EXPECT_EQ(dlg.findChild<QLabel*>("body")->text(), QStringLiteral("Touchscreen kalibieren"));
    EXPECT_EQ(dlg.findChild<QLabel*>("body_2")->text(),
              QStringLiteral("Alle Einstellungen auf Werksvorgaben zurücksetzen"));
    auto* calibrate = dlg.findChild<QCheckBox*>("checkBoxCalibrateTS");
    auto* reset = dlg.findChild<QCheckBox*>("checkBoxSetDefaults");
    EXPECT_TRUE(calibrate->isChecked());
    EXPECT_FALSE(reset->isChecked());
    // Exactly one is ticked, whatever is tapped.
    calibrate->click();
    EXPECT_TRUE(calibrate->isChecked());
    reset->click();
    EXPECT_FALSE(calibrate->isChecked());
    EXPECT_TRUE(reset->isChecked());
#else
    EXPECT_EQ(dlg.size(), QSize(409, 250));
    EXPECT_EQ(dlg.findChild<QLabel*>("body_2")->text(),
              QStringLiteral("Alle Einstellungen auf Werksvorgaben zurücksetzen?"));
    EXPECT_EQ(dlg.findChild<QCheckBox*>(), nullptr);
    EXPECT_EQ(dlg.findChild<QLabel*>("body"), nullptr);
#endif
}

TEST_F(DlgFactorySettingsTest, AbbrechenChangesAndWritesNothing)
{
    settings.inspJobPasses = 7;
    const Settings before = settings;
    EXPECT_FALSE(Open({"checkBoxSetDefaults", "buttonReject"}));
    EXPECT_TRUE(settings.ToKeyValue() == before.ToKeyValue());
    EXPECT_EQ(SettingsFile(), "");
    EXPECT_FALSE(root.Exists("root/calibTS.trig"));
    EXPECT_TRUE(root.PlatformRecord().empty());
    EXPECT_FALSE(Homed());
    EXPECT_EQ(log.find("restart"), std::string::npos) << log;
}

#if PRODUCT_ORVANE
// "Ok" as the dialog opens asks for the calibration and keeps the settings;
// with the reset ticked the file holds the factory values and no
// calibration is asked for. Either way the settings are saved, the valves go
// home and the restart is recorded, never made.
TEST_F(DlgFactorySettingsTest, CalibrationOrResetThenRestart)
{
    const struct
    {
        const char* what;
        std::vector<const char*> taps;
        bool reset;
    } cases[] = {
        {"Ok as opened", {"buttonAccept"}, false},
        {"calibration tapped, Ok", {"checkBoxSetDefaults", "checkBoxCalibrateTS", "buttonAccept"}, false},
        {"reset", {"checkBoxSetDefaults", "buttonAccept"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(root("root/calibTS.trig").c_str());
        std::remove(root("platform.log").c_str());
        root.MakeDir("root");
        device.ClearLog();
        settings = def;
        settings.inspJobPasses = 7;
        settings.meaRecentName = QStringLiteral("TRAFO 3");
        const Settings expected = c.reset ? def : settings;

        EXPECT_TRUE(Open(c.taps));
        EXPECT_TRUE(Stored().ToKeyValue() == expected.ToKeyValue());
        EXPECT_TRUE(settings.ToKeyValue() == expected.ToKeyValue());
        if (c.reset) {
            EXPECT_FALSE(root.Exists("root/calibTS.trig"));
        } else {
            EXPECT_EQ(root.ReadFile("root/calibTS.trig"), std::string("...\0", 4));
        }
        EXPECT_TRUE(Homed());
        EXPECT_EQ(root.PlatformRecord(), std::vector<std::string>{"run reboot"});
        const size_t restart = log.find(Tagged("System restart\n"));
        EXPECT_NE(restart, std::string::npos) << log;
        EXPECT_LT(restart, log.find(Tagged("Host: run reboot"))) << log;
        EXPECT_TRUE(statements.isEmpty());
    }
}

// A trigger that cannot be written would restart the board without the
// calibration: the operator is told, and nothing else happens.
TEST_F(DlgFactorySettingsTest, AnUnwritableTriggerIsShownAndRestartsNothing)
{
    root.WriteFile("root", "a file where the folder belongs");
    settings.inspJobPasses = 7;
    EXPECT_FALSE(Open({"buttonAccept"}));
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0], QStringLiteral("Touchscreen-Kalibrierung kann nicht angefordert werden.\n\n"
                                            "Das Gerät wird nicht neu gestartet."));
    EXPECT_NE(
        log.find(Tagged("Touch screen calibration not requested: /root/calibTS.trig cannot be written")),
        std::string::npos)
        << log;
    EXPECT_EQ(log.find("System restart"), std::string::npos) << log;
    EXPECT_TRUE(root.PlatformRecord().empty());
    EXPECT_FALSE(Homed());
    EXPECT_EQ(SettingsFile(), "");
}
#else
TEST_F(DlgFactorySettingsTest, ConfirmedResetThenRestart)
{
    settings.inspJobPasses = 7;
    settings.meaRecentName = QStringLiteral("TRAFO 3");
    EXPECT_TRUE(Open({"buttonAccept"}));
    EXPECT_TRUE(Stored().ToKeyValue() == def.ToKeyValue());
    EXPECT_TRUE(settings.ToKeyValue() == def.ToKeyValue());
    EXPECT_TRUE(Homed());
    EXPECT_EQ(root.PlatformRecord(), std::vector<std::string>{"run reboot"});
    const size_t restart = log.find(Tagged("Factory defaults. System restart\n"));
    EXPECT_NE(restart, std::string::npos) << log;
    EXPECT_LT(restart, log.find(Tagged("Host: run reboot"))) << log;
}
#endif

// Factory values that cannot be stored (a full or read-only card) would be
// lost with the restart and the old settings back: the operator is told,
// the settings stay as they were, and nothing restarts.
TEST_F(DlgFactorySettingsTest, FactorySettingsThatCannotBeStoredAreShownAndRestartNothing)
{
    const std::string file(VZ::PATH_Merge(CFG::SettFileFolder, CFG::SettFileName));
    root.MakeDir(file + "/in-the-way");
    root.MakeDir("root");
    settings.inspJobPasses = 7;
    settings.meaRecentName = QStringLiteral("TRAFO 3");
    const Settings before = settings;
#if PRODUCT_ORVANE
    EXPECT_FALSE(Open({"checkBoxSetDefaults", "buttonAccept"}));
#else
    EXPECT_FALSE(Open({"buttonAccept"}));
#endif
    ASSERT_EQ(statements.size(), 1);
    EXPECT_EQ(statements[0], QStringLiteral("Werkseinstellungen können nicht gespeichert werden.\n\n"
                                            "Das Gerät wird nicht neu gestartet."));
    EXPECT_NE(log.find(Tagged("Factory settings cannot be stored: no system restart\n")), std::string::npos)
        << log;
    EXPECT_EQ(log.find("System restart"), std::string::npos) << log;
    EXPECT_TRUE(settings.ToKeyValue() == before.ToKeyValue());
    EXPECT_TRUE(root.PlatformRecord().empty());
    EXPECT_FALSE(Homed());
    EXPECT_FALSE(root.Exists("root/calibTS.trig"));
}

// A refused restart is logged; the program runs on.
TEST_F(DlgFactorySettingsTest, ARefusedRestartIsLogged)
{
    root.WriteFile("platform.fail", "run reboot\n");
    root.MakeDir("root");
    EXPECT_FALSE(Open({"buttonAccept"}));
    EXPECT_TRUE(Homed());
    EXPECT_NE(log.find(Tagged("System restart refused")), std::string::npos) << log;
}
