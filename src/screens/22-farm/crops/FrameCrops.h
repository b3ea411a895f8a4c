#pragma once

#include "controls/model/MenuPanel.h"
#include "controls/model/PopupMenuModel.h"
#include "plot/XORLines.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "screens/22-farm/crops/LandMap.h"
#include "shell/FramePlotReport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct KeyEvent;
class RAdudIvaruv;
class SuspendGuard;
class TCalendar;
class TCrop;
class TFarm;
class TFarmContext;
class TFeed;
class TFrameCropProperties;
class TPastoralBlock;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;

// The crops of one pastoral block on its land map: days of the display range across, the
// block's hectares up, every crop a labelled rectangle that is moved and stretched with the
// mouse; below it the list of the block's crops and the property editor of the selected one.
// Owns the list, the menus, the snap lists and the editor; the block and its crops belong to the
// farm. A drag changes the crop with its change notification held by one guard, so the model
// runs once, when the drag ends; the outline is drawn as a rubber band over the map. Painting
// never writes to the model. Headless: the widget shows the map, list and editor from the state
// read here and hands the mouse and keys in.
class TFrameCrops : public TFramePlotReport, public WedgePaddockModeDetail {
public:
    TFrameCrops();
    ~TFrameCrops() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override;
    // After the inherited switch of the grid's group, the widget shows the map for "Plot" and
    // the grid for "Table".
    void SubButtonClick() override;

    TPastoralBlock* Block() const { return FBlock; }
    TCrop* SelCrop() const { return FSelCrop; }
    void SetSelCrop(TCrop* crop) { FSelCrop = crop; }
    bool PaddockMode() const { return FPaddockMode; }
    void SetPaddockMode(bool on) override { FPaddockMode = on; }
    bool WedgeMode() const { return FWedgeMode; }
    std::function<void(TFrameDisplay& sender)> OnSelChange;

    // ---- The list, the menus and the commands ----
    TMenuPanel& MenuPanel1() const { return *m_menuPanel; }
    PopupMenuModel& mnuNewCrop() { return m_mnuNewCrop; }
    PopupMenuModel& mnuCrop() { return m_mnuCrop; }
    bool DuplicateEnabled() const { return m_isDuplicateEnabled; }
    bool DeleteEnabled() const { return m_isDeleteEnabled; }
    TFrameCropProperties* Frame() const { return FFrame.get(); }
    void FillCropList();
    void ShowCropProperties();
    void FillNewCropMenus();
    void MenuPanel1Select(TMenuPanelItem& item);
    // A crop of the feed, dated by the feed's defaults, placed in the block (in paddock mode on
    // the paddocks chosen on the paddock map; cancelling it adds nothing and logs nothing).
    void NewCropClick(TFeed& feed);
    void DuplicateCrop();
    void DeleteCrop();

    // ---- The map ----
    // Binds another plot frame (the widget's map panel's, which outlives the view's use of it)
    // and sets it up; null binds the view's own again. The map draws and drags on the bound one.
    void BindPlot(TPlotFrame* plot);
    TPlotFrame& MapPlot() const { return m_boundPlot ? *m_boundPlot : Plot(); }
    // The map's scales as the plot last laid them out.
    TLandMapScale MapScale() const;
    void PlotPanel1Paint(Canvas& ACanvas, const TRect& ARect);
    void DrawCrops(Canvas& ACanvas, bool printing);
    void DrawCrop(Canvas& ACanvas, TCrop& crop, bool printing);
    void PlotPanel1MouseDown(const MouseEvent& event);
    void PlotPanel1MouseMove(const MouseEvent& event);
    void PlotPanel1MouseUp(const MouseEvent& event);
    // Entering or leaving the map ends a drag.
    void PlotPanel1EnterAndExit();
    void PlotPanel1KeyDown(const KeyEvent& key);
    // Ends a drag in progress; the held change is passed on once.
    void EndDrag();
    TCropDragging Dragging() const { return FDragging; }
    TCropDragging DragOption() const { return FDragOption; }
    TCrop* CropOption() const { return FCropOption; }
    const TRect& DragRect() const { return FDragRect; }
    const TLandMapSnaps& Snaps() const { return m_snaps; }
    TXORLines& Outline() { return m_outline; }

