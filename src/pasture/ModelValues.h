#pragma once

#include "model/PackedFloats.h"

#include <array>
#include <cstddef>

namespace verdane {

class TModelData;

// The values of one pasture model result tree held without its nodes: what a model period
// keeps while no one holds its tree (the tree is some 50 nodes, 2.9 KB; its values are 122
// floats, held packed): the results, the final cover, the model inputs and the intact flag. Loaded
// into a tree, the tree answers and combines exactly as the tree they were stored from. Every node
// of a period's tree holds the period's day count (or -1 while none is known), so one count is
// held; the standard dry matter the intake fields derive on request is not.
class TModelValues {
public:
    static constexpr int ValueCount = 122;
    // The floats the first store of a period's values makes room for. That store holds its
    // inputs (some twenty); the run's passes and means bring a grazed block's day to up to 68,
    // which then fit where they are: a move to a larger block would leave the first unused for
    // the rest of the run.
    static constexpr std::size_t FirstRoom = 68;

    void loadInto(TModelData& tree) const;
    void storeFrom(const TModelData& tree);
    // Adds the values into tree as tree.AddFrom(a tree loaded from them) does, for a period of
    // the dates given, and keeps what reading them for the add leaves in them (a tree loaded
    // from them after is the one that add leaves). False, and nothing added, while the days
    // are not known.
    bool addInto(TModelData& tree, double start, double end);

    // The values of a period held unpacked while sources held as values add into them (a
    // merge's target): each add leaves the floats as loading them into a tree, adding the
    // source's tree and storing the tree back would, and close packs them once.
    class Sum {
    public:
        // Opens a sum of target's values for a period of the dates given; false, opening
        // nothing, while the days are not known.
        bool open(TModelValues& target, double start, double end);
        bool isOpen() const { return m_target != nullptr; }
        // Adds source's values, of a period of the dates given, as addInto adds them into a
        // tree; false, adding nothing, while the source's days are not known.
        bool add(TModelValues& source, double sourceStart, double sourceEnd);
        // Packs the floats back into the target's values.
        void close();

    private:
        TModelValues* m_target = nullptr;
        double m_start = 0.0;
        double m_end = 0.0;
        std::array<float, ValueCount> m_floats{};
    };
    void setDays(float days) { m_days = days; }
    // Asks memory for where the values are held, ahead of their loading or storing.
    void prefetch() const { m_values.prefetch(); }
    // The feed data's mean grazing area total (hectares x days), as the tree holds it.
    float grazeAreaTotal() const;
    float days() const { return m_days; }
    // The floats the values' block has room for (for tests and measurements).
    std::size_t capacity() const { return m_values.capacity(); }
    // The state of a tree cleared and its inputs and final cover emptied: every value 0, not
    // intact; the days stay.
    void reset();

private:
    // Made with room for FirstRoom values at the first store.
    TPackedFloats<ValueCount, 0, FirstRoom> m_values;
    float m_days = -1.0f;
    bool m_intact = false;
    // An add read the values, which refreshed the fields' second per-grazing-hectare values
    // from their totals and the graze area: held as before, refreshed again when loaded.
    bool m_perGrazeHa1Refreshed = false;
};

}  // namespace verdane
