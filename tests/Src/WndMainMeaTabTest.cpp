// The main window's measurements tab on the real window, over a folder of
// stored measurement files: count, capacity bar and buttons, the selection
// and its preview, the delete questions and what deleting leaves behind, a
// file that cannot be deleted, and the transfer and viewer calls with
// scripted dialogs.
#include "CardMount.h"
#include "Contrast.h"
#include "MainWindowFixture.h"
#include "MeaSample.h"
#include "Platform.h"
#include "SysServices.h"

#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <deque>
#include <filesystem>

namespace {

std::vector<QString> tabStatuses;

// The preview's background in its style.
const QColor PreviewBackground(221, 221, 211);

// Answers the questions as they open, in order; a question beyond the script
// is left to its time-out (a refusal).
class QuestionAnswers : public QObject
{
public:
    std::deque<bool> script;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("DlgQuestion") &&
            !script.empty()) {
            auto* dlg = static_cast<QDialog*>(watched);
            const char* button = script.front() ? "buttonAccept" : "buttonReject";
            script.pop_front();
            QTimer::singleShot(0, dlg, [dlg, button] { ::Click(*dlg, button); });
        }
        return false;
    }
};

class MeaTabTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A question's 20 s must outlast its showing on a loaded machine:
        // the scripted answer comes once the question runs.
        clocks.Dialogs(100);
        qApp->installEventFilter(&answers);
    }

    void TearDown() override
    {
        qApp->removeEventFilter(&answers);
        if (window)
            QObject::disconnect(&jobSTM, nullptr, window.get(), nullptr);
        MainWindowFixture::TearDown();
        ResetWndMeaTabDialogs();
    }

    // The window built and through its second stage without the readiness
    // job, the measurements tab shown.
    void Ready()
    {
        Build();
        tabStatuses.clear();
        SetStatusLineFunc([](WndMain* wnd, const QString& msg, VZ::SInt32 time) {
            tabStatuses.push_back(msg);
            wnd->ShowStatusBarMsg(msg, time);
        });
        inspectionMode = true;
        ASSERT_TRUE(RunUntil([&] { return Logged("Preparation skipped (inspection mode)"); }));
        inspectionMode = false;
        Find<QTabWidget>("mainTabWidget")->setCurrentIndex(1);
        window->UpdateMeaTab();
    }

    static std::string MeaPath(const std::string& name)
    {
        return std::string(CFG::MeaFilesFolder) + "/" + name;
    }

    // n stored measurements "D150601T1013nnnA.mea", all copies of one record,
    // the list brought up to date.
    void Stored(int n, int sample = 1)
    {
        ASSERT_TRUE(SampleMea(sample).Save("D150601T101000A.mea"));
        const std::string bytes = root.ReadFile(MeaPath("D150601T101000A.mea"));
        for (int i = 1; i < n; ++i)
            root.WriteFile(
                MeaPath(QStringLiteral("D150601T1013%1A.mea").arg(i, 3, 10, QLatin1Char('0')).toStdString()),
                bytes);
        window->UpdateMeaTab();
    }

    // Clicks the row of the list as the operator does.
    void ClickRow(int row)
    {
        auto* view = Find<QTableView>("meaTable");
        view->scrollTo(view->model()->index(row, 1));
        const QRect rect = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    bool Enabled(const char* name) { return Find<QWidget>(name)->isEnabled(); }
    std::vector<QString> BoxTexts()
    {
        std::vector<QString> texts;
        for (const ShownBox& b : Boxes())
            texts.push_back(b.text);
        return texts;
    }
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }
    static QString Status() { return tabStatuses.empty() ? QString() : tabStatuses.back(); }

    QuestionAnswers answers;
};

const char* const RowButtons[] = {"meaTransferOne", "meaView", "meaDelOne"};
const char* const AllButtons[] = {"meaTransferAll", "meaDelAll"};

