// Whether the program may write the image it carries into a device: the
// placeholder image never reaches a real device.
#include "MDFirmware.h"

#include <gtest/gtest.h>

namespace {

TEST(MDFirmware, OnlyTheHostBuildWritesThePlaceholderImage)
{
    const struct
    {
        bool board, placeholder, writable;
    } cases[] = {
        {false, true, true},  // the host build, against the simulated device
        {false, false, true}, // the host build given the product's image
        {true, false, true},  // the board with the product's image
        {true, true, false},  // the board's compile check: never written
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirmwareWritable(c.board, c.placeholder), c.writable)
            << "board " << c.board << ", placeholder " << c.placeholder;
    // The tests run the host build: its upgrade writes into the simulated
    // device.
    EXPECT_TRUE(FirmwareImageWritable());
}

} // namespace
