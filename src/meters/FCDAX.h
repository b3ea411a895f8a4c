#pragma once

#include "meters/MeterImportForm.h"

#include <cstdint>
#include <optional>

namespace verdane {
class TCoverPoint;
}  // namespace verdane

namespace verdane::meters {

// The C-Dax import of the feed wedge, "C-Dax Pasture Meter Import", without its window: reads
// the meter (or the test records), lets the user match the records to the plan's paddocks and
// writes them as a new cover day on the date chosen, which may not already have a cover point.
class TfrmCDax : public MeterImportForm {
public:
    static constexpr const char* Caption = "C-Dax Pasture Meter Import";
    static constexpr TColor BusyDateColor = RGB(254, 246, 214);

    TfrmCDax();

    // Writing sets the date field and the date a refused date returns to.
    void SetDate(std::int32_t day);
    // The user typed or picked a date: a day with a cover point in the plan's log is refused
    // with a message and the field returns to the last date written.
    void EnterDate(std::int32_t day);
    // The plan's cover point of the date once OK wrote the covers; null before.
    TCoverPoint* Event() const { return FEvent; }

private:
    void edtDateValidate();
    void writeCovers() override;

    std::optional<std::int32_t> tmpDate;
    TCoverPoint* FEvent = nullptr;
};

}  // namespace verdane::meters
