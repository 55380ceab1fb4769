// Pictures of the main window's frame: tab icons, the maker's mark, the
// arrows and check boxes of the window style sheet, the tiles of the settings
// pages and the buttons and list icons of the measurements tab.
#include "Images.h"
#include "Paint.h"

#include <QtMath>

using namespace Paint;

namespace {

// --- Tab icons (60 x 60): a glyph, bright on the selected tab ("_A"),
// subdued on the others ("_B").

QPainterPath DialGlyph()
{
    // This is also the centre of the ring's box (8 + 22, 10 + 22). Marks and needle are placed
    // from it, so the two must move together.
    const QPointF c(30, 32);
    QPainterPath ring;
    // arcMoveTo sets the start point on the arc; otherwise arcTo would draw a line from the
    // origin. From -45 the arc runs 270 degrees counterclockwise over the top to 225, leaving the
    // gap at the bottom.
    ring.arcMoveTo(QRectF(8, 10, 44, 44), -45);
    ring.arcTo(QRectF(8, 10, 44, 44), -45, 270);
    QPainterPath path = Stroke(ring, 5);
    for (int i = 0; i <= 6; ++i) {
        // Seven marks run from 225 down to -45 degrees, so the first and last sit at the two ends
        // of the ring. With their round caps they reach radius 16.25, clear of the ring's inner
        // edge at 19.5.
        const qreal a = qDegreesToRadians(225.0 - 45.0 * i);
        path = path.united(Line(QPointF(c.x() + 11 * qCos(a), c.y() - 11 * qSin(a)),
                                QPointF(c.x() + 15 * qCos(a), c.y() - 15 * qSin(a)), 2.5));
    }
    // Forty degrees counterclockwise from three o'clock points to the upper right, with the
    // needle's tip near (43, 21).
    const qreal needle = qDegreesToRadians(40.0);
    path = path.united(Line(c, QPointF(c.x() + 17 * qCos(needle), c.y() - 17 * qSin(needle)), 3.5));
    path = path.united(Circle(c, 5));
    path = path.united(Rounded(QRectF(20, 47, 20, 6), 3));
    return path;
}

QPainterPath FolderGlyph()
{
    QPainterPath back = Rounded(QRectF(7, 14, 46, 36), 4).united(Rounded(QRectF(7, 10, 20, 10), 3));
    // Stroking the sheet by 3 and cutting that from the back removes 1.5 on either side of its
    // edge. Above the front, the sheet itself fills the inner half again, so a slit 1.5 wide
    // remains around it.
    QPainterPath sheet = Rounded(QRectF(13, 17, 34, 22), 2);
    QPainterPath front = Polygon({{5, 24}, {55, 24}, {51, 50}, {9, 50}});
    // The round-joined stroke widens the front by 1.5 and rounds its corners. A stroke is just a
    // band along the edge, so the polygon must be united with it to keep the inside filled.
    front = Stroke(front, 3).united(front);
    // The sheet shows as a gap between the folder's back and front.
    return back.subtracted(Stroke(sheet, 3)).united(sheet.subtracted(front.translated(0, -2))).united(front);
}

QPainterPath GearGlyph()
{
    return Gear(QPointF(30, 30), 25, 19, 9, 8);
}

QPainterPath PadlockGlyph()
{
    // The arc starts at 180 degrees, the point (20, 20) where the left leg ends, and sweeps
    // clockwise over the top to (40, 20), where the right leg goes on. The legs run to y 30,
    // inside the body that begins at 28, so the union leaves no gap.
    QPainterPath shackle;
    shackle.moveTo(20, 30);
    shackle.lineTo(20, 20);
    shackle.arcTo(QRectF(20, 10, 20, 20), 180, -180);
    shackle.lineTo(40, 30);
    QPainterPath body = Rounded(QRectF(14, 28, 32, 24), 4);
    // The keyhole is a real hole, not a painted shape, so the ground shows through it whatever
    // colour fills the glyph.
    body = body.subtracted(Circle(QPointF(30, 37), 3.5)).subtracted(Rounded(QRectF(28.5, 37, 3, 9), 1));
    return Stroke(shackle, 5).united(body);
}

void TabSelected(QPainter& p, const QPainterPath& glyph)
{
    // The gradient's range of 8 to 54 is fixed and not taken from the glyph, so different tab
    // icons get the same shading at the same height.
    Shadowed(p, glyph, VGrad(8, 54, {{0, QColor(255, 255, 235)}, {1, QColor(255, 226, 90)}}), 1.5);
    Outline(p, glyph, QColor(70, 56, 0, 170), 1.0);
}

void TabUnselected(QPainter& p, const QPainterPath& glyph)
{
    Shadowed(p, glyph, VGrad(8, 54, {{0, QColor(176, 180, 188)}, {1, QColor(124, 128, 136)}}), 1.5);
}

Image Tab(const QString& name, bool selected, QPainterPath (*glyph)())
{
    // The glyph is kept as a function pointer and its path is built when the picture is painted,
    // not when the list is made.
    return {name, QSize(60, 60), [selected, glyph](QPainter& p, const QSize&) {
                if (selected)
                    TabSelected(p, glyph());
                else
                    TabUnselected(p, glyph());
            }};
}

// --- The maker's mark: a hexagonal badge holding a small molecule.

void Logo(QPainter& p, const QSize& s)
{
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    // The height sets the radius: at 44 x 40 it is 18.5. The margin of 1.5 holds the outer half of
    // the 2.5 wide outline. A picture narrower than it is high could cut off the sides.
    const qreal r = s.height() / 2.0 - 1.5;
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        // The offset of 30 degrees puts a corner at the bottom (90) and one at the top (270), so
        // the badge stands on a point.
        const qreal a = qDegreesToRadians(60.0 * i + 30);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            hex.moveTo(pt);
        else
            hex.lineTo(pt);
    }
    // Filling would close the hexagon by itself, but the outline needs the sixth side to be part
    // of the path.
    hex.closeSubpath();
    p.fillPath(hex, VGrad(0, s.height(), {{0, QColor(70, 120, 170)}, {1, QColor(24, 48, 84)}}));
    Outline(p, hex, QColor(230, 236, 245), 2.5);
    // Molecule: a central atom with three bonded neighbours.
    const QPointF atoms[3] = {{c.x() - r * 0.45, c.y() + r * 0.32},
                              {c.x() + r * 0.48, c.y() + r * 0.28},
                              {c.x() + r * 0.05, c.y() - r * 0.52}};
    // Bonds run from centre to centre and are painted before the atoms, whose discs then cover the
    // line ends.
    QPainterPath bonds;
    for (const QPointF& a : atoms)
        bonds = bonds.united(Line(c, a, r * 0.12));
    p.fillPath(bonds, QColor(230, 236, 245));
    QRadialGradient centre(c - QPointF(r * 0.08, r * 0.08), r * 0.3);
    centre.setColorAt(0, QColor(255, 255, 255));
    centre.setColorAt(1, QColor(130, 210, 230));
    p.fillPath(Circle(c, r * 0.24), centre);
    for (const QPointF& a : atoms) {
        QRadialGradient g(a - QPointF(r * 0.05, r * 0.05), r * 0.2);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(255, 200, 60));
        p.fillPath(Circle(a, r * 0.16), g);
    }
}

