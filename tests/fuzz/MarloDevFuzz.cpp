// The bytes the device delivers, turned into readings: whatever the entries
// hold, every getter gives a value or its missing marker, and no sensor
// record, clock or counter can make the decoding fault. The input fills the
// readable entries of the map one after the other (the rest stays zero); the
// identification is the expected one, so that the driver connects.
#include "MarloDev.h"

#include "MDStandIn.h"
#include "Settings.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MDStandIn dev;
    std::size_t at = 0;
    for (const MDService& e : serviceTable) {
        if (!e.IsReadable() || &e == &srvReadDeviceInfo)
            continue;
        std::vector<VZ::UInt08> bytes(e.GetSize(), 0);
        for (VZ::UInt08& b : bytes)
            if (at < size)
                b = data[at++];
        dev.Set(e.GetLoc(), bytes);
    }
    MarloDev drv(dev);
    if (!drv.Connect(MarloDev::MODE_APPL))
        return 0;
    drv.Sweep();

    drv.GetSupplyInfo();
    drv.GetRTC();
    drv.GetBoardTemperature();
    drv.GetRelHumidity();
    drv.GetAirPressure();
    for (int v = 0; v < MarloDev::VALVE_NUM; ++v)
        drv.GetValve(MarloDev::Valve(v));
    drv.GetCompressor();
    drv.GetFan1();
    drv.GetFan2();
    for (int p = 0; p < MarloDev::PRESSENS_NUM; ++p)
        drv.GetPressure(MarloDev::PressureSensor(p));
    drv.GetDepotFillingLevel();
    drv.GetCompressorOperatingTime();
    drv.GetPumpBackProcesses();
    drv.GetAmountSO2();
    drv.GetAmountHF();
    drv.GetAmountCO();
    drv.GetAmountH2S();
    drv.GetHumidity();
    for (int s = 0; s <= 12; ++s) {
        const MarloDev::SensorProfile p = drv.GetSensorProfile(MarloDev::Sensor(s));
        BiC(p);
        drv.HasSensor(MarloDev::Sensor(s));
    }
    drv.HasSensors();
#if PRODUCT_ORVANE
    drv.GetAmountSF6();
    drv.GetAmount__();
    drv.GetPressureComp();
#else
    drv.GetAmountO2();
    drv.GetPressureP6();
    drv.GetHumidityState();
    drv.GetHumidityRemainingPauseTime();
    drv.PercCalibrTable();
#endif
#if PRODUCT_PELLIX
    settings.influenceO2Novec = def.influenceO2Novec;
    drv.GetAmountNovec();
    drv.AirPressureCorrection().setAxisGridPoints({0, 5, 10}, {700, 1000});
    drv.AirPressureCorrection().gridPointValue(1, 0) = 1e308;
    drv.GetAmountNovec();
#elif PRODUCT_TAVRIN
    drv.GetAmountSf6();
    drv.GetAmountHe();
#endif
    return 0;
}
