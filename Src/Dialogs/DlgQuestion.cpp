#include "DlgQuestion.h"

#include "DlgFrame.h"
#include "DlgRules.h"
#include "DlgStyle.h"
#include "ui_DlgQuestion.h"

DlgQuestion::DlgQuestion(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgQuestion), timeoutOpt(UNUSED)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Question));
    ui->headerTxt->setText(ProductTitle());
    connect(&timer, &QTimer::timeout, this, &DlgQuestion::OnTimeout);
    connect(ui->buttonAccept, &QPushButton::clicked, this, &DlgQuestion::OnExitButton);
    connect(ui->buttonReject, &QPushButton::clicked, this, &DlgQuestion::OnExitButton);
}

DlgQuestion::~DlgQuestion()
{
    delete ui;
}

bool DlgQuestion::Show(const QString& text, Option option, TimeoutOpt timeoutOpt)
{
    DlgQuestion dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    dlg.ui->body->setAlignment(Qt::AlignCenter);
    dlg.ui->body->setText(text);
    dlg.Resize();
    CentreOnScreen(&dlg);
    if (option == YES_NO) {
        dlg.ui->buttonAccept->setText(tr("Ja"));
        dlg.ui->buttonReject->setText(tr("Nein"));
    } else {
        dlg.ui->buttonAccept->setText(tr("Ok"));
        dlg.ui->buttonReject->setText(tr("Abbrechen"));
    }
    const int seconds = QuestionTimeoutSeconds(timeoutOpt);
    if (seconds > 0)
        dlg.timer.start(seconds * DlgSecond());
    dlg.timeoutOpt = timeoutOpt;
    return dlg.exec() == QDialog::Accepted;
}

void DlgQuestion::Resize()
{
    FitMessageBoxHeight(this, ui->body);
}

void DlgQuestion::OnTimeout()
{
    switch (QuestionTimeoutAnswer(timeoutOpt)) {
    case TimeoutAnswer::ACCEPT:
        accept();
        break;
    case TimeoutAnswer::REJECT:
        reject();
        break;
    case TimeoutAnswer::NONE:
        break;
    }
}

void DlgQuestion::OnExitButton()
{
    if (sender() == ui->buttonAccept)
        accept();
    else if (sender() == ui->buttonReject)
        reject();
}
