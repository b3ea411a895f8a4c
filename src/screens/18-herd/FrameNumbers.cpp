/*
 * Wires up the numbers grid, reloads the page's state from the selected object and chooses what
 * the events panel shows for a cell. Refresh finds the mob, its calendar and its plan, then sets
 * the column and row limits, FLactState1 and the calf and cow flags; the cell callbacks read
 * these, so a change of mob, range or lactation state has to pass through it. ShowEventsOf turns a
 * row into a month and a third of it, then picks a calving screen, an empty list or a filtered
 * event list. The last lactation state outlives the page in a file-level variable.
 */
#include "screens/18-herd/FrameNumbers.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/ProcessState.h"
#include "screens/18-herd/EventsPanelHeight.h"
#include "screens/18-herd/NumbersCalvingScreens.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameNumbers::Class() {
    return DeclareFrameDisplayClass<TFrameNumbers>("TFrameNumbers", TFrameReport::Class(),
                                                   {"Numbers", {}, 329});
}

namespace {

TDairyState g_lastNumbersLactState = TDairyState::dsAll;

// The constant's value is not read; its initialiser is there to register the reset while the
// program loads.
[[maybe_unused]] const bool kLastNumbersLactStateReset = RegisterProcessStateReset(
    "Numbers.LastLactState", [] { g_lastNumbersLactState = TDairyState::dsAll; });

constexpr const char* NumbersPanelLayout = "Numbers";
constexpr int NumbersMinEventsHeight = 20;
// The page keeps this much of its height above the events panel.
constexpr int NumbersPageReserve = 100;

// The events of a column, by the event types of the mob events (bit n for type n).
TEventTypeSet numbersColumnFilter(int col, bool isTenDaily, TEventTypeSet previous) {
    // Bit n stands for event type n, so 0x40 lists type 6 alone and 0x8010000 types 16 and 27.
    // Ten-daily mode adds one type to the opening and one to the closing column.
    switch (col) {
        case 3:
            return isTenDaily ? 0x8010000 : 0x10000;
        case 4:
            // Without a calving-out screen: the matings the calvings come from.
            return EventTypeBit(static_cast<int>(TMobEventType::etMate2));
        case 5:
            return 0x4A00000;
        case 6:
            return 0x40;
        case 7:
            return 0x8;
        case 8:
            return 0x2;
        case 9:
            return 0x1;
        case 10:
            return 0x1000;
        case 11:
            return 0x800;
        case 12:
            return isTenDaily ? 0x10020000 : 0x20000;
        // The wedge column has no event types of its own, so the list keeps the filter it already
        // had.
        case 13:
            return previous;
        default:
            return 0;
    }
}

// The undo-log word of a column's events.
const char* numbersColumnWord(int col) {
    // Columns without a word, such as the closing number, return an empty string, and ShowEventsOf
    // then logs the month's caption alone.
    switch (col) {
        case 3:
            return "Initials";
        case 5:
            return "Dry Offs";
        case 6:
            return "Births";
        case 7:
            return "Deaths";
        case 8:
            return "Purchases";
        case 9:
            return "Sales";
        case 10:
            return "Transfers In";
        case 11:
            return "Transfers Out";
        default:
            return "";
    }
}

}  // namespace

TDairyState LastNumbersLactState() {
    return g_lastNumbersLactState;
}

TFrameNumbers::TFrameNumbers() : FFrame(std::make_unique<TFrameAllEventsDisplay>()) {
    Editable = true;
    HideTabs = true;
    FMonthHeaderCol = 1;

    FBarLactState.SetButtonColors(LightenColor(clBtnFace, 40), Palette().ButtonDown.Face());
    FBarLactState.SetState(g_lastNumbersLactState);
    // Attached after the state is restored, so that restoring it cannot run Refresh on a
    // half-built page.
    FBarLactState.OnClick = [this](TButtonBar&) { Refresh(); };

    FFrame->SetIsFloating(true);
    FFrame->SetShowMiniToolBar(true);
    FFrame->SetMonthCode(0);
    // Both calving screens are optional: without a registered maker the pointer stays null and
    // ShowEventsOf falls back to the event list.
    if (const TNumbersCalvingScreenMaker* maker =
            NumbersCalvingScreen(TNumbersCalvingScreen::CalvingOut))
        FFrameCalvingOut = maker->Create();
    if (const TNumbersCalvingScreenMaker* maker =
            NumbersCalvingScreen(TNumbersCalvingScreen::CalvingIn))
        FFrameCalvingIn = maker->Create();

    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Numbers";
    group.MaxColWidth = 80;
    RAdudIvaruvBand& header = group.ColHeader();
    // One more column than the data band: header columns 13 and 14, the check box and the word
    // "Wedge", share the width of data column 13 (0.3 + 0.7 = 1.0).
    header.SetColCount(15);
    header.SetRowCount(2);
    header.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    header.OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    header.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        HeaderAfterEdit(sender, cell);
    };
    RAdudIvaruvBand& data = group.Data();
    data.SetColCount(14);
    data.SetRowCount(12);
    data.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); };
    data.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    data.OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataEnterCell(sender, cell);
    };
    RAdudIvaruvBand& total = group.Total();
    total.SetColCount(14);
    total.SetRowCount(1);
    total.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };

    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, NumbersPanelLayout);
}

