#pragma once

#include "shell/FrameContainer.h"
#include "shell/qt/FrameDisplayWidget.h"

#include <vector>

namespace verdane {

class ControlWidget;

// The widget of a container: no header and no first tool bar; the second tool bar, 28 pixels
// high, holds the tab buttons from the left and the close button at the right. Each tab view has
// a widget of its own, parented to the display panel while its tab is chosen and to nothing
// otherwise.
class FrameContainerWidget : public FrameDisplayWidget, public FrameContainerHost {
public:
    explicit FrameContainerWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameContainerWidget() override;

    TFrameContainer& View() const;
    // Null while its tab has not been added.
    FrameDisplayWidget* TabWidget(int i) const;
    ControlWidget& TabButtonWidget(int i) const;
    ControlWidget& btnCloseWidget() const { return *m_close; }

    void headerChanged() override;
    void tabAdded(int index) override;
    void tabsClearing() override;
    void tabsShown() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<FrameDisplayWidget*> m_tabs;
    std::vector<ControlWidget*> m_buttons;
    ControlWidget* m_close;
};

}  // namespace verdane
