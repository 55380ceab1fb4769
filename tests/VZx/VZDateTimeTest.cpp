/*
 * Checks the date, time and combined types: their limits, calendar arithmetic, text import and
 * export, ordering and the change between UTC and local time. Most tests walk a table of cases and
 * compare results as text, which the three Text() helpers make by exporting into a template
 * buffer; an invalid value shows up as x characters. The time zone is state of the whole process,
 * so it is pinned before the tests run, and the zone tests put it back after changing it.
 */
#include "VZDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace VZ;

namespace {

// Central European time with its daylight-saving rule, written as a POSIX
// rule so that no zone database is needed.
const char* const ZONE_CET = "CET-1CEST,M3.5.0,M10.5.0/3";

void PinZone(const char* tz)
{
    // The 1 replaces a TZ that the environment already sets. The C library takes the new rule over
    // through tzset(), so the two calls belong together.
    setenv("TZ", tz, 1);
    tzset();
}

// Every test of this file runs in the same zone, whatever the machine says.
const bool zonePinned = (PinZone(ZONE_CET), true);

// A text and the text of the value it gives ("x" for an invalid one).
struct TextCase
{
    const char* text;
    const char* expect;
};

// Plain numbers, day first as in the DateTime constructor, so that a table row can be written in
// braces and turned into a DateTime inside the loop.
struct DT
{
    SInt32 d, m, y, hh, mm, ss;
};

std::string Text(const DateTime& dt)
{
    // Export() writes the digits over the letters in place. The text keeps its length, so the
    // template itself is a large enough buffer.
    char buf[] = "YYYY-MM-DDThh:mm:ss";
    dt.Export(buf);
    return buf;
}

std::string Text(const Date& d)
{
    char buf[] = "YYYY-MM-DD";
    d.Export(buf);
    return buf;
}

std::string Text(const Time& t)
{
    char buf[] = "hh:mm:ss";
    t.Export(buf);
    return buf;
}

} // namespace

TEST(VZDate, SetReducesDayAndRefusesOutOfRange)
{
    // A day from 29 to 31 that the month lacks is reduced to its last day, so 31.2.2000 becomes
    // the 29th and 31.2.1900 the 28th. A day of 0 or 32 is refused outright, as is a month outside
    // 1 to 12. The years 1700 and 9000 are both still accepted.
    struct
    {
        SInt32 d, m, y;
        const char* expect; // text of the result, "xxxx-xx-xx" for invalid
    } cases[] = {
        {31, 2, 2000, "2000-02-29"}, {31, 2, 1900, "1900-02-28"},  {31, 4, 2015, "2015-04-30"},
        {1, 1, 1700, "1700-01-01"},  {31, 12, 9000, "9000-12-31"}, {1, 13, 2000, "xxxx-xx-xx"},
        {1, 0, 2000, "xxxx-xx-xx"},  {0, 1, 2000, "xxxx-xx-xx"},   {32, 1, 2000, "xxxx-xx-xx"},
        {1, 1, 1699, "xxxx-xx-xx"},  {1, 1, 9001, "xxxx-xx-xx"},   {INVALID, 1, 2000, "xxxx-xx-xx"},
    };
    for (const auto& c : cases) {
        const Date d(c.d, c.m, c.y);
        EXPECT_EQ(Text(d), c.expect) << c.d << "." << c.m << "." << c.y;
        // Whether a row should be valid is read from its expected text, which starts with x only
        // for an invalid date.
        EXPECT_EQ(d.IsValid(), c.expect[0] != 'x');
    }
    Date d;
    EXPECT_FALSE(d.IsValid());
    EXPECT_EQ(d.GetDay(), INVALID);
    EXPECT_EQ(d.GetMonth(), INVALID);
    EXPECT_EQ(d.GetYear(), INVALID);
    EXPECT_TRUE(d.Set(5, 6, 2007));
    EXPECT_FALSE(d.Set(5, 6, 1600));
    EXPECT_FALSE(d.IsValid()) << "a refused Set leaves the date invalid";
}

