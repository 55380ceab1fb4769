#include "MarloDev.h"

#include "BiC.h"
#include "Conf.h"
#include "Conversions.h"
#include "Globals.h"
#include "MDFirmware.h"
#include "Platform.h"
#include "PrintIt.h"
#include "VZList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <thread>

using namespace VZ;
using namespace MDLayout;

// Built at program load; the map's table (MDMap.cpp) is built before it and
// released after it.
MarloDev marloDev;

namespace {

// Passes between two Changed() signals at the least.
constexpr SInt32 AGILITY = CFG::MDEventAgility / CFG::MDQueryInterval;
constexpr int SETTLE_MS = 200; // the device's time to start its application or loader

// The polling order: one sweep visits every readable entry but the device
// identification, the pressures three times. Pellix and Tavrin leave out the
// stored counters, which change only at connect and by the program's writes.
const MDServiceIndex queryIndexTable[] = {
    SRV_SUPPLY_INFO,
    SRV_RTC,
    SRV_BOARD_CLIMATE,
    SRV_VALVES,
    SRV_COMPRESSOR,
    SRV_PRESSURE_SENSORS,
    SRV_DEPOT_FILLING_LEVEL,
    SRV_FANS,
#if PRODUCT_TAVRIN
    // The table byte comes first, the pressures between SO2 and humidity.
    SRV_PERC_CALIBR_TABLE,
    SRV_SENSOR_SF6,
    SRV_SENSOR_SO2,
    SRV_PRESSURE_SENSORS,
    SRV_SENSOR_HUM,
#else
    SRV_SENSOR_SF6,          SRV_SENSOR_SO2,
    SRV_SENSOR_HUM,          SRV_PRESSURE_SENSORS,
#endif
    SRV_SENSOR_HF,
    SRV_SENSOR_CO,
    SRV_SENSOR___,
    SRV_SENSOR_H2S,
    SRV_SENSOR_P6,
#if PRODUCT_ORVANE
    SRV_STORINGS,
#elif PRODUCT_PELLIX
    SRV_SENSOR_NOVEC,
#elif PRODUCT_TAVRIN
    SRV_SENSOR_HE,
#endif
    SRV_PRESSURE_SENSORS,
};
constexpr SInt32 QUERY_COUNT = SInt32(std::size(queryIndexTable));

} // namespace

const MDService* const MarloDev::homeSwitches[3] = {&serviceTable[SRV_VALVES], &serviceTable[SRV_COMPRESSOR],
                                                    &serviceTable[SRV_FANS]};

