#pragma once
// The depot-emptying choice. A stand-in until the dialog is built: it
// answers "cancelled".
#include "JobStateMachine.h"

class DlgEmptyDepot
{
public:
    // TYPE_D, TYPE_E, TYPE_K, TYPE_L or TYPE_0 (cancelled); the caller
    // starts the job.
    static void Show(JobStateMachine::Type& type);
};