// --- Arrows and check boxes of the window style sheet ("_A" active, "_P"
// passive: disabled, or a spin box at its limit).

Image Arrow(const QString& name, Dir dir, bool active)
{
    return {name, QSize(16, 16), [dir, active](QPainter& p, const QSize&) {
                // Both boxes are centred on (8, 8) and swap width and height, so a sideways arrow
                // is the upright one turned and not squeezed.
                const QRectF r = (dir == UP || dir == DOWN) ? QRectF(2, 4, 12, 8) : QRectF(4, 2, 8, 12);
                Emboss(p, Arrowhead(r, dir), active ? Col::Ink : Col::InkOff);
            }};
}

Image ComboArrow(const QString& name, bool active)
{
    return {name, QSize(14, 20), [active](QPainter& p, const QSize&) {
                const QColor c = active ? Col::Ink : Col::InkOff;
                // The upper arrow ends at y 8 and the lower begins at 11.5; the space between
                // leaves room for the light line that Emboss puts below the upper one.
                Emboss(p, Arrowhead(QRectF(2, 1.5, 10, 6.5), UP), c);
                Emboss(p, Arrowhead(QRectF(2, 11.5, 10, 6.5), DOWN), c);
            }};
}

Image CheckBox(const QString& name, bool checked, bool active)
{
    return {name, QSize(24, 24), [checked, active](QPainter& p, const QSize&) {
                // The half-pixel position makes the 1.0 wide outline cover whole pixels, for
                // example x 2 to 3 on the left, and so keeps it sharp.
                const QPainterPath well = Rounded(QRectF(2.5, 2.5, 19, 19), 4);
                // The white is translucent, so the ground tints the well; the lower alpha makes a
                // passive box look faded.
                p.fillPath(well, QColor(255, 255, 255, active ? 150 : 70));
                Outline(p, well, active ? QColor(40, 40, 40, 140) : QColor(90, 90, 90, 110), 1.0);
                if (checked)
                    Emboss(p, Tick(QRectF(6, 6.5, 13, 11.5), 3.2), active ? Col::Green : Col::InkOff);
            }};
}

