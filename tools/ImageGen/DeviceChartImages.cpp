// Pictures of the device tab: the gas path of the instrument as a flow chart
// (700 x 300; the valve, compressor, pressure and depot widgets of the tab
// are laid over it at fixed positions, so the drawing follows them), the
// valve, fan and compressor buttons and the two view switches.
#include "Images.h"
#include "Paint.h"

#include <QtMath>

using namespace Paint;

namespace {

// Centres of the widgets on the chart (their 44 x 44 buttons cover the pipe).
const QPointF MainValve(88, 95);
const QPointF InletValve(172, 165);
const QPointF PrOutletValve(72, 230);
const QPointF FanValve(178, 230);
const QPointF OutletValve(472, 131);
const QPointF DepotValve(574, 130);
const QPointF FreerunValve(571, 230);
const QPointF Compressor(642, 231);
const QRectF SensorCell(214, 28, 221, 234);
const QRectF Depot(612, 90, 58, 88);

const qreal ManifoldX = 125; // the inlet manifold behind the main valve
const qreal BackY = 190;     // the back line behind the sensor cell
const qreal ReturnY = 286;   // compressor back to the inlet
const qreal DepotJoinX = 515;

void Pipe(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    p.strokePath(path, QPen(QColor(20, 22, 26), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PipeLine(QPainter& p, std::initializer_list<QPointF> points, const QColor& colour = Col::Pipe)
{
    Pipe(p, PolyLine(points), colour);
}

void Junction(QPainter& p, QPointF at, const QColor& colour = Col::Pipe)
{
    p.fillPath(Circle(at, 4.5), colour);
}

void Port(QPainter& p, QPointF at, const QString& number)
{
    const QPainterPath ring = Circle(at, 11);
    p.fillPath(ring, VGrad(at.y() - 11, at.y() + 11, {{0, QColor(70, 74, 82)}, {1, QColor(34, 36, 42)}}));
    Outline(p, ring, Col::Pipe, 2.0);
    p.fillPath(Text(number, 14, true, at), QColor(235, 235, 235));
}

// A round pressure gauge with its stub down (or sideways) to the pipe at joint.
void Gauge(QPainter& p, QPointF at, QPointF joint, const QColor& colour, bool absolute)
{
    Pipe(p, QPainterPath(at), colour);
    QPainterPath stub(at);
    stub.lineTo(joint);
    p.strokePath(stub, QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
    Junction(p, joint, colour);
    const qreal r = 11;
    const QPainterPath dial = Circle(at, r);
    p.fillPath(dial, VGrad(at.y() - r, at.y() + r, {{0, QColor(238, 238, 232)}, {1, QColor(170, 172, 168)}}));
    Outline(p, dial, colour, 2.0);
    for (int i = 0; i <= 4; ++i) {
        const qreal a = qDegreesToRadians(210.0 - 60.0 * i);
        p.fillPath(Line(QPointF(at.x() + 6.5 * qCos(a), at.y() - 6.5 * qSin(a)),
                        QPointF(at.x() + 8.5 * qCos(a), at.y() - 8.5 * qSin(a)), 1.2),
                   QColor(40, 40, 40));
    }
    const qreal needle = qDegreesToRadians(55.0);
    p.fillPath(Line(at, QPointF(at.x() + 7.5 * qCos(needle), at.y() - 7.5 * qSin(needle)), 1.6),
               Col::DarkRed);
    p.fillPath(Circle(at, 1.8), QColor(40, 40, 40));
    if (absolute)
        p.fillPath(TextAt(QStringLiteral("Abs."), 11, false, QPointF(at.x() + r + 4, at.y() + 4)), colour);
}

// Air leaves the instrument here: the pipe ends in an arrow and a grille.
void Vent(QPainter& p, QPointF from, qreal length, const QColor& colour)
{
    PipeLine(p, {from, from + QPointF(0, length)}, colour);
    const QPointF tip = from + QPointF(0, length + 8);
    p.fillPath(Arrowhead(QRectF(tip.x() - 6, tip.y() - 8, 12, 8), DOWN), colour);
    for (int i = 0; i < 3; ++i) {
        const qreal w = 16 - 5 * i;
        p.fillRect(QRectF(tip.x() - w / 2, tip.y() + 2 + 3 * i, w, 1.5), colour);
    }
}

// Keeps the flow from the inlet back to the compressor: a seat and a ball.
void CheckValve(QPainter& p, QPointF at)
{
    const QPainterPath seat =
        Polygon({{at.x() + 8, at.y() - 9}, {at.x() + 8, at.y() + 9}, {at.x() - 4, at.y()}});
    p.fillPath(Circle(at, 12), QColor(16, 18, 22));
    Outline(p, seat, Col::Pipe, 2.0);
    p.fillPath(Circle(QPointF(at.x() - 4, at.y()), 4.5), Col::Pipe);
    p.fillRect(QRectF(at.x() - 11, at.y() - 9, 2.5, 18), Col::Pipe);
}

void DrawCell(QPainter& p)
{
    const QPainterPath cell = Rounded(SensorCell, 16);
    p.fillPath(cell, VGrad(SensorCell.top(), SensorCell.bottom(),
                           {{0, QColor(30, 34, 42)}, {1, QColor(14, 16, 20)}}));
    p.strokePath(cell, QPen(Col::Pipe, 2.5));
    // Sensor heads along the cell's edges.
    for (int i = 0; i < 6; ++i) {
        const qreal x = SensorCell.left() + 28 + i * 35;
        p.fillPath(Rounded(QRectF(x - 7, SensorCell.top() - 5, 14, 9), 2), QColor(70, 74, 82));
        p.strokePath(Rounded(QRectF(x - 7, SensorCell.top() - 5, 14, 9), 2), QPen(Col::Pipe, 1.2));
    }
}

void DrawDepot(QPainter& p)
{
    const QPainterPath tank = Rounded(Depot, 14);
    p.fillPath(tank,
               HGrad(Depot.left(), Depot.right(),
                     {{0, QColor(60, 64, 72)}, {0.35, QColor(120, 126, 136)}, {1, QColor(40, 42, 48)}}));
    p.strokePath(tank, QPen(Col::Pipe, 2.5));
    // Window of the level gauge.
    p.fillRect(QRectF(627.5, 101.5, 28, 63), QColor(10, 10, 12));
}

void Chart(QPainter& p, const QSize& s, bool inspection)
{
    p.fillRect(QRect(QPoint(0, 0), s), VGrad(0, s.height(), {{0, QColor(14, 16, 22)}, {1, QColor(0, 0, 0)}}));
    const QColor dim = Col::PipeDim;

    // Inlet side: port 1 through the main valve into the manifold, from which
    // the inlet valve feeds the sensor cell and the pressure outlet leads to port 2.
    PipeLine(p, {{25, MainValve.y()}, {ManifoldX, MainValve.y()}, {ManifoldX, ReturnY}});
    PipeLine(p, {{ManifoldX, InletValve.y()}, {SensorCell.left(), InletValve.y()}});
    PipeLine(p, {{25, PrOutletValve.y()}, {ManifoldX, PrOutletValve.y()}});
    if (inspection) {
        // Valve VL (fan 1) lets the manifold breathe; P5 reads behind it.
        PipeLine(p, {{ManifoldX, FanValve.y()}, {203, FanValve.y()}}, dim);
        Vent(p, QPointF(203, FanValve.y()), 26, dim);
    }

    // Outlet side: the cell through the outlet valve into the back line, which
    // leads to the depot valve, the free-run valve and the compressor.
    PipeLine(p, {{SensorCell.right(), 70},
                 {OutletValve.x(), 70},
                 {OutletValve.x(), BackY},
                 {Compressor.x(), BackY},
                 {Compressor.x(), Compressor.y()}});
    PipeLine(p, {{DepotJoinX, BackY}, {DepotJoinX, DepotValve.y()}, {Depot.left(), DepotValve.y()}});
    PipeLine(p, {{FreerunValve.x(), BackY}, {FreerunValve.x(), 264}});
    Vent(p, QPointF(FreerunValve.x(), 264), 2, Col::Pipe);
    PipeLine(p, {{Compressor.x(), Compressor.y()}, {Compressor.x(), ReturnY}, {ManifoldX, ReturnY}});
    CheckValve(p, QPointF(330, ReturnY));
    // Depot to port 3 for an external container.
    PipeLine(p, {{641, Depot.top()}, {641, 55}, {675, 55}});

    DrawCell(p);
    DrawDepot(p);

    for (const QPointF& j : {QPointF(ManifoldX, InletValve.y()), QPointF(ManifoldX, PrOutletValve.y()),
                             QPointF(DepotJoinX, BackY), QPointF(FreerunValve.x(), BackY)})
        Junction(p, j);
    if (inspection)
        Junction(p, QPointF(ManifoldX, FanValve.y()));

    Port(p, QPointF(14, MainValve.y()), QStringLiteral("1"));
    Port(p, QPointF(14, PrOutletValve.y()), QStringLiteral("2"));
    Port(p, QPointF(686, 55), QStringLiteral("3"));

    // Absolute pressure at port 1: compartment and inlet.
    Gauge(p, QPointF(45, 62), QPointF(45, MainValve.y()), Col::Pipe, true);
    Gauge(p, QPointF(ManifoldX, 62), QPointF(ManifoldX, MainValve.y()), Col::Pipe, true);
    if (inspection) {
        Gauge(p, QPointF(OutletValve.x(), 52), QPointF(OutletValve.x(), 70), dim, false); // operation P3
        Gauge(p, QPointF(540, 232), QPointF(540, BackY), dim, false);                     // back P2
        Gauge(p, QPointF(612, 66), QPointF(641, 66), dim, false);                         // depot P4
    }
}

// --- Buttons laid over the chart. A valve is the usual bow-tie with its
// actuator; open it shows a green, lit passage, closed a dark one.

void Valve(QPainter& p, bool vertical, bool open, bool failure)
{
    p.save();
    if (vertical) {
        p.translate(40, 0);
        p.rotate(90);
    }
    const QColor body = open ? Col::Green : QColor(70, 74, 82);
    QPainterPath stubs = Line(QPointF(1, 22), QPointF(7, 22), 4, Qt::FlatCap);
    stubs = stubs.united(Line(QPointF(33, 22), QPointF(39, 22), 4, Qt::FlatCap));
    QPainterPath tie = Polygon({{7, 11}, {20, 22}, {7, 33}}).united(Polygon({{33, 11}, {20, 22}, {33, 33}}));
    QPainterPath stem = Line(QPointF(20, 22), QPointF(20, 8), 2.4, Qt::FlatCap);
    stem = stem.united(Rounded(QRectF(13, 4, 14, 5), 1.5));
    if (failure)
        p.setOpacity(0.35);
    Emboss(p, stubs, Col::Ink);
    Emboss(p, stem, Col::Ink);
    const QColor top = open ? QColor(120, 230, 120) : QColor(130, 136, 146);
    Emboss(p, tie, VGrad(11, 33, {{0, top}, {1, body}}));
    Outline(p, tie, QColor(24, 26, 30), 1.4);
    if (open)
        p.fillPath(Line(QPointF(4, 22), QPointF(36, 22), 2.2), QColor(255, 255, 255, 220));
    else
        p.fillPath(Line(QPointF(20, 14), QPointF(20, 30), 2.4, Qt::FlatCap), QColor(24, 26, 30));
    p.restore();
    if (failure) {
        p.setOpacity(1);
        FailureMark(p, QRectF(8, 8, 24, 24));
    }
}

Image ValveImage(const QString& name, bool vertical, bool open, bool failure)
{
    return {name, QSize(40, 40), [=](QPainter& p, const QSize&) { Valve(p, vertical, open, failure); }};
}

void CompressorGlyph(QPainter& p, bool on, bool failure)
{
    const QPointF c(29, 29);
    if (failure)
        p.setOpacity(0.35);
    Emboss(p, Line(QPointF(1, 29), QPointF(8, 29), 4, Qt::FlatCap), Col::Ink);
    Emboss(p, Line(QPointF(50, 29), QPointF(57, 29), 4, Qt::FlatCap), Col::Ink);
    const QPainterPath housing = Circle(c, 21);
    const QColor top = on ? QColor(255, 196, 90) : QColor(170, 174, 182);
    const QColor bottom = on ? QColor(230, 110, 0) : QColor(96, 100, 110);
    Emboss(p, housing, VGrad(8, 50, {{0, top}, {1, bottom}}));
    Outline(p, housing, QColor(24, 26, 30), 2.0);
    // The pump's triangle points along the flow.
    const QPainterPath tri = Polygon({{19, 13}, {47, 29}, {19, 45}}).intersected(Circle(c, 20));
    p.fillPath(tri, on ? QColor(255, 244, 220) : QColor(60, 64, 72));
    Outline(p, tri, QColor(24, 26, 30), 1.2);
    if (failure) {
        p.setOpacity(1);
        FailureMark(p, QRectF(15, 15, 28, 28));
    }
}

Image CompressorImage(const QString& name, bool on, bool failure)
{
    return {name, QSize(58, 58), [=](QPainter& p, const QSize&) { CompressorGlyph(p, on, failure); }};
}

// --- View switches (48 x 44): the sensor read-outs, and the flow chart.

void SensorsView(QPainter& p, bool on)
{
    for (int row = 0; row < 3; ++row) {
        const qreal y = 5 + row * 12.5;
        Emboss(p, Rounded(QRectF(3, y + 2, 10, 5), 1.5), on ? Col::Blue : Col::InkOff);
        const QPainterPath box = Rounded(QRectF(16, y, 29, 9.5), 2);
        Emboss(p, box, on ? QColor(250, 250, 246) : QColor(196, 196, 196));
        Outline(p, box, on ? Col::Ink : Col::InkOff, 1.2);
        p.fillRect(QRectF(30, y + 3, 12, 3.5), on ? Col::Ink : Col::InkOff);
    }
}

void ChartView(QPainter& p, bool on)
{
    const QColor ink = on ? Col::Ink : Col::InkOff;
    QPainterPath pipes(QPointF(2, 12));
    pipes.lineTo(30, 12);
    pipes.lineTo(30, 32);
    pipes.lineTo(12, 32);
    pipes.moveTo(30, 22);
    pipes.lineTo(38, 22);
    Emboss(p, Stroke(pipes, 2.6), ink);
    const QPainterPath tie =
        Polygon({{9, 6}, {16, 12}, {9, 18}}).united(Polygon({{23, 6}, {16, 12}, {23, 18}}));
    Emboss(p, tie, on ? Col::Green : Col::InkOff);
    Outline(p, tie, ink, 1.0);
    const QPainterPath tank = Rounded(QRectF(37, 12, 9, 22), 3);
    Emboss(p, tank, on ? QColor(120, 170, 230) : QColor(180, 180, 180));
    Outline(p, tank, ink, 1.2);
    const QPainterPath pump = Circle(QPointF(10, 32), 6);
    Emboss(p, pump, on ? Col::Orange : QColor(180, 180, 180));
    Outline(p, pump, ink, 1.2);
}

} // namespace

ImageKind DeviceChartImages()
{
    ImageKind kind{QStringLiteral("DeviceChart"), QStringLiteral("/TImg"), QStringLiteral("Images"), {}};
    kind.images.push_back({QStringLiteral("Device_Chart_A.png"), QSize(700, 300),
                           [](QPainter& p, const QSize& s) { Chart(p, s, false); }});
    kind.images.push_back({QStringLiteral("Device_Chart_B.png"), QSize(700, 300),
                           [](QPainter& p, const QSize& s) { Chart(p, s, true); }});
    kind.images.push_back(ValveImage(QStringLiteral("ValveH0_A.png"), false, false, false));
    kind.images.push_back(ValveImage(QStringLiteral("ValveH1_A.png"), false, true, false));
    kind.images.push_back(ValveImage(QStringLiteral("ValveH0_P.png"), false, false, true));
    kind.images.push_back(ValveImage(QStringLiteral("ValveV0_A.png"), true, false, false));
    kind.images.push_back(ValveImage(QStringLiteral("ValveV1_A.png"), true, true, false));
    kind.images.push_back(ValveImage(QStringLiteral("ValveV0_P.png"), true, false, true));
    kind.images.push_back(CompressorImage(QStringLiteral("Compressor0_A.png"), false, false));
    kind.images.push_back(CompressorImage(QStringLiteral("Compressor1_A.png"), true, false));
    kind.images.push_back(CompressorImage(QStringLiteral("Compressor0_P.png"), false, true));
    kind.images.push_back({QStringLiteral("ViewSensors_A.png"), QSize(48, 44),
                           [](QPainter& p, const QSize&) { SensorsView(p, true); }});
    kind.images.push_back({QStringLiteral("ViewSensors_B.png"), QSize(48, 44),
                           [](QPainter& p, const QSize&) { SensorsView(p, false); }});
    kind.images.push_back({QStringLiteral("ViewChart_A.png"), QSize(48, 44),
                           [](QPainter& p, const QSize&) { ChartView(p, true); }});
    kind.images.push_back({QStringLiteral("ViewChart_B.png"), QSize(48, 44),
                           [](QPainter& p, const QSize&) { ChartView(p, false); }});
    return kind;
}
