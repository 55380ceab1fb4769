#include "DlgMeaFollowUp.h"

#include "DlgFrame.h"
#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "Settings.h"
#include "ui_DlgMeaFollowUp.h"

DlgMeaFollowUp::DlgMeaFollowUp(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgMeaFollowUp), type(JobStateMachine::TYPE_0)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Choice));
    CentreOnScreen(this);
    connect(ui->buttonStartMea, &QPushButton::clicked, this, &DlgMeaFollowUp::OnButton);
    connect(ui->buttonStartD, &QPushButton::clicked, this, &DlgMeaFollowUp::OnButton);
    connect(ui->buttonStartE, &QPushButton::clicked, this, &DlgMeaFollowUp::OnButton);
    connect(ui->buttonQuit, &QPushButton::clicked, this, &DlgMeaFollowUp::OnButton);
}

DlgMeaFollowUp::~DlgMeaFollowUp()
{
    delete ui;
}

JobStateMachine::Type DlgMeaFollowUp::Show()
{
    DlgMeaFollowUp dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    const QString limit = PumpBackLimitText(tr("(max. %1 %2 abs.)"), settings.unitPressure);
    dlg.ui->labelTypePD->setText(limit);
    dlg.ui->labelTypePE->setText(limit);
    dlg.exec();
    return dlg.type;
}

void DlgMeaFollowUp::OnButton()
{
    if (sender() == ui->buttonStartMea)
        type = JobStateMachine::TYPE_B;
    else if (sender() == ui->buttonStartD)
        type = JobStateMachine::TYPE_D;
    else if (sender() == ui->buttonStartE)
        type = JobStateMachine::TYPE_E;
    else
        type = JobStateMachine::TYPE_0;
    close();
}
