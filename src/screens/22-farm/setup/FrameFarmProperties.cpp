/*
 * Shows a farm's settings on ten cards and passes edits back to the farm, its plan or its context.
 * The constructor ties fields to cards and handlers once; Refresh then finds the farm, caches
 * FFarm, FPlan, FCal and FContext, and lets the fill methods copy values into the fields and
 * decide which can be changed. The handlers rely on those pointers and on the list order the fill
 * methods left behind, so a fill method and its handler must agree on units and indexes. Moving
 * the start month or year is the heavier path: it saves a snapshot before the calendar changes.
 */
#include "screens/22-farm/setup/FrameFarmProperties.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/General.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "indicators/DSMInfo.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/22-farm/setup/ScheduleChoices.h"
#include "shell/FrameClassRegistry.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameFarmProperties::Class() {
    return DeclareFrameDisplayClass<TFrameFarmProperties>(
        "TFrameFarmProperties", TFrameProperties::Class(), {"Farm Properties", {}, 267});
}

namespace {

// The tool bar of the properties widget, which this screen does not show.
constexpr int FarmToolBarHeight = 24;
constexpr int FarmCardMargin = 10;
constexpr TColor DiagnosticCaptionColor = RGB(255, 0, 255);

// The position of an entry is the number stored on the farm (Rolling is 2), so reordering or
// removing entries would change the meaning of stored values.
const std::vector<std::string>& terrainItems() {
    static const std::vector<std::string> items{"Flat", "Flat-Rolling", "Rolling", "Steep"};
    return items;
}

// Stored by position like the terrain: Canterbury is 6, and 0 stands for no region.
const std::vector<std::string>& dairyRegionItems() {
    static const std::vector<std::string> items{"Unassigned", "Northland",  "Waikato",
                                                "Taranaki",   "Manawatu",   "Hawkes Bay",
                                                "Canterbury", "West Coast", "Southland"};
    return items;
}

// The order must match both capitalValueItem and the method table in the edtCapVal handler.
const std::vector<std::string>& capitalValueItems() {
    static const std::vector<std::string> items{"Use Tax Values", "Use Store Prices",
                                                "Set to Zero"};
    return items;
}

// Turns the plan's method into a list index. cmStoreFixed has no entry of its own and shares index
// 1 with cmStore, while choosing index 1 stores cmStore. A value outside the cases gives -1, so
// that no entry is selected.
int capitalValueItem(TCapValMethod method) {
    switch (method) {
        case TCapValMethod::cmTax:
            return 0;
        case TCapValMethod::cmStore:
        case TCapValMethod::cmStoreFixed:
            return 1;
        case TCapValMethod::cmZero:
            return 2;
    }
    return -1;
}

// A read-only area in hectares.
void showArea(TPropertyField& field, float hectares) {
    field.Value = hectares;
    field.Decimals = 1;
    field.Suffix = "ha";
    field.ReadOnly = true;
}

// A percentage of 0 to 100 with one decimal, blank for 0.
void showPercent(TPropertyField& field, float percent, bool isReadOnly) {
    // The number must already be a percentage; a value stored as a fraction is multiplied by 100
    // by the caller, as fillInitial does for the initial control.
    field.Value = percent;
    field.Decimals = 1;
    field.Suffix = "%";
    field.RangeMax = 100.0f;
    field.DisplayZero = false;
    field.ReadOnly = isReadOnly;
}

// Looks through the farm's plans, not just the shown one, and stops at the first with stock.
// fillCalendar uses it because moving the start month affects the whole farm.
bool anyPlanHasStock(TFarm& farm) {
    for (int i = 0; i < farm.Plans().Count(); ++i)
        if (farm.Plans().GetPlan(i)->GetAnyStock(-1)) return true;
    return false;
}

}  // namespace

