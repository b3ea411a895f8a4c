#include "stock/VarovizoClassList.h"

#include "StockFixture.h"
#include "platform/rtl/Error.h"
#include "stock/MobClass.h"
#include "stock/StockCatalogues.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

int indexOf(const TVarovizoClass* c) {
    return c ? c->Index() : -1;
}

int expectedIndex(const std::string& cell) {
    return cell == "nil" ? -1 : toInt(cell);
}

TEST(VarovizoClass, EveryClassAnswersItsNamePluralAndCode) {
    const auto rows = readFixture("reporting-classes.txt");
    ASSERT_EQ(rows.size(), 82u);
    ASSERT_EQ(VarovizoClasses().Count(), 82);
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(0) + " " + row.at(2));
        const TVarovizoClass& c = *VarovizoClasses().GetItem(toInt(row.at(0)));
        EXPECT_EQ(c.Index(), toInt(row.at(0)));
        EXPECT_EQ(c.Name(), row.at(2));
        EXPECT_EQ(c.PluralName(), row.at(3));
        EXPECT_EQ(c.Code(), row.at(4));
    }
    TVarovizoClass outside(82);
    EXPECT_EQ(outside.Name(), "");
    EXPECT_EQ(outside.Code(), "0000");
    outside.SetAsInteger(34);
    EXPECT_EQ(outside.Code(), "0310");
    EXPECT_THROW(VarovizoClasses().GetItem(82), Error);
}

// Every category and sex type, against the finder table (nil where the sex has no row).
TEST(VarovizoClassList, FindersByCategoryAndSex) {
    const auto rows = readFixture("reporting-class-bands.txt");
    for (int category = 0; category < 7; ++category) {
        for (int sex = 0; sex < SexTypeCount; ++sex) {
            TMobClass mobClass(nullptr);
            mobClass.SetCategory(static_cast<TVarovizoCategory>(category));
            mobClass.Sex().SetSex(static_cast<TSexType>(sex));
            const FixtureRow* match = nullptr;
            for (const FixtureRow& row : rows) {
                if (toCategory(row.at(0)) != mobClass.Category()) continue;
                for (const std::string& cell : splitCells(row.at(1), ','))
                    if (toSex(cell) == mobClass.Sex().Sex()) match = &row;
            }
            SCOPED_TRACE("category " + std::to_string(category) + " sex " + std::to_string(sex));
            const int birth = match ? expectedIndex(match->at(2)) : -1;
            const int year1 = match ? expectedIndex(match->at(3)) : -1;
            const int year2 = match ? expectedIndex(match->at(4)) : -1;
            const int adult = match ? expectedIndex(match->at(5)) : -1;
            EXPECT_EQ(indexOf(VarovizoClasses().FindBirthClass(mobClass)), birth);
            EXPECT_EQ(indexOf(VarovizoClasses().Find1YrClass(mobClass)), year1);
            EXPECT_EQ(indexOf(VarovizoClasses().Find2YrClass(mobClass)), year2);
            EXPECT_EQ(indexOf(VarovizoClasses().FindAdultClass(mobClass)), adult);
        }
    }
}

TEST(VarovizoClassList, BreedingStagsReportAsBreedingStagInEveryBand) {
    struct Row {
        TVarovizoCategory category;
        TSexType sex;
        int stag;
    } rows[] = {{TVarovizoCategory::lcRed, TSexType::sxStag, 56},
                {TVarovizoCategory::lcWapiti, TSexType::sxStag, 66},
                {TVarovizoCategory::lcOther, TSexType::sxMixedDeer, 76}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stag);
        TMobClass mobClass(nullptr);
        mobClass.SetCategory(row.category);
        mobClass.Sex().SetSex(row.sex);
        mobClass.SetIsBreeding(true);
        EXPECT_EQ(indexOf(VarovizoClasses().FindBirthClass(mobClass)), row.stag);
        EXPECT_EQ(indexOf(VarovizoClasses().Find1YrClass(mobClass)), row.stag);
        EXPECT_EQ(indexOf(VarovizoClasses().Find2YrClass(mobClass)), row.stag);
        EXPECT_EQ(indexOf(VarovizoClasses().FindAdultClass(mobClass)), row.stag);
    }
    TMobClass red(nullptr);
    red.SetCategory(TVarovizoCategory::lcRed);
    red.Sex().SetSex(TSexType::sxStag);
    EXPECT_EQ(VarovizoClasses().FindBirthClass(red)->Name(), "Weaner Stag");
    EXPECT_EQ(VarovizoClasses().Find1YrClass(red)->Name(), "Yearling Stag");
    EXPECT_EQ(VarovizoClasses().FindAdultClass(red)->Name(), "MA Stag");
    // Breeding hinds and breeding flock rams keep the table's class.
    red.SetIsBreeding(true);
    red.Sex().SetSex(TSexType::sxHind);
    EXPECT_EQ(indexOf(VarovizoClasses().FindAdultClass(red)), 52);
    TMobClass flock(nullptr);
    flock.Sex().SetSex(TSexType::sxRam);
    flock.SetIsBreeding(true);
    EXPECT_EQ(indexOf(VarovizoClasses().FindAdultClass(flock)), 6);
}

TEST(VarovizoClassList, MixedFlockReportsAsRams) {
    TMobClass flock(nullptr);
    flock.Sex().SetSex(TSexType::sxMixedSheep);
    EXPECT_EQ(VarovizoClasses().FindBirthClass(flock)->Name(), "Ram Lamb/Hogget");
    EXPECT_EQ(VarovizoClasses().Find1YrClass(flock)->Name(), "2th Ram");
    EXPECT_EQ(VarovizoClasses().FindAdultClass(flock)->Name(), "MA Ram");
}

TEST(VarovizoClassList, FindByNameTakesTheLastMatch) {
    struct Row {
        const char* text;
        int expected;
    } rows[] = {{"MA Ewe", 12},   {"MA Mixed", 79}, {"Heifer Calves", 42},
                {"Dry Cows", 34}, {"MA Hinds", 72}, {"Nothing", -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(indexOf(VarovizoClasses().FindByName(row.text)), row.expected);
    }
}

}  // namespace
}  // namespace verdane::test
