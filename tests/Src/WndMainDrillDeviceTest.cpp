// Fault drills during a measurement, as an operator meets them: the real main
// window with its real dialogs operated by their buttons, the job state
// machine and the driver over the line to the simulated device on a clock
// ten times as fast. Each drill ends as the program ends that fault, while a
// timer on the GUI thread keeps beating and the window answers a click; the
// measurements stored before stay whole and listed, and whatever the drill
// stores is a whole file. The stored files are judged by a reader of this
// test, not by the program's own.
//
// The battery below its limit and the housing too hot during a measurement
// are drilled in WndMainLiveDeviceTest.cpp; a kill during a save in
// MainKillDrillDeviceTest.cpp.
#include "Conf.h"
#include "GoodSample.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "MeaSample.h"
#include "ModalScript.h"
#include "OpenDialog.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using JSM = JobStateMachine;

// How many measurements the card holds before each drill.
const int Earlier = 3;

// A measurement file as it must stand on the card: lines of key = "value"
// each ended by CR LF, a key of letters, digits and "-_.", a value without
// quotes or line ends, and the signature among them. Empty when whole, else
// what is wrong.
std::string WholeMeaFault(const std::string& bytes)
{
    if (bytes.empty())
        return "empty";
    bool signature = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos)
            return "no line end after byte " + std::to_string(pos);
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        size_t k = 0;
        while (k < line.size() && (isalnum(static_cast<unsigned char>(line[k])) || line[k] == '-' ||
                                   line[k] == '_' || line[k] == '.'))
            ++k;
        const std::string key = line.substr(0, k);
        size_t v = line.find_first_not_of(' ', k);
        if (key.empty() || v == std::string::npos || line[v] != '=')
            return "no key = in: " + line;
        v = line.find_first_not_of(' ', v + 1);
        if (v == std::string::npos || line[v] != '"' || line.back() != '"' || v + 1 > line.size() - 1 ||
            line.find_first_of("\"\r\n", v + 1) != line.size() - 1)
            return "no quoted value in: " + line;
        signature = signature || (key == "A-Signature" && line.size() - v > 2);
    }
    return signature ? std::string() : "no signature";
}

class WndDrillOnDevice : public WndOnDeviceFixture
{
protected:
    static constexpr int Scale = 5;

    std::string Scenario() const override { return goodSample; }
    void AdjustSettings() override
    {
        settings.autoPumpBack = false;
        settings.autoMeaBEnabled = false;
        settings.autoMeaCEnabled = false;
        // The card holds some measurements already when the window lists it.
        for (int n = 1; n <= Earlier; ++n) {
            const Mea m = SampleMea(n);
            const VZ::String name = Mea::CreateFilename(m.dateTime);
            ASSERT_TRUE(m.Save(name));
            earlier[name.Adr()] = root.ReadFile(std::string(CFG::MeaFilesFolder) + "/" + name.Adr());
        }
    }
    void SetUp() override
    {
        WndOnDeviceFixture::SetUp();
        // Half the fixture's pace: the job checks the back pressure three job
        // seconds after opening the outlet, and on a loaded machine the
        // driver's last reading of it may still be from before; the drills
        // run beside many other device tests.
        clocks.Device(Scale);
        ASSERT_TRUE(sim->Do("timescale " + std::to_string(Scale)));
        QObject::connect(&heart, &QTimer::timeout, [this] { ++beats; });
        heart.start(20);
        script.reset(new ModalScript);
        // The boxes a drill may open: read and closed as the operator does.
        script->On(QStringLiteral("DlgError"), [this](QDialog& dlg) {
            errors.push_back(Text(dlg, "body"));
            errorTags.push_back(Text(dlg, "errNoText"));
            Click(dlg, "buttonClose");
        });
        script->On(QStringLiteral("DlgStatement"), [this](QDialog& dlg) {
            statements.push_back(Text(dlg, "body"));
            Click(dlg, "buttonClose");
        });
        script->On(QStringLiteral("DlgMeaStart"), [](QDialog& dlg) { Click(dlg, "buttonStartB"); });
        script->On(QStringLiteral("DlgKeyboard"), [](QDialog& dlg) { Click(dlg, "buttonOk"); });
        script->On(QStringLiteral("DlgMeaResult"), [this](QDialog& dlg) {
            ++results;
            Click(dlg, "buttonClose");
        });
        script->On(QStringLiteral("DlgMeaFollowUp"), [this](QDialog& dlg) {
            ++followUps;
            Click(dlg, "buttonQuit");
        });
    }
    void TearDown() override
    {
        heart.stop();
        script.reset();
        WndOnDeviceFixture::TearDown();
    }

