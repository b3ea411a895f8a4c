/*
 * Shows what a dairy mob is fed as a plot above an editable table of months. Refresh resolves mob,
 * plan, farm and calendar from the selected object, sizes the grid to the displayed months, lets
 * BuildRows make the row list and warns about overfed supplements. The grid then asks GetTableCell
 * for its cells, which looks the row up in FRows, so the row list and the grid's counts have to be
 * set together. The bottom two rows describe the selected row, which is why TableEnterCell
 * refreshes when the selection moves to another row. The milking state, the cow model, the
 * production lock and the page lock decide which cells can be edited.
 */
#include "screens/20-dairy/FrameDairyIntake.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UUtility.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/WedgeMob.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "screens/20-dairy/LastLactState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"

#include <cmath>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameDairyIntake::Class() {
    return DeclareFrameDisplayClass<TFrameDairyIntake>("TFrameDairyIntake", TFrameReport::Class(),
                                                       {"Feed Offered"});
}

const TFrameDisplayClass& TFrameDairyIntake1::Class() {
    return DeclareFrameDisplayClass<TFrameDairyIntake1>("TFrameDairyIntake1",
                                                        TFrameDairyIntake::Class());
}

namespace {

constexpr TColor clCaptionGrey = RGB(224, 224, 224);
constexpr TColor clMonthLine = RGB(192, 192, 192);
constexpr TColor clReadOnlyCell = RGB(255, 255, 224);
constexpr TColor clNegativeStock = RGB(255, 0, 0);
constexpr TColor clGreyText = RGB(128, 128, 128);
// Columns 0 to 3 form the caption margin, so the month at index k of the displayed sub-months sits
// in column k + 4.
constexpr int FirstMonthCol = 4;

// Pixel heights of the tool bar and its margins as the widget lays them out.
constexpr int ToolBarHeight = 30;
constexpr int ToolBarMarginHeight = 7;
constexpr int BottomMarginHeight = 7;

// The four lines match the row count of 4 that Refresh gives the footnote band and the bound
// tested in GetFootNoteCell; change the three together.
const char* const kFootnote[4] = {
    "This screen has three tabs (see top toolbar):",
    "All - use this screen to setup overall numbers in the mob. By default they are assumed to "
    "be dry.",
    "Milkers - use this screen to adjust the numbers and feeding for cows in milk.",
    "Dries - alternatively, use this screen to adjust numbers and feeding for non-milking stock.",
};

// The decimals of opening stock: 2 below 10, 1 below 100, none from 100.
int openingStockDecimals(float value) {
    // The size is taken without its sign, so negative stock is formatted like positive: 9.5 gets
    // two decimals, -42 one and 250 none.
    const float size = std::fabs(value);
    if (size < 10) return 2;
    if (size < 100) return 1;
    return 0;
}

TSupplement* supplementOfRow(TPlan* plan, const TDairyIntakeRow& row) {
    // Null means there is no plan, the row has no feed line, or the line has no feed. Callers have
    // to test the result.
    if (plan == nullptr || row.Feed == nullptr || row.Feed->Feed() == nullptr) return nullptr;
    return plan->Supps().FindByFeed(*row.Feed->Feed());
}

}  // namespace

TFrameDairyIntake::TFrameDairyIntake()
    : FShow(std::make_unique<TShowHide>()),
      FXORLines(std::make_unique<TXORLines>()),
      m_ownPlot(std::make_unique<TPlotFrame>()),
      m_ownHandles(std::make_unique<TDragHandleList>()) {
    Editable = true;
    // The plot and table switch through the "Show" menu, not the sub-tool bar's tabs.
    HideTabs = true;
    FPrintPlotScaler = 0.7f;
    // The show switches are loaded here and saved in the destructor under the same key, so both
    // places must use the same name.
    FShow->LoadFromPersist("intake");
    FShow->SetActive(true);

    FBarLactState.OnClick = [this](TButtonBar&) { BarLactStateClick(); };
    // The part refreshes before the host is told, so that the host lays the page out with the new
    // row counts.
    InitShowMenu(FShowMenu, *FShow, false, [this] {
        Refresh();
        if (OnOwnerResize) OnOwnerResize(*this);
    });

    // The grid has a single group. Its Data band carries the plot in one row and its Total band
    // carries the whole table. The column and row counts given here last until Refresh sets them
    // from the months and the row list.
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 60;
    grid.PreGroupGap = 5;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.IsPlot = true;
    // No column header band is used, because the month header is the first row of the table
    // itself.
    group.ColHeader().SetRowCount(0);
    group.Data().SetColCount(16);
    group.Data().SetRowCount(1);
    group.Total().SetColCount(16);
    group.Total().SetRowCount(3);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTableCell(sender, cell);
    };
    group.Total().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        TableEnterCell(sender, cell);
    };
    group.Total().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        TableAfterEdit(sender, cell);
    };
    group.Total().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        TableClick(sender, cell);
    };
    group.Total().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        TableDrawCell(sender, cell);
    };
    grid.OnKeyDown = [this](RAdudIvaruv& sender, const KeyEvent& key) { GridKeyDown(sender, key); };
    group.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetFootNoteCell(sender, cell);
    };

    // The rest of the frame reaches the plot and the drag handles through these two pointers,
    // which are set here to the objects the frame owns. The handles need their plot before a drag
    // can start.
    m_plot = m_ownPlot.get();
    m_handles = m_ownHandles.get();
    m_handles->Plot = m_plot;
    m_handles->OnDragStart = [this] { pltIntakeDragStart(true); };
    m_handles->OnDragMove = [this] { pltIntakeDragMove(true); };
    m_handles->OnDragEnd = [this] { pltIntakeDragEnd(true); };
    m_handles->OnDragCancel = [this] { pltIntakeDragCancel(true); };
    setUpPlot();
}

