// The measurement file: names, the product's keys in their order and text
// forms, the signature (recomputed here from the file's bytes by a reader of
// its own and zlib's CRC-32), and the classification of unchanged, changed,
// damaged and foreign files.
#include "Mea.h"

#include "BiC.h"
#include "BoardRoot.h"
#include "CardMount.h"
#include "Conf.h"
#include "MeaSample.h"
#include "Platform.h"
#include "Settings.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zlib.h>

namespace {

using KeyLines = std::vector<std::pair<std::string, std::string>>;

// The file read without the program's key-value reader: each line is a key,
// blanks, "=", blanks and the value in double quotes, ended by CR LF.
KeyLines ReadLines(const std::string& bytes)
{
    // Takes the text apart by position alone. A last line without CR LF runs to the end of the
    // text, because substr cuts a count that is too long down to what is left.
    KeyLines lines;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        const std::string line = bytes.substr(at, end - at);
        at = end == std::string::npos ? bytes.size() : end + 2;
        // The key ends at the first blank; the value lies between the first and the last quote, so
        // a quote inside it would be kept. In M-Type = "B" the blank is at 6 and the quotes at 9
        // and 11, which gives substr(10, 1), "B". A lone quote makes open and close equal and
        // counts as a failure.
        const size_t key = line.find(' ');
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        if (key == std::string::npos || open == std::string::npos || close <= open)
            ADD_FAILURE() << "not a key-value line: " << line;
        else
            lines.emplace_back(line.substr(0, key), line.substr(open + 1, close - open - 1));
    }
    return lines;
}

// The seal of the values as the file gives them: the complement of the
// standard CRC-32 of the values (all but the signature's) and the salt.
unsigned long Seal(const KeyLines& lines)
{
    // The values are joined in file order with nothing between them, and no key goes in. A renamed
    // key therefore leaves the seal as it was, as long as the order of the values stays.
    std::string fed;
    for (const auto& l : lines)
        if (l.first != "A-Signature")
            fed += l.second;
    // The salt follows the last value. The cast keeps each sum within one byte, so 250 plus an
    // addend of 10 would feed 4.
    for (VZ::UInt08 salt : CFG::MeaSignatureSalt)
        fed += char(VZ::UInt08(salt + CFG::MeaSignatureAddend));
    const unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(fed.data()), uInt(fed.size()));
    // Where unsigned long has 64 bits, the complement also sets the upper 32. The mask drops them,
    // so that the result prints as eight hex digits: a CRC of 1 gives FFFFFFFE.
    return ~crc & 0xFFFFFFFFul;
}

// Gives the first match. A missing key reads like an empty value, so comparing with a text that is
// not empty fails for both.
std::string Value(const KeyLines& lines, const std::string& key)
{
    for (const auto& l : lines)
        if (l.first == key)
            return l.second;
    return std::string();
}

// The keys of the file in file order, joined by blanks.
#if PRODUCT_ORVANE
const char KEYS[] =
    "A-Ident A-Signature D-ApplType D-ApplVers D-BoardType D-ComprOperTime D-IPAddress "
    "D-MDApplType D-MDApplVers D-MDBoardType D-MDBoardVers D-MacAddress D-PumpBackNum "
    "D-SensorCO D-SensorH2S D-SensorHF D-SensorHumidity D-SensorPressComp D-SensorSF6 "
    "D-SensorSO2 M-AirPressure M-AmountCO M-AmountH2S M-AmountHF M-AmountSF6 M-AmountSO2 "
    "M-AutoPumpBack M-DateTime M-Humidity M-InTemperature M-LimitMaxBkPress M-LimitMaxHF "
    "M-LimitMaxHumidity M-LimitMaxInletPress M-LimitMaxSO2 M-LimitMinInletPress M-LimitMinSF6 "
    "M-Name M-PressBack M-PressComp M-PressDepot M-PressInlet M-PressOper M-RelHumidity "
    "M-ReportHF M-ReportHumidity M-ReportSF6 M-ReportSO2 M-Result M-SensorPassageTime M-Type "
    "M-UnitHumidity M-UnitPressure M-UnitTemperature";
