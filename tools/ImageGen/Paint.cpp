/*
 * Builds shapes as QPainterPath areas and paints them with a few common finishes. Lines, ticks,
 * crosses and letters are turned into closed areas too, so callers can unite them with other
 * shapes and give them gradients, shadows and outlines like any other. The usual path is to build
 * a shape, pass it to Emboss or Shadowed with a colour or gradient, then draw Outline on top. No
 * state is kept between calls, and coordinates are those of the caller's painter.
 */
#include "Paint.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QtMath>

namespace Paint {

QColor Alpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// y0 and y1 are painter coordinates, not fractions of the shape, so a shape that moves needs its
// gradient moved as well. Stops run from 0 to 1: for VGrad(70, 88) the stop 0.5 lies at y = 79.
// Beyond the ends the nearest end colour goes on.
QLinearGradient VGrad(qreal y0, qreal y1, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient g(0, y0, 0, y1);
    for (const auto& s : stops)
        g.setColorAt(s.first, s.second);
    return g;
}

QLinearGradient HGrad(qreal x0, qreal x1, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient g(x0, 0, x1, 0);
    for (const auto& s : stops)
        g.setColorAt(s.first, s.second);
    return g;
}

// Leaves the path open; Polygon() closes it. An empty list gives an empty path.
QPainterPath PolyLine(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = PolyLine(points);
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Returns the area a pen would cover. Simplifying merges overlaps, so a later Outline() draws no
// lines inside the shape. A closed input gives only a band along its edge, so it has to be united
// with the input to get a filled shape.
QPainterPath Stroke(const QPainterPath& line, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    return stroker.createStroke(line).simplified();
}

QPainterPath Line(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap)
{
    QPainterPath line(a);
    line.lineTo(b);
    return Stroke(line, width, cap);
}

// The pictures depend on this font being installed, as Qt otherwise substitutes another. Sizes are
// rounded to whole pixels, and hinting is off so that the letter shapes are not fitted to the
// pixel grid.
static QFont TextFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The origin is the left end of the baseline, not a corner of the text.
QPainterPath TextAt(const QString& text, qreal pixelSize, bool bold, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, TextFont(pixelSize, bold), text);
    return path;
}

// Centres the visible shape of the letters rather than their line height, so a single sign such as
// "?" sits exactly in the middle.
QPainterPath Text(const QString& text, qreal pixelSize, bool bold, QPointF centre)
{
    QPainterPath path = TextAt(text, pixelSize, bold, QPointF(0, 0));
    return path.translated(centre - path.boundingRect().center());
}

// The rectangle bounds the centre line, so the stroke reaches about half its width beyond it. For
// QRectF(4, 6, 23, 18) the line runs from (4, 15.9) through (12.74, 24) to (27, 6).
QPainterPath Tick(const QRectF& r, qreal width)
{
    QPainterPath line(QPointF(r.left(), r.top() + r.height() * 0.55));
    line.lineTo(r.left() + r.width() * 0.38, r.bottom());
    line.lineTo(r.right(), r.top());
    return Stroke(line, width);
}

QPainterPath Cross(const QRectF& r, qreal width)
{
    QPainterPath path = Line(r.topLeft(), r.bottomRight(), width);
    // United rather than just added, because under the default odd-even fill the overlap in the
    // middle would become a hole.
    return path.united(Line(r.topRight(), r.bottomLeft(), width));
}

QPainterPath Arrowhead(const QRectF& r, Dir dir)
{
    switch (dir) {
    case UP:
        return Polygon({{r.center().x(), r.top()}, r.bottomRight(), r.bottomLeft()});
    case DOWN:
        return Polygon({r.topLeft(), r.topRight(), {r.center().x(), r.bottom()}});
    case LEFT:
        return Polygon({{r.left(), r.center().y()}, r.topRight(), r.bottomRight()});
    // RIGHT leaves the switch for the return below it, so the function returns a path for any
    // value of dir.
    case RIGHT:
        break;
    }
    return Polygon({r.topLeft(), {r.right(), r.center().y()}, r.bottomLeft()});
}

QPainterPath Gear(QPointF centre, qreal outer, qreal inner, int teeth, qreal hole)
{
    QPainterPath path;
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        // Each tooth: rise, top, fall, gap; the top is slightly narrower.
        const qreal a0 = 2 * M_PI * i / steps;
        // Four points make a tooth: inner, outer, outer, inner. With 8 teeth they are 11.25
        // degrees apart, and the shift of 0.06 of a tooth's 45 degrees moves both outer points 2.7
        // degrees towards each other.
        const qreal r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        const qreal shift = (i % 4 == 1) ? 0.06 : (i % 4 == 2 ? -0.06 : 0);
        const qreal a = a0 + shift * 2 * M_PI / teeth;
        const QPointF pt(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    if (hole > 0)
        path = path.subtracted(Circle(centre, hole));
    return path;
}

QPainterPath PowerSymbol(QPointF centre, qreal radius, qreal width)
{
    QPainterPath ring;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    ring.arcMoveTo(box, 120);
    // Runs counterclockwise from 120 to 420 degrees, which is 60, and so leaves a gap of 60
    // degrees at the top for the bar.
    ring.arcTo(box, 120, 300);
    QPainterPath path = Stroke(ring, width);
    return path.united(Line(QPointF(centre.x(), centre.y() - radius - width * 0.4),
                            QPointF(centre.x(), centre.y() - radius * 0.15), width));
}

void Emboss(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    // The pale copy one pixel lower has to come first, so that only its lower rim shows as a light
    // edge.
    p.fillPath(path.translated(0, 1), QColor(255, 255, 255, 120));
    p.fillPath(path, brush);
}

// Two faint copies, at the full and at half the offset, make the shadow darker near the shape. It
// falls to the right and below, so the picture needs that much room there.
void Shadowed(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal offset)
{
    p.fillPath(path.translated(offset, offset), QColor(0, 0, 0, 90));
    p.fillPath(path.translated(offset * 0.5, offset * 0.5), QColor(0, 0, 0, 60));
    p.fillPath(path, brush);
}

// The line is centred on the path, so half its width lies outside the shape.
void Outline(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void WarningTriangle(QPainter& p, const QRectF& r)
{
    // The inset equals half the width of the stroke added below, so the thickened triangle's lower
    // edge lands on the bottom of r. With a height of 34 the inset is 2.04 and the stroke 4.08.
    const qreal m = r.height() * 0.06;
    const QRectF t = r.adjusted(m, m, -m, -m);
    QPainterPath tri = Polygon({{t.center().x(), t.top()}, t.bottomRight(), t.bottomLeft()});
    tri = Stroke(tri, r.height() * 0.12).united(tri);
    Shadowed(p, tri, VGrad(r.top(), r.bottom(), {{0, QColor(255, 240, 90)}, {1, QColor(245, 190, 0)}}));
    Outline(p, tri, QColor(120, 80, 0), 1.0);
    const qreal cx = t.center().x();
    QPainterPath mark = Line(QPointF(cx, t.top() + t.height() * 0.34),
                             QPointF(cx, t.top() + t.height() * 0.68), r.height() * 0.11);
    mark.addEllipse(QPointF(cx, t.top() + t.height() * 0.84), r.height() * 0.065, r.height() * 0.065);
    p.fillPath(mark, QColor(30, 30, 30));
}

void FailureMark(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    // The 1 taken off leaves room for the outline, so r must be more than 2 wide and high. In a
    // square of 24 the radius is 11 and the sign's size 16.5, rounded to 17.
    const qreal rad = qMin(r.width(), r.height()) / 2 - 1;
    p.fillPath(Circle(c, rad),
               VGrad(r.top(), r.bottom(), {{0, QColor(110, 110, 116)}, {1, QColor(60, 60, 66)}}));
    Outline(p, Circle(c, rad), QColor(30, 30, 30), 1.0);
    Shadowed(p, Text(QStringLiteral("?"), rad * 1.5, true, c), QColor(255, 221, 0));
}

} // namespace Paint
