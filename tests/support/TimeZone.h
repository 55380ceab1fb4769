#pragma once
// Sets the process's time zone (TZ) for the life of the object, so that
// local-time results do not depend on the machine the tests run on.
#include <cstdlib>
#include <ctime>
#include <string>

class TimeZone
{
public:
    explicit TimeZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ"))
            saved = old, hadOne = true;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TimeZone()
    {
        if (hadOne)
            ::setenv("TZ", saved.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::string saved;
    bool hadOne = false;
};