TEST(VZDate, LeapYearsAndMonthLengths)
{
    // 1600 and 10000 are multiples of 400 and still give false, as they lie outside the years
    // handled here. 9996 gives true although Set() accepts no year after 9000, so the two limits
    // differ.
    struct
    {
        SInt32 y;
        bool leap;
    } years[] = {{2000, true},  {1900, false}, {1600, false}, {1700, false},  {2004, true},
                 {2100, false}, {2400, true},  {9996, true},  {10000, false}, {2015, false}};
    for (const auto& c : years)
        EXPECT_EQ(Date::IsLeapYear(c.y), c.leap) << c.y;

    // The first and last accepted years, 1700 and 9000, have month lengths; one year further out,
    // or a month outside 1 to 12, gives INVALID.
    struct
    {
        SInt32 m, y, days;
    } months[] = {{2, 2000, 29},       {2, 1900, 28},      {1, 1700, 31},
                  {4, 9000, 30},       {12, 2015, 31},     {0, 2000, INVALID},
                  {13, 2000, INVALID}, {2, 1699, INVALID}, {2, 9001, INVALID}};
    for (const auto& c : months)
        EXPECT_EQ(Date::GetDaysInMonth(UInt08(c.m), UInt16(c.y)), c.days) << c.m << "/" << c.y;
}

TEST(VZDate, WeekdayYearDayAndDifference)
{
    // The year day counts from 1, so 7.3.2015 is 31 + 28 + 7 = 66. The Gregorian rule is applied
    // to the whole range without a gap: 14.9.1752 is day 258, with no days left out for a calendar
    // change.
    struct
    {
        SInt32 d, m, y;
        Date::Weekday w;
        SInt32 yearDay;
    } cases[] = {
        {1, 1, 2000, Date::SAT, 1},    {1, 1, 1970, Date::THU, 1},  {7, 3, 2015, Date::SAT, 66},
        {29, 2, 2024, Date::THU, 60},  {1, 3, 1700, Date::MON, 60}, {31, 12, 9000, Date::WED, 365},
        {14, 9, 1752, Date::THU, 258}, {7, 2, 2106, Date::SUN, 38},
    };
    for (const auto& c : cases) {
        const Date d(c.d, c.m, c.y);
        EXPECT_EQ(d.CalcWeekDay(), c.w) << Text(d);
        EXPECT_EQ(d.CalcYearDay(), c.yearDay) << Text(d);
    }
    EXPECT_EQ(Date().CalcWeekDay(), Date::NON);
    EXPECT_EQ(Date().CalcYearDay(), INVALID);

    // The difference is the second date minus the first, so it is negative when the second is
    // earlier. An invalid date on either side gives INVALID.
    struct
    {
        Date a, b;
        SInt32 diff;
    } diffs[] = {
        {Date(31, 12, 1999), Date(1, 1, 2000), 1}, {Date(1, 1, 2000), Date(31, 12, 1999), -1},
        {Date(1, 3, 2000), Date(1, 2, 2000), -29}, {Date(28, 2, 1900), Date(1, 3, 1900), 1},
        {Date(5, 5, 2015), Date(5, 5, 2015), 0},   {Date(1, 1, 1700), Date(31, 12, 9000), 2666634},
        {Date(), Date(1, 1, 2000), INVALID},       {Date(1, 1, 2000), Date(), INVALID},
    };
    for (const auto& c : diffs)
        EXPECT_EQ(Date::CalcDiffInDays(c.a, c.b), c.diff) << Text(c.a) << " .. " << Text(c.b);
}

