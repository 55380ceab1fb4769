/*
 * Copies one measurement record into the widgets of a form. The constructor first shows or hides
 * the rows that depend on a sensor, then Fill writes the values, report words and pictures, and
 * last the overall verdict. The product chosen at compile time decides which components are
 * filled, so a new component needs its lines in that product's branch and its widgets in the form.
 */
#include "DlgMeaResult.h"

#include "DlgMeaRules.h"
#include "DlgStyle.h"
#include "MarloDev.h"
#include "PrintIt.h"

namespace {

// One row's report word (in the context "QObject", shared with the report
// list) and its verdict picture.
void SetReport(Mea::Report report, QLabel* text, QLabel* icon)
{
    text->setText(PrintReport(report));
    icon->setPixmap(QPixmap(QString::fromLatin1(ReportIcon(report))));
}

// Only the Orvane and Tavrin branches call this; the attribute keeps a Pellix build from warning
// about an unused function.
[[maybe_unused]] void ShowRow(bool visible, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

} // namespace

DlgMeaResult::DlgMeaResult(const Mea& mea, QWidget* parent) : DlgForm(DlgStyle::Choice, DlgTitle::OWN, parent)
{
    connect(ui.buttonClose, &QPushButton::clicked, this, &QDialog::close);
    // Rows of the sensors plugged now, not of those the record was taken with.
#if PRODUCT_ORVANE
    ShowRow(marloDev.HasSensor(MarloDev::SENSOR_HF),
            {ui.labelHF, ui.reportHFValue, ui.reportHFText, ui.reportHFIcon});
#elif PRODUCT_TAVRIN
    ShowRow(marloDev.HasSensor(MarloDev::SENSOR_SF6),
            {ui.labelSf6, ui.reportSf6Value, ui.reportSf6Icon, ui.reportSf6Text});
    ShowRow(marloDev.HasSensor(MarloDev::SENSOR_HE),
            {ui.labelHe, ui.reportHeValue, ui.reportHeIcon, ui.reportHeText});
#endif
    // Hidden rows are filled as well, so Fill needs no knowledge of the sensors.
    Fill(mea);
}

void DlgMeaResult::Show(const Mea& mea)
{
    // The record is read only while the dialog is built: a later change to it does not reach the
    // open dialog.
    DlgMeaResult dlg(mea);
    dlg.Run();
}

void DlgMeaResult::Fill(const Mea& mea)
{
#if PRODUCT_ORVANE
    ui.reportSF6Value->setText(PrintAmountSF6(mea.amountSF6, true));
    ui.reportSO2Value->setText(PrintAmountSO2(mea.amountSO2, true));
    ui.reportHumValue->setText(PrintHumidity(mea.humidity, true));
    ui.reportHFValue->setText(PrintAmountHF(mea.amountHF, true));
    SetReport(mea.reportSF6, ui.reportSF6Text, ui.reportSF6Icon);
    SetReport(mea.reportSO2, ui.reportSO2Text, ui.reportSO2Icon);
    SetReport(mea.reportHum, ui.reportHumText, ui.reportHumIcon);
    SetReport(mea.reportHF, ui.reportHFText, ui.reportHFIcon);
#elif PRODUCT_PELLIX
    ui.reportNovecValue->setText(PrintAmountNovec(mea.amountNovec, true));
    ui.reportO2Value->setText(PrintAmountO2(mea.amountO2, true));
    ui.reportHumValue->setText(PrintHumidity(mea.humidity, true));
    SetReport(mea.reportNovec, ui.reportNovecText, ui.reportNovecIcon);
    SetReport(mea.reportO2, ui.reportO2Text, ui.reportO2Icon);
    SetReport(mea.reportHum, ui.reportHumText, ui.reportHumIcon);
#elif PRODUCT_TAVRIN
    ui.reportSf6Value->setText(PrintAmountSf6(mea.amountSf6, true));
    ui.reportHeValue->setText(PrintAmountHe(mea.amountHe, true));
    ui.reportO2Value->setText(PrintAmountO2(mea.amountO2, true));
    ui.reportHumValue->setText(PrintHumidity(mea.humidity, true));
    SetReport(mea.reportSf6, ui.reportSf6Text, ui.reportSf6Icon);
    SetReport(mea.reportHe, ui.reportHeText, ui.reportHeIcon);
    SetReport(mea.reportO2, ui.reportO2Text, ui.reportO2Icon);
    SetReport(mea.reportHum, ui.reportHumText, ui.reportHumIcon);
#endif
    // The overall verdict; without one the form's neutral picture stays.
    switch (mea.result) {
    case Mea::PASSED:
        ui.resultText->setText(tr("Bestanden"));
        break;
    case Mea::FAILED:
        ui.resultText->setText(tr("Nicht Bestanden"));
        break;
    // Takes in every result other than the two judged ones, so the text never stays at what the
    // form was designed with.
    default:
        ui.resultText->setText(tr("n.v."));
        break;
    }
    // ResultIcon gives a picture for the same two results the switch names, so text and picture
    // agree; the null check keeps a null path away from QPixmap.
    if (const char* icon = ResultIcon(mea.result))
        ui.resultIcon->setPixmap(QPixmap(QString::fromLatin1(icon)));
}
