#pragma once

#include "shell/FrameList.h"

namespace verdane {

class TMonthlyReportData;

// The page "monthly management report": a plan's monthly reports as a list, the report being
// prepared first ("Create New Report"), then the archived copies under their heading, with the
// chosen report shown in the report screen beside them. A farm stands for its working plan.
// New, Duplicate and Delete act on the archived reports; the current report cannot be deleted.
// Every fill of the menu shows the current report again. The reports are the plan's.
class TFrameMonthlyReports : public TFrameList {
public:
    TFrameMonthlyReports();
    ~TFrameMonthlyReports() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The store that owns the list, as the last GetList found it; null without one.
    TMonthlyReportData* Data() const { return m_data; }

    TStoreList* GetList() override;
    void FillMenu() override;
    // The base's selection, then the report screen's sub-page and memo buttons follow it.
    void SelectItem(const TListMenuEntry& Item) override;

private:
    TMonthlyReportData* m_data = nullptr;
};

// The same list for the monitoring page set, with the monitoring report screen.
class TFrameMonthlyReports1 : public TFrameMonthlyReports {
public:
    TFrameMonthlyReports1();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