TFrameFarmProperties::TFrameFarmProperties() {
    Editable = true;
    TCustomPanel& back = PanelBack();
    back.SetBounds(back.Left(), back.Top(), back.Width(), back.Height() - FarmToolBarHeight);
    // Read once here and kept for fillArea, so a changed setting shows when the screen is next
    // created, not at the next Refresh.
    FShowEffec = VerdanePersist().GetAsBool("ShowEffectiveArea");
    edtEffectiveArea.Visible = FShowEffec;

    pnlName.Fields = {&edtFarmName, &edtFileName, &chkRealFarm, &edtFonterraShares};
    pnlArea.Fields = {&edtTotalArea, &edtFarmArea, &edtEffectiveArea, &edtGrazingArea};
    pnlArea.HasHelpImage = true;
    pnlArea.HelpPage = "Area";
    pnlCalendar.Fields = {&edtStartMonth, &edtStartYear, &edtCurrentMonth};
    pnlLocation.Fields = {&edtRegion, &edtDistrict, &edtTerrain, &edtDairyRegion};
    pnlFinancial.Fields = {&edtSchedule, &edtExpenses, &edtSharing, &edtCapVal};
    pnlInitial.Fields = {&edtInitialControl, &edtInitialCover, &edtPctDead, &edtPctGreen,
                         &edtPctStem};
    pnlScience.Fields = {&edtMaxTemp};
    pnlDSM.Fields = {&edtBusinessCode, &edtDSMFarmCode};
    pnlDiagnostic.Fields = {&chkReference, &chkAllowWedge, &chkBlockAvg};
    pnlFeedWedge.Fields = {&chkWedgeModel};
    // Cards that may stay hidden are added too; Refresh switches their Visible flag later.
    for (TPropertyCard* card : {&pnlName, &pnlArea, &pnlCalendar, &pnlLocation, &pnlFinancial,
                                &pnlInitial, &pnlScience, &pnlDSM, &pnlDiagnostic, &pnlFeedWedge})
        m_cards.Add(*card);
    lblSavedBy.FontSize = 6;
    bindHandlers();
}

TFrameFarmProperties::~TFrameFarmProperties() = default;

// FPlan is null until Refresh has found a farm, and until then just the screen's own lock counts.
bool TFrameFarmProperties::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

TColor TFrameFarmProperties::PanelColor() const {
    return Palette().PropertiesPanel.Face();
}

void TFrameFarmProperties::imgAreaHelpClick() {
    if (OnHelp) OnHelp(*this, pnlArea.HelpPage);
}

