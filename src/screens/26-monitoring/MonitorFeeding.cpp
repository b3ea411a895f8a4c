/*
 * Shows one dairy mob's feeding by month or third of a month, with pasture, feeds and totals for
 * each animal state and two bottom rows about the selected feed. Refresh reads the mob, plan, farm
 * and calendar, rebuilds the row list and sizes the grid from it. The grid's cell callback lands
 * in GetDataCell, which finds the row by number, lets the caption or period painter fill the cell
 * and then sets its border lines. Grid row numbers index the row list, so the list and the grid's
 * row count have to change together. Entering another row refreshes again, because the bottom rows
 * follow the selection.
 */
#include "screens/26-monitoring/MonitorFeeding.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "model/DietField.h"
#include "platform/canvas/Canvas.h"
#include "screens/20-dairy/OfferedBasisNote.h"
#include "screens/26-monitoring/MonitorCalvingsParts.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace verdane {

using monitor_feeding::TDairyIntakeRow;
using monitor_feeding::TDairyIntakeRows;
using monitor_feeding::TIntakeRowType;

const TFrameDisplayClass& TFrameMonitorFeeding::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorFeeding>(
        "TFrameMonitorFeeding", TFrameReport::Class(), {"Feeding", "feedingnumbers"});
}

namespace monitor_feeding {

bool TDairyIntakeRow::IsMilk() const {
    const TFeed* feed = FFeed != nullptr ? FFeed->Feed() : nullptr;
    return feed != nullptr && feed->IsMilk();
}

// The returned reference survives later calls: the vector holds pointers, so its growth moves
// those and not the rows. BuildRows relies on this when it keeps a pointer to the last feed row;
// Clear ends it.
TDairyIntakeRow& TDairyIntakeRows::Add(TIntakeRowType AType) {
    FList.push_back(std::make_unique<TDairyIntakeRow>());
    FList.back()->FRowType = AType;
    return *FList.back();
}

// Gives null outside the list, so a grid row number, or a selection that matches no row, can be
// passed in and the result tested.
TDairyIntakeRow* TDairyIntakeRows::GetRow(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(i)].get();
}

}  // namespace monitor_feeding

namespace {

// Columns 0 to 3 hold captions, and period column n shows sub-month n - 4: column 4 is the first
// sub-month, column 7 the fourth.
constexpr int FeedingFirstPeriodCol = 4;
constexpr int FeedingRowHeight = 20;
constexpr TColor FeedingPastureFill = RGB(197, 215, 185);
constexpr TColor FeedingCreamFill = RGB(255, 255, 244);
constexpr TColor FeedingGreyText = RGB(128, 128, 128);
constexpr TColor FeedingRedText = RGB(255, 0, 0);
// Widths of the caption columns, as parts of the margin.
constexpr double FeedingCaptionParts[4] = {2.5 / 7.0, 2.5 / 7.0, 1.0 / 7.0, 1.0 / 7.0};

// Opening stock: 2 decimals below 10, 1 below 100, none from there.
int feedingOpeningDecimals(float value) {
    // The sign is dropped first, so -45.2 gets one decimal just as 45.2 does.
    const float size = std::fabs(value);
    if (size < 10) return 2;
    if (size < 100) return 1;
    return 0;
}

bool feedingIsForage(const TDairyIntakeRow& row) {
    const TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
    return feed != nullptr && feed->FeedClass() == TFeedClass::fcForage;
}

bool feedingIsColostrum(const TDairyIntakeRow& row) {
    const TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
    // Colostrum is recognised by an exact match on the feed's name, so a feed under another
    // spelling gets the ordinary captions.
    return feed != nullptr && feed->Name() == ColostrumFeedName;
}

TColor feedingRowColor(const TDairyIntakeRow& row) {
    const TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
    return feed != nullptr ? LightenColor(feed->Color(), 50) : clWhite;
}

bool lessFeedName(const std::string& a, const std::string& b) {
    // Ignores case. The casts matter because tolower is undefined for a negative char, which a
    // plain char above 127 can be.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

TFrameMonitorFeeding::TFrameMonitorFeeding() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpNone);
    grid.PreGroupGap = 5;
    grid.MaxColWidth = 70;
    grid.SetBorder(false);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(0);
    // The column and row counts here are only starting values; Refresh replaces both once a mob
    // with a calendar is selected.
    group.Data().SetColCount(16);
    group.Data().SetRowCount(3);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    group.Data().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataEnterCell(sender, cell);
    };
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DataDrawCell(sender, cell);
    };
    group.Data().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataClick(sender, cell);
    };
}

