#pragma once
// The gas components a product measures, described once as data: the
// product's table (products/<Product>/GasComponents.h) lists them in the order
// of the report's rows, and the record, its file, its report and its
// judgement loop over it instead of naming each gas.
#include "MarloDev.h"
#include "Mea.h"
#include "PrintIt.h"
#include "Settings.h"
#include "Types.h"
#include "VZFixPnt.h"

#include <QString>
#include <variant>

// Where a component's values of type T lie: the record's reading and limit,
// the limit in force in the settings, how the device's reading is fetched and
// how a value is printed. No limit: the component is not judged.
template <class T> struct GasValues
{
    T Mea::*amount;
    T (*read)();               // the device's reading, from marloDev's cache
    QString (*print)(T, bool); // the value text, nice or plain
    T Mea::*limit = nullptr;   // the limit the record was judged against
    T Settings::*setting = nullptr;
};

struct GasComponent
{
    MarloDev::Sensor sensor;               // the sensor slot
    MarloDev::SensorProfile Mea::*profile; // the sensor's profile as recorded
    Mea::Report Mea::*report;              // nullptr: not judged
    // File keys; nullptr where the component has no limit or judgement.
    const char* sensorKey;
    const char* amountKey;
    const char* limitKey;
    const char* reportKey;
    Mea::Report beyond;        // ABOVE_MAX for a maximum, BELOW_MIN for a minimum
    bool judgedOnlyWithLimit;  // a missing limit judges nothing
    bool failsOnlyWithProfile; // a violation fails only when the recorded profile shows the sensor
    // The report: the row's label (translated in the context "QObject" where
    // asked), whether the label names the carrier gas of the sensor's
    // calibration (its profile's tag), the gas as it follows "Min."/"Max." in
    // the limits, the position of the limit row in that section (from 0), and
    // whether the reading shows in the preview too ('X') or only in the full
    // form ('D').
    const char* label;
    bool translateLabel;
    bool carrierInLabel;
    const char* limitGas;
    int limitRow;
    char valueView;
    std::variant<GasValues<VZ::FixPnt1>, GasValues<VZ::FixPnt2>, GasValues<VZ::FixPnt3>, GasValues<Humidity>>
        values;
};

// The humidity, measured by every product; limitRow places its limit row.
constexpr GasComponent HumidityComponent(int limitRow)
{
    return {MarloDev::SENSOR_HUM,
            &Mea::sensorHum,
            &Mea::reportHum,
            "D-SensorHumidity",
            "M-Humidity",
            "M-LimitMaxHumidity",
            "M-ReportHumidity",
            Mea::ABOVE_MAX,
            true,
            false,
            QT_TRANSLATE_NOOP("QObject", "Feuchte"),
            true,
            false,
            nullptr,
            limitRow,
            'X',
            GasValues<Humidity>{&Mea::humidity, [] { return marloDev.GetHumidity(); },
                                [](Humidity h, bool nice) { return PrintHumidity(h, nice); },
                                &Mea::limitMaxHumidity, &Settings::limitMaxHumidity}};
}

// The product's table: GasComponents, in the order of the report's rows.
#include "GasComponents.h"
