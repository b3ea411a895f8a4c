#include "herd/StockData.h"

#include "../model/ResultStandIns.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "model/DietField.h"
#include "model/FilterTypes.h"
#include "model/MaxField.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A run from March 2021 with one stock list over a stand-in owner.
struct StockFixture {
    // The run is set once the members exist. They are built in declaration order, and each takes
    // the address of the one before, so farm, owner and list must keep this order.
    StockFixture() { farm.setRun(202103, 12); }
    // Both dates are inclusive, so 1 to 10 March is 10 days. Tests hold several of the returned
    // references at once, which relies on a later Add leaving earlier periods in place.
    TStockPeriod& add(std::int32_t first, std::int32_t last) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        return period;
    }
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TStockPeriodList list{&owner};
};

TEST(StockSubData, EveryKeyOfTheThirtyOneReachesItsField) {
    TStockData data(nullptr);
    TStockSubData& branch = data.OnFarm();
    const struct {
        const char* key;
        const TDataNode* field;
    } rows[] = {
        {"Initial", &branch.Initial()},
        {"Final", &branch.Final()},
        {"DMPot", &branch.DMPot()},
        {"DMK", &branch.DMK()},
        {"DMWaste", &branch.DMWaste()},
        {"MinCov", &branch.MinCov()},
        {"LiveWt", &branch.LiveWt()},
        {"BodyWtGain", &branch.BodyWtGain()},
        {"GrossMilk", &branch.GrossMilk()},
        {"GrossMilkFat", &branch.GrossMilkFat()},
        {"GrossMilkProtein", &branch.GrossMilkProtein()},
        {"GrossMilkSolids", &branch.GrossMilkSolids()},
        {"Bought", &branch.Bought()},
        {"Sold", &branch.Sold()},
        {"Born", &branch.Born()},
        {"Died", &branch.Died()},
        {"TransferIn", &branch.TransferIn()},
        {"TransferOut", &branch.TransferOut()},
        {"AgeIn", &branch.AgeIn()},
        {"AgeOut", &branch.AgeOut()},
        {"Colostrum", &branch.Colostrum()},
        {"NumMilked", &branch.NumMilked()},
        {"BCS", &branch.BCS()},
        {"NumZevare", &branch.NumZevare()},
        {"MaxMilkers", &branch.MaxMilkers()},
        {"NumTAD", &branch.NumTAD()},
        {"NumOAD", &branch.NumOAD()},
        {"NumDry", &branch.NumDry()},
        {"Lact", &branch.Lact()},
        {"Dry", &branch.Dry()},
        {"All", &branch.All()},
    };
    // The count is asserted first because the loop below indexes the table by child number. Index,
    // name and accessor must all lead to the same object, so the table's order is the order of the
    // children; moving a field in the tree means moving its row.
    ASSERT_EQ(branch.ChildCount(), 31);
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(branch.GetChildName(i), rows[i].key);
        EXPECT_EQ(branch.GetChild(i), rows[i].field);
        EXPECT_EQ(branch.GetChildByName(rows[i].key), rows[i].field);
    }
    EXPECT_EQ(data.GetChildByName("OnFarm"), &data.OnFarm());
    EXPECT_EQ(data.GetChildByName("InclOffFarm"), &data.InclOffFarm());
    EXPECT_EQ(branch.All().GetChildByName("Number"), &branch.All().Number());
    EXPECT_EQ(branch.All().GetChildByName("Demand"), &branch.All().Demand());
    // Initial and Final are the same kind of field as Sold and differ by a marker, which decides
    // how they are shared when a period is split.
    EXPECT_TRUE(branch.Initial().IsInitial());
    EXPECT_TRUE(branch.Final().IsFinal());
    EXPECT_FALSE(branch.Sold().IsInitial() || branch.Sold().IsFinal());
    EXPECT_TRUE(data.OnFarm().OnFarm());
    EXPECT_FALSE(data.InclOffFarm().OnFarm());
}

