#pragma once
// The choice of the form in which measurements go to a USB stick: copies of
// the measurement files or CSV export files. The dialog is a stand-in until
// it is built: it asks the question alone and keeps the format as it is.
#include "Types.h"

#include <QString>

class DlgSaveAs
{
public:
    // The time-out in seconds: negative declines, positive confirms, 0 waits.
    enum TimeoutOpt
    {
        REJECT_600 = -600,
        REJECT_300 = -300,
        REJECT_80 = -80,
        REJECT_60 = -60,
        REJECT_40 = -40,
        REJECT_20 = -20,
        REJECT_10 = -10,
        UNUSED = 0,
        ACCEPT_10 = 10,
        ACCEPT_20 = 20,
        ACCEPT_40 = 40,
        ACCEPT_60 = 60,
        ACCEPT_80 = 80,
        ACCEPT_300 = 300,
        ACCEPT_600 = 600
    };

    // True when confirmed, with the choice written into format; false when
    // declined, format unchanged.
    static bool Show(const QString& header, MeaTransFormat& format, TimeoutOpt toOpt);
};
