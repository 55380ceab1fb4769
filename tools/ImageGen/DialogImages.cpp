// Pictures of the dialogs: header images (question, information,
// error, settings), the Ok and Cancel buttons, the empty battery of the
// low-battery alert, the background of the shutdown countdown, the editing
// keys of the on-screen keyboard, the stick of the USB prompt, the sensor
// symbols of the sensor information, the evacuation's vessel, the name tag
// of the correction grid's editor and the service buttons of the system
// information.
#include "Images.h"
#include "Paint.h"

#include <QtMath>

using namespace Paint;

namespace {

// Header images stand on the dialogs' coloured headers: white with a shadow.
void QuestionMark(QPainter& p, const QSize& s)
{
    Shadowed(p, Text(QStringLiteral("?"), 34, true, QPointF(s.width() / 2.0, s.height() / 2.0)), Qt::white);
}

void InfoLetter(QPainter& p, const QSize& s)
{
    QPainterPath i = Circle(QPointF(s.width() / 2.0, 7), 4);
    i.addRoundedRect(QRectF(s.width() / 2.0 - 3.5, 14, 7, 18), 1.5, 1.5);
    i.addRoundedRect(QRectF(s.width() / 2.0 - 6.5, 14, 5, 3.5), 1, 1);
    i.addRoundedRect(QRectF(s.width() / 2.0 - 6.5, 29, 13, 3.5), 1, 1);
    Shadowed(p, i.simplified(), Qt::white);
}

void ErrorHeader(QPainter& p, const QSize& s)
{
    WarningTriangle(p, QRectF(QPointF(0, 0), s));
}

void Gears(QPainter& p, const QSize&)
{
    QPainterPath gears = Gear(QPointF(13, 13), 11.5, 8.5, 8, 4);
    gears = gears.united(Gear(QPointF(25.5, 24.5), 8, 6, 7, 2.8));
    Shadowed(p, gears, Qt::white);
}

void OkButton(QPainter& p, const QSize&)
{
    const QPainterPath tick = Tick(QRectF(4, 6, 23, 18), 5);
    Emboss(p, tick, VGrad(6, 26, {{0, QColor(80, 210, 90)}, {1, QColor(10, 130, 40)}}));
    Outline(p, tick, QColor(0, 80, 20, 160), 0.8);
}

void CancelButton(QPainter& p, const QSize&)
{
    const QPainterPath cross = Cross(QRectF(7, 7, 17, 17), 5);
    Emboss(p, cross, VGrad(6, 26, {{0, QColor(210, 50, 50)}, {1, QColor(130, 10, 14)}}));
    Outline(p, cross, QColor(80, 0, 0, 160), 0.8);
}

// An empty battery lying on its side: grey, a red sliver of charge at its
// left end, a lightning sign asking for the charger.
void BatteryEmpty(QPainter& p, const QSize&)
{
    const QRectF body(6, 10, 124, 56);
    QPainterPath shell = Rounded(body, 9).united(Rounded(QRectF(129, 26, 14, 24), 3));
    Shadowed(
        p, shell,
        VGrad(10, 66, {{0, QColor(210, 212, 216)}, {0.5, QColor(150, 154, 160)}, {1, QColor(96, 100, 108)}}),
        2);
    Outline(p, shell, QColor(50, 52, 58), 2.0);
    const QRectF inner = body.adjusted(7, 7, -7, -7);
    p.fillPath(Rounded(inner, 5), QColor(60, 62, 68));
    p.fillPath(Rounded(QRectF(inner.left() + 3, inner.top() + 3, 11, inner.height() - 6), 3),
               VGrad(inner.top(), inner.bottom(), {{0, QColor(255, 90, 80)}, {1, QColor(190, 0, 0)}}));
    const QPainterPath bolt = Polygon({{76, 18}, {58, 42}, {69, 42}, {62, 60}, {84, 33}, {72, 33}, {80, 18}});
    Shadowed(p, bolt, VGrad(18, 60, {{0, QColor(255, 245, 120)}, {1, QColor(255, 190, 0)}}), 1.5);
    Outline(p, bolt, QColor(120, 80, 0), 1.0);
}

// Behind the countdown: a large, faint power sign in a soft glow.
void ShutdownBackground(QPainter& p, const QSize& s)
{
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    QRadialGradient glow(c, s.width() / 2.0);
    glow.setColorAt(0, QColor(255, 255, 255, 46));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), glow);
    p.fillPath(PowerSymbol(c, s.width() * 0.33, s.width() * 0.08), QColor(255, 255, 255, 34));
}

