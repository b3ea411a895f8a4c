/*
 * Shows the greenhouse gas figures of the selected object on ten pages, two drawn summaries and
 * eight tables, each of them a group of one grid. Refresh decides which page may show, zeroes the
 * divisors, calls fillByType to load FData, the calendar and the land periods for the kind of
 * object selected, and then sizes the tables. The page buttons merely switch the grid's group and
 * redraw, while a change of units or denominator goes through Refresh again. The choice of units
 * is read from the settings at construction and saved at destruction.
 */
#include "screens/25-environment/FrameGHG2.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/AggregatePlan.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/GHData.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLines.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameGHG2::Class() {
    return DeclareFrameDisplayClass<TFrameGHG2>("TFrameGHG2", TFramePlotReport::Class(),
                                                {"Greenhouse Gas", "greenhousegas", 274});
}

namespace {

// The constructor reads the choice of units under this key and the destructor writes it, so a
// changed key would lose the saved choice.
constexpr const char* GHGUnitsKey = "ghgco2e";
constexpr TColor GHGBarFrameGrey = 0x00888888;
constexpr TColor GHGFuchsia = 0x00FF00FF;

// One entry describes one group. The column count goes to the header, data and total bands alike,
// which keeps their columns in line. A count of 0 total rows also means that no total handler is
// attached.
struct GHGGroupLayout {
    const char* caption;
    int headerRows;
    int cols;
    int totalRows;
};

// Groups 0 and 1 are the summary pages of 31 rows by 36 columns.
constexpr GHGGroupLayout GHGGroups[TFrameGHG2::GroupCount] = {
    {"CO2E", 0, 36, 0},          {"Breakdown", 0, 36, 0},   {"By Source", 3, 13, 1},
    {"By Pathway", 3, 12, 1},    {"Inputs", 1, 14, 0},      {"CH4", 2, 10, 1},
    {"Nitrogen", 2, 12, 0},      {"N2O Pasture", 2, 12, 1}, {"N2O Manure", 2, 12, 1},
    {"N2O Fertiliser", 2, 12, 1}};
constexpr int GHGSummaryRows = 31;

// Indexed by group like GHGGroups, so both arrays must keep the same order. An entry left out
// would still compile and leave a null caption.
const char* const GHGButtonCaptions[TFrameGHG2::GroupCount] = {
    "CO2E", "Breakdown", "by Source",   "by Pathway", "Inputs",
    "CH4",  "Nitrogen",  "N2O Pasture", "N2O Manure", "N2O Fert"};

const char* const GHGCountWords[] = {"one", "two", "three"};

// This and ghgDryMatter read the totals as they stand and fill nothing, so the stock periods must
// be brought up to date before readStockDivisors is called.
float ghgMilkSolids(TStockPeriodList& stock) {
    return stock.Display().Data().OnFarm().GrossMilkSolids().Total();
}

float ghgDryMatter(TStockPeriodList& stock) {
    return stock.Display().Data().OnFarm().All().Demand().Total().Eaten().DM().Total();
}

}  // namespace

