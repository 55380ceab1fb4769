/*
 * Turns values into their stored texts and back through overloads of one name: writers return the
 * text, readers take the text first and fill a target. Unit keywords go through tables that writer
 * and reader share, so both directions agree. Humidity, pressure and temperature are copied into a
 * plain array in unit order and handed to the array templates at the end, which join or split at
 * commas and use the scalar overloads or the parser for each element. The functions share no
 * changing state and may be called in any order.
 */
#include "BiC.h"

#include "VZList.h"

namespace {

const char Missing[] = "---";

// Keyword tables indexed by the enumerator; a text is read back only when it
// matches one entry exactly.
const char* const HumidityUnitKeys[Humidity::NUM] = {"cels", "fahr", "ppmv", "ppmw", "celsPr", "fahrPr"};
// The position of a key is its enumerator's number, so the order here must follow the enum.
// Changing a key's spelling makes texts already stored with it read as the fallback.
const char* const PressureUnitKeys[Pressure::NUM] = {"bar", "kPa", "psi", "MPa"};
const char* const TemperatureUnitKeys[Temperature::NUM] = {"cels", "fahr"};

// The range test keeps a number outside the enum from indexing past the table: 4 as a pressure
// unit gives "---". That text matches no key, so ReadKey turns it into def.
template <class E> VZ::String KeyOf(E value, const char* const* keys, int count)
{
    const int i = static_cast<int>(value);
    return VZ::String((i >= 0 && i < count) ? keys[i] : Missing, VZ::INVALID);
}

template <class E> void ReadKey(const VZ::String& text, E& value, E def, const char* const* keys, int count)
{
    for (int i = 0; i < count; ++i) {
        if (text == keys[i]) {
            value = static_cast<E>(i);
            return;
        }
    }
    value = def;
}

// The invalid mark is tested on the raw number before printing; otherwise it would be printed like
// a measured value.
VZ::String PrintFix(const VZ::FixPnt& value)
{
    if (value.Eject() == VZ::INVALID)
        return VZ::String(Missing, VZ::INVALID);
    return VZ::String::Print(value);
}

template <class F> void ReadFix(const VZ::String& text, F& value, const F& def)
{
    // Parsed into a local, so that a failed parse cannot leave a half-read result in value.
    F v;
    value = VZ::String::Parse(text, v) ? v : def;
}

// A quantity as its values in unit order, V being the value type.
template <class V, class Q> VZ::String WriteUnits(const Q& value)
{
    V v[Q::NUM];
    for (int u = 0; u < Q::NUM; ++u)
        v[u] = value[typename Q::Unit(u)];
    return BiC(v, Q::NUM);
}

template <class V, class Q> void StoreUnits(const V* v, Q& value)
{
    for (int u = 0; u < Q::NUM; ++u)
        value[typename Q::Unit(u)] = v[u];
}

} // namespace

VZ::String BiC(char value)
{
    return VZ::String(value);
}

// Outer blanks are lost here, and the reader trims again and takes an empty rest as def. So an
// empty text does not come back as empty unless def is empty.
VZ::String BiC(const VZ::String& value)
{
    VZ::String s(value);
    s.Trim();
    return s;
}

VZ::String BiC(bool value)
{
    return VZ::String(value ? "yes" : "no", VZ::INVALID);
}

VZ::String BiC(VZ::SInt32 value)
{
    if (value == VZ::INVALID)
        return VZ::String(Missing, VZ::INVALID);
    return VZ::String::Print(value);
}

VZ::String BiC(VZ::FixPnt1 value)
{
    return PrintFix(value);
}
VZ::String BiC(VZ::FixPnt2 value)
{
    return PrintFix(value);
}
VZ::String BiC(VZ::FixPnt3 value)
{
    return PrintFix(value);
}

VZ::String BiC(const VZ::Date& value)
{
    // The initial text fixes the buffer's size: ten characters and the closing zero.
    char text[] = "YYYY-MM-DD";
    value.Export(text);
    return VZ::String(text, VZ::INVALID);
}

VZ::String BiC(const VZ::DateTime& value)
{
    char text[] = "YYYY-MM-DDThh:mm:ss";
    value.Export(text);
    return VZ::String(text, VZ::INVALID);
}

