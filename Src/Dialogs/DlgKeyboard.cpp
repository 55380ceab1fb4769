#include "DlgKeyboard.h"

#include "Conf.h"
#include "DlgNameList.h"
#include "DlgStyle.h"
#include "NameListFile.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A national layout may put a whole word on a key (the Chinese one does):
// such a key widens to show its caption whole, taking the room from the
// spacers that stagger its row. Single characters fit the keys as drawn.
void FitCaption(QPushButton* key)
{
    key->ensurePolished();
    const int frame = 2 * 6 + 2 * 1; // the key style's padding and border
    const int plain = 30;            // and its smallest width
    const int need = key->fontMetrics().horizontalAdvance(key->text()) + frame;
    if (need <= plain)
        return;
    key->setMinimumWidth(need);
    key->setMaximumWidth(std::max(key->maximumWidth(), need));
}

} // namespace

DlgKeyboard::DlgKeyboard(const QString& title, const QString& word, int maxLetter, QWidget* parent)
    : DlgChoice(DlgStyle::Keypad, DlgTitle::OWN, false, parent), listPath(DlgNameList::ListFile()),
      writable(false)
{
    Offer({{ui.buttonOk, true, Accepted}, {ui.buttonCancel, false, Rejected}});
    connect(ui.buttonClr, &QPushButton::clicked, ui.lineEdit, &QLineEdit::clear);
    connect(ui.buttonDel, &QPushButton::clicked, ui.lineEdit, &QLineEdit::backspace);
    connect(ui.buttonList, &QPushButton::clicked, this, [this] {
        QString picked;
        // Closed without a pick, the editor hands back no word: the typed one stays.
        if (!DlgNameList::Show(nameList, picked))
            return;
        // A list the operator took over from the editor replaces even a
        // file that could not be read (an unreadable file loads empty).
        if (!nameList.isEmpty())
            writable = true;
        if (!picked.isEmpty())
            ui.lineEdit->setText(picked);
    });
    const QRegularExpression keyName(QStringLiteral("^button[1-5]\\d\\d$"));
    for (QPushButton* key : ui.keyBoardFrame->findChildren<QPushButton*>(keyName)) {
        connect(key, &QPushButton::clicked, this, [this, key] { OnKey(key); });
        FitCaption(key);
    }
    connect(ui.buttonLeft, &QPushButton::clicked, this, [this] { ui.lineEdit->cursorBackward(false); });
    connect(ui.buttonRight, &QPushButton::clicked, this, [this] { ui.lineEdit->cursorForward(false); });

    ui.headerTxt->setText(title);
    writable = DlgNameList::LoadForUpdate(listPath, nameList);

    QStringList sorted = nameList;
    sorted.sort(Qt::CaseInsensitive);
    auto* completer = new QCompleter(sorted, this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->popup()->setStyleSheet(styleSheet());

    ui.lineEdit->setText(word);
    ui.lineEdit->setCompleter(completer);
    ui.lineEdit->setMaxLength(maxLetter);
}

bool DlgKeyboard::Show(const QString& title, QString& word, int maxLetter)
{
    DlgKeyboard dlg(title, word, maxLetter);
    if (dlg.Run() != QDialog::Accepted)
        return false;
    word = dlg.ui.lineEdit->text();
    NameListFile::PutFirst(dlg.nameList, NameListFile::Entry(word), CFG::MeaNameListCap);
    if (dlg.writable) {
        DlgNameList::SaveNameList(dlg.listPath, dlg.nameList);
    } else {
        DlgNameList::KeepUnreadable(dlg.listPath);
    }
    return true;
}

void DlgKeyboard::OnKey(const QPushButton* key)
{
    // insert() replaces a selection, keeps to the maximum length (a word key
    // types as much of its word as fits) and counts as the operator's edit,
    // so the completer follows.
    ui.lineEdit->insert(key == ui.button501 ? QStringLiteral(" ") : key->text());
}
