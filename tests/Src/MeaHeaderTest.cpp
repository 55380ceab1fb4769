// The index entry of a measurement file: from the file, from a cache line
// and back, its empty state and its order.
#include "MeaHeader.h"

#include "BiC.h"
#include "BoardRoot.h"
#include "Conf.h"
#include "MeaSample.h"
#include "Platform.h"
#include "VZFile.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// A passed, accepted measurement named M1 in a file of 3052 bytes, with its
// amounts (Tavrin: SF6 and He).
#if PRODUCT_TAVRIN
const char AMOUNTS[] = "---|---"; // missing amounts in a line
// The fields are file size, file time, measurement time, name, the two amounts, result and status.
// The name is written as character codes with a closing 0, so 77,49,0 reads as "M1".
const char LINE[] = "3052|2015-06-01T10:15:30|2015-06-01T10:12:04|77,49,0|0.2|1.5|P|A";
// An empty name still has its closing 0, while a missing time keeps its layout with an x for each
// digit.
const char EMPTY_LINE[] = "---|xxxx-xx-xxTxx:xx:xx|xxxx-xx-xxTxx:xx:xx|0|---|---|---|---";
#else
const char AMOUNTS[] = "---";
// One amount makes seven fields here against eight in Tavrin, and Import takes only a line with
// the count of its own product.
const char LINE[] = "3052|2015-06-01T10:15:30|2015-06-01T10:12:04|77,49,0|99.2|P|A";
const char EMPTY_LINE[] = "---|xxxx-xx-xxTxx:xx:xx|xxxx-xx-xxTxx:xx:xx|0|---|---|---";
#endif

std::string Line(const MeaHeader& h)
{
    // Only the line is returned, because the file name is kept apart from it. Tests that need the
    // name call Export themselves.
    VZ::String name, line;
    h.Export(name, line);
    return std::string(line);
}

// The amount (the first one in Tavrin) of an entry, and of a record.
VZ::FixPnt1 Amount(const MeaHeader& h)
{
#if PRODUCT_ORVANE
    return h.GetMeaAmountSF6();
#elif PRODUCT_PELLIX
    return h.GetMeaAmountNovec();
#elif PRODUCT_TAVRIN
    return h.GetMeaAmountSf6();
#endif
}
// Reads the record's own field, so that a header's amount can be compared with the measurement it
// was taken from.
VZ::FixPnt1 Amount(const Mea& m)
{
#if PRODUCT_ORVANE
    return m.amountSF6;
#elif PRODUCT_PELLIX
    return m.amountNovec;
#elif PRODUCT_TAVRIN
    return m.amountSf6;
#endif
}

TEST(MeaHeader, CacheLineBothWays)
{
    MeaHeader h;
    // The file name comes in as the first argument, since the line does not hold it.
    ASSERT_TRUE(h.Import("D150601T101204A.mea", LINE));
    EXPECT_EQ(h.GetFileName(), "D150601T101204A.mea");
    EXPECT_EQ(h.GetFileSize(), 3052);
    EXPECT_EQ(h.GetFileTime(), VZ::DateTime(1, 6, 2015, 10, 15, 30));
    EXPECT_EQ(h.GetMeaTime(), VZ::DateTime(1, 6, 2015, 10, 12, 4));
    EXPECT_EQ(h.GetMeaName(), QStringLiteral("M1"));
#if PRODUCT_TAVRIN
    // Eject gives the amount in tenths: 0.2 in the line becomes 2, and 1.5 becomes 15.
    EXPECT_EQ(h.GetMeaAmountSf6().Eject(), 2);
    EXPECT_EQ(h.GetMeaAmountHe().Eject(), 15);
#else
    EXPECT_EQ(Amount(h).Eject(), 992);
#endif
    EXPECT_EQ(h.GetMeaResult(), Mea::PASSED);
    EXPECT_EQ(h.GetStatus(), MeaHeader::ACCEPTED);
    // Export has to give back the very text that was imported, otherwise an entry would change
    // each time it goes through the cache.
    EXPECT_EQ(Line(h), LINE);
    VZ::String name, line;
    h.Export(name, line);
    EXPECT_EQ(name, "D150601T101204A.mea");
}

TEST(MeaHeader, EmptyEntryAndItsLine)
{
    const MeaHeader empty;
    EXPECT_TRUE(empty.GetFileName().IsEmpty());
    EXPECT_EQ(empty.GetFileSize(), VZ::INVALID);
    EXPECT_FALSE(empty.GetMeaTime().IsValid());
    EXPECT_TRUE(empty.GetMeaName().isEmpty());
    EXPECT_EQ(Amount(empty).Eject(), VZ::INVALID);
    EXPECT_EQ(empty.GetMeaResult(), Mea::NO_RESULT);
    EXPECT_EQ(empty.GetStatus(), MeaHeader::DEVOID);
    EXPECT_EQ(Line(empty), EMPTY_LINE);

    // Read back: the same empty entry, but named.
    MeaHeader h;
    // Placeholders in all fields are no error. The line has the right number of fields, so Import
    // succeeds and each value becomes its missing one.
    ASSERT_TRUE(h.Import("x.mea", EMPTY_LINE));
    EXPECT_EQ(h.GetFileName(), "x.mea");
    EXPECT_EQ(h.GetFileSize(), VZ::INVALID);
    EXPECT_FALSE(h.GetFileTime().IsValid());
    EXPECT_TRUE(h.GetMeaName().isEmpty());
    EXPECT_EQ(h.GetMeaResult(), Mea::NO_RESULT);
    EXPECT_EQ(h.GetStatus(), MeaHeader::DEVOID);
    EXPECT_EQ(Line(h), EMPTY_LINE);
}

