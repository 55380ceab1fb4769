// The pneumatics of the simulated device: gas volumes joined by valves, a
// compressor, a depot bag, and the gas contents that reach the sensors while
// sample gas flows past them.
//
// Volumes (amounts of gas in bar x litre, so that a flow keeps the gas):
//   inlet line (P1), 0.1 l, behind V1 from port 1, where the compartment
//     sits at the pressure set by "compartment" (a reservoir);
//   sensor cell and back line (P2), 0.1 l: V2 (inlet valve) and V3 (outlet
//     valve) in series lead the inlet gas through the cell, whose capillary
//     lets at most 0.7 l/min pass;
//   compressor outlet (P3), 0.2 l: the compressor pumps 0.15 l/s of back-line
//     gas into it up to 11 bar; a check valve passes it on into the inlet
//     line; V5 joins it to the line of port 2 (P5, 10 l);
//   depot (P4): a bag of 25 l in a casing with 0.5 l of dead volume. While
//     the bag takes gas it stays at ambient pressure and its filling level
//     rises; a full bag behaves as a rigid vessel and its pressure rises; an
//     empty one can be pumped below ambient. V4 joins it to the back line.
//   V6 (free run) vents the back line to ambient, fan 1 (valve VL) the inlet
//   line; port 3 takes the back line's gas into an external container at
//   ambient pressure when one is connected ("port3 1").
// P1 and P3 read absolute pressure, P2, P4 and P5 the difference to ambient
// (the board's air pressure). So a measurement (V1, then V2, V3 and V4 open)
// lets compartment gas pass the sensors into the depot at a back pressure of
// a few thousandths of a bar, raising the depot's level by about 3 % a
// minute; a full depot lets the back pressure rise; a closed back line (V4
// closed and no container at port 3) fills up to the inlet pressure.
//
// Gas contents ("gas.N"): the compartment's content as sensor N measures it.
// The inlet line takes the compartment's content while V1 is open; the cell
// takes the inlet's with the gas that flows through it (a time constant of
// about 4 s at full flow), and sensor N reads the cell. A sensor without
// such a content keeps the value set for it.
#include "Device.h"

#include <algorithm>
#include <cmath>

