/*
 * Runs the device's jobs as sequences of numbered phases, stepped by a timer. Start loads the
 * job's tables and homes the valves; a timer step then either counts down a pause or checks the
 * components and runs the current phase. A phase checks readings, switches actuators and names its
 * successor. Checks and actuators can end the job themselves through Terminate, so the methods
 * called after them in the same step test IsRunning and do nothing. After a command, Commanded
 * notes the exchange count that later readings must not predate.
 */
#include "JobStateMachine.h"

#include "BiC.h"
#include "Conf.h"
#include "Globals.h"
#include "Settings.h"
#include "SysServices.h"

#include <cstdarg>
#include <cstdio>
#include <string>

using VZ::FixPnt3;
using VZ::SInt32;

JobStateMachine jobSTM;

namespace {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...)
{
    // Longer text is cut at 255 characters: vsnprintf stays within the buffer and ends the text
    // with a zero.
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// One line of the job log, written whole when it goes out of scope: the
// product tag, for a detail line six more blanks (seven after the bracket).
class LogLine
{
public:
    enum Kind
    {
        HEAD,
        DETAIL
    };
    explicit LogLine(Kind kind = DETAIL) : text(CFG::LogTag)
    {
        if (kind == DETAIL)
            text += "      ";
    }
    ~LogLine()
    {
        // The line goes out when its scope ends, so the line of a Terminate called inside that
        // scope appears before it in the log. The flush keeps lines from being held back in the
        // buffer of stdout.
        text += '\n';
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;

    LogLine& operator<<(const char* s)
    {
        text += s;
        return *this;
    }
    LogLine& operator<<(const std::string& s)
    {
        text += s;
        return *this;
    }
    LogLine& operator<<(const VZ::String& s)
    {
        text += static_cast<const char*>(s);
        return *this;
    }

private:
    std::string text;
};

const char* Sign(int cmp)
{
    // Sign and Compared read 0 as less-than and any other number as greater-than, so LESS has to
    // stay 0 in Compare.
    return cmp == 0 ? " < " : " > ";
}

const char* Verdict(bool v)
{
    return v ? " [yes]" : " [no]";
}

// The end of a deviation check's line, " min < d < max [unit]: " and the
// verdict; true when the deviation lies strictly inside the window.
bool DeviationWithin(LogLine& line, FixPnt3 d, FixPnt3 min, FixPnt3 max, const char* unit)
{
    line << " " << BiC(min) << " < " << BiC(d) << " < " << BiC(max) << " [" << unit << "]: ";
    const bool ok = min < d && d < max;
    line << Verdict(ok);
    return ok;
}

const char* PressureLabel(MarloDev::PressureSensor s)
{
    // A sensor added to the enumeration without a label here gets a null pointer, which
    // CheckPressure treats as an unknown sensor: it ends the job with UNDEFINED.
    static const char* const labels[MarloDev::PRESSENS_NUM] = {
        "P1 (inlet): ", "P2 (back) : ", "P3 (oper.): ", "P4 (depot): ", "P5: "};
    return s >= 0 && s < MarloDev::PRESSENS_NUM ? labels[s] : nullptr;
}

const char* ValveName(MarloDev::Valve v)
{
    // Each valve needs a name here: a missing one would be a null pointer, which LogLine must not
    // append.
    static const char* const names[MarloDev::VALVE_NUM] = {"V1 (main)",  "V2 (inlet)",     "V3 (outlet)",
                                                           "V4 (depot)", "V5 (pr-outlet)", "V6 (freerun)"};
    return v >= 0 && v < MarloDev::VALVE_NUM ? names[v] : "???";
}

FixPnt3 Bar(const Pressure& p)
{
    return p[Pressure::BAR];
}

// The label and the reading of a gas or humidity sensor for the checks;
// false for a sensor the product does not check.
bool SensorReading(MarloDev::Sensor s, const char*& label, FixPnt3& value)
{
    // Gas readings of another fixed-point type are rounded to FixPnt3, the type of the thresholds.
    // The humidity is taken as its CELS value, the one CheckHumidity compares too.
    switch (int(s)) {
    case MarloDev::SENSOR_SF6:
        label = "SF6: ";
#if PRODUCT_TAVRIN
        value = FixPnt3(marloDev.GetAmountSf6(), VZ::ROUND);
#else
        value = FixPnt3(marloDev.GetAmountSF6(), VZ::ROUND);
#endif
        return true;
    case MarloDev::SENSOR_SO2:
        label = "SO2: ";
        value = marloDev.GetAmountSO2();
        return true;
    case MarloDev::SENSOR_HUM:
        label = "Hum: ";
        value = marloDev.GetHumidity()[Humidity::CELS];
        return true;
    case MarloDev::SENSOR_HF:
        label = "HF: ";
        value = marloDev.GetAmountHF();
        return true;
    case MarloDev::SENSOR_CO:
        label = "CO: ";
        value = marloDev.GetAmountCO();
        return true;
    // Slot 5 is addressed by its number, because the product decides which reading lies there.
    case 5:
#if PRODUCT_ORVANE
        label = "__: ";
        value = marloDev.GetAmount__();
#else
        label = "O2: ";
        value = FixPnt3(marloDev.GetAmountO2(), VZ::ROUND);
#endif
        return true;
    case MarloDev::SENSOR_H2S:
        label = "H2S: ";
        value = marloDev.GetAmountH2S();
        return true;
#if PRODUCT_PELLIX
    case MarloDev::SENSOR_NOVEC:
        label = "Novec: ";
        value = FixPnt3(marloDev.GetAmountNovec(), VZ::ROUND);
        return true;
#elif PRODUCT_TAVRIN
    case MarloDev::SENSOR_HE:
        label = "He: ";
        value = FixPnt3(marloDev.GetAmountHe(), VZ::ROUND);
        return true;
#endif
    default:
        return false;
    }
}

bool Compared(const VZ::FixPnt& v, int cmp, const VZ::FixPnt& threshold)
{
    // Both comparisons are strict: a reading equal to the threshold gives false for LESS and for
    // GREATER, so a pressure exactly at its limit is no violation.
    return cmp == 0 ? v < threshold : v > threshold;
}

// The planned seconds of a job from its time table, after the overrides.
SInt32 Sum(const VZ::Array<int>& tt, int from, int to)
{
    // Both ends are included, so Sum(tt, 0, 9) adds ten entries and the table must have at least
    // that many.
    SInt32 s = 0;
    for (int i = from; i <= to; ++i)
        s += tt[i];
    return s;
}

template <class T, int N> void Copy(VZ::Array<T>& dst, const T (&src)[N])
{
    // The machine works on its own copy, so the values that LoadTables overwrites from the
    // settings never reach the configured tables, and the next job starts from them afresh.
    dst.SetSize(N);
    for (int i = 0; i < N; ++i)
        dst[i] = src[i];
}

} // namespace

JobStateMachine::JobStateMachine()
{
    connect(&timer, &QTimer::timeout, this, &JobStateMachine::OnSecTimeout);
    ResetData();
}

JobStateMachine::~JobStateMachine() = default;

// ---------------------------------------------------------------------------
// The machine

void JobStateMachine::ResetData()
{
    type = TYPE_0;
    phase = VZ::INVALID;
#if PRODUCT_ORVANE
    // For this product an ended job shows as finished: the total of the last job is kept and the
    // elapsed time set equal to it, so GetRemaining gives 0.
    secsElapsed = secsTotal;
#else
    secsElapsed = VZ::INVALID;
    secsTotal = VZ::INVALID;
#endif
    timeout = VZ::INVALID;
    pause = 0;
    progress = VZ::INVALID;
    storedPressure = FixPnt3();
    for (Pressure& p : pressure)
        p = Pressure();
#if !PRODUCT_ORVANE
    // State 0 with humidityNoticed false means that the job has not looked at the sensor yet;
    // HumidityPause tells this apart from a second without data.
    humidityState = 0;
    humidityNoticed = false;
    valveInletSaved = false;
    valveOutletSaved = false;
#endif
}

// Fills tt (seconds) and pp (bar) for the job, puts the operator's settings over some entries and
// gives the planned seconds in total, on which progress and remaining time rest. The phases
// address the entries by fixed index, so a table and the phases of its job must be changed
// together. False for a type without tables.
bool JobStateMachine::LoadTables(Type t, SInt32& total)
{
    const auto Load = [this](const auto& times, const auto& pressures) {
        Copy(tt, times);
        Copy(pp, pressures);
    };
    switch (t) {
    case TYPE_B:
    case TYPE_C: {
        const bool b = t == TYPE_B;
        if (b) {
            Load(CFG::JB_t, CFG::JB_p);
        } else {
            Load(CFG::JC_t, CFG::JC_p);
        }
        // An edited settings file may hold any passage time: outside the
        // range the flow would never end or would record at once.
        tt[4] = VZ::Min(VZ::Max(settings.sensPassageTime, CFG::SensPassageTimeMin), CFG::SensPassageTimeMax);
        // The last quarter of the passage time, in which RecordIfLate still records a flow cut
        // short: 120 s give 30 s. The division rounds down, so 50 s give 12 s.
        tt[6] = tt[4] * 25 / 100;
        pp[3] = Bar(settings.limitMaxInletPress);
        // The two jobs number their pressures differently from index 4 on: DoB reads the back
        // pressure limit at 6 and the lowest inlet pressure at 7, DoC at 5 and 6.
        pp[b ? 6 : 5] = Bar(settings.limitMaxBkPress);
        pp[b ? 7 : 6] = Bar(settings.limitMinInletPress);
        const SInt32 rangeMax = marloDev.GetSensorProfile(MarloDev::SENSOR_SO2).rangeMax;
        // o is a percentage of the sensor's range: a range of 100 and an o of 80 give a limit of
        // 80.
        const double o = b ? CFG::JB_o[1] : CFG::JC_o[1];
        so2Limit = rangeMax == VZ::INVALID ? FixPnt3() : FixPnt3(rangeMax * o / 100.0, VZ::ROUND);
        // tt[6] is a part of tt[4] and no phase of its own, so it is taken out of the sum again.
        total = Sum(tt, 0, 9) - tt[6];
        // A measurement job that records nothing leaves no measurement.
        mea.SetEmpty();
        return true;
    }
    case TYPE_D:
        Load(CFG::JD_t, CFG::JD_p);
        break;
    case TYPE_E:
        Load(CFG::JE_t, CFG::JE_p);
        break;
    case TYPE_F:
        Load(CFG::JF_t, CFG::JF_p);
        pp[2] = Bar(settings.limitMaxBkPress);
        break;
    case TYPE_H:
        Load(CFG::JH_t, CFG::JH_p);
        break;
    case TYPE_J:
        Load(CFG::JJ_t, CFG::JJ_p);
        total = CFG::JJ_c[1] * (Sum(tt, 0, tt.GetSize() - 1) - 3);
        return true;
    case TYPE_K:
        Load(CFG::JK_t, CFG::JK_p);
        break;
    case TYPE_L:
        Load(CFG::JL_t, CFG::JL_p);
        break;
    case TYPE_P:
        Load(CFG::JP_t, CFG::JP_p);
        total = 9 * tt[1] + CFG::JP_c[1] * (tt[2] + tt[3]) + Sum(tt, 4, 9);
        return true;
    case TYPE_Q:
        Load(CFG::JQ_t, CFG::JQ_p);
        total = 13 * tt[1] + tt[2] + 2 * (tt[3] + tt[4] + tt[5]) + tt[6] + tt[7] + tt[10] + tt[14] + tt[16] +
                tt[18] + CFG::JQ_c[1] * (tt[1] + tt[8] + tt[9] + tt[15]) +
                CFG::JQ_c[2] * (2 * tt[1] + tt[11] + tt[12] + tt[13]);
        return true;
    case TYPE_R:
        Load(CFG::JR_t, CFG::JR_p);
        total = 2 * tt[1] + Sum(tt, 2, 14) - tt[7];
        return true;
    default:
        return false;
    }
    // The jobs that leave the switch by break are planned as the plain sum of their table. For F
    // this includes the full timeout tt[2], so a balance reached sooner ends the job before its
    // planned time.
    total = Sum(tt, 0, tt.GetSize() - 1);
    return true;
}

void JobStateMachine::Start(Type t)
{
    // A running job is never replaced: the call is dropped without a message, and the caller has
    // to stop the job first.
    if (IsRunning())
        return;
    ResetData();
    SInt32 total = 0;
    if (!LoadTables(t, total))
        return;
    LogLine(LogLine::HEAD) << Format("Job %c initiated", char(t));
    type = t;
    phase = 0;
    secsElapsed = 0;
    secsTotal = total;
    progress = 0;
    jobOutputNote.clear();
    // Phase 0 runs with the first timeout, one interval from now, and not within Start.
    timer.start(stepInterval);
    // The job takes the valves over: home positions still owed by an earlier
    // end must not close them in the middle of it.
    marloDev.ForgoOwedHomePositions();
    marloDev.HomePositions();
    // Homing is a command as well: the first pressure check must not judge readings from before
    // it.
    Commanded();
#if PRODUCT_ORVANE
    emit Progress(0);
    emit Started();
#else
    emit Started();
    emit Changed();
#endif
}

void JobStateMachine::Stop()
{
    Terminate(EXPLICIT);
}

// Ends the job for any cause. The snapshot is taken first, because ResetData clears the type,
// phase and pressures it holds. A second call in the same step finds no running job and returns,
// so the first cause stands.
void JobStateMachine::Terminate(StopCause cause)
{
    if (!IsRunning())
        return;
    timer.stop();
    snapshot.type = type;
    snapshot.stopCause = cause;
    snapshot.stopCategory = CategoryOf(cause);
    snapshot.lastPhase = phase;
    for (int i = 0; i < MarloDev::PRESSENS_NUM; ++i)
        snapshot.pressure[i] = pressure[i];
    // Stopped by the operator late in the flow: the sample has passed the
    // sensors long enough to count.
    if (cause == EXPLICIT && (type == TYPE_B || type == TYPE_C) && phase == 4 &&
        timeout < tt[4] * CFG::CreateMeaAfterPerc / 100)
        RecordMeasurement();
    // Causes 0 and 1 are the regular ends and get an H, all others an E: job B ended by cause 7 is
    // logged as "Job B terminated (E07)".
    const std::string line =
        Format("Job %c terminated (%c%02d)", char(snapshot.type), cause <= 1 ? 'H' : 'E', int(cause));
#if PRODUCT_ORVANE
    emit Progress(100);
    ResetData();
    // An ended job must not leave the compartment joined to the depot: homing
    // that the device does not acknowledge (the line failed, which may be why
    // the job ends) stays owed until it answers again.
    marloDev.HomePositions(true);
    // The state is reset by now, so a receiver of Stopped finds no running job and may start the
    // next one.
    emit Stopped();
    LogLine(LogLine::HEAD) << line;
#else
    // Changed goes out before ResetData, so a receiver called directly still reads the type, phase
    // and times of the ending job.
    emit Changed();
    // As above: owed until acknowledged.
    marloDev.HomePositions(true);
    LogLine(LogLine::HEAD) << line;
    ResetData();
    // Emitted after ResetData: Start ignores a call while a job runs, so a receiver could not
    // start the next job any earlier.
    emit Stopped();
#endif
}

// One step of the job, counted as one second. In a pause neither the components are checked nor
// the timeout counted down, so a pause after SetTimeout does not use up any of the timeout.
void JobStateMachine::OnSecTimeout()
{
    if (!IsRunning())
        return;
#if PRODUCT_ORVANE
    LightenScreen();
#else
    // While this holds, the job stands still: no elapsed second, no pause and no timeout is
    // counted, and no phase runs.
    if (HumidityPause())
        return;
#endif
#if PRODUCT_TAVRIN
    // The elapsed time stops at the plan, so a job that takes longer shows no more than its total.
    if (secsElapsed < secsTotal)
        ++secsElapsed;
#else
    ++secsElapsed;
#endif
    if (pause != 0) {
        LogLine() << Format("Pause: %u", unsigned(pause));
        --pause;
    } else {
        char elapsed[] = "mm:ss";
        GetElapsed().Export(elapsed);
        LogLine(LogLine::HEAD) << Format("%s --- P%02d ----------", elapsed, int(phase));
        // Counted before the phase runs: a timeout of 30 set in one phase is 0 in the thirtieth
        // step after it that is no pause. It then stays at 0, so HasTimeout holds in the steps
        // after that as well.
        if (timeout != VZ::INVALID && timeout > 0)
            --timeout;
        // A failed component ends the job here, before the phase can switch a valve or judge a
        // reading.
        CheckComponents();
        if (!IsRunning())
            return;
        RunPhase();
    }
    EmitProgress();
}

void JobStateMachine::RunPhase()
{
    switch (type) {
    case TYPE_B:
        DoB();
        break;
    case TYPE_C:
        DoC();
        break;
    case TYPE_D:
        DoD();
        break;
    case TYPE_E:
        DoE();
        break;
    case TYPE_F:
        DoF();
        break;
    case TYPE_H:
        DoH();
        break;
    case TYPE_J:
        DoJ();
        break;
    case TYPE_K:
        DoK();
        break;
    case TYPE_L:
        DoL();
        break;
    case TYPE_P:
        DoP();
        break;
    case TYPE_Q:
        DoQ();
        break;
    case TYPE_R:
        DoR();
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}

void JobStateMachine::EmitProgress()
{
    const SInt32 p = VZ::TransLinear(secsElapsed, 0, secsTotal, 0, 100);
    // Only a rise is reported, because HumidityPause can lengthen the plan. After 100 of 200 s the
    // progress is 50; with the total raised to 220 s the same time gives 45, and 50 stays until
    // more than 110 s have elapsed.
    if (progress < p) {
        progress = p;
#if PRODUCT_ORVANE
        emit Progress(progress);
#else
        emit Changed();
#endif
    }
}

#if !PRODUCT_ORVANE
// Follows the state of the humidity sensor, in which 2 and 3 mean a pause. Entering a pause saves
// the inlet and outlet valves and switches them, leaving it puts them back, whatever the job. True
// tells OnSecTimeout to skip the step; this happens only for the jobs J, B, C and Q and only with
// the compressor off.
bool JobStateMachine::HumidityPause()
{
    const int s = marloDev.GetHumidityState();
    const auto inPause = [](int state) { return state == 2 || state == 3; };
    // A pause noticed after a second without data (one unreadable record)
    // began while the job ran: its valves are saved and switched as after a
    // measuring second. Only a job that starts in a pause leaves them.
    const bool running = humidityState == 1 || (humidityState == 0 && humidityNoticed);
    humidityNoticed = true;
    if (s != humidityState) {
        if (running && inPause(s)) {
            // While the sensor heats itself clean, no sample gas reaches it:
            // the inlet closes and the outlet relieves the cell.
            valveInletSaved = marloDev.GetValve(MarloDev::VALVE_INLET) == MarloDev::VALVE_OPEN;
            valveOutletSaved = marloDev.GetValve(MarloDev::VALVE_OUTLET) == MarloDev::VALVE_OPEN;
            marloDev.SetValve(MarloDev::VALVE_INLET, false);
            marloDev.SetValve(MarloDev::VALVE_OUTLET, true);
            Commanded();
        } else if (inPause(humidityState) && !inPause(s)) {
            // The pause is over, also when the sensor went away during it:
            // the sample flows again, and the flow gets time to reach the
            // sensors once more.
            marloDev.SetValve(MarloDev::VALVE_INLET, valveInletSaved);
            marloDev.SetValve(MarloDev::VALVE_OUTLET, valveOutletSaved);
            Commanded();
            if ((type == TYPE_B || type == TYPE_C) && phase == 4 && timeout <= 29) {
                LogLine() << Format("Measure time of %ds extended to %ds", int(timeout), 30);
                // The plan grows by as much as the timeout: with 12 s left, both gain 18 s, so the
                // remaining time stays in step with the flow. A rest of 30 s or more is left as it
                // is.
                secsTotal += 30 - timeout;
                SetTimeout(30);
            }
        }
        humidityState = s;
        emit Changed();
    }
    if (marloDev.GetCompressor() == MarloDev::COMPRESSOR_OFF &&
        (type == TYPE_J || type == TYPE_B || type == TYPE_C || type == TYPE_Q) && inPause(humidityState)) {
        const int t = marloDev.GetHumidityRemainingPauseTime();
        if (t >= 0)
            LogLine() << Format("Humididy heating phase: %d s", t);
        return true;
    }
    return false;
}
#endif

// Has to follow each command to the device. The refresh calls of the checks are given this count,
// so that they do not settle for a reading polled before the command.
void JobStateMachine::Commanded()
{
    commanded = marloDev.Exchanges();
}

bool JobStateMachine::ReadPressures()
{
    // A reading polled before the job's last command would be judged as
    // the state after it.
    marloDev.RefreshPressures(commanded);
    // The loop goes on after an invalid reading, so that pressure holds the current value of each
    // sensor; Terminate copies them all into the snapshot.
    bool valid = true;
    for (int i = 0; i < MarloDev::PRESSENS_NUM; ++i) {
        pressure[i] = marloDev.GetPressure(MarloDev::PressureSensor(i));
        if (Bar(pressure[i]) == VZ::INVALID)
            valid = false;
    }
    return valid;
}

void JobStateMachine::CheckComponents()
{
    for (int v = 0; v < MarloDev::VALVE_NUM; ++v) {
        if (marloDev.GetValve(MarloDev::Valve(v)) == MarloDev::VALVE_FAILURE) {
            Terminate(VALVE_FAILURE);
            return;
        }
    }
    // One unreadable pressure sensor is enough to end the job, even one that the phases of this
    // job do not check.
    if (!ReadPressures()) {
        Terminate(PRESSURE_FAILURE);
        return;
    }
    if (marloDev.GetCompressor() == MarloDev::COMPRESSOR_FAILURE)
        Terminate(COMPRESSOR_FAILURE);
}

void JobStateMachine::RecordMeasurement()
{
    LogLine() << "Record Measurement";
    mea.Snapshot(char(type));
    // The passage time the flow ran with: an edited settings file may hold
    // one outside the range that Start kept it in.
    mea.sensPassageTime = tt[4];
}

// Still takes a measurement when the flow is cut short near its end. With tt[4] = 120, tt[6] is
// 30: a rest of 29 s records, a rest of 30 s does not.
void JobStateMachine::RecordIfLate()
{
    // Only while the job runs: a check of this very step may have ended it.
    if (IsRunning() && timeout < tt[6]) {
        StatusMsg(tr("Messwertaufnahme"));
        RecordMeasurement();
    }
}

// ---------------------------------------------------------------------------
// Getters and texts

VZ::Time JobStateMachine::GetElapsed() const
{
    VZ::Time t;
    if (secsElapsed != VZ::INVALID && secsElapsed >= 0)
        t.Import(VZ::UInt32(secsElapsed));
    return t;
}

VZ::Time JobStateMachine::GetRemaining() const
{
    VZ::Time t;
    // A job may run longer than planned. Without the lower bound of 0 the negative rest would
    // become a huge number in the unsigned conversion.
    if (secsElapsed != VZ::INVALID && secsTotal != VZ::INVALID)
        t.Import(VZ::UInt32(VZ::Max(secsTotal - secsElapsed, 0)));
    return t;
}

void JobStateMachine::SetStepInterval(int ms)
{
    // A step counts as one second of the job whatever the interval is, so a shorter interval runs
    // the same phases faster. A running timer is started again, and the new interval counts from
    // now.
    stepInterval = VZ::Max(ms, 1);
    if (timer.isActive())
        timer.start(stepInterval);
}

JobStateMachine::StopCategory JobStateMachine::CategoryOf(StopCause cause)
{
    // A cause added without a case here counts as a boundary violation, as UNDEFINED does.
    switch (cause) {
    case COMPLETED:
    case EXPLICIT:
        return PROPER_TERMINATION;
    case VALVE_FAILURE:
    case COMPRESSOR_FAILURE:
    case PRESSURE_FAILURE:
    case DEPOT_FAILURE:
    case HUMIDITY_FAILURE:
        return COMPONENT_FAILURE;
    default:
        return BOUNDARY_VIOLATION;
    }
}

QString JobStateMachine::PrintStopCause(StopCause cause)
{
    // The index is the number of the stop cause, so the order and the "---" entries must follow
    // the enumeration. The texts are only marked here and translated at the call, in the language
    // then set.
    static const char* const texts[26] = {
        "",
        "",
        QT_TR_NOOP("Ventil-Fehler"),
        QT_TR_NOOP("Kompressor-Fehler"),
        QT_TR_NOOP("Drucksensor fehlerhaft"),
        QT_TR_NOOP("Fehler in Depot-Einheit"),
        QT_TR_NOOP("Gasdepot zu voll"),
        QT_TR_NOOP("Eingangsdruck zu niedrig"),
        QT_TR_NOOP("Eingangsdruck zu hoch"),
        QT_TR_NOOP("Eingangsdruck zu hoch für Rückpumpvorgang"),
        QT_TR_NOOP("Gegendruck zu niedrig"),
        QT_TR_NOOP("Gegendruck zu hoch"),
        QT_TR_NOOP("Betriebsdruck zu niedrig"),
        QT_TR_NOOP("Betriebsdruck zu hoch"),
        QT_TR_NOOP("Depotdruck zu niedrig"),
        QT_TR_NOOP("Depotdruck zu hoch"),
        QT_TR_NOOP("Zeitüberschreitung bei Rückpumpvorgang"),
        QT_TR_NOOP("Zeitüberschreitung bei Druckausgleich"),
        QT_TR_NOOP("k.a."),
        QT_TR_NOOP("Feuchtesensor fehlerhaft"),
        QT_TR_NOOP("Bereitstellung ist fehlgeschlagen"),
        "---",
        "---",
        "---",
        "---",
        QT_TR_NOOP("Gas stark kontaminiert\nSelbstreinigung wurde eingeleitet")};
    if (cause < 0 || cause > 25)
        return QStringLiteral("UNDEFINED");
    // The empty texts and the "---" entries are not marked for translation and so bypass tr.
    if (cause <= EXPLICIT || (cause >= E21 && cause <= E24))
        return QString::fromUtf8(texts[cause]);
    return tr(texts[cause]);
}

QString JobStateMachine::PrintStateTag(Type t, int ph, StopCause cause)
{
    // Job B in phase 4 with cause 7 gives "B04-07"; with UNDEFINED the tag is just "B04".
    QString tag = QStringLiteral("%1%2").arg(QChar(char(t))).arg(ph, 2, 10, QChar('0'));
    if (cause != UNDEFINED)
        tag += QStringLiteral("-%1").arg(int(cause), 2, 10, QChar('0'));
    return tag;
}

// ---------------------------------------------------------------------------
// Checks

bool JobStateMachine::CheckPressure(MarloDev::PressureSensor sensor, Compare cmp, FixPnt3 threshold)
{
    VZ_ASSERT(cmp == LESS || cmp == GREATER);
    // An ended job gives false for either comparison, so false does not prove that the opposite
    // holds. Code that acts on false must use methods that test IsRunning themselves, as SetValve
    // and the phase control do.
    if (!IsRunning())
        return false;
    const char* label = PressureLabel(sensor);
    if (!label) {
        LogLine() << "Check ";
        Terminate(UNDEFINED);
        return false;
    }
    // All sensors are read again, not just the one asked for, so that a stop decided on this check
    // leaves pressures of the same moment in the snapshot.
    ReadPressures();
    const FixPnt3 v = Bar(pressure[sensor]);
    LogLine line;
    line << "Check " << label << BiC(v) << Sign(cmp) << BiC(threshold) << " bar";
    if (v == VZ::INVALID || threshold == VZ::INVALID) {
        line << " [error]";
        Terminate(PRESSURE_FAILURE);
        return false;
    }
    const bool r = Compared(v, cmp, threshold);
    line << Verdict(r);
    return r;
}

bool JobStateMachine::CheckSensorValue(MarloDev::Sensor sensor, Compare cmp, FixPnt3 threshold)
{
    VZ_ASSERT(cmp == LESS || cmp == GREATER);
    if (!IsRunning())
        return false;
    LogLine line;
    line << "Check ";
    const char* label = nullptr;
    FixPnt3 v;
    marloDev.RefreshSensor(sensor, commanded);
    // A sensor the product does not check counts as no violation, and the job goes on.
    if (!SensorReading(sensor, label, v))
        return false;
    line << label;
    // In the inspection mode the SO2 check answers false whatever the reading, so DoB and DoC do
    // not stop with SO2_CONTAMINATION.
    if (sensor == MarloDev::SENSOR_SO2 && inspectionMode) {
        line << "[disabled (Inspec.Mode)]";
        return false;
    }
    // A missing reading is no violation here, unlike in CheckPressure and CheckHumidity, which end
    // the job. A missing threshold does end it, with PRESSURE_FAILURE.
    if (v == VZ::INVALID) {
        line << "[not available]";
        return false;
    }
    line << BiC(v) << Sign(cmp) << BiC(threshold);
    if (threshold == VZ::INVALID) {
        line << " [error]";
        Terminate(PRESSURE_FAILURE);
        return false;
    }
    const bool r = Compared(v, cmp, threshold);
    line << Verdict(r);
    return r;
}

bool JobStateMachine::CheckDepotFillingLevel(Compare cmp, SInt32 threshold)
{
    VZ_ASSERT(cmp == LESS || cmp == GREATER);
    if (!IsRunning())
        return false;
    marloDev.RefreshDepotFillingLevel(commanded);
    const SInt32 l = marloDev.GetDepotFillingLevel();
    LogLine line;
    line << "Check depot filling level " << BiC(l) << Sign(cmp) << BiC(threshold) << " %";
    // An unreadable level ends the job with DEPOT_FAILURE, a component failure, and is not taken
    // for a full or an empty depot.
    if (l == VZ::INVALID || threshold == VZ::INVALID) {
        line << " [error]";
        Terminate(DEPOT_FAILURE);
        return false;
    }
    const bool r = cmp == LESS ? l < threshold : l > threshold;
    line << Verdict(r);
    return r;
}

bool JobStateMachine::CheckHumidity(Compare cmp, FixPnt3 threshold)
{
    VZ_ASSERT(cmp == LESS || cmp == GREATER);
    if (!IsRunning())
        return false;
    marloDev.RefreshSensor(MarloDev::SENSOR_HUM, commanded);
    const FixPnt3 h = marloDev.GetHumidity()[Humidity::CELS];
    LogLine line;
    line << "Check humidity " << BiC(h);
    // Asked through this method, a missing humidity reading ends the job; CheckSensorValue with
    // SENSOR_HUM would only answer false.
    if (h == VZ::INVALID || threshold == VZ::INVALID) {
        line << " [error]";
        Terminate(HUMIDITY_FAILURE);
        return false;
    }
    const bool r = Compared(h, cmp, threshold);
    line << Sign(cmp) << BiC(threshold) << " °C" << Verdict(r);
    return r;
}

bool JobStateMachine::CheckAirPressure(Compare cmp, FixPnt3 threshold)
{
    VZ_ASSERT(cmp == LESS || cmp == GREATER);
    if (!IsRunning())
        return false;
    LogLine line;
    line << "Check PU (air pressure): ";
    const SInt32 hPa = marloDev.GetAirPressure();
    if (hPa == VZ::INVALID || threshold == VZ::INVALID) {
        line << "[error]";
        Terminate(PRESSURE_FAILURE);
        return false;
    }
    // The raw number of a FixPnt3 counts thousandths, so the reading goes in without a division:
    // 1013 hPa becomes 1.013 bar.
    FixPnt3 a;
    a.Inject(hPa); // hPa / 1000 = bar
    const bool r = Compared(a, cmp, threshold);
    line << BiC(a) << Sign(cmp) << BiC(threshold) << " bar" << Verdict(r);
    return r;
}

void JobStateMachine::StorePressure(MarloDev::PressureSensor sensor)
{
    static const char* const labels[MarloDev::PRESSENS_NUM] = {"P1 (inlet) ", "P2 (back) ", "P3 (oper.) ",
                                                               "P4 (depot) ", "P5"};
    LogLine line;
    if (sensor < 0 || sensor >= MarloDev::PRESSENS_NUM) {
        Terminate(UNDEFINED);
        return;
    }
    line << labels[sensor];
    marloDev.RefreshPressures(commanded);
    // Kept across phases as the reference of both pressure deviation checks, until the next
    // StorePressure or ResetData.
    storedPressure = Bar(marloDev.GetPressure(sensor));
    if (storedPressure == VZ::INVALID) {
        line << " sensor error";
        Terminate(PRESSURE_FAILURE);
        return;
    }
    line << " = " << BiC(storedPressure) << " bar, value stored";
}

bool JobStateMachine::CheckPressureDeviationPerc(int percMin, MarloDev::PressureSensor sensor, int percMax)
{
    LogLine line;
    line << "Check deviation ";
    // The stored pressure is the divisor further down, so 0 is refused together with an invalid
    // value.
    if (percMin < -1000 || percMin > 1000 || percMax < -1000 || percMax > 1000 || storedPressure == 0 ||
        storedPressure == VZ::INVALID || sensor < 0 || sensor >= MarloDev::PRESSENS_NUM) {
        line << "failed (value out of bounds)";
        Terminate(UNDEFINED);
        return false;
    }
    marloDev.RefreshPressures(commanded);
    const FixPnt3 v = Bar(marloDev.GetPressure(sensor));
    if (v == VZ::INVALID) {
        line << "failed (sensor failure)";
        Terminate(PRESSURE_FAILURE);
        return false;
    }
    line << " d(" << BiC(storedPressure) << "," << BiC(v) << "), ";
    // This is the present reading as a percentage of the stored one, not their difference: 2.000
    // bar stored and 1.900 bar now give 1900 * 100 / 2000 = 95. The product is formed in 64 bits
    // so that it cannot overflow, and the division drops the fraction.
    const int r = int(VZ::SInt64(v.Eject()) * 100 / storedPressure.Eject());
    line << Format(" %d%% < %d%% < %d%%: ", percMin, r, percMax);
    // The limits themselves lie outside: with 95 and 105 given, a result of 95 is a no and 96 a
    // yes.
    const bool ok = percMin < r && r < percMax;
    line << Verdict(ok);
    return ok;
}

bool JobStateMachine::CheckPressureDeviationVal(FixPnt3 min, MarloDev::PressureSensor sensor, FixPnt3 max)
{
    LogLine line;
    line << "Check deviation ";
    if (min > max || storedPressure == VZ::INVALID || sensor < 0 || sensor >= MarloDev::PRESSENS_NUM) {
        line << "failed (value out of bounds)";
        Terminate(UNDEFINED);
        return false;
    }
    marloDev.RefreshPressures(commanded);
    const FixPnt3 v = Bar(marloDev.GetPressure(sensor));
    if (v == VZ::INVALID) {
        line << "failed (sensor failure)";
        Terminate(PRESSURE_FAILURE);
        return false;
    }
    line << " d(" << BiC(storedPressure) << "," << BiC(v) << "), ";
    FixPnt3 d;
    // Stored minus present, so a fall in pressure is positive: 2.000 bar stored and 1.950 bar now
    // give 0.050. CheckHumidityDeviation subtracts the other way round.
    d.Inject(storedPressure.Eject() - v.Eject());
    return DeviationWithin(line, d, min, max, "Bar");
}

void JobStateMachine::StoreHumidity()
{
    marloDev.RefreshSensor(MarloDev::SENSOR_HUM, commanded);
    storedHumidity = marloDev.GetHumidity()[Humidity::CELS];
    LogLine line;
    line << "Store humidity value ";
    // A failed reading is only logged here. The job ends later, with UNDEFINED, when
    // CheckHumidityDeviation finds the stored value invalid.
    if (storedHumidity == VZ::INVALID)
        line << "failed";
    else
        line << BiC(storedHumidity) << " °C";
}

bool JobStateMachine::CheckHumidityDeviation(FixPnt3 min, FixPnt3 max)
{
    LogLine line;
    line << "Check humidity deviation ";
    // ResetData does not clear the stored humidity, so a job has to call StoreHumidity before this
    // check, or it compares with a value from an earlier job.
    if (min > max || storedHumidity == VZ::INVALID) {
        line << "failed (value out of bounds)";
        Terminate(UNDEFINED);
        return false;
    }
    marloDev.RefreshSensor(MarloDev::SENSOR_HUM, commanded);
    const FixPnt3 h = marloDev.GetHumidity()[Humidity::CELS];
    if (h == VZ::INVALID) {
        line << "failed (sensor failure)";
        Terminate(HUMIDITY_FAILURE);
        return false;
    }
    line << " d(" << BiC(storedHumidity) << "," << BiC(h) << "), ";
    FixPnt3 d;
    // Present minus stored, so a rise is positive: -20.000 °C stored and -18.500 °C now give
    // 1.500.
    d.Inject(h.Eject() - storedHumidity.Eject());
    return DeviationWithin(line, d, min, max, "°C");
}

// ---------------------------------------------------------------------------
// Actuators

void JobStateMachine::SetValve(MarloDev::Valve valve, bool open)
{
    if (!IsRunning())
        return;
    // A refused command ends the job with VALVE_FAILURE, and the commands after it in the same
    // phase are then skipped. A phase can therefore list its valves without testing each result.
    const bool ok = marloDev.SetValve(valve, open);
    Commanded();
    LogLine() << (open ? "Open valve " : "Close value ") << ValveName(valve) << (ok ? " [ok]" : " [failed]");
    if (!ok)
        Terminate(VALVE_FAILURE);
}

void JobStateMachine::SetCompressor(bool on)
{
    if (!IsRunning())
        return;
    // Follows the pattern of SetValve, but a refusal ends the job with COMPRESSOR_FAILURE.
    const bool ok = marloDev.SetCompressor(on);
    Commanded();
    LogLine() << (on ? "Start Compressor " : "Stop Compressor ") << (ok ? "[ok]" : "[failed]");
    if (!ok)
        Terminate(COMPRESSOR_FAILURE);
}

void JobStateMachine::SetValveL(bool open)
{
    if (!IsRunning())
        return;
    // The valve VL is switched through the driver's Fan1 output, and a refusal counts as a valve
    // failure.
    const bool ok = marloDev.SetFan1(open);
    Commanded();
    LogLine() << (open ? "Open valve VL" : "Close value VL") << (ok ? " [ok]" : " [failed]");
    if (!ok)
        Terminate(VALVE_FAILURE);
}

void IncPumpBackProcesses()
{
    // The driver keeps the stored count when it cannot be read.
    marloDev.IncPumpBackProcesses();
}

// ---------------------------------------------------------------------------
// Phase control

namespace {
// The pause before the next phase: 2 to 3600 seconds; anything else means the
// next second.
bool PauseSeconds(int seconds)
{
    return seconds >= 2 && seconds <= 3600;
}
} // namespace

void JobStateMachine::NextPhaseAfterPause(int seconds)
{
    // Nothing happens after a Terminate in the same phase, so a phase may call this as its last
    // step without asking how its checks went.
    if (!IsRunning())
        return;
    if (PauseSeconds(seconds)) {
        LogLine() << Format("Pause: %d", seconds);
        // The step that runs the next phase is itself the last second of the pause: a pause of 5
        // stores 4, four steps count it down, and the phase runs in the fifth.
        pause = VZ::UInt32(seconds - 1);
    } else {
        pause = 0;
    }
    // The phase number moves on before the pause is over, so a stop during the pause reports the
    // coming phase as the last one.
    ++phase;
}

void JobStateMachine::GotoPhaseAfterPause(int seconds, int target)
{
    if (!IsRunning())
        return;
    if (PauseSeconds(seconds)) {
        LogLine() << Format("Continue with phase %d after pause: %d", target, seconds);
        pause = VZ::UInt32(seconds - 1);
    } else {
        pause = 0;
    }
    phase = target;
}

void JobStateMachine::GotoPhase(int target)
{
    if (!IsRunning())
        return;
    LogLine() << Format("Goto phase %d", target);
    // The number is not checked here; DoB, DoC and DoF end the job with UNDEFINED at a phase they
    // have no case for.
    phase = target;
}

void JobStateMachine::SetTimeout(int seconds)
{
    if (!IsRunning())
        return;
    // Valid are 0 to 3599 s. Any other value means no timeout, though the log says EXPIRED: it is
    // not counted down and HasTimeout stays false, so a phase that waits for HasTimeout alone
    // would not go on.
    if (seconds < 0 || seconds >= 3600) {
        LogLine() << "Set timeout to EXPIRED";
        timeout = VZ::INVALID;
    } else {
        LogLine() << Format("Set timeout to %d s", seconds);
        timeout = seconds;
    }
}

bool JobStateMachine::HasTimeout() const
{
    if (timeout == VZ::INVALID)
        LogLine() << "Timeout: ---";
    else
        LogLine() << Format("Timeout: %d", int(timeout));
    return IsRunning() && timeout == 0;
}

bool JobStateMachine::CheckTimeout(Compare cmp, SInt32 rest)
{
    VZ_ASSERT(cmp == LESS || cmp == GREATER);
    LogLine line;
    if (timeout == VZ::INVALID) {
        line << "Check timeout ---";
        return false;
    }
    line << Format("Check timeout %d ", int(timeout));
    if (rest < 0 || rest >= 3600) {
        line << Format(" </> %d [error]", int(rest));
        return false;
    }
    // The seconds still left are compared, not those passed: after SetTimeout(60) and 45 counted
    // steps the timeout is 15, and LESS with a rest of 20 gives true.
    const bool r = cmp == GREATER ? timeout > rest : timeout < rest;
    line << (cmp == GREATER ? ">" : "<") << Format(" %d", int(rest)) << Verdict(r);
    return r;
}

void JobStateMachine::SetCounter(int count)
{
    if (!IsRunning())
        return;
    // A count outside 0 to 9999 makes the counter invalid; DecCounter then leaves it alone and
    // IsCounterZero stays false. ResetData does not touch the counter, so a job has to set it
    // before use.
    counter = count >= 0 && count <= 9999 ? count : VZ::INVALID;
}

void JobStateMachine::DecCounter()
{
    if (!IsRunning())
        return;
    // The count stops at 0, so IsCounterZero stays true when this is called once more.
    if (counter != VZ::INVALID && counter > 0)
        --counter;
}

bool JobStateMachine::IsCounterZero() const
{
    if (counter == VZ::INVALID)
        LogLine() << "Counter: ...";
    else
        LogLine() << Format("Counter: %d", int(counter));
    return IsRunning() && counter == 0;
}

// ---------------------------------------------------------------------------
// Measurement jobs B (internal depot) and C (external container)

void JobStateMachine::DoB()
{
    // Phases 0, 2 and 4 check and differ between B and C; phases 1, 3, 5, 6 and 7 switch the
    // valves and end the job, and both jobs share them in MeasurementValves. Phase 4 repeats until
    // the flow is over or a limit is broken.
    switch (phase) {
    case 0:
        if (CheckPressure(MarloDev::PRESSENS_INLET, GREATER, pp[1]))
            Terminate(INLET_OVERPRESSURE);
        if (CheckPressure(MarloDev::PRESSENS_OPERATION, GREATER, pp[1]))
            Terminate(OPER_OVERPRESSURE);
        if (CheckPressure(MarloDev::PRESSENS_DEPOT, GREATER, pp[2]))
            Terminate(DEPOT_OVERPRESSURE);
        if (CheckDepotFillingLevel(GREATER, CFG::JB_g1))
            Terminate(LACK_OF_DEPOT_SPACE);
        NextPhaseAfterPause(tt[1]);
        break;
    case 2:
        CheckInlet(pp[7]);
        break;
    case 4: {
        // The first violation decides; the checks after it are not made.
        StopCause cause = COMPLETED;
        if (CheckPressure(MarloDev::PRESSENS_INLET, GREATER, pp[3]))
            cause = INLET_OVERPRESSURE;
        else if (CheckPressure(MarloDev::PRESSENS_INLET, LESS, pp[5]))
            cause = INLET_UNDERPRESSURE;
        else if (CheckPressure(MarloDev::PRESSENS_BACK, GREATER, pp[6]))
            cause = BACK_OVERPRESSURE;
        else if (CheckPressure(MarloDev::PRESSENS_DEPOT, GREATER, pp[6]))
            cause = DEPOT_OVERPRESSURE;
        else if (CheckSensorValue(MarloDev::SENSOR_SO2, GREATER, so2Limit))
            cause = SO2_CONTAMINATION;
        // COMPLETED stands for no violation here. It also remains when a failed sensor has ended
        // the job within a check; FlowWithoutViolation then does nothing, since HasTimeout is
        // false for an ended job.
        if (cause == COMPLETED) {
            FlowWithoutViolation();
        } else if (cause == DEPOT_OVERPRESSURE && IsRunning() && timeout < tt[6]) {
            // The depot is full late in the flow: the flow ends as if its
            // time were over.
            RecordIfLate();
            // Goes on with phase 5, so the valves close in their usual order and the job ends as
            // COMPLETED, not with DEPOT_OVERPRESSURE.
            NextPhaseAfterPause(tt[7]);
        } else {
            // Recording has to come first: after Terminate no job runs, and RecordIfLate would
            // record nothing.
            RecordIfLate();
            Terminate(cause);
        }
        break;
    }
    default:
        MeasurementValves(true);
        break;
    }
}

void JobStateMachine::DoC()
{
    // The phases are those of DoB without the depot: neither its pressure nor its filling level is
    // checked, and its valve is not switched.
    switch (phase) {
    case 0:
        if (CheckPressure(MarloDev::PRESSENS_INLET, GREATER, pp[1]))
            Terminate(INLET_OVERPRESSURE);
        if (CheckPressure(MarloDev::PRESSENS_OPERATION, GREATER, pp[1]))
            Terminate(OPER_OVERPRESSURE);
        NextPhaseAfterPause(tt[1]);
        break;
    case 2:
        CheckInlet(pp[6]);
        break;
    case 4: {
        // Every check is made; the last violation decides.
        StopCause cause = COMPLETED;
        if (CheckPressure(MarloDev::PRESSENS_INLET, LESS, pp[4]))
            cause = INLET_UNDERPRESSURE;
        if (CheckPressure(MarloDev::PRESSENS_INLET, GREATER, pp[3]))
            cause = INLET_OVERPRESSURE;
        if (CheckPressure(MarloDev::PRESSENS_BACK, GREATER, pp[5]))
            cause = BACK_OVERPRESSURE;
        // Being last, this check outranks the others: with the back pressure and SO2 both too
        // high, the job ends with SO2_CONTAMINATION, where DoB would end with BACK_OVERPRESSURE.
        if (CheckSensorValue(MarloDev::SENSOR_SO2, GREATER, so2Limit))
            cause = SO2_CONTAMINATION;
        if (cause == COMPLETED) {
            FlowWithoutViolation();
        } else {
            RecordIfLate();
            Terminate(cause);
        }
        break;
    }
    default:
        MeasurementValves(false);
        break;
    }
}

void JobStateMachine::CheckInlet(FixPnt3 minInlet)
{
    // The lower limit comes as a parameter because its index differs between B and C; the upper
    // one is pp[3] in both.
    if (CheckPressure(MarloDev::PRESSENS_INLET, LESS, minInlet))
        Terminate(INLET_UNDERPRESSURE);
    if (CheckPressure(MarloDev::PRESSENS_INLET, GREATER, pp[3]))
        Terminate(INLET_OVERPRESSURE);
    NextPhaseAfterPause(tt[3]);
}

void JobStateMachine::FlowWithoutViolation()
{
    // Until the timeout is over the phase number stays the same, so the limits are checked again
    // in the next step.
    if (HasTimeout()) {
        StatusMsg(tr("Messwertaufnahme"));
        RecordMeasurement();
        NextPhaseAfterPause(tt[7]);
    }
}

void JobStateMachine::MeasurementValves(bool depot)
{
    switch (phase) {
    case 1:
        SetValve(MarloDev::VALVE_MAIN, true);
        NextPhaseAfterPause(tt[2]);
        break;
    case 3:
        SetValve(MarloDev::VALVE_INLET, true);
        SetValve(MarloDev::VALVE_OUTLET, true);
        if (depot)
            SetValve(MarloDev::VALVE_DEPOT, true);
        // The timeout only starts to count after the pause tt[5], and the limits of phase 4 are
        // not checked before then either. The gas thus has tt[5] to settle in addition to the
        // passage time tt[4].
        SetTimeout(tt[4]);
        NextPhaseAfterPause(tt[5]);
        break;
    case 5:
        // The main valve closes first, while the inlet and outlet stay open for the pause tt[8];
        // this leaves the way behind it open before phase 6 shuts it.
        SetValve(MarloDev::VALVE_MAIN, false);
        NextPhaseAfterPause(tt[8]);
        break;
    case 6:
        SetValve(MarloDev::VALVE_INLET, false);
        SetValve(MarloDev::VALVE_OUTLET, false);
        if (depot)
            SetValve(MarloDev::VALVE_DEPOT, false);
        NextPhaseAfterPause(tt[9]);
        break;
    case 7:
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}

// ---------------------------------------------------------------------------
// Pressure balance F

void JobStateMachine::DoF()
{
    switch (phase) {
    case 0:
        // Both already at or below their limits: nothing to balance.
        if (CheckPressure(MarloDev::PRESSENS_INLET, LESS, pp[1]) &&
            CheckPressure(MarloDev::PRESSENS_BACK, LESS, pp[2]))
            Terminate(COMPLETED);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        StatusMsg(tr("Druckausgleich"));
        SetValve(MarloDev::VALVE_INLET, true);
        SetValve(MarloDev::VALVE_OUTLET, true);
        SetValve(MarloDev::VALVE_DEPOT, true);
        // Limits the wait in phase 2; the pause tt[3] is not counted against it.
        SetTimeout(tt[2]);
        NextPhaseAfterPause(tt[3]);
        break;
    case 2:
        // One pressure above its limit is enough to keep waiting; a pressure equal to its limit
        // counts as balanced.
        if (CheckPressure(MarloDev::PRESSENS_INLET, GREATER, pp[1]) ||
            CheckPressure(MarloDev::PRESSENS_BACK, GREATER, pp[2])) {
            // The timeout is asked only while a pressure is still too high, so a balance reached
            // in the very step in which the time runs out still counts.
            if (HasTimeout())
                Terminate(PRESS_BALANCE_TIMEOUT);
        } else {
            // A failed reading in the condition above also leads here, with the job already ended;
            // both calls then do nothing.
            SetValve(MarloDev::VALVE_INLET, false);
            NextPhaseAfterPause(tt[4]);
        }
        break;
    case 3:
        // V3 and V4 go to their home positions with the end of the job.
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}
