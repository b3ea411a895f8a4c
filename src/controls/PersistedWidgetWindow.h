#pragma once

#include "Common/VerdanePersist.h"

class QWidget;

namespace verdane {

// A top-level widget as the settings store keeps its layout: its normal bounds (its geometry
// while it has none) and whether it is maximised. Restoring never takes a maximised window back
// to normal. Does not own the widget.
class PersistedWidgetWindow final : public PersistedWindow {
public:
    explicit PersistedWidgetWindow(QWidget& window) : m_window(window) {}
    WindowBounds bounds() const override;
    bool isMaximised() const override;
    void SetBounds(const WindowBounds& bounds) override;
    void setMaximised(bool maximised) override;

private:
    QWidget& m_window;
};

}  // namespace verdane
