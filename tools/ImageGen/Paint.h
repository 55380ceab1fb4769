#pragma once
// Drawing helpers shared by the image lists: gradients, glyph outlines, text
// as outlines, and the two finishes every glyph gets (embossed on a button
// face, or with a soft shadow on dark ground).
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <initializer_list>
#include <utility>

namespace Paint {

// Colours shared by the lists.
namespace Col {
const QColor Ink(48, 52, 60);       // glyphs on a grey button face
const QColor InkOff(112, 116, 124); // the same glyph greyed (disabled, "_P")
const QColor Yellow(255, 221, 0);   // selected tab, warnings
const QColor Green(38, 160, 64);    // good, open, passed
const QColor DarkRed(168, 24, 28);  // cancel, failed
const QColor Red(222, 40, 36);      // alarm
const QColor Orange(255, 140, 20);  // running compressor, modified
const QColor Blue(36, 104, 196);    // information
const QColor Pipe(150, 154, 160);   // gas path on the charts
const QColor PipeDim(92, 96, 102);  // parts that only inspection mode reads
} // namespace Col

QColor Alpha(QColor c, int alpha);

// Gradient along y from y0 to y1 through the given stops.
QLinearGradient VGrad(qreal y0, qreal y1, std::initializer_list<std::pair<qreal, QColor>> stops);
QLinearGradient HGrad(qreal x0, qreal x1, std::initializer_list<std::pair<qreal, QColor>> stops);

QPainterPath PolyLine(std::initializer_list<QPointF> points);
QPainterPath Polygon(std::initializer_list<QPointF> points);
QPainterPath Circle(QPointF centre, qreal radius);
QPainterPath Rounded(const QRectF& r, qreal radius);

// A stroked line turned into an outline, so that it can be filled, embossed
// or combined with other outlines.
QPainterPath Stroke(const QPainterPath& line, qreal width, Qt::PenCapStyle cap = Qt::RoundCap,
                    Qt::PenJoinStyle join = Qt::RoundJoin);
QPainterPath Line(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);

// Text as an outline in DejaVu Sans, centred on centre (by its ink).
QPainterPath Text(const QString& text, qreal pixelSize, bool bold, QPointF centre);
// Text outline with its base line starting at origin.
QPainterPath TextAt(const QString& text, qreal pixelSize, bool bold, QPointF origin);

// A tick from the lower left through the bottom to the upper right of r.
QPainterPath Tick(const QRectF& r, qreal width);
// A diagonal cross filling r.
QPainterPath Cross(const QRectF& r, qreal width);
// A triangle pointing up, down, left or right, filling r.
enum Dir
{
    UP,
    DOWN,
    LEFT,
    RIGHT
};
QPainterPath Arrowhead(const QRectF& r, Dir dir);
// A gear wheel.
QPainterPath Gear(QPointF centre, qreal outer, qreal inner, int teeth, qreal hole);
// The power symbol: an open ring with a bar through its gap.
QPainterPath PowerSymbol(QPointF centre, qreal radius, qreal width);

// Glyph on a grey button face: a light line below it, then the glyph.
void Emboss(QPainter& p, const QPainterPath& path, const QBrush& brush);
// Glyph on dark ground or over a picture: a soft shadow, then the glyph.
void Shadowed(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal offset = 1.0);
// Outline of the path in a colour of its own.
void Outline(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);

// A warning triangle with an exclamation mark, filling r.
void WarningTriangle(QPainter& p, const QRectF& r);
// A yellow question mark on a grey disc, the look of a button whose device
// part reports a failure.
void FailureMark(QPainter& p, const QRectF& r);

} // namespace Paint
