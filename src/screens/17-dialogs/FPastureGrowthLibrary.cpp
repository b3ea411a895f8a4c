/*
 * Shows pasture growth sites by region or farm and passes the picked ones on. FormShow fills the
 * library for the mode and builds the region list; picking a region builds the site list, and
 * picking a site refreshes the labels, table and buttons. The two build methods rely on
 * SetSelected raising OnSelect to carry on this chain, and call changed() themselves only when
 * there is nothing to select. The table, plot and buttons read the site through selectedSite()
 * when needed, so the list's selection is the one source for them.
 */
#include "screens/17-dialogs/FPastureGrowthLibrary.h"

#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/PGRegionList.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "shell/MenuPanelImages.h"

#include <algorithm>
#include <vector>

namespace verdane {

namespace {

constexpr TColor GrowthTableFill = RGB(255, 255, 224);
constexpr TColor GrowthLinkBlue = RGB(0, 0, 255);
// The image of a site item: a marked site of the report, any other.
constexpr int GrowthMarkedSiteImage = 2;
constexpr int GrowthSiteImage = 0;
// A range site's status: its band, not a line.
constexpr std::uint8_t GrowthRangeSiteStatus = 2;

// Table column c stands for July to June.
int monthOfColumn(int col) {
    // Columns 0 to 5 give months 7 to 12, and columns 6 to 11 give months 1 to 6.
    return col < 6 ? col + 7 : col - 5;
}

void growthBasicCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    cell.GradientFill = false;
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Size = VerdanePersist().ScreenText();
}

}  // namespace

// Keeps a reference to the root and a pointer to its library, so the root must outlive the window.
// The callbacks capture this, which is sound only because the class cannot be copied.
TfrmPastureGrowthLibrary::TfrmPastureGrowthLibrary(TFarmData& root)
    : m_root(root),
      FLibrary(&root.PastureLibrary()),
      m_listColor(LightenColor(MenuColor, 15)),
      m_headerColor(DarkenColor(MenuColor, 50)),
      m_table(std::make_unique<RAdudIvaruv>()) {
    m_table->ColHeader().SetColCount(12);
    m_table->ColHeader().SetRowCount(1);
    m_table->Data().SetColCount(12);
    m_table->Data().SetRowCount(1);
    m_table->ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetColHeader(cell);
    };
    m_table->Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetData(cell); };
    m_regions.OnSelect = [this](TMenuPanelItem& item) { MenuPanel1Select(item); };
    m_sites.OnSelect = [this](TMenuPanelItem&) { MenuPanel2Select(); };
    m_sites.SetImages(&ImageListMenuPanel());
}

TfrmPastureGrowthLibrary::~TfrmPastureGrowthLibrary() = default;

void TfrmPastureGrowthLibrary::FormShow() {
    FLibrary->SetCountry(Country);
    // Library mode does not load the farm histories here; the "Click to Load" line does that on
    // demand.
    if (IsReport)
        FLibrary->FillHistory();
    else
        FLibrary->FillRegions();
    // Set before the lists are built, since building them can already select a site.
    m_sites.SetMultiSelect(IsReport);
    m_caption = std::string(IsReport ? ReportCaption : LibraryCaption);
    buildRegionList();
}

void TfrmPastureGrowthLibrary::ShowModal() {
    FormShow();
    if (const auto& runner = LandDialogRunners().PastureGrowthLibrary) runner(*this);
}

void TfrmPastureGrowthLibrary::buildRegionList() {
    // Points at an item of the list cleared next, so it is dropped first; otherwise
    // MenuPanel1Select could compare against a stale address.
    m_clickToLoad = nullptr;
    m_regions.Clear();
    m_sites.Clear();
    m_siteVisible = false;
    m_regions.SetColor(MenuColor);
    TPGRegion* selected = FLibrary->SelRegion();
    TMenuPanelItem* toSelect = nullptr;
    // Report mode lists the library regions beside the farms only when the user's saved setting
    // asks for them.
    if (!IsReport || VerdanePersist().GetAsBool("IncludeCompareRegions")) {
        m_regions.AddHeader("Regions", m_headerColor, clWhite);
        const TPGRegionList& regions = FLibrary->Regions();
        for (int i = 0; i < regions.Count(); ++i) {
            TPGRegion* region = regions.GetRegion(i);
            TMenuPanelItem& item = m_regions.Add1(region->Name(), TMenuItemStyle::isNormal, -1);
            item.Data = region;
            if (region == selected) toSelect = &item;
        }
    }
    m_regions.AddHeader("Farms", m_headerColor, clWhite);
    const TPGRegionList& history = FLibrary->History();
    if (history.Loaded()) {
        for (int i = 0; i < history.Count(); ++i) {
            TPGRegion* region = history.GetRegion(i);
            if (!region->Any()) continue;
            TMenuPanelItem& item = m_regions.Add1(region->Name(), TMenuItemStyle::isNormal, -1);
            item.Data = region;
            // The library's selected region wins. With none selected, the first farm listed is
            // taken, after which toSelect is no longer null and later farms are passed over.
            if (region == selected || (selected == nullptr && toSelect == nullptr))
                toSelect = &item;
        }
    } else {
        TMenuPanelItem& item = m_regions.Add2(std::string(ClickToLoad), GrowthLinkBlue);
        item.SetUnderline(true);
        // MenuPanel1Select recognises this line by its address, as it carries no region.
        m_clickToLoad = &item;
    }
    UpdateButtons();
    if (toSelect != nullptr)
        toSelect->SetSelected(true);
    else
        changed();
}

