/*
 * Checks the error box in two ways: the text measurement against Qt's own font metrics, and the
 * shown dialog by its labels, size, frame and position. The dialog tests register their action
 * with WhenOpen before Show, copy what they need into locals while the box is open and click it
 * closed. The comparisons follow once Show has returned.
 */
#include "DlgError.h"
#include "DialogFixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

using DlgErrorTest = DialogFixture;

TEST_F(DlgErrorTest, MeasureTextAddsAThirdOfALinePerLine)
{
    QFont font = ApplicationFont();
    font.setPixelSize(18);
    const QFontMetrics fm(font);
    const QSize box(450, 250);
    struct Case
    {
        QString text;
        // Breaks in the text plus one: a blank line between paragraphs counts, "\r\n" is a single
        // break, and empty text is still one line.
        int lines;
    } cases[] = {
        {QStringLiteral("Bitte Akku laden"), 1},
        {QStringLiteral("Messung abgebrochen!\n\nDruckaufbau fehlgeschlagen"), 3},
        {QStringLiteral("a\r\nb"), 2},
        {QStringLiteral("a<p>b<p>c"), 3}, // "<p>" counts as one break here, and as characters in width
        {QString(), 1},
    };
    for (const Case& c : cases) {
        // The reference is laid out by Qt in the same box and font, so only the added height may
        // differ.
        const QRect plain = fm.boundingRect(
            QRect(QPoint(0, 0), box), Qt::AlignJustify | Qt::TextWordWrap | Qt::TextShowMnemonic, c.text);
        const QSize measured = MeasureText(box, font, c.text);
        EXPECT_EQ(measured.width(), plain.width()) << qPrintable(c.text);
        // Multiplied before dividing, so the rounding falls on the sum: at a line height of 23,
        // two lines add 46 / 3 = 15, not 2 * 7 = 14.
        EXPECT_EQ(measured.height(), plain.height() + c.lines * fm.height() / 3) << qPrintable(c.text);
    }
    // A long word list wraps within the box's width.
    EXPECT_LE(MeasureText(box, font, QStringLiteral("Druck ").repeated(40)).width(), 450);
}

// The one-letter text and the thirty lines try both ends of the size range, and the empty number
// must leave its label empty while "Nr:" stays.
TEST_F(DlgErrorTest, ShowsTheMessageAsParagraphsWithItsNumberAndWaitsForClose)
{
    struct Case
    {
        QString text;
        QString errNo;
    } cases[] = {
        {QStringLiteral("Messung abgebrochen!\n\nEinlassdruck zu gering"), QStringLiteral("B3/07")},
        {QStringLiteral("x"), QString()},
        {QStringLiteral("Zeile\n").repeated(30), QStringLiteral("J2/25")},
    };
    for (const Case& c : cases) {
        QString body, number, nr;
        QSize size;
        bool stillOpen = false;
        WhenOpen(
            [&](QDialog& dlg) {
                stillOpen = dlg.isVisible(); // no time-out
                body = dlg.findChild<QLabel*>("body")->text();
                number = dlg.findChild<QLabel*>("errNoText")->text();
                nr = dlg.findChild<QLabel*>("headerTxt_3")->text();
                size = dlg.size();
                Click(dlg, "buttonClose");
            },
            30);
        DlgError::Show(c.text, c.errNo);
        EXPECT_TRUE(stillOpen);
        QString expected = c.text;
        // replace() changes the string in place, hence the copy of the const case text. Each
        // newline becomes its own "<p>", so a blank line yields "<p><p>".
        EXPECT_EQ(body, expected.replace(QLatin1String("\n"), QLatin1String("<p>")));
        EXPECT_EQ(number, c.errNo);
        EXPECT_EQ(nr, QStringLiteral("Nr:"));
        EXPECT_GE(size.width(), 400);
        EXPECT_LE(size.width(), 600);
        EXPECT_GE(size.height(), 200);
        EXPECT_LE(size.height(), 400);
    }
}

TEST_F(DlgErrorTest, FrameOfTheProduct)
{
    QString header;
    // NoFrame is expected for no product, so an action that never ran shows up here; the initial
    // Plain shadow alone would not reveal it where Plain is expected.
    QFrame::Shape shape = QFrame::NoFrame;
    QFrame::Shadow shadow = QFrame::Plain;
    QWidget* parentSeen = nullptr;
    QPoint centre;
    WhenOpen([&](QDialog& dlg) {
        header = dlg.findChild<QLabel*>("headerTxt")->text();
        shape = dlg.findChild<QFrame*>("frame")->frameShape();
        shadow = dlg.findChild<QFrame*>("frame")->frameShadow();
        parentSeen = dlg.parentWidget();
        centre = dlg.geometry().center();
        Click(dlg, "buttonClose");
    });
    DlgError::Show(QStringLiteral("Messung abgebrochen!\n\nx"), QStringLiteral("B1/01"));
    EXPECT_EQ(header, ProductTitle());
    // Show is given no parent, yet the dialog must belong to the fixture's parent widget.
    EXPECT_EQ(parentSeen, &parent);
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
#if PRODUCT_ORVANE
    EXPECT_EQ(shape, QFrame::StyledPanel);
    EXPECT_EQ(shadow, QFrame::Raised);
#else
    // Pellix and Tavrin: a plain box around the number.
    EXPECT_EQ(shape, QFrame::Box);
    EXPECT_EQ(shadow, QFrame::Plain);
#endif
}
