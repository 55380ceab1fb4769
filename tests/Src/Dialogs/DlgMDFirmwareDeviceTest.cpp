// The firmware upgrade end to end: the real window with the global driver on
// the simulated device's line, the upgrade run as the system information
// runs it, and the device's faults of the upgrade (unacknowledged records,
// wrong read-backs, another board, no program loader, an application that
// does not start) injected by the simulator. And a device with older
// firmware, upgraded by the window's second stage at start-up.
#include "DlgMDFirmware.h"
#include "Globals.h"
#include "MDFirmware.h"
#include "ModalScript.h"
#include "PrintQString.h"
#include "SimWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The record the faults are aimed at, and the one after it.
const VZ::SInt32 Faulty = 5;

std::string Loc(VZ::SInt32 record)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", unsigned(MDFW_DATA_TABLE[record].loc));
    return buf;
}

struct Case
{
    const char* what;
    std::string faults; // simulator commands once the device is connected
    bool result;
    // The upgrade's log line after the tag (to its end), or "" for none.
    std::string programming, verifying, identifying;
    QString box;
    const char* modeAfter; // the simulated device's mode afterwards
    int faultyWrites;      // writes of the faulty record
    int faultyReads;       // reads of the faulty record
};

// Names the case in gtest's output.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

std::string Dots(int n)
{
    return std::string(size_t(n), '.');
}

// The dots that follow prefix in text (each a try the device did not take),
// and in end the rest of the line; no dots and no end when prefix is not in text.
size_t DotsAfter(const std::string& text, const std::string& prefix, std::string& end)
{
    end.clear();
    size_t at = text.find(prefix);
    if (at == std::string::npos)
        return 0;
    at += prefix.size();
    const size_t dotsEnd = std::min(text.find_first_not_of('.', at), text.size());
    const size_t lineEnd = text.find('\n', dotsEnd);
    end = text.substr(dotsEnd, lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - dotsEnd);
    return dotsEnd - at;
}

const std::string Programming = "Marlo device: Programming ...";
const std::string Verifying = "Marlo device: Verifying   ...";
const std::string Entering = "Marlo device: Entering program loader mode ... failed ";

// Every dot of the upgrade's lines in log: the tries the device did not take.
size_t Tries(const std::string& log)
{
    size_t tries = 0;
    for (const std::string* prefix : {&Programming, &Verifying}) {
        for (size_t at = log.find(*prefix); at != std::string::npos; at = log.find(*prefix, at)) {
            at += prefix->size();
            tries += std::min(log.find_first_not_of('.', at), log.size()) - at;
        }
    }
    return tries;
}

// The tries that a busy machine may have cost by holding the simulated
// device up since its last count of it. Its answer misses its try only when
// the device was held up for most of the 0.2 s that the try waits for it: by
// the delay of the turn that took the request in and that of the turn after
// it, at least 180 ms together, of which 131 ms at least in delays of 50 ms
// or more. So one try for every 120 ms of delays of 50 ms or more, and none
// on a machine that never held the device up that long. The kernel's
// workers that carry the line's bytes can hold an answer up as well, which
// this count does not see: a try lost that way fails the test, on a busy
// machine only; no fault of the upgrade passes for it.
size_t BusyTries(SimDevice& sim)
{
    const int held = sim.Held(50);
    EXPECT_GE(held, 0);
    return size_t(std::max(held, 0) / 120);
}

// The log with the dots of the upgrade's lines left out. Each dot is a try
// the device did not take, and a busy machine may keep the simulated device
// from a record's time now and then: a test that does not count the tries
// reads the lines without them, and checks their number with ExpectTries.
std::string WithoutTries(std::string log)
{
    for (const std::string* prefix : {&Programming, &Verifying}) {
        for (size_t at = log.find(*prefix); at != std::string::npos; at = log.find(*prefix, at)) {
            at += prefix->size();
            log.erase(at, std::min(log.find_first_not_of('.', at), log.size()) - at);
        }
    }
    return log;
}

// The log holds the tries that the device's faults refused, and no more than
// a busy machine may have cost since the device's last count of it.
void ExpectTries(const std::string& log, size_t refused, SimDevice& sim)
{
    const size_t tries = Tries(log), busy = BusyTries(sim);
    EXPECT_GE(tries, refused) << log;
    EXPECT_LE(tries, refused + busy) << "held up for " << busy << " tries\n" << log;
}

std::vector<Case> Cases()
{
    const std::string rec = Loc(Faulty).substr(4), next = Loc(Faulty + 1).substr(4);
    return {
        {"clean", "", true, Programming + " done\n", Verifying + " done\n", "",
         QStringLiteral("\nAktualisierung erfolgreich\n"), "appl", 1, 1},
        {"nine failures, then success", "noack " + rec + " 9", true, Programming + Dots(9) + " done\n",
         Verifying + " done\n", "", QStringLiteral("\nAktualisierung erfolgreich\n"), "appl", 10, 1},
        {"nine failures on two records each", "noack " + rec + " 9\nnoack " + next + " 9", true,
         Programming + Dots(18) + " done\n", Verifying + " done\n", "",
         QStringLiteral("\nAktualisierung erfolgreich\n"), "appl", 10, 1},
        {"ten failures", "noack " + rec + " 10", false, Programming + Dots(10) + " failed\n", "", "",
         QStringLiteral("Fehler bei Programmierung"), "pgmldr", 10, 0},
        {"bad read-back ten times", "badread " + rec + " on", false, Programming + " done\n",
         Verifying + Dots(10) + " failed\n", "", QStringLiteral("Verifizierungsfehler"), "pgmldr", 11, 20},
        {"first read bad, second good", "badread " + rec + " 1", true, Programming + " done\n",
         Verifying + " done\n", "", QStringLiteral("\nAktualisierung erfolgreich\n"), "appl", 1, 2},
        {"board type 20", "set boardtype 20", false, "", "", Entering + "(incompatible board type)\n",
         QStringLiteral("Falscher Boardtyp\n\nGefunden: 0x14, Vorgesehen: 0x11\n"), "appl", 0, 0},
        {"no program loader module", "set loader 0", false, "", "", Entering + "(no program loader module)\n",
         QStringLiteral("Kein Programmlader-Modul gefunden"), "appl", 0, 0},
        {"no device", "silent on", false, "", "", Entering + "(device not found)\n",
         QStringLiteral("Keine Sensoreinheit gefunden"), "appl", 0, 0},
        // Written and verified whole, but the application does not start:
        // a failed upgrade.
        {"application does not start", "fail appl on", false, Programming + " done\n", Verifying + " done\n",
         "", QStringLiteral("Fehler bei Programmierung der Sensoreinheit"), "pgmldr", 1, 1},
    };
}

