// The main window's job commands (measurement, pump-back, depot emptying,
// inspection test sequences, stop, shutdown) and the sequencing that decides
// what follows a job. The decisions are JobRules' (WndJobRules); the slots
// here gather the window's state, ask them and carry out the answer.
#include "WndMain.h"

#include "Conf.h"
#include "DlgEmptyDepot.h"
#include "DlgError.h"
#include "DlgInspJobStart.h"
#include "DlgKeyboard.h"
#include "DlgMeaFollowUp.h"
#include "DlgMeaResult.h"
#include "DlgMeaStart.h"
#include "DlgQuestion.h"
#include "DlgShutdown.h"
#include "DlgStatement.h"
#include "Globals.h"
#include "MarloDev.h"
#include "Mea.h"
#include "Platform.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFile.h"
#include "WndStyle.h"
#include "ui_WndMain.h"

#include <QStyle>
#include <cstdio>
#include <initializer_list>

namespace {

using JSM = JobStateMachine;

WndJobDialogs RealDialogs()
{
    WndJobDialogs d;
    d.meaStart = DlgMeaStart::Show;
    d.meaResult = DlgMeaResult::Show;
    d.meaFollowUp = DlgMeaFollowUp::Show;
    d.emptyDepot = DlgEmptyDepot::Show;
    d.inspJobStart = DlgInspJobStart::Show;
    d.keyboard = DlgKeyboard::Show;
    d.shutdown = DlgShutdown::Show;
    return d;
}

WndJobDialogs dialogs = RealDialogs();

// Milliseconds of a retry or a delayed start, in window seconds.
int Later(int ms)
{
    return ms * WndSecond() / 1000;
}

// Why no measurement can start for want of the device; empty while it
// answers. Either it is not running its application (none was found and it
// is still being sought, or it is in its program loader), or it has fallen
// silent since: the driver knows it at the first unanswered exchange, and
// soon the supply, the housing climate and the pressures, which every poll
// sweep reads, are all missing; a job would only end at once with a
// pressure-sensor failure.
QString MissingDevice()
{
    if (marloDev.GetMode() != MarloDev::MODE_APPL)
        return WndMain::tr("Keine Sensoreinheit gefunden");
    if (marloDev.DeviceLost())
        return WndMain::tr("Sensoreinheit ausgefallen");
    const MarloDev::SupplyInfo supply = marloDev.GetSupplyInfo();
    const bool silent = supply.source == MarloDev::SUPSRC_UNKNOWN && supply.voltage.Eject() == VZ::INVALID &&
                        marloDev.GetBoardTemperature()[Temperature::CELS] == VZ::INVALID &&
                        marloDev.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR].Eject() == VZ::INVALID;
    return silent ? WndMain::tr("Sensoreinheit ausgefallen") : QString();
}

#if PRODUCT_ORVANE
// Tints the device views while a job runs, or takes the tint away.
void TintDeviceViews(std::initializer_list<QWidget*> views, bool on)
{
    for (QWidget* view : views) {
        if (view->property(WndStyle::JobModeProperty).toBool() == on)
            continue;
        view->setProperty(WndStyle::JobModeProperty, on);
        view->style()->unpolish(view);
        view->style()->polish(view);
        view->update();
    }
}
#endif

} // namespace

WndJobDialogs& JobDialogs()
{
    return dialogs;
}

void ResetWndJobDialogs()
{
    dialogs = RealDialogs();
}

// ---------------------------------------------------------------------------
// Job commands

