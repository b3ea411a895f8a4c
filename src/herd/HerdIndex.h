#pragma once

#include "herd/HerdCell.h"
#include "model/CacheLactStateSingle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace verdane {

class THerd;
class THist;

// The herd's cells ordered by live weight or by condition score, with number-weighted means and
// CVs per dairy state. Holds every cell of the herd exactly once, without owning it; the order is
// ascending in the field while SortIntact.
class THerdIndex {
public:
    THerdIndex(THerd* AParent, THerdField AField) : FField(AField), FHerd(AParent) {}
    THerdIndex(const THerdIndex&) = delete;
    THerdIndex& operator=(const THerdIndex&) = delete;

    THerdField Field() const { return FField; }
    void Add(THerdCell* x);
    void Remove(THerdCell* x);
    // Drops every cell the test picks, in one pass.
    void RemoveIf(const std::function<bool(const THerdCell*)>& test);
    void Clear();
    THerdCell* GetCell(int i) const { return FCells.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FCells.size()); }
    bool SortIntact() const { return FSortIntact; }

    // Over the cells of state l, weighted by number; 0 without animals.
    float GetMean(TDairyState l);
    // Over the flagged cells, whatever their state.
    float MeanFlagged() const;
    float GetStDev(TDairyState l);
    // 0 when the mean is not above 0.
    float GetCV(TDairyState l);
    // Shifts every cell of state l by the difference to x.
    void SetMean(TDairyState l, float x);
    // 25 kg or 0.5 score bins, shifted by the carry to the mean; the herd's one histogram.
    THist& GetAsHist(bool FlaggedOnly);

    // Flagged animals strictly above or below x.
    std::int32_t NumberAbove(float x);
    std::int32_t NumberBelow(float x);
    // Sets the mark of the n flagged animals at the top or bottom, splitting the cell in which
    // the count ends; the part not taken stays next to it on the far side.
    void MarkTop(std::int32_t n, bool AMark);
    void MarkBottom(std::int32_t n, bool AMark);

    // Means and CVs of every state.
    void Touch();
    void TouchExceptAll();
    void TouchSort() { FSortIntact = false; }

private:
    void sort();
    void mark(std::int32_t n, bool AMark, bool fromTop);

    THerdField FField;
    std::vector<THerdCell*> FCells;
    THerd* FHerd;
    bool FSortIntact = false;
    TCacheLactStateSingle FMean;
    TCacheLactStateSingle FCV;
};

}  // namespace verdane
