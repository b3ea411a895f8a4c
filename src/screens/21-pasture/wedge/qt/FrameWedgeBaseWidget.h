#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QLabel;
class QSplitter;

namespace verdane {

class FrameDisplayWidget;
class MenuPanelWidget;
class PanelButtonWidget;
class TFrameWedgeBase;
struct TWedgeToolBar;

// The widget of a feed wedge master-detail screen: at the left the list header, the three tool
// bars (each shown only when the model shows it) and the list; the bevelled splitter; at the
// right pnlClient with the widget of the model's detail screen. The buttons, list and menus are
// the model's plain controls; after each change the widget shows what the model holds.
class FrameWedgeBaseWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedgeBase.
    explicit FrameWedgeBaseWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeBaseWidget() override;

    TFrameWedgeBase& Base() const;
    FrameDisplayWidget* DetailWidget() const { return m_detail; }
    void showModel();

    QSplitter* Splitter2;
    QWidget* pnlLeft1;
    QLabel* pnlHeader1;
    QWidget* pnlToolBars[3];
    PanelButtonWidget* toolBarButtons[3][3];
    QLabel* lblNoEdit1;
    MenuPanelWidget* MenuPanel1;
    QWidget* pnlClient;

private:
    QWidget* makeToolBar(TWedgeToolBar& bar, int index);
    FrameDisplayWidget* m_detail = nullptr;
};

}  // namespace verdane
