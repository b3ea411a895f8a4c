/*
 * Runs the show and hide switches of a view's plot and table. The setters store and mark the
 * parent changed; the operations then call UpdateMode, which settles what the common command does
 * next and gives one notice for all the marks gathered.
 */
#include "shell/ShowHide.h"

#include "Common/VerdanePersist.h"

namespace verdane {

bool TShowHideItem::Visible() const {
    return !FParent->Active() || FVisible;
}

void TShowHideItem::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    FParent->FChanged = true;
}

bool TShowHideItem::Hidden() const {
    return FParent->Active() && !FVisible;
}

bool TShowHideItem::Enabled() const {
    return FVisible == FParent->HideMode();
}

void TShowHideItem::Show() {
    SetVisible(true);
    FParent->UpdateMode();
}

void TShowHideItem::Hide() {
    SetVisible(false);
    FParent->UpdateMode();
}

void TShowHideItem::Toggle() {
    SetVisible(!FVisible);
    FParent->UpdateMode();
}

TShowHide::TShowHide()
    : FPlot(std::make_unique<TShowHideItem>(*this)),
      FTable(std::make_unique<TShowHideItem>(*this)) {}

TShowHide::~TShowHide() = default;

void TShowHide::ShowAll() {
    FPlot->SetVisible(true);
    FTable->SetVisible(true);
    UpdateMode();
}

void TShowHide::HideAll() {
    FPlot->SetVisible(false);
    FTable->SetVisible(false);
    UpdateMode();
}

void TShowHide::ShowHideAll() {
    // While active, hide mode turns both off and UpdateMode then goes to show mode, so the next
    // call brings both back.
    FPlot->SetVisible(!FHideMode);
    FTable->SetVisible(!FHideMode);
    UpdateMode();
}

void TShowHide::UpdateMode() {
    // With one part shown and the other hidden neither test holds and the mode stays. While
    // inactive both parts read as visible, so the mode becomes hide.
    if (FPlot->Hidden() && FTable->Hidden()) FHideMode = false;
    if (FPlot->Visible() && FTable->Visible()) FHideMode = true;
    if (!FChanged) return;
    // Cleared before the call, so an UpdateMode from within the handler does not repeat the
    // notice.
    FChanged = false;
    if (OnChange) OnChange(*this);
}

void TShowHide::SaveToPersist(const std::string& Key) const {
    if (!FActive) return;
    TVerdanePersist& settings = VerdanePersist();
    settings.SetAsBool(Key + "hideplot", FPlot->Hidden());
    settings.SetAsBool(Key + "hidetable", FTable->Hidden());
}

void TShowHide::LoadFromPersist(const std::string& Key) {
    TVerdanePersist& settings = VerdanePersist();
    FPlot->SetHidden(settings.GetAsBool(Key + "hideplot"));
    FTable->SetHidden(settings.GetAsBool(Key + "hidetable"));
}

}  // namespace verdane
