#include "farm/MonthlyReportData.h"

#include "Common/ClassRegistry.h"
#include "farm/EmptyLegacyBody.h"
#include "Common/FileVersion.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TMonthlyReportData::Info = RegisterClass<TMonthlyReportData>("TMonthlyReportData");

namespace {

// The empty counts of a report after its months, in stream order: the six event lists, the
// stock-reconciliation, supplement and feeding rows; the land section (total and grazing area,
// crops, nitrogen area and rate, cover, growth and demand); the livestock section's numbers (TAD,
// OAD, dry) and production (per day, per cow, per hectare, condition scores).
constexpr int EventLists = 6;
constexpr int RowLists = 3;
constexpr int LandSeries = 8;
constexpr int LivestockSeries = 7;

void writeEmptyReport(MemoryStream& s) {
    s.WriteInt32(0);  // name
    s.WriteInt32(0);  // Code1
    s.WriteInt32(0);  // Code2
    for (int i = 0; i < EventLists + RowLists + LandSeries + LivestockSeries; ++i) s.WriteInt32(0);
    s.WriteInt32(0);  // general memos
    s.WriteInt32(0);  // notes
}

// Only files from 6505 on hold the current report, so it always has its general section and no
// author text; its condition scores are one series in 6505 and a list of mobs later, a count
// either way.
void readEmptyReport(MemoryStream& s) {
    ReadEmptyCount(s);  // name
    s.ReadInt32();      // Code1
    s.ReadInt32();      // Code2
    for (int i = 0; i < EventLists + RowLists + LandSeries + LivestockSeries; ++i)
        ReadEmptyCount(s);
    ReadEmptyCount(s);  // general memos
    ReadEmptyCount(s);  // notes
}

}  // namespace

void TMonthlyReportData::Clear() {}

void TMonthlyReportData::WriteStream(MemoryStream& s) {
    writeEmptyReport(s);
    s.WriteInt32(0);
}

void TMonthlyReportData::ReadStream(MemoryStream& s) {
    if (ReadFileVersion() >= 6505) readEmptyReport(s);
    ReadEmptyCount(s);
}

}  // namespace verdane
