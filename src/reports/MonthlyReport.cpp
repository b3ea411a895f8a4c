/*
 * Holds one management report over a span of months and leaves its content to seven section
 * objects that it owns. The stored month codes first pass through runMonths, which fits them to
 * the plan's run; the month walk, column count, caption and fill all work from that result.
 * MonthCodes, Caption and Fill raise an error when the fitted codes are no months. The sections
 * have the report as their parent, so they can climb back to it through ReportOf. Writing and
 * reading go through the members in one fixed order, with two branches on the file version when
 * reading.
 */
#include "reports/MonthlyReport.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportGeneral.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"

#include <algorithm>

namespace verdane {

// The letter is the one that Code() answers in the header; keep the two the same.
const ClassInfo& TMonthlyReport::Info = RegisterClass<TMonthlyReport>("TMonthlyReport", 'Z');

namespace {

// The first legacy version whose reports hold a general section instead of an author text.
constexpr std::int16_t GeneralSectionVersion = 6504;

// A code is the year times 100 plus the month: 202006 gives 6 and passes, 202013 gives 13 and
// fails. The test against 100 turns down 0 and a bare month such as 6.
bool reportIsMonthCode(std::int32_t code) {
    const std::int32_t month = code % 100;
    return code > 100 && month >= 1 && month <= 12;
}

}  // namespace

TMonthlyReport* ReportOf(const TUndoObject& section) {
    // The walk starts at the parent, so a report handed in is not its own answer. It works at any
    // depth and gives null when no report stands above.
    for (TUndoObject* o = section.Parent(); o; o = o->Parent())
        if (auto* report = dynamic_cast<TMonthlyReport*>(o)) return report;
    return nullptr;
}

std::vector<TMob*> ReportMobsOf(TPlan& plan) {
    std::vector<TMob*> mobs;
    // The vector holds plain pointers to mobs that it does not own, so use it only while those
    // mobs exist.
    ForEachMob(plan, [&mobs](TMob& mob) { mobs.push_back(&mob); });
    return mobs;
}

// Each part gets this report as its parent, which ReportOf depends on. FIsCurrent starts false;
// the store sets it for its current report.
TMonthlyReport::TMonthlyReport(TUndoObject* parent)
    : TFarmObject(parent),
      FAuthorNotUsed(this),
      FCode1(this),
      FCode2(this),
      FNotes(this),
      FEvents(std::make_unique<TMonthlyReportAllEvents>(this)),
      FStockRec(std::make_unique<TMonthlyReportStockRec>(this)),
      FSupps(std::make_unique<TMonthlyReportSupp>(this)),
      FFeeding(std::make_unique<TMonthlyReportFeeding>(this)),
      FLand(std::make_unique<TMonthlyReportLand>(this)),
      FLivestock(std::make_unique<TMonthlyReportLivestock>(this)),
      FGeneral(std::make_unique<TMonthlyReportGeneral>(this)) {}

// Defined here because the section types are only declared in the header, and unique_ptr needs the
// full type to delete one.
TMonthlyReport::~TMonthlyReport() = default;

const ChildTable& TMonthlyReport::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Code1", 1, &ChildOf<&TMonthlyReport::FCode1>},
                                   {"Code2", 2, &ChildOf<&TMonthlyReport::FCode2>},
                                   {"Events", 3, &ChildOf<&TMonthlyReport::FEvents>},
                                   {"StockRec", 4, &ChildOf<&TMonthlyReport::FStockRec>},
                                   {"Supps", 5, &ChildOf<&TMonthlyReport::FSupps>},
                                   {"Feeding", 6, &ChildOf<&TMonthlyReport::FFeeding>},
                                   {"Land", 7, &ChildOf<&TMonthlyReport::FLand>},
                                   {"Livestock", 8, &ChildOf<&TMonthlyReport::FLivestock>},
                                   {"General", 9, &ChildOf<&TMonthlyReport::FGeneral>},
                                   {"Notes", 10, &ChildOf<&TMonthlyReport::FNotes>}});
    return table;
}

// Example: with a run of 202007 to 202106, both codes 0 and a current month of 202009, the first
// code becomes 202009, and the last, being earlier, follows it. The stored codes are not changed.
std::pair<std::int32_t, std::int32_t> TMonthlyReport::runMonths() const {
    std::int32_t code1 = FCode1.Value();
    std::int32_t code2 = FCode2.Value();
    const TPlan* plan = GetParentPlan(const_cast<TMonthlyReport*>(this));
    const TCalendar* cal = plan ? plan->Cal() : nullptr;
    if (!cal) return {code1, code2};
    const TMonthRange& run = *cal->Run();
    // An empty run has no first or last month to fall back on, so the stored codes go out as they
    // are.
    if (run.Months().Count() == 0) return {code1, code2};
    // The same test stands twice because the calendar's current month may itself lie outside the
    // run.
    if (!run.GetMonthCodeInRange(code1)) code1 = cal->Current1Code();
    if (!run.GetMonthCodeInRange(code1)) code1 = run.Months().First()->Code();
    // This must come after the first code is settled. A last month past the run is not cut to the
    // run's end: 202009 to 202108 in a run ending 202106 becomes 202009 alone.
    if (code2 < code1 || code2 > run.Months().Last()->Code()) code2 = code1;
    return {code1, code2};
}