// What the upgrade's dialog shows as each box opens over it: its status
// line and its bar's text, or nothing where it is not shown.
class UnderTheBoxes : public QObject
{
public:
    std::vector<QString> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !box || !box->findChild<QLabel*>(QStringLiteral("body")))
            return false;
        QString under;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("DlgMDFirmware") && w->isVisible()) {
                under = w->findChild<QLabel*>(QStringLiteral("infoText"))->text() + QLatin1Char(' ') +
                        w->findChild<QProgressBar*>(QStringLiteral("progress"))->text();
            }
        }
        shown.push_back(under);
        return false;
    }
};

// The window on the simulated device, and what the device was sent.
class FirmwareSimFixture : public SimWindowFixture
{
protected:
    size_t Writes(VZ::SInt32 record) { return Requests("W " + Loc(record) + " "); }
    size_t Reads(VZ::SInt32 record) { return Requests("R " + Loc(record) + " "); }
    size_t Requests(const std::string& prefix)
    {
        size_t n = 0;
        for (const std::string& r : sim->Requests())
            n += r.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    // The simulated device's image equals the one the program carries.
    void ExpectImageWritten()
    {
        ASSERT_TRUE(sim->Do("mode pgmldr"));
        for (VZ::SInt32 i = 0; i < MDFW_DATA_TABLE_SIZE; ++i) {
            const MemRecord& rec = MDFW_DATA_TABLE[i];
            std::string want;
            for (VZ::SInt32 k = 0; k < rec.num; ++k) {
                char hex[4];
                std::snprintf(hex, sizeof hex, k ? " %02X" : "%02X", rec.data[k]);
                want += hex;
            }
            ASSERT_EQ(sim->Command("peek " + Loc(i) + " " + std::to_string(rec.num)), "ok " + want)
                << "record " << i;
        }
    }
};

class DlgMDFirmwareDevice : public FirmwareSimFixture, public ::testing::WithParamInterface<Case>
{
};

TEST_P(DlgMDFirmwareDevice, UpgradesOrReportsTheFailure)
{
    const Case& c = GetParam();
    Start("", false);
    for (size_t at = 0; at < c.faults.size();) {
        const size_t end = c.faults.find('\n', at);
        ASSERT_TRUE(sim->Do(c.faults.substr(at, end - at))) << c.faults;
        at = end == std::string::npos ? c.faults.size() : end + 1;
    }
    const size_t boxesBefore = Boxes().size();
    UnderTheBoxes under;
    qApp->installEventFilter(&under);
    sim->Held(50); // counted from here

    const bool result = DlgMDFirmware::Show();
    const size_t busy = BusyTries(*sim);

    qApp->removeEventFilter(&under);

    const std::string tag = CFG::LogTag;
    EXPECT_EQ(result, c.result);
    ASSERT_EQ(Boxes().size(), boxesBefore + 1);
    EXPECT_EQ(Boxes().back().text, c.box);
    // Only a device that runs the written image has the upgrade stand
    // complete under its outcome.
    ASSERT_EQ(under.shown.size(), 1u);
    const QString shown = under.shown[0];
    const bool complete = shown.contains(QStringLiteral("Abgeschlossen")),
               full = shown.contains(QStringLiteral("100%"));
    EXPECT_EQ(complete, c.result) << shown.toStdString();
    EXPECT_EQ(full, c.result) << shown.toStdString();
    if (!c.identifying.empty()) {
        EXPECT_TRUE(Logged("\n" + tag + c.identifying)) << c.identifying << "\n" << Log();
    }
    // A busy machine may keep the simulated device from answering a record
    // of its own in time: the record is written again (a failed write as a
    // failed read-back) and the try is a dot of its own on one of the lines.
    // As many as the device says it was held up for, and none beside them: a
    // driver that loses an answer now and then shows here.
    size_t lateTries = 0;
    for (VZ::SInt32 r = 0; r < MDFW_DATA_TABLE_SIZE; ++r) {
        const bool faulted =
            (r == Faulty || r == Faulty + 1) && c.faults.find(Loc(r).substr(4)) != std::string::npos;
        if (!faulted && Writes(r) > 1)
            lateTries += Writes(r) - 1;
    }
    size_t moreDots = 0;
    for (const auto& [prefix, line] :
         {std::make_pair(&Programming, &c.programming), std::make_pair(&Verifying, &c.verifying)}) {
        if (line->empty())
            continue;
        std::string end, loggedEnd;
        const size_t dots = DotsAfter(*line, *prefix, end);
        const size_t logged = DotsAfter(Log(), "\n" + tag + *prefix, loggedEnd);
        EXPECT_EQ(loggedEnd, end) << *line << "\n" << Log();
        EXPECT_GE(logged, dots) << *line << "\n" << Log();
        moreDots += logged - std::min(logged, dots);
    }
    EXPECT_EQ(moreDots, lateTries) << Log();
    EXPECT_LE(lateTries, busy) << Log();
    EXPECT_EQ(Logged(Programming), !c.programming.empty());
    EXPECT_EQ(Logged(Verifying), !c.verifying.empty());
    EXPECT_EQ(Logged(tag + "Enter application ... failed\n"),
              std::string(c.what) == "application does not start");
    ASSERT_TRUE(sim->Do("silent off"));
    EXPECT_EQ(sim->Get("mode"), c.modeAfter);
    EXPECT_EQ(Writes(Faulty), size_t(c.faultyWrites));
    EXPECT_EQ(Reads(Faulty), size_t(c.faultyReads));
    if (c.result) {
        EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
        SVersion need = MDFW_INFO.applVers;
        EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
        // Every record written once, but the one that was refused.
        EXPECT_EQ(Writes(0), 1u);
        EXPECT_EQ(Writes(MDFW_DATA_TABLE_SIZE - 1), 1u);
        ExpectImageWritten();
#if PRODUCT_PELLIX
        // The restarted device is told its Novec table again.
        EXPECT_NE(Log().find("Percentage Sensor: Select table #1.\n", Log().find(Verifying)),
                  std::string::npos)
            << Log();
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DlgMDFirmwareDevice, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// The power fails while the record of the parameter is written: the device
// starts afresh, and its loader needs a whole image again (before the first
// record was taken, the device starts its old application). The upgrade
// enters the loader again and writes the image from its first record, and
// the device ends in the new application.
class DlgMDFirmwarePowerCut : public FirmwareSimFixture, public ::testing::WithParamInterface<VZ::SInt32>
{
};

TEST_P(DlgMDFirmwarePowerCut, TheImageIsWrittenAgainFromItsFirstRecord)
{
    const VZ::SInt32 cut = GetParam();
    Start("", false);
    ASSERT_TRUE(sim->Do("powercut " + Loc(cut).substr(4) + " 1"));

    const bool result = DlgMDFirmware::Show();

    const std::string tag = CFG::LogTag;
    EXPECT_TRUE(result);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, QStringLiteral("\nAktualisierung erfolgreich\n"));
    const std::string upgrade = WithoutTries(Log());
    EXPECT_NE(upgrade.find(tag + Programming + " restarted\n"), std::string::npos) << Log();
    EXPECT_NE(upgrade.find(tag + Programming + " done\n" + tag + Verifying + " done\n"), std::string::npos)
        << Log();
    EXPECT_EQ(sim->Get("mode"), "appl");
    SVersion need = MDFW_INFO.applVers;
    EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_EQ(Writes(0), 2u);
    EXPECT_EQ(Writes(cut), 2u);
    ExpectImageWritten();
    ExpectTries(Log(), 0, *sim);
}

INSTANTIATE_TEST_SUITE_P(Records, DlgMDFirmwarePowerCut,
                         ::testing::Values(0, Faulty, MDFW_DATA_TABLE_SIZE - 1));

class DlgMDFirmwareRestarts : public FirmwareSimFixture
{
};

// A device that starts afresh at every try does not hold the upgrade for
// ever: the tenth start ends it as a record that cannot be written.
TEST_F(DlgMDFirmwareRestarts, ADeviceThatKeepsRestartingEndsTheUpgrade)
{
    Start("", false);
    ASSERT_TRUE(sim->Do("powercut " + Loc(Faulty).substr(4) + " on"));

    EXPECT_FALSE(DlgMDFirmware::Show());

    const std::string tag = CFG::LogTag;
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, QStringLiteral("Fehler bei Programmierung"));
    const std::string upgrade = WithoutTries(Log());
    EXPECT_EQ(Count(upgrade, tag + Programming + " restarted\n"), 9u) << Log();
    EXPECT_EQ(Count(upgrade, tag + Programming + " failed\n"), 1u) << Log();
    EXPECT_EQ(Writes(Faulty), 10u);
    EXPECT_EQ(sim->Get("mode"), "pgmldr");
    ExpectTries(Log(), 0, *sim);
}

class DlgMDFirmwareStartUp : public SimWindowFixture
{
protected:
    // An application version before the one the program carries.
    static std::string OlderVersion()
    {
#if PRODUCT_ORVANE
        return "5.3";
#else
        return "6.2";
#endif
    }
};

// A device with older firmware is upgraded by the second stage, which then
// goes on with the device in its new application.
TEST_F(DlgMDFirmwareStartUp, OlderFirmwareIsUpgradedAtStartUp)
{
    const std::string older = OlderVersion();
    Start("set applvers " + older + "\n", false);
    SVersion need = MDFW_INFO.applVers;
    const std::string tag = CFG::LogTag;
    EXPECT_TRUE(Logged(tag + "MDev version disparity (has: " + older + ", need: " + need.ToStr() + ")\n"));
    EXPECT_NE(WithoutTries(Log()).find(tag + Programming + " done\n" + tag + Verifying + " done\n"),
              std::string::npos)
        << Log();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("\nAktualisierung erfolgreich\n"));
    EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    // The version check came first, the upgrade within the second stage.
    EXPECT_LT(Log().find("version disparity"), Log().find(Programming));
    EXPECT_LT(Log().find(Verifying), Log().find("Preparation skipped (inspection mode)"));
#if PRODUCT_PELLIX
    // The restarted device is told its Novec table again.
    EXPECT_NE(Log().find("Percentage Sensor: Select table #1.\n", Log().find(Verifying)), std::string::npos)
        << Log();
#endif
    ExpectTries(Log(), 0, *sim);
}

