/*
 * Keeps the two ages one plan length apart and derives the mob's sex, start age and name from the
 * fields. FormShow seeds the ages from the calendar's display range, while later edits shift them
 * by its run range. Without a calendar both ages start at 12 and an edit makes them equal.
 */
#include "screens/17-dialogs/FWedgeNewMob.h"

#include "Common/Calendar.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Rounding.h"
#include "stock/StockTypes.h"

#include <limits>

namespace verdane {

namespace {

constexpr float WedgeNewMobStartAge = 12;

}  // namespace

const std::vector<std::string>& TfrmWedgeNewMob::SexItems() {
    static const std::vector<std::string> items{"Heifers/Cows", "Bulls", "Mixed"};
    return items;
}

void TfrmWedgeNewMob::FormShow() {
    FAge1 = WedgeNewMobStartAge;
    FAge2 = WedgeNewMobStartAge;
    if (!FCal) return;
    const TMonthRange& display = *FCal->Display();
    FAge2 = WedgeNewMobStartAge + static_cast<float>(display.Count());
    FAge1Caption = "Age in " + FormatDateTime("mmm yy", display.StartDate());
    // The day after the range's end falls in the next month: a range ending on 31 May is captioned
    // "Jun".
    FAge2Caption = "Age in " + FormatDateTime("mmm yy", display.EndDate() + 1);
}

void TfrmWedgeNewMob::edtSexValidate(int index) {
    // An index outside the list is ignored and the earlier choice stays.
    if (index >= 0 && index < static_cast<int>(SexItems().size())) FSexIndex = index;
}

std::int32_t TfrmWedgeNewMob::runMonths() const {
    return FCal ? FCal->Run()->Count() : 0;
}

// With a run of 18 months, a start age of 10 gives a finish age of 28.
void TfrmWedgeNewMob::edtAge1Validate(float months) {
    FAge1 = months;
    FAge2 = months + static_cast<float>(runMonths());
}

// The start age may turn negative: a finish age of 6 over 12 months gives -6.
void TfrmWedgeNewMob::edtAge2Validate(float months) {
    FAge2 = months;
    FAge1 = months - static_cast<float>(runMonths());
}

TSexType TfrmWedgeNewMob::Sex() const {
    switch (FSexIndex) {
        case 1:
            return TSexType::sxDairyBull;
        case 2:
            return TSexType::sxMixedDairy;
        default:
            return TSexType::sxDairyHeifer;
    }
}

std::int32_t TfrmWedgeNewMob::StartAge() const {
    const std::int64_t age = Round(FAge1);
    // Checked while still 64 bits wide, because the cast below would silently change a larger
    // value.
    if (age < std::numeric_limits<std::int32_t>::min() ||
        age > std::numeric_limits<std::int32_t>::max())
        throw Error("Invalid floating point operation");
    return static_cast<std::int32_t>(age);
}

std::string TfrmWedgeNewMob::DefaultName() const {
    std::string name;
    switch (Sex()) {
        case TSexType::sxDairyBull:
            name = "Bull";
            break;
        case TSexType::sxMixedDairy:
            name = "Mixed";
            break;
        default:
            name = FMixedAge ? "Cow" : "Heifer";
            break;
    }
    // A mixed-age mob never asks for its start age.
    name += FMixedAge || StartAge() > 11 ? "s" : " Calves";
    // Only the plural of "Mixed" needs mending; "Mixed Calves" passes unchanged. For a heifer mob,
    // 11.5 rounds to 12 and gives "Heifers", 10.5 rounds to 10 and gives "Heifer Calves".
    return name == "Mixeds" ? std::string("Mixed") : name;
}

}  // namespace verdane
