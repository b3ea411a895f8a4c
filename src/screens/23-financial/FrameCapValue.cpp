/*
 * Shows opening and closing capital value and the change between them, one line per farm,
 * enterprise or mob, with a total. Refresh works out what is selected, settles the sharing choice
 * and has one of three fill methods build m_lines and m_total. The cell callbacks then read those
 * stored lines when the report asks for a cell, so they calculate no money themselves. Anything
 * that alters the lines must also reset the row count and invalidate the report, as Refresh does
 * at its end.
 */
#include "screens/23-financial/FrameCapValue.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/AggregatePlan.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/FeedFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCapValue::Class() {
    return DeclareFrameDisplayClass<TFrameCapValue>("TFrameCapValue", TFrameStatement::Class(),
                                                    {"Capital Value", {}, 212});
}

namespace {

double capValueMob(TMob& mob, TPeriodPos when) {
    return mob.MobPeriods().AllUnits().Display().GetCapitalValue(when);
}

// Adds the line's present values into the total.
void capValueAddInto(TCapValueLine& total, const TCapValueLine& line) {
    // Each column adds up by itself, so a farm that lacks one end still counts at the other. With
    // one farm at 100 to 120 and another with only an open of 50, the total shows open 150, close
    // 120 and change 20, not -30.
    if (line.HasOpen) total.Open += line.Open;
    if (line.HasClose) total.Close += line.Close;
    if (line.HasChange) total.Change += line.Change;
}

// Makes a line for which both ends are known. The caller passes figures that already have the
// share applied.
TCapValueLine capValueBoth(std::string name, double open, double close) {
    TCapValueLine line;
    line.Name = std::move(name);
    line.HasOpen = line.HasClose = line.HasChange = true;
    line.Open = open;
    line.Close = close;
    // The share is taken once: the change is the shown close less the shown open.
    line.Change = close - open;
    return line;
}

}  // namespace

TFrameCapValue::TFrameCapValue() {
    Editable = false;
    FFinancial = true;
    // The callbacks hold this frame's pointer, so the report must not ask for cells once the frame
    // is gone.
    RAdudIvaruvGroup& group = SetUpStatementGroup(
        {TReportPaging::rpNone, FMaxCol + 1, 2, 1, 1},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetFootNoteCell(sender, cell); });
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().SetRowCount(1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    FairReport().MaxColWidth = 80;
}

TFrameCapValue::~TFrameCapValue() = default;

// The factor from 0 to 1 that turns a full stock value into the chosen party's part. Without a
// sharing scheme the farmer holds everything and the other party nothing; with one, a farmer's
// percentage of 60 gives 0.6.
double TFrameCapValue::stockShare(TPlan& plan) const {
    if (FSharing == TSharePart::shTot) return 1.0;
    TDairyShare* scheme = plan.Sharing();
    if (scheme == nullptr) return FSharing == TSharePart::shFarmer ? 1.0 : 0.0;
    const TShareItem& item = scheme->CapValStock();
    return (FSharing == TSharePart::shFarmer ? item.Farmer() : item.Milker()) / 100.0;
}

// Rebuilds everything from the current selection. Lines, total, plan and periods are cleared
// first, so a selection without a statement leaves an empty report and not the previous one's
// figures.
void TFrameCapValue::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // The footnote row is taken away on every refresh and comes back just for an all-farms
    // statement with a range warning.
    group.FootNote().SetRowCount(0);
    const TStatementSource source = StatementSource("AEFP");
    m_code = source.Code;
    Title().SetCombined(source.Code == TypeCode::AllFarms);
    m_lines.clear();
    m_total = TCapValueLine{};
    m_total.Name = "Total";
    FPlan = nullptr;
    FPeriods = nullptr;
    FCal = source.Cal;
    FContext = source.Context;
    // The choice is settled before the values are taken.
    ApplySharing(source.IsShared);
    if (source.HasStatement()) {
        // Farm data marks the all-farms case and is tested first. Whatever is neither that nor an
        // enterprise is shown as a plan.
        if (source.FarmData != nullptr) {
            fillAllFarms(source);
            if (source.RangeWarning) group.FootNote().SetRowCount(1);
        } else if (source.Code == TypeCode::Enterprise) {
            fillEnterprise(source);
        } else {
            fillPlan(*source.Plan);
        }
    }
    // The index of the last row, which GetDataCell uses to draw the bottom border; it is -1 when
    // there are no lines.
    FMaxRow = static_cast<std::int32_t>(m_lines.size()) - 1;
    group.Data().SetRowCount(static_cast<int>(m_lines.size()));
    FairReport().Invalidate();
}