// After a failed upgrade the device is looked for as one not found: its
// application, written whole but not started at first, starts at a later
// attempt, and the device is connected and the window readied for it.
TEST_F(DlgMDFirmwareStartUp, AfterAFailedUpgradeTheDeviceIsLookedForAgain)
{
    const std::string older = OlderVersion();
    sim.reset(new SimDevice(PRODUCT_NAME, root.Path(), "set applvers " + older + "\nfail appl on\n"));
    ASSERT_TRUE(sim->Started());
    marloDev.CloseLine();
    ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
    Build();
    const std::string tag = CFG::LogTag;
    ASSERT_TRUE(RunUntil([&] { return Logged(tag + "Connect to Marlo device failed\n"); })) << Log();
    EXPECT_TRUE(Logged(tag + "Enter application ... failed\n")) << Log();
    EXPECT_NE(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_FALSE(Find("statusInoperableSymb")->isHidden());

    ASSERT_TRUE(sim->Do("fail appl off"));
    ASSERT_TRUE(RunUntil([&] { return Find("statusInoperableSymb")->isHidden(); })) << Log();
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    SVersion need = MDFW_INFO.applVers;
    EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
    ExpectTries(Log(), 0, *sim);
}

// After a failed upgrade the device answers from its loader without a valid
// application. The window looks for it on every two seconds: it tells the
// operator once, in the status line for as long as it lasts and by offering
// the upgrade again, and connects the device once it runs its application.
struct LoaderCase
{
    const char* what;
    bool atStartUp;         // the second stage's upgrade, else the system information's
    bool accept;            // the offered upgrade
    int noAcks;             // writes of one record left unanswered: 10 fail an upgrade
    const char* afterwards; // a simulator command while the device stays in its loader
};

void PrintTo(const LoaderCase& c, std::ostream* os)
{
    *os << c.what;
}

// The window with a device that a failed upgrade left in its loader, and
// the operator answering the window's questions. Every box waits for its
// answer (whole dialog seconds), however busy the machine: a box answered
// as its own time-out falls due would end with the time-out's answer.
class LoaderStateFixture : public DlgMDFirmwareStartUp
{
public:
    // The offer for a device in its loader without a valid application, and
    // the one for a device that runs another version.
    static QString Offer()
    {
        return QStringLiteral(
            "Sensoreinheit ohne gültige Firmware<p>Firmware der Sensoreinheit aktualisieren?");
    }
    static QString VersionOffer() { return QStringLiteral("Firmware der Sensoreinheit aktualisieren?"); }

protected:
    void SetUp() override
    {
        DlgMDFirmwareStartUp::SetUp();
        clocks.Dialogs(0);
        script.reset(new ModalScript);
        script->On(QStringLiteral("DlgQuestion"), [this](QDialog& q) {
            const QString text = Body(q);
            for (Answering& a : answers) {
                if (a.text == text) {
                    ++a.given;
                    if (a.first)
                        a.first();
                    Click(q, a.button);
                    return;
                }
            }
            Click(q, "buttonReject");
        });
        script->On(QStringLiteral("DlgStatement"), [](QDialog& s) { Click(s, "buttonClose"); });
    }
    void TearDown() override
    {
        // The watches end before the window.
        script.reset();
        status.stop();
        inspectionMode = false;
        DlgMDFirmwareStartUp::TearDown();
    }
    // A wait here may span a whole upgrade and the search's looks, which a
    // busy machine stretches far beyond their time on the scaled clocks.
    bool RunUntil(const std::function<bool()>& pred, int maxMs = 60000)
    {
        return DlgMDFirmwareStartUp::RunUntil(pred, maxMs);
    }
    static QString Body(QDialog& dlg)
    {
        auto* body = dlg.findChild<QLabel*>(QStringLiteral("body"));
        return body ? body->text() : QString();
    }
    size_t Shown(const QString& text)
    {
        size_t n = 0;
        for (const ShownBox& box : Boxes())
            n += box.text == text;
        return n;
    }
    size_t Offers() { return Shown(Offer()); }
    // The texts of the boxes shown from the first'th on.
    QStringList BoxesFrom(size_t first)
    {
        QStringList texts;
        for (size_t i = first; i < Boxes().size(); ++i)
            texts << Boxes()[i].text;
        return texts;
    }
    // The device's identification was read: once more each time the window
    // looks for the device.
    size_t Looks()
    {
        size_t n = 0;
        for (const std::string& r : sim->Requests())
            n += r.compare(0, 10, "R FFFFFFF0") == 0;
        return n;
    }
    // The window on a device started with scenario, whose application is
    // older than the one the program carries: the second stage upgrades it.
    void BuildOnOlderDevice(const std::string& scenario)
    {
        sim.reset(
            new SimDevice(PRODUCT_NAME, root.Path(), "set applvers " + OlderVersion() + "\n" + scenario));
        ASSERT_TRUE(sim->Started());
        marloDev.CloseLine();
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        Build();
    }
    // Answers each question that shows text with the named button as it
    // opens, once first (if any) has run. A question without an answer here
    // is answered no, as its time-out would; every statement is closed as it
    // opens.
    void Answer(const QString& text, const char* button, std::function<void()> first = {})
    {
        answers.push_back({text, button, std::move(first), 0});
    }
    // How many times the box with text was answered.
    int Answered(const QString& text) const
    {
        for (const Answering& a : answers) {
            if (a.text == text)
                return a.given;
        }
        return 0;
    }

    // Notes each text the status line shows, however briefly.
    void WatchTheStatusLine()
    {
        status.setInterval(1);
        QObject::connect(&status, &QTimer::timeout, [this] {
            const QString text = Find<QLabel>("statusMessageText")->text();
            if (statusTexts.empty() || statusTexts.back() != text)
                statusTexts.push_back(text);
        });
        status.start();
    }
    bool StatusShown(const QString& text) const
    {
        return std::find(statusTexts.begin(), statusTexts.end(), text) != statusTexts.end();
    }

    struct Answering
    {
        QString text;
        const char* button;
        std::function<void()> first;
        int given;
    };
    std::vector<Answering> answers;
    std::unique_ptr<ModalScript> script;
    QTimer status;
    std::vector<QString> statusTexts;
};

class DlgMDFirmwareLoader : public LoaderStateFixture, public ::testing::WithParamInterface<LoaderCase>
{
};

TEST_P(DlgMDFirmwareLoader, TheDeviceInItsLoaderIsLookedForAndTheUpgradeOffered)
{
    const LoaderCase& c = GetParam();
    const std::string tag = CFG::LogTag;
    const QString state = QStringLiteral("Sensoreinheit ohne gültige Firmware");
    const std::string fault = "noack " + Loc(Faulty).substr(4) + " " + std::to_string(c.noAcks);
    if (c.accept)
        Answer(Offer(), "buttonAccept");
    if (c.atStartUp) {
        BuildOnOlderDevice(fault + "\n");
    } else {
        Start("", false);
        ASSERT_TRUE(sim->Do(fault));
        EXPECT_FALSE(DlgMDFirmware::Show());
    }
    WatchTheStatusLine();
    ASSERT_TRUE(RunUntil([&] { return Logged(tag + "Marlo device in program loader mode\n"); })) << Log();
    // Ten tries of the record refused, and those a busy machine cost.
    EXPECT_NE(WithoutTries(Log()).find(tag + Programming + " failed\n"), std::string::npos) << Log();
    EXPECT_TRUE(Logged(tag + Programming + Dots(10))) << Log();
    EXPECT_EQ(Offers(), 1u);

    if (!*c.afterwards) {
        // Written again, whole this time, and the device runs it.
        ASSERT_TRUE(RunUntil([&] { return marloDev.GetMode() == MarloDev::MODE_APPL; })) << Log();
        EXPECT_NE(WithoutTries(Log()).find(tag + Programming + " done\n" + tag + Verifying + " done\n"),
                  std::string::npos)
            << Log();
        EXPECT_EQ(Boxes().back().text, QStringLiteral("\nAktualisierung erfolgreich\n"));
        SVersion need = MDFW_INFO.applVers;
        EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
    } else {
        // Looked for on, and told no more than once: the status line says
        // it again once an offered upgrade that failed again has had its say.
        if (c.accept) {
            ASSERT_TRUE(RunUntil([&] {
                return Count(WithoutTries(Log()), tag + Programming + " failed\n") == 2;
            })) << Log();
        }
        const size_t looks = Looks();
        ASSERT_TRUE(RunUntil([&] { return Looks() >= looks + 9; })) << Log();
        ASSERT_TRUE(RunUntil([&] { return Find<QLabel>("statusMessageText")->text() == state; }));
        EXPECT_EQ(Offers(), 1u);
        EXPECT_EQ(Count(tag + "Marlo device in program loader mode\n"), 1u);
        EXPECT_FALSE(Find("statusInoperableSymb")->isHidden());
        EXPECT_EQ(sim->Get("mode"), "pgmldr");

        ASSERT_TRUE(sim->Do(c.afterwards));
        ASSERT_TRUE(RunUntil([&] { return marloDev.GetMode() == MarloDev::MODE_APPL; })) << Log();
    }
    ASSERT_TRUE(RunUntil([&] { return Find("statusInoperableSymb")->isHidden(); })) << Log();
    ASSERT_TRUE(RunUntil([&] { return StatusShown(QStringLiteral("Sensoreinheit wieder in Betrieb")); }));
    EXPECT_TRUE(StatusShown(state));
    EXPECT_EQ(Offers(), 1u);
    // Connected, the device is looked for no more.
    const size_t looks = Looks();
    RunFor(10 * WndMs);
    EXPECT_EQ(Looks(), looks);
    // Each refused write of the record a dot; an upgrade after them writes it.
    ExpectTries(Log(), size_t(c.noAcks), *sim);
}

// "mode appl": the device runs its application (as after a service tool
// wrote one); "" the offered upgrade writes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DlgMDFirmwareLoader,
    ::testing::Values(LoaderCase{"start_up_declined_then_the_application_runs", true, false, 10, "mode appl"},
                      LoaderCase{"start_up_accepted", true, true, 10, ""},
                      LoaderCase{"start_up_accepted_and_failed_again", true, true, 20, "mode appl"},
                      LoaderCase{"system_information_declined_then_the_application_runs", false, false, 10,
                                 "mode appl"},
                      LoaderCase{"system_information_accepted", false, true, 10, ""}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.what); });

