/*
 * Builds the supplement summary as a read-only grid fed by callbacks. Refresh takes the plan from
 * the selected object, converts the display totals of the supplements it keeps into the chosen
 * measure and stores them in m_rows and FTotal. GetHeaderCell, GetDataCell and GetTotalCell then
 * answer the grid from those stored values without reading the plan again. A change of measure or
 * exclusion sets its member and runs Refresh, so captions, ticks, rows and totals change together.
 * The three choices are loaded from the settings in the constructor and stored by the destructor.
 */
#include "screens/22-farm/feeds/FrameSuppRec.h"

#include "Common/VerdanePersist.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameSuppRec::Class() {
    return DeclareFrameDisplayClass<TFrameSuppRec>("TFrameSuppRec", TFrameReport::Class(),
                                                   {"Supplement Summary", "supprec", 366});
}

namespace {

constexpr int SummaryColumns = 8;
// Columns run from 0 to 7; SetSuppTableFrame draws the table's right edge at this one.
constexpr int SummaryLastCol = SummaryColumns - 1;

struct SummaryMeasure {
    const char* menuCaption;
    const char* buttonCaption;
    TFeedMeasure measure;
};
// In menu order.
constexpr SummaryMeasure SummaryMeasures[] = {
    {"Units", "Units", TFeedMeasure::fmUnits},
    {"tonnes", "tonnes", TFeedMeasure::fmTWM},
    {"tonnes DM", "tonnes DM", TFeedMeasure::fmTDM},
};

// Looks the measure up in the menu table; a measure without an entry gets the units entry, so the
// returned reference is valid for any argument.
const SummaryMeasure& summaryMeasure(TFeedMeasure measure) {
    for (const SummaryMeasure& entry : SummaryMeasures)
        if (entry.measure == measure) return entry;
    return SummaryMeasures[0];
}

// The stored measure: 0, 3 or 10; any other reads as units.
TFeedMeasure storedSummaryMeasure(std::int32_t stored) {
    // The stored number is compared with the table's own measures instead of being cast straight
    // to the enum, so a stray settings value cannot become a measure the menu lacks.
    for (const SummaryMeasure& entry : SummaryMeasures)
        if (static_cast<std::int32_t>(entry.measure) == stored) return entry.measure;
    return TFeedMeasure::fmUnits;
}

constexpr int ExcludeMilkTag = 1;
constexpr int ExcludeCalfTag = 2;

}  // namespace

