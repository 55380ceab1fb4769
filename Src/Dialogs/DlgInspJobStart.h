#pragma once
// The choice of an inspection test sequence. A stand-in until the dialog is
// built: it answers "cancelled".
#include "Types.h"

class DlgInspJobStart
{
public:
    // IJ_BD or IJ_BE with passes and flow time, IJ_H, IJ_I, or IJ_NONE when
    // cancelled; passNo 0.
    static InspJob Show();
};
