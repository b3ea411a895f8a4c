#pragma once

#include "dairy/ZevareData.h"

namespace verdane {

// The weight of one condition-score unit at a body weight, by the weight equations that
// NewKgMethod chooses; the weight counts as at least BCSMinLwt.
double ZevareBCSUnitWeight(double weight);

// Condition-score change, body-weight change and the ME of that change over a lactation, from a
// target condition curve with its nadir at day 80 and recovery by day 280. The caller sets every
// input before CalculateAll; a live weight of 0 or less or a negative feed supply leaves the
// previous results. AdjustBCS works on the MEBCS of the last calculation or adjustment.
class TZevareLipid {
public:
    float Age() const { return FAge; }
    void SetAge(float value) { FAge = value; }
    float BodyWt() const { return FBodyWt; }
    void SetBodyWt(float value) { FBodyWt = value; }
    TZevareBreed Breed() const { return FBreed; }
    void SetBreed(TZevareBreed value) { FBreed = value; }
    float BCS() const { return FBCS; }
    void SetBCS(float value) { FBCS = value; }
    float BVBCS() const { return FBVBCS; }
    void SetBVBCS(float value) { FBVBCS = value; }
    int CalvingMonth() const { return FCalvingMonth; }
    void SetCalvingMonth(int value) { FCalvingMonth = value; }
    float DietMD() const { return FDietMD; }
    void SetDietMD(float value) { FDietMD = value; }
    float FeedSupply() const { return FFeedSupply; }
    void SetFeedSupply(float value) { FFeedSupply = value; }
    int LactDay() const { return FLactDay; }
    void SetLactDay(int value) { FLactDay = value; }
    float LiveWt() const { return FLiveWt; }
    void SetLiveWt(float value) { FLiveWt = value; }
    int Month() const { return FMonth; }
    void SetMonth(int value) { FMonth = value; }
    bool OnceADay() const { return FOnceADay; }
    void SetOnceADay(bool value) { FOnceADay = value; }
    float BCSG() const { return FBCSG; }
    float BWG() const { return FBWG; }
    float MEBCS() const { return FMEBCS; }

    void CalculateAll();
    void AdjustBCS(float DeltaME);

private:
    // The floors of the body-weight change (early-year minimum, no loss at or below MinBCS).
    float floored(float bwg) const;

    float FAge = 0;
    float FBodyWt = 0;
    TZevareBreed FBreed = TZevareBreed::mbFriesian;
    float FBCS = 0;
    float FBVBCS = 0;
    int FCalvingMonth = 0;
    float FDietMD = 0;
    float FFeedSupply = 0;
    int FLactDay = 0;
    float FLiveWt = 0;
    int FMonth = 0;
    bool FOnceADay = false;
    float FBCSG = 0;
    float FBWG = 0;
    float FMEBCS = 0;
    float FMFESBW = 0, FMFESCS = 0;
};

}  // namespace verdane
