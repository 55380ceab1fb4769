/*
 * Turns the text of a correction grid file into a grid and decides whether that grid may be used.
 * ReadGrid settles form and size, and CheckGrid then judges the x axis, the y axis and the values
 * in that order, collecting messages as it goes. It stops early where an axis is out of order or y
 * points are out of range. No state is kept between calls.
 */
#include "GridPointRules.h"

#include <QCoreApplication>

namespace GridPoints {

namespace {

// Looks the text up at run time in the editor's context. The literals below are marked with
// QT_TRANSLATE_NOOP under the same context name; if the two names differ, the German source text
// is shown.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DlgGridPointArray2D", text);
}

// NaN lies in no range.
bool Within(double v, double lo, double hi)
{
    return lo <= v && v <= hi;
}

// Strictly ascending: equal neighbours fail, and so does a NaN beside another point, because the
// comparison is negated. An axis of no point or one point passes.
bool Ascending(const QVector<double>& axis)
{
    for (int i = 1; i < axis.size(); ++i) {
        if (!(axis[i - 1] < axis[i]))
            return false;
    }
    return true;
}

// One message for each point of axis out of lo .. hi; true when there was any.
bool CheckAxis(const QVector<double>& axis, double lo, double hi, const char* text, QStringList& messages)
{
    bool out = false;
    for (int i = 0; i < axis.size(); ++i) {
        if (Within(axis[i], lo, hi))
            continue;
        out = true;
        // Each arg call fills the lowest marker left, so the order matters: 120 as the second x
        // point gives 2, 120, 0 and 100.
        messages
            << Tr(text).arg(i + 1).arg(MessageNumber(axis[i])).arg(MessageNumber(lo)).arg(MessageNumber(hi));
    }
    return out;
}

} // namespace

QString Print(double v)
{
    QString text = QString::number(v, 'f', 3);
    // Zeros are dropped only behind a decimal point: "950.000" becomes "950." and then "950",
    // while "nan" has no point and stays.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // -0.0004 rounds to "-0.000": no sign on a zero.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString MessageNumber(double v)
{
    return QString::number(v, 'g', 6);
}

Read ReadGrid(const QString& text, Function2D& grid)
{
    Function2D read;
    if (!read.fromString(text))
        return Read::NOT_PARSED;
    // Too many points is the message even when no row of values follows.
    if (read.xAxisGridPoints().size() > MaxPoints || read.yAxisGridPoints().size() > MaxPoints)
        return Read::TOO_LARGE;
    if (read.isEmpty())
        return Read::NOT_PARSED;
    grid = read;
    return Read::OK;
}

Verdict CheckGrid(const Function2D& grid)
{
    Verdict verdict;
    QStringList& messages = verdict.messages;
    const QVector<double>& x = grid.xAxisGridPoints();
    const QVector<double>& y = grid.yAxisGridPoints();

    const bool xOut = CheckAxis(
        x, XLo, XHi,
        QT_TRANSLATE_NOOP(
            "DlgGridPointArray2D",
            "<b>Fehler</b>:<p>%1. X-Achsen-Stützstelle %2 außerhalb des gültigen Bereiches von %3 .. %4."),
        messages);
    if (!Ascending(x)) {
        messages << Tr(QT_TRANSLATE_NOOP("DlgGridPointArray2D",
                                         "<b>Fehler</b>:<p>X-Achsen-Stützstellen sind nicht aufsteigend."));
        return verdict;
    }
    bool yOut = false;
    // After an x point out of range the range of y is not checked and yOut stays false. The order
    // of y and the values are still looked at, and the x messages refuse the grid in the end.
    if (!xOut) {
        yOut = CheckAxis(y, YLo, YHi,
                         QT_TRANSLATE_NOOP("DlgGridPointArray2D",
                                           "<b>Fehler</b>:<p>%1. Y-Achsen-Stützstelle %2 "
                                           "außerhalb des gültigen Bereiches von %3 .. %4."),
                         messages);
    }
    if (!Ascending(y)) {
        messages << Tr(QT_TRANSLATE_NOOP("DlgGridPointArray2D",
                                         "<b>Fehler</b>:<p>Y-Achsen-Stützstellen sind nicht aufsteigend."));
        return verdict;
    }
    if (yOut)
        return verdict;
    for (int iy = 0; iy < y.size(); ++iy) {
        for (int ix = 0; ix < x.size(); ++ix) {
            const double v = grid.gridPointValue(ix, iy);
            if (Within(v, ValueLo, ValueHi))
                continue;
            messages << Tr(QT_TRANSLATE_NOOP("DlgGridPointArray2D",
                                             "<b>Fehler</b>:<p>Stützstelle(%1,%2) mit Wert %3 außerhalb des "
                                             "gültigen Bereiches von %4 .. %5."))
                            .arg(ix + 1)
                            .arg(iy + 1)
                            .arg(MessageNumber(v))
                            .arg(MessageNumber(ValueLo))
                            .arg(MessageNumber(ValueHi));
        }
    }
    // Any range message ends the import: an axis point out of its range
    // would otherwise slip through with the values that follow it.
    verdict.accepted = messages.isEmpty();
    return verdict;
}

} // namespace GridPoints
