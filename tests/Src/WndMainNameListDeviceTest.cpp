// The name list end to end: the real window on the simulated device, its
// settings page's list button, the editor exporting the list to a host stick,
// the file edited on the stick, imported back and taken over into the
// settings folder. Each stick access mounts and unmounts once. The list is
// stored on the memory card as it is when the editor is left, from the
// settings page and from the measurement start's keyboard alike.
#include "WndMain.h"

#include "CardMount.h"
#include "Conf.h"
#include "JobStateMachine.h"
#include "ModalScript.h"
#include "NameListFile.h"
#include "PrintQString.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

QStringList ViewRows(const QDialog& editor)
{
    QStringList rows;
    const auto* view = editor.findChild<QListWidget*>(QStringLiteral("nameList"));
    for (int i = 0; i < view->count(); ++i)
        rows << view->item(i)->text();
    return rows;
}

class WndMainNameListDevice : public SimWindowFixture
{
protected:
    std::string ListFile() const { return std::string(CFG::MeaNameListPath) + "/" + CFG::MeaNameListFile; }

    // The window started without the readiness job, a list on the card and
    // a list file on a plugged stick; the boxes' own seconds: the script
    // answers them, none answers itself.
    void StartWithStick(const QStringList& onCard, const std::string& onStick)
    {
        root.WriteFile(ListFile(), NameListFile::Encode(onCard).toStdString());
        SysServicesInternal::ForgetMountPointCheck();
        Start("", false);
        // Plugged after the start, whose check for the inspection key mounts a
        // stick of its own.
        root.WriteFile("dev/sda1/NAMEN.csv", onStick);
        root.MakeDir("mnt/usb-storage");
        clocks.Dialogs(0);
    }
};

// One way through the settings page's editor: the card when it opens;
// whether the operator imports a list (left with "Übernehmen") or leaves it
// unchanged ("Schliessen"); the card then; and, when the card does not take
// an imported list, whether he takes it over again once the card does or
// drops it ("Verwerfen").
struct EditorRoad
{
    CardState atOpen;
    bool import;
    CardState atLeave;
    bool retry;

    std::string What() const
    {
        std::string what = std::string("open: ") + CardStateText(atOpen) +
                           (import ? ", import taken over: " : ", closed unchanged: ") +
                           CardStateText(atLeave);
        if (import && atLeave != CardState::THERE)
            what += retry ? ", again once the card takes it" : ", dropped";
        return what;
    }
};

struct EditorOutcome
{
    QStringList file; // the names on the card
    QStringList told; // the boxes in their order
    bool stayedOpen = false;
};

// The rule, apart from the program: the list is written on the card as it
// is when the editor is left; nothing is written while the card is gone or
// refusing, and the operator is told why; an imported list the card does
// not take stays in the editor; a list that never stood for the card's file
// (the card gone at the start) and holds nothing of the operator's leaves
// the card's names alone.
EditorOutcome ExpectedOfEditor(const EditorRoad& road, const QStringList& onCard, const QStringList& imported)
{
    EditorOutcome out;
    out.file = onCard;
    const bool read = road.atOpen == CardState::THERE;
    QStringList working = read ? onCard : QStringList();
    if (road.import) {
        out.told << QStringLiteral("%1 Einträge gefunden").arg(imported.size());
        working = imported;
    }
    const auto leave = [&](CardState card) {
        if (card == CardState::GONE) {
            out.told << CardMissingBox();
            return false;
        }
        if (!read && working.isEmpty())
            return true;
        if (card == CardState::REFUSING) {
            out.told << CardAccessBox();
            return false;
        }
        out.file = working;
        return true;
    };
    if (!leave(road.atLeave) && road.import) {
        out.stayedOpen = true;
        if (road.retry)
            leave(CardState::THERE);
    }
    return out;
}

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

