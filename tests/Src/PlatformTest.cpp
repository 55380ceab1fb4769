/*
 * Drives the host side of Platform in a folder that stands for the board's file system, and
 * compares what each call returns, which files it changes and what it adds to platform.log. A
 * typical test makes a BoardRoot, lays out files and folders as devices, mount points or network
 * interfaces, calls Platform with the board's absolute paths, and then compares the whole log in
 * order. Opening words of a log line written to platform.fail make the matching calls fail from
 * then on, so the moment of writing that file matters. The child-process and mount-table tests
 * also use programs, folders and the mount table of the machine they run on.
 */
#include "Platform.h"

#include "BoardRoot.h"
#include "RunEvents.h"
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Splits at line ends and drops them, so a text with or without a final line end gives the same
// list. An empty text gives an empty list, while a blank line in the middle stays as an empty
// string.
std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Reads the log afresh on each call, so it shows what was recorded up to that moment. Tests
// compare the full list, which also catches an extra, missing or reordered line.
std::vector<std::string> Record(const BoardRoot& root)
{
    return TextLines(root.ReadFile("platform.log"));
}

// Fills the fields as given, without normalising them. The weekday and day of the year are fixed
// for 1 May 2024, a Wednesday with 31 + 29 + 31 + 30 = 121 days before it; another date would
// leave them out of step.
std::tm Utc(int y, int mo, int d, int h, int mi, int s)
{
    std::tm t{};
    // A tm counts years from 1900 and months from 0, so 2024 becomes 124 and May becomes 4.
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_wday = 3;
    t.tm_yday = 121;
    return t;
}

} // namespace

// Mapping takes off the leading slashes, however many, so that the path resolves against the
// working directory, which is the board root. A trailing slash survives, and a path that is
// already relative passes unchanged.
TEST(PlatformBoardPath, BoardPathsLandInTheBoardRoot)
{
    BoardRoot root;
    EXPECT_STREQ(Platform::BoardPath("/dev/ttymxc0"), "dev/ttymxc0");
    EXPECT_EQ(Platform::BoardPath(std::string("//mnt/usb-storage/")), "mnt/usb-storage/");
    EXPECT_EQ(Platform::BoardPath(QStringLiteral("/etc/config_eth")), QStringLiteral("etc/config_eth"));
    EXPECT_STREQ(Platform::BoardPath("relative/x"), "relative/x");
    // Null comes back as null, which keeps it apart from the empty string that means a refused
    // path.
    EXPECT_EQ(Platform::BoardPath(nullptr), nullptr);
}

