#pragma once
// The Pellix gas components, in the order of the report's rows; included by
// GasComponent.h only. A component added here also needs its form row and
// its texts.

// clang-format off
inline constexpr GasComponent GasComponents[] = {
    {MarloDev::SENSOR_NOVEC, &Mea::sensorNovec, &Mea::reportNovec,
     "D-SensorNovec", "M-AmountNovec", "M-LimitMinNovec", "M-ReportNovec",
     Mea::BELOW_MIN, false, false,
     "Novec 4710", false, false, " Novec", 0, 'X',
     GasValues<VZ::FixPnt1>{&Mea::amountNovec, [] { return marloDev.GetAmountNovec(); }, PrintAmountNovec, &Mea::limitMinNovec, &Settings::limitMinNovec}},
    HumidityComponent(2),
    {MarloDev::SENSOR_O2, &Mea::sensorO2, &Mea::reportO2,
     "D-SensorO2", "M-AmountO2", "M-LimitMinO2", "M-ReportO2",
     Mea::BELOW_MIN, false, false,
     "O2", false, false, " O2", 1, 'X',
     GasValues<VZ::FixPnt2>{&Mea::amountO2, [] { return marloDev.GetAmountO2(); }, PrintAmountO2, &Mea::limitMinO2, &Settings::limitMinO2}},
};
// clang-format on

// The amounts the index of stored measurements keeps, in the order of its
// cache line's fields.
inline constexpr VZ::FixPnt1 Mea::*IndexedAmounts[] = {&Mea::amountNovec};
