/*
 * Shows the feed eaten by the selected stock over the calendar's display range, as layered bars
 * with a legend (group 0) or as a table by month or ten-day third with average and total rows
 * (group 1). Refresh drives the page: it unpacks Tag1 into the filter, lets chooseLists find the
 * period lists and calendar for the selected object, then sizes the table and invalidates the
 * grid, which fetches its cells through the callbacks set in the constructor. Plot and table both
 * read a diet through dietOf and split it with IntakeOf, so they follow the same filter and
 * denominator. Tag1 holds the filter between refreshes and is written to the settings on
 * destruction, while the group shown lives in a file-level variable for the next page.
 */
#include "screens/20-dairy/FrameIntake2.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/AggregatePlan.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/IntakeFilter.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/MobWeightParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameIntake2::Class() {
    return DeclareFrameDisplayClass<TFrameIntake2>("TFrameIntake2", TFramePlotReport::Class(),
                                                   {"Intake", "intake", 279});
}

namespace {

// Outlives the page: the destructor stores the selected group here and the next constructor reads
// it. It is not written to the settings, so it starts at the plot again with each program run.
int g_intakeGroup = 0;

// The bool exists only so that its initialiser runs the registration at start-up; nothing reads
// it. The callback puts the remembered group back to the plot when process state is reset.
[[maybe_unused]] const bool intakeMemoryReset =
    RegisterProcessStateReset("FrameIntake2.Memory", [] { g_intakeGroup = 0; });

// These are positions in the grid's group list, and g_intakeGroup holds the same numbers. The plot
// group has seven columns, 0 to 6: the picture spans the first six and the legend takes the last.
constexpr int IntakePlotGroup = 0;
constexpr int IntakeTableGroup = 1;
constexpr int IntakePlotRows = 20;
constexpr int IntakePlotCols = 7;
constexpr int IntakeLegendCol = 6;
constexpr TColor IntakeGrey = RGB(128, 128, 128);
constexpr TColor IntakeHeaderGrey = RGB(224, 224, 224);
constexpr TColor IntakeDeficitColor = RGB(238, 126, 123);
constexpr TColor IntakePastureColor = RGB(197, 215, 185);
constexpr TColor IntakeSuppColor = RGB(248, 188, 152);
constexpr const char* IntakeFilterSetting = "intakefilter";

// The values double as column offsets: SetValue turns table columns 5 to 8 into parts 0 to 3 by
// subtracting 5. Reordering the enum without the table headings would put figures under the wrong
// caption.
enum IntakePart { ipPasture = 0, ipSupp = 1, ipDeficit = 2, ipTotal = 3 };

// Reads one number from a diet field: the utilisation picks the sub-field, then code and
// denominator pick the figure. With daily true it is the daily value, otherwise the total for the
// period. A field without that sub-field counts as 0, so callers can add and subtract without
// checking.
float intakeFieldValue(const TIntakeField& field, TIntakeUtil util, TIntakeCode code, char denom,
                       bool daily) {
    const TIntakeSubField* sub = field.GetByCode(util);
    if (!sub) return 0.0f;
    return daily ? sub->GetByCode(code, denom) : sub->GetTotalByCode(code, denom);
}

}  // namespace

// Gives the group that was selected when a page was last destroyed; a page still open does not
// change it.
int LastIntakeGroup() {
    return g_intakeGroup;
}