void WndMain::OnStartMea()
{
    if (DlgShutdown::IsShuttingDown())
        return;
    if (WaitsToStart()) {
        QTimer::singleShot(Later(200), this, &WndMain::OnStartMea);
        return;
    }
    if (jobSTM.IsRunning())
        return;
    const QString missing = MissingDevice();
    if (!missing.isEmpty()) {
        DlgStatement::Show(missing, DlgStatement::CLOSE_60, true);
        return;
    }
    if (NoRoomFor(0)) {
        DlgStatement::Show(tr("Die Speicherkapazität von %1 Messungen ist erreicht.<p><i>Bitte Messungen "
                              "löschen oder Option<br><b>Automatischen Löschung</b><br>aktivieren.</i>")
                               .arg(CFG::MeaCapacity),
                           DlgStatement::CLOSE_60, true);
        return;
    }
    seq.doAutoPumpBack = false;
    seq.autoMeaType = JSM::TYPE_0;
    seq.autoMeaActualNum = 1;
    seq.autoMeasMaxNum = VZ::INVALID;
    seq.autoMeaPause = VZ::INVALID;

    JSM::Type type = JSM::TYPE_0;
    dialogs.meaStart(type);
    if (type == JSM::TYPE_B) {
        if (!SetMeasurementName())
            return;
        seq.doAutoPumpBack = settings.autoPumpBack;
        if (settings.autoMeaBEnabled) {
            seq.autoMeaType = JSM::TYPE_B;
            seq.autoMeasMaxNum = settings.autoMeaBCount;
            seq.autoMeaInterval = settings.autoMeaBInterval * 60;
        }
    } else if (type == JSM::TYPE_C) {
        if (!SetMeasurementName())
            return;
        if (settings.autoMeaCEnabled) {
            seq.autoMeaType = JSM::TYPE_C;
            seq.autoMeasMaxNum = settings.autoMeaCCount;
            seq.autoMeaInterval = settings.autoMeaCInterval * 60;
        }
    }
    if (seq.autoMeaType != JSM::TYPE_0 && NoRoomFor(seq.autoMeasMaxNum)) {
        // Nothing of the refused series may stay planned: the status line
        // would count down for it and the next measurement run as its part.
        seq.autoMeaType = JSM::TYPE_0;
        const int planned = seq.autoMeasMaxNum;
        seq.autoMeasMaxNum = VZ::INVALID;
        seq.doAutoPumpBack = false;
        DlgStatement::Show(tr("Die Speicherkapazität von %1 Messungen wird bei Durchführung der geplanten %2 "
                              "Messungen überschritten.<p><i>Bitte Messungen löschen oder "
                              "Option<br><b>Automatischen Löschung</b><br>aktivieren.</i>")
                               .arg(CFG::MeaCapacity)
                               .arg(planned),
                           DlgStatement::CLOSE_60, true);
        return;
    }
    if (type != JSM::TYPE_0)
        ui->shutdown->setEnabled(false);
    jobSTM.Start(type);
}

bool WndMain::NoRoomFor(int more) const
{
    return !settings.delOldestMea && meaTable.GetSize() + more > CFG::MeaCapacity - 1;
}

bool WndMain::WaitsToStart() const
{
    return switchOffPending || (jobSTM.IsRunning() && jobSTM.GetType() == JSM::TYPE_F);
}

void WndMain::StartOrRetry(JSM::Type type, void (WndMain::*retry)())
{
    if (WaitsToStart())
        QTimer::singleShot(Later(1000), this, retry);
    else if (!jobSTM.IsRunning())
        jobSTM.Start(type);
}

void WndMain::OnStartJobD()
{
    StartOrRetry(JSM::TYPE_D, &WndMain::OnStartJobD);
}

void WndMain::OnStartJobE()
{
    StartOrRetry(JSM::TYPE_E, &WndMain::OnStartJobE);
}

void WndMain::StartInspectionPass()
{
    const VZ::SInt32 passageTime = settings.sensPassageTime;
    settings.sensPassageTime = seq.inspJob.passTime;
    jobSTM.Start(JSM::TYPE_B);
    settings.sensPassageTime = passageTime;
}

void WndMain::OnStartInspJob()
{
    if (jobSTM.IsRunning())
        return;
    seq.inspJob = dialogs.inspJobStart();
    switch (seq.inspJob.type) {
    case IJ_BD:
    case IJ_BE:
        if (NoRoomFor(seq.inspJob.passMax)) {
            const int passes = seq.inspJob.passMax;
            // A refused sequence must not make the next measurement a pass.
            seq.inspJob = InspJob();
            DlgStatement::Show(
                QStringLiteral("Nicht genügend Platz zur Speicherung der %1 Testläufe.").arg(passes),
                DlgStatement::CLOSE_60, true);
            return;
        }
        StartInspectionPass();
        break;
    case IJ_H:
        jobSTM.Start(JSM::TYPE_H);
        break;
    case IJ_I:
        jobSTM.Start(JSM::TYPE_J);
        break;
    case IJ_NONE:
        break;
    }
}

