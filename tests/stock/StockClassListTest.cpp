/*
 * Checks the catalogue of 47 stock classes and the finders that search it. A TStockClass is an
 * index whose name, sex, species and defaults come from the catalogue row of that number. The
 * tests compare the rows and the age-band finders with fixture tables, then try indexes, sexes and
 * names that match nothing.
 */
#include "stock/StockClassList.h"

#include "StockFixture.h"
#include "platform/rtl/Error.h"
#include "stock/StockCatalogues.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(StockClass, EveryClassAnswersItsCatalogueRow) {
    const auto rows = readFixture("stock-classes.txt");
    // Both counts are checked before the loop, because a fixture that lost rows would otherwise
    // pass with fewer classes tested.
    ASSERT_EQ(rows.size(), 47u);
    ASSERT_EQ(StockClasses().Count(), 47);
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(0) + " " + row.at(1));
        // The first cell is the class index, which is also its position in the list and its
        // integer value.
        const TStockClass& c = *StockClasses().GetItem(toInt(row.at(0)));
        EXPECT_EQ(c.Index(), toInt(row.at(0)));
        EXPECT_EQ(c.AsInteger(), toInt(row.at(0)));
        EXPECT_EQ(c.Name(), row.at(1));
        EXPECT_EQ(c.PluralName(), row.at(2));
        EXPECT_EQ(c.AgeCaption(), row.at(3));
        EXPECT_EQ(c.Sex(), toSex(row.at(4)));
        EXPECT_EQ(c.Species(), toSpecies(row.at(5)));
        EXPECT_EQ(c.DBIndex(), toInt(row.at(6)));
        EXPECT_EQ(c.DefaultLwt(), toFloat(row.at(7)));
        EXPECT_EQ(c.DefaultAge2(), toInt(row.at(8)));
        EXPECT_EQ(c.CanAge(), yes(row.at(9)));
    }
}

TEST(StockClass, IndexOutsideTheCatalogue) {
    // The catalogue runs from 0 to 46, so -1 and 47 are the nearest values outside it. Such a
    // class can still be built and asked; it answers as a sheep ewe that can age, with zero
    // defaults.
    for (int index : {-1, 47, 1000}) {
        SCOPED_TRACE(index);
        TStockClass c(index);
        EXPECT_EQ(c.Name(), "");
        EXPECT_EQ(c.AgeCaption(), "");
        EXPECT_EQ(c.Sex(), TSexType::sxEwe);
        EXPECT_EQ(c.Species(), TSpecies::spSheep);
        EXPECT_EQ(c.DBIndex(), 0);
        EXPECT_EQ(c.DefaultLwt(), 0.0f);
        EXPECT_EQ(c.DefaultAge2(), 0);
        EXPECT_TRUE(c.CanAge());
    }
    TStockClass c(0);
    // Changing the integer makes the same object answer as another class: 40 is the dairy cow. The
    // list itself is stricter, as GetItem() throws for 47.
    c.SetAsInteger(40);
    EXPECT_EQ(c.Name(), "Cow");
    EXPECT_EQ(c.Species(), TSpecies::spDairy);
    EXPECT_THROW(StockClasses().GetItem(47), Error);
}

TEST(StockClassList, AgeBandFindersByTable) {
    const auto rows = readFixture("stock-class-bands.txt");
    ASSERT_EQ(rows.size(), 14u);
    const TStockClassList& list = StockClasses();
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(0));
        const TSexType sex = toSex(row.at(0));
        // The result is used without a null check, so each of the 14 sexes must have a class in
        // all five bands.
        EXPECT_EQ(list.FindBirthClass(sex)->Index(), toInt(row.at(1)));
        EXPECT_EQ(list.Find1YrClass(sex)->Index(), toInt(row.at(2)));
        EXPECT_EQ(list.Find2YrClass(sex)->Index(), toInt(row.at(3)));
        EXPECT_EQ(list.Find3YrClass(sex)->Index(), toInt(row.at(4)));
        EXPECT_EQ(list.FindAdultClass(sex)->Index(), toInt(row.at(5)));
        // Every band of a sex gives a class of that sex.
        EXPECT_EQ(list.Find3YrClass(sex)->Sex(), sex);
    }
    // 14 is one past the last sex. The finders then return null, and callers must test for it.
    const auto outside = static_cast<TSexType>(14);
    EXPECT_EQ(list.FindBirthClass(outside), nullptr);
    EXPECT_EQ(list.Find1YrClass(outside), nullptr);
    EXPECT_EQ(list.Find2YrClass(outside), nullptr);
    EXPECT_EQ(list.Find3YrClass(outside), nullptr);
    EXPECT_EQ(list.FindAdultClass(outside), nullptr);
}

TEST(StockClassList, FinderExamples) {
    EXPECT_EQ(StockClasses().FindAdultClass(TSexType::sxMixedDeer)->Name(), "Mixed Deer");
    // The bands need not all be different classes. A stag has a class of its own at three years, a
    // hind is then already "Hind", and an ewe is "Ewe" at two.
    EXPECT_EQ(StockClasses().Find3YrClass(TSexType::sxStag)->Name(), "3-Year Stag");
    EXPECT_EQ(StockClasses().Find3YrClass(TSexType::sxHind)->Name(), "Hind");
    EXPECT_EQ(StockClasses().Find2YrClass(TSexType::sxEwe)->Name(), "Ewe");
    EXPECT_EQ(StockClasses().Find1YrClass(TSexType::sxMixedBeef)->Index(), 35);
}

// Names repeat across species, and the highest index wins: "Cow" gives 40, the dairy one. Case
// matters, so "ewe" finds nothing, while the plural "3-Year Stags" finds 28.
TEST(StockClassList, FindByNameTakesTheLastMatchOfNameOrPlural) {
    struct Row {
        const char* text;
        int expected;
    } rows[] = {{"Heifer Calf", 37},  {"Heifer Calves", 37}, {"Cow", 40},
                {"Ewes", 2},          {"Mixed Sheep", 34},   {"Mixed Cattle", 46},
                {"Stag", 29},         {"ewe", -1},           {"", -1},
                {"3-Year Stags", 28}, {"Bulls", 44}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const TStockClass* found = StockClasses().FindByName(row.text);
        EXPECT_EQ(found ? found->Index() : -1, row.expected);
    }
}

}  // namespace
}  // namespace verdane::test