// A device that comes back from its loader is checked as at the start: its
// application's version (another one offered the upgrade, unless an upgrade
// has just written it) and the clocks. The failed upgrade at the start left
// the device's clock unset, and the loader state is left:
enum class Exit
{
    DECLINED,   // the offered upgrade declined, then the device runs an application
    UPGRADED,   // the offered upgrade accepted: it writes the image
    RUNS_AGAIN, // the written application, which did not start, starts at a later look
};

struct ReturnCase
{
    const char* what;
    Exit exit;
    bool other;        // the application it comes back with is not the one the program carries
    bool offered;      // the upgrade is offered for it
    bool accept;       // and accepted
    bool endsWithNeed; // the device ends with the application the program carries
};

void PrintTo(const ReturnCase& c, std::ostream* os)
{
    *os << c.what;
}

class DlgMDFirmwareBackFromLoader : public LoaderStateFixture,
                                    public ::testing::WithParamInterface<ReturnCase>
{
};

TEST_P(DlgMDFirmwareBackFromLoader, TheReturnedDeviceIsCheckedAsAtTheStart)
{
    const ReturnCase& c = GetParam();
    const std::string tag = CFG::LogTag;
    SVersion need = MDFW_INFO.applVers;
    const std::string needs = need.ToStr(), older = OlderVersion();
    const std::string disparity = tag + "MDev version disparity (has: " + older + ", need: " + needs + ")\n";
    const std::string synchronised = tag + "Synchronize clocks: MDev from HMI (";
    // The image's application, for an upgrade that writes it.
    const std::string image = c.other && c.exit != Exit::DECLINED ? "set imagevers " + older + "\n" : "";
    Answer(Offer(), c.exit == Exit::UPGRADED ? "buttonAccept" : "buttonReject");
    Answer(VersionOffer(), c.accept ? "buttonAccept" : "buttonReject");

    if (c.exit == Exit::RUNS_AGAIN) {
        BuildOnOlderDevice("fail appl on\nset rtc invalid\n" + image);
        ASSERT_TRUE(RunUntil([&] { return Logged(tag + "Connect to Marlo device failed\n"); })) << Log();
        ASSERT_TRUE(sim->Do("fail appl off"));
    } else {
        BuildOnOlderDevice("noack " + Loc(Faulty).substr(4) + " 10\nset rtc invalid\n" + image);
        ASSERT_TRUE(RunUntil([&] { return Answered(Offer()) == 1; })) << Log();
        if (c.exit == Exit::DECLINED) {
            ASSERT_TRUE(sim->Do("set applvers " + (c.other ? older : needs)));
            ASSERT_TRUE(sim->Do("mode appl"));
        }
    }
    // The clocks come last in the check.
    ASSERT_TRUE(RunUntil([&] { return Logged(synchronised); })) << Log();
    RunFor(20 * WndMs);

    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_TRUE(Find("statusInoperableSymb")->isHidden());
    EXPECT_EQ(Count(synchronised), 1u) << Log();
    EXPECT_NE(sim->Get("rtc"), "invalid");
    // The start's own line, and one for the device that came back.
    EXPECT_EQ(Count(disparity), c.other ? 2u : 1u) << Log();
    EXPECT_EQ(Shown(VersionOffer()), c.offered ? 1u : 0u);
    EXPECT_EQ(Offers(), c.exit == Exit::RUNS_AGAIN ? 0u : 1u);
    EXPECT_EQ(sim->Get("applvers"), c.endsWithNeed ? needs : older);
    if (c.offered && c.accept) {
        // Checked before the upgrade, the clocks after it.
        const std::string log = WithoutTries(Log());
        EXPECT_LT(log.rfind(disparity), log.rfind(Programming + " done\n"));
        EXPECT_LT(log.rfind(Verifying + " done\n"), log.find(synchronised));
    }
    ExpectTries(Log(), c.exit == Exit::RUNS_AGAIN ? 0 : 10, *sim);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DlgMDFirmwareBackFromLoader,
    ::testing::Values(ReturnCase{"declined_same_version", Exit::DECLINED, false, false, false, true},
                      ReturnCase{"declined_other_version_upgraded", Exit::DECLINED, true, true, true, true},
                      ReturnCase{"upgraded_same_version", Exit::UPGRADED, false, false, false, true},
                      ReturnCase{"upgraded_other_version", Exit::UPGRADED, true, false, false, false},
                      ReturnCase{"runs_again_same_version", Exit::RUNS_AGAIN, false, false, false, true},
                      ReturnCase{"runs_again_other_version_declined", Exit::RUNS_AGAIN, true, true, false,
                                 false}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.what); });

