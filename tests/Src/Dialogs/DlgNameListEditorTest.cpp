// The name-list editor driven as the operator drives it: the working copy
// and what reaches the caller, the button row, the questions, and the import
// and export through a host stick (a folder of the board root), each mount
// paired with its unmount.
#include "BoardRoot.h"
#include "DialogFixture.h"
#include "DlgNameList.h"
#include "LogTag.h"
#include "StdoutCapture.h"
#include "SysServices.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the operator reads in a box's label, rich text or not.
QString Shown(const QLabel* label)
{
    // Qt shows AutoText as rich text only when mightBeRichText says so; asking the same question
    // here makes the test read what is drawn, not the markup behind it.
    if (label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    // The document drops the tags, resolves entities and turns a line break into \n, which is why
    // expected texts can be written as "Eintrag\nWEG\naus Liste entfernen?".
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// The texts of a list file as the export writes it, read here byte by byte:
// the mark FF FE, then UTF-16 little-endian.
bool ReadUtf16Le(const std::string& bytes, QString& text)
{
    // A missing mark or an odd number of bytes gives false and leaves text as it was; the mark
    // alone is a valid file and gives an empty text.
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes.compare(0, 2, "\xFF\xFE") != 0)
        return false;
    text.clear();
    // The shift binds before the or, so the second byte becomes the high half: C4 00 gives 0x00C4,
    // "Ä". Without uchar a signed char C4 would be extended to FFC4.
    for (size_t i = 2; i < bytes.size(); i += 2)
        text += QChar(ushort(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8));
    return true;
}

// Texts from the top row down, so comparing them also checks the order shown.
QStringList Rows(const QListWidget* view)
{
    QStringList rows;
    for (int i = 0; i < view->count(); ++i)
        rows << view->item(i)->text();
    return rows;
}

// Drives the modal editor from inside its own event loop. Run blocks in DlgNameList::Show while a
// repeating tick, armed by Watch, looks for the active modal box: the editor gets the test's act,
// other boxes get the prepared answer or pick, and what they showed is kept for the expectations
// afterwards.
class NameListEditor : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // No box answers or closes itself: the watcher below answers them.
        SetDlgSecond(3600 * 1000);
        // Each test has a board root of its own, so nothing remembered about the mount point of an
        // earlier one may carry over.
        SysServicesInternal::ForgetMountPointCheck();
    }
    void TearDown() override
    {
        // Has to happen here: root is a member and is destroyed only after TearDown has returned.
        Unmount("/mnt/usb-storage/");
        DialogFixture::TearDown();
    }

    // A plugged stick: the folder dev/sda1 of the board root.
    void Stick()
    {
        root.MakeDir("dev/sda1");
        root.MakeDir("mnt/usb-storage");
    }
    // An empty stick and nothing logged yet.
    void FreshStick()
    {
        // For tests that run several rounds on one board root: with the record removed as well,
        // Mounts counts the current round alone.
        std::filesystem::remove_all(root("dev/sda1")); // names of any bytes
        std::remove(root("platform.log").c_str());
        Stick();
    }

    // Runs the editor on list; onEditor drives it once it is open. The boxes
    // it opens are answered from answers ("Ja" or "Nein", none left: "Nein")
    // and closed; the picker takes pick, or is cancelled when pick is empty.
    bool Run(QStringList& list, QString& word, std::function<void(DlgNameList&)> onEditor)
    {
        // The act stays set until the next Run replaces it. It may capture locals of the test by
        // reference, since it is called only while Show is still running.
        editorAct = std::move(onEditor);
        // Must come before Show, which returns only when the editor is closed; armed later,
        // nothing would ever drive it.
        Watch();
        StdoutCapture capture;
        const bool taken = DlgNameList::Show(list, word);
        log = capture.End();
        // The pending tick has this object as its context, so destroying it cancels the tick.
        // Otherwise it would fire later and answer boxes a test handles in another way.
        watcher.reset();
        return taken;
    }

    // Taps the entry text in the editor's list.
    static void Tap(DlgNameList& dlg, const QString& text)
    {
        // Sends a real mouse click to the middle of the row instead of setting the current item,
        // so the editor reacts as it does to a finger. The text must match exactly one row; a
        // failed assertion leaves only this helper, not the test.
        QListWidget* view = dlg.findChild<QListWidget*>(QStringLiteral("nameList"));
        const QList<QListWidgetItem*> items = view->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(items[0]).center());
    }
    static void Press(DlgNameList& dlg, const char* name)
    {
        // click() on a disabled button silently does nothing, so the state is asserted first. A
        // hidden button would still be clicked; tests that care about it ask Visible. When the
        // button opens a question, click() returns only after that box has been answered, so the
        // result can be checked on the next line.
        QAbstractButton* button = dlg.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    static bool Visible(DlgNameList& dlg, const char* name)
    {
        // isVisible also needs every parent to be shown, so the answer means something only while
        // the editor is open. The name must be that of an existing child.
        return dlg.findChild<QWidget*>(QString::fromLatin1(name))->isVisible();
    }
    static bool Enabled(DlgNameList& dlg, const char* name)
    {
        return dlg.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled();
    }
    static QString Count(DlgNameList& dlg)
    {
        // The number comes with its brackets, as "(3)".
        return dlg.findChild<QLabel*>(QStringLiteral("headerTxtNum"))->text();
    }
    static QStringList View(DlgNameList& dlg)
    {
        return Rows(dlg.findChild<QListWidget*>(QStringLiteral("nameList")));
    }

    // The stick's mounts and unmounts as the host platform layer logged them.
    std::vector<std::string> Mounts() const
    {
        // Keeps the first word of each mount or unmount line, in the order logged, and drops other
        // records. Both prefixes are needed, because "umount " does not begin with "mount ".
        std::vector<std::string> lines;
        for (const std::string& line : root.PlatformRecord())
            if (line.rfind("mount ", 0) == 0 || line.rfind("umount ", 0) == 0)
                lines.push_back(line.substr(0, line.find(' ')));
        return lines;
    }
    // Compares the whole sequence: a mount left open, a second pair or a reversed order fails
    // alike.
    void ExpectMountedOnce() const { EXPECT_EQ(Mounts(), (std::vector<std::string>{"mount", "umount"})); }

    BoardRoot root;
    // Taken from the front, one for each question; true presses the accept button. Statements and
    // the file picker use none.
    std::deque<bool> answers;
    // The exact file name to choose. A name the picker does not list cancels it just as an empty
    // one does.
    QString pick;
    // Run clears none of these. Questions and statements grow from box to box, while offered is
    // overwritten by each picker and keeps its old value if no picker opens; a test with several
    // rounds clears what it compares.
    QStringList questions, statements, offered;
    QString offeredCurrent, pickerTitle;
    std::string log;

private:
    void Watch()
    {
        // Replacing the object drops a tick still tied to the old one, so at most one is pending.
        watcher = std::make_unique<QObject>();
        // One tick handles at most one box. While the act of the editor waits inside a question,
        // the tick armed at its start fires in that question's event loop and answers it; without
        // it the press would never return.
        QTimer::singleShot(1, watcher.get(), [this] {
            Watch(); // first: the acts below run nested event loops
            QWidget* top = QApplication::activeModalWidget();
            // The editor stays on top for many ticks. Without the mark its act would start again
            // on each one, and a box still closing could use up a second answer.
            if (!top || top->property("watched").toBool())
                return;
            top->setProperty("watched", true);
            auto* dlg = qobject_cast<QDialog*>(top);
            const QString name = top->objectName();
            if (auto* editor = qobject_cast<DlgNameList*>(top)) {
                if (editorAct)
                    editorAct(*editor);
            } else if (name == QLatin1String("DlgQuestion")) {
                questions << Shown(dlg->findChild<QLabel*>(QStringLiteral("body")));
                // With no answer left the box is declined, so an unplanned question cannot change
                // data or block the test.
                const bool yes = !answers.empty() && answers.front();
                if (!answers.empty())
                    answers.pop_front();
                Click(*dlg, yes ? "buttonAccept" : "buttonReject");
            } else if (name == QLatin1String("DlgStatement")) {
                statements << Shown(dlg->findChild<QLabel*>(QStringLiteral("body")));
                dlg->close();
            } else if (name == QLatin1String("DlgFileList")) {
                auto* view = dlg->findChild<QListWidget*>(QStringLiteral("fileNameList"));
                // Recorded before anything is chosen, so a cancelled picker still shows what it
                // offered.
                offered = Rows(view);
                offeredCurrent = view->currentItem() ? view->currentItem()->text() : QString();
                pickerTitle = Shown(dlg->findChild<QLabel*>(QStringLiteral("headerTxt")));
                const QList<QListWidgetItem*> items = view->findItems(pick, Qt::MatchExactly);
                // A missing name ends in a cancel rather than a hang; the test then fails on its
                // expectations.
                if (pick.isEmpty() || items.isEmpty()) {
                    Click(*dlg, "buttonCancel");
                } else {
                    view->setCurrentItem(items[0]);
                    Click(*dlg, "buttonOk");
                }
            } else {
                // Rejecting the box after the failure lets Show return; left open, it would block
                // the run.
                ADD_FAILURE() << "unexpected box " << name.toStdString();
                dlg->reject();
            }
        });
    }

    std::function<void(DlgNameList&)> editorAct;
    // Owns the pending tick through being its context; empty outside Run.
    std::unique_ptr<QObject> watcher;
};

} // namespace

