#pragma once
// The shutdown countdown: ten seconds with a Cancel and a switch-off button
// before the instrument switches off. While it runs, and for the rest of the
// run once confirmed, IsShuttingDown() tells the periodic work to rest.
#include <QDialog>
#include <QTimer>

namespace Ui {
class DlgShutdown;
}

class DlgShutdown : public QDialog
{
    Q_OBJECT

public:
    // Runs the countdown; true when the shutdown is confirmed (the countdown
    // ran out or the switch-off button was tapped), false when cancelled.
    static bool Show();
    static bool IsShuttingDown();

private:
    DlgShutdown(QWidget* parent, Qt::WindowFlags flags);
    ~DlgShutdown() override;

    Ui::DlgShutdown* ui;
    QTimer timer;
    int delay;

private slots:
    void OnTimeout();
    void OnCancelButton();
    void OnSkipButton();
};
