#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <memory>

class QSplitter;

namespace verdane {

class EventPropertiesWidget;
class MenuPanelWidget;
class PanelButtonWidget;
class TFrameEvents;

// The widget of an event list: at the left pnlLeft with the mini tool bar (New, Delete) over the
// list, the splitter, and at the right pnlBack with pnlPlot, which holds the widget of the
// model's detail screen. The list, buttons and menu are the model's own plain controls; after
// each change of the model the widget shows what it holds.
class FrameEventsWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameEvents.
    explicit FrameEventsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameEventsWidget() override;

    TFrameEvents& Events() const;
    // The detail screen's widget; null while none shows.
    EventPropertiesWidget* DetailWidget() const { return m_detail; }
    void showModel();

    QWidget* pnlLeft;
    QWidget* pnlMiniToolBar;
    PanelButtonWidget* btnNew2;
    PanelButtonWidget* btnDelete2;
    MenuPanelWidget* MenuPanel1;
    QSplitter* Splitter1;
    QWidget* pnlBack;
    QWidget* pnlPlot;

private:
    EventPropertiesWidget* m_detail = nullptr;
};

}  // namespace verdane
