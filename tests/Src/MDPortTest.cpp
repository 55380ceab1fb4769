// The message value and the port's behaviour without a device; everything
// that crosses the line is in MDPortDeviceTest.
#include "MDPort.h"
#include "BoardRoot.h"

#include <gtest/gtest.h>

TEST(MDMsg, DefaultIsADiscardedEmptyRead)
{
    const MDMsg m;
    EXPECT_TRUE(m.IsDiscarded());
    EXPECT_EQ(m.GetType(), MDMsg::READ);
    EXPECT_EQ(m.GetLoc(), 0xFFFFFFFFu);
    EXPECT_EQ(m.GetNum(), 0);
}

TEST(MDMsg, SetupBuildsReadAndWriteRequests)
{
    MDMsg m;
    m.Setup(0x10000800, 20);
    EXPECT_FALSE(m.IsDiscarded());
    EXPECT_EQ(m.GetType(), MDMsg::READ);
    EXPECT_EQ(m.GetLoc(), 0x10000800u);
    EXPECT_EQ(m.GetNum(), 20);

    const VZ::UInt08 bytes[3] = {0x01, 0x7F, 0xFF};
    m.Setup(0x10000600, 3, bytes);
    EXPECT_EQ(m.GetType(), MDMsg::WRITE);
    EXPECT_EQ(m[0], 0x01);
    EXPECT_EQ(m[2], 0xFF);
    // A null source keeps the bytes: a write answer leaves the written data.
    m.Discard();
    m.Setup(0x10000600, 3, nullptr);
    EXPECT_FALSE(m.IsDiscarded());
    EXPECT_EQ(m[1], 0x7F);
}

TEST(MDMsg, CopiesCarryTheBytesInUse)
{
    MDMsg a;
    const VZ::UInt08 bytes[2] = {0xA1, 0xA2};
    a.Setup(0x10002000, 2, bytes);
    MDMsg b;
    b.Setup(0, 4);
    b[2] = 0x55;
    b = a;
    EXPECT_EQ(b.GetType(), MDMsg::WRITE);
    EXPECT_EQ(b.GetLoc(), 0x10002000u);
    EXPECT_EQ(b.GetNum(), 2);
    EXPECT_EQ(b[0], 0xA1);
    EXPECT_EQ(b[1], 0xA2);
    const MDMsg c(b);
    EXPECT_FALSE(c.IsDiscarded());
    EXPECT_EQ(c[1], 0xA2);
}

TEST(MDMsgDeathTest, SizesBeyondTheCapacityAreProgrammingErrors)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    MDMsg m;
    EXPECT_DEATH(m.Setup(0, MDMsg::CAPACITY + 1), "n >= 0 && n <= CAPACITY");
    EXPECT_DEATH(m.Setup(0, -1, nullptr), "n >= 0 && n <= CAPACITY");
    EXPECT_DEATH(m[MDMsg::CAPACITY], "index >= 0 && index < CAPACITY");
}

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
