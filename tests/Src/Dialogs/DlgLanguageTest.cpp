/*
 * Runs the real language dialog and checks its list, its preselection and what Ok and Cancel do to
 * the stored language. Each test passes through Run, which scripts the open dialog, presses a
 * button and hands back the result of Show with the captured output. The stored language and the
 * installed catalogue are shared by the whole process, so the fixture goes back to German before
 * and after each test. Row numbers in the tests are positions in Entries.
 */
#include "DlgLanguage.h"
#include "DialogFixture.h"
#include "Language.h"
#include "LanguageChanges.h"
#include "Settings.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

// One expected row: code is compared with the item's whatsThis text, text with its visible
// caption.
struct Entry
{
    const char* code;
    QString text;
};

// The list in its order; Pellix and Tavrin offer the first four.
const std::vector<Entry>& Entries()
{
    // The tests tap by fixed row: 0 is DE, 1 UK, 2 US and 3 FR. New entries must go after these
    // four, or the row numbers below have to change too.
    static const std::vector<Entry> all = {
        {"DE", QStringLiteral("Deutsch")},
        {"UK", QStringLiteral("English")},
        {"US", QStringLiteral("English (US)")},
        {"FR", QStringLiteral("Français")},
#if PRODUCT_ORVANE
        {"ES", QStringLiteral("Español")},
        {"IT", QStringLiteral("Italiano")},
        {"CZ", QStringLiteral("Český")},
        {"BR", QStringLiteral("Português (BR)")},
        {"FI", QStringLiteral("Suomi")},
        {"JP", QStringLiteral("日本語")},
        {"CN", QStringLiteral(" 汉语")},
        {"KR", QStringLiteral("한국어")},
#endif
    };
    return all;
}

bool AllButFrench(LangCC code)
{
    // Stands in for the availability check: false for FR, true for every other code.
    return !(code == LangCC("FR"));
}

QListWidget* List(QDialog& dlg)
{
    // The list belongs to the dialog, so the pointer may be used only inside the function given to
    // Run. Values needed later are copied out there.
    return dlg.findChild<QListWidget*>("listbox");
}

// Taps an entry as a finger would.
void Tap(QDialog& dlg, int row)
{
    QListWidget* list = List(dlg);
    // visualItemRect gives viewport coordinates. A row scrolled out of view would have its centre
    // outside the viewport, and the click would miss it.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

class DlgLanguageTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        HasLanguage(LangCC("DE")); // the first call of a run lists the catalogues
        SelectLanguage(LangCC("DE"));
        // Changing the translator makes Qt post language change events. They are delivered now so
        // that none arrives in the middle of the test.
        DeliverPostedEvents();
    }
    void TearDown() override
    {
        // A replaced check outlives the test that set it. Taking it out here also covers a test
        // that an ASSERT ended early.
        DlgLanguageInternal::SetAvailability(nullptr);
        SelectLanguage(LangCC("DE"));
        DeliverPostedEvents();
        DialogFixture::TearDown();
    }

    // Opens the dialog, runs act on it, then taps button; the result of Show
    // and what was logged meanwhile.
    bool Run(std::function<void(QDialog&)> act, const char* button, std::string* log = nullptr)
    {
        // The script is registered first because Show does not return until the dialog has closed.
        WhenOpen([act, button](QDialog& dlg) {
            act(dlg);
            Click(dlg, button);
        });
        // Only the output written during Show is captured, so log lines from a SelectLanguage call
        // in the preparation do not count.
        testing::internal::CaptureStdout();
        const bool result = DlgLanguage::Show();
        const std::string out = testing::internal::GetCapturedStdout();
        if (log)
            *log = out;
        return result;
    }
};

} // namespace

