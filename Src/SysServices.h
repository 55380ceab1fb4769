#pragma once
// System services: the status line and the display, the internal memory card,
// USB sticks, the network address and the clock.
#include "VZDateTime.h"
#include "VZString.h"
#include "VZTypeDefs.h"
#include <QString>

class QWidget;
class WndMain;

// The main window; null until the program entry has built it.
extern WndMain* wndMain;
// The same window as a widget (the parent of the dialogs), for code that
// does not know the window's class.
QWidget* MainWindowWidget();

// How a text reaches the main window's status line for time seconds. The main
// window registers it; until then, and while wndMain is null, StatusMsg shows
// nothing.
typedef void (*StatusLineFunc)(WndMain* wnd, const QString& msg, VZ::SInt32 time);
void SetStatusLineFunc(StatusLineFunc func);

// Shows msg in the main window's status line for 5 seconds.
void StatusMsg(const QString& msg);

// Sets the display brightness to b percent; on a board without a backlight
// (CFG::BacklightDevice empty) or when the backlight cannot be opened it
// logs that there is none.
void SetDsplBrightness(VZ::SInt32 b);

// The screen saver's dimming time in seconds, and the report of user activity;
// both do nothing where the product has no screen saver (CFG::HasScreenSaver).
void SetScreenDimTime(VZ::SInt32 timeout);
void LightenScreen();

// Draw directly into the frame buffer, past Qt, until Qt repaints: halve the
// brightness of the whole picture, and put a busy symbol in its centre. Both
// do nothing where the product does not draw so (CFG::DrawsBusyOnFrameBuffer).
void DsplHalfbright();
void DsplShowHourglass();

// The internal memory card's file system is mounted at its mount point, the
// folder that holds the settings and the measurement folders. A bare mount
// point is a folder of the root file system, which the card hides once it
// is mounted: nothing of the card's is read or written there.
bool MMCMounted();

// The internal memory card is present, its file system mounted (and ready
// where the board says so), and can be written.
bool MMCAvailable();
bool MMCReadWritable();

// Mounts a USB stick at CFG::UsbMountPoint (vfat, synchronous writes, no
// programs, device nodes or set-user-ID files); the mount point on success,
// the empty string on failure.
VZ::String MountUSBStorage(const char* devNode);

// Forced unmount; nothing for an empty path.
void Unmount(const VZ::String& mntPoint);

// The board's Ethernet interface: its addresses are shown, changed and kept
// with every measurement.
constexpr char NetInterface[] = "eth0";

// Hardware address as six upper-case hexadecimal pairs joined by ":", and the
// IPv4 address as dotted decimal text; empty when unknown.
VZ::String GetMacAdr(const char* interface);
VZ::String GetIpAdr(const char* interface);

// The IPv4 address ipStr in plain dotted decimal ("010.000.000.001" gives
// "10.0.0.1"): split at every "." with empty pieces kept, exactly four
// pieces, each an integer 0 to 255 as VZ::String::Parse reads it (leading
// zeros, blanks, a sign, "0x" and all). Empty when ipStr is no such address.
VZ::String PlainIpAdr(const VZ::String& ipStr);

// Applies the IPv4 address ipStr (four numbers 0 to 255 joined by ".") to the
// interface and, only when that worked, stores it in "/etc/config_eth" for the
// next start; true when both were done. When it cannot be stored, the
// interface gets its former address back.
bool SetIpAdr(const VZ::String& ipStr, const char* interface);

// Sets the real-time clock and the system clock to the local time dt; true
// when both were set. A time in 2000 or before, or one past the clocks' last
// second, is refused before either clock is touched. When the system clock refuses the time after the
// real-time clock took it, the two clocks differ until the next setting.
bool SetClock(const VZ::DateTime& dt);

namespace SysServicesInternal {
// Makes the next MountUSBStorage look after the mount point again, as the
// first one of a run does; for tests, which may run in any order.
void ForgetMountPointCheck();
} // namespace SysServicesInternal
