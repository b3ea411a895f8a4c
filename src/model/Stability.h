#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TUndoObject;

enum class TStableLevel : std::uint8_t { slStable, slNearEnough, slUnstable };

// Whether one quantity passed between linked mobs settled in the current pass of a herd run.
// Within a pass the level only rises: a later small difference never hides an earlier large one.
// MakeStable starts the next pass.
class TStableItem {
public:
    TStableLevel Level() const { return FLevel; }
    bool Stable() const { return FLevel == TStableLevel::slStable; }
    bool Unstable() const { return FLevel == TStableLevel::slUnstable; }
    void MakeStable() { FLevel = TStableLevel::slStable; }
    void MakeUnstable() { FLevel = TStableLevel::slUnstable; }
    // Compares two successive values a and b by magnitude: less than 1 apart is stable, within
    // 10 % near enough, else unstable. The mob, date and caption name the quantity for the
    // caller only.
    void AnalyseDifference(const TUndoObject* mob, std::int32_t date, std::string_view caption,
                           float a, float b);

private:
    TStableLevel FLevel = TStableLevel::slStable;
};

// The stability of one mob cluster's pass: ageing, transfers, weaning, sales and weights. Owned
// by the cluster.
class TStability {
public:
    TStableItem& Ageing() { return FAgeing; }
    TStableItem& Transfers() { return FTransfers; }
    TStableItem& Weaning() { return FWeaning; }
    TStableItem& Sales() { return FSales; }
    TStableItem& Weights() { return FWeights; }

    void MakeStable();
    void MakeUnstable();
    bool Stable() const;
    bool Unstable() const;
    bool UnstableApartFromWeights() const;
    // "A", "T", "W", "S", "K" for each item that is not stable, in that order.
    std::string AsString() const;

private:
    TStableItem FAgeing;
    TStableItem FTransfers;
    TStableItem FWeaning;
    TStableItem FSales;
    TStableItem FWeights;
};

}  // namespace verdane
