#pragma once
// Acts on a modal dialog while its exec() runs: WhenOpen schedules act for
// the moment the dialog is the active modal widget, afterMs after the call.
// The dialog under test is then driven through its widgets or its slots.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

inline void WhenOpen(std::function<void(QDialog&)> act, int afterMs = 0)
{
    QTimer::singleShot(afterMs, [act]() {
        QDialog* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dlg)
            act(*dlg);
        else
            WhenOpen(act, 1); // not open yet
    });
}

// Clicks the named button of the dialog.
inline void Click(QDialog& dlg, const char* name)
{
    if (auto* button = dlg.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}
