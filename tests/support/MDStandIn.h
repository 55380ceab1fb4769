#pragma once
// A stand-in for the Marlo device behind the driver, for tests that drive
// the driver and the layers above it step by step without a pseudo-terminal
// (see MarloDev.h). It answers reads from a byte image of the device's
// memory, takes every write into that image and records it, and can fall
// silent. It starts as a connected application of the product: every
// readable entry of the map answers (zero bytes), the identification is that
// of the firmware the program expects, and no sensor is plugged.
//
//     MDStandIn dev;
//     MarloDev drv(dev);
//     drv.Connect(MarloDev::MODE_APPL);
//     dev.SetPressure(MarloDev::PRESSENS_INLET, 1250);   // P1 = 1.25 bar
//     drv.Sweep();
//     drv.SetValve(MarloDev::VALVE_MAIN, true);
//     dev.Writes().back()  ->  {0x10000600, {1}}
//
// Device behaviour it keeps: the home-position command closes every valve
// and stops the compressor and fan 1; the start commands switch the
// identification between application and program loader (type 14).
#include "MDFirmware.h"
#include "MDMap.h"
#include "MDPort.h"
#include "MarloDev.h"

#include <functional>
#include <map>
#include <vector>

class MDStandIn : public MDExchange
{
public:
    struct Write
    {
        VZ::UInt32 loc;
        std::vector<VZ::UInt08> bytes;
        bool operator==(const Write& o) const { return loc == o.loc && bytes == o.bytes; }
    };

    MDStandIn()
    {
        for (const MDService& e : serviceTable)
            if (e.IsReadable())
                Set(e.GetLoc(), std::vector<VZ::UInt08>(e.GetSize(), 0));
        for (const MDService* r = &srvAccSensorSF6; r <= &srvAccSensorP6; ++r)
            Set(r->GetLoc(), std::vector<VZ::UInt08>(MDLayout::SR_SIZE, 0xFF));
#if PRODUCT_PELLIX
        Set(srvAccSensorNovec.GetLoc(), std::vector<VZ::UInt08>(MDLayout::SR_SIZE, 0xFF));
#elif PRODUCT_TAVRIN
        Set(srvAccSensorHe.GetLoc(), std::vector<VZ::UInt08>(MDLayout::SR_SIZE, 0xFF));
#endif
        SetApplication(true);
        // A believable device at rest: ambient air pressure and absolute
        // pressures about it, a valid clock, a charged battery.
        SetU16(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_AIR_PRESSURE, 1013);
        for (int p = 0; p < MarloDev::PRESSENS_NUM; ++p)
            SetPressure(p, 1013);
        Set(srvAccRTC.GetLoc(), {0x07, 0xE8, 3, 1, 12, 0, 0});
        // Line supply with the battery charged at 24.0 V.
        Set(srvReadSupplyInfo.GetLoc() + MDLayout::SUPPLY_SOURCE, {2});
        SetU16(srvReadSupplyInfo.GetLoc() + MDLayout::SUPPLY_VOLTAGE, 240);
    }

    // The device's bytes from loc on; the locations answer reads from now on.
    void Set(VZ::UInt32 loc, const std::vector<VZ::UInt08>& bytes)
    {
        for (size_t i = 0; i < bytes.size(); ++i)
            image[loc + VZ::UInt32(i)] = bytes[i];
    }
    void SetU16(VZ::UInt32 loc, VZ::UInt16 v)
    {
        Set(loc, {VZ::HiByte(v), VZ::LoByte(v)});
    }
    void SetU32(VZ::UInt32 loc, VZ::UInt32 v)
    {
        Set(loc, {VZ::UInt08(v >> 24), VZ::UInt08(v >> 16), VZ::UInt08(v >> 8), VZ::UInt08(v)});
    }
    std::vector<VZ::UInt08> Get(VZ::UInt32 loc, int n) const
    {
        std::vector<VZ::UInt08> bytes;
        for (int i = 0; i < n; ++i) {
            const auto it = image.find(loc + VZ::UInt32(i));
            bytes.push_back(it == image.end() ? 0 : it->second);
        }
        return bytes;
    }
    // The device no longer answers for these bytes.
    void Remove(VZ::UInt32 loc, int n)
    {
        for (int i = 0; i < n; ++i)
            image.erase(loc + VZ::UInt32(i));
    }

