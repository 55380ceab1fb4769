#pragma once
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
