#pragma once
// The job state machine: runs the pneumatic jobs of the instrument (the
// measurement, the pressure balance, pump-back and depot emptying, readiness,
// self-cleaning and the self-tests), one at a time, and its one instance
// jobSTM.
//
// A job is a numbered sequence of phases. A timer steps the running job once
// a second: the step checks the device's valves, compressor and pressure
// sensors, then lets the phase handler of the job type (DoB, DoC, DoF, ...)
// run the current phase once. A phase advances (at once or after a pause),
// stays current for the next second, or ends the job with a stop cause. At
// the end the machine keeps a snapshot of the job, homes the valves and emits
// Stopped(); a receiver of Stopped() finds the machine idle already and reads
// the ended job from GetSnapshot() and the measurement from GetMea().
//
// Every log line goes to standard output with the product tag; the detail
// lines of the phases carry seven blanks after the tag.
//
// GUI thread only. Readings come from marloDev's cache; valve and compressor
// writes are synchronous device accesses. Receivers connect the signals
// queued.
//
// Test seam: OnSecTimeout() is the step itself and may be called directly
// (with the timer never firing, as when no event loop runs); SetStepInterval()
// shortens the timer's second so that a job runs faster than real time.
#include "MarloDev.h"
#include "Mea.h"
#include "Types.h"
#include "VZArray.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZTypeDefs.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <initializer_list>

class JobStateMachine : public QObject
{
    Q_OBJECT

public:
    // The job letter; its character code names the job in the log, in state
    // tags and in measurement records.
    enum Type : int
    {
        TYPE_0 = '0', // no job
        TYPE_B = 'B', // measurement with the internal gas depot
        TYPE_C = 'C', // measurement with an external container
        TYPE_D = 'D', // pump-back of the depot gas through port 1
        TYPE_E = 'E', // depot gas out through port 2 (pressure outlet)
        TYPE_F = 'F', // pressure balance
        TYPE_H = 'H', // readiness
        TYPE_J = 'J', // self-cleaning
        TYPE_K = 'K', // as D, with the external container emptied too
        TYPE_L = 'L', // as E, with the external container emptied too
        TYPE_P = 'P', // self-tests
        TYPE_Q = 'Q',
        TYPE_R = 'R'
    };

    // Why a job ended: a short tag name and a role name of equal value.
    enum StopCause : int
    {
        UNDEFINED = -1,
        H00 = 0,
        COMPLETED = 0,
        H01 = 1,
        EXPLICIT = 1,
        E02 = 2,
        VALVE_FAILURE = 2,
        E03 = 3,
        COMPRESSOR_FAILURE = 3,
        E04 = 4,
        PRESSURE_FAILURE = 4,
        E05 = 5,
        DEPOT_FAILURE = 5,
        E06 = 6,
        LACK_OF_DEPOT_SPACE = 6,
        E07 = 7,
        INLET_UNDERPRESSURE = 7,
        E08 = 8,
        INLET_OVERPRESSURE = 8,
        E09 = 9,
        INLET_NO_PUMPBACK = 9,
        E10 = 10,
        BACK_UNDERPRESSURE = 10,
        E11 = 11,
        BACK_OVERPRESSURE = 11,
        E12 = 12,
        OPER_UNDERPRESSURE = 12,
        E13 = 13,
        OPER_OVERPRESSURE = 13,
        E14 = 14,
        DEPOT_UNDERPRESSURE = 14,
        E15 = 15,
        DEPOT_OVERPRESSURE = 15,
        E16 = 16,
        PUMP_BACK_TIMEOUT = 16,
        E17 = 17,
        PRESS_BALANCE_TIMEOUT = 17,
        E18 = 18,
        UNUSED = 18,
        E19 = 19,
        HUMIDITY_FAILURE = 19,
        E20 = 20,
        PREPARATION_FAILED = 20,
        E21 = 21,
        UNUSED_2 = 21,
        E22 = 22,
        DEPOT_EMPTY = 22,
        E23 = 23,
        TEST_PRESS_GEN_TIMEOUT = 23,
        E24 = 24,
        TEST_PRESS_REL_TIMEOUT = 24,
        E25 = 25,
        SO2_CONTAMINATION = 25,
        // Self-test causes.
        E50 = 50,
        SELFTEST_E50 = 50,
        E51 = 51,
        SELFTEST_E51 = 51,
        E52 = 52,
        SELFTEST_E52 = 52,
        E53 = 53,
        SELFTEST_E53 = 53,
        E54 = 54,
        SELFTEST_E54 = 54,
        E55 = 55,
        SELFTEST_E55 = 55,
        E56 = 56,
        SELFTEST_E56 = 56,
        E57 = 57,
        SELFTEST_E57 = 57,
        E58 = 58,
        SELFTEST_E58 = 58,
        E59 = 59,
        SELFTEST_E59 = 59,
        E60 = 60,
        SELFTEST_E60 = 60,
        E61 = 61,
        SELFTEST_E61 = 61,
        E62 = 62,
        SELFTEST_E62 = 62,
        E63 = 63,
        SELFTEST_E63 = 63
    };

