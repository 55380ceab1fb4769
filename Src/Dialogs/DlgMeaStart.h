#pragma once
// The start choice of a measurement: with the internal depot (B), with an
// external container at port 3 (C), or nothing; for each a series of
// measurements, for the depot the pump-back right after the measurement. The
// options come from the settings when the dialog is built and go back to
// them when it is destroyed, however it was closed.
#include "JobStateMachine.h"
#include <QDialog>

namespace Ui {
class DlgMeaStart;
}

class DlgMeaStart : public QDialog
{
    Q_OBJECT

public:
    // Sets type to TYPE_B, TYPE_C or TYPE_0 (cancelled or closed otherwise);
    // the options are in the settings when it returns.
    static void Show(JobStateMachine::Type& type);

private:
    DlgMeaStart(QWidget* parent, Qt::WindowFlags flags);
    ~DlgMeaStart() override;

    Ui::DlgMeaStart* ui;
    JobStateMachine::Type type;

private slots:
    void OnButton();
    void OnAutoChanged();
};
