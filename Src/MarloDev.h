#pragma once
// The one driver of the Marlo device, and its one instance marloDev.
//
// It owns the serial line, a polling thread that keeps a byte cache of the
// device's memory map (serviceTable, MDMap.h) current, and the switching of
// the device between its application and its program loader. Everything else
// talks to the device only through it.
//
// Threads. The polling thread reads one entry of the map per pass, a pass
// every CFG::MDQueryInterval ms plus the exchange, in a fixed cyclic order
// (pressures three times a sweep), and copies the answer into the cache. It
// emits Changed() at most once every four passes, and only when a cached byte
// or the validity of an entry changed. Everything else runs on the GUI thread,
// or on a thread that connects for it:
//   - getters copy the bytes of one entry and decode them; they never wait
//     for the device or the line, and report invalid values (VZ::INVALID, an
//     invalid date-time, the *_FAILURE states, SUPSRC_UNKNOWN, the default
//     sensor profile) whenever the entry is not valid: not connected,
//     program-loader mode, or its last exchange failed;
//   - commands and direct reads are synchronous exchanges: each waits for the
//     poll pass that is on the line (or about to go out) to end and then uses
//     the line, so it waits for at most one pass and no poll pass is skipped;
//     a successful exchange in application mode is copied into the cache at
//     once, a failed one disables its entry until it answers again.
// Two locks: the line lock is held for a whole exchange (a poll pass or a
// synchronous exchange) and guards the line, the polling position and the
// owed home positions; the cache lock guards the cached bytes, the enabled
// flags and the change mark, and is held only to copy bytes, never across an
// exchange, a wait or a log line. Whoever needs both takes the line lock
// first. A device that falls silent therefore holds the line for its
// time-outs but no getter.
// A read, and a write of a state (valve, compressor, fan, clock), whose answer
// is lost or garbled goes out once more within the same exchange, so that
// one bad line on the wire costs no reading and fails no command; a second
// failure counts.
// Connecting takes a few hundred milliseconds with a device and seconds
// without one: the window runs it on a thread of its own. While a connection
// runs (Connect, or a procedure of several steps under a Connecting
// reservation), a Connect of another thread returns false and every exchange
// another thread asks for fails at once, without touching the line.
// Connected() and Disconnected() are emitted on the thread that calls Connect
// or Disconnect; Lost() and Recovered() exist for the receivers but nothing
// emits them. Receivers connect queued, so that no slot runs on the polling
// thread or a connecting one.
//
// Test seam. Apart from the line, the driver can run against a stand-in of
// the device's exchange (MDExchange below), for tests that drive the layers
// above step by step without a pseudo-terminal:
//
//     MDStandIn dev;                 // tests/support: answers from a byte image
//     MarloDev drv(dev);             // or marloDev.AttachStandIn(dev) ... Detach
//     drv.Connect(MarloDev::MODE_APPL);   // reads every entry once
//     dev.Set(0x10000800, {...});    // the device's new readings
//     drv.Sweep();                   // one whole poll sweep, synchronously
//     drv.GetPressure(...);          // sees them; dev.Writes() holds commands
//
// With a stand-in there is no line and, unless asked for, no polling thread:
// Sweep() and PollPasses(n) run the very passes of the polling thread on the
// caller's thread (Changed() included, emitted there), and Connect does not
// wait for the device to settle. Asked for, the polling thread runs against
// the stand-in as against the line (tests of the locking). The production
// path (the line and the polling thread) is the same code without the
// stand-in. The cache is serviceTable, one per program: only one driver
// object may use it at a time (the global marloDev has no line in a test
// unless the test opens it, see OpenLine).
#include "Conf.h"
#include "MDMap.h"
#include "MDPort.h"
#include "SLVersion.h"
#include "Types.h"
#include "VZArray.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZString.h"
#include "VZTypeDefs.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <thread>

#if PRODUCT_PELLIX
#include "Function2D.h"
#endif

