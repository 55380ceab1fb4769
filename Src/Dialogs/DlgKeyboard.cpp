#include "DlgKeyboard.h"

#include "Conf.h"
#include "DlgFrame.h"
#include "DlgNameList.h"
#include "DlgStyle.h"
#include "NameListFile.h"
#include "Platform.h"
#include "VZFile.h"
#include "ui_DlgKeyboard.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QRegularExpression>
#include <cstdio>

DlgKeyboard::DlgKeyboard(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgKeyboard)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Keypad));
    CentreOnScreen(this);
    connect(ui->buttonClr, &QPushButton::clicked, this, &DlgKeyboard::OnEditButton);
    connect(ui->buttonDel, &QPushButton::clicked, this, &DlgKeyboard::OnEditButton);
    connect(ui->buttonList, &QPushButton::clicked, this, &DlgKeyboard::OnListButton);
    const QRegularExpression keyName(QStringLiteral("^button[1-5]\\d\\d$"));
    for (QPushButton* key : ui->keyBoardFrame->findChildren<QPushButton*>(keyName))
        connect(key, &QPushButton::clicked, this, &DlgKeyboard::OnKeyButton);
    connect(ui->buttonLeft, &QPushButton::clicked, this, &DlgKeyboard::OnCursorButton);
    connect(ui->buttonRight, &QPushButton::clicked, this, &DlgKeyboard::OnCursorButton);
    connect(ui->buttonOk, &QPushButton::clicked, this, &DlgKeyboard::OnExitButton);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &DlgKeyboard::OnExitButton);
}

DlgKeyboard::~DlgKeyboard()
{
    delete ui;
}

bool DlgKeyboard::Show(const QString& title, QString& word, int maxLetter)
{
    DlgKeyboard dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    dlg.ui->headerTxt->setText(title);

    const VZ::String path = DlgNameList::ListFile();
    const bool writable = DlgNameList::LoadForUpdate(path, dlg.nameList);

    QStringList sorted = dlg.nameList;
    sorted.sort(Qt::CaseInsensitive);
    auto* completer = new QCompleter(sorted, &dlg);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->popup()->setStyleSheet(dlg.styleSheet());

    dlg.ui->lineEdit->setText(word);
    dlg.ui->lineEdit->setCompleter(completer);
    dlg.ui->lineEdit->setMaxLength(maxLetter);

    if (dlg.exec() != QDialog::Accepted)
        return false;
    word = dlg.ui->lineEdit->text();
    NameListFile::PutFirst(dlg.nameList, NameListFile::Entry(word), CFG::MeaNameListCap);
    if (writable) {
        DlgNameList::SaveNameList(path, dlg.nameList);
    } else {
        DlgNameList::KeepUnreadable(path);
    }
    return true;
}

void DlgKeyboard::OnEditButton()
{
    if (sender() == ui->buttonClr)
        ui->lineEdit->clear();
    else if (sender() == ui->buttonDel)
        ui->lineEdit->backspace();
}

void DlgKeyboard::OnListButton()
{
    QString picked;
    if (DlgNameList::Show(nameList, picked))
        ui->lineEdit->setText(picked);
}

void DlgKeyboard::OnKeyButton()
{
    const auto* key = qobject_cast<const QPushButton*>(sender());
    if (!key)
        return;
    // insert() replaces a selection, keeps to the maximum length (a word key
    // types as much of its word as fits) and counts as the operator's edit,
    // so the completer follows.
    ui->lineEdit->insert(key == ui->button501 ? QStringLiteral(" ") : key->text());
}

void DlgKeyboard::OnCursorButton()
{
    if (sender() == ui->buttonLeft)
        ui->lineEdit->cursorBackward(false);
    else if (sender() == ui->buttonRight)
        ui->lineEdit->cursorForward(false);
}

void DlgKeyboard::OnExitButton()
{
    if (sender() == ui->buttonOk)
        accept();
    else if (sender() == ui->buttonCancel)
        reject();
}
