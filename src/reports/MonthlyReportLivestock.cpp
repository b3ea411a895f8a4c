/*
 * Builds the livestock section of a monthly report: cow numbers, their location, milk production
 * and condition scores, with one value for each third of the owning report. Fill picks the
 * lactating mobs of the plan, sums their head counts on the last day of each third, takes milk
 * solids from the plan's milk periods and adds one score row per mob not grazed off. Index i of a
 * series stands for the same third throughout. Rows are addressed by one running number that the
 * section passes down to its parts, numbers first, then location, then production.
 */
#include "reports/MonthlyReportLivestock.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "model/SimpleField.h"
#include "reports/MonthlyReport.h"

#include <functional>
#include <vector>

namespace verdane {

// Set during static initialisation, in the order written here. Code that needs one of these Info
// references must not run before its definition has been initialised.
const ClassInfo& TMonthlyReportNumbers::Info =
    RegisterClass<TMonthlyReportNumbers>("TMonthlyReportNumbers");
const ClassInfo& TMonthlyReportLocation::Info =
    RegisterClass<TMonthlyReportLocation>("TMonthlyReportLocation");
const ClassInfo& TMonthlyReportBCSMob::Info =
    RegisterClass<TMonthlyReportBCSMob>("TMonthlyReportBCSMob");
const ClassInfo& TMonthlyReportBCSMobList::Info =
    RegisterClass<TMonthlyReportBCSMobList>("TMonthlyReportBCSMobList");
const ClassInfo& TMonthlyReportProduction::Info =
    RegisterClass<TMonthlyReportProduction>("TMonthlyReportProduction");
const ClassInfo& TMonthlyReportLivestock::Info =
    RegisterClass<TMonthlyReportLivestock>("TMonthlyReportLivestock");

namespace {

// The last legacy version whose production part holds one condition-score series.
constexpr std::int16_t SingleBCSSeriesVersion = 6505;

// Gives 0 for an index outside the series, so GetTot can add three series of different lengths, or
// empty ones.
float stockItemOr0(const TUndoSingleList& series, int i) {
    return i >= 0 && i < series.Count() ? series.GetItem(i) : 0.0f;
}

// Clears before adding, so a refill replaces the old values and index 0 is again the first third.
void stockSeries(TUndoSingleList& series, const std::vector<float>& values) {
    series.Clear();
    for (const float value : values) series.Add(value);
}

}  // namespace

// TMonthlyReportNumbers ------------------------------------------------------------------------

TMonthlyReportNumbers::TMonthlyReportNumbers(TUndoObject* parent)
    : TUndoObject(parent),
      FTAD(std::make_unique<TUndoSingleList>(this)),
      FOAD(std::make_unique<TUndoSingleList>(this)),
      FDry(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportNumbers::~TMonthlyReportNumbers() = default;

const ChildTable& TMonthlyReportNumbers::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"TAD", 0, &ChildOf<&TMonthlyReportNumbers::FTAD>},
                                   {"OAD", 1, &ChildOf<&TMonthlyReportNumbers::FOAD>},
                                   {"Dry", 2, &ChildOf<&TMonthlyReportNumbers::FDry>}});
    return table;
}

// The total is worked out on demand and not stored. With 200 twice-listed counts avoided, entries
// of 200, 50 and 30 at index i give 280; an entry missing from one series simply adds 0.
float TMonthlyReportNumbers::GetTot(int i) const {
    return stockItemOr0(*FTAD, i) + stockItemOr0(*FOAD, i) + stockItemOr0(*FDry, i);
}

// Row 4, the total, has a caption although GetRow has no series for it. Rows outside 0 to 4 get an
// empty caption.
std::string TMonthlyReportNumbers::GetRowCaption(int row) const {
    static const char* const captions[] = {"Numbers (all mobs; end of period)", "Cows TAD",
                                           "Cows OAD", "Dry Cows", "Total Cows"};
    return row >= 0 && row < 5 ? captions[row] : "";
}