// One exchange with the device: a request out, its response back. MDPort is
// the real one; a test stand-in answers from memory.
class MDExchange
{
public:
    // The contract of MDPort::Transceive: true when a matching response came;
    // msg then holds the bytes read (READ) or still the bytes written (WRITE).
    // Otherwise false with msg discarded.
    virtual bool Transceive(MDMsg& msg) = 0;
    // Drops one line that the device sent on its own (a start-up banner).
    virtual void Flush() {}
    // MDPort::TakeStartLine.
    virtual bool TakeStartLine() { return false; }

protected:
    ~MDExchange() = default;
};

class MarloDev : public QObject
{
    Q_OBJECT

public:
    enum Mode : VZ::SInt32
    {
        MODE_APPL = 0,   // the device runs its application
        MODE_PGMLDR = 1, // its program loader
        MODE_NONE = 2    // not connected
    };

    // Sensor numbers: the record at 0x10001100 + n x 0x100.
    enum Sensor : VZ::SInt32
    {
        SENSOR_SF6 = 0,
        SENSOR_SO2 = 1,
        SENSOR_HUM = 2,
        SENSOR_HF = 3,
        SENSOR_CO = 4,
        SENSOR___ = 5, // spare
        SENSOR_H2S = 6,
        SENSOR_P6 = 7, // compartment pressure
        SENSOR_NUM = 8,
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        SENSOR_O2 = 5, // in the spare sensor's place
#endif
#if PRODUCT_PELLIX
        SENSOR_NOVEC = 10, // Novec 4710, record at 0x10001B00
#elif PRODUCT_TAVRIN
        SENSOR_HE = 12, // He of the percentage sensor, record at 0x10001D00
#endif
        SENSOR_NONE = 128 // type of the default profile
    };

    enum PressureSensor : VZ::SInt32
    {
        PRESSENS_INLET = 0,
        PRESSENS_P1 = 0,
        PRESSENS_BACK = 1,
        PRESSENS_P2 = 1,
        PRESSENS_OPERATION = 2,
        PRESSENS_P3 = 2,
        PRESSENS_DEPOT = 3,
        PRESSENS_P4 = 3,
        PRESSENS_P5 = 4,
        PRESSENS_NUM = 5
    };

    enum Valve : VZ::SInt32
    {
        VALVE_MAIN = 0,
        VALVE_V1 = 0,
        VALVE_INLET = 1,
        VALVE_V2 = 1,
        VALVE_OUTLET = 2,
        VALVE_V3 = 2,
        VALVE_DEPOT = 3,
        VALVE_V4 = 3,
        VALVE_PR_OUTLET = 4,
        VALVE_V5 = 4,
        VALVE_FREERUN = 5,
        VALVE_V6 = 5,
        VALVE_NUM = 6
    };

    enum ValveState : VZ::SInt32
    {
        VALVE_CLOSE = 0,
        VALVE_OPEN = 1,
        VALVE_FAILURE = VZ::INVALID
    };
    enum CompressorState : VZ::SInt32
    {
        COMPRESSOR_OFF = 0,
        COMPRESSOR_ON = 1,
        COMPRESSOR_FAILURE = VZ::INVALID
    };
    enum FanState : VZ::SInt32
    {
        FAN_OFF = 0,
        FAN_ON = 1,
        FAN_FAILURE = VZ::INVALID
    };
    enum SupplySource : VZ::SInt32
    {
        SUPSRC_BATTERY = 0,
        SUPSRC_LINE_AND_CHARGING = 1,
        SUPSRC_LINE_AND_CHARGING_COMPLETE = 2,
        SUPSRC_UNKNOWN = 3
    };

    // The device identification.
    struct Info
    {
        VZ::SInt32 applType = VZ::INVALID; // up to 15 the program loader runs
        SVersion applVers;
        VZ::SInt32 boardType = VZ::INVALID;
        SVersion boardVers;
    };

    struct SupplyInfo
    {
        SupplySource source = SUPSRC_UNKNOWN;
        VZ::FixPnt1 voltage; // volts
        bool powerKey = false;
    };

