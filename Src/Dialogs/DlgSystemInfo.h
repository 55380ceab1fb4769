#pragma once
// System information: the program and its board, the Marlo device's
// application and board, the hardware and IPv4 address of "eth0" (the
// address changed with the network address keypad), and five live values of
// the device, refreshed once a second. In inspection mode also the firmware
// upgrade of the device and the reset of its compressor operating time and
// pump-back count.
#include "DlgBase.h"
#include "SLVersion.h"
#include "VZString.h"
#include "VZTypeDefs.h"
#include "ui_DlgSystemInfo.h"
#include <QString>
#include <QTimer>

// The texts of the dialog's fields, apart from its widgets.
namespace SystemInfoText {

// A device identification: "0x" and the type as two lower-case hexadecimal
// digits, " (V", the version, ")"; "---" for the type VZ::INVALID.
QString DevId(VZ::SInt32 type, const SVersion& version);
// Whole minutes as hours and minutes, "24:05"; "--:--" for VZ::INVALID.
QString OperatingTime(VZ::SInt32 minutes);
// The program: its tag, two blanks and its version in parentheses.
QString HmiAppl();
// The addresses of the interface, or their placeholders when it has none.
QString MacAdr(const VZ::String& mac);
QString IpAdr(const VZ::String& ip);

} // namespace SystemInfoText

class DlgSystemInfo : public DlgForm<Ui::DlgSystemInfo>
{
    Q_OBJECT

public:
    // The dialog with the program's fields and the addresses filled and the
    // service controls of the current inspection mode; the device's fields
    // keep their placeholders until the first refresh.
    explicit DlgSystemInfo(QWidget* parent = DlgParent());

    static void Show();

private slots:
    // One second: the device's fields (slots: tests tick them by name).
    void OnTimeout();
    void OnIPAdr();
    void OnMDFirmwareUpgrade();
    void OnResetCompOpTime();
    void OnResetPumpBack();
    void OnCloseButton();

private:
    void ShowIpAdr();

    QTimer timer;
};