    enum StopCategory : int
    {
        PROPER_TERMINATION = 0, // COMPLETED, EXPLICIT
        COMPONENT_FAILURE = 1,  // valve, compressor, pressure sensor, depot, humidity sensor
        BOUNDARY_VIOLATION = 2  // everything else
    };

    // The job that ended last.
    struct Snapshot
    {
        Type type = TYPE_0;
        StopCause stopCause = UNDEFINED;
        StopCategory stopCategory = PROPER_TERMINATION;
        VZ::SInt32 lastPhase = VZ::INVALID; // the phase current at the end
        // P1 to P5 at the end, indexed by MarloDev::PressureSensor.
        Pressure pressure[MarloDev::PRESSENS_NUM];
    };

    JobStateMachine();
    ~JobStateMachine() override;
    JobStateMachine(const JobStateMachine&) = delete;
    JobStateMachine& operator=(const JobStateMachine&) = delete;

    // Starts a job of the given type unless one runs: loads its tables, homes
    // the valves and emits Started(). A type without a job (TYPE_0) leaves
    // the machine idle and emits nothing. The first step comes one step
    // interval later.
    void Start(Type type);
    // Ends the running job with EXPLICIT; nothing when idle. A measurement
    // stopped in its flow phase with less than half the passage time left
    // still records its measurement.
    void Stop();

    bool IsRunning() const { return phase != VZ::INVALID; }
    Type GetType() const { return type; } // TYPE_0 when idle
    VZ::SInt32 GetPhase() const { return phase; }
    // Seconds since the start, and the planned seconds still to go, as a
    // time of day; the remaining time is invalid when either count is.
    VZ::Time GetElapsed() const;
    VZ::Time GetRemaining() const;
    // The last emitted progress, 0 to 100; VZ::INVALID when idle.
    VZ::SInt32 GetProgress() const { return progress; }
    Snapshot GetSnapshot() const { return snapshot; }
    // The record of the last measurement job: emptied when B or C starts,
    // filled and judged when it records its measurement (at the end of the
    // flow, on a violation late in the flow, or on a stop in the second half
    // of the flow). Empty after a measurement job that recorded nothing.
    const Mea& GetMea() const { return mea; }
    // A text that a job leaves for its caller; emptied by Start.
    QString GetJobOutputNote() const { return jobOutputNote; }

    // Display text of a stop cause (translated; empty for COMPLETED and
    // EXPLICIT, "UNDEFINED" outside 0 to 25).
    static QString PrintStopCause(StopCause cause);
    // "B04", or "B04-08" with a cause other than UNDEFINED.
    static QString PrintStateTag(Type type, int phase, StopCause cause);
    static StopCategory CategoryOf(StopCause cause);

    // The length of the job clock's second in milliseconds; the program runs
    // at 1000. Tests shorten it so that long jobs run on a scaled clock.
    void SetStepInterval(int ms);
    int GetStepInterval() const { return stepInterval; }

signals:
    void Started();
    void Stopped();
#if PRODUCT_ORVANE
    void Progress(int percent);
#else
    // The progress grew, the job started or ended, or the humidity sensor's
    // heating pause began or ended; receivers read the getters.
    void Changed();
#endif

public slots:
    // The per-second step of the running job.
    void OnSecTimeout();

private:
    friend class JobRig; // the tests' rig calls the helpers of the handlers

    enum Compare
    {
        LESS = 0,
        GREATER = 1
    };

    void ResetData();
    void Terminate(StopCause cause);
    void CheckComponents();
    void RecordMeasurement();
    void RunPhase();
    void EmitProgress();
    // Loads the tables of the type into tt and pp with its overrides and
    // gives the planned seconds of the job; false for a type without a job.
    bool LoadTables(Type type, VZ::SInt32& total);
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // Follows the heating pause of the humidity sensor; true when the job
    // clock stands in this second.
    bool HumidityPause();
#endif

    // Phase handlers: each runs the current phase of its job once.
    void DoB();
    void DoC();
    void DoD();
    void DoE();
    void DoF();
    void DoH();
    void DoJ();
    void DoK();
    void DoL();
    void DoP();
    void DoQ();
    void DoR();