TEST(StockSubData, CountsAtEachPositionAndTheHeadDenominator) {
    StockFixture f;
    TStockPeriod& period = f.add(day(2021, 3, 1), day(2021, 3, 10));
    TStockSubData& branch = period.Data().InclOffFarm();
    // Totals are written as daily value times the 10 days, so 100 * 10 reads back as a count of
    // 100. Start and Finish hold their figures in the same way.
    branch.All().Number().SetTotal(100 * 10);
    branch.All().Number().Start().SetTotal(90 * 10);
    branch.All().Number().Finish().SetTotal(110 * 10);
    branch.NumTAD().SetTotal(60 * 10);
    branch.NumTAD().Start().SetTotal(50 * 10);
    branch.NumOAD().SetTotal(20 * 10);
    branch.NumOAD().Finish().SetTotal(25 * 10);
    branch.NumDry().Start().SetTotal(7 * 10);
    branch.NumMilked().SetTotal(75 * 10);
    branch.NumZevare().Finish().SetTotal(70 * 10);
    branch.MaxMilkers().SetValue(85);
    branch.Lact().Number().SetTotal(80 * 10);
    branch.DMPot().SetTotal(16000);

    EXPECT_FLOAT_EQ(branch.GetLactCount(TPeriodPos::ppMean), 80);
    // At the ends of the period the lactating count comes from NumTAD and NumOAD: 50 from the
    // first at the start, 25 from the second at the finish, with the partner left unset in both
    // cases.
    EXPECT_FLOAT_EQ(branch.GetLactCount(TPeriodPos::ppStart), 50);
    EXPECT_FLOAT_EQ(branch.GetLactCount(TPeriodPos::ppFinish), 25);
    EXPECT_FLOAT_EQ(branch.GetDryCount(TPeriodPos::ppStart), 7);
    EXPECT_FLOAT_EQ(branch.GetHeadCount(TPeriodPos::ppStart), 90);
    EXPECT_FLOAT_EQ(branch.GetHeadCount(TPeriodPos::ppFinish), 110);
    // The head count of the whole data comes from the branch including off farm; the on-farm
    // branch is empty here, as the later check on Any() shows.
    EXPECT_FLOAT_EQ(period.Data().GetHeadCount(TPeriodPos::ppMean), 100);
    // The peak of 85 is a plain value and not a total, so it is not divided by the 10 days. The
    // current milkers are a total: 750 / 10 = 75.
    EXPECT_FLOAT_EQ(branch.GetMilkerCount(TPeriodPos::ppStart), 85);
    EXPECT_FLOAT_EQ(branch.GetCurrentMilkerCount(TPeriodPos::ppMean), 75);
    EXPECT_FLOAT_EQ(branch.GetZevareCount(TPeriodPos::ppFinish), 70);
    EXPECT_TRUE(branch.Any());
    EXPECT_FALSE(period.Data().OnFarm().Any());

    // 'H' of a branch is its All group's, of a group its own; 'T' is 1; others go to the owner.
    EXPECT_FLOAT_EQ(branch.DMPot().DailyPerHead(), 16);
    EXPECT_FLOAT_EQ(branch.Lact().GetDenom('H'), 80);
    EXPECT_FLOAT_EQ(branch.Lact().Number().GetDailyByCode('T'), 80);
    f.owner.denominators.values['F'] = 50;
    EXPECT_FLOAT_EQ(branch.Lact().GetDenom('F'), 50);
    ASSERT_FALSE(f.owner.denominators.calls.empty());
    // The owner is asked with the dates of the period, so its answer can depend on them. The
    // recorded call proves that 50 came from there and not from the tree.
    EXPECT_EQ(f.owner.denominators.calls.back(),
              (DenomCall{'F', day(2021, 3, 1), day(2021, 3, 10), -1}));
}

