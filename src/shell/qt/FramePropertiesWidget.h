#pragma once

#include "shell/FrameProperties.h"
#include "shell/qt/FrameDisplayWidget.h"

namespace verdane {

class ControlWidget;

// The widget of a properties view: in the display panel, the view's back panel (black, with a
// one-pixel border), holding PanelFront, which fills it, with pnlToolBar3 (24 pixels, hidden)
// and PanelFrame1, on which a screen puts its cards and fields.
class FramePropertiesWidget : public FrameDisplayWidget {
public:
    explicit FramePropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FramePropertiesWidget() override;

    TFrameProperties& View() const;
    ControlWidget& PanelBack() const { return *m_back; }
    PanelWidget& PanelFront() const { return *m_front; }
    PanelWidget& pnlToolBar3() const { return *m_toolBar3; }
    PanelWidget& PanelFrame1() const { return *m_frame1; }

    // The display panel and the view in the properties face.
    void applyColors(const TVerdanePalette& palette) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ControlWidget* m_back;
    PanelWidget* m_front;
    PanelWidget* m_toolBar3;
    PanelWidget* m_frame1;
};

}  // namespace verdane
