// The main window of each product, built as the program builds it: the form
// (every object the window's code addresses by name, the chart's widgets
// where the chart picture expects them, the pictures, the German texts in the
// application font), the state after construction, the memory-card boxes,
// the status line's message timer, weekday and time, and the second stage
// against the device stand-in: connection, firmware version, clocks,
// reminder, inner pressure, readiness job, and the retry without a device.
#include "WndMain.h"
#include "BackgroundPicture.h"
#include "CardMount.h"
#include "Conf.h"
#include "MainWindowFixture.h"
#include "MeaSample.h"

#include "DlgFrame.h"
#include "Globals.h"
#include "MDFirmware.h"
#include "MDGate.h"
#include "MDMap.h"
#include "OpenDialog.h"
#include "Platform.h"
#include "PrintIt.h"
#include "SysServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <filesystem>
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

class WndMainTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Build();
    }
};

TEST_F(WndMainTest, FormHoldsEveryNamedObjectOfItsProduct)
{
    std::vector<Named> all(std::begin(common), std::end(common));
    all.insert(all.end(), std::begin(own), std::end(own));
    for (const Named& n : all) {
        QObject* object = Find<QObject>(n.name);
        ASSERT_NE(object, nullptr) << n.name;
        EXPECT_STREQ(object->metaObject()->className(), n.cls) << n.name;
    }
    for (const char* name : absent)
        EXPECT_EQ(Find<QObject>(name), nullptr) << name;
}

