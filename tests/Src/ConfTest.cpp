/*
 * Pins the configuration constants of the one product the tests are built for. The preprocessor
 * picks a record of expected values and a test of constants read for that product alone; the tests
 * after it compare CFG with the record where products differ and with literals where they agree.
 * Fixed-point quantities are compared through the integers that Eject() returns, which avoids
 * rounding. The tests share only constant data and need no order, but a deliberate change of a
 * constant in CFG has to be repeated here.
 */
#include "Conf.h"
#include "SLVersion.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// What differs between the products, as each product must read it.
struct ProductExpect
{
    // The records below fill these fields by position, so their order must match. Two swapped
    // numbers would still compile and show up only as failing tests.
    const char* applType;
    const char* applVers;
    // The version as LVersion prints it, without the V and without a leading zero: "V05.00"
    // becomes "5.00".
    const char* applVersPrinted;
    int boardType;
    const char* logTag;
    // Expected for the settings and for the list of measurement names, which share this folder.
    const char* settFolder;
    const char* meaFolder;
    VZ::SInt32 inletMaxPsiRaw; // thousandths of a psi
    VZ::SInt32 inletMaxBarRaw; // thousandths of a bar
    // Here bar comes before psi, the other way round than in the inlet pair above: 11000 and
    // 160000 stand for 11 bar and 160 psi.
    VZ::SInt32 pumpBackBarRaw;
    VZ::SInt32 pumpBackPsiRaw;
    // From here on the fields are single elements of the job tables; the table and index behind
    // each one tell where SelfTestValuesOfTheProduct reads it.
    int jpExpansionWait;         // JP_t[7]
    int jpBandAfterV1Low;        // JP_s[3]
    int jqBackPressWait;         // JQ_t[5]
    int jqPumpBackWait;          // JQ_t[9]
    VZ::SInt32 jqP5ThresholdRaw; // JQ_p[4]
};

#if PRODUCT_ORVANE
// clang-format off
const ProductExpect expect = {"Orvane", "V1.81", "1.81", 10, "[Orvane] ",
                              "/mnt/sdcard-i/Settings", "/mnt/sdcard-i/Measurements",
                              480000, 33000, 11000, 160000, 3, 60, 10, 5, 210};
// clang-format on

TEST(Conf, ProductOnlyConstants)
{
    // Each branch defines a test of this same name, and only one branch is compiled, so the names
    // do not clash.
    EXPECT_STREQ(CFG::CalibrTsTrigFile, "/root/calibTS.trig");
    EXPECT_STREQ(CFG::MeaEntryIdent, "Brenmo-Measurement");
    EXPECT_EQ(CFG::LimitMinSF6Lo.Eject(), 5);
    EXPECT_EQ(CFG::LimitMinSF6Hi.Eject(), 999);
}
#elif PRODUCT_PELLIX
// clang-format off
const ProductExpect expect = {"Pellix", "V05.00", "5.00", 20, "[Pellix] ",
                              "/mnt/isdcard/Settings", "/mnt/isdcard/Measurements",
                              190000, 13000, 11000, 160000, 10, 40, 20, 30, 190};
// clang-format on

TEST(Conf, ProductOnlyConstants)
{
    EXPECT_STREQ(CFG::GridPointFile1, "GridPointFile1.cfg");
    EXPECT_STREQ(CFG::GridPointFile1E, "GridPointFile1_exp.cfg");
    EXPECT_STREQ(CFG::MeaEntryIdent, "Pellix-Measurement");
    EXPECT_EQ(CFG::LimitMinNovecLo.Eject(), 5);
    EXPECT_EQ(CFG::LimitMinNovecHi.Eject(), 150);
}
#elif PRODUCT_TAVRIN
// clang-format off
const ProductExpect expect = {"Tavrin", "V3.00", "3.00", 20, "[Tavrin] ",
                              "/mnt/isdcard/Settings", "/mnt/isdcard/Measurements",
                              190000, 13000, 10000, 145000, 10, 40, 20, 5, 190};
// clang-format on

