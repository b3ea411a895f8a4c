/*
 * Shows and edits one number, the grazing cover tolerance, on a property card. The value lives in
 * WedgeView() and not in a plan or farm, so one edit concerns the wedges of every open farm.
 * Refresh finds the plan and farm from the selection, loads the field and lays out the card. An
 * edit goes through edtToleranceChange, which checks the lock and the text, then SetTolerance,
 * which stores the value, touches the wedges and ends in Refresh again.
 */
#include "screens/21-pasture/wedge/FrameWedgeDiagnostic.h"

#include "Common/VerdanePalette.h"
#include "controls/model/CardList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "land/FeedWedge.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeDiagnostic::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDiagnostic>("TFrameWedgeDiagnostic",
                                                           TFrameProperties::Class(),
                                                           {"Wedge Diagnostics", "wedgediag", 387});
}

namespace {

constexpr int DiagCardWidth = 260;
constexpr int DiagFieldLeft = 8;
constexpr int DiagFieldHeight = 21;
constexpr int DiagCaptionWidth = 160;
constexpr int DiagCardMargin = 10;

// Left and right edges are inset by DiagFieldLeft: top 24 and height 21 give left 8, top 24, right
// 252, bottom 45.
TRect diagRect(int top, int height) {
    return {DiagFieldLeft, top, DiagCardWidth - DiagFieldLeft, top + height};
}

PropertyField diagHeading() {
    PropertyField field(PropertyFieldKind::Heading, {}, diagRect(4, 16));
    field.Text = "Feed Wedge";
    return field;
}

// Covers all plans of the farm, not just its current one, since each has its own wedge.
void touchWedgesOf(TFarm& farm) {
    TPlanList& plans = farm.Plans();
    for (int i = 0; i < plans.Count(); ++i) plans.GetPlan(i)->FeedWedge().Touch();
}

}  // namespace

TFrameWedgeDiagnostic::TFrameWedgeDiagnostic()
    : m_heading(diagHeading()),
      m_tolerance(PropertyFieldKind::Number, "Grazing Cover Tolerance",
                  diagRect(24, DiagFieldHeight), DiagCaptionWidth) {
    Editable = true;
    m_tolerance.Decimals = 0;
    m_tolerance.Suffix = "kg DM/ha";
    m_toleranceCard.addField(m_heading);
    m_toleranceCard.addField(m_tolerance);
}

void TFrameWedgeDiagnostic::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    TUndoObject* selected = SelObject();
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    FFarm = selected ? selected->GetAncestor<TFarm>() : nullptr;
    // With a selection that lies under a farm but under no plan, the farm's own plan is used; with
    // no selection both pointers stay null.
    if (FPlan == nullptr && FFarm != nullptr) FPlan = FFarm->Plan();
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    m_tolerance.Value = WedgeView().WedgeGrazeTolerance;
    m_tolerance.ReadOnly = Locked();
    layOut();
    if (onContentChanged) onContentChanged();
}

void TFrameWedgeDiagnostic::layOut() {
    TCardList& cards = Cards();
    cards.Clear();
    cards.Margin = DiagCardMargin;
    // Runs on each Refresh, so the list is cleared first; otherwise the same card would be added
    // again.
    for (PropertyCard* card : CardsInOrder()) cards.Add(*card);
    cards.Arrange(m_front);
    cards.SetBorders(false);
    cards.SetColors(Palette().PropertiesSubPanel.Face());
    m_frontColor = Palette().Properties.Face();
    PanelBack().SetBounds(PanelBack().Left(), PanelBack().Top(), cards.RequiredWidth() + 2,
                          cards.RequiredHeight() + 2);
    FrameResize();
}

// Returns true only when a value was stored. A refusal calls Refresh, which puts the stored value
// back in the field. Accepted text is rounded to whole units, halves away from zero: 149.5 becomes
// 150.
bool TFrameWedgeDiagnostic::edtToleranceChange(const std::string& text) {
    if (Locked()) {
        Refresh();
        return false;
    }
    double value = 0;
    if (!TryTextToFloat(text, value) || !std::isfinite(value)) {
        NotifyHandler::Message("'" + text + "' is not a valid number.");
        Refresh();
        return false;
    }
    SetTolerance(static_cast<float>(std::round(value)));
    return true;
}

void TFrameWedgeDiagnostic::SetTolerance(float value) {
    WedgeView().WedgeGrazeTolerance = value;
    if (FWedge != nullptr) FWedge->Touch();
    if (FFarm != nullptr) FFarm->TouchAll();
    // The value is the process's: every open farm's wedge reads it.
    TFarmData* root = FFarm ? FFarm->GetAncestor<TFarmData>() : nullptr;
    // Without a root, only the selection's own farm is touched; without a farm, the value is still
    // stored.
    if (root != nullptr) {
        farms::TFarmList& open = root->Farms();
        for (int i = 0; i < open.Count(); ++i)
            if (TFarm* farm = open.GetFarm(i)) touchWedgesOf(*farm);
    } else if (FFarm != nullptr) {
        touchWedgesOf(*FFarm);
    }
    // Called once, after the wedges of all farms are touched, not once per farm.
    if (root != nullptr) root->Change();
    Refresh();
}

}  // namespace verdane