// --- Tiles of the settings pages and buttons of the measurements tab
// (26 x 26, on a grey button face).

QPainterPath Sheet(const QRectF& r)
{
    // DrawSheet computes the fold again with the same factor to place the turned corner. Change
    // both, or the corner no longer meets the slanted edge.
    const qreal fold = r.width() * 0.32;
    return Polygon({r.topLeft(),
                    {r.right() - fold, r.top()},
                    {r.right(), r.top() + fold},
                    r.bottomRight(),
                    r.bottomLeft()});
}

// The outline comes last so that the turned corner and the text lines cannot paint over it.
void DrawSheet(QPainter& p, const QRectF& r)
{
    const QPainterPath sheet = Sheet(r);
    Emboss(p, sheet, QColor(252, 252, 248));
    const qreal fold = r.width() * 0.32;
    p.fillPath(
        Polygon(
            {{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}}),
        QColor(190, 190, 186));
    // Lines start 2 below the fold and stop short of the bottom. A sheet 14 x 18 at y 2.5 has its
    // fold at 4.48 and gets four lines, at 8.98, 11.98, 14.98 and 17.98.
    for (qreal y = r.top() + fold + 2; y < r.bottom() - 2; y += 3)
        p.fillRect(QRectF(r.left() + 2.5, y, r.width() - 5, 1), QColor(140, 146, 156));
    Outline(p, sheet, Col::Ink, 1.0);
}

void InfoTile(QPainter& p, const QSize&)
{
    const QPainterPath disc = Circle(QPointF(13, 13), 11);
    Emboss(p, disc, VGrad(2, 24, {{0, QColor(90, 150, 230)}, {1, QColor(24, 80, 170)}}));
    Outline(p, disc, QColor(16, 50, 110), 1.0);
    QPainterPath i = Circle(QPointF(13, 7.5), 1.9);
    // The stem is added without a union. That works because the dot ends at y 9.4 and the stem
    // starts at 10.5; under the path's default odd-even filling an overlap would become a hole.
    i.addRoundedRect(QRectF(11.3, 10.5, 3.4, 9.5), 1, 1);
    p.fillPath(i, Qt::white);
}