// Sets up state that lasts as long as the page; whatever depends on the selected object is left to
// Refresh. Tag1 must be loaded before applyTag, which unpacks it into the filter.
TFrameIntake2::TFrameIntake2()
    : FFilter(std::make_unique<TIntakeFilter>()), FDenom(std::make_unique<TDenomSelect>("intake")) {
    FFilter->SetFactor(TIntakeFactor::ifAll);
    Tag1 = VerdanePersist().GetAsInt(IntakeFilterSetting);
    UnitAware = true;
    FMonthHeaderCol = 1;

    // One table drives three menus that differ only in captions, enum values and handler. Each
    // entry carries its enum value in Tag, so the order of the entries on the menu is free and the
    // handlers simply cast Tag back.
    const struct {
        PopupMenuModel& menu;
        std::vector<std::pair<const char*, int>> items;
        void (TFrameIntake2::*click)(const PopupMenuEntry&);
    } menus[] = {
        {m_mnuLact,
         {{"Milkers", static_cast<int>(TIntakeMilking::imLact)},
          {"Dries", static_cast<int>(TIntakeMilking::imDry)},
          {"All", static_cast<int>(TIntakeMilking::imAll)}},
         &TFrameIntake2::itmLactClick},
        {m_mnuUnits,
         {{"DM", static_cast<int>(TIntakeCode::icDM)},
          {"Standard DM", static_cast<int>(TIntakeCode::icSM)},
          {"ME", static_cast<int>(TIntakeCode::icME)}},
         &TFrameIntake2::itmUnitsClick},
        {m_mnuUtil,
         {{"Eaten", static_cast<int>(TIntakeUtil::iuEaten)},
          {"Removed (includes utilisation waste)", static_cast<int>(TIntakeUtil::iuRemoved)}},
         &TFrameIntake2::itmUtilClick},
    };
    for (const auto& m : menus) {
        for (const auto& [caption, tag] : m.items) {
            PopupMenuEntry& entry = m.menu.Add(caption);
            entry.Tag = tag;
            // The member pointer is copied so that the stored lambda holds its own value; the
            // menus array is local and is gone once the constructor returns.
            const auto click = m.click;
            entry.OnClick = [this, click](const PopupMenuEntry& sender) { (this->*click)(sender); };
        }
    }
    SetUpDropDown(m_btnLact, m_mnuLact, 80);
    SetUpDropDown(m_btnUnits, m_mnuUnits, 80);
    SetUpDropDown(m_btnUtil, m_mnuUtil, 80);
    // The denominator selector works its own button, and a change needs only a Refresh because its
    // choice is not part of Tag1.
    FDenom->SetButton(&m_btnDenom);
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);
    applyTag();

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(2);
    // The range note has one column but no rows by default. chooseLists gives it a row only when
    // the combined farms report a range warning.
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& plot = grid.GetGroups(IntakePlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.PreGroupGap = 0;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(IntakePlotRows);
    plot.Data().SetColCount(IntakePlotCols);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(IntakeTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.PreGroupGap = 0;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.FootNote().SetRowCount(0);
    // Headings, data and totals share one column count, since setTableFrame and the cell callbacks
    // use the same column numbers for all three bands.
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(0);
    table.Total().SetRowCount(FMaxTotRow + 1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };

    TPlotFrame& frame = Plot();
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(IntakeGrey);
    frame.SetAspectRatio(1.618f);
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetTrueMonths(true);

    // Comes last, when both groups are configured, because it switches to the table straight away.
    // The plot needs no click as it is the default.
    if (g_intakeGroup == IntakeTableGroup) ClickSubButton(true);
}

TFrameIntake2::~TFrameIntake2() {
    // The callback captures this page, so it is detached before the selector is destroyed;
    // otherwise a selection change during teardown could call Refresh on a page that is half gone.
    FDenom->OnSelChange = nullptr;
    FDenom.reset();
    // A settings file that cannot be written loses the choice, not the page.
    try {
        // An exception leaving a destructor would end the program, so a failed write is reported
        // as a message here, and the group below is still remembered.
        VerdanePersist().SetAsInt(IntakeFilterSetting, Tag1);
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    g_intakeGroup = FairReport().SelGroup();
}

// Makes the filter match Tag1, both at construction and at each Refresh. Housing is set after the
// tag so that it ends as ihAll whatever the tag unpacked.
void TFrameIntake2::applyTag() {
    FFilter->SetTag(Tag1);
    FFilter->SetHousing(TIntakeHousing::ihAll);
}

// Gives the denominator as the single character the diet fields expect. With nothing selected the
// code is 0 and 'T' is used, the same code the table's Daily Total column asks for, so values are
// then not divided by head.
char TFrameIntake2::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'T';
}

std::string TFrameIntake2::UnitName() const {
    switch (FFilter->Code()) {
        case TIntakeCode::icSM:
            return "kg StdDM";
        case TIntakeCode::icME:
            return "MJ ME";
        default:
            return "kg DM";
    }
}

// Joins the filter's label and the denominator's caption. The plot's left axis and the table's
// spanning heading both use it, so they cannot disagree.
std::string TFrameIntake2::IntakeCaption() const {
    return FFilter->AxisLabel() + FDenom->Caption();
}

// The new filter state must be copied back to Tag1 before Refresh, because Refresh reloads the
// filter from Tag1 and would otherwise undo the choice. The two handlers below follow the same
// order.
void TFrameIntake2::itmLactClick(const PopupMenuEntry& Sender) {
    FFilter->SetMilking(static_cast<TIntakeMilking>(Sender.Tag));
    Tag1 = FFilter->Tag();
    Refresh();
}

void TFrameIntake2::itmUnitsClick(const PopupMenuEntry& Sender) {
    FFilter->SetCode(static_cast<TIntakeCode>(Sender.Tag));
    Tag1 = FFilter->Tag();
    Refresh();
}

void TFrameIntake2::itmUtilClick(const PopupMenuEntry& Sender) {
    FFilter->SetUtil(static_cast<TIntakeUtil>(Sender.Tag));
    Tag1 = FFilter->Tag();
    Refresh();
}

// Maps the selected object to the period lists, calendar and context the page reads. Everything is
// cleared first, so an early return or an unsupported type leaves null pointers rather than those
// of the previous selection. FIncludeDeficit becomes true only for all farms, a block, a farm or a
// plan; an enterprise, species group or mob shows pasture with no deficit taken off.
void TFrameIntake2::chooseLists() {
    FStockPeriods = nullptr;
    FLandPeriods = nullptr;
    FModelPeriods = nullptr;
    FCal = nullptr;
    FContext = nullptr;
    m_mob = nullptr;
    FIncludeDeficit = false;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    const int unit = SelUnit();
    TPlan* plan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    // A farm supplies its own plan, replacing whatever the ancestor search found.
    if (code == TypeCode::Farm)
        if (auto* farm = dynamic_cast<TFarm*>(selected)) plan = farm->Plan();
    if (plan) {
        FCal = plan->Cal();
        FContext = plan->Context();
    }
    switch (code) {
        case TypeCode::AllFarms: {
            // All farms has no single plan, so lists, calendar and context come from the combined
            // plan and its root, and the plan code below is skipped. When the selected object is
            // not itself the root, the global farm data is used.
            auto* root = dynamic_cast<TFarmData*>(selected);
            if (!root) root = FarmData();
            if (!root) return;
            TAggregatePlan& combined = root->Combined();
            FStockPeriods = &combined.StockPeriods();
            FLandPeriods = &combined.LandPeriods();
            FModelPeriods = &combined.ModelPeriods();
            // Refresh sets the note's row count to 0 before calling this method. Calling in the
            // other order would wipe the warning.
            if (root->RangeWarning()) FairReport().FootNote().SetRowCount(1);
            FCal = &root->Cal();
            FContext = &root->Context();
            FIncludeDeficit = true;
            return;
        }
        case TypeCode::Block: {
            auto* block = dynamic_cast<TPastoralBlock*>(selected);
            if (!block) return;
            FStockPeriods = &block->StockPeriods();
            FLandPeriods = block->LandPeriods().GetByUnit(unit);
            FModelPeriods = &block->ModelPeriods();
            FCal = block->Cal();
            FIncludeDeficit = true;
            return;
        }
        default:
            break;
    }
    // The remaining types all need a plan. Model and land periods are set as a default for them
    // here, and the cases below replace only what differs.
    if (!plan) return;
    FModelPeriods = &plan->ModelPeriods().AllUnits();
    FLandPeriods = plan->LandPeriods().GetByUnit(unit);
    switch (code) {
        case TypeCode::Enterprise:
            if (auto* enterprise = dynamic_cast<TEnterprise*>(selected))
                FStockPeriods = &enterprise->StockPeriods().GetByUnit(unit);
            break;
        case TypeCode::SpeciesGroup:
            if (auto* group = dynamic_cast<TSpeciesGroup*>(selected))
                FStockPeriods = &group->StockPeriods().GetByUnit(unit);
            break;
        case TypeCode::Mob:
            m_mob = dynamic_cast<TMob*>(selected);
            if (m_mob) FStockPeriods = &m_mob->StockPeriods().GetByUnit(unit);
            break;
        case TypeCode::Farm:
            // A whole farm ignores the selected unit and reads all units, for land as well as
            // stock, unlike the plan case below.
            FStockPeriods = &plan->StockPeriods().AllUnits();
            FLandPeriods = &plan->LandPeriods().AllUnits();
            FIncludeDeficit = true;
            break;
        case TypeCode::Plan:
            FStockPeriods = &plan->StockPeriods().GetByUnit(unit);
            FIncludeDeficit = true;
            break;
        default:
            // For other types the stock list stays null too, but the calendar of the plan is kept.
            // The table then still lists its months, with empty values.
            FModelPeriods = nullptr;
            FLandPeriods = nullptr;
            break;
    }
}

// Rebuilds whatever depends on the selection, filter or calendar. The order matters: the filter is
// loaded first, chooseLists then sets the mob and calendar, and only after that can the name
// column and the rows be worked out.
void TFrameIntake2::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    applyTag();
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    // A mob is read over all locations, other selections at the on-farm location only. This is set
    // after applyTag so that unpacking the tag cannot replace it.
    FFilter->SetLocation(named && named->Code() == TypeCode::Mob ? TIntakeLocation::ilAll
                                                                 : TIntakeLocation::ilOnFarm);
    Title().SetCombined(named && named->Code() == TypeCode::AllFarms);

    chooseLists();
    // Either pointer may be null for the current selection. The lists are filled and their sets
    // renewed here, before the grid asks for cells.
    for (TPeriodList* list :
         {static_cast<TPeriodList*>(FStockPeriods), static_cast<TPeriodList*>(FModelPeriods)})
        if (list) list->EnsureFilled().RenewSets();
    // True only when both the mob and the calendar exist. Later code relies on this: GetDataCell
    // dereferences both after testing just this flag.
    FDynamicMobName = m_mob && FCal && weightPageNameChanges(*m_mob, *FCal);

    TickMenuEntry(m_mnuLact, static_cast<int>(FFilter->Milking()));
    TickMenuEntry(m_mnuUnits, static_cast<int>(FFilter->Code()));
    TickMenuEntry(m_mnuUtil, static_cast<int>(FFilter->Util()));
    // Indexed by the enum's value, not by menu position, so the captions must stay in enum order;
    // the menu lists Milkers first, this array All. The unit captions below work the same way and
    // include a fourth value that the menu does not offer.
    static const char* const LactCaptions[] = {"All", "Milkers", "Dries"};
    m_btnLact.SetCaption(LactCaptions[static_cast<int>(FFilter->Milking())]);
    static const char* const UnitCaptions[] = {"DM", "StdDM", "ME", "SU"};
    m_btnUnits.SetCaption(UnitCaptions[static_cast<int>(FFilter->Code())]);
    m_btnUtil.SetCaption(FFilter->Util() == TIntakeUtil::iuRemoved ? "Removed" : "Eaten");
    m_btnDenom.SetCaption(FDenom->Caption());
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        Plot().AxisBottom().SetStartMonth(display.StartMonth());
        Plot().AxisBottom().SetStartYear(display.StartYear());
        Plot().AxisBottom().SetMaxValue(static_cast<float>(display.Days()));
    }

    // Without a calendar there are no rows, FMaxRow is -1 and the table gets 0 data rows. Twelve
    // months shown by ten-day thirds give 36 rows and an FMaxRow of 35.
    m_rows = FCal ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    RAdudIvaruvGroup& table = grid.GetGroups(IntakeTableGroup);
    table.Data().SetRowCount(FMaxRow + 1);
    table.Total().SetRowCount(FMaxTotRow + 1);
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        // Merged cells depend on the ten-day setting and on the mob name column, both of which may
        // have changed, so old spans are dropped before the cells are fetched again.
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

