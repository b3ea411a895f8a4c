#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TShowHide;

// One switch of a view's plot or table. Owned by its TShowHide; visible at creation.
class TShowHideItem {
public:
    explicit TShowHideItem(TShowHide& parent) : FParent(&parent) {}
    TShowHideItem(const TShowHideItem&) = delete;
    TShowHideItem& operator=(const TShowHideItem&) = delete;

    // While the switches are not active every part reads as shown.
    bool Visible() const;
    // A change stores and marks the parent changed; the mode is updated by the operations.
    void SetVisible(bool value);
    bool Hidden() const;
    void SetHidden(bool value) { SetVisible(!value); }
    // The common command can act on this part: its switch equals the parent's HideMode.
    bool Enabled() const;

    // Visible true, false or flipped, then the parent's UpdateMode.
    void Show();
    void Hide();
    void Toggle();

private:
    TShowHide* FParent;
    bool FVisible = true;
};

// The plot and table switches of a view that can hide either part: whether the common command
// hides or shows, the change notice, and the settings under the view's short key.
class TShowHide {
public:
    TShowHide();
    ~TShowHide();
    TShowHide(const TShowHide&) = delete;
    TShowHide& operator=(const TShowHide&) = delete;

    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    bool HideMode() const { return FHideMode; }
    TShowHideItem& Plot() const { return *FPlot; }
    TShowHideItem& Table() const { return *FTable; }
    bool Any() const { return FPlot->Visible() || FTable->Visible(); }
    // "Hide" in hide mode, else "Show".
    std::string ButtonCaption() const { return FHideMode ? "Hide" : "Show"; }

    void ShowAll();
    void HideAll();
    // Both switches to not HideMode: the common command.
    void ShowHideAll();
    // Both hidden: show mode; both shown: hide mode; then OnChange once for any change since
    // the last notice.
    void UpdateMode();

    // Key + "hideplot" and key + "hidetable"; saving does nothing while not active, loading
    // sets both switches whatever Active is and fires nothing.
    void SaveToPersist(const std::string& Key) const;
    void LoadFromPersist(const std::string& Key);

    std::function<void(TShowHide& sender)> OnChange;

private:
    friend class TShowHideItem;
    bool FActive = false;
    bool FHideMode = true;
    bool FChanged = false;
    std::unique_ptr<TShowHideItem> FPlot;
    std::unique_ptr<TShowHideItem> FTable;
};

}  // namespace verdane
