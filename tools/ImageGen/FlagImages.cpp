// National flags of the language choice (48 x 33, shown scaled on the
// language button), simplified where a small picture cannot carry details.
#include "Images.h"
#include "Paint.h"

#include <QtMath>

using namespace Paint;

namespace {

// The drawing functions work in these fixed coordinates and never see the picture's QSize, so W
// and H must stay equal to the 48 x 33 that Flag() passes on.
const qreal W = 48;
const qreal H = 33;

// Ten corners, 36 degrees apart, alternate between the radius r and 0.4 r; with r = 5.5 the inner
// corners lie 2.2 from the centre. The -90 puts the first point straight up because y grows
// downwards, and a positive turn, in degrees, rotates the star clockwise.
QPainterPath Star(QPointF c, qreal r, qreal turn = 0)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i + turn);
        const qreal rr = (i % 2) ? r * 0.4 : r;
        const QPointF pt(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

// The first number of a band is a weight, not a length: it is divided by the sum of the weights
// and scaled to the flag's width or height. Spain's 1, 2, 1 over a height of 33 gives bands of
// 8.25, 16.5 and 8.25. The sum must not be zero.
void Stripes(QPainter& p, bool vertical, std::initializer_list<std::pair<qreal, QColor>> bands)
{
    qreal total = 0;
    for (const auto& b : bands)
        total += b.first;
    qreal at = 0;
    for (const auto& b : bands) {
        const qreal len = b.first / total * (vertical ? W : H);
        p.fillRect(vertical ? QRectF(at, 0, len, H) : QRectF(0, at, W, len), b.second);
        at += len;
    }
}

void Germany(QPainter& p)
{
    Stripes(p, false, {{1, QColor(0, 0, 0)}, {1, QColor(221, 0, 0)}, {1, QColor(255, 206, 0)}});
}

void France(QPainter& p)
{
    Stripes(p, true, {{1, QColor(0, 85, 164)}, {1, Qt::white}, {1, QColor(239, 65, 53)}});
}

void Italy(QPainter& p)
{
    Stripes(p, true, {{1, QColor(0, 146, 70)}, {1, Qt::white}, {1, QColor(206, 43, 55)}});
}

void Spain(QPainter& p)
{
    Stripes(p, false, {{1, QColor(198, 11, 30)}, {2, QColor(255, 196, 0)}, {1, QColor(198, 11, 30)}});
    // The arms, reduced to a small crowned shield.
    QPainterPath shield(QPointF(11, 12));
    // The shield and the bar above it span y = 9.5 to 24, so they stay inside the yellow band,
    // which runs from 8.25 to 24.75.
    shield.lineTo(19, 12);
    shield.lineTo(19, 19);
    shield.quadTo(19, 23, 15, 24);
    shield.quadTo(11, 23, 11, 19);
    shield.closeSubpath();
    p.fillPath(shield, QColor(198, 11, 30));
    p.fillRect(QRectF(15, 12, 4, 6), QColor(255, 196, 0).darker(115));
    p.strokePath(shield, QPen(QColor(120, 80, 0), 0.8));
    p.fillRect(QRectF(11.5, 9.5, 7, 2), QColor(190, 140, 0));
}

void Czechia(QPainter& p)
{
    Stripes(p, false, {{1, Qt::white}, {1, QColor(215, 20, 26)}});
    // Drawn after the stripes, since it covers their left part; its tip lies in the middle of the
    // flag, at (24, 16.5).
    p.fillPath(Polygon({{0, 0}, {W / 2, H / 2}, {0, H}}), QColor(17, 69, 126));
}

void Finland(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    // The upright bar takes x = 13 to 22 and the level one y = 12 to 21. Both are 9 thick, and as
    // the colour is opaque their overlap does not show.
    p.fillRect(QRectF(13, 0, 9, H), QColor(0, 47, 108));
    p.fillRect(QRectF(0, 12, W, 9), QColor(0, 47, 108));
}

void Japan(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    p.fillPath(Circle(QPointF(W / 2, H / 2), H * 0.3), QColor(188, 0, 45));
}

void China(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(238, 28, 37));
    const QColor gold(255, 222, 0);
    p.fillPath(Star(QPointF(8.5, 8.5), 5.5), gold);
    // The small stars share one turn of 20 degrees; they are not aimed at the large star one by
    // one.
    for (const QPointF& c : {QPointF(16, 3.5), QPointF(19, 7), QPointF(19, 11.5), QPointF(16, 15)})
        p.fillPath(Star(c, 1.9, 20), gold);
}

