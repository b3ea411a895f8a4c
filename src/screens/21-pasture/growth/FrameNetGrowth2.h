#pragma once

#include "controls/model/PopupMenuModel.h"
#include "shell/FramePlotReport.h"

#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TGrowthData;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TReportCell;

// A diagnostic table of the pasture model's six growth quantities by month or ten-day part, on
// a chosen area basis. Read-only; the basis is one value for every such screen of the running
// program.
class TFrameNetGrowth2 : public TFramePlotReport {
public:
    TFrameNetGrowth2();
    ~TFrameNetGrowth2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TPlan* Plan() const { return FPlan; }
    TPastoralBlock* Block() const { return FBlock; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    int Denom() const { return FDenom; }

    static constexpr int DenomCount = 5;
    // The menu item of a basis.
    static const char* DenomItemCaption(int denom);
    // Value column 1 to 6 of growth data on a basis: daily or the period's.
    static float ColumnValue(int col, const TGrowthData& growth, int denom, bool isDaily);

    // The drop-down button: its caption, its menu of the five bases, and the item of the
    // current basis checked when it opens.
    const std::string& DenomButtonCaption() const { return m_denomCaption; }
    PopupMenuModel& mnuDenom() { return m_mnuDenom; }
    void btnDenomClick();
    // After each refresh (the button's caption).
    std::function<void()> OnDenomShown;
    // A menu item chosen: its basis, then a refresh.
    void itmDenomClick(int denom);

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    TModelPeriodList* FModelPeriods = nullptr;
    TPlan* FPlan = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 6;
    int FDenom = 0;
    std::string m_denomCaption = "Denom";
    PopupMenuModel m_mnuDenom;
    bool m_isAligned = false;
};

}  // namespace verdane
