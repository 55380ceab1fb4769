// The transfer dialog over the transfer's steps: what it shows in each state
// (texts, progress, button), the steps driven by its own 1 ms timer, the
// result, and the stick mounted and unmounted through the platform layer in
// pairs on every way out. The transfer's own rules (files, formats, failures)
// are MeaCopy's and tested there.
#include "DlgMeaCopy.h"
#include "BoardRoot.h"
#include "Conf.h"
#include "DialogFixture.h"
#include "LogTag.h"
#include "MeaSample.h"
#include "Platform.h"
#include "SysServices.h"
#include "VZFile.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// What the dialog shows.
struct CopyShown
{
    bool infoVisible = false;
    QString info;
    QString action;
    bool progressEnabled = false;
    int progress = 0;
    int progressMax = 0;
    QString button;

    // Reads the dialog's children by object name, so dlg has to be the transfer dialog;
    // CloseWhenSettled checks the dialog's own name before it calls this.
    static CopyShown Of(QDialog& dlg)
    {
        CopyShown s;
        auto* info = dlg.findChild<QLabel*>("infoText");
        // isHidden rather than isVisible: a child of a dialog that was never opened is not
        // visible, yet the tests that build the dialog without opening it expect infoVisible to be
        // true.
        s.infoVisible = !info->isHidden();
        s.info = info->text();
        s.action = dlg.findChild<QLabel*>("actionText")->text();
        auto* bar = dlg.findChild<QProgressBar*>("copyProgress");
        s.progressEnabled = bar->isEnabled();
        s.progress = bar->value();
        s.progressMax = bar->maximum();
        s.button = dlg.findChild<QPushButton*>("exitButton")->text();
        return s;
    }
};

// Sets up a board root with the measurement folder, a directory that plays the stick (dev/sda1)
// and the mount point. A test either runs the blocking Show with CloseWhenSettled armed
// beforehand, or mounts the stick itself, builds the dialog and calls OnCopy step by step. Files
// that reach the stick are then looked up under dev/sda1.
class DlgMeaCopyTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        SysServicesInternal::ForgetMountPointCheck();
        root.MakeDir(MeaFolder());
        root.MakeDir("dev/sda1");
        root.MakeDir("mnt/usb-storage");
    }
    void TearDown() override
    {
        // A shot still pending from CloseWhenSettled then returns without arming the next one.
        watching = false;
        // Covers a test that ended early with the stick still mounted; the result is ignored
        // because usually nothing is mounted any more.
        Platform::Unmount(MountPoint, MNT_FORCE);
        DialogFixture::TearDown();
    }

