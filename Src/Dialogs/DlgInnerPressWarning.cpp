#include "DlgInnerPressWarning.h"

#include "Conf.h"
#include "MarloDev.h"

bool DlgInnerPressWarning::InnerPressureBalanced()
{
    const VZ::FixPnt3 p1 = marloDev.GetPressure(MarloDev::PRESSENS_INLET)[Pressure::BAR];
    const VZ::FixPnt3 p3 = marloDev.GetPressure(MarloDev::PRESSENS_OPERATION)[Pressure::BAR];
    const VZ::SInt32 hPa = marloDev.GetAirPressure();
    if (p1.Eject() == VZ::INVALID || p3.Eject() == VZ::INVALID || hPa == VZ::INVALID)
        return true;
    // In thousandths of a bar, which are hPa; in 64 bits, so that no reading
    // overflows the difference.
    const VZ::SInt64 d1 = VZ::SInt64(p1.Eject()) - hPa;
    const VZ::SInt64 d3 = VZ::SInt64(p3.Eject()) - hPa;
    const VZ::SInt64 min = CFG::SysAirPressDevMin.Eject(), max = CFG::SysAirPressDevMax.Eject();
    return d1 > min && d3 > min && d3 < max;
}

bool DlgInnerPressWarning::Show()
{
    marloDev.HomePositions();
    return true;
}
