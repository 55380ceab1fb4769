#include "SysServices.h"

#include "BoardRoot.h"
#include <cstring>
#include <gtest/gtest.h>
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

void RecordStatus(WndMain* wnd, const QString& msg, VZ::SInt32 time)
{
    statusCalls.push_back({wnd, msg, time});
}

} // namespace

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
    CaptureStdout();
    SetDsplBrightness(100);
    SetDsplBrightness(5);
    EXPECT_EQ(GetCapturedStdout(),
              "[Orvane] Error: No backlight device found\n[Orvane] Error: No backlight device found\n");
    EXPECT_FALSE(root.Exists("sys"));
}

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
            const bool inside = row >= 210 && row < 270 && col >= 379 && col < 420;
            if (!inside) {
                ASSERT_EQ(p, background) << row << "," << col;
                continue;
            }
            // A grey level g becomes red g>>3, green g>>2, blue g>>3.
            const int r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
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
}

#else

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
    }
}

TEST(SetDsplBrightness, AMissingBacklightIsReportedAndNotCreated)
{
    BoardRoot root;
    CaptureStdout();
    SetDsplBrightness(100);
    EXPECT_EQ(GetCapturedStdout(), "[" PRODUCT_NAME "] Error: No backlight device found\n");
    EXPECT_FALSE(root.Exists("sys/class/backlight/pwm-backlight.2/brightness"));
}

#endif
