#pragma once
// The operator's persistent settings: one live instance, settings, read from
// the settings file once at start-up and written back at the orderly end and
// on a factory reset; def holds the factory defaults.
#include "Types.h"
#include "VZFixPnt.h"
#include "VZKeyValue.h"
#include "VZTypeDefs.h"
#include <QString>
#include <memory>
#include <set>
#include <string>

#if PRODUCT_PELLIX
#include "InfluenceMatrix.h"
#endif

class Settings
{
public:
    // Fills the object from the settings file; a field whose key is missing
    // or does not convert, or every field when the file is unusable, takes
    // its factory default. Problems are logged, never returned. A file that
    // is there but damaged (a syntax error, a repeated key, another
    // product's file, a zero byte, more than CFG::SettFileMaxSize bytes) is
    // kept beside it as "<name>.bad", since the next save replaces it; in a
    // run of damaged starts that first copy stays and the later ones go to
    // "<name>.bad.1" and on, a few. The keys read before a zero byte count.
    // Under a mount point with no card mounted on it nothing is read or
    // made: the file counts as unread.
    void Load();
    // Writes the object to the settings file unless the file already holds
    // exactly these values. A failed write leaves the file as it was, and
    // nothing is written under a mount point with no card mounted on it, nor
    // over a damaged file that Load could not keep. A file that Load could
    // not read (a read error, a card not there or not mounted yet) is left
    // alone unless the operator changed a setting since the start; then it
    // is read now, as Load would have, and only the settings the operator
    // changed are written over its values (a measurement name brings its
    // running number along). What the program adjusted on its own
    // (ProgramAdjustment) is no change of the operator's, and a setting he
    // set back to its value at the start is none either. A file that still
    // cannot be read is kept as a damaged one before it is replaced.
    void Save();
    // Back to the factory defaults, saved (an unread file is read first as
    // above, its values then replaced); false when they could not be stored
    // (the write failed, a damaged or unread file could not be kept, or the
    // card is not mounted).
    bool Reset();

    // Every field from its key in kv; a missing key or a text that does not
    // convert gives the field's factory default.
    void FromKeyValue(const VZ::KeyValue& kv);
    // The entries of the settings file for these values: the identification
    // and one entry per field (a text the format cannot hold is left out).
    VZ::KeyValue ToKeyValue() const;

    // The key-value reader ends at a zero byte, so a text is read only up to
    // the start of the line of its first one: cuts text there and gives that
    // line's row, or VZ::INVALID (text unchanged) when it has no zero byte.
    static VZ::SInt32 CutAtZero(VZ::String& text);

    // The factory defaults (def is built from this).
    static Settings Factory();

    // While one lives, what changes in s is the program's own adjustment (a
    // limit put into the range of the fitted sensor, an HF limit of 0 made
    // "no limit"), not the operator's change: a setting he had not changed
    // since the start still counts as unchanged, one he had changed stays
    // his. It matters only while the settings file is unread (Save).
    class ProgramAdjustment
    {
    public:
        explicit ProgramAdjustment(Settings& s);
        ~ProgramAdjustment();
        ProgramAdjustment(const ProgramAdjustment&) = delete;
        ProgramAdjustment& operator=(const ProgramAdjustment&) = delete;

    private:
        Settings& adjusted;
        std::unique_ptr<const Settings> before; // only while the file is unread
    };

    VZ::SInt32 dsplAutoDimTime = 0; // seconds without touch before dimming
    LangCC applLanguage;
    Humidity::Unit unitHumidity = Humidity::CELS;
    Pressure::Unit unitPressure = Pressure::BAR;
    Temperature::Unit unitTemperature = Temperature::CELS;
    bool delOldestMea = false; // at capacity a new measurement deletes the oldest
#if PRODUCT_ORVANE
    bool showAvailSensOnly = false;
#endif
    bool flowChartView = false;
#if PRODUCT_ORVANE
    VZ::FixPnt1 limitMinSF6; // percent by volume
    VZ::FixPnt3 limitMaxSO2; // ppm by volume
    VZ::FixPnt3 limitMaxHF;  // ppm by volume; VZ::INVALID: no HF limit
#elif PRODUCT_PELLIX
    VZ::FixPnt1 limitMinNovec; // percent
    VZ::FixPnt2 limitMinO2;    // percent
#elif PRODUCT_TAVRIN
    VZ::FixPnt1 limitMaxSf6; // percent
    VZ::FixPnt1 limitMaxHe;  // percent
    VZ::FixPnt2 limitMaxO2;  // percent
#endif
    Humidity limitMaxHumidity;
    Pressure limitMinInletPress;
    Pressure limitMaxInletPress;
    Pressure limitMaxBkPress;
    VZ::SInt32 meaSaveNumber = 0; // running number of series measurements
    QString meaRecentName;
    VZ::SInt32 sensPassageTime = 0; // seconds
    VZ::SInt32 inspJobNo = 0;       // an InspJobType
    VZ::SInt32 inspJobPasses = 0;
    VZ::SInt32 inspJobPassTime = 0; // seconds; VZ::INVALID for sequences without one
    MeaTransFormat saveOneMsgAs = MTF_SAVE_NATIVE;
    MeaTransFormat saveAllMsgAs = MTF_SAVE_NATIVE;
    VZ::SInt32 showSensorValuesAfter = 0; // job progress in percent
    bool autoPumpBack = false;
    bool autoMeaBEnabled = false;
    int autoMeaBCount = 0;
    int autoMeaBInterval = 0; // minutes
    bool autoMeaCEnabled = false;
    int autoMeaCCount = 0;
    int autoMeaCInterval = 0; // minutes
#if PRODUCT_PELLIX
    InfluenceMatrix influenceO2Novec;
#endif

private:
    // False when the values did not reach the file.
    bool Write(bool operatorChose);
    // Reads the file Load could not read and, unless the operator chose the
    // factory defaults, takes its values for the fields he did not change;
    // false when the file must stay as it is.
    bool ReadLate(const VZ::String& path, bool operatorChose);
    // The keys of the settings the operator changed since the start, while
    // the file is unread; empty otherwise.
    std::set<std::string> OperatorChanges() const;

    // The settings file is there, or may be, but Load could not read it.
    bool fileUnread = false;
    // The settings file is damaged and could not be kept beside it.
    bool fileUnkept = false;
    // While the file is unread: the settings as Load gave them, with the
    // program's own adjustments since. A field that differs from it is the
    // operator's change.
    std::shared_ptr<const Settings> started;
};

extern Settings settings;

// The factory defaults; one instance, built with settings.
extern const Settings def;
