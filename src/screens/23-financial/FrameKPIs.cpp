/*
 * Shows one indicator at a time as rows of months or ten-day thirds, with a total row below.
 * Refresh fills the indicator set from the plan and rebuilds the menu list over it; choosing an
 * item sets the indicator the cell callbacks read and remembers its name. The name outlives a
 * refresh while the pointers do not, so the choice is found again by name. RowPeriod translates a
 * data row into the codes an indicator is asked with, and the selected grid group passes from one
 * frame to the next through a process-wide variable.
 */
#include "screens/23-financial/FrameKPIs.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/ProcessState.h"
#include "reports/KPIData.h"
#include "screens/23-financial/FarmOrPlanSource.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameKPIs::Class() {
    return DeclareFrameDisplayClass<TFrameKPIs>("TFrameKPIs", TFrameReport::Class(),
                                                {"KPIs", {}, 281});
}

namespace {

// The grid's selected group of every KPI screen, kept while the program runs.
int g_kpiSelGroup = 0;

// Initialising this constant is what registers the reset; its value is not read, hence the
// attribute.
[[maybe_unused]] const bool kpiSelGroupResetRegistered =
    RegisterProcessStateReset("FrameKPIs.SelGroup", [] { g_kpiSelGroup = 0; });

constexpr int KpiColumns = 6;
constexpr TColor KpiMonthLine = RGB(128, 128, 128);
// The position here is the column number that kpiText switches on, so the two must stay in step.
const char* const KpiHeaders[KpiColumns] = {"Month", "Total", "Denom", "Mean", "Start", "Finish"};

// Column 0 and numbers out of range give an empty text. Both codes 0 ask for the figure of the
// whole period, as the total row does.
std::string kpiText(const TKPI& kpi, int col, std::int32_t code, std::int32_t subCode) {
    switch (col) {
        case 1:
            return kpi.GetTotalAsString(code, subCode);
        case 2:
            return kpi.GetDenomAsString(code, subCode);
        case 3:
            return kpi.GetMeanAsString(code, subCode);
        case 4:
            return kpi.GetStartAsString(code, subCode);
        case 5:
            return kpi.GetFinishAsString(code, subCode);
        default:
            return {};
    }
}

}  // namespace

TFrameKPIs::TFrameKPIs()
    : FData(std::make_unique<TKPIData>()), FMenuPanel1(std::make_unique<TMenuPanel>()) {
    FMenuPanel1->OnSelect = [this](TMenuPanelItem& item) { MenuPanel1Select(item); };
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.ReadOnly = true;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    RAdudIvaruvBand& header = group.ColHeader();
    header.SetColCount(KpiColumns);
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
    group.Data().SetColCount(KpiColumns);
    // Holds only until Refresh sets the count from the calendar.
    group.Data().SetRowCount(23);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetColCount(KpiColumns);
    group.Total().SetRowCount(1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
    // Comes after SetGroupCount, so that the group exists when it is selected.
    grid.SetSelGroup(g_kpiSelGroup);
}

TFrameKPIs::~TFrameKPIs() {
    // With several of these frames open, the one destroyed last decides the group the next one
    // starts with.
    g_kpiSelGroup = FairReport().SelGroup();
}

int TFrameKPIs::monthCount() const {
    return FCal != nullptr ? FCal->Display()->Months().Count() : 0;
}

// With ten-day rows, row 7 is month index 7 / 3 = 2 and sub-code 7 % 3 + 1 = 2, the middle third
// of the third month shown. Without a calendar the month count is 0, so every row is refused
// before FCal is dereferenced; both codes are then 0.
bool TFrameKPIs::RowPeriod(int Row, std::int32_t& MonthCode, std::int32_t& SubCode) const {
    MonthCode = 0;
    SubCode = 0;
    if (Row < 0) return false;
    const int month = TenDaily ? Row / 3 : Row;
    if (month >= monthCount()) return false;
    MonthCode = FCal->Display()->Months().GetMonth(month)->Code();
    SubCode = TenDaily ? Row % 3 + 1 : 0;
    return true;
}

void TFrameKPIs::setSubHeader(const std::string& caption) {
    // Stored before the callback runs, because the listener reads the caption back from the frame.
    m_subHeader = caption;
    if (OnSubHeaderChanged) OnSubHeaderChanged();
}

void TFrameKPIs::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = FarmOrPlanOf(SelObject());
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    FData->Clear();
    // The set is filled by ten-day periods in either view; monthly rows come from asking with
    // sub-code 0, so both views share one fill.
    if (FPlan != nullptr && FCal != nullptr) FData->Fill(*FPlan, TKPIInterval::kpTenDay);

    TMenuPanel& list = *FMenuPanel1;
    // The items hold plain pointers to indicators in FData, so a refilled set needs a new list as
    // well.
    list.Clear();
    FSelKPI = nullptr;
    if (FLastName.empty() && FData->Count() > 0) FLastName = FData->GetItem(0).Name();
    // An empty name falls back to the first indicator. A remembered name the new set lacks gives
    // null, and the grid then shows its months with empty value columns; the name is kept, so the
    // choice can return with a later plan.
    FSelKPI = FData->FindByName(FLastName);
    TMenuPanelItem* selected = nullptr;
    for (int i = 0; i < FData->Count(); ++i) {
        TKPI& kpi = FData->GetItem(i);
        TMenuPanelItem& item = list.Add(kpi.Name());
        item.Data = &kpi;
        if (&kpi == FSelKPI) selected = &item;
    }
    if (selected != nullptr)
        selected->SetSelected(true);
    else
        setSubHeader("");

    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Twelve display months give 12 rows, or 36 by ten-day thirds; without a calendar there are
    // none.
    group.Data().SetRowCount(monthCount() * (TenDaily ? 3 : 1));
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameKPIs::RefreshColor() {
    TFrameReport::RefreshColor();
    FMenuPanel1->SetColor(Palette().Button.Face());
    // The caption is unchanged, but the same callback also tells the widget to repaint after a
    // colour change.
    if (OnSubHeaderChanged) OnSubHeaderChanged();
}

void TFrameKPIs::MenuPanel1Select(TMenuPanelItem& Item) {
    // Data carries no type; the cast holds because Refresh stores a TKPI pointer in every item it
    // adds.
    FSelKPI = static_cast<TKPI*>(Item.Data);
    FairReport().Invalidate();
    if (FSelKPI != nullptr) {
        FLastName = FSelKPI->Name();
        setSubHeader(FSelKPI->Caption());
    } else {
        FLastName.clear();
        setSubHeader("");
    }
}

void TFrameKPIs::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = Palette().Header.Face();
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Col < 0 || Cell.Col >= KpiColumns || Cell.Row != 0) return;
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col == KpiColumns - 1) Cell.Frame.Right.Shadow();
    // Each heading covers both header rows, which is why cells of the second row return early
    // above.
    Cell.RowSpan = 2;
    if (Cell.Col == 0) Cell.OwnerDraw = true;
    Cell.SetText(KpiHeaders[Cell.Col]);
}

