#include "DlgMeaStart.h"

#include "Conf.h"
#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "Settings.h"

namespace {

// The count and interval of one column from the stored values: the count is
// kept within the spin box's range (2 up to the form's 99) before the
// maximum is set, the interval is the row that shows the stored minutes.
void LoadSeries(QSpinBox* count, QComboBox* interval, int storedCount, int storedMinutes)
{
    count->setValue(storedCount);
    count->setMaximum(CFG::AutoMeasurementMax);
    for (int row = 0; row < MeaIntervalCount; ++row)
        interval->addItem(DlgMeaStart::tr(meaIntervals[row].name), meaIntervals[row].minutes);
    interval->setCurrentIndex(MeaIntervalRow(storedMinutes));
}

} // namespace

DlgMeaStart::DlgMeaStart(QWidget* parent)
    : DlgChoice(DlgStyle::Choice, DlgTitle::OWN, JobStateMachine::TYPE_0, parent)
{
    ui.labelTypeB->setText(tr(CFG::MeaStartDepotText));
    ui.labelTypeC_1->setText(tr(CFG::MeaStartContainerText));
    Offer({{ui.buttonStartB, JobStateMachine::TYPE_B, Rejected},
           {ui.buttonStartC, JobStateMachine::TYPE_C, Rejected},
           {ui.buttonCancel, JobStateMachine::TYPE_0, Rejected}});

    // Connected before the stored values are loaded, so that loading runs
    // the dependency rules.
    connect(ui.autoPumpBack, &QCheckBox::stateChanged, this, [this] {
        // The depot series runs only with pump-back; switched on again, its
        // count and interval wait for the series itself.
        const bool pumpBack = ui.autoPumpBack->isChecked();
        ui.autoMeaBEnabled->setEnabled(pumpBack);
        ui.autoMeaBFrame->setEnabled(pumpBack);
        if (!pumpBack)
            ui.autoMeaBEnabled->setChecked(false);
        else
            ui.autoMeaBFrame->setEnabled(false);
    });
    connect(ui.autoMeaBEnabled, &QCheckBox::stateChanged, this,
            [this] { ui.autoMeaBFrame->setEnabled(ui.autoMeaBEnabled->isChecked()); });
    connect(ui.autoMeaCEnabled, &QCheckBox::stateChanged, this,
            [this] { ui.autoMeaCFrame->setEnabled(ui.autoMeaCEnabled->isChecked()); });

    ui.autoPumpBack->setChecked(settings.autoPumpBack);
    ui.autoMeaBEnabled->setEnabled(settings.autoPumpBack);
    ui.autoMeaBEnabled->setChecked(settings.autoMeaBEnabled);
    ui.autoMeaBFrame->setEnabled(settings.autoMeaBEnabled);
    LoadSeries(ui.autoMeaBCount, ui.autoMeaBInterval, settings.autoMeaBCount, settings.autoMeaBInterval);

    ui.autoMeaCEnabled->setChecked(settings.autoMeaCEnabled);
    ui.autoMeaCFrame->setEnabled(settings.autoMeaCEnabled);
    LoadSeries(ui.autoMeaCCount, ui.autoMeaCInterval, settings.autoMeaCCount, settings.autoMeaCInterval);
}

DlgMeaStart::~DlgMeaStart()
{
    settings.autoPumpBack = ui.autoPumpBack->isChecked();
    settings.autoMeaBEnabled = ui.autoMeaBEnabled->isChecked();
    settings.autoMeaBCount = ui.autoMeaBCount->value();
    settings.autoMeaBInterval = ui.autoMeaBInterval->currentData().toInt();
    settings.autoMeaCEnabled = ui.autoMeaCEnabled->isChecked();
    settings.autoMeaCCount = ui.autoMeaCCount->value();
    settings.autoMeaCInterval = ui.autoMeaCInterval->currentData().toInt();
}

void DlgMeaStart::Show(JobStateMachine::Type& type)
{
    DlgMeaStart dlg;
    dlg.Run();
    type = dlg.Chosen();
}