TFrameGHG2::TFrameGHG2()
    : FData(std::make_unique<TGHData>()),
      FLines(std::make_unique<TPlotLines>()),
      FBarPlot(std::make_unique<TPlotFrame>()),
      FDenom(std::make_unique<TDenomSelect>("ghg")) {
    UnitAware = true;
    FDenom->SetDefault("F");
    FDenom->SetButton(&m_btnDenom);
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(100);
    m_btnDenom.SetArrow(true);
    m_btnDenom.SetArrowStyle(TArrowStyle::asMini);
    m_btnDenom.SetArrowDir(TArrowDir::adDown);
    m_btnDenom.SetArrowPos(TArrowPos::apRight);
    // The menu built below starts with its first entry ticked whatever was saved. Refresh corrects
    // both ticks from FCO2E.
    FCO2E = VerdanePersist().GetAsBool(GHGUnitsKey);

    PopupMenuEntry& normal = m_mnuUnits.Add("kg Greenhouse Gas");
    normal.Tag = 0;
    normal.Checked = true;
    m_mnuUnits.Add("kg CO2 Equivalent").Tag = 1;
    // The handlers are attached once both entries exist. The reference to the first entry is no
    // longer used by then, so it does not matter whether adding an entry moves the others.
    for (int i = 0; i < m_mnuUnits.Count(); ++i)
        m_mnuUnits.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmUnitsClick(sender);
        };
    m_btnUnits.SetWidth(100);
    m_btnUnits.SetArrow(true);
    m_btnUnits.SetArrowStyle(TArrowStyle::asMini);
    m_btnUnits.SetArrowDir(TArrowDir::adDown);
    m_btnUnits.SetArrowPos(TArrowPos::apRight);
    m_btnUnits.SetPopupMenu(&m_mnuUnits);
    // The units do not apply to the first page. Refresh and SubButtonClick show the button for
    // groups above CO2EGroup.
    m_btnUnits.SetVisible(false);

    for (int g = 0; g < GroupCount; ++g) {
        TPanelButton& button = PageButton(g);
        button.SetCaption(GHGButtonCaptions[g]);
        button.SetWidth(g < InputsGroup ? 88 : 80);
        button.SetRadioButton(true);
        if (g >= InputsGroup) {
            verdane::Font font = button.Font();
            font.Color = GHGFuchsia;
            button.SetFont(font);
        }
        // The group number is captured by value, so a button keeps its own number after the loop
        // has moved on.
        button.OnClick = [this, g](TPanelButton&) { PressPageButton(g); };
    }
    // This matches the group that setUpGroups selects, so button and grid agree before the first
    // Refresh.
    btnPlot().SetDown(true);

    FMonthHeaderCol = 1;
    setUpGroups();
    setUpPlots();
}

