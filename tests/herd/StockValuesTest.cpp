/*
 * Checks that the values of a stock data tree go into a flat store and come back unchanged, and
 * that periods keeping only such values give the same results as periods keeping full trees. A
 * tree is filled leaf by leaf, stored, loaded into another tree and compared both by its leaves
 * and by its text keys. A period lends a tree to a callback through withData, and keeps one once
 * Data() has been called. The same steps are therefore run on a list of each kind and the outcomes
 * compared.
 */
#include "herd/StockValues.h"

#include "../model/ResultStandIns.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/MaxField.h"
#include "model/SimpleField1.h"
#include "model/TransactionField.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Every value a stock tree holds, found through the nodes' own children and parts (not
// through the values' walk), each handed to visit with its setter.
using StockLeafVisit = std::function<void(float value, const std::function<void(float)>& set)>;

// Declared ahead because this walk and the one for intakes call each other.
void eachStockLeaf(TDataNode& node, const StockLeafVisit& visit);

// The order is fixed as eaten before removed and ME before DM, so two trees walked this way can be
// compared position by position.
void eachIntakeLeaf(TIntakeField& intake, const StockLeafVisit& visit) {
    for (TIntakeSubField* part : {&intake.Eaten(), &intake.Removed()})
        for (TSimpleField1* leaf : {&part->ME(), &part->DM()}) eachStockLeaf(*leaf, visit);
}

void eachStockLeaf(TDataNode& node, const StockLeafVisit& visit) {
    // The order of the checks matters, since the first match returns. A compound field is also a
    // simple field, so if the plain check came first, its start and finish would be missed.
    if (auto* diet = dynamic_cast<TDietField*>(&node)) {
        for (TIntakeField* intake : {&diet->Pasture(), &diet->Supplement(), &diet->Deficit()})
            eachIntakeLeaf(*intake, visit);
        visit(diet->MainPct(), [diet](float v) { diet->SetMainPct(v); });
        visit(diet->BoughtPct(), [diet](float v) { diet->SetBoughtPct(v); });
        return;
    }
    if (auto* compound = dynamic_cast<TCompoundField*>(&node)) {
        for (TSimpleField* part :
             {static_cast<TSimpleField*>(compound), &compound->Start(), &compound->Finish()})
            visit(part->Total(), [part](float v) { part->SetTotal(v); });
        return;
    }
    if (auto* field = dynamic_cast<TSimpleField1*>(&node)) {
        visit(field->Total(), [field](float v) { field->SetTotal(v); });
        visit(field->storedPerGrazeHa1(), [field](float v) { field->setStoredPerGrazeHa1(v); });
        return;
    }
    if (auto* field = dynamic_cast<TSimpleField*>(&node)) {
        visit(field->Total(), [field](float v) { field->SetTotal(v); });
        return;
    }
    if (auto* field = dynamic_cast<TMaxField*>(&node)) {
        visit(field->Value(), [field](float v) { field->SetValue(v); });
        return;
    }
    if (auto* field = dynamic_cast<TTransactionField*>(&node)) {
        visit(field->Count(), [field](float v) { field->SetCount(v); });
        visit(field->TotLiveWt(), [field](float v) { field->SetTotLiveWt(v); });
        visit(field->TotCarcWt(), [field](float v) { field->SetTotCarcWt(v); });
        visit(field->TotWoolWt(), [field](float v) { field->SetTotWoolWt(v); });
        return;
    }
    // What is left is a container without values of its own. A child may be null and is then
    // passed over.
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (TDataNode* child = node.GetChild(i)) eachStockLeaf(*child, visit);
}

std::vector<float> stockLeaves(TStockData& tree) {
    std::vector<float> values;
    eachStockLeaf(tree, [&values](float value, const auto&) { values.push_back(value); });
    return values;
}

// A different value in every leaf, from seed.
void fillStockLeaves(TStockData& tree, float seed) {
    int k = 0;
    eachStockLeaf(tree, [&k, seed](float, const std::function<void(float)>& set) {
        // With a seed of 1.5 the first leaf gets 1.5 + 3.25 + 0.125 = 4.875. The remainder repeats
        // after 23 leaves, but the last term keeps them apart: leaf 24 gets 1.5 + 3.25 + 3 = 7.75.
        ++k;
        set(seed + static_cast<float>(k % 23) * 3.25f + static_cast<float>(k) * 0.125f);
    });
}

