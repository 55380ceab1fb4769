// The pneumatics of the simulated device: gas volumes joined by valves, a
// compressor, a depot bag, and the gas contents that reach the sensors while
// sample gas flows past them.
//
// Volumes (amounts of gas in bar x litre, so that a flow keeps the gas):
//   port 1: the compartment sits there at the pressure set by "compartment"
//     (a reservoir); without one ("compartment none") the coupling closes
//     and its line holds 0.004 l. The compartment-pressure sensor (sensor
//     record 7, bar) reads the absolute pressure there;
//   inlet line (P1), 0.02 l, behind V1 from port 1;
//   sensor cell (P2), 0.01 l: V2 (inlet valve) leads the inlet gas through
//     the cell's capillary, which lets at most 0.53 l/min of gas at ambient
//     pressure pass, however high the inlet's pressure; fan 1 (valve VL)
//     bleeds the cell to ambient, so slowly (0.1 ml/s a bar) that a cell
//     and inlet line under pressure hold it for a minute within a few
//     percent;
//   back line (P3), 0.1 l, behind V3 (outlet valve): V4 joins it to the
//     depot, port 3 takes its gas into an external container at ambient
//     pressure when one is connected ("port3 1"), V6 vents it; while V3 is
//     open a check valve lets it relieve into the depot above 0.1 bar;
//   depot (P4): a bag of 25 l in a casing with 0.5 l of dead volume. While
//     the bag takes gas it stays at ambient pressure and its filling level
//     rises; a full bag behaves as a rigid vessel and its pressure rises; an
//     empty one can be pumped below ambient;
//   port 2 (P5): V5 joins the inlet line to it; a container at the pressure
//     set by "port2" (a reservoir), or without one a closed line of 0.013 l.
//   The compressor pumps into the inlet line up to 9.5 bar: 0.15 l/s drawn
//   from the depot and 0.3 l/s from the back line, neither below 0.3 bar;
//   an empty bag chokes it: the casing, and the back line joined to it by
//   V4, go down at a twentieth of that.
// A stopped compressor passes gas from the depot into the inlet line while
// V4 is open and the depot stands higher, so that a vacuum pump at port 1
// ("compartment 0") evacuates the depot and the back line through V1 and V4.
// The gas leaves the inlet line through the ports or through the
// capillary, so the lines on the inlet side hold little: with the
// capillary's flow the self-tests vent them from 8 bar within their time,
// and a closed cell fills up to the inlet's pressure within seconds.
// P1 and P3 read absolute pressure, P4 and P5 the difference to ambient
// (the board's air pressure), P2 (back pressure) the cell's difference to
// the depot: what the gas leaving the cell meets on its way. So a
// measurement (V1, then V2, V3 and V4 open) lets compartment gas pass the
// sensors into the depot at a back pressure below a thousandth of a bar,
// raising the depot's level by about 2 % a minute whatever the
// compartment's pressure; a full depot shows in its own pressure P4, not in
// the back pressure; a closed back line (V4 closed and no container at
// port 3) fills up to the relief pressure, which P2 shows. The
// compressor empties the depot through V1 into the compartment (pump-back)
// or through V5 into a container at port 2, builds up the inlet line behind
// closed valves (self-tests), and evacuates a closed back line.
//
// Leaks ("leak.NAME", millilitres a second per bar of difference): a volume
// (inlet, cell, back, depot, port1, port2) loses gas to ambient, a closed
// valve (valve1 to valve5, vl) lets gas pass between its two sides.
//
// Gas contents ("gas.N"): the compartment's content as sensor N measures it.
// The inlet line takes the compartment's content while V1 is open; the cell
// takes the inlet's with the gas that flows through it (a time constant of
// about 1 s at full flow), and sensor N reads the cell. A sensor without
// such a content keeps the value set for it. A cleaning pulse (the
// compressor stops after running with VL open) flushes inlet and cell with
// clean, dry air: half of what they hold is replaced by its content
// ("clean.N"; a dew point of -60 for the humidity sensor 2, 0 for the
// others). The Novec 4710 sensor of Pellix (10) reads the oxygen in the cell
// as well: its content plus "novec.o2" times what the O2 sensor (5) reads.
#include "Device.h"

#include <algorithm>
#include <cmath>

