#pragma once
// Fixture of the tests that drive the real main window: a board root with the
// internal memory card in place, the pictures and the application font as the
// program has them (WndFixtureBase), the device stand-in behind the global
// driver (no line, no polling thread), a scaled second for the window and its
// boxes (clocks), and the window itself built as the program entry builds it
// and kept in wndMain.
//
//     class MyTest : public MainWindowFixture {};
//     TEST_F(MyTest, X) {
//         device.SetPressure(MarloDev::PRESSENS_INLET, 1500);  // before Build
//         Build();                                  // the constructor runs
//         RunUntil([&] { return jobSTM.IsRunning(); });  // the second stage
//         EXPECT_TRUE(Log().find("Marlo RTC") != std::string::npos);
//     }
//
// The window's log lines (standard output) are captured from Build() on and
// read by Log(). Every message box shown from SetUp() on is recorded with its
// text (Boxes()); boxes close themselves after a scaled second unless a test
// acts on them first (WhenOpen, OpenDialog.h).
#include "DlgFrame.h"
#include "Globals.h"
#include "JobStateMachine.h"
#include "MDStandIn.h"
#include "MarloDev.h"
#include "OpenDialog.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndFixtureBase.h"
#include "WndMain.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <functional>
#include <memory>
#include <vector>

// A message box as it was shown: its text, its parent, and whether the main
// window was visible then.
struct ShownBox
{
    QString text;
    QWidget* parent;
    bool windowVisible;
};

// Records every dialog with a "body" label when it is shown.
class BoxRecorder : public QObject
{
public:
    std::vector<ShownBox> boxes;
    std::function<bool()> windowVisible;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dlg = qobject_cast<QDialog*>(watched)) {
                if (QLabel* body = dlg->findChild<QLabel*>(QStringLiteral("body")))
                    boxes.push_back({body->text(), dlg->parentWidget(), windowVisible()});
            }
        }
        return false;
    }
};

class MainWindowFixture : public WndFixtureBase
{
protected:
    // Milliseconds in a window second and a dialog second while testing.
    static constexpr int WndMs = 10;
    static constexpr int DlgMs = 2;

    void SetUp() override
    {
        PrepareBoard();
        clocks.Window(WndMs).Dialogs(DlgMs);
        settings = def;
        inspectionMode = false;
        device = MDStandIn();
        marloDev.AttachStandIn(device);
        ClearLog();
        recorder.boxes.clear();
        recorder.windowVisible = [this] { return window && window->isVisible(); };
        qApp->installEventFilter(&recorder);
    }

    void TearDown() override
    {
        // The window first: a second stage still pending would otherwise run
        // in the events below and leave its readiness job to the next test.
        wndMain = nullptr;
        window.reset();
        jobSTM.Stop();
        QApplication::processEvents();
        qApp->removeEventFilter(&recorder);
        marloDev.CloseLine();
        EndCapture();
        clocks.Reset();
    }

    // Builds the window as the program entry does and starts capturing the log.
    void Build()
    {
        StartCapture();
        window.reset(new WndMain(nullptr, Qt::FramelessWindowHint));
        wndMain = window.get();
        window->show();
    }

    // The message boxes shown so far.
    const std::vector<ShownBox>& Boxes() const { return recorder.boxes; }

    // Runs the event loop until pred holds or maxMs have passed; the result
    // of pred.
    bool RunUntil(const std::function<bool()>& pred, int maxMs = 20000)
    {
        return RunEventsUntil(pred, maxMs, [] { QApplication::processEvents(QEventLoop::AllEvents, 5); });
    }
    // Runs the event loop for ms milliseconds, pausing between two passes as
    // RunUntil does: a spinning test takes the processor from the simulated
    // device and the driver's thread.
    void RunFor(int ms)
    {
        RunUntil([] { return false; }, ms);
    }

    template <typename T = QWidget> T* Find(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // Runs the second stage now, instead of one window second after Build().
    void SecondStage() { QMetaObject::invokeMethod(window.get(), "On2ndStage"); }

    // The writes the window sent to the device at loc.
    size_t WritesTo(VZ::UInt32 loc) const
    {
        size_t n = 0;
        for (const MDStandIn::Write& w : device.Writes())
            n += w.loc == loc;
        return n;
    }

    MDStandIn device;
    std::unique_ptr<WndMain> window;

private:
    BoxRecorder recorder;
};
