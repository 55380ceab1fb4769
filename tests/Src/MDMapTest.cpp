// The map's shape and the lookup of a message's entry; the locations, sizes
// and access modes themselves are checked against the simulated device in
// MDMapDeviceTest.
#include "MDMap.h"

#include <gtest/gtest.h>

using VZ::UInt08;
using VZ::UInt32;

namespace {

TEST(MDService, NewEntriesHoldUnknownBytesAndAreDisabled)
{
    const MDService entry(MDService::READ, 0x10000800, 20);
    EXPECT_FALSE(entry.IsEnabled());
    EXPECT_TRUE(entry.IsReadable());
    EXPECT_FALSE(entry.IsWritable());
    // The size is asserted rather than expected, so a wrong size ends the test before the loop
    // indexes bytes that do not exist.
    ASSERT_EQ(entry.Data().GetSize(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(entry.Data()[i], 0xFF);

    // A negative size must give an empty entry. Kept as an unsigned number, -3 would otherwise
    // read as a size of nearly 4 GB.
    const MDService negative(MDService::WRITE, 0x10000300, -3);
    EXPECT_EQ(negative.GetSize(), 0u);
    EXPECT_TRUE(negative.Data().IsEmpty());
    EXPECT_TRUE(negative.IsWritable());
    EXPECT_FALSE(negative.IsReadable());

    MDService def;
    EXPECT_TRUE(def.IsReadable() && def.IsWritable());
    EXPECT_EQ(def.GetLoc(), 0u);
    EXPECT_EQ(def.GetSize(), 0u);
    def.Enable();
    EXPECT_TRUE(def.IsEnabled());
    def.Disable();
    EXPECT_FALSE(def.IsEnabled());
}

TEST(MDMap, TableIsSortedWithoutOverlapAndStartsUnknown)
{
#if PRODUCT_ORVANE
    // The counts differ by the entries that later tests name for one product only:
    // srvAccSensorNovec makes 23, srvAccPercCalibrTable and srvAccSensorHe make 24.
    EXPECT_EQ(SERVICE_COUNT, 22);
#elif PRODUCT_PELLIX
    EXPECT_EQ(SERVICE_COUNT, 23);
#else
    EXPECT_EQ(SERVICE_COUNT, 24);
#endif
    for (int i = 0; i < SERVICE_COUNT; ++i) {
        const MDService& e = serviceTable[i];
        EXPECT_FALSE(e.IsEnabled()) << i;
        ASSERT_EQ(UInt32(e.Data().GetSize()), e.GetSize()) << i;
        for (UInt32 k = 0; k < e.GetSize(); ++k)
            EXPECT_EQ(e.Data()[VZ::SInt32(k)], 0xFF) << i;
        if (i > 0) {
            const MDService& prev = serviceTable[i - 1];
            // The sum is taken in 64 bits because entries lie near the top of the address range,
            // where 0xFFFFFFF0 + 16 would wrap to 0 in 32 bits and pass. Equality is allowed: an
            // entry may start right where the previous one ends.
            EXPECT_LE(VZ::UInt64(prev.GetLoc()) + prev.GetSize(), e.GetLoc()) << i;
        }
    }
}

TEST(MDMap, SensorRecordsLieAtTheirNumbersPlace)
{
    struct Case
    {
        const MDService& entry;
        int sensor;
    };
    const Case cases[] = {
        {srvAccSensorSF6, 0},
        {srvAccSensorSO2, 1},
        {srvAccSensorHum, 2},
        {srvAccSensorHF, 3},
        {srvAccSensorCO, 4},
        {srvAccSensor__, 5},
        {srvAccSensorH2S, 6},
        {srvAccSensorP6, 7},
#if PRODUCT_PELLIX
        {srvAccSensorNovec, 10},
#elif PRODUCT_TAVRIN
        {srvAccSensorHe, 12},
#endif
    };
    for (const Case& c : cases) {
        // The place follows from the sensor number, not from the row: the ninth row has number 10
        // or 12, so its record lies that many strides above the base.
        EXPECT_EQ(c.entry.GetLoc(), MDLayout::SENSOR_BASE + UInt32(c.sensor) * MDLayout::SENSOR_STRIDE)
            << c.sensor;
        EXPECT_EQ(c.entry.GetSize(), UInt32(MDLayout::SR_SIZE));
        EXPECT_TRUE(c.entry.IsReadable() && c.entry.IsWritable());
    }
}

TEST(MDMap, ChoosesTheEntryThatHoldsTheWholeMessage)
{
    struct Case
    {
        MDMsg::Type type;
        UInt32 loc;
        int num;
        // The lookup's result is compared by address, so it must point to the table's own entry,
        // not to a copy; null means that no entry takes the message.
        const MDService* entry;
    };
#if PRODUCT_TAVRIN
    // A product without these entries expects null for the same locations, so one list of cases
    // serves all products.
    const MDService* const calibration = &srvAccPercCalibrTable;
    const MDService* const he = &srvAccSensorHe;
#else
    const MDService* const calibration = nullptr;
    const MDService* const he = nullptr;
#endif
#if PRODUCT_PELLIX
    const MDService* const novec = &srvAccSensorNovec;
#else
    const MDService* const novec = nullptr;
#endif
    // An entry fits only if it holds the first and the last byte: the valves cover 0x10000600 to
    // 0x10000605, so 2 bytes from 0x10000605 fail. Nothing here enables an entry, so the lookup
    // must find disabled ones too.
    const Case cases[] = {
        {MDMsg::WRITE, 0x10000602, 1, &srvAccValves},     // one valve byte
        {MDMsg::READ, 0x10000600, 6, &srvAccValves},      // the whole entry
        {MDMsg::READ, 0x10000606, 1, nullptr},            // past the end
        {MDMsg::READ, 0x10000605, 2, nullptr},            // reaching past the end
        {MDMsg::READ, 0x10000100, 5, nullptr},            // longer than the entry
        {MDMsg::WRITE, 0x10000100, 1, nullptr},           // read-only
        {MDMsg::READ, 0x10000300, 1, nullptr},            // write-only command
        {MDMsg::READ, 0xFFFFFFF0, 4, &srvReadDeviceInfo}, // after all 0x1000xxxx
        {MDMsg::READ, 0x100000FF, 1, nullptr},            // below the first entry
        {MDMsg::READ, 0x10000100, 0, nullptr},            // no bytes
        {MDMsg::READ, 0x10002002, 4, &srvAccStorings},    // the counter bytes 2 to 5
        {MDMsg::READ, 0x10002003, 4, nullptr},
        {MDMsg::WRITE, 0xFFFFFFFA, 1, &srvPowerdown},
        {MDMsg::READ, 0xFFFFFFFF, 1, nullptr},
        {MDMsg::READ, 0x10000A20, 1, calibration},
        {MDMsg::WRITE, 0x10000A20, 1, calibration},
        {MDMsg::READ, 0x10001B00, 32, novec},
        {MDMsg::READ, 0x10001D1F, 1, he},
        {MDMsg::READ, 0x10001820, 1, nullptr}, // gap after the P6 record
    };
    for (const Case& c : cases) {
        MDMsg msg;
        // The form of Setup sets the type: two arguments make a read, a third makes a write, even
        // when it is null and supplies no bytes.
        if (c.type == MDMsg::READ)
            msg.Setup(c.loc, c.num);
        else
            msg.Setup(c.loc, c.num, nullptr);
        // std::hex stays in force for the count as well, so a count of 32 is reported as 20.
        EXPECT_EQ(ChooseServiceFor(msg), c.entry) << std::hex << c.loc << " " << c.num;
    }
}

TEST(MDMap, ComposesBigEndianNumbers)
{
    // The first bytes have their top bit set to show the sign: 0x8000 is 32768 unsigned and 32768
    // - 65536 = -32768 signed; 0xFFFE gives 65534 - 65536 = -2.
    const UInt08 b[] = {0x80, 0x00, 0xFF, 0xFE, 0x00, 0x7B};
    EXPECT_EQ(ComposeUInt16(b), 0x8000);
    EXPECT_EQ(ComposeSInt16(b), -32768);
    EXPECT_EQ(ComposeSInt16(b + 2), -2);
    EXPECT_EQ(ComposeUInt16(b + 4), 123);
    EXPECT_EQ(ComposeUInt32(b), 0x8000FFFEu);
    EXPECT_EQ(ComposeSInt32(b), VZ::SInt32(0x8000FFFEu));
    // Four bytes from offset 2 end exactly at the array's last byte, 0x7B.
    EXPECT_EQ(ComposeSInt32(b + 2), VZ::SInt32(0xFFFE007Bu));
}

} // namespace
