/*
 * Simulates the memory of the device behind the request lines: a map of regions, each with a
 * location range, access rights and bytes, and a flash image for the program loader. Execute hands
 * a parsed request to the application or the loader, whichever runs, and returns a Reaction that
 * holds the answer, if any, and perhaps a start-up line. Tick moves the running times, the battery
 * and the pneumatics on, while the clock is worked out from the host's time. Set, Get, Poke and
 * Peek reach the same memory for the control side, past the access rights that requests are held
 * to. The constructor builds the map before all else, because many methods use the result of Find
 * without a test.
 */
#include "Device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

namespace MarloSim {

namespace {

const std::uint8_t CMD = 0x5E; // '^': the byte of the home-position and start commands
// The most negative number of each width stands for "invalid" in the signed fields; Encode and
// Decode translate between it and that word.
const std::uint32_t MARK32 = 0x80000000u;
const std::uint32_t MARK16 = 0x8000u;
const std::uint32_t FLASH_SIZE = 0x10000;
// The firmware images the programs carry: 25,538 bytes for the application
// type 16, 22,106 for type 55.
const std::uint32_t IMAGE_SIZE_16 = 25538;
const std::uint32_t IMAGE_SIZE_55 = 22106;
// P1 (inlet) and P3 (operation) measure absolute pressure: the program
// compares them with the air pressure. P2 (back pressure), P4 (depot) and
// P5 measure the difference to ambient: their limits of a few hundredths of
// a bar and the depot's end pressures below zero make sense only so.
const bool GAUGE[5] = {false, true, false, true, true};
const double AMBIENT_DEFAULT = 1.013; // bar, when the air pressure is unknown

// Seconds since 1970 of a local date and time taken as it stands, without
// time zone or daylight saving.
long long Seconds(const std::tm& tm)
{
    // timegm may normalise the structure it is given, so it gets a copy.
    std::tm t = tm;
    return (long long)::timegm(&t);
}

// The host's local time of this moment, counted like Seconds.
long long LocalNow()
{
    // Counting local fields as if they were UTC makes the result differ from std::time by the
    // host's offset: two hours ahead of UTC, it is 7200 larger.
    const std::time_t now = std::time(nullptr);
    std::tm tm;
    localtime_r(&now, &tm);
    return Seconds(tm);
}

// How the bytes of a field map to text. S16M and MILLI know an invalid mark, MILLI counts
// thousandths, DATE is a two-byte year with a byte each for month and day, and STR8 is text padded
// with zeros.
enum Format
{
    U8,
    S8,
    U16,
    S16M,
    S32,
    MILLI,
    BCD,
    DATE,
    STR8,
    HEX32
};

struct Field
{
    const char* key;
    int offset;
    Format format;
};

// Decode reads this many bytes, so the width has to agree with what Encode writes. A format
// without a case here would have width 0.
int Width(Format f)
{
    switch (f) {
    case U8:
    case S8:
    case BCD:
        return 1;
    case U16:
    case S16M:
        return 2;
    case DATE:
    case S32:
    case MILLI:
    case HEX32:
        return 4;
    case STR8:
        return 8;
    }
    return 0;
}

// The month is tested first because it indexes DAYS. By the leap rule 2000 and 2024 have a 29
// February, 2100 does not.
bool DaysOk(int year, int month, int day)
{
    static const int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Writes to b only once the text has passed its checks, so a refused value leaves the field as it
// was. The error text is set in advance and means something only when the result is false.
bool Encode(Format f, const std::string& text, std::uint8_t* b, std::string& error)
{
    long long v = 0;
    error = "bad value \"" + text + "\"";
    switch (f) {
    case U8:
    case S8:
    case U16:
    case S32: {
        const long long lo = f == U8 || f == U16 ? 0 : f == S8 ? -128 : -2147483647LL - 1;
        const long long hi = f == U8 ? 255 : f == S8 ? 127 : f == U16 ? 65535 : 2147483647LL;
        if (!ParseInt(text, v) || v < lo || v > hi)
            return false;
        PutBE(b, Width(f), std::uint32_t(v));
        return true;
    }
    case S16M:
        if (text == "invalid") {
            PutBE(b, 2, MARK16);
            return true;
        }
        if (!ParseInt(text, v) || v < -32768 || v > 32767)
            return false;
        PutBE(b, 2, std::uint32_t(v));
        return true;
    case MILLI:
        if (text == "invalid") {
            PutBE(b, 4, MARK32);
            return true;
        }
        // The smallest 32-bit number is left out of the range because its bytes are the invalid
        // mark.
        if (!ParseMilli(text, v) || v < -2147483647LL || v > 2147483647LL)
            return false;
        PutBE(b, 4, std::uint32_t(v));
        return true;
    case HEX32:
        // ParseInt already stops at 0xFFFFFFFF, so only the lower end needs a test. "0x80000000"
        // and "-2147483648" give the same four bytes.
        if (!ParseInt(text, v) || v < -2147483647LL - 1)
            return false;
        PutBE(b, 4, std::uint32_t(v));
        return true;
    case BCD:
        return ParseVersion(text, b[0]);
    case DATE: {
        if (text == "none") {
            PutBE(b, 4, 0);
            return true;
        }
        int y, m, d;
        char rest;
        // The extra %c catches text after the day: "2023-03-14x" converts four items, not three,
        // and is refused.
        if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &rest) != 3 || y < 0 || y > 65535)
            return false;
        PutBE(b, 2, std::uint32_t(y));
        b[2] = std::uint8_t(m);
        b[3] = std::uint8_t(d);
        return true;
    }
    case STR8:
        if (text.size() > 8)
            return false;
        // Clearing first pads a shorter text with zeros, so nothing of a longer one remains. Eight
        // characters fill the field and leave no terminator.
        std::memset(b, 0, 8);
        std::memcpy(b, text.data(), text.size());
        return true;
    }
    return false;
}

// Reverse of Encode: the text it gives is accepted by Encode for the same format. For STR8 the
// number in raw is not used, as eight bytes do not fit into it.
std::string Decode(Format f, const std::uint8_t* b)
{
    const std::uint32_t raw = GetBE(b, Width(f));
    char buf[40];
    switch (f) {
    case U8:
    case U16:
        return std::to_string(raw);
    case S8:
        return std::to_string(int(std::int8_t(raw)));
    case S32:
        return std::to_string(std::int32_t(raw));
    // The cast to the signed type of the same width restores the sign: the bytes FF C4 are 65476
    // in raw and -60 as int16_t.
    case S16M:
        return raw == MARK16 ? "invalid" : std::to_string(int(std::int16_t(raw)));
    case MILLI:
        return raw == MARK32 ? "invalid" : FormatMilli(std::int32_t(raw));
    case HEX32:
        std::snprintf(buf, sizeof buf, "0x%08X", raw);
        return buf;
    case BCD:
        return FormatVersion(b[0]);
    case DATE:
        if (raw == 0)
            return "none";
        std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", unsigned(GetBE(b, 2)), b[2], b[3]);
        return buf;
    case STR8:
        // The limit of 8 matters because a full field has no terminator.
        return std::string(reinterpret_cast<const char*>(b), strnlen(reinterpret_cast<const char*>(b), 8));
    }
    return "";
}

// Layout of the 32-byte sensor record, the same as the constructor fills in. "value" and "raw"
// share offset 28: one shows the four bytes as thousandths, the other as a hexadecimal number.
const Field SENSOR_FIELDS[] = {
    {"type", 0, U8},          {"version", 1, BCD}, {"tag", 2, U8},         {"unit", 3, U8},
    {"min", 4, S16M},         {"max", 6, S16M},    {"manf", 8, DATE},      {"serial", 12, STR8},
    {"expectancy", 20, S16M}, {"cal", 22, DATE},   {"validity", 26, S16M}, {"value", 28, MILLI},
    {"raw", 28, HEX32},
};

// The sensors each product carries, with measuring unit, range, a measured
// value in thousandths of the unit and the tag byte.
struct SensorDefault
{
    // Also sets the region's location, 0x10001100 + number * 0x100, so sensor 10 lies at
    // 0x10001B00.
    int number;
    std::uint8_t unit;
    int rangeMin, rangeMax;
    std::int32_t value;
    // With false the record is built all the same, and the slot is then emptied through Plug.
    bool plugged;
};

// As an example, {2, 0, -60, 20, -40000, true} is sensor 2 with unit code 0, a range of -60 to 20,
// a value of -40.000 and the sensor in its slot.
const SensorDefault ORVANE_SENSORS[] = {
    {0, 4, 0, 100, 98500, true}, {1, 2, 0, 100, 400, true},  {2, 0, -60, 20, -40000, true},
    {3, 2, 0, 20, 0, true},      {4, 2, 0, 500, 1500, true}, {5, 2, 0, 100, 0, false},
    {6, 2, 0, 100, 0, true},     {7, 5, 0, 10, 1013, true},
};
const SensorDefault PELLIX_SENSORS[] = {
    {0, 4, 0, 100, 0, false}, {1, 2, 0, 100, 0, false},  {2, 0, -60, 20, -40000, true},
    {3, 2, 0, 20, 0, false},  {4, 2, 0, 500, 0, false},  {5, 4, 0, 25, 800, true},
    {6, 2, 0, 100, 0, false}, {7, 5, 0, 10, 1013, true}, {10, 4, 0, 100, 5000, true},
};
const SensorDefault TAVRIN_SENSORS[] = {
    {0, 4, 0, 100, 1200, true}, {1, 2, 0, 100, 0, false},  {2, 0, -60, 20, -40000, true},
    {3, 2, 0, 20, 0, false},    {4, 2, 0, 500, 0, false},  {5, 4, 0, 25, 500, true},
    {6, 2, 0, 100, 0, false},   {7, 5, 0, 10, 1013, true}, {12, 4, 0, 100, 300, true},
};

// Ties a control key to a place in the map; offset counts from the start of the region that kind
// names.
struct Key
{
    const char* key;
    Kind kind;
    int offset;
    Format format;
};

} // namespace

