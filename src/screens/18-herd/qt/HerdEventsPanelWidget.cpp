/*
 * Hosts the event views at the bottom of a page, under a splitter, and keeps one widget per view
 * it has shown. Pages call showPanel for size and visibility and showView to pick the content. The
 * widgets borrow their views, so a page must call releaseViews before those views go away.
 */
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/Splitter.h"
#include "shell/FrameDisplay.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

ControlAlignLayout& alignLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

}  // namespace

HerdEventsPanelWidget::HerdEventsPanelWidget(FrameDisplayWidget& page,
                                             std::function<void(int height)> onMoved)
    : PanelWidget(&page.pnlDisplayBack()), m_onMoved(std::move(onMoved)) {
    Panel().SetAlign(PanelAlign::Bottom);
    Panel().SetBevelOuter(TPanelBevel::bvNone);
    ControlAlignLayout& back = alignLayoutOf(page.pnlDisplayBack());
    // Bottom children stack from the bottom in the order added: the splitter sits above.
    back.addWidget(this);
    m_splitter = new SplitterWidget(&page.pnlDisplayBack());
    m_splitter->Splitter().SetAlign(PanelAlign::Bottom);
    // Reports this panel's height after the move, not the splitter's position; an empty callback
    // is allowed.
    m_splitter->Splitter().OnMoved = [this](TSplitter&) {
        if (m_onMoved) m_onMoved(Panel().Height());
    };
    back.addWidget(m_splitter);
    alignLayoutOf(*this);
}

HerdEventsPanelWidget::~HerdEventsPanelWidget() {
    releaseViews();
}

// Deletes the widgets now instead of leaving them to the parent's destructor. Clearing the list
// makes a second call harmless, as when a page has called it before this destructor runs.
void HerdEventsPanelWidget::releaseViews() {
    for (const auto& entry : m_widgets) delete entry.second;
    m_widgets.clear();
}

FrameDisplayWidget* HerdEventsPanelWidget::widgetOf(const TFrameDisplay& view) const {
    for (const auto& [shown, widget] : m_widgets)
        if (shown == &view) return widget;
    return nullptr;
}

// Creates a view's widget on first use and afterwards only toggles visibility: showing A, B and A
// again makes two widgets, not three. Null matches no entry, so everything is hidden.
void HerdEventsPanelWidget::showView(TFrameDisplay* view) {
    if (view && !widgetOf(*view)) {
        FrameDisplayWidget* widget = MakeBorrowingFrameWidget(*view, this);
        ControlAlignLayout& layout = alignLayoutOf(*this);
        layout.addWidget(widget);
        layout.setAlign(widget, PanelAlign::Client);
        m_widgets.emplace_back(view, widget);
    }
    for (const auto& [shown, widget] : m_widgets) widget->setVisible(shown == view);
}

// Setters are called only on a real change, and the splitter follows the panel so that it is not
// left alone on the page.
void HerdEventsPanelWidget::showPanel(bool isShown, int height) {
    if (Panel().Height() != height) Panel().SetHeight(height);
    if (Panel().Visible() != isShown) Panel().SetVisible(isShown);
    if (m_splitter->Splitter().Visible() != isShown) m_splitter->Splitter().SetVisible(isShown);
}

}  // namespace verdane
