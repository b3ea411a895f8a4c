#pragma once

#include "screens/19-reproduction/MatingFields.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TDairy;
class TDairyMating;
class TFrameDairyMating;
class TMatingSpread;
class TPlan;

// The window "Details..." opens: its caption, its size and the screen position of its top-left
// corner, the "Details..." button's own.
struct TMatingDetailsForm {
    std::string Caption;
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
};

// Shows the mating detail in its window modally and returns when the window has closed. The
// window program registers its host form; without one nothing is shown.
class MatingDetailsWindow {
public:
    virtual ~MatingDetailsWindow() = default;
    virtual void ShowModal(TFrameDairyMating& detail, const TMatingDetailsForm& form) = 0;
};
MatingDetailsWindow* RegisteredMatingDetailsWindow();
// Registers the window for its lifetime and puts back the one it replaced.
class MatingDetailsWindowScope {
public:
    explicit MatingDetailsWindowScope(MatingDetailsWindow& window);
    ~MatingDetailsWindowScope();
    MatingDetailsWindowScope(const MatingDetailsWindowScope&) = delete;
    MatingDetailsWindowScope& operator=(const MatingDetailsWindowScope&) = delete;

private:
    MatingDetailsWindow* m_previous;
};

// The mating summary of the seasonal mating and calving page: for the selected dairy mob and the
// calving year the page hands over, the year's mating (found, or made unmated, at each refresh)
// in a bordered panel of four rows: "Mated" and the two dates; cows mated, the weeks of AI and
// "Sexed Semen"; cows in calf, the cost and "Details..."; empty cows and the fixed empty rate.
// The fields write to the mating without undo-log entries, except the two that rewrite every
// record's methods ("Number of weeks using AI", "Sexed Semen"), which take an entry and a plan
// snapshot first. Nothing can be changed while the view is locked. The mob and the mating are
// the model's; the view owns nothing but its fields' state.
class TFrameDairyMating2 : public TFrameDisplay {
public:
    TFrameDairyMating2();
    ~TFrameDairyMating2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Set by the page; 0 at creation, when no mating is shown. The mating is found at the next
    // refresh.
    std::int32_t CalvingYear() const { return FCalvingYear; }
    void SetCalvingYear(std::int32_t year) { FCalvingYear = year; }

    // As the last refresh found them; null without a dairy mob or a calving year.
    TDairy* Mob() const { return FMob; }
    TCalendar* Cal() const { return FCal; }
    TPlan* Plan() const { return FPlan; }
    TDairyMating* Mating() const { return FMating; }
    TMatingSpread* Spread() const { return FSpread; }

    // The field panel inside the black border, and the height the page gives the view.
    static constexpr int FieldPanelWidth = 700;
    static constexpr int FieldPanelHeight = 104;
    int RequiredHeight() const { return FieldPanelHeight + 30; }

    // ---- The fields, row by row ----
    const TMatingCheckBox& chkMated() const { return m_mated; }
    const TMatingDateField& edtMatingDate() const { return m_matingDate; }
    const TMatingDateField& edtCalvingDate() const { return m_calvingDate; }
    const TMatingNumberField& edtCowsMated() const { return m_cowsMated; }
    const TMatingNumberField& edtWeeksAI() const { return m_weeksAI; }
    const TMatingCheckBox& chkSexed() const { return m_sexed; }
    const TMatingNumberField& edtInCalf() const { return m_inCalf; }
    // Prefix "$", no decimals.
    const TMatingNumberField& edtCost() const { return m_cost; }
    const TMatingButton& btnDetails() const { return m_details; }
    const TMatingNumberField& edtEmptyCows() const { return m_emptyCows; }
    const TMatingCheckBox& chkFixedEmpty() const { return m_useFixed; }
    // Suffix "%", one decimal.
    const TMatingNumberField& edtFixedEmptyPct() const { return m_fixedPct; }
    // "Copy from", beside the panel, never shown.
    bool btnCopyFromVisible() const { return false; }

    // ---- The fields' handlers ----
    void chkMatedClick(bool checked);
    // A date across the run start moves the mating into or out of the opening purchase's
    // mating history.
    void edtMatingDateValidate(double date);
    void edtCalvingDateValidate(double date);
    // Both run SetAI on the spread's weeks with the weeks entered and the box's state.
    void edtWeeksAIValidate(int weeks);
    void chkSexedClick(bool checked);
    // Checking freezes the spread's current empty % as the fixed rate.
    void chkFixedEmptyClick(bool checked);
    void edtFixedEmptyPctValidate(float value);

    // The window of "Details...", for a button whose top-left corner lies at that screen point:
    // "Mating Details for Calving " and the year, ScreenText / 8 x 500 pixels square.
    TMatingDetailsForm DetailsForm(int buttonLeft, int buttonTop) const;
    // Shows the year's mating in a seasonal mating detail in the registered window, locked when
    // the view is; the view refreshes after the window closes.
    void btnDetailsClick(int buttonLeft, int buttonTop);

    void Refresh() override;

    // The widget shows the model again after every refresh.
    std::function<void()> onContentChanged;

private:
    void findMating();
    void setAI(const char* element, int weeks, bool sexed);
    void moveToDate();

    std::int32_t FCalvingYear = 0;
    TDairy* FMob = nullptr;
    TCalendar* FCal = nullptr;
    TPlan* FPlan = nullptr;
    TDairyMating* FMating = nullptr;
    TMatingSpread* FSpread = nullptr;

    TMatingCheckBox m_mated;
    TMatingDateField m_matingDate;
    TMatingDateField m_calvingDate;
    TMatingNumberField m_cowsMated;
    TMatingNumberField m_weeksAI;
    TMatingCheckBox m_sexed;
    TMatingNumberField m_inCalf;
    TMatingNumberField m_cost;
    TMatingButton m_details;
    TMatingNumberField m_emptyCows;
    TMatingCheckBox m_useFixed;
    TMatingNumberField m_fixedPct;
};

}  // namespace verdane
