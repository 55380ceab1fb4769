#pragma once
// Pieces that the style sheets of the main window and of the dialogs share,
// as string literals to be joined into whole style sheets at compile time.
// Used only by the style sheet units (WndStyle, DlgStyle).

// Face of a button: light grey at the top, darker at the bottom.
#define STYLE_BUTTON_FACE                                                                                    \
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(222, 222, 222, 255), stop:1 "           \
    "rgba(147, 147, 147, 255))"
// Face of a disabled button: pale and partly transparent at the top.
#define STYLE_DISABLED_FACE                                                                                  \
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(200, 200, 200, 118), stop:1 "           \
    "rgba(200, 200, 200, 255))"
// A button being pressed.
#define STYLE_PRESSED "rgb(255, 238, 102)"
#define STYLE_BORDER "border-style: solid; border-width: 1px; border-radius: 10px; border-color: black;"
#define STYLE_DISABLED_BORDER "border-color: rgb(128, 128, 128);"
// The value of a disabled input box: paler than black, still readable on the
// pale box.
#define STYLE_DISABLED_TEXT "color: rgb(70, 70, 70);"

// The three rules of a button-like part: its face with a black round border
// and the extra rules, yellow while pressed, pale while disabled.
#define STYLE_BUTTON(sel, pressedSel, disabledSel, extra)                                                    \
    sel " { background: " STYLE_BUTTON_FACE "; " STYLE_BORDER " " extra " }\n" pressedSel                    \
        " { background: " STYLE_PRESSED "; }\n" disabledSel " { background: " STYLE_DISABLED_FACE            \
        "; " STYLE_DISABLED_BORDER " }\n"

// A picture of the program's resources.
#define STYLE_IMG(name) "url(:/TImg/Images/" name ")"

// The arrow picture of a sub-control, active and disabled (or at its limit).
#define STYLE_ARROW(sel, disabledSel, picture)                                                               \
    sel " { image: " STYLE_IMG(picture "_A.png") "; }\n" disabledSel                                         \
                                                 " { image: " STYLE_IMG(picture "_P.png") "; }\n"

// clang-format off

// A combo box as a button, yellow while its list is open; the list on pale
// green with red entries.
#define STYLE_COMBO_BOX \
    STYLE_BUTTON("QComboBox", "QComboBox:on", "QComboBox:disabled", "padding: 6px;") \
    "QComboBox::drop-down { margin: 5px; border: none; width: 30px; }\n" \
    STYLE_ARROW("QComboBox::down-arrow", "QComboBox::down-arrow:disabled", "ArrUpDn") \
    "QComboBox QAbstractItemView { color: black; background: rgb(179, 217, 192); margin: 5px; " \
    "border: 1px solid black; border-radius: 10px; padding: 3px; }\n" \
    "QComboBox QAbstractItemView::item { color: red; margin: 5px; }\n"

// A spin box: the value in a pale green box between a down button on the
// left and an up button on the right, which stand in the box's margin; a
// button at the limit looks disabled. The value's field is the inside of the
// box: the style takes each button's width (30 px, its padding and border:
// 44 px) off the field, and the negative padding gives exactly that back, so
// that a value aligned to a side ends at the box's edge and not past it.
// The margin and padding are stated wherever a spin box is styled: the
// window's rule reaches every dialog opened on the window.
#define STYLE_SPIN_BOX \
    "QSpinBox { font-size: 16px; background: rgb(179, 217, 192); border: 1px solid black; border-radius: 5px; " \
    "margin: 14px 50px 14px 50px; padding: 0px -44px 0px -44px; min-height: 25px; }\n" \
    "QSpinBox:disabled { background: rgba(179, 217, 192, 80); " STYLE_DISABLED_BORDER " " STYLE_DISABLED_TEXT " }\n" \
    STYLE_BUTTON("QSpinBox::up-button, QSpinBox::down-button", \
                 "QSpinBox::up-button:pressed, QSpinBox::down-button:pressed", \
                 "QSpinBox::up-button:disabled, QSpinBox::up-button:off, QSpinBox::down-button:disabled, " \
                 "QSpinBox::down-button:off", \
                 "padding: 6px; width: 30px; height: 30px; subcontrol-origin: margin;") \
    "QSpinBox::up-button { subcontrol-position: center right; }\n" \
    "QSpinBox::down-button { subcontrol-position: center left; }\n" \
    STYLE_ARROW("QSpinBox::up-arrow", "QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off", "ArrowBtnR") \
    STYLE_ARROW("QSpinBox::down-arrow", "QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off", "ArrowBtnL")

// Scroll bars wide enough for a finger: a transparent trough with a round
// black border, 50 px clear at both ends for the step buttons, handle and
// step buttons (30 x 30 px, arrow pictures) in the button face.
#define STYLE_SCROLL_BARS \
    "QScrollBar { background: transparent; border: 1px solid black; border-radius: 10px; padding: 5px; }\n" \
    "QScrollBar:vertical { width: 2em; margin: 50px 0px 50px 0px; }\n" \
    "QScrollBar:horizontal { height: 2em; margin: 0px 50px 0px 50px; }\n" \
    "QScrollBar:disabled { background: " STYLE_DISABLED_FACE "; " STYLE_DISABLED_BORDER " }\n" \
    STYLE_BUTTON("QScrollBar::handle", "QScrollBar::handle:pressed", "QScrollBar::handle:disabled", \
                 "padding: 6px; min-width: 30px; min-height: 30px;") \
    STYLE_BUTTON("QScrollBar::add-line, QScrollBar::sub-line", \
                 "QScrollBar::add-line:pressed, QScrollBar::sub-line:pressed", \
                 "QScrollBar::add-line:disabled, QScrollBar::sub-line:disabled", \
                 "margin: 3px; width: 30px; height: 30px; subcontrol-origin: margin;") \
    "QScrollBar::add-line:vertical { subcontrol-position: bottom; }\n" \
    "QScrollBar::sub-line:vertical { subcontrol-position: top; }\n" \
    "QScrollBar::add-line:horizontal { subcontrol-position: right; }\n" \
    "QScrollBar::sub-line:horizontal { subcontrol-position: left; }\n" \
    STYLE_ARROW("QScrollBar::up-arrow", "QScrollBar::up-arrow:disabled", "ArrowBtnU") \
    STYLE_ARROW("QScrollBar::down-arrow", "QScrollBar::down-arrow:disabled", "ArrowBtnD") \
    STYLE_ARROW("QScrollBar::left-arrow", "QScrollBar::left-arrow:disabled", "ArrowBtnL") \
    STYLE_ARROW("QScrollBar::right-arrow", "QScrollBar::right-arrow:disabled", "ArrowBtnR") \
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n"

// clang-format on
