// The main window: construction with its connections, start-up checks,
// language change and destruction. The other parts of the window live in
// WndMainStatus (status line), WndMainConnect (second stage and device
// connection), WndMainDevice (device tab, live values, supervision),
// WndMainJobs (job commands and sequencing), WndMainMeaTab (measurements tab),
// WndMainSettings (settings pages) and WndMainSystem (system page, switching
// the inspection mode).
#include "WndMain.h"

#include "CardReport.h"
#include "Conf.h"
#include "DlgBase.h"
#include "DlgStatement.h"
#include "Globals.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndStyle.h"
#include "ui_WndMain.h"
#if PRODUCT_PELLIX
#include "DlgGridPointArray2D.h"
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

namespace {

// Construction wires the whole window before anything runs, then leaves the work to timers and
// queued signals whose slots run from the event loop. Its last step arms the second stage and the
// two supervision timers, with intervals counted in the second held here. From then on the file's
// other methods react to events: a changed memory card lists the measurements anew, a new language
// measures and retranslates the form, and a close sets the flag that stops work resumed after a
// box.
int second = 1000;

} // namespace

QWidget* MainWindowWidget()
{
    // The program entry stores the window in wndMain after the constructor has returned, so a call
    // made during construction does not get the new window yet.
    return wndMain;
}

int WndSecond()
{
    return second;
}

void SetWndSecond(int ms)
{
    // With 10 set before the window is built, the second stage comes 10 ms after construction; 0
    // or -5 gives 1000 ms again.
    second = ms > 0 ? ms : 1000;
}

#if PRODUCT_PELLIX
namespace {

void LoadAirPressureCorrection()
{
    // A reference: the parsing below changes the driver's own grid in place, with no step to hand
    // it back.
    Function2D& grid = marloDev.AirPressureCorrection();
    QString text;
    DlgGridPointArray2D::loadFile(DlgGridPointArray2D::GridFile(), text);
    grid.fromString(text);
    // The parsed grid decides, not the result of loadFile: a stored text that yields no points
    // leads to the factory table, which overwrites both text and grid.
    if (grid.isEmpty()) {
        DlgGridPointArray2D::loadFile(QLatin1String(DlgGridPointArray2D::FactoryTable), text);
        grid.fromString(text);
    }
}

} // namespace
#endif