TEST_F(WndMainTest, PagesAfterConstructionAndTheChartsGeometry)
{
    EXPECT_EQ(window->size(), QSize(800, 480));
    EXPECT_EQ(Find<QTabWidget>("mainTabWidget")->tabPosition(), QTabWidget::West);
    EXPECT_EQ(Find<QTabWidget>("mainTabWidget")->iconSize(), QSize(60, 60));
    EXPECT_EQ(Find<QWidget>("mainTabWidget")->maximumSize(), QSize(800, 434));
    const struct
    {
        const char* name;
        int page;
    } pages[] = {{"mainTabWidget", 0},    {"deviceView", 1}, // the sensor view by default
                 {"jobStackedWidget", 0}, {"jobInfoStackedWidget1", 0},
                 {"settingsTab", 1},      {"statusMsgStack", 0},
                 {"statusInfo", 0},       {"statusSupplyInfo", 3},
                 {"meaBusyAnim", 1},      {"jobInfoStackedWidget2", 0}};
    for (const auto& p : pages) {
        QObject* w = Find<QObject>(p.name);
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
        {"backPressure", {437, 219, 90, 25}},
        {"operPressure", {440, 15, 90, 25}},
        {"outletValve", {450, 109, 44, 44}},
        {"freerunValve", {549, 208, 44, 44}},
        {"prOutletValve", {50, 208, 44, 44}},
        {"depotPressure", {597, 15, 90, 25}},
        {"depotValve", {552, 108, 44, 44}},
        {"compressor", {612, 201, 60, 60}},
        {"fanValve", {156, 208, 44, 44}},
        {"pressureP5", {10, 256, 90, 25}},
        {"compPressure1", {10, 15, 90, 25}},
#if PRODUCT_ORVANE
        {"chartViewOutputPanel", {210, 80, 219, 110}},
        {"toggleSensors", {200, 90, 50, 80}},
#else
        {"chartViewOutputPanel", {220, 80, 211, 131}},
#endif
    };
    Find<QStackedWidget>("deviceView")->setCurrentIndex(0);
    // The layout only: the second stage, due by now, would connect the
    // device and place the sensor read-outs for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(Find<QWidget>("chartFrame")->size(), QSize(700, 300));
    for (const auto& c : chart)
        EXPECT_EQ(Find<QWidget>(c.name)->geometry(), c.geometry) << c.name;
    // Stacking: the tap area lies over the sensor panel, the compartment
    // pressure over everything.
    const QObjectList& kids = Find<QObject>("chartFrame")->children();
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
        QObject* w = Find<QObject>(t.name);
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

TEST_F(WndMainTest, StateAfterConstruction)
{
    for (const char* name : {"statusInoperableSymb", "meaRemainingTime", "compPressWidget"})
        EXPECT_TRUE(Find(name)->isHidden()) << name;
    // Outside the inspection mode: its widgets hidden, the plain chart.
    for (const char* name :
         {"statusInspModeSymb", "operPressure", "depotPressure", "backPressure", "pressureP5", "fanValve",
          "labelLimitMaxBkPress", "setLimitMaxBkPress", "startInspJob"})
        EXPECT_TRUE(Find(name)->isHidden()) << name;
    EXPECT_EQ(BackgroundPicture(Find("chartFrame")), QStringLiteral(":/TImg/Images/Device_Chart_A.png"));
    EXPECT_FALSE(Find<QCheckBox>("setInspectionMode")->isChecked());
    EXPECT_TRUE(Find<QAbstractButton>("switchToSensorView")->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>("switchToChartView")->isChecked());

    // The unit lists in the order of their values.
    const struct
    {
        const char* name;
        QStringList units;
    } lists[] = {
        {"setPressUnit", {"bar", "kPa", "psi", "MPa"}},
        {"setTempUnit", {"°C", "°F"}},
        {"setHumidityUnit", {"°C", "°F", "ppmv", "ppmw", "°C [Pr]", "°F [Pr]"}},
    };
    for (const auto& l : lists) {
        QComboBox* box = Find<QComboBox>(l.name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, l.units) << l.name;
    }

    // These limits change by their arrows only.
    for (const char* name : {"setLimitMinInletPress", "setLimitMaxInletPress", "setLimitMaxBkPress"}) {
        QLineEdit* edit = Find(name)->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_TRUE(edit->isReadOnly()) << name;
        EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(WndMainTest, StatusMessagesAndTheirClearingTime)
{
    QLabel* text = Find<QLabel>("statusMessageText");
    QStackedWidget* stack = Find<QStackedWidget>("statusMsgStack");
    const auto cleared = [&] { return text->text().isEmpty(); };
    // The second stage starts the readiness job, which shows a message of its
    // own; let that happen before timing the messages here.
    ASSERT_TRUE(RunUntil([&] { return jobSTM.IsRunning(); }));

    // A second message restarts the clearing time: it stays its own 10 s.
    window->ShowStatusBarMsg(QStringLiteral("eins"), 5);
    RunFor(2 * WndMs);
    window->ShowStatusBarMsg(QStringLiteral("zwei"), 10);
    QElapsedTimer since;
    since.start();
    EXPECT_EQ(stack->currentIndex(), 0);
    ASSERT_TRUE(RunUntil(cleared));
    // Not cleared by the first message's timer, 3 seconds after the second;
    // timers may fire a little early.
    EXPECT_GE(since.elapsed(), 8 * WndMs);
    EXPECT_EQ(stack->currentIndex(), 0); // no series, no inspection sequence

    // A message without its own time is cleared by a running timer.
    window->ShowStatusBarMsg(QStringLiteral("eins"), 5);
    window->ShowStatusBarMsg(QStringLiteral("Sensoreinheit ausgefallen"), VZ::INVALID);
    EXPECT_EQ(text->text(), QStringLiteral("Sensoreinheit ausgefallen"));
    EXPECT_TRUE(RunUntil(cleared));

    // ... and stays when none runs.
    window->ShowStatusBarMsg(QStringLiteral("bleibt"), VZ::INVALID);
    RunFor(10 * WndMs);
    EXPECT_EQ(text->text(), QStringLiteral("bleibt"));

    // Below 0 counts as 0: cleared on the next pass of the event loop.
    window->ShowStatusBarMsg(QStringLiteral("weg"), -3);
    EXPECT_EQ(text->text(), QStringLiteral("weg"));
    EXPECT_TRUE(RunUntil(cleared, 1000));

    // The rest of the program writes through StatusMsg.
    StatusMsg(QStringLiteral("über StatusMsg"));
    EXPECT_EQ(text->text(), QStringLiteral("über StatusMsg"));
}

TEST_F(WndMainTest, WeekdayAndTime)
{
    QLabel* day = Find<QLabel>("statusDay");
    QLabel* time = Find<QLabel>("statusTime");
    window->ShowStatusTime(VZ::DateTime(7, 3, 2016, 9, 5, 1)); // a Monday
    EXPECT_EQ(day->text(), QStringLiteral("Mo."));
    EXPECT_EQ(time->text(), QStringLiteral("09:05"));
    window->ShowStatusTime(VZ::DateTime());
    EXPECT_EQ(day->text(), QStringLiteral("××"));
    EXPECT_EQ(time->text(), QStringLiteral("--:--"));

    // The one-second tick shows the present time and the supply symbol.
    const VZ::DateTime now = VZ::DateTime::Now();
    EXPECT_TRUE(RunUntil([&] { return time->text() != QStringLiteral("--:--"); }));
    EXPECT_EQ(day->text(), PrintDayName(now.CalcWeekDay()));
    // Line supply, battery charged.
    EXPECT_TRUE(RunUntil([&] { return Find<QStackedWidget>("statusSupplyInfo")->currentIndex() == 4; }));
}

// The boxes of a missing or unusable memory card.
class MemoryCardTest : public MainWindowFixture
{
};

TEST_F(MemoryCardTest, MissingOrNotWritable)
{
    const struct
    {
        const char* remove;
        const char* line;
        const char* text;
    } cases[] = {
        {CFG::MMCDevice, "Internal memory card missing or failure",
         "Interne Speicherkarte fehlt oder ist fehlerhaft"},
#if PRODUCT_ORVANE
        {CFG::MeaFilesFolder, "Internal memory card is read-only",
         "Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu starten)</i>"},
#endif
    };
    for (const auto& c : cases) {
        SetUp();
        std::filesystem::remove_all(root(c.remove));
        Build();
        ASSERT_TRUE(RunUntil([&] { return !Boxes().empty(); })) << c.line;
        const ShownBox box = Boxes().front();
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_TRUE(Logged(std::string(CFG::LogTag) + c.line + "\n")) << c.line;
#if PRODUCT_ORVANE
        // Shown by the constructor, before the window and without a parent.
        EXPECT_FALSE(box.windowVisible);
        EXPECT_EQ(box.parent, nullptr);
#else
        // Shown by the second stage, on the window.
        EXPECT_TRUE(box.windowVisible);
        EXPECT_EQ(box.parent, window.get());
#endif
        TearDown();
    }
}

// The card's device is there, its file system not mounted: the bare mount
// point is a folder of the root file system, which the card hides once it
// is mounted. The card counts as missing, nothing is made there (not by the
// list of measurements the second stage brings up to date, nor once the
// readiness job runs), and a measurement is not saved there.
TEST_F(MemoryCardTest, ABareMountPointIsAMissingCard)
{
    std::filesystem::remove_all(root(CardMountPoint()));
    root.WriteFile(BareCardMarker(), "");
    const auto left = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root(CardMountPoint())))
            names.push_back(e.path().filename().string());
        return names;
    };
    const std::vector<std::string> marker{Platform::UnmountedMarker};
    Build();
    ASSERT_TRUE(RunUntil([&] { return !Boxes().empty(); }));
    EXPECT_EQ(Boxes().front().text, QStringLiteral("Interne Speicherkarte fehlt oder ist fehlerhaft"));
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Internal memory card missing or failure\n"));
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    window->UpdateMeaTab();
    EXPECT_EQ(left(), marker);
    EXPECT_EQ(Find<QLabel>("meaNum")->text(), QStringLiteral("0"));

    const size_t boxes = Boxes().size();
    EXPECT_FALSE(window->SaveMeasurement(SampleMea(7)));
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Error saving measurement file\n"));
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back().text,
              QStringLiteral("<b>Fehler ...</b><br>Messung konnte nicht gespeichert werden."));
    EXPECT_EQ(left(), marker);
}

