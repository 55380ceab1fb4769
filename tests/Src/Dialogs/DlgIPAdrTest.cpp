// The network address keypad: which texts make a valid address, the keys
// typing at the cursor into a line of 17 characters, "Ok" following the
// text, and the text handed back exactly as typed, or not at all.
#include "DlgIPAdr.h"
#include "DialogFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace {

TEST(IsValidIPAdr, FourPiecesOfZeroTo255)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"192.168.1.10", true},
        {"010.000.000.001", true}, // leading zeros
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"", false},
        {"192.168.1", false},     // three pieces
        {"192.168.1.10.", false}, // five, the last empty
        {"192..1.10", false},     // an empty piece
        {".168.1.10", false},
        {"192.168.1.256", false}, // above 255
        {"192.168.1.-1", false},
        {"192.168.1.1a", false},
        {"1.2.3.4.5", false},
        {"99999999999.1.1.1", false}, // does not fit the integer
        // What the number parser reads, the test takes.
        {" 1.2.3.4", true},
        {"0x0a.0.0.1", true},
        {"+1.2.3.4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidIPAdr(VZ::String(c.text)), c.valid);
    }
}

class DlgIPAdrTest : public DialogFixture
{
protected:
    static QLineEdit* Line(QDialog& dlg) { return dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit")); }
    static QPushButton* Ok(QDialog& dlg) { return dlg.findChild<QPushButton*>(QStringLiteral("buttonOk")); }
    // Presses the keys of text one by one: digits and dots.
    static void Type(QDialog& dlg, const char* text)
    {
        for (const char* c = text; *c; ++c) {
            const QString name =
                *c == '.' ? QStringLiteral("buttonDot") : QStringLiteral("button0%1").arg(*c);
            auto* key = dlg.findChild<QPushButton*>(name);
            ASSERT_TRUE(key) << name.toStdString();
            key->click();
        }
    }
};

TEST_F(DlgIPAdrTest, OkFollowsTheTextAfterOpeningAndEveryKey)
{
    DlgIPAdr dlg(VZ::String("192.168.1"));
    EXPECT_EQ(Line(dlg)->text(), QStringLiteral("192.168.1"));
    EXPECT_EQ(Line(dlg)->cursorPosition(), 9);
    EXPECT_FALSE(Ok(dlg)->isEnabled());
    Type(dlg, ".1");
    EXPECT_TRUE(Ok(dlg)->isEnabled());
    Type(dlg, "0");
    EXPECT_TRUE(Ok(dlg)->isEnabled());
    Type(dlg, ".");
    EXPECT_FALSE(Ok(dlg)->isEnabled());
    Click(dlg, "buttonDel");
    EXPECT_EQ(Line(dlg)->text(), QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(Ok(dlg)->isEnabled());
    Click(dlg, "buttonClr");
    EXPECT_EQ(Line(dlg)->text(), QString());
    EXPECT_FALSE(Ok(dlg)->isEnabled());
    Type(dlg, "192.168.1.256");
    EXPECT_FALSE(Ok(dlg)->isEnabled());
}

TEST_F(DlgIPAdrTest, KeysTypeAtTheCursorIntoALineOf17)
{
    DlgIPAdr dlg(VZ::String("192.168.1.10"));
    // The operator taps behind "192.1".
    Line(dlg)->setCursorPosition(5);
    Type(dlg, "7");
    EXPECT_EQ(Line(dlg)->text(), QStringLiteral("192.1768.1.10"));
    EXPECT_FALSE(Ok(dlg)->isEnabled());
    Click(dlg, "buttonDel");
    EXPECT_EQ(Line(dlg)->text(), QStringLiteral("192.168.1.10"));
    // A selection is replaced.
    Line(dlg)->setSelection(0, 3);
    Type(dlg, "10");
    EXPECT_EQ(Line(dlg)->text(), QStringLiteral("10.168.1.10"));

    Click(dlg, "buttonClr");
    Type(dlg, "111.111.111.111.1");
    EXPECT_EQ(Line(dlg)->text().size(), 17);
    Type(dlg, "2");
    EXPECT_EQ(Line(dlg)->text(), QStringLiteral("111.111.111.111.1"));
}

TEST_F(DlgIPAdrTest, OkHandsTheTextBackAsTypedCancelLeavesItAlone)
{
    const struct
    {
        const char* start;
        const char* keys; // typed after a clear; nullptr: none
        const char* button;
        bool result;
        const char* after;
    } cases[] = {
        {"192.168.1.10", "010.000.000.001", "buttonOk", true, "010.000.000.001"},
        {"192.168.1.10", nullptr, "buttonOk", true, "192.168.1.10"},
        {"192.168.1.10", "10.0.0.1", "buttonCancel", false, "192.168.1.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys ? c.keys : "-") + " " + c.button);
        VZ::String ip(c.start);
        bool open = false;
        WhenOpen([&](QDialog& dlg) {
            open = dlg.objectName() == QLatin1String("DlgIPAdr");
            if (c.keys) {
                Click(dlg, "buttonClr");
                Type(dlg, c.keys);
            }
            Click(dlg, c.button);
        });
        EXPECT_EQ(DlgIPAdr::Show(ip), c.result);
        EXPECT_TRUE(open);
        EXPECT_EQ(std::string(ip), c.after);
    }
}

} // namespace