TEST(VZDate, CountingDaysStopsAtTheCalendarLimits)
{
    // One call moves at most 10000 days either way; 10001 makes the date invalid. Stepping also
    // stops earlier than Set() does: the day after 31.12.8999 and the day before 1.1.1701 come out
    // invalid, although Set() takes dates in 9000 and in 1700.
    struct
    {
        Date start;
        SInt32 days;
        const char* expect;
    } cases[] = {
        {Date(28, 2, 2000), 1, "2000-02-29"},
        {Date(1, 3, 2000), -1, "2000-02-29"},
        {Date(28, 2, 1900), 1, "1900-03-01"},
        {Date(31, 12, 1999), 1, "2000-01-01"},
        {Date(1, 1, 2000), 10000, "2027-05-19"},
        {Date(1, 1, 2000), -365, "1999-01-01"},
        {Date(1, 1, 2000), 0, "2000-01-01"},
        {Date(31, 12, 8999), 1, "xxxx-xx-xx"},
        {Date(1, 1, 1701), -1, "xxxx-xx-xx"},
        {Date(1, 1, 2000), 10001, "xxxx-xx-xx"},
        {Date(1, 1, 2000), -10001, "xxxx-xx-xx"},
        {Date(1, 1, 2000), INVALID, "xxxx-xx-xx"},
        {Date(), 1, "xxxx-xx-xx"},
    };
    for (const auto& c : cases) {
        Date up(c.start);
        up.Increment(c.days);
        EXPECT_EQ(Text(up), c.expect) << Text(c.start) << " + " << c.days;
        // INVALID is a marker and not a count, so negating it for the opposite direction would
        // mean nothing.
        if (c.days == INVALID)
            continue;
        Date down(c.start);
        // Going back by the negated count has to give the same date, which covers both signs in
        // both methods.
        down.Decrement(-c.days);
        EXPECT_EQ(Text(down), c.expect) << Text(c.start) << " - " << -c.days;
    }
}

TEST(VZTime, SetGetAndStepping)
{
    Time t(23, 59, 59);
    SInt32 hh, mm, ss;
    t.Get(hh, mm, ss);
    // The three parts are packed into one number, so that a single comparison covers them all.
    EXPECT_EQ(hh * 10000 + mm * 100 + ss, 235959);
    // The return value is the number of midnights crossed. It is positive in both directions, so
    // Decrement() from 00:00:00 gives 1 as well.
    EXPECT_EQ(t.Increment(), 1);
    EXPECT_EQ(Text(t), "00:00:00");
    EXPECT_EQ(t.Decrement(), 1);
    EXPECT_EQ(Text(t), "23:59:59");
    EXPECT_EQ(t.Decrement(), 0);
    EXPECT_EQ(Text(t), "23:59:58");

    for (const auto& bad : {Time(24, 0, 0), Time(0, 60, 0), Time(0, 0, 60), Time(-1, 0, 0), Time()}) {
        // The loop variable is const, and stepping changes the object, so each bad time is copied
        // first.
        Time b(bad);
        EXPECT_FALSE(b.IsValid());
        EXPECT_EQ(b.GetHour(), INVALID);
        EXPECT_EQ(b.Increment(), INVALID);
        EXPECT_EQ(b.Decrement(), INVALID);
        EXPECT_EQ(Text(b), "xx:xx:xx");
    }
}

TEST(VZTime, ArithmeticCarriesWholeDays)
{
    // A negative count steps the other way, and the days returned are still positive: 10 seconds
    // after midnight plus -20 gives 23:59:50 and 1. The count must stay below 24000 days, or
    // 2073600000 seconds. One second less still works and takes midnight up to 23:59:59 after
    // 23999 whole days.
    struct
    {
        Time start;
        bool up;
        SInt32 n;
        const char* expect;
        SInt32 days;
    } cases[] = {
        {Time(23, 59, 59), true, 1, "00:00:00", 1},
        {Time(0, 0, 10), false, 20, "23:59:50", 1},
        {Time(0, 0, 10), false, 86400, "00:00:10", 1},
        {Time(0, 0, 10), true, -20, "23:59:50", 1},
        {Time(23, 59, 59), false, -1, "00:00:00", 1},
        {Time(12, 0, 0), true, 3 * 86400 + 1, "12:00:01", 3},
        {Time(12, 0, 0), false, 2 * 86400 + 43200, "00:00:00", 2},
        {Time(12, 0, 0), false, 43201, "23:59:59", 1},
        {Time(12, 0, 0), true, 0, "12:00:00", 0},
        {Time(0, 0, 0), true, 2073599999, "23:59:59", 23999},
        {Time(0, 0, 0), false, 2073599999, "00:00:01", 24000},
        {Time(0, 0, 0), true, 2073600000, "xx:xx:xx", INVALID},
        {Time(0, 0, 0), false, -2073600000, "xx:xx:xx", INVALID},
        {Time(0, 0, 0), true, INVALID, "xx:xx:xx", INVALID},
        {Time(0, 0, 0), false, INVALID, "xx:xx:xx", INVALID},
        {Time(), true, 5, "xx:xx:xx", INVALID},
    };
    for (const auto& c : cases) {
        Time t(c.start);
        const SInt32 days = c.up ? t.Increment(c.n) : t.Decrement(c.n);
        EXPECT_EQ(Text(t), c.expect) << Text(c.start) << (c.up ? " + " : " - ") << c.n;
        EXPECT_EQ(days, c.days) << Text(c.start) << (c.up ? " + " : " - ") << c.n;
    }

    // The right-hand time is used as a span. The operators give back only the time of day, so the
    // day crossed in the second line is not reported; Increment() below does return it.
    EXPECT_EQ(Text(Time(10, 30, 0) + Time(1, 45, 30)), "12:15:30");
    EXPECT_EQ(Text(Time(0, 15, 0) - Time(0, 30, 0)), "23:45:00");
    EXPECT_EQ(Text(Time(0, 15, 0) + Time()), "xx:xx:xx") << "an invalid span spoils the time";
    Time t(22, 0, 0);
    EXPECT_EQ(t.Increment(Time(3, 0, 0)), 1);
    t -= Time(0, 0, 1);
    EXPECT_EQ(Text(t), "00:59:59");
}

