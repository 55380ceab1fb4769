#include "DlgMeaFollowUp.h"

JobStateMachine::Type DlgMeaFollowUp::Show()
{
    return JobStateMachine::TYPE_0;
}
