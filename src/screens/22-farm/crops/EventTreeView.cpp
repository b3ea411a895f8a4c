/*
 * Keeps a flat list of event rows with one selection, and paints it on a canvas. Input handlers
 * turn presses and keys into a selection, and changes to rows, selection or focus raise OnChange
 * so that the host can repaint. Paint draws the background and image of each row, then hands the
 * text to OnCustomDrawItem, whose handler can call FillRow for the matching colours.
 */
#include "screens/22-farm/crops/EventTreeView.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

#include <algorithm>
#include <utility>

namespace verdane {

namespace {

// A framed square: green for an event with an area, grey for one without.
class EventTreeImageList : public TImageList {
public:
    // Index 1 gives the grey square; any other index gives the green one.
    Bitmap GetBitmap(int index) const override {
        Bitmap picture(TEventTreeView::ImageSize, TEventTreeView::ImageSize);
        BitmapCanvas canvas(picture);
        canvas.brush().Color = clWhite;
        canvas.fillRect({0, 0, TEventTreeView::ImageSize, TEventTreeView::ImageSize});
        canvas.brush().Color = index == 1 ? RGB(192, 192, 192) : RGB(153, 204, 153);
        canvas.pen().Color = index == 1 ? clGray : clBlack;
        canvas.rectangle({3, 3, 13, 13});
        return picture;
    }
};

}  // namespace

// The selection is dropped with the rows, since its index would otherwise point past the end of
// the list.
void TEventTreeView::Clear() {
    m_nodes.clear();
    m_selected = -1;
    changed();
}

// The event pointer is stored without taking ownership, and adding a row leaves the selection
// alone.
void TEventTreeView::Add(std::string text, TLandEvent* data, int imageIndex) {
    m_nodes.push_back({std::move(text), data, imageIndex});
    changed();
}

// OnChange is raised even when the index stays the same.
void TEventTreeView::SetSelected(int index) {
    m_selected = index >= 0 && index < Count() ? index : -1;
    changed();
}

TLandEvent* TEventTreeView::SelectedData() const {
    return m_selected >= 0 ? m_nodes[static_cast<std::size_t>(m_selected)].Data : nullptr;
}

int TEventTreeView::IndexOf(const TLandEvent* data) const {
    for (int i = 0; i < Count(); ++i)
        if (m_nodes[static_cast<std::size_t>(i)].Data == data) return i;
    return -1;
}

void TEventTreeView::SetFocused(bool value) {
    if (value == m_isFocused) return;
    m_isFocused = value;
    changed();
}

int TEventTreeView::NodeAt(int y) const {
    // Tested before dividing, because integer division rounds towards zero: -5 / 18 would be 0 and
    // hit the first row. A y of 40 gives row 2.
    if (y < 0) return -1;
    const int row = y / RowHeight;
    return row < Count() ? row : -1;
}

const TImageList& TEventTreeView::Images() {
    static const EventTreeImageList images;
    return images;
}

void TEventTreeView::Paint(Canvas& canvas, int width) const {
    for (int i = 0; i < Count(); ++i) {
        // Restores the canvas after each row, so colours and modes set by the owner's drawing do
        // not leak into the next.
        const CanvasStateGuard state(canvas);
        const int top = i * RowHeight;
        canvas.brush().Color = clWindow;
        canvas.brush().Style = BrushStyle::Solid;
        canvas.fillRect({0, top, width, top + RowHeight});
        const Node& node = m_nodes[static_cast<std::size_t>(i)];
        // Centres the image in the row: (18 - 16) / 2 leaves one pixel above it.
        canvas.drawTransparent(ImageLeft, top + (RowHeight - ImageSize) / 2,
                               Images().GetBitmap(node.ImageIndex));
        const TRect textRect{TextLeft, top, width, top + RowHeight};
        if (OnCustomDrawItem) {
            OnCustomDrawItem(canvas, i, textRect);
        } else {
            canvas.setBackgroundMode(BackgroundMode::Transparent);
            canvas.textOut(textRect.Left + 2, top + 1, node.Text);
        }
    }
}

void TEventTreeView::FillRow(Canvas& canvas, int index, const TRect& textRect, bool isGrey) const {
    const bool isSelected = index == m_selected;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = !isSelected ? clWindow : m_isFocused ? clHighlight : clBtnFace;
    canvas.fillRect(textRect);
    // Selection with focus wins over grey, so a greyed event shows highlight text there; selected
    // without focus, it stays grey.
    canvas.font().Color = isSelected && m_isFocused ? clHighlightText
                          : isGrey                  ? clGrayText
                                                    : clBlack;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
}

void TEventTreeView::MouseDown(const MouseEvent& event) {
    if (event.Button == TMouseButton::mbLeft) {
        const int row = NodeAt(event.Y);
        if (row >= 0) {
            // Selects before OnClick, so the handler sees the new row. A press below the last row
            // keeps the old selection.
            SetSelected(row);
            if (OnClick) OnClick();
        }
    }
    if (OnMouseDown) OnMouseDown(event);
}

// With nothing selected (-1), either key picks row 0: Up clamps -2 to 0, and Down steps from -1 to
// 0. The early return keeps Down from computing an index in an empty list. Keys do not raise
// OnClick.
void TEventTreeView::KeyDown(std::uint16_t key) {
    if (Count() == 0) return;
    if (key == VK_UP)
        SetSelected(std::max(0, m_selected - 1));
    else if (key == VK_DOWN)
        SetSelected(std::min(Count() - 1, m_selected + 1));
}

void TEventTreeView::KeyUp(std::uint16_t key) {
    if (OnKeyUp) OnKeyUp(key);
}

void TEventTreeView::changed() {
    if (OnChange) OnChange();
}

}  // namespace verdane
