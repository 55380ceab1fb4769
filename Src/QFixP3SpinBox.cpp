/*
 * Keeps fixed-point value, range and step in the integers of QSpinBox, converting at each call.
 * The int and double overloads of setValue, setRange and SetRaster end in the fixed-point
 * versions, which align; those of setMinimum and setMaximum go to QSpinBox unaligned. The raster
 * has no field of its own: it is the base class's single step. Set it before the bounds, since a
 * later change realigns the value but not the bounds.
 */
#include "QFixP3SpinBox.h"
#include "VZString.h"

using VZ::FixPnt3;

QFixP3SpinBox::QFixP3SpinBox(QWidget* parent) : QSpinBox(parent), outputType(VZ::FixPnt::FixP1)
{
    SetRaster(FixPnt3::Tic());
}

void QFixP3SpinBox::SetRaster(const VZ::FixPnt& raster)
{
    FixPnt3 r(raster, VZ::ROUND);
    // INVALID sorts below every value and ends up as the least step too.
    if (r < FixPnt3::Tic())
        r = FixPnt3::Tic();
    else if (r > FixPnt3::Max())
        r = FixPnt3::Max();
    if (r == GetRaster())
        return;
    // Stored before the value is touched, because setValue aligns to the raster it reads back from
    // here.
    QSpinBox::setSingleStep(r.Eject());

    const FixPnt3 v = value();
    FixPnt3 c = v;
    if (c < minimum())
        c = minimum();
    else if (c > maximum())
        c = maximum();
    // With a new raster of 0.005 a value of 1.203 moves to 1.205; an already aligned one is left
    // alone.
    if (v != VZ::Raster(c, r, VZ::ROUND))
        setValue(v);
}

void QFixP3SpinBox::SetRaster(int raster)
{
    SetRaster(FixPnt3(VZ::SInt32(raster)));
}

void QFixP3SpinBox::SetRaster(double raster)
{
    SetRaster(FixPnt3(raster, VZ::ROUND));
}

namespace {

// A missing bound (settings hold VZ::INVALID limits on purpose) is no bound:
// the end of the range on its side.
FixPnt3 LowerBound(const FixPnt3& v)
{
    return v.Eject() == VZ::INVALID ? FixPnt3::Min() : v;
}

FixPnt3 UpperBound(const FixPnt3& v)
{
    return v.Eject() == VZ::INVALID ? FixPnt3::Max() : v;
}

} // namespace

void QFixP3SpinBox::setMinimum(const VZ::FixPnt& v)
{
    // Rounding up keeps the bound inside the requested range: with raster 0.005, 1.201 becomes
    // 1.205.
    QSpinBox::setMinimum(VZ::Raster(LowerBound(FixPnt3(v, VZ::ROUND)), GetRaster(), VZ::CEIL).Eject());
}

void QFixP3SpinBox::setMaximum(const VZ::FixPnt& v)
{
    QSpinBox::setMaximum(VZ::Raster(UpperBound(FixPnt3(v, VZ::ROUND)), GetRaster(), VZ::FLOOR).Eject());
}

void QFixP3SpinBox::setMinimum(int v)
{
    QSpinBox::setMinimum(LowerBound(FixPnt3(VZ::SInt32(v))).Eject());
}

void QFixP3SpinBox::setMaximum(int v)
{
    QSpinBox::setMaximum(UpperBound(FixPnt3(VZ::SInt32(v))).Eject());
}

void QFixP3SpinBox::setMinimum(double v)
{
    QSpinBox::setMinimum(LowerBound(FixPnt3(v, VZ::ROUND)).Eject());
}

void QFixP3SpinBox::setMaximum(double v)
{
    QSpinBox::setMaximum(UpperBound(FixPnt3(v, VZ::ROUND)).Eject());
}

void QFixP3SpinBox::setRange(const VZ::FixPnt& min, const VZ::FixPnt& max)
{
    setMinimum(min);
    // Set last, so the maximum wins when the two cross: QSpinBox lowers the minimum to it, and a
    // range of 5 to 2 leaves only 2.
    setMaximum(max);
}

void QFixP3SpinBox::setRange(int min, int max)
{
    setRange(FixPnt3(VZ::SInt32(min)), FixPnt3(VZ::SInt32(max)));
}

void QFixP3SpinBox::setRange(double min, double max)
{
    setRange(FixPnt3(min, VZ::ROUND), FixPnt3(max, VZ::ROUND));
}

void QFixP3SpinBox::setValue(const VZ::FixPnt& v)
{
    FixPnt3 w(v, VZ::ROUND);
    // A missing value sorts below every value and sets the minimum.
    if (w < minimum())
        w = minimum();
    else if (w > maximum())
        w = maximum();
    // With a bound off the raster this rounding can step past it; QSpinBox then clamps once more,
    // to the bound itself.
    QSpinBox::setValue(VZ::Raster(w, GetRaster(), VZ::ROUND).Eject());
}

void QFixP3SpinBox::setValue(int v)
{
    setValue(FixPnt3(VZ::SInt32(v)));
}

void QFixP3SpinBox::setValue(double v)
{
    setValue(FixPnt3(v, VZ::ROUND));
}

QString QFixP3SpinBox::textFromValue(int raw) const
{
    const FixPnt3 v = FixPnt3::Inlay(raw);
    VZ::String text;
    // Rounds the shown text only: raw 1260 reads 1.3 with one decimal while the value stays 1.260.
    switch (outputType) {
    case VZ::FixPnt::FixP0:
        text = VZ::String::Print(VZ::FixPnt0(v, VZ::ROUND));
        break;
    case VZ::FixPnt::FixP1:
        text = VZ::String::Print(VZ::FixPnt1(v, VZ::ROUND));
        break;
    case VZ::FixPnt::FixP2:
        text = VZ::String::Print(VZ::FixPnt2(v, VZ::ROUND));
        break;
    case VZ::FixPnt::FixP3:
        text = VZ::String::Print(v);
        break;
    case VZ::FixPnt::FixP4:
        text = VZ::String::Print(VZ::FixPnt4(v, VZ::ROUND));
        break;
    case VZ::FixPnt::FixP5:
        text = VZ::String::Print(VZ::FixPnt5(v, VZ::ROUND));
        break;
    case VZ::FixPnt::FixP6:
        text = VZ::String::Print(VZ::FixPnt6(v, VZ::ROUND));
        break;
    }
    return QString::fromLatin1(text);
}

int QFixP3SpinBox::valueFromText(const QString& text) const
{
    // The way back to the raw integer: "1.2" gives 1200, with no alignment to the raster here.
    FixPnt3 v;
    VZ::String::Parse(text.toLatin1().constData(), v);
    return v.Eject();
}