// The second stage against the device stand-in.
class SecondStageTest : public MainWindowFixture
{
protected:
    bool Started()
    {
        return RunUntil([] { return jobSTM.IsRunning(); });
    }
    // The stand-in's identification: application type and version.
    void SetIdentification(VZ::UInt08 applType, VZ::UInt08 applVersBcd)
    {
        device.Set(srvReadDeviceInfo.GetLoc(),
                   {applType, applVersBcd, VZ::UInt08(MDFW_INFO.boardType), MDFW_INFO.boardVers.BCD()});
    }
    void SetClock(std::vector<VZ::UInt08> bytes) { device.Set(srvAccRTC.GetLoc(), bytes); }
    // A plugged sensor whose calibration has days of validity left.
    void SetCalibration(int sensor, VZ::SInt32 daysLeft)
    {
        device.SetSensor(sensor, 2, 0, 100, 0);
        const VZ::SInt16 validity = 365;
        VZ::Date cal = VZ::Date::Today();
        cal.Decrement(validity - daysLeft);
        const VZ::UInt32 loc = MDStandIn::RecordLoc(sensor);
        device.Set(loc + MDLayout::SR_CAL_DATE,
                   {VZ::HiByte(VZ::UInt16(cal.GetYear())), VZ::LoByte(VZ::UInt16(cal.GetYear())),
                    VZ::UInt08(cal.GetMonth()), VZ::UInt08(cal.GetDay())});
        device.SetU16(loc + MDLayout::SR_CAL_VALIDITY, VZ::UInt16(validity));
    }
    std::string Line(const std::string& text) { return std::string(CFG::LogTag) + text + "\n"; }
    // Puts the gate between the driver and the device stand-in, holding
    // every exchange, and runs act from the window's event loop once one is
    // held: while the driver waits for the device. After Build(): Pellix's
    // window writes to the device as it is built.
    void WhileTheDeviceIsAwaited(const std::function<void()>& act)
    {
        marloDev.AttachStandIn(gate);
        gate.Hold(MDGate::ALL);
        probe.setInterval(1);
        QObject::disconnect(&probe, nullptr, nullptr, nullptr);
        QObject::connect(&probe, &QTimer::timeout, [this, act] {
            if (!gate.Held())
                return;
            probe.stop();
            act();
        });
        probe.start();
    }

