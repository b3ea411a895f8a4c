#include "pasture/ModelValues.h"

#include "model/FieldValueWalk.h"
#include "model/SourceSpan.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>

namespace verdane {

namespace {

// The model tree's fields, and the inputs beside them, in the order they lie in memory: over
// a walk that loads or stores them (TFieldValueWalk) or adds them (ValueAddWalk).
template <class Walk>
class ModelValueWalk : public Walk {
public:
    using Walk::Walk;

    void data(TModelData& tree) {
        this->node(tree);
        input(tree.Input());
        pasture(tree.Pasture());
        feed(tree.Feed());
    }

private:
    void gsd(TPastureGSD& triple) {
        this->value([&] { return triple.Dead(); }, [&](float v) { triple.SetDead(v); });
        this->value([&] { return triple.Green(); }, [&](float v) { triple.SetGreen(v); });
        this->value([&] { return triple.Stem(); }, [&](float v) { triple.SetStem(v); });
    }
    void input(TInputData& inputs) {
        gsd(inputs.Demand());
        gsd(inputs.StartCtrl());
        gsd(inputs.StartUnCtrl());
        gsd(inputs.EndCtrl());
        gsd(inputs.EndUnCtrl());
        this->value([&] { return inputs.PGR(); }, [&](float v) { inputs.SetPGR(v); });
        this->value([&] { return inputs.NGR(); }, [&](float v) { inputs.SetNGR(v); });
        gsd(inputs.Quality());
        this->value([&] { return inputs.Number(); }, [&](float v) { inputs.SetNumber(v); });
        this->value([&] { return inputs.NoLoss(); }, [&](float v) { inputs.SetNoLoss(v); });
        this->value([&] { return inputs.NoDecay(); }, [&](float v) { inputs.SetNoDecay(v); });
    }
    void pool(TCoverPool& pool) {
        this->node(pool);
        this->compound(pool.DM());
        this->compound(pool.ME());
    }
    void pasture(TPastureData& pasture) {
        this->node(pasture);
        this->cover(pasture.GreenCover());
        this->cover(pasture.DeadCover());
        this->cover(pasture.StemCover());
        this->cover(pasture.MinCover());
        this->cover(pasture.Accessibility());
        this->value([&] { return pasture.FinalCover(); },
                    [&](float v) { pasture.SetFinalCover(v); });
        TGrowthData& growth = pasture.Growth();
        this->node(growth);
        for (int type = 0; type < 10; ++type)
            this->simple1(*growth.GetByType(static_cast<TPGRType>(type)));
        TCoverData& cover = pasture.Cover();
        pool(cover);
        pool(cover.Green());
        pool(cover.Stem());
        pool(cover.Dead());
    }
    void feed(TFeedData& feed) {
        this->node(feed);
        this->compound(feed.GrazeArea());
        this->grazeAreaDone();
        this->compound(feed.FarmArea());
        this->compound(feed.HeadCount());
        this->simple1(feed.GrowthMult());
        this->simple1(feed.GrossGrowth());
        this->simple1(feed.EatenPastureDM());
        this->simple1(feed.EatenPastureME());
        this->simple1(feed.CropResidualDM());
        this->intakeSub(feed.CropResidual1());
        this->simple1(feed.DeficitPastureDM());
        this->simple1(feed.Decay());
        this->compound(feed.NetGrowthA());
        this->compound(feed.NetGrowthStdDM());
        this->intakeSub(feed.NetGrowth1());
        this->simple(feed.DMNet());
        this->simple(feed.Deficit());
    }
};

// The feed data's graze area, the first field after the inputs (23) and the pasture data (60).
constexpr std::size_t GrazeAreaAt = 83;

// Loads and stores with nothing to do once the graze area is walked.
template <bool Load>
class ValueWalk : public TFieldValueWalk<Load> {
public:
    using TFieldValueWalk<Load>::TFieldValueWalk;
    void grazeAreaDone() {}
};

// Adds a period's values into a tree as TModelData::AddFrom adds a tree loaded from them:
// every field of the pasture and feed data (not the inputs, not the final cover), the rates'
// ends over the trees' dates, the fields' second per-grazing-hectare value over the tree's
// graze area (the target's once its graze area is summed, for the feed data). Reading the
// source's per-grazing-hectare values refreshes them (the source is a single period's): the
// walk tells whether that changed any.
class ValueAddWalk {
public:
    ValueAddWalk(float* values, float days, double sourceStart, double sourceEnd,
                 const TModelData& tree)
        : m_at(values),
          m_days(days),
          m_tree(tree),
          m_facts(std::in_place, tree),
          m_start(m_facts->StartDate()),
          m_end(m_facts->EndDate()),
          m_span(SourceSpan::aligned(m_start, m_end, sourceStart, sourceEnd)) {
        const auto daily = [days](float value) { return days > 0.0f ? value / days : 0.0f; };
        m_sourceArea = {daily(values[GrazeAreaAt + 1]), daily(values[GrazeAreaAt]),
                        daily(values[GrazeAreaAt + 2])};
    }

