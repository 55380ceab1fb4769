#pragma once
// The follow-up choice after a measurement with gas left in the depot. A
// stand-in until the dialog is built: it answers "nothing".
#include "JobStateMachine.h"

class DlgMeaFollowUp
{
public:
    // TYPE_D (pump back), TYPE_E (pass on to port 2), TYPE_B (measure
    // again) or TYPE_0 (nothing).
    static JobStateMachine::Type Show();
};
