/*
 * Turns the selected farm, plan, enterprise, species group or mob into the figures of a production
 * page with a plot group and a monthly table. A menu click changes a filter, copies its tag into
 * Tag1 or FTag2 and calls Refresh. Refresh loads the filters from the tags, sets up the four
 * production data objects, lets chooseObject fill them and point at the selection's stock periods
 * and calendar, and then sizes the bars, rows and columns. The value functions combine the
 * production data with the stock periods, so they give figures only after a Refresh that found
 * both.
 */
#include "screens/24-production/FrameProduction2.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/AggregatePlan.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/ProdData.h"
#include "indicators/ProductionBar.h"
#include "model/DietField.h"
#include "model/ProductionFilter1.h"
#include "model/ProductionFilter2.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/MobWeightParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameProduction2::Class() {
    return DeclareFrameDisplayClass<TFrameProduction2>(
        "TFrameProduction2", TFramePlotReport::Class(), {"Production", "Production", 346});
}

namespace {

// The grid group that was open when a production page was last destroyed. The constructor reads it
// to reopen the table.
int g_productionGroup = 0;

[[maybe_unused]] const bool productionMemoryReset =
    RegisterProcessStateReset("FrameProduction2.Memory", [] { g_productionGroup = 0; });

constexpr std::uint32_t ProductionViewActivity = 127;
constexpr int ProductionPlotGroup = 0;
constexpr int ProductionTableGroup = 1;
constexpr TColor ProductionPlotBack = RGB(232, 232, 232);
constexpr TColor Production2GridGrey = RGB(128, 128, 128);
constexpr const char* ProductionEmptyDaysKey = "includeemptydays";
constexpr const char* ProductionDMKey = "productionDM";

// The code is used directly as the index into the table below, and the constructor uses it as the
// menu tag. A new production code therefore needs a row at its own position and a higher bound in
// the constructor's loop.
struct ProductionKind {
    const char* Item;
    const char* Button;
    const char* Legend;
};
// By TProductionCode.
constexpr ProductionKind ProductionKinds[] = {
    {"Product Wt (Carcass + Fleece + Velvet)", "Product Wt.", "Product Weight"},
    {"Live Wt", "Live Wt.", "Live Weight"},
    {"Carcass Wt", "Carcass Wt.", "Carcass Weight"},
    {"Fleece Wt", "Fleece Wt.", "Fleece Weight"},
    {"Velvet Wt", "Velvet Wt.", "Velvet Weight"},
};

// Tag holds the enum value that the menu entry carries and the click handler casts back, so the
// order of the rows is free. The row counts are written out where the captions are looked up in
// Refresh.
struct ProductionChoice {
    const char* Item;
    int Tag;
    const char* Button;
};
constexpr ProductionChoice ProductionLocations[] = {
    {"On-Farm", static_cast<int>(TIntakeLocation::ilOnFarm), "On-Farm"},
    {"All (include off-farm)", static_cast<int>(TIntakeLocation::ilAll), "All"},
};
constexpr ProductionChoice ProductionHousings[] = {
    {"Field", static_cast<int>(TIntakeHousing::ihField), "Field"},
    {"Shed", static_cast<int>(TIntakeHousing::ihShed), "Shed"},
    {"All (including Shed)", static_cast<int>(TIntakeHousing::ihAll), "All"},
};
constexpr ProductionChoice ProductionMilkings[] = {
    {"Lactating", static_cast<int>(TIntakeMilking::imLact), "Lact"},
    {"Dry", static_cast<int>(TIntakeMilking::imDry), "Dry"},
    {"All", static_cast<int>(TIntakeMilking::imAll), "All"},
};
// "-" is the separator before the last two.
constexpr const char* ProductionOptions[] = {
    "Treat Deaths as Sales", "Treat Lost/Found as Sales/Purchases",
    "Use Model Weights",     "Include empty days in Daily Gain",
    "Use Std DM for FCE",    "-",
    "Include Adults",        "Include Offspring"};

// TProductionBar::Index refers to this table, and the order matches the products array in
// RefreshBars.
struct ProductionBarKind {
    TColor Color;
    const char* Caption;
};
// By product index: carcass, fleece, velvet.
constexpr ProductionBarKind ProductionBarKinds[] = {
    {RGB(255, 79, 79), "Carcass"},
    {RGB(255, 251, 240), "Fleece"},
    {RGB(255, 255, 128), "Velvet"},
};

// The field's value shown in table columns 2 to 15; 7 and 14 are derived.
constexpr TProdField::Child ProductionColumnValues[] = {
    TProdField::chInitial, TProdField::chBought,  TProdField::chTrIn, TProdField::chWeanIn,
    TProdField::chFound,   TProdField::chFinal,   TProdField::chSold, TProdField::chShear,
    TProdField::chTrOut,   TProdField::chWeanOut, TProdField::chLost, TProdField::chDied,
    TProdField::chFinal,   TProdField::chFinal};

// Finds the button caption by tag, not by position; a tag that is not in the table gives an empty
// caption.
const char* productionChoiceCaption(const ProductionChoice* choices, int count, int tag) {
    for (int i = 0; i < count; ++i)
        if (choices[i].Tag == tag) return choices[i].Button;
    return "";
}

// Location 2 (off farm) cannot be made here; a stored one reads as on-farm.
TIntakeLocation productionLocation(const TProductionFilter1& filter) {
    return filter.Location() == TIntakeLocation::ilAll ? TIntakeLocation::ilAll
                                                       : TIntakeLocation::ilOnFarm;
}

}  // namespace

