#pragma once

#include "meters/MeterImportForm.h"

#include <cstdint>
#include <optional>

namespace verdane {
class TCoverPoint;
}  // namespace verdane

namespace verdane::meters {

// The plate-meter import of the feed wedge, "F400 Plate Meter Import", without its window. Go
// (and OK after Test) sends the meter's request on the port chosen and reads its reply; as the
// reply's format is not known, nothing becomes a record or a cover, and the label then says so.
// Test lists the C-Dax reader's fixed records, matched by the identity stored under "PM" or by
// number. The dialog never writes covers: Cancelled stays true and Event null.
class TfrmPlateMeter : public MeterImportForm {
public:
    static constexpr const char* Caption = "F400 Plate Meter Import";
    static constexpr TColor BusyDateColor = RGB(254, 247, 214);

    TfrmPlateMeter();

    void SetDate(std::int32_t day);
    // A day with a cover point in the plan's log is refused with a message and the field returns
    // to the last date written.
    void EnterDate(std::int32_t day);
    TCoverPoint* Event() const { return nullptr; }

    // A port failure passes to the caller (the window shows its message).
    void btnOKClick() override;

private:
    void edtDateValidate();
    void writeCovers() override {}

    std::optional<std::int32_t> tmpDate;
};

}  // namespace verdane::meters
