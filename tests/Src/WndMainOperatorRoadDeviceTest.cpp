// The road of the instrument as an operator drives it, one step after the
// other: the real main window against the simulated device on a clock ten
// times as fast, at the compartment pressures operators meet, every step by a
// click on the real button or key (start choice, the name typed on the
// on-screen keyboard, result, follow-up choice, the list, the viewer, the
// transfer choice, the stick plugged when asked, the settings page) and the
// program ended in order. Every file that reaches the card or the stick is
// read back by the test's own readers (FileCheck.h), not by the program's.
#include "Conf.h"
#include "FileCheck.h"
#include "ModalScript.h"
#include "ProgramEntry.h"
#include "QFixP3SpinBox.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

#if PRODUCT_ORVANE
const char* const roadSample = "set gas.0 99.2\nset gas.1 0.5\n";
// Sections of the full report, in order.
const QStringList sections = {"Allgemein", "Auswertung", "Sensorwerte", "Druck", "Grenzen", "Sonstige"};
#elif PRODUCT_PELLIX
const char* const roadSample = "set gas.10 8\nset gas.5 12\n";
const QStringList sections = {"Allgemein", "Auswertung", "Sensorwerte", "Grenzen", "Druck", "Sonstige"};
#else
const char* const roadSample = "set gas.0 0.1\nset gas.5 0.2\n";
const QStringList sections = {"Allgemein", "Auswertung", "Sensorwerte", "Grenzen", "Druck", "Sonstige"};
#endif

// The pump-back into the compartment takes gas up to the pump-back limit
// (11 bar, 10 bar in Tavrin); above it the operator pumps the depot into a
// recovery container at port 2 (standing at this pressure, bar).
const char* const port2Container = "2";

// The stored text of a name: its UTF-16 code units, comma-separated.
QString Codes(const QString& name)
{
    QStringList codes;
    for (const QChar c : name)
        codes << QString::number(c.unicode());
    return codes.join(QLatin1Char(','));
}

// The bar value of a stored pressure ("bar,kPa,psi,MPa").
double Bar(const std::string& stored)
{
    return std::atof(stored.substr(0, stored.find(',')).c_str());
}

