#include "DlgFrame.h"

#include "Conf.h"
#include "DlgRules.h"
#include "SysServices.h"
#include "WndMain.h"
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
    return wndMain;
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