// Built up from back to front: blue ground, white diagonals, red diagonals, white cross, red
// cross. Each layer covers parts of the one before, so the order must stay.
void UnitedKingdom(QPainter& p)
{
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(QRectF(0, 0, W, H), blue);
    p.fillPath(Line(QPointF(0, 0), QPointF(W, H), 7, Qt::FlatCap), Qt::white);
    p.fillPath(Line(QPointF(W, 0), QPointF(0, H), 7, Qt::FlatCap), Qt::white);
    // The red diagonals are set off the centre lines, as on the real flag.
    const struct
    {
        // The part of the flag in which this half of a diagonal may show. The line itself runs
        // from corner to corner and is moved by shift, in opposite directions for the two halves
        // of one diagonal.
        QRectF quarter;
        QPointF from, to, shift;
    } quarters[] = {
        {{0, 0, W / 2, H / 2}, {0, 0}, {W, H}, {-1.2, 1.2}},
        {{W / 2, H / 2, W / 2, H / 2}, {0, 0}, {W, H}, {1.2, -1.2}},
        {{W / 2, 0, W / 2, H / 2}, {W, 0}, {0, H}, {1.2, 1.2}},
        {{0, H / 2, W / 2, H / 2}, {W, 0}, {0, H}, {-1.2, -1.2}},
    };
    for (const auto& q : quarters) {
        p.save();
        // Without the clip, both shifted copies of a diagonal would run through the whole flag. A
        // shift of 1.2 each way moves the line about 1.67 sideways, so its 2.2 of red lies between
        // 0.57 and 2.77 from the centre line, still within the 3.5 of white on that side.
        p.setClipRect(q.quarter);
        p.fillPath(Line(q.from, q.to, 2.2, Qt::FlatCap).translated(q.shift), red);
        // Lifts the quarter's clip again; otherwise the crosses below would be painted in the last
        // quarter only.
        p.restore();
    }
    p.fillRect(QRectF(W / 2 - 5.5, 0, 11, H), Qt::white);
    p.fillRect(QRectF(0, H / 2 - 5.5, W, 11), Qt::white);
    // 6.6 of red on 11 of white leaves a white border of 2.2 on both sides.
    p.fillRect(QRectF(W / 2 - 3.3, 0, 6.6, H), red);
    p.fillRect(QRectF(0, H / 2 - 3.3, W, 6.6), red);
}

void UnitedStates(QPainter& p)
{
    const qreal stripe = H / 13;
    // Even stripes are red, so the first and the thirteenth both are.
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(0, i * stripe, W, stripe), i % 2 ? Qt::white : QColor(178, 34, 52));
    p.fillRect(QRectF(0, 0, W * 0.42, stripe * 7), QColor(60, 59, 110));
    // Rows of 6 and 5 dots alternate, the short ones moved by half the spacing of 3.4. That makes
    // 28 dots in place of the 50 stars, which would be too small here.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < (row % 2 ? 5 : 6); ++col)
            p.fillPath(Circle(QPointF(1.8 + col * 3.4 + (row % 2 ? 1.7 : 0), 1.9 + row * 3.3), 0.75),
                       Qt::white);
}

void Brazil(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0, 156, 59));
    p.fillPath(Polygon({{W / 2, 3.5}, {W - 4, H / 2}, {W / 2, H - 3.5}, {4, H / 2}}), QColor(255, 223, 0));
    const QPointF c(W / 2, H / 2);
    p.fillPath(Circle(c, 8), QColor(0, 39, 118));
    QPainterPath band;
    // Qt counts arc angles counterclockwise from three o'clock, so 62 plus a sweep of 56 ends at
    // 118, symmetrical about the top. The ends reach beyond the disc and are cut off by the clip
    // below.
    band.arcMoveTo(QRectF(c.x() - 16, c.y() - 7, 32, 28), 62);
    band.arcTo(QRectF(c.x() - 16, c.y() - 7, 32, 28), 62, 56);
    p.save();
    p.setClipPath(Circle(c, 8));
    p.strokePath(band, QPen(Qt::white, 1.6));
    for (const QPointF& s : {QPointF(21, 19.5), QPointF(25, 20.5), QPointF(27.5, 18.5), QPointF(23, 22.5)})
        p.fillPath(Circle(s, 0.7), Qt::white);
    // Ends the clip to the disc; without this the sheen that Flag() adds afterwards would cover
    // the disc alone.
    p.restore();
}