TFrameDairyIntake::~TFrameDairyIntake() {
    // A drag still running when the view goes resumes the farm through its guard.
    m_dragSuspend.reset();
    FShow->SaveToPersist("intake");
}

// ---- State bar, menu and heights ----

TDairyState TFrameDairyIntake::LactState() const {
    // The state bar holds the state; the frame keeps no copy of its own.
    return FBarLactState.State();
}

void TFrameDairyIntake::SetLactState(TDairyState value) {
    // Nothing is refreshed by this method itself. TFrameDairy follows it with a refresh of the
    // part.
    FBarLactState.SetState(value);
}

void TFrameDairyIntake::SetShowLactState(bool value) {
    FBarLactState.SetShown(value);
    toolBarChanged();
}

void TFrameDairyIntake::BarLactStateClick() {
    // The part shows the new state first and then tells its host. Inside TFrameDairy that leads on
    // to a refresh of all the parts.
    Refresh();
    if (OnOwnerLactState) OnOwnerLactState(*this, LactState());
}

int TFrameDairyIntake::HeaderHeight() const {
    // With the title hidden and no warning height this is 30, or 30 + 7 + 7 = 44 while the margins
    // show, which is when the plot or the table is switched on.
    int height = (HeaderVisible() ? TViewFrame::HeaderHeight() : 0) + ToolBarHeight +
                 TFrameDisplay::WarningHeight();
    if (m_areMarginsVisible) height += ToolBarMarginHeight + BottomMarginHeight;
    return height;
}

int TFrameDairyIntake::TableHeight() const {
    RAdudIvaruv& grid = FairReport();
    // The table lives in the Total band, so this height follows the row count last set by Refresh.
    return grid.GetGroups(0).Total().PixelsPerBand(grid.ScreenDest());
}

void TFrameDairyIntake::toolBarChanged() {
    if (OnToolBarChanged) OnToolBarChanged();
}

void TFrameDairyIntake::refreshShowHide() {
    TShowHide& show = *FShow;
    const bool plot = show.Plot().Visible();
    const bool table = show.Table().Visible();
    m_isGridVisible = plot || table;
    // This line can only switch the plot panel off. Once the flag is false, switching the plot on
    // again does not bring it back here.
    m_isPlotPanelVisible = m_isPlotPanelVisible && plot;
    RefreshShowMenu(FShowMenu, show);
    m_isShowButtonVisible = show.Active() && !Faded();
    m_areMarginsVisible = show.Any();
    toolBarChanged();
}

void TFrameDairyIntake::SetFaded(bool value) {
    TFrameReport::SetFaded(value);
    m_plot->SetFaded(value);
    // This repeats the rule of refreshShowHide, so that the button follows a fade without waiting
    // for a refresh.
    m_isShowButtonVisible = FShow->Active() && !value;
    toolBarChanged();
    if (OnRepaintPlot) OnRepaintPlot();
}

// ---- Refresh ----

