// The air-pressure correction end to end: the real window on the simulated
// device at 850 hPa, its settings button, the grid editor importing a grid
// from a host stick and applying it. The Novec 4710 reading follows the new
// grid at once, and the next start loads it from the grid file.
#include "WndMain.h"

#include "Conf.h"
#include "Function2D.h"
#include "ModalScript.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>

namespace {

class WndMainGridDevice : public SimWindowFixture
{
protected:
    // The Novec 4710 content as the device tab shows it now (live values:
    // inspection mode).
    QString NovecShown()
    {
        return Find<QLabel>("chartNovecValue")->text() + Find<QLabel>("sensorNovecValue")->text();
    }
    bool Reads(const char* novec, int tenths)
    {
        return RunUntil([&] {
            return marloDev.GetAmountNovec().Eject() == tenths && NovecShown().contains(QLatin1String(novec));
        });
    }
};

} // namespace

TEST_F(WndMainGridDevice, AnImportedGridCorrectsTheNovecReadingAndIsLoadedAgain)
{
    SysServicesInternal::ForgetMountPointCheck();
    // 5.000 % of Novec 4710 at 850 hPa; without a grid file the factory table
    // takes 0.469 % off.
    Start("set air 850\nset sensor.10.value 5\n", false);
    inspectionMode = true;
    EXPECT_TRUE(Reads("4.5", 45)) << NovecShown().toStdString();

    // A site's grid: 2 % off everywhere.
    root.MakeDir("dev/sda1");
    root.MakeDir("mnt/usb-storage");
    root.WriteFile(std::string("dev/sda1/") + CFG::GridPointFile1,
                   "tag: \"Standort\"\r\n 1500 | 2 | 2\r\n 500 | 2 | 2\r\n | 0 | 100\r\n");
    clocks.Dialogs(0);
    const std::string factory = marloDev.AirPressureCorrection().toString().toStdString();
    {
        // Cancelled: no line, no status text, the grid in use stays.
        ModalScript cancel;
        cancel.On(QStringLiteral("DlgGridPointArray2D"), [](QDialog& dlg) { Click(dlg, "buttonCancel"); });
        Find<QPushButton>("setAirPressureCorrection")->click();
    }
    EXPECT_FALSE(Logged("Altitude correction applied")) << Log();
    EXPECT_NE(Find<QLabel>("statusMessageText")->text(),
              QStringLiteral("Umgebungsdruckkorrektur aktualisiert"));
    EXPECT_EQ(marloDev.AirPressureCorrection().toString().toStdString(), factory);

    QStringList statements;
    ModalScript script;
    script.On(QStringLiteral("DlgQuestion"), [](QDialog& dlg) { Click(dlg, "buttonAccept"); });
    script.On(QStringLiteral("DlgStatement"), [&](QDialog& dlg) {
        statements << dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
        dlg.close();
    });
    script.On(QStringLiteral("DlgGridPointArray2D"), [](QDialog& dlg) {
        Click(dlg, "importGridPoints");
        Click(dlg, "buttonApply");
    });
    Find<QPushButton>("setAirPressureCorrection")->click();

    EXPECT_EQ(statements, QStringList{"Stützpunkte erfolgreich importiert."});
    EXPECT_TRUE(Logged("[Pellix] Altitude correction applied\n")) << Log();
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(),
              QStringLiteral("Umgebungsdruckkorrektur aktualisiert"));
    EXPECT_EQ(marloDev.AirPressureCorrection().tag(), QStringLiteral("Standort"));
    EXPECT_TRUE(Reads("3.0", 30)) << NovecShown().toStdString() << " " << marloDev.GetAmountNovec().Eject();
    const std::string file = root.ReadFile(std::string(CFG::SettFileFolder) + "/" + CFG::GridPointFile1);
    EXPECT_EQ(file, marloDev.AirPressureCorrection().toString().toStdString());

    // The next start.
    wndMain = nullptr;
    window.reset();
    marloDev.AirPressureCorrection().clear();
    Build();
    inspectionMode = true;
    EXPECT_EQ(marloDev.AirPressureCorrection().tag(), QStringLiteral("Standort"));
    EXPECT_TRUE(Reads("3.0", 30)) << NovecShown().toStdString() << " " << marloDev.GetAmountNovec().Eject();
}
