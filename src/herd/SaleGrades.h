#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TSale;
class TSaleGrades;

// The animals of a works sale that fall into one carcass-weight band of the works price class:
// their number and mean carcass weight. Owned by its grade list; filled by the herd run.
class TSaleGrade {
public:
    explicit TSaleGrade(TSaleGrades* parent) : FParent(parent) {}

    TSaleGrades* Parent() const { return FParent; }
    std::int32_t Number() const { return FNumber; }
    void SetNumber(std::int32_t n) { FNumber = n; }
    float CarcassWt() const { return FCarcassWt; }
    void SetCarcassWt(float weight) { FCarcassWt = weight; }

    bool Any() const { return FNumber > 0; }
    // The sale's price class at its month for this carcass weight, without charges.
    float PricePerHead() const;
    float PricePerKg() const;
    float PriceTotal() const { return PricePerHead() * static_cast<float>(FNumber); }

private:
    TSaleGrades* FParent;
    std::int32_t FNumber = 0;
    float FCarcassWt = 0;
};

// The carcass grades of one works sale, one per band of the works price class; exists only
// while the program runs. Owned by the sale.
class TSaleGrades {
public:
    explicit TSaleGrades(TSale* parent) : FParent(parent) {}

    TSale* Parent() const { return FParent; }
    TSaleGrade& Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TSaleGrade& GetGrade(int index) const { return *FList.at(static_cast<std::size_t>(index)); }

    std::int32_t TotNumber() const;
    // Number-weighted mean; 0 without animals.
    float CarcassWt() const;
    float PriceTotal() const;
    float PricePerHead() const;
    float PricePerKg() const;
    // Makes the numbers add up to n by taking or adding one animal at a time at grades that
    // have animals, from the middle grade outwards; grades without animals never change.
    void FixNumbers(std::int32_t n);

private:
    TSale* FParent;
    std::vector<std::unique_ptr<TSaleGrade>> FList;
};

}  // namespace verdane
