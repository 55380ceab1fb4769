// Symbols of the status line (on its light green strip): supply and battery,
// busy lamp, housing temperature, series timer, device state, inspection
// mode, and the shutdown button.
#include "Images.h"
#include "Paint.h"

#include <QtMath>

using namespace Paint;

namespace {

// The coordinates are fixed for a 32 x 32 picture and the size passed in is ignored, so another
// registered size would crop the sign or leave it off centre.
void Inoperable(QPainter& p, const QSize&)
{
    const QPainterPath disc = Circle(QPointF(16, 16), 13.5);
    Shadowed(p, disc, VGrad(2, 30, {{0, QColor(255, 110, 100)}, {1, QColor(190, 10, 10)}}));
    Outline(p, disc, QColor(110, 0, 0), 1.0);
    p.fillPath(Rounded(QRectF(7, 13.5, 18, 5), 1.5), Qt::white);
}

// The inspection key: a bow with a hole, a shaft and its bits.
void InspectionKey(QPainter& p, const QSize&)
{
    // The hole covers x 5.5 to 12.5 and the shaft starts at 18, so joining the shaft cannot fill
    // the hole again.
    QPainterPath key = Circle(QPointF(11, 15.5), 9.5).subtracted(Circle(QPointF(9, 15.5), 3.5));
    key = key.united(Rounded(QRectF(18, 13, 22, 5.5), 1.5));
    // The bits start at y 17 while the shaft reaches down to 18.5. The overlap lets the union
    // become one contour, and the outline drawn later shows no seam.
    key = key.united(QPainterPath(Rounded(QRectF(30, 17, 4, 6), 1)));
    key = key.united(QPainterPath(Rounded(QRectF(36, 17, 4, 8), 1)));
    Shadowed(
        p, key,
        VGrad(5, 26, {{0, QColor(255, 236, 140)}, {0.5, QColor(236, 180, 30)}, {1, QColor(176, 120, 0)}}));
    Outline(p, key, QColor(110, 70, 0), 1.0);
}

void Timer(QPainter& p, const QSize&)
{
    const QPointF c(15, 18);
    QPainterPath body = Circle(c, 12);
    // The crown ends at y 5 and the case begins at 6; the short line from 4 to 7 bridges that gap
    // so the union is one piece.
    body = body.united(Rounded(QRectF(12, 1, 6, 4), 1)).united(Line(QPointF(15, 4), QPointF(15, 7), 3));
    body = body.united(Line(QPointF(24, 7.5), QPointF(26.5, 5), 2.6));
    Shadowed(p, body, VGrad(1, 30, {{0, QColor(90, 96, 106)}, {1, QColor(40, 44, 52)}}));
    const QPainterPath face = Circle(c, 9.5);
    p.fillPath(face, QColor(250, 250, 246));
    QPainterPath sector;
    sector.moveTo(c);
    // Qt counts angles counterclockwise from three o'clock. The sweep starts at 90 (twelve
    // o'clock) and runs 110 degrees clockwise to -20. Because the path already stands at the
    // centre, arcTo first adds the straight edge from there, and closing the path adds the other.
    sector.arcTo(QRectF(c.x() - 8, c.y() - 8, 16, 16), 90, -110);
    sector.closeSubpath();
    p.fillPath(sector, QColor(255, 200, 60, 200));
    // The hand uses the sector's end angle, 90 - 110 = -20, so both must change together. Y is
    // subtracted because it grows downwards: the tip lands near (21.6, 20.4), inside the sector's
    // radius of 8.
    p.fillPath(
        Line(c,
             QPointF(c.x() + 7 * qCos(qDegreesToRadians(-20.0)), c.y() - 7 * qSin(qDegreesToRadians(-20.0))),
             1.8),
        Col::DarkRed);
    p.fillPath(Circle(c, 1.5), QColor(40, 40, 40));
}

void Thermometer(QPainter& p, const QSize&)
{
    // Tube and bulb share the axis x = 8.5 (5 + 7 / 2), and so does the mercury below; moving one
    // means moving the others.
    const QPainterPath glass = Rounded(QRectF(5, 2, 7, 22), 3.5).united(Circle(QPointF(8.5, 25.5), 5.5));
    Shadowed(p, glass, QColor(250, 250, 250));
    Outline(p, glass, QColor(60, 60, 66), 1.2);
    const QPainterPath mercury = Rounded(QRectF(7, 9, 3, 16), 1.5).united(Circle(QPointF(8.5, 25.5), 3.8));
    p.fillPath(mercury, VGrad(9, 30, {{0, QColor(255, 80, 60)}, {1, QColor(190, 10, 10)}}));
    // The marks stand at y 5, 9.5, 14 and 18.5, just right of the tube's edge at 12, and end above
    // the bulb, which begins at 20.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(12.5, 5 + 4.5 * i, 2.5, 1), QColor(60, 60, 66));
}

void Lamp(QPainter& p, bool on)
{
    const QPointF c(12, 12);
    if (on) {
        // The glow goes down first, so the bezel hides its middle and a ring from radius 8 to 12
        // remains. Its alpha falls from 200 to about 67 at the bezel and to 0 at the picture's
        // edge, which avoids a hard rim.
        QRadialGradient glow(c, 12);
        glow.setColorAt(0, QColor(120, 255, 120, 200));
        glow.setColorAt(1, QColor(120, 255, 120, 0));
        p.fillPath(Circle(c, 12), glow);
    }
    const QPainterPath bezel = Circle(c, 8);
    p.fillPath(bezel, QColor(50, 54, 60));
    // Shifting the gradient's centre up and left makes the lens look domed. The far rim lies about
    // 9.3 from that centre, beyond the radius of 7, where the last stop's colour simply continues.
    QRadialGradient lens(c - QPointF(2, 2), 7);
    lens.setColorAt(0, on ? QColor(230, 255, 230) : QColor(150, 156, 150));
    lens.setColorAt(0.5, on ? QColor(60, 230, 60) : QColor(80, 90, 80));
    lens.setColorAt(1, on ? QColor(0, 140, 0) : QColor(40, 46, 40));
    p.fillPath(Circle(c, 6.5), lens);
}

// --- Supply (52 x 30): a battery lying on its side, its charge in four
// bars; a plug beside it while line supply is connected.

void Plug(QPainter& p)
{
    QPainterPath plug = Rounded(QRectF(42, 9, 8, 12), 2);
    plug = plug.united(Rounded(QRectF(40, 11, 3, 2), 0.5)).united(Rounded(QRectF(40, 17, 3, 2), 0.5));
    // The flat cap ends the cord exactly at y 28; a round one would add 1.25 at both ends.
    plug = plug.united(Line(QPointF(46, 21), QPointF(46, 28), 2.5, Qt::FlatCap));
    Shadowed(p, plug, QColor(50, 54, 62), 0.8);
}

// Layers go from back to front: shell, light well, bars, question mark, plug. The plug lies clear
// of the battery, whose terminal ends at x 37.5 while the pins start at 40.
void Battery(QPainter& p, int bars, const QColor& charge, bool plug, bool unknown)
{
    const QRectF body(2, 6, 32, 18);
    const QPainterPath shell = Rounded(body, 3).united(Rounded(QRectF(34, 11, 3.5, 8), 1));
    Shadowed(p, shell, VGrad(6, 24, {{0, QColor(80, 84, 92)}, {1, QColor(36, 38, 44)}}), 0.8);
    p.fillPath(Rounded(body.adjusted(2, 2, -2, -2), 2), QColor(235, 240, 235));
    // Expects bars from 0 to 4. The fourth bar runs from 26.5 to 32, exactly the right edge of the
    // well; a fifth would start at 33.5 and run over the terminal. Zero leaves the well empty.
    for (int i = 0; i < bars; ++i) {
        const QRectF bar(5.5 + i * 7, 9.5, 5.5, 11);
        p.fillPath(Rounded(bar, 1), VGrad(bar.top(), bar.bottom(), {{0, charge.lighter(140)}, {1, charge}}));
    }
    if (unknown)
        p.fillPath(Text(QStringLiteral("?"), 15, true, body.center()), QColor(80, 84, 92));
    if (plug)
        Plug(p);
}

Image Supply(const QString& name, int bars, QColor charge, bool plug, bool unknown = false)
{
    // The painting function runs after this call has returned, so it captures the parameters by
    // copy; references would dangle.
    return {name, QSize(52, 30), [=](QPainter& p, const QSize&) { Battery(p, bars, charge, plug, unknown); }};
}

void OffButton(QPainter& p, const QSize& s)
{
    const QPointF c(s.width() / 2.0, s.height() / 2.0 + 0.5);
    const QPainterPath glyph = PowerSymbol(c, s.width() * 0.3, s.width() * 0.12);
    // The outline is painted before the glyph, which then covers its inner half. About 1.1 of the
    // 2.2 stays visible as a dark rim.
    Outline(p, glyph, QColor(60, 0, 0, 170), 2.2);
    p.fillPath(glyph, VGrad(2, s.height() - 2, {{0, QColor(255, 255, 255)}, {1, QColor(236, 236, 236)}}));
}

} // namespace

