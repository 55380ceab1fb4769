// The firmware image the program carries, the exchanges of one record, and
// the progress of a whole upgrade against the device stand-in (the faults of
// the device: DlgMDFirmwareDeviceTest).
#include "DlgMDFirmware.h"
#include "DialogFixture.h"
#include "MDFirmware.h"
#include "MDStandIn.h"
#include "PrintQString.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <vector>

namespace {

using DlgMDFirmwareInternal::ProgrammingMemRecord;
using DlgMDFirmwareInternal::VerifyingMemRecord;

// Records the values of the upgrade dialog's bar from its showing on, and
// what the dialog shows when its outcome's message opens over it.
class ShowWatch : public QObject
{
public:
    std::vector<int> values;
    int maximum = 0;
    struct
    {
        QString info, barText;
        int value = -1;
    } atOutcome;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        if (watched->objectName() == QLatin1String("DlgMDFirmware") && maximum == 0) {
            bar = watched->findChild<QProgressBar*>(QStringLiteral("progress"));
            info = watched->findChild<QLabel*>(QStringLiteral("infoText"));
            maximum = bar->maximum();
            values.push_back(bar->value());
            QObject::connect(bar, &QProgressBar::valueChanged, this, [this](int v) { values.push_back(v); });
        } else if (bar && watched->findChild<QLabel*>(QStringLiteral("body"))) {
            atOutcome = {info->text(), bar->text(), bar->value()};
        }
        return false;
    }

private:
    QProgressBar* bar = nullptr;
    QLabel* info = nullptr;
};

class DlgMDFirmwareTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        marloDev.AttachStandIn(device);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        device.ClearLog();
    }
    void TearDown() override
    {
        marloDev.CloseLine();
        DialogFixture::TearDown();
    }

    MemRecord Record(VZ::UInt32 loc, VZ::SInt32 num)
    {
        MemRecord rec = {loc, num, {}};
        for (int i = 0; i < 64; ++i)
            rec.data[i] = VZ::UInt08(0xA0 + i);
        return rec;
    }

    MDStandIn device;
};

// The records of the device's program: contiguous from location 0, 64
// bytes each but the last, as many bytes as the program has.
TEST(MDFirmwareImage, HasTheFormOfTheDevicesProgram)
{
#if PRODUCT_ORVANE
    const VZ::SInt32 records = 400, bytes = 25538;
#else
    const VZ::SInt32 records = 346, bytes = 22106;
#endif
    ASSERT_EQ(MDFW_DATA_TABLE_SIZE, records);
    EXPECT_EQ(MDFW_DATA_TABLE, &MDFW_MEM_RECORDS[0]);
    VZ::SInt32 total = 0;
    for (VZ::SInt32 i = 0; i < MDFW_DATA_TABLE_SIZE; ++i) {
        ASSERT_EQ(MDFW_DATA_TABLE[i].loc, VZ::UInt32(total)) << i;
        ASSERT_EQ(MDFW_DATA_TABLE[i].num, i + 1 < records ? 64 : bytes - 64 * (records - 1)) << i;
        total += MDFW_DATA_TABLE[i].num;
    }
    EXPECT_EQ(total, bytes);
}

TEST_F(DlgMDFirmwareTest, ARecordWithoutBytesNeedsNoExchange)
{
    for (VZ::SInt32 num : {0, -1}) {
        const MemRecord rec = Record(0x40, num);
        device.Silent(-1);
        EXPECT_TRUE(ProgrammingMemRecord(rec)) << num;
        EXPECT_TRUE(VerifyingMemRecord(rec)) << num;
        device.Silent(0);
    }
    EXPECT_TRUE(device.Writes().empty());
    EXPECT_TRUE(device.Reads().empty());
}

