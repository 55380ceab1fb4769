#include "DlgPlugUsbDev.h"

#include "Conf.h"
#include "DlgStatement.h"
#include "DlgStyle.h"
#include "Platform.h"
#include "SysServices.h"
#include "VZFile.h"
#include <QPixmap>
#include <cstdio>

DlgPlugUsbDev::DlgPlugUsbDev(QWidget* parent)
    : DlgForm(DlgStyle::Question, DlgTitle::PRODUCT, parent), timeout(CFG::UsbMountTimeout)
{
    connect(&timer, &QTimer::timeout, this, &DlgPlugUsbDev::OnTimeout);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    timer.start(DlgSecond());
}

VZ::String DlgPlugUsbDev::GetDevNode()
{
    // Partitions ("sda1") before whole disks ("sda"). Only what the platform
    // takes for a stick counts: never a disk of the board or another kind of
    // entry that happens to bear such a name.
    for (const char* pattern : {"sd??", "sd?"}) {
        VZ::List<VZ::FileInfo> entries;
        VZ::DIR_List(Platform::BoardPath(VZ::PATH_Merge("/dev", pattern)), entries, VZ::DIR_ALL);
        VZ::List<VZ::FileInfo> sticks;
        for (VZ::List<VZ::FileInfo>::Handle h = entries.First(); !h.IsNil(); h.Next()) {
            const VZ::String node = VZ::PATH_Merge("/dev", VZ::PATH_GetFile(h.Entry().pathFile));
            if (Platform::IsUsbStorageNode(node))
                sticks.Append().Entry().pathFile = node;
        }
        if (sticks.IsEmpty())
            continue;
        sticks.Sort();
        const VZ::String first = sticks.First().Entry().pathFile;
        std::printf("%sDevice node \"%s\" utilized\n", CFG::LogTag, first.Adr());
        std::fflush(stdout);
        return first;
    }
    return VZ::String();
}

bool DlgPlugUsbDev::Show(VZ::String& usbMntPoint)
{
    DlgPlugUsbDev dlg;
    usbMntPoint.SetEmpty();
    VZ::String node = GetDevNode();
    if (node.IsEmpty()) {
        const int result = dlg.Run();
        // The boxes that may follow run their own event loops: the closed
        // prompt must not poll (and log) on behind them.
        dlg.timer.stop();
        if (result != QDialog::Accepted)
            return false;
        node = dlg.devNode;
    } else {
        DlgLightenScreen();
        dlg.timer.stop();
    }
    if (node.IsEmpty()) {
        std::printf("%sNo USB storage device found\n", CFG::LogTag);
        std::fflush(stdout);
        DlgStatement::Show(tr("Kein USB Wechseldatenträger gefunden"), DlgStatement::CLOSE_40, true);
        return false;
    }
    usbMntPoint = MountUSBStorage(node);
    if (usbMntPoint.IsEmpty()) {
        std::printf("%sDevice \"%s\" mount error\n", CFG::LogTag, node.Adr());
        std::fflush(stdout);
        DlgStatement::Show(tr("Fehler ...\n\nKein Zugriff auf USB Wechseldatenträger"),
                           DlgStatement::CLOSE_40, true);
        return false;
    }
    return true;
}

void DlgPlugUsbDev::OnTimeout()
{
    if (Ended())
        return;
    // The picture alternates every tick, carried on from the last prompt.
    static bool blink = false;
    ui.usbStickImg->setPixmap(QPixmap(blink ? QStringLiteral(":/TImg/Images/USB-Stick_A.png")
                                            : QStringLiteral(":/TImg/Images/USB-Stick_B.png")));
    blink = !blink;
    devNode = GetDevNode();
    if (!devNode.IsEmpty()) {
        accept();
        return;
    }
    if (timeout == 0) {
        std::printf("%sTimeout mounting usb device\n", CFG::LogTag);
        std::fflush(stdout);
        accept();
    }
    --timeout;
}
