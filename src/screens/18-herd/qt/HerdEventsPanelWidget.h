#pragma once

#include "controls/PanelWidget.h"

#include <functional>
#include <utility>
#include <vector>

namespace verdane {

class FrameDisplayWidget;
class SplitterWidget;
class TFrameDisplay;

// The events panel of a herd page: aligned to the bottom of the page's display panel, below a
// splitter, showing the widget of one of the views the page embeds there (made on first use,
// borrowing the view, which the page owns). Dragging the splitter reports the panel's height.
class HerdEventsPanelWidget : public PanelWidget {
public:
    HerdEventsPanelWidget(FrameDisplayWidget& page, std::function<void(int height)> onMoved);
    ~HerdEventsPanelWidget() override;

    SplitterWidget& Splitter1() const { return *m_splitter; }
    // The view's widget shows and the others hide; null hides them all.
    void showView(TFrameDisplay* view);
    // The widget of an embedded view; null until it was first shown.
    FrameDisplayWidget* widgetOf(const TFrameDisplay& view) const;
    // The panel's height and visibility; the splitter follows its visibility.
    void showPanel(bool isShown, int height);
    // Frees the embedded views' widgets; the page calls it before its view, which owns the
    // embedded views, goes.
    void releaseViews();

private:
    SplitterWidget* m_splitter;
    std::function<void(int)> m_onMoved;
    std::vector<std::pair<const TFrameDisplay*, FrameDisplayWidget*>> m_widgets;
};

}  // namespace verdane
