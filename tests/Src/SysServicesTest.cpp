/*
 * Drives the service functions for mounting, display, memory card, network address and clock
 * against a BoardRoot, a folder tree standing in for the board's file system. A test puts device
 * files and settings there, calls a function and compares its result, the files it changed and the
 * lines of platform.log, which also give the order of operations. Lines in platform.fail make
 * chosen operations fail. The preprocessor selects tests by product, because display and
 * remounting differ. State outside the root, such as the mount point check and the status line
 * function, outlives a test and has to be reset or allowed for.
 */
#include "SysServices.h"

#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "DlgFactorySettings.h"
#include "LogTag.h"
#include "Platform.h"
#include "TimeZone.h"
#include <QProcess>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

struct StatusCall
{
    WndMain* wnd;
    QString msg;
    VZ::SInt32 time;
};
std::vector<StatusCall> statusCalls;

// Takes the place of the real status line through SetStatusLineFunc. It stores the window pointer
// without reading through it, which lets a test pass a made-up address.
void RecordStatus(WndMain* wnd, const QString& msg, VZ::SInt32 time)
{
    statusCalls.push_back({wnd, msg, time});
}

// What the host layer recorded in the board root, line by line.
std::vector<std::string> Recorded(const BoardRoot& root)
{
    return root.PlatformRecord();
}

} // namespace

// The mount point is looked after on the first mount of a run only.
TEST(MountUSBStorage, FirstMountCreatesTheMountPointLaterOnesDoNot)
{
    // The check is remembered for the whole process, so after an earlier mount in another test
    // this one would not create the folder.
    SysServicesInternal::ForgetMountPointCheck();
    BoardRoot root;
    root.WriteFile("dev/sda1/Measurements/a.mea", "a");
    CaptureStdout();
    const std::string mountPoint(MountUSBStorage("/dev/sda1"));
    const std::string mounted = GetCapturedStdout();
    EXPECT_EQ(mountPoint, "/mnt/usb-storage/");
    EXPECT_NE(mounted.find(Tag + "Device \"/dev/sda1\" mounted to \"/mnt/usb-storage/\"\n"),
              std::string::npos)
        << mounted;
    EXPECT_EQ(root.ReadFile("mnt/usb-storage/Measurements/a.mea"), "a");
    Unmount("/mnt/usb-storage/");
    EXPECT_FALSE(root.Exists("mnt/usb-storage/Measurements"));

    root.WriteFile("platform.log", "");
    // std::filesystem::remove takes a folder only when it is empty and throws otherwise, so the
    // Unmount above has to come first. With the folder gone and the check already done, the second
    // mount fails instead of creating it again.
    std::filesystem::remove(root("mnt/usb-storage"));
    CaptureStdout();
    const std::string noMountPoint(MountUSBStorage("/dev/sda1"));
    const std::string failed = GetCapturedStdout();
    EXPECT_EQ(noMountPoint, "");
    EXPECT_NE(failed.find(Tag + "Mount failed: \"No such file or directory\"\n"), std::string::npos)
        << failed;
    EXPECT_FALSE(root.Exists("mnt/usb-storage"));
    EXPECT_EQ(Recorded(root), std::vector<std::string>{"mount /dev/sda1 /mnt/usb-storage/ vfat sync nosuid "
                                                       "nodev noexec -> failed: No such file or directory"});
}

TEST(StatusMsg, ReachesTheStatusLineOnlyWhileTheMainWindowExists)
{
    statusCalls.clear();
    SetStatusLineFunc(RecordStatus);
    StatusMsg("before");
    WndMain* const window = reinterpret_cast<WndMain*>(&statusCalls);
    wndMain = window;
    StatusMsg("Messung gestartet");
    wndMain = nullptr;
    StatusMsg("after");
    // Taken back before the ASSERT, which could leave the test early and keep RecordStatus
    // installed for the tests that follow.
    SetStatusLineFunc(nullptr);
    ASSERT_EQ(statusCalls.size(), 1u);
    EXPECT_EQ(statusCalls[0].wnd, window);
    EXPECT_EQ(statusCalls[0].msg, "Messung gestartet");
    EXPECT_EQ(statusCalls[0].time, 5);
}