    // ---- The layout ----
    // The height of the bottom panel (list and editor) and the width of the list, as restored
    // on each refresh and saved when their splitters move.
    int EventsHeight() const { return m_eventsHeight; }
    // The panel as shown: never less than the shown editor's whole height.
    int ShownEventsHeight() const;
    int MinEventsHeight() const;
    int ListWidth() const { return m_listWidth; }
    // The bottom panel is hidden while the view is a miniature.
    bool EventsVisible() const { return m_isEventsVisible; }
    void Splitter1Moved(int eventsHeight);
    void Splitter2Moved(int listWidth);

    // ---- The table ----
    // "[a]", "[b]", "[a,b]" or empty.
    static std::string CropNoteMarks(const TCrop& crop);
    void FillNotes();
    const std::vector<std::string>& Notes() const { return FNotes; }
    int MaxCol() const { return FMaxCol; }
    int RowCount() const { return FRowCount; }
    // The table's callbacks: two header rows, a row per visible crop, the total, the notes.
    void GetHeaderCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetDataCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetTotalCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetFootNoteCell(RAdudIvaruv& sender, TReportCell& cell);
    // The plot group's single cell, owner-drawn.
    void GetPlotCell(RAdudIvaruv& sender, TReportCell& cell);
    // Prints the map into the plot cell: the plot on the cell's canvas, the events unemphasised.
    void DrawMapData(RAdudIvaruv& sender, TReportCellDraw& cell);

    // The widget: state changed; the map is to be repainted; the outline drawn (Erase false) or
    // erased over the map; the crop menu opened at the pointer.
    std::function<void()> onContentChanged;
    std::function<void()> OnRepaintMap;
    std::function<void(TXORLines& lines, bool erase)> OnRubberBand;
    std::function<void(int x, int y)> OnPopupMenu;
    // The hosted editor is about to go.
    std::function<void()> onFrameReleasing;

protected:
    bool FWedgeMode = false;

private:
    void selChange();
    void contentChanged();
    void repaintMap();
    bool isLocked() const;
    void outlineTo(const TRect& rect);
    void releaseFrame();
    void setUpPlot(TPlotFrame& plot);
    TCrop* cropOfRow(int row) const;
    void loadLayout();

    TPlotFrame* m_boundPlot = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    TCrop* FSelCrop = nullptr;
    TCrop* FCropOption = nullptr;
    TCropDragging FDragOption = TCropDragging::cdNone;
    TCropDragging FDragging = TCropDragging::cdNone;
    TLandMapDragStart m_dragStart;
    TRect FStartRect;
    TRect FDragRect;
    TLandMapSnaps m_snaps;
    std::unique_ptr<TFrameCropProperties> FFrame;
    std::unique_ptr<SuspendGuard> m_dragSuspend;
    bool FPaddockMode = false;
    int FRowCount = 0;
    std::vector<std::string> FNotes;
    int FMaxCol = 10;
    int m_eventsHeight = 116;
    int m_listWidth = 121;
    bool m_isEventsVisible = true;

    std::unique_ptr<TMenuPanel> m_menuPanel;
    PopupMenuModel m_mnuNewCrop;
    PopupMenuModel m_mnuCropNew;
    PopupMenuModel m_mnuCrop;
    TXORLines m_outline;
    bool m_isDuplicateEnabled = false;
    bool m_isDeleteEnabled = false;
};

// The crops screen as the feed wedge's detail screen.
class TFrameCrops1 : public TFrameCrops {
public:
    TFrameCrops1();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
