// The port without the simulated device: a closed port, and what an open
// port leaves to the processes the program starts. Everything that crosses
// the line is in MDPortDeviceTest.
#include "MDPort.h"
#include "BoardRoot.h"

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(MDPort, ClosedPortExchangesNothing)
{
    BoardRoot root;
    MDPort port;
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Open("dev/ttymxc0")); // no such device in the board root
    EXPECT_FALSE(port.IsOpen());
    MDMsg m;
    m.Setup(0x10000800, 20);
    EXPECT_FALSE(port.Transceive(m));
    EXPECT_TRUE(m.IsDiscarded());
    port.Flush();
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

// The descriptors of this process that lead to path.
std::vector<int> DescriptorsOf(const std::string& path)
{
    std::vector<int> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return fds;
    while (const dirent* e = ::readdir(dir)) {
        char target[PATH_MAX];
        const std::string link = std::string("/proc/self/fd/") + e->d_name;
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, size_t(n)) == path)
            fds.push_back(std::atoi(e->d_name));
    }
    ::closedir(dir);
    return fds;
}

TEST(MDPort, LineIsClosedInChildProcesses)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string slave = ::ptsname(master);
    {
        MDPort port;
        ASSERT_TRUE(port.Open(slave.c_str()));
        const std::vector<int> fds = DescriptorsOf(slave);
        ASSERT_EQ(fds.size(), 1u);
        EXPECT_NE(::fcntl(fds[0], F_GETFD) & FD_CLOEXEC, 0);
        // Opening again replaces the descriptor, with the same flag.
        ASSERT_TRUE(port.Open(slave.c_str()));
        ASSERT_EQ(DescriptorsOf(slave).size(), 1u);
        EXPECT_NE(::fcntl(DescriptorsOf(slave)[0], F_GETFD) & FD_CLOEXEC, 0);
    }
    EXPECT_TRUE(DescriptorsOf(slave).empty()); // the port closed it
    ::close(master);
}

} // namespace
