#pragma once
// What follows a measurement that left gas in the depot: another
// measurement (B), emptying the depot through port 1 (D) or port 2 (E), or
// nothing. It only chooses; the caller starts the job.
#include "DlgBase.h"
#include "JobStateMachine.h"
#include "ui_DlgMeaFollowUp.h"

class DlgMeaFollowUp : public DlgChoice<Ui::DlgMeaFollowUp, JobStateMachine::Type>
{
    Q_OBJECT

public:
    explicit DlgMeaFollowUp(QWidget* parent = DlgParent());

    // TYPE_B, TYPE_D, TYPE_E, or TYPE_0 for "Beenden" and any other close.
    static JobStateMachine::Type Show();
};
