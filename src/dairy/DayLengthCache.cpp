/*
 * Computes day length from day and latitude by a closed formula and remembers it per day.
 */
#include "dairy/DayLengthCache.h"

#include <cmath>
#include <numbers>

namespace verdane {

void TDayLengthCache::SetLatitude(float value) {
    if (value == FLatitude) return;
    FLatitude = value;
    FData.fill(0.0f);
}

float TDayLengthCache::GetDayLength(int day) {
    // Adding 365 mends the negative remainder C++ gives for days below 1: day 0 becomes day 365,
    // and day 366 becomes day 1.
    const int index = ((day - 1) % 365 + 365) % 365;
    float& entry = FData[static_cast<std::size_t>(index)];
    // Zero marks a day not yet computed, which is why changing latitude refills with zeros.
    if (entry == 0.0f) entry = static_cast<float>(dayLength(index + 1, FLatitude));
    return entry;
}

void TDayLengthCache::Reset() {
    FLatitude = 0.0f;
    FData.fill(0.0f);
}

double TDayLengthCache::dayLength(int day, double latitude) {
    constexpr double pi = std::numbers::pi;
    const double theta = 0.2163108 + 2.0 * std::atan(0.9671396 * std::tan(0.0086 * (day - 186)));
    const double delta = std::asin(0.39795 * std::cos(theta));
    const double lambda = -latitude * pi / 180.0;
    return 24.0 - (24.0 / pi) * std::acos(std::sin(lambda) * std::sin(delta) /
                                          (std::cos(lambda) * std::cos(delta)));
}

}  // namespace verdane
