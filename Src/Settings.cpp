#include "Settings.h"

#include "BiC.h"
#include "Conf.h"
#include "Platform.h"
#include "SysServices.h"
#include "VZFile.h"
#include "VZKeyValue.h"
#include <QFileInfo>
#include <cstdio>
#include <cstring>

Settings settings;
const Settings def = Settings::Factory();

namespace {

// Every field with its key, in the order of the file's description; f gets
// the key, the field of s and the field of the defaults.
template <class S, class F> void ForEachField(S& s, const Settings& d, F&& f)
{
    f("DisplayAutoDimTime", s.dsplAutoDimTime, d.dsplAutoDimTime);
    f("ApplLanguage", s.applLanguage, d.applLanguage);
    f("UnitHumidity", s.unitHumidity, d.unitHumidity);
    f("UnitPressure", s.unitPressure, d.unitPressure);
    f("UnitTemperature", s.unitTemperature, d.unitTemperature);
    f("DelOldestMea", s.delOldestMea, d.delOldestMea);
#if PRODUCT_ORVANE
    f("ShowAvailSensOnly", s.showAvailSensOnly, d.showAvailSensOnly);
#endif
    f("FlowChartView", s.flowChartView, d.flowChartView);
#if PRODUCT_ORVANE
    f("LimitMinSF6", s.limitMinSF6, d.limitMinSF6);
    f("LimitMaxSO2", s.limitMaxSO2, d.limitMaxSO2);
    f("LimitMaxHF", s.limitMaxHF, d.limitMaxHF);
#elif PRODUCT_PELLIX
    f("LimitMinNovec", s.limitMinNovec, d.limitMinNovec);
    f("LimitMinO2", s.limitMinO2, d.limitMinO2);
#elif PRODUCT_TAVRIN
    f("LimitMaxSf6", s.limitMaxSf6, d.limitMaxSf6);
    f("LimitMaxHe", s.limitMaxHe, d.limitMaxHe);
    f("LimitMaxO2", s.limitMaxO2, d.limitMaxO2);
#endif
    f("LimitMaxHumidity", s.limitMaxHumidity, d.limitMaxHumidity);
    f("LimitMinInletPress", s.limitMinInletPress, d.limitMinInletPress);
    f("LimitMaxInletPress", s.limitMaxInletPress, d.limitMaxInletPress);
    f("LimitMaxBkPress", s.limitMaxBkPress, d.limitMaxBkPress);
    f("MeaSaveNumber", s.meaSaveNumber, d.meaSaveNumber);
    f("MeaRecentName", s.meaRecentName, d.meaRecentName);
    f("SensorPassageTime", s.sensPassageTime, d.sensPassageTime);
    f("InspJobNo", s.inspJobNo, d.inspJobNo);
    f("InspJobPasses", s.inspJobPasses, d.inspJobPasses);
    f("InspJobPassTime", s.inspJobPassTime, d.inspJobPassTime);
    f("SaveOneMsgAs", s.saveOneMsgAs, d.saveOneMsgAs);
    f("SaveAllMsgAs", s.saveAllMsgAs, d.saveAllMsgAs);
    f("ShowSensorValuesAfter", s.showSensorValuesAfter, d.showSensorValuesAfter);
    f("AutoPumpBack", s.autoPumpBack, d.autoPumpBack);
    f("AutoMeaBEnabled", s.autoMeaBEnabled, d.autoMeaBEnabled);
    f("AutoMeaBCount", s.autoMeaBCount, d.autoMeaBCount);
    f("AutoMeaBInterval", s.autoMeaBInterval, d.autoMeaBInterval);
    f("AutoMeaCEnabled", s.autoMeaCEnabled, d.autoMeaCEnabled);
    f("AutoMeaCCount", s.autoMeaCCount, d.autoMeaCCount);
    f("AutoMeaCInterval", s.autoMeaCInterval, d.autoMeaCInterval);
#if PRODUCT_PELLIX
    f("InfluenceO2Novec", s.influenceO2Novec, d.influenceO2Novec);
#endif
}

// The settings file as the board names it.
VZ::String FilePath()
{
    return VZ::PATH_Merge(CFG::SettFileFolder, CFG::SettFileName);
}

VZ::String Headline()
{
    const VZ::String title = VZ::String(" ") + CFG::ApplType + " Application settings";
    VZ::String rule;
    rule.SetLen(title.GetLen(), '-');
    return rule + "\n" + title + "\n" + rule + "\n";
}

// Larger than any settings file: also one beyond what the file functions
// can measure counts.
bool IsTooLarge(const char* file)
{
    const QFileInfo info(QString::fromLocal8Bit(file));
    return info.isFile() && info.size() > CFG::SettFileMaxSize;
}

// The text of the settings file, as far as it is intact (Settings::CutAtZero).
bool ReadText(const char* file, VZ::String& text, VZ::SInt32& zeroRow)
{
    zeroRow = VZ::INVALID;
    if (!VZ::FILE_Read(file, text, CFG::SettFileMaxSize))
        return false;
    zeroRow = Settings::CutAtZero(text);
    return true;
}

enum KeepAs
{
    KEEP_NONE,
    KEEP_COPIED, // the file stays until the save replaces it
    KEEP_MOVED   // not to be read at all, or too large to copy
};

// Earlier damaged files kept behind "<name>.bad", as "<name>.bad.1" (the one
// before) to "<name>.bad.3": a file damaged again after the save wrote the
// defaults into it must not take the place of the copy that holds the
// operator's settings.
constexpr int OlderBadCopies = 3;

VZ::String BadCopy(const VZ::String& path, int age)
{
    return age == 0 ? path + ".bad" : path + ".bad." + VZ::String::Print(VZ::SInt32(age));
}

// Moves each kept copy one place older, the oldest dropped; false when one
// that is there could not be moved, or is no file (then nothing may take
// the place of "<name>.bad").
bool AgeBadCopies(const VZ::String& path)
{
    for (int age = OlderBadCopies - 1; age >= 0; --age) {
        const VZ::String from = BadCopy(path, age);
        const VZ::String to = BadCopy(path, age + 1);
        const char* const fromFile = Platform::BoardPath(from);
        if (!VZ::FILE_IsPresent(fromFile))
            continue;
        if (VZ::FILE_ReadType(fromFile) != VZ::FT_REGULAR ||
            !VZ::FILE_Rename(fromFile, Platform::BoardPath(to)))
            return false;
    }
    return true;
}

// Keeps the settings file as "<name>.bad" beside it, the copies kept before
// moved on; false when it could not.
bool KeepBad(const VZ::String& path, KeepAs how)
{
    const VZ::String bad = BadCopy(path, 0);
    const char* const file = Platform::BoardPath(path);
    const char* const badFile = Platform::BoardPath(bad);
    const bool kept = AgeBadCopies(path) &&
                      (how == KEEP_MOVED ? VZ::FILE_Rename(file, badFile) : VZ::FILE_Copy(file, badFile));
    if (kept)
        std::printf("%sDamaged settings file kept as \"%s\"\n", CFG::LogTag, static_cast<const char*>(bad));
    else
        std::printf("%sError keeping damaged settings file as \"%s\"\n", CFG::LogTag,
                    static_cast<const char*>(bad));
    return kept;
}

VZ::FixPnt1 Fix1(double v)
{
    return VZ::FixPnt1(v, VZ::ROUND);
}
VZ::FixPnt3 Fix3(double v)
{
    return VZ::FixPnt3(v, VZ::ROUND);
}

} // namespace

