// The sensor information end to end: opened from the system page of the real
// window, with the global driver polling the simulated device's sensor
// records, and in inspection mode a row's whole profile.
#include "DlgSensorInfo.h"
#include "DlgSensorRules.h"
#include "Globals.h"
#include "OpenDialog.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

namespace {

class DlgSensorInfoDevice : public SimWindowFixture
{
protected:
    void TearDown() override
    {
        // The mode is a global, so a test that ended in inspection mode would hand it on to the
        // next one.
        inspectionMode = false;
        SimWindowFixture::TearDown();
    }

    static QString Text(QDialog& dlg, const QString& name)
    {
        // A missing label is recorded as a failure and read as empty, so the test goes on instead
        // of dereferencing null.
        auto* label = dlg.findChild<QLabel*>(name);
        EXPECT_TRUE(label) << name.toStdString();
        return label ? label->text() : QString();
    }
};

} // namespace

// The first row's sensor ran out a month ago, the compartment-pressure sensor
// (the last row of every product) is gone; the second row is as the device
// was built: calibrated two months ago for a year.
TEST_F(DlgSensorInfoDevice, RowsShowTheDevicesProfilesAndARowsDetails)
{
    Start("", false);
    const int first = sensorInfoRows[0].code, second = sensorInfoRows[1].code;
    const int last = sensorInfoRowCount - 1;
    // The sensor is unplugged by a fixed number below and the last row is expected to go blank,
    // which fits only if that row is SENSOR_P6.
    ASSERT_EQ(sensorInfoRows[last].code, MarloDev::SENSOR_P6);
    ASSERT_TRUE(sim->Do("set sensor." + std::to_string(first) + ".validity 30"));
    ASSERT_TRUE(sim->Do("unplug 7"));
    // Both changes reach marloDev only through its polling; a dialog opened earlier could still
    // show the old records. The unplugged sensor is recognised by a type that is no longer its
    // own.
    ASSERT_TRUE(RunUntil([&] {
        return marloDev.GetSensorProfile(MarloDev::Sensor(first)).calValidity == 30 &&
               marloDev.GetSensorProfile(MarloDev::SENSOR_P6).type != MarloDev::SENSOR_P6;
    }));

    for (bool inspection : {false, true}) {
        SCOPED_TRACE(inspection ? "inspection mode" : "operator");
        inspectionMode = inspection;
        const QString s0 = QLatin1String(sensorInfoRows[0].suffix),
                      s1 = QLatin1String(sensorInfoRows[1].suffix),
                      sl = QLatin1String(sensorInfoRows[last].suffix);
        QString profileSerial, profileValidity, profileType;
        // Set by the handler and checked after the click, because the handler's own checks would
        // be skipped silently if no dialog opened.
        bool opened = false;
        // Registered before the click that opens the dialog, since the results are asserted as
        // soon as click() returns.
        WhenOpen([&](QDialog& dlg) {
            opened = dlg.objectName() == QLatin1String("DlgSensorInfo");
            EXPECT_EQ(Text(dlg, QStringLiteral("serial") + s0),
                      QStringLiteral("SN2301%1").arg(first, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(Text(dlg, QStringLiteral("version") + s0), QStringLiteral("V1.0"));
            // The row counts the days left: a validity of 30 days, calibrated 60 days ago, gives
            // -30.
            EXPECT_EQ(Text(dlg, QStringLiteral("calValidity") + s0), QStringLiteral("-30 Tage"));
            EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("calValidity") + s0)->styleSheet(),
                      QLatin1String(CalExpiredStyle));
            EXPECT_EQ(Text(dlg, QStringLiteral("serial") + s1),
                      QStringLiteral("SN2301%1").arg(second, 2, 10, QLatin1Char('0')));
            // The untouched row has 365 days less the 60 since its calibration.
            EXPECT_EQ(Text(dlg, QStringLiteral("calValidity") + s1), QStringLiteral("305 Tage"));
            EXPECT_TRUE(Text(dlg, QStringLiteral("serial") + sl).isEmpty());
            auto details = [&](const QString& suffix) {
                return dlg.findChild<QToolButton*>(QLatin1String(sensorInfoDetailsButton) + suffix);
            };
            EXPECT_EQ(details(s0)->isVisible(), inspection);
            EXPECT_TRUE(details(s0)->isEnabled());
            // An unplugged sensor has no profile to open, so its button is disabled in both modes.
            EXPECT_FALSE(details(sl)->isEnabled());
            if (inspection) {
                // A second handler for the profile view, in place before the details button is
                // clicked. It copies the texts, which are compared once both dialogs are closed.
                WhenOpen([&](QDialog& view) {
                    profileType = Text(view, QStringLiteral("valueType"));
                    profileSerial = Text(view, QStringLiteral("valueSerial"));
                    profileValidity = Text(view, QStringLiteral("valueCalValidity"));
                    Click(view, "buttonClose");
                });
                details(s0)->click();
            }
            Click(dlg, "buttonClose");
        });
        Find<QPushButton>("setShowSensorInfo")->click();
        EXPECT_TRUE(opened);
        if (inspection) {
            EXPECT_EQ(profileType, SensorProfileText::PrintType(MarloDev::Sensor(first)));
            EXPECT_EQ(profileSerial, QStringLiteral("SN2301%1").arg(first, 2, 10, QLatin1Char('0')));
            // The profile view gives the stored validity of 30 days, where the row gave the days
            // left.
            EXPECT_EQ(profileValidity, QStringLiteral("30 Tage"));
        }
    }
}
