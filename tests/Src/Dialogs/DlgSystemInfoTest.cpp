// The system information against the device stand-in behind the global
// driver and a board root with its network interface: the field texts, the
// device's fields from the first refresh on (nothing asked of a device that
// is not connected), the addresses and their change through the keypad as
// the host layer records it, and the service controls of inspection mode.
#include "DlgSystemInfo.h"
#include "DialogFixture.h"

#include "BoardRoot.h"
#include "Globals.h"
#include "MDMap.h"
#include "MDStandIn.h"
#include "ModalScript.h"
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

#if PRODUCT_ORVANE
// What the dialog shows for the program and board of the product being built, and for the device's
// program; the tests compare these texts exactly, down to the two spaces before the bracket.
const char* const hmiAppl = "Orvane  (V1.81)";
const char* const hmiBoard = "10";
const char* const marloAppl = "0x10 (V5.4)";
#elif PRODUCT_PELLIX
const char* const hmiAppl = "Pellix  (V05.00)";
const char* const hmiBoard = "20";
const char* const marloAppl = "0x37 (V6.3)";
#else
const char* const hmiAppl = "Tavrin  (V3.00)";
const char* const hmiBoard = "20";
const char* const marloAppl = "0x37 (V6.3)";
#endif

TEST(SystemInfoText, DeviceIdentification)
{
    const struct
    {
        // The type appears as lower-case hex with at least two digits, so 14 becomes 0x0e. A
        // missing version gives dashes inside its brackets, whereas a missing type replaces the
        // whole text, even if the version is known.
        VZ::SInt32 type;
        SVersion version;
        const char* text;
    } cases[] = {
        {16, SVersion(5, 4), "0x10 (V5.4)"},  {55, SVersion(6, 3), "0x37 (V6.3)"},
        {14, SVersion(1, 0), "0x0e (V1.0)"},  {255, SVersion(), "0xff (V-.-)"},
        {VZ::INVALID, SVersion(5, 4), "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SystemInfoText::DevId(c.type, c.version).toStdString(), c.text);
    }
}

TEST(SystemInfoText, OperatingTimeInHoursAndMinutes)
{
    const struct
    {
        // Hours are the minutes divided by 60 and do not turn into days: 1445 is 24 times 60 and 5
        // over, shown as 24:05. The largest value here, 5999999, is 99999 hours and 59 minutes.
        VZ::SInt32 minutes;
        const char* text;
    } cases[] = {
        {0, "0:00"},     {59, "0:59"},          {60, "1:00"},
        {1445, "24:05"}, {5999999, "99999:59"}, {VZ::INVALID, "--:--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(SystemInfoText::OperatingTime(c.minutes).toStdString(), c.text);
    }
}

class DlgSystemInfoTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The inspection mode is a global that outlives the test, so its value is kept here and
        // put back in TearDown.
        savedInspectionMode = inspectionMode;
        inspectionMode = false;
        root.WriteFile("sys/class/net/eth0/address", "00:1a:2b:3c:4d:ef\n");
        root.WriteFile("sys/class/net/eth0/inet", "192.168.1.10\n");
        // The line with a changed address is stored in this folder; without it the change fails,
        // as a later test shows by removing it.
        root.MakeDir("etc");
        marloDev.AttachStandIn(dev);
    }
    void TearDown() override
    {
        marloDev.CloseLine();
        inspectionMode = savedInspectionMode;
        DialogFixture::TearDown();
    }

    void Connect(MarloDev::Mode mode = MarloDev::MODE_APPL)
    {
        // A failed assertion leaves only this helper and not the test that called it; the sweep is
        // then skipped and the test runs on.
        ASSERT_TRUE(marloDev.Connect(mode));
        marloDev.Sweep();
    }

    static QString Text(QDialog& dlg, const char* name)
    {
        auto* label = dlg.findChild<QLabel*>(QLatin1String(name));
        // A missing label counts as a failure but does not end the test, and the empty text
        // returned lets the remaining checks run.
        EXPECT_TRUE(label) << name;
        return label ? label->text() : QString();
    }
    // Runs one refresh at once, without waiting for the dialog's timer.
    static void Tick(QDialog& dlg) { QMetaObject::invokeMethod(&dlg, "OnTimeout"); }
    // Gives a null pointer when there is no such button, and the callers use the result unchecked,
    // so a renamed button crashes the test.
    static QToolButton* Button(QDialog& dlg, const char* name)
    {
        return dlg.findChild<QToolButton*>(QLatin1String(name));
    }

    // The device's storings entry: pump-back count and compressor seconds.
    void SetStorings(VZ::SInt32 pumpBacks, VZ::SInt32 compSeconds)
    {
        // The casts let a test store values that are no valid counts: 0x8000 goes in unchanged as
        // 16 bits, and -1 becomes 32 set bits.
        dev.SetU16(srvAccStorings.GetLoc() + MDLayout::STORINGS_PUMP_BACKS, VZ::UInt16(pumpBacks));
        dev.SetU32(srvAccStorings.GetLoc() + MDLayout::STORINGS_COMPRESSOR_TIME, VZ::UInt32(compSeconds));
    }
    // Looks for one write with exactly this location and these bytes; the same bytes spread over
    // two writes would not be found.
    bool Wrote(VZ::UInt32 loc, const std::vector<VZ::UInt08>& bytes) const
    {
        const auto& w = dev.Writes();
        return std::find(w.begin(), w.end(), MDStandIn::Write{loc, bytes}) != w.end();
    }

    BoardRoot root;
    MDStandIn dev;
    bool savedInspectionMode = false;
};