public:
    // Also for the preparations of the table cases.
    static std::string MeaFolder() { return Platform::BoardPath(std::string(CFG::MeaFilesFolder)); }
    static VZ::String AllMea() { return VZ::PATH_Merge(CFG::MeaFilesFolder, "*.mea"); }

    // Saves n measurements; their names in the order the folder lists them,
    // which is the order of the transfer.
    std::vector<std::string> SaveMeas(int n)
    {
        // The number fills one digit of the date in the name (1 gives D150601T101010A.mea), so the
        // names keep one length only for n up to 9.
        for (int i = 1; i <= n; ++i)
            EXPECT_TRUE(
                SampleMea(i).Save(VZ::String(("D15060" + std::to_string(i) + "T101010A.mea").c_str())));
        // The order is read back from the folder instead of being assumed, so names[1] really is
        // the second file to be transferred.
        VZ::List<VZ::FileInfo> list;
        VZ::DIR_List(Platform::BoardPath(AllMea()), list, VZ::DIR_FILES);
        std::vector<std::string> names;
        for (VZ::List<VZ::FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next())
            names.push_back(VZ::PATH_GetFile(h.Entry().pathFile).Adr());
        return names;
    }
    // Changes one value of a saved file in place: its signature no longer
    // matches, it loads as MODIFIED.
    void Modify(const std::string& name)
    {
        // Opened for reading and writing together, which keeps the content; opening for output
        // alone would truncate the file.
        std::fstream f(MeaFolder() + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const size_t key = text.find("M-RelHumidity");
        ASSERT_NE(key, std::string::npos);
        // The position just after the first quote that follows the key, which is the first
        // character of the value.
        const size_t at = text.find('"', key) + 1;
        f.seekp(std::streamoff(at));
        // Overwrites a single byte, so the file keeps its length. The sample's value must not
        // already begin with 5 there, or nothing would change.
        f.put('5');
    }

protected:
    // Watches the transfer dialog while Show runs: once it has come to rest
    // (its button reads "Schliessen", or a failure is shown) it records what
    // it shows in shown and clicks its button. Any other box is closed.
    void CloseWhenSettled()
    {
        // Must be called before Show, which blocks in the dialog's own event loop; the shots fire
        // inside that loop. Each shot looks once and arms the next, until the dialog has settled
        // or TearDown clears watching.
        watching = true;
        QTimer::singleShot(1, &watcher, [this] {
            if (!watching)
                return;
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && dlg->objectName() == QLatin1String("DlgMeaCopy")) {
                const CopyShown s = CopyShown::Of(*dlg);
                // The button alone does not tell: after a failure in the middle of the transfer it
                // still reads "Abbrechen", and only the info text shows that nothing more will
                // come.
                if (s.button == QLatin1String("Schliessen") ||
                    s.info == QStringLiteral("Kopiervorgang abgebrochen ...")) {
                    // Everything is recorded before the click, because the click ends the dialog
                    // and lets Show return.
                    shown = s;
                    settled = true;
                    watching = false;
                    Click(*dlg, "exitButton");
                    return;
                }
            } else if (dlg) {
                // The names are kept so that a test can check that no other box came up; rejecting
                // the box keeps Show from waiting for a user.
                others << dlg->objectName();
                dlg->reject();
            }
            CloseWhenSettled();
        });
    }

    bool Mounted() const
    {
        // lstat, not stat: a mounted stick appears as a symbolic link at the mount point, and stat
        // would follow it and report the directory behind it.
        struct stat st;
        return ::lstat(root("mnt/usb-storage").c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

public:
    // Public because the table's preparations reach it through a DlgMeaCopyTest reference, which
    // gives a derived test class no access to protected members.
    BoardRoot root;

protected:
    QObject watcher;
    bool watching = false;
    // Has to be checked before shown is read: without a settled dialog, shown holds its defaults
    // or the values of an earlier run.
    bool settled = false;
    CopyShown shown;
    QStringList others;
};

} // namespace

TEST_F(DlgMeaCopyTest, NativeCopiesRunToTheEndAndSchliessenGivesTrue)
{
    const std::vector<std::string> names = SaveMeas(3);
    Modify(names[1]); // a native copy takes the file whatever its signature
    // A file of the same name already on the stick, which the transfer has to replace; the byte
    // comparison below would fail if it stayed.
    root.WriteFile("dev/sda1/Measurements/" + names[0], "an older copy");
    CloseWhenSettled();
    VZ::String filter = AllMea();
    CaptureStdout();
    const bool copied = DlgMeaCopy::Show(filter, MTF_SAVE_NATIVE);
    const std::string log = GetCapturedStdout();
    EXPECT_TRUE(copied);
    ASSERT_TRUE(settled);
    EXPECT_FALSE(shown.infoVisible);
    EXPECT_EQ(shown.action, QStringLiteral("Kopiervorgang abgeschlossen"));
    EXPECT_TRUE(shown.progressEnabled);
    EXPECT_EQ(shown.progress, 3);
    EXPECT_EQ(shown.progressMax, 3);
    for (const std::string& name : names)
        EXPECT_EQ(root.ReadFile("dev/sda1/Measurements/" + name), root.ReadFile(MeaFolder() + "/" + name))
            << name;
    // One mount followed by one unmount.
    EXPECT_EQ(root.MountRecord(), "mu");
    EXPECT_FALSE(Mounted());
    // Position 0: the log has to begin with this line.
    EXPECT_EQ(log.find(Tag + "Transfer measurements\n"), 0u) << log;
    EXPECT_NE(log.find(Tag + "Measurement files copied: 3\n"), std::string::npos) << log;
    EXPECT_TRUE(others.isEmpty());
}

