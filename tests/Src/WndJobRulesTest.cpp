// The decisions after a job, at its start and at a stop request, against
// what must follow what: each case gives the ended job, the window's
// sequencing members and the readings, and the actions in their order.
#include "WndJobRules.h"
#include "Conf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using JSM = JobStateMachine;

#if PRODUCT_ORVANE
const std::string Result = "result:named";
const std::string JobResult = "result:job";
#else
// The normal status page is put back before every result dialog.
const std::string Result = "info0; result:named";
const std::string JobResult = "info0; result:job";
#endif

// Turns an action list into one string joined by "; ", so that a single comparison catches a
// missing, extra or reordered action. The switch has no default: a new kind without a case here
// would add at most a separator and no name.
std::string Render(const std::vector<JobAction>& actions)
{
    std::string out;
    for (const JobAction& a : actions) {
        if (!out.empty())
            out += "; ";
        switch (a.kind) {
        case JobAction::STATUS:
            out += "status:" + a.text.toStdString();
            break;
        case JobAction::ERROR_BOX:
            // Error boxes render as text|number, statements as text|value. A case must therefore
            // give both halves.
            out += "error:" + a.text.toStdString() + "|" + a.errNo.toStdString();
            break;
        case JobAction::STATEMENT:
            out += "statement:" + a.text.toStdString() + "|" + std::to_string(a.value);
            break;
        case JobAction::START_JOB:
            // The job type's value is its letter, so a started balance reads "start:F".
            out += std::string("start:") + char(a.type);
            break;
        case JobAction::START_PASS:
            out += "pass:" + std::to_string(a.value);
            break;
        case JobAction::SAVE_MEA:
            out += "save";
            break;
        case JobAction::SHOW_RESULT:
            out += a.named ? "result:named" : "result:job";
            break;
        case JobAction::INSP_TEXT:
            out += "insp:" + a.text.toStdString();
            break;
        case JobAction::STATUS_INFO_PAGE0:
            out += "info0";
            break;
        case JobAction::JOB_INFO1_PAGE0:
            out += "stop0";
            break;
        case JobAction::FOLLOW_UP:
            out += "followup";
            break;
        case JobAction::START_JOB_D_LATER:
            out += "D-later";
            break;
        case JobAction::FINALIZE:
            out += "finalize";
            break;
        }
    }
    return out;
}

// Expected texts take the cause's wording from the same function the program uses. A changed
// wording does not break the cases, but it is not checked by them either.
std::string Cause(JSM::StopCause cause)
{
    return JSM::PrintStopCause(cause).toStdString();
}

// The sequencing members a case starts from; the defaults mean no inspection sequence, no
// automatic pump-back and no series. The constants below fill it by position, so a member inserted
// in the middle would shift their values. Each member needs an initialiser, since a const Seq is
// declared without one.
struct Seq
{
    InspJobType insp = IJ_NONE;
    int passNo = 0;
    int passMax = VZ::INVALID;
    bool autoPumpBack = false;
    JSM::Type series = JSM::TYPE_0;
    int actual = 1;
    int max = VZ::INVALID;
};

// One row of the table: the ended job and its surroundings, then the expected actions, then the
// sequencing members expected afterwards. Rows are filled by position.
struct RuleCase
{
    const char* what;
    JSM::Type type;
    JSM::StopCause cause;
    double depot; // bar; NAN: invalid
    Seq seq;
    // Whether the measurement holds data; Input passes it on inverted, as meaEmpty.
    bool recorded;
    double dewPoint; // °C; humidity state 1 above -10, else 0
    std::string actions;
    // Members afterwards.
    bool autoPumpBack;
    JSM::Type series;
    // Compared only for cases with an inspection sequence. In the other rows the value has no
    // effect, which is why 0 and VZ::INVALID both occur there.
    int passNo;
};