// Changes only when a page is destroyed or the process state is reset; the group selected in a
// page still open is not seen here.
int LastProductionGroup() {
    return g_productionGroup;
}

// Builds the menus, the two grid groups and both plots, and reads the stored choices. Nothing is
// calculated yet: the filters take their values from Tag1 and FTag2 in Refresh, and the row and
// column counts given here are only starting values.
TFrameProduction2::TFrameProduction2()
    : FData(std::make_unique<TProdData>()),
      FCwtData(std::make_unique<TProdData>()),
      FFwtData(std::make_unique<TProdData>()),
      FVwtData(std::make_unique<TProdData>()),
      FBars(std::make_unique<TProductionBarList>()),
      FFilter1(std::make_unique<TProductionFilter1>()),
      FFilter2(std::make_unique<TProductionFilter2>()),
      FDenom(std::make_unique<TDenomSelect>("production")),
      FPlot2(std::make_unique<TPlotFrame>()) {
    FDenom->SetButton(&m_btnDenom);
    // A new denominator needs a full Refresh, as it changes captions as well as values. The
    // callback captures this and is cleared in the destructor.
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);

    TVerdanePersist& store = VerdanePersist();
    // Only a stored "S" selects standard dry matter; a missing or other value reads as 'D'.
    FDM = store.GetAsString(ProductionDMKey) == "S" ? 'S' : 'D';
    Tag1 = store.GetAsInt(std::string(TProductionFilter1::SettingsKey));
    FTag2 = store.GetAsInt(std::string(TProductionFilter2::SettingsKey));
    FIncludeEmptyDays = store.GetAsBool(ProductionEmptyDaysKey);
    UnitAware = true;
    FMonthHeaderCol = 1;

    // Each entry keeps its tag and a pointer to the member function that handles its menu, so one
    // handler serves a whole menu and tells the entries apart by Tag.
    const auto addItem = [this](PopupMenuModel& menu, const char* caption, int tag,
                                void (TFrameProduction2::*click)(const PopupMenuEntry&)) {
        PopupMenuEntry& entry = menu.Add(caption);
        entry.Tag = tag;
        entry.OnClick = [this, click](const PopupMenuEntry& sender) { (this->*click)(sender); };
    };
    for (int code = 0; code < 5; ++code)
        addItem(m_mnuUnits, ProductionKinds[code].Item, code, &TFrameProduction2::itmUnitsClick);
    for (const ProductionChoice& c : ProductionLocations)
        addItem(m_mnuLocation, c.Item, c.Tag, &TFrameProduction2::itmLocationClick);
    for (const ProductionChoice& c : ProductionHousings)
        addItem(m_mnuHousing, c.Item, c.Tag, &TFrameProduction2::itmHousingClick);
    for (const ProductionChoice& c : ProductionMilkings)
        addItem(m_mnuLact, c.Item, c.Tag, &TFrameProduction2::itmLactClick);
    // The index also counts the separator, so an entry's tag equals its position in the menu: the
    // separator takes 5, "Include Adults" gets 6 and "Include Offspring" 7. itmOptionsClick relies
    // on this when it looks the entry up by tag.
    int index = 0;
    for (const char* caption : ProductionOptions) {
        if (std::string_view(caption) == "-")
            m_mnuOptions.Add(caption);
        else
            addItem(m_mnuOptions, caption, index, &TFrameProduction2::itmOptionsClick);
        ++index;
    }
    SetUpDropDown(m_btnUnits, m_mnuUnits, 90);
    SetUpDropDown(m_btnLocation, m_mnuLocation, 80);
    SetUpDropDown(m_btnLact, m_mnuLact, 60);
    SetUpDropDown(m_btnHousing, m_mnuHousing, 80);
    SetUpDropDown(m_btnOptions, m_mnuOptions, 80);
    m_btnUnits.SetCaption("Units");
    m_btnLocation.SetCaption("Location");
    m_btnLact.SetCaption("Lact");
    m_btnHousing.SetCaption("Housing");
    m_btnOptions.SetCaption("Options");

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(2);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(1);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& plot = grid.GetGroups(ProductionPlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    // RefreshBars replaces this count with 20 or 33, depending on the number of products.
    plot.Data().SetRowCount(35);
    plot.Data().SetColCount(7);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(ProductionTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.Data().SetRowCount(12);
    table.Total().SetRowCount(1);
    table.FootNote().SetRowCount(0);
    // The three bands share their columns and must keep the same count. Refresh later sets all of
    // them to 19.
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(21);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        HeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };

    TPlotFrame& gain = Plot();
    gain.SetColorBackground(clWhite);
    gain.SetColorPlot(clWhite);
    gain.SetColorGrid(Production2GridGrey);
    gain.AxisBottom().SetTrueMonths(true);
    gain.AxisBottom().SetShowGrid(true);
    gain.AxisLeft().SetMaxValue(3000.0f);
    gain.AxisLeft().SetCaption1("g/d");
    gain.AxisLeft().SetRotateCaptions(true);
    gain.AxisLeft().SetShowGrid(true);
    gain.SetAspectRatio(1.618f);
    TPlotFrame& split = *FPlot2;
    split.SetColorBackground(ProductionPlotBack);
    split.SetColorPlot(clWhite);
    split.SetColorGrid(Production2GridGrey);
    split.AxisLeft().SetRotateCaptions(true);
    split.AxisLeft().SetShowGrid(true);
    split.AxisBottom().SetTrueMonths(true);
    split.AxisBottom().SetShowGrid(true);
    split.SetAspectRatio(1.618f);

    // Reopens the table if that was the group in use when the last page closed.
    if (g_productionGroup == ProductionTableGroup) ClickSubButton(true);
}

