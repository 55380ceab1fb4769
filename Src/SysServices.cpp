#include "SysServices.h"

#include "Platform.h"
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#if PRODUCT_ORVANE
#include "QScreenSaver.h"
#endif

WndMain* wndMain = nullptr;

namespace {

StatusLineFunc statusLine = nullptr;

#if PRODUCT_ORVANE
QScreenSaver screenSaver;
#endif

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

#if PRODUCT_ORVANE

void SetDsplBrightness(VZ::SInt32 /*b*/)
{
    std::printf("[%s] Error: No backlight device found\n", PRODUCT_NAME);
    std::fflush(stdout);
}

void SetScreenDimTime(VZ::SInt32 timeout)
{
    screenSaver.SetTimeout(timeout);
}

void LightenScreen()
{
    screenSaver.Trigger();
}

namespace {

const char* const FrameBuffer = "/dev/fb0";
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
    const int fd = ::open(Platform::BoardPath(FrameBuffer), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<VZ::UInt16> picture(FbWidth * FbHeight);
    auto* bytes = reinterpret_cast<char*>(picture.data());
    ssize_t got = 0;
    while (got < FbBytes) {
        const ssize_t n = ::read(fd, bytes + got, std::size_t(FbBytes - got));
        if (n <= 0)
            break;
        got += n;
    }
    // Only what was read goes back, so a short device never receives
    // made-up pixels.
    const std::size_t pixels = std::size_t(got) / 2;
    for (std::size_t i = 0; i < pixels; ++i)
        picture[i] = HalfBright(picture[i]);
    if (::lseek(fd, 0, SEEK_SET) == 0) {
        ssize_t put = 0;
        while (put < ssize_t(pixels * 2)) {
            const ssize_t n = ::write(fd, bytes + put, pixels * 2 - std::size_t(put));
            if (n <= 0)
                break;
            put += n;
        }
    }
    ::close(fd);
}

void DsplShowHourglass()
{
    const int fd = ::open(Platform::BoardPath(FrameBuffer), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    const int left = (FbWidth - HgWidth) / 2;
    const int top = (FbHeight - HgHeight) / 2;
    VZ::UInt16 row[HgWidth];
    for (int r = 0; r < HgHeight; ++r) {
        for (int c = 0; c < HgWidth; ++c)
            row[c] = GreyToRgb565(Hourglass[std::size_t(r * HgWidth + c)]);
        const off_t at = off_t((top + r) * FbWidth + left) * 2;
        if (::pwrite(fd, row, sizeof row, at) != ssize_t(sizeof row))
            break;
    }
    ::close(fd);
}

#else

void SetDsplBrightness(VZ::SInt32 b)
{
    const int fd = ::open(Platform::BoardPath("/sys/class/backlight/pwm-backlight.2/brightness"),
                          O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        std::printf("[%s] Error: No backlight device found\n", PRODUCT_NAME);
        std::fflush(stdout);
        return;
    }
    const int level = b <= 0 ? 0 : b >= 100 ? 255 : b * 255 / 100;
    char text[8];
    const int len = std::snprintf(text, sizeof text, "%d", level);
    if (::write(fd, text, std::size_t(len)) == len)
        ::fsync(fd);
    ::close(fd);
}

#endif
