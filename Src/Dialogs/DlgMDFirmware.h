#pragma once
// Firmware upgrade of the Marlo device. Stand-in until the upgrade dialog is
// built: it writes nothing into the device and reports the upgrade as not
// done, so that its callers already run their whole path.
class DlgMDFirmware
{
public:
    // Writes the built-in firmware through the device's program loader and
    // reconnects the device in application mode; true when the update
    // completed. The stand-in: false at once.
    static bool Show();
};
