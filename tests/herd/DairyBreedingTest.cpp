/*
 * Exercises the four breeding methods a farm holds: their defaults, the limits on their
 * percentages, the notifications a change sends, and their legacy, JSON and tagged forms. Tests
 * that need farm data around the methods build a TFarm, while the others use a small owner that
 * counts the calls reaching it. The round trips write from one object, read into another and
 * compare the output of both, so a field lost on either side shows up as a difference. The last
 * test follows the costs on into the expense plans.
 */
#include "herd/DairyBreeding.h"

#include "../farm/FarmTestSupport.h"
#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYearLists.h"
#include "stock/StockAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// An owner that counts the whole-farm touches and the changes reaching it.
class BreedingFarm : public TStoreObject, public StockFarmAccess {
public:
    BreedingFarm() : TStoreObject(nullptr) {}
    TBVYearLists& BVYears() override { return FBVYears; }
    TBVYears* WorkingPlanBV() override { return nullptr; }
    // Counted apart from Change(), because a refused percentage must still raise a change, while
    // the touch count shows that construction leaves the farm alone.
    void TouchAll() override { ++touches; }
    void TouchFinancial() override {}
    bool FarmReference() const override { return false; }
    int PriceIndex() const override { return 0; }
    void SetPriceIndex(int) override {}
    int ContextRegion() const override { return 0; }
    bool ContextSouthIsland() const override { return false; }
    int FarmDairyRegion() const override { return 0; }
    bool AnyEnterprisePricesWith(const TPrice&) const override { return false; }
    // Counts first and then passes the change on to the base class, so the normal notification
    // still takes place.
    void Change() override {
        ++changes;
        TStoreObject::Change();
    }
    int touches = 0;
    int changes = 0;

private:
    TBVYearLists FBVYears{this};
};

struct MethodRow {
    const char* name;
    TBreedingType type;
    float cost;
    float conception;
    float female;
    const char* abbrev;
    const char* caption;
};

// The order matters: row i is compared with GetByIndex(i), so a row moved here fails even when its
// values are right.
const MethodRow kMethods[] = {
    {"Natural", TBreedingType::btNM, 0, 60, 50, "NM", "Natural"},
    {"AI", TBreedingType::btAI, 25, 60, 50, "AI", "Artificial Insemination"},
    {"ET", TBreedingType::btET, 250, 50, 50, "ET", "Embryo Transfer"},
    {"Sexed", TBreedingType::btSS, 50, 30, 90, "Sexed", "Sexed Semen"},
};

TEST(DairyBreeding, ANewFarmHasTheDefaultMethodsInOrder) {
    TFarm farm(nullptr);
    TDairyBreeding& breeding = farm.Breeding();
    EXPECT_EQ(breeding.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const MethodRow& row = kMethods[i];
        SCOPED_TRACE(row.name);
        TBreedingMethod* method = breeding.GetByIndex(i);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(&breeding.GetByType(row.type), method);
        EXPECT_EQ(method->BreedingType(), row.type);
        EXPECT_EQ(method->CostNotUsed().NZD(), row.cost);
        EXPECT_EQ(method->ConceptionPct(), row.conception);
        EXPECT_EQ(method->FemalePct(), row.female);
        EXPECT_EQ(method->Abbrev(), row.abbrev);
        EXPECT_EQ(method->Caption(), row.caption);
        // Child names are numbered from one here, while GetByIndex counts from zero, so method 0
        // has child name 1.
        EXPECT_EQ(breeding.GetChildName(i + 1), row.name);
    }
    // Both ends just past the four methods give a null pointer, which callers have to check for.
    EXPECT_EQ(breeding.GetByIndex(4), nullptr);
    EXPECT_EQ(breeding.GetByIndex(-1), nullptr);
}

// The defaults are amounts in New Zealand dollars whatever the display currency.
TEST(DairyBreeding, DefaultsAreStoredAsNZDAndLeaveTheFirstFemaleSharesAlone) {
    BreedingFarm farm;
    TDairyBreeding breeding(&farm);
    // These three values differ from the defaults, so the checks below can tell a reset from a
    // value left alone: AI conception goes from 10 back to 60 and the sexed female share from 70
    // to 90, but the natural share stays at 40.
    breeding.Natural().SetFemalePct(40);
    breeding.AI().SetConceptionPct(10);
    breeding.Sexed().SetFemalePct(70);
    {
        // The guard covers SetDefaults alone. If the defaults were taken as display amounts, the
        // stored currency or the 250 for ET would come out different.
        const DisplayCurrencyGuard usd(TCurrency::cUSD);
        breeding.SetDefaults();
    }
    EXPECT_EQ(breeding.AI().CostNotUsed().StoredCurrency(), TCurrency::cNZD);
    EXPECT_EQ(breeding.ET().CostNotUsed().StoredValue(), 250.0f);
    EXPECT_EQ(breeding.AI().ConceptionPct(), 60.0f);
    EXPECT_EQ(breeding.Natural().FemalePct(), 40.0f);
    EXPECT_EQ(breeding.Sexed().FemalePct(), 90.0f);
}

