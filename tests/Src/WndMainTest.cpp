// The main window's form of each product: every object the window's code
// addresses by name exists with its class, the form opens on its initial
// pages, the device chart's widgets stand where the chart picture expects
// them, every picture the form names loads, and the texts are the German
// sources in the application font.
#include "WndMain.h"
#include "Conf.h"
#include "Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Named
{
    const char* name;
    const char* cls;
};

// Objects of all three products.
const Named common[] = {
    {"centralwidget", "QWidget"},
    {"verticalLayout_2", "QVBoxLayout"},
    {"mainTabWidget", "QTabWidget"},
    {"tab0", "QWidget"},
    {"tab1", "QWidget"},
    {"tab2", "QWidget"},
    {"verticalLayout_5", "QVBoxLayout"},
    {"tab0HeaderLayout", "QHBoxLayout"},
    {"label", "QLabel"},
    {"tulvexLogo", "QLabel"},
    // Device tab.
    {"deviceView", "QStackedWidget"},
    {"chartView", "QWidget"},
    {"chartFrame", "QFrame"},
    {"horizontalLayout_2", "QHBoxLayout"},
    {"sensorView_3", "QWidget"},
    {"verticalLayout_3", "QVBoxLayout"},
    {"compPressWidget", "QWidget"},
    {"horizontalLayout_46", "QHBoxLayout"},
    {"compPressure2Label", "QLabel"},
    {"compPressure2", "QLabel"},
    {"label_2", "QLabel"},
    {"sensorView", "QWidget"},
    {"_2", "QGridLayout"},
    {"meaPanel", "QFrame"},
    {"horizontalLayout_3", "QHBoxLayout"},
    {"frame_2", "QFrame"},
    {"horizontalLayout_4", "QHBoxLayout"},
    {"switchToSensorView", "QToolButton"},
    {"switchToChartView", "QToolButton"},
    {"jobStackedWidget", "QStackedWidget"},
    {"jobStartPage", "QWidget"},
    {"horizontalLayout_8", "QHBoxLayout"},
    {"startMea", "QPushButton"},
    {"startInspJob", "QPushButton"},
    {"emptyDepot", "QPushButton"},
    {"jobBusyPage", "QWidget"},
    {"horizontalLayout_6", "QHBoxLayout"},
    {"jobInfoStackedWidget1", "QStackedWidget"},
    {"page1_0", "QWidget"},
    {"page1_1", "QWidget"},
    {"stopJob", "QPushButton"},
    {"inletValve", "QToolButton"},
    {"mainValve", "QToolButton"},
    {"inletPressure", "QLabel"},
    {"depotFillingLevel", "QProgressBar"},
    {"backPressure", "QLabel"},
    {"operPressure", "QLabel"},
    {"outletValve", "QToolButton"},
    {"freerunValve", "QToolButton"},
    {"prOutletValve", "QToolButton"},
    {"depotPressure", "QLabel"},
    {"depotValve", "QToolButton"},
    {"compressor", "QToolButton"},
    {"chartViewOutputPanel", "QFrame"},
    {"fanValve", "QToolButton"},
    {"pressureP5", "QLabel"},
    {"compPressure1", "QLabel"},
    // Measurements tab.
    {"verticalLayout_6", "QVBoxLayout"},
    {"meaFrame", "QFrame"},
    {"horizontalLayout_14", "QHBoxLayout"},
    {"meaTable", "QTableView"},
    {"singelMeaFrame", "QFrame"},
    {"verticalLayout_8", "QVBoxLayout"},
    {"meaPreview", "QTableWidget"},
    {"horizontalLayout_10", "QHBoxLayout"},
    {"meaTransferOne", "QToolButton"},
    {"meaView", "QToolButton"},
    {"meaDelOne", "QToolButton"},
    {"horizontalLayout_11", "QHBoxLayout"},
    {"labMeasurements", "QLabel"},
    {"meaNum", "QLabel"},
    {"meaTransferAll", "QToolButton"},
    {"meaDelAll", "QToolButton"},
    {"meaCapacity", "QProgressBar"},
    // Settings tab.
    {"frame", "QFrame"},
    {"settingsTab", "QTabWidget"},
    {"settTab0", "QWidget"},
    {"settTab1", "QWidget"},
    {"settTab2", "QWidget"},
    {"UnitSettingsFrame_4", "QFrame"},
    {"setDelOldestMea", "QCheckBox"},
    {"UnitSettingsFrame_14", "QFrame"},
    {"lab_7", "QLabel"},
    {"formLayout_2", "QFormLayout"},
    {"labSetPressUnit", "QLabel"},
    {"setPressUnit", "QComboBox"},
    {"labSetTempUnit", "QLabel"},
    {"setTempUnit", "QComboBox"},
    {"labSetHumidityUnit", "QLabel"},
    {"setHumidityUnit", "QComboBox"},
    {"UnitSettingsFrame_6", "QFrame"},
    {"setNameList", "QPushButton"},
    {"lab_8", "QLabel"},
    {"UnitSettingsFrame_7", "QFrame"},
    {"gridLayout_5", "QGridLayout"},
    {"UnitSettingsFrame_11", "QFrame"},
    {"setShowSystemInfo", "QPushButton"},
    {"lab_14", "QLabel"},
    {"UnitSettingsFrame_10", "QFrame"},
    {"setDateTime", "QPushButton"},
    {"lab_13", "QLabel"},
    {"UnitSettingsFrame_18", "QFrame"},
    {"setShowSensorInfo", "QPushButton"},
    {"lab_19", "QLabel"},
    {"UnitSettingsFrame_12", "QFrame"},
    {"setLanguage", "QPushButton"},
    {"lab_15", "QLabel"},
    {"UnitSettingsFrame_22", "QFrame"},
    {"sysEvacuation", "QPushButton"},
    {"lab_22", "QLabel"},
    {"UnitSettingsFrame_16", "QFrame"},
    {"setFactoryDefaults", "QPushButton"},
    {"lab_18", "QLabel"},
    {"UnitSettingsFrame_13", "QFrame"},
    {"setInspectionMode", "QCheckBox"},
    {"UnitSettingsFrame_20", "QFrame"},
    {"setSystemSelftest", "QPushButton"},
    {"lab_20", "QLabel"},
    {"meaSettingsFrame3_2", "QFrame"},
    {"labelLimitMinInletPress", "QLabel"},
    {"setLimitMinInletPress", "QFixP3SpinBox"},
    {"meaSettingsFrame3_3", "QFrame"},
    {"labelLimitMaxInletPress", "QLabel"},
    {"setLimitMaxInletPress", "QFixP3SpinBox"},
    {"meaSettingsFrame5", "QFrame"},
    {"setSensPassageTime", "QFixP3SpinBox"},
    {"meaSettingsFrame3_5", "QFrame"},
    {"setShowSensValPerc", "QComboBox"},
    {"meaSettingsFrame4", "QFrame"},
    {"lab_5", "QLabel"},
    {"setLimitMaxHumidity", "QFixP3SpinBox"},
    {"meaSettingsFrame4_2", "QFrame"},
    {"labelLimitMaxBkPress", "QLabel"},
    {"setLimitMaxBkPress", "QFixP3SpinBox"},
    // Status line.
    {"statusbar", "QFrame"},
    {"statusframe", "QFrame"},
    {"statusInoperableSymb", "QLabel"},
    {"statusInspModeSymb", "QLabel"},
    {"statusMsgStack", "QStackedWidget"},
    {"statusMsgStack_P0", "QWidget"},
    {"statusMsgStack_P1", "QWidget"},
    {"statusMsgStack_P2", "QWidget"},
    {"statusMessageText", "QLabel"},
    {"statusAutoMeaSymb2", "QLabel"},
    {"statusAutoMeaTimer", "QLabel"},
    {"line_4", "QFrame"},
    {"statusAutoMeaSymb1", "QLabel"},
    {"statusAutoMeaCount", "QLabel"},
    {"statusInspJobText", "QLabel"},
    {"line_1", "QFrame"},
    {"statusInfo", "QStackedWidget"},
    {"statusViewN", "QWidget"},
    {"statusViewM", "QWidget"},
    {"statusSupplyInfo", "QStackedWidget"},
    {"pageS0", "QWidget"},
    {"pageS7", "QWidget"},
    {"statusPowerSymb0", "QLabel"},
    {"statusPowerSymb1", "QLabel"},
    {"statusPowerSymb2", "QLabel"},
    {"statusPowerSymb3", "QLabel"},
    {"statusPowerSymb4", "QLabel"},
    {"statusPowerSymb5", "QLabel"},
    {"statusPowerSymb6", "QLabel"},
    {"statusPowerSymb7", "QLabel"},
    {"line_2", "QFrame"},
    {"statusTempSymb", "QLabel"},
    {"statusTemp", "QLabel"},
    {"line_3", "QFrame"},
    {"statusDay", "QLabel"},
    {"statusTime", "QLabel"},
    {"meaRemainingTime", "QLabel"},
    {"meaBusyAnim", "QStackedWidget"},
    {"meaBusyImg0", "QLabel"},
    {"meaBusyImg1", "QLabel"},
    {"jobInfoStackedWidget2", "QStackedWidget"},
    {"page2_0", "QWidget"},
    {"page2_1", "QWidget"},
    {"page2_2", "QWidget"},
    {"page2_3", "QWidget"},
    {"jobProgressBar", "QProgressBar"},
    {"jobStacked1Img", "QLabel"},
    {"jobStacked1Label", "QLabel"},
    {"jobStacked2Img", "QLabel"},
    {"jobStacked2Label", "QLabel"},
    {"jobStacked3Img", "QLabel"},
    {"jobStacked3Label", "QLabel"},
    {"shutdown", "QPushButton"},
};