    // The identity and calibration data of one sensor: its decoded record.
    // The default profile (type SENSOR_NONE) stands for "no sensor".
    class SensorProfile
    {
    public:
        bool operator==(const SensorProfile& o) const
        {
            return type == o.type && version == o.version && tag == o.tag && unit == o.unit &&
                   rangeMin == o.rangeMin && rangeMax == o.rangeMax && manfDate == o.manfDate &&
                   serial == o.serial && expectancy == o.expectancy && calDate == o.calDate &&
                   calValidity == o.calValidity;
        }
        bool operator!=(const SensorProfile& o) const { return !(*this == o); }

        Sensor type = SENSOR_NONE;
        SVersion version;
        VZ::UInt08 tag = 255;              // SF6: calibration gas, 0 N2, 1 CF4
        VZ::SInt32 unit = 128;             // unit code 0 to 6; 128 none
        VZ::SInt32 rangeMin = VZ::INVALID; // whole units of the sensor
        VZ::SInt32 rangeMax = VZ::INVALID;
        VZ::Date manfDate;
        VZ::String serial;                   // at most 8 characters
        VZ::SInt32 expectancy = VZ::INVALID; // days
        VZ::Date calDate;
        VZ::SInt32 calValidity = VZ::INVALID; // days from calDate
    };

    // Opens the line CFG::MDSerialDevice and starts the polling thread with
    // polling off (see OpenLine); logs and goes on without a line when that
    // fails.
    MarloDev();
    // A driver on a stand-in of the device's exchange: no line, and a
    // polling thread only when asked for.
    explicit MarloDev(MDExchange& standIn, bool pollingThread = false);
    // Ends the polling thread (after its current pass) and closes the line.
    ~MarloDev() override;
    MarloDev(const MarloDev&) = delete;
    MarloDev& operator=(const MarloDev&) = delete;

    // Connection.
    // Connects the device in MODE_APPL or MODE_PGMLDR (disconnecting first):
    // checks its board type, starts the wanted program in it, and in the
    // application reads every readable entry and switches polling on. True,
    // after Connected(), on success; false leaves MODE_NONE. False at once,
    // changing nothing, while another thread connects.
    bool Connect(Mode mode);
    // Polling off, every entry invalid; if connected: MODE_NONE, log and
    // Disconnected(). Nothing without a line, nor while another thread
    // connects.
    void Disconnect();
    Mode GetMode() const
    {
        return mode;
    }
    // In the application, the device left the last exchange unanswered (it
    // fell silent or its line is gone), until it answers one again. Known at
    // the first failed exchange, long before every reading has gone invalid.
    bool DeviceLost() const
    {
        return mode == MODE_APPL && !lineAnswers;
    }

    // Reserves the driver for a connection procedure of several steps on the
    // calling thread (connection attempts, identification reads), so that it
    // runs as one Connect does: meanwhile a Connect of another thread returns
    // false and every exchange of another thread fails at once. Connect takes
    // one itself; they nest on one thread. Owns() is false when another
    // thread's connection holds the driver: the steps then fail as well.
    class Connecting
    {
    public:
        explicit Connecting(MarloDev& drv) : drv(drv), owns(drv.Reserve()) {}
        ~Connecting()
        {
            if (owns)
                drv.Unreserve();
        }
        Connecting(const Connecting&) = delete;
        Connecting& operator=(const Connecting&) = delete;
        bool Owns() const { return owns; }

    private:
        MarloDev& drv;
        const bool owns;
    };
    // A connection runs on some thread.
    bool ConnectInFlight() const
    {
        return connector.load() != std::thread::id();
    }

    // Synchronous exchanges; data holds 1 to 64 bytes. False without a line
    // or without a matching answer (the bytes of data are then undefined).
    bool Read(VZ::UInt32 loc, VZ::Array<unsigned char>& data) const;
    bool Write(VZ::UInt32 loc, const VZ::Array<unsigned char>& data);
    // The device announced a start of its application or program loader
    // (switched on again, restarted) in an exchange since the last call.
    bool TakeRestart();
    // The cached bytes of one entry of serviceTable; false (data untouched)
    // outside MODE_APPL, false with data sized when the entry is not valid.
    bool ReadService(const MDService& entry, VZ::Array<unsigned char>& data) const;

