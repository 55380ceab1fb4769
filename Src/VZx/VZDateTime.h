#pragma once
// Small calendar values: time of day, Gregorian date (years 1700 to 9000) and
// their combination. Each has an explicit invalid state that every operation
// propagates and that sorts after all valid values. Text forms come from
// templates whose tokens ("YYYY", "MM", "DD", "hh", "mm", "ss", ...) are
// overwritten in place; seconds since 1970-01-01 00:00:00 are an unsigned
// 32-bit count up to 2106-02-07 06:28:15.
#include "VZTypeDefs.h"

namespace VZ {

class Time
{
public:
    Time() : hour(255), minute(255), second(255) {}
    Time(SInt32 hh, SInt32 mm, SInt32 ss) : Time() { Set(hh, mm, ss); }
    explicit Time(const char* text) : Time() { Import(text); }
    explicit Time(UInt32 secs) : Time() { Import(secs); }

    // The time part of DateTime::Now(), refreshed by that call.
    static const Time& Now();

    bool IsValid() const { return hour <= 23 && minute <= 59 && second <= 59; }
    void Get(SInt32& hh, SInt32& mm, SInt32& ss) const;
    SInt32 GetHour() const { return IsValid() ? SInt32(hour) : INVALID; }
    SInt32 GetMinute() const { return IsValid() ? SInt32(minute) : INVALID; }
    SInt32 GetSecond() const { return IsValid() ? SInt32(second) : INVALID; }
    bool Set(SInt32 hh, SInt32 mm, SInt32 ss);

    // Each returns the number of whole days carried over midnight (borrowed
    // for Decrement), or INVALID when the time is or becomes invalid.
    SInt32 Increment();
    SInt32 Decrement();
    SInt32 Increment(SInt32 n);
    SInt32 Decrement(SInt32 n);
    SInt32 Increment(const Time& span);
    SInt32 Decrement(const Time& span);
    Time operator+(const Time& span) const;
    Time operator-(const Time& span) const;
    Time& operator+=(const Time& span);
    Time& operator-=(const Time& span);

    // Time of day from secs modulo 86400; returns the whole days in secs.
    SInt32 Import(UInt32 secs);
    // "hh:mm:ss" by position; a blank may stand for the hour's tens digit.
    bool Import(const char* text);
    bool Export(UInt32& secs) const;
    // Overwrites the tokens "hh", "?h", "mm", "ss" and "$" of a template.
    bool Export(char* text) const;

    bool operator==(const Time& o) const { return Cmp(o) == 0; }
    bool operator!=(const Time& o) const { return Cmp(o) != 0; }
    bool operator<(const Time& o) const { return Cmp(o) < 0; }
    bool operator>(const Time& o) const { return Cmp(o) > 0; }
    bool operator<=(const Time& o) const { return Cmp(o) <= 0; }
    bool operator>=(const Time& o) const { return Cmp(o) >= 0; }

private:
    friend class DateTime;
    void SetInvalid() { hour = minute = second = 255; }
    SInt32 Cmp(const Time& o) const;

    UInt08 hour;
    UInt08 minute;
    UInt08 second;
};

class Date
{
public:
    enum Weekday
    {
        NON = 0,
        MON = 1,
        TUE = 2,
        WED = 3,
        THU = 4,
        FRI = 5,
        SAT = 6,
        SUN = 7
    };

    Date() : day(255), month(255), year(65535) {}
    Date(SInt32 d, SInt32 m, SInt32 y) : Date() { Set(d, m, y); }
    explicit Date(const char* text) : Date() { Import(text); }

    // The date part of DateTime::Now(), refreshed by that call.
    static const Date& Today();

    static bool IsLeapYear(SInt32 y);
    static SInt32 GetDaysInMonth(UInt08 m, UInt16 y);
    // Days from a to b, negative when b is earlier; INVALID for an invalid date.
    static SInt32 CalcDiffInDays(const Date& a, const Date& b);

    bool IsValid() const;
    void Get(SInt32& d, SInt32& m, SInt32& y) const;
    SInt32 GetDay() const { return IsValid() ? SInt32(day) : INVALID; }
    SInt32 GetMonth() const { return IsValid() ? SInt32(month) : INVALID; }
    SInt32 GetYear() const { return IsValid() ? SInt32(year) : INVALID; }
    // A day beyond the month's end is reduced to its last day.
    bool Set(SInt32 d, SInt32 m, SInt32 y);

    // At most 10000 days; counting into the year 9000 or back into 1700
    // makes the date invalid.
    void Increment(SInt32 days);
    void Decrement(SInt32 days);