// Each way out of the editor with what the caller gets: Close and Apply give true, Deny gives
// false. Only after Apply may the list differ, and the word is the entry picked at that moment, or
// empty if there is none.
TEST_F(NameListEditor, OnlyTakingOverHandsTheWorkingCopyBack)
{
    const QStringList given = {"MITTE", "ABZWEIG", "ZULAUF"};
    const struct
    {
        const char* what;
        std::deque<bool> answers;
        std::function<void(DlgNameList&)> act;
        bool taken;
        QStringList list;
        QString word;
    } cases[] = {
        {"closed untouched: the list as it was, no word",
         {},
         [](DlgNameList& dlg) { Press(dlg, "buttonClose"); },
         true,
         given,
         ""},
        {"an entry tapped and taken over: it is the word",
         {},
         [](DlgNameList& dlg) {
             // A tap is needed first: Close is the button shown until the row switches to Apply
             // and Deny.
             Tap(dlg, "MITTE");
             Press(dlg, "buttonApply");
         },
         true,
         given,
         "MITTE"},
        {"an entry deleted, then dropped: the caller's list stays",
         {true},
         [](DlgNameList& dlg) {
             Tap(dlg, "MITTE");
             Press(dlg, "deleteEntry");
             // The working copy has already lost the entry here, so the unchanged list expected
             // below proves that Deny throws the copy away.
             EXPECT_EQ(dlg.WorkingCopy(), (QStringList{"ABZWEIG", "ZULAUF"}));
             Press(dlg, "buttonDeny");
         },
         false,
         given,
         ""},
        {"an entry deleted and taken over: the one now picked is the word",
         {true},
         [](DlgNameList& dlg) {
             // The view shows ABZWEIG, MITTE, ZULAUF. Deleting the middle row leaves ZULAUF in its
             // place, and that entry becomes the picked one and thus the word.
             Tap(dlg, "MITTE");
             Press(dlg, "deleteEntry");
             EXPECT_EQ(Count(dlg), QStringLiteral("(2)"));
             EXPECT_EQ(View(dlg), (QStringList{"ABZWEIG", "ZULAUF"}));
             Press(dlg, "buttonApply");
         },
         true,
         {"ABZWEIG", "ZULAUF"},
         "ZULAUF"},
        {"deleting declined: nothing changes but the row",
         {false},
         [](DlgNameList& dlg) {
             // The tap alone has picked ZULAUF, so it is still the word although the deletion was
             // declined.
             Tap(dlg, "ZULAUF");
             Press(dlg, "deleteEntry");
             EXPECT_EQ(Count(dlg), QStringLiteral("(3)"));
             Press(dlg, "buttonApply");
         },
         true,
         given,
         "ZULAUF"},
        {"the list cleared and taken over",
         {true},
         [](DlgNameList& dlg) {
             // With no entry left there is nothing to delete, export or clear, so all three
             // buttons must be off; taking over then hands back an empty list and an empty word.
             Press(dlg, "deleteList");
             EXPECT_EQ(Count(dlg), QStringLiteral("(0)"));
             EXPECT_TRUE(View(dlg).isEmpty());
             EXPECT_FALSE(Enabled(dlg, "deleteEntry"));
             EXPECT_FALSE(Enabled(dlg, "exportList"));
             EXPECT_FALSE(Enabled(dlg, "deleteList"));
             Press(dlg, "buttonApply");
         },
         true,
         {},
         ""},
        {"clearing declined, then closed",
         {false},
         [](DlgNameList& dlg) {
             // A declined question is no change, so the row must not switch and Close is still the
             // way out.
             Press(dlg, "deleteList");
             EXPECT_TRUE(Visible(dlg, "buttonClose"));
             Press(dlg, "buttonClose");
         },
         true,
         given,
         ""},
    };
    for (const auto& c : cases) {
        answers = c.answers;
        QStringList list = given;
        // Show must overwrite the word on each path, also when the editor is dropped; any case
        // that leaves it alone would return "stale".
        QString word = QStringLiteral("stale");
        EXPECT_EQ(Run(list, word, c.act), c.taken) << c.what;
        EXPECT_EQ(list, c.list) << c.what;
        EXPECT_EQ(word, c.word) << c.what;
        // An answer left over means that an expected question never opened.
        EXPECT_TRUE(answers.empty()) << c.what;
    }
}