TFrameGHG2::~TFrameGHG2() {
    // FDenom is destroyed after this body has run. Without the reset, a selection change in
    // between would call Refresh on a frame that is being destroyed.
    FDenom->OnSelChange = nullptr;
    // A settings file that cannot be written loses the choice, not the program.
    try {
        VerdanePersist().SetAsBool(GHGUnitsKey, FCO2E);
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
}

void TFrameGHG2::setUpGroups() {
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(GroupCount);
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetSelGroup(CO2EGroup);
    grid.ReadOnly = true;
    grid.FootNote().SetRowCount(1);
    grid.FootNote().SetColCount(1);
    grid.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    using Handler = void (TFrameGHG2::*)(RAdudIvaruv&, TReportCell&);
    // Entry g serves group g in both tables. The first two are null because the summary pages take
    // their own branch in the loop below and leave it with continue. Calling through a null member
    // pointer would be undefined behaviour.
    static constexpr Handler Headers[GroupCount] = {nullptr,
                                                    nullptr,
                                                    &TFrameGHG2::GetSourceHeaderCell,
                                                    &TFrameGHG2::GetPathwayHeaderCell,
                                                    &TFrameGHG2::GetInputsHeaderCell,
                                                    &TFrameGHG2::GetMethaneHeaderCell,
                                                    &TFrameGHG2::GetNitrogenHeaderCell,
                                                    &TFrameGHG2::GetPastureN2OHeaderCell,
                                                    &TFrameGHG2::GetManureN2OHeaderCell,
                                                    &TFrameGHG2::GetFertiliserN2OHeaderCell};
    static constexpr Handler Cells[GroupCount] = {nullptr,
                                                  nullptr,
                                                  &TFrameGHG2::GetSourceCell,
                                                  &TFrameGHG2::GetPathwayCell,
                                                  &TFrameGHG2::GetInputsCell,
                                                  &TFrameGHG2::GetMethaneCell,
                                                  &TFrameGHG2::GetNitrogenCell,
                                                  &TFrameGHG2::GetPastureN2OCell,
                                                  &TFrameGHG2::GetManureN2OCell,
                                                  &TFrameGHG2::GetFertiliserN2OCell};
    for (int g = 0; g < GroupCount; ++g) {
        const GHGGroupLayout& layout = GHGGroups[g];
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.Caption = layout.caption;
        group.MaxColWidth = g <= BreakdownGroup ? 30 : 80;
        group.GroupHeader().SetRowCount(0);
        group.ColHeader().SetRowCount(layout.headerRows);
        group.ColHeader().SetColCount(layout.cols);
        // The tables start without rows, because their number depends on the calendar that Refresh
        // finds. The summary pages keep their fixed 31 rows.
        group.Data().SetRowCount(g <= BreakdownGroup ? GHGSummaryRows : 0);
        group.Data().SetColCount(layout.cols);
        group.Total().SetRowCount(layout.totalRows);
        group.Total().SetColCount(layout.cols);
        if (g <= BreakdownGroup) {
            group.FootNote().SetRowCount(0);
            // The flag is copied into the handlers, so the two summary pages share this code and
            // differ by its value alone.
            const bool breakdown = g == BreakdownGroup;
            group.Data().OnGetCell = [this, breakdown](RAdudIvaruv& sender, TReportCell& cell) {
                breakdown ? GetBreakdownCell(sender, cell) : GetSummaryCell(sender, cell);
            };
            group.Data().OnDrawCell = [this, breakdown](RAdudIvaruv& sender,
                                                        TReportCellDraw& cell) {
                breakdown ? DrawBreakdownCell(sender, cell) : DrawSummaryCell(sender, cell);
            };
            group.Data().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
                SummaryLinkClick(sender, cell);
            };
            continue;
        }
        group.FootNote().SetRowCount(1);
        group.FootNote().SetColCount(1);
        const Handler header = Headers[g];
        const Handler cells = Cells[g];
        group.ColHeader().OnGetCell = [this, header](RAdudIvaruv& sender, TReportCell& cell) {
            (this->*header)(sender, cell);
        };
        group.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
            DrawMonthHeaderCell(sender, cell);
        };
        group.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
            MonthHeaderClick(sender, cell);
        };
        group.Data().OnGetCell = [this, cells](RAdudIvaruv& sender, TReportCell& cell) {
            (this->*cells)(sender, cell);
        };
        // The total band shares the handler of the data band, so a cell handler must tell the two
        // apart from the cell it is given. Inputs and Nitrogen have no total rows and skip this.
        if (layout.totalRows > 0)
            group.Total().OnGetCell = [this, cells](RAdudIvaruv& sender, TReportCell& cell) {
                (this->*cells)(sender, cell);
            };
        group.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
            GetAreaNoteCell(sender, cell);
        };
    }
}

void TFrameGHG2::setUpPlots() {
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    plot.SetColorPlot(clWhite);
    plot.AxisLeft().SetShowGrid(false);
    plot.AxisBottom().SetShowGrid(false);
    // The font is taken as a copy, changed and set back; altering the copy alone would leave the
    // axis as it was.
    PlotFont arial = plot.AxisBottom().LabelFont();
    arial.Name = "Arial";
    plot.AxisBottom().SetLabelFont(arial);
    plot.AxisBottom().SetMinorTickSize(0);
    plot.AxisBottom().SetTrueMonths(true);
    plot.AxisTop().SetShowFrame(false);
    plot.AxisRight().SetShowFrame(false);
    plot.SetAspectRatio(0);

    TPlotFrame& bars = *FBarPlot;
    bars.SetColorBackground(clWhite);
    bars.SetColorPlot(clWhite);
    bars.SetAspectRatio(0);
    bars.SetColorFrame(GHGBarFrameGrey);
    // Grid, ticks, labels and frame are all off for the left axis, so its range affects where
    // things are placed but shows the reader no scale.
    TPlotAxis& left = bars.AxisLeft();
    left.SetShowGrid(false);
    left.SetShowTickMarks(false);
    left.SetShowLabels(false);
    left.SetShowFrame(false);
    left.SetMaxValue(5);
    PlotFont grey = bars.AxisBottom().LabelFont();
    grey.Name = "Arial";
    grey.Color = GHGBarFrameGrey;
    for (TPlotAxis* axis : {&bars.AxisBottom(), &bars.AxisTop()}) {
        axis->SetShowGrid(false);
        axis->SetLabelFont(grey);
        axis->SetMinorTickSize(0);
    }
    bars.AxisTop().SetShowFrame(true);
    bars.AxisTop().SetShowTickMarks(true);
    bars.AxisTop().SetShowLabels(true);
    bars.AxisRight().SetShowFrame(false);
}

