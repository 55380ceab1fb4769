#pragma once
// The contrast of two colours as a reader sees them: the ratio of their
// relative luminances, each lightened by 0.05, from 1 (the same) to 21
// (black and white). A text wants 4.5 at least against its background.
#include <QColor>
#include <QtMath>
#include <algorithm>

// front composited over back: what a translucent colour shows over what lies
// under it.
inline QColor Over(const QColor& front, const QColor& back)
{
    const qreal a = front.alphaF();
    return QColor::fromRgbF(front.redF() * a + back.redF() * (1 - a),
                            front.greenF() * a + back.greenF() * (1 - a),
                            front.blueF() * a + back.blueF() * (1 - a));
}

inline qreal Luminance(const QColor& c)
{
    auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline qreal Contrast(const QColor& a, const QColor& b)
{
    const qreal la = Luminance(a) + 0.05;
    const qreal lb = Luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}
