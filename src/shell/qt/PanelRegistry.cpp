/*
 * Keeps the list of side panels that show shelved views in one pane, and lays the pane out again
 * after panels are added or removed. AddPanel makes the view, its widget and the panel around
 * them; removal goes through freePanel, at once or deferred when the panel's own close box asked
 * for it. List order is stacking order, and LayoutPanels rebuilds the pane from it. Without a
 * parent pane nothing is added or laid out.
 */
#include "shell/qt/PanelRegistry.h"

#include "Common/UndoObject.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/Splitter.h"
#include "shell/FrameDisplay.h"
#include "shell/SidePanelLayout.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ViewPanel.h"

#include <algorithm>
#include <memory>

namespace verdane {

namespace {

std::unique_ptr<TPanelRegistry>& panelRegistryInstance() {
    static std::unique_ptr<TPanelRegistry> instance;
    return instance;
}

ControlAlignLayout& paneLayout(QWidget& pane) {
    // A widget takes one layout, so an existing one is reused. A new one installs itself through
    // its parent argument and belongs to the pane.
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(pane.layout())) return *layout;
    return *new ControlAlignLayout(&pane);
}

}  // namespace

TPanelRegistry::TPanelRegistry() = default;

// Panels exist only in a pane, which frees the ones still listed.
TPanelRegistry::~TPanelRegistry() = default;

TViewPanel* TPanelRegistry::AddPanel(const TFrameDisplayClass& viewClass) {
    // Callers must expect null: until a pane is set, no view or widget is made.
    if (m_parentPanel == nullptr) return nullptr;
    auto* panel = new TViewPanel();
    FrameDisplayWidget* frame = MakeFrameWidget(viewClass.Create(), panel);
    TFrameDisplay& view = frame->View();
    view.SetIsShelved(true);
    view.SetShowPopout(false);
    view.SetShowCloseBox(true);
    view.OnCloseBox = [this](TViewFrame& sender) { ClosePanel(sender); };
    panel->SetFrame(frame);
    panel->setParent(m_parentPanel);
    panel->Panel().SetColor(m_parentPanel->Panel().Color());
    m_panels.push_back(panel);
    LayoutPanels();
    return panel;
}

void TPanelRegistry::freePanel(TViewPanel* panel, bool isLater) {
    // Taken off the list first, so that a refresh or layout run from here on no longer reaches a
    // panel that is going away.
    m_panels.erase(std::remove(m_panels.begin(), m_panels.end(), panel), m_panels.end());
    panel->View().TidyUp();
    if (!isLater) {
        delete panel;
        return;
    }
    // Its close box is running: the handler stays until the panel goes.
    // Out of the pane now; freed once the event that closed it is done.
    if (m_parentPanel != nullptr) {
        paneLayout(*m_parentPanel).removeWidget(panel);
        paneLayout(*m_parentPanel).removeWidget(&panel->Splitter());
    }
    // Until it is deleted the panel remains a child of the pane, so it must be hidden or it would
    // stay visible outside the layout's control.
    panel->hide();
    panel->Splitter().hide();
    panel->deleteLater();
}

void TPanelRegistry::ClosePanel(TViewFrame& sender) {
    for (TViewPanel* panel : m_panels) {
        // The close box reports its view, so the panel is found by the view's address. A sender
        // that is not listed changes nothing.
        if (&panel->View() != &sender) continue;
        freePanel(panel, true);
        LayoutPanels();
        // The loop must end here, because freePanel erased from m_panels and its iterators are no
        // longer valid.
        return;
    }
}

void TPanelRegistry::ClosePanelsFor(const TUndoObject* object) {
    // Loops over a copy, since freePanel erases from m_panels. Panels are deleted at once here, so
    // this must not be called from an event handler of a panel it may close.
    const std::vector<TViewPanel*> panels = m_panels;
    for (TViewPanel* panel : panels) {
        const TUndoObject* shown = panel->View().SelObject();
        // A panel whose view has no selected object stays open.
        if (shown && shown->GetIsDescendantOf(object)) freePanel(panel, false);
    }
    LayoutPanels();
}

void TPanelRegistry::Refresh() {
    for (TViewPanel* panel : m_panels) panel->View().Refresh();
}

// Each pass removes the last panel, which ends the loop; the layout call then finds an empty list
// and hides the pane and its splitter.
void TPanelRegistry::Clear() {
    while (!m_panels.empty()) freePanel(m_panels.back(), false);
    LayoutPanels();
}

void TPanelRegistry::LayoutPanels() {
    if (m_parentPanel == nullptr) return;
    const bool isAny = !m_panels.empty();
    m_parentPanel->Panel().SetVisible(isAny);
    if (m_parentSplitter != nullptr) m_parentSplitter->setVisible(isAny);
    if (!isAny) return;

    ControlAlignLayout& layout = paneLayout(*m_parentPanel);
    // One place for each panel, in list order: the loop below uses the same index for both.
    const std::vector<SidePanelPlace> places = LayOutSidePanels(
        m_parentPanel->Panel().AlignRect().Height(), static_cast<int>(m_panels.size()));
    // The pane stacks its children in the order they are added: each splitter, then its panel.
    for (TViewPanel* panel : m_panels) {
        // Everything is taken out before anything is added back. Adding appends, so panels left in
        // would keep their old positions and the stack would not follow the list.
        layout.removeWidget(&panel->Splitter());
        layout.removeWidget(panel);
    }
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        TViewPanel& panel = *m_panels[i];
        const SidePanelPlace& place = places[i];
        SplitterWidget& splitter = panel.Splitter();
        if (place.HasSplitter) {
            if (splitter.parentWidget() != m_parentPanel) splitter.setParent(m_parentPanel);
            splitter.Splitter().SetTop(place.SplitterTop);
            layout.addWidget(&splitter);
            // setParent hides a widget, so a splitter that has just moved into the pane needs this
            // to appear.
            splitter.show();
        } else if (splitter.parentWidget() != nullptr) {
            splitter.setParent(nullptr);
        }
        TCustomPanel& face = panel.Panel();
        face.SetAlign(place.FillsRest ? PanelAlign::Client : PanelAlign::Top);
        // A Client panel takes the height that is left over, so only Top panels are given one.
        if (!place.FillsRest) face.SetHeight(place.Height);
        layout.addWidget(&panel);
        panel.show();
    }
    // Applies the new geometry now instead of waiting for the event loop.
    layout.activate();
}

// Made on first use, and again on the first use after ResetPanelRegistry. A reference must not be
// kept across a reset, which destroys the registry it points to.
TPanelRegistry& PanelRegistry() {
    std::unique_ptr<TPanelRegistry>& instance = panelRegistryInstance();
    if (!instance) instance = std::make_unique<TPanelRegistry>();
    return *instance;
}

void ResetPanelRegistry() {
    panelRegistryInstance().reset();
}

}  // namespace verdane
