#pragma once

#include <array>

namespace verdane {

// Day length in hours by day of the year (1 to 365) at one latitude (degrees south), each day
// computed on first use and kept until another latitude is set. One instance serves the process
// (DayLengthCache() of ZevareSettings.h).
class TDayLengthCache {
public:
    float Latitude() const { return FLatitude; }
    // A different latitude empties the cache; the same one keeps it.
    void SetLatitude(float value);
    // Days outside 1 to 365 are wrapped into that range.
    float GetDayLength(int day);
    // Latitude 0 and nothing computed, as at program start.
    void Reset();
    // The day length of the model, without the cache.
    static double dayLength(int day, double latitude);

private:
    std::array<float, 365> FData{};
    float FLatitude = 0.0f;
};

}  // namespace verdane