namespace MarloSim {

namespace {

// The volumes, in the order of their sensors P1 to P5.
enum
{
    L_INLET,
    L_CELL,
    L_BACK,
    L_DEPOT,
    L_PORT2
};

const bool GAUGE[5] = {false, true, false, true, true}; // P2 against the depot, the others against ambient
const double VOLUME[5] = {0.02, 0.01, 0.1, 0, 0.013};   // litres; the depot has its own law
const double PORT1_LINE = 0.004;                        // litres behind a closed coupling at port 1
const double DEPOT_DEAD = 0.5;                          // litres of the depot's casing
const double DEPOT_BAG = 25;                            // litres of the bag at ambient pressure
const double AMBIENT_DEFAULT = 1.013;                   // bar, when the air pressure is unknown
const double STEP = 0.001;                              // s, integration step

// Conductances in litres a second per bar of difference.
const double G_V1 = 10;          // port 1 - inlet
const double G_CELL = 0.1;       // through the sensor cell's capillary ...
const double K_CELL = 0.53 / 60; // ... at most 0.53 l/min at ambient pressure
const double G_V3 = 30;          // cell - back line
const double G_V4 = 30;          // back line - depot
const double G_RELIEF = 10;      // back line - depot over the check valve ...
const double P_RELIEF = 0.1;     // ... once the back line lies this much higher
const double G_PORT3 = 30;       // back line - container at port 3
const double G_V6 = 1;           // back line - ambient
const double G_VL = 0.0001;      // cell - ambient, a bleed
const double G_V5 = 4;           // inlet - port 2
const double G_PASS = 1;         // depot - inlet through the stopped compressor
const double Q_DEPOT = 0.15;     // litres a second the compressor draws from the depot ...
const double Q_BACK = 0.3;       // ... and from the back line
const double P_SUCTION = 0.3;    // bar it draws down to
const double P_COMPRESSOR = 9.5; // bar it delivers up to
const double DEPOT_CHOKE = 0.05; // share it draws through an empty bag's casing
const double OPEN_END = 0;       // the inverse capacity of a reservoir
const double CLEANING = 0.5;     // the share of a cleaning pulse

const std::uint32_t MARK32 = 0x80000000u;
const int SENSOR_PORT1 = 7; // the compartment-pressure sensor, in bar
const int SENSOR_O2 = 5;
const int SENSOR_NOVEC = 10;

// Gas moved between two volumes in one step: the conductance's share, but
// never more than half of what would even them out (inverse capacities in
// 1 / litre; a reservoir has none), so that the small lines stay stable.
double Moved(double pa, double pb, double g, double invA, double invB, double h)
{
    double f = g * (pa - pb) * h;
    const double inv = invA + invB;
    if (inv > 0) {
        const double even = (pa - pb) / inv;
        if (std::fabs(f) > std::fabs(even) / 2)
            f = even / 2;
    }
    return f;
}

} // namespace

double Device::Ambient()
{
    const std::uint32_t hPa = GetBE(Find(CLIMATE)->bytes.data() + 2, 2);
    return hPa >= 300 && hPa <= 1100 ? hPa / 1000.0 : AMBIENT_DEFAULT;
}

double Device::Reference(int i)
{
    return !GAUGE[i] ? 0 : i == L_CELL ? DepotPressure() : Ambient();
}

std::int32_t Device::Shown(int i, double absolute)
{
    return std::int32_t(std::lround((absolute - Reference(i)) * 1000));
}

double Device::DepotPressure()
{
    const double ambient = Ambient();
    const double dead = ambient * DEPOT_DEAD;
    const double full = dead + ambient * DEPOT_BAG;
    if (depotGas <= dead)
        return depotGas / DEPOT_DEAD;
    if (depotGas <= full)
        return ambient;
    return ambient + (depotGas - full) / (DEPOT_DEAD + DEPOT_BAG);
}

double Device::DepotLevel()
{
    const double ambient = Ambient();
    const double level = (depotGas - ambient * DEPOT_DEAD) / (ambient * DEPOT_BAG) * 100;
    return std::min(100.0, std::max(0.0, level));
}

void Device::SetDepotLevel(double percent)
{
    const double ambient = Ambient();
    depotGas = ambient * DEPOT_DEAD + ambient * DEPOT_BAG * percent / 100;
}

void Device::SetDepotGauge(double gauge)
{
    const double ambient = Ambient();
    if (gauge < 0)
        depotGas = std::max(0.0, ambient + gauge) * DEPOT_DEAD;
    else if (gauge > 0)
        depotGas = ambient * (DEPOT_DEAD + DEPOT_BAG) + gauge * (DEPOT_DEAD + DEPOT_BAG);
    else if (DepotPressure() != ambient)
        depotGas = ambient * DEPOT_DEAD; // at ambient pressure: the bag just empty
}

void Device::RestPneumatics()
{
    // At rest every volume holds the air around the instrument and the bag
    // a tenth of what it takes.
    compartment = Ambient();
    port1Line = Ambient();
    press.fill(Ambient());
    SetDepotLevel(10);
    std::uint8_t* pb = Find(PRESSURES)->bytes.data();
    for (int i = 0; i < 5; ++i) {
        pressShown[size_t(i)] = Shown(i, i == L_DEPOT ? DepotPressure() : press[size_t(i)]);
        PutBE(pb + 4 * i, 4, std::uint32_t(pressShown[size_t(i)]));
    }
    Find(DEPOT)->bytes[0] = 10;
    depotShown = 10;
}

// A reading set from outside (control channel, poke) becomes the state of
// its volume.
void Device::TakeSetReadings()
{
    std::uint8_t* pb = Find(PRESSURES)->bytes.data();
    // The depot first: the back pressure is read against it.
    for (int i : {L_DEPOT, L_INLET, L_CELL, L_BACK, L_PORT2}) {
        const std::int32_t cur = std::int32_t(GetBE(pb + 4 * i, 4));
        if (cur == pressShown[size_t(i)])
            continue;
        pressShown[size_t(i)] = cur;
        if (std::uint32_t(cur) == MARK32)
            continue;
        if (i == L_DEPOT)
            SetDepotGauge(cur / 1000.0);
        else
            press[size_t(i)] = std::max(0.0, cur / 1000.0 + Reference(i));
    }
    if (const std::uint8_t* value = SensorValue(SENSOR_PORT1)) {
        const std::int32_t cur = std::int32_t(GetBE(value, 4));
        if (cur != portShown) {
            portShown = cur;
            if (std::uint32_t(cur) != MARK32)
                (compartmentSet ? compartment : port1Line) = std::max(0.0, cur / 1000.0);
        }
    }
    const std::uint8_t level = Find(DEPOT)->bytes[0];
    if (level != depotShown) {
        depotShown = level;
        if (level <= 100)
            SetDepotLevel(level);
    }
}

void Device::ShowReadings()
{
    std::uint8_t* pb = Find(PRESSURES)->bytes.data();
    for (int i = 0; i < 5; ++i) {
        if (std::uint32_t(pressShown[size_t(i)]) == MARK32)
            continue; // a failed sensor stays failed until it is set again
        pressShown[size_t(i)] = Shown(i, i == L_DEPOT ? DepotPressure() : press[size_t(i)]);
        PutBE(pb + 4 * i, 4, std::uint32_t(pressShown[size_t(i)]));
    }
    ShowPort1();
    std::uint8_t& level = Find(DEPOT)->bytes[0];
    if (depotShown <= 100) {
        level = std::uint8_t(std::lround(DepotLevel()));
        depotShown = level;
    }
    for (size_t n = 0; n < gas.size(); ++n) {
        if (!gas[n].set)
            continue;
        double content = gas[n].cell;
        // The Novec 4710 sensor also answers to the oxygen in the cell, as
        // the O2 sensor (shown above it) reads it.
        if (int(n) == SENSOR_NOVEC) {
            if (const std::uint8_t* o2 = SensorValue(SENSOR_O2))
                content += novecPerO2 * (std::int32_t(GetBE(o2, 4)) / 1000.0);
        }
        const std::uint32_t v = std::uint32_t(std::int32_t(std::lround(content * 1000)));
        if (n == 2 && pauseMarker != 0)
            pauseHeld = v; // the sensor heats itself clean; its value shows afterwards
        else if (std::uint8_t* value = SensorValue(int(n)))
            PutBE(value, 4, v);
    }
}

void Device::ShowPort1()
{
    std::uint8_t* value = SensorValue(SENSOR_PORT1);
    if (!value || std::uint32_t(portShown) == MARK32)
        return; // a failed sensor stays failed until it is set again
    portShown = std::int32_t(std::lround(Port1Pressure() * 1000));
    PutBE(value, 4, std::uint32_t(portShown));
}

void Device::Pneumatics(double dt)
{
    TakeSetReadings();
    if (!physics || loader)
        return;
    const int steps = std::max(1, int(std::lround(dt / STEP)));
    for (int s = 0; s < steps; ++s)
        Flow(dt / steps);
    ShowReadings();
}

void Device::Flow(double h)
{
    const std::uint8_t* v = Find(VALVES)->bytes.data();
    const auto open = [v](int k) { return v[k - 1] == 1; };
    const bool compressor = Find(COMPRESSOR)->bytes[0] == 1;
    const bool vl = Find(FANS)->bytes[0] == 1;
    const double ambient = Ambient();
    double p[5];
    for (int i = 0; i < 5; ++i)
        p[i] = i == L_DEPOT ? DepotPressure() : press[size_t(i)];
    // Inverse capacities; the bag at ambient pressure takes any gas, a
    // container at port 2 is a reservoir.
    double inv[5];
    for (int i = 0; i < 5; ++i)
        inv[i] = i == L_DEPOT ? 0 : 1 / VOLUME[i];
    if (depotGas <= ambient * DEPOT_DEAD)
        inv[L_DEPOT] = 1 / DEPOT_DEAD;
    else if (p[L_DEPOT] > ambient)
        inv[L_DEPOT] = 1 / (DEPOT_DEAD + DEPOT_BAG);
    if (port2 >= 0) {
        p[L_PORT2] = port2;
        inv[L_PORT2] = OPEN_END;
    }

    double dn[5] = {};
    const auto link = [&](int a, int b, double g) {
        const double f = Moved(p[a], p[b], g, inv[a], inv[b], h);
        dn[a] -= f;
        dn[b] += f;
        return f;
    };
    const auto vent = [&](int a, double to, double g) { dn[a] -= Moved(p[a], to, g, inv[a], OPEN_END, h); };
    const auto leak = [this](int k) { return leaks[size_t(k)] / 1000; };

    // Port 1: the compartment, or the closed line of its coupling.
    const double g1 = open(1) ? G_V1 : leak(LEAK_V1);
    if (compartmentSet) {
        vent(L_INLET, compartment, g1);
    } else {
        const double f = Moved(p[L_INLET], port1Line, g1, inv[L_INLET], 1 / PORT1_LINE, h);
        dn[L_INLET] -= f;
        port1Line = std::max(
            0.0, port1Line + (f - Moved(port1Line, ambient, leak(LEAK_PORT1), 1 / PORT1_LINE, OPEN_END, h)) /
                                 PORT1_LINE);
    }
    // The capillary holds the flow into the cell to K_CELL litres of gas at
    // ambient pressure a second, however high the inlet's pressure: the
    // sensors always see the same flow, and the depot fills at the same
    // rate. Every way out of the inlet line but the ports passes it.
    double cellFlow = 0; // inlet to cell, bar x litre
    {
        const double g = open(2) ? G_CELL : leak(LEAK_V2);
        const double dp = std::fabs(p[L_INLET] - p[L_CELL]);
        const double most = K_CELL * ambient;
        cellFlow = link(L_INLET, L_CELL, dp * g > most ? most / dp : g);
    }
    link(L_CELL, L_BACK, open(3) ? G_V3 : leak(LEAK_V3));
    link(L_BACK, L_DEPOT, open(4) ? G_V4 : leak(LEAK_V4));
    // A stopped compressor lets gas pass in its pumping direction while V4 is
    // open: from the depot into the inlet line, once the depot stands higher
    // (never back, its check valves hold a built-up inlet). So a vacuum at
    // port 1 draws the depot and the back line down through V1 and V4.
    if (!compressor && open(4) && p[L_DEPOT] > p[L_INLET])
        link(L_DEPOT, L_INLET, G_PASS);
    if (open(3) && p[L_BACK] > p[L_DEPOT] + P_RELIEF) {
        const double f = Moved(p[L_BACK] - P_RELIEF, p[L_DEPOT], G_RELIEF, inv[L_BACK], inv[L_DEPOT], h);
        dn[L_BACK] -= f;
        dn[L_DEPOT] += f;
    }
    if (port3)
        vent(L_BACK, ambient, G_PORT3);
    if (open(6))
        vent(L_BACK, ambient, G_V6);
    vent(L_CELL, ambient, vl ? G_VL : leak(LEAK_VL));
    link(L_INLET, L_PORT2, open(5) ? G_V5 : leak(LEAK_V5));
    for (int i : {L_INLET, L_CELL, L_BACK, L_DEPOT, L_PORT2}) {
        const int k = i == L_INLET   ? LEAK_INLET
                      : i == L_CELL  ? LEAK_CELL
                      : i == L_BACK  ? LEAK_BACK
                      : i == L_DEPOT ? LEAK_DEPOT
                                     : LEAK_PORT2;
        if (leaks[size_t(k)] > 0)
            vent(i, ambient, leak(k));
    }
    if (compressor && p[L_INLET] < P_COMPRESSOR) {
        // Never more than half of what a volume holds above the suction
        // limit in one step.
        // An empty bag collapses onto its outlet: its casing, and the back
        // line joined to it by V4, go down slowly, so that a pump-back ends
        // near its end pressure and leaves the operation pressure balanced.
        const bool emptyBag = depotGas < ambient * DEPOT_DEAD;
        const double choke = emptyBag ? DEPOT_CHOKE : 1;
        const double backChoke = emptyBag && open(4) ? DEPOT_CHOKE : 1;
        const double fromDepot = std::min(Q_DEPOT * choke * std::max(0.0, p[L_DEPOT] - P_SUCTION) * h,
                                          std::max(0.0, depotGas - P_SUCTION * DEPOT_DEAD) / 2);
        const double fromBack = std::min(Q_BACK * backChoke * std::max(0.0, p[L_BACK] - P_SUCTION) * h,
                                         std::max(0.0, p[L_BACK] - P_SUCTION) * VOLUME[L_BACK] / 2);
        dn[L_DEPOT] -= fromDepot;
        dn[L_BACK] -= fromBack;
        dn[L_INLET] += fromDepot + fromBack;
        pulseRunning = true;
    } else if (!compressor && pulseRunning) {
        pulseRunning = false;
        if (vl)
            CleaningPulse();
    }
    for (int i = 0; i < 5; ++i) {
        if (i == L_DEPOT)
            depotGas = std::max(0.0, depotGas + dn[i]);
        else if (i != L_PORT2 || port2 < 0)
            press[size_t(i)] = std::max(0.0, press[size_t(i)] + dn[i] / VOLUME[i]);
    }
    if (port2 >= 0)
        press[L_PORT2] = port2;

    for (Gas& g : gas) {
        if (!g.set)
            continue;
        if (open(1) && compartmentSet)
            g.inlet = g.value;
        if (cellFlow > 0)
            g.cell += (g.inlet - g.cell) * std::min(1.0, cellFlow / (ambient * VOLUME[L_CELL]));
    }
}

void Device::CleaningPulse()
{
    for (size_t n = 0; n < gas.size(); ++n) {
        Gas& g = gas[n];
        if (!g.set)
            continue;
        const double clean = cleanSet[n] ? cleanValue[n] : n == 2 ? -60 : 0;
        g.inlet += (clean - g.inlet) * CLEANING;
        g.cell += (clean - g.cell) * CLEANING;
    }
}

std::uint8_t* Device::SensorValue(int sensor)
{
    Region* r = Find(SENSOR, sensor);
    return r ? r->Record() + 28 : nullptr;
}

bool Device::SetGas(int sensor, const std::string& text)
{
    if (sensor < 0 || size_t(sensor) >= gas.size())
        return false;
    Gas& g = gas[size_t(sensor)];
    if (text == "none") {
        g.set = false;
        return true;
    }
    long long v;
    if (!ParseMilli(text, v))
        return false;
    if (!g.set) {
        // The lines hold what the sensor reads now (before its heating
        // pause, if it makes one).
        const std::uint8_t* value = SensorValue(sensor);
        std::uint32_t raw = value ? GetBE(value, 4) : 0;
        if (sensor == 2 && pauseMarker != 0)
            raw = pauseHeld;
        g.inlet = g.cell = std::int32_t(raw) / 1000.0;
    }
    g.set = true;
    g.value = v / 1000.0;
    return true;
}

bool Device::SetLeak(const std::string& name, const std::string& text)
{
    static const char* const names[LEAK_NUM] = {"inlet",  "cell",   "back",   "depot",  "port1",  "port2",
                                                "valve1", "valve2", "valve3", "valve4", "valve5", "vl"};
    long long v;
    for (int k = 0; k < LEAK_NUM; ++k) {
        if (name == names[k]) {
            if (!ParseMilli(text, v) || v < 0)
                return false;
            leaks[size_t(k)] = v / 1000.0;
            return true;
        }
    }
    return false;
}

bool Device::GetLeak(const std::string& name, std::string& value)
{
    static const char* const names[LEAK_NUM] = {"inlet",  "cell",   "back",   "depot",  "port1",  "port2",
                                                "valve1", "valve2", "valve3", "valve4", "valve5", "vl"};
    for (int k = 0; k < LEAK_NUM; ++k) {
        if (name == names[k]) {
            value = FormatMilli(std::llround(leaks[size_t(k)] * 1000));
            return true;
        }
    }
    return false;
}

} // namespace MarloSim