// Sorting concerns the view only: the rows appear in order, yet after Apply the caller's list
// still has its own.
TEST_F(NameListEditor, OpensSortedWithTheRowInItsInitialState)
{
    QStringList list = {"ZULAUF", "ABZWEIG", "MITTE"};
    QString word;
    QStringList seen;
    EXPECT_TRUE(Run(list, word, [&](DlgNameList& dlg) {
        seen = View(dlg);
        EXPECT_EQ(Count(dlg), QStringLiteral("(3)"));
        EXPECT_TRUE(Visible(dlg, "buttonClose"));
        EXPECT_FALSE(Visible(dlg, "buttonApply"));
        EXPECT_FALSE(Visible(dlg, "buttonDeny"));
        EXPECT_FALSE(Enabled(dlg, "deleteEntry"));
        EXPECT_TRUE(Enabled(dlg, "exportList"));
        EXPECT_TRUE(Enabled(dlg, "deleteList"));
        EXPECT_TRUE(Enabled(dlg, "importList"));
        // A tap switches the row for good and allows deleting.
        Tap(dlg, "MITTE");
        EXPECT_FALSE(Visible(dlg, "buttonClose"));
        EXPECT_TRUE(Visible(dlg, "buttonApply"));
        EXPECT_TRUE(Visible(dlg, "buttonDeny"));
        EXPECT_TRUE(Enabled(dlg, "deleteEntry"));
        // The box must fit 800 by 480 with the switched row too, so it is measured after the tap.
        EXPECT_LE(dlg.width(), 800);
        EXPECT_LE(dlg.height(), 480);
        Press(dlg, "buttonApply");
    }));
    EXPECT_EQ(seen, (QStringList{"ABZWEIG", "MITTE", "ZULAUF"}));
    EXPECT_EQ(list, (QStringList{"ZULAUF", "ABZWEIG", "MITTE"})); // the caller's order stays

    // An empty list offers nothing to export or clear.
    list.clear();
    EXPECT_TRUE(Run(list, word, [](DlgNameList& dlg) {
        EXPECT_EQ(Count(dlg), QStringLiteral("(0)"));
        EXPECT_FALSE(Enabled(dlg, "exportList"));
        EXPECT_FALSE(Enabled(dlg, "deleteList"));
        Press(dlg, "buttonClose");
    }));
}