    MDGate gate{device};
    QTimer probe;
};

TEST_F(SecondStageTest, ConnectsSynchronisesAndStartsTheReadinessJob)
{
    Build();
    ASSERT_TRUE(Started());
    EXPECT_EQ(jobSTM.GetType(), JobStateMachine::TYPE_H);
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_TRUE(Logged(Line("Marlo device connected: APPL")));
    // Both clocks usable: compared with nothing, the device time logged.
    EXPECT_TRUE(Logged(Line("Marlo RTC: Mar-01-2024 12:00:00")));
    EXPECT_EQ(WritesTo(srvAccRTC.GetLoc()), 0u);
    EXPECT_FALSE(Logged("version disparity"));
    EXPECT_FALSE(Logged("System pressure out of limit"));
    EXPECT_TRUE(Find("statusInoperableSymb")->isHidden());
}

TEST_F(SecondStageTest, TheDeviceClockIsSetWhenItIsNotUsable)
{
    const struct
    {
        std::vector<VZ::UInt08> clock;
        const char* what;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "invalid"},
        {{0x07, 0xD0, 12, 31, 23, 0, 0}, "the year 2000"},
    };
    for (const auto& c : cases) {
        SetUp();
        SetClock(c.clock);
        Build();
        ASSERT_TRUE(Started()) << c.what;
        EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Synchronize clocks: MDev from HMI (")) << c.what;
        ASSERT_EQ(WritesTo(srvAccRTC.GetLoc()), 1u) << c.what;
        // The board's local time, year first.
        const std::vector<VZ::UInt08> set = device.Get(srvAccRTC.GetLoc(), 2);
        EXPECT_EQ(set[0] * 256 + set[1], VZ::DateTime::Now().GetYear()) << c.what;
        TearDown();
    }
}

TEST_F(SecondStageTest, AnotherFirmwareVersionIsLogged)
{
    SetIdentification(VZ::UInt08(MDFW_INFO.applType), 0x53);
    Build();
    ASSERT_TRUE(Started());
    SVersion need = MDFW_INFO.applVers;
    EXPECT_TRUE(Logged(Line(std::string("MDev version disparity (has: 5.3, need: ") + need.ToStr() + ")")));
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
}

TEST_F(SecondStageTest, LostAnswersDoNotSendAHealthyDeviceIntoItsLoader)
{
    // The first connection attempt gets no answer at all.
    device.Silent(2);
    Build();
    ASSERT_TRUE(Started());
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_EQ(WritesTo(srvEnterPgmLdr.GetLoc()), 0u);
    EXPECT_FALSE(Logged("version disparity"));
}