void Korea(QPainter& p)
{
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    const QPointF c(W / 2, H / 2);
    const qreal r = 8;
    const qreal tilt = 33.7; // the circle's axis follows the flag's diagonal
    p.save();
    p.translate(c);
    p.rotate(tilt);
    QPainterPath red;
    // The red outline goes over the top from left to right, then back along the axis in two half
    // circles of half the size, the first below the axis and the second above it. The full blue
    // disc is painted first and shows wherever red does not cover it.
    red.moveTo(-r, 0);
    red.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, -180);
    red.arcTo(QRectF(0, -r / 2, r, r), 0, -180);
    red.arcTo(QRectF(-r, -r / 2, r, r), 0, 180);
    red.closeSubpath();
    p.fillPath(Circle(QPointF(0, 0), r), QColor(0, 71, 160));
    p.fillPath(red, QColor(205, 46, 58));
    p.restore();
    // The four trigrams, each three bars, some of them broken.
    const int pattern[4] = {0b111, 0b101, 0b010, 0b000};
    const qreal angles[4] = {-tilt - 180 + 360, tilt - 180 + 360, tilt, -tilt};
    for (int t = 0; t < 4; ++t) {
        p.save();
        p.translate(c);
        p.rotate(angles[t] - 90);
        for (int bar = 0; bar < 3; ++bar) {
            // The bars start 11.2, 13.4 and 15.6 from the centre and are 1.4 thick towards it,
            // which leaves gaps of 0.8.
            const qreal y = -(r + 3.2 + bar * 2.2);
            // A set bit gives one bar 8 long, a clear bit two pieces of 3.4 with a gap of 1.2; bit
            // 0 is the bar nearest the centre.
            if (pattern[t] & (1 << bar)) {
                p.fillRect(QRectF(-4, y, 8, 1.4), Qt::black);
            } else {
                p.fillRect(QRectF(-4, y, 3.4, 1.4), Qt::black);
                p.fillRect(QRectF(0.6, y, 3.4, 1.4), Qt::black);
            }
        }
        p.restore();
    }
}

Image Flag(const QString& code, void (*draw)(QPainter&))
{
    return {QStringLiteral("Flag_%1.png").arg(code), QSize(48, 33), [draw](QPainter& p, const QSize&) {
                // Inset by half a pixel so that the outline, 1 wide and centred on this path,
                // fills the outermost row of pixels exactly.
                const QPainterPath frame = Rounded(QRectF(0.5, 0.5, W - 1, H - 1), 2);
                p.save();
                p.setClipPath(frame);
                draw(p);
                // A slight sheen over the cloth.
                p.fillRect(QRectF(0, 0, W, H), VGrad(0, H,
                                                     {{0, QColor(255, 255, 255, 70)},
                                                      {0.45, QColor(255, 255, 255, 0)},
                                                      {1, QColor(0, 0, 0, 40)}}));
                // The clip must go before the outline is drawn, or the outer half of the line
                // would be cut away.
                p.restore();
                Outline(p, frame, QColor(0, 0, 0, 150), 1.0);
            }};
}

} // namespace

// The code becomes part of the file name and so of the resource path: "DE" gives
// ":/Flags/Images/Flags/Flag_DE.png". Codes must be unique, or one picture would overwrite
// another. When an entry is taken out, the next writing run deletes its PNG as stale.
ImageKind FlagImages()
{
    ImageKind kind{QStringLiteral("Flags"), QStringLiteral("/Flags"), QStringLiteral("Images/Flags"), {}};
    kind.images.push_back(Flag(QStringLiteral("DE"), Germany));
    kind.images.push_back(Flag(QStringLiteral("UK"), UnitedKingdom));
    kind.images.push_back(Flag(QStringLiteral("US"), UnitedStates));
    kind.images.push_back(Flag(QStringLiteral("FR"), France));
    kind.images.push_back(Flag(QStringLiteral("ES"), Spain));
    kind.images.push_back(Flag(QStringLiteral("IT"), Italy));
    kind.images.push_back(Flag(QStringLiteral("CZ"), Czechia));
    kind.images.push_back(Flag(QStringLiteral("BR"), Brazil));
    kind.images.push_back(Flag(QStringLiteral("FI"), Finland));
    kind.images.push_back(Flag(QStringLiteral("JP"), Japan));
    kind.images.push_back(Flag(QStringLiteral("CN"), China));
    kind.images.push_back(Flag(QStringLiteral("KR"), Korea));
    return kind;
}
