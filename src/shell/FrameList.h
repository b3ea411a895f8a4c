#pragma once

#include "controls/model/MenuPanelItem.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Color.h"
#include "shell/FrameReport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TFarm;
class TFarmContext;
class TPanelButton;
class TStoreList;
class TStoreObject;

// One entry of a list view's item menu: a list item, or (several columns) a row whose children
// are the cells, some of them empty. The widget puts the entries into its menu panel.
struct TListMenuEntry {
    std::string Caption;
    // Null for a row and for an empty cell.
    TStoreObject* Item = nullptr;
    TMenuItemStyle Style = TMenuItemStyle::isNormal;
    int ImageIndex = 0;
    bool Selected = false;
    bool Bold = false;
    // A face and text colour of the entry's own; the panel's otherwise.
    std::optional<TColor> Color;
    std::optional<TColor> TextColor;
    std::vector<TListMenuEntry> Children;
};

// What a list view needs of the widget that shows it, besides the view host.
class FrameListHost {
public:
    virtual ~FrameListHost() = default;
    // The item menu was filled again.
    virtual void menuFilled() = 0;
    // Captions, hints, glyphs, enabled states, the menu's width, the sheets or the button
    // panel's width changed.
    virtual void controlsChanged() = 0;
    // The detail view was made; its widget goes into the client panel.
    virtual void subFrameCreated() = 0;
    // The detail view is about to go; its widget goes first.
    virtual void subFrameFreeing() = 0;
};

// A list-and-detail view of one list of named objects of a farm: the items in a menu at the
// left, the selected item's detail view (of the class a descendant names) in the rest, and New,
// Duplicate and Delete with undo support. It owns its detail view and its buttons; the list and
// its items are the farm's.
class TFrameList : public TFrameReport {
public:
    TFrameList();
    // Frees the detail view first.
    ~TFrameList() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TStoreList* List() const { return FList; }
    TStoreObject* SubObject() const { return FSubObject; }
    // Null while nothing is selected.
    TFrameDisplay* SubFrame() const { return FFrame.get(); }
    TFarm* Farm() const { return FFarm; }
    TFarmContext* Context() const { return FContext; }
    const std::string& SubCaption() const { return FSubCaption; }
    int ColCount() const { return FColCount; }

    // The item menu as the last FillMenu made it.
    const std::vector<TListMenuEntry>& Menu() const { return FMenu; }
    TPanelButton& btnNew11() const { return *FNew; }
    TPanelButton& btnDuplicate11() const { return *FDuplicate; }
    TPanelButton& btnDelete11() const { return *FDelete; }
    // "New", "-", "Duplicate", "Delete", "Rename".
    PopupMenuModel& mnuList() { return FMenuList; }
    // The item menu's width (185 designed), kept per page name.
    int MenuWidth() const { return m_menuWidth; }
    // The detail area shows exactly while an item is selected.
    bool ClientVisible() const { return m_isClientVisible; }
    bool SheetTabsVisible() const { return m_areSheetTabsVisible; }
    // 0 the map sheet, 1 the table sheet.
    int ActiveSheet() const { return m_activeSheet; }
    void SetActiveSheet(int value) { m_activeSheet = value; }
    // The summed widths of the visible buttons plus 2, as the last rescale set it.
    int ButtonPanelWidth() const { return m_buttonPanelWidth; }

    virtual void AddItem();
    virtual void DeleteItem();
    virtual void DuplicateItem();
    virtual void FillMenu();
    // The first item in use, else the first item, else null.
    virtual TStoreObject* GetDefaultItem();
    // The list shown; none here.
    virtual TStoreList* GetList() { return nullptr; }
    virtual void SelectItem(const TListMenuEntry& Item);
    virtual void ShowSubFrame();
    virtual void EnableButtons();

    // Forgets the selected item; the detail view goes.
    void NilSubObject();
    // The menu's new width from the splitter, saved under the page name.
    void Splitter2Moved(int menuWidth);

    void Refresh() override;
    void RefreshColor() override;
    void RefreshScale() override;
    void TidyUp() override;

    void setListHost(FrameListHost* host) { m_listHost = host; }

protected:
    // An entry of the item: its name, the view's image, selected and bold marks.
    TListMenuEntry MenuEntryFor(TStoreObject& item) const;
    // Tells the widget that the item menu was filled again, for a FillMenu of its own.
    void MenuFilled();

    TStoreList* FList = nullptr;
    TStoreObject* FSubObject = nullptr;
    std::unique_ptr<TFrameDisplay> FFrame;
    const TFrameDisplayClass* FSubFrameClass = nullptr;
    std::string FSubCaption;
    int FImageIndex = 0;
    int FColCount = 1;
    bool FHasTable = false;
    TFarm* FFarm = nullptr;
    TFarmContext* FContext = nullptr;
    std::vector<TListMenuEntry> FMenu;

private:
    void controlsChanged();
    void freeSubFrame();
    void enableMenuItem(const std::string& caption, bool enabled);

    std::unique_ptr<TPanelButton> FNew;
    std::unique_ptr<TPanelButton> FDuplicate;
    std::unique_ptr<TPanelButton> FDelete;
    PopupMenuModel FMenuList;
    int m_menuWidth = 185;
    bool m_isClientVisible = false;
    bool m_areSheetTabsVisible = false;
    int m_activeSheet = 0;
    int m_buttonPanelWidth = 402;
    FrameListHost* m_listHost = nullptr;
};

}  // namespace verdane
