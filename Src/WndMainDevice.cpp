// The main window's device tab (chart and sensor views, manual actuators),
// the live values and the periodic supervision.
#include "WndMain.h"

#include "Conf.h"
#include "DlgInnerPressWarning.h"
#include "DlgLowBatt.h"
#include "DlgShutdown.h"
#include "DlgStatement.h"
#include "Globals.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZString.h"
#include "WndLiveRules.h"
#include "WndStyle.h"
#include "ui_WndMain.h"

#include <QGridLayout>
#include <QLabel>
#include <cstdio>

namespace {

// Background of a pressure label showing the value frozen at a limit stop,
// and its normal background.
const QColor psBgAlert(255, 230, 0);
const QColor psBgNormal(230, 230, 230);

// The six display slots of the sensor read-outs.
const MarloDev::Sensor sensorMap[6] = {MarloDev::SENSOR_SF6, MarloDev::SENSOR_SO2, MarloDev::SENSOR_HUM,
                                       MarloDev::SENSOR_HF,  MarloDev::SENSOR_CO,  MarloDev::SENSOR_H2S};

// Stands in a read-out for a value that is neither live nor recorded, in front of the unit.
const QChar HorizontalBar(0x2015);

// Works on a copy of the label's palette and sets it back only when the colour differs, so the
// refresh in UpdateSensors, which calls this for four labels, costs nothing while the state stays
// the same.
void SetBackGroundColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    if (palette.color(label->backgroundRole()) == color)
        return;
    palette.setColor(label->backgroundRole(), color);
    label->setPalette(palette);
}

void SetTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

// Mirrors a device state on its button: enabled and checked by the state, a
// failure (any other value) disables it and leaves the check mark.
void MirrorState(QAbstractButton* button, int state, int off, int on)
{
    // Any value other than the two named states greys the button out. The check mark then still
    // shows the last known position, not a measured one.
    button->setEnabled(state == off || state == on);
    if (state == off)
        button->setChecked(false);
    else if (state == on)
        button->setChecked(true);
}

#if PRODUCT_ORVANE
// Placeholder("Vol.-%") gives the bar, a blank and "Vol.-%", so the unit stays readable while
// there is no value.
QString Placeholder(const QString& unit)
{
    return QString(HorizontalBar) + QLatin1Char(' ') + unit;
}

// The read-out of slot i: live from the device, else the recorded
// measurement, else the placeholder.
QString SlotText(int slot, bool live, const Mea& mea)
{
    // A live value takes precedence over a recorded one; the recorded measurement counts only when
    // live is false.
    const bool recorded = !mea.IsEmpty();
    const QString ppmv = QStringLiteral("ppm<sub>v</sub>");
    // The case numbers are the indices of sensorMap and of the names in PlaceSensorOutputFields.
    // Slot 3, for example, is HF in all three, so a change of order has to be made in each of
    // them.
    switch (slot) {
    case 0:
        return live       ? PrintAmountSF6(marloDev.GetAmountSF6(), true)
               : recorded ? PrintAmountSF6(mea.amountSF6, true)
                          : Placeholder(QStringLiteral("Vol.-%"));
    case 1:
        return live       ? PrintAmountSO2(marloDev.GetAmountSO2(), true)
               : recorded ? PrintAmountSO2(mea.amountSO2, true)
                          : Placeholder(ppmv);
    case 2:
        return live       ? PrintHumidity(marloDev.GetHumidity(), true)
               : recorded ? PrintHumidity(mea.humidity, true)
                          : Placeholder(PrintHumidityUnit(settings.unitHumidity, true));
    case 3:
        return live       ? PrintAmountHF(marloDev.GetAmountHF(), true)
               : recorded ? PrintAmountHF(mea.amountHF, true)
                          : Placeholder(ppmv);
    case 4:
        return live       ? PrintAmountCO(marloDev.GetAmountCO(), true)
               : recorded ? PrintAmountCO(mea.amountCO, true)
                          : Placeholder(ppmv);
    case 5:
        return live       ? PrintAmountH2S(marloDev.GetAmountH2S(), true)
               : recorded ? PrintAmountH2S(mea.amountH2S, true)
                          : Placeholder(ppmv);
    default:
        // Not reached from UpdateSensors, whose loop passes slots 0 to 5. Without assertions an
        // unknown slot yields an empty text.
        Q_ASSERT(false);
        return QString();
    }
}
#else
QString HumidityLive()
{
    // A number is shown only in state 1. States 2 and 3 are the pause that OnSecTimeout also tests
    // for, and any other state shows as "-?-".
    switch (marloDev.GetHumidityState()) {
    case 1:
        return PrintHumidity(marloDev.GetHumidity(), true);
    case 2:
    case 3:
        return WndMain::tr("Pause");
    default:
        return QStringLiteral("-?-");
    }
}
#endif

} // namespace