#if PRODUCT_ORVANE

namespace {

const int FbWidth = 800;
const int FbHeight = 480;

std::string FrameBuffer(const std::vector<VZ::UInt16>& pixels)
{
    return std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 2);
}

// Copies with memcpy, which needs no alignment of the string's bytes. The division drops an odd
// last byte.
std::vector<VZ::UInt16> Pixels(const std::string& bytes)
{
    std::vector<VZ::UInt16> pixels(bytes.size() / 2);
    std::memcpy(pixels.data(), bytes.data(), pixels.size() * 2);
    return pixels;
}

} // namespace

TEST(SetDsplBrightness, OrvaneHasNoBacklightAndSaysSoOnEveryCall)
{
    BoardRoot root;
    // The backlight file is put there on purpose: the product leaves it alone even when it exists,
    // and no write is recorded.
    root.WriteFile("sys/class/backlight/pwm-backlight.2/brightness", "255");
    CaptureStdout();
    SetDsplBrightness(100);
    SetDsplBrightness(5);
    EXPECT_EQ(GetCapturedStdout(),
              "[Orvane] Error: No backlight device found\n[Orvane] Error: No backlight device found\n");
    EXPECT_EQ(root.ReadFile("sys/class/backlight/pwm-backlight.2/brightness"), "255");
    EXPECT_FALSE(root.Exists("platform.log"));
}

// Pixels are RGB565: five bits of red, six of green, five of blue. 0xFFFF holds 31, 63 and 31,
// which halve to 15, 31 and 15, or 0x7BEF. 0x0821 has just the lowest bit of each channel set and
// must become 0; shifting the whole word would give 0x0410, with red and green bits spilling into
// the channel below.
TEST(DsplHalfbright, HalvesEachColourChannelWithinItsWidth)
{
    struct
    {
        VZ::UInt16 pixel, once, twice;
    } cases[] = {
        {0xFFFF, 0x7BEF, 0x39E7}, {0x0000, 0x0000, 0x0000}, {0xF800, 0x7800, 0x3800},
        {0x07E0, 0x03E0, 0x01E0}, {0x001F, 0x000F, 0x0007}, {0x0821, 0x0000, 0x0000},
    };
    std::vector<VZ::UInt16> picture(FbWidth * FbHeight, 0x1234);
    // Spreads the test pixels over different rows, at indexes 7, 1007 and so on to 5007. The other
    // pixels, including the last one, keep 0x1234.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        picture[i * 1000 + 7] = cases[i].pixel;
    BoardRoot root;
    root.WriteFile("dev/fb0", FrameBuffer(picture));

    DsplHalfbright();
    std::vector<VZ::UInt16> after = Pixels(root.ReadFile("dev/fb0"));
    ASSERT_EQ(after.size(), picture.size());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(after[i * 1000 + 7], cases[i].once) << std::hex << cases[i].pixel;
    EXPECT_EQ(after.back(), 0x090A); // 0x1234: red 2, green 17, blue 20 -> 1, 8, 10

    DsplHalfbright();
    after = Pixels(root.ReadFile("dev/fb0"));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(after[i * 1000 + 7], cases[i].twice) << std::hex << cases[i].pixel;
}

TEST(DsplHourglass, DrawsGreyPixelsIntoTheCentreRectangleOnly)
{
    const VZ::UInt16 background = 0x1234;
    BoardRoot root;
    root.WriteFile("dev/fb0", FrameBuffer(std::vector<VZ::UInt16>(FbWidth * FbHeight, background)));
    DsplShowHourglass();
    const std::vector<VZ::UInt16> after = Pixels(root.ReadFile("dev/fb0"));
    ASSERT_EQ(after.size(), std::size_t(FbWidth * FbHeight));

    int white = 0, dark = 0;
    for (int row = 0; row < FbHeight; ++row) {
        for (int col = 0; col < FbWidth; ++col) {
            const VZ::UInt16 p = after[std::size_t(row * FbWidth + col)];
            // Bounds of a 41 by 60 rectangle centred on the 800 by 480 screen: (800 - 41) / 2
            // gives column 379 and (480 - 60) / 2 gives row 210.
            const bool inside = row >= 210 && row < 270 && col >= 379 && col < 420;
            if (!inside) {
                ASSERT_EQ(p, background) << row << "," << col;
                continue;
            }
            // A grey level g becomes red g>>3, green g>>2, blue g>>3.
            const int r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
            // Green has one bit more than red and blue, so a true grey matches once that bit is
            // dropped: level 200 gives 25, 50 and 25.
            ASSERT_TRUE(r == b && (g >> 1) == r) << std::hex << p;
            white += p == 0xFFFF;
            dark += r < 8;
        }
    }
    // White background with a dark drawing.
    EXPECT_GT(white, 41 * 60 / 3);
    EXPECT_GT(dark, 100);
}