TEST_F(DlgMeaCopyTest, EachWayToAFalseResultShowsWhyAndReleasesTheStick)
{
    const struct
    {
        const char* what;
        MeaTransFormat format;
        std::function<void(DlgMeaCopyTest&)> prepare;
        const char* info; // empty: hidden
        const char* action;
        // The file being tried counts as well: a failure at the second of three leaves the bar at
        // 2, one at the first leaves it at 1.
        int progress; // value of the bar, enabled; -1: disabled at 0
        const char* button;
        bool firstExported; // the export of the first file is on the stick
        const char* logLine;
    } cases[] = {
        {"a modified second of three as CSV", MTF_EXPORT_CSV,
         [](DlgMeaCopyTest& t) { t.Modify(t.SaveMeas(3)[1]); }, "Kopiervorgang abgebrochen ...",
         "Fehler bei Übertragung der Messung", 2, "Abbrechen", true, "Error saving file "},
        {"a full stick, native", MTF_SAVE_NATIVE,
         [](DlgMeaCopyTest& t) {
             t.SaveMeas(2);
             // Makes writes below /dev/sda1/ fail in the platform layer, which the dialog has to
             // report as a full stick.
             t.root.WriteFile("platform.fail", "write /dev/sda1/\n");
         },
         "Kopiervorgang abgebrochen ...", "Wechseldatenträger ist voll", 1, "Abbrechen", false,
         "Transfer error. No left space left on device\n"},
        {"a full stick, CSV", MTF_EXPORT_CSV,
         [](DlgMeaCopyTest& t) {
             t.SaveMeas(2);
             t.root.WriteFile("platform.fail", "write /dev/sda1/\n");
         },
         "Kopiervorgang abgebrochen ...", "Wechseldatenträger ist voll", 1, "Abbrechen", false,
         "Transfer error. No left space left on device\n"},
        {"no measurement", MTF_EXPORT_CSV, [](DlgMeaCopyTest&) {}, "", "Keine Messungen vorhanden", -1,
         "Schliessen", false, "No measurements to transfer\n"},
        {"no target folder", MTF_SAVE_NATIVE,
         [](DlgMeaCopyTest& t) {
             t.SaveMeas(1);
             // A plain file under the target folder's name, so the folder cannot be created.
             t.root.WriteFile("dev/sda1/Measurements", "a file in the way");
         },
         "Fehler auf Wechseldatenträger:", "Zielverzeichnis kann nicht erstellt werden", -1, "Schliessen",
         false, "Error creating folder \""},
        {"measurement folder unreadable", MTF_SAVE_NATIVE,
         [](DlgMeaCopyTest& t) { std::filesystem::remove_all(t.root(MeaFolder())); }, "Fehler ...",
         "Kein Zugriff auf Messdateien\n", -1, "Schliessen", false, "Error reading folder "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty folders. The failure order of an earlier case has to go
        // before prepare runs, or it would hit this case too, and the old log has to go because a
        // single "mu" is expected per case.
        std::filesystem::remove_all(root(MeaFolder()));
        std::filesystem::remove_all(root("dev/sda1"));
        std::filesystem::remove(root("platform.fail"));
        std::filesystem::remove(root("platform.log"));
        root.MakeDir(MeaFolder());
        root.MakeDir("dev/sda1");
        c.prepare(*this);
        std::vector<std::string> names;
        VZ::List<VZ::FileInfo> list;
        VZ::DIR_List(Platform::BoardPath(AllMea()), list, VZ::DIR_FILES);
        for (VZ::List<VZ::FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next())
            names.push_back(VZ::PATH_GetFile(h.Entry().pathFile).Adr());

        // shown is not cleared between cases, so this flag is what proves that its values belong
        // to this one.
        settled = false;
        CloseWhenSettled();
        VZ::String filter = AllMea();
        CaptureStdout();
        const bool copied = DlgMeaCopy::Show(filter, c.format);
        const std::string log = GetCapturedStdout();
        EXPECT_FALSE(copied);
        ASSERT_TRUE(settled);
        EXPECT_EQ(shown.infoVisible, *c.info != '\0');
        if (*c.info) {
            EXPECT_EQ(shown.info, QString::fromUtf8(c.info));
        }
        EXPECT_EQ(shown.action, QString::fromUtf8(c.action));
        EXPECT_EQ(shown.progressEnabled, c.progress >= 0);
        // -1 stands for a disabled bar, whose value is expected to be 0.
        EXPECT_EQ(shown.progress, std::max(c.progress, 0));
        EXPECT_EQ(shown.button, QString::fromUtf8(c.button));
        // Some of the expected lines are only beginnings, since a path follows them, hence the
        // search for a part.
        EXPECT_NE(log.find(Tag + c.logLine), std::string::npos) << log;
        EXPECT_EQ(root.MountRecord(), "mu");
        EXPECT_FALSE(Mounted());
        EXPECT_TRUE(others.isEmpty());

        const std::string folder = std::string("dev/sda1/") + MeaCopy::TargetFolder(c.format);
        std::vector<std::string> onStick;
        // The target folder may be missing, or be the plain file of the "no target folder" case;
        // directory_iterator would throw on either.
        if (std::filesystem::is_directory(root(folder)))
            for (const auto& e : std::filesystem::directory_iterator(root(folder)))
                onStick.push_back(e.path().filename().string());
        if (!c.firstExported) {
            EXPECT_TRUE(onStick.empty()) << "no partial file";
        } else {
            // The exports before the failing file, whole.
            const std::string csv = names[0].substr(0, names[0].size() - 3) + "csv";
            // Exactly one file: the failing second one left nothing behind, and the third was not
            // exported after it.
            EXPECT_EQ(onStick, std::vector<std::string>{csv});
            const std::string bytes = root.ReadFile(folder + "/" + csv);
            // rfind with position 0 can match only at the very start, so any bytes before the
            // first section would make it fail.
            EXPECT_EQ(bytes.rfind("\"Sektion\",\"Allgemein\"\r\n", 0), 0u) << "no byte-order mark";
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        }
    }
}

TEST_F(DlgMeaCopyTest, StepByStepAndCancelledBetweenTwoFiles)
{
    const std::vector<std::string> names = SaveMeas(3);
    // Show is not used here, so the test does the mounting itself; the dialog does the unmounting.
    ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    // Built without being opened: its steps come only when called by name.
    DlgMeaCopy dlg(AllMea(), MTF_SAVE_NATIVE, MountPoint);
    CopyShown s = CopyShown::Of(dlg);
    EXPECT_TRUE(s.infoVisible);
    EXPECT_EQ(s.info, QStringLiteral("3 Messungen werden übertragen ..."));
    EXPECT_EQ(s.action, QString());
    EXPECT_TRUE(s.progressEnabled);
    EXPECT_EQ(s.progress, 0);
    EXPECT_EQ(s.progressMax, 3);
    EXPECT_EQ(s.button, QStringLiteral("Abbrechen"));
    EXPECT_EQ(dlg.findChild<QLabel*>("headerTxt")->text(), QStringLiteral("Daten übertragen"));

    // The dialog lives in this thread, so the call is direct and the step is complete when it
    // returns. One call copies one file.
    QMetaObject::invokeMethod(&dlg, "OnCopy");
    s = CopyShown::Of(dlg);
    EXPECT_EQ(s.action, QString::fromStdString(names[0]));
    EXPECT_EQ(s.progress, 1);
    EXPECT_EQ(s.button, QStringLiteral("Abbrechen"));

    bool rejected = false;
    QObject::connect(&dlg, &QDialog::rejected, [&] { rejected = true; });
    Click(dlg, "exitButton");
    EXPECT_TRUE(rejected);
    EXPECT_FALSE(Mounted()) << "released at the button";
    // A step scheduled before the tap finds the stick gone.
    QMetaObject::invokeMethod(&dlg, "OnCopy");
    EXPECT_EQ(CopyShown::Of(dlg).progress, 1);
    EXPECT_TRUE(root.Exists("dev/sda1/Measurements/" + names[0]));
    EXPECT_FALSE(root.Exists("dev/sda1/Measurements/" + names[1]));
    // Still a single unmount: the late step did not release the stick a second time.
    EXPECT_EQ(root.MountRecord(), "mu");
}

TEST_F(DlgMeaCopyTest, OneMeasurementAndThePlaceOfTheDialog)
{
    const std::vector<std::string> names = SaveMeas(2);
    ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
    // A full path instead of a pattern, so only one of the two saved files matches and the text is
    // in the singular.
    DlgMeaCopy dlg(VZ::PATH_Merge(CFG::MeaFilesFolder, names[1].c_str()), MTF_EXPORT_CSV, MountPoint);
    EXPECT_EQ(CopyShown::Of(dlg).info, QStringLiteral("Messung wird übertragen ..."));
    EXPECT_EQ(dlg.parentWidget(), &parent);
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dlg.size(), QSize(296, 280));
    EXPECT_EQ(dlg.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    // With a single file the first step is also the last: it copies, releases the stick and turns
    // the button to "Schliessen".
    QMetaObject::invokeMethod(&dlg, "OnCopy");
    const CopyShown s = CopyShown::Of(dlg);
    EXPECT_EQ(s.action, QStringLiteral("Kopiervorgang abgeschlossen"));
    EXPECT_EQ(s.button, QStringLiteral("Schliessen"));
    EXPECT_FALSE(Mounted()) << "released after the last file";
    EXPECT_TRUE(root.Exists("dev/sda1/MeasurementsCSV/" + names[1].substr(0, names[1].size() - 3) + "csv"));
    bool accepted = false;
    QObject::connect(&dlg, &QDialog::accepted, [&] { accepted = true; });
    Click(dlg, "exitButton");
    // The same button accepts here and rejects in the cancelled transfer above; what it does
    // depends on whether the transfer has finished.
    EXPECT_TRUE(accepted);
}

TEST_F(DlgMeaCopyTest, NoTransferFormatAndNoStickGiveFalse)
{
    SaveMeas(1);
    VZ::String filter = AllMea();
    CaptureStdout();
    // A value outside the transfer formats; Show has to turn it down before it touches the
    // platform layer, as the empty record below shows.
    const bool copied = DlgMeaCopy::Show(filter, MeaTransFormat(2));
    EXPECT_EQ(GetCapturedStdout(), "") << "no dialog, no stick";
    EXPECT_FALSE(copied);
    EXPECT_TRUE(root.PlatformRecord().empty());

    // The stick prompt cancelled: no transfer dialog.
    std::filesystem::remove_all(root("dev/sda1"));
    SetDlgSecond(1000000);
    // Armed before Show, which blocks until the prompt is closed.
    WhenOpen([](QDialog& dlg) { Click(dlg, "buttonCancel"); });
    EXPECT_FALSE(DlgMeaCopy::Show(filter, MTF_SAVE_NATIVE));
    // Nothing was mounted, so there is nothing to release either.
    EXPECT_EQ(root.MountRecord(), "");
}
