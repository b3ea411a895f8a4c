#pragma once

#include "meters/MeterImportForm.h"

#include <cstdint>

namespace verdane {
class TCoverPoint;
}  // namespace verdane

namespace verdane::meters {

// The C-Dax import of the cover-day screen, "C-Dax Pasture Meter Import", without its window:
// as the feed wedge's, but it writes into an existing cover day (a block's or the plan's point,
// the opener's), whose date the dialog shows read-only.
class TfrmCoverCDax : public MeterImportForm {
public:
    static constexpr const char* Caption = "C-Dax Pasture Meter Import";
    static constexpr TColor ReadOnlyDateColor = RGB(254, 246, 214);

    TfrmCoverCDax();

    TCoverPoint* Event() const { return FEvent; }
    // The cover day; its date is the dialog's.
    void SetEvent(TCoverPoint* event);
    void FormShow() override;

private:
    std::int32_t coverDate() const override;
    TColor dateColorAfterReading() const override { return ReadOnlyDateColor; }
    void writeCovers() override;

    TCoverPoint* FEvent = nullptr;
};

}  // namespace verdane::meters
