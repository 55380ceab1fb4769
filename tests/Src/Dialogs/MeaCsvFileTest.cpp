/*
 * Writes measurements as CSV to a simulated USB stick and judges the bytes that arrive there. The
 * fixture mounts a device folder of a board root and opens the target folder on it; the tests
 * write through that folder but read back from the device's side. A strict reader that shares no
 * code with the writer turns the bytes into pairs of fields, which are compared with fixed rows or
 * with the measurement's own export.
 */
#include "MeaCsvFile.h"
#include "BoardRoot.h"
#include "MeaSample.h"
#include "Platform.h"
#include "Settings.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>
#include <utility>
#include <vector>

namespace {

using CsvPair = std::pair<std::string, std::string>;

// Reads one quoted field at pos (a doubled quote is one quote); false when
// the text is no such field.
bool Field(const std::string& line, size_t& pos, std::string& field)
{
    field.clear();
    if (pos >= line.size() || line[pos] != '"')
        return false;
    for (++pos; pos < line.size(); ++pos) {
        if (line[pos] != '"') {
            field += line[pos];
            continue;
        }
        // Takes both quotes and adds one, so the field "a""b" reads as a"b. A quote without a
        // second one ends the field and leaves pos just behind it.
        if (pos + 1 < line.size() && line[pos + 1] == '"') {
            field += '"';
            ++pos;
            continue;
        }
        ++pos;
        return true;
    }
    // The text ended before a closing quote.
    return false;
}

// The rows of a CSV file of two quoted fields a line, each line ended by CR
// LF; a line of any other form fails the test.
std::vector<CsvPair> ReadCsv(const std::string& bytes)
{
    std::vector<CsvPair> rows;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF: " << bytes.substr(start);
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        // Lines are split at the pair CR LF alone, so a lone CR or LF would otherwise pass as part
        // of a field.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        size_t pos = 0;
        CsvPair row;
        // The order matters: pos is checked against the end before the comma is read, and reading
        // it moves pos on to the second field. For "a","b" pos goes 0, 3, 4, 7, and 7 must be the
        // line's length.
        const bool ok = Field(line, pos, row.first) && pos < line.size() && line[pos++] == ',' &&
                        Field(line, pos, row.second) && pos == line.size();
        EXPECT_TRUE(ok) << line;
        rows.push_back(row);
        start = end + 2;
    }
    return rows;
}

class MeaCsvFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the first assertion, because TearDown writes it back even when SetUp fails.
        saved = settings;
        root.MakeDir("dev/sda1");
        root.MakeDir("mnt/usb-storage");
        ASSERT_EQ(Platform::Mount("/dev/sda1", MountPoint, "vfat", MS_SYNCHRONOUS, ""), 0);
        ASSERT_TRUE(folder.OpenSub(MountPoint, "MeasurementsCSV", true));
    }
    void TearDown() override
    {
        folder.Close();
        Platform::Unmount(MountPoint, MNT_FORCE);
        settings = saved;
    }

    BoardRoot root;
    Settings saved;
    StickFile::Folder folder;
};

} // namespace

TEST(MeaCsvFileName, TheExtensionBecomesCsv)
{
    // Folders are dropped and only the last extension is exchanged, in either case of its letters;
    // a name without one gets it added.
    const struct
    {
        const char* mea;
        const char* csv;
    } cases[] = {{"D150314T101010A.mea", "D150314T101010A.csv"},
                 {"/mnt/sdcard-i/Measurements/D150314T101010B.MEA", "D150314T101010B.csv"},
                 {"a.b.mea", "a.b.csv"},
                 {"noext", "noext.csv"}};
    for (const auto& c : cases)
        EXPECT_EQ(MeaCsvFile::FileName(c.mea), QByteArray(c.csv)) << c.mea;
}

TEST_F(MeaCsvFileTest, RowsOfTheMeasurementAsUtf8QuotedLines)
{
    Mea m = SampleMea(1);
    m.name = QStringLiteral("  Feld   \"Süd\"\n 3 ");
    ASSERT_EQ(MeaCsvFile::Write(folder, "D1.csv", m), StickFile::Result::OK);

    const std::string bytes = root.ReadFile("dev/sda1/MeasurementsCSV/D1.csv");
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
    const std::vector<CsvPair> rows = ReadCsv(bytes);
    VZ::List<Mea::Item> items;
    m.ExportUTF8(items);
    // Fatal on a mismatch, since the rows are indexed below.
    ASSERT_EQ(rows.size(), size_t(items.GetCount()));
    EXPECT_EQ(rows[0], CsvPair("Sektion", "Allgemein"));
    EXPECT_EQ(rows[1], CsvPair("Name", "Feld \"Süd\" 3"));
    for (const CsvPair& r : rows) {
        EXPECT_EQ(r.second.find("  "), std::string::npos) << r.second;
        EXPECT_EQ(r.first.find("•"), std::string::npos) << r.first;
    }
}

TEST_F(MeaCsvFileTest, AnEmptySectionKeepsItsEmptyRow)
{
    ASSERT_EQ(MeaCsvFile::Write(folder, "E.csv", Mea()), StickFile::Result::OK);
    const std::vector<CsvPair> rows = ReadCsv(root.ReadFile("dev/sda1/MeasurementsCSV/E.csv"));
    size_t sensors = 0;
    while (sensors < rows.size() && rows[sensors] != CsvPair("Sektion", "Sensorwerte"))
        ++sensors;
    // Fails both when the section is missing and when its title is the last row, so the next row
    // can be read.
    ASSERT_LT(sensors + 1, rows.size());
    EXPECT_EQ(rows[sensors + 1], CsvPair("", ""));
}

TEST_F(MeaCsvFileTest, AFullStickLeavesNoFileAndIsReportedFull)
{
    root.WriteFile("dev/sda1/MeasurementsCSV/old.csv", "kept");
    // Makes writes below the stick's CSV folder fail as on a full stick.
    root.WriteFile("platform.fail", "write /dev/sda1/MeasurementsCSV/\n");
    EXPECT_EQ(MeaCsvFile::Write(folder, "new.csv", SampleMea(2)), StickFile::Result::FULL);
    EXPECT_EQ(MeaCsvFile::Write(folder, "old.csv", SampleMea(2)), StickFile::Result::FULL);
    EXPECT_FALSE(root.Exists("dev/sda1/MeasurementsCSV/new.csv"));
    EXPECT_EQ(root.ReadFile("dev/sda1/MeasurementsCSV/old.csv"), "kept");
}