void ClockTile(QPainter& p, const QSize&)
{
    const QPointF c(13, 13);
    const QPainterPath face = Circle(c, 11);
    Emboss(p, face, QColor(250, 250, 246));
    Outline(p, face, Col::Ink, 2.0);
    for (int h = 0; h < 12; h += 3) {
        // The angle counts clockwise from twelve, hence sine for x and minus cosine for y. Hour 3
        // gives 90 degrees and a mark from (20.5, 13) to (22, 13).
        const qreal a = qDegreesToRadians(30.0 * h);
        p.fillPath(Line(QPointF(c.x() + 7.5 * qSin(a), c.y() - 7.5 * qCos(a)),
                        QPointF(c.x() + 9 * qSin(a), c.y() - 9 * qCos(a)), 1.5),
                   Col::Ink);
    }
    p.fillPath(Line(c, QPointF(13, 6), 2.0), Col::Ink);
    p.fillPath(Line(c, QPointF(18, 15.5), 2.0), Col::Ink);
    p.fillPath(Circle(c, 1.6), Col::DarkRed);
}

void EvacuationTile(QPainter& p, const QSize&)
{
    // A vessel whose gas is drawn off through the top.
    const QPainterPath vessel =
        Rounded(QRectF(5, 10, 16, 14), 4).united(QPainterPath(Rounded(QRectF(10, 7, 6, 5), 1)));
    Emboss(p, vessel, VGrad(7, 24, {{0, QColor(200, 204, 210)}, {1, QColor(140, 146, 154)}}));
    Outline(p, vessel, Col::Ink, 1.2);
    for (const QPointF& dot : {QPointF(9, 15), QPointF(14, 19), QPointF(17, 14), QPointF(10, 20)})
        p.fillPath(Circle(dot, 1.1), QColor(90, 96, 104));
    QPainterPath arrow = Line(QPointF(13, 8), QPointF(13, 2.5), 2.4, Qt::FlatCap);
    // The head is built from y -1, above the picture. The shift by 1 when it is painted brings its
    // top to 0, so the shift cannot be dropped on its own.
    arrow = arrow.united(Arrowhead(QRectF(8.5, -1, 9, 5), UP));
    Emboss(p, arrow.translated(0, 1), Col::Blue);
}

void ResetTile(QPainter& p, const QSize&)
{
    QPainterPath ring;
    const QRectF box(4, 4, 18, 18);
    // The arc runs counterclockwise from 100 to 390 degrees, which is 30, leaving the gap at the
    // upper right.
    ring.arcMoveTo(box, 100);
    ring.arcTo(box, 100, 290);
    QPainterPath glyph = Stroke(ring, 3.2, Qt::FlatCap);
    // The head sits on the arc's start near (11.4, 4.1) and points right into the gap, so the ring
    // reads as turning clockwise. It also hides the flat end of the stroke.
    glyph = glyph.united(Polygon({{8.5, 1.5}, {15.5, 5.5}, {8.5, 10}}));
    Emboss(p, glyph, Col::Ink);
    p.fillPath(Circle(QPointF(13, 13), 2.5), Col::DarkRed);
}

void SelftestTile(QPainter& p, const QSize&)
{
    const QPainterPath board = Rounded(QRectF(4.5, 4, 17, 20), 2);
    Emboss(p, board, QColor(250, 250, 246));
    Outline(p, board, Col::Ink, 1.2);
    // The clip is painted after the board's outline because it covers the board's top edge at y 4.
    p.fillPath(Rounded(QRectF(9, 2, 8, 4.5), 1.5), Col::Ink);
    p.fillPath(Tick(QRectF(8, 11, 10, 8), 2.6), Col::Green);
}

void ListTile(QPainter& p, const QSize&)
{
    for (int row = 0; row < 4; ++row) {
        const qreal y = 5.5 + 5 * row;
        Emboss(p, Circle(QPointF(5, y), 1.8), Col::Blue);
        Emboss(p, Line(QPointF(9.5, y), QPointF(22, y), 2.2), Col::Ink);
    }
}

// The painted point lies 0.5 below the given tip, as the head's box runs from tip.y - 4 to tip.y +
// 0.5. The shaft ends 1 inside the head, so the two join.
void TransferArrow(QPainter& p, QPointF tip)
{
    QPainterPath arrow = Line(tip - QPointF(0, 8), tip - QPointF(0, 3), 3.0, Qt::FlatCap);
    arrow = arrow.united(Arrowhead(QRectF(tip.x() - 4.5, tip.y() - 4, 9, 4.5), DOWN));
    // A pale halo 0.8 wide keeps the arrow readable over the sheet. For a tip at y 24.5 it reaches
    // 25.8, just inside the 26 pixel tile, so the tips used here cannot go noticeably lower.
    p.fillPath(Stroke(arrow, 1.6).united(arrow), QColor(255, 255, 255, 200));
    p.fillPath(arrow, Col::Green);
}

