#include "DlgLowBatt.h"

#include "DlgError.h"
#include "DlgFrame.h"
#include "DlgRules.h"
#include "DlgStyle.h"
#include "ui_DlgLowBatt.h"

DlgLowBatt::DlgLowBatt(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgLowBatt)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Alarm));
    ui->headerTxt->setText(ProductTitle());
    connect(&timer, &QTimer::timeout, this, &DlgLowBatt::OnTimeout);
    connect(ui->buttonClose, &QPushButton::clicked, this, &DlgLowBatt::OnCloseButton);
}

DlgLowBatt::~DlgLowBatt()
{
    delete ui;
}

void DlgLowBatt::Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter)
{
    DlgLowBatt dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    if (alignCenter)
        dlg.ui->body->setAlignment(Qt::AlignCenter);
    FitAlertBox(&dlg, dlg.ui->body, text, 220);
    CentreOnScreen(&dlg);
    const int seconds = CloseTimeoutSeconds(timeoutOpt);
    if (seconds > 0)
        dlg.timer.start(seconds * DlgSecond());
    dlg.exec();
}

void DlgLowBatt::OnTimeout()
{
    close();
}

void DlgLowBatt::OnCloseButton()
{
    close();
}