void TfrmPastureGrowthLibrary::MenuPanel1Select(TMenuPanelItem& item) {
    // Rebuilding clears the list that holds the item, so nothing may touch it afterwards; hence
    // the immediate return.
    if (&item == m_clickToLoad) {
        FLibrary->FillHistory();
        buildRegionList();
        return;
    }
    auto* region = static_cast<TPGRegion*>(item.Data);
    if (region == nullptr) return;
    region->Select();
    buildSiteList(*region);
}

void TfrmPastureGrowthLibrary::buildSiteList(TPGRegion& region) {
    m_sites.Clear();
    m_siteVisible = false;
    m_sites.SetColor(m_listColor);
    m_sites.AddHeader(region.Name(), m_headerColor, clWhite);
    TPastureSite* selected = region.SelSite();
    TMenuPanelItem* toSelect = nullptr;
    for (int i = 0; i < region.Count(); ++i) {
        TPastureSite* site = region.GetSite(i);
        // Library mode leaves out range sites. If the region's selected site is one of them, no
        // item matches and the refresh at the end runs with nothing picked.
        if (!IsReport && site->Status() == GrowthRangeSiteStatus) continue;
        const int image = IsReport && site->Marked() ? GrowthMarkedSiteImage : GrowthSiteImage;
        TMenuPanelItem& item = m_sites.Add1(site->Name1(), TMenuItemStyle::isNormal, image);
        item.Data = site;
        if (site == selected) toSelect = &item;
    }
    // MenuPanel2Select does the same refresh for the picked site, so the code below is only for a
    // list without a selection.
    if (toSelect != nullptr) {
        toSelect->SetSelected(true);
        return;
    }
    UpdateButtons();
    m_table->Invalidate();
    changed();
}

void TfrmPastureGrowthLibrary::MenuPanel2Select() {
    // In report mode several sites can be selected; the first one supplies the labels, table and
    // plot, while btnAddClick takes them all.
    TMenuPanelItem* first = m_sites.FirstSelected();
    if (first == nullptr) return;
    auto* site = static_cast<TPastureSite*>(first->Data);
    // Remembered in the region, where buildSiteList looks it up when the region is shown again.
    if (site != nullptr && site->Region() != nullptr) site->Region()->SetSelSite(site);
    m_siteVisible = site != nullptr;
    if (site != nullptr) {
        m_siteHeader = site->Caption();
        m_tdm = site->TotDMAsString() + " ";
        m_note = " " + site->Note();
    } else {
        m_siteHeader.clear();
        m_tdm.clear();
        m_note.clear();
    }
    m_table->Invalidate();
    UpdateButtons();
    changed();
}

// Null both when nothing is selected and when the selected item carries no site, so callers need
// one test only.
TPastureSite* TfrmPastureGrowthLibrary::selectedSite() const {
    const TMenuPanelItem* first = m_sites.FirstSelected();
    return first != nullptr ? static_cast<TPastureSite*>(first->Data) : nullptr;
}

void TfrmPastureGrowthLibrary::UpdateButtons() {
    const TPastureSite* site = selectedSite();
    m_addEnabled = site != nullptr;
    m_applyEnabled = site != nullptr;
    m_addCaption = site != nullptr && site->Marked() ? "Remove from Report" : "Add to Report";
    m_removeAllEnabled = FLibrary->AnyMarked();
}

