#pragma once
// The statement box: a text with one close button; it can close itself
// after a set number of seconds. A variant of DlgMessage.
#include "DlgFrame.h"
#include <QString>

class DlgStatement : public DlgCloseTimeout
{
public:
    // Shows text (plain or rich, already translated) until it is closed;
    // alignCenter centres it, else it stands at the left edge.
    static void Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter);
};
