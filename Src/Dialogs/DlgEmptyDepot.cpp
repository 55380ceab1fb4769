#include "DlgEmptyDepot.h"

void DlgEmptyDepot::Show(JobStateMachine::Type& type)
{
    type = JobStateMachine::TYPE_0;
}
