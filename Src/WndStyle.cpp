#include "WndStyle.h"

#include "StyleParts.h"

// clang-format off

// The window's background, and the same course in the dark colours of an
// unselected tab.
#define BACKGROUND(from, to) \
    "qlineargradient(spread:pad, x1:0.431, y1:0, x2:0.5, y2:0.972, stop:0 rgba(" from "), " \
    "stop:0.696078 rgba(" to "))"
#define WINDOW_BACKGROUND BACKGROUND("77, 92, 134, 255", "187, 187, 187, 255")

// A progress bar's text has no inner spacing on Orvane's screen; the others
// keep two pixels.
#if PRODUCT_ORVANE
#define PROGRESS_PADDING "0px"
#else
#define PROGRESS_PADDING "2px"
#endif

#define JOB_MODE_PROPERTY "jobMode"

namespace WndStyle {

const char JobModeProperty[] = JOB_MODE_PROPERTY;

const char Window[] =
    // Background and frames.
    "QWidget { background: " WINDOW_BACKGROUND "; }\n"
#if PRODUCT_ORVANE
    // The device views, translucent green while a job runs.
    "QWidget#chartView[" JOB_MODE_PROPERTY "=\"true\"], QWidget#sensorView[" JOB_MODE_PROPERTY "=\"true\"] "
    "{ background: rgba(0, 162, 0, 80); }\n"
#endif
    "QWidget#centralwidget { background: black; }\n"
    "QLabel, QFrame { font-size: 16px; background: none; }\n"
    "QLabel:enabled, QFrame:enabled { color: black; }\n"
    "QLabel:disabled, QFrame:disabled { color: rgb(128, 128, 128); }\n"
    // Buttons.
    STYLE_BUTTON("QPushButton, QToolButton", "QPushButton:pressed, QToolButton:pressed",
                 "QPushButton:disabled, QToolButton:disabled", "padding: 6px;")
    // Combo boxes and their pop-up list.
    STYLE_COMBO_BOX
    // Scroll bars, wide enough for a finger.
    STYLE_SCROLL_BARS
    // Spin boxes: the value between a down button on the left and an up
    // button on the right.
    STYLE_SPIN_BOX
    // Check boxes with a button-sized indicator.
    "QCheckBox { font-size: 16px; background: transparent; color: black; }\n"
    "QCheckBox:disabled { color: rgb(70, 70, 70); }\n"
    STYLE_BUTTON("QCheckBox::indicator", "QCheckBox::indicator:pressed", "QCheckBox::indicator:disabled",
                 "padding: 6px; width: 30px; height: 30px;")
    STYLE_ARROW("QCheckBox::indicator:checked", "QCheckBox::indicator:checked:disabled", "CheckBoxC")
    STYLE_ARROW("QCheckBox::indicator:unchecked", "QCheckBox::indicator:unchecked:disabled", "CheckBoxU")
    // Tabs: dark while not selected, the window's colours when selected.
    "QTabBar { background: none; }\n"
    "QTabBar::tab { background: " BACKGROUND("25, 30, 44, 255", "108, 108, 108, 255") "; font-size: 24px; "
    "color: rgb(96, 96, 96); padding: 5px; margin: 2px 0px 2px 4px; border-top-right-radius: 10px; "
    "border-bottom-right-radius: 10px; max-height: 100px; }\n"
    "QTabBar::tab:selected { margin: 2px 0px 2px 0px; color: rgb(255, 255, 0); background: " WINDOW_BACKGROUND "; }\n"
    // Progress bars.
    "QProgressBar { font-size: 16px; text-align: center; padding: " PROGRESS_PADDING "; "
    "border: 2px solid rgb(128, 128, 128); border-radius: 5px; }\n"
    "QProgressBar:vertical { min-height: 100px; min-width: 3ex; }\n"
    "QProgressBar:horizontal { min-width: 100px; }\n"
    "QProgressBar::chunk { background-color: rgb(255, 255, 127); border-radius: 5px; }\n"
    "QProgressBar::chunk:disabled { background-color: rgba(255, 255, 127, 80); }\n"
    // Sliders with a finger-sized handle.
    "QSlider { background: transparent; min-width: 40px; min-height: 40px; }\n"
    "QSlider::groove:horizontal { border: none; height: 40px; }\n"
    "QSlider::groove:vertical { border: none; width: 40px; }\n"
    STYLE_BUTTON("QSlider::handle", "QSlider::handle:pressed", "QSlider::handle:disabled", "width: 40px; height: 40px;")
    "QSlider::add-page { background: rgb(255, 255, 127); margin: 15px; border: 1px solid black; border-radius: 5px; }\n"
    "QSlider::sub-page { background: rgba(255, 255, 127, 50); margin: 15px; border: 1px solid black; "
    "border-radius: 5px; }\n"
    "QSlider::add-page:disabled { background: rgba(255, 255, 127, 50); " STYLE_DISABLED_BORDER " }\n"
    "QSlider::sub-page:disabled { background: rgba(255, 255, 127, 5); " STYLE_DISABLED_BORDER " }\n";

const char NoSensorsChart[] = "font-size: 16px;";
const char NoSensorsSensor[] = "font-size: 35px;";
const char OutputName[] =
    "font-size: %1;background: transparent;border-width: 0px;border-radius: 0px;max-width: %2ex;";
const char OutputValue[] =
    "QLabel{   font-size: %1;border-width: %2;border-radius: %3;border-style: solid;min-height: 1em;"
    "min-width: 13ex;}"
    "QLabel:enabled{   background:%4;border-color: black;}"
    "QLabel:disabled{   background: rgba(230, 230, 230, 20);border-color: rgb(128, 128, 128);"
    "color: rgb(128, 128, 128);}";

} // namespace WndStyle

// clang-format on
