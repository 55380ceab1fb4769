#pragma once
// The job state machine's second, stepped by the test in place of the job's
// own timer, for jobs against the simulated device on a scaled clock.
//
// A scaled job second lasts a few dozen milliseconds, while the driver's poll
// sweep takes what the host gives it: on a busy machine the job's own timer
// judges readings polled before its last valve switch (an inlet still at rest
// a few job seconds after V1 opened). Here a job second passes only when
//   - the device has lived a second since the last step (stepMs of wall
//     time on its scaled clock), and
//   - the driver has polled every entry since the last step (the device
//     received a whole sweep of requests and the one after it, which goes
//     out only once the sweep's last answer is in the cache),
// so the job reads what the device showed after its last step. On a busy
// machine the device runs ahead of the job, as it would for a slow program
// on a real instrument, but the job never judges stale readings.
//
//     SimDevice sim(PRODUCT_NAME, root, "timescale 10\n...");
//     DeviceJobClock clock(sim, 100);   // jobSTM steps from now on
//
// It steps from a timer of the thread's event loop (so also while a modal
// box runs its own loop), polls the device faster to keep a sweep well
// within a step, and gives jobSTM and the driver their intervals back when
// it goes.
#include "Conf.h"
#include "Globals.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "SimDevice.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

class DeviceJobClock : public QObject
{
public:
    DeviceJobClock(SimDevice& device, int stepMs) : sim(device), step(stepMs)
    {
        // The job's own timer never fires: a day for a second.
        jobSTM.SetStepInterval(24 * 3600 * 1000);
        marloDev.SetQueryInterval(std::max(1, stepMs / 50));
        connect(&timer, &QTimer::timeout, this, &DeviceJobClock::Poll);
        // A job's first second counts from its start (its writes included).
        connect(&jobSTM, &JobStateMachine::Started, this, &DeviceJobClock::Mark);
        Mark();
        timer.start(1);
    }
    ~DeviceJobClock() override
    {
        timer.stop();
        jobSTM.SetStepInterval(1000);
        marloDev.SetQueryInterval(0);
    }
    DeviceJobClock(const DeviceJobClock&) = delete;
    DeviceJobClock& operator=(const DeviceJobClock&) = delete;

    // Job seconds stepped since the clock was made.
    int Steps() const { return steps; }

private:
    void Poll()
    {
        if (inStep || !jobSTM.IsRunning())
            return;
        if (since.elapsed() < step || sim.ReceivedCount() < mark + size_t(MarloDev::SweepLength()) + 1)
            return;
        // A modal box that the step opens runs this timer in its own loop.
        inStep = true;
        jobSTM.OnSecTimeout();
        inStep = false;
        ++steps;
        Mark();
    }
    // The step's own writes are received before the mark.
    void Mark()
    {
        since.start();
        mark = sim.ReceivedCount();
    }

    SimDevice& sim;
    const int step;
    QTimer timer;
    QElapsedTimer since;
    size_t mark = 0;
    bool inStep = false;
    int steps = 0;
};
