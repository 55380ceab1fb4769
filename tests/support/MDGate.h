#pragma once
// A device exchange that a test holds on the line: the driver's request waits
// inside the exchange, as if the device took its time to answer, until the
// test lets it through. A test then acts while the driver waits for the
// device, in an order it knows instead of by time. Behind the gate a stand-in
// answers; the gate serialises every use of it.
//
//     MDStandIn dev;
//     MDGate gate(dev);
//     MarloDev drv(gate, true);        // with its polling thread
//     ASSERT_TRUE(drv.Connect(MarloDev::MODE_APPL));
//     gate.Hold(MDGate::READS);        // the polls from now on wait
//     ASSERT_TRUE(gate.WaitHeld());    // one is on the line
//     ... the driver waits for the device ...
//     gate.Pass(1);                    // that one is answered
//     gate.Open();
//
// An exchange held longer than a bound against hanging goes through on its
// own and marks the gate Overdue(): a test whose driver or window never came
// back to it fails instead of hanging.
#include "MDStandIn.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

class MDGate : public MDExchange
{
public:
    enum Holds
    {
        NONE,
        READS, // the polls, the identification reads
        ALL
    };

    explicit MDGate(MDStandIn& device) : device(device) {}

    // From now on the exchanges of this kind wait at the gate.
    void Hold(Holds what)
    {
        std::lock_guard<std::mutex> lock(m);
        hold = what;
        changed.notify_all();
    }
    // Lets n held exchanges through, now or as they come.
    void Pass(int n)
    {
        std::lock_guard<std::mutex> lock(m);
        passes += n;
        changed.notify_all();
    }
    // Holds nothing any more: every waiting exchange goes through.
    void Open() { Hold(NONE); }

    // Waits until an exchange waits at the gate; false after the bound.
    bool WaitHeld()
    {
        std::unique_lock<std::mutex> lock(m);
        return changed.wait_for(lock, Bound(), [this] { return waiting > 0; });
    }
    bool Held() const
    {
        std::lock_guard<std::mutex> lock(m);
        return waiting > 0;
    }
    // Exchanges that came to the gate, and reads that went through it.
    int Arrived() const
    {
        std::lock_guard<std::mutex> lock(m);
        return arrived;
    }
    int ReadsDone() const
    {
        std::lock_guard<std::mutex> lock(m);
        return readsDone;
    }
    // An exchange went through only because nobody passed it in time.
    bool Overdue() const
    {
        std::lock_guard<std::mutex> lock(m);
        return overdue;
    }

    bool Transceive(MDMsg& msg) override
    {
        std::unique_lock<std::mutex> lock(m);
        ++arrived;
        const bool read = msg.GetType() == MDMsg::READ;
        const auto held = [this, read] { return hold == ALL || (hold == READS && read); };
        if (held()) {
            ++waiting;
            changed.notify_all();
            if (!changed.wait_for(lock, Bound(), [&] { return !held() || passes > 0; }))
                overdue = true;
            else if (held())
                --passes;
            --waiting;
        }
        const bool answered = device.Transceive(msg);
        if (read)
            ++readsDone;
        changed.notify_all();
        return answered;
    }

private:
    static std::chrono::seconds Bound() { return std::chrono::seconds(20); }

    MDStandIn& device;
    mutable std::mutex m;
    std::condition_variable changed;
    Holds hold = NONE;
    int passes = 0;
    int waiting = 0;
    int arrived = 0;
    int readsDone = 0;
    bool overdue = false;
};