WndMain::WndMain(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags), ui(new Ui::WndMain)
{
    setStyleSheet(QString::fromUtf8(WndStyle::Window));
    ui->setupUi(this);
    // The lambda captures nothing and is handed its window at each call, so it keeps no pointer
    // that could outlive this one.
    SetStatusLineFunc(
        [](WndMain* wnd, const QString& msg, VZ::SInt32 time) { wnd->ShowStatusBarMsg(msg, time); });

    // The driver emits Changed() on its polling thread: every device signal
    // is queued, so that its slot runs on the GUI thread.
    connect(&marloDev, &MarloDev::Connected, this, &WndMain::OnMarloDevConnected, Qt::QueuedConnection);
    connect(&marloDev, &MarloDev::Disconnected, this, &WndMain::OnMarloDevDisconnected, Qt::QueuedConnection);
    connect(&marloDev, &MarloDev::Lost, this, &WndMain::OnMarloDevLost, Qt::QueuedConnection);
    connect(&marloDev, &MarloDev::Recovered, this, &WndMain::OnMarloDevRecovered, Qt::QueuedConnection);
    connect(&marloDev, &MarloDev::Changed, this, &WndMain::OnMarloDevChanged, Qt::QueuedConnection);
    ConnectJobSTM();
    connect(ui->shutdown, &QPushButton::clicked, this, &WndMain::OnShutdown);
    // Queued, so the timer's own event is over before the slot runs. Qt does not deliver a timer's
    // next event while the last is still being handled; called directly, a slot that opens a modal
    // box would stop its own ticks until the box closes.
    connect(&secTimer, &QTimer::timeout, this, &WndMain::OnSecTimeout, Qt::QueuedConnection);
    connect(&sensSupervisionTimer, &QTimer::timeout, this, &WndMain::OnSensSupervisionTimeout,
            Qt::QueuedConnection);
    // clicked comes from the operator only. When code sets a button to match a valve's state,
    // setChecked does not emit it, so no command goes back to the device.
    for (QToolButton* valve : {ui->mainValve, ui->inletValve, ui->prOutletValve, ui->outletValve,
                               ui->depotValve, ui->freerunValve})
        connect(valve, &QToolButton::clicked, this, &WndMain::OnValve);
    connect(ui->fanValve, &QToolButton::clicked, this, &WndMain::OnFan1);
    connect(ui->compressor, &QToolButton::clicked, this, &WndMain::OnCompressor);
#if PRODUCT_ORVANE
    connect(ui->toggleSensors, &QPushButton::clicked, this, &WndMain::OnToggleSensors);
#endif
    connect(ui->switchToSensorView, &QToolButton::clicked, this, &WndMain::OnToggleView);
    connect(ui->switchToChartView, &QToolButton::clicked, this, &WndMain::OnToggleView);
    connect(ui->startMea, &QPushButton::clicked, this, &WndMain::OnStartMea);
    connect(ui->startInspJob, &QPushButton::clicked, this, &WndMain::OnStartInspJob);
    connect(ui->emptyDepot, &QPushButton::clicked, this, &WndMain::OnEmptyDepot);
    connect(ui->stopJob, &QPushButton::clicked, this, &WndMain::OnStopJob);
    connect(ui->meaView, &QToolButton::clicked, this, &WndMain::OnMeaView);
    connect(ui->meaTransferOne, &QToolButton::clicked, this, &WndMain::OnMeaTransfer);
    connect(ui->meaTransferAll, &QToolButton::clicked, this, &WndMain::OnMeaTransfer);
    connect(ui->meaDelOne, &QToolButton::clicked, this, &WndMain::OnMeaDel);
    connect(ui->meaDelAll, &QToolButton::clicked, this, &WndMain::OnMeaDel);
    // Connected before the rows are added further down: the first row moves a box's index from -1
    // to 0 and so calls OnSetUnit during construction. equipCompleted is still false then, which
    // tells such a signal from an operator's choice.
    for (QComboBox* unit : {ui->setPressUnit, ui->setHumidityUnit, ui->setTempUnit})
        connect(unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &WndMain::OnSetUnit);
#if PRODUCT_ORVANE
    connect(ui->setSF6Calibr, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WndMain::OnSetSF6Calibr);
#endif
    // Unlike clicked, stateChanged also fires when code sets the box, so loading the settings can
    // reach this slot as well.
    connect(ui->setDelOldestMea, &QCheckBox::stateChanged, this, &WndMain::OnDelOldestMea);
    connect(ui->setNameList, &QPushButton::clicked, this, &WndMain::OnSetNameList);
    // The page is compared as a widget, not by its index, so the tabs can be reordered without
    // touching this.
    connect(ui->mainTabWidget, &QTabWidget::currentChanged, this, [this] {
        if (ui->mainTabWidget->currentWidget() == ui->tab1)
            FollowMemoryCard();
    });
#if PRODUCT_PELLIX
    connect(ui->setAirPressureCorrection, &QPushButton::clicked, this, &WndMain::OnSetAirPressureCorrection);
#elif PRODUCT_TAVRIN
    connect(ui->selectPercTable, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WndMain::OnSelectPercTable);
#endif
    connect(ui->setLanguage, &QPushButton::clicked, this, &WndMain::OnSetLanguage);
    connect(ui->setDateTime, &QPushButton::clicked, this, &WndMain::OnSetDateTime);
#if PRODUCT_ORVANE
    connect(ui->setAutoDimTime, qOverload<int>(&QSpinBox::valueChanged), this, &WndMain::OnSetAutoDimTime);
#endif
    connect(ui->setFactoryDefaults, &QPushButton::clicked, this, &WndMain::OnSetFactoryDefaults);
    // clicked rather than stateChanged: ShowInspectionMode sets this box to match the mode and
    // must not switch the mode by doing so.
    connect(ui->setInspectionMode, &QCheckBox::clicked, this, &WndMain::OnSetInspectionMode);
    connect(ui->setShowSensorInfo, &QPushButton::clicked, this, &WndMain::OnShowSensorInfo);
    connect(ui->setShowSystemInfo, &QPushButton::clicked, this, &WndMain::OnShowSystemInfo);
    connect(ui->setSystemSelftest, &QPushButton::clicked, this, &WndMain::OnSystemSelftest);
    connect(ui->sysEvacuation, &QPushButton::clicked, this, &WndMain::OnSysEvacuation);
    // The displayed text of the value (valueChanged(QString) in older Qt).
    const auto textChanged = &QSpinBox::textChanged;
#if PRODUCT_ORVANE
    connect(ui->setLimitMinSF6, textChanged, this, &WndMain::OnLimitMinSF6);
    connect(ui->setLimitMaxSO2, textChanged, this, &WndMain::OnLimitMaxSO2);
    connect(ui->setLimitMaxHF, textChanged, this, &WndMain::OnLimitMaxHF);
#elif PRODUCT_PELLIX
    connect(ui->setLimitMinNovec, textChanged, this, &WndMain::OnLimitMinNovec);
    connect(ui->setLimitMinO2, textChanged, this, &WndMain::OnLimitMinO2);
#elif PRODUCT_TAVRIN
    connect(ui->setLimitMaxSf6, textChanged, this, &WndMain::OnLimitMaxSf6);
    connect(ui->setLimitMaxHe, textChanged, this, &WndMain::OnLimitMaxHe);
    connect(ui->setLimitMaxO2, textChanged, this, &WndMain::OnLimitMaxO2);
#endif
    connect(ui->setLimitMaxHumidity, textChanged, this, &WndMain::OnLimitMaxHumidity);
    connect(ui->setLimitMinInletPress, textChanged, this, &WndMain::OnLimitInletPress);
    connect(ui->setLimitMaxInletPress, textChanged, this, &WndMain::OnLimitInletPress);
    connect(ui->setLimitMaxBkPress, textChanged, this, &WndMain::OnLimitMaxBkPress);
    connect(ui->setSensPassageTime, textChanged, this, &WndMain::OnSensPassageTime);
    connect(ui->setShowSensValPerc, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WndMain::OnSetShowSensValPerc);
#if PRODUCT_PELLIX
    connect(ui->setInfluenceO2Novec, &QPushButton::clicked, this, &WndMain::OnSetInfluenceO2Novec);
#endif

    ui->jobStackedWidget->setCurrentIndex(0);
    // Hidden until the second stage finds that the device does not run its application.
    ui->statusInoperableSymb->hide();
    ui->meaRemainingTime->hide();
    ui->compPressWidget->hide();
    ui->statusMsgStack->setCurrentIndex(0);

    ui->meaTable->setModel(&meaTable);
    // An item view gets its mouse events on the viewport, so a filter on the table itself would
    // miss them. The destructor takes it off again.
    ui->meaTable->viewport()->installEventFilter(this);
    ui->meaNum->setText(QString::number(meaTable.GetSize()));

    // These limits change by their arrow buttons only.
    for (QFixP3SpinBox* box :
         {ui->setLimitMaxInletPress, ui->setLimitMinInletPress, ui->setLimitMaxBkPress}) {
        // Only the inner line edit is locked. Read-only set on the spin box itself would disable
        // its arrows too, and its lineEdit() accessor is protected, hence the search among its
        // children.
        if (QLineEdit* edit = box->findChild<QLineEdit*>()) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
    }
    // A value stepped with the arrows is not left marked, as in the dialogs.
    ArrowsLeaveNoMark(this);

    ui->mainTabWidget->setCurrentIndex(0);
    ui->statusInfo->setCurrentIndex(0);
    // Page 0 is the flow chart and page 1 the sensor view; the two buttons below must show the
    // same choice.
    ui->deviceView->setCurrentIndex(settings.flowChartView ? 0 : 1);
    ui->switchToSensorView->setChecked(!settings.flowChartView);
    ui->switchToChartView->setChecked(settings.flowChartView);

    // The row of a unit is its value.
    for (int u = Pressure::BAR; u <= Pressure::MPA; ++u)
        ui->setPressUnit->addItem(PrintPressureUnit(Pressure::Unit(u)));
    // Rows are added in the order of the enum, so row and value agree only while the enum starts
    // at 0 and has no gaps.
    for (int u = Temperature::CELS; u <= Temperature::FAHR; ++u)
        ui->setTempUnit->addItem(PrintTemperatureUnit(Temperature::Unit(u)));
    for (int u = Humidity::CELS; u <= Humidity::FAHRPR; ++u)
        ui->setHumidityUnit->addItem(PrintHumidityUnit(Humidity::Unit(u), false));

#if PRODUCT_ORVANE
    CheckMemoryCard();
#endif
    // Comes before ShowInspectionMode, which displays the mode found here. The second stage reads
    // it later to skip the readiness job.
    CheckForInspectionMode();
    ShowInspectionMode();

    statusMessageTimer.setSingleShot(true);
    connect(&statusMessageTimer, &QTimer::timeout, this, &WndMain::OnStatusMessageTimeout);
    // Not started here: LookForDevice arms it for a single look, and OnReconnectMarloDev arms it
    // again if the device still does not run its application.
    searchTimer.setSingleShot(true);
    connect(&searchTimer, &QTimer::timeout, this, &WndMain::OnReconnectMarloDev);

#if PRODUCT_PELLIX
    // The Novec reading needs the ambient-pressure correction: the stored
    // grid, else the factory one. (The sensor's table is chosen once the
    // device is connected.)
    LoadAirPressureCorrection();
#endif

    // Deferred so that the constructor can return first: the second stage opens boxes and connects
    // the device, which need the finished window and a running event loop.
    QTimer::singleShot(WndSecond(), this, &WndMain::On2ndStage);
    secTimer.start(WndSecond());
    sensSupervisionTimer.start(CFG::SensorSupervision * WndSecond());
}