TEST(VZTime, SecondsOfTheDay)
{
    Time t;
    // The count is split into days, which are returned, and a time of day: 2 * 86400 + 3661 gives
    // 2 and 01:01:01.
    EXPECT_EQ(t.Import(UInt32(2 * 86400 + 3661)), 2);
    EXPECT_EQ(Text(t), "01:01:01");
    UInt32 secs = 0;
    EXPECT_TRUE(t.Export(secs));
    EXPECT_EQ(secs, 3661u);
    // 4294967295 is 49710 days and 23295 seconds, which is 06:28:15.
    EXPECT_EQ(Time(4294967295u).GetHour(), 6) << "the largest count still gives a time of day";
    EXPECT_FALSE(Time().Export(secs));
    // A failed export overwrites the earlier 3661 with the largest 32-bit value.
    EXPECT_EQ(secs, 4294967295u);
}

TEST(VZDateTime, SetFailsAsAWhole)
{
    DateTime dt(7, 3, 2015, 14, 5, 9);
    EXPECT_TRUE(dt.IsValid());
    // Second 60 is refused, and the date is lost with it even though it is good. Either both parts
    // are valid or neither is.
    EXPECT_FALSE(dt.Set(7, 3, 2015, 14, 5, 60));
    EXPECT_FALSE(dt.GetDate().IsValid()) << "a bad time also spoils the date";
    EXPECT_FALSE(dt.GetTime().IsValid());
    EXPECT_FALSE(dt.Set(30, 2, 1699, 14, 5, 0));
    EXPECT_FALSE(dt.GetTime().IsValid()) << "a bad date also spoils the time";
    EXPECT_FALSE(DateTime(Date(1, 1, 2000), Time()).IsValid());
    EXPECT_FALSE(DateTime(Date(), Time(1, 1, 1)).IsValid());

    SInt32 f[6];
    // A reduced day is no failure: 31.2.2001 becomes the 28th and the time is kept.
    DateTime(31, 2, 2001, 1, 2, 3).Get(f[0], f[1], f[2], f[3], f[4], f[5]);
    EXPECT_EQ(std::vector<SInt32>(f, f + 6), (std::vector<SInt32>{28, 2, 2001, 1, 2, 3}));
    DateTime().Get(f[0], f[1], f[2], f[3], f[4], f[5]);
    for (SInt32 v : f)
        EXPECT_EQ(v, INVALID);
}

