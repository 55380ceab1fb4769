/*
 * Runs the real DlgPlugUsbDev calls against a BoardRoot tree in which a directory under dev plays
 * a plugged stick and a plain file does not count. Show blocks until it has an answer, so a test
 * that expects a window arms Watch first, and its timer then works inside the event loop of that
 * window. What Watch saw comes back through prompted and statements, which the test reads after
 * Show has returned. The captured standard output is the log that the tests compare.
 */
#include "DlgPlugUsbDev.h"
#include "BoardRoot.h"
#include "DialogFixture.h"
#include "LogTag.h"
#include "SysServices.h"

#include <QLabel>
#include <QTimer>
#include <functional>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

class DlgPlugUsbDevTest : public DialogFixture
{
protected:
    // The mount point check is forgotten before every test, so that nothing remembered from one
    // test's tree is applied to the next one's.
    void SetUp() override
    {
        DialogFixture::SetUp();
        SysServicesInternal::ForgetMountPointCheck();
    }
    // Unmounts while root still exists, as members outlive TearDown. It also runs after tests that
    // mounted nothing.
    void TearDown() override
    {
        Unmount("/mnt/usb-storage/");
        DialogFixture::TearDown();
    }

    // Watches what opens while Show runs: whether the prompt was shown (then
    // onPrompt acts on it once), and the texts of the statements, which it
    // closes. It polls as long as the test runs.
    void Watch(std::function<void(QDialog&)> onPrompt)
    {
        // The watcher is the context object of the shot: when the fixture destroys it, a pending
        // shot is dropped, and the captured this is not used after its end.
        QTimer::singleShot(1, &watcher, [this, onPrompt]() {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dlg && dlg->objectName() == QLatin1String("DlgPlugUsbDev")) {
                // The prompt stays open over many polls; prompted is set after the first, so
                // onPrompt does not act again.
                if (!prompted && onPrompt)
                    onPrompt(*dlg);
                prompted = true;
            } else if (dlg) {
                // Any other modal dialog is taken for a statement with a label named "body". Its
                // text is copied before the close.
                statements << dlg->findChild<QLabel*>(QStringLiteral("body"))->text();
                dlg->close();
            }
            // A single shot has to be armed again after each poll, also when no dialog was open.
            Watch(onPrompt);
        });
    }

    BoardRoot root;
    QObject watcher;
    bool prompted = false;
    QStringList statements;
};

} // namespace

TEST_F(DlgPlugUsbDevTest, APluggedStickIsMountedWithoutPrompt)
{
    // The first stick by name, partitions before whole disks; only sticks count.
    root.MakeDir("dev/sdb1");
    // Created after sdb1, so the result must come from the order of names, not of creation.
    root.MakeDir("dev/sda1");
    root.MakeDir("dev/sda");
    root.WriteFile("dev/sda1/key", "a1");
    root.WriteFile("dev/sdaa", "not a stick");
    root.MakeDir("mnt/usb-storage");
    // A text that is already there shows that Show replaces it.
    VZ::String mntPoint("stale");
    CaptureStdout();
    const bool mounted = DlgPlugUsbDev::Show(mntPoint);
    const std::string log = GetCapturedStdout();
    EXPECT_TRUE(mounted);
    EXPECT_EQ(std::string(mntPoint), "/mnt/usb-storage/");
    // The content "a1" proves which stick is behind the mount point.
    EXPECT_EQ(root.ReadFile("mnt/usb-storage/key"), "a1");
    EXPECT_EQ(log, Tag + "Device node \"/dev/sda1\" utilized\n" + Tag +
                       "Host: mount /dev/sda1 /mnt/usb-storage/ vfat sync nosuid nodev noexec\n" + Tag +
                       "Device \"/dev/sda1\" mounted to \"/mnt/usb-storage/\"\n");
}