    static QString Text(QDialog& dlg, const char* name)
    {
        auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    // The operator taps the measurement button; the start choice (depot),
    // the offered name, and the job running.
    void StartMeasurement()
    {
        Find("startMea")->click();
        ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); })) << Log();
    }
    // The sample flows past the sensors and the driver has read the back
    // pressure settled (a reading kept from the moment the cell filled
    // against the closed outlet would end the job on its own).
    bool RunUntilFlowing()
    {
        return RunUntil([] {
                   const VZ::FixPnt3 back = marloDev.GetPressure(MarloDev::PRESSENS_BACK)[Pressure::BAR];
                   return !jobSTM.IsRunning() ||
                          (jobSTM.GetPhase() == 4 && back.Eject() != VZ::INVALID && back < 0.005);
               }) &&
               jobSTM.IsRunning();
    }
    // The window is idle again: no job, no dialog, the start buttons shown.
    bool RunUntilIdle()
    {
        return RunUntil([this] {
            return !jobSTM.IsRunning() && !QApplication::activeModalWidget() &&
                   window->findChild<QStackedWidget*>(QStringLiteral("jobStackedWidget"))->currentIndex() ==
                       0;
        });
    }

    QAbstractButton* Find(const char* name)
    {
        return window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    // The GUI thread kept beating since from, and the window answers a tap
    // on its measurements tab, which lists every file of the card.
    void ExpectResponsive(long from)
    {
        RunEventsFor(100);
        EXPECT_GT(beats, from) << "the GUI thread stood still";
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"));
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        EXPECT_EQ(tabs->currentIndex(), 1);
        auto* table = window->findChild<QTableView*>(QStringLiteral("meaTable"));
        EXPECT_EQ(table->model()->rowCount(), int(MeaFiles().size()));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        EXPECT_EQ(tabs->currentIndex(), 0);
    }

    // The measurement files of the card.
    QStringList MeaFiles() const
    {
        return QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
            .entryList({QStringLiteral("*.mea")}, QDir::Files);
    }
    // The earlier measurements are there unchanged, every file on the card is
    // whole, and nothing else lies beside them but the index; the names of
    // the files the drill added.
    std::vector<std::string> ExpectCardWhole()
    {
        std::vector<std::string> added;
        for (const auto& e : earlier)
            EXPECT_EQ(root.ReadFile(std::string(CFG::MeaFilesFolder) + "/" + e.first), e.second) << e.first;
        const QStringList all = QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
                                    .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& f : all) {
            const std::string name = f.toStdString();
            if (name == CFG::MeaHdrFile)
                continue;
            EXPECT_TRUE(f.endsWith(QLatin1String(".mea"))) << "left on the card: " << name;
            if (!f.endsWith(QLatin1String(".mea")))
                continue;
            EXPECT_EQ(WholeMeaFault(root.ReadFile(std::string(CFG::MeaFilesFolder) + "/" + name)), "")
                << name;
            if (!earlier.count(name))
                added.push_back(name);
        }
        return added;
    }
    // The job ended by a failed component: the error box of the measurement
    // with its cause and tag, no balance after it, and the window idle.
    void ExpectEndedByComponentFailure(JSM::StopCause cause)
    {
        ASSERT_TRUE(RunUntil([&] { return !errors.empty(); })) << Log();
        ASSERT_TRUE(RunUntilIdle()) << Log();
        const JSM::Snapshot snap = jobSTM.GetSnapshot();
        EXPECT_EQ(snap.type, JSM::TYPE_B);
        EXPECT_EQ(snap.stopCategory, JSM::COMPONENT_FAILURE) << snap.stopCause << Log();
        if (cause != JSM::UNDEFINED) {
            EXPECT_EQ(snap.stopCause, cause) << Log();
        }
        ASSERT_EQ(errors.size(), 1u);
        // The box shows the line breaks as paragraph breaks.
        EXPECT_EQ(errors[0],
                  QString(QStringLiteral("Messung abgebrochen!\n\n") + JSM::PrintStopCause(snap.stopCause))
                      .replace(QLatin1Char('\n'), QStringLiteral("<p>")));
        EXPECT_EQ(errorTags[0], JSM::PrintStateTag(snap.type, snap.lastPhase, snap.stopCause));
        EXPECT_FALSE(Logged("Job F initiated")) << Log();
        EXPECT_EQ(followUps, 0);
        EXPECT_EQ(results, 0);
        // A measurement recorded before the end is stored all the same.
        EXPECT_EQ(Count(std::string(CFG::LogTag) + "Measurement saved as \""), Count("Record Measurement"));
    }

    std::map<std::string, std::string> earlier; // file name -> bytes
    QTimer heart;
    long beats = 0;
    std::unique_ptr<ModalScript> script;
    std::vector<QString> errors, errorTags, statements;
    int results = 0, followUps = 0;
};

