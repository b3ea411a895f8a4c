/*
 * Checks what a loaded template holds after it has been updated from the standard farm's plan. The
 * tests load a template into the fixture's `file`, by path or from literal text, run
 * UpdateFromVerdane on it, then read single fields or the whole saved byte string. A change to the
 * plan reaches the file through the next update, so the tests alter the farm before the update
 * whose result they check.
 */
#include "OverseerTestFarm.h"
#include "farm/OverseerPlanFields.h"
#include "herd/Mob.h"
#include "overseer/OverseerBlocks.h"
#include "overseer/OverseerFile.h"
#include "overseer/OverseerStockRec.h"
#include "overseer/OverseerSupps.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace verdane::test {
namespace {

std::string templatePath() {
    return std::string(VERDANE_TEST_DATA) + "/overseer/template-small.ovp";
}

class OverseerFill : public OverseerFarm {
protected:
    void loadText(const std::string& text) {
        file.LoadFromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // An absent field gives a marker text, so a wrong name fails as a readable comparison instead
    // of dereferencing null.
    std::string value(const std::string& name) {
        const TOverseerField* field = file.GetFieldByName(name);
        return field ? field->FNew.FValue : "<missing>";
    }

    TOverseerFile file;
};

// The standard farm against the small template, byte for byte; VERDANE_WRITE_REFERENCES=1
// writes the reference.
TEST_F(OverseerFill, TheStandardFarmFillsTheTemplateIntoItsReferenceFileAndTwiceTheSame) {
    file.LoadFromFile(templatePath());
    file.UpdateFromVerdane(plan());
    const std::string first = file.SaveToBytes();
    const std::string reference =
        std::string(VERDANE_TEST_DATA) + "/overseer/standard-system-2.ovp";
    // Any non-empty value switches this on, even 0. The reference is replaced before it is read,
    // so in that mode the comparison below sees this run's own bytes.
    if (const char* mode = std::getenv("VERDANE_WRITE_REFERENCES"); mode && *mode)
        WriteFileAtomically(reference, first);
    const auto expected = testing::readFile(reference);
    ASSERT_TRUE(expected) << "missing reference " << reference;
    EXPECT_EQ(first, *expected);
    // A second update on the same object must replace what the first one wrote; rows or notes
    // added twice would change the bytes.
    file.UpdateFromVerdane(plan());
    EXPECT_EQ(file.SaveToBytes(), first);
    // Saved to a file, the same bytes.
    const std::string saved = scratch / "export.ovp";
    file.SaveToFile(saved);
    EXPECT_EQ(*testing::readFile(saved), first);
}

TEST_F(OverseerFill, TheFarmFieldsComeFromThePlan) {
    file.LoadFromFile(templatePath());
    file.UpdateFromVerdane(plan());
    // Only the last part of the template's path goes into the note, and the farm's name is the one
    // the fixture set.
    EXPECT_EQ(value("Notes"),
              "Based on Verdane file Standard.vdnd and Overseer template template-small.ovp");
    EXPECT_TRUE(file.GetFieldByName("Notes")->FQuoted);
    // Without a stored region the template's stays.
    EXPECT_EQ(value("Region"), "3");
    EXPECT_EQ(file.RegionAsString(), "Waikato/Coromandel");
    EXPECT_EQ(value("WoolIn"), "0.0");
    EXPECT_EQ(value("PerHaStockDairy"), "False");
    EXPECT_EQ(value("OADmilk"), std::to_string(plan().DisplayOADMilk()));
    EXPECT_GT(file.GetFieldByName("MilkIn")->FNew.AsFloat(), 0.0);
    const TOverseerStockRec& stock = file.StockRec();
    // The average is rounded to a whole head before it is formatted, so an average of 251.6 would
    // be written as 252.0, not 251.6.
    EXPECT_EQ(value("SRDairy"),
              FormatFloat("0.0", static_cast<double>(Round(stock.FDairy.AvgMANumber()))));
    EXPECT_GT(file.GetFieldByName("SRDairy")->FNew.AsFloat(), 0.0);
    EXPECT_EQ(value("SRSheep"), "0.0");
    // A value stored in the plan now wins over the template's 3, and the displayed region name
    // follows the field.
    plan().Overseer().Region().SetValue(5);
    file.UpdateFromVerdane(plan());
    EXPECT_EQ(value("Region"), "5");
    EXPECT_EQ(file.RegionAsString(), "Central Plateau");
}

TEST_F(OverseerFill, APlanWithoutMixedAgeMobsWritesNoDairyStockingRate) {
    for (int e = 0; e < plan().Enterprises().Count(); ++e) {
        TMobList& mobs = plan().Enterprises().GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m)
            if (mobs.GetMob(m)->Name() == "Cows")
                mobs.GetMob(m)->SetOwnership(TOwnership::osGrazedOff);
    }
    file.LoadFromFile(templatePath());
    file.UpdateFromVerdane(plan());
    // With no rows left the loop below would check nothing, so the test first makes sure that
    // other dairy mobs remain.
    ASSERT_GT(file.StockRec().FDairy.Count(), 0);
    for (int i = 0; i < file.StockRec().FDairy.Count(); ++i)
        EXPECT_FALSE(file.StockRec().FDairy.Classes(i).FMixedAge);
    EXPECT_EQ(value("SRDairy"), "0.0");
}

TEST_F(OverseerFill, AMissingNotesFieldIsAppendedQuotedAndQuotesLeaveTheNames) {
    // Both file names contain apostrophes, the character that delimits a quoted value in the saved
    // text. They are dropped from the note: O'Brien's becomes OBriens.
    farm.SetFileName("O'Brien's farm.vdnd");
    const std::string path =
        scratch.write("Smith's template.ovp", "object TFarmV5\r\n  Region = 2\r\nend\r\n");
    file.LoadFromFile(path);
    file.UpdateFromVerdane(plan());
    // The template's only field, Region, keeps index 0, so the appended field is expected at index
    // 1.
    const TOverseerField& notes = file.GetField(file.FieldCount() > 0 ? 1 : 0);
    EXPECT_EQ(notes.FName, "Notes");
    EXPECT_TRUE(notes.FQuoted);
    const std::string saved = file.SaveToBytes();
    EXPECT_NE(
        saved.find("\r\n  Notes = 'Based on Verdane file OBriens farm.vdnd and Overseer template "
                   "Smiths template.ovp'\r\n"),
        std::string::npos)
        << saved;
    // The file reads back with the same value.
    TOverseerFile again;
    again.LoadFromBytes(std::vector<std::uint8_t>(saved.begin(), saved.end()));
    EXPECT_EQ(again.GetStringByName("Notes"),
              "Based on Verdane file OBriens farm.vdnd and Overseer template Smiths template.ovp");
    EXPECT_EQ(again.GetIntByName("Region"), 2);
}

TEST_F(OverseerFill, ATemplateWithoutBlocksIsExportedWithoutThem) {
    loadText("object TFarmV5\r\n  Region = 2\r\nend\r\n");
    EXPECT_EQ(file.Blocks(), nullptr);
    file.UpdateFromVerdane(plan());
    const std::string saved = file.SaveToBytes();
    // The plan does have a pastoral block, so it is the template that decides here. The stock
    // object is different: the update adds it although the template has none.
    EXPECT_EQ(saved.find("TPastoralBlockv5"), std::string::npos);
    EXPECT_NE(saved.find("object TStockReconV5"), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