TFrameNumbers::~TFrameNumbers() {
    // A hidden bar stands at "All", so only a shown bar is remembered; otherwise closing a page of
    // a mob without the bar would wipe the state last chosen for a cow mob.
    if (ShowLactState()) g_lastNumbersLactState = LactState();
}

void TFrameNumbers::TidyUp() {
    TFrameReport::TidyUp();
    FFrame->TidyUp();
}

void TFrameNumbers::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FMob = SelObject() ? SelObject()->GetAncestor<TDairy>() : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    const TMonthList* months = FCal ? &FCal->Display()->Months() : nullptr;
    const bool hasMonths = months && months->Count() > 0;
    if (FMob && hasMonths) {
        const std::int32_t firstCode = months->First()->Code();
        FIsDairyCow = FMob->ZevareCountryAny();
        // Either test is enough: a single-age mob under 12 months at the first display month, or
        // an older or mixed-age one with wean-in events in the range. A mob can be both cow and
        // calf.
        FIsDairyCalf = (!FMob->MixedAge() && FMob->GetAge1(firstCode) < 12.0f) ||
                       FMob->Events().Display().GetCountByType(TMobEventType::etWeanIn) > 0;
    } else {
        FIsDairyCow = false;
        FIsDairyCalf = false;
    }
    // Has to come before FLactState1 is read: hiding the bar selects "All", and the cells of a mob
    // without the bar must be filled for that state.
    SetShowLactState(FIsDairyCow);
    FLactState1 = LactState();
    FMaxCol = FMob && FMob->WedgeNumbers() ? 13 : 12;

    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().LoadPanel(panel, NumbersPanelLayout);

    // Twelve display months give 12 rows, or 36 in ten-daily mode. Without months there are no
    // rows and FMaxRow is -1, which puts every row outside the band in ShowEventsOf.
    const int rows = hasMonths ? months->Count() * (TenDaily ? 3 : 1) : 0;
    FMaxRow = rows - 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(rows);
    // The spans depend on the name column, the runs of names and the ten-daily mode, which may all
    // have changed since the cells were last filled.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();

    // Such a mob should end the range with the number it began with: opening at 200 and closing at
    // 195 brings the warning.
    if (FMob && hasMonths && FMob->LongTerm() && FMob->MixedAge()) {
        TMobPeriodSet& display = FMob->MobPeriods().AllUnits().Display();
        if (display.First() && display.Last() &&
            display.First()->All().InitialNumber() != display.Last()->All().NumberTot())
            Warn("Open and Close numbers are not balanced (Long Term, Mixed Age)");
    }

    RAdudIvaruv& grid = FairReport();
    // A selection in the header or the total passes row -1, which has no month and empties the
    // panel. A selected event cell takes the same path as entering it, undo-log entry and snapshot
    // included.
    ShowEventsOf(grid.SelCol(), grid.SelBandType() == TBandType::btData ? grid.SelRow() : -1);

    m_isBobbyVisible = FMob && FMob->SellBobbies();
    m_isEventsPanelVisible = !Miniature();
    panelsChanged();
}

void TFrameNumbers::FrameResize(int pageHeight) {
    // The lower limit is applied last and wins on a short page: 110 pixels leave 10 for the panel,
    // which then becomes 20. The limited height is not saved; only a drag of the splitter stores
    // one.
    m_eventsHeight = std::min(m_eventsHeight, pageHeight - NumbersPageReserve);
    m_eventsHeight = std::max(m_eventsHeight, NumbersMinEventsHeight);
    panelsChanged();
}

