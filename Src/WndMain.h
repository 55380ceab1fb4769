#pragma once
// The main window: the program's one top-level window and the parent of every
// dialog. The program entry builds it once (no parent, without frame) and
// keeps it in wndMain.
//
// Start-up. The constructor builds the form, makes its connections, checks
// the internal memory card (Orvane; Pellix and Tavrin in the second stage)
// and the inspection key, and arms its timers. One window second later the
// second stage connects the Marlo device (the application, else its program
// loader), checks the device firmware's version, synchronises the clocks,
// reminds of sensors due for calibration, checks the inner pressure and
// starts the readiness job. Until the device runs its application it is
// looked for every two seconds, whatever it answers; while it answers from
// its program loader without a valid application, the window says so and
// offers the upgrade. A device that comes back from its program loader (by
// an upgrade, or running an application again) has its version checked as
// at the start, another one offered the upgrade, and the clocks
// synchronised; one that was not found or fell silent is taken as it comes.
// A device that an upgrade started later leaves unconnected is looked for
// likewise once the upgrade is through, and any device that a failed upgrade
// left out of its application is checked when it comes back, as one back
// from its program loader. While the device is out of its application the
// measurement and the depot's emptying are greyed, as at a start without it.
// The search pauses while the boxes of the device's state are open: the
// second stage's "no device" box, an upgrade with its closing message, and
// the upgrade question; it looks again two seconds after they close.
//
// The device driver's and the job state machine's signals reach the window
// queued, so their slots run from the event loop on the GUI thread. The
// window's modal boxes run nested event loops, and so does connecting the
// device (the connection itself runs on a thread of its own): timers, input
// and queued signals keep arriving while a box is open or the device is being
// connected; the device's Connected() and Disconnected() have reached their
// slots when the connection returns.
//
// Test seam: SetWndSecond shortens the window's second (its timers, the
// second stage and the reconnection), as SetDlgSecond does for the dialogs.
#include "JobStateMachine.h"
#include "Mea.h"
#include "MeaTable.h"
#include "Types.h"
#include "VZDateTime.h"
#include "WndJobRules.h"
#include "WndRules.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class MeaHeader;
class QCloseEvent;
class QLabel;

namespace Ui {
class WndMain;
}

