#pragma once
// Date and time: a running clock in the board's local time that the operator
// edits field by field; "Stellen" sets the board's clocks and the Marlo
// device's clock to it.
#include "VZDateTime.h"
#include <QDialog>
#include <QTimer>

namespace Ui {
class DlgDateTime;
}

class DlgDateTime : public QDialog
{
    Q_OBJECT

public:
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
    DlgDateTime(QWidget* parent, Qt::WindowFlags flags);
    ~DlgDateTime() override;
    void Read();
    void Print();

    Ui::DlgDateTime* ui;
    QTimer secTimer;
    VZ::DateTime dt;
    bool clocksSet;

private slots:
    void OnSecTimeout();
    void OnChanged(int);
    void OnExitButton();
};

namespace DlgDateTimeInternal {
// Test seam: the dialog starts from *now instead of the current local time;
// nullptr returns to the clock.
void SetStartTime(const VZ::DateTime* now);
} // namespace DlgDateTimeInternal