#elif PRODUCT_PELLIX
// The keys stand in byte order, capitals before small letters: D-IPAddress comes before
// D-InfluenceO2Novec, and D-MDBoardVers before D-MacAddress. A new key has to go in at its place
// in that order, since the test compares the whole string.
const char KEYS[] = "A-Ident A-Signature D-ApplType D-ApplVers D-BoardType D-ComprOperTime D-IPAddress "
                    "D-InfluenceO2Novec D-MDApplType D-MDApplVers D-MDBoardType D-MDBoardVers D-MacAddress "
                    "D-PumpBackNum D-SensorHumidity D-SensorNovec D-SensorO2 D-SensorPressComp M-AirPressure "
                    "M-AmountNovec M-AmountO2 M-AutoPumpBack M-DateTime M-Humidity M-InTemperature "
                    "M-LimitMaxBkPress M-LimitMaxHumidity M-LimitMaxInletPress M-LimitMinInletPress "
                    "M-LimitMinNovec M-LimitMinO2 M-Name M-PressBack M-PressComp M-PressDepot M-PressInlet "
                    "M-PressOper M-RelHumidity M-ReportHumidity M-ReportNovec M-ReportO2 M-Result "
                    "M-SensorPassageTime M-Type M-UnitHumidity M-UnitPressure M-UnitTemperature";
#elif PRODUCT_TAVRIN
// This product writes Sf6 in its keys where another one has SF6. The comparison is exact, so the
// spelling matters.
const char KEYS[] =
    "A-Ident A-Signature D-ApplType D-ApplVers D-BoardType D-ComprOperTime D-IPAddress "
    "D-MDApplType D-MDApplVers D-MDBoardType D-MDBoardVers D-MacAddress D-PumpBackNum "
    "D-SensorHe D-SensorHumidity D-SensorO2 D-SensorPressComp D-SensorSf6 M-AirPressure "
    "M-AmountHe M-AmountO2 M-AmountSf6 M-AutoPumpBack M-DateTime M-Humidity M-InTemperature "
    "M-LimitMaxBkPress M-LimitMaxHe M-LimitMaxHumidity M-LimitMaxInletPress M-LimitMaxO2 "
    "M-LimitMaxSf6 M-LimitMinInletPress M-Name M-PressBack M-PressComp M-PressDepot "
    "M-PressInlet M-PressOper M-RelHumidity M-ReportHe M-ReportHumidity M-ReportO2 M-ReportSf6 "
    "M-Result M-SensorPassageTime M-Type M-UnitHumidity M-UnitPressure M-UnitTemperature";
#endif

// Gives each test a board root with the measurement folder in it and puts the global settings back
// afterwards. Tests write through Mea::Save or Put, and look at the result through Bytes or
// Mea::Load.
class MeaFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Save moves settings.meaSaveNumber on, and some tests set it themselves. Without the copy
        // one test's number would carry over into the next.
        saved = settings;
        root.MakeDir(Folder());
    }
    void TearDown() override { settings = saved; }

    // Folder and File give paths as the board sees them. The root maps them to real ones, in its
    // own calls or as root(path) where a system call needs the name.
    static std::string Folder() { return Platform::BoardPath(std::string(CFG::MeaFilesFolder)); }
    std::string File(const std::string& name) const { return Folder() + "/" + name; }
    std::string Bytes(const std::string& name) const { return root.ReadFile(File(name)); }
    void Put(const std::string& name, const std::string& bytes) const { root.WriteFile(File(name), bytes); }

    // The entries of a record as the file holds them, to compare records.
    static VZ::KeyValue Entries(const Mea& m)
    {
        // Two records count as equal here when ToKeyValue gives the same entries for both. A field
        // it does not write has to be compared on its own.
        VZ::KeyValue kv;
        m.ToKeyValue(kv);
        return kv;
    }

    BoardRoot root;
    Settings saved;
};