// Builds the full input from a row. Whatever a row cannot vary is fixed here, and several of these
// numbers reappear in the expected strings, so changing one means changing those rows too.
JobStopInput Input(const RuleCase& c)
{
    JobStopInput in;
    in.snapshot.type = c.type;
    in.snapshot.stopCause = c.cause;
    // The category is derived from the cause, so a row cannot combine two that contradict each
    // other.
    in.snapshot.stopCategory = JSM::CategoryOf(c.cause);
    // Shows up as the middle part of the error numbers: a type B job ended by cause 25 in phase 4
    // gives "B04-25".
    in.snapshot.lastPhase = 4;
    // For NAN the depot pressure is not assigned and keeps the snapshot's default, which stands
    // for an invalid reading.
    if (!std::isnan(c.depot))
        in.snapshot.pressure[MarloDev::PRESSENS_DEPOT][Pressure::BAR] = VZ::FixPnt3(c.depot, VZ::ROUND);
    in.seq.inspJob.type = c.seq.insp;
    in.seq.inspJob.passNo = c.seq.passNo;
    in.seq.inspJob.passMax = c.seq.passMax;
    // Appears as the value of the next pass: "pass:30".
    in.seq.inspJob.passTime = 30;
    in.seq.doAutoPumpBack = c.seq.autoPumpBack;
    in.seq.autoMeaType = c.seq.series;
    in.seq.autoMeaActualNum = c.seq.actual;
    in.seq.autoMeasMaxNum = c.seq.max;
    in.seq.autoMeaInterval = 120;
    in.meaEmpty = !c.recorded;
    in.meaRecentName = QStringLiteral("TRAFO");
    in.meaSaveNumber = 7;
    if (!std::isnan(c.dewPoint)) {
        in.dewPoint = VZ::FixPnt3(c.dewPoint, VZ::ROUND);
        // The state follows the dew point strictly: -9.999 gives 1, while exactly -10 gives 0.
        // With no dew point both members keep their defaults.
        in.humidityState = c.dewPoint > -10 ? 1 : 0;
    }
    return in;
}

// NAN compares unequal even to itself, so Input has to test with std::isnan and not with ==.
const double NONE = NAN;
const Seq single;
const Seq autoPB{IJ_NONE, 0, VZ::INVALID, true};
// The series counts from 1, so 3 of 3 is the last measurement and 1 of 3 leaves two to follow.
const Seq seriesLast{IJ_NONE, 0, VZ::INVALID, false, JSM::TYPE_B, 3, 3};
const Seq seriesFirst{IJ_NONE, 0, VZ::INVALID, false, JSM::TYPE_B, 1, 3};
// Passes count from 0, unlike the series: passNo 0 is the first of three and passNo 2 the last.
const Seq bdFirst{IJ_BD, 0, 3};
const Seq bdLast{IJ_BD, 2, 3};

} // namespace