// The ordinary returns of a device that was not in its loader stay as they
// were: a device not found at the start and found by the search, and one
// that fell silent and answers again, are taken as they come, with another
// application and an unset clock: no version check, no offer, no clock
// synchronisation.
class DlgMDFirmwareOrdinaryReturn : public LoaderStateFixture, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DlgMDFirmwareOrdinaryReturn, TheDeviceIsTakenAsItComes)
{
    const bool notFoundAtStart = GetParam();
    const std::string tag = CFG::LogTag;
    const std::string comesBack = "set applvers " + OlderVersion() + "\nset rtc invalid\n";
    if (notFoundAtStart) {
        sim.reset(new SimDevice(PRODUCT_NAME, root.Path(), "silent on\n"));
        ASSERT_TRUE(sim->Started());
        marloDev.CloseLine();
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        Build();
        ASSERT_TRUE(RunUntil([&] { return Logged(tag + "Connect to Marlo device failed\n"); })) << Log();
    } else {
        Start("", false);
        ASSERT_TRUE(sim->Do("silent on"));
        ASSERT_TRUE(RunUntil([] { return marloDev.DeviceLost(); }));
    }
    for (size_t at = 0, end; (end = comesBack.find('\n', at)) != std::string::npos; at = end + 1)
        ASSERT_TRUE(sim->Do(comesBack.substr(at, end - at)));
    const size_t boxes = Boxes().size();
    ASSERT_TRUE(sim->Do("silent off"));
    ASSERT_TRUE(RunUntil([] { return marloDev.GetMode() == MarloDev::MODE_APPL && !marloDev.DeviceLost(); }));
    RunFor(40 * WndMs);

