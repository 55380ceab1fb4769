#pragma once
// The test for a balanced inner pressure, and the warning shown while it
// fails. The warning itself is a stand-in until the dialog is built: it homes
// the valves and lets the caller go on, as if the operator had balanced the
// pressure.
class DlgInnerPressWarning
{
public:
    // True when the inlet pressure P1 lies more than CFG::SysAirPressDevMin
    // above the ambient air pressure and the operation pressure P3 strictly
    // within CFG::SysAirPressDevMin to CFG::SysAirPressDevMax of it (all in
    // thousandths of a bar). A missing reading never counts as unbalanced.
    static bool InnerPressureBalanced();

    // Homes the valves; true when the pressure is balanced (the warning closes
    // itself then), false when the operator chose to switch off. The
    // stand-in: true without a warning.
    static bool Show();
};
