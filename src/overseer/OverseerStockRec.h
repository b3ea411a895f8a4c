#pragma once

#include "overseer/OverseerObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPlan;

// One mob of the stock reconciliation: Overseer class and breed (0-based), head count by
// calendar month and weights.
class TOverseerStockRecClass {
public:
    std::int32_t FBreed = 0;
    std::int32_t FStockClass = 0;
    std::array<std::int32_t, 12> FNumber{};
    float FMatureWt = 0.0f;
    float FLwtStart = 0.0f;
    float FLwtEnd = 0.0f;
    float FCarcassWt = 0.0f;
    float FStartAge = 0.0f;
    std::string FMobName;
    bool FMixedAge = false;

    // Months 1 to 12; another month reads 0 and is not stored.
    std::int32_t GetNumber(int month) const;
    void SetNumber(int month, std::int32_t value);
    double AvgNumber() const;
};

// The rows of one species and its birth and weaning values. Owns the rows.
class TOverseerStockRecSpecies {
public:
    explicit TOverseerStockRecSpecies(int speciesCode) : FSpeciesCode(speciesCode) {}

    float FBirthPct = 0.0f;
    float FReplacementPct = 0.0f;
    float FWeanWt = 0.0f;
    // 0 sheep, 1 beef, 2 deer, 3 dairy.
    int FSpeciesCode;

    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    TOverseerStockRecClass& Classes(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    TOverseerStockRecClass& Add();
    void Clear();
    double AvgNumber() const;
    // Over the mixed-age rows only.
    double AvgMANumber() const;

    std::int32_t BirthDay() const { return FBirthDay; }
    std::int32_t BirthMonth() const { return FBirthMonth; }
    std::int32_t WeanDay() const { return FWeanDay; }
    std::int32_t WeanMonth() const { return FWeanMonth; }
    // 0 to 12 (outside clamped), then the day is applied again.
    void SetBirthMonth(std::int32_t month);
    void SetWeanMonth(std::int32_t month);
    // 0 for 0 or less, else at most the days of the month in a common year (31 without one).
    void SetBirthDay(std::int32_t day);
    void SetWeanDay(std::int32_t day);
    std::string BirthMonthAsString() const;
    std::string WeanMonthAsString() const;

    // The species' Overseer lists, index 0 first.
    int ClassCount() const;
    std::string ClassName(int index) const;
    int BreedCount() const;
    std::string BreedName(int index) const;
    // "sheep", "beef", "deer" or "dairy".
    std::string Suffix() const;

private:
    std::vector<std::unique_ptr<TOverseerStockRecClass>> FList;
    std::int32_t FBirthDay = 0;
    std::int32_t FBirthMonth = 0;
    std::int32_t FWeanDay = 0;
    std::int32_t FWeanMonth = 0;
};

// The "TStockReconV5" object: the plan's mobs by species, written into the object's fields as
// 30-value lists when the project is saved.
class TOverseerStockRec : public TOverseerObject {
public:
    static constexpr int MaxMobs = 30;
    explicit TOverseerStockRec(TOverseerObject* parent);

    TOverseerStockRecSpecies FDairy{3};
    TOverseerStockRecSpecies FSheep{0};
    TOverseerStockRecSpecies FBeef{1};
    TOverseerStockRecSpecies FDeer{2};
    // 0 sheep, 1 beef, 2 deer, 3 dairy.
    TOverseerStockRecSpecies& ByIndex(int index);

    // The rows from the plan's mobs over the display range; more than 30 mobs of a species are
    // left out with one message through notify.
    void UpdateFromVerdane(TPlan& plan);
    void WriteToFields();
    void ClearStock();
};

}  // namespace verdane