void SaveOneTile(QPainter& p, const QSize&)
{
    DrawSheet(p, QRectF(3.5, 2.5, 14, 18));
    TransferArrow(p, QPointF(20, 24.5));
}

void SaveAllTile(QPainter& p, const QSize&)
{
    // The rear sheet must be drawn first; the front one, 4 to the left and 4 lower, then covers
    // most of it.
    DrawSheet(p, QRectF(7.5, 1.5, 13, 16));
    DrawSheet(p, QRectF(3.5, 5.5, 13, 16));
    TransferArrow(p, QPointF(20.5, 24.5));
}

// A list taken in from the stick: the sheet with the arrow leaving it
// upwards, the transfer arrow turned round.
void LoadTile(QPainter& p, const QSize&)
{
    DrawSheet(p, QRectF(8.5, 5.5, 14, 18));
    const QPointF tip(6.5, 2.5);
    // Here the head begins exactly at the tip and is 4.5 high, so the shaft, starting 3 below the
    // tip, runs 1.5 into it.
    QPainterPath arrow = Line(tip + QPointF(0, 3), tip + QPointF(0, 9), 3.0, Qt::FlatCap);
    arrow = arrow.united(Arrowhead(QRectF(tip.x() - 4.5, tip.y(), 9, 4.5), UP));
    p.fillPath(Stroke(arrow, 1.6).united(arrow), QColor(255, 255, 255, 200));
    p.fillPath(arrow, Col::Green);
}

void DetailsTile(QPainter& p, const QSize&)
{
    DrawSheet(p, QRectF(3.5, 2.5, 14, 18));
    const QPointF c(15, 15);
    // The handle starts inside the lens, about 4.9 from its centre. Lens and rim are painted over
    // it, which hides the round end under the rim.
    p.fillPath(Line(QPointF(18.5, 18.5), QPointF(23.5, 23.5), 3.4), Col::Ink);
    p.fillPath(Circle(c, 5.5), QColor(210, 230, 250, 220));
    Outline(p, Circle(c, 5.5), Col::Ink, 2.0);
}

QPainterPath Bin(const QRectF& r)
{
    const qreal lid = 3;
    // The body begins at top + 4.5 and the lid ends at top + 4, so a slit of 0.5 separates them.
    // The handle drawn above overlaps the lid and reaches 0.5 above r.
    QPainterPath body = Polygon({{r.left() + 1.5, r.top() + lid + 1.5},
                                 {r.right() - 1.5, r.top() + lid + 1.5},
                                 {r.right() - 3, r.bottom()},
                                 {r.left() + 3, r.bottom()}});
    QPainterPath path = body;
    path = path.united(Rounded(QRectF(r.left(), r.top() + 1, r.width(), lid), 1));
    path = path.united(Rounded(QRectF(r.center().x() - 3, r.top() - 0.5, 6, 2.5), 1));
    // The slots are cut out, so the ground shows through. Their spacing narrows from 0.22 to 0.18
    // of the width to follow the tapering body: for a width of 15, from 3.3 to 2.7 off the middle.
    for (int i = -1; i <= 1; ++i)
        path = path.subtracted(Line(QPointF(r.center().x() + i * r.width() * 0.22, r.top() + lid + 5),
                                    QPointF(r.center().x() + i * r.width() * 0.18, r.bottom() - 3), 1.4));
    return path;
}

void TrashOneTile(QPainter& p, const QSize&)
{
    DrawSheet(p, QRectF(13, 1.5, 10, 12));
    // The bin covers x 3 to 18 and the sheet starts at 13, so painting the bin second puts it in
    // front.
    Emboss(p, Bin(QRectF(3, 7, 15, 17)), Col::Ink);
}