// --- Editing keys of the on-screen keyboard.

void ClearKey(QPainter& p, const QSize&)
{
    // A line of text being wiped out.
    const QPainterPath field = Rounded(QRectF(1.5, 4.5, 36, 17), 3);
    Emboss(p, field, QColor(250, 250, 246));
    Outline(p, field, Col::Ink, 1.2);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(5 + 5.5 * i, 11, 4, 4), QColor(150, 154, 160));
    const QPainterPath disc = Circle(QPointF(29, 13), 6.5);
    p.fillPath(disc, Col::DarkRed);
    p.fillPath(Cross(QRectF(26.2, 10.2, 5.6, 5.6), 1.8), Qt::white);
}

void DeleteKey(QPainter& p, const QSize&)
{
    const QPainterPath key = Polygon({{2, 10}, {11, 2}, {36, 2}, {36, 18}, {11, 18}});
    Emboss(p, key, Col::Ink);
    p.fillPath(Cross(QRectF(17, 6, 8, 8), 2.2), Qt::white);
}

Image CursorArrow(const QString& name, QSize size, Dir dir)
{
    return {name, size, [dir](QPainter& p, const QSize& s) {
                const qreal y = s.height() / 2.0;
                const qreal head = 8;
                QPainterPath arrow;
                if (dir == LEFT) {
                    arrow = Arrowhead(QRectF(1, y - 7, head, 14), LEFT);
                    arrow = arrow.united(Line(QPointF(head, y), QPointF(s.width() - 2, y), 4, Qt::FlatCap));
                } else {
                    arrow = Arrowhead(QRectF(s.width() - 1 - head, y - 7, head, 14), RIGHT);
                    arrow = arrow.united(Line(QPointF(2, y), QPointF(s.width() - head, y), 4, Qt::FlatCap));
                }
                Emboss(p, arrow, Col::Ink);
            }};
}

// The cross-influence table: an arrow pointing down from an O2 point to its
// correction.
void ArrowDown(QPainter& p, const QSize& s)
{
    const qreal x = s.width() / 2.0;
    const qreal head = 10;
    const QPainterPath arrow =
        Arrowhead(QRectF(x - 8, s.height() - 1 - head, 16, head), DOWN)
            .united(Line(QPointF(x, 2), QPointF(x, s.height() - head), 4, Qt::FlatCap));
    Emboss(p, arrow, Col::Ink);
}

// --- The USB prompt: a stick above a socket, drawn twice, once held above
// it with an arrow and once pushed in, so that the prompt blinks between them.

Image UsbStick(const QString& name, bool pushedIn)
{
    return {
        name, QSize(120, 90), [pushedIn](QPainter& p, const QSize& s) {
            const qreal cx = s.width() / 2.0;
            // The socket at the bottom edge.
            const QPainterPath socket = Rounded(QRectF(cx - 24, 70, 48, 18), 3);
            Emboss(p, socket, VGrad(70, 88, {{0, QColor(90, 94, 102)}, {1, QColor(40, 42, 48)}}));
            p.fillRect(QRectF(cx - 16, 72, 32, 6), QColor(20, 20, 24));
            // The stick: a blue body with a metal plug below it.
            const qreal y = pushedIn ? 22 : 4;
            const QPainterPath plug = Rounded(QRectF(cx - 13, y + 40, 26, 20), 1.5);
            Emboss(p, plug, VGrad(y + 40, y + 60, {{0, QColor(236, 238, 242)}, {1, QColor(150, 154, 162)}}));
            p.fillRect(QRectF(cx - 8, y + 46, 5, 4), QColor(70, 74, 82));
            p.fillRect(QRectF(cx + 3, y + 46, 5, 4), QColor(70, 74, 82));
            const QPainterPath body = Rounded(QRectF(cx - 18, y, 36, 42), 6);
            Shadowed(p, body, VGrad(y, y + 42, {{0, QColor(90, 150, 235)}, {1, Col::Blue}}), 1.5);
            Outline(p, body, QColor(20, 50, 110), 1.0);
            if (!pushedIn) {
                const QPainterPath arrow =
                    Arrowhead(QRectF(cx + 28, 40, 16, 14), DOWN)
                        .united(Line(QPointF(cx + 36, 14), QPointF(cx + 36, 42), 5, Qt::FlatCap));
                Emboss(p, arrow, Col::Green);
            }
        }};
}

