#pragma once
// System information: versions, network address, supply and counters; in
// inspection mode also the firmware upgrade of the Marlo device and the reset
// of its counters. Stand-in until the dialog is built: it shows nothing.
class DlgSystemInfo
{
public:
    static void Show();
};
