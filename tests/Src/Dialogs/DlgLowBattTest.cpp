/*
 * Checks how the low battery dialog closes, how large it becomes and how it shows its text. Show
 * blocks until the dialog has gone, so a script set up beforehand reads the values and closes it.
 * The one call without a script relies on the time-out alone and would hang if that never came.
 */
#include "DlgLowBatt.h"
#include "DialogFixture.h"
#include "DlgError.h"

#include <QLabel>

using DlgLowBattTest = DialogFixture;

TEST_F(DlgLowBattTest, ClosesItselfAfterItsTimeOutOrByItsButton)
{
    // Seconds are 1 ms: CLOSE_300 ends by itself.
    DlgLowBatt::Show(QStringLiteral("Bitte Akku laden"), DlgLowBatt::CLOSE_300, true);

    for (int opt : {int(DlgLowBatt::UNUSED), -5}) {
        // Set only by the script, so a dialog that closed by itself beforehand leaves it false and
        // fails the check.
        bool stillOpen = false;
        WhenOpen(
            [&](QDialog& dlg) {
                stillOpen = dlg.isVisible();
                Click(dlg, "buttonClose");
            },
            40);
        DlgLowBatt::Show(QStringLiteral("Bitte Akku laden"), static_cast<DlgLowBatt::TimeoutOpt>(opt), false);
        EXPECT_TRUE(stillOpen) << opt;
    }
}

TEST_F(DlgLowBattTest, OneLineGivesTheMeasuredHeightPlus220)
{
    QSize size;
    QFont bodyFont;
    Qt::Alignment alignment;
    WhenOpen([&](QDialog& dlg) {
        size = dlg.size();
        bodyFont = dlg.findChild<QLabel*>("body")->font();
        alignment = dlg.findChild<QLabel*>("body")->alignment();
        dlg.close();
    });
    DlgLowBatt::Show(QStringLiteral("Bitte Akku laden"), DlgLowBatt::UNUSED, true);
    // Measured with the font read from the label itself, so the expected height follows the font
    // really used.
    const QSize measured = MeasureText(QSize(450, 250), bodyFont, QStringLiteral("Bitte Akku laden"));
    EXPECT_EQ(bodyFont.pixelSize(), 18);
    // A measured height of 22 gives 242, while anything above 180 is held at 400. The lower limit
    // of 200 cannot take effect here, as 220 is added first.
    EXPECT_EQ(size, QSize(400, qBound(200, measured.height() + 220, 400)));
    EXPECT_EQ(alignment, Qt::AlignCenter);
}

TEST_F(DlgLowBattTest, StaysWithinItsLimitsForAnyText)
{
    // The extremes: no text, two lines, one line of 1000 characters and 40 short lines.
    const QString texts[] = {
        QString(),
        QStringLiteral("Bitte Akku laden\nGerät wird abgeschaltet"),
        QStringLiteral("Akku ").repeated(200),
        QStringLiteral("Zeile\n").repeated(40),
    };
    for (const QString& text : texts) {
        QSize size;
        QString body;
        WhenOpen([&](QDialog& dlg) {
            size = dlg.size();
            body = dlg.findChild<QLabel*>("body")->text();
            Click(dlg, "buttonClose");
        });
        DlgLowBatt::Show(text, DlgLowBatt::UNUSED, false);
        EXPECT_GE(size.width(), 400) << qPrintable(text.left(20));
        EXPECT_LE(size.width(), 600) << qPrintable(text.left(20));
        EXPECT_GE(size.height(), 200) << qPrintable(text.left(20));
        EXPECT_LE(size.height(), 400) << qPrintable(text.left(20));
        // A copy, because replace changes the string in place and text is const. Each line break
        // is expected as a "<p>" in the label.
        QString expected = text;
        EXPECT_EQ(body, expected.replace(QLatin1String("\n"), QLatin1String("<p>")));
    }
}
