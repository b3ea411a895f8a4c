/*
 * Grades how far successive values differ and gathers five such grades into one answer for a mob
 * cluster. Stable needs all five items stable, while a single unstable item makes Unstable true,
 * so both are false when the worst grade is near enough. AsString lists near enough items as well
 * as unstable ones.
 */
#include "model/Stability.h"

#include <algorithm>
#include <cmath>

namespace verdane {

void TStableItem::AnalyseDifference(const TUndoObject*, std::int32_t, std::string_view, float a,
                                    float b) {
    const float hi = std::max(std::fabs(a), std::fabs(b));
    const float lo = std::min(std::fabs(a), std::fabs(b));
    TStableLevel level = TStableLevel::slUnstable;
    // The equality test also settles two infinities, whose difference is not a number. 100 and 95
    // give 0.95, near enough; 20 and 15 give 0.75, unstable.
    if (hi == lo || hi - lo < 1.0f)
        level = TStableLevel::slStable;
    else if (hi > 0.0f && lo / hi > 0.9f)
        level = TStableLevel::slNearEnough;
    if (level > FLevel) FLevel = level;
}

void TStability::MakeStable() {
    for (TStableItem* item : {&FAgeing, &FTransfers, &FWeaning, &FSales, &FWeights})
        item->MakeStable();
}

void TStability::MakeUnstable() {
    for (TStableItem* item : {&FAgeing, &FTransfers, &FWeaning, &FSales, &FWeights})
        item->MakeUnstable();
}

bool TStability::Stable() const {
    return FAgeing.Stable() && FTransfers.Stable() && FWeaning.Stable() && FSales.Stable() &&
           FWeights.Stable();
}

bool TStability::Unstable() const {
    return UnstableApartFromWeights() || FWeights.Unstable();
}

bool TStability::UnstableApartFromWeights() const {
    return FAgeing.Unstable() || FTransfers.Unstable() || FWeaning.Unstable() || FSales.Unstable();
}

std::string TStability::AsString() const {
    std::string letters;
    if (!FAgeing.Stable()) letters += 'A';
    if (!FTransfers.Stable()) letters += 'T';
    if (!FWeaning.Stable()) letters += 'W';
    if (!FSales.Stable()) letters += 'S';
    if (!FWeights.Stable()) letters += 'K';
    return letters;
}

}  // namespace verdane