// The header row returns the part itself, hence the const_cast in a const method. Row 4 gives
// null, as does any number outside the layout, and GetRowStatus is what tells the two apart.
TUndoObject* TMonthlyReportNumbers::GetRow(int row) const {
    if (row == 0) return const_cast<TMonthlyReportNumbers*>(this);
    if (row == 1) return FTAD.get();
    if (row == 2) return FOAD.get();
    if (row == 3) return FDry.get();
    return nullptr;
}

// srsTotCows marks the row whose values have to come from GetTot instead of a stored series.
TStockRowStatus TMonthlyReportNumbers::GetRowStatus(int row) const {
    if (row >= 1 && row <= 3) return TStockRowStatus::srsData;
    return row == 4 ? TStockRowStatus::srsTotCows : TStockRowStatus::srsHeader;
}

// ReadStream must keep this order, because the three series look alike in the stream and a swap
// would go unnoticed.
void TMonthlyReportNumbers::WriteStream(MemoryStream& s) {
    FTAD->WriteStream(s);
    FOAD->WriteStream(s);
    FDry->WriteStream(s);
}

void TMonthlyReportNumbers::ReadStream(MemoryStream& s) {
    FTAD->ReadStream(s);
    FOAD->ReadStream(s);
    FDry->ReadStream(s);
}

// TMonthlyReportLocation -----------------------------------------------------------------------

TMonthlyReportLocation::TMonthlyReportLocation(TUndoObject* parent)
    : TUndoObject(parent),
      FOffFarm(std::make_unique<TUndoSingleList>(this)),
      FOnFarm(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportLocation::~TMonthlyReportLocation() = default;

const ChildTable& TMonthlyReportLocation::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Off-Farm", 0, &ChildOf<&TMonthlyReportLocation::FOffFarm>},
                                   {"On-Farm", 1, &ChildOf<&TMonthlyReportLocation::FOnFarm>}});
    return table;
}

// Row 3 is a total row, like row 4 of the numbers part: it has a caption and the status
// srsTotCows, but GetRow returns null for it.
std::string TMonthlyReportLocation::GetRowCaption(int row) const {
    static const char* const captions[] = {"Location (all mobs; end of period)", "Cows Off-Farm",
                                           "Cows On-Farm", "Total Cows"};
    return row >= 0 && row < 4 ? captions[row] : "";
}

TUndoObject* TMonthlyReportLocation::GetRow(int row) const {
    if (row == 0) return const_cast<TMonthlyReportLocation*>(this);
    if (row == 1) return FOffFarm.get();
    if (row == 2) return FOnFarm.get();
    return nullptr;
}

// Any number outside 1 to 3 counts as a header, including those past the end, so callers need the
// row count to know where the rows stop.
TStockRowStatus TMonthlyReportLocation::GetRowStatus(int row) const {
    if (row == 1 || row == 2) return TStockRowStatus::srsData;
    return row == 3 ? TStockRowStatus::srsTotCows : TStockRowStatus::srsHeader;
}

// Off-farm is written before on-farm, and ReadStream follows the same order.
void TMonthlyReportLocation::WriteStream(MemoryStream& s) {
    FOffFarm->WriteStream(s);
    FOnFarm->WriteStream(s);
}

void TMonthlyReportLocation::ReadStream(MemoryStream& s) {
    FOffFarm->ReadStream(s);
    FOnFarm->ReadStream(s);
}

// TMonthlyReportBCSMob -------------------------------------------------------------------------

TMonthlyReportBCSMob::TMonthlyReportBCSMob(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FBCS(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportBCSMob::~TMonthlyReportBCSMob() = default;

const ChildTable& TMonthlyReportBCSMob::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportBCSMob::FName>},
                                   {"BCS", 1, &ChildOf<&TMonthlyReportBCSMob::FBCS>}});
    return table;
}

// Name first, then scores. The older stream form handled in TMonthlyReportProduction::ReadStream
// has no name and bypasses this pair by reading the score series directly.
void TMonthlyReportBCSMob::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FBCS->WriteStream(s);
}

void TMonthlyReportBCSMob::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FBCS->ReadStream(s);
}