    // Readings taken after a command. The exchanges on the line are counted
    // as they begin, and every cached entry keeps the count of the exchange
    // that last filled it or found it missing. A caller that switched
    // something and is about to judge a reading that the switch changes
    // takes Exchanges() once the switch has been acknowledged and asks for
    // the reading after it: when the cached one is not younger, its entry is
    // read now, synchronously, so that the getters give the device's state
    // after the switch. Without it a reading polled before the switch may
    // still stand in the cache when the judgement comes: one poll of the
    // pressures can outlast a pause of the caller (a slow answer, a busy
    // machine). A read that fails leaves the entry invalid, as a failed poll
    // does. Nothing happens outside MODE_APPL.
    //
    // The jobs call the Refresh functions from their step on the GUI thread
    // (JobStateMachine), which they hold meanwhile. A call whose entry is
    // young enough costs nothing; otherwise it waits for the exchange that
    // the polling thread may have on the line, then reads the entry itself
    // (RefreshSensor: Pellix's Novec 4710 reading two records); home
    // positions still owed go out first while the device answers. Each of
    // those exchanges takes a few ms on a good line (a sensor record about
    // 20 ms on the wire), 0.4 s with a silent device (a read's two tries),
    // up to the exchange's 1 s on a noisy one.
    std::uint64_t Exchanges() const
    {
        return exchanges.load();
    }
    void RefreshPressures(std::uint64_t after) const;
    void RefreshDepotFillingLevel(std::uint64_t after) const;
    // The records that the reading of sensor s is made of.
    void RefreshSensor(Sensor s, std::uint64_t after) const;

    // The device identification: cached in the application, else read
    // directly. False, with types VZ::INVALID and versions invalid, when
    // neither works.
    bool GetDevInfo(Info& info) const;
    bool PowerDown(); // writes the power-down delay CFG::PowerDownDelay
    // Every valve to its home position (and the compressor and fan 1 off);
    // true when the device acknowledged. An acknowledged one settles one that
    // is owed. untilAcknowledged: one the device did not acknowledge stays
    // owed, and the driver sends it again before its next exchange in
    // application mode (the polling thread's, or a command's) until the device
    // acknowledges it, so that a gas path left open when the line failed is
    // closed as soon as the device answers again. The end of a job asks for it.
    bool HomePositions(bool untilAcknowledged = false);
    // Home positions are owed (see above).
    bool HomePositionsOwed() const;
    // Owed home positions are no longer sent: a job that starts takes the
    // valves over, and they must not close them in the middle of it.
    void ForgoOwedHomePositions();

