#include "DlgViewMea.h"

#include "Conf.h"
#include "DlgMeaCopy.h"
#include "DlgSaveAs.h"
#include "DlgStyle.h"
#include "Mea.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFile.h"
#include "VZList.h"

#include <QFontMetrics>
#include <QTableWidgetItem>
#include <algorithm>

namespace {

// Ten minutes of the dialogs' seconds.
constexpr int CloseAfterSeconds = 600;

// The width of text as the viewer measures it: in font, the product's
// family at 18 pixels (a little wider than the table's own 16 pixels, so
// that the texts keep some room in their cells).
int TextWidth(QFont font, const QString& text)
{
    font.setFamily(QString::fromLatin1(CFG::FontFamily));
    font.setPixelSize(18);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

ViewColumns ViewColumnWidths(int nameText, int valueText)
{
    ViewColumns c;
    c.name = std::clamp(nameText, 70, 250);
    c.value = std::clamp(valueText, 170, 350);
    c.minWidth = c.name + c.value + 70;
    return c;
}

void StyleReportHeading(QTableWidgetItem* name, QTableWidgetItem* value)
{
    QFont bold = name->font();
    bold.setBold(true);
    for (QTableWidgetItem* item : {name, value}) {
        item->setFont(bold);
        item->setForeground(QColor(Qt::white));
        item->setBackground(QColor(54, 64, 94));
    }
}

DlgViewMea::DlgViewMea(const MeaHeader* header, QWidget* parent)
    : DlgForm(DlgStyle::View, DlgTitle::OWN, parent), header(header)
{
#if !PRODUCT_ORVANE
    QFont family = font();
    family.setFamily(QString::fromLatin1(CFG::FontFamily));
    setFont(family);
#endif
    timer.setParent(this);
    timer.setObjectName(QStringLiteral("closeTimer"));
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &DlgViewMea::OnTimeout);
    connect(ui.exportThis, &QToolButton::clicked, this, &DlgViewMea::OnExport);
    connect(ui.buttonClose, &QPushButton::clicked, this, &DlgViewMea::OnCloseButton);
    if (header)
        fileName = header->GetFileName();
    Fill();
    // Whatever the operator does meanwhile: no tap restarts it.
    timer.start(CloseAfterSeconds * DlgSecond());
    updateGeometry();
    CentreOnScreen(this);
}

void DlgViewMea::Show(const MeaHeader* header)
{
    if (!header)
        return;
    DlgViewMea dlg(header);
    dlg.Run();
}

void DlgViewMea::Fill()
{
    if (!header)
        return;
    // The load state is not looked at: a modified file shows what it holds
    // like an accepted one, a rejected file the report of an empty record.
    Mea mea;
    mea.Load(fileName);
    VZ::List<Mea::Item> list;
    mea.Export(list, false);
    Mea::Item& last = list.Append().Entry();
    last.type = 'x';
    last.name = QString(QChar(0x2022)) + QLatin1Char(' ') + tr("Dateiname");
    last.value = QString::fromLatin1(fileName);

    QTableWidget* view = ui.meaView;
    view->setRowCount(int(list.GetCount()));
    int widest[2] = {0, 0};
    int row = 0;
    for (VZ::List<Mea::Item>::Handle h = list.First(); !h.IsNil(); h.Next(), ++row) {
        const Mea::Item& line = h.Entry();
        auto* name = new QTableWidgetItem(line.name);
        auto* value = new QTableWidgetItem(line.value);
        if (line.type == '-') {
            StyleReportHeading(name, value);
        } else if (line.type == '*' && (mea.result == Mea::PASSED || mea.result == Mea::FAILED)) {
            const QBrush verdict(mea.result == Mea::PASSED ? QColor(80, 255, 80) : QColor(255, 110, 110));
            name->setBackground(verdict);
            value->setBackground(verdict);
        }
        view->setItem(row, 0, name);
        view->setItem(row, 1, value);
        widest[0] = std::max(widest[0], TextWidth(name->font(), line.name));
        widest[1] = std::max(widest[1], TextWidth(name->font(), line.value));
    }
    const ViewColumns columns = ViewColumnWidths(widest[0], widest[1]);
    view->setColumnWidth(0, columns.name);
    // Wider than the form only: the dialog grows, never shrinks below it.
    setMinimumWidth(std::max(minimumWidth(), columns.minWidth));
}

void DlgViewMea::OnCloseButton()
{
    close();
}

void DlgViewMea::OnTimeout()
{
    close();
}

void DlgViewMea::OnExport()
{
    if (!header)
        return;
    MeaTransFormat& format = settings.saveOneMsgAs;
    if (!DlgSaveAs::Show(tr("Diese Messung übertragen?"), format, DlgSaveAs::REJECT_40))
        return;
    VZ::String path = VZ::PATH_Merge(CFG::MeaFilesFolder, fileName);
    if (DlgMeaCopy::Show(path, format))
        StatusMsg(tr("Übertragung abgeschlossen"));
    else
        StatusMsg(tr("Übertragung abgebrochen"));
}
