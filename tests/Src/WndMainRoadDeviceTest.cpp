// The road of a measurement as an operator drives it: the real main window,
// the real start, keyboard, result and follow-up dialogs operated by their
// buttons, the job state machine and the driver over the line to the
// simulated device on a clock ten times as fast. The result dialog must
// show what the stored, signed file holds.
#include "DlgMeaRules.h"
#include "Mea.h"
#include "OpenDialog.h"
#include "PrintIt.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// One component row of the result dialog: its widgets and what the record
// holds for it.
struct Row
{
    const char* value;
    const char* text;
    const char* icon;
    QString (*print)(const Mea&);
    Mea::Report Mea::*report;
    bool always; // shown whichever sensors are plugged
};

#if PRODUCT_ORVANE
const char* const goodSample = "set compartment 4\nset gas.0 99.2\nset gas.1 0.5";
// SF6 below its least content (97 %).
const char* const failingSample = "set gas.0 90";
const Row rows[] = {
    {"reportSF6Value", "reportSF6Text", "reportSF6Icon",
     [](const Mea& m) { return PrintAmountSF6(m.amountSF6, true); }, &Mea::reportSF6, true},
    {"reportSO2Value", "reportSO2Text", "reportSO2Icon",
     [](const Mea& m) { return PrintAmountSO2(m.amountSO2, true); }, &Mea::reportSO2, true},
    {"reportHumValue", "reportHumText", "reportHumIcon",
     [](const Mea& m) { return PrintHumidity(m.humidity, true); }, &Mea::reportHum, true},
    {"reportHFValue", "reportHFText", "reportHFIcon",
     [](const Mea& m) { return PrintAmountHF(m.amountHF, true); }, &Mea::reportHF, false},
};
const size_t failingRow = 0;
const Mea::Report failingReport = Mea::BELOW_MIN;
#elif PRODUCT_PELLIX
const char* const goodSample = "set compartment 4\nset gas.10 8\nset gas.5 12";
// Novec 4710 below its least content (6 %).
const char* const failingSample = "set gas.10 4";
const Row rows[] = {
    {"reportNovecValue", "reportNovecText", "reportNovecIcon",
     [](const Mea& m) { return PrintAmountNovec(m.amountNovec, true); }, &Mea::reportNovec, true},
    {"reportO2Value", "reportO2Text", "reportO2Icon",
     [](const Mea& m) { return PrintAmountO2(m.amountO2, true); }, &Mea::reportO2, true},
    {"reportHumValue", "reportHumText", "reportHumIcon",
     [](const Mea& m) { return PrintHumidity(m.humidity, true); }, &Mea::reportHum, true},
};
const size_t failingRow = 0;
const Mea::Report failingReport = Mea::BELOW_MIN;
#else
const char* const goodSample = "set compartment 4\nset gas.0 0.1\nset gas.5 0.2";
// O2 above its most content (0.5 %).
const char* const failingSample = "set gas.5 1";
const Row rows[] = {
    {"reportSf6Value", "reportSf6Text", "reportSf6Icon",
     [](const Mea& m) { return PrintAmountSf6(m.amountSf6, true); }, &Mea::reportSf6, false},
    {"reportHeValue", "reportHeText", "reportHeIcon",
     [](const Mea& m) { return PrintAmountHe(m.amountHe, true); }, &Mea::reportHe, false},
    {"reportO2Value", "reportO2Text", "reportO2Icon",
     [](const Mea& m) { return PrintAmountO2(m.amountO2, true); }, &Mea::reportO2, true},
    {"reportHumValue", "reportHumText", "reportHumIcon",
     [](const Mea& m) { return PrintHumidity(m.humidity, true); }, &Mea::reportHum, true},
};
const size_t failingRow = 2;
const Mea::Report failingReport = Mea::ABOVE_MAX;
#endif

