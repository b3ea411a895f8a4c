#pragma once

#include <vector>

class QWidget;

namespace verdane {

class PanelWidget;
class TUndoObject;
class TViewFrame;
class TViewPanel;
struct TFrameDisplayClass;

// The side view panels, top to bottom in the main window's side pane, and their layout: the
// pane and its splitter show only while there are panels, which share the pane's height, the
// last filling the rest. The registry frees the panels it removes; panels still listed go with
// the pane, which must not go before the registry is cleared or freed.
class TPanelRegistry {
public:
    TPanelRegistry();
    ~TPanelRegistry();
    TPanelRegistry(const TPanelRegistry&) = delete;
    TPanelRegistry& operator=(const TPanelRegistry&) = delete;

    // Not owned; null until the main window sets them.
    PanelWidget* ParentPanel() const { return m_parentPanel; }
    void SetParentPanel(PanelWidget* pane) { m_parentPanel = pane; }
    QWidget* ParentSplitter() const { return m_parentSplitter; }
    void SetParentSplitter(QWidget* splitter) { m_parentSplitter = splitter; }

    // Null, making nothing, without a pane. Otherwise a new panel in the pane holding a shelved
    // view of the class with its pop-out hidden and its close box closing the panel; the caller
    // sets the view's object and unit, refreshes its title and shows it.
    TViewPanel* AddPanel(const TFrameDisplayClass& viewClass);
    // The close box of a view: its panel leaves and is freed once the click is done.
    void ClosePanel(TViewFrame& sender);
    // Frees every panel whose view shows the object or something inside it.
    void ClosePanelsFor(const TUndoObject* object);
    void Refresh();
    void Clear();
    // Lays the panels out in the pane.
    void LayoutPanels();

    int Count() const { return static_cast<int>(m_panels.size()); }
    TViewPanel& GetPanel(int index) const { return *m_panels.at(static_cast<std::size_t>(index)); }

private:
    void freePanel(TViewPanel* panel, bool isLater);

    std::vector<TViewPanel*> m_panels;
    PanelWidget* m_parentPanel = nullptr;
    QWidget* m_parentSplitter = nullptr;
};

// The process's one panel registry, made on first use.
TPanelRegistry& PanelRegistry();
// Frees the registry and the panels it still lists (program end, tests).
void ResetPanelRegistry();

}  // namespace verdane
