#pragma once
// The Orvane value set of the build-time constants; included by Conf.h only.

namespace CFG {

// Product identity besides the name, shown and stored wherever the program
// says what it is.
constexpr char ApplVers[] = "V1.81";
constexpr int BoardType = 10;
// The highest sensor number of the product's device (its sensor records).
constexpr int HighestSensor = 7;
// Title in the headers of the main window and the dialogs (rich text, translated).
constexpr char ProductTitle[] = QT_TRANSLATE_NOOP("Product", "<b>Orvane</b> SF<sub>6</sub> Analysator");
// Title line of the start-up banner on standard output.
constexpr char BannerTitle[] = "Orvane SF6 Gas Analyser";

// The Marlo device application this program carries and expects.
constexpr int MDFwApplType = 16;
constexpr char MDFwApplVers[] = "V5.4";

// Digest of the inspection key file on a USB stick (reflected CRC-32 from
// 0xFFFFFFFF without the final inversion). Never 0xFFFFFFFF, the digest of
// an empty file.
constexpr unsigned int InspKeyDigest = 0x4E1C8713u;

constexpr char FontFamily[] = "DejaVu Sans";
constexpr char SettFileFolder[] = "/mnt/sdcard-i/Settings";
constexpr char CalibrTsTrigFile[] = "/root/calibTS.trig";
constexpr char MeaNameListPath[] = "/mnt/sdcard-i/Settings";
constexpr char MeaHdrPath[] = "/mnt/sdcard-i/Measurements";
constexpr char MeaFilesFolder[] = "/mnt/sdcard-i/Measurements";
constexpr char MeaEntryIdent[] = "Brenmo-Measurement";

// The internal memory card: its device, and the folder it is mounted at (the
// board mounts it before the program starts; the measurement folder's access
// tells whether it can be written).
constexpr char MMCDevice[] = "/dev/mmcblk0p1";
constexpr char MMCMountPoint[] = "";
// No backlight the program could set.
constexpr char BacklightDevice[] = "";

// Range of the SF6 limit, percent.
const VZ::FixPnt1 LimitMinSF6Lo = Make::Fix1(0.5);
const VZ::FixPnt1 LimitMinSF6Hi = Make::Fix1(99.9);

const Pressure LimitInletPressMax = Make::Press(33, 3300, 480, 3.3);
// Built before the pump-back tables, which copy its bar value.
const Pressure MeaPumpBackLimit = Make::Press(11, 1100, 160, 1.1);

// Self-test P: times and percentage bands; self-test Q: times and pressures.
constexpr int JP_t[10] = {0, 1, 50, 10, 10, 60, 60, 3, 30, 5};
constexpr int JP_s[7] = {0, 97, 102, 60, 90, 40, 70};
constexpr int JQ_t[19] = {0, 1, 50, 10, 60, 10, 60, 5, 45, 5, 60, 25, 50, 5, 10, 6, 60, 2, 50};
const VZ::FixPnt3 JQ_p[7] = {Make::Fix3(0),    Make::Fix3(1.2), Make::Fix3(8),  Make::Fix3(0.19),
                             Make::Fix3(0.21), Make::Fix3(7.3), Make::Fix3(1.2)};

// Factory defaults of the settings whose values differ between products.
const Humidity DefLimitMaxHumidity = Make::Hum(-36, -32, 198, 24);
const Pressure DefLimitMaxInletPress = Make::Press(33, 3300, 480, 3.3);
constexpr VZ::SInt32 DefSensPassageTime = 450; // s

// The settings pages: dew-point limits in whole degrees (else tenths), and the
// passage-time box's fixed step in seconds (0: a step fitting the time set).
constexpr bool LimitHumWholeDegrees = false;
constexpr int SensPassageTimeRaster = 0;

// Capabilities. A screen saver keeps the dimming schedule (SetScreenDimTime,
// LightenScreen); the busy state halves the picture and draws a busy symbol
// straight into the frame buffer; the root file system is mounted read-only
// and opened only for a write of the network line.
constexpr bool HasScreenSaver = true;
constexpr bool DrawsBusyOnFrameBuffer = true;
constexpr bool RootFsReadOnly = false;

// The humidity is judged in the unit the operator chose, a pressurised dew
// point included (else always as a plain dew point).
constexpr bool HumidityJudgedAsShown = false;

// The report lists the limits after the pressures (else before them).
constexpr bool ReportLimitsAfterPressure = true;

} // namespace CFG
