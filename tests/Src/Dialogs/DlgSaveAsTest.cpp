// The choice of the transfer format: the preset from the caller's format,
// the exclusive pair, the answers of the buttons and of the time-out, the
// time-out that the operator's taps do not restart, and the caller's format
// written only on a confirmed choice.
#include "DlgSaveAs.h"
#include "DialogFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

namespace {

class DlgSaveAsTest : public DialogFixture
{
protected:
    static QCheckBox* Native(QDialog& dlg) { return dlg.findChild<QCheckBox*>("checkBoxSaveNative"); }
    static QCheckBox* Csv(QDialog& dlg) { return dlg.findChild<QCheckBox*>("checkBoxExportCSV"); }
};

} // namespace

TEST_F(DlgSaveAsTest, PresetFromTheFormatAndTheExclusivePair)
{
    const struct
    {
        MeaTransFormat format;
        bool csv;
    } cases[] = {{MTF_SAVE_NATIVE, false}, {MTF_EXPORT_CSV, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.format));
        DlgSaveAs dlg(QStringLiteral("Messung übertragen?"), c.format, DlgSaveAs::UNUSED);
        EXPECT_EQ(Csv(dlg)->isChecked(), c.csv);
        EXPECT_EQ(Native(dlg)->isChecked(), !c.csv);
        // A tap on the checked box changes nothing; on the other it moves
        // the choice.
        QCheckBox* checked = c.csv ? Csv(dlg) : Native(dlg);
        QCheckBox* other = c.csv ? Native(dlg) : Csv(dlg);
        checked->click();
        EXPECT_TRUE(checked->isChecked());
        EXPECT_FALSE(other->isChecked());
        other->click();
        EXPECT_FALSE(checked->isChecked());
        EXPECT_TRUE(other->isChecked());
        EXPECT_EQ(dlg.Checked(), c.csv ? MTF_SAVE_NATIVE : MTF_EXPORT_CSV);
    }
}