void TFrameDairyIntake::Refresh() {
    TFrameReport::Refresh();
    Title().SetPageName("Feed Offered");
    // The show switches are applied before the test for a selected object, so the tool bar and the
    // "Show" menu stay right on an empty page.
    refreshShowHide();
    if (SelObject() == nullptr) return;

    FMob = dynamic_cast<TDairy*>(SelObject());
    // An object that is not a dairy mob leaves FMob null, and the table cells then stay unfilled
    // because GetTableCell tests it.
    if (FMob == nullptr) return;
    FPlan = FMob->GetAncestor<TPlan>();
    FFarm = dynamic_cast<TFarm*>(FMob->Farm());
    FCal = FMob->Cal();
    Title().SetIncludeObject(true);
    if (FCal == nullptr) return;

    SetShowLactState(isCowModelMob());
    // Outside the cow model the state bar is hidden, so a mob with wedge numbers is fixed on dry.
    // Its one "Number" row is of the dry type, and getMonthCell opens a number row only when the
    // state matches the row.
    if (FMob->WedgeNumbers() && !isCowModelMob()) SetLactState(TDairyState::dsDry);
    // Where the number rows are shown, pasture and total can also be edited in the All state, for
    // months outside the cow model. The flag is only switched on here.
    if (FShowNumbers) FAlwaysEditIntakes = true;
    m_isLockMilkProdChecked = FMob->LockMilkProd();
    toolBarChanged();

    preparePlot();

    TMonthList& subMonths = FCal->Display()->SubMonths();
    const int n = subMonths.Count();
    // The caption margin is a fifth of the total width. Months of 700 together give a total of 875
    // and a margin of 175, which the caption columns split by sevenths into 75, 50, 25 and 25.
    // Without months the total is 1, so the margin does not become zero.
    FTotWidth = n > 0 ? subMonths.TotalWidth() * 5.0f / 4.0f : 1.0f;
    FMarginWidth = FTotWidth / 5.0f;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Row types ask for different spans, and the rows are about to change, so the span information
    // is reset before the new counts are set.
    group.Total().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Data().SetRowCount(1);
    // This is the index of the last column and not a count: 12 sub-months give columns 0 to 15 and
    // FMaxCol 15.
    FMaxCol = n + 3;
    group.Data().SetColCount(n + 4);
    group.Total().SetColCount(n + 4);

    // The rows come first because the row count and FMaxRow are taken from them.
    BuildRows();
    group.Total().SetRowCount(FRows.Count());
    FMaxRow = FRows.Count() - 1;

    RAdudIvaruvBand& footnote = group.FootNote();
    footnote.ResetSpanInfo();
    // The footnote explains the All, Milkers and Dries tabs, so it appears only where the number
    // rows show, the numbers come from the wedge and the mob has those states. Otherwise the band
    // gets no rows.
    if (FMob->WedgeNumbers() && FShowNumbers && isCowModelMob()) {
        footnote.SetColCount(1);
        footnote.SetRowCount(4);
        footnote.SetRowHeight(10);
    } else {
        footnote.SetRowCount(0);
    }

    // Hiding works by giving a band no rows. It has to follow the counts set above, which would
    // otherwise bring the band back. FRows keeps its rows, so FMaxRow still describes the full
    // table.
    if (!FShow->Plot().Visible()) group.Data().SetRowCount(0);
    if (!FShow->Table().Visible()) group.Total().SetRowCount(0);
    if (FShow->Plot().Visible() || FShow->Table().Visible()) WarnOverfeeding();

    FairReport().Invalidate();
    // A refresh started by a move of the selection skips the plot, since it is there to rebuild
    // the two bottom rows.
    if (!FDontRepaintPlot && OnRepaintPlot) OnRepaintPlot();
}

bool TFrameDairyIntake::isCowModelMob() const {
    // The test for the whole mob decides which rows and controls appear. The test by month in
    // isCowModelMonth decides where a cell's figure comes from and whether it can be edited, so
    // one mob can mix both kinds of month.
    return FMob != nullptr && FMob->ZevareCountryAny1();
}

bool TFrameDairyIntake::isCowModelMonth(std::int32_t code) const {
    return FMob != nullptr && FMob->GetZevareCountry(code, false);
}

// ---- Rows ----

