/*
 * Counts down to the switching off: each tick takes the new delay from NextShutdownStep, which
 * also says when to close. Cancel closes with delay left as it is, and Show takes a final delay of
 * 0 as confirmation.
 */
#include "DlgShutdown.h"

#include "Conf.h"
#include "DlgRules.h"
#include "DlgStyle.h"
#include <QApplication>

namespace {

bool isShuttingDown = false;

} // namespace

DlgShutdown::DlgShutdown(QWidget* parent)
    : DlgForm(DlgStyle::Shutdown, DlgTitle::PRODUCT, parent), delay(CFG::ShutdownDelay)
{
    connect(&timer, &QTimer::timeout, this, &DlgShutdown::OnTimeout);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &QDialog::close);
    // The Ended() test keeps a late tap from turning a cancelled countdown into a confirmed one.
    connect(ui.buttonSkip, &QToolButton::clicked, this, [this] {
        if (Ended())
            return;
        delay = 0;
        close();
    });
    ui.labelTime->setText(QString::number(delay));
    timer.start(DlgSecond());
}

bool DlgShutdown::Show()
{
    DlgShutdown dlg;
    // Set before Run, so it already holds during the countdown.
    isShuttingDown = true;
    dlg.Run();
    isShuttingDown = dlg.delay == 0;
    return isShuttingDown;
}

bool DlgShutdown::IsShuttingDown()
{
    return isShuttingDown;
}

void DlgShutdown::OnTimeout()
{
    // A tap that closed the countdown in this pass has decided.
    if (Ended())
        return;
    const ShutdownStep step =
        NextShutdownStep(delay, QApplication::activeWindow() == this, CFG::ShutdownDelay);
    delay = step.delay;
    if (step.close)
        close();
    else
        ui.labelTime->setText(QString::number(delay));
}
