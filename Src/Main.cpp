// The program: announces itself, reads its one option, opens the main window
// and runs the event loop until the window closes, then brings the instrument
// to rest (ProgramMain, Src/ProgramEntry.h). The global objects (settings,
// the device driver with its open line and idle polling thread, the job
// state machine) exist before main runs.
#include "ProgramEntry.h"

int main(int argc, char** argv)
{
    return ProgramMain(argc, argv);
}
