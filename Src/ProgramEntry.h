#pragma once
// The pieces of the program entry (main, Src/Main.cpp) that tests reach: the
// start-up banner, the one command-line option, and the orderly end after the
// event loop.
#include <string>

// The banner written to standard output before anything else: the product's
// title, the maker and its division, the application type and version and the
// board type.
std::string StartBanner();

// True when one of the arguments, the program name at index 0 included, is
// exactly "-r": the program then powers the device down and halts the board
// when it ends.
bool HasPowerOffOption(int argc, const char* const* argv);

// The end of the program once the event loop has ended: valves to their home
// positions, settings saved (only written when they differ from the file),
// the main window deleted and wndMain cleared; with powerOff the device powered
// down; "Application terminated" logged; with powerOff the board halted (the
// host build records the halt and never runs it).
void EndProgram(bool powerOff);
