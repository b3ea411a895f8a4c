/*
 * Shows how much of each supplement is fed in each month, or third of a month, as units, dry
 * matter offered, dry matter eaten or a percentage of the energy eaten. Refresh does the
 * gathering: it takes the plan from the selected object, keeps pointers to its stock, supplements
 * and calendar, picks the supplements that get a column and sizes the table. The cell callbacks
 * then work from that state, through columnValue for the months and totalOverDisplay for the
 * bottom rows, so a change of unit or filter must go through Refresh. The chosen unit and filters
 * are loaded in the constructor and stored in the destructor.
 */
#include "screens/22-farm/feeds/FrameSuppFeeding.h"

#include "Common/Calendar.h"
#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameSuppFeeding::Class() {
    return DeclareFrameDisplayClass<TFrameSuppFeeding>("TFrameSuppFeeding", TFrameReport::Class(),
                                                       {"Supplement Feeding", "suppfeed", 0});
}

namespace {

// The button has a caption of its own because it is narrow: "Percent of Demand" in the menu
// becomes "Percent" on the button.
struct FeedingChoice {
    const char* menuCaption;
    const char* buttonCaption;
    TSuppUnits units;
};
// As the menu spells them.
constexpr FeedingChoice FeedingChoices[] = {
    {"Units", "Units", TSuppUnits::suUnits},
    {"DM Offerred", "DM Offered", TSuppUnits::suDM},
    {"DM Eaten", "DM Eaten", TSuppUnits::suUtilDM},
    {"Percent of Demand", "Percent", TSuppUnits::suPct},
};

// A stored number outside 0 to 3 falls back to units. Cast as it is, a 7 would match no case in
// the switches and leave the table full of zeros.
TSuppUnits storedFeedingUnits(std::int32_t stored) {
    return stored >= 0 && stored <= 3 ? static_cast<TSuppUnits>(stored) : TSuppUnits::suUnits;
}

// The divisor of each percentage. One function serves both a single month and the whole display,
// so the rows and the total measure against the same thing.
float eatenEnergyOf(TStockPeriodSet& set) {
    return set.Data().InclOffFarm().All().Demand().Total().Eaten().ME().Total();
}

}  // namespace