TEST_F(SecondStageTest, ALoaderWithoutApplicationGetsTheFirmware)
{
    SetIdentification(15, MDFW_INFO.applVers.BCD());
    Build();
    ASSERT_TRUE(RunUntil([&] { return Logged(Line("Marlo device connected: PGMLDR")); }));
    // The firmware is written and the device then runs it: the second stage
    // goes on with the application.
    ASSERT_TRUE(RunUntil([&] { return Logged("Marlo device: Verifying   ... done\n"); }));
    ASSERT_TRUE(Started());
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_FALSE(Logged("version disparity"));
    EXPECT_TRUE(Logged("Marlo device: Programming ... done\n"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("\nAktualisierung erfolgreich\n"));
}

TEST_F(SecondStageTest, WithoutDeviceItRetriesUntilOneAnswers)
{
    device.Silent(-1);
    QString status;
    bool inoperable = false;
    WhenOpen([&](QDialog&) {
        status = Find<QLabel>("statusMessageText")->text();
        inoperable = !Find("statusInoperableSymb")->isHidden();
        // Left to close itself.
    });
    Build();
    ASSERT_TRUE(RunUntil([&] { return Count(Line("Connect to Marlo device failed")) >= 3; }));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Keine Sensoreinheit gefunden"));
    EXPECT_EQ(status, QStringLiteral("Gerät nicht betriebsbereit"));
    EXPECT_TRUE(inoperable);
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_NONE);

    // The device answers again: connected by the next attempt, the symbol
    // goes; but no clock synchronisation and no readiness job.
    device.Silent(0);
    ASSERT_TRUE(RunUntil([&] { return Find("statusInoperableSymb")->isHidden(); }));
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    const size_t attempts = Count(Line("Connect to Marlo device failed"));
    RunFor(10 * WndMs);
    EXPECT_EQ(Count(Line("Connect to Marlo device failed")), attempts); // no more attempts
    EXPECT_FALSE(Logged("Marlo RTC"));
    EXPECT_EQ(WritesTo(srvAccRTC.GetLoc()), 0u);
    EXPECT_FALSE(jobSTM.IsRunning());
}

// A device that turns up in its loader with a valid application, whose
// application misses its first start, is tried again until it runs.
TEST_F(SecondStageTest, ALoaderWithAnApplicationIsRetriedUntilItRuns)
{
    device.Silent(-1);
    Build();
    ASSERT_TRUE(RunUntil([&] { return Count(Line("Connect to Marlo device failed")) >= 1; }));
    device.SetApplication(false);
    device.IgnoreStarts(1);
    device.Silent(0);
    ASSERT_TRUE(RunUntil([&] { return marloDev.GetMode() == MarloDev::MODE_APPL; })) << Log();
    EXPECT_FALSE(Logged(Line("Marlo device in program loader mode")));
}

// A device that answers from its loader without a valid application is
// looked for on: the operator is told once each time it turns up there (the
// status line for as long as it lasts, the upgrade offered; declined here by
// its time-out), and the device is connected once it runs its application.
TEST_F(SecondStageTest, ALoaderWithoutApplicationIsLookedForUntilItRuns)
{
    const std::string inLoader = Line("Marlo device in program loader mode");
    const QString state = QStringLiteral("Sensoreinheit ohne gültige Firmware");
    const auto offers = [&] {
        size_t n = 0;
        for (const ShownBox& box : Boxes())
            n += box.text == state + QStringLiteral("<p>Firmware der Sensoreinheit aktualisieren?");
        return n;
    };
    const auto looks = [&] {
        size_t n = 0;
        for (VZ::UInt32 loc : device.Reads())
            n += loc == srvReadDeviceInfo.GetLoc();
        return n;
    };
    const auto status = [&] { return Find<QLabel>("statusMessageText")->text(); };
    device.Silent(-1);
    Build();
    ASSERT_TRUE(RunUntil([&] { return Count(Line("Connect to Marlo device failed")) >= 1; }));
    for (size_t time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        SetIdentification(15, MDFW_INFO.applVers.BCD());
        device.Silent(0);
        ASSERT_TRUE(RunUntil([&] { return Count(inLoader) == time; }));
        const size_t looked = looks();
        ASSERT_TRUE(RunUntil([&] { return looks() >= looked + 6; }));
        EXPECT_EQ(Count(inLoader), time);
        EXPECT_EQ(offers(), time);
        EXPECT_EQ(status(), state);
        EXPECT_FALSE(Find("statusInoperableSymb")->isHidden());
        EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_NONE);
        EXPECT_EQ(WritesTo(srvEnterAppl.GetLoc()), 0u);
        if (time == 1) {
            // Gone, and back in its loader: told again.
            const size_t failed = Count(Line("Connect to Marlo device failed"));
            device.Silent(-1);
            ASSERT_TRUE(RunUntil([&] { return Count(Line("Connect to Marlo device failed")) > failed; }));
            EXPECT_NE(status(), state);
        }
    }
    SetIdentification(VZ::UInt08(MDFW_INFO.applType), MDFW_INFO.applVers.BCD());
    ASSERT_TRUE(RunUntil([&] { return marloDev.GetMode() == MarloDev::MODE_APPL; })) << Log();
    ASSERT_TRUE(RunUntil([&] { return Find("statusInoperableSymb")->isHidden(); }));
    EXPECT_NE(status(), state);
    EXPECT_EQ(offers(), 2u);
}

