/*
 * Builds a dialog of label texts from two kinds of source: the constructor fills the program's
 * fields and the network addresses once, while OnTimeout reads the device's values again at each
 * tick of the timer. The functions in SystemInfoText turn raw values into text and put a
 * placeholder where a value is invalid or empty. The button slots ask first, then act on the
 * device or the interface; only the address slot refreshes its label itself, the resets leave
 * theirs to the next tick.
 */
#include "DlgSystemInfo.h"

#include "Conf.h"
#include "DlgIPAdr.h"
#include "DlgMDFirmware.h"
#include "DlgQuestion.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "Globals.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "SysServices.h"
#include <QLabel>

namespace {

// A label is rewritten only when its text changes, so that a refresh that
// finds everything as it was repaints nothing.
void SetText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

namespace SystemInfoText {

QString DevId(VZ::SInt32 type, const SVersion& version)
{
    // The test comes before the formatting, since VZ::INVALID would otherwise be printed as if it
    // were a hexadecimal type.
    if (type == VZ::INVALID)
        return QStringLiteral("---");
    // The 2 is a least width, filled with zeros: type 10 gives "0x0a", type 26 gives "0x1a".
    return QStringLiteral("0x%1 (V%2)")
        .arg(type, 2, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(version.ToStr()));
}

QString OperatingTime(VZ::SInt32 minutes)
{
    if (minutes == VZ::INVALID)
        return QStringLiteral("--:--");
    // Hours are not wrapped into days: 6005 minutes give 100 and a remainder of 5, shown as
    // "100:05".
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString HmiAppl()
{
    return QStringLiteral("%1  (%2)").arg(QLatin1String(CFG::ApplType), QLatin1String(CFG::ApplVers));
}

QString MacAdr(const VZ::String& mac)
{
    return mac.IsEmpty() ? QStringLiteral("--.--.--.--.--.--") : QString::fromLatin1(mac);
}

QString IpAdr(const VZ::String& ip)
{
    return ip.IsEmpty() ? QStringLiteral("---.---.---.---") : QString::fromLatin1(ip);
}

} // namespace SystemInfoText

DlgSystemInfo::DlgSystemInfo(QWidget* parent) : DlgForm(DlgStyle::SystemInfo, DlgTitle::OWN, parent)
{
    ui.headerTxt_2->setText(ProductTitle());
    // A child by name, so that tests can find it.
    timer.setParent(this);
    // The timer is a member as well as a child. Members are destroyed before the QObject base, and
    // the timer then takes itself off the dialog's child list, so it is not deleted twice.
    timer.setObjectName(QStringLiteral("timer"));
    connect(&timer, &QTimer::timeout, this, &DlgSystemInfo::OnTimeout);
    connect(ui.buttonIPAdr, &QToolButton::clicked, this, &DlgSystemInfo::OnIPAdr);
    connect(ui.mdFirmwareUpgrade, &QToolButton::clicked, this, &DlgSystemInfo::OnMDFirmwareUpgrade);
    connect(ui.compOpTimeReset, &QToolButton::clicked, this, &DlgSystemInfo::OnResetCompOpTime);
    connect(ui.pumpBackReset, &QToolButton::clicked, this, &DlgSystemInfo::OnResetPumpBack);
    connect(ui.buttonClose, &QPushButton::clicked, this, &DlgSystemInfo::OnCloseButton);
    timer.start(DlgSecond());

    // The service controls are offered as inspection mode stands now.
    ui.mdFirmwareUpgrade->setVisible(inspectionMode);
    ui.compOpTimeStack->setCurrentIndex(inspectionMode ? 1 : 0);
    ui.pumpBackReset->setVisible(inspectionMode);

    ui.hmiAppl->setText(SystemInfoText::HmiAppl());
    ui.hmiBoard->setText(PrintNum(int(CFG::BoardType)));
    ui.macAdr->setText(SystemInfoText::MacAdr(GetMacAdr(NetInterface)));
    ShowIpAdr();
}

void DlgSystemInfo::Show()
{
    DlgSystemInfo dlg;
    dlg.Run();
}

void DlgSystemInfo::OnTimeout()
{
    using namespace SystemInfoText;
    // Not connected, nothing is asked of the device; in the program loader
    // the identification is read from it directly.
    MarloDev::Info info;
    // Without a connection info keeps its default values, and the two labels below are made from
    // those. The other readings are fetched in either case.
    if (marloDev.GetMode() != MarloDev::MODE_NONE)
        marloDev.GetDevInfo(info);
    SetText(ui.marloAppl, DevId(info.applType, info.applVers));
    SetText(ui.marloBoard, DevId(info.boardType, info.boardVers));
    SetText(ui.supplyVoltageValue, PrintNum(marloDev.GetSupplyInfo().voltage) + QStringLiteral(" V"));
    SetText(ui.relHumidityValue, PrintNum(int(marloDev.GetRelHumidity())) + QStringLiteral(" %"));
    SetText(ui.airPressureValue, PrintNum(int(marloDev.GetAirPressure())) + QStringLiteral(" hPa"));
    SetText(ui.compOpTimeValue, OperatingTime(marloDev.GetCompressorOperatingTime()));
    SetText(ui.pumpBackValue, PrintNum(int(marloDev.GetPumpBackProcesses())));
}

void DlgSystemInfo::OnIPAdr()
{
    const QString failure = tr("Fehler bei Zugriff auf IP-Adresse.");
    // Read afresh and not taken from the label, which may hold the placeholder. An empty address
    // ends the slot before the keypad opens.
    VZ::String ip = GetIpAdr(NetInterface);
    if (ip.IsEmpty()) {
        DlgStatement::Show(failure, DlgStatement::CLOSE_10, true);
        return;
    }
    // A keypad that is not confirmed leaves both the interface and the label as they were.
    if (!DlgIPAdr::Show(ip))
        return;
    if (!SetIpAdr(ip, NetInterface))
        DlgStatement::Show(failure, DlgStatement::CLOSE_10, true);
    // Whatever came of it, the label shows the address in force.
    ShowIpAdr();
}

void DlgSystemInfo::OnMDFirmwareUpgrade()
{
    if (DlgQuestion::Show(tr("Firmware der Sensoreinheit aktualisieren?"), DlgQuestion::YES_NO,
                          DlgQuestion::REJECT_60))
        DlgMDFirmware::Show();
}

void DlgSystemInfo::OnResetCompOpTime()
{
    // The slot does not touch the label; the new operating time appears when OnTimeout next reads
    // the device.
    if (DlgQuestion::Show(tr("Kompressor-Betriebsdauer zurücksetzen?"), DlgQuestion::YES_NO,
                          DlgQuestion::REJECT_60))
        marloDev.ZeroizeCompressorOperatingTime();
}

void DlgSystemInfo::OnResetPumpBack()
{
    if (DlgQuestion::Show(tr("Anzahl der Rückpumpvorgänge zurücksetzen?"), DlgQuestion::YES_NO,
                          DlgQuestion::REJECT_60))
        marloDev.SetPumpBackProcesses(0);
}

void DlgSystemInfo::OnCloseButton()
{
    close();
}

void DlgSystemInfo::ShowIpAdr()
{
    // Sets the text directly, without the comparison in SetText, as it runs only at opening and
    // after an attempted change.
    ui.ipAdr->setText(SystemInfoText::IpAdr(GetIpAdr(NetInterface)));
}
