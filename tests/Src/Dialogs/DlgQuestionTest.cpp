/*
 * Opens real questions through DlgQuestion::Show and checks their answer, texts, size and place.
 * Show blocks until the question is closed, so whatever is to happen meanwhile is handed to
 * WhenOpen, or to a timer, before the call. Values read from the open dialog go into locals of the
 * test and are compared after Show has returned. A time-out runs in milliseconds here, so even one
 * of 600 "seconds" is over in less than a second.
 */
#include "DlgQuestion.h"
#include "DialogFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <thread>

using DlgQuestionTest = DialogFixture;

// Nothing is armed to answer, so Show can return only through the time-out, after about 10 and 300
// ms.
TEST_F(DlgQuestionTest, TimeOutAnswersByItsSign)
{
    // Seconds are 1 ms here: the question answers itself without a touch.
    EXPECT_FALSE(
        DlgQuestion::Show(QStringLiteral("Messung abbrechen?"), DlgQuestion::YES_NO, DlgQuestion::REJECT_10));
    EXPECT_TRUE(DlgQuestion::Show(QStringLiteral("System evakuieren?"), DlgQuestion::YES_NO,
                                  DlgQuestion::ACCEPT_300));
}

TEST_F(DlgQuestionTest, WithoutTimeOutItWaitsForItsButtons)
{
    bool stillOpen = false;
    WhenOpen(
        [&](QDialog& dlg) {
            // Read before the click, which closes the dialog.
            stillOpen = dlg.isVisible(); // 50 "seconds" later
            Click(dlg, "buttonAccept");
        },
        50);
    EXPECT_TRUE(DlgQuestion::Show(QStringLiteral("?"), DlgQuestion::OK_CANCEL, DlgQuestion::UNUSED));
    EXPECT_TRUE(stillOpen);

    // A tap answers at once, whatever the time-out would answer.
    WhenOpen([](QDialog& dlg) { Click(dlg, "buttonReject"); });
    // In this and the next call the time-out would give the opposite answer, so the result can
    // come only from the tap.
    EXPECT_FALSE(DlgQuestion::Show(QStringLiteral("?"), DlgQuestion::YES_NO, DlgQuestion::ACCEPT_600));
    WhenOpen([](QDialog& dlg) { Click(dlg, "buttonAccept"); });
    EXPECT_TRUE(DlgQuestion::Show(QStringLiteral("?"), DlgQuestion::YES_NO, DlgQuestion::REJECT_600));
    // Closed in any other way (Escape): not accepted.
    WhenOpen([](QDialog& dlg) { dlg.reject(); });
    // ACCEPT_600 would answer true, so false must stem from the closing itself.
    EXPECT_FALSE(DlgQuestion::Show(QStringLiteral("?"), DlgQuestion::YES_NO, DlgQuestion::ACCEPT_600));
}

// An answer that a timer gives (as a test's script does) in the pass of the
// event loop in which the time-out falls due, after the machine was busy
// meanwhile: the answer holds, the time-out has no say after it.
TEST_F(DlgQuestionTest, AnAnswerHoldsOverTheTimeOutOfTheSamePass)
{
    // Each button is paired with the time-out of the opposite answer, so the result shows which of
    // the two decided.
    struct
    {
        DlgQuestion::TimeoutOpt timeout;
        int seconds;
        const char* button;
        bool accepted;
    } cases[] = {
        {DlgQuestion::REJECT_600, 600, "buttonAccept", true},
        {DlgQuestion::ACCEPT_600, 600, "buttonReject", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The script acts twice: its first tick with the dialog open only queues the busy time,
        // and the next one clicks.
        bool busy = false, answered = false;
        QTimer script;
        script.setInterval(1);
        QObject::connect(&script, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The script starts before Show, so there may be no dialog yet; after the click it has
            // nothing left to do.
            if (!dlg || answered)
                return;
            if (!busy) {
                // Posted events go before the timers of a pass: the script,
                // due first, and the time-out both run in the pass after it.
                busy = true;
                // Queued, so that the sleep runs from the event loop and not inside the script's
                // own tick. It takes 600 + 50 = 650 ms, so afterwards both the script's next tick
                // and the time-out are overdue.
                QMetaObject::invokeMethod(
                    dlg, [&] { std::this_thread::sleep_for(std::chrono::milliseconds(c.seconds + 50)); },
                    Qt::QueuedConnection);
                return;
            }
            answered = true;
            Click(*dlg, c.button);
        });
        script.start();
        EXPECT_EQ(DlgQuestion::Show(QStringLiteral("?"), DlgQuestion::YES_NO, c.timeout), c.accepted);
        // Makes sure that the script did click and the result was not reached without it.
        EXPECT_TRUE(answered);
    }
}