    // Readings from the cache.
    SupplyInfo GetSupplyInfo();
    VZ::DateTime GetRTC() const;
    Temperature GetBoardTemperature() const; // whole degrees, -99 to 99 °C
    VZ::SInt32 GetRelHumidity() const;       // percent, 0 to 100
    VZ::SInt32 GetAirPressure() const;       // hPa, 300 to 1100
    ValveState GetValve(Valve v) const;
    CompressorState GetCompressor() const;
    FanState GetFan1() const;
    FanState GetFan2() const;
    Pressure GetPressure(PressureSensor s) const;
    VZ::SInt32 GetDepotFillingLevel() const;       // percent
    VZ::SInt32 GetCompressorOperatingTime() const; // whole minutes
    VZ::SInt32 GetPumpBackProcesses() const;       // 0 to 30000
#if !PRODUCT_TAVRIN
    VZ::FixPnt1 GetAmountSF6() const; // percent by volume
#endif
    VZ::FixPnt3 GetAmountSO2() const; // ppm by volume
    VZ::FixPnt3 GetAmountHF() const;
    VZ::FixPnt3 GetAmountCO() const;
    // Down to ten units below its range; readings below the range are raised
    // to it unless the inspection mode is on.
    VZ::FixPnt3 GetAmountH2S() const;
#if PRODUCT_ORVANE
    VZ::FixPnt3 GetAmount__() const; // spare sensor
    // All six units from the dew point of the humidity sensor, the air
    // pressure and P1; all VZ::INVALID when one of them is missing.
    Humidity GetHumidity() const;
    Pressure GetPressureComp() const; // compartment pressure P6
#else
    // Percent; Pellix reads values below 0.3 as 0.
    VZ::FixPnt2 GetAmountO2() const;
    Pressure GetPressureP6() const; // compartment pressure P6
    // As in Orvane, and it follows the heating pause of the humidity sensor,
    // which it reports by two markers instead of a value: the humidity state
    // becomes 2 (short pause) or 3 (long pause) and the pause timer starts on
    // entering that state; the humidity is then missing in every unit. Any
    // other value is state 1 and stops the timer; no record is state 0.
    Humidity GetHumidity();
    // Calls GetHumidity() and returns the humidity state: 0 no record, 1
    // measuring, 2 or 3 heating pause.
    int GetHumidityState();
    // Whole seconds left on the pause timer; VZ::INVALID while it does not run.
    int GetHumidityRemainingPauseTime() const;
    // The active calibration table of the percentage sensor: 0 (SF6), 1 (He)
    // or VZ::INVALID.
    int PercCalibrTable() const;
#endif
#if PRODUCT_PELLIX
    // Percent, corrected for the ambient air pressure by the grid
    // AirPressureCorrection() and for the O2 cross influence of the settings.
    VZ::FixPnt1 GetAmountNovec() const;
    Function2D& AirPressureCorrection()
    {
        return airPressureCorrection;
    }
    const Function2D& AirPressureCorrection() const
    {
        return airPressureCorrection;
    }
    // Tells the device which calibration table the percentage sensor uses;
    // a write the device does not take is logged.
    void SelectPercCalibrTable(int table);
#elif PRODUCT_TAVRIN
    // Percent, each only while its calibration table is active.
    VZ::FixPnt1 GetAmountSf6() const;
    VZ::FixPnt1 GetAmountHe() const;
    // True when the device took the table; the cache shows it at once.
    bool SelectPercCalibrTable(int table);
#endif
    // The decoded record; the default profile when it is not cached or its
    // type byte is not s.
    SensorProfile GetSensorProfile(Sensor s) const;
    // The sensor is plugged and known (Tavrin: SF6 and He only while their
    // calibration table is active).
    bool HasSensor(Sensor s) const;
    // Any of the sensors 0 to 7 (Tavrin: and He).
    bool HasSensors() const;
    // The cached 32-byte record of sensor s; true only when it is valid and
    // its type byte is s.
    bool GetSensorData(Sensor s, VZ::Array<unsigned char>& data) const;

    // Commands: one synchronous write each; true when the device acknowledged.
    bool SetValve(Valve v, bool open);
    bool SetCompressor(bool on);
    bool SetFan1(bool on); // fan 1 also drives the valve VL
    bool SetFan2(bool on);
    // All seven clock bytes 0xFF for an invalid date-time.
    bool SetRTC(const VZ::DateTime& dt);
    void ZeroizeCompressorOperatingTime();
    // A count outside 0 to 30000 is written as the missing marker.
    bool SetPumpBackProcesses(VZ::SInt32 n);
    // Counts one pump-back process: the cached count, or when the cache has
    // none the count read from the device, plus one (30000 stays); writes
    // nothing and returns false when the count cannot be read, so that an
    // unreadable counter never overwrites the stored one.
    bool IncPumpBackProcesses();
    // Writes the record of p.type (0 to 7); false for any other type.
    bool SetSensorProfile(const SensorProfile& p);
    // Writes data (28 bytes) and four zero bytes as the record of s (0 to 7).
    bool SetSensorData(Sensor s, const VZ::Array<unsigned char>& data);

    // The line. The constructor opens it (a board path, taken relative to
    // the working directory in the host build) and starts the polling thread
    // with polling off. OpenLine does the same again, for instance once the
    // board root of a test holds the simulated device; CloseLine disconnects,
    // ends the polling thread and closes the line (or drops the stand-in).
    bool OpenLine(const char* boardPath);
    void CloseLine();
    bool HasLine() const
    {
        return standIn || port.IsOpen();
    }