// TMonthlyReportBCSMobList ---------------------------------------------------------------------

TMonthlyReportBCSMobList::TMonthlyReportBCSMobList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

// The cast is not checked at run time: the list's item class must be TMonthlyReportBCSMob or
// derive from it. GetMob depends on the same rule.
TMonthlyReportBCSMob* TMonthlyReportBCSMobList::AddMob() {
    return static_cast<TMonthlyReportBCSMob*>(AddItem());
}

TMonthlyReportBCSMob* TMonthlyReportBCSMobList::GetMob(int i) const {
    return static_cast<TMonthlyReportBCSMob*>(GetItem(i));
}

// TMonthlyReportProduction ---------------------------------------------------------------------

TMonthlyReportProduction::TMonthlyReportProduction(TUndoObject* parent)
    : TUndoObject(parent),
      FPerDay(std::make_unique<TUndoSingleList>(this)),
      FPerCow(std::make_unique<TUndoSingleList>(this)),
      FPerHa(std::make_unique<TUndoSingleList>(this)),
      FBCS(std::make_unique<TMonthlyReportBCSMobList>(this)) {}

TMonthlyReportProduction::~TMonthlyReportProduction() = default;

const ChildTable& TMonthlyReportProduction::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"PerDay", 0, &ChildOf<&TMonthlyReportProduction::FPerDay>},
                                   {"PerCow", 1, &ChildOf<&TMonthlyReportProduction::FPerCow>},
                                   {"PerHa", 2, &ChildOf<&TMonthlyReportProduction::FPerHa>},
                                   {"BCS", 3, &ChildOf<&TMonthlyReportProduction::FBCS>}});
    return table;
}

// Rows 0 to 4 are fixed and mob rows follow, so row 5 is mob 0 and row 7 is mob 2. The offset of 5
// is repeated in GetRow and must change in both places together.
std::string TMonthlyReportProduction::GetRowCaption(int row) const {
    static const char* const captions[] = {"Milk Production (to factory; period average)",
                                           "kgMS/day", "kgMS/cow/day", "kgMS/ha/day",
                                           "Condition Score (end of period)"};
    if (row >= 0 && row < 5) return captions[row];
    return row < RowCount() ? FBCS->GetMob(row - 5)->Name() : "";
}

// Rows 0 and 4 are the two headings, for milk and for condition score, and both return the part. A
// mob's series belongs to the mob list, which Fill clears, so a pointer to it should not be kept
// across a refill.
TUndoObject* TMonthlyReportProduction::GetRow(int row) const {
    if (row == 0 || row == 4) return const_cast<TMonthlyReportProduction*>(this);
    if (row == 1) return FPerDay.get();
    if (row == 2) return FPerCow.get();
    if (row == 3) return FPerHa.get();
    if (row >= 5 && row < RowCount()) return &FBCS->GetMob(row - 5)->BCS();
    return nullptr;
}

// Row 4 sits between two groups of data rows and must stay out of both ranges, since it is the
// score heading.
TStockRowStatus TMonthlyReportProduction::GetRowStatus(int row) const {
    if ((row >= 1 && row <= 3) || (row >= 5 && row < RowCount())) return TStockRowStatus::srsData;
    return TStockRowStatus::srsHeader;
}

// The scores are always written as a list of mobs, the form ReadStream expects for versions above
// SingleBCSSeriesVersion.
void TMonthlyReportProduction::WriteStream(MemoryStream& s) {
    FPerDay->WriteStream(s);
    FPerCow->WriteStream(s);
    FPerHa->WriteStream(s);
    FBCS->WriteStream(s);
}

void TMonthlyReportProduction::ReadStream(MemoryStream& s) {
    FPerDay->ReadStream(s);
    FPerCow->ReadStream(s);
    FPerHa->ReadStream(s);
    // The three milk series are common to both forms; only the scores differ. Version 6505 itself
    // still takes the older path, 6506 the list. The file version must therefore be known before
    // this is called.
    if (ReadFileVersion() > SingleBCSSeriesVersion) {
        FBCS->ReadStream(s);
        return;
    }
    // An older stream holds one bare series, which becomes the scores of a single added mob that
    // is given no name here. Clearing first ensures that it is the only row, whatever the list
    // held before.
    FBCS->Clear();
    FBCS->AddMob()->BCS().ReadStream(s);
}

