/*
 * Decides from the snapshot of an ended job and the window's sequencing members what is reported,
 * saved and started next. Stopped changes a copy of the sequence and fills an action list; the
 * window applies both. A measurement leads, directly or by way of TYPE_D or TYPE_E, to TYPE_F, and
 * the stop of TYPE_F chooses between the next inspection pass, the automatic pump-back, the next
 * measurement of a series and idle. The remaining functions name a measurement, test the depot
 * pressure and pick texts and pages. No state is kept between calls.
 */
#include "WndJobRules.h"

#include "Conf.h"
#include "MarloDev.h"

namespace {

using JSM = JobStateMachine;

// A reading is missing when its raw value is INVALID, so this test comes before both comparisons
// with a limit below.
bool IsValid(const VZ::FixPnt& f)
{
    return f.Eject() != VZ::INVALID;
}

// In these two inspection types the result dialog is left out, as it would otherwise open after
// each pass.
bool MeasurementPasses(InspJobType t)
{
    return t == IJ_BD || t == IJ_BE;
}

class Actions
{
public:
    explicit Actions(std::vector<JobAction>& list) : list(list) {}

    void Status(const QString& text) { Add(JobAction::STATUS).text = text; }
    void Error(const QString& title, JSM::StopCause cause, const QString& errNo)
    {
        JobAction& a = Add(JobAction::ERROR_BOX);
        a.text = title + JSM::PrintStopCause(cause);
        a.errNo = errNo;
    }
    void Statement(const QString& text, int timeout)
    {
        JobAction& a = Add(JobAction::STATEMENT);
        a.text = text;
        a.value = timeout;
    }
    void Start(JSM::Type type) { Add(JobAction::START_JOB).type = type; }
    void StartPass(int passTime)
    {
        JobAction& a = Add(JobAction::START_PASS);
        a.type = JSM::TYPE_B;
        a.value = passTime;
    }
    void Result(bool named)
    {
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        // The result dialog covers the job page; the status line shows the
        // supply and the time beneath it.
        Add(JobAction::STATUS_INFO_PAGE0);
#endif
        Add(JobAction::SHOW_RESULT).named = named;
    }
    void Add(JobAction::Kind kind, const QString& text)
    {
        Add(kind).text = text;
    }
    // The returned reference points into the vector and holds until the next Add, so callers fill
    // in their fields at once. Members not listed in the braces take JobAction's defaults: TYPE_0,
    // 0 and false.
    JobAction& Add(JobAction::Kind kind)
    {
        list.push_back(JobAction{kind, QString(), QString()});
        return list.back();
    }

private:
    std::vector<JobAction>& list;
};

// "Testlauf Ende" is German only, as every text of the inspection sequences.
const QString TestRunEnd = QStringLiteral("Testlauf Ende");

} // namespace

bool JobRules::GasLeftInDepot(const JobStateMachine::Snapshot& snapshot)
{
    const VZ::FixPnt3& p = snapshot.pressure[MarloDev::PRESSENS_DEPOT][Pressure::BAR];
    // Exceeding either limit is enough, so the lower one decides: with limits of 2 and 3, a
    // pressure of 2.5 counts as gas left.
    return IsValid(p) && (p > CFG::JD_p[2] || p > CFG::JE_p[2]);
}

QString JobRules::MeaName(const JobStopInput& in, const JobSequence& seq)
{
    QString name = in.meaRecentName;
    // in.seq is the sequence as the job ran, so a measurement whose stop ends the series still
    // gets its number: recent name "A" and save number 4 give "A 4".
    if (in.seq.autoMeaType != JSM::TYPE_0)
        name += QStringLiteral(" %1").arg(in.meaSaveNumber);
    switch (seq.inspJob.type) {
    case IJ_BD:
        return QStringLiteral("Test BD %1 %2").arg(seq.inspJob.passMax).arg(seq.inspJob.passMax) + name;
    case IJ_BE:
        return QStringLiteral("Test BE %1 %2").arg(seq.inspJob.passMax).arg(seq.inspJob.passMax) + name;
    case IJ_H:
    case IJ_I:
        return QStringLiteral("Test ? ? ") + name;
    case IJ_NONE:
        break;
    }
    return name;
}

