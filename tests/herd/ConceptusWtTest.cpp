/*
 * Checks the conceptus weight table in two steps: first the percentage of birth weight held for a
 * day, then the kilograms made from that percentage and a birth weight.
 */
#include "herd/ConceptusWt.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(ConceptusWt, TableGrowsFromNothingToNearlyTwiceTheBirthWeight) {
    const TConceptusWt& table = ConceptusWtTable();
    // Day 12 is the last at 0 % and day 13 the first at 1 %, so this loop and the first row below
    // fix the step from both sides.
    for (int d = 0; d <= 12; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(table.Percent(d), 0);
        EXPECT_EQ(table.ConceptusWt(d, 40), 0.0f);
    }
    struct Row {
        int day;
        int percent;
    };
    for (const Row row :
         {Row{13, 1}, {50, 5}, {100, 14}, {150, 32}, {200, 65}, {250, 127}, {279, 184}}) {
        SCOPED_TRACE(row.day);
        EXPECT_EQ(table.Percent(row.day), row.percent);
    }
}

TEST(ConceptusWt, WeightIsTheBirthWeightShareInsidePregnancyOnly) {
    const TConceptusWt& table = ConceptusWtTable();
    struct Row {
        const char* name;
        int day;
        float birthWt;
        float kg;
    };
    // Birth weight times percent: 40 at 184 % is 73.6 and 35 at 14 % is 4.9. Days 280 and -1 give
    // 0, not an error.
    for (const Row& row : {Row{"last day", 279, 40, 73.6f},
                           {"day 100", 100, 35, 4.9f},
                           {"after term", 280, 40, 0},
                           {"before mating", -1, 40, 0},
                           {"no birth weight", 200, 0, 0}}) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(table.ConceptusWt(row.day, row.birthWt), row.kg);
    }
}

}  // namespace
}  // namespace verdane::test
