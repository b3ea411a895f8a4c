#pragma once

#include "platform/input/DragStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class Canvas;
class TPlotFrame;
class TDragHandleList;

// A point, or a guide line that moves sideways (vertical line) or up and down (horizontal).
enum class TDragTarget : std::uint8_t { dtPoint, dtVLine, dtHLine };
// Kept for the owner; the drag machinery does not apply it.
enum class TDragDirection : std::uint8_t { ddVertical, ddHorizontal, ddBoth };
enum class TDragHandleStyle : std::uint8_t { dsDefault, dsDiamond, dsInvisible };
// The pointer shape the list asks for over its handles.
enum class TDragCursor : std::uint8_t { Default, SizeHorizontal, SizeVertical };

// One handle of a drag plot at a pixel position of its panel, made by the owner in each paint
// for an editable value. Owned by its list.
class TDragHandle {
public:
    explicit TDragHandle(TDragHandleList& AParent) : FParent(&AParent) {}

    int X = 0;
    int Y = 0;
    bool Selected = false;
    // The owner's marks of what the handle stands for.
    std::int32_t Tag0 = 0;
    std::int32_t Tag1 = 0;
    std::int32_t Code = 0;
    TDragTarget Target = TDragTarget::dtPoint;
    TDragDirection Direction = TDragDirection::ddVertical;
    // A model object the owner links to the handle; not owned.
    void* Event = nullptr;
    TDragHandleStyle Style = TDragHandleStyle::dsDefault;

    TDragHandleList& Parent() const { return *FParent; }
    // Where the handle is being dragged to: its place moved by the travel since the press.
    int NewX() const;
    int NewY() const;
    // A point within 12 pixels in both directions; a line within 4 pixels across it.
    bool IsNearTo(int AX, int AY) const;
    // Nothing at a negative X or Y. Sizes follow s = height of "A" in 9-point Arial / 15; lines run
    // across the list's plot.
    void Draw(Canvas& ACanvas) const;

private:
    TDragHandleList* FParent;
};

// The handles of a drag panel and the press-move-release machine that drags them. Owns its
// handles. Cursor changes and the drag events leave through the callbacks; Plot is the frame the
// handles lie on (not owned).
class TDragHandleList {
public:
    TDragHandleList() = default;
    TDragHandleList(const TDragHandleList&) = delete;
    TDragHandleList& operator=(const TDragHandleList&) = delete;

    TPlotFrame* Plot = nullptr;

    TDragHandle& Add();
    // Frees the handles, last first; the current one lives on outside the list until the next
    // press.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    TDragHandle& GetHandle(int AIndex) const { return *FList[static_cast<std::size_t>(AIndex)]; }
    bool Any() const { return !FList.empty(); }
    TDragHandle* Last() const { return FList.empty() ? nullptr : FList.back().get(); }
    // The first handle in list order near the point, or null.
    TDragHandle* HandleAt(int AX, int AY) const;
    // The handle pressed or dragged; it stays after the release until the next press.
    TDragHandle* Current() const { return FCurrent; }
    TDragStatus Status() const { return FStatus; }
    int MouseDownX() const { return FMouseDownX; }
    int MouseDownY() const { return FMouseDownY; }
    int MousePosX() const { return FMousePosX; }
    int MousePosY() const { return FMousePosY; }

    void MouseDownAt(int AX, int AY);
    void MouseMoveAt(int AX, int AY);
    void MouseUpAt(int AX, int AY);
    void CancelDrag();

    std::function<void(TDragCursor)> OnCursor;
    std::function<void()> OnDragStart;
    std::function<void()> OnDragMove;
    std::function<void()> OnDragEnd;
    std::function<void()> OnDragClick;
    std::function<void()> OnDragCancel;

private:
    void setCursor(TDragCursor cursor);
    static void fire(const std::function<void()>& event);

    TDragHandle* FCurrent = nullptr;
    std::vector<std::unique_ptr<TDragHandle>> FList;
    std::unique_ptr<TDragHandle> m_heldCurrent;
    TDragStatus FStatus = TDragStatus::dsNone;
    int FMouseDownX = 0;
    int FMouseDownY = 0;
    int FMousePosX = 0;
    int FMousePosY = 0;
};

}  // namespace verdane
