#include "Platform.h"

#include "ShellCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

// A path without its trailing slashes; the root stays "/".
std::string WithoutFinalSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

} // namespace Platform

#ifdef ORV_BOARD

#include <QFile>
#include <QStorageInfo>
#include <arpa/inet.h>
#include <climits>
#include <fcntl.h>
#include <linux/rtc.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace Platform {

namespace {

// Only the host build keeps a record of what it acted out.
void RecordAction(const std::string&, int) {}

} // namespace

bool CheckBoardRoot()
{
    return true;
}

const char* BoardPath(const char* boardPath)
{
    return boardPath;
}

std::string BoardPath(const std::string& boardPath)
{
    return boardPath;
}

QString BoardPath(const QString& boardPath)
{
    return boardPath;
}

int Mount(const char* devNode, const char* mountPoint, const char* fsType, unsigned long flags,
          const char* options)
{
    return ::mount(devNode, mountPoint, fsType, flags, options) == 0 ? 0 : errno;
}

int Unmount(const char* mountPoint, int flags)
{
    return ::umount2(mountPoint, flags) == 0 ? 0 : errno;
}

namespace {

std::string FirstLine(const std::string& path)
{
    std::string line;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[64];
        if (std::fgets(buf, sizeof buf, f))
            line = buf;
        std::fclose(f);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

} // namespace

bool IsUsbStorageNode(const char* devNode)
{
    struct stat st;
    if (!devNode || ::lstat(devNode, &st) != 0 || !S_ISBLK(st.st_mode))
        return false;
    // The partition's disk: "sda1" belongs to "sda".
    std::string disk = std::strrchr(devNode, '/') ? std::strrchr(devNode, '/') + 1 : devNode;
    while (!disk.empty() && disk.back() >= '0' && disk.back() <= '9')
        disk.pop_back();
    if (disk.empty())
        return false;
    const std::string sys = "/sys/class/block/" + disk;
    char device[PATH_MAX];
    if (!::realpath((sys + "/device").c_str(), device))
        return false;
    std::vector<std::string> drivers;
    for (std::string dir = device; dir.size() > std::strlen("/sys/devices"); dir.erase(dir.rfind('/'))) {
        char driver[PATH_MAX];
        if (::realpath((dir + "/driver").c_str(), driver))
            drivers.push_back(std::strrchr(driver, '/') + 1);
    }
    return IsRemovableUsbStorage(FirstLine(sys + "/removable"), drivers);
}

namespace {

// One interface request on a throw-away datagram socket.
bool AskInterface(const char* interface, unsigned long request, ifreq& ifr)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    std::memset(&ifr, 0, sizeof ifr);
    std::strncpy(ifr.ifr_name, interface, IFNAMSIZ - 1);
    const bool ok = ::ioctl(fd, request, &ifr) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool GetHardwareAddress(const char* interface, std::uint8_t mac[6])
{
    ifreq ifr;
    if (!AskInterface(interface, SIOCGIFHWADDR, ifr))
        return false;
    std::memcpy(mac, ifr.ifr_hwaddr.sa_data, 6);
    return true;
}

bool GetIpv4Address(const char* interface, std::string& address)
{
    ifreq ifr;
    if (!AskInterface(interface, SIOCGIFADDR, ifr))
        return false;
    sockaddr_in sin;
    std::memcpy(&sin, &ifr.ifr_addr, sizeof sin);
    address = ::inet_ntoa(sin.sin_addr);
    return true;
}

RtcWrite SetRtcTime(const std::tm& utc)
{
    const int fd = ::open("/dev/rtc0", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return RtcWrite::NO_DEVICE;
    rtc_time rt;
    std::memset(&rt, 0, sizeof rt);
    rt.tm_sec = utc.tm_sec;
    rt.tm_min = utc.tm_min;
    rt.tm_hour = utc.tm_hour;
    rt.tm_mday = utc.tm_mday;
    rt.tm_mon = utc.tm_mon;
    rt.tm_year = utc.tm_year;
    rt.tm_wday = utc.tm_wday;
    rt.tm_yday = utc.tm_yday;
    rt.tm_isdst = 0;
    const bool ok = ::ioctl(fd, RTC_SET_TIME, &rt) == 0;
    ::close(fd);
    return ok ? RtcWrite::DONE : RtcWrite::REFUSED;
}

bool SetSystemTime(std::uint32_t secs)
{
    timeval tv;
    tv.tv_sec = time_t(secs);
    tv.tv_usec = 0;
    // No time zone: the kernel's zone is obsolete, and current C libraries
    // refuse a call that passes both.
    return ::settimeofday(&tv, nullptr) == 0;
}

bool RunCommand(const QString& program, const QStringList& args)
{
    QString output;
    return RunChildProcess(program, args, output, CommandTimeoutMs) == ProgramEnd::Succeeded;
}

ProgramEnd RunProgram(const QString& program, const QStringList& args, QString& output, int timeoutMs)
{
    return RunChildProcess(program, args, output, timeoutMs);
}

bool SetInterfaceAddress(const QString& interface, const QString& address)
{
    return RunCommand(QString::fromLatin1(IfconfigProgram), {interface, address});
}

bool IsMounted(const QString& mountPoint)
{
    const QByteArray path = QFile::encodeName(mountPoint);
    return IsMountPoint(path.constData());
}

bool StorageIsReady(const QString& path)
{
    return QStorageInfo(path).isReady();
}

bool StorageIsReadOnly(const QString& path)
{
    return QStorageInfo(path).isReadOnly();
}

int WriteFault(const char*, const char*)
{
    return 0;
}

} // namespace Platform

#else // host

#include "Conf.h"

#include <QFileInfo>
#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sys/mount.h>
#include <sys/stat.h>

namespace Platform {

namespace {

const char* const RecordFile = "platform.log";
const char* const FailFile = "platform.fail";

// A line of a hand-written file without its trailing blanks and carriage return.
void CutLineEnd(std::string& line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
}

// Whether the board root asks for this action to fail.
bool FailureRequested(const std::string& action)
{
    std::ifstream in(FailFile);
    std::string line;
    while (std::getline(in, line)) {
        CutLineEnd(line);
        if (!line.empty() && action.compare(0, line.size(), line) == 0)
            return true;
    }
    return false;
}

void Record(const std::string& action, const std::string& failure)
{
    std::string line = action;
    if (!failure.empty())
        line += " -> failed: " + failure;
    std::printf("%sHost: %s\n", CFG::LogTag, line.c_str());
    std::fflush(stdout);
    if (FILE* f = std::fopen(RecordFile, "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// Records the action with the system's text for err, 0 being success; returns err.
int RecordErr(const std::string& action, int err)
{
    Record(action, err ? std::strerror(err) : "");
    return err;
}

void RecordAction(const std::string& action, int err)
{
    RecordErr(action, err);
}

// The working directory as the system resolves it; empty when unknown.
std::string RealBoardRoot()
{
    char* real = ::realpath(".", nullptr);
    if (!real)
        return std::string();
    std::string root = real;
    std::free(real);
    return root;
}

bool IsWithin(const std::string& path, const std::string& root)
{
    if (root.empty())
        return false; // a working directory that is gone holds nothing
    if (root == "/")
        return true;
    return path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

// The simulated device links its line, a pseudo-terminal of this machine,
// into the board root: the one place outside it that a board path may reach.
bool IsPseudoTerminal(const std::string& path)
{
    struct stat st;
    return path.compare(0, 9, "/dev/pts/") == 0 && ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// Whether a relative path stays inside the board root: no ".." segment, and
// the longest part of it that exists resolves, links and all, inside the
// root (or onto a pseudo-terminal). What does not exist yet can only be
// created inside that part.
bool StaysInBoardRoot(const std::string& path)
{
    std::string::size_type start = 0;
    while (start <= path.size()) {
        const std::string::size_type end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    std::string part = WithoutFinalSlashes(path);
    while (!part.empty() && part != "/") {
        struct stat st;
        if (::lstat(part.c_str(), &st) == 0) {
            char* real = ::realpath(part.c_str(), nullptr);
            if (!real)
                return false; // a link that leads nowhere may be created through
            const bool inside = IsWithin(real, RealBoardRoot()) || IsPseudoTerminal(real);
            std::free(real);
            return inside;
        }
        if (errno != ENOENT && errno != ENOTDIR)
            return false;
        const std::string::size_type slash = part.rfind('/');
        part = slash == std::string::npos ? std::string() : WithoutFinalSlashes(part.substr(0, slash));
    }
    return true;
}

// Where a mounted-over mount point waits for its unmount: a hidden sibling.
std::string CoverPath(const std::string& target)
{
    const std::string::size_type slash = target.rfind('/');
    if (slash == std::string::npos)
        return "." + target + ".covered";
    return target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".covered";
}

int HostMount(const char* devNode, const char* mountPoint)
{
    const std::string source = BoardPath(devNode);
    const std::string target = WithoutFinalSlashes(BoardPath(mountPoint));
    struct stat st;
    if (::stat(source.c_str(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTBLK;
    if (::lstat(target.c_str(), &st) != 0)
        return errno;
    if (S_ISLNK(st.st_mode))
        return EBUSY;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    char absolute[PATH_MAX];
    if (!::realpath(source.c_str(), absolute))
        return errno;
    const std::string cover = CoverPath(target);
    if (::rename(target.c_str(), cover.c_str()) != 0)
        return errno;
    if (::symlink(absolute, target.c_str()) != 0) {
        const int err = errno;
        ::rename(cover.c_str(), target.c_str());
        return err;
    }
    return 0;
}

// The board path of a mount point's own entry: its folder must stay in the
// board root, the entry itself is not followed, so that the link of a stick
// that was pulled (a link to nothing) can still be taken away.
std::string MountEntry(const char* mountPoint)
{
    std::string path = WithoutFinalSlashes(mountPoint ? mountPoint : "");
    while (!path.empty() && path[0] == '/')
        path.erase(0, 1);
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::string();
    if (slash == std::string::npos)
        return name;
    const std::string folder = BoardPath(path.substr(0, slash));
    return folder.empty() ? std::string() : folder + "/" + name;
}

int HostUnmount(const char* mountPoint)
{
    const std::string target = MountEntry(mountPoint);
    if (target.empty())
        return ENOENT;
    const std::string cover = CoverPath(target);
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0)
        return errno;
    struct stat coverSt;
    if (!S_ISLNK(st.st_mode) || ::lstat(cover.c_str(), &coverSt) != 0)
        return EINVAL; // nothing mounted there
    if (::unlink(target.c_str()) != 0)
        return errno;
    if (::rename(cover.c_str(), target.c_str()) != 0)
        return errno;
    return 0;
}

// The folder of a simulated network interface; empty for names that would
// leave the board root.
std::string InterfaceFolder(const char* interface)
{
    if (!interface || !*interface || std::strchr(interface, '/') || !std::strcmp(interface, ".") ||
        !std::strcmp(interface, ".."))
        return std::string();
    return std::string("sys/class/net/") + interface;
}

std::string ReadFirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    CutLineEnd(line);
    return line;
}

std::string HostIfconfig(const QStringList& args)
{
    if (args.size() != 2)
        return "unsupported arguments";
    const QByteArray name = args[0].toLocal8Bit();
    const std::string folder = InterfaceFolder(name.constData());
    struct stat st;
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "no such interface";
    const QByteArray address = args[1].toLocal8Bit();
    in_addr addr;
    if (::inet_pton(AF_INET, address.constData(), &addr) != 1)
        return "bad address";
    std::ofstream out(folder + "/inet", std::ios::trunc);
    out << address.constData() << '\n';
    return out ? std::string() : std::string("cannot write the interface state");
}

bool HostRun(const QString& program, const QStringList& args)
{
    std::string action = "run " + program.toStdString();
    for (const QString& arg : args)
        action += " " + arg.toStdString();
    std::string failure;
    if (FailureRequested(action))
        failure = "exit code 1";
    else if (program == QLatin1String("ifconfig"))
        failure = HostIfconfig(args);
    else if (program != QLatin1String("mount") && program != QLatin1String("halt") &&
             program != QLatin1String("reboot"))
        failure = "not available on the host";
    Record(action, failure);
    return failure.empty();
}

} // namespace

bool CheckBoardRoot()
{
    if (RealBoardRoot() != "/")
        return true;
    std::fprintf(stderr,
                 "%sRefusing to start in \"/\": the host build takes its working directory for the "
                 "board's root file system and would use this machine's own /etc, /dev and /mnt. Start it "
                 "in a board root folder (tools/run does).\n",
                 CFG::LogTag);
    return false;
}

const char* BoardPath(const char* boardPath)
{
    if (!boardPath)
        return boardPath;
    while (*boardPath == '/')
        ++boardPath;
    return StaysInBoardRoot(boardPath) ? boardPath : "";
}

std::string BoardPath(const std::string& boardPath)
{
    return BoardPath(boardPath.c_str());
}

QString BoardPath(const QString& boardPath)
{
    const QByteArray path = boardPath.toLocal8Bit();
    return QString::fromLocal8Bit(BoardPath(path.constData()));
}

int Mount(const char* devNode, const char* mountPoint, const char* fsType, unsigned long flags,
          const char* options)
{
    std::string action = std::string("mount ") + devNode + " " + mountPoint + " " + fsType;
    const struct
    {
        unsigned long flag;
        const char* word;
    } named[] = {
        {MS_SYNCHRONOUS, " sync"}, {MS_NOSUID, " nosuid"}, {MS_NODEV, " nodev"}, {MS_NOEXEC, " noexec"}};
    unsigned long rest = flags;
    for (const auto& n : named) {
        if (flags & n.flag)
            action += n.word;
        rest &= ~n.flag;
    }
    if (rest)
        action += " flags=" + std::to_string(rest);
    if (options && *options)
        action += std::string(" ") + options;
    return RecordErr(action, FailureRequested(action) ? EIO : HostMount(devNode, mountPoint));
}

bool IsUsbStorageNode(const char* devNode)
{
    // A stick is a folder in the board root.
    struct stat st;
    const char* const path = devNode ? BoardPath(devNode) : "";
    return *path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int Unmount(const char* mountPoint, int flags)
{
    std::string action = std::string("umount ") + mountPoint;
    if (flags & MNT_FORCE)
        action += " force";
    return RecordErr(action, FailureRequested(action) ? EIO : HostUnmount(mountPoint));
}

bool GetHardwareAddress(const char* interface, std::uint8_t mac[6])
{
    const std::string folder = InterfaceFolder(interface);
    if (folder.empty())
        return false;
    const std::string text = ReadFirstLine(folder + "/address");
    unsigned int b[6];
    char rest;
    if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5],
                    &rest) != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        mac[i] = std::uint8_t(b[i]);
    return true;
}

bool GetIpv4Address(const char* interface, std::string& address)
{
    const std::string folder = InterfaceFolder(interface);
    if (folder.empty())
        return false;
    const std::string text = ReadFirstLine(folder + "/inet");
    in_addr addr;
    if (::inet_pton(AF_INET, text.c_str(), &addr) != 1)
        return false;
    address = ::inet_ntoa(addr);
    return true;
}

RtcWrite SetRtcTime(const std::tm& utc)
{
    char text[96];
    std::snprintf(text, sizeof text, "rtc %04d-%02d-%02d %02d:%02d:%02d wday %d yday %d", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, utc.tm_wday, utc.tm_yday);
    const std::string action = text;
    const int fd = ::open(BoardPath("/dev/rtc0"), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        RecordErr(action, errno);
        return RtcWrite::NO_DEVICE;
    }
    ::close(fd);
    return RecordErr(action, FailureRequested(action) ? EINVAL : 0) == 0 ? RtcWrite::DONE : RtcWrite::REFUSED;
}

bool SetSystemTime(std::uint32_t secs)
{
    const std::string action = "settimeofday " + std::to_string(secs);
    return RecordErr(action, FailureRequested(action) ? EPERM : 0) == 0;
}

bool RunCommand(const QString& program, const QStringList& args)
{
    return HostRun(program, args);
}

ProgramEnd RunProgram(const QString& program, const QStringList& args, QString& output, int /*timeoutMs*/)
{
    output.clear();
    return HostRun(program, args) ? ProgramEnd::Succeeded : ProgramEnd::Failed;
}

bool SetInterfaceAddress(const QString& interface, const QString& address)
{
    return HostRun(QStringLiteral("ifconfig"), {interface, address});
}

bool IsMounted(const QString& mountPoint)
{
    const QString folder = BoardPath(mountPoint);
    return !folder.isEmpty() && QFileInfo(folder).isDir() &&
           !QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(UnmountedMarker));
}

bool StorageIsReady(const QString& path)
{
    return QFileInfo(BoardPath(path)).isDir();
}

bool StorageIsReadOnly(const QString& path)
{
    const QFileInfo info(BoardPath(path));
    return !info.isDir() || !info.isWritable();
}

int WriteFault(const char* folder, const char* name)
{
    // The folder as the board root resolves it, so that the stick's own
    // folder names its files whether it is mounted or not.
    const char* const path = folder ? BoardPath(folder) : "";
    char* real = *path ? ::realpath(path, nullptr) : nullptr;
    if (!real)
        return 0;
    std::string where = real;
    std::free(real);
    const std::string root = RealBoardRoot();
    if (!IsWithin(where, root))
        return 0;
    where.erase(0, root == "/" ? 0 : root.size());
    const std::string action = "write " + where + "/" + (name ? name : "");
    if (!FailureRequested(action))
        return 0;
    return RecordErr(action, ENOSPC);
}

} // namespace Platform

#endif

// Both builds.

namespace Platform {

bool IsRemovableUsbStorage(const std::string& removable, const std::vector<std::string>& drivers)
{
    if (removable != "1")
        return false;
    for (const std::string& driver : drivers)
        if (driver == "usb-storage" || driver == "uas")
            return true;
    return false;
}

namespace {

// A child that leads a process group of its own, so that at the time-out
// whatever it started goes with it.
class GroupProcess : public QProcess
{
public:
    // Every process of the group, the child included.
    void KillGroup()
    {
        const qint64 pid = processId();
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        kill();
    }

protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};

} // namespace

ProgramEnd RunChildProcess(const QString& program, const QStringList& args, QString& output, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    GroupProcess process;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    // Read as it comes, so that the process object buffers no more than one
    // pipe's worth; past the limit the output is dropped.
    QByteArray kept;
    const auto keep = [&process, &kept] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (kept.size() < ChildOutputLimit)
            kept += chunk.left(ChildOutputLimit - kept.size());
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, keep);

    process.setProcessChannelMode(QProcess::MergedChannels);
    timer.start(timeoutMs);
    process.start(program, args, QIODevice::ReadWrite);
    // A start that fails at once has already reported its error; waiting
    // would only run into the time-out.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // The loop ends early only when the application quits: the command is
    // waited for without it, within its time, and is no success unfinished.
    if (process.state() != QProcess::NotRunning && timer.isActive())
        process.waitForFinished(std::max(timer.remainingTime(), 1));

    // A program that never started reports exit code 0 with a normal exit;
    // that must not pass for a command that did its work.
    const bool ok = timer.isActive() && process.state() == QProcess::NotRunning &&
                    process.error() != QProcess::FailedToStart &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const bool crashed =
        process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::CrashExit;
    timer.stop();
    if (process.state() != QProcess::NotRunning) {
        // Timed out: end it and what it started, and read what is left of
        // its output.
        process.KillGroup();
        process.waitForFinished(-1);
    }
    keep();
    output = QString::fromUtf8(kept);
    return ok ? ProgramEnd::Succeeded : crashed ? ProgramEnd::Crashed : ProgramEnd::Failed;
}

bool RunCommand(const QString& program, const QStringList& args, int timeoutMs)
{
    return executeShellCommand(program, args, timeoutMs);
}

bool Reboot()
{
    if (!RunCommand(QStringLiteral("reboot"), QStringList()))
        return false;
#ifndef ORV_BOARD
    // The board's init would stop the program now; here it ends its event
    // loop, and the program comes to its orderly end.
    QCoreApplication::exit(0);
#endif
    return true;
}

namespace {

// A field of the mount table with the kernel's escapes ("\040") read back;
// a backslash not followed by three octal digits of a byte stays as it is.
std::string Unescaped(const std::string& field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto digit = [&field](std::size_t at, char highest) {
            return field[at] >= '0' && field[at] <= highest;
        };
        if (field[i] == '\\' && i + 3 < field.size() && digit(i + 1, '3') && digit(i + 2, '7') &&
            digit(i + 3, '7')) {
            text += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// The mount point of a complete line of the mount table, as the kernel
// wrote it; false for a line cut short or garbled.
bool MountPointOf(const std::string& line, std::string& mountPoint)
{
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t blank = line.find(' ', from);
        fields.push_back(line.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos)
            break;
        from = blank + 1;
    }
    // The optional fields end at the separator; the file system type follows.
    const std::size_t firstOptional = 6;
    bool separated = false;
    for (std::size_t i = firstOptional; i + 1 < fields.size() && !separated; ++i)
        separated = fields[i] == "-" && !fields[i + 1].empty();
    if (!separated)
        return false;
    mountPoint = fields[4];
    return true;
}

} // namespace

bool MountTableLists(const std::string& table, const std::string& path)
{
    if (path.empty())
        return false;
    const std::string wanted = WithoutFinalSlashes(path);
    for (std::size_t from = 0; from < table.size();) {
        std::size_t end = table.find('\n', from);
        if (end == std::string::npos)
            end = table.size();
        std::string mountPoint;
        if (MountPointOf(table.substr(from, end - from), mountPoint) &&
            WithoutFinalSlashes(Unescaped(mountPoint)) == wanted)
            return true;
        from = end + 1;
    }
    return false;
}

bool IsMountPoint(const char* path, const char* table)
{
    char* real = path && *path ? ::realpath(path, nullptr) : nullptr;
    if (!real)
        return false;
    const std::string canonical = real;
    std::free(real);
    // The kernel tells no size of its table: it is read to its end.
    QFile file(QFile::decodeName(table));
    if (!file.open(QIODevice::ReadOnly))
        return IsFileSystemRoot(canonical.c_str());
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IsFileSystemRoot(canonical.c_str());
    return MountTableLists(text.toStdString(), canonical);
}

bool IsFileSystemRoot(const char* path)
{
    struct stat st;
    struct stat parent;
    if (!path || !*path || ::stat(path, &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (::stat((std::string(path) + "/..").c_str(), &parent) != 0)
        return false;
    return st.st_dev != parent.st_dev || st.st_ino == parent.st_ino;
}

FrameBuffer::FrameBuffer() : fd(::open(BoardPath("/dev/fb0"), O_RDWR | O_CLOEXEC)) {}

FrameBuffer::~FrameBuffer()
{
    if (fd < 0)
        return;
    ::close(fd);
    if (written > 0)
        RecordAction("framebuffer write " + std::to_string(written) + " bytes", 0);
}

long FrameBuffer::Read(void* buf, std::size_t n, long at)
{
    std::size_t got = 0;
    while (fd >= 0 && got < n) {
        const ssize_t r = ::pread(fd, static_cast<char*>(buf) + got, n - got, off_t(at) + off_t(got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    return fd >= 0 ? long(got) : -1;
}

bool FrameBuffer::Write(const void* buf, std::size_t n, long at)
{
    std::size_t put = 0;
    while (fd >= 0 && put < n) {
        const ssize_t w = ::pwrite(fd, static_cast<const char*>(buf) + put, n - put, off_t(at) + off_t(put));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            break;
        put += std::size_t(w);
        written += long(w);
    }
    return fd >= 0 && put == n;
}

bool SetBacklight(const char* device, int level)
{
    const std::string action = "backlight " + std::to_string(level);
    const int fd = ::open(BoardPath(device), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        RecordAction(action, errno);
        return false;
    }
    const std::string text = std::to_string(level);
    if (::write(fd, text.data(), text.size()) == ssize_t(text.size()))
        ::fsync(fd);
    ::close(fd);
    RecordAction(action, 0);
    return true;
}

} // namespace Platform
