/*
 * Drives a MeaCopy by a timer: the constructor begins the transfer and schedules its first step,
 * each OnCopy performs one step, refreshes the widgets and starts the timer again while steps
 * remain. Show settles the format and the stick before it builds the dialog, then hands Finish
 * whether the dialog was accepted. The exit button leaves that decision to MeaCopy too.
 */
#include "DlgMeaCopy.h"

#include "Conf.h"
#include "DlgPlugUsbDev.h"
#include "DlgStyle.h"
#include <QIcon>
#include <cstdio>

DlgMeaCopy::DlgMeaCopy(const VZ::String& pathFilter, MeaTransFormat format, const VZ::String& usbMntPoint,
                       QWidget* parent)
    : DlgForm(DlgStyle::Question, DlgTitle::OWN, parent), copy(format, usbMntPoint)
{
    // The next step is due only when OnCopy asks for it, so after the last one the timer simply
    // stays stopped.
    stepTimer.setSingleShot(true);
    stepTimer.setInterval(1);
    connect(&stepTimer, &QTimer::timeout, this, &DlgMeaCopy::OnCopy);
    connect(ui.exitButton, &QPushButton::clicked, this, &DlgMeaCopy::OnExitButton);
    copy.Begin(pathFilter);
    if (copy.TransferStarted()) {
        ui.copyProgress->setEnabled(true);
        ui.copyProgress->setMaximum(copy.Total());
        ui.copyProgress->setValue(0);
        stepTimer.start();
    }
    ShowState();
}

bool DlgMeaCopy::Show(VZ::String& pathFilter, MeaTransFormat form)
{
    if (!MeaCopy::TargetFolder(form))
        return false;
    DlgLightenScreen();
    std::printf("%sTransfer measurements\n", CFG::LogTag);
    std::fflush(stdout);
    VZ::String usbMntPoint;
    if (!DlgPlugUsbDev::Show(usbMntPoint))
        return false;
    DlgMeaCopy dlg(pathFilter, form, usbMntPoint);
    const int result = dlg.Run();
    // Run can also end without OnExitButton, which stops the timer itself; no step may follow
    // Finish.
    dlg.stepTimer.stop();
    return dlg.copy.Finish(result == QDialog::Accepted);
}

void DlgMeaCopy::OnCopy()
{
    DlgLightenScreen();
    const bool more = copy.Step();
    ShowState();
    if (more)
        stepTimer.start();
}

void DlgMeaCopy::OnExitButton()
{
    stepTimer.stop();
    if (copy.Exit())
        accept();
    else
        reject();
}

void DlgMeaCopy::ShowState()
{
    ui.infoText->setText(copy.InfoText());
    ui.infoText->setVisible(!copy.InfoText().isEmpty());
    ui.actionText->setText(copy.ActionText());
    if (copy.TransferStarted())
        ui.copyProgress->setValue(copy.Count());
    if (copy.ButtonCancels()) {
        ui.exitButton->setText(tr("Abbrechen"));
        ui.exitButton->setIcon(QIcon(QStringLiteral(":/TImg/Images/ButtonCancel_A.png")));
    } else {
        ui.exitButton->setText(tr("Schliessen"));
        ui.exitButton->setIcon(QIcon(QStringLiteral(":/TImg/Images/ButtonOk_A.png")));
    }
}
