// The sensor information per product against the device stand-in behind the
// global driver: a plugged row shows its profile, an unplugged one stays as
// the form built it, the first rows' fallbacks for a missing date and serial
// number, an expired validity in yellow on red, the details buttons in and
// out of inspection mode, each opening its own row's profile, and the whole
// dialog on the board's screen.
#include "DlgSensorInfo.h"
#include "DialogFixture.h"

#include "DlgSensorProfile.h"
#include "DlgSensorRules.h"
#include "Globals.h"
#include "LayoutCheck.h"
#include "MDMap.h"
#include "MDStandIn.h"
#include "PrintIt.h"
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <vector>

namespace {

// What a row shows for a missing calibration date unless its firstRowFallback is set.
const QString dashedDate = QString::fromUtf8("\u2014.\u2014.\u2014");
// The same for a missing serial number.
const QString bar(QChar(0x2015));

#if PRODUCT_ORVANE
// The height of the form depends on the product, the width does not.
const QSize formSize(745, 409);
#elif PRODUCT_PELLIX
const QSize formSize(745, 300);
#else
const QSize formSize(745, 370);
#endif

// The profile record of p as the device keeps it, with p's type as the
// sensor number even beyond the driver's writable records (Novec, He).
void PutProfile(MDStandIn& dev, int sensor, const MarloDev::SensorProfile& p)
{
    using namespace MDLayout;
    // Starts as zeros, so whatever is skipped below, such as an invalid date or the rest of a
    // short serial number, is stored as zero bytes.
    std::vector<VZ::UInt08> r(SR_SIZE, 0);
    r[SR_TYPE] = VZ::UInt08(p.type);
    r[SR_VERSION] = p.version.BCD();
    r[SR_TAG] = p.tag;
    r[SR_UNIT] = VZ::UInt08(p.unit);
    auto put16 = [&r](int at, VZ::SInt32 v) {
        // An invalid number is stored as 0x8000, the lowest signed 16-bit value. Others go in high
        // byte first, so 365 (0x016D) becomes 01 6D.
        const VZ::UInt16 raw = v == VZ::INVALID ? 0x8000 : VZ::UInt16(v);
        r[size_t(at)] = VZ::HiByte(raw);
        r[size_t(at) + 1] = VZ::LoByte(raw);
    };
    auto putDate = [&r](int at, const VZ::Date& d) {
        if (!d.IsValid())
            return;
        // Four bytes, the year high byte first, then month and day: 14 March 2023 gives 07 E7 03
        // 0E.
        r[size_t(at)] = VZ::HiByte(VZ::UInt16(d.GetYear()));
        r[size_t(at) + 1] = VZ::LoByte(VZ::UInt16(d.GetYear()));
        r[size_t(at) + 2] = VZ::UInt08(d.GetMonth());
        r[size_t(at) + 3] = VZ::UInt08(d.GetDay());
    };
    put16(SR_RANGE_MIN, p.rangeMin);
    put16(SR_RANGE_MAX, p.rangeMax);
    putDate(SR_MANF_DATE, p.manfDate);
    // A serial number longer than its field is cut, so that it cannot run into the fields behind
    // it.
    for (VZ::SInt32 i = 0; i < p.serial.GetLen() && i < SR_SERIAL_SIZE; ++i)
        r[size_t(SR_SERIAL + i)] = VZ::UInt08(p.serial[i]);
    put16(SR_EXPECTANCY, p.expectancy);
    putDate(SR_CAL_DATE, p.calDate);
    put16(SR_CAL_VALIDITY, p.calValidity);
    // The place of the record follows sensor while its type byte comes from p, so the two must
    // agree; the callers here pass p.type for both.
    dev.Set(MDStandIn::RecordLoc(sensor), r);
}

// A complete profile of sensor, calibrated calAgo days ago for validity days.
MarloDev::SensorProfile Profile(MarloDev::Sensor sensor, int calAgo, VZ::SInt32 validity)
{
    MarloDev::SensorProfile p;
    p.type = sensor;
    p.version = SVersion(1, 4);
    p.tag = 0;
    p.unit = 5;
    p.rangeMin = 0;
    // The upper limit differs from sensor to sensor, so a row that shows another sensor's range is
    // caught.
    p.rangeMax = 10 + sensor;
    p.manfDate = VZ::Date(14, 3, 2023);
    // Two digits with a leading zero: sensor 3 gives SN230103.
    p.serial =
        VZ::String(QStringLiteral("SN2301%1").arg(sensor, 2, 10, QLatin1Char('0')).toLatin1().constData());
    p.expectancy = 3650;
    // Counted back from today, so the days left are validity minus calAgo on whatever day the test
    // runs.
    p.calDate = VZ::Date::Today();
    p.calDate.Decrement(calAgo);
    p.calValidity = validity;
    return p;
}

// What one row shows.
struct InfoRow
{
    bool plugged; // the plugged picture
    QString version, range, serial, calDate, validity, validityStyle;
    bool detailsVisible, detailsEnabled;
};

// Tests write records into dev, let marloDev read them with a sweep and then call Open, which
// shows the dialog and returns what its rows displayed.
class DlgSensorInfoTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Saved before the assertion below, because TearDown runs and restores it even when SetUp
        // stops there.
        savedInspectionMode = inspectionMode;
        inspectionMode = false;
        // Attached first, so that Connect and Sweep talk to dev.
        marloDev.AttachStandIn(dev);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        marloDev.Sweep();
    }
    void TearDown() override
    {
        // marloDev is global and outlives dev, so its line is closed while dev still exists.
        marloDev.CloseLine();
        inspectionMode = savedInspectionMode;
        DialogFixture::TearDown();
    }

    void Plug(const MarloDev::SensorProfile& p)
    {
        PutProfile(dev, p.type, p);
        // The sweep makes the driver read the record just written.
        marloDev.Sweep();
    }

    // Every row of the product's form as it shows in the open dialog; act
    // then runs on the open dialog before it is closed.
    std::vector<InfoRow> Open(std::function<void(QDialog&)> act = nullptr)
    {
        // Filled by the handler while Show runs; the handler holds references to this function's
        // locals, so it must be done before the return.
        std::vector<InfoRow> rows;
        WhenOpen([&](QDialog& dlg) {
            // Size, centre and offenders are overwritten by each Open, so a test sees those of its
            // latest opening.
            size = dlg.size();
            centre = dlg.geometry().center();
            offenders = LayoutCheck::Check(dlg);
            for (int i = 0; i < sensorInfoRowCount; ++i) {
                const QString suffix = QLatin1String(sensorInfoRows[i].suffix);
                auto text = [&](const char* prefix) {
                    auto* l = dlg.findChild<QLabel*>(QLatin1String(prefix) + suffix);
                    EXPECT_TRUE(l) << prefix << suffix.toStdString();
                    return l ? l->text() : QString();
                };
                auto* plugged = dlg.findChild<QLabel*>(QStringLiteral("plugged") + suffix);
                auto* validity = dlg.findChild<QLabel*>(QStringLiteral("calValidity") + suffix);
                auto* details = dlg.findChild<QToolButton*>(QLatin1String(sensorInfoDetailsButton) + suffix);
                ASSERT_TRUE(plugged && validity && details) << suffix.toStdString();
                // Exactly one of the two pictures must match. The plugged flag below looks at the
                // second one alone and would take a missing picture for an unplugged sensor.
                EXPECT_EQ(SamePicture(plugged, ":/TImg/Images/SensorPlugged0_A.png"),
                          !SamePicture(plugged, ":/TImg/Images/SensorPlugged1_A.png"));
                rows.push_back({SamePicture(plugged, ":/TImg/Images/SensorPlugged1_A.png"), text("version"),
                                text("range"), text("serial"), text("calDate"), validity->text(),
                                validity->styleSheet(), details->isVisible(), details->isEnabled()});
            }
            // Runs after the rows were read, so what act changes does not appear in the returned
            // rows.
            if (act)
                act(dlg);
            Click(dlg, "buttonClose");
        });
        DlgSensorInfo::Show();
        return rows;
    }

    MDStandIn dev;
    bool savedInspectionMode = false;
    QSize size;
    QPoint centre;
    QStringList offenders;
};

} // namespace