// The device is connected on a thread of its own: while the connection waits
// for the device the window's event loop runs, the driver refuses a second
// connection and the window's commands at once, and the device's Connected()
// has reached the window before the second stage goes on.
TEST_F(SecondStageTest, TheWindowRunsWhileTheDeviceIsConnected)
{
    // The device clock is not usable: the second stage sets it once the
    // device is connected, and what the window shows then tells.
    SetClock({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QString temperatureShown = QStringLiteral("not set");
    device.onWrite = [&](const MDStandIn::Write& w) {
        if (w.loc == srvAccRTC.GetLoc())
            temperatureShown = Find<QLabel>("statusTemp")->text();
    };
    Build();
    struct
    {
        bool ran = false, inFlight = false, second = true, command = true, lineUntouched = false;
    } during;
    WhileTheDeviceIsAwaited([&] {
        during.ran = true;
        const int arrived = gate.Arrived();
        during.inFlight = marloDev.ConnectInFlight();
        during.second = marloDev.Connect(MarloDev::MODE_APPL);
        during.command = marloDev.SetValve(MarloDev::VALVE_MAIN, true);
        during.lineUntouched = gate.Arrived() == arrived;
        gate.Open();
    });
    ASSERT_TRUE(Started());
    EXPECT_FALSE(gate.Overdue());
    EXPECT_TRUE(during.ran);
    EXPECT_TRUE(during.inFlight);
    EXPECT_FALSE(during.second);
    EXPECT_FALSE(during.command);
    EXPECT_TRUE(during.lineUntouched);
    EXPECT_EQ(WritesTo(srvAccValves.GetLoc()), 0u);
    EXPECT_EQ(Count(Line("Marlo device connected: APPL")), 1u);
    // The live values of OnMarloDevConnected were there before the clock.
    EXPECT_EQ(temperatureShown, PrintTemperature(marloDev.GetBoardTemperature()));
    EXPECT_FALSE(temperatureShown.isEmpty());
}

// A window closed while the device is being connected goes no further with
// its second stage, and one closed during a reconnection tries no more.
TEST_F(SecondStageTest, AWindowClosedWhileTheDeviceIsConnectedGoesNoFurther)
{
    Build();
    WhileTheDeviceIsAwaited([&] {
        window->close();
        gate.Open();
    });
    ASSERT_TRUE(RunUntil([&] { return Logged(Line("Marlo device connected: APPL")); }));
    RunFor(20 * WndMs);
    EXPECT_FALSE(Logged("Marlo RTC"));
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_FALSE(gate.Overdue());
    TearDown();

    SetUp();
    device.Silent(-1);
    Build();
    ASSERT_TRUE(RunUntil([&] { return Count(Line("Connect to Marlo device failed")) >= 1; }));
    WhileTheDeviceIsAwaited([&] {
        window->close();
        gate.Open();
    });
    ASSERT_TRUE(RunUntil([&] { return !probe.isActive(); }));
    const size_t attempts = Count(Line("Connect to Marlo device failed"));
    RunFor(20 * WndMs);
    EXPECT_EQ(Count(Line("Connect to Marlo device failed")), attempts);
    EXPECT_FALSE(gate.Overdue());
}

TEST_F(SecondStageTest, MaintenanceReminder)
{
    const struct
    {
        std::vector<std::pair<int, VZ::SInt32>> sensors; // sensor, days left
        const char* text;                                // empty: no box
    } cases[] = {
        {{{MarloDev::SENSOR_SO2, 31}}, ""},
        {{{MarloDev::SENSOR_SO2, 30}},
         "Wartung empfohlen für folgenden Sensor:<br><ul><li>SO<sub>2</sub> (läuft in 30 Tagen "
         "ab)</li></ul>"},
        {{{MarloDev::SENSOR_HUM, 0}, {MarloDev::SENSOR_H2S, -5}, {MarloDev::SENSOR_SO2, 200}},
         "Wartung empfohlen für folgende Sensoren:<br><ul><li>Feuchte (läuft in 0 Tagen ab)</li>"
         "<li>H<sub>2</sub>S (5 Tage überfällig)</li></ul>"},
    };
    for (const auto& c : cases) {
        SetUp();
        for (const auto& s : c.sensors)
            SetCalibration(s.first, s.second);
        Build();
        ASSERT_TRUE(Started());
        if (*c.text) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, QString::fromUtf8(c.text));
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        TearDown();
    }
}

// The second stage's warning holds the readiness job until the pressure is
// balanced; the live values, which see the device change meanwhile, open no
// second warning over it.
TEST_F(SecondStageTest, AnUnbalancedInnerPressureHoldsTheReadinessJob)
{
    device.SetPressure(MarloDev::PRESSENS_OPERATION, 1300); // 0.287 bar above ambient
    bool jobWhileOpen = true;
    size_t homedBefore = 0;
    int warnings = 0;
    WhenOpen([&](QDialog& dlg) {
        ASSERT_EQ(dlg.objectName(), QStringLiteral("DlgInnerPressWarning"));
        jobWhileOpen = jobSTM.IsRunning();
        homedBefore = WritesTo(srvHomePositions.GetLoc());
        device.SetPressure(MarloDev::PRESSENS_OPERATION, 1310); // a device change, still unbalanced
        marloDev.Sweep();
        QTimer::singleShot(20 * DlgMs, &dlg, [&] {
            warnings = 0;
            for (QDialog* d : window->findChildren<QDialog*>())
                warnings += d->objectName() == QLatin1String("DlgInnerPressWarning") && d->isVisible();
            device.SetPressure(MarloDev::PRESSENS_OPERATION, 1013);
            marloDev.Sweep();
        });
    });
    Build();
    ASSERT_TRUE(Started());
    EXPECT_FALSE(jobWhileOpen);
    EXPECT_GE(homedBefore, 1u); // the warning homes the valves first
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Logged(Line("System pressure out of limit")));
    // The live values leave the check to the second stage: while it connects
    // the device, and while its warning is open.
    EXPECT_FALSE(Logged("System not operational"));
}