TFrameSuppFeeding::TFrameSuppFeeding() {
    // A table without a plot: no Plot and Table buttons.
    HideTabs = true;
    Editable = true;
    FUnits = storedFeedingUnits(VerdanePersist().GetAsInt("suppunits"));
    FExcludeMilk = VerdanePersist().GetAsBool("suppexclmilk");
    FExcludeCalf = VerdanePersist().GetAsBool("suppexclcalf");

    for (const FeedingChoice& choice : FeedingChoices) {
        PopupMenuEntry& item = m_mnuUnits.Add(choice.menuCaption);
        // The tag carries the unit's number, by which Refresh finds the entry to tick.
        item.Tag = static_cast<int>(choice.units);
        item.OnClick = [this, units = choice.units](const PopupMenuEntry&) { SetUnits(units); };
    }
    SetUpDropDown(m_btnUnits, m_mnuUnits, 100);
    // Refresh ticks these two entries by position, milk at 0 and calf feeds at 1, so their order
    // here must not change.
    m_mnuOptions.Add("Exclude Milk").OnClick = [this](const PopupMenuEntry&) {
        ToggleExcludeMilk();
    };
    m_mnuOptions.Add("Exclude Calf Feeds").OnClick = [this](const PopupMenuEntry&) {
        ToggleExcludeCalf();
    };
    SetUpDropDown(m_btnOptions, m_mnuOptions, 80);
    m_btnOptions.SetCaption("Options");

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.ResizeColumns = false;
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    // The row counts set here are starting values. Refresh changes those of the header, data and
    // total bands to suit the unit and the calendar.
    group.ColHeader().SetRowCount(2);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(1);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    group.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

TFrameSuppFeeding::~TFrameSuppFeeding() {
    // The pointer is null if TidyUp has already run, so the list is not touched a second time.
    if (FSupps) FSupps->UnmarkAll();
    // An exception leaving a destructor would end the program, so a failure to store is shown as a
    // message. Settings after the one that failed are not stored.
    try {
        VerdanePersist().SetAsInt("suppunits", static_cast<std::int32_t>(FUnits));
        VerdanePersist().SetAsBool("suppexclmilk", FExcludeMilk);
        VerdanePersist().SetAsBool("suppexclcalf", FExcludeCalf);
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
}

// The unit decides the number of columns, header rows and total rows as well as the values, so a
// repaint alone would not be enough.
void TFrameSuppFeeding::SetUnits(TSuppUnits units) {
    FUnits = units;
    Refresh();
}

void TFrameSuppFeeding::ToggleExcludeMilk() {
    FExcludeMilk = !FExcludeMilk;
    Refresh();
}

void TFrameSuppFeeding::ToggleExcludeCalf() {
    FExcludeCalf = !FExcludeCalf;
    Refresh();
}

// The list belongs to the plan. Forgetting it here keeps the destructor from using it after the
// screen has let go of the plan.
void TFrameSuppFeeding::TidyUp() {
    TFrameReport::TidyUp();
    if (FSupps) FSupps->UnmarkAll();
    FSupps = nullptr;
}

// Each pointer is derived from the plan and is null without one. The table then has its first
// column, no feeds and no month rows, apart from the total column in the units that have one.
void TFrameSuppFeeding::Refresh() {
    FPlan = SuppPlanOf(SelObject());
    TFarm* farm = FPlan ? FPlan->owningFarm() : nullptr;
    FContext = farm ? &farm->Context() : nullptr;
    Title().SetPageName((FContext ? FContext->GetLabelSupplement(false) : "Supplement") +
                        " Feeding");
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    for (const FeedingChoice& choice : FeedingChoices)
        if (choice.units == FUnits) m_btnUnits.SetCaption(choice.buttonCaption);
    TickMenuEntry(m_mnuUnits, static_cast<int>(FUnits));
    m_mnuOptions.Item(0).Checked = FExcludeMilk;
    m_mnuOptions.Item(1).Checked = FExcludeCalf;

    FStock = FPlan ? &FPlan->StockPeriods().AllUnits() : nullptr;
    // The largest number milked over the display, kept as the divisor for the kg per milker row.
    FMilkers = FStock ? FStock->Display().MaxNumMilked() : 0;
    FSupps = FPlan ? &FPlan->Supps() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FFeeds = farm ? &farm->Feeds() : nullptr;
    // The order of this list is the order of the columns: the supplement at index i is shown in
    // column i + 1. It holds plain pointers into the plan's list, so it is emptied and built again
    // at each refresh.
    FFed.clear();
    if (FSupps) {
        FSupps->Refresh();
        const int count = FSupps->Count();
        for (int i = 0; i < count; ++i) {
            TSupplement* supplement = FSupps->GetSupp(i);
            const TFeed* feed = supplement->Feed();
            // The feed is tested first because the two tests after it use it. Supplements with
            // nothing to display get no column.
            if (!feed || supplement->IsDisplayEmpty()) continue;
            if (feed->FeedClass() == TFeedClass::fcCashCrop) continue;
            if (IsSuppFeedExcluded(*feed, FExcludeMilk, FExcludeCalf)) continue;
            FFed.push_back(supplement);
        }
    }
    // One row for each month, or one for each third when the table is ten-daily. Without a
    // calendar there are no rows.
    m_rows = FCal ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};

    const int fed = static_cast<int>(FFed.size());
    const bool inUnits = FUnits == TSuppUnits::suUnits;
    // Units of different feeds cannot be added, so that mode has no total column and -1 stands for
    // none. With four feeds, units give a last column of 4 and five columns in all; the other
    // modes put the total in column 5 and have six.
    FTotalCol = inUnits ? -1 : fed + 1;
    FLastCol = inUnits ? fed : fed + 1;
    // This is -1 when there are no rows, which makes GetDataCell turn away any row it is asked
    // for.
    FLastRow = static_cast<int>(m_rows.size()) - 1;
    const bool isDryMatter = FUnits == TSuppUnits::suDM || FUnits == TSuppUnits::suUtilDM;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    for (RAdudIvaruvBand* band : {&group.ColHeader(), &group.Data(), &group.Total()})
        band->SetColCount(FLastCol + 1);
    group.Data().SetRowCount(static_cast<int>(m_rows.size()));
    // The third header row names each feed's unit and is needed in units mode alone. The second
    // total row, kg per milker, has a meaning for dry matter only.
    group.ColHeader().SetRowCount(inUnits ? 3 : 2);
    group.Total().SetRowCount(isDryMatter ? 2 : 1);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// Gives 0 when there is no stock or no such month, which callers take to mean that no percentage
// can be worked out.
float TFrameSuppFeeding::EatenEnergy(std::int32_t code, std::int32_t subCode) {
    if (!FStock) return 0;
    TStockPeriodSet* set = FStock->GetMonthByCode(code, subCode);
    return set ? eatenEnergyOf(*set) : 0;
}

// The amount is held in the feed's own units, and the other modes convert it with the month's
// code. A supplement without a feed or without that month counts as 0.
float TFrameSuppFeeding::FedValue(TSupplement& supplement, std::int32_t code,
                                  std::int32_t subCode) {
    const TFeed* feed = supplement.Feed();
    TSuppPeriodSet* set = supplement.Periods().GetMonthByCode(code, subCode);
    if (!feed || !set) return 0;
    const float units = set->Consumed();
    switch (FUnits) {
        case TSuppUnits::suUnits:
            return units;
        case TSuppUnits::suDM:
            return feed->UnitsToMeasure(units, code, TFeedMeasure::fmTDM);
        case TSuppUnits::suUtilDM:
            return feed->UnitsToMeasure(units, code, TFeedMeasure::fmUtilTDM);
        case TSuppUnits::suPct: {
            const float eaten = EatenEnergy(code, subCode);
            // Written as "not above zero" so that it stops a NaN as well as a zero before the
            // division.
            if (!(eaten > 0)) return 0;
            // With 30 of usable energy from this feed and 120 eaten in all, the result is 30 * 100
            // / 120 = 25 percent.
            return feed->UnitsToMeasure(units, code, TFeedMeasure::fmUtilME) * 100 / eaten;
        }
    }
    return 0;
}

// Column 0 holds captions and has no value, so it gives 0, as does a column beyond the table.
float TFrameSuppFeeding::columnValue(int col, std::int32_t code, std::int32_t subCode) {
    const int fed = static_cast<int>(FFed.size());
    if (col >= 1 && col <= fed)
        return FedValue(*FFed[static_cast<std::size_t>(col - 1)], code, subCode);
    if (col != FTotalCol) return 0;
    // Dry matter is in tonnes whatever the feed, so the columns can simply be added.
    if (FUnits != TSuppUnits::suPct) {
        float total = 0;
        for (TSupplement* supplement : FFed) total += FedValue(*supplement, code, subCode);
        return total;
    }
    // The summed energy over the same demand.
    const float eaten = EatenEnergy(code, subCode);
    if (!(eaten > 0)) return 0;
    // Energies of 30 and 15 against 150 eaten give 45 * 100 / 150 = 30, the same as the sum of the
    // columns' 20 and 10, with the demand looked up once.
    float energy = 0;
    for (TSupplement* supplement : FFed) {
        const TFeed* feed = supplement->Feed();
        TSuppPeriodSet* set = supplement->Periods().GetMonthByCode(code, subCode);
        if (feed && set)
            energy += feed->UnitsToMeasure(set->Consumed(), code, TFeedMeasure::fmUtilME);
    }
    return energy * 100 / eaten;
}

// Adds up by month with a subcode of 0 instead of by table row, so the result does not depend on
// whether the table is shown in thirds.
float TFrameSuppFeeding::totalOverDisplay(int col) {
    if (!FCal) return 0;
    const TMonthList& months = FCal->Display()->Months();
    if (FUnits != TSuppUnits::suPct) {
        float total = 0;
        for (int m = 0; m < months.Count(); ++m)
            total += columnValue(col, months.GetMonth(m)->Code(), 0);
        return total;
    }
    // Monthly percentages cannot be added or averaged. With 10 of 100 in one month and 60 of 200
    // in the next, the months show 10 and 30, while the period is 70 * 100 / 300 = 23.3.
    const float eaten = FStock ? eatenEnergyOf(FStock->Display()) : 0;
    if (!(eaten > 0)) return 0;
    const int fed = static_cast<int>(FFed.size());
    float energy = 0;
    for (int s = 0; s < fed; ++s) {
        // The total column takes in all the feeds; any other column takes only the feed one place
        // before its own number.
        if (col != FTotalCol && col != s + 1) continue;
        TSupplement& supplement = *FFed[static_cast<std::size_t>(s)];
        const TFeed* feed = supplement.Feed();
        if (!feed) continue;
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            if (TSuppPeriodSet* set = supplement.Periods().GetMonthByCode(code, 0))
                energy += feed->UnitsToMeasure(set->Consumed(), code, TFeedMeasure::fmUtilME);
        }
    }
    return energy * 100 / eaten;
}

void TFrameSuppFeeding::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    SetSuppTableFrame(cell, FLastCol, cell.Row == 0, false);
    const int fed = static_cast<int>(FFed.size());
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        if (cell.Row != 0) return;
        cell.OwnerDraw = true;
        // The corner cell covers the whole height of the header, which has three rows for units
        // and two otherwise. The rows it covers return early above.
        cell.RowSpan = FUnits == TSuppUnits::suUnits ? 3 : 2;
        switch (FUnits) {
            case TSuppUnits::suUnits:
                return cell.SetText("Units Fed");
            case TSuppUnits::suDM:
                cell.Items = {"DM Offered", "tonnes"};
                return;
            case TSuppUnits::suUtilDM:
                cell.Items = {"DM Eaten", "tonnes"};
                return;
            case TSuppUnits::suPct:
                cell.Items = {"Percent", "of Demand"};
                return;
        }
        return;
    }
    if (cell.Col == FTotalCol) {
        if (cell.Row == 0) {
            // Two rows are the full header here, because a total column exists only in the modes
            // without the unit row.
            cell.RowSpan = 2;
            cell.SetText("Total");
        }
        return;
    }
    // Guards the index below, which is one less than the column.
    if (cell.Col < 1 || cell.Col > fed) return;
    const TFeed* feed = FFed[static_cast<std::size_t>(cell.Col - 1)]->Feed();
    if (!feed) return;
    if (cell.Row == 2) {
        cell.Size = 7;
        return cell.SetText(feed->UnitName());
    }
    // The caption is spread over header rows 0 and 1. Each cell splits it again and keeps its own
    // half, so the two must be split the same way.
    std::string line1;
    std::string line2;
    SplitInTwoLines(feed->Caption(), line1, line2);
    cell.SetText(cell.Row == 0 ? line1 : line2);
}