void TFrameDairyIntake::BuildRows() {
    // The selected row's type and feed are read before the list is cleared, because the two bottom
    // rows are rebuilt to describe that selection.
    const int selRow = FairReport().SelRow();
    TIntakeRowType rememberedType = TIntakeRowType::irtNull1;
    TDairyFeed* rememberedFeed = nullptr;
    if (const TDairyIntakeRow* old = FRows.GetRow(selRow)) {
        rememberedType = old->RowType;
        rememberedFeed = old->Feed;
    }
    // Makes the two caption lines of the bottom rows. A feed "Maize" with the short unit "t" is
    // split from "Maize (t)"; a feed without a unit is split from its name alone. Colostrum
    // bypasses the split and gets its fixed short name above the unit. Without a feed both lines
    // are empty.
    const auto captionLines = [](TDairyFeed* line, std::string& first, std::string& second) {
        first.clear();
        second.clear();
        const TFeed* feed = line != nullptr ? line->Feed() : nullptr;
        if (feed == nullptr) return;
        const std::string unit = feed->ShortUnitName();
        const std::string bracket = unit.empty() ? std::string() : "(" + unit + ")";
        if (feed->Name() == ColostrumFeedName) {
            first = "Colostrum";
            second = bracket;
            return;
        }
        SplitInTwoLines(bracket.empty() ? feed->Name() : feed->Name() + " " + bracket, first,
                        second);
    };
    std::string line1;
    std::string line2;
    captionLines(rememberedFeed, line1, line2);

    FRows.Clear();
    FRows.Add(TIntakeRowType::irtHeader).Selectable = false;

    // The number rows can be selected only when the mob takes its numbers from the wedge, the same
    // condition under which getMonthCell lets them be edited. The captions stored here are
    // replaced by getCaptionCell when the cells are drawn.
    if (FShowNumbers) {
        const bool wedge = FMob->WedgeNumbers();
        const auto add = [&](TIntakeRowType type, const char* caption) {
            TDairyIntakeRow& row = FRows.Add(type);
            row.Caption = caption;
            row.Selectable = wedge;
        };
        if (isCowModelMob()) {
            add(TIntakeRowType::irtNumberLact, "Number Milkers");
            add(TIntakeRowType::irtNumberDry, "Number Dries");
            add(TIntakeRowType::irtNumberAll, "Number Total");
        } else {
            add(TIntakeRowType::irtNumberDry, "Number");
        }
    }

    TDairyIntake& intake = FMob->Intake();
    TDairyIntakeRow& pasture = FRows.Add(TIntakeRowType::irtPasture);
    pasture.Caption = "Pasture";
    // The feed stays null when the mob has no pasture line, so users of the row must allow for
    // that.
    pasture.Feed = intake.Past().Count() > 0 ? intake.Past().GetFeed(0) : nullptr;

    const bool showAll = VerdanePersist().GetAsBool("ShowAllFeedRows");
    const TDairyState state = LactState();
    TDairyFeedList& feeds = intake.Feeds();
    for (int i = 0; i < feeds.Count(); ++i) {
        TDairyFeed* line = feeds.GetFeed(i);
        TDietSubItem* item = line->GetByState(state);
        // A feed is left out when the "ShowAllFeedRows" setting is off and it has nothing visible
        // in the current state. A newly added feed is kept regardless, so that it has a row in
        // which its first amounts can be typed.
        if (!showAll && !line->NewlyAdded() && (item == nullptr || !item->AnyVisible())) continue;
        TDairyIntakeRow& row = FRows.Add(TIntakeRowType::irtFeed);
        const TFeed* feed = line->Feed();
        row.Caption = feed != nullptr ? feed->Name() : std::string();
        if (line->IntakeView() == TIntakeView::ivUnits && feed != nullptr)
            row.Caption += " " + feed->UnitName() + "/h/d";
        row.Feed = line;
        row.Color = LightenColor(feed != nullptr ? feed->Color() : clWhite, 50);
        // The index refers to the feed list and not to the table, since skipped feeds make the two
        // differ.
        row.FeedIndex = i;
        if (rememberedFeed == nullptr && selRow == i + 2) {
            rememberedType = row.RowType;
            rememberedFeed = line;
            captionLines(rememberedFeed, line1, line2);
        }
    }

    TDairyIntakeRow& total = FRows.Add(TIntakeRowType::irtTotal);
    total.Caption = "Total (Utilised)";
    total.Selectable = false;

    // The purchase and inventory rows count as feed rows and carry the feed themselves, so
    // selecting one of them keeps the same feed at the bottom instead of emptying the block.
    const bool isFeedKind = rememberedType == TIntakeRowType::irtFeed ||
                            rememberedType == TIntakeRowType::irtInventory2 ||
                            rememberedType == TIntakeRowType::irtInventory ||
                            rememberedType == TIntakeRowType::irtPurchase;
    // Two rows always close the table, so its height does not jump as the selection moves. They
    // start as an empty block and change type when pasture or a feed is selected.
    TDairyIntakeRow& null1 = FRows.Add(TIntakeRowType::irtNull1);
    null1.Selectable = false;
    TDairyIntakeRow& null2 = FRows.Add(TIntakeRowType::irtNull2);
    null2.Selectable = false;
    if (rememberedType == TIntakeRowType::irtPasture) {
        null1.RowType = TIntakeRowType::irtPastQual1;
        null1.Caption = "Pasture (diet) MJME/kgDM";
        null2.RowType = TIntakeRowType::irtPastQual2;
        null2.Caption = "Pasture Utilisation %";
    } else if (isFeedKind && rememberedFeed != nullptr) {
        const TFeed* feed = rememberedFeed->Feed();
        // A feed that cannot be bought gets the on-hand type that fills both rows. Other feeds get
        // a purchase row with the on-hand row below it.
        null1.RowType = feed != nullptr && !feed->CanBuy() ? TIntakeRowType::irtInventory2
                                                           : TIntakeRowType::irtPurchase;
        null1.Feed = rememberedFeed;
        null1.Caption = line1;
        null2.RowType = TIntakeRowType::irtInventory;
        null2.Feed = rememberedFeed;
        null2.Caption = line2;
    }
}

// ---- Over-feeding ----

void TFrameDairyIntake::WarnOverfeeding() {
    if (FMob == nullptr || FPlan == nullptr) return;
    TSupplementList& supps = FPlan->Supps();
    // The dairy feeding of the supplements is brought up to date before their deficits are read.
    supps.UpdateDairyFeeding();
    TDairyFeedList& feeds = FMob->Intake().Feeds();
    for (int i = 0; i < feeds.Count(); ++i) {
        const TFeed* feed = feeds.GetFeed(i)->Feed();
        // Feeds that are bought automatically are left out of the check, as are lines without a
        // feed.
        if (feed == nullptr || feed->AutoBuy()) continue;
        TSupplement* supp = supps.FindByFeed(*feed);
        if (supp == nullptr) continue;
        TSuppPeriodSet& all = supp->Periods().All();
        // A deficit of up to 0.1 is tolerated, so 0.05 raises no warning. The first feed in list
        // order that exceeds it is reported and the search ends, so one refresh gives at most one
        // of these warnings.
        if (all.Deficit() > 0.1f) {
            Warn("More " + supp->Name() + " has been fed than is available in " +
                 all.FirstDeficitMonth());
            return;
        }
    }
}

// ---- Cells ----

