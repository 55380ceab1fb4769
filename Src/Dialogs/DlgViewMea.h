#pragma once
// The view of one stored measurement: its full report as a table of label
// and value, the section headings set off, the result line in the colour of
// the verdict, the file name last. From here the operator can also transfer
// this one measurement to a USB stick. The viewer reads the file itself and
// changes nothing in the measurement folder; it closes by its button or by
// itself ten minutes after it opened.
#include "DlgBase.h"
#include "MeaHeader.h"
#include "VZString.h"
#include "ui_DlgViewMea.h"
#include <QTableWidgetItem>
#include <QTimer>

// The widths of the viewer's columns: the widest text of each, held between
// 70 and 250 pixels for the labels and between 170 and 350 for the values,
// and the least width of the dialog that shows both (their sum and 70 for
// the scroll bar and the frame).
struct ViewColumns
{
    int name;
    int value;
    int minWidth;
};
ViewColumns ViewColumnWidths(int nameText, int valueText);

// Gives the two cells of a section heading of a measurement report, in the
// viewer and in the preview beside the list of measurements, their look:
// bold, white on the dark blue of the product's panels, which sets the
// heading off from the light rows and keeps it legible.
void StyleReportHeading(QTableWidgetItem* name, QTableWidgetItem* value);

class DlgViewMea : public DlgForm<Ui::DlgViewMea>
{
    Q_OBJECT

public:
    // The viewer of header's measurement, filled, its close timer running.
    // With a null header the table stays empty and export does nothing.
    explicit DlgViewMea(const MeaHeader* header, QWidget* parent = DlgParent());

    // Shows the measurement of header until the viewer closes; nothing with
    // a null header.
    static void Show(const MeaHeader* header);

private slots:
    void OnCloseButton();
    void OnExport();
    void OnTimeout();

private:
    void Fill();

    QTimer timer;
    const MeaHeader* header;
    // The entry's file name as the viewer opened: the main window may renew
    // its list (a measurement of a series stored meanwhile) and with it the
    // entry header points to.
    VZ::String fileName;
};
