#pragma once
// The simulated Marlo device: its memory map with its own memory image, the
// program loader with its firmware image, and a small pneumatic model that
// moves the pressures, the depot's filling level and the gas contents at the
// sensors when valves and the compressor are switched (Pneumatics.cpp).
#include "Codec.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace MarloSim {

enum class Product
{
    Orvane,
    Pellix,
    Tavrin
};
bool ParseProduct(const std::string& name, Product& product);

// The entries of the memory map, as the device knows them.
enum Kind
{
    SUPPLY,
    RTC,
    HOME,
    CLIMATE,
    VALVES,
    COMPRESSOR,
    PRESSURES,
    DEPOT,
    FANS,
    CALTABLE,
    SENSOR,
    STORINGS,
    DEVINFO,
    ENTER_APPL,
    ENTER_PGMLDR,
    POWERDOWN
};

// The device's reaction to one request.
struct Reaction
{
    bool answered = false; // false: refused; the device stays silent
    std::string answer;    // without line end
    std::string notice;    // a line sent shortly after the answer (start-up banner), or empty
};

class Device
{
public:
    explicit Device(Product product);

    Reaction Execute(const Request& req);
    // Lets the given number of seconds pass: clock, counters, battery,
    // pneumatics, a pending power-down.
    void Tick(double seconds);

    bool IsOn() const { return on; }
    void PowerOff();
    // Switches the device on as after plugging it in: outputs off, the
    // application running when it is valid. Returns the start-up banner.
    std::string PowerOn();
    // Starts the program loader or the application; returns the banner.
    std::string EnterMode(bool loader);

    // Control channel. Keys and value forms are listed in the README.
    bool Set(const std::string& key, const std::string& value, std::string& error);
    bool Get(const std::string& key, std::string& value, std::string& error);
    // Raw bytes of the memory map (application) or the firmware image
    // (program loader), bypassing every rule of the device.
    bool Poke(std::uint32_t loc, const std::vector<std::uint8_t>& bytes);
    bool Peek(std::uint32_t loc, int count, std::vector<std::uint8_t>& bytes);
    bool Plug(int sensor, bool plugged);
    void SetDrain(double tenthsPerSecond) { drainRate = tenthsPerSecond; }
    void SetPhysics(bool enabled) { physics = enabled; }
    // A valve ("valve1" to "valve6") or the compressor sticks: from now on
    // it refuses its commands by silence, and from the first refused one on
    // its state reads as failed (7). "off" frees it (closed, off). "rtc":
    // clock writes go unanswered; "tag": a write of a sensor record is
    // answered but leaves the tag (the SF6 sensor's calibration gas).
    bool Fail(const std::string& part, bool on);
    // Faults of one record of the program loader's image at loc: the next
    // count writes there go unanswered and are not taken ("noack"), the next
    // count reads there answer with a wrong first byte ("badread"), or the
    // power fails during the next count writes there: the write is neither
    // answered nor taken, and the device starts afresh as when switched on,
    // its start-up line included ("powercut"); count < 0: for ever, 0: no
    // more.
    bool RecordFault(const std::string& kind, std::uint32_t loc, long count);
    // The device's clock runs these seconds ahead (a scaled time lets the
    // device live faster than the host).
    void Skew(double seconds) { clockSkew += seconds; }
    // The humidity sensor pauses ("short", "long") for its time, or for
    // seconds when that is not negative; "off" ends a pause.
    bool HumidityPause(const std::string& kind, double seconds);

    static const std::uint32_t SHORT_PAUSE = 0x11111111; // humidity markers
    static const std::uint32_t LONG_PAUSE = 0x22222222;

private:
    struct Region
    {
        Kind kind;
        std::uint32_t loc;
        std::uint32_t size;
        bool readable;
        bool writable;
        int sensor; // sensor number of a sensor record, else -1
        std::vector<std::uint8_t> bytes;
        bool plugged = true;                   // sensor records only
        std::array<std::uint8_t, 32> stored{}; // the record while unplugged
        std::uint8_t* Record() { return plugged ? bytes.data() : stored.data(); }
    };