    EXPECT_TRUE(Find("statusInoperableSymb")->isHidden());
    EXPECT_FALSE(Logged("version disparity")) << Log();
    EXPECT_FALSE(Logged("Synchronize clocks")) << Log();
    EXPECT_EQ(sim->Get("rtc"), "invalid");
    EXPECT_EQ(Boxes().size(), boxes);
}

INSTANTIATE_TEST_SUITE_P(Returns, DlgMDFirmwareOrdinaryReturn, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "not_found_at_the_start" : "fell_silent");
                         });

// An upgrade started from the system information that leaves the device
// unconnected: the device is looked for as any device that does not run its
// application, not while the upgrade runs, and once it is back it is checked
// as one back from its loader, since the operator asked for the upgrade: its
// application's version (another one offered the upgrade, which yes writes),
// then the clocks (the device's clock, unset, is set then). Found in its
// loader, it has the loader's handling first.
struct UnconnectedCase
{
    const char* what;
    std::vector<std::string> gone; // as the upgrade begins
    std::vector<std::string> back; // once the window has looked for the device
    bool older;                    // it comes back with an application older than the program's
    QStringList boxes;             // from the upgrade's question on
};

void PrintTo(const UnconnectedCase& c, std::ostream* os)
{
    *os << c.what;
}

class DlgMDFirmwareLeftUnconnected : public LoaderStateFixture,
                                     public ::testing::WithParamInterface<UnconnectedCase>
{
};

