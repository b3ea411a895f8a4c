#pragma once

#include "Common/VerdanePersist.h"

#include <string_view>

class QSplitter;
class QWidget;

namespace verdane {

// A dialog's normal bounds, as the window layouts keep them.
class PersistedDialog : public PersistedWindow {
public:
    explicit PersistedDialog(QWidget& window) : m_window(window) {}
    WindowBounds bounds() const override;
    bool isMaximised() const override;
    void SetBounds(const WindowBounds& bounds) override;
    void setMaximised(bool maximised) override;

private:
    QWidget& m_window;
};

// The width of the last pane of a horizontal splitter, kept as a right-aligned panel.
class PersistedSplitterPane : public PersistedPanel {
public:
    explicit PersistedSplitterPane(QSplitter& splitter) : m_splitter(splitter) {}
    PanelAlign align() const override { return PanelAlign::Right; }
    int width() const override;
    int height() const override;
    void setWidth(int width) override;
    void setHeight(int) override {}

private:
    QSplitter& m_splitter;
};

// Moves the window to the middle of the screen it is on, keeping its size.
void CentreOnScreen(QWidget& window);

}  // namespace verdane