// ---------------------------------------------------------------------------
// Periodic supervision

void WndMain::OnSecTimeout()
{
    // Set while the low battery alert is open. The alert runs its own event loop, so further ticks
    // arrive inside this one; they return at once, and the series countdown stands still for that
    // time.
    static bool blockEvent = false;
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // Carried from tick to tick: HumidityPauseElapsed gets the previous value and returns the new
    // one. It goes back to 0 at the end of the tick once the humidity state is neither 2 nor 3, so
    // the next pause starts afresh.
    static int pauseDuration = 0;
#endif
    // A closed window supervises nothing more. The tick that the alert's
    // time-out met is still queued when the switch-off closes the window: it
    // would raise the alert again on the empty screen, and the alert's loop
    // would hold up the end that the close has just asked for.
    if (blockEvent || closing || DlgShutdown::IsShuttingDown())
        return;

    // The pause counts down by one per tick and stops at 0. That 0 is the start signal for the
    // next measurement further down, so a pause of 3 is used up on the third tick from here.
    if (seq.autoMeaType != JobStateMachine::TYPE_0) {
        if (seq.autoMeaPause > 0)
            --seq.autoMeaPause;
        ui->statusAutoMeaTimer->setText(SeriesCountdownText(seq.autoMeaPause, seq.autoMeaInterval));
        ui->statusAutoMeaCount->setText(
            QStringLiteral("%1/%2").arg(seq.autoMeaActualNum).arg(seq.autoMeasMaxNum));
    }

    MarloDev::SupplyInfo supply;
    // Fills in the supply data and also decides: true means that the battery no longer suffices
    // and the switch-off is due.
    if (UpdateStatusInfo(supply)) {
        blockEvent = true;
        SwitchOffForLowBattery(supply.voltage);
        blockEvent = false;
        // The window may have been closed by the switch-off or while its alert was open. If the
        // supply was changed in time, closing is still false and the tick goes on as usual.
        if (closing)
            return;
    }

    bool remainingShown = false;
    if (jobSTM.IsRunning()) {
        // The parity of the clock's second switches between two pages, which makes the animation:
        // second 7 shows page 1, second 8 page 0. An invalid time keeps page 0.
        const VZ::SInt32 sec = VZ::DateTime::Now().GetSecond();
        const bool odd = sec != VZ::INVALID && sec % 2 != 0;
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
        const int humState = marloDev.GetHumidityState();
        // During the humidity pause this stack and the progress bar move instead of the busy
        // animation. remainingShown stays false on this path, so the remaining time is hidden
        // below.
        if (humState == 2 || humState == 3) {
            ui->jobStackSelfCal->setCurrentIndex(odd ? 1 : 0);
            pauseDuration =
                HumidityPauseElapsed(humState, marloDev.GetHumidityRemainingPauseTime(), pauseDuration);
            ui->jobPauseProgress->setValue(HumidityPauseProgress(humState, pauseDuration));
        } else
#endif
        {
            ui->meaBusyAnim->setCurrentIndex(odd ? 1 : 0);
            const JobStateMachine::Type type = jobSTM.GetType();
            if (type == JobStateMachine::TYPE_B || type == JobStateMachine::TYPE_C) {
                // The buffer is the format for Export and takes its result too. The fallback has
                // the same five characters, so it fits the six bytes including the terminating
                // null.
                char text[] = "mm:ss";
                if (!jobSTM.GetRemaining().Export(text))
                    std::snprintf(text, sizeof text, "xx:xx");
                ui->meaRemainingTime->setText(QString::fromLatin1(text));
                if (ui->meaRemainingTime->isHidden())
                    ui->meaRemainingTime->show();
                remainingShown = true;
            }
        }
    }
    // Reached with remainingShown false when no job runs, when the job is of a type without
    // remaining time, or during a humidity pause. A time left over from before then disappears.
    if (!remainingShown && ui->meaRemainingTime->isVisible())
        ui->meaRemainingTime->hide();

    // No measurement of a series starts while the instrument switches off
    // (its boxes leave this tick running).
    if (seq.autoMeaPause == 0 && !jobSTM.IsRunning() && seq.autoMeaType != JobStateMachine::TYPE_0 &&
        !switchOffPending) {
        // Takes the 0 away before the job starts, so that a later tick does not take it as a
        // second start signal.
        seq.autoMeaPause = VZ::INVALID;
        // Has to be set before Start, so that the flag already holds when the job begins to run.
        if (seq.autoMeaType == JobStateMachine::TYPE_B)
            seq.doAutoPumpBack = true;
        jobSTM.Start(seq.autoMeaType);
    }

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // Read anew, since this part also runs without a job. In states 2 and 3 the read-outs are
    // refreshed with each tick that gets this far.
    const int humState = marloDev.GetHumidityState();
    if (humState == 2 || humState == 3)
        UpdateSensors();
    else
        pauseDuration = 0;
#endif
}