TEST_P(DlgMDFirmwareLeftUnconnected, TheDeviceIsLookedForAndCheckedWhenItIsBack)
{
    const UnconnectedCase& c = GetParam();
    const std::string tag = CFG::LogTag;
    const std::string failedLook = tag + "Connect to Marlo device failed\n";
    const std::string synchronised = tag + "Synchronize clocks: MDev from HMI (";
    SVersion need = MDFW_INFO.applVers;
    const std::string disparity =
        tag + "MDev version disparity (has: " + OlderVersion() + ", need: " + need.ToStr() + ")\n";
    const QString needShown = QStringLiteral("(V%1)").arg(QLatin1String(need.ToStr()));
    Start("", false);
    ASSERT_TRUE(sim->Do("set rtc invalid"));
    inspectionMode = true;
    Answer(VersionOffer(), "buttonAccept");
    Answer(Offer(), "buttonAccept");
    const size_t boxes = Boxes().size();
    bool lookedMeanwhile = true, looked = false, back = false;
    script->On(QStringLiteral("DlgSystemInfo"), [&](QDialog& dlg) {
        for (const std::string& command : c.gone)
            EXPECT_TRUE(sim->Do(command)) << command;
        dlg.findChild<QToolButton*>(QStringLiteral("mdFirmwareUpgrade"))->click();
        // The upgrade is through: no look went out while it ran.
        lookedMeanwhile = Logged(failedLook);
        looked = RunUntil([&] { return Logged(failedLook); });
        if (c.older) {
            EXPECT_TRUE(sim->Do("set applvers " + OlderVersion()));
        }
        for (const std::string& command : c.back)
            EXPECT_TRUE(sim->Do(command)) << command;
        // The system information shows the device again, with the
        // application the program carries (an older one upgraded).
        back = RunUntil([&] {
            return marloDev.GetMode() == MarloDev::MODE_APPL && !marloDev.DeviceLost() &&
                   dlg.findChild<QLabel*>(QStringLiteral("marloAppl"))->text().endsWith(needShown) &&
                   Logged(synchronised);
        });
        Click(dlg, "buttonClose");
    });
    Find<QPushButton>("setShowSystemInfo")->click();

    EXPECT_FALSE(lookedMeanwhile) << Log();
    ASSERT_TRUE(looked) << Log();
    ASSERT_TRUE(back) << Log();
    RunFor(20 * WndMs);
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_EQ(BoxesFrom(boxes), c.boxes) << Log();
    EXPECT_EQ(Logged(tag + "Marlo device in program loader mode\n"), c.boxes.contains(Offer())) << Log();
    EXPECT_EQ(Count(synchronised), 1u) << Log();
    EXPECT_NE(sim->Get("rtc"), "invalid");
    EXPECT_EQ(Count(disparity), c.older ? 1u : 0u) << Log();
    EXPECT_FALSE(Logged("version disparity (has: " + std::string(need.ToStr()))) << Log();
    if (c.older) {
        // Checked before the offered upgrade, the clocks after it.
        const std::string log = WithoutTries(Log());
        EXPECT_LT(log.find(disparity), log.find(tag + Programming + " done\n"));
        EXPECT_LT(log.find(tag + Verifying + " done\n"), log.find(synchronised));
    }
}

const QString NotFound = QStringLiteral("Keine Sensoreinheit gefunden");
const QString Upgraded = QStringLiteral("\nAktualisierung erfolgreich\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, DlgMDFirmwareLeftUnconnected,
    ::testing::Values(UnconnectedCase{"silent_then_back_in_its_application",
                                      {"silent on"},
                                      {"silent off"},
                                      false,
                                      {LoaderStateFixture::VersionOffer(), NotFound}},
                      UnconnectedCase{"silent_then_back_with_an_older_application",
                                      {"silent on"},
                                      {"silent off"},
                                      true,
                                      {LoaderStateFixture::VersionOffer(), NotFound,
                                       LoaderStateFixture::VersionOffer(), Upgraded}},
                      UnconnectedCase{"unplugged_then_plugged_in_again",
                                      {"disconnect"},
                                      {"connect"},
                                      false,
                                      {LoaderStateFixture::VersionOffer(), NotFound}},
                      UnconnectedCase{"unplugged_then_plugged_in_with_an_older_application",
                                      {"disconnect"},
                                      {"connect"},
                                      true,
                                      {LoaderStateFixture::VersionOffer(), NotFound,
                                       LoaderStateFixture::VersionOffer(), Upgraded}},
                      UnconnectedCase{"unplugged_then_back_in_its_loader",
                                      {"disconnect"},
                                      {"set appvalid 0", "connect"},
                                      false,
                                      {LoaderStateFixture::VersionOffer(), NotFound,
                                       LoaderStateFixture::Offer(), Upgraded}},
                      UnconnectedCase{"written_application_does_not_start_then_starts",
                                      {"fail appl on"},
                                      {"fail appl off"},
                                      false,
                                      {LoaderStateFixture::VersionOffer(),
                                       QStringLiteral("Fehler bei Programmierung der Sensoreinheit")}}),
    [](const ::testing::TestParamInfo<UnconnectedCase>& info) { return std::string(info.param.what); });

// The upgrade that the window offers for a device back from its loader with
// another application, accepted, the device gone as it begins (silent, or
// switched off): "Keine Sensoreinheit gefunden", and the device is looked
// for. Back in that application after the message, it is checked again as
// one back from its loader: the version (the offer again, which yes answers
// with the upgrade this time), then the clocks.
struct GoneCase
{
    const char* what;
    const char* gone; // as the upgrade begins
    const char* back; // once the window has looked for the device
};

void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.what;
}

class DlgMDFirmwareOfferLeftUnconnected : public LoaderStateFixture,
                                          public ::testing::WithParamInterface<GoneCase>
{
};

TEST_P(DlgMDFirmwareOfferLeftUnconnected, TheDeviceIsCheckedAgainWhenItIsBack)
{
    const GoneCase& c = GetParam();
    const std::string tag = CFG::LogTag;
    const std::string older = OlderVersion();
    SVersion need = MDFW_INFO.applVers;
    const std::string disparity =
        tag + "MDev version disparity (has: " + older + ", need: " + need.ToStr() + ")\n";
    const std::string synchronised = tag + "Synchronize clocks: MDev from HMI (";
    Answer(Offer(), "buttonReject");
    bool gone = false;
    Answer(VersionOffer(), "buttonAccept", [&] {
        if (gone)
            return;
        gone = true;
        // The operator reads the question a while (ten of the search's
        // periods) before the yes: the look that the device's connection
        // set going has found it connected, and none is pending as the
        // upgrade begins.
        RunFor(20 * WndMs * 10);
        EXPECT_TRUE(sim->Do(c.gone));
    });
    BuildOnOlderDevice("noack " + Loc(Faulty).substr(4) + " 10\nset rtc invalid\n");
    ASSERT_TRUE(RunUntil([&] { return Answered(Offer()) == 1; })) << Log();
    // An application written by other means, which the device also starts
    // when it is switched on again.
    ASSERT_TRUE(sim->Do("set applvers " + older));
    ASSERT_TRUE(sim->Do("set appvalid 1"));
    ASSERT_TRUE(sim->Do("mode appl"));
    const std::string notFound = tag + Entering + "(device not found)\n";
    ASSERT_TRUE(RunUntil([&] { return Logged(notFound); })) << Log();
    ASSERT_TRUE(RunUntil([&] {
        return Log().find(tag + "Connect to Marlo device failed\n", Log().find(notFound)) !=
               std::string::npos;
    })) << Log();
    const size_t boxes = Boxes().size();
    ASSERT_TRUE(sim->Do(c.back));
    ASSERT_TRUE(RunUntil([&] { return Logged(synchronised); })) << Log();
    RunFor(40 * WndMs);

    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_EQ(BoxesFrom(boxes), QStringList({VersionOffer(), Upgraded})) << Log();
    EXPECT_EQ(Offers(), 1u);
    EXPECT_EQ(Shown(NotFound), 1u);
    // The start's line, the first check's and the one of the device back.
    EXPECT_EQ(Count(disparity), 3u) << Log();
    EXPECT_EQ(Count(synchronised), 1u) << Log();
    EXPECT_NE(sim->Get("rtc"), "invalid");
    EXPECT_EQ(sim->Get("applvers"), std::string(need.ToStr()));
    // Checked before the upgrade it then offers, the clocks after it.
    const std::string log = WithoutTries(Log());
    EXPECT_LT(log.rfind(disparity), log.rfind(tag + Programming + " done\n"));
    EXPECT_LT(log.rfind(tag + Verifying + " done\n"), log.find(synchronised));
}

