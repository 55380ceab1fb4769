/*
 * Runs the whole-file read, write and copy functions, the folder listing and clearing, and the
 * path helpers, mostly against real files and folders. The fixture puts scripted functions in
 * place of the library's write and read calls, so a test can fill a script and make the library
 * meet a short transfer, an interruption or a full medium at a chosen call. The scripts, their
 * positions and the record of sizes are globals that SetUp empties before a test; a test that
 * loops over cases must load the script and rewind its position for each case. The path tests need
 * no fixture, since they work on text alone.
 */
#include "VZFile.h"

#include "BoardRoot.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A failed allocation comes back as null, as from the system's allocator,
// instead of ending the test; the file functions must cope with it.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
// Each sanitizer runtime looks up its own hook by this C name at start-up, so the same option is
// given twice; an ordinary build has no runtime that asks for either.
extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}

using namespace VZ;
using TestText::S;
using TestText::Str;

namespace {

// Scripted write calls: each step either passes at most `limit` bytes on to
// the real write or fails with `err`. Once the script is used up every call
// passes whole. The sizes asked for are recorded.
struct WriteStep
{
    // Counts only when `err` is 0. So {0, ENOSPC} is a failing call, while {0, 0} lets a call
    // through that moves no bytes at all.
    size_t limit;
    int err;
};

// One step is used up per call, not per file, so a retry after a failure meets the next step.
std::vector<WriteStep> script;
size_t scriptPos = 0;
// Holds the size the caller asked for, noted before a step shortens it, and also for calls that
// then fail.
std::vector<size_t> asked;

ssize_t ScriptedWrite(int fd, const void* buf, size_t n)
{
    asked.push_back(n);
    if (scriptPos < script.size()) {
        // The position moves on before the error is looked at, so a failing step is spent as well.
        // With {0, EINTR}, {10, 0} the first call fails and the repeated one writes 10 bytes.
        const WriteStep step = script[scriptPos++];
        if (step.err) {
            errno = step.err;
            return -1;
        }
        // The smaller of the two keeps a generous step from reading past the caller's buffer: a
        // request for 50000 bytes under a limit of 30000 writes 30000, a request for 100 writes
        // 100.
        n = std::min(n, step.limit);
    }
    // The real call's count goes back, so the caller sees a true short write and the bytes are in
    // the file.
    return ::write(fd, buf, n);
}

// Scripted read calls, in the same way: each step passes at most `limit`
// bytes on to the real read (0: the file seems to end), or fails with `err`.
std::vector<WriteStep> readScript;
// Separate from scriptPos, so reads made to check a result do not use up write steps.
size_t readPos = 0;

ssize_t ScriptedRead(int fd, void* buf, size_t n)
{
    if (readPos < readScript.size()) {
        const WriteStep step = readScript[readPos++];
        if (step.err) {
            errno = step.err;
            return -1;
        }
        // A limit of 0 returns 0 without touching the file position. Once the script is used up, a
        // further call would read on from there, so a reader has to stop at the first 0 to pass
        // the early-end cases.
        n = std::min(n, step.limit);
        if (n == 0)
            return 0;
    }
    return ::read(fd, buf, n);
}

// Test data that repeats from its arguments alone. As 131 is odd, any 256 bytes in a row hold
// every byte value once, zero included; seed 7 starts 7, 138, 13.
std::string Bytes(size_t n, unsigned seed)
{
    std::string s(n, 0);
    for (size_t i = 0; i < n; ++i)
        s[i] = char((i * 131 + seed) & 0xFF);
    return s;
}

class VZFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals outlive the fixture object, so steps left unused by one test would otherwise
        // hit the calls of the next.
        script.clear();
        scriptPos = 0;
        asked.clear();
        readScript.clear();
        readPos = 0;
        FileInternal::SetWriteCall(ScriptedWrite);
        FileInternal::SetReadCall(ScriptedRead);
    }
    void TearDown() override
    {
        // Null takes the scripted functions out again, so that nothing after the test runs through
        // the globals.
        FileInternal::SetWriteCall(nullptr);
        FileInternal::SetReadCall(nullptr);
    }

    // The names in the folder, sorted: shows any file left behind.
    std::vector<std::string> Names(const char* folder = ".")
    {
        List<FileInfo> list;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_TRUE(DIR_List(PATH_Merge(folder, "*"), list, DIR_ALL));
        std::vector<std::string> names;
        for (List<FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next())
            names.push_back(Str(PATH_GetFile(h.Entry().pathFile)));
        // A folder is read in no fixed order; sorting by byte value makes the result comparable
        // with a literal list, where '.' and capitals come before small letters.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Reads through the library and so through ScriptedRead: called while read steps are pending,
    // it would use them up. A failed read is reported with the path, and the test goes on with
    // whatever text came back.
    std::string Content(const char* path)
    {
        String text;
        EXPECT_TRUE(FILE_Read(path, text)) << path;
        return Str(text);
    }

    // As a member it exists before SetUp and until after TearDown. Tests name files relative to
    // its folder, which is the working folder while a test runs.
    BoardRoot root;
};

} // namespace

