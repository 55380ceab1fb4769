#pragma once
// Build-time constants of the program. Each product is built with its own
// value set (products/<Product>/ConfProduct.h); this header holds the names
// and the values that all products share. Nothing changes a constant at run
// time.
//
// Constants of class type (fixed-point numbers, quantities, job tables) have
// internal linkage: every unit that includes this header builds its own equal
// copy during static initialisation, before anything of that unit that follows
// the include. So no unit depends on the initialisation order of another.
//
// Quantity constants carry a chosen value per unit; the units are not
// conversions of each other (480 psi stands next to 33 bar).
//
// Job tables are indexed by phase (or check) number from 1; element 0 is 0
// and never read. VZ::INVALID marks elements that no phase reads or that the
// job start replaces by a settings value.
#include "Types.h"
#include "VZFixPnt.h"
#include "VZTypeDefs.h"
#include <QtGlobal>

namespace CFG {

// Builders for the literal values below; doubles are rounded half away from
// zero to the target decimals, VZ::INVALID stays invalid.
namespace Make {
inline VZ::FixPnt1 Fix1(double v)
{
    return VZ::FixPnt1(v, VZ::ROUND);
}
inline VZ::FixPnt3 Fix3(double v)
{
    return VZ::FixPnt3(v, VZ::ROUND);
}
inline Pressure Press(double bar, double kPa, double psi, double MPa)
{
    return Pressure(Fix3(bar), Fix3(kPa), Fix3(psi), Fix3(MPa));
}
inline Humidity Hum(double cels, double fahr, double ppmv, double ppmw)
{
    return Humidity(Fix3(cels), Fix3(fahr), Fix3(ppmv), Fix3(ppmw));
}
} // namespace Make

// Product identity: the name the product is built as, which also names its
// settings file and inspection key file.
constexpr char ApplType[] = PRODUCT_NAME;
constexpr char LogTag[] = "[" PRODUCT_NAME "] "; // begins every diagnostic line
// Maker and division lines of the start-up banner (the product adds its title).
constexpr char BannerMaker[] = "Portable Gas Analysis Instruments";
constexpr char BannerDivision[] = "Field Service Equipment Division";

// Paths and file names shared by all products. Board paths stay as the board
// knows them; Platform::BoardPath maps them where a file is opened.
constexpr char SettFileName[] = PRODUCT_NAME "Settings.ini";
constexpr char InspKeyFileName[] = PRODUCT_NAME "InspMode.key"; // in the root folder of a USB stick
constexpr char MDSerialDevice[] = "/dev/ttymxc0";
constexpr char MeaNameListFile[] = "MeaNameList.csv";
constexpr char MeaHdrFile[] = ".meaHdrs.dat";
// Bounds of what is read from the card: a measurement file holds a few KiB,
// the index of 500 of them some 100 KiB, the settings file some 2 KiB;
// anything larger is damaged.
constexpr int MeaFileMaxSize = 64 * 1024;
constexpr int MeaHdrFileMaxSize = 4 * 1024 * 1024;
constexpr int SettFileMaxSize = 1024 * 1024;
constexpr char UsbMountPoint[] = "/mnt/usb-storage/"; // file names are appended directly
constexpr char UsbMeaFolder[] = "Measurements";
constexpr char UsbCsvFolder[] = "MeasurementsCSV";

// The seal of measurement files: after the values, each salt byte plus the
// addend (modulo 256) goes into the signature. One pair for every product;
// files sealed with another pair read as modified.
constexpr VZ::UInt08 MeaSignatureSalt[4] = {0x3A, 0x7F, 0xC2, 0x19};
constexpr VZ::UInt08 MeaSignatureAddend = 0x5B;

// The Marlo device board that every product's firmware is built for.
constexpr int MDFwBoardType = 17;
constexpr char MDFwBoardVers[] = "V2.0";

// Intervals, delays and capacities.
constexpr int MDQueryInterval = 100;   // ms, polling period of the device driver
constexpr int MDEventAgility = 300;    // ms, shortest spacing of two change notifications
constexpr int SensorSupervision = 7;   // s
constexpr int DsplAutoDimMin = 8;      // percent, lowest step of automatic dimming
constexpr int ShutdownDelay = 10;      // s
constexpr int UsbMountTimeout = 30;    // s
constexpr int PowerDownDelay = 5;      // device value sent with the power-down command
constexpr int MeaCapacity = 500;       // stored measurements
constexpr int MeaNameListCap = 500;    // entries of the measurement-name list
constexpr int CalMaturityWarning = 30; // days of calibration validity left
constexpr int SensPassageTimeMin = 30; // s
constexpr int SensPassageTimeMax = 3000;
constexpr int ProfileUpdateDelay = 4;
constexpr int JobSTMSnapshotHold = 4;
constexpr int CreateMeaAfterPerc = 50; // percent of the passage time
constexpr int AutoMeasurementMax = 99; // measurements of an automatic series
constexpr int InnerBalancedDelay = 5;  // s

// Pressure and dew-point thresholds, bar and dew point °C.
const VZ::FixPnt3 SysAirPressDevMin = Make::Fix3(-0.21);
const VZ::FixPnt3 SysAirPressDevMax = Make::Fix3(0.21);
const VZ::FixPnt3 DepotEvacPressMin = Make::Fix3(-0.1);
const VZ::FixPnt3 DryingThreshold = Make::Fix3(-10);

const Temperature InsideTempLimit(60, 140);

} // namespace CFG

// Version and board type, paths, gas limit ranges, the inlet-pressure maximum, the
// pump-back limit and the job tables whose values differ between products.
#include "ConfProduct.h"

