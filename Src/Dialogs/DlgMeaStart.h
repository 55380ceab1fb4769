#pragma once
// The start choice of a measurement: with the internal depot (B), with an
// external container at port 3 (C), or nothing; for each a series of
// measurements, for the depot the pump-back right after the measurement. The
// options come from the settings when the dialog is built and go back to
// them when it is destroyed, however it was closed.
#include "DlgBase.h"
#include "JobStateMachine.h"
#include "ui_DlgMeaStart.h"

class DlgMeaStart : public DlgChoice<Ui::DlgMeaStart, JobStateMachine::Type>
{
    Q_OBJECT

public:
    explicit DlgMeaStart(QWidget* parent = DlgParent());
    ~DlgMeaStart() override;

    // Sets type to TYPE_B, TYPE_C or TYPE_0 (cancelled or closed otherwise);
    // the options are in the settings when it returns.
    static void Show(JobStateMachine::Type& type);
};
