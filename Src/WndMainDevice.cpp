// The main window's device tab (chart and sensor views, manual actuators),
// the live values and the periodic supervision.
#include "WndMain.h"

#include "DlgShutdown.h"
#include "ui_WndMain.h"

void WndMain::OnSecTimeout()
{
    if (DlgShutdown::IsShuttingDown())
        return;
    UpdateStatusInfo();
}

void WndMain::OnSensSupervisionTimeout() {}

void WndMain::UpdateSensors() {}

void WndMain::PlaceSensorOutputFields() {}

void WndMain::OnValve(bool) {}

void WndMain::OnFan1(bool) {}

void WndMain::OnCompressor(bool) {}

#if PRODUCT_ORVANE
void WndMain::OnToggleSensors() {}
#endif

void WndMain::OnToggleView() {}
