// The driver over the real line against the simulated device, with its
// polling thread: connecting in both modes, the cache following the device,
// commands between the polls, and a device that falls silent, garbles or is
// unplugged in the middle of a sweep.
#include "MarloDev.h"

#include "BoardRoot.h"
#include "Conf.h"
#include "MDStandIn.h"
#include "SimDevice.h"
#include "StdoutCapture.h"

#include <QSignalSpy>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using VZ::UInt32;

namespace {

// Polls pred until it holds or the time is up (a bound against hanging, not
// a measure of speed).
bool WaitFor(const std::function<bool()>& pred, int seconds = 20)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The locations of the driver's read requests in the device's log.
std::vector<UInt32> ReadLocations(const std::vector<std::string>& requests, size_t from = 0)
{
    std::vector<UInt32> locs;
    for (size_t i = from; i < requests.size(); ++i)
        if (requests[i].size() > 10 && requests[i][0] == 'R')
            locs.push_back(UInt32(std::stoul(requests[i].substr(2, 8), nullptr, 16)));
    return locs;
}

const MDService* EntryAt(UInt32 loc)
{
    for (const MDService& e : serviceTable)
        if (e.GetLoc() == loc)
            return &e;
    return nullptr;
}

class MarloDevDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Started());
        ASSERT_TRUE(sim.Do("physics off"));
    }

    size_t RequestCount() { return sim.Requests().size(); }
    // Waits until the device has received n more requests than at `from`;
    // the driver then has delivered every answer but that of the last.
    bool WaitForRequests(size_t from, size_t n)
    {
        return WaitFor([&] { return RequestCount() >= from + n; });
    }

    BoardRoot root;
    SimDevice sim{PRODUCT_NAME, root.Path()};
};

TEST_F(MarloDevDevice, ConnectsInBothModes)
{
    MarloDev drv;
    ASSERT_TRUE(drv.HasLine());
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    MarloDev::Info info;
    ASSERT_TRUE(drv.GetDevInfo(info));
    EXPECT_EQ(info.applType, MDFW_INFO.applType);
    EXPECT_EQ(info.boardType, 17);
    EXPECT_EQ(drv.GetAirPressure(), 1013); // read at connect

    ASSERT_TRUE(drv.Connect(MarloDev::MODE_PGMLDR));
    EXPECT_EQ(sim.Get("mode"), "pgmldr");
    EXPECT_EQ(drv.GetAirPressure(), VZ::INVALID);
    ASSERT_TRUE(drv.GetDevInfo(info));
    EXPECT_EQ(info.applType, 14);
    const size_t before = RequestCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(RequestCount(), before); // no polling in the loader

    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL)); // starts the application
    EXPECT_EQ(sim.Get("mode"), "appl");

    // A loader without a valid application is refused, and not started.
    ASSERT_TRUE(sim.Do("set appvalid 0"));
    ASSERT_TRUE(sim.Do("mode pgmldr"));
    EXPECT_FALSE(drv.Connect(MarloDev::MODE_APPL));
    EXPECT_EQ(sim.Get("mode"), "pgmldr");
    EXPECT_EQ(drv.GetMode(), MarloDev::MODE_NONE);
}

TEST_F(MarloDevDevice, CacheFollowsTheDeviceWithinOneSweep)
{
    MarloDev drv;
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    ASSERT_TRUE(sim.Do("set relhum 55"));
    ASSERT_TRUE(sim.Do("set p4 2.5"));
    ASSERT_TRUE(sim.Do("set depot 42"));
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    EXPECT_EQ(drv.GetHumidityState(), 1);
    ASSERT_TRUE(sim.Do("humpause long"));
#endif
    const size_t from = RequestCount();
    ASSERT_TRUE(WaitForRequests(from, size_t(MarloDev::SweepLength()) + 1));
    EXPECT_EQ(drv.GetRelHumidity(), 55);
    EXPECT_EQ(drv.GetPressure(MarloDev::PRESSENS_DEPOT)[Pressure::BAR], VZ::FixPnt3(2.5, VZ::ROUND));
    EXPECT_EQ(drv.GetDepotFillingLevel(), 42);
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    EXPECT_EQ(drv.GetHumidityState(), 3);
    EXPECT_GE(drv.GetHumidityRemainingPauseTime(), 209); // started by the reading just now
#endif
}

