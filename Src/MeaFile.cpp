// The measurement file: a key-value text file of the measurement folder whose
// values are the stored value texts, marked by the product's identification
// and sealed by a signature over its values.
#include "Mea.h"

#include "BiC.h"
#include "Conf.h"
#include "GasComponent.h"
#include "Globals.h"
#include "Platform.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFile.h"

#include <cstdio>
#include <variant>

namespace {

const char KeyIdent[] = "A-Ident";
const char KeySignature[] = "A-Signature";

// Every stored member with its key; f(key, member). The keys of the file
// besides the two "A-" keys; the file holds them in key order whatever the
// order here.
template <class M, class F> void ForEachKey(M& m, F&& f)
{
    f("D-ApplType", m.applType);
    f("D-ApplVers", m.applVers);
    f("D-BoardType", m.boardType);
    f("D-ComprOperTime", m.comprOperTime);
    f("D-IPAddress", m.ipAddress);
    f("D-MDApplType", m.mdApplType);
    f("D-MDApplVers", m.mdApplVers);
    f("D-MDBoardType", m.mdBoardType);
    f("D-MDBoardVers", m.mdBoardVers);
    f("D-MacAddress", m.macAddress);
    f("D-PumpBackNum", m.pumpBackNum);
    f("D-SensorPressComp", m.sensorPressComp);
    f("M-AirPressure", m.airPressure);
    f("M-AutoPumpBack", m.autoPumpBack);
    f("M-DateTime", m.dateTime);
    f("M-InTemperature", m.inTemperature);
    f("M-LimitMaxBkPress", m.limitMaxBkPress);
    f("M-LimitMaxInletPress", m.limitMaxInletPress);
    f("M-LimitMinInletPress", m.limitMinInletPress);
    f("M-Name", m.name);
    f("M-PressBack", m.pressureBack);
    f("M-PressComp", m.pressureComp);
    f("M-PressDepot", m.pressureDepot);
    f("M-PressInlet", m.pressureInlet);
    f("M-PressOper", m.pressureOper);
    f("M-RelHumidity", m.relHumidity);
    f("M-Result", m.result);
    f("M-SensorPassageTime", m.sensPassageTime);
    f("M-Type", m.type);
    f("M-UnitHumidity", m.unitHumidity);
    f("M-UnitPressure", m.unitPressure);
    f("M-UnitTemperature", m.unitTemperature);
#if PRODUCT_PELLIX
    f("D-InfluenceO2Novec", m.influenceO2Novec);
#endif
    for (const GasComponent& g : GasComponents) {
        f(g.sensorKey, m.*g.profile);
        std::visit(
            [&](const auto& v) {
                f(g.amountKey, m.*v.amount);
                if (g.limitKey)
                    f(g.limitKey, m.*v.limit);
            },
            g.values);
        if (g.reportKey)
            f(g.reportKey, m.*g.report);
    }
}

// The text of a member.
template <class T> VZ::String Text(const T& v)
{
    return BiC(v);
}

// A serial number is one of the eleven comma-separated fields of its
// profile's text: a comma, a quote or a control byte in it would cost the
// profile (or the whole line) when the file is read, so it stands as '?'.
VZ::String Text(const MarloDev::SensorProfile& p)
{
    MarloDev::SensorProfile storable = p;
    for (VZ::SInt32 i = 0; i < storable.serial.GetLen(); ++i) {
        const VZ::UInt08 b = VZ::UInt08(storable.serial[i]);
        const bool printable = (b >= 0x20 && b <= 0x7E) || b >= 0xA1;
        if (!printable || b == '"' || b == ',')
            storable.serial[i] = '?';
    }
    return BiC(storable);
}

// A member from its text; a missing key reads as the empty text, so every
// member takes its fallback then.
template <class T> void Read(const VZ::String& text, T& v)
{
    BiC(text, v, T());
}
void Read(const VZ::String& text, VZ::SInt32& v)
{
    BiC(text, v, VZ::INVALID);
}
void Read(const VZ::String& text, char& v)
{
    BiC(text, v, '-');
}
void Read(const VZ::String& text, VZ::DateTime& v)
{
    BiC(text, v);
}
void Read(const VZ::String& text, SVersion& v)
{
    BiC(text, v);
}
void Read(const VZ::String& text, LVersion& v)
{
    BiC(text, v);
}
void Read(const VZ::String& text, Mea::Report& v)
{
    BiC(text, v);
}
void Read(const VZ::String& text, Mea::Result& v)
{
    BiC(text, v);
}
void Read(const VZ::String& text, MarloDev::SensorProfile& v)
{
    BiC(text, v);
}

// CRC-32 register over the value bytes of every entry but the signature, in
// key order, then the salt; no final inversion.
VZ::UInt32 CalcSignature(const VZ::KeyValue& keyVal)
{
    VZ::UInt32 crc = 0xFFFFFFFF;
    for (VZ::KeyValue::Entry e = keyVal.First(); e.IsValid(); e.Next()) {
        if (e.GetKey() == KeySignature)
            continue;
        const VZ::String& value = e.GetValue();
        for (VZ::SInt32 i = 0; i < value.GetLen(); ++i)
            UpdateCRC32(VZ::UInt08(value[i]), crc);
    }
    for (VZ::UInt08 salt : CFG::MeaSignatureSalt)
        UpdateCRC32(VZ::UInt08(salt + CFG::MeaSignatureAddend), crc);
    return crc;
}

VZ::String SignatureText(VZ::UInt32 signature)
{
    return "0X" + VZ::String::PrintHex(signature);
}

VZ::String PathOf(const VZ::String& filename)
{
    return Platform::BoardPath(VZ::PATH_Merge(CFG::MeaFilesFolder, filename));
}

} // namespace

