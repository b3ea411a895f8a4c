/*
 * Holds a view's selection and header state, and the process-wide pointers to the current view
 * placement and main page navigator, neither of them owned. A change of selection runs TidyUp
 * while the old values still stand, then refreshes. Header changes reach the host through
 * headerChanged, which does nothing while no host is set. Popping out asks the registered
 * placement for a new view of the same class and copies the lock and selection into it.
 */
#include "shell/ViewFrame.h"

#include "shell/FrameDisplay.h"
#include "shell/ViewHost.h"
#include "shell/ViewPlacement.h"

namespace verdane {

namespace {

ViewPlacement* g_viewPlacement = nullptr;
MainPageNavigator* g_mainPageNavigator = nullptr;

}  // namespace

MainPageNavigator* RegisteredMainPageNavigator() {
    return g_mainPageNavigator;
}

void RegisterMainPageNavigator(MainPageNavigator* navigator) {
    g_mainPageNavigator = navigator;
}

void UnregisterMainPageNavigator(const MainPageNavigator* navigator) {
    // Clears only its own registration, so a navigator that goes after another has registered
    // leaves the newer one in place.
    if (g_mainPageNavigator == navigator) g_mainPageNavigator = nullptr;
}

ViewPlacement* RegisteredViewPlacement() {
    return g_viewPlacement;
}

ViewPlacementScope::ViewPlacementScope(ViewPlacement& placement) : m_previous(g_viewPlacement) {
    g_viewPlacement = &placement;
}

ViewPlacementScope::~ViewPlacementScope() {
    // Each scope puts back what it found, so nested scopes must end in reverse order of their
    // creation.
    g_viewPlacement = m_previous;
}

TViewFrame::TViewFrame() = default;
TViewFrame::~TViewFrame() = default;

void TViewFrame::SetSelObject(TUndoObject* value) {
    if (value == FSelObject) return;
    // TidyUp must run before the assignment, while the view still refers to the old object.
    if (FSelObject) TidyUp();
    FSelObject = value;
    Refresh();
}

int TViewFrame::SelUnit() const {
    return FUnitOverride ? -1 : FSelUnit;
}

void TViewFrame::SetSelUnit(int value) {
    // Comes before the comparison, so choosing the unit already stored also ends the override.
    FUnitOverride = false;
    if (value == FSelUnit) return;
    if (FSelObject) TidyUp();
    FSelUnit = value;
    if (FSelObject) Refresh();
}

void TViewFrame::ToggleUnitOverride() {
    // The stored unit is untouched: with unit 2, SelUnit reads -1 after one toggle and 2 again
    // after the next.
    FUnitOverride = !FUnitOverride;
    RefreshTitle();
    RefreshColor();
    Refresh();
}

void TViewFrame::SetIsFloating(bool value) {
    FIsFloating = value;
    headerChanged();
}

void TViewFrame::SetMiniature(bool value) {
    if (value == FMiniature) return;
    FMiniature = value;
    headerChanged();
}

void TViewFrame::SetFaded(bool value) {
    FFaded = value;
    headerChanged();
}

void TViewFrame::SetShowCloseBox(bool value) {
    FShowCloseBox = value;
    headerChanged();
}

void TViewFrame::SetShowPopout(bool value) {
    FShowPopout = value;
    headerChanged();
}

void TViewFrame::imgPopoutMouseUp(TShiftState shift) {
    TidyUp();
    ViewPlacement* placement = RegisteredViewPlacement();
    if (!placement) return;
    // A copy is as locked as this view, so that a read-only farm stays read-only in it.
    const auto* display = dynamic_cast<const TFrameDisplay*>(this);
    const auto takeLock = [display](TViewFrame& copy) {
        if (auto* shown = dynamic_cast<TFrameDisplay*>(&copy); shown && display)
            shown->SetLocked(display->Locked());
    };
    // SelUnit as read: a view under the override pops out showing the whole farm, without it.
    if (shift.contains(ShiftKey::ssCtrl)) {
        PlacedView* panel = placement->AddPanel(ClassType());
        if (!panel) return;
        // Locked before the selection is set, because SetSelObject can refresh the copy, which
        // should already know its lock by then.
        takeLock(panel->View());
        panel->View().SetSelObject(SelObject());
        panel->View().SetSelUnit(SelUnit());
        panel->View().RefreshTitle();
        panel->Show();
        return;
    }
    PlacedView& form = placement->AddForm(ClassType());
    takeLock(form.View());
    form.View().SetSelObject(SelObject());
    form.View().SetSelUnit(SelUnit());
    form.SetCaption(DisplayCaption());
    form.Show();
}

void TViewFrame::imgCloseClick() {
    // The view does not close itself; without a handler the click has no effect.
    if (OnCloseBox) OnCloseBox(*this);
}

void TViewFrame::setHost(ViewHost* host) {
    m_host = host;
    // Tells the new host at once, so it can show header values set before it was attached.
    headerChanged();
}

void TViewFrame::setHeaderCaption(const std::string& caption) {
    if (caption == m_headerCaption) return;
    m_headerCaption = caption;
    headerChanged();
}

void TViewFrame::setHeaderColors(TColor face, TColor text) {
    if (face == m_headerFace && text == m_headerText) return;
    m_headerFace = face;
    m_headerText = text;
    headerChanged();
}

void TViewFrame::headerChanged() {
    if (m_host) m_host->headerChanged();
}

}  // namespace verdane