TEST(DsplFrameBuffer, WithoutADeviceNothingIsDrawnOrCreated)
{
    BoardRoot root;
    DsplHalfbright();
    DsplShowHourglass();
    EXPECT_FALSE(root.Exists("dev/fb0"));
    EXPECT_FALSE(root.Exists("platform.log"));
}

TEST(DsplFrameBuffer, DrawingIsRecordedOncePerCall)
{
    BoardRoot root;
    root.WriteFile("dev/fb0", std::string(FbWidth * FbHeight * 2, '\0'));
    DsplHalfbright();
    DsplShowHourglass();
    // The byte counts show how much each call writes: 800 * 480 * 2 = 768000 for the whole screen
    // and 41 * 60 * 2 = 4920 for the hourglass rectangle. There is one line per call, however many
    // rows were drawn.
    EXPECT_EQ(Recorded(root),
              (std::vector<std::string>{"framebuffer write 768000 bytes", "framebuffer write 4920 bytes"}));
}

#else

// The expected level is percent * 255 / 100 with the fraction cut off, after limiting the
// percentage to 0 to 100: 50 gives 127.5 and so 127, 1 gives 2, and 150 counts as 100.
TEST(SetDsplBrightness, WritesTheBacklightLevelOfThePercentage)
{
    struct
    {
        VZ::SInt32 percent;
        const char* level;
    } cases[] = {{50, "127"}, {1, "2"}, {-5, "0"}, {0, "0"}, {99, "252"}, {100, "255"}, {150, "255"}};
    BoardRoot root;
    const std::string file = "sys/class/backlight/pwm-backlight.2/brightness";
    root.WriteFile(file, "255");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        SetDsplBrightness(c.percent);
        EXPECT_EQ(root.ReadFile(file), c.level);
        // The record grows over the cases because they share one board root, so its last line is
        // the one of the current case.
        EXPECT_EQ(Recorded(root).back(), std::string("backlight ") + c.level);
    }
}

TEST(SetDsplBrightness, AMissingBacklightIsReportedAndNotCreated)
{
    BoardRoot root;
    CaptureStdout();
    SetDsplBrightness(100);
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find(Tag + "Error: No backlight device found\n"), std::string::npos) << out;
    EXPECT_FALSE(root.Exists("sys/class/backlight/pwm-backlight.2/brightness"));
    EXPECT_EQ(Recorded(root), std::vector<std::string>{"backlight 255 -> failed: No such file or directory"});
}

#endif

// Where the product lacks the feature, its calls are made all the same and do
// nothing: the frame buffer keeps its picture, nothing is recorded.
TEST(ProductCapabilities, CallsOfAMissingFeatureLeaveTheBoardAlone)
{
    if (CFG::HasScreenSaver || CFG::DrawsBusyOnFrameBuffer)
        GTEST_SKIP() << "the product has these features";
    BoardRoot root;
    // A non-zero pattern, because halving a black screen would not show: 0x5A5A halved would read
    // 0x292D.
    const std::string picture(800 * 480 * 2, '\x5A');
    root.WriteFile("dev/fb0", picture);
    SetScreenDimTime(20);
    LightenScreen();
    DsplHalfbright();
    DsplShowHourglass();
    EXPECT_EQ(root.ReadFile("dev/fb0"), picture);
    EXPECT_TRUE(Recorded(root).empty());
}

