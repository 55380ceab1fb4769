#pragma once
// What follows a measurement that left gas in the depot: another
// measurement (B), emptying the depot through port 1 (D) or port 2 (E), or
// nothing. It only chooses; the caller starts the job.
#include "JobStateMachine.h"
#include <QDialog>

namespace Ui {
class DlgMeaFollowUp;
}

class DlgMeaFollowUp : public QDialog
{
    Q_OBJECT

public:
    // TYPE_B, TYPE_D, TYPE_E, or TYPE_0 for "Beenden" and any other close.
    static JobStateMachine::Type Show();

private:
    DlgMeaFollowUp(QWidget* parent, Qt::WindowFlags flags);
    ~DlgMeaFollowUp() override;

    Ui::DlgMeaFollowUp* ui;
    JobStateMachine::Type type;

private slots:
    void OnButton();
};
