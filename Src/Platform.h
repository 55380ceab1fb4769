#pragma once
// The board's operating-system edge. Everything that would change the machine
// (mounting, clocks, network, halt, reboot, programs run, the frame buffer and
// the backlight) goes through this unit, built two ways: on the board
// (ORV_BOARD) it makes the real calls; on the host it acts inside the board
// root, the working directory, and never touches the machine it runs on.
//
// Host build, in the board root:
//   - The board root is never the machine's own root: the program refuses to
//     start in "/" (CheckBoardRoot), and a board path never leads out of the
//     board root (no "..", no link that points outside, but for the link of
//     the simulated device's line to its pseudo-terminal).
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
//   - "halt", "reboot", the remounts of the root file system and every other
//     program are recorded and never run (RunCommand, RunProgram).
//   - The frame buffer is the file "dev/fb0" and the backlight the file at its
//     board path; both are written only when they exist ("framebuffer write
//     768000 bytes", "backlight 127").
//   - A full USB stick: a line "write /dev/sda1/" in "platform.fail" makes
//     every write into that stick's folder fail as on a full medium
//     (WriteFault); so does a line "write /mnt/sdcard-i/Measurements/" (the
//     product's measurement folder) for the saving of a measurement, as on
//     a full memory card.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace Platform {

// Whether the program may run here. On the board: always. On the host: not in
// the machine's own root "/", whose /etc, /dev/fb0 and /mnt the program would
// take for the board's; then it writes why to standard error and gives false.
// The program entry calls it first and ends on false.
bool CheckBoardRoot();

// Where a board path such as "/mnt/sdcard-i/Settings" lives in this build.
// On the board: unchanged. On the host: relative to the working directory,
// so "/dev/ttymxc0" becomes "dev/ttymxc0"; relative paths stay as they are.
// A path that would lead out of the board root (a ".." segment, or a link on
// the way that points outside; a pseudo-terminal, the simulated device's
// line, excepted) gives the empty path, which no file function opens. The
// result points into the argument.
const char* BoardPath(const char* boardPath);
std::string BoardPath(const std::string& boardPath);
QString BoardPath(const QString& boardPath);

// Mounts devNode at mountPoint (board paths); 0 on success, else the error
// number of the failure.
int Mount(const char* devNode, const char* mountPoint, const char* fsType, unsigned long flags,
          const char* options);

// Whether devNode (a board path such as "/dev/sda1") is a USB stick that may
// be mounted: on the board a block device of removable USB mass storage (a
// disk of the board, or any other kind of entry, is not); on the host the
// stick's folder.
bool IsUsbStorageNode(const char* devNode);

// The board's decision for a block device: removable is the text of its
// disk's "removable" attribute, drivers the drivers bound to the devices on
// its way up to the bus; a stick is removable and hangs off the USB mass
// storage driver.
bool IsRemovableUsbStorage(const std::string& removable, const std::vector<std::string>& drivers);

// Unmounts mountPoint (umount2 with flags such as MNT_FORCE); 0 or the error number.
int Unmount(const char* mountPoint, int flags);

// The hardware address of a network interface; false when it cannot be read.
bool GetHardwareAddress(const char* interface, std::uint8_t mac[6]);

// The IPv4 address of a network interface as dotted decimal text; false when
// it cannot be read.
bool GetIpv4Address(const char* interface, std::string& address);

// What became of a setting of the real-time clock.
enum class RtcWrite
{
    NO_DEVICE, // "/dev/rtc0" cannot be opened
    REFUSED,   // the clock did not take the time
    DONE
};
// Sets the real-time clock "/dev/rtc0" to the broken-down universal time
// (fields as in struct rtc_time).
RtcWrite SetRtcTime(const std::tm& utc);

// Sets the system clock to secs since 1970-01-01 00:00:00 UTC; false on failure.
bool SetSystemTime(std::uint32_t secs);

// The time a command without a time-out of its caller's may take (halt,
// reboot, the network address): the board never waits for a child without one.
constexpr int CommandTimeoutMs = 10000;

// Runs program with args, without a shell, and waits for its end as RunProgram
// does, at most CommandTimeoutMs; true when it exited normally with code 0.
bool RunCommand(const QString& program, const QStringList& args);

// The same through the external-command runner (executeShellCommand): waits
// at most timeoutMs while the event loop keeps running, and logs the command
// and its outcome.
bool RunCommand(const QString& program, const QStringList& args, int timeoutMs);

// How a program run by RunProgram ended.
enum class ProgramEnd
{
    Succeeded, // a normal exit with code 0 within the time
    Failed,    // not started, a failing exit code, or killed at the time-out
    Crashed
};

// The most of a program's output that RunProgram keeps: the beginning, where a
// failing program says why; a chatty one must not fill the memory.
constexpr int ChildOutputLimit = 64 * 1024;

