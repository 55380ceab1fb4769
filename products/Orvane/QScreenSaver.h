#pragma once
// The automatic-dimming schedule of the display. The schedule is kept but no
// part of the program drives it, so the display is never dimmed on its own.

class QScreenSaver
{
public:
    // Steps of the dimming table after the first wait; brightness levels run
    // from 99 down to 99 - Steps percent.
    static constexpr int Steps = 91;

    QScreenSaver();
    virtual ~QScreenSaver() = default;

    // timeout in seconds, clamped to 0 to 900.
    void SetTimeout(int timeout);
    // The user is active.
    void Trigger();
    // Brightness hooks of one dimming level and of the end of dimming.
    bool save(int level);
    void restore();

    bool IsInstalled() const { return installed; }
    // Entry i (0 to Steps + 1) of the schedule in milliseconds: the wait
    // before dimming, then the interval of each step, then the end mark 0.
    int Timing(int i) const;

private:
    int timings[Steps + 2];
    bool installed;
};
