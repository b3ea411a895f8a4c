#pragma once

#include "dairy/ZevareData.h"

namespace verdane {

// Active milk-secreting alveoli over the lactation (a three-pool model) and the energy the cow
// directs to milk. Inputs are set by the caller; a live weight outside 1 to 10000 kg, a negative
// feed supply or a condition score outside 0 to 20 leaves the previous results.
class TZevareAlveoli {
public:
    float Age() const { return FAge; }
    void SetAge(float value) { FAge = value; }
    float BCS() const { return FBCS; }
    void SetBCS(float value) { FBCS = value; }
    TZevareBreed Breed() const { return FBreed; }
    void SetBreed(TZevareBreed value) { FBreed = value; }
    float BVMilk() const { return FBVMilk; }
    void SetBVMilk(float value) { FBVMilk = value; }
    int DayOfYear() const { return FDayOfYear; }
    void SetDayOfYear(int value) { FDayOfYear = value; }
    float FeedSupply() const { return FFeedSupply; }
    void SetFeedSupply(float value) { FFeedSupply = value; }
    float FeedSupplyAdj() const { return FFeedSupplyAdj; }
    void SetFeedSupplyAdj(float value) { FFeedSupplyAdj = value; }
    int LactDay() const { return FLactDay; }
    void SetLactDay(int value) { FLactDay = value; }
    int HighestLactDay() const { return FHighestLactDay; }
    void SetHighestLactDay(int value) { FHighestLactDay = value; }
    int LactLength() const { return FLactLength; }
    void SetLactLength(int value) { FLactLength = value; }
    float Latitude() const { return FLatitude; }
    void SetLatitude(float value) { FLatitude = value; }
    float LiveWt() const { return FLiveWt; }
    void SetLiveWt(float value) { FLiveWt = value; }
    bool OnceADay() const { return FOnceADay; }
    void SetOnceADay(bool value) { FOnceADay = value; }
    float MatureWt() const { return FMatureWt; }
    void SetMatureWt(float value) { FMatureWt = value; }
    int Month() const { return FMonth; }
    void SetMonth(int value) { FMonth = value; }
    float PriorOADEffect() const { return FPriorOADEffect; }
    void SetPriorOADEffect(float value) { FPriorOADEffect = value; }

    float LactEnergy() const { return FLactEnergy; }
    double Active() const { return FActive; }
    double ActiveM() const { return FActiveM; }
    double Active15() const { return FActive15; }
    double Drive() const { return FDrive; }
    float A0() const { return FA0; }
    float K1() const { return FK1; }
    float K2() const { return FK2; }
    float K3() const { return FK3; }
    float K4() const { return FK4; }
    float K5() const { return FK5; }
    float ES() const { return FES; }
    float Mfactive() const { return FMfactive; }
    float W6() const { return FW6; }
    float W7() const { return FW7; }

    void CalculateAll();

private:
    float FAge = 0;
    float FBCS = 0;
    TZevareBreed FBreed = TZevareBreed::mbFriesian;
    float FBVMilk = 0;
    int FDayOfYear = 0;
    float FFeedSupply = 0;
    float FFeedSupplyAdj = 0;
    int FLactDay = 0;
    int FHighestLactDay = 0;
    int FLactLength = 0;
    float FLatitude = 0;
    float FLiveWt = 0;
    bool FOnceADay = false;
    float FMatureWt = 0;
    int FMonth = 0;
    float FLactEnergy = 0;
    float FPriorOADEffect = 0;
    double FActive = 0, FActiveM = 0, FActive15 = 0, FDrive = 0;
    float FA0 = 0, FK1 = 0, FK2 = 0, FK3 = 0, FK4 = 0, FK5 = 0, FES = 0, FMfactive = 0, FW6 = 0,
          FW7 = 0;
};

// Day of the year three weeks before calving (lactation day counted back from the step's day),
// wrapped into 1 to 365.
int ZevarePreCalvingDay(int dayOfYear, int lactDay);

}  // namespace verdane
