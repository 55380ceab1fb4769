// The main window's job commands and the carrying out of the sequencing
// decisions, on the real window with scripted start, keyboard and
// inspection dialogs: the capacity checks with their exact texts, the stop
// question's time-out, a start asked for during the balance, a start without
// the device, the name entry and the storing of a measurement.
#include "MainWindowFixture.h"
#include "MeaSample.h"
#include "SysServices.h"
#include "VZFile.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <fstream>
#include <sstream>

namespace {

using JSM = JobStateMachine;

// Every status-line message, in order: a message lives only five scaled
// seconds on the label, which a loaded machine may not poll in time.
std::vector<QString> statuses;

class JobsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A started job stays in its first phase: the tests decide when it
        // ends.
        clocks.JobStep(1000000);
        WndJobDialogs& d = JobDialogs();
        d.meaStart = [this](JSM::Type& type) {
            ++meaStarts;
            type = startChoice;
            settings.autoMeaBEnabled = seriesCount > 0;
            settings.autoMeaBCount = seriesCount;
            settings.autoMeaBInterval = 1;
        };
        d.keyboard = [this](const QString& title, QString& word, int maxLetter) {
            keyboardTitle = title;
            keyboardWord = word;
            keyboardMax = maxLetter;
            if (!typed.isNull())
                word = typed;
            return !typed.isNull();
        };
        d.inspJobStart = [this] { return inspChoice; };
        d.meaResult = [this](const Mea&) { ++results; };
        d.meaFollowUp = [] { return JSM::TYPE_0; };
        d.emptyDepot = [](JSM::Type& type) { type = JSM::TYPE_0; };
    }

    void TearDown() override
    {
        // The window must not follow the job that the fixture stops.
        if (window)
            QObject::disconnect(&jobSTM, nullptr, window.get(), nullptr);
        MainWindowFixture::TearDown();
        ResetWndJobDialogs();
    }

    // The window built and through its second stage, without the readiness
    // job.
    void Ready()
    {
        const size_t skipped = Count("Preparation skipped (inspection mode)");
        Build();
        statuses.clear();
        SetStatusLineFunc([](WndMain* wnd, const QString& msg, VZ::SInt32 time) {
            statuses.push_back(msg);
            wnd->ShowStatusBarMsg(msg, time);
        });
        inspectionMode = true;
        ASSERT_TRUE(RunUntil([&] { return Count("Preparation skipped (inspection mode)") > skipped; }));
        inspectionMode = false;
    }

    // n measurement files in the folder, the list brought up to date.
    void Stored(int n)
    {
        for (int i = storedFiles; i < n; ++i)
            root.WriteFile(MeaPath(QStringLiteral("X%1.mea").arg(i, 4, 10, QLatin1Char('0'))), "");
        storedFiles = n;
        window->UpdateMeaTab();
    }

    static std::string MeaPath(const QString& name)
    {
        return std::string(CFG::MeaFilesFolder) + "/" + name.toStdString();
    }

    // The last status-line message.
    static QString Status() { return statuses.empty() ? QString() : statuses.back(); }
    QString LastBox() { return Boxes().empty() ? QString() : Boxes().back().text; }
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

    JSM::Type startChoice = JSM::TYPE_B;
    int seriesCount = 0;
    QString typed = QStringLiteral("TRAFO 3");
    InspJob inspChoice;
    int meaStarts = 0;
    int results = 0;
    QString keyboardTitle, keyboardWord;
    int keyboardMax = 0;
    int storedFiles = 0;
};

const QString Full =
    QStringLiteral("Die Speicherkapazität von 500 Messungen ist erreicht.<p><i>Bitte Messungen löschen "
                   "oder Option<br><b>Automatischen Löschung</b><br>aktivieren.</i>");
const QString SeriesFull =
    QStringLiteral("Die Speicherkapazität von 500 Messungen wird bei Durchführung der geplanten 2 Messungen "
                   "überschritten.<p><i>Bitte Messungen löschen oder Option<br><b>Automatischen "
                   "Löschung</b><br>aktivieren.</i>");
