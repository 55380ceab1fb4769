#pragma once
// The on-screen keyboard: one line of text typed on the touch screen (the
// name of a measurement or measuring point), with the stored names offered
// as completions. On "Ok" the name goes first into the measurement-name
// list, which is written back at once.
//
// The key captions come from the translation catalogue (context
// "DlgKeyboard"), so each language brings its own layout; a key types the
// caption it shows.
#include <QDialog>
#include <QStringList>

namespace Ui {
class DlgKeyboard;
}

class DlgKeyboard : public QDialog
{
    Q_OBJECT

public:
    // Shows title in the header and word as the start text (cut to maxLetter
    // characters, the most the line takes). True on "Ok" with word set to
    // the text typed; false on "Abbrechen" with word unchanged.
    static bool Show(const QString& title, QString& word, int maxLetter);

private:
    DlgKeyboard(QWidget* parent, Qt::WindowFlags flags);
    ~DlgKeyboard() override;

    Ui::DlgKeyboard* ui;
    // The name list as read, most recently used first.
    QStringList nameList;

private slots:
    void OnEditButton();
    void OnListButton();
    void OnKeyButton();
    void OnCursorButton();
    void OnExitButton();
};