// The device falls silent while the sample flows: the job ends with a failed
// component, nothing follows it, and the home positions it could not deliver
// go out once the device answers again.
TEST_F(WndDrillOnDevice, DeviceSilentDuringTheFlow)
{
    StartMeasurement();
    ASSERT_TRUE(RunUntilFlowing()) << Log();
    const long atFault = beats;
    ASSERT_TRUE(sim->Do("silent on"));
    ExpectEndedByComponentFailure(JSM::UNDEFINED);
    ExpectResponsive(atFault);

    ASSERT_TRUE(sim->Do("silent off"));
    ASSERT_TRUE(RunUntil([] { return !marloDev.HomePositionsOwed(); })) << Log();
    EXPECT_EQ(sim->Get("valve1"), "0");
    EXPECT_EQ(sim->Get("compressor"), "0");
    ExpectCardWhole();
    ExpectResponsive(atFault);
}

// The device is unplugged while the sample flows and plugged in again: the
// job ends as on silence; the device, powered up afresh, is read again and
// takes the home positions the end of the job owed it.
TEST_F(WndDrillOnDevice, DeviceDisconnectsAndComesBack)
{
    StartMeasurement();
    ASSERT_TRUE(RunUntilFlowing()) << Log();
    const long atFault = beats;
    ASSERT_TRUE(sim->Do("disconnect"));
    ExpectEndedByComponentFailure(JSM::UNDEFINED);
    ExpectResponsive(atFault);

    ASSERT_TRUE(sim->Do("connect"));
    ASSERT_TRUE(RunUntil([] {
        return !marloDev.HomePositionsOwed() &&
               marloDev.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR].Eject() != VZ::INVALID;
    })) << Log();
    EXPECT_EQ(sim->Get("valve1"), "0");
    EXPECT_EQ(sim->Get("compressor"), "0");
    EXPECT_EQ(marloDev.GetValve(MarloDev::VALVE_MAIN), MarloDev::VALVE_CLOSE);
    ExpectCardWhole();
    ExpectResponsive(atFault);
}

// The device answers garbage now and then while the sample flows: broken
// characters and unrelated lines before its answers. The driver asks again
// and skips what is not an answer; the measurement completes and is stored.
TEST_F(WndDrillOnDevice, DeviceAnswersGarbageDuringTheFlow)
{
    StartMeasurement();
    ASSERT_TRUE(RunUntilFlowing()) << Log();
    const long atFault = beats;
    // Apart, so that no repetition meets the next broken answer.
    const char* const faults[] = {"garble 1", "junk 3 2", "garble 1", "junk 1 2", "garble 1"};
    for (const char* fault : faults) {
        ASSERT_TRUE(sim->Do(fault)) << fault;
        const size_t until = sim->ReceivedCount() + 6;
        RunUntil([&] { return sim->ReceivedCount() >= until || !jobSTM.IsRunning(); });
    }
    ASSERT_TRUE(RunUntil([&] { return results == 1; }, 60000)) << Log();
    ASSERT_TRUE(RunUntilIdle()) << Log();
    EXPECT_TRUE(errors.empty()) << errors[0].toStdString();
    EXPECT_EQ(ShownAt("Messung abgeschlossen") >= 0, true);
    const std::vector<std::string> added = ExpectCardWhole();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Measurement saved as \"" + added[0] + "\""));
    ExpectResponsive(atFault);
}

// A valve sticks while the sample flows: the check of every second finds it
// failed, the job ends with the valve failure and nothing follows.
TEST_F(WndDrillOnDevice, ValveSticksDuringTheFlow)
{
    StartMeasurement();
    ASSERT_TRUE(RunUntilFlowing()) << Log();
    const long atFault = beats;
    ASSERT_TRUE(sim->Do("fail valve6 on"));
    ASSERT_TRUE(sim->Do("set valve6 7"));
    ExpectEndedByComponentFailure(JSM::VALVE_FAILURE);
    // A measurement recorded before the end is stored whole.
    ExpectCardWhole();
    ExpectResponsive(atFault);
}

// The card is full when the measurement is saved: the operator is told, the
// measurement is lost, and the sequence goes on (result, balance, follow-up
// choice); the earlier measurements stay, nothing half-written is left.
TEST_F(WndDrillOnDevice, CardFullDuringTheSave)
{
    root.WriteFile("platform.fail", std::string("write ") + CFG::MeaFilesFolder + "/\n");
    StartMeasurement();
    const long atFault = beats;
    ASSERT_TRUE(RunUntil([&] { return followUps == 1; }, 60000)) << Log();
    ASSERT_TRUE(RunUntilIdle()) << Log();
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Error saving measurement file")) << Log();
    EXPECT_FALSE(Logged("Measurement saved as"));
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0], QStringLiteral("<b>Fehler ...</b><br>Messung konnte nicht gespeichert werden."));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(Logged("Job F initiated"));
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED);
    EXPECT_TRUE(ExpectCardWhole().empty());
    bool recorded = false;
    for (const std::string& line : root.PlatformRecord())
        recorded = recorded || (line.rfind(std::string("write ") + CFG::MeaFilesFolder + "/", 0) == 0 &&
                                line.find(" -> failed") != std::string::npos);
    EXPECT_TRUE(recorded);
    ExpectResponsive(atFault);

    // Room again: the next measurement is stored.
    root.WriteFile("platform.fail", "");
    StartMeasurement();
    ASSERT_TRUE(RunUntil([&] { return followUps == 2; }, 60000)) << Log();
    ASSERT_TRUE(RunUntilIdle()) << Log();
    EXPECT_EQ(ExpectCardWhole().size(), 1u);
    ExpectResponsive(atFault);
}