TEST_F(DlgSystemInfoTest, DeviceFieldsWaitForTheFirstRefresh)
{
    // 87000 seconds are 1450 minutes, shown as 24:10. The voltage below is in tenths, so 243 is
    // shown as 24.3 V.
    SetStorings(17, 87000);
    dev.Set(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_REL_HUMIDITY, {45});
    dev.SetU16(srvReadSupplyInfo.GetLoc() + MDLayout::SUPPLY_VOLTAGE, 243);
    // Read as the device connects: not every product polls each entry.
    Connect();

    DlgSystemInfo dlg;
    // The program, the board and the addresses are there as soon as the dialog is built, before
    // any refresh.
    EXPECT_EQ(Text(dlg, "hmiAppl"), QLatin1String(hmiAppl));
    EXPECT_EQ(Text(dlg, "hmiBoard"), QLatin1String(hmiBoard));
    EXPECT_EQ(Text(dlg, "macAdr"), QStringLiteral("00:1A:2B:3C:4D:EF"));
    EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("192.168.1.10"));
    const struct
    {
        const char* label;
        const char* before;
        const char* after;
    } fields[] = {
        {"marloAppl", "0xxx (Vx.x)", marloAppl},
        {"marloBoard", "0xxx (Vx.x)", "0x11 (V2.0)"},
        {"relHumidityValue", "--- %", "45 %"},
        {"airPressureValue", "--- hPa", "1013 hPa"},
        {"supplyVoltageValue", "--- V", "24.3 V"},
        {"compOpTimeValue", "--:--", "24:10"},
        {"pumpBackValue", "---", "17"},
    };
    // The device is already connected and its values read, and still the fields keep their
    // placeholders until the first tick.
    for (const auto& f : fields)
        EXPECT_EQ(Text(dlg, f.label), QString::fromUtf8(f.before)) << f.label;
    Tick(dlg);
    for (const auto& f : fields)
        EXPECT_EQ(Text(dlg, f.label), QString::fromUtf8(f.after)) << f.label;
}

TEST_F(DlgSystemInfoTest, ValuesOutOfTheirRangeShowTheirDashes)
{
    const struct
    {
        // The third row goes one past each upper bound: 30000 pump-backs are still shown and 30001
        // are not. 359999940 seconds are 5999999 minutes, or 99999:59, and one second more already
        // gives dashes, although it would not fill another minute.
        VZ::SInt32 pumpBacks, compSeconds;
        const char* pumpBackText;
        const char* compText;
    } cases[] = {
        {0, 0, "0", "0:00"},
        {30000, 359999940, "30000", "99999:59"},
        {30001, 359999941, "---", "--:--"},
        {0x8000, -1, "---", "--:--"}, // the device's marker, a negative time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pumpBacks);
        SetStorings(c.pumpBacks, c.compSeconds);
        dev.Set(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_REL_HUMIDITY, {101});
        dev.SetU16(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_AIR_PRESSURE, 1101);
        dev.SetU16(srvReadSupplyInfo.GetLoc() + MDLayout::SUPPLY_VOLTAGE, 0x8000);
        // Connecting after the values are set makes the driver read this row's values and not
        // those of the row before.
        Connect();
        DlgSystemInfo dlg;
        Tick(dlg);
        EXPECT_EQ(Text(dlg, "pumpBackValue").toStdString(), c.pumpBackText);
        EXPECT_EQ(Text(dlg, "compOpTimeValue").toStdString(), c.compText);
        // Humidity 101, pressure 1101 and the voltage marker 0x8000 are the same in every row, so
        // these three fields show dashes, with their units kept, whatever the counters hold.
        EXPECT_EQ(Text(dlg, "relHumidityValue"), QStringLiteral("--- %"));
        EXPECT_EQ(Text(dlg, "airPressureValue"), QStringLiteral("--- hPa"));
        EXPECT_EQ(Text(dlg, "supplyVoltageValue"), QStringLiteral("--- V"));
    }
}