TEST(Unmount, AnEmptyPathDoesNothingAndAFailureIsSilent)
{
    BoardRoot root;
    root.MakeDir("mnt/usb-storage");
    CaptureStdout();
    Unmount("");
    Unmount("/mnt/usb-storage/");
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(out.find(Tag + "Unmount"), std::string::npos);
    // A single line shows that the empty path never reached the host layer. The second call fails
    // because the folder exists but nothing is mounted there.
    EXPECT_EQ(Recorded(root),
              std::vector<std::string>{"umount /mnt/usb-storage/ force -> failed: Invalid argument"});
    EXPECT_TRUE(root.Exists("mnt/usb-storage"));
}

// The three functions answer different questions. By the table, MMCMounted goes by the folder and
// the bare marker, MMCAvailable also needs the device file, and MMCReadWritable follows the folder
// again. The last row shows the difference: a folder without a device counts as mounted and
// writable, yet not as available.
TEST(MemoryCard, PresenceAndWritabilityFollowTheBoardRoot)
{
    const char* device = CFG::MMCDevice;
    // Where the board mounts the card, the storage there counts; else the
    // measurement folder's access.
    const char* folder = *CFG::MMCMountPoint ? CFG::MMCMountPoint : CFG::MeaFilesFolder;
    struct
    {
        bool device, folder, bare;
        bool mounted, available, writable;
    } cases[] = {
        {false, false, false, false, false, false},
        {true, true, false, true, true, true},
        // The card counts only once its file system is mounted: never on a
        // bare mount point, whatever lies there.
        {true, true, true, false, false, false},
        {true, false, true, false, false, false},
        {true, false, false, false, false, false},
        {false, true, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.device) + std::to_string(c.folder) + std::to_string(c.bare));
        BoardRoot root;
        if (c.device)
            root.WriteFile(device, "");
        if (c.folder)
            root.MakeDir(folder);
        if (c.bare)
            root.WriteFile(BareCardMarker(), "");
        EXPECT_EQ(MMCMounted(), c.mounted);
        EXPECT_EQ(MMCAvailable(), c.available);
        EXPECT_EQ(MMCReadWritable(), c.writable);
    }
}

TEST(NetworkAddress, AddressesOfAnInterfaceAsText)
{
    BoardRoot root;
    root.WriteFile("sys/class/net/eth0/address", "00:1a:2b:3c:4d:ef\n");
    root.WriteFile("sys/class/net/eth0/inet", "192.168.1.10\n");
    root.WriteFile("sys/class/net/abcdefghijklmno/address", "00:00:00:00:00:01\n");
    // This file exists, so the empty answer below comes from the length of the name and not from a
    // missing interface. The 15 characters of the name before it are the most that fit, as Linux
    // keeps 16 bytes for a name with its terminating null.
    root.WriteFile("sys/class/net/abcdefghijklmnop/address", "00:00:00:00:00:02\n");
    EXPECT_EQ(std::string(GetMacAdr("eth0")), "00:1A:2B:3C:4D:EF");
    EXPECT_EQ(std::string(GetIpAdr("eth0")), "192.168.1.10");
    EXPECT_EQ(std::string(GetMacAdr("abcdefghijklmno")), "00:00:00:00:00:01");
    // Names of 16 characters and more are no interface names.
    EXPECT_EQ(std::string(GetMacAdr("abcdefghijklmnop")), "");
    EXPECT_EQ(std::string(GetMacAdr("eth1")), "");
    EXPECT_EQ(std::string(GetIpAdr("eth1")), "");
    EXPECT_EQ(std::string(GetMacAdr(nullptr)), "");
    EXPECT_EQ(std::string(GetIpAdr(nullptr)), "");
}

