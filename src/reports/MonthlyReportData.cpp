/*
 * Keeps a plan's current report together with the list of its archived copies. Archive adds a copy
 * to the list, gives it a free name and then empties the current report for further use, so the
 * copying must come before the clearing. The current report precedes the archive in the stream.
 */
#include "reports/MonthlyReportData.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportGeneral.h"

#include <string>

namespace verdane {

const ClassInfo& TMonthlyReportList::Info = RegisterClass<TMonthlyReportList>("TMonthlyReportList");
const ClassInfo& TMonthlyReportData::Info = RegisterClass<TMonthlyReportData>("TMonthlyReportData");

// TMonthlyReportList ---------------------------------------------------------------------------

TMonthlyReportList::TMonthlyReportList(TUndoObject* parent)
    : TFarmList(parent, &TMonthlyReport::Info) {}

// The cast rests on the item class that the constructor gives to the list.
TMonthlyReport* TMonthlyReportList::GetReport(int i) const {
    return static_cast<TMonthlyReport*>(GetItem(i));
}

// TMonthlyReportData ---------------------------------------------------------------------------

TMonthlyReportData::TMonthlyReportData(TUndoObject* parent)
    : TFarmObject(parent),
      FReports(std::make_unique<TMonthlyReportList>(this)),
      FCurrent(std::make_unique<TMonthlyReport>(this)) {
    // The mark makes CanDelete answer false for this report.
    FCurrent->SetIsCurrent(true);
}

TMonthlyReportData::~TMonthlyReportData() = default;

const ChildTable& TMonthlyReportData::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Reports", 1, &ChildOf<&TMonthlyReportData::FReports>},
                                   {"Current", 2, &ChildOf<&TMonthlyReportData::FCurrent>}});
    return table;
}

void TMonthlyReportData::Clear() {
    FReports->Clear();
}

void TMonthlyReportData::ForgetCurrentMonths() {
    // With 0 in both codes, the report falls back on the months its plan's run supplies.
    FCurrent->SetCode1(0);
    FCurrent->SetCode2(0);
}

TMonthlyReport& TMonthlyReportData::Archive(TPlan& plan) {
    auto& copy = *static_cast<TMonthlyReport*>(FReports->AddItem());
    copy.Assign(*FCurrent);
    // An archived copy must not bear the current mark, or it could not be deleted.
    copy.SetIsCurrent(false);
    const std::string base = copy.Caption();
    std::string name = base;
    // If "June 2020" and "June 2020 2" are taken, n reaches 3 and the name becomes "June 2020 3".
    for (int n = 2; FReports->FindByName(name); ++n) name = base + " " + std::to_string(n);
    copy.SetName(name);
    FCurrent->Clear();
    FCurrent->General().Clear();
    FCurrent->General().Fill(plan);
    return copy;
}

void TMonthlyReportData::WriteStream(MemoryStream& s) {
    FCurrent->WriteStream(s);
    FReports->WriteStream(s);
}

void TMonthlyReportData::ReadStream(MemoryStream& s) {
    // An older file starts straight with the archive, so reading a current report would consume
    // the archive's data.
    if (ReadFileVersion() >= 6505) FCurrent->ReadStream(s);
    FReports->ReadStream(s);
}

}  // namespace verdane
