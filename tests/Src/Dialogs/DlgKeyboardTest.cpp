#include "DlgKeyboard.h"
#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "DialogFixture.h"
#include "DlgNameList.h"
#include "ModalScript.h"
#include "NameListFile.h"
#include "PrintQString.h"
#include "StdoutCapture.h"
#include "SysServices.h"
#include "VZFile.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const QString KeyboardTitle = QStringLiteral("Name der Messung oder Messstelle");
const std::string ListFile = std::string(CFG::MeaNameListPath) + "/" + CFG::MeaNameListFile;

// A small catalogue with keyboard entries only.
class WordCatalogue : public QTranslator
{
public:
    explicit WordCatalogue(std::map<QString, QString> keys) : keys(std::move(keys)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "DlgKeyboard") != 0)
            return QString();
        const auto it = keys.find(QString::fromUtf8(source));
        return it == keys.end() ? QString() : it->second;
    }

private:
    std::map<QString, QString> keys;
};

// The keyboard layout of the UK and US catalogues.
const std::map<QString, QString> UK = {
    {"ß", "+"}, {"Z", "Y"}, {"Ü", "("},   {"+", ")"},
    {"Ä", "@"}, {"Y", "Z"}, {"Ok", "Ok"}, {"Abbrechen", "Cancel"},
};

class DlgKeyboardTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        root.WriteFile(CFG::MMCDevice, "");
        root.MakeDir(CFG::MeaNameListPath);
    }

    // Runs the keyboard; act drives it while it is open.
    bool Run(QString& word, const std::function<void(QDialog&, QLineEdit*)>& act, int maxLetter = 40)
    {
        WhenOpen([act](QDialog& dlg) { act(dlg, dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))); });
        return DlgKeyboard::Show(KeyboardTitle, word, maxLetter);
    }

    void WriteList(const QStringList& list)
    {
        const QByteArray bytes = NameListFile::Encode(list);
        root.WriteFile(ListFile, bytes.toStdString());
    }
    QStringList ReadList()
    {
        QStringList list;
        EXPECT_TRUE(NameListFile::Decode(QByteArray::fromStdString(root.ReadFile(ListFile)), list));
        return list;
    }

    static void Tap(QDialog& dlg, const char* key)
    {
        QPushButton* button = dlg.findChild<QPushButton*>(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }

    BoardRoot root;
};

QStringList Numbered(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("N%1").arg(i);
    return list;
}

} // namespace

TEST_F(DlgKeyboardTest, OkPutsTheNameFirstAndWritesTheList)
{
    const struct
    {
        const char* what;
        QStringList before;
        QString typed;
        QStringList after;
    } cases[] = {
        {"new name", {"A", "B"}, "NEU", {"NEU", "A", "B"}},
        {"name already in the list", {"A", "B", "C"}, "B", {"B", "A", "C"}},
        {"501st name drops the oldest", Numbered(500), "NEU", QStringList{"NEU"} + Numbered(499)},
        {"known name in a full list", Numbered(500), "N7",
         QStringList{"N7"} + Numbered(7) + Numbered(500).mid(8)},
    };
    for (const auto& c : cases) {
        WriteList(c.before);
        QString word = QStringLiteral("START");
        EXPECT_TRUE(Run(word, [&](QDialog& dlg, QLineEdit* line) {
            line->setText(c.typed);
            Tap(dlg, "buttonOk");
        })) << c.what;
        EXPECT_EQ(word, c.typed) << c.what;
        EXPECT_EQ(ReadList(), c.after) << c.what;
        EXPECT_EQ(root.ReadFile(ListFile), NameListFile::Encode(c.after).toStdString()) << c.what;
    }
}

TEST_F(DlgKeyboardTest, CancelLeavesWordAndFileAlone)
{
    const std::string content = "b;a;\"c\"";
    root.WriteFile(ListFile, content);
    QString word = QStringLiteral("ALT");
    EXPECT_FALSE(Run(word, [&](QDialog& dlg, QLineEdit*) {
        Tap(dlg, "button201");
        Tap(dlg, "buttonCancel");
    }));
    EXPECT_EQ(word, QStringLiteral("ALT"));
    EXPECT_EQ(root.ReadFile(ListFile), content);
}

