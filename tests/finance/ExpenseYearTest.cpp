/*
 * Checks a season of expense lines and the list that holds such seasons: defaults, totals, naming,
 * pricing by the model, lookup by season, copying between lists and the stored forms. Tests that
 * need areas, cows or cached model costs take them from the ExpenseFarm fixture, whose budget owns
 * a 2012 season; the others build a season or list without an owner. One hand-written byte builder
 * serves as the reference for both the legacy reader and the writer. Results that depend on
 * today's date run under a clock override, and version-dependent reads under a file version scope,
 * so both must stay alive while the reads happen.
 */
#include "finance/ExpenseYear.h"

#include "../platform/ScratchFolder.h"
#include "Common/FileVersion.h"
#include "ExpenseTestSupport.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpenseTiming.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// A line's index is its fixed identity, used by the legacy layout as well, so a renumbering would
// show here as a wrong caption. The rows are a selection of the 35 lines, including each one the
// model can price.
TEST(ExpenseYear, LinesHaveTheirCaptionsModelStatesAndTimings) {
    TExpenseYear year(nullptr);
    const struct {
        int index;
        const char* caption;
        TExpModel model;
        TExpFreq frequency;
        std::int32_t from;
    } rows[] = {
        {0, "Wages", TExpModel::emNone, TExpFreq::efMonth, 7},
        {2, "Animal Health", TExpModel::emHealth, TExpFreq::efMonth, 7},
        {3, "Breeding", TExpModel::emBreeding, TExpFreq::efMonth, 7},
        {4, "Farm Dairy", TExpModel::emShed, TExpFreq::efMonth, 7},
        {6, "Pasture Conserved", TExpModel::emCons, TExpFreq::efMonth, 7},
        {7, "Cash Crop", TExpModel::emCash, TExpFreq::efMonth, 7},
        {8, "Feed Crop", TExpModel::emForage, TExpFreq::efMonth, 7},
        {9, "Bought Feed", TExpModel::emBoughtFeed, TExpFreq::efMonth, 7},
        {10, "Calf Feed", TExpModel::emCalfFeed, TExpFreq::efMonth, 7},
        {11, "Grazing", TExpModel::emGrazing, TExpFreq::efMonth, 7},
        {13, "Owned Run-Off Adjustment", TExpModel::emNone, TExpFreq::efMonth, 7},
        {14, "Fertiliser (Excl. N)", TExpModel::emNone, TExpFreq::efSixMonth, 10},
        {15, "Nitrogen", TExpModel::emNitrogen, TExpFreq::efMonth, 7},
        {17, "Regrassing", TExpModel::emRegrassing, TExpFreq::efMonth, 7},
        {18, "Weed & Pest", TExpModel::emNone, TExpFreq::efMonth, 7},
        {21, "R&M Land & Buildings", TExpModel::emNone, TExpFreq::efMonth, 7},
        {24, "Other Expenses", TExpModel::emNone, TExpFreq::efMonth, 7},
        {26, "Insurance", TExpModel::emNone, TExpFreq::efSixMonth, 7},
        {27, "ACC", TExpModel::emNone, TExpFreq::efSixMonth, 7},
        {28, "Rates", TExpModel::emNone, TExpFreq::efQuarter, 7},
        {30, "Rent/Lease", TExpModel::emNone, TExpFreq::efMonth, 7},
        {34, "Taxation", TExpModel::emNone, TExpFreq::efMonth, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        TExpenseField& line = year.GetInternalField(row.index);
        EXPECT_EQ(line.Caption(), row.caption);
        EXPECT_EQ(line.ModelState(), row.model);
        EXPECT_EQ(line.Timing().Frequency(), row.frequency);
        EXPECT_EQ(line.Timing().From(), row.from);
        EXPECT_EQ(line.Denom(), TExpDenom::edTotal);
        EXPECT_EQ(line.Value(), 0.0f);
    }
    // The rows above do not list every line, so this count over the whole range catches a model
    // state given to a line that should have none.
    int modelPriced = 0;
    for (int i = 0; i < TExpenseYear::InternalCount; ++i)
        if (year.GetInternalField(i).ModelState() != TExpModel::emNone) ++modelPriced;
    EXPECT_EQ(modelPriced, 11);
    // Valid indexes run from 0 to 34, and a bad one throws instead of returning null.
    EXPECT_THROW(year.GetInternalField(35), Error);
    EXPECT_THROW(year.GetInternalField(-1), Error);
    EXPECT_EQ(&year.GetInternalField(24), &year.Misc());
    EXPECT_EQ(year.Year(), 0);
    EXPECT_FALSE(year.InUse());
    EXPECT_EQ(year.LifetimeID().Status(), TIDStatus::idsInternal);
}

// The 44 rows are 35 lines and 9 totals. Because the set holds addresses, a line shown twice would
// collapse into one entry and leave the set below 35, which also reveals that another line is
// absent.
TEST(ExpenseYear, ReportRowsHoldEveryLineOnceAndTheNineTotals) {
    ExpenseFarm fixture;
    TExpenseYear& year = fixture.year();
    EXPECT_EQ(TExpenseYear::ReportCount, 44);
    std::set<const TExpenseField*> lines;
    std::vector<std::string> totals;
    for (int row = 0; row < TExpenseYear::ReportCount; ++row) {
        TExpenseField* field = year.GetReportField(Sep2012, row);
        // This has to stop the test on null, since the field is dereferenced straight after.
        ASSERT_NE(field, nullptr) << row;
        if (field->IsTotal())
            totals.push_back(std::to_string(row) + " " + field->Caption());
        else
            lines.insert(field);
    }
    EXPECT_EQ(lines.size(), 35u);
    EXPECT_EQ(totals,
              (std::vector<std::string>{"2 Total Wages", "7 Total Stock", "13 Total Feed",
                                        "17 Total Grazing & Run-Off", "29 Total Other Farm Working",
                                        "34 Total Overheads", "36 Total Operating Expenses",
                                        "42 Total Other Expenses", "43 Total Expenses"}));
    EXPECT_EQ(year.GetReportField(Sep2012, 3), &year.Health());
    EXPECT_EQ(year.GetReportField(Sep2012, 35), &year.Depreciation());
    // Unlike the access by internal index, a report row out of range yields null, so callers can
    // probe past the end.
    EXPECT_EQ(year.GetReportField(Sep2012, 44), nullptr);
    EXPECT_EQ(year.GetReportField(Sep2012, -1), nullptr);
    // A total is made once and kept.
    EXPECT_EQ(year.GetReportField(Sep2012, 2), &year.GetTotWages(Sep2012));
}

// With 50 ha, 100 cows and 40000 milk solids, wages of 200 per cow are 20000, and the 5000 lump
// sum makes 25000. That is 250 per cow, 500 per ha and 0.625 per unit of milk solids.
TEST(ExpenseYear, TotalsAddEachMembersOwnUnitFiguresNestedTotalsFirst) {
    ExpenseFarm fixture({50.0f});
    // The litres are deliberately 0: the per-litre figure must then come out as 0 rather than as a
    // division by zero. The denominators are cached for the year window of September 2012, so the
    // figures below are requested for that same month.
    fixture.setDenominators(Sep2012, 100.0f, 40000.0f, 0.0f);
    fixture.setAnnualModelCost(TPlan::AnnualCost::Health, 7000.0f);
    TExpenseYear& year = fixture.year();
    year.Wages().SetPerCow(0, 200.0f);    // 20000
    year.MgtWage().SetTotal(0, 5000.0f);  // 5000
    year.Health().SetPerCow(0, 70.0f);
    // Switching to the model leaves the entered 70 in place but takes the amount from the cached
    // annual cost, here 7000, or 70 for each of the 100 cows.
    year.Health().SetDenom(TExpDenom::edModel);  // 7000 from the model
    year.Rates().SetPerHa(0, 100.0f);            // 5000
    year.Depreciation().SetTotal(0, 1000.0f);
    year.Interest().SetTotal(0, 2000.0f);
    TExpenseField& wages = year.GetTotWages(Sep2012);
    EXPECT_TRUE(wages.IsTotal());
    EXPECT_EQ(wages.GetTotal(Sep2012), 25000.0f);
    EXPECT_EQ(wages.GetPerCow(Sep2012), 250.0f);
    EXPECT_EQ(wages.GetPerHa(Sep2012), 500.0f);
    EXPECT_EQ(wages.GetPerMS(Sep2012), 0.625f);
    EXPECT_EQ(wages.GetPerLitre(Sep2012), 0.0f);
    EXPECT_EQ(year.GetTotStock(Sep2012).GetPerCow(Sep2012), 70.0f);
    EXPECT_EQ(year.GetTotOperating(Sep2012).GetTotal(Sep2012),
              25000.0f + 7000.0f + 5000.0f + 1000.0f);
    // Interest lies outside the operating total: 38000 of operating expenses plus 2000 gives
    // 40000, which is 800 on each of 50 ha. A nested total is counted once and its members are not
    // added again.
    EXPECT_EQ(year.GetTotExpenses(Sep2012).GetTotal(Sep2012), 40000.0f);
    EXPECT_EQ(year.GetTotExpenses(Sep2012).GetPerHa(Sep2012), 800.0f);
    // Totals are computed afresh on each request.
    year.Interest().SetTotal(0, 0.0f);
    EXPECT_EQ(year.GetTotExpenses(Sep2012).GetTotal(Sep2012), 38000.0f);
}

// The second half of the range has two digits, so 1999 gives "1999-00". Year 1000 has no such
// range but still has dates, while year 0 has neither, and the display name shrinks to the plan's
// name without a trailing space.
TEST(ExpenseYear, RangesAndTheDisplayName) {
    ExpenseFarm fixture;
    TExpenseYear& year = fixture.year();
    EXPECT_EQ(year.YearRangeAsString(), "2012-13");
    EXPECT_EQ(year.DateRangeAsString(), "(Jun 2012 - May 2013)");
    EXPECT_EQ(year.Name(), "Budget 2012-13");
    year.SetYear(1999);
    EXPECT_EQ(year.YearRangeAsString(), "1999-00");
    year.SetYear(1000);
    EXPECT_EQ(year.YearRangeAsString(), "");
    EXPECT_EQ(year.DateRangeAsString(), "(Jun 1000 - May 1001)");
    year.SetYear(0);
    EXPECT_EQ(year.YearRangeAsString(), "");
    EXPECT_EQ(year.DateRangeAsString(), "");
    EXPECT_EQ(year.Name(), "Budget");
    // The display name was put together from the plan and the season. Nothing was stored by asking
    // for it.
    EXPECT_EQ(year.StoredName(), "");
}

// Only lines that have a model state switch to model pricing. The unit they had moves to LastDenom
// and the entered value is untouched, so the earlier entry is not lost: Health still knows 70 per
// cow.
TEST(ExpenseYear, ModelFlagsPriceElevenLinesByTheModelAndKeepTheirUnits) {
    TExpenseYear year(nullptr);
    year.Health().SetPerCow(0, 70.0f);
    year.Grazing().SetPerHa(0, 2.0f);
    year.SetModelFlags();
    int onModel = 0;
    for (int i = 0; i < TExpenseYear::InternalCount; ++i) {
        TExpenseField& line = year.GetInternalField(i);
        const bool model = line.ModelState() != TExpModel::emNone;
        EXPECT_EQ(line.Denom() == TExpDenom::edModel, model) << line.Caption();
        if (model) ++onModel;
    }
    EXPECT_EQ(onModel, 11);
    EXPECT_EQ(year.Health().LastDenom(), TExpDenom::edPerCow);
    EXPECT_EQ(year.Health().Value(), 70.0f);
    EXPECT_EQ(year.Grazing().LastDenom(), TExpDenom::edPerHa);
    // Breeding was never given a unit, so the one remembered is the default, a farm total.
    EXPECT_EQ(year.Breeding().LastDenom(), TExpDenom::edTotal);
}

TEST(ExpenseYear, AYearInUseCannotBeDeletedAndTouchesTheMoneyWhenChanged) {
    ExpenseFarm fixture;
    TExpenseYear& year = fixture.year();
    EXPECT_TRUE(year.CanDelete());
    // An intact cached cost serves as the detector: it stays intact for as long as nothing has
    // invalidated the plan's money figures.
    fixture.setAnnualModelCost(TPlan::AnnualCost::Health, 10.0f);
    year.Wages().SetTotal(0, 1.0f);
    EXPECT_TRUE(fixture.plan().ModelCost(TPlan::AnnualCost::Health).Intact());
    year.SetInUse();
    EXPECT_FALSE(year.CanDelete());
    // The edited line is Wages, yet the cached Health cost is dropped, so an edit to a season in
    // use reaches further than the line changed.
    year.Wages().SetTotal(0, 2.0f);
    EXPECT_FALSE(fixture.plan().ModelCost(TPlan::AnnualCost::Health).Intact());
}

// The season is taken out of the stored text and what is left is matched against short names:
// "Cant 12/13" leaves "Cant", hence "Canterbury". Spans such as 05/06 and 15/16 are not
// recognised, so those names stay whole with year 0. One occurrence of a span is removed, which is
// why "Sth 10/11 10/11" keeps the second, with two spaces before it, and no longer matches a short
// name.
TEST(ExpenseYear, OldNamesAndYearsOfConvertedFiles) {
    const struct {
        const char* stored;
        const char* name;
        std::int32_t year;
    } rows[] = {
        {"Cant 12/13", "Canterbury", 2012},
        {"_DNZF_Nth 13/14", "Northland", 2013},
        {"WaiBOP 06/07", "Waikato", 2006},
        {"Tara14/15", "Taranaki", 2014},
        {"HBMana 09/10", "Hawkes Bay/Manawatu", 2009},
        {"WestCoast", "West Coast", 0},
        {"Sth 10/11 10/11", "Sth  10/11", 2010},
        {"My budget 11/12", "My budget", 2011},
        {"Budget 05/06", "Budget 05/06", 0},
        {"Cant 15/16", "Cant 15/16", 0},
        {"  Home 08/09 _DNZF_ ", "Home  ", 2008},
        {"13/14 and 07/08", "and", 2007},
        {"", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        TExpenseYear year(nullptr);
        // Trimming comes before the marker is removed: "  Home 08/09 _DNZF_ " loses its season and
        // outer blanks first, then the marker, and so ends in two spaces.
        year.SetName(row.stored);
        EXPECT_EQ(year.OldName(), row.name);
        EXPECT_EQ(year.OldYear(), row.year);
    }
}

// Writes a year's legacy body as a file of `version` holds it, with line i valued 100 + i
// as a farm total; retired lines are valued -1.
std::vector<std::uint8_t> legacyYear(std::int16_t version, std::int32_t yearNumber) {
    // The body opens with the name as a four-byte length and its characters, then one byte for the
    // system flag. Those fields are the same in every version.
    MemoryStream s;
    // The name suggests 2012 while callers pass 2011 as the year, so a test can tell the stored
    // year number from one derived from the name.
    const std::string name = "Nth 12/13";
    s.WriteInt32(static_cast<std::int32_t>(name.size()));
    s.Write(name);
    s.WriteUInt8(1);
    // A line grows with the version. It takes 5 bytes up to 6339 (unit and value), 6 with the
    // previous unit, 7 from 6386 with the currency, 19 after 6390 with a 12-byte timing, and 60
    // from 6602, when the timing takes 53. The two units differ so that a reader mixing them up is
    // caught.
    const auto writeLine = [&](float value) {
        s.WriteUInt8(static_cast<std::uint8_t>(TExpDenom::edPerHa));
        if (version > 6339) s.WriteUInt8(static_cast<std::uint8_t>(TExpDenom::edPerCow));
        if (version >= 6386) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(value);
        if (version > 6390) {
            if (version >= 6602) {
                s.WriteUInt8(static_cast<std::uint8_t>(TExpFreq::efYear));
                s.WriteInt32(3);
                for (int m = 0; m < 12; ++m) s.WriteSingle(0.0f);
            } else {
                s.Write(std::string(12, '\0'));
            }
        }
    };
    // From 6602 the season carries its year number and its model prices ahead of the lines. The
    // fifteen amounts are numbered 1 to 15 so that each one's position can be recognised after
    // reading.
    if (version >= 6602) {
        s.WriteInt32(yearNumber);
        for (int i = 0; i < 15; ++i) {
            s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
            s.WriteSingle(static_cast<float>(i + 1));
        }
        s.WriteSingle(5.5f);
    }
    const int order[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                         15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29};
    // Older files hold further lines after these indexes which no longer have a place in the
    // season. The value -1 differs from every real line's value, so a reader that fails to skip
    // one puts a visibly wrong figure in the next line.
    const std::set<int> retiredAfter = {1, 5, 10, 13, 23, 28, 29};
    for (const int i : order) {
        writeLine(100.0f + static_cast<float>(i));
        if (version >= 6602) continue;
        if (i == 28 && version == 6343) writeLine(-1.0f);
        if (retiredAfter.count(i)) writeLine(-1.0f);
    }
    // This gate is strict: a 6602 file already has the year and the model prices but still lacks
    // these six lines.
    if (version > 6602)
        for (const int i : {30, 31, 32, 33, 34, 24}) writeLine(100.0f + static_cast<float>(i));
    return s.Bytes();
}

// The versions sit on both sides of the layout changes, for example 6390 and 6391 around the first
// timing bytes. The two flags say whether the year and model prices are stored, and whether the
// six tail lines are.
TEST(ExpenseYear, LegacyBodiesOfEveryVersionGate) {
    const ClockOverride clock(EncodeDate(2026, 3, 10));
    ExpenseFarm fixture;
    const struct {
        std::int16_t version;
        bool yearAndModel, tail;
    } rows[] = {{6337, false, false}, {6339, false, false}, {6343, false, false},
                {6390, false, false}, {6391, false, false}, {6601, false, false},
                {6602, true, false},  {6603, true, true},   {8002, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        const std::vector<std::uint8_t> bytes = legacyYear(row.version, 2011);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        // The season is added to the fixture's list, so each row of the table reads into a new one
        // with untouched defaults.
        TExpenseYear& year = *fixture.budget().Years().AddBlankYear();
        MemoryStream in(bytes);
        year.ReadStream(in);
        // Nothing left over means that the reader consumed the retired lines and old timings at
        // their exact sizes. A wrong size would shift everything after it.
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_EQ(year.StoredName(), "Nth 12/13");
        EXPECT_TRUE(year.SystemDNZ());
        EXPECT_EQ(year.LifetimeID().Status(), TIDStatus::idsUnassigned);
        // March 2026 lies in the season that began in 2025.
        EXPECT_EQ(year.Year(), row.yearAndModel ? 2011 : 2025);
        // The eighth health amount was written as 8. Without stored prices the season keeps its
        // built-in 20, and likewise 250 for ET and 8.8 for the interest rate.
        EXPECT_EQ(year.Model().Health().GetByIndex(7), row.yearAndModel ? 8.0f : 20.0f);
        EXPECT_EQ(year.Model().Breeding().ET().Value(), row.yearAndModel ? 10.0f : 250.0f);
        EXPECT_EQ(year.Model().InterestRate(), row.yearAndModel ? 5.5f : 8.8f);
        for (int i = 0; i < TExpenseYear::InternalCount; ++i) {
            const bool stored = i < 30 && i != 24 ? true : row.tail;
            TExpenseField& line = year.GetInternalField(i);
            EXPECT_EQ(line.Value(), stored ? 100.0f + static_cast<float>(i) : 0.0f) << i;
            EXPECT_EQ(line.Denom(), stored ? TExpDenom::edPerHa : TExpDenom::edTotal) << i;
            // Up to 6339 no previous unit is stored, so it stays at the default farm total.
            EXPECT_EQ(line.LastDenom(),
                      stored && row.version > 6339 ? TExpDenom::edPerCow : TExpDenom::edTotal)
                << i;
        }
        // Timings are read from 6602 only; before, the lines keep the ones they were made with.
        EXPECT_EQ(year.Rates().Timing().Frequency(),
                  row.yearAndModel ? TExpFreq::efYear : TExpFreq::efQuarter);
        EXPECT_EQ(year.Wages().Timing().From(), row.yearAndModel ? 3 : 7);
        // Cutting at every seventh length samples the body, which is long, instead of trying each
        // byte. The version scope is still active, so the cut bytes are read under the same gates.
        for (std::size_t length = 0; length < bytes.size(); length += 7) {
            MemoryStream cut(std::vector<std::uint8_t>(
                bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
            TExpenseYear again(nullptr);
            EXPECT_THROW(again.ReadStream(cut), FileError);
        }
    }
}

// Builds through the setters the season that legacyYear spells out byte by byte, so writer and
// reader are held to one layout. A change to the written form has to be matched in that helper.
TEST(ExpenseYear, TheWriterWritesTheCurrentLayout) {
    // The layout stores a currency with each amount, and the expected bytes name NZD throughout,
    // so the display currency is fixed before any amount is entered.
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    TExpenseYear year(nullptr);
    year.SetName("Nth 12/13");
    year.SetSystemDNZ(true);
    year.SetYear(2011);
    for (int i = 0; i < TExpenseYear::InternalCount; ++i) {
        year.GetInternalField(i).SetPerHa(0, 100.0f + static_cast<float>(i));
        // The detour through per cow and back leaves per cow as the previous unit and per hectare
        // as the current one, as the expected bytes have them. Changing the unit does not convert
        // the value, so 100 + i survives.
        year.GetInternalField(i).SetDenom(TExpDenom::edPerCow);
        year.GetInternalField(i).SetDenom(TExpDenom::edPerHa);
        // Frequency before starting month: the change to annual resets the start to July, which
        // would otherwise replace March.
        year.GetInternalField(i).Timing().SetFrequency(TExpFreq::efYear);
        year.GetInternalField(i).Timing().SetFrom(3);
    }
    // The numbers 1 to 15 follow the order in which the amounts are stored: eight for health, four
    // for breeding, then shed, nitrogen and regrassing.
    for (int k = 0; k < 8; ++k) year.Model().Health().SetByIndex(k, static_cast<float>(k + 1));
    year.Model().Breeding().AI().SetValue(9.0f);
    year.Model().Breeding().ET().SetValue(10.0f);
    year.Model().Breeding().Sexed().SetValue(11.0f);
    year.Model().Breeding().Natural().SetValue(12.0f);
    year.Model().ShedCost().SetValue(13.0f);
    year.Model().Nitrogen().SetValue(14.0f);
    year.Model().Regrass().SetValue(15.0f);
    year.Model().SetInterestRate(5.5f);
    MemoryStream s;
    year.WriteStream(s);
    EXPECT_EQ(s.Bytes(), legacyYear(CurrentFileVersion, 2011));
}

TEST(ExpenseYearList, NearestSeasonOfAMonthCode) {
    const ClockOverride clock(EncodeDate(2026, 12, 14));
    TExpenseYearList list(nullptr);
    // Asking an empty list creates a season, and it is the current one, 2026 under this clock, not
    // the season of the requested month.
    TExpenseYear* first = list.GetNearestByCode(201306);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(first->Year(), 2026);
    EXPECT_EQ(list.GetNearestByCode(199901), first);
    first->SetYear(2012);
    list.FindOrCreateByYear(2014);
    const struct {
        std::int32_t code;
        std::int32_t season;
    } rows[] = {{201306, 2012}, {201305, 2012}, {201406, 2014}, {201405, 2012},
                {201506, 2014}, {201106, 2012}, {201601, 2014}};
    for (const auto& row : rows)
        EXPECT_EQ(list.GetNearestByCode(row.code)->Year(), row.season) << row.code;
    list.SortByYear();
    // Changing the years in place does not reorder the list, so 2014 now stands before 2012 and
    // the tie can be seen to depend on position.
    list.GetYear(0)->SetYear(2014);
    list.GetYear(1)->SetYear(2012);
    // Of two seasons equally near, the one earlier in the list.
    EXPECT_EQ(list.GetNearestByCode(201306)->Year(), 2014);
    list.SortByYear();
    EXPECT_EQ(list.GetYear(0)->Year(), 2012);
    EXPECT_EQ(list.GetNearestByCode(201306)->Year(), 2012);
}

// The search starts at the current season and takes the first free year. With 2025 and 2027
// present it gives 2026, and once that is added it passes over 2027 to 2028. For today's date the
// season turns in July, so 3 June 2026 still counts as 2025, unlike the month codes above, where
// June opens a season.
TEST(ExpenseYearList, NextAvailableYearCountsFromTheCurrentSeason) {
    const struct {
        const char* name;
        double today;
        std::vector<std::int32_t> present;
        std::int32_t next;
        std::int32_t nextAfterAdding;
    } rows[] = {
        {"14 December 2026 with 2026 and 2027", EncodeDate(2026, 12, 14), {2026, 2027}, 2028, 2029},
        {"3 June 2026 starts at 2025", EncodeDate(2026, 6, 3), {}, 2025, 2026},
        {"3 June 2026 with 2025 and 2027", EncodeDate(2026, 6, 3), {2027, 2025}, 2026, 2028},
        {"1 July 2026 starts at 2026", EncodeDate(2026, 7, 1), {}, 2026, 2027},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ClockOverride clock(row.today);
        TExpenseYearList list(nullptr);
        for (const std::int32_t year : row.present) list.FindOrCreateByYear(year);
        EXPECT_EQ(list.NextAvailableYear(), row.next);
        // A blank season takes the next free year itself, so adding one moves the answer on
        // without the caller setting a year.
        EXPECT_EQ(list.AddBlankYear()->Year(), row.next);
        EXPECT_TRUE(list.GetYearExists(row.next));
        EXPECT_EQ(list.NextAvailableYear(), row.nextAfterAdding);
    }
}

// FindByYear reports an absent season as null and adds nothing. FindOrCreateByYear adds one at
// most once per year, so a repeated call returns the same object. An index past the end throws.
TEST(ExpenseYearList, FindersByYear) {
    TExpenseYearList list(nullptr);
    EXPECT_EQ(list.FindByYear(2012), nullptr);
    EXPECT_FALSE(list.GetYearExists(2012));
    TExpenseYear* year = list.FindOrCreateByYear(2012);
    EXPECT_EQ(list.FindOrCreateByYear(2012), year);
    EXPECT_EQ(list.FindByYear(2012), year);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetYear(0), year);
    EXPECT_THROW(list.GetYear(1), Error);
}

TEST(ExpenseYearList, DenominatorsAreThePlans) {
    ExpenseFarm fixture({30.0f, 20.0f});
    fixture.setDenominators(Sep2012, 10.0f, 20.0f, 30.0f);
    // The area is the sum of the pastoral blocks, 30 + 20. The other three figures come from the
    // plan's cached window, so the month asked for must match the one the fixture filled.
    EXPECT_EQ(TExpenseYearList::GetArea(fixture.plan()), 50.0f);
    EXPECT_EQ(TExpenseYearList::GetCows(Sep2012, fixture.plan()), 10.0f);
    EXPECT_EQ(TExpenseYearList::GetMS(Sep2012, fixture.plan()), 20.0f);
    EXPECT_EQ(TExpenseYearList::GetVol(Sep2012, fixture.plan()), 30.0f);
}

TEST(ExpenseYearList, UpdateFromCopiesFromTheLastSeasonBeforeTheRunAndNotOnAReference) {
    ExpenseFarm fixture;  // the run starts in June 2012
    TExpenseYearList& here = fixture.budget().Years();
    // The values 1 and 9 mark what was here before the copy, so a season replaced by the source
    // can be told from one left alone.
    here.FindByYear(2012)->Wages().SetTotal(0, 1.0f);
    here.FindOrCreateByYear(2009)->Wages().SetTotal(0, 9.0f);
    TExpenseYearList source(nullptr);
    // The years are out of order on purpose. Of those before 2012, 2011 is the greatest but 2010
    // stands last in the list, so the result shows that position decides the starting season.
    for (const std::int32_t year : {2009, 2011, 2010, 2012, 2014}) {
        TExpenseYear* season = source.FindOrCreateByYear(year);
        season->Wages().SetTotal(0, static_cast<float>(year));
        season->Model().SetInterestRate(static_cast<float>(year - 2000));
    }
    // On a reference farm the call must change nothing, which the unchanged count of two shows.
    // The flag is cleared afterwards so that the same call can take effect.
    fixture.farm().SetReference(true);
    here.UpdateFrom(source);
    EXPECT_EQ(here.Count(), 2);
    fixture.farm().SetReference(false);
    here.UpdateFrom(source);
    // The last source season before 2012 in list order is 2010: it and every later one come.
    EXPECT_EQ(here.Count(), 5);
    EXPECT_EQ(here.FindByYear(2009)->Wages().Value(), 9.0f);
    for (const std::int32_t year : {2010, 2011, 2012, 2014}) {
        EXPECT_EQ(here.FindByYear(year)->Wages().Value(), static_cast<float>(year)) << year;
        EXPECT_EQ(here.FindByYear(year)->Model().InterestRate(), static_cast<float>(year - 2000));
    }
}

// A save removes no season: the tagged, JSON, XML and legacy forms keep them all.
TEST(ExpenseYearList, EverySeasonSurvivesASaveAndReopen) {
    ScratchSettings settings;
    ScratchFolder folder;
    ExpenseFarm fixture;
    TExpenseYearList& years = fixture.budget().Years();
    for (const std::int32_t year : {2010, 2011, 2013}) years.FindOrCreateByYear(year);
    // The fixture's 2012 season is already in the list when the others are added, so sorting gives
    // the ascending order that the comparisons below expect.
    years.SortByYear();
    years.FindByYear(2010)->Rates().SetPerHa(0, 68.0f);
    const std::string path = folder / "Seasons.brk";
    fixture.farm().SaveToFileWithPadding(path, 0);
    // Collects the years in list order, so the comparisons check the order of the seasons as well
    // as their presence.
    const auto seasonsOf = [](TFarm& farm) {
        std::vector<std::int32_t> seasons;
        TExpensePlan* plan = farm.ExpensePlans().FindOrCreateByName("Budget", false);
        for (int i = 0; i < plan->Years().Count(); ++i)
            seasons.push_back(plan->Years().GetYear(i)->Year());
        return seasons;
    };
    const std::vector<std::int32_t> all = {2010, 2011, 2012, 2013};
    // The farm in memory is checked after the save as well, since saving must not drop seasons
    // from the open farm either.
    EXPECT_EQ(seasonsOf(fixture.farm()), all);
    TFarm reopened(nullptr);
    reopened.LoadFromFile(path);
    EXPECT_EQ(seasonsOf(reopened), all);
    // A figure inside a season is compared too, because matching years alone would not show that
    // the contents were saved.
    EXPECT_EQ(reopened.ExpensePlans()
                  .FindOrCreateByName("Budget", false)
                  ->Years()
                  .FindByYear(2010)
                  ->Rates()
                  .Value(),
              68.0f);
}

TEST(ExpenseYearList, RoundTripsThroughEveryForm) {
    ExpenseFarm fixture;
    TExpenseYearList& source = fixture.budget().Years();
    TExpenseYear& year = *source.FindByYear(2012);
    year.SetName("Kept name");
    year.Wages().SetPerCow(0, 210.0f);
    // The percentage for August has an effect only under custom timing, so both are set to carry a
    // non-default timing through each form.
    year.Rates().Timing().SetFrequency(TExpFreq::efCustom);
    year.Rates().Timing().SetPctByMonth(8, 40.0f);
    year.Model().SetUreaPrice(920.0f);
    // Called after the amounts are set, this puts the model-priced lines on model pricing. Wages
    // has no model state and keeps its 210 per cow.
    year.SetModelFlags();
    source.FindOrCreateByYear(2013)->Misc().SetTotal(0, 5.0f);
    const auto writeTagged = [](TExpenseYearList& list) {
        MemoryStream s;
        list.WriteStream2(s);
        return s.Bytes();
    };
    const auto writeLegacy = [](TExpenseYearList& list) {
        MemoryStream s;
        list.WriteStream(s);
        return s.Bytes();
    };
    const std::vector<std::uint8_t> tagged = writeTagged(source);
    const std::vector<std::uint8_t> legacy = writeLegacy(source);
    const std::string json = source.ToJSON();
    const std::string xml = source.ToXML("Years");
    TExpenseYearList fromTagged(&fixture.budget());
    MemoryStream taggedIn(tagged);
    fromTagged.ReadStream2(taggedIn);
    // Writing the list again and comparing bytes covers every stored field at once. The XML
    // comparison adds a second view of the same content, which would show a difference that the
    // tagged writer does not.
    EXPECT_EQ(writeTagged(fromTagged), tagged);
    EXPECT_EQ(fromTagged.ToXML("Years"), xml);
    TExpenseYearList fromLegacy(&fixture.budget());
    MemoryStream legacyIn(legacy);
    fromLegacy.ReadStream(legacyIn);
    EXPECT_EQ(writeLegacy(fromLegacy), legacy);
    TExpenseYearList fromJSON(&fixture.budget());
    MemoryStream jsonIn(json);
    fromJSON.ReadJSON(jsonIn);
    // JSON holds amounts without their currency, so the JSON written again is the comparison.
    EXPECT_EQ(fromJSON.ToJSON(), json);
    EXPECT_EQ(fromJSON.GetYear(0)->Model().Nitrogen().Value(), 2.0f);
    // The amount was entered per cow and is asked for in that same unit, so it comes back as
    // entered, with no herd size needed.
    EXPECT_EQ(fromJSON.GetYear(0)->Wages().GetPerCow(0), 210.0f);
    EXPECT_EQ(fromJSON.GetYear(1)->Misc().Value(), 5.0f);
    // Health was a farm total when the model flags were set. The legacy form therefore has to
    // carry the previous unit as well as the current one.
    EXPECT_EQ(fromLegacy.GetYear(0)->Health().LastDenom(), TExpDenom::edTotal);
    EXPECT_EQ(fromLegacy.GetYear(0)->Rates().Timing().GetPctByMonth(8), 40.0f);
    EXPECT_NE(json.find("\"wages\""), std::string::npos);
    // Unlike the single season above, the lists are cut at every length, including 0, so even an
    // empty stream must be refused with FileError and not read as an empty list. The length is
    // printed to locate a cut that goes unnoticed.
    for (std::size_t length = 0; length < tagged.size(); ++length) {
        MemoryStream cut(std::vector<std::uint8_t>(
            tagged.begin(), tagged.begin() + static_cast<std::ptrdiff_t>(length)));
        TExpenseYearList list(nullptr);
        EXPECT_THROW(list.ReadStream2(cut), FileError) << length;
    }
    for (std::size_t length = 0; length < legacy.size(); ++length) {
        MemoryStream cut(std::vector<std::uint8_t>(
            legacy.begin(), legacy.begin() + static_cast<std::ptrdiff_t>(length)));
        TExpenseYearList list(nullptr);
        EXPECT_THROW(list.ReadStream(cut), FileError) << length;
    }
}

}  // namespace
}  // namespace verdane::test