INSTANTIATE_TEST_SUITE_P(Ways, DlgMDFirmwareOfferLeftUnconnected,
                         ::testing::Values(GoneCase{"silent", "silent on", "silent off"},
                                           GoneCase{"switched_off", "disconnect", "connect"}),
                         [](const ::testing::TestParamInfo<GoneCase>& info) {
                             return std::string(info.param.what);
                         });

// "Messung" and "Depot leeren" while the device is in its loader: greyed as
// in the start's loader state also when the device has been in service
// before (a tap would only say "Keine Sensoreinheit gefunden"), also after a
// unit changed on the settings page, left as they are in inspection mode, as
// its start leaves them; and back once the device runs its application
// again.
struct ControlsCase
{
    const char* what;
    bool inService; // the device ran its application before, else the start found it older
    bool inspection;
};

void PrintTo(const ControlsCase& c, std::ostream* os)
{
    *os << c.what;
}

class DlgMDFirmwareLoaderControls : public LoaderStateFixture,
                                    public ::testing::WithParamInterface<ControlsCase>
{
};

TEST_P(DlgMDFirmwareLoaderControls, TheJobButtonsAreGreyedAsAtTheStart)
{
    const ControlsCase& c = GetParam();
    const std::string tag = CFG::LogTag;
    const std::string fault = "noack " + Loc(Faulty).substr(4) + " 10";
    if (c.inService) {
        Start("", false);
        ASSERT_TRUE(RunUntil([&] {
            return Find("startMea")->isEnabled() && Find("emptyDepot")->isEnabled();
        })) << Log();
        inspectionMode = c.inspection;
        ASSERT_TRUE(sim->Do(fault));
        EXPECT_FALSE(DlgMDFirmware::Show());
    } else {
        BuildOnOlderDevice(fault + "\n");
        // After the constructor, which has read the key file (none).
        inspectionMode = c.inspection;
        if (c.inspection) {
            ASSERT_TRUE(RunUntil([&] { return Logged("Preparation skipped (inspection mode)"); })) << Log();
        }
    }
    ASSERT_TRUE(RunUntil([&] { return Logged(tag + "Marlo device in program loader mode\n"); })) << Log();
    EXPECT_EQ(Find("startMea")->isEnabled(), c.inspection);
    EXPECT_EQ(Find("emptyDepot")->isEnabled(), c.inspection);
    // A unit changed on the settings page meanwhile shows the readings anew,
    // and leaves the buttons as they are.
    window->EquipControls();
    ASSERT_TRUE(RunUntil([&] { return window->ControlsEquipped(); }));
    for (const char* unit : {"setPressUnit", "setHumidityUnit", "setTempUnit"}) {
        SCOPED_TRACE(unit);
        auto* box = Find<QComboBox>(unit);
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        EXPECT_EQ(Find("startMea")->isEnabled(), c.inspection);
        EXPECT_EQ(Find("emptyDepot")->isEnabled(), c.inspection);
    }

    ASSERT_TRUE(sim->Do("mode appl"));
    EXPECT_TRUE(RunUntil([&] {
        return marloDev.GetMode() == MarloDev::MODE_APPL && Find("startMea")->isEnabled() &&
               Find("emptyDepot")->isEnabled();
    })) << Log();
}

INSTANTIATE_TEST_SUITE_P(Cases, DlgMDFirmwareLoaderControls,
                         ::testing::Values(ControlsCase{"at_the_start", false, false},
                                           ControlsCase{"after_service", true, false},
                                           ControlsCase{"at_the_start_in_inspection_mode", false, true},
                                           ControlsCase{"after_service_in_inspection_mode", true, true}),
                         [](const ::testing::TestParamInfo<ControlsCase>& info) {
                             return std::string(info.param.what);
                         });

// The search's own attempt on a device connected in its loader disconnects
// it: the search still waits while the upgrade it then offers is asked for.
class DlgMDFirmwareOfferOpen : public LoaderStateFixture
{
};

TEST_F(DlgMDFirmwareOfferOpen, NoLookGoesOutWhileTheOfferIsOpen)
{
    Start("", false);
    size_t looksAsked = 0, looksAnswered = 0;
    Answer(Offer(), "buttonReject", [&] {
        looksAsked = Looks();
        // Ten of the search's periods.
        RunFor(20 * WndMs * 10);
        looksAnswered = Looks();
    });
    ASSERT_TRUE(sim->Do("noack " + Loc(Faulty).substr(4) + " 10"));
    EXPECT_FALSE(DlgMDFirmware::Show());
    ASSERT_TRUE(RunUntil([&] { return Answered(Offer()) == 1; })) << Log();
    EXPECT_EQ(looksAnswered, looksAsked);
    // Looked for again once the offer is declined.
    ASSERT_TRUE(RunUntil([&] { return Looks() > looksAnswered; })) << Log();
}

} // namespace