TEST(VZDateTime, ArithmeticCarriesIntoTheDate)
{
    // Two limits meet here. 10001 days are about 864 million seconds, which the time alone could
    // take, but the date refuses more than 10000 days. -2073600000 seconds is already too much for
    // the time.
    struct
    {
        DT start;
        SInt32 secs;
        const char* expect;
    } cases[] = {
        {{31, 12, 1999, 23, 59, 59}, 1, "2000-01-01T00:00:00"},
        {{1, 3, 2000, 0, 0, 0}, -1, "2000-02-29T23:59:59"},
        {{1, 3, 1900, 0, 0, 0}, -1, "1900-02-28T23:59:59"},
        {{1, 1, 2000, 0, 0, 0}, -366 * 86400, "1998-12-31T00:00:00"},
        {{1, 1, 2000, 12, 0, 0}, 10000 * 86400, "2027-05-19T12:00:00"},
        {{1, 1, 2000, 12, 0, 0}, 10001 * 86400, "xxxx-xx-xxTxx:xx:xx"},
        {{31, 12, 8999, 23, 59, 59}, 1, "xxxx-xx-xxTxx:xx:xx"},
        {{1, 1, 1701, 0, 0, 0}, -1, "xxxx-xx-xxTxx:xx:xx"},
        {{1, 1, 2000, 0, 0, 0}, INVALID, "xxxx-xx-xxTxx:xx:xx"},
        {{1, 1, 2000, 0, 0, 0}, -2073600000, "xxxx-xx-xxTxx:xx:xx"},
    };
    for (const auto& c : cases) {
        const DateTime start(c.start.d, c.start.m, c.start.y, c.start.hh, c.start.mm, c.start.ss);
        DateTime up(start);
        up.Increment(c.secs);
        EXPECT_EQ(Text(up), c.expect) << Text(start) << " + " << c.secs;
        EXPECT_EQ(up.GetDate().IsValid(), up.GetTime().IsValid()) << "both parts fail together";
        if (c.secs == INVALID)
            continue;
        DateTime down(start);
        down.Decrement(-c.secs);
        EXPECT_EQ(Text(down), c.expect) << Text(start) << " - " << -c.secs;
    }

    DateTime dt(31, 12, 1999, 23, 0, 0);
    EXPECT_EQ(Text(dt + Time(1, 0, 0)), "2000-01-01T00:00:00");
    // From 23:00:00 the span of 23:00:01 goes one second past midnight and so takes the date back
    // by one day as well.
    dt -= Time(23, 0, 1);
    EXPECT_EQ(Text(dt), "1999-12-30T23:59:59");
    dt += Time();
    EXPECT_FALSE(dt.IsValid());
    DateTime none;
    none.Increment(5);
    EXPECT_FALSE(none.IsValid());
}

TEST(VZDateTime, SecondsSince1970)
{
    // The count is unsigned with 32 bits, so it runs from 1.1.1970 00:00:00 to 7.2.2106 06:28:15.
    // One second outside either end fails.
    struct
    {
        DT dt;
        bool ok;
        UInt32 secs;
    } cases[] = {
        {{7, 2, 2106, 6, 28, 15}, true, 4294967295u},     {{1, 1, 1970, 0, 0, 0}, true, 0u},
        {{29, 2, 2000, 0, 0, 0}, true, 951782400u},       {{7, 2, 2106, 6, 28, 16}, false, 4294967295u},
        {{31, 12, 1969, 23, 59, 59}, false, 4294967295u}, {{1, 1, 9000, 0, 0, 0}, false, 4294967295u},
    };
    for (const auto& c : cases) {
        const DateTime dt(c.dt.d, c.dt.m, c.dt.y, c.dt.hh, c.dt.mm, c.dt.ss);
        // The starting value 12345 shows that a failed export writes its result too.
        UInt32 secs = 12345;
        EXPECT_EQ(dt.Export(secs), c.ok) << Text(dt);
        EXPECT_EQ(secs, c.secs) << Text(dt);
        // Only successful rows are read back. The number left by a failure is also the valid count
        // of the last second in 2106, so the return value alone tells the two apart.
        if (c.ok) {
            DateTime back;
            back.Import(c.secs);
            EXPECT_EQ(back, dt);
        }
    }
    UInt32 secs = 0;
    EXPECT_FALSE(DateTime().Export(secs));

    // The calendar arithmetic against the system library's over the whole range.
    for (UInt64 s = 0; s <= 4294967295u; s += 9999991u) {
        const std::time_t t = std::time_t(s);
        std::tm tm;
        ASSERT_TRUE(gmtime_r(&t, &tm));
        DateTime dt;
        dt.Import(UInt32(s));
        // The system structure counts months from 0 and years from 1900, hence the corrections.
        // gmtime_r works in UTC, so the pinned zone has no influence.
        ASSERT_EQ(dt,
                  DateTime(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec))
            << s;
        ASSERT_TRUE(dt.Export(secs));
        ASSERT_EQ(secs, s);
    }
}

