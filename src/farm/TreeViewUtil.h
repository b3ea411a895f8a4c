#pragma once

namespace verdane {

class Canvas;
class TUndoObject;

// The widest name and area text among the rows the farm tree shows beneath a plan (its farm
// units) or a farm unit (its blocks), so that the tree draws them in aligned columns. Owned by
// the plan or farm unit it measures for. Both widths are measured together on the first read
// after creation or Touch, on the canvas the tree lends; without one they read 0 and stay stale.
class TTreeViewUtil {
public:
    explicit TTreeViewUtil(TUndoObject& owner) : FOwner(&owner) {}

    // Not owned.
    verdane::Canvas* Canvas() const { return FCanvas; }
    void SetCanvas(verdane::Canvas* canvas) { FCanvas = canvas; }
    int MaxNameWidth();
    int MaxAreaWidth();
    bool Intact() const { return FIntact; }
    void Touch() { FIntact = false; }

private:
    void measure();

    TUndoObject* FOwner;
    verdane::Canvas* FCanvas = nullptr;
    int FMaxNameWidth = 0;
    int FMaxAreaWidth = 0;
    bool FIntact = false;
};

}  // namespace verdane