namespace MarloSim {

namespace {

// The volumes, in the order of their sensors P1 to P5.
enum
{
    L_INLET,
    L_BACK,
    L_OUTLET,
    L_DEPOT,
    L_PORT2
};

const bool GAUGE[5] = {false, true, false, true, true};
const double VOLUME[5] = {0.1, 0.1, 0.2, 0, 10}; // litres; the depot has its own law
const double DEPOT_DEAD = 0.5;                   // litres of the depot's casing
const double DEPOT_BAG = 25;                     // litres of the bag at ambient pressure
const double CELL = 0.05;                        // litres of the sensor cell
const double AMBIENT_DEFAULT = 1.013;            // bar, when the air pressure is unknown
const double STEP = 0.01;                        // s, integration step

// Conductances in litres a second per bar of difference.
const double G_V1 = 2;            // port 1 - inlet
const double G_CELL = 0.004;      // through the sensor cell's capillary ...
const double Q_CELL = 0.012;      // ... at most 0.7 l/min
const double G_V4 = 4;            // back line - depot
const double G_PORT3 = 4;         // back line - container at port 3
const double G_V6 = 1;            // back line - ambient
const double G_VL = 0.5;          // inlet - ambient
const double G_V5 = 1;            // outlet - port 2
const double G_CHECK = 2;         // outlet - inlet, one way ...
const double P_CRACK = 0.5;       // ... once the outlet lies this much higher
const double Q_COMPRESSOR = 0.15; // litres a second from the back line
const double P_COMPRESSOR = 11;   // bar the compressor reaches
const double OPEN_END = 0;        // the inverse capacity of a reservoir

const std::uint32_t MARK32 = 0x80000000u;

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

std::int32_t Device::Shown(int i, double absolute)
{
    return std::int32_t(std::lround((absolute - (GAUGE[i] ? Ambient() : 0)) * 1000));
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
    const double ambient = Ambient();
    for (int i = 0; i < 5; ++i) {
        const std::int32_t cur = std::int32_t(GetBE(pb + 4 * i, 4));
        if (cur == pressShown[size_t(i)])
            continue;
        pressShown[size_t(i)] = cur;
        if (std::uint32_t(cur) == MARK32)
            continue;
        if (i == L_DEPOT)
            SetDepotGauge(cur / 1000.0);
        else
            press[size_t(i)] = std::max(0.0, cur / 1000.0 + (GAUGE[i] ? ambient : 0));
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
    std::uint8_t& level = Find(DEPOT)->bytes[0];
    if (depotShown <= 100) {
        level = std::uint8_t(std::lround(DepotLevel()));
        depotShown = level;
    }
    for (size_t n = 0; n < gas.size(); ++n) {
        if (!gas[n].set)
            continue;
        const std::uint32_t v = std::uint32_t(std::int32_t(std::lround(gas[n].cell * 1000)));
        if (n == 2 && pauseMarker != 0)
            pauseHeld = v; // the sensor heats itself clean; its value shows afterwards
        else if (std::uint8_t* value = SensorValue(int(n)))
            PutBE(value, 4, v);
    }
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
    // Inverse capacities; the bag at ambient pressure takes any gas.
    double inv[5];
    for (int i = 0; i < 5; ++i)
        inv[i] = i == L_DEPOT ? 0 : 1 / VOLUME[i];
    if (depotGas <= ambient * DEPOT_DEAD)
        inv[L_DEPOT] = 1 / DEPOT_DEAD;
    else if (p[L_DEPOT] > ambient)
        inv[L_DEPOT] = 1 / (DEPOT_DEAD + DEPOT_BAG);

    double dn[5] = {};
    const auto link = [&](int a, int b, double g) {
        const double f = Moved(p[a], p[b], g, inv[a], inv[b], h);
        dn[a] -= f;
        dn[b] += f;
        return f;
    };
    const auto vent = [&](int a, double to, double g) { dn[a] -= Moved(p[a], to, g, inv[a], OPEN_END, h); };

    if (open(1))
        vent(L_INLET, compartment, G_V1);
    double cellFlow = 0; // inlet to back line, bar x litre
    if (open(2) && open(3)) {
        const double dp = std::fabs(p[L_INLET] - p[L_BACK]);
        const double g = dp * G_CELL > Q_CELL ? Q_CELL / dp : G_CELL;
        cellFlow = link(L_INLET, L_BACK, g);
    }
    if (open(4))
        link(L_BACK, L_DEPOT, G_V4);
    if (port3)
        vent(L_BACK, ambient, G_PORT3);
    if (open(6))
        vent(L_BACK, ambient, G_V6);
    if (vl)
        vent(L_INLET, ambient, G_VL);
    if (open(5))
        link(L_OUTLET, L_PORT2, G_V5);
    if (p[L_OUTLET] > p[L_INLET] + P_CRACK) {
        const double f = Moved(p[L_OUTLET] - P_CRACK, p[L_INLET], G_CHECK, inv[L_OUTLET], inv[L_INLET], h);
        dn[L_OUTLET] -= f;
        dn[L_INLET] += f;
    }
    if (compressor && p[L_OUTLET] < P_COMPRESSOR) {
        const double f = std::min(Q_COMPRESSOR * p[L_BACK] * h, p[L_BACK] * VOLUME[L_BACK] / 2);
        dn[L_BACK] -= f;
        dn[L_OUTLET] += f;
    }
    for (int i = 0; i < 5; ++i) {
        if (i == L_DEPOT)
            depotGas = std::max(0.0, depotGas + dn[i]);
        else
            press[size_t(i)] = std::max(0.0, press[size_t(i)] + dn[i] / VOLUME[i]);
    }

    for (Gas& g : gas) {
        if (!g.set)
            continue;
        if (open(1))
            g.inlet = g.value;
        if (cellFlow > 0)
            g.cell += (g.inlet - g.cell) * std::min(1.0, cellFlow / (ambient * CELL));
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

} // namespace MarloSim