TEST(VZDateTime, OrderingPutsInvalidLast)
{
    const DateTime invalid;
    // The values must stay strictly ascending with the invalid one last, because the loops take
    // the expected order from the indices. A new value has to go in at its place.
    const DateTime values[] = {DateTime(31, 12, 1999, 23, 59, 59), SILVESTER_2000,
                               DateTime(1, 1, 2000, 0, 0, 1), DateTime(1, 2, 2000, 0, 0, 0), invalid};
    const int n = sizeof(values) / sizeof(values[0]);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const DateTime &a = values[i], &b = values[j];
            EXPECT_EQ(a == b, i == j) << i << " " << j;
            EXPECT_EQ(a != b, i != j) << i << " " << j;
            EXPECT_EQ(a < b, i < j) << i << " " << j;
            EXPECT_EQ(a > b, i > j) << i << " " << j;
            EXPECT_EQ(a <= b, i <= j) << i << " " << j;
            EXPECT_EQ(a >= b, i >= j) << i << " " << j;
        }
    // Invalid values are equal to each other however they arose, here one by default and one from
    // month 13.
    EXPECT_TRUE(DateTime() == DateTime(1, 13, 2000, 0, 0, 0));
    EXPECT_TRUE(Date(1, 1, 2000) < Date());
    EXPECT_FALSE(Date() < Date(1, 1, 2000));
    EXPECT_TRUE(Date() == Date(0, 0, 0));
    EXPECT_TRUE(Time(23, 59, 59) < Time());
    EXPECT_TRUE(Time() >= Time());
    EXPECT_TRUE(Time(1, 2, 3) < Time(1, 2, 4));
    EXPECT_TRUE(MIDNIGHT == Time(0, 0, 0));
    EXPECT_TRUE(NEW_YEAR_2000 == Date(1, 1, 2000));
}

TEST(VZDateTime, TextImport)
{
    // Two layouts are read, year-month-day and month name first, both with fixed columns: a blank
    // may replace a leading zero, but 2015-3-7 is too short. Month names may be German or English
    // and in either case, except that the umlaut is known only as the capital byte C4. 31 February
    // is reduced to the 28th, as in Set().
    const TextCase dates[] = {
        {"2015-03-07", "2015-03-07"},     {"2015- 3- 7", "2015-03-07"},
        {"Mar  7 2015", "2015-03-07"},    {"OKT 07 2015", "2015-10-07"},
        {"oct 07 2015", "2015-10-07"},    {"M\xC4R 07 2015", "2015-03-07"},
        {"m\xE4r 07 2015", "xxxx-xx-xx"}, {"Dez 24 2015", "2015-12-24"},
        {"2015-02-31", "2015-02-28"},     {"2015-3-7", "xxxx-xx-xx"},
        {"Mar  7 201", "xxxx-xx-xx"},     {"1699-12-31", "xxxx-xx-xx"},
        {"Foo 07 2015", "xxxx-xx-xx"},    {"", "xxxx-xx-xx"},
    };
    for (const auto& c : dates)
        EXPECT_EQ(Text(Date(c.text)), c.expect) << c.text;
    Date d(1, 1, 2000);
    // A null text is refused like a malformed one, and the valid date held before is lost.
    EXPECT_FALSE(d.Import(nullptr));
    EXPECT_FALSE(d.IsValid());

    // The hour may be padded with a blank, and the separators need not be colons, as 12-30-45
    // shows. The seconds cannot be left out.
    const TextCase times[] = {
        {" 9:05:00", "09:05:00"}, {"23:59:59", "23:59:59"}, {"24:00:00", "xx:xx:xx"},
        {"12:00", "xx:xx:xx"},    {"12-30-45", "12:30:45"}, {"", "xx:xx:xx"},
    };
    for (const auto& c : times)
        EXPECT_EQ(Text(Time(c.text)), c.expect) << c.text;
    Time t(1, 1, 1);
    EXPECT_FALSE(t.Import(nullptr));
    EXPECT_FALSE(t.IsValid());

    // The same two date layouts are followed by one separator and the time. A bad part on either
    // side makes the whole value invalid.
    const TextCase stamps[] = {
        {"2015-03-07T14:05:09", "2015-03-07T14:05:09"},
        {"Mar  7 2015 14:05:09", "2015-03-07T14:05:09"},
        {"2015-03-07T24:05:09", "xxxx-xx-xxTxx:xx:xx"},
        {"2015-13-07T14:05:09", "xxxx-xx-xxTxx:xx:xx"},
        // A date alone has no time behind it; nothing past its end is read.
        {"2015-03-07", "xxxx-xx-xxTxx:xx:xx"},
        {"Mar  7 2015", "xxxx-xx-xxTxx:xx:xx"},
        {"2015-03-07T14:05", "xxxx-xx-xxTxx:xx:xx"},
    };
    for (const auto& c : stamps) {
        // Exactly sized copies, so that a read past the end shows under ASan.
        std::vector<char> exact(c.text, c.text + std::strlen(c.text) + 1);
        DateTime dt;
        EXPECT_EQ(dt.Import(exact.data()), c.expect[0] != 'x') << c.text;
        EXPECT_EQ(Text(dt), c.expect) << c.text;
        EXPECT_EQ(dt.GetDate().IsValid(), dt.GetTime().IsValid()) << c.text;
    }
    DateTime dt(1, 1, 2000, 0, 0, 0);
    EXPECT_FALSE(dt.Import(nullptr));
    EXPECT_FALSE(dt.IsValid());
}

