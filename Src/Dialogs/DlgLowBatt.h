#pragma once
// The low-battery alert: a red box with an empty battery that asks for the
// charger and closes itself after a set number of seconds. A variant of
// DlgMessage.
#include "DlgFrame.h"
#include <QString>

class DlgLowBatt : public DlgCloseTimeout
{
public:
    // text: plain text with "\n" line breaks. The caller decides afterwards
    // from the supply state what follows.
    static void Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter);
};