const QString PassesFull = QStringLiteral("Nicht genügend Platz zur Speicherung der 10 Testläufe.");

} // namespace

TEST_F(JobsTest, CapacityDecidesWhetherAMeasurementStarts)
{
    struct
    {
        int stored;
        int series;      // 0: single measurement
        int passes;      // inspection sequence IJ_BD of that many passes; 0: none
        bool delOldest;  // automatic deletion
        QString refusal; // empty: it starts
        const char* status;
    } const cases[] = {
        {489, 0, 10, false, QString(), "Messung gestartet"},
        {490, 0, 10, false, PassesFull, nullptr},
        {490, 0, 10, true, QString(), "Messung gestartet"},
        {497, 2, 0, false, QString(), "Messung 1 von 2 gestartet"},
        {498, 2, 0, false, SeriesFull, nullptr},
        {498, 2, 0, true, QString(), "Messung 1 von 2 gestartet"},
        {499, 0, 0, false, QString(), "Messung gestartet"},
        {500, 0, 0, false, Full, nullptr},
        {500, 0, 0, true, QString(), "Messung gestartet"},
    };
    Ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored, series " + std::to_string(c.series) + ", passes " +
                     std::to_string(c.passes));
        Stored(c.stored);
        settings.delOldestMea = c.delOldest;
        seriesCount = c.series;
        const size_t boxes = Boxes().size();
        if (c.passes > 0) {
            inspChoice = InspJob();
            inspChoice.type = IJ_BD;
            inspChoice.passMax = c.passes;
            inspChoice.passTime = 25;
            Click("startInspJob");
        } else {
            Click("startMea");
        }
        if (!c.refusal.isEmpty()) {
            EXPECT_FALSE(jobSTM.IsRunning());
            ASSERT_EQ(Boxes().size(), boxes + 1);
            EXPECT_EQ(LastBox(), c.refusal);
            // Nothing of the refused series or sequence stays planned: with
            // no job running the stop button would ask to end it.
            QMetaObject::invokeMethod(window.get(), "OnStopJob");
            EXPECT_EQ(Boxes().size(), boxes + 1);
            continue;
        }
        EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_B);
        EXPECT_EQ(Boxes().size(), boxes);
        ASSERT_TRUE(RunUntil([&] { return Status() == QString::fromUtf8(c.status); }));
        EXPECT_FALSE(Find("shutdown")->isEnabled());
        EXPECT_EQ(Find<QStackedWidget>("jobStackedWidget")->currentIndex(), 1);
        if (c.passes > 0) {
            EXPECT_EQ(Find<QLabel>("statusInspJobText")->text(), QStringLiteral("Test 1/10"));
            EXPECT_TRUE(Logged("Testsequence BD  (1 of 10) started"));
            // The pass ran with the sequence's flow time; the setting stays.
            EXPECT_EQ(settings.sensPassageTime, def.sensPassageTime);
        }
        // Stopped quietly: the window forgets the job without sequencing it.
        QObject::disconnect(&jobSTM, nullptr, window.get(), nullptr);
        jobSTM.Stop();
        window.reset();
        wndMain = nullptr;
        Ready();
    }
}

