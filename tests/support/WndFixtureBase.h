#pragma once
// What the fixtures of the real main window share (MainWindowFixture,
// WndOnDeviceFixture): a board root with the internal memory card in place,
// the pictures and the application font as the program has them, the test's
// clocks, the window's log lines (standard output) captured and read back,
// and the event loop run until a condition holds. A dialog that stays open
// unanswered fails the test and is closed, instead of holding the run until
// its time-out ends the process without a word.
#include "BoardRoot.h"
#include "Conf.h"
#include "Resources.h"
#include "TimeScale.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

// Watches the modal dialog on top: one that no test, no time-out and no
// program step has closed after two minutes of real time is reported with
// its text and rejected. The longest dialog of a test (a firmware upgrade at
// the device's own pace) takes well under a minute.
class UnansweredDialogGuard
{
public:
    UnansweredDialogGuard()
    {
        timer.setInterval(1000);
        QObject::connect(&timer, &QTimer::timeout, [this] { Check(); });
        timer.start();
    }

private:
    static constexpr qint64 LimitMs = 120000;

    void Check()
    {
        QDialog* top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (top != watched) {
            watched = top;
            since.start();
            return;
        }
        if (!watched || since.elapsed() < LimitMs)
            return;
        const QLabel* body = watched->findChild<QLabel*>(QStringLiteral("body"));
        ADD_FAILURE() << "A dialog stayed open unanswered for two minutes: "
                      << watched->metaObject()->className() << " \""
                      << (body ? body->text() : watched->windowTitle()).toStdString() << "\"";
        QDialog* dlg = watched;
        watched = nullptr;
        dlg->reject();
    }

    QTimer timer;
    QPointer<QDialog> watched;
    QElapsedTimer since;
};

class WndFixtureBase : public ::testing::Test
{
protected:
    // The memory card of every product (its device node, a writable
    // measurement folder), the settings folder and the clock device; the
    // pictures and the font.
    void PrepareBoard()
    {
        root.WriteFile(CFG::MMCDevice, "");
        root.WriteFile("dev/rtc0", "");
        root.MakeDir(CFG::MeaFilesFolder);
        root.MakeDir(CFG::SettFileFolder);
        InitResources();
        QApplication::setFont(ApplicationFont());
    }

    // Captures standard output from now on, for Log(). Standard output
    // stays on one file until EndCapture: a line that another thread (the
    // driver's polling thread) prints while Log() reads lands in the log in
    // its place, where ending and restarting a capture for every read would
    // send it to the console instead.
    void StartCapture()
    {
        if (capture >= 0)
            return;
        std::FILE* file = std::tmpfile();
        ASSERT_TRUE(file != nullptr);
        std::fflush(stdout);
        capture = ::dup(::fileno(file));
        std::fclose(file);
        console = ::dup(STDOUT_FILENO);
        ::dup2(capture, STDOUT_FILENO);
        captured = 0;
    }
    // Ends the capture; a failing test prints the log, since the capture
    // took the test's own failure messages with it.
    void EndCapture()
    {
        if (capture < 0)
            return;
        std::fflush(stdout);
        ::dup2(console, STDOUT_FILENO);
        TakeCaptured();
        ::close(console);
        ::close(capture);
        console = capture = -1;
        if (HasFailure())
            std::fputs(log.c_str(), stderr);
    }

    // Forgets what the log holds so far.
    void ClearLog() { log.clear(); }
    // Everything written to standard output since the capture began (or the
    // log was cleared), up to now.
    const std::string& Log()
    {
        if (capture >= 0) {
            std::fflush(stdout);
            TakeCaptured();
        }
        return log;
    }
    bool Logged(const std::string& line) { return Log().find(line) != std::string::npos; }
    // How often line stands in the log.
    size_t Count(const std::string& line) { return Count(Log(), line); }
    // How often line stands in text.
    static size_t Count(const std::string& text, const std::string& line)
    {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    }

    // Runs runEvents until pred holds or maxMs have passed; the result of
    // pred. The bound only keeps a failing test from hanging.
    static bool RunEventsUntil(const std::function<bool()>& pred, int maxMs,
                               const std::function<void()>& runEvents)
    {
        QElapsedTimer t;
        t.start();
        while (!pred()) {
            if (t.elapsed() > maxMs)
                return false;
            runEvents();
            // A pause between two looks: busy, the test's thread would take
            // the processor from the simulated device and the driver's
            // polling thread it waits for, and on a loaded machine the
            // device would answer after the driver's time-out.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    BoardRoot root;
    TimeScale clocks;
    UnansweredDialogGuard dialogGuard;

private:
    // What the capture file received since the last read.
    void TakeCaptured()
    {
        char buf[4096];
        ssize_t n;
        while ((n = ::pread(capture, buf, sizeof buf, captured)) > 0) {
            log.append(buf, size_t(n));
            captured += n;
        }
    }

    std::string log;
    int capture = -1; // the capture file, standard output while capturing
    int console = -1; // standard output as it was before
    off_t captured = 0;
};
