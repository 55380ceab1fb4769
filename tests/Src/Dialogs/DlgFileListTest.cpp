// The list picker: the texts shown sorted, the first shown one current, and
// what "Ok" and "Abbrechen" hand back.
#include "DlgFileList.h"
#include "DialogFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>

namespace {

// Drives the modal picker from inside: a callback is armed first, then the static Show blocks
// until that callback has pressed a button, and its result and the caller's text are checked
// afterwards. Run does this under a fixed title and hands the callback the list widget as well,
// while Rows copies the texts in view order. What is seen while the dialog is open has to be
// copied out, as the tests compare it only after Show has returned.
class DlgFileListTest : public DialogFixture
{
protected:
    // Runs the picker; act drives it while it is open.
    bool Run(const QStringList& list, QString& text, std::function<void(QDialog&, QListWidget*)> act)
    {
        WhenOpen(
            [act](QDialog& dlg) { act(dlg, dlg.findChild<QListWidget*>(QStringLiteral("fileNameList"))); });
        return DlgFileList::Show(QStringLiteral("Verfügbare Dateien"), list, text);
    }

    static QStringList Rows(const QListWidget* view)
    {
        QStringList rows;
        for (int i = 0; i < view->count(); ++i)
            rows << view->item(i)->text();
        return rows;
    }
};

} // namespace

TEST_F(DlgFileListTest, ShowsTheTextsSortedWithTheFirstShownCurrent)
{
    // Capitals sort before small letters, so "C.csv" precedes "a.csv", and equal texts each keep
    // their own row.
    const struct
    {
        QStringList list;
        QStringList shown;
    } cases[] = {
        {{"b.csv", "a.csv", "C.csv"}, {"C.csv", "a.csv", "b.csv"}},
        {{"z.csv", "z.csv", "m.csv"}, {"m.csv", "z.csv", "z.csv"}},
        {{"eins.csv"}, {"eins.csv"}},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("stale");
        QStringList shown;
        QString current;
        EXPECT_TRUE(Run(c.list, text, [&](QDialog& dlg, QListWidget* view) {
            shown = Rows(view);
            current = view->currentItem() ? view->currentItem()->text() : QString();
            // Qt tracks the current item and the selection separately, so both are checked.
            EXPECT_TRUE(view->currentItem() && view->currentItem()->isSelected());
            EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("headerTxt"))->text(),
                      QStringLiteral("Verfügbare Dateien"));
            EXPECT_LE(dlg.width(), 800);
            EXPECT_LE(dlg.height(), 480);
            Click(dlg, "buttonOk");
        }));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(current, c.shown.first());
        // "Ok" untouched takes the text shown first, not the first one given.
        EXPECT_EQ(text, c.shown.first());
    }
}

TEST_F(DlgFileListTest, TheTappedTextOrNothing)
{
    QString text = QStringLiteral("stale");
    EXPECT_TRUE(Run({"a.csv", "b.csv", "c.csv"}, text, [](QDialog& dlg, QListWidget* view) {
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list itself. Row 1 is not the row current at opening, so "b.csv" can only come from
        // the tap.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
        Click(dlg, "buttonOk");
    }));
    EXPECT_EQ(text, QStringLiteral("b.csv"));

    // Reset because the first run left "b.csv", the very text tapped again below; a cancel that
    // wrote it back would go unnoticed.
    text = QStringLiteral("stale");
    EXPECT_FALSE(Run({"a.csv", "b.csv"}, text, [](QDialog& dlg, QListWidget* view) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
        Click(dlg, "buttonCancel");
    }));
    EXPECT_EQ(text, QStringLiteral("stale"));

    // Nothing to pick: "Ok" leaves the text as it was.
    EXPECT_TRUE(Run({}, text, [](QDialog& dlg, QListWidget*) { Click(dlg, "buttonOk"); }));
    EXPECT_EQ(text, QStringLiteral("stale"));
}

TEST_F(DlgFileListTest, ATitleIsShownAsPlainText)
{
    QString text;
    WhenOpen([](QDialog& dlg) {
        // With automatic detection a QLabel would render the tags and show a bold x.
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("headerTxt"))->textFormat(), Qt::PlainText);
        Click(dlg, "buttonCancel");
    });
    EXPECT_FALSE(DlgFileList::Show(QStringLiteral("<b>x</b>"), {}, text));
}