bool ParseProduct(const std::string& name, Product& product)
{
    if (name == "Orvane")
        product = Product::Orvane;
    else if (name == "Pellix")
        product = Product::Pellix;
    else if (name == "Tavrin")
        product = Product::Tavrin;
    else
        return false;
    return true;
}

// Adds all regions first and fills them afterwards, since Find can return only what AddRegion has
// put into the map. Flash starts as 0xFF, and no byte of an image counts as written yet.
Device::Device(Product p) : product(p), flash(FLASH_SIZE, 0xFF), imageDone(FLASH_SIZE)
{
    const bool orvane = product == Product::Orvane;
    imageVers = orvane ? 0x54 : 0x63;
    imageSize = orvane ? IMAGE_SIZE_16 : IMAGE_SIZE_55;
    // The two flags say whether requests may read and write the region. If regions overlapped,
    // Containing would return the one added first.
    AddRegion(SUPPLY, 0x10000100, 4, true, false);
    AddRegion(RTC, 0x10000200, 7, true, true);
    AddRegion(HOME, 0x10000300, 1, false, true);
    AddRegion(CLIMATE, 0x10000500, 4, true, false);
    AddRegion(VALVES, 0x10000600, 6, true, true);
    AddRegion(COMPRESSOR, 0x10000700, 1, true, true);
    AddRegion(PRESSURES, 0x10000800, 20, true, false);
    AddRegion(DEPOT, 0x10000900, 1, true, false);
    AddRegion(FANS, 0x10000A00, 2, true, true);
    // The firmware of Pellix and Tavrin (application type 55) keeps the
    // active calibration table of the percentage sensor; Orvane's has none.
    if (!orvane)
        AddRegion(CALTABLE, 0x10000A20, 1, true, true);
    const SensorDefault* sensors = orvane                       ? ORVANE_SENSORS
                                   : product == Product::Pellix ? PELLIX_SENSORS
                                                                : TAVRIN_SENSORS;
    const size_t nSensors = orvane                       ? std::size(ORVANE_SENSORS)
                            : product == Product::Pellix ? std::size(PELLIX_SENSORS)
                                                         : std::size(TAVRIN_SENSORS);
    for (size_t i = 0; i < nSensors; ++i)
        AddRegion(SENSOR, 0x10001100u + std::uint32_t(sensors[i].number) * 0x100u, 32, true, true,
                  sensors[i].number);
    AddRegion(STORINGS, 0x10002000, 6, true, true);
    AddRegion(DEVINFO, 0xFFFFFFF0, 4, true, false);
    AddRegion(ENTER_APPL, 0xFFFFFFF8, 1, false, true);
    AddRegion(ENTER_PGMLDR, 0xFFFFFFF9, 1, false, true);
    AddRegion(POWERDOWN, 0xFFFFFFFA, 1, false, true);

    std::uint8_t* supply = Find(SUPPLY)->bytes.data();
    supply[0] = 2;             // on line, battery charged
    PutBE(supply + 1, 2, 252); // a charged pack, well above the low-battery warning
    std::uint8_t* climate = Find(CLIMATE)->bytes.data();
    climate[0] = 25;
    climate[1] = 40;
    PutBE(climate + 2, 2, 1013);
    Find(DEPOT)->bytes[0] = 10;
    depotShown = 10;
    std::uint8_t* storings = Find(STORINGS)->bytes.data();
    PutBE(storings, 2, 12);
    PutBE(storings + 2, 4, 7200);
    std::uint8_t* info = Find(DEVINFO)->bytes.data();
    info[0] = orvane ? 16 : 55;
    info[1] = imageVers;
    info[2] = 17;
    info[3] = 0x20;

    RestPneumatics();
    // The device starts on local time: its clock is HostSeconds plus this offset, and HostSeconds
    // counts in UTC.
    clockOffset = LocalNow() - (long long)std::time(nullptr);

    // Sensors calibrated two months ago for a year.
    const std::time_t calTime = std::time(nullptr) - 60 * 86400;
    std::tm cal;
    localtime_r(&calTime, &cal);
    for (size_t i = 0; i < nSensors; ++i) {
        const SensorDefault& d = sensors[i];
        std::uint8_t b[32] = {};
        b[0] = std::uint8_t(d.number);
        b[1] = 0x10;
        b[3] = d.unit;
        PutBE(b + 4, 2, std::uint32_t(d.rangeMin));
        PutBE(b + 6, 2, std::uint32_t(d.rangeMax));
        PutBE(b + 8, 2, 2023);
        b[10] = 3;
        b[11] = 14;
        const std::string serial =
            "SN" + std::to_string(230100 + d.number); // eight characters, no terminator
        // Copies exactly eight characters, which holds while 230100 + number has six digits:
        // sensor 12 gives "SN230112".
        std::memcpy(b + 12, serial.data(), 8);
        PutBE(b + 20, 2, 3650);
        PutBE(b + 22, 2, std::uint32_t(cal.tm_year + 1900));
        b[24] = std::uint8_t(cal.tm_mon + 1);
        b[25] = std::uint8_t(cal.tm_mday);
        PutBE(b + 26, 2, 365);
        PutBE(b + 28, 4, std::uint32_t(d.value));
        // The finished record has to be in the region before Plug runs, because emptying the slot
        // saves the region's current bytes as the stored record.
        std::copy(b, b + 32, Find(SENSOR, d.number)->bytes.begin());
        if (!d.plugged)
            Plug(d.number, false);
    }
    ShowPort1();
    RefreshClock();
}

