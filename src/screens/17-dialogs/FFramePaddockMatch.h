#pragma once

#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

#include <functional>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCloudPaddock;
class TCloudPaddockList;
class TPastoralBlock;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TfrmPaddockMatch;

// "Match Paddocks": one row per incoming paddock (its block, name and area) beside the
// pastoral block and paddock of the plan it is matched to. Only the incoming paddocks' match
// fields change; the plan is read. Hosted by the paddock-match dialog, which owns it; Source
// and Host are not owned.
class TFramePaddockMatch : public TFramePlotReport {
public:
    static constexpr int ColCount = 6;
    static constexpr int MaxColWidth = 150;
    static constexpr TColor Background = RGB(210, 227, 233);
    static constexpr TColor IncomingColor = RGB(255, 255, 224);
    static constexpr TColor BlockColor = RGB(192, 220, 192);
    static constexpr TColor HeaderColor = RGB(224, 224, 224);
    static constexpr const char* CreateNew = "<Create New>";

    TFramePaddockMatch();
    ~TFramePaddockMatch() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Set before the plan is selected.
    TCloudPaddockList* Source = nullptr;
    TfrmPaddockMatch* Host = nullptr;
    TPlan* Plan() const { return m_plan; }
    // The widest text the columns are sized for.
    const std::string& WideText() const { return m_wideText; }
    // The plan has more than one pastoral block: the farm-block column shows.
    bool ShowsBlocks() const;

    void Refresh() override;

    void GetColHeaderCell(TReportCell& cell) const;
    void GetDataCell(TReportCell& cell) const;
    void GetTotalCell(TReportCell& cell) const;
    void DataAfterEdit(TReportCellEdit& cell);
    void DataEnterCell(TReportCellID& cell);

    // The grid is to be painted again.
    std::function<void()> OnRepaint;

private:
    int blockCount() const;
    TPastoralBlock* block(int index) const;
    TCloudPaddock* paddockOfRow(int row) const;
    void initCell(TReportCell& cell) const;
    void initGapCell(TReportCell& cell) const;
    // The farm paddocks of the row's block that no other row holds, after "<Create New>".
    void fillPaddockList(TReportCell& cell, const TCloudPaddock& incoming) const;

    TPlan* m_plan = nullptr;
    std::string m_wideText;
};

}  // namespace verdane
