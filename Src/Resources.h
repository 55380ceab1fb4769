#pragma once
// What every window and dialog draws with: the compiled-in pictures
// (":/TImg/Images/...", ":/Flags/Images/Flags/...") and the application font;
// in Pellix also the factory correction grid (":/DefaultGridPointFile1.cfg").
#include <QFont>

// The pictures live in the product's static library, so they must be
// registered before the first window or dialog loads one: the program entry
// calls this once, before it builds the main window. Repeated calls do
// nothing more.
void InitResources();

// The font the program entry sets for the whole application: the product's
// font family (CFG::FontFamily) at 20 pixels. The forms name no font family
// or size of their own except where a widget needs another size.
QFont ApplicationFont();