    // P1 to P5 (index 0 to 4) in thousandths of a bar.
    void SetPressure(int index, VZ::SInt32 milliBar)
    {
        SetU32(srvReadPressureSensors.GetLoc() + VZ::UInt32(MDLayout::PRESSURE_STRIDE * index),
               VZ::UInt32(milliBar));
    }
    // A plugged sensor with its unit, range (whole units) and measured value
    // (thousandths); tag 0, version 1.0, no dates.
    void SetSensor(int sensor, VZ::UInt08 unit, VZ::SInt16 rangeMin, VZ::SInt16 rangeMax, VZ::SInt32 value)
    {
        const VZ::UInt32 loc = RecordLoc(sensor);
        std::vector<VZ::UInt08> r(MDLayout::SR_SIZE, 0);
        r[MDLayout::SR_TYPE] = VZ::UInt08(sensor);
        r[MDLayout::SR_VERSION] = 0x10;
        r[MDLayout::SR_UNIT] = unit;
        Set(loc, r);
        SetU16(loc + MDLayout::SR_RANGE_MIN, VZ::UInt16(rangeMin));
        SetU16(loc + MDLayout::SR_RANGE_MAX, VZ::UInt16(rangeMax));
        SetValue(sensor, value);
    }
    void SetValue(int sensor, VZ::SInt32 value)
    {
        SetU32(RecordLoc(sensor) + MDLayout::SR_VALUE, VZ::UInt32(value));
    }
    void Unplug(int sensor)
    {
        Set(RecordLoc(sensor), std::vector<VZ::UInt08>(MDLayout::SR_SIZE, 0xFF));
    }
    static VZ::UInt32 RecordLoc(int sensor)
    {
        return MDLayout::SENSOR_BASE + VZ::UInt32(sensor) * MDLayout::SENSOR_STRIDE;
    }

    // The identification of the expected application, or of a program
    // loader with a valid application (type 14).
    void SetApplication(bool application)
    {
        Set(srvReadDeviceInfo.GetLoc(),
            {VZ::UInt08(application ? MDFW_INFO.applType : 14), MDFW_INFO.applVers.BCD(),
             VZ::UInt08(MDFW_INFO.boardType), MDFW_INFO.boardVers.BCD()});
    }

    // The next n exchanges go unanswered; -1: until Silent(0).
    void Silent(int n = -1)
    {
        silent = n;
    }
    // The next n start commands of the application are answered but the
    // device stays where it is (an application that needs longer to start).
    void IgnoreStarts(int n)
    {
        ignoredStarts = n;
    }

    const std::vector<Write>& Writes() const
    {
        return writes;
    }
    // The locations of the reads, in order.
    const std::vector<VZ::UInt32>& Reads() const
    {
        return reads;
    }
    void ClearLog()
    {
        writes.clear();
        reads.clear();
    }
    // Runs after a write was taken, before it is acknowledged.
    std::function<void(const Write&)> onWrite;

    bool Transceive(MDMsg& msg) override
    {
        const bool answer = silent == 0;
        if (silent > 0)
            --silent;
        const int n = msg.GetNum();
        if (msg.GetType() == MDMsg::READ) {
            reads.push_back(msg.GetLoc());
            for (int i = 0; i < n && answer; ++i) {
                const auto it = image.find(msg.GetLoc() + VZ::UInt32(i));
                if (it == image.end()) {
                    msg.Discard();
                    return false;
                }
                msg[i] = it->second;
            }
        } else {
            Write w{msg.GetLoc(), std::vector<VZ::UInt08>(msg.Data(), msg.Data() + n)};
            writes.push_back(w);
            if (answer) {
                Set(w.loc, w.bytes);
                React(w);
                if (onWrite)
                    onWrite(w);
            }
        }
        if (!answer)
            msg.Discard();
        return answer;
    }

private:
    void React(const Write& w)
    {
        if (w.loc == srvHomePositions.GetLoc() && w.bytes[0] == MDLayout::COMMAND) {
            Set(srvAccValves.GetLoc(), std::vector<VZ::UInt08>(srvAccValves.GetSize(), 0));
            Set(srvAccCompressor.GetLoc(), {0});
            Set(srvAccFans.GetLoc(), {0});
        } else if (w.loc == srvEnterAppl.GetLoc() && ignoredStarts > 0) {
            --ignoredStarts;
        } else if (w.loc == srvEnterAppl.GetLoc() || w.loc == srvEnterPgmLdr.GetLoc()) {
            SetApplication(w.loc == srvEnterAppl.GetLoc());
        }
    }

    std::map<VZ::UInt32, VZ::UInt08> image;
    std::vector<Write> writes;
    std::vector<VZ::UInt32> reads;
    int silent = 0;
    int ignoredStarts = 0;
};
