// The driver's locking with its polling thread, against a stand-in whose
// exchanges a test holds on the line (MDGate): getters that never wait for
// the line, a command that waits for the one pass ahead of it and no more,
// and a connection that keeps every other thread off the line while it runs.
#include "MarloDev.h"

#include "MDGate.h"
#include "MDStandIn.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <vector>

namespace {

class MarloDevThreads : public ::testing::Test
{
protected:
    // The polling thread must not stay held at the gate when the driver goes.
    void TearDown() override { gate.Open(); }

    // Runs f on a thread of its own and waits for it. False when it did not
    // return within a bound against hanging: the gate is then opened, so
    // that f can end.
    bool Returns(const std::function<void()>& f)
    {
        std::future<void> done = std::async(std::launch::async, f);
        if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
            return true;
        gate.Open();
        done.wait();
        return false;
    }

    // Waits for a command running on a thread of its own. False when it did
    // not come back within the bound against hanging: the gate is then
    // opened, so that it can end.
    bool Finishes(std::future<bool>& command)
    {
        if (command.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
            return true;
        gate.Open();
        command.wait();
        return false;
    }

    // Polls pred until it holds or a bound against hanging has passed.
    static bool WaitFor(const std::function<bool()>& pred)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    MDStandIn dev;
    MDGate gate{dev};
    MarloDev drv{gate, true};
};

TEST_F(MarloDevThreads, GettersAnswerWhileAPollWaitsForTheDevice)
{
    dev.SetPressure(MarloDev::PRESSENS_INLET, 1250);
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    gate.Hold(MDGate::READS);
    ASSERT_TRUE(gate.WaitHeld()); // a poll is on the line, its answer outstanding
    const int arrived = gate.Arrived();

    Pressure p1;
    std::vector<bool> valid;
    MarloDev::Mode mode = MarloDev::MODE_NONE;
    ASSERT_TRUE(Returns([&] {
        mode = drv.GetMode();
        p1 = drv.GetPressure(MarloDev::PRESSENS_INLET);
        for (const MDService& e : serviceTable) {
            VZ::Array<unsigned char> bytes;
            valid.push_back(drv.ReadService(e, bytes));
        }
        drv.GetSupplyInfo();
        drv.GetRTC();
        drv.HasSensors();
        drv.GetSensorProfile(MarloDev::SENSOR_SO2);
        drv.HomePositionsOwed();
    }));
    // They came back while that poll still waited, and never reached the line.
    EXPECT_TRUE(gate.Held());
    EXPECT_EQ(gate.Arrived(), arrived);
    EXPECT_EQ(mode, MarloDev::MODE_APPL);
    EXPECT_EQ(p1[Pressure::BAR], VZ::FixPnt3(1.25, VZ::ROUND));
    ASSERT_EQ(valid.size(), std::size(serviceTable));
    for (size_t i = 0; i < valid.size(); ++i)
        EXPECT_EQ(valid[i], serviceTable[i].IsReadable()) << std::hex << serviceTable[i].GetLoc();
}

// The next pass asks for the line right after the one before (1 ms apart):
// a command that asked while a pass was on the line goes next, before that
// next pass, and its delivery into the cache does not wait for the line again.
TEST_F(MarloDevThreads, ACommandWaitsForThePassAheadOfItAndNoMore)
{
    drv.SetQueryInterval(1);
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const bool open = round % 2 == 0;
        gate.Hold(MDGate::READS);
        ASSERT_TRUE(gate.WaitHeld()); // a pass is on the line
        std::future<bool> command =
            std::async(std::launch::async, [&] { return drv.SetValve(MarloDev::VALVE_DEPOT, open); });
        ASSERT_TRUE(WaitFor([&] { return drv.LineQueue() == 2; })); // it asks behind that pass
        const int reads = gate.ReadsDone();
        gate.Pass(1); // that pass is answered; the passes after it stay held
        ASSERT_TRUE(Finishes(command)) << "the command waited for a pass after the one ahead of it";
        EXPECT_TRUE(command.get());
        EXPECT_EQ(gate.ReadsDone() - reads, 1);
        EXPECT_EQ(drv.GetValve(MarloDev::VALVE_DEPOT), open ? MarloDev::VALVE_OPEN : MarloDev::VALVE_CLOSE);
        // Polling goes on after it.
        EXPECT_TRUE(gate.WaitHeld());
        gate.Open();
    }
}

// The home command switches valves, compressor and fans on its own. A job's
// end and the next job's start send it from the GUI thread, which must wait
// for the line no longer than for any command: the polling thread reads the
// switches back, at its next turns, before it goes on with its order.
TEST_F(MarloDevThreads, AHomeCommandWaitsLikeAnyCommandAndThePollsReadItsSwitchesBackFirst)
{
    drv.SetQueryInterval(1);
    ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
    ASSERT_TRUE(drv.SetValve(MarloDev::VALVE_INLET, true));
    ASSERT_TRUE(drv.SetCompressor(true));
    gate.Hold(MDGate::READS);
    ASSERT_TRUE(gate.WaitHeld()); // a pass is on the line
    const size_t logged = dev.Reads().size();
    const int reads = gate.ReadsDone();
    std::future<bool> home = std::async(std::launch::async, [&] { return drv.HomePositions(); });
    ASSERT_TRUE(WaitFor([&] { return drv.LineQueue() == 2; }));
    gate.Pass(1);
    ASSERT_TRUE(Finishes(home)) << "the home command waited for reads after the pass ahead of it";
    EXPECT_TRUE(home.get());
    EXPECT_EQ(gate.ReadsDone() - reads, 1);

    ASSERT_TRUE(gate.WaitHeld());
    gate.Pass(3);
    // Three reads through, the fourth held: the third one's answer is in.
    ASSERT_TRUE(WaitFor([&] { return gate.ReadsDone() - reads == 4 && gate.Held(); }));
    const std::vector<VZ::UInt32> after(dev.Reads().begin() + std::ptrdiff_t(logged) + 1, dev.Reads().end());
    EXPECT_EQ(after, (std::vector<VZ::UInt32>{srvAccValves.GetLoc(), srvAccCompressor.GetLoc(),
                                              srvAccFans.GetLoc()}));
    EXPECT_EQ(drv.GetValve(MarloDev::VALVE_INLET), MarloDev::VALVE_CLOSE);
    EXPECT_EQ(drv.GetCompressor(), MarloDev::COMPRESSOR_OFF);
}

TEST_F(MarloDevThreads, AConnectionKeepsEveryOtherThreadOffTheLine)
{
    gate.Hold(MDGate::ALL);
    std::future<bool> connecting =
        std::async(std::launch::async, [this] { return drv.Connect(MarloDev::MODE_APPL); });
    ASSERT_TRUE(gate.WaitHeld()); // its identification read waits for the device
    const int arrived = gate.Arrived();
    EXPECT_TRUE(drv.ConnectInFlight());

    bool second = true, command = true, read = true, home = true, info = true, reserved = true;
    MarloDev::Mode mode = MarloDev::MODE_APPL;
    ASSERT_TRUE(Returns([&] {
        second = drv.Connect(MarloDev::MODE_APPL);
        command = drv.SetValve(MarloDev::VALVE_MAIN, true);
        VZ::Array<unsigned char> bytes(4);
        read = drv.Read(srvReadDeviceInfo.GetLoc(), bytes);
        home = drv.HomePositions(true);
        MarloDev::Info devInfo;
        info = drv.GetDevInfo(devInfo);
        drv.Disconnect();
        mode = drv.GetMode();
        const MarloDev::Connecting procedure(drv);
        reserved = procedure.Owns();
    }));
    EXPECT_FALSE(second);
    EXPECT_FALSE(command);
    EXPECT_FALSE(read);
    EXPECT_FALSE(home);
    EXPECT_FALSE(drv.HomePositionsOwed()); // a refused command owes nothing
    EXPECT_FALSE(info);
    EXPECT_FALSE(reserved);
    EXPECT_EQ(mode, MarloDev::MODE_NONE);
    EXPECT_EQ(gate.Arrived(), arrived); // none of them reached the line
    EXPECT_TRUE(gate.Held());

    gate.Open();
    EXPECT_TRUE(connecting.get());
    EXPECT_FALSE(drv.ConnectInFlight());
    EXPECT_EQ(drv.GetMode(), MarloDev::MODE_APPL);
    EXPECT_TRUE(drv.SetValve(MarloDev::VALVE_MAIN, true));
    EXPECT_FALSE(gate.Overdue());
}

// A connection of several steps holds the driver from its first step to its
// last; the steps on its own thread go through.
TEST_F(MarloDevThreads, AConnectionProcedureHoldsTheDriverBetweenItsSteps)
{
    {
        const MarloDev::Connecting procedure(drv);
        ASSERT_TRUE(procedure.Owns());
        EXPECT_TRUE(drv.Connect(MarloDev::MODE_APPL));
        EXPECT_TRUE(drv.ConnectInFlight()); // between two steps
        VZ::Array<unsigned char> bytes(4);
        EXPECT_TRUE(drv.Read(srvReadDeviceInfo.GetLoc(), bytes));
        // Held at the gate, a command that reached the line would not come
        // back.
        gate.Hold(MDGate::ALL);
        bool command = true;
        ASSERT_TRUE(Returns([&] { command = drv.SetValve(MarloDev::VALVE_MAIN, true); }));
        EXPECT_FALSE(command);
        gate.Open();
    }
    EXPECT_FALSE(drv.ConnectInFlight());
    bool command = false;
    ASSERT_TRUE(Returns([&] { command = drv.SetValve(MarloDev::VALVE_MAIN, true); }));
    EXPECT_TRUE(command);
    EXPECT_FALSE(gate.Overdue());
}

} // namespace
