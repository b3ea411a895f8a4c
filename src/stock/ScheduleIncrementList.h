#pragma once

#include "Common/FarmObject.h"

#include <string>

namespace verdane {

struct ClassInfo;
class TScheduleIncrement;

// The carcass-weight bands of a works price class, in ascending order of lower weight: the first
// band starts at 0 and each later one at least 1 kg above the band before (kept by the setters).
// Made with one band from 0 kg with increment 0. Caption and weight format are not stored.
class TScheduleIncrementList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TScheduleIncrementList(TUndoObject* parent);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption) { FCaption = std::move(caption); }
    // Number format of weights in the captions; "0" at creation.
    const std::string& LwtFormat() const { return FLwtFormat; }
    void SetLwtFormat(std::string format) { FLwtFormat = std::move(format); }

    // Appends a band from 0 kg with increment 0.
    TScheduleIncrement* AddIncrement();
    TScheduleIncrement* GetIncrement(int i) const;
    // The last band whose lower weight is at most wt; nullptr when wt lies below every band.
    TScheduleIncrement* FindByCwt(float wt) const;
    // Band i's increment; nothing for an index beyond the list.
    void SetIncrement(int i, float x);
    // The grid's edit: x <= 0 deletes band i; x > 0 at i == Count appends a band from x; x > 0
    // below Count sets band i's lower weight; anything else does nothing.
    void SetMinCwt(int i, float x);
    // First band from 0, each later band at least 1 kg above the one before.
    void EnsureMinWtsAreInOrder();
    void Scale(float Proportion);

    // The built-in bands (NZD increments); each clears the list first.
    void InitialiseForBull();
    void InitialiseForSteer();
    void InitialiseForHeifer();
    void InitialiseForCow();
    void InitialiseForHind();
    void InitialiseForStag();
    void InitialiseForLamb();
    void InitialiseForSheep();

private:
    void fill(std::initializer_list<std::pair<float, float>> bands);

    std::string FCaption;
    std::string FLwtFormat = "0";
};

}  // namespace verdane
