/*
 * Checks the pressure rules as plain function calls, with tables of inputs and expected results
 * and without opening a dialog. Rules that depend on time are played through second by second:
 * BalancedAt supplies the balance, SecondTimer stands in for the timer, and the loop carries out
 * the steps that the rules return. In each second the loop asks the timer first and the rule
 * afterwards, and the expected seconds depend on that order.
 */
#include "DlgPressRules.h"

#include "Conf.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Rounds because a decimal such as 0.803 has no exact binary form, while the border cases lie only
// 0.001 apart.
VZ::FixPnt3 InBar(double v)
{
    return VZ::FixPnt3(v, VZ::ROUND);
}

const VZ::FixPnt3 Missing = VZ::FixPnt3::Inlay(VZ::INVALID);

// A repeating five-second timer on a clock of whole seconds: it fires five
// seconds after its (re)start and every five seconds after that.
struct SecondTimer
{
    // The second of the next firing. The loops count from 1, so 0 is free to mean stopped.
    int due = 0; // 0: stopped
    bool Running() const { return due > 0; }
    // Starting a running timer moves its firing: started at 2 it is due at 7, started again at 4
    // it is due at 9.
    void Start(int now) { due = now + CFG::InnerBalancedDelay; }
    void Stop() { due = 0; }
    // Compares for equality, so it has to be asked in every second; a skipped second would lose
    // the firing and all later ones. A firing sets the next one, and the timer runs on until Stop.
    bool Fires(int now)
    {
        if (due != now)
            return false;
        due = now + CFG::InnerBalancedDelay;
        return true;
    }
};

// The balance of second t (from 1) by a pattern: 'b' balanced, 'u' not; the
// last letter holds for the seconds after it.
bool BalancedAt(const std::string& pattern, int t)
{
    // Second 3 of "bbub" reads index 2, 'u'; second 9 is clamped to index 3, 'b'. The pattern must
    // not be empty and t must be at least 1.
    return pattern[std::min<size_t>(size_t(t - 1), pattern.size() - 1)] == 'b';
}

} // namespace

// Pressures are judged by their difference from the ambient 1013: 0.802 gives 0.802 - 1.013 =
// -0.211. Balance needs a P3 difference smaller than 0.210 either way, whereas a diagnosis needs
// one larger than 0.210, so a difference of exactly 0.210 is unbalanced without a diagnosis.
TEST(DlgPressRulesTest, InnerPressureAtSeaLevel)
{
    const struct
    {
        double p1, p3;
        bool balanced;
        PressDiagnosis diagnosis;
    } cases[] = {
        {1.000, 1.000, true, PressDiagnosis::NONE},
        {1.000, 0.802, false, PressDiagnosis::TOO_LOW}, // -0.211
        {1.000, 0.803, false, PressDiagnosis::NONE},    // -0.210: neither test passes
        {1.000, 1.223, false, PressDiagnosis::NONE},    // +0.210
        {1.000, 1.224, false, PressDiagnosis::TOO_HIGH},
        {0.713, 1.000, false, PressDiagnosis::NONE}, // the diagnosis looks at P3 only
        {0.804, 1.000, true, PressDiagnosis::NONE},  // P1 -0.209
        {0.803, 1.000, false, PressDiagnosis::NONE}, // P1 -0.210
        {10.0, 1.000, true, PressDiagnosis::NONE},   // no upper bound for P1
        {1.000, 1.222, true, PressDiagnosis::NONE},
        {1.000, 0.804, true, PressDiagnosis::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InnerPressureIsBalanced(InBar(c.p1), InBar(c.p3), 1013), c.balanced) << c.p1 << "/" << c.p3;
        EXPECT_EQ(DiagnoseOperationPressure(InBar(c.p3), 1013), c.diagnosis) << c.p1 << "/" << c.p3;
    }
}

// One missing value out of three is enough to count as balanced, even if the others are far off.
// The diagnosis keeps the case apart by answering INVALID instead of NONE.
TEST(DlgPressRulesTest, AMissingReadingNeverWarns)
{
    EXPECT_TRUE(InnerPressureIsBalanced(Missing, InBar(0.5), 1013));
    EXPECT_TRUE(InnerPressureIsBalanced(InBar(0.5), Missing, 1013));
    EXPECT_TRUE(InnerPressureIsBalanced(InBar(0.5), InBar(0.5), VZ::INVALID));
    EXPECT_EQ(DiagnoseOperationPressure(Missing, 1013), PressDiagnosis::INVALID);
    EXPECT_EQ(DiagnoseOperationPressure(InBar(0.5), VZ::INVALID), PressDiagnosis::INVALID);
    // Extreme readings do not overflow the difference.
    const VZ::FixPnt3 huge = VZ::FixPnt3::Inlay(2147483647), low = VZ::FixPnt3::Inlay(-2147483647);
    // The raw value of low less 1100 falls below the 32-bit range; wrapped around, it would look
    // like a high pressure.
    EXPECT_FALSE(InnerPressureIsBalanced(low, InBar(1.0), 1100));
    // The huge reading goes in as P3, because P1 has no upper bound.
    EXPECT_FALSE(InnerPressureIsBalanced(InBar(1.0), huge, 300));
    EXPECT_EQ(DiagnoseOperationPressure(huge, 300), PressDiagnosis::TOO_HIGH);
    EXPECT_EQ(DiagnoseOperationPressure(low, 1100), PressDiagnosis::TOO_LOW);
}