// Presses a button as the operator does: a click of the mouse on it, which
// must be shown and enabled.
void Press(QWidget& parent, const char* name)
{
    auto* button = parent.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Types name on the keys of the on-screen keyboard, after clearing the
// offered one, and confirms it.
void Type(QDialog& keyboard, const QString& name)
{
    Press(keyboard, "buttonClr");
    const QList<QAbstractButton*> keys = keyboard.findChildren<QAbstractButton*>();
    for (const QChar c : name) {
        const auto key = std::find_if(keys.begin(), keys.end(), [c](QAbstractButton* k) {
            return k->objectName().startsWith(QLatin1String("button")) && k->text() == QString(c);
        });
        ASSERT_NE(key, keys.end()) << "no key " << c.toLatin1();
        QTest::mouseClick(*key, Qt::LeftButton, Qt::NoModifier, (*key)->rect().center());
    }
    Press(keyboard, "buttonOk");
}

class WndOperatorRoad : public WndOnDeviceFixture
{
protected:
    void AdjustSettings() override
    {
        settings.autoPumpBack = false;
        settings.autoMeaBEnabled = false;
        settings.autoMeaCEnabled = false;
    }
    // Jobs on the scaled clock take their time on a loaded machine.
    bool RunUntil(const std::function<bool()>& pred, int maxMs = 60000)
    {
        return WndOnDeviceFixture::RunUntil(pred, maxMs);
    }

    QTabWidget& Tabs(const char* name = "mainTabWidget")
    {
        return *window->findChild<QTabWidget*>(QString::fromLatin1(name));
    }
    // Turns to a page by a click on its tab.
    static void ShowTab(QTabWidget& tabs, int index)
    {
        QTabBar* bar = tabs.tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        ASSERT_EQ(tabs.currentIndex(), index);
    }
    QTableView& List() { return *window->findChild<QTableView*>(QStringLiteral("meaTable")); }
    // Selects row of the measurement list by a click on it.
    void Select(int row)
    {
        ShowTab(Tabs(), 1);
        QTableView& list = List();
        list.scrollTo(list.model()->index(row, 1));
        const QRect rect = list.visualRect(list.model()->index(row, 1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        ASSERT_EQ(list.currentIndex().row(), row);
    }
    // The texts of row in the list, column by column.
    QStringList ListRow(int row)
    {
        QStringList texts;
        const QAbstractItemModel& model = *List().model();
        for (int col = 0; col < model.columnCount(); ++col)
            texts << model.data(model.index(row, col)).toString();
        return texts;
    }

    // Waits for the instrument to be ready again after the status texts
    // shown so far.
    bool ReadyAgain(size_t from)
    {
        return RunUntil(
            [&] { return ShownAt("Gerät Betriebsbereit", int(from)) >= 0 && !jobSTM.IsRunning(); });
    }

    // The measurement files of the card, in name order (the order of saving).
    QStringList CardFiles()
    {
        return QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
            .entryList({QStringLiteral("*.mea")}, QDir::Files, QDir::Name);
    }
    QString CardPath(const QString& file)
    {
        return QString::fromStdString(root(CFG::MeaFilesFolder)) + QLatin1Char('/') + file;
    }
    // The entries of a measurement file the test's reader accepts.
    FileCheck::Entries Accepted(const QString& path)
    {
        FileCheck::Entries entries;
        EXPECT_TRUE(FileCheck::ReadKeyValues(path, entries)) << path.toStdString();
        EXPECT_TRUE(FileCheck::SignatureAccepted(path)) << path.toStdString();
        return entries;
    }

    // The names of the name list on the card.
    QStringList ListedNames()
    {
        return FileCheck::NameList(QString::fromStdString(root(CFG::MeaNameListPath)) + QLatin1Char('/') +
                                   QString::fromLatin1(CFG::MeaNameListFile));
    }
};

// The road of one depot measurement at a compartment pressure (bar).
class WndOperatorRoadAt : public WndOperatorRoad, public ::testing::WithParamInterface<int>
{
protected:
    std::string Scenario() const override
    {
        return "set compartment " + std::to_string(GetParam()) + "\n" + roadSample;
    }
    bool Readiness() const override { return true; }
    bool PumpsBackIntoTheCompartment() const
    {
        return CFG::Make::Fix3(GetParam()) < CFG::MeaPumpBackLimit[Pressure::BAR];
    }
};

// Pressures up to the product's highest inlet limit.
std::vector<int> Pressures()
{
    std::vector<int> bars;
    for (int bar : {4, 8, 25})
        if (CFG::Make::Fix3(bar) <= CFG::LimitInletPressMax[Pressure::BAR])
            bars.push_back(bar);
    return bars;
}

} // namespace

TEST_P(WndOperatorRoadAt, MeasuredTransferredAndSettingsKept)
{
    const QString name = QStringLiteral("FELD%1").arg(GetParam());
    // The readiness job of the start brings the instrument to the ready
    // state without the operator.
    auto* start = window->findChild<QAbstractButton*>(QStringLiteral("startMea"));
    ASSERT_TRUE(RunUntil([&] {
        return ShownAt("Gerät betriebsbereit") >= 0 && !jobSTM.IsRunning() && start->isEnabled();
    })) << Log();
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Job H terminated (H0")) << Log();
    const int pumpBacks = std::stoi(sim->Get("pumpbacks"));

    // The measurement into the depot, named on the keyboard; the depot
    // pumped back as the follow-up.
    const char* followUp = PumpsBackIntoTheCompartment() ? "buttonStartD" : "buttonStartE";
    if (!PumpsBackIntoTheCompartment()) {
        ASSERT_TRUE(sim->Do(std::string("set port2 ") + port2Container));
    }
    const char* pumpedBack =
        PumpsBackIntoTheCompartment() ? "Rückpumpvorgang abgeschlossen" : "Depotleerung abgeschlossen";
    QString verdict, statement;
    int followUps = 0;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgMeaStart"), [](QDialog& dlg) { Press(dlg, "buttonStartB"); });
        script.On(QStringLiteral("DlgKeyboard"), [&](QDialog& dlg) { Type(dlg, name); });
        script.On(QStringLiteral("DlgMeaResult"), [&](QDialog& dlg) {
            verdict = dlg.findChild<QLabel*>(QStringLiteral("resultText"))->text();
            Press(dlg, "buttonClose");
        });
        script.On(QStringLiteral("DlgMeaFollowUp"), [&](QDialog& dlg) {
            ++followUps;
            Press(dlg, followUp);
        });
        // The emptying into the container reports its end in a box.
        script.On(QStringLiteral("DlgStatement"), [&](QDialog& dlg) {
            statement = dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
            Press(dlg, "buttonClose");
        });
        const size_t before = Statuses().size();
        Press(*window, "startMea");
        ASSERT_TRUE(RunUntil([&] { return followUps == 1; })) << Log();
        ASSERT_TRUE(RunUntil([&] { return ShownAt(pumpedBack, int(before)) >= 0; })) << Log();
        ASSERT_TRUE(ReadyAgain(size_t(ShownAt(pumpedBack, int(before))))) << Log();
    }
    EXPECT_EQ(statement, PumpsBackIntoTheCompartment() ? QString() : QString::fromUtf8(pumpedBack));
    EXPECT_EQ(verdict, QStringLiteral("Bestanden"));
    EXPECT_EQ(std::stoi(sim->Get("pumpbacks")), pumpBacks + 1);
    EXPECT_LE(std::stoi(sim->Get("depot")), 1);

    // The file on the card: sealed, the typed name, the pressures met.
    const QStringList files = CardFiles();
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    const QString file = files.first();
    const FileCheck::Entries mea = Accepted(CardPath(file));
    EXPECT_EQ(mea.at("A-Ident"), CFG::MeaEntryIdent);
    EXPECT_EQ(QString::fromStdString(mea.at("M-Name")), Codes(name) + QStringLiteral(",0"));
    EXPECT_EQ(mea.at("M-Type"), "B");
    EXPECT_EQ(mea.at("M-Result"), "P");
    EXPECT_NEAR(Bar(mea.at("M-PressInlet")), GetParam(), 0.5) << mea.at("M-PressInlet");
    // The typed name leads the name list.
    const QStringList names = ListedNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), name);

    // In the list, and viewed.
    ASSERT_EQ(List().model()->rowCount(), 1);
    EXPECT_TRUE(ListRow(0).contains(name)) << ListRow(0).join(QLatin1Char('|')).toStdString();
    Select(0);
    std::vector<std::pair<QString, QString>> viewed;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgViewMea"), [&](QDialog& dlg) {
            auto* view = dlg.findChild<QTableWidget*>(QStringLiteral("meaView"));
            for (int row = 0; row < view->rowCount(); ++row)
                viewed.emplace_back(view->item(row, 0)->text(), view->item(row, 1)->text());
            Press(dlg, "buttonClose");
        });
        Press(*window, "meaView");
    }
    ASSERT_FALSE(viewed.empty());

    // The stick plugged when the transfer asks for it; the selected
    // measurement copied natively, then all of them exported as CSV.
    const auto transfer = [&](const char* button, const char* format) {
        QString ended;
        ModalScript script;
        script.On(QStringLiteral("DlgSaveAs"), [format](QDialog& dlg) {
            auto* box = dlg.findChild<QAbstractButton*>(QString::fromLatin1(format));
            ASSERT_NE(box, nullptr) << format;
            if (!box->isChecked())
                Press(dlg, format);
            Press(dlg, "buttonAccept");
        });
        script.On(QStringLiteral("DlgPlugUsbDev"), [this](QDialog&) { root.MakeDir("dev/sda1"); });
        script.On(QStringLiteral("DlgMeaCopy"), [&](QDialog& dlg) {
            auto* exit = dlg.findChild<QAbstractButton*>(QStringLiteral("exitButton"));
            ASSERT_TRUE(RunUntil([&] { return exit->text() == QLatin1String("Schliessen"); }));
            ended = dlg.findChild<QLabel*>(QStringLiteral("actionText"))->text();
            Press(dlg, "exitButton");
        });
        Press(*window, button);
        ASSERT_TRUE(RunUntil([&] { return !ended.isEmpty() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(ended, QStringLiteral("Kopiervorgang abgeschlossen")) << button;
    };
    ASSERT_FALSE(root.Exists("dev/sda1"));
    transfer("meaTransferOne", "checkBoxSaveNative");
    transfer("meaTransferAll", "checkBoxExportCSV");
    // Each transfer mounted the stick and released it again.
    EXPECT_EQ(root.MountRecord(), "mumu");

    const std::string stick = "dev/sda1/";
    const QString copy = QString::fromStdString(root(stick + CFG::UsbMeaFolder + "/")) + file;
    EXPECT_EQ(root.ReadFile(stick + CFG::UsbMeaFolder + "/" + file.toStdString()),
              root.ReadFile(std::string(CFG::MeaFilesFolder) + "/" + file.toStdString()));
    EXPECT_TRUE(FileCheck::SignatureAccepted(copy));

    QString csvName = file;
    csvName.replace(QStringLiteral(".mea"), QStringLiteral(".csv"));
    const std::vector<FileCheck::Row> rows =
        FileCheck::CsvRows(QString::fromStdString(root(stick + CFG::UsbCsvFolder + "/")) + csvName);
    ASSERT_GE(rows.size(), 2u);
    for (const FileCheck::Row& row : rows)
        ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(rows[1], (FileCheck::Row{"Name", name}));
    QStringList csvSections;
    QString result;
    for (const FileCheck::Row& row : rows) {
        if (row[0] == QLatin1String("Sektion"))
            csvSections << row[1];
        if (row[0] == QLatin1String("Ergebnis"))
            result = row[1];
        EXPECT_FALSE(row[0].contains(QChar(0x2022)) || row[1].contains(QChar(0x2022)));
    }
    EXPECT_EQ(csvSections, sections);
    EXPECT_EQ(result, verdict);
    // The viewer showed the same report, line for line, with its marks, and
    // the file's name last.
    ASSERT_EQ(viewed.size(), rows.size() + 1);
    EXPECT_EQ(viewed.back().second, file);
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool heading = rows[i][0] == QLatin1String("Sektion");
        QString label = viewed[i].first;
        label.remove(QString(QChar(0x2022)) + QLatin1Char(' ')).remove(QChar(0x2192));
        EXPECT_EQ(heading ? viewed[i].first : label.simplified(), heading ? rows[i][1] : rows[i][0]) << i;
        if (!heading) {
            EXPECT_EQ(viewed[i].second.simplified(), rows[i][1]) << i;
        }
    }

    // A limit lowered on the settings page by a key, then the program ended
    // in order: the settings file holds the limit and the last name.
    ShowTab(Tabs(), 2);
    ShowTab(Tabs("settingsTab"), 2);
    auto* maxInlet = window->findChild<QFixP3SpinBox*>(QStringLiteral("setLimitMaxInletPress"));
    ASSERT_TRUE(RunUntil([&] { return window->ControlsEquipped() && maxInlet->isEnabled(); }));
    ASSERT_TRUE(maxInlet->isVisible());
    const VZ::FixPnt3 before = maxInlet->value();
    maxInlet->setFocus();
    QTest::keyClick(maxInlet, Qt::Key_Down);
    const VZ::FixPnt3 lowered = maxInlet->value();
    ASSERT_LT(lowered, before);
    window->close();
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }));
    window.release(); // the program's end deletes the window
    EndProgram(false);
    FileCheck::Entries stored;
    const QString settingsFile = QString::fromStdString(root(CFG::SettFileFolder)) + QLatin1Char('/') +
                                 QString::fromLatin1(CFG::SettFileName);
    ASSERT_TRUE(FileCheck::ReadKeyValues(settingsFile, stored));
    ASSERT_EQ(stored.count("LimitMaxInletPress"), 1u);
    const std::string limit = stored.at("LimitMaxInletPress");
    EXPECT_EQ(std::count(limit.begin(), limit.end(), ','), 3) << limit;
    EXPECT_DOUBLE_EQ(Bar(limit), lowered.Eject() / 1000.0) << limit;
    EXPECT_TRUE(QString::fromStdString(stored["MeaRecentName"]).startsWith(Codes(name)))
        << stored["MeaRecentName"];
}