// Connects the fields to the farm, its plan and its context. The short handlers use FFarm or FPlan
// without a null check, so they need a Refresh that found a farm; when none is found, clearFields
// leaves the card fields read-only and disabled. The handlers do not test the lock themselves but
// leave it to the flags that the fill methods set.
void TFrameFarmProperties::bindHandlers() {
    edtFarmName.OnValidate = [this](TPropertyField& field) { FFarm->SetName(field.Text); };
    edtFileName.OnValidate = [this](TPropertyField& field) { FFarm->SetScenarioName(field.Text); };
    chkRealFarm.OnValidate = [this](TPropertyField& field) {
        FFarm->Context().SetIsReal(field.Checked);
    };
    edtFonterraShares.OnValidate = [this](TPropertyField& field) {
        FFarm->SetFonterraShares(field.Value);
    };
    edtStartMonth.OnValidate = [this](TPropertyField& field) {
        edtStartMonthValidate(field.ItemIndex);
    };
    edtStartYear.OnValidate = [this](TPropertyField& field) {
        // The field holds a float, and the cast cuts off any fraction.
        edtStartYearValidate(static_cast<int>(field.Value));
    };
    edtCurrentMonth.OnStep = [this](int direction) { stepCurrentMonth(direction); };
    edtTerrain.OnValidate = [this](TPropertyField& field) {
        // Without this test an index of -1 would be stored as 255 by the cast to an unsigned byte.
        if (field.ItemIndex < 0) return;
        FFarm->SetTerrain(static_cast<std::uint8_t>(field.ItemIndex));
        FFarm->TouchAll();
    };
    edtDairyRegion.OnValidate = [this](TPropertyField& field) {
        if (field.ItemIndex < 0) return;
        FFarm->SetDairyRegion(static_cast<std::uint8_t>(field.ItemIndex));
    };
    edtSchedule.OnValidate = [this](TPropertyField& field) {
        edtScheduleValidate(field.ItemIndex);
    };
    edtExpenses.OnValidate = [this](TPropertyField& field) {
        TExpensePlanList& plans = FFarm->ExpensePlans();
        // fillFinancial lists the plans in their own order, so the index picks the plan directly;
        // one outside the present list is ignored.
        if (field.ItemIndex < 0 || field.ItemIndex >= plans.Count()) return;
        FPlan->SetExpensePlan(plans.GetPlan(field.ItemIndex));
    };
    edtSharing.OnValidate = [this](TPropertyField& field) {
        TDairyShareList& schemes = FFarm->DairyShares();
        if (field.ItemIndex < 0 || field.ItemIndex >= schemes.Count()) return;
        FPlan->SetSharing(schemes.GetShare(field.ItemIndex));
    };
    edtCapVal.OnValidate = [this](TPropertyField& field) {
        static const TCapValMethod methods[] = {TCapValMethod::cmTax, TCapValMethod::cmStore,
                                                TCapValMethod::cmZero};
        if (field.ItemIndex < 0 || field.ItemIndex > 2) return;
        FPlan->SetCapValMethod(methods[field.ItemIndex]);
    };
    edtInitialControl.OnValidate = [this](TPropertyField& field) {
        // Shown in percent but stored as a fraction: 75 is stored as 0.75, and fillInitial
        // multiplies by 100 again. The dead and green percentages below are passed on unscaled.
        FPlan->Blocks().PastoralList().SetInitialControl(field.Value / 100.0f);
    };
    edtInitialCover.OnValidate = [this](TPropertyField& field) {
        FPlan->Blocks().PastoralList().SetInitialCover(field.Value);
    };
    edtPctDead.OnValidate = [this](TPropertyField& field) {
        FPlan->Blocks().PastoralList().SetInitialPctDead(field.Value);
    };
    edtPctGreen.OnValidate = [this](TPropertyField& field) {
        FPlan->Blocks().PastoralList().SetInitialPctGreen(field.Value);
    };
    edtMaxTemp.OnValidate = [this](TPropertyField& field) { FFarm->SetMaxTemp(field.Value); };
    edtBusinessCode.OnValidate = [this](TPropertyField& field) {
        FFarm->DSM().SetBusinessCode(field.Text);
    };
    edtDSMFarmCode.OnValidate = [this](TPropertyField& field) {
        FFarm->DSM().SetFarmCode(field.Text);
    };
    chkReference.OnValidate = [this](TPropertyField& field) { FFarm->SetReference(field.Checked); };
    chkAllowWedge.OnValidate = [this](TPropertyField& field) {
        FFarm->SetAllowWedge(field.Checked);
    };
    chkBlockAvg.OnValidate = [this](TPropertyField& field) {
        FPlan->SetUseBlockAvg(field.Checked);
    };
    chkWedgeModel.OnValidate = [this](TPropertyField& field) {
        FPlan->Model().SetWedgeModel(field.Checked);
    };
    chkIncludeInReports.OnValidate = [this](TPropertyField& field) {
        FFarm->SetIncludeInReports(field.Checked);
    };
}

// Closes the card fields but leaves their values as they were; just the saved-by text is emptied.
void TFrameFarmProperties::clearFields() {
    for (TPropertyCard* card : m_cards.Items())
        for (TPropertyField* field : card->Fields) {
            field->ReadOnly = true;
            field->Enabled = false;
        }
    // The saved-by label and the include-in-reports box are on none of the cards, so the loop
    // above does not reach them.
    lblSavedBy.Text.clear();
    chkIncludeInReports.Enabled = false;
}