TEST(StockSubData, WeightChangesScaleAndNonEmptyDays) {
    StockFixture f;
    TStockPeriod& full = f.add(day(2021, 3, 1), day(2021, 3, 10));
    TStockPeriod& empty = f.add(day(2021, 3, 11), day(2021, 3, 20));
    TStockPeriod& offOnly = f.add(day(2021, 3, 21), day(2021, 3, 31));
    TStockSubData& branch = full.Data().OnFarm();
    branch.All().Number().SetAllTotals(10 * 10);
    offOnly.Data().InclOffFarm().All().Number().SetAllTotals(4 * 11);
    full.Data().InclOffFarm().All().Number().SetAllTotals(10 * 10);
    const struct {
        TTransactionField* field;
        float live;
        float carcass;
    } rows[] = {{&branch.Sold(), 1000, 500},       {&branch.Final(), 4000, 2000},
                {&branch.TransferOut(), 300, 150}, {&branch.AgeOut(), 20, 10},
                {&branch.Initial(), 3500, 1750},   {&branch.Bought(), 600, 300},
                {&branch.TransferIn(), 100, 50},   {&branch.AgeIn(), 10, 5}};
    for (const auto& row : rows) {
        row.field->SetTotLiveWt(row.live);
        row.field->SetTotCarcWt(row.carcass);
    }
    // What left or remained, less what was there or came in: 5320 - 4210 = 1110 live and 2660 -
    // 2105 = 555 carcass. Each carcass figure is half its live one, so mixing up the two would
    // show.
    EXPECT_FLOAT_EQ(branch.LiveWtChange(), 1000 + 4000 + 300 + 20 - 3500 - 600 - 100 - 10);
    EXPECT_FLOAT_EQ(branch.CarcassWtChange(), 500 + 2000 + 150 + 10 - 1750 - 300 - 50 - 5);

    EXPECT_FLOAT_EQ(branch.NonEmptyDays(), 10);
    EXPECT_FLOAT_EQ(empty.Data().OnFarm().NonEmptyDays(), 0);
    f.list.RefreshSets();
    f.list.SetIntact(true);
    TStockData& all = f.list.All().Data();
    // After RefreshSets the set over the list counts only days with stock, branch by branch. On
    // farm that is the first period's 10; including off farm, the last period adds its 11 days,
    // making 21. The middle period adds nothing to either.
    EXPECT_FLOAT_EQ(all.OnFarm().NonEmptyDays(), 10);
    EXPECT_FLOAT_EQ(all.InclOffFarm().NonEmptyDays(), 21);
    EXPECT_FLOAT_EQ(TStockData(nullptr).OnFarm().NonEmptyDays(), 0);

    branch.ScaleBy(0.5f);
    EXPECT_FLOAT_EQ(branch.All().Number().Total(), 50);
    EXPECT_FLOAT_EQ(branch.Sold().TotLiveWt(), 500);
    // Set after the first scaling, so only the factor 0.25 applies: 80 becomes 20. It shows that
    // scaling reaches fields several levels down.
    branch.All().Demand().Pasture().Eaten().DM().SetTotal(80);
    branch.ScaleBy(0.25f);
    EXPECT_FLOAT_EQ(branch.All().Demand().Pasture().Eaten().DM().Total(), 20);
}

TEST(StockData, LocationsParentListAndClear) {
    StockFixture f;
    TStockPeriod& period = f.add(day(2021, 3, 1), day(2021, 3, 31));
    TStockData& data = period.Data();
    EXPECT_EQ(&data.GetByLocation(TIntakeLocation::ilAll), &data.InclOffFarm());
    EXPECT_EQ(&data.GetByLocation(TIntakeLocation::ilOnFarm), &data.OnFarm());
    try {
        data.GetByLocation(TIntakeLocation::ilOffFarm);
        // Reached only if the call above did not throw, since there is no branch for off farm
        // alone.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "invalid location GetByLocation");
    }
    EXPECT_EQ(data.ParentList(), &f.list);
    f.list.RefreshSets();
    EXPECT_EQ(f.list.TPeriodList::All().Count(), 1);
    // The qualified call picks the base class's All(), whose result has to be cast down to reach
    // its stock data. Data held by a set finds the same list as data held by a period.
    EXPECT_EQ(static_cast<TStockPeriodSet&>(f.list.TPeriodList::All()).Data().ParentList(),
              &f.list);
    EXPECT_EQ(TStockData(nullptr).ParentList(), nullptr);

    data.InclOffFarm().Born().SetCount(4);
    data.OnFarm().GrossMilk().SetTotal(900);
    data.SetIntact(true);
    // Clear drops the figures and the intact mark, but the marker that makes a field the initial
    // one belongs to the structure and survives.
    data.Clear();
    EXPECT_FALSE(data.Intact());
    EXPECT_FLOAT_EQ(data.InclOffFarm().Born().Count(), 0);
    EXPECT_FLOAT_EQ(data.OnFarm().GrossMilk().Total(), 0);
    EXPECT_TRUE(data.OnFarm().Initial().IsInitial());
}