// Objects of one product only, and names the product's form must not have.
#if PRODUCT_ORVANE
const Named own[] = {
    {"toggleSensors", "QPushButton"},
    {"gridLayout_3", "QGridLayout"},
    {"UnitSettingsFrame_15", "QFrame"},
    {"labSetSF6Calibr", "QLabel"},
    {"setSF6Calibr", "QComboBox"},
    {"UnitSettingsFrame_2", "QFrame"},
    {"lab_2", "QLabel"},
    {"setAutoDimTime", "QFixP3SpinBox"},
    {"meaSettingsFrame2", "QFrame"},
    {"lab_4", "QLabel"},
    {"setLimitMinSF6", "QFixP3SpinBox"},
    {"meaSettingsFrame6", "QFrame"},
    {"lab_6", "QLabel"},
    {"setLimitMaxSO2", "QFixP3SpinBox"},
    {"meaSettingsFrame3", "QFrame"},
    {"lab_9", "QLabel"},
    {"setLimitMaxHF", "QFixP3SpinBox"},
    {"lab_16", "QLabel"},
    {"lab_17", "QLabel"},
    {"lab_21", "QLabel"},
};
const char* const absent[] = {"statusViewP", "formLayout", "setLimitMinNovec", "selectPercTable"};
#elif PRODUCT_PELLIX
const Named own[] = {
    {"formLayout", "QFormLayout"},
    {"chartNovecLabel", "QLabel"},
    {"chartNovecValue", "QLabel"},
    {"chartO2Label", "QLabel"},
    {"chartO2Value", "QLabel"},
    {"chartHumLabel", "QLabel"},
    {"chartHumValue", "QLabel"},
    {"sensorNovecLabel", "QLabel"},
    {"sensorNovecValue", "QLabel"},
    {"sensorO2Label", "QLabel"},
    {"sensorO2Value", "QLabel"},
    {"sensorHumLabel", "QLabel"},
    {"sensorHumValue", "QLabel"},
    {"setAirPressureCorrection", "QPushButton"},
    {"setAirPressureCorrectionLabel", "QLabel"},
    {"lab_4", "QLabel"},
    {"setLimitMinNovec", "QFixP3SpinBox"},
    {"lab_6", "QLabel"},
    {"setLimitMinO2", "QFixP3SpinBox"},
    {"setInfluenceO2Novec", "QPushButton"},
    {"setInfluenceO2NovecLabel", "QLabel"},
    {"setSensPassageTimeLabel", "QLabel"},
    {"setShowSensValPercLabel", "QLabel"},
    {"setShowSensValPercLabel2", "QLabel"},
    {"statusViewP", "QWidget"},
    {"jobStackSelfCal", "QStackedWidget"},
    {"jobPageSelfCal0", "QWidget"},
    {"jobPageSelfCal1", "QWidget"},
    {"jobSelfCalLabel", "QLabel"},
    {"jobPauseLabel", "QLabel"},
    {"jobPauseProgress", "QProgressBar"},
};
const char* const absent[] = {"toggleSensors",  "gridLayout_3",   "setSF6Calibr",  "setAutoDimTime",
                              "setLimitMinSF6", "setLimitMaxSO2", "setLimitMaxHF", "selectPercTable"};