// Opening values come from the start of the first displayed month and closing values from the end
// of the last, so with a single month both are read from the same period set.
void TFrameCapValue::fillAllFarms(const TStatementSource& source) {
    FPeriods = &source.FarmData->Combined().FinancialPeriods();
    const TMonthList& months = FCal->Display()->Months();
    // With no months there is nothing to measure. Returning here leaves the total's Has flags
    // unset, so its figures stay blank.
    if (months.Count() == 0) return;
    const std::int32_t m1 = months.First()->Code();
    const std::int32_t m2 = months.GetMonth(months.Count() - 1)->Code();
    farms::TFarmList& farms = source.FarmData->Farms();
    for (int i = 0; i < farms.Count(); ++i) {
        TFarm* farm = farms.GetFarm(i);
        if (farm == nullptr) continue;
        TPlan& plan = *farm->Plan();
        TPlanFinancialPeriodList& list = plan.FinancialPeriods();
        const TMonthRange& run = *farm->FarmCal()->Run();
        // Gives the farm's period set for a month code, or null when the month lies outside the
        // farm's own run or its set is missing or has nothing in it. Farms may cover different
        // spans, so one can have an opening value and no closing value.
        auto setAt = [&](std::int32_t code) -> TPlanFinancialPeriodSet* {
            if (!run.GetMonthCodeInRangeOffset(code, true)) return nullptr;
            TPlanFinancialPeriodSet* set = list.GetMonthByCodeOffset(code, 0, true);
            return set != nullptr && set->Any() ? set : nullptr;
        };
        TCapValueLine line;
        line.Name = farm->Name();
        if (TPlanFinancialPeriodSet* s1 = setAt(m1)) {
            const TPlanFinancialData& data = s1->Data();
            line.HasOpen = true;
            line.Open = data.Stock().CapValStart().GetDollarsByShare(FSharing) +
                        data.Feed().GetCapValStartAll(FSharing);
        }
        if (TPlanFinancialPeriodSet* s2 = setAt(m2)) {
            const TPlanFinancialData& data = s2->Data();
            line.HasClose = true;
            line.Close = data.Stock().CapValEnd().GetDollarsByShare(FSharing) +
                         data.Feed().GetCapValEndAll(FSharing);
        }
        // A change needs both ends. Otherwise the missing one would count as zero and the whole
        // value would look like a gain or a loss.
        line.HasChange = line.HasOpen && line.HasClose;
        if (line.HasChange) line.Change = line.Close - line.Open;
        capValueAddInto(m_total, line);
        m_lines.push_back(std::move(line));
    }
    // Set even if no farm supplied a figure; the sums are then zero, which valueCell leaves blank.
    m_total.HasOpen = m_total.HasClose = m_total.HasChange = true;
}

void TFrameCapValue::fillPlan(TPlan& plan) {
    FPlan = &plan;
    FPeriods = &plan.FinancialPeriods();
    // One factor serves all the stock lines of the plan. At 0.6 an enterprise going from 1000 to
    // 1300 shows 600, 780 and a change of 180.
    const double f = stockShare(plan);
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i) {
        TEnterprise& enterprise = *enterprises.GetEnterprise(i);
        const TCapValueLine line = capValueBoth(
            enterprise.Name(), enterprise.Mobs().GetCapitalValue(TPeriodPos::ppStart) * f,
            enterprise.Mobs().GetCapitalValue(TPeriodPos::ppFinish) * f);
        capValueAddInto(m_total, line);
        m_lines.push_back(line);
    }
    // Feed applies the sharing choice itself, so the stock factor must not be multiplied in here.
    const TFeedFinancialData& feed = FPeriods->Display().Data().Feed();
    TCapValueLine supplements = capValueBoth("Supplements", feed.GetCapValStartAll(FSharing),
                                             feed.GetCapValEndAll(FSharing));
    // Replaces the close less open that capValueBoth worked out with the feed data's own change
    // figure.
    supplements.Change = feed.CapValChangeAll().GetDollarsByShare(FSharing);
    capValueAddInto(m_total, supplements);
    m_lines.push_back(supplements);
    m_total.HasOpen = m_total.HasClose = m_total.HasChange = true;
}