JobStopDecision JobRules::Stopped(const JobStopInput& in)
{
    JobStopDecision d;
    d.seq = in.seq;
    JobSequence& seq = d.seq;
    Actions act(d.actions);
    const JSM::Snapshot& snap = in.snapshot;
    const JSM::StopCause cause = snap.stopCause;
    const bool failureStop = snap.stopCategory != JSM::PROPER_TERMINATION;
    const bool componentFailure = snap.stopCategory == JSM::COMPONENT_FAILURE;
    const QString errNo = JSM::PrintStateTag(snap.type, snap.lastPhase, cause);
    const bool measurement = snap.type == JSM::TYPE_B || snap.type == JSM::TYPE_C;
    // After a component failure the measurement, pump-back and depot-emptying branches request no
    // TYPE_F whose stop would finalize, so the return to idle is set here.
    bool finalize = componentFailure;

    if (measurement)
        d.meaName = MeaName(in, seq);

    // Switching off overrides all rules below, and the sequence goes back unchanged.
    if (in.switchOffPending) {
        if (measurement && !in.meaEmpty)
            act.Add(JobAction::SAVE_MEA);
        act.Add(JobAction::FINALIZE);
        return d;
    }

    switch (snap.type) {
    case JSM::TYPE_B:
    case JSM::TYPE_C: {
        if (cause == JSM::COMPLETED) {
            act.Status(tr("Messung abgeschlossen"));
        } else {
            // Any end but COMPLETED gives up the series and the pending pump-back; otherwise the
            // stop of the following TYPE_F would carry on with them.
            seq.autoMeaType = JSM::TYPE_0;
            seq.doAutoPumpBack = false;
            if (cause == JSM::EXPLICIT) {
                act.Status(tr("Messung abgebrochen"));
            } else if (cause == JSM::SO2_CONTAMINATION) {
                // The cause's own text tells that the self-cleaning began.
                act.Start(JSM::TYPE_J);
                finalize = true;
                act.Error(QString(), cause, errNo);
            } else {
                act.Error(tr("Messung abgebrochen!\n\n"), cause, errNo);
            }
            // passNo equal to passMax marks the test sequence as stopped: the follow-up below
            // becomes TYPE_F, and the test for another pass fails when TYPE_F ends.
            seq.inspJob.passNo = seq.inspJob.passMax;
            act.Add(JobAction::INSP_TEXT, TestRunEnd);
        }
        // Saving must precede the result dialog, which shows the stored record when named. An
        // aborted measurement is saved too if it recorded anything.
        if (!in.meaEmpty)
            act.Add(JobAction::SAVE_MEA);
        if (componentFailure || cause == JSM::SO2_CONTAMINATION)
            break;
        JSM::Type followUp = JSM::TYPE_F;
        // With a pump-back or a series pending, TYPE_F follows directly and its stop continues
        // them; the result dialog and the depot check apply when neither is pending.
        if (!seq.doAutoPumpBack && seq.autoMeaType == JSM::TYPE_0) {
            if (!MeasurementPasses(seq.inspJob.type) && !in.meaEmpty)
                act.Result(true);
            if (GasLeftInDepot(snap)) {
                if (seq.inspJob.type == IJ_NONE) {
                    // TYPE_F is requested ahead of the follow-up choice, and TYPE_0 keeps it from
                    // being started a second time below.
                    act.Start(JSM::TYPE_F);
                    followUp = JSM::TYPE_0;
                    act.Add(JobAction::FOLLOW_UP);
                    finalize = true;
                } else {
                    // A pass of IJ_BD goes on with TYPE_D, one of IJ_BE with TYPE_E. Both lead to
                    // TYPE_F, whose stop starts the next pass.
                    followUp = seq.inspJob.type == IJ_BD   ? JSM::TYPE_D
                               : seq.inspJob.type == IJ_BE ? JSM::TYPE_E
                                                           : JSM::TYPE_F;
                    // A stopped sequence does not pump back.
                    if (seq.inspJob.passNo == seq.inspJob.passMax)
                        followUp = JSM::TYPE_F;
                }
            }
        }
        if (followUp != JSM::TYPE_0)
            act.Start(followUp);
        break;
    }

    case JSM::TYPE_D:
    case JSM::TYPE_K:
        if (!componentFailure)
            act.Start(JSM::TYPE_F);
        if (cause == JSM::COMPLETED) {
            act.Status(tr("Rückpumpvorgang abgeschlossen"));
        } else {
            // An incomplete pump-back also ends the series, so the stop of the following TYPE_F
            // schedules no further measurement.
            seq.autoMeaType = JSM::TYPE_0;
            if (cause != JSM::EXPLICIT)
                act.Error(tr("Rückpumpvorgang abgebrochen!\n\n"), cause, errNo);
            act.Status(tr("Rückpumpvorgang abgebrochen"));
            seq.inspJob.passNo = seq.inspJob.passMax;
            act.Add(JobAction::INSP_TEXT, TestRunEnd);
        }
        break;

    case JSM::TYPE_E:
    case JSM::TYPE_L:
        if (!componentFailure)
            act.Start(JSM::TYPE_F);
        if (cause == JSM::COMPLETED) {
            const QString text = tr("Depotleerung abgeschlossen");
            if (seq.inspJob.type == IJ_NONE)
                act.Statement(text, 60);
            act.Status(text);
        } else {
            if (cause != JSM::EXPLICIT)
                act.Error(tr("Depotleerung abgebrochen!\n\n"), cause, errNo);
            act.Status(tr("Depotleerung abgebrochen"));
            seq.inspJob.passNo = seq.inspJob.passMax;
            act.Add(JobAction::INSP_TEXT, TestRunEnd);
        }
        break;

    case JSM::TYPE_F:
        // Resetting all three sequences makes every continuation test below fail, so an aborted
        // TYPE_F ends in idle.
        if (cause != JSM::COMPLETED) {
            if (cause != JSM::EXPLICIT)
                act.Error(tr("Bereitstellung abgebrochen!\n\n"), cause, errNo);
            act.Status(tr("Vorgang abgebrochen"));
            seq.inspJob.passNo = seq.inspJob.passMax;
            seq.doAutoPumpBack = false;
            seq.autoMeaType = JSM::TYPE_0;
            act.Add(JobAction::INSP_TEXT, TestRunEnd);
        } else if (!seq.doAutoPumpBack) {
            if (seq.autoMeaType == JSM::TYPE_0 || seq.autoMeaActualNum == seq.autoMeasMaxNum) {
                // Outside a series both numbers can be INVALID and therefore equal; the first test
                // keeps that from being reported as a finished series.
                if (seq.autoMeasMaxNum != VZ::INVALID && seq.autoMeasMaxNum == seq.autoMeaActualNum)
                    act.Statement(tr("%1 Messungen durchgeführt.\n").arg(seq.autoMeasMaxNum), 0);
                act.Status(tr("Gerät Betriebsbereit"));
            } else {
                act.Status(tr("Nächste Messung in ..."));
            }
        }
        finalize = true;
        // The order of the tests sets the priority: inspection pass, pump-back, series. With
        // passMax 3, passNo 0 and 1 lead to another pass and 2 does not.
        if (seq.inspJob.type != IJ_NONE && seq.inspJob.passNo + 1 < seq.inspJob.passMax) {
            finalize = false;
            seq.inspJob.passNo += 1;
            act.StartPass(seq.inspJob.passTime);
        } else if (seq.doAutoPumpBack) {
            finalize = false;
            // Cleared before the pump-back runs, so that the TYPE_F after it passes this branch
            // and reaches the series.
            seq.doAutoPumpBack = false;
            act.Add(JobAction::START_JOB_D_LATER);
            // The result of a measurement with automatic pump-back shows
            // while the pump-back starts.
            if (!MeasurementPasses(seq.inspJob.type) && seq.autoMeaType == JSM::TYPE_0 && !in.meaEmpty)
                act.Result(false);
        } else if (seq.autoMeaType != JSM::TYPE_0 && seq.autoMeaActualNum < seq.autoMeasMaxNum) {
            // With three planned measurements, 1 and 2 move on to 2 and 3, and 3 ends the series.
            // No job is requested here: the pause is set to the full interval, and the interface
            // stays out of idle.
            seq.autoMeaActualNum += 1;
            act.Add(JobAction::STATUS_INFO_PAGE0);
            seq.autoMeaPause = seq.autoMeaInterval;
            act.Add(JobAction::JOB_INFO1_PAGE0);
            finalize = false;
        }
        break;

    case JSM::TYPE_H:
        // Any stop other than a component failure reaches the humidity test, except in the IJ_H
        // inspection, which ends here without TYPE_J.
        finalize = true;
        if (componentFailure) {
            act.Error(tr("Vorgang abgebrochen!\n\n"), cause, errNo);
        } else if (seq.inspJob.type != IJ_H) {
#if PRODUCT_ORVANE
            // A missing dew point counts as not wet, so it does not start TYPE_J.
            const bool wet = IsValid(in.dewPoint) && in.dewPoint > CFG::DryingThreshold;
#else
            // A reading, or the sensor heating itself clean: dry in any case.
            const bool wet = in.humidityState != 0;
#endif
            if (wet) {
                act.Start(JSM::TYPE_J);
                finalize = false;
            } else {
                act.Status(tr("Gerät betriebsbereit"));
            }
        }
        break;

    case JSM::TYPE_J:
        if (componentFailure) {
            act.Error(tr("Vorgang abgebrochen!\n\n"), cause, errNo);
            act.Status(tr("Gerät nur eingeschränkt betriebsbereit"));
        } else if (seq.inspJob.type != IJ_I) {
            if (failureStop) {
                act.Error(tr("Warnung!\n\n"), cause, errNo);
                act.Status(tr("Gerät nur eingeschränkt betriebsbereit"));
            } else {
                act.Status(tr("Gerät betriebsbereit"));
            }
        }
        finalize = true;
        break;

    default:
        finalize = true;
        break;
    }

    if (finalize)
        act.Add(JobAction::FINALIZE);
    return d;
}