Settings Settings::Factory()
{
    Settings s;
    s.dsplAutoDimTime = 20;
    s.applLanguage = LangCC("DE");
    s.unitHumidity = Humidity::CELS;
    s.unitPressure = Pressure::BAR;
    s.unitTemperature = Temperature::CELS;
    s.delOldestMea = false;
    s.flowChartView = false;
    s.limitMinInletPress = Pressure(Fix3(1.2), Fix3(120), Fix3(17), Fix3(0.12));
    s.limitMaxBkPress = Pressure(Fix3(0.015), Fix3(1.5), Fix3(0.2), Fix3(0.001));
    s.meaSaveNumber = 1;
    s.meaRecentName = QString();
    s.inspJobNo = IJ_BD;
    s.inspJobPasses = 1;
    s.inspJobPassTime = 450;
    s.saveOneMsgAs = MTF_SAVE_NATIVE;
    s.saveAllMsgAs = MTF_SAVE_NATIVE;
    s.showSensorValuesAfter = 75;
    s.autoPumpBack = false;
    s.autoMeaBEnabled = false;
    s.autoMeaBCount = 2;
    s.autoMeaBInterval = 30;
    s.autoMeaCEnabled = false;
    s.autoMeaCCount = 2;
    s.autoMeaCInterval = 30;
    s.limitMaxHumidity = CFG::DefLimitMaxHumidity;
    s.limitMaxInletPress = CFG::DefLimitMaxInletPress;
    s.sensPassageTime = CFG::DefSensPassageTime;
#if PRODUCT_ORVANE
    s.showAvailSensOnly = true;
    s.limitMinSF6 = Fix1(97.0);
    s.limitMaxSO2 = Fix3(12.0);
    s.limitMaxHF = Fix3(0.0);
#elif PRODUCT_PELLIX
    s.limitMinNovec = Fix1(6.0);
    s.limitMinO2 = VZ::FixPnt2(5.0, VZ::ROUND);
    s.influenceO2Novec = InfluenceMatrix(Fix3(0), Fix3(0), Fix3(3), Fix3(0), Fix3(5), Fix3(0), Fix3(8),
                                         Fix3(0), Fix3(25), Fix3(0));
#elif PRODUCT_TAVRIN
    s.limitMaxSf6 = Fix1(0.3);
    s.limitMaxHe = Fix1(0.3);
    s.limitMaxO2 = VZ::FixPnt2(0.5, VZ::ROUND);
#endif
    return s;
}

