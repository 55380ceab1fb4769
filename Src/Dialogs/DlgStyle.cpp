#include "DlgStyle.h"

#include "StyleParts.h"

namespace {

// The base rules below a background and an optional font size of the labels.
#define DIALOG(background, labelFont)                                                                        \
    "QWidget { background: " background "; }\n"                                                              \
    "QWidget#centralwidget { background-color: black; }\n"                                                   \
    "QLabel, QFrame { background: none; " labelFont "}\n"                                                    \
    "QLabel, QFrame:enabled { color: black; }\n"                                                             \
    "QLabel, QFrame:disabled { color: rgb(128, 128, 128); }\n"                                               \
    "QPushButton { background: " STYLE_BUTTON_FACE "; " STYLE_BORDER                                         \
    " min-width: 30px; min-height: 30px; padding: 6px; }\n"                                                  \
    "QPushButton:pressed { background: " STYLE_PRESSED "; border-style: solid; }\n"                          \
    "QPushButton:disabled { background: " STYLE_DISABLED_FACE "; " STYLE_DISABLED_BORDER " }\n"

#define STANDARD_BACKGROUND                                                                                  \
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(155, 156, 178, 255), stop:1 "           \
    "rgba(210, 255, 238, 255))"

#define FONT_18 "font-size: 18px; "
#define FONT_16 "font-size: 16px; "

// The language list: a tinted list with round corners in the framed look, a
// plain square frame in the plain one.
#define LANGUAGE_LIST_FRAMED                                                                                 \
    "QListWidget { background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(174, 177, "   \
    "135, 255), stop:0.696078 rgba(186, 188, 164, 255)); border: 1px solid black; border-radius: 10px; "     \
    "padding: 5px; }\n"
#define LANGUAGE_LIST_PLAIN                                                                                  \
    "QListWidget { background: transparent; border: 1px solid black; padding: 5px; }\n"

#define LANGUAGE_ITEMS                                                                                       \
    "QListWidget::item { margin: 5px; }\n"                                                                   \
    "QListWidget::item:disabled { color: rgb(128, 128, 128); }\n" STYLE_SCROLL_BARS

// Tool buttons in the face and border of the push buttons, pressed and
// disabled alike.
// clang-format off
#define TOOL_BUTTONS \
    "QToolButton { background: " STYLE_BUTTON_FACE "; " STYLE_BORDER " min-width: 30px; min-height: 30px; " \
    "padding: 6px; }\n" \
    "QToolButton:pressed { background: " STYLE_PRESSED "; border-style: solid; }\n" \
    "QToolButton:disabled { background: " STYLE_DISABLED_FACE "; " STYLE_DISABLED_BORDER " }\n"
// clang-format on

// Check boxes with a button-sized indicator; combo boxes in the button look
// on pale green; spin boxes as in the window.
// clang-format off
#define CONTROLS \
    "QCheckBox { background: none; color: black; }\n" \
    "QCheckBox:disabled { color: rgb(128, 128, 128); }\n" \
    "QCheckBox::indicator { width: 30px; height: 30px; }\n" \
    STYLE_ARROW("QCheckBox::indicator:checked", "QCheckBox::indicator:checked:disabled", "CheckBoxC") \
    STYLE_ARROW("QCheckBox::indicator:unchecked", "QCheckBox::indicator:unchecked:disabled", "CheckBoxU") \
    "QComboBox { background: rgb(179, 217, 192); " STYLE_BORDER " min-height: 30px; padding: 6px; }\n" \
    "QComboBox:disabled { background: rgba(179, 217, 192, 80); " STYLE_DISABLED_BORDER " " STYLE_DISABLED_TEXT " }\n" \
    "QComboBox::drop-down { border: none; width: 30px; }\n" \
    STYLE_ARROW("QComboBox::down-arrow", "QComboBox::down-arrow:disabled", "ArrUpDn") \
    "QComboBox QAbstractItemView { background: rgb(179, 217, 192); selection-background-color: " \
    "rgb(255, 255, 127); selection-color: black; }\n" \
    STYLE_SPIN_BOX
// clang-format on

} // namespace

