#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCalendar;
enum class TSexType : std::uint8_t;

// The new feed-wedge mob dialog's plain half, "New Mob": the sex group, whether the mob is mixed
// age, otherwise its ages at the start and the finish of the plan, and the proposed name. The
// caller sets Cal (not owned) before showing and reads the answers when OK; it makes the mob.
class TfrmWedgeNewMob {
public:
    static constexpr std::string_view Caption = "New Mob";
    static constexpr std::string_view MixedAgeCaption = "Mixed Age";
    static constexpr std::string_view AgeSuffix = "months";
    // "Heifers/Cows", "Bulls", "Mixed".
    static const std::vector<std::string>& SexItems();

    TCalendar* Cal() const { return FCal; }
    void SetCal(TCalendar* calendar) { FCal = calendar; }
    // True from construction and after OK; false after Cancel or the close box.
    bool OK() const { return FOK; }

    int SexIndex() const { return FSexIndex; }
    bool MixedAge() const { return FMixedAge; }
    // Both age fields are disabled while the mob is mixed age.
    bool AgesEnabled() const { return !FMixedAge; }
    float Age1() const { return FAge1; }
    float Age2() const { return FAge2; }
    const std::string& Age1Caption() const { return FAge1Caption; }
    const std::string& Age2Caption() const { return FAge2Caption; }

    // The ages 12 and 12 + the display range's months, captioned "Age in " and the display
    // range's first month, and the month after its last.
    void FormShow();
    void edtSexValidate(int index);
    void edtMixedAgeClick(bool checked) { FMixedAge = checked; }
    // Each age moves the other by the run range's months.
    void edtAge1Validate(float months);
    void edtAge2Validate(float months);
    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }
    // Closing the window otherwise cancels too, so that the close box never makes a mob.
    void CloseBoxClick() { FOK = false; }

    TSexType Sex() const;
    // The start age rounded, halves to even; an age beyond the 32-bit range raises Error.
    std::int32_t StartAge() const;
    // "Cows", "Heifers", "Heifer Calves", "Bulls", "Bull Calves", "Mixed" or "Mixed Calves".
    std::string DefaultName() const;

private:
    std::int32_t runMonths() const;

    TCalendar* FCal = nullptr;
    bool FOK = true;
    int FSexIndex = 0;
    bool FMixedAge = true;
    float FAge1 = 12;
    float FAge2 = 24;
    std::string FAge1Caption = "Age in";
    std::string FAge2Caption = "Age in";
};

}  // namespace verdane