void Device::AddRegion(Kind kind, std::uint32_t loc, std::uint32_t size, bool readable, bool writable,
                       int sensor)
{
    map.push_back(Region{kind, loc, size, readable, writable, sensor, std::vector<std::uint8_t>(size, 0)});
}

// Both kind and number have to match, which tells the sensors apart. Null means this product has
// no such region, as with CALTABLE in Orvane.
Device::Region* Device::Find(Kind kind, int sensor)
{
    for (Region& r : map)
        if (r.kind == kind && r.sensor == sensor)
            return &r;
    return nullptr;
}

// The whole span has to lie in one region, so a request across two neighbours finds nothing.
// Testing loc first keeps the subtraction from wrapping. For location 0x10000102 and count 3, 2 +
// 3 = 5 is more than the 4 bytes of SUPPLY, and the result is null.
Device::Region* Device::Containing(std::uint32_t loc, int count)
{
    for (Region& r : map)
        if (loc >= r.loc && std::uint64_t(loc - r.loc) + std::uint64_t(count) <= r.size)
            return &r;
    return nullptr;
}

// Splits a key such as "sensor.7.value" into the region of sensor 7 and the field name "value".
// The field name is not checked here; null means that the key has another form or the sensor does
// not exist.
Device::Region* Device::SensorKey(const std::string& key, std::string& field)
{
    const std::string prefix = "sensor.";
    const size_t dot = key.find('.', prefix.size());
    long long n;
    if (key.compare(0, prefix.size(), prefix) != 0 || dot == std::string::npos ||
        !ParseInt(key.substr(prefix.size(), dot - prefix.size()), n))
        return nullptr;
    field = key.substr(dot + 1);
    return Find(SENSOR, int(n));
}