// Started in a board root, the host build must never read or write the
// machine's own files: neither ".." nor a link on the way leads out of it.
TEST(PlatformBoardPath, NoPathLeadsOutOfTheBoardRoot)
{
    // The links cover the ways out: an absolute target, a relative climb, and a target that does
    // not exist. Two more links stay inside and have to be accepted.
    BoardRoot root;
    root.MakeDir("mnt/sdcard-i/Settings");
    root.MakeDir("dev/sda1/sub");
    ASSERT_EQ(::symlink("/etc", root("mnt/outside").c_str()), 0);
    // The target is resolved from the link's own folder: mnt/../.. is the parent of the board
    // root, so mnt/up/etc would lie beside it.
    ASSERT_EQ(::symlink("../..", root("mnt/up").c_str()), 0);
    // Creating a file through a dangling link would create its target, outside the root. That is
    // why this link is refused although a path that is simply missing, such as /not/there/yet, is
    // accepted.
    ASSERT_EQ(::symlink("/nonexistent-target", root("mnt/dangling").c_str()), 0);
    // An absolute target is fine as long as it lies in the board root. The mapped path keeps the
    // link's name, mnt/usb-storage, and is not replaced by the target's.
    ASSERT_EQ(::symlink(root("dev/sda1").c_str(), root("mnt/usb-storage").c_str()), 0);
    ASSERT_EQ(::symlink("sdcard-i", root("mnt/card").c_str()), 0);
    // The simulated device's line: a link to a pseudo-terminal of this machine.
    const int pty = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(pty, 0);
    // The master side stays open until the end of the test, because the terminal's name exists
    // only while it is open; closed earlier, this link would dangle and be refused for that
    // reason.
    ASSERT_EQ(::symlink(::ptsname(pty), root("dev/ttymxc0").c_str()), 0);
    // Also a character device outside the root, but refused: the exception is for the
    // pseudo-terminal and does not extend to devices in general.
    ASSERT_EQ(::symlink("/dev/null", root("dev/null").c_str()), 0);
    // A ".." component is refused even where the path would stay inside, as in
    // /mnt/sdcard-i/../sdcard-i/Settings, but "..x" is an ordinary name. The bare root is refused
    // too, since nothing is left of it once its slash is gone.
    struct
    {
        const char* path;
        const char* mapped; // "" for refused
    } cases[] = {
        {"/mnt/sdcard-i/Settings/OrvaneSettings.ini", "mnt/sdcard-i/Settings/OrvaneSettings.ini"},
        {"/mnt/usb-storage/sub/a.mea", "mnt/usb-storage/sub/a.mea"},
        {"/mnt/card/Settings/new/deeper", "mnt/card/Settings/new/deeper"},
        {"/not/there/yet", "not/there/yet"},
        {"/", ""},
        {"/..", ""},
        {"/../etc/config_eth", ""},
        {"/mnt/../../etc/config_eth", ""},
        {"/mnt/sdcard-i/../sdcard-i/Settings", ""},
        {"../x", ""},
        {"/mnt/..", ""},
        {"/mnt/outside/passwd", ""},
        {"/mnt/outside", ""},
        {"/mnt/up/etc", ""},
        {"/mnt/dangling", ""},
        {"/mnt/dangling/x", ""},
        {"/mnt/..x/y", "mnt/..x/y"},
        {"/dev/ttymxc0", "dev/ttymxc0"},
        {"/dev/null", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The three overloads have to agree on each path. The first returns a C string, so its
        // text is compared and not its address.
        EXPECT_STREQ(Platform::BoardPath(c.path), c.mapped);
        EXPECT_EQ(Platform::BoardPath(std::string(c.path)), c.mapped);
        EXPECT_EQ(Platform::BoardPath(QString(c.path)), QString(c.mapped));
    }
    ::close(pty);
}

// The check judges the working directory: it accepts a board root without a word on stderr and
// refuses "/" with a message.
TEST(PlatformBoardRoot, TheMachinesOwnRootIsRefused)
{
    {
        BoardRoot root;
        CaptureStderr();
        EXPECT_TRUE(Platform::CheckBoardRoot());
        EXPECT_EQ(GetCapturedStderr(), "");
    }
    // The working directory belongs to the whole process. It is restored, and the capture ended,
    // before the expectations run, so a failure here cannot leave later tests working in "/".
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_EQ(::chdir("/"), 0);
    CaptureStderr();
    const bool ok = Platform::CheckBoardRoot();
    const std::string message = GetCapturedStderr();
    std::filesystem::current_path(before);
    EXPECT_FALSE(ok);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with that text; what follows it is left open.
    EXPECT_EQ(message.rfind("[" PRODUCT_NAME "] Refusing to start in \"/\"", 0), 0u) << message;
}

// Walks one mount through its whole life: the stick's folder covers the mount point, a second
// mount is refused, and the unmount uncovers what was there before.
TEST(PlatformMount, StickFolderAppearsAtTheMountPointUntilUnmounted)
{
    BoardRoot root;
    root.WriteFile("dev/sda1/OrvaneInspMode.key", "key");
    root.WriteFile("mnt/usb-storage/hidden-while-mounted", "x");

    // Mount returns 0 or an error number, it does not return -1. The flags come out in the log as
    // words, here sync nosuid nodev noexec.
    ASSERT_EQ(Platform::Mount("/dev/sda1", "/mnt/usb-storage/", "vfat",
                              MS_SYNCHRONOUS | MS_NOSUID | MS_NODEV | MS_NOEXEC, ""),
              0);
    EXPECT_EQ(root.ReadFile("mnt/usb-storage/OrvaneInspMode.key"), "key");
    EXPECT_FALSE(root.Exists("mnt/usb-storage/hidden-while-mounted"));
    // What is written at the mount point reaches the stick.
    root.WriteFile("mnt/usb-storage/Measurements/a.mea", "data");
    EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/a.mea"), "data");
    // A second mount on the same point is refused.
    EXPECT_EQ(Platform::Mount("/dev/sda1", "/mnt/usb-storage/", "vfat", MS_SYNCHRONOUS, ""), EBUSY);

    ASSERT_EQ(Platform::Unmount("/mnt/usb-storage/", MNT_FORCE), 0);
    // The file that was in the folder before the mount is back, and the stick's own files are
    // reachable only under its device folder again.
    EXPECT_TRUE(root.Exists("mnt/usb-storage/hidden-while-mounted"));
    EXPECT_FALSE(root.Exists("mnt/usb-storage/OrvaneInspMode.key"));
    EXPECT_TRUE(root.Exists("dev/sda1/Measurements/a.mea"));
    // Nothing is mounted there any more, so a repeated unmount gives EINVAL and is still recorded.
    EXPECT_EQ(Platform::Unmount("/mnt/usb-storage/", MNT_FORCE), EINVAL);

    // Refused calls are recorded as well, with the system's text for the error number after
    // "failed:". The paths appear as the caller gave them, leading and trailing slash included.
    const std::vector<std::string> expected = {
        "mount /dev/sda1 /mnt/usb-storage/ vfat sync nosuid nodev noexec",
        "mount /dev/sda1 /mnt/usb-storage/ vfat sync -> failed: Device or resource busy",
        "umount /mnt/usb-storage/ force",
        "umount /mnt/usb-storage/ force -> failed: Invalid argument",
    };
    EXPECT_EQ(Record(root), expected);
}

// A stick pulled while mounted leaves its link at the mount point pointing
// at nothing: the unmount still takes it away and gives the mount point
// back, so that the next stick mounts.
TEST(PlatformMount, APulledStickIsUnmounted)
{
    BoardRoot root;
    root.MakeDir("dev/sda1");
    root.MakeDir("mnt/usb-storage");
    ASSERT_EQ(Platform::Mount("/dev/sda1", "/mnt/usb-storage/", "vfat", MS_SYNCHRONOUS, ""), 0);
    // Taking away the device folder stands for pulling the stick. The assertion makes sure that
    // something was really removed.
    ASSERT_TRUE(std::filesystem::remove_all(root("dev/sda1")) > 0);

    EXPECT_EQ(Platform::Unmount("/mnt/usb-storage/", MNT_FORCE), 0);
    // This test follows links, and the device folder is gone by now, so a link left at the mount
    // point would dangle and give false.
    EXPECT_TRUE(std::filesystem::is_directory(root("mnt/usb-storage")));
    // The next stick arrives under the same device name; its mount succeeds only if the unmount
    // cleared the earlier state completely.
    root.MakeDir("dev/sda1");
    EXPECT_EQ(Platform::Mount("/dev/sda1", "/mnt/usb-storage/", "vfat", MS_SYNCHRONOUS, ""), 0);
    EXPECT_EQ(Platform::Unmount("/mnt/usb-storage/", MNT_FORCE), 0);
    // A mount point whose folder leads out of the board root is refused.
    EXPECT_EQ(Platform::Unmount("/mnt/../../usb-storage/", MNT_FORCE), ENOENT);
}

// Each way to fail has its own error number, and none of them may leave a trace at the mount
// point.
TEST(PlatformMount, FailuresGiveTheSystemErrorNumber)
{
    struct
    {
        const char* what;
        const char* device;
        const char* mountPoint;
        int err;
    } cases[] = {
        {"no stick", "/dev/sdb1", "/mnt/usb-storage/", ENOENT},
        {"stick is a plain file", "/dev/sdc1", "/mnt/usb-storage/", ENOTBLK},
        {"no mount point", "/dev/sda1", "/mnt/missing/", ENOENT},
        {"mount point is a file", "/dev/sda1", "/mnt/file", ENOTDIR},
        {"failure requested", "/dev/sdd1", "/mnt/usb-storage/", EIO},
    };
    BoardRoot root;
    root.MakeDir("dev/sda1");
    root.MakeDir("dev/sdd1");
    root.WriteFile("dev/sdc1", "");
    root.MakeDir("mnt/usb-storage");
    root.WriteFile("mnt/file", "");
    // Names the beginning of a log line. Only the mount of /dev/sdd1 matches, so the other rows
    // fail for reasons of their own.
    root.WriteFile("platform.fail", "mount /dev/sdd1\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Platform::Mount(c.device, c.mountPoint, "vfat", MS_SYNCHRONOUS, ""), c.err);
        // A failed mount must not leave this entry beside the mount point. The EINVAL of the
        // closing unmount then shows that nothing counts as mounted.
        EXPECT_FALSE(root.Exists("mnt/.usb-storage.covered"));
    }
    // The mount point is still a plain, empty folder.
    EXPECT_EQ(Platform::Unmount("/mnt/usb-storage/", MNT_FORCE), EINVAL);
}

// An existing folder at the mapped path makes a stick. A plain file, a missing node, a path with
// ".." and null all give false.
TEST(PlatformUsbStorage, OnlyAStickFolderIsAStickOnTheHost)
{
    BoardRoot root;
    root.MakeDir("dev/sda1");
    root.WriteFile("dev/sdb1", "");
    // A link that leads out of the board root is no stick.
    ASSERT_EQ(::symlink("/usr", root("/dev/sdc").c_str()), 0);
    EXPECT_TRUE(Platform::IsUsbStorageNode("/dev/sda1"));
    EXPECT_FALSE(Platform::IsUsbStorageNode("/dev/sdb1"));
    EXPECT_FALSE(Platform::IsUsbStorageNode("/dev/sdc"));
    EXPECT_FALSE(Platform::IsUsbStorageNode("/dev/sdd"));
    EXPECT_FALSE(Platform::IsUsbStorageNode("/dev/../../sda1"));
    EXPECT_FALSE(Platform::IsUsbStorageNode(nullptr));
}

TEST(PlatformUsbStorage, OnTheBoardOnlyRemovableUsbMassStorageCounts)
{
    // Both conditions have to hold: the attribute reads "1", and usb-storage or uas is among the
    // drivers. The fixed USB disk fails on the first, the removable ahci disk on the second. The
    // function works on its arguments alone, so no board root is needed.
    const struct
    {
        const char* what;
        std::string removable;
        std::vector<std::string> drivers;
        bool stick;
    } cases[] = {
        {"stick", "1", {"sd", "usb-storage", "usb"}, true},
        {"stick on the attached SCSI driver", "1", {"sd", "uas", "usb"}, true},
        {"fixed USB disk", "0", {"sd", "usb-storage", "usb"}, false},
        {"removable disk on another bus", "1", {"sd", "ahci"}, false},
        {"memory card of the board", "1", {"mmcblk", "sdhci-esdhc-imx"}, false},
        {"no attribute", "", {"sd", "usb-storage"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::IsRemovableUsbStorage(c.removable, c.drivers), c.stick) << c.what;
}

TEST(PlatformNetwork, InterfaceAddressesComeFromTheBoardRoot)
{
    BoardRoot root;
    root.WriteFile("sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
    root.WriteFile("sys/class/net/eth0/inet", "192.168.1.10\n");
    root.WriteFile("sys/class/net/eth1/address", "not a mac\n");
    // A decoy one level up. The names "" and "../net" would lead to this valid address if they
    // were just pasted into the path, so they have to be refused as names.
    root.WriteFile("sys/class/net/address", "00:1a:2b:3c:4d:5e\n");

    std::uint8_t mac[6] = {};
    ASSERT_TRUE(Platform::GetHardwareAddress("eth0", mac));
    const std::uint8_t expected[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_TRUE(std::equal(mac, mac + 6, expected));
    std::string ip;
    ASSERT_TRUE(Platform::GetIpv4Address("eth0", ip));
    EXPECT_EQ(ip, "192.168.1.10");

    // eth1 has an address that does not parse and no inet file, wlan0 has no folder at all, and
    // the remaining names are not interface names.
    for (const char* bad : {"eth1", "wlan0", "..", "../net", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Platform::GetHardwareAddress(bad, mac));
        EXPECT_FALSE(Platform::GetIpv4Address(bad, ip));
    }
}

TEST(PlatformCommands, CommandsAreRecordedAndOnlyActedOutInTheBoardRoot)
{
    BoardRoot root;
    root.MakeDir("sys/class/net/eth0");
    // Matches the read-only remount but not the one with -w, so the two mount rows below end
    // differently.
    root.WriteFile("platform.fail", "run mount -r\n");

    // Each row gives a command, its result and its log line. ifconfig needs an existing interface
    // folder and a valid address, and 300 does not fit into one byte. A program the host does not
    // act out, such as rm, is refused and still recorded.
    struct
    {
        QString program;
        QStringList args;
        bool ok;
        const char* record;
    } cases[] = {
        {"ifconfig", {"eth0", "10.0.0.1"}, true, "run ifconfig eth0 10.0.0.1"},
        {"ifconfig", {"eth9", "10.0.0.1"}, false, "run ifconfig eth9 10.0.0.1 -> failed: no such interface"},
        {"ifconfig", {"eth0", "10.0.0.300"}, false, "run ifconfig eth0 10.0.0.300 -> failed: bad address"},
        {"mount", {"-w", "-o", "remount", "/"}, true, "run mount -w -o remount /"},
        {"mount", {"-r", "-o", "remount", "/"}, false, "run mount -r -o remount / -> failed: exit code 1"},
        {"halt", {}, true, "run halt"},
        {"reboot", {}, true, "run reboot"},
        {"rm", {"-rf", "/"}, false, "run rm -rf / -> failed: not available on the host"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(Platform::RunCommand(c.program, c.args), c.ok);
        expected.push_back(c.record);
    }
    EXPECT_EQ(Record(root), expected);
    EXPECT_EQ(root.ReadFile("sys/class/net/eth0/inet"), "10.0.0.1\n");
}

// Both run the system's own programs, as the board does, so that init stops
// the services and unmounts the memory card before the power goes.
TEST(PlatformCommands, HaltAndRebootAreRecordedOnly)
{
    BoardRoot root;
    EXPECT_TRUE(Platform::Halt());
    EXPECT_TRUE(Platform::Reboot());
    // The reboot has told the event loops to end; this takes that back before tests that need a
    // running loop.
    ResumeEventLoops();
    EXPECT_EQ(Record(root), (std::vector<std::string>{"run halt", "run reboot"}));
}

// The host's reboot ends the event loop, as the board's would end the
// program; a refused one reports it and leaves the loop running.
TEST(PlatformCommands, ARebootEndsTheEventLoopUnlessRefused)
{
    BoardRoot root;
    // The round that succeeds has to come first, because platform.fail stays in the board root
    // once it is written.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "made");
        if (refused)
            root.WriteFile("platform.fail", "run reboot\n");
        QEventLoop loop;
        // Starts as the opposite of the expected result, so a timer that never fired cannot pass
        // for a right answer.
        bool made = !refused;
        // A zero timer fires only once the loop runs, so the reboot happens inside loop.exec().
        QTimer::singleShot(0, &loop, [&] {
            made = Platform::Reboot();
            // Only a loop that is still running gets here.
            QTimer::singleShot(0, &loop, [&] { loop.exit(7); });
        });
        // If the reboot is made, the loop ends with 0 before the inner timer can fire. If it is
        // refused, the loop goes on, the inner timer fires and ends it with 7.
        EXPECT_EQ(loop.exec(), refused ? 7 : 0);
        EXPECT_EQ(made, !refused);
        ResumeEventLoops();
    }
    EXPECT_EQ(Record(root), (std::vector<std::string>{"run reboot", "run reboot -> failed: exit code 1"}));
}

// The form with a time limit leaves the same log lines and the same interface address as the one
// without.
TEST(PlatformCommands, TimedCommandsAreActedOutLikeTheOthers)
{
    BoardRoot root;
    root.MakeDir("sys/class/net/eth0");
    EXPECT_TRUE(Platform::RunCommand("mount", {"-w", "-o", "remount", "/"}, 3000));
    EXPECT_TRUE(Platform::RunCommand("ifconfig", {"eth0", "10.0.0.2"}, 3000));
    EXPECT_EQ(Record(root),
              (std::vector<std::string>{"run mount -w -o remount /", "run ifconfig eth0 10.0.0.2"}));
    EXPECT_EQ(root.ReadFile("sys/class/net/eth0/inet"), "10.0.0.2\n");
}

TEST(PlatformNetwork, AnInterfaceAddressIsSetByTheBoardsOwnProgramAndActedOutHere)
{
    // By its path on the board: no search path picks the program.
    EXPECT_EQ(Platform::IfconfigProgram[0], '/');
    BoardRoot root;
    root.MakeDir("sys/class/net/eth0");
    EXPECT_TRUE(Platform::SetInterfaceAddress("eth0", "10.0.0.3"));
    EXPECT_FALSE(Platform::SetInterfaceAddress("eth9", "10.0.0.4"));
    // Written after the first two calls, so eth9 fails for want of an interface and only the third
    // call fails by request.
    root.WriteFile("platform.fail", "run ifconfig\n");
    EXPECT_FALSE(Platform::SetInterfaceAddress("eth0", "10.0.0.5"));
    // The log names the program without its path, which is also why "run ifconfig" in
    // platform.fail matches.
    EXPECT_EQ(Record(root),
              (std::vector<std::string>{"run ifconfig eth0 10.0.0.3",
                                        "run ifconfig eth9 10.0.0.4 -> failed: no such interface",
                                        "run ifconfig eth0 10.0.0.5 -> failed: exit code 1"}));
    EXPECT_EQ(root.ReadFile("sys/class/net/eth0/inet"), "10.0.0.3\n");
}

// Takes the clock device through absent, present and refusing. The results NO_DEVICE and REFUSED
// keep the two failures apart for the caller.
TEST(PlatformClock, TheTimeIsRecordedOnlyWhenTheClockDeviceTakesIt)
{
    BoardRoot root;
    const std::tm t = Utc(2024, 5, 1, 11, 0, 0);
    EXPECT_EQ(Platform::SetRtcTime(t), Platform::RtcWrite::NO_DEVICE);
    root.WriteFile("dev/rtc0", "");
    EXPECT_EQ(Platform::SetRtcTime(t), Platform::RtcWrite::DONE);
    // The same moment as above in seconds since 1970: 19844 days of 86400 seconds plus 11 hours of
    // 3600 give 1714561200.
    EXPECT_TRUE(Platform::SetSystemTime(1714561200u));
    root.WriteFile("platform.fail", "rtc\nsettimeofday\n");
    EXPECT_EQ(Platform::SetRtcTime(t), Platform::RtcWrite::REFUSED);
    EXPECT_FALSE(Platform::SetSystemTime(1714561200u));

    const std::vector<std::string> expected = {
        "rtc 2024-05-01 11:00:00 wday 3 yday 121 -> failed: No such file or directory",
        "rtc 2024-05-01 11:00:00 wday 3 yday 121",
        "settimeofday 1714561200",
        "rtc 2024-05-01 11:00:00 wday 3 yday 121 -> failed: Invalid argument",
        "settimeofday 1714561200 -> failed: Operation not permitted",
    };
    EXPECT_EQ(Record(root), expected);
    // Even the accepted time goes to the log alone; the file that stands for the device stays
    // empty.
    EXPECT_EQ(root.ReadFile("dev/rtc0"), "");
}

// A bare mount point is a folder of the root file system: what is read or
// written there is not the card's, which a later mount hides it under.
TEST(PlatformStorage, AFileSystemIsMountedWhereTheMountPointIsNotBare)
{
    BoardRoot root;
    const QString mountPoint = QStringLiteral("/mnt/sdcard-i");
    EXPECT_FALSE(Platform::IsMounted(mountPoint));
    root.MakeDir("mnt/sdcard-i");
    // On the host an existing folder counts as mounted unless it holds the marker file, so a board
    // root without markers needs no mount calls.
    EXPECT_TRUE(Platform::IsMounted(mountPoint));
    root.WriteFile(std::string("mnt/sdcard-i/") + Platform::UnmountedMarker, "");
    EXPECT_FALSE(Platform::IsMounted(mountPoint));
    EXPECT_FALSE(Platform::IsMounted(mountPoint + QStringLiteral("/")));

    root.MakeDir("dev/card/Settings");
    // The card's folder has no marker and covers the one that has, so the answer changes to
    // mounted. The unmount uncovers the marker and the answer changes back.
    ASSERT_EQ(Platform::Mount("/dev/card", "/mnt/sdcard-i", "vfat", 0, ""), 0);
    EXPECT_TRUE(Platform::IsMounted(mountPoint));
    ASSERT_EQ(Platform::Unmount("/mnt/sdcard-i", 0), 0);
    EXPECT_FALSE(Platform::IsMounted(mountPoint));
}

// The board's own test, on folders of this machine.
TEST(PlatformStorage, AFileSystemRootIsOnADeviceOfItsOwn)
{
    BoardRoot root;
    root.MakeDir("mnt/sdcard-i");
    root.WriteFile("mnt/file", "");
    // The parent of "/" is "/" itself, so a difference in device between a folder and its parent
    // cannot be what marks the root.
    EXPECT_TRUE(Platform::IsFileSystemRoot("/"));
    if (std::filesystem::exists("/proc/self")) {
        EXPECT_TRUE(Platform::IsFileSystemRoot("/proc"));
    }
    // Folders and files made inside the board root, missing paths and an empty path are not roots
    // of a file system.
    EXPECT_FALSE(Platform::IsFileSystemRoot(root("mnt/sdcard-i").c_str()));
    EXPECT_FALSE(Platform::IsFileSystemRoot(root("mnt/file").c_str()));
    EXPECT_FALSE(Platform::IsFileSystemRoot(root("mnt/missing").c_str()));
    EXPECT_FALSE(Platform::IsFileSystemRoot(""));
}

// The kernel's mount table as text: the fifth field of a complete line is a
// mount point, with its escapes read back.
TEST(PlatformStorage, TheMountTableListsItsMountPoints)
{
    // Fields are parted by single blanks: 36, 25, 179:1, / and then /mnt/isdcard as the fifth. The
    // optional fields end at the lone "-".
    const std::string card = "36 25 179:1 / /mnt/isdcard rw,relatime shared:9 - vfat /dev/mmcblk0p1 rw\n";
    // A line counts only if its separator and the fields after it are there, so a line cut short
    // proves nothing. Trailing slashes are ignored on both sides, but otherwise the whole path
    // must match. An escape is a backslash with three octal digits that fit a byte: \040 is 32, a
    // blank, while \400 would be 256 and stays as text. Escapes are read once, so \134040 gives a
    // backslash followed by 040 and not a blank.
    const struct
    {
        const char* what;
        std::string table;
        std::string path;
        bool listed;
    } cases[] = {
        {"a mount point", card, "/mnt/isdcard", true},
        {"asked with a trailing slash", card, "/mnt/isdcard/", true},
        {"asked with several", card, "/mnt/isdcard//", true},
        {"listed with a trailing slash", "1 0 8:1 / /mnt/isdcard/ rw - ext4 /dev/sda1 rw\n", "/mnt/isdcard",
         true},
        {"no optional fields", "1 0 8:1 / /mnt/isdcard rw - ext4 /dev/sda1 rw\n", "/mnt/isdcard", true},
        {"several optional fields", "1 0 8:1 / /mnt/isdcard rw shared:1 master:2 - ext4 /dev/sda1 rw",
         "/mnt/isdcard", true},
        {"among others, last line without its end",
         "22 1 8:1 / / rw - ext4 /dev/root rw\n" + card +
             "40 22 0:5 / /mnt/usb-storage rw - vfat /dev/sda1 rw",
         "/mnt/usb-storage", true},
        {"the root", "22 1 8:1 / / rw - ext4 /dev/root rw\n", "/", true},
        {"the root is not each folder", "22 1 8:1 / / rw - ext4 /dev/root rw\n", "/mnt/isdcard", false},
        {"a folder of a mount point", card, "/mnt", false},
        {"a folder below a mount point", card, "/mnt/isdcard/Settings", false},
        {"a prefix of a mount point", card, "/mnt/isd", false},
        {"a mount point is a prefix", card, "/mnt/isdcard2", false},
        {"the root field is not the mount point", "36 25 8:1 /mnt/isdcard /media rw - ext4 /dev/sda1 rw\n",
         "/mnt/isdcard", false},
        {"the source is not the mount point", card, "/dev/mmcblk0p1", false},
        // A bind mount of a folder of the same device is listed like any mount.
        {"a bind mount", "50 22 8:1 /data/card /mnt/sdcard-i rw,relatime shared:1 - ext4 /dev/root rw\n",
         "/mnt/sdcard-i", true},
        {"a blank escaped", "1 0 8:1 / /mnt/my\\040card rw - vfat /dev/sda1 rw\n", "/mnt/my card", true},
        {"the escape is not the name", "1 0 8:1 / /mnt/my\\040card rw - vfat /dev/sda1 rw\n",
         "/mnt/my\\040card", false},
        {"tab, line end, backslash", "1 0 8:1 / /mnt/a\\011b\\012c\\134d rw - vfat /dev/sda1 rw\n",
         "/mnt/a\tb\nc\\d", true},
        {"an escaped backslash before digits", "1 0 8:1 / /mnt/a\\134040 rw - vfat /dev/sda1 rw\n",
         "/mnt/a\\040", true},
        {"no escape: too few digits", "1 0 8:1 / /mnt/a\\04 rw - vfat /dev/sda1 rw\n", "/mnt/a\\04", true},
        {"no escape: not octal", "1 0 8:1 / /mnt/a\\089 rw - vfat /dev/sda1 rw\n", "/mnt/a\\089", true},
        {"no escape: past a byte", "1 0 8:1 / /mnt/a\\400 rw - vfat /dev/sda1 rw\n", "/mnt/a\\400", true},
        {"a line cut short after the mount point", "36 25 179:1 / /mnt/isdcard", "/mnt/isdcard", false},
        {"a line cut short at the separator", "36 25 179:1 / /mnt/isdcard rw -", "/mnt/isdcard", false},
        {"a line cut short in the mount point", "36 25 179:1 / /mnt/isd", "/mnt/isd", false},
        {"a separator in place of the options", "36 25 179:1 / /mnt/isdcard - vfat x rw\n", "/mnt/isdcard",
         false},
        {"blanks doubled", "36  25 179:1 / /mnt/isdcard rw - vfat /dev/mmcblk0p1 rw\n", "/mnt/isdcard",
         false},
        {"empty and garbled lines around", "\n\n-\n / / / / / / - \n" + card + "\r\n \n", "/mnt/isdcard",
         true},
        {"an empty table", "", "/mnt/isdcard", false},
        {"an empty path", card, "", false},
        {"a relative path", card, "mnt/isdcard", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::MountTableLists(c.table, c.path), c.listed) << c.what;
}

// The board's decision on folders of this machine: the mount table decides
// by the canonical path; only a table that cannot be read leaves it to the
// device comparison.
TEST(PlatformStorage, AMountPointIsWhatTheMountTableLists)
{
    BoardRoot root;
    root.MakeDir("mnt/my card");
    root.MakeDir("data");
    ASSERT_EQ(::symlink("mnt/my card", root("card").c_str()), 0);
    // The table is searched by canonical path, and the way to the board root may itself contain
    // links. The resolved path is therefore what goes into the table below.
    char* real = ::realpath(root("mnt/my card").c_str(), nullptr);
    ASSERT_NE(real, nullptr);
    std::string card = real;
    // realpath allocated the buffer, so it is released here, once the text has been copied.
    std::free(real);
    std::string escaped;
    // Writes each blank as the kernel does in its table, so "my card" becomes "my\040card".
    for (const char c : card)
        escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
    // The card folder bound from a folder of the same device, as the
    // kernel lists it: the device comparison takes it for a plain folder.
    root.WriteFile("mountinfo", "22 1 8:1 / / rw - ext4 /dev/root rw\n40 22 8:1 /data " + escaped +
                                    " rw,relatime shared:1 - ext4 /dev/root rw\n");
    const std::string table = root("mountinfo");
    // This file is never created, so asking with it shows the answer of the device comparison
    // alone.
    const std::string missing = root("no-mountinfo");
    EXPECT_FALSE(Platform::IsFileSystemRoot(card.c_str()));
    // fromTable is the answer with the table above, fromDevices the one without a readable table.
    // The bound card folder is where they differ: it is listed, but lies on the same device as its
    // parent. The bind's source, data, is not a mount point in either.
    const struct
    {
        std::string path;
        bool fromTable, fromDevices;
    } cases[] = {
        {card, true, false},
        {card + "/", true, false},
        {root("card"), true, false}, // through a link
        {root("mnt/../mnt/my card"), true, false},
        {root("data"), false, false},
        {root("mnt"), false, false},
        {root("mnt/missing"), false, false},
        {"/", true, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::IsMountPoint(c.path.c_str(), table.c_str()), c.fromTable) << c.path;
        EXPECT_EQ(Platform::IsMountPoint(c.path.c_str(), missing.c_str()), c.fromDevices) << c.path;
    }
    // A table that lists neither: the root too is no mount point by it.
    root.WriteFile("mountinfo", "");
    // An empty table that can be read is still an answer. Falling back to the device comparison
    // here would give true for "/".
    EXPECT_FALSE(Platform::IsMountPoint("/", table.c_str()));
    // The machine's own table.
    if (std::filesystem::exists(Platform::MountTable)) {
        EXPECT_TRUE(Platform::IsMountPoint("/"));
        EXPECT_TRUE(Platform::IsMountPoint("/proc"));
        // Only the file written above claimed this folder as a mount; the machine's own table does
        // not list it.
        EXPECT_FALSE(Platform::IsMountPoint(card.c_str()));
    }
}

// The host has no real file system to ask, so the folder's existence decides both answers. A
// missing folder is not ready and also counts as read-only, so a caller that checks just one of
// them does not write.
TEST(PlatformStorage, AFolderStandsForAReadyWritableFileSystem)
{
    BoardRoot root;
    EXPECT_FALSE(Platform::StorageIsReady("/mnt/isdcard/"));
    EXPECT_TRUE(Platform::StorageIsReadOnly("/mnt/isdcard/"));
    root.MakeDir("mnt/isdcard");
    EXPECT_TRUE(Platform::StorageIsReady("/mnt/isdcard/"));
    EXPECT_FALSE(Platform::StorageIsReadOnly("/mnt/isdcard/"));
}

TEST(PlatformFrameBuffer, ReadsAndWritesTheBoardRootsDeviceFileAndRecordsTheWrites)
{
    BoardRoot root;
    {
        // With no device file the object exists but is not open; reading then gives -1 and writing
        // gives false.
        Platform::FrameBuffer none;
        EXPECT_FALSE(none.IsOpen());
        char byte = 0;
        EXPECT_EQ(none.Read(&byte, 1, 0), -1);
        EXPECT_FALSE(none.Write(&byte, 1, 0));
    }
    EXPECT_FALSE(root.Exists("dev/fb0")) << "never created";

    root.WriteFile("dev/fb0", "0123456789");
    {
        Platform::FrameBuffer fb;
        ASSERT_TRUE(fb.IsOpen());
        char buf[16] = {};
        // The arguments are buffer, length and offset: 4 bytes from offset 3 of "0123456789" are
        // "3456".
        EXPECT_EQ(fb.Read(buf, 4, 3), 4);
        EXPECT_EQ(std::string(buf, 4), "3456");
        EXPECT_EQ(fb.Read(buf, 16, 0), 10) << "short at the device's end";
        // Fills the last two bytes, offsets 8 and 9, so the device keeps its length of 10.
        EXPECT_TRUE(fb.Write("ab", 2, 8));
        EXPECT_TRUE(fb.Write("x", 1, 0));
    }
    EXPECT_EQ(root.ReadFile("dev/fb0"), "x1234567ab");
    {
        Platform::FrameBuffer readOnly;
    }
    // The two writes of 2 and 1 bytes make one line with their sum. The object that could not open
    // and the one that wrote nothing add no line. The log is read after the writing object's block
    // has ended.
    EXPECT_EQ(Record(root), std::vector<std::string>{"framebuffer write 3 bytes"});
}

TEST(PlatformBacklight, TheLevelIsWrittenToAnExistingDeviceOnly)
{
    BoardRoot root;
    const char* device = "/sys/class/backlight/pwm-backlight.2/brightness";
    EXPECT_FALSE(Platform::SetBacklight(device, 127));
    // The refused write must not create the device's folders on the way.
    EXPECT_FALSE(root.Exists("sys"));
    root.WriteFile(device, "255\n");
    EXPECT_TRUE(Platform::SetBacklight(device, 127));
    // The old text is replaced as a whole. Writing over "255\n" without cutting it off would leave
    // "127\n".
    EXPECT_EQ(root.ReadFile(device), "127");
    EXPECT_EQ(Record(root), (std::vector<std::string>{"backlight 127 -> failed: No such file or directory",
                                                      "backlight 127"}));
}

// The board's child-process runner behind RunProgram, with harmless programs.
TEST(PlatformChildProcess, ResultAndOutputFollowTheProgramsEnd)
{
    // Output and error stream arrive together, in the order written. Any exit code but 0 is
    // Failed, and a death by signal, here the shell killing itself, is Crashed. The octal bytes
    // 303 244 are the UTF-8 form of U+00E4, so the output is decoded and not taken byte by byte.
    struct
    {
        const char* script;
        Platform::ProgramEnd end;
        const char* output;
    } cases[] = {
        {"echo out; echo err >&2", Platform::ProgramEnd::Succeeded, "out\nerr\n"},
        {"exit 0", Platform::ProgramEnd::Succeeded, ""},
        {"echo bad; exit 1", Platform::ProgramEnd::Failed, "bad\n"},
        {"exit 3", Platform::ProgramEnd::Failed, ""},
        {"kill -SEGV $$", Platform::ProgramEnd::Crashed, ""},
        {"printf '\\303\\244'", Platform::ProgramEnd::Succeeded, "\u00e4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A value from before shows that the output is replaced even when the program prints
        // nothing.
        QString output = "previous";
        EXPECT_EQ(Platform::RunChildProcess("/bin/sh", {"-c", c.script}, output, 5000), c.end);
        EXPECT_EQ(output, QString::fromUtf8(c.output));
    }
}

// The program is told to end (its loops all end) while a command runs: the
// command is waited for and judged by its own end.
TEST(PlatformChildProcess, AQuittingApplicationWaitsForTheCommandsEnd)
{
    BoardRoot root;
    QString output;
    // Starts as the result that is not expected, so a call that never ran or never returned a
    // result is noticed.
    Platform::ProgramEnd end = Platform::ProgramEnd::Succeeded;
    QTimer::singleShot(0, [&] {
        // This timer is set before the command starts and fires in the loop that runs while the
        // command is waited for. It quits first and creates the file second, so the command cannot
        // end before the application has been told to.
        QTimer::singleShot(0, [&root] {
            QCoreApplication::exit();
            root.WriteFile("go", "");
        });
        // The shell waits for the file "go" in its working directory, the board root. Exit code 3
        // and the word "ended" can only come from a command that ran to its own end.
        end = Platform::RunChildProcess(
            "/bin/sh", {"-c", "while [ ! -e go ]; do sleep 0.01; done; echo ended; exit 3"}, output, 60000);
    });
    QCoreApplication::exec();
    EXPECT_EQ(end, Platform::ProgramEnd::Failed);
    EXPECT_EQ(output, "ended\n");
}

TEST(PlatformChildProcess, ArgumentsReachTheProgramUnexpanded)
{
    QString output;
    // No shell stands between: the variable, the star and the semicolon arrive as plain text, and
    // "a b" stays one argument. echo joins its arguments with blanks.
    EXPECT_EQ(Platform::RunChildProcess("/bin/echo", {"$HOME", "a b", "*;ls"}, output, 5000),
              Platform::ProgramEnd::Succeeded);
    EXPECT_EQ(output, "$HOME a b *;ls\n");
}

TEST(PlatformChildProcess, AProgramThatCannotStartFails)
{
    QString output = "previous";
    EXPECT_EQ(Platform::RunChildProcess("/nonexistent/program", {"x"}, output, 5000),
              Platform::ProgramEnd::Failed);
    // A program that does not start has no output, so the earlier value must be gone as well.
    EXPECT_TRUE(output.isEmpty());
}

namespace {

// Gone, or dead and waiting for its parent (an orphan's new parent may reap
// it late).
bool Ended(pid_t pid)
{
    // Signal 0 is not delivered; it only asks whether the process exists. A dead process that has
    // not been reaped still exists by this test, hence the look at its state below.
    if (::kill(pid, 0) == -1 && errno == ESRCH)
        return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The line reads like "123 (sleep) Z 1". The name in brackets may itself contain ") ", so the
    // last one is taken; the state letter stands two places on, here at 10 + 2 = 12. A file that
    // could not be read gives an empty text and therefore false.
    const std::string::size_type name = text.rfind(") ");
    return name != std::string::npos && name + 2 < text.size() && text[name + 2] == 'Z';
}

// Ended at once by the kill, or soon after when it was the child's child;
// the bound only keeps a failing test from hanging.
bool EndsSoon(pid_t pid)
{
    // At most 500 rounds of 10 ms, about five seconds, well below the 30 seconds that the sleeping
    // programs would last by themselves.
    for (int i = 0; i < 500 && !Ended(pid); ++i)
        ::usleep(10000);
    return Ended(pid);
}

} // namespace

TEST(PlatformChildProcess, ATimedOutProgramFailsWithItsOutputSoFarAndIsEndedWithWhatItStarted)
{
    // In the first script exec turns the shell into sleep, so the recorded pid is the child's own.
    // In the second, sleep is the child's child and inherits the output line, so ending just the
    // shell would leave it running.
    const char* const scripts[] = {
        "echo $$ > pid; echo partial; exec sleep 30",
        // A program of the child's own that would hold the line after it.
        "sleep 30 & echo $! > pid; echo partial; wait",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        BoardRoot root;
        QString output;
        // The limit of 1500 ms is long enough for the script to write its pid and its output, and
        // far shorter than the sleep of 30 seconds.
        EXPECT_EQ(Platform::RunChildProcess("/bin/sh", {"-c", script}, output, 1500),
                  Platform::ProgramEnd::Failed);
        EXPECT_EQ(output, "partial\n");
        // Written by the script into the board root. Each script gets a fresh root, so the second
        // round cannot read the first one's pid.
        const pid_t pid = pid_t(std::stol(root.ReadFile("pid")));
        EXPECT_TRUE(EndsSoon(pid));
    }
}

TEST(PlatformChildProcess, AChattyProgramEndsAtItsTimeOutWithTheBeginningOfItsOutputKept)
{
    QString output;
    EXPECT_EQ(Platform::RunChildProcess("/bin/sh", {"-c", "exec yes chatter"}, output, 500),
              Platform::ProgramEnd::Failed);
    // The program prints without end, so the limit is certainly reached. The equal size shows that
    // the rest is dropped while the program runs on to its time-out.
    EXPECT_EQ(output.size(), Platform::ChildOutputLimit);
    EXPECT_TRUE(output.startsWith("chatter\nchatter\n"));
}

TEST(PlatformChildProcess, TheEventLoopRunsWhileWaiting)
{
    bool fired = false;
    // The timer belongs to the calling thread and can fire only if that thread's events are
    // handled during the 0.2 seconds of the command.
    QTimer::singleShot(0, [&fired] { fired = true; });
    QString output;
    EXPECT_EQ(Platform::RunChildProcess("/bin/sh", {"-c", "sleep 0.2"}, output, 5000),
              Platform::ProgramEnd::Succeeded);
    EXPECT_TRUE(fired);
}

TEST(PlatformCommands, ProgramsAreRecordedNotRun)
{
    BoardRoot root;
    root.WriteFile("platform.fail", "run mount -r\n");
    QString output = "previous";
    // If this ran, it would create the file "ran" in the board root. The call fails instead,
    // clears the output and leaves a log line.
    EXPECT_EQ(Platform::RunProgram("/bin/sh", {"-c", "echo ran > ran"}, output, 5000),
              Platform::ProgramEnd::Failed);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(Platform::RunProgram("mount", {"-w", "-o", "remount", "/"}, output, 5000),
              Platform::ProgramEnd::Succeeded);
    EXPECT_EQ(Platform::RunProgram("mount", {"-r", "-o", "remount", "/"}, output, 5000),
              Platform::ProgramEnd::Failed);
    EXPECT_FALSE(root.Exists("ran"));
    EXPECT_EQ(Record(root),
              (std::vector<std::string>{"run /bin/sh -c echo ran > ran -> failed: not available on the host",
                                        "run mount -w -o remount /",
                                        "run mount -r -o remount / -> failed: exit code 1"}));
}