// Stores the choices for the next page. The tags are written rather than the filters, since
// Refresh may have narrowed the filter's housing for display only.
TFrameProduction2::~TFrameProduction2() {
    // A settings file that cannot be written loses the choices, not the page.
    try {
        TVerdanePersist& store = VerdanePersist();
        store.SetAsInt(std::string(TProductionFilter1::SettingsKey), Tag1);
        store.SetAsInt(std::string(TProductionFilter2::SettingsKey), FTag2);
        store.SetAsBool(ProductionEmptyDaysKey, FIncludeEmptyDays);
        store.SetAsString(ProductionDMKey, std::string(1, FDM));
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    // Kept outside the try block, so the group is remembered even when the settings cannot be
    // written.
    g_productionGroup = FairReport().SelGroup();
    FFilter2.reset();
    FFilter1.reset();
    FBars.reset();
    FVwtData.reset();
    FFwtData.reset();
    FCwtData.reset();
    FData.reset();
    FPlot2.reset();
    // Cleared before the selector goes, so that a change of selection during its destruction
    // cannot call Refresh on a page whose data is already gone.
    FDenom->OnSelChange = nullptr;
    FDenom.reset();
}

// The viewing is logged for the root's current farm, whatever object was selected, and only if
// that farm has a cloud model and a sink is registered. It happens on each selection, not on each
// Refresh.
void TFrameProduction2::SetSelObject(TUndoObject* value) {
    TFramePlotReport::SetSelObject(value);
    TFarmData* root = FarmData();
    TFarm* current = root ? root->Current() : nullptr;
    if (!current || !current->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*current->Cloud().Model(), ProductionViewActivity);
}

// Buttons are recognised by address. The three filter buttons follow the flags set in Refresh; any
// other button is visible.
bool TFrameProduction2::IsButtonVisible(const TPanelButton& button) const {
    if (&button == &m_btnLocation) return m_isLocationVisible;
    if (&button == &m_btnLact) return m_isLactVisible;
    if (&button == &m_btnHousing) return m_isHousingVisible;
    return true;
}

// ---- Menus ----

void TFrameProduction2::itmUnitsClick(const PopupMenuEntry& Sender) {
    FFilter1->SetCode(static_cast<TProductionCode>(Sender.Tag));
    // Refresh begins by loading the filter from Tag1, so a change made in the filter alone would
    // be lost. The other filter handlers copy the tag for the same reason.
    Tag1 = FFilter1->Tag();
    Refresh();
}

void TFrameProduction2::itmLocationClick(const PopupMenuEntry& Sender) {
    FFilter1->SetLocation(static_cast<TIntakeLocation>(Sender.Tag));
    Tag1 = FFilter1->Tag();
    Refresh();
}

void TFrameProduction2::itmHousingClick(const PopupMenuEntry& Sender) {
    FFilter1->SetHousing(static_cast<TIntakeHousing>(Sender.Tag));
    Tag1 = FFilter1->Tag();
    Refresh();
}

void TFrameProduction2::itmLactClick(const PopupMenuEntry& Sender) {
    FFilter1->SetMilking(static_cast<TIntakeMilking>(Sender.Tag));
    Tag1 = FFilter1->Tag();
    Refresh();
}

void TFrameProduction2::itmOptionsClick(const PopupMenuEntry& Sender) {
    // The tag is the entry's position in the menu, so it is checked against the count before use.
    // The clicked entry is toggled first, and then all the settings are read back from the ticks.
    if (Sender.Tag >= 0 && Sender.Tag < m_mnuOptions.Count()) {
        PopupMenuEntry& entry = m_mnuOptions.Item(Sender.Tag);
        entry.Checked = !entry.Checked;
    }
    FFilter2->SetValueDeaths(itmDeathAsSale().Checked);
    FFilter2->SetValueLostFound(itmLossAsSale().Checked);
    FFilter2->SetUseModelWts(itmUseModelWeights().Checked);
    FIncludeEmptyDays = itmIncludeEmptyDays().Checked;
    FDM = itmUseStdDM().Checked ? 'S' : 'D';
    // The menu says "Include" while the filter stores exclusions, so these two are inverted here
    // and again in Refresh.
    FFilter2->SetExclAdults(!itmIncludeAdults().Checked);
    FFilter2->SetExclOffspring(!itmIncludeOffspring().Checked);
    FTag2 = FFilter2->Tag();
    Refresh();
}

std::string TFrameProduction2::UnitsCaption() const {
    return ProductionKinds[static_cast<int>(FFilter1->Code())].Button;
}

std::string TFrameProduction2::WeightName() const {
    return ProductionKinds[static_cast<int>(FFilter1->Code())].Legend;
}

// A selector without a code counts as 'T', the undivided total in kg.
char TFrameProduction2::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'T';
}

