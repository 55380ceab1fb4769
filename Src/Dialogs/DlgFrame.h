#pragma once
// What every dialog of the program shares around its form: its parent (the
// main window), the place on the screen, the product title of its header,
// the request for full brightness, and the length of the seconds its
// time-outs count.
#include <QSize>
#include <QString>

class QDialog;
class QFont;
class QLabel;
class QWidget;

// Seconds until a statement or alert closes itself (DlgStatement::TimeoutOpt,
// DlgLowBatt::TimeoutOpt); UNUSED, or a negative value: it waits for its
// button. Any value in between works the same way; the fixed underlying type
// makes every number a valid value.
struct DlgCloseTimeout
{
    enum TimeoutOpt : int
    {
        UNUSED = 0,
        CLOSE_5 = 5,
        CLOSE_10 = 10,
        CLOSE_20 = 20,
        CLOSE_40 = 40,
        CLOSE_60 = 60,
        CLOSE_80 = 80,
        CLOSE_300 = 300,
        CLOSE_600 = 600
    };
};

// The parent of a dialog: the main window (MainWindowWidget()) once the
// program entry has built it, none before (boxes of the main window's
// constructor).
QWidget* DlgParent();

// Test seam: dialogs take parent as their parent instead of the main window;
// nullptr returns to the main window.
void SetDlgParent(QWidget* parent);

// Milliseconds in a second of the dialogs' time-outs and countdowns: 1000.
int DlgSecond();

// Test seam: shortens (or stretches) the dialogs' second; 0 or less restores
// 1000 ms.
void SetDlgSecond(int ms);

// Asks the screen saver for full brightness before a dialog opens (Orvane;
// the other products have no screen saver).
void DlgLightenScreen();

// The product's title as the dialogs' headers show it, translated.
QString ProductTitle();

// Moves dlg so that its centre lies on the centre of the default screen.
void CentreOnScreen(QWidget* dlg);

// Gives a message box the height its text needs: the height of the box's
// other parts plus the height of body's text laid out 370 px wide.
void FitMessageBoxHeight(QDialog* dlg, QLabel* body);

// The size text needs when wrapped into the width of box, with a third of a
// line height of extra room for each line (the paragraphs the text becomes).
// Shared by the error box and the low-battery alert.
QSize MeasureText(const QSize& box, const QFont& font, const QString& text);

// Sizes the error box or the alert dlg to text, measured in body's font, with
// extraHeight for its other parts, and shows text in body with each line
// break as a paragraph.
void FitAlertBox(QDialog* dlg, QLabel* body, const QString& text, int extraHeight);