// The stick is pulled while all measurements are copied to it: the transfer
// stops with its failure, "Abbrechen" releases the stick, the status line
// says the transfer was broken off, and the card keeps every file. The next
// stick takes the whole transfer.
TEST_F(WndDrillOnDevice, StickPulledDuringACopy)
{
    root.MakeDir("dev/sda1"); // the stick, plugged
    const long atFault = beats;
    QString info, action;
    std::string copiedBeforePull, pulledBytes;
    script->On(QStringLiteral("DlgSaveAs"), [](QDialog& dlg) {
        Click(dlg, "checkBoxSaveNative");
        Click(dlg, "buttonAccept");
    });
    // Acts on the transfer dialog once it is broken off or through; pull
    // pulls the stick once the first file is on it.
    const auto transfer = [&](bool pull) {
        script->On(QStringLiteral("DlgMeaCopy"), [&, pull](QDialog& dlg) {
            auto* progress = dlg.findChild<QProgressBar*>(QStringLiteral("copyProgress"));
            QObject::connect(progress, &QProgressBar::valueChanged, &dlg, [&, pull](int value) {
                if (!pull || value != 1)
                    return;
                const QStringList copied =
                    QDir(QString::fromStdString(root("dev/sda1/Measurements"))).entryList(QDir::Files);
                if (copied.size() == 1) {
                    copiedBeforePull = copied.first().toStdString();
                    pulledBytes = root.ReadFile("dev/sda1/Measurements/" + copiedBeforePull);
                }
                ASSERT_TRUE(QDir(QString::fromStdString(root("dev/sda1"))).removeRecursively());
            });
            auto* exit = dlg.findChild<QPushButton*>(QStringLiteral("exitButton"));
            auto* poll = new QTimer(&dlg);
            QObject::connect(poll, &QTimer::timeout, &dlg, [&, exit, poll] {
                auto* infoText = dlg.findChild<QLabel*>(QStringLiteral("infoText"));
                if (!infoText->text().startsWith(QStringLiteral("Kopiervorgang abgebrochen")) &&
                    exit->text() != QStringLiteral("Schliessen"))
                    return;
                poll->stop();
                info = infoText->text();
                action = dlg.findChild<QLabel*>(QStringLiteral("actionText"))->text();
                exit->click();
            });
            poll->start(5);
        });
        const size_t before = Statuses().size();
        Find("meaTransferAll")->click(); // returns once the transfer dialog has closed
        EXPECT_TRUE(RunUntil([&] { return Statuses().size() > before; })) << Log();
        return Statuses().empty() ? QString() : Statuses().back();
    };
    window->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->setCurrentIndex(1);

    EXPECT_EQ(transfer(true), QStringLiteral("Übertragung abgebrochen"));
    EXPECT_EQ(info, QStringLiteral("Kopiervorgang abgebrochen ..."));
    EXPECT_EQ(action, QStringLiteral("Fehler bei Übertragung der Messung"));
    ASSERT_TRUE(earlier.count(copiedBeforePull)) << copiedBeforePull;
    EXPECT_EQ(pulledBytes, earlier[copiedBeforePull]);
    EXPECT_TRUE(ExpectCardWhole().empty());
    ExpectResponsive(atFault);

    // Another stick: mounted where the pulled one was, it takes every file.
    root.MakeDir("dev/sda1");
    EXPECT_EQ(transfer(false), QStringLiteral("Übertragung abgeschlossen"));
    EXPECT_EQ(action, QStringLiteral("Kopiervorgang abgeschlossen"));
    for (const auto& e : earlier)
        EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/" + e.first), e.second) << e.first;
    // Each stick mounted and released, none refused.
    std::string mounts;
    for (const std::string& line : root.PlatformRecord()) {
        if (line.rfind("mount ", 0) == 0 || line.rfind("umount ", 0) == 0)
            mounts += line.substr(0, 1) + (line.find(" -> failed") != std::string::npos ? "!" : "");
    }
    EXPECT_EQ(mounts, "mumu");
    EXPECT_TRUE(ExpectCardWhole().empty());
    ExpectResponsive(atFault);
}

} // namespace