INSTANTIATE_TEST_SUITE_P(Compartment, WndOperatorRoadAt, ::testing::ValuesIn(Pressures()),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return std::to_string(p.param) + "bar";
                         });

namespace {

// A series and a container measurement, at 8 bar.
class WndOperatorSeries : public WndOperatorRoad
{
protected:
    std::string Scenario() const override { return std::string("set compartment 8\n") + roadSample; }
};

} // namespace

TEST_F(WndOperatorSeries, ASeriesOfThreeIsStoredUnderNumberedNames)
{
    // The series chosen in the start dialog: pump-back on, three
    // measurements a minute apart (60 window seconds, 6 s here).
    int statements = 0;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgMeaStart"), [](QDialog& dlg) {
            auto* pumpBack = dlg.findChild<QCheckBox*>(QStringLiteral("autoPumpBack"));
            if (!pumpBack->isChecked())
                Press(dlg, "autoPumpBack");
            Press(dlg, "autoMeaBEnabled");
            auto* count = dlg.findChild<QSpinBox*>(QStringLiteral("autoMeaBCount"));
            count->setFocus();
            QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(count, QStringLiteral("3"));
            auto* interval = dlg.findChild<QComboBox*>(QStringLiteral("autoMeaBInterval"));
            interval->setFocus();
            QTest::keyClick(interval, Qt::Key_Home);
            Press(dlg, "buttonStartB");
        });
        script.On(QStringLiteral("DlgKeyboard"), [](QDialog& dlg) { Type(dlg, QStringLiteral("NORD")); });
        script.On(QStringLiteral("DlgStatement"), [&](QDialog& dlg) {
            ++statements;
            Press(dlg, "buttonClose");
        });
        Press(*window, "startMea");
        ASSERT_TRUE(RunUntil([&] { return statements == 1; }, 150000)) << Log();
        ASSERT_TRUE(ReadyAgain(0)) << Log();
    }
    EXPECT_EQ(settings.autoMeaBCount, 3);
    EXPECT_EQ(settings.autoMeaBInterval, 1);
    const QStringList files = CardFiles();
    ASSERT_EQ(files.size(), 3);
    QStringList names;
    for (const QString& f : files) {
        const FileCheck::Entries mea = Accepted(CardPath(f));
        EXPECT_EQ(mea.at("M-Type"), "B");
        names << QString::fromStdString(mea.at("M-Name"));
    }
    // Numbered names, one after the other.
    EXPECT_TRUE(names[0].startsWith(Codes(QStringLiteral("NORD ")))) << names[0].toStdString();
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(List().model()->rowCount(), 3);
    const QStringList listed = ListedNames();
    EXPECT_EQ(listed.value(0), QStringLiteral("NORD"));
}