#else
const Named own[] = {
    {"formLayout", "QFormLayout"},
    {"chartPercSf6Label", "QLabel"},
    {"chartPercSf6Value", "QLabel"},
    {"chartPercHeLabel", "QLabel"},
    {"chartPercHeValue", "QLabel"},
    {"chartO2Label", "QLabel"},
    {"chartO2Value", "QLabel"},
    {"chartHumLabel", "QLabel"},
    {"chartHumValue", "QLabel"},
    {"sensorPercSf6Label", "QLabel"},
    {"sensorPercSf6Value", "QLabel"},
    {"sensorPercHeLabel", "QLabel"},
    {"sensorPercHeValue", "QLabel"},
    {"sensorO2Label", "QLabel"},
    {"sensorO2Value", "QLabel"},
    {"sensorHumLabel", "QLabel"},
    {"sensorHumValue", "QLabel"},
    {"selectPercTable", "QComboBox"},
    {"selectPercTableLabel", "QLabel"},
    {"setLimitMaxSf6Label", "QLabel"},
    {"setLimitMaxSf6", "QFixP3SpinBox"},
    {"setLimitMaxHeLabel", "QLabel"},
    {"setLimitMaxHe", "QFixP3SpinBox"},
    {"lab_6", "QLabel"},
    {"setLimitMaxO2", "QFixP3SpinBox"},
    {"lab_16", "QLabel"},
    {"lab_17", "QLabel"},
    {"lab_21", "QLabel"},
    {"statusViewP", "QWidget"},
    {"jobStackSelfCal", "QStackedWidget"},
    {"jobPageSelfCal0", "QWidget"},
    {"jobPageSelfCal1", "QWidget"},
    {"jobSelfCalLabel", "QLabel"},
    {"jobPauseLabel", "QLabel"},
    {"jobPauseProgress", "QProgressBar"},
};
const char* const absent[] = {"toggleSensors",  "gridLayout_3",     "setSF6Calibr",
                              "setAutoDimTime", "setLimitMinSF6",   "setLimitMaxSO2",
                              "setLimitMaxHF",  "setLimitMinNovec", "setAirPressureCorrection"};
