/*
 * Asks whether measurements are saved as native copies or as CSV. Show builds the dialog with the
 * caller's format checked, Run starts the single-shot timer and waits, and a button or OnTimeout
 * ends it through accept or reject. Only after an accept does Show read the checked box back into
 * format.
 */
#include "DlgSaveAs.h"

#include "DlgRules.h"
#include "DlgStyle.h"

DlgSaveAs::DlgSaveAs(const QString& header, MeaTransFormat format, TimeoutOpt toOpt, QWidget* parent)
    : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent), timeoutOpt(toOpt)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &DlgSaveAs::OnTimeout);
    connect(ui.buttonAccept, &QPushButton::clicked, this, &DlgSaveAs::OnExitButton);
    connect(ui.buttonReject, &QPushButton::clicked, this, &DlgSaveAs::OnExitButton);
    ui.headerTxt->setText(header);
    // The pair is exclusive: checking one unchecks the other.
    if (format == MTF_EXPORT_CSV)
        ui.checkBoxExportCSV->setChecked(true);
    else
        ui.checkBoxSaveNative->setChecked(true);
}

int DlgSaveAs::Run()
{
    // Started once, here: nothing the operator does restarts it.
    const int seconds = QuestionTimeoutSeconds(timeoutOpt);
    if (seconds > 0)
        timer.start(seconds * DlgSecond());
    const int result = DlgBase::Run();
    // A button may have ended the dialog first; the timer must not fire after that.
    timer.stop();
    return result;
}

MeaTransFormat DlgSaveAs::Checked() const
{
    return ui.checkBoxExportCSV->isChecked() ? MTF_EXPORT_CSV : MTF_SAVE_NATIVE;
}

bool DlgSaveAs::Show(const QString& header, MeaTransFormat& format, TimeoutOpt toOpt)
{
    DlgSaveAs dlg(header, format, toOpt);
    if (dlg.Run() != QDialog::Accepted)
        return false;
    format = dlg.Checked();
    return true;
}

void DlgSaveAs::OnTimeout()
{
    // The sign decides: REJECT_20 waits 20 seconds, then rejects. Run never starts the timer for
    // UNUSED, so NONE does nothing.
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

void DlgSaveAs::OnExitButton()
{
    if (sender() == ui.buttonAccept)
        accept();
    else if (sender() == ui.buttonReject)
        reject();
}