void TFrameKPIs::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    std::int32_t code = 0;
    std::int32_t subCode = 0;
    if (Cell.Col < 0 || Cell.Col >= KpiColumns || !RowPeriod(Cell.Row, code, subCode)) return;
    const int lastRow = monthCount() * (TenDaily ? 3 : 1) - 1;
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == KpiColumns - 1) Cell.Frame.Right.Show();
    if (Cell.Row == lastRow) Cell.Frame.Bottom.Show();
    // Lines in the month colour bracket each group of three rows. They are set after the outer
    // frame, so the top edge of row 0 takes the month colour too.
    if (TenDaily) {
        if (subCode == 1) {
            Cell.Frame.Top.Show();
            Cell.Frame.Top.Color = KpiMonthLine;
        }
        if (subCode == 3) {
            Cell.Frame.Bottom.Show();
            Cell.Frame.Bottom.Color = KpiMonthLine;
        }
        if (Cell.Col == 0) Cell.Frame.Right.Show();
        if (Cell.Col == 1) Cell.Frame.Left.Show();
    }
    // Odd rows are shaded, except for the month cell in the ten-day view: it covers three rows and
    // would otherwise take the shade of whichever row it starts on.
    const bool isShaded = Cell.Row % 2 == 1 && !(TenDaily && Cell.Col == 0);
    Cell.Color = isShaded ? GetRowShading(Cell.Preview) : clWhite;
    if (Cell.Col == 0) {
        if (TenDaily) {
            // Only the first third carries the month name; its cell spans the other two, which
            // stay without text.
            if (subCode != 1) return;
            Cell.RowSpan = 3;
        }
        Cell.SetText(FCal->Display()
                         ->Months()
                         .GetMonth(TenDaily ? Cell.Row / 3 : Cell.Row)
                         ->AsExcelString());
        return;
    }
    if (FSelKPI == nullptr) return;
    Cell.SetText(kpiText(*FSelKPI, Cell.Col, code, subCode));
}

void TFrameKPIs::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Col < 0 || Cell.Col >= KpiColumns || Cell.Row != 0) return;
    Cell.Frame.Top.Show();
    if (Cell.Col == KpiColumns - 1) Cell.Frame.Right.Show();
    Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) {
        Cell.SetText("Total");
        return;
    }
    if (FSelKPI != nullptr) Cell.SetText(kpiText(*FSelKPI, Cell.Col, 0, 0));
}

}  // namespace verdane