TFrameMonitorFeeding::~TFrameMonitorFeeding() = default;

int TFrameMonitorFeeding::TableHeight() const {
    // The smallest table, for a mob that is not lactating and has no feed rows, has 8 rows and so
    // a height of 160.
    return FRows.Count() * FeedingRowHeight;
}

void TFrameMonitorFeeding::Refresh() {
    SetShowPopout(false);
    TFrameReport::Refresh();
    // The cast gives null when the selection is not a dairy mob, and the plan, farm and calendar
    // then become null with it.
    FMob = dynamic_cast<TDairy*>(SelObject());
    FPlan = FMob != nullptr ? FMob->GetAncestor<TPlan>() : nullptr;
    FFarm = FMob != nullptr ? dynamic_cast<TFarm*>(FMob->Farm()) : nullptr;
    FCal = FMob != nullptr ? FMob->Cal() : nullptr;
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    if (FMob == nullptr || FCal == nullptr) {
        // With no mob or calendar the rows go too, so a late cell request finds no row and leaves
        // the cell alone.
        FRows.Clear();
        data.SetRowCount(0);
        FairReport().Invalidate();
        return;
    }
    TMonthList& subMonths = FCal->Display()->SubMonths();
    // The periods take four fifths of the total width and the captions one fifth: sub-months
    // adding up to 800 give a total of 1000 and a margin of 200.
    FTotWidth = subMonths.TotalWidth() * 5.0f / 4.0f;
    FMarginWidth = FTotWidth / 5.0f;
    data.ResetSpanInfo();
    data.SetColCount(subMonths.Count() + FeedingFirstPeriodCol);
    // Has to run before the row count is set, as it looks up the grid's selected row in the old
    // row list.
    BuildRows();
    data.SetRowCount(FRows.Count());
    AskPanelHeight(999999);
    if (OnSetPanelHeight) OnSetPanelHeight(999999);
    FairReport().Invalidate();
    ShowOfferedBasisNoteOnce("feeding");
}

// ---- Rows ----