bool TFrameDairyIntake::noAnimals(std::int32_t code, std::int32_t subCode) {
    const TDairyState state = LactState();
    // Wedge numbers are tested for the exact third or month. In the All state a period is empty
    // only when it has neither dries nor milkers.
    if (FMob->WedgeNumbers()) {
        TWedgeMob& wedge = FMob->Wedge();
        switch (state) {
            case TDairyState::dsDry:
                return !wedge.Dries().GetAny(code, subCode);
            case TDairyState::dsLact:
                return !wedge.Milkers().GetAny(code, subCode);
            default:
                return !wedge.Dries().GetAny(code, subCode) &&
                       !wedge.Milkers().GetAny(code, subCode);
        }
    }
    // Without wedge numbers the whole month is looked up and the third is ignored. A missing
    // month, or a period set of another type, gives null and counts as having no animals.
    const auto* set =
        dynamic_cast<TDairyPeriodSet*>(FMob->MobPeriods().AllUnits().GetMonthByCode(code, 0));
    return set == nullptr || !set->GetAnyByState(state);
}

float TFrameDairyIntake::totalUtilised(std::int32_t code, std::int32_t subCode, bool& isBlank) {
    isBlank = false;
    const TDairyState state = LactState();
    TDairyIntake& intake = FMob->Intake();
    // Colostrum removed in the period leaves the total blank instead of showing a figure,
    // whichever kind of month it is.
    if (TDairyFeed* colostrum = intake.Feeds().Colostrum()) {
        TDietSubItem* item = colostrum->GetByState(state);
        if (item != nullptr && item->GetDMRemoved(code, subCode) > 0) {
            isBlank = true;
            return 0;
        }
    }
    if (isCowModelMonth(code)) {
        if (subCode != 0) return intake.Diet().GetDMEaten(state, code, subCode);
        // A whole month is the average of its thirds weighted by days, counting only thirds that
        // hold animals. Two stocked thirds of 10 days at 15 and 18 give (150 + 180) / 20 = 16.5,
        // and the empty third does not pull the figure down.
        float sum = 0;
        float days = 0;
        for (std::int32_t third = 1; third <= 3; ++third) {
            TMobPeriodSet* set = FMob->MobPeriods().AllUnits().GetMonthByCode(code, third);
            if (set == nullptr || !set->Any()) continue;
            // Both dates belong to the third, hence the added day.
            const float thirdDays = static_cast<float>(SubMonthEndDateInt(code, third) -
                                                       SubMonthStartDateInt(code, third) + 1);
            sum += intake.Diet().GetDMEaten(state, code, third) * thirdDays;
            days += thirdDays;
        }
        // No third held animals, so there is nothing to divide by and the cell stays blank.
        if (days <= 0) {
            isBlank = true;
            return 0;
        }
        return sum / days;
    }
    // Outside the cow model the total is the daily demand eaten per head by all the stock. A
    // missing period gives 0 and not a blank, so the cell shows a zero.
    TStockPeriodSet* set = FMob->StockPeriods().AllUnits().GetMonthByCode(code, subCode);
    if (set == nullptr) return 0;
    return set->Data().InclOffFarm().All().Demand().Total().Eaten().DM().DailyPerHead();
}

void TFrameDairyIntake::GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FCal == nullptr) return;
    TMonthList& subMonths = FCal->Display()->SubMonths();
    // Every column gets the same width as in the table below, so that the plot's months stand
    // above the table's months.
    if (Cell.Col >= FirstMonthCol) {
        if (TMonth* month = subMonths.GetMonth(Cell.Col - FirstMonthCol))
            Cell.ColWidth = month->Width();
    } else {
        static constexpr double Parts[4] = {3.0 / 7.0, 2.0 / 7.0, 1.0 / 7.0, 1.0 / 7.0};
        Cell.ColWidth = FMarginWidth * Parts[Cell.Col < 0 ? 0 : Cell.Col];
    }
    // Column 0 spans the whole width and is the one that is drawn. The others are asked only for
    // their width.
    if (Cell.Col != 0) return;
    InitBasicCell(Cell);
    Cell.ColSpan = FMaxCol + 1;
    Cell.OwnerDraw = true;
    Cell.Frame.Left.Show();
    Cell.Frame.Top.Show();
    Cell.Frame.Right.Shadow();
    // The plot closes with a plain line when the table continues below it, and with the grid's
    // shadow when it is the last thing shown.
    if (FShow->Table().Visible())
        Cell.Frame.Bottom.Show();
    else
        Cell.Frame.Bottom.Shadow();
    Cell.Color = clCaptionGrey;
}

void TFrameDairyIntake::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.SetVisible(false);
    Cell.Color = Palette().Background.Face();
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Row >= 0 && Cell.Row < 4) Cell.SetText(kFootnote[Cell.Row]);
}

void TFrameDairyIntake::GetTableCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    if (FMob == nullptr || FCal == nullptr) return;
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    if (Cell.Col < FirstMonthCol)
        getCaptionCell(Cell, *row);
    else
        getMonthCell(Cell, *row);
    // The lines come last because filling a cell initialises its frame, which would wipe lines set
    // earlier.
    setFrameLines(Cell, *row);
}

