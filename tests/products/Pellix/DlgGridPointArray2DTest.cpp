// The correction grid's editor driven as the operator drives it, on a host
// stick (a folder of the board root): the import with its checks and
// messages, the export, zero and factory table, and what reaches the grid
// file and the caller's grid only on "Anwenden". Every stick access mounts
// and unmounts once.
#include "DlgGridPointArray2D.h"
#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "DialogFixture.h"
#include "GridPointRules.h"
#include "LogTag.h"
#include "StdoutCapture.h"
#include "SysServices.h"

#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Both paths are relative to the board root, as its WriteFile, ReadFile and Exists take them.
const std::string GridFile = std::string(CFG::SettFileFolder) + "/" + CFG::GridPointFile1;
const std::string StickFile = std::string("dev/sda1/") + CFG::GridPointFile1;

// A grid file's text written here, apart from the program's own writer: a
// tag line, the rows from the last y down, the x axis last. Numbers as given.
std::string GridText(const std::vector<std::string>& x, const std::vector<std::string>& y,
                     const std::string& value = "0.5", const std::string& tag = "test")
{
    std::string text = "# 2D funktion\r\n\r\ntag: \"" + tag + "\"\r\n";
    // The test comes before the decrement, so j runs from the last index down to 0 and an empty y
    // writes no row instead of wrapping round. With y = {600, 700} the row of 700 is written
    // first.
    for (size_t j = y.size(); j-- > 0;) {
        text += "  " + y[j] + " ";
        for (size_t i = 0; i < x.size(); ++i)
            text += "| " + value + " ";
        text += "\r\n";
    }
    // The x axis is written even when there are no rows; the import case with seven x points and
    // no values depends on that.
    text += "#----------\r\n           ";
    for (const std::string& v : x)
        text += "| " + v + " ";
    return text + "\r\n# x: [0 .. 100]%\r\n";
}

// The points are texts and not numbers, so that a case can put "inf", "499.5" or "-1" into the
// file exactly as spelled.
std::vector<std::string> Axis(std::initializer_list<const char*> points)
{
    return std::vector<std::string>(points.begin(), points.end());
}

// Reads the built-in table from the Qt resources. If the resource does not open, a
// default-constructed grid comes back, so the table test first asserts that the grid is not empty.
Function2D Factory()
{
    QFile file(QStringLiteral(":/DefaultGridPointFile1.cfg"));
    Function2D f;
    if (file.open(QIODevice::ReadOnly))
        f.fromString(QString::fromUtf8(file.readAll()));
    return f;
}

// The grid a caller holds before the editor opens. It differs from the zero grid and from the
// factory table, so a grid left alone can be told from a replaced one. The axes come first: they
// give the grid its 2 x 2 points and with them the place (1,1), at x 50 and y 1100.
Function2D Site()
{
    Function2D f;
    f.setAxisGridPoints({0, 50}, {900, 1100});
    f.gridPointValue(1, 1) = 2.5;
    f.tag() = QStringLiteral("Standort");
    return f;
}

