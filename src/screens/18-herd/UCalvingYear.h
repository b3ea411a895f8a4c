#pragma once

#include "herd/CalvingUtil.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TCalendar;
class TCalvingYears;
class TPanelButton;

// The panel a host screen lends a calving-year selector for its buttons. The selector tells it
// of every button it puts on it and of every button it frees, and sizes it; the widget half shows
// each button as a PanelButtonWidget on its panel widget.
class TCalvingYearsPanel {
public:
    virtual ~TCalvingYearsPanel() = default;
    // The button goes on the panel, docked at its left edge: left of the buttons already there.
    virtual void AddButton(TPanelButton& button) = 0;
    // The button leaves the panel; the selector frees it next.
    virtual void RemoveButton(TPanelButton& button) = 0;
    // The panel takes a lowered outer bevel and the width in pixels.
    virtual void SetLoweredWidth(int width) = 0;
};

// The selector's year and button; apart from the calving-out year record of the reproduction
// model, which shares the name.
namespace calving_years {

// One calving year of a selector and its toggle button, which it owns. Owned by its selector.
class TCalvingYear {
public:
    explicit TCalvingYear(TCalvingYears& parent);
    ~TCalvingYear();
    TCalvingYear(const TCalvingYear&) = delete;
    TCalvingYear& operator=(const TCalvingYear&) = delete;

    TCalvingYears& Parent() const { return *FParent; }
    TPanelButton& Button() const { return *FButton; }
    std::int32_t Year() const { return FYear; }
    // The button's caption "Calving <year>" and tag follow.
    void SetYear(std::int32_t year);
    // Whether the button is down; writing puts it down or up and raises nothing.
    bool Selected() const;
    void SetSelected(bool value);

private:
    TCalvingYears* FParent;
    std::unique_ptr<TPanelButton> FButton;
    std::int32_t FYear = 0;
};

}  // namespace calving_years

// The row of calving-year buttons over the display range of a calendar, from which a host
// screen picks the calving year it shows. Owns its years (the latest first) and their buttons,
// and its calving-year rule; the panel is the host's. At most one year is down; reading
// Selected puts the earliest down when none is. OnChange reports a newly selected year.
class TCalvingYears {
public:
    TCalvingYears();
    ~TCalvingYears();
    TCalvingYears(const TCalvingYears&) = delete;
    TCalvingYears& operator=(const TCalvingYears&) = delete;

    // Not owned; buttons made while it is unset go on no panel.
    TCalvingYearsPanel* Panel = nullptr;
    // Called with Selected after a rebuild that gave a row, and with the clicked year.
    std::function<void(calving_years::TCalvingYear& Sender)> OnChange;
    // The row reaches 279 days past the display range's end.
    bool IncludePostCalvings = true;
    // The row begins one calving year before the display start's.
    bool IncludePrior = false;
    // The calving years' start month and year-round flag; hosts set them from the mob before
    // each refresh.
    TCalvingUtil& Calving() { return FCalving; }
    const TCalvingUtil& Calving() const { return FCalving; }

    // Rebuilds the row for the display range of ACal, the latest year capped at MaxYear when
    // above 0. Nothing happens, and nothing is raised, while the range's first and last days
    // are those of the last rebuild (the rule, the cap and the flags are not compared). The
    // year selected before stays selected when the new row holds it.
    void Refresh(const TCalendar& ACal, std::int32_t MaxYear);

    // The first year down in list order; with none down the earliest year goes down (without
    // an event) and is answered. Null for an empty row.
    calving_years::TCalvingYear* Selected();
    bool Any() const { return !FList.empty(); }
    int Count() const { return static_cast<int>(FList.size()); }
    // Index 0 is the latest year; raises the list-index error outside the row.
    calving_years::TCalvingYear& GetYear(int i) const;
    // The first year's button colour, clBtnFace for an empty row; writing colours the buttons
    // now in the row only.
    TColor ButtonColor() const;
    void SetButtonColor(TColor value);

    // A click on the year's button: nothing when it is down already, else it alone goes down
    // and OnChange reports it.
    void YearClick(calving_years::TCalvingYear& year);

private:
    void clear();

    std::vector<std::unique_ptr<calving_years::TCalvingYear>> FList;
    std::int32_t FStartDate = 0;
    std::int32_t FEndDate = 0;
    TCalvingUtil FCalving;
};

}  // namespace verdane