// A code of 0 falls back to F, the same default as in the constructor. The cast keeps a single
// char, so the denominator codes must fit in one.
char TFrameGHG2::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'F';
}

// Counts from 1 to 3 are written as words and others as digits: 2 gives "two Nitrogen events" and
// 5 gives "5 Nitrogen events". Refresh calls this for counts above 0 only.
std::string TFrameGHG2::unknownFertsWarning(int count) {
    const std::string number =
        count >= 1 && count <= 3 ? GHGCountWords[count - 1] : std::to_string(count);
    return "Fertiliser type is not defined for " + number + " Nitrogen event" +
           (count > 1 ? "s" : "") + ".";
}

// The button states must be set before SubButtonClick, which finds the group by looking for the
// button that is down. A group out of range changes nothing.
void TFrameGHG2::PressPageButton(int group) {
    if (group < 0 || group >= GroupCount) return;
    for (int g = 0; g < GroupCount; ++g) PageButton(g).SetDown(g == group);
    SubButtonClick();
}

void TFrameGHG2::SubButtonClick() {
    RAdudIvaruv& grid = FairReport();
    for (int g = 0; g < GroupCount; ++g)
        if (PageButton(g).Down()) {
            grid.SetSelGroup(g);
            break;
        }
    // Redrawing is enough, because Refresh has already loaded the data and sized every group,
    // whichever page was showing. The tool bar is told because the units button may appear or
    // vanish.
    grid.Invalidate();
    m_btnUnits.SetVisible(grid.SelGroup() > CO2EGroup);
    if (OnToolBarChanged) OnToolBarChanged();
}

void TFrameGHG2::itmUnitsClick(const PopupMenuEntry& sender) {
    FCO2E = sender.Tag == itmCO2E().Tag;
    Refresh();
}

void TFrameGHG2::SetSelObject(TUndoObject* value) {
    // The base class takes the selection before the activity is logged. The entry is for the
    // current farm of the farm data, which need not be the selected object.
    TFramePlotReport::SetSelObject(value);
    logGHGActivity();
}

void TFrameGHG2::logGHGActivity() {
    TFarmData* root = FarmData();
    TFarm* current = root ? root->Current() : nullptr;
    // Without farm data, a current farm, a cloud model or a registered sink nothing is logged, and
    // the page shows as usual.
    if (!current || !current->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*current->Cloud().Model(), GHGActivity);
}

// The model of the unit is run first and the stock list filled after it. fillByType calls this
// before it loads FData and reads the divisors, so both work on finished periods. The case for all
// farms takes the same two steps on the combined plan.
void TFrameGHG2::forceModel(TPlan& plan, int unit, TStockPeriodList& stock) {
    plan.ModelPeriods().GetByUnit(unit).ForceRun(false);
    stock.EnsureFilled();
}

void TFrameGHG2::readStockDivisors(TStockPeriodList& stock) {
    FProduct = ghgMilkSolids(stock);
    FDryMatter = ghgDryMatter(stock);
}