// Runs the modal editor from a test. Show does not return until the editor is closed, so the
// driving is done from a timer inside its event loop: Watch looks for the box on top, hands the
// editor to the test's callback and answers or closes the others. A test fills answers, calls Run,
// and afterwards reads questions, statements and log.
class GridEditor : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // No box answers or closes itself: the watcher below answers them.
        SetDlgSecond(3600 * 1000);
        SysServicesInternal::ForgetMountPointCheck();
        root.MakeDir(CFG::SettFileFolder);
    }
    void TearDown() override
    {
        // A test that broke off between mount and unmount must not leave the stick mounted for the
        // next one.
        Unmount("/mnt/usb-storage/");
        DialogFixture::TearDown();
    }

    // A plugged stick, empty, and nothing logged yet.
    void FreshStick()
    {
        // The cases of a loop share one board root, so a grid file left by the last case would be
        // found by the case that expects none.
        std::filesystem::remove_all(root("dev/sda1"));
        // Without this, Mounts() would also count the mounts of earlier runs in the same test.
        std::remove(root("platform.log").c_str());
        root.MakeDir("dev/sda1");
        root.MakeDir("mnt/usb-storage");
    }

    // Runs the editor on grid; onEditor drives it once it is open. The
    // questions are answered from answers (none left: "Nein"), the messages
    // recorded and closed.
    bool Run(Function2D& grid, std::function<void(DlgGridPointArray2D&)> onEditor)
    {
        // The records are cleared here and so describe the latest run only. The answers are not
        // cleared: the test sets them before the call, one for each question it expects.
        editorAct = std::move(onEditor);
        questions.clear();
        statements.clear();
        // Armed before Show, which blocks until the editor is closed.
        Watch();
        StdoutCapture capture;
        const bool applied = DlgGridPointArray2D::Show(grid);
        log = capture.End();
        // The watcher is the context object of the pending timer, so destroying it cancels the
        // timer. Otherwise the timer would go on renewing itself after the run.
        watcher.reset();
        // An answer left over means that a question the test counted on was never asked.
        EXPECT_TRUE(answers.empty());
        return applied;
    }

    // Clicks the named button. The slots run inside click(), together with the modal boxes they
    // open, so those boxes have been answered by the time this returns and the caller can look at
    // the result at once. The button is checked first because click() on a disabled one does
    // nothing and gives no sign of it.
    static void Press(DlgGridPointArray2D& dlg, const char* name)
    {
        QAbstractButton* button = dlg.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    // A cell without an item gives "(none)", which keeps it apart from a cell whose text is empty.
    static QString Cell(DlgGridPointArray2D& dlg, int row, int column)
    {
        const QTableWidgetItem* item =
            dlg.findChild<QTableWidget*>(QStringLiteral("gridPointTable"))->item(row, column);
        return item ? item->text() : QStringLiteral("(none)");
    }

    // The stick's mounts and unmounts as the host platform layer logged them.
    std::vector<std::string> Mounts() const
    {
        // Only the first word of a line is kept, so a test compares the order and number of the
        // calls and not their arguments. The search is tied to position 0: a line beginning with
        // "umount " does not pass as a "mount " line.
        std::vector<std::string> lines;
        for (const std::string& line : root.PlatformRecord())
            if (line.rfind("mount ", 0) == 0 || line.rfind("umount ", 0) == 0)
                lines.push_back(line.substr(0, line.find(' ')));
        return lines;
    }
    // The tag in front and the line end behind make the message match up to its last character: a
    // longer message that merely begins with the same words does not count.
    bool Logged(const std::string& line) const { return log.find(Tag + line + "\n") != std::string::npos; }

    BoardRoot root;
    std::deque<bool> answers;
    QStringList questions, statements;
    std::string log;

private:
    // Looks at the topmost modal box once, a millisecond from now, and renews itself each time it
    // fires. Replacing the watcher object drops a timer still pending on the old one, so no more
    // than one is waiting.
    void Watch()
    {
        watcher = std::make_unique<QObject>();
        QTimer::singleShot(1, watcher.get(), [this] {
            Watch(); // first: the acts below run nested event loops
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top->property("watched").toBool())
                return;
            // Marked before it is acted on, because the timer keeps firing in the nested event
            // loops. Without the mark, the callback would start over when the editor is found on
            // top again, and a box could use up two answers.
            top->setProperty("watched", true);
            auto* dlg = qobject_cast<QDialog*>(top);
            const QString name = top->objectName();
            if (auto* editor = qobject_cast<DlgGridPointArray2D*>(top)) {
                if (editorAct)
                    editorAct(*editor);
            } else if (name == QLatin1String("DlgQuestion")) {
                questions << dlg->findChild<QLabel*>(QStringLiteral("body"))->text();
                const bool yes = !answers.empty() && answers.front();
                if (!answers.empty())
                    answers.pop_front();
                Click(*dlg, yes ? "buttonAccept" : "buttonReject");
            } else if (name == QLatin1String("DlgStatement")) {
                statements << dlg->findChild<QLabel*>(QStringLiteral("body"))->text();
                dlg->close();
            } else {
                // The box is closed as well as reported: left open, it would keep Show from
                // returning and the test would hang.
                ADD_FAILURE() << "unexpected box " << name.toStdString();
                dlg->reject();
            }
        });
    }

    std::function<void(DlgGridPointArray2D&)> editorAct;
    std::unique_ptr<QObject> watcher;
};

} // namespace

