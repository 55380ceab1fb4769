#include "SysServices.h"

#include "Conf.h"
#include "Platform.h"
#include "VZFile.h"
#include <QFileInfo>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/mount.h>
#include <vector>

WndMain* wndMain = nullptr;

namespace {

StatusLineFunc statusLine = nullptr;

} // namespace

void SetStatusLineFunc(StatusLineFunc func)
{
    statusLine = func;
}

void StatusMsg(const QString& msg)
{
    if (wndMain && statusLine)
        statusLine(wndMain, msg, 5);
}

void SetDsplBrightness(VZ::SInt32 b)
{
    const int level = b <= 0 ? 0 : b >= 100 ? 255 : b * 255 / 100;
    if (!*CFG::BacklightDevice || !Platform::SetBacklight(CFG::BacklightDevice, level)) {
        std::printf("%sError: No backlight device found\n", CFG::LogTag);
        std::fflush(stdout);
    }
}

// The product's screen saver, defined only where CFG::HasScreenSaver holds
// and reached only then.
namespace ScreenSaver {
void SetTimeout(VZ::SInt32 timeout);
void Trigger();
} // namespace ScreenSaver

void SetScreenDimTime(VZ::SInt32 timeout)
{
    if constexpr (CFG::HasScreenSaver)
        ScreenSaver::SetTimeout(timeout);
}

void LightenScreen()
{
    if constexpr (CFG::HasScreenSaver)
        ScreenSaver::Trigger();
}

namespace {

const int FbWidth = 800;
const int FbHeight = 480;
const int FbBytes = FbWidth * FbHeight * 2;

const int HgWidth = 41;
const int HgHeight = 60;

// Grey level of the busy symbol at row r, column c: plates at the top and the
// bottom, the glass walls narrowing to the neck, sand in both bulbs.
constexpr VZ::UInt08 HourglassPixel(int r, int c)
{
    const int centre = HgWidth / 2;
    const int dx = c < centre ? centre - c : c - centre;
    if (r < 4 || r >= HgHeight - 4)
        return dx <= centre - 2 ? 40 : 255;
    const int neck = HgHeight / 2;
    const int fromNeck = r < neck ? neck - 1 - r : r - neck;
    const int halfWidth = 2 + fromNeck * 14 / 25;
    if (dx > halfWidth)
        return 255;
    if (dx >= halfWidth - 1)
        return 32;
    const bool upperSand = r < neck && r >= 17;
    const bool lowerSand = r >= 44;
    const bool stream = r >= neck && dx == 0;
    return upperSand || lowerSand || stream ? 150 : 255;
}

constexpr std::array<VZ::UInt08, HgWidth * HgHeight> MakeHourglass()
{
    std::array<VZ::UInt08, HgWidth * HgHeight> image{};
    for (int r = 0; r < HgHeight; ++r)
        for (int c = 0; c < HgWidth; ++c)
            image[std::size_t(r * HgWidth + c)] = HourglassPixel(r, c);
    return image;
}

constexpr std::array<VZ::UInt08, HgWidth* HgHeight> Hourglass = MakeHourglass();

// Each channel shifted right by one bit within its own width.
VZ::UInt16 HalfBright(VZ::UInt16 p)
{
    return VZ::UInt16((p >> 1) & 0x7BEF);
}

VZ::UInt16 GreyToRgb565(VZ::UInt08 g)
{
    return VZ::UInt16(((g & 0xF8) << 8) + ((g & 0xFC) << 3) + (g >> 3));
}

} // namespace

void DsplHalfbright()
{
    if constexpr (!CFG::DrawsBusyOnFrameBuffer)
        return;
    Platform::FrameBuffer fb;
    if (!fb.IsOpen())
        return;
    std::vector<VZ::UInt16> picture(FbWidth * FbHeight);
    const long got = fb.Read(picture.data(), std::size_t(FbBytes), 0);
    if (got <= 0)
        return;
    // Only what was read goes back, so a short device never receives
    // made-up pixels.
    const std::size_t pixels = std::size_t(got) / 2;
    for (std::size_t i = 0; i < pixels; ++i)
        picture[i] = HalfBright(picture[i]);
    fb.Write(picture.data(), pixels * 2, 0);
}

