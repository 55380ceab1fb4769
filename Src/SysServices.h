#pragma once
// System services: the status line and the display.
#include "VZTypeDefs.h"
#include <QString>

class WndMain;

// The main window; null until the program entry has built it.
extern WndMain* wndMain;

// How a text reaches the main window's status line for time seconds. The main
// window registers it; until then, and while wndMain is null, StatusMsg shows
// nothing.
typedef void (*StatusLineFunc)(WndMain* wnd, const QString& msg, VZ::SInt32 time);
void SetStatusLineFunc(StatusLineFunc func);

// Shows msg in the main window's status line for 5 seconds.
void StatusMsg(const QString& msg);

// Sets the display brightness to b percent.
void SetDsplBrightness(VZ::SInt32 b);

#if PRODUCT_ORVANE
// The screen saver's dimming time in seconds, and the report of user activity.
void SetScreenDimTime(VZ::SInt32 timeout);
void LightenScreen();

// Draw directly into the frame buffer, past Qt, until Qt repaints: halve the
// brightness of the whole picture, and put a busy symbol in its centre.
void DsplHalfbright();
void DsplShowHourglass();
#endif
