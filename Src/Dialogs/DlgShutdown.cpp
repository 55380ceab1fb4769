#include "DlgShutdown.h"

#include "Conf.h"
#include "DlgFrame.h"
#include "DlgRules.h"
#include "DlgStyle.h"
#include "ui_DlgShutdown.h"
#include <QApplication>

namespace {

bool isShuttingDown = false;

} // namespace

DlgShutdown::DlgShutdown(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgShutdown), delay(CFG::ShutdownDelay)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Shutdown));
    ui->headerTxt->setText(ProductTitle());
    connect(&timer, &QTimer::timeout, this, &DlgShutdown::OnTimeout);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &DlgShutdown::OnCancelButton);
    connect(ui->buttonSkip, &QToolButton::clicked, this, &DlgShutdown::OnSkipButton);
    ui->labelTime->setText(QString::number(delay));
    timer.start(DlgSecond());
}

DlgShutdown::~DlgShutdown()
{
    delete ui;
}

bool DlgShutdown::Show()
{
    DlgShutdown dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    isShuttingDown = true;
    CentreOnScreen(&dlg);
    dlg.exec();
    isShuttingDown = dlg.delay == 0;
    return isShuttingDown;
}

bool DlgShutdown::IsShuttingDown()
{
    return isShuttingDown;
}

void DlgShutdown::OnTimeout()
{
    const ShutdownStep step =
        NextShutdownStep(delay, QApplication::activeWindow() == this, CFG::ShutdownDelay);
    delay = step.delay;
    if (step.close)
        close();
    else
        ui->labelTime->setText(QString::number(delay));
}

void DlgShutdown::OnCancelButton()
{
    close();
}

void DlgShutdown::OnSkipButton()
{
    delay = 0;
    close();
}
