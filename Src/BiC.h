#pragma once
// The texts of stored values: what stands between the quotes of a key-value
// line in the settings file, the measurement files and the index cache.
// Writers never fail (a missing value has its own text, as a rule "---").
// Readers never fail either: text they cannot read leaves the fallback, the
// def argument where there is one, else a fixed value.
#include "SLVersion.h"
#include "Types.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZString.h"
#include "VZTypeDefs.h"

#include <QString>

// Writers.
VZ::String BiC(char value);
VZ::String BiC(const VZ::String& value);
VZ::String BiC(bool value);
VZ::String BiC(VZ::SInt32 value);
VZ::String BiC(VZ::FixPnt1 value);
VZ::String BiC(VZ::FixPnt2 value);
VZ::String BiC(VZ::FixPnt3 value);
VZ::String BiC(const VZ::Date& value);
VZ::String BiC(const VZ::DateTime& value);
VZ::String BiC(const LangCC& value);
VZ::String BiC(const QString& value);
VZ::String BiC(Humidity::Unit value);
VZ::String BiC(Pressure::Unit value);
VZ::String BiC(Temperature::Unit value);
VZ::String BiC(const Humidity& value);
VZ::String BiC(const Pressure& value);
VZ::String BiC(const Temperature& value);
VZ::String BiC(const SVersion& value);
VZ::String BiC(const LVersion& value);
VZ::String BiC(MeaTransFormat value);
// A bare C text would silently pick the bool writer.
VZ::String BiC(const char* value) = delete;

// Readers.
void BiC(const VZ::String& text, char& value, char def);
void BiC(const VZ::String& text, VZ::String& value, const VZ::String& def);
void BiC(const VZ::String& text, bool& value, bool def);
void BiC(const VZ::String& text, VZ::SInt32& value, VZ::SInt32 def);
void BiC(const VZ::String& text, VZ::FixPnt1& value, VZ::FixPnt1 def);
void BiC(const VZ::String& text, VZ::FixPnt2& value, VZ::FixPnt2 def);
void BiC(const VZ::String& text, VZ::FixPnt3& value, VZ::FixPnt3 def);
void BiC(const VZ::String& text, VZ::Date& value);
void BiC(const VZ::String& text, VZ::DateTime& value);
void BiC(const VZ::String& text, LangCC& value, const LangCC& def);
void BiC(const VZ::String& text, QString& value, const QString& def);
void BiC(const VZ::String& text, Humidity::Unit& value, const Humidity::Unit& def);
void BiC(const VZ::String& text, Pressure::Unit& value, const Pressure::Unit& def);
void BiC(const VZ::String& text, Temperature::Unit& value, const Temperature::Unit& def);
void BiC(const VZ::String& text, Humidity& value, const Humidity& def);
void BiC(const VZ::String& text, Pressure& value, const Pressure& def);
void BiC(const VZ::String& text, Temperature& value, const Temperature& def);
void BiC(const VZ::String& text, SVersion& value);
void BiC(const VZ::String& text, LVersion& value);
void BiC(const VZ::String& text, MeaTransFormat& value, MeaTransFormat def);

// Arrays, joined by "," (instances for VZ::FixPnt3 and VZ::SInt32).
// The empty text when count <= 0.
template <class T> VZ::String BiC(const T* values, int count);
// Needs exactly count pieces, else false with values untouched. A piece that
// cannot be read leaves VZ::INVALID in its element; false when none could.
template <class T> bool BiC(const VZ::String& text, T* values, int count);

extern template VZ::String BiC<VZ::FixPnt3>(const VZ::FixPnt3*, int);
extern template VZ::String BiC<VZ::SInt32>(const VZ::SInt32*, int);
extern template bool BiC<VZ::FixPnt3>(const VZ::String&, VZ::FixPnt3*, int);
extern template bool BiC<VZ::SInt32>(const VZ::String&, VZ::SInt32*, int);
