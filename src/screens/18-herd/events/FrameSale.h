#pragma once

#include "screens/18-herd/events/FrameDispose.h"

#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TReportCell;
class TSale;

// The detail of a sale: the disposal's rule with the destination, the model and actual sold
// weight and prices, the rule lock of a sale that is not in a future month of a single-year farm,
// the withholding warning, and the carcass grades of a works sale of grown stock, which the
// Grades button shows in place of the fields. Owns the grades grid.
class TFrameSale : public TFrameDispose {
public:
    TFrameSale();
    ~TFrameSale() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TSale* Sale() const { return FSale; }
    // Prices may be edited: the sale may, and the farm's currency exchange allows it.
    bool CanEditPrices() const { return FCanEdit; }

    const TDetailList& edtDest() const { return m_dest; }
    const TDetailField& edtSellWt() const { return m_sellWt; }
    const TDetailField& edtActualSellWt() const { return m_actualSellWt; }
    const TDetailPrices& Prices() const { return m_prices; }
    // The column heads lblModel, lblOverride (the prices' OverrideCaption), lblCarcass and
    // Label2.
    const std::string& lblCarcass() const { return m_carcass; }
    // The rule lock's note.
    const TDetailText& lblPast1() const { return m_past; }
    bool lblWithholdingVisible() const { return m_isWithholding; }
    static constexpr const char* WithholdingWarning =
        "Warning: Sale is within a treatment withholding period.";
    bool btnGradesEnabled() const { return m_isGradesEnabled; }
    bool btnGradesDown() const { return m_isGradesDown; }
    // The grid shows while Grades is down, the fields (Panel1) while it is up.
    bool GradesVisible() const { return m_isGradesDown; }
    bool Panel1Visible() const { return !m_isGradesDown; }
    // A column header band of 1 row, a data band of a row per grade (10 at creation) and a
    // total band of 1 row, each of 6 columns.
    RAdudIvaruv& FairReportGrades() const { return *m_grades; }

    void edtDestValidate(int itemIndex);
    void edtActualSellWtValidate(float value);
    void edtActualPricePerKgValidate(float value, bool missing);
    void edtActualPricePerHeadValidate(float value, bool missing);
    void edtActualPriceTotalValidate(float value, bool missing);
    void btnGradesClick();

    // The disposal's tidy-up commits a typed sell amount, actual weight or actual price too.
    void Refresh() override;

protected:
    void validateField(TDisposeFieldId field, float value, bool missing) override;
    bool tidiesField(TDisposeFieldId field) const override;
    std::function<void()> storedValueRestorer(TDisposeFieldId field) override;

private:
    void ShowSaleValues();
    bool isWorksOfGrownStock() const;
    void GetHeaderCell(TReportCell& cell) const;
    void getGradeCell(TReportCell& cell) const;
    void GetTotalCell(TReportCell& cell) const;

    TSale* FSale = nullptr;
    bool FCanEdit = true;
    std::string m_dollarSign = "$";
    TDetailList m_dest;
    TDetailField m_sellWt;
    TDetailField m_actualSellWt;
    TDetailPrices m_prices;
    std::string m_carcass;
    TDetailText m_past;
    bool m_isWithholding = false;
    bool m_isGradesEnabled = false;
    bool m_isGradesDown = false;
    std::unique_ptr<RAdudIvaruv> m_grades;
};

}  // namespace verdane
