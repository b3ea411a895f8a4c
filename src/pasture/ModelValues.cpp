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
#include <vector>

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

// A node's daily value of a total over days (TSimpleField::Daily).
float dailyOf(float total, float days) {
    return days > 0.0f ? total / days : 0.0f;
}

// The graze area at the start, on average and at the finish of values over days
// (TModelData::GetGrazeArea).
std::array<float, 3> grazeAreaOf(const float* values, float days) {
    return {dailyOf(values[GrazeAreaAt + 1], days), dailyOf(values[GrazeAreaAt], days),
            dailyOf(values[GrazeAreaAt + 2], days)};
}

float areaAt(const std::array<float, 3>& area, TPeriodPos position) {
    const auto index = static_cast<std::size_t>(position);
    return index < area.size() ? area[index] : 0.0f;
}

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
        m_sourceArea = grazeAreaOf(values, days);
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
        const float area = areaAt(m_sourceArea, field.Position());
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

// Where the fields of the values' layout that an add changes lie (the inputs and the final
// cover are none of them), by what the add does with them: every field's total adds the same
// way; the fields with a second per-grazing-hectare value, the rates and the covers add more.
struct SumLayout {
    struct PerHa {
        std::uint8_t at;
        TPeriodPos position;
        // A feed field: it reads the graze area summed.
        bool afterArea;
    };
    std::vector<std::uint8_t> totals;
    std::vector<PerHa> perHa;
    std::vector<std::uint8_t> rates;
    std::vector<std::uint8_t> covers;
};

class LayoutWalk {
public:
    explicit LayoutWalk(SumLayout& layout) : m_layout(layout) {}

    std::size_t end() const { return m_at; }
    void node(const TDataNode&) {}
    template <class Get, class Set>
    void value(Get, Set) {
        ++m_at;
    }
    void simple(const TSimpleField&) { field(1); }
    void simple1(const TSimpleField1& field) {
        m_layout.perHa.push_back({at(), field.Position(), m_afterArea});
        this->field(2);
    }
    void compound(const TCompoundField&) {
        m_layout.rates.push_back(at());
        field(3);
    }
    void cover(const TCoverField&) {
        m_layout.covers.push_back(at());
        field(3);
    }
    void intakeSub(const TIntakeSubField& field) {
        simple1(field.ME());
        simple1(field.DM());
    }
    void grazeAreaDone() {
        assert(m_layout.rates.back() == GrazeAreaAt);
        m_afterArea = true;
    }

private:
    std::uint8_t at() const { return static_cast<std::uint8_t>(m_at); }
    void field(std::size_t count) {
        m_layout.totals.push_back(at());
        m_at += count;
    }

    SumLayout& m_layout;
    std::size_t m_at = 0;
    bool m_afterArea = false;
};

const SumLayout& sumLayout() {
    static const SumLayout layout = [] {
        SumLayout fields;
        TModelData tree(nullptr);
        ModelValueWalk<LayoutWalk> walk(fields);
        walk.data(tree);
        assert(walk.end() == TModelValues::ValueCount);
        return fields;
    }();
    return layout;
}

// The dates of a sum's target and of the source added, as aligned to them.
struct SumSpan {
    double start;
    double end;
    SourceSpan source;
};

// A daily value of a total over days; with UnitDays, over one day: the total itself.
template <bool UnitDays>
float dailyIn(float total, float days) {
    if constexpr (UnitDays)
        return total;
    else
        return dailyOf(total, days);
}