TEST_F(DlgKeyboardTest, TheListFileMends)
{
    // A missing file gets the new name alone.
    QString word = QStringLiteral("ERSTE");
    EXPECT_TRUE(Run(word, [](QDialog& dlg, QLineEdit*) { Tap(dlg, "buttonOk"); }));
    EXPECT_EQ(ReadList(), QStringList{"ERSTE"});

    // A name with a separator stays one entry; the word comes back as typed.
    word = QStringLiteral("FELD 1,2;3");
    EXPECT_TRUE(Run(word, [](QDialog& dlg, QLineEdit*) { Tap(dlg, "buttonOk"); }));
    EXPECT_EQ(word, QStringLiteral("FELD 1,2;3"));
    EXPECT_EQ(ReadList(), (QStringList{"FELD 1_2_3", "ERSTE"}));

    // A file that is there but cannot be read is not replaced.
    const std::string big(NameListFile::MaxFileBytes + 1, 'a');
    root.WriteFile(ListFile, big);
    word = QStringLiteral("NEU");
    StdoutCapture capture;
    const bool taken = Run(word, [](QDialog& dlg, QLineEdit*) { Tap(dlg, "buttonOk"); });
    const std::string log = capture.End();
    EXPECT_TRUE(taken);
    EXPECT_EQ(word, QStringLiteral("NEU"));
    EXPECT_TRUE(root.ReadFile(ListFile) == big);
    EXPECT_NE(log.find("left unchanged"), std::string::npos) << log;
}

// Under a bare mount point the list file would be the root file system's,
// hidden by the card once it is mounted: no list is offered from there, and
// the name typed is not written there, which the operator is told (the
// name itself is taken).
TEST_F(DlgKeyboardTest, NoListIsReadOrWrittenUnderABareMountPoint)
{
    const struct
    {
        const char* what;
        bool fileLeft; // a list file on the root file system
    } cases[] = {{"no file", false}, {"a file left there", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root(ListFile));
        const std::string left = NameListFile::Encode({"ALT"}).toStdString();
        if (c.fileLeft)
            root.WriteFile(ListFile, left);
        root.WriteFile(BareCardMarker(), "");
        EXPECT_TRUE(DlgNameList::ListFile().IsEmpty());
        QString word = QStringLiteral("NEU");
        int offered = -1;
        QStringList told;
        ModalScript script;
        script.On(QStringLiteral("DlgStatement"), [&told](QDialog& box) {
            told << box.findChild<QLabel*>(QStringLiteral("body"))->text();
            box.close();
        });
        StdoutCapture capture;
        const bool taken = Run(word, [&](QDialog& dlg, QLineEdit* line) {
            offered = line->completer()->model()->rowCount();
            Tap(dlg, "buttonOk");
        });
        const std::string log = capture.End();
        EXPECT_TRUE(taken);
        EXPECT_EQ(word, QStringLiteral("NEU"));
        EXPECT_EQ(offered, 0);
        EXPECT_EQ(told, QStringList{"Interne Speicherkarte fehlt oder ist fehlerhaft"});
        EXPECT_NE(log.find("Name list file not read (memory card not mounted)\n"), std::string::npos) << log;
        EXPECT_NE(log.find("Name list file not written (memory card not mounted)\n"), std::string::npos)
            << log;
        EXPECT_EQ(log.find("Error"), std::string::npos) << log;
        EXPECT_EQ(root.Exists(ListFile), c.fileLeft);
        if (c.fileLeft) {
            EXPECT_EQ(root.ReadFile(ListFile), left);
        }
        std::filesystem::remove(root(BareCardMarker()));
    }
}

namespace {

// One way through the keyboard: the card when it opens; whether the
// operator imports a list in the name-list editor and takes it over, the
// card then, and, when the card does not take it, whether he takes it over
// again once the card does or drops it; the card at "Ok".
struct KeyboardRoad
{
    CardState atOpen;
    bool import;
    CardState atApply;
    bool retry;
    CardState atOk;