// Every key of the tree with what it answers, one per line.
std::string stockKeyValues(const TStockData& tree) {
    std::ostringstream keys;
    tree.ListAllColumns(keys, "", "", false);
    std::istringstream lines(keys.str());
    std::string key;
    std::string all;
    // Reading by line can leave a carriage return on the key, and the lookup would then be for a
    // different name.
    while (std::getline(lines, key)) {
        while (!key.empty() && (key.back() == '\r' || key.back() == '\n')) key.pop_back();
        // The string is new for each key, so a key that sets nothing shows as empty and not with
        // the value of the key before it.
        std::string value;
        tree.StringByName(key, value);
        all += key + "=" + value + "\n";
    }
    return all;
}

TEST(StockValues, EveryValueOfATreeComesBackIntoAFreshTree) {
    TStockData tree(nullptr);
    tree.SetDays(12.0f);
    fillStockLeaves(tree, 1.5f);
    tree.setStoredGrazeArea(41.5f);
    tree.SetIntact(true);
    const std::vector<float> filled = stockLeaves(tree);
    // This ties the walk over the nodes to the store's own count, so a field added to the tree but
    // not to the store fails here.
    ASSERT_EQ(filled.size(), static_cast<std::size_t>(TStockValues::ValueCount));

    TStockValues values;
    values.storeFrom(tree);
    // The new tree is given no days, area or intact mark, so what is found below must have come
    // out of the store.
    TStockData fresh(nullptr);
    values.loadInto(fresh);
    EXPECT_EQ(stockLeaves(fresh), filled);
    EXPECT_EQ(fresh.storedGrazeArea(), 41.5f);
    EXPECT_TRUE(fresh.Intact());
    EXPECT_EQ(fresh.storedDays(), 12.0f);
    // The days have to reach the nested fields as well as the root.
    EXPECT_EQ(fresh.OnFarm().All().Demand().Pasture().Eaten().DM().storedDays(), 12.0f);
    EXPECT_EQ(stockKeyValues(fresh), stockKeyValues(tree));

    // Renewing empties the store and gives it a new length. It is loaded into the tree filled just
    // before, which shows that old values are overwritten with zeros and the intact mark is taken
    // away. The stored grazing area becomes -1, not 0.
    values.renew(30.0f);
    values.loadInto(fresh);
    EXPECT_EQ(stockLeaves(fresh), std::vector<float>(filled.size(), 0.0f));
    EXPECT_EQ(fresh.storedGrazeArea(), -1.0f);
    EXPECT_FALSE(fresh.Intact());
    EXPECT_EQ(fresh.InclOffFarm().Final().storedDays(), 30.0f);
}

// Two lists of stock periods over the same dates: one whose periods keep their values only, one
// whose periods made their trees before anything was done to them.
struct TwoStockLists {
    TwoStockLists() {
        farm.setRun(202103, 12);
        // Both lists have the same owner, so results that need a denominator divide by the same
        // figures in both.
        owner.denominators.values = {{'A', 120.0f}, {'F', 100.0f}, {'E', 90.0f}, {'M', 50.0f}};
    }
    TStockPeriod& add(TStockPeriodList& list, std::int32_t first, std::int32_t last, float seed) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        // The kind of list is told by its address. Data() leaves a tree with the period, while
        // withData only lends one for the length of the callback, after which the period is back
        // to plain values.
        if (&list == &trees)
            fillStockLeaves(period.Data(), seed);
        else
            period.withData([seed](TStockData& data) { fillStockLeaves(data, seed); });
        return period;
    }
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TStockPeriodList values{&owner};
    TStockPeriodList trees{&owner};
};

std::string periodKeyValues(TStockPeriodList& list) {
    std::string all;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        // Reading through a const period uses the const form of withData, which leaves the period
        // without a tree.
        const auto& period = static_cast<const TStockPeriod&>(*list.GetItem(i));
        all += std::to_string(period.StartDateInt()) + "-" + std::to_string(period.EndDateInt());
        all += period.withData([](const TStockData& data) { return stockKeyValues(data); });
    }
    return all;
}

