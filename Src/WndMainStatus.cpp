// The main window's status line: messages with their clearing time, the
// weekday and time, the supply symbol.
#include "WndMain.h"

#include "Conf.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "SysServices.h"
#include "WndRules.h"
#include "ui_WndMain.h"

void WndMain::ShowStatusBarMsg(const QString& msg, int time)
{
    LightenScreen();
    ui->statusMessageText->setText(msg);
    // Times out of range are limited here, so 5000 becomes 3600 seconds. A negative result starts
    // no timer, and 0 clears the message as soon as the timer can fire.
    const int seconds = StatusClearSeconds(time);
    if (seconds >= 0)
        statusMessageTimer.start(seconds * WndSecond());
    ui->statusMsgStack->setCurrentIndex(0);
}

void WndMain::OnStatusMessageTimeout()
{
    ui->statusMessageText->setText(QString());
    // A pending series wins: when both conditions hold, the page is 1 and not 2.
    ui->statusMsgStack->setCurrentIndex(
        StatusPageAfterMessage(seq.autoMeaType != JobStateMachine::TYPE_0, seq.inspJob.type != IJ_NONE));
}

void WndMain::ShowStatusTime(const VZ::DateTime& dt)
{
    const QString day = PrintDayName(dt.CalcWeekDay());
    if (ui->statusDay->text() != day)
        ui->statusDay->setText(day);
    const QString time = PrintTime(dt.GetTime(), false);
    if (ui->statusTime->text() != time)
        ui->statusTime->setText(time);
}

bool WndMain::UpdateStatusInfo(MarloDev::SupplyInfo& supply)
{
    const VZ::DateTime now = VZ::DateTime::Now();
    // While the clock is being set, lastMinute stays as it is too, and nothing here overwrites the
    // time field.
    if (!settingTime && now.GetMinute() != lastMinute) {
        lastMinute = now.GetMinute();
        ShowStatusTime(now);
    }
    supply = marloDev.GetSupplyInfo();
    // Tick advances the symbol's animation, so it must run once per update. A page of -1 leaves
    // the current page showing.
    const SupplySymbol::Step step = supplySymbol.Tick(supply.source, supply.voltage);
    if (step.page >= 0 && ui->statusSupplyInfo->currentIndex() != step.page)
        ui->statusSupplyInfo->setCurrentIndex(step.page);
    return step.belowLimit;
}

void WndMain::ShowBusy()
{
    DsplHalfbright();
    DsplShowHourglass();
    update();
}
