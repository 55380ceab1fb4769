#include "DlgMeaStart.h"

void DlgMeaStart::Show(JobStateMachine::Type& type)
{
    type = JobStateMachine::TYPE_0;
}
