#include "FarmTestSupport.h"
#include "RegistryCheck.h"
#include "pasture/ConstraintList.h"
#include "land/CropList.h"
#include "farm/Farm.h"
#include "land/FertiliserList.h"
#include "farm/ForestryBlock.h"
#include "land/IrrigationList.h"
#include "land/NitrogenList.h"
#include "farm/OtherBlock.h"
#include "farm/OverseerBlockFields.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The block classes and the least-body classes of their children: registered with their type
// letters, creatable with only a parent (none or a farm), answering their own table, with
// unique child names and IDs and every accessor answering.
TEST(BlockRegistry, EveryBlockClassIsWellFormed) {
    ScratchSettings settings;
    const std::pair<const ClassInfo*, char> classes[] = {{&TPastoralBlock::Info, 'B'},
                                                         {&TForestryBlock::Info, 'B'},
                                                         {&TUndevelopedBlock::Info, 'B'},
                                                         {&TPastoralBlockList::Info, '\0'},
                                                         {&TForestryBlockList::Info, '\0'},
                                                         {&TUndevelopedBlockList::Info, '\0'},
                                                         {&TPastoralBlockGroup::Info, 'W'},
                                                         {&TForestryBlockGroup::Info, 'W'},
                                                         {&TUndevelopedBlockGroup::Info, 'W'},
                                                         {&TCropList::Info, '\0'},
                                                         {&TNitrogenList::Info, '\0'},
                                                         {&TIrrigationList::Info, '\0'},
                                                         {&TIrrigation::Info, 'N'},
                                                         {&TFertiliserList::Info, '\0'},
                                                         {&TFertiliser::Info, 'Q'},
                                                         {&TConstraintList::Info, '\0'},
                                                         {&TOverseerBlockFields::Info, '\0'},
                                                         {&TOldNitrogen::Info, '\0'}};
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
}

// IDs 17 to 23 of a pastoral block stay free; the irrigation and fertiliser lists take new ones.
TEST(BlockRegistry, PastoralBlockChildIDsKeepTheirPlaces) {
    const ChildTable& table = TPastoralBlock::Children();
    ASSERT_EQ(table.Count(), 22);
    const struct {
        int index;
        const char* name;
        std::int32_t id;
    } rows[] = {{0, "Name", 0},         {5, "OldPaddocks", 5},
                {13, "Area", 13},       {14, "InitialFarmlet", 14},
                {15, "Paddocks", 15},   {17, "LifetimeID", 24},
                {18, "SortIndex", 25},  {19, "Decay", 26},
                {20, "Irrigation", 27}, {21, "Fertilisers", 28}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(table.Row(row.index).Name, row.name);
        EXPECT_EQ(table.Row(row.index).ID, row.id);
    }
    for (const ChildRow& row : table.Rows()) EXPECT_TRUE(row.ID < 17 || row.ID > 23) << row.Name;
}

}  // namespace
}  // namespace verdane::test
