/*
 * Checks the statement box in its three aspects: closing by itself, showing its text, and standing
 * without a main window. Show blocks until the box is closed, so whatever is to be seen of the
 * open box is picked up by a script handed to WhenOpen beforehand, which then closes it. The box
 * with a time-out has no script.
 */
#include "DlgStatement.h"
#include "DialogFixture.h"

#include <QElapsedTimer>
#include <QLabel>

using DlgStatementTest = DialogFixture;

TEST_F(DlgStatementTest, ClosesItselfOnlyWithAPositiveTimeOut)
{
    // Nothing closes this box from outside, so the test gets past this call only if the time-out
    // works.
    DlgStatement::Show(QStringLiteral("Interne Speicherkarte fehlt oder ist fehlerhaft"),
                       DlgStatement::CLOSE_40, true);

    for (int opt : {int(DlgStatement::UNUSED), -10}) {
        // Starts as false, so the check fails both when the box closed too early and when the
        // script never ran.
        bool stillOpen = false;
        WhenOpen(
            [&](QDialog& dlg) {
                stillOpen = dlg.isVisible();
                Click(dlg, "buttonClose");
            },
            60);
        DlgStatement::Show(QStringLiteral("Zeit gestellt"), static_cast<DlgStatement::TimeoutOpt>(opt), true);
        EXPECT_TRUE(stillOpen) << opt;
    }
}

TEST_F(DlgStatementTest, AlignmentAndRichText)
{
    for (bool centre : {true, false}) {
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        QString text;
        WhenOpen([&](QDialog& dlg) {
            QLabel* body = dlg.findChild<QLabel*>("body");
            alignment = body->alignment();
            format = body->textFormat();
            text = body->text();
            dlg.close();
        });
        DlgStatement::Show(
            QStringLiteral("Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu starten)</i>"),
            DlgStatement::UNUSED, centre);
        // AlignLeading and AlignLeft are the same value in Qt, so without centring the text is
        // expected at the left and still centred vertically.
        EXPECT_EQ(alignment, centre ? Qt::Alignment(Qt::AlignCenter)
                                    : (Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter));
        EXPECT_EQ(format, Qt::RichText);
        EXPECT_EQ(text, QStringLiteral(
                            "Interne Speicherkarte: Zugriffsfehler<p><i>(System bitte neu starten)</i>"));
    }
}

TEST_F(DlgStatementTest, WithoutMainWindowItIsATopLevelBox)
{
    // Boxes of the main window's constructor come before the window exists.
    SetDlgParent(nullptr);
    // Starts as a real widget, so that the null pointer expected below can only come from the
    // dialog.
    QWidget* parentSeen = &parent;
    bool frameless = false;
    WhenOpen([&](QDialog& dlg) {
        parentSeen = dlg.parentWidget();
        frameless = dlg.windowFlags().testFlag(Qt::FramelessWindowHint);
        dlg.close();
    });
    DlgStatement::Show(QStringLiteral("x"), DlgStatement::UNUSED, true);
    EXPECT_EQ(parentSeen, nullptr);
    EXPECT_TRUE(frameless);
}
