/*
 * Shows and edits a price group's indicator prices, class prices, relativities and sale charges in
 * three grids. The derived page's Refresh picks the group, the shared Refresh settles one of three
 * display states from the long-term choice and the group's own flag, and SizeGrids then fits rows
 * and columns to that state. The grids hold no values: they ask the cell callbacks, which turn a
 * column into a month code or calendar month and read the group. Edits come back through the
 * after-edit handlers, which record undo data before calling a setter. The long-term choice and
 * page index are static, so they outlive a frame.
 */
#include "screens/19-reproduction/FrameScheduleGroup.h"

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/MonthCode.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Scope.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/FSchedule.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/SaleChargeItem.h"
#include "stock/SaleCharges.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPriceGroup.h"
#include "stock/StockPrices.h"

#include <array>

namespace verdane {

// Each class passes its parent's Class() as the second argument, so the chain given here has to
// follow the C++ inheritance.
const TFrameDisplayClass& TFrameScheduleGroup::Class() {
    return DeclareFrameDisplayClass<TFrameScheduleGroup>("TFrameScheduleGroup",
                                                         TFrameReport::Class(), {"Store Prices"});
}

const TFrameDisplayClass& TFrameDairyPrices2::Class() {
    return DeclareFrameDisplayClass<TFrameDairyPrices2>(
        "TFrameDairyPrices2", TFrameScheduleGroup::Class(), {"Dairy Stock Prices"});
}

namespace {

// What one frame leaves for the next: the Long Term or Current choice and the page last shown. The
// defaults mean current months and the Prices page.
struct ScheduleSharedState {
    bool isLongTerm = false;
    int pageIndex = 0;
};

// The function-local static is built on first use and lasts for the whole run, so frames created
// one after another see the same values.
ScheduleSharedState& scheduleSharedState() {
    static ScheduleSharedState state;
    return state;
}

// These numbers serve as group index in the main grid, as button index in m_pages and as index
// into SchedulePageCaptions, so all three must keep the same order.
constexpr int SchedulePricesPage = 0;
constexpr int ScheduleChargesPage = 1;
constexpr int ScheduleRelativitiesPage = 2;
constexpr int ScheduleMaxColWidth = 60;

constexpr std::array<const char*, 4> ScheduleNavigationHints = {
    "Back One Year", "Back One Month", "Forward One Month", "Forward One Year"};
constexpr std::array<const char*, 3> SchedulePageCaptions = {"Prices / kg", "Charges",
                                                             "Relativities"};

// Designed widths of the upper tool bar's parts.
constexpr int SchedulePrintButtonWidth = 75;
constexpr int ScheduleTimeButtonWidth = 75;
// Shared by the four navigation buttons at 92 / 4 = 23 each, and added as a whole in RefreshScale
// when they are visible.
constexpr int ScheduleNavigationWidth = 92;
constexpr int ScheduleDatePanelWidth = 130;

// The menus' entries by position.
constexpr int FindFirstItem = 0;
constexpr int FindLastItem = 1;
constexpr int ClearBeforeItem = 3;
constexpr int ClearAfterItem = 4;

// Builds the same five entries for the indicator and the relativity menu. Adding, removing or
// reordering an entry here means changing the position constants too, because later code finds the
// items by number.
void fillFindClearMenu(PopupMenuModel& menu, std::function<void()> findFirst,
                       std::function<void()> findLast, std::function<void()> clearBefore,
                       std::function<void()> clearAfter) {
    menu.Add("Find &first month with data").OnClick = [findFirst](const PopupMenuEntry&) {
        findFirst();
    };
    menu.Add("Find &last month with data").OnClick = [findLast](const PopupMenuEntry&) {
        findLast();
    };
    menu.Add("-");
    menu.Add("Clear before").OnClick = [clearBefore](const PopupMenuEntry&) { clearBefore(); };
    menu.Add("Clear after").OnClick = [clearAfter](const PopupMenuEntry&) { clearAfter(); };
}

// Enables items from the stored range against the displayed one; a code of 0 means no data. With
// data from 202301 and a display starting at 202307, both finding the first month and clearing
// before are on. With data from 202310, finding stays on but clearing before is off, as nothing
// lies ahead of the display.
void setFindClearItems(PopupMenuModel& menu, std::int32_t first, std::int32_t last,
                       std::int32_t displayFirst, std::int32_t displayLast) {
    menu.Item(FindFirstItem).Enabled = first > 0 && first != displayFirst;
    // Nothing stored, nothing to clear.
    menu.Item(ClearBeforeItem).Enabled = first > 0 && first < displayFirst;
    menu.Item(FindLastItem).Enabled = last > 0 && last != displayLast;
    menu.Item(ClearAfterItem).Enabled = last > 0 && displayLast < last;
}

// A month value: bold when stored, grey when derived.
void markStored(TReportCell& cell, bool isStored) {
    cell.Bold = isStored;
    if (!isStored) cell.TextColor = clGrayText;
}

// A false flag leaves the cell as it was initialised; it does not undo an editable state set
// earlier.
void makeEditable(TReportCell& cell, bool isEditable) {
    if (!isEditable) return;
    cell.Color = clWhite;
    cell.SetState(TCellState::csEditable);
}

// A zero value is shown as an empty cell, so a blank here can mean either nothing stored or a
// stored zero.
void setNumber(TReportCell& cell, double value, int decimals) {
    cell.Decimals = decimals;
    cell.BlankZero = true;
    cell.SetAsFloat(value);
}

}  // namespace

// Measuring text needs a canvas, and a grid that has not been painted yet may have none. A canvas
// on a one-pixel bitmap stands in for that case; a canvas already present is kept.
int ScheduleGridHeight(RAdudIvaruv& grid) {
    grid::TPrintInfo& screen = grid.ScreenDest();
    Bitmap scratch(1, 1);
    BitmapCanvas measuring(scratch);
    // Declared last so that it is destroyed first: the grid's canvas pointer is put back while the
    // scratch canvas and bitmap still exist, and no dangling pointer stays behind.
    const ScopedAssign<Canvas*> measure(screen.Canvas, screen.Canvas ? screen.Canvas : &measuring);
    return grid.MinHeightWithoutScrolling();
}

bool TFrameScheduleGroup::SharedLongTerm() {
    return scheduleSharedState().isLongTerm;
}

void TFrameScheduleGroup::SetSharedLongTerm(bool value) {
    scheduleSharedState().isLongTerm = value;
}

int TFrameScheduleGroup::SharedPageIndex() {
    return scheduleSharedState().pageIndex;
}

void TFrameScheduleGroup::SetSharedPageIndex(int value) {
    scheduleSharedState().pageIndex = value;
}

// Puts both values back to their defaults. A frame that is already open keeps its page and state
// until its next Refresh, which writes its own page index back.
void TFrameScheduleGroup::ResetSharedState() {
    scheduleSharedState() = {};
}

// Wires up the controls and grids once. Sizes that depend on the months or the group are left to
// SizeGrids, as no price list has been selected yet. The callbacks capture this, so the grids and
// buttons must not call them after the frame is gone.
TFrameScheduleGroup::TFrameScheduleGroup()
    : m_indicatorGrid(std::make_unique<RAdudIvaruv>()),
      m_sampleGrid(std::make_unique<RAdudIvaruv>()),
      m_longTerm(std::make_unique<TPanelButton>()),
      m_current(std::make_unique<TPanelButton>()) {
    Editable = true;
    // The page is chosen with the three buttons in m_pages, so the grid's own tabs would be a
    // second set of the same choices.
    HideTabs = true;

    m_longTerm->SetCaption("Long Term");
    m_current->SetCaption("Current");
    for (TPanelButton* button : {m_longTerm.get(), m_current.get()}) {
        button->SetRadioButton(true);
        button->SetWidth(ScheduleTimeButtonWidth);
    }
    m_longTerm->OnClick = [this](TPanelButton&) { LongTermClick(true); };
    m_current->OnClick = [this](TPanelButton&) { LongTermClick(false); };
    // The order of ScheduleNavigationHints must match the four click handlers assigned below by
    // index.
    for (std::size_t i = 0; i < ScheduleNavigationHints.size(); ++i) {
        m_navigation[i] = std::make_unique<TPanelButton>();
        m_navigation[i]->SetHint(ScheduleNavigationHints[i]);
        m_navigation[i]->SetShowHint(true);
        m_navigation[i]->SetWidth(ScheduleNavigationWidth / 4);
    }
    m_navigation[0]->OnClick = [this](TPanelButton&) { BackOneYear(); };
    m_navigation[1]->OnClick = [this](TPanelButton&) { BackOneMonth(); };
    m_navigation[2]->OnClick = [this](TPanelButton&) { ForwardOneMonth(); };
    m_navigation[3]->OnClick = [this](TPanelButton&) { ForwardOneYear(); };
    for (std::size_t i = 0; i < SchedulePageCaptions.size(); ++i) {
        m_pages[i] = std::make_unique<TPanelButton>();
        m_pages[i]->SetCaption(SchedulePageCaptions[i]);
        m_pages[i]->SetRadioButton(true);
        // The handler captures this copy by value; capturing the loop counter by reference would
        // leave a dangling reference once the loop ends.
        const int page = static_cast<int>(i);
        m_pages[i]->OnClick = [this, page](TPanelButton&) {
            // The down states are set first because SubButtonClick finds the page by looking for
            // the button that is down.
            for (int p = 0; p < 3; ++p) btnPage(p).SetDown(p == page);
            SubButtonClick();
        };
    }

    fillFindClearMenu(
        m_mnuIndicator, [this] { FindFirstIndicator(); }, [this] { FindLastIndicator(); },
        [this] { ClearIndicatorsBefore(); }, [this] { ClearIndicatorsAfter(); });
    fillFindClearMenu(
        m_mnuRelativity, [this] { FindFirstRelativity(); }, [this] { FindLastRelativity(); },
        [this] { ClearRelativitiesBefore(); }, [this] { ClearRelativitiesAfter(); });

    // The indicator grid: one page.
    RAdudIvaruv& indicator = *m_indicatorGrid;
    indicator.SetPaging(TReportPaging::rpNone);
    indicator.SetBorder(false);
    indicator.MaxColWidth = ScheduleMaxColWidth;
    indicator.SetGroupCount(1);
    RAdudIvaruvGroup& indicatorGroup = indicator.GetGroups(0);
    indicatorGroup.ColHeader().SetRowCount(1);
    // The grid asks for each cell when it needs it, so a changed value shows up after an
    // Invalidate, without being copied into the grid.
    indicatorGroup.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        getIndicatorHeader(cell);
    };
    indicatorGroup.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        getIndicatorCell(cell);
    };
    indicatorGroup.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        IndicatorAfterEdit(sender, cell);
    };
    indicatorGroup.Total().SetRowCount(0);
    indicatorGroup.FootNote().SetRowCount(0);

    // The main grid: group i is page i, one shown at a time.
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = ScheduleMaxColWidth;
    grid.SetGroupCount(3);
    for (int page = 0; page < 3; ++page) {
        RAdudIvaruvGroup& group = grid.GetGroups(page);
        group.Caption = SchedulePageCaptions[static_cast<std::size_t>(page)];
        // Without header, total and footnote rows a group is only its column header and data band,
        // so the rows counted in SizeGrids are the rows the user sees.
        group.GroupHeader().SetRowCount(0);
        group.Total().SetRowCount(0);
        group.FootNote().SetRowCount(0);
        group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
            MainAfterEdit(sender, cell);
        };
        // The charges table does not depend on months or classes, so its size of three rows by
        // five columns is fixed here and SizeGrids leaves it alone. The arrays in getChargesHeader
        // and getChargesCell are indexed by these rows and columns and rely on that size.
        if (page == ScheduleChargesPage) {
            group.ColHeader().SetRowCount(3);
            group.ColHeader().SetColCount(5);
            group.Data().SetRowCount(3);
            group.Data().SetColCount(5);
            group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
                getChargesHeader(cell);
            };
            group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
                getChargesCell(cell);
            };
            continue;
        }
        group.ColHeader().SetRowCount(1);
        group.ColHeader().OnGetCell = [this, page](RAdudIvaruv&, TReportCell& cell) {
            getPageHeader(page, cell);
        };
        group.Data().OnGetCell = [this, page](RAdudIvaruv&, TReportCell& cell) {
            getPageCell(page, cell);
        };
        // The charges page has no such handler, since its rows are not price classes and cannot
        // choose the sample.
        group.Data().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
            MainEnterCell(sender, cell);
        };
        // Only the Prices page shows the ellipsis button, on the captions of works classes, so
        // only that page needs the handler.
        if (page == SchedulePricesPage)
            group.Data().OnEllipsis = [this](RAdudIvaruv& sender, TReportCellID& cell) {
                MainEllipsis(sender, cell);
            };
    }
    // Opens the page that the previous frame left in the shared state; this has to follow
    // SetGroupCount, which creates the groups.
    grid.SetSelGroup(SharedPageIndex());

    // The sample grid: one row.
    RAdudIvaruv& sample = *m_sampleGrid;
    sample.SetPaging(TReportPaging::rpNone);
    sample.SetBorder(false);
    // The sample row is a result worked out from the selected cell, so it takes no input. Its
    // three columns are label, description and price.
    sample.ReadOnly = true;
    sample.SetGroupCount(1);
    RAdudIvaruvGroup& sampleGroup = sample.GetGroups(0);
    sampleGroup.ColHeader().SetRowCount(0);
    sampleGroup.Data().SetRowCount(1);
    sampleGroup.Data().SetColCount(3);
    sampleGroup.Total().SetRowCount(0);
    sampleGroup.FootNote().SetRowCount(0);
    sampleGroup.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getSampleCell(cell); };
}

