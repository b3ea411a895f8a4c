#pragma once

#include <cstdint>
#include <string_view>

namespace verdane {

// The calver return dialog's plain half, "Calver Return Policy": the window, in days before
// calving, in which cows away from the farm are brought back, the minimum the second day field
// takes from the first, and the approximate interval between returns. The caller sets the two
// days, shows the dialog and, when OK, reads them back.
class TfrmAutoReturn {
public:
    static constexpr std::string_view Caption = "Calver Return Policy";
    static constexpr std::string_view Days1Caption = "Return cows between";
    static constexpr std::string_view Days2Caption = "and";
    static constexpr std::string_view Label1Caption = "days before calving.";
    static constexpr std::string_view IntervalCaption = "Cows will return approximately every ";

    std::int32_t Days1() const { return FDays1; }
    void SetDays1(std::int32_t days) { FDays1 = days; }
    std::int32_t Days2() const { return FDays2; }
    void SetDays2(std::int32_t days) { FDays2 = days; }
    bool OK() const { return FOK; }

    // The least value edtDays2 takes.
    std::int32_t Days2Min() const { return FDays2Min; }
    // edtInterval shows it, blank at 0.
    std::int32_t Interval() const { return FInterval; }
    // "day." for an interval of 1, else "days.".
    std::string_view Label2() const { return FInterval == 1 ? "day." : "days."; }

    // OK is cleared, then the consistency step.
    void FormShow();
    // A day field changed while typing: only the interval follows.
    void edtDays1Change(std::int32_t days);
    void edtDays2Change(std::int32_t days);
    // A day field accepted: the consistency step.
    void edtDays1Validate(std::int32_t days);
    void edtDays2Validate(std::int32_t days);
    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }

private:
    // The second day is raised to the first, becomes its minimum, and the interval follows.
    void consistency();
    void updateInterval();

    std::int32_t FDays1 = 0;
    std::int32_t FDays2 = 0;
    std::int32_t FDays2Min = 0;
    std::int32_t FInterval = 0;
    bool FOK = false;
};

}  // namespace verdane
