#pragma once
// How the depot is emptied: through port 1 (D) or port 2 (E), each with the
// pump-back limit, and with the external container at port 3 included (K,
// L) when its check box is ticked. It only chooses; the caller starts the
// job.
#include "JobStateMachine.h"
#include <QDialog>

namespace Ui {
class DlgEmptyDepot;
}

class DlgEmptyDepot : public QDialog
{
    Q_OBJECT

public:
    // Sets type to TYPE_D, TYPE_E, TYPE_K, TYPE_L, or TYPE_0 when cancelled
    // or closed otherwise.
    static void Show(JobStateMachine::Type& type);

private:
    DlgEmptyDepot(QWidget* parent, Qt::WindowFlags flags);
    ~DlgEmptyDepot() override;

    Ui::DlgEmptyDepot* ui;
    JobStateMachine::Type type;

private slots:
    void OnButton();
};
