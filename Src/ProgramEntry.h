#pragma once
// The program entry: the whole of main (Src/Main.cpp), and the pieces of it
// that tests reach: the start-up banner, the one command-line option, and the
// orderly end after the event loop.
#include <string>

// Everything the program does: announces itself, reads its one option,
// opens the main window and runs the event loop until the window closes,
// then brings the instrument to rest. The program's exit status.
int ProgramMain(int argc, char** argv);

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
