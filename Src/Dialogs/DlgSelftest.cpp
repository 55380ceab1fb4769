/*
 * Runs the self-test rows from the signals of jobSTM. A start button notes in chain whether its
 * job belongs to a sequence, then starts it. The Started and Stopped slots lock and release the
 * buttons, and OnJobStopped hands the snapshot and chain to SelftestStopped, whose answer fills
 * the ended row and may start another job, which closes the loop. Meanwhile ShowProgress fills the
 * running row and secTimer blinks its label.
 */
#include "DlgSelftest.h"

#include "DlgStyle.h"
#include "Globals.h"

#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <algorithm>

using JSM = JobStateMachine;

namespace {

// The rows that outside inspection mode are hidden in Pellix and Tavrin take
// this much of the dialog's height.
#if !PRODUCT_ORVANE
constexpr int HiddenRowsHeight = 140;
#endif

} // namespace

// Sets all three groups because Qt draws from Inactive when the window loses activation and from
// Disabled for a disabled label; setting one alone would let the colour change then.
void SetBackGroundColor(QLabel* label, QColor colour)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, label->backgroundRole(), colour);
    label->setPalette(palette);
}

DlgSelftest::DlgSelftest(QWidget* parent) : DlgForm(DlgStyle::Selftest, DlgTitle::OWN, parent)
{
    secTimer.setInterval(1000);
    connect(&secTimer, &QTimer::timeout, this, &DlgSelftest::OnSecTimeout, Qt::QueuedConnection);
#if PRODUCT_ORVANE
    connect(ui.btnStartAll, &QPushButton::clicked, this, &DlgSelftest::OnStartAll);
    for (QPushButton* button : {ui.btnStart1, ui.btnStart2, ui.btnStart3})
        connect(button, &QPushButton::clicked, this, &DlgSelftest::OnStart);
#else
    connect(ui.btnStart, &QPushButton::clicked, this, &DlgSelftest::OnStart);
    for (QPushButton* button : {ui.btnStart1, ui.btnStart2, ui.btnStart3})
        connect(button, &QPushButton::clicked, this, &DlgSelftest::OnStartSingle);
#endif
    connect(ui.btnStop, &QPushButton::clicked, this, &DlgSelftest::OnStop);
    connect(ui.buttonClose, &QPushButton::clicked, this, &DlgSelftest::OnExitButton);
    // Queued, so the slots run from the event loop after the emitting code has returned:
    // OnJobStopped can start the next job without re-entering the machine from inside its own
    // signal.
    connect(&jobSTM, &JSM::Started, this, &DlgSelftest::OnJobStarted, Qt::QueuedConnection);
    connect(&jobSTM, &JSM::Stopped, this, &DlgSelftest::OnJobStopped, Qt::QueuedConnection);
#if PRODUCT_ORVANE
    connect(&jobSTM, &JSM::Progress, this, &DlgSelftest::OnJobProgress, Qt::QueuedConnection);
#else
    connect(&jobSTM, &JSM::Changed, this, &DlgSelftest::OnJobChanged, Qt::QueuedConnection);
#endif
    // The result labels take their colours once the form's style has been
    // applied to them, shortly after the dialog opens.
    auto* secondStage = new QTimer(this);
    secondStage->setObjectName(QStringLiteral("secondStageTimer"));
    secondStage->setSingleShot(true);
    connect(secondStage, &QTimer::timeout, this, &DlgSelftest::On2ndStage);
    secondStage->start(100);
    // Read once: the pages chosen here stay for the life of the dialog.
    const int page = inspectionMode ? 1 : 0;
    for (QStackedWidget* stack : {ui.stackedWidget1, ui.stackedWidget2, ui.stackedWidget3})
        stack->setCurrentIndex(page);
#if !PRODUCT_ORVANE
    if (!inspectionMode) {
        // Q alone: the other rows go and the dialog shrinks from below, its
        // top left corner staying where the centring put it.
        ui.frame1->hide();
        ui.frame3->hide();
        QRect area = geometry();
        // Moves the lower edge only, so a 480 high area becomes 340 high with the same top.
        area.setBottom(area.bottom() - HiddenRowsHeight);
        // The minimum has to drop before setGeometry, which would otherwise stop at the old one. A
        // minimum that is already smaller is kept.
        setMinimumHeight(std::min(minimumHeight(), area.height()));
        setGeometry(area);
    }
#endif
    secTimer.start();
}

void DlgSelftest::Show()
{
    // No request for full brightness here: the tests run with the screen as
    // it is.
    DlgSelftest dlg;
    dlg.exec();
}

QPushButton* DlgSelftest::StartButton() const
{
#if PRODUCT_ORVANE
    return ui.btnStartAll;
#else
    return ui.btnStart;
#endif
}

// Rows count from 1. Any other number, such as the 0 of SelftestRow, gives nullptr, so a caller
// rules it out first or tests the pointer.
QProgressBar* DlgSelftest::Bar(int row) const
{
    switch (row) {
    case 1:
        return ui.jobProgressBar1;
    case 2:
        return ui.jobProgressBar2;
    case 3:
        return ui.jobProgressBar3;
    default:
        return nullptr;
    }
}

QLabel* DlgSelftest::Result(int row) const
{
    switch (row) {
    case 1:
        return ui.test1Lab;
    case 2:
        return ui.test2Lab;
    case 3:
        return ui.test3Lab;
    default:
        return nullptr;
    }
}

