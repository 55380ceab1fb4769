/*
 * Computes time-outs, text and box sizes and countdown steps from the arguments alone, so the
 * boxes keep all state themselves.
 */
#include "DlgRules.h"

#include <algorithm>
#include <cstdlib>

int QuestionTimeoutSeconds(int timeoutOpt)
{
    return std::abs(timeoutOpt);
}

TimeoutAnswer QuestionTimeoutAnswer(int timeoutOpt)
{
    if (timeoutOpt > 0)
        return TimeoutAnswer::ACCEPT;
    if (timeoutOpt < 0)
        return TimeoutAnswer::REJECT;
    return TimeoutAnswer::NONE;
}

int CloseTimeoutSeconds(int timeoutOpt)
{
    return timeoutOpt > 0 ? timeoutOpt : 0;
}

QString MeasurableText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1String("<p>"), QLatin1String("\n\n"));
    t.replace(QLatin1String("<br>"), QLatin1String("\n"));
    return t;
}

int MessageBoxHeight(int dialogHeight, int bodyHeight, int textHeight)
{
    // The text's height replaces the body's: 300 - 100 + 150 gives 350, while a text of 250 would
    // give 450 and is cut to 400.
    return std::clamp(dialogHeight - bodyHeight + textHeight, 200, 400);
}

QSize AlertBoxSize(const QSize& measured, int extraHeight)
{
    return QSize(std::clamp(measured.width() + 30, 400, 600),
                 std::clamp(measured.height() + extraHeight, 200, 400));
}

ShutdownStep NextShutdownStep(int delay, bool active, int fullDelay)
{
    // Another window in front restarts the countdown.
    if (!active)
        delay = fullDelay;
    // Tested after the reset: an inactive countdown at 0 with fullDelay 30 goes to 29 instead of
    // closing.
    if (delay == 0)
        return {0, true};
    return {delay - 1, false};
}
