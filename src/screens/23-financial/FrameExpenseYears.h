#pragma once

#include "shell/FrameList.h"

#include <optional>
#include <string>

namespace verdane {

class TExpensePlan;
class TExpenseYearList;

// One expense plan's seasons, sorted by year and captioned by their year ranges, with the
// selected season's editor beside them and the plan's name in the tool bar. An industry plan
// shows its suppliers' notes instead of the tool bar and offers no season commands.
class TFrameExpenseYears : public TFrameList {
public:
    static constexpr const char* DairyNZCaption = "Expense data supplied by DairyNZ";
    static constexpr const char* DairyNZ2Caption =
        "Forecast data kindly supplied by DairyNZ Economics Group, through the DairyNZ levy.";

    TFrameExpenseYears();
    ~TFrameExpenseYears() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TExpensePlan* ExpensePlan() const { return FExp; }

    // "Expense Plan Name".
    const std::string& ExpensePlanNameCaption() const { return m_nameCaption; }
    const std::string& edtExpensePlanNameText() const { return m_name; }
    bool edtExpensePlanNameReadOnly() const { return Locked(); }
    // What the widget types into the name, kept until validated: a tidy-up stores it.
    void ExpensePlanNameTyped(const std::string& text);
    // Renames the plan to the text.
    void edtExpensePlanNameValidate(const std::string& text);

    // The "Dairy NZ" check box, showing the plan's industry flag.
    bool edtDairyNZVisible() const { return FExp != nullptr; }
    bool edtDairyNZChecked() const { return m_isDairyNZChecked; }
    // A click of the user's: the flag follows the box.
    void edtDairyNZClick(bool checked);

    bool pnlDairyNZVisible() const { return m_isIndustry; }
    bool pnlDairyNZ2Visible() const { return m_isIndustry; }
    // The season commands and the plan name; hidden for an industry plan.
    bool ToolBarVisible() const { return !m_isIndustry; }
    // The item menu's pop-up menu (New, Duplicate, Delete); none for an industry plan.
    bool ListPopupAttached() const { return !m_isIndustry; }

    TStoreList* GetList() override;
    // Sorted by year first.
    void FillMenu() override;
    // Entry "Add" "Expense Season", a farm snapshot, a blank season of the next free year,
    // stored as "Season" (then "Season 2" ...).
    void AddItem() override;
    void EnableButtons() override;
    void Refresh() override;
    // A name typed and not yet validated is stored.
    void TidyUp() override;

private:
    TExpenseYearList* years() const;

    TExpensePlan* FExp = nullptr;
    std::string m_nameCaption = "Expense Plan Name";
    std::string m_name;
    std::optional<std::string> m_typedName;
    bool m_isDairyNZChecked = false;
    bool m_isIndustry = false;
};

}  // namespace verdane
