/*
 * Offers the jobs that can follow a measurement as buttons tied to job types, and shows the same
 * pump-back limit at both emptying choices.
 */
#include "DlgMeaFollowUp.h"

#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "Settings.h"

DlgMeaFollowUp::DlgMeaFollowUp(QWidget* parent)
    : DlgChoice(DlgStyle::Choice, DlgTitle::OWN, JobStateMachine::TYPE_0, parent)
{
    // Every entry carries Rejected, so Show reads Chosen and ignores Run's result.
    Offer({{ui.buttonStartMea, JobStateMachine::TYPE_B, Rejected},
           {ui.buttonStartD, JobStateMachine::TYPE_D, Rejected},
           {ui.buttonStartE, JobStateMachine::TYPE_E, Rejected},
           {ui.buttonQuit, JobStateMachine::TYPE_0, Rejected}});
    const QString limit = PumpBackLimitText(tr("(max. %1 %2 abs.)"), settings.unitPressure);
    ui.labelTypePD->setText(limit);
    ui.labelTypePE->setText(limit);
}

JobStateMachine::Type DlgMeaFollowUp::Show()
{
    DlgMeaFollowUp dlg;
    dlg.Run();
    return dlg.Chosen();
}