QString LabelText(QDialog& dlg, const char* name)
{
    auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

QImage LabelImage(QDialog& dlg, const char* name)
{
    auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

QImage Picture(const char* path)
{
    return QPixmap(QString::fromLatin1(path)).toImage();
}

// What the result dialog showed: per row, whether it showed, its value,
// report word and picture, and the overall verdict.
struct ShownRow
{
    bool visible = false;
    QString value;
    QString text;
    QImage icon;
};
struct ShownResult
{
    std::vector<ShownRow> rows;
    QString verdict;
    QImage verdictIcon;
};

class WndRoadOnDevice : public WndOnDeviceFixture
{
protected:
    std::string Scenario() const override { return goodSample; }
    void AdjustSettings() override
    {
        settings.autoPumpBack = false;
        settings.autoMeaBEnabled = false;
        settings.autoMeaCEnabled = false;
    }
    void TearDown() override
    {
        *alive = false; // handlers still waiting for a dialog give up
        WndOnDeviceFixture::TearDown();
    }

    // Acts once on the dialog of class cls when it is the active modal
    // dialog: the operator's hand on a dialog that opens in its own time.
    void WhenShown(const char* cls, std::function<void(QDialog&)> act)
    {
        std::shared_ptr<bool> live = alive;
        QTimer::singleShot(5, [this, live, cls, act] {
            if (!*live)
                return;
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && std::strcmp(dlg->metaObject()->className(), cls) == 0)
                act(*dlg);
            else
                WhenShown(cls, act);
        });
    }

    // Types name on the keyboard's keys, after clearing the offered one.
    static void Type(QDialog& dlg, const QString& name)
    {
        Click(dlg, "buttonClr");
        const QList<QPushButton*> keys = dlg.findChildren<QPushButton*>();
        for (const QChar c : name) {
            QPushButton* key = nullptr;
            for (QPushButton* k : keys)
                if (k->objectName().startsWith(QLatin1String("button")) && k->text() == QString(c))
                    key = k;
            ASSERT_NE(key, nullptr) << "no key " << c.toLatin1();
            key->click();
        }
    }

    // Drives the road from the measurement button: the start choice by
    // startButton, the name typed, the result read and closed, and the
    // follow-up choice (when it opens) by followUpButton.
    void DriveMeasurement(const char* startButton, const QString& name, const char* followUpButton)
    {
        WhenShown("DlgMeaStart", [startButton](QDialog& dlg) { Click(dlg, startButton); });
        WhenShown("DlgKeyboard", [this, name](QDialog& dlg) {
            Type(dlg, name);
            typed = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
            Click(dlg, "buttonOk");
        });
        WhenShown("DlgMeaResult", [this](QDialog& dlg) {
            for (const Row& row : rows) {
                ShownRow r;
                auto* value = dlg.findChild<QLabel*>(QString::fromLatin1(row.value));
                r.visible = value && !value->isHidden();
                r.value = LabelText(dlg, row.value);
                r.text = LabelText(dlg, row.text);
                r.icon = LabelImage(dlg, row.icon);
                shown.rows.push_back(r);
            }
            shown.verdict = LabelText(dlg, "resultText");
            shown.verdictIcon = LabelImage(dlg, "resultIcon");
            depotAtResult = std::stoi(sim->Get("depot"));
            ++results;
            Click(dlg, "buttonClose");
        });
        WhenShown("DlgMeaFollowUp", [this, followUpButton](QDialog& dlg) {
            ++followUps;
            Click(dlg, followUpButton);
        });
        window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
    }

    // The one measurement file of the folder, read back.
    Mea::LoadState LoadStored(Mea& mea, VZ::String& name)
    {
        const QStringList files = QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
                                      .entryList({QStringLiteral("*.mea")}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        if (files.isEmpty())
            return Mea::REJECTED;
        name = VZ::String(files.first().toLatin1().constData());
        return mea.Load(name);
    }

    // The result dialog showed the stored record: every row shown with its
    // value, report word and picture, and the overall verdict.
    void ExpectShownAsStored(const Mea& stored)
    {
        ASSERT_EQ(shown.rows.size(), std::size(rows));
        for (size_t i = 0; i < std::size(rows); ++i) {
            const ShownRow& r = shown.rows[i];
            if (rows[i].always) {
                EXPECT_TRUE(r.visible) << rows[i].value;
            }
            if (!r.visible)
                continue;
            const Mea::Report report = stored.*rows[i].report;
            EXPECT_EQ(r.value, rows[i].print(stored)) << rows[i].value;
            EXPECT_EQ(r.text, PrintReport(report)) << rows[i].text;
            EXPECT_EQ(r.icon, Picture(ReportIcon(report))) << rows[i].icon;
        }
        ASSERT_TRUE(stored.result == Mea::PASSED || stored.result == Mea::FAILED);
        EXPECT_EQ(shown.verdict, stored.result == Mea::PASSED ? QStringLiteral("Bestanden")
                                                              : QStringLiteral("Nicht Bestanden"));
        EXPECT_EQ(shown.verdictIcon, Picture(ResultIcon(stored.result)));
    }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    QString typed;
    ShownResult shown;
    int results = 0;
    int depotAtResult = -1; // the depot level (%) while the result showed
    int followUps = 0;
};

} // namespace

TEST_F(WndRoadOnDevice, DepotMeasurementShowsItsFileAndPumpsBack)
{
    const int pumpBacks = std::stoi(sim->Get("pumpbacks"));
    DriveMeasurement("buttonStartB", QStringLiteral("OST7"), "buttonStartD");
    ASSERT_TRUE(RunUntil([&] { return results == 1; }));
    EXPECT_EQ(typed, QStringLiteral("OST7"));
    EXPECT_EQ(settings.meaRecentName, QStringLiteral("OST7"));

    Mea stored;
    VZ::String file;
    ASSERT_EQ(LoadStored(stored, file), Mea::ACCEPTED);
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Measurement saved as \"" + file.Adr() + "\""));
    EXPECT_EQ(stored.name, QStringLiteral("OST7"));
    EXPECT_EQ(stored.result, Mea::PASSED);
    ExpectShownAsStored(stored);
    // The components the sample sets passed; a sensor the sample leaves
    // without gas (HF) may have no result, shown as stored above.
    for (size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].always) {
            EXPECT_EQ(shown.rows[i].icon, Picture(MeaPassedIcon)) << rows[i].icon;
        }
    }

    // The depot holds the sample: the balance runs while the follow-up
    // choice is open, then the chosen pump-back, then the balance again.
    ASSERT_TRUE(RunUntil([&] { return followUps == 1; }));
    ASSERT_TRUE(RunUntil([&] { return ShownAt("Rückpumpvorgang abgeschlossen") >= 0; }));
    const int done = ShownAt("Rückpumpvorgang abgeschlossen");
    ASSERT_TRUE(RunUntil([&] { return ShownAt("Gerät Betriebsbereit", done) > done; }));
    EXPECT_EQ(std::stoi(sim->Get("pumpbacks")), pumpBacks + 1);
    EXPECT_EQ(ShownAt("Rückpumpvorgang abgebrochen"), -1);
    // The sample filled the depot, the pump-back emptied it.
    const int depotAfter = std::stoi(sim->Get("depot"));
    EXPECT_GT(depotAtResult, 2);
    EXPECT_LE(depotAfter, 1) << depotAtResult;
}

