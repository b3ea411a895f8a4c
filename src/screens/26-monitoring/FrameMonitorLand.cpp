/*
 * Fills a month grid with a plan's pasture, nitrogen and crop figures and keeps a matching
 * sub-frame below it. Refresh counts the visible crops before anything else, because the row
 * count, the total row and the choice of sub-frame all follow from that count. Selecting a cell
 * leads through FollowCell to ShowSubFrame, which keeps, replaces or frees the sub-frame; a crop
 * chosen there returns through CropSelected and moves the grid's selection. The flag
 * m_isAimingSubFrame stops that exchange from feeding itself. A typed growth rate goes to the
 * blocks' daily rates as a factor.
 */
#include "screens/26-monitoring/FrameMonitorLand.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"
#include "screens/22-farm/crops/FrameCrops2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorLand::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorLand>(
        "TFrameMonitorLand", MonitorMonthGrid::Class(), {"Land", "landsumm", 0});
}

namespace {

// Indexed by caption column, so it needs one entry for each of the CaptionCols set in landLayout.
constexpr double LandCaptionWidths[] = {1.2, 1.4, 1.4};
constexpr TColor LandOlive = 0x00008080;

TMonitorGridLayout landLayout() {
    TMonitorGridLayout layout;
    layout.CaptionCols = 3;
    layout.IsMobPage = false;
    layout.HasEvents = false;
    layout.PanelName = "MonitorLand";
    return layout;
}

// Indexed by the row constants 0 to 6, so the order must follow them. "Growth Rate" and
// "kgDM/ha/d" sit on the potential and net rows but read as one caption over two lines.
constexpr const char* LandRowCaptions[] = {
    "Graze Area (ha)", "Growth Rate", "kgDM/ha/d", "Cover (kgDM/ha)",
    "Area (ha)",       "kgN/ha",      "kgDM/kgN",
};

// Null when the plan has no land periods for the month; the cells then stay blank.
TLandData* landData(TPlan& plan, std::int32_t code) {
    TLandPeriodSet* set = plan.LandPeriods().AllUnits().GetMonthByCode(code, 0);
    return set ? &set->Data() : nullptr;
}

}  // namespace

TFrameMonitorLand::TFrameMonitorLand() : MonitorMonthGrid(landLayout()) {
    FairReport().GetGroups(0).Data().OnDrawCell =
        [this](RAdudIvaruv& sender, TReportCellDraw& cell) { DrawDataCell(sender, cell); };
}

// With the callback cleared first, the rest of the teardown cannot call out through it. The
// sub-frame then goes with its unique_ptr, without passing through freeSubFrame.
TFrameMonitorLand::~TFrameMonitorLand() {
    OnPaneViewFreeing = nullptr;
}

// The order matters: the sub-frame tidies up while its view still exists, the callback lets the
// view go while the sub-frame still exists, and only then is the sub-frame destroyed.
void TFrameMonitorLand::freeSubFrame() {
    if (!FSubFrame) return;
    FSubFrame->TidyUp();
    if (OnPaneViewFreeing) OnPaneViewFreeing();
    FSubFrame.reset();
}

void TFrameMonitorLand::TidyUp() {
    MonitorMonthGrid::TidyUp();
    if (FSubFrame) FSubFrame->TidyUp();
}

void TFrameMonitorLand::Refresh() {
    Title().SetPageName("Land");
    Title().SetIncludeObject(false);
    TPlan* plan = dynamic_cast<TPlan*>(SelObject());
    // Set before the base refresh, since RowCount and TotalRow are computed from it. Without a
    // plan there are no crop rows and the total moves up to row 7.
    FCropCount = plan ? plan->Blocks().Pastoral().List().VisibleCropCount() : 0;
    MonitorMonthGrid::Refresh();
    // The "Crops" caption spans a number of rows that changes with the crop count, so spans from
    // an earlier count must not linger.
    FairReport().GetGroups(0).Total().ResetSpanInfo();
    RAdudIvaruv& grid = FairReport();
    // A selection outside the data band is passed as row -1, for which ShowSubFrame shows nothing.
    ShowSubFrame(grid.SelCol(), grid.SelBandType() == TBandType::btData ? grid.SelRow() : -1);
}

bool TFrameMonitorLand::CanEditGrowth(const TMonth& month) const {
    return !Locked() && Plan() && Plan()->Covers().GetCanEditGrowth(month.Code(), 0);
}