void TFrameNumbers::Splitter1Moved(int height) {
    m_eventsHeight = height;
    PersistedEventsPanel panel(m_eventsHeight);
    VerdanePersist().SavePanel(panel, NumbersPanelLayout);
}

std::int32_t TFrameNumbers::RowMonthCode(int row) const {
    if (!FCal || row < 0) return 0;
    // In ten-daily mode row 7 gives month index 2, and RowSubCode gives 7 % 3 + 1 = 2: the middle
    // third of the third month.
    const TMonth* month = FCal->Display()->Months().GetMonth(TenDaily ? row / 3 : row);
    return month ? month->Code() : 0;
}

std::int32_t TFrameNumbers::RowSubCode(int row) const {
    if (RowMonthCode(row) == 0) return 0;
    return TenDaily ? row % 3 + 1 : 0;
}

void TFrameNumbers::ShowEventsOf(int col, int row) {
    std::int32_t code = RowMonthCode(row);
    std::int32_t subCode = RowSubCode(row);
    // The month cell spans its three thirds, so it stands for the whole month, which is sub-code
    // 0.
    if (col == 1) subCode = 0;
    const bool isInBand = FMob && code != 0 && col >= 0 && col <= FMaxCol && row <= FMaxRow;

    if (isInBand && col == 4 && FIsDairyCow && FFrameCalvingOut) {
        showCalvingScreen(TNumbersEventsView::CalvingOut, code, false);
        return;
    }
    // Births of a calf mob, and its sales while it sells bobby calves, belong to the calving-in
    // screen. Other sales go on to the event list below.
    const bool isCalves = FIsDairyCalf && (col == 6 || (col == 9 && FMob && FMob->SellBobbies()));
    if (isInBand && isCalves && FFrameCalvingIn) {
        showCalvingScreen(TNumbersEventsView::CalvingIn, code, col == 9);
        return;
    }
    // Also empties the panel for columns that have no width for this kind of mob: calvings and
    // dry-offs without cows, births without calves.
    if (!isInBand || ((col == 4 || col == 5) && !FIsDairyCow) || (col == 6 && !FIsDairyCalf)) {
        FFrame->SetSelObject(nullptr);
        FFrame->Refresh();
        TEventsCell none;
        none.HasEvents = false;
        FFrame->ShowCell(none);
        m_eventsView = TNumbersEventsView::None;
        panelsChanged();
        return;
    }

    const std::string word = numbersColumnWord(col);
    const std::string caption = FCal->Display()->GetMonthByCode(code)->ShortCaption();
    // Entry first, snapshot second, both before anything in the listed events can be changed;
    // btnWrapClick and DataAfterEdit keep the same order.
    UndoLog().Add("", word.empty() ? caption : caption + " " + word, FMob->Name());
    FMob->SaveSnapshot();
    TEventsCell cell;
    cell.Filter = numbersColumnFilter(col, TenDaily, FFrame->Filter());
    cell.Mob = FMob;
    // The matings behind a month's calvings lie in earlier months: the whole range's are listed.
    cell.MonthCode = col == 4 ? 0 : code;
    cell.SubCode = col == 4 ? 0 : subCode;
    FFrame->ShowCell(cell);
    m_eventsView = TNumbersEventsView::Events;
    panelsChanged();
}

void TFrameNumbers::showCalvingScreen(TNumbersEventsView view, std::int32_t code, bool isSales) {
    const bool isOut = view == TNumbersEventsView::CalvingOut;
    const TNumbersCalvingScreenMaker* maker = NumbersCalvingScreen(
        isOut ? TNumbersCalvingScreen::CalvingOut : TNumbersCalvingScreen::CalvingIn);
    // Dereferenced unchecked, as is FMob: callers must have made sure that the mob and the screen
    // of this kind exist.
    TFrameDisplay& screen = isOut ? *FFrameCalvingOut : *FFrameCalvingIn;
    if (maker) maker->Show(screen, *FMob, code, isSales);
    // The event list is emptied so that it does not keep the events of the cell shown before.
    TEventsCell none;
    none.HasEvents = false;
    FFrame->ShowCell(none);
    m_eventsView = view;
    panelsChanged();
}

void TFrameNumbers::btnWrapClick() {
    if (!FMob) return;
    UndoLog().Add("Wrap", "", FMob->Name());
    FMob->SaveSnapshot();
    FMob->Wrap();
}

void TFrameNumbers::panelsChanged() {
    if (OnPanelsChanged) OnPanelsChanged();
}

}  // namespace verdane