// bytes is what requests see, and stored keeps the record while the sensor is out. False means
// that there is no such sensor.
bool Device::Plug(int sensor, bool plugged)
{
    Region* r = Find(SENSOR, sensor);
    if (!r)
        return false;
    // Emptying a slot twice would copy its 0xFF bytes over stored and lose the record.
    if (r->plugged == plugged)
        return true;
    if (plugged) {
        std::copy(r->stored.begin(), r->stored.end(), r->bytes.begin());
    } else {
        // An empty slot reads as all 0xFF: its type byte is no sensor number.
        std::copy(r->bytes.begin(), r->bytes.end(), r->stored.begin());
        std::fill(r->bytes.begin(), r->bytes.end(), 0xFF);
    }
    r->plugged = plugged;
    return true;
}

// While the device is off, the Reaction comes back without an answer. Otherwise loader decides
// which program sees the request.
Reaction Device::Execute(const Request& req)
{
    if (!on)
        return Reaction();
    return loader ? ExecuteLoader(req) : ExecuteAppl(req);
}

// A refused request returns early with answered not set, so the other side gets silence and no
// error code. ApplyWrite decides on the new content; before it, only Stuck and the clock refresh
// touch the region.
Reaction Device::ExecuteAppl(const Request& req)
{
    Reaction re;
    Region* r = Containing(req.loc, req.count);
    if (!r || (req.write ? !r->writable : !r->readable))
        return re;
    const size_t off = req.loc - r->loc;
    // The clock's bytes are as old as the last refresh. A read must show the present time, and a
    // partial write takes its untouched bytes from here.
    if (r->kind == RTC)
        RefreshClock();
    if (!req.write) {
        re.answered = true;
        re.answer = FormatAnswer(req, std::vector<std::uint8_t>(r->bytes.begin() + long(off),
                                                                r->bytes.begin() + long(off) + req.count));
        return re;
    }
    if (req.write && Stuck(*r, off, req.count))
        return re;
    // Lays the request over a copy of the whole region, so that ApplyWrite judges the complete
    // content: a new hour alone is checked together with the date already there.
    std::vector<std::uint8_t> next = r->bytes;
    std::copy(req.data.begin(), req.data.end(), next.begin() + long(off));
    const bool binary = r->kind == VALVES || r->kind == COMPRESSOR || r->kind == FANS || r->kind == CALTABLE;
    // One byte above 1 refuses the whole write, and none of its other bytes take effect.
    for (std::uint8_t b : req.data)
        if (binary && b > 1)
            return re;
    if (!ApplyWrite(*r, next, re.notice))
        return re;
    re.answered = true;
    re.answer = FormatAnswer(req, {});
    return re;
}

// next holds the full new content of the region. The write is stored or its command carried out,
// and false leaves the request unanswered. Command regions do not keep the byte written to them;
// banner takes the start-up line when a mode change gives one.
bool Device::ApplyWrite(Region& r, std::vector<std::uint8_t>& next, std::string& banner)
{
    switch (r.kind) {
    case RTC:
        // Seven bytes of 0xFF mark the clock as invalid, the same pattern that RefreshClock shows
        // while it is so.
        if (std::all_of(next.begin(), next.end(), [](std::uint8_t b) { return b == 0xFF; })) {
            clockValid = false;
            RefreshClock();
            return true;
        }
        return SetClock(next.data());
    case HOME:
        if (next[0] != CMD)
            return false;
        Home();
        return true;
    case SENSOR:
        // Only a present sensor keeps a profile, and only its own; the
        // measured value belongs to the device.
        if (!r.plugged || next[0] != r.sensor)
            return false;
        // A sensor that knows one calibration gas keeps it: the device takes
        // the record, the sensor ignores the new gas.
        if (tagStuck)
            next[2] = r.bytes[2];
        std::copy(r.bytes.begin() + 28, r.bytes.end(), next.begin() + 28);
        r.bytes = next;
        return true;
    case VALVES:
    case COMPRESSOR:
    case FANS:
    case CALTABLE:
    case STORINGS:
        r.bytes = next;
        return true;
    case ENTER_APPL:
        return next[0] == CMD; // already running
    case ENTER_PGMLDR:
        if (next[0] != CMD)
            return false;
        // The command is answered even without a loader; the application then just runs on.
        if (hasLoader)
            banner = EnterMode(true);
        return true;
    case POWERDOWN:
        // Starts the countdown that Tick runs. The answer still goes out, and a delay of 0
        // switches the device off at the next Tick.
        powerDownIn = next[0];
        return true;
    default:
        return false;
    }
}