namespace DlgStyle {

const char Question[] = DIALOG(STANDARD_BACKGROUND, "");

const char Choice[] = DIALOG(STANDARD_BACKGROUND, FONT_16) CONTROLS;

const char Statement[] = DIALOG(STANDARD_BACKGROUND, FONT_18);

// clang-format off
const char Keypad[] = DIALOG(STANDARD_BACKGROUND, FONT_16)
    "QLineEdit, QListView { background: rgb(255, 255, 200); }\n"
    STYLE_SCROLL_BARS;
// clang-format on

// clang-format off
const char PickList[] = DIALOG(STANDARD_BACKGROUND, "")
    "QListView { font-size: 18px; selection-background-color: rgb(255, 255, 127); selection-color: black; }\n"
    STYLE_SCROLL_BARS
    TOOL_BUTTONS;
// clang-format on

// clang-format off
const char SystemInfo[] = DIALOG(STANDARD_BACKGROUND, FONT_16)
    TOOL_BUTTONS
    "QStackedWidget, QStackedWidget > QWidget { background: transparent; }\n";
// clang-format on

const char Error[] =
    DIALOG("qlineargradient(spread:pad, x1:0, y1:0, x2:0.005, y2:1, stop:0 rgba(255, 144, 87, 255), "
           "stop:1 rgba(255, 167, 148, 255))",
           FONT_18);

const char Alarm[] = DIALOG("rgb(255, 16, 20)", FONT_18);

const char Shutdown[] =
    DIALOG("qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(54, 64, 94, 255), stop:0.696 "
           "rgba(147, 147, 147, 255))",
           FONT_18)
    // The switch-off button is a tool button with the same face.
    "QToolButton { background: " STYLE_BUTTON_FACE "; " STYLE_BORDER " min-width: 30px; min-height: 30px; "
    "padding: 6px; }\n"
    "QToolButton:pressed { background: " STYLE_PRESSED "; border-style: solid; }\n"
    "QFrame#mainFrame { image: url(:/TImg/Images/Off_BG.png); }\n"
    "QLabel#labelBody { font-weight: bold; font-size: 24px; color: rgb(255, 255, 0); }\n"
    "QLabel#labelTime { font-weight: bold; font-size: 64px; color: rgb(255, 255, 0); }\n";

// Labels without a size of their own: the evacuation's form sets its own.
const char Evacuation[] =
    DIALOG("qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:1, stop:0 rgba(54, 64, 94, 255), stop:1 "
           "rgba(147, 147, 147, 255))",
           "");

// clang-format off

const char DateTime[] =
    DIALOG(STANDARD_BACKGROUND, "font-size: 16px; ")
    // Spin boxes: the number between an up button above and a down button
    // below it.
    // The margin and the arrows at the limit are stated, so that the
    // window's spin boxes (buttons left and right, in a wide margin) show
    // nothing through.
    "QSpinBox { font-size: 16px; background: rgb(179, 217, 192); border: 1px solid black; border-radius: 5px; "
    "margin: 0px; padding: 32px 2px 32px 2px; }\n"
    STYLE_BUTTON("QSpinBox::up-button, QSpinBox::down-button",
                 "QSpinBox::up-button:pressed, QSpinBox::down-button:pressed",
                 "QSpinBox::up-button:disabled, QSpinBox::up-button:off, QSpinBox::down-button:disabled, "
                 "QSpinBox::down-button:off",
                 "width: 30px; height: 30px; padding: 0px; subcontrol-origin: border;")
    "QSpinBox::up-button { subcontrol-position: top center; }\n"
    "QSpinBox::down-button { subcontrol-position: bottom center; }\n"
    STYLE_ARROW("QSpinBox::up-arrow", "QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off", "ArrowBtnU")
    STYLE_ARROW("QSpinBox::down-arrow", "QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off", "ArrowBtnD")
    STYLE_COMBO_BOX;

const char Selftest[] = DIALOG(STANDARD_BACKGROUND, FONT_16)
    "QProgressBar { font-size: 16px; border: 2px solid grey; border-radius: 5px; text-align: center; }\n"
    "QProgressBar::chunk { background-color: rgb(255, 255, 127); }\n";
const char View[] = DIALOG(STANDARD_BACKGROUND, "")
    "QTableWidget { font-size: 16px; color: rgb(59, 59, 59); background: rgb(250, 250, 250); "
    "gridline-color: rgb(160, 160, 160); }\n"
    "QToolButton { background: " STYLE_BUTTON_FACE "; " STYLE_BORDER " min-width: 30px; min-height: 30px; "
    "padding: 6px; }\n"
    "QToolButton:pressed { background: " STYLE_PRESSED "; border-style: solid; }\n"
    STYLE_SCROLL_BARS;

// The correction grid's editor (Pellix): 16 px labels, the tag in italics,
// the grid table transparent with dark grid lines, tool buttons in the
// button look.
const char GridEditor[] = DIALOG(STANDARD_BACKGROUND, FONT_16)
    "QLabel#gridPointTag { font-style: italic; }\n"
    "QTableWidget { font-size: 16px; color: black; background: transparent; "
    "gridline-color: rgb(46, 52, 54); }\n"
    TOOL_BUTTONS;

const char LanguageFramed[] = DIALOG(STANDARD_BACKGROUND, "") LANGUAGE_LIST_FRAMED LANGUAGE_ITEMS;

const char LanguagePlain[] = DIALOG(STANDARD_BACKGROUND, "") LANGUAGE_LIST_PLAIN LANGUAGE_ITEMS;

// clang-format on

} // namespace DlgStyle