void DlgSelftest::On2ndStage()
{
    for (int row = 1; row <= 3; ++row)
        SetBackGroundColor(Result(row), testDefaultColor);
}

// Bar and Result accept the same rows, so the one null test covers both. Only row 3 has a note to
// clear.
void DlgSelftest::ClearOutputFields(int row)
{
    QProgressBar* bar = Bar(row);
    if (!bar)
        return;
    bar->setValue(0);
    SetBackGroundColor(Result(row), testDefaultColor);
    Result(row)->clear();
    if (row == 3)
        ui.test3OutputNote->clear();
}

#if PRODUCT_ORVANE
void DlgSelftest::OnStartAll()
{
    // Set before the job can end, as SelftestStopped reads it to choose between TYPE_Q and the end
    // of the run. Progress comes through queued signals, so it is shown after the clearing below
    // although Start comes first.
    chain.testAll = true;
    jobSTM.Start(JSM::TYPE_P);
    for (int row = 1; row <= 3; ++row)
        ClearOutputFields(row);
}

void DlgSelftest::OnStart()
{
    StartSingle();
}
#else
void DlgSelftest::OnStart()
{
    chain.testAll = true;
    if (inspectionMode) {
        jobSTM.Start(JSM::TYPE_P);
        for (int row = 1; row <= 3; ++row)
            ClearOutputFields(row);
    } else {
        // Q alone: P never ran here, so R cannot follow.
        ClearOutputFields(2);
        // With passedP false, SelftestStopped never answers TYPE_R here: a passed Q gives TYPE_0,
        // a failed one TYPE_F.
        jobSTM.Start(JSM::TYPE_Q);
    }
}

void DlgSelftest::OnStartSingle()
{
    StartSingle();
}
#endif

// Finds the row through sender(), so it works only below a slot that a button's signal has called;
// otherwise no row matches and nothing starts. A click on btnStart2, for example, clears row 2 and
// starts TYPE_Q. With testAll false, only TYPE_F can follow, after a failure.
void DlgSelftest::StartSingle()
{
    chain.testAll = false;
    const QObject* button = sender();
    const struct
    {
        const QObject* button;
        int row;
        JSM::Type type;
    } rows[] = {
        {ui.btnStart1, 1, JSM::TYPE_P}, {ui.btnStart2, 2, JSM::TYPE_Q}, {ui.btnStart3, 3, JSM::TYPE_R}};
    for (const auto& r : rows) {
        if (r.button == button) {
            ClearOutputFields(r.row);
            jobSTM.Start(r.type);
            return;
        }
    }
}

void DlgSelftest::OnStop()
{
    jobSTM.Stop();
    // Before the queued end arrives: a stopped chain never goes on.
    chain.testAll = false;
}

void DlgSelftest::OnExitButton()
{
    close();
}

// Locks the close button together with the start buttons until OnJobStopped. The job's type is not
// looked at, so this holds for the pressure balance too.
void DlgSelftest::OnJobStarted()
{
    ui.stackedWidget->setCurrentIndex(1);
    for (QPushButton* button : {StartButton(), ui.btnStart1, ui.btnStart2, ui.btnStart3, ui.buttonClose})
        button->setEnabled(false);
}

void DlgSelftest::OnJobStopped()
{
    ui.stackedWidget->setCurrentIndex(0);
    for (QPushButton* button : {StartButton(), ui.btnStart1, ui.btnStart2, ui.btnStart3, ui.buttonClose})
        button->setEnabled(true);
    // Also updates chain, so it must run exactly once for each ended job.
    const SelftestEnd end = SelftestStopped(jobSTM.GetSnapshot(), chain);
    if (end.row != 0) {
        Bar(end.row)->setValue(100);
        Result(end.row)->setText(end.text);
        SetBackGroundColor(Result(end.row), end.colour);
    }
    // Last, once the ended row is filled. The buttons released above are locked again when Started
    // arrives for this job.
    if (end.next != JSM::TYPE_0)
        jobSTM.Start(end.next);
}

void DlgSelftest::ShowProgress(int percent)
{
    // The machine's state now, not when the signal left: the final 100 of a
    // job finds it idle and changes nothing, OnJobStopped fills that row.
    const JSM::Type type = jobSTM.GetType();
    const int row = SelftestRow(type);
    if (row == 0)
        return;
    Bar(row)->setValue(percent);
    Result(row)->setText(JSM::PrintStateTag(type, jobSTM.GetPhase(), JSM::UNDEFINED));
    if (row == 3)
        ui.test3OutputNote->setText(jobSTM.GetJobOutputNote());
}

#if PRODUCT_ORVANE
void DlgSelftest::OnJobProgress(int percent)
{
    ShowProgress(percent);
}
#else
void DlgSelftest::OnJobChanged()
{
    // Changed carries no percentage, so it is fetched from the machine.
    ShowProgress(jobSTM.GetProgress());
}
#endif

// While a job runs, the ticks alternate testRunningColor2 and testRunningColor1. An idle tick only
// resets the phase and leaves the verdict's colour alone.
void DlgSelftest::OnSecTimeout()
{
    if (!jobSTM.IsRunning()) {
        busySignal = false;
        return;
    }
    const QColor colour = busySignal ? testRunningColor1 : testRunningColor2;
    busySignal = !busySignal;
    // A job without a row gives row 0 and so a null label: nothing blinks.
    if (QLabel* label = Result(SelftestRow(jobSTM.GetType())))
        SetBackGroundColor(label, colour);
}