// "Abschalten" homes the valves and closes the window: no readiness job.
TEST_F(SecondStageTest, AbschaltenAtStartClosesTheWindow)
{
    device.SetPressure(MarloDev::PRESSENS_INLET, 700);
    WhenOpen([](QDialog& dlg) { Click(dlg, "buttonShutDown"); });
    Build();
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }));
    EXPECT_GE(WritesTo(srvHomePositions.GetLoc()), 2u); // the warning's and the window's
    RunFor(20 * WndMs);
    EXPECT_FALSE(jobSTM.IsRunning());
    EXPECT_FALSE(Logged("Job H"));
}

TEST_F(SecondStageTest, InspectionModeSkipsTheReadinessJob)
{
    Build();
    inspectionMode = true;
    ASSERT_TRUE(RunUntil([&] { return Logged(Line("Preparation skipped (inspection mode)")); }));
    EXPECT_TRUE(Find("startMea")->isEnabled());
    EXPECT_TRUE(Find("emptyDepot")->isEnabled());
    EXPECT_FALSE(jobSTM.IsRunning());
}

TEST_F(SecondStageTest, DeviceSignals)
{
    Build();
    ASSERT_TRUE(Started());
    // Whole seconds from here on: no message expires on a loaded machine
    // before the test has seen it.
    clocks.Window(1000);
    const struct
    {
        void (MarloDev::*signal)();
        const char* line;
        const char* status;
    } cases[] = {
        {&MarloDev::Lost, "Marlo device lost", "Sensoreinheit ausgefallen"},
        {&MarloDev::Recovered, "Marlo device recovered", "Sensoreinheit wieder in Betrieb"},
        {&MarloDev::Disconnected, nullptr, "Gerät nicht betriebsbereit"},
    };
    for (const auto& c : cases) {
        (marloDev.*c.signal)();
        // Queued: nothing before the event loop runs.
        EXPECT_NE(Find<QLabel>("statusMessageText")->text(), QString::fromUtf8(c.status));
        EXPECT_TRUE(RunUntil([&] {
            return Find<QLabel>("statusMessageText")->text() == QString::fromUtf8(c.status);
        })) << c.status;
        if (c.line) {
            EXPECT_TRUE(Logged(Line(c.line)));
        }
    }
}

