/*
 * Keeps a display copy of an expense timing: each validated input goes into Timing first, and
 * update() then reads back everything the window shows. The accessors therefore return the state
 * as of the last update(), so code that changes Timing elsewhere must have it run again. Boxes,
 * percentages and the first-month list are indexed by season position, whereas Timing is addressed
 * by calendar month.
 */
#include "screens/17-dialogs/FExpenseTiming1.h"

#include "finance/ExpenseTiming.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/17-dialogs/PopupPlacement.h"
#include "screens/17-dialogs/ValueEditorWindows.h"

#include <cstddef>

namespace verdane {

namespace {

// The first months a frequency offers: 2, 3 or 6 of the season, 12 for Annually; 0 when it
// offers none.
std::size_t firstMonthChoices(TExpFreq frequency) {
    switch (frequency) {
        case TExpFreq::efTwoMonth:
            return 2;
        case TExpFreq::efQuarter:
            return 3;
        case TExpFreq::efSixMonth:
            return 6;
        case TExpFreq::efYear:
            return 12;
        default:
            return 0;
    }
}

}  // namespace

// The order must match TExpFreq, since the index is cast to that type and back.
const std::vector<std::string>& TfrmExpTiming1::FrequencyItems() {
    static const std::vector<std::string> items = {"Monthly",     "Bi-Monthly", "Quarterly",
                                                   "Six-Monthly", "Annually",   "Custom"};
    return items;
}

// Positions 0 to 5 give months 7 to 12, and 6 to 11 give 1 to 6: position 8 is 8 - 5 = 3, March.
int TfrmExpTiming1::MonthOfPosition(int position) {
    return position < 6 ? position + 7 : position - 5;
}

// The inverse for months 1 to 12: March is 3 + 5 = 8, October is 10 - 7 = 3.
int TfrmExpTiming1::PositionOfMonth(int month) {
    return month >= 7 ? month - 7 : month + 5;
}

std::string TfrmExpTiming1::MonthCaption(int position) {
    // The names are indexed from 0, so July, month 7, is entry 6.
    return CurrentFormat().LongMonthNames[static_cast<std::size_t>(MonthOfPosition(position) - 1)];
}

void TfrmExpTiming1::SetPosition(int x, int y) {
    Left = x;
    Top = y;
}

void TfrmExpTiming1::KeepOnScreen(const TRect& virtualScreen) {
    const TPoint at = KeepTimingPopupOnScreen({Left, Top}, Width, Height, virtualScreen);
    Left = at.X;
    Top = at.Y;
}

// A position outside 0 to 11 reads as unchecked.
bool TfrmExpTiming1::BoxChecked(int position) const {
    return position >= 0 && position < 12 && m_boxes[static_cast<std::size_t>(position)];
}

float TfrmExpTiming1::PctValue(int position) const {
    return position >= 0 && position < 12 ? m_pcts[static_cast<std::size_t>(position)] : 0.0f;
}

void TfrmExpTiming1::FormShow() {
    FOK = false;
    update();
}

// Does nothing when locked, without a timing or for an index outside the list, such as -1 for no
// selection.
void TfrmExpTiming1::edtFreqValidate(int index) {
    if (!Timing || Locked || index < 0 || index >= static_cast<int>(FrequencyItems().size()))
        return;
    Timing->SetFrequency(static_cast<TExpFreq>(index));
    update();
}

// m_fromEnabled already covers the lock and the frequencies without a first month, which matters
// because m_fromItems keeps its old entries for those.
void TfrmExpTiming1::edtFromValidate(int position) {
    if (!Timing || !m_fromEnabled || position < 0 ||
        position >= static_cast<int>(m_fromItems.size()))
        return;
    Timing->SetFrom(MonthOfPosition(position));
    update();
}

// Percentages are accepted only for an unlocked custom timing.
void TfrmExpTiming1::edtPctValidate(int month, float pct) {
    if (!Timing || PctReadOnly() || month < 1 || month > 12) return;
    Timing->SetPctByMonth(month, pct);
    update();
}

void TfrmExpTiming1::update() {
    if (!Timing) return;
    const TExpFreq frequency = Timing->Frequency();
    const auto index = static_cast<std::size_t>(frequency);
    // A frequency beyond the list selects nothing.
    m_freqIndex = index < FrequencyItems().size() ? static_cast<int>(index) : -1;
    m_isCustom = frequency == TExpFreq::efCustom;

    const std::size_t choices = firstMonthChoices(frequency);
    m_fromEnabled = !Locked && choices > 0;
    m_fromCaption = choices == 0 ? "" : choices == 12 ? "     in" : "from";
    // The list is rebuilt only when its length changes, so an open list keeps its place.
    if (choices > 0 && choices != m_fromItems.size()) {
        m_fromItems.clear();
        for (std::size_t p = 0; p < choices; ++p)
            m_fromItems.push_back(MonthCaption(static_cast<int>(p)));
    }
    m_fromIndex = m_fromEnabled ? PositionOfMonth(Timing->From()) : -1;

    // Must come before the loop, so that the copied boxes and percentages are the reconciled ones.
    Timing->Reconcile();
    for (int p = 0; p < 12; ++p) {
        const int month = MonthOfPosition(p);
        m_boxes[static_cast<std::size_t>(p)] = Timing->GetByMonth(month);
        m_pcts[static_cast<std::size_t>(p)] = Timing->GetPctByMonth(month);
    }
}

void TfrmExpTiming1::ShowModal() {
    FOK = false;
    if (const auto& window = ValueEditorWindows().ExpTiming1) window(*this);
}

}  // namespace verdane