TEST(SetIpAdr, RefusesMalformedAddressesWithoutRunningAnything)
{
    BoardRoot root;
    // The interface exists, so the refusals in the loop come from the address text alone.
    root.MakeDir("sys/class/net/eth0");
    // Covers too few and too many parts, a part above 255, a sign, a letter, an empty text, an
    // empty part, a trailing dot and an exponent. Some of these, such as 1e1, a lenient number
    // conversion would let through.
    for (const char* bad : {"10.0.0", "10.0.0.0.1", "10.0.0.256", "10.0.0.-1", "10.0.a.1", "", "10..0.1",
                            "10.0.0.1.", "1e1.0.0.1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SetIpAdr(bad, "eth0"));
    }
    EXPECT_FALSE(SetIpAdr("10.0.0.1", nullptr));
    EXPECT_FALSE(root.Exists("platform.log"));
    EXPECT_FALSE(root.Exists("etc/config_eth"));
}

TEST(SetIpAdr, AppliesTheNormalisedAddressAndStoresItForTheNextStart)
{
    BoardRoot root;
    root.MakeDir("sys/class/net/eth0");
    root.MakeDir("etc");
    // Leading zeros are dropped and the parts read as decimal: 010 becomes 10, not the octal 8
    // that some address parsers make of it.
    EXPECT_TRUE(SetIpAdr("010.000.000.001", "eth0"));
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 10.0.0.1\n");
    EXPECT_EQ(std::string(GetIpAdr("eth0")), "10.0.0.1");
#if PRODUCT_ORVANE
    const std::vector<std::string> expected = {"run ifconfig eth0 10.0.0.1"};
#else
    // The address goes to the interface once, before the root file system
    // is opened for the line.
    const std::vector<std::string> expected = {"run ifconfig eth0 10.0.0.1", "run mount -w -o remount /",
                                               "run mount -r -o remount /"};
#endif
    EXPECT_EQ(Recorded(root), expected);
}

TEST(SetIpAdr, AnAddressTheInterfaceRefusesIsNotStored)
{
    BoardRoot root;
    root.WriteFile("etc/config_eth", "ifconfig eth0 192.168.1.10\n");
    EXPECT_FALSE(SetIpAdr("10.0.0.1", "eth0")); // no such interface
    root.MakeDir("sys/class/net/eth0");
    root.WriteFile("platform.fail", "run ifconfig\n");
    EXPECT_FALSE(SetIpAdr("10.0.0.1", "eth0"));
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 192.168.1.10\n");
    // One ifconfig line for each attempt: the refusal ends SetIpAdr before it gets to the file, so
    // no remount follows and no old address is put back.
    EXPECT_EQ(Recorded(root).size(), 2u);
}

// A line that cannot be stored leaves the interface with the address it had,
// the one the next start applies: a failure told is no half change.
TEST(SetIpAdr, ALineThatCannotBeStoredLeavesTheInterfaceAsItWas)
{
    enum class Etc
    {
        MISSING,
        FILE,
        FOLDER
    };
    // One way for the line to stay unwritten. The read-only case is built just for the products
    // that remount the root file system around the write.
    struct Case
    {
        const char* what;
        Etc etc;
        const char* fail; // the line of "platform.fail", or none
    };
    const Case cases[] = {
        {"no folder for the line", Etc::MISSING, nullptr},
        {"a file where the folder should be", Etc::FILE, nullptr},
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        {"the root file system stays read-only", Etc::FOLDER, "run mount -w\n"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot root;
        root.WriteFile("sys/class/net/eth0/inet", "192.168.1.10\n");
        if (c.etc == Etc::FOLDER)
            root.MakeDir("etc");
        else if (c.etc == Etc::FILE)
            root.WriteFile("etc", "a file where the folder should be");
        if (c.fail)
            root.WriteFile("platform.fail", c.fail);
        EXPECT_FALSE(SetIpAdr("10.0.0.1", "eth0"));
        EXPECT_EQ(std::string(GetIpAdr("eth0")), "192.168.1.10");
        EXPECT_FALSE(root.Exists("etc/config_eth"));
        const std::vector<std::string> record = Recorded(root);
        ASSERT_FALSE(record.empty());
        // The ends of the record are compared and not the whole: the new address is applied first
        // and the old one put back last, while remount lines may lie between them, depending on
        // the product.
        EXPECT_EQ(record.front(), "run ifconfig eth0 10.0.0.1");
        EXPECT_EQ(record.back(), "run ifconfig eth0 192.168.1.10");
    }
}

// When the interface refuses its old address too, it keeps the new one until
// the next start applies the stored line: the log says so.
TEST(SetIpAdr, AnOldAddressThatCannotBePutBackIsLogged)
{
    BoardRoot root;
    root.WriteFile("sys/class/net/eth0/inet", "192.168.1.10\n");
    // No folder for the line; the interface takes the new address and
    // refuses the old one.
    root.WriteFile("platform.fail", "run ifconfig eth0 192.168.1.10\n");
    CaptureStdout();
    const bool set = SetIpAdr("10.0.0.1", "eth0");
    const std::string out = GetCapturedStdout();
    EXPECT_FALSE(set);
    EXPECT_NE(out.find(Tag + "Interface eth0 keeps 10.0.0.1 until the next start: putting back 192.168.1.10 "
                             "failed\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(std::string(GetIpAdr("eth0")), "10.0.0.1");
    EXPECT_FALSE(root.Exists("etc/config_eth"));
    const std::vector<std::string> record = Recorded(root);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.front(), "run ifconfig eth0 10.0.0.1");
    EXPECT_EQ(record.back(), "run ifconfig eth0 192.168.1.10 -> failed: exit code 1");
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
// Failing to open and failing to close are treated differently. Without a writable root nothing
// can be stored and the call fails. Once the address is applied and the line written, a failed
// remount to read-only is only logged and the call succeeds.
TEST(SetIpAdr, TheRootFileSystemMustOpenForTheWriteAndItsClosingFailureIsLogged)
{
    BoardRoot root;
    root.MakeDir("sys/class/net/eth0");
    root.MakeDir("etc");
    root.WriteFile("platform.fail", "run mount -w\n");
    EXPECT_FALSE(SetIpAdr("10.0.0.1", "eth0"));
    EXPECT_FALSE(root.Exists("etc/config_eth"));

    root.WriteFile("platform.fail", "run mount -r\n");
    CaptureStdout();
    const bool set = SetIpAdr("10.0.0.1", "eth0");
    const std::string out = GetCapturedStdout();
    EXPECT_TRUE(set);
    EXPECT_NE(out.find(Tag + "Root file system stays writable: remount read-only failed\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 10.0.0.1\n");
}
#endif

// The board root that tools/run prepares (tools/board-root) holds what each
// service function looks for; preparing it again keeps what the program
// changed there.
TEST(BoardRootTool, EveryServiceFunctionActsInTheBoardRootItPrepares)
{
    BoardRoot root;
    const QStringList args = {QStringLiteral(BOARD_ROOT_TOOL), QStringLiteral(PRODUCT_NAME),
                              QString::fromStdString(root.Path())};
    ASSERT_EQ(QProcess::execute(QStringLiteral("bash"), args), 0);
    EXPECT_TRUE(MMCAvailable());
    EXPECT_TRUE(MMCReadWritable());
    EXPECT_EQ(std::string(GetMacAdr("eth0")).size(), 17u);
    const std::string address(GetIpAdr("eth0"));
    ASSERT_FALSE(address.empty());
    // The line the board applies at its start gives the address in force.
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 " + address + "\n");
    EXPECT_TRUE(SetIpAdr("10.0.0.2", "eth0"));
    EXPECT_TRUE(SetClock(VZ::DateTime(1, 3, 2024, 12, 0, 0)));
    // Outside a template both outcomes of if constexpr are still compiled, so FrameBuffer has to
    // exist in the builds of the other products too.
    if constexpr (CFG::DrawsBusyOnFrameBuffer) {
        Platform::FrameBuffer fb;
        ASSERT_TRUE(fb.IsOpen());
        std::vector<char> screen(800 * 480 * 2);
        EXPECT_EQ(fb.Read(screen.data(), screen.size(), 0), long(screen.size()));
    }
    if (*CFG::BacklightDevice) {
        EXPECT_TRUE(Platform::SetBacklight(CFG::BacklightDevice, 127));
    }
#if PRODUCT_ORVANE
    EXPECT_TRUE(WriteTouchCalibrationTrigger(CFG::CalibrTsTrigFile));
#endif

    // The second run comes after SetIpAdr changed the address, so it shows that the tool does not
    // write its own default over it.
    ASSERT_EQ(QProcess::execute(QStringLiteral("bash"), args), 0);
    EXPECT_EQ(std::string(GetIpAdr("eth0")), "10.0.0.2");
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 10.0.0.2\n");
}

// A card's mount point left bare gets nothing from the tool: what it made
// there would lie on the root file system, and the card would count as
// there. The rest of the board root is prepared all the same.
TEST(BoardRootTool, LeavesABareMountPointBare)
{
    BoardRoot root;
    root.WriteFile(BareCardMarker(), "");
    const QStringList args = {QStringLiteral(BOARD_ROOT_TOOL), QStringLiteral(PRODUCT_NAME),
                              QString::fromStdString(root.Path())};
    ASSERT_EQ(QProcess::execute(QStringLiteral("bash"), args), 0);
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(Platform::BoardPath(CardMountPoint())))
        entries.push_back(e.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{Platform::UnmountedMarker});
    EXPECT_FALSE(MMCAvailable());
    EXPECT_TRUE(root.Exists("etc/config_eth"));
}

// In POSIX notation CET-1 is one hour ahead of universal time, so 12:00 local becomes 11:00. The
// weekday counts from Sunday as 0, which makes Friday 5. The day of the year counts from 0 as
// well: 31 days of January and 29 of February put 1 March at 60.
TEST(SetClock, SetsBothClocksToTheUniversalTime)
{
    TimeZone cet("CET-1");
    BoardRoot root;
    root.WriteFile("dev/rtc0", "");
    EXPECT_TRUE(SetClock(VZ::DateTime(1, 3, 2024, 12, 0, 0)));
    const std::vector<std::string> expected = {"rtc 2024-03-01 11:00:00 wday 5 yday 60",
                                               "settimeofday 1709290800"};
    EXPECT_EQ(Recorded(root), expected);
}

// The loops accept an empty record as well as a failed rtc line, but no settimeofday and no
// success. In the case before 1970, 00:30 local time is 23:30 universal time of the day before,
// half an hour short of the start of the count.
TEST(SetClock, SetsNothingWhenTheTimeCannotBeSetWhole)
{
    struct
    {
        const char* what;
        VZ::DateTime dt;
        const char* fail;
        bool rtcDevice;
    } cases[] = {
        {"invalid date-time", VZ::DateTime(), "", true},
        {"a year the clock synchronisation takes for an unset clock", VZ::DateTime(31, 12, 2000, 23, 0, 0),
         "", true},
        {"local time beyond the seconds range", VZ::DateTime(1, 1, 2200, 0, 0, 0), "", true},
        {"universal time before 1970", VZ::DateTime(1, 1, 1970, 0, 30, 0), "", true},
        {"no clock device", VZ::DateTime(1, 3, 2024, 12, 0, 0), "", false},
    };
    TimeZone cet("CET-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot root;
        if (c.rtcDevice)
            root.WriteFile("dev/rtc0", "");
        EXPECT_FALSE(SetClock(c.dt));
        for (const std::string& line : Recorded(root))
            EXPECT_EQ(line.find("settimeofday"), std::string::npos) << line;
        for (const std::string& line : Recorded(root))
            EXPECT_NE(line.find("-> failed"), std::string::npos) << line;
    }
}

TEST(SetClock, LastSettableSecondAndTheOneAfterIt)
{
    // The seconds count of the clocks ends at 2106-02-07 06:28:15 UTC; a
    // later time is refused before either clock is touched.
    TimeZone cet("CET-1");
    BoardRoot root;
    root.WriteFile("dev/rtc0", "");
    // 07:28:16 local is 06:28:16 universal time, one second past 4294967295, the largest unsigned
    // 32-bit count.
    EXPECT_FALSE(SetClock(VZ::DateTime(7, 2, 2106, 7, 28, 16)));
    EXPECT_TRUE(Recorded(root).empty());
    EXPECT_TRUE(SetClock(VZ::DateTime(7, 2, 2106, 7, 28, 15)));
    const std::vector<std::string> expected = {"rtc 2106-02-07 06:28:15 wday 0 yday 37",
                                               "settimeofday 4294967295"};
    EXPECT_EQ(Recorded(root), expected);
}

// A clock chip that refuses the time still leaves the system clock set; either
// refusal is a failure. Without the clock device nothing is set.
TEST(SetClock, AFailingClockCallIsAFailure)
{
    TimeZone utc("UTC0");
    BoardRoot root;
    // The three calls share one record. Without the device the rtc attempt alone is noted, a
    // refusing rtc is still followed by settimeofday, and a refused settimeofday comes after an
    // rtc that has already taken the time. That makes 1 + 2 + 2 lines.
    EXPECT_FALSE(SetClock(VZ::DateTime(1, 3, 2024, 12, 0, 0)));
    root.WriteFile("dev/rtc0", "");
    root.WriteFile("platform.fail", "rtc\n");
    EXPECT_FALSE(SetClock(VZ::DateTime(1, 3, 2024, 12, 0, 0)));
    root.WriteFile("platform.fail", "settimeofday\n");
    EXPECT_FALSE(SetClock(VZ::DateTime(1, 3, 2024, 12, 0, 0)));
    const std::vector<std::string> expected = {
        "rtc 2024-03-01 12:00:00 wday 5 yday 60 -> failed: No such file or directory",
        "rtc 2024-03-01 12:00:00 wday 5 yday 60 -> failed: Invalid argument",
        "settimeofday 1709294400",
        "rtc 2024-03-01 12:00:00 wday 5 yday 60",
        "settimeofday 1709294400 -> failed: Operation not permitted",
    };
    EXPECT_EQ(Recorded(root), expected);
}

namespace {

// Streams to the end of the file instead of asking for its size, which Linux gives as 0 for files
// such as /proc/self/mounts. A file that cannot be opened gives an empty string.
std::string ReadWhole(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(HostBuild, ClockNetworkMountAndHaltLeaveTheMachineUntouched)
{
    const std::string mountsBefore = ReadWhole("/proc/self/mounts");
    const std::string netConfigBefore = ReadWhole("/etc/config_eth");
    // Needed beside the content, since ReadWhole returns an empty string both for a missing file
    // and for an empty one.
    const bool netConfigExisted = std::ifstream("/etc/config_eth").good();

    BoardRoot root;
    root.WriteFile("dev/rtc0", "");
    root.MakeDir("sys/class/net/eth0");
    root.MakeDir("etc");
    root.MakeDir("dev/sda1");
    // Made here because the mount point check runs once in a process: after an earlier mount,
    // MountUSBStorage would not create the folder itself.
    root.MakeDir("mnt/usb-storage");
    EXPECT_TRUE(SetClock(VZ::DateTime(1, 1, 2001, 0, 0, 0)));
    EXPECT_TRUE(SetIpAdr("10.9.8.7", "eth0"));
    EXPECT_EQ(std::string(MountUSBStorage("/dev/sda1")), "/mnt/usb-storage/");
    EXPECT_TRUE(Platform::Halt());

    EXPECT_EQ(ReadWhole("/proc/self/mounts"), mountsBefore);
    EXPECT_EQ(std::ifstream("/etc/config_eth").good(), netConfigExisted);
    EXPECT_EQ(ReadWhole("/etc/config_eth"), netConfigBefore);
    EXPECT_GT(std::time(nullptr), std::time_t(1700000000)); // still now, not 2001

    const std::vector<std::string> record = Recorded(root);
    ASSERT_GE(record.size(), 5u);
    EXPECT_EQ(record[0].rfind("rtc 2001-", 0), 0u) << record[0];
    EXPECT_EQ(record[1].rfind("settimeofday 978", 0), 0u) << record[1];
    EXPECT_EQ(record[2], "run ifconfig eth0 10.9.8.7");
    // Counted from the end, because products that remount the root file system add lines after
    // ifconfig.
    EXPECT_EQ(record[record.size() - 2], "mount /dev/sda1 /mnt/usb-storage/ vfat sync nosuid nodev noexec");
    EXPECT_EQ(record.back(), "run halt");
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 10.9.8.7\n");
}