#if PRODUCT_PELLIX
// At construction the ambient-pressure correction is taken from the settings
// folder, else from the factory grid: also when the stored file does not read
// as a grid, or lies under the card's bare mount point. The percentage
// sensor's table waits for the device's connection.
TEST_F(WndMainTest, AirPressureCorrectionAtConstruction)
{
    QFile resource(QStringLiteral(":/DefaultGridPointFile1.cfg"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    Function2D factory;
    ASSERT_TRUE(factory.fromString(QString::fromUtf8(resource.readAll())));
    Function2D stored;
    stored.setAxisGridPoints({0, 50}, {900, 1100});
    stored.gridPointValue(1, 1) = 2.5;
    stored.tag() = QStringLiteral("site");

    const std::string file = std::string(CFG::SettFileFolder) + "/" + CFG::GridPointFile1;
    const struct
    {
        const char* what;
        std::string content; // empty: no file
        bool bare;
        const Function2D& expected;
    } cases[] = {
        {"no file", "", false, factory},
        {"stored grid", stored.toString().toStdString(), false, stored},
        {"not a grid", "# 2D funktion\r\n1 | x | 3\r\n", false, factory},
        {"a grid under a bare mount point", stored.toString().toStdString(), true, factory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.content.empty())
            std::filesystem::remove(Platform::BoardPath(file));
        else
            root.WriteFile(file, c.content);
        if (c.bare)
            root.WriteFile(BareCardMarker(), "");
        else
            std::filesystem::remove(Platform::BoardPath(BareCardMarker()));
        marloDev.AirPressureCorrection().clear();
        device.ClearLog();
        Build();
        EXPECT_EQ(marloDev.AirPressureCorrection().toString(), c.expected.toString());
        const std::vector<MDStandIn::Write> writes = device.Writes();
        const MDStandIn::Write novec{0x10000A20, {1}}; // the percentage sensor's table
        EXPECT_EQ(std::find(writes.begin(), writes.end(), novec), writes.end());
        window.reset();
        wndMain = nullptr;
    }
}

// A grid file on a card mounted after the start replaces the factory grid
// taken at construction; a card that goes leaves the grid in use.
TEST_F(WndMainTest, AirPressureCorrectionFromACardMountedLater)
{
    Function2D stored;
    stored.setAxisGridPoints({0, 50}, {900, 1100});
    stored.gridPointValue(1, 1) = 2.5;
    stored.tag() = QStringLiteral("site");
    root.WriteFile(std::string(CFG::SettFileFolder) + "/" + CFG::GridPointFile1,
                   stored.toString().toStdString());
    root.WriteFile(BareCardMarker(), "");
    marloDev.AirPressureCorrection().clear();
    Build();
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
    EXPECT_NE(marloDev.AirPressureCorrection().toString(), stored.toString());

    std::filesystem::remove(Platform::BoardPath(BareCardMarker()));
    EXPECT_TRUE(RunUntil([&] { return marloDev.AirPressureCorrection().toString() == stored.toString(); }));
    root.WriteFile(BareCardMarker(), "");
    EXPECT_TRUE(RunUntil([&] { return Logged("Internal memory card no longer mounted"); }));
    EXPECT_EQ(marloDev.AirPressureCorrection().toString(), stored.toString());
}

// The percentage sensor is put on its Novec table on every connection: at
// the second stage and when the device comes back after a failed one.
TEST_F(WndMainTest, NovecTableOnEveryConnection)
{
    const VZ::UInt32 table = 0x10000A20;
    Build();
    EXPECT_EQ(WritesTo(table), 0u);
    ASSERT_TRUE(RunUntil([&] { return WritesTo(table) > 0; }));
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_EQ(WritesTo(table), 1u);

    marloDev.Disconnect();
    QMetaObject::invokeMethod(window.get(), "OnReconnectMarloDev");
    ASSERT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    EXPECT_EQ(WritesTo(table), 2u);
}
#endif

} // namespace