VZ::String BiC(const LangCC& value)
{
    return VZ::String(value.ToStr(), VZ::INVALID);
}

// The UTF-16 code units as numbers, so that stored texts stay ASCII; the
// text ends at its first zero code unit, which is always written.
VZ::String BiC(const QString& value)
{
    VZ::String s;
    for (const QChar ch : value) {
        if (ch.unicode() == 0)
            break;
        // "Ab" becomes "65,98,0" and an empty text "0". A character beyond 16 bits is written as
        // its two surrogates, two numbers.
        s += VZ::String::Print(VZ::UInt32(ch.unicode()));
        s += VZ::String(',');
    }
    s += VZ::String('0');
    return s;
}

VZ::String BiC(Humidity::Unit value)
{
    return KeyOf(value, HumidityUnitKeys, Humidity::NUM);
}
VZ::String BiC(Pressure::Unit value)
{
    return KeyOf(value, PressureUnitKeys, Pressure::NUM);
}
VZ::String BiC(Temperature::Unit value)
{
    return KeyOf(value, TemperatureUnitKeys, Temperature::NUM);
}

VZ::String BiC(const Humidity& value)
{
    return WriteUnits<VZ::FixPnt3>(value);
}
VZ::String BiC(const Pressure& value)
{
    return WriteUnits<VZ::FixPnt3>(value);
}
VZ::String BiC(const Temperature& value)
{
    return WriteUnits<VZ::SInt32>(value);
}

VZ::String BiC(const SVersion& value)
{
    return VZ::String(value.ToStr(), VZ::INVALID);
}
VZ::String BiC(const LVersion& value)
{
    return VZ::String(value.ToStr(), VZ::INVALID);
}

// "CVS" (sic) is the keyword stored files carry for the CSV export.
VZ::String BiC(MeaTransFormat value)
{
    // Any value other than MTF_EXPORT_CSV is written as "NAT".
    return VZ::String(value == MTF_EXPORT_CSV ? "CVS" : "NAT", VZ::INVALID);
}

void BiC(const VZ::String& text, char& value, char def)
{
    value = text.GetLen() == 1 ? text[0] : def;
}

void BiC(const VZ::String& text, VZ::String& value, const VZ::String& def)
{
    VZ::String s(text);
    s.Trim();
    value = s.IsEmpty() ? def : s;
}

void BiC(const VZ::String& text, bool& value, bool def)
{
    const VZ::String lower = text.Lower();
    if (lower == "yes")
        value = true;
    else if (lower == "no")
        value = false;
    else
        value = def;
}

void BiC(const VZ::String& text, VZ::SInt32& value, VZ::SInt32 def)
{
    VZ::SInt32 v;
    value = VZ::String::Parse(text, v) ? v : def;
}

void BiC(const VZ::String& text, VZ::FixPnt1& value, VZ::FixPnt1 def)
{
    ReadFix(text, value, def);
}
void BiC(const VZ::String& text, VZ::FixPnt2& value, VZ::FixPnt2 def)
{
    ReadFix(text, value, def);
}
void BiC(const VZ::String& text, VZ::FixPnt3& value, VZ::FixPnt3 def)
{
    ReadFix(text, value, def);
}

void BiC(const VZ::String& text, VZ::Date& value)
{
    value.Import(text);
}
void BiC(const VZ::String& text, VZ::DateTime& value)
{
    value.Import(text);
}

void BiC(const VZ::String& text, LangCC& value, const LangCC& def)
{
    LangCC v;
    value = v.Set(text) ? v : def;
}

// The fallback is ignored: a text without a readable content gives an empty or partly zero string,
// not def. "65,98,0" splits into three pieces, of which the first two give "Ab".
void BiC(const VZ::String& text, QString& value, const QString&)
{
    VZ::List<VZ::String> pieces;
    text.Split(",", pieces, false);
    QString v;
    // The last piece is the terminator the writer appends, whatever it holds.
    for (VZ::List<VZ::String>::Handle h = pieces.First(); !h.IsNil() && !h.IsLast(); h.Next()) {
        VZ::SInt32 code;
        // An unreadable piece holds its place as a zero code unit; writing the string again would
        // end there.
        if (!VZ::String::Parse(h(), code))
            code = 0;
        // Only the low 16 bits count: 65601 (0x10041) gives 65, "A".
        v += QChar(ushort(VZ::UInt32(code) & 0xFFFF));
    }
    value = v;
}

