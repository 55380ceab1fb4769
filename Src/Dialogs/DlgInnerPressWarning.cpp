/*
 * Watches the inner pressure with two timers while the warning stands. A tick of the first feeds
 * the current balance verdict to WarningDelayStep, which decides whether the second one starts,
 * runs on or stops; when the second runs out, it accepts the dialog. Show() homes the valves
 * before it looks at the pressure and opens the warning only if that is unbalanced.
 */
#include "DlgInnerPressWarning.h"

#include "Conf.h"
#include "DlgPressRules.h"
#include "DlgStyle.h"
#include "MarloDev.h"
#include "PrintIt.h"

DlgInnerPressWarning::DlgInnerPressWarning(QWidget* parent)
    : DlgForm(DlgStyle::Alarm, DlgTitle::PRODUCT, parent)
{
    // Children by name, so that tests can drive them.
    timer.setParent(this);
    timer.setObjectName(QStringLiteral("timer"));
    // Being member and child at once is no double delete: members are destroyed before the QObject
    // base deletes its children.
    closingDelayTimer.setParent(this);
    closingDelayTimer.setObjectName(QStringLiteral("closingDelayTimer"));
    connect(&timer, &QTimer::timeout, this, &DlgInnerPressWarning::OnTimeout);
    connect(&closingDelayTimer, &QTimer::timeout, this, &QDialog::accept);
    connect(ui.buttonShutDown, &QPushButton::clicked, this, &DlgInnerPressWarning::OnShutDown);
    timer.start(DlgSecond());
    // Only the length is set here; OnTimeout() starts the delay.
    closingDelayTimer.setInterval(CFG::InnerBalancedDelay * DlgSecond());
}

bool DlgInnerPressWarning::InnerPressureBalanced()
{
    return InnerPressureIsBalanced(marloDev.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR],
                                   marloDev.GetPressure(MarloDev::PRESSENS_OPERATION)[Pressure::BAR],
                                   marloDev.GetAirPressure());
}

bool DlgInnerPressWarning::Show()
{
    DlgInnerPressWarning dlg;
    marloDev.HomePositions();
    if (InnerPressureBalanced())
        return true;
    return dlg.Run() == QDialog::Accepted;
}

void DlgInnerPressWarning::OnShutDown()
{
    reject();
}

void DlgInnerPressWarning::OnTimeout()
{
    switch (WarningDelayStep(InnerPressureBalanced(), closingDelayTimer.isActive())) {
    case DelayStep::START:
        closingDelayTimer.start();
        break;
    // A start() here would begin the delay anew on each tick.
    case DelayStep::KEEP:
        break;
    case DelayStep::STOP:
        closingDelayTimer.stop();
        break;
    }
    const Pressure p3 = marloDev.GetPressure(MarloDev::PRESSENS_OPERATION);
    QString diagnosis;
    switch (DiagnoseOperationPressure(p3[Pressure::BAR], marloDev.GetAirPressure())) {
    case PressDiagnosis::INVALID:
        diagnosis = tr(" ... ungültig");
        break;
    case PressDiagnosis::TOO_LOW:
        diagnosis = tr("(zu niedrig)");
        break;
    case PressDiagnosis::TOO_HIGH:
        diagnosis = tr("(zu hoch)");
        break;
    // The empty text wipes the diagnosis of the tick before.
    case PressDiagnosis::NONE:
        break;
    }
    ui.pressValue->setText(PrintPressure(p3));
    ui.pressDiagnosis->setText(diagnosis);
}