// Runs program with args without a shell, its standard error merged into its
// standard output, and waits in a local event loop (timers, queued signals and
// input are dispatched meanwhile) for at most timeoutMs; a program still
// running then is killed with every process it started (its process group).
// output gets the first ChildOutputLimit bytes of what it wrote, decoded as
// UTF-8. On the host the program is recorded and acted out as RunCommand
// does, without output.
ProgramEnd RunProgram(const QString& program, const QStringList& args, QString& output, int timeoutMs);

// RunProgram's child process on the board. Built on the host too, where
// nothing but tests with harmless programs calls it.
ProgramEnd RunChildProcess(const QString& program, const QStringList& args, QString& output, int timeoutMs);

// The frame buffer "/dev/fb0" (800 x 480 RGB565 pixels), open for reading and
// writing while the object lives; never created. Drawing past Qt goes through
// it.
class FrameBuffer
{
public:
    FrameBuffer();
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    bool IsOpen() const { return fd >= 0; }
    // Reads up to n bytes from byte offset at; the count read (less at the
    // device's end), or -1.
    long Read(void* buf, std::size_t n, long at);
    // Writes n bytes at byte offset at; false unless all of them went in.
    bool Write(const void* buf, std::size_t n, long at);

private:
    int fd = -1;
    long written = 0;
};

// Sets the backlight whose level file is device (a board path) to level, a
// decimal 0 to 255 without line end, flushed to the device. False when the
// device cannot be opened; a refused write is not reported.
bool SetBacklight(const char* device, int level);

// Sets the IPv4 address of a network interface: the board's own ifconfig,
// by its absolute path (IfconfigProgram), with the interface and the address
// as its two arguments, never through a shell, so that no text of the caller
// is taken for a command and no search path decides which program runs.
// True when it ran and exited with 0; one that never started has failed. On
// the host recorded as "run ifconfig <interface> <address>" and acted out on
// the interface's folder.
constexpr char IfconfigProgram[] = "/sbin/ifconfig";
bool SetInterfaceAddress(const QString& interface, const QString& address);

inline bool Halt()
{
    return RunCommand(QStringLiteral("halt"), QStringList());
}
// Restarts the board through the system's own "reboot" program, run as Halt
// runs "halt", so that init stops the services and unmounts the file systems
// (the memory card) before the restart. True when the program took the
// request; the system then ends this program. False when it refused or could
// not be run. The host records "run reboot" and, when that succeeded, ends
// the program's event loop, as the restart would end the program.
bool Reboot();

// Whether a file system is mounted at mountPoint (a board path), so that
// what lies under it is on that file system and not on a bare folder of the
// root file system. On the board the kernel's mount table says so
// (IsMountPoint). On the host an existing folder stands for a mounted
// file system, but for one that holds the file ".unmounted" (UnmountedMarker),
// a mount point with nothing mounted on it yet; a mount (Mount) covers the
// marker with the mounted folder. A missing folder is not mounted.
constexpr char UnmountedMarker[] = ".unmounted";
bool IsMounted(const QString& mountPoint);

// The board's decision for a folder of the machine the program runs on (not a
// board path): a mount point in the kernel's mount table at table, looked up
// by the folder's canonical path, as the kernel lists it. Only where the table
// cannot be read the device comparison decides (IsFileSystemRoot), which
// misses a bind mount from the same device. A missing folder is none. Built
// on the host too, for its tests.
constexpr char MountTable[] = "/proc/self/mountinfo";
bool IsMountPoint(const char* path, const char* table = MountTable);

// Whether the text of a mount table in the kernel's form (one mount a line:
// mount ID, parent ID, major:minor, root, mount point, options, optional
// fields, "-", file system type, source, super options) lists path as a mount
// point. The mount point is read back from the kernel's octal escapes of a
// blank, a tab, a line end and a backslash ("\040", "\011", "\012",
// "\134") and compared with path whole, a trailing slash of either ignored. A
// line cut short before the "-" and the file system type lists nothing.
bool MountTableLists(const std::string& table, const std::string& path);

// The root of a file system: a folder on another device than its parent
// folder, or the root itself.
bool IsFileSystemRoot(const char* path);

// State of the file system that holds path (a board path): ready for use, and
// mounted read-only. On the host an existing folder stands for a ready file
// system, writable when the folder is; a missing one is neither.
bool StorageIsReady(const QString& path);
bool StorageIsReadOnly(const QString& path);

// Whether a write into the file name of the folder folder (a board path)
// is to fail, and with which error number; 0 lets it go on. On the board
// always 0: the medium itself reports. On the host a line of "platform.fail"
// that begins the record line "write <path>", with the path as the board
// root resolves it (a mounted stick's files lie in its own folder,
// "/dev/sda1/Measurements/x.mea"), fails it with ENOSPC, as a full stick
// would; the failed write is recorded.
int WriteFault(const char* folder, const char* name);

} // namespace Platform