TEST_F(MeaTabTest, CountCapacityAndButtonsFollowTheFolder)
{
    Ready();
    auto* capacity = Find<QProgressBar>("meaCapacity");
    EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("0"));
    EXPECT_EQ(capacity->value(), 0);
    EXPECT_EQ(capacity->text(), QStringLiteral("0%"));
    for (const char* b : RowButtons)
        EXPECT_FALSE(Enabled(b)) << b;
    for (const char* b : AllButtons)
        EXPECT_FALSE(Enabled(b)) << b;
    EXPECT_EQ(Find<QTableWidget>("meaPreview")->rowCount(), 0);

    Stored(250);
    EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("250"));
    EXPECT_EQ(capacity->value(), 250);
    EXPECT_EQ(capacity->text(), QStringLiteral("50%"));
    for (const char* b : RowButtons)
        EXPECT_FALSE(Enabled(b)) << b;
    for (const char* b : AllButtons)
        EXPECT_TRUE(Enabled(b)) << b;

    // A click on a row selects it and enables the row's buttons.
    ClickRow(4);
    EXPECT_EQ(Find<QTableView>("meaTable")->currentIndex().row(), 4);
    for (const char* b : RowButtons)
        EXPECT_TRUE(Enabled(b)) << b;
    EXPECT_GT(Find<QTableWidget>("meaPreview")->rowCount(), 0);

    // More files than the capacity, copied onto the card by hand: a full bar.
    Stored(502);
    EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("502"));
    EXPECT_EQ(capacity->value(), 500);
    EXPECT_EQ(capacity->text(), QStringLiteral("100%"));
}

TEST_F(MeaTabTest, PreviewColoursTheResultAndSetsOffHeadings)
{
    struct Case
    {
        int sample;
        QColor result; // invalid: no colour
    };
    const Case cases[] = {{1, QColor(80, 255, 80)}, {3, QColor(255, 110, 110)}};
    Ready();
    auto* preview = Find<QTableWidget>("meaPreview");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        Stored(1, c.sample);
        ClickRow(0);
        ASSERT_GT(preview->rowCount(), 2);
        int results = 0, headings = 0;
        for (int r = 0; r < preview->rowCount(); ++r) {
            QTableWidgetItem* name = preview->item(r, 0);
            QTableWidgetItem* value = preview->item(r, 1);
            ASSERT_TRUE(name && value);
            if (name->background().color() == c.result) {
                ++results;
                EXPECT_EQ(value->background().color(), c.result);
            }
            if (name->font().bold()) {
                ++headings;
                EXPECT_TRUE(value->font().bold());
                // Set off from the rows and legible over the preview's own
                // light background.
                for (QTableWidgetItem* item : {name, value}) {
                    const QColor shown = Over(item->background().color(), PreviewBackground);
                    EXPECT_GE(Contrast(item->foreground().color(), shown), 4.5);
                    EXPECT_GE(Contrast(shown, PreviewBackground), 3.0);
                }
            }
        }
        EXPECT_EQ(results, 1);
        EXPECT_GT(headings, 0);
    }

    // An unreadable file previews as an empty record: no result colour.
    root.WriteFile(MeaPath("D150601T101000A.mea"), "garbage");
    window->UpdateMeaTab();
    ClickRow(0);
    ASSERT_GT(preview->rowCount(), 0);
    for (int r = 0; r < preview->rowCount(); ++r) {
        const QColor bg = preview->item(r, 0)->background().color();
        EXPECT_NE(bg, QColor(80, 255, 80));
        EXPECT_NE(bg, QColor(255, 110, 110));
    }

    // No selection: the preview is cleared.
    auto* view = Find<QTableView>("meaTable");
    view->setCurrentIndex(QModelIndex());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(preview->item(0, 0), nullptr);
}

TEST_F(MeaTabTest, DeletingTheSelectedMeasurement)
{
    Ready();
    Stored(3);
    ClickRow(1);
    const std::string selected = MeaPath("D150601T1013001A.mea");

    answers.script = {false};
    Click("meaDelOne");
    EXPECT_EQ(BoxTexts(), std::vector<QString>{QStringLiteral("Ausgewählte Messung löschen?")});
    EXPECT_TRUE(root.Exists(selected));

    answers.script = {true};
    Click("meaDelOne");
    EXPECT_FALSE(root.Exists(selected));
    EXPECT_TRUE(Logged("Measurement file D150601T1013001A.mea deleted\n"));
    EXPECT_EQ(Status(), QStringLiteral("Messung gelöscht"));
    EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("2"));
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(MeaTabTest, AFileThatCannotBeDeletedIsReported)
{
    Ready();
    Stored(2);
    ClickRow(0);
    // The file turned into a folder with content behind the list's back:
    // removing it fails.
    const std::string name = MeaPath("D150601T101000A.mea");
    std::remove(Platform::BoardPath(name).c_str());
    root.WriteFile(name + "/inside", "x");

    answers.script = {true};
    Click("meaDelOne");
    EXPECT_TRUE(Logged("Error deleting measurement file"));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes().back().text,
              QStringLiteral("<b>Fehler ...</b><br>Messung konnte nicht gelöscht werden."));
    EXPECT_NE(Status(), QStringLiteral("Messung gelöscht"));
    EXPECT_TRUE(root.Exists(name + "/inside"));
}