TEST(MeaHeader, ImportTakesOnlyTheProductsNumberOfFields)
{
    const std::string line = LINE;
    // One field too few, one too many, no text at all, and more separators than either form of the
    // line has.
    const std::string cases[] = {line.substr(0, line.rfind('|')), line + "|A", "", "|||||||||"};
    for (const std::string& text : cases) {
        MeaHeader h;
        // This line has seven fields. Where seven are expected it gives h a name and a status
        // first, so the checks below show that a refused line clears the old entry instead of
        // leaving it.
        h.Import("a.mea", "1|||0|||A");
        EXPECT_FALSE(h.Import("x.mea", text.c_str())) << text;
        EXPECT_TRUE(h.GetFileName().IsEmpty()) << text;
        EXPECT_EQ(h.GetStatus(), MeaHeader::DEVOID);
    }

    // Fields that cannot be read take their defaults; only exact status
    // letters count.
    const struct
    {
        const char* status;
        MeaHeader::Status expected;
    } statuses[] = {{"A", MeaHeader::ACCEPTED}, {"R", MeaHeader::REJECTED}, {"M", MeaHeader::MODIFIED},
                    {"a", MeaHeader::DEVOID},   {"---", MeaHeader::DEVOID}, {"A ", MeaHeader::DEVOID}};
    for (const auto& c : statuses) {
        // The +1 keeps the last separator, so that only the status is exchanged and the number of
        // fields stays right.
        std::string text = line.substr(0, line.rfind('|') + 1) + c.status;
        // Overwrites the four digits of 3052. A number with a foreign character in it counts as
        // missing, it is not read as 12 up to the x.
        text.replace(0, 4, "12x4");
        MeaHeader h;
        ASSERT_TRUE(h.Import("x.mea", text.c_str()));
        EXPECT_EQ(h.GetStatus(), c.expected) << c.status;
        EXPECT_EQ(h.GetFileSize(), VZ::INVALID);
        // Several unreadable texts lead to DEVOID, so its letter cannot be compared with the
        // input. It has the one text checked after the loop.
        if (c.expected != MeaHeader::DEVOID) {
            EXPECT_EQ(BiC(c.expected), c.status);
        }
    }
    EXPECT_EQ(BiC(MeaHeader::DEVOID), "---");
}

TEST(MeaHeader, OrderedByTimeThenNameWithoutTimeLast)
{
    auto entry = [](const char* name, const char* time, const char* size = "1", const char* status = "A") {
        MeaHeader h;
        const std::string t = time;
        // Both times get the same value. AMOUNTS fills one or two fields, which keeps the line at
        // the length the product expects.
        const std::string line = std::string(size) + "|" + t + "|" + t + "|0|" + AMOUNTS + "|P|" + status;
        // EXPECT and not ASSERT, because a fatal gtest check returns without a value and cannot
        // stand in a lambda that returns an entry.
        EXPECT_TRUE(h.Import(name, line.c_str()));
        return h;
    };
    const MeaHeader early = entry("b.mea", "2015-06-01T10:00:00");
    const MeaHeader lateA = entry("a.mea", "2015-06-01T11:00:00");
    const MeaHeader lateB = entry("b.mea", "2015-06-01T11:00:00");
    const MeaHeader lateUmlaut = entry("\xe4z.mea", "2015-06-01T11:00:00"); // ä sorts with a
    // The dashes cannot be read as a time. By its name this entry would come before b.mea, but the
    // missing time puts it last.
    const MeaHeader none = entry("a.mea", "---");
    EXPECT_TRUE(early < lateA);
    EXPECT_TRUE(lateA < lateB);
    // Compared as plain unsigned bytes, 0xE4 would come after the b (0x62) and turn this order
    // round.
    EXPECT_TRUE(lateUmlaut < lateB);
    EXPECT_TRUE(lateB > lateUmlaut);
    EXPECT_TRUE(lateB < none);
    // An entry must not be less than itself, also without a time, or sorting with this operator
    // would be undefined.
    EXPECT_FALSE(none < none);
    EXPECT_TRUE(lateA != lateB);
    // Only the time and the name count.
    EXPECT_TRUE(entry("a.mea", "2015-06-01T11:00:00", "9", "R") == lateA);
    EXPECT_FALSE(entry("A.mea", "2015-06-01T11:00:00") == lateA);
}