    float* end() const { return m_at; }
    bool changed() const { return m_changed; }

    void node(const TDataNode&) {}
    // The inputs and the final cover: not added.
    template <class Get, class Set>
    void value(Get, Set) {
        ++m_at;
    }
    void simple(TSimpleField& field) {
        field.addFromValue(*m_at, m_days);
        ++m_at;
    }
    void simple1(TSimpleField1& field) {
        const auto position = static_cast<std::size_t>(field.Position());
        const float area = position < m_sourceArea.size() ? m_sourceArea[position] : 0.0f;
        const float refreshed = area > 0.0f ? m_at[0] / area : 0.0f;
        if (std::bit_cast<std::uint32_t>(refreshed) != std::bit_cast<std::uint32_t>(m_at[1]))
            m_changed = true;
        field.addValuesWith(m_at[0], refreshed, m_days, *m_facts);
        m_at += 2;
    }
    void compound(TCompoundField& field) {
        field.addValuesOver(m_at[0], m_at[1], m_at[2], m_days, m_start, m_end, m_span);
        m_at += 3;
    }
    void cover(TCoverField& field) {
        field.addValuesOver(m_at[0], m_at[1], m_at[2], m_days, m_start, m_end, m_span);
        m_at += 3;
    }
    void intakeSub(TIntakeSubField& field) {
        simple1(field.ME());
        simple1(field.DM());
    }
    // The feed data's other fields read the graze area just summed.
    void grazeAreaDone() { m_facts.emplace(m_tree); }

private:
    float* m_at;
    float m_days;
    const TModelData& m_tree;
    std::optional<TRootFacts> m_facts;
    // The tree's dates, the same for all its nodes, and the source's span as aligned to them.
    double m_start;
    double m_end;
    SourceSpan m_span;
    // The source's graze area at the start, on average and at the finish.
    std::array<float, 3> m_sourceArea{};
    bool m_changed = false;
};

// Refreshes the second per-grazing-hectare value of every field of a tree of a single period,
// as reading it does.
class RefreshWalk {
public:
    explicit RefreshWalk(const TModelData& tree) : m_facts(tree) {}

    void node(const TDataNode&) {}
    template <class Get, class Set>
    void value(Get, Set) {}
    void simple(const TSimpleField&) {}
    void simple1(const TSimpleField1& field) { field.perGrazeHa1With(m_facts); }
    void compound(const TCompoundField&) {}
    void cover(const TCoverField&) {}
    void intakeSub(const TIntakeSubField& field) {
        simple1(field.ME());
        simple1(field.DM());
    }
    void grazeAreaDone() {}

private:
    TRootFacts m_facts;
};

}  // namespace

bool TModelValues::addInto(TModelData& tree, double start, double end) {
    // A node without days would read them from its period, and keep them.
    if (m_days < 0.0f) return false;
    std::array<float, ValueCount> values;
    m_values.unpack(values.data());
    ModelValueWalk<ValueAddWalk> walk(values.data(), m_days, start, end, tree);
    walk.data(tree);
    assert(walk.end() == values.data() + ValueCount);
    // The refreshed values follow from the others: they are worked out again when the values
    // are loaded next, instead of packed now.
    if (walk.changed()) m_perGrazeHa1Refreshed = true;
    return true;
}

void TModelValues::loadInto(TModelData& tree) const {
    std::array<float, ValueCount> values;
    m_values.unpack(values.data());
    ModelValueWalk<ValueWalk<true>> walk(values.data(), m_days);
    walk.data(tree);
    assert(walk.end() == values.data() + ValueCount);
    if (m_perGrazeHa1Refreshed) {
        ModelValueWalk<RefreshWalk> refresh(tree);
        refresh.data(tree);
    }
    tree.SetIntact(m_intact);
}

void TModelValues::storeFrom(const TModelData& tree) {
    m_days = tree.storedDays();
    std::array<float, ValueCount> values;
    ModelValueWalk<ValueWalk<false>> walk(values.data(), m_days);
    walk.data(const_cast<TModelData&>(tree));
    assert(walk.end() == values.data() + ValueCount);
    m_values.pack(values.data());
    m_intact = tree.Intact();
    m_perGrazeHa1Refreshed = false;
}

float TModelValues::grazeAreaTotal() const {
    return m_values.at(GrazeAreaAt);
}

void TModelValues::reset() {
    m_values.clear();
    m_intact = false;
    m_perGrazeHa1Refreshed = false;
}

}  // namespace verdane
