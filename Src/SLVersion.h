#pragma once
// Version numbers in binary-coded decimal, the form in which the Marlo device
// reports them. SVersion holds one digit before and one after the point (device
// and sensor versions, one protocol byte); LVersion one or two digits before
// and two after it (the program's own version).
#include "VZTypeDefs.h"

class SVersion
{
public:
    SVersion() : number(0xFF) {}
    SVersion(int major, int minor);
    SVersion(const char* text);
    SVersion(const SVersion& v) : number(v.number) {}
    SVersion& operator=(const SVersion& v)
    {
        number = v.number;
        return *this;
    }

    // An invalid version (0xFF) orders after every valid one.
    bool operator==(const SVersion& v) const { return number == v.number; }
    bool operator!=(const SVersion& v) const { return number != v.number; }
    bool operator<(const SVersion& v) const { return number < v.number; }
    bool operator<=(const SVersion& v) const { return number <= v.number; }
    bool operator>(const SVersion& v) const { return number > v.number; }
    bool operator>=(const SVersion& v) const { return number >= v.number; }

    bool IsValid() const { return number < 0xA0 && VZ::LoNibble(number) <= 9; }
    // "5.4", or "-.-" when invalid; the text lives in this object until its next ToStr.
    const char* ToStr() const;
    VZ::UInt08 BCD() const { return number; }
    VZ::UInt08& BCD() { return number; }

private:
    VZ::UInt08 number;
    mutable char text[4];
};

class LVersion
{
public:
    LVersion() : number(0xFFFF) {}
    LVersion(const LVersion& v) : number(v.number) {}
    LVersion(const char* text);
    LVersion& operator=(const LVersion& v)
    {
        number = v.number;
        return *this;
    }

    // An invalid version (0xFFFF) orders after every valid one.
    bool operator==(const LVersion& v) const { return number == v.number; }
    bool operator!=(const LVersion& v) const { return number != v.number; }
    bool operator<(const LVersion& v) const { return number < v.number; }
    bool operator<=(const LVersion& v) const { return number <= v.number; }
    bool operator>(const LVersion& v) const { return number > v.number; }
    bool operator>=(const LVersion& v) const { return number >= v.number; }

    bool IsValid() const;
    // "1.81", "12.05", or "--.--" when invalid; the text lives in this object until its next ToStr.
    const char* ToStr() const;

private:
    VZ::UInt16 number;
    mutable char text[6];
};
