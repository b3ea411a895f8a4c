/*
 * Loads the growth-rate file and lets the user pick a region and a site, shown as a table and a
 * plotted line. The selection cascades: FormShow picks the first region, edtRegionClick its first
 * site, and edtSiteClick sets the texts, invalidates the table and calls changed. The table pulls
 * its cells through callbacks, which read FSelSite when they run. FSelRegion and FSelSite point
 * into FLibrary, so FormShow drops them when it clears the library.
 */
#include "screens/17-dialogs/FPGRLibrary.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/PGRLibrary.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr TColor PGRTableFill = RGB(255, 255, 224);
// The plot's days per month slot.
constexpr float PGRDaysPerSlot = 30.4f;

// Table row r (and plot point r + 1) stands for July to June.
int monthOfRow(int row) {
    // Rows 0 to 5 give months 7 to 12 and rows 6 to 11 give 1 to 6, so row 5 is December and row 6
    // January.
    return row < 6 ? row + 7 : row - 5;
}

// Both cell callbacks start from this, so header and data share frame and text size; GetData then
// adds its own fill colour.
void pgrBasicCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    cell.GradientFill = false;
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Size = VerdanePersist().ScreenText();
}

}  // namespace

std::string TfrmPGRLibrary::LibraryFileName() {
    return GetDataDir() + "pgr.txt";
}

TfrmPGRLibrary::TfrmPGRLibrary(std::string fileName)
    : m_fileName(std::move(fileName)),
      FLibrary(std::make_unique<TPGRLibrary>()),
      m_table(std::make_unique<RAdudIvaruv>()) {
    for (RAdudIvaruvBand* band : {&m_table->ColHeader(), &m_table->Data()}) {
        band->SetColCount(2);
        band->SetRowHeight(13);
    }
    m_table->ColHeader().SetRowCount(1);
    m_table->Data().SetRowCount(12);
    // The callbacks capture this, so the form has to stay at one address; the class deletes
    // copying.
    m_table->ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetColHeader(cell);
    };
    m_table->Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetData(cell); };
}

// Defined here because destroying the unique_ptr members needs the full types of the library and
// the table, which the header only declares.
TfrmPGRLibrary::~TfrmPGRLibrary() = default;

float TfrmPGRLibrary::GetPGR(int month) const {
    // Months outside 1 to 12 give 0 and never reach the site.
    if (FSelSite == nullptr || month < 1 || month > 12) return 0.0f;
    return FSelSite->GetPGR(month);
}

std::string TfrmPGRLibrary::SiteNamePlusComment() const {
    return FSelSite != nullptr ? FSelSite->NamePlusComment() : std::string();
}

void TfrmPGRLibrary::FormShow() {
    FLibrary->Clear();
    FSelRegion = nullptr;
    FSelSite = nullptr;
    m_regionItems.clear();
    m_regionIndex = -1;
    m_siteItems.clear();
    m_siteIndex = -1;
    m_comment.clear();
    m_total.clear();
    // The file is read whole before its first line is taken, so a read error leaves nothing
    // read: it is reported like a missing or malformed file.
    try {
        FLibrary->LoadFromFile(m_fileName);
    } catch (const Error& error) {
        // Drops anything loaded before the error, and the window is told of the empty lists before
        // the message appears.
        FLibrary->Clear();
        changed();
        NotifyHandler::Message(error.what());
        return;
    }
    for (int i = 0; i < FLibrary->Count(); ++i)
        m_regionItems.push_back(FLibrary->GetRegion(i).Name);
    // With regions present, changed is left to the click handlers, so one showing notifies the
    // window once; an empty library has to call it here.
    if (!m_regionItems.empty())
        edtRegionClick(0);
    else
        changed();
}

void TfrmPGRLibrary::ShowModal() {
    FormShow();
    if (const auto& runner = LandDialogRunners().PGRLibrary) runner(*this);
}

