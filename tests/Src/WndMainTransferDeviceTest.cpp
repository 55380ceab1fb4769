// The transfer of stored measurements as an operator drives it: a
// measurement taken through the real window against the simulated device,
// then the selected one transferred natively and all of them as CSV to the
// host stick, through the real format choice, stick prompt and transfer
// dialog operated by their buttons. The files on the stick are read back by
// a reader of this test, not by the program's writers.
#include "Conf.h"
#include "GoodSample.h"
#include "OpenDialog.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using CsvPair = std::pair<std::string, std::string>;

// The rows of a CSV export: each line two quoted fields (a doubled quote is
// one quote) separated by a comma and ended by CR LF; anything else fails
// the test.
std::vector<CsvPair> ReadCsv(const std::string& bytes)
{
    std::vector<CsvPair> rows;
    size_t pos = 0;
    auto field = [&](std::string& out) {
        if (pos >= bytes.size() || bytes[pos] != '"')
            return false;
        for (++pos; pos < bytes.size(); ++pos) {
            if (bytes[pos] == '\r' || bytes[pos] == '\n')
                return false;
            if (bytes[pos] != '"') {
                out += bytes[pos];
            } else if (pos + 1 < bytes.size() && bytes[pos + 1] == '"') {
                out += '"';
                ++pos;
            } else {
                ++pos;
                return true;
            }
        }
        return false;
    };
    while (pos < bytes.size()) {
        CsvPair row;
        const bool ok = field(row.first) && bytes.compare(pos, 1, ",") == 0 && (++pos, field(row.second)) &&
                        bytes.compare(pos, 2, "\r\n") == 0;
        if (!ok) {
            ADD_FAILURE() << "no CSV row at byte " << pos << ": " << bytes.substr(pos, 40);
            break;
        }
        pos += 2;
        rows.push_back(row);
    }
    return rows;
}

class WndTransferOnDevice : public WndOnDeviceFixture
{
protected:
    std::string Scenario() const override { return goodSample; }
    void AdjustSettings() override
    {
        settings.autoPumpBack = false;
        settings.autoMeaBEnabled = false;
        settings.autoMeaCEnabled = false;
        // The other choice than the one the test makes, each time.
        settings.saveOneMsgAs = MTF_EXPORT_CSV;
        settings.saveAllMsgAs = MTF_SAVE_NATIVE;
    }
    void SetUp() override
    {
        WndOnDeviceFixture::SetUp();
        root.MakeDir("dev/sda1"); // the stick, plugged
    }
    void TearDown() override
    {
        *alive = false; // handlers still waiting for a dialog give up
        WndOnDeviceFixture::TearDown();
    }

    // Acts on the dialog of class cls once it is the active modal dialog and
    // ready (ready(dlg) holds).
    void WhenShown(const char* cls, std::function<void(QDialog&)> act,
                   std::function<bool(QDialog&)> ready = nullptr)
    {
        std::shared_ptr<bool> live = alive;
        QTimer::singleShot(5, [this, live, cls, act, ready] {
            if (!*live)
                return;
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && std::strcmp(dlg->metaObject()->className(), cls) == 0 && (!ready || ready(*dlg)))
                act(*dlg);
            else
                WhenShown(cls, act, ready);
        });
    }

    // One measurement through the start choice (container), the keyboard
    // (the offered name), the result and the follow-up choice.
    void Measure()
    {
        ASSERT_TRUE(sim->Do("set port3 1"));
        WhenShown("DlgMeaStart", [](QDialog& dlg) { Click(dlg, "buttonStartC"); });
        WhenShown("DlgKeyboard", [](QDialog& dlg) { Click(dlg, "buttonOk"); });
        WhenShown("DlgMeaResult", [this](QDialog& dlg) {
            ++results;
            Click(dlg, "buttonClose");
        });
        WhenShown("DlgMeaFollowUp", [](QDialog& dlg) { Click(dlg, "buttonQuit"); });
        window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
        ASSERT_TRUE(RunUntil([&] { return results == 1; }));
        ASSERT_TRUE(RunUntil([&] { return !QApplication::activeModalWidget(); }));
    }

    // Transfers through the button of the measurements tab in format: the
    // choice checked and confirmed, the transfer closed once done. The text
    // the transfer dialog ended with.
    QString Transfer(const char* button, const char* checkBox)
    {
        QString ended;
        WhenShown("DlgSaveAs", [checkBox](QDialog& dlg) {
            Click(dlg, checkBox);
            Click(dlg, "buttonAccept");
        });
        WhenShown(
            "DlgMeaCopy",
            [&ended](QDialog& dlg) {
                ended = dlg.findChild<QLabel*>(QStringLiteral("actionText"))->text();
                Click(dlg, "exitButton");
            },
            [](QDialog& dlg) {
                return dlg.findChild<QPushButton*>(QStringLiteral("exitButton"))->text() ==
                       QLatin1String("Schliessen");
            });
        const size_t before = Statuses().size();
        window->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        EXPECT_TRUE(RunUntil([&] { return Statuses().size() > before && !ended.isEmpty(); }));
        EXPECT_EQ(Statuses().back(), QStringLiteral("Übertragung abgeschlossen"));
        return ended;
    }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int results = 0;
};

} // namespace

TEST_F(WndTransferOnDevice, TheSelectedNativelyAndAllAsCsv)
{
    Measure();
    const QStringList files = QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
                                  .entryList({QStringLiteral("*.mea")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const std::string name = files.first().toStdString();
    const std::string stored = root.ReadFile(std::string(CFG::MeaFilesFolder) + "/" + name);

    window->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->setCurrentIndex(1);
    auto* view = window->findChild<QTableView*>(QStringLiteral("meaTable"));
    const QRect rect = view->visualRect(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    ASSERT_TRUE(window->findChild<QAbstractButton*>(QStringLiteral("meaTransferOne"))->isEnabled());

    EXPECT_EQ(Transfer("meaTransferOne", "checkBoxSaveNative"),
              QStringLiteral("Kopiervorgang abgeschlossen"));
    EXPECT_EQ(settings.saveOneMsgAs, MTF_SAVE_NATIVE);
    EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/" + name), stored);

    EXPECT_EQ(Transfer("meaTransferAll", "checkBoxExportCSV"), QStringLiteral("Kopiervorgang abgeschlossen"));
    EXPECT_EQ(settings.saveAllMsgAs, MTF_EXPORT_CSV);
    const std::string csv =
        root.ReadFile("dev/sda1/MeasurementsCSV/" + name.substr(0, name.size() - 3) + "csv");
    ASSERT_FALSE(csv.empty());
    EXPECT_NE(csv.compare(0, 3, "\xEF\xBB\xBF"), 0) << "no byte-order mark";
    const std::vector<CsvPair> rows = ReadCsv(csv);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), CsvPair("Sektion", "Allgemein"));
    bool named = false;
    for (const CsvPair& row : rows) {
        named = named || row.second == "TRAFO";
        EXPECT_EQ(row.second.find("  "), std::string::npos) << row.second;
        EXPECT_EQ(row.first.find("\xE2\x80\xA2"), std::string::npos) << "no bullet: " << row.first;
    }
    EXPECT_TRUE(named) << "the measurement's name";

    EXPECT_EQ(root.MountRecord(), "mumu");
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Measurement files copied: 1"));
}