TEST_F(JobsTest, NoMeasurementStartsWhileTheDeviceIsMissing)
{
    struct
    {
        const char* what;
        bool silentFromStart; // else from after the second stage
        bool wholeSweep;      // else one poll pass: most readings still valid
        const char* refusal;
    } const cases[] = {
        {"none found at start, still sought", true, true, "Keine Sensoreinheit gefunden"},
        {"silent since", false, true, "Sensoreinheit ausgefallen"},
        {"silent since its last exchange", false, false, "Sensoreinheit ausgefallen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.Silent(c.silentFromStart ? -1 : 0);
        Ready();
        if (!c.silentFromStart) {
            device.Silent();
            if (c.wholeSweep)
                marloDev.Sweep();
            else
                marloDev.PollPasses(1);
        }
        const size_t boxes = Boxes().size();
        const int starts = meaStarts;
        Click("startMea");
        EXPECT_FALSE(jobSTM.IsRunning());
        EXPECT_EQ(meaStarts, starts);
        ASSERT_EQ(Boxes().size(), boxes + 1);
        EXPECT_EQ(LastBox(), QString::fromUtf8(c.refusal));

        // Answering again (found by the retries), it measures.
        device.Silent(0);
        if (c.silentFromStart)
            ASSERT_TRUE(RunUntil([] { return marloDev.GetMode() == MarloDev::MODE_APPL; }));
        else
            marloDev.Sweep();
        Click("startMea");
        EXPECT_EQ(meaStarts, starts + 1);
        EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_B);
        QObject::disconnect(&jobSTM, nullptr, window.get(), nullptr);
        jobSTM.Stop();
        window.reset();
        wndMain = nullptr;
    }
}

TEST_F(JobsTest, CancelledChoicesStartNothing)
{
    Ready();
    startChoice = JSM::TYPE_0;
    Click("startMea");
    EXPECT_EQ(meaStarts, 1);
    EXPECT_TRUE(keyboardTitle.isEmpty());
    startChoice = JSM::TYPE_C;
    typed = QString(); // the name entry cancelled
    Click("startMea");
    EXPECT_EQ(keyboardTitle, QStringLiteral("Name der Messung oder Messstelle"));
    Click("startInspJob"); // IJ_NONE
    Click("emptyDepot");   // the choice cancelled
    RunFor(20);
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Find("shutdown")->isEnabled());
}

TEST_F(JobsTest, StopQuestionRejectsItselfAndAYesStops)
{
    // Questions long enough that a loaded machine answers the scripted ones
    // before they reject themselves.
    clocks.Dialogs(20);
    Ready();
    Click("startMea");
    ASSERT_TRUE(RunUntil([&] { return Status() == QStringLiteral("Messung gestartet"); }));
    // Unanswered, the question closes after its ten (scaled) seconds.
    Click("stopJob");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(LastBox(), QStringLiteral("Laufende Messung abbrechen?"));
    EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_B);
    // Answered yes, the measurement stops and the balance follows.
    WhenOpen([](QDialog& dlg) { ::Click(dlg, "buttonAccept"); });
    Click("stopJob");
    ASSERT_TRUE(RunUntil([&] { return jobSTM.GetType() == JSM::TYPE_F; }));
    ASSERT_TRUE(RunUntil([&] { return Status() == QStringLiteral("Bereitschaft herstellen"); }));
    EXPECT_EQ(Find<QLabel>("statusInspJobText")->text(), QStringLiteral("Testlauf Ende"));
    WhenOpen([](QDialog& dlg) { ::Click(dlg, "buttonAccept"); });
    Click("stopJob");
    EXPECT_EQ(Boxes().back().text, QStringLiteral("Bereitstellung abbrechen?"));
    ASSERT_TRUE(RunUntil([&] { return Status() == QStringLiteral("Vorgang abgebrochen"); }));
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_EQ(Find<QStackedWidget>("jobStackedWidget")->currentIndex(), 0);
    EXPECT_TRUE(Find("shutdown")->isEnabled());
}

// A busy machine may run a short job to its end before the window takes its
// start from the event queue: the job view still shows what ran.
TEST_F(JobsTest, AJobThatEndedBeforeTheWindowTookItsStartShowsItsStatus)
{
    Ready();
    statuses.clear();
    jobSTM.Start(JSM::TYPE_F);
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([&] { return Status() == QStringLiteral("Vorgang abgebrochen"); }));
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], QStringLiteral("Bereitschaft herstellen"));
    EXPECT_EQ(Find<QStackedWidget>("jobStackedWidget")->currentIndex(), 0);
}