WndMain::~WndMain()
{
    // Must precede delete ui, which is needed to reach the table. Deleting ui frees only the
    // struct of pointers; the widgets live on until the window's base class deletes its children,
    // and their late events must not reach a window half destroyed.
    ui->meaTable->viewport()->removeEventFilter(this);
    delete ui;
}

void WndMain::ConnectJobSTM()
{
    connect(&jobSTM, &JobStateMachine::Started, this, &WndMain::OnJobSTMStarted, Qt::QueuedConnection);
    connect(&jobSTM, &JobStateMachine::Stopped, this, &WndMain::OnJobSTMStopped, Qt::QueuedConnection);
#if PRODUCT_ORVANE
    // Orvane needs no slot of the window here, the bar takes the value directly; the other
    // products go through OnJobSTMChanged, which is declared for them alone.
    connect(&jobSTM, &JobStateMachine::Progress, ui->jobProgressBar, &QProgressBar::setValue,
            Qt::QueuedConnection);
#else
    connect(&jobSTM, &JobStateMachine::Changed, this, &WndMain::OnJobSTMChanged, Qt::QueuedConnection);
#endif
}

void WndMain::CheckMemoryCard()
{
    // The second stage tests closing right after this call, since the window may have been closed
    // by the time it returns.
    CardReport::TellIfUnusable();
}

