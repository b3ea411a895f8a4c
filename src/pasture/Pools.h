#pragma once

namespace verdane {

// The green, stem and dead parts of pasture: a mass per hectare, a composition, a demand or an
// energy, in the caller's unit. A plain value; never stored.
class TPools {
public:
    float FGreen = 0.0f;
    float FDead = 0.0f;
    float FStem = 0.0f;

    float Green() const { return FGreen; }
    void SetGreen(float value) { FGreen = value; }
    float Dead() const { return FDead; }
    void SetDead(float value) { FDead = value; }
    float Stem() const { return FStem; }
    void SetStem(float value) { FStem = value; }

    float Total() const { return FGreen + FStem + FDead; }
    // Keeps the proportions; pools of no total (at most 0.000001) take it all as green.
    void SetTotal(float total);
    float NonStem() const { return FGreen + FDead; }
    // Each part as a percentage of the total; 0 when the total is not above 0.
    float PctGreen() const;
    float PctDead() const;
    float PctStem() const;

    void SetPools(float green, float stem, float dead);
    void Clear() { SetPools(0.0f, 0.0f, 0.0f); }
    void FixNegatives();
    void ScaleBy(float factor);
    void AssignPools(const TPools& pools) { *this = pools; }
    void AssignProduct(const TPools& first, const TPools& second);
    void MultiplyPools(const TPools& pools);
    // Divides only the parts whose divisor is above 0.
    void DividePools(const TPools& pools);
    // Takes the whole of pools' total off this total even where a part had less than was asked
    // of it: the shortfall comes from the other parts in proportion. More than the total leaves
    // a negative total.
    void SubtractPools(const TPools& pools);
    // The parts weighted by mass's parts, over mass's total; 0 unless that sum is above 0.
    float WeightedAverage(const TPools& mass) const;
};

}  // namespace verdane