TEST_F(JobsTest, AStartDuringTheBalanceOpensTheChoiceOnceItEnds)
{
    Ready();
    jobSTM.Start(JSM::TYPE_F);
    ASSERT_TRUE(RunUntil([&] { return Status() == QStringLiteral("Bereitschaft herstellen"); }));
    startChoice = JSM::TYPE_0;
    QMetaObject::invokeMethod(window.get(), "OnStartMea");
    RunFor(50);
    EXPECT_EQ(meaStarts, 0);
    // The balance ends: the retry finds the device idle.
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([&] { return meaStarts == 1; }));
    RunFor(20);
    EXPECT_EQ(meaStarts, 1);
}

// Counts the times a widget is styled anew.
class Restyles : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::StyleChange || event->type() == QEvent::Polish;
        return false;
    }
};

TEST_F(JobsTest, JobModeTintsTheDeviceViewsAloneAndWithoutStyleSheets)
{
    Ready();
    window->PlaceSensorOutputFields();
    auto* deviceView = Find<QStackedWidget>("deviceView");
    QWidget* chart = Find("chartView");
    QWidget* sensors = Find("sensorView");
    // What the window shows of a view, the backgrounds behind it included.
    auto shot = [&](QWidget* view) {
        deviceView->setCurrentIndex(view == chart ? 0 : 1);
        return window->grab(QRect(view->mapTo(window.get(), QPoint()), view->size())).toImage();
    };
    const QImage idleChart = shot(chart), idleSensors = shot(sensors);
    const QString chartSheet = chart->styleSheet(), sensorSheet = sensors->styleSheet();
    // Widgets inside the views: the tint leaves their styling alone.
    Restyles restyles;
    for (QWidget* w : {Find("chartFrame"), Find("inletValve"), sensors->findChild<QWidget*>()}) {
        ASSERT_NE(w, nullptr);
        // A widget's first styling may still be pending (it is done when it
        // is first shown): only styling anew counts.
        w->ensurePolished();
        w->installEventFilter(&restyles);
    }
    auto* jobPages = Find<QStackedWidget>("jobStackedWidget");

    jobSTM.Start(JSM::TYPE_F);
    ASSERT_TRUE(RunUntil([&] { return jobPages->currentIndex() == 1; }));
    const QImage jobChart = shot(chart), jobSensors = shot(sensors);
    EXPECT_EQ(restyles.count, 0);
    EXPECT_EQ(chart->styleSheet().toStdString(), chartSheet.toStdString());
    EXPECT_EQ(sensors->styleSheet().toStdString(), sensorSheet.toStdString());
#if PRODUCT_ORVANE
    // Translucent green, as these style sheets paint it.
    EXPECT_FALSE(jobChart == idleChart);
    chart->setStyleSheet(QStringLiteral("QWidget#chartView{background: rgba(0, 162, 0, 80);}"));
    sensors->setStyleSheet(QStringLiteral("QWidget#sensorView{background: rgba(0, 162, 0, 80);}"));
    EXPECT_TRUE(jobChart == shot(chart));
    EXPECT_TRUE(jobSensors == shot(sensors));
    chart->setStyleSheet(chartSheet);
    sensors->setStyleSheet(sensorSheet);
    restyles.count = 0;
#else
    // No tint: the backgrounds stay as they were.
    EXPECT_EQ(jobChart.pixel(1, 1), idleChart.pixel(1, 1));
    EXPECT_EQ(jobSensors.pixel(1, 1), idleSensors.pixel(1, 1));
#endif

    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([&] { return jobPages->currentIndex() == 0; }));
    EXPECT_EQ(restyles.count, 0);
    EXPECT_EQ(shot(chart).pixel(1, 1), idleChart.pixel(1, 1));
    EXPECT_EQ(shot(sensors).pixel(1, 1), idleSensors.pixel(1, 1));
}

