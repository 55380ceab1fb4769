#include "Types.h"

#include "VZString.h"

namespace {

// A function, not a constant object: quantities are also built during the
// static initialisation of other units (the build-time constants), possibly
// before any object of this unit exists.
VZ::FixPnt3 Invalid3()
{
    return VZ::FixPnt3::Inlay(VZ::INVALID);
}

} // namespace

// A unit outside the enumeration is a programming error, never data.
// clang-format off
#define CHECK_UNIT(index) VZ_ASSERT(0<=index && index < NUM)
// clang-format on

Pressure::Pressure()
{
    for (VZ::FixPnt3& v : value)
        v = Invalid3();
}

Pressure::Pressure(VZ::FixPnt3 bar, VZ::FixPnt3 kPa, VZ::FixPnt3 psi, VZ::FixPnt3 MPa)
{
    value[BAR] = bar;
    value[KPA] = kPa;
    value[PSI] = psi;
    value[MPA] = MPa;
}

const VZ::FixPnt3& Pressure::operator[](Unit index) const
{
    CHECK_UNIT(index);
    return value[index];
}

VZ::FixPnt3& Pressure::operator[](Unit index)
{
    CHECK_UNIT(index);
    return value[index];
}

Humidity::Humidity()
{
    for (VZ::FixPnt3& v : value)
        v = Invalid3();
}

Humidity::Humidity(VZ::FixPnt3 cels, VZ::FixPnt3 fahr, VZ::FixPnt3 ppmv, VZ::FixPnt3 ppmw)
{
    value[CELS] = cels;
    value[FAHR] = fahr;
    value[PPMV] = ppmv;
    value[PPMW] = ppmw;
    value[CELSPR] = Invalid3();
    value[FAHRPR] = Invalid3();
}

const VZ::FixPnt3& Humidity::operator[](Unit index) const
{
    CHECK_UNIT(index);
    return value[index];
}

VZ::FixPnt3& Humidity::operator[](Unit index)
{
    CHECK_UNIT(index);
    return value[index];
}

Temperature::Temperature()
{
    value[CELS] = VZ::INVALID;
    value[FAHR] = VZ::INVALID;
}

Temperature::Temperature(int cels, int fahr)
{
    value[CELS] = cels;
    value[FAHR] = fahr;
}

const VZ::SInt32& Temperature::operator[](Unit index) const
{
    CHECK_UNIT(index);
    return value[index];
}

VZ::SInt32& Temperature::operator[](Unit index)
{
    CHECK_UNIT(index);
    return value[index];
}

LangCC::LangCC() : c{'-', '-', '\0'} {}

LangCC::LangCC(const char* text) : LangCC()
{
    Set(text);
}

bool LangCC::Set(const char* text)
{
    // text[1] is read only after text[0] proved to be a letter, so a text
    // of one character stops at its NUL.
    if (text && VZ::String::IsLetter(text[0]) && VZ::String::IsLetter(text[1])) {
        c[0] = VZ::String::UpperOf(text[0]);
        c[1] = VZ::String::UpperOf(text[1]);
        return true;
    }
    c[0] = '-';
    c[1] = '-';
    return false;
}

bool LangCC::operator<(const LangCC& other) const
{
    const unsigned char a0 = static_cast<unsigned char>(c[0]);
    const unsigned char b0 = static_cast<unsigned char>(other.c[0]);
    if (a0 != b0)
        return a0 < b0;
    return static_cast<unsigned char>(c[1]) < static_cast<unsigned char>(other.c[1]);
}
