#pragma once
// Evacuation of the system with its pressure display; closes its valves on
// exit. Stand-in until the dialog is built: it switches nothing and returns
// at once.
class DlgEvacuation
{
public:
    static void Show();
};
