#include "farm/MonthlyReportData.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMonthlyReportData::Info = RegisterClass<TMonthlyReportData>("TMonthlyReportData");

void TMonthlyReportData::Clear() {}

}  // namespace verdane