TEST_F(WndOperatorSeries, AContainerMeasurementIsStoredAsSuch)
{
    // Into a container at port 3.
    ASSERT_TRUE(sim->Do("set port3 1"));
    bool resultShown = false;
    {
        ModalScript script;
        script.On(QStringLiteral("DlgMeaStart"), [](QDialog& dlg) { Press(dlg, "buttonStartC"); });
        script.On(QStringLiteral("DlgKeyboard"), [](QDialog& dlg) { Type(dlg, QStringLiteral("K2")); });
        script.On(QStringLiteral("DlgMeaResult"), [&](QDialog& dlg) {
            resultShown = true;
            Press(dlg, "buttonClose");
        });
        script.On(QStringLiteral("DlgMeaFollowUp"), [](QDialog& dlg) { Press(dlg, "buttonQuit"); });
        const size_t before = Statuses().size();
        Press(*window, "startMea");
        ASSERT_TRUE(RunUntil([&] { return resultShown; })) << Log();
        ASSERT_TRUE(ReadyAgain(before)) << Log();
    }
    const QStringList files = CardFiles();
    ASSERT_EQ(files.size(), 1);
    const FileCheck::Entries container = Accepted(CardPath(files.first()));
    EXPECT_EQ(container.at("M-Type"), "C");
    EXPECT_EQ(QString::fromStdString(container.at("M-Name")),
              Codes(QStringLiteral("K2")) + QStringLiteral(",0"));
    EXPECT_EQ(container.at("M-Result"), "P");
    EXPECT_NEAR(Bar(container.at("M-PressInlet")), 8, 0.5) << container.at("M-PressInlet");
    EXPECT_EQ(List().model()->rowCount(), 1);
}
