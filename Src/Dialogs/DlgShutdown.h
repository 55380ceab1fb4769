#pragma once
// The shutdown countdown: ten seconds with a Cancel and a switch-off button
// before the instrument switches off. While it runs, and for the rest of the
// run once confirmed, IsShuttingDown() tells the periodic work to rest.
#include "DlgBase.h"
#include "ui_DlgShutdown.h"
#include <QTimer>

class DlgShutdown : public DlgForm<Ui::DlgShutdown>
{
    Q_OBJECT

public:
    explicit DlgShutdown(QWidget* parent = DlgParent());

    // Runs the countdown; true when the shutdown is confirmed (the countdown
    // ran out or the switch-off button was tapped), false when cancelled.
    static bool Show();
    static bool IsShuttingDown();

private:
    QTimer timer;
    int delay;

private slots:
    // One second of the countdown (a slot: tests tick it by name).
    void OnTimeout();
};