// Stops the job, shows the alert and then decides by the supply found afterwards: still on
// battery, the window closes; otherwise the switch-off is called off and the held work resumes.
// OnSecTimeout keeps its guard set during the call.
void WndMain::SwitchOffForLowBattery(VZ::FixPnt1 voltage)
{
    // Whatever the stop leads to, nothing may hold the switch-off up: while
    // the alert is open the job sequencing stores the measurement and starts
    // the balance, and holds its boxes back.
    switchOffPending = true;
    // Holds just for the time of the box, whereas switchOffPending stays set until the supply
    // proves to have changed, or for good if the window closes.
    lowBattAlertOpen = true;
    jobSTM.Stop();
    DlgLowBatt::Show(tr("Bitte Akku laden"), DlgLowBatt::CLOSE_300, true);
    lowBattAlertOpen = false;
    // Told to end meanwhile: the program ends as told, not as switched off.
    if (closing)
        return;
    // The supply is asked again because the user can connect the charger while the alert is open.
    // The voltage passed in dates from before the alert and serves the log line only.
    if (marloDev.GetSupplyInfo().source != MarloDev::SUPSRC_BATTERY) {
        switchOffPending = false;
        // The jobs that ended meanwhile get the rest of what follows them
        // (result, boxes, follow-up), from the event loop as any job's end,
        // so that their boxes do not hold this tick's guard.
        QTimer::singleShot(0, this, &WndMain::ResumeHeldStop);
        return;
    }
    // The strings are kept in named variables so that the pointers handed to printf stay valid.
    // Its variable arguments are not converted by themselves, hence the explicit casts.
    const VZ::String volts = VZ::String::Print(voltage), limit = VZ::String::Print(CFG::LowBattLimit);
    std::printf("%sBattery voltage (%sV) below limit (%sV), device shut off\n", CFG::LogTag,
                static_cast<const char*>(volts), static_cast<const char*>(limit));
    // Empties the output buffer before the window closes, so that the reason for the switch-off
    // gets out even if the program ends soon after.
    std::fflush(stdout);
    close();
}

void WndMain::OnSensSupervisionTimeout()
{
#if PRODUCT_ORVANE || PRODUCT_TAVRIN
    // The statement boxes below wait for the user while this timer goes on. Without the guard the
    // same mismatch would open another box with each tick, as the selection is put back only after
    // the box.
    static bool blockEvent = false;
    if (blockEvent)
        return;
#endif
    // A job is left undisturbed: sensors changed meanwhile are noticed on the first tick after it,
    // since supervisedProfile still holds the old state.
    if (jobSTM.IsRunning() || DlgShutdown::IsShuttingDown())
        return;
    FollowMemoryCard();

    bool modified = false;
    // The upper bound is included, so supervisedProfile needs HighestSensor + 1 entries.
    for (int n = 0; n <= CFG::HighestSensor; ++n) {
        const MarloDev::SensorProfile p = marloDev.GetSensorProfile(MarloDev::Sensor(n));
        if (p != supervisedProfile[n]) {
            supervisedProfile[n] = p;
            modified = true;
        }
    }
    // Several profiles changed in one tick lead to one rebuild. The copies are already up to date
    // here, so the next tick finds no difference.
    if (modified) {
        EquipControls();
        PlaceSensorOutputFields();
    }

#if PRODUCT_ORVANE
    const int tag = marloDev.GetSensorProfile(MarloDev::SENSOR_SF6).tag;
    const int index = ui->setSF6Calibr->currentIndex();
    // Nothing to compare while the control is disabled or the tag is 255, and nothing to report
    // while the selection agrees with the device.
    if (!ui->setSF6Calibr->isEnabled() || tag == 255 || index == tag)
        return;
    // A selection without a gas name is left as it is, without a box.
    const QString gas = CalibrGasName(index);
    if (gas.isEmpty())
        return;
    blockEvent = true;
    DlgStatement::Show(tr("Kalibrierungseinstellung\nSF<sub>6</sub> in %1\nwird nicht unterstützt.").arg(gas),
                       DlgStatement::CLOSE_60, true);
    blockEvent = false;
    // The tag is used directly as an index, so the entries of the list have to stand in the order
    // of the tags. With tag 1 and entry 2 selected, the box names the gas of entry 2 and the
    // selection returns to entry 1.
    ui->setSF6Calibr->setCurrentIndex(tag);
#elif PRODUCT_TAVRIN
    const int table = marloDev.PercCalibrTable();
    const int index = ui->selectPercTable->currentIndex();
    if (!ui->selectPercTable->isEnabled() || table == VZ::INVALID || index == table)
        return;
    const QString gas = CalibrGasName(index);
    // Called before the name is checked, so the display follows the selection even for an entry
    // without a gas name. An index above 1 passes false for both.
    ShowPercTable(index == 0, index == 1);
    if (gas.isEmpty())
        return;
    blockEvent = true;
    DlgStatement::Show(tr("Kalibrierungseinstellung für\n%1\nwird nicht unterstützt.").arg(gas),
                       DlgStatement::CLOSE_60, true);
    blockEvent = false;
    ui->selectPercTable->setCurrentIndex(table);
#endif
}

