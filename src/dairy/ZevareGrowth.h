#pragma once

namespace verdane {

// Live-weight gain of a young cow towards her mature weight, its ME cost and the efficiency of
// ME use for gain. The caller sets every input before CalculateAll; a negative AdjLiveWt leaves
// the previous results.
class TZevareGrowth {
public:
    float AdjLiveWt() const { return FAdjLiveWt; }
    void SetAdjLiveWt(float value) { FAdjLiveWt = value; }
    float Age() const { return FAge; }
    void SetAge(float value) { FAge = value; }
    float DietMD() const { return FDietMD; }
    void SetDietMD(float value) { FDietMD = value; }
    float BWG() const { return FBWG; }
    float MatureWt() const { return FMatureWt; }
    void SetMatureWt(float value) { FMatureWt = value; }
    float MEGrow() const { return FMEGrow; }
    float PastDM() const { return FPastDM; }
    void SetPastDM(float value) { FPastDM = value; }
    float PastMD() const { return FPastMD; }
    void SetPastMD(float value) { FPastMD = value; }
    float SuppDM() const { return FSuppDM; }
    void SetSuppDM(float value) { FSuppDM = value; }
    float SuppMD() const { return FSuppMD; }
    void SetSuppMD(float value) { FSuppMD = value; }
    bool Lactating() const { return FLactating; }
    void SetLactating(bool value) { FLactating = value; }
    float Latitude() const { return FLatitude; }
    void SetLatitude(float value) { FLatitude = value; }
    int DayOfYear() const { return FDayOfYear; }
    void SetDayOfYear(int value) { FDayOfYear = value; }
    float Kg() const { return FKg; }

    void CalculateAll();

    // The growth curve: birth weight, rate per month, and the weight one year on at an age in
    // years (below 4).
    static double birthWeight(double matureWt);
    static double growthRate(double matureWt);
    static double targetWeight(double matureWt, double age);

private:
    float FAdjLiveWt = 0;
    float FAge = 0;
    float FDietMD = 0;
    float FBWG = 0;
    float FMatureWt = 0;
    float FMEGrow = 0;
    float FPastDM = 0, FPastMD = 0;
    float FSuppDM = 0, FSuppMD = 0;
    bool FLactating = false;
    float FLatitude = 0;
    int FDayOfYear = 0;
    float FKg = 0;
};

}  // namespace verdane
