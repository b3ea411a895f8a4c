#pragma once

#include <cstdint>
#include <optional>

namespace verdane {

class TDayLengthCache;

// The process-wide cow-model settings, with the solver's shared state (`LastAllow`, `ZevareRuns`)
// and the forced lactation day. Not stored in any file; each starts at its default. Solves run one
// at a time on the thread that runs the model, so nothing here is locked.
struct TZevareSettings {
    bool NewKgMethod = true;
    float BCSMinLwt = 350.0f;
    float ColostrumFactor = 0.7f;
    float MinBWG = -0.5f;
    float MinBCS = 3.5f;
    float AutBCS = 0.5f;
    float AutYld = -20.0f;
    float A0Coeff = 2.0e10f;
    // 0 "Ignore", 1 "Adjust BCS", 2 "Adjust BCS unless solver fails".
    std::int32_t ResidualEnergy = 1;
    // 0 "Bisection", 1 "False Position".
    std::int32_t SolverMethod = 1;
    float SolverPrecision = 1.0f;
    float SolverPrecisionMS = 0.001f;
    float MinAllow = 0.1f;
    float MaxAllow = 1000.0f;
    float LastAllow = 0.0f;
    std::int32_t ZevareRuns = 0;
    std::int32_t LactDayOverride = 0;
    // "Target Bin Count": the cells a herd filled from a mean and CV is spread over; at least 1
    // (SetTargetBinCount).
    std::int32_t TargetBinCount = 30;
    // "Timestep (days)": the herd run's step of a cow herd past lactation day 60; at least 1
    // (SetTimestepDays).
    std::int32_t TimestepDays = 4;
    // While on, raising a supplement for the milkers in the feeding table lowers their pasture
    // eaten by the substitution formula.
    bool UseFeedSubstitution = true;

    // Kept for the model-settings page; nothing in the model reads these yet.
    bool ExcludeNetZero = true;
    // GrowthMult = A + B * C^y.
    float GrowthA = 1.2f;
    float GrowthB = -1.3f;
    float GrowthC = 0.969f;
    // Milk fat % and protein % coefficients by breed: KiwiX, Friesian, Jersey, Girolando.
    float FatCoefficients[4] = {-0.2f, 0.0f, -0.8f, -0.95f};
    float ProteinCoefficients[4] = {0.3f, 0.5f, 0.1f, -0.2f};

    // The once-a-day switches and their percentages, kept for the once-a-day settings page;
    // nothing in the model reads them yet.
    bool UseTADAllowance = true;
    bool UseOADRelIntake = true;
    float OADRelIntake = 98.0f;
    bool UseOADMilkScaler = true;
    float OADMilkScaleEarly = 88.0f;
    float OADMilkScaleLate = 112.0f;
    bool UsePriorEffectScaler = true;
    float PriorEffectScale = 78.0f;
    bool UseSpareEnergyEffic = true;
    float SpareEnergyEffic = 50.0f;
};

// The one instance of the process.
TZevareSettings& ZevareSettings();
// Values below 1 would leave a herd fill without animals per cell; they are raised to 1.
void SetTargetBinCount(std::int32_t count);
// A step of fewer than 1 day would never advance the herd run; such values are raised to 1.
void SetTimestepDays(std::int32_t days);
// Every setting back to its default, the day-length cache emptied and the switch overrides dropped
// (tests).
void ResetZevareState();

// The settings store's "FastTrack" and "ZevareCache" switches (both off by default), unless a
// ZevareSwitchGuard holds them.
bool ZevareFastTrack();
bool ZevareCaching();

// The process-wide day-length cache.
TDayLengthCache& DayLengthCache();

// Restores every cow-model setting (LastAllow and ZevareRuns included) when it ends.
class ZevareSettingsGuard {
public:
    ZevareSettingsGuard();
    ~ZevareSettingsGuard();
    ZevareSettingsGuard(const ZevareSettingsGuard&) = delete;
    ZevareSettingsGuard& operator=(const ZevareSettingsGuard&) = delete;

private:
    TZevareSettings m_saved;
};

// Holds "FastTrack" or "ZevareCache" at a value for its scope, whatever the settings store says.
class ZevareSwitchGuard {
public:
    enum class Switch : std::uint8_t { FastTrack, ZevareCache };
    ZevareSwitchGuard(Switch which, bool value);
    ~ZevareSwitchGuard();
    ZevareSwitchGuard(const ZevareSwitchGuard&) = delete;
    ZevareSwitchGuard& operator=(const ZevareSwitchGuard&) = delete;

private:
    Switch m_which;
    std::optional<bool> m_saved;
};

}  // namespace verdane