// The measurement folder cannot be listed when all are to be deleted:
// nothing was deleted, and the operator is told so.
TEST_F(MeaTabTest, DeletingAllFromAFolderThatCannotBeListedIsReported)
{
    Ready();
    Stored(3);
    const std::string folder = Platform::BoardPath(CFG::MeaFilesFolder);
    ASSERT_EQ(std::rename(folder.c_str(), (folder + ".away").c_str()), 0);
    root.WriteFile(CFG::MeaFilesFolder, "not a folder");

    answers.script = {true, true};
    Click("meaDelAll");
    EXPECT_TRUE(Logged("Error listing measurement files"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text,
              QStringLiteral("<b>Fehler ...</b><br>3 Messungen konnten nicht gelöscht werden."));
    EXPECT_NE(Status(), QStringLiteral("Alle Messungen gelöscht"));
    EXPECT_TRUE(root.Exists(std::string(CFG::MeaFilesFolder) + ".away/D150601T101000A.mea"));
}

// The list was made while the card was mounted; now its mount point is
// bare, and what lies there is the root file system's: nothing is deleted,
// and the operator is told so.
TEST_F(MeaTabTest, NothingIsDeletedUnderABareMountPoint)
{
    const struct
    {
        const char* button;
        std::deque<bool> answers;
        const char* box;
    } cases[] = {
        {"meaDelOne", {true}, "<b>Fehler ...</b><br>Messung konnte nicht gelöscht werden."},
        {"meaDelAll", {true, true}, "<b>Fehler ...</b><br>3 Messungen konnten nicht gelöscht werden."},
    };
    Ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::filesystem::remove(root(BareCardMarker()));
        Stored(3);
        ClickRow(0);
        root.WriteFile(BareCardMarker(), "");
        answers.script = c.answers;
        tabStatuses.clear();
        Click(c.button);
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().text, QString::fromUtf8(c.box));
        EXPECT_TRUE(tabStatuses.empty());
        EXPECT_TRUE(root.Exists(MeaPath("D150601T101000A.mea")));
        EXPECT_TRUE(root.Exists(MeaPath("D150601T1013002A.mea")));
        // Not even tried, as the log says.
        EXPECT_TRUE(Logged("D150601T101000A.mea not deleted (memory card not mounted)\n"));
        EXPECT_FALSE(Logged("Error deleting"));
        // The list follows the card: a bare mount point lists nothing.
        EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("0"));
    }
}

// A card whose file system is mounted after the start (a slow card, say)
// holds measurements the list did not see: it shows them once the sensor
// supervision has looked while the list is in view, and at once when the
// operator turns to the list. A card that goes leaves an empty list.
TEST_F(MeaTabTest, ACardMountedAfterTheStartIsListed)
{
    for (const char* name : {"D150601T101000A.mea", "D150601T101100A.mea", "D150601T101200A.mea"})
        ASSERT_TRUE(SampleMea(1).Save(name));
    root.WriteFile(BareCardMarker(), "");
    // No question here: the card's box at the start closes itself soon.
    clocks.Dialogs(DlgMs);
    Ready();
    auto* count = Find<QLabel>("meaNum");
    auto* tabs = Find<QTabWidget>("mainTabWidget");
    EXPECT_EQ(count->text(), QStringLiteral("0"));
    EXPECT_EQ(Boxes().front().text, QStringLiteral("Interne Speicherkarte fehlt oder ist fehlerhaft"));

    // The list in view.
    std::filesystem::remove(root(BareCardMarker()));
    EXPECT_TRUE(RunUntil([&] { return count->text() == QStringLiteral("3"); }));
    EXPECT_TRUE(Logged("Internal memory card mounted: measurements listed anew\n"));
    EXPECT_EQ(Find<QTableView>("meaTable")->model()->rowCount(), 3);
    EXPECT_TRUE(Enabled("meaTransferAll"));
    root.WriteFile(BareCardMarker(), "");
    EXPECT_TRUE(RunUntil([&] { return count->text() == QStringLiteral("0"); }));
    EXPECT_TRUE(Logged("Internal memory card no longer mounted: measurements listed anew\n"));
    EXPECT_FALSE(Enabled("meaTransferAll"));

    // Turning to the list: no event runs between the mount and the turn.
    tabs->setCurrentIndex(0);
    std::filesystem::remove(root(BareCardMarker()));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(count->text(), QStringLiteral("3"));
}