// Each row is one step, not a whole run; longer sequences are covered by rows that pick up where
// another ends. With automatic pump-back, the measurement row ends in "start:F" and keeps the flag
// set; the balance row then starts from that flag, expects "D-later" with the result, and expects
// the flag cleared.
TEST(JobRulesTest, WhatFollowsWhat)
{
    const std::string stopped = "status:Messung abgebrochen";
    const std::string done = "status:Messung abgeschlossen";
    const std::string end = "insp:Testlauf Ende";
    // Boundaries come in pairs. A depot at -0.06 bar gets result and balance, and at -0.05 bar
    // "followup; finalize" is added. An IJ_BD balance at pass 0 of 3 moves passNo to 1 and starts
    // the next pass, while at pass 2 it finalises and stays at 2. A stopped IJ_BD job sets passNo
    // to 3, equal to passMax, so that the balance still to come does not start another pass. A
    // series is ended by setting its type to TYPE_0; after its last balance the type stays TYPE_B.
    const RuleCase cases[] = {
        {"component failure: stored, no balance, idle", JSM::TYPE_B, JSM::VALVE_FAILURE, -0.03, single, true,
         NONE,
         "error:Messung abgebrochen!\n\n" + Cause(JSM::VALVE_FAILURE) + "|B04-02; " + end +
             "; save; finalize",
         false, JSM::TYPE_0, VZ::INVALID},
        {"cause 25: self-cleaning, then the error box", JSM::TYPE_B, JSM::SO2_CONTAMINATION, -0.03, single,
         true, NONE,
         "start:J; error:" + Cause(JSM::SO2_CONTAMINATION) + "|B04-25; " + end + "; save; finalize", false,
         JSM::TYPE_0, VZ::INVALID},
        {"boundary violation in a series ends it; the result shows", JSM::TYPE_C, JSM::INLET_OVERPRESSURE,
         -0.2, seriesFirst, true, NONE,
         "error:Messung abgebrochen!\n\n" + Cause(JSM::INLET_OVERPRESSURE) + "|C04-08; " + end + "; save; " +
             Result + "; start:F",
         false, JSM::TYPE_0, VZ::INVALID},
        {"depot at -0.06 bar: result, balance", JSM::TYPE_B, JSM::COMPLETED, -0.06, single, true, NONE,
         done + "; save; " + Result + "; start:F", false, JSM::TYPE_0, 0},
        {"depot at -0.05 bar: result, balance and the choice", JSM::TYPE_B, JSM::COMPLETED, -0.05, single,
         true, NONE, done + "; save; " + Result + "; start:F; followup; finalize", false, JSM::TYPE_0, 0},
        {"depot pressure invalid counts as empty", JSM::TYPE_B, JSM::COMPLETED, NONE, single, true, NONE,
         done + "; save; " + Result + "; start:F", false, JSM::TYPE_0, 0},
        {"stopped without a record: nothing stored, no result", JSM::TYPE_B, JSM::EXPLICIT, -0.05, single,
         false, NONE, stopped + "; " + end + "; start:F; followup; finalize", false, JSM::TYPE_0,
         VZ::INVALID},
        {"automatic pump-back: no result before the balance", JSM::TYPE_B, JSM::COMPLETED, -0.05, autoPB,
         true, NONE, done + "; save; start:F", true, JSM::TYPE_0, 0},
        {"balance before the automatic pump-back shows the result", JSM::TYPE_F, JSM::COMPLETED, 0, autoPB,
         true, NONE, "D-later; " + JobResult, false, JSM::TYPE_0, 0},
        {"pump-back completed: balance", JSM::TYPE_D, JSM::COMPLETED, -0.5, single, true, NONE,
         "start:F; status:Rückpumpvorgang abgeschlossen", false, JSM::TYPE_0, 0},
        {"pump-back failed by a component: no balance", JSM::TYPE_D, JSM::COMPRESSOR_FAILURE, 0, seriesFirst,
         true, NONE,
         "error:Rückpumpvorgang abgebrochen!\n\n" + Cause(JSM::COMPRESSOR_FAILURE) +
             "|D04-03; status:Rückpumpvorgang abgebrochen; " + end + "; finalize",
         false, JSM::TYPE_0, 0},
        {"series measurement: balance only", JSM::TYPE_B, JSM::COMPLETED, -0.05, seriesLast, true, NONE,
         done + "; save; start:F", false, JSM::TYPE_B, 0},
        {"balance in a series: pause for the next", JSM::TYPE_F, JSM::COMPLETED, 0, seriesFirst, true, NONE,
         "status:Nächste Messung in ...; info0; stop0", false, JSM::TYPE_B, 0},
        {"balance after the last of a series", JSM::TYPE_F, JSM::COMPLETED, 0, seriesLast, true, NONE,
         "statement:3 Messungen durchgeführt.\n|0; status:Gerät Betriebsbereit; finalize", false, JSM::TYPE_B,
         0},
        {"balance stopped ends the series", JSM::TYPE_F, JSM::EXPLICIT, 0, seriesFirst, true, NONE,
         "status:Vorgang abgebrochen; " + end + "; finalize", false, JSM::TYPE_0, 0},
        {"IJ_BD pass with gas left: pump-back, no result", JSM::TYPE_B, JSM::COMPLETED, -0.05, bdFirst, true,
         NONE, done + "; save; start:D", false, JSM::TYPE_0, 0},
        {"IJ_BD pass stopped: balance, sequence ends", JSM::TYPE_B, JSM::EXPLICIT, -0.05, bdFirst, true, NONE,
         stopped + "; " + end + "; save; start:F", false, JSM::TYPE_0, 3},
        {"IJ_BD pump-back stopped", JSM::TYPE_D, JSM::EXPLICIT, -0.3, bdFirst, true, NONE,
         "start:F; status:Rückpumpvorgang abgebrochen; " + end, false, JSM::TYPE_0, 3},
        {"IJ_BD balance: next pass", JSM::TYPE_F, JSM::COMPLETED, 0, bdFirst, true, NONE,
         "status:Gerät Betriebsbereit; pass:30", false, JSM::TYPE_0, 1},
        {"IJ_BD balance after the last pass", JSM::TYPE_F, JSM::COMPLETED, 0, bdLast, true, NONE,
         "status:Gerät Betriebsbereit; finalize", false, JSM::TYPE_0, 2},
        {"depot emptied: statement, balance", JSM::TYPE_E, JSM::COMPLETED, -0.5, single, false, NONE,
         "start:F; statement:Depotleerung abgeschlossen|60; status:Depotleerung abgeschlossen", false,
         JSM::TYPE_0, 0},
        {"readiness at -10 °C dew point", JSM::TYPE_H, JSM::COMPLETED, 0, single, false, -10.0,
         "status:Gerät betriebsbereit; finalize", false, JSM::TYPE_0, 0},
        {"readiness above -10 °C: drying", JSM::TYPE_H, JSM::COMPLETED, 0, single, false, -9.999, "start:J",
         false, JSM::TYPE_0, 0},
        {"readiness stopped counts as completed", JSM::TYPE_H, JSM::EXPLICIT, 0, single, false, 5.0,
         "start:J", false, JSM::TYPE_0, 0},
        {"readiness of an IJ_H sequence: no drying", JSM::TYPE_H, JSM::COMPLETED, 0, Seq{IJ_H, 0, 1}, false,
         5.0, "finalize", false, JSM::TYPE_0, 0},
        {"readiness with a component failure", JSM::TYPE_H, JSM::PRESSURE_FAILURE, 0, single, false, 5.0,
         "error:Vorgang abgebrochen!\n\n" + Cause(JSM::PRESSURE_FAILURE) + "|H04-04; finalize", false,
         JSM::TYPE_0, 0},
        {"drying failed: warning", JSM::TYPE_J, JSM::PREPARATION_FAILED, 0, single, false, NONE,
         "error:Warnung!\n\n" + Cause(JSM::PREPARATION_FAILED) +
             "|J04-20; status:Gerät nur eingeschränkt betriebsbereit; finalize",
         false, JSM::TYPE_0, 0},
        {"drying completed", JSM::TYPE_J, JSM::COMPLETED, 0, single, false, NONE,
         "status:Gerät betriebsbereit; finalize", false, JSM::TYPE_0, 0},
        {"switch-off pending: stored and finalised only", JSM::TYPE_B, JSM::COMPLETED, -0.05, autoPB, true,
         NONE, "save; finalize", true, JSM::TYPE_0, 0},
        {"switch-off pending after a balance", JSM::TYPE_F, JSM::COMPLETED, 0, seriesFirst, false, NONE,
         "finalize", false, JSM::TYPE_B, 0},
    };
    for (const RuleCase& c : cases) {
        // Names the row in the failure output, since the checks below are shared by all of them.
        SCOPED_TRACE(c.what);
        JobStopInput in = Input(c);
        // The flag is taken from the row's title: a title that begins with "switch-off" sets it.
        // Rewording those titles would silently change what the rows test, and no other title may
        // begin that way.
        in.switchOffPending = std::string(c.what).rfind("switch-off", 0) == 0;
        const JobStopDecision d = JobRules::Stopped(in);
        EXPECT_EQ(Render(d.actions), c.actions);
        EXPECT_EQ(d.seq.doAutoPumpBack, c.autoPumpBack);
        EXPECT_EQ(d.seq.autoMeaType, c.series);
        // Without an inspection sequence the pass number has no meaning, so it is not compared.
        if (c.seq.insp != IJ_NONE) {
            EXPECT_EQ(d.seq.inspJob.passNo, c.passNo);
        }
    }
}

