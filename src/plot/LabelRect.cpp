/*
 * Gathers runs of band segments that are thick enough and draws a caption centred in the widest
 * run. TLabelRectListSet hands each segment to all its lists, which stand from strictest to most
 * lenient, and its DrawLabel stops at the first one with room, so the order of FList decides where
 * the caption lands. Segments must come from left to right, since a run only moves its right end.
 */
#include "plot/LabelRect.h"

#include "platform/canvas/Canvas.h"

namespace verdane {

void TLabelRect::DrawLabel(Canvas& ACanvas, int y1, int y2, const std::string& ACaption) const {
    ACanvas.setFontSize(8);
    const BackgroundMode mode = ACanvas.backgroundMode();
    ACanvas.setBackgroundMode(BackgroundMode::Transparent);
    const int width = ACanvas.textWidth(ACaption);
    const int height = ACanvas.textHeight(ACaption);
    ACanvas.textOut((X1 + X2 - width) / 2, (y1 + y2 - height) / 2, ACaption);
    ACanvas.setBackgroundMode(mode);
}

TLabelRect& TLabelRectList::Last() {
    if (!Any()) Add();
    return *GetItem(Count() - 1);
}

TLabelRect& TLabelRectList::Best() {
    if (!Any()) Add();
    TLabelRect* best = GetItem(0);
    for (int i = 1; i < Count(); ++i)
        if (GetItem(i)->Width() > best->Width()) best = GetItem(i);
    return *best;
}

void TLabelRectList::AddPoint(int x1, int x2, float p) {
    const bool qualifies = FThreshold < 0 ? p > 0 : p >= FThreshold;
    TLabelRect& last = Last();
    // With threshold 0.5, thicknesses 0.6, 0.7, 0.2 and 0.8 give two runs: segments one and two,
    // then segment four. Further thin segments add no run while the newest is still empty.
    if (qualifies) {
        if (last.X1 < 0) last.X1 = x1;
        last.X2 = x2;
    } else if (last.X2 > 0) {
        Add();
    }
}

void TLabelRectList::DrawLabel(Canvas& ACanvas, int y1, int y2, const std::string& ACaption) {
    Best().DrawLabel(ACanvas, y1, y2, ACaption);
}

TLabelRectListSet::TLabelRectListSet() {
    for (int n = 10; n >= 1; --n)
        FList.push_back(std::make_unique<TLabelRectList>(static_cast<float>(n) / 10.0f));
    FList.push_back(std::make_unique<TLabelRectList>(-1.0f));
    FList.push_back(std::make_unique<TLabelRectList>(0.0f));
}

void TLabelRectListSet::AddPoint(int x1, int x2, float p) {
    for (auto& list : FList) list->AddPoint(x1, x2, p);
}

void TLabelRectListSet::Clear() {
    for (auto& list : FList) list->Clear();
}

void TLabelRectListSet::DrawLabel(Canvas& ACanvas, int y1, int y2, const std::string& ACaption) {
    ACanvas.setFontSize(8);
    const int width = ACanvas.textWidth(ACaption);
    for (auto& list : FList) {
        if (list->Best().Width() > width) {
            list->DrawLabel(ACanvas, y1, y2, ACaption);
            return;
        }
    }
}

}  // namespace verdane