TEST(StockData, WithoutAParentListEveryAreaIsZero) {
    TStockData data(nullptr);
    EXPECT_EQ(data.GetGrazeArea(TPeriodPos::ppMean), 0.0f);
    EXPECT_EQ(data.GetFarmArea(TPeriodPos::ppStart), 0.0f);
    EXPECT_EQ(data.GetTotalArea(TPeriodPos::ppFinish), 0.0f);
    // A list without an area source answers 0 as well.
    StockFixture f;
    TStockData& listed = f.add(day(2021, 3, 1), day(2021, 3, 31)).Data();
    EXPECT_EQ(listed.GetFarmArea(TPeriodPos::ppMean), 0.0f);
    EXPECT_EQ(listed.GetGrazeArea(TPeriodPos::ppMean), 0.0f);
}

// Every figure of the tree under node, in walk order; with seed set, each is first set to the
// next value of the seed.
void figuresOf(TDataNode& node, std::vector<float>& out, float* seed = nullptr) {
    // With a seed, each call moves the shared counter on by 0.75 and returns it, so no two figures
    // are alike and a swapped pair would show. Multiples of 0.75 of this size are exact in a
    // float. Without a seed the present value is written back unchanged, which is why the node
    // cannot be const.
    const auto value = [&](float current) { return seed ? (*seed += 0.75f) : current; };
    if (auto* moves = dynamic_cast<TTransactionField*>(&node)) {
        moves->SetCount(value(moves->Count()));
        moves->SetTotLiveWt(value(moves->TotLiveWt()));
        moves->SetTotCarcWt(value(moves->TotCarcWt()));
        moves->SetTotWoolWt(value(moves->TotWoolWt()));
        out.insert(out.end(),
                   {moves->Count(), moves->TotLiveWt(), moves->TotCarcWt(), moves->TotWoolWt()});
    } else if (auto* peak = dynamic_cast<TMaxField*>(&node)) {
        peak->SetValue(value(peak->Value()));
        out.push_back(peak->Value());
    } else if (auto* diet = dynamic_cast<TDietField*>(&node)) {
        diet->SetMainPct(value(diet->MainPct()));
        diet->SetBoughtPct(value(diet->BoughtPct()));
        out.insert(out.end(), {diet->MainPct(), diet->BoughtPct()});
        // The three parts of a diet are walked here by hand, as are the start and finish rates of
        // a compound field below, in addition to the child loop at the end. A new kind of field
        // needs its own branch, or its figures go unchecked.
        for (TIntakeField* part : {&diet->Pasture(), &diet->Supplement(), &diet->Deficit()})
            figuresOf(*part, out, seed);
    } else if (auto* field = dynamic_cast<TSimpleField*>(&node)) {
        field->SetTotal(value(field->Total()));
        out.push_back(field->Total());
        if (auto* compound = dynamic_cast<TCompoundField*>(&node))
            for (TSimpleField* rate : {&compound->Start(), &compound->Finish()}) {
                rate->SetTotal(value(rate->Total()));
                out.push_back(rate->Total());
            }
    }
    for (int i = 0; i < node.GetChildCount(); ++i) figuresOf(*node.GetChild(i), out, seed);
}