// The same reading leads to different actions by product: humidity state 2 without a dew point
// starts the drying job in one build and finalises in the other. Both branches need to be built to
// cover the rule.
TEST(JobRulesTest, ProductRuleOfTheDryingAfterReadiness)
{
    JobStopInput in;
    in.snapshot.type = JSM::TYPE_H;
    in.snapshot.stopCause = JSM::COMPLETED;
    // No dew point, but the humidity sensor heats itself clean.
    in.humidityState = 2;
#if PRODUCT_ORVANE
    EXPECT_EQ(Render(JobRules::Stopped(in).actions), "status:Gerät betriebsbereit; finalize");
#else
    EXPECT_EQ(Render(JobRules::Stopped(in).actions), "start:J");
#endif
}

// The rendered actions do not show the counter or the pause, so they are checked on the returned
// sequence. Measurement 2 of 3 becomes 3 of 3, and the pause is loaded with the full interval,
// 600.
TEST(JobRulesTest, SeriesAndSeriesPause)
{
    // Balance of the second of three: count on, arm the pause.
    JobStopInput in;
    in.snapshot.type = JSM::TYPE_F;
    in.snapshot.stopCause = JSM::COMPLETED;
    in.seq.autoMeaType = JSM::TYPE_C;
    in.seq.autoMeaActualNum = 2;
    in.seq.autoMeasMaxNum = 3;
    in.seq.autoMeaInterval = 600;
    const JobStopDecision d = JobRules::Stopped(in);
    EXPECT_EQ(d.seq.autoMeaActualNum, 3);
    EXPECT_EQ(d.seq.autoMeaPause, 600);
}

