#pragma once
// The start choice of a measurement. A stand-in until the dialog is built:
// it answers "cancelled".
#include "JobStateMachine.h"

class DlgMeaStart
{
public:
    // TYPE_B (internal depot), TYPE_C (external container) or TYPE_0
    // (cancelled); the chosen options go to the settings when it closes.
    static void Show(JobStateMachine::Type& type);
};
