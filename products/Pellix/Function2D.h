#pragma once
// A function of two variables given by its values at the points of a
// rectangular grid, interpolated bilinearly between them and held at the
// value of the nearest edge outside the grid; with a text form for files.
// The driver holds one as the ambient-air-pressure correction of the Novec
// 4710 reading: x the uncorrected content in percent, y the air pressure in
// hPa, the value the correction in percent that is subtracted.
//
// Text form (every line ends with CR LF; numbers right-aligned in 8
// characters with 3 decimals):
//
//     # 2D funktion 3x2 gridpoints
//
//     tag: "factory"
//
//     #      .
//     #   Y /|\           (five comment lines drawing the axes)
//     ...
//       1100.000 |   0.100 |   0.200 |   0.300       one row per y point,
//        900.000 |   0.000 |   0.100 |   0.200       the largest first
//     #----------+---------+---------+---------
//                |   0.000 |  10.000 |  20.000       the x axis
#include <QObject>
#include <QString>
#include <QVector>
#include <vector>

class Function2D : public QObject
{
    Q_OBJECT

public:
    // Empty: no grid points, no values, no tag.
    Function2D();
    // Copies axes, values and tag; the copy is a new object without parent.
    Function2D(const Function2D& other);
    Function2D& operator=(const Function2D& other);
    ~Function2D() override;

    // No values: one of the axes has no point.
    bool isEmpty() const { return values.empty(); }
    const QVector<double>& xAxisGridPoints() const { return xAxis; }
    const QVector<double>& yAxisGridPoints() const { return yAxis; }
    // The value at x index ix and y index iy.
    double& gridPointValue(int ix, int iy);
    const double& gridPointValue(int ix, int iy) const;
    QString& tag() { return tagText; }
    const QString& tag() const { return tagText; }

    // New axes with every value 0. Interpolation expects ascending axes;
    // this class does not insist on them.
    void setAxisGridPoints(const QVector<double>& x, const QVector<double>& y);
    // The interpolated value; only for a function that is not empty.
    double value(double x, double y) const;
    void clear();

    QString toString() const;
    // Reads the text form (lines may end with CR LF, LF or CR; tabs, blanks
    // and '|' separate the numbers; comments start with '#'). True with the
    // object replaced, or false with the object unchanged. Numbers are read
    // in the C locale and must be finite.
    bool fromString(const QString& text);

private:
    QVector<double> xAxis;
    QVector<double> yAxis;
    std::vector<double> values; // value (ix, iy) at ix + iy x nx
    QString tagText;
};
