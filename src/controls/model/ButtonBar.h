#pragma once

#include "controls/model/CustomPanel.h"
#include "platform/input/InputEvents.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TButtonBar;

// One segment of a button bar: a small panel whose caption is drawn centred. Owned by its bar;
// its bounds are in the bar's client coordinates.
class TButtonBarItem : public TCustomPanel {
public:
    explicit TButtonBarItem(TButtonBar& parent);

    bool Down() const { return FDown; }
    // Going down releases the other items unless the bar is multi-select.
    void SetDown(bool value);
    bool Enabled() const { return FEnabled; }
    // The item's own flag: a disabled item ignores clicks (the bar still reports them).
    void SetEnabled(bool value) override;
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor value);
    // The bar's down colour while ParentDownColor, else the item's own.
    TColor DownColor() const;
    void SetDownColor(TColor value);
    bool ParentDownColor() const { return FParentDownColor; }
    // Also copies the bar's down colour into the item's own.
    void SetParentDownColor(bool value);
    TButtonBar& Parent() const { return *FParent; }

    // A click or double click on the item.
    void Click() override;
    // The face over the item's bounds in the bar, in the bar's font.
    void Paint(Canvas& canvas) override;

private:
    bool FDown = false;
    bool FEnabled = true;
    TButtonBar* FParent;
    TColor FTextColor;
    TColor FDownColor;
    bool FParentDownColor = true;
};

// A segmented bar of toggle items sharing its width. By default exactly one item is down;
// AllowAllUp lets all be up and MultiSelect lets several be down. Owns its items (freed last
// first). OnClick reports every click on an item, also when nothing changed.
class TButtonBar : public TCustomPanel {
public:
    TButtonBar();
    ~TButtonBar() override;

    TButtonBarItem& Add();
    void Clear();
    // index must lie inside the bar.
    TButtonBarItem& GetItem(int index) const { return *FList.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(FList.size()); }
    bool AllUp() const { return SelCount() == 0; }
    int SelCount() const;
    // The first item down, -1 when none.
    int ItemIndex() const;
    // Sets item index down; values outside the bar are ignored.
    void SetItemIndex(int index);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    TColor DownColor() const { return FDownColor; }
    void SetDownColor(TColor value);
    // The bar's and every item's colour, then every item's down colour.
    void SetButtonColors(TColor AColor, TColor ADownColor);
    // On the host's measuring canvas in the bar's font; 0 without one.
    int TextWidth(const std::string& text) const;

    // The visible item at a point of the bar, or null.
    TButtonBarItem* ItemAt(int x, int y) const;
    // Input from the window: a left press picks the item under it and a release over the same
    // item clicks it; the press of a double click (ssDouble) clicks the item under it at once.
    void MouseDown(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;

    // The bar's face, then each visible item in its bounds.
    void Paint(Canvas& canvas) override;
    // The items share the bar's host.
    void setHost(ControlHost* host) override;

    std::function<void(TButtonBar& sender)> OnClick;

protected:
    void Resize() override;

private:
    friend class TButtonBarItem;
    void layout();
    void itemClicked();

    std::vector<std::unique_ptr<TButtonBarItem>> FList;
    bool FAllowAllUp = false;
    bool FMultiSelect = false;
    TColor FDownColor = clBtnHighlight;
    TButtonBarItem* m_pressed = nullptr;
};

}  // namespace verdane
