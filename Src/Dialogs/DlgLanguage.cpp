/*
 * Fills the list from CFG::DialogLanguages and has the picked language installed. An entry carries
 * its code in its "What's This" text; the constructor and Show() read it back through CodeOf(),
 * the one to enable and preselect entries, the other to hand the code to SelectLanguage().
 */
#include "DlgLanguage.h"

#include "DlgStyle.h"
#include "Language.h"
#include "Settings.h"

namespace {

// Null stands for HasLanguage. The pointer is read as the dialog is built, so a change reaches
// only dialogs opened later.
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

DlgLanguage::DlgLanguage(QWidget* parent) : DlgChoice(LanguageStyle(), DlgTitle::OWN, false, parent)
{
    Offer({{ui.buttonOk, true, Accepted}, {ui.buttonCancel, false, Rejected}});
    // The product's languages, grey until their catalogue is known to be
    // there.
    for (const DlgLanguageEntry& entry : CFG::DialogLanguages) {
        auto* item = new QListWidgetItem(ui.listbox);
        item->setIcon(
            QIcon(QStringLiteral(":/Flags/Images/Flags/Flag_%1.png").arg(QLatin1String(entry.code))));
        // Without Qt::ItemIsEnabled the entry is grey and cannot be picked.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable);
        item->setText(QString::fromUtf8(entry.name));
        item->setWhatsThis(QString::fromLatin1(entry.code));
    }
    // If the stored language is not in the list, no row is preselected, and Show() finds no
    // current item unless the operator picks one.
    ui.listbox->setCurrentRow(-1);
    const LangCC current = settings.applLanguage;
    bool (*has)(LangCC) = available ? available : HasLanguage;
    for (int row = 0; row < ui.listbox->count(); ++row) {
        QListWidgetItem* item = ui.listbox->item(row);
        const LangCC code = CodeOf(item);
        if (has(code))
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The stored language is preselected even when it cannot be chosen.
        if (code == current)
            ui.listbox->setCurrentRow(row);
    }
}

bool DlgLanguage::Show()
{
    DlgLanguage dlg;
    if (dlg.Run() != QDialog::Accepted)
        return false;
    const QListWidgetItem* item = dlg.ui.listbox->currentItem();
    if (!item)
        return false;
    const LangCC code = CodeOf(item);
    // Also covers "Ok" on the untouched preselection, whether that entry is enabled or grey.
    if (code == settings.applLanguage)
        return false;
    return SelectLanguage(code);
}
