#pragma once

#include "Common/FarmObject.h"
#include "Common/StoreObject.h"
#include "stock/BVYearLists.h"
#include "stock/BVYears.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/StockAccess.h"

#include <memory>
#include <vector>

namespace verdane::test {

// Stand-ins for the farm, plan and mob classes that implement the stock interfaces.

class TStandInMob : public TStoreObject, public MobAccess {
public:
    explicit TStandInMob(TUndoObject* parent) : TStoreObject(parent) {
        // As the dairy mob does: a user's change of dam breed resets the breeding values.
        FMobClass.DamBreed().SetOnChange([this](TBreedObject&) {
            ++damBreedChanges;
            FBreedingValue.SetBVsToBreedDefaults();
        });
    }
    TMobClass& MobClass() override { return FMobClass; }
    void TouchMatureLwts() override { ++matureTouches; }
    TBreedingValue& BreedingValue() { return FBreedingValue; }

    int matureTouches = 0;
    int damBreedChanges = 0;

private:
    TMobClass FMobClass{this};
    TBreedingValue FBreedingValue{this};
};

class TStandInPlan : public TStoreObject, public StockPlanAccess {
public:
    explicit TStandInPlan(TUndoObject* parent) : TStoreObject(parent) {}
    TBVYears& BV() override { return FBV; }
    TStandInMob& AddMob() {
        m_mobs.push_back(std::make_unique<TStandInMob>(this));
        return *m_mobs.back();
    }

private:
    TBVYears FBV{this};
    std::vector<std::unique_ptr<TStandInMob>> m_mobs;
};

class TStandInFarm : public TStoreObject, public FarmAccess, public StockFarmAccess {
public:
    TStandInFarm() : TStoreObject(nullptr) {}
    TCalendar* FarmCal() override { return nullptr; }
    bool FarmLongTerm() const override { return false; }
    TBVYearLists& BVYears() override { return FBVYears; }
    TBVYears* WorkingPlanBV() override { return m_plans.empty() ? nullptr : &m_plans.back()->BV(); }
    void TouchAll() override { ++touches; }
    void TouchFinancial() override {}
    bool FarmReference() const override { return false; }
    int PriceIndex() const override { return 0; }
    void SetPriceIndex(int) override {}
    int ContextRegion() const override { return 0; }
    bool ContextSouthIsland() const override { return false; }
    int FarmDairyRegion() const override { return 0; }
    bool AnyEnterprisePricesWith(const TPrice&) const override { return false; }
    void Change() override {
        ++changes;
        TStoreObject::Change();
    }

    // The last plan is the working plan.
    TStandInPlan& AddPlan() {
        m_plans.push_back(std::make_unique<TStandInPlan>(this));
        return *m_plans.back();
    }

    int touches = 0;
    int changes = 0;

private:
    TBVYearLists FBVYears{this};
    std::vector<std::unique_ptr<TStandInPlan>> m_plans;
};

}  // namespace verdane::test