TEST(Conf, ProductOnlyConstants)
{
    // Both gases are held to the same pair of bounds, 1 and 30.
    EXPECT_STREQ(CFG::MeaEntryIdent, "Tavrin-Measurement");
    EXPECT_EQ(CFG::LimitMaxSf6Lo.Eject(), 1);
    EXPECT_EQ(CFG::LimitMaxSf6Hi.Eject(), 30);
    EXPECT_EQ(CFG::LimitMaxHeLo.Eject(), 1);
    EXPECT_EQ(CFG::LimitMaxHeHi.Eject(), 30);
}
#endif

} // namespace

TEST(Conf, ProductIdentity)
{
    EXPECT_STREQ(CFG::ApplType, expect.applType);
    // Ties the record to the build: the macro PRODUCT_NAME and the branch chosen above have to
    // mean the same product.
    EXPECT_STREQ(CFG::ApplType, PRODUCT_NAME);
    EXPECT_STREQ(CFG::ApplVers, expect.applVers);
    EXPECT_EQ(CFG::BoardType, expect.boardType);
    EXPECT_STREQ(CFG::LogTag, expect.logTag);
    // The version text is what the measurement record parses.
    EXPECT_STREQ(LVersion(CFG::ApplVers).ToStr(), expect.applVersPrinted);
    // The std::string around the macro makes the plus sign join the texts; for Orvane the result
    // is "OrvaneSettings.ini".
    EXPECT_EQ(std::string(CFG::SettFileName), std::string(PRODUCT_NAME) + "Settings.ini");
    EXPECT_EQ(std::string(CFG::InspKeyFileName), std::string(PRODUCT_NAME) + "InspMode.key");
}

TEST(Conf, PathsOnTheBoard)
{
    EXPECT_STREQ(CFG::MDSerialDevice, "/dev/ttymxc0");
    EXPECT_STREQ(CFG::SettFileFolder, expect.settFolder);
    // The list of names lies with the settings, while the header path checked below lies with the
    // measurements.
    EXPECT_STREQ(CFG::MeaNameListPath, expect.settFolder);
    EXPECT_STREQ(CFG::MeaFilesFolder, expect.meaFolder);
    EXPECT_STREQ(CFG::MeaHdrPath, expect.meaFolder);
    // Names on the stick are appended to the mount point directly.
    const std::string usb = CFG::UsbMountPoint;
    // Without the slash at its end the mount point would run into the folder name, as in
    // "/mnt/usb-storageMeasurements".
    EXPECT_EQ(usb.back(), '/');
    EXPECT_EQ(usb + CFG::UsbMeaFolder, "/mnt/usb-storage/Measurements");
}

TEST(Conf, QuantitiesHoldTheirOwnValuePerUnit)
{
    // 33 bar would convert to 478.6 psi; the constant carries its own 480.
    EXPECT_EQ(CFG::LimitInletPressMax[Pressure::PSI].Eject(), expect.inletMaxPsiRaw);
    // The pairs of the other products are rounded values as well: 13 bar would convert to 188.5
    // psi, the record has 190.
    EXPECT_EQ(CFG::LimitInletPressMax[Pressure::BAR].Eject(), expect.inletMaxBarRaw);
    EXPECT_EQ(CFG::LimitInletPressMin[Pressure::PSI].Eject(), 17000);
    EXPECT_EQ(CFG::MeaPumpBackLimit[Pressure::PSI].Eject(), expect.pumpBackPsiRaw);
    EXPECT_EQ(CFG::LimitMaxBkPressLo[Pressure::MPA].Eject(), 1);

    EXPECT_EQ(CFG::LimitMaxHumLo[Humidity::FAHR].Eject(), -110000);
    EXPECT_EQ(CFG::LimitMaxHumHi[Humidity::PPMW].Eject(), 2820000);
    // These two units have no limit in either constant. The marker must stay, so that a missing
    // limit can be told from a real number.
    for (const Humidity* h : {&CFG::LimitMaxHumLo, &CFG::LimitMaxHumHi}) {
        EXPECT_EQ((*h)[Humidity::CELSPR].Eject(), VZ::INVALID);
        EXPECT_EQ((*h)[Humidity::FAHRPR].Eject(), VZ::INVALID);
    }
    // Whole degrees, compared without Eject(). This pair does convert exactly: 60 * 9 / 5 + 32 =
    // 140.
    EXPECT_EQ(CFG::InsideTempLimit[Temperature::CELS], 60);
    EXPECT_EQ(CFG::InsideTempLimit[Temperature::FAHR], 140);
    EXPECT_EQ(CFG::LowBattWarning.Eject(), 205);
    EXPECT_EQ(CFG::SysAirPressDevMin.Eject(), -210);
    EXPECT_EQ(CFG::DepotEvacPressMin.Eject(), -100);
}

