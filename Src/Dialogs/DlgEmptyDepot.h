#pragma once
// How the depot is emptied: through port 1 (D) or port 2 (E), each with the
// pump-back limit, and with the external container at port 3 included (K,
// L) when its check box is ticked. It only chooses; the caller starts the
// job.
#include "DlgBase.h"
#include "JobStateMachine.h"
#include "ui_DlgEmptyDepot.h"

class DlgEmptyDepot : public DlgChoice<Ui::DlgEmptyDepot, JobStateMachine::Type>
{
    Q_OBJECT

public:
    explicit DlgEmptyDepot(QWidget* parent = DlgParent());

    // TYPE_D, TYPE_E, TYPE_K, TYPE_L, or TYPE_0 when cancelled or closed
    // otherwise.
    JobStateMachine::Type Type() const;

    // Sets type to the choice (Type()).
    static void Show(JobStateMachine::Type& type);
};