// Saves the page for the next frame, covering a page change made since the last Refresh.
TFrameScheduleGroup::~TFrameScheduleGroup() {
    SetSharedPageIndex(PageIndex());
}

TFrameDairyPrices2::TFrameDairyPrices2() = default;

TPanelButton& TFrameScheduleGroup::btnNavigation(int index) const {
    return *m_navigation[static_cast<std::size_t>(index)];
}

TPanelButton& TFrameScheduleGroup::btnPage(int index) const {
    return *m_pages[static_cast<std::size_t>(index)];
}

// The main grid's selected group is the one record of the current page; the button states are set
// to follow it in selectPage.
int TFrameScheduleGroup::PageIndex() const {
    return FairReport().SelGroup();
}

// ---- Months of the columns ----

int TFrameScheduleGroup::MainColumnCalMonth(int col) {
    const int month = col + 9;
    return month > 12 ? month - 12 : month;
}

// The indicator grid has two label columns where the main grid has one, so the offset is one
// smaller. Column 2 gives 10 here, just as column 1 does in the main grid, and the same month
// therefore keeps the same place in the sequence.
int TFrameScheduleGroup::IndicatorColumnCalMonth(int col) {
    const int month = col + 8;
    return month > 12 ? month - 12 : month;
}

namespace {

// Returns the code of the month at a zero-based position, or 0 when there is no calendar or the
// position is outside the list. Callers treat 0 as no month.
std::int32_t displayCodeAt(TCalendar* cal, int index) {
    if (!cal || index < 0) return 0;
    TMonthList& months = cal->Display()->Months();
    return index < months.Count() ? months.GetMonth(index)->Code() : 0;
}

// Finds a calendar month inside the displayed period. With a display from July 2023 to June 2024,
// month 10 yields the code for October 2023 and month 1 the code for January 2024. The result is 0
// if the display holds no such month.
std::int32_t calMonthCode(TCalendar* cal, int calMonth) {
    if (!cal) return 0;
    const TMonth* month = cal->Display()->GetCalMonth(calMonth);
    return month ? month->Code() : 0;
}

std::string initialOf(TCalendar* cal, std::int32_t code) {
    if (!cal || code == 0) return {};
    const TMonth* month = cal->Display()->GetMonthByCode(code);
    return month ? month->Initial() : std::string();
}

}  // namespace

