#include "Sim.h"

#include <algorithm>

#include <unistd.h>

namespace MarloSim {

namespace {

const char EOL[] = "\r\n"; // the device ends its lines with CR LF

// One stray character of "dribble" this often, between lines.
constexpr std::chrono::milliseconds DRIBBLE_PERIOD{50};

// Stops inside one answer at most: the shortest answer ("w LLLLLLLL NN"
// and its line end) still has characters between any two of them.
constexpr long long MAX_PAUSE_STOPS = 9;

// "on" and "all": for ever; "off": no more; a number: that many times.
bool ParseCount(const std::string& word, long& n)
{
    long long v;
    if (word == "on" || word == "all")
        n = -1;
    else if (word == "off")
        n = 0;
    else if (ParseInt(word, v) && v >= 0)
        n = long(v);
    else
        return false;
    return true;
}

// Lines a device may send besides its answers, in turn from the first of
// them: a status text (numbered n), the answer to some other request, an
// echo of the request.
std::string JunkLine(const std::string& request, int k, long n)
{
    switch (k % 3) {
    case 0:
        return "# Marlo: status " + std::to_string(n);
    case 1:
        return "r 0000FFF0 01 00";
    default:
        return request;
    }
}

// The text after the first occurrence of word and one blank: the free-text
// argument of a command.
std::string After(const std::string& text, const std::string& word)
{
    size_t at = text.find(word) + word.size();
    if (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return text.substr(at);
}

} // namespace

void Sim::OnLine(const std::string& line, const std::string& lineEnd, Clock::time_point end, bool grown)
{
    // A grown line end rewrites the line's entry in place: the new entry
    // begins with the old one but for its last character, so a reader sees
    // the one or the other.
    const std::string entry = Escape(line + lineEnd) + "\n";
    if (!grown)
        lastEntry = logEnd;
    const ssize_t written = ::pwrite(logFd, entry.data(), entry.size(), lastEntry);
    if (written > 0)
        logEnd = lastEntry + written; // the log is for the tests; the device goes on without it
    // A request ends with its CR: the device answers it there. A line ended
    // otherwise (LF first, a partial line dropped) is no request, and the
    // CR and LF that follow a request's CR are none either.
    if (grown || line.empty() || lineEnd.empty() || lineEnd[0] != '\r')
        return;
    // The faults take only the requests they are aimed at (all by default).
    const bool aimed = line.compare(0, aim.size(), aim) == 0;
    if (!device.IsOn())
        return;
    // A scripted reaction stands for the whole of the device's: its bytes
    // and their times, nothing else.
    if (aimed && !scripts.empty()) {
        for (const Timed& t : scripts.front())
            link.SendAt(t.bytes, end + t.at);
        scripts.pop_front();
        return;
    }
    // An echo sends the request back once it is complete, whatever becomes
    // of it; the answer's delay counts from the echo's end.
    Clock::time_point heard = end;
    if (aimed && echo.Take())
        heard = link.Send(line + EOL, end);
    if (aimed && silent.Take())
        return;
    // The answer tells the state when the request arrived, not as of the
    // last step: valves switched a moment ago have moved their gas by then.
    Advance(end);
    Clock::time_point due = heard + turnaround;
    if (aimed && !replies.empty()) {
        link.Send(replies.front(), due);
        replies.pop_front();
        return;
    }
    Request req;
    Reaction r;
    if (ParseRequest(line, req))
        r = device.Execute(req);
    if (!r.answered) {
        // Refused: a real device stays silent. One that started afresh
        // meanwhile says so.
        Banner(r.notice, due + std::chrono::milliseconds(20));
        return;
    }
    if (aimed && junk.Take()) {
        for (int k = 0; k < junkLines; ++k)
            link.Send(JunkLine(line, k, noise++) + EOL, due);
    }
    // A late answer comes late, not the other lines.
    if (aimed && late.Take())
        due += lateBy;
    // A noisy line keeps its pace while an answer waits for its turn: a
    // stray character that falls due before the answer leaves goes ahead of
    // it, never into it.
    if (dribble && lastDribble + DRIBBLE_PERIOD <= due) {
        lastDribble = std::max(lastDribble + DRIBBLE_PERIOD, end);
        link.Send(DribbleChar(), lastDribble);
    }
    std::string answer = r.answer;
    if (aimed && garble.Take())
        answer[answer.size() / 2] = '#';
    if (aimed && truncate.Take())
        answer.resize(answer.size() / 2);
    else
        answer += EOL;
    if (aimed && pause.Take()) {
        // The device stops inside its line for a while, once or more often,
        // with its characters shared evenly between the stops.
        size_t sent = 0;
        for (long k = 1; k <= pauseStops; ++k) {
            const size_t cut = answer.size() * size_t(k) / size_t(pauseStops + 1);
            due = link.Send(answer.substr(sent, cut - sent), due) + pauseFor;
            sent = cut;
        }
        answer.erase(0, sent);
    }
    link.Send(answer, due);
    Banner(r.notice, due + std::chrono::milliseconds(20));
}

void Sim::Banner(const std::string& text, Clock::time_point at)
{
    if (!text.empty())
        link.Send(text + EOL, at);
}

void Sim::Advance(Clock::time_point now)
{
    const std::chrono::duration<double> dt = now - lastTick;
    if (dt.count() <= 0)
        return;
    lastTick = now;
    device.Tick(dt.count() * timeScale);
    device.Skew(dt.count() * (timeScale - 1));
}

void Sim::Tick(Clock::time_point now)
{
    // The device's course runs in its own time: a tenth of a device second
    // at most between steps however fast the clock is scaled.
    const std::chrono::duration<double> dt = now - lastTick;
    if (dt.count() * std::max(1.0, timeScale) >= 0.1)
        Advance(now);
    if (flood && link.Empty())
        link.Send("# Marlo: noise " + std::to_string(noise++) + EOL, now);
    if (dribble && link.Empty() && now - lastDribble >= DRIBBLE_PERIOD) {
        link.Send(DribbleChar(), now);
        lastDribble = now;
    }
}

std::string Sim::DribbleChar()
{
    const char c = dribbleChars[dribbleNext++ % dribbleChars.size()];
    return std::string(1, c);
}

void Sim::Turn(Clock::time_point now)
{
    const Clock::duration late = now - lastTurn - ROUND;
    lag = std::max(lag, late);
    if (late >= std::chrono::milliseconds(1))
        ++delays[std::chrono::ceil<std::chrono::milliseconds>(late).count()];
    lastTurn = now;
}

bool Sim::SetTimeScale(double scale)
{
    if (!(scale > 0 && scale <= 1000))
        return false;
    timeScale = scale;
    return true;
}

std::string Sim::Command(const std::string& line, bool& quit, bool& waitIdle)
{
    quit = false;
    waitIdle = false;
    const std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#')
        return "ok";
    return Steer(w, After(line, w[0]), quit, waitIdle);
}

std::string Sim::Steer(const std::vector<std::string>& w, const std::string& rest, bool& quit, bool& waitIdle)
{
    const std::string& cmd = w[0];
    const size_t n = w.size();
    std::string error = "bad arguments";
    long long v = 0;
    long count = 1;
    long long stops = 1;
    const Clock::time_point now = Clock::now();
    if (cmd == "set" && n >= 3) {
        if (device.Set(w[1], After(rest, w[1]), error))
            return "ok";
    } else if (cmd == "get" && n == 2) {
        std::string value;
        if (device.Get(w[1], value, error))
            return "ok " + value;
    } else if (cmd == "poke" && n >= 3) {
        std::vector<std::uint8_t> bytes;
        if (ParseInt("0x" + w[1], v) && ParseHexBytes(After(rest, w[1]), bytes) &&
            device.Poke(std::uint32_t(v), bytes))
            return "ok";
        error = "no such bytes";
    } else if (cmd == "peek" && n == 3) {
        std::vector<std::uint8_t> bytes;
        long long c;
        if (ParseInt("0x" + w[1], v) && ParseInt(w[2], c) && device.Peek(std::uint32_t(v), int(c), bytes))
            return "ok " + Hex(bytes);
        error = "no such bytes";
    } else if ((cmd == "plug" || cmd == "unplug") && n == 2) {
        if (ParseInt(w[1], v) && device.Plug(int(v), cmd == "plug"))
            return "ok";
        error = "no such sensor";
    } else if (cmd == "mode" && n == 2 && (w[1] == "appl" || w[1] == "pgmldr")) {
        Banner(device.EnterMode(w[1] == "pgmldr"), now);
        return "ok";
    } else if (cmd == "disconnect" && n == 1) {
        device.PowerOff();
        link.Clear();
        return "ok";
    } else if (cmd == "connect" && n == 1) {
        Banner(device.PowerOn(), now);
        return "ok";
    } else if ((cmd == "silent" || cmd == "garble" || cmd == "truncate" || cmd == "echo") && n <= 2 &&
               (n == 1 || ParseCount(w[1], count))) {
        (cmd == "silent"     ? silent
         : cmd == "garble"   ? garble
         : cmd == "truncate" ? truncate
                             : echo)
            .left = count;
        return "ok";
    } else if (cmd == "pause" && n >= 2 && n <= 4 && ParseInt(w[1], v) && v >= 0 &&
               (n == 2 || ParseCount(w[2], count)) &&
               (n < 4 || (ParseInt(w[3], stops) && stops >= 1 && stops <= MAX_PAUSE_STOPS))) {
        pauseFor = std::chrono::milliseconds(v);
        pause.left = v ? count : 0;
        pauseStops = long(stops);
        return "ok";
    } else if (cmd == "late" && (n == 2 || n == 3) && ParseInt(w[1], v) && v >= 0 &&
               (n == 2 || ParseCount(w[2], count))) {
        lateBy = std::chrono::milliseconds(v);
        late.left = v ? count : 0;
        return "ok";
    } else if (cmd == "junk" && (n == 2 || n == 3) && ParseInt(w[1], v) && v >= 0 &&
               (n == 2 || ParseCount(w[2], count))) {
        junkLines = int(v);
        junk.left = v ? count : 0;
        return "ok";
    } else if (cmd == "aim" && n >= 2) {
        aim = n == 2 && w[1] == "off" ? std::string() : rest;
        return "ok";
    } else if ((cmd == "reply" || cmd == "send") && n >= 2) {
        std::string raw;
        if (Unescape(rest, raw)) {
            if (cmd == "reply")
                replies.push_back(raw);
            else
                link.Send(raw, now);
            return "ok";
        }
        error = "bad escape";
    } else if (cmd == "script" && n == 2 && w[1] == "off") {
        scripts.clear();
        link.Clear();
        return "ok";
    } else if (cmd == "script" && n % 2 == 1) {
        std::vector<Timed> script;
        for (size_t i = 1; i + 1 < n; i += 2) {
            std::string raw;
            if (!ParseMilli(w[i], v) || v < 0 || !Unescape(w[i + 1], raw) || raw.empty())
                return "error bad arguments";
            script.push_back({std::chrono::microseconds(v), raw});
        }
        scripts.push_back(script);
        return "ok";
    } else if (cmd == "dribble" && n == 3 && w[1] == "on") {
        std::string raw;
        if (Unescape(w[2], raw) && !raw.empty()) {
            dribble = true;
            dribbleChars = raw;
            dribbleNext = 0;
            return "ok";
        }
        error = "bad escape";
    } else if ((cmd == "flood" || cmd == "dribble" || cmd == "physics") && n == 2 &&
               (w[1] == "on" || w[1] == "off")) {
        if (cmd == "flood")
            flood = w[1] == "on";
        else if (cmd == "dribble") {
            dribble = w[1] == "on";
            dribbleChars = "x";
            dribbleNext = 0;
        } else
            device.SetPhysics(w[1] == "on");
        return "ok";
    } else if (cmd == "pace" && n == 2 && ParseInt(w[1], v) && v >= 0) {
        link.Pace(long(v));
        return "ok";
    } else if (cmd == "spread" && n == 2 && ParseInt(w[1], v) && v >= 0) {
        link.Spread(std::chrono::microseconds(v));
        return "ok";
    } else if (cmd == "turnaround" && n == 2 && ParseInt(w[1], v) && v >= 0) {
        turnaround = std::chrono::milliseconds(v);
        return "ok";
    } else if (cmd == "humpause" && (n == 2 || n == 3)) {
        if ((n == 2 || (ParseMilli(w[2], v) && v >= 0)) &&
            device.HumidityPause(w[1], n == 3 ? double(v) / 1000 : -1))
            return "ok";
    } else if (cmd == "fail" && n == 3 && (w[2] == "on" || w[2] == "off")) {
        if (device.Fail(w[1], w[2] == "on"))
            return "ok";
        error = "no such part";
    } else if (cmd == "noack" || cmd == "badread" || cmd == "powercut") {
        if (n == 3 && ParseInt("0x" + w[1], v) && v >= 0 && v <= 0xFFFFFFFFLL && ParseCount(w[2], count) &&
            device.RecordFault(cmd, std::uint32_t(v), count))
            return "ok";
    } else if (cmd == "timescale" && n == 2) {
        if (ParseMilli(w[1], v) && SetTimeScale(v / 1000.0))
            return "ok";
    } else if (cmd == "drain" && n == 2 && ParseInt(w[1], v) && v >= 0) {
        device.SetDrain(double(v));
        return "ok";
    } else if (cmd == "lag" && n == 1) {
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(lag).count();
        lag = Clock::duration(0);
        return "ok " + std::to_string(ms);
    } else if (cmd == "held" && n == 2 && ParseInt(w[1], v) && v >= 0) {
        long long ms = 0;
        for (auto d = delays.lower_bound(v); d != delays.end(); ++d)
            ms += d->first * d->second;
        delays.clear();
        return "ok " + std::to_string(ms);
    } else if (cmd == "idle" && n == 1) {
        waitIdle = true;
        return "ok";
    } else if (cmd == "quit" && n == 1) {
        quit = true;
        return "ok";
    } else {
        error = "unknown command \"" + cmd + "\"";
    }
    return "error " + error;
}

} // namespace MarloSim
