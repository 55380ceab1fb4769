#pragma once
// The main window's style sheet. Set on the window, it gives the window and
// every widget in it, and every dialog opened with the window as parent,
// their look: the blue-grey background, grey gradient buttons with round
// corners that turn yellow while pressed, pale green spin boxes with their
// arrow buttons left and right, the icon tabs on the left edge, and the
// touch-sized scroll bars, check boxes and sliders.
namespace WndStyle {

extern const char Window[];

// The property of the two device views (chart view, sensor view) that the
// window's style sheet tints them by in Orvane: true while a job runs. Only
// the views need styling anew when it changes (QStyle::unpolish, polish);
// a style sheet of their own would restyle every widget below them.
extern const char JobModeProperty[];

// The output fields that the device views place in code: the text shown
// where no sensor is present (chart view, sensor view); a sensor's name (%1
// font size, %2 its widest extent in ex) and its value (%1 font size, %2
// border width, %3 border radius, %4 background).
extern const char NoSensorsChart[];
extern const char NoSensorsSensor[];
extern const char OutputName[];
extern const char OutputValue[];

} // namespace WndStyle