void Settings::Load()
{
    *this = def;
    const VZ::String path = FilePath();
    const char* const file = Platform::BoardPath(path);
    VZ::KeyValue kv;
    VZ::SInt32 syntaxRow = VZ::INVALID;
    VZ::SInt32 duplicateRow = VZ::INVALID;
    VZ::SInt32 zeroRow = VZ::INVALID;
    VZ::String text;
    KeepAs keep = KEEP_NONE;
    const bool mounted = MMCMounted();
    if (mounted && IsTooLarge(file)) {
        std::printf("%s%s: file too large (default settings applied)\n", CFG::LogTag,
                    static_cast<const char*>(path));
        keep = KEEP_MOVED;
    } else if (!mounted || !ReadText(file, text, zeroRow)) {
        std::printf("%s%s: file open failure (default settings applied)\n", CFG::LogTag,
                    static_cast<const char*>(path));
        // On a card that is not there yet, or not yet mounted, the file may
        // well be; the save must not take its place for defaults.
        const bool card = mounted && MMCAvailable();
        fileUnread = !card || VZ::FILE_IsPresent(file);
        if (!card || !VZ::DIR_Create(Platform::BoardPath(CFG::SettFileFolder)))
            std::printf("%sError creating folder \"%s\"\n", CFG::LogTag, CFG::SettFileFolder);
    } else if (!kv.LoadText(text, syntaxRow, duplicateRow)) {
        std::printf("%s%s: ", CFG::LogTag, static_cast<const char*>(path));
        if (duplicateRow != VZ::INVALID) {
            // What is left is the duplicated key with its second value.
            const VZ::KeyValue::Entry first = kv.First();
            std::printf("%d: duplicate key '%s'\n", int(duplicateRow),
                        first.IsValid() ? static_cast<const char*>(first.GetKey()) : "");
        } else {
            std::printf("%d: syntax error\n", int(syntaxRow));
        }
        keep = KEEP_COPIED;
    } else {
        if (zeroRow != VZ::INVALID) {
            std::printf("%s%s: %d: zero byte\n", CFG::LogTag, static_cast<const char*>(path), int(zeroRow));
            keep = KEEP_COPIED;
        }
        if (VZ::FILE_ReadSize(file) == 0) {
            std::printf("%sSettings file empty\n", CFG::LogTag);
        } else if (kv(".ApplType") != CFG::ApplType) {
            std::printf("%sSettings file rejected (application type mismatch)\n", CFG::LogTag);
            kv.SetEmpty();
            keep = KEEP_COPIED;
        }
    }
    // The next save replaces the file with what is taken from it here: all
    // the operator's settings would be gone for one damaged byte.
    if (keep != KEEP_NONE)
        KeepBad(path, keep);
    std::fflush(stdout);
    FromKeyValue(kv);
}

