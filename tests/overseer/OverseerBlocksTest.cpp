/*
 * Checks how the pastoral blocks and crops of a farm plan become the blocks of an Overseer
 * project. A test loads a small template, changes the plan, calls UpdateFromVerdane() and then
 * looks at the new blocks or at the text written from them. That order matters: the template
 * supplies the values the plan lacks, and later changes to the plan are not seen until the next
 * update. A few tests work on TNewBlock or RelativeYields() alone and need no farm.
 */
#include "overseer/OverseerBlocks.h"

#include "OverseerTestFarm.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/OverseerBlockFields.h"
#include "overseer/OverseerFile.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace verdane::test {
namespace {

// The template has one pastoral block and no fodder block, so fodder crops have to do without a
// template. The lower-case olsenp, the missing StartIrrDay and the extra field Kept are each
// checked in the text written by the stored-inputs test.
const std::string PastoralTemplate =
    "object TFarmV5\r\n"
    "  object TPastoralBlockv5\r\n"
    "    BlockType = 1\r\n"
    "    Name = 'Template pasture'\r\n"
    "    Area = 50.0\r\n"
    "    num_slope = 2\r\n"
    "    Coast = 12.0\r\n"
    "    Rain = 1100\r\n"
    "    MeanTemp = 12.5\r\n"
    "    olsenp = 28.0\r\n"
    "    StartIrrMonth = 0\r\n"
    "    Kept = 'yes'\r\n"
    "  end\r\n"
    "end\r\n";

class OverseerBlocksTest : public OverseerFarm {
protected:
    void load(const std::string& text) {
        file.LoadFromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // The new blocks made from one pastoral block of the plan.
    std::vector<TNewBlock*> from(const TPastoralBlock& source) {
        // Blocks are matched by the address of their source, so a pasture part and its crops come
        // back together in container order. The pointers lead into the container, so collect them
        // again after each UpdateFromVerdane().
        std::vector<TNewBlock*> result;
        for (int i = 0; i < file.Blocks()->NewBlockCount(); ++i)
            if (file.Blocks()->NewBlocks(i).FSource == &source)
                result.push_back(&file.Blocks()->NewBlocks(i));
        return result;
    }
    // The container is written at an indent of two spaces, which puts the fields of its blocks at
    // four. The searches in the tests include those four spaces.
    std::string written() {
        std::vector<std::string> lines;
        file.Blocks()->AddToStringList(lines, "  ");
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }

    TOverseerFile file;
};

TEST_F(OverseerBlocksTest, ABlockWithAFodderCropGivesItsPastureThenTheCrop) {
    load(PastoralTemplate);
    // Both names contain quotes on purpose. The export drops them, since a quote also ends a value
    // in the project file: "O'Neill" becomes "ONeill" and "Kale 'A'" becomes "Kale A".
    TPastoralBlock& hill = addBlock("O'Neill", 30.0f);
    TCrop& kale =
        addCrop(hill, addForage("Kale"), day(2013, 11, 20), day(2014, 4, 10), 10.0f, 8.0f);
    kale.SetName("Kale 'A'");
    kale.SetRegrassing(true);
    file.Blocks()->UpdateFromVerdane(plan());
    const std::vector<TNewBlock*> made = from(hill);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->FBlockClass, TBlockClass::bcPastoral);
    EXPECT_EQ(made[0]->FName, "ONeill");
    // The crop's area is taken off the pasture: 30 ha less 10 ha leaves 20 ha.
    EXPECT_EQ(made[0]->FArea, 20.0f);
    EXPECT_EQ(made[1]->FBlockClass, TBlockClass::bcFodder);
    EXPECT_EQ(made[1]->FName, "ONeill - Kale A");
    EXPECT_EQ(made[1]->FArea, 10.0f);
    EXPECT_EQ(made[1]->FFodderCode, 3);
    // 8 t/ha of fresh crop at 20 % dry matter.
    EXPECT_FLOAT_EQ(kale.RawYieldDM(), 16000.0f);
    // The crop's total is in kg and the export wants tonnes a hectare: 16000 kg / 10 ha / 1000 =
    // 1.6.
    EXPECT_FLOAT_EQ(made[1]->FFodderYield, 1.6f);
    EXPECT_EQ(made[1]->FFodderMonth1, 11);
    // Sown in November, grazed from January.
    EXPECT_EQ(made[1]->FFodderMonth2, 1);
    EXPECT_EQ(made[1]->FFodderMonth3, 4);
    // The fourth month is filled because the crop is marked for regrassing. The crops of the next
    // test are not, and read 0 there.
    EXPECT_EQ(made[1]->FFodderMonth4, 4);
    EXPECT_TRUE(made[1]->FFedToDairy);
    EXPECT_FALSE(made[1]->FFedToSheep);
    // The template has no fodder block.
    EXPECT_EQ(made[1]->FTemplate, nullptr);
    // The pasture part is tied to the template's pastoral block, which supplies the fields the
    // plan has no value for.
    EXPECT_EQ(made[0]->FTemplate, file.Blocks()->FirstPastoralBlock());
}

TEST_F(OverseerBlocksTest, GrazingStartsTwoMonthsAfterSowing) {
    load(PastoralTemplate);
    // The month wraps at the end of the year: 11 + 2 = 13 gives 1 and 12 + 2 = 14 gives 2, while
    // 10 and 1 simply become 12 and 3.
    const struct {
        int sown;
        int year;
        int grazing;
    } cases[] = {{10, 2013, 12}, {11, 2013, 1}, {12, 2013, 2}, {1, 2014, 3}};
    TFeed& turnips = addForage("Turnips");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sown);
        // Every case gets a block of its own. The earlier blocks stay in the plan and are exported
        // again, but from() leaves them out.
        TPastoralBlock& block = addBlock("Crop " + std::to_string(c.sown), 10.0f);
        addCrop(block, turnips, day(c.year, c.sown, 5), day(2014, 5, 1), 10.0f, 10.0f);
        file.Blocks()->UpdateFromVerdane(plan());
        const std::vector<TNewBlock*> made = from(block);
        // The crop covers the whole block: no pastoral part.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->FFodderMonth2, c.grazing);
        EXPECT_EQ(made[0]->FFodderMonth4, 0);
    }
}

