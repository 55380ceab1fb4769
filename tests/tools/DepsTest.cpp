// The package installer against stand-ins for apt and dpkg: another apt run
// that holds apt's lock is waited for, and said so, while anything else
// that fails ends the install at once.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteScript(const std::filesystem::path& path, const std::string& body)
{
    std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

int Occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A folder of stand-ins put before the real commands: every package counts
// as missing, and apt-get fails its first calls of one kind (update,
// install) with the message given.
class FakeApt
{
public:
    FakeApt(const std::string& failing, int failures, const std::string& message)
    {
        char pattern[] = "/tmp/deps-test-XXXXXX";
        dir = ::mkdtemp(pattern);
        WriteScript(dir / "dpkg-query", "exit 1\n");
        WriteScript(dir / "id", "echo 0\n");
        WriteScript(dir / "sleep", "echo \"sleep $*\" >>\"" + Calls().string() + "\"\n");
        WriteScript(dir / "apt-get", "echo \"apt-get $*\" >>\"" + Calls().string() + "\"\n" +
                                         "n=$(grep -c ' " + failing + " ' \"" + Calls().string() + "\")\n" +
                                         "if [[ \" $* \" == *' " + failing + " '* && $n -le " +
                                         std::to_string(failures) + " ]]; then\n" + "  echo '" + message +
                                         "' >&2\n  exit 100\nfi\n");
    }
    ~FakeApt() { std::filesystem::remove_all(dir); }

    // Runs the installer; its exit status, with what it said in said.
    int Run(const std::string& env, std::string& said)
    {
        const std::string command = "PATH='" + dir.string() + "':\"$PATH\" " + env +
                                    " bash '" DEPS_TOOL "' >'" + (dir / "out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        said = FileText(dir / "out");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string CallsMade() const { return FileText(Calls()); }

private:
    std::filesystem::path Calls() const { return dir / "calls"; }
    std::filesystem::path dir;
};

const char* const ListsLock =
    "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)";
const char* const DpkgLock =
    "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (apt-get)";
const char* const Waiting = "tools/deps: another apt or dpkg run holds apt's lock; waiting";

TEST(DepsTool, WaitsForAptsLockAndNothingElse)
{
    struct
    {
        const char* what;
        const char* failing;
        int failures;
        const char* message;
        const char* env;
        int status;
        int waits;   // lines saying that it waits
        int updates; // calls of apt-get update
        int installs;
    } cases[] = {
        {"free locks", "update", 0, ListsLock, "", 0, 0, 1, 1},
        {"the lists' lock held by another update", "update", 2, ListsLock, "", 0, 2, 3, 1},
        {"dpkg's lock still held after apt's own wait", "install", 1, DpkgLock, "", 0, 1, 1, 2},
        {"a lock held beyond the time-out", "update", 5, ListsLock, "APT_LOCK_TIMEOUT=0", 100, 0, 1, 0},
        {"another failure of the update", "update", 1, "E: The repository does not have a Release file.", "",
         100, 0, 1, 0},
        {"another failure of the install", "install", 1, "E: Unable to locate package xvfb", "", 100, 0, 1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeApt apt(c.failing, c.failures, c.message);
        std::string said;
        EXPECT_EQ(apt.Run(c.env, said), c.status) << said;
        const std::string calls = apt.CallsMade();
        EXPECT_EQ(Occurrences(said, Waiting), c.waits) << said;
        EXPECT_EQ(Occurrences(calls, "apt-get -o DPkg::Lock::Timeout="), c.updates + c.installs) << calls;
        EXPECT_EQ(Occurrences(calls, " update "), c.updates) << calls;
        EXPECT_EQ(Occurrences(calls, " install "), c.installs) << calls;
        EXPECT_EQ(Occurrences(calls, "sleep "), c.waits) << calls;
        // apt's own message is shown where the install gives up, and only there.
        EXPECT_EQ(said.find(c.message) != std::string::npos, c.status != 0) << said;
    }
}

} // namespace
