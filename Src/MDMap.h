#pragma once
// The Marlo device's memory map as the program knows it: every entry with its
// location, size and access, the byte layouts inside the entries and the
// markers of unknown values. All multi-byte numbers are big-endian. In the
// program loader the map does not apply: locations are those of the firmware
// image.
#include "MDPort.h"
#include "VZArray.h"
#include "VZTypeDefs.h"

// One entry of the map and its cached bytes.
class MDService
{
public:
    enum Access
    {
        READ = 1,
        WRITE = 2,
        BOTH = 3
    }; // bit 0 readable, bit 1 writable

    MDService() : enabled(false), access(BOTH), location(0), size(0) {}
    // A negative size counts as 0. All cached bytes are 0xFF until the first
    // successful exchange.
    MDService(Access access, VZ::UInt32 location, VZ::SInt32 size);

    bool IsReadable() const { return (access & READ) != 0; }
    bool IsWritable() const { return (access & WRITE) != 0; }
    VZ::UInt32 GetLoc() const { return location; }
    VZ::UInt32 GetSize() const { return size; }
    bool IsEnabled() const { return enabled; }
    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    const VZ::Array<unsigned char>& Data() const { return data; }
    VZ::Array<unsigned char>& Data() { return data; }

private:
    bool enabled; // the cached bytes are those of the last successful exchange
    Access access;
    VZ::UInt32 location;
    VZ::UInt32 size;
    VZ::Array<unsigned char> data;
};

// Positions in serviceTable, in location order.
enum MDServiceIndex
{
    SRV_SUPPLY_INFO,
    SRV_RTC,
    SRV_HOME_POSITIONS,
    SRV_BOARD_CLIMATE,
    SRV_VALVES,
    SRV_COMPRESSOR,
    SRV_PRESSURE_SENSORS,
    SRV_DEPOT_FILLING_LEVEL,
    SRV_FANS,
#if PRODUCT_TAVRIN
    SRV_PERC_CALIBR_TABLE,
#endif
    SRV_SENSOR_SF6,
    SRV_SENSOR_SO2,
    SRV_SENSOR_HUM,
    SRV_SENSOR_HF,
    SRV_SENSOR_CO,
    SRV_SENSOR___,
    SRV_SENSOR_H2S,
    SRV_SENSOR_P6,
#if PRODUCT_PELLIX
    SRV_SENSOR_NOVEC,
#elif PRODUCT_TAVRIN
    SRV_SENSOR_HE,
#endif
    SRV_STORINGS,
    SRV_DEVICE_INFO,
    SRV_ENTER_APPL,
    SRV_ENTER_PGMLDR,
    SRV_POWERDOWN,
    SERVICE_COUNT
};

// Every entry of the map, sorted by ascending (unsigned) location. Built
// before and destroyed after every ordinary static object, so the cached bytes
// outlive the driver and its polling thread.
extern MDService serviceTable[SERVICE_COUNT];

extern const MDService& srvReadSupplyInfo;
extern const MDService& srvAccRTC;
extern const MDService& srvHomePositions;
extern const MDService& srvReadBoardClimate;
extern const MDService& srvAccValves;
extern const MDService& srvAccCompressor;
extern const MDService& srvReadPressureSensors;
extern const MDService& srvReadDepotFillingLevel;
extern const MDService& srvAccFans;
#if PRODUCT_TAVRIN
extern const MDService& srvAccPercCalibrTable;
#endif
extern const MDService& srvAccSensorSF6;
extern const MDService& srvAccSensorSO2;
extern const MDService& srvAccSensorHum;
extern const MDService& srvAccSensorHF;
extern const MDService& srvAccSensorCO;
extern const MDService& srvAccSensor__;
extern const MDService& srvAccSensorH2S;
extern const MDService& srvAccSensorP6;
#if PRODUCT_PELLIX
extern const MDService& srvAccSensorNovec;
#elif PRODUCT_TAVRIN
extern const MDService& srvAccSensorHe;
#endif
extern const MDService& srvAccStorings;
extern const MDService& srvReadDeviceInfo;
extern const MDService& srvEnterAppl;
extern const MDService& srvEnterPgmLdr;
extern const MDService& srvPowerdown;

// The entry that holds all of the message's bytes and allows its type, or
// null. A message may address part of an entry (one valve byte); one that
// reaches past an entry's end or lies in a gap belongs to none.
MDService* ChooseServiceFor(const MDMsg& msg);