// A question before a deletion holds the row it asks about: a card that
// goes meanwhile changes the list only once the question has closed, and
// the deletion then finds the card gone.
TEST_F(MeaTabTest, TheRowsStayWhileAQuestionHoldsOne)
{
    Ready();
    Stored(3);
    ClickRow(0);
    bool listedDuring = true;
    WhenOpen([&](QDialog& question) {
        root.WriteFile(BareCardMarker(), "");
        // The sensor supervision's tick, as it comes while a box is open.
        QMetaObject::invokeMethod(window.get(), "OnSensSupervisionTimeout", Qt::DirectConnection);
        listedDuring = Logged("listed anew");
        ::Click(question, "buttonAccept");
        WhenOpen([](QDialog& box) { box.close(); }); // the report that follows
    });
    Click("meaDelOne");
    EXPECT_FALSE(listedDuring);
    EXPECT_TRUE(Logged("Measurement file D150601T101000A.mea deleted\n"));
    EXPECT_TRUE(Logged("D150601T101000A.mea not deleted (memory card not mounted)\n"));
    EXPECT_EQ(Boxes().back().text,
              QStringLiteral("<b>Fehler ...</b><br>Messung konnte nicht gelöscht werden."));
    EXPECT_TRUE(root.Exists(MeaPath("D150601T101000A.mea")));
    EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("0"));
    std::filesystem::remove(root(BareCardMarker()));
}

TEST_F(MeaTabTest, DeletingAllAsksOnceForOneAndTwiceForSeveral)
{
    const QString confirm = QStringLiteral(
        "Das Löschen der Messungen kann nicht rückgängig gemacht werden.\n\nMessungen wirklich löschen?\n");
    struct Case
    {
        int stored;
        std::deque<bool> answers;
        std::vector<QString> questions;
        bool deleted;
    };
    const Case cases[] = {
        {1, {true}, {QStringLiteral("Messung löschen?")}, true},
        {3, {true, true}, {QStringLiteral("Alle vorhandenen 3 Messungen löschen?"), confirm}, true},
        {3, {true, false}, {QStringLiteral("Alle vorhandenen 3 Messungen löschen?"), confirm}, false},
        {3, {false}, {QStringLiteral("Alle vorhandenen 3 Messungen löschen?")}, false},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SCOPED_TRACE(c.answers.size());
        // Several: one of them with its extension in capitals.
        Stored(c.stored > 1 ? c.stored - 1 : 1);
        if (c.stored > 1)
            root.WriteFile(MeaPath("UPPER.MEA"), "");
        root.WriteFile(MeaPath("notes.txt"), "kept");
        root.WriteFile(MeaPath("mea.bak"), "kept");
        window->UpdateMeaTab();
        ClickRow(0);
        const size_t before = Boxes().size();
        tabStatuses.clear();
        answers.script = c.answers;
        Click("meaDelAll");
        std::vector<QString> asked;
        for (size_t i = before; i < Boxes().size(); ++i)
            asked.push_back(Boxes()[i].text);
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(root.Exists(MeaPath("D150601T101000A.mea")), !c.deleted);
        if (c.stored > 1) {
            EXPECT_EQ(root.Exists(MeaPath("UPPER.MEA")), !c.deleted);
        }
        EXPECT_TRUE(root.Exists(MeaPath("notes.txt")));
        EXPECT_TRUE(root.Exists(MeaPath("mea.bak")));
        if (c.deleted) {
            EXPECT_EQ(Status(), QStringLiteral("Alle Messungen gelöscht"));
            EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("0"));
            EXPECT_EQ(Find<QTableWidget>("meaPreview")->item(0, 0), nullptr);
            for (const char* b : RowButtons)
                EXPECT_FALSE(Enabled(b)) << b;
            for (const char* b : AllButtons)
                EXPECT_FALSE(Enabled(b)) << b;
        } else {
            EXPECT_TRUE(tabStatuses.empty());
            EXPECT_EQ(Find<QLabel>("meaNum")->text(), QString::number(c.stored));
        }
        answers.script.clear();
    }
}