// Current months follow the display's own order, so column 1 is its first month. In the other two
// states the column stands for a calendar month, and the code found for it depends on the
// displayed period. Label columns and columns past the last month give 0.
std::int32_t TFrameScheduleGroup::MainColumnCode(int col) const {
    if (col < 1 || col > FMaxCol) return 0;
    if (FStatus == TDisplayStatus::dsCurrent) return displayCodeAt(FPriceCal, col - 1);
    return calMonthCode(FPriceCal, MainColumnCalMonth(col));
}

// The same mapping as MainColumnCode, moved by one for the second label column: valid columns are
// 2 to FMaxCol + 1.
std::int32_t TFrameScheduleGroup::IndicatorColumnCode(int col) const {
    if (col < 2 || col > FMaxCol + 1) return 0;
    if (FStatus == TDisplayStatus::dsCurrent) return displayCodeAt(FPriceCal, col - 2);
    return calMonthCode(FPriceCal, IndicatorColumnCalMonth(col));
}

std::int32_t TFrameScheduleGroup::firstDisplayCode() const {
    return displayCodeAt(FPriceCal, 0);
}

std::int32_t TFrameScheduleGroup::lastDisplayCode() const {
    // An empty month list passes index -1, which displayCodeAt turns into 0.
    return FPriceCal ? displayCodeAt(FPriceCal, FPriceCal->Display()->Months().Count() - 1) : 0;
}

bool TFrameScheduleGroup::isAuto() const {
    return FPrice && FPrice->Auto();
}

// FCanEdit is a value stored by the last Refresh, while the lock and the price list's automatic
// flag are asked again on every call.
bool TFrameScheduleGroup::monthsEditable() const {
    return !Locked() && !isAuto() && FCanEdit;
}

std::string TFrameScheduleGroup::sign() const {
    return FFarm ? FFarm->Context().DollarSign() : "$";
}

// Null for a row out of range or without a group. Callers must test the result, since heading rows
// share the row numbering with the classes.
TStockPriceClass* TFrameScheduleGroup::rowClass(int row) const {
    return FGroup && row >= 0 && row < FGroup->RowCount() ? FGroup->GetRowClass(row) : nullptr;
}

// ---- Refresh ----

