// The program as the operator sees it on the board's 800 x 480 screen, with
// the program's pictures, font and style sheets: every page and tab of the
// main window and every dialog, in German and in the language of every
// catalogue the program ships (CJK texts in the font that stands in for the
// product's). A widget off the screen, a text too large for its widget or a
// spin box value hidden behind its arrows is reported by name
// (LayoutCheck.h).
//
// A new dialog joins by a line in Dialogs(); a language joins with its
// catalogue. The tests of one language are named after its code
// (".../FR"), and ctest runs each language as a test of its own
// (<Product>_LayoutTest.FR, label "language").
#include "DlgDateTime.h"
#include "DlgEmptyDepot.h"
#include "DlgError.h"
#include "DlgEvacuation.h"
#include "DlgFactorySettings.h"
#include "DlgFileList.h"
#if PRODUCT_PELLIX
#include "DlgGridPointArray2D.h"
#endif
#include "DlgIPAdr.h"
#include "DlgInnerPressWarning.h"
#include "DlgInspJobStart.h"
#include "DlgKeyboard.h"
#include "DlgLanguage.h"
#include "DlgLowBatt.h"
#include "DlgMDFirmware.h"
#include "DlgMeaCopy.h"
#include "DlgMeaFollowUp.h"
#include "DlgMeaResult.h"
#include "DlgMeaStart.h"
#include "DlgNameList.h"
#include "DlgPlugUsbDev.h"
#include "DlgQuestion.h"
#include "DlgSaveAs.h"
#include "DlgSelftest.h"
#include "DlgSensorInfo.h"
#include "DlgSensorProfile.h"
#include "DlgShutdown.h"
#include "DlgStatement.h"
#include "DlgSystemInfo.h"
#include "DlgViewMea.h"
#if PRODUCT_PELLIX
#include "DlgInfluenceO2Novec.h"
#endif
#include "BackgroundPicture.h"
#include "InspKeyFixture.h"
#include "Language.h"
#include "LayoutCheck.h"
#include "MainWindowFixture.h"
#include "MeaHeader.h"
#include "MeaSample.h"
#include "Platform.h"
#include "VZFile.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>