// Names may contain characters that mean something in rich text. Both deletions are declined, so
// the entries stay and can be tapped in turn.
TEST_F(NameListEditor, AnEntryIsAskedForAsPlainText)
{
    QStringList list = {"<B>FETT</B>", "A&B"};
    QString word;
    answers = {false, false};
    EXPECT_TRUE(Run(list, word, [](DlgNameList& dlg) {
        Tap(dlg, "<B>FETT</B>");
        Press(dlg, "deleteEntry");
        Tap(dlg, "A&B");
        Press(dlg, "deleteEntry");
        Press(dlg, "buttonApply");
    }));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Eintrag"))) << questions[0].toStdString();
    // Put into rich text unescaped, the name would lose its tags in Shown and leave only FETT
    // between the line breaks.
    EXPECT_TRUE(questions[0].contains(QStringLiteral("\n<B>FETT</B>\n"))) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].endsWith(QStringLiteral("aus Liste entfernen?"))) << questions[0].toStdString();
    // Also catches escaping done twice, which would show A&amp;B here.
    EXPECT_TRUE(questions[1].contains(QStringLiteral("\nA&B\n"))) << questions[1].toStdString();
}

// Takes one working copy through the whole round: ABC, WEG, X Y loses WEG, is exported, cleared
// and filled again from the file, and is finally dropped, so the caller still has all three
// entries.
TEST_F(NameListEditor, ExportWritesTheWorkingCopyAndImportReadsItBack)
{
    Stick();
    // What an export cut by a power loss left goes with the next export.
    root.WriteFile("dev/sda1/.MeaNameList.csv~4242-1.vzpart", "\"CUT");
    QStringList list = {"ABC", "WEG", "X Y"};
    QString word;
    // Delete WEG (not taken over), export, clear, import the export.
    answers = {true, true, true, true};
    // Must equal the name the export gives its file, or the picker would be cancelled and the
    // import would bring nothing.
    pick = QStringLiteral("MeaNameList.csv");
    QStringList afterImport;
    QString countAfterImport;
    EXPECT_FALSE(Run(list, word, [&](DlgNameList& dlg) {
        Tap(dlg, "WEG");
        Press(dlg, "deleteEntry");
        Press(dlg, "exportList");
        // Clearing first proves that the entries seen after the import come from the file and not
        // from the copy that was exported.
        Press(dlg, "deleteList");
        Press(dlg, "importList");
        afterImport = dlg.WorkingCopy();
        countAfterImport = Count(dlg);
        Press(dlg, "buttonDeny");
    }));
    EXPECT_EQ(list, (QStringList{"ABC", "WEG", "X Y"}));
    EXPECT_EQ(
        questions,
        (QStringList{"Eintrag\nWEG\naus Liste entfernen?", "Liste der Messungsnamen exportieren?",
                     "Liste der Messungsnamen komplett löschen?", "Liste mit Messungsnamen importieren?"}));

    QString text;
    const std::string bytes = root.ReadFile("dev/sda1/MeaNameList.csv");
    ASSERT_TRUE(ReadUtf16Le(bytes, text));
    EXPECT_EQ(text, QStringLiteral("\"ABC\",\"X Y\""));
    // The 11 characters of "ABC","X Y" with their quotes and comma make 2 + 22 = 24 bytes.
    EXPECT_EQ(bytes.size(), 2 + 2 * size_t(text.size()));
    EXPECT_FALSE(root.Exists("dev/sda1/.MeaNameList.csv~4242-1.vzpart"));

    EXPECT_EQ(afterImport, (QStringList{"ABC", "X Y"}));
    EXPECT_EQ(countAfterImport, QStringLiteral("(2)"));
    // The list file is the only one offered, so neither the leftover nor a working file of the
    // export shows up in the picker.
    EXPECT_EQ(offered, QStringList{"MeaNameList.csv"});
    EXPECT_EQ(pickerTitle, QStringLiteral("Verfügbare Dateien"));
    EXPECT_EQ(statements, (QStringList{"Kopiervorgang abgeschlossen", "2 Einträge gefunden"}));
    EXPECT_NE(log.find(Tag + "Export name list\n"), std::string::npos) << log;
    EXPECT_NE(log.find(Tag + "Import name list\n"), std::string::npos) << log;
    EXPECT_NE(log.find(Tag + "List (2 entries) imported\n"), std::string::npos) << log;
    // Export and import each mount for themselves and unmount before the next begins; the stick is
    // not held between them.
    EXPECT_EQ(Mounts(), (std::vector<std::string>{"mount", "umount", "mount", "umount"}));
}

