/*
 * Turns a timeout into a table of dimming intervals and sets the display brightness by level; one
 * shared instance serves the free functions.
 */
#include "QScreenSaver.h"

#include "SysServices.h"
#include "VZTypeDefs.h"

namespace {
const int MaxTimeout = 900;  // seconds
const int StepInterval = 40; // milliseconds
} // namespace

// The timings stay unset until SetTimeout, so Timing asserts installed first.
QScreenSaver::QScreenSaver() : installed(false) {}

void QScreenSaver::SetTimeout(int timeout)
{
    if (timeout < 0)
        timeout = 0;
    if (timeout > MaxTimeout)
        timeout = MaxTimeout;
    timings[0] = timeout * 1000;
    // Steps is 91, so entries 1 to 91 last 3640 ms together and entry 92 ends the table.
    for (int i = 1; i <= Steps; ++i)
        timings[i] = StepInterval;
    timings[Steps + 1] = 0;
    installed = true;
}

void QScreenSaver::Trigger() {}

bool QScreenSaver::save(int level)
{
    // Level 0 gives 99, just below the 100 of restore.
    SetDsplBrightness(99 - level);
    return true;
}

void QScreenSaver::restore()
{
    SetDsplBrightness(100);
}

int QScreenSaver::Timing(int i) const
{
    VZ_ASSERT(installed && i >= 0 && i < Steps + 2);
    return timings[i];
}

// The program's one screen saver, behind the free functions of SysServices.
namespace ScreenSaver {

namespace {
QScreenSaver saver;
} // namespace

void SetTimeout(VZ::SInt32 timeout)
{
    saver.SetTimeout(timeout);
}

void Trigger()
{
    saver.Trigger();
}

} // namespace ScreenSaver
