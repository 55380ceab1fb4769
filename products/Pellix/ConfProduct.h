#pragma once
// The Pellix value set of the build-time constants; included by Conf.h only.

namespace CFG {

// Product identity besides the name, shown and stored wherever the program
// says what it is.
constexpr char ApplVers[] = "V05.00";
constexpr int BoardType = 20;
// The highest sensor number of the product's device (its sensor records).
constexpr int HighestSensor = 10;
// Title in the headers of the main window and the dialogs (rich text, translated).
constexpr char ProductTitle[] = QT_TRANSLATE_NOOP("Product", "<b>Pellix</b> Novec 4710 Analysator");
// Title line of the start-up banner on standard output.
constexpr char BannerTitle[] = "Pellix Novec 4710 Mixture Analyser";

// The Marlo device application this program carries and expects.
constexpr int MDFwApplType = 55;
constexpr char MDFwApplVers[] = "V6.3";

// Digest of the inspection key file on a USB stick (reflected CRC-32 from
// 0xFFFFFFFF without the final inversion). Never 0xFFFFFFFF, the digest of
// an empty file.
constexpr unsigned int InspKeyDigest = 0x23C94F46u;

constexpr char FontFamily[] = "WenQuanYi Micro Hei";
constexpr char SettFileFolder[] = "/mnt/isdcard/Settings";
constexpr char MeaNameListPath[] = "/mnt/isdcard/Settings";
constexpr char MeaHdrPath[] = "/mnt/isdcard/Measurements";
constexpr char MeaFilesFolder[] = "/mnt/isdcard/Measurements";
constexpr char MeaEntryIdent[] = "Pellix-Measurement";

// The internal memory card: its device, and the folder it is mounted at (the
// card counts once the storage there is ready).
constexpr char MMCDevice[] = "/dev/mmcblk0";
constexpr char MMCMountPoint[] = "/mnt/isdcard/";
// The display backlight, a decimal level 0 to 255.
constexpr char BacklightDevice[] = "/sys/class/backlight/pwm-backlight.2/brightness";

constexpr char GridPointFile1[] = "GridPointFile1.cfg";      // in the settings folder
constexpr char GridPointFile1E[] = "GridPointFile1_exp.cfg"; // export on the USB stick

// Range of the Novec limit, percent.
const VZ::FixPnt1 LimitMinNovecLo = Make::Fix1(0.5);
const VZ::FixPnt1 LimitMinNovecHi = Make::Fix1(15);

const Pressure LimitInletPressMax = Make::Press(13, 1300, 190, 1.3);
// Built before the pump-back tables, which copy its bar value.
const Pressure MeaPumpBackLimit = Make::Press(11, 1100, 160, 1.1);

// Self-test P: times and percentage bands; self-test Q: times and pressures.
constexpr int JP_t[10] = {0, 1, 50, 10, 10, 60, 60, 10, 30, 5};
constexpr int JP_s[7] = {0, 97, 102, 40, 90, 40, 70};
constexpr int JQ_t[19] = {0, 1, 50, 10, 60, 20, 60, 5, 45, 30, 60, 25, 50, 5, 10, 6, 60, 2, 50};
const VZ::FixPnt3 JQ_p[7] = {Make::Fix3(0),    Make::Fix3(1.2), Make::Fix3(8),  Make::Fix3(0.19),
                             Make::Fix3(0.19), Make::Fix3(7.3), Make::Fix3(1.2)};

// Factory defaults of the settings whose values differ between products.
const Humidity DefLimitMaxHumidity = Make::Hum(-5, -25, 4000, 500);
const Pressure DefLimitMaxInletPress = Make::Press(12, 1200, 170, 1.2);
constexpr VZ::SInt32 DefSensPassageTime = 420; // s

// The settings pages: dew-point limits in whole degrees (else tenths), and the
// passage-time box's fixed step in seconds (0: a step fitting the time set).
constexpr bool LimitHumWholeDegrees = true;
constexpr int SensPassageTimeRaster = 10;

// Capabilities. A screen saver keeps the dimming schedule (SetScreenDimTime,
// LightenScreen); the busy state halves the picture and draws a busy symbol
// straight into the frame buffer; the root file system is mounted read-only
// and opened only for a write of the network line.
constexpr bool HasScreenSaver = false;
constexpr bool DrawsBusyOnFrameBuffer = false;
constexpr bool RootFsReadOnly = true;

// The humidity is judged in the unit the operator chose, a pressurised dew
// point included (else always as a plain dew point).
constexpr bool HumidityJudgedAsShown = true;

// The report lists the limits after the pressures (else before them).
constexpr bool ReportLimitsAfterPressure = false;

} // namespace CFG