// ---------------------------------------------------------------------------
// Live values

bool WndMain::RunInnerPressWarning()
{
    // One warning at a time: the second stage and the live values both ask.
    if (innerPressWarningOpen)
        return true;
    // The warning waits for the user while timers go on. The flag makes a second caller return
    // true at once, as if balanced, and makes UpdateSensors leave out its own pressure check.
    innerPressWarningOpen = true;
    // False means that the pressure was not balanced; UpdateSensors then moves the device to its
    // home positions and closes the window.
    const bool balanced = DlgInnerPressWarning::Show();
    innerPressWarningOpen = false;
    return balanced;
}

// Goes from the urgent to the merely visible: first the housing temperature, then the inner
// pressure, and last the read-outs of the view on display. Each of the first two can end in
// closing the window.
void WndMain::UpdateSensors()
{
    // Set while a box opened from here is waiting, so that timer ticks do not open it again. Where
    // the window closes, the flag stays set and no further update runs.
    if (updateSensorsBlocked)
        return;

    const Temperature t = marloDev.GetBoardTemperature();
    SetTextIfChanged(ui->statusTemp, PrintTemperature(t));
    if (HousingTooHot(t, settings.unitTemperature, inspectionMode)) {
        updateSensorsBlocked = true;
        // The job is stopped before the box, so that its end (and the
        // measurement it recorded) is handled while the box is open, before
        // the window closes.
        switchOffPending = true;
        jobSTM.Stop();
        // The main window does not repaint while the box is open.
        setUpdatesEnabled(false);
        DsplHalfbright();
        DlgStatement::Show(
            tr("Gehäuseinnentemperatur übersteigt die zulässige Grenze von %1!<p><i>Gerät wird "
               "abgeschaltet.</i>")
                .arg(PrintTemperature(CFG::InsideTempLimit)),
            DlgStatement::CLOSE_10, true);
        setUpdatesEnabled(true);
        std::printf("%sTemperature alert, device shut off\n", CFG::LogTag);
        std::fflush(stdout);
        close();
        return;
    }

    // While the second stage's inner-pressure warning is open, that warning
    // decides; the temperature above and the read-outs below stay supervised.
    // While the second stage connects the device, the check is left to it:
    // it checks right after. A device out of its application has no
    // pressures to check and takes no job: the readings shown anew (a unit
    // changed) neither make it ready nor free the job buttons.
    if (!jobSTM.IsRunning() && !evacuationMode && !inspectionMode && !innerPressWarningOpen &&
        !secondStageConnects && marloDev.GetMode() == MarloDev::MODE_APPL) {
        if (!DlgInnerPressWarning::InnerPressureBalanced()) {
            // The symbol also serves as the memory of the fault: as long as it is visible, the
            // return to readiness has still to be announced.
            ui->statusInoperableSymb->show();
            ShowStatusBarMsg(tr("Gerät nicht betriebsbereit"), 30);
            // Both buttons go out before the warning opens, so no job can be started from them
            // while it waits.
            ui->startMea->setEnabled(false);
            ui->emptyDepot->setEnabled(false);
            std::printf("%sSystem not operational. Inner pressure out of limit.\n", CFG::LogTag);
            // Holds back all updates while this warning is open. A warning opened by the second
            // stage sets just innerPressWarningOpen, so there the temperature and the read-outs go
            // on.
            updateSensorsBlocked = true;
            if (!RunInnerPressWarning()) {
                marloDev.HomePositions();
                close();
                return;
            }
            updateSensorsBlocked = false;
        }
        // The test of the symbol makes the message appear once, on the change from not ready to
        // ready, and not with each update.
        if (ui->statusInoperableSymb->isVisible()) {
            ui->statusInoperableSymb->hide();
            ShowStatusBarMsg(tr("Gerät wieder betriebsbereit"), 10);
            std::printf("%sSystem ready for operation again. Inner pressure normalised.\n", CFG::LogTag);
        }
        // Done on every pass with balanced pressure, not just after a fault. Code that disables
        // these buttons for another reason must therefore keep this block from running, as the
        // conditions above do.
        ui->startMea->setEnabled(true);
        ui->emptyDepot->setEnabled(true);
    }

    // What follows is display for the device tab alone. The supervision above has to stay in front
    // of this return, or it would stop as soon as another tab is open.
    if (ui->mainTabWidget->currentIndex() != 0)
        return;

    const MarloDev::SensorProfile p6 = marloDev.GetSensorProfile(MarloDev::SENSOR_P6);
#if PRODUCT_ORVANE
    const Pressure comp = marloDev.GetPressureComp();
#else
    const Pressure comp = marloDev.GetPressureP6();
#endif
    const bool chart = ui->deviceView->currentIndex() == 0;
    if (chart) {
        ui->compPressure1->setText(PrintPressureComp(comp, p6.type, p6.rangeMax));
        QLabel* const labels[] = {ui->inletPressure, ui->backPressure, ui->operPressure, ui->depotPressure,
                                  ui->pressureP5};
        // Runs parallel to labels: entry i of one belongs to entry i of the other, so both have to
        // be changed together.
        const MarloDev::PressureSensor sensors[] = {MarloDev::PRESSENS_INLET, MarloDev::PRESSENS_BACK,
                                                    MarloDev::PRESSENS_OPERATION, MarloDev::PRESSENS_DEPOT,
                                                    MarloDev::PRESSENS_P5};
        for (int i = 0; i < 5; ++i) {
            // P5 shows its live value in any case and keeps its background; the freezing applies
            // to the other four.
            if (sensors[i] == MarloDev::PRESSENS_P5) {
                labels[i]->setText(PrintPressure(marloDev.GetPressure(sensors[i])));
            } else if (PressureFrozen(jobSnapshot.stopCause, sensors[i])) {
                // The value comes from the snapshot of the job, not from the device, so the
                // pressure that led to the stop stays readable although the real one moves on.
                labels[i]->setText(PrintPressure(jobSnapshot.pressure[sensors[i]]));
                SetBackGroundColor(labels[i], psBgAlert);
            } else {
                labels[i]->setText(PrintPressure(marloDev.GetPressure(sensors[i])));
                // Takes the alert colour back once the stop cause no longer concerns this sensor.
                SetBackGroundColor(labels[i], psBgNormal);
            }
        }
        QToolButton* const valves[] = {ui->mainValve,  ui->inletValve,    ui->outletValve,
                                       ui->depotValve, ui->prOutletValve, ui->freerunValve};
        // Paired by index with valves above, like the pressures.
        const MarloDev::Valve valveIds[] = {MarloDev::VALVE_MAIN,      MarloDev::VALVE_INLET,
                                            MarloDev::VALVE_OUTLET,    MarloDev::VALVE_DEPOT,
                                            MarloDev::VALVE_PR_OUTLET, MarloDev::VALVE_FREERUN};
        for (int i = 0; i < 6; ++i)
            MirrorState(valves[i], marloDev.GetValve(valveIds[i]), MarloDev::VALVE_CLOSE,
                        MarloDev::VALVE_OPEN);
        MirrorState(ui->fanValve, marloDev.GetFan1(), MarloDev::FAN_OFF, MarloDev::FAN_ON);
        MirrorState(ui->compressor, marloDev.GetCompressor(), MarloDev::COMPRESSOR_OFF,
                    MarloDev::COMPRESSOR_ON);
        const VZ::SInt32 level = marloDev.GetDepotFillingLevel();
        // Without a valid level the bar keeps its last value and shows its text; with a valid one
        // the text is hidden and the bar speaks for itself.
        if (level == VZ::INVALID) {
            ui->depotFillingLevel->setTextVisible(true);
        } else {
            ui->depotFillingLevel->setTextVisible(false);
            ui->depotFillingLevel->setValue(level);
        }
    } else if (p6.type == MarloDev::SENSOR_P6) {
        ui->compPressure2->setText(PrintPressureComp(comp, p6.type, p6.rangeMax));
    }

    // One decision for the whole pass, so that live and recorded values are not mixed between the
    // read-outs.
    const bool live = ShowLiveValues(inspectionMode, jobSTM.IsRunning(), jobSTM.GetProgress(),
                                     settings.showSensorValuesAfter, jobSTM.GetType());
    const Mea& mea = jobSTM.GetMea();
#if PRODUCT_ORVANE
    // Only the labels of the visible view are filled. The other view is brought up to date by the
    // first pass after the switch.
    QLabel* const* values = chart ? chartViewOutputValue : sensorViewOutputValue;
    for (int slot = 0; slot < 6; ++slot) {
        // PlaceSensorOutputFields leaves null where a slot has no label: with just SF6 fitted and
        // only fitted sensors shown, slots 1 to 5 are null.
        if (values[slot])
            values[slot]->setText(SlotText(slot, live, mea));
    }
#else
    const bool recorded = !mea.IsEmpty();
    const QString bar = QString(HorizontalBar);
    const QString percent = QStringLiteral("%1 %").arg(bar);
    // The same order as for the other values: live, then recorded, then the bar with the unit.
    const QString humidity =
        live       ? HumidityLive()
        : recorded ? PrintHumidity(mea.humidity, true)
                   : QStringLiteral("%1 %2").arg(bar, PrintHumidityUnit(settings.unitHumidity, true));
    const QString o2 = live       ? PrintAmountO2(marloDev.GetAmountO2(), true)
                       : recorded ? PrintAmountO2(mea.amountO2, true)
                                  : percent;
    (chart ? ui->chartHumValue : ui->sensorHumValue)->setText(humidity);
    (chart ? ui->chartO2Value : ui->sensorO2Value)->setText(o2);
#if PRODUCT_PELLIX
    (chart ? ui->chartNovecValue : ui->sensorNovecValue)
        ->setText(live       ? PrintAmountNovec(marloDev.GetAmountNovec(), true)
                  : recorded ? PrintAmountNovec(mea.amountNovec, true)
                             : percent);
#else
    (chart ? ui->chartPercSf6Value : ui->sensorPercSf6Value)
        ->setText(live       ? PrintAmountSf6(marloDev.GetAmountSf6(), true)
                  : recorded ? PrintAmountSf6(mea.amountSf6, true)
                             : percent);
    (chart ? ui->chartPercHeValue : ui->sensorPercHeValue)
        ->setText(live       ? PrintAmountHe(marloDev.GetAmountHe(), true)
                  : recorded ? PrintAmountHe(mea.amountHe, true)
                             : percent);
#endif
#endif
}