TEST_F(DlgPlugUsbDevTest, GetDevNodeFallsBackToWholeDisks)
{
    EXPECT_EQ(std::string(DlgPlugUsbDev::GetDevNode()), "");
    // As a plain file sda1 is no stick, so no partition is left and the disks are compared: sdb
    // wins over sdc.
    root.WriteFile("dev/sda1", "");
    root.MakeDir("dev/sdc");
    root.MakeDir("dev/sdb");
    EXPECT_EQ(std::string(DlgPlugUsbDev::GetDevNode()), "/dev/sdb");
}

TEST_F(DlgPlugUsbDevTest, AStickPluggedWhileThePromptIsOpenIsMounted)
{
    root.MakeDir("mnt/usb-storage");
    SetDlgSecond(20); // time for the watcher to act before the wait is over
    // The stick appears only once the prompt is up, so the first lookup must fail.
    Watch([this](QDialog&) { root.MakeDir("dev/sda1"); });
    VZ::String mntPoint;
    EXPECT_TRUE(DlgPlugUsbDev::Show(mntPoint));
    EXPECT_TRUE(prompted);
    EXPECT_EQ(std::string(mntPoint), "/mnt/usb-storage/");
    EXPECT_TRUE(statements.isEmpty());
}

TEST_F(DlgPlugUsbDevTest, CancelIsSilent)
{
    SetDlgSecond(20);
    Watch([](QDialog& dlg) { Click(dlg, "buttonCancel"); });
    VZ::String mntPoint("stale");
    CaptureStdout();
    const bool mounted = DlgPlugUsbDev::Show(mntPoint);
    // The empty log separates a cancel from a time-out, which writes two lines.
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_FALSE(mounted);
    EXPECT_TRUE(prompted);
    EXPECT_TRUE(mntPoint.IsEmpty());
    EXPECT_TRUE(statements.isEmpty());
}

TEST_F(DlgPlugUsbDevTest, NoStickWithinTheWaitIsReported)
{
    // The seconds are 1 ms: the 31 ticks of the wait pass at once.
    Watch(nullptr);
    VZ::String mntPoint;
    CaptureStdout();
    const bool mounted = DlgPlugUsbDev::Show(mntPoint);
    EXPECT_EQ(GetCapturedStdout(),
              Tag + "Timeout mounting usb device\n" + Tag + "No USB storage device found\n");
    EXPECT_FALSE(mounted);
    EXPECT_TRUE(mntPoint.IsEmpty());
    // Comparing the whole list also proves that just one message came up.
    EXPECT_EQ(statements, QStringList{QStringLiteral("Kein USB Wechseldatenträger gefunden")});
}

TEST_F(DlgPlugUsbDevTest, AFailedMountIsReported)
{
    root.MakeDir("dev/sda1");
    root.MakeDir("mnt/usb-storage");
    // Makes the mount command for this node fail although node and mount point both exist.
    root.WriteFile("platform.fail", "mount /dev/sda1\n");
    // There is no action for the prompt, but the watcher is still needed to record and close the
    // failure message.
    Watch(nullptr);
    VZ::String mntPoint;
    CaptureStdout();
    const bool mounted = DlgPlugUsbDev::Show(mntPoint);
    const std::string log = GetCapturedStdout();
    EXPECT_FALSE(mounted);
    EXPECT_NE(log.find(Tag + "Mount failed: "), std::string::npos) << log;
    EXPECT_NE(log.find(Tag + "Device \"/dev/sda1\" mount error\n"), std::string::npos) << log;
    // The node was looked up once: nothing polls behind the failure's box.
    const std::string found = Tag + "Device node \"/dev/sda1\" utilized";
    // The first and the last match are at the same position only if the text occurs once.
    EXPECT_EQ(log.find(found), log.rfind(found)) << log;
    EXPECT_TRUE(mntPoint.IsEmpty());
    EXPECT_FALSE(prompted);
    EXPECT_EQ(statements,
              QStringList{QStringLiteral("Fehler ...\n\nKein Zugriff auf USB Wechseldatenträger")});
}
