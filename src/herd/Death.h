#pragma once

#include "herd/DisposeEvent.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// Animals that died: a disposal, at random unless another rule is chosen, counted as losses.
// Stored as the disposal is; what the run writes (Died, Weight) is never stored.
class TDeath : public TDisposeEvent {
public:
    static const ClassInfo& Info;
    explicit TDeath(TUndoObject* parent);

    std::string Caption() const override { return "Died " + std::to_string(FDied); }
    std::string Description() const override { return "Deaths"; }
    TMobEventType EventType() const override { return TMobEventType::etDeath; }
    std::int32_t SortOrder() const override { return 10; }

    std::int32_t Died() const { return FDied; }
    void SetDied(std::int32_t n) { FDied = n; }
    // The mob's mean live weight at the start of the step of the deaths, kg.
    float Weight() const { return FWeight; }
    void SetWeight(float kg) { FWeight = kg; }
    // Carcass weight per head of Weight, for reports.
    float ReportCarcassWt() const;

    // From 6318 the disposal's layout; before, the event's head and a count to sell at random,
    // not dry. Files before 6362, and later ones saved by a program older than 6.3.62.6, had
    // every death random.
    void ReadStream(MemoryStream& s) override;

private:
    std::int32_t FDied = 0;
    float FWeight = 0;
};

// Compares two dotted version texts ("6.3.62.10") part by part as numbers; a missing part counts
// as 0 and a part's non-digits are passed over. Negative, 0 or positive as a is below, equal to
// or above b.
int CompareDottedVersions(std::string_view a, std::string_view b);

}  // namespace verdane