TEST(StockPeriod, PeriodsHoldingValuesCombineAsPeriodsHoldingTrees) {
    TwoStockLists f;
    for (TStockPeriodList* list : {&f.values, &f.trees}) {
        SCOPED_TRACE(list == &f.trees ? "trees" : "values");
        TStockPeriod& march = f.add(*list, day(2021, 3, 1), day(2021, 3, 31), 2.0f);
        TStockPeriod& april = f.add(*list, day(2021, 4, 1), day(2021, 4, 30), 7.0f);
        TStockPeriod& inside = f.add(*list, day(2021, 5, 1), day(2021, 5, 10), 3.0f);
        TStockPeriod& renewed = f.add(*list, day(2021, 5, 11), day(2021, 5, 31), 5.0f);
        // A source inside the target reads its start and finish rates off the target's days.
        april.addDataFrom(inside);
        // AddAfter provides the period that takes the second part, right behind the first so that
        // the list stays in date order. It is the fifth item counted below.
        march.Split(day(2021, 3, 12), list->AddAfter(march));
        inside.copyScaledDataFrom(april, 0.75f);
        // Renew comes before the add, so the seeded values are gone and the period holds only what
        // it gets from the first one, already shortened by the split.
        renewed.Renew();
        renewed.addDataFrom(march);
        list->RefreshSets();
        list->SetIntact(true);
    }
    EXPECT_EQ(f.values.GetItemCount(), 5);
    EXPECT_EQ(periodKeyValues(f.values), periodKeyValues(f.trees));
    EXPECT_EQ(stockKeyValues(f.values.All().Data()), stockKeyValues(f.trees.All().Data()));
    EXPECT_EQ(f.values.All().MaxNumber(), f.trees.All().MaxNumber());
    EXPECT_EQ(f.values.All().MaxDailyDMPerFarmHa(), f.trees.All().MaxDailyDMPerFarmHa());
    EXPECT_EQ(f.values.AvgNumberBetween('M', day(2021, 3, 5), day(2021, 5, 20), true),
              f.trees.AvgNumberBetween('M', day(2021, 3, 5), day(2021, 5, 20), true));
    // Had any step left a tree in one of these periods, the comparisons above would partly have
    // set trees against trees.
    for (int i = 0; i < f.values.GetItemCount(); ++i)
        EXPECT_FALSE(static_cast<TStockPeriod&>(*f.values.GetItem(i)).holdsTree()) << i;
}

TEST(StockPeriod, ATreeAskedForDuringWorkOnTheValuesStaysWithThePeriod) {
    TwoStockLists f;
    TStockPeriod& period = f.add(f.values, day(2021, 3, 1), day(2021, 3, 31), 2.0f);
    // The seeded figure is read first, to show at the end that 5 is not what the period held from
    // the start.
    const float milk =
        period.withData([](TStockData& data) { return data.OnFarm().GrossMilk().Total(); });
    period.withData([&](TStockData& lent) {
        lent.OnFarm().GrossMilk().SetTotal(5.0f);
        // Work on the same period inside the work sees the same tree.
        period.withData([&](TStockData& inner) { EXPECT_EQ(&inner, &lent); });
        // Asking for the data in the middle of a loan hands over the lent tree itself and not a
        // second one. The 5 written before is therefore kept, and the reference remains valid
        // after the callback.
        EXPECT_EQ(&period.Data(), &lent);
    });
    ASSERT_TRUE(period.holdsTree());
    EXPECT_EQ(period.Data().OnFarm().GrossMilk().Total(), 5.0f);
    EXPECT_NE(milk, 5.0f);

    TStockPeriod& other = f.add(f.values, day(2021, 4, 1), day(2021, 4, 30), 4.0f);
    // Without a call to Data() the change goes back into the values when the callback ends, and no
    // tree stays. That has to be checked before the last line, because Data() makes the period
    // hold one.
    other.withData([](TStockData& lent) { lent.OnFarm().GrossMilk().SetTotal(6.0f); });
    EXPECT_FALSE(other.holdsTree());
    EXPECT_EQ(other.Data().OnFarm().GrossMilk().Total(), 6.0f);
}

}  // namespace
}  // namespace verdane::test