// ---------------------------------------------------------------------------
// Device tab

#if PRODUCT_ORVANE
void WndMain::PlaceSensorOutputFields()
{
    // Rebuilds both views from nothing: it removes labels and layouts, counts the fitted sensors,
    // creates new labels and sets them into new grids. The slot order is that of sensorMap.
    QString names[6] = {QStringLiteral("SF<sub>6</sub>"),
                        QStringLiteral("SO<sub>2</sub>"),
                        tr("Feuchte"),
                        QStringLiteral("HF"),
                        QStringLiteral("CO"),
                        QStringLiteral("H<sub>2</sub>S")};

    for (int i = 0; i < 6; ++i) {
        // Pointers to the members are needed so that each can be set to null after the delete.
        // UpdateSensors tests for null, and a second rebuild can delete again without harm.
        for (QLabel** label : {&chartViewOutputName[i], &chartViewOutputValue[i], &sensorViewOutputName[i],
                               &sensorViewOutputValue[i]}) {
            delete *label;
            *label = nullptr;
        }
    }
    Q_ASSERT(ui->chartViewOutputPanel->layout() && ui->sensorView->layout());
    // A widget takes no second layout while it has one, so the old ones go first. Deleting a
    // layout does not delete the widgets in it, hence the separate loop for the labels.
    delete ui->chartViewOutputPanel->layout();
    delete ui->sensorView->layout();
    auto* chartGrid = new QGridLayout(ui->chartViewOutputPanel);
    auto* sensorGrid = new QGridLayout(ui->sensorView);

    bool present[6];
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        present[i] = marloDev.HasSensor(sensorMap[i]);
        // true adds 1, so n is the number of fitted sensors.
        n += present[i];
    }

    if (n == 0) {
        // The notice sits in name slot 0, so the next rebuild removes it like any other label. The
        // value slots stay null and UpdateSensors writes nothing.
        chartViewOutputName[0] = new QLabel(tr("Keine Sensoren"));
        chartViewOutputName[0]->setStyleSheet(QLatin1String(WndStyle::NoSensorsChart));
        chartViewOutputName[0]->setAlignment(Qt::AlignCenter);
        chartGrid->addWidget(chartViewOutputName[0], 0, 0);
        sensorViewOutputName[0] = new QLabel(tr("Keine Sensoren"));
        sensorViewOutputName[0]->setStyleSheet(QLatin1String(WndStyle::NoSensorsSensor));
        sensorViewOutputName[0]->setAlignment(Qt::AlignCenter);
        sensorGrid->addWidget(sensorViewOutputName[0], 0, 0);
    } else {
        names[0] += Sf6CalGasSuffix(marloDev.GetSensorProfile(MarloDev::SENSOR_SF6).tag);
        // The sensor view lists fitted sensors only, so its font follows their number. It has to
        // be chosen before n is raised for the chart view.
        const char* sensorFont = OutputFieldsFor(n).sensorFont;
        for (int i = 0; i < 6; ++i) {
            if (!present[i])
                continue;
            sensorViewOutputName[i] = new QLabel(names[i]);
            sensorViewOutputName[i]->setTextFormat(Qt::RichText);
            sensorViewOutputName[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sensorViewOutputName[i]->setStyleSheet(
                QString::fromLatin1(WndStyle::OutputName).arg(sensorFont).arg(12));
            sensorViewOutputValue[i] = new QLabel;
            sensorViewOutputValue[i]->setStyleSheet(QString::fromLatin1(WndStyle::OutputValue)
                                                        .arg(sensorFont, "3px", "5px", "rgb(230, 230, 230)"));
        }
        // From here on n is the number of entries in the chart view. With two sensors fitted and
        // all supported ones shown it becomes 6, which selects font, arrangement and panel height.
        if (!settings.showAvailSensOnly)
            n = 6;
        const char* chartFont = OutputFieldsFor(n).chartFont;
        for (int i = 0; i < 6; ++i) {
            if (!present[i] && settings.showAvailSensOnly)
                continue;
            chartViewOutputName[i] = new QLabel(names[i]);
            chartViewOutputName[i]->setTextFormat(Qt::RichText);
            // Up to three entries stand with the name above the value, aligned left; more stand
            // with the name to the left of the value, aligned right towards it.
            chartViewOutputName[i]->setAlignment((n <= 3 ? Qt::AlignLeft : Qt::AlignRight) |
                                                 Qt::AlignVCenter);
            chartViewOutputName[i]->setStyleSheet(
                QString::fromLatin1(WndStyle::OutputName).arg(chartFont).arg(n <= 3 ? 12 : 8));
            // A sensor that is supported but not fitted keeps its row, greyed out.
            chartViewOutputName[i]->setEnabled(present[i]);
            chartViewOutputValue[i] = new QLabel;
            chartViewOutputValue[i]->setStyleSheet(QString::fromLatin1(WndStyle::OutputValue)
                                                       .arg(chartFont, "1px", "0px", "rgb(230, 230, 230)"));
            chartViewOutputValue[i]->setEnabled(present[i]);
        }

        chartGrid->setColumnStretch(1, 1);
        // Row 0 and the last row set below stay empty and share the spare height, which keeps the
        // entries in the middle.
        chartGrid->setRowStretch(0, 1);
        int r = 1;
        for (int i = 0; i < 6; ++i) {
            if (!chartViewOutputName[i])
                continue;
            // Three entries take two rows each, rows 1 to 6; six entries take one each, rows 1 to
            // 6 as well. In both cases r ends at 7.
            if (n <= 3) {
                chartGrid->addWidget(chartViewOutputName[i], r, 1);
                chartGrid->addWidget(chartViewOutputValue[i], r + 1, 1);
                r += 2;
            } else {
                chartGrid->addWidget(chartViewOutputName[i], r, 0);
                chartGrid->addWidget(chartViewOutputValue[i], r, 1);
                r += 1;
            }
        }
        chartGrid->setRowStretch(r + 1, 1);
        // The empty outer columns 0 and 3 share the spare width, so names and values in columns 1
        // and 2 stay together in the middle.
        sensorGrid->setColumnStretch(0, 1);
        sensorGrid->setColumnStretch(3, 1);
        sensorGrid->setRowStretch(0, 1);
        r = 1;
        for (int i = 0; i < 6; ++i) {
            if (!sensorViewOutputName[i])
                continue;
            sensorGrid->addWidget(sensorViewOutputName[i], r, 1);
            sensorGrid->addWidget(sensorViewOutputValue[i], r, 2);
            r += 1;
        }
        sensorGrid->setRowStretch(r + 1, 1);
    }

    ui->compPressWidget->setVisible(marloDev.GetSensorProfile(MarloDev::SENSOR_P6).type ==
                                    MarloDev::SENSOR_P6);
    // n is 0, the number of fitted sensors or 6, depending on the path taken above. The toggle
    // button gets the same rectangle as the panel, so a press on the read-outs switches the
    // selection.
    const int h = OutputFieldsFor(n).panelHeight;
    const QRect panel(210, OutputPanelY(h), 220, h);
    ui->chartViewOutputPanel->setGeometry(panel);
    ui->toggleSensors->setGeometry(panel);
    ui->toggleSensors->setEnabled(marloDev.HasSensors());
}