TEST_F(MeaFileTest, KeysInFileOrderAndTheIndependentlyRecomputedSignature)
{
    const Mea m = SampleMea();
    ASSERT_TRUE(m.Save("D150601T101304A.mea"));
    const std::string bytes = Bytes("D150601T101304A.mea");
    const KeyLines lines = ReadLines(bytes);
    std::string keys;
    for (const auto& l : lines)
        keys += (keys.empty() ? "" : " ") + l.first;
    EXPECT_EQ(keys, KEYS);
    EXPECT_EQ(Value(lines, "A-Ident"), CFG::MeaEntryIdent);
    // Prefix, eight digits and the closing zero take 11 of the 16 bytes.
    char expected[16];
    std::snprintf(expected, sizeof expected, "0X%08lX", Seal(lines));
    EXPECT_EQ(Value(lines, "A-Signature"), expected);

    // Text forms of this file.
    EXPECT_EQ(Value(lines, "D-ApplVers"), "1.81");
    EXPECT_EQ(Value(lines, "D-MDApplVers"), "5.4");
    // Eleven fields separated by commas. The eighth is the serial number and the last the
    // calibration validity, 365, which a later test reads back by name.
    EXPECT_EQ(Value(lines, "D-SensorHumidity"), "2,2.1,0,4,0,20,2013-05-14,A1234567,1825,2014-01-20,365");
    EXPECT_EQ(Value(lines, "M-Name"), "77,49,0");
    EXPECT_EQ(Value(lines, "M-DateTime"), "2015-06-01T10:13:04");
    EXPECT_EQ(Value(lines, "M-Humidity"), "-40.000,-40.000,127.500,15.700,-39.000,-38.000");
    // One temperature in both units, as whole numbers: 23 degrees Celsius are 73.4 Fahrenheit,
    // written as 73.
    EXPECT_EQ(Value(lines, "M-InTemperature"), "23,73");
    // One pressure in bar, kPa, psi and MPa: 5.2 bar are 520 kPa, 75.42 psi and 0.52 MPa.
    EXPECT_EQ(Value(lines, "M-PressComp"), "5.200,520.000,75.420,0.520");
    EXPECT_EQ(Value(lines, "M-ReportHumidity"), "ok");
    EXPECT_EQ(Value(lines, "M-Result"), "P");
    EXPECT_EQ(Value(lines, "M-Type"), "B");
    EXPECT_EQ(Value(lines, "M-AutoPumpBack"), "yes");
    EXPECT_EQ(Value(lines, "M-UnitHumidity"), "ppmv");
    EXPECT_EQ(Value(lines, "M-UnitPressure"), "kPa");
    EXPECT_EQ(Value(lines, "M-UnitTemperature"), "fahr");
#if PRODUCT_ORVANE
    EXPECT_EQ(Value(lines, "M-AmountSF6"), "91.0");
    EXPECT_EQ(Value(lines, "M-AmountH2S"), "---");
    EXPECT_EQ(Value(lines, "M-ReportHF"), "---");
    // A sensor without data still fills all eleven fields with placeholders, and its serial number
    // is left empty between two commas. That keeps every field at its position.
    EXPECT_EQ(Value(lines, "D-SensorH2S"), "128,-.-,255,128,---,---,xxxx-xx-xx,,---,xxxx-xx-xx,---");
#elif PRODUCT_PELLIX
    EXPECT_EQ(Value(lines, "M-AmountO2"), "20.95");
    EXPECT_EQ(Value(lines, "D-InfluenceO2Novec"),
              "0.000,0.100,3.000,0.200,5.000,0.300,8.000,0.400,25.000,0.500");
#elif PRODUCT_TAVRIN
    EXPECT_EQ(Value(lines, "M-AmountHe"), "---");
    EXPECT_EQ(Value(lines, "M-LimitMaxO2"), "0.50");
#endif
    // The CRLF lines with aligned equals signs and nothing else.
    EXPECT_EQ(bytes.substr(0, 9), "A-Ident  ");
    EXPECT_EQ(bytes.find('#'), std::string::npos);
}

