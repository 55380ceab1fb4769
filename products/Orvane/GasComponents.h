#pragma once
// The Orvane gas components, in the order of the report's rows; included by
// GasComponent.h only. A component added here also needs its form row and
// its texts.

// clang-format off
inline constexpr GasComponent GasComponents[] = {
    {MarloDev::SENSOR_SF6, &Mea::sensorSF6, &Mea::reportSF6,
     "D-SensorSF6", "M-AmountSF6", "M-LimitMinSF6", "M-ReportSF6",
     Mea::BELOW_MIN, false, false,
     "SF6", false, true, " SF6", 0, 'X',
     GasValues<VZ::FixPnt1>{&Mea::amountSF6, [] { return marloDev.GetAmountSF6(); }, PrintAmountSF6, &Mea::limitMinSF6, &Settings::limitMinSF6}},
    {MarloDev::SENSOR_SO2, &Mea::sensorSO2, &Mea::reportSO2,
     "D-SensorSO2", "M-AmountSO2", "M-LimitMaxSO2", "M-ReportSO2",
     Mea::ABOVE_MAX, false, false,
     "SO2", false, false, " SO2", 1, 'X',
     GasValues<VZ::FixPnt3>{&Mea::amountSO2, [] { return marloDev.GetAmountSO2(); }, PrintAmountSO2, &Mea::limitMaxSO2, &Settings::limitMaxSO2}},
    HumidityComponent(2),
    {MarloDev::SENSOR_HF, &Mea::sensorHF, &Mea::reportHF,
     "D-SensorHF", "M-AmountHF", "M-LimitMaxHF", "M-ReportHF",
     Mea::ABOVE_MAX, true, false,
     "HF", false, false, " HF", 3, 'X',
     GasValues<VZ::FixPnt3>{&Mea::amountHF, [] { return marloDev.GetAmountHF(); }, PrintAmountHF, &Mea::limitMaxHF, &Settings::limitMaxHF}},
    {MarloDev::SENSOR_CO, &Mea::sensorCO, nullptr,
     "D-SensorCO", "M-AmountCO", nullptr, nullptr,
     Mea::ABOVE_MAX, false, false,
     "CO", false, false, nullptr, 0, 'D',
     GasValues<VZ::FixPnt3>{&Mea::amountCO, [] { return marloDev.GetAmountCO(); }, PrintAmountCO}},
    {MarloDev::SENSOR_H2S, &Mea::sensorH2S, nullptr,
     "D-SensorH2S", "M-AmountH2S", nullptr, nullptr,
     Mea::ABOVE_MAX, false, false,
     "H2S", false, false, nullptr, 0, 'D',
     GasValues<VZ::FixPnt3>{&Mea::amountH2S, [] { return marloDev.GetAmountH2S(); }, PrintAmountH2S}},
};
// clang-format on

// The amounts the index of stored measurements keeps, in the order of its
// cache line's fields.
inline constexpr VZ::FixPnt1 Mea::*IndexedAmounts[] = {&Mea::amountSF6};
