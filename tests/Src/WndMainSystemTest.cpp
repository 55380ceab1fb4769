// The main window's system page and the inspection mode, driven through the
// real window with the device stand-in behind the driver.
#include "BackgroundPicture.h"
#include "DlgDateTime.h"
#include "DlgLanguage.h"
#include "InspKeyFixture.h"
#include "Language.h"
#include "MDMap.h"
#include "MainWindowFixture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

// Gives a log message in full, tag in front and newline behind, so a search for it does not match
// a longer message that merely begins with the same words.
std::string LogLine(const std::string& text)
{
    return std::string(CFG::LogTag) + text + "\n";
}

// Reads how many connections a signal of the job state machine has.
class JobSTMReceivers : public JobStateMachine
{
public:
    // receivers() is a protected member of QObject. Named through this derived class its address
    // may be taken, and as the pointer's type is that of a QObject member it can be applied to the
    // global jobSTM, which is no JobSTMReceivers. The argument must be the string made by
    // SIGNAL().
    static int Of(const char* signal) { return (jobSTM.*(&JobSTMReceivers::receivers))(signal); }
};

// Fixture for the page's tests. Settings, inspection mode, language and the dialogs' test hooks
// are global and outlive a window, so whatever a test changes there has to be put back in TearDown
// or by the test itself.
class WndMainSystemTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        SysServicesInternal::ForgetMountPointCheck();
    }
    void TearDown() override
    {
        // DateAndTime hands over the address of a local variable, which is gone when the test body
        // has returned. Null here keeps later tests from being left with it.
        DlgDateTimeInternal::SetStartTime(nullptr);
        DlgLanguageInternal::SetAvailability(nullptr);
        MainWindowFixture::TearDown();
        // The expected texts in these tests are German, so a test that ended in another language
        // must not pass that on. In the usual case nothing was switched and the reload is saved.
        if (settings.applLanguage == LangCC("DE"))
            return;
        SelectLanguage(LangCC("DE"));
        // Events posted by the language switch are delivered now instead of running into the next
        // test.
        QApplication::processEvents();
    }

    QString StatusText() { return Find<QLabel>("statusMessageText")->text(); }

    // The window built and through its second stage without the readiness
    // job, whose run would lock the page.
    void Ready()
    {
        Build();
        // Set after Build(), which decides about the mode from the stick. Here just the flag
        // changes: the check box and the inspection widgets stay as they were built, so the tests
        // start with the mode off once it is cleared again below.
        inspectionMode = true;
        ASSERT_TRUE(RunUntil([&] { return Logged(LogLine("Preparation skipped (inspection mode)")); }));
        inspectionMode = false;
    }

    // Plugs a stick whose root folder holds name with content.
    void PlugStick(const std::string& name, const std::string& content)
    {
        // The file lies on the device, dev/sda1, and the mount point starts as a mere folder.
        // Whatever shows up below mnt/usb-storage has therefore come there by mounting.
        root.WriteFile("dev/sda1/" + name, content);
        root.MakeDir("mnt/usb-storage");
    }
    // Recognises the mounted stick by the key file, so a stick holding a file of another name
    // counts as not mounted.
    bool StickMounted() const { return root.Exists(std::string("mnt/usb-storage/") + CFG::InspKeyFileName); }
};

// The widgets shown only in inspection mode.
std::vector<const char*> InspectionWidgets()
{
    // The tests expect these widgets to be shown and hidden together, so a new inspection widget
    // belongs in this list, or in the block below if just that product has it.
    std::vector<const char*> names = {"statusInspModeSymb",   "operPressure",       "depotPressure",
                                      "backPressure",         "pressureP5",         "fanValve",
                                      "labelLimitMaxBkPress", "setLimitMaxBkPress", "startInspJob"};
#if PRODUCT_PELLIX
    for (const char* name :
         {"setSensPassageTimeLabel", "setSensPassageTime", "setShowSensValPercLabel",
          "setShowSensValPercLabel2", "setShowSensValPerc", "setInfluenceO2NovecLabel", "setInfluenceO2Novec",
          "setAirPressureCorrection", "setAirPressureCorrectionLabel"})
        names.push_back(name);
#endif
    return names;
}

} // namespace