TEST_F(OverseerBlocksTest, NitrogenInsideTheDisplayRangeCountsAndJuneAndJulyAreWinter) {
    load(PastoralTemplate);
    TPastoralBlock& block = addBlock("N", 40.0f);
    // Dates are day numbers, so last + 1 is the first day outside the display range.
    const double last = plan().Cal()->Display()->EndDateInt();
    // AddItem() hands back a base reference or pointer, and the cast relies on this list holding
    // TNitrogen items. The area may be smaller than the block's.
    const auto apply = [&](double date, float rate, float area) {
        auto& n = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
        n.SetDate1(date);
        n.SetRate(rate);
        n.SetArea(area);
    };
    apply(day(2013, 7, 10), 30.0f, 40.0f);  // winter: 30
    apply(day(2013, 9, 10), 40.0f, 20.0f);  // half the block: 20
    apply(last, 10.0f, 40.0f);              // the last day counts: 10
    apply(last + 1, 50.0f, 40.0f);          // the day after does not
    file.Blocks()->UpdateFromVerdane(plan());
    const std::vector<TNewBlock*> made = from(block);
    ASSERT_EQ(made.size(), 1u);
    // Each rate is spread over the whole 40 ha: 30 * 40 / 40 + 40 * 20 / 40 + 10 * 40 / 40 = 30 +
    // 20 + 10 = 60. The 50 of the day after the range is left out, and only the July dressing
    // counts as winter.
    EXPECT_FLOAT_EQ(made[0]->FNFert, 60.0f);
    EXPECT_FLOAT_EQ(made[0]->FNWinter, 30.0f);
}

TEST_F(OverseerBlocksTest, RelativeYieldIsAgainstTheFirstBlockWithPositivePotentialGrowth) {
    load(PastoralTemplate);
    addBlock("Second", 20.0f);
    file.Blocks()->UpdateFromVerdane(plan());
    // The farm starts with one block, whose own crops add no fodder block, so index 0 is that
    // block and index 1 the one added here.
    ASSERT_EQ(file.Blocks()->NewBlockCount(), 2);
    EXPECT_FLOAT_EQ(file.Blocks()->NewBlocks(0).FRelYield, 1.0f);
    const float first =
        blocks().GetBlock(0)->ModelPeriods().Display().Data().Pasture().Growth().Pot2().PerFarmHa();
    const float second =
        blocks().GetBlock(1)->ModelPeriods().Display().Data().Pasture().Growth().Pot2().PerFarmHa();
    // With no growth on the first block the base would move to the second one, and the division
    // below would mean nothing.
    ASSERT_GT(first, 0.0f);
    EXPECT_FLOAT_EQ(file.Blocks()->NewBlocks(1).FRelYield, second / first);
}