TEST(VZDateTime, TemplateExport)
{
    const DateTime stamp(7, 3, 2015, 14, 5, 9);
    const DateTime october(31, 10, 1999, 0, 30, 0);
    // An E or G after the month letters picks the English or German name, and the weekday works
    // the same way with a small letter. The ?h token is the hour on a 12-hour clock, with $ as its
    // a or p: 00:30 gives 12:30a and 13:30 gives 01:30p. An invalid value still fills its tokens
    // with x, and the result is false.
    struct
    {
        DateTime dt;
        const char* templ;
        const char* expect;
        bool result;
    } cases[] = {
        {stamp, "YYYY-MM-DDThh:mm:ss", "2015-03-07T14:05:09", true},
        {stamp, "_yyMMDD_hhmmss_", "_150307_140509_", true},
        {stamp, "MME-DD-YYYY hh:mm:ss", "Mar-07-2015 14:05:09", true},
        {stamp, "MMG wg wwe", "M\xE4r Sa Sat", true},
        {october, "wwe DD MMG MME yy", "Sun 31 Okt Oct 99", true},
        {DateTime(), "YYYY-MM-DDThh:mm:ss", "xxxx-xx-xxTxx:xx:xx", false},
        {DateTime(), "MME MMG wg wwe ?h$", "xxx xxx xx xxx xxp", false},
        {DateTime(1, 1, 2000, 0, 30, 0), "?h:mm$", "12:30a", true},
        {DateTime(1, 1, 2000, 12, 30, 0), "?h:mm$", "12:30p", true},
        {DateTime(1, 1, 2000, 13, 30, 0), "?h:mm$", "01:30p", true},
        {DateTime(1, 1, 2000, 11, 59, 59), "?h:mm:ss$", "11:59:59a", true},
        {DateTime(1, 1, 2000, 0, 7, 5), "mm:ss", "07:05", true},
        {stamp, "no tokens", "no tokens", true},
    };
    for (const auto& c : cases) {
        // Export() writes into its argument, so each template needs a writable copy. It is sized
        // exactly, terminator included.
        std::vector<char> buf(c.templ, c.templ + std::strlen(c.templ) + 1);
        EXPECT_EQ(c.dt.Export(buf.data()), c.result) << c.templ;
        EXPECT_STREQ(buf.data(), c.expect) << c.templ;
    }
    char dateOnly[] = "DD.MM.YYYY hh";
    EXPECT_TRUE(Date(9, 8, 1701).Export(dateOnly));
    EXPECT_STREQ(dateOnly, "09.08.1701 hh") << "a date leaves the time tokens alone";
}

TEST(VZDateTime, NowSharesOneObject)
{
    // The date, the time and the combined value are parts of one object, so the addresses match
    // and a reference from an earlier call refers to the same object as a later one.
    const DateTime& now = DateTime::Now();
    ASSERT_TRUE(now.IsValid());
    EXPECT_EQ(&Date::Today(), &now.GetDate());
    EXPECT_EQ(&Time::Now(), &now.GetTime());
    EXPECT_EQ(&DateTime::Now(), &now);

    // Now() is local time: taken back to UTC it is within a few seconds of time().
    DateTime utc(now);
    utc.Universalize();
    UInt32 secs = 0;
    ASSERT_TRUE(utc.Export(secs));
    // Both counts are widened to signed 64 bits first; an unsigned difference would wrap to a huge
    // number when time() is ahead.
    EXPECT_LE(std::llabs(SInt64(secs) - SInt64(std::time(nullptr))), 5);
}