TEST_F(DlgSensorInfoTest, WithoutSensorsEveryRowStaysAsBuilt)
{
    // With nothing plugged the mode only decides whether the details buttons are visible; they
    // stay disabled either way.
    for (bool inspection : {false, true}) {
        inspectionMode = inspection;
        const std::vector<InfoRow> rows = Open();
        ASSERT_EQ(int(rows.size()), sensorInfoRowCount);
        for (int i = 0; i < sensorInfoRowCount; ++i) {
            const InfoRow& r = rows[size_t(i)];
            const char* suffix = sensorInfoRows[i].suffix;
            EXPECT_FALSE(r.plugged) << suffix;
            EXPECT_TRUE(r.version.isEmpty() && r.range.isEmpty() && r.serial.isEmpty() &&
                        r.calDate.isEmpty() && r.validity.isEmpty())
                << suffix;
            EXPECT_EQ(r.detailsVisible, inspection) << suffix;
            EXPECT_FALSE(r.detailsEnabled) << suffix;
        }
    }
    EXPECT_EQ(size, formSize);
    // Two pixels of play, as the centres of dialog and screen are rounded to whole pixels.
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
}

TEST_F(DlgSensorInfoTest, PluggedRowsShowTheirProfile)
{
    // Every other row plugged, the first one among them.
    std::vector<MarloDev::SensorProfile> plugged(static_cast<size_t>(sensorInfoRowCount));
    // The gaps between the plugged rows reveal a profile that lands in a neighbouring row.
    for (int i = 0; i < sensorInfoRowCount; i += 2) {
        plugged[size_t(i)] = Profile(sensorInfoRows[i].code, 60, 365);
        Plug(plugged[size_t(i)]);
    }
    for (bool inspection : {false, true}) {
        inspectionMode = inspection;
        const std::vector<InfoRow> rows = Open();
        ASSERT_EQ(int(rows.size()), sensorInfoRowCount);
        for (int i = 0; i < sensorInfoRowCount; ++i) {
            const InfoRow& r = rows[size_t(i)];
            // For an odd row this is a default profile, which the continue below keeps from being
            // compared.
            const MarloDev::SensorProfile& p = plugged[size_t(i)];
            const bool isPlugged = i % 2 == 0;
            const char* suffix = sensorInfoRows[i].suffix;
            EXPECT_EQ(r.plugged, isPlugged) << suffix;
            EXPECT_EQ(r.detailsVisible, inspection) << suffix;
            EXPECT_EQ(r.detailsEnabled, isPlugged) << suffix;
            if (!isPlugged) {
                EXPECT_TRUE(r.version.isEmpty() && r.serial.isEmpty() && r.validity.isEmpty()) << suffix;
                continue;
            }
            EXPECT_EQ(r.version, QStringLiteral("V1.4")) << suffix;
            // Unit 5 reads as bar; a sensor with code 3, for example, runs from 0 to 13.
            EXPECT_EQ(r.range, QString::fromUtf8("0 \u2025 %1 bar").arg(p.rangeMax)) << suffix;
            EXPECT_EQ(r.serial, QString::fromLatin1(static_cast<const char*>(p.serial))) << suffix;
            EXPECT_EQ(r.calDate, PrintDate(p.calDate)) << suffix;
            // 365 days of validity less the 60 since calibration.
            EXPECT_EQ(r.validity, QStringLiteral("305 Tage")) << suffix;
            // The label carries a style of its own only when the validity has expired.
            EXPECT_TRUE(r.validityStyle.isEmpty()) << suffix;
        }
        // Checked inside the loop, because the next Open replaces the list.
        EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(DlgSensorInfoTest, FirstRowsFallBackForAMissingDateAndSerial)
{
    // All rows are plugged here, but with date, serial number and version left empty, so that each
    // has to show its substitutes.
    for (int i = 0; i < sensorInfoRowCount; ++i) {
        MarloDev::SensorProfile p = Profile(sensorInfoRows[i].code, 0, 365);
        p.calDate = VZ::Date();
        p.serial = VZ::String();
        p.version = SVersion();
        // A unit the dialog has no name for; the range is then expected to end in a question mark.
        p.unit = 7;
        Plug(p);
    }
    const std::vector<InfoRow> rows = Open();
    ASSERT_EQ(int(rows.size()), sensorInfoRowCount);
    int fallbacks = 0;
    for (int i = 0; i < sensorInfoRowCount; ++i) {
        const InfoRow& r = rows[size_t(i)];
        const bool first = sensorInfoRows[i].firstRowFallback;
        const char* suffix = sensorInfoRows[i].suffix;
        // Adds one for each flagged row. The checks in this loop merely follow the flag, so the
        // count after it is what catches a flag set on a row too many or too few.
        fallbacks += first;
        EXPECT_EQ(r.calDate, first ? QStringLiteral("00.00.00") : dashedDate) << suffix;
        EXPECT_EQ(r.serial, first ? QStringLiteral("00000000") : bar) << suffix;
        // Version, unlike date and serial number, has the same substitute in every row.
        EXPECT_EQ(r.version, QString(QChar(0x2014))) << suffix;
        EXPECT_TRUE(r.range.endsWith(QStringLiteral(" ?"))) << suffix << " " << r.range.toStdString();
        // Without a calibration date nothing remains to count.
        EXPECT_EQ(r.validity, QString(QChar(0x221E))) << suffix;
    }
    // SF6 (Orvane), Novec 4710 (Pellix), SF6 and He (Tavrin).
#if PRODUCT_TAVRIN
    EXPECT_EQ(fallbacks, 2);
#else
    EXPECT_EQ(fallbacks, 1);
#endif
    EXPECT_TRUE(sensorInfoRows[0].firstRowFallback);
}

TEST_F(DlgSensorInfoTest, AnExpiredValidityShowsYellowOnRed)
{
    // Three rows are plugged and read by index below.
    ASSERT_GE(sensorInfoRowCount, 3);
    Plug(Profile(sensorInfoRows[0].code, 377, 365)); // run out 12 days ago
    Plug(Profile(sensorInfoRows[1].code, 30, 30));   // runs out today
    Plug(Profile(sensorInfoRows[2].code, 0, 730));
    const std::vector<InfoRow> rows = Open();
    // 365 days of validity less 377 since calibration gives -12.
    EXPECT_EQ(rows[0].validity, QStringLiteral("-12 Tage"));
    EXPECT_EQ(rows[0].validityStyle, QLatin1String(CalExpiredStyle));
    // The boundary: 30 - 30 leaves 0 days, which does not count as expired yet, so the style stays
    // empty.
    EXPECT_EQ(rows[1].validity, QStringLiteral("0 Tage"));
    EXPECT_TRUE(rows[1].validityStyle.isEmpty());
    // 730 days left are given in years, where the 305 of the test above are still given in days.
    EXPECT_EQ(rows[2].validity, QStringLiteral("> 2 Jahre"));
    EXPECT_TRUE(rows[2].validityStyle.isEmpty());
}

TEST_F(DlgSensorInfoTest, EachDetailsButtonOpensItsOwnRowsProfile)
{
    // The details buttons are visible in this mode only.
    inspectionMode = true;
    for (int i = 0; i < sensorInfoRowCount; ++i)
        Plug(Profile(sensorInfoRows[i].code, 10, 365));
    for (int i = 0; i < sensorInfoRowCount; ++i) {
        const QString suffix = QLatin1String(sensorInfoRows[i].suffix);
        // The profile as the device has it now, not as the dialog opened.
        MarloDev::SensorProfile later = Profile(sensorInfoRows[i].code, 10, 365);
        // This serial number is the same for every row and proves that the profile is fresh; the
        // type tells whose it is.
        later.serial = VZ::String("LATER");
        QString type, serial;
        QSize profileSize;
        Open([&](QDialog& dlg) {
            // The record changes while the dialog is already open, and the sweep brings it to the
            // driver before the button is clicked.
            PutProfile(dev, later.type, later);
            marloDev.Sweep();
            // Has to be registered before the click below, which opens the profile view.
            WhenOpen([&](QDialog& view) {
                type = view.findChild<QLabel*>(QStringLiteral("valueType"))->text();
                serial = view.findChild<QLabel*>(QStringLiteral("valueSerial"))->text();
                profileSize = view.size();
                Click(view, "buttonClose");
            });
            dlg.findChild<QToolButton*>(QLatin1String(sensorInfoDetailsButton) + suffix)->click();
        });
        // Had the profile view not opened, both strings would still be empty and the comparisons
        // would fail here.
        EXPECT_EQ(type, SensorProfileText::PrintType(sensorInfoRows[i].code)) << suffix.toStdString();
        EXPECT_EQ(serial, QStringLiteral("LATER")) << suffix.toStdString();
        // The profile view has the same size for each sensor.
        EXPECT_EQ(profileSize, QSize(523, 470));
    }
}
