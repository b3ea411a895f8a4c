#pragma once

#include "controls/model/PopupMenuModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TButtonSelect;
class TPanelButton;

// One entry of a selector, identified by a one-character code. Owned by its selector.
class TSelectItem {
public:
    explicit TSelectItem(TButtonSelect& parent) : FParent(&parent) {}
    TSelectItem(const TSelectItem&) = delete;
    TSelectItem& operator=(const TSelectItem&) = delete;

    std::string MenuCaption;
    std::string ButtonCaption;
    char16_t Code = 0;

    bool Selected() const { return FSelected; }
    // On a change: stores, releases the other entries of a single-select selector (each
    // reporting its own change first), then reports this change to the selector.
    void SetSelected(bool value);
    bool Visible() const { return FVisible; }
    // On a change: stores, unselects a hidden entry without reporting it, rebuilds the menu.
    void SetVisible(bool value);
    TButtonSelect& Parent() const { return *FParent; }

private:
    bool FSelected = false;
    bool FVisible = true;
    TButtonSelect* FParent;
};

// A drop-down selector of coded entries behind a panel button (not owned): the button shows the
// selected entry's button caption with a small down arrow and opens the selector's menu. The
// selection is loaded from the settings store under the page name followed by the field name.
// A button that goes first detaches itself; a selector that goes first takes its menu back from
// the button.
class TButtonSelect {
public:
    explicit TButtonSelect(const std::string& APageName);
    virtual ~TButtonSelect();
    TButtonSelect(const TButtonSelect&) = delete;
    TButtonSelect& operator=(const TButtonSelect&) = delete;

    TSelectItem& Add(const std::string& AMenuCaption, const std::string& AButtonCaption,
                     char16_t ACode);
    void Clear();
    // The menu anew from the entries.
    void BuildMenu();

    int Count() const { return static_cast<int>(FList.size()); }
    // index must lie inside the list.
    TSelectItem& GetItem(int index) const { return *FList.at(static_cast<std::size_t>(index)); }
    bool Any() const { return !FList.empty(); }
    bool AnySelected() const;
    bool AnyVisible() const;
    int SelCount() const;
    // Null when none.
    TSelectItem* SelItem() const;
    TSelectItem* FirstVisible() const;
    TSelectItem* GetByCode(char16_t code) const;
    // The selected entry's button caption when exactly one is selected, else "Show".
    std::string Caption() const;
    // The first selected entry's code, 0 when none.
    virtual char16_t SelCode() const;
    // The selected codes in list order.
    std::string AsString() const;
    // Selects exactly the entries whose codes occur in the text, then refreshes.
    void SetAsString(const std::string& value);

    TPanelButton* Button() const { return FButton; }
    // Makes the button a drop-down of this selector; null detaches.
    void SetButton(TPanelButton* value);
    bool AllowNone() const { return FAllowNone; }
    void SetAllowNone(bool value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    const std::string& Default() const { return FDefault; }
    void SetDefault(const std::string& value);
    const PopupMenuModel& Menu() const { return FMenu; }
    PopupMenuModel& Menu() { return FMenu; }

    void Refresh();
    void SelChanged();

    std::function<void(TButtonSelect& sender)> OnSelChange;

    // Called by a button as it goes.
    void buttonDestroyed(TPanelButton& button);
    // The settings key: the page name followed by the field name.
    std::string settingsKey() const { return FPageName + FFieldName; }

protected:
    void LoadSelection();
    // Writes the selection to the settings store.
    void SaveSelection() const;
    void SetFieldName(const std::string& value) { FFieldName = value; }

private:
    friend class TSelectItem;
    void MenuClick(const PopupMenuEntry& sender);
    void releaseButton();

    std::vector<std::unique_ptr<TSelectItem>> FList;
    TPanelButton* FButton = nullptr;
    PopupMenuModel FMenu;
    bool FAllowNone = false;
    bool FMultiSelect = false;
    bool FMenuBuilt = false;
    bool FMenuUpdated = false;
    bool FNoRefresh = false;
    std::string FDefault;
    std::string FFieldName;
    std::string FPageName;
};

// The text of one code (UTF-8).
std::string CodeText(char16_t code);

}  // namespace verdane