// TMonthlyReportLivestock ----------------------------------------------------------------------

TMonthlyReportLivestock::TMonthlyReportLivestock(TUndoObject* parent)
    : TUndoObject(parent),
      FNumbers(std::make_unique<TMonthlyReportNumbers>(this)),
      FProduction(std::make_unique<TMonthlyReportProduction>(this)),
      FLocation(std::make_unique<TMonthlyReportLocation>(this)) {}

TMonthlyReportLivestock::~TMonthlyReportLivestock() = default;

// Production comes before location here, while the displayed rows put location second. A child's
// index is therefore not its place on screen.
const ChildTable& TMonthlyReportLivestock::Children() {
    static const ChildTable table(
        TUndoObject::Children(),
        {{"Numbers", 0, &ChildOf<&TMonthlyReportLivestock::FNumbers>},
         {"Production", 1, &ChildOf<&TMonthlyReportLivestock::FProduction>},
         {"Location", 2, &ChildOf<&TMonthlyReportLivestock::FLocation>}});
    return table;
}

void TMonthlyReportLivestock::Fill(TPlan& plan) {
    TMonthlyReport* report = ReportOf(*this);
    // With no owning report there are no thirds, and the present content is left unchanged.
    if (!report) return;
    const std::vector<TReportThird> thirds = report->Thirds();
    // This list is used twice: for the head counts and, minus the mobs grazed off, for the score
    // rows. Mobs that are not lactating appear in neither.
    std::vector<TMob*> milking;
    for (TMob* mob : ReportMobsOf(plan))
        if (mob->IsLactatingCows()) milking.push_back(mob);

    // The period of each milking mob holding each third's last day; none where the mob has no
    // animals then.
    std::vector<std::vector<TMobPeriod*>> periods(thirds.size());
    for (std::size_t k = 0; k < thirds.size(); ++k) {
        const double end = SubMonthEndDate(thirds[k].Code, thirds[k].Sub);
        // Nulls are stored as well, so each inner list keeps one entry per milking mob.
        for (TMob* mob : milking) periods[k].push_back(mob->MobPeriods().AllUnits().GetByDate(end));
    }
    // Fills one series from one head count: for each third it adds the count over all mobs that
    // have a period and converts the sum to float. Mobs with 200 and 150 cows and a third mob with
    // no period give 350. A third with no periods at all still adds a 0, which keeps the columns
    // aligned.
    const auto walk = [&](TUndoSingleList& series,
                          const std::function<std::int32_t(TMobPeriod&)>& number) {
        std::vector<float> values;
        for (const std::vector<TMobPeriod*>& third : periods) {
            std::int32_t sum = 0;
            for (TMobPeriod* period : third)
                if (period) sum += number(*period);
            values.push_back(static_cast<float>(sum));
        }
        stockSeries(series, values);
    };
    walk(FNumbers->TAD(), [](TMobPeriod& p) { return p.TAD().NumberTot(); });
    walk(FNumbers->OAD(), [](TMobPeriod& p) { return p.OAD().NumberTot(); });
    walk(FNumbers->Dry(), [](TMobPeriod& p) { return p.Dry().NumberTot(); });
    walk(FLocation->OffFarm(), [](TMobPeriod& p) { return p.All().NumberOffFarm(); });
    walk(FLocation->OnFarm(), [](TMobPeriod& p) { return p.All().NumberOnFarm(); });

    std::vector<float> perDay, perCow, perHa;
    for (const TReportThird& third : thirds) {
        // Milk is looked up for the whole plan, not per mob, so the choice of mobs above has no
        // effect on these three series.
        TMilkPeriodSet* milk = plan.MilkPeriods().GetMonthByCode(third.Code, third.Sub);
        // One null pointer stands for a missing milk period, and all three figures then become 0
        // for that third.
        const TSimpleField* solids = milk ? &milk->Data().BestNetMilk().Solids() : nullptr;
        perDay.push_back(solids ? solids->Daily() : 0.0f);
        perCow.push_back(solids ? solids->DailyPerMilker() : 0.0f);
        perHa.push_back(solids ? solids->DailyPerFarmHa() : 0.0f);
    }
    stockSeries(FProduction->PerDay(), perDay);
    stockSeries(FProduction->PerCow(), perCow);
    stockSeries(FProduction->PerHa(), perHa);

    TMonthlyReportBCSMobList& scores = FProduction->BCS();
    // Score rows are appended, so rows from an earlier fill must be removed first.
    scores.Clear();
    for (TMob* mob : milking) {
        // Mobs grazed off get no score row, though their animals are already in the numbers and
        // location counts above.
        if (mob->Ownership() == TOwnership::osGrazedOff) continue;
        TMonthlyReportBCSMob& row = *scores.AddMob();
        row.SetName(mob->Name());
        std::vector<float> bcs;
        for (const TReportThird& third : thirds) {
            TStockPeriodSet* stock =
                mob->StockPeriods().AllUnits().GetMonthByCode(third.Code, third.Sub);
            // Scores come from the mob's stock periods by month code and third, not from the
            // periods found by date above. A third without a stock period shows 0, and the mob
            // keeps its row even if every value is 0.
            bcs.push_back(stock ? stock->Data().OnFarm().BCS().Finish().DailyPerZevare() : 0.0f);
        }
        stockSeries(row.BCS(), bcs);
    }
}

