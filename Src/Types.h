#pragma once
// Physical quantities held in every display unit at once, and the small value
// types that several subsystems share. The quantities never convert: whoever
// builds one fills each unit (see Conversions.h).
#include "VZFixPnt.h"
#include "VZTypeDefs.h"

// One pressure in bar, kPa, psi and MPa; thousandths of each unit.
class Pressure
{
public:
    enum Unit
    {
        BAR = 0,
        KPA = 1,
        PSI = 2,
        MPA = 3,
        NUM = 4
    };

    Pressure();
    // The four values are stored as given; nothing is converted.
    Pressure(VZ::FixPnt3 bar, VZ::FixPnt3 kPa, VZ::FixPnt3 psi, VZ::FixPnt3 MPa);

    const VZ::FixPnt3& operator[](Unit index) const;
    VZ::FixPnt3& operator[](Unit index);

private:
    VZ::FixPnt3 value[NUM];
};

// One humidity of the gas: dew point at atmospheric pressure (°C, °F), water
// content (ppm by volume and by weight) and dew point under the inlet
// pressure P1 (°C, °F).
class Humidity
{
public:
    enum Unit
    {
        CELS = 0,
        FAHR = 1,
        PPMV = 2,
        PPMW = 3,
        CELSPR = 4,
        FAHRPR = 5,
        NUM = 6
    };

    Humidity();
    // Limits and ranges are given this way, so they carry no pressurised dew
    // point: CELSPR and FAHRPR stay invalid.
    Humidity(VZ::FixPnt3 cels, VZ::FixPnt3 fahr, VZ::FixPnt3 ppmv, VZ::FixPnt3 ppmw);

    const VZ::FixPnt3& operator[](Unit index) const;
    VZ::FixPnt3& operator[](Unit index);

private:
    VZ::FixPnt3 value[NUM];
};

// One temperature in whole degrees.
class Temperature
{
public:
    enum Unit
    {
        CELS = 0,
        FAHR = 1,
        NUM = 2
    };

    Temperature();
    Temperature(int cels, int fahr);

    const VZ::SInt32& operator[](Unit index) const;
    VZ::SInt32& operator[](Unit index);

private:
    VZ::SInt32 value[NUM];
};

// Two-letter code of a user-interface language, upper case; "--" when unset.
class LangCC
{
public:
    LangCC();
    LangCC(const char* text);

    // Takes the first two characters when both are letters (Latin-1), upper
    // case; anything else leaves "--" and gives false.
    bool Set(const char* text);
    const char* ToStr() const { return c; }

    bool operator==(const LangCC& other) const { return c[0] == other.c[0] && c[1] == other.c[1]; }
    bool operator!=(const LangCC& other) const { return !(*this == other); }
    // Byte order of the first letter, then of the second; "--" sorts below
    // every code of two letters.
    bool operator<(const LangCC& other) const;
    bool operator>(const LangCC& other) const { return other < *this; }

private:
    char c[3];
};

// Kind of an inspection test sequence.
enum InspJobType
{
    IJ_BD = 0,  // measurement passes with pump-back (job D) as follow-up
    IJ_BE = 1,  // measurement passes with job E as follow-up
    IJ_H = 2,   // readiness job H
    IJ_I = 3,   // self-cleaning job J
    IJ_NONE = 4 // no sequence
};

// One inspection test sequence, run pass by pass.
struct InspJob
{
    InspJob() : type(IJ_NONE), passNo(0), passMax(VZ::INVALID), passTime(0) {}

    InspJobType type;
    VZ::SInt32 passNo;   // passes already done; the one that starts is passNo + 1
    VZ::SInt32 passMax;  // passes wanted
    VZ::SInt32 passTime; // sensor passage time of each pass, seconds
};

// How measurements go to a USB stick.
enum MeaTransFormat
{
    MTF_SAVE_NATIVE = 0,
    MTF_EXPORT_CSV = 1
};
