/*
 * Checks the units a plan divides its farm into: their names, abbreviations, colours and icons,
 * the blocks and mobs that belong to them, and how they are stored. A block or mob names its unit
 * by the unit's position in the list, so deleting a unit or reading a file has to renumber or
 * reset those positions, and the allocation by day has to follow. The first fixture works on a
 * farm without a root and adds units, blocks and mobs straight to its plan. The second builds on
 * it with a scratch folder, where fill sets up a farm and expectFilled checks what comes back, so
 * those two must change together.
 */
#include "farm/FarmletData.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/VerdanePalette.h"
#include "FarmTestSupport.h"
#include "farm/Allocation.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// The helpers take the unit as a bare index and do not check it. Some tests use that to put a
// block or mob in a unit that does not exist.
class FarmletDataTest : public ::testing::Test {
protected:
    TPlan& plan() { return *m_farm.Plan(); }
    TFarmletData& units() { return plan().Farmlets(); }
    // The list picks the name and colour of the new unit, and the test changes them afterwards if
    // it needs others.
    TFarmlet& addUnit() { return *static_cast<TFarmlet*>(units().List().AddItem()); }
    TBlock& addPastoral(const char* name, int unit) {
        return placed(*static_cast<TBlock*>(plan().Blocks().PastoralList().AddItem()), name, unit);
    }
    TBlock& addForestry(const char* name, int unit) {
        return placed(*static_cast<TBlock*>(plan().Blocks().Forestry().List().AddItem()), name,
                      unit);
    }
    TBlock& addOther(const char* name, int unit) {
        return placed(*static_cast<TBlock*>(plan().Blocks().Undeveloped().List().AddItem()), name,
                      unit);
    }
    // Uses the first enterprise if there is one and otherwise adds it, so the mobs of a test share
    // enterprise 0. The name is set from the first month of the run.
    TMob& addMob(const char* name, int unit) {
        TEnterpriseList& enterprises = plan().Enterprises();
        auto* enterprise = enterprises.Any() ? enterprises.GetEnterprise(0)
                                             : static_cast<TEnterprise*>(enterprises.AddItem());
        TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.Names().SetByCode(m_farm.FarmCal()->Run()->Start1Code(), name);
        mob.SetInitialUnit(unit);
        return mob;
    }
    std::int32_t runStart() { return m_farm.FarmCal()->Run()->StartDateInt(); }
    std::int32_t runEnd() { return m_farm.FarmCal()->Run()->EndDateInt(); }

    TFarm m_farm{nullptr};

private:
    // Sets just the initial unit and leaves the allocation alone, because the tests check that the
    // allocation follows from it.
    static TBlock& placed(TBlock& block, const char* name, int unit) {
        block.SetName(name);
        block.SetInitialUnit(unit);
        return block;
    }
};

TEST_F(FarmletDataTest, ANewPlanHasOneOrangeUnitBesideTheWholeFarm) {
    ASSERT_EQ(units().Count(), 1);
    EXPECT_EQ(units().GetUnit(0)->Name(), "Farmlet 1");
    // Colours hold blue in the high byte and red in the low one, so 0x0080FF is red 255, green 128
    // and blue 0, an orange.
    EXPECT_EQ(units().GetUnit(0)->Color(), 0x0080FFu);
    EXPECT_EQ(units().GetUnit(0)->SelfIndex(), 0);
    TFarmlet& whole = units().WholeFarm();
    EXPECT_TRUE(whole.IsWholeFarm());
    EXPECT_EQ(whole.Color(), 0xDBCDBFu);
    EXPECT_EQ(whole.SelfIndex(), -1);
    EXPECT_FALSE(whole.CanRename());
    EXPECT_TRUE(units().GetUnit(0)->CanRename());
    // With one unit, index 1 is the first past the end. An index outside the list gives the
    // whole-farm unit and not null, so callers can use the result directly.
    for (int index : {-1, 1, 1000}) EXPECT_EQ(units().GetUnit(index), &whole) << index;
    // The whole-farm unit reads as an empty name while the farm hides its units.
    m_farm.SetShowFarmlets(false);
    EXPECT_EQ(whole.Name(), "");
    m_farm.SetShowFarmlets(true);
    EXPECT_EQ(whole.Name(), "Whole Farm");
    EXPECT_EQ(whole.Abbrev(), "W");
}