void WndMain::OnEmptyDepot()
{
    if (jobSTM.IsRunning())
        return;
    JSM::Type type = JSM::TYPE_0;
    dialogs.emptyDepot(type);
    seq.autoMeaActualNum = VZ::INVALID;
    seq.autoMeasMaxNum = VZ::INVALID;
    jobSTM.Start(type);
}

void WndMain::OnStopJob()
{
    if (DlgShutdown::IsShuttingDown())
        return;
    const QString question = JobRules::StopQuestion(jobSTM.GetType(), seq.inspJob.type);
    if (!question.isEmpty()) {
        if (DlgQuestion::Show(question, DlgQuestion::YES_NO, DlgQuestion::REJECT_10))
            jobSTM.Stop();
        return;
    }
    if (seq.autoMeaType == JSM::TYPE_0)
        return;
    if (!DlgQuestion::Show(tr("Mehrfachmessung abbrechen?"), DlgQuestion::YES_NO, DlgQuestion::REJECT_10))
        return;
    ui->mainTabWidget->setTabEnabled(1, true);
    ui->mainTabWidget->setTabEnabled(2, true);
    ui->statusMsgStack->setCurrentIndex(0);
    ui->jobStackedWidget->setCurrentIndex(0);
    ui->shutdown->setEnabled(true);
    seq.autoMeaType = JSM::TYPE_0;
    StatusMsg(tr("Mehrfachmessung abgebrochen"));
}

void WndMain::OnShutdown()
{
    if (dialogs.shutdown())
        close();
}

// ---------------------------------------------------------------------------
// Job sequencing

void WndMain::OnJobSTMStarted()
{
    ui->mainTabWidget->setTabEnabled(1, false);
    ui->mainTabWidget->setTabEnabled(2, false);
    ui->shutdown->setEnabled(false);
#if PRODUCT_ORVANE
    TintDeviceViews({ui->chartView, ui->sensorView}, true);
#endif
    ui->statusInfo->setCurrentIndex(1);
    ui->jobStackedWidget->setCurrentIndex(1);

    // On a busy machine a short job may have ended before this queued call:
    // its stop follows, and the view shows what ran meanwhile.
    const JSM::Type started = jobSTM.IsRunning() ? jobSTM.GetType() : jobSTM.GetSnapshot().type;
    const JobStartView view = JobRules::Started(started, seq, inspectionMode);
    if (view.jobInfo1 >= 0)
        ui->jobInfoStackedWidget1->setCurrentIndex(view.jobInfo1);
    if (view.jobInfo2 >= 0)
        ui->jobInfoStackedWidget2->setCurrentIndex(view.jobInfo2);
    if (view.shutdownEnabled)
        ui->shutdown->setEnabled(true);
    StatusMsg(view.status);

    if (seq.inspJob.type == IJ_BD || seq.inspJob.type == IJ_BE) {
        ui->statusInspJobText->setText(
            QStringLiteral("Test %1/%2").arg(seq.inspJob.passNo + 1).arg(seq.inspJob.passMax));
        std::printf("%sTestsequence %s (%d of %d) started\n", CFG::LogTag,
                    seq.inspJob.type == IJ_BD ? "BD " : "BE ", int(seq.inspJob.passNo + 1),
                    int(seq.inspJob.passMax));
    }
}

void WndMain::OnJobSTMStopped()
{
    jobSnapshot = jobSTM.GetSnapshot();
    // Copies: a job started from a box opened below empties the record.
    const Mea jobMea = jobSTM.GetMea();

    JobStopInput in;
    in.snapshot = jobSnapshot;
    in.seq = seq;
    in.meaEmpty = jobMea.IsEmpty();
    in.meaRecentName = settings.meaRecentName;
    in.meaSaveNumber = settings.meaSaveNumber;
    if (jobSnapshot.type == JSM::TYPE_H) {
#if PRODUCT_ORVANE
        in.dewPoint = marloDev.GetHumidity()[Humidity::CELS];
#else
        in.humidityState = marloDev.GetHumidityState();
#endif
    }
    if (switchOffPending && lowBattAlertOpen) {
        // The alert may stay open for minutes and the instrument may go off
        // after it: the measurement is stored and the balance runs now, so
        // that the inlet does not keep its pressure. Boxes and the
        // operator's next steps wait for line supply, as a box opened now
        // would hold the switch-off up.
        HeldStop held{{}, jobMea, jobMea, false};
        held.saveFailed = !CarryOutStop(in, jobMea, &held);
        if (!held.actions.empty() || held.saveFailed)
            heldStops.push_back(held);
        return;
    }
    // Every other end is carried out in full, unless the instrument is being
    // switched off for another cause (the housing too hot): then the
    // measurement is only stored, in case the instrument goes off, and
    // nothing follows it.
    in.switchOffPending = switchOffPending;
    CarryOutStop(in, jobMea);
}