TEST_F(VZFileTest, WholeFileWriteAndRead)
{
    // The order matters: the same file is rewritten from 100000 bytes down to one, so a tail of
    // the old content would show. The third entry needs its explicit length 4, as the literal
    // would otherwise end at its first zero byte.
    const std::string contents[] = {"", "abc", std::string("a\0b\0", 4), Bytes(100000, 7), "x"};
    for (const std::string& c : contents) {
        // Starts as the opposite of what is expected, so the call itself must clear it.
        bool full = true;
        ASSERT_TRUE(FILE_Write("f.bin", S(c), full)) << c.size();
        EXPECT_FALSE(full);
        EXPECT_EQ(FILE_ReadSize("f.bin"), SInt32(c.size()));
        EXPECT_EQ(Content("f.bin"), c) << "every byte kept, zero bytes too";

        Array<UInt08> bytes;
        ASSERT_TRUE(FILE_Read("f.bin", bytes));
        ASSERT_EQ(bytes.GetSize(), SInt32(c.size()));
        EXPECT_TRUE(std::equal(c.begin(), c.end(), reinterpret_cast<const char*>(bytes.Adr())));

        ASSERT_TRUE(FILE_Write("g.bin", bytes));
        EXPECT_EQ(Content("g.bin"), c);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"f.bin", "g.bin"})) << "no temporary file stays behind";

    const UInt08 raw[] = {1, 2, 3};
    EXPECT_TRUE(FILE_Write("raw", raw, 3));
    EXPECT_EQ(Content("raw"), "\x01\x02\x03");
    // Null data is accepted with length 0, which leaves an empty file; with length 2 it is
    // refused, as are a negative length, a missing folder and a null path.
    EXPECT_TRUE(FILE_Write("raw", nullptr, 0));
    EXPECT_EQ(FILE_ReadSize("raw"), 0);
    EXPECT_FALSE(FILE_Write("raw", nullptr, 2));
    EXPECT_FALSE(FILE_Write("raw", raw, -1));
    EXPECT_FALSE(FILE_Write("missing/raw", raw, 3));
    EXPECT_FALSE(FILE_Write(nullptr, raw, 3));
}

TEST_F(VZFileTest, ReadingNeverCreatesAndRefusesSpecialFiles)
{
    root.MakeDir("folder");
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
    // guard against the kind of file could hang here instead of failing.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* path : {"missing", "folder", "pipe"}) {
        // Filled beforehand, as is the array of five below, to show that a failed read empties its
        // target and does not leave old data that might pass for the file's.
        String text("old");
        EXPECT_FALSE(FILE_Read(path, text)) << path;
        EXPECT_TRUE(text.IsEmpty()) << path;
        Array<UInt08> bytes(5);
        EXPECT_FALSE(FILE_Read(path, bytes)) << path;
        EXPECT_TRUE(bytes.IsEmpty()) << path;
    }
    // Checked after the reads above, so it also shows that a failed read did not create the file.
    EXPECT_FALSE(FILE_IsPresent("missing"));
    String text;
    EXPECT_FALSE(FILE_Read(nullptr, text));
}

TEST_F(VZFileTest, ReadingGoesOnUntilTheSizeOrTheEnd)
{
    const std::string data = Bytes(50000, 5);
    root.WriteFile("f.bin", data);
    struct
    {
        const char* what;
        // Steps cover only the first calls; the rest pass whole. In the short-reads case 1 + 7 +
        // 20000 bytes come in pieces and the remaining 29992 unscripted.
        std::vector<WriteStep> steps;
        bool ok;
        // An early end is a success with the bytes so far, here 30000, whereas an error after 10
        // bytes is a failure and those 10 bytes are dropped.
        std::string content;
    } cases[] = {
        {"one call", {}, true, data},
        {"short reads", {{1, 0}, {7, 0}, {20000, 0}}, true, data},
        {"interrupted between pieces", {{0, EINTR}, {100, 0}, {0, EINTR}, {0, EINTR}}, true, data},
        {"the file ends early (it shrank)", {{30000, 0}, {0, 0}}, true, data.substr(0, 30000)},
        {"ends at once", {{0, 0}}, true, ""},
        {"read error after a piece", {{10, 0}, {0, EIO}}, false, ""},
    };
    for (const auto& c : cases) {
        for (bool asArray : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (asArray ? " (array)" : " (string)"));
            // Loaded and rewound for both the string and the array reader, since the first one has
            // used the steps up.
            readScript = c.steps;
            readPos = 0;
            std::string got;
            bool ok;
            if (asArray) {
                Array<UInt08> bytes(3);
                ok = FILE_Read("f.bin", bytes);
                got.assign(reinterpret_cast<const char*>(bytes.Adr()), size_t(bytes.GetSize()));
            } else {
                String text("old");
                ok = FILE_Read("f.bin", text);
                got = Str(text);
            }
            EXPECT_EQ(ok, c.ok);
            EXPECT_EQ(got.size(), c.content.size());
            // Compared inside EXPECT_TRUE, so a mismatch does not print tens of thousands of
            // bytes; the size check before it gives the useful number.
            EXPECT_TRUE(got == c.content);
        }
    }
}

TEST_F(VZFileTest, ReadersBoundTheSizeTheyTakeIn)
{
    root.WriteFile("stick.mea", Bytes(100, 1));
    String text("old");
    // The bound is inclusive: 100 bytes fail under 99 and pass under 100. A file over the bound is
    // refused whole, not cut to fit.
    EXPECT_FALSE(FILE_Read("stick.mea", text, 99));
    EXPECT_TRUE(text.IsEmpty());
    Array<UInt08> bytes(3);
    // Zero is a bound like any other, not a sign for "no limit".
    EXPECT_FALSE(FILE_Read("stick.mea", bytes, 0));
    EXPECT_TRUE(bytes.IsEmpty());
    EXPECT_TRUE(FILE_Read("stick.mea", text, 100));
    EXPECT_EQ(text.GetLen(), 100);
    EXPECT_TRUE(FILE_Read("stick.mea", bytes, 100));
    EXPECT_EQ(bytes.GetSize(), 100);
}

