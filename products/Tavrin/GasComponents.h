#pragma once
// The Tavrin gas components, in the order of the report's rows; included by
// GasComponent.h only. A component added here also needs its form row and
// its texts.

// clang-format off
inline constexpr GasComponent GasComponents[] = {
    {MarloDev::SENSOR_SF6, &Mea::sensorSf6, &Mea::reportSf6,
     "D-SensorSf6", "M-AmountSf6", "M-LimitMaxSf6", "M-ReportSf6",
     Mea::ABOVE_MAX, false, true,
     "SF6", false, false, " Sf6", 0, 'X',
     GasValues<VZ::FixPnt1>{&Mea::amountSf6, [] { return marloDev.GetAmountSf6(); }, PrintAmountSf6, &Mea::limitMaxSf6, &Settings::limitMaxSf6}},
    {MarloDev::SENSOR_HE, &Mea::sensorHe, &Mea::reportHe,
     "D-SensorHe", "M-AmountHe", "M-LimitMaxHe", "M-ReportHe",
     Mea::ABOVE_MAX, false, true,
     "He", false, false, " He", 1, 'X',
     GasValues<VZ::FixPnt1>{&Mea::amountHe, [] { return marloDev.GetAmountHe(); }, PrintAmountHe, &Mea::limitMaxHe, &Settings::limitMaxHe}},
    HumidityComponent(3),
    {MarloDev::SENSOR_O2, &Mea::sensorO2, &Mea::reportO2,
     "D-SensorO2", "M-AmountO2", "M-LimitMaxO2", "M-ReportO2",
     Mea::ABOVE_MAX, false, false,
     "O2", false, false, " O2", 2, 'X',
     GasValues<VZ::FixPnt2>{&Mea::amountO2, [] { return marloDev.GetAmountO2(); }, PrintAmountO2, &Mea::limitMaxO2, &Settings::limitMaxO2}},
};
// clang-format on

// The amounts the index of stored measurements keeps, in the order of its
// cache line's fields.
inline constexpr VZ::FixPnt1 Mea::*IndexedAmounts[] = {&Mea::amountSf6, &Mea::amountHe};