void TFrameDairyIntake::getCaptionCell(TReportCell& Cell, const TDairyIntakeRow& row) {
    static constexpr double Parts[4] = {3.0 / 7.0, 2.0 / 7.0, 1.0 / 7.0, 1.0 / 7.0};
    InitBasicCell(Cell);
    Cell.ColWidth = FMarginWidth * Parts[Cell.Col];
    Cell.Color = clCaptionGrey;
    Cell.SetState(TCellState::csDisplay);
    const int col = Cell.Col;
    if (col == 3) Cell.Frame.Left.Hide();
    // By default the caption fills all four margin columns. Row types that put something in
    // columns 1 to 3 cut this span in the switch below.
    if (col == 0) {
        Cell.ColSpan = 4;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.SetText(row.Caption);
    }
    const bool isColostrum = row.Feed != nullptr && row.Feed->Feed() != nullptr &&
                             row.Feed->Feed()->Name() == ColostrumFeedName;
    switch (row.RowType) {
        case TIntakeRowType::irtHeader:
            if (col == 0) {
                InitHeader1Cell(Cell, TReportFormat::rfEdit);
                Cell.ColSpan = 4;
                Cell.SetText("Select a Feed");
                Cell.Style = TCellStyle::csList;
                Cell.SetState(Locked() ? TCellState::csDisplay : TCellState::csEditable);
                // The choices are built only when the grid asks for the list, not each time the
                // cell is fetched.
                if (Cell.NeedsList) Cell.Items = FeedChoices();
            }
            break;
        case TIntakeRowType::irtNumberLact:
            if (col == 0) {
                Cell.ColSpan = 1;
                Cell.SetText("Numbers");
                Cell.Frame.Bottom.Hide();
            } else if (col == 1) {
                Cell.ColSpan = 3;
                Cell.SetText("Milkers");
            }
            break;
        case TIntakeRowType::irtNumberDry:
            if (isCowModelMob()) {
                if (col == 0) {
                    Cell.ColSpan = 1;
                    Cell.SetText("(on-farm)");
                    Cell.Frame.Top.Hide();
                    Cell.Frame.Bottom.Hide();
                } else if (col == 1) {
                    Cell.ColSpan = 3;
                    Cell.SetText("Dries");
                }
            } else if (col == 0) {
                Cell.SetText("Numbers (on-farm)");
            }
            break;
        case TIntakeRowType::irtNumberAll:
            if (col == 0) {
                Cell.ColSpan = 1;
                Cell.SetText("");
                Cell.Frame.Top.Hide();
            } else if (col == 1) {
                Cell.ColSpan = 3;
                Cell.SetText("Total");
            }
            break;
        case TIntakeRowType::irtPasture:
        case TIntakeRowType::irtFeed: {
            const TColor fill =
                row.RowType == TIntakeRowType::irtPasture ? clPastureGreen : row.Color;
            // Column 0 covers columns 0 to 2 and hides its right edge, and column 3 hides its left
            // one, so the name and the swatch look like one cell.
            if (col == 0) {
                Cell.ColSpan = 3;
                Cell.Frame.Right.Hide();
                Cell.Color = fill;
            } else if (col == 3) {
                Cell.Color = fill;
                // The delete icon goes on the feed row's swatch.
                Cell.OwnerDraw = row.RowType == TIntakeRowType::irtFeed;
            }
            break;
        }
        case TIntakeRowType::irtTotal:
            if (col == 0) Cell.Bold = true;
            break;
        case TIntakeRowType::irtNull1:
            // The two empty rows are drawn as one block, so irtNull2 needs no case of its own here
            // or in getMonthCell.
            if (col == 0) Cell.RowSpan = 2;
            break;
        case TIntakeRowType::irtPastQual1:
            if (col == 0) Cell.Frame.Bottom.Hide();
            break;
        case TIntakeRowType::irtPastQual2:
            if (col == 0) Cell.Frame.Top.Hide();
            break;
        case TIntakeRowType::irtPurchase:
            if (col == 0) {
                Cell.ColSpan = 1;
                Cell.Frame.Bottom.Hide();
            } else if (col == 1) {
                Cell.ColSpan = 3;
                // For colostrum the purchase row stands for whole milk. A forage's label is greyed
                // because getMonthCell does not let its purchases be edited.
                Cell.SetText(isColostrum ? "Whole Milk used" : "Buy");
                const TFeed* feed = row.Feed != nullptr ? row.Feed->Feed() : nullptr;
                if (feed != nullptr && feed->FeedClass() == TFeedClass::fcForage)
                    Cell.TextColor = clGreyText;
            }
            break;
        case TIntakeRowType::irtInventory2:
        case TIntakeRowType::irtInventory: {
            // The double type fills both bottom rows with one label and one figure. The single
            // type sits under the purchase row and hides its top edge, so that the feed name above
            // runs on into its second line.
            const bool isDouble = row.RowType == TIntakeRowType::irtInventory2;
            if (col == 0) {
                Cell.ColSpan = 1;
                if (!isDouble) Cell.Frame.Top.Hide();
            } else if (col == 1) {
                Cell.SetText("On-Hand");
                if (isDouble) Cell.RowSpan = 2;
            } else if (col == 2) {
                Cell.ColSpan = 2;
                if (isDouble) Cell.RowSpan = 2;
                // A feed without a supplement in the plan has an opening stock of 0, which
                // BlankZero leaves blank.
                float open = 0;
                if (TSupplement* supp = supplementOfRow(FPlan, row))
                    open = supp->Periods().Display().Open();
                Cell.Decimals = openingStockDecimals(open);
                Cell.BlankZero = true;
                Cell.RangeMin = 0;
                Cell.SetAsFloat(open);
                // The figure is the stock at the start of the displayed period. It can be typed
                // only when that period begins where the run begins; for a later start the cell
                // can be selected but not changed.
                const bool atRunStart = FCal->Display()->Start1Code() == FCal->Run()->Start1Code();
                if (!Locked() && atRunStart) {
                    Cell.SetState(TCellState::csEditable);
                    Cell.Color = clWhite;
                } else {
                    Cell.SetState(TCellState::csSelectable);
                    if (Cell.Preview) Cell.Color = clReadOnlyCell;
                }
            }
            break;
        }
        default:
            break;
    }
}