void WndMain::ListMeasurements()
{
    UpdateMeaTab();
    // Scrolled after the update, so that the bottom is that of the new rows.
    ui->meaTable->scrollToBottom();
}

// The dialog test comes first, so CardChanged() is not even asked while a dialog is open; the
// change is picked up by a later call from the supervision or the tab.
void WndMain::FollowMemoryCard()
{
    // An open dialog may hold a row of the list (the viewer, a question
    // before a deletion): the rows stay until it has closed.
    if (QApplication::activeModalWidget() || !meaTable.CardChanged())
        return;
    // Read once, so that the log line and the grid decision below agree even if the card comes or
    // goes in between.
    const bool mounted = MMCMounted();
    std::printf("%sInternal memory card %s: measurements listed anew\n", CFG::LogTag,
                mounted ? "mounted" : "no longer mounted");
    // Output to a file or pipe is buffered in blocks; the flush brings the line out at once.
    std::fflush(stdout);
    ListMeasurements();
    // The selection followed its file, or went with it.
    OnMeaTable(ui->meaTable->currentIndex());
#if PRODUCT_PELLIX
    // A grid file the card brings replaces the factory table in use while
    // the card was away; a card that goes leaves the grid as it is.
    if (mounted)
        LoadAirPressureCorrection();
#endif
}

void WndMain::closeEvent(QCloseEvent* event)
{
    // Set before the event is passed on: the second stage and the device search test it when a box
    // or the connection returns, and stop there.
    closing = true;
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------
// Language

void WndMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QFontMetrics fm(font());
        const QString blanks = QStringLiteral("  ");
        // The width is fixed for the longest time so that the label does not change size with the
        // minutes. Which one is longest depends on the format: 23:00 has two-digit hours on a
        // 24-hour clock but becomes 11 on a 12-hour one, where 12:00 covers the wide case.
        ui->statusTime->setMinimumWidth(
            std::max(fm.horizontalAdvance(PrintTime(VZ::Time(23, 0, 0), false) + blanks),
                     fm.horizontalAdvance(PrintTime(VZ::Time(12, 0, 0), false) + blanks)));
        // The column must hold its heading, the word for today and a full date; 24 December 2000
        // has two digits in both day and month.
        const int dateWidth = std::max({fm.horizontalAdvance(tr("Datum")), fm.horizontalAdvance(tr("heute")),
                                        fm.horizontalAdvance(PrintDate(VZ::Date(24, 12, 2000)))});
        QHeaderView* header = ui->meaTable->horizontalHeader();
        // Sections 0 to 2 are addressed below, and the header has none before the table has its
        // model.
        if (header->count() > 2) {
            header->resizeSection(0, dateWidth);
            // The middle column takes what the others leave: with three columns in a 400 pixel
            // table and a date width of 90, it gets 400 - 90 - 40 = 270.
            header->setSectionResizeMode(1, QHeaderView::Stretch);
            header->resizeSection(2, 40);
        }
        // Before retranslateUi: the controls count as not equipped while their texts are replaced,
        // so signals this sets off are not taken for the operator's changes. The settings are
        // loaded a tenth of a second later, into the translated form.
        EquipControls();
        ui->retranslateUi(this);
    }
    QMainWindow::changeEvent(event);
}
