#include "controls/model/Control.h"

#include <algorithm>

namespace verdane {

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds{left, top, left + std::max(width, 0), top + std::max(height, 0)};
    if (bounds == m_bounds) return;
    const bool isResized = bounds.Width() != Width() || bounds.Height() != Height();
    m_bounds = bounds;
    notifyHost();
    if (isResized) Resize();
}

void TControl::SetVisible(bool value) {
    if (value == m_isVisible) return;
    m_isVisible = value;
    notifyHost();
}

void TControl::SetEnabled(bool value) {
    if (value == m_isEnabled) return;
    m_isEnabled = value;
    notifyHost();
    Invalidate();
}

void TControl::SetAlign(PanelAlign value) {
    if (value == m_align) return;
    m_align = value;
    notifyHost();
}

void TControl::SetHint(const std::string& value) {
    if (value == m_hint) return;
    m_hint = value;
    notifyHost();
}

void TControl::SetShowHint(bool value) {
    if (value == m_isHintShown) return;
    m_isHintShown = value;
    notifyHost();
}

void TControl::Invalidate() {
    if (m_host != nullptr) m_host->invalidate();
}

void TControl::Resize() {
    if (OnResize) OnResize(*this);
}

void TControl::notifyHost() {
    if (m_host != nullptr) m_host->controlChanged();
}

}  // namespace verdane