    std::string What() const
    {
        std::string what = std::string("open: ") + CardStateText(atOpen);
        if (import) {
            what += std::string(", import taken over: ") + CardStateText(atApply);
            if (atApply != CardState::THERE)
                what += retry ? ", again once the card takes it" : ", dropped";
        }
        return what + ", Ok: " + CardStateText(atOk);
    }
};

// What the road leaves: the names on the card, the boxes in their order,
// whether the editor stayed open with the imported names after a refusal.
struct KeyboardOutcome
{
    QStringList file;
    QStringList told;
    bool stayedOpen = false;
};

// The rule, apart from the program: nothing is written while the card is
// gone or refusing, and the operator is told why; a list is written where
// the card is when it is written; a list that never stood for the card's
// file (the card gone at the start) does not replace the card's names.
KeyboardOutcome Expected(const KeyboardRoad& road, const QStringList& onCard, const QStringList& imported,
                         const QString& word)
{
    KeyboardOutcome out;
    out.file = onCard;
    QStringList list = road.atOpen == CardState::THERE ? onCard : QStringList();
    bool standsForFile = road.atOpen == CardState::THERE;
    if (road.import) {
        out.told << QStringLiteral("%1 Einträge gefunden").arg(imported.size());
        bool stored = road.atApply == CardState::THERE;
        if (!stored) {
            out.told << (road.atApply == CardState::GONE ? CardMissingBox() : CardAccessBox());
            out.stayedOpen = true;
            stored = road.retry;
        }
        if (stored) {
            out.file = list = imported;
            standsForFile = true;
        }
    }
    if (road.atOk == CardState::GONE) {
        out.told << CardMissingBox();
        return out;
    }
    if (!standsForFile)
        list = out.file;
    NameListFile::PutFirst(list, word, CFG::MeaNameListCap);
    if (road.atOk == CardState::REFUSING)
        out.told << CardAccessBox();
    else
        out.file = list;
    return out;
}

} // namespace