void WndMain::OnToggleSensors()
{
    settings.showAvailSensOnly = !settings.showAvailSensOnly;
    StatusMsg(settings.showAvailSensOnly ? tr("Nur bestückte Sensoren anzeigen")
                                         : tr("Alle unterstützten Sensoren anzeigen"));
    // The new value labels are empty until the next pass of UpdateSensors fills them.
    PlaceSensorOutputFields();
}
#else
// In these products the read-outs are fixed labels of the form. The empty body lets
// OnSensSupervisionTimeout call it for all products.
void WndMain::PlaceSensorOutputFields() {}
#endif

// One slot for all six valve buttons; sender() tells which was pressed. The table joins button,
// valve and the name for the message.
void WndMain::OnValve(bool)
{
    struct ValveButton
    {
        QToolButton* button;
        MarloDev::Valve valve;
        QString name;
    };
    const ValveButton valves[] = {
        {ui->mainValve, MarloDev::VALVE_MAIN, tr("Hauptventil")},
        {ui->inletValve, MarloDev::VALVE_INLET, tr("Einlassventil")},
        {ui->prOutletValve, MarloDev::VALVE_PR_OUTLET, tr("Druckausgangsventil")},
        {ui->outletValve, MarloDev::VALVE_OUTLET, tr("Auslassventil")},
        {ui->depotValve, MarloDev::VALVE_DEPOT, tr("Depot Ventil")},
        {ui->freerunValve, MarloDev::VALVE_FREERUN, tr("Freilauf Ventil")},
    };
    for (const ValveButton& v : valves) {
        if (v.button != sender())
            continue;
        // Only in inspection mode does the button command the valve. Otherwise the press is undone
        // by setting the check mark from the device, where any state other than closed counts as
        // open.
        if (inspectionMode)
            marloDev.SetValve(v.valve, v.button->isChecked());
        else
            v.button->setChecked(marloDev.GetValve(v.valve) != MarloDev::VALVE_CLOSE);
        // Read after the button was set, so outside inspection mode the message tells the state of
        // the device and not the attempted one.
        StatusMsg(v.name + (v.button->isChecked() ? tr(" geöffnet") : tr(" geschlossen")));
        return;
    }
}

