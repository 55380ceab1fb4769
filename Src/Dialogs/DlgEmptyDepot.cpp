/*
 * Turns the tapped button and the state of the check box into one job type, combined only when
 * Type is asked.
 */
#include "DlgEmptyDepot.h"

#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "Settings.h"

DlgEmptyDepot::DlgEmptyDepot(QWidget* parent)
    : DlgChoice(DlgStyle::Choice, DlgTitle::OWN, JobStateMachine::TYPE_0, parent)
{
    // Every button rejects, so the result of Run tells nothing and Show reads Type instead.
    Offer({{ui.buttonStartD, JobStateMachine::TYPE_D, Rejected},
           {ui.buttonStartE, JobStateMachine::TYPE_E, Rejected},
           {ui.buttonCancel, JobStateMachine::TYPE_0, Rejected}});
    const QString limit = PumpBackLimitText(tr("(max. %1 %2 abs.)"), settings.unitPressure);
    ui.labelTypePD->setText(limit);
    ui.labelTypePE->setText(limit);
}

JobStateMachine::Type DlgEmptyDepot::Type() const
{
    const JobStateMachine::Type type = Chosen();
    // Ticked, D becomes K and E becomes L; TYPE_0 passes through, so a cancelled dialog stays
    // cancelled.
    if (ui.chooseMeaTypeMod->isChecked()) {
        if (type == JobStateMachine::TYPE_D)
            return JobStateMachine::TYPE_K;
        if (type == JobStateMachine::TYPE_E)
            return JobStateMachine::TYPE_L;
    }
    return type;
}

void DlgEmptyDepot::Show(JobStateMachine::Type& type)
{
    DlgEmptyDepot dlg;
    dlg.Run();
    type = dlg.Type();
}
