// The result of a measurement: each row shows the record's value, report
// word and picture, the verdict comes from the record alone, and the rows
// follow the sensors plugged when the dialog opens, per product against the
// device stand-in behind the global driver.
#include "DlgMeaResult.h"
#include "DialogFixture.h"

#include "DlgMeaRules.h"
#include "MDStandIn.h"
#include "PrintIt.h"
#include "Settings.h"
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <vector>

namespace {

// The rows of the product's form, in their order.
#if PRODUCT_ORVANE
const char* const rowKeys[] = {"SF6", "SO2", "Hum", "HF"};
#elif PRODUCT_PELLIX
const char* const rowKeys[] = {"Novec", "O2", "Hum"};
#elif PRODUCT_TAVRIN
const char* const rowKeys[] = {"Sf6", "He", "O2", "Hum"};
#endif
constexpr size_t rowCount = sizeof(rowKeys) / sizeof(rowKeys[0]);

void SetReports(Mea& m, const std::vector<Mea::Report>& r)
{
#if PRODUCT_ORVANE
    m.reportSF6 = r[0];
    m.reportSO2 = r[1];
    m.reportHum = r[2];
    m.reportHF = r[3];
#elif PRODUCT_PELLIX
    m.reportNovec = r[0];
    m.reportO2 = r[1];
    m.reportHum = r[2];
#elif PRODUCT_TAVRIN
    m.reportSf6 = r[0];
    m.reportHe = r[1];
    m.reportO2 = r[2];
    m.reportHum = r[3];
#endif
}

// A record with a value in every row, and the texts its rows must show.
Mea SampleRecord(std::vector<QString>& values)
{
    Mea m;
    m.humidity = Humidity(VZ::FixPnt3(-42.0, VZ::ROUND), VZ::FixPnt3(-43.6, VZ::ROUND),
                          VZ::FixPnt3(95.0, VZ::ROUND), VZ::FixPnt3(11.9, VZ::ROUND));
#if PRODUCT_ORVANE
    m.amountSF6 = VZ::FixPnt1(97.3, VZ::ROUND);
    m.amountSO2 = VZ::FixPnt3(1.25, VZ::ROUND);
    m.amountHF = VZ::FixPnt3(VZ::INVALID);
    values = {PrintAmountSF6(m.amountSF6, true), PrintAmountSO2(m.amountSO2, true),
              PrintHumidity(m.humidity, true), PrintAmountHF(m.amountHF, true)};
#elif PRODUCT_PELLIX
    m.amountNovec = VZ::FixPnt1(6.5, VZ::ROUND);
    m.amountO2 = VZ::FixPnt2(4.75, VZ::ROUND);
    values = {PrintAmountNovec(m.amountNovec, true), PrintAmountO2(m.amountO2, true),
              PrintHumidity(m.humidity, true)};
#elif PRODUCT_TAVRIN
    m.amountSf6 = VZ::FixPnt1(0.4, VZ::ROUND);
    m.amountHe = VZ::FixPnt1(VZ::INVALID);
    m.amountO2 = VZ::FixPnt2(0.25, VZ::ROUND);
    values = {PrintAmountSf6(m.amountSf6, true), PrintAmountHe(m.amountHe, true),
              PrintAmountO2(m.amountO2, true), PrintHumidity(m.humidity, true)};
#endif
    return m;
}

// What one row shows.
struct ResultRow
{
    bool visible;
    QString value, word;
    const QLabel* icon;
};

class DlgMeaResultTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        settings = def;
        settings.unitHumidity = Humidity::PPMV;
        marloDev.AttachStandIn(dev);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        // Every sensor the rows name is plugged.
        for (int s : {0, 1, 2, 3, 5, 10, 12})
            dev.SetSensor(s, 4, 0, 100, 1000);
        marloDev.Sweep();
    }
    void TearDown() override
    {
        marloDev.CloseLine();
        DialogFixture::TearDown();
    }

    // Shows mea and reads every row and the verdict while the dialog is open.
    void Open(const Mea& mea)
    {
        rows.clear();
        WhenOpen([&](QDialog& dlg) {
            for (const char* key : rowKeys) {
                auto* label = dlg.findChild<QLabel*>(QStringLiteral("label%1").arg(QLatin1String(key)));
                auto* value = dlg.findChild<QLabel*>(QStringLiteral("report%1Value").arg(QLatin1String(key)));
                auto* text = dlg.findChild<QLabel*>(QStringLiteral("report%1Text").arg(QLatin1String(key)));
                auto* icon = dlg.findChild<QLabel*>(QStringLiteral("report%1Icon").arg(QLatin1String(key)));
                ASSERT_TRUE(label && value && text && icon) << key;
                const bool visible = !label->isHidden();
                EXPECT_EQ(!value->isHidden(), visible) << key;
                EXPECT_EQ(!text->isHidden(), visible) << key;
                EXPECT_EQ(!icon->isHidden(), visible) << key;
                rows.push_back({visible, value->text(), text->text(), icon});
            }
            resultText = dlg.findChild<QLabel*>("resultText")->text();
            resultPassed = SamePicture(dlg.findChild<QLabel*>("resultIcon"), MeaPassedIcon);
            resultFailed = SamePicture(dlg.findChild<QLabel*>("resultIcon"), MeaFailedIcon);
            resultNeutral = SamePicture(dlg.findChild<QLabel*>("resultIcon"), MeaNeutralIcon);
            for (ResultRow& r : rows)
                iconOf.push_back(SamePicture(r.icon, MeaPassedIcon)    ? 'P'
                                 : SamePicture(r.icon, MeaFailedIcon)  ? 'F'
                                 : SamePicture(r.icon, MeaNeutralIcon) ? 'N'
                                                                       : '?');
            size = dlg.size();
            centre = dlg.geometry().center();
            Click(dlg, "buttonClose");
        });
        iconOf.clear();
        DlgMeaResult::Show(mea);
    }

    MDStandIn dev;
    std::vector<ResultRow> rows;
    std::string iconOf; // per row: P passed, F failed, N neutral
    QString resultText;
    bool resultPassed = false, resultFailed = false, resultNeutral = false;
    QSize size;
    QPoint centre;
};

} // namespace