void TFrameScheduleGroup::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);

    FPrice = dynamic_cast<TPrice*>(SelObject());
    // Points into the selected price list, so it is taken afresh on each Refresh and is null when
    // the selection is not a price list.
    FPriceCal = FPrice ? &FPrice->PriceCal() : nullptr;
    FFarm = FPrice ? dynamic_cast<TFarm*>(FPrice->Farm()) : nullptr;

    m_longTerm->SetDown(SharedLongTerm());
    m_current->SetDown(!SharedLongTerm());
    FIsLongTerm = m_longTerm->Down();
    // A price list without a farm has no currency exchange to ask, and then the lock alone
    // decides.
    FCanEdit = !Locked() && (!FFarm || FFarm->Exchange().CanEdit());

    // The run start follows the display start when the user moves it (moveStart), never here:
    // showing the page writes nothing into the farm.
    if (FPriceCal) {
        m_dateCaption = " " + FPriceCal->Display()->Caption() + "  ";
    } else {
        m_dateCaption.clear();
    }

    // The group's long-term-only flag is tested last and overrides the user's choice. With Current
    // chosen and the flag set, the state is dsSimple; with Long Term chosen and the flag clear, it
    // is dsLongTerm.
    FStatus = TDisplayStatus::dsCurrent;
    if (FIsLongTerm) FStatus = TDisplayStatus::dsLongTerm;
    if (FGroup && FGroup->LongTermOnly()) FStatus = TDisplayStatus::dsSimple;

    // In the simple state this button is down even if the shared choice is Current. The shared
    // choice is not changed, so clearing the group's flag brings the user back to the view chosen
    // before.
    m_longTerm->SetDown(SharedLongTerm() || FStatus != TDisplayStatus::dsCurrent);
    m_longTerm->SetVisible(true);
    m_current->SetVisible(FStatus != TDisplayStatus::dsSimple);
    m_current->SetDown(!m_longTerm->Down());
    // The check box shows only outside the current view, so setting the flag starts from the
    // long-term view.
    m_longTermOnly.Visible = FStatus != TDisplayStatus::dsCurrent;
    m_longTermOnly.Checked = FStatus == TDisplayStatus::dsSimple;
    m_longTermOnly.Enabled = !Locked() && !isAuto();

    // Saved before UpdateControls, which reads the shared index to select the page again.
    SetSharedPageIndex(PageIndex());
    repaintGrids();
    UpdateControls();

    // The menu captions name the ends of the display, so the user sees which months a clear would
    // keep. Without months the name is empty.
    const std::string firstCaption = FPriceCal && FPriceCal->Display()->Months().Count() > 0
                                         ? FPriceCal->Display()->Months().First()->LongCaption()
                                         : std::string();
    const std::string lastCaption = FPriceCal && FPriceCal->Display()->Months().Count() > 0
                                        ? FPriceCal->Display()->Months().Last()->LongCaption()
                                        : std::string();
    for (PopupMenuModel* menu : {&m_mnuIndicator, &m_mnuRelativity}) {
        menu->Item(ClearBeforeItem).Caption = "Clear all &before " + firstCaption;
        menu->Item(ClearAfterItem).Caption = "Clear all &after " + lastCaption;
    }
    controlsChanged();
}

// The group has to be chosen before the shared Refresh, which reads its long-term flag, and the
// grids sized after it, because the row count depends on the resulting state and the heights on
// the row height set there.
void TFrameDairyPrices2::Refresh() {
    auto* price = dynamic_cast<TPrice*>(SelObject());
    FGroup = price ? &price->StockPrices().Dairy() : nullptr;
    TFrameScheduleGroup::Refresh();
    Title().SetPageName("Dairy Stock Prices");
    if (price) Title().SetObjectName(price->Name());
    SizeGrids();
}

void TFrameScheduleGroup::SizeGrids() {
    // The cell callbacks and column mappings read FMaxCol, so it is set before the grids are
    // resized. Twelve is used while there is no calendar.
    FMaxCol = FPriceCal ? FPriceCal->Display()->Months().Count() : 12;
    RAdudIvaruv& grid = FairReport();
    for (const int page : {SchedulePricesPage, ScheduleRelativitiesPage}) {
        RAdudIvaruvGroup& group = grid.GetGroups(page);
        group.Data().SetRowCount(FGroup ? FGroup->RowCount() : 0);
        // One label column plus the months: twelve months make 13 columns here and 14 in the
        // indicator grid, which has two label columns.
        group.Data().SetColCount(FMaxCol + 1);
        group.ColHeader().SetColCount(FMaxCol + 1);
    }
    RAdudIvaruvGroup& indicator = m_indicatorGrid->GetGroups(0);
    indicator.Data().SetColCount(FMaxCol + 2);
    indicator.ColHeader().SetColCount(FMaxCol + 2);
    // The counts include the row of month initials and must agree with lastRow in
    // getIndicatorCell: three, two and four rows here mean last rows 2, 1 and 3 there.
    switch (FStatus) {
        case TDisplayStatus::dsSimple:
            indicator.Data().SetRowCount(3);
            break;
        case TDisplayStatus::dsLongTerm:
            indicator.Data().SetRowCount(2);
            break;
        case TDisplayStatus::dsCurrent:
            indicator.Data().SetRowCount(4);
            break;
    }
    // Header spans are derived from FMaxCol, so those kept from an earlier size would no longer
    // fit after the number of months changes.
    for (RAdudIvaruv* each : {&grid, m_indicatorGrid.get(), m_sampleGrid.get()})
        for (int g = 0; g < each->GroupCount(); ++g) {
            each->GetGroups(g).ColHeader().ResetSpanInfo();
            each->GetGroups(g).Data().ResetSpanInfo();
        }
    // Measured only after the rows and columns are set and the old spans dropped, as the minimum
    // height follows from them.
    m_indicatorHeight = ScheduleGridHeight(*m_indicatorGrid);
    m_topPanelHeight = m_indicatorHeight + 20;
    m_sampleHeight = ScheduleGridHeight(*m_sampleGrid);
    repaintGrids();
    controlsChanged();
}

void TFrameScheduleGroup::UpdateControls() {
    if (FGroup) {
        const std::int32_t first = firstDisplayCode();
        const std::int32_t last = lastDisplayCode();
        setFindClearItems(m_mnuIndicator, FGroup->FirstIndicatorMonth(),
                          FGroup->LastIndicatorMonth(), first, last);
        setFindClearItems(m_mnuRelativity, FGroup->FirstRelativityMonth(),
                          FGroup->LastRelativityMonth(), first, last);
    }
    // Must come after setFindClearItems, which would enable the clear items again. The find items
    // stay usable on a locked or automatic price list because they only move the display.
    if (Locked() || isAuto())
        for (PopupMenuModel* menu : {&m_mnuIndicator, &m_mnuRelativity}) {
            menu->Item(ClearBeforeItem).Enabled = false;
            menu->Item(ClearAfterItem).Enabled = false;
        }
    const bool isCurrent = FStatus == TDisplayStatus::dsCurrent;
    m_isDateVisible = isCurrent;
    for (auto& button : m_navigation) button->SetVisible(isCurrent);
    // Called after the visibility settings, since the panel width counts only visible buttons.
    RefreshScale();
    // The long-term state opens on Relativities, as getPageCell puts no numbers on the Prices page
    // in that state.
    selectPage(FStatus == TDisplayStatus::dsLongTerm ? ScheduleRelativitiesPage
                                                     : SharedPageIndex());
}

// Keeps the grid and the three buttons in step; an index outside 0 to 2 falls back to Prices. The
// shared index is not written here but in Refresh and in the destructor.
void TFrameScheduleGroup::selectPage(int page) {
    if (page < 0 || page > 2) page = SchedulePricesPage;
    FairReport().SetSelGroup(page);
    for (int p = 0; p < 3; ++p) btnPage(p).SetDown(p == page);
    FairReport().Invalidate();
}