void BiC(const VZ::String& text, Humidity::Unit& value, const Humidity::Unit& def)
{
    ReadKey(text, value, def, HumidityUnitKeys, Humidity::NUM);
}

void BiC(const VZ::String& text, Pressure::Unit& value, const Pressure::Unit& def)
{
    ReadKey(text, value, def, PressureUnitKeys, Pressure::NUM);
}

void BiC(const VZ::String& text, Temperature::Unit& value, const Temperature::Unit& def)
{
    ReadKey(text, value, def, TemperatureUnitKeys, Temperature::NUM);
}

// The quantity readers work on a copy, so that value and def may be the
// same object.
void BiC(const VZ::String& text, Humidity& value, const Humidity& def)
{
    VZ::FixPnt3 v[Humidity::NUM];
    // One readable unit is enough to take the text; the unreadable ones are then stored as
    // INVALID, not filled from def.
    if (BiC(text, v, Humidity::NUM))
        StoreUnits(v, value);
    else
        value = def;
}

// Texts written before the MPa unit existed carry three values.
void BiC(const VZ::String& text, Pressure& value, const Pressure& def)
{
    VZ::FixPnt3 v[Pressure::NUM];
    if (!BiC(text, v, Pressure::NUM)) {
        // Reached also by four pieces of which none is readable; the count then differs from
        // three, so def is taken.
        if (!BiC(text, v, Pressure::NUM - 1)) {
            value = def;
            return;
        }
        // The three values fill elements 0 to 2, so MPA must stay the last unit. It is marked
        // missing, not worked out from bar.
        v[Pressure::MPA] = VZ::FixPnt3::Inlay(VZ::INVALID);
    }
    StoreUnits(v, value);
}

void BiC(const VZ::String& text, Temperature& value, const Temperature& def)
{
    VZ::SInt32 v[Temperature::NUM];
    if (BiC(text, v, Temperature::NUM))
        StoreUnits(v, value);
    else
        value = def;
}

void BiC(const VZ::String& text, SVersion& value)
{
    value = SVersion(text);
}
void BiC(const VZ::String& text, LVersion& value)
{
    value = LVersion(text);
}

void BiC(const VZ::String& text, MeaTransFormat& value, MeaTransFormat def)
{
    // Unlike the yes/no reader, this one does not lower the text first, and "CSV" gives def.
    if (text == "CVS")
        value = MTF_EXPORT_CSV;
    else if (text == "NAT")
        value = MTF_SAVE_NATIVE;
    else
        value = def;
}

template <class T> VZ::String BiC(const T* values, int count)
{
    VZ::String s;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            s += VZ::String(',');
        // The element type picks the scalar writer, so an INVALID element keeps its place as
        // "---", as in "20,---".
        s += BiC(values[i]);
    }
    return s;
}

template <class T> bool BiC(const VZ::String& text, T* values, int count)
{
    VZ::List<VZ::String> pieces;
    text.Split(",", pieces, false);
    // Checked before anything is written: the loop below relies on it to keep i inside the
    // caller's array.
    if (pieces.GetCount() != count)
        return false;
    bool any = false;
    int i = 0;
    // The result is gathered with |=, which always runs the parse; a short-circuiting || would
    // leave the elements after the first readable one unset.
    for (VZ::List<VZ::String>::Handle h = pieces.First(); !h.IsNil(); h.Next(), ++i)
        any |= VZ::String::Parse(h(), values[i]); // a failed piece is INVALID
    return any;
}

// The header declares these instances extern, so other units link to the ones made here. A further
// element type needs a line in both places.
template VZ::String BiC<VZ::FixPnt3>(const VZ::FixPnt3*, int);
template VZ::String BiC<VZ::SInt32>(const VZ::SInt32*, int);
template bool BiC<VZ::FixPnt3>(const VZ::String&, VZ::FixPnt3*, int);
template bool BiC<VZ::SInt32>(const VZ::String&, VZ::SInt32*, int);