void TFrameMonitorFeeding::BuildRows() {
    // The selected row's type and feed are copied out because FRows.Clear() below destroys the row
    // itself. If no row matches the selection, the type stays irtNull1 and the two bottom rows
    // come out blank.
    TIntakeRowType notedType = TIntakeRowType::irtNull1;
    TDairyFeed* notedFeed = nullptr;
    if (const TDairyIntakeRow* old = FRows.GetRow(FairReport().SelRow())) {
        notedType = old->FRowType;
        notedFeed = old->FFeed;
    }
    std::string line1;
    std::string line2;
    if (const TFeed* feed = notedFeed != nullptr ? notedFeed->Feed() : nullptr) {
        const std::string unit = feed->ShortUnitName();
        // The bracket carries its own leading space: unit "L" gives " (L)", and a feed without a
        // unit gives nothing. Colostrum puts the name and the bracket on separate rows, while
        // other feeds have the joined text split in two.
        const std::string bracket = unit.empty() ? std::string() : " (" + unit + ")";
        if (feed->Name() == ColostrumFeedName) {
            line1 = "Colostrum";
            line2 = bracket;
        } else {
            SplitInTwoLines(feed->Name() + bracket, line1, line2);
        }
    }

    FRows.Clear();
    FRows.Add(TIntakeRowType::irtHeader).FSelectable = false;
    // Holds the second grid row that the header cells cover with their row span of 2.
    FRows.Add(TIntakeRowType::irtHeader2).FSelectable = false;
    const bool milkers = FMob->IsLactatingCows();
    // A lactating mob gets two blocks of rows, milkers and then dries. Other mobs get two weight
    // rows and the dry block alone.
    if (!milkers) {
        FRows.Add(TIntakeRowType::irtLwg).FCaption = "Body Weight Gain (kg/d)";
        FRows.Add(TIntakeRowType::irtLwt).FCaption = "End Live Weight (kg)";
    }
    TDairyIntake& intake = FMob->Intake();
    std::vector<TDairyState> states;
    if (milkers) states.push_back(TDairyState::dsLact);
    states.push_back(TDairyState::dsDry);
    for (const TDairyState state : states) {
        // The pasture row heads the block, and its span grows by one for each feed row and once
        // more for the total, so two feeds add three.
        const int pastureIndex = FRows.Count();
        {
            TDairyIntakeRow& pasture = FRows.Add(TIntakeRowType::irtPasture);
            pasture.FCaption = "Pasture";
            pasture.FFeed = intake.Past().Count() > 0 ? intake.Past().GetFeed(0) : nullptr;
            pasture.FState = state;
        }
        TDairyFeedList& feeds = intake.Feeds();
        TDairyIntakeRow* lastFeedRow = nullptr;
        for (int i = 0; i < feeds.Count(); ++i) {
            TDairyFeed* line = feeds.GetFeed(i);
            TDietSubItem* item = line->GetByState(state);
            // A feed with nothing in this state's diet is left out unless it was newly added. A
            // new feed therefore appears in each block while still empty, which gives it cells for
            // a first amount.
            if (!line->NewlyAdded() && (item == nullptr || !item->Any())) continue;
            TDairyIntakeRow& row = FRows.Add(TIntakeRowType::irtFeed);
            row.FState = state;
            row.FFeed = line;
            const TFeed* feed = line->Feed();
            row.FCaption = feed != nullptr ? feed->Name() : std::string();
            // A feed viewed in units carries the unit in its caption: "Hay" with the unit "bale"
            // becomes "Hay bale/h/d".
            if (line->IntakeView() == TIntakeView::ivUnits && feed != nullptr)
                row.FCaption += " " + feed->UnitName() + "/h/d";
            // The first feed row is marked because a lactating mob's grid shows the "kgDM/hd/d"
            // label there.
            row.FFirstFeed = lastFeedRow == nullptr;
            lastFeedRow = &row;
            FRows.GetRow(pastureIndex)->IncRowSpan();
        }
        if (lastFeedRow != nullptr) lastFeedRow->FLastFeed = true;
        TDairyIntakeRow& total = FRows.Add(TIntakeRowType::irtTotal);
        total.FCaption = "Total (Utilised)";
        total.FSelectable = false;
        total.FState = state;
        FRows.GetRow(pastureIndex)->IncRowSpan();
    }

    // Purchase and inventory rows count as well. A purchase cell can be editable, and entering one
    // makes it the selected row, so the rebuild has to keep the feed already shown there.
    const bool notedFeedKind = notedType == TIntakeRowType::irtFeed ||
                               notedType == TIntakeRowType::irtInventory ||
                               notedType == TIntakeRowType::irtPurchase;
    // Both bottom rows are added whatever was selected and only change type, so the row count does
    // not depend on the selection.
    TDairyIntakeRow& first = FRows.Add(TIntakeRowType::irtNull1);
    first.FSelectable = false;
    if (notedType == TIntakeRowType::irtPasture) {
        first.FRowType = TIntakeRowType::irtPastQual1;
        first.FCaption = "Pasture (diet)";
    } else if (notedFeedKind) {
        first.FRowType = TIntakeRowType::irtPurchase;
        first.FFeed = notedFeed;
        first.FCaption = line1;
    }
    TDairyIntakeRow& second = FRows.Add(TIntakeRowType::irtNull2);
    second.FSelectable = false;
    if (notedType == TIntakeRowType::irtPasture) {
        second.FRowType = TIntakeRowType::irtPastQual2;
        second.FCaption = "MJME/kgDM";
    } else if (notedFeedKind) {
        second.FRowType = TIntakeRowType::irtInventory;
        second.FFeed = notedFeed;
        second.FCaption = line2;
    }
}

