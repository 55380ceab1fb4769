// The report list of a measurement record, for the preview beside the list
// of stored measurements, the view of one measurement and the CSV export.
#include "Mea.h"

#include "PrintIt.h"

#include <QObject>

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
    const bool hum = Recorded(sensorHum, MarloDev::SENSOR_HUM);

    heading('X', QObject::tr("Allgemein"));
    add('X', 'x', b + QObject::tr("Name"), name);
    add('X', 'x', b + QObject::tr("Zeit"), PrintTime(dateTime.GetTime(), true));
    add('X', 'x', b + QObject::tr("Datum"), PrintDate(dateTime.GetDate()));
    add('D', 'x', b + QObject::tr("Temperatur"), PrintTemperature(inTemperature));
    add('D', 'x', b + QObject::tr("Luftfeuchte"), PrintNum(relHumidity) + percent);
    add('D', 'x', b + QObject::tr("Luftdruck"), PrintNum(airPressure) + QStringLiteral(" hPa"));
    add('D', 'x', b + QObject::tr("Durchflussdauer"),
        PrintNum(sensPassageTime) + QLatin1Char(' ') + QObject::tr("s"));

    heading('X', QObject::tr("Auswertung"));
#if PRODUCT_ORVANE
    const bool sf6 = Recorded(sensorSF6, MarloDev::SENSOR_SF6);
    const bool so2 = Recorded(sensorSO2, MarloDev::SENSOR_SO2);
    const bool hf = Recorded(sensorHF, MarloDev::SENSOR_HF);
    QString sf6Label = QStringLiteral("SF6 [?]");
    if (sensorSF6.tag == 0)
        sf6Label = QStringLiteral("SF6 [N2]");
    else if (sensorSF6.tag == 1)
        sf6Label = QStringLiteral("SF6 [CF4]");
    add('X', 'x', b + sf6Label, PrintReport(reportSF6), sf6);
    add('X', 'x', b + QStringLiteral("SO2"), PrintReport(reportSO2), so2);
    add('X', 'x', b + QObject::tr("Feuchte"), PrintReport(reportHum), hum);
    add('X', 'x', b + QStringLiteral("HF"), PrintReport(reportHF), hf);
#elif PRODUCT_PELLIX
    const bool novec = Recorded(sensorNovec, MarloDev::SENSOR_NOVEC);
    const bool o2 = Recorded(sensorO2, MarloDev::SENSOR_O2);
    add('X', 'x', b + QStringLiteral("Novec 4710"), PrintReport(reportNovec), novec);
    add('X', 'x', b + QObject::tr("Feuchte"), PrintReport(reportHum), hum);
    add('X', 'x', b + QStringLiteral("O2"), PrintReport(reportO2), o2);
#elif PRODUCT_TAVRIN
    const bool sf6 = Recorded(sensorSf6, MarloDev::SENSOR_SF6);
    const bool he = Recorded(sensorHe, MarloDev::SENSOR_HE);
    const bool o2 = Recorded(sensorO2, MarloDev::SENSOR_O2);
    add('X', 'x', b + QStringLiteral("SF6"), PrintReport(reportSf6), sf6);
    add('X', 'x', b + QStringLiteral("He"), PrintReport(reportHe), he);
    add('X', 'x', b + QObject::tr("Feuchte"), PrintReport(reportHum), hum);
    add('X', 'x', b + QStringLiteral("O2"), PrintReport(reportO2), o2);
#endif
    add('X', '*', b + QObject::tr("Ergebnis") + QLatin1Char(' ') + Arrow(), PrintResult(result));

    heading('P', QObject::tr("Sens.werte"));
    heading('D', QObject::tr("Sensorwerte"));
    const QString humidityText = PrintHumidity(humidity, false);
