/*
 * Holds the five correction points as named members and as a row of ten positions, which the
 * lookup and the text form both walk. The position operator joins the two views, so the order of
 * the member table decides what is interpolated and what is stored.
 */
#include "InfluenceMatrix.h"

#include "BiC.h"
#include "VZList.h"

namespace {

VZ::FixPnt3 InfluenceMatrix::*const Members[InfluenceMatrix::Count] = {
    &InfluenceMatrix::x0, &InfluenceMatrix::y0, &InfluenceMatrix::x1, &InfluenceMatrix::y1,
    &InfluenceMatrix::x2, &InfluenceMatrix::y2, &InfluenceMatrix::x3, &InfluenceMatrix::y3,
    &InfluenceMatrix::x4, &InfluenceMatrix::y4};

} // namespace

InfluenceMatrix::InfluenceMatrix(VZ::FixPnt3 x0, VZ::FixPnt3 y0, VZ::FixPnt3 x1, VZ::FixPnt3 y1,
                                 VZ::FixPnt3 x2, VZ::FixPnt3 y2, VZ::FixPnt3 x3, VZ::FixPnt3 y3,
                                 VZ::FixPnt3 x4, VZ::FixPnt3 y4)
    : x0(x0), y0(y0), x1(x1), y1(y1), x2(x2), y2(y2), x3(x3), y3(y3), x4(x4), y4(y4)
{
}

const VZ::FixPnt3& InfluenceMatrix::operator[](int i) const
{
    VZ_ASSERT(i >= 0 && i < Count);
    return this->*Members[i];
}

VZ::FixPnt3& InfluenceMatrix::operator[](int i)
{
    VZ_ASSERT(i >= 0 && i < Count);
    return this->*Members[i];
}

VZ::FixPnt3 InfluenceMatrix::influenceFor(VZ::FixPnt3 o2) const
{
    // Raw thousandths: VZ::INVALID is the smallest integer and so lies below
    // every point.
    const VZ::SInt32 v = o2.Eject();
    const InfluenceMatrix& t = *this;
    // Even positions hold the x of a point, the next position its y.
    for (int x = 2; x < Count; x += 2) {
        // The strict test gives a content equal to a point to the next segment. With points (0, 0)
        // and (10, 0.5), a content of 4 is 4000 and yields 200, that is 0.200.
        if (v < t[x].Eject())
            return VZ::FixPnt3::Inlay(
                VZ::TransLinear(v, t[x - 2].Eject(), t[x].Eject(), t[x - 1].Eject(), t[x + 1].Eject()));
    }
    return y4;
}

VZ::String BiC(const InfluenceMatrix& v)
{
    VZ::String text;
    for (int i = 0; i < InfluenceMatrix::Count; ++i) {
        if (i > 0)
            text += ",";
        text += BiC(v[i]);
    }
    return text;
}

void BiC(const VZ::String& text, InfluenceMatrix& v, const InfluenceMatrix& def)
{
    // Set first, so that a wrong number of parts returns with def in place.
    v = def;
    VZ::List<VZ::String> parts;
    text.Split(",", parts, false);
    if (parts.GetCount() != InfluenceMatrix::Count)
        return;
    int i = 0;
    for (VZ::List<VZ::String>::Handle h = parts.First(); !h.IsNil(); h.Next())
        BiC(h.Entry(), v[i++], VZ::FixPnt3());
}
