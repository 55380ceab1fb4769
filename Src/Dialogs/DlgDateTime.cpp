#include "DlgDateTime.h"

#include "Conf.h"
#include "DlgStyle.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "SysServices.h"
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>

namespace {

const VZ::DateTime* startTime = nullptr;

// Shows value, behind prefix, in a field of the running clock, and first
// bounds it by maximum where one is given. A field holding a typed entry that
// is not yet a value ("0" of a day, "20" of a year) keeps it for the next
// key. Where the operator stands stays where the next key expects it, also
// when the field's text grows or shrinks (a leading "0" of the minute comes
// or goes, 9 becomes 10, 23 becomes 0): a mark over the whole value marks the
// whole new value, and the cursor and the ends of any other mark keep the
// digits behind them. Neither the clock's second nor the display of the edit
// just made may put the operator's next digit anywhere else.
void ShowField(QSpinBox* box, int value, const QString& prefix = QString(), int maximum = 0)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    if (edit->isModified() && !box->hasAcceptableInput())
        return;
    const QString before = edit->text();
    const int end = before.size();
    const int cursor = edit->cursorPosition();
    const bool marked = edit->hasSelectedText();
    const int anchor = !marked                            ? cursor
                       : cursor == edit->selectionStart() ? edit->selectionEnd()
                                                          : edit->selectionStart();
    const bool wholeValue =
        marked && std::min(cursor, anchor) <= box->prefix().size() && std::max(cursor, anchor) >= end;
    box->setPrefix(prefix);
    // A new range stops an arrow held down: set only when it changes.
    if (maximum > 0 && box->maximum() != maximum)
        box->setMaximum(maximum);
    box->setValue(value);
    const int newEnd = edit->text().size();
    if (edit->text() == before)
        return;
    // A position so many characters before the end, within the value.
    const auto fromEnd = [&](int pos) { return std::max(prefix.size(), newEnd - (end - pos)); };
    const int newAnchor = wholeValue ? (anchor > cursor ? newEnd : prefix.size()) : fromEnd(anchor);
    const int newCursor = wholeValue ? (anchor > cursor ? prefix.size() : newEnd) : fromEnd(cursor);
    if (marked)
        edit->setSelection(newAnchor, newCursor - newAnchor);
    else
        edit->setCursorPosition(newCursor);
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
