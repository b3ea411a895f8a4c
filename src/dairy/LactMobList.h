#pragma once

#include <memory>
#include <vector>

namespace verdane {

class TDairy;
class TPlan;

// One milking mob of the milk screens, with the largest pasture DM removed per lactating cow
// (kg/day) allowed while calibrating it. Plain, not stored; the mob is not owned.
class TLactMob {
public:
    TDairy* Mob() const { return FMob; }
    void SetMob(TDairy* mob) { FMob = mob; }
    float MaxIntake() const { return FMaxIntake; }
    void SetMaxIntake(float intake) { FMaxIntake = intake; }

private:
    TDairy* FMob = nullptr;
    float FMaxIntake = 0;
};

// The plan's milking mobs for the milk-actuals and calibration screens: filled once, freed with
// the screen. Clear keeps Intact set, so a list once filled is not filled again.
class TLactMobList {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    TLactMob* GetMob(int index) const;
    TLactMob& Add();
    void Clear() { FList.clear(); }
    // -1 when the mob has no entry.
    int IndexOfMob(const TDairy* mob) const;
    bool Intact() const { return FIntact; }
    // Unless intact: every mob of every enterprise, in order, with gross milk over the run
    // (off the farm included) is unlocked (LockMilkProd false) and listed.
    void Fill(TPlan& plan);

private:
    std::vector<std::unique_ptr<TLactMob>> FList;
    bool FIntact = false;
};

}  // namespace verdane
