/*
 * Builds a row of toggle buttons, one per calving year, and keeps one of them down as the choice.
 * A refresh with a new display range drops the old row, makes the new one and reports the
 * selection through OnChange; a click takes the shorter way through YearClick. The buttons' down
 * states are the only record of which year is selected.
 */
#include "screens/18-herd/UCalvingYear.h"

#include "Common/Calendar.h"
#include "controls/model/PanelButton.h"
#include "platform/rtl/ListIndexError.h"

#include <algorithm>
#include <string>

namespace verdane {

namespace {

constexpr int CalvingButtonWidth = 100;
constexpr TColor CalvingButtonDownColor = 0x00E0E0E0;
// How far past the display range the calvings of its matings reach.
constexpr std::int32_t PostCalvingDays = 279;

}  // namespace

namespace calving_years {

TCalvingYear::TCalvingYear(TCalvingYears& parent)
    : FParent(&parent), FButton(std::make_unique<TPanelButton>()) {
    FButton->SetWidth(CalvingButtonWidth);
    FButton->SetAlign(PanelAlign::Left);
    FButton->SetDownColor(CalvingButtonDownColor);
    // The handler keeps this object's address, so the year must not move; the list holds it by
    // pointer for that reason.
    FButton->OnClick = [this](TPanelButton&) { FParent->YearClick(*this); };
}

TCalvingYear::~TCalvingYear() = default;

void TCalvingYear::SetYear(std::int32_t year) {
    FYear = year;
    FButton->SetCaption("Calving " + std::to_string(year));
    FButton->SetTag(year);
}

bool TCalvingYear::Selected() const {
    return FButton->Down();
}

void TCalvingYear::SetSelected(bool value) {
    FButton->SetDown(value);
}

}  // namespace calving_years

TCalvingYears::TCalvingYears() = default;

TCalvingYears::~TCalvingYears() {
    clear();
}

void TCalvingYears::clear() {
    // The panel has to let go of each button while it still exists, so this loop comes before the
    // list is emptied.
    for (const auto& year : FList)
        if (Panel) Panel->RemoveButton(year->Button());
    FList.clear();
}

void TCalvingYears::Refresh(const TCalendar& ACal, std::int32_t MaxYear) {
    const TMonthRange& display = *ACal.Display();
    const std::int32_t startDate = display.StartDateInt();
    const std::int32_t endDate = display.EndDateInt();
    if (startDate == FStartDate && endDate == FEndDate) return;
    FStartDate = startDate;
    FEndDate = endDate;

    // Only the number is kept, because clear destroys the year objects. Selected may itself put
    // the earliest year down here.
    const std::int32_t remembered = Any() ? Selected()->Year() : 0;
    clear();
    const std::int32_t firstYear = FCalving.YearOf(startDate) - (IncludePrior ? 1 : 0);
    std::int32_t lastYear =
        FCalving.YearOf(IncludePostCalvings ? endDate + PostCalvingDays : endDate);
    if (MaxYear > 0) lastYear = std::min(lastYear, MaxYear);
    if (firstYear > lastYear) return;

    // Each new button docks left of those before it, so adding the latest year first puts the
    // earliest at the left. For 2021 to 2023 the list holds 2023, 2022, 2021 and the panel shows
    // them rising from left to right.
    for (std::int32_t year = lastYear; year >= firstYear; --year) {
        auto& item = *FList.emplace_back(std::make_unique<calving_years::TCalvingYear>(*this));
        if (Panel) Panel->AddButton(item.Button());
        item.SetYear(year);
        item.SetSelected(year == remembered);
    }
    if (Panel) Panel->SetLoweredWidth(Count() * CalvingButtonWidth + 2);
    // The row has at least one year here, so Selected is not null. If the remembered year is no
    // longer in the row, this call puts the earliest down before it is reported.
    if (OnChange) OnChange(*Selected());
}

calving_years::TCalvingYear* TCalvingYears::Selected() {
    if (FList.empty()) return nullptr;
    for (const auto& year : FList)
        if (year->Selected()) return year.get();
    calving_years::TCalvingYear& earliest = *FList.back();
    earliest.SetSelected(true);
    return &earliest;
}

calving_years::TCalvingYear& TCalvingYears::GetYear(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return *FList[static_cast<std::size_t>(i)];
}

TColor TCalvingYears::ButtonColor() const {
    return FList.empty() ? clBtnFace : FList.front()->Button().Color();
}

void TCalvingYears::SetButtonColor(TColor value) {
    for (const auto& year : FList) year->Button().SetColor(value);
}

void TCalvingYears::YearClick(calving_years::TCalvingYear& year) {
    if (year.Selected()) return;
    for (const auto& other : FList) other->SetSelected(other.get() == &year);
    if (OnChange) OnChange(year);
}

}  // namespace verdane