// A sum does not depend on order, but the three row methods below do: each must go through
// numbers, location and production in that sequence.
int TMonthlyReportLivestock::RowCount() const {
    return FNumbers->RowCount() + FLocation->RowCount() + FProduction->RowCount();
}

std::string TMonthlyReportLivestock::GetRowCaption(int row) const {
    if (row < 0) return {};
    if (row < FNumbers->RowCount()) return FNumbers->GetRowCaption(row);
    // The row is made relative to the next part before each test. If numbers has 5 rows and
    // location 4, row 10 becomes 5, then 5 - 4 = 1, the kgMS/day row of production.
    row -= FNumbers->RowCount();
    if (row < FLocation->RowCount()) return FLocation->GetRowCaption(row);
    return FProduction->GetRowCaption(row - FLocation->RowCount());
}

TUndoObject* TMonthlyReportLivestock::GetRow(int row) const {
    // Stops negative numbers here, before any part sees them.
    if (row < 0) return nullptr;
    if (row < FNumbers->RowCount()) return FNumbers->GetRow(row);
    row -= FNumbers->RowCount();
    if (row < FLocation->RowCount()) return FLocation->GetRow(row);
    return FProduction->GetRow(row - FLocation->RowCount());
}

TStockRowStatus TMonthlyReportLivestock::GetRowStatus(int row) const {
    if (row < 0) return TStockRowStatus::srsHeader;
    if (row < FNumbers->RowCount()) return FNumbers->GetRowStatus(row);
    row -= FNumbers->RowCount();
    if (row < FLocation->RowCount()) return FLocation->GetRowStatus(row);
    // Whatever lies past the first two parts goes to production, which answers srsHeader for rows
    // beyond its own end.
    return FProduction->GetRowStatus(row - FLocation->RowCount());
}

int TMonthlyReportLivestock::ColCount() const {
    const TMonthlyReport* report = ReportOf(*this);
    // The report decides the number of columns; an object without one falls back to 4.
    return report ? report->ColCount() : 4;
}

void TMonthlyReportLivestock::WriteStream(MemoryStream& s) {
    FNumbers->WriteStream(s);
    FProduction->WriteStream(s);
}

void TMonthlyReportLivestock::ReadStream(MemoryStream& s) {
    FNumbers->ReadStream(s);
    FProduction->ReadStream(s);
}

}  // namespace verdane