void TFrameScheduleGroup::SubButtonClick() {
    for (int p = 0; p < 3; ++p)
        if (btnPage(p).Down()) {
            selectPage(p);
            break;
        }
    controlsChanged();
}

// Gives the two smaller grids the main grid's row height, then adds up the button panel. With the
// designed widths the current view takes 75 + 75 + 75 + 92 + 130 + 2 = 449, the long-term view 227
// and the simple view 152.
void TFrameScheduleGroup::RefreshScale() {
    TFrameReport::RefreshScale();
    const int rowHeight = FairReport().Data().RowHeight();
    m_indicatorGrid->SetRowHeight(rowHeight);
    m_sampleGrid->SetRowHeight(rowHeight);
    int width = SchedulePrintButtonWidth;
    if (m_longTerm->Visible()) width += m_longTerm->Width();
    if (m_current->Visible()) width += m_current->Width();
    if (m_isDateVisible) width += ScheduleNavigationWidth + ScheduleDatePanelWidth;
    m_buttonPanelWidth = width + 2;
    controlsChanged();
}

void TFrameScheduleGroup::RefreshColor() {
    TFrameReport::RefreshColor();
    // Both alternating colours get the same face colour, so the indicator rows are drawn without
    // stripes.
    m_indicatorGrid->BackColor1 = Palette().Background.Face();
    m_indicatorGrid->BackColor2 = Palette().Background.Face();
    m_indicatorGrid->Invalidate();
}

void TFrameScheduleGroup::SetFaded(bool value) {
    TFrameReport::SetFaded(value);
    m_indicatorGrid->SetFaded(value);
    m_sampleGrid->SetFaded(value);
}

void TFrameScheduleGroup::repaintGrids() {
    FairReport().Invalidate();
    m_indicatorGrid->Invalidate();
    m_sampleGrid->Invalidate();
}

// Tells the owner that captions, sizes or visibility may have changed. The callback is optional,
// so a frame without a host works too.
void TFrameScheduleGroup::controlsChanged() {
    if (OnControlsChanged) OnControlsChanged();
}

void TFrameScheduleGroup::makeMainGridActive() {
    if (OnMainGridActive) OnMainGridActive();
}

// ---- Navigation ----

void TFrameScheduleGroup::moveStart(std::int32_t code) {
    if (!FPriceCal || code <= 0) return;
    FPriceCal->Display()->SetStart1Code(code);
    FPriceCal->Run()->SetStart1Code(code);
    Refresh();
}

void TFrameScheduleGroup::LongTermClick(bool isLongTerm) {
    SetSharedLongTerm(isLongTerm);
    Refresh();
}

// The month helpers handle the turn of the year, which plain arithmetic would not: 202401 - 1 is
// 202400, not a month.
void TFrameScheduleGroup::BackOneMonth() {
    moveStart(PrevMonthCode(firstDisplayCode()));
}

void TFrameScheduleGroup::ForwardOneMonth() {
    moveStart(NextMonthCode(firstDisplayCode()));
}

// The year sits in the hundreds of a month code, so 100 is one year and the month is kept: 202407
// becomes 202307.
void TFrameScheduleGroup::BackOneYear() {
    moveStart(firstDisplayCode() - 100);
}

void TFrameScheduleGroup::ForwardOneYear() {
    moveStart(firstDisplayCode() + 100);
}

void TFrameScheduleGroup::FindFirstIndicator() {
    if (FGroup && FGroup->FirstIndicatorMonth() > 0) moveStart(FGroup->FirstIndicatorMonth());
}

// Moves the display so that the last stored month is its final column. For 202406 the code a year
// earlier is 202306 and the next month is 202307, so twelve months from there end at 202406.
void TFrameScheduleGroup::FindLastIndicator() {
    if (FGroup && FGroup->LastIndicatorMonth() > 0)
        moveStart(NextMonthCode(FGroup->LastIndicatorMonth() - 100));
}

void TFrameScheduleGroup::FindFirstRelativity() {
    if (FGroup && FGroup->FirstRelativityMonth() > 0) moveStart(FGroup->FirstRelativityMonth());
}

void TFrameScheduleGroup::FindLastRelativity() {
    if (FGroup && FGroup->LastRelativityMonth() > 0)
        moveStart(NextMonthCode(FGroup->LastRelativityMonth() - 100));
}

// Deleting stored months is undoable: an entry and a snapshot of the group come first.
void TFrameScheduleGroup::clearIndicators(bool before) {
    if (!FGroup || Locked() || isAuto()) return;
    UndoLog().Add("Delete", "Indicator Prices", FGroup->Name());
    // The snapshot has to precede the drop, otherwise it would hold the group with the months
    // already gone.
    FGroup->SaveSnapshot();
    if (before)
        FGroup->DropBefore(firstDisplayCode(), true, false);
    else
        FGroup->DropAfter(lastDisplayCode(), true, false);
    Refresh();
}

// The counterpart of clearIndicators with the flags swapped, so stored indicator prices are left
// alone.
void TFrameScheduleGroup::clearRelativities(bool before) {
    if (!FGroup || Locked() || isAuto()) return;
    UndoLog().Add("Delete", "Relativities", FGroup->Name());
    FGroup->SaveSnapshot();
    if (before)
        FGroup->DropBefore(firstDisplayCode(), false, true);
    else
        FGroup->DropAfter(lastDisplayCode(), false, true);
    Refresh();
}

void TFrameScheduleGroup::ClearIndicatorsBefore() {
    clearIndicators(true);
}

void TFrameScheduleGroup::ClearIndicatorsAfter() {
    clearIndicators(false);
}

void TFrameScheduleGroup::ClearRelativitiesBefore() {
    clearRelativities(true);
}

void TFrameScheduleGroup::ClearRelativitiesAfter() {
    clearRelativities(false);
}

void TFrameScheduleGroup::chkLongTermOnlyClick(bool checked) {
    if (!FGroup || Locked() || isAuto()) return;
    FGroup->SetLongTermOnly(checked);
    // The dairy group gets the same flag when the displayed group is another one; the address
    // comparison avoids setting it twice.
    if (FPrice && &FPrice->StockPrices().Dairy() != FGroup)
        FPrice->StockPrices().Dairy().SetLongTermOnly(checked);
    Refresh();
}

// ---- Edits ----