// The name list from the keyboard follows the memory card as it is when it
// is written, not as it was when the keyboard opened: a list changed in the
// name-list editor is stored as the editor is left, and stays there with
// the card's report when the card does not take it; the typed name joins
// the names the card holds. Nothing is written under the bare mount point.
// Every road against the rule's own model.
TEST_F(DlgKeyboardTest, TheListFollowsTheCardAsItIsWhenWritten)
{
    const QStringList onCard = {"ALT", "BETA"};
    const QStringList imported = {"MITTE", "ZULAUF"}; // sorted, as the import sorts
    const QString word = QStringLiteral("NEU");
    std::vector<KeyboardRoad> roads;
    for (CardState atOpen : {CardState::THERE, CardState::GONE})
        for (CardState atOk : {CardState::THERE, CardState::GONE, CardState::REFUSING}) {
            roads.push_back({atOpen, false, CardState::THERE, false, atOk});
            for (CardState atApply : {CardState::THERE, CardState::GONE, CardState::REFUSING})
                for (bool retry : {false, true})
                    if (atApply != CardState::THERE || !retry)
                        roads.push_back({atOpen, true, atApply, retry, atOk});
        }
    // No box answers or closes itself: the script does.
    SetDlgSecond(3600 * 1000);
    SysServicesInternal::ForgetMountPointCheck();
    for (const KeyboardRoad& road : roads) {
        SCOPED_TRACE(road.What());
        std::filesystem::remove(root(BareCardMarker()));
        WriteList(onCard);
        std::map<std::string, std::string> card = UnderCardMountPoint(root);
        root.WriteFile("dev/sda1/NAMEN.csv", "Zulauf;Mitte");
        root.MakeDir("mnt/usb-storage");
        PutCard(root, road.atOpen);

        KeyboardOutcome seen;
        QStringList openWith;
        bool refusedWroteNothing = true;
        ModalScript script;
        GoAheadWithTheBoxes(script, seen.told);
        script.On(QStringLiteral("DlgNameList"), [&](QDialog& editor) {
            if (!road.import) {
                Click(editor, "buttonClose");
                return;
            }
            Click(editor, "importList");
            PutCard(root, road.atApply);
            const auto before = UnderCardMountPoint(root);
            Click(editor, "buttonApply");
            seen.stayedOpen = editor.isVisible();
            if (!seen.stayedOpen)
                return;
            refusedWroteNothing = UnderCardMountPoint(root) == before;
            auto* view = editor.findChild<QListWidget*>(QStringLiteral("nameList"));
            for (int i = 0; i < view->count(); ++i)
                openWith << view->item(i)->text();
            if (road.retry) {
                PutCard(root, CardState::THERE);
                Click(editor, "buttonApply");
            }
            Click(editor, "buttonDeny"); // if still open
        });
        script.On(QStringLiteral("DlgKeyboard"), [&](QDialog& dlg) {
            dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(word);
            Tap(dlg, "buttonList");
            PutCard(root, road.atOk);
            Tap(dlg, "buttonOk");
        });
        QString typed = QStringLiteral("START");
        StdoutCapture capture;
        const bool taken = DlgKeyboard::Show(KeyboardTitle, typed, 40);
        const std::string log = capture.End();
        PutCard(root, CardState::THERE);

        const KeyboardOutcome expected = Expected(road, onCard, imported, word);
        EXPECT_TRUE(taken);
        EXPECT_EQ(typed, word);
        EXPECT_EQ(seen.told, expected.told) << log;
        EXPECT_EQ(seen.stayedOpen, expected.stayedOpen);
        if (expected.stayedOpen) {
            EXPECT_EQ(openWith, imported);
            EXPECT_TRUE(refusedWroteNothing);
        }
        // The card as it was but for the list file, which holds the names the
        // rule says.
        card[ListFile.substr(CardMountPoint().size() + 1)] =
            NameListFile::Encode(expected.file).toStdString();
        EXPECT_EQ(UnderCardMountPoint(root), card) << log;
        if (road.atOk == CardState::GONE) {
            EXPECT_NE(log.find("Name list file not written (memory card not mounted)\n"), std::string::npos)
                << log;
        }
    }
}

TEST_F(DlgKeyboardTest, TheLineKeepsToItsMaximumLength)
{
    // The start text is cut; a full line takes no key, but deletes.
    QString word = QString(45, QLatin1Char('A'));
    QString seen;
    EXPECT_TRUE(Run(word, [&](QDialog& dlg, QLineEdit* line) {
        seen = line->text();
        Tap(dlg, "button101");
        Tap(dlg, "button501");
        EXPECT_EQ(line->text(), QString(40, QLatin1Char('A')));
        Tap(dlg, "buttonDel");
        Tap(dlg, "button501");
        Tap(dlg, "button102");
        Tap(dlg, "buttonOk");
    }));
    EXPECT_EQ(seen, QString(40, QLatin1Char('A')));
    EXPECT_EQ(word, QString(39, QLatin1Char('A')) + QLatin1Char(' '));
}

