#pragma once
// The test for a balanced inner pressure, and the red warning shown while it
// fails: it shows the operation pressure every second and closes itself once
// the pressure has stayed balanced for CFG::InnerBalancedDelay seconds
// without a break; "Abschalten" gives up, and the caller switches the
// instrument off.
#include "DlgBase.h"
#include "ui_DlgInnerPressWarning.h"
#include <QTimer>

class DlgInnerPressWarning : public DlgForm<Ui::DlgInnerPressWarning>
{
    Q_OBJECT

public:
    // The warning, ticking from the start; its closing delay not yet running.
    explicit DlgInnerPressWarning(QWidget* parent = DlgParent());

    // The cached P1, P3 and air pressure balanced (InnerPressureIsBalanced of
    // DlgPressRules.h); a missing reading counts as balanced. Reads only the
    // driver's cache: as often as needed.
    static bool InnerPressureBalanced();

    // Homes the valves in every case; true at once when the pressure is
    // balanced, else after the warning has seen it balanced long enough;
    // false when the operator chose to switch off.
    static bool Show();

private slots:
    void OnShutDown();
    // One second: the closing delay started, kept or stopped, the operation
    // pressure and its diagnosis shown (a slot: tests tick it by name).
    void OnTimeout();

private:
    QTimer timer;
    QTimer closingDelayTimer;
};
