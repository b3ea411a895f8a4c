/*
 * Turns the selected object into a diagram of linked mobs inside a report grid. Refresh runs the
 * stock periods, loads the mobs into the shared model FMobs, and then builds the links and their
 * loops. Painting is a separate step: the grid asks GetDataCell for spans and borders, then
 * DrawDataCell positions the mobs for the cell it is given and draws them, with the legend in the
 * last column. The drawing therefore shows whatever model the latest Refresh left behind.
 */
#include "screens/18-herd/FrameMobLinks.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockPeriodListSet.h"
#include "model/PeriodList.h"
#include "model/PeriodListSet.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/UMobLinks.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameMobLinks::Class() {
    return DeclareFrameDisplayClass<TFrameMobLinks>("TFrameMobLinks", TFrameReport::Class(),
                                                    {"Mob Linkages", {}, 300});
}

namespace {

constexpr int MobLinksDairy = 3;
// Columns 0 to 5 carry the drawing and column 6 the legend, so this count must stay one above
// MobLinksLegendCol.
constexpr int MobLinksColumns = 7;
constexpr int MobLinksRows = 20;
constexpr int MobLinksLegendCol = 6;
// The icons' transparent colour, in their bottom-left pixel.
constexpr TColor MobLinksIconKey = RGB(255, 0, 255);

// A 16 by 16 animal per species code: sheep, beef, deer, dairy.
class MobLinksIcons : public TImageList {
public:
    MobLinksIcons() {
        static const TColor bodies[] = {RGB(235, 235, 225), RGB(150, 80, 40), RGB(200, 150, 90),
                                        clWhite};
        static const TColor heads[] = {RGB(90, 90, 90), RGB(100, 50, 20), RGB(140, 100, 50),
                                       clBlack};
        // The same index reads bodies, heads and m_icons, so a further species needs an entry in
        // all three.
        for (std::size_t i = 0; i < m_icons.size(); ++i) {
            Bitmap bitmap(16, 16);
            BitmapCanvas canvas(bitmap);
            canvas.brush() = {MobLinksIconKey, BrushStyle::Solid};
            canvas.fillRect({0, 0, 16, 16});
            canvas.pen() = {RGB(64, 64, 64), 1, PenStyle::Solid};
            canvas.brush() = {bodies[i], BrushStyle::Solid};
            canvas.polygon({{3, 6}, {11, 5}, {13, 8}, {11, 12}, {3, 12}, {1, 9}});
            canvas.brush() = {heads[i], BrushStyle::Solid};
            // Drawn after the body because the two overlap from x 11 to 13; in the other order the
            // body would cover part of the head.
            canvas.rectangle({11, 3, 16, 8});
            bitmap.SetPixel(0, 15, MobLinksIconKey);
            m_icons[i] = bitmap;
        }
    }
    // An index outside 0 to 3 gives a default-constructed Bitmap instead of reading past the
    // array.
    Bitmap GetBitmap(int index) const override {
        if (index < 0 || index >= static_cast<int>(m_icons.size())) return {};
        return m_icons[static_cast<std::size_t>(index)];
    }

private:
    std::array<Bitmap, 4> m_icons;
};

}  // namespace

TFrameMobLinks::TFrameMobLinks()
    : FMobs(std::make_unique<TLinkMobList>()), m_icons(std::make_unique<MobLinksIcons>()) {
    // This pointer only borrows the images, which m_icons keeps alive as long as the page. A
    // replacement list must likewise outlive any drawing by the page.
    ImageListMobs = m_icons.get();
    UnitAware = true;
    Editable = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpNone);
    grid.PreGroupGap = 5;
    grid.MaxColWidth = 100;
    grid.SetBorder(false);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetColCount(MobLinksColumns);
    group.Data().SetRowCount(MobLinksRows);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawDataCell(sender, cell);
    };
    group.Total().SetRowCount(0);
}

TFrameMobLinks::~TFrameMobLinks() = default;

void TFrameMobLinks::itmSpeciesClick(int species) {
    FSpecies = species;
    Refresh();
}