TEST_F(DlgSaveAsTest, FormQuestionAndPlace)
{
    DlgSaveAs dlg(QStringLiteral("Alle vorhandenen 12 Messungen übertragen?"), MTF_SAVE_NATIVE,
                  DlgSaveAs::REJECT_40);
    EXPECT_EQ(dlg.findChild<QLabel*>("headerTxt")->text(),
              QStringLiteral("Alle vorhandenen 12 Messungen übertragen?"));
    EXPECT_EQ(dlg.findChild<QLabel*>("option1Txt")->text(), QStringLiteral("Speichern als Messung"));
    EXPECT_EQ(dlg.findChild<QLabel*>("option2Txt")->text(), QStringLiteral("Exportieren im Format \"CSV\""));
    EXPECT_EQ(dlg.findChild<QPushButton*>("buttonAccept")->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dlg.findChild<QPushButton*>("buttonReject")->text(), QStringLiteral("Abbrechen"));
    for (const char* name : {"checkBoxSaveNative", "checkBoxExportCSV", "buttonAccept", "buttonReject"})
        EXPECT_EQ(dlg.findChild<QWidget*>(name)->focusPolicy(), Qt::NoFocus) << name;
    EXPECT_EQ(dlg.parentWidget(), &parent);
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dlg.size(), QSize(472, 265));
    EXPECT_EQ(dlg.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

TEST_F(DlgSaveAsTest, AnswersAndTheFormatWrittenOnlyOnAConfirmedChoice)
{
    // The time-out is fired by name here; its own timer would need hours.
    SetDlgSecond(1000000);
    const auto tap = [](const char* box) { return [box](QDialog& dlg) { Click(dlg, box); }; };
    const auto fire = [](QDialog& dlg) { QMetaObject::invokeMethod(&dlg, "OnTimeout"); };
    const struct
    {
        const char* what;
        MeaTransFormat format;
        DlgSaveAs::TimeoutOpt timeout;
        std::vector<std::function<void(QDialog&)>> acts; // while open, in order
        bool confirmed;
        MeaTransFormat after;
    } cases[] = {
        {"Ok keeps the preset",
         MTF_EXPORT_CSV,
         DlgSaveAs::REJECT_40,
         {tap("buttonAccept")},
         true,
         MTF_EXPORT_CSV},
        {"CSV tapped, Ok",
         MTF_SAVE_NATIVE,
         DlgSaveAs::REJECT_40,
         {tap("checkBoxExportCSV"), tap("buttonAccept")},
         true,
         MTF_EXPORT_CSV},
        {"native tapped, Ok",
         MTF_EXPORT_CSV,
         DlgSaveAs::UNUSED,
         {tap("checkBoxSaveNative"), tap("buttonAccept")},
         true,
         MTF_SAVE_NATIVE},
        {"CSV tapped, Abbrechen",
         MTF_SAVE_NATIVE,
         DlgSaveAs::ACCEPT_40,
         {tap("checkBoxExportCSV"), tap("buttonReject")},
         false,
         MTF_SAVE_NATIVE},
        {"CSV tapped, declined by the time-out",
         MTF_SAVE_NATIVE,
         DlgSaveAs::REJECT_40,
         {tap("checkBoxExportCSV"), fire},
         false,
         MTF_SAVE_NATIVE},
        {"native tapped, confirmed by the time-out",
         MTF_EXPORT_CSV,
         DlgSaveAs::ACCEPT_10,
         {tap("checkBoxSaveNative"), fire},
         true,
         MTF_SAVE_NATIVE},
        {"without time-out the timer answers nothing",
         MTF_SAVE_NATIVE,
         DlgSaveAs::UNUSED,
         {fire, tap("checkBoxExportCSV"), tap("buttonAccept")},
         true,
         MTF_EXPORT_CSV},
        {"closed otherwise",
         MTF_SAVE_NATIVE,
         DlgSaveAs::ACCEPT_40,
         {tap("checkBoxExportCSV"), [](QDialog& dlg) { dlg.reject(); }},
         false,
         MTF_SAVE_NATIVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MeaTransFormat format = c.format;
        bool open = false;
        WhenOpen([&](QDialog& dlg) {
            for (const auto& act : c.acts) {
                open = dlg.isVisible();
                act(dlg);
            }
        });
        EXPECT_EQ(DlgSaveAs::Show(QStringLiteral("Messung übertragen?"), format, c.timeout), c.confirmed);
        EXPECT_TRUE(open);
        EXPECT_EQ(format, c.after);
    }
    // The confirmed choice is the next call's preset.
    MeaTransFormat format = MTF_SAVE_NATIVE;
    WhenOpen([](QDialog& dlg) {
        Click(dlg, "checkBoxExportCSV");
        Click(dlg, "buttonAccept");
    });
    ASSERT_TRUE(DlgSaveAs::Show(QStringLiteral("?"), format, DlgSaveAs::REJECT_40));
    bool csvPreset = false;
    WhenOpen([&](QDialog& dlg) {
        csvPreset = Csv(dlg)->isChecked();
        Click(dlg, "buttonReject");
    });
    EXPECT_FALSE(DlgSaveAs::Show(QStringLiteral("?"), format, DlgSaveAs::REJECT_40));
    EXPECT_TRUE(csvPreset);
    EXPECT_EQ(format, MTF_EXPORT_CSV);
}

TEST_F(DlgSaveAsTest, TapsDoNotRestartTheTimeOut)
{
    // A 20 ms time-out against a tap every millisecond: a time-out that a
    // tap restarted would never run out before the taps end, and the last
    // tap confirms. The taps' deadlines lie ever later, the time-out's stays
    // where the opening put it, so it runs out first on any machine.
    SetDlgSecond(2);
    const int maxTaps = 500;
    for (const DlgSaveAs::TimeoutOpt timeout : {DlgSaveAs::REJECT_10, DlgSaveAs::ACCEPT_10}) {
        SCOPED_TRACE(int(timeout));
        MeaTransFormat format = MTF_SAVE_NATIVE;
        int taps = 0;
        QTimer tapper;
        tapper.setInterval(1);
        QObject::connect(&tapper, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            if (++taps == maxTaps) {
                Click(*dlg, "buttonReject");
                return;
            }
            Click(*dlg, taps % 2 ? "checkBoxExportCSV" : "checkBoxSaveNative");
        });
        tapper.start();
        const bool confirmed = DlgSaveAs::Show(QStringLiteral("?"), format, timeout);
        tapper.stop();
        EXPECT_LT(taps, maxTaps);
        EXPECT_GT(taps, 0);
        EXPECT_EQ(confirmed, timeout > 0);
        // Confirmed: whatever the last tap left checked.
        EXPECT_EQ(format, confirmed && taps % 2 ? MTF_EXPORT_CSV : MTF_SAVE_NATIVE);
    }
}
