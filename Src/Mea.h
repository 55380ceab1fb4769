#pragma once
// One measurement of the gas as a plain value: who measured (the program, its
// board, the Marlo device), what and when, under which conditions, what the
// sensors read (with their profiles), which units and limits were in force,
// and the judgement per gas component and as a whole.
//
// The job state machine owns one record: it empties it when a measurement job
// starts and fills it with Snapshot when that job records its measurement.
// Stored measurements are signed key-value files of the measurement folder
// (Save, Load); the report list (Export) shows a record to the operator and
// its CSV rows (ExportUTF8, CsvRow) export it.
//
// The members are public (only the empty mark is not), so that callers read
// values, reports and the result directly. The judgement is made once, by
// Snapshot; a record read from a file keeps the judgement stored with it.
// GUI thread only.
#include "MarloDev.h"
#include "SLVersion.h"
#include "Types.h"
#include "VZDateTime.h"
#include "VZFixPnt.h"
#include "VZKeyValue.h"
#include "VZList.h"
#include "VZString.h"
#include "VZTypeDefs.h"

#include <QString>

#if PRODUCT_PELLIX
#include "InfluenceMatrix.h"
#endif

class Mea
{
public:
    enum LoadState
    {
        ACCEPTED = 0, // read, and the signature matches
        REJECTED = 1, // unreadable, or no measurement file of this product
        MODIFIED = 2  // read, but the signature is missing or does not match
    };
    enum Result
    {
        PASSED = 0,
        FAILED = 1,
        NO_RESULT = 2
    };
    enum Report
    {
        ABOVE_MAX = 0,
        NORMAL = 1,
        BELOW_MIN = 2,
        NO_REPORT = 3
    };

    // One line of the report list.
    struct Item
    {
        char type = 0;         // '-' heading of a section, 'x' value line, '*' result line
        QString name;          // left column: the label
        QString value;         // right column: the value text, empty for headings
        bool freeText = false; // the value is text of the operator or of an imported list
    };

    Mea() { SetEmpty(); }

    bool IsEmpty() const { return empty; }
    // Every member takes its empty value; the record is empty.
    void SetEmpty();
    // Fills the whole record from the Marlo device (marloDev's cache), the
    // settings and the system, and judges it. actType is the job letter of
    // the running measurement job ('B' or 'C').
    void Snapshot(char actType);

    // The measurement file. File names are bare names; the folder is always
    // CFG::MeaFilesFolder.
    //
    // A name "DyyMMDDThhmmssX.mea" for the local time of now (2000-01-01
    // 00:00:00 for an earlier or unreadable clock) that no file of the folder
    // has yet, X the first free letter from A to Z; "" when all 26 are taken.
    static VZ::String CreateFilename();
    static VZ::String CreateFilename(const VZ::DateTime& now);
    // Writes the signed file. Counts settings.meaSaveNumber on (1 after 9999)
    // whatever the writing gives. False, and no file written, when a value
    // has no text the file can hold; false when the file cannot be written
    // or the memory card is not mounted (MMCMounted).
    bool Save(const VZ::String& filename) const;
    // Reads the file into the record. REJECTED (unreadable, doubled key, not
    // this product's identification) leaves an empty record; MODIFIED (the
    // signature missing or not matching, or a key the product does not
    // know) leaves what the file gave, but the record counts as empty.
    LoadState Load(const VZ::String& filename);

    // The same without a file: the signed entries of the record, and a
    // record with its class from the entries of a file. False when a value
    // has no text the file can hold (the entries then lack its key).
    bool ToKeyValue(VZ::KeyValue& keyVal) const;
    LoadState FromKeyValue(const VZ::KeyValue& keyVal);

    // The report list: emptied, then the lines of the record; pv gives the
    // short form of the preview, else the full form of the view. Value texts
    // are in the units of the current settings. Components whose sensor the
    // record does not show are left out; every heading keeps at least one
    // line under it.
    void Export(VZ::List<Item>& list, bool pv) const;
    // The full form reworked into name-value rows for the CSV export: a
    // heading becomes the row "Sektion" with the heading as its value,
    // bullets and arrows go, white space is simplified, and a free text that
    // a spreadsheet would run as a formula gets a leading apostrophe.
    void ExportUTF8(VZ::List<Item>& list) const;
    // One line of the CSV export file: name and value each in double quotes
    // (an embedded double quote doubled), separated by a comma, ended by CR LF.
    static QString CsvRow(const Item& item);

