#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <string>
#include <vector>

class QLabel;

namespace verdane {

class MenuPanelWidget;
class PanelButtonWidget;
class BevelPanelWidget;
class PanelWidget;
class ReportGridWidget;
class SplitterWidget;
class TCoverPoint;
class TDatePanel;
class TFrameCoverEvent;
class TFrameCoverEvents;
class TNumPanel;

// The widget of the cover measurements list: at the left pnlLeft with the measurement list
// (MenuPanel1) above the New and Delete buttons, a splitter, and pnlPlot holding the widget of
// the selected measurement's detail view.
class FrameCoverEventsWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameCoverEvents.
    explicit FrameCoverEventsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCoverEventsWidget() override;

    TFrameCoverEvents& Events() const;
    PanelWidget& pnlLeft() const { return *m_left; }
    MenuPanelWidget& MenuPanel1() const { return *m_menu; }
    PanelButtonWidget& btnNew() const { return *m_new; }
    PanelButtonWidget& btnDelete() const { return *m_delete; }
    SplitterWidget& Splitter1() const { return *m_splitter; }
    PanelWidget& pnlPlot() const { return *m_plot; }
    // Null while no measurement is selected.
    FrameDisplayWidget* SubFrameWidget() const { return m_subFrame; }

private:
    void showList();
    void ShowSubFrame();

    PanelWidget* m_left = nullptr;
    MenuPanelWidget* m_menu = nullptr;
    PanelWidget* m_buttons = nullptr;
    PanelButtonWidget* m_new = nullptr;
    PanelButtonWidget* m_delete = nullptr;
    SplitterWidget* m_splitter = nullptr;
    PanelWidget* m_plot = nullptr;
    FrameDisplayWidget* m_subFrame = nullptr;
    // The points and captions the list was last filled with.
    std::vector<TCoverPoint*> m_shownPoints;
    std::vector<std::string> m_shownCaptions;
    bool m_isFilling = false;
};

// The widget of one cover measurement: the centred PanelBack with the event header (edtDate,
// lblEventSource, pnlFarmIQ), the average cover field edtCover with its origin label lblSource,
// the "Add by Paddock..." link and, at farm level, the per-block table FairReport1.
class FrameCoverEventWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameCoverEvent.
    explicit FrameCoverEventWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCoverEventWidget() override;

    TFrameCoverEvent& Event() const;
    PanelWidget& PanelBack() const { return *m_back; }
    BevelPanelWidget& pnlEventHeader() const { return *m_header; }
    TDatePanel& edtDate() const { return *m_date; }
    QLabel& lblEventSource() const { return *m_eventSource; }
    PanelWidget& pnlFarmIQ() const { return *m_logo; }
    TNumPanel& edtCover() const { return *m_cover; }
    QLabel& lblSource() const { return *m_source; }
    QLabel& lblAddByPaddock() const { return *m_addByPaddock; }
    ReportGridWidget& FairReport1() const { return *m_table; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showEvent();
    void placeBlock();

    PanelWidget* m_back = nullptr;
    BevelPanelWidget* m_header = nullptr;
    TDatePanel* m_date = nullptr;
    QLabel* m_eventSource = nullptr;
    PanelWidget* m_logo = nullptr;
    TNumPanel* m_cover = nullptr;
    QLabel* m_source = nullptr;
    QLabel* m_addByPaddock = nullptr;
    ReportGridWidget* m_table = nullptr;
    bool m_isShowing = false;
};

}  // namespace verdane
