#pragma once
// Date and time: a running clock in the board's local time that the operator
// edits field by field; "Stellen" sets the board's clocks and the Marlo
// device's clock to it.
#include "DlgBase.h"
#include "VZDateTime.h"
#include "ui_DlgDateTime.h"
#include <QTimer>

class DlgDateTime : public DlgForm<Ui::DlgDateTime>
{
    Q_OBJECT

public:
    explicit DlgDateTime(QWidget* parent = DlgParent());

    // How the dialog ended. The caller reports a set time only for SET: with
    // CLOCK_FAILED "Stellen" was tapped, but the board's clock or the
    // device's clock refused the time (each failure is logged).
    enum class Result
    {
        CANCELLED,
        SET,
        CLOCK_FAILED
    };
    static Result Show();

private:
    void Read();
    void Print();
    void OnChanged();
    void OnApply();

    QTimer secTimer;
    VZ::DateTime dt;
    bool clocksSet;

private slots:
    // The clock's second (a slot: tests tick it by name).
    void OnSecTimeout();
};

namespace DlgDateTimeInternal {
// Test seam: the dialog starts from *now instead of the current local time;
// nullptr returns to the clock.
void SetStartTime(const VZ::DateTime* now);
} // namespace DlgDateTimeInternal
