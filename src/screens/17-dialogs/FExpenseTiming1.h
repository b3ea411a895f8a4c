#pragma once

#include "platform/canvas/Canvas.h"

#include <array>
#include <string>
#include <vector>

namespace verdane {

class TExpenseTiming;

// "Expense Item Timing": in which months of the July-June season an expense line is paid. The
// frequency list, the first-month list (for the two-monthly to annual frequencies), and either
// twelve display-only check boxes of the paying months or, for a custom timing, twelve
// percentage fields. Every change goes into the timing at once and reconciles its custom
// percentages; the caller takes a snapshot first and undoes it when OK is false. Months are
// listed by season position, 0 (July) to 11 (June).
class TfrmExpTiming1 {
public:
    static constexpr int Width = 300;
    static constexpr int Height = 330;

    // "Monthly" ... "Custom", by frequency.
    static const std::vector<std::string>& FrequencyItems();
    // The calendar month of a season position (0 is July) and back.
    static int MonthOfPosition(int position);
    static int PositionOfMonth(int month);
    // The full month name of a season position; it captions the box and the field.
    static std::string MonthCaption(int position);

    TExpenseTiming* Timing = nullptr;
    bool Locked = false;
    // The caller's: the expense line's caption + " Timing".
    std::string Caption = "Expense Item Timing";
    bool OK() const { return FOK; }
    int Left = 0;
    int Top = 0;
    // At (x, y), in virtual-desktop pixels; the window keeps it on the screen as it shows.
    void SetPosition(int x, int y);
    void KeepOnScreen(const TRect& virtualScreen);

    int FreqIndex() const { return m_freqIndex; }
    bool FreqEnabled() const { return !Locked; }
    // No caption for Monthly and Custom, "from" for the frequencies that pay more than once,
    // "     in" for Annually.
    const std::string& FromCaption() const { return m_fromCaption; }
    const std::vector<std::string>& FromItems() const { return m_fromItems; }
    // -1 while the list is disabled.
    int FromIndex() const { return m_fromIndex; }
    bool FromEnabled() const { return m_fromEnabled; }
    // The check boxes, or (Custom) the percentage fields.
    bool Panel1Visible() const { return !Panel2Visible(); }
    bool Panel2Visible() const { return m_isCustom; }
    bool BoxChecked(int position) const;
    float PctValue(int position) const;
    bool PctReadOnly() const { return Locked || !m_isCustom; }
    bool OKEnabled() const { return true; }

    void FormShow();
    void edtFreqValidate(int index);
    void edtFromValidate(int position);
    // A percentage field's value committed: `month` is its tag, the calendar month.
    void edtPctValidate(int month, float pct);
    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }
    // The registered window, modally; without one OK stays false.
    void ShowModal();

private:
    void update();

    bool FOK = false;
    int m_freqIndex = -1;
    std::string m_fromCaption;
    std::vector<std::string> m_fromItems;
    int m_fromIndex = -1;
    bool m_fromEnabled = false;
    bool m_isCustom = false;
    std::array<bool, 12> m_boxes{};
    std::array<float, 12> m_pcts{};
};

}  // namespace verdane