TEST(StockData, AScaledCopyIsACopyThenAScaleOfEveryFigure) {
    StockFixture f;
    TStockData& source = f.add(day(2021, 3, 1), day(2021, 3, 10)).Data();
    TStockData& copied = f.add(day(2021, 3, 11), day(2021, 3, 20)).Data();
    TStockData& scaled = f.add(day(2021, 3, 21), day(2021, 3, 31)).Data();
    std::vector<float> seeded;
    float seed = 0.0f;
    figuresOf(source, seeded, &seed);
    // Figures the copies must overwrite.
    figuresOf(copied, seeded, &seed);
    figuresOf(scaled, seeded, &seed);
    // Guards against a walk that finds next to nothing, in which case the comparisons below would
    // pass on empty lists.
    ASSERT_GT(seeded.size(), 300u);

    for (const float factor : {0.37f, 1.0f, 0.0f}) {
        SCOPED_TRACE(factor);
        copied.CopyFrom(source);
        copied.ScaleBy(factor);
        // The comparison is exact, with no tolerance, so the one-step form has to round like a
        // copy followed by a scale. Factor 1 must give back the source bit for bit, and each pass
        // reads the source again to make sure it was not altered.
        scaled.CopyScaledFrom(source, factor);
        std::vector<float> expected;
        std::vector<float> actual;
        figuresOf(copied, expected);
        figuresOf(scaled, actual);
        EXPECT_EQ(actual, expected);
        std::vector<float> original;
        figuresOf(source, original);
        if (factor == 1.0f) {
            EXPECT_EQ(actual, original);
        }
    }
}

// The day count each node of the tree under node stores, in walk order, the diets' parts and
// the compound fields' rates included.
void daysOf(const TDataNode& node, std::vector<float>& out) {
    out.push_back(node.Days());
    if (const auto* diet = dynamic_cast<const TDietField*>(&node)) {
        for (const TIntakeField* part : {&diet->Pasture(), &diet->Supplement(), &diet->Deficit()})
            daysOf(*part, out);
        // The total of a diet is derived and has no figure in the other walker, but it stores a
        // day count of its own that can go stale.
        out.push_back(diet->Total().Days());
    } else if (const auto* compound = dynamic_cast<const TCompoundField*>(&node)) {
        out.insert(out.end(), {compound->Start().Days(), compound->Finish().Days()});
    }
    for (int i = 0; i < node.GetChildCount(); ++i) daysOf(*node.GetChild(i), out);
}

TEST(StockPeriod, RenewLeavesTheFiguresAndDaysOfANewPeriod) {
    StockFixture f;
    TStockPeriod& renewed = f.add(day(2021, 3, 1), day(2021, 3, 10));
    std::vector<float> seeded;
    float seed = 0.0f;
    figuresOf(renewed.Data(), seeded, &seed);
    ASSERT_GT(seeded.size(), 200u);
    renewed.Data().SetIntact(true);
    // Days other than the period's, down to single leaves and a diet's derived total.
    renewed.Data().SetDays(3.0f);
    // The result is not used. The total is read while the days stand at 3, so one worked out now
    // would carry 3 and must be put right by Renew.
    renewed.Data().OnFarm().All().Demand().Total();
    renewed.Data().InclOffFarm().Dry().Number().Start().SetDays(7.0f);
    renewed.Data().OnFarm().Lact().Demand().Pasture().Eaten().ME().SetDays(2.0f);
    renewed.Data().InclOffFarm().BCS().Finish().SetDays(5.0f);
    renewed.Data().OnFarm().Sold().SetDays(4.0f);
    renewed.Renew();

    // The comparison period is added only after renewing and has the same dates, so a difference
    // can only come from what was left behind in the renewed one.
    TStockPeriod& fresh = f.add(day(2021, 3, 1), day(2021, 3, 10));
    std::vector<float> expected;
    std::vector<float> actual;
    figuresOf(fresh.Data(), expected);
    figuresOf(renewed.Data(), actual);
    EXPECT_EQ(actual, std::vector<float>(expected.size(), 0.0f));
    EXPECT_EQ(actual, expected);
    EXPECT_FALSE(renewed.Data().Intact());
    EXPECT_TRUE(renewed.Data().OnFarm().Initial().IsInitial());
    EXPECT_TRUE(renewed.Data().InclOffFarm().Final().IsFinal());
    std::vector<float> expectedDays;
    std::vector<float> actualDays;
    daysOf(fresh.Data(), expectedDays);
    daysOf(renewed.Data(), actualDays);
    EXPECT_EQ(actualDays, expectedDays);
    // Comparing with a new period alone would miss a fault common to both, so the day counts are
    // also checked against the 10 days of the dates. The 3, 7, 2, 5 and 4 set above must all be
    // gone.
    EXPECT_EQ(actualDays, std::vector<float>(expectedDays.size(), 10.0f));
}

