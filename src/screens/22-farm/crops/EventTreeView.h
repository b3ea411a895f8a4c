#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TLandEvent;

// The flat list of the tree editors (a tree view without levels, lines or expand buttons, whole
// rows selected, the selection kept while the list has no focus): one row per land event with its
// text, the event as its data and an image. It paints each row's image and leaves the rest of the
// row to its owner's custom drawing; the Up and Down keys move the selection. The events belong
// to their lists; the owner rebuilds the nodes whenever the events change.
class TEventTreeView {
public:
    struct Node {
        std::string Text;
        TLandEvent* Data = nullptr;
        int ImageIndex = 0;
    };

    static constexpr int RowHeight = 18;
    static constexpr int ImageLeft = 2;
    static constexpr int ImageSize = 16;
    // The left edge of each row's text rectangle, right of the image.
    static constexpr int TextLeft = 20;

    void Clear();
    void Add(std::string text, TLandEvent* data, int imageIndex);
    int Count() const { return static_cast<int>(m_nodes.size()); }
    const Node& GetNode(int index) const { return m_nodes.at(static_cast<std::size_t>(index)); }
    // -1 for none.
    int Selected() const { return m_selected; }
    // An index outside the list selects nothing.
    void SetSelected(int index);
    TLandEvent* SelectedData() const;
    int IndexOf(const TLandEvent* data) const;
    bool Focused() const { return m_isFocused; }
    void SetFocused(bool value);
    // The row under a point of the list; -1 below the last row.
    int NodeAt(int y) const;
    // The rows' height together.
    int ContentHeight() const { return Count() * RowHeight; }

    // Paints every row over a list of that width: the window colour, the image, then the owner's
    // drawing over the row's text rectangle.
    void Paint(Canvas& canvas, int width) const;
    // The pictures: 0 for an event with an area, 1 for one without.
    static const TImageList& Images();
    // The owners' row background over the row's text rectangle widened to the list: the
    // highlight while the selected row has the focus, the button face while it has not, else
    // the window colour; then the font colour: black, or grey for an event drawn greyed, or the
    // highlight text on a focused selected row. The background mode is left transparent.
    void FillRow(Canvas& canvas, int index, const TRect& textRect, bool isGrey) const;

    // A left press selects the row under the pointer; every press goes on to OnMouseDown.
    void MouseDown(const MouseEvent& event);
    // Up and Down move the selection by one row, staying inside the list.
    void KeyDown(std::uint16_t key);
    void KeyUp(std::uint16_t key);

    // The owner's row drawing: the canvas, the row and its text rectangle.
    std::function<void(Canvas& canvas, int index, const TRect& textRect)> OnCustomDrawItem;
    std::function<void()> OnClick;
    std::function<void(const MouseEvent& event)> OnMouseDown;
    std::function<void(std::uint16_t key)> OnKeyUp;
    // The list is to be painted again.
    std::function<void()> OnChange;

private:
    void changed();

    std::vector<Node> m_nodes;
    int m_selected = -1;
    bool m_isFocused = false;
};

}  // namespace verdane