    Weekday CalcWeekDay() const;
    SInt32 CalcYearDay() const;

    // "YYYY-MM-DD" by position, or the compiler's "Mmm dd yyyy".
    bool Import(const char* text);
    // Overwrites the tokens "DD", "MMG", "MME", "MM", "yy", "YYYY", "wg", "wwe".
    bool Export(char* text) const;

    bool operator==(const Date& o) const { return Cmp(o) == 0; }
    bool operator!=(const Date& o) const { return Cmp(o) != 0; }
    bool operator<(const Date& o) const { return Cmp(o) < 0; }
    bool operator>(const Date& o) const { return Cmp(o) > 0; }
    bool operator<=(const Date& o) const { return Cmp(o) <= 0; }
    bool operator>=(const Date& o) const { return Cmp(o) >= 0; }

private:
    friend class DateTime;
    void SetInvalid()
    {
        day = month = 255;
        year = 65535;
    }
    SInt32 Cmp(const Date& o) const;

    UInt08 day;
    UInt08 month;
    UInt16 year;
};

class DateTime
{
public:
    DateTime() {}
    DateTime(const Date& d, const Time& t) { Set(d, t); }
    DateTime(SInt32 d, SInt32 m, SInt32 y, SInt32 hh, SInt32 mm, SInt32 ss) { Set(d, m, y, hh, mm, ss); }
    explicit DateTime(const char* text) { Import(text); }

    // The current local date and time, read again by every call into one
    // shared object (GUI thread only); invalid when the clock cannot be read.
    static const DateTime& Now();

    bool IsValid() const { return date.IsValid() && time.IsValid(); }
    void Get(Date& d, Time& t) const;
    void Get(SInt32& d, SInt32& m, SInt32& y, SInt32& hh, SInt32& mm, SInt32& ss) const;
    const Date& GetDate() const { return date; }
    const Time& GetTime() const { return time; }
    SInt32 GetDay() const { return date.GetDay(); }
    SInt32 GetMonth() const { return date.GetMonth(); }
    SInt32 GetYear() const { return date.GetYear(); }
    SInt32 GetHour() const { return time.GetHour(); }
    SInt32 GetMinute() const { return time.GetMinute(); }
    SInt32 GetSecond() const { return time.GetSecond(); }
    bool Set(SInt32 d, SInt32 m, SInt32 y, SInt32 hh, SInt32 mm, SInt32 ss);
    bool Set(const Date& d, const Time& t);

    // Carry into the date; a count beyond 2073599999 in magnitude, or a date
    // leaving the calendar's range, makes the value invalid.
    void Increment(SInt32 secs);
    void Decrement(SInt32 secs);
    void Increment(const Time& span);
    void Decrement(const Time& span);
    DateTime operator+(const Time& span) const;
    DateTime operator-(const Time& span) const;
    DateTime& operator+=(const Time& span);
    DateTime& operator-=(const Time& span);

    Date::Weekday CalcWeekDay() const { return date.CalcWeekDay(); }
    SInt32 CalcYearDay() const { return date.CalcYearDay(); }

    // Takes the value as UTC and turns it into local time.
    void Localize();
    // Takes the value as local time and turns it into UTC; invalid when the
    // result lies outside the range of the unsigned seconds count.
    void Universalize();

    void Import(UInt32 secs);
    bool Export(UInt32& secs) const;
    // "YYYY-MM-DDThh:mm:ss" or "Mmm dd yyyy hh:mm:ss".
    bool Import(const char* text);
    bool Export(char* text) const;

    bool operator==(const DateTime& o) const { return Cmp(o) == 0; }
    bool operator!=(const DateTime& o) const { return Cmp(o) != 0; }
    bool operator<(const DateTime& o) const { return Cmp(o) < 0; }
    bool operator>(const DateTime& o) const { return Cmp(o) > 0; }
    bool operator<=(const DateTime& o) const { return Cmp(o) <= 0; }
    bool operator>=(const DateTime& o) const { return Cmp(o) >= 0; }

private:
    void SetInvalid()
    {
        date.SetInvalid();
        time.SetInvalid();
    }
    void AddDays(SInt32 days);
    SInt32 Cmp(const DateTime& o) const;

    Date date;
    Time time;
};

// Each unit that includes this header gets its own copy.
const Time MIDNIGHT(0, 0, 0);
const Date NEW_YEAR_2000(1, 1, 2000);
// The earliest time stamp a measurement file name takes.
const DateTime SILVESTER_2000(NEW_YEAR_2000, MIDNIGHT);

} // namespace VZ