void TFrameSuppFeeding::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row > FLastRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    // A row may have no month, so the era and the caption both have a fallback.
    InitDataCell(cell, TReportFormat::rfEdit, month.Month ? month.Month->Era() : TMonthEra::meNone);
    ShadeSuppRow(cell, cell.Row);
    SetSuppTableFrame(cell, FLastCol, false, false);
    // A grey line closes each month's thirds.
    if (TenDaily && month.IsLast()) {
        cell.Frame.Bottom.Show();
        cell.Frame.Bottom.Color = RGB(128, 128, 128);
    }
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        // In a ten-daily table the name stands on the first third and spans three rows, so the
        // second and third leave the cell empty.
        if (!month.IsFirst()) return;
        if (month.SubCode == 1) cell.RowSpan = 3;
        return cell.SetText(month.Month ? month.Month->ShortCaption() : std::string());
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    const float value = columnValue(cell.Col, month.Code, month.SubCode);
    // Percentages have one decimal and a blank for zero. Quantities share the format that
    // SetSuppQuantity gives, here and in the total rows.
    if (FUnits == TSuppUnits::suPct) {
        cell.BlankZero = true;
        cell.Decimals = 1;
        cell.SetAsFloat(value);
    } else {
        SetSuppQuantity(cell, value);
    }
}

