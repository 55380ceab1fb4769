// The main window's system page: system and sensor information, date and
// time, automatic dimming, language, system evacuation, factory settings,
// self-test, and switching the inspection mode on the page.
#include "WndMain.h"

#include "ui_WndMain.h"

void WndMain::OnSetDateTime() {}
void WndMain::OnSetLanguage() {}
#if PRODUCT_ORVANE
void WndMain::OnSetAutoDimTime(int) {}
#endif
void WndMain::OnSetFactoryDefaults() {}
void WndMain::OnSetInspectionMode() {}
void WndMain::OnShowSensorInfo() {}
void WndMain::OnShowSystemInfo() {}
void WndMain::OnSystemSelftest() {}
void WndMain::OnSysEvacuation() {}
