// Blocking work off the GUI thread: the calling thread's event loop runs
// while the work waits, the work's queued signals have arrived when the call
// returns, and an application that quits meanwhile still waits for the work.
#include "OffThread.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

// A flag that one thread raises and another waits for, with a bound against
// hanging.
class Flag
{
public:
    void Raise()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            raised = true;
        }
        cv.notify_all();
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(20), [this] { return raised; });
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool raised = false;
};

TEST(OffThread, TheEventLoopRunsWhileTheWorkWaits)
{
    // Only a timer of the calling thread lets the work end.
    Flag ticked;
    QTimer::singleShot(0, [&ticked] { ticked.Raise(); });
    bool released = false;
    RunOffThread([&] { released = ticked.Wait(); });
    EXPECT_TRUE(released);
}

TEST(OffThread, TheWorksQueuedSignalsHaveArrivedWhenItReturns)
{
    // The work renames its object: each rename emits a signal on its thread.
    QObject stepper, receiver;
    std::vector<int> steps;
    QObject::connect(
        &stepper, &QObject::objectNameChanged, &receiver,
        [&steps](const QString& name) { steps.push_back(name.toInt()); }, Qt::QueuedConnection);
    RunOffThread([&stepper] {
        for (int n = 0; n < 50; ++n)
            stepper.setObjectName(QString::number(n));
    });
    ASSERT_EQ(steps.size(), 50u);
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(steps[size_t(n)], n);
}

// As when the window closes while the device is being connected: the
// application's loop quits, which ends every loop of the thread at once.
TEST(OffThread, AnApplicationThatQuitsStillWaitsForTheWork)
{
    Flag quit;
    bool ended = false, endedBeforeReturn = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&quit] {
            QCoreApplication::exit();
            quit.Raise();
        });
        RunOffThread([&] {
            quit.Wait();
            ended = true;
        });
        endedBeforeReturn = ended;
    });
    QCoreApplication::exec();
    EXPECT_TRUE(endedBeforeReturn);
}

} // namespace
