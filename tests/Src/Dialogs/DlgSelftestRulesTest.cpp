/*
 * Checks how an ended self-test job turns into what the dialog shows and which job comes next. A
 * table drives the larger test: each case sets up one chain state, feeds a series of ended jobs to
 * SelftestStopped and compares row, text, colour, verdict and next job after each. The chain state
 * is carried from one end to the next, so the order of the ends within a case matters. The other
 * test pins the row number of a job type.
 */
#include "DlgSelftestRules.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using JSM = JobStateMachine;

// One ended job and what the dialog makes of it.
struct End
{
    JSM::Type type;
    JSM::StopCause cause;
    // The failure tag is made of the type, this phase and the cause, two digits each: P ending in
    // phase 6 with SELFTEST_E52 gives P06-52.
    int lastPhase;
    // 0 stands for a job without a row, as with F.
    int row;
    const char* text;
    QColor colour;
    JSM::Type next;
};

// A run of the dialog: started as a chain or as a single test, then the
// jobs that end one after the other.
struct SelftestCase
{
    const char* name;
    // Copied to testAll before the first end. With false a pass starts nothing, while a failure
    // still starts F.
    bool chain;
    std::vector<End> ends;
};

// A default QColor is invalid and equals no real colour; it is expected where no row is to be
// painted.
const QColor none;

} // namespace

TEST(DlgSelftestRules, VerdictAndNextJobOfEveryEnd)
{
    const JSM::Type P = JSM::TYPE_P, Q = JSM::TYPE_Q, R = JSM::TYPE_R, F = JSM::TYPE_F, NONE = JSM::TYPE_0;
    const SelftestCase cases[] = {
        {"P completed: Q follows", true, {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, Q}}},
        {"P boundary violation: red tag, Q follows without a balance",
         true,
         {{P, JSM::SELFTEST_E52, 6, 1, "P06-52", testFailedColor, Q}}},
        {"P component failure: the chain ends, the balance follows",
         true,
         {{P, JSM::VALVE_FAILURE, 3, 1, "P03-02", testFailedColor, F},
          // a later single Q is no chain: nothing after it
          {Q, JSM::COMPLETED, 21, 2, "Bestanden", testPassedColor, NONE}}},
        {"P and Q passed: R follows, nothing after it",
         true,
         {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, Q},
          {Q, JSM::COMPLETED, 21, 2, "Bestanden", testPassedColor, R},
          {R, JSM::COMPLETED, 12, 3, "Bestanden", testPassedColor, NONE}}},
        {"P boundary violation, Q passed: nothing follows",
         true,
         {{P, JSM::SELFTEST_E57, 12, 1, "P12-57", testFailedColor, Q},
          {Q, JSM::COMPLETED, 21, 2, "Bestanden", testPassedColor, NONE}}},
        {"Q failed in a chain: the balance, no R",
         true,
         {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, Q},
          {Q, JSM::SELFTEST_E61, 8, 2, "Q08-61", testFailedColor, F}}},
        {"Q with a component failure in a chain: the balance",
         true,
         {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, Q},
          {Q, JSM::PRESSURE_FAILURE, 3, 2, "Q03-04", testFailedColor, F}}},
        {"single R failed: the balance", false, {{R, JSM::SELFTEST_E62, 4, 3, "R04-62", testFailedColor, F}}},
        {"single P failed by a boundary violation: the balance",
         false,
         {{P, JSM::SELFTEST_E51, 4, 1, "P04-51", testFailedColor, F}}},
        {"single tests passed: no chain, nothing follows",
         false,
         {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, NONE},
          {Q, JSM::COMPLETED, 21, 2, "Bestanden", testPassedColor, NONE}}},
        {"stop in a chain: empty text at rest, nothing follows",
         true,
         {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, Q},
          {Q, JSM::EXPLICIT, 7, 2, "", testDefaultColor, NONE}}},
        // The stop ends the chain even where the dialog's stop button had not
        // cleared it first.
        {"stop of P in a chain: nothing follows",
         true,
         {{P, JSM::EXPLICIT, 2, 1, "", testDefaultColor, NONE}}},
        {"stop of a single R: nothing follows",
         false,
         {{R, JSM::EXPLICIT, 9, 3, "", testDefaultColor, NONE}}},
        {"the balance ends: no row, nothing follows",
         true,
         {{P, JSM::COMPLETED, 15, 1, "Bestanden", testPassedColor, Q},
          {F, JSM::PRESS_BALANCE_TIMEOUT, 2, 0, "", none, NONE},
          // the chain's flags are untouched by it
          {Q, JSM::COMPLETED, 21, 2, "Bestanden", testPassedColor, R}}},
    };
    for (const SelftestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One object for all ends of a case: its flags carry the history, so that a failed P keeps
        // a later passed Q from starting R.
        SelftestChain chain;
        chain.testAll = c.chain;
        for (const End& e : c.ends) {
            SCOPED_TRACE(char(e.type));
            JSM::Snapshot snap;
            snap.type = e.type;
            snap.stopCause = e.cause;
            // Derived from the cause, so the table cannot hold a pair that contradicts itself.
            snap.stopCategory = JSM::CategoryOf(e.cause);
            snap.lastPhase = e.lastPhase;
            const SelftestEnd end = SelftestStopped(snap, chain);
            EXPECT_EQ(end.row, e.row);
            EXPECT_EQ(end.text, QString::fromLatin1(e.text));
            EXPECT_EQ(end.colour, e.colour);
            // A pass needs both a completed job and a row of its own.
            EXPECT_EQ(end.passed, e.cause == JSM::COMPLETED && e.row != 0);
            // Cast to char, so that a mismatch is printed as characters and not as enum numbers.
            EXPECT_EQ(char(end.next), char(e.next));
        }
    }
}

TEST(DlgSelftestRules, RowsOfTheJobs)
{
    EXPECT_EQ(SelftestRow(JobStateMachine::TYPE_P), 1);
    EXPECT_EQ(SelftestRow(JobStateMachine::TYPE_Q), 2);
    EXPECT_EQ(SelftestRow(JobStateMachine::TYPE_R), 3);
    // Types without a result row give 0, the value the table above expects for F.
    for (JobStateMachine::Type other :
         {JobStateMachine::TYPE_0, JobStateMachine::TYPE_F, JobStateMachine::TYPE_B})
        EXPECT_EQ(SelftestRow(other), 0);
}