std::vector<std::string> TFrameMonitorFeeding::FeedChoices() const {
    std::vector<std::string> choices{"Select a Feed"};
    // Without a mob or farm the prompt is the only entry; otherwise it stays first, because the
    // names are sorted in a list of their own.
    if (FMob == nullptr || FFarm == nullptr) return choices;
    TDairyFeedList& lines = FMob->Intake().Feeds();
    TFeedList& feeds = FFarm->Feeds();
    std::vector<std::string> names;
    for (int i = 0; i < feeds.Count(); ++i) {
        TFeed* feed = feeds.GetFeed(i);
        if (feed == nullptr || feed->FeedClass() == TFeedClass::fcCashCrop) continue;
        // A feed already in the diet of either state is left out. One that has a line with no
        // amounts in it is still offered.
        if (TDairyFeed* line = lines.GetFeedByType(feed))
            if (line->Dry().Any() || line->Lact().Any()) continue;
        names.push_back(feed->Name());
    }
    // Names that differ only in case compare as equal, and the stable sort keeps those in the
    // farm's order.
    std::stable_sort(names.begin(), names.end(), lessFeedName);
    choices.insert(choices.end(), names.begin(), names.end());
    return choices;
}

// ---- Cells ----

bool TFrameMonitorFeeding::noAnimals(TDairyState state, std::int32_t code,
                                     std::int32_t subCode) const {
    // A month missing from the list yields null, and the cast passes that on, so such a month
    // counts as having no animals.
    const auto* set =
        dynamic_cast<TDairyPeriodSet*>(FMob->MobPeriods().AllUnits().GetMonthByCode(code, subCode));
    return set == nullptr || !set->GetAnyByState(state);
}

float TFrameMonitorFeeding::shownFeed(TDairyFeed& line, TDairyState state, std::int32_t code,
                                      std::int32_t subCode) {
    // Milk is shown in units whatever view is stored on the line; other feeds use ivDMTot.
    const TFeed* feed = line.Feed();
    const TIntakeView view =
        feed != nullptr && feed->IsMilk() ? TIntakeView::ivUnits : TIntakeView::ivDMTot;
    if (subCode != 0) return line.GetIntakeByView(state, code, subCode, view);
    // A whole month shows the day-weighted mean of its thirds with animals.
    double sum = 0;
    double days = 0;
    for (std::int32_t third = 1; third <= 3; ++third) {
        // A third without animals adds neither amount nor days, so it does not pull the mean down.
        // With 2 and 4 over two thirds of 10 days and an empty last third, the result is (20 + 40)
        // / 20 = 3.
        if (noAnimals(state, code, third)) continue;
        const auto thirdDays = static_cast<double>(SubMonthDays(code, third));
        sum += line.GetIntakeByView(state, code, third, view) * thirdDays;
        days += thirdDays;
    }
    return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}

float TFrameMonitorFeeding::shownPasture(TDairyState state, std::int32_t code,
                                         std::int32_t subCode) {
    TDairyIntake& intake = FMob->Intake();
    // When GetZevareCountry holds for the month, the figure comes from the pasture diet itself.
    // Otherwise pasture is what remains of demand after supplements: 15 less 4 shows 11, while 15
    // less 17 is held at 0.
    if (FMob->GetZevareCountry(code, false))
        return intake.Past().GetDMRemoved(state, code, subCode);
    TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(code, subCode);
    const float demand = set != nullptr ? set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal) : 0;
    return std::max(0.0f, demand - intake.Supp().GetDMEaten(state, code, subCode));
}

