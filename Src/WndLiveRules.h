#pragma once
// The decisions of the main window's device tab and of its periodic
// supervision, apart from the widgets: the layout of the sensor read-outs by
// their number, the calibration-gas suffix of the SF6 read-out, the
// over-temperature test, the countdown of a measurement series and the
// progress of the humidity sensor's heating pause.
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "Types.h"

#include <QString>

// Fonts of the sensor read-outs and the height of the chart's output panel
// for n read-outs (0 to 6).
struct OutputFieldLayout
{
    const char* chartFont;
    const char* sensorFont;
    int panelHeight;
};
OutputFieldLayout OutputFieldsFor(int n);
// Top edge of the chart's output panel of height h: centred on the gas path.
int OutputPanelY(int h);

// "<sup> [N2]</sup>" for tag 0, "<sup> [CF4]</sup>" for 1, else "<sup> [?]</sup>".
QString Sf6CalGasSuffix(int tag);

// The housing is too hot: t in the settings' unit above the limit, or in
// inspection mode t in degrees Celsius above the limit plus 15. A missing
// reading is no alert.
bool HousingTooHot(const Temperature& t, Temperature::Unit unit, bool inspection);

// The countdown of a pending series: "mm:ss", with "h " hours in front when
// the interval exceeds 3540 s; empty when no pause is due (VZ::INVALID).
QString SeriesCountdownText(int pause, int interval);

// Length of the humidity sensor's heating pause in seconds for its state: 60
// (2, short) or 210 (3, long); 0 for any other state.
int HumidityPauseLength(int state);
// Elapsed seconds of the pause: the length less the remaining seconds; one
// more than before while the device's timer reports none (VZ::INVALID).
int HumidityPauseElapsed(int state, int remaining, int elapsedBefore);
// The pause bar in percent: linear to 90 % at nine tenths of the pause, then
// slowing down, 95 % when the pause is nominally over and 100 % only well
// after.
int HumidityPauseProgress(int state, int elapsed);

// The pressure label of sensor s shows the value frozen at the last job's
// end: that job stopped on a limit of that pressure (P5 never freezes).
bool PressureFrozen(JobStateMachine::StopCause cause, MarloDev::PressureSensor s);

// The sensor read-outs show live values: in inspection mode, or while a job
// runs whose progress is past the threshold (percent) and that is not one of
// the jobs whose values are never shown live (readiness and self-cleaning,
// where the products say so).
bool ShowLiveValues(bool inspection, bool running, int progress, int threshold, JobStateMachine::Type type);