// The settings page's editor stores the list on the card as it is when the
// editor is left, not as it was when it opened: with the card gone before
// "Übernehmen" nothing is written under the bare mount point, the missing
// card is told and the editor stays open with the names until the card is
// back; an editor opened without the card stores on the card that came
// back. Every road against the rule's own model.
TEST_F(WndMainNameListDevice, TheSettingsPageStoresOnTheCardAsItIsWhenTheEditorIsLeft)
{
    const QStringList onCard = {"ALT", "BETA"};
    const QStringList imported = {"MITTE", "ZULAUF"}; // sorted, as the import sorts
    StartWithStick(onCard, "Zulauf;Mitte");
    std::vector<EditorRoad> roads;
    for (CardState atOpen : {CardState::THERE, CardState::GONE})
        for (bool import : {false, true})
            for (CardState atLeave : {CardState::THERE, CardState::GONE, CardState::REFUSING})
                for (bool retry : {false, true})
                    if (!retry || (import && atLeave != CardState::THERE))
                        roads.push_back({atOpen, import, atLeave, retry});
    for (const EditorRoad& road : roads) {
        SCOPED_TRACE(road.What());
        root.WriteFile(ListFile(), NameListFile::Encode(onCard).toStdString());
        PutCard(root, road.atOpen);
        EditorOutcome seen;
        QStringList openWith, openAt;
        bool refusedWroteNothing = true;
        ModalScript script;
        GoAheadWithTheBoxes(script, seen.told);
        script.On(QStringLiteral("DlgNameList"), [&](QDialog& editor) {
            openAt = ViewRows(editor);
            if (road.import)
                Click(editor, "importList");
            PutCard(root, road.atLeave);
            const auto before = UnderCardMountPoint(root);
            Click(editor, road.import ? "buttonApply" : "buttonClose");
            seen.stayedOpen = editor.isVisible();
            if (!seen.stayedOpen)
                return;
            refusedWroteNothing = UnderCardMountPoint(root) == before;
            openWith = ViewRows(editor);
            if (road.retry) {
                PutCard(root, CardState::THERE);
                Click(editor, "buttonApply");
            }
            Click(editor, "buttonDeny"); // if still open
        });
        const size_t logged = Log().size();
        Find<QPushButton>("setNameList")->click();
        PutCard(root, CardState::THERE);
        const std::string log = Log().substr(logged);

        const EditorOutcome expected = ExpectedOfEditor(road, onCard, imported);
        EXPECT_EQ(openAt, road.atOpen == CardState::THERE ? onCard : QStringList());
        EXPECT_EQ(seen.told, expected.told) << log;
        EXPECT_EQ(seen.stayedOpen, expected.stayedOpen);
        if (expected.stayedOpen) {
            EXPECT_EQ(openWith, imported);
            EXPECT_TRUE(refusedWroteNothing);
        }
        EXPECT_EQ(root.ReadFile(ListFile()), NameListFile::Encode(expected.file).toStdString()) << log;
        if (road.atLeave == CardState::GONE) {
            EXPECT_NE(log.find("Name list file not written (memory card not mounted)\n"), std::string::npos)
                << log;
        }
    }
}

// From the measurement start's keyboard the editor keeps an imported list
// the card does not take, with the card's report, as the settings page's
// editor does: the measurement waits for the keyboard, and the names reach
// the card once it takes them; nothing is written under the bare mount
// point meanwhile.
TEST_F(WndMainNameListDevice, TheKeyboardsEditorKeepsAListTheCardDoesNotTake)
{
    StartWithStick({"ALT"}, "Zulauf;Mitte");
    QStringList told;
    struct Refusal
    {
        QStringList told;
        QStringList shown;
        bool open = false;
        bool wroteNothing = false;
        bool measuring = false;
    };
    std::vector<Refusal> refusals;
    QStringList toldWhenStored = {"not stored"};
    bool openWhenStored = true;
    ModalScript script;
    GoAheadWithTheBoxes(script, told);
    script.On(QStringLiteral("DlgMeaStart"), [](QDialog& dlg) { Click(dlg, "buttonStartB"); });
    script.On(QStringLiteral("DlgNameList"), [&](QDialog& editor) {
        Click(editor, "importList");
        for (CardState card : {CardState::GONE, CardState::REFUSING}) {
            PutCard(root, card);
            const auto before = UnderCardMountPoint(root);
            told.clear();
            Click(editor, "buttonApply");
            refusals.push_back({told, ViewRows(editor), editor.isVisible(),
                                UnderCardMountPoint(root) == before, jobSTM.IsRunning()});
        }
        PutCard(root, CardState::THERE);
        told.clear();
        Click(editor, "buttonApply");
        toldWhenStored = told;
        openWhenStored = editor.isVisible();
        Click(editor, "buttonDeny"); // if still open
    });
    bool measuringBeforeOk = true;
    script.On(QStringLiteral("DlgKeyboard"), [&](QDialog& keyboard) {
        keyboard.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("NEU"));
        Click(keyboard, "buttonList");
        measuringBeforeOk = jobSTM.IsRunning();
        // What the measurement shows closes by itself.
        clocks.Dialogs(DlgMs);
        Click(keyboard, "buttonOk");
    });
    Find<QPushButton>("startMea")->click();
    PutCard(root, CardState::THERE);
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); })) << Log();
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); })) << Log();

    ASSERT_EQ(refusals.size(), 2u);
    const QStringList imported = {"MITTE", "ZULAUF"};
    const QString boxes[] = {CardMissingBox(), CardAccessBox()};
    for (size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "card gone" : "card refusing");
        EXPECT_EQ(refusals[i].told, QStringList{boxes[i]});
        EXPECT_TRUE(refusals[i].open);
        EXPECT_EQ(refusals[i].shown, imported);
        EXPECT_TRUE(refusals[i].wroteNothing);
        EXPECT_FALSE(refusals[i].measuring);
    }
    EXPECT_TRUE(toldWhenStored.isEmpty()) << toldWhenStored.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(openWhenStored);
    EXPECT_FALSE(measuringBeforeOk);
    EXPECT_EQ(root.ReadFile(ListFile()), NameListFile::Encode({"NEU", "MITTE", "ZULAUF"}).toStdString())
        << Log();
    EXPECT_TRUE(Logged("Name list file not written (memory card not mounted)\n")) << Log();
}
