/*
 * Keeps a grid as two axes and one flat vector of values, interpolates in it and converts it to
 * and from text. setAxisGridPoints() sizes the vector, so axes come before values. For a lookup,
 * indexesFor() finds the neighbouring points on each axis and value() blends their four values.
 * The text lists the highest y index first and the x axis last; fromString() undoes that order and
 * replaces the object only once everything has been read.
 */
#include "Function2D.h"

#include "VZTypeDefs.h"

#include <QStringList>
#include <cmath>

namespace {

// The lower and upper index of the grid interval that holds v on an
// ascending axis: both the same on a grid point and outside the axis.
void indexesFor(const QVector<double>& axis, double v, int& lower, int& upper)
{
    const int n = axis.size();
    VZ_ASSERT(n > 0);
    if (v < axis[0]) {
        lower = upper = 0;
        return;
    }
    // The last point not above v.
    int lo = 0, hi = n - 1, mid;
    // On the axis 0, 10, 20 the value 15 first tries index 1 and moves lo to 2, then tries index 2
    // and moves hi to 1, which ends the loop with lower 1 and upper 2. For 10 the first try hits
    // and both become 1; for 25 both become 2.
    do {
        mid = lo + (hi - lo) / 2;
        if (v > axis[mid])
            lo = mid + 1;
        else if (v < axis[mid])
            hi = mid - 1;
        else
            hi = mid;
    } while (hi != mid && hi >= lo);
    lower = hi < 0 ? 0 : hi;
    upper = v > axis[lower] && lower < n - 1 ? lower + 1 : lower;
}

QString Number(double v)
{
    // arg() formats in the C locale here, which ReadNumber() relies on. Digits after the third
    // decimal are lost in the text: 0.12345 comes back as 0.123.
    return QStringLiteral("%1").arg(v, 8, 'f', 3);
}

// A finite number in the C locale; infinity and NaN are no grid values.
bool ReadNumber(const QString& text, double& v)
{
    bool ok = false;
    v = text.toDouble(&ok);
    return ok && std::isfinite(v);
}

const QChar Blank(QLatin1Char(' '));

} // namespace

Function2D::Function2D() : QObject(nullptr) {}

// A QObject cannot be copied, so the base is built anew and the data copied by hand. A new data
// member has to be added here and in operator=.
Function2D::Function2D(const Function2D& other)
    : QObject(nullptr), xAxis(other.xAxis), yAxis(other.yAxis), values(other.values), tagText(other.tagText)
{
}

Function2D& Function2D::operator=(const Function2D& other)
{
    xAxis = other.xAxis;
    yAxis = other.yAxis;
    values = other.values;
    tagText = other.tagText;
    return *this;
}

Function2D::~Function2D() = default;

double& Function2D::gridPointValue(int ix, int iy)
{
    // Both indexes are checked singly, since an ix that is too large could still hit a valid
    // element, that of the next row.
    VZ_ASSERT(ix >= 0 && ix < xAxis.size() && iy >= 0 && iy < yAxis.size());
    // Row by row along x: with 3 x points, (2, 1) is element 2 + 1 * 3 = 5.
    return values[size_t(ix) + size_t(iy) * size_t(xAxis.size())];
}

const double& Function2D::gridPointValue(int ix, int iy) const
{
    VZ_ASSERT(ix >= 0 && ix < xAxis.size() && iy >= 0 && iy < yAxis.size());
    return values[size_t(ix) + size_t(iy) * size_t(xAxis.size())];
}

void Function2D::setAxisGridPoints(const QVector<double>& x, const QVector<double>& y)
{
    xAxis = x;
    yAxis = y;
    values.assign(size_t(x.size()) * size_t(y.size()), 0.0);
}

double Function2D::value(double x, double y) const
{
    VZ_ASSERT(!isEmpty());
    int ix0, ix1, iy0, iy1;
    indexesFor(xAxis, x, ix0, ix1);
    indexesFor(yAxis, y, iy0, iy1);
    const double x0 = xAxis[ix0], x1 = xAxis[ix1], y0 = yAxis[iy0], y1 = yAxis[iy1];
    // p and q lie on the lower y line, r and s on the upper one. With x points 10 and 20, y points
    // 900 and 1100, p = 0.1, q = r = 0.2 and s = 0.3, the input (15, 1000) gives a = 0.15, b =
    // 0.25 and the result 0.2.
    const double p = gridPointValue(ix0, iy0), q = gridPointValue(ix1, iy0);
    const double r = gridPointValue(ix0, iy1), s = gridPointValue(ix1, iy1);
    // Interpolation only strictly between two different points: no division
    // by zero.
    double a, b;
    // Also taken on a grid point and below the axis, where both indexes are the same.
    if (x <= x0) {
        a = p;
        b = r;
    } else if (x >= x1) {
        a = q;
        b = s;
    } else {
        a = p + (x - x0) * (q - p) / (x1 - x0);
        b = r + (x - x0) * (s - r) / (x1 - x0);
    }
    if (y <= y0)
        return a;
    if (y >= y1)
        return b;
    return a + (y - y0) * (b - a) / (y1 - y0);
}

