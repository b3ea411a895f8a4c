#pragma once

#include <cstdint>

namespace verdane {

// The pasture models' process-wide settings: shared by every plan and by both models, edited
// on the model-settings screen, never stored in farm files.
struct PastureSettings {
    float PastureSlope = 0.00025f;
    float PastureIntercept = 1.5f;
    bool AdjustNovemberGrowth = true;
    // Passes of a long-term run at most.
    std::int32_t MaxIterations = 3;
    std::int32_t LastRunIterations = 0;
    // kg DM/ha.
    std::int32_t SustainableTolerance = 100;
};

// The one instance of the process.
PastureSettings& pastureSettings();
// Back to the initial values.
void resetPastureSettings();

// Keeps the settings of its construction and puts them back when it ends.
class PastureSettingsGuard {
public:
    PastureSettingsGuard() : m_saved(pastureSettings()) {}
    ~PastureSettingsGuard() { pastureSettings() = m_saved; }
    PastureSettingsGuard(const PastureSettingsGuard&) = delete;
    PastureSettingsGuard& operator=(const PastureSettingsGuard&) = delete;

private:
    PastureSettings m_saved;
};

}  // namespace verdane