void TFrameDairyIntake::getMonthCell(TReportCell& Cell, const TDairyIntakeRow& row) {
    TMonth* month = FCal->Display()->SubMonths().GetMonth(Cell.Col - FirstMonthCol);
    if (month == nullptr) return;
    const std::int32_t c = month->Code();
    // A sub-code of 0 means the whole month, and 1 to 3 mean the thirds of an expanded month.
    const std::int32_t s = month->SubCode();
    InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    Cell.Frame.SetColor(clMonthLine);
    Cell.ColWidth = month->Width();
    Cell.SetState(row.Selectable ? TCellState::csSelectable : TCellState::csDisplay);
    Cell.BlankZero = true;
    const TDairyState state = LactState();
    TDairyIntake& intake = FMob->Intake();
    const bool cowModel = isCowModelMonth(c);
    bool editable = false;
    // Header, on-hand and purchase cells hold one figure per month. In an expanded month the first
    // third therefore spans all three, while a collapsed month needs no span.
    const auto monthlySpan = [&] {
        if (s == 1) Cell.ColSpan = 3;
    };

    switch (row.RowType) {
        case TIntakeRowType::irtHeader:
            InitHeader1Cell(Cell, TReportFormat::rfEdit);
            Cell.ColWidth = month->Width();
            Cell.SetText(month->Initial());
            Cell.Frame.Top.Show();
            Cell.Frame.Bottom.Show();
            // The expand or collapse icon.
            Cell.OwnerDraw = true;
            monthlySpan();
            return;
        case TIntakeRowType::irtNumberLact:
        case TIntakeRowType::irtNumberDry:
        case TIntakeRowType::irtNumberAll: {
            TWedgeMob& wedge = FMob->Wedge();
            const std::int32_t first = SubMonthStartDateInt(c, s);
            const std::int32_t last = SubMonthEndDateInt(c, s);
            float number = 0;
            TDairyState owner = TDairyState::dsAll;
            if (row.RowType == TIntakeRowType::irtNumberLact) {
                number = wedge.Milkers().GetNumberByRange(first, last);
                owner = TDairyState::dsLact;
            } else if (row.RowType == TIntakeRowType::irtNumberDry) {
                number = wedge.Dries().GetNumberByRange(first, last);
                owner = TDairyState::dsDry;
            } else {
                number = wedge.Milkers().GetNumberByRange(first, last) +
                         wedge.Dries().GetNumberByRange(first, last);
            }
            Cell.Decimals = 0;
            Cell.SetAsFloat(number);
            // One number row takes edits in each state: the total in All, the milkers in Milkers
            // and the dries in Dries. The others turn grey. Without wedge numbers none can be
            // edited.
            if (FMob->WedgeNumbers()) {
                if (state == owner)
                    editable = true;
                else
                    Cell.TextColor = clGreyText;
            }
            break;
        }
        case TIntakeRowType::irtPasture: {
            // Leaving the switch here keeps the cell blank and closed, as a period without animals
            // has no intake to show or edit.
            if (noAnimals(c, s)) break;
            float value = 0;
            if (cowModel) {
                value = intake.Past().GetDMRemoved(state, c, s);
            } else if (TStockPeriodSet* set =
                           FMob->StockPeriods().AllUnits().GetMonthByCode(c, s)) {
                value = set->Data()
                            .InclOffFarm()
                            .All()
                            .Demand()
                            .Pasture()
                            .Removed()
                            .DM()
                            .DailyPerHead();
            }
            Cell.Decimals = 1;
            Cell.SetAsFloat(value);
            // The milk production lock closes this cell except in the dry state. Unlocked, it is
            // open in the Milkers and Dries states, while All also needs a month outside the cow
            // model and FAlwaysEditIntakes. A month outside the cow model with colostrum is closed
            // in any case.
            const bool locked = FMob->LockMilkProd() && state != TDairyState::dsDry;
            editable =
                !locked && (state != TDairyState::dsAll || (!cowModel && FAlwaysEditIntakes));
            if (!cowModel && FMob->GetColostrumCountry(c)) editable = false;
            break;
        }
        case TIntakeRowType::irtPastQual1:
            Cell.Frame.Bottom.Hide();
            if (noAnimals(c, s)) break;
            Cell.Decimals = 1;
            Cell.SetAsFloat(intake.GetPastQual(c, s));
            break;
        case TIntakeRowType::irtPastQual2:
            Cell.Frame.Top.Hide();
            if (noAnimals(c, s) || FPlan == nullptr) break;
            Cell.Decimals = 0;
            // Utilisation is read by month alone, so the thirds of an expanded month show the same
            // figure.
            Cell.SetAsFloat(FPlan->Blocks().PastoralList().GetAvgUtil(c));
            break;
        case TIntakeRowType::irtFeed: {
            if (noAnimals(c, s) || row.Feed == nullptr) break;
            const TIntakeView view = row.IsMilk() ? TIntakeView::ivUnits : TIntakeView::ivDMTot;
            Cell.Decimals = 1;
            Cell.SetAsFloat(row.Feed->GetIntakeByView(state, c, s, view));
            // Unlike pasture, a feed is not closed by the milk production lock. It is closed only
            // in the All state of a cow model month.
            editable = state != TDairyState::dsAll || !cowModel;
            break;
        }
        case TIntakeRowType::irtTotal: {
            if (noAnimals(c, s)) break;
            bool isBlank = false;
            const float value = totalUtilised(c, s, isBlank);
            Cell.Decimals = 1;
            if (!isBlank) {
                // A real total of zero is printed, while a total reported as blank gets no value
                // at all, so the two can be told apart.
                Cell.BlankZero = false;
                Cell.SetAsFloat(value);
            }
            const bool locked = FMob->LockMilkProd() && state != TDairyState::dsDry;
            editable =
                !locked && (state != TDairyState::dsAll || (!cowModel && FAlwaysEditIntakes));
            break;
        }
        case TIntakeRowType::irtInventory2:
        case TIntakeRowType::irtInventory:
        case TIntakeRowType::irtPurchase: {
            monthlySpan();
            if (row.RowType == TIntakeRowType::irtInventory2) Cell.RowSpan = 2;
            TSupplement* supp = supplementOfRow(FPlan, row);
            if (supp == nullptr) break;
            TSupplementList& supps = FPlan->Supps();
            // The supplement figures are recalculated if they are out of date, and this must
            // happen before the month's set is fetched from them.
            if (!supps.Intact()) supps.Refresh();
            TSuppPeriodSet* set = supp->Periods().GetMonthByCode(c, 0);
            if (set == nullptr) break;
            // The purchase row shows what was bought in the month, automatic purchases included,
            // and the on-hand rows show the closing stock.
            const float value =
                row.RowType == TIntakeRowType::irtPurchase ? set->BoughtInclAuto() : set->Close();
            // Values below 100 in size keep one decimal: 42.36 shows as 42.4 and 250 as 250.
            // Negative closing stock turns red.
            Cell.Decimals = std::fabs(value) < 100 ? 1 : 0;
            Cell.SetAsFloat(value);
            if (value < 0) Cell.TextColor = clNegativeStock;
            if (row.RowType == TIntakeRowType::irtPurchase) {
                // The feed line needs no null test here, because supplementOfRow finds no
                // supplement without one.
                const TFeed* feed = row.Feed->Feed();
                editable = feed == nullptr || feed->FeedClass() != TFeedClass::fcForage;
            }
            break;
        }
        case TIntakeRowType::irtNull1:
            Cell.RowSpan = 2;
            break;
        default:
            break;
    }
    // The page lock is applied once for all row types, so a new case has only to set editable. A
    // cell that stays closed keeps the selectable or display state given at the top.
    if (editable && !Locked()) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
    }
}

