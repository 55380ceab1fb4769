// The report list of a measurement record, for the preview beside the list
// of stored measurements, the view of one measurement and the CSV export.
#include "Mea.h"

#include "Conf.h"
#include "GasComponent.h"
#include "PrintIt.h"

#include <QObject>
#include <QRegularExpression>
#include <iterator>
#include <variant>

namespace {

typedef VZ::List<Mea::Item> Items;

// Put before the label of every value line and of the result line.
const QString& Bullet()
{
    static const QString bullet = QString(QChar(0x2022)) + QLatin1Char(' ');
    return bullet;
}

// Put after the result label.
const QString& Arrow()
{
    static const QString arrow = QString(QChar(0x2192));
    return arrow;
}

// Appends one line unless it is not enabled or not meant for this form:
// view 'X' both forms, 'D' only the full one, 'P' only the preview.
void Append(Items& list, bool isPreView, char view, char type, const QString& name, const QString& value,
            bool enabled)
{
    if (!enabled || (view == 'D' && isPreView) || (view == 'P' && !isPreView))
        return;
    Mea::Item& item = list.Append().Entry();
    item.type = type;
    item.name = name;
    item.value = value;
}

// A sensor counts as recorded when its profile carries its own number.
bool Recorded(const MarloDev::SensorProfile& p, MarloDev::Sensor s)
{
    return p.type == s;
}

// The label of a reading whose sensor is calibrated on a carrier gas, the
// carrier named by the profile's tag.
QString CarrierLabel(const char* gas, VZ::SInt32 tag)
{
    const char* carrier = tag == 0 ? " [N2]" : tag == 1 ? " [CF4]" : " [?]";
    return QLatin1String(gas) + QLatin1String(carrier);
}

QString Latin1(const VZ::String& s)
{
    return QString::fromLatin1(s);
}

// Every heading followed by another heading or by nothing gets one empty
// value line, so that no section shows empty.
void CloseEmptySections(Items& list)
{
    for (Items::Handle h = list.First(); !h.IsNil(); h.Next()) {
        if (h().type != '-')
            continue;
        Items::Handle next = h;
        next.Next();
        if (next.IsNil() || next().type == '-')
            list.InsertAfter(h).Entry().type = 'x';
    }
}

// A text cell that a spreadsheet would run as a formula (its first character
// one of = + - @) gets a leading apostrophe, which makes it plain text there;
// a plain number stays as it is. The text comes simplified, so no white
// space (a tab, a line end) is left before its first character.
QString SpreadsheetText(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    static const QRegularExpression number(QStringLiteral("\\A[+-]?[0-9]+([.,][0-9]+)?\\z"));
    if (text.isEmpty() || !formulaStarts.contains(text.at(0)) || number.match(text).hasMatch())
        return text;
    return QLatin1Char('\'') + text;
}

} // namespace