namespace {

// German and the language of every catalogue in the resources.
std::vector<std::string> Languages()
{
    std::vector<std::string> codes{"DE"};
    HasLanguage(LangCC("DE")); // registers the catalogues
    for (const QString& name : QDir(QStringLiteral(":/Trans/Trans"))
                                   .entryList({QStringLiteral("trans*.qm")}, QDir::Files, QDir::Name))
        codes.push_back(name.mid(5, 2).toStdString());
    return codes;
}

// A dialog opened as the program opens it: open runs its Show, which
// returns once the dialog named name has been checked and closed.
struct Opener
{
    const char* name;
    std::function<void()> open;
};

QString Tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The transfer of a measurement file that cannot be exported onto a stick
// that holds inStick (a folder when it ends in "/", else a file).
void OpenMeaCopy(const std::string& inStick)
{
    std::filesystem::create_directories("dev/sda1");
    std::filesystem::create_directories("mnt/usb-storage");
    std::filesystem::remove_all("dev/sda1/" + inStick);
    if (inStick.back() == '/')
        std::filesystem::create_directories("dev/sda1/" + inStick);
    else
        std::ofstream("dev/sda1/" + inStick) << "in the way";
    VZ::String filter = VZ::PATH_Merge(CFG::MeaFilesFolder, "D150601T101010A.mea");
    std::filesystem::create_directories(Platform::BoardPath(std::string(CFG::MeaFilesFolder)));
    std::ofstream(Platform::BoardPath(std::string(filter))) << "no measurement";
    DlgMeaCopy::Show(filter, MTF_EXPORT_CSV);
    std::filesystem::remove(Platform::BoardPath(std::string(filter)));
}

// The widest values the fields of each dialog take.
std::vector<Opener> Dialogs()
{
    static const VZ::DateTime late(28, 9, 2099, 23, 58, 30);
    std::vector<Opener> dialogs = {
        {"DlgQuestion",
         [] {
             DlgQuestion::Show(Tr("WndMain", "Ausgewählte Messung löschen?"), DlgQuestion::YES_NO,
                               DlgQuestion::UNUSED);
         }},
        {"DlgQuestion",
         [] {
             DlgQuestion::Show(Tr("WndMain", "Mehrfachmessung abbrechen?"), DlgQuestion::OK_CANCEL,
                               DlgQuestion::UNUSED);
         }},
        {"DlgStatement",
         [] {
             DlgStatement::Show(Tr("WndMain", "Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu "
                                              "starten)</i>"),
                                DlgStatement::UNUSED, true);
         }},
        {"DlgError",
         [] {
             DlgError::Show(Tr("WndJobRules", "Messung abgebrochen!\n\n") +
                                JobStateMachine::PrintStopCause(JobStateMachine::VALVE_FAILURE),
                            QStringLiteral("B-12-3"));
         }},
        {"DlgLowBatt", [] { DlgLowBatt::Show(Tr("WndMain", "Bitte Akku laden"), DlgLowBatt::UNUSED, true); }},
        {"DlgKeyboard",
         [] {
             QString word = QStringLiteral("Schaltfeld 12 West");
             DlgKeyboard::Show(Tr("WndMain", "Name der Messung oder Messstelle"), word, 40);
         }},
        {"DlgLanguage", [] { DlgLanguage::Show(); }},
        {"DlgDateTime",
         [] {
             DlgDateTimeInternal::SetStartTime(&late);
             DlgDateTime::Show();
             DlgDateTimeInternal::SetStartTime(nullptr);
         }},
        {"DlgShutdown", [] { DlgShutdown::Show(); }},
        {"DlgMeaStart",
         [] {
             // Both series on, with the widest count.
             settings.autoPumpBack = true;
             settings.autoMeaBEnabled = settings.autoMeaCEnabled = true;
             settings.autoMeaBCount = settings.autoMeaCCount = CFG::AutoMeasurementMax;
             JobStateMachine::Type type;
             DlgMeaStart::Show(type);
         }},
        {"DlgMeaResult", [] { DlgMeaResult::Show(SampleMea(1)); }},
        {"DlgMeaFollowUp", [] { DlgMeaFollowUp::Show(); }},
        {"DlgEmptyDepot",
         [] {
             JobStateMachine::Type type;
             DlgEmptyDepot::Show(type);
         }},
        {"DlgPlugUsbDev",
         [] {
             VZ::String mount;
             DlgPlugUsbDev::Show(mount);
         }},
        {"DlgSaveAs",
         [] {
             MeaTransFormat format = MTF_EXPORT_CSV;
             DlgSaveAs::Show(Tr("WndMain", "Alle vorhandenen %1 Messungen übertragen?").arg(CFG::MeaCapacity),
                             format, DlgSaveAs::UNUSED);
         }},
        // The transfer with its longest texts: a failed file, and a target
        // folder that cannot be made.
        {"DlgMeaCopy", [] { OpenMeaCopy("MeasurementsCSV/"); }},
        {"DlgMeaCopy", [] { OpenMeaCopy("MeasurementsCSV"); }},
        {"DlgSelftest", [] { DlgSelftest::Show(); }},
        {"DlgSelftest",
         [] {
             inspectionMode = true;
             DlgSelftest::Show();
             inspectionMode = false;
         }},
        {"DlgSensorInfo", [] { DlgSensorInfo::Show(); }},
        {"DlgSensorProfile",
         [] {
             MarloDev::SensorProfile p;
             p.type = MarloDev::SENSOR_HUM;
             p.version = SVersion(9, 9);
             p.unit = 3;
             p.rangeMin = -32000;
             p.rangeMax = 32000;
             p.manfDate = VZ::Date(28, 12, 2088);
             p.serial = VZ::String("WWWWWWWW");
             p.expectancy = 32000;
             p.calDate = VZ::Date(28, 12, 2088);
             p.calValidity = 32000 - 1;
             DlgSensorProfile::Show(p);
         }},
        {"DlgNameList",
         [] {
             QStringList list = {"UMSPANNWERK NORD SCHALTFELD 12", "MESSSTELLE 1"};
             QString word;
             DlgNameList::Show(list, word);
         }},
        {"DlgFileList",
         [] {
             QString text;
             DlgFileList::Show(Tr("DlgNameList", "Verfügbare Dateien"), {"MeaNameList.csv"}, text);
         }},
        {"DlgViewMea",
         [] {
             // A name wider than its column: the dialog at its widest.
             Mea mea = SampleMea(1);
             mea.name = QString(40, QLatin1Char('W'));
             mea.Save("D150601T101300A.mea");
             MeaHeader header;
             header.Setup("D150601T101300A.mea");
             DlgViewMea::Show(&header);
         }},
        {"DlgInnerPressWarning",
         [] {
             // Built directly: the stand-in device's pressure is balanced.
             DlgInnerPressWarning dlg;
             dlg.findChild<QLabel*>(QStringLiteral("pressValue"))->setText(QStringLiteral("101.3 kPa"));
             dlg.findChild<QLabel*>(QStringLiteral("pressDiagnosis"))
                 ->setText(Tr("DlgInnerPressWarning", "(zu niedrig)"));
             dlg.Run();
         }},
        {"DlgIPAdr",
         [] {
             VZ::String ip("010.000.000.001");
             DlgIPAdr::Show(ip);
         }},
        {"DlgSystemInfo", [] { DlgSystemInfo::Show(); }},
        {"DlgSystemInfo",
         [] {
             // The service controls, and every field at its widest.
             inspectionMode = true;
             DlgSystemInfo dlg;
             inspectionMode = false;
             const char* const widest[][2] = {
                 {"marloAppl", "0xff (V-.-)"},        {"marloBoard", "0xff (V-.-)"},
                 {"macAdr", "--.--.--.--.--.--"},     {"ipAdr", "255.255.255.255"},
                 {"relHumidityValue", "100 %"},       {"airPressureValue", "1100 hPa"},
                 {"supplyVoltageValue", "-3276.8 V"}, {"compOpTimeValue", "99999:59"},
                 {"pumpBackValue", "30000"},
             };
             for (const auto& field : widest)
                 dlg.findChild<QLabel*>(QLatin1String(field[0]))->setText(QLatin1String(field[1]));
             dlg.Run();
         }},
        {"DlgEvacuation",
         [] {
             DlgEvacuation dlg;
             dlg.findChild<QLabel*>(QStringLiteral("pressValue"))->setText(QStringLiteral("-14.69 psi"));
             dlg.Run();
         }},
        {"DlgFactorySettings", [] { DlgFactorySettings::Show(); }},
        {"DlgInspJobStart", [] { DlgInspJobStart::Show(); }},
    };
#if PRODUCT_PELLIX
    dialogs.push_back({"DlgGridPointArray2D", [] {
                           // The largest grid, with the widest numbers and a long tag.
                           Function2D grid;
                           grid.setAxisGridPoints({0, 12.345, 33.333, 55.555, 77.777, 100},
                                                  {500, 777.777, 999.999, 1111.111, 1333.333, 1500});
                           for (int iy = 0; iy < 6; ++iy)
                               for (int ix = 0; ix < 6; ++ix)
                                   grid.gridPointValue(ix, iy) = -9.999;
                           grid.tag() = QStringLiteral("Werkseinstellung Standort Hochalpen");
                           DlgGridPointArray2D::Show(grid);
                       }});
    dialogs.push_back({"DlgInfluenceO2Novec", [] {
                           // The widest numbers: two-digit points, negative
                           // corrections, the last one at its limit.
                           const auto v = [](double d) { return VZ::FixPnt3(d, VZ::ROUND); };
                           settings.influenceO2Novec =
                               InfluenceMatrix(v(-10), v(-3), v(18.88), v(-2.8), v(19.38), v(3), v(19.88),
                                               v(-3), v(25), v(0));
                           DlgInfluenceO2Novec::Show();
                       }});
#endif
    // Checked as it starts; last, as it leaves the device in its loader.
    dialogs.push_back({"DlgMDFirmware", [] { DlgMDFirmware::Show(); }});
    return dialogs;
}

// The viewer holds its value column to at most 350 pixels, so a name wider
// than that (the one that makes the viewer widest) is cut at its end.
bool CutByDesign(const QString& offender)
{
    return offender.startsWith(QStringLiteral("DlgViewMea/meaView: cell \"") + QString(40, QLatin1Char('W')));
}

class LayoutTest : public MainWindowFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(SelectLanguage(LangCC(GetParam().c_str())));
    }
    void TearDown() override
    {
        SelectLanguage(LangCC("DE"));
        MainWindowFixture::TearDown();
    }

    // Brings page to the front: each stack and tab widget above it shows
    // the way to it.
    void ShowPage(QWidget* page)
    {
        for (QWidget* w = page; w && w != window.get(); w = w->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
            if (!stack)
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
        // The layouts follow in posted events.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // With LAYOUT_SHOTS set to a folder, the test also saves the screen as
    // the operator sees it, as <Product>_<Code>_<name>.png: the main window
    // as it starts, and each dialog named in LAYOUT_SHOT_DIALOGS
    // (blank-separated) over it. Under a display of the board's size
    // (tools/screenshots runs the test on a virtual one) the picture is the
    // whole screen; offscreen it is the window alone.
    void Shot(QWidget& shown, const QString& name)
    {
        const QString folder = qEnvironmentVariable("LAYOUT_SHOTS");
        if (folder.isEmpty())
            return;
        if (&shown != window.get() &&
            !qEnvironmentVariable("LAYOUT_SHOT_DIALOGS").split(QLatin1Char(' ')).contains(name))
            return;
        // On a display of its own the window is drawn once the display
        // has shown it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown)) << name.toStdString();
        shown.repaint();
        QTest::qWait(100);
        QPixmap picture;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            picture = shown.grab();
        else
            picture = QGuiApplication::primaryScreen()->grabWindow(0);
        const QString file =
            QStringLiteral("%1/%2_%3_%4.png")
                .arg(folder, QStringLiteral(PRODUCT_NAME), QString::fromStdString(GetParam()), name);
        EXPECT_TRUE(picture.save(file, "PNG")) << file.toStdString();
    }

    // A stored measurement selected in the list, so that the preview beside
    // it shows its report; with inspection the window is built in inspection
    // mode (a key on the stick at start), with the widgets of that mode shown.
    void BuildWithMeasurement(bool inspection)
    {
        std::filesystem::create_directories(Platform::BoardPath(std::string(CFG::MeaFilesFolder)));
        SampleMea(1).Save("D150601T101300A.mea");
        std::filesystem::create_directories("dev/sda1");
        std::filesystem::create_directories("mnt/usb-storage");
        const std::string key = std::string("dev/sda1/") + CFG::InspKeyFileName;
        if (inspection)
            std::ofstream(key) << ValidInspKey();
        else
            std::filesystem::remove(key);
        Build();
        // The program selects its language once the window is built, and the
        // window sizes the list's columns for it then.
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(window.get(), &languageChange);
        ASSERT_EQ(inspectionMode, inspection);
        auto* list = window->findChild<QTableView*>(QStringLiteral("meaTable"));
        ASSERT_TRUE(list);
        // The list is filled by the second stage of the start.
        ASSERT_TRUE(RunUntil([&] { return list->model()->rowCount() > 0; }));
        ShowPage(list);
        const QModelIndex first = list->model()->index(0, 1);
        list->setCurrentIndex(first);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
    }

    // The offenders of every page of the window, and the widgets that hide
    // lines of a picture they are laid over.
    QStringList CheckEveryPage()
    {
        QStringList offenders;
        Collect(offenders, *window);
        for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
            for (int i = 0; i < stack->count(); ++i) {
                ShowPage(stack->widget(i));
                Collect(offenders, *window);
            }
        }
        for (const QWidget* w : window->findChildren<const QWidget*>()) {
            const QString picture = BackgroundPicture(w);
            if (!picture.isEmpty())
                offenders << LayoutCheck::HiddenDrawing(*w, QImage(picture));
        }
        return offenders;
    }

    // Adds the offenders of window that are not yet in all.
    static void Collect(QStringList& all, const QWidget& window)
    {
        for (const QString& offender : LayoutCheck::Check(window)) {
            if (!all.contains(offender))
                all << offender;
        }
    }
};

