/*
 * Parses version texts into packed BCD, one decimal digit per nibble, and prints them back. The
 * constructors here start from the invalid value with all bits set and replace it only once the
 * whole input has passed, so a failed parse leaves an invalid version.
 */
#include "SLVersion.h"
#include "VZString.h"

namespace {

const char* SkipBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

const char* SkipLetterV(const char* p)
{
    return (*p == 'V' || *p == 'v') ? p + 1 : p;
}

// Reads one or two decimal digits as a BCD byte; a single digit is the units digit.
const char* ReadBcdPart(const char* p, VZ::UInt08& bcd)
{
    if (!VZ::String::IsDigit(*p))
        return nullptr;
    bcd = VZ::UInt08(*p++ - '0');
    // A third digit stays unread, so the caller's check for the point or the end fails.
    if (VZ::String::IsDigit(*p))
        bcd = VZ::UInt08(bcd << 4 | (*p++ - '0'));
    return p;
}

char Digit(unsigned nibble)
{
    return char('0' + nibble);
}

} // namespace

SVersion::SVersion(int major, int minor) : number(0xFF)
{
    if (major >= 0 && major <= 9 && minor >= 0 && minor <= 9)
        number = VZ::UInt08(major << 4 | minor);
}

SVersion::SVersion(const char* s) : number(0xFF)
{
    if (!s)
        return;
    const char* p = SkipBlanks(SkipLetterV(SkipBlanks(s)));
    // Each test guards the next, so nothing is read past the terminator of a short text.
    if (!VZ::String::IsDigit(p[0]) || p[1] != '.' || !VZ::String::IsDigit(p[2]))
        return;
    if (*SkipBlanks(p + 3) != '\0')
        return;
    number = VZ::UInt08((p[0] - '0') << 4 | (p[2] - '0'));
}

const char* SVersion::ToStr() const
{
    // BCD() lets callers write the byte directly, so it is checked here before its nibbles become
    // digits.
    if (!IsValid()) {
        text[0] = '-';
        text[1] = '.';
        text[2] = '-';
    } else {
        text[0] = Digit(VZ::HiNibble(number));
        text[1] = '.';
        text[2] = Digit(VZ::LoNibble(number));
    }
    text[3] = '\0';
    return text;
}

LVersion::LVersion(const char* s) : number(0xFFFF)
{
    if (!s)
        return;
    const char* p = SkipLetterV(SkipBlanks(s));
    VZ::UInt08 major = 0, minor = 0;
    p = ReadBcdPart(p, major);
    if (!p || *p != '.')
        return;
    p = ReadBcdPart(p + 1, minor);
    if (!p || *SkipBlanks(p) != '\0')
        return;
    // A single digit after the point counts as hundredths: "1.8" is stored as 0x0108 and prints as
    // 1.08.
    number = VZ::MakeWord(major, minor);
}

bool LVersion::IsValid() const
{
    return number <= 0x9FFF && (number >> 8 & 0xF) <= 9 && (number >> 4 & 0xF) <= 9 && (number & 0xF) <= 9;
}

const char* LVersion::ToStr() const
{
    char* p = text;
    if (!IsValid()) {
        for (const char* s = "--.--"; *s; ++s)
            *p++ = *s;
    } else {
        const VZ::UInt08 major = VZ::HiByte(number), minor = VZ::LoByte(number);
        // Only the major part drops its leading zero: 0x0181 prints 1.81, and 0x1205 prints 12.05,
        // which with its terminator fills text.
        if (VZ::HiNibble(major) != 0)
            *p++ = Digit(VZ::HiNibble(major));
        *p++ = Digit(VZ::LoNibble(major));
        *p++ = '.';
        *p++ = Digit(VZ::HiNibble(minor));
        *p++ = Digit(VZ::LoNibble(minor));
    }
    *p = '\0';
    return text;
}