// The crop range includes the total row: with 2 crops, rows 7 and 8 are crops and row 9 is the
// total, and all three ask for the crops frame. The grazing and growth rows ask for none.
std::string TFrameMonitorLand::SubFrameClassName(int row, int cropCount) {
    if (row == RowCover) return "TFrameCoverEvents";
    if (row >= RowNArea && row <= RowNResponse) return "TFrameNitrogen2";
    if (row >= RowFirstCrop && row <= RowFirstCrop + cropCount) return "TFrameCrops2";
    return {};
}

// Brings the sub-frame in line with a cell. A cell outside the grid, or a missing plan, leads to
// an empty name and so to no sub-frame.
void TFrameMonitorLand::ShowSubFrame(int col, int row) {
    const bool isInGrid = Plan() && col >= 0 && col < ColCount() && row >= 0 && row < RowCount();
    const std::string name = isInGrid ? SubFrameClassName(row, FCropCount) : std::string();
    const TFrameDisplayClass* viewClass = name.empty() ? nullptr : FindFrameDisplayClass(name);
    // A class that is registered without a way to create it counts as not found.
    if (viewClass && !viewClass->Create) viewClass = nullptr;
    // Classes are compared by the address of their descriptor. Moving between rows that want the
    // same class keeps the existing sub-frame and only aims it again below.
    if (!viewClass || !FSubFrame || &FSubFrame->ClassType() != viewClass) {
        freeSubFrame();
        if (viewClass) {
            FSubFrame = viewClass->Create();
            FSubFrame->Hosted = true;
            FSubFrame->SetMiniature(true);
            FSubFrame->SetShowPopout(false);
            if (auto* crops = dynamic_cast<TFrameCrops2*>(FSubFrame.get()))
                crops->OnSelChange = [this](TFrameDisplay& sender) {
                    // The cast holds because this handler is installed only on a TFrameCrops2.
                    CropSelected(static_cast<TFrameCrops2&>(sender).SelCrop());
                };
        }
    }
    setPaneVisible(FSubFrame != nullptr);
    if (FSubFrame) {
        // Aiming the sub-frame can make it report a selection. Without the flag, CropSelected
        // would take that for the user's choice and move the grid's selection.
        m_isAimingSubFrame = true;
        const TMonth* month = ColumnMonth(col);
        FSubFrame->SetSelObject(Plan());
        // A caption column has no month, and the code is then 0.
        FSubFrame->SetMonthCode(month ? month->Code() : 0);
        // The snapshot is taken before the user can change anything in an editable sub-frame.
        if (FSubFrame->Editable && Farm())
            if (TUndoObject* root = Farm()->Root()) root->SaveSnapshot();
        // On the total row the crop selection is left alone, as no single crop belongs to it.
        if (auto* crops = dynamic_cast<TFrameCrops2*>(FSubFrame.get()); crops && row < TotalRow())
            crops->SetSelCrop(
                Plan()->Blocks().Pastoral().List().GetVisibleCrop(row - RowFirstCrop));
        m_isAimingSubFrame = false;
    }
    panelsChanged();
}

void TFrameMonitorLand::CropSelected(TCrop* crop) {
    if (m_isAimingSubFrame) return;
    int row = TotalRow();
    if (crop && Plan()) {
        TPastoralBlockList& blocks = Plan()->Blocks().Pastoral().List();
        for (int i = 0; i < FCropCount; ++i)
            if (blocks.GetVisibleCrop(i) == crop) row = RowFirstCrop + i;
    }
    RAdudIvaruv& grid = FairReport();
    // If the selection is in a caption column, the maximum moves it to the first month column;
    // otherwise the month stays and only the row changes.
    grid.SelectCell(0, TBandType::btData, std::max(grid.SelCol(), Layout().CaptionCols), row);
}