    // Checks: each logs one detail line, gives the verdict of the comparison
    // and ends the job when the reading or threshold is unusable.
    bool CheckPressure(MarloDev::PressureSensor sensor, Compare cmp, VZ::FixPnt3 threshold);
    bool CheckSensorValue(MarloDev::Sensor sensor, Compare cmp, VZ::FixPnt3 threshold);
    bool CheckDepotFillingLevel(Compare cmp, VZ::SInt32 threshold);
    bool CheckHumidity(Compare cmp, VZ::FixPnt3 threshold);
    bool CheckAirPressure(Compare cmp, VZ::FixPnt3 threshold);
    void StorePressure(MarloDev::PressureSensor sensor);
    bool CheckPressureDeviationPerc(int percMin, MarloDev::PressureSensor sensor, int percMax);
    bool CheckPressureDeviationVal(VZ::FixPnt3 min, MarloDev::PressureSensor sensor, VZ::FixPnt3 max);
    void StoreHumidity();
    bool CheckHumidityDeviation(VZ::FixPnt3 min, VZ::FixPnt3 max);

    // Actuators: write whether or not the device is in that state already;
    // a failed write ends the job.
    void SetValve(MarloDev::Valve valve, bool open);
    void SetCompressor(bool on);
    void SetValveL(bool open); // fan 1 of the device drives valve VL

    // Phase control.
    void NextPhaseAfterPause(int seconds);
    void GotoPhaseAfterPause(int seconds, int phase);
    void GotoPhase(int phase);
    void SetTimeout(int seconds);
    bool HasTimeout() const;
    bool CheckTimeout(Compare cmp, VZ::SInt32 rest);
    void SetCounter(int count);
    void DecCounter();
    bool IsCounterZero() const;

    // Reads P1 to P5 into pressure; true when all five are valid.
    bool ReadPressures();
    // After a command of the job (a valve, the compressor, VL, the home
    // positions at the start): the readings that the checks judge from now
    // on are taken after it (MarloDev::Exchanges).
    void Commanded();

    // Shared steps of the measurement jobs B and C.
    // The inlet check after the main valve opened, with the lowest inlet
    // pressure of the job.
    void CheckInlet(VZ::FixPnt3 minInlet);
    // A flow second without violation: at the end of the passage time the
    // measurement is recorded and the flow ends.
    void FlowWithoutViolation();
    // A violation ends the flow: it still records the measurement when the
    // job runs and fewer than tt[6] seconds of the passage time are left.
    void RecordIfLate();
    // The valve phases 1, 3, 5, 6 and the end 7; depot: V4 too.
    void MeasurementValves(bool depot);

    // Shared phases of the depot-emptying jobs D, E, K and L
    // (JobStateMachineJobs.cpp): the depot gas leaves over `first` and
    // `second`; with compressorFirst the compressor starts before the
    // valves open, else after `first`; inletLow also ends the pumping when
    // the inlet pressure falls below pp[3].
    void EmptyDepot(MarloDev::Valve first, MarloDev::Valve second, bool compressorFirst, bool inletLow);
    // Pressure test or time-out, in that order: true when the pressure
    // test holds or, failing it, the time-out has run out.
    bool PressureOrTimeout(MarloDev::PressureSensor sensor, Compare cmp, VZ::FixPnt3 threshold);
    // Switches the valves in the order given.
    void SetValves(std::initializer_list<MarloDev::Valve> valves, bool open);
    // The venting step of the self-tests: once P1 is below pp[1] the valves
    // given and VL close and the next phase follows; a venting that outlasts
    // the time-out ends the test with E50.
    void Vent(std::initializer_list<MarloDev::Valve> close);

    QTimer timer;
    Type type = TYPE_0;
    VZ::SInt32 phase = VZ::INVALID;
    VZ::SInt32 secsElapsed = VZ::INVALID;
    VZ::SInt32 secsTotal = VZ::INVALID;
    VZ::SInt32 timeout = VZ::INVALID;
    VZ::SInt32 counter = VZ::INVALID;
    VZ::UInt32 pause = 0;
    VZ::SInt32 progress = VZ::INVALID;
    Pressure pressure[MarloDev::PRESSENS_NUM];
    Mea mea;
    VZ::Array<int> tt;
    VZ::Array<VZ::FixPnt3> pp;
    VZ::FixPnt3 so2Limit;
    Snapshot snapshot;
    VZ::FixPnt3 storedPressure;
    VZ::FixPnt3 storedHumidity;
    QString jobOutputNote;
    // The driver's count of exchanges after the job's last command.
    std::uint64_t commanded = 0;
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    VZ::SInt32 humidityState = 0; // the humidity sensor's state seen last
    bool humidityNoticed = false; // the job has seen the sensor's state once
    bool valveInletSaved = false; // V2 and V3 open when a heating pause began
    bool valveOutletSaved = false;
#endif
    int stepInterval = 1000;
};

extern JobStateMachine jobSTM;

// Counts one more pump-back process in the device's stored counter.
void IncPumpBackProcesses();