TEST_F(JobsTest, MeasurementName)
{
    Ready();
    struct
    {
        const char* recent;
        const char* typed; // nullptr: cancelled
        bool confirmed;
        const char* offered;
        const char* after;
        int saveNumber;
    } const cases[] = {
        // The name offered is no name of the operator's until he confirms it.
        {"", nullptr, false, "UNBENANNT", "", 5},
        {"", "UNBENANNT", true, "UNBENANNT", "UNBENANNT", 5},
        {"TRAFO 3", "TRAFO 3", true, "TRAFO 3", "TRAFO 3", 5},
        {"TRAFO 3", "TRAFO 4", true, "TRAFO 3", "TRAFO 4", 1},
    };
    for (const auto& c : cases) {
        settings.meaRecentName = QString::fromUtf8(c.recent);
        settings.meaSaveNumber = 5;
        typed = c.typed ? QString::fromUtf8(c.typed) : QString();
        EXPECT_EQ(window->SetMeasurementName(), c.confirmed);
        EXPECT_EQ(keyboardWord, QString::fromUtf8(c.offered));
        EXPECT_EQ(keyboardMax, 40);
        EXPECT_EQ(settings.meaRecentName, QString::fromUtf8(c.after));
        EXPECT_EQ(settings.meaSaveNumber, c.saveNumber);
    }
}

TEST_F(JobsTest, SavedMeasurementIsSelected)
{
    Ready();
    Stored(3);
    window->SaveMeasurement(SampleMea(7));
    ASSERT_TRUE(Logged("Measurement saved as \"D"));
    EXPECT_EQ(Status(), QStringLiteral("Messung gespeichert"));
    // The new row is selected: it has a time, the empty files have none
    // and stand last.
    auto* view = Find<QTableView>("meaTable");
    ASSERT_EQ(view->model()->rowCount(), 4);
    EXPECT_EQ(view->currentIndex().row(), 0);
}

TEST_F(JobsTest, WithoutAFreeNameTheLossIsReported)
{
    Ready();
    // Every name of this second and the next half minute is taken: the save
    // names its file by the clock, however late a busy machine lets it run.
    VZ::DateTime t = VZ::DateTime::Now();
    for (int s = 0; s < 30; ++s, t.Increment(1))
        for (int i = 0; i < 26; ++i)
            root.WriteFile(MeaPath(QString::fromLatin1(Mea::CreateFilename(t))), "");
    window->SaveMeasurement(SampleMea(7));
    EXPECT_TRUE(Logged("Error saving measurement file"));
    EXPECT_FALSE(Logged("Measurement saved"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(LastBox(), QStringLiteral("<b>Fehler ...</b><br>Messung konnte nicht gespeichert werden."));
}

TEST_F(JobsTest, AutomaticDeletionRemovesExactlyTheOldest)
{
    Ready();
    // 500 copies of one record: same time, so the file names order them.
    ASSERT_TRUE(SampleMea(1).Save("D150601T101304A.mea"));
    const std::string bytes = root.ReadFile(MeaPath(QStringLiteral("D150601T101304A.mea")));
    for (int i = 1; i < 500; ++i)
        root.WriteFile(MeaPath(QStringLiteral("D150601T1013%1.mea").arg(i, 3, 10, QLatin1Char('0'))), bytes);
    window->UpdateMeaTab();
    settings.delOldestMea = true;
    window->SaveMeasurement(SampleMea(600));
    EXPECT_TRUE(Logged("Measurement limit exceeded: Delete file \"D150601T1013001.mea\" ... ok"));
    EXPECT_EQ(Count("Measurement limit exceeded"), 1u);
    EXPECT_FALSE(root.Exists(MeaPath(QStringLiteral("D150601T1013001.mea"))));
    EXPECT_TRUE(root.Exists(MeaPath(QStringLiteral("D150601T1013002.mea"))));
    auto* view = Find<QTableView>("meaTable");
    EXPECT_EQ(view->model()->rowCount(), 500);
    EXPECT_EQ(view->currentIndex().row(), 499);
}