// Tests three ranges in turn: the identification, the two start commands and the flash image. What
// fits none of them gets no answer.
Reaction Device::ExecuteLoader(const Request& req)
{
    Reaction re;
    // Summed in 64 bits, because 0xFFFFFFFF + 1 would wrap to 0 in 32 and pass the flash test
    // below.
    const std::uint64_t end = std::uint64_t(req.loc) + std::uint64_t(req.count);
    if (req.loc >= 0xFFFFFFF0u && end <= 0xFFFFFFF4u && !req.write) {
        const std::uint8_t* info = Find(DEVINFO)->bytes.data();
        // The first two bytes describe the loader in place of the application; the other two are
        // those of DEVINFO and stay the same in both modes.
        const std::vector<std::uint8_t> id = {LoaderType(), loaderVers, info[2], info[3]};
        const size_t off = req.loc - 0xFFFFFFF0u;
        re.answer = FormatAnswer(
            req, std::vector<std::uint8_t>(id.begin() + long(off), id.begin() + long(off) + req.count));
    } else if (req.write && req.count == 1 && (req.loc == 0xFFFFFFF8u || req.loc == 0xFFFFFFF9u)) {
        // The loader knows its identification, the two start commands and
        // its image; the application's map, the power-down command with it,
        // does not apply here.
        if (req.data[0] != CMD)
            return re;
        // When the application cannot start, the command is answered all the same and the loader
        // stays.
        if (req.loc == 0xFFFFFFF8u && appValid && !applStuck)
            re.notice = EnterMode(false);
        re.answer = FormatAnswer(req, {});
    } else if (end <= FLASH_SIZE) {
        if (req.write) {
            // Comes before the write, so the record is lost and not just its answer. Returning
            // here also leaves a powercut fault at the same location unused.
            if (TakeFault(noAck, req.loc))
                return re;
            if (TakeFault(powerCut, req.loc)) {
                // Off and on again before the record was taken: no answer,
                // the start-up line of the program it starts.
                PowerOff();
                re.notice = PowerOn();
                return re;
            }
            WriteImage(req.loc, req.data);
            re.answer = FormatAnswer(req, {});
        } else {
            std::vector<std::uint8_t> bytes(flash.begin() + long(req.loc), flash.begin() + long(end));
            // Inverts a byte of the answer only. Flash keeps its content, so a read after the
            // fault has run out gives the stored byte.
            if (TakeFault(badRead, req.loc))
                bytes[0] = std::uint8_t(~bytes[0]);
            re.answer = FormatAnswer(req, bytes);
        }
    } else {
        return re;
    }
    re.answered = true;
    return re;
}

// The first image write after a start replaces the application: from then
// on it is invalid, and it is valid again only once every byte of a whole
// image has been written, so that an interrupted upgrade leaves the device
// in its program loader. Writing a record again (as verifying does) keeps
// a whole image whole.
void Device::WriteImage(std::uint32_t loc, const std::vector<std::uint8_t>& bytes)
{
    // EnterMode sets newImage, so this runs for the first record after a start and drops the marks
    // of earlier records. CountImage has to follow the fill, as it counts the cleared marks.
    if (newImage) {
        newImage = false;
        appValid = false;
        imageWritten = false;
        std::fill(imageDone.begin(), imageDone.end(), false);
        CountImage();
    }
    std::copy(bytes.begin(), bytes.end(), flash.begin() + long(loc));
    for (std::uint32_t i = loc; i < loc + bytes.size(); ++i) {
        // Only the first write of a byte inside the image lowers the count, so the mark is tested
        // before it is set. With an imageSize of 100, a 64-byte record at location 64 takes off
        // 36.
        if (!imageDone[i] && i < imageSize)
            --imageLeft;
        imageDone[i] = true;
    }
    // Testing appValid keeps later rewrites from repeating this step. imageWritten tells EnterMode
    // that the version shown has to change.
    if (imageLeft == 0 && !appValid) {
        appValid = true;
        imageWritten = true;
    }
}

// Counts afresh the image bytes not yet written. imageSize must not exceed FLASH_SIZE, or the
// range would run past the marks; Set checks this.
void Device::CountImage()
{
    imageLeft = std::uint32_t(std::count(imageDone.begin(), imageDone.begin() + long(imageSize), false));
}

// Starts the loader or the application: brings the valves and motors to rest through Home and
// makes the next image write begin a new image. The result is the start-up line, or empty when
// bootline is off.
std::string Device::EnterMode(bool toLoader)
{
    loader = toLoader;
    newImage = true;
    Home();
    std::uint8_t* info = Find(DEVINFO)->bytes.data();
    // The version changes only after a whole image has arrived. Until then info[1] keeps its
    // value, including one given through Set.
    if (!loader && imageWritten) {
        info[1] = imageVers; // the application that was just written
        imageWritten = false;
    }
    if (!bootline)
        return "";
    return loader ? "Marlo program loader V" + FormatVersion(loaderVers)
                  : "Marlo application V" + FormatVersion(info[1]);
}

// Drops a power-down still pending, and starts the loader when there is no valid application or it
// is made to fail.
std::string Device::PowerOn()
{
    on = true;
    powerDownIn = -1;
    return EnterMode(!appValid || applStuck);
}

// count says how many requests at loc fail. A negative count never runs out, 0 removes the fault,
// and a new count replaces the old one.
bool Device::RecordFault(const std::string& kind, std::uint32_t loc, long count)
{
    if (kind != "noack" && kind != "badread" && kind != "powercut")
        return false;
    std::map<std::uint32_t, long>& faults = kind == "noack" ? noAck : kind == "badread" ? badRead : powerCut;
    if (count == 0)
        faults.erase(loc);
    else
        faults[loc] = count;
    return true;
}

// Uses up one count each time it returns true: with a count of 2, the second call erases the entry
// and the third returns false. loc has to be the start of the request; a fault inside the record
// is not found.
bool Device::TakeFault(std::map<std::uint32_t, long>& faults, std::uint32_t loc)
{
    const auto it = faults.find(loc);
    if (it == faults.end())
        return false;
    if (it->second > 0 && --it->second == 0)
        faults.erase(it);
    return true;
}

// Leaves the regions and the flash as they are; the valves are closed at the next start, by
// EnterMode.
void Device::PowerOff()
{
    on = false;
    powerDownIn = -1;
}