TEST_F(WndRoadOnDevice, ContainerMeasurementShowsAFailedLimit)
{
    const int pumpBacks = std::stoi(sim->Get("pumpbacks"));
    ASSERT_TRUE(sim->Do("set port3 1"));
    ASSERT_TRUE(sim->Do(failingSample));
    DriveMeasurement("buttonStartC", QStringLiteral("K2"), "buttonQuit");
    ASSERT_TRUE(RunUntil([&] { return results == 1; }));

    Mea stored;
    VZ::String file;
    ASSERT_EQ(LoadStored(stored, file), Mea::ACCEPTED);
    EXPECT_EQ(stored.name, QStringLiteral("K2"));
    EXPECT_EQ(stored.result, Mea::FAILED);
    EXPECT_EQ(stored.*rows[failingRow].report, failingReport);
    ExpectShownAsStored(stored);
    ASSERT_TRUE(shown.rows[failingRow].visible);
    EXPECT_EQ(shown.verdict, QStringLiteral("Nicht Bestanden"));
    EXPECT_EQ(shown.rows[failingRow].icon, Picture(MeaFailedIcon));
    EXPECT_EQ(shown.verdictIcon, Picture(MeaFailedIcon));

    // Nothing is pumped back after a container measurement unless chosen.
    ASSERT_TRUE(RunUntil([&] { return ShownAt("Gerät Betriebsbereit") >= 0; }));
    EXPECT_EQ(std::stoi(sim->Get("pumpbacks")), pumpBacks);
}