JobStartView JobRules::Started(JobStateMachine::Type type, const JobSequence& seq, bool inspection)
{
    JobStartView v;
    // This member has no default in JobStartView and must be set before the return; the pages stay
    // at -1 for types not listed.
    v.shutdownEnabled = false;
    const bool series = seq.autoMeaType != JSM::TYPE_0;
    switch (type) {
    case JSM::TYPE_B:
    case JSM::TYPE_C:
        // The stop of TYPE_F has already raised the number, so the second of three reads "Messung
        // 2 von 3 gestartet".
        v.status = series
                       ? tr("Messung %1 von %2 gestartet").arg(seq.autoMeaActualNum).arg(seq.autoMeasMaxNum)
                       : tr("Messung gestartet");
        v.jobInfo1 = 0;
        v.jobInfo2 = 0;
        break;
    case JSM::TYPE_D:
    case JSM::TYPE_K:
        v.status =
            series
                ? tr("Rückpumpvorgang %1 von %2 gestartet").arg(seq.autoMeaActualNum).arg(seq.autoMeasMaxNum)
                : tr("Rückpumpvorgang gestartet");
        v.jobInfo1 = 0;
        v.jobInfo2 = 1;
        break;
    case JSM::TYPE_E:
    case JSM::TYPE_L:
        v.status = tr("Depotleerung gestartet");
        v.jobInfo1 = 0;
        v.jobInfo2 = 2;
        break;
    case JSM::TYPE_H:
    case JSM::TYPE_J:
        v.shutdownEnabled = true;
        // fall through
    case JSM::TYPE_F:
        v.status = tr("Bereitschaft herstellen");
        v.jobInfo1 = inspection ? 0 : 1;
        v.jobInfo2 = 3;
        break;
    default:
        break;
    }
    return v;
}

QString JobRules::StopQuestion(JobStateMachine::Type running, InspJobType inspJob)
{
    // An inspection is stopped as a whole, so its question comes first whatever job is running,
    // even between two jobs.
    if (inspJob != IJ_NONE)
        return QStringLiteral("Inspektions-Testsequenz abbrechen?");
    switch (running) {
    case JSM::TYPE_B:
    case JSM::TYPE_C:
        return tr("Laufende Messung abbrechen?");
    case JSM::TYPE_D:
        return tr("Rückpumpvorgang abbrechen?");
    case JSM::TYPE_E:
        return tr("Depotleerung abbrechen?");
    case JSM::TYPE_F:
        return tr("Bereitstellung abbrechen?");
    case JSM::TYPE_H:
    case JSM::TYPE_J:
    case JSM::TYPE_K:
    case JSM::TYPE_L:
        return tr("Vorgang abbrechen?");
    default:
        return QString();
    }
}
