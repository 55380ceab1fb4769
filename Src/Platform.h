#pragma once
// The board's operating-system edge. Everything that would change the machine
// (mounting, clocks, network, halt, reboot) goes through this unit, built two
// ways: on the board (ORV_BOARD) it makes the real calls; on the host it acts
// inside the board root, the working directory, and never touches the machine
// it runs on.
//
// Host build, in the board root:
//   - Every action is logged to standard output with the product tag and
//     appended as one line to "platform.log", the record of what the board
//     would have done (for example "mount /dev/sda1 /mnt/usb-storage/ vfat
//     sync", "rtc 2024-05-01 11:00:00 wday 3 yday 121", "run ifconfig eth0 10.0.0.1").
//   - Each line of an optional file "platform.fail" is a prefix of such a
//     record line; a matching action fails (its record line gets
//     " -> failed: <reason>"), so tests can play a failing device.
//   - A USB stick is a folder under the board root ("dev/sda1/"). Mounting
//     puts the mount point aside and makes the stick's folder visible there;
//     unmounting restores the mount point.
//   - A network interface is the folder "sys/class/net/<name>/" with the
//     hardware address in "address" ("00:1a:2b:3c:4d:5e") and the IPv4 address
//     in "inet"; "ifconfig <name> <address>" rewrites "inet".
//   - "/dev/rtc0" must exist as a file for the clock to be settable; the time
//     that would be set is recorded only. The system clock is never set.
//   - "halt", "reboot" and the remounts of the root file system are recorded
//     and never run.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ctime>
#include <string>

namespace Platform {

// Where a board path such as "/mnt/sdcard-i/Settings" lives in this build.
// On the board: unchanged. On the host: relative to the working directory,
// so "/dev/ttymxc0" becomes "dev/ttymxc0". Relative paths pass unchanged.
inline const char* BoardPath(const char* boardPath)
{
#ifdef ORV_BOARD
    return boardPath;
#else
    while (boardPath && *boardPath == '/')
        ++boardPath;
    return boardPath;
#endif
}

inline std::string BoardPath(const std::string& boardPath)
{
    return BoardPath(boardPath.c_str());
}

inline QString BoardPath(const QString& boardPath)
{
#ifdef ORV_BOARD
    return boardPath;
#else
    int i = 0;
    while (i < boardPath.size() && boardPath[i] == QLatin1Char('/'))
        ++i;
    return boardPath.mid(i);
#endif
}

// Mounts devNode at mountPoint (board paths); 0 on success, else the error
// number of the failure.
int Mount(const char* devNode, const char* mountPoint, const char* fsType, unsigned long flags,
          const char* options);

// Unmounts mountPoint (umount2 with flags such as MNT_FORCE); 0 or the error number.
int Unmount(const char* mountPoint, int flags);

// The hardware address of a network interface; false when it cannot be read.
bool GetHardwareAddress(const char* interface, std::uint8_t mac[6]);

// The IPv4 address of a network interface as dotted decimal text; false when
// it cannot be read.
bool GetIpv4Address(const char* interface, std::string& address);

// Sets the real-time clock "/dev/rtc0" to the broken-down universal time
// (fields as in struct rtc_time); false when the device cannot be opened or
// refuses the time.
bool SetRtcTime(const std::tm& utc);

// Sets the system clock to secs since 1970-01-01 00:00:00 UTC; false on failure.
bool SetSystemTime(std::uint32_t secs);

// Runs program with args, without a shell, and waits for its end; true when it
// exited normally with code 0.
bool RunCommand(const QString& program, const QStringList& args);

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
// The same through the external-command runner: waits at most timeoutMs while
// the event loop keeps running, and logs the command and its outcome.
bool RunCommand(const QString& program, const QStringList& args, int timeoutMs);
#endif

inline bool Halt()
{
    return RunCommand(QStringLiteral("halt"), QStringList());
}
inline bool Reboot()
{
    return RunCommand(QStringLiteral("reboot"), QStringList());
}

// State of the file system that holds path (a board path): ready for use, and
// mounted read-only. On the host an existing folder stands for a ready file
// system, writable when the folder is; a missing one is neither.
bool StorageIsReady(const QString& path);
bool StorageIsReadOnly(const QString& path);

} // namespace Platform