void Device::Home()
{
    // Every valve closed; the compressor and the fan-driven valve stop too.
    // A stuck part stays as it is.
    std::uint8_t* v = Find(VALVES)->bytes.data();
    for (size_t i = 0; i < valveStuck.size(); ++i)
        if (!valveStuck[i])
            v[i] = 0;
    if (!compressorStuck)
        Find(COMPRESSOR)->bytes[0] = 0;
    Find(FANS)->bytes[0] = 0;
}

// Gives each stuck valve or compressor that the write touches the state 7, and true makes
// ExecuteAppl drop the request. One stuck valve in the range refuses the whole write, so the
// others in it keep their state.
bool Device::Stuck(Region& r, size_t off, int count)
{
    bool refused = false;
    if (r.kind == VALVES) {
        for (size_t i = off; i < off + size_t(count); ++i) {
            if (valveStuck[i]) {
                r.bytes[i] = 7;
                refused = true;
            }
        }
    } else if (r.kind == COMPRESSOR && compressorStuck) {
        r.bytes[0] = 7;
        refused = true;
    } else if (r.kind == RTC && rtcStuck) {
        refused = true; // the clock runs on as it was
    }
    return refused;
}

// Makes a part stick or frees it again. The digit of a valve's name counts from 1, so "valve3" is
// index 2; an unknown name gives false.
bool Device::Fail(const std::string& part, bool failing)
{
    bool* stuck = nullptr;
    std::uint8_t* state = nullptr;
    if (part == "rtc") {
        rtcStuck = failing;
        return true;
    }
    if (part == "tag") {
        tagStuck = failing;
        return true;
    }
    if (part == "appl") {
        applStuck = failing;
        return true;
    }
    if (part == "compressor") {
        stuck = &compressorStuck;
        state = &Find(COMPRESSOR)->bytes[0];
    } else if (part.size() == 6 && part.compare(0, 5, "valve") == 0 && part[5] >= '1' && part[5] <= '6') {
        const size_t i = size_t(part[5] - '1');
        stuck = &valveStuck[i];
        state = &Find(VALVES)->bytes[i];
    } else {
        return false;
    }
    *stuck = failing;
    // A freed part must not keep the 7 that Stuck left, while a state of 0 or 1 stays.
    if (!failing && *state > 1)
        *state = 0;
    return true;
}

// floor makes a skew of -0.5 count as -1. A plain cast would turn everything between -1 and 1 into
// 0.
long long Device::HostSeconds() const
{
    return (long long)std::time(nullptr) + (long long)std::floor(clockSkew);
}

// Fills the region from the host's time and clockOffset, so its bytes are just a copy. Anything
// else written there lasts until the next call.
void Device::RefreshClock()
{
    std::uint8_t* b = Find(RTC)->bytes.data();
    if (!clockValid) {
        std::fill(b, b + 7, 0xFF);
        return;
    }
    const std::time_t t = std::time_t(HostSeconds() + clockOffset);
    std::tm tm;
    // clockOffset already contains the step to local time; localtime_r would add it a second time.
    gmtime_r(&t, &tm);
    PutBE(b, 2, std::uint32_t(tm.tm_year + 1900));
    b[2] = std::uint8_t(tm.tm_mon + 1);
    b[3] = std::uint8_t(tm.tm_mday);
    b[4] = std::uint8_t(tm.tm_hour);
    b[5] = std::uint8_t(tm.tm_min);
    b[6] = std::uint8_t(tm.tm_sec);
}

// Stores no time, only its distance from HostSeconds: a clock set ten seconds ahead keeps that
// lead as the host's time goes on. A refused time changes nothing.
bool Device::SetClock(const std::uint8_t* b)
{
    const int year = int(GetBE(b, 2));
    // The date has to be checked first, because timegm would accept 31 February and turn it into a
    // day in March.
    if (year < 1970 || year > 2105 || !DaysOk(year, b[2], b[3]) || b[4] > 23 || b[5] > 59 || b[6] > 59)
        return false;
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = b[2] - 1;
    tm.tm_mday = b[3];
    tm.tm_hour = b[4];
    tm.tm_min = b[5];
    tm.tm_sec = b[6];
    clockOffset = Seconds(tm) - HostSeconds();
    clockValid = true;
    RefreshClock();
    return true;
}

void Device::Tick(double dt)
{
    if (!on)
        return;
    // A negative value means that no power-down is pending.
    if (powerDownIn >= 0) {
        powerDownIn -= dt;
        if (powerDownIn <= 0) {
            PowerOff();
            return;
        }
    }
    RefreshClock();
    std::uint8_t* storings = Find(STORINGS)->bytes.data();
    if (Find(COMPRESSOR)->bytes[0] == 1) {
        // Keeps the fraction for the next call: with a dt of 0.4 the third call reaches 1.2, adds
        // 1 to the running time and keeps 0.2. Cutting off each dt by itself would add nothing.
        compRest += dt;
        const std::uint32_t whole = std::uint32_t(compRest);
        compRest -= whole;
        PutBE(storings + 2, 4, GetBE(storings + 2, 4) + whole);
    }
    std::uint8_t* supply = Find(SUPPLY)->bytes.data();
    const std::uint32_t volts = GetBE(supply + 1, 2);
    // The voltage falls only while the source byte is 0. The invalid mark has to be left out,
    // since the limit at 0 below would turn it into a plain 0.
    if (supply[0] == 0 && drainRate > 0 && volts != MARK16) {
        drainRest += drainRate * dt;
        const int step = int(drainRest);
        drainRest -= step;
        PutBE(supply + 1, 2, std::uint32_t(std::max(0, int(std::int16_t(volts)) - step)));
    }
    Pneumatics(dt);
    TickHumidityPause(dt);
}