void TrashAllTile(QPainter& p, const QSize&)
{
    Emboss(p, Bin(QRectF(5, 3, 16, 21)), Col::Ink);
}

// Three sliders at different settings: the correction grid's editor.
void AdjustmentTile(QPainter& p, const QSize&)
{
    // These are the knobs' centre heights. Knobs are 7 wide at a spacing of 7, so neighbours touch
    // sideways and must differ by more than their height of 5; 17 and 11 leave a gap of 1.
    const qreal knobs[3] = {8, 17, 11};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 6 + 7 * i;
        Emboss(p, Line(QPointF(x, 3), QPointF(x, 23), 2.0), Col::Ink);
        const QPainterPath knob = Rounded(QRectF(x - 3.5, knobs[i] - 2.5, 7, 5), 1.5);
        Emboss(p, knob, Col::Blue);
        Outline(p, knob, QColor(16, 50, 110), 0.8);
    }
}

// --- Result icons of the measurement list (32 x 32).

void ResultDisc(QPainter& p, QColor top, QColor bottom)
{
    const QPainterPath disc = Circle(QPointF(16, 16), 13);
    Shadowed(p, disc, VGrad(3, 29, {{0, top}, {1, bottom}}));
    Outline(p, disc, bottom.darker(150), 1.0);
    // The highlight sits up and left of the middle and fades to nothing at radius 12. It is
    // painted over the disc and outline, so callers add their mark after this call to keep it pure
    // white.
    QRadialGradient gloss(QPointF(13, 9), 12);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(disc, gloss);
}

void Passed(QPainter& p, const QSize&)
{
    ResultDisc(p, QColor(110, 220, 110), QColor(20, 140, 40));
    p.fillPath(Tick(QRectF(9, 10, 14, 11), 3.4), Qt::white);
}

void Failed(QPainter& p, const QSize&)
{
    ResultDisc(p, QColor(250, 110, 100), QColor(180, 20, 20));
    p.fillPath(Cross(QRectF(11, 11, 10, 10), 3.4), Qt::white);
}

void NoResult(QPainter& p, const QSize&)
{
    ResultDisc(p, QColor(200, 200, 204), QColor(120, 120, 126));
    p.fillPath(Line(QPointF(10.5, 16), QPointF(21.5, 16), 3.4), Qt::white);
}

// Not judged (yet): a pale disc without a mark.
void Neutral(QPainter& p, const QSize&)
{
    ResultDisc(p, QColor(232, 232, 236), QColor(165, 165, 172));
}

void Modified(QPainter& p, const QSize&)
{
    ResultDisc(p, QColor(255, 190, 90), QColor(220, 110, 0));
    QPainterPath mark = Line(QPointF(16, 8.5), QPointF(16, 18), 3.4);
    // The ellipse is added without a union, so it must stay clear of the bar: the bar's round cap
    // ends at y 19.7 and the dot begins at 20.9.
    mark.addEllipse(QPointF(16, 23), 2.1, 2.1);
    p.fillPath(mark, Qt::white);
}

void Damaged(QPainter& p, const QSize&)
{
    ResultDisc(p, QColor(130, 130, 136), QColor(60, 60, 66));
    QPainterPath crack(QPointF(12, 7.5));
    crack.lineTo(17.5, 13);
    crack.lineTo(13, 17.5);
    crack.lineTo(20, 24.5);
    // The crack is an open line. Filling it directly would close it into an area, so it is turned
    // into a band 2.8 wide first.
    p.fillPath(Stroke(crack, 2.8), Qt::white);
}

} // namespace

