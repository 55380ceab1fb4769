// A stored measurement viewed as an operator does it: the real main window
// measures against the simulated device (start choice, name, result and
// follow-up choice operated by their buttons), then the stored file is
// selected in the measurements tab and opened in the viewer, whose rows
// must show what the signed file holds; an export started from the viewer
// and cancelled at the stick prompt leaves the stick alone; one carried
// through releases the stick it mounted.
#include "GoodSample.h"
#include "Mea.h"
#include "OpenDialog.h"
#include "WndOnDeviceFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The rows of the viewer's table: label, value and the background of the
// value cell.
struct ViewRow
{
    QString name;
    QString value;
    QBrush background;
};

class WndViewMeaOnDevice : public WndOnDeviceFixture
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
    // dialog.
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

    // Acts once on the first modal dialog other than under.
    void WhenOver(const QDialog* under, std::function<void(QDialog&)> act)
    {
        std::shared_ptr<bool> live = alive;
        QTimer::singleShot(5, [this, live, under, act] {
            if (!*live)
                return;
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && dlg != under)
                act(*dlg);
            else
                WhenOver(under, act);
        });
    }

    // A container measurement named name, from the measurement button to
    // the end of the job; nothing is pumped back.
    void Measure(const QString& name)
    {
        ASSERT_TRUE(sim->Do("set port3 1"));
        WhenShown("DlgMeaStart", [](QDialog& dlg) { Click(dlg, "buttonStartC"); });
        WhenShown("DlgKeyboard", [name](QDialog& dlg) {
            Click(dlg, "buttonClr");
            const QList<QPushButton*> keys = dlg.findChildren<QPushButton*>();
            for (const QChar c : name)
                for (QPushButton* k : keys)
                    if (k->objectName().startsWith(QLatin1String("button")) && k->text() == QString(c)) {
                        k->click();
                        break;
                    }
            Click(dlg, "buttonOk");
        });
        bool resultShown = false;
        WhenShown("DlgMeaResult", [&](QDialog& dlg) {
            resultShown = true;
            Click(dlg, "buttonClose");
        });
        WhenShown("DlgMeaFollowUp", [](QDialog& dlg) { Click(dlg, "buttonQuit"); });
        window->findChild<QAbstractButton*>(QStringLiteral("startMea"))->click();
        ASSERT_TRUE(RunUntil([&] { return resultShown; }));
        ASSERT_TRUE(RunUntil([&] { return ShownAt("Gerät Betriebsbereit") >= 0; }));
    }

    // Opens the viewer for the first row of the measurements tab and reads
    // its table, then act on the open viewer (which must close it).
    std::vector<ViewRow> View(std::function<void(QDialog&)> act)
    {
        window->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->setCurrentIndex(1);
        auto* list = window->findChild<QTableView*>(QStringLiteral("meaTable"));
        const QRect rect = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        std::vector<ViewRow> rows;
        bool done = false;
        WhenShown("DlgViewMea", [&](QDialog& dlg) {
            auto* view = dlg.findChild<QTableWidget*>(QStringLiteral("meaView"));
            for (int row = 0; row < view->rowCount(); ++row)
                rows.push_back({view->item(row, 0)->text(), view->item(row, 1)->text(),
                                view->item(row, 1)->background()});
            act(dlg);
            done = true;
        });
        window->findChild<QAbstractButton*>(QStringLiteral("meaView"))->click();
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return rows;
    }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace

TEST_F(WndViewMeaOnDevice, TheViewerShowsTheStoredMeasurement)
{
    Measure(QStringLiteral("V12"));
    const QStringList files = QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
                                  .entryList({QStringLiteral("*.mea")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    Mea stored;
    ASSERT_EQ(stored.Load(VZ::String(files.first().toLatin1().constData())), Mea::ACCEPTED);

    const std::vector<ViewRow> rows = View([](QDialog& dlg) { Click(dlg, "buttonClose"); });
    VZ::List<Mea::Item> report;
    stored.Export(report, false);
    ASSERT_EQ(rows.size(), report.GetCount() + 1);
    size_t i = 0;
    for (VZ::List<Mea::Item>::Handle h = report.First(); !h.IsNil(); h.Next(), ++i) {
        EXPECT_EQ(rows[i].name, h.Entry().name) << i;
        EXPECT_EQ(rows[i].value, h.Entry().value) << i;
        if (h.Entry().type == '*') {
            ASSERT_EQ(stored.result, Mea::PASSED);
            EXPECT_EQ(rows[i].background.color(), QColor(80, 255, 80));
        }
    }
    EXPECT_EQ(rows.back().name, QStringLiteral("\u2022 Dateiname"));
    EXPECT_EQ(rows.back().value, files.first());
}

TEST_F(WndViewMeaOnDevice, AnExportCancelledAtTheStickPromptLeavesTheStickAlone)
{
    Measure(QStringLiteral("E3"));
    QString question;
    bool stillOpen = false;
    View([&](QDialog& viewer) {
        // The format choice: the first box over the viewer.
        WhenOver(&viewer, [&](QDialog& dlg) {
            for (QLabel* label : dlg.findChildren<QLabel*>())
                if (label->text() == QStringLiteral("Diese Messung übertragen?"))
                    question = label->text();
            Click(dlg, "buttonAccept");
        });
        WhenShown("DlgPlugUsbDev", [](QDialog& dlg) { Click(dlg, "buttonCancel"); });
        viewer.findChild<QAbstractButton*>(QStringLiteral("exportThis"))->click();
        stillOpen = viewer.isVisible();
        Click(viewer, "buttonClose");
    });
    EXPECT_EQ(question, QStringLiteral("Diese Messung übertragen?"));
    EXPECT_TRUE(stillOpen);
    EXPECT_GE(ShownAt("Übertragung abgebrochen"), 0);
    for (const std::string& line : root.PlatformRecord())
        EXPECT_EQ(line.find("mount"), std::string::npos) << line;
}

TEST_F(WndViewMeaOnDevice, AnExportFromTheViewerReleasesTheStickItMounted)
{
    Measure(QStringLiteral("N4"));
    const QStringList files = QDir(QString::fromStdString(root(CFG::MeaFilesFolder)))
                                  .entryList({QStringLiteral("*.mea")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A stick is a folder of the board root.
    root.MakeDir("dev/sda1");
    root.MakeDir("mnt/usb-storage");
    settings.saveOneMsgAs = MTF_SAVE_NATIVE;
    View([&](QDialog& viewer) {
        WhenOver(&viewer, [](QDialog& dlg) { Click(dlg, "buttonAccept"); });
        // The transfer, once it is through.
        std::function<void(QDialog&)> whenDone = [&](QDialog& dlg) {
            auto* button = dlg.findChild<QPushButton*>(QStringLiteral("exitButton"));
            if (button && button->text() == QStringLiteral("Schliessen"))
                button->click();
            else
                WhenShown("DlgMeaCopy", whenDone);
        };
        WhenShown("DlgMeaCopy", whenDone);
        viewer.findChild<QAbstractButton*>(QStringLiteral("exportThis"))->click();
        Click(viewer, "buttonClose");
    });
    EXPECT_GE(ShownAt("Übertragung abgeschlossen"), 0);
    const std::string name = files.first().toStdString();
    EXPECT_EQ(root.ReadFile(std::string("dev/sda1/") + CFG::UsbMeaFolder + "/" + name),
              root.ReadFile(std::string(CFG::MeaFilesFolder) + "/" + name));
    // Every mount of the stick paired with its release.
    int mounted = 0, mounts = 0;
    for (const std::string& line : root.PlatformRecord()) {
        if (line.rfind("mount ", 0) == 0) {
            EXPECT_EQ(mounted, 0) << line;
            ++mounted;
            ++mounts;
        } else if (line.rfind("umount ", 0) == 0) {
            --mounted;
        }
    }
    EXPECT_EQ(mounts, 1);
    EXPECT_EQ(mounted, 0);
}