void TFrameDairyIntake::setFrameLines(TReportCell& Cell, const TDairyIntakeRow& row) {
    // Lines that follow from the cell's position come first, then those of the row type. The right
    // and bottom outer edges take the shadow, the left and top ones a plain line.
    if (Cell.Col == FirstMonthCol) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    switch (row.RowType) {
        case TIntakeRowType::irtPastQual1:
        case TIntakeRowType::irtPurchase:
        case TIntakeRowType::irtNull1:
            Cell.Frame.Top.Show();
            break;
        case TIntakeRowType::irtTotal:
            Cell.Frame.Bottom.Show();
            break;
        default:
            break;
    }
    // A two-row block ends on the last row: its cells take the bottom shadow too.
    if (Cell.RowSpan > 1 && Cell.Row + Cell.RowSpan - 1 == FMaxRow) Cell.Frame.Bottom.Shadow();
}

void TFrameDairyIntake::TableEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    // Moving along a row changes nothing in the bottom block, so only a new row refreshes. The row
    // is remembered before the refresh, so that another enter event for the same row returns at
    // once.
    if (Cell.Row == FLastSelRow) return;
    FLastSelRow = Cell.Row;
    FDontRepaintPlot = true;
    // The guard clears the flag when the function ends, even if Refresh throws; a flag left set
    // would stop later refreshes from repainting the plot.
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{FDontRepaintPlot};
    Refresh();
}

// ---- The variant ----

TFrameDairyIntake1::TFrameDairyIntake1() {
    // The variant differs by this flag alone. Refresh and BuildRows read it to add the number rows
    // and the footnote and to switch on FAlwaysEditIntakes, so it takes effect at the next
    // refresh.
    FShowNumbers = true;
}

}  // namespace verdane