class WndMain : public QMainWindow
{
    Q_OBJECT

public:
    WndMain(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WndMain() override;

    // Status line: msg on the message page, cleared after time seconds (0 to
    // 3600; VZ::INVALID: not cleared by time, a running clearing timer is
    // left as it is).
    void ShowStatusBarMsg(const QString& msg, int time);
    // Weekday and time of dt (without seconds); a label is written only when
    // its text changes.
    void ShowStatusTime(const VZ::DateTime& dt);

    // Marks the controls as not equipped and loads the settings into them a
    // tenth of a second later.
    void EquipControls();
    // The last equipment has run and no new one is requested: the settings
    // slots take changes.
    bool ControlsEquipped() const { return equipCompleted; }

    // Live values, sensor read-outs and the measurement list (filled in by the
    // device tab and the measurements tab).
    void UpdateSensors();
    void PlaceSensorOutputFields();
    void UpdateMeaTab();
    void ShowMeaPreview(const MeaHeader* header);
    bool SetMeasurementName();
    // False when the measurement could not be stored.
    bool SaveMeasurement(const Mea& mea);
    void ReportSaveFailed();

private slots:
    void OnEquipControls();
    void OnReconnectMarloDev();
    void On2ndStage();

protected slots:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

protected:
    // Notes the close, so that the second stage stops after a box that
    // stayed open while the window was closed.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnSecTimeout();
    void OnStatusMessageTimeout();
    void OnSensSupervisionTimeout();
    void OnMarloDevConnected();
    void OnMarloDevDisconnected();
    void OnMarloDevLost();
    void OnMarloDevRecovered();
    void OnMarloDevChanged();
    void OnJobSTMStarted();
    void OnJobSTMStopped();
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    void OnJobSTMChanged();
#endif
    void OnShutdown();
    void OnValve(bool checked);
    void OnFan1(bool checked);
    void OnCompressor(bool checked);
#if PRODUCT_ORVANE
    void OnToggleSensors();
#endif
    void OnToggleView();
    void OnStartMea();
    void OnStartJobD();
    void OnStartJobE();
    void OnStartInspJob();
    void OnEmptyDepot();
    void OnStopJob();
    void OnMeaTable(const QModelIndex& index);
    void OnMeaView();
    void OnMeaTransfer();
    void OnMeaDel();
    void OnSetUnit(int index);
#if PRODUCT_ORVANE
    void OnSetSF6Calibr(int index);
#endif
    void OnSetDateTime();
    void OnSetLanguage();
#if PRODUCT_ORVANE
    void OnSetAutoDimTime(int value);
#endif
    void OnDelOldestMea(int state);
    void OnSetFactoryDefaults();
    void OnSetInspectionMode();
    void OnSetNameList();
#if PRODUCT_PELLIX
    void OnSetAirPressureCorrection();
#elif PRODUCT_TAVRIN
    void OnSelectPercTable(int index);
#endif
    void OnShowSensorInfo();
    void OnShowSystemInfo();
    void OnSystemSelftest();
    void OnSysEvacuation();
#if PRODUCT_ORVANE
    void OnLimitMinSF6(const QString& text);
    void OnLimitMaxSO2(const QString& text);
    void OnLimitMaxHF(const QString& text);
#elif PRODUCT_PELLIX
    void OnLimitMinNovec(const QString& text);
    void OnLimitMinO2(const QString& text);
#elif PRODUCT_TAVRIN
    void OnLimitMaxSf6(const QString& text);
    void OnLimitMaxHe(const QString& text);
    void OnLimitMaxO2(const QString& text);
#endif
    void OnLimitInletPress(const QString& text);
    void OnLimitMaxHumidity(const QString& text);
    void OnLimitMaxBkPress(const QString& text);
    void OnSensPassageTime(const QString& text);
    void OnSetShowSensValPerc(int index);
#if PRODUCT_PELLIX
    void OnSetInfluenceO2Novec();
#endif

private:
    void ConnectJobSTM();
    // Starts a measurement pass of the running inspection sequence: the
    // pass's flow time stands in for the passage time during the call.
    void StartInspectionPass();
    // The stored measurements and more new ones would exceed the capacity,
    // and the oldest are not deleted automatically.
    bool NoRoomFor(int more) const;
    // A start the operator asked for before (the follow-up choice) waits:
    // for the balance to end, and while the instrument switches off for the
    // line supply to come back, as its start dialog or job would hold up or
    // outlast the switch-off.
    bool WaitsToStart() const;
    // Starts a pump-back or emptying job now, or retries a second later
    // while the start waits.
    void StartOrRetry(JobStateMachine::Type type, void (WndMain::*retry)());
    // What follows a job that ended (JobRules::Stopped), carried out; with
    // held, the steps that open a box or start a step of the operator's are
    // left there instead. False when the measurement was to be stored and
    // could not be.
    struct HeldStop;
    bool CarryOutStop(const JobStopInput& in, const Mea& jobMea, HeldStop* held = nullptr);
    bool CarryOut(const std::vector<JobAction>& actions, const Mea& jobMea, const Mea& named);
    // The rest of what follows the jobs that ended while the low-battery
    // alert was open, once the switch-off is off (line supply came back).
    void ResumeHeldStop();
    // The interface back to idle after the last job of a sequence.
    void FinalizeJobs();
    void CheckMemoryCard();
    // The measurements as the start lists them: the list brought in line
    // with the card, its newest row in view.
    void ListMeasurements();
    // A card whose file system came or went since the list was made (one
    // mounted after the start, say) is listed anew: by the sensor
    // supervision and when the operator turns to the list.
    void FollowMemoryCard();
    // Orvane dims the screen and shows the hourglass straight into the frame
    // buffer while a slow dialog is built; the window repaints.
    void ShowBusy();
    // Inspection mode from a key on a stick plugged in at start.
    static void CheckForInspectionMode();
    // Makes the window match inspectionMode: chart picture, check box and the
    // widgets shown only in inspection mode.
    void ShowInspectionMode();
    // The status line's one-second part: weekday and time at each new minute,
    // the supply symbol.
    // The supply reading of the tick is left in supply; true when the battery
    // is below its switch-off limit.
    bool UpdateStatusInfo(MarloDev::SupplyInfo& supply);
    // The low-battery switch-off: the job stopped, the alert, and the window
    // closed unless line supply came back meanwhile.
    void SwitchOffForLowBattery(VZ::FixPnt1 voltage);
    // The inner-pressure warning, never two at once: true when the pressure
    // is balanced, false when the operator switches off.
    bool RunInnerPressWarning();
    // The device connection of the second stage: the application, retried,
    // else the program loader when the device says it is in its loader or
    // carries another version. It runs on a thread of its own while the
    // window's event loop goes on: the window may have closed when it returns.
    void ConnectMarloDev();
    // Arms the search for the device (OnReconnectMarloDev) two seconds from
    // now, unless it is armed already.
    void LookForDevice();
    // The device answers from its program loader without a valid
    // application: the status line says so, without a clearing time.
    void ShowLoaderState();
    // The connected device's application is not the version the program
    // carries: logged, true.
    bool ApplVersionDiffers();
    // A device back in its application from its program loader gets the
    // start's check: its version (another one offered the upgrade, unless an
    // upgrade has just written it) and the clocks.
    void CheckDeviceBackFromLoader();
    void SynchronizeClocks();
    void RemindOfMaintenance();
#if PRODUCT_TAVRIN
    // Shows the read-outs and enables the limit of the percentage sensor's
    // gas whose table is active: SF6, He, or neither.
    void ShowPercTable(bool sf6, bool he);
#endif

    Ui::WndMain* ui;
    QTimer secTimer;
    QTimer sensSupervisionTimer;
    // The sensor profiles this window's controls were equipped for; a new
    // window equips its own at its first supervision.
    MarloDev::SensorProfile supervisedProfile[CFG::HighestSensor + 1];
    QTimer statusMessageTimer;
    MeaTable meaTable;
    bool equipCompleted = false;
#if PRODUCT_ORVANE
    QLabel* chartViewOutputName[6] = {};
    QLabel* chartViewOutputValue[6] = {};
    QLabel* sensorViewOutputName[6] = {};
    QLabel* sensorViewOutputValue[6] = {};
#endif
    JobStateMachine::Snapshot jobSnapshot;
    bool evacuationMode = false;
    // The inspection test sequence, the automatic pump-back and the automatic
    // measurement series.
    JobSequence seq;
    // The instrument is being switched off: a job that ends only has its
    // measurement stored and the interface finalised; while the low-battery
    // alert is open, what follows it runs as well, less its boxes.
    bool switchOffPending = false;
    bool lowBattAlertOpen = false;
    // Jobs that ended while the low-battery alert was open: their boxes and
    // the operator's next steps, held until the switch-off is off.
    struct HeldStop
    {
        std::vector<JobAction> actions;
        Mea mea, named;
        bool saveFailed;
    };
    std::vector<HeldStop> heldStops;
    // The inner-pressure warning is open.
    bool innerPressWarningOpen = false;
    // The second stage connects the device (the window's loop runs meanwhile).
    bool secondStageConnects = false;
    // The search for a device that is not running its application.
    QTimer searchTimer;
    // The search found the device in its program loader without a valid
    // application, and the operator has been told (the status line for as
    // long as that lasts, the upgrade offered once).
    bool deviceInLoader = false;
    // The device has been in its program loader, or a failed upgrade left it
    // out of its application, since its application was last checked
    // (FROM_LOADER), and an upgrade brought it back with the image it wrote
    // (UPGRADED); the ordinary returns of a device that was not found or
    // fell silent leave it NONE.
    enum class LoaderReturn
    {
        NONE,
        FROM_LOADER,
        UPGRADED
    };
    LoaderReturn loaderReturn = LoaderReturn::NONE;
    // The live values rest: for good after the over-temperature switch-off,
    // and while their inner-pressure warning is open.
    bool updateSensorsBlocked = false;

    // The one-second supervision's state of the status line: the minute shown
    // and the supply symbol.
    VZ::SInt32 lastMinute = VZ::INVALID;
    // While the operator sets the clock the status line shows no time.
    bool settingTime = false;
    SupplySymbol supplySymbol;
    bool closing = false;
};

// Milliseconds in a second of the main window's timers: 1000.
int WndSecond();
// Test seam: shortens (or stretches) the window's second; 0 or less restores
// 1000 ms. Takes effect for timers started afterwards.
void SetWndSecond(int ms);

// The dialogs that the job commands and the job sequencing open. Each member
// is the dialog's Show; tests put scripted answers in their place and
// ResetWndJobDialogs() puts the dialogs back.
struct WndJobDialogs
{
    std::function<void(JobStateMachine::Type&)> meaStart;
    std::function<void(const Mea&)> meaResult;
    std::function<JobStateMachine::Type()> meaFollowUp;
    std::function<void(JobStateMachine::Type&)> emptyDepot;
    std::function<InspJob()> inspJobStart;
    std::function<bool(const QString&, QString&, int)> keyboard;
    std::function<bool()> shutdown;
};
WndJobDialogs& JobDialogs();
void ResetWndJobDialogs();

// The dialogs that the measurements tab opens, replaceable in the same way:
// the viewer of a stored measurement, the choice of the transfer format and
// the transfer to a USB stick.
struct WndMeaTabDialogs
{
    std::function<void(const MeaHeader*)> viewMea;
    std::function<bool(const QString&, MeaTransFormat&)> saveAs;
    std::function<bool(VZ::String&, MeaTransFormat)> meaCopy;
};
WndMeaTabDialogs& MeaTabDialogs();
void ResetWndMeaTabDialogs();