TEST_F(MarloDevDevice, CommandsGoBetweenThePollsWithoutLosingOne)
{
    // The polling order, as a stand-in sees it (before the line's driver
    // exists: the cache is one per program).
    std::vector<UInt32> order;
    {
        MDStandIn dev;
        MarloDev m(dev);
        ASSERT_TRUE(m.Connect(MarloDev::MODE_APPL));
        dev.ClearLog();
        m.Sweep();
        order = dev.Reads();
    }
    MarloDev drv;
    std::atomic<int> changed{0};
    QObject::connect(
        &drv, &MarloDev::Changed, &drv, [&changed] { ++changed; }, Qt::DirectConnection);
    // The polling thread's lines between the commands count too: one
    // capture for the whole stretch.
    StdoutCapture capture;
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    const size_t from = RequestCount();
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(drv.SetValve(MarloDev::Valve(i % MarloDev::VALVE_NUM), i % 2 == 0));
        EXPECT_EQ(drv.GetValve(MarloDev::Valve(i % MarloDev::VALVE_NUM)),
                  i % 2 == 0 ? MarloDev::VALVE_OPEN : MarloDev::VALVE_CLOSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 7 * 10));
    }
    ASSERT_TRUE(WaitForRequests(RequestCount(), size_t(MarloDev::SweepLength())));
    const std::string log = capture.End();
    EXPECT_EQ(log.find("No response"), std::string::npos) << log;

    // Every poll got its answer, and the polls went on in their order, one
    // position after the other.
    const std::vector<std::string> requests = sim.Requests();
    const std::vector<UInt32> polls = ReadLocations(requests, from);
    ASSERT_GE(polls.size(), order.size());
    size_t pos = 0;
    while (pos < order.size() && !(order[pos] == polls[0] && order[(pos + 1) % order.size()] == polls[1]))
        ++pos;
    ASSERT_LT(pos, order.size());
    for (size_t i = 0; i < polls.size(); ++i)
        ASSERT_EQ(polls[i], order[(pos + i) % order.size()]) << "poll " << i;
    // The 40 writes went out whole, each between two polls.
    size_t writes = 0;
    for (size_t i = from; i < requests.size(); ++i)
        writes += requests[i].rfind("W 100006", 0) == 0;
    EXPECT_EQ(writes, 40u);
    // At most one signal in four passes.
    EXPECT_LE(changed.load(), int(polls.size()) / 4 + 1);
}

// A fault of the device in the middle of a sweep: the entries polled while
// it lasts lose their values (nothing garbled takes their place); the others
// keep theirs.
TEST_F(MarloDevDevice, FaultsMidSweepInvalidateWhatTheyHit)
{
    const char* faults[] = {"silent 4", "garble 4", "truncate 4", "junk 3 4"};
    MarloDev drv;
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        // Counted once the fault is on: a request that came before it is
        // answered as usual. One that came while the fault was being set
        // may have taken one of its turns or not: those turns tell nothing.
        const size_t before = RequestCount();
        ASSERT_TRUE(sim.Do(fault));
        const size_t from = RequestCount();
        const size_t unsure = std::min<size_t>(from - before, 4);
        ASSERT_TRUE(WaitForRequests(from, 5));
        std::vector<bool> valid;
        std::vector<UInt32> polled = ReadLocations(sim.Requests(), from);
        ASSERT_GE(polled.size(), 5u);
        for (size_t i = 0; i < 4; ++i) {
            const MDService* e = EntryAt(polled[i]);
            ASSERT_TRUE(e);
            VZ::Array<unsigned char> bytes;
            valid.push_back(drv.ReadService(*e, bytes));
        }
        VZ::Array<unsigned char> bytes;
        EXPECT_TRUE(drv.ReadService(srvReadDeviceInfo, bytes)); // never polled
        // Only what no later poll has answered meanwhile tells.
        polled = ReadLocations(sim.Requests(), from);
        const bool hits = std::string(fault).rfind("junk", 0) != 0; // unrelated lines are skipped
        for (size_t i = 0; i < 4; ++i) {
            bool again = false;
            for (size_t k = 4; k < polled.size(); ++k)
                again |= polled[k] == polled[i];
            if (!again && (!hits || i < 4 - unsure)) {
                EXPECT_EQ(valid[i], !hits) << std::hex << polled[i];
            }
        }
    }
    // The next sweep brings everything back.
    ASSERT_TRUE(WaitForRequests(RequestCount(), size_t(MarloDev::SweepLength()) + 1));
    for (const MDService& e : serviceTable) {
        VZ::Array<unsigned char> bytes;
        EXPECT_EQ(drv.ReadService(e, bytes), e.IsReadable()) << std::hex << e.GetLoc();
    }
}

// A device that falls silent holds the poll on the line for its receive
// time-outs (two tries of 200 ms), which end in the entry's loss: a getter
// that came back with the entry still valid did not wait for that poll.
TEST_F(MarloDevDevice, GettersAnswerWhileAPollWaitsOutItsTimeOut)
{
    MarloDev drv;
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    ASSERT_TRUE(sim.Do("disconnect"));
    const size_t from = RequestCount();
    ASSERT_TRUE(WaitForRequests(from, 1)); // the poll waits for its answer
    const std::vector<UInt32> polled = ReadLocations(sim.Requests(), from);
    ASSERT_FALSE(polled.empty());
    const MDService* entry = EntryAt(polled[0]);
    ASSERT_TRUE(entry);
    VZ::Array<unsigned char> bytes;
    EXPECT_TRUE(drv.ReadService(*entry, bytes)) << std::hex << polled[0];
    EXPECT_EQ(drv.GetMode(), MarloDev::MODE_APPL);
    // That poll then gives the entry up.
    EXPECT_TRUE(WaitFor([&] { return !drv.ReadService(*entry, bytes); }));
}