#endif

class WndMainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the program entry does before it builds the window.
        InitResources();
        QApplication::setFont(ApplicationFont());
        window.reset(new WndMain(nullptr, Qt::FramelessWindowHint));
    }

    template <typename T = QObject> T* Find(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<WndMain> window;
};

TEST_F(WndMainTest, FormHoldsEveryNamedObjectOfItsProduct)
{
    std::vector<Named> all(std::begin(common), std::end(common));
    all.insert(all.end(), std::begin(own), std::end(own));
    for (const Named& n : all) {
        QObject* object = Find(n.name);
        ASSERT_NE(object, nullptr) << n.name;
        EXPECT_STREQ(object->metaObject()->className(), n.cls) << n.name;
    }
    for (const char* name : absent)
        EXPECT_EQ(Find(name), nullptr) << name;
}

TEST_F(WndMainTest, InitialPagesAndTheChartsGeometry)
{
    EXPECT_EQ(window->size(), QSize(800, 480));
    EXPECT_EQ(Find<QTabWidget>("mainTabWidget")->tabPosition(), QTabWidget::West);
    EXPECT_EQ(Find<QTabWidget>("mainTabWidget")->iconSize(), QSize(60, 60));
    EXPECT_EQ(Find<QWidget>("mainTabWidget")->maximumSize(), QSize(800, 434));
    const struct
    {
        const char* name;
        int page;
    } pages[] = {{"mainTabWidget", 0},    {"deviceView", 0},
                 {"jobStackedWidget", 0}, {"jobInfoStackedWidget1", 0},
                 {"settingsTab", 1},      {"statusMsgStack", 2},
                 {"statusInfo", 0},       {"statusSupplyInfo", 3},
                 {"meaBusyAnim", 1},      {"jobInfoStackedWidget2", 0}};
    for (const auto& p : pages) {
        QObject* w = Find(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->property("currentIndex").toInt(), p.page) << p.name;
    }

    // The chart picture is drawn for these places on its 700 x 300 frame,
    // and the frame shows it unscaled.
    const struct
    {
        const char* name;
        QRect geometry;
    } chart[] = {
        {"inletValve", {150, 143, 44, 44}},
        {"mainValve", {66, 73, 44, 44}},
        {"inletPressure", {110, 15, 90, 25}},
        {"depotFillingLevel", {631, 105, 20, 55}},
        {"backPressure", {427, 219, 90, 25}},
        {"operPressure", {427, 15, 90, 25}},
        {"outletValve", {450, 109, 44, 44}},
        {"freerunValve", {549, 208, 44, 44}},
        {"prOutletValve", {50, 208, 44, 44}},
        {"depotPressure", {597, 15, 90, 25}},
        {"depotValve", {552, 108, 44, 44}},
        {"compressor", {612, 201, 60, 60}},
        {"fanValve", {156, 208, 44, 44}},
        {"pressureP5", {209, 230, 90, 25}},
        {"compPressure1", {10, 15, 90, 25}},
#if PRODUCT_ORVANE
        {"chartViewOutputPanel", {210, 80, 219, 110}},
        {"toggleSensors", {200, 90, 50, 80}},
#else
        {"chartViewOutputPanel", {220, 80, 211, 131}},
#endif
    };
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(Find<QWidget>("chartFrame")->size(), QSize(700, 300));
    for (const auto& c : chart)
        EXPECT_EQ(Find<QWidget>(c.name)->geometry(), c.geometry) << c.name;
    // Stacking: the tap area lies over the sensor panel, the compartment
    // pressure over everything.
    const QObjectList& kids = Find("chartFrame")->children();
    EXPECT_EQ(kids.last()->objectName(), QStringLiteral("compPressure1"));
    EXPECT_LT(kids.indexOf(Find("chartViewOutputPanel")), kids.indexOf(Find("fanValve")));

    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(800, 480));
    const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shot.save(dir + QStringLiteral("/" PRODUCT_NAME "_WndMain.png"));
}