// ---- Values ----

const TDietField& TFrameIntake2::dietOf(TStockData& data) const {
    TStockSubData& branch = data.GetByLocation(FFilter->Location());
    switch (FFilter->Milking()) {
        case TIntakeMilking::imLact:
            return branch.Lact().Demand();
        case TIntakeMilking::imDry:
            return branch.Dry().Demand();
        default:
            return branch.All().Demand();
    }
}

// Finds the diet behind a table row from the month code and its third. Returns null with no stock
// list, a row outside 0 to FMaxRow, or no period set for that month, so callers must check.
const TDietField* TFrameIntake2::RowDiet(int row) const {
    if (!FStockPeriods || row < 0 || row > FMaxRow) return nullptr;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    TStockPeriodSet* set = FStockPeriods->GetMonthByCode(month.Code, month.SubCode);
    return set ? &dietOf(set->Data()) : nullptr;
}

float TFrameIntake2::HeadCount(const TDietField& diet) const {
    return diet.GetDenom('H');
}

// Returns one part of the diet under the current filter. Where the deficit is shown it is taken
// off pasture, since it has its own layer and column: pasture 10 with a deficit of 2 gives 8 and
// 2. Where it is not shown, pasture stays at 10.
float TFrameIntake2::IntakeOf(const TDietField& diet, int part, char denom, bool daily) const {
    const TIntakeUtil util = FFilter->Util();
    const TIntakeCode code = FFilter->Code();
    float value = 0.0f;
    switch (part) {
        case ipPasture:
            value = intakeFieldValue(diet.Pasture(), util, code, denom, daily);
            if (FIncludeDeficit)
                value -= intakeFieldValue(diet.Deficit(), util, code, denom, daily);
            break;
        case ipSupp:
            value = intakeFieldValue(diet.Supplement(), util, code, denom, daily);
            break;
        case ipDeficit:
            value = intakeFieldValue(diet.Deficit(), util, code, denom, daily);
            break;
        default:
            value = intakeFieldValue(diet.Total(), util, code, denom, daily);
            break;
    }
    // The maintenance share is applied after the parts are combined, so it scales pasture,
    // supplement, deficit and total alike.
    if (FFilter->Factor() == TIntakeFactor::ifMaint) value *= diet.MainPct();
    return value;
}