TEST(GridPoints, PrintDropsTrailingZeros)
{
    // Three decimals are kept, then the zeros at the end of the fraction go, and the point with
    // them if nothing is left behind it: 3.850 gives 3.85, and 0.0004 rounds to 0.000 and gives 0.
    // Zeros before the point stay, as in 950 and 1500.
    const struct
    {
        double v;
        const char* text;
    } cases[] = {
        {3.850, "3.85"}, {950, "950"}, {-0.500, "-0.5"}, {0, "0"},           {0.250, "0.25"},
        {1.1, "1.1"},    {100, "100"}, {1500, "1500"},   {-9.999, "-9.999"}, {0.0004, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridPoints::Print(c.v).toStdString(), c.text) << c.v;
}

// Each case imports one file, looks at the grid the editor then holds, has "Anwenden" declined and
// cancels. That separates what the import does to the editor from what reaches the caller and the
// grid file, which here must be nothing.
TEST_F(GridEditor, ImportChecksTheStickFileAndTakesOnlyASoundGrid)
{
    const QString F = QStringLiteral("<b>Fehler</b>:<p>");
    const QString done = QStringLiteral("Stützpunkte erfolgreich importiert.");
    // One byte over the limit and nothing but blanks. The message expected is that of a missing
    // file and not that of a bad format, so the size decides before the content does.
    const std::string big(GridPoints::MaxFileBytes + 1, ' ');
    // The checks come in steps. More than six points on an axis end the import with a single
    // message. Range errors give one message for each point: of y = 499.5, 700, 1500.25 the first
    // and third are named. The order of an axis is judged as well: x = 0, 50, 105, 40 gives the
    // range message for 105 and then the one about the order, since 40 follows 105. For values out
    // of range the x index runs fastest: (1,1), (2,1), (1,2), (2,2).
    const struct
    {
        const char* what;
        std::string file; // "-": none on the stick
        // The texts of the message boxes in the order they appear; a sound import shows one too.
        QStringList messages;
        // Whether the editor holds the file's grid afterwards.
        bool taken;
        // The log line about reading the file, empty where the case does not check it. It reports
        // success for a grid that could be read even if the range or order checks then refuse it;
        // the line for a grid really taken is checked on its own below.
        std::string logged;
    } cases[] = {
        {"6 x 6",
         GridText(Axis({"0", "10", "20", "30", "40", "50"}),
                  Axis({"600", "700", "800", "900", "1000", "1100"})),
         {done},
         true,
         "Grid point file imported successfully."},
        {"7 x 2: too many x points",
         GridText(Axis({"0", "10", "20", "30", "40", "50", "60"}), Axis({"600", "700"})),
         {F + "Maximal 6x6 Stützpunkte."},
         false,
         "Maximum gridpoint-Array size exceeded (max. 6x6)."},
        {"2 x 7: too many y points",
         GridText(Axis({"0", "10"}), Axis({"600", "700", "800", "900", "1000", "1100", "1200"})),
         {F + "Maximal 6x6 Stützpunkte."},
         false,
         "Maximum gridpoint-Array size exceeded (max. 6x6)."},
        {"7 x points and no row of values: still too many",
         GridText(Axis({"0", "10", "20", "30", "40", "50", "60"}), {}),
         {F + "Maximal 6x6 Stützpunkte."},
         false,
         "Maximum gridpoint-Array size exceeded (max. 6x6)."},
        {"third x 105 and not ascending: the range, then the order",
         GridText(Axis({"0", "50", "105", "40"}), Axis({"600", "700"})),
         {F + "3. X-Achsen-Stützstelle 105 außerhalb des gültigen Bereiches von 0 .. 100.",
          F + "X-Achsen-Stützstellen sind nicht aufsteigend."},
         false,
         "Grid point file imported successfully."},
        {"an x out of range alone ends the import",
         GridText(Axis({"-1", "50"}), Axis({"600", "700"})),
         {F + "1. X-Achsen-Stützstelle -1 außerhalb des gültigen Bereiches von 0 .. 100."},
         false,
         "Grid point file imported successfully."},
        {"y points out of range: one message each",
         GridText(Axis({"0", "50"}), Axis({"499.5", "700", "1500.25"})),
         {F + "1. Y-Achsen-Stützstelle 499.5 außerhalb des gültigen Bereiches von 500 .. 1500.",
          F + "3. Y-Achsen-Stützstelle 1500.25 außerhalb des gültigen Bereiches von 500 .. 1500."},
         false,
         "Grid point file imported successfully."},
        {"y not ascending",
         GridText(Axis({"0", "50"}), Axis({"700", "700"})),
         {F + "Y-Achsen-Stützstellen sind nicht aufsteigend."},
         false,
         "Grid point file imported successfully."},
        {"values out of range: one message each, x and y counted from 1",
         GridText(Axis({"0", "50"}), Axis({"600", "700"}), "10"),
         {F + "Stützstelle(1,1) mit Wert 10 außerhalb des gültigen Bereiches von -9.999 .. 9.999.",
          F + "Stützstelle(2,1) mit Wert 10 außerhalb des gültigen Bereiches von -9.999 .. 9.999.",
          F + "Stützstelle(1,2) mit Wert 10 außerhalb des gültigen Bereiches von -9.999 .. 9.999.",
          F + "Stützstelle(2,2) mit Wert 10 außerhalb des gültigen Bereiches von -9.999 .. 9.999."},
         false,
         "Grid point file imported successfully."},
        {"the bounds themselves",
         GridText(Axis({"0", "100"}), Axis({"500", "1500"}), "9.999"),
         {done},
         true,
         ""},
        {"the lower value bound",
         GridText(Axis({"0", "100"}), Axis({"500", "1500"}), "-9.999"),
         {done},
         true,
         ""},
        {"a value nan",
         GridText(Axis({"0", "50"}), Axis({"600", "700"}), "nan"),
         {F + "Format der Stützpunkte fehlerhaft."},
         false,
         "Failure: Currupt grid point file."},
        {"an axis point inf",
         GridText(Axis({"0", "inf"}), Axis({"600", "700"})),
         {F + "Format der Stützpunkte fehlerhaft."},
         false,
         "Failure: Currupt grid point file."},
        {"comments only",
         "# 2D funktion\r\n# nichts\r\n",
         {F + "Format der Stützpunkte fehlerhaft."},
         false,
         "Failure: Currupt grid point file."},
        {"no file",
         "-",
         {F + "Stützpunktdatei \"GridPointFile1.cfg\" nicht gefunden."},
         false,
         "No such file: \"GridPointFile1.cfg\""},
        {"a file larger than 1 MiB counts as none",
         big,
         {F + "Stützpunktdatei \"GridPointFile1.cfg\" nicht gefunden."},
         false,
         "No such file: \"GridPointFile1.cfg\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshStick();
        if (c.file != "-")
            root.WriteFile(StickFile, c.file);
        answers = {true, false}; // the import, then "Anwenden" declined
        Function2D grid = Site();
        // Copied out inside the callback, since the test has no hold on the editor once Run has
        // returned.
        Function2D shown;
        DlgGridPointArray2D::FileAction pending = DlgGridPointArray2D::FileAction::KEEP;
        EXPECT_FALSE(Run(grid, [&](DlgGridPointArray2D& dlg) {
            Press(dlg, "importGridPoints");
            shown = dlg.Grid();
            pending = dlg.Pending();
            // The question comes even when the import was refused and no file action is pending;
            // Run would otherwise find an answer left over. Declining it leaves the editor open,
            // so Cancel is still needed to close it.
            Press(dlg, "buttonApply");
            Press(dlg, "buttonCancel");
        }));
        EXPECT_EQ(statements, c.messages);
        Function2D expected = Site();
        // A refused import must leave the editor with the grid it was opened on, not with parts of
        // the file, so the expected grid is then still the caller's.
        if (c.taken) {
            ASSERT_TRUE(expected.fromString(QString::fromStdString(c.file)));
        }
        // Grids are compared through their text form, the same text that is written to the grid
        // file.
        EXPECT_EQ(shown.toString(), expected.toString());
        EXPECT_EQ(pending,
                  c.taken ? DlgGridPointArray2D::FileAction::WRITE : DlgGridPointArray2D::FileAction::KEEP);
        EXPECT_EQ(grid.toString(), Site().toString()); // cancelled
        EXPECT_FALSE(root.Exists(GridFile));           // nothing written before "Anwenden"
        EXPECT_TRUE(Logged("Import 2D grid points")) << log;
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged)) << log;
        }
        EXPECT_EQ(Logged("Grid points successfully imported."), c.taken) << log;
        EXPECT_EQ(Mounts(), (std::vector<std::string>{"mount", "umount"}));
    }
}

