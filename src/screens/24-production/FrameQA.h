#pragma once

#include "shell/FrameReport.h"

namespace verdane {

class TPlan;
class TQAIssue;
class TReportCell;
class TReportCellEdit;

// The page "qa": the quality issues the checks find in a plan, one a row with the object it
// concerns, its message and an Ignore box. Ticking the box marks the issue as ignored in the
// plan's stored list, as one undoable step; ignored issues are drawn grey. The box can be
// ticked only while the screen is not locked and the farm is not read-only; no other cell is
// editable. The plan is the farm's; the issues belong to its list.
class TFrameQA : public TFrameReport {
public:
    TFrameQA();
    ~TFrameQA() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }

    void Refresh() override;
    void btnHideClick() { Refresh(); }
    // Ignore marks may be changed: a plan is shown, the screen is not locked and its farm is not
    // read-only.
    bool CanIgnore() const;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // Column 2: the row's issue is ignored by the box's value, after an undo-log entry and a
    // snapshot of the plan's issue list.
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);

private:
    TQAIssue* issueAt(int row) const;

    TPlan* FPlan = nullptr;
};

}  // namespace verdane