TEST(Conf, PumpBackTablesStartWithThePumpBackLimit)
{
    // The four tables share their layout: element 1 is the pump-back limit in bar and element 3 is
    // 1200; element 2 differs and is checked below.
    for (const VZ::FixPnt3* p : {CFG::JD_p, CFG::JE_p, CFG::JK_p, CFG::JL_p}) {
        EXPECT_EQ(p[1].Eject(), expect.pumpBackBarRaw);
        // Together with the line above, this keeps the tables, the limit and the record equal, so
        // the limit cannot be changed in one place alone.
        EXPECT_EQ(p[1].Eject(), CFG::MeaPumpBackLimit[Pressure::BAR].Eject());
        EXPECT_EQ(p[3].Eject(), 1200);
    }
    // The value is shared in pairs: JD and JE have -60, JK and JL have -160.
    EXPECT_EQ(CFG::JD_p[2].Eject(), -60);
    EXPECT_EQ(CFG::JE_p[2].Eject(), -60);
    EXPECT_EQ(CFG::JK_p[2].Eject(), -160);
    EXPECT_EQ(CFG::JL_p[2].Eject(), -160);
}

TEST(Conf, JobTablesHaveTheirSizesAndZeroFirst)
{
    // Tables of different lengths fit one list as pointer and size. The size has to be taken from
    // the array itself, because a pointer no longer knows it.
    struct IntTable
    {
        const char* name;
        const int* t;
        size_t size, expect;
    };
    const IntTable ints[] = {
        {"JB_t", CFG::JB_t, std::size(CFG::JB_t), 10}, {"JC_t", CFG::JC_t, std::size(CFG::JC_t), 10},
        {"JD_t", CFG::JD_t, std::size(CFG::JD_t), 6},  {"JE_t", CFG::JE_t, std::size(CFG::JE_t), 6},
        {"JF_t", CFG::JF_t, std::size(CFG::JF_t), 5},  {"JH_t", CFG::JH_t, std::size(CFG::JH_t), 8},
        {"JJ_t", CFG::JJ_t, std::size(CFG::JJ_t), 10}, {"JJ_c", CFG::JJ_c, std::size(CFG::JJ_c), 2},
        {"JK_t", CFG::JK_t, std::size(CFG::JK_t), 6},  {"JL_t", CFG::JL_t, std::size(CFG::JL_t), 6},
        {"JP_t", CFG::JP_t, std::size(CFG::JP_t), 10}, {"JP_c", CFG::JP_c, std::size(CFG::JP_c), 2},
        {"JP_s", CFG::JP_s, std::size(CFG::JP_s), 7},  {"JQ_t", CFG::JQ_t, std::size(CFG::JQ_t), 19},
        {"JQ_c", CFG::JQ_c, std::size(CFG::JQ_c), 3},  {"JQ_s", CFG::JQ_s, std::size(CFG::JQ_s), 3},
        {"JR_t", CFG::JR_t, std::size(CFG::JR_t), 15}, {"JR_s", CFG::JR_s, std::size(CFG::JR_s), 7},
    };
    for (const auto& t : ints) {
        EXPECT_EQ(t.size, t.expect) << t.name;
        // Element 0 holds no value of its own; the other tests read the tables from index 1 on.
        EXPECT_EQ(t.t[0], 0) << t.name;
    }
    struct FixTable
    {
        const char* name;
        const VZ::FixPnt3* t;
        size_t size, expect;
    };
    const FixTable fixes[] = {
        {"JB_p", CFG::JB_p, std::size(CFG::JB_p), 8}, {"JC_p", CFG::JC_p, std::size(CFG::JC_p), 7},
        {"JD_p", CFG::JD_p, std::size(CFG::JD_p), 4}, {"JE_p", CFG::JE_p, std::size(CFG::JE_p), 4},
        {"JF_p", CFG::JF_p, std::size(CFG::JF_p), 3}, {"JH_p", CFG::JH_p, std::size(CFG::JH_p), 3},
        {"JJ_p", CFG::JJ_p, std::size(CFG::JJ_p), 3}, {"JJ_f", CFG::JJ_f, std::size(CFG::JJ_f), 3},
        {"JJ_o", CFG::JJ_o, std::size(CFG::JJ_o), 2}, {"JK_p", CFG::JK_p, std::size(CFG::JK_p), 4},
        {"JL_p", CFG::JL_p, std::size(CFG::JL_p), 4}, {"JP_p", CFG::JP_p, std::size(CFG::JP_p), 3},
        {"JQ_p", CFG::JQ_p, std::size(CFG::JQ_p), 7}, {"JQ_f", CFG::JQ_f, std::size(CFG::JQ_f), 3},
        {"JQ_d", CFG::JQ_d, std::size(CFG::JQ_d), 3}, {"JR_p", CFG::JR_p, std::size(CFG::JR_p), 6},
    };
    for (const auto& t : fixes) {
        EXPECT_EQ(t.size, t.expect) << t.name;
        EXPECT_EQ(t.t[0].Eject(), 0) << t.name;
    }
    // These two are compared as floating-point numbers without Eject(), so they fit neither list
    // above.
    EXPECT_EQ(std::size(CFG::JB_o), 2u);
    EXPECT_EQ(std::size(CFG::JC_o), 2u);
    EXPECT_EQ(CFG::JB_o[0], 0.0);
    EXPECT_EQ(CFG::JC_o[0], 0.0);
}

