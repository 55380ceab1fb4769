#pragma once
// The user-interface language. German is the language of the sources and
// needs no catalogue; every other language is a compiled translation
// catalogue in the program's resources. GUI thread only.
#include "Types.h"
#include <QLocale>

// True when the language can be selected: German, or a catalogue exists.
bool HasLanguage(LangCC langCC);

// Installs the language and records it in the settings. False when its
// catalogue cannot be loaded; then nothing changes.
bool SelectLanguage(LangCC langCC);

// The locale of settings.applLanguage, for dates, times and day names.
QLocale GetLocal();