TEST_F(MeaFileTest, SavedAndLoadedUnchanged)
{
    const Mea m = SampleMea(4);
    ASSERT_TRUE(m.Save("x.mea"));
    Mea r;
    ASSERT_EQ(r.Load("x.mea"), Mea::ACCEPTED);
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_EQ(Entries(r), Entries(m));
    EXPECT_EQ(r.name, m.name);
    EXPECT_EQ(r.dateTime, m.dateTime);
    EXPECT_EQ(r.unitHumidity, m.unitHumidity);
    EXPECT_EQ(r.unitPressure, m.unitPressure);
    EXPECT_EQ(r.result, m.result);
    EXPECT_EQ(r.reportHum, m.reportHum);
    EXPECT_EQ(r.sensorPressComp, m.sensorPressComp);
    EXPECT_EQ(r.pressureDepot[Pressure::MPA], m.pressureDepot[Pressure::MPA]);

    // An empty record saves and loads as well; its strings are not written.
    ASSERT_TRUE(Mea().Save("empty.mea"));
    EXPECT_EQ(Bytes("empty.mea").find("D-IPAddress"), std::string::npos);
    // r still holds the record of x.mea. The empty address below shows that Load leaves nothing of
    // the earlier record behind where the file has no such key.
    ASSERT_EQ(r.Load("empty.mea"), Mea::ACCEPTED);
    EXPECT_TRUE(r.ipAddress.IsEmpty());
    EXPECT_EQ(Entries(r), Entries(Mea()));
}

// One change to the text of a saved file and what Load makes of it.
struct Change
{
    const char* what;
    void (*edit)(std::string& text);
    Mea::LoadState state;
};

void ReplaceLine(std::string& text, const std::string& key, const std::string& line)
{
    // The blank after the key keeps a longer key with the same beginning from matching. A failed
    // ASSERT leaves just this helper, and the calling test goes on.
    const size_t at = text.find(key + " ");
    ASSERT_NE(at, std::string::npos) << key;
    // The CR LF goes with the line, so a replacement has to bring its own. An empty one removes
    // the line altogether.
    const size_t end = text.find("\r\n", at) + 2;
    text.replace(at, end - at, line);
}

void SetValue(std::string& text, const std::string& key, const std::string& value)
{
    // The value goes in as it is, without escaping: B" x gives the line M-Type = "B" x", which the
    // table uses as its broken line. The alignment is lost too, and the accepted signature edits
    // show that Load does not mind.
    ReplaceLine(text, key, key + " = \"" + value + "\"\r\n");
}

std::string SignatureOf(const std::string& text)
{
    const size_t at = text.find("A-Signature");
    const size_t open = text.find('"', at) + 1;
    return text.substr(open, text.find('"', open) - open);
}