TEST_F(FarmletDataTest, UnitsTakeTheFirstFreeNameAndColour) {
    // The new plan's own unit has already taken 'Farmlet 1' and orange. Six more colours follow,
    // and when these are used up the last one repeats, so units 7 and 8 look alike.
    const struct {
        const char* name;
        TColor color;
    } expected[] = {{"Farmlet 2", 0xFFBA75}, {"Farmlet 3", 0x61D366}, {"Farmlet 4", 0xFF80FF},
                    {"Farmlet 5", 0x7DFFFF}, {"Farmlet 6", 0x8080FF}, {"Farmlet 7", 0xC9DA34},
                    {"Farmlet 8", 0xC9DA34}};
    for (const auto& unit : expected) {
        SCOPED_TRACE(unit.name);
        TFarmlet& added = addUnit();
        EXPECT_EQ(added.Name(), unit.name);
        EXPECT_EQ(added.Color(), unit.color);
    }
    // 'Farmlet 2' is free again after its delete, and so is light blue.
    units().List().DeleteItem(1);
    TFarmlet& again = addUnit();
    EXPECT_EQ(again.Name(), "Farmlet 2");
    EXPECT_EQ(again.Color(), 0xFFBA75u);
}

TEST_F(FarmletDataTest, RenamingRebuildsTheAbbreviation) {
    TFarmlet& unit = *units().GetUnit(0);
    // The word 'and' turns into '&' and a number is kept whole. In 'andover' the letters are part
    // of a longer word and so do not count, and the first letter keeps its case.
    const struct {
        const char* name;
        const char* abbrev;
    } cases[] = {{"Milking Platform", "MP"},
                 {"Runoff and Support", "R&S"},
                 {"Block 12", "B12"},
                 {"Dry Stock and Beef", "DS&B"},
                 {"andover and Sands", "a&S"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.SetName(c.name);
        EXPECT_EQ(unit.Abbrev(), c.abbrev);
    }
    // An abbreviation that was typed in survives later renames, even to an empty name. Clearing it
    // hands the choice back to the name.
    unit.SetAbbrev("Beef");
    unit.SetName("andover and Sands");
    EXPECT_EQ(unit.Abbrev(), "Beef");
    unit.SetName("");
    EXPECT_EQ(unit.Abbrev(), "Beef");
    unit.SetName("Hill & Dale");
    unit.SetAbbrev("");
    // A typed '&' is not treated like the word 'and': the result is H and not H&D.
    EXPECT_EQ(unit.Abbrev(), "H");
    // In a caption a single '&' marks the shortcut key, so it is doubled to be shown as itself.
    EXPECT_EQ(unit.Caption(), "Hill && Dale");
}

TEST_F(FarmletDataTest, ColoursFollowTheUnitColour) {
    TFarmlet& unit = *units().GetUnit(0);
    unit.SetColor(RGB(200, 100, 0));  // a sum of 300: darkened
    // The tree colour goes 60% of the way to white: 200 + 0.6 * 55 = 233, 100 + 0.6 * 155 = 193
    // and 0.6 * 255 = 153.
    EXPECT_EQ(unit.TreeColor(), RGB(233, 193, 153));
    // Darkening keeps 40% of each part for text, so 200 becomes 80, and 50% for contrast, so 200
    // becomes 100.
    EXPECT_EQ(unit.TextColor(), RGB(80, 40, 0));
    EXPECT_EQ(unit.ContrastColor(), RGB(100, 50, 0));
    EXPECT_EQ(unit.HeaderColor(), RGB(200, 100, 0));
    unit.SetColor(RGB(100, 100, 0));  // a sum of 200: lightened
    // Here the text goes 60% of the way to white and the contrast colour 50%: 100 + 0.5 * 155 is
    // 177.5, rounded up to 178. The two sums tested, 200 and 300, lie on either side of the change
    // from lightening to darkening.
    EXPECT_EQ(unit.TextColor(), RGB(193, 193, 153));
    EXPECT_EQ(unit.ContrastColor(), RGB(178, 178, 128));
    TFarmlet& whole = units().WholeFarm();
    EXPECT_EQ(whole.ContrastColor(), clBlack);
    EXPECT_EQ(whole.HeaderColor(), 0xFF000003u);
}

TEST_F(FarmletDataTest, TheIconShowsTheColourUnderAHill) {
    TFarmlet& unit = *units().GetUnit(0);
    const Bitmap& icon = unit.GetBitmap();
    ASSERT_EQ(icon.Width(), 14);
    ASSERT_EQ(icon.Height(), 12);
    const TColor frame = unit.ContrastColor();
    // The two corners show the frame and the pixels just inside them the fill. The other points
    // lie on the hill's outline, which uses the frame's colour, or beside it, where the fill must
    // show through.
    const struct {
        int x, y;
        TColor color;
    } pixels[] = {{0, 0, frame},  {13, 11, frame}, {1, 1, 0x0080FF}, {12, 10, 0x0080FF},
                  {5, 7, frame},  {12, 7, frame},  {2, 4, frame},    {4, 2, frame},
                  {6, 4, frame},  {7, 5, frame},   {10, 6, frame},   {11, 4, 0x0080FF},
                  {10, 4, frame}, {3, 5, 0x0080FF}};
    for (const auto& p : pixels) EXPECT_EQ(icon.Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    // A new colour draws it again; the whole farm is lightened.
    unit.SetColor(0x61D366);
    // The icon has been drawn once already, so this fails if the earlier drawing is kept after the
    // colour changes.
    EXPECT_EQ(unit.GetBitmap().Pixel(1, 1), 0x61D366u);
    EXPECT_EQ(units().WholeFarm().GetBitmap().Pixel(1, 1), LightenColor(0xDBCDBF, 40));
    EXPECT_EQ(units().WholeFarm().GetBitmap().Pixel(0, 0), clBlack);
}

// Deleting unit 1 of 0, 1 and 2 has three effects: what was in unit 2 is now in unit 1, what was
// in unit 1 falls back to unit 0, and unit 0 keeps its own. Each kind of block has its own list,
// so each kind is tried.
TEST_F(FarmletDataTest, DeletingAUnitMovesBlocksOfEveryKindAndMobs) {
    addUnit();
    addUnit();
    TBlock& stays = addPastoral("Stays", 0);
    TBlock& pastoral = addPastoral("Pastoral", 2);
    TBlock& forestry = addForestry("Pines", 2);
    TBlock& other = addOther("Scrub", 2);
    TBlock& deleted = addForestry("Gone", 1);
    TMob& mob = addMob("Heifers", 2);
    TMob& mobInDeleted = addMob("Calves", 1);
    units().List().DeleteItem(1);
    ASSERT_EQ(units().Count(), 2);
    for (TBlock* block : {&pastoral, &forestry, &other}) {
        SCOPED_TRACE(block->Name());
        EXPECT_EQ(block->InitialUnit(), 1);
        // The allocation is checked besides the initial unit, as it is worked out by day and could
        // still hold the old number.
        EXPECT_EQ(block->Allocation().GetByDate(runStart()), 1);
        // The three moved blocks make up this total between them; no area was set, so it comes
        // from their defaults. The block of the deleted unit went to unit 0 and must not count
        // here.
        EXPECT_NEAR(plan().Blocks().GetAreaTotal(1), 300.0f, 0.01f);
    }
    EXPECT_EQ(stays.InitialUnit(), 0);
    EXPECT_EQ(deleted.InitialUnit(), 0);
    EXPECT_EQ(mob.InitialUnit(), 1);
    EXPECT_EQ(mob.Allocation().GetByDate(runEnd()), 1);
    EXPECT_EQ(mobInDeleted.InitialUnit(), 0);
}

// The first check has a single unit, which must stay even though it is empty. After that a block
// or a mob in the second unit is enough to keep it, and moving either to unit 0 frees it again.
TEST_F(FarmletDataTest, OnlyAnEmptyUnitOfSeveralCanBeDeleted) {
    EXPECT_FALSE(units().GetUnit(0)->CanDelete());
    TFarmlet& second = addUnit();
    EXPECT_TRUE(second.CanDelete());
    EXPECT_FALSE(units().WholeFarm().CanDelete());
    TBlock& block = addOther("Scrub", 1);
    EXPECT_FALSE(second.CanDelete());
    block.SetInitialUnit(0);
    EXPECT_TRUE(second.CanDelete());
    TMob& mob = addMob("Heifers", 1);
    EXPECT_FALSE(second.CanDelete());
    mob.SetInitialUnit(0);
    EXPECT_TRUE(second.CanDelete());
}

TEST_F(FarmletDataTest, AnAllocationFollowsTheInitialUnit) {
    addUnit();
    addUnit();
    TBlock& block = addPastoral("River", 2);
    TAllocation& allocation = block.Allocation();
    for (std::int32_t day : {runStart(), runStart() + 100, runEnd()})
        EXPECT_EQ(allocation.GetByDate(day), 2) << day;
    // The allocation starts with the run, so the day before it gives unit 0 and not the block's
    // unit 2.
    EXPECT_EQ(allocation.GetByDate(runStart() - 1), 0);
    EXPECT_EQ(allocation.GetByMonth1(m_farm.FarmCal()->Run()->Start1Code(), 2), 2);
    const TAllocationCache& all = allocation.All();
    EXPECT_EQ(all.UnitCount(), 1);
    EXPECT_TRUE(all.Exclusive());
    // Index -1 is the whole farm, which takes in a block whatever its unit. An index with no unit
    // behind it, such as 1000, is simply not included.
    const struct {
        int unit;
        bool included;
    } includes[] = {{-1, true}, {2, true}, {0, false}, {1, false}, {1000, false}};
    for (const auto& c : includes) EXPECT_EQ(all.GetIncludes(c.unit), c.included) << c.unit;
    EXPECT_TRUE(allocation.Display().GetIncludes(2));

    // The sets of units were read above and so may be held already. Changing the unit has to renew
    // them, or unit 2 would still be included.
    block.SetInitialUnit(0);
    EXPECT_TRUE(allocation.All().GetIncludes(0));
    EXPECT_FALSE(allocation.All().GetIncludes(2));
    // A stored negative unit is unit 0.
    block.SetInitialUnit(-3);
    EXPECT_EQ(block.InitialUnit(), 0);
    EXPECT_EQ(allocation.GetByDate(runEnd()), 0);
    EXPECT_TRUE(allocation.All().GetIncludes(0));
}

TEST_F(FarmletDataTest, ReadingABlockRefillsItsAllocation) {
    addUnit();
    addUnit();
    TBlock& source = addForestry("Pines", 2);
    TBlock& copy = addForestry("Copy", 1);
    // Reading the allocation first fills it for unit 1, so the test fails if the stream read
    // replaces the unit but leaves the earlier allocation in place.
    EXPECT_TRUE(copy.Allocation().All().GetIncludes(1));
    MemoryStream s;
    source.WriteStream2(s);
    // The stream stands at its end after the write and has to go back to the start before it can
    // be read.
    s.Seek(0);
    copy.ReadStream2(s);
    EXPECT_EQ(copy.InitialUnit(), 2);
    EXPECT_TRUE(copy.Allocation().All().GetIncludes(2));
    EXPECT_FALSE(copy.Allocation().All().GetIncludes(1));
    EXPECT_EQ(copy.Allocation().GetByDate(runStart()), 2);
}

// There are two units, 0 and 1, so index 2 is the first one beyond them. Both it and 3 fall back
// to unit 0, and not to the last unit, while index 1 is valid and stays.
TEST_F(FarmletDataTest, EnsureValidUnitsMovesWhatLiesBeyondTheUnits) {
    addUnit();
    TMob& mob = addMob("Heifers", 3);
    TBlock& block = addOther("Scrub", 2);
    TBlock& inRange = addPastoral("River", 1);
    plan().EnsureValidUnits();
    EXPECT_EQ(mob.InitialUnit(), 0);
    EXPECT_EQ(block.InitialUnit(), 0);
    EXPECT_EQ(inRange.InitialUnit(), 1);
}

TEST_F(FarmletDataTest, TheInitialUnitIsLabelledWithItsUnitName) {
    addUnit().SetName("Runoff");
    TBlock& block = addPastoral("River", 1);
    const nlohmann::json json = nlohmann::json::parse(block.ToJSON());
    // The value is text, with the unit's name in brackets after the number, so a file can be read
    // by eye. The name must be set before the block is written.
    EXPECT_EQ(json["initialFarmlet"], "1 (Runoff)");
}

TEST_F(FarmletDataTest, TheLegacyFormOfAUnitIsItsNameAlone) {
    TFarmlet& unit = *units().GetUnit(0);
    unit.SetColor(0x123456);
    MemoryStream s;
    unit.WriteStream(s);
    // The text is stored as its length in four bytes, lowest first, and then its characters. The
    // colour set above leaves no trace.
    EXPECT_EQ(s.Bytes(),
              (std::vector<std::uint8_t>{9, 0, 0, 0, 'F', 'a', 'r', 'm', 'l', 'e', 't', ' ', '1'}));
}

// A read of n units and enterprises reports its change once, not once an item (the plan's touch
// walks them all, which would make the read quadratic and a large file hang).
TEST_F(FarmletDataTest, ManyStoredUnitsAndEnterprisesReadInOnePass) {
    constexpr int count = 20000;
    // These strings hide the fixture's units(), so the rest of the test reaches the units through
    // the plan.
    std::string units, enterprises;
    for (int i = 0; i < count; ++i) {
        units += std::string(i ? "," : "") + "{\"name\": \"U" + std::to_string(i) + "\"}";
        // An entry has a name and nothing else, so it takes the defaults for the rest. That puts
        // the whole set of enterprises into species group 3, whose count is checked below.
        enterprises += std::string(i ? "," : "") + "{\"name\": \"E" + std::to_string(i) + "\"}";
    }
    const std::string json =
        "{\"enterprises\": [" + enterprises + "], \"farmlets\": {\"list\": [" + units + "]}}";
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    MemoryStream s(json);
    farm.Plan()->ReadJSON(s);
    EXPECT_EQ(farm.Plan()->Farmlets().Count(), count);
    EXPECT_EQ(farm.Plan()->Farmlets().GetUnit(count - 1)->Name(), "U19999");
    EXPECT_EQ(farm.Plan()->Enterprises().Count(), count);
    EXPECT_EQ(farm.Plan()->SpeciesGroups().GetGroup(3)->Count(), count);

    // The same plan goes through the tagged form too, as that is read by other code and could slow
    // down on its own.
    MemoryStream tagged;
    farm.Plan()->WriteStream2(tagged);
    tagged.Seek(0);
    TFarm& copy = *root.AddFarm();
    copy.Plan()->ReadStream2(tagged);
    EXPECT_EQ(copy.Plan()->Farmlets().Count(), count);
    EXPECT_EQ(copy.Plan()->Enterprises().Count(), count);
}

// Three named, coloured units and blocks in units 0 and 2, saved and opened again.
class FarmletFileTest : public FarmletDataTest {
protected:
    // Unit 1 keeps the colour it was given, so expectFilled looks for the second colour of the
    // palette. It also gets no block, so that a file with an empty unit between two used ones is
    // covered.
    void fill() {
        m_farm.SetName("Hill");
        units().GetUnit(0)->SetName("Milking Platform");
        addUnit().SetName("Runoff and Support");
        TFarmlet& third = addUnit();
        third.SetName("Dry Stock");
        third.SetColor(0x102030);
        third.SetShowSpecies(true);
        addPastoral("North", 0);
        addForestry("Pines", 2);
        addOther("Scrub", 2);
    }
    static void expectFilled(TPlan& opened) {
        TFarmletData& data = opened.Farmlets();
        // A failed ASSERT ends this helper but not the test that called it. It still prevents the
        // lines below from reading units that are not there.
        ASSERT_EQ(data.Count(), 3);
        EXPECT_EQ(data.GetUnit(0)->Name(), "Milking Platform");
        EXPECT_EQ(data.GetUnit(0)->Abbrev(), "MP");
        EXPECT_EQ(data.GetUnit(1)->Abbrev(), "R&S");
        EXPECT_EQ(data.GetUnit(1)->Color(), 0xFFBA75u);
        EXPECT_EQ(data.GetUnit(2)->Color(), 0x102030u);
        EXPECT_TRUE(data.GetUnit(2)->ShowSpecies());
        EXPECT_EQ(data.WholeFarm().Color(), TFarmletData::WholeFarmColor);
        TBlocks& blocks = opened.Blocks();
        EXPECT_EQ(blocks.PastoralList().GetBlock(0)->InitialUnit(), 0);
        EXPECT_EQ(blocks.Forestry().List().GetBlock(0)->InitialUnit(), 2);
        // Asks the allocation and not the stored number, to show that it is worked out anew after
        // opening.
        EXPECT_TRUE(blocks.Undeveloped().List().GetBlock(0)->Allocation().All().GetIncludes(2));
    }

    ScratchFolder m_folder;
};

TEST_F(FarmletFileTest, UnitsSurviveASaveInTheTaggedAndJSONForms) {
    fill();
    // Each form is saved under its own extension, and the one function OpenFarmFile has to open
    // all three.
    const struct {
        const char* name;
        const char* file;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
        {"zipped JSON", "Hill.jsonz",
         [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = m_folder / form.file;
        form.save(m_farm, path);
        // A new root for each form, so that a unit left from the form before cannot make the check
        // pass.
        TFarmData root(nullptr);
        expectFilled(*OpenFarmFile(root, path).Plan());
    }
}

TEST_F(FarmletFileTest, AFileWithoutUnitsOpensWithOneUnitAndItsBlocksInIt) {
    fill();
    nlohmann::json json = nlohmann::json::parse(m_farm.ToJSON());
    // Erasing a key that is not there does nothing, so without this check a renamed key would
    // leave the units in the file.
    ASSERT_TRUE(json["plan"].contains("farmlets"));
    json["plan"].erase("farmlets");
    const std::string path = m_folder / "Older.json";
    const std::string text = json.dump(1);
    WriteFileAtomically(path, text);
    TFarmData root(nullptr);
    TPlan& opened = *OpenFarmFile(root, path).Plan();
    ASSERT_EQ(opened.Farmlets().Count(), 1);
    EXPECT_EQ(opened.Farmlets().GetUnit(0)->Name(), "Farmlet 1");
    // The block was saved in unit 2, which no longer exists once the file has a single default
    // unit, so it must move to unit 0.
    EXPECT_EQ(opened.Blocks().Forestry().List().GetBlock(0)->InitialUnit(), 0);
    EXPECT_EQ(opened.Blocks().Undeveloped().List().GetBlock(0)->InitialUnit(), 0);
}

TEST_F(FarmletFileTest, ReadingRestoresTheWholeFarmAndAtLeastOneUnit) {
    TFarmletData source(nullptr);
    // The source is stored in a state that a reader must not take over as it is: a renamed and
    // recoloured whole farm, and no units.
    source.WholeFarm().SetName("Everything");
    source.WholeFarm().SetColor(0x0000FF);
    source.List().Clear();
    ASSERT_EQ(source.Count(), 0);
    for (bool tagged : {true, false}) {
        SCOPED_TRACE(tagged ? "tagged" : "JSON");
        TFarmletData copy(nullptr);
        // Marks the unit that was there before the read. Finding 'Farmlet 1' afterwards shows that
        // a new unit was made, and not that the old one was left in place.
        copy.GetUnit(0)->SetName("Home");
        if (tagged) {
            MemoryStream s;
            source.WriteStream2(s);
            s.Seek(0);
            copy.ReadStream2(s);
        } else {
            MemoryStream s(source.ToJSON());
            copy.ReadJSON(s);
        }
        ASSERT_EQ(copy.Count(), 1);
        EXPECT_EQ(copy.GetUnit(0)->Name(), "Farmlet 1");
        EXPECT_EQ(copy.WholeFarm().Color(), TFarmletData::WholeFarmColor);
        EXPECT_EQ(copy.WholeFarm().Abbrev(), "WF");
    }
}

}  // namespace
}  // namespace verdane::test