void TFrameMobLinks::Refresh() {
    TFrameReport::Refresh();
    FSpecies = MobLinksDairy;
    FMobs->Clear();
    FFarm = nullptr;
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    // With nothing selected the code is '\0', so no branch loads mobs: the model stays empty and
    // FFarm stays null.
    const char code = selected ? selected->Code() : '\0';
    if (code == TypeCode::Enterprise) {
        auto& enterprise = static_cast<TEnterprise&>(*selected);
        FFarm = enterprise.GetAncestor<TFarm>();
        // The periods are run before the mobs are collected, an order that each branch below
        // keeps.
        enterprise.StockPeriods().AllUnits().ForceRun(false);
        FMobs->AddMobsFromEnterprise(enterprise, SelUnit());
    } else if (code == TypeCode::Farm) {
        FFarm = static_cast<TFarm*>(selected);
        TPlan& plan = *FFarm->Plan();
        plan.StockPeriods().AllUnits().ForceRun(false);
        FMobs->AddMobsFromPlan(plan, FSpecies, SelUnit());
    } else if (code == TypeCode::SpeciesGroup) {
        auto& group = static_cast<TSpeciesGroup&>(*selected);
        FFarm = group.GetAncestor<TFarm>();
        group.StockPeriods().AllUnits().ForceRun(false);
        FMobs->AddMobsFromGroup(group, SelUnit());
    } else if (TPlan* plan =
                   code == TypeCode::Plan || code == 'U' ? GetParentPlan(selected) : nullptr) {
        FFarm = plan->GetAncestor<TFarm>();
        plan->StockPeriods().AllUnits().ForceRun(false);
        FMobs->AddMobsFromPlan(*plan, FSpecies, SelUnit());
    }
    // Links join mobs that are already in the list, and loops are looked for among finished links,
    // so these two calls must follow the loading in this order. They also run when no mobs were
    // loaded.
    FMobs->BuildLinks();
    FMobs->EstablishLoops();
    FairReport().GetGroups(0).Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameMobLinks::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Color = clWhite;
    Cell.OwnerDraw = true;
    // The drawing is a single cell of 6 columns by 20 rows, so its outer borders are set here,
    // while the legend column beside it is made of 20 separate cells whose top and bottom borders
    // depend on the row.
    if (Cell.Col == 0) {
        Cell.ColSpan = MobLinksLegendCol;
        Cell.RowSpan = MobLinksRows;
        Cell.Frame.Top.Show();
        Cell.Frame.Left.Show();
        Cell.Frame.Bottom.Shadow();
    } else if (Cell.Col == MobLinksLegendCol) {
        Cell.ColWidth = 1.5;
        if (Cell.Row == 0) Cell.Frame.Top.Show();
        if (Cell.Row == MobLinksRows - 1) Cell.Frame.Bottom.Shadow();
        if (Cell.Preview) Cell.Frame.Right.Shadow();
    }
}

void TFrameMobLinks::DrawDataCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    Cell.SetText({});
    if (Cell.Col == 0) {
        Cell.Draw();
        if (!Cell.Canvas) return;
        FMobs->CX = Cell.CenterX();
        FMobs->CY = Cell.CenterY();
        // The circle's diameter is 80 percent of the shorter side, which leaves room for icons at
        // the rim. A cell of 500 by 300 gives a radius of 120, so 30 units stay free above and
        // below. Centre and radius must be set before PositionMobs, which places the mobs for this
        // cell size.
        FMobs->Radius = static_cast<int>(Round(0.4 * std::min(Cell.Width(), Cell.Height())));
        FMobs->PositionMobs();
        FMobs->DrawMobs(*Cell.Canvas, ImageListMobs, Cell.Preview);
        return;
    }
    if (Cell.Col != MobLinksLegendCol) {
        Cell.Draw();
        return;
    }
    const bool isLongTerm = FFarm && FFarm->FarmLongTerm();
    const int line = isLongTerm ? Cell.Row : Cell.Row + 1;
    switch (line) {
        case 1:
            if (isLongTerm) {
                Cell.SetText("Ageing");
                Cell.DrawLegendItem(RGB(0, 0, 255));
                return;
            }
            break;
        case 2:
            Cell.SetText("Transfers");
            Cell.DrawLegendItem(RGB(0, 128, 0));
            return;
        case 3:
            Cell.SetText("Weaning");
            Cell.DrawLegendItem(RGB(255, 0, 0));
            return;
        case 4:
            if (FMobs->AnyLoop()) {
                Cell.Alignment = TCellAlignment::caLeft;
                Cell.Italic = true;
                Cell.SetText("Feedback paths shown bold");
            }
            break;
        default:
            break;
    }
    Cell.Draw();
}

}  // namespace verdane
