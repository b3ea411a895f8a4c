// The contract report of a mob headless, on the standard farm System 2 of the season from June
// 2020: the table chosen by the contract's kind, the fee by age or calendar month, the number a
// charge rests on by ownership, the name column of a renamed mob, the weight-gain table with part
// of the mob off the farm, and the page's reach from a mob's menu.
#include "screens/23-financial/FrameContractReport.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "ContractScreenTestSupport.h"
#include "finance/AgewiseContract.h"
#include "finance/MonthlyContract.h"
#include "finance/SimpleContract.h"
#include "herd/EventList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Relocate.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/TransactionField.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

// Each test sets a mob up with or without a contract, hands it to the view through show and reads
// the report back as cell texts. The group index picks the table: 0 is the note, 1 grazing, 2
// weight gain and 3 dry matter. A data row is a month of the farm calendar's display range, row 0
// being June 2020. Most expected texts are worked out from the mob's own period sets, so a test
// pins where a column gets its number rather than a literal. A change made after show needs
// view.Refresh before the cells are read.
constexpr int FeeCol = 5;

class ContractReport : public ContractFarmTest {
protected:
    // The body runs before the view and the base fixture's farm are destroyed, so the tidy-up
    // still finds the mob that was shown.
    ~ContractReport() override { view.TidyUp(); }
    void show(TMob& shown) { view.SetSelObject(&shown); }
    RAdudIvaruvGroup& group(int index) { return view.FairReport().GetGroups(index); }
    std::string data(int g, int col, int row) {
        return contractCellText(group(g).Data(), col, row);
    }
    // The total table is read at row 0, so the caller gives just a group and a column.
    std::string total(int g, int col) { return contractCellText(group(g).Total(), col, 0); }
    std::string header(int g, int col, int row) {
        return contractCellText(group(g).ColHeader(), col, row);
    }
    // The report's row numbers index this same list, which is why a row can be turned into a month
    // code here.
    TMonthList& months() { return m_farm.FarmCal()->Display()->Months(); }
    TAgewiseContract& byAge(TContractList& list) {
        // The cast is unchecked, so the list passed in must be one that makes by-age contracts.
        auto& contract = static_cast<TAgewiseContract&>(addContract(list, "By age"));
        // Fee k is 10 + k, so that every band reads apart.
        for (int i = 0; i < TAgewiseContract::FeeCount; ++i) contract.SetGrazingFee(i, 10.0f + i);
        return contract;
    }
    // Looks the month up by its code across all units. The result is dereferenced unchecked, so
    // the row must be a displayed month for which the mob has a period set.
    TMobPeriodSet& mobMonth(TMob& m, int row) {
        return *m.MobPeriods().AllUnits().GetMonthByCode(months().GetMonth(row)->Code(), 0);
    }

    TFrameContractReport view;
};

TEST_F(ContractReport, AMobWithoutAContractShowsTheNote) {
    show(mob("Heifer Calves"));
    EXPECT_EQ(view.Contract(), nullptr);
    EXPECT_EQ(view.Title().PageName(), "Contract Report");
    EXPECT_EQ(view.Title().HelpPage(), "contractrep");
    EXPECT_EQ(view.FairReport().SelGroup(), TFrameContractReport::NoteGroup);
    EXPECT_EQ(data(0, 0, 0), "(Not a contract mob)");
    EXPECT_TRUE(group(0).IncludeWhenPrinting);
    // A table that was not chosen must stay out of both the printout and the export, not merely
    // off the screen.
    EXPECT_FALSE(group(1).IncludeWhenPrinting);
    EXPECT_FALSE(group(1).IncludeWhenExporting);
}

