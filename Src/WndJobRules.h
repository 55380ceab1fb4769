#pragma once
// The decisions of the main window's job commands and job sequencing as
// plain functions: what a started job shows, which question stops a job,
// and, after every job, what is reported, stored and started next. The
// window gathers its members and the readings, asks these functions and
// carries out the answer (WndMainJobs).
#include "JobStateMachine.h"
#include "Types.h"
#include "VZFixPnt.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

// The window's sequencing members: the inspection test sequence, the
// automatic pump-back and the automatic measurement series.
struct JobSequence
{
    InspJob inspJob;
    bool doAutoPumpBack = false;
    JobStateMachine::Type autoMeaType = JobStateMachine::TYPE_0; // TYPE_0: no series
    int autoMeaActualNum = VZ::INVALID;                          // 1-based
    int autoMeasMaxNum = VZ::INVALID;                            // planned measurements
    int autoMeaInterval = VZ::INVALID;                           // pause in seconds
    int autoMeaPause = VZ::INVALID;                              // seconds left of the pause
};

// Everything the decision after a job reads.
struct JobStopInput
{
    JobStateMachine::Snapshot snapshot; // of the job that ended
    JobSequence seq;
    bool meaEmpty = true; // the job's measurement record holds nothing
    QString meaRecentName;
    int meaSaveNumber = 1;
    // The live humidity: the dew point in °C (Orvane) and the humidity
    // state (Pellix, Tavrin: 0 no reading, else a reading or a heating
    // pause). Read only after the readiness job.
    VZ::FixPnt3 dewPoint;
    int humidityState = 0;
    // The instrument is being switched off: store what was measured, start
    // nothing and open nothing.
    bool switchOffPending = false;
};

// One step of what follows a job, carried out in the order given.
struct JobAction
{
    enum Kind
    {
        STATUS,            // status-line message text
        ERROR_BOX,         // error box with text and errNo
        STATEMENT,         // statement box with text, timeout (seconds, 0: none), centred
        START_JOB,         // jobSTM.Start(type)
        START_PASS,        // jobSTM.Start(TYPE_B) with the pass's flow time as passage time
        SAVE_MEA,          // store the job's record under the decision's meaName
        SHOW_RESULT,       // result dialog: of the stored record (named), else the job's record
        INSP_TEXT,         // text of the inspection sequence in the status line
        STATUS_INFO_PAGE0, // status info back to the normal page
        JOB_INFO1_PAGE0,   // the stop button reachable
        FOLLOW_UP,         // the follow-up choice; its answer is started 500 ms later
        START_JOB_D_LATER, // OnStartJobD() 500 ms later
        FINALIZE           // the interface back to idle
    };
    Kind kind;
    QString text;
    QString errNo;
    JobStateMachine::Type type = JobStateMachine::TYPE_0;
    int value = 0; // STATEMENT: timeout; START_PASS: flow time in s
    bool named = false;
};

struct JobStopDecision
{
    JobSequence seq; // the members as they are to be before the actions run
    QString meaName; // the name the measurement is stored with
    std::vector<JobAction> actions;
};

// What a started job shows.
struct JobStartView
{
    QString status;       // status-line text; empty for a job without one
    int jobInfo1 = -1;    // page of jobInfoStackedWidget1; -1 unchanged
    int jobInfo2 = -1;    // page of jobInfoStackedWidget2; -1 unchanged
    bool shutdownEnabled; // the shutdown button stays usable
};

class JobRules
{
    Q_DECLARE_TR_FUNCTIONS(WndMain)

public:
    // After jobSTM stopped: the members to set and the actions to take.
    static JobStopDecision Stopped(const JobStopInput& in);
    // When jobSTM started a job of type.
    static JobStartView Started(JobStateMachine::Type type, const JobSequence& seq, bool inspection);
    // The question that confirms the stop of the running job; empty when
    // no job of the list runs (the pause of a series is asked apart).
    static QString StopQuestion(JobStateMachine::Type running, InspJobType inspJob);
    // The name a recorded measurement is stored with: the recent name, the
    // save number in a series, the prefix of an inspection sequence.
    static QString MeaName(const JobStopInput& in, const JobSequence& seq);
    // Gas is left in the depot after a measurement: the snapshot's depot
    // pressure is valid and above the depot-empty pressure of pump-back and
    // pass-on.
    static bool GasLeftInDepot(const JobStateMachine::Snapshot& snapshot);
};