void TFrameMonitorFeeding::GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FMob == nullptr || FCal == nullptr) return;
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    // Sets the defaults first; the painters below override what their row needs.
    InitDataCell(Cell, TReportFormat::rfTools, TMonthEra::meNone);
    Cell.Bold = false;
    Cell.BlankZero = true;
    if (Cell.Col < FeedingFirstPeriodCol)
        getCaptionCell(Cell, *row);
    else
        getPeriodCell(Cell, *row);
    // Comes last because it reads the column and row spans the painters have just set.
    setLines(Cell, *row);
}

void TFrameMonitorFeeding::getCaptionCell(TReportCell& Cell, const TDairyIntakeRow& row) {
    const int col = Cell.Col;
    // The four parts add up to the whole margin: a margin of 140 gives widths of 50, 50, 20 and
    // 20.
    Cell.ColWidth = FMarginWidth * FeedingCaptionParts[col < 0 ? 0 : col];
    Cell.SetState(TCellState::csDisplay);
    Cell.Alignment = TCellAlignment::caLeft;
    // A feed row's caption spans columns 1 and 2 and leaves column 3 to the icon, so column 3
    // takes the feed's colour to match.
    if (row.FFeed != nullptr && !row.FFeed->IsPasture() && col == 3)
        Cell.Color = feedingRowColor(row);
    const bool milkers = FMob->IsLactatingCows();
    switch (row.FRowType) {
        case TIntakeRowType::irtHeader:
            if (col == 0) {
                Cell.ColSpan = 4;
                Cell.RowSpan = 2;
                Cell.Style = TCellStyle::csList;
                Cell.SetState(Locked() ? TCellState::csDisplay : TCellState::csEditable);
                Cell.Color = clWhite;
                Cell.SetText("Select a Feed");
                // The list is built only on request, since FeedChoices walks and sorts the farm's
                // feeds.
                if (Cell.NeedsList) Cell.Items = FeedChoices();
            }
            break;
        case TIntakeRowType::irtPasture:
            if (col == 0) {
                // Column 0 names the state here for a lactating mob, which moves the unit label
                // down to the first feed row. Other mobs show the label on this row.
                if (milkers) {
                    Cell.SetText(row.FState == TDairyState::dsLact ? "Milkers" : "Dries");
                    Cell.Bold = true;
                } else {
                    Cell.SetText("kgDM/hd/d");
                }
            } else if (col == 1) {
                Cell.ColSpan = 3;
                Cell.Color = FeedingPastureFill;
                Cell.SetText(row.FCaption);
            }
            break;
        case TIntakeRowType::irtFeed:
            if (col == 0) {
                if (row.FFirstFeed && milkers) Cell.SetText("kgDM/hd/d");
            } else if (col == 1) {
                Cell.ColSpan = 2;
                Cell.Color = feedingRowColor(row);
                Cell.SetText(row.FCaption);
            } else if (col == 3) {
                Cell.OwnerDraw = true;
            }
            break;
        case TIntakeRowType::irtTotal:
            if (col == 1) {
                Cell.ColSpan = 3;
                Cell.Bold = true;
                Cell.SetText(row.FCaption);
            }
            break;
        case TIntakeRowType::irtInventory:
            if (col == 0) {
                Cell.SetText(row.FCaption);
            } else if (col == 1) {
                Cell.SetText("On-Hand");
                // Forage shows no opening stock, so its label takes the remaining caption columns;
                // for other feeds the stock figure fills columns 2 and 3.
                if (feedingIsForage(row)) Cell.ColSpan = 3;
            } else if (col == 2 && !feedingIsForage(row)) {
                Cell.ColSpan = 2;
                // Stays 0 when there is no feed, plan or matching supplement.
                float open = 0;
                TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
                if (TSupplement* supp = feed != nullptr && FPlan != nullptr
                                            ? FPlan->Supps().FindByFeed(*feed)
                                            : nullptr)
                    open = supp->Periods().Display().Open();
                Cell.Alignment = TCellAlignment::caRight;
                Cell.Decimals = feedingOpeningDecimals(open);
                Cell.RangeMin = 0;
                Cell.SetAsFloat(open);
                // Opening stock can be typed only while the displayed range starts at the same
                // code as the calendar's run; on a later start it can only be selected.
                const bool atRunStart = FCal->Display()->Start1Code() == FCal->Run()->Start1Code();
                if (!Locked() && atRunStart) {
                    Cell.SetState(TCellState::csEditable);
                    Cell.Color = clWhite;
                } else {
                    Cell.SetState(TCellState::csSelectable);
                    Cell.Color = FeedingCreamFill;
                }
            }
            break;
        case TIntakeRowType::irtPurchase:
            if (col == 0) {
                Cell.SetText(row.FCaption);
            } else if (col == 1) {
                Cell.ColSpan = 3;
                Cell.SetText(feedingIsColostrum(row) ? "Whole Milk used" : "Buy");
                if (feedingIsForage(row)) Cell.TextColor = FeedingGreyText;
            }
            break;
        case TIntakeRowType::irtPastQual1:
        case TIntakeRowType::irtPastQual2:
        case TIntakeRowType::irtLwg:
        case TIntakeRowType::irtLwt:
            if (col == 0) {
                Cell.ColSpan = 4;
                Cell.SetText(row.FCaption);
            }
            break;
        default:
            break;
    }
}

