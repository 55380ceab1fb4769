#pragma once
// Factory settings: after the operator's choice resets the settings to the
// factory defaults, saves them, homes the valves and restarts the system.
// Stand-in until the dialog is built: it returns at once as if cancelled,
// and nothing is reset.
class DlgFactorySettings
{
public:
    static void Show();
};
