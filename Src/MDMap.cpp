#include "MDMap.h"

using namespace VZ;

MDService::MDService(Access a, UInt32 loc, SInt32 n)
    : enabled(false), access(a), location(loc), size(n > 0 ? UInt32(n) : 0u)
{
    data.SetSize(SInt32(size), 0xFF);
}

namespace {
const MDService::Access R = MDService::READ;
const MDService::Access W = MDService::WRITE;
const MDService::Access RW = MDService::BOTH;
} // namespace

// The driver object lives in another unit, and the order of static
// construction between units is open: the priority puts the table first in
// and last out.
__attribute__((init_priority(200))) MDService serviceTable[SERVICE_COUNT] = {
    MDService(R, 0x10000100, 4),  // supply and battery
    MDService(RW, 0x10000200, 7), // real-time clock
    MDService(W, 0x10000300, 1),  // command: valves to home positions
    MDService(R, 0x10000500, 4),  // board climate
    MDService(RW, 0x10000600, 6), // valves V1 to V6
    MDService(RW, 0x10000700, 1), // compressor
    MDService(R, 0x10000800, 20), // pressures P1 to P5
    MDService(R, 0x10000900, 1),  // depot filling level
    MDService(RW, 0x10000A00, 2), // fans 1 and 2
#if PRODUCT_TAVRIN
    MDService(RW, 0x10000A20, 1), // active calibration table of the percentage sensor
#endif
    MDService(RW, 0x10001100, 32), // sensor record 0, SF6
    MDService(RW, 0x10001200, 32), // 1, SO2
    MDService(RW, 0x10001300, 32), // 2, humidity
    MDService(RW, 0x10001400, 32), // 3, HF
    MDService(RW, 0x10001500, 32), // 4, CO
    MDService(RW, 0x10001600, 32), // 5, spare (O2 in Pellix and Tavrin)
    MDService(RW, 0x10001700, 32), // 6, H2S
    MDService(RW, 0x10001800, 32), // 7, P6 compartment pressure
#if PRODUCT_PELLIX
    MDService(RW, 0x10001B00, 32), // 10, Novec 4710
#elif PRODUCT_TAVRIN
    MDService(RW, 0x10001D00, 32), // 12, He
#endif
    MDService(RW, 0x10002000, 6), // stored counters
    MDService(R, 0xFFFFFFF0, 4),  // device identification
    MDService(W, 0xFFFFFFF8, 1),  // command: start the application
    MDService(W, 0xFFFFFFF9, 1),  // command: start the program loader
    MDService(W, 0xFFFFFFFA, 1),  // command: power down
};

const MDService& srvReadSupplyInfo = serviceTable[SRV_SUPPLY_INFO];
const MDService& srvAccRTC = serviceTable[SRV_RTC];
const MDService& srvHomePositions = serviceTable[SRV_HOME_POSITIONS];
const MDService& srvReadBoardClimate = serviceTable[SRV_BOARD_CLIMATE];
const MDService& srvAccValves = serviceTable[SRV_VALVES];
const MDService& srvAccCompressor = serviceTable[SRV_COMPRESSOR];
const MDService& srvReadPressureSensors = serviceTable[SRV_PRESSURE_SENSORS];
const MDService& srvReadDepotFillingLevel = serviceTable[SRV_DEPOT_FILLING_LEVEL];
const MDService& srvAccFans = serviceTable[SRV_FANS];
#if PRODUCT_TAVRIN
const MDService& srvAccPercCalibrTable = serviceTable[SRV_PERC_CALIBR_TABLE];
#endif
const MDService& srvAccSensorSF6 = serviceTable[SRV_SENSOR_SF6];
const MDService& srvAccSensorSO2 = serviceTable[SRV_SENSOR_SO2];
const MDService& srvAccSensorHum = serviceTable[SRV_SENSOR_HUM];
const MDService& srvAccSensorHF = serviceTable[SRV_SENSOR_HF];
const MDService& srvAccSensorCO = serviceTable[SRV_SENSOR_CO];
const MDService& srvAccSensor__ = serviceTable[SRV_SENSOR___];
const MDService& srvAccSensorH2S = serviceTable[SRV_SENSOR_H2S];
const MDService& srvAccSensorP6 = serviceTable[SRV_SENSOR_P6];
#if PRODUCT_PELLIX
const MDService& srvAccSensorNovec = serviceTable[SRV_SENSOR_NOVEC];
#elif PRODUCT_TAVRIN
const MDService& srvAccSensorHe = serviceTable[SRV_SENSOR_HE];
#endif
const MDService& srvAccStorings = serviceTable[SRV_STORINGS];
const MDService& srvReadDeviceInfo = serviceTable[SRV_DEVICE_INFO];
const MDService& srvEnterAppl = serviceTable[SRV_ENTER_APPL];
const MDService& srvEnterPgmLdr = serviceTable[SRV_ENTER_PGMLDR];
const MDService& srvPowerdown = serviceTable[SRV_POWERDOWN];

MDService* ChooseServiceFor(const MDMsg& msg)
{
    const UInt32 loc = msg.GetLoc();
    const UInt32 num = msg.GetNum();
    if (loc < serviceTable[0].GetLoc() || num == 0)
        return nullptr;
    // The entry with the greatest location not above loc.
    SInt32 lo = 0, hi = SERVICE_COUNT - 1;
    while (lo < hi) {
        const SInt32 mid = lo + (hi - lo + 1) / 2;
        if (serviceTable[mid].GetLoc() <= loc)
            lo = mid;
        else
            hi = mid - 1;
    }
    MDService& entry = serviceTable[lo];
    if (msg.GetType() == MDMsg::READ ? !entry.IsReadable() : !entry.IsWritable())
        return nullptr;
    if (num > entry.GetSize() || loc - entry.GetLoc() > entry.GetSize() - num)
        return nullptr;
    return &entry;
}
