#pragma once

#include "FakeHost.h"
#include "controls/model/MenuPanel.h"

#include <string>

namespace verdane::testing_support {

// A menu panel with fake hosts for itself and its surface, the shared drag state reset around
// it. At the default font size 8 a normal row is 17 pixels high; the first starts at y 1.
struct MenuPanelFixture {
    explicit MenuPanelFixture(int width = 200, int height = 300) {
        ResetMenuPanelDrag();
        panel.SetBounds(0, 0, width, height);
    }
    ~MenuPanelFixture() { ResetMenuPanelDrag(); }

    // Rows "R0", "R1", ... in the panel's colour.
    void addRows(int count) {
        for (int i = 0; i < count; ++i) panel.Add("R" + std::to_string(i));
    }
    // The middle of a laid-out row.
    int rowY(int index) {
        panel.Rebuild();
        return panel.GetItem(index).Frame().YMid();
    }
    void press(int x, int y, TShiftState shift = {ShiftKey::ssLeft},
               TMouseButton button = TMouseButton::mbLeft) {
        panel.Rebuild();
        panel.Inner().MouseDown({button, shift, x, y});
    }
    void move(int x, int y, TShiftState shift = {ShiftKey::ssLeft}) {
        panel.Inner().MouseMove({TMouseButton::mbLeft, shift, x, y});
    }
    void release(int x, int y, TShiftState shift = {}, TMouseButton button = TMouseButton::mbLeft) {
        panel.Inner().MouseUp({button, shift, x, y});
    }
    void click(int row, TShiftState held = {}) {
        TShiftState pressed = held;
        pressed.include(ShiftKey::ssLeft);
        const int y = rowY(row);
        press(50, y, pressed);
        release(50, y, held);
    }
    void key(std::uint16_t key, TShiftState shift = {}) { panel.Inner().KeyDown({key, shift, {}}); }
    // "0" and "1" for each row's selection, in order.
    std::string selection() const {
        std::string text;
        for (int i = 0; i < panel.Count(); ++i) text += panel.GetItem(i).Selected() ? '1' : '0';
        return text;
    }

    TMenuPanel panel;
    FakeHost panelHost{panel};
    FakeHost surfaceHost{panel.Inner()};
};

}  // namespace verdane::testing_support
