/*
 * Declares a calculator that is filled through setters, run once with CalculateAll and then read
 * through getters. Setting an input does not refresh the results, so they describe the inputs of
 * the last completed run. Besides the two final percentages it exposes the intermediate terms,
 * which lets a caller see how a result was built up.
 */
#pragma once

#include "dairy/ZevareData.h"

namespace verdane {

// Fat and protein % of the milk over the lactation. Inputs are set by the caller; a lactation
// length of 0 or less leaves the previous results.
class TZevareMilkComposition {
public:
    float BCS() const { return FBCS; }
    void SetBCS(float value) { FBCS = value; }
    TZevareBreed Breed() const { return FBreed; }
    void SetBreed(TZevareBreed value) { FBreed = value; }
    // The three breeding values are deviations; CalculateAll adds 194.1 to fat, 4064 to milk and
    // 146.5 to protein.
    float BVFat() const { return FBVFat; }
    void SetBVFat(float value) { FBVFat = value; }
    float BVMilk() const { return FBVMilk; }
    void SetBVMilk(float value) { FBVMilk = value; }
    float BVProtein() const { return FBVProtein; }
    void SetBVProtein(float value) { FBVProtein = value; }
    int DayOfYear() const { return FDayOfYear; }
    void SetDayOfYear(int value) { FDayOfYear = value; }
    float FeedSupply() const { return FFeedSupply; }
    void SetFeedSupply(float value) { FFeedSupply = value; }
    int LactDay() const { return FLactDay; }
    void SetLactDay(int value) { FLactDay = value; }
    int LactLength() const { return FLactLength; }
    void SetLactLength(int value) { FLactLength = value; }
    float Latitude() const { return FLatitude; }
    void SetLatitude(float value) { FLatitude = value; }
    // Used with FeedSupply: intake counts relative to 3% of this weight, so 500 kg and a supply of
    // 17 give a RelIntake of 2.
    float LiveWt() const { return FLiveWt; }
    void SetLiveWt(float value) { FLiveWt = value; }
    bool OnceADay() const { return FOnceADay; }
    void SetOnceADay(bool value) { FOnceADay = value; }

    // The results read 0 until a first successful CalculateAll.
    float FatPct() const { return FFatPct; }
    float ProteinPct() const { return FProteinPct; }
    // These two and BCSFat are percentage points already included in FatPct and ProteinPct, so
    // adding them again would count them twice.
    float AutumnFat() const { return FAutumnFat; }
    float AutumnProtein() const { return FAutumnProtein; }
    float BCSFat() const { return FBCSFat; }
    float xdim() const { return Fxdim; }
    float lpdim1() const { return Flpdim1; }
    float lpdim2() const { return Flpdim2; }
    float lpdim3() const { return Flpdim3; }
    float lpdim4() const { return Flpdim4; }
    float yield1() const { return Fyield1; }
    float fpct1() const { return Ffpct1; }
    float ppct1() const { return Fppct1; }
    float RelIntake() const { return FRelIntake; }

    void CalculateAll();

private:
    float FBCS = 0;
    TZevareBreed FBreed = TZevareBreed::mbFriesian;
    float FBVFat = 0, FBVMilk = 0, FBVProtein = 0;
    int FDayOfYear = 0;
    float FFeedSupply = 0;
    int FLactDay = 0;
    // The default of 0 makes CalculateAll return at once, so a length must be set first.
    int FLactLength = 0;
    float FLatitude = 0;
    float FLiveWt = 0;
    bool FOnceADay = false;
    float FFatPct = 0, FProteinPct = 0, FAutumnFat = 0, FAutumnProtein = 0, FBCSFat = 0;
    float Fxdim = 0, Flpdim1 = 0, Flpdim2 = 0, Flpdim3 = 0, Flpdim4 = 0;
    float Fyield1 = 0, Ffpct1 = 0, Fppct1 = 0, FRelIntake = 0;
};

}  // namespace verdane
