#pragma once
// The O2 cross influence on the Novec 4710 reading: a piecewise-linear
// correction over the O2 content, given by five points (x in percent O2, y in
// percent Novec 4710) with x0 <= x1 <= ... <= x4.
#include "VZFixPnt.h"
#include "VZString.h"

class InfluenceMatrix
{
public:
    // Ten default-constructed values.
    InfluenceMatrix() = default;
    InfluenceMatrix(VZ::FixPnt3 x0, VZ::FixPnt3 y0, VZ::FixPnt3 x1, VZ::FixPnt3 y1, VZ::FixPnt3 x2,
                    VZ::FixPnt3 y2, VZ::FixPnt3 x3, VZ::FixPnt3 y3, VZ::FixPnt3 x4, VZ::FixPnt3 y4);

    // The correction for an O2 content in percent: y0 up to x0, y4 from x4
    // on, linear in thousandths between neighbouring points. An invalid O2
    // content lies below every point.
    VZ::FixPnt3 influenceFor(VZ::FixPnt3 o2) const;

    // The values in their stored order x0, y0, x1, y1 ... x4, y4.
    static constexpr int Count = 10;
    const VZ::FixPnt3& operator[](int i) const;
    VZ::FixPnt3& operator[](int i);

    VZ::FixPnt3 x0, y0, x1, y1, x2, y2, x3, y3, x4, y4;
};

// Text form: the ten values as three-decimal texts joined by ",".
VZ::String BiC(const InfluenceMatrix& v);

// Reads the text form; the table stays def unless the text holds exactly ten
// comma-separated parts. A part that is no number gives VZ::INVALID at its
// position.
void BiC(const VZ::String& text, InfluenceMatrix& v, const InfluenceMatrix& def);