void WndMain::ResumeHeldStop()
{
    if (switchOffPending)
        return;
    const std::vector<HeldStop> held = std::move(heldStops);
    heldStops.clear();
    for (const HeldStop& h : held) {
        // The alert kept the box back; the measurement is still not stored.
        if (h.saveFailed)
            ReportSaveFailed();
        CarryOut(h.actions, h.mea, h.named);
    }
}

bool WndMain::CarryOutStop(const JobStopInput& in, const Mea& jobMea, HeldStop* held)
{
    const JobStopDecision d = JobRules::Stopped(in);
    seq = d.seq;

    Mea named = jobMea;
    named.name = d.meaName;
    if (!held)
        return CarryOut(d.actions, jobMea, named);
    held->named = named;
    std::vector<JobAction> now;
    for (const JobAction& a : d.actions) {
        switch (a.kind) {
        case JobAction::ERROR_BOX:
        case JobAction::STATEMENT:
        case JobAction::SHOW_RESULT:
        case JobAction::FOLLOW_UP:
        case JobAction::START_PASS:
        case JobAction::START_JOB_D_LATER:
            held->actions.push_back(a);
            break;
        default:
            now.push_back(a);
            break;
        }
    }
    return CarryOut(now, jobMea, named);
}

bool WndMain::CarryOut(const std::vector<JobAction>& actions, const Mea& jobMea, const Mea& named)
{
    bool saved = true;
    for (const JobAction& a : actions) {
        switch (a.kind) {
        case JobAction::STATUS:
            StatusMsg(a.text);
            break;
        case JobAction::ERROR_BOX:
            DlgError::Show(a.text, a.errNo);
            break;
        case JobAction::STATEMENT:
            DlgStatement::Show(a.text, DlgStatement::TimeoutOpt(a.value), true);
            break;
        case JobAction::START_JOB:
            jobSTM.Start(a.type);
            break;
        case JobAction::START_PASS:
            StartInspectionPass();
            break;
        case JobAction::SAVE_MEA:
            if (!SaveMeasurement(named))
                saved = false;
            break;
        case JobAction::SHOW_RESULT:
            dialogs.meaResult(a.named ? named : jobMea);
            break;
        case JobAction::INSP_TEXT:
            ui->statusInspJobText->setText(a.text);
            break;
        case JobAction::STATUS_INFO_PAGE0:
            ui->statusInfo->setCurrentIndex(0);
            break;
        case JobAction::JOB_INFO1_PAGE0:
            ui->jobInfoStackedWidget1->setCurrentIndex(0);
            break;
        case JobAction::FOLLOW_UP:
            switch (dialogs.meaFollowUp()) {
            case JSM::TYPE_D:
                QTimer::singleShot(Later(500), this, &WndMain::OnStartJobD);
                break;
            case JSM::TYPE_E:
                QTimer::singleShot(Later(500), this, &WndMain::OnStartJobE);
                break;
            case JSM::TYPE_B:
                QTimer::singleShot(Later(500), this, &WndMain::OnStartMea);
                break;
            default:
                break;
            }
            break;
        case JobAction::START_JOB_D_LATER:
            QTimer::singleShot(Later(500), this, &WndMain::OnStartJobD);
            break;
        case JobAction::FINALIZE:
            FinalizeJobs();
            break;
        }
    }
    return saved;
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
// The job's progress reaches the bar only here; a humidity pause switches the
// status line to the pause view once, the first change after it back.
void WndMain::OnJobSTMChanged()
{
    if (!jobSTM.IsRunning() || marloDev.GetHumidityState() == 0)
        return;
    if (ui->jobInfoStackedWidget2->currentIndex() != 0 && jobSTM.GetType() != JobStateMachine::TYPE_J)
        return;
    if (marloDev.GetHumidityState() == 1) {
        if (ui->statusInfo->currentIndex() != 1)
            ui->statusInfo->setCurrentIndex(1);
        ui->jobProgressBar->setValue(jobSTM.GetProgress());
    } else if (ui->statusInfo->currentIndex() != 2) {
        ui->statusInfo->setCurrentIndex(2);
        ui->jobStackSelfCal->setCurrentIndex(1);
        ui->jobPauseProgress->setValue(0);
    }
}
#endif

void WndMain::FinalizeJobs()
{
    ui->mainTabWidget->setTabEnabled(1, true);
    ui->mainTabWidget->setTabEnabled(2, true);
    ui->shutdown->setEnabled(true);
#if PRODUCT_ORVANE
    TintDeviceViews({ui->chartView, ui->sensorView}, false);
#endif
    // While a balance started above still runs, its busy pages stay.
    if (jobSTM.GetType() != JSM::TYPE_F) {
        ui->jobStackedWidget->setCurrentIndex(0);
        ui->statusInfo->setCurrentIndex(0);
    }
    ui->statusMsgStack->setCurrentIndex(0);
    seq.inspJob.type = IJ_NONE;
    seq.doAutoPumpBack = false;
    seq.autoMeaType = JSM::TYPE_0;
}

bool WndMain::SetMeasurementName()
{
    // The name offered when there is none is stored only once the operator
    // confirms it: until then it is no name of his.
    const QString offered = settings.meaRecentName.isEmpty() ? tr("UNBENANNT") : settings.meaRecentName;
    QString name = offered;
    if (!dialogs.keyboard(tr("Name der Messung oder Messstelle"), name, 40))
        return false;
    if (name != offered)
        settings.meaSaveNumber = 1;
    settings.meaRecentName = name;
    return true;
}

void WndMain::ReportSaveFailed()
{
    DlgStatement::Show(tr("<b>Fehler ...</b><br>Messung konnte nicht gespeichert werden."),
                       DlgStatement::CLOSE_40, true);
}

bool WndMain::SaveMeasurement(const Mea& mea)
{
    const VZ::String fileName = Mea::CreateFilename();
    bool saved = false;
    if (!fileName.IsEmpty() && mea.Save(fileName)) {
        saved = true;
        std::printf("%sMeasurement saved as \"%s\"\n", CFG::LogTag, static_cast<const char*>(fileName));
        StatusMsg(tr("Messung gespeichert"));
    } else {
        // Without a free name the measurement is lost as surely as with a
        // failed write: the operator must hear of it.
        std::printf("%sError saving measurement file\n", CFG::LogTag);
        if (!switchOffPending)
            ReportSaveFailed();
    }
    UpdateMeaTab();
    if (settings.delOldestMea && meaTable.GetSize() > CFG::MeaCapacity) {
        // Names first: the rows are the index's, which the deletions do not
        // change until the next update.
        std::vector<VZ::String> oldest;
        for (int row = 0; row < meaTable.GetSize() - CFG::MeaCapacity; ++row)
            if (const MeaHeader* header = meaTable[row])
                oldest.push_back(header->GetFileName());
        for (const VZ::String& name : oldest) {
            std::printf("%sMeasurement limit exceeded: Delete file \"%s\" ... ", CFG::LogTag,
                        static_cast<const char*>(name));
            const bool deleted =
                VZ::FILE_Delete(Platform::BoardPath(VZ::PATH_Merge(CFG::MeaFilesFolder, name)));
            std::printf("%s\n", deleted ? "ok" : "failed");
        }
        UpdateMeaTab();
    }
    if (!saved)
        return false;
    for (int row = meaTable.GetSize() - 1; row >= 0; --row) {
        const MeaHeader* header = meaTable[row];
        if (header && header->GetFileName() == fileName) {
            const QModelIndex index = meaTable.index(row, 0);
            ui->meaTable->setCurrentIndex(index);
            OnMeaTable(index);
            break;
        }
    }
    return true;
}
