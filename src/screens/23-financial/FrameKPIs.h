#pragma once

#include "shell/FrameReport.h"

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TCalendar;
class TKPI;
class TKPIData;
class TMenuPanel;
class TMenuPanelItem;
class TPlan;
class TReportCell;

// The page "db kpis": one key performance indicator of a plan at a time, by display month or
// ten-day third, with its total, denominator, mean, start and finish and a total row. The list
// of indicators picks the one shown; the choice is kept by name across refreshes. Owns the
// indicator set and the list; the plan and its calendar are the farm's. Edits nothing.
class TFrameKPIs : public TFrameReport {
public:
    TFrameKPIs();
    ~TFrameKPIs() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TKPIData& Data() const { return *FData; }
    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    TKPI* SelKPI() const { return FSelKPI; }
    const std::string& LastName() const { return FLastName; }
    TMenuPanel& MenuPanel1() const { return *FMenuPanel1; }
    // The text of pnlSubHeader: the chosen indicator's caption.
    const std::string& SubHeaderCaption() const { return m_subHeader; }
    // After the sub-header or the list's colours change (the widget repaints them).
    std::function<void()> OnSubHeaderChanged;

    void Refresh() override;
    void RefreshColor() override;

    // The list's select event: the item's indicator is shown.
    void MenuPanel1Select(TMenuPanelItem& Item);

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

    // The month code and sub-code (0 when monthly) of data row Row; false beyond the rows.
    bool RowPeriod(int Row, std::int32_t& MonthCode, std::int32_t& SubCode) const;

private:
    int monthCount() const;
    void setSubHeader(const std::string& caption);

    std::unique_ptr<TKPIData> FData;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TKPI* FSelKPI = nullptr;
    std::string FLastName;
    std::unique_ptr<TMenuPanel> FMenuPanel1;
    std::string m_subHeader;
};

}  // namespace verdane