// Big-endian numbers of the device's memory.
inline VZ::UInt16 ComposeUInt16(const VZ::UInt08* b)
{
    return VZ::MakeWord(b[0], b[1]);
}
inline VZ::SInt16 ComposeSInt16(const VZ::UInt08* b)
{
    return VZ::SInt16(ComposeUInt16(b));
}
inline VZ::UInt32 ComposeUInt32(const VZ::UInt08* b)
{
    return VZ::MakeLong(ComposeUInt16(b), ComposeUInt16(b + 2));
}
inline VZ::SInt32 ComposeSInt32(const VZ::UInt08* b)
{
    return VZ::SInt32(ComposeUInt32(b));
}

// Byte layouts inside the entries (offsets), valid ranges and markers.
namespace MDLayout {

constexpr VZ::UInt16 UNKNOWN16 = 0x8000;   // signed 16-bit fields
constexpr VZ::UInt08 NO_UNIT = 0x80;       // unit code of a sensor record
constexpr VZ::UInt08 CLOCK_UNKNOWN = 0xFF; // every byte of the clock
constexpr VZ::UInt08 COMMAND = 0x5E;       // '^': home positions, start application or loader

// Supply: source 0 battery, 1 line and charging, 2 line and charged, else unknown.
enum
{
    SUPPLY_SOURCE = 0,
    SUPPLY_VOLTAGE = 1 /* signed, 0.1 V */,
    SUPPLY_POWER_KEY = 3
};
enum
{
    RTC_YEAR = 0 /* 2 bytes */,
    RTC_MONTH = 2,
    RTC_DAY = 3,
    RTC_HOUR = 4,
    RTC_MINUTE = 5,
    RTC_SECOND = 6
};
enum
{
    CLIMATE_TEMPERATURE = 0,  // signed, degrees Celsius
    CLIMATE_REL_HUMIDITY = 1, // signed, percent
    CLIMATE_AIR_PRESSURE = 2  // unsigned 16 bit, hPa
};
constexpr int TEMPERATURE_MIN = -99, TEMPERATURE_MAX = 99;
constexpr int REL_HUMIDITY_MIN = 0, REL_HUMIDITY_MAX = 100;
constexpr int AIR_PRESSURE_MIN = 300, AIR_PRESSURE_MAX = 1100;
// Valves, compressor and fans: one byte each, 0 off or closed, 1 on or open,
// anything else a failure. Fan 1 drives valve VL.
enum
{
    STATE_OFF = 0,
    STATE_ON = 1
};
// Pressures: P1 to P5 as signed 32-bit thousandths of a bar at 4 x sensor.
constexpr int PRESSURE_STRIDE = 4;
constexpr int DEPOT_LEVEL_MAX = 100; // percent, unsigned byte

// Sensor record n lies at SENSOR_BASE + n x SENSOR_STRIDE.
constexpr VZ::UInt32 SENSOR_BASE = 0x10001100;
constexpr VZ::UInt32 SENSOR_STRIDE = 0x100;
enum
{
    SR_TYPE = 0,      // the sensor number; any other value: no sensor
    SR_VERSION = 1,   // binary-coded decimal
    SR_TAG = 2,       // SF6: calibration gas, 0 N2, 1 CF4
    SR_UNIT = 3,      // 0 degC, 1 degF, 2 ppmv, 3 ppmw, 4 vol%, 5 bar, 6 psi; NO_UNIT
    SR_RANGE_MIN = 4, // signed 16 bit, whole units
    SR_RANGE_MAX = 6, // signed 16 bit, whole units
    SR_MANF_DATE = 8, // year (2 bytes), month, day; all zero: unknown
    SR_SERIAL = 12,   // up to SR_SERIAL_SIZE characters, zero padded
    SR_SERIAL_SIZE = 8,
    SR_EXPECTANCY = 20,   // signed 16 bit, days
    SR_CAL_DATE = 22,     // as SR_MANF_DATE
    SR_CAL_VALIDITY = 26, // signed 16 bit, days
    SR_VALUE = 28,        // signed 32 bit, thousandths of the unit; kept by the device
    SR_PROFILE_SIZE = 28, // the bytes the program writes; the value follows as zeros
    SR_SIZE = 32
};

enum
{
    STORINGS_PUMP_BACKS = 0 /* signed 16 bit */,
    STORINGS_COMPRESSOR_TIME = 2 /* signed 32 bit, s */
};
constexpr int PUMP_BACKS_MAX = 30000;
constexpr VZ::SInt32 COMPRESSOR_TIME_MAX = 359999940;

enum
{
    INFO_APPL_TYPE = 0,
    INFO_APPL_VERS = 1,
    INFO_BOARD_TYPE = 2,
    INFO_BOARD_VERS = 3
};
constexpr int LOADER_APPL_TYPE_MAX = 15; // up to this the program loader runs

} // namespace MDLayout