namespace CFG {

// Limit ranges of the user settings.
const Humidity LimitMaxHumLo = Make::Hum(-79, -110, 0.6, 0.08);
const Humidity LimitMaxHumHi = Make::Hum(20, 68, 23000, 2820);
const Pressure LimitMaxBkPressLo = Make::Press(0.004, 0.4, 0.06, 0.001);
const Pressure LimitMaxBkPressHi = Make::Press(0.03, 3, 0.45, 0.003);
const Pressure LimitInletPressMin = Make::Press(1.2, 120, 17, 0.12);

// Battery voltage, V.
const VZ::FixPnt1 LowBattWarning = Make::Fix1(20.5);
const VZ::FixPnt1 LowBattLimit = Make::Fix1(20);

// Measurement jobs B (internal depot) and C (external container).
constexpr int JB_t[10] = {0, 1, 3, 1, VZ::INVALID, 3, VZ::INVALID, 1, 10, 1};
const VZ::FixPnt3 JB_p[8] = {Make::Fix3(0),           Make::Fix3(1.5),         Make::Fix3(0.02),
                             Make::Fix3(VZ::INVALID), Make::Fix3(VZ::INVALID), Make::Fix3(1.15),
                             Make::Fix3(VZ::INVALID), Make::Fix3(VZ::INVALID)};
constexpr double JB_o[2] = {0, 95.0}; // percent of the SO2 range used as SO2 limit
constexpr VZ::SInt32 JB_g1 = 75;      // percent depot filling level
constexpr int JC_t[10] = {0, 1, 3, 1, VZ::INVALID, 3, VZ::INVALID, 1, 10, 1};
const VZ::FixPnt3 JC_p[7] = {Make::Fix3(0),           Make::Fix3(1.5),  Make::Fix3(0.02),
                             Make::Fix3(VZ::INVALID), Make::Fix3(1.15), Make::Fix3(VZ::INVALID),
                             Make::Fix3(VZ::INVALID)};
constexpr double JC_o[2] = {0, 95.0};

// Pump-back D (port 1) and E (port 2); depot emptying K and L. Element 1 of
// the pressure tables is the bar value of the product's pump-back limit.
constexpr int JD_t[6] = {0, 1, 1, 300, 3, 3};
const VZ::FixPnt3 JD_p[4] = {Make::Fix3(0), MeaPumpBackLimit[Pressure::BAR], Make::Fix3(-0.06),
                             Make::Fix3(1.2)};
constexpr int JE_t[6] = {0, 1, 1, 300, 3, 3};
const VZ::FixPnt3 JE_p[4] = {Make::Fix3(0), MeaPumpBackLimit[Pressure::BAR], Make::Fix3(-0.06),
                             Make::Fix3(1.2)};

// Pressure balance F.
constexpr int JF_t[5] = {0, 1, 300, 1, 5};
const VZ::FixPnt3 JF_p[3] = {Make::Fix3(0), Make::Fix3(1.5), Make::Fix3(VZ::INVALID)};

// Readiness H.
constexpr int JH_t[8] = {0, 1, 5, 1, 25, 1, 10, 1};
const VZ::FixPnt3 JH_p[3] = {Make::Fix3(0), Make::Fix3(7), Make::Fix3(1.2)};

// Self-cleaning J: times, pressures, pulse count, dew points °C, SO2 ppmv.
constexpr int JJ_t[10] = {0, 1, 1, 25, 1, 25, 1, 1, 10, 1};
const VZ::FixPnt3 JJ_p[3] = {Make::Fix3(0), Make::Fix3(9), Make::Fix3(1.2)};
constexpr int JJ_c[2] = {0, 10};
const VZ::FixPnt3 JJ_f[3] = {Make::Fix3(0), Make::Fix3(-35), Make::Fix3(-20)};
const VZ::FixPnt3 JJ_o[2] = {Make::Fix3(0), Make::Fix3(10)};

// Depot emptying K and L: deeper end pressure, longer time-out (below the
// 3600 s that a time-out accepts).
constexpr int JK_t[6] = {0, 1, 1, 3590, 3, 3};
const VZ::FixPnt3 JK_p[4] = {Make::Fix3(0), MeaPumpBackLimit[Pressure::BAR], Make::Fix3(-0.16),
                             Make::Fix3(1.2)};
constexpr int JL_t[6] = {0, 1, 1, 3590, 3, 3};
const VZ::FixPnt3 JL_p[4] = {Make::Fix3(0), MeaPumpBackLimit[Pressure::BAR], Make::Fix3(-0.16),
                             Make::Fix3(1.2)};

// Self-test P: pressures, build-up attempts (times and percentage bands per product).
const VZ::FixPnt3 JP_p[3] = {Make::Fix3(0), Make::Fix3(1.2), Make::Fix3(8)};
constexpr int JP_c[2] = {0, 2};

// Self-test Q: pumping cycles and drying pulses, hold band, dew points °C,
// band of the P1 change over one stability interval (times and pressures per product).
constexpr int JQ_c[3] = {0, 3, 10};
constexpr int JQ_s[3] = {0, 95, 102};
const VZ::FixPnt3 JQ_f[3] = {Make::Fix3(0), Make::Fix3(-20), Make::Fix3(-30)};
const VZ::FixPnt3 JQ_d[3] = {Make::Fix3(0), Make::Fix3(-0.15), Make::Fix3(0.05)};

// Self-test R: times, pressures, percentage bands.
constexpr int JR_t[15] = {0, 1, 50, 10, 30, 2, 3, 2, 50, 5, 5, 3, 1, 15, 2};
const VZ::FixPnt3 JR_p[6] = {Make::Fix3(0),     Make::Fix3(1.2), Make::Fix3(8),
                             Make::Fix3(-0.02), Make::Fix3(8),   Make::Fix3(0.85)};
constexpr int JR_s[7] = {0, 10, 92, 95, 105, 98, 102};

} // namespace CFG
