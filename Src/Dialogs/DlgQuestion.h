#pragma once
// The question box: a question with "Ja"/"Nein" or "Ok"/"Abbrechen" that can
// answer itself, yes or no, after a set number of seconds. A variant of
// DlgMessage.
#include <QString>

class DlgQuestion
{
public:
    // The enumerations have a fixed underlying type: any number passed as an
    // option is a valid value (every option but YES_NO gives "Ok" and
    // "Abbrechen"; every time-out works by its sign and size).
    enum Option : int
    {
        OK_CANCEL = 0,
        YES_NO = 1
    };
    // Seconds until the question answers itself: no for a negative value,
    // yes for a positive one, never for UNUSED. Any value in between works
    // the same way.
    enum TimeoutOpt : int
    {
        REJECT_10 = -10,
        REJECT_20 = -20,
        REJECT_40 = -40,
        REJECT_60 = -60,
        REJECT_80 = -80,
        REJECT_300 = -300,
        REJECT_600 = -600,
        UNUSED = 0,
        ACCEPT_10 = 10,
        ACCEPT_20 = 20,
        ACCEPT_40 = 40,
        ACCEPT_60 = 60,
        ACCEPT_80 = 80,
        ACCEPT_300 = 300,
        ACCEPT_600 = 600
    };

    // Shows text (plain or rich, already translated) and waits for the
    // answer; true when accepted by its button or the positive time-out.
    static bool Show(const QString& text, Option option, TimeoutOpt timeoutOpt);
};
