// The heating pause of the humidity sensor (sensor 2): while it heats itself
// clean it reports a marker in its measured-value field instead of a dew
// point, 0x11111111 for a short pause of 60 s and 0x22222222 for a long one
// of 210 s, and then its measured value again.
#include "Device.h"

namespace MarloSim {

namespace {

const int HUMIDITY_SENSOR = 2;
const int VALUE = 28; // offset of the measured value in a sensor record

std::uint32_t GetValue(const std::uint8_t* record)
{
    return std::uint32_t(record[VALUE]) << 24 | std::uint32_t(record[VALUE + 1]) << 16 |
           std::uint32_t(record[VALUE + 2]) << 8 | record[VALUE + 3];
}

void PutValue(std::uint8_t* record, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i, v >>= 8)
        record[VALUE + i] = std::uint8_t(v & 0xFF);
}

} // namespace

bool Device::HumidityPause(const std::string& kind, double seconds)
{
    Region* r = Find(SENSOR, HUMIDITY_SENSOR);
    if (!r)
        return false;
    std::uint8_t* record = r->Record();
    if (kind == "off") {
        EndHumidityPause();
        return true;
    }
    if (kind != "short" && kind != "long")
        return false;
    if (pauseMarker == 0)
        pauseHeld = GetValue(record);
    pauseMarker = kind == "short" ? SHORT_PAUSE : LONG_PAUSE;
    pauseLeft = seconds >= 0 ? seconds : kind == "short" ? 60 : 210;
    PutValue(record, pauseMarker);
    return true;
}

void Device::EndHumidityPause()
{
    if (pauseMarker == 0)
        return;
    // A value set meanwhile stands; otherwise the one from before the pause.
    std::uint8_t* record = Find(SENSOR, HUMIDITY_SENSOR)->Record();
    if (GetValue(record) == pauseMarker)
        PutValue(record, pauseHeld);
    pauseMarker = 0;
}

void Device::TickHumidityPause(double dt)
{
    if (pauseMarker == 0)
        return;
    pauseLeft -= dt;
    if (pauseLeft <= 0)
        EndHumidityPause();
}

} // namespace MarloSim
