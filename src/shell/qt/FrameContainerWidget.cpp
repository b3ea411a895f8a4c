/*
 * Shows a container view as a bar of tab buttons above one visible tab. The constructor re-dresses
 * the bars that the display base has built, makes widgets for the tabs the view already has, and
 * then registers itself as the view's host, so later changes arrive through tabAdded, tabsClearing
 * and tabsShown. Tab widgets and button widgets sit in two parallel vectors, where position i
 * stands for tab i of the view. The view decides which tab is selected; this code only reparents
 * widgets to match.
 */
#include "shell/qt/FrameContainerWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QResizeEvent>

namespace verdane {

namespace {

ControlAlignLayout& alignLayoutOf(QWidget& widget) {
    // The widget must have no layout or one of this kind, since a QWidget takes only one layout.
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

}  // namespace

FrameContainerWidget::FrameContainerWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameContainer& container = View();
    pnlToolBar1().Panel().SetVisible(false);
    TCustomPanel& bar = pnlToolBar2().Panel();
    bar.SetHeight(28);
    bar.SetVisible(true);
    PanelFrameSubToolBar().control().SetVisible(false);
    m_close = new ControlWidget(container.btnClose(), &pnlToolBar2());
    alignLayoutOf(pnlToolBar2()).addWidget(m_close);
    alignLayoutOf(pnlDisplayBack());
    for (int i = 0; i < container.Count(); ++i) tabAdded(i);
    container.setContainerHost(this);
    // A call made by the base constructor would not reach this class's override, so the header is
    // hidden by this explicit call.
    headerChanged();
}

FrameContainerWidget::~FrameContainerWidget() {
    // Unregistering comes first, so the view cannot call back into a half-destroyed widget.
    View().setContainerHost(nullptr);
    // Tabs that are not selected have no parent, so Qt would not delete them with this widget.
    tabsClearing();
    delete m_close;
}

TFrameContainer& FrameContainerWidget::View() const {
    return static_cast<TFrameContainer&>(FrameDisplayWidget::View());
}

FrameDisplayWidget* FrameContainerWidget::TabWidget(int i) const {
    return i >= 0 && i < static_cast<int>(m_tabs.size()) ? m_tabs[static_cast<std::size_t>(i)]
                                                         : nullptr;
}

ControlWidget& FrameContainerWidget::TabButtonWidget(int i) const {
    return *m_buttons.at(static_cast<std::size_t>(i));
}

void FrameContainerWidget::headerChanged() {
    FrameDisplayWidget::headerChanged();
    HeaderPanel().SetVisible(false);
}

void FrameContainerWidget::tabAdded(int index) {
    TFrameContainer& container = View();
    auto* button = new ControlWidget(container.GetButton(index), &pnlToolBar2());
    // Tab buttons line up from the left before the close button.
    ControlAlignLayout& layout = alignLayoutOf(pnlToolBar2());
    // The layout keeps insertion order, so the close button is taken out and put back to stay
    // last.
    layout.removeWidget(m_close);
    layout.addWidget(button);
    layout.addWidget(m_close);
    button->show();
    m_buttons.push_back(button);
    // Appended without regard to index, so tabs must be added in index order for lookups to match.
    m_tabs.push_back(MakeBorrowingFrameWidget(container.GetFrame(index), nullptr));
}

void FrameContainerWidget::tabsClearing() {
    while (!m_tabs.empty()) {
        delete m_tabs.back();
        m_tabs.pop_back();
        delete m_buttons.back();
        m_buttons.pop_back();
    }
}

void FrameContainerWidget::tabsShown() {
    TFrameContainer& container = View();
    pnlToolBar2().Panel().SetColor(container.ToolBarColor());
    ControlAlignLayout& layout = alignLayoutOf(pnlDisplayBack());
    for (int i = 0; i < static_cast<int>(m_tabs.size()); ++i) {
        FrameDisplayWidget* tab = m_tabs[static_cast<std::size_t>(i)];
        if (i == container.SelIndex()) {
            if (tab->parentWidget() != &pnlDisplayBack()) {
                // Changing the parent hides a widget in Qt, hence the show() below even for a tab
                // shown before.
                tab->setParent(&pnlDisplayBack());
                layout.addWidget(tab);
                layout.setAlign(tab, PanelAlign::Client);
            }
            tab->show();
        } else if (tab->parentWidget() != nullptr) {
            layout.removeWidget(tab);
            tab->setParent(nullptr);
        }
    }
    layout.activate();
}

void FrameContainerWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    View().Resize(width());
}

}  // namespace verdane