TEST_F(ContractReport, AGrazedOffMobsFeeSwitchesToTheLastBandFromTheMonthItIsTwo) {
    TMob& heifers = mob("1-Year Heifers");
    ASSERT_EQ(heifers.Ownership(), TOwnership::osGrazedOff);
    // Starting at 18 months puts the step to 24 inside the displayed range but after its first
    // row, which the check on switched relies on.
    heifers.SetStartAge(18);
    auto& contract = byAge(contracts().ByAge());
    heifers.SetContractOff(&contract);
    show(heifers);
    EXPECT_EQ(view.Title().PageName(), "Grazing Contract");
    ASSERT_EQ(view.FairReport().SelGroup(), TFrameContractReport::GrazingGroup);
    EXPECT_TRUE(group(1).IncludeWhenPrinting);
    EXPECT_TRUE(group(1).IncludeWhenExporting);
    EXPECT_FALSE(group(0).IncludeWhenPrinting);
    EXPECT_FALSE(group(2).IncludeWhenExporting);
    ASSERT_EQ(group(1).Data().RowCount(), months().Count());
    EXPECT_EQ(header(1, 5, 0), "$/hd/week");
    EXPECT_EQ(header(1, 6, 0), "$ Total");
    int switched = -1;
    int shownFees = 0;
    for (int row = 0; row < months().Count(); ++row) {
        SCOPED_TRACE(row);
        const std::int32_t code = months().GetMonth(row)->Code();
        const float age = heifers.GetAge1(code);
        EXPECT_EQ(data(1, 1, row), months().GetMonth(row)->ShortCaption());
        EXPECT_EQ(data(1, 2, row), FormatFloat("0", age));
        TMobPeriodSet& set = mobMonth(heifers, row);
        // A month without animals must leave its fee blank, and its number and weeks are not
        // compared.
        if (set.AvgNumber() <= 0) {
            EXPECT_EQ(data(1, FeeCol, row), "");
            continue;
        }
        ++shownFees;
        // Band 0 covers the ages up to 4 months, so the band is the rounded age less 4, capped at
        // 20 from 24 months. Age 18 gives band 14 and a fee of 24.00, 23 gives 29.00, and 23.5
        // rounds to 24 and gives 30.00. The formula holds from 4 months upwards.
        const long band = std::lround(age) >= 24 ? 20 : std::lround(age) - 4;
        if (band == 20 && switched < 0) switched = row;
        EXPECT_EQ(data(1, FeeCol, row), FormatFloat("0.00", 10.0 + static_cast<double>(band)));
        EXPECT_EQ(data(1, 3, row), FormatFloat("0.0", set.AvgNumber()));
        // The column is in weeks, so a set with 30 days reads 4.3.
        EXPECT_EQ(data(1, 4, row), FormatFloat("0.0", set.Days() / 7.0));
    }
    // Without this the loop would also pass for a mob that is empty in each month.
    EXPECT_GT(shownFees, 3);
    // Row 0 would mean that the mob was already two at the start, and the change of band would go
    // untested.
    EXPECT_GT(switched, 0) << "the mob turns two within the range";
    // Grazed off: the total fee per head per week is the grazing cost over head-weeks.
    EXPECT_NE(total(1, FeeCol), "");
    EXPECT_EQ(total(1, 1), "Total");
}