// ---- Group 0: the plot and legend ----

void TFrameIntake2::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    if (cell.Col == IntakeLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == IntakePlotRows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        std::string caption;
        if (cell.Row == 1) caption = "Pasture";
        if (cell.Row == 2) caption = FContext ? FContext->GetLabelSupplement(false) : "Supplement";
        if (cell.Row == 3 && FIncludeDeficit) caption = "Deficit";
        if (!caption.empty()) {
            cell.OwnerDraw = true;
            cell.SetText(caption);
        }
        return;
    }
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = IntakeLegendCol;
        cell.RowSpan = IntakePlotRows;
        cell.OwnerDraw = true;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

// Draws legend keys and the picture. The picture is painted only for cell 0,0 with a canvas; other
// cells fall back to the default drawing.
void TFrameIntake2::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == IntakeLegendCol) {
        if (cell.Row == 1)
            cell.DrawLegendItem(IntakePastureColor);
        else if (cell.Row == 2)
            cell.DrawLegendItem(IntakeSuppColor);
        else if (cell.Row == 3 && FIncludeDeficit)
            cell.DrawLegendItem(IntakeDeficitColor);
        else
            cell.Draw();
        return;
    }
    if (cell.Col != 0 || cell.Row != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = clWhite;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = Plot();
    const bool printing = !cell.Preview;
    SetUpPlot(plot, printing);
    // The plot frame outlives this call but the canvas belongs to the cell being drawn. Releasing
    // it in a destructor clears the canvas and the printing flag even if painting throws.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
        }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, box, box, [this, &plot](Canvas&, const TRect&) { PaintBars(plot); }, nullptr,
        false);
    // The bars cover the grid lines, so the grid is drawn again on top, while the canvas is still
    // attached, and the cell's frame goes last.
    plot.RedrawGrid();
    cell.DrawFrame();
}

