#pragma once

#include "Common/PlainLists.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class Canvas;

// A run of x pixels; both ends -1 until a segment extends it.
class TLabelRect {
public:
    int X1 = -1;
    int X2 = -1;
    int Center() const { return (X1 + X2) / 2; }
    // 1 for a run never extended.
    int Width() const { return X2 - X1 + 1; }
    // The caption in 8 points on a transparent background, centred in the run and between y1
    // and y2.
    void DrawLabel(Canvas& ACanvas, int y1, int y2, const std::string& ACaption) const;
};

// The runs of consecutive band segments at least Threshold thick (with a negative threshold:
// thicker than 0).
class TLabelRectList : public TPMList<TLabelRect> {
public:
    explicit TLabelRectList(float AThreshold) : FThreshold(AThreshold) {}
    float Threshold() const { return FThreshold; }
    TLabelRect* Add() { return AddItem(); }
    TLabelRect& Rects(int i) const { return *GetItem(i); }
    // Both add an empty run first when there is none.
    TLabelRect& Last();
    // The widest run, the first of equals.
    TLabelRect& Best();
    void AddPoint(int x1, int x2, float p);
    void DrawLabel(Canvas& ACanvas, int y1, int y2, const std::string& ACaption);

private:
    float FThreshold;
};

// Finds, along a horizontal band of varying thickness, where its caption fits: the twelve lists
// from full thickness (1.0) down to 0.1, then anywhere the band exists, then anywhere along it.
// The caller clears the set before each band; the set never clears itself.
class TLabelRectListSet {
public:
    TLabelRectListSet();
    int Count() const { return static_cast<int>(FList.size()); }
    TLabelRectList& Lists(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    void AddPoint(int x1, int x2, float p);
    void Clear();
    // In the first list whose widest run is wider than the 8-point caption; nowhere when none is.
    void DrawLabel(Canvas& ACanvas, int y1, int y2, const std::string& ACaption);

private:
    std::vector<std::unique_ptr<TLabelRectList>> FList;
};

}  // namespace verdane
