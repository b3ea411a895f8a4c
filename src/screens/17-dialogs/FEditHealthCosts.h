#pragma once

#include <memory>

namespace verdane {

class RAdudIvaruv;
class TExpenseHealth;
class TReportCell;
class TReportCellEdit;

// "Animal Health Costs": the eight health rates of an expense year per head per year, by dairy
// stock class (heifer calf to bull), in a grid. An edit writes the rate at once; the caller
// takes a snapshot first and undoes it when OK is false. Owns its grid; the rates are the
// caller's.
class TfrmEditHealthCosts {
public:
    static constexpr const char* Caption = "Animal Health Costs";
    // The stock classes of rows 0 to 7.
    static constexpr int FirstStockClass = 37;

    TfrmEditHealthCosts();
    ~TfrmEditHealthCosts();
    TfrmEditHealthCosts(const TfrmEditHealthCosts&) = delete;
    TfrmEditHealthCosts& operator=(const TfrmEditHealthCosts&) = delete;

    TExpenseHealth* Data = nullptr;
    bool Locked = false;
    bool OK() const { return FOK; }
    // Placed by the caller just right of the clicked cell.
    int Left = 0;
    int Top = 0;
    RAdudIvaruv& FairReport1() const { return *FFairReport1; }

    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }
    // The registered window, modally; without one OK stays false.
    void ShowModal();

private:
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);

    std::unique_ptr<RAdudIvaruv> FFairReport1;
    bool FOK = false;
};

}  // namespace verdane
