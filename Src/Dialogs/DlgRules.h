#pragma once
// The decisions of the general boxes, apart from their widgets: how long a
// time-out runs and what it answers, how a text is measured and how large a
// box becomes, and how the shutdown countdown steps.
#include <QSize>
#include <QString>

class QFont;

// Seconds until a question answers itself (its time-out option's size; the
// sign chooses the answer); 0: no time-out.
int QuestionTimeoutSeconds(int timeoutOpt);

// What a question's time-out answers: accepted for a positive option,
// rejected for a negative one, nothing for 0.
enum class TimeoutAnswer
{
    NONE,
    ACCEPT,
    REJECT
};
TimeoutAnswer QuestionTimeoutAnswer(int timeoutOpt);

// Seconds until a statement or alert closes itself; 0 (also for a negative
// option): it waits for its button.
int CloseTimeoutSeconds(int timeoutOpt);

// The text of a message box as its height is measured: paragraphs count as
// two line breaks, "<br>" and CR LF as one; other tags stay as characters.
QString MeasurableText(const QString& text);

// Height of a message box whose body is bodyHeight high in a box dialogHeight
// high, when its text needs textHeight: kept between 200 and 400 px.
int MessageBoxHeight(int dialogHeight, int bodyHeight, int textHeight);

// Size of the error box and the low-battery alert: the measured text size
// plus 30 px in width and extraHeight in height, kept within 400 x 200 to
// 600 x 400 px.
QSize AlertBoxSize(const QSize& measured, int extraHeight);

// One second of the shutdown countdown. delay is the figure shown; active
// says whether the countdown is the application's active window.
struct ShutdownStep
{
    int delay;  // the figure shown after the step
    bool close; // the countdown ends now (with delay 0: confirmed)
};
ShutdownStep NextShutdownStep(int delay, bool active, int fullDelay);