void TFrameSuppFeeding::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    // Shading goes on from the data rows as if there were no break: after twelve rows FLastRow is
    // 11, so the total rows are shaded as rows 12 and 13.
    ShadeSuppRow(cell, FLastRow + 1 + cell.Row);
    // Read from the band because there may be one or two total rows, and the closing frame belongs
    // under the last of them.
    const int totalRows = FairReport().GetGroups(0).Total().RowCount();
    SetSuppTableFrame(cell, FLastCol, cell.Row == 0, cell.Row + 1 == totalRows);
    // Refresh gives the table this second row in the dry matter modes alone, so the total used for
    // it is in tonnes.
    const bool isPerMilker = cell.Row == 1;
    cell.Bold = !isPerMilker;
    cell.Italic = isPerMilker;
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        return cell.SetText(isPerMilker ? "kg/Milker" : "Total");
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    const float total = totalOverDisplay(cell.Col);
    if (isPerMilker) {
        // Tonnes become kilograms before they are shared out: 50 tonnes among 200 milkers is 50 *
        // 1000 / 200 = 250 kg. Without milkers the result is 0 instead of a division by zero.
        SetSuppQuantity(cell, FMilkers > 0 ? total * 1000 / FMilkers : 0);
    } else if (FUnits == TSuppUnits::suPct) {
        cell.BlankZero = true;
        cell.Decimals = 1;
        cell.SetAsFloat(total);
    } else {
        SetSuppQuantity(cell, total);
    }
}

}  // namespace verdane
