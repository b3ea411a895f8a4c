#include "Common/ChildTable.h"
#include "farm/PastoralBlock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {
namespace {

// IDs 17 to 23 of a pastoral block stay free; the irrigation and fertiliser lists and the cover
// log take new ones.
TEST(BlockRegistry, PastoralBlockChildIDsKeepTheirPlaces) {
    const ChildTable& table = TPastoralBlock::Children();
    ASSERT_EQ(table.Count(), 23);
    const struct {
        int index;
        const char* name;
        std::int32_t id;
    } rows[] = {{0, "Name", 0},         {5, "OldPaddocks", 5},
                {13, "Area", 13},       {14, "InitialFarmlet", 14},
                {15, "Paddocks", 15},   {17, "LifetimeID", 24},
                {18, "SortIndex", 25},  {19, "Decay", 26},
                {20, "Irrigation", 27}, {21, "Fertilisers", 28},
                {22, "Covers", 29}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(table.Row(row.index).Name, row.name);
        EXPECT_EQ(table.Row(row.index).ID, row.id);
    }
    for (const ChildRow& row : table.Rows()) EXPECT_TRUE(row.ID < 17 || row.ID > 23) << row.Name;
}

}  // namespace
}  // namespace verdane::test
