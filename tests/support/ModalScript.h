#pragma once
// Acts on the modal dialogs a test opens, by their object name: each dialog,
// once it is the active modal widget, gets the act given for its name, once.
// Acts may open further dialogs (their event loops keep the script running).
// A dialog without an act is left alone.
#include "OpenDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class ModalScript
{
public:
    ModalScript() { Poll(); }

    void On(const QString& name, std::function<void(QDialog&)> act) { acts[name] = std::move(act); }

private:
    void Poll()
    {
        QTimer::singleShot(1, &alive, [this] {
            Poll(); // first: an act runs nested event loops
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->property("modalScriptSeen").toBool())
                return;
            dlg->setProperty("modalScriptSeen", true);
            const auto it = acts.find(dlg->objectName());
            if (it != acts.end())
                it->second(*dlg);
        });
    }

    std::map<QString, std::function<void(QDialog&)>> acts;
    QObject alive; // the polling ends with the script
};

// The boxes of an import from a stick answered as the operator who goes
// ahead: every question "Ja", the picker's first file; every statement
// read into told and closed.
inline void GoAheadWithTheBoxes(ModalScript& script, QStringList& told)
{
    script.On(QStringLiteral("DlgQuestion"), [](QDialog& dlg) { Click(dlg, "buttonAccept"); });
    script.On(QStringLiteral("DlgFileList"), [](QDialog& dlg) { Click(dlg, "buttonOk"); });
    script.On(QStringLiteral("DlgStatement"), [&told](QDialog& dlg) {
        told << dlg.findChild<QLabel*>(QStringLiteral("body"))->text();
        dlg.close();
    });
}