TEST(OverseerRelativeYield, IsAgainstTheFirstPositiveGrowthAndOneWithoutAny) {
    // Without a positive growth there is nothing to divide by, so every block gets 1, even the one
    // with -1.
    EXPECT_EQ(TOverseerBlocks::RelativeYields({0.0f, -1.0f, 0.0f}),
              (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // The base is 4, the first positive value and not the largest: 0 / 4 = 0, 4 / 4 = 1, 8 / 4 = 2
    // and 2 / 4 = 0.5. A zero standing before the base stays 0.
    EXPECT_EQ(TOverseerBlocks::RelativeYields({0.0f, 4.0f, 8.0f, 2.0f}),
              (std::vector<float>{0.0f, 1.0f, 2.0f, 0.5f}));
    EXPECT_TRUE(TOverseerBlocks::RelativeYields({}).empty());
}

// Slots are numbered from 1 and worked out from the sold amounts on every call. The order is hay
// (1), baleage (2), silage (3), and kinds with nothing sold are passed over. Silage alone
// therefore sits in slot 1, and moves to slot 3 once hay and baleage are sold too.
TEST(NewBlock, SoldKindsFillTheSlotsInOrderAndTheRestStaysZero) {
    TNewBlock block;
    block.FSoldSilage = 12.5f;
    EXPECT_EQ(block.SuppType(1), 3);
    EXPECT_EQ(block.SuppSold(1), 12.5f);
    EXPECT_EQ(block.SuppType(2), 0);
    EXPECT_EQ(block.SuppSold(3), 0.0f);
    block.FSoldHay = 1.0f;
    block.FSoldBaleage = 2.0f;
    EXPECT_EQ(block.SuppType(1), 1);
    EXPECT_EQ(block.SuppType(2), 2);
    EXPECT_EQ(block.SuppType(3), 3);
    EXPECT_EQ(block.SuppSold(3), 12.5f);
    // IrrigDay1() is the first day of the starting month and IrrigDay2() the last day of the
    // ending month. A month number carries no year, so February ends on the 28th. Month 0 and the
    // out-of-range 13 give 0 and an empty name.
    const struct {
        int month;
        int day1;
        int day2;
        const char* name;
    } months[] = {
        {0, 0, 0, ""}, {1, 1, 31, "Jan"}, {2, 1, 28, "Feb"}, {11, 1, 30, "Nov"}, {13, 0, 0, ""}};
    for (const auto& m : months) {
        SCOPED_TRACE(m.month);
        block.FIrrigMonth1 = m.month;
        block.FIrrigMonth2 = m.month;
        EXPECT_EQ(block.IrrigDay1(), m.day1);
        EXPECT_EQ(block.IrrigDay2(), m.day2);
        EXPECT_EQ(block.IrrigMonth1AsString(), m.name);
    }
    block.FTopography = 3;
    EXPECT_EQ(block.TopographyAsString(), "Easy hill");
    EXPECT_EQ(TNewBlock::FodderAsString(8), "Maize");
    EXPECT_EQ(TNewBlock::FodderAsString(0), "");
}

TEST_F(OverseerBlocksTest, SoldSilageOfTheBlocksCropFillsTheFirstSlot) {
    load(PastoralTemplate);
    TPastoralBlock& block = *blocks().GetBlock(0);
    TSupplementList& supplements = plan().Supps();
    TSupplement* silage = nullptr;
    // A supplement may have no feed, so the pointer is tested before its name is read. The loop
    // does not stop at a match, so the last one wins.
    for (int i = 0; i < supplements.Count(); ++i)
        if (supplements.GetSupp(i)->Feed() &&
            supplements.GetSupp(i)->Feed()->Name() == "Pasture Silage")
            silage = supplements.GetSupp(i);
    ASSERT_NE(silage, nullptr);
    silage->SetSold(201404, 0, 5.0f);
    // The ratio is read after the sale is entered so that it includes it. It must be above 0, or
    // the test would only compare zero with zero.
    const float ratio = silage->Periods().Display().SoldRatio();
    ASSERT_GT(ratio, 0.0f);
    float yield = 0.0f;
    for (int c = 0; c < block.Crops().Count(); ++c) yield += block.Crops().GetCrop(c)->RawYieldDM();
    file.Blocks()->UpdateFromVerdane(plan());
    const std::vector<TNewBlock*> made = from(block);
    ASSERT_EQ(made.size(), 1u);
    // The yield is in kg and the sold amount in tonnes; 20000 kg with a quarter sold, for example,
    // would give 5.
    EXPECT_FLOAT_EQ(made[0]->FSoldSilage, yield * ratio / 1000.0f);
    EXPECT_EQ(made[0]->FSoldHay, 0.0f);
    const std::string text = written();
    EXPECT_NE(text.find("    num_suppouttype1 = 3\r\n"), std::string::npos) << text;
    // Unused slots are still written, with type 0 and rate 0.00, so old slot values of a template
    // cannot remain in the project.
    EXPECT_NE(text.find("    num_suppouttype2 = 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("    num_suppoutrate2 = 0.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("    num_suppoutrate3 = 0.00\r\n"), std::string::npos);
}

// A value has three possible sources, tried in this order: the input stored with the block, the
// template's field, and 0. Rain shows the first case, with 1600 stored against 1100 in the
// template, and Coast the second.
TEST_F(OverseerBlocksTest, StoredInputsWinOverTheTemplatesValues) {
    load(PastoralTemplate);
    TOverseerBlockFields& inputs = blocks().GetBlock(0)->Overseer();
    inputs.Rainfall().SetValue(1600.0f);
    inputs.FertP().SetValue(40.0f);
    inputs.IrrigMonth1().SetValue(10);
    file.Blocks()->UpdateFromVerdane(plan());
    const TNewBlock& made = file.Blocks()->NewBlocks(0);
    EXPECT_EQ(made.FRainfall, 1600.0f);
    EXPECT_EQ(made.FFertP, 40.0f);
    EXPECT_EQ(made.FIrrigMonth1, 10);
    // Absent ones take the template's values ("olsenp" answers for "olsenP"); a missing field
    // reads 0.
    EXPECT_EQ(made.FKmFromCoast, 12.0f);
    EXPECT_EQ(made.FTemperature, 12.5f);
    EXPECT_EQ(made.FTopography, 2);
    EXPECT_EQ(made.FFertK, 0.0f);
    const std::string text = written();
    EXPECT_NE(text.find("    Rain = 1600.0\r\n"), std::string::npos) << text;
    // The stored value goes into the template's own field, whose spelling is kept, so no second
    // field named olsenP appears.
    EXPECT_NE(text.find("    olsenp = 40.0\r\n"), std::string::npos);
    // This day is derived from the stored month 10. The template has no such field, so the writer
    // has to add it.
    EXPECT_NE(text.find("    StartIrrDay = 1\r\n"), std::string::npos);
    // Fields the export knows no value for are copied from the template unchanged.
    EXPECT_NE(text.find("    Kept = 'yes'\r\n"), std::string::npos);
}

// The default fodder block against its reference; VERDANE_WRITE_REFERENCES=1 writes it.
TEST_F(OverseerBlocksTest, WithoutAFodderTemplateTheDefaultFodderBlockIsWritten) {
    load(PastoralTemplate);
    TPastoralBlock& paddocks = addBlock("Back", 12.0f);
    addCrop(paddocks, addForage("Rape"), day(2013, 12, 1), day(2014, 3, 31), 12.0f, 9.0f);
    file.Blocks()->UpdateFromVerdane(plan());
    std::vector<std::string> lines;
    // The crop covers all 12 ha, so there is no pasture part and index 0 is the fodder block. at()
    // throws if the update made no block at all.
    AddDefaultOverseerBlock(*from(paddocks).at(0), lines, "  ");
    std::string actual;
    for (const std::string& line : lines) actual += line + "\r\n";
    const std::string reference =
        std::string(VERDANE_TEST_DATA) + "/overseer/default-fodder-block.ovp";
    // Any non-empty value turns writing on, even "0". The reference is then read back straight
    // after being written, so the comparison can find no difference in this mode.
    if (const char* mode = std::getenv("VERDANE_WRITE_REFERENCES"); mode && *mode)
        WriteFileAtomically(reference, actual);
    const auto expected = testing::readFile(reference);
    ASSERT_TRUE(expected) << "missing reference " << reference;
    EXPECT_EQ(actual, *expected);
    // The same text stands in the container's output.
    EXPECT_NE(written().find(actual), std::string::npos);
    // The fixed line count still notices a change of length when the reference has just been
    // rewritten.
    EXPECT_EQ(lines.size(), 126u);
}

}  // namespace
}  // namespace verdane::test