class MeaHeaderFile : public ::testing::Test
{
protected:
    // The folder has to exist before a test saves or writes a measurement in it.
    void SetUp() override { root.MakeDir(Folder()); }

    static std::string Folder() { return Platform::BoardPath(std::string(CFG::MeaFilesFolder)); }

    BoardRoot root;
};

TEST_F(MeaHeaderFile, SetupClassifiesTheFileAndTakesItsValues)
{
    const Mea m = SampleMea(3); // failed
    ASSERT_TRUE(m.Save("ok.mea"));
    std::string modified = root.ReadFile(Folder() + "/ok.mea");
    // The file keeps its length and can still be read, but its content is no longer what Save
    // wrote. If the text were not found, replace would throw.
    modified.replace(modified.find("\"41\""), 4, "\"42\"");
    root.WriteFile(Folder() + "/mod.mea", modified);
    root.WriteFile(Folder() + "/bad.mea", "no measurement");
    root.MakeDir(Folder() + "/dir.mea");

    MeaHeader h;
    testing::internal::CaptureStdout();
    // The result is kept and checked only after the capture has ended. A failing ASSERT in between
    // would leave the test with stdout still redirected.
    const bool setUp = h.Setup("ok.mea");
    EXPECT_NE(testing::internal::GetCapturedStdout().find(std::string(CFG::LogTag) +
                                                          "Header updated for \"ok.mea\"\n"),
              std::string::npos);
    ASSERT_TRUE(setUp);
    VZ::FileInfo info;
    ASSERT_TRUE(VZ::FILE_ReadInfo((Folder() + "/ok.mea").c_str(), info));
    EXPECT_EQ(h.GetFileName(), "ok.mea");
    EXPECT_EQ(h.GetFileSize(), info.size);
    EXPECT_EQ(h.GetFileTime(), info.modTime);
    EXPECT_EQ(h.GetMeaTime(), m.dateTime);
    EXPECT_EQ(h.GetMeaName(), QStringLiteral("M3"));
    EXPECT_EQ(Amount(h), Amount(m));
    // Two missing amounts would be equal too, so this makes sure that a real one was compared.
    EXPECT_NE(Amount(h).Eject(), VZ::INVALID);
#if PRODUCT_TAVRIN
    EXPECT_EQ(h.GetMeaAmountHe().Eject(), VZ::INVALID);
#endif
    EXPECT_EQ(h.GetMeaResult(), Mea::FAILED);
    // The status tells about the file and the result about the measurement: a failed measurement
    // in an unchanged file is still ACCEPTED.
    EXPECT_EQ(h.GetStatus(), MeaHeader::ACCEPTED);

    // The same h is used again from here on, so each Setup also has to replace what the file
    // before left in it.
    ASSERT_TRUE(h.Setup("mod.mea"));
    EXPECT_EQ(h.GetStatus(), MeaHeader::MODIFIED);
    EXPECT_EQ(h.GetMeaName(), QStringLiteral("M3"));
    EXPECT_EQ(h.GetMeaResult(), Mea::FAILED);

    // A rejected file keeps an entry with its size and time, nothing else.
    ASSERT_TRUE(h.Setup("bad.mea"));
    EXPECT_EQ(h.GetStatus(), MeaHeader::REJECTED);
    // The 14 characters of "no measurement". Setup returned true although the content was refused,
    // so callers must look at the status as well.
    EXPECT_EQ(h.GetFileSize(), 14);
    EXPECT_TRUE(h.GetFileTime().IsValid());
    EXPECT_FALSE(h.GetMeaTime().IsValid());
    EXPECT_TRUE(h.GetMeaName().isEmpty());
    EXPECT_EQ(h.GetMeaResult(), Mea::NO_RESULT);

    // No regular file: its name, size and time, so that the next listing
    // finds it unchanged.
    EXPECT_FALSE(h.Setup("dir.mea"));
    EXPECT_EQ(h.GetFileName(), "dir.mea");
    EXPECT_EQ(h.GetStatus(), MeaHeader::DEVOID);
    EXPECT_EQ(h.GetMeaResult(), Mea::NO_RESULT);
    ASSERT_TRUE(VZ::FILE_ReadInfo((Folder() + "/dir.mea").c_str(), info));
    EXPECT_EQ(h.GetFileTime(), info.modTime);

    // Listed but unreadable (a link to nothing): still named, so that its row
    // can be deleted.
    ASSERT_EQ(::symlink("nowhere", (Folder() + "/gone.mea").c_str()), 0);
    // The link is in the folder but its target does not exist, so reading its size and time fails.
    EXPECT_FALSE(h.Setup("gone.mea"));
    EXPECT_EQ(h.GetFileName(), "gone.mea");
    EXPECT_EQ(h.GetStatus(), MeaHeader::DEVOID);
}

} // namespace
