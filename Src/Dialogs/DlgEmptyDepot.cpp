#include "DlgEmptyDepot.h"

#include "DlgFrame.h"
#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "Settings.h"
#include "ui_DlgEmptyDepot.h"

DlgEmptyDepot::DlgEmptyDepot(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgEmptyDepot), type(JobStateMachine::TYPE_0)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Choice));
    CentreOnScreen(this);
    connect(ui->buttonStartD, &QPushButton::clicked, this, &DlgEmptyDepot::OnButton);
    connect(ui->buttonStartE, &QPushButton::clicked, this, &DlgEmptyDepot::OnButton);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &DlgEmptyDepot::OnButton);
}

DlgEmptyDepot::~DlgEmptyDepot()
{
    delete ui;
}

void DlgEmptyDepot::Show(JobStateMachine::Type& type)
{
    DlgEmptyDepot dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    const QString limit = PumpBackLimitText(tr("(max. %1 %2 abs.)"), settings.unitPressure);
    dlg.ui->labelTypePD->setText(limit);
    dlg.ui->labelTypePE->setText(limit);
    dlg.exec();
    type = dlg.type;
    if (dlg.ui->chooseMeaTypeMod->isChecked()) {
        if (type == JobStateMachine::TYPE_D)
            type = JobStateMachine::TYPE_K;
        else if (type == JobStateMachine::TYPE_E)
            type = JobStateMachine::TYPE_L;
    }
}

void DlgEmptyDepot::OnButton()
{
    if (sender() == ui->buttonStartD)
        type = JobStateMachine::TYPE_D;
    else if (sender() == ui->buttonStartE)
        type = JobStateMachine::TYPE_E;
    else
        type = JobStateMachine::TYPE_0;
    close();
}