// A sensor cartridge seen from the side, its pins down: green with a lit
// lamp when plugged, a pale grey outline when its slot is empty.
void SensorCartridge(QPainter& p, const QSize& s, bool plugged)
{
    const QPainterPath body = Rounded(QRectF(4, 2, s.width() - 8, s.height() - 8), 3);
    QPainterPath pins;
    for (int i = 0; i < 3; ++i)
        pins.addRect(QRectF(7.5 + i * 4.5, s.height() - 6.5, 2, 5));
    if (plugged) {
        p.fillPath(pins, QColor(200, 170, 60));
        Shadowed(p, body, VGrad(2, s.height() - 6, {{0, QColor(110, 200, 120)}, {1, Col::Green}}));
        Outline(p, body, QColor(0, 80, 20), 1.0);
        p.fillPath(Circle(QPointF(s.width() / 2.0, 7), 2.5), QColor(230, 255, 160));
    } else {
        p.fillPath(pins, Alpha(Col::InkOff, 120));
        Outline(p, body, Col::InkOff, 1.2);
    }
}

// Three dots: more about this row.
void Ellipses(QPainter& p, const QSize& s)
{
    for (int i = 0; i < 3; ++i)
        p.fillPath(Circle(QPointF(s.width() / 2.0 + (i - 1) * 6.5, s.height() / 2.0), 2.2), Col::Ink);
}

// --- The evacuation: a vessel whose gas is drawn off through its top,
// drawn twice, the dots of gas and the arrow a step further each time, so
// that the dialog alternates between them.

Image Evacuation(const QString& name, int step)
{
    return {
        name, QSize(60, 60), [step](QPainter& p, const QSize&) {
            const QPainterPath vessel =
                Rounded(QRectF(10, 22, 40, 35), 8).united(QPainterPath(Rounded(QRectF(24, 16, 12, 8), 2)));
            Shadowed(p, vessel, VGrad(16, 57, {{0, QColor(210, 214, 220)}, {1, QColor(130, 136, 146)}}), 1.5);
            Outline(p, vessel, QColor(40, 44, 52), 1.5);
            const QPointF dots[] = {{18, 32}, {30, 44}, {41, 31}, {22, 49}, {38, 50}, {30, 30}};
            for (const QPointF& dot : dots)
                p.fillPath(Circle(dot - QPointF(0, 3.0 * step), 2.2), QColor(70, 76, 86));
            const qreal top = 1 + 3.0 * (1 - step);
            const QPainterPath arrow =
                Arrowhead(QRectF(21, top, 18, 9), UP)
                    .united(Line(QPointF(30, top + 8), QPointF(30, 17), 5, Qt::FlatCap));
            Shadowed(p, arrow, Qt::yellow, 1.0);
        }};
}