// As the rows show, a file that cannot be read as key-value lines, has a key twice or lacks the
// exact identification is REJECTED. One that reads well but whose keys or signature do not fit is
// MODIFIED. How the signature number is written makes no difference.
const Change CHANGES[] = {
    {"unchanged", [](std::string&) {}, Mea::ACCEPTED},
    {"one character of a value", [](std::string& t) { SetValue(t, "M-RelHumidity", "42"); }, Mea::MODIFIED},
    {"a key added", [](std::string& t) { t += "Z-Extra = \"1\"\r\n"; }, Mea::MODIFIED},
    {"a key removed", [](std::string& t) { ReplaceLine(t, "M-RelHumidity", ""); }, Mea::MODIFIED},
    {"a key renamed in its place", [](std::string& t) { t.replace(t.find("M-Type "), 7, "M-Typf "); },
     Mea::MODIFIED},
    {"signature removed", [](std::string& t) { ReplaceLine(t, "A-Signature", ""); }, Mea::MODIFIED},
    {"signature no number", [](std::string& t) { SetValue(t, "A-Signature", "0XG0000000"); }, Mea::MODIFIED},
    {"signature damaged",
     [](std::string& t) {
         std::string s = SignatureOf(t);
         // Index 9 is the last of the eight digits after 0X. The swap gives a different digit in
         // each case, and still a valid one: 7 becomes 0, and 0 becomes 1.
         s[9] = s[9] == '0' ? '1' : '0';
         SetValue(t, "A-Signature", s);
     },
     Mea::MODIFIED},
    {"signature in lower case",
     [](std::string& t) {
         // The prefix turns into 0x along with the digits.
         std::string s = SignatureOf(t);
         for (char& c : s)
             c = char(std::tolower(c));
         SetValue(t, "A-Signature", s);
     },
     Mea::ACCEPTED},
    {"signature as a decimal number",
     [](std::string& t) {
         // Base 16 takes the 0X prefix as well: 0X0000001F becomes 31.
         SetValue(t, "A-Signature", std::to_string(std::stoul(SignatureOf(t), nullptr, 16)));
     },
     Mea::ACCEPTED},
    {"identification missing", [](std::string& t) { ReplaceLine(t, "A-Ident", ""); }, Mea::REJECTED},
    {"identification with a trailing blank",
     [](std::string& t) { SetValue(t, "A-Ident", std::string(CFG::MeaEntryIdent) + " "); }, Mea::REJECTED},
    {"identification of another product",
     [](std::string& t) { SetValue(t, "A-Ident", "Orvane-Measurement"); }, Mea::REJECTED},
    {"a key twice", [](std::string& t) { t += "M-Type = \"B\"\r\n"; }, Mea::REJECTED},
    {"a broken line", [](std::string& t) { SetValue(t, "M-Type", "B\" x"); }, Mea::REJECTED},
    {"cut after a whole line", [](std::string& t) { t.resize(t.find("M-Name")); }, Mea::MODIFIED},
    {"cut inside a value", [](std::string& t) { t.resize(t.find("M-Name") + 20); }, Mea::REJECTED},
    {"empty", [](std::string& t) { t.clear(); }, Mea::REJECTED},
};

TEST_F(MeaFileTest, ClassifiesChangedDamagedAndForeignFiles)
{
    const Mea m = SampleMea(2);
    ASSERT_TRUE(m.Save("orig.mea"));
    const std::string original = Bytes("orig.mea");
    for (const Change& c : CHANGES) {
        SCOPED_TRACE(c.what);
        std::string text = original;
        c.edit(text);
        Put("changed.mea", text);
        // The record starts out filled with another sample, so that values left over from before
        // the Load would show.
        Mea r = SampleMea(9);
        EXPECT_EQ(r.Load("changed.mea"), c.state);
        // A MODIFIED record counts as empty too, although its values were read. Whoever wants to
        // show them must go by the state and not by IsEmpty.
        EXPECT_EQ(r.IsEmpty(), c.state != Mea::ACCEPTED);
        if (c.state == Mea::REJECTED) {
            EXPECT_TRUE(Entries(r) == Entries(Mea())); // nothing of the file
        } else {
            // No edit that ends in MODIFIED touches M-DateTime: even the cut at M-Name comes after
            // it in file order.
            EXPECT_EQ(r.dateTime, m.dateTime); // the values read
        }
    }
    Mea r;
    EXPECT_EQ(r.Load("missing.mea"), Mea::REJECTED);
    // A file far larger than any record is not read at all: a valid record
    // with 100 MiB of blank space behind it.
    Put("huge.mea", original);
    // truncate can lengthen a file as well; the added part reads as zero bytes. 100 << 20 is
    // 104857600.
    ASSERT_EQ(::truncate(root(File("huge.mea")).c_str(), 100 << 20), 0);
    EXPECT_EQ(r.Load("huge.mea"), Mea::REJECTED);
}