void TMonthlyReport::requireMonths() const {
    // Month 0 is what every current report holds after a legacy read; outside a plan nothing
    // stands in for it.
    const auto [first, last] = runMonths();
    // The fitted codes are tested, not the stored ones, so a stored 0 passes when the plan's run
    // supplies a month.
    if (!reportIsMonthCode(first) || !reportIsMonthCode(last))
        throw Error("Choose the report's months first.");
}

std::vector<std::int32_t> TMonthlyReport::MonthCodes() const {
    requireMonths();
    const auto [first, last] = runMonths();
    std::vector<std::int32_t> codes;
    std::int32_t code = first;
    // The first month goes in before the test, so the result is never empty and callers may use
    // front() and back(). From 202011 to 202102 it gives four codes, stepping from 202012 to
    // 202101.
    do {
        codes.push_back(code);
        code = NextMonthCode(code);
    } while (code <= last);
    return codes;
}

std::vector<TReportThird> TMonthlyReport::Thirds() const {
    std::vector<TReportThird> thirds;
    for (const std::int32_t code : MonthCodes())
        for (std::int32_t sub = 1; sub <= 3; ++sub) thirds.push_back({code, sub});
    return thirds;
}

int TMonthlyReport::ColCount() const {
    // As many thirds as the month walk fills: one month when the last month is earlier.
    const auto [first, last] = runMonths();
    // The 4 is the caption column plus the first month's three. June to August adds two more
    // months: 3 * 2 + 4 = 10.
    return 3 * std::max(0, MonthsBetweenCodes(first, last)) + 4;
}

std::string TMonthlyReport::Caption() const {
    requireMonths();
    const auto [code1, code2] = runMonths();
    const double first = SubMonthStartDate(code1, 0);
    const double last = SubMonthStartDate(code2, 0);
    // Equal codes give equal start dates, so the exact comparison of doubles holds here.
    if (first == last) return FormatDateTime("mmmm yyyy", first);
    if (MonthCodeYear(code1) == MonthCodeYear(code2))
        return FormatDateTime("mmm", first) + " - " + FormatDateTime("mmm yyyy", last);
    return FormatDateTime("mmm yy", first) + " - " + FormatDateTime("mmm yy", last);
}

std::string TMonthlyReport::Header2() const {
    return "Archived Report: " + Caption() + " (" + FGeneral->ByKey("Author") + ")";
}

// The two month codes are kept, so the same months stay chosen.
void TMonthlyReport::Clear() {
    FEvents->Clear();
    FStockRec->Clear();
    FSupps->Clear();
    FFeeding->Clear();
    FLand->Clear();
    FGeneral->Clear();
    FNotes.SetValue("");
    FAuthorNotUsed.SetValue("");
}

void TMonthlyReport::Fill(TPlan& plan) {
    requireMonths();
    // The guard comes after the month check, so a report without months raises before anything is
    // changed. If a section throws, the guard's destructor still runs; the sections before it stay
    // filled and the later ones are not reached.
    const SuppressGuard quiet(*this);
    FEvents->Fill(plan);
    FStockRec->Fill(plan);
    FSupps->Fill(plan);
    FFeeding->Fill(plan);
    FLand->Fill(plan);
    FLivestock->Fill(plan);
    FGeneral->Fill(plan);
}

// Nothing between the parts marks where one ends, so this order is the format and ReadStream must
// match it.
void TMonthlyReport::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FCode1.WriteStream(s);
    FCode2.WriteStream(s);
    FEvents->WriteStream(s);
    FStockRec->WriteStream(s);
    FSupps->WriteStream(s);
    FFeeding->WriteStream(s);
    FLand->WriteStream(s);
    FLivestock->WriteStream(s);
    FGeneral->WriteStream(s);
    FNotes.WriteStream(s);
}

void TMonthlyReport::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    TFarmObject::ReadStream(s);
    // Just one of the two version branches runs: a 6503 file has the author text here, a 6504 file
    // has the general section further down. Reading the wrong one would shift everything after it.
    if (v < GeneralSectionVersion) FAuthorNotUsed.ReadStream(s);
    FCode1.ReadStream(s);
    FCode2.ReadStream(s);
    FEvents->ReadStream(s);
    FStockRec->ReadStream(s);
    FSupps->ReadStream(s);
    FFeeding->ReadStream(s);
    FLand->ReadStream(s);
    FLivestock->ReadStream(s);
    // After an older file the general section still holds what it held before the read.
    if (v >= GeneralSectionVersion) FGeneral->ReadStream(s);
    FNotes.ReadStream(s);
}

}  // namespace verdane