class VZDateTimeZone : public ::testing::Test
{
protected:
    // A test in this group may leave another zone set. Restoring it here works even after a failed
    // assertion, so the tests that follow still run in ZONE_CET.
    void TearDown() override { PinZone(ZONE_CET); }
};

TEST_F(VZDateTimeZone, LocalizeAndUniversalizeFollowTheZoneRules)
{
    // Each row is checked in both directions. None of them lies in the hour that the zone repeats
    // at the end of October, where one local time belongs to two UTC times and the way back is not
    // unique. The 2106 row shows that a local time may lie past the last countable second as long
    // as its UTC time does not.
    struct
    {
        DT utc, local;
    } cases[] = {
        {{7, 3, 2015, 12, 0, 0}, {7, 3, 2015, 13, 0, 0}},    // winter: one hour
        {{1, 7, 2015, 12, 0, 0}, {1, 7, 2015, 14, 0, 0}},    // summer: two hours
        {{31, 12, 1999, 23, 30, 0}, {1, 1, 2000, 0, 30, 0}}, // across the year
        {{7, 2, 2106, 6, 28, 15}, {7, 2, 2106, 7, 28, 15}},  // the last second
        {{1, 1, 1970, 0, 0, 0}, {1, 1, 1970, 1, 0, 0}},      // the first second
    };
    for (const auto& c : cases) {
        const DateTime utc(c.utc.d, c.utc.m, c.utc.y, c.utc.hh, c.utc.mm, c.utc.ss);
        const DateTime local(c.local.d, c.local.m, c.local.y, c.local.hh, c.local.mm, c.local.ss);
        DateTime dt(utc);
        dt.Localize();
        EXPECT_EQ(Text(dt), Text(local));
        dt.Universalize();
        EXPECT_EQ(Text(dt), Text(utc));
    }

    // A value whose seconds cannot be counted is left as it is.
    DateTime early(31, 12, 1969, 23, 0, 0);
    early.Localize();
    EXPECT_EQ(Text(early), "1969-12-31T23:00:00");
}

TEST_F(VZDateTimeZone, UniversalizeOutsideTheSecondsRangeIsInvalid)
{
    // In a zone east of UTC the first local hour of 1970 lies before the
    // count starts; west of UTC the last local hours of the range lie after it.
    struct
    {
        const char* zone;
        DT local;
        const char* expect;
    } cases[] = {
        {ZONE_CET, {1, 1, 1970, 0, 30, 0}, "xxxx-xx-xxTxx:xx:xx"},
        {ZONE_CET, {1, 1, 1970, 1, 0, 0}, "1970-01-01T00:00:00"},
        {ZONE_CET, {7, 2, 2106, 7, 28, 16}, "xxxx-xx-xxTxx:xx:xx"},
        {"XST5", {7, 2, 2106, 1, 28, 15}, "2106-02-07T06:28:15"},
        {"XST5", {7, 2, 2106, 1, 28, 16}, "xxxx-xx-xxTxx:xx:xx"},
        {"XST5", {1, 1, 1700, 0, 0, 0}, "xxxx-xx-xxTxx:xx:xx"},
        {"XST5", {31, 12, 9000, 0, 0, 0}, "xxxx-xx-xxTxx:xx:xx"},
    };
    for (const auto& c : cases) {
        // The zone belongs to the row and has to be set before the conversion, which reads it.
        // TearDown() restores the usual one after the last row.
        PinZone(c.zone);
        DateTime dt(c.local.d, c.local.m, c.local.y, c.local.hh, c.local.mm, c.local.ss);
        dt.Universalize();
        EXPECT_EQ(Text(dt), c.expect) << c.zone << " " << c.local.y << " " << c.local.hh;
    }
    DateTime none;
    none.Universalize();
    EXPECT_FALSE(none.IsValid());
}