// Writes without regard to access rights or allowed values. In loader mode the location means
// flash, and the bytes do not count towards a received image. Bytes put into the clock region last
// until the next RefreshClock.
bool Device::Poke(std::uint32_t loc, const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        return false;
    if (loader) {
        if (std::uint64_t(loc) + bytes.size() > FLASH_SIZE)
            return false;
        std::copy(bytes.begin(), bytes.end(), flash.begin() + long(loc));
        return true;
    }
    Region* r = Containing(loc, int(bytes.size()));
    if (!r)
        return false;
    std::copy(bytes.begin(), bytes.end(), r->bytes.begin() + long(loc - r->loc));
    return true;
}

// Like Poke it ignores the access rights, so it can show regions that a request may not read.
bool Device::Peek(std::uint32_t loc, int count, std::vector<std::uint8_t>& bytes)
{
    if (count < 1)
        return false;
    if (loader) {
        if (std::uint64_t(loc) + std::uint64_t(count) > FLASH_SIZE)
            return false;
        bytes.assign(flash.begin() + long(loc), flash.begin() + long(loc) + count);
        return true;
    }
    Region* r = Containing(loc, count);
    if (!r)
        return false;
    if (r->kind == RTC)
        RefreshClock();
    bytes.assign(r->bytes.begin() + long(loc - r->loc), r->bytes.begin() + long(loc - r->loc) + count);
    return true;
}

namespace {

// The offsets have to match the layout that the constructor sets up. "calibtable" has no region in
// Orvane, so Set and Get test what Find returns.
const Key KEYS[] = {
    {"source", SUPPLY, 0, U8},
    {"voltage", SUPPLY, 1, S16M},
    {"powerkey", SUPPLY, 3, U8},
    {"temp", CLIMATE, 0, S8},
    {"relhum", CLIMATE, 1, S8},
    {"air", CLIMATE, 2, U16},
    {"valve1", VALVES, 0, U8},
    {"valve2", VALVES, 1, U8},
    {"valve3", VALVES, 2, U8},
    {"valve4", VALVES, 3, U8},
    {"valve5", VALVES, 4, U8},
    {"valve6", VALVES, 5, U8},
    {"compressor", COMPRESSOR, 0, U8},
    {"p1", PRESSURES, 0, MILLI},
    {"p2", PRESSURES, 4, MILLI},
    {"p3", PRESSURES, 8, MILLI},
    {"p4", PRESSURES, 12, MILLI},
    {"p5", PRESSURES, 16, MILLI},
    {"depot", DEPOT, 0, U8},
    {"fan1", FANS, 0, U8},
    {"fan2", FANS, 1, U8},
    {"calibtable", CALTABLE, 0, U8},
    {"pumpbacks", STORINGS, 0, S16M},
    {"comptime", STORINGS, 2, S32},
    {"appltype", DEVINFO, 0, U8},
    {"applvers", DEVINFO, 1, BCD},
    {"boardtype", DEVINFO, 2, U8},
    {"boardvers", DEVINFO, 3, BCD},
};

} // namespace

// Returns the switch itself, so Set can write and Get can read through the same lookup. Null tells
// them that the key is something else.
bool* Device::Flag(const std::string& key)
{
    return key == "appvalid"   ? &appValid
           : key == "loader"   ? &hasLoader
           : key == "bootline" ? &bootline
                               : nullptr;
}

// The two versions are kept outside the map; imagevers reaches DEVINFO when the application starts
// after a whole image has been written.
std::uint8_t* Device::Version(const std::string& key)
{
    return key == "imagevers" ? &imageVers : key == "loadervers" ? &loaderVers : nullptr;
}