std::string TFrameProduction2::UnitText() const {
    switch (DenomCode()) {
        case 'T':
            return "kg";
        case 'H':
            return "kg/hd";
        case 'A':
            return "kg/ total ha";
        case 'F':
            return "kg/ farm ha";
        case 'E':
            return "kg/ effective ha";
        case 'G':
            return "kg/ graze ha";
        default:
            return {};
    }
}

std::string TFrameProduction2::AxisCaption() const {
    return FFilter1->AxisLabel() + FDenom->Caption() + "/d";
}

// ---- Refresh ----

void TFrameProduction2::chooseObject() {
    FStockPeriods = nullptr;
    FCal = nullptr;
    FContext = nullptr;
    m_isFilled = false;
    m_isMobSelected = false;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    // An empty selection, or an object that is not a store object, takes the NoSelection code and
    // ends without stock periods.
    const char code = named ? named->Code() : TypeCode::NoSelection;
    const int unit = SelUnit();
    const bool offFarm = FFilter1->Location() == TIntakeLocation::ilAll;
    const bool product = FFilter1->Code() == TProductionCode::pcPwt;
    TProdData* const datas[] = {FData.get(), FCwtData.get(), FFwtData.get(), FVwtData.get()};
    // The main data is filled for every code, the carcass, fleece and velvet data only for product
    // weight, where RefreshBars needs them. For live weight, say, those three stay cleared.
    const auto fillAll = [&](const std::function<void(TProdData&)>& fill) {
        for (TProdData* data : datas)
            if (data == FData.get() || product) fill(*data);
        m_isFilled = true;
    };

    // All farms together use the combined plan's stock periods and margin, but no production data
    // is filled. m_isFilled stays false, so hasValues is false and the row functions return null.
    if (code == TypeCode::AllFarms) {
        auto* root = dynamic_cast<TFarmData*>(selected);
        if (!root) root = FarmData();
        if (!root) return;
        if (root->RangeWarning()) FairReport().FootNote().SetRowCount(1);
        TAggregatePlan& combined = root->Combined();
        FStockPeriods = &combined.StockPeriods();
        FCal = &root->Cal();
        FContext = &root->Context();
        // Each farm's plan is asked to run its model periods before the combined margin is read
        // below. Farms without a plan are passed over.
        for (int i = 0; i < root->Farms().Count(); ++i)
            if (TFarm* farm = root->Farms().GetFarm(i))
                if (TPlan* plan = farm->Plan()) plan->ModelPeriods().AllUnits().ForceRun(false);
        TPlanFinancialPeriodList& money = combined.FinancialPeriods();
        if (money.Count() > 0) FGM = money.Display().Data().Margin().Dollars();
        return;
    }

    // Everything below a plan finds it as an ancestor. A farm lies above its plans, so it stands
    // for its working plan instead.
    TPlan* plan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (code == TypeCode::Farm)
        if (auto* farm = dynamic_cast<TFarm*>(selected)) plan = farm->Plan();
    if (!plan) return;
    FCal = plan->Cal();
    FContext = plan->Context();
    switch (code) {
        case TypeCode::Enterprise: {
            auto* enterprise = dynamic_cast<TEnterprise*>(selected);
            if (!enterprise) return;
            FStockPeriods = &enterprise->StockPeriods().GetByUnit(unit);
            FCal = enterprise->Cal();
            fillAll([&](TProdData& d) { d.FillFromEnterprise(*enterprise, unit, offFarm); });
            if (enterprise->FinancialPeriods().Count() > 0)
                FGM = enterprise->FinancialPeriods().Display().Data().Margin().Dollars();
            break;
        }
        case TypeCode::Farm: {
            FStockPeriods = &plan->StockPeriods().GetByUnit(unit);
            fillAll([&](TProdData& d) { d.FillFromPlan(*plan, -1, offFarm); });
            if (plan->FinancialPeriods().Count() > 0)
                FGM = plan->FinancialPeriods().Display().Data().Margin().Dollars();
            break;
        }
        case TypeCode::SpeciesGroup: {
            auto* group = dynamic_cast<TSpeciesGroup*>(selected);
            if (!group) return;
            FStockPeriods = &group->StockPeriods().GetByUnit(unit);
            FCal = group->Cal();
            fillAll([&](TProdData& d) { d.FillFromGroup(*group, unit, offFarm); });
            if (group->FinancialPeriods().Count() > 0)
                FGM = group->FinancialPeriods().Display().Data().Margin().Dollars();
            break;
        }
        case TypeCode::Mob: {
            // No margin is read for a mob: FGM keeps the 0 that Refresh gave it.
            auto* mob = dynamic_cast<TMob*>(selected);
            if (!mob) return;
            m_isMobSelected = true;
            FStockPeriods = &mob->StockPeriods().GetByUnit(unit);
            FCal = mob->Cal();
            fillAll([&](TProdData& d) { d.FillFromMob(*mob, unit, offFarm); });
            if (FCal && weightPageNameChanges(*mob, *FCal)) m_namedMob = mob;
            break;
        }
        case TypeCode::Plan: {
            FStockPeriods = &plan->StockPeriods().GetByUnit(unit);
            fillAll([&](TProdData& d) { d.FillFromPlan(*plan, unit, offFarm); });
            if (plan->FinancialPeriods().Count() > 0)
                FGM = plan->FinancialPeriods().Display().Data().Margin().Dollars();
            break;
        }
        default:
            return;
    }
    // A farm or plan without enterprises has nothing to show, so its cells stay empty instead of
    // showing zeros.
    if ((code == TypeCode::Farm || code == TypeCode::Plan) && plan->Enterprises().Count() == 0)
        m_isFilled = false;
    // Done before Refresh reads the display period and before cells look up months. The all-farms
    // branch has already returned and does not pass here.
    if (FStockPeriods) FStockPeriods->EnsureFilled().RenewSets();
}