void TFrameScheduleGroup::IndicatorAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    if (!FGroup) return;
    if (!Sender.GetGroups(0).Data().IsCellSelectable(Cell.Col, Cell.Row)) return;
    const bool isLongTermView = FStatus != TDisplayStatus::dsCurrent;
    const int calMonth = IndicatorColumnCalMonth(Cell.Col);
    const std::int32_t code = IndicatorColumnCode(Cell.Col);
    // Stays null for positions that hold labels or calculated values, such as row 2 of a month in
    // the long-term view, and the edit is then dropped before anything is recorded.
    const char* element = nullptr;
    if (Cell.Col == 0 && Cell.Row == 2 && isLongTermView)
        element = "Seasonal Average";
    else if (Cell.Col >= 2 && Cell.Row == 1)
        element = FStatus == TDisplayStatus::dsLongTerm ? "LT Seasonal %" : "Seasonal %";
    else if (Cell.Col >= 2 && Cell.Row == 2 && !isLongTermView)
        element = "Market %";
    else if (Cell.Col >= 2 && Cell.Row == 3 && !isLongTermView)
        element = "Indicator $";
    if (!element) return;
    UndoLog().Add("", element, FGroup->Name());
    FGroup->SaveSnapshot();
    double entered = 0;
    if (!Cell.TryAsFloat(entered)) {
        // The grid's message for text that is not a number; nothing is stored.
        Cell.AsFloat();
        return;
    }
    // Percent rows are shown multiplied by 100 and stored as factors: 95 typed into a seasonal
    // cell is stored as 0.95. Prices go in unchanged.
    const auto value = static_cast<float>(entered);
    if (Cell.Col == 0) {
        FGroup->SetBaseIndicator(value);
    } else if (Cell.Row == 1) {
        if (isLongTermView)
            FGroup->SetLTSeasonal(calMonth, value / 100);
        else
            FGroup->SetSeasonal(code, value / 100);
    } else if (Cell.Row == 2) {
        FGroup->SetMarket(code, value / 100);
    } else {
        // Both values are read before SetIndicator, because a month with its own price takes its
        // factors from that price. Storing the earlier factor keeps the seasonal that was in
        // effect when the user typed the price.
        const bool hadSeasonal = FGroup->GetHasSeasonal(code);
        const float inEffect = FGroup->GetSeasonal(code);
        FGroup->SetIndicator(code, value);
        if (!hadSeasonal) FGroup->SetSeasonal(code, inEffect);
    }
    makeMainGridActive();
}

// Chooses a setter and undo texts from page, column and state first, and calls the setter only
// after the undo data is saved and the text has been read as a number. A position with no setter
// returns before the undo log is touched.
void TFrameScheduleGroup::MainAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    if (!FGroup || Cell.Group < 0 || Cell.Group > 2) return;
    if (!Sender.GetGroups(Cell.Group).Data().IsCellSelectable(Cell.Col, Cell.Row)) return;
    const bool isCurrent = FStatus == TDisplayStatus::dsCurrent;
    const int calMonth = MainColumnCalMonth(Cell.Col);
    const std::int32_t code = MainColumnCode(Cell.Col);
    std::function<void(float)> setter;
    std::string element;
    std::string operand;
    bool isEmpty = false;
    if (Cell.Group == ScheduleChargesPage) {
        TSaleCharges& charges = FGroup->Charges();
        operand = charges.Name();
        const int row = Cell.Row;
        // Makes a setter for one charge, with rows 0, 1 and 2 as purchase, store and works, the
        // same order getChargesCell reads. The inner function refers to the item inside the
        // group's charges, not to a copy, so the edit reaches the stored charge.
        const auto byRow = [row](TSaleChargeItem& item) {
            return [&item, row](float x) {
                if (row == 0)
                    item.SetPurchase(x);
                else if (row == 1)
                    item.SetStore(x);
                else
                    item.SetWorks(x);
            };
        };
        switch (Cell.Col) {
            case 1:
                element = "Transport Charge";
                setter = byRow(charges.Transport());
                break;
            case 2:
                element = "Commission";
                setter = byRow(charges.Commission());
                break;
            case 3:
                element = "Headage";
                setter = byRow(charges.Headage());
                break;
            case 4:
                // The kill charge exists only for works sales; the other two cells of this column
                // are shaded and take no value.
                if (row != 2) return;
                element = "Kill Charge";
                setter = [&charges](float x) { charges.SetKillCharge(x); };
                break;
            default:
                return;
        }
    } else {
        TStockPriceClass* priced = rowClass(Cell.Row);
        if (!priced || Cell.Col < 1 || Cell.Col > FMaxCol) return;
        operand = priced->Caption();
        if (Cell.Group == SchedulePricesPage) {
            // Prices are neither shown nor stored in the plain long-term state, so there is
            // nothing to edit.
            if (FStatus == TDisplayStatus::dsLongTerm) return;
            element = "Price";
            isEmpty = Trim(Cell.Text()).empty();
            if (isCurrent)
                setter = [priced, code](float x) { priced->SetPriceOverride(code, x); };
            else
                setter = [priced, calMonth](float x) { priced->SetLTPriceOverride(calMonth, x); };
        } else if (isCurrent) {
            element = "Relativity";
            setter = [priced, code](float x) { priced->SetRelativity(code, x); };
        } else {
            element = "LT Relativity";
            setter = [priced, calMonth](float x) { priced->SetLTRelativity(calMonth, x); };
        }
    }
    UndoLog().Add("", element, operand);
    FGroup->SaveSnapshot();
    double entered = 0;
    if (!Cell.TryAsFloat(entered)) {
        // Called again only for the grid's message on text that is not a number, as in
        // IndicatorAfterEdit.
        Cell.AsFloat();
        return;
    }
    // An emptied price cell removes the override.
    setter(isEmpty ? -1.0f : static_cast<float>(entered));
    makeMainGridActive();
}

// Makes the cell being entered the sample, so the row in the sample grid follows the cursor. In
// the long-term state the columns stand for no particular year, so the sample month is left as it
// was and only the class changes.
void TFrameScheduleGroup::MainEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) {
    if (!FGroup || (Cell.Group != SchedulePricesPage && Cell.Group != ScheduleRelativitiesPage))
        return;
    if (FStatus != TDisplayStatus::dsLongTerm) {
        const std::int32_t code = MainColumnCode(Cell.Col);
        if (code > 0) FGroup->SetSampleMonthCode(code);
    }
    FGroup->SetSampleClass(rowClass(Cell.Row));
    m_sampleGrid->Invalidate();
}

