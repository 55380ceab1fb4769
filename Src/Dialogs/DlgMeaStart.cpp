#include "DlgMeaStart.h"

#include "Conf.h"
#include "DlgFrame.h"
#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "Settings.h"
#include "ui_DlgMeaStart.h"

namespace {

// The count and interval of one column from the stored values: the count is
// kept within the spin box's range (2 up to the form's 99) before the
// maximum is set, the interval is the row that shows the stored minutes.
void LoadSeries(QSpinBox* count, QComboBox* interval, const QString (&names)[MeaIntervalCount],
                int storedCount, int storedMinutes)
{
    count->setValue(storedCount);
    count->setMaximum(CFG::AutoMeasurementMax);
    for (int row = 0; row < MeaIntervalCount; ++row)
        interval->addItem(names[row], meaIntervals[row].minutes);
    interval->setCurrentIndex(MeaIntervalRow(storedMinutes));
}

} // namespace

DlgMeaStart::DlgMeaStart(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgMeaStart), type(JobStateMachine::TYPE_0)
{
    QString names[MeaIntervalCount];
    for (int row = 0; row < MeaIntervalCount; ++row)
        names[row] = tr(meaIntervals[row].name);
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Choice));
    CentreOnScreen(this);

    connect(ui->buttonStartB, &QPushButton::clicked, this, &DlgMeaStart::OnButton);
    connect(ui->buttonStartC, &QPushButton::clicked, this, &DlgMeaStart::OnButton);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &DlgMeaStart::OnButton);
    // Connected before the stored values are loaded, so that loading runs
    // the dependency rules.
    connect(ui->autoPumpBack, &QCheckBox::stateChanged, this, &DlgMeaStart::OnAutoChanged);
    connect(ui->autoMeaBEnabled, &QCheckBox::stateChanged, this, &DlgMeaStart::OnAutoChanged);
    connect(ui->autoMeaCEnabled, &QCheckBox::stateChanged, this, &DlgMeaStart::OnAutoChanged);

    ui->autoPumpBack->setChecked(settings.autoPumpBack);
    ui->autoMeaBEnabled->setEnabled(settings.autoPumpBack);
    ui->autoMeaBEnabled->setChecked(settings.autoMeaBEnabled);
    ui->autoMeaBFrame->setEnabled(settings.autoMeaBEnabled);
    LoadSeries(ui->autoMeaBCount, ui->autoMeaBInterval, names, settings.autoMeaBCount,
               settings.autoMeaBInterval);

    ui->autoMeaCEnabled->setChecked(settings.autoMeaCEnabled);
    ui->autoMeaCFrame->setEnabled(settings.autoMeaCEnabled);
    LoadSeries(ui->autoMeaCCount, ui->autoMeaCInterval, names, settings.autoMeaCCount,
               settings.autoMeaCInterval);
}

DlgMeaStart::~DlgMeaStart()
{
    settings.autoPumpBack = ui->autoPumpBack->isChecked();
    settings.autoMeaBEnabled = ui->autoMeaBEnabled->isChecked();
    settings.autoMeaBCount = ui->autoMeaBCount->value();
    settings.autoMeaBInterval = ui->autoMeaBInterval->currentData().toInt();
    settings.autoMeaCEnabled = ui->autoMeaCEnabled->isChecked();
    settings.autoMeaCCount = ui->autoMeaCCount->value();
    settings.autoMeaCInterval = ui->autoMeaCInterval->currentData().toInt();
    delete ui;
}

void DlgMeaStart::Show(JobStateMachine::Type& type)
{
    DlgMeaStart dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    dlg.exec();
    type = dlg.type;
}

void DlgMeaStart::OnButton()
{
    if (sender() == ui->buttonStartB)
        type = JobStateMachine::TYPE_B;
    else if (sender() == ui->buttonStartC)
        type = JobStateMachine::TYPE_C;
    else
        type = JobStateMachine::TYPE_0;
    close();
}

void DlgMeaStart::OnAutoChanged()
{
    if (sender() == ui->autoPumpBack) {
        // The depot series runs only with pump-back; switched on again, its
        // count and interval wait for the series itself.
        const bool pumpBack = ui->autoPumpBack->isChecked();
        ui->autoMeaBEnabled->setEnabled(pumpBack);
        ui->autoMeaBFrame->setEnabled(pumpBack);
        if (!pumpBack)
            ui->autoMeaBEnabled->setChecked(false);
        else
            ui->autoMeaBFrame->setEnabled(false);
    } else if (sender() == ui->autoMeaBEnabled) {
        ui->autoMeaBFrame->setEnabled(ui->autoMeaBEnabled->isChecked());
    } else if (sender() == ui->autoMeaCEnabled) {
        ui->autoMeaCFrame->setEnabled(ui->autoMeaCEnabled->isChecked());
    }
}
