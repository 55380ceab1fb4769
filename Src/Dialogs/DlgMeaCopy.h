#pragma once
// The transfer of measurement files to a USB stick. The dialog is a stand-in
// until it is built: it brings the stick in, releases it again and counts
// the transfer as cancelled.
#include "Types.h"
#include "VZString.h"

class DlgMeaCopy
{
public:
    // Transfers the measurement files that pathFilter (a path whose last
    // segment may hold * and ?) selects, in form. True only when the transfer
    // ran to its end and the operator closed the dialog.
    static bool Show(VZ::String& pathFilter, MeaTransFormat form);
};
