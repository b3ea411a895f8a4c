#pragma once

#include <string>

namespace verdane {

class TCalendar;
class TPlan;
class TPhysicalSumm;

// One figure of a physical summary: a total and its ratios to other figures of the same record.
// Arithmetic in double, stored as a float; a ratio is 0 when its divisor is not above 0.
class TPhysicalSummField {
public:
    explicit TPhysicalSummField(const TPhysicalSumm* parent) : FParent(parent) {}
    TPhysicalSummField(const TPhysicalSummField&) = delete;
    TPhysicalSummField& operator=(const TPhysicalSummField&) = delete;

    float Total = 0.0f;

    void Add(double x) { Total = static_cast<float>(static_cast<double>(Total) + x); }
    void Clear() { Total = 0.0f; }
    // Only a larger value replaces the total.
    void SetMax(double x) {
        if (x > static_cast<double>(Total)) Total = static_cast<float>(x);
    }
    void Scale(double x) { Total = static_cast<float>(static_cast<double>(Total) * x); }

    float PerCowTotDMEaten() const;
    float PerCowTotDMOffered() const;
    float PerEffectiveHa() const;
    float PerGrazeHa() const;
    float PerFarmHa() const;
    float PerTotalHa() const;
    float PerKgCowDecLwt() const;
    float PerKgMS() const;
    float PerLitreMV() const;
    float PerMilker() const;

private:
    float over(const TPhysicalSummField& divisor) const;

    const TPhysicalSumm* FParent;
};

// The key physical figures of dairy plans over the months of a report calendar's display range.
// Fill adds one plan into the figures, so one record can sum several plans after one Clear;
// DaysInMilk, BCSAtCalving and PeakMilkSolids are replaced by each Fill. Built on demand and never
// stored; it does not follow the model.
class TPhysicalSumm {
public:
    TPhysicalSumm() = default;
    TPhysicalSumm(const TPhysicalSumm&) = delete;
    TPhysicalSumm& operator=(const TPhysicalSumm&) = delete;

    // Not owned; set by the owner before the first Fill.
    TCalendar* ReportCal = nullptr;

    TPhysicalSummField CowJulNum{this};
    TPhysicalSummField CowDecLwt{this};
    TPhysicalSummField CowDecNum{this};
    TPhysicalSummField CowAvgLwt{this};
    TPhysicalSummField CowAvgNum{this};
    TPhysicalSummField CowPastEaten{this};
    TPhysicalSummField CowSuppEaten{this};
    TPhysicalSummField CowGrazeEaten{this};
    TPhysicalSummField CowTotEaten{this};
    TPhysicalSummField CowBoughtEaten{this};
    TPhysicalSummField CowPastOffered{this};
    TPhysicalSummField CowSuppOffered{this};
    TPhysicalSummField CowGrazeOffered{this};
    TPhysicalSummField CowTotOffered{this};
    TPhysicalSummField CowBoughtOffered{this};
    TPhysicalSummField AllPastEaten{this};
    TPhysicalSummField AllSuppEaten{this};
    TPhysicalSummField AllGrazeEaten{this};
    TPhysicalSummField AllTotEaten{this};
    TPhysicalSummField AllBoughtEaten{this};
    TPhysicalSummField AllPastOffered{this};
    TPhysicalSummField AllSuppOffered{this};
    TPhysicalSummField AllGrazeOffered{this};
    TPhysicalSummField AllTotOffered{this};
    TPhysicalSummField AllBoughtOffered{this};
    TPhysicalSummField EffectiveArea{this};
    TPhysicalSummField GrazeArea{this};
    TPhysicalSummField FarmArea{this};
    TPhysicalSummField TotalArea{this};
    TPhysicalSummField MilkSolids{this};
    TPhysicalSummField MilkVolume{this};
    TPhysicalSummField PeakMilkSolids{this};
    TPhysicalSummField NumMilked{this};
    TPhysicalSummField DecLwtOnFarm{this};
    TPhysicalSummField DecNumOnFarm{this};
    TPhysicalSummField PastureGrowth{this};
    TPhysicalSummField Nitrogen{this};
    TPhysicalSummField DaysInMilk{this};
    TPhysicalSummField BCSAtCalving{this};

    static constexpr int FieldCount = 39;
    // The fields in declared order.
    TPhysicalSummField& Field(int index);

    // Every total 0; the calendar stays.
    void Clear();
    // Adds the figures of one plan. IsOffset matches the report calendar's months to the plan's
    // results shifted by whole years. aDenomCode and sDenom have no effect.
    void Fill(TPlan& plan, bool IsOffset, char aDenomCode, const std::string& sDenom);
};

}  // namespace verdane
