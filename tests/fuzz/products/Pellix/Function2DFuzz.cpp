// Pellix's grid text form, read from the memory card and from USB sticks:
// any text reads or fails cleanly, and a grid that was read writes a text
// that reads back to the same grid.
#include "Function2D.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Function2D f;
    if (!f.fromString(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    const int nx = f.xAxisGridPoints().size(), ny = f.yAxisGridPoints().size();
    if (f.isEmpty() != (nx == 0 || ny == 0))
        std::abort();
    if (!f.isEmpty()) {
        // Corners, the middle and beyond both ends: no fault, whatever the
        // order of the axes.
        const double xs[] = {f.xAxisGridPoints().first(), f.xAxisGridPoints().last(), -1e9, 1e9};
        const double ys[] = {f.yAxisGridPoints().first(), f.yAxisGridPoints().last(), -1e9, 1e9};
        for (double x : xs)
            for (double y : ys)
                (void)f.value(x, y);
        (void)f.value((xs[0] + xs[1]) / 2, (ys[0] + ys[1]) / 2);
    }
    // The tag may not survive ('#' gains a blank); the grid must.
    f.tag().clear();
    const QString text = f.toString();
    Function2D g;
    if (!g.fromString(text) || g.xAxisGridPoints().size() != nx || g.yAxisGridPoints().size() != ny)
        std::abort();
    // Writing rounds to three decimals, and a value that rounds to zero from
    // below is written "-0.000" only the first time (it reads back as -0, which
    // is written "0.000"): from the second writing on, the text is stable.
    const QString again = g.toString();
    Function2D h;
    if (!h.fromString(again) || h.toString() != again)
        std::abort();
    return 0;
}