TEST_P(LayoutTest, EveryPageOfTheMainWindowFitsTheScreen)
{
    BuildWithMeasurement(false);
    ASSERT_EQ(window->size(), LayoutCheck::Screen().size());
    ShowPage(window->findChild<QWidget*>(QStringLiteral("tab0")));
    Shot(*window, QStringLiteral("WndMain"));
    const QStringList offenders = CheckEveryPage();
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

TEST_P(LayoutTest, EveryPageOfTheMainWindowFitsTheScreenInInspectionMode)
{
    BuildWithMeasurement(true);
    const QStringList offenders = CheckEveryPage();
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

TEST_P(LayoutTest, EveryDialogFitsTheScreen)
{
    Build();
    // The dialogs' own seconds, so that none closes before it is checked.
    clocks.Dialogs(0);
    QStringList offenders;
    for (const Opener& dialog : Dialogs()) {
        bool checked = false;
        // The window may show a box of its own meanwhile: the dialog is
        // checked once it is the one on top. A dialog that never opens
        // leaves the watch when its Show returns.
        const auto watching = std::make_shared<bool>(true);
        std::function<void()> check = [&, watching]() {
            if (!*watching)
                return;
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->objectName() != QLatin1String(dialog.name)) {
                QTimer::singleShot(1, [watching, &check] {
                    if (*watching)
                        check();
                });
                return;
            }
            for (const QString& offender : LayoutCheck::Check(*dlg)) {
                if (!offenders.contains(offender) && !CutByDesign(offender))
                    offenders << offender;
            }
            Shot(*dlg, QLatin1String(dialog.name));
            checked = true;
            dlg->reject();
        };
        QTimer::singleShot(0, check);
        dialog.open();
        *watching = false;
        EXPECT_TRUE(checked) << dialog.name;
        // Whatever a dialog opens after it closes, before the next one.
        RunUntil([&] { return !QApplication::activeModalWidget(); });
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