TEST_F(DlgSystemInfoTest, ADeviceNotConnectedIsNotAskedTheProgramLoaderIs)
{
    // Not connected: nothing goes to the device.
    {
        DlgSystemInfo dlg;
        // Cleared after the dialog is built, so that only the reads of the refresh are looked at.
        dev.ClearLog();
        Tick(dlg);
        EXPECT_TRUE(dev.Reads().empty());
        // The refresh still changes the display: the placeholder with the x's gives way to dashes
        // once the device is known not to be connected.
        EXPECT_EQ(Text(dlg, "marloAppl"), QStringLiteral("---"));
        EXPECT_EQ(Text(dlg, "marloBoard"), QStringLiteral("---"));
        EXPECT_EQ(Text(dlg, "pumpBackValue"), QStringLiteral("---"));
    }
    // The program loader: its identification, read at every refresh; no
    // cached values.
    Connect(MarloDev::MODE_PGMLDR);
    DlgSystemInfo dlg;
    // The log is cleared before each tick, so the count of 1 holds for every refresh by itself; an
    // identification read once and then kept would fail on the second.
    for (int tick = 0; tick < 2; ++tick) {
        dev.ClearLog();
        Tick(dlg);
        EXPECT_EQ(std::count(dev.Reads().begin(), dev.Reads().end(), srvReadDeviceInfo.GetLoc()), 1);
    }
    // Only the type is compared, 0x0e being 14; the version of the loader is left open.
    EXPECT_EQ(Text(dlg, "marloAppl").left(5), QStringLiteral("0x0e "));
    EXPECT_EQ(Text(dlg, "marloBoard"), QStringLiteral("0x11 (V2.0)"));
    EXPECT_EQ(Text(dlg, "compOpTimeValue"), QStringLiteral("--:--"));
    EXPECT_EQ(Text(dlg, "airPressureValue"), QStringLiteral("--- hPa"));
}

TEST_F(DlgSystemInfoTest, NoAddressesShowTheirPlaceholders)
{
    // These replace the good addresses written in SetUp and have to be in place before the dialog
    // is built, as no refresh follows.
    root.WriteFile("sys/class/net/eth0/address", "not an address\n");
    root.WriteFile("sys/class/net/eth0/inet", "\n");
    DlgSystemInfo dlg;
    EXPECT_EQ(Text(dlg, "macAdr"), QStringLiteral("--.--.--.--.--.--"));
    EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("---.---.---.---"));
}

TEST_F(DlgSystemInfoTest, ServiceControlsOnlyInInspectionMode)
{
    for (bool inspection : {false, true}) {
        SCOPED_TRACE(inspection);
        inspectionMode = inspection;
        DlgSystemInfo dlg;
        // The dialog is never shown, so isVisible would be false in both modes; isVisibleTo tells
        // whether the button would appear if the dialog were.
        EXPECT_EQ(Button(dlg, "mdFirmwareUpgrade")->isVisibleTo(&dlg), inspection);
        EXPECT_EQ(Button(dlg, "pumpBackReset")->isVisibleTo(&dlg), inspection);
        // The reset button and the unit label of the operating time lie on different pages of the
        // stack, so exactly one of them is on the current page.
        auto* stack = dlg.findChild<QStackedWidget*>(QStringLiteral("compOpTimeStack"));
        EXPECT_EQ(stack->currentWidget()->isAncestorOf(Button(dlg, "compOpTimeReset")), inspection);
        EXPECT_EQ(
            stack->currentWidget()->isAncestorOf(dlg.findChild<QLabel*>(QStringLiteral("compOpTimeUnit"))),
            !inspection);
    }
}