void Function2D::clear()
{
    xAxis.clear();
    yAxis.clear();
    values.clear();
    tagText.clear();
}

QString Function2D::toString() const
{
    const QString eol = QStringLiteral("\r\n");
    const int nx = xAxis.size(), ny = yAxis.size();
    QString text = QStringLiteral("# 2D funktion %1x%2 gridpoints").arg(nx).arg(ny) + eol + eol;
    text += QStringLiteral("tag: \"") + tagText + QLatin1Char('"') + eol + eol;
    text += QStringLiteral("#      .") + eol;
    text += QStringLiteral("#   Y /|\\") + eol;
    text += QStringLiteral("#      |") + eol;
    text += QStringLiteral("#    --+--> X") + eol;
    text += QStringLiteral("#      |") + eol + eol;
    for (int iy = ny - 1; iy >= 0; --iy) {
        text += QStringLiteral("  ") + Number(yAxis[iy]) + Blank;
        for (int ix = 0; ix < nx; ++ix)
            text += QLatin1Char('|') + Number(gridPointValue(ix, iy)) + Blank;
        text += eol;
    }
    text += QStringLiteral("#----------");
    for (int ix = 0; ix < nx; ++ix)
        text += QStringLiteral("+---------");
    text += eol;
    // Two blanks, 8 characters of number and one blank make the 11 columns before the first '|' of
    // a row, so the x values stand under their columns.
    text += QString(11, Blank);
    for (int ix = 0; ix < nx; ++ix)
        text += QLatin1Char('|') + Number(xAxis[ix]) + Blank;
    text += eol;
    return text;
}

bool Function2D::fromString(const QString& source)
{
    QString text = source;
    // CR LF becomes two line ends; the empty line between them is dropped by the split.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\t'), Blank);
    text.replace(QLatin1Char('\f'), Blank);
    text.replace(QLatin1Char('#'), QStringLiteral(" #"));

    QString tag;
    QStringList data;
    for (const QString& raw : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Handled before '|' is replaced, so a tag keeps that character.
        if (line.startsWith(QLatin1String("tag"))) {
            const QStringList pieces = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
            if (pieces.size() >= 2) {
                const QString quoted = pieces[1].trimmed();
                if (!quoted.startsWith(QLatin1Char('"')) || !quoted.endsWith(QLatin1Char('"')))
                    return false;
                tag = quoted.mid(1, quoted.size() - 2);
            }
            continue;
        }
        line.replace(QLatin1Char('|'), Blank);
        line = line.trimmed();
        if (!line.isEmpty())
            data.append(line);
    }

    QVector<double> x, y;
    // Text without any data line is no error: it gives an empty function and true. Callers that
    // need points must ask isEmpty().
    if (!data.isEmpty()) {
        // The last data line is the x axis; taking it off leaves only the rows of y points in
        // data.
        for (const QString& piece : data.takeLast().split(Blank, Qt::SkipEmptyParts)) {
            double v;
            if (!ReadNumber(piece, v))
                return false;
            x.append(v);
        }
    }
    // Every row is checked before the values are allocated, so their number
    // is bounded by the text's length.
    QVector<QStringList> rows;
    for (const QString& line : data) {
        const QStringList pieces = line.split(Blank, Qt::SkipEmptyParts);
        // One y value and one value for each x point: 3 x points ask for 4 numbers.
        if (pieces.size() != x.size() + 1)
            return false;
        rows.append(pieces);
    }
    // Runs from the last row up, so that the lowest row gets y index 0. The values below follow
    // the same rule with ny - 1 - row: of 2 rows, row 0 has y index 1.
    for (int k = rows.size() - 1; k >= 0; --k) {
        double v;
        if (!ReadNumber(rows[k][0], v))
            return false;
        y.append(v);
    }

    Function2D f;
    f.setAxisGridPoints(x, y);
    f.tagText = tag;
    const int ny = rows.size();
    for (int row = 0; row < ny; ++row) {
        for (int ix = 0; ix < x.size(); ++ix) {
            if (!ReadNumber(rows[row][ix + 1], f.gridPointValue(ix, ny - 1 - row)))
                return false;
        }
    }
    *this = f;
    return true;
}