TEST_F(ContractReport, AMixedAgeMobShowsMAAndTheLastBandThroughout) {
    TMob& cows = mob("Cows");
    ASSERT_TRUE(cows.MixedAge());
    cows.SetContractOff(&byAge(contracts().ByAge()));
    show(cows);
    for (int row = 0; row < months().Count(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(data(1, 2, row), "MA");
        if (mobMonth(cows, row).AvgNumber() > 0) {
            // The last of the 21 bands is index 20, so its fee is 10 + 20.
            EXPECT_EQ(data(1, FeeCol, row), "30.00");
        }
    }
}

TEST_F(ContractReport, AByMonthFeeFollowsTheCalendarMonth) {
    TMob& heifers = mob("1-Year Heifers");
    auto& contract = static_cast<TMonthlyContract&>(addContract(contracts().ByMonth(), "Month"));
    // The quarter is exact in a float, so the text matches the one formatted from a double below,
    // and the twelve fees all differ.
    for (int m = 1; m <= 12; ++m) contract.SetMonthlyFee(m, static_cast<float>(m) + 0.25f);
    heifers.SetContractOff(&contract);
    show(heifers);
    int shown = 0;
    for (int row = 0; row < months().Count(); ++row) {
        if (mobMonth(heifers, row).AvgNumber() <= 0) continue;
        ++shown;
        // A month code is the year times 100 plus the month: 202006 leaves 6, so June's fee reads
        // 6.25.
        const int month = months().GetMonth(row)->Code() % 100;
        EXPECT_EQ(data(1, FeeCol, row), FormatFloat("0.00", month + 0.25)) << row;
    }
    EXPECT_GT(shown, 3);
}

// Half of the cows are sent off the farm for October and brought back in November.
class ContractReportOffFarm : public ContractReport {
protected:
    // The events go in before the test body runs, so the period sets and the report both see the
    // cows split in October.
    ContractReportOffFarm() {
        TMob& cows = mob("Cows");
        auto& away = static_cast<TRelocate&>(*cows.Events().AddEvent(TRelocate::Info));
        away.SetEventDate(EncodeDate(2020, 10, 1));
        away.SetDirection(TRelocateDirection::rdSendOff);
        // The measure makes the value below a percentage of the mob, so 50 is half of the cows and
        // not 50 head.
        away.SetMeasure(TRelocateMeasure::rmPctTotal);
        away.SetValue(50);
        auto& back = static_cast<TRelocate&>(*cows.Events().AddEvent(TRelocate::Info));
        back.SetEventDate(EncodeDate(2020, 11, 1));
        back.SetDirection(TRelocateDirection::rdBringBack);
        // Bringing all of them back needs no value.
        back.SetMeasure(TRelocateMeasure::rmAll);
    }
    // Counted from June as row 0, October is row 4.
    static constexpr int October = 4;
};

TEST_F(ContractReportOffFarm, ANormalMobIsChargedOnItsNumberOffTheFarm) {
    TMob& cows = mob("Cows");
    ASSERT_EQ(cows.Ownership(), TOwnership::osNormal);
    cows.SetContractOff(&byAge(contracts().ByAge()));
    show(cows);
    TMobPeriodSet& october = mobMonth(cows, October);
    // Guards the comparison below, which would prove little if the move had left nobody off the
    // farm.
    ASSERT_GT(october.AvgNumberOffFarm(), 0);
    EXPECT_EQ(data(1, 3, October), FormatFloat("0.0", october.AvgNumberOffFarm()));
    // A month with all of them at home charges nothing.
    EXPECT_EQ(data(1, 3, 0), "");
    // With normal ownership the total fee stays blank although October is charged, unlike the
    // grazed-off mob above, whose total must not be blank.
    EXPECT_EQ(total(1, FeeCol), "");
    EXPECT_EQ(total(1, 3),
              FormatFloat("0.0", cows.MobPeriods().AllUnits().Display().AvgNumberOffFarm()));
}

TEST_F(ContractReportOffFarm, WeightGainCountsTheAnimalsOffTheFarmAndAveragesOverThemAll) {
    TMob& cows = mob("Cows");
    auto& contract = static_cast<TSimpleContract&>(addContract(contracts().ByWeightGain(), "LWG"));
    contract.SetValue(1.5f);
    cows.SetContractOff(&contract);
    show(cows);
    EXPECT_EQ(view.Title().PageName(), "Weight Gain Contract");
    ASSERT_EQ(view.FairReport().SelGroup(), TFrameContractReport::WeightGainGroup);
    EXPECT_EQ(header(2, 2, 0), "Start/Incoming");
    EXPECT_EQ(header(2, 3, 1), "Avg. kg/head");
    EXPECT_EQ(header(2, 9, 0), "$/kg");

    TMobPeriodSet& october = mobMonth(cows, October);
    // The share of the mob that is away, about one half here. The report scales its head counts by
    // it.
    const float f = october.AvgNumberOffFarm() / october.AvgNumber();
    ASSERT_NEAR(f, 0.5, 0.05);
    const TStockSubData& stock = cows.StockPeriods()
                                     .AllUnits()
                                     .GetMonthByCode(months().GetMonth(October)->Code(), 0)
                                     ->Data()
                                     .InclOffFarm();
    // Incoming animals are those at the month's start plus transfers in and purchases; the
    // outgoing side mirrors this with the final stock, transfers out and sales.
    const float inCount =
        stock.Initial().Count() + stock.TransferIn().Count() + stock.Bought().Count();
    const float inWeight =
        stock.Initial().TotLiveWt() + stock.TransferIn().TotLiveWt() + stock.Bought().TotLiveWt();
    const float outCount =
        stock.Final().Count() + stock.TransferOut().Count() + stock.Sold().Count();
    const float outWeight =
        stock.Final().TotLiveWt() + stock.TransferOut().TotLiveWt() + stock.Sold().TotLiveWt();
    ASSERT_GT(inCount, 0);
    EXPECT_EQ(data(2, 2, October), FormatFloat(",0", f * inCount));
    // The total weight is that of the whole mob and is not scaled by f, unlike the head count
    // beside it.
    EXPECT_EQ(data(2, 4, October), FormatFloat(",0", inWeight));
    // Weight and count are both unscaled here, so the average is a true weight per head.
    EXPECT_EQ(data(2, 3, October), FormatFloat(",0", inWeight / inCount));
    // Dividing by the scaled count would about double the average, as f is near 0.5. This keeps
    // the two readings apart.
    EXPECT_NE(data(2, 3, October), FormatFloat(",0", inWeight / (f * inCount)));
    EXPECT_EQ(data(2, 5, October), FormatFloat(",0", f * outCount));
    EXPECT_EQ(data(2, 6, October), FormatFloat(",0", outWeight / outCount));
    EXPECT_EQ(data(2, 8, October), FormatFloat(",0", outWeight - inWeight));
    EXPECT_EQ(data(2, 9, October), "1.50");
    // All at home in June: no numbers, no averages, no price.
    EXPECT_EQ(data(2, 2, 0), "");
    EXPECT_EQ(data(2, 3, 0), "");
    EXPECT_EQ(data(2, 9, 0), "");
    EXPECT_EQ(total(2, 9), "1.50");
}

TEST_F(ContractReport, ADryMatterMobOfNormalOwnershipShowsNoCentsPerKg) {
    TMob& cows = mob("Cows");
    auto& contract = static_cast<TMonthlyContract&>(addContract(contracts().ByDMMonth(), "DM"));
    for (int m = 1; m <= 12; ++m) contract.SetMonthlyFee(m, 20);
    cows.SetContractOn(&contract);
    show(cows);
    EXPECT_EQ(view.Title().PageName(), "DM Eaten Contract");
    ASSERT_EQ(view.FairReport().SelGroup(), TFrameContractReport::DryMatterGroup);
    EXPECT_EQ(header(3, 3, 0), "Days  ");
    EXPECT_EQ(header(3, 6, 0), "c/kgDM");
    // Makes sure that feed was eaten, so the zero price below comes from the ownership and not
    // from an empty total.
    ASSERT_GT(cows.MobPeriods().AllUnits().Display().TotalDM(), 0);
    EXPECT_EQ(total(3, 6), "0");
    EXPECT_EQ(total(3, 3), FormatFloat("0", cows.MobPeriods().AllUnits().Display().Days()));
    EXPECT_EQ(data(3, 3, 0), FormatFloat("0", mobMonth(cows, 0).Days()));
    EXPECT_EQ(data(3, 5, 0),
              FormatFloat("0.0", mobMonth(cows, 0).GetAvgDailyDMPerHead(TEnergyFactor::efTotal)));
}

TEST_F(ContractReport, AMobRenamedInMarchShowsTheNameColumnWithTwoRotatedNames) {
    TMob& heifers = mob("1-Year Heifers");
    heifers.SetContractOff(&byAge(contracts().ByAge()));
    show(heifers);
    // The name column exists even while the mob has a single name; a width of zero hides it.
    EXPECT_EQ(askStatementCell(group(1).Data(), 0, 0)->ColWidth, 0.0);
    EXPECT_EQ(header(1, 1, 0), "Date");
    EXPECT_EQ(askStatementCell(group(1).ColHeader(), 1, 0)->RowSpan, 2);

    // The new name holds from March 2021 on, and the refresh after it lets the report pick up the
    // second name.
    heifers.Names().SetByCode(202103, "In-calf Heifers");
    view.Refresh();
    // Nine months on from June 2020. It serves both as the row of the second name and as the
    // length of the first name's span.
    const int march = 9;
    ASSERT_EQ(months().GetMonth(march)->Code(), 202103);
    // With the name column showing, the date heading moves from column 1 to column 0 and spans
    // both.
    const auto head = askStatementCell(group(1).ColHeader(), 0, 0);
    EXPECT_EQ(head->Text(), "Date");
    EXPECT_EQ(head->ColSpan, 2);
    EXPECT_EQ(head->RowSpan, 2);
    const auto first = askStatementCell(group(1).Data(), 0, 0);
    EXPECT_EQ(first->Text(), "1-Year Heifers");
    EXPECT_TRUE(first->RotateText);
    // The first name covers rows 0 to 8, June to February.
    EXPECT_EQ(first->RowSpan, march);
    EXPECT_EQ(first->ColWidth, 0.5);
    const auto second = askStatementCell(group(1).Data(), 0, march);
    EXPECT_EQ(second->Text(), "In-calf Heifers");
    EXPECT_EQ(second->RowSpan, months().Count() - march);
    // A row inside a span has no text of its own; the name stands in the span's first row.
    EXPECT_EQ(data(1, 0, march + 1), "");
    const auto totalName = askStatementCell(group(1).Total(), 0, 0);
    EXPECT_EQ(totalName->Text(), "Total");
    EXPECT_EQ(totalName->ColSpan, 2);
}

TEST_F(ContractReport, IsReachedFromAMobsMenuByItsPageName) {
    bool listed = false;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::Mob))
        if (std::string(row.Caption) == "Contract") listed = true;
    EXPECT_TRUE(listed);
    const TDisplayFrameController controller;
    const TFrameDisplayClass* found = controller.FrameByName(&mob("Cows"), -1, "Contract");
    // The addresses are compared, so the lookup must return the page's one class record and not a
    // lookalike.
    ASSERT_EQ(found, &TFrameContractReport::Class());
    ASSERT_TRUE(found->Create);
    // The created page lives until the end of this statement, which is long enough for a check of
    // its type.
    EXPECT_NE(dynamic_cast<TFrameContractReport*>(found->Create().get()), nullptr);
}

}  // namespace
}  // namespace verdane::test