TEST_F(DlgLanguageTest, ListsTheLanguagesInTheirOwnNamesWithFlags)
{
    // The entry texts stay the same in every language.
    for (const char* language : {"DE", "UK"}) {
        ASSERT_TRUE(SelectLanguage(LangCC(language)));
        std::vector<std::string> codes, texts;
        std::vector<bool> enabled, flagged;
        QString header;
        // -2 is neither a row nor Qt's -1 for no current row, so it shows that the script never
        // ran.
        int current = -2;
        Run(
            [&](QDialog& dlg) {
                QListWidget* list = List(dlg);
                header = dlg.findChild<QLabel*>("headerTxt")->text();
                current = list->currentRow();
                for (int row = 0; row < list->count(); ++row) {
                    const QListWidgetItem* item = list->item(row);
                    codes.push_back(item->whatsThis().toStdString());
                    texts.push_back(item->text().toStdString());
                    // Compared for equality: an additional flag, such as editable or draggable,
                    // fails as well.
                    enabled.push_back(item->flags() == (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                    flagged.push_back(!item->icon().isNull());
                }
            },
            "buttonCancel");
        SCOPED_TRACE(language);
        // Must stop the test on a mismatch, since the loop indexes Entries with the rows of the
        // dialog.
        ASSERT_EQ(codes.size(), Entries().size());
        for (size_t row = 0; row < codes.size(); ++row) {
            EXPECT_EQ(codes[row], Entries()[row].code);
            EXPECT_EQ(texts[row], Entries()[row].text.toStdString());
            EXPECT_TRUE(enabled[row]) << codes[row]; // every listed catalogue is shipped
            EXPECT_TRUE(flagged[row]) << codes[row];
        }
        EXPECT_EQ(current, std::string(language) == "DE" ? 0 : 1);
        // Translated while the language of this pass is still installed, so German expects the
        // source text and UK its translation.
        EXPECT_EQ(header, QCoreApplication::translate("DlgLanguage", "Sprachauswahl"));
    }
}

TEST_F(DlgLanguageTest, OkOnTheCurrentLanguageOrCancelChangesNothing)
{
    // US is row 2, so in the cases below a tap on 2 picks the current language and a tap on 3
    // picks French. No case selects US again: each relies on the one before having changed
    // nothing.
    ASSERT_TRUE(SelectLanguage(LangCC("US")));
    DeliverPostedEvents();
    struct Case
    {
        const char* what;
        int tapRow; // -1: no tap
        const char* button;
    } cases[] = {
        {"Ok on the preselected language", -1, "buttonOk"},
        {"Ok after tapping the current language again", 2, "buttonOk"},
        {"Abbrechen after tapping another language", 3, "buttonCancel"},
        {"Abbrechen at once", -1, "buttonCancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string log;
        EXPECT_FALSE(Run(
            [&](QDialog& dlg) {
                if (c.tapRow >= 0)
                    Tap(dlg, c.tapRow);
            },
            c.button, &log));
        EXPECT_EQ(log, ""); // nothing reinstalled
        EXPECT_EQ(settings.applLanguage, LangCC("US"));
    }
}

TEST_F(DlgLanguageTest, AMissingCatalogueIsGreyAndCannotBeChosen)
{
    DlgLanguageInternal::SetAvailability(AllButFrench);
    const int french = 3;
    Qt::ItemFlags flags;
    int afterTap = -2;
    std::string log;
    EXPECT_FALSE(Run(
        [&](QDialog& dlg) {
            // Copied while the dialog is open; the item is gone once Run returns.
            flags = List(dlg)->item(french)->flags();
            Tap(dlg, french);
            afterTap = List(dlg)->currentRow();
        },
        "buttonOk", &log));
    EXPECT_FALSE(flags.testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(afterTap, 0); // still the current language
    EXPECT_EQ(settings.applLanguage, LangCC("DE"));

    // A stored language without its catalogue is still preselected; Ok on it
    // changes nothing.
    settings.applLanguage = LangCC("FR");
    int current = -2;
    EXPECT_FALSE(Run([&](QDialog& dlg) { current = List(dlg)->currentRow(); }, "buttonOk", &log));
    // The reduced availability still applies here, so row 3 is grey and preselected at the same
    // time.
    EXPECT_EQ(current, french);
    EXPECT_EQ(log, "");
    EXPECT_EQ(settings.applLanguage, LangCC("FR"));

    // A stored code without an entry preselects nothing; Ok without a tap
    // changes nothing.
    settings.applLanguage = LangCC("PL");
    EXPECT_FALSE(Run([&](QDialog& dlg) { current = List(dlg)->currentRow(); }, "buttonOk", &log));
    // The variable still held 3 from the French run, so -1 proves that this dialog was read anew.
    EXPECT_EQ(current, -1);
    EXPECT_EQ(settings.applLanguage, LangCC("PL"));
}

TEST_F(DlgLanguageTest, ChoosingALanguageInstallsItAndRetranslates)
{
    // Counts across all cases; each one sets it to zero after the events of its starting language
    // have been delivered.
    LanguageChangeCounter window;
    struct Case
    {
        const char* from;
        int row;
        const char* to;
        const char* name;
    } cases[] = {
        {"DE", 3, "FR", "French"},
        {"UK", 0, "DE", "German"}, // no catalogue, but the windows still retranslate
        {"FR", 2, "US", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ASSERT_TRUE(SelectLanguage(LangCC(c.from)));
        DeliverPostedEvents();
        window.changes = 0;
        std::string log;
        EXPECT_TRUE(Run([&](QDialog& dlg) { Tap(dlg, c.row); }, "buttonOk", &log));
        EXPECT_EQ(settings.applLanguage, LangCC(c.to));
        // The whole output is compared, so a second installation or any further line fails. For
        // row 2 the expected name is plain "English", without the region shown in the list.
        EXPECT_EQ(log, std::string("[" PRODUCT_NAME "] Language set: ") + c.name + "\n");
        DeliverPostedEvents();
        // A lower bound only: the test needs the window to be told, not to be told exactly once.
        EXPECT_GE(window.changes, 1);
    }
}
