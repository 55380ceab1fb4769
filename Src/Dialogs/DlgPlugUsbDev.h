#pragma once
// Brings a USB stick into the system: finds a plugged stick or asks the
// operator to plug one in (polling once a second for about half a minute),
// then mounts it. Shared by the transfer of measurements, the inspection key
// and the name-list import and export.
#include "DlgBase.h"
#include "VZString.h"
#include "VZTypeDefs.h"
#include "ui_DlgPlugUsbDev.h"
#include <QTimer>

class DlgPlugUsbDev : public DlgForm<Ui::DlgPlugUsbDev>
{
    Q_OBJECT

public:
    // The prompt, polling from the start.
    explicit DlgPlugUsbDev(QWidget* parent = DlgParent());

    // True with the stick mounted and usbMntPoint its mount point
    // (CFG::UsbMountPoint); the caller then owns the mount and unmounts it
    // when done. False with usbMntPoint empty and nothing mounted: the
    // operator cancelled, or has been told why.
    static bool Show(VZ::String& usbMntPoint);

    // The node of a plugged USB stick, such as "/dev/sda1" (partitions before
    // whole disks, the lowest name first); empty when there is none. Only
    // block devices of removable USB mass storage count.
    static VZ::String GetDevNode();

private:
    void OnTimeout();

    QTimer timer;
    VZ::SInt32 timeout;
    VZ::String devNode;
};
