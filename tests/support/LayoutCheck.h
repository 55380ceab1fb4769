#pragma once
// Checks a shown window as the operator sees it on the board's 800 x 480
// screen: every visible widget lies on the screen, every visible text fits
// its widget (word wrap and rich text considered), and every spin box shows
// its whole value, where its alignment puts it, inside its frame and beside
// its arrow buttons; every shown cell of a table and every heading of a shown
// header shows its whole text, and no framed box whose widgets are all hidden
// stays on the screen as an empty frame. The fonts are those in force (style
// sheets included), so the application font must be set first.
//
//     QStringList offenders = LayoutCheck::Check(*dlg);
//     EXPECT_TRUE(offenders.isEmpty()) << offenders.join('\n').toStdString();
//
// Each offender is one line: the widget (PathOf) and what is wrong, with the sizes needed and given.
#include <QPoint>
#include <QRect>
#include <QStringList>

class QImage;
class QWidget;

namespace LayoutCheck {

// The board's screen.
inline QRect Screen()
{
    return QRect(0, 0, 800, 480);
}

// Where window stands on the board's screen. A dialog is centred on the
// screen it opens on, so it stands where the same centring puts it on the
// board; any other window keeps its place (the main window fills the screen
// from its top left corner).
QPoint BoardPos(const QWidget& window);

// The offenders among window and its visible widgets; empty when all is
// well.
QStringList Check(const QWidget& window);

// The offenders among widget's visible children that fill their background
// and so hide a line or an edge of picture, which widget shows centred in its
// contents rectangle under them (its children are laid over the drawing).
QStringList HiddenDrawing(const QWidget& widget, const QImage& picture);

// The widget by its window's and its own object name ("DlgDateTime/
// spinBoxDay"); a widget without a name of the form's own by its class in its
// nearest named parent.
QString PathOf(const QWidget& widget);

} // namespace LayoutCheck
