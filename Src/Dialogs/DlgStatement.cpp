#include "DlgStatement.h"

#include "DlgFrame.h"
#include "DlgRules.h"
#include "DlgStyle.h"
#include "ui_DlgStatement.h"

DlgStatement::DlgStatement(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgStatement)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Statement));
    ui->headerTxt->setText(ProductTitle());
    connect(&timer, &QTimer::timeout, this, &DlgStatement::OnTimeout);
    connect(ui->buttonClose, &QPushButton::clicked, this, &DlgStatement::OnCloseButton);
}

DlgStatement::~DlgStatement()
{
    delete ui;
}

void DlgStatement::Show(const QString& text, TimeoutOpt timeoutOpt, bool alignCenter)
{
    DlgStatement dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    if (alignCenter)
        dlg.ui->body->setAlignment(Qt::AlignCenter);
    dlg.ui->body->setText(text);
    dlg.Resize();
    CentreOnScreen(&dlg);
    const int seconds = CloseTimeoutSeconds(timeoutOpt);
    if (seconds > 0)
        dlg.timer.start(seconds * DlgSecond());
    dlg.exec();
}

void DlgStatement::Resize()
{
    FitMessageBoxHeight(this, ui->body);
}

void DlgStatement::OnTimeout()
{
    close();
}

void DlgStatement::OnCloseButton()
{
    close();
}
