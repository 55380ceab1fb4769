// The decisions of the inspection-sequence start: the box of a stored
// sequence, the flow time's step, the reading of the box's text and what a
// confirmed choice hands back and keeps.
#include "DlgInspJobRules.h"
#include "Settings.h"

#include <gtest/gtest.h>
#include <string>

// Checks the free functions behind the dialog through tables of inputs and expected results,
// without opening a window. They cover a value's way through the dialog: stored number to box
// index, flow time to step width, box text to whole seconds, and finally the choice to a job and
// changed settings. Each test stands alone and shares no state with the others.
TEST(DlgInspJobRules, TheStoredSequenceChecksItsBoxAnythingElseTheFirst)
{
    const struct
    {
        VZ::SInt32 stored;
        int box;
    } cases[] = {{IJ_BD, 0},   {IJ_BE, 1}, {IJ_H, 2}, {IJ_I, 3},
                 {IJ_NONE, 0}, {-1, 0},    {99, 0},   {VZ::INVALID, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(InspJobBox(c.stored), c.box) << c.stored;
}

TEST(DlgInspJobRules, TheStepFollowsTheFlowTime)
{
    // The times sit on both sides of each limit: 49 s still steps by 5 s, 50 s already by 10 s.
    // Invalid and zero times fall to one thousandth, so the step never becomes zero here.
    const struct
    {
        VZ::SInt32 seconds;
        VZ::SInt32 stepMilli; // thousandths of a second
    } cases[] = {
        {30, 5000},     {49, 5000},     {50, 10000},    {99, 10000},      {100, 20000},  {199, 20000},
        {200, 50000},   {450, 50000},   {499, 50000},   {500, 100000},    {999, 100000}, {1000, 200000},
        {1999, 200000}, {2000, 500000}, {3000, 500000}, {VZ::INVALID, 1}, {0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InspPassTimeStep(c.seconds).Eject(), c.stepMilli) << c.seconds;
}

TEST(DlgInspJobRules, TheFlowTimeIsReadWithoutItsSuffix)
{
    // A fraction is rounded to whole seconds, 449.5 giving 450, and a missing suffix is accepted.
    const struct
    {
        const char* text;
        bool ok;
        VZ::SInt32 seconds;
    } cases[] = {
        {"450 s", true, 450}, {"30 s", true, 30},  {"3000", true, 3000}, {"449.5 s", true, 450},
        {" s", false, 0},     {"abc s", false, 0}, {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VZ::SInt32 seconds = 0;
        EXPECT_EQ(ReadPassTimeText(QString::fromLatin1(c.text), QStringLiteral(" s"), seconds), c.ok);
        // On a failed read only the return value is checked, not what is left in seconds.
        if (c.ok) {
            EXPECT_EQ(seconds, c.seconds);
        }
    }
}

TEST(DlgInspJobRules, AChoiceIsHandedBackAndKept)
{
    const struct
    {
        InspJobType type;
        int passes;
        double time;
        InspJobType back;
        // For IJ_H and IJ_I the two sides differ: the job carries invalid passes and time 0, while
        // the settings keep 1 pass and an invalid time.
        VZ::SInt32 passMax, passTime;            // handed back
        VZ::SInt32 keptNo, keptPasses, keptTime; // in the settings
    } cases[] = {
        {IJ_BD, 3, 450.4, IJ_BD, 3, 450, IJ_BD, 3, 450},
        {IJ_BE, 99, 2999.5, IJ_BE, 99, 3000, IJ_BE, 99, 3000},
        {IJ_H, 5, 600, IJ_H, VZ::INVALID, 0, IJ_H, 1, VZ::INVALID},
        {IJ_I, 7, 30, IJ_I, VZ::INVALID, 0, IJ_I, 1, VZ::INVALID},
        // No box checked: nothing handed back, nothing kept.
        {IJ_NONE, 4, 100, IJ_NONE, VZ::INVALID, 0, IJ_BE, 8, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Settings stored = def;
        // Values set beforehand so that the IJ_NONE row can tell untouched settings, still IJ_BE,
        // 8 and 800, from overwritten ones.
        stored.inspJobNo = IJ_BE;
        stored.inspJobPasses = 8;
        stored.inspJobPassTime = 800;
        // The time goes in with its fraction, so 2999.5 becomes 3000 only inside the call.
        const InspJob job = TakeInspJobChoice(c.type, c.passes, VZ::FixPnt3(c.time, VZ::ROUND), stored);
        EXPECT_EQ(job.type, c.back);
        EXPECT_EQ(job.passNo, 0);
        EXPECT_EQ(job.passMax, c.passMax);
        EXPECT_EQ(job.passTime, c.passTime);
        EXPECT_EQ(stored.inspJobNo, c.keptNo);
        EXPECT_EQ(stored.inspJobPasses, c.keptPasses);
        EXPECT_EQ(stored.inspJobPassTime, c.keptTime);
    }
}
