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
class TNitrogen;
class TFarm;
class TFarmContext;
class TFrameNitrogenProperties;
class TPastoralBlock;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;

// The nitrogen applications of one pastoral block on its land map, as the crops screen shows
// crops, with the part of the block out of pasture hatched period by period; below it the list
// of the block's applications and the property editor of the selected one. Owns the list, the
// menus, the snap lists and the editor; the block and its applications belong to the farm. A
// drag holds the application's change notification with one guard until it ends. Painting never
// writes to the model.
class TFrameNitrogen : public TFramePlotReport, public WedgePaddockModeDetail {
public:
    TFrameNitrogen();
    ~TFrameNitrogen() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void RefreshColor() override;
    // After the inherited switch of the grid's group, the widget shows the map for "Plot" and
    // the grid for "Table".
    void SubButtonClick() override;
    void TidyUp() override;

    TPastoralBlock* Block() const { return FBlock; }
    TNitrogen* SelNitrogen() const { return FSelNitrogen; }
    void SetSelNitrogen(TNitrogen* nitrogen) { FSelNitrogen = nitrogen; }
    bool PaddockMode() const { return FPaddockMode; }
    void SetPaddockMode(bool on) override { FPaddockMode = on; }
    bool WedgeMode() const { return FWedgeMode; }
    std::function<void(TFrameDisplay& sender)> OnSelChange;

    // ---- The list, the menu and the commands ----
    TMenuPanel& MenuPanel1() const { return *m_menuPanel; }
    PopupMenuModel& mnuNitrogen() { return m_mnuNitrogen; }
    bool DuplicateEnabled() const { return m_isDuplicateEnabled; }
    bool DeleteEnabled() const { return m_isDeleteEnabled; }
    TFrameNitrogenProperties* Frame() const { return FFrame.get(); }
    void FillNitrogenList();
    void ShowNitrogenProperties();
    void MenuPanel1Select(TMenuPanelItem& item);
    // An application with the model's defaults over the middle quarter of the block (in paddock
    // mode on the paddocks chosen on the paddock map, from today; cancelling it adds nothing and
    // logs nothing).
    void NewNitrogen();
    void DuplicateNitrogen();
    void DeleteNitrogen();

    // ---- The map ----
    // Binds another plot frame (the widget's map panel's, which outlives the view's use of it)
    // and sets it up; null binds the view's own again. The map draws and drags on the bound one.
    void BindPlot(TPlotFrame* plot);
    TPlotFrame& MapPlot() const { return m_boundPlot ? *m_boundPlot : Plot(); }
    TLandMapScale MapScale() const;
    // The pasture area of every display period, in period order.
    std::vector<float> PastureAreas() const;
    void PlotPanel1Paint(Canvas& ACanvas, const TRect& ARect);
    void DrawNitrogens(Canvas& ACanvas, bool printing);
    void DrawNitrogen(Canvas& ACanvas, TNitrogen& nitrogen, bool printing);
    void PlotPanel1MouseDown(const MouseEvent& event);
    void PlotPanel1MouseMove(const MouseEvent& event);
    void PlotPanel1MouseUp(const MouseEvent& event);
    void PlotPanel1EnterAndExit();
    void PlotPanel1KeyDown(const KeyEvent& key);
    void EndDrag();
    TCropDragging Dragging() const { return FDragging; }
    TCropDragging DragOption() const { return FDragOption; }
    TNitrogen* CropOption() const { return FCropOption; }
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
    void FillNotes();
    const std::vector<std::string>& Notes() const { return FNotes; }
    int MaxCol() const { return FMaxCol; }
    int RowCount() const { return FRowCount; }
    // The table's callbacks: two header rows, a row per visible application, the total, the note.
    void GetHeaderCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetDataCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetTotalCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetFootNoteCell(RAdudIvaruv& sender, TReportCell& cell);
    // The plot group's single cell, owner-drawn.
    void GetPlotCell(RAdudIvaruv& sender, TReportCell& cell);
    // Prints the map into the plot cell: the plot on the cell's canvas, the events unemphasised.
    void DrawMapData(RAdudIvaruv& sender, TReportCellDraw& cell);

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
    void drawCropArea(Canvas& ACanvas);
    TNitrogen* nitrogenOfRow(int row) const;
    void setUpPlot(TPlotFrame& plot);
    void loadLayout();

    TPlotFrame* m_boundPlot = nullptr;

    TPastoralBlock* FBlock = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    TNitrogen* FSelNitrogen = nullptr;
    TNitrogen* FCropOption = nullptr;
    TCropDragging FDragOption = TCropDragging::cdNone;
    TCropDragging FDragging = TCropDragging::cdNone;
    TLandMapDragStart m_dragStart;
    TRect FStartRect;
    TRect FDragRect;
    TLandMapSnaps m_snaps;
    std::unique_ptr<TFrameNitrogenProperties> FFrame;
    std::unique_ptr<SuspendGuard> m_dragSuspend;
    bool FPaddockMode = false;
    int FRowCount = 0;
    std::vector<std::string> FNotes;
    int FMaxCol = 7;
    int m_eventsHeight = 190;
    int m_listWidth = 137;
    bool m_isEventsVisible = true;

    std::unique_ptr<TMenuPanel> m_menuPanel;
    PopupMenuModel m_mnuNitrogen;
    TXORLines m_outline;
    bool m_isDuplicateEnabled = false;
    bool m_isDeleteEnabled = false;
};

// The nitrogen screen as the feed wedge's detail screen.
class TFrameNitrogen1 : public TFrameNitrogen {
public:
    TFrameNitrogen1();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