void TfrmPGRLibrary::edtRegionClick(int index) {
    if (index < 0 || index >= static_cast<int>(m_regionItems.size())) return;
    m_regionIndex = index;
    FSelRegion = &FLibrary->GetRegion(index);
    m_siteItems.clear();
    m_siteIndex = -1;
    for (int i = 0; i < FSelRegion->Count(); ++i)
        m_siteItems.push_back(FSelRegion->GetSite(i).Name);
    if (!m_siteItems.empty())
        edtSiteClick(0);
    else
        changed();
}

void TfrmPGRLibrary::edtSiteClick(int index) {
    if (FSelRegion == nullptr || index < 0 || index >= FSelRegion->Count()) return;
    m_siteIndex = index;
    FSelSite = &FSelRegion->GetSite(index);
    m_comment = FSelSite->Comment;
    m_total = FSelSite->TotalAsString();
    m_table->Invalidate();
    changed();
}

void TfrmPGRLibrary::GetColHeader(TReportCell& cell) const {
    pgrBasicCell(cell);
    cell.SetText(cell.Col == 0 ? "Month" : "kgDM/ha/d");
}

void TfrmPGRLibrary::GetData(TReportCell& cell) const {
    pgrBasicCell(cell);
    cell.Color = PGRTableFill;
    const int month = monthOfRow(cell.Row);
    if (cell.Col == 0) {
        // Only the month matters: the year 2000 and day 1 just complete a valid date for "mmm",
        // which formats the short month name.
        cell.SetText(FormatDateTime("mmm", EncodeDate(2000, month, 1)));
    } else if (FSelSite != nullptr) {
        cell.Decimals = 0;
        cell.SetAsFloat(FSelSite->GetPGR(month));
    } else {
        cell.SetText("");
    }
}

void TfrmPGRLibrary::SetUpPlot(TPlotFrame& plot) const {
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(clGray);
    plot.SetSolidGrids(false);
    TPlotAxis& bottom = plot.AxisBottom();
    // The axis runs over one year from July, the same order as the table rows, so both can use
    // monthOfRow.
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(7);
    bottom.SetStartYear(2000);
    bottom.SetMinValue(0.0f);
    bottom.SetMaxValue(365.0f);
    bottom.SetShowGrid(true);
    bottom.SetAutoGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    // Without a site, 80 still gives the empty plot a scale.
    left.SetMaxValue(static_cast<float>(FSelSite != nullptr ? FSelSite->YAxisRange() : 80));
    left.SetShowGrid(true);
    left.SetAutoGrid(true);
    plot.AxisTop().SetCaption1(FSelSite != nullptr ? FSelSite->Name : std::string());
}

void TfrmPGRLibrary::PlotPanel1Paint(TPlotFrame& plot, Canvas& canvas) {
    if (FSelSite == nullptr) return;
    canvas.pen().Color = plot.ProcessColor(LineColor);
    canvas.pen().Style = PenStyle::Solid;
    // Half a millimetre in pixels but at least 1, so the line cannot vanish at a low resolution:
    // at 8 pixels per mm it is 4 wide.
    canvas.pen().Width =
        std::max(1, static_cast<int>(Round(0.5 * static_cast<double>(plot.PixelsPerMm()))));
    for (int i = 1; i <= 12; ++i) {
        // Points sit in the middle of their month slot: i = 1 gives 0.5 * 30.4 = 15.2 days and i =
        // 12 gives 349.6, inside the axis's 365.
        const int x = plot.AxisBottom().Position((static_cast<float>(i) - 0.5f) * PGRDaysPerSlot);
        const int y = plot.AxisLeft().Position(FSelSite->GetPGR(monthOfRow(i - 1)));
        if (i == 1)
            canvas.moveTo(x, y);
        else
            canvas.lineTo(x, y);
    }
    // Later drawing with this pen should not inherit the thick line.
    canvas.pen().Width = 1;
    plot.RedrawGrid();
}

void TfrmPGRLibrary::btnUseClick() {
    // FCancelled starts true, so on a fresh form a window closed by neither button reads as
    // cancelled.
    FCancelled = false;
    if (OnClose) OnClose();
}

void TfrmPGRLibrary::btnCancelClick() {
    FCancelled = true;
    if (OnClose) OnClose();
}

void TfrmPGRLibrary::changed() {
    if (OnChange) OnChange();
}

}  // namespace verdane