TEST_F(WndMainSystemTest, SystemPageTilesOfTheProduct)
{
    // Rows and columns are those of the grid layout and start at 1 here.
    struct Tile
    {
        int row, column;
        const char* control; // nullptr: an empty tile
    };
#if PRODUCT_ORVANE
    const Tile tiles[] = {
        {1, 1, "setShowSystemInfo"},  {1, 2, "setDateTime"},       {1, 3, "setAutoDimTime"},
        {2, 1, "setShowSensorInfo"},  {2, 2, "setLanguage"},       {2, 3, "sysEvacuation"},
        {3, 1, "setFactoryDefaults"}, {3, 2, "setInspectionMode"}, {3, 3, "setSystemSelftest"},
    };
#else
    const Tile tiles[] = {
        {1, 1, "setShowSystemInfo"},  {1, 2, "setDateTime"}, {1, 3, "sysEvacuation"},
        {2, 1, "setShowSensorInfo"},  {2, 2, nullptr},       {2, 3, "setSystemSelftest"},
        {3, 1, "setFactoryDefaults"}, {3, 2, "setLanguage"}, {3, 3, "setInspectionMode"},
    };
#endif
    Build();
    auto* tabs = Find<QTabWidget>("settingsTab");
    QWidget* page = Find("settTab1");
    EXPECT_EQ(tabs->currentWidget(), page);
    EXPECT_EQ(tabs->tabText(tabs->indexOf(page)), QStringLiteral("System"));
    auto* grid = Find<QGridLayout>("gridLayout_5");
    ASSERT_NE(grid, nullptr);
    for (const Tile& t : tiles) {
        SCOPED_TRACE(t.control ? t.control : "empty tile");
        QLayoutItem* item = grid->itemAtPosition(t.row, t.column);
        ASSERT_NE(item, nullptr);
        // An empty tile is still a frame in its cell, just one without child widgets, so the cast
        // has to succeed before the two kinds are told apart.
        auto* frame = qobject_cast<QFrame*>(item->widget());
        ASSERT_NE(frame, nullptr);
        if (!t.control) {
            EXPECT_TRUE(frame->findChildren<QWidget*>().isEmpty());
            continue;
        }
        QWidget* control = Find(t.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), frame);
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
    }
#if !PRODUCT_ORVANE
    EXPECT_EQ(Find("setAutoDimTime"), nullptr);
#endif
}