void TfrmPastureGrowthLibrary::btnAddClick() {
    if (selectedSite() == nullptr) return;
    // Without a current farm nothing is copied, but the refresh and the closing below still
    // happen.
    if (TFarm* farm = m_root.Current()) {
        TPastureSiteList& curves = farm->PastureCurves();
        for (int i = 0; i < m_sites.Count(); ++i) {
            const TMenuPanelItem& item = m_sites.GetItem(i);
            if (!item.Selected() || item.Data == nullptr) continue;
            // Asked for before AddItem, so the new curve is not yet in the list when its color is
            // chosen, and set after Assign, so that whatever Assign copies cannot replace it.
            const TColor color = curves.NextColor();
            auto* copy = static_cast<TPastureSite*>(curves.AddItem());
            copy->Assign(*static_cast<TPastureSite*>(item.Data));
            copy->SetColor(color);
        }
    }
    if (IsReport)
        for (int i = 0; i < m_sites.Count(); ++i) {
            TMenuPanelItem& item = m_sites.GetItem(i);
            if (const auto* site = static_cast<const TPastureSite*>(item.Data))
                item.SetImageIndex(site->Marked() ? GrowthMarkedSiteImage : GrowthSiteImage);
        }
    UpdateButtons();
    changed();
    // The listener runs before the close request, so it can still read the selection through the
    // sender.
    if (OnRefresh) OnRefresh(*this);
    close();
}

// Unlike adding, this does not ask the window to close.
void TfrmPastureGrowthLibrary::btnRemoveAllClick() {
    FLibrary->UnmarkAll();
    UpdateButtons();
    changed();
    if (OnRefresh) OnRefresh(*this);
}

void TfrmPastureGrowthLibrary::btnApplyClick() {
    if (OnApply) OnApply(*this);
    close();
}

void TfrmPastureGrowthLibrary::btnCancelClick() {
    close();
}

void TfrmPastureGrowthLibrary::GetColHeader(TReportCell& cell) const {
    growthBasicCell(cell);
    // Only the month shows in the "mmm" format, so the year and day just complete a valid date.
    cell.SetText(FormatDateTime("mmm", EncodeDate(2000, monthOfColumn(cell.Col), 1)));
}

// Called by the table for each data cell, so after a new pick Invalidate is enough to bring in the
// other site's numbers.
void TfrmPastureGrowthLibrary::GetData(TReportCell& cell) const {
    growthBasicCell(cell);
    cell.Color = GrowthTableFill;
    TPastureSite* site = selectedSite();
    if (site == nullptr) {
        cell.SetText("");
        return;
    }
    cell.Decimals = 0;
    cell.SetAsFloat(site->GetByMonth(monthOfColumn(cell.Col), 0));
}

void TfrmPastureGrowthLibrary::SetUpPlot(TPlotFrame& plot) const {
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(clGray);
    plot.SetSolidGrids(false);
    TPlotAxis& bottom = plot.AxisBottom();
    // The axis spans 365 days from July, in step with the table's columns.
    bottom.SetTrueMonths(true);
    bottom.SetStartMonth(7);
    bottom.SetStartYear(2000);
    bottom.SetMinValue(0.0f);
    bottom.SetMaxValue(365.0f);
    bottom.SetShowGrid(true);
    bottom.SetAutoGrid(true);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    TPastureSite* site = selectedSite();
    // With no site picked the empty plot still gets a usable scale, 0 to 80.
    left.SetMaxValue(static_cast<float>(site != nullptr ? site->YAxisRange() : 80));
    left.SetShowGrid(true);
    left.SetAutoGrid(true);
    plot.AxisTop().SetCaption1("");
}

void TfrmPastureGrowthLibrary::PlotPanel1Paint(TPlotFrame& plot, Canvas& canvas) {
    TPastureSite* site = selectedSite();
    if (site == nullptr) return;
    canvas.pen().Color = plot.ProcessColor(LineColor);
    canvas.pen().Style = PenStyle::Solid;
    // Half a millimetre at the plot's resolution: 4 pixels per mm give 2. At coarse resolutions
    // the result can round to 0, so 1 is the least.
    canvas.pen().Width =
        std::max(1, static_cast<int>(Round(0.5 * static_cast<double>(plot.PixelsPerMm()))));
    if (site->Status() == GrowthRangeSiteStatus)
        site->DrawSpread1(plot);
    else
        site->Draw1(plot);
    // The width goes back to 1 before the grid is drawn again over the curve or band.
    canvas.pen().Width = 1;
    plot.RedrawGrid();
}

void TfrmPastureGrowthLibrary::changed() {
    if (OnChange) OnChange();
}

void TfrmPastureGrowthLibrary::close() {
    if (OnClose) OnClose();
}

}  // namespace verdane
