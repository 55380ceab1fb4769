/*
 * Calculates with times of day, dates and their combination, and converts them to and from seconds
 * since 1970, fixed-position texts and in-place templates. Separate fields and parsed texts go
 * through the range tests of Set, where a failure leaves the object invalid. DateTime lets Time do
 * the seconds arithmetic, then applies the days carried or borrowed to the date through AddDays;
 * it keeps both parts valid or both invalid. DayNumber gives a running day count on which
 * differences and the seconds export rest. DateTime::Now refreshes one static object, and
 * Time::Now and Date::Today refer into it.
 */
#include "VZDateTime.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace VZ {

namespace {

const SInt32 SECS_PER_DAY = 86400;
// 24000 days less one second: the largest count the arithmetic accepts.
const SInt32 MAX_SECS_STEP = 2073599999;
// Bounds the loops of Date::Increment and Date::Decrement, which walk one day per pass.
const SInt32 MAX_DAYS_STEP = 10000;
const SInt32 MIN_YEAR = 1700;
const SInt32 MAX_YEAR = 9000;

// Index 0 is the text of an invalid value. Latin-1: 0xE4 is ä, 0xC4 is Ä.
const char* const MONTH_ENG[13] = {"xxx", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const MONTH_GER[13] = {"xxx", "Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                                   "Jul", "Aug", "Sep", "Okt",    "Nov", "Dez"};
const char* const WEEKDAY_ENG[8] = {"xxx", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const WEEKDAY_GER[8] = {"xx", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
// Upper-case month names of the import, entry i at character 3 * i.
const char MONTH_IMPORT_ENG[] = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
const char MONTH_IMPORT_GER[] = "JANFEBM\xC4"
                                "RAPRMAIJUNJULAUGSEPOKTNOVDEZ";

// Indexed by month number, so entry 0 is only a filler. February's 29th day is added in
// GetDaysInMonth.
const SInt32 DAYS_IN_MONTH[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// ASCII only: Latin-1 letters stay as they are.
char UpperOf(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Overwrites every occurrence of find with the characters of replace (as
// many as both have), scanning on behind the written characters.
void SimpleSubst(char* text, const char* find, const char* replace)
{
    if (!text || !find || !replace || !*find || !*replace)
        return;
    // The shorter length keeps the text's length unchanged. n is at least 1 because empty strings
    // were refused above; with n = 0 the scan would find the same place forever.
    const size_t n = std::min(std::strlen(find), std::strlen(replace));
    for (char* p = std::strstr(text, find); p; p = std::strstr(p, find)) {
        std::memcpy(p, replace, n);
        p += n;
    }
}

void PrintXX(SInt32 v, char* buf)
{
    if (v < 0 || v > 99) {
        std::strcpy(buf, "xx");
        return;
    }
    buf[0] = char('0' + v / 10);
    buf[1] = char('0' + v % 10);
    buf[2] = 0;
}

// Needs a buffer of five characters. The second PrintXX overwrites the terminator of the first:
// 2024 becomes "20", then "24" behind it.
void PrintXXXX(SInt32 v, char* buf)
{
    if (v < 0 || v > 9999) {
        std::strcpy(buf, "xxxx");
        return;
    }
    PrintXX(v / 100, buf);
    PrintXX(v % 100, buf + 2);
}

// True when text holds at least n characters before its terminator.
bool HasChars(const char* text, size_t n)
{
    // Stops at the first NUL, so a short text is not read beyond its end.
    for (size_t i = 0; i < n; ++i)
        if (!text[i])
            return false;
    return true;
}

SInt32 Code(char c)
{
    // The cast keeps Latin-1 letters positive where char is signed. Characters below '0' give a
    // negative result.
    return SInt32(static_cast<unsigned char>(c)) - '0';
}

// Two characters as a number; the digits are not checked (the range test of
// the setter decides), the result is taken modulo 256.
SInt32 Field2(char tens, char ones, bool blankTens)
{
    if (blankTens && tens == ' ')
        tens = '0';
    // Without blankTens, " 5" gives 10 * -16 + 5 = -155, which wraps to 101 and is refused by the
    // range test of Set.
    return UInt08(10 * Code(tens) + Code(ones));
}

// Four characters as a year, taken modulo 65536 like the field it fills.
SInt32 Field4(const char* p)
{
    return UInt16(1000 * Code(p[0]) + 100 * Code(p[1]) + 10 * Code(p[2]) + Code(p[3]));
}

SInt32 YearLength(SInt32 y)
{
    return Date::IsLeapYear(y) ? 366 : 365;
}

// Days from 0001-01-01 on the Gregorian calendar extended backwards.
SInt64 DayNumber(SInt32 d, SInt32 m, SInt32 y)
{
    // p counts the completed years, each with 365 days plus its leap days; the loop then adds the
    // completed months. The date must be valid, as GetDaysInMonth would otherwise add INVALID. For
    // 1 January 1970: 1969 * 365 + 492 - 19 + 4 = 719162.
    const SInt64 p = y - 1;
    SInt64 n = p * 365 + p / 4 - p / 100 + p / 400;
    for (SInt32 i = 1; i < m; ++i)
        n += Date::GetDaysInMonth(UInt08(i), UInt16(y));
    return n + d - 1;
}

const SInt64 DAY_NUMBER_1970 = DayNumber(1, 1, 1970);

SInt32 Compare3(SInt32 a1, SInt32 a2, SInt32 a3, SInt32 b1, SInt32 b2, SInt32 b3)
{
    if (a1 != b1)
        return a1 < b1 ? -1 : 1;
    if (a2 != b2)
        return a2 < b2 ? -1 : 1;
    if (a3 != b3)
        return a3 < b3 ? -1 : 1;
    return 0;
}

// Invalid values compare equal to each other and above every valid value.
SInt32 CompareValidity(bool aValid, bool bValid)
{
    // 2 lies outside the results -1, 0 and 1 of a comparison, so the Cmp methods can tell "not
    // decided yet" from "equal".
    if (aValid && bValid)
        return 2; // both valid: compare the fields
    if (!aValid && !bValid)
        return 0;
    return aValid ? -1 : 1;
}

} // namespace

// ---------------------------------------------------------------- Time

const Time& Time::Now()
{
    // The reference points into the shared object of DateTime::Now, so the next call changes what
    // it shows. Copy the value to keep it.
    return DateTime::Now().GetTime();
}

void Time::Get(SInt32& hh, SInt32& mm, SInt32& ss) const
{
    hh = GetHour();
    mm = GetMinute();
    ss = GetSecond();
}

bool Time::Set(SInt32 hh, SInt32 mm, SInt32 ss)
{
    // A refused value does not leave the old time standing: the object becomes invalid.
    if (hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59) {
        SetInvalid();
        return false;
    }
    hour = UInt08(hh);
    minute = UInt08(mm);
    second = UInt08(ss);
    return true;
}

SInt32 Time::Increment()
{
    if (!IsValid())
        return INVALID;
    if (++second < 60)
        return 0;
    second = 0;
    if (++minute < 60)
        return 0;
    minute = 0;
    if (++hour < 24)
        return 0;
    hour = 0;
    return 1;
}

SInt32 Time::Decrement()
{
    if (!IsValid())
        return INVALID;
    // The test sees the value before the decrement. At 0 the unsigned field wraps to 255, which
    // the next assignment replaces by 59; minute and hour work the same way.
    if (second-- > 0)
        return 0;
    second = 59;
    if (minute-- > 0)
        return 0;
    minute = 59;
    if (hour-- > 0)
        return 0;
    hour = 23;
    return 1;
}

SInt32 Time::Increment(SInt32 n)
{
    // The lower bound is tested before negating, so the most negative integer, which has no
    // positive counterpart, never reaches -n. The count returned on this path is days borrowed,
    // not carried.
    if (n < 0 && n >= -MAX_SECS_STEP)
        return Decrement(-n);
    UInt32 t;
    if (n < 0 || n > MAX_SECS_STEP || !Export(t)) {
        SetInvalid();
        return INVALID;
    }
    // The sum is at most 86399 + 2073599999, which fits. Import splits it into the new time of day
    // and the days carried.
    return Import(t + UInt32(n));
}

SInt32 Time::Decrement(SInt32 n)
{
    if (n < 0 && n >= -MAX_SECS_STEP)
        return Increment(-n);
    UInt32 t;
    if (n < 0 || n > MAX_SECS_STEP || !Export(t)) {
        SetInvalid();
        return INVALID;
    }
    // Whole days leave the time of day alone, so only the remainder is subtracted; a remainder
    // larger than t borrows one more day. A day is added before subtracting so that the unsigned
    // value cannot fall below zero. 00:00:10 less 20 s: 10 + 86400 - 20 = 86390, which is 23:59:50
    // with 1 day borrowed.
    const UInt32 part = UInt32(n % SECS_PER_DAY);
    const SInt32 days = n / SECS_PER_DAY + (t < part ? 1 : 0);
    Import((t + SECS_PER_DAY - part) % SECS_PER_DAY);
    return days;
}

SInt32 Time::Increment(const Time& span)
{
    // The span counts as a duration since midnight, at most 86399 seconds. An invalid span makes
    // this time invalid too.
    UInt32 s;
    if (!span.Export(s)) {
        SetInvalid();
        return INVALID;
    }
    return Increment(SInt32(s));
}

SInt32 Time::Decrement(const Time& span)
{
    UInt32 s;
    if (!span.Export(s)) {
        SetInvalid();
        return INVALID;
    }
    return Decrement(SInt32(s));
}

Time Time::operator+(const Time& span) const
{
    // The day count is dropped, so the result wraps: 23:00:00 plus 02:00:00 gives 01:00:00.
    Time t(*this);
    t.Increment(span);
    return t;
}

Time Time::operator-(const Time& span) const
{
    Time t(*this);
    t.Decrement(span);
    return t;
}

Time& Time::operator+=(const Time& span)
{
    Increment(span);
    return *this;
}

Time& Time::operator-=(const Time& span)
{
    Decrement(span);
    return *this;
}

SInt32 Time::Import(UInt32 secs)
{
    const UInt32 s = secs % SECS_PER_DAY;
    hour = UInt08(s / 3600);
    minute = UInt08(s / 60 % 60);
    second = UInt08(s % 60);
    return SInt32(secs / SECS_PER_DAY);
}

bool Time::Import(const char* text)
{
    // Invalidated first, so that a null or short text cannot leave the old time behind. The
    // separators at positions 2 and 5 are not checked.
    SetInvalid();
    if (!text || !HasChars(text, 8))
        return false;
    return Set(Field2(text[0], text[1], true), Field2(text[3], text[4], false),
               Field2(text[6], text[7], false));
}

bool Time::Export(UInt32& secs) const
{
    if (!IsValid()) {
        secs = 4294967295u;
        return false;
    }
    secs = UInt32(hour) * 3600 + UInt32(minute) * 60 + second;
    return true;
}

bool Time::Export(char* text) const
{
    const bool valid = IsValid();
    char hh[3], h12[3], mm[3], ss[3];
    PrintXX(valid ? hour : -1, hh);
    // Twelve-hour clock: hours 0 and 12 both print as 12, and 13 prints as 01.
    PrintXX(valid ? (hour % 12 == 0 ? 12 : hour % 12) : -1, h12);
    PrintXX(valid ? minute : -1, mm);
    PrintXX(valid ? second : -1, ss);
    SimpleSubst(text, "hh", hh);
    SimpleSubst(text, "?h", h12);
    SimpleSubst(text, "mm", mm);
    SimpleSubst(text, "ss", ss);
    // An invalid time (hour 255) counts as afternoon.
    SimpleSubst(text, "$", hour < 12 ? "a" : "p");
    return valid;
}

SInt32 Time::Cmp(const Time& o) const
{
    const SInt32 v = CompareValidity(IsValid(), o.IsValid());
    return v != 2 ? v : Compare3(hour, minute, second, o.hour, o.minute, o.second);
}

// ---------------------------------------------------------------- Date

const Date& Date::Today()
{
    return DateTime::Now().GetDate();
}

bool Date::IsLeapYear(SInt32 y)
{
    if (y < MIN_YEAR || y > 9999)
        return false;
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

SInt32 Date::GetDaysInMonth(UInt08 m, UInt16 y)
{
    if (m < 1 || m > 12 || y < MIN_YEAR || y > MAX_YEAR)
        return INVALID;
    return (m == 2 && IsLeapYear(y)) ? 29 : DAYS_IN_MONTH[m];
}

SInt32 Date::CalcDiffInDays(const Date& a, const Date& b)
{
    // Tested first because DayNumber needs valid dates.
    if (!a.IsValid() || !b.IsValid())
        return INVALID;
    return SInt32(DayNumber(b.day, b.month, b.year) - DayNumber(a.day, a.month, a.year));
}

bool Date::IsValid() const
{
    // GetDaysInMonth also rejects months and years out of range, so the invalid state (255, 255,
    // 65535) fails here without a test of its own.
    const SInt32 n = GetDaysInMonth(month, year);
    return n != INVALID && day >= 1 && day <= n;
}

void Date::Get(SInt32& d, SInt32& m, SInt32& y) const
{
    d = GetDay();
    m = GetMonth();
    y = GetYear();
}

bool Date::Set(SInt32 d, SInt32 m, SInt32 y)
{
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < MIN_YEAR || y > MAX_YEAR) {
        SetInvalid();
        return false;
    }
    // 31 February 2023 becomes 28 February. The range test above must come first, since
    // GetDaysInMonth gives INVALID for a bad month or year.
    day = UInt08(std::min(d, GetDaysInMonth(UInt08(m), UInt16(y))));
    month = UInt08(m);
    year = UInt16(y);
    return true;
}

void Date::Increment(SInt32 days)
{
    // An invalid date stays invalid, whatever the count.
    if (days == 0 || !IsValid())
        return;
    if (days < 0 && days >= -MAX_DAYS_STEP)
        return Decrement(-days);
    if (days < 0 || days > MAX_DAYS_STEP)
        return SetInvalid();
    for (; days > 0; --days) {
        if (day < GetDaysInMonth(month, year)) {
            ++day;
            continue;
        }
        day = 1;
        if (month < 12) {
            ++month;
            continue;
        }
        month = 1;
        // Set accepts the year 9000 itself, but stepping into it ends in the invalid state.
        if (++year >= MAX_YEAR)
            return SetInvalid();
    }
}

void Date::Decrement(SInt32 days)
{
    if (days == 0 || !IsValid())
        return;
    if (days < 0 && days >= -MAX_DAYS_STEP)
        return Increment(-days);
    if (days < 0 || days > MAX_DAYS_STEP)
        return SetInvalid();
    for (; days > 0; --days) {
        if (day > 1) {
            --day;
            continue;
        }
        if (month > 1) {
            --month;
        } else {
            month = 12;
            if (--year <= MIN_YEAR)
                return SetInvalid();
        }
        // Month and year must already be stepped back here: one day before 1 March 2024 takes the
        // length of February 2024, 29.
        day = UInt08(GetDaysInMonth(month, year));
    }
}

Date::Weekday Date::CalcWeekDay() const
{
    if (!IsValid())
        return NON;
    static const SInt32 table[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count towards the previous year, so that a leap day falls at the end of
    // the counted year. 1 January 1970: 1969 + 492 - 19 + 4 + 0 + 1 = 2447, and 2447 % 7 = 4,
    // Thursday. The remainder 0 is Sunday, which the enumeration numbers 7.
    const SInt32 y = month < 3 ? year - 1 : year;
    const SInt32 w = (y + y / 4 - y / 100 + y / 400 + table[month - 1] + day) % 7;
    return w == 0 ? SUN : Weekday(w);
}

SInt32 Date::CalcYearDay() const
{
    if (!IsValid())
        return INVALID;
    return SInt32(DayNumber(day, month, year) - DayNumber(1, 1, year)) + 1;
}

bool Date::Import(const char* text)
{
    SetInvalid();
    if (!text)
        return false;
    // Digits sort below letters, so the first character selects the form. An empty text also comes
    // here and fails the length test.
    if (static_cast<unsigned char>(text[0]) <= '9') {
        if (!HasChars(text, 10))
            return false;
        return Set(Field2(text[8], text[9], true), Field2(text[5], text[6], true), Field4(text));
    }
    if (!HasChars(text, 11))
        return false;
    const char name[3] = {UpperOf(text[0]), UpperOf(text[1]), UpperOf(text[2])};
    // Without a matching name the loop ends with m = 13, which Set refuses.
    SInt32 m = 1;
    for (; m <= 12; ++m) {
        if (!std::memcmp(name, MONTH_IMPORT_ENG + 3 * (m - 1), 3) ||
            !std::memcmp(name, MONTH_IMPORT_GER + 3 * (m - 1), 3))
            break;
    }
    return Set(Field2(text[4], text[5], true), m, Field4(text + 7));
}

bool Date::Export(char* text) const
{
    const bool valid = IsValid();
    // Month 0 and weekday NON (0) select the "xxx" entries for an invalid date.
    const SInt32 m = valid ? month : 0;
    const SInt32 w = CalcWeekDay();
    char dd[3], mm[3], yy[3], yyyy[5];
    PrintXX(valid ? day : -1, dd);
    PrintXX(valid ? month : -1, mm);
    PrintXX(valid ? year % 100 : -1, yy);
    PrintXXXX(valid ? year : -1, yyyy);
    // Longer tokens first: "MMG" and "MME" are consumed before "MM".
    SimpleSubst(text, "DD", dd);
    SimpleSubst(text, "MMG", MONTH_GER[m]);
    SimpleSubst(text, "MME", MONTH_ENG[m]);
    SimpleSubst(text, "MM", mm);
    SimpleSubst(text, "yy", yy);
    SimpleSubst(text, "YYYY", yyyy);
    SimpleSubst(text, "wg", WEEKDAY_GER[w]);
    SimpleSubst(text, "wwe", WEEKDAY_ENG[w]);
    return valid;
}

SInt32 Date::Cmp(const Date& o) const
{
    const SInt32 v = CompareValidity(IsValid(), o.IsValid());
    return v != 2 ? v : Compare3(year, month, day, o.year, o.month, o.day);
}

// ---------------------------------------------------------------- DateTime

namespace {

bool SetFromTm(DateTime& dt, const std::tm& tm)
{
    // std::tm counts months from 0 and years from 1900.
    return dt.Set(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

} // namespace

const DateTime& DateTime::Now()
{
    static DateTime now;
    const std::time_t t = std::time(nullptr);
    std::tm tm;
    if (t == std::time_t(-1) || !localtime_r(&t, &tm))
        now.SetInvalid();
    else
        SetFromTm(now, tm);
    return now;
}

void DateTime::Get(Date& d, Time& t) const
{
    d = date;
    t = time;
}

void DateTime::Get(SInt32& d, SInt32& m, SInt32& y, SInt32& hh, SInt32& mm, SInt32& ss) const
{
    date.Get(d, m, y);
    time.Get(hh, mm, ss);
}

bool DateTime::Set(SInt32 d, SInt32 m, SInt32 y, SInt32 hh, SInt32 mm, SInt32 ss)
{
    // Either part may fail after the other was stored, so both are invalidated together.
    if (date.Set(d, m, y) && time.Set(hh, mm, ss))
        return true;
    SetInvalid();
    return false;
}

bool DateTime::Set(const Date& d, const Time& t)
{
    return Set(d.GetDay(), d.GetMonth(), d.GetYear(), t.GetHour(), t.GetMinute(), t.GetSecond());
}

void DateTime::AddDays(SInt32 days)
{
    // INVALID is the sign that the time arithmetic failed. A date that leaves its range takes the
    // time with it.
    if (days == INVALID)
        return SetInvalid();
    date.Increment(days);
    if (!date.IsValid())
        SetInvalid();
}

void DateTime::Increment(SInt32 secs)
{
    // Negative counts are turned round here, before Time sees them, so that the day count below is
    // surely a carry.
    if (secs < 0 && secs >= -MAX_SECS_STEP)
        return Decrement(-secs);
    if (!IsValid())
        return;
    // 31 December 2023 23:59:50 plus 20 s: the time becomes 00:00:10 and carries 1 day, giving 1
    // January 2024.
    AddDays(secs < 0 ? INVALID : time.Increment(secs));
}

void DateTime::Decrement(SInt32 secs)
{
    if (secs < 0 && secs >= -MAX_SECS_STEP)
        return Increment(-secs);
    if (!IsValid())
        return;
    const SInt32 days = secs < 0 ? INVALID : time.Decrement(secs);
    // INVALID must be sorted out before the sign change, or AddDays would not recognise it.
    AddDays(days == INVALID ? INVALID : -days);
}

void DateTime::Increment(const Time& span)
{
    UInt32 s;
    if (!span.Export(s))
        return SetInvalid();
    Increment(SInt32(s));
}

void DateTime::Decrement(const Time& span)
{
    UInt32 s;
    if (!span.Export(s))
        return SetInvalid();
    Decrement(SInt32(s));
}

DateTime DateTime::operator+(const Time& span) const
{
    DateTime dt(*this);
    dt.Increment(span);
    return dt;
}

DateTime DateTime::operator-(const Time& span) const
{
    DateTime dt(*this);
    dt.Decrement(span);
    return dt;
}

DateTime& DateTime::operator+=(const Time& span)
{
    Increment(span);
    return *this;
}

DateTime& DateTime::operator-=(const Time& span)
{
    Decrement(span);
    return *this;
}

void DateTime::Localize()
{
    UInt32 secs;
    // A value that the seconds count cannot express, such as one before 1970, is left unchanged.
    if (!Export(secs))
        return;
    const std::time_t t = std::time_t(secs);
    std::tm tm;
    if (!localtime_r(&t, &tm))
        return SetInvalid();
    SetFromTm(*this, tm);
}

void DateTime::Universalize()
{
    if (!IsValid())
        return;
    std::tm tm = {};
    tm.tm_sec = time.second;
    tm.tm_min = time.minute;
    tm.tm_hour = time.hour;
    tm.tm_mday = date.day;
    tm.tm_mon = date.month - 1;
    tm.tm_year = date.year - 1900;
    tm.tm_isdst = -1; // the library decides whether daylight saving applies
    const std::time_t t = std::mktime(&tm);
    // Outside the unsigned seconds range the count would wrap to a wrong date.
    if (t == std::time_t(-1) || t < 0 || SInt64(t) > SInt64(4294967295u))
        return SetInvalid();
    Import(UInt32(t));
}

void DateTime::Import(UInt32 secs)
{
    // The days left over are used up by whole years from 1970, then by whole months. 59 days: less
    // 31 and 28 leaves 0 in month 3, so 1 March 1970.
    SInt32 days = time.Import(secs);
    SInt32 y = 1970;
    while (days >= YearLength(y))
        days -= YearLength(y++);
    SInt32 m = 1;
    while (days >= Date::GetDaysInMonth(UInt08(m), UInt16(y)))
        days -= Date::GetDaysInMonth(UInt08(m++), UInt16(y));
    date.Set(days + 1, m, y);
}

bool DateTime::Export(UInt32& secs) const
{
    // Preset for the failing paths. The last countable second has this same value, so only the
    // return value tells failure.
    secs = 4294967295u;
    UInt32 tod;
    if (!IsValid() || !time.Export(tod))
        return false;
    const SInt64 days = DayNumber(date.day, date.month, date.year) - DAY_NUMBER_1970;
    // Signed 64-bit arithmetic lets dates before 1970 come out negative, where the range test
    // catches them.
    const SInt64 s = days * SECS_PER_DAY + tod;
    if (s < 0 || s > SInt64(4294967295u))
        return false;
    secs = UInt32(s);
    return true;
}

bool DateTime::Import(const char* text)
{
    if (!text) {
        SetInvalid();
        return false;
    }
    // The result can be ignored: IsValid judges both parts below, and one bad part invalidates the
    // whole.
    date.Import(text);
    // The time follows the date behind one separator; a shorter text has none.
    const size_t at = static_cast<unsigned char>(text[0]) > '9' ? 12 : 11;
    if (HasChars(text, at))
        time.Import(text + at);
    else
        time.SetInvalid();
    if (IsValid())
        return true;
    SetInvalid();
    return false;
}

bool DateTime::Export(char* text) const
{
    // The date goes first, and the tokens differ in case: "MM" is the month, "mm" the minute.
    date.Export(text);
    time.Export(text);
    return IsValid();
}

SInt32 DateTime::Cmp(const DateTime& o) const
{
    const SInt32 v = CompareValidity(IsValid(), o.IsValid());
    if (v != 2)
        return v;
    const SInt32 d = date.Cmp(o.date);
    return d != 0 ? d : time.Cmp(o.time);
}

} // namespace VZ