// Adds the values theirs, of a period of sourceDays, into mine, of a period of days, as each
// field's own add from a source of its kind (TSimpleField::addFromValue,
// TSimpleField1::addValuesWith, TCompoundField::addValuesOver, TCoverField::addValuesOver) over a
// tree whose every node holds the days. A field's add reads no other field but the graze area
// (the pasture data's before its add, the feed data's after), so the adds go part by part. With
// UnitDays both periods are one day long. Answers whether reading the source's
// per-grazing-hectare values refreshed any of them.
template <bool UnitDays>
bool addValues(float* mine, const float* theirs, float sourceDays, float days,
               const SumSpan& dates) {
    const auto scaled = [days](float daily) {
        if constexpr (UnitDays)
            return daily;
        else
            return daily * days;
    };
    const auto areaOf = [](const float* values, float over) {
        if constexpr (UnitDays)
            return std::array<float, 3>{values[GrazeAreaAt + 1], values[GrazeAreaAt],
                                        values[GrazeAreaAt + 2]};
        else
            return grazeAreaOf(values, over);
    };
    const SumLayout& layout = sumLayout();
    const std::array<float, 3> sourceArea = areaOf(theirs, sourceDays);
    const std::array<float, 3> areaBefore = areaOf(mine, days);
    for (const std::uint8_t at : layout.totals)
        mine[at] += scaled(dailyIn<UnitDays>(theirs[at], sourceDays));
    const std::array<float, 3> areaAfter = areaOf(mine, days);
    bool refreshed = false;
    for (const SumLayout::PerHa& field : layout.perHa) {
        const float* from = theirs + field.at;
        float* to = mine + field.at;
        const float sourceAreaAt = areaAt(sourceArea, field.position);
        const float theirsPerHa = sourceAreaAt > 0.0f ? from[0] / sourceAreaAt : 0.0f;
        if (std::bit_cast<std::uint32_t>(theirsPerHa) != std::bit_cast<std::uint32_t>(from[1]))
            refreshed = true;
        const float areaAtField = areaAt(field.afterArea ? areaAfter : areaBefore, field.position);
        const float minePerHa = areaAtField > 0.0f ? to[0] / areaAtField : 0.0f;
        if constexpr (UnitDays)
            to[1] = minePerHa + theirsPerHa;
        else
            to[1] = minePerHa + divideOrZero(theirsPerHa, sourceDays) * days;
    }
    if (!dates.source.contains(dates.start, dates.end)) return refreshed;
    const double before = dates.start - dates.source.Start;
    const double after = dates.source.End - dates.end;
    // Over one day both the division by the days and the product by them are exact.
    const double sd = sourceDays;
    const double d = days;
    for (const std::uint8_t at : layout.rates) {
        const float* from = theirs + at;
        float* to = mine + at;
        const SpanEnds ends = endsInside(dailyIn<UnitDays>(from[1], sourceDays),
                                         dailyIn<UnitDays>(from[2], sourceDays), before, after, sd);
        to[1] = static_cast<float>(to[1] + d * ends.start);
        to[2] = static_cast<float>(to[2] + d * ends.finish);
    }
    for (const std::uint8_t at : layout.covers) {
        const float* from = theirs + at;
        float* to = mine + at;
        const SpanEnds ends = endsInside(from[1], from[2], before, after, sd);
        to[1] = static_cast<float>(to[1] + ends.start);
        to[2] = static_cast<float>(to[2] + ends.finish);
    }
    return refreshed;
}

}  // namespace

bool TModelValues::Sum::open(TModelValues& target, double start, double end) {
    if (target.m_days < 0.0f) return false;
    target.m_values.unpack(m_floats.data());
    if (target.m_perGrazeHa1Refreshed) {
        // What loading the values into a tree refreshes.
        const std::array<float, 3> area = grazeAreaOf(m_floats.data(), target.m_days);
        for (const SumLayout::PerHa& field : sumLayout().perHa) {
            const float a = areaAt(area, field.position);
            m_floats[field.at + 1u] = a > 0.0f ? m_floats[field.at] / a : 0.0f;
        }
    }
    m_target = &target;
    m_start = start;
    m_end = end;
    return true;
}

bool TModelValues::Sum::add(TModelValues& source, double sourceStart, double sourceEnd) {
    if (source.m_days < 0.0f) return false;
    std::array<float, ValueCount> theirs;
    source.m_values.unpack(theirs.data());
    const SourceSpan span = SourceSpan::aligned(m_start, m_end, sourceStart, sourceEnd);
    const SumSpan dates{m_start, m_end, span};
    // A merge of block-days into farm days adds periods of one day to periods of one day: then
    // a daily value is its total (x / 1 * 1 is x, bit for bit) and the adds need not divide.
    const bool refreshed = source.m_days == 1.0f && m_target->m_days == 1.0f
                               ? addValues<true>(m_floats.data(), theirs.data(), 1.0f, 1.0f, dates)
                               : addValues<false>(m_floats.data(), theirs.data(), source.m_days,
                                                  m_target->m_days, dates);
    if (refreshed) source.m_perGrazeHa1Refreshed = true;
    return true;
}

void TModelValues::Sum::close() {
    if (!m_target) return;
    m_target->m_values.pack(m_floats.data());
    m_target->m_perGrazeHa1Refreshed = false;
    m_target = nullptr;
}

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
