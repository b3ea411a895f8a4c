#pragma once

#include <string>

namespace verdane {

class TFrameDisplay;
class TStoreObject;
struct TFrameDisplayClass;

// A floating form or side panel just made to hold a popped-out view. Owned by its registry.
class PlacedView {
public:
    virtual ~PlacedView() = default;
    // The new view the form or panel holds.
    virtual TFrameDisplay& View() = 0;
    // The floating form's title bar; a side panel has none.
    virtual void SetCaption(const std::string& caption) = 0;
    // The floating form's client size in pixels; a side panel keeps its own.
    virtual void SetSize(int /*width*/, int /*height*/) {}
    virtual void Show() = 0;
};

// Where a view pops out to: the registries of floating forms and side panels implement it.
class ViewPlacement {
public:
    virtual ~ViewPlacement() = default;
    // A new side panel holding a new view of the class; null (and nothing made) without a side
    // pane.
    virtual PlacedView* AddPanel(const TFrameDisplayClass& viewClass) = 0;
    // A new floating form holding a new view of the class.
    virtual PlacedView& AddForm(const TFrameDisplayClass& viewClass) = 0;
};

// What a floating view asks of the main window: the object selected in its farm tree, the tree
// and page menu reloaded, and the menu's page of that caption chosen.
class MainPageNavigator {
public:
    virtual ~MainPageNavigator() = default;
    virtual void ShowObjectPage(TStoreObject& object, const std::string& caption) = 0;
};

// The main window's navigator, null while there is none (headless runs).
MainPageNavigator* RegisteredMainPageNavigator();
// A main window registers itself while it lives; unregistering clears only its own entry.
void RegisterMainPageNavigator(MainPageNavigator* navigator);
void UnregisterMainPageNavigator(const MainPageNavigator* navigator);

// The placement in force, null when none is registered (headless runs: a pop-out does nothing).
ViewPlacement* RegisteredViewPlacement();

// Registers a placement (not owned) for a scope and puts the one before back.
class ViewPlacementScope {
public:
    explicit ViewPlacementScope(ViewPlacement& placement);
    ~ViewPlacementScope();
    ViewPlacementScope(const ViewPlacementScope&) = delete;
    ViewPlacementScope& operator=(const ViewPlacementScope&) = delete;

private:
    ViewPlacement* m_previous;
};

}  // namespace verdane