    // Test seam (see the top of this file).
    // Drops the line (CloseLine) and works on the stand-in until CloseLine;
    // with pollingThread its polling thread runs against it.
    void AttachStandIn(MDExchange& standIn, bool pollingThread = false);
    // Runs n poll passes on the calling thread, exactly as the polling thread
    // does (nothing while polling is off). Only without a polling thread.
    void PollPasses(int n);
    // How many hold the line or ask for it: a poll pass, exchanges.
    int LineQueue() const
    {
        return lineLock.Queue();
    }
    // One whole sweep of the polling order.
    void Sweep()
    {
        PollPasses(SweepLength());
    }
    static int SweepLength();
    // The polling thread's pause between two passes, CFG::MDQueryInterval ms
    // by default; tests of long jobs shorten it together with the job clock
    // and the simulated device's time.
    void SetQueryInterval(int ms)
    {
        queryInterval = ms > 0 ? ms : CFG::MDQueryInterval;
    }
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // The clock of the humidity pause timer, in milliseconds (steady by
    // default), so that tests can let a pause run out.
    void SetPauseClock(std::function<qint64()> msClock);
#endif

signals:
    void Connected();
    void Disconnected();
    void Lost();
    void Recovered();
    void Changed();

private:
    // The line lock: granted in the order of asking, so that a synchronous
    // exchange that asks while a poll pass holds or awaits the line goes right
    // after that pass, before the next one. Neither a pass is skipped nor a
    // command kept waiting for more than the pass ahead of it. Held for a
    // whole exchange; lockable with std::lock_guard.
    class LineLock
    {
    public:
        void lock();
        void unlock();
        // Holders and askers.
        int Queue() const;

    private:
        mutable std::mutex turns; // held only to draw or end a turn
        std::condition_variable turnEnded;
        std::uint64_t drawn = 0;
        std::uint64_t serving = 0;
    };

    static void* MDThreadMain(void* owner);
    bool StartThread();
    void StopThread();
    // One pass of the polling order; the caller holds the line lock and
    // polling is on. True when Changed() is due.
    bool PollPass();
    void MDCreateReq(MDMsg& msg);
    // Delivers an answer (or its absence) into the cache under the cache
    // lock; the caller holds the line lock, so that no later exchange's bytes
    // are overwritten by older ones.
    void MDDeliverRsp(MDMsg& msg) const;
    // One exchange, the line lock held: owed home positions first, then msg,
    // once more when it may be repeated; an acknowledged home command reads
    // back what it switched, and a read of those switches answered before
    // owed home positions went out is asked again.
    bool Exchange(MDMsg& msg) const;
    bool Attempt(MDMsg& msg, int attempts) const;
    bool Repeatable(const MDMsg& msg) const;
    // A read of the valves, the compressor or the fans.
    bool MovedByHome(const MDMsg& msg) const;
    void SettleHomePositions() const;
    // One synchronous exchange: takes the line after the pass that holds it
    // or asked for it, exchanges and carries the result into the cache;
    // then, still holding the line, runs `then` (when given) with the
    // result. True when answered; false at once while another thread
    // connects.
    bool Transceive(MDMsg& msg, const std::function<void(bool answered)>& then = nullptr) const;
    // Carries a synchronous exchange into the cache (application mode only);
    // takes only the cache lock.
    void PopulateService(const MDMsg& msg) const;
    // The entry's cached bytes come from an exchange that began after
    // `after`; else it is read now.
    void Refresh(const MDService& entry, std::uint64_t after) const;
    // The caller holds the cache lock.
    void Stamp(const MDService& entry) const;
    // The caller holds the cache lock.
    void DisableAll();
    bool ReadDevInfo(Info& info) const;
    bool WriteByte(VZ::UInt32 loc, VZ::UInt08 byte);
    bool Send(VZ::UInt32 loc, const VZ::Array<unsigned char>& data,
              const std::function<void(bool answered)>& then) const;
    void Settle() const;
    bool Reserve();
    void Unreserve();
    // Another thread's connection holds the driver.
    bool HeldByOtherThread() const
    {
        const std::thread::id holder = connector.load();
        return holder != std::thread::id() && holder != std::this_thread::get_id();
    }

