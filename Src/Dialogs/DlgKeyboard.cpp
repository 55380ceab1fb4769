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
    : DlgChoice(DlgStyle::Keypad, DlgTitle::OWN, false, parent), writable(false)
{
    Offer({{ui.buttonOk, true, Accepted}, {ui.buttonCancel, false, Rejected}});
    connect(ui.buttonClr, &QPushButton::clicked, ui.lineEdit, &QLineEdit::clear);
    connect(ui.buttonDel, &QPushButton::clicked, ui.lineEdit, &QLineEdit::backspace);
    connect(ui.buttonList, &QPushButton::clicked, this, [this] {
        // A list the operator changed is stored as the editor is left, as
        // the settings page's editor stores it: one the card does not take
        // stays in the editor with the card's report, rather than going
        // unseen with the keyboard.
        const DlgNameList::Store store = [this](const QStringList& edited) {
            if (edited == nameList)
                return true;
            if (!DlgNameList::SaveNameList(DlgNameList::ListFile(), edited))
                return false;
            // The operator's list replaces even a file that could not be read.
            writable = true;
            return true;
        };
        QString picked;
        // Closed without a pick, the editor hands back no word: the typed one stays.
        if (DlgNameList::Show(nameList, picked, store) && !picked.isEmpty())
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
    writable = DlgNameList::LoadForUpdate(DlgNameList::ListFile(), nameList);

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
    // The card as it is now: a list that does not stand for its file (one
    // not read, the card not there when the keyboard opened, say) is read
    // again, so that the name joins the names the card holds instead of
    // replacing them.
    const VZ::String file = DlgNameList::ListFile();
    if (!dlg.writable && !file.IsEmpty())
        dlg.writable = DlgNameList::LoadForUpdate(file, dlg.nameList);
    NameListFile::PutFirst(dlg.nameList, NameListFile::Entry(word), CFG::MeaNameListCap);
    // Without the card the writer tells the operator so.
    if (dlg.writable || file.IsEmpty()) {
        DlgNameList::SaveNameList(file, dlg.nameList);
    } else {
        DlgNameList::KeepUnread(file);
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