void TFrameMonitorLand::setRowEdges(TReportCell& Cell) const {
    const int row = Cell.Row;
    if (row == RowCover || row == RowNResponse || row == TotalRow()) Cell.Frame.Bottom.Width = 2;
    if (row == RowNArea) Cell.Frame.Top.Width = 2;
    // With 3 crops in rows 7 to 9, row 7 loses its bottom line, row 8 both lines, and row 9 only
    // its top line.
    if (row >= RowFirstCrop && row < TotalRow()) {
        // Crop rows have no lines between them: a thick top on the first, a line under the last.
        if (row == RowFirstCrop)
            Cell.Frame.Top.Width = 2;
        else
            Cell.Frame.Top.Hide();
        if (row + 1 < TotalRow()) Cell.Frame.Bottom.Hide();
    }
    // With no crops the total row is itself row 7, which the block above skips, so it gets the
    // section's thick top here.
    if (row == RowFirstCrop && FCropCount == 0) Cell.Frame.Top.Width = 2;
}

void TFrameMonitorLand::GetCaptionCell(TReportCell& Cell) {
    Cell.ColWidth = LandCaptionWidths[Cell.Col];
    Cell.Alignment = TCellAlignment::caCenter;
    const int row = Cell.Row;
    // Only the first row of each section sets its text and span; the spans cover rows 0 to 3, 4 to
    // 6, and the crops with their total.
    if (Cell.Col == 0) {
        Cell.Frame.Bottom.Width = 2;
        if (row == RowGrazeArea) {
            Cell.SetText("Pasture");
            Cell.RowSpan = 4;
        } else if (row == RowNArea) {
            Cell.SetText("Nitrogen");
            Cell.RowSpan = 3;
            Cell.Frame.Top.Width = 2;
        } else if (row == RowFirstCrop) {
            Cell.SetText("Crops");
            Cell.RowSpan = FCropCount + 1;
            Cell.Frame.Top.Width = 2;
        }
        return;
    }
    setRowEdges(Cell);
    // Only the two growth rows use the third caption column. In the others the second column spans
    // both.
    const bool isSplit = row == RowPotential || row == RowNet;
    if (Cell.Col == 2) {
        Cell.Frame.Right.Width = 2;
        if (isSplit) Cell.SetText(row == RowPotential ? "Potential" : "Net");
        return;
    }
    if (isSplit) {
        Cell.SetText(LandRowCaptions[row]);
        // "Growth Rate" over "kgDM/ha/d" without a line between them.
        if (row == RowPotential)
            Cell.Frame.Bottom.Hide();
        else
            Cell.Frame.Top.Hide();
        return;
    }
    Cell.ColSpan = 2;
    Cell.Frame.Right.Width = 2;
    if (row < RowFirstCrop) {
        Cell.SetText(LandRowCaptions[row]);
    } else if (row == TotalRow()) {
        Cell.SetText("Total Area (ha)");
    } else if (Plan()) {
        if (TCrop* crop = Plan()->Blocks().Pastoral().List().GetVisibleCrop(row - RowFirstCrop))
            Cell.SetText(crop->Name());
    }
}

void TFrameMonitorLand::GetMonthCell(TReportCell& Cell, TMonth& month) {
    setRowEdges(Cell);
    if (!Plan()) return;
    TPlan& plan = *Plan();
    const std::int32_t code = month.Code();
    const int row = Cell.Row;
    TLandData* land = landData(plan, code);
    switch (row) {
        case RowGrazeArea:
            Cell.Decimals = 1;
            if (land) Cell.SetAsFloat(land->Area().Pasture());
            return;
        case RowPotential:
        case RowNet: {
            Cell.Decimals = 1;
            Cell.WideStr = row == RowPotential ? "10.0" : "00.0";
            TModelPeriodSet* model = plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
            if (model) {
                TGrowthData& growth = model->Data().Pasture().Growth();
                // The two rates have different divisors: potential is per farm hectare, net per
                // grazed hectare.
                Cell.SetAsFloat(row == RowPotential ? growth.Pot2().DailyPerFarmHa()
                                                    : growth.Net2().DailyPerGrazeHa());
            }
            // An editable cell keeps its bottom line, while a read-only one drops it and runs into
            // the net row below.
            if (row == RowPotential) {
                if (CanEditGrowth(month))
                    MakeEditable(Cell);
                else
                    Cell.Frame.Bottom.Hide();
            }
            return;
        }
        case RowCover:
            Cell.SetAsFloat(plan.Blocks().Pastoral().List().GetDisplayEndCover(code, 0));
            return;
        case RowNArea:
            Cell.BlankZero = true;
            Cell.Decimals = 1;
            if (land) Cell.SetAsFloat(land->NArea().Total());
            return;
        case RowNRate:
            // The test avoids dividing by zero and leaves the cell blank when nothing was applied:
            // 1200 over 40 ha shows 30.
            if (land && land->NArea().Total() > 0)
                Cell.SetAsFloat(land->NAmount().Total() / land->NArea().Total());
            return;
        case RowNResponse:
            Cell.Decimals = 1;
            if (land && land->NAmount().Total() > 0)
                Cell.SetAsFloat(land->NResponse().Total() / land->NAmount().Total());
            return;
        default:
            break;
    }
    if (row == TotalRow()) {
        Cell.BlankZero = true;
        Cell.Decimals = 1;
        // The total is the farm area less pasture, not a sum of the crop rows: 200 less 185.5
        // shows 14.5.
        if (land) Cell.SetAsFloat(land->Area().Farm() - land->Area().Pasture());
        return;
    }
    // Only crop rows get this far. They hold no number; DrawDataCell paints their bar.
    Cell.OwnerDraw = true;
}

