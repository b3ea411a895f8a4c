#pragma once

#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Color.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class TCalendar;
class TCrop;
class TFarm;
class TFeed;
class TFeedWedge;
class TFWEvent;
class TFWHistory;
class TImageList;
class TNitrogen;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;

// One of the inspector's four action buttons as the widget shows it.
struct TWedgeActionButton {
    std::string Caption;
    std::string Hint;
    bool Enabled = false;
};

// The paddocks selected on the feed wedge's charts as one unit: their land state on view day 1,
// the merged history of the crops and nitrogen applications that hold them, the details of one
// such event (edited in place), and the actions that put them into a crop, close them for
// conservation, apply nitrogen or restore them to pasture. Owns its two grids and two menus; the
// plan, its wedge, paddocks and land events belong to the farm and are taken afresh at every
// refresh. While the view or its plan is locked no edit, action or delete changes anything.
class TFrameWedgePaddockInspector : public TFrameDisplay {
public:
    TFrameWedgePaddockInspector();
    ~TFrameWedgePaddockInspector() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFeedWedge* Wedge() const { return FWedge; }
    bool IsLocked() const;

    void Refresh() override;
    void UpdateButtons();
    void FillCropMenus();
    void AddCropClick(TFeed& feed);
    void pnlCropClick();
    void pnlConserveClick();
    void pnlNitrogenClick();
    void pnlPastureClick();
    // The view's "Print Preview..." command: the preview only, nothing queued.
    void btnPrintClick() override;
    // The pixel height of both bands of the state grid plus the margin above it.
    int GetGridHeight() const;

    RAdudIvaruv& FairReport1() const { return *m_fairReport1; }
    RAdudIvaruv& FairReportDetail() const { return *m_fairReportDetail; }
    PopupMenuModel& mnuNewCrop() { return m_mnuNewCrop; }
    PopupMenuModel& mnuNewCons() { return m_mnuNewCons; }
    TWedgeActionButton& btnCrop() { return m_buttons[0]; }
    TWedgeActionButton& btnCons() { return m_buttons[1]; }
    TWedgeActionButton& btnNitrogen() { return m_buttons[2]; }
    TWedgeActionButton& btnPasture() { return m_buttons[3]; }
    bool DetailVisible() const { return m_isDetailVisible; }
    const std::string& HeaderCaption2() const { return m_headerCaption2; }
    TColor HeaderFace2() const { return m_headerFace2; }
    TColor HeaderText2() const { return m_headerText2; }
    int ClientHeight() const { return m_clientHeight; }
    // The row of the event grid selected at the next refresh.
    int SelectedRow() const { return FSelectRow; }
    TCrop* DetailCrop() const { return FCrop; }
    TNitrogen* DetailNitrogen() const { return FNitrogen; }
    static constexpr int MarginHeight = 7;
    // The expand icons (not owned); the widget gives them, headless there are none.
    const TImageList* ImageListExpand = nullptr;

    // The grids' handlers.
    void GetStateCell(TReportCell& cell);
    void GetEventCell(TReportCell& cell);
    // The delete cell: painted, then the glyph 15 pixels left of its right edge, then the frame.
    void DrawEventCell(TReportCellDraw& cell);
    void EnterEventCell(int row);
    void ClickEventCell(int col, int row);
    void GetCropCell(TReportCell& cell);
    void GetNitrogenCell(TReportCell& cell);
    void CropAfterEdit(TReportCellEdit& cell);
    void NitrogenAfterEdit(TReportCellEdit& cell);

    // The widget: repaint after a change of state; pop a feed menu up under its button (0 "Into
    // Crop", 1 "Conserve").
    std::function<void()> onContentChanged;
    std::function<void(PopupMenuModel& menu, int button)> onPopupMenu;

private:
    TFWEvent* eventOfRow(int row) const;
    void runAction(const char* action, const std::string& element,
                   const std::function<void(TPaddock&, std::int32_t)>& change);
    void showDetail(TFWEvent& event);
    void contentChanged();
    // The setter's value from an edited cell; false (after saying so) when the text is not one.
    static bool typedNumber(TReportCellEdit& cell, double& value);
    std::int32_t runStart() const;
    std::int32_t runEnd() const;

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TFeedWedge* FWedge = nullptr;
    int FSelectRow = 1;
    int FLastRow = 4;
    int FLastDetailRow = 3;
    TCrop* FCrop = nullptr;
    TNitrogen* FNitrogen = nullptr;
    // The merged history as taken at the last refresh or action; owned by the wedge's list.
    TFWHistory* m_history = nullptr;
    std::unique_ptr<RAdudIvaruv> m_fairReport1;
    std::unique_ptr<RAdudIvaruv> m_fairReportDetail;
    PopupMenuModel m_mnuNewCrop;
    PopupMenuModel m_mnuNewCons;
    TWedgeActionButton m_buttons[4];
    bool m_isDetailVisible = false;
    std::string m_headerCaption2;
    TColor m_headerFace2 = clBtnFace;
    TColor m_headerText2 = clWindowText;
    int m_clientHeight = 0;
};

}  // namespace verdane