    // Who measured.
    VZ::String applType;
    LVersion applVers;
    VZ::String boardType;
    VZ::String macAddress;
    VZ::String ipAddress;
    VZ::SInt32 mdApplType;
    SVersion mdApplVers;
    VZ::SInt32 mdBoardType;
    SVersion mdBoardVers;

    // What, when and under which conditions.
    QString name;
    char type; // job letter 'B' or 'C'; '0' in an empty record
    VZ::DateTime dateTime;
    Temperature inTemperature;  // inside the housing
    VZ::SInt32 relHumidity;     // inside the housing, percent
    VZ::SInt32 airPressure;     // hPa
    VZ::SInt32 sensPassageTime; // s
    Pressure pressureComp;      // P6, the gas compartment
    Pressure pressureInlet;     // P1
    Pressure pressureBack;      // P2
    Pressure pressureOper;      // P3
    Pressure pressureDepot;     // P4

    // What was measured, and by which sensors.
#if PRODUCT_ORVANE
    VZ::FixPnt1 amountSF6; // percent by volume
    VZ::FixPnt3 amountSO2; // ppm by volume
    Humidity humidity;
    VZ::FixPnt3 amountHF; // ppm by volume
    VZ::FixPnt3 amountCO;
    VZ::FixPnt3 amountH2S;
    MarloDev::SensorProfile sensorSF6;
    MarloDev::SensorProfile sensorSO2;
    MarloDev::SensorProfile sensorHum;
    MarloDev::SensorProfile sensorHF;
    MarloDev::SensorProfile sensorCO;
    MarloDev::SensorProfile sensorH2S;
    MarloDev::SensorProfile sensorPressComp;
#elif PRODUCT_PELLIX
    Humidity humidity;
    VZ::FixPnt2 amountO2;    // percent
    VZ::FixPnt1 amountNovec; // percent
    MarloDev::SensorProfile sensorHum;
    MarloDev::SensorProfile sensorO2;
    MarloDev::SensorProfile sensorPressComp;
    MarloDev::SensorProfile sensorNovec;
#elif PRODUCT_TAVRIN
    VZ::FixPnt1 amountSf6; // percent
    VZ::FixPnt1 amountHe;  // percent
    Humidity humidity;
    VZ::FixPnt2 amountO2; // percent
    MarloDev::SensorProfile sensorSf6;
    MarloDev::SensorProfile sensorHe;
    MarloDev::SensorProfile sensorHum;
    MarloDev::SensorProfile sensorO2;
    MarloDev::SensorProfile sensorPressComp;
#endif

    // Units and limits in force.
    Humidity::Unit unitHumidity;
    Pressure::Unit unitPressure;
    Temperature::Unit unitTemperature;
#if PRODUCT_ORVANE
    VZ::FixPnt1 limitMinSF6;
    VZ::FixPnt3 limitMaxSO2;
    VZ::FixPnt3 limitMaxHF;
#elif PRODUCT_PELLIX
    VZ::FixPnt1 limitMinNovec;
    VZ::FixPnt2 limitMinO2;
#elif PRODUCT_TAVRIN
    VZ::FixPnt1 limitMaxSf6;
    VZ::FixPnt1 limitMaxHe;
    VZ::FixPnt2 limitMaxO2;
#endif
    Humidity limitMaxHumidity;
    Pressure limitMinInletPress;
    Pressure limitMaxInletPress;
    Pressure limitMaxBkPress;

    // The judgement.
#if PRODUCT_ORVANE
    Report reportSF6;
    Report reportSO2;
    Report reportHum;
    Report reportHF;
#elif PRODUCT_PELLIX
    Report reportNovec;
    Report reportO2;
    Report reportHum;
#elif PRODUCT_TAVRIN
    Report reportSf6;
    Report reportHe;
    Report reportO2;
    Report reportHum;
#endif
    Result result;

    // The device's counters and the pump-back choice.
    VZ::SInt32 comprOperTime; // minutes
    VZ::SInt32 pumpBackNum;
    bool autoPumpBack;
#if PRODUCT_PELLIX
    InfluenceMatrix influenceO2Novec;
#endif

private:
    void Evaluate();

    bool empty;
};

// Display texts of a judgement and of a result, translated.
QString PrintReport(const Mea::Report& report);
QString PrintResult(const Mea::Result& result);

// Stored texts of a judgement ("hi", "ok", "lo", else "---") and of a result
// ("P", "F", else "---"). Reading takes exactly these keywords; any other
// text gives NO_REPORT or NO_RESULT.
VZ::String BiC(Mea::Report value);
VZ::String BiC(Mea::Result value);
void BiC(const VZ::String& text, Mea::Report& value);
void BiC(const VZ::String& text, Mea::Result& value);