void TFrameIntake2::SetUpPlot(TPlotFrame& plot, bool printing) {
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetCaption1(IntakeCaption());
    // The left axis is scaled to the largest daily total of the periods in the display range, in
    // the chosen unit and denominator. A largest value of 20 gives an axis to 22, leaving room
    // above the bars. With no intake the axis runs to 1, so it never has zero height.
    float largest = 0.0f;
    if (FStockPeriods && FCal) {
        TStockPeriodSet& display = FStockPeriods->Display();
        const char denom = DenomCode();
        for (int i = 0; i < display.Count(); ++i) {
            TStockPeriod& period = *static_cast<TStockPeriod*>(display.GetItem(i));
            const TDietField& diet = dietOf(period.Data());
            float total =
                intakeFieldValue(diet.Total(), FFilter->Util(), FFilter->Code(), denom, true);
            largest = std::max(largest, total);
        }
    }
    left.SetMaxValue(largest > 0.0f ? 1.1f * largest : 1.0f);
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        bottom.SetMaxValue(static_cast<float>(display.Days()));
    }
}

// Paints the periods from left to right on an axis counted in days, each starting where the last
// one ended: periods of 31 and 28 days cover 0 to 31 and 31 to 59.
void TFrameIntake2::PaintBars(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    if (!target || !FStockPeriods || !FCal) return;
    TStockPeriodSet& display = FStockPeriods->Display();
    const int count = display.Count();
    const char denom = DenomCode();
    TPlotAxis& left = plot.AxisLeft();
    TPlotAxis& bottom = plot.AxisBottom();
    const auto periodAt = [&](int i) -> TStockPeriod& {
        return *static_cast<TStockPeriod*>(display.GetItem(i));
    };
    // The background of every period, and the deficit on top when it shows.
    float x1 = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float x2 = x1 + static_cast<float>(periodAt(i).Days());
        target->brush().Color = plot.ProcessColor(clWhite);
        target->brush().Style = BrushStyle::Solid;
        target->pen().Style = PenStyle::Clear;
        target->fillRect(TRect{bottom.Position(x1), left.Position(left.MaxValue()),
                               bottom.Position(x2), left.Position(left.MinValue())});
        x1 = x2;
    }
    // The layers are overlaid, not stacked: each bar starts at zero and a later one covers the
    // lower part of those before it, so they must run from tallest to shortest. With pasture 10,
    // deficit 2, supplement 3 and total 13, the bars reach 13, 8 + 3 = 11 and 3, which leaves
    // visible bands of 2, 8 and 3.
    const struct {
        int part;
        TColor color;
        bool shown;
    } layers[] = {{ipTotal, IntakeDeficitColor, FIncludeDeficit},
                  {ipPasture, IntakePastureColor, true},
                  {ipSupp, IntakeSuppColor, true}};
    for (const auto& layer : layers) {
        if (!layer.shown) continue;
        int previous = 0;
        x1 = 0.0f;
        for (int i = 0; i < count; ++i) {
            TStockPeriod& period = periodAt(i);
            const float x2 = x1 + static_cast<float>(period.Days());
            const TDietField& diet = dietOf(period.Data());
            float value = IntakeOf(diet, layer.part, denom, true);
            // Pasture stands on the supplement: its bar reaches the total less the deficit.
            if (layer.part == ipPasture) value += IntakeOf(diet, ipSupp, denom, true);
            // A clear style fills the bar in its colour; solid would fill it with the black line.
            plot.DrawBar(x1, x2, value, layer.color, BrushStyle::Clear, i == 0, i == count - 1,
                         previous);
            x1 = x2;
        }
    }
    // Drawn after the layers so that the bars do not hide the name lines.
    if (m_mob && FDynamicMobName) weightPageNameLines(plot, *target, *m_mob, *FCal);
}