    // Shared steps of the readings.
    bool ReadByte(const MDService& entry, int offset, VZ::UInt08& b) const;
    // A switch byte: 0 off or closed, 1 on or open, else (or not cached) VZ::INVALID.
    VZ::SInt32 SwitchState(const MDService& entry, int offset) const;
    // The measured value of a sensor record inside the record's range, with
    // that range; VZ::INVALID for a missing record or a value outside it.
    VZ::FixPnt3 RangeCheckedValue(Sensor s, VZ::FixPnt3* min = nullptr, VZ::FixPnt3* max = nullptr) const;
    Pressure PressureOfRecord(Sensor s) const;
    Humidity HumidityOfDewPoint(VZ::FixPnt3 dewPoint) const;

    // Changed only by Connect and Disconnect; read by every thread.
    std::atomic<Mode> mode{MODE_NONE};
    MDPort port;
    MDExchange* standIn = nullptr;
    pthread_t mdThread{};
    bool mdThreadStarted = false;
    std::atomic<bool> mdThreadAlive{false};
    // Guards the line, mdSrvIndex, pollMsg, mdEventAgility, lineAnswers,
    // switchReadBacks and the writes of homeOwed and mdCachingEnabled.
    mutable LineLock lineLock;
    // The cache lock: held only to copy bytes. Guards the cached bytes and
    // enabled flags of serviceTable and mdChanged. Taken after the line lock
    // when both are needed.
    mutable std::mutex cacheMutex;
    // The polling thread's start (mdThreadAlive set) and its sleep between
    // passes, ended early by StopThread.
    std::mutex threadMutex;
    std::condition_variable threadCond;
    VZ::SInt32 mdSrvIndex = 0;
    // Written by the poll passes and by the synchronous exchanges that read
    // back what the home positions switched.
    mutable bool mdChanged = false;
    // Home positions owed to the device (HomePositions); read without a lock.
    mutable std::atomic<bool> homeOwed{false};
    // The last exchange was answered; read by any thread.
    mutable std::atomic<bool> lineAnswers{true};
    // Exchanges begun on the line; written under the line lock. turn: the
    // count of the exchange that the line lock's holder runs now.
    mutable std::atomic<std::uint64_t> exchanges{0};
    mutable std::uint64_t turn = 0;
    // Per entry of serviceTable, the turn that last filled it or found it
    // missing; guarded by the cache lock.
    mutable std::uint64_t stamps[SERVICE_COUNT] = {};
    // The switches a home command sets on its own, and how many of them
    // (the last ones of the list) the polling thread still has to read back.
    static const MDService* const homeSwitches[3];
    mutable VZ::SInt32 switchReadBacks = 0;
    VZ::SInt32 mdEventAgility = 0;
    std::atomic<bool> mdCachingEnabled{false};
    std::atomic<int> queryInterval{CFG::MDQueryInterval};
    MDMsg pollMsg;
    int settleMs = 200; // the device's time to start a program
    // The thread whose connection holds the driver (none: no connection
    // runs), and how deeply its reservations nest.
    std::atomic<std::thread::id> connector{};
    int connectDepth = 0;

#if PRODUCT_PELLIX
    Function2D airPressureCorrection;
#endif
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // Tells the remaining time of a heating pause; runs out on its own.
    class PauseTimer
    {
    public:
        void Start(qint64 now, int ms) { deadline = now + ms; }
        void Stop() { deadline = -1; }
        bool IsActive(qint64 now) const { return deadline >= 0 && now < deadline; }
        qint64 Remaining(qint64 now) const { return IsActive(now) ? deadline - now : -1; }

    private:
        qint64 deadline = -1;
    };
    int humidityState = 1;
    PauseTimer humidityPauseTimer;
    std::function<qint64()> pauseClock;
#endif
};

extern MarloDev marloDev;

// Text form of a sensor profile in the measurement file: its eleven fields
// joined by ",". Reading starts from the default profile and takes the text
// only when it has exactly eleven pieces.
VZ::String BiC(const MarloDev::SensorProfile& value);
void BiC(const VZ::String& text, MarloDev::SensorProfile& value);

// A pressure of the compartment sensor P6 with its profile: "n.v." for
// another sensor, the end of the range as "> ..." at or above it.
QString PrintPressureComp(const Pressure& pressure, const MarloDev::SensorProfile& profile);