TEST_F(NameListEditor, ImportReplacesSortedOrReportsWhyNot)
{
    // Too large to be read as a list. The letter itself is harmless, so the size alone makes the
    // file fail.
    const std::string big(2 * 1024 * 1024, 'A');
    const struct
    {
        const char* what;
        // Name and content are raw bytes. One case has both a UTF-8 name and a Latin-1 one (E4 for
        // "ä"): both must be shown readably, and the chosen one must be opened by the bytes it has
        // on the stick.
        std::vector<std::pair<std::string, std::string>> files; // on the stick
        QString pick;
        // Empty also when the picker never opened. The ending counts in either case, so a.CSV is
        // offered and notes.txt is not.
        QStringList offered;
        // Upper case comes before sorting: _x, ä, b, a become _X, Ä, B, A and are ordered by code
        // as A (41), B (42), _X (5F), Ä (C4). ALT stands where the import must leave the copy
        // alone.
        QStringList working; // after the import
        QStringList statements;
        std::string logged;
    } cases[] = {
        {"replaces and sorts by the characters' codes",
         {{"b.csv", "_x;\xE4;b;a"}, {"a.CSV", "q"}, {"notes.txt", "z"}},
         "b.csv",
         {"a.CSV", "b.csv"},
         {"A", "B", "_X", "\xC3\x84"},
         {"4 Einträge gefunden"},
         "List (4 entries) imported"},
        {"an empty file empties the working copy",
         {{"leer.csv", "\xFF\xFE"}},
         "leer.csv",
         {"leer.csv"},
         {},
         {"Keine Einträge gefunden"},
         "List (0 entries) imported"},
        {"a name outside ASCII is opened by its own bytes",
         {{"\xC3\x9C"
           "bergabe.csv",
           "utf8"},
          {"\xE4nderung.csv", "latin"}},
         "änderung.csv",
         {"Übergabe.csv", "änderung.csv"},
         {"LATIN"},
         {"1 Einträge gefunden"},
         "List (1 entries) imported"},
        {"a file that does not read keeps the working copy; its name is plain text",
         {{"<b>fett.csv", big}},
         "<b>fett.csv",
         {"<b>fett.csv"},
         {"ALT"},
         {"Datei \"<b>fett.csv\" kann nicht gelesen werden"},
         "Error reading file <b>fett.csv"},
        {"no list file on the stick",
         {{"liste.txt", "a"}},
         "",
         {},
         {"ALT"},
         {"Keine Datei mit Endung \".csv\" vorgefunden"},
         "No \"csv\" file found"},
        {"the picker cancelled", {{"a.csv", "neu"}}, "", {"a.csv"}, {"ALT"}, {}, "Import name list"},
    };
    for (const auto& c : cases) {
        // A clean stick and record for each case, or files and mounts of the previous one would be
        // counted again.
        FreshStick();
        for (const auto& f : c.files)
            root.WriteFile("dev/sda1/" + f.first, f.second);
        answers = {true};
        pick = c.pick;
        offered.clear();
        statements.clear();
        QStringList list = {"ALT"};
        QString word;
        QStringList working;
        EXPECT_FALSE(Run(list, word, [&](DlgNameList& dlg) {
            Press(dlg, "importList");
            working = dlg.WorkingCopy();
            // View, working copy and count must agree after an import whether it replaced the
            // entries or failed.
            EXPECT_EQ(View(dlg), working) << c.what;
            EXPECT_EQ(Count(dlg), QStringLiteral("(%1)").arg(working.size())) << c.what;
            Press(dlg, "buttonDeny");
        })) << c.what;
        // The import touched only the working copy, which Deny discards.
        EXPECT_EQ(list, QStringList{"ALT"}) << c.what;
        EXPECT_EQ(offered, c.offered) << c.what;
        EXPECT_EQ(working, c.working) << c.what;
        EXPECT_EQ(statements, c.statements) << c.what;
        EXPECT_NE(log.find(Tag + c.logged + "\n"), std::string::npos) << c.what << "\n" << log;
        // Holds for a cancelled picker, an unreadable file and a stick without list files too:
        // each way out of the import unmounts.
        ExpectMountedOnce();
    }
}

