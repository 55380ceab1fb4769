#pragma once
// The decisions of the main window's status line and of its second start-up
// stage, apart from the widgets: when a status message is cleared and what
// the message area shows then, which page the supply symbol and the job
// information show, which clock is set from which, and which sensors the
// maintenance reminder lists.
#include "MarloDev.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZTypeDefs.h"

#include <QString>
#include <vector>

// Status line ---------------------------------------------------------------

// Seconds after which a status message is cleared: time held to 0 to 3600;
// VZ::INVALID (no clearing by time) gives -1.
int StatusClearSeconds(int time);

// The page of the message area once a message has expired: the countdown of
// a pending measurement series (1), else the text of a running inspection
// test sequence (2), else the empty message (0).
int StatusPageAfterMessage(bool seriesPending, bool inspSequenceRunning);

// The page of the job information (jobInfoStackedWidget2) for a job letter:
// the progress bar for the measurements (0), "Rückpumpvorgang" (1),
// "Depotleerung" (2), "Bereitstellung" (3); -1 for a letter without a page.
int JobInfoPage(int jobType);

// The supply symbol (the pages of statusSupplyInfo), stepped once a second
// with the device's supply reading. A missing or negative voltage counts as
// 100 V, so that it never reads as a low battery.
class SupplySymbol
{
public:
    struct Step
    {
        int page;        // the page to show now; -1: leave the current one
        bool belowLimit; // on battery below CFG::LowBattLimit: switch off
    };

    Step Tick(MarloDev::SupplySource source, VZ::FixPnt1 voltage);

    // Pages of statusSupplyInfo.
    enum Page
    {
        CHARGING_0 = 0, // line supply, charging: four frames, 0 to 3
        CHARGED = 4,
        BATTERY = 5,
        BATTERY_LOW = 6, // alternates with BATTERY
        UNKNOWN = 7
    };

private:
    MarloDev::SupplySource source = MarloDev::SUPSRC_UNKNOWN;
    bool low = true;
    VZ::UInt08 anim = 0; // shared by the charging animation and the blinking
};

// Second stage --------------------------------------------------------------

// What the second stage does about the two clocks. A clock is usable when it
// is valid and later than the year 2000; an unusable one is set from a
// usable other; two usable clocks are left alone.
enum class ClockSync
{
    NONE,               // neither is usable
    SYSTEM_FROM_DEVICE, // the board's clocks from the device clock
    DEVICE_FROM_SYSTEM, // the device clock from the board's
    BOTH_USABLE         // nothing is set, the device time is logged
};
bool ClockUsable(const VZ::DateTime& dt);
ClockSync ChooseClockSync(const VZ::DateTime& system, const VZ::DateTime& device);

// "MME-DD-YYYY hh:mm:ss" of dt, as the clock lines of the log show it.
QString ClockLogText(const VZ::DateTime& dt);

// Days of calibration validity at or below which the reminder lists a sensor.
bool DueForMaintenance(VZ::SInt32 days);

#if PRODUCT_ORVANE || PRODUCT_TAVRIN
// The calibration gas of a choice box row (Orvane: the SF6 sensor's
// calibration, N2 or CF4; Tavrin: the percentage table, SF6 or He); empty for
// a row the device does not know.
QString CalibrGasName(int index);
#endif

// The name of sensor slot n in the reminder (rich text, translated).
QString ReminderSensorName(int n);

// The reminder's text for the remaining days of each sensor slot (index =
// sensor number, VZ::INVALID where unknown); empty when no slot is due.
QString MaintenanceReminder(const std::vector<VZ::SInt32>& daysPerSlot);
