#pragma once

#include "Common/VerdanePersist.h"

namespace verdane {

// The events panel below a page's table: a bottom-aligned panel whose height the page keeps in
// a number of its own and the layout store keeps by a name.
class PersistedEventsPanel final : public PersistedPanel {
public:
    explicit PersistedEventsPanel(int& height) : m_height(height) {}
    PanelAlign align() const override { return PanelAlign::Bottom; }
    int width() const override { return 0; }
    int height() const override { return m_height; }
    void setWidth(int) override {}
    void setHeight(int height) override { m_height = height; }

private:
    int& m_height;
};

}  // namespace verdane