TEST_F(NameListEditor, ALinkOnTheStickIsNeverFollowed)
{
    Stick();
    root.WriteFile("outside/names.csv", "geheim");
    root.WriteFile("outside/keep.csv", "board data");
    // Two links for two directions: link.csv would let an import read outside the stick,
    // MeaNameList.csv would let an export write there.
    ASSERT_EQ(::symlink(root("outside/names.csv").c_str(), root("dev/sda1/link.csv").c_str()), 0);
    ASSERT_EQ(::symlink(root("outside/keep.csv").c_str(), root("dev/sda1/MeaNameList.csv").c_str()), 0);
    root.WriteFile("dev/sda1/real.csv", "echt");

    QStringList list = {"NEU"};
    QString word;
    answers = {true, true};
    pick = QStringLiteral("real.csv");
    // The export goes first. It turns MeaNameList.csv from a link into a regular file, so the
    // import that follows may offer it, while link.csv stays out.
    EXPECT_TRUE(Run(list, word, [](DlgNameList& dlg) {
        Press(dlg, "exportList");
        Press(dlg, "importList");
        Press(dlg, "buttonApply");
    }));
    // The links are not offered; the export replaced the link, not its target.
    EXPECT_EQ(offered, (QStringList{"MeaNameList.csv", "real.csv"}));
    EXPECT_EQ(list, QStringList{"ECHT"});
    EXPECT_EQ(root.ReadFile("outside/keep.csv"), "board data");
    struct stat st;
    // lstat looks at the entry itself; stat would follow a remaining link and report its target as
    // a regular file.
    ASSERT_EQ(::lstat(root("dev/sda1/MeaNameList.csv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(Mounts(), (std::vector<std::string>{"mount", "umount", "mount", "umount"}));
}

TEST_F(NameListEditor, AFullStickFailsTheExportAndIsUnmounted)
{
    Stick();
    root.WriteFile("dev/sda1/MeaNameList.csv", "alt");
    // Makes writes below the stick's device folder fail as on a full medium.
    root.WriteFile("platform.fail", "write /dev/sda1/\n");
    QStringList list = {"A"};
    QString word;
    answers = {true};
    EXPECT_TRUE(Run(list, word, [](DlgNameList& dlg) {
        Press(dlg, "exportList");
        EXPECT_EQ(Count(dlg), QStringLiteral("(1)"));
        Press(dlg, "buttonClose");
    }));
    // The reason comes first, then the outcome of the copy, as two boxes.
    EXPECT_EQ(statements, (QStringList{"Wechseldatenträger ist voll", "Kopiervorgang fehlgeschlagen"}));
    EXPECT_NE(log.find(Tag + "Writing failed, no space left on device\n"), std::string::npos) << log;
    // The old export survives a failed one, so the new content must not be written straight over
    // it.
    EXPECT_EQ(root.ReadFile("dev/sda1/MeaNameList.csv"), "alt");
    ExpectMountedOnce();
}

TEST_F(NameListEditor, ADeclinedOrUnansweredQuestionTouchesNoStick)
{
    Stick();
    QStringList list = {"A"};
    QString word;
    answers = {false, false};
    EXPECT_TRUE(Run(list, word, [](DlgNameList& dlg) {
        Press(dlg, "exportList");
        Press(dlg, "importList");
        EXPECT_TRUE(Visible(dlg, "buttonClose"));
        Press(dlg, "buttonClose");
    }));
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(Mounts().empty());
    // Not even the line that announces an export or import appears before the operator has agreed.
    EXPECT_EQ(log, "");

    // A question left alone answers "Nein" by itself.
    SetDlgSecond(1);
    // Used instead of Run, whose watcher would answer the question. Close is reached only once the
    // question has ended by its own timeout.
    WhenOpen([](QDialog& dlg) {
        Press(static_cast<DlgNameList&>(dlg), "exportList");
        Press(static_cast<DlgNameList&>(dlg), "buttonClose");
    });
    StdoutCapture capture;
    const bool taken = DlgNameList::Show(list, word);
    EXPECT_EQ(capture.End(), "");
    EXPECT_TRUE(taken);
    EXPECT_TRUE(Mounts().empty());
}