// The warning accepts when its closing delay fires: five seconds after the
// first second of an unbroken balanced run.
TEST(DlgPressRulesTest, WarningAcceptsAfterFiveBalancedSeconds)
{
    // "bbbub" starts the delay at 1, stops it at 4 and starts it again at 5, hence 10. "ubbbbbu"
    // starts at 2 and is accepted at 7 although that second is unbalanced, as the firing comes
    // first.
    const struct
    {
        const char* balance;
        int acceptedAt; // 0: not within 20 s
    } cases[] = {
        {"bbbub", 10}, {"b", 6}, {"u", 0}, {"ubbbbbu", 7}, {"bbbbu", 0}, {"bububbbbb", 10},
    };
    for (const auto& c : cases) {
        SecondTimer delay;
        int accepted = 0;
        for (int t = 1; t <= 20 && !accepted; ++t) {
            if (delay.Fires(t)) {
                accepted = t;
                break;
            }
            // The running state lets the rule answer KEEP within a balanced run; a START in each
            // balanced second would push the firing away for ever.
            switch (WarningDelayStep(BalancedAt(c.balance, t), delay.Running())) {
            case DelayStep::START:
                delay.Start(t);
                break;
            case DelayStep::KEEP:
                break;
            case DelayStep::STOP:
                delay.Stop();
                break;
            }
        }
        EXPECT_EQ(accepted, c.acceptedAt) << c.balance;
    }
}

// The exit button, second by second: 'B' "Beenden", 'A' "Abbrechen"; and
// whether a close in that second asks first ('?') or not ('.').
TEST(DlgPressRulesTest, EvacuationExitButtonAndQuestion)
{
    // In "buuub" each unbalanced second restarts the timer, the last one at 4, so "Beenden" is
    // back at 9.
    const struct
    {
        const char* balance;
        const char* button; // seconds 1 to 12
        const char* asks;
    } cases[] = {
        {"bbub", "BBAAAAABBBBB", "..?????....."},     {"b", "BBBBBBBBBBBB", "............"},
        {"buuub", "BAAAAAAABBBB", ".???????...."},    {"u", "AAAAAAAAAAAA", "????????????"},
        {"bubbbbub", "BAAAAAAAAAAB", ".??????????."},
    };
    for (const auto& c : cases) {
        SecondTimer balancedTimer;
        std::string button, asks;
        bool cancelShown = false;
        for (int t = 1; t <= 12; ++t) {
            const bool balanced = BalancedAt(c.balance, t);
            // Firing alone is not enough: in "bubbbbub" the timer fires at 7, an unbalanced
            // second, and "Abbrechen" stays until 12. Fires stands first so that it is asked every
            // second.
            if (balancedTimer.Fires(t) && EvacuationShowsClose(balanced)) {
                cancelShown = false;
                balancedTimer.Stop();
            }
            const EvacuationStep step = EvacuationSecond(balanced, balancedTimer.Running());
            if (step.showCancel)
                cancelShown = true;
            if (step.restartTimer)
                balancedTimer.Start(t);
            button += cancelShown ? 'A' : 'B';
            // Uses the timer's state after this second's stop or restart, so the question begins
            // and ends together with "Abbrechen".
            asks += EvacuationCloseAsks(balanced, balancedTimer.Running()) ? '?' : '.';
        }
        EXPECT_EQ(button, c.button) << c.balance;
        EXPECT_EQ(asks, c.asks) << c.balance;
    }
}

// The limit itself already closes: -0.099 stays open, -0.1 does not. A missing reading closes too,
// unlike in the inner pressure rules, where it counts as good.
TEST(DlgPressRulesTest, DepotOpensOnlyAboveTheEvacuationLimit)
{
    const struct
    {
        VZ::FixPnt3 p4;
        bool open;
    } cases[] = {
        {InBar(5.0), true},   {InBar(0.0), true},   {InBar(-0.099), true},
        {InBar(-0.1), false}, {InBar(-0.5), false}, {Missing, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DepotStaysOpen(c.p4), c.open) << c.p4.Eject();
}

TEST(DlgPressRulesTest, ARefusedCloseIsTriedOnceMoreThenTheValvesGoHome)
{
    const struct
    {
        std::vector<bool> closes; // the device's answers to the close writes, in turn
        // Has no effect in the first two rows, where no home write is expected.
        bool home;
        CloseOutcome outcome;
        int closeWrites, homeWrites;
    } cases[] = {
        {{true}, true, CloseOutcome::CLOSED, 1, 0},
        {{false, true}, true, CloseOutcome::CLOSED_ON_RETRY, 2, 0},
        {{false, false}, true, CloseOutcome::HOMED, 2, 1},
        {{false, false}, false, CloseOutcome::UNANSWERED, 2, 1},
    };
    for (const auto& c : cases) {
        int closeWrites = 0, homeWrites = 0;
        // The counter also picks the answer, so a row needs as many answers as close writes are
        // expected.
        const CloseOutcome outcome = CloseWithRetry([&] { return c.closes[size_t(closeWrites++)]; },
                                                    [&] {
                                                        ++homeWrites;
                                                        return c.home;
                                                    });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(closeWrites, c.closeWrites);
        EXPECT_EQ(homeWrites, c.homeWrites);
    }
}