TEST_F(DlgKeyboardTest, KeysTypeTheirCaptionsAtTheCursor)
{
    QString word = QStringLiteral("AB");
    EXPECT_TRUE(Run(word, [](QDialog& dlg, QLineEdit* line) {
        line->setCursorPosition(1);
        Tap(dlg, "button103"); // 3
        Tap(dlg, "button501"); // blank
        Tap(dlg, "buttonLeft");
        Tap(dlg, "buttonLeft");
        Tap(dlg, "button211"); // Ü
        Tap(dlg, "buttonRight");
        Tap(dlg, "button408"); // _
        line->setSelection(0, 1);
        Tap(dlg, "button410"); // - in place of the selection
        Tap(dlg, "buttonOk");
    }));
    EXPECT_EQ(word, QStringLiteral("-Ü3_ B"));

    word = QStringLiteral("ABC");
    EXPECT_TRUE(Run(word, [](QDialog& dlg, QLineEdit*) {
        Tap(dlg, "buttonClr");
        Tap(dlg, "button312"); // #
        // The name-list editor left with nothing picked: the line stays.
        WhenOpen([](QDialog& editor) { Click(editor, "buttonClose"); });
        Tap(dlg, "buttonList");
        Tap(dlg, "buttonOk");
    }));
    EXPECT_EQ(word, QStringLiteral("#"));

    // A name picked in the editor replaces the line.
    WriteList({"ALPHA", "BETA"});
    word = QStringLiteral("ABC");
    EXPECT_TRUE(Run(word, [](QDialog& dlg, QLineEdit*) {
        WhenOpen([](QDialog& editor) {
            editor.findChild<QListWidget*>(QStringLiteral("nameList"))->setCurrentRow(1);
            Click(editor, "buttonApply");
        });
        Tap(dlg, "buttonList");
        Tap(dlg, "buttonOk");
    }));
    EXPECT_EQ(word, QStringLiteral("BETA"));
}

TEST_F(DlgKeyboardTest, TheCatalogueBringsTheLayout)
{
    WordCatalogue uk(UK);
    QCoreApplication::installTranslator(&uk);
    QString word;
    QString ok, cancel, space;
    EXPECT_TRUE(Run(word, [&](QDialog& dlg, QLineEdit*) {
        ok = dlg.findChild<QPushButton*>(QStringLiteral("buttonOk"))->text();
        cancel = dlg.findChild<QPushButton*>(QStringLiteral("buttonCancel"))->text();
        space = dlg.findChild<QPushButton*>(QStringLiteral("button501"))->text();
        Tap(dlg, "button206");
        Tap(dlg, "button401");
        Tap(dlg, "button111");
        Tap(dlg, "button501");
        Tap(dlg, "button311");
        Tap(dlg, "buttonOk");
    }));
    QCoreApplication::removeTranslator(&uk);
    EXPECT_EQ(word, QStringLiteral("YZ+ @"));
    EXPECT_EQ(ok, QStringLiteral("Ok"));
    EXPECT_EQ(cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(space, QString());

    // A word key types as much of its word as fits.
    WordCatalogue cn({{"ß", "测量"}, {"Ö", "名称"}});
    QCoreApplication::installTranslator(&cn);
    word = QStringLiteral("ABC");
    EXPECT_TRUE(Run(
        word,
        [&](QDialog& dlg, QLineEdit*) {
            Tap(dlg, "button310");
            Tap(dlg, "button111");
            Tap(dlg, "buttonOk");
        },
        6));
    QCoreApplication::removeTranslator(&cn);
    EXPECT_EQ(word, QStringLiteral("ABC名称测"));
}

TEST_F(DlgKeyboardTest, StoredNamesAreOfferedWhileTyping)
{
    WriteList({"TRAFO 2", "FELD_A", "trafo 1", "MAST"});
    QString word;
    QString title;
    QStringList offered;
    bool popup = false;
    EXPECT_FALSE(Run(word, [&](QDialog& dlg, QLineEdit* line) {
        title = dlg.findChild<QLabel*>(QStringLiteral("headerTxt"))->text();
        Tap(dlg, "button205"); // T
        Tap(dlg, "button204"); // R
        QCompleter* completer = line->completer();
        popup = completer->popup()->isVisible();
        for (int i = 0; completer->setCurrentRow(i); ++i)
            offered << completer->currentCompletion();
        line->setText(QStringLiteral("F"));
        Tap(dlg, "button206"); // Z: nothing begins with "FZ"
        Tap(dlg, "buttonDel");
        if (completer->setCurrentRow(0))
            offered << completer->currentCompletion();
        Tap(dlg, "buttonCancel");
    }));
    EXPECT_EQ(title, KeyboardTitle);
    EXPECT_TRUE(popup);
    EXPECT_EQ(offered, (QStringList{"TRAFO 1", "TRAFO 2", "FELD_A"}));
}