// One lost answer, while polling runs: a state command and a poll ask for it
// once more and carry on; a counter write goes out once and fails.
TEST_F(MarloDevDevice, OneLostAnswerIsAskedForOnceMore)
{
    MarloDev drv;
    StdoutCapture capture; // the polling thread's lines of the whole stretch
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    auto sent = [this](size_t from, const std::string& request) {
        size_t n = 0;
        const std::vector<std::string> requests = sim.Requests();
        for (size_t i = from; i < requests.size(); ++i)
            n += requests[i] == request;
        return n;
    };
    ASSERT_TRUE(sim.Do("aim W 10000602") && sim.Do("silent 1"));
    size_t from = RequestCount();
    EXPECT_TRUE(drv.SetValve(MarloDev::VALVE_OUTLET, true));
    EXPECT_EQ(sent(from, "W 10000602 01 01"), 2u);
    EXPECT_EQ(sim.Get("valve3"), "1");
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_OUTLET), MarloDev::VALVE_OPEN);

    ASSERT_TRUE(sim.Do("aim W 10002000") && sim.Do("silent 1"));
    from = RequestCount();
    EXPECT_FALSE(drv.SetPumpBackProcesses(7));
    EXPECT_EQ(sent(from, "W 10002000 02 00 07"), 1u);

    // A garbled answer to a poll of the pressures.
    ASSERT_TRUE(sim.Do("aim R 10000800") && sim.Do("garble 1"));
    from = RequestCount();
    ASSERT_TRUE(WaitFor([&] { return sent(from, "R 10000800 14") >= 3; }));
    ASSERT_TRUE(sim.Do("aim off"));
    const std::string log = capture.End();
    EXPECT_EQ(log.find("No response for message R.10000800.20"), std::string::npos) << log;
    EXPECT_NE(drv.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR].Eject(), VZ::INVALID);
}

TEST_F(MarloDevDevice, AnUnpluggedDeviceIsDisconnectedWithoutHanging)
{
    MarloDev drv;
    QSignalSpy disconnected(&drv, &MarloDev::Disconnected);
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    size_t from = RequestCount();
    ASSERT_TRUE(sim.Do("disconnect"));
    ASSERT_TRUE(WaitForRequests(from, 3));
    // A command waits for the silent poll on the line, then fails itself.
    EXPECT_FALSE(drv.SetCompressor(true));
    EXPECT_EQ(drv.GetCompressor(), MarloDev::COMPRESSOR_FAILURE);
    const auto start = std::chrono::steady_clock::now();
    drv.Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(drv.GetRelHumidity(), VZ::INVALID);
    from = RequestCount();
    EXPECT_FALSE(drv.Connect(MarloDev::MODE_APPL));
    EXPECT_EQ(RequestCount(), from + 4); // two identification reads, each sent twice, nothing else

    ASSERT_TRUE(sim.Do("connect"));
    EXPECT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    EXPECT_EQ(drv.GetRelHumidity(), 40);
}

TEST_F(MarloDevDevice, TheGlobalDriverTakesTheLineOfTheBoardRoot)
{
    // Built before the board root existed: no line, no thread.
    EXPECT_FALSE(marloDev.HasLine());
    EXPECT_FALSE(marloDev.Connect(MarloDev::MODE_APPL));
    testing::internal::CaptureStdout();
    const bool opened = marloDev.OpenLine(CFG::MDSerialDevice);
    const bool connected = opened && marloDev.Connect(MarloDev::MODE_APPL);
    const VZ::SInt32 airPressure = marloDev.GetAirPressure();
    marloDev.CloseLine();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(connected);
    EXPECT_EQ(airPressure, 1013);
    const std::string tag = CFG::LogTag;
    EXPECT_NE(log.find(tag + "Caching thread initiated\n"), std::string::npos);
    EXPECT_NE(log.find(tag + "Marlo device disconnected\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - tag.size() - 26), tag + "Caching thread terminated\n");
    EXPECT_FALSE(marloDev.HasLine());
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_NONE);
}

TEST(MarloDevLine, AMissingLineIsLoggedAndLeavesNoThread)
{
    BoardRoot root; // no device in it
    testing::internal::CaptureStdout();
    MarloDev drv;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(CFG::LogTag) + "Error open serial device: \"/dev/ttymxc0\"\n");
    EXPECT_FALSE(drv.HasLine());
    EXPECT_FALSE(drv.Connect(MarloDev::MODE_APPL));
    VZ::Array<unsigned char> bytes(4);
    EXPECT_FALSE(drv.Read(0xFFFFFFF0, bytes));
    EXPECT_FALSE(drv.HomePositions());
}

} // namespace
