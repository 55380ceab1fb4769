// The sensor profile view: each of the ten fields in its row, the dashes of
// the default profile (no sensor), and fixed German texts whatever language
// is selected.
#include "DlgSensorProfile.h"
#include "DialogFixture.h"

#include "DlgSensorRules.h"
#include "Language.h"
#include "PrintIt.h"
#include <QLabel>
#include <QScreen>
#include <map>

namespace {

// These object names stand in the same order as the expected texts of the tests, and the loops
// walk both with a fixed count of 10. A field added or moved here has to be added or moved in both
// expected arrays too.
const char* const valueNames[] = {"valueType",    "valueVersion",    "valueTag",    "valueUnit",
                                  "valueRange",   "valueManfDate",   "valueSerial", "valueExpectancy",
                                  "valueCalDate", "valueCalValidity"};

class DlgSensorProfileTest : public DialogFixture
{
protected:
    // The texts of the open view by object name, labels and values.
    std::map<QString, QString> Open(const MarloDev::SensorProfile& p)
    {
        std::map<QString, QString> texts;
        // The script is handed over before Show, because Show returns only once the dialog has
        // been closed, and the click at the end of the script closes it. The map is captured by
        // reference, so it is filled by the time Show returns.
        WhenOpen([&](QDialog& dlg) {
            for (QLabel* l : dlg.findChildren<QLabel*>())
                texts[l->objectName()] = l->text();
            // Format, size and centre go into members while the dialog is still open, since the
            // caller gets only the texts back.
            serialFormat = dlg.findChild<QLabel*>(QStringLiteral("valueSerial"))->textFormat();
            size = dlg.size();
            centre = dlg.geometry().center();
            Click(dlg, "buttonClose");
        });
        DlgSensorProfile::Show(p);
        return texts;
    }

    QSize size;
    QPoint centre;
    // Starts at a value other than the expected PlainText, so a script that never ran cannot pass
    // the check.
    Qt::TextFormat serialFormat = Qt::AutoText;
};

} // namespace

TEST_F(DlgSensorProfileTest, EveryFieldInItsRow)
{
    MarloDev::SensorProfile p;
    p.type = MarloDev::SENSOR_HUM;
    p.version = SVersion(2, 3);
    p.tag = 7;
    p.unit = 0;
    p.rangeMin = -60;
    p.rangeMax = 20;
    p.manfDate = VZ::Date(14, 3, 2023);
    p.serial = VZ::String("SN230102");
    p.expectancy = 3650;
    p.calDate = VZ::Date(1, 6, 2024);
    // 400 days are one year of 365 and 35 days over, hence "1 Jahr + 35 Tage"; the expectancy of
    // 3650 is exactly 10 years and has no remainder to show.
    p.calValidity = 400;
    std::map<QString, QString> texts = Open(p);
    const QString expected[] = {QStringLiteral("Feuchte"),
                                QStringLiteral("V2.3"),
                                QStringLiteral("7"),
                                QString::fromUtf8("°C"),
                                QString::fromUtf8("-60 \u2025 20 °C"),
                                PrintDate(p.manfDate),
                                QStringLiteral("SN230102"),
                                QStringLiteral("10 Jahre"),
                                PrintDate(p.calDate),
                                QStringLiteral("1 Jahr + 35 Tage")};
    // A label missing from the view gives an empty string from the map, so its row fails with its
    // name rather than crashing.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(texts[QLatin1String(valueNames[i])], expected[i]) << valueNames[i];
    // The device's characters stand as they are, never read as markup.
    EXPECT_EQ(serialFormat, Qt::PlainText);
    EXPECT_EQ(size, QSize(523, 470));
    // Halving odd sizes to whole pixels can shift the centre, so a distance of 2, both axes added
    // up, is let pass.
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
}

TEST_F(DlgSensorProfileTest, DefaultProfileShowsDashes)
{
    const QString bar(QChar(0x2015));
    const QString dashedDate = QString::fromUtf8("\u2014.\u2014.\u2014");
    std::map<QString, QString> texts = Open(MarloDev::SensorProfile());
    // The tag is the one field of the ten without a dash: its default appears as the plain number
    // 255.
    const QString expected[] = {bar,        bar, QStringLiteral("255"), bar, bar, dashedDate, bar, bar,
                                dashedDate, bar};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(texts[QLatin1String(valueNames[i])], expected[i]) << valueNames[i];
}

TEST_F(DlgSensorProfileTest, TextsStayGermanInAnyLanguage)
{
    // Without the other language in force the German texts below would prove nothing, so a failed
    // selection ends the test here.
    ASSERT_TRUE(SelectLanguage(LangCC("UK")));
    MarloDev::SensorProfile p;
    // 366 is one year and one day, which brings out both singular forms.
    p.calValidity = 366;
    std::map<QString, QString> texts = Open(p);
    // German is selected again before the checks, so that the other language does not stay
    // selected after this test.
    SelectLanguage(LangCC("DE"));
    EXPECT_EQ(texts[QStringLiteral("headerTxt")], QStringLiteral("Sensor Profil"));
    EXPECT_EQ(texts[QStringLiteral("labelCalValidity")], QString::fromUtf8("Kalib.-Gültigkeit"));
    EXPECT_EQ(texts[QStringLiteral("labelExpectancy")], QStringLiteral("Lebenserwartung"));
    EXPECT_EQ(texts[QStringLiteral("valueCalValidity")], QStringLiteral("1 Jahr + 1 Tag"));
}