// A changed key keeps the signature (it covers values only), a cut file may
// keep it for what is left: the file is still never accepted unless the
// record read is the one saved. Every byte of every key changed, and the
// file cut in the middle and at the start of every line. (Changed values
// are the signature's own business, see above.)
TEST_F(MeaFileTest, ChangedKeyOrCutFileIsNeverAcceptedWithOtherValues)
{
    const Mea m = SampleMea(5);
    ASSERT_TRUE(m.Save("orig.mea"));
    const std::string original = Bytes("orig.mea");
    // This local hides the fixture's saved, which TearDown still uses for the settings.
    const VZ::KeyValue saved = Entries(m);
    int accepted = 0;
    auto check = [&](const std::string& text, const std::string& what) {
        Put("alt.mea", text);
        Mea r;
        if (r.Load("alt.mea") == Mea::ACCEPTED) {
            ++accepted;
            EXPECT_TRUE(Entries(r) == saved) << what;
        }
    };
    // Steps from line start to line start. The text must end in CR LF: the last step then lands on
    // its size and ends the loop, whereas a failed find plus 2 would wrap round to 1.
    for (size_t line = 0; line < original.size(); line = original.find("\r\n", line) + 2) {
        for (size_t i = line; original[i] != ' '; ++i) {
            std::string text = original;
            // Flipping the lowest bit gives a neighbouring character, such as L for M or a comma
            // for the hyphen.
            text[i] = char(text[i] ^ 0x01);
            check(text, "key byte " + std::to_string(i));
        }
        // For the first line this is the empty text.
        check(original.substr(0, line), "cut at " + std::to_string(line));
        check(original.substr(0, line + 30), "cut at " + std::to_string(line + 30));
    }
    // Just the cut in the last line reaches far enough to leave the record whole. The count also
    // keeps the test from passing when Load accepts nothing at all.
    EXPECT_EQ(accepted, 1); // the whole file
}

TEST_F(MeaFileTest, FileNamesWithinOneSecondAndTheClockFloor)
{
    // The arguments run day, month, year, and the name turns them round: 5 March 2024, 14:07:09
    // gives 240305 and 140709. The letter after them tells files of the same second apart.
    const VZ::DateTime t(5, 3, 2024, 14, 7, 9);
    EXPECT_EQ(Mea::CreateFilename(t), "D240305T140709A.mea");
    // An empty file is enough to take a name, since it is the existence that counts.
    Put("D240305T140709A.mea", "");
    EXPECT_EQ(Mea::CreateFilename(t), "D240305T140709B.mea");
    ASSERT_TRUE(SampleMea().Save(Mea::CreateFilename(t)));
    EXPECT_EQ(Mea::CreateFilename(t), "D240305T140709C.mea");
    for (char c = 'C'; c <= 'Y'; ++c)
        Put(std::string("D240305T140709") + c + ".mea", "");
    EXPECT_EQ(Mea::CreateFilename(t), "D240305T140709Z.mea");
    Put("D240305T140709Z.mea", "");
    // With A to Z all taken, that second has no name left and the result is empty. The next second
    // starts at A again.
    EXPECT_EQ(Mea::CreateFilename(t), "");
    EXPECT_EQ(Mea::CreateFilename(VZ::DateTime(5, 3, 2024, 14, 7, 10)), "D240305T140710A.mea");

    // The year has two digits in the name, so times before 2000 are raised to the first second of
    // 2000. A default DateTime ends up there too.
    EXPECT_EQ(Mea::CreateFilename(VZ::DateTime(31, 12, 1999, 23, 59, 59)), "D000101T000000A.mea");
    EXPECT_EQ(Mea::CreateFilename(VZ::DateTime()), "D000101T000000A.mea");
    // The current time is not known here, so the length has to do: 15 characters up to the letter
    // and 4 for .mea.
    EXPECT_EQ(Mea::CreateFilename().GetLen(), 19);
}

TEST_F(MeaFileTest, SaveNumberCountsOnWhateverTheWritingGives)
{
    const struct
    {
        // The number runs from 1 to 9999 and then starts at 1 again. A value outside that range,
        // such as 12000 or -3, goes to 1 as well.
        VZ::SInt32 before, after;
    } cases[] = {{41, 42}, {0, 1}, {9998, 9999}, {9999, 1}, {12000, 1}, {-3, 1}};
    for (const auto& c : cases) {
        settings.meaSaveNumber = c.before;
        EXPECT_TRUE(SampleMea().Save("n.mea"));
        EXPECT_EQ(settings.meaSaveNumber, c.after) << c.before;
    }
    // A folder that is not there: nothing written, counted all the same.
    settings.meaSaveNumber = 41;
    EXPECT_FALSE(SampleMea().Save("no/such/folder.mea"));
    EXPECT_EQ(settings.meaSaveNumber, 42);
}

