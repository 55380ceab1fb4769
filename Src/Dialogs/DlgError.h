#pragma once
// The error box: an orange box that reports a job ended by an error, with
// the state tag of the job as error number. No time-out: the operator closes
// it. A variant of DlgMessage.
#include <QString>

class DlgError
{
public:
    // text: plain text with "\n" line breaks; errNo is shown after "Nr:".
    static void Show(const QString& text, const QString& errNo);
};
