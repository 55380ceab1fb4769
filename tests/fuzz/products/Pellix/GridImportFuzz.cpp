// A grid file from a USB stick as the correction grid's editor imports it:
// any bytes read or fail cleanly, and a grid is taken only when it is
// within every limit the editor promises: at most 6 x 6 points, both axes
// rising, every point and value finite and in its range; a refused grid
// always has a message that says why.
#include "GridPointRules.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool In(double v, double lo, double hi)
{
    return std::isfinite(v) && lo <= v && v <= hi;
}

bool Rising(const QVector<double>& axis)
{
    for (int i = 1; i < axis.size(); ++i)
        if (!(axis[i - 1] < axis[i]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(GridPoints::MaxFileBytes))
        return 0;
    Function2D grid;
    const GridPoints::Read read =
        GridPoints::ReadGrid(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)), grid);
    if (read != GridPoints::Read::OK) {
        if (!grid.isEmpty())
            std::abort(); // a refused file leaves the grid alone
        return 0;
    }
    const QVector<double>& x = grid.xAxisGridPoints();
    const QVector<double>& y = grid.yAxisGridPoints();
    if (grid.isEmpty() || x.size() > GridPoints::MaxPoints || y.size() > GridPoints::MaxPoints)
        std::abort();
    const GridPoints::Verdict verdict = GridPoints::CheckGrid(grid);
    if (verdict.accepted != verdict.messages.isEmpty())
        std::abort();
    if (!verdict.accepted)
        return 0;
    if (!Rising(x) || !Rising(y))
        std::abort();
    for (int i = 0; i < x.size(); ++i)
        if (!In(x[i], GridPoints::XLo, GridPoints::XHi))
            std::abort();
    for (int j = 0; j < y.size(); ++j) {
        if (!In(y[j], GridPoints::YLo, GridPoints::YHi))
            std::abort();
        for (int i = 0; i < x.size(); ++i)
            if (!In(grid.gridPointValue(i, j), GridPoints::ValueLo, GridPoints::ValueHi))
                std::abort();
    }
    // The taken grid is written as the grid file and read at the next start.
    Function2D again;
    if (!again.fromString(grid.toString()) || again.isEmpty())
        std::abort();
    for (int i = 0; i < x.size(); ++i)
        (void)grid.value(x[i], y.last() + 1);
    return 0;
}