    Region* Find(Kind kind, int sensor = -1);
    Region* Containing(std::uint32_t loc, int count);
    // The sensor record of a key "sensor.<n>.<field>" and the field's name;
    // null when n is no sensor of this product.
    Region* SensorKey(const std::string& key, std::string& field);
    // The switch or version byte a key of the control channel names, or null.
    bool* Flag(const std::string& key);
    std::uint8_t* Version(const std::string& key);
    void AddRegion(Kind kind, std::uint32_t loc, std::uint32_t size, bool readable, bool writable,
                   int sensor = -1);
    Reaction ExecuteAppl(const Request& req);
    Reaction ExecuteLoader(const Request& req);
    bool ApplyWrite(Region& r, std::vector<std::uint8_t>& next, std::string& banner);
    void Home();
    // A write to a stuck part: its state turns to failed (a stuck clock
    // keeps its time) and the write is refused.
    bool Stuck(Region& r, size_t off, int count);
    void RefreshClock();
    bool SetClock(const std::uint8_t* b);
    void WriteImage(std::uint32_t loc, const std::vector<std::uint8_t>& bytes);
    void CountImage();
    // The pneumatic model (Pneumatics.cpp).
    void RestPneumatics();
    void Pneumatics(double dt);
    void Flow(double h);
    void TakeSetReadings();
    void ShowReadings();
    // The compartment-pressure sensor reads the pressure at port 1.
    void ShowPort1();
    double Ambient();
    double DepotPressure();
    // The absolute pressure at port 1: the compartment, or without one the
    // line behind the closed coupling.
    double Port1Pressure() const { return compartmentSet ? compartment : port1Line; }
    double DepotLevel();
    void SetDepotLevel(double percent);
    void SetDepotGauge(double gauge);
    // What sensor i reads for an absolute pressure, in thousandths of a bar,
    // and the absolute pressure it reads against.
    std::int32_t Shown(int i, double absolute);
    double Reference(int i);
    // The compartment's content for sensor n in the sensor's unit, or "none".
    bool SetGas(int sensor, const std::string& value);
    std::uint8_t* SensorValue(int sensor);
    // A cleaning pulse flushes the inlet line and the cell with clean air.
    void CleaningPulse();
    // A leak ("inlet", ..., "valve1", ..., "vl") in millilitres a second per
    // bar.
    bool SetLeak(const std::string& name, const std::string& value);
    bool GetLeak(const std::string& name, std::string& value);
    long long HostSeconds() const;
    void TickHumidityPause(double dt);
    void EndHumidityPause();
    std::uint8_t LoaderType() const { return appValid ? 14 : 15; }
    // Takes one fault of faults at loc: true when it applies.
    static bool TakeFault(std::map<std::uint32_t, long>& faults, std::uint32_t loc);

    Product product;
    std::vector<Region> map;
    std::vector<std::uint8_t> flash; // program-loader address space
    bool on = true;
    bool loader = false;
    bool hasLoader = true;
    bool appValid = true;
    bool applStuck = false; // the application does not start: the loader stays
    std::map<std::uint32_t, long> noAck, badRead, powerCut; // record faults by location
    bool imageWritten = false;   // a new image was written whole: the application reports imageVers
    std::uint32_t imageSize;     // bytes of a whole image, from location 0
    bool newImage = true;        // the next image write starts a new image
    std::vector<bool> imageDone; // bytes of the new image written so far
    std::uint32_t imageLeft = 0; // bytes of [0, imageSize) not yet written
    bool bootline = true;
    std::uint8_t imageVers;
    std::uint8_t loaderVers = 0x12;
    bool clockValid = true;
    // The device clock holds local time as it was set, without time zone
    // or daylight saving: its reading, counted in seconds like UTC, minus
    // the host's clock.
    long long clockOffset = 0;
    double powerDownIn = -1; // seconds until a requested power-down, < 0: none
    double drainRate = 0;    // tenths of a volt per second on battery
    double drainRest = 0, compRest = 0;
    double clockSkew = 0; // seconds the device's clock runs ahead of the host's
    bool physics = true;
    double compartment;         // absolute bar at port 1
    bool compartmentSet = true; // false: no compartment, the coupling is closed
    double port1Line = 0;       // absolute bar in the closed line of port 1
    double port2 = -1;          // absolute bar of a container at port 2, < 0: none
    enum Leak
    {
        LEAK_INLET,
        LEAK_CELL,
        LEAK_BACK,
        LEAK_DEPOT,
        LEAK_PORT1,
        LEAK_PORT2,
        LEAK_V1,
        LEAK_V2,
        LEAK_V3,
        LEAK_V4,
        LEAK_V5,
        LEAK_VL,
        LEAK_NUM
    };
    std::array<double, LEAK_NUM> leaks{};     // millilitres a second per bar
    bool pulseRunning = false;                // the compressor runs: its stop ends a pulse
    bool port3 = false;                       // an external container at port 3
    std::array<double, 5> press{};            // P1 to P5, absolute bar (P4: see depotGas)
    double depotGas = 0;                      // bar x litre in the depot
    std::array<std::int32_t, 5> pressShown{}; // as last written into the map
    int depotShown = -1;
    std::int32_t portShown = 0; // the compartment-pressure sensor's value as last written
    std::array<bool, 6> valveStuck{};
    bool compressorStuck = false;
    bool rtcStuck = false; // clock writes go unanswered
    bool tagStuck = false; // sensor writes leave the tag as it is
    // Gas contents, per sensor number: what the compartment holds, what the
    // inlet line and the sensor cell hold now (in the sensor's unit).
    struct Gas
    {
        bool set = false;
        double value = 0, inlet = 0, cell = 0;
    };
    std::array<Gas, 13> gas{};
    // Pellix: the Novec 4710 sensor reads oxygen as well, this many percent
    // Novec 4710 per percent O2 ("novec.o2", 0 by default), while its value
    // follows the gas (gas.10 set).
    double novecPerO2 = 0;
    std::array<bool, 13> cleanSet{};     // clean air's content set for sensor N
    std::array<double, 13> cleanValue{}; // ... and its value
    std::uint32_t pauseMarker = 0;       // humidity marker shown, 0: no pause
    std::uint32_t pauseHeld = 0;         // the measured value before the pause
    double pauseLeft = 0;                // seconds
};

} // namespace MarloSim
