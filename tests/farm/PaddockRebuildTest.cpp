#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/MonthCodeSeries.h"
#include "FarmTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// A pastoral block's legacy body of version 6340 holding `count` paddocks of `area` ha each:
// name, monthly growth rates, pasture type and utilisation, empty land-event lists, the paddock
// list, initial state, fertilisers and the reserved integers.
Bytes blockOf6340(int count, float area) {
    Bytes b;
    b.i32(0).text("Old");
    TMonthlySingle(nullptr).WriteStream(b.s);
    b.i32(-1).i32(-1);
    b.u8(0).i32(0).i32(0).i32(0);
    b.i32(count);
    for (int k = 0; k < count; ++k)
        b.text("P" + std::to_string(k + 1))
            .f32(area)
            .f32(k < 5 ? 1600.0f : 2200.0f)
            .u8(1)
            .u8(0)
            .i32(0)
            .i32(0);
    b.f32(1.0f).f32(-1.0f).f32(-1.0f);
    b.i32(0).i32(0).i32(0);
    return b;
}

class PaddockRebuild : public ::testing::Test {
protected:
    PaddockRebuild() { farm.FarmCal()->Run()->SetStart1Code(201906); }

    TPastoralBlock& read(int count, float area) {
        auto& block = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        MemoryStream s = blockOf6340(count, area).stream();
        ReadingFileScope scope;
        scope.SetVersion(6340);
        block.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        return block;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
};

TEST_F(PaddockRebuild, AnOldBlockOfFifteenPaddocksIsDividedAgain) {
    TPastoralBlock& block = read(15, 3.2f);
    TPaddockData& paddocks = block.Paddocks();
    ASSERT_EQ(paddocks.Count(), 12);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(paddocks.GetPaddock(k)->Area(), 4.0f);
        EXPECT_EQ(paddocks.GetPaddock(k)->Name(), "Paddock " + std::to_string(k + 1));
        // The area-weighted mean of five paddocks at 1600 and ten at 2200.
        EXPECT_FLOAT_EQ(paddocks.GetPaddock(k)->InitialCover(), 2000.0f);
    }
    EXPECT_FLOAT_EQ(block.Area(), 48.0f);
}

TEST_F(PaddockRebuild, AnOldBlockOfAnotherDivisionIsKept) {
    TPastoralBlock& block = read(16, 3.0f);
    ASSERT_EQ(block.Paddocks().Count(), 16);
    EXPECT_EQ(block.Paddocks().GetPaddock(15)->Name(), "P16");
    EXPECT_FLOAT_EQ(block.Area(), 48.0f);
}

// A negative paddock area is what the setter refuses, so a file that holds one is the file
// error, fifteen paddocks (the old default, which would be divided again) or not.
TEST_F(PaddockRebuild, PaddocksOfANegativeAreaAreTheFileError) {
    for (const int count : {15, 16}) {
        for (const float area : {-2.0f, -1e20f}) {
            SCOPED_TRACE(std::to_string(count) + " of " + std::to_string(area));
            auto& block =
                *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
            MemoryStream s = blockOf6340(count, area).stream();
            ReadingFileScope scope;
            scope.SetVersion(6340);
            EXPECT_THROW(block.ReadStream(s), FileError);
        }
    }
}

}  // namespace
}  // namespace verdane::test
