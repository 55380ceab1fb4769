#pragma once
// The dialogs' style sheets. Every dialog sets one of these on itself: the
// same base rules (labels and frames without background, grey gradient
// buttons with round corners, yellow while pressed) over a background that
// tells what kind of box it is.
namespace DlgStyle {

// Question box and most dialogs: blue-grey to pale green; the labels keep
// the application font's size.
extern const char Question[];
// Choices around a measurement (start, result, follow-up, depot): as the
// question, with 16 px labels, check boxes, spin boxes and combo boxes.
extern const char Choice[];
// Statement box: as the question, with 18 px labels.
extern const char Statement[];
// On-screen keyboard and network-address keypad: as the question, with
// 16 px labels, pale yellow line edits and lists, finger-wide scroll bars.
extern const char Keypad[];
// Pick lists (name-list editor, list picker): the standard background, a
// list in an 18 px font whose picked entry shows pale yellow, finger-wide
// scroll bars, tool buttons in the button face.
extern const char PickList[];
// System information: the standard background, 16 px labels, tool buttons
// in the button face, stacked widgets without a background of their own.
extern const char SystemInfo[];
// Error box: orange.
extern const char Error[];
// Low-battery alert: red.
extern const char Alarm[];
// Shutdown countdown: dark blue-grey with a faint power sign behind large
// yellow figures.
extern const char Shutdown[];
// System evacuation: dark blue-grey to grey, diagonally.
extern const char Evacuation[];
// Date and time: the standard background, 16 px labels, spin boxes with their
// buttons above and below the number, combo boxes as buttons.
extern const char DateTime[];
// Self-test: the standard background, 16 px labels, progress bars with
// centred 16 px text in a grey border and a pale yellow bar.
extern const char Selftest[];
// Viewer of a stored measurement: the standard background, the report
// table in a 16 px dark grey font on a light ground with grey grid lines,
// finger-wide scroll bars and tool buttons in the button look.
extern const char View[];
// Correction grid editor (Pellix): the standard background, 16 px labels,
// the tag in italics, a transparent table with dark grid lines, tool buttons
// in the button look.
extern const char GridEditor[];
// Language choice: the standard background and the list of languages, in
// the framed and in the plain look (LanguageStyle() picks the product's).
extern const char LanguageFramed[];
extern const char LanguagePlain[];

} // namespace DlgStyle
