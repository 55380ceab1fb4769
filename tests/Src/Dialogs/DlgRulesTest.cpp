/*
 * Checks the rules behind the message boxes as plain functions, one table per rule and without
 * opening a window: time-outs packed into a single number, the text used for measuring, box sizes
 * and the shutdown countdown. The two dialog headers are needed only for their time-out constants,
 * which are passed on as int.
 */
#include "DlgRules.h"
#include "DlgQuestion.h"
#include "DlgStatement.h"

#include <gtest/gtest.h>

// The amount of the option gives the seconds and its sign the answer: -7 rejects after 7 s, 33
// accepts after 33 s, and 0 sets no time-out. For a box that merely closes, a negative option
// counts as none and gives 0.
TEST(DlgRules, TimeoutsOfQuestionsAndStatements)
{
    struct Case
    {
        int opt;
        int questionSeconds;
        TimeoutAnswer answer;
        int closeSeconds;
    } cases[] = {
        {DlgQuestion::REJECT_10, 10, TimeoutAnswer::REJECT, 0},
        {DlgQuestion::REJECT_20, 20, TimeoutAnswer::REJECT, 0},
        {DlgQuestion::REJECT_600, 600, TimeoutAnswer::REJECT, 0},
        {DlgQuestion::UNUSED, 0, TimeoutAnswer::NONE, 0},
        {DlgQuestion::ACCEPT_300, 300, TimeoutAnswer::ACCEPT, 300},
        {DlgStatement::CLOSE_5, 5, TimeoutAnswer::ACCEPT, 5},
        {DlgStatement::CLOSE_40, 40, TimeoutAnswer::ACCEPT, 40},
        {-7, 7, TimeoutAnswer::REJECT, 0}, // any value in between
        {33, 33, TimeoutAnswer::ACCEPT, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opt);
        EXPECT_EQ(QuestionTimeoutSeconds(c.opt), c.questionSeconds);
        EXPECT_EQ(QuestionTimeoutAnswer(c.opt), c.answer);
        EXPECT_EQ(CloseTimeoutSeconds(c.opt), c.closeSeconds);
    }
}

// Only the lower-case "<p>" and "<br>" become line breaks, and "\r\n" shrinks to a single one.
TEST(DlgRules, MeasurableTextCountsParagraphsTwiceAndKeepsOtherTags)
{
    struct Case
    {
        const char* text;
        const char* measured;
    } cases[] = {
        {"plain", "plain"},
        {"a<p>b", "a\n\nb"},
        {"a<br>b", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"a<P>b<BR>c", "a<P>b<BR>c"}, // case-sensitive
        {"<b>bold</b><p><i>x</i>", "<b>bold</b>\n\n<i>x</i>"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasurableText(QString::fromLatin1(c.text)), QString::fromLatin1(c.measured)) << c.text;
}

TEST(DlgRules, BoxSizesStayWithinTheirLimits)
{
    // The text takes the place of the body: 200 - 80 + 150 = 270. The result is held between 200
    // and 400, so a text of 20 (140) gives 200 and one of 900 (1020) gives 400.
    struct Case
    {
        int dialog, body, text, height;
    } heights[] = {
        {200, 80, 20, 200},                     // one line: the minimum
        {200, 80, 150, 270},                    // grows with the text
        {200, 80, 280, 400},                    // up to the maximum
        {200, 80, 900, 400}, {200, 80, 0, 200}, // empty text
    };
    for (const Case& c : heights)
        EXPECT_EQ(MessageBoxHeight(c.dialog, c.body, c.text), c.height) << c.text;

    // The height is the measured one plus extra, within the same limits: 30 + 180 = 210, while 10
    // + 180 = 190 becomes 200. The widths in these rows come out as 400, 480 or 600.
    struct Alert
    {
        QSize measured;
        int extra;
        QSize size;
    } alerts[] = {
        {QSize(150, 30), 180, QSize(400, 210)}, // narrow text: the form's minimum width
        {QSize(450, 30), 180, QSize(480, 210)}, // wrapped within 450: up to 480
        {QSize(800, 30), 180, QSize(600, 210)},
        {QSize(300, 10), 180, QSize(400, 200)},
        {QSize(300, 400), 180, QSize(400, 400)},
        {QSize(300, 30), 220, QSize(400, 250)}, // the low-battery alert
    };
    for (const Alert& a : alerts)
        EXPECT_EQ(AlertBoxSize(a.measured, a.extra), a.size)
            << a.measured.width() << " " << a.measured.height();
}

TEST(DlgRules, ShutdownCountsDownAndRestartsWhileAnotherWindowIsInFront)
{
    // From 10, ten ticks in front lead to 0 and only the eleventh closes. With another window in
    // front each tick yields 10 - 1 = 9, even from 0, so the box cannot close behind it.
    struct Case
    {
        int delay;
        bool active;
        int next;
        bool close;
    } cases[] = {
        {10, true, 9, false}, {1, true, 0, false},  {0, true, 0, true},   // the last tick closes, confirmed
        {5, false, 9, false}, {9, false, 9, false}, {0, false, 9, false}, // held at 9
    };
    for (const Case& c : cases) {
        const ShutdownStep step = NextShutdownStep(c.delay, c.active, 10);
        EXPECT_EQ(step.delay, c.next) << c.delay << c.active;
        EXPECT_EQ(step.close, c.close) << c.delay << c.active;
    }
}