// ---- Group 1: the table ----

void TFrameIntake2::setTableFrame(TReportCell& cell) const {
    cell.Frame.Hide();
    if (cell.Col == 0 || (cell.Col == 1 && !FDynamicMobName)) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 1 || cell.Col == 4) {
        cell.Frame.Right.Show();
        cell.Frame.Right.Color = IntakeGrey;
    }
    if (cell.Col == 2 || cell.Col == 5) {
        cell.Frame.Left.Show();
        cell.Frame.Left.Color = IntakeGrey;
    }
    if (cell.Col == 0) cell.ColWidth = FDynamicMobName ? 0.5 : 0.0;
    if (cell.Col == 7 && !FIncludeDeficit) cell.ColWidth = 0.0;
}

void TFrameIntake2::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = IntakeHeaderGrey;
    setTableFrame(cell);
    if (cell.Row == 0) cell.Frame.Top.Show();
    const bool top = cell.Row == 0;
    // The month heading covers two rows. It starts in column 0 and spans two columns when the name
    // column shows, otherwise it sits in column 1 alone; the column not used returns without text.
    switch (cell.Col) {
        case 0:
            if (!FDynamicMobName || !top) return;
            cell.ColSpan = 2;
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
            return cell.SetText("Month");
        case 1:
            if (!top || FDynamicMobName) return;
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
            return cell.SetText("Month");
        case 2:
            return cell.SetText(top ? "Head" : "Count");
        case 3:
            return cell.SetText(top ? UnitName() : "Daily/head");
        case 4:
            return cell.SetText(top ? UnitName() : "Daily Total");
        default:
            break;
    }
    if (top) {
        if (cell.Col != 5) return;
        // The caption spans columns 5 to 8 in the top row, above the names of the parts in the
        // second row.
        cell.ColSpan = 4;
        return cell.SetText(IntakeCaption());
    }
    if (cell.Col == 5) return cell.SetText("Pasture");
    if (cell.Col == 6) return cell.SetText(FContext ? FContext->GetLabelSupplement(false) : "");
    if (cell.Col == 7) return cell.SetText("Deficit");
    if (cell.Col == 8) cell.SetText("Total");
}