// Each question is answered as the case says: yes, no, or left to its time-out.
TEST_F(DlgSystemInfoTest, CounterResetsOnlyOnYes)
{
    inspectionMode = true;
    const VZ::UInt32 pumpBacks = srvAccStorings.GetLoc() + MDLayout::STORINGS_PUMP_BACKS;
    const VZ::UInt32 compTime = srvAccStorings.GetLoc() + MDLayout::STORINGS_COMPRESSOR_TIME;
    const struct
    {
        const char* button;
        const char* question;
        const char* answer; // nullptr: the time-out
        bool written;
    } cases[] = {
        {"compOpTimeReset", "Kompressor-Betriebsdauer zurücksetzen?", "buttonAccept", true},
        {"compOpTimeReset", "Kompressor-Betriebsdauer zurücksetzen?", "buttonReject", false},
        {"compOpTimeReset", "Kompressor-Betriebsdauer zurücksetzen?", nullptr, false},
        {"pumpBackReset", "Anzahl der Rückpumpvorgänge zurücksetzen?", "buttonAccept", true},
        {"pumpBackReset", "Anzahl der Rückpumpvorgänge zurücksetzen?", "buttonReject", false},
        {"pumpBackReset", "Anzahl der Rückpumpvorgänge zurücksetzen?", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + (c.answer ? c.answer : "time-out"));
        // Dialog seconds of 1 ms run the question's time-out out at once; a
        // question to be answered keeps its full minute.
        SetDlgSecond(c.answer ? 0 : 1);
        SetStorings(17, 87000);
        Connect();
        // Cleared after connecting, so that the writes counted below come from the click alone.
        dev.ClearLog();
        DlgSystemInfo dlg;
        QString asked;
        ModalScript script;
        // The script has to be in place before the click, because the click returns only after the
        // question has been closed. If no question opens, the text stays empty and the comparison
        // after the click fails.
        script.On(QStringLiteral("DlgQuestion"), [&](QDialog& q) {
            asked = Text(q, "body");
            if (c.answer)
                Click(q, c.answer);
        });
        Button(dlg, c.button)->click();
        EXPECT_EQ(asked, QString::fromUtf8(c.question));
        const bool comp = std::string(c.button) == "compOpTimeReset";
        // The operating time is a 32-bit counter and is cleared with four zero bytes, the
        // pump-back count a 16-bit one with two.
        EXPECT_EQ(Wrote(comp ? compTime : pumpBacks,
                        comp ? std::vector<VZ::UInt08>{0, 0, 0, 0} : std::vector<VZ::UInt08>{0, 0}),
                  c.written);
        // Exactly one write on yes also means that the other counter was left alone.
        EXPECT_EQ(dev.Writes().size(), c.written ? 1u : 0u);
        if (c.written) {
            // The label shows what the driver last read, so the driver has to read the zeroed
            // counter before the dialog refreshes.
            marloDev.Sweep();
            Tick(dlg);
            EXPECT_EQ(Text(dlg, comp ? "compOpTimeValue" : "pumpBackValue"),
                      comp ? QStringLiteral("0:00") : QStringLiteral("0"));
        }
    }
}

TEST_F(DlgSystemInfoTest, TheUpgradeIsAskedForFirst)
{
    Connect();
    inspectionMode = true;
    SetDlgSecond(0); // the question waits for its answer
    DlgSystemInfo dlg;
    QString asked;
    ModalScript script;
    script.On(QStringLiteral("DlgQuestion"), [&](QDialog& q) {
        asked = Text(q, "body");
        // Only the refusal is played through: the question must come up, and after a no nothing
        // may have been written to the device.
        Click(q, "buttonReject");
    });
    dev.ClearLog();
    Button(dlg, "mdFirmwareUpgrade")->click();
    EXPECT_EQ(asked, QStringLiteral("Firmware der Sensoreinheit aktualisieren?"));
    EXPECT_TRUE(dev.Writes().empty());
}

class DlgSystemInfoAddress : public DlgSystemInfoTest
{
protected:
    void SetUp() override
    {
        DlgSystemInfoTest::SetUp();
        // Whole seconds: the statement box waits for the script.
        SetDlgSecond(0);
    }

