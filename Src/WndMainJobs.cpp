// The main window's job commands (measurement, pump-back, depot emptying,
// inspection test sequences, stop, shutdown) and the sequencing that decides
// what follows a job.
#include "WndMain.h"

#include "ui_WndMain.h"

void WndMain::OnJobSTMStarted() {}

void WndMain::OnJobSTMStopped() {}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
void WndMain::OnJobSTMChanged() {}
#endif

void WndMain::OnShutdown() {}

void WndMain::OnStartMea() {}

void WndMain::OnStartJobD() {}

void WndMain::OnStartJobE() {}

void WndMain::OnStartInspJob() {}

void WndMain::OnEmptyDepot() {}

void WndMain::OnStopJob() {}

bool WndMain::SetMeasurementName()
{
    return false;
}

void WndMain::SaveMeasurement(const Mea&) {}
