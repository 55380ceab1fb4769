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
#include <string>

Settings settings;
const Settings def = Settings::Factory();

namespace {

// Every field with its key, in the order of the file's description; f gets
// the key and the field's member pointer.
template <class F> void ForEachField(F&& f)
{
    f("DisplayAutoDimTime", &Settings::dsplAutoDimTime);
    f("ApplLanguage", &Settings::applLanguage);
    f("UnitHumidity", &Settings::unitHumidity);
    f("UnitPressure", &Settings::unitPressure);
    f("UnitTemperature", &Settings::unitTemperature);
    f("DelOldestMea", &Settings::delOldestMea);
#if PRODUCT_ORVANE
    f("ShowAvailSensOnly", &Settings::showAvailSensOnly);
#endif
    f("FlowChartView", &Settings::flowChartView);
#if PRODUCT_ORVANE
    f("LimitMinSF6", &Settings::limitMinSF6);
    f("LimitMaxSO2", &Settings::limitMaxSO2);
    f("LimitMaxHF", &Settings::limitMaxHF);
#elif PRODUCT_PELLIX
    f("LimitMinNovec", &Settings::limitMinNovec);
    f("LimitMinO2", &Settings::limitMinO2);
#elif PRODUCT_TAVRIN
    f("LimitMaxSf6", &Settings::limitMaxSf6);
    f("LimitMaxHe", &Settings::limitMaxHe);
    f("LimitMaxO2", &Settings::limitMaxO2);
#endif
    f("LimitMaxHumidity", &Settings::limitMaxHumidity);
    f("LimitMinInletPress", &Settings::limitMinInletPress);
    f("LimitMaxInletPress", &Settings::limitMaxInletPress);
    f("LimitMaxBkPress", &Settings::limitMaxBkPress);
    f("MeaSaveNumber", &Settings::meaSaveNumber);
    f("MeaRecentName", &Settings::meaRecentName);
    f("SensorPassageTime", &Settings::sensPassageTime);
    f("InspJobNo", &Settings::inspJobNo);
    f("InspJobPasses", &Settings::inspJobPasses);
    f("InspJobPassTime", &Settings::inspJobPassTime);
    f("SaveOneMsgAs", &Settings::saveOneMsgAs);
    f("SaveAllMsgAs", &Settings::saveAllMsgAs);
    f("ShowSensorValuesAfter", &Settings::showSensorValuesAfter);
    f("AutoPumpBack", &Settings::autoPumpBack);
    f("AutoMeaBEnabled", &Settings::autoMeaBEnabled);
    f("AutoMeaBCount", &Settings::autoMeaBCount);
    f("AutoMeaBInterval", &Settings::autoMeaBInterval);
    f("AutoMeaCEnabled", &Settings::autoMeaCEnabled);
    f("AutoMeaCCount", &Settings::autoMeaCCount);
    f("AutoMeaCInterval", &Settings::autoMeaCInterval);
#if PRODUCT_PELLIX
    f("InfluenceO2Novec", &Settings::influenceO2Novec);
#endif
}

// Whether the field stands differently in a and b in the file.
template <class M> bool Differ(const Settings& a, const Settings& b, M field)
{
    return !(BiC(a.*field) == BiC(b.*field));
}

// The operator sets a measurement name and the program its running number,
// which restarts with a new name and counts the measurements saved under it:
// a name the operator set brings its number along.
const struct
{
    const char* key;
    const char* follower;
} BelongTogether[] = {
    {"MeaRecentName", "MeaSaveNumber"},
};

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

// Whether the file holds exactly these entries (its comments aside).
bool FileHolds(const char* file, const VZ::KeyValue& kv)
{
    VZ::KeyValue stored;
    VZ::String text;
    VZ::SInt32 zeroRow, syntaxRow, duplicateRow;
    return ReadText(file, text, zeroRow) && zeroRow == VZ::INVALID &&
           stored.LoadText(text, syntaxRow, duplicateRow) && kv == stored;
}

enum KeepAs
{
    KEEP_COPIED, // the file stays until the save replaces it
    KEEP_MOVED   // not to be read at all, or too large to copy
};

// A damaged file is kept beside the settings file before a save replaces
// it. The first damaged start of a run keeps it as "<name>.bad": that file
// holds the operator's settings as they were when the damage struck. The
// later starts of the run find the file the save wrote from the defaults,
// damaged again; they keep theirs as "<name>.bad.1" to "<name>.bad.3",
// newest first, the oldest dropped, and never in the place of the first.
// A start that reads its file whole ends the run: the copies move one place
// older, so that the next damage again keeps the operator's file first.
constexpr int OlderBadCopies = 3;

VZ::String BadCopy(const VZ::String& path, int age)
{
    return age == 0 ? path + ".bad" : path + ".bad." + VZ::String::Print(VZ::SInt32(age));
}

bool IsRegularFile(const VZ::String& path)
{
    return VZ::FILE_ReadType(Platform::BoardPath(path)) == VZ::FT_REGULAR;
}

// Moves each kept copy from the given age on one place older, the oldest
// dropped; false, and none moved, when one of them or the place of the
// oldest holds something else than a file.
bool AgeBadCopies(const VZ::String& path, int from)
{
    for (int age = from; age <= OlderBadCopies; ++age) {
        const VZ::String copy = BadCopy(path, age);
        if (VZ::FILE_IsPresent(Platform::BoardPath(copy)) && !IsRegularFile(copy))
            return false;
    }
    for (int age = OlderBadCopies - 1; age >= from; --age) {
        const VZ::String older = BadCopy(path, age);
        const VZ::String to = BadCopy(path, age + 1);
        const char* const olderFile = Platform::BoardPath(older);
        if (VZ::FILE_IsPresent(olderFile) && !VZ::FILE_Rename(olderFile, Platform::BoardPath(to)))
            return false;
    }
    return true;
}

// Keeps the damaged settings file beside it; false when it could not.
bool KeepBad(const VZ::String& path, KeepAs how)
{
    const bool runGoesOn = IsRegularFile(BadCopy(path, 0));
    const VZ::String bad = BadCopy(path, runGoesOn ? 1 : 0);
    const char* const file = Platform::BoardPath(path);
    const char* const badFile = Platform::BoardPath(bad);
    const bool kept = (!runGoesOn || AgeBadCopies(path, 1)) &&
                      (how == KEEP_MOVED ? VZ::FILE_Rename(file, badFile) : VZ::FILE_Copy(file, badFile));
    if (kept)
        std::printf("%sDamaged settings file kept as \"%s\"\n", CFG::LogTag, static_cast<const char*>(bad));
    else
        std::printf("%sError keeping damaged settings file as \"%s\"\n", CFG::LogTag,
                    static_cast<const char*>(bad));
    return kept;
}

enum FileRead
{
    READ_NONE,   // missing or unreadable
    READ_WHOLE,  // sound, or empty
    READ_KEPT,   // damaged, kept beside it, read as far as it goes
    READ_UNKEPT, // damaged and could not be kept: no save may replace it
};

// Reads the settings file on a mounted card into kv as far as it is sound,
// logs what is wrong with it and keeps a damaged one.
FileRead ReadFile(const VZ::String& path, VZ::KeyValue& kv)
{
    const char* const file = Platform::BoardPath(path);
    VZ::SInt32 syntaxRow = VZ::INVALID;
    VZ::SInt32 duplicateRow = VZ::INVALID;
    VZ::SInt32 zeroRow = VZ::INVALID;
    VZ::String text;
    bool damaged = true;
    KeepAs keep = KEEP_COPIED;
    if (IsTooLarge(file)) {
        std::printf("%s%s: file too large (default settings applied)\n", CFG::LogTag,
                    static_cast<const char*>(path));
        keep = KEEP_MOVED;
    } else if (!ReadText(file, text, zeroRow)) {
        return READ_NONE;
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
    } else {
        damaged = zeroRow != VZ::INVALID;
        if (damaged)
            std::printf("%s%s: %d: zero byte\n", CFG::LogTag, static_cast<const char*>(path), int(zeroRow));
        if (VZ::FILE_ReadSize(file) == 0) {
            std::printf("%sSettings file empty\n", CFG::LogTag);
            return READ_WHOLE;
        }
        if (kv(".ApplType") != CFG::ApplType) {
            std::printf("%sSettings file rejected (application type mismatch)\n", CFG::LogTag);
            kv.SetEmpty();
            damaged = true;
        }
    }
    if (!damaged) {
        if (IsRegularFile(BadCopy(path, 0)))
            AgeBadCopies(path, 0);
        return READ_WHOLE;
    }
    // The next save replaces the file with what is taken from it here: all
    // the operator's settings would be gone for one damaged byte.
    return KeepBad(path, keep) ? READ_KEPT : READ_UNKEPT;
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
    const bool mounted = MMCMounted();
    const FileRead read = mounted ? ReadFile(path, kv) : READ_NONE;
    if (read == READ_NONE) {
        std::printf("%s%s: file open failure (default settings applied)\n", CFG::LogTag,
                    static_cast<const char*>(path));
        // On a card that is not there yet, or not yet mounted, the file may
        // well be; the save must not take its place for defaults.
        const bool card = mounted && MMCAvailable();
        fileUnread = !card || VZ::FILE_IsPresent(file);
        // Without the card no folder is made; the card's own check says why.
        if (card && !VZ::DIR_Create(Platform::BoardPath(CFG::SettFileFolder)))
            std::printf("%sError creating folder \"%s\"\n", CFG::LogTag, CFG::SettFileFolder);
    }
    fileUnkept = read == READ_UNKEPT;
    std::fflush(stdout);
    FromKeyValue(kv);
    if (fileUnread)
        started = std::make_shared<const Settings>(*this);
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
    ForEachField([this, &kv](const char* key, auto field) { BiC(kv(key), this->*field, def.*field); });
}

VZ::KeyValue Settings::ToKeyValue() const
{
    VZ::KeyValue kv;
    kv(".ApplType", CFG::ApplType);
    kv(".ApplVers", CFG::ApplVers);
    kv(".BoardType", VZ::String::Print(VZ::SInt32(CFG::BoardType)));
    // A text the file cannot hold, or an empty one, is left out.
    ForEachField([this, &kv](const char* key, auto field) { kv(key, BiC(this->*field)); });
    return kv;
}

void Settings::Save()
{
    Write(false);
}

bool Settings::Write(bool operatorChose)
{
    const VZ::String path = FilePath();
    const char* const file = Platform::BoardPath(path);
    // Under a bare mount point the file would land on the root file system,
    // hidden by the card once it is mounted.
    const bool mounted = MMCMounted();
    if (mounted && FileHolds(file, ToKeyValue()))
        return true;

    if (fileUnkept) {
        std::printf("%sSettings file left as it was (damaged, not kept)\n", CFG::LogTag);
        std::fflush(stdout);
        return false;
    }
    if (fileUnread) {
        if (!operatorChose && OperatorChanges().empty()) {
            std::printf("%sSettings file left as it was (not read at start, no operator change)\n",
                        CFG::LogTag);
            std::fflush(stdout);
            return true;
        }
        if (mounted && VZ::FILE_IsPresent(file) && !ReadLate(path, operatorChose)) {
            std::fflush(stdout);
            return false;
        }
        if (mounted)
            fileUnread = false;
        if (mounted && FileHolds(file, ToKeyValue())) {
            std::fflush(stdout);
            return true;
        }
    }

    // The file is replaced whole: a failed write leaves the old settings.
    VZ::KeyValue kv = ToKeyValue();
    kv.headline = Headline();
    const bool written = mounted && kv.Save(file);
    if (!mounted)
        std::printf("%sSettings file not written (memory card not mounted)\n", CFG::LogTag);
    else if (!written)
        std::printf("%sError writing settings file\n", CFG::LogTag);
    std::fflush(stdout);
    return written;
}

bool Settings::ReadLate(const VZ::String& path, bool operatorChose)
{
    VZ::KeyValue kv;
    switch (ReadFile(path, kv)) {
    case READ_NONE:
        // Its settings are unknown: replaced only once it is kept.
        return KeepBad(path, KEEP_MOVED);
    case READ_UNKEPT:
        fileUnread = false;
        fileUnkept = true;
        std::printf("%sSettings file left as it was (damaged, not kept)\n", CFG::LogTag);
        return false;
    case READ_WHOLE:
    case READ_KEPT:
        break;
    }
    std::printf("%sSettings file read before saving (not read at start)\n", CFG::LogTag);
    if (operatorChose)
        return true;
    // What the operator changed meanwhile stays; the others take the file's
    // value, also those the program adjusted on its own.
    const std::set<std::string> changed = OperatorChanges();
    ForEachField([this, &kv, &changed](const char* key, auto field) {
        if (!changed.count(key))
            BiC(kv(key), this->*field, def.*field);
    });
    return true;
}

std::set<std::string> Settings::OperatorChanges() const
{
    std::set<std::string> changed;
    if (!started)
        return changed;
    ForEachField([this, &changed](const char* key, auto field) {
        if (Differ(*this, *started, field))
            changed.insert(key);
    });
    for (const auto& t : BelongTogether) {
        if (changed.count(t.key))
            changed.insert(t.follower);
    }
    return changed;
}

Settings::ProgramAdjustment::ProgramAdjustment(Settings& s) : adjusted(s)
{
    if (s.started)
        before = std::make_unique<const Settings>(s);
}

Settings::ProgramAdjustment::~ProgramAdjustment()
{
    if (!before)
        return;
    // A field the operator had not changed counts as unchanged with the
    // program's value; one he had changed stays his.
    auto start = std::make_shared<Settings>(*adjusted.started);
    ForEachField([this, &start](const char*, auto field) {
        if (!Differ(*before, *adjusted.started, field))
            (*start).*field = adjusted.*field;
    });
    adjusted.started = std::move(start);
}

bool Settings::Reset()
{
    const bool unread = fileUnread;
    const bool unkept = fileUnkept;
    const std::shared_ptr<const Settings> start = started;
    *this = def;
    fileUnread = unread;
    fileUnkept = unkept;
    started = start;
    return Write(true);
}