    // Clicks "..." with the keypad and the statement box scripted: the keypad
    // gets keys typed after a clear and then "Ok" (nullptr: "Abbrechen").
    void ChangeAddress(DlgSystemInfo& dlg, const char* keys)
    {
        ModalScript script;
        script.On(QStringLiteral("DlgIPAdr"), [&](QDialog& pad) {
            // The text is taken before the clear key is pressed, so it shows which address the
            // keypad was opened with.
            keypadStart = pad.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
            if (!keys) {
                Click(pad, "buttonCancel");
                return;
            }
            Click(pad, "buttonClr");
            // Each character is turned into its key: a dot into "buttonDot" and a digit such as 7
            // into "button07". Keys may therefore hold digits and dots only.
            for (const char* k = keys; *k; ++k)
                Click(pad,
                      *k == '.' ? "buttonDot" : QStringLiteral("button0%1").arg(*k).toLatin1().constData());
            Click(pad, "buttonOk");
        });
        script.On(QStringLiteral("DlgStatement"), [&](QDialog& box) {
            statement = Text(box, "body");
            Click(box, "buttonClose");
        });
        // The click returns once the keypad and, after a failure, the statement box are closed, so
        // both members can be checked right after the call.
        Button(dlg, "buttonIPAdr")->click();
    }

    // ChangeAddress does not reset these two, so a test that calls it more than once has to clear
    // them itself in between.
    QString keypadStart, statement;
};

TEST_F(DlgSystemInfoAddress, TheAddressTypedIsAppliedAndShownAsInForce)
{
    DlgSystemInfo dlg;
    // Typed with leading zeros, the address is passed on, stored and shown without them, as
    // 10.0.0.1.
    ChangeAddress(dlg, "010.000.000.001");
    EXPECT_EQ(keypadStart, QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(statement.isEmpty());
#if PRODUCT_ORVANE
    // The other products make the root file system writable for storing the address and read-only
    // again afterwards. The record is compared as a whole, so an extra command or a different
    // order fails as well.
    const std::vector<std::string> record = {"run ifconfig eth0 10.0.0.1"};
#else
    const std::vector<std::string> record = {"run ifconfig eth0 10.0.0.1", "run mount -w -o remount /",
                                             "run mount -r -o remount /"};
#endif
    EXPECT_EQ(root.PlatformRecord(), record);
    // The stored line is the same command that was run on the interface, with a line end.
    EXPECT_EQ(root.ReadFile("etc/config_eth"), "ifconfig eth0 10.0.0.1\n");
    EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("10.0.0.1"));
}

TEST_F(DlgSystemInfoAddress, ACancelledKeypadChangesNothing)
{
    DlgSystemInfo dlg;
    ChangeAddress(dlg, nullptr);
    EXPECT_EQ(keypadStart, QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(statement.isEmpty());
    // No record file means that no command at all was run, not merely that the address is
    // unchanged.
    EXPECT_FALSE(root.Exists("platform.log"));
    EXPECT_FALSE(root.Exists("etc/config_eth"));
    EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("192.168.1.10"));
}

TEST_F(DlgSystemInfoAddress, FailuresAreToldAndTheLabelShowsTheAddressInForce)
{
    const QString failure = QStringLiteral("Fehler bei Zugriff auf IP-Adresse.");
    {
        // The interface refuses the address: it keeps its own.
        root.WriteFile("platform.fail", "run ifconfig\n");
        DlgSystemInfo dlg;
        ChangeAddress(dlg, "10.0.0.1");
        EXPECT_EQ(statement, failure);
        // An address the interface refused must not be stored either, or the next start would try
        // it again.
        EXPECT_FALSE(root.Exists("etc/config_eth"));
        EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("192.168.1.10"));
    }
    {
        // No folder for the line of the next start: the interface keeps
        // its address, and the failure told is the whole truth.
        root.WriteFile("platform.fail", "");
        std::filesystem::remove_all(root("etc"));
        DlgSystemInfo dlg;
        // Without this the message of the first block would still be there and the check would
        // pass with no box shown.
        statement.clear();
        ChangeAddress(dlg, "10.0.0.1");
        EXPECT_EQ(statement, failure);
        EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("192.168.1.10"));
    }
    {
        // No address to start from: the keypad does not open.
        root.WriteFile("sys/class/net/eth0/inet", "\n");
        DlgSystemInfo dlg;
        // A marker text that only an opened keypad would overwrite; finding it unchanged shows
        // that the keypad stayed closed and the keys given were never typed.
        keypadStart = QStringLiteral("not opened");
        statement.clear();
        ChangeAddress(dlg, "10.0.0.1");
        EXPECT_EQ(statement, failure);
        EXPECT_EQ(keypadStart, QStringLiteral("not opened"));
        EXPECT_EQ(Text(dlg, "ipAdr"), QStringLiteral("---.---.---.---"));
    }
}

} // namespace
