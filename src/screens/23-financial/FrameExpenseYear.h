#pragma once

#include "finance/ExpenseTypes.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TExpenseField;
class TExpensePlan;
class TExpenseYear;
class TFarm;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TfrmEditBreedingCosts;
class TfrmEditCosts;
class TfrmEditHealthCosts;
class TfrmExpTiming1;

// How the expense year editor opens its editors. The forms go through their registered windows
// and are placed at the origin; an input box answers nothing. The window half places the forms
// beside the cell and asks the user; tests script the answers.
class ExpenseYearEditors {
public:
    virtual ~ExpenseYearEditors() = default;
    virtual void EditHealth(TfrmEditHealthCosts& form);
    virtual void EditBreeding(TfrmEditBreedingCosts& form);
    virtual void EditCosts(TfrmEditCosts& form);
    virtual void EditTiming(TfrmExpTiming1& form);
    // The text confirmed, or nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& text);
    // Where a form of that width opens for the data cell: just left of it, top at its top.
    struct Place {
        int Left = 0;
        int Top = 0;
    };
    virtual Place EditorPlace(int row, int col, int width);
};

// Which model-cost editor a line's model and button cells open.
enum class TExpenseCostEditor : std::uint8_t {
    ecNone,
    ecHealth,
    ecBreeding,
    ecShed,
    ecNitrogen,
    ecRegrassing,
    ecInterest
};

// A row of the expense year grid: the group caption on a group's first row with its row span,
// the line caption, whether the caption spans both caption columns, the model cost of the line
// and the editor of its rates.
struct TExpenseYearRow {
    const char* Group;
    int GroupSpan;
    const char* Caption;
    bool SpansCaptions;
    TExpModel Model;
    TExpenseCostEditor Editor;
};

// The editor of one expense season: a grid of its 35 lines and nine group totals, in which each
// line takes the model's cost (ticked) or an entered figure as a season total or per hectare, per
// cow or per kg milk solids, with its timing over the months and the rates behind the model
// costs. The season's per-unit figures use the working plan's denominators. Cell edits write no
// undo entries (the page's snapshot covers them); the editors that change an object in place run
// as one undoable step each.
class TFrameExpenseYear : public TFrameReport {
public:
    static constexpr int ColCount = 10;
    static constexpr int FMaxCol = 9;
    static constexpr const char* InterestNote =
        "(Interest Rate is used to calculate the interest on capital reported in the gross margin "
        "reports.)";

    TFrameExpenseYear();
    ~TFrameExpenseYear() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The 44 rows.
    static const TExpenseYearRow& Row(int row);

    TExpenseYear* ExpenseYear() const { return FExpYear; }
    TExpensePlan* ExpensePlan() const { return FExpPlan; }
    bool CanEdit() const { return FCanEdit; }
    int MaxRow() const { return FMaxRow; }

    // The year field (caption "Year") and the date label.
    const std::string& edtYearCaption() const { return m_yearCaption; }
    std::int32_t edtYearValue() const { return m_yearValue; }
    bool edtYearReadOnly() const { return m_isYearReadOnly; }
    // What the widget types into the year, stored by a tidy-up.
    void YearTyped(std::int32_t year) { m_yearValue = year; }
    void edtYearValidate();
    const std::string& lblDateRangeCaption() const { return m_dateRange; }

    void setEditors(ExpenseYearEditors* editors) { m_editors = editors; }
    // Called when the year field or the date label changed.
    std::function<void()> OnFieldsShown;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    // The ellipsis button and a double-click of a data cell.
    void DataEllipsis(RAdudIvaruv& Sender, TReportCellID& Cell);

    void Refresh() override;
    void TidyUp() override;

private:
    // The values may be typed into: unlocked, not an industry plan, money editable.
    bool valuesEditable() const;
    std::int32_t displayCode() const;
    std::string DollarSign() const;
    ExpenseYearEditors& editors();
    void editModelCost(int row, int col);
    void editTiming(TExpenseField& line, int row, int col);
    // Shows the input box; a changed text that is a number goes to store.
    void askNumber(const std::string& title, const std::string& prompt, const std::string& text,
                   void (*store)(TExpenseYear&, float));

    TExpenseYear* FExpYear = nullptr;
    TExpensePlan* FExpPlan = nullptr;
    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    bool FCanEdit = true;
    int FMaxRow = 43;
    std::string m_yearCaption = "Year";
    std::int32_t m_yearValue = 0;
    bool m_isYearReadOnly = true;
    std::string m_dateRange;
    ExpenseYearEditors* m_editors = nullptr;
};

}  // namespace verdane