void DsplShowHourglass()
{
    if constexpr (!CFG::DrawsBusyOnFrameBuffer)
        return;
    Platform::FrameBuffer fb;
    if (!fb.IsOpen())
        return;
    const int left = (FbWidth - HgWidth) / 2;
    const int top = (FbHeight - HgHeight) / 2;
    VZ::UInt16 row[HgWidth];
    for (int r = 0; r < HgHeight; ++r) {
        for (int c = 0; c < HgWidth; ++c)
            row[c] = GreyToRgb565(Hourglass[std::size_t(r * HgWidth + c)]);
        if (!fb.Write(row, sizeof row, long((top + r) * FbWidth + left) * 2))
            break;
    }
}

namespace {

const char* const NetConfigFile = "/etc/config_eth";
const int MaxInterfaceName = 16; // including the terminator, as the system counts

bool InterfaceNameUsable(const char* interface)
{
    return interface && std::strlen(interface) < std::size_t(MaxInterfaceName);
}

} // namespace

bool MMCMounted()
{
    return Platform::IsMounted(QFileInfo(QString::fromLocal8Bit(CFG::SettFileFolder)).path());
}

bool MMCAvailable()
{
    if (!VZ::FILE_IsPresent(Platform::BoardPath(CFG::MMCDevice)) || !MMCMounted())
        return false;
    return !*CFG::MMCMountPoint || Platform::StorageIsReady(CFG::MMCMountPoint);
}

bool MMCReadWritable()
{
    if (!MMCMounted())
        return false;
    if (*CFG::MMCMountPoint)
        return !Platform::StorageIsReadOnly(CFG::MMCMountPoint);
    return VZ::FILE_IsReadWritable(Platform::BoardPath(CFG::MeaFilesFolder));
}

namespace {

// The mount point is looked after on the first mount of a run only.
bool mountPointChecked = false;

} // namespace

void SysServicesInternal::ForgetMountPointCheck()
{
    mountPointChecked = false;
}

VZ::String MountUSBStorage(const char* devNode)
{
    VZ_ASSERT(devNode);
    if (!mountPointChecked) {
        mountPointChecked = true;
        if (!VZ::DIR_Create(Platform::BoardPath(CFG::UsbMountPoint)))
            std::printf("%sUnable to create mount point \"%s\"\n", CFG::LogTag, CFG::UsbMountPoint);
    }
    // Nothing on a stick may act as a program, a device or a raised right.
    const int err = Platform::Mount(devNode, CFG::UsbMountPoint, "vfat",
                                    MS_SYNCHRONOUS | MS_NOSUID | MS_NODEV | MS_NOEXEC, "");
    if (err != 0) {
        std::printf("%sMount failed: \"%s\"\n", CFG::LogTag, std::strerror(err));
        std::fflush(stdout);
        return VZ::String();
    }
    std::printf("%sDevice \"%s\" mounted to \"%s\"\n", CFG::LogTag, devNode, CFG::UsbMountPoint);
    std::fflush(stdout);
    return VZ::String(CFG::UsbMountPoint);
}

void Unmount(const VZ::String& mntPoint)
{
    if (!mntPoint.IsEmpty())
        Platform::Unmount(mntPoint, MNT_FORCE);
}

VZ::String GetMacAdr(const char* interface)
{
    VZ::UInt08 mac[6];
    if (!InterfaceNameUsable(interface) || !Platform::GetHardwareAddress(interface, mac))
        return VZ::String();
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                  mac[5]);
    return VZ::String(text);
}

VZ::String GetIpAdr(const char* interface)
{
    std::string address;
    if (!InterfaceNameUsable(interface) || !Platform::GetIpv4Address(interface, address))
        return VZ::String();
    return VZ::String(address.c_str());
}

