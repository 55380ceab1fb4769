/*
 * Turns values handed in by the caller into page numbers, texts and choices without touching a
 * widget. SupplySymbol alone keeps state between calls: the last source, the low-battery flag and
 * an animation counter, which Tick updates. ChooseClockSync judges both clocks by ClockUsable
 * before it picks a direction. MaintenanceReminder filters the slots through DueForMaintenance and
 * names the remaining ones with ReminderSensorName.
 */
#include "WndRules.h"

#include "Conf.h"

#include <QCoreApplication>
#include <algorithm>

int StatusClearSeconds(int time)
{
    // INVALID must be caught before the clamp, which would turn this lowest value into 0 and clear
    // the message at once.
    if (time == VZ::INVALID)
        return -1;
    return std::clamp(time, 0, 3600);
}

int StatusPageAfterMessage(bool seriesPending, bool inspSequenceRunning)
{
    if (seriesPending)
        return 1;
    return inspSequenceRunning ? 2 : 0;
}

int JobInfoPage(int jobType)
{
    switch (jobType) {
    case 'B':
    case 'C':
        return 0;
    case 'D':
    case 'K':
        return 1;
    case 'E':
    case 'L':
        return 2;
    case 'F':
    case 'H':
    case 'J':
        return 3;
    default:
        return -1;
    }
}

SupplySymbol::Step SupplySymbol::Tick(MarloDev::SupplySource now, VZ::FixPnt1 voltage)
{
    // A missing voltage (VZ::INVALID lies below every number) never warns.
    if (voltage < VZ::FixPnt1(0))
        voltage = VZ::FixPnt1(100);
    const bool nowLow = voltage < CFG::LowBattWarning;
    Step step{-1, false};
    // Since low starts as true, a first reading with normal voltage counts as a change and gives a
    // page even for SUPSRC_UNKNOWN. A battery that recovers also passes here, which ends the
    // blinking on BATTERY.
    if (now != source || nowLow != low) {
        source = now;
        low = nowLow;
        switch (source) {
        case MarloDev::SUPSRC_LINE_AND_CHARGING:
            step.page = CHARGING_0;
            break;
        case MarloDev::SUPSRC_LINE_AND_CHARGING_COMPLETE:
            step.page = CHARGED;
            break;
        case MarloDev::SUPSRC_BATTERY:
            step.page = BATTERY;
            break;
        default:
            step.page = UNKNOWN;
            break;
        }
    }
    if (source == MarloDev::SUPSRC_LINE_AND_CHARGING) {
        // Charging from start-up shows pages 1, 2, 3, 0 and so on. Blinking may have left the
        // counter higher, say at 57; the >= then brings it back to 0.
        anim = anim >= 3 ? 0 : VZ::UInt08(anim + 1);
        step.page = CHARGING_0 + anim;
    } else if (source == MarloDev::SUPSRC_BATTERY) {
        if (low) {
            // Even counts show BATTERY_LOW, odd ones BATTERY. The wrap from 255 to 0 keeps them
            // alternating.
            step.page = anim % 2 ? BATTERY : BATTERY_LOW;
            anim = VZ::UInt08(anim + 1);
        }
        step.belowLimit = voltage < CFG::LowBattLimit;
    }
    return step;
}

bool ClockUsable(const VZ::DateTime& dt)
{
    return dt.IsValid() && dt.GetYear() > 2000;
}

ClockSync ChooseClockSync(const VZ::DateTime& system, const VZ::DateTime& device)
{
    const bool sys = ClockUsable(system), dev = ClockUsable(device);
    // Tested first, so that each check below can take the other clock as unusable.
    if (sys && dev)
        return ClockSync::BOTH_USABLE;
    if (sys)
        return ClockSync::DEVICE_FROM_SYSTEM;
    if (dev)
        return ClockSync::SYSTEM_FROM_DEVICE;
    return ClockSync::NONE;
}

QString ClockLogText(const VZ::DateTime& dt)
{
    // The array is both the pattern and the buffer that Export writes to, so it must be a writable
    // copy of the literal.
    char text[] = "MME-DD-YYYY hh:mm:ss";
    dt.Export(text);
    return QString::fromLatin1(text);
}

bool DueForMaintenance(VZ::SInt32 days)
{
    // INVALID would pass the comparison as a very low number, so it is excluded first. Negative
    // days, already overdue, do count.
    return days != VZ::INVALID && days <= CFG::CalMaturityWarning;
}

#if PRODUCT_ORVANE || PRODUCT_TAVRIN
QString CalibrGasName(int index)
{
#if PRODUCT_ORVANE
    static const char* const gases[] = {"N<sub>2</sub>", "CF<sub>4</sub>"};
#else
    static const char* const gases[] = {"SF<sub>6</sub>", "He"};
#endif
    // An index such as -1 or 2 never reaches the table.
    return index == 0 || index == 1 ? QString::fromLatin1(gases[index]) : QString();
}
#endif

QString ReminderSensorName(int n)
{
    switch (n) {
    case MarloDev::SENSOR_SF6:
        return QStringLiteral("SF<sub>6</sub>");
    case MarloDev::SENSOR_SO2:
        return QStringLiteral("SO<sub>2</sub>");
    case MarloDev::SENSOR_HUM:
        return QCoreApplication::translate("WndMain", "Feuchte");
    case MarloDev::SENSOR_HF:
        return QStringLiteral("HF");
    case MarloDev::SENSOR_CO:
        return QStringLiteral("CO");
    case MarloDev::SENSOR_H2S:
        return QStringLiteral("H<sub>2</sub>S");
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    case MarloDev::SENSOR_O2:
        return QStringLiteral("O<sub>2</sub>");
#endif
#if PRODUCT_PELLIX
    case 9:
        return QStringLiteral("N<sub>2</sub>");
    case MarloDev::SENSOR_NOVEC:
        return QStringLiteral("Novec");
#elif PRODUCT_TAVRIN
    case MarloDev::SENSOR_HE:
        return QStringLiteral("He");
#endif
    default:
        // The spare slot, the compartment pressure and the slots without a
        // gas of their own still need a name in the list.
        return QCoreApplication::translate("WndMain", "Sensor %1").arg(n);
    }
}

QString MaintenanceReminder(const std::vector<VZ::SInt32>& daysPerSlot)
{
    QString items;
    int listed = 0;
    for (size_t n = 0; n < daysPerSlot.size(); ++n) {
        const VZ::SInt32 days = daysPerSlot[n];
        if (!DueForMaintenance(days))
            continue;
        ++listed;
        items += QStringLiteral("<li>") + ReminderSensorName(int(n));
        // A value of -5 reads as 5 days overdue, 0 as expiring in 0 days. INVALID was skipped
        // above and is never negated here.
        if (days < 0)
            items += QCoreApplication::translate("WndMain", " (%1 Tage überfällig)").arg(-days);
        else
            items += QCoreApplication::translate("WndMain", " (läuft in %1 Tagen ab)").arg(days);
        items += QStringLiteral("</li>");
    }
    if (listed == 0)
        return QString();
    const QString heading =
        listed == 1 ? QCoreApplication::translate("WndMain", "Wartung empfohlen für folgenden Sensor:")
                    : QCoreApplication::translate("WndMain", "Wartung empfohlen für folgende Sensoren:");
    return heading + QStringLiteral("<br><ul>") + items + QStringLiteral("</ul>");
}
