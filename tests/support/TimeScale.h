#pragma once
// The clocks of a test, set through one object: the window's second, the
// dialogs' second, the job state machine's step, the driver's pause between
// polls, the humidity pause clock and the simulated device's time. Every
// clock the object set runs at its real pace again when the object goes (or
// at Reset()); the others it leaves alone.
//
//     TimeScale clocks;
//     clocks.Device(10);             // device, driver, job and window ten times as fast
//     SimDevice sim(PRODUCT_NAME, root.Path(), clocks.SimScenario() + scenario);
//     clocks.Dialogs(2);             // a dialog second of 2 ms on top
#include "Conf.h"
#include "DlgFrame.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "WndMain.h"

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <string>

class TimeScale
{
public:
    TimeScale() = default;
    ~TimeScale() { Reset(); }
    TimeScale(const TimeScale&) = delete;
    TimeScale& operator=(const TimeScale&) = delete;

    // Milliseconds in a second of the main window (its timers, the second
    // stage, the reconnection).
    TimeScale& Window(int ms)
    {
        SetWndSecond(ms);
        set |= WINDOW;
        return *this;
    }
    // Milliseconds in a second of the dialogs' time-outs and countdowns.
    TimeScale& Dialogs(int ms)
    {
        SetDlgSecond(ms);
        set |= DIALOGS;
        return *this;
    }
    // Milliseconds in a second of the job clock (jobSTM).
    TimeScale& JobStep(int ms)
    {
        jobSTM.SetStepInterval(ms);
        set |= JOB_STEP;
        return *this;
    }
    // The global driver's pause between two polling passes.
    TimeScale& Polls(int ms)
    {
        marloDev.SetQueryInterval(ms);
        set |= POLLS;
        return *this;
    }
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // The clock of the global driver's humidity pause, in milliseconds.
    TimeScale& PauseClock(std::function<qint64()> msClock)
    {
        marloDev.SetPauseClock(std::move(msClock));
        set |= PAUSE_CLOCK;
        return *this;
    }
#endif
    // The simulated device, the window's second and the job clock factor
    // times as fast. An exchange takes the same milliseconds on any clock:
    // the pauses between polls shrink further, so that a sweep of the
    // entries stays within the job's seconds as on the device.
    TimeScale& Device(int factor)
    {
        simFactor = factor;
        Window(1000 / factor);
        Polls(std::max(1, CFG::MDQueryInterval / (4 * factor)));
        return JobStep(1000 / factor);
    }
    // The simulated device's part: its first scenario line, or nothing while
    // it runs on real time.
    std::string SimScenario() const
    {
        return simFactor > 0 ? "timescale " + std::to_string(simFactor) + "\n" : std::string();
    }

    // The clocks set so far back at their real pace.
    void Reset()
    {
        if (set & WINDOW)
            SetWndSecond(0);
        if (set & DIALOGS)
            SetDlgSecond(0);
        if (set & JOB_STEP)
            jobSTM.SetStepInterval(1000);
        if (set & POLLS)
            marloDev.SetQueryInterval(0);
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        if (set & PAUSE_CLOCK)
            marloDev.SetPauseClock(nullptr);
#endif
        set = 0;
        simFactor = 0;
    }

private:
    enum : unsigned
    {
        WINDOW = 1,
        DIALOGS = 2,
        JOB_STEP = 4,
        POLLS = 8,
        PAUSE_CLOCK = 16
    };
    unsigned set = 0;
    int simFactor = 0;
};