TEST(DairyBreeding, PercentagesOutsideZeroToHundredAreRefused) {
    // The value kept is either the new one or the 45 set beforehand: 100 and 0 are accepted as
    // limits, while 100.5 and -1 leave 45 in place.
    struct Row {
        float value;
        float kept;
    } const rows[] = {{100, 100}, {0, 0}, {100.5f, 45}, {-1, 45}, {55.5f, 55.5f}};
    BreedingFarm farm;
    TDairyBreeding breeding(&farm);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // Both setters have the same signature, so one loop puts them through the same limits by
        // member pointer.
        for (auto set : {&TBreedingMethod::SetConceptionPct, &TBreedingMethod::SetFemalePct}) {
            TBreedingMethod& method = breeding.ET();
            (method.*set)(45);
            // Taken after the 45 is set, so the later comparison counts just the notifications of
            // the value under test.
            const int changes = farm.changes;
            (method.*set)(row.value);
            const float stored = set == &TBreedingMethod::SetConceptionPct ? method.ConceptionPct()
                                                                           : method.FemalePct();
            EXPECT_EQ(stored, row.kept);
            EXPECT_GT(farm.changes, changes);  // a refusal still tells the views
        }
    }
}

TEST(DairyBreeding, AChangeTouchesTheWholeFarmButBuildingDoesNot) {
    BreedingFarm farm;
    TDairyBreeding breeding(&farm);
    EXPECT_EQ(farm.touches, 0);
    breeding.Sexed().SetFemalePct(80);
    EXPECT_EQ(farm.touches, 1);
    // Resetting the defaults may touch the farm more than once, so the check asks for an increase
    // and not for an exact number.
    breeding.SetDefaults();
    EXPECT_GT(farm.touches, 1);
}

TEST(DairyBreeding, LegacyRecordIs56BytesAndRoundTrips) {
    BreedingFarm farm;
    TDairyBreeding source(&farm);
    source.AI().SetConceptionPct(42);
    source.Natural().SetFemalePct(48);
    source.ET().SetCostNotUsed(300);
    MemoryStream s;
    source.WriteStream(s);
    ASSERT_EQ(s.Size(), 56u);
    s.Seek(0);
    // The record opens with the number of methods as a 32-bit integer, which leaves 52 of the 56
    // bytes for the four methods. The peek moves the position, hence the second Seek before the
    // real read.
    EXPECT_EQ(s.ReadInt32(), 4);
    s.Seek(0);
    TDairyBreeding copy(&farm);
    copy.ReadStream(s);
    EXPECT_EQ(s.Position(), 56u);
    EXPECT_EQ(copy.AI().ConceptionPct(), 42.0f);
    EXPECT_EQ(copy.Natural().FemalePct(), 48.0f);
    EXPECT_EQ(copy.ET().CostNotUsed().NZD(), 300.0f);
    EXPECT_EQ(copy.Sexed().FemalePct(), 90.0f);
    MemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());

    // Six bytes short of the full 56, so the read runs out inside the record and must throw
    // instead of accepting a partial one.
    MemoryStream cut(std::vector<std::uint8_t>(s.Bytes().begin(), s.Bytes().begin() + 50));
    EXPECT_THROW(copy.ReadStream(cut), FileError);
}

TEST(DairyBreeding, EveryFormRoundTrips) {
    TFarm farm(nullptr);
    farm.Breeding().Sexed().SetConceptionPct(35);
    farm.Breeding().ET().SetFemalePct(55);
    const std::string json = farm.Breeding().ToJSON();
    // The JSON key lowers just the first letter of the name, giving aI; readers of saved files
    // depend on that spelling.
    EXPECT_NE(json.find("\"aI\""), std::string::npos);
    EXPECT_EQ(json.find("\"name\""), std::string::npos);  // a blank name is left out
    TFarm other(nullptr);
    MemoryStream s(json);
    other.Breeding().ReadJSON(s);
    EXPECT_EQ(other.Breeding().Sexed().ConceptionPct(), 35.0f);
    EXPECT_EQ(other.Breeding().ET().FemalePct(), 55.0f);
    EXPECT_EQ(other.Breeding().ToJSON(), json);

    MemoryStream tagged;
    farm.Breeding().WriteStream2(tagged);
    tagged.Seek(0);
    TFarm third(nullptr);
    third.Breeding().ReadStream2(tagged);
    EXPECT_EQ(third.Breeding().ToJSON(), json);
}

// Files older than version 6602 copy the methods' retired costs into every user plan's model.
TEST(DairyBreeding, ModelPricesTakeTheRetiredCosts) {
    TFarm farm(nullptr);
    farm.Breeding().AI().SetCostNotUsed(31);
    farm.Breeding().Natural().SetCostNotUsed(4);
    TExpensePlanList& plans = farm.ExpensePlans();
    TExpensePlan& plan = *plans.FindOrCreateByName("Own", false);
    // The plan needs a year before the update runs, since the costs are written into the model
    // that belongs to a year.
    plan.Years().AddBlankYear();
    plans.UpdateModelPrices();
    TExpenseBreeding& model = plan.Years().GetYear(0)->Model().Breeding();
    // AI and natural carry the costs set above, while ET and sexed semen were left alone and so
    // bring their defaults of 250 and 50.
    EXPECT_EQ(model.AI().Value(), 31.0f);
    EXPECT_EQ(model.ET().Value(), 250.0f);
    EXPECT_EQ(model.Sexed().Value(), 50.0f);
    EXPECT_EQ(model.Natural().Value(), 4.0f);
}

}  // namespace
}  // namespace verdane::test
