#pragma once

#include "shell/FrameReport.h"

#include <memory>

namespace verdane {

class TCalendar;
class TPlan;
class TReportCell;
class TThwData;

// The page "tuhono whenua": the benchmark sheet of a plan over the first twelve months of its
// run, one numbered figure a row with its name, value and units. Owns the sheet; the plan and
// its calendar are the farm's. Edits nothing.
class TFrameTuhonoWhenua : public TFrameReport {
public:
    TFrameTuhonoWhenua();
    ~TFrameTuhonoWhenua() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TThwData& Data() const { return *FData; }
    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

private:
    std::unique_ptr<TThwData> FData;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
};

}  // namespace verdane