// A bare mount point is a folder of the root file system, which the card
// hides once it is mounted: a measurement saved there would vanish from the
// list. The save fails as on a card that refuses the write, and the log
// says why.
TEST_F(MeaFileTest, NothingIsSavedUnderABareMountPoint)
{
    // The marker file makes the card's mount point count as bare.
    root.WriteFile(BareCardMarker(), "");
    settings.meaSaveNumber = 41;
    testing::internal::CaptureStdout();
    // The result is kept until the capture has ended, so that a failure message of the test itself
    // does not land in the captured text.
    const bool saved = SampleMea().Save("D150601T101304A.mea");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(CFG::LogTag) +
                  "Measurement file D150601T101304A.mea not written (memory card not mounted)\n");
    EXPECT_FALSE(saved);
    EXPECT_FALSE(root.Exists(File("D150601T101304A.mea")));
    EXPECT_EQ(settings.meaSaveNumber, 42);
}

TEST_F(MeaFileTest, SerialNumbersAreMadeStorableAndUnstorableValuesFailTheSave)
{
    Mea m = SampleMea();
    // A comma would split the sensor's field list, a quote would end the value, and the third is a
    // control character. Each becomes a question mark, one for one, so the length stays the same.
    m.sensorHum.serial = VZ::String("A,1\"2\x01z");
    ASSERT_TRUE(m.Save("s.mea"));
    Mea r;
    ASSERT_EQ(r.Load("s.mea"), Mea::ACCEPTED);
    // The fields before and after the serial number come back right, so its comma did not shift
    // them.
    EXPECT_EQ(r.sensorHum.type, MarloDev::SENSOR_HUM);
    EXPECT_EQ(r.sensorHum.serial, "A?1?2?z");
    EXPECT_EQ(r.sensorHum.calValidity, 365);

    settings.meaSaveNumber = 7;
    // A quote in the address is not replaced as in a serial number: the save fails and leaves no
    // file, yet the number still goes from 7 to 8.
    m.ipAddress = VZ::String("10.0.\"0.7");
    EXPECT_FALSE(m.Save("bad.mea"));
    EXPECT_FALSE(root.Exists(File("bad.mea")));
    EXPECT_EQ(settings.meaSaveNumber, 8);
}

TEST(MeaFileTexts, ReportsAndResultsTakeExactKeywords)
{
    const struct
    {
        const char* text;
        Mea::Report report;
    } reports[] = {{"hi", Mea::ABOVE_MAX},  {"ok", Mea::NORMAL},    {"lo", Mea::BELOW_MIN},
                   {"---", Mea::NO_REPORT}, {"HI", Mea::NO_REPORT}, {"hi ", Mea::NO_REPORT},
                   {"", Mea::NO_REPORT}};
    for (const auto& c : reports) {
        // Starts from a value other than NO_REPORT, so that an unknown text passes just when BiC
        // really sets the result.
        Mea::Report r = Mea::NORMAL;
        BiC(VZ::String(c.text), r);
        EXPECT_EQ(r, c.report) << c.text;
        // Texts such as HI or an empty one all turn into NO_REPORT, which is written as ---, so
        // they cannot come back as they were.
        if (c.report != Mea::NO_REPORT) {
            EXPECT_EQ(BiC(c.report), c.text);
        }
    }
    EXPECT_EQ(BiC(Mea::NO_REPORT), "---");
    const struct
    {
        const char* text;
        Mea::Result result;
    } results[] = {{"P", Mea::PASSED}, {"F", Mea::FAILED}, {"p", Mea::NO_RESULT}, {"---", Mea::NO_RESULT}};
    for (const auto& c : results) {
        // PASSED as the start value shows that p and --- are actively set to NO_RESULT.
        Mea::Result r = Mea::PASSED;
        BiC(VZ::String(c.text), r);
        EXPECT_EQ(r, c.result) << c.text;
    }
    EXPECT_EQ(BiC(Mea::PASSED), "P");
    EXPECT_EQ(BiC(Mea::FAILED), "F");
    EXPECT_EQ(BiC(Mea::NO_RESULT), "---");
}

} // namespace
