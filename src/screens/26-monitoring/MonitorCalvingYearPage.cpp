/*
 * Builds the one-group grid that calving-year pages share, keeps the resolution and works out the
 * page's heights, leaving cell contents to the derived page. The constructor binds the grid's
 * events to virtual methods through lambdas, so the derived overrides answer when the grid fires.
 * A new resolution or year leads to Refresh, and the destructor stores the last resolution for the
 * next page. Layout and heights depend on FPeriods and the grid's row counts, so a derived Refresh
 * sets those before it calls layOut and then askPanelHeight.
 */
#include "screens/26-monitoring/MonitorCalvingYearPage.h"

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/PlanCalvingYearList.h"
#include "screens/18-herd/UCalvingYear.h"
#include "shell/FrameTitle.h"

namespace verdane {

namespace {

constexpr int CalvingYearToolBarHeight = 30;
constexpr int CalvingYearToolBarMargin = 7;
constexpr int CalvingYearScrollBarHeight = 17;

}  // namespace

// lastTimeRes is kept by reference and written in the destructor, so the variable must outlive the
// page.
TMonitorCalvingYearPage::TMonitorCalvingYearPage(TTimeRes& lastTimeRes, const char* panelKey)
    : FTimeRes(lastTimeRes),
      FCalvingYears(std::make_unique<TCalvingYears>()),
      m_events(panelKey),
      m_lastTimeRes(lastTimeRes) {
    Editable = true;
    HideTabs = true;
    FCalvingYears->IncludePostCalvings = false;
    FCalvingYears->OnChange = [this](calving_years::TCalvingYear&) { Refresh(); };
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.MaxColWidth = 60;
    grid.SetBorder(false);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    // These counts are starting sizes; TFrameMonitorCalvings::Refresh replaces the columns and
    // data rows with real ones.
    group.ColHeader().SetColCount(26);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(26);
    group.Data().SetRowCount(15);
    group.Total().SetColCount(26);
    group.Total().SetRowCount(2);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    group.Data().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DataEnterCell(sender, cell);
    };
}

TMonitorCalvingYearPage::~TMonitorCalvingYearPage() {
    m_lastTimeRes = FTimeRes;
}

void TMonitorCalvingYearPage::SetTimeRes(TTimeRes value) {
    if (value == FTimeRes) return;
    FTimeRes = value;
    // With no selected object the value is only stored, and the next Refresh uses it.
    if (SelObject() != nullptr) Refresh();
}

void TMonitorCalvingYearPage::TidyUp() {
    TFrameReport::TidyUp();
}

int TMonitorCalvingYearPage::PeriodCount() const {
    return FPeriods != nullptr ? FPeriods->Count() : 0;
}

int TMonitorCalvingYearPage::HeaderHeight() const {
    // With the header hidden, no warning height and the scroll bar shown, this gives 0 + 30 + 7 +
    // 0 + 17 = 54.
    int height = (HeaderVisible() ? TViewFrame::HeaderHeight() : 0) + CalvingYearToolBarHeight +
                 CalvingYearToolBarMargin + WarningHeight();
    if (m_scroll.Visible()) height += CalvingYearScrollBarHeight;
    return height;
}

int TMonitorCalvingYearPage::TableHeight() const {
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    return group.ColHeader().PixelsPerBand(grid.ScreenDest()) +
           group.Data().PixelsPerBand(grid.ScreenDest()) +
           group.Total().PixelsPerBand(grid.ScreenDest());
}

void TMonitorCalvingYearPage::SetPanelWidth(int width) {
    if (width == m_panelWidth) return;
    m_panelWidth = width;
    layOut();
}

void TMonitorCalvingYearPage::layOut() {
    m_scroll.LayOut(PeriodCount() + 3, m_panelWidth);
    if (OnLayoutChanged) OnLayoutChanged();
}

void TMonitorCalvingYearPage::askPanelHeight() {
    // HeaderHeight counts the scroll bar only while it is visible, so the bar has to be laid out
    // before the height is asked for.
    const int height = TableHeight() + HeaderHeight() + 1;
    AskPanelHeight(height);
    if (OnSetPanelHeight) OnSetPanelHeight(height);
}

}  // namespace verdane
