/*
 * Supplies the parent, time base, placement and size of dialogs. The two file-level variables hold
 * the test overrides and are read at each call, so a change reaches only later calls. The fitting
 * functions polish the dialog first, since its fonts come from the style sheet, then measure and
 * resize. They do not move it, so a dialog centred earlier has to be centred again.
 */
#include "DlgFrame.h"

#include "Conf.h"
#include "DlgRules.h"
#include "SysServices.h"
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace {

QWidget* testParent = nullptr;
int second = 1000;

} // namespace

QWidget* DlgParent()
{
    if (testParent)
        return testParent;
    return MainWindowWidget();
}

void SetDlgParent(QWidget* parent)
{
    testParent = parent;
}

int DlgSecond()
{
    return second;
}

void SetDlgSecond(int ms)
{
    second = ms > 0 ? ms : 1000;
}

void DlgLightenScreen()
{
#if PRODUCT_ORVANE
    LightenScreen();
#endif
}

QString ProductTitle()
{
    return QCoreApplication::translate("Product", CFG::ProductTitle);
}

void CentreOnScreen(QWidget* dlg)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The current size counts: on an 800 by 480 screen at the origin, a 400 by 200 dialog has
    // centres (399, 239) and (199, 99) and goes to (200, 140).
    dlg->move(screen->geometry().center() - dlg->rect().center());
}

void FitMessageBoxHeight(QDialog* dlg, QLabel* body)
{
    // The heights of the box and its body are those the layout gives them at
    // the form's size, with the style sheet's fonts in force.
    dlg->ensurePolished();
    if (dlg->layout())
        dlg->layout()->activate();
    const QFontMetrics fm(body->font());
    const QRect rect = fm.boundingRect(QRect(0, 0, 370, 600), Qt::AlignCenter | Qt::TextWordWrap,
                                       MeasurableText(body->text()));
    dlg->resize(dlg->width(), MessageBoxHeight(dlg->height(), body->height(), rect.height()));
}

QSize MeasureText(const QSize& box, const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    QString copy = text;
    copy.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    copy.replace(QLatin1String("<p>"), QLatin1String("\n"));
    const int lines = copy.count(QLatin1Char('\n')) + 1;
    QRect rect = fm.boundingRect(QRect(QPoint(0, 0), box),
                                 Qt::AlignJustify | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    // Multiplied before dividing: 2 lines of 20 px add 40 / 3 = 13 px, not 12.
    rect.setHeight(rect.height() + lines * fm.height() / 3);
    return rect.size();
}

void FitAlertBox(QDialog* dlg, QLabel* body, const QString& text, int extraHeight)
{
    dlg->ensurePolished(); // the body's font comes from the style sheet
    // Measured on the text as passed in, before its line breaks become paragraphs below.
    const QSize size = MeasureText(QSize(450, 250), body->font(), text);
    dlg->resize(AlertBoxSize(size, extraHeight));
    QString display = text;
    body->setText(display.replace(QLatin1String("\n"), QLatin1String("<p>")));
}