TFrameSuppRec::TFrameSuppRec() {
    // A table without a plot: no Plot and Table buttons.
    HideTabs = true;
    FMeasure = storedSummaryMeasure(VerdanePersist().GetAsInt("supprecunits"));
    FExcludeMilk = VerdanePersist().GetAsBool("supprecexclmilk");
    FExcludeCalf = VerdanePersist().GetAsBool("supprecexclcalf");

    for (const SummaryMeasure& entry : SummaryMeasures) {
        PopupMenuEntry& item = m_mnuUnits.Add(entry.menuCaption);
        item.Tag = static_cast<int>(entry.measure);
        item.OnClick = [this, measure = entry.measure](const PopupMenuEntry&) {
            SetMeasure(measure);
        };
    }
    SetUpDropDown(m_btnUnits, m_mnuUnits, 100);
    // Refresh ticks the option entries by position, 0 for milk and 1 for calf feeds, so the order
    // of the two Add calls has to match it.
    PopupMenuEntry& milk = m_mnuOptions.Add("Exclude Milk");
    milk.Tag = ExcludeMilkTag;
    milk.OnClick = [this](const PopupMenuEntry&) { ToggleExcludeMilk(); };
    PopupMenuEntry& calf = m_mnuOptions.Add("Exclude Calf Feeds");
    calf.Tag = ExcludeCalfTag;
    calf.OnClick = [this](const PopupMenuEntry&) { ToggleExcludeCalf(); };
    SetUpDropDown(m_btnOptions, m_mnuOptions, 80);
    m_btnOptions.SetCaption("Options");

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(SummaryColumns);
    // Data and total rows start at none; Refresh sets their counts once it knows the supplements
    // and the measure.
    group.Data().SetRowCount(0);
    group.Data().SetColCount(SummaryColumns);
    group.Total().SetRowCount(0);
    group.Total().SetColCount(SummaryColumns);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

TFrameSuppRec::~TFrameSuppRec() {
    // A settings file that cannot be written loses the choices, not the program.
    try {
        // The values are written in turn, so a failure at one leaves the later ones unwritten. A
        // destructor is noexcept by default, and an Error leaving it would end the program.
        VerdanePersist().SetAsInt("supprecunits", static_cast<std::int32_t>(FMeasure));
        VerdanePersist().SetAsBool("supprecexclmilk", FExcludeMilk);
        VerdanePersist().SetAsBool("supprecexclcalf", FExcludeCalf);
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
}

void TFrameSuppRec::SetMeasure(TFeedMeasure measure) {
    FMeasure = measure;
    Refresh();
}

void TFrameSuppRec::ToggleExcludeMilk() {
    FExcludeMilk = !FExcludeMilk;
    Refresh();
}

void TFrameSuppRec::ToggleExcludeCalf() {
    FExcludeCalf = !FExcludeCalf;
    Refresh();
}

void TFrameSuppRec::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // A selection that is neither a farm nor a plan gives null: the table then has no data rows,
    // though a tonnes measure still shows a total row with blank quantities.
    FPlan = SuppPlanOf(SelObject());
    m_btnUnits.SetCaption(summaryMeasure(FMeasure).buttonCaption);
    TickMenuEntry(m_mnuUnits, static_cast<int>(FMeasure));
    m_mnuOptions.Item(0).Checked = FExcludeMilk;
    m_mnuOptions.Item(1).Checked = FExcludeCalf;

    FList.clear();
    m_rows.clear();
    // Clear zeroes the quantities and keeps the captions; without it each refresh would add onto
    // the previous totals.
    FTotal.Clear();
    // The name column starts as wide as its longest heading, "tonnes DM", and grows with longer
    // names below.
    FWidest = "tonnes DM";
    if (FPlan) {
        TSupplementList& supps = FPlan->Supps();
        supps.Refresh();
        const int count = supps.Count();
        for (int i = 0; i < count; ++i) {
            TSupplement* supplement = supps.GetSupp(i);
            if (supplement->IsDisplayEmpty()) continue;
            TFeed* feed = supplement->Feed();
            // Both exclusions are judged by the feed, so a supplement without one stays listed
            // whatever the options say.
            if (feed && IsSuppFeedExcluded(*feed, FExcludeMilk, FExcludeCalf)) continue;
            TSuppPeriodSet& display = supplement->Periods().Display();
            // Without a feed there is nothing to convert by, and the quantity passes through
            // unchanged.
            const auto measured = [&](float units) {
                return feed ? feed->UnitsToMeasure(units, 0, FMeasure) : units;
            };
            TSuppRow row(feed ? feed->Name() : supplement->Name(),
                         feed ? feed->UnitName() : std::string());
            row.FOpen = measured(display.Open());
            row.FBuy = measured(display.BoughtInclAuto());
            row.FProduce = measured(display.Produced());
            row.FSell = measured(display.Sold());
            row.FFeed = measured(display.Consumed());
            row.FClose = measured(display.Close());
            // The sums are made in units as well, where they mix bales with tonnes, for example;
            // TotalRowShown keeps them off the table then.
            FTotal.FOpen += row.FOpen;
            FTotal.FBuy += row.FBuy;
            FTotal.FProduce += row.FProduce;
            FTotal.FSell += row.FSell;
            FTotal.FFeed += row.FFeed;
            FTotal.FClose += row.FClose;
            // Compares string lengths, not drawn widths. It has to come before the row is moved
            // into m_rows, which takes its caption away.
            if (row.FCaption.size() > FWidest.size()) FWidest = row.FCaption;
            // FList and m_rows grow together, so one index names the supplement and its row in
            // both.
            FList.push_back(supplement);
            m_rows.push_back(std::move(row));
        }
    }

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(static_cast<int>(FList.size()));
    group.Total().SetRowCount(TotalRowShown() ? 1 : 0);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameSuppRec::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    SetSuppTableFrame(cell, SummaryLastCol, true, false);
    // The captions in row 0 span both header rows, so the cells of row 1 get their style and frame
    // but no text.
    if (cell.Row != 0) return;
    cell.RowSpan = 2;
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 2;
            cell.WideStr = FWidest;
            // In units the heading is "Feed" and column 1 names the unit; in the other measures
            // column 1 gets width 0 and this heading carries the measure instead.
            return cell.SetText(FMeasure == TFeedMeasure::fmUnits
                                    ? std::string("Feed")
                                    : summaryMeasure(FMeasure).buttonCaption);
        case 1:
            cell.ColWidth = FMeasure == TFeedMeasure::fmUnits ? 1 : 0;
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText("Units");
        case 2:
            return cell.SetText("Open");
        case 3:
            return cell.SetText("Buy");
        case 4:
            return cell.SetText("Produce");
        case 5:
            return cell.SetText("Sell");
        case 6:
            return cell.SetText("Feed");
        case 7:
            return cell.SetText("Close");
        default:
            return;
    }
}