// Fills a value column for data, average and total rows alike. Zeros are left blank. Columns 3 and
// 4 are fixed to per head and total, while columns 5 to 8 follow the chosen denominator.
void TFrameIntake2::SetValue(TReportCell& cell, const TDietField& diet, bool daily, int wholeRow) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.BlankZero = true;
    cell.WideStr = "00000";
    const char denom = DenomCode();
    const bool whole = wholeRow || denom == 'T';
    switch (cell.Col) {
        case 2:
            cell.Decimals = 0;
            // The head count is given only for daily rows, so the total row leaves it blank.
            if (daily) cell.SetAsFloat(HeadCount(diet));
            return;
        case 3:
            cell.Decimals = wholeRow ? 0 : 1;
            return cell.SetAsFloat(IntakeOf(diet, ipTotal, 'H', daily));
        case 4:
            cell.Decimals = 0;
            return cell.SetAsFloat(IntakeOf(diet, ipTotal, 'T', daily));
        case 5:
        case 6:
        case 7:
        case 8:
            // Totals need no decimal place, other denominators show one. Column 7 gives part 7 - 5
            // = 2, the deficit.
            cell.Decimals = whole ? 0 : 1;
            return cell.SetAsFloat(IntakeOf(diet, cell.Col - 5, denom, daily));
        default:
            return;
    }
}

void TFrameIntake2::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    setTableFrame(cell);
    // Odd rows are shaded. By ten-day thirds, the first two columns stay white because their cells
    // span several rows, and lines above the first and below the third part mark off each month.
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (TenDaily) {
        if (cell.Col <= 1) cell.Color = clWhite;
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = IntakeGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = IntakeGrey;
        }
    }
    if (cell.Col == 0) {
        if (!FDynamicMobName || !month.IsFirst()) return;
        // The name helper counts in months, so a ten-day row is divided by 3 and the resulting
        // span multiplied by 3: row 12 is month 4, and a name lasting 2 months spans 6 rows.
        const int monthRow = TenDaily ? cell.Row / 3 : cell.Row;
        weightPageNameCell(cell, *m_mob, *FCal, monthRow);
        if (TenDaily) cell.RowSpan *= 3;
        return;
    }
    if (cell.Col == 1) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            if (!month.IsFirst()) return;
            cell.RowSpan = 3;
        }
        if (month.Month) cell.SetText(month.Month->ShortCaption());
        return;
    }
    const TDietField* diet = RowDiet(cell.Row);
    // Periods without animals stay blank rather than showing figures for a group that is not
    // there.
    if (!diet || HeadCount(*diet) <= 0.0f) return;
    SetValue(cell, *diet, true, false);
}

// Both kinds of row read the diet of the whole display range. The last row asks for period totals
// and the others for daily averages, which is why daily and wholeRow are passed as opposites.
void TFrameIntake2::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    setTableFrame(cell);
    cell.Color = clWhite;
    const bool isTotal = cell.Row == FMaxTotRow;
    if (isTotal) cell.Frame.Bottom.Shadow();
    if (cell.Col <= 1) {
        // Exactly one of the first two columns carries the row's name: column 0 spanning both when
        // mob names show, otherwise column 1.
        if (cell.Col == 0 && !FDynamicMobName) return;
        if (cell.Col == 1 && FDynamicMobName) return;
        if (cell.Col == 0) cell.ColSpan = 2;
        cell.Alignment = TCellAlignment::caCenter;
        return cell.SetText(isTotal ? "Total" : "Average");
    }
    if (!FStockPeriods || !FCal) return;
    const TDietField& diet = dietOf(FStockPeriods->Display().Data());
    if (HeadCount(diet) <= 0.0f) return;
    SetValue(cell, diet, !isTotal, isTotal);
}

}  // namespace verdane
