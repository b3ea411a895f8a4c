#include "pasture/ModelValues.h"

#include "model/FieldValueWalk.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"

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
        this->value(triple, &TPastureGSD::Dead, &TPastureGSD::SetDead);
        this->value(triple, &TPastureGSD::Green, &TPastureGSD::SetGreen);
        this->value(triple, &TPastureGSD::Stem, &TPastureGSD::SetStem);
    }
    void input(TInputData& inputs) {
        gsd(inputs.Demand());
        gsd(inputs.StartCtrl());
        gsd(inputs.StartUnCtrl());
        gsd(inputs.EndCtrl());
        gsd(inputs.EndUnCtrl());
        this->value(inputs, &TInputData::PGR, &TInputData::SetPGR);
        this->value(inputs, &TInputData::NGR, &TInputData::SetNGR);
        gsd(inputs.Quality());
        this->value(inputs, &TInputData::Number, &TInputData::SetNumber);
        this->value(inputs, &TInputData::NoLoss, &TInputData::SetNoLoss);
        this->value(inputs, &TInputData::NoDecay, &TInputData::SetNoDecay);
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
        this->value(pasture, &TPastureData::FinalCover, &TPastureData::SetFinalCover);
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
    ModelValueWalk<true> walk(const_cast<float*>(m_values.data()), m_days);
    walk.data(tree);
    assert(walk.end() == m_values.data() + ValueCount);
    tree.SetIntact(m_intact);
}

void TModelValues::storeFrom(const TModelData& tree) {
    m_days = tree.storedDays();
    ModelValueWalk<false> walk(m_values.data(), m_days);
    walk.data(const_cast<TModelData&>(tree));
    assert(walk.end() == m_values.data() + ValueCount);
    m_intact = tree.Intact();
}

void TModelValues::reset() {
    m_values.fill(0.0f);
    m_intact = false;
}

}  // namespace verdane