// The order of steps matters. The pointers and FLongTerm come first, because IsLocked and the fill
// methods read them, and the cards' visibility is settled before Arrange runs. With no selection,
// or no farm above the selected object, the screen takes the short path with its fields closed.
void TFrameFarmProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FFarm = SelObject() ? dynamic_cast<TFarm*>(SelObject()->GetAncestor<TFarm>()) : nullptr;
    // The cached pointers are dropped together, so that IsLocked and the null checks in the
    // validate methods do not work on the plan or calendar of an earlier selection.
    if (!FFarm) {
        FPlan = nullptr;
        FCal = nullptr;
        FContext = nullptr;
        clearFields();
        m_cards.Arrange(*this, FarmCardMargin);
        return;
    }
    FCal = FFarm->FarmCal();
    FPlan = FFarm->Plan();
    FCal = FPlan->Cal();
    FContext = &FFarm->Context();
    FLongTerm = FFarm->General().LongTerm();

    // Initial pasture values are shown for a short-term farm only; fillInitial skips reading them
    // under the same condition.
    pnlInitial.Visible = !FLongTerm;
    pnlScience.Visible = ScienceMode();
    pnlDSM.Visible = VerdanePersist().GetAsBool("ShowDSM");
    pnlDiagnostic.Visible = DiagnosticMode();
    pnlFeedWedge.Visible = FFarm->AllowWedge();

    const bool isLocked = IsLocked();
    fillName(isLocked);
    fillArea();
    fillCalendar(isLocked);
    fillLocation(isLocked);
    fillFinancial(isLocked);
    fillInitial(isLocked);
    fillSwitches(isLocked);

    m_cards.Arrange(*this, FarmCardMargin);
    const TCardList& list = Cards();
    // Sized after Arrange, from the room the card list asks for, with the bottom strip and 2 extra
    // pixels added; FrameResize then follows the new bounds.
    TCustomPanel& back = PanelBack();
    back.SetBounds(back.Left(), back.Top(), list.RequiredWidth() + 2,
                   list.RequiredHeight() + BottomStripHeight + 2);
    FrameResize();
}

// The two names can be changed only in diagnostic mode and without a lock. The real-farm box shows
// a lock by being disabled, where the other fields stay enabled and turn read-only.
void TFrameFarmProperties::fillName(bool isLocked) {
    const bool isNameReadOnly = isLocked || !DiagnosticMode();
    edtFarmName.Text = FFarm->Name();
    edtFarmName.ReadOnly = isNameReadOnly;
    edtFarmName.Enabled = true;
    edtFileName.Text = FFarm->ScenarioName();
    edtFileName.ReadOnly = isNameReadOnly;
    edtFileName.Enabled = true;
    chkRealFarm.Checked = FContext->IsReal();
    chkRealFarm.ReadOnly = false;
    chkRealFarm.Enabled = !isLocked;
    edtFonterraShares.Value = FFarm->FonterraShares();
    edtFonterraShares.Decimals = 0;
    edtFonterraShares.ReadOnly = isLocked;
    edtFonterraShares.Enabled = true;
}

// Shows the areas of the selected unit from two sources: total and farm area come from the plan's
// blocks, effective and grazing area from the display entry of the unit's land periods. A unit
// without land periods shows 0 for the last two.
void TFrameFarmProperties::fillArea() {
    const int unit = SelUnit();
    TBlocks& blocks = FPlan->Blocks();
    float effective = 0.0f;
    float grazing = 0.0f;
    if (TLandPeriodList* periods = FPlan->LandPeriods().GetByUnit(unit)) {
        const TAreaData& area = periods->Display().Data().Area();
        effective = area.Effective();
        grazing = area.Pasture();
    }
    showArea(edtTotalArea, blocks.GetAreaTotal(unit));
    showArea(edtFarmArea, blocks.GetAreaFarm(unit));
    showArea(edtEffectiveArea, effective);
    showArea(edtGrazingArea, grazing);
    // showArea leaves Enabled alone, and clearFields may have switched it off during an earlier
    // refresh without a farm.
    for (TPropertyField* field : pnlArea.Fields) field->Enabled = true;
    edtEffectiveArea.Visible = FShowEffec;
}