// Rebuilds the page from the tags, the options and the selection. The order matters: filters, then
// data options, then chooseObject, then everything that depends on its results. Cell functions
// read the members set here, so a changed choice shows only after this has run.
void TFrameProduction2::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    m_isLocationVisible = true;
    m_isLactVisible = false;

    FFilter1->SetTag(Tag1);
    FFilter2->SetTag(FTag2);
    itmDeathAsSale().Checked = FFilter2->ValueDeaths();
    itmLossAsSale().Checked = FFilter2->ValueLostFound();
    itmUseModelWeights().Checked = FFilter2->UseModelWts();
    itmIncludeEmptyDays().Checked = FIncludeEmptyDays;
    itmUseStdDM().Checked = FDM == 'S';
    itmIncludeAdults().Checked = !FFilter2->ExclAdults();
    itmIncludeOffspring().Checked = !FFilter2->ExclOffspring();

    const auto code = static_cast<std::uint8_t>(FFilter1->Code());
    TProdData* const datas[] = {FData.get(), FCwtData.get(), FFwtData.get(), FVwtData.get()};
    const std::uint8_t codes[] = {code, static_cast<std::uint8_t>(TProductionCode::pcCwt),
                                  static_cast<std::uint8_t>(TProductionCode::pcFwt),
                                  static_cast<std::uint8_t>(TProductionCode::pcVwt)};
    // The options are set after Clear and before chooseObject, because the fill works from them.
    // The first object takes the chosen code; the other three keep their fixed product codes.
    for (int i = 0; i < 4; ++i) {
        TProdData& data = *datas[i];
        data.Clear();
        data.ValueDeaths = FFilter2->ValueDeaths();
        data.ValueLostFound = FFilter2->ValueLostFound();
        data.UseModelWts = FFilter2->UseModelWts();
        data.InclAdult = !FFilter2->ExclAdults();
        data.InclMinor = !FFilter2->ExclOffspring();
        data.Code = codes[i];
    }

    RAdudIvaruv& grid = FairReport();
    // Hidden first, because chooseObject shows the note row again when the farms' ranges call for
    // a warning.
    grid.FootNote().SetRowCount(0);
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    Title().SetCombined(named && named->Code() == TypeCode::AllFarms);
    // Reset here because chooseObject assigns the margin only where financial periods exist; a
    // figure from the previous selection would otherwise remain.
    FDMEaten = 0.0f;
    FGM = 0.0f;
    m_namedMob = nullptr;
    chooseObject();

    // The feed eaten is taken from the on-farm data whatever the location filter says, in the dry
    // matter measure that FDM selects.
    if (FStockPeriods)
        FDMEaten =
            FStockPeriods->Display().Data().OnFarm().All().Demand().Total().Eaten().GetByCode1(FDM,
                                                                                               'T');

    // Needs the filled product data, as it leaves out products without weight.
    RefreshBars();

    m_isHousingVisible = FContext && FContext->UK();
    // Where housing is not offered, the filter is widened to all housing so that a hidden choice
    // has no effect. Tag1 is not touched here.
    if (!m_isHousingVisible) FFilter1->SetHousing(TIntakeHousing::ihAll);

    TickMenuEntry(m_mnuUnits, code);
    // The location goes through productionLocation, so the tick and the caption agree with the
    // location the values are read from.
    TickMenuEntry(m_mnuLocation, static_cast<int>(productionLocation(*FFilter1)));
    TickMenuEntry(m_mnuHousing, static_cast<int>(FFilter1->Housing()));
    TickMenuEntry(m_mnuLact, static_cast<int>(FFilter1->Milking()));
    m_btnUnits.SetCaption(UnitsCaption());
    m_btnLocation.SetCaption(productionChoiceCaption(
        ProductionLocations, 2, static_cast<int>(productionLocation(*FFilter1))));
    m_btnLact.SetCaption(
        productionChoiceCaption(ProductionMilkings, 3, static_cast<int>(FFilter1->Milking())));
    m_btnHousing.SetCaption(
        productionChoiceCaption(ProductionHousings, 3, static_cast<int>(FFilter1->Housing())));
    m_btnDenom.SetCaption(FDenom->Caption());

    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        // Both plots share one time axis, counted in days from the start of the display range: a
        // range of 365 days runs from 0 to 365. Without a calendar the axes keep their former
        // range.
        for (TPlotFrame* plot : {&Plot(), FPlot2.get()}) {
            plot->AxisBottom().SetStartMonth(display.StartMonth());
            plot->AxisBottom().SetStartYear(display.StartYear());
            plot->AxisBottom().SetMinValue(0.0f);
            plot->AxisBottom().SetMaxValue(static_cast<float>(display.Days()));
        }
    }

    // One row for each month, or for each part of a month when TenDaily is set. Twelve rows give
    // FMaxRow 11; without a calendar it is -1 and the table has no data rows.
    m_rows = FCal ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    RAdudIvaruvGroup& table = grid.GetGroups(ProductionTableGroup);
    table.Data().SetRowCount(FMaxRow + 1);

    // The last column index, so the bands get 19 columns, 0 to 18. Column 18 is also the last one
    // ColumnValue knows.
    FMaxCol = 18;
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) {
        band->SetColCount(FMaxCol + 1);
        band->ResetSpanInfo();
    }
    grid.GetGroups(ProductionPlotGroup).Data().ResetSpanInfo();
    grid.Invalidate();
    // Called last, when captions, ticks and visibility are all up to date.
    if (OnButtonsChanged) OnButtonsChanged();
}

