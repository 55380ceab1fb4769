/*
 * Keeps valves open while a modal dialog runs and closes them again on the way out. Show opens
 * them before Run and closes them after it, whatever ended the dialog. During the run a one-second
 * tick watches the depot pressure and the inner balance, starts the balance timer and refreshes
 * the display. Open and Close only collect failure texts; ReportFailures shows them later in one
 * box. A close that ended in home positions sets homed, which lets the tick end the dialog.
 */
#include "DlgEvacuation.h"

#include "Conf.h"
#include "DlgInnerPressWarning.h"
#include "DlgPressRules.h"
#include "DlgQuestion.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "PrintIt.h"

#include <cstdio>

namespace {

const char* ValveName(MarloDev::Valve valve)
{
    return valve == MarloDev::VALVE_MAIN    ? "V1 (main)"
           : valve == MarloDev::VALVE_DEPOT ? "V4 (depot)"
                                            : "???";
}

const char* ValveLabel(MarloDev::Valve valve)
{
    return valve == MarloDev::VALVE_MAIN ? "V1" : valve == MarloDev::VALVE_DEPOT ? "V4" : "?";
}

VZ::FixPnt3 DepotBar()
{
    return marloDev.GetPressure(MarloDev::PRESSENS_DEPOT)[Pressure::BAR];
}

} // namespace

DlgEvacuation::DlgEvacuation(QWidget* parent) : DlgForm(DlgStyle::Evacuation, DlgTitle::OWN, parent)
{
    // Children by name, so that tests can drive them.
    timer.setParent(this);
    timer.setObjectName(QStringLiteral("timer"));
    pressBalancedTimer.setParent(this);
    pressBalancedTimer.setObjectName(QStringLiteral("pressBalancedTimer"));
    connect(&timer, &QTimer::timeout, this, &DlgEvacuation::OnTimeout);
    connect(&pressBalancedTimer, &QTimer::timeout, this, &DlgEvacuation::OnBalancedTimeout);
    connect(ui.closeButton, &QPushButton::clicked, this, &DlgEvacuation::OnClose);
    connect(ui.exitButton, &QPushButton::clicked, this, &DlgEvacuation::OnClose);
    ui.exitButtonStack->setCurrentIndex(0);
    timer.start(DlgSecond());
    // Only the interval is set here; OnTimeout starts this timer when EvacuationSecond asks for
    // it.
    pressBalancedTimer.setInterval(CFG::InnerBalancedDelay * DlgSecond());
}

void DlgEvacuation::Show()
{
    DlgEvacuation dlg;
    dlg.depotValueOpen = DepotStaysOpen(DepotBar());
    // A depot that is not to be evacuated is closed explicitly.
    if (dlg.depotValueOpen)
        dlg.Open(MarloDev::VALVE_DEPOT);
    else
        dlg.Close(MarloDev::VALVE_DEPOT);
    dlg.Open(MarloDev::VALVE_MAIN);
    dlg.ReportFailures();
    dlg.Run();
    // Stopped first, because the report below may run an event loop in which a tick could switch
    // valves or show failures again.
    dlg.timer.stop();
    dlg.pressBalancedTimer.stop();
    dlg.Close(MarloDev::VALVE_MAIN);
    dlg.Close(MarloDev::VALVE_DEPOT);
    dlg.ReportFailures();
}

void DlgEvacuation::OnTimeout()
{
    // depotValueOpen guards the step: after the first close the pressure is no longer asked, so a
    // depot whose pressure rises again stays shut.
    if (depotValueOpen && !DepotStaysOpen(DepotBar())) {
        // For good: the depot is not opened again while the dialog runs.
        depotValueOpen = false;
        Close(MarloDev::VALVE_DEPOT);
    }
    const EvacuationStep step =
        EvacuationSecond(DlgInnerPressWarning::InnerPressureBalanced(), pressBalancedTimer.isActive());
    if (step.showCancel)
        ui.exitButtonStack->setCurrentIndex(1);
    // Calling start on a running timer begins its interval anew.
    if (step.restartTimer)
        pressBalancedTimer.start();
    ui.pressValue->setText(PrintPressure(marloDev.GetPressure(MarloDev::PRESSENS_OPERATION)));
    ui.animStack->setCurrentIndex(1 - ui.animStack->currentIndex());
    ReportFailures();
    if (homed)
        close();
}

void DlgEvacuation::OnBalancedTimeout()
{
    // Still unbalanced, the timer is left running and asks again after another full interval.
    if (!EvacuationShowsClose(DlgInnerPressWarning::InnerPressureBalanced()))
        return;
    ui.exitButtonStack->setCurrentIndex(0);
    pressBalancedTimer.stop();
}

void DlgEvacuation::OnClose()
{
    // The question comes up only when EvacuationCloseAsks wants it; without a yes the dialog stays
    // open.
    if (EvacuationCloseAsks(DlgInnerPressWarning::InnerPressureBalanced(), pressBalancedTimer.isActive()) &&
        !DlgQuestion::Show(tr("Die Druckverhältnisse im Inneren des Gerätes sind noch "
                              "unausgeglichen.<p><b>Evakuierung trozdem Abbrechen?</b>"),
                           DlgQuestion::YES_NO, DlgQuestion::REJECT_20))
        return;
    close();
}

void DlgEvacuation::Open(MarloDev::Valve valve)
{
    if (marloDev.SetValve(valve, true))
        return;
    std::printf("%sEvacuation: open valve %s failed\n", CFG::LogTag, ValveName(valve));
    std::fflush(stdout);
    failures << tr("Ventil %1 konnte nicht geöffnet werden.").arg(QLatin1String(ValveLabel(valve)));
}

void DlgEvacuation::Close(MarloDev::Valve valve)
{
    // The first callback logs each failed attempt, so a close that succeeds on the retry leaves a
    // trace in the log but no text for the operator.
    const CloseOutcome outcome = CloseWithRetry(
        [valve] {
            if (marloDev.SetValve(valve, false))
                return true;
            std::printf("%sEvacuation: close valve %s failed\n", CFG::LogTag, ValveName(valve));
            return false;
        },
        [] { return marloDev.HomePositions(); });
    switch (outcome) {
    case CloseOutcome::CLOSED:
    case CloseOutcome::CLOSED_ON_RETRY:
        break;
    case CloseOutcome::HOMED:
        homed = true;
        std::printf("%sEvacuation: valve %s not closed, home positions sent\n", CFG::LogTag,
                    ValveName(valve));
        failures << tr("Ventil %1 konnte nicht geschlossen werden.<p>Alle Ventile wurden in Grundstellung "
                       "geschickt.")
                        .arg(QLatin1String(ValveLabel(valve)));
        break;
    case CloseOutcome::UNANSWERED:
        // homed is set even without an acknowledgement, so the dialog ends in this case as well.
        homed = true;
        std::printf("%sEvacuation: valve %s not closed, home positions not acknowledged\n", CFG::LogTag,
                    ValveName(valve));
        failures << tr("Ventil %1 konnte nicht geschlossen werden.<p>Die Sensoreinheit bestätigt die "
                       "Grundstellung der Ventile nicht.")
                        .arg(QLatin1String(ValveLabel(valve)));
        break;
    }
    std::fflush(stdout);
}

void DlgEvacuation::ReportFailures()
{
    if (failures.isEmpty())
        return;
    // Taken out and cleared before the box opens, so that a tick during the box finds an empty
    // list and does not show the same texts twice.
    const QString text = failures.join(QStringLiteral("<p>"));
    failures.clear();
    DlgStatement::Show(text, DlgStatement::UNUSED, true);
}