// Lists the visible mobs one per line. The total is taken from the whole mob list and not from
// these lines, so the rows can add up to less than it when mobs are hidden.
void TFrameCapValue::fillEnterprise(const TStatementSource& source) {
    if (source.Enterprise == nullptr || source.Plan == nullptr) return;
    FPlan = source.Plan;
    const double f = stockShare(*FPlan);
    TMobList& mobs = source.Enterprise->Mobs();
    const TAuxMobList& visible = mobs.Visible();
    for (int i = 0; i < visible.Count(); ++i) {
        TMob& mob = *visible.GetMob(i);
        m_lines.push_back(capValueBoth(mob.Name(), capValueMob(mob, TPeriodPos::ppStart) * f,
                                       capValueMob(mob, TPeriodPos::ppFinish) * f));
    }
    // Every mob counts in the total, hidden ones too.
    m_total = capValueBoth("Total", mobs.GetCapitalValue(TPeriodPos::ppStart) * f,
                           mobs.GetCapitalValue(TPeriodPos::ppFinish) * f);
}

// Draws two header rows: the first column's title runs down both, and the money title spans the
// three value columns above their own captions. The first column is named after what the rows
// hold, by the selection's code.
void TFrameCapValue::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == 0) {
        if (Cell.Col == 0) {
            Cell.ColWidth = 3.0;
            Cell.RowSpan = 2;
            Cell.Frame.Bottom.Show();
            Cell.SetText(m_code == TypeCode::AllFarms     ? "Farm"
                         : m_code == TypeCode::Enterprise ? "Mob"
                                                          : "Enterprise");
        } else if (Cell.Col == 1) {
            Cell.ColSpan = 3;
            Cell.Frame.Right.Shadow();
            Cell.SetText((FContext != nullptr ? FContext->DollarSign() : "$") + " Capital Value");
        }
        return;
    }
    static constexpr const char* capValueColumns[] = {"", "Open", "Close", "Change"};
    // The bounds keep the index within the four captions; column 0 is left to the title spanning
    // down from the row above.
    if (Cell.Col >= 1 && Cell.Col <= 3) Cell.SetText(capValueColumns[Cell.Col]);
}

// Fills a value cell for data and total rows alike. The text is emptied first, so a figure the
// line lacks leaves a blank cell; a zero is blank too, through BlankZero.
void TFrameCapValue::valueCell(TReportCell& Cell, const TCapValueLine& Line) const {
    Cell.SetText("");
    Cell.BlankZero = true;
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000000";
    Cell.Decimals = 0;
    switch (Cell.Col) {
        case 1:
            if (Line.HasOpen) Cell.SetAsFloat(Line.Open);
            break;
        case 2:
            if (Line.HasClose) Cell.SetAsFloat(Line.Close);
            break;
        case 3:
            if (Line.HasChange) Cell.SetAsFloat(Line.Change);
            break;
        default:
            break;
    }
}

void TFrameCapValue::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // Cells outside the stored lines are left untouched, which also covers an empty report.
    if (Cell.Row < 0 || Cell.Row >= static_cast<int>(m_lines.size())) return;
    const TCapValueLine& line = m_lines[static_cast<std::size_t>(Cell.Row)];
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    // Counting from 0, odd rows are shaded and even ones are white. The shade is chosen with the
    // preview flag in mind.
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    if (Cell.Col == 0) {
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.ColWidth = 3.0;
        Cell.ShrinkText = false;
        Cell.SetText(line.Name);
        return;
    }
    valueCell(Cell, line);
}

void TFrameCapValue::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    Cell.Color = clWhite;
    // For any other selection the total row keeps its frame but has neither a title nor figures.
    // With one of these codes and nothing to show, the title stands beside blank values.
    const bool hasRows = m_code == TypeCode::AllFarms || m_code == TypeCode::Enterprise ||
                         m_code == TypeCode::Farm || m_code == TypeCode::Plan;
    if (Cell.Col == 0) {
        Cell.Alignment = TCellAlignment::caCenter;
        Cell.ColWidth = 3.0;
        Cell.SetText(hasRows ? "Total" : "");
        return;
    }
    if (hasRows) valueCell(Cell, m_total);
}

// Has a row to draw only when Refresh has given the footnote one.
void TFrameCapValue::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitRangeNoteCell(Sender, Cell);
}

}  // namespace verdane