VZ::String BiC(Mea::Report value)
{
    switch (value) {
    case Mea::ABOVE_MAX:
        return "hi";
    case Mea::NORMAL:
        return "ok";
    case Mea::BELOW_MIN:
        return "lo";
    default:
        return "---";
    }
}

VZ::String BiC(Mea::Result value)
{
    switch (value) {
    case Mea::PASSED:
        return "P";
    case Mea::FAILED:
        return "F";
    default:
        return "---";
    }
}

void BiC(const VZ::String& text, Mea::Report& value)
{
    if (text == "hi")
        value = Mea::ABOVE_MAX;
    else if (text == "ok")
        value = Mea::NORMAL;
    else if (text == "lo")
        value = Mea::BELOW_MIN;
    else
        value = Mea::NO_REPORT;
}

void BiC(const VZ::String& text, Mea::Result& value)
{
    if (text == "P")
        value = Mea::PASSED;
    else if (text == "F")
        value = Mea::FAILED;
    else
        value = Mea::NO_RESULT;
}

VZ::String Mea::CreateFilename()
{
    return CreateFilename(VZ::DateTime::Now());
}

VZ::String Mea::CreateFilename(const VZ::DateTime& now)
{
    // A clock before 2000 (or none) would give names that sort wrongly.
    const VZ::DateTime stamp = !now.IsValid() || now < VZ::SILVESTER_2000 ? VZ::SILVESTER_2000 : now;
    char text[] = "_yyMMDD_hhmmss_";
    stamp.Export(text);
    text[0] = 'D';
    text[7] = 'T';
    const int letter = 14;
    for (char c = 'A'; c <= 'Z'; ++c) {
        text[letter] = c;
        const VZ::String name = VZ::String(text) + ".mea";
        if (!VZ::FILE_IsPresent(PathOf(name)))
            return name;
    }
    return VZ::String();
}

bool Mea::ToKeyValue(VZ::KeyValue& keyVal) const
{
    keyVal.SetEmpty();
    keyVal.headline = VZ::String();
    bool stored = keyVal(KeyIdent, CFG::MeaEntryIdent);
    // An empty text stands for a key that is not written at all.
    ForEachKey(*this, [&](const char* key, const auto& member) {
        const VZ::String text = Text(member);
        if (!text.IsEmpty() && !keyVal(key, text))
            stored = false;
    });
    keyVal(KeySignature, SignatureText(CalcSignature(keyVal)));
    return stored;
}

Mea::LoadState Mea::FromKeyValue(const VZ::KeyValue& keyVal)
{
    SetEmpty();
    if (keyVal(KeyIdent) != CFG::MeaEntryIdent)
        return REJECTED;
    VZ::SInt32 known = 1; // the identification
    ForEachKey(*this, [&](const char* key, auto& member) {
        if (keyVal.Has(key))
            ++known;
        Read(keyVal(key), member);
    });
    VZ::UInt32 signature = 0;
    if (!VZ::String::Parse(keyVal(KeySignature), signature) || signature != CalcSignature(keyVal))
        return MODIFIED;
    // Only keys of this product: the signature covers values, not keys, so
    // a key changed into one the product does not know keeps it matching
    // while its member falls back to the default.
    if (keyVal.GetCount() != known + 1)
        return MODIFIED;
    empty = false;
    return ACCEPTED;
}

bool Mea::Save(const VZ::String& filename) const
{
    VZ::KeyValue keyVal;
    const bool stored = ToKeyValue(keyVal);
    if (settings.meaSaveNumber >= 0 && settings.meaSaveNumber < 9999)
        ++settings.meaSaveNumber;
    else
        settings.meaSaveNumber = 1;
    // Under a bare mount point the file would land on the root file system,
    // hidden from the list once the card is mounted.
    if (!MMCMounted()) {
        std::printf("%sMeasurement file %s not written (memory card not mounted)\n", CFG::LogTag,
                    static_cast<const char*>(filename));
        std::fflush(stdout);
        return false;
    }
    // A full memory card as the host build plays it (platform.fail); on the
    // board the card itself refuses the write.
    if (Platform::WriteFault(CFG::MeaFilesFolder, filename))
        return false;
    return stored && keyVal.Save(PathOf(filename));
}

Mea::LoadState Mea::Load(const VZ::String& filename)
{
    SetEmpty();
    VZ::KeyValue keyVal;
    VZ::SInt32 syntaxErr, dblEntry;
    if (!keyVal.Load(PathOf(filename), syntaxErr, dblEntry, CFG::MeaFileMaxSize))
        return REJECTED;
    return FromKeyValue(keyVal);
}
