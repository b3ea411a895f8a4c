#include "controls/model/AlignLayout.h"

#include "controls/model/Control.h"

#include <algorithm>

namespace verdane {

void AlignLayout(const TRect& client, std::vector<AlignedChild>& children) {
    TRect rest = client;
    const auto each = [&](PanelAlign align, auto place) {
        for (AlignedChild& child : children)
            if (child.Visible && child.Align == align) place(child);
    };
    each(PanelAlign::Top, [&](AlignedChild& child) {
        const int h = child.Bounds.Height();
        child.Bounds = {rest.Left, rest.Top, rest.Right, rest.Top + h};
        rest.Top += h;
    });
    each(PanelAlign::Bottom, [&](AlignedChild& child) {
        const int h = child.Bounds.Height();
        child.Bounds = {rest.Left, rest.Bottom - h, rest.Right, rest.Bottom};
        rest.Bottom -= h;
    });
    each(PanelAlign::Left, [&](AlignedChild& child) {
        const int w = child.Bounds.Width();
        child.Bounds = {rest.Left, rest.Top, rest.Left + w, std::max(rest.Top, rest.Bottom)};
        rest.Left += w;
    });
    each(PanelAlign::Right, [&](AlignedChild& child) {
        const int w = child.Bounds.Width();
        child.Bounds = {rest.Right - w, rest.Top, rest.Right, std::max(rest.Top, rest.Bottom)};
        rest.Right -= w;
    });
    each(PanelAlign::Client, [&](AlignedChild& child) {
        child.Bounds = {rest.Left, rest.Top, std::max(rest.Left, rest.Right),
                        std::max(rest.Top, rest.Bottom)};
    });
}

void AlignControls(const TRect& client, const std::vector<TControl*>& controls) {
    std::vector<AlignedChild> children;
    children.reserve(controls.size());
    for (const TControl* control : controls)
        children.push_back({control->Align(), control->Visible(), control->BoundsRect()});
    AlignLayout(client, children);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TRect& b = children[i].Bounds;
        controls[i]->SetBounds(b.Left, b.Top, b.Width(), b.Height());
    }
}

}  // namespace verdane