VZ::SInt32 Settings::CutAtZero(VZ::String& text)
{
    const char* const begin = text.Adr();
    const char* const zero = static_cast<const char*>(std::memchr(begin, 0, size_t(text.GetLen())));
    if (!zero)
        return VZ::INVALID;
    VZ::SInt32 row = 1;
    const char* lineStart = begin;
    for (const char* c = begin; c < zero; ++c) {
        if (*c == '\n' || (*c == '\r' && c[1] != '\n')) {
            ++row;
            lineStart = c + 1;
        }
    }
    text = text.Left(VZ::SInt32(lineStart - begin));
    return row;
}

void Settings::FromKeyValue(const VZ::KeyValue& kv)
{
    ForEachField(*this, def, [&kv](const char* key, auto& field, const auto& fallback) {
        BiC(kv(key), field, fallback);
    });
}

VZ::KeyValue Settings::ToKeyValue() const
{
    VZ::KeyValue kv;
    kv(".ApplType", CFG::ApplType);
    kv(".ApplVers", CFG::ApplVers);
    kv(".BoardType", VZ::String::Print(VZ::SInt32(CFG::BoardType)));
    // A text the file cannot hold, or an empty one, is left out.
    ForEachField(*this, def, [&kv](const char* key, const auto& field, const auto&) { kv(key, BiC(field)); });
    return kv;
}

void Settings::Save()
{
    Write(false);
}

bool Settings::Write(bool operatorChose)
{
    VZ::KeyValue kv = ToKeyValue();
    const VZ::String path = FilePath();
    const char* const file = Platform::BoardPath(path);
    VZ::KeyValue stored;
    VZ::String text;
    VZ::SInt32 zeroRow, syntaxRow, duplicateRow;
    // Under a bare mount point the file would land on the root file system,
    // hidden by the card once it is mounted.
    const bool mounted = MMCMounted();
    if (mounted && ReadText(file, text, zeroRow) && zeroRow == VZ::INVALID &&
        stored.LoadText(text, syntaxRow, duplicateRow) && kv == stored)
        return true;

    if (fileUnread) {
        if (!operatorChose && kv == def.ToKeyValue()) {
            std::printf("%sSettings file left as it was (not read at start)\n", CFG::LogTag);
            std::fflush(stdout);
            return true;
        }
        // Replaced only once it is kept: its settings are unknown.
        if (mounted && VZ::FILE_IsPresent(file) && !KeepBad(path, KEEP_MOVED)) {
            std::fflush(stdout);
            return false;
        }
        if (mounted)
            fileUnread = false;
    }

    // The file is replaced whole: a failed write leaves the old settings.
    kv.headline = Headline();
    const bool written = mounted && kv.Save(file);
    if (!written)
        std::printf("%sError writing settings file\n", CFG::LogTag);
    std::fflush(stdout);
    return written;
}

bool Settings::Reset()
{
    const bool unread = fileUnread;
    *this = def;
    fileUnread = unread;
    return Write(true);
}
