#pragma once

#include "model/PackedFloats.h"

namespace verdane {

class TStockData;

// The values of one stock result tree held without its nodes: what a stock period keeps while
// no one holds its tree (a tree is some 250 nodes of 24-40 bytes; its values are 322 floats,
// three in four of them 0, held packed, and the including-off-farm half is mostly the on-farm
// half again, held as the bits of the values it repeats).
// Loaded into a tree of the layout, the tree answers and combines exactly as the tree they were
// stored from. Every node of a period's tree holds the same day count (the period's, or -1 while
// none is known), so one count is held. Not held: the fields a tree derives on request (standard
// dry matter, total intake, net intake: made afresh from the values at each request) and the
// farm and total area caches (recomputed at each read); the graze area cache is held.
class TStockValues {
public:
    static constexpr int ValueCount = 322;

    // Every node gets the days; each value, flag and cache its held state.
    void loadInto(TStockData& tree) const;
    void storeFrom(const TStockData& tree);
    // The state of a tree just renewed over the days: every value 0, no graze area, not intact.
    void renew(float days);
    void setDays(float days) { m_days = days; }
    // The tree's ForgetAreas: of the areas only the graze area is held.
    void forgetGrazeArea() { m_grazeArea = -1.0f; }
    float days() const { return m_days; }

private:
    TPackedFloats<ValueCount, ValueCount / 2> m_values;
    float m_days = -1.0f;
    float m_grazeArea = -1.0f;
    bool m_intact = false;
};

}  // namespace verdane
