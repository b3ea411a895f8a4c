#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPlan;

// One numbered indicator of the benchmark sheet. Its name, units and decimals come from the
// field table by its number; a number the table lacks has empty texts and 1 decimal.
class TThwField {
public:
    std::int32_t Index() const { return FIndex; }
    void SetIndex(std::int32_t index) { FIndex = index; }
    float Value() const { return FValue; }
    void SetValue(float value) { FValue = value; }

    std::string Name() const;
    std::string Units() const;
    int Decimals() const;
    // "0", "0.0" or "0.00" by the decimals, in the process-wide format settings.
    std::string AsString() const;

private:
    std::int32_t FIndex = 0;
    float FValue = 0.0f;
};

// The benchmark sheet of one plan: the numbered indicators of one season of twelve months from
// the start of the farm's run, each present only where it could be computed (a zero divisor
// leaves it out). At most one field per number; sorted by number after a fill. Never stored.
class TThwData {
public:
    TThwData() = default;
    TThwData(const TThwData&) = delete;
    TThwData& operator=(const TThwData&) = delete;

    // Peak cows milked, farm area (ha) and the season's milk solids (kg), from the last fill.
    float FCows = 0.0f;
    float FArea = 0.0f;
    float FMS = 0.0f;

    int Count() const { return static_cast<int>(FList.size()); }
    // The list's range error outside the fields.
    TThwField& GetItem(int position) const;
    // The field with that number, appended with value 0 when there is none.
    TThwField& GetByIndex(std::int32_t index);
    void Clear() { FList.clear(); }

    // Recomputes the sheet from the plan over the twelve months from the run's start. The farm
    // calendar's display range is the same afterwards and nothing is marked changed.
    void Fill(TPlan& plan);

private:
    void set(std::int32_t index, float value) { GetByIndex(index).SetValue(value); }
    // Three fields of an amount: per kg of milk solids, per cow and per hectare, each when its
    // divisor is above 0.
    void perMSCowHa(std::int32_t first, float amount);
    void fillReproduction(TPlan& plan);
    void fillFinancial(TPlan& plan);
    void fillMilk(TPlan& plan);
    void fillLandAndFeed(TPlan& plan);

    std::vector<std::unique_ptr<TThwField>> FList;
};

}  // namespace verdane
