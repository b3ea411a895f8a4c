#pragma once

#include "screens/23-financial/StatementGrid.h"

#include <memory>

namespace verdane {

class TCalendar;
class TOpexFarm;
class TPlan;

// The page "operating expenses" of a plan or farm unit: the plan's operating expenses by group
// (labour, stock, feed, grazing, other, overheads), depreciation and the total, in total and per
// hectare, per cow and per kg of milk solids; the divisors come from the plan as the cells are
// drawn. Owns its statement only; edits nothing.
class TFrameOpex : public TFrameStatement {
public:
    TFrameOpex();
    ~TFrameOpex() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TOpexFarm& Rows() const { return *FRows; }
    TPlan* Plan() const { return FPlan; }

private:
    // The plan's divisors for the first display month; 0 without a plan.
    float area() const;
    float cows() const;
    float milkSolids() const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    std::unique_ptr<TOpexFarm> FRows;
};

}  // namespace verdane