void TFrameMonitorFeeding::getPeriodCell(TReportCell& Cell, const TDairyIntakeRow& row) {
    TMonth* month = FCal->Display()->SubMonths().GetMonth(Cell.Col - FeedingFirstPeriodCol);
    if (month == nullptr) return;
    // The sub-code is 0 for a whole month and 1 to 3 for the thirds of an expanded one.
    const std::int32_t c = month->Code();
    const std::int32_t s = month->SubCode();
    const TMonthEra era = month->Era();
    Cell.ColWidth = month->Width();
    // Only the starting state. The editable flag at the end overrides it, which lets a purchase
    // row take typing although the row is not marked selectable.
    Cell.SetState(row.FSelectable ? TCellState::csSelectable : TCellState::csDisplay);
    Cell.Color = EraFillColor(era);
    const TDairyState state = row.FState;
    TDairyIntake& intake = FMob->Intake();
    const bool cowModel = FMob->GetZevareCountry(c, false);
    const bool none = noAnimals(state, c, s);
    bool editable = false;
    const auto monthlySpan = [&] {
        // A figure that exists once a month is shown once: the first third's cell stretches over
        // all three columns.
        if (s == 1) Cell.ColSpan = 3;
    };
    switch (row.FRowType) {
        case TIntakeRowType::irtHeader:
            Cell.SetState(TCellState::csDisplay);
            Cell.SetText(FCal->Display()->Count() > 12 ? month->Initial() : month->AsString3());
            Cell.Bold = true;
            Cell.RowSpan = 2;
            Cell.Alignment = TCellAlignment::caCenter;
            Cell.Color = MonitorEraHeaderColor(era);
            Cell.OwnerDraw = true;
            monthlySpan();
            return;
        case TIntakeRowType::irtPasture:
            // Periods without animals in this state stay blank and cannot be typed into.
            if (none) break;
            Cell.Decimals = 1;
            Cell.SetAsFloat(shownPasture(state, c, s));
            editable = cowModel;
            break;
        case TIntakeRowType::irtFeed:
            if (none || row.FFeed == nullptr) break;
            Cell.Decimals = 1;
            Cell.SetAsFloat(shownFeed(*row.FFeed, state, c, s));
            editable = true;
            break;
        case TIntakeRowType::irtTotal: {
            if (none) {
                Cell.SetState(TCellState::csSelectable);
                break;
            }
            TDairyFeed* colostrum = intake.Feeds().Colostrum();
            TDietSubItem* item = colostrum != nullptr ? colostrum->GetByState(state) : nullptr;
            // While colostrum is taken in the period, the total is left blank and cannot be
            // edited.
            if (item != nullptr && item->GetDMRemoved(c, s) > 0) {
                Cell.SetState(TCellState::csSelectable);
                break;
            }
            float value = 0;
            if (cowModel) {
                value = intake.Diet().GetDMEaten(state, c, s);
            } else if (TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(c, 0)) {
                value = set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal);
            }
            Cell.Decimals = 1;
            Cell.SetAsFloat(value);
            editable = true;
            break;
        }
        case TIntakeRowType::irtPastQual1:
            // Covers the irtPastQual2 row below, for which this painter has no case of its own.
            Cell.RowSpan = 2;
            if (none) break;
            Cell.Decimals = 1;
            Cell.SetAsFloat(intake.GetPastQual(c, s));
            break;
        case TIntakeRowType::irtInventory:
        case TIntakeRowType::irtPurchase: {
            monthlySpan();
            TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
            if (feed == nullptr || FPlan == nullptr) break;
            TSupplementList& supps = FPlan->Supps();
            // A list that is not intact is refreshed before the lookup, so the supplement found
            // belongs to the current list.
            if (!supps.Intact()) supps.Refresh();
            TSupplement* supp = supps.FindByFeed(*feed);
            TSuppPeriodSet* set = supp != nullptr ? supp->Periods().GetMonthByCode(c, 0) : nullptr;
            if (set == nullptr) break;
            const bool purchase = row.FRowType == TIntakeRowType::irtPurchase;
            // The upper row shows the amount bought in the month, the lower one the closing stock.
            // A negative figure turns red, and only purchases of feeds other than forage accept
            // typing.
            const float value = purchase ? set->BoughtInclAuto() : set->Close();
            Cell.Decimals = std::fabs(value) < 100 ? 1 : 0;
            Cell.SetAsFloat(value);
            if (value < 0) Cell.TextColor = FeedingRedText;
            editable = purchase && !feedingIsForage(row);
            break;
        }
        case TIntakeRowType::irtLwg: {
            if (none) break;
            const auto* set =
                dynamic_cast<TDairyPeriodSet*>(FMob->MobPeriods().AllUnits().GetMonthByCode(c, s));
            if (set == nullptr || !set->GetAnyByState(TDairyState::dsDry)) break;
            Cell.Decimals = 1;
            Cell.SetAsFloat(set->GetBodyWtGainByState(TDairyState::dsDry));
            // The reverse of the pasture row: weight gain can be typed only where GetZevareCountry
            // does not hold, pasture only where it does.
            editable = !Locked() && !cowModel;
            break;
        }
        case TIntakeRowType::irtLwt: {
            if (none) break;
            TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(c, s);
            // An end weight belongs to the last mob period of the set. The row never sets the
            // editable flag, so it stays read-only.
            TMobPeriod* last = set != nullptr ? set->Last() : nullptr;
            if (last == nullptr) break;
            TMobSubPeriod& dries = last->GetByState(TDairyState::dsDry);
            if (!dries.Any()) break;
            Cell.Decimals = FMob->DisplayLwtDecimals();
            Cell.SetAsFloat(dries.EndLwt());
            break;
        }
        default:
            break;
    }
    if (editable && !Locked()) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = EraBackColor(era);
    }
}

