/*
 * Turns mouse presses, moves and releases into drag events for the handles of a plot, and paints
 * those handles. A press picks a handle and arms the drag, a move past a small threshold starts
 * it, and the release reports either a click or the end of a drag. The list keeps the press and
 * pointer positions, and a handle reads them back through its parent to work out its new place.
 * Nothing here changes a handle's X or Y, so applying that place is left to the callbacks.
 */
#include "plot/DragHandle.h"

#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFont.h"
#include "plot/PlotFrame.h"

#include <cstdlib>

namespace verdane {

namespace {

constexpr int pointReach = 12;
constexpr int lineReach = 4;
constexpr int dragThreshold = 2;

int handleSize(float s, float factor) {
    return static_cast<int>(Round(static_cast<double>(factor * s)));
}

// The line has no length, so the pen's width alone gives the mark its size.
void handleDisc(Canvas& canvas, int x, int y, int width, TColor color) {
    canvas.pen() = Pen{color, width, PenStyle::Solid};
    canvas.moveTo(x, y);
    canvas.lineTo(x, y);
}

}  // namespace

// ---- TDragHandle ----

int TDragHandle::NewX() const {
    // The grip offset is kept: a handle at 100 pressed at 103 with the pointer now at 110 answers
    // 107, not 110.
    return X + (FParent->MousePosX() - FParent->MouseDownX());
}

int TDragHandle::NewY() const {
    return Y + (FParent->MousePosY() - FParent->MouseDownY());
}

// The limits are exclusive: a point is hit at an offset of 11 pixels but not at 12. Style plays no
// part, so an invisible handle can still be grabbed.
bool TDragHandle::IsNearTo(int AX, int AY) const {
    switch (Target) {
        case TDragTarget::dtPoint:
            return std::abs(X - AX) < pointReach && std::abs(Y - AY) < pointReach;
        case TDragTarget::dtVLine:
            return std::abs(X - AX) < lineReach;
        case TDragTarget::dtHLine:
            return std::abs(Y - AY) < lineReach;
    }
    return false;
}

void TDragHandle::Draw(Canvas& ACanvas) const {
    if (X < 0 || Y < 0) return;
    ApplyArial(ACanvas, 9);
    // A text height of 15 gives s = 1 and discs 8 and 6 wide; a height of 30 doubles both.
    const float s = static_cast<float>(ACanvas.textHeight("A")) / 15.0f;
    const int savedWidth = ACanvas.pen().Width;
    switch (Target) {
        case TDragTarget::dtPoint:
            if (Style == TDragHandleStyle::dsDefault) {
                if (Selected) {
                    handleDisc(ACanvas, X, Y, handleSize(s, 8), clBlack);
                    // Drawn second and smaller, so that the black disc remains as a rim around the
                    // red.
                    handleDisc(ACanvas, X, Y, handleSize(s, 6), RGB(255, 0, 0));
                } else {
                    handleDisc(ACanvas, X, Y, handleSize(s, 8), clGray);
                }
            } else if (Style == TDragHandleStyle::dsDiamond) {
                // Nested outlines from the centre outwards; at s = 1 those at 1, 2 and 5 pixels
                // are black and those at 0, 3 and 4 white.
                for (int i = 0; i <= 5; ++i) {
                    const int l = handleSize(s, static_cast<float>(i));
                    const bool isBlack = i == 1 || i == 2 || i == 5;
                    ACanvas.pen() = Pen{isBlack ? clBlack : clWhite, 1, PenStyle::Solid};
                    ACanvas.moveTo(X, Y - l);
                    ACanvas.lineTo(X + l, Y);
                    ACanvas.lineTo(X, Y + l);
                    ACanvas.lineTo(X - l, Y);
                    ACanvas.lineTo(X, Y - l);
                }
            }
            break;
        case TDragTarget::dtVLine:
        case TDragTarget::dtHLine:
            // The plot's axes give the line its ends, so without a plot no line is drawn.
            if (FParent->Plot != nullptr) {
                TPlotFrame& plot = *FParent->Plot;
                ACanvas.pen() = Pen{clBlack, handleSize(s, 1), PenStyle::Solid};
                if (Target == TDragTarget::dtVLine) {
                    ACanvas.moveTo(X, plot.AxisLeft().MinPosition());
                    ACanvas.lineTo(X, plot.AxisLeft().MaxPosition());
                } else {
                    ACanvas.moveTo(plot.AxisBottom().MinPosition(), Y);
                    ACanvas.lineTo(plot.AxisBottom().MaxPosition(), Y);
                }
            }
            break;
    }
    // Only the width is put back; the pen's colour and style, and the font, stay as set here.
    ACanvas.pen().Width = savedWidth;
}

// ---- TDragHandleList ----

TDragHandle& TDragHandleList::Add() {
    // Each handle has its own allocation, so the returned reference survives later additions,
    // which may move the vector's storage.
    FList.push_back(std::make_unique<TDragHandle>(*this));
    return *FList.back();
}

void TDragHandleList::Clear() {
    // A paint during a drag makes the handles anew: the current one is kept aside, so that the
    // drag's remaining events still have it.
    for (auto& handle : FList)
        if (handle.get() == FCurrent) m_heldCurrent = std::move(handle);
    while (!FList.empty()) FList.pop_back();
}

// Where handles overlap, the one added first wins.
TDragHandle* TDragHandleList::HandleAt(int AX, int AY) const {
    for (const auto& handle : FList)
        if (handle->IsNearTo(AX, AY)) return handle.get();
    return nullptr;
}

void TDragHandleList::setCursor(TDragCursor cursor) {
    if (OnCursor) OnCursor(cursor);
}

void TDragHandleList::fire(const std::function<void()>& event) {
    if (event) event();
}

void TDragHandleList::MouseDownAt(int AX, int AY) {
    FCurrent = HandleAt(AX, AY);
    // Released only after FCurrent has been set anew, as the old FCurrent may point to this very
    // handle. The search cannot return it, since it is no longer in the list.
    m_heldCurrent.reset();
    if (FCurrent == nullptr) {
        FStatus = TDragStatus::dsNone;
        return;
    }
    FMouseDownX = FMousePosX = AX;
    FMouseDownY = FMousePosY = AY;
    FStatus = TDragStatus::dsPreDrag;
}

void TDragHandleList::MouseMoveAt(int AX, int AY) {
    switch (FStatus) {
        case TDragStatus::dsNone: {
            const TDragHandle* under = HandleAt(AX, AY);
            if (under != nullptr && under->Target == TDragTarget::dtVLine)
                setCursor(TDragCursor::SizeHorizontal);
            else if (under != nullptr && under->Target == TDragTarget::dtHLine)
                setCursor(TDragCursor::SizeVertical);
            else
                setCursor(TDragCursor::Default);
            break;
        }
        case TDragStatus::dsPreDrag:
            if (std::abs(AX - FMouseDownX) > dragThreshold ||
                std::abs(AY - FMouseDownY) > dragThreshold) {
                FStatus = TDragStatus::dsDragging;
                // The pointer position is still that of the press, so NewX and NewY answer the
                // handle's own place during OnDragStart. The next move counts the full travel from
                // the press, including the threshold.
                fire(OnDragStart);
            }
            break;
        case TDragStatus::dsDragging:
            FMousePosX = AX;
            FMousePosY = AY;
            if (FCurrent != nullptr) fire(OnDragMove);
            break;
    }
}

void TDragHandleList::MouseUpAt(int AX, int AY) {
    (void)AX;
    (void)AY;
    // The status is reset before the callbacks run, so they already see dsNone. The release
    // position is unused: in OnDragEnd, NewX and NewY rest on the last move handled while
    // dragging.
    const TDragStatus status = FStatus;
    FStatus = TDragStatus::dsNone;
    if (status == TDragStatus::dsPreDrag) {
        if (FCurrent != nullptr) fire(OnDragClick);
    } else if (status == TDragStatus::dsDragging) {
        setCursor(TDragCursor::Default);
        if (FCurrent != nullptr) fire(OnDragEnd);
    }
}

// The current handle is kept, and a release that follows fires nothing because the status is
// already dsNone.
void TDragHandleList::CancelDrag() {
    FStatus = TDragStatus::dsNone;
    setCursor(TDragCursor::Default);
    fire(OnDragCancel);
}

}  // namespace verdane
