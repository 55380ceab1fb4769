#include "DlgDateTime.h"

#include "Conf.h"
#include "DlgStyle.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "SysServices.h"
#include <QLineEdit>
#include <QSignalBlocker>
#include <cstdio>

namespace {

const VZ::DateTime* startTime = nullptr;

// Shows value, behind prefix, in a field of the running clock, and first
// bounds it by maximum where one is given. A field holding a typed entry that
// is not yet a value ("0" of a day, "20" of a year) keeps it for the next
// key, and the cursor stays behind the digits typed so far when a leading "0"
// comes or goes: neither the clock's second nor the display of the edit just
// made may put the operator's next digit anywhere but last.
void ShowField(QSpinBox* box, int value, const QString& prefix = QString(), int maximum = 0)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    if (edit->isModified() && !box->hasAcceptableInput())
        return;
    const int fromEnd = edit->text().size() - edit->cursorPosition();
    const bool marked = edit->hasSelectedText();
    box->setPrefix(prefix);
    if (maximum > 0)
        box->setMaximum(maximum);
    box->setValue(value);
    if (!marked)
        edit->setCursorPosition(edit->text().size() - fromEnd);
}

} // namespace

void DlgDateTimeInternal::SetStartTime(const VZ::DateTime* now)
{
    startTime = now;
}

DlgDateTime::DlgDateTime(QWidget* parent)
    : DlgForm(DlgStyle::DateTime, DlgTitle::OWN, parent), clocksSet(false)
{
    dt = startTime ? *startTime : VZ::DateTime::Now();
    // A clock that cannot be read, or that stands outside the years the
    // clocks can be set to, starts from the nearest time the fields can show.
    const int minYear = ui.spinBoxYear->minimum(), maxYear = ui.spinBoxYear->maximum();
    if (!dt.IsValid() || dt.GetYear() < minYear)
        dt.Set(1, 1, minYear, 0, 0, 0);
    else if (dt.GetYear() > maxYear)
        dt.Set(31, 12, maxYear, 23, 59, 0);
    OnSecTimeout(); // the first display is one second ahead

    connect(&secTimer, &QTimer::timeout, this, &DlgDateTime::OnSecTimeout);
    for (QSpinBox* box : {ui.spinBoxYear, ui.spinBoxDay, ui.spinBoxHour, ui.spinBoxMinute})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &DlgDateTime::OnChanged);
    connect(ui.comboBoxMonth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DlgDateTime::OnChanged);
    connect(ui.buttonApply, &QPushButton::clicked, this, &DlgDateTime::OnApply);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    secTimer.start(DlgSecond());
}

DlgDateTime::Result DlgDateTime::Show()
{
    DlgDateTime dlg;
    if (dlg.Run() != QDialog::Accepted)
        return Result::CANCELLED;
    return dlg.clocksSet ? Result::SET : Result::CLOCK_FAILED;
}

void DlgDateTime::Read()
{
    dt.Set(ui.spinBoxDay->value(), ui.comboBoxMonth->currentIndex() + 1, ui.spinBoxYear->value(),
           ui.spinBoxHour->value(), ui.spinBoxMinute->value(), dt.GetSecond());
}

void DlgDateTime::Print()
{
    // Showing the time is no edit of it.
    const QSignalBlocker blockYear(ui.spinBoxYear), blockMonth(ui.comboBoxMonth), blockDay(ui.spinBoxDay),
        blockHour(ui.spinBoxHour), blockMinute(ui.spinBoxMinute);
    ui.labelWeekDay->setText(PrintDayName(dt.CalcWeekDay()));
    ui.comboBoxMonth->setCurrentIndex(dt.GetMonth() - 1);
    ShowField(ui.spinBoxYear, dt.GetYear());
    // The month's length first, so that the day is never cut to the last
    // month's.
    ShowField(ui.spinBoxDay, dt.GetDay(), QString(),
              VZ::Date::GetDaysInMonth(VZ::UInt08(dt.GetMonth()), VZ::UInt16(dt.GetYear())));
    ShowField(ui.spinBoxHour, dt.GetHour());
    ShowField(ui.spinBoxMinute, dt.GetMinute(), dt.GetMinute() < 10 ? QStringLiteral("0") : QString());
    char secs[] = "ss";
    dt.GetTime().Export(secs);
    ui.labelSecond->setText(QString::fromLatin1(secs));
}

void DlgDateTime::OnSecTimeout()
{
    dt.Increment(1);
    Print();
}

void DlgDateTime::OnChanged()
{
    Read();
    dt.Set(dt.GetDay(), dt.GetMonth(), dt.GetYear(), dt.GetHour(), dt.GetMinute(), 0);
    Print();
}

void DlgDateTime::OnApply()
{
    Read();
    const bool board = SetClock(dt);
    if (!board)
        std::printf("%sError setting RTC\n", CFG::LogTag);
    const bool device = marloDev.SetRTC(dt);
    if (!device)
        std::printf("%sError setting marlo RTC\n", CFG::LogTag);
    clocksSet = board && device;
    accept();
}