TEST_F(GridEditor, AnImportAppliedIsWrittenAndHandedBack)
{
    FreshStick();
    // Three x points and two y points, so that exchanged axes would not go unnoticed. The tag
    // holds markup for the check of the label.
    const std::string file = GridText(Axis({"0", "5", "10"}), Axis({"700", "1000"}), "0.75", "<i>Berg</i>");
    root.WriteFile(StickFile, file);
    answers = {true, true};
    Function2D grid = Site();
    QString tag;
    // Starts on the value that must not come out, so the check cannot pass without the label
    // having been read.
    Qt::TextFormat format = Qt::RichText;
    EXPECT_TRUE(Run(grid, [&](DlgGridPointArray2D& dlg) {
        Press(dlg, "importGridPoints");
        auto* label = dlg.findChild<QLabel*>(QStringLiteral("gridPointTag"));
        tag = label->text();
        format = label->textFormat();
        Press(dlg, "buttonApply");
    }));
    Function2D expected;
    ASSERT_TRUE(expected.fromString(QString::fromStdString(file)));
    EXPECT_EQ(grid.toString(), expected.toString());
    // The expected content is the grid's own text form, not the text that lay on the stick.
    EXPECT_EQ(root.ReadFile(GridFile), expected.toString().toStdString());
    // The stick's tag is shown as it stands, never as markup.
    EXPECT_EQ(tag, QStringLiteral("<i>Berg</i>"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(questions, (QStringList{"Tabelle mit Stützpunktwerten von USB-Medium laden?",
                                      "Umgebungsdruckkorrektur anwenden?"}));
}

TEST_F(GridEditor, TheTableShowsTheGridWithTheLargestPressureOnTop)
{
    Function2D grid = Factory();
    // The cell checks below need the factory table; an empty grid would only produce a long list
    // of misleading failures.
    ASSERT_FALSE(grid.isEmpty());
    // Index (0,0) is the smallest x and the smallest y, here 0 and 700. With four pressures and
    // the largest on top, it lands in row 3, and after the column of pressures in column 1. The
    // change also puts a negative number into the table.
    grid.gridPointValue(0, 0) = -0.5;
    EXPECT_FALSE(Run(grid, [&](DlgGridPointArray2D& dlg) {
        auto* table = dlg.findChild<QTableWidget*>(QStringLiteral("gridPointTable"));
        // Four by four points, plus the column of pressures at the left and the row of x points at
        // the bottom.
        EXPECT_EQ(table->rowCount(), 5);
        EXPECT_EQ(table->columnCount(), 5);
        EXPECT_EQ(Cell(dlg, 4, 0), QStringLiteral("hPa \u2191 / % \u2192"));
        const char* rows[5][5] = {{"950", "0", "0", "0", "0"},
                                  {"900", "0.318", "0.25", "0.338", "0.433"},
                                  {"800", "0.651", "0.6", "0.72", "0.972"},
                                  {"700", "-0.5", "1.1", "1.242", "1.702"},
                                  {"hPa \u2191 / % \u2192", "0", "3.85", "6.54", "9.91"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(Cell(dlg, r, c).toStdString(), rows[r][c]) << r << "," << c;
        // Starts at 1: column 0 holds the pressures, and its width is not checked.
        for (int c = 1; c < 5; ++c)
            EXPECT_EQ(table->columnWidth(c), 75);
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("gridPointTag"))->text(),
                  QStringLiteral("Werkseinstellung"));
        EXPECT_TRUE(dlg.findChild<QToolButton*>(QStringLiteral("exportGridPoints"))->isEnabled());
        EXPECT_LE(dlg.width(), 800);
        EXPECT_LE(dlg.height(), 480);
        Press(dlg, "buttonCancel");
    }));

    // No grid: nothing to export.
    Function2D empty;
    EXPECT_FALSE(Run(empty, [&](DlgGridPointArray2D& dlg) {
        EXPECT_FALSE(dlg.findChild<QToolButton*>(QStringLiteral("exportGridPoints"))->isEnabled());
        // Without points the bottom row is also the top one, so the corner label that stood at
        // (4,0) above is now at (0,0).
        EXPECT_EQ(Cell(dlg, 0, 0), QStringLiteral("hPa \u2191 / % \u2192"));
        Press(dlg, "buttonCancel");
    }));
}

TEST_F(GridEditor, ExportWritesTheTextFormByteForByte)
{
    FreshStick();
    // One answer only: cancelling the editor after the export asks nothing.
    answers = {true};
    Function2D grid = Site();
    EXPECT_FALSE(Run(grid, [&](DlgGridPointArray2D& dlg) {
        Press(dlg, "exportGridPoints");
        Press(dlg, "buttonCancel");
    }));
    // The export has a file name of its own, GridPointFile1_exp.cfg, so it does not overwrite the
    // GridPointFile1.cfg on the stick that an import reads.
    EXPECT_EQ(root.ReadFile(std::string("dev/sda1/") + CFG::GridPointFile1E),
              Site().toString().toStdString());
    EXPECT_EQ(statements, QStringList{"Stützpunktdatei \"GridPointFile1_exp.cfg\" geschrieben."});
    EXPECT_TRUE(Logged("Export 2D grid points to USB-medium")) << log;
    EXPECT_TRUE(Logged("Grid points successfully exported to: \"GridPointFile1_exp.cfg\"")) << log;
    EXPECT_EQ(Mounts(), (std::vector<std::string>{"mount", "umount"}));
    EXPECT_EQ(questions, QStringList{"Tabelle mit Stützpunktwerten auf USB-Medium speichern?"});

    // A full stick: reported, unmounted all the same.
    FreshStick();
    // An entry in this file makes the host platform layer fail writes below the path it names.
    root.WriteFile("platform.fail", "write /dev/sda1/\n");
    answers = {true};
    EXPECT_FALSE(Run(grid, [&](DlgGridPointArray2D& dlg) {
        Press(dlg, "exportGridPoints");
        Press(dlg, "buttonCancel");
    }));
    // Removed right after the run, so that the failure stays confined to it.
    std::remove(root("platform.fail").c_str());
    EXPECT_EQ(statements,
              QStringList{"<b>Fehler</b>:<p>Stützpunktdatei \"GridPointFile1_exp.cfg\" konnte nicht "
                          "geschrieben werden."});
    EXPECT_TRUE(Logged("Failed to create file: \"GridPointFile1_exp.cfg\"")) << log;
    // A failed export leaves no file behind, not even a partial one.
    EXPECT_FALSE(root.Exists(std::string("dev/sda1/") + CFG::GridPointFile1E));
    EXPECT_EQ(Mounts(), (std::vector<std::string>{"mount", "umount"}));
}

// Both buttons change the editor's grid at once, while the grid file and the caller's grid wait
// for "Anwenden". The two differ in what applying does: zero writes a grid file, whereas the
// factory table removes the file and hands the built-in grid back.
TEST_F(GridEditor, ZeroAndFactoryTableReachTheFileOnlyWhenApplied)
{
    const std::string stored = Site().toString().toStdString();
    // The zero grid is a single point at x 0, y 0 with the value 0.
    Function2D zero;
    zero.setAxisGridPoints({0}, {0});
    const struct
    {
        const char* what;
        const char* button;
        QString question;
        // Which button ends the run, "buttonApply" or "buttonCancel"; the next field is what Show
        // then returns.
        bool apply;
        bool applied;
        // Logged when the button is pressed, so it is expected in the cancelled cases too.
        const char* logged;
        std::string file; // "-": removed
        Function2D grid;  // handed back
    } cases[] = {
        {"zero applied", "zeriozeGridPoints", "Alle Stützpunktwerte löschen?", true, true,
         "Grid points table removed", zero.toString().toStdString(), zero},
        {"zero cancelled", "zeriozeGridPoints", "Alle Stützpunktwerte löschen?", false, false,
         "Grid points table removed", stored, Site()},
        {"factory table applied", "clearGridPoints",
         "Alle Stützpunktwerte auf Werkseinstellungen zurücksetzen?", true, true,
         "Default grid points applied", "-", Factory()},
        {"factory table cancelled", "clearGridPoints",
         "Alle Stützpunktwerte auf Werkseinstellungen zurücksetzen?", false, false,
         "Default grid points applied", stored, Site()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because an applied case before it has replaced or removed
        // the file.
        root.WriteFile(GridFile, stored);
        // Applying asks a second question and cancelling does not, so the number of answers
        // follows the closing button.
        answers = c.apply ? std::deque<bool>{true, true} : std::deque<bool>{true};
        Function2D grid = Site();
        Function2D edited;
        EXPECT_EQ(Run(grid,
                      [&](DlgGridPointArray2D& dlg) {
                          Press(dlg, c.button);
                          edited = dlg.Grid();
                          // Not before "Anwenden".
                          EXPECT_EQ(root.ReadFile(GridFile), stored);
                          Press(dlg, c.apply ? "buttonApply" : "buttonCancel");
                      }),
                  c.applied);
        EXPECT_EQ(grid.toString(), c.grid.toString());
        if (c.file == "-") {
            EXPECT_FALSE(root.Exists(GridFile));
        } else {
            EXPECT_EQ(root.ReadFile(GridFile), c.file);
        }
        // value(0) gives an empty string if no question was asked, so the comparison fails instead
        // of reading past the end of the list.
        EXPECT_EQ(questions.value(0), c.question);
        EXPECT_TRUE(Logged(c.logged)) << log;
        EXPECT_TRUE(statements.isEmpty());
        // The edited grid was copied before the editor closed, so these checks hold for the
        // cancelled cases as well.
        if (std::string(c.button) == "zeriozeGridPoints") {
            EXPECT_EQ(edited.toString(), zero.toString());
            EXPECT_TRUE(edited.tag().isEmpty());
            // Far away from the only point, and the result is still 0.
            EXPECT_DOUBLE_EQ(edited.value(37, 1013), 0);
        } else {
            // Linear in both directions. x = 5 lies 1.15 / 2.69 = 0.4275 of the way from 3.85 to
            // 6.54, which gives 0.2876 in the row of 900 and 0.6513 in the row of 800; 850 is
            // halfway between them, hence 0.4695.
            EXPECT_NEAR(edited.value(5, 850), 0.469461, 1e-6);
            // x = 8 lies 1.46 / 3.37 = 0.4332 of the way from 6.54 to 9.91, which gives 1.4413 at
            // 700 and 0.8292 at 800. A fifth of the way from 700 to 800 is then 1.4413 - 0.2 *
            // 0.6121 = 1.3189.
            EXPECT_NEAR(edited.value(8, 720), 1.318865, 1e-6);
            // A point below both axes, which begin at 0 and 700.
            EXPECT_NEAR(edited.value(-1, 600), 1.154, 1e-6);
        }
    }
}

TEST_F(GridEditor, AFailedWriteIsReportedAndTheEditorStaysOpen)
{
    // The settings folder cannot take the file: a folder of its name is in
    // the way.
    root.MakeDir(GridFile + "/x");
    // One answer for zeroing and one for each of the two attempts to apply.
    answers = {true, true, true};
    Function2D grid = Site();
    bool openAfterFailure = false;
    EXPECT_FALSE(Run(grid, [&](DlgGridPointArray2D& dlg) {
        Press(dlg, "zeriozeGridPoints");
        Press(dlg, "buttonApply");
        // Read inside the callback, because by the time Run returns the editor has been closed in
        // either case.
        openAfterFailure = dlg.isVisible();
        // Asked again: the write fails again; then cancelled.
        Press(dlg, "buttonApply");
        Press(dlg, "buttonCancel");
    }));
    EXPECT_TRUE(openAfterFailure);
    // The caller's grid follows the file: where the write fails, the zeroed grid is not handed
    // back either.
    EXPECT_EQ(grid.toString(), Site().toString());
    EXPECT_EQ(statements, (QStringList{"<b>Fehler</b>:<p>Stützpunktdatei \"GridPointFile1.cfg\" konnte nicht "
                                       "geschrieben werden.",
                                       "<b>Fehler</b>:<p>Stützpunktdatei \"GridPointFile1.cfg\" konnte nicht "
                                       "geschrieben werden."}));
    EXPECT_TRUE(Logged("Failed to create file: \"GridPointFile1.cfg\"")) << log;
    EXPECT_EQ(questions, (QStringList{"Alle Stützpunktwerte löschen?", "Umgebungsdruckkorrektur anwenden?",
                                      "Umgebungsdruckkorrektur anwenden?"}));
}

// Under a bare mount point the grid file would be the root file system's,
// hidden by the card once it is mounted: neither written nor removed there,
// which the operator is told as for a failed write.
TEST_F(GridEditor, NothingIsWrittenOrRemovedUnderABareMountPoint)
{
    // The marker stands for a card that is not mounted, so the settings folder is only the
    // directory beneath it.
    root.WriteFile(BareCardMarker(), "");
    const std::string left = Site().toString().toStdString();
    const QString failed = QStringLiteral(
        "<b>Fehler</b>:<p>Stützpunktdatei \"GridPointFile1.cfg\" konnte nicht geschrieben werden.");
    // Zero would write the grid file and the factory table would remove it, so the two buttons
    // cover both ways of touching it.
    for (const char* button : {"zeriozeGridPoints", "clearGridPoints"}) {
        SCOPED_TRACE(button);
        // A file already lies there. Comparing it with this text afterwards catches a write as
        // well as a removal.
        root.WriteFile(GridFile, left);
        answers = {true, true};
        Function2D grid = Site();
        bool openAfterFailure = false;
        EXPECT_FALSE(Run(grid, [&](DlgGridPointArray2D& dlg) {
            Press(dlg, button);
            Press(dlg, "buttonApply");
            openAfterFailure = dlg.isVisible();
            Press(dlg, "buttonCancel");
        }));
        EXPECT_TRUE(openAfterFailure);
        EXPECT_EQ(grid.toString(), Site().toString());
        // The factory table would only have removed the file, yet it gives the same message as a
        // write that failed.
        EXPECT_EQ(statements, QStringList{failed});
        EXPECT_EQ(root.ReadFile(GridFile), left);
        // Not even tried, as the log says.
        EXPECT_TRUE(Logged("File \"GridPointFile1.cfg\" not written (memory card not mounted)")) << log;
        EXPECT_EQ(log.find("Failed to create file"), std::string::npos) << log;
    }
}

TEST_F(GridEditor, FilesAreReadAndWrittenWithinTheLimits)
{
    QString text;
    EXPECT_TRUE(DlgGridPointArray2D::loadFile(QStringLiteral(":/DefaultGridPointFile1.cfg"), text));
    EXPECT_EQ(text.left(28), QStringLiteral("# 2D funktion 4x4 gridpoints"));
    root.WriteFile("big.cfg", std::string(GridPoints::MaxFileBytes + 1, '#'));
    // Filled beforehand to show that a refused load empties the caller's text instead of leaving
    // the old one in it.
    text = QStringLiteral("stale");
    EXPECT_FALSE(DlgGridPointArray2D::loadFile(QStringLiteral("big.cfg"), text));
    EXPECT_TRUE(text.isEmpty());
    // The limit itself is still allowed: exactly MaxFileBytes loads, one byte more does not.
    root.WriteFile("max.cfg", std::string(GridPoints::MaxFileBytes, '#'));
    EXPECT_TRUE(DlgGridPointArray2D::loadFile(QStringLiteral("max.cfg"), text));
    EXPECT_EQ(text.size(), GridPoints::MaxFileBytes);
    EXPECT_FALSE(DlgGridPointArray2D::loadFile(QStringLiteral("none.cfg"), text));

    EXPECT_TRUE(DlgGridPointArray2D::saveFile(QStringLiteral("out.cfg"), QStringLiteral("Höhe")));
    // Files are written as UTF-8: the four characters become five bytes, as the ö takes two.
    EXPECT_EQ(root.ReadFile("out.cfg"), "H\xC3\xB6he");
    EXPECT_FALSE(
        DlgGridPointArray2D::saveFile(QStringLiteral("out.cfg"), QString(GridPoints::MaxFileBytes + 1, 'x')));
    // A text over the limit is refused before the file is touched, so the earlier content is still
    // there.
    EXPECT_EQ(root.ReadFile("out.cfg"), "H\xC3\xB6he");
}