// Only a series adds the save number, so "TRAFO" becomes "TRAFO 7". Inspection rows put a "Test"
// prefix in front and do not show the 7. Spacing is part of the comparison: there is no blank
// before the name for IJ_BD and IJ_BE, but there is one after the question marks for IJ_I.
TEST(JobRulesTest, MeasurementNames)
{
    struct
    {
        InspJobType insp;
        JSM::Type series;
        const char* name;
    } const cases[] = {
        {IJ_NONE, JSM::TYPE_0, "TRAFO"},          {IJ_NONE, JSM::TYPE_B, "TRAFO 7"},
        {IJ_BD, JSM::TYPE_0, "Test BD 3 3TRAFO"}, {IJ_BE, JSM::TYPE_0, "Test BE 3 3TRAFO"},
        {IJ_I, JSM::TYPE_0, "Test ? ? TRAFO"},
    };
    for (const auto& c : cases) {
        JobStopInput in;
        in.snapshot.type = JSM::TYPE_B;
        in.snapshot.stopCause = JSM::COMPLETED;
        in.seq.inspJob.type = c.insp;
        in.seq.inspJob.passMax = 3;
        in.seq.autoMeaType = c.series;
        in.meaRecentName = QStringLiteral("TRAFO");
        in.meaSaveNumber = 7;
        EXPECT_EQ(JobRules::Stopped(in).meaName.toStdString(), c.name);
    }
}