TEST_F(WndMainSystemTest, InspectionModeFromAKeyOnTheStickAtStart)
{
    struct Case
    {
        const char* what;
        std::string file, content;
        bool on;
    } cases[] = {
        {"valid key", CFG::InspKeyFileName, ValidInspKey(), true},
        {"an appended byte", CFG::InspKeyFileName, ValidInspKey() + "x", false},
        {"the key under another name", "key.bin", ValidInspKey(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlugStick(c.file, c.content);
        // The log runs on over the cases, so the message is counted before and after instead of
        // just being looked for. The first case's line would otherwise satisfy the later ones.
        const size_t enabled = Count(LogLine("Inspection mode enabled"));
        Build();
        EXPECT_EQ(inspectionMode, c.on);
        EXPECT_EQ(Count(LogLine("Inspection mode enabled")), enabled + (c.on ? 1 : 0));
        EXPECT_EQ(Find<QCheckBox>("setInspectionMode")->isChecked(), c.on);
        EXPECT_EQ(BackgroundPicture(Find("chartFrame")),
                  c.on ? QStringLiteral(":/TImg/Images/Device_Chart_B.png")
                       : QStringLiteral(":/TImg/Images/Device_Chart_A.png"));
        // isHidden() tells the widget's own state. isVisible() would also be false for a shown
        // widget whose page or window is not in view.
        for (const char* name : InspectionWidgets())
            EXPECT_EQ(!Find(name)->isHidden(), c.on) << name;
        // Unmounted before the window is shown, whatever the stick held.
        EXPECT_FALSE(root.Exists("mnt/usb-storage/" + c.file));
        EXPECT_TRUE(Logged("umount /mnt/usb-storage/"));
        // The window goes before the next case builds another, and the global pointer to it is
        // cleared so that it does not dangle in between.
        window.reset();
        wndMain = nullptr;
        root.WriteFile("dev/sda1/" + c.file, "");
        // Without the removal the third case, whose file is key.bin, would still find the second
        // case's file under the key's proper name.
        std::remove(root(("dev/sda1/" + c.file).c_str()).c_str());
        // The first case leaves the mode on, and the flag is global, so the next window would
        // otherwise start with it.
        inspectionMode = false;
    }
}

TEST_F(WndMainSystemTest, TickingTheBoxAsksForTheKey)
{
    enum Answer
    {
        OK,
        CANCEL,
        NONE // the question rejects itself after 20 s
    };
    struct Case
    {
        const char* what;
        Answer answer;
        std::string file, content;
        bool on;
        // Text of the second message box, which follows an accepted question when the key is
        // missing or wrong.
        const char* statement; // "" for none
    } cases[] = {
        {"valid key", OK, CFG::InspKeyFileName, ValidInspKey(), true, ""},
        {"no key file", OK, "other.key", ValidInspKey(), false, "Keine Schlüsseldatei gefunden"},
        {"wrong key", OK, CFG::InspKeyFileName, "", false, "Falscher Schlüssel"},
        {"oversize key", OK, CFG::InspKeyFileName, std::string(64 * 1024 + 1, 'k'), false,
         "Falscher Schlüssel"},
        {"cancelled", CANCEL, CFG::InspKeyFileName, ValidInspKey(), false, ""},
        {"unanswered", NONE, CFG::InspKeyFileName, ValidInspKey(), false, ""},
    };
    Ready();
    // Room for the answer before the question rejects itself on a loaded
    // machine.
    clocks.Dialogs(50);
    auto* box = Find<QCheckBox>("setInspectionMode");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlugStick(c.file, c.content);
        const size_t shown = Boxes().size();
        const size_t unmounts = Count("umount /mnt/usb-storage/");
        // The answer has to be arranged before the click, because click() comes back only after
        // the dialogs it opened are closed.
        if (c.answer != NONE)
            WhenOpen([&c](QDialog& dlg) { Click(dlg, c.answer == OK ? "buttonAccept" : "buttonReject"); });
        box->click();
        EXPECT_EQ(inspectionMode, c.on);
        EXPECT_EQ(box->isChecked(), c.on);
        for (const char* name : InspectionWidgets())
            EXPECT_EQ(!Find(name)->isHidden(), c.on) << name;
        // Guards the index below: Boxes() also holds the boxes of earlier cases, and the first new
        // one, at index shown, is the question.
        ASSERT_GE(Boxes().size(), shown + 1);
        EXPECT_EQ(Boxes()[shown].text,
                  QStringLiteral(
                      "Zur Aktivierung der Inspektionsbetriebsart<br>bitte USB Schlüssel anschliessen."));
        const bool asked = c.answer == OK;
        // With "no key file" two boxes are added, question and statement. With "valid key" or
        // "cancelled" it is the question alone.
        EXPECT_EQ(Boxes().size(), shown + 1 + (*c.statement ? 1 : 0));
        if (*c.statement) {
            EXPECT_EQ(Boxes().back().text, QString::fromUtf8(c.statement));
        }
        // The stick is touched only after the question was accepted, and is then unmounted once
        // whether the key was valid, wrong or missing.
        EXPECT_EQ(Count("umount /mnt/usb-storage/"), unmounts + (asked ? 1 : 0));
        EXPECT_FALSE(StickMounted());
        if (c.on) {
            EXPECT_EQ(StatusText(), QStringLiteral("Inspektionsbetriebsart aktiviert"));
            EXPECT_TRUE(Logged(LogLine("Inspection mode enabled")));
            // Unticking needs no stick.
            box->click();
            EXPECT_FALSE(inspectionMode);
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(StatusText(), QStringLiteral("Inspektionsbetriebsart deaktiviert"));
            EXPECT_TRUE(Logged(LogLine("Inspection mode disabled")));
            for (const char* name : InspectionWidgets())
                EXPECT_FALSE(!Find(name)->isHidden()) << name;
        }
        // The valid key of the first case would otherwise still be on the stick in the second,
        // which expects none to be found.
        std::remove(root(("dev/sda1/" + c.file).c_str()).c_str());
    }
}

TEST_F(WndMainSystemTest, DateAndTime)
{
    struct Case
    {
        const char* what;
        const char* button;
        const char* platformFail; // a clock call of the board that fails
        bool deviceSilent;
        const char* status;
        const char* line;
    } cases[] = {
        {"set", "buttonApply", "", false, "Zeit gestellt", ""},
        {"board clock fails", "buttonApply", "rtc\n", false, "Zeit konnte nicht gestellt werden",
         "Error setting RTC"},
        {"no device", "buttonApply", "", true, "Zeit konnte nicht gestellt werden",
         "Error setting marlo RTC"},
        {"cancelled", "buttonCancel", "", false, "", ""},
    };
    const VZ::DateTime start(15, 6, 2024, 10, 15, 7);
    DlgDateTimeInternal::SetStartTime(&start);
    Ready();
    auto* time = Find<QLabel>("statusTime");
    // The window's tick has shown the time (it may have done so already).
    ASSERT_TRUE(RunUntil([&] { return !time->text().isEmpty(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case. The empty content lifts the failure that the case before had
        // set.
        root.WriteFile("platform.fail", c.platformFail);
        if (c.deviceSilent)
            device.Silent();
        // Empties the status line, so a text found afterwards comes from this case. The cancelled
        // case expects it to stay empty although the one before left an error there.
        window->ShowStatusBarMsg(QString(), VZ::INVALID);
        const size_t rtcWrites = WritesTo(srvAccRTC.GetLoc());
        QString timeWhileOpen;
        WhenOpen([&](QDialog& dlg) {
            // Has to be read before the button is clicked, since the click ends the dialog and the
            // window then shows the time again.
            timeWhileOpen = time->text();
            Click(dlg, c.button);
        });
        Find<QPushButton>("setDateTime")->click();
        EXPECT_EQ(timeWhileOpen, QStringLiteral("--:--"));
        EXPECT_NE(time->text(), QStringLiteral("--:--"));
        EXPECT_EQ(StatusText(), QString::fromUtf8(c.status));
        if (*c.line) {
            EXPECT_TRUE(Logged(LogLine(c.line)));
        }
        const bool applied = std::string(c.button) == "buttonApply";
        // The write to the device is attempted in each applied case, also when the board's clock
        // has failed or the device does not answer. Cancelling writes nothing.
        EXPECT_EQ(WritesTo(srvAccRTC.GetLoc()) > rtcWrites, applied);
        device.Silent(0);
    }
}

TEST_F(WndMainSystemTest, Language)
{
    struct Case
    {
        const char* what;
        const char* from;
        int row; // -1: leave the preselection
        const char* button;
        const char* status;
    } cases[] = {
        {"German from English", "UK", 0, "buttonOk", "Sprache geändert"},
        {"the current language", "DE", -1, "buttonOk", ""},
        {"cancelled", "DE", 1, "buttonCancel", ""},
    };
    // Makes each language selectable, whatever the machine running the test has installed.
    DlgLanguageInternal::SetAvailability([](LangCC) { return true; });
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own starting language, so it does not depend on how the one before
        // ended.
        ASSERT_TRUE(SelectLanguage(LangCC(c.from)));
        QApplication::processEvents();
        window->ShowStatusBarMsg(QString(), VZ::INVALID);
        WhenOpen([&c](QDialog& dlg) {
            if (c.row >= 0)
                dlg.findChild<QListWidget*>("listbox")->setCurrentRow(c.row);
            Click(dlg, c.button);
        });
        Find<QPushButton>("setLanguage")->click();
        // The message appears for a real change only: confirming the language already in use
        // leaves the line empty, just as cancelling does.
        EXPECT_EQ(StatusText(), QString::fromUtf8(c.status));
    }
    EXPECT_EQ(settings.applLanguage, LangCC("DE"));
}

TEST_F(WndMainSystemTest, SelftestLeavesTheWindowsThreeConnections)
{
#if PRODUCT_ORVANE
    // The third signal the window follows differs by product. SIGNAL() yields a string, so the two
    // variants fit the same variable.
    const char* third = SIGNAL(Progress(int));
#else
    const char* third = SIGNAL(Changed());
#endif
    Ready();
    const auto expectOwnConnections = [&] {
        EXPECT_EQ(JobSTMReceivers::Of(SIGNAL(Started())), 1);
        EXPECT_EQ(JobSTMReceivers::Of(SIGNAL(Stopped())), 1);
        EXPECT_EQ(JobSTMReceivers::Of(third), 1);
    };
    expectOwnConnections();
    // A connection the self-test dialog would leave behind is removed too.
    QObject other;
    int foreign = 0;
    QObject::connect(&jobSTM, &JobStateMachine::Stopped, &other, [&] { ++foreign; });
    // The first run has the foreign connection to clear away. The second starts from the window's
    // own three and shows that opening the dialog again does not add to them.
    for (int run = 0; run < 2; ++run) {
        // While the dialog is open it alone follows the jobs.
        int whileOpen = -1;
        WhenOpen([&](QDialog& dlg) {
            // Counted inside the open dialog. The initial -1 stays if no dialog came up, and the
            // check for 1 then fails.
            whileOpen = JobSTMReceivers::Of(SIGNAL(Stopped()));
            dlg.close();
        });
        Find<QPushButton>("setSystemSelftest")->click();
        EXPECT_EQ(whileOpen, 1);
        expectOwnConnections();
    }
    emit jobSTM.Stopped();
    QApplication::processEvents();
    EXPECT_EQ(foreign, 0);
#if PRODUCT_ORVANE
    // Queued, as before.
    emit jobSTM.Progress(42);
    // The emit merely queues the call to the window's slot, so the bar still has its old value
    // here. A direct connection would already show 42.
    EXPECT_NE(Find<QProgressBar>("jobProgressBar")->value(), 42);
    QApplication::processEvents();
    EXPECT_EQ(Find<QProgressBar>("jobProgressBar")->value(), 42);
#endif
}

TEST_F(WndMainSystemTest, SystemEvacuation)
{
    enum Answer
    {
        YES,
        NO,
        NONE // the question accepts itself after 300 s
    };
    struct Case
    {
        const char* what;
        Answer answer;
        bool evacuated;
    } cases[] = {{"yes", YES, true}, {"no", NO, false}, {"unanswered", NONE, true}};
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->ShowStatusBarMsg(QString(), VZ::INVALID);
        const size_t shown = Boxes().size();
        if (c.answer != NONE)
            WhenOpen([&c](QDialog& dlg) { Click(dlg, c.answer == YES ? "buttonAccept" : "buttonReject"); });
        // The evacuation itself, once it runs, is ended by its window's close.
        std::function<void()> closeEvacuation = [&closeEvacuation] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->inherits("DlgEvacuation")) {
                    w->close();
                    return;
                }
            }
            // Reached when no visible evacuation window was found. After a close the function has
            // returned, which ends the chain.
            QTimer::singleShot(1, closeEvacuation);
        };
        if (c.evacuated)
            QTimer::singleShot(1, closeEvacuation);
        Find<QPushButton>("sysEvacuation")->click();
        ASSERT_EQ(Boxes().size(), shown + 1);
        EXPECT_EQ(Boxes().back().text, QStringLiteral("System evakuieren?"));
        EXPECT_EQ(StatusText(), c.evacuated ? QStringLiteral("Evakuierung beendet") : QString());
    }
}