void Mea::Export(VZ::List<Item>& list, bool pv) const
{
    list.SetEmpty();
    auto add = [&](char view, char type, const QString& name, const QString& value, bool enabled = true) {
        Append(list, pv, view, type, name, value, enabled);
    };
    auto heading = [&](char view, const QString& name) { add(view, '-', name, QString()); };
    const QString& b = Bullet();
    const QString percent = QStringLiteral(" %");
    const QString abs = QStringLiteral(" (Abs.)");

    heading('X', QObject::tr("Allgemein"));
    add('X', 'x', b + QObject::tr("Name"), name);
    list.Last().Entry().freeText = true;
    add('X', 'x', b + QObject::tr("Zeit"), PrintTime(dateTime.GetTime(), true));
    add('X', 'x', b + QObject::tr("Datum"), PrintDate(dateTime.GetDate()));
    add('D', 'x', b + QObject::tr("Temperatur"), PrintTemperature(inTemperature));
    add('D', 'x', b + QObject::tr("Luftfeuchte"), PrintNum(relHumidity) + percent);
    add('D', 'x', b + QObject::tr("Luftdruck"), PrintNum(airPressure) + QStringLiteral(" hPa"));
    add('D', 'x', b + QObject::tr("Durchflussdauer"),
        PrintNum(sensPassageTime) + QLatin1Char(' ') + QObject::tr("s"));

    // Per component: its label, whether its sensor is recorded, and the
    // text of a value of it.
    auto label = [&](const GasComponent& g) {
        if (g.carrierInLabel)
            return CarrierLabel(g.label, (this->*g.profile).tag);
        return g.translateLabel ? QObject::tr(g.label) : QString::fromLatin1(g.label);
    };
    auto recorded = [&](const GasComponent& g) { return Recorded(this->*g.profile, g.sensor); };
    auto amountText = [&](const GasComponent& g) {
        return std::visit([&](const auto& v) { return v.print(this->*v.amount, false); }, g.values);
    };
    auto limitText = [&](const GasComponent& g) {
        return std::visit([&](const auto& v) { return v.print(this->*v.limit, false); }, g.values);
    };

    heading('X', QObject::tr("Auswertung"));
    for (const GasComponent& g : GasComponents)
        if (g.report)
            add('X', 'x', b + label(g), PrintReport(this->*g.report), recorded(g));
    add('X', '*', b + QObject::tr("Ergebnis") + QLatin1Char(' ') + Arrow(), PrintResult(result));

    heading('P', QObject::tr("Sens.werte"));
    heading('D', QObject::tr("Sensorwerte"));
    for (const GasComponent& g : GasComponents)
        add(g.valueView, 'x', b + label(g), amountText(g), recorded(g));

    // Only "Min." and "Max." are translated, the gas follows as it is; the
    // humidity's label is translated whole.
    auto limits = [&] {
        heading('D', QObject::tr("Grenzen"));
        for (int row = 0; row < int(std::size(GasComponents)); ++row)
            for (const GasComponent& g : GasComponents) {
                if (!g.limitKey || g.limitRow != row)
                    continue;
                const QString name =
                    !g.limitGas ? QObject::tr("Max. Feuchte")
                                : (g.beyond == BELOW_MIN ? QObject::tr("Min.") : QObject::tr("Max.")) +
                                      QLatin1String(g.limitGas);
                add('D', 'x', b + name, limitText(g), recorded(g));
            }
    };
    if (!CFG::ReportLimitsAfterPressure)
        limits();

    heading('X', QObject::tr("Druck"));
    add('X', 'x', b + QObject::tr("Gasraum"), PrintPressureComp(pressureComp, sensorPressComp) + abs,
        Recorded(sensorPressComp, MarloDev::SENSOR_P6));
    add('X', 'x', b + QObject::tr("Einlass"), PrintPressure(pressureInlet) + abs);
    add('X', 'x', b + QObject::tr("Gegen"), PrintPressure(pressureBack));
    add('X', 'x', b + QObject::tr("Betrieb"), PrintPressure(pressureOper) + abs);
    add('D', 'x', b + QObject::tr("Depot"), PrintPressure(pressureDepot));

    if (CFG::ReportLimitsAfterPressure)
        limits();

    const QString versionOpen = QStringLiteral("  (V");
    const QString versionClose = QStringLiteral(")");
    heading('D', QObject::tr("Sonstige"));
    add('D', 'x', b + QObject::tr("HMI-Anw."),
        Latin1(applType) + versionOpen + QLatin1String(applVers.ToStr()) + versionClose);
    add('D', 'x', b + QObject::tr("HMI-Board"), Latin1(boardType));
    add('D', 'x', b + QObject::tr("MDev-Anw."),
        PrintNum(mdApplType) + versionOpen + QLatin1String(mdApplVers.ToStr()) + versionClose);
    add('D', 'x', b + QObject::tr("MDev-Board"),
        PrintNum(mdBoardType) + versionOpen + QLatin1String(mdBoardVers.ToStr()) + versionClose);

    CloseEmptySections(list);
}

void Mea::ExportUTF8(VZ::List<Item>& list) const
{
    Export(list, false);
    for (VZ::List<Item>::Handle h = list.First(); !h.IsNil(); h.Next()) {
        Item& item = h.Entry();
        if (item.type == '-') {
            item.value = item.name;
            item.name = QObject::tr("Sektion");
        }
        for (QString* text : {&item.name, &item.value})
            *text = text->remove(Bullet()).remove(Arrow()).simplified();
        if (item.freeText)
            item.value = SpreadsheetText(item.value);
    }
}

QString Mea::CsvRow(const Item& item)
{
    auto quoted = [](QString text) {
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    return quoted(item.name) + QLatin1Char(',') + quoted(item.value) + QStringLiteral("\r\n");
}
