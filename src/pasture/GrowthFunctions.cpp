/*
 * Reduces a potential growth rate to a net one by a cover factor and a seasonal factor, and
 * inverts that reduction. Both directions build the factors from the same functions, so a rate is
 * recovered only when cover, green mass, day, month, region and no-loss share are the same. A
 * change to the forward steps needs its counterpart in the inverse.
 */
#include "pasture/GrowthFunctions.h"

#include "pasture/PastureSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace verdane {

namespace {

// Peaks at about 3.88 near day 355 and is lowest, about 2.49, near day 172.
float seasonTermOf(int day) {
    return static_cast<float>(0.696 * std::cos(2.0 * std::numbers::pi * (day + 10) / 365.0) +
                              3.182);
}

// The factor's seasonal term by day of the year, worked out once: its cosine is most of the
// factor's cost.
float seasonTerm(int day) {
    static const std::array<float, 367> byDay = [] {
        std::array<float, 367> terms{};
        for (std::size_t d = 0; d < terms.size(); ++d) terms[d] = seasonTermOf(static_cast<int>(d));
        return terms;
    }();
    return day >= 0 && day < static_cast<int>(byDay.size()) ? byDay[static_cast<std::size_t>(day)]
                                                            : seasonTermOf(day);
}

}  // namespace

float CoverGrowthFactor(float cover, float green, int dayOfYear, bool UK) {
    int day = dayOfYear;
    if (UK) {
        // Day 1 becomes 183, and day 200 becomes 382, which wraps to 17.
        day += 182;
        if (day > 365) day -= 365;
    }
    const float g = static_cast<float>(static_cast<double>(green) * 0.0028);
    const float s = seasonTerm(day);
    const float x = std::max(static_cast<float>(static_cast<double>(g) / s * 100.0), 20.0f);
    float f =
        std::min(static_cast<float>(1.05 - 1.455 * std::pow(0.969, static_cast<double>(x))), 1.0f);
    const PastureSettings& settings = pastureSettings();
    // The 0.5 floor holds only below a cover of 2000. From there on the linear cap applies
    // instead, and the factor can fall to about 0.27, its value at the minimum x of 20, or lower
    // through the cap.
    if (cover >= 2000.0f) {
        const float cap = static_cast<float>(static_cast<double>(settings.PastureIntercept) -
                                             static_cast<double>(settings.PastureSlope) * cover);
        f = std::min(f, cap);
    } else if (f < 0.5f) {
        f = 0.5f;
    }
    return f;
}

float SeasonalGrowthFactor(int month, bool UK) {
    if (pastureSettings().AdjustNovemberGrowth && month == (UK ? 5 : 11))
        return static_cast<float>(0.95 * 0.9);
    return 0.95f;
}

float NetGrowthRate(float potentialRate, float cover, float green, int dayOfYear, int month,
                    bool UK, float noLoss) {
    const float loss = static_cast<float>(1.0 - static_cast<double>(noLoss));
    const float c = CoverGrowthFactor(cover, green, dayOfYear, UK);
    // With a factor of 0.8 and a no-loss share of 0.25, a rate of 40 is multiplied by 1 - 0.2 *
    // 0.75 = 0.85, giving 34.
    const float m = static_cast<float>(potentialRate * (1.0 - (1.0 - c) * loss));
    const float o = SeasonalGrowthFactor(month, UK);
    return static_cast<float>(m * (1.0 - (1.0 - o) * loss));
}

float PotentialGrowthRate(float netRate, float cover, float green, int dayOfYear, int month,
                          bool UK, bool allowNegative, float noLoss) {
    const float loss = static_cast<float>(1.0 - static_cast<double>(noLoss));
    const float c = CoverGrowthFactor(cover, green, dayOfYear, UK);
    const float o = SeasonalGrowthFactor(month, UK);
    double rate = netRate;
    const float r = static_cast<float>(1.0 - (1.0 - o) * loss);
    // The seasonal step is undone first because it was applied last. A zero multiplier cannot be
    // inverted, so that step is skipped.
    if (r != 0.0f) rate = static_cast<float>(rate / r);
    const float t = static_cast<float>(1.0 - (1.0 - c) * loss);
    if (t != 0.0f) rate = static_cast<float>(rate / t);
    if (!allowNegative && rate < 0.0) return 0.0f;
    return static_cast<float>(rate);
}

}  // namespace verdane