// Opens the increment schedule of a works class. The checks repeat those behind the button in
// getPageCell and also require that the class has increments.
void TFrameScheduleGroup::MainEllipsis(RAdudIvaruv& Sender, TReportCellID& Cell) {
    TStockPriceClass* priced = rowClass(Cell.Row);
    if (!FGroup || Cell.Col != 0 || !priced || !priced->IsWorks() || !priced->Increments() ||
        !monthsEditable())
        return;
    UndoLog().Add("", TfrmSchedule::Caption, priced->Caption());
    // The dialog receives the class's own schedule and changes it directly, so the snapshot has to
    // be taken before it opens.
    FGroup->SaveSnapshot();
    TfrmSchedule dialog;
    TRect rect;
    Sender.CellRect(Sender.GetGroups(Cell.Group).Data(), Cell.Col, Cell.Row, true, rect);
    // The dialog is placed at the top right corner of the cell. Without a mapping callback the
    // grid's own coordinates are used unchanged.
    const TPoint corner{rect.Right, rect.Top};
    dialog.PlaceAtCell(OnGridToScreen ? OnGridToScreen(corner) : corner);
    dialog.Locked = Locked();
    dialog.Schedule = priced->Increments();
    dialog.ShowModal();
}

// ---- Cells ----

void TFrameScheduleGroup::getIndicatorHeader(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    // The data band's weights, so that both bands lay out alike.
    cell.ColWidth = cell.Col == 0 ? 1.5 : (cell.Col == 1 ? 2 : 1);
    if (cell.Col != 0) return;
    // The title covers both label columns and all months, 14 columns for twelve months.
    cell.ColSpan = FMaxCol + 2;
    cell.Bold = true;
    TStockPriceClass* indicator = FGroup ? FGroup->IndicatorClass() : nullptr;
    cell.SetText("Indicator Price -- " + (indicator ? indicator->Caption() : std::string()));
}

// Fills one cell by state, column and row. Columns 0 and 1 are labels, apart from the base
// indicator and the average in column 0; from column 2 on row 0 holds month initials and the rows
// below hold values. The rows mean different things in the current view and in the other two.
void TFrameScheduleGroup::getIndicatorCell(TReportCell& cell) {
    const bool isCurrent = FStatus == TDisplayStatus::dsCurrent;
    const bool isLongTerm = FStatus == TDisplayStatus::dsLongTerm;
    const int lastRow = isCurrent ? 3 : (isLongTerm ? 1 : 2);
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 1.5;
        cell.Bold = true;
        switch (cell.Row) {
            case 0:
                return cell.SetText(isLongTerm ? "Long Term" : "Season");
            case 1:
                return cell.SetText(isLongTerm ? "(default)" : "Average");
            case 2:
                // In the current view row 2 is the market row and has no value in this column.
                // Otherwise the cell holds the base indicator, the figure the long-term monthly
                // prices are worked out from.
                if (isCurrent || !FGroup) return;
                InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
                cell.Bold = true;
                setNumber(cell, FGroup->BaseIndicator(), 2);
                makeEditable(cell, FCanEdit);
                return;
            case 3:
                if (!FGroup) return;
                InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
                setNumber(cell, FGroup->AvgIndicator1(), 2);
                return;
            default:
                return;
        }
    }
    if (cell.Col == 1) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 2;
        switch (cell.Row) {
            case 0:
                cell.Bold = true;
                return cell.SetText("Adjust");
            case 1:
                cell.Alignment = TCellAlignment::caRight;
                return cell.SetText("Seasonal (%)");
            case 2:
                if (isCurrent) {
                    cell.Alignment = TCellAlignment::caRight;
                    return cell.SetText("Market (%)");
                }
                return cell.SetText("Indicator (" + sign() + "/kg)");
            case 3:
                return cell.SetText("Indicator (" + sign() + "/kg)");
            default:
                return;
        }
    }
    const std::int32_t code = IndicatorColumnCode(cell.Col);
    const int calMonth = IndicatorColumnCalMonth(cell.Col);
    if (cell.Row == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        return cell.SetText(initialOf(FPriceCal, code));
    }
    if (!FGroup) return;
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    // The shadow on the last column and last row closes the frame around the value area.
    if (cell.Col == FMaxCol + 1) cell.Frame.Right.Shadow();
    if (cell.Row == lastRow) cell.Frame.Bottom.Shadow();
    bool isEditable = monthsEditable();
    if (!isCurrent) {
        if (cell.Row == 1) {
            setNumber(cell, FGroup->GetLTSeasonal(calMonth) * 100, 0);
        } else if (cell.Row == 2) {
            // The price is derived from the base and the seasonal factor: a base of 4.00 with 95
            // percent shows 3.80. It cannot be edited here; the base or the percentage has to be
            // changed.
            setNumber(cell, FGroup->BaseIndicator() * FGroup->GetLTSeasonal(calMonth), 2);
            isEditable = false;
        }
        return makeEditable(cell, isEditable);
    }
    const bool hasIndicator = FGroup->GetHasIndicator(code);
    switch (cell.Row) {
        case 1:
            setNumber(cell, FGroup->GetSeasonal(code) * 100, 0);
            markStored(cell, FGroup->GetHasSeasonal(code));
            break;
        case 2:
            setNumber(cell, FGroup->GetMarket(code) * 100, 0);
            markStored(cell, FGroup->GetHasMarket(code));
            break;
        case 3:
            setNumber(cell, FGroup->GetIndicator(code), 2);
            markStored(cell, hasIndicator);
            break;
        default:
            return;
    }
    // A month with its own indicator price takes its factors from it.
    if (hasIndicator && (cell.Row == 1 || cell.Row == 2)) {
        // Overrides what markStored has just set, so even a stored factor appears grey and locked
        // while the month has its own price.
        cell.Bold = false;
        cell.TextColor = clGrayText;
        isEditable = false;
    }
    makeEditable(cell, isEditable);
}

void TFrameScheduleGroup::getPageHeader(int page, TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    if (cell.Col != 0) return;
    cell.ColWidth = 3.5;
    cell.ColSpan = FMaxCol + 1;
    cell.Bold = true;
    cell.SetText(SchedulePageCaptions[static_cast<std::size_t>(page)]);
}