void TFrameFarmProperties::fillCalendar(bool isLocked) {
    const TMonthRange& display = *FCal->Display();
    const TMonthRange& run = *FCal->Run();
    const auto& names = CurrentFormat().LongMonthNames;
    // The list begins at the present start month, so an index is the number of months to move
    // forward. With a July start (7), index 3 is names[(7 - 1 + 3) % 12] = names[9], October, and
    // index 6 wraps to names[0], January. edtStartMonthValidate depends on this.
    edtStartMonth.Items.clear();
    for (int i = 0; i < 12; ++i)
        edtStartMonth.Items.push_back(
            names[static_cast<std::size_t>((display.StartMonth() - 1 + i) % 12)]);
    edtStartMonth.ItemIndex = 0;

    // Only from the first month of the run may its start move.
    const bool isCalendarFixed = isLocked || display.Start1Code() != run.Start1Code();
    const bool isDiagnostic = DiagnosticMode();
    // Outside diagnostic mode, stock in any plan also fixes the start month. The start year has no
    // such condition, as its field below depends on isCalendarFixed alone.
    edtStartMonth.ReadOnly = isCalendarFixed || (!isDiagnostic && anyPlanHasStock(*FFarm));
    edtStartMonth.Enabled = true;
    // Diagnostic mode lifts the stock condition, so the caption colour marks that the shown plan
    // does hold stock.
    edtStartMonth.CaptionColor =
        isDiagnostic && FPlan->GetAnyStock(-1) ? DiagnosticCaptionColor : clBlack;

    edtStartYear.Value = static_cast<float>(display.StartYear());
    edtStartYear.Decimals = 0;
    edtStartYear.ReadOnly = isCalendarFixed;
    edtStartYear.Enabled = true;

    edtCurrentMonth.Text = FCal->Current1Code() != 0 ? FCal->CurrentMonthAsString0() : "<none>";
    // The month cannot be typed; it moves through the step buttons, which appear in diagnostic
    // mode, the same condition that stepCurrentMonth tests.
    edtCurrentMonth.ReadOnly = true;
    edtCurrentMonth.Enabled = !FCal->CurrentIsNull();
    edtCurrentMonth.StepButtons = isDiagnostic;
}

void TFrameFarmProperties::fillLocation(bool isLocked) {
    edtRegion.Text = FContext->RegionName();
    edtDistrict.Text = FContext->DistrictName();
    for (TPropertyField* field : {&edtRegion, &edtDistrict}) {
        field->ReadOnly = true;
        field->Enabled = true;
    }
    edtTerrain.Items = terrainItems();
    edtTerrain.ItemIndex = FFarm->Terrain();
    edtTerrain.ReadOnly = isLocked;
    edtTerrain.Enabled = true;
    edtDairyRegion.Items = dairyRegionItems();
    edtDairyRegion.ItemIndex = FFarm->DairyRegion();
    // The listed regions are in New Zealand, and the field stays closed for a UK context.
    edtDairyRegion.ReadOnly = isLocked || FContext->UK();
    edtDairyRegion.Enabled = true;
}

void TFrameFarmProperties::fillFinancial(bool isLocked) {
    const TScheduleChoices choices = ScheduleChoices(FFarm->Schedules());
    // Kept so that edtScheduleValidate can recognise the local-copy entry by its text.
    FLocalCopy = choices.LocalCopy;
    const std::string scheduleName = FPlan->ScheduleName();
    edtSchedule.Items = choices.Items;
    const int schedules = FFarm->Schedules().Count();
    // The items must begin with the farm's schedules in list order, since edtScheduleValidate
    // turns an index straight back into a schedule. The search covers just that part, so the
    // local-copy entry cannot be taken for the plan's schedule.
    const auto named =
        std::find(edtSchedule.Items.begin(), edtSchedule.Items.begin() + schedules, scheduleName);
    if (named != edtSchedule.Items.begin() + schedules) {
        edtSchedule.ItemIndex = static_cast<int>(named - edtSchedule.Items.begin());
    } else {
        // A name that matches none of the farm's schedules is added at the end so that it can
        // still be shown. With 3 schedules and one local-copy entry it gets index 4, which is
        // beyond the schedule count, so choosing it changes nothing.
        edtSchedule.Items.push_back(scheduleName);
        edtSchedule.ItemIndex = static_cast<int>(edtSchedule.Items.size()) - 1;
    }

    // The plan's own expense plan, else the one its first read would take (the list's default),
    // found without that read: a refresh never writes, and the read stores the default.
    TExpensePlanList& plans = FFarm->ExpensePlans();
    edtExpenses.Items.clear();
    edtExpenses.ItemIndex = -1;
    int defaultPlan = -1;
    for (int i = 0; i < plans.Count(); ++i) {
        const TExpensePlan* each = plans.GetPlan(i);
        edtExpenses.Items.push_back(each->Name());
        if (FPlan->UsingExpensePlan(each)) edtExpenses.ItemIndex = i;
        // Remembers the first plan for which SystemDNZ() is false: if it is true for plan 0 and
        // false for plans 1 and 2, the default is 1. If it is true for all of them, the selection
        // below falls back to entry 0.
        if (defaultPlan < 0 && !each->SystemDNZ()) defaultPlan = i;
    }
    if (edtExpenses.ItemIndex < 0 && plans.Count() > 0)
        edtExpenses.ItemIndex = defaultPlan >= 0 ? defaultPlan : 0;

    // Without schemes the plan's read would add the default one: nothing is selected then.
    TDairyShareList& schemes = FFarm->DairyShares();
    const TDairyShare* sharing = schemes.Count() > 0 ? FPlan->Sharing() : nullptr;
    edtSharing.Items.clear();
    edtSharing.ItemIndex = -1;
    for (int i = 0; i < schemes.Count(); ++i) {
        edtSharing.Items.push_back(schemes.GetShare(i)->Name());
        // Compared by object, not by name, so two schemes with the same name stay apart.
        if (schemes.GetShare(i) == sharing) edtSharing.ItemIndex = i;
    }

    edtCapVal.Items = capitalValueItems();
    edtCapVal.ItemIndex = capitalValueItem(FPlan->CapValMethod());
    for (TPropertyField* field : pnlFinancial.Fields) {
        field->ReadOnly = isLocked;
        field->Enabled = true;
    }
}

