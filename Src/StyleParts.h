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

// The three rules of a button-like part: its face with a black round border
// and the extra rules, yellow while pressed, pale while disabled.
#define STYLE_BUTTON(sel, pressedSel, disabledSel, extra)                                                    \
    sel " { background: " STYLE_BUTTON_FACE "; " STYLE_BORDER " " extra " }\n" pressedSel                    \
        " { background: " STYLE_PRESSED "; }\n" disabledSel " { background: " STYLE_DISABLED_FACE            \
        "; " STYLE_DISABLED_BORDER " }\n"
