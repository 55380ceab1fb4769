#pragma once
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// Runs the thread's event loop for about ms milliseconds, asleep while no
// event comes. A loop of processEvents() alone spins: every waiting test
// would take a core from the simulated device and the driver's thread.
inline void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Once QCoreApplication::exit() has been called (the host build's reboot
// does), every event loop of the thread returns at once until the
// application's own loop has run: runs it for a moment, so that the loops
// of the next test run again. Called where no event loop runs.
inline void ResumeEventLoops()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