// Lists the products to show separately, which happens only for product weight, and sizes the plot
// and the total band to suit. With any other code the list stays empty and the total is a single
// row.
void TFrameProduction2::RefreshBars() {
    FBars->Clear();
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& table = grid.GetGroups(ProductionTableGroup);
    table.Total().SetRowCount(1);
    if (FFilter1->Code() == TProductionCode::pcPwt) {
        const TProdData* const products[] = {FCwtData.get(), FFwtData.get(), FVwtData.get()};
        for (int i = 0; i < 3; ++i) {
            if (!products[i]->Display.Weight().Any()) continue;
            TProductionBar& bar = FBars->Add();
            // The product's own index, not its place in the list: with no carcass weight, fleece
            // is the first bar but keeps index 1.
            bar.Index = i;
            bar.Color = ProductionBarKinds[i].Color;
            bar.Caption = ProductionBarKinds[i].Caption;
        }
        // Five rows besides one for each product: two products make seven.
        table.Total().SetRowCount(FBars->Count() + 5);
    }
    // Two or more products get the taller plot area of 33 rows, otherwise it has 20. FMaxPlotRow
    // is the last row's index, hence the added 1 below.
    FMaxPlotRow = FBars->Count() >= 2 ? 32 : 19;
    RAdudIvaruvBand& plot = grid.GetGroups(ProductionPlotGroup).Data();
    plot.SetRowCount(FMaxPlotRow + 1);
    plot.ResetSpanInfo();
    table.Total().ResetSpanInfo();
}

