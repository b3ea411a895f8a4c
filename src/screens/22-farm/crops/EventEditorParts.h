#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TLandEvent;
class TPastoralBlock;
class TStoreObject;

// One field of the crop and nitrogen editors as the window half shows it: caption, suffix and
// decimals, the value it holds (a number, a date, a text or a list choice), how zero and a
// missing value show, and its state. A field's kind is the window half's: it reads only what
// its control needs.
struct TEventField {
    std::string Caption;
    std::string Suffix;
    int Decimals = 0;
    float Value = 0;
    double Date = 0;
    double MinDate = 0;
    double MaxDate = 0;
    std::string Text;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Checked = false;
    // False: zero shows as an empty field.
    bool DisplayZero = true;
    bool AllowMissing = false;
    bool Missing = false;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    // The value's text in red.
    bool Red = false;
    bool Ellipsis = false;
};

// The grey band at the top of an event editor: the event's display name above its block's, and
// the "Actual" check box, which never shows.
struct TEventHeader {
    static constexpr TColor Color = RGB(224, 224, 224);
    std::string EventCaption;
    std::string BlockCaption;
    // The bevel: 30 % darker and 30 % lighter than the band.
    TColor Shadow = Color;
    TColor Highlight = Color;
    bool ActualVisible = false;
    bool ActualEnabled = true;

    void Fill(const TStoreObject& event, const TStoreObject* block);
};

// The comment box under an event editor's fields.
struct TEventComment {
    std::string Text;
    bool ReadOnly = false;
    // Button face while read-only, else white.
    TColor Color = clWhite;

    void Fill(const std::string& text, bool isReadOnly);
};

// The first day an event editor's date fields accept: the start of the run's first month moved
// back six calendar months.
double EventDateMin(TCalendar& calendar);

// The editors' paddock choice from the "Area" ellipsis: the block's paddock map with the
// event's paddocks selected, captioned "Paddocks for " + the event's name, an empty choice
// allowed. On OK it counts one use of the activity against the farm's cloud model, writes the
// entry ("", "Paddocks", name), takes a snapshot of the event and puts the chosen paddocks in its
// list; with any chosen the event moves to their place and takes their area. Answers whether the
// user confirmed.
bool ChooseEventPaddocks(TLandEvent& event, TPastoralBlock& block, std::uint32_t activity);

}  // namespace verdane