std::optional<TMonitorCropBar> TFrameMonitorLand::CropBar(const TMonth& month, int row, int left,
                                                          int top, int right, int bottom) const {
    if (!Plan() || row < RowFirstCrop || row >= TotalRow()) return std::nullopt;
    const TCrop* crop = Plan()->Blocks().Pastoral().List().GetVisibleCrop(row - RowFirstCrop);
    if (!crop || !month.GetFallsWithin(crop->Date1(), crop->Date2())) return std::nullopt;
    // Proportions of the month's days: the start of the first day to the end of the last.
    const double days = month.Days();
    // The clamps cut a crop that runs past the month to the cell's edges. In a 30-day month, a
    // crop from day 16 into the next month gives 15 / 30 = 0.5 and 1.0, so in a cell from 100 to
    // 160 its bar runs from 130 to 160.
    const double first = std::clamp((crop->Date1() - month.StartDate()) / days, 0.0, 1.0);
    const double last = std::clamp((crop->Date2() + 1 - month.StartDate()) / days, 0.0, 1.0);
    const double width = right - left;
    const double height = bottom - top;
    TMonitorCropBar bar;
    bar.Left = left + static_cast<int>(Round(width * first));
    bar.Right = left + static_cast<int>(Round(width * last));
    bar.Top = top + static_cast<int>(Round(height / 4));
    bar.Bottom = bottom - static_cast<int>(Round(height / 4));
    return bar;
}

void TFrameMonitorLand::DrawDataCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    const TMonth* month = ColumnMonth(Cell.Col);
    // The cell is drawn first and the bar goes on top, which hides no text because crop cells have
    // none.
    Cell.Draw();
    if (!month || !Cell.Canvas) return;
    if (const std::optional<TMonitorCropBar> bar =
            CropBar(*month, Cell.Row, Cell.Left, Cell.Top, Cell.Right, Cell.Bottom)) {
        Cell.Canvas->brush() = {LandOlive, BrushStyle::Solid};
        Cell.Canvas->fillRect({bar->Left, bar->Top, bar->Right, bar->Bottom});
    }
}

// Scales the month's daily rates of each pastoral block by one factor, so differences between days
// and blocks keep their proportions.
void TFrameMonitorLand::MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) {
    if (Cell.Row != RowPotential || !Plan() || !CanEditGrowth(month)) return;
    TPlan& plan = *Plan();
    UndoLog().Add("", "Pasture Growth", "");
    plan.SaveSnapshot();
    TLandData* land = landData(plan, month.Code());
    const float current = land ? land->PGRSimple().DailyPerFarmHa() : 0.0f;
    // A month without growth has nothing to scale, and a zero here would be the divisor below.
    if (current <= 0) return;
    TMonth* runMonth = Cal() ? Cal()->Run()->GetMonthByCode(month.Code()) : nullptr;
    if (!runMonth) return;
    // With a current rate of 40 and 50 typed the factor is 1.25, so a day at 32 becomes 40.
    const float factor = static_cast<float>(Cell.AsFloat()) / current;
    TPastoralBlockList& blocks = plan.Blocks().Pastoral().List();
    for (int b = 0; b < blocks.Count(); ++b)
        blocks.GetBlock(b)->PGRDaily().ScaleBetween(runMonth->StartDateInt(),
                                                    runMonth->EndDateInt(), factor);
}

}  // namespace verdane
