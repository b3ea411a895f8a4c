#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Bitmap.h"
#include "shell/FrameReport.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class FrameListHost;
class TCalendar;
class TFarmContext;
class TFeed;
class TFeedList;
class TFrameSuppInventory;
class TPlan;
class TSupplement;
class TSupplementList;

// An entry of the supplement menu: the supplement, captioned and pictured by its feed.
struct TSuppMenuEntry {
    std::string Caption;
    TSupplement* Supplement = nullptr;
    Bitmap Glyph;
    bool Selected = false;
};

// The supplements of a farm's working plan or of a plan, in a menu at the left, and the
// inventory of the one selected beside it (the inner view, made while a supplement is selected
// and owned here). The menu lists the supplements that hold something in the display range, or
// that were just added through "New Supplement"; those marks are cleared when the view is tidied
// up or goes. "Delete" removes a supplement that produces nothing over the run. The outputs are
// the inner view's. The plan and its supplements are the farm's.
class TFrameSuppInventories : public TFrameReport {
public:
    TFrameSuppInventories();
    // Clears the supplements' marks unless a tidy-up did, then frees the inner view.
    ~TFrameSuppInventories() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TSupplement* Selected() const { return FSelected; }
    // Null while no supplement is selected.
    TFrameSuppInventory* Inventory() const { return FInventory.get(); }
    const std::vector<TSuppMenuEntry>& Menu() const { return m_menu; }

    // "New Supplement" ("New Feed" in the UK context): a drop-down of the feeds that may be added.
    TPanelButton& btnNew() { return m_btnNew; }
    PopupMenuModel& mnuNew() { return m_mnuNew; }
    TPanelButton& btnDelete() { return m_btnDelete; }
    // The summed widths of the two buttons plus 2.
    int ToolBarWidth() const { return m_btnNew.Width() + m_btnDelete.Width() + 2; }
    // The menu's width, kept as the panel layout "Supps".
    int MenuWidth() const { return m_menuWidth; }
    void SplitterMoved(int menuWidth);
    // The inventory shows exactly while a supplement is selected.
    bool ClientVisible() const { return FInventory != nullptr; }

    // The menu entry chosen.
    void SelectSupplement(TSupplement* supplement);
    // The feed's supplement, made when it has none, marked so that it is listed, and selected.
    void NewSupplement(TFeed& feed);
    void DeleteSupplement();

    void Refresh() override;
    void RefreshColor() override;
    // Clears the supplements' marks and tidies the inner view.
    void TidyUp() override;

    // The inner view's outputs.
    void AddToPrintQueue(bool ANewItem) override;
    void CopyTextToClipboard() override;
    void CopyImageToClipboard() override;
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;

    // The menu panel's face, as the last colour refresh set it.
    TColor MenuColor() const { return m_menuColor; }
    void setListHost(FrameListHost* host) { m_host = host; }

private:
    bool isLocked() const;
    void fillNewMenu();
    void FillMenu();
    void showSelected();
    void freeInventory();
    void EnableButtons();

    TPlan* FPlan = nullptr;
    TSupplementList* FSupps = nullptr;
    TCalendar* FCal = nullptr;
    TFeedList* FFeeds = nullptr;
    TFarmContext* FContext = nullptr;
    TSupplement* FSelected = nullptr;
    std::unique_ptr<TFrameSuppInventory> FInventory;
    std::vector<TSuppMenuEntry> m_menu;
    TPanelButton m_btnNew;
    PopupMenuModel m_mnuNew;
    TPanelButton m_btnDelete;
    int m_menuWidth = 150;
    TColor m_menuColor = clWhite;
    FrameListHost* m_host = nullptr;
};

}  // namespace verdane