TEST_F(DlgQuestionTest, ButtonTextsFrameAndSize)
{
    // The option cast from 7 is expected to show the same buttons as OK_CANCEL, here with an empty
    // text. The last row, with 40 paragraphs, pushes the height towards its upper limit.
    struct Case
    {
        DlgQuestion::Option option;
        const char* accept;
        const char* reject;
        QString text;
    } cases[] = {
        {DlgQuestion::YES_NO, "Ja", "Nein", QStringLiteral("Ausgewählte Messung löschen?")},
        {DlgQuestion::OK_CANCEL, "Ok", "Abbrechen",
         QStringLiteral("Zur Aktivierung der Inspektionsbetriebsart<br>bitte USB Schlüssel anschliessen.")},
        {static_cast<DlgQuestion::Option>(7), "Ok", "Abbrechen", QString()},
        {DlgQuestion::YES_NO, "Ja", "Nein", QStringLiteral("line<p>").repeated(40)},
    };
    for (const Case& c : cases) {
        QString accept, reject, header;
        QWidget* parentSeen = nullptr;
        QSize size;
        Qt::Alignment alignment;
        QPoint centre;
        WhenOpen([&](QDialog& dlg) {
            accept = dlg.findChild<QPushButton*>("buttonAccept")->text();
            reject = dlg.findChild<QPushButton*>("buttonReject")->text();
            header = dlg.findChild<QLabel*>("headerTxt")->text();
            alignment = dlg.findChild<QLabel*>("body")->alignment();
            parentSeen = dlg.parentWidget();
            size = dlg.size();
            centre = dlg.geometry().center();
            // Without a time-out nothing else would end Show. Its answer is of no interest here
            // and is dropped.
            dlg.reject();
        });
        DlgQuestion::Show(c.text, c.option, DlgQuestion::UNUSED);
        EXPECT_EQ(accept, QLatin1String(c.accept));
        EXPECT_EQ(reject, QLatin1String(c.reject));
        EXPECT_EQ(header, ProductTitle());
        EXPECT_EQ(alignment, Qt::AlignCenter);
        EXPECT_EQ(parentSeen, &parent);
        EXPECT_EQ(size.width(), 400);
        EXPECT_GE(size.height(), 200);
        EXPECT_LE(size.height(), 400);
        // Centres are whole pixels, so each axis may be off by one through rounding; together that
        // makes 2.
        EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
    }
}

TEST_F(DlgQuestionTest, HeightFollowsTheLinesOfItsText)
{
    // Opens a question just to read its height. A dialog that never ran the action would leave 0,
    // which fails the comparison with 200.
    auto heightOf = [](const QString& text) {
        int height = 0;
        WhenOpen([&](QDialog& dlg) {
            height = dlg.height();
            dlg.reject();
        });
        DlgQuestion::Show(text, DlgQuestion::YES_NO, DlgQuestion::UNUSED);
        return height;
    };
    const int one = heightOf(QStringLiteral("x"));
    // Four breaks make five lines. The next text reaches the same number with two "<p>", each
    // worth two breaks.
    const int five = heightOf(QStringLiteral("1<br>2<br>3<br>4<br>5"));
    const int fiveByParagraphs = heightOf(QStringLiteral("1<p>2<p>3"));
    EXPECT_EQ(one, 200);
    EXPECT_GT(five, one);
    EXPECT_EQ(fiveByParagraphs, five); // "<p>" counts as two line breaks
    // Sixty breaks would need more room than the maximum of 400 gives.
    EXPECT_EQ(heightOf(QStringLiteral("x<br>").repeated(60)), 400);
}
