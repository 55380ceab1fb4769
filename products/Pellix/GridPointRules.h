#pragma once
// The decisions of the correction grid's editor, apart from its widgets: the
// texts of its table, how a grid file from a USB stick is read, and whether
// its grid may become the one in use. The texts are translated in the
// editor's context.
#include "Function2D.h"

#include <QString>
#include <QStringList>

namespace GridPoints {

// A grid file larger than this is not read, a text longer than this (in
// characters) not written.
constexpr int MaxFileBytes = 1048576;
// At most this many points on either axis.
constexpr int MaxPoints = 6;

// Where the points and the values of an imported grid must lie (bounds
// allowed): x the Novec 4710 content in percent, y the air pressure in hPa,
// the value the correction in percent.
constexpr double XLo = 0, XHi = 100;
constexpr double YLo = 500, YHi = 1500;
constexpr double ValueLo = -9.999, ValueHi = 9.999;

// A number as the table shows it: three decimals, then the trailing '0's
// and a trailing '.' dropped (3.850 "3.85", 950.000 "950", 0.000 "0").
QString Print(double v);

// A number in a message: the shortest general form with up to six
// significant digits.
QString MessageNumber(double v);

// What became of reading a grid file's text.
enum class Read
{
    OK,
    NOT_PARSED, // not the grid text form, or no grid in it (comments only)
    TOO_LARGE   // more than MaxPoints on an axis
};

// Reads the text of a grid file into grid (replaced only with OK). A text
// that reads but holds no value is refused as not parsed: taken, it would
// switch the correction off now and bring the factory table back at the
// next start.
Read ReadGrid(const QString& text, Function2D& grid);

// The checks of an imported grid, in their order, with one message for each
// point or value out of its range, and the order of each axis. The grid may
// be taken only when no message was given.
struct Verdict
{
    QStringList messages;
    bool accepted = false;
};
Verdict CheckGrid(const Function2D& grid);

} // namespace GridPoints
