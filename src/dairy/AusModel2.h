#pragma once

#include "Common/SharedTypes.h"
#include "model/StdQuality.h"

#include <cstddef>

namespace verdane {

// Daily ME requirements of one animal for maintenance (with walking, moving and eating), gain and
// pregnancy. The caller sets the inputs; every property is computed on each read, through the
// virtual operations so that a subclass's versions take part.
class TAusModel2 {
public:
    virtual ~TAusModel2() = default;

    float AgeMonths() const { return FAgeMonths; }
    void SetAgeMonths(float value) { FAgeMonths = value; }
    float BodyWt() const { return FBodyWt; }
    void SetBodyWt(float value) { FBodyWt = value; }
    float BodyWtAverage() const { return FBodyWtAverage; }
    void SetBodyWtAverage(float value) { FBodyWtAverage = value; }
    float BodyWtGain() const { return FBodyWtGain; }
    void SetBodyWtGain(float value) { FBodyWtGain = value; }
    float DaysSinceMating() const { return FDaysSinceMating; }
    void SetDaysSinceMating(float value) { FDaysSinceMating = value; }
    float DietME() const { return FDietME; }
    void SetDietME(float value) { FDietME = value; }
    TGender Gender() const { return FGender; }
    void SetGender(TGender value) { FGender = value; }
    float GreenHerbageMass() const { return FGreenHerbageMass; }
    void SetGreenHerbageMass(float value) { FGreenHerbageMass = value; }
    float LactDays() const { return FLactDays; }
    void SetLactDays(float value) { FLactDays = value; }
    float MatureWt() const { return FMatureWt; }
    void SetMatureWt(float value) { FMatureWt = value; }
    float OffspringNumber() const { return FOffspringNumber; }
    void SetOffspringNumber(float value) { FOffspringNumber = value; }
    TSlope Slope() const { return FSlope; }
    void SetSlope(TSlope value) { FSlope = value; }
    float WeaningWt() const { return FWeaningWt; }
    void SetWeaningWt(float value) { FWeaningWt = value; }

    virtual float MEBaseMaintenance() const;
    virtual float BirthWt() const;
    virtual float GetConceptusWt() const;
    virtual float GetMEEating(float x) const;
    virtual float MEMove() const;
    virtual float MEPreg() const;

    float AgeDays() const;
    float HorizontalDistance() const;
    float VerticalDistance() const;
    float SlopeRadians() const;
    float Kg() const;
    float Km() const;
    float Kp() const { return 0.13f; }
    float LWGAdjustment() const;
    float Maturity() const;
    float MEMaintenance() const;
    float MEGain() const;
    float MEWalk() const;
    float OffspringAvgLWG() const;
    float OffspringLWG() const;
    float PastureDDM() const;

private:
    float FAgeMonths = 18;
    float FBodyWt = 50;
    float FBodyWtAverage = 50;
    float FBodyWtGain = 0;
    float FDaysSinceMating = 0;
    float FDietME = StdQuality;
    TGender FGender = TGender::gndFemale;
    float FGreenHerbageMass = 1800;
    float FLactDays = 0;
    float FMatureWt = 900;
    float FOffspringLWG = 0;
    float FOffspringNumber = 1;
    TSlope FSlope = TSlope::slFlat;
    float FWeaningWt = 0;
};

// The energy calculator of dairy steps; it changes nothing of its base.
class TAusModelDairy : public TAusModel2 {
public:
    // From a pool of blocks: every dairy period makes three.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
};

}  // namespace verdane