namespace {

// Runs f in a child process whose address space may grow by at most `room`
// bytes; the child's exit code is f's result (0 or 1), anything else a crash.
template <class F> int WithAddressSpaceRoom(size_t room, F f)
{
    // The limit applies to a whole process, so it is set in a child; the test process keeps its
    // own memory.
    const pid_t pid = fork();
    if (pid == 0) {
        // The first number in statm is the total program size in pages. What is already mapped
        // must be added to the limit, or the child would be over it before f runs: 10000 pages of
        // 4096 bytes and 256 MiB of room give 309395456 bytes.
        size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit limit = {pages * size_t(sysconf(_SC_PAGESIZE)) + room, RLIM_INFINITY};
        // Exit code 3 keeps a limit that could not be set apart from f's own 0 and 1, so the
        // caller's comparison with 1 fails.
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
        // _exit skips exit handlers and the flushing of buffers copied from the parent, and keeps
        // the child from going on with the tests.
        _exit(f() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal maps above 128, for example 139 for signal 11, so a crash cannot be mistaken for f
    // returning true.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

// The file decides the size, so memory that cannot be had is a failed read,
// never the end of the program. A sparse file of 1 GiB under an address space
// that has room for 256 MiB more.
TEST_F(VZFileTest, AFileTooLargeForTheMemoryLeftIsAFailedRead)
{
    const int fd = open("huge", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The cast comes before the shift so that the size is computed in the file offset type. The
    // file has a length but no data blocks, so the test needs next to no disk space.
    ASSERT_EQ(ftruncate(fd, off_t(1) << 30), 0);
    close(fd);
    const size_t room = size_t(256) << 20;
    EXPECT_EQ(WithAddressSpaceRoom(room,
                                   [] {
                                       // Both halves are needed for exit code 1: the read reports
                                       // failure, and the old text is gone.
                                       String text("old");
                                       return !FILE_Read("huge", text) && text.IsEmpty();
                                   }),
              1);
    EXPECT_EQ(WithAddressSpaceRoom(room,
                                   [] {
                                       Array<UInt08> bytes(3);
                                       return !FILE_Read("huge", bytes) && bytes.IsEmpty();
                                   }),
              1);
    // The same room holds a small file.
    root.WriteFile("small", "abc");
    // The counter-check: without it, the two checks above would also pass if every read failed
    // under the limit.
    EXPECT_EQ(WithAddressSpaceRoom(room,
                                   [] {
                                       String text;
                                       return FILE_Read("small", text) && text == "abc";
                                   }),
              1);
}

TEST_F(VZFileTest, ReplacingKeepsPermissionsAndWritesThroughLinks)
{
    ASSERT_TRUE(FILE_Write("f", String("one")));
    // 0640 differs from the 0644 a new file gets under the common umask, so a replacement that
    // took default permissions would show.
    ASSERT_EQ(chmod("f", 0640), 0);
    ASSERT_TRUE(FILE_Write("f", String("two")));
    struct stat st;
    ASSERT_EQ(stat("f", &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // The umask belongs to the whole process, so it is set to a known value just for the one call
    // and put back before anything is checked. 0666 without the bits of 0022 is 0644; with a umask
    // of 0 the copy below keeps 0666.
    const mode_t mask = umask(0022);
    ASSERT_TRUE(FILE_Write("new", String("x")));
    umask(mask);
    ASSERT_EQ(stat("new", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "a new file gets 0666 less the umask: no execute bits";
    umask(0);
    ASSERT_TRUE(FILE_Copy("new", "copy"));
    umask(mask);
    ASSERT_EQ(stat("copy", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    ASSERT_EQ(symlink("f", "link"), 0);
    ASSERT_TRUE(FILE_Write("link", String("three")));
    // lstat looks at the link itself, where stat would follow it and report the file behind it.
    ASSERT_EQ(lstat("link", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_EQ(Content("f"), "three");
}

TEST_F(VZFileTest, FailedWriteLeavesTheOldFile)
{
    struct
    {
        const char* what;
        // Traced for 50000 bytes: with {30000, 0}, {0, ENOSPC} the first 30000 go out, and the
        // request for the rest fails. With 1, 1000 and 20000 the remaining 28999 pass unscripted
        // and the write succeeds. A write that moves nothing, {0, 0}, must be reported as a full
        // medium and not retried for ever.
        std::vector<WriteStep> steps;
        bool ok;
        bool full;
    } cases[] = {
        {"medium full at once", {{0, ENOSPC}}, false, true},
        {"partial write, then full", {{30000, 0}, {0, ENOSPC}}, false, true},
        {"several partial writes", {{1, 0}, {1000, 0}, {20000, 0}}, true, false},
        {"interrupted, then whole", {{0, EINTR}, {0, EINTR}}, true, false},
        {"interrupted, partial, then full", {{0, EINTR}, {10, 0}, {0, ENOSPC}}, false, true},
        {"input/output error", {{100, 0}, {0, EIO}}, false, false},
        {"no progress", {{0, 0}}, false, true},
    };
    const std::string old = "previous settings";
    const std::string next = Bytes(50000, 3);
    for (const auto& c : cases) {
        root.WriteFile("settings.dat", old);
        script = c.steps;
        scriptPos = 0;
        // Set to the wrong answer first, so that success and failure alike have to store the flag;
        // an input/output error must store false.
        bool full = !c.full;
        EXPECT_EQ(FILE_Write("settings.dat", S(next), full), c.ok) << c.what;
        EXPECT_EQ(full, c.full) << c.what;
        // All or nothing: the target holds either the complete new content or the complete old
        // one, also when part of the new data had been written.
        EXPECT_EQ(Content("settings.dat"), c.ok ? next : old) << c.what;
        EXPECT_EQ(Names(), std::vector<std::string>{"settings.dat"}) << c.what;
    }
}

// Writers in several threads at once, each replacing its own files in one
// folder over and over: every write completes, none takes another's
// temporary file for a left-over one, and nothing stays behind. Built with
// ThreadSanitizer too (tests/tsan.txt), which sees any race on the shared
// temporary-name state.
TEST_F(VZFileTest, ConcurrentWritersInOneFolder)
{
    // The scripted functions change `asked` and the positions without a lock, so threads running
    // through them would race; this test needs the real calls.
    FileInternal::SetWriteCall(nullptr);
    FileInternal::SetReadCall(nullptr);
    root.MakeDir("m");
    const int threads = 4, rounds = 25;
    // One counter per thread, so the threads need no lock; they are read after the joins.
    std::vector<int> failures(threads, 0);
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t, &failures] {
            for (int r = 0; r < rounds; ++r) {
                // Three names per thread in turn, so later rounds replace files that already exist
                // while the other threads work in the same folder.
                const std::string name = "m/f" + std::to_string(t) + "-" + std::to_string(r % 3);
                if (!FILE_Write(name.c_str(), S(Bytes(1000 + size_t(r), unsigned(t)))))
                    ++failures[size_t(t)];
            }
        });
    }
    for (std::thread& w : writers)
        w.join();
    EXPECT_EQ(failures, std::vector<int>(threads, 0));
    std::vector<std::string> expected;
    for (int t = 0; t < threads; ++t)
        for (int k = 0; k < 3; ++k)
            expected.push_back("f" + std::to_string(t) + "-" + std::to_string(k));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names("m"), expected);
    // The last round that writes name 0 is round 24, as 24 % 3 is 0, so the file holds 1024 bytes;
    // the seed 2 shows that they came from thread 2.
    EXPECT_EQ(Content("m/f2-0"), Bytes(1000 + 24, 2));
}

// A power cut between creating a temporary file and replacing the target
// leaves ".<name>~<pid>-<n>.vzpart" behind; the next write of that target
// removes it, and so does a listing of its folder that asks for it. Other
// names stay whoever lists or writes: on a USB stick they are the operator's
// files, also those named like the temporary files of an older writer
// ("REPORT~2024-03"). One that a writer still holds stays.
TEST_F(VZFileTest, LeftOverTemporaryFilesGoWhenTheirTargetIsWrittenOrTheCallerClearsThem)
{
    const char* const leftOvers[] = {"m/.a.mea~123-1.vzpart", "m/.Settings.ini~99999-42.vzpart",
                                     "m/.b~1-2.vzpart"};
    // Each is near the pattern but misses it: no leading dot, nothing between the dot and '~', a
    // different ending, or one number where two are needed.
    const char* const others[] = {
        "m/REPORT~2024-03",    "m/a.mea~123-1",     "m/keep~x-1",       "m/.~1-2.vzpart",
        "m/.keep~1-2.vzpartx", "m/keep~1-2.vzpart", "m/.keep~1.vzpart", "m/c.mea"};
    for (const char* name : leftOvers)
        root.WriteFile(name, "partial");
    for (const char* name : others)
        root.WriteFile(name, "data");
    root.WriteFile("m/.new.mea~5-6.vzpart", "partial");
    root.WriteFile("m/.new.mea~x~7-8.vzpart", "data"); // a left-over of "new.mea~x"
    // Looks just like a left-over; the lock taken below is the one thing that marks it as in use.
    root.WriteFile("m/.held~7-8.vzpart", "in progress");
    const int held = open("m/.held~7-8.vzpart", O_RDONLY);
    ASSERT_GE(held, 0);
    // flock belongs to the open file, not the process, so a lock through this descriptor also
    // conflicts with one tried through another descriptor in the same process. That lets the test
    // play the other writer itself.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_TRUE(FILE_Write("m/new.mea", String("x")));
    // The write clears by exact target: "new.mea~x" begins with the same letters, yet its
    // temporary file stays.
    EXPECT_FALSE(root.Exists("m/.new.mea~5-6.vzpart"));
    EXPECT_TRUE(root.Exists("m/.new.mea~x~7-8.vzpart"));
    for (const char* name : leftOvers)
        EXPECT_TRUE(root.Exists(name)) << name << ": another target's, kept by the write";
    ASSERT_TRUE(FILE_Write("m/a.mea", String("y")));
    EXPECT_FALSE(root.Exists("m/.a.mea~123-1.vzpart"));
    EXPECT_TRUE(root.Exists("m/.b~1-2.vzpart"));

    // A plain listing shows no temporary file and removes none.
    const std::vector<std::string> listed = {
        ".keep~1-2.vzpartx", ".keep~1.vzpart", ".~1-2.vzpart",    "REPORT~2024-03", "a.mea",
        "a.mea~123-1",       "c.mea",          "keep~1-2.vzpart", "keep~x-1",       "new.mea"};
    EXPECT_EQ(Names("m"), listed) << "temporary files are never listed";
    EXPECT_TRUE(root.Exists("m/.b~1-2.vzpart"));

    List<FileInfo> list;
    // The pattern narrows the list but not the clearing: those of "Settings.ini" and "b" go as
    // well. The three entries listed are a.mea, c.mea and new.mea.
    ASSERT_TRUE(DIR_List("m/*.mea", list, DIR_FILES, DIR_CLEAR_LEFTOVERS));
    EXPECT_EQ(list.GetCount(), 3);
    for (const char* name : leftOvers)
        EXPECT_FALSE(root.Exists(name)) << name;
    EXPECT_FALSE(root.Exists("m/.new.mea~x~7-8.vzpart"));
    for (const char* name : others)
        EXPECT_TRUE(root.Exists(name)) << name;
    EXPECT_TRUE(root.Exists("m/.held~7-8.vzpart"));
    // Closing the sole descriptor of this open file releases its lock, so the next clearing may
    // take the file.
    close(held);
    ASSERT_TRUE(DIR_List("m/*", list, DIR_FILES, DIR_CLEAR_LEFTOVERS));
    EXPECT_FALSE(root.Exists("m/.held~7-8.vzpart")) << "released, it is a left-over too";
    EXPECT_EQ(Names("m"), listed);
}

// A writer inside an open folder (a USB stick's) holds its temporary file as
// the whole-file writes do; clearing that folder by its descriptor removes
// the left-overs of every target, keeps a held one, and never follows a
// link of a temporary file's name.
TEST_F(VZFileTest, AnOpenFolderIsClearedOfLeftOversButNotOfHeldTemporaryFiles)
{
    root.WriteFile("m/.a.mea~123-1.vzpart", "partial");
    root.WriteFile("m/.b.csv~9-2.vzpart", "partial");
    root.WriteFile("m/keep~1-2.vzpart", "data");
    root.WriteFile("outside.txt", "board data");
    // The link's target is relative to the folder m, so it leads to the file outside. The check
    // that follows is on that file's data.
    ASSERT_EQ(symlink("../outside.txt", "m/.link~1-2.vzpart"), 0);
    const int dir = open("m", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // O_EXCL makes sure that the file is new and belongs to this descriptor.
    const int fd = openat(dir, ".c.mea~5-6.vzpart", O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(FILE_HoldTemp(dir, ".c.mea~5-6.vzpart", fd));

    EXPECT_TRUE(DIR_ClearLeftOvers(dir));
    EXPECT_FALSE(root.Exists("m/.a.mea~123-1.vzpart"));
    EXPECT_FALSE(root.Exists("m/.b.csv~9-2.vzpart"));
    EXPECT_TRUE(root.Exists("m/keep~1-2.vzpart"));
    EXPECT_TRUE(root.Exists("m/.c.mea~5-6.vzpart")) << "held by its writer";
    EXPECT_EQ(Content("outside.txt"), "board data");

    // Held no more, it is a left-over; a hold on a file no longer of its
    // name fails.
    close(fd);
    EXPECT_TRUE(DIR_ClearLeftOvers(dir));
    EXPECT_FALSE(root.Exists("m/.c.mea~5-6.vzpart"));
    // The descriptor stays valid after the name is removed, so the hold can fail only by noticing
    // that the name no longer leads to this file. A writer told otherwise would go on with a file
    // that has no name to rename.
    const int gone = openat(dir, ".d~1-1.vzpart", O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(gone, 0);
    ASSERT_EQ(unlinkat(dir, ".d~1-1.vzpart", 0), 0);
    EXPECT_FALSE(FILE_HoldTemp(dir, ".d~1-1.vzpart", gone));
    close(gone);
    close(dir);
    EXPECT_FALSE(DIR_ClearLeftOvers(-1));
}

TEST_F(VZFileTest, CopyMovesBlocksOf16KiB)
{
    const std::string data = Bytes(40000, 1);
    root.WriteFile("src.mea", data);
    bool full = true;
    ASSERT_TRUE(FILE_Copy("src.mea", "dst.mea", full));
    EXPECT_FALSE(full);
    // 40000 bytes are two blocks of 16384 and a rest of 7232. The record has to be checked before
    // the next copy adds to it.
    EXPECT_EQ(asked, (std::vector<size_t>{16384, 16384, 7232}));
    EXPECT_EQ(Content("dst.mea"), data);

    root.WriteFile("empty", "");
    ASSERT_TRUE(FILE_Copy("empty", "dst.mea"));
    EXPECT_EQ(Content("dst.mea"), "");

    ASSERT_TRUE(FILE_Copy("src.mea", "src.mea")) << "a copy onto itself keeps the data";
    EXPECT_EQ(Content("src.mea"), data);
    EXPECT_EQ(Names(), (std::vector<std::string>{"dst.mea", "empty", "src.mea"}));
}

TEST_F(VZFileTest, FailedCopyCreatesNothingAndKeepsTheTarget)
{
    root.WriteFile("src", Bytes(40000, 2));
    root.WriteFile("target", "old copy");
    root.WriteFile("empty", "");
    root.MakeDir("folder");
    struct
    {
        const char* what;
        const char *src, *dst;
        // A copy asks for blocks of 16384 bytes, so {16384, 0} passes the first one whole. In the
        // new-target case 100 bytes of the second block follow before the medium is full, and
        // "new" must still not appear.
        std::vector<WriteStep> steps;
        bool full;
    } cases[] = {
        {"missing source", "absent", "new", {}, false},
        {"missing source, present target", "absent", "target", {}, false},
        {"target folder missing", "src", "nowhere/new", {}, false},
        {"empty source, target folder missing", "empty", "nowhere/new", {}, false},
        {"target is a folder", "src", "folder", {}, false},
        {"medium full on the second block", "src", "target", {{16384, 0}, {0, ENOSPC}}, true},
        {"medium full on a new target", "src", "new", {{16384, 0}, {100, 0}, {0, ENOSPC}}, true},
        {"write error", "src", "target", {{0, EIO}}, false},
    };
    for (const auto& c : cases) {
        script = c.steps;
        scriptPos = 0;
        // Cases that fail before any write have to clear the flag too, as it starts out true for
        // them.
        bool full = !c.full;
        EXPECT_FALSE(FILE_Copy(c.src, c.dst, full)) << c.what;
        EXPECT_EQ(full, c.full) << c.what;
        EXPECT_EQ(Content("target"), "old copy") << c.what;
        EXPECT_EQ(FILE_ReadSize("src"), 40000) << c.what;
        EXPECT_TRUE(DIR_IsPresent("folder")) << c.what;
        // The same four names after each case: neither "new" nor the missing folder "nowhere" was
        // created on the way to the failure.
        EXPECT_EQ(Names(), (std::vector<std::string>{"empty", "folder", "src", "target"})) << c.what;
    }
    EXPECT_FALSE(FILE_Copy(nullptr, "new"));
    EXPECT_FALSE(FILE_Copy("src", nullptr));
}

TEST_F(VZFileTest, DirCreateMakesChainsOfFoldersOnly)
{
    EXPECT_TRUE(DIR_Create("a/b/c"));
    EXPECT_TRUE(DIR_IsPresent("a/b/c"));
    EXPECT_TRUE(DIR_Create("a/b/c")) << "an existing folder counts";
    EXPECT_TRUE(DIR_Create((root.Path() + "/x/y/z/").c_str())) << "absolute, with a final separator";
    EXPECT_TRUE(DIR_IsPresent("x/y/z"));

    root.WriteFile("file", "data");
    EXPECT_FALSE(DIR_Create("file")) << "a regular file is no folder";
    EXPECT_FALSE(DIR_Create("file/sub"));
    EXPECT_EQ(Content("file"), "data");
    EXPECT_FALSE(DIR_Create(""));
    EXPECT_FALSE(DIR_Create(nullptr));

    // The order counts: a/b can go only after a/b/c has been removed. FILE_Delete takes an empty
    // folder as well as a file, and deleting a name that is gone is a failure.
    EXPECT_FALSE(DIR_Delete("a/b")) << "not empty";
    EXPECT_TRUE(DIR_Delete("a/b/c"));
    EXPECT_FALSE(DIR_IsPresent("a/b/c"));
    EXPECT_TRUE(FILE_Delete("a/b")) << "an empty folder";
    EXPECT_TRUE(FILE_Delete("file"));
    EXPECT_FALSE(FILE_Delete("file"));
}

TEST_F(VZFileTest, ListingFiltersByPatternAndKind)
{
    root.WriteFile("m/a.MEA", "12345");
    root.WriteFile("m/b.mea", "");
    root.WriteFile("m/.hidden.mea", "1");
    root.WriteFile("m/c.txt", "1");
    root.MakeDir("m/d.mea");
    // The link points to nothing. It is selected with the files and not with the folders.
    ASSERT_EQ(symlink("gone", "m/x.mea"), 0);
    struct
    {
        const char* filter;
        DirSelect select;
        // Matching ignores case, so "*.mea" finds a.MEA, and unlike in a shell '*' also matches a
        // leading dot. "?.*" wants exactly one character before a dot, which leaves out
        // .hidden.mea. A pattern that matches nothing is a success with an empty list.
        std::vector<std::string> names;
    } cases[] = {
        {"m/*.mea", DIR_FILES, {"m/.hidden.mea", "m/a.MEA", "m/b.mea", "m/x.mea"}},
        {"m/*.mea", DIR_FOLDERS, {"m/d.mea"}},
        {"m/*.mea", DIR_ALL, {"m/.hidden.mea", "m/a.MEA", "m/b.mea", "m/d.mea", "m/x.mea"}},
        {"m/?.*", DIR_ALL, {"m/a.MEA", "m/b.mea", "m/c.txt", "m/d.mea", "m/x.mea"}},
        {"m/*", DIR_FILES, {"m/.hidden.mea", "m/a.MEA", "m/b.mea", "m/c.txt", "m/x.mea"}},
        {"m/*.csv", DIR_ALL, {}},
    };
    for (const auto& c : cases) {
        List<FileInfo> list;
        ASSERT_TRUE(DIR_List(c.filter, list, c.select)) << c.filter;
        list.Sort();
        std::vector<std::string> names;
        for (List<FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next())
            names.push_back(Str(h.Entry().pathFile));
        EXPECT_EQ(names, c.names) << c.filter << " " << c.select;
    }

    List<FileInfo> list;
    ASSERT_TRUE(DIR_List("m/*.mea", list, DIR_ALL));
    for (List<FileInfo>::Handle h = list.First(); !h.IsNil(); h.Next()) {
        const FileInfo& f = h.Entry();
        const std::string name = Str(f.pathFile);
        if (name == "m/a.MEA") {
            EXPECT_EQ(f.type, FT_REGULAR);
            EXPECT_EQ(f.size, 5);
            EXPECT_TRUE(f.modTime.IsValid());
        } else if (name == "m/d.mea") {
            EXPECT_EQ(f.type, FT_FOLDER);
            EXPECT_EQ(f.size, INVALID);
        } else if (name == "m/x.mea") {
            EXPECT_EQ(f.type, FT_ERR) << "a dangling link stays listed";
        }
    }

    // Makes sure that the list holds something, so the check shows that a failed listing empties
    // it.
    list.Append();
    EXPECT_FALSE(DIR_List("missing/*", list, DIR_ALL));
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(VZFileTest, FileInfoOfSizesTimesAndKinds)
{
    root.WriteFile("f", "hello");
    // 951782400 seconds after the start of 1970 is 29 February 2000, 00:00 UTC, a leap day in a
    // century year. utimes takes the access time first and the modification time second.
    struct timeval times[2] = {{951782400, 0}, {951782400, 0}};
    ASSERT_EQ(utimes("f", times), 0);
    FileInfo info;
    ASSERT_TRUE(FILE_ReadInfo("f", info));
    EXPECT_EQ(Str(info.pathFile), "f");
    EXPECT_EQ(info.type, FT_REGULAR);
    EXPECT_EQ(info.size, 5);
    EXPECT_EQ(info.modTime, DateTime(29, 2, 2000, 0, 0, 0));

    // Times the unsigned seconds count cannot hold give no date at all.
    for (time_t t : {time_t(-3600), time_t(4294967296LL)}) {
        struct timeval tv[2] = {{t, 0}, {t, 0}};
        ASSERT_EQ(utimes("f", tv), 0);
        ASSERT_TRUE(FILE_ReadInfo("f", info));
        EXPECT_FALSE(info.modTime.IsValid()) << t;
    }

    // Sparse files: no space used.
    const int fd = open("big", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // 2147483647 is the largest size a signed 32-bit number holds. One byte more and the
    // information as a whole fails, with FT_ERR and INVALID, rather than giving a wrapped negative
    // size.
    ASSERT_EQ(ftruncate(fd, (off_t(1) << 31) - 1), 0);
    EXPECT_EQ(FILE_ReadSize("big"), 2147483647);
    ASSERT_EQ(ftruncate(fd, off_t(1) << 31), 0);
    close(fd);
    EXPECT_FALSE(FILE_ReadInfo("big", info));
    EXPECT_EQ(info.type, FT_ERR);
    EXPECT_EQ(info.size, INVALID);
    EXPECT_EQ(FILE_ReadSize("big"), INVALID);
    String text;
    EXPECT_FALSE(FILE_Read("big", text));

    root.MakeDir("dir");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    struct
    {
        const char* path;
        FileType type;
        SInt32 size;
    } kinds[] = {{"f", FT_REGULAR, 5},
                 {"dir", FT_FOLDER, INVALID},
                 {"pipe", FT_OTHER, INVALID},
                 {"missing", FT_ERR, INVALID}};
    for (const auto& k : kinds) {
        EXPECT_EQ(FILE_ReadType(k.path), k.type) << k.path;
        EXPECT_EQ(FILE_ReadSize(k.path), k.size) << k.path;
        EXPECT_EQ(FILE_IsFolder(k.path), k.type == FT_FOLDER) << k.path;
        // Presence means any type but FT_ERR, so a pipe is present although it has no size.
        EXPECT_EQ(FILE_IsPresent(k.path), k.type != FT_ERR) << k.path;
    }
}

TEST_F(VZFileTest, AccessRenameAndWorkingFolder)
{
    root.WriteFile("run", "#!/bin/sh\n");
    ASSERT_EQ(chmod("run", 0755), 0);
    root.WriteFile("data", "1");
    ASSERT_EQ(chmod("data", 0644), 0);
    EXPECT_TRUE(FILE_IsExecutable("run"));
    EXPECT_FALSE(FILE_IsExecutable("data"));
    EXPECT_TRUE(FILE_IsReadWritable("data"));
    EXPECT_TRUE(FILE_IsReadable("data"));
    EXPECT_TRUE(FILE_IsWritable("data"));
    EXPECT_FALSE(FILE_IsReadable("missing"));
    EXPECT_FALSE(FILE_IsPresent(nullptr));

    EXPECT_TRUE(FILE_Rename("data", "moved"));
    EXPECT_FALSE(FILE_IsPresent("data"));
    EXPECT_EQ(Content("moved"), "1");
    EXPECT_FALSE(FILE_Rename("data", "again"));

    root.MakeDir("sub");
    // The working folder is shared by the whole process and relative names depend on it, so the
    // test goes back at the end. The failed change in between must leave the folder as it was.
    const String start = GetCurDir();
    EXPECT_EQ(Str(start), root.Path());
    EXPECT_TRUE(SetCurDir("sub"));
    EXPECT_EQ(Str(GetCurDir()), root.Path() + "/sub");
    EXPECT_FALSE(SetCurDir("missing"));
    EXPECT_TRUE(SetCurDir(start));
}

TEST(VZPath, SplitMergeAndParts)
{
    struct
    {
        // A final separator does not make an empty segment: "/a/b/" splits into "/a" and "b". The
        // root keeps its separator, and a backslash separates as well as a slash.
        const char *path, *folder, *segment;
    } splits[] = {
        {"/a/b/c", "/a/b", "c"}, {"/a/b/", "/a", "b"},  {"/x", "/", "x"}, {"name", "", "name"},
        {"./x", ".", "x"},       {"/", "/", ""},        {"", "", ""},     {".hidden", ".", ""},
        {"a\\b", "a", "b"},      {"name/", "", "name"},
    };
    for (const auto& c : splits) {
        // Filled beforehand, so that an empty result has to be stored and not merely left out.
        String folder("junk"), segment("junk");
        PATH_Split(c.path, folder, segment);
        EXPECT_EQ(Str(folder), c.folder) << c.path;
        EXPECT_EQ(Str(segment), c.segment) << c.path;
        String same(c.path);
        // With one object as input and output, the function has to take what it needs from the
        // path before it stores a result.
        PATH_Split(same, same, segment);
        EXPECT_EQ(Str(same), c.folder) << "path and folder the same object: " << c.path;
        same = c.path;
        PATH_Split(same, folder, same);
        EXPECT_EQ(Str(same), c.segment) << "path and segment the same object: " << c.path;
    }

    struct
    {
        // Exactly one separator ends up between two non-empty parts, and one that is there keeps
        // its kind: "a\" and "b" give "a\b". If both sides bring one, as "a/" and "/b", one is
        // dropped; an empty side adds none.
        const char *l, *r, *merged;
    } merges[] = {
        {"/", "/x", "/x"}, {"/a/", "b", "/a/b"}, {"", "b", "b"},      {"a", "", "a"},
        {"a", "b", "a/b"}, {"a\\", "b", "a\\b"}, {"a/", "/b", "a/b"}, {"a", "\\b", "a\\b"},
    };
    for (const auto& c : merges)
        EXPECT_EQ(Str(PATH_Merge(c.l, c.r)), c.merged) << c.l << " + " << c.r;

    struct
    {
        // The extension starts after the last dot of the whole path, so "/data.old/file" gives
        // "old/file", whereas the name is taken from the last segment and stays "file". A dot that
        // begins a segment, as in ".profile", starts no extension.
        const char *path, *getPath, *file, *name, *ext;
    } parts[] = {
        {"/", "/", "", "", ""},
        {"/a/b/", "/a/b", "", "", ""},
        {"/a/b", "/a", "b", "b", ""},
        {"/dir/.profile", "/dir", ".profile", ".profile", ""},
        {"/dir/name", "/dir", "name", "name", ""},
        {"/dir/file.tar.gz", "/dir", "file.tar.gz", "file.tar", "gz"},
        {"/data.old/file", "/data.old", "file", "file", "old/file"},
        {"x.", "", "x.", "x", ""},
    };
    for (const auto& c : parts) {
        EXPECT_EQ(Str(PATH_GetPath(c.path)), c.getPath) << c.path;
        EXPECT_EQ(Str(PATH_GetFile(c.path)), c.file) << c.path;
        EXPECT_EQ(Str(PATH_GetFileName(c.path)), c.name) << c.path;
        EXPECT_EQ(Str(PATH_GetFileExt(c.path)), c.ext) << c.path;
    }
    String cut("/dir/file.tar.gz");
    PATH_CutFileExt(cut);
    EXPECT_EQ(Str(cut), "/dir/file.tar");
    cut = "/data.old/file";
    PATH_CutFileExt(cut);
    EXPECT_EQ(Str(cut), "/data") << "the dot of a folder name counts";
    cut = "/dir/.profile";
    PATH_CutFileExt(cut);
    EXPECT_EQ(Str(cut), "/dir/.profile");
}

TEST(VZPath, SeparatorsAndExtensions)
{
    struct
    {
        // The dot is put in unless the extension brings its own. A path that is empty or ends in a
        // separator has no file name to extend and stays as it is; an empty extension still adds
        // the dot.
        const char *path, *ext, *result;
    } adds[] = {
        {"/dir/file", "csv", "/dir/file.csv"},
        {"/dir/file", ".csv", "/dir/file.csv"},
        {"/dir/", "csv", "/dir/"},
        {"", "csv", ""},
        {"/dir/file", "", "/dir/file."},
    };
    for (const auto& c : adds) {
        String p(c.path);
        PATH_AddFileExt(p, c.ext);
        EXPECT_EQ(Str(p), c.result) << c.path << " + " << c.ext;
    }

    // An array and not a pointer to the literal, because the separators are replaced in place.
    char text[] = "a\\b/c\\";
    // A separator of 0 selects the slash.
    PATH_UnifySep(text, 0);
    EXPECT_STREQ(text, "a/b/c/");
    PATH_UnifySep(text, '\\');
    EXPECT_STREQ(text, "a\\b\\c\\");
    PATH_UnifySep(static_cast<char*>(nullptr), '/');
    String s("x/y\\z");
    PATH_UnifySep(s, '\\');
    EXPECT_EQ(Str(s), "x\\y\\z");

    EXPECT_TRUE(PATH_HasFinalSep("a\\"));
    EXPECT_TRUE(PATH_HasFinalSep("/"));
    EXPECT_FALSE(PATH_HasFinalSep(""));
    EXPECT_FALSE(PATH_HasFinalSep("a"));
    String f("/a/");
    PATH_CutFinalSep(f);
    EXPECT_EQ(Str(f), "/a");
    // The second cut finds no final separator and changes nothing, so repeating the call does no
    // harm.
    PATH_CutFinalSep(f);
    EXPECT_EQ(Str(f), "/a");
}