// Shared by data and total rows, so a quantity column is added here once for both. Columns 0 and 1
// belong to the callers, and a column outside 2 to 7 gets no text.
void TFrameSuppRec::valueCell(TReportCell& cell, const TSuppRow& row) {
    cell.Alignment = TCellAlignment::caCenterRight;
    switch (cell.Col) {
        case 2:
            return SetSuppQuantity(cell, row.FOpen);
        case 3:
            return SetSuppQuantity(cell, row.FBuy);
        case 4:
            return SetSuppQuantity(cell, row.FProduce);
        case 5:
            return SetSuppQuantity(cell, row.FSell);
        case 6:
            return SetSuppQuantity(cell, row.FFeed);
        case 7:
            return SetSuppQuantity(cell, row.FClose);
        default:
            return;
    }
}

void TFrameSuppRec::GetDataCell(TReportCell& cell) {
    // A row index outside the stored rows leaves the cell as it came, instead of reading past the
    // vector.
    if (cell.Row < 0 || cell.Row >= static_cast<int>(m_rows.size())) return;
    const TSuppRow& row = m_rows[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    ShadeSuppRow(cell, cell.Row);
    // The bottom line goes under the last data row when no total row follows. With 5 rows, row 4
    // gets it in units; in tonnes the total row does.
    const bool isLast = cell.Row + 1 == static_cast<int>(m_rows.size());
    SetSuppTableFrame(cell, SummaryLastCol, false, isLast && !TotalRowShown());
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 2;
            cell.WideStr = FWidest;
            cell.Alignment = TCellAlignment::caCenterLeft;
            return cell.SetText(row.FCaption);
        case 1:
            cell.ColWidth = FMeasure == TFeedMeasure::fmUnits ? 1 : 0;
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(row.FUnits);
        default:
            return valueCell(cell, row);
    }
}

void TFrameSuppRec::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // Continues the shading count past the data: with 5 data rows the total counts as row 5, which
    // is odd and therefore shaded, unlike the white row 4 above it.
    ShadeSuppRow(cell, static_cast<int>(m_rows.size()) + cell.Row);
    SetSuppTableFrame(cell, SummaryLastCol, false, true);
    cell.Bold = true;
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 2;
            cell.WideStr = FWidest;
            cell.Alignment = TCellAlignment::caCenterLeft;
            return cell.SetText("Total");
        case 1:
            cell.ColWidth = FMeasure == TFeedMeasure::fmUnits ? 1 : 0;
            return;
        default:
            return valueCell(cell, FTotal);
    }
}

}  // namespace verdane