// Serves both the Prices and the Relativities page, which share the row layout. The first heading
// is row 0, the works classes follow, and the store heading comes at WorksCount + 1: with five
// works classes the headings are rows 0 and 6.
void TFrameScheduleGroup::getPageCell(int page, TReportCell& cell) {
    if (!FGroup) return;
    const bool isPrices = page == SchedulePricesPage;
    const bool isHeading = cell.Row == 0 || cell.Row == FGroup->WorksCount() + 1;
    const std::int32_t code = MainColumnCode(cell.Col);
    const int calMonth = MainColumnCalMonth(cell.Col);
    if (isHeading) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        if (cell.Col > 0) return cell.SetText(initialOf(FPriceCal, code));
        cell.ColWidth = 3.5;
        cell.Bold = true;
        cell.Alignment = TCellAlignment::caLeft;
        const std::string unit = isPrices ? sign() : std::string();
        return cell.SetText(cell.Row == 0 ? "Works  ( " + unit + "/kg Cwt )"
                                          : "Store  ( " + unit + "/kg Lwt )");
    }
    TStockPriceClass* priced = rowClass(cell.Row);
    if (!priced) return;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 3.5;
        cell.Alignment = TCellAlignment::caLeft;
        cell.SetText(priced->Caption());
        if (isPrices && priced->IsWorks()) {
            cell.Ellipsis = true;
            // Selectable, for the button only: the caption takes no typing.
            if (monthsEditable()) cell.SetState(TCellState::csSelectable);
            cell.ButtonEnabled = monthsEditable();
        }
        return;
    }
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    // Row 1, the first class under the Works heading, is treated as the indicator class. Its
    // values come from the indicator grid, so it is read-only on both pages.
    const bool isIndicatorRow = cell.Row == 1;
    bool isEditable = false;
    if (isPrices) {
        switch (FStatus) {
            case TDisplayStatus::dsSimple:
                setNumber(cell, priced->GetLTPricePerKg(calMonth), 2);
                markStored(cell, priced->GetHasLTPriceOverride(calMonth));
                break;
            case TDisplayStatus::dsCurrent:
                setNumber(cell, priced->GetPricePerKg(code), 2);
                markStored(cell, priced->GetHasPriceOverride(code));
                break;
            case TDisplayStatus::dsLongTerm:
                break;
        }
        // The two pages ask different conditions: prices need FCanEdit, which includes the
        // currency exchange's answer, while relativities need an unlocked page and a price list
        // that is not automatic.
        isEditable = FCanEdit;
    } else {
        isEditable = !Locked() && !isAuto();
        switch (FStatus) {
            case TDisplayStatus::dsLongTerm:
                setNumber(cell, priced->GetLTRelativity(calMonth), 2);
                break;
            case TDisplayStatus::dsSimple:
                setNumber(cell, priced->GetLTRelativity(calMonth), 2);
                // A price override decides the price by itself, so the relativity beside it is
                // shown but cannot be changed until the override is removed.
                if (priced->GetHasLTPriceOverride(calMonth)) isEditable = false;
                break;
            case TDisplayStatus::dsCurrent:
                setNumber(cell, priced->GetRelativity(code), 2);
                markStored(cell, priced->GetHasRelativity(code));
                if (priced->GetHasPriceOverride(code)) {
                    // Set after markStored, so it replaces the grey that a derived relativity
                    // would have.
                    cell.TextColor = clBlack;
                    isEditable = false;
                }
                break;
        }
    }
    if (isIndicatorRow) {
        cell.TextColor = clBlack;
        isEditable = false;
    }
    makeEditable(cell, isEditable);
}

// Three header rows: the title across all five columns, the captions, and the units. The cell at
// column 0 of row 1 spans two rows, so the corner is left empty.
void TFrameScheduleGroup::getChargesHeader(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    cell.Bold = cell.Row < 2;
    if (cell.Row == 0) {
        if (cell.Col != 0) return;
        cell.ColSpan = 5;
        return cell.SetText("Charges");
    }
    if (cell.Col == 0) {
        if (cell.Row == 1) cell.RowSpan = 2;
        cell.ColWidth = 2;
        return;
    }
    static constexpr std::array<const char*, 4> captions = {"Transport", "Commission", "Headage",
                                                            "Killing"};
    // Column 0 has returned above, so columns 1 to 4 map to captions 0 to 3.
    if (cell.Row == 1) return cell.SetText(captions[static_cast<std::size_t>(cell.Col - 1)]);
    // Commission in column 2 is a percentage of the gross; the other charges are amounts per head
    // in the farm's currency sign.
    cell.SetText(cell.Col == 2 ? std::string("% of gross") : sign() + "/head");
}

void TFrameScheduleGroup::getChargesCell(TReportCell& cell) {
    static constexpr std::array<const char*, 3> rows = {"Purchases", "Store Sales", "Works Sales"};
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 2;
        cell.Alignment = TCellAlignment::caLeft;
        return cell.SetText(rows[static_cast<std::size_t>(cell.Row)]);
    }
    if (!FGroup) return;
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    const TSaleCharges& charges = FGroup->Charges();
    // Reads by the same row order as the setter in MainAfterEdit; changing one without the other
    // would store a charge in a different row from the one shown.
    const auto byRow = [&cell](const TSaleChargeItem& item) {
        return cell.Row == 0 ? item.Purchase() : cell.Row == 1 ? item.Store() : item.Works();
    };
    switch (cell.Col) {
        case 1:
            setNumber(cell, byRow(charges.Transport()), 2);
            break;
        case 2:
            setNumber(cell, byRow(charges.Commission()), 2);
            break;
        case 3:
            setNumber(cell, byRow(charges.Headage()), 2);
            break;
        case 4:
            if (cell.Row != 2) {
                // Returns before makeEditable, so the shaded cells stay without a value and
                // without editing.
                cell.Shaded = true;
                return;
            }
            setNumber(cell, charges.KillCharge(), 2);
            break;
        default:
            return;
    }
    makeEditable(cell, monthsEditable());
}

// Shows the month and class last set by MainEnterCell. Without a group or a sample class the price
// is left empty while the label stays.
void TFrameScheduleGroup::getSampleCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    switch (cell.Col) {
        case 0:
            cell.Bold = true;
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText("Net Sample Price");
        case 1:
            cell.ColWidth = 2;
            return cell.SetText(FGroup ? FGroup->SampleString() : std::string());
        case 2: {
            TStockPriceClass* sample = FGroup ? FGroup->SampleClass() : nullptr;
            if (!sample) return;
            cell.Bold = true;
            cell.Alignment = TCellAlignment::caRight;
            // Worked out on every request from the current sample month, class and weight, so an
            // Invalidate of the sample grid is enough to update it.
            const float perHead =
                sample->PricePerHead(FGroup->SampleMonthCode(), sample->SampleWt(), false, false);
            return cell.SetText(sign() + " " + FormatFloat("0", perHead) + " / head");
        }
        default:
            return;
    }
}

}  // namespace verdane
