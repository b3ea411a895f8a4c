#pragma once

#include "Common/FarmObject.h"

#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TMonthlyReport;
class TPlan;

// The archived reports of a plan: frozen, named copies of the current report.
class TMonthlyReportList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportList(TUndoObject* parent);

    TMonthlyReport* GetReport(int i) const;
    TMonthlyReport* Reports(int i) const { return GetReport(i); }
};

// A plan's monthly report store: the current report, refilled whenever it is shown, and the
// archive. The archive list is made first, then the current report. Owned by the plan.
class TMonthlyReportData : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportData(TUndoObject* parent);
    ~TMonthlyReportData() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMonthlyReport& Current() const { return *FCurrent; }
    TMonthlyReportList& Reports() const { return *FReports; }

    // Clears the archive; the current report stays.
    void Clear();
    // After any legacy plan read the current report has no months chosen.
    void ForgetCurrentMonths();
    // Copies the current report into a new archived report named by its caption (then " 2",
    // " 3", ... at the first name no archived report bears), clears the current report and sets
    // up its general section again. Answers the new report.
    TMonthlyReport& Archive(TPlan& plan);

    // Legacy body: the current report, then the archive (a 32-bit count and each report); no
    // name. Files before 6505 hold the archive alone.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TMonthlyReportList> FReports;
    std::unique_ptr<TMonthlyReport> FCurrent;
};

}  // namespace verdane