TEST_F(MeaTabTest, TransferAsksForTheFormatAndReportsTheOutcome)
{
    struct Case
    {
        const char* button;
        int stored;
        bool chosen, copied;
        const char* header;
        const char* filter; // under the measurement folder
        const char* status;
    };
    const Case cases[] = {
        {"meaTransferOne", 3, true, true, "Ausgewählte Messung übertragen?", "D150601T1013001A.mea",
         "Übertragung abgeschlossen"},
        {"meaTransferAll", 3, true, false, "Alle vorhandenen 3 Messungen übertragen?", "*.mea",
         "Übertragung abgebrochen"},
        {"meaTransferAll", 1, true, true, "Messung übertragen?", "*.mea", "Übertragung abgeschlossen"},
        {"meaTransferAll", 3, false, true, "Alle vorhandenen 3 Messungen übertragen?", nullptr, nullptr},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        for (const char* stale : {"D150601T1013001A.mea", "D150601T1013002A.mea"})
            std::remove(Platform::BoardPath(MeaPath(stale)).c_str());
        Stored(c.stored);
        ClickRow(c.stored - 2 < 0 ? 0 : 1);
        settings.saveOneMsgAs = MTF_SAVE_NATIVE;
        settings.saveAllMsgAs = MTF_SAVE_NATIVE;
        QString header;
        std::vector<std::string> copies;
        MeaTransFormat copiedAs = MTF_SAVE_NATIVE;
        WndMeaTabDialogs& d = MeaTabDialogs();
        d.saveAs = [&](const QString& h, MeaTransFormat& format) {
            header = h;
            format = MTF_EXPORT_CSV;
            return c.chosen;
        };
        d.meaCopy = [&](VZ::String& filter, MeaTransFormat format) {
            copies.emplace_back(static_cast<const char*>(filter));
            copiedAs = format;
            return c.copied;
        };
        tabStatuses.clear();
        Click(c.button);
        EXPECT_EQ(header, QString::fromUtf8(c.header));
        if (!c.filter) {
            EXPECT_TRUE(copies.empty());
            EXPECT_TRUE(tabStatuses.empty());
            continue;
        }
        EXPECT_EQ(copies, std::vector<std::string>{MeaPath(c.filter)});
        EXPECT_EQ(copiedAs, MTF_EXPORT_CSV);
        const bool one = std::string(c.button) == "meaTransferOne";
        EXPECT_EQ(one ? settings.saveOneMsgAs : settings.saveAllMsgAs, MTF_EXPORT_CSV);
        EXPECT_EQ(Status(), QString::fromUtf8(c.status));
    }
}

TEST_F(MeaTabTest, TransferWithoutAStickIsCancelled)
{
    // The transfer as the program has it until now: the stick prompt, which
    // gives up without a stick.
    Ready();
    clocks.Dialogs(2);
    Stored(1);
    MeaTabDialogs().saveAs = [](const QString&, MeaTransFormat&) { return true; };
    Click("meaTransferAll");
    EXPECT_EQ(Status(), QStringLiteral("Übertragung abgebrochen"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(BoxTexts().back(), QStringLiteral("Kein USB Wechseldatenträger gefunden"));
}

TEST_F(MeaTabTest, TheViewerGetsTheSelectedEntry)
{
    Ready();
    Stored(3);
    std::vector<std::string> viewed;
    MeaTabDialogs().viewMea = [&](const MeaHeader* h) {
        viewed.emplace_back(h ? static_cast<const char*>(h->GetFileName()) : "null");
    };
    ClickRow(2);
    Click("meaView");
    EXPECT_EQ(viewed, std::vector<std::string>{"D150601T1013002A.mea"});
}

} // namespace