TEST_F(DlgMDFirmwareTest, ARecordIsWrittenAndReadBackByItsUsedBytes)
{
    const MemRecord rec = Record(0x63C0, 2);
    EXPECT_TRUE(ProgrammingMemRecord(rec));
    ASSERT_EQ(device.Writes().size(), 1u);
    EXPECT_EQ(device.Writes()[0], (MDStandIn::Write{0x63C0, {0xA0, 0xA1}}));
    // The bytes past num are no part of it.
    device.Set(0x63C2, {0x00});
    EXPECT_TRUE(VerifyingMemRecord(rec));
    EXPECT_EQ(device.Reads(), (std::vector<VZ::UInt32>{0x63C0}));

    device.Set(0x63C1, {0x00});
    EXPECT_FALSE(VerifyingMemRecord(rec));
    device.Silent(-1);
    EXPECT_FALSE(ProgrammingMemRecord(rec));
    device.Set(0x63C1, {0xA1});
    EXPECT_FALSE(VerifyingMemRecord(rec));
}

// The bar shows the records done in the current pass: up to one short of
// the count, 0 again when verifying begins; and all of them, full, once the
// upgrade shows it is complete.
TEST_F(DlgMDFirmwareTest, TheBarCountsTheRecordsOfEachPass)
{
    // Watched from the moment the dialog shows, before its first step.
    ShowWatch watch;
    qApp->installEventFilter(&watch);
    EXPECT_TRUE(DlgMDFirmware::Show());
    qApp->removeEventFilter(&watch);
    const std::vector<int>& values = watch.values;
    const int maximum = watch.maximum;
    EXPECT_EQ(maximum, MDFW_DATA_TABLE_SIZE);
    std::vector<int> want = {0};
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i < MDFW_DATA_TABLE_SIZE; ++i)
            want.push_back(i);
        want.push_back(pass == 0 ? 0 : MDFW_DATA_TABLE_SIZE);
    }
    EXPECT_EQ(values, want);
    EXPECT_EQ(watch.atOutcome.info, QStringLiteral("Abgeschlossen"));
    EXPECT_EQ(watch.atOutcome.value, MDFW_DATA_TABLE_SIZE);
    EXPECT_EQ(watch.atOutcome.barText, QStringLiteral("100%"));
    EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
    // Each record written once and read once.
    size_t writes = 0, reads = 0;
    for (const MDStandIn::Write& w : device.Writes())
        writes += w.loc < 0x10000;
    for (VZ::UInt32 loc : device.Reads())
        reads += loc < 0x10000;
    EXPECT_EQ(writes, size_t(MDFW_DATA_TABLE_SIZE));
    EXPECT_EQ(reads, size_t(MDFW_DATA_TABLE_SIZE));
}

// The upgrade by the build's facts: a board build that carries only the
// placeholder image writes nothing into the device, not even the command of
// its loader, and says why; the others write their image.
TEST_F(DlgMDFirmwareTest, ABoardBuildNeverWritesThePlaceholderImage)
{
    const struct
    {
        FirmwareBuild build;
        bool written;
    } cases[] = {
        {{true, true}, false}, // the board's compile check
        {{true, false}, true}, // the board with the product's image
        {{false, true}, true}, // the host, against the simulated device
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "board " << c.build.board << ", placeholder " << c.build.placeholderImage);
        ASSERT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        device.ClearLog();
        QString box;
        WhenOpen([&box](QDialog& dlg) {
            if (auto* body = dlg.findChild<QLabel*>(QStringLiteral("body")))
                box = body->text();
        });
        testing::internal::CaptureStdout();
        SetFirmwareBuild(c.build);
        const bool result = DlgMDFirmware::Show();
        ResetFirmwareBuild();
        const std::string log = testing::internal::GetCapturedStdout();

        size_t imageWrites = 0;
        for (const MDStandIn::Write& w : device.Writes())
            imageWrites += w.loc < 0x10000;
        EXPECT_EQ(result, c.written);
        EXPECT_EQ(imageWrites, c.written ? size_t(MDFW_DATA_TABLE_SIZE) : 0u);
        EXPECT_EQ(log.find("Firmware upgrade skipped (placeholder image)") != std::string::npos, !c.written)
            << log;
        if (!c.written) {
            EXPECT_TRUE(device.Writes().empty());
            EXPECT_EQ(box, QStringLiteral("Keine Firmware zur Aktualisierung vorhanden"));
            EXPECT_EQ(marloDev.GetMode(), MarloDev::MODE_APPL);
        }
    }
    // The tests' own build is the host's.
    EXPECT_FALSE(GetFirmwareBuild().board);
}

} // namespace
