// The name list end to end: the real window on the simulated device, its
// settings page's list button, the editor exporting the list to a host stick,
// the file edited on the stick, imported back and taken over into the
// settings folder. Each stick access mounts and unmounts once.
#include "WndMain.h"

#include "Conf.h"
#include "ModalScript.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>

namespace {

// The list file's bytes for a text: the mark FF FE, then UTF-16
// little-endian; written and read here, apart from the program's own code.
std::string Utf16Le(const QString& text)
{
    std::string bytes = "\xFF\xFE";
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

class WndMainNameListDevice : public SimWindowFixture
{
protected:
    std::string ListFile() const { return std::string(CFG::MeaNameListPath) + "/" + CFG::MeaNameListFile; }
};

} // namespace

TEST_F(WndMainNameListDevice, ExportedEditedOnTheStickAndImportedBack)
{
    root.WriteFile(ListFile(), Utf16Le(QStringLiteral("\"MITTE\",\"ABZWEIG\"")));
    SysServicesInternal::ForgetMountPointCheck();
    Start("", false);
    // Plugged after the start, whose check for the inspection key mounts a
    // stick of its own.
    root.MakeDir("dev/sda1");
    root.MakeDir("mnt/usb-storage");
    // The boxes' own seconds: the script answers them, none answers itself.
    clocks.Dialogs(0);

    QStringList statements;
    std::string exported;
    QStringList imported;
    ModalScript script;
    script.On(QStringLiteral("DlgQuestion"), [](QDialog& dlg) { Click(dlg, "buttonAccept"); });
    script.On(QStringLiteral("DlgStatement"), [&](QDialog& dlg) {
        statements << dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
        dlg.close();
    });
    script.On(QStringLiteral("DlgFileList"), [](QDialog& dlg) {
        auto* files = dlg.findChild<QListWidget*>(QStringLiteral("fileNameList"));
        files->setCurrentItem(files->findItems(QStringLiteral("MeaNameList.csv"), Qt::MatchExactly).value(0));
        Click(dlg, "buttonOk");
    });
    script.On(QStringLiteral("DlgNameList"), [&](QDialog& dlg) {
        Click(dlg, "exportList");
        exported = root.ReadFile("dev/sda1/MeaNameList.csv");
        // Edited on another computer: 8-bit text, one name per line.
        root.WriteFile("dev/sda1/MeaNameList.csv", "Mitte\r\nneu\r\nZulauf 2\r\n");
        Click(dlg, "importList");
        auto* view = dlg.findChild<QListWidget*>(QStringLiteral("nameList"));
        for (int i = 0; i < view->count(); ++i)
            imported << view->item(i)->text();
        Click(dlg, "buttonApply");
    });
    Find<QPushButton>("setNameList")->click();

    EXPECT_EQ(exported, Utf16Le(QStringLiteral("\"MITTE\",\"ABZWEIG\"")));
    EXPECT_EQ(imported, (QStringList{"MITTE", "NEU", "ZULAUF 2"}));
    EXPECT_EQ(root.ReadFile(ListFile()), Utf16Le(QStringLiteral("\"MITTE\",\"NEU\",\"ZULAUF 2\"")));
    EXPECT_EQ(statements, (QStringList{"Kopiervorgang abgeschlossen", "3 Einträge gefunden"}));
    std::vector<std::string> mounts;
    for (const std::string& line : root.PlatformRecord())
        if (line.rfind("mount ", 0) == 0 || line.rfind("umount ", 0) == 0)
            mounts.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(mounts, (std::vector<std::string>{"mount", "umount", "mount", "umount"})) << Log();
}