// Tries the special keys first, then versions and switches, then sensor fields and the KEYS table.
// The error starts as the bad-value text, and a branch replaces it when the reason is another one.
bool Device::Set(const std::string& key, const std::string& value, std::string& error)
{
    error = "bad value \"" + value + "\"";
    long long n;
    if (key == "rtc") {
        if (value == "invalid") {
            clockValid = false;
        } else if (value == "now") {
            clockValid = true;
            // Taking the distance from HostSeconds cancels clockSkew, so the clock shows the
            // host's actual local time at this moment.
            clockOffset = LocalNow() - HostSeconds();
        } else {
            int y, mo, d, h, mi, s;
            char rest;
            if (std::sscanf(value.c_str(), "%d-%d-%dT%d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &rest) != 6 ||
                y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0)
                return false;
            const std::uint8_t b[7] = {std::uint8_t(y >> 8), std::uint8_t(y), std::uint8_t(mo),
                                       std::uint8_t(d),      std::uint8_t(h), std::uint8_t(mi),
                                       std::uint8_t(s)};
            if (!SetClock(b))
                return false;
        }
        RefreshClock();
        return true;
    }
    if (key == "compartment") {
        if (value == "none") {
            compartmentSet = false;
            port1Line = Ambient();
            return true;
        }
        if (!ParseMilli(value, n) || n < 0)
            return false;
        compartment = n / 1000.0;
        compartmentSet = true;
        return true;
    }
    if (key == "port2") {
        if (value == "none") {
            // -1 can stand for "none" because negative pressures are refused below.
            port2 = -1;
            press[4] = Ambient();
            return true;
        }
        if (!ParseMilli(value, n) || n < 0)
            return false;
        port2 = n / 1000.0;
        return true;
    }
    if (key.compare(0, 5, "leak.") == 0) {
        if (SetLeak(key.substr(5), value))
            return true;
        // GetLeak is called only to learn whether the key exists; whatever it puts into error is
        // replaced in both branches.
        if (!GetLeak(key.substr(5), error))
            error = "unknown key \"" + key + "\"";
        else
            error = "bad value \"" + value + "\"";
        return false;
    }
    if (key.compare(0, 6, "clean.") == 0) {
        // The number has to fit the arrays as well as name a sensor, because it indexes cleanSet
        // and cleanValue.
        if (!ParseInt(key.substr(6), n) || n < 0 || n >= long(cleanSet.size()) || !Find(SENSOR, int(n))) {
            error = "no sensor \"" + key.substr(6) + "\"";
            return false;
        }
        long long v;
        if (!ParseMilli(value, v))
            return false;
        cleanSet[size_t(n)] = true;
        cleanValue[size_t(n)] = v / 1000.0;
        return true;
    }
    if (key == "port3") {
        if (value != "0" && value != "1")
            return false;
        port3 = value == "1";
        return true;
    }
    if (key == "novec.o2") {
        if (product != Product::Pellix) {
            error = "no \"" + key + "\" in this product";
            return false;
        }
        if (!ParseMilli(value, n))
            return false;
        novecPerO2 = n / 1000.0;
        return true;
    }
    if (key.compare(0, 4, "gas.") == 0) {
        if (!ParseInt(key.substr(4), n) || !Find(SENSOR, int(n))) {
            error = "no sensor \"" + key.substr(4) + "\"";
            return false;
        }
        return SetGas(int(n), value);
    }
    if (key == "imagesize") {
        if (!ParseInt(value, n) || n < 1 || n > FLASH_SIZE)
            return false;
        imageSize = std::uint32_t(n);
        // Marks already set may now lie inside or outside the image. Even if none are missing, the
        // application becomes valid only with the next WriteImage.
        CountImage();
        return true;
    }
    if (std::uint8_t* version = Version(key))
        return ParseVersion(value, *version);
    if (bool* flag = Flag(key)) {
        if (value != "0" && value != "1")
            return false;
        *flag = value == "1";
        return true;
    }
    std::string field;
    // A field missing from the table, such as "plugged", falls through to the unknown-key error:
    // Get can read it, but it is not set here.
    if (Region* r = SensorKey(key, field)) {
        for (const Field& f : SENSOR_FIELDS)
            if (field == f.key)
                return Encode(f.format, value, r->Record() + f.offset, error);
    }
    for (const Key& k : KEYS) {
        if (key == k.key) {
            Region* r = Find(k.kind);
            if (!r) {
                error = "no \"" + key + "\" in this product";
                return false;
            }
            return Encode(k.format, value, r->bytes.data() + k.offset, error);
        }
    }
    error = "unknown key \"" + key + "\"";
    return false;
}

// The error is set in advance, so a branch that finds nothing just returns false.
bool Device::Get(const std::string& key, std::string& value, std::string& error)
{
    error = "unknown key \"" + key + "\"";
    if (key == "rtc") {
        RefreshClock();
        const std::uint8_t* b = Find(RTC)->bytes.data();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04u-%02u-%02uT%02u:%02u:%02u", unsigned(GetBE(b, 2)), b[2], b[3],
                      b[4], b[5], b[6]);
        // An invalid clock has 0xFF in all its bytes, so the word replaces the meaningless digits.
        value = clockValid ? buf : "invalid";
        return true;
    }
    if (key == "mode") {
        value = !on ? "off" : loader ? "pgmldr" : "appl";
        return true;
    }
    if (key == "compartment") {
        // Rounding undoes the division in Set: a decimal such as 1.013 has no exact double, and
        // cutting off could lose a thousandth.
        value = compartmentSet ? FormatMilli(std::llround(compartment * 1000)) : "none";
        return true;
    }
    if (key == "port2") {
        value = port2 < 0 ? "none" : FormatMilli(std::llround(port2 * 1000));
        return true;
    }
    if (key.compare(0, 5, "leak.") == 0)
        return GetLeak(key.substr(5), value);
    if (key == "port3") {
        value = port3 ? "1" : "0";
        return true;
    }
    if (key == "novec.o2") {
        if (product != Product::Pellix)
            return false;
        value = FormatMilli(std::llround(novecPerO2 * 1000));
        return true;
    }
    if (key.compare(0, 4, "gas.") == 0) {
        long long n;
        if (!ParseInt(key.substr(4), n) || n < 0 || n >= long(gas.size()) || !Find(SENSOR, int(n)))
            return false;
        const Gas& g = gas[size_t(n)];
        value = g.set ? FormatMilli(std::llround(g.value * 1000)) : "none";
        return true;
    }
    if (key == "imagesize") {
        value = std::to_string(imageSize);
        return true;
    }
    if (const std::uint8_t* version = Version(key)) {
        value = FormatVersion(*version);
        return true;
    }
    if (const bool* flag = Flag(key)) {
        value = *flag ? "1" : "0";
        return true;
    }
    std::string field;
    if (Region* r = SensorKey(key, field)) {
        // Handled before the table because it is a state of the slot and not a byte of the record.
        if (field == "plugged") {
            value = r->plugged ? "1" : "0";
            return true;
        }
        for (const Field& f : SENSOR_FIELDS) {
            if (field == f.key) {
                value = Decode(f.format, r->Record() + f.offset);
                return true;
            }
        }
    }
    for (const Key& k : KEYS) {
        if (key == k.key) {
            Region* r = Find(k.kind);
            // A region this product lacks makes the key unknown here, whereas Set says that the
            // product has no such key.
            if (!r)
                return false;
            value = Decode(k.format, r->bytes.data() + k.offset);
            return true;
        }
    }
    return false;
}

} // namespace MarloSim
