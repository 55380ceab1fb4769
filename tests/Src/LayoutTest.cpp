// The program as the operator sees it on the board's 800 x 480 screen, with
// the program's pictures, font and style sheets: every page and tab of the
// main window and every dialog, in every language listed below. A widget off
// the screen, a text too large for its widget or a spin box value hidden
// behind its arrows is reported by name (LayoutCheck.h).
//
// A new dialog joins by a line in Dialogs(); a language by its code in
// Languages.
#include "DlgDateTime.h"
#include "DlgEmptyDepot.h"
#include "DlgError.h"
#include "DlgEvacuation.h"
#include "DlgFileList.h"
#include "DlgInnerPressWarning.h"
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
#include "DlgViewMea.h"
#include "Language.h"
#include "LayoutCheck.h"
#include "MainWindowFixture.h"
#include "MeaHeader.h"
#include "MeaSample.h"
#include "Platform.h"
#include "VZFile.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

namespace {

const char* const Languages[] = {"DE"};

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
    return {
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
        {"DlgEvacuation",
         [] {
             DlgEvacuation dlg;
             dlg.findChild<QLabel*>(QStringLiteral("pressValue"))->setText(QStringLiteral("-14.69 psi"));
             dlg.Run();
         }},
        // Checked as it starts; last, as it leaves the device in its loader.
        {"DlgMDFirmware", [] { DlgMDFirmware::Show(); }},
    };
}

class LayoutTest : public MainWindowFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(SelectLanguage(LangCC(GetParam())));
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
    Build();
    ASSERT_EQ(window->size(), LayoutCheck::Screen().size());
    QStringList offenders;
    Collect(offenders, *window);
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        for (int i = 0; i < stack->count(); ++i) {
            ShowPage(stack->widget(i));
            Collect(offenders, *window);
        }
    }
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
            Collect(offenders, *dlg);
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

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, ::testing::ValuesIn(Languages));

} // namespace
