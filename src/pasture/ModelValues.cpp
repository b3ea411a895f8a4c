#include "pasture/ModelValues.h"

#include "model/FieldValueWalk.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"

#include <array>
#include <cassert>

namespace verdane {

namespace {

// The model tree's fields, and the inputs beside them, in the order they lie in memory.
template <bool Load>
class ModelValueWalk : public TFieldValueWalk<Load> {
public:
    using TFieldValueWalk<Load>::TFieldValueWalk;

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

}  // namespace

void TModelValues::loadInto(TModelData& tree) const {
    std::array<float, ValueCount> values;
    m_values.unpack(values.data());
    ModelValueWalk<true> walk(values.data(), m_days);
    walk.data(tree);
    assert(walk.end() == values.data() + ValueCount);
    tree.SetIntact(m_intact);
}

void TModelValues::storeFrom(const TModelData& tree) {
    m_days = tree.storedDays();
    std::array<float, ValueCount> values;
    ModelValueWalk<false> walk(values.data(), m_days);
    walk.data(const_cast<TModelData&>(tree));
    assert(walk.end() == values.data() + ValueCount);
    m_values.pack(values.data());
    m_intact = tree.Intact();
}

float TModelValues::grazeAreaTotal() const {
    // After the inputs (23) and the pasture data (60), the feed data's first field.
    return m_values.at(83);
}

void TModelValues::reset() {
    m_values.clear();
    m_intact = false;
}

}  // namespace verdane