void WndMain::OnFan1(bool)
{
    // Same rule as for the valves: the button commands in inspection mode and otherwise falls back
    // to the device's state, here without a message.
    if (inspectionMode)
        marloDev.SetFan1(ui->fanValve->isChecked());
    else
        ui->fanValve->setChecked(marloDev.GetFan1() != MarloDev::FAN_OFF);
}

void WndMain::OnCompressor(bool)
{
    if (inspectionMode)
        marloDev.SetCompressor(ui->compressor->isChecked());
    else
        ui->compressor->setChecked(marloDev.GetCompressor() != MarloDev::COMPRESSOR_OFF);
    // Like the valve message, formed from the button after its correction.
    StatusMsg(ui->compressor->isChecked() ? tr("Kompressor ein") : tr("Kompressor aus"));
}

void WndMain::OnToggleView()
{
    // Page 0 of deviceView is the chart, page 1 the sensor view; UpdateSensors uses this index to
    // choose the labels it fills.
    const bool chart = sender() == ui->switchToChartView;
    if (sender() == ui->switchToSensorView)
        ui->deviceView->setCurrentIndex(1);
    else if (chart)
        ui->deviceView->setCurrentIndex(0);
    // Keeps the choice of view in the settings.
    settings.flowChartView = chart;
    StatusMsg(chart ? tr("Anzeige Flussplan") : tr("Anzeige Sensorwerte"));
}
