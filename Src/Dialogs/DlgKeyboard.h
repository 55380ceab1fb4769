#pragma once
// The on-screen keyboard: one line of text typed on the touch screen (the
// name of a measurement or measuring point), with the stored names offered
// as completions. On "Ok" the name goes first into the measurement-name
// list, which is written back at once; a list changed in the name-list
// editor is written as the editor is left.
//
// The key captions come from the translation catalogue (context
// "DlgKeyboard"), so each language brings its own layout; a key types the
// caption it shows.
#include "DlgBase.h"
#include "ui_DlgKeyboard.h"
#include <QStringList>

class DlgKeyboard : public DlgChoice<Ui::DlgKeyboard, bool>
{
    Q_OBJECT

public:
    // title in the header, word as the start text (cut to maxLetter
    // characters, the most the line takes); the name list is read.
    DlgKeyboard(const QString& title, const QString& word, int maxLetter, QWidget* parent = DlgParent());

    // Shows title in the header and word as the start text. True on "Ok"
    // with word set to the text typed; false on "Abbrechen" with word
    // unchanged.
    static bool Show(const QString& title, QString& word, int maxLetter);

private:
    void OnKey(const QPushButton* key);

    // The name list as read, most recently used first, and whether it may be
    // written back: whether it stands for the card's list file.
    QStringList nameList;
    bool writable;
};