#if PRODUCT_ORVANE
TEST_F(WndMainSystemTest, AutomaticDimmingTime)
{
    Ready();
    settings.dsplAutoDimTime = 120;
    // While the controls are being loaded a change is no setting.
    window->EquipControls();
    // Calls the slot by name through the meta-object. Within one thread it runs at once, so the
    // setting can be checked on the next line.
    QMetaObject::invokeMethod(window.get(), "OnSetAutoDimTime", Q_ARG(int, 30000));
    EXPECT_EQ(settings.dsplAutoDimTime, 120);
    // The slot ignores changes until loading has ended, so the call is repeated until one takes
    // effect: 30000 ms becomes 30 s.
    ASSERT_TRUE(RunUntil([&] {
        QMetaObject::invokeMethod(window.get(), "OnSetAutoDimTime", Q_ARG(int, 30000));
        return settings.dsplAutoDimTime == 30;
    }));
    // Milliseconds are rounded to the nearest second and kept within 0 to 900: 25499 gives 25,
    // 25500 gives 26, -4000 gives 0, and 950000 would be 950 but ends at 900.
    const struct
    {
        int raw;
        VZ::SInt32 seconds;
    } cases[] = {{0, 0},    {10000, 10}, {25499, 25},   {25500, 26},
                 {-500, 0}, {-4000, 0},  {900000, 900}, {950000, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        QMetaObject::invokeMethod(window.get(), "OnSetAutoDimTime", Q_ARG(int, c.raw));
        EXPECT_EQ(settings.dsplAutoDimTime, c.seconds);
    }
}
#endif