void TFrameFarmProperties::fillInitial(bool isLocked) {
    const bool isReadOnly = isLocked || FLongTerm;
    for (TPropertyField* field : pnlInitial.Fields) field->Enabled = true;
    // The card is hidden for a long-term farm, so its fields are closed and the pasture values are
    // left unread.
    if (FLongTerm) {
        for (TPropertyField* field : pnlInitial.Fields) field->ReadOnly = true;
        return;
    }
    const TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    showPercent(edtInitialControl, blocks.InitialControl() * 100.0f, isReadOnly);
    edtInitialCover.Value = blocks.InitialCover();
    edtInitialCover.Decimals = 0;
    edtInitialCover.Suffix = "kgDM/ha";
    edtInitialCover.DisplayZero = false;
    edtInitialCover.ReadOnly = isReadOnly;
    showPercent(edtPctDead, blocks.InitialPctDead(), isReadOnly);
    showPercent(edtPctGreen, blocks.InitialPctGreen(), isReadOnly);
    // The stem percentage has no handler, so it stays read-only whatever the lock.
    showPercent(edtPctStem, blocks.InitialPctStem(), true);
}

void TFrameFarmProperties::fillSwitches(bool isLocked) {
    edtMaxTemp.Value = FFarm->MaxTemp();
    edtMaxTemp.Decimals = 1;
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the C would be read as part of \xB0. The two bytes are the degree sign in UTF-8.
    edtMaxTemp.Suffix =
        "\xC2\xB0"
        "C";
    edtMaxTemp.ReadOnly = isLocked;
    edtMaxTemp.Enabled = true;

    edtBusinessCode.Text = FFarm->DSM().BusinessCode();
    edtDSMFarmCode.Text = FFarm->DSM().FarmCode();
    for (TPropertyField* field : {&edtBusinessCode, &edtDSMFarmCode}) {
        field->ReadOnly = isLocked;
        field->Enabled = true;
    }

    chkReference.Checked = FFarm->Reference();
    chkAllowWedge.Checked = FFarm->AllowWedge();
    chkBlockAvg.Checked = FPlan->UseBlockAvg();
    chkWedgeModel.Checked = FPlan->Model().WedgeModel();
    lblSavedBy.Text = FFarm->SavedBy();
    lblSavedBy.ReadOnly = true;
    lblSavedBy.Enabled = true;
    chkIncludeInReports.Checked = FFarm->IncludeInReports();
    // These boxes are opened whatever isLocked says, unlike the text and number fields above.
    for (TPropertyField* field :
         {&chkReference, &chkAllowWedge, &chkBlockAvg, &chkWedgeModel, &chkIncludeInReports}) {
        field->ReadOnly = false;
        field->Enabled = true;
    }
}

