/*
 * Builds a caption grid whose six rows all sit in the header band, so GetStateCell alone decides
 * what is drawn. Refresh looks up the plan and wedge again from the current selection, then
 * invalidates the grid so that it is drawn afresh. The button texts are a fixed table read by
 * index.
 */
#include "screens/21-pasture/wedge/FrameWedgeMobInspector.h"

#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FeedWedge.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameWedgeMobInspector::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeMobInspector>(
        "TFrameWedgeMobInspector", TFrameDisplay::Class(), {"", "wedge", 0});
}

namespace {

constexpr TColor MobInspectorCaptionColor = RGB(221, 218, 210);
constexpr TColor MobInspectorValueColor = RGB(254, 244, 197);

}  // namespace

TFrameWedgeMobInspector::TFrameWedgeMobInspector()
    : m_fairReport1(std::make_unique<RAdudIvaruv>()),
      m_fairReportDetail(std::make_unique<RAdudIvaruv>()) {
    m_fairReport1->ColHeader().SetRowCount(6);
    m_fairReport1->ColHeader().SetColCount(2);
    // The lambda keeps a bare this pointer, which is valid because the frame owns the grid that
    // holds it.
    m_fairReport1->ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetStateCell(cell);
    };
    m_fairReport1->Data().SetRowCount(0);
    m_fairReport1->Data().SetColCount(2);
}

TFrameWedgeMobInspector::~TFrameWedgeMobInspector() = default;

const TFrameWedgeMobInspector::Button& TFrameWedgeMobInspector::Buttons(int i) {
    static const Button buttons[] = {{"Change Intake", "Change Mob Intake"},
                                     {"Reduce Mob", "Reduce Mob Numbers"},
                                     {"Increase Mob", "Increase Mob Numbers"}};
    // The index is not checked, so callers must pass 0, 1 or 2.
    return buttons[i];
}

void TFrameWedgeMobInspector::Refresh() {
    TFrameDisplay::Refresh();
    TUndoObject* selected = SelObject();
    // A selection outside a plan but under a farm falls back to the farm's plan; with neither,
    // plan and wedge are both null.
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (!FPlan && selected)
        if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    SetShowPopout(false);
    m_fairReport1->ColHeader().ResetSpanInfo();
    m_fairReport1->Invalidate();
}

void TFrameWedgeMobInspector::GetStateCell(TReportCell& cell) {
    static const char* const captions[] = {"Current State",  "Number",          "Pasture Intake",
                                           "Pre-Graze Mass", "Post Graze Mass", "GR"};
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    // Keeps captions[cell.Row] inside its six entries.
    if (cell.Row < 0 || cell.Row > 5) return;
    if (cell.Row == 0) {
        // Column 1 of the title row lies under the two-column span set below.
        if (cell.Col != 0) return;
        cell.ColSpan = 2;
        cell.Bold = true;
        cell.Color = DarkenColor(MobInspectorCaptionColor, 10);
        cell.SetText(captions[0]);
        return;
    }
    if (cell.Col == 0) {
        cell.Color = MobInspectorCaptionColor;
        cell.SetText(captions[cell.Row]);
    } else {
        cell.Color = MobInspectorValueColor;
    }
}

}  // namespace verdane