void TFrameMonitorFeeding::setLines(TReportCell& Cell, const TDairyIntakeRow& row) {
    const int lastCol = FairReport().GetGroups(0).Data().ColCount() - 1;
    // The last column the cell covers, with a span of 0 or 1 counting as one column: column 4 with
    // a span of 3 ends at 6.
    const int lastSpanned = Cell.Col + std::max(1, Cell.ColSpan) - 1;
    if (Cell.Col <= FeedingFirstPeriodCol - 1 && lastSpanned >= FeedingFirstPeriodCol - 1)
        Cell.Frame.Right.Shadow();
    if (Cell.Col == FeedingFirstPeriodCol) Cell.Frame.Left.Show();
    if (lastSpanned == lastCol) Cell.Frame.Right.Shadow();
    if (Cell.Col >= FeedingFirstPeriodCol) {
        // Draws a line after the present month, and only where the month ends: at a whole month or
        // at its last third. Using the last covered column lets a cell spanning all three thirds
        // get the line too.
        TMonthList& parts = FCal->Display()->SubMonths();
        if (TMonth* end = parts.GetMonth(lastSpanned - FeedingFirstPeriodCol))
            if (end->Era() == TMonthEra::mePresent && (end->SubCode() == 0 || end->SubCode() == 3))
                Cell.Frame.Right.Shadow();
    }
    switch (row.FRowType) {
        case TIntakeRowType::irtHeader:
        case TIntakeRowType::irtHeader2:
        case TIntakeRowType::irtTotal:
        case TIntakeRowType::irtInventory:
        case TIntakeRowType::irtNull1:
        case TIntakeRowType::irtNull2:
            Cell.Frame.Bottom.Shadow();
            break;
        default:
            break;
    }
    // The bottom edge of a cell that spans rows belongs to the last row it covers, so that row's
    // type decides on the line. A header cell spanning 2 rows is judged by irtHeader2.
    if (Cell.RowSpan > 1) {
        if (const TDairyIntakeRow* below = FRows.GetRow(Cell.Row + Cell.RowSpan - 1)) {
            const TIntakeRowType type = below->FRowType;
            if (type == TIntakeRowType::irtHeader2 || type == TIntakeRowType::irtInventory ||
                type == TIntakeRowType::irtNull2 || type == TIntakeRowType::irtPastQual2)
                Cell.Frame.Bottom.Shadow();
        }
    }
    // Column 0 of a milking state's block reads as one cell.
    if (Cell.Col == 0) {
        // These calls follow the ones above so that hiding wins. The total row loses only its top
        // line and keeps the bottom one that closes the block.
        if (row.FRowType == TIntakeRowType::irtPasture) Cell.Frame.Bottom.Hide();
        if (row.FRowType == TIntakeRowType::irtFeed) {
            Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Hide();
        }
        if (row.FRowType == TIntakeRowType::irtTotal) Cell.Frame.Top.Hide();
    }
}