#if PRODUCT_ORVANE
    add('X', 'x', b + sf6Label, PrintAmountSF6(amountSF6, false), sf6);
    add('X', 'x', b + QStringLiteral("SO2"), PrintAmountSO2(amountSO2, false), so2);
    add('X', 'x', b + QObject::tr("Feuchte"), humidityText, hum);
    add('X', 'x', b + QStringLiteral("HF"), PrintAmountHF(amountHF, false), hf);
    add('D', 'x', b + QStringLiteral("CO"), PrintAmountCO(amountCO, false),
        Recorded(sensorCO, MarloDev::SENSOR_CO));
    add('D', 'x', b + QStringLiteral("H2S"), PrintAmountH2S(amountH2S, false),
        Recorded(sensorH2S, MarloDev::SENSOR_H2S));
#elif PRODUCT_PELLIX
    add('X', 'x', b + QStringLiteral("Novec 4710"), PrintAmountNovec(amountNovec, false), novec);
    add('X', 'x', b + QObject::tr("Feuchte"), humidityText, hum);
    add('X', 'x', b + QStringLiteral("O2"), PrintAmountO2(amountO2, false), o2);
#elif PRODUCT_TAVRIN
    add('X', 'x', b + QStringLiteral("SF6"), PrintAmountSf6(amountSf6, false), sf6);
    add('X', 'x', b + QStringLiteral("He"), PrintAmountHe(amountHe, false), he);
    add('X', 'x', b + QObject::tr("Feuchte"), humidityText, hum);
    add('X', 'x', b + QStringLiteral("O2"), PrintAmountO2(amountO2, false), o2);
#endif

    const QString maxHumLabel = b + QObject::tr("Max. Feuchte");
    const QString maxHumText = PrintHumidity(limitMaxHumidity, false);
    // Only "Min." and "Max." are translated, the gas follows as it is.
    auto limit = [&](const QString& bound, const char* gas) { return b + bound + QLatin1String(gas); };
#if PRODUCT_PELLIX
    heading('D', QObject::tr("Grenzen"));
    add('D', 'x', limit(QObject::tr("Min."), " Novec"), PrintAmountNovec(limitMinNovec, false), novec);
    add('D', 'x', limit(QObject::tr("Min."), " O2"), PrintAmountO2(limitMinO2, false), o2);
    add('D', 'x', maxHumLabel, maxHumText, hum);
#elif PRODUCT_TAVRIN
    heading('D', QObject::tr("Grenzen"));
    add('D', 'x', limit(QObject::tr("Max."), " Sf6"), PrintAmountSf6(limitMaxSf6, false), sf6);
    add('D', 'x', limit(QObject::tr("Max."), " He"), PrintAmountHe(limitMaxHe, false), he);
    add('D', 'x', limit(QObject::tr("Max."), " O2"), PrintAmountO2(limitMaxO2, false), o2);
    add('D', 'x', maxHumLabel, maxHumText, hum);
#endif

    heading('X', QObject::tr("Druck"));
    add('X', 'x', b + QObject::tr("Gasraum"), PrintPressureComp(pressureComp, sensorPressComp) + abs,
        Recorded(sensorPressComp, MarloDev::SENSOR_P6));
    add('X', 'x', b + QObject::tr("Einlass"), PrintPressure(pressureInlet) + abs);
    add('X', 'x', b + QObject::tr("Gegen"), PrintPressure(pressureBack));
    add('X', 'x', b + QObject::tr("Betrieb"), PrintPressure(pressureOper) + abs);
    add('D', 'x', b + QObject::tr("Depot"), PrintPressure(pressureDepot));

#if PRODUCT_ORVANE
    heading('D', QObject::tr("Grenzen"));
    add('D', 'x', limit(QObject::tr("Min."), " SF6"), PrintAmountSF6(limitMinSF6, false), sf6);
    add('D', 'x', limit(QObject::tr("Max."), " SO2"), PrintAmountSO2(limitMaxSO2, false), so2);
    add('D', 'x', maxHumLabel, maxHumText, hum);
    add('D', 'x', limit(QObject::tr("Max."), " HF"), PrintAmountHF(limitMaxHF, false), hf);
#endif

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
    }
}

QString Mea::CsvRow(const Item& item)
{
    auto quoted = [](QString text) {
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    return quoted(item.name) + QLatin1Char(',') + quoted(item.value) + QStringLiteral("\r\n");
}