void TFrameGHG2::fillByType() {
    // Everything that refers to the previous selection is cleared before the first return, so a
    // selection that fits no case leaves no old pointer behind. The divisors are not reset here:
    // Refresh zeroes them before the call, and a case that does not set one leaves it at 0. The
    // casts are tested too, so a code that does not match its type ends with empty tables.
    FData->Clear();
    FCal = nullptr;
    FLandPeriods = nullptr;
    m_mob = nullptr;
    m_isEmptyFarm = false;
    TUndoObject* selected = SelObject();
    if (!selected) return;
    const int unit = SelUnit();
    switch (selected->Code()) {
        case TypeCode::AllFarms: {
            auto* root = dynamic_cast<TFarmData*>(selected);
            if (!root) return;
            TAggregatePlan& combined = root->Combined();
            FCal = &root->Cal();
            combined.ModelPeriods().ForceRun(false);
            combined.StockPeriods().EnsureFilled();
            FData->FillFromAllFarms(*root);
            FLandPeriods = &combined.LandPeriods();
            // Refresh has just hidden the note row, so it comes back only while the warning holds.
            if (root->RangeWarning()) FairReport().FootNote().SetRowCount(1);
            FGrossMargin = combined.FinancialPeriods().Display().Data().Margin().Dollars();
            readStockDivisors(combined.StockPeriods());
            return;
        }
        case TypeCode::Block: {
            auto* block = dynamic_cast<TPastoralBlock*>(selected);
            if (!block) return;
            FCal = block->Cal();
            FData->FillFromBlock(*block, unit);
            // No stock or finance is read for a block, so gross margin, milk solids and dry matter
            // stay at 0.
            FLandPeriods = block->LandPeriods().GetByUnit(unit);
            return;
        }
        case TypeCode::Enterprise: {
            auto* enterprise = dynamic_cast<TEnterprise*>(selected);
            // The model and the land periods are reached through the plan above the enterprise, so
            // nothing is loaded without that ancestor.
            TPlan* plan = enterprise ? enterprise->GetAncestor<TPlan>() : nullptr;
            if (!plan) return;
            FCal = enterprise->Cal();
            TStockPeriodList& stock = enterprise->StockPeriods().GetByUnit(unit);
            forceModel(*plan, unit, stock);
            FData->FillFromEnterprise(*enterprise, unit);
            FLandPeriods = plan->LandPeriods().GetByUnit(unit);
            // The plan's finances are run before the margin of the enterprise is read, so that the
            // figure is not taken from periods still waiting for a run. The species group below
            // keeps the same order.
            plan->FinancialPeriods().ForceRun(false);
            FGrossMargin = enterprise->FinancialPeriods().Display().Data().Margin().Dollars();
            readStockDivisors(stock);
            return;
        }
        case TypeCode::Farm: {
            auto* farm = dynamic_cast<TFarm*>(selected);
            TPlan* plan = farm ? farm->Plan() : nullptr;
            if (!plan) return;
            FCal = farm->FarmCal();
            TStockPeriodList& stock = plan->StockPeriods().GetByUnit(unit);
            forceModel(*plan, unit, stock);
            // The emissions of every farm unit; the divisors of the selected one.
            FData->FillFromPlan(*plan, -1);
            FLandPeriods = plan->LandPeriods().GetByUnit(unit);
            FGrossMargin = plan->FinancialPeriods().Display().Data().Margin().Dollars();
            readStockDivisors(stock);
            m_isEmptyFarm = plan->Enterprises().Count() == 0;
            return;
        }
        case TypeCode::SpeciesGroup: {
            auto* group = dynamic_cast<TSpeciesGroup*>(selected);
            TPlan* plan = group ? group->GetAncestor<TPlan>() : nullptr;
            if (!plan) return;
            FCal = plan->Cal();
            TStockPeriodList& stock = group->StockPeriods().GetByUnit(unit);
            forceModel(*plan, unit, stock);
            FData->FillFromGroup(*group, unit);
            FLandPeriods = plan->LandPeriods().GetByUnit(unit);
            plan->FinancialPeriods().ForceRun(false);
            FGrossMargin = group->FinancialPeriods().Display().Data().Margin().Dollars();
            readStockDivisors(stock);
            return;
        }
        case TypeCode::Mob: {
            auto* mob = dynamic_cast<TMob*>(selected);
            TPlan* plan = mob ? mob->GetAncestor<TPlan>() : nullptr;
            if (!plan) return;
            // This case alone sets m_mob, which Refresh uses to look for more than one name. No
            // margin is read for a mob, so that divisor stays at 0.
            m_mob = mob;
            FCal = mob->Cal();
            TStockPeriodList& stock = mob->StockPeriods().GetByUnit(unit);
            forceModel(*plan, unit, stock);
            FData->FillFromMob(*mob, unit);
            FLandPeriods = plan->LandPeriods().GetByUnit(unit);
            readStockDivisors(stock);
            return;
        }
        case TypeCode::Plan: {
            TPlan* plan = selected->GetAncestor<TPlan>();
            if (!plan) return;
            FCal = plan->Cal();
            TStockPeriodList& stock = plan->StockPeriods().GetByUnit(unit);
            forceModel(*plan, unit, stock);
            FData->FillFromPlan(*plan, unit);
            FLandPeriods = plan->LandPeriods().GetByUnit(unit);
            // A unit without land periods of its own falls back to those of all units, so a plan
            // still has land periods to read.
            if (!FLandPeriods) FLandPeriods = &plan->LandPeriods().AllUnits();
            FGrossMargin = plan->FinancialPeriods().Display().Data().Margin().Dollars();
            readStockDivisors(stock);
            m_isEmptyFarm = plan->Enterprises().Count() == 0;
            return;
        }
        default:
            // Any other object shows empty tables and no divisors.
            return;
    }
}

