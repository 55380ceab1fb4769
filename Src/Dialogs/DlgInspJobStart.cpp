#include "DlgInspJobStart.h"

#include "Conf.h"
#include "DlgInspJobRules.h"
#include "DlgStyle.h"
#include "Settings.h"

#include <QSignalBlocker>

namespace {

// The box of a sequence (IJ_BD to IJ_I).
QCheckBox* SequenceBox(const Ui::DlgInspJobStart& ui, int type)
{
    QCheckBox* const boxes[] = {ui.chooseInspJobBD, ui.chooseInspJobBE, ui.chooseInspJobH, ui.chooseInspJobI};
    return boxes[type];
}

} // namespace

DlgInspJobStart::DlgInspJobStart(QWidget* parent) : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent)
{
    connect(ui.setFactoryDefaults, &QPushButton::clicked, this, &DlgInspJobStart::OnSetFactoryDefaults);
    connect(ui.buttonStart, &QPushButton::clicked, this, &DlgInspJobStart::OnExitButton);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &DlgInspJobStart::OnExitButton);
    connect(ui.setSensPassageTime, &QSpinBox::textChanged, this, &DlgInspJobStart::OnSensPassageTime);

    SequenceBox(ui, InspJobBox(settings.inspJobNo))->setChecked(true);
    ui.setInspJobPasses->setValue(settings.inspJobPasses);
    ui.setSensPassageTime->SetOutputType(VZ::FixPnt::FixP0);
    ui.setSensPassageTime->setRange(CFG::SensPassageTimeMin, CFG::SensPassageTimeMax);
    SetPassTime(settings.inspJobPassTime);
}

InspJob DlgInspJobStart::Take()
{
    InspJobType type = IJ_NONE;
    for (int i = IJ_BD; i <= IJ_I; ++i) {
        if (SequenceBox(ui, i)->isChecked()) {
            type = InspJobType(i);
            break;
        }
    }
    return TakeInspJobChoice(type, ui.setInspJobPasses->value(), ui.setSensPassageTime->value(), settings);
}

InspJob DlgInspJobStart::Show()
{
    DlgInspJobStart dlg;
    if (dlg.Run() != QDialog::Accepted)
        return InspJob();
    return dlg.Take();
}

void DlgInspJobStart::SetPassTime(VZ::SInt32 seconds)
{
    QFixP3SpinBox* box = ui.setSensPassageTime;
    {
        // The old step would round the new value to its own raster (400 s
        // or 500 s for 450 s); the step changes without a word.
        const QSignalBlocker quiet(box);
        box->SetRaster(InspPassTimeStep(seconds));
    }
    box->setValue(VZ::FixPnt0(seconds));
    // A value out of the range or between the steps shows otherwise; a
    // value the box had already does not tell the slot.
    box->SetRaster(InspPassTimeStep(VZ::Round(box->value(), VZ::ROUND)));
}

void DlgInspJobStart::OnSetFactoryDefaults()
{
    SequenceBox(ui, InspJobBox(def.inspJobNo))->setChecked(true);
    ui.setInspJobPasses->setValue(def.inspJobPasses);
    SetPassTime(def.inspJobPassTime);
}

void DlgInspJobStart::OnSensPassageTime(const QString& text)
{
    VZ::SInt32 seconds;
    if (ReadPassTimeText(text, ui.setSensPassageTime->suffix(), seconds))
        ui.setSensPassageTime->SetRaster(InspPassTimeStep(seconds));
}

void DlgInspJobStart::OnExitButton()
{
    if (sender() == ui.buttonStart)
        accept();
    else if (sender() == ui.buttonCancel)
        reject();
}
