#include "DlgLanguage.h"

#include "DlgFrame.h"
#include "DlgStyle.h"
#include "Language.h"
#include "Settings.h"
#include "ui_DlgLanguage.h"

namespace {

bool (*available)(LangCC) = nullptr;

// The language code an entry carries.
LangCC CodeOf(const QListWidgetItem* item)
{
    LangCC code;
    code.Set(item->whatsThis().toLatin1().constData());
    return code;
}

} // namespace

void DlgLanguageInternal::SetAvailability(bool (*has)(LangCC))
{
    available = has;
}

DlgLanguage::DlgLanguage(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::DlgLanguage)
{
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(DlgStyle::Language));
    CentreOnScreen(this);
    connect(ui->buttonOk, &QPushButton::clicked, this, &DlgLanguage::OnExitButton);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &DlgLanguage::OnExitButton);
    ui->listbox->setCurrentRow(-1);
    const LangCC current = settings.applLanguage;
    bool (*has)(LangCC) = available ? available : HasLanguage;
    for (int row = 0; row < ui->listbox->count(); ++row) {
        QListWidgetItem* item = ui->listbox->item(row);
        const LangCC code = CodeOf(item);
        // Entries stay grey until their catalogue is known to be there.
        if (has(code))
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The stored language is preselected even when it cannot be chosen.
        if (code == current)
            ui->listbox->setCurrentRow(row);
    }
}

DlgLanguage::~DlgLanguage()
{
    delete ui;
}

bool DlgLanguage::Show()
{
    DlgLanguage dlg(DlgParent(), Qt::FramelessWindowHint);
    DlgLightenScreen();
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QListWidgetItem* item = dlg.ui->listbox->currentItem();
    if (!item)
        return false;
    const LangCC code = CodeOf(item);
    if (code == settings.applLanguage)
        return false;
    return SelectLanguage(code);
}

void DlgLanguage::OnExitButton()
{
    if (sender() == ui->buttonOk)
        accept();
    else if (sender() == ui->buttonCancel)
        reject();
}