// The text depends on the series as well as the type: with measurement 2 of 3 running, types C and
// D name the count, and without a series the plain wording is used.
TEST(JobRulesTest, StartedJobsShowTheirText)
{
    JobSequence series;
    series.autoMeaType = JSM::TYPE_B;
    series.autoMeaActualNum = 2;
    series.autoMeasMaxNum = 3;
    const JobSequence none;
    struct
    {
        JSM::Type type;
        // Refers to one of the two sequences above instead of copying it; both are declared before
        // the table and outlive it.
        const JobSequence& seq;
        // Affects the first info page of a type F job: 1 normally, 0 during an inspection, with
        // the second page staying at 3.
        bool inspection;
        const char* status;
        // Type P has no text of its own and expects -1 for both pages, which sets it apart from a
        // real page 0.
        int info1, info2;
        bool shutdown;
    } const cases[] = {
        {JSM::TYPE_B, none, false, "Messung gestartet", 0, 0, false},
        {JSM::TYPE_C, series, false, "Messung 2 von 3 gestartet", 0, 0, false},
        {JSM::TYPE_D, series, false, "Rückpumpvorgang 2 von 3 gestartet", 0, 1, false},
        {JSM::TYPE_K, none, false, "Rückpumpvorgang gestartet", 0, 1, false},
        {JSM::TYPE_L, none, false, "Depotleerung gestartet", 0, 2, false},
        {JSM::TYPE_F, none, false, "Bereitschaft herstellen", 1, 3, false},
        {JSM::TYPE_F, none, true, "Bereitschaft herstellen", 0, 3, false},
        {JSM::TYPE_H, none, false, "Bereitschaft herstellen", 1, 3, true},
        {JSM::TYPE_J, none, true, "Bereitschaft herstellen", 0, 3, true},
        {JSM::TYPE_P, none, false, "", -1, -1, false},
    };
    for (const auto& c : cases) {
        // Type_0 does not occur in this table, so the trace is the job's letter in each row.
        SCOPED_TRACE(char(c.type));
        const JobStartView v = JobRules::Started(c.type, c.seq, c.inspection);
        EXPECT_EQ(v.status.toStdString(), c.status);
        EXPECT_EQ(v.jobInfo1, c.info1);
        EXPECT_EQ(v.jobInfo2, c.info2);
        EXPECT_EQ(v.shutdownEnabled, c.shutdown);
    }
}

// An inspection sequence takes precedence over the job type. Even with TYPE_0, where the question
// is otherwise empty, IJ_BE asks about the test sequence. Type L gets the general question,
// although types D and E have wordings of their own.
TEST(JobRulesTest, StopQuestions)
{
    struct
    {
        JSM::Type type;
        InspJobType insp;
        const char* question;
    } const cases[] = {
        {JSM::TYPE_B, IJ_NONE, "Laufende Messung abbrechen?"},
        {JSM::TYPE_C, IJ_NONE, "Laufende Messung abbrechen?"},
        {JSM::TYPE_D, IJ_NONE, "Rückpumpvorgang abbrechen?"},
        {JSM::TYPE_E, IJ_NONE, "Depotleerung abbrechen?"},
        {JSM::TYPE_F, IJ_NONE, "Bereitstellung abbrechen?"},
        {JSM::TYPE_H, IJ_NONE, "Vorgang abbrechen?"},
        {JSM::TYPE_L, IJ_NONE, "Vorgang abbrechen?"},
        {JSM::TYPE_0, IJ_NONE, ""},
        {JSM::TYPE_P, IJ_NONE, ""},
        {JSM::TYPE_B, IJ_BD, "Inspektions-Testsequenz abbrechen?"},
        {JSM::TYPE_0, IJ_BE, "Inspektions-Testsequenz abbrechen?"},
    };
    // The letter is streamed because the failing row would otherwise be known only by its
    // question.
    for (const auto& c : cases)
        EXPECT_EQ(JobRules::StopQuestion(c.type, c.insp).toStdString(), c.question) << char(c.type);
}