// Moves the start forward by n months, the index in the rotated month list: with a July start, n =
// 3 gives October. Index 0 is the present start and changes nothing, and 12 or more is refused.
// The undo entry and the snapshot come before the first change, so that they hold the state before
// the move.
void TFrameFarmProperties::edtStartMonthValidate(int n) {
    if (!FFarm || n <= 0 || n >= 12) return;
    UndoLog().Add("", "Start Month", "");
    FFarm->SaveSnapshot();
    FFarm->SetExtensionSourcesFromSelf();
    ExtendKeepingLength(*FFarm, n, [](TFarm& farm, std::int32_t months) { farm.Extend(months); });
}

// Shifts the run by extending it and then dropping n months from its front: 24 months with n = 3
// grow to 27 and return to 24, starting 3 months later. The extension is passed in as a function,
// so callers can extend in different ways and share the trimming.
void TFrameFarmProperties::ExtendKeepingLength(
    TFarm& farm, std::int32_t n, const std::function<void(TFarm&, std::int32_t)>& extend) {
    TMonthRange& run = *farm.FarmCal()->Run();
    // Counted before the extension. The front is trimmed only if the run has outgrown this number,
    // so an extension that added nothing does not cost the farm its first months.
    const std::int32_t months = run.Count();
    // A failed extension may have grown the run already: its first months go all the same
    // before the failure passes on.
    try {
        extend(farm, n);
    } catch (...) {
        if (run.Count() > months) farm.DropFirstYear(n);
        throw;
    }
    if (run.Count() > months) farm.DropFirstYear(n);
}

// Moves the farm's calendar to another start year and shifts the farm by the difference. The year
// is checked before the undo entry is made, so a refused one leaves no entry or snapshot behind.
void TFrameFarmProperties::edtStartYearValidate(int year) {
    if (!FFarm) return;
    TCalendar& cal = *FFarm->FarmCal();
    // Held in a local because the run's start is overwritten before MoveYear needs the difference:
    // 2020 to 2022 gives 2, and 2022 to 2020 gives -2.
    const std::int32_t first = cal.Run()->Start1Year();
    if (year != first) {
        // A year no range can start in changes nothing.
        if (!TMonthRange::IsValidStart(year, cal.Run()->StartMonth()))
            throw Error("Invalid calendar range");
        UndoLog().Add("", "Start Year", "");
        FFarm->SaveSnapshot();
        // Run and display get the same year; fillCalendar opens the field only while both start at
        // the same month code.
        cal.Run()->SetStart1Year(year);
        cal.Display()->SetStart1Year(year);
        FFarm->MoveYear(year - first);
    }
    // Outside the test above, so entering the present year again still touches the farm.
    FFarm->TouchAll();
}

// Gives the chosen schedule to every enterprise of the plan, replacing whatever schedule each had.
// The local-copy entry is recognised by its text before the index is tried, because it stands for
// a schedule still to be added. Any other index at or beyond the schedule count finds nothing and
// leaves the enterprises alone.
void TFrameFarmProperties::edtScheduleValidate(int index) {
    if (!FFarm || index < 0) return;
    TPriceList& schedules = FFarm->Schedules();
    TUndoObject* chosen = nullptr;
    if (!FLocalCopy.empty() && index < static_cast<int>(edtSchedule.Items.size()) &&
        edtSchedule.Items[static_cast<std::size_t>(index)] == FLocalCopy) {
        chosen = AddLocalCopy(schedules);
    } else if (index < schedules.Count()) {
        chosen = schedules.GetPrice(index);
    }
    if (!chosen) return;
    TEnterpriseList& enterprises = FPlan->Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i) enterprises.GetEnterprise(i)->SetSchedule(chosen);
}

// Moves the current month by one: forward for a direction above 0, otherwise back. If no current
// month is set (a code of 0 or less), either direction starts at the first month of the run.
void TFrameFarmProperties::stepCurrentMonth(int direction) {
    if (!FFarm || !DiagnosticMode()) return;
    TCalendar& cal = *FFarm->FarmCal();
    const std::int32_t current = cal.Current1Code();
    std::int32_t code = 0;
    if (current <= 0)
        code = cal.Run()->Start1Code();
    else
        code = direction > 0 ? NextMonthCode(current) : PrevMonthCode(current);
    cal.SetCurrent1Code(code);
    FFarm->TouchAll();
}

}  // namespace verdane