// ---- Values ----

bool TFrameProduction2::hasValues() const {
    return m_isFilled && FStockPeriods != nullptr;
}

// The row is used directly as the period's index, so the months in FData must run in the same
// order as m_rows. Null means that the row has no values.
TProdPeriod* TFrameProduction2::RowPeriod(int row) const {
    if (!hasValues() || row < 0 || row > FMaxRow) return nullptr;
    return TenDaily ? FData->SubMonths.GetPeriod(row) : FData->Months.GetPeriod(row);
}

TStockSubData* TFrameProduction2::RowSubData(int row) const {
    if (!hasValues() || row < 0 || row > FMaxRow) return nullptr;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    // Looked up by month code, not by row. The result is null when the stock periods have no set
    // for that month, so callers must check it.
    TStockPeriodSet* set = FStockPeriods->GetMonthByCode(month.Code, month.SubCode);
    return set ? &set->Data().GetByLocation(productionLocation(*FFilter1)) : nullptr;
}

TStockSubData* TFrameProduction2::TotalSubData() const {
    if (!hasValues()) return nullptr;
    return &FStockPeriods->Display().Data().GetByLocation(productionLocation(*FFilter1));
}

// Works out one table cell from column 2 on. An empty result means the cell has no meaningful
// value, which differs from a calculated zero. The days are the length of the period that both
// arguments cover.
std::optional<float> TFrameProduction2::ColumnValue(const TProdPeriod& period,
                                                    const TStockSubData& sub, int col,
                                                    float days) const {
    const char code = DenomCode();
    const bool perHead = code == 'H';
    const float d = sub.GetDenom(code);
    // The head count summed over the days of the period: 100 head for 30 days make 3000. Dividing
    // by days gives the mean head.
    const float headTotal = sub.All().Number().Total();
    const float nonEmpty = sub.NonEmptyDays();
    // A zero or negative divisor gives no value instead of an infinite or reversed one.
    const auto divided = [](float value, float divisor) -> std::optional<float> {
        if (divisor > 0.0f) return value / divisor;
        return std::nullopt;
    };
    const TProdField& weight = period.Weight();
    const TProdField& head = period.Number();
    // Column 2 takes entry 0 of the table, the initial value, and column 8 takes entry 6, the
    // sold. Per head, the weight is divided by the animals of that same movement, not by the mean
    // number: 1200 kg sold as 40 head show 30 kg.
    if (col >= 2 && col <= 15) {
        // Columns 7 and 14 are the derived totals; the others one value of the field.
        const auto amount = [col](const TProdField& field) -> float {
            if (col == 7) return field.Incoming();
            if (col == 14) return field.Outgoing();
            return field.Value(ProductionColumnValues[col - 2]).Value();
        };
        return divided(amount(weight), perHead ? amount(head) : d);
    }
    const float meanAllDays = days > 0.0f ? headTotal / days : 0.0f;
    switch (col) {
        // Gain over the whole period. Per head it uses the mean of the days with stock: 3000 head
        // days over 20 such days make 150 head, so a gain of 4500 kg shows 30 kg each. Without
        // such days the mean over all days is used.
        case 16: {
            if (!perHead) return divided(weight.Gain(), d);
            const float mean = nonEmpty > 0.0f ? headTotal / nonEmpty : meanAllDays;
            return divided(weight.Gain(), mean);
        }
        // Gain per day. Per head, the mean over all days times all days gives back the head days:
        // 4500 kg over 3000 is 1.5. Otherwise the option decides which days count: on 50 ha, 30
        // days give 3 and the 20 days with stock give 4.5.
        case 17: {
            const float per = perHead ? meanAllDays : d;
            const bool allDays = FIncludeEmptyDays || perHead;
            return divided(weight.Gain(), per * (allDays ? days : nonEmpty));
        }
        // Mean live weight. The total is a sum over days like the head count, so it is divided by
        // the days first: 1350000 over 30 days is 45000 kg, or 450 kg each for a mean of 100 head.
        case 18: {
            if (days <= 0.0f) return std::nullopt;
            const float mean = sub.LiveWt().Total() / days;
            return divided(mean, perHead ? meanAllDays : d);
        }
        default:
            return std::nullopt;
    }
}