TEST_F(DlgMeaResultTest, RowsAndVerdictComeFromTheRecord)
{
    const Mea::Report N = Mea::NORMAL, A = Mea::ABOVE_MAX, B = Mea::BELOW_MIN, X = Mea::NO_REPORT;
    struct Case
    {
        const char* what;
        std::vector<Mea::Report> reports; // the first rowCount are used
        Mea::Result result;
        const char* words[4];
        const char* icons;
        const char* resultText;
        char resultIcon; // P, F or N (the form's neutral picture)
    } cases[] = {
        {"passed",
         {N, N, N, N},
         Mea::PASSED,
         {"Normal", "Normal", "Normal", "Normal"},
         "PPPP",
         "Bestanden",
         'P'},
        {"failed above and below",
         {A, B, N, N},
         Mea::FAILED,
         {"> Max.", "< Min.", "Normal", "Normal"},
         "FFPP",
         "Nicht Bestanden",
         'F'},
        {"no result", {X, X, X, X}, Mea::NO_RESULT, {"n.v.", "n.v.", "n.v.", "n.v."}, "NNNN", "n.v.", 'N'},
        {"unknown result",
         {N, X, B, A},
         static_cast<Mea::Result>(3),
         {"Normal", "n.v.", "< Min.", "> Max."},
         "PNFF",
         "n.v.",
         'N'},
    };
    for (const Case& c : cases) {
        std::vector<QString> values;
        Mea mea = SampleRecord(values);
        SetReports(mea, c.reports);
        mea.result = c.result;
        Open(mea);
        ASSERT_EQ(rows.size(), rowCount) << c.what;
        for (size_t i = 0; i < rowCount; ++i) {
            EXPECT_EQ(rows[i].value, values[i]) << c.what << " " << rowKeys[i];
            EXPECT_EQ(rows[i].word, QLatin1String(c.words[i])) << c.what << " " << rowKeys[i];
        }
        EXPECT_EQ(iconOf, std::string(c.icons, rowCount)) << c.what;
        EXPECT_EQ(resultText, QLatin1String(c.resultText)) << c.what;
        EXPECT_EQ(resultPassed, c.resultIcon == 'P') << c.what;
        EXPECT_EQ(resultFailed, c.resultIcon == 'F') << c.what;
        EXPECT_EQ(resultNeutral, c.resultIcon == 'N') << c.what;
    }
    EXPECT_EQ(size, QSize(562, 400));
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
}

TEST_F(DlgMeaResultTest, RowsFollowTheSensorsPluggedNow)
{
    std::vector<QString> values;
    Mea mea = SampleRecord(values);
    SetReports(mea, {Mea::NORMAL, Mea::NORMAL, Mea::NORMAL, Mea::NORMAL});
    mea.result = Mea::PASSED;
#if PRODUCT_ORVANE
    // A record with an HF value shows no HF row once the sensor is gone; a
    // record without one shows the row while the sensor is plugged.
    mea.amountHF = VZ::FixPnt3(0.5, VZ::ROUND);
    dev.Unplug(MarloDev::SENSOR_HF);
    marloDev.Sweep();
    Open(mea);
    EXPECT_FALSE(rows[3].visible);
    EXPECT_TRUE(rows[0].visible && rows[1].visible && rows[2].visible);
    dev.SetSensor(MarloDev::SENSOR_HF, 2, 0, 10, 0);
    marloDev.Sweep();
    mea.amountHF = VZ::FixPnt3(VZ::INVALID);
    mea.reportHF = Mea::NO_REPORT;
    Open(mea);
    EXPECT_TRUE(rows[3].visible);
    EXPECT_EQ(rows[3].value, PrintAmountHF(mea.amountHF, true));
    EXPECT_EQ(rows[3].word, QStringLiteral("n.v."));
#elif PRODUCT_PELLIX
    // Every row shows, whichever sensors are plugged.
    for (int s : {2, 5, 10})
        dev.Unplug(s);
    marloDev.Sweep();
    Open(mea);
    for (const ResultRow& r : rows)
        EXPECT_TRUE(r.visible);
#elif PRODUCT_TAVRIN
    // The percentage sensor shows SF6 or He by its active table; O2 and
    // humidity always show.
    for (int table : {0, 1}) {
        dev.Set(srvAccPercCalibrTable.GetLoc(), {VZ::UInt08(table)});
        marloDev.Sweep();
        Open(mea);
        EXPECT_EQ(rows[0].visible, table == 0) << table;
        EXPECT_EQ(rows[1].visible, table == 1) << table;
        EXPECT_TRUE(rows[2].visible && rows[3].visible) << table;
    }
    dev.Unplug(5);
    dev.Unplug(2);
    marloDev.Sweep();
    Open(mea);
    EXPECT_TRUE(rows[2].visible && rows[3].visible);
#endif
}