void TFrameMonitorFeeding::DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    // Moving along the same row changes nothing in the bottom rows, so no rebuild is needed. The
    // row is stored before Refresh, so entering it again meanwhile returns at once.
    if (Cell.Row == FLastSelRow) return;
    FLastSelRow = Cell.Row;
    Refresh();
}

void TFrameMonitorFeeding::DataDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    // The ordinary cell goes first, since the icon is painted on top of it.
    Cell.Draw();
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr || !Cell.Preview || Faded() || ImageListExpand == nullptr ||
        Cell.Canvas == nullptr)
        return;
    if (row->FRowType == TIntakeRowType::irtHeader && Cell.Col >= FeedingFirstPeriodCol) {
        // Expand over a whole month, collapse over an expanded month's first third.
        const int index = Cell.ColSpan > 1 ? 2 : 3;
        // Keeps the icon from starting left of the cell when the column is narrower than 17.
        const int x = std::max(Cell.Right - 17, Cell.Left);
        // Centres a 16-high icon: a cell height of 20 puts it 2 below the top.
        const int y = Cell.Top + (Cell.Height() - 16) / 2;
        Cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
    } else if (row->FRowType == TIntakeRowType::irtFeed && Cell.Col == 3) {
        const int y = Cell.Top + (Cell.Height() - 16) / 2;
        Cell.Canvas->drawTransparent(Cell.Right - 15, y, ImageListExpand->GetBitmap(5));
    } else {
        return;
    }
    // Draws the frame again, as the icon may have covered part of it; cells without an icon have
    // already returned.
    Cell.DrawFrame();
}

}  // namespace verdane