namespace {

// The log line of a failed exchange: "[Orvane] No response for message
// R.10000800.20", the count in decimal.
void PrintSM(const char* text, const MDMsg& msg)
{
    std::printf("%s%s %s%08X.%02d\n", CFG::LogTag, text, msg.GetType() == MDMsg::WRITE ? "W." : "R.",
                unsigned(msg.GetLoc()), int(msg.GetNum()));
}

// The record of a sensor number, or null for a number the product has not.
const MDService* RecordOf(MarloDev::Sensor s)
{
    if (s >= MarloDev::SENSOR_SF6 && s < MarloDev::SENSOR_NUM)
        return &serviceTable[SRV_SENSOR_SF6 + s];
#if PRODUCT_PELLIX
    if (s == MarloDev::SENSOR_NOVEC)
        return &srvAccSensorNovec;
#elif PRODUCT_TAVRIN
    if (s == MarloDev::SENSOR_HE)
        return &srvAccSensorHe;
#endif
    return nullptr;
}

// A signed 16-bit field with its marker.
SInt32 Field16(const UInt08* b)
{
    const UInt16 raw = ComposeUInt16(b);
    return raw == UNKNOWN16 ? VZ::INVALID : SInt32(SInt16(raw));
}

void PutField16(UInt08* b, SInt32 v)
{
    const UInt16 raw = v == VZ::INVALID ? UNKNOWN16 : UInt16(v);
    b[0] = HiByte(raw);
    b[1] = LoByte(raw);
}

bool IsDay(SInt32 d, SInt32 m, SInt32 y)
{
    return m >= 1 && m <= 12 && d >= 1 && d <= Date::GetDaysInMonth(UInt08(m), UInt16(y));
}

// Year (2 bytes), month, day; invalid unless the bytes form a date.
Date DateOf(const UInt08* b)
{
    const SInt32 y = ComposeUInt16(b), m = b[2], d = b[3];
    return IsDay(d, m, y) ? Date(d, m, y) : Date();
}

void PutDate(UInt08* b, const Date& date)
{
    std::memset(b, 0, 4);
    if (!date.IsValid())
        return;
    const UInt16 y = UInt16(date.GetYear());
    b[0] = HiByte(y);
    b[1] = LoByte(y);
    b[2] = UInt08(date.GetMonth());
    b[3] = UInt08(date.GetDay());
}

// The missing value crosses into the conversions as CONV_INVALID and comes
// back as VZ::INVALID.
double Dbl(const FixPnt3& v)
{
    return v.Eject() == VZ::INVALID ? CONV_INVALID : v.ToDouble();
}

FixPnt3 Fix3(double v)
{
    return FixPnt3(v, ROUND);
}

FixPnt3 WholeDegrees(const FixPnt3& v)
{
    return FixPnt3(VZ::Round(v, ROUND));
}

// A bar value in all four units.
Pressure PressureOfBar(const FixPnt3& bar)
{
    if (bar.Eject() == VZ::INVALID)
        return Pressure();
    const double b = bar.ToDouble();
    return Pressure(bar, Fix3(ConvBarToKPa(b)), Fix3(ConvBarToPsi(b)), Fix3(ConvBarToMPa(b)));
}

// The decoded fields of a sensor record that every reading uses.
struct Reading
{
    FixPnt3 value, min, max;
};

Reading ReadingOf(const Array<unsigned char>& b)
{
    Reading r;
    r.min = FixPnt3(SInt32(ComposeSInt16(b.Adr() + SR_RANGE_MIN)));
    r.max = FixPnt3(SInt32(ComposeSInt16(b.Adr() + SR_RANGE_MAX)));
    r.value = FixPnt3::Inlay(ComposeSInt32(b.Adr() + SR_VALUE));
    return r;
}

// The value when it lies inside the record's range (VZ::INVALID lies below
// every number), else VZ::INVALID.
FixPnt3 InRange(const Reading& r)
{
    return r.value >= r.min && r.value <= r.max ? r.value : FixPnt3();
}

SInt32 PumpBacksOf(const UInt08* b)
{
    const SInt32 n = ComposeSInt16(b + STORINGS_PUMP_BACKS);
    return n >= 0 && n <= PUMP_BACKS_MAX ? n : VZ::INVALID;
}

bool DecodeInfo(const UInt08* b, MarloDev::Info& info)
{
    info.applType = b[INFO_APPL_TYPE];
    info.applVers = SVersion(HiNibble(b[INFO_APPL_VERS]), LoNibble(b[INFO_APPL_VERS]));
    info.boardType = b[INFO_BOARD_TYPE];
    info.boardVers = SVersion(HiNibble(b[INFO_BOARD_VERS]), LoNibble(b[INFO_BOARD_VERS]));
    return true;
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
#endif

} // namespace

// ---------------------------------------------------------------------------
// Life cycle, line and thread

MarloDev::MarloDev() : QObject(nullptr)
{
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    pauseClock = SteadyMs;
#endif
    OpenLine(CFG::MDSerialDevice);
}

MarloDev::MarloDev(MDExchange& exchange, bool pollingThread) : QObject(nullptr)
{
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    pauseClock = SteadyMs;
#endif
    AttachStandIn(exchange, pollingThread);
}

MarloDev::~MarloDev()
{
    StopThread();
    if (HasLine()) {
        std::lock_guard<std::mutex> cache(cacheMutex);
        DisableAll();
    }
}

bool MarloDev::OpenLine(const char* boardPath)
{
    CloseLine();
    if (!port.Open(Platform::BoardPath(boardPath))) {
        std::printf("%sError open serial device: \"%s\"\n", CFG::LogTag, boardPath);
        return false;
    }
    if (!StartThread()) {
        port.Close();
        return false;
    }
    return true;
}

void MarloDev::CloseLine()
{
    // The line goes from under nobody's feet.
    VZ_ASSERT(!HeldByOtherThread());
    Disconnect();
    StopThread();
    port.Close();
    standIn = nullptr;
    settleMs = SETTLE_MS;
    homeOwed = false; // owed to the device of this line only
    lineAnswers = true;
    switchReadBacks = 0;
}

void MarloDev::AttachStandIn(MDExchange& exchange, bool pollingThread)
{
    CloseLine();
    standIn = &exchange;
    settleMs = 0; // a stand-in answers at once
    {
        std::lock_guard<LineLock> line(lineLock);
        mdSrvIndex = 0;
        mdEventAgility = AGILITY;
    }
    {
        std::lock_guard<std::mutex> cache(cacheMutex);
        mdChanged = false;
    }
    if (pollingThread)
        StartThread();
}

bool MarloDev::StartThread()
{
    std::unique_lock<std::mutex> lock(threadMutex);
    if (pthread_create(&mdThread, nullptr, &MarloDev::MDThreadMain, this) != 0) {
        std::printf("%sFailed to start md thread\n", CFG::LogTag);
        return false;
    }
    mdThreadStarted = true;
    threadCond.wait(lock, [this] { return mdThreadAlive.load(); });
    return true;
}

void MarloDev::StopThread()
{
    if (!mdThreadStarted)
        return;
    {
        std::lock_guard<std::mutex> lock(threadMutex);
        mdThreadAlive = false;
    }
    threadCond.notify_all();
    pthread_join(mdThread, nullptr);
    mdThreadStarted = false;
}

void* MarloDev::MDThreadMain(void* owner)
{
    MarloDev& d = *static_cast<MarloDev*>(owner);
    std::printf("%sCaching thread initiated\n", CFG::LogTag);
    {
        std::lock_guard<std::mutex> cache(d.cacheMutex);
        d.mdChanged = false;
    }
    {
        std::lock_guard<LineLock> line(d.lineLock);
        d.mdSrvIndex = 0;
        d.mdEventAgility = AGILITY;
    }
    {
        std::lock_guard<std::mutex> lock(d.threadMutex);
        d.mdThreadAlive = true;
    }
    d.threadCond.notify_all();
    while (d.mdThreadAlive) {
        if (d.mdCachingEnabled) {
            bool changed = false;
            {
                // Behind the exchanges that asked for the line before; an
                // exchange that asks from now on comes after this pass.
                std::lock_guard<LineLock> line(d.lineLock);
                if (d.mdCachingEnabled)
                    changed = d.PollPass();
            }
            if (changed)
                emit d.Changed();
        }
        std::unique_lock<std::mutex> sleep(d.threadMutex);
        d.threadCond.wait_for(sleep, std::chrono::milliseconds(d.queryInterval.load()),
                              [&d] { return !d.mdThreadAlive; });
    }
    std::printf("%sCaching thread terminated\n", CFG::LogTag);
    return nullptr;
}

bool MarloDev::PollPass()
{
    if (switchReadBacks > 0) {
        const MDService& entry = *homeSwitches[std::size(homeSwitches) - size_t(switchReadBacks--)];
        pollMsg.Setup(entry.GetLoc(), SInt32(entry.GetSize()));
    } else {
        MDCreateReq(pollMsg);
    }
    Exchange(pollMsg);
    MDDeliverRsp(pollMsg);
    if (mdEventAgility > 0) {
        --mdEventAgility;
        return false;
    }
    std::lock_guard<std::mutex> cache(cacheMutex);
    if (!mdChanged)
        return false;
    mdChanged = false;
    mdEventAgility = AGILITY;
    return true;
}

void MarloDev::MDCreateReq(MDMsg& msg)
{
    if (++mdSrvIndex >= QUERY_COUNT)
        mdSrvIndex = 0;
    const MDService& entry = serviceTable[queryIndexTable[mdSrvIndex]];
    msg.Setup(entry.GetLoc(), SInt32(entry.GetSize()));
}

void MarloDev::MDDeliverRsp(MDMsg& msg) const
{
    MDService* entry = ChooseServiceFor(msg);
    VZ_ASSERT(entry != nullptr);
    if (msg.IsDiscarded())
        PrintSM("No response for message", msg); // no output under the cache lock
    std::lock_guard<std::mutex> cache(cacheMutex);
    Stamp(*entry);
    if (msg.IsDiscarded()) {
        if (entry->IsEnabled()) {
            entry->Disable();
            mdChanged = true;
        }
    } else {
        if (!entry->IsEnabled()) {
            entry->Enable();
            mdChanged = true;
        }
        Array<unsigned char>& cache = entry->Data();
        const SInt32 at = SInt32(msg.GetLoc() - entry->GetLoc());
        for (int i = 0; i < msg.GetNum(); ++i) {
            if (cache[at + i] != msg[i]) {
                cache[at + i] = msg[i];
                mdChanged = true;
            }
        }
    }
    msg.Discard();
}

void MarloDev::PollPasses(int n)
{
    VZ_ASSERT(!mdThreadStarted);
    for (int i = 0; i < n; ++i) {
        bool changed = false;
        {
            std::lock_guard<LineLock> line(lineLock);
            if (mdCachingEnabled)
                changed = PollPass();
        }
        if (changed)
            emit Changed();
    }
}

int MarloDev::SweepLength()
{
    return QUERY_COUNT;
}

bool MarloDev::Exchange(MDMsg& msg) const
{
    const bool home =
        mode == MODE_APPL && msg.GetType() == MDMsg::WRITE && msg.GetLoc() == srvHomePositions.GetLoc();
    // Owed home positions go before a command, which they must not undo,
    // and before a read while the device answers. A silent device is not
    // asked for them before every read of the polling order: each try
    // costs a time-out; they go out right after the first read it answers.
    turn = ++exchanges;
    const bool settle = homeOwed && !home && mode == MODE_APPL;
    if (settle && (lineAnswers || msg.GetType() != MDMsg::READ))
        SettleHomePositions();
    lineAnswers = Attempt(msg, Repeatable(msg) ? 2 : 1);
    if (!lineAnswers)
        return false;
    if (settle && homeOwed) {
        SettleHomePositions();
        // A read of a switch the home command moved was answered before it:
        // asked again, so that neither the caller nor the cache keeps the
        // states the command has just undone. Not answered, it fails.
        if (!homeOwed && msg.GetType() == MDMsg::READ && MovedByHome(msg)) {
            msg.Setup(msg.GetLoc(), msg.GetNum());
            lineAnswers = Attempt(msg, 2);
            return lineAnswers;
        }
    }
    if (home) {
        // The command switched valves, compressor and fan 1 on its own: the
        // cache takes their states from the device, not from what was last
        // written to them.
        if (mdThreadStarted && mdCachingEnabled && !pthread_equal(pthread_self(), mdThread)) {
            // The polling thread reads them at its next turns, before
            // anything else: the caller (a job's end and the next job's start
            // on the GUI thread) waits for one exchange, not for four. The
            // polling thread itself, settling owed home positions, reads them
            // at once: once nothing is owed, the switches are known.
            switchReadBacks = SInt32(std::size(homeSwitches));
            return true;
        }
        for (const MDService* entry : homeSwitches) {
            MDMsg state;
            state.Setup(entry->GetLoc(), SInt32(entry->GetSize()));
            if (!Attempt(state, 2))
                break; // the next passes read them
            MDDeliverRsp(state);
        }
    }
    return true;
}

bool MarloDev::MovedByHome(const MDMsg& msg) const
{
    const MDService* entry = ChooseServiceFor(msg);
    return std::find(std::begin(homeSwitches), std::end(homeSwitches), entry) != std::end(homeSwitches);
}

bool MarloDev::Attempt(MDMsg& msg, int attempts) const
{
    if (!standIn)
        return port.Transceive(msg, attempts);
    const MDMsg request = msg;
    while (!standIn->Transceive(msg)) {
        if (--attempts <= 0)
            return false;
        msg = request;
    }
    return true;
}

// A request that got no matching answer is sent once more when a second
// receipt leaves the device as the first did: every read, and the writes of
// a state (a valve, the compressor, a fan, the clock; in Tavrin the
// calibration table). A lost answer does not mean a lost request, so nothing
// else is repeated: the commands (home positions, program starts,
// power-down) act on every receipt, a counter written again may overwrite
// what the device counted meanwhile, and the firmware image and the sensor
// records are written and checked by their own procedures.
bool MarloDev::Repeatable(const MDMsg& msg) const
{
    if (msg.GetType() == MDMsg::READ)
        return true;
    if (mode != MODE_APPL)
        return false;
    const MDService* entry = ChooseServiceFor(msg);
    return entry == &srvAccValves || entry == &srvAccCompressor || entry == &srvAccFans || entry == &srvAccRTC
#if PRODUCT_TAVRIN
           || entry == &srvAccPercCalibrTable
#endif
        ;
}

void MarloDev::SettleHomePositions() const
{
    MDMsg msg;
    const UInt08 command = COMMAND;
    msg.Setup(srvHomePositions.GetLoc(), 1, &command);
    if (!Exchange(msg))
        return;
    // The line first: whoever sees the debt paid finds it in the log.
    std::printf("%sHome positions acknowledged\n", CFG::LogTag);
    homeOwed = false;
}

void MarloDev::LineLock::lock()
{
    std::unique_lock<std::mutex> lock(turns);
    const std::uint64_t turn = drawn++;
    turnEnded.wait(lock, [this, turn] { return serving == turn; });
}

void MarloDev::LineLock::unlock()
{
    {
        std::lock_guard<std::mutex> lock(turns);
        ++serving;
    }
    turnEnded.notify_all();
}

int MarloDev::LineLock::Queue() const
{
    std::lock_guard<std::mutex> lock(turns);
    return int(drawn - serving);
}

bool MarloDev::Transceive(MDMsg& msg, const std::function<void(bool)>& then) const
{
    // The pass on the line, or the one that asked for it, goes first; the
    // pass after it waits for this exchange.
    std::lock_guard<LineLock> line(lineLock);
    // A connection that another thread started meanwhile has the line.
    if (HeldByOtherThread())
        return false;
    const bool answered = Exchange(msg);
    PopulateService(msg);
    if (then)
        then(answered);
    return answered;
}

void MarloDev::PopulateService(const MDMsg& msg) const
{
    if (mode != MODE_APPL)
        return;
    MDService* entry = ChooseServiceFor(msg);
    if (!entry)
        return;
    std::lock_guard<std::mutex> cache(cacheMutex);
    Stamp(*entry);
    if (msg.IsDiscarded()) {
        entry->Disable();
        return;
    }
    entry->Enable();
    const SInt32 at = SInt32(msg.GetLoc() - entry->GetLoc());
    for (int i = 0; i < msg.GetNum(); ++i)
        entry->Data()[at + i] = msg[i];
}

void MarloDev::Stamp(const MDService& entry) const
{
    // Every exchange of one hold of the line comes after every exchange
    // before that hold and before every one after it: any turn of the hold
    // tells the entry's age against a caller's count.
    stamps[&entry - serviceTable] = turn;
}

void MarloDev::Refresh(const MDService& entry, std::uint64_t after) const
{
    if (mode != MODE_APPL)
        return;
    {
        std::lock_guard<std::mutex> cache(cacheMutex);
        if (stamps[&entry - serviceTable] > after)
            return;
    }
    Array<unsigned char> bytes(SInt32(entry.GetSize()));
    Read(entry.GetLoc(), bytes); // the cache takes the answer, or the entry goes invalid
}

void MarloDev::RefreshPressures(std::uint64_t after) const
{
    Refresh(srvReadPressureSensors, after);
}

void MarloDev::RefreshDepotFillingLevel(std::uint64_t after) const
{
    Refresh(srvReadDepotFillingLevel, after);
}

void MarloDev::RefreshSensor(Sensor s, std::uint64_t after) const
{
    const MDService* record = RecordOf(s);
    if (record)
        Refresh(*record, after);
#if PRODUCT_PELLIX
    // The Novec 4710 reading is corrected by the O2 reading.
    if (s == SENSOR_NOVEC)
        Refresh(*RecordOf(SENSOR_O2), after);
#endif
}

void MarloDev::DisableAll()
{
    for (MDService& entry : serviceTable)
        entry.Disable();
}

void MarloDev::Settle() const
{
    if (settleMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
}

// ---------------------------------------------------------------------------
// Connection and synchronous access

bool MarloDev::Reserve()
{
    const std::thread::id me = std::this_thread::get_id();
    if (connector.load() == me) {
        ++connectDepth;
        return true;
    }
    std::thread::id none;
    if (!connector.compare_exchange_strong(none, me))
        return false;
    connectDepth = 1;
    return true;
}

void MarloDev::Unreserve()
{
    if (--connectDepth == 0)
        connector.store(std::thread::id());
}

bool MarloDev::Connect(Mode wanted)
{
    const Connecting connecting(*this);
    if (!connecting.Owns())
        return false;
    Disconnect();
    if (!HasLine() || (wanted != MODE_APPL && wanted != MODE_PGMLDR))
        return false;
    Info info;
    if (!ReadDevInfo(info)) {
        Settle();
        if (!ReadDevInfo(info))
            return false;
    }
    if (info.boardType != MDFW_INFO.boardType)
        return false;
    if (wanted == MODE_PGMLDR) {
        if (!WriteByte(srvEnterPgmLdr.GetLoc(), COMMAND))
            return false;
    } else if (info.applType < LOADER_APPL_TYPE_MAX) {
        // A loader with a valid application (type 14) starts it; one without
        // (15) would not.
        if (!WriteByte(srvEnterAppl.GetLoc(), COMMAND))
            return false;
    }
    Settle();
    {
        std::lock_guard<LineLock> line(lineLock);
        if (standIn)
            standIn->Flush();
        else
            port.Flush();
    }
    if (!ReadDevInfo(info))
        return false;
    if (wanted == MODE_PGMLDR ? info.applType > LOADER_APPL_TYPE_MAX : info.applType <= LOADER_APPL_TYPE_MAX)
        return false;
    mode = wanted;
    if (mode == MODE_APPL) {
        Array<unsigned char> bytes;
        for (const MDService& entry : serviceTable) {
            if (!entry.IsReadable())
                continue;
            bytes.SetSize(SInt32(entry.GetSize()));
            if (!Read(entry.GetLoc(), bytes))
                std::printf("%sOn connect MD: Failed to read: %08X.%02d\n", CFG::LogTag,
                            unsigned(entry.GetLoc()), int(entry.GetSize()));
        }
        std::lock_guard<LineLock> line(lineLock);
        mdCachingEnabled = true;
    }
    std::printf("%sMarlo device connected: %s\n", CFG::LogTag, mode == MODE_APPL ? "APPL" : "PGMLDR");
    emit Connected();
    return true;
}

void MarloDev::Disconnect()
{
    if (!HasLine() || HeldByOtherThread())
        return;
    {
        // Holding the line, no pass is on it; one that waits for it sees
        // polling off and skips.
        std::lock_guard<LineLock> line(lineLock);
        mdCachingEnabled = false;
        std::lock_guard<std::mutex> cache(cacheMutex);
        DisableAll();
    }
    if (mode.exchange(MODE_NONE) != MODE_NONE) {
        std::printf("%sMarlo device disconnected\n", CFG::LogTag);
        emit Disconnected();
    }
}

bool MarloDev::Read(UInt32 loc, Array<unsigned char>& data) const
{
    VZ_ASSERT(!data.IsEmpty());
    if (!HasLine() || HeldByOtherThread())
        return false;
    MDMsg msg;
    msg.Setup(loc, data.GetSize());
    if (!Transceive(msg))
        return false;
    for (SInt32 i = 0; i < data.GetSize(); ++i)
        data[i] = msg[i];
    return true;
}

bool MarloDev::Write(UInt32 loc, const Array<unsigned char>& data)
{
    return Send(loc, data, nullptr);
}

bool MarloDev::Send(UInt32 loc, const Array<unsigned char>& data, const std::function<void(bool)>& then) const
{
    VZ_ASSERT(!data.IsEmpty());
    if (!HasLine() || HeldByOtherThread())
        return false;
    MDMsg msg;
    msg.Setup(loc, data.GetSize(), data.Adr());
    return Transceive(msg, then);
}

bool MarloDev::TakeRestart()
{
    std::lock_guard<LineLock> line(lineLock);
    return standIn ? standIn->TakeStartLine() : port.TakeStartLine();
}

bool MarloDev::WriteByte(UInt32 loc, UInt08 byte)
{
    Array<unsigned char> data(1);
    data[0] = byte;
    return Write(loc, data);
}

bool MarloDev::ReadService(const MDService& entry, Array<unsigned char>& data) const
{
    if (mode != MODE_APPL)
        return false;
    data.SetSize(SInt32(entry.GetSize()));
    std::lock_guard<std::mutex> cache(cacheMutex);
    if (!entry.IsEnabled())
        return false;
    for (SInt32 i = 0; i < data.GetSize(); ++i)
        data[i] = entry.Data()[i];
    return true;
}

bool MarloDev::ReadDevInfo(Info& info) const
{
    Array<unsigned char> bytes(SInt32(srvReadDeviceInfo.GetSize()));
    return Read(srvReadDeviceInfo.GetLoc(), bytes) && DecodeInfo(bytes.Adr(), info);
}

bool MarloDev::GetDevInfo(Info& info) const
{
    Array<unsigned char> bytes;
    if (ReadService(srvReadDeviceInfo, bytes))
        return DecodeInfo(bytes.Adr(), info);
    if (ReadDevInfo(info))
        return true;
    info = Info();
    return false;
}

bool MarloDev::PowerDown()
{
    return WriteByte(srvPowerdown.GetLoc(), UInt08(CFG::PowerDownDelay));
}

bool MarloDev::HomePositions(bool untilAcknowledged)
{
    Array<unsigned char> command(1);
    command[0] = COMMAND;
    bool owedNow = false;
    // Decided on the line that carried the command, before another exchange
    // could settle or owe it.
    const bool ok = Send(srvHomePositions.GetLoc(), command, [&](bool answered) {
        if (answered) {
            homeOwed = false;
        } else if (untilAcknowledged) {
            owedNow = !homeOwed;
            homeOwed = true;
        }
        // A plain home command that is not acknowledged leaves one that is
        // owed owed: the gas path must still be closed when the device
        // answers.
    });
    if (owedNow)
        std::printf("%sHome positions not acknowledged: sent again when the device answers\n", CFG::LogTag);
    return ok;
}

void MarloDev::ForgoOwedHomePositions()
{
    std::lock_guard<LineLock> line(lineLock);
    homeOwed = false;
}

bool MarloDev::HomePositionsOwed() const
{
    return homeOwed;
}

// ---------------------------------------------------------------------------
// Readings

bool MarloDev::ReadByte(const MDService& entry, int offset, UInt08& b) const
{
    Array<unsigned char> bytes;
    if (!ReadService(entry, bytes))
        return false;
    b = bytes[offset];
    return true;
}

MarloDev::SupplyInfo MarloDev::GetSupplyInfo()
{
    SupplyInfo info;
    Array<unsigned char> b;
    if (!ReadService(srvReadSupplyInfo, b))
        return info;
    const UInt08 source = b[SUPPLY_SOURCE];
    info.source = source <= SUPSRC_LINE_AND_CHARGING_COMPLETE ? SupplySource(source) : SUPSRC_UNKNOWN;
    info.voltage.Inject(Field16(b.Adr() + SUPPLY_VOLTAGE));
    info.powerKey = b[SUPPLY_POWER_KEY] != 0;
    return info;
}

DateTime MarloDev::GetRTC() const
{
    Array<unsigned char> b;
    if (!ReadService(srvAccRTC, b))
        return DateTime();
    const SInt32 y = ComposeUInt16(b.Adr() + RTC_YEAR), m = b[RTC_MONTH], d = b[RTC_DAY];
    if (!IsDay(d, m, y))
        return DateTime();
    return DateTime(d, m, y, b[RTC_HOUR], b[RTC_MINUTE], b[RTC_SECOND]);
}

Temperature MarloDev::GetBoardTemperature() const
{
    UInt08 b;
    if (!ReadByte(srvReadBoardClimate, CLIMATE_TEMPERATURE, b))
        return Temperature();
    const SInt32 c = SInt08(b);
    if (c < TEMPERATURE_MIN || c > TEMPERATURE_MAX)
        return Temperature();
    return Temperature(c, FixPnt0(ConvCelsToFahr(double(c)), ROUND).Eject());
}

SInt32 MarloDev::GetRelHumidity() const
{
    UInt08 b;
    if (!ReadByte(srvReadBoardClimate, CLIMATE_REL_HUMIDITY, b))
        return VZ::INVALID;
    const SInt32 v = SInt08(b);
    return v >= REL_HUMIDITY_MIN && v <= REL_HUMIDITY_MAX ? v : VZ::INVALID;
}

SInt32 MarloDev::GetAirPressure() const
{
    Array<unsigned char> b;
    if (!ReadService(srvReadBoardClimate, b))
        return VZ::INVALID;
    const SInt32 v = ComposeUInt16(b.Adr() + CLIMATE_AIR_PRESSURE);
    return v >= AIR_PRESSURE_MIN && v <= AIR_PRESSURE_MAX ? v : VZ::INVALID;
}

SInt32 MarloDev::SwitchState(const MDService& entry, int offset) const
{
    UInt08 b;
    return ReadByte(entry, offset, b) && b <= STATE_ON ? SInt32(b) : VZ::INVALID;
}

MarloDev::ValveState MarloDev::GetValve(Valve v) const
{
    VZ_ASSERT(v >= VALVE_MAIN && v < VALVE_NUM);
    return ValveState(SwitchState(srvAccValves, v));
}

MarloDev::CompressorState MarloDev::GetCompressor() const
{
    return CompressorState(SwitchState(srvAccCompressor, 0));
}

MarloDev::FanState MarloDev::GetFan1() const
{
    return FanState(SwitchState(srvAccFans, 0));
}

MarloDev::FanState MarloDev::GetFan2() const
{
    return FanState(SwitchState(srvAccFans, 1));
}

Pressure MarloDev::GetPressure(PressureSensor s) const
{
    VZ_ASSERT(s >= PRESSENS_INLET && s < PRESSENS_NUM);
    Array<unsigned char> b;
    if (!ReadService(srvReadPressureSensors, b))
        return Pressure();
    return PressureOfBar(FixPnt3::Inlay(ComposeSInt32(b.Adr() + PRESSURE_STRIDE * s)));
}

SInt32 MarloDev::GetDepotFillingLevel() const
{
    UInt08 b;
    if (!ReadByte(srvReadDepotFillingLevel, 0, b) || b > DEPOT_LEVEL_MAX)
        return VZ::INVALID;
    return b;
}

SInt32 MarloDev::GetCompressorOperatingTime() const
{
    Array<unsigned char> b;
    if (!ReadService(srvAccStorings, b))
        return VZ::INVALID;
    const SInt32 secs = ComposeSInt32(b.Adr() + STORINGS_COMPRESSOR_TIME);
    return secs >= 0 && secs <= COMPRESSOR_TIME_MAX ? (secs + 30) / 60 : VZ::INVALID;
}

SInt32 MarloDev::GetPumpBackProcesses() const
{
    Array<unsigned char> b;
    return ReadService(srvAccStorings, b) ? PumpBacksOf(b.Adr()) : VZ::INVALID;
}

bool MarloDev::GetSensorData(Sensor s, Array<unsigned char>& data) const
{
    data.SetEmpty();
    const MDService* record = RecordOf(s);
    return record && ReadService(*record, data) && data[SR_TYPE] == s;
}

FixPnt3 MarloDev::RangeCheckedValue(Sensor s, FixPnt3* min, FixPnt3* max) const
{
    Array<unsigned char> b;
    if (!GetSensorData(s, b))
        return FixPnt3();
    const Reading r = ReadingOf(b);
    if (min)
        *min = r.min;
    if (max)
        *max = r.max;
    return InRange(r);
}

#if !PRODUCT_TAVRIN
FixPnt1 MarloDev::GetAmountSF6() const
{
    return FixPnt1(RangeCheckedValue(SENSOR_SF6), ROUND);
}
#endif

FixPnt3 MarloDev::GetAmountSO2() const
{
    return RangeCheckedValue(SENSOR_SO2);
}

FixPnt3 MarloDev::GetAmountHF() const
{
    return RangeCheckedValue(SENSOR_HF);
}

FixPnt3 MarloDev::GetAmountCO() const
{
    return RangeCheckedValue(SENSOR_CO);
}

FixPnt3 MarloDev::GetAmountH2S() const
{
    Array<unsigned char> b;
    if (!GetSensorData(SENSOR_H2S, b))
        return FixPnt3();
    Reading r = ReadingOf(b);
    const FixPnt3 min = r.min;
    r.min = r.min - FixPnt3(10); // the sensor reads a little below its range
    FixPnt3 v = InRange(r);
    if (v.Eject() != VZ::INVALID && v < min && !inspectionMode)
        v = min;
    return v;
}

Humidity MarloDev::HumidityOfDewPoint(FixPnt3 dewPoint) const
{
    Humidity h;
    if (dewPoint.Eject() == VZ::INVALID)
        return h;
    const FixPnt3 p1 = GetPressure(PRESSENS_INLET)[Pressure::BAR];
    const SInt32 air = GetAirPressure();
    if (p1.Eject() == VZ::INVALID || air == VZ::INVALID)
        return h;
    // Each step uses the stored value of the one before; a step that fails
    // leaves VZ::INVALID in its unit and in every unit after it.
    h[Humidity::PPMV] = Fix3(CalcCelsDPToPPMv(dewPoint.ToDouble(), air / 1000.0));
    h[Humidity::PPMW] = Fix3(ConvPPMvToPPMw(Dbl(h[Humidity::PPMV])));
    h[Humidity::CELS] = Fix3(CalcPressurizedDP(Dbl(h[Humidity::PPMV]), 1.0));
    h[Humidity::FAHR] = Fix3(ConvCelsToFahr(Dbl(h[Humidity::CELS])));
    h[Humidity::CELSPR] = Fix3(CalcPressurizedDP(Dbl(h[Humidity::PPMV]), p1.ToDouble()));
    h[Humidity::FAHRPR] = Fix3(ConvCelsToFahr(Dbl(h[Humidity::CELSPR])));
    for (Humidity::Unit u : {Humidity::CELS, Humidity::FAHR, Humidity::CELSPR, Humidity::FAHRPR})
        h[u] = WholeDegrees(h[u]);
    return h;
}

Pressure MarloDev::PressureOfRecord(Sensor s) const
{
    return PressureOfBar(RangeCheckedValue(s));
}

#if PRODUCT_ORVANE
FixPnt3 MarloDev::GetAmount__() const
{
    return RangeCheckedValue(SENSOR___);
}

Humidity MarloDev::GetHumidity() const
{
    return HumidityOfDewPoint(RangeCheckedValue(SENSOR_HUM));
}

Pressure MarloDev::GetPressureComp() const
{
    return PressureOfRecord(SENSOR_P6);
}
#endif

MarloDev::SensorProfile MarloDev::GetSensorProfile(Sensor s) const
{
    SensorProfile p;
    Array<unsigned char> data;
    if (!GetSensorData(s, data))
        return p;
    const UInt08* b = data.Adr();
    p.type = s;
    p.version = SVersion(HiNibble(b[SR_VERSION]), LoNibble(b[SR_VERSION]));
    p.tag = b[SR_TAG];
    p.unit = b[SR_UNIT];
    p.rangeMin = Field16(b + SR_RANGE_MIN);
    p.rangeMax = Field16(b + SR_RANGE_MAX);
    p.manfDate = DateOf(b + SR_MANF_DATE);
    p.serial = String(reinterpret_cast<const char*>(b + SR_SERIAL), SR_SERIAL_SIZE);
    p.expectancy = Field16(b + SR_EXPECTANCY);
    p.calDate = DateOf(b + SR_CAL_DATE);
    p.calValidity = Field16(b + SR_CAL_VALIDITY);
    return p;
}

bool MarloDev::HasSensor(Sensor s) const
{
#if PRODUCT_TAVRIN
    // The percentage sensor measures SF6 or He by its active table.
    if ((s == SENSOR_SF6 && PercCalibrTable() != 0) || (s == SENSOR_HE && PercCalibrTable() != 1))
        return false;
#endif
    Array<unsigned char> data;
    return GetSensorData(s, data);
}

bool MarloDev::HasSensors() const
{
    for (SInt32 s = SENSOR_SF6; s < SENSOR_NUM; ++s)
        if (HasSensor(Sensor(s)))
            return true;
#if PRODUCT_TAVRIN
    return HasSensor(SENSOR_HE);
#else
    return false;
#endif
}

// ---------------------------------------------------------------------------
// Commands

bool MarloDev::SetValve(Valve v, bool open)
{
    VZ_ASSERT(v >= VALVE_MAIN && v < VALVE_NUM);
    return WriteByte(srvAccValves.GetLoc() + UInt32(v), open ? STATE_ON : STATE_OFF);
}

bool MarloDev::SetCompressor(bool on)
{
    return WriteByte(srvAccCompressor.GetLoc(), on ? STATE_ON : STATE_OFF);
}

bool MarloDev::SetFan1(bool on)
{
    return WriteByte(srvAccFans.GetLoc(), on ? STATE_ON : STATE_OFF);
}

bool MarloDev::SetFan2(bool on)
{
    return WriteByte(srvAccFans.GetLoc() + 1, on ? STATE_ON : STATE_OFF);
}

bool MarloDev::SetRTC(const DateTime& dt)
{
    Array<unsigned char> b(SInt32(srvAccRTC.GetSize()));
    b.Fill(CLOCK_UNKNOWN);
    if (dt.IsValid()) {
        const UInt16 y = UInt16(dt.GetYear());
        b[RTC_YEAR] = HiByte(y);
        b[RTC_YEAR + 1] = LoByte(y);
        b[RTC_MONTH] = UInt08(dt.GetMonth());
        b[RTC_DAY] = UInt08(dt.GetDay());
        b[RTC_HOUR] = UInt08(dt.GetHour());
        b[RTC_MINUTE] = UInt08(dt.GetMinute());
        b[RTC_SECOND] = UInt08(dt.GetSecond());
    }
    return Write(srvAccRTC.GetLoc(), b);
}

void MarloDev::ZeroizeCompressorOperatingTime()
{
    Array<unsigned char> b(4);
    b.Fill(0);
    Write(srvAccStorings.GetLoc() + STORINGS_COMPRESSOR_TIME, b);
}

bool MarloDev::SetPumpBackProcesses(SInt32 n)
{
    Array<unsigned char> b(2);
    PutField16(b.Adr(), n >= 0 && n <= PUMP_BACKS_MAX ? n : VZ::INVALID);
    return Write(srvAccStorings.GetLoc() + STORINGS_PUMP_BACKS, b);
}

bool MarloDev::IncPumpBackProcesses()
{
    SInt32 n = GetPumpBackProcesses();
    if (n == VZ::INVALID) {
        // Nothing cached (a failed write, or no connection): the device's own
        // count, read whole so that the cache takes it.
        Array<unsigned char> b(SInt32(srvAccStorings.GetSize()));
        if (!Read(srvAccStorings.GetLoc(), b))
            return false;
        // The device answered with its marker: it keeps no count, start anew.
        n = PumpBacksOf(b.Adr());
        if (n == VZ::INVALID)
            n = 0;
        else if (n < PUMP_BACKS_MAX)
            ++n;
    } else if (n < PUMP_BACKS_MAX) {
        ++n;
    }
    return SetPumpBackProcesses(n);
}

bool MarloDev::SetSensorProfile(const SensorProfile& p)
{
    if (p.type < SENSOR_SF6 || p.type >= SENSOR_NUM)
        return false;
    Array<unsigned char> data(SR_PROFILE_SIZE);
    UInt08* b = data.Adr();
    b[SR_TYPE] = UInt08(p.type);
    b[SR_VERSION] = p.version.BCD();
    b[SR_TAG] = p.tag;
    b[SR_UNIT] = UInt08(p.unit);
    PutField16(b + SR_RANGE_MIN, p.rangeMin);
    PutField16(b + SR_RANGE_MAX, p.rangeMax);
    PutDate(b + SR_MANF_DATE, p.manfDate);
    std::memset(b + SR_SERIAL, 0, SR_SERIAL_SIZE);
    std::memcpy(b + SR_SERIAL, static_cast<const char*>(p.serial),
                size_t(std::min<SInt32>(p.serial.GetLen(), SR_SERIAL_SIZE)));
    PutField16(b + SR_EXPECTANCY, p.expectancy);
    PutDate(b + SR_CAL_DATE, p.calDate);
    PutField16(b + SR_CAL_VALIDITY, p.calValidity);
    return SetSensorData(p.type, data);
}

bool MarloDev::SetSensorData(Sensor s, const Array<unsigned char>& data)
{
    if (s < SENSOR_SF6 || s >= SENSOR_NUM || data.GetSize() != SR_PROFILE_SIZE)
        return false;
    Array<unsigned char> record(SR_SIZE);
    record.Fill(0); // the measured value belongs to the device
    for (SInt32 i = 0; i < SR_PROFILE_SIZE; ++i)
        record[i] = data[i];
    return Write(RecordOf(s)->GetLoc(), record);
}

// ---------------------------------------------------------------------------
// Pellix and Tavrin: O2, P6 and the humidity pause

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
namespace {
constexpr UInt32 SHORT_PAUSE = 0x11111111; // value field of the humidity record
constexpr UInt32 LONG_PAUSE = 0x22222222;
constexpr int SHORT_PAUSE_MS = 60000;
constexpr int LONG_PAUSE_MS = 210000;
} // namespace

FixPnt2 MarloDev::GetAmountO2() const
{
    FixPnt3 v = RangeCheckedValue(SENSOR_O2);
#if PRODUCT_PELLIX
    // The sensor's noise floor.
    if (v.Eject() != VZ::INVALID && v < FixPnt3(0.3, ROUND))
        v = FixPnt3(0);
#endif
    return FixPnt2(v, ROUND);
}

Pressure MarloDev::GetPressureP6() const
{
    return PressureOfRecord(SENSOR_P6);
}

Humidity MarloDev::GetHumidity()
{
    Array<unsigned char> b;
    if (!GetSensorData(SENSOR_HUM, b)) {
        humidityState = 0;
        return Humidity();
    }
    const UInt32 raw = ComposeUInt32(b.Adr() + SR_VALUE);
    if (raw == SHORT_PAUSE || raw == LONG_PAUSE) {
        const int state = raw == SHORT_PAUSE ? 2 : 3;
        if (humidityState != state) {
            humidityState = state;
            humidityPauseTimer.Start(pauseClock(), raw == SHORT_PAUSE ? SHORT_PAUSE_MS : LONG_PAUSE_MS);
        }
        return Humidity();
    }
    humidityState = 1;
    humidityPauseTimer.Stop();
    return HumidityOfDewPoint(InRange(ReadingOf(b)));
}

int MarloDev::GetHumidityState()
{
    GetHumidity();
    return humidityState;
}

int MarloDev::GetHumidityRemainingPauseTime() const
{
    const qint64 left = humidityPauseTimer.Remaining(pauseClock());
    return left < 0 ? VZ::INVALID : int(left / 1000);
}

void MarloDev::SetPauseClock(std::function<qint64()> msClock)
{
    pauseClock = msClock ? std::move(msClock) : std::function<qint64()>(SteadyMs);
}
#endif

// ---------------------------------------------------------------------------
// Texts of a sensor profile

VZ::String BiC(const MarloDev::SensorProfile& p)
{
    const VZ::String pieces[] = {BiC(SInt32(p.type)), BiC(p.version),  BiC(SInt32(p.tag)), BiC(p.unit),
                                 BiC(p.rangeMin),     BiC(p.rangeMax), BiC(p.manfDate),    BiC(p.serial),
                                 BiC(p.expectancy),   BiC(p.calDate),  BiC(p.calValidity)};
    VZ::String text;
    for (const VZ::String& piece : pieces) {
        if (&piece != pieces)
            text += ",";
        text += piece;
    }
    return text;
}

void BiC(const VZ::String& text, MarloDev::SensorProfile& p)
{
    p = MarloDev::SensorProfile();
    List<VZ::String> parts;
    text.Split(",", parts, false);
    if (parts.GetCount() != 11)
        return;
    List<VZ::String>::Handle h = parts.First();
    auto next = [&h]() -> const VZ::String& {
        const VZ::String& piece = h.Entry();
        h.Next();
        return piece;
    };
    SInt32 type, tag;
    BiC(next(), type, VZ::INVALID);
    p.type = MarloDev::Sensor(type);
    BiC(next(), p.version);
    BiC(next(), tag, VZ::INVALID);
    p.tag = UInt08(tag); // the low byte; an unreadable tag becomes 0
    BiC(next(), p.unit, VZ::INVALID);
    BiC(next(), p.rangeMin, VZ::INVALID);
    BiC(next(), p.rangeMax, VZ::INVALID);
    BiC(next(), p.manfDate);
    BiC(next(), p.serial, VZ::String());
    BiC(next(), p.expectancy, VZ::INVALID);
    BiC(next(), p.calDate);
    BiC(next(), p.calValidity, VZ::INVALID);
}

QString PrintPressureComp(const Pressure& pressure, const MarloDev::SensorProfile& profile)
{
    return PrintPressureComp(pressure, profile.type, profile.rangeMax);
}