TEST(StockPeriod, SplitKeepsTheFirstAndLastDaysSharesOfEveryField) {
    StockFixture f;
    TStockPeriod& period = f.add(day(2021, 3, 1), day(2021, 3, 10));
    TStockSubData& branch = period.Data().OnFarm();
    branch.All().Number().SetTotal(1000);
    branch.All().Number().Start().SetTotal(800);
    branch.All().Number().Finish().SetTotal(1200);
    branch.GrossMilk().SetTotal(500);
    branch.All().Demand().Supplement().Eaten().DM().SetTotal(300);
    branch.Initial().SetCount(90);
    branch.Final().SetCount(110);
    branch.Sold().SetCount(20);

    // The receiving period must be in the list, right after the one being split, before Split
    // fills it; that keeps the list in date order.
    TStockPeriod& into = f.list.AddAfter(period);
    // The given date opens the second part: 1 to 4 March makes 4 days and 5 to 10 March makes 6.
    // The new day counts must also reach the fields, or daily values would be divided by the old
    // 10.
    period.Split(day(2021, 3, 5), into);
    EXPECT_EQ(period.StartDateInt(), day(2021, 3, 1));
    EXPECT_EQ(period.EndDateInt(), day(2021, 3, 4));
    EXPECT_EQ(into.StartDateInt(), day(2021, 3, 5));
    EXPECT_EQ(into.EndDateInt(), day(2021, 3, 10));
    EXPECT_EQ(period.Days(), 4);
    EXPECT_EQ(into.Days(), 6);
    EXPECT_FLOAT_EQ(period.Data().Days(), 4);
    EXPECT_FLOAT_EQ(into.Data().OnFarm().GrossMilk().Days(), 6);
    const TStockSubData& second = into.Data().OnFarm();
    // Totals are shared by days: 500 * 4 / 10 = 200 and 300 for the milk, 300 * 4 / 10 = 120 and
    // 180 for the supplement.
    EXPECT_FLOAT_EQ(branch.GrossMilk().Total(), 200);
    EXPECT_FLOAT_EQ(second.GrossMilk().Total(), 300);
    EXPECT_FLOAT_EQ(branch.All().Demand().Supplement().Eaten().DM().Total(), 120);
    EXPECT_FLOAT_EQ(second.All().Demand().Supplement().Eaten().DM().Total(), 180);
    // The number rises from 800 at the start to 1200 at the finish, so only the sum of the parts
    // is pinned down here, not the share of each.
    EXPECT_FLOAT_EQ(branch.All().Number().Total() + second.All().Number().Total(), 1000);
    // The opening stays whole in the first part, the closing in the last; a sale is shared.
    EXPECT_FLOAT_EQ(branch.Initial().Count(), 90);
    EXPECT_FLOAT_EQ(second.Final().Count(), 110);
    // The 20 sold are divided like a total over days, 20 * 4 / 10 = 8 and 12, so no head is lost
    // or counted twice.
    EXPECT_FLOAT_EQ(branch.Sold().Count(), 8);
    EXPECT_FLOAT_EQ(second.Sold().Count(), 12);
    EXPECT_EQ(f.list.GetItemCount(), 2);
    EXPECT_EQ(f.list.GetItem(1), &into);
}

}  // namespace
}  // namespace verdane::test