ImageKind WindowImages()
{
    ImageKind kind{QStringLiteral("Window"), QStringLiteral("/TImg"), QStringLiteral("Images"), {}};
    kind.images.push_back(Tab(QStringLiteral("TabMeasurement_A.png"), true, DialGlyph));
    kind.images.push_back(Tab(QStringLiteral("TabMeasurement_B.png"), false, DialGlyph));
    kind.images.push_back(Tab(QStringLiteral("TabFolder_A.png"), true, FolderGlyph));
    kind.images.push_back(Tab(QStringLiteral("TabFolder_B.png"), false, FolderGlyph));
    kind.images.push_back(Tab(QStringLiteral("TabSettings_A.png"), true, GearGlyph));
    kind.images.push_back(Tab(QStringLiteral("TabSettings_B.png"), false, GearGlyph));
    // The padlock is filled flat and translucent, without the shadow the other tab icons get, so
    // what lies beneath stays visible.
    kind.images.push_back({QStringLiteral("TabAll_C.png"), QSize(60, 60), [](QPainter& p, const QSize&) {
                               p.fillPath(PadlockGlyph(), QColor(150, 150, 150, 120));
                           }});
    kind.Add(QStringLiteral("TulvexLogo.png"), QSize(44, 40), Logo);

    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnU_A.png"), UP, true));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnU_P.png"), UP, false));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnD_A.png"), DOWN, true));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnD_P.png"), DOWN, false));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnL_A.png"), LEFT, true));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnL_P.png"), LEFT, false));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnR_A.png"), RIGHT, true));
    kind.images.push_back(Arrow(QStringLiteral("ArrowBtnR_P.png"), RIGHT, false));
    kind.images.push_back(ComboArrow(QStringLiteral("ArrUpDn_A.png"), true));
    kind.images.push_back(ComboArrow(QStringLiteral("ArrUpDn_P.png"), false));
    // The first flag is the tick, the second the active look: C_P is thus a ticked box with a
    // greyed tick.
    kind.images.push_back(CheckBox(QStringLiteral("CheckBoxC_A.png"), true, true));
    kind.images.push_back(CheckBox(QStringLiteral("CheckBoxC_P.png"), true, false));
    kind.images.push_back(CheckBox(QStringLiteral("CheckBoxU_A.png"), false, true));
    kind.images.push_back(CheckBox(QStringLiteral("CheckBoxU_P.png"), false, false));

    // The tile painters use fixed coordinates and ignore the size they are given. Changing this
    // value alone would crop the drawings or leave empty space, not scale them.
    const QSize tile(26, 26);
    kind.Add(QStringLiteral("InfoI_A.png"), tile, InfoTile);
    kind.Add(QStringLiteral("Clock_A.png"), tile, ClockTile);
    kind.Add(QStringLiteral("Evacuation_P.png"), tile, EvacuationTile);
    kind.Add(QStringLiteral("Reset_A.png"), tile, ResetTile);
    kind.Add(QStringLiteral("Selftest_P.png"), tile, SelftestTile);
    kind.Add(QStringLiteral("List_A.png"), tile, ListTile);
    kind.Add(QStringLiteral("Adjustment_A.png"), tile, AdjustmentTile);
    kind.Add(QStringLiteral("SaveJustOne_A.png"), tile, SaveOneTile);
    kind.Add(QStringLiteral("Save_A.png"), tile, SaveAllTile);
    kind.Add(QStringLiteral("Load_A.png"), tile, LoadTile);
    kind.Add(QStringLiteral("Details_A.png"), tile, DetailsTile);
    kind.Add(QStringLiteral("TrashJustOne_A.png"), tile, TrashOneTile);
    kind.Add(QStringLiteral("Trash_A.png"), tile, TrashAllTile);

    // The same holds for the result icons, whose disc is fixed at centre (16, 16) with radius 13.
    const QSize result(32, 32);
    kind.Add(QStringLiteral("Mea_Passed_A.png"), result, Passed);
    kind.Add(QStringLiteral("Mea_Failed_A.png"), result, Failed);
    kind.Add(QStringLiteral("Mea_NoResult_A.png"), result, NoResult);
    kind.Add(QStringLiteral("Mea_Neutral_A.png"), result, Neutral);
    kind.Add(QStringLiteral("Mea_Modified_A.png"), result, Modified);
    kind.Add(QStringLiteral("Mea_Damaged_A.png"), result, Damaged);
    return kind;
}