TEST_F(WndMainTest, EveryPictureLoads)
{
    // Every picture of the resources, and every picture the form shows.
    int pictures = 0;
    for (const char* folder : {":/TImg/Images", ":/Flags/Images/Flags"}) {
        QDirIterator it(QString::fromLatin1(folder));
        while (it.hasNext()) {
            const QString path = it.next();
            EXPECT_FALSE(QPixmap(path).isNull()) << qPrintable(path);
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        // Symbols and images of the form (not the series counter's "#").
        if ((name.contains(QLatin1String("Symb")) || name.contains(QLatin1String("Img")) ||
             name == "tulvexLogo") &&
            name != "statusAutoMeaSymb1") {
            EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull()) << qPrintable(name);
        }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Buttons of the form without a text show a picture (the tap area over
        // the sensor panel and the check box filled at run time excepted).
        const QString name = button->objectName();
        if (button->text().isEmpty() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
            !name.startsWith(QLatin1String("Scroll")) && name != "toggleSensors" &&
            name != "setDelOldestMea") {
            EXPECT_FALSE(button->icon().isNull()) << qPrintable(name);
        }
    }
}

TEST_F(WndMainTest, GermanTextsInTheApplicationFont)
{
    const struct
    {
        const char* name;
        const char* text;
    } texts[] = {{"startMea", "Messung"},
                 {"emptyDepot", "Depot leeren"},
                 {"stopJob", "Abbrechen"},
                 {"labMeasurements", "Messungen:"},
                 {"lab_8", "Liste der\nMessungsnamen"},
                 {"setInspectionMode", "Inspektions-\nbetriebsart"},
                 {"jobStacked1Label", "Rückpumpvorgang"},
                 {"jobStacked2Label", "Depotleerung"},
                 {"jobStacked3Label", "Bereitstellung"},
                 {"statusAutoMeaSymb1", "#"},
                 {"label", CFG::ProductTitle}};
    for (const auto& t : texts) {
        QObject* w = Find(t.name);
        ASSERT_NE(w, nullptr) << t.name;
        EXPECT_EQ(w->property("text").toString(), QString::fromUtf8(t.text)) << t.name;
    }
    QTabWidget* settings = Find<QTabWidget>("settingsTab");
    EXPECT_EQ(settings->tabText(0), QStringLiteral("Einstellungen"));
    EXPECT_EQ(settings->tabText(1), QStringLiteral("System"));
    EXPECT_EQ(settings->tabText(2), QStringLiteral("Messung"));

    // The forms name no font family: every widget draws in the product's font.
    window->ensurePolished();
    for (const char* name : {"statusMessageText", "startMea", "lab_14", "meaNum"})
        EXPECT_EQ(Find<QWidget>(name)->font().family(), QString::fromLatin1(CFG::FontFamily)) << name;
}

} // namespace