TEST(Conf, JobTableValuesAddUpToTheirPlannedDurations)
{
    // B and C take the passage time plus 20 fixed seconds; the elements the job
    // start fills from the settings are marked invalid.
    for (const int* t : {CFG::JB_t, CFG::JC_t}) {
        // Elements 4 and 6 are the invalid ones and are left out of the sum below, which they
        // would spoil; the other seven have to give 20.
        EXPECT_EQ(t[4], VZ::INVALID);
        EXPECT_EQ(t[6], VZ::INVALID);
        EXPECT_EQ(t[1] + t[2] + t[3] + t[5] + t[7] + t[8] + t[9], 20);
    }
    int balance = 0;
    // Adds up the whole table; element 0 is zero and does not change the total.
    for (int s : CFG::JF_t)
        balance += s;
    EXPECT_EQ(balance, 307);
    EXPECT_EQ(CFG::JF_p[2].Eject(), VZ::INVALID);

    for (const VZ::FixPnt3* p : {CFG::JB_p, CFG::JC_p})
        EXPECT_EQ(p[3].Eject(), VZ::INVALID);
    // The same value sits one index lower in JC_p, which has seven elements where JB_p has eight.
    EXPECT_EQ(CFG::JB_p[5].Eject(), 1150);
    EXPECT_EQ(CFG::JC_p[4].Eject(), 1150);
    EXPECT_EQ(CFG::JB_o[1], 95.0);
    EXPECT_EQ(CFG::JB_g1, 75);

    // Time-outs below the 3600 s that a job time-out accepts.
    EXPECT_EQ(CFG::JD_t[3], 300);
    // Stays 10 s below the limit of 3600.
    EXPECT_EQ(CFG::JK_t[3], 3590);
    EXPECT_EQ(CFG::JL_t[3], 3590);
}

TEST(Conf, SelfTestValuesOfTheProduct)
{
    // The indices here must agree with those noted at the fields of ProductExpect.
    EXPECT_EQ(CFG::JP_t[7], expect.jpExpansionWait);
    EXPECT_EQ(CFG::JP_s[3], expect.jpBandAfterV1Low);
    EXPECT_EQ(CFG::JQ_t[5], expect.jqBackPressWait);
    EXPECT_EQ(CFG::JQ_t[9], expect.jqPumpBackWait);
    EXPECT_EQ(CFG::JQ_p[4].Eject(), expect.jqP5ThresholdRaw);
    // From here on the values are the same for each product, so they are literals and not fields
    // of the record.
    EXPECT_EQ(CFG::JQ_p[5].Eject(), 7300);
    EXPECT_EQ(CFG::JQ_d[1].Eject(), -150);
    EXPECT_EQ(CFG::JQ_d[2].Eject(), 50);
    EXPECT_EQ(CFG::JR_p[3].Eject(), -20);
    EXPECT_EQ(CFG::JR_p[5].Eject(), 850);
    EXPECT_EQ(CFG::JJ_f[1].Eject(), -35000);
}