// The name tag of the correction grid's editor: a label tag, its hole at the
// pointed end, lying across the header.
void NameTag(QPainter& p, const QSize&)
{
    QPainterPath tag = Polygon({{3, 13}, {10, 5}, {23, 5}, {23, 21}, {10, 21}});
    tag = Stroke(tag, 2.0).united(tag).subtracted(Circle(QPointF(10, 13), 2.2));
    QTransform turn;
    turn.translate(13, 13);
    turn.rotate(-30);
    turn.translate(-13, -13);
    tag = turn.map(tag);
    Shadowed(p, tag, VGrad(2, 24, {{0, QColor(255, 245, 170)}, {1, QColor(230, 190, 60)}}));
    Outline(p, tag, QColor(110, 80, 10), 1.0);
}

// --- The service buttons of the system information (firmware upgrade,
// counter resets): a chip with a green arrow pointing up into it.

void Upgrade(QPainter& p, const QSize&)
{
    const QPainterPath chip = Rounded(QRectF(3, 14, 20, 10), 2);
    Emboss(p, chip, Col::Ink);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(5.5 + 4.5 * i, 24, 2, 2), Col::Ink);
    const QPainterPath arrow =
        Arrowhead(QRectF(6, 1, 14, 9), UP).united(Line(QPointF(13, 9), QPointF(13, 19), 5, Qt::FlatCap));
    Emboss(p, arrow, VGrad(1, 19, {{0, QColor(80, 210, 90)}, {1, QColor(10, 130, 40)}}));
    Outline(p, arrow, QColor(0, 80, 20, 160), 0.8);
}

} // namespace

ImageKind DialogImages()
{
    ImageKind kind{QStringLiteral("Dialogs"), QStringLiteral("/TImg"), QStringLiteral("Images"), {}};
    kind.Add(QStringLiteral("DlgQuestionMark.png"), QSize(22, 34), QuestionMark);
    kind.Add(QStringLiteral("DlgInfoI.png"), QSize(22, 34), InfoLetter);
    kind.Add(QStringLiteral("DlgError.png"), QSize(40, 34), ErrorHeader);
    kind.Add(QStringLiteral("DlgSetting.png"), QSize(34, 34), Gears);
    kind.Add(QStringLiteral("Tag_A.png"), QSize(26, 26), NameTag);
    kind.Add(QStringLiteral("ButtonOk_A.png"), QSize(31, 31), OkButton);
    kind.Add(QStringLiteral("ButtonCancel_A.png"), QSize(31, 31), CancelButton);
    kind.Add(QStringLiteral("BattEmptyB.png"), QSize(150, 75), BatteryEmpty);
    kind.Add(QStringLiteral("Off_BG.png"), QSize(240, 240), ShutdownBackground);
    kind.Add(QStringLiteral("ClrText_A.png"), QSize(39, 26), ClearKey);
    kind.Add(QStringLiteral("ArrawDel_A.png"), QSize(38, 20), DeleteKey);
    kind.images.push_back(CursorArrow(QStringLiteral("ArrawCrsrL_A.png"), QSize(20, 17), LEFT));
    kind.images.push_back(CursorArrow(QStringLiteral("ArrawCrsrR_A.png"), QSize(19, 17), RIGHT));
    kind.images.push_back(UsbStick(QStringLiteral("USB-Stick_A.png"), false));
    kind.images.push_back(UsbStick(QStringLiteral("USB-Stick_B.png"), true));
    kind.Add(QStringLiteral("SensorPlugged0_A.png"), QSize(22, 24),
             [](QPainter& p, const QSize& s) { SensorCartridge(p, s, false); });
    kind.Add(QStringLiteral("SensorPlugged1_A.png"), QSize(22, 24),
             [](QPainter& p, const QSize& s) { SensorCartridge(p, s, true); });
    kind.Add(QStringLiteral("Ellipses_A.png"), QSize(20, 6), Ellipses);
    kind.Add(QStringLiteral("PfeilUnten.png"), QSize(20, 30), ArrowDown);
    kind.images.push_back(Evacuation(QStringLiteral("Evacuation_P1.png"), 0));
    kind.images.push_back(Evacuation(QStringLiteral("Evacuation_P2.png"), 1));
    kind.Add(QStringLiteral("Upgrade_A.png"), QSize(26, 26), Upgrade);
    return kind;
}