VZ::String PlainIpAdr(const VZ::String& ipStr)
{
    VZ::List<VZ::String> parts;
    ipStr.Split(".", parts, false);
    if (parts.GetCount() != 4)
        return VZ::String();
    VZ::String address;
    for (VZ::List<VZ::String>::Handle h = parts.First(); !h.IsNil(); h.Next()) {
        VZ::SInt32 v;
        if (!VZ::String::Parse(h.Entry(), v) || v < 0 || v > 255)
            return VZ::String();
        if (!address.IsEmpty())
            address += ".";
        address += VZ::String::Print(v);
    }
    return address;
}

namespace {

// Writes the line that the board applies at every start; true when it was
// written.
bool StoreNetConfigLine(const VZ::String& line)
{
    if constexpr (!CFG::RootFsReadOnly)
        return VZ::FILE_Write(Platform::BoardPath(NetConfigFile), line);
    // The root file system is kept read-only; it is opened for this one write.
    const int timeout = 3000;
    if (!Platform::RunCommand(QStringLiteral("mount"), {"-w", "-o", "remount", "/"}, timeout))
        return false;
    const bool written = VZ::FILE_Write(Platform::BoardPath(NetConfigFile), line);
    if (!Platform::RunCommand(QStringLiteral("mount"), {"-r", "-o", "remount", "/"}, timeout)) {
        std::printf("%sRoot file system stays writable: remount read-only failed\n", CFG::LogTag);
        std::fflush(stdout);
    }
    return written;
}

} // namespace

bool SetIpAdr(const VZ::String& ipStr, const char* interface)
{
    if (!InterfaceNameUsable(interface) || !*interface)
        return false;
    const VZ::String address = PlainIpAdr(ipStr);
    if (address.IsEmpty())
        return false;
    const VZ::String before = GetIpAdr(interface);
    // Stored only once the interface took it: the board applies the stored
    // line at every start. The address goes to the interface once.
    if (!Platform::SetInterfaceAddress(QString::fromLatin1(interface), QString::fromLatin1(address)))
        return false;
    if (StoreNetConfigLine(VZ::String("ifconfig ") + interface + " " + address + "\n"))
        return true;
    // Not stored, the change is no change: the interface gets its address
    // back, so that the failure told leaves the board as it was and the next
    // start gives the address in force now.
    if (!before.IsEmpty() && before != address &&
        !Platform::SetInterfaceAddress(QString::fromLatin1(interface), QString::fromLatin1(before))) {
        std::printf("%sInterface %s keeps %s until the next start: putting back %s failed\n", CFG::LogTag,
                    interface, static_cast<const char*>(address), static_cast<const char*>(before));
        std::fflush(stdout);
    }
    return false;
}

bool SetClock(const VZ::DateTime& dt)
{
    // The clock synchronisation at start takes a clock in 2000 or before for
    // one that was never set: such a time is refused, not set.
    if (!dt.IsValid() || dt.GetYear() <= 2000)
        return false;
    VZ::DateTime utc = dt;
    utc.Universalize();
    VZ::UInt32 secs;
    // The seconds are computed before anything is set, so a time that the
    // system clock cannot take sets neither clock. Should the system clock
    // still refuse it once the real-time clock has taken it, the real-time
    // clock keeps the new time and the system clock the old one, and the
    // result is false.
    if (!utc.IsValid() || !utc.Export(secs))
        return false;
    std::tm t = {};
    t.tm_sec = utc.GetSecond();
    t.tm_min = utc.GetMinute();
    t.tm_hour = utc.GetHour();
    t.tm_mday = utc.GetDay();
    t.tm_mon = utc.GetMonth() - 1;
    t.tm_year = utc.GetYear() - 1900;
    t.tm_wday = int(utc.CalcWeekDay()) % 7;
    t.tm_yday = utc.CalcYearDay() - 1;
    t.tm_isdst = 0;
    const Platform::RtcWrite rtc = Platform::SetRtcTime(t);
    if (rtc == Platform::RtcWrite::NO_DEVICE)
        return false;
    // A clock chip that refuses the time does not keep the running system
    // from taking it; the result still tells of the refusal.
    const bool system = Platform::SetSystemTime(secs);
    return rtc == Platform::RtcWrite::DONE && system;
}