// Daily gain of one product for one whole month of the display range; sub-code 0 asks for the
// whole month, even when the table shows parts of months. A missing month, period or calendar
// gives 0. A gain of 930 kg in 31 days is 30 kg a day, and on 60 ha it plots as 0.5.
float TFrameProduction2::PlotValue(const TProdData& data, int month) const {
    if (!FCal || !FStockPeriods) return 0.0f;
    const TMonthList& months = FCal->Display()->Months();
    const TMonth* m = months.GetMonth(month);
    const TProdPeriod* period = data.Months.GetPeriod(month);
    if (!m || !period) return 0.0f;
    const auto days = static_cast<float>(SubMonthDays(m->Code(), 0));
    if (days <= 0.0f) return 0.0f;
    const float daily = period->Weight().Gain() / days;
    // Rounding remains are flattened to 0. The test is made on the undivided daily gain, before
    // the denominator makes it smaller.
    if (std::fabs(daily) < 0.0001f) return 0.0f;
    const char code = DenomCode();
    if (code == 'T') return daily;
    TStockPeriodSet* set = FStockPeriods->GetMonthByCode(m->Code(), 0);
    const float d =
        set ? set->Data().GetByLocation(productionLocation(*FFilter1)).GetDenom(code) : 0.0f;
    // The table leaves a month without a denominator empty; so does the plot.
    return d > 0.0f ? daily / d : 0.0f;
}

// Finds an axis range with a tenth of the larger extreme as margin. Both extremes start from 0, so
// zero always lies within the range. Values 2, 5 and -1 give -1.5 to 5.5. An empty list, or one of
// zeros, gives 0 for both ends.
void TFrameProduction2::PlotScale(const std::vector<float>& values, float& AMin, float& AMax) {
    float largest = 0.0f;
    float smallest = 0.0f;
    for (float v : values) {
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    if (std::fabs(largest) < 0.0001f) largest = 0.0f;
    if (std::fabs(smallest) < 0.0001f) smallest = 0.0f;
    float margin = 0.1f * largest;
    // When the negative side reaches further, it sets the margin for both ends: 1 and -4 give a
    // margin of 0.4 and a range of -4.4 to 1.4.
    if (smallest < 0.0f && -smallest > largest) margin = 0.1f * -smallest;
    AMax = largest + margin;
    // Without negative values the axis starts exactly at 0, with no margin below.
    AMin = smallest < 0.0f ? smallest - margin : 0.0f;
}

}  // namespace verdane