void TFrameGHG2::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    itmNormal().Checked = !FCO2E;
    itmCO2E().Checked = FCO2E;
    RAdudIvaruv& grid = FairReport();
    m_btnUnits.SetVisible(grid.SelGroup() > CO2EGroup);

    grid.FootNote().SetRowCount(0);
    TUndoObject* selected = SelObject();
    const char code = selected ? selected->Code() : TypeCode::NoSelection;
    Title().SetCombined(code == TypeCode::AllFarms);

    // The Inputs page is for mobs. If another kind of object is selected while it shows, the grid
    // returns to the first page, and the loop below then brings every button in line with the
    // grid.
    btnInputs().SetVisible(code == TypeCode::Mob);
    if (!btnInputs().Visible() && grid.SelGroup() == InputsGroup) {
        grid.SetSelGroup(CO2EGroup);
        btnPlot().SetDown(true);
        btnInputs().SetDown(false);
    }
    for (int g = 0; g < GroupCount; ++g) PageButton(g).SetDown(g == grid.SelGroup());

    // These are zeroed before fillByType because some of its cases set only a few of them or none.
    // An old divisor would otherwise be applied to the new selection.
    FGrossMargin = 0;
    FProduct = 0;
    FDryMatter = 0;
    fillByType();
    m_isNameColumn = false;
    if (m_mob && FCal) {
        // The name column is wanted when the mob has more than one name between the first and the
        // last month displayed. The count is tested first, since an empty list has no first or
        // last month to give a code.
        const TMonthList& months = FCal->Display()->Months();
        m_isNameColumn = months.Count() > 0 && m_mob->Names().GetHasMultipleValues(
                                                   months.First()->Code(), months.Last()->Code());
    }

    grid.GetGroups(SourceGroup).Total().SetRowCount(1);
    m_btnUnits.SetCaption(FCO2E ? "kg CO2E" : "kg Gas");
    // The visibility is set again because the grid may have gone back to the first page since the
    // earlier call.
    m_btnUnits.SetVisible(grid.SelGroup() > CO2EGroup);
    const int monthCount = FCal ? FCal->Display()->Months().Count() : 0;
    // Twelve months give 12 rows and an FMaxRow of 11, or 36 rows and 35 with TenDaily. Without a
    // calendar there are no rows and FMaxRow is -1.
    const int periodRows = TenDaily ? monthCount * 3 : monthCount;
    FMaxRow = periodRows - 1;

    // Every group is sized here, not just the one showing, because switching pages later only
    // redraws. Spans from the former layout are dropped at the same time.
    for (int g = 0; g < GroupCount; ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Data().SetRowCount(g <= BreakdownGroup ? GHGSummaryRows : periodRows);
    }
    grid.Invalidate();
    // The count comes from the fill just made, so the warning concerns the current selection, and
    // the tables are ready before it is raised.
    if (FData->UnknownFerts > 0) Warn(unknownFertsWarning(FData->UnknownFerts));
    if (OnToolBarChanged) OnToolBarChanged();
}

}  // namespace verdane