ImageKind StatusLineImages()
{
    ImageKind kind{QStringLiteral("StatusLine"), QStringLiteral("/TImg"), QStringLiteral("Images"), {}};
    kind.Add(QStringLiteral("Inoperable_A.png"), QSize(32, 32), Inoperable);
    kind.Add(QStringLiteral("InspModeSymbol_A.png"), QSize(42, 31), InspectionKey);
    kind.Add(QStringLiteral("Timer_A.png"), QSize(30, 32), Timer);
    kind.Add(QStringLiteral("Thermo_A.png"), QSize(18, 32), Thermometer);
    // Lamp takes a flag instead of a size, so a small lambda adapts it to the painter signature
    // that the other entries pass directly.
    kind.images.push_back(
        {QStringLiteral("LightOff_A.png"), QSize(24, 24), [](QPainter& p, const QSize&) { Lamp(p, false); }});
    kind.images.push_back(
        {QStringLiteral("LightOn_A.png"), QSize(24, 24), [](QPainter& p, const QSize&) { Lamp(p, true); }});
    const QColor green(40, 170, 60);
    // The digit in the name is one less than the number of bars: A0 shows one bar, A3 four.
    kind.images.push_back(Supply(QStringLiteral("PowerSource_A0.png"), 1, green, true));
    kind.images.push_back(Supply(QStringLiteral("PowerSource_A1.png"), 2, green, true));
    kind.images.push_back(Supply(QStringLiteral("PowerSource_A2.png"), 3, green, true));
    kind.images.push_back(Supply(QStringLiteral("PowerSource_A3.png"), 4, green, true));
    kind.images.push_back(Supply(QStringLiteral("PowerSource_B.png"), 4, QColor(30, 120, 230), true));
    kind.images.push_back(Supply(QStringLiteral("PowerSource_C.png"), 3, green, false));
    kind.images.push_back(Supply(QStringLiteral("PowerSource_D.png"), 1, QColor(220, 30, 30), false));
    // With zero bars the green is not painted; the question mark stands alone in the empty well.
    kind.images.push_back(Supply(QStringLiteral("PowerSource_P.png"), 0, green, false, true));
    kind.Add(QStringLiteral("Off_A.png"), QSize(32, 32), OffButton);
    return kind;
}
