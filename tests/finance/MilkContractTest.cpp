/*
 * Exercises milk contracts, their season lists and the seasons as live objects, from the defaults
 * a cleared farm gets to lookup by month, naming, deletion rules and merging. A contract's pricing
 * decides which kind of season its list adds, and a lookup by month marks the season it picks as
 * in use. Enterprises point at contracts, which protects those contracts from deletion. The later
 * tests turn old season lists into contracts linked to enterprises, and follow a change from a
 * season up to the farm's financial results.
 */
#include "finance/MilkContract.h"

#include "../Common/HostileInput.h"
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/Plan.h"
#include "finance/BrazilAdjustment.h"
#include "finance/BrazilMilkPriceYear.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/MilkPriceYearList.h"
#include "finance/OpenCountryMilkPriceYear.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/SimpleMilkPriceYear.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

class MilkContractTest : public ::testing::Test {
protected:
    // Default simple and Brazil seasons take their year from this date, so the tests expect 2026
    // for them.
    ClockOverride clock{EncodeDate(2026, 12, 15)};
    // Summaries such as "$6.00" and the stored prices are read in this currency, except where a
    // test sets a guard of its own.
    DisplayCurrencyGuard currency{TCurrency::cNZD};
};

// The built-in Fonterra-style table, typed from the price documents.
struct SeasonRow {
    const char* name;
    std::int32_t year;
    bool useDividend;
    // One price for each of sixteen months. The season starts in June, so index 0 is June and
    // index 15 is September of the following year.
    std::array<float, 16> solids;
    // The two value-add amounts count as price or as dividend depending on useDividend;
    // expectBuiltInFonterra makes that choice.
    float valueAdd0;
    float valueAdd1;
    // A single value per season, expected in each monthly record and in both value-add records;
    // the same goes for solidsPct.
    float ccr;
    float solidsPct;
    float litreCharge;
    float vcr;
};

const std::vector<SeasonRow>& builtInTable() {
    // Built on the first call and kept, so the returned reference stays valid. Row order must
    // match the order of the built-in seasons, because the two are paired by index.
    static const std::vector<SeasonRow> rows = {
        {"Fonterra 2007-08",
         2007,
         false,
         {3.5f, 3.5f, 3.6f, 4.2f, 4.35f, 4.35f, 5.05f, 5.55f, 5.7f, 5.9f, 5.95f, 6.05f, 6.15f, 6.3f,
          6.45f, 6.7f},
         0.1f,
         0.2f,
         0.7517f,
         8.5f,
         2.7f,
         0.36f},
        {"Fonterra 2008-09",
         2008,
         false,
         {4.3f, 4.3f, 4.3f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.05f, 4.3f,
          4.4f, 4.5f, 4.72f},
         0.2f,
         0.48f,
         0.7548f,
         8.63f,
         2.76f,
         0.35f},
        {"Fonterra 2009-10",
         2009,
         false,
         {2.9f, 2.9f, 2.9f, 3.25f, 3.25f, 4.0f, 4.0f, 4.15f, 4.25f, 4.6f, 4.85f, 5.0f, 5.15f, 5.4f,
          5.4f, 5.7f},
         0.15f,
         0.35f,
         0.7548f,
         8.63f,
         2.78f,
         0.33f},
        {"Fonterra 2010-11",
         2010,
         true,
         {4.3f, 4.3f, 4.3f, 4.3f, 4.6f, 4.6f, 4.85f, 4.85f, 5.65f, 5.8f, 6.0f, 6.2f, 6.4f, 6.75f,
          7.15f, 7.5f},
         0.08f,
         0.2f,
         0.7548f,
         8.63f,
         2.78f,
         0.33f},
        {"Fonterra 2011-12",
         2011,
         true,
         {4.4f, 4.4f, 4.4f, 4.4f, 4.4f, 4.4f, 4.55f, 4.65f, 4.75f, 4.9f, 5.05f, 5.2f, 5.35f, 5.5f,
          5.75f, 6.05f},
         0.12f,
         0.2f,
         0.7579f,
         8.72f,
         2.78f,
         0.49f},
        {"Fonterra 2012-13",
         2012,
         true,
         {3.85f, 3.85f, 3.85f, 3.85f, 3.85f, 3.85f, 4.25f, 4.25f, 4.25f, 4.75f, 4.95f, 5.15f, 5.4f,
          5.55f, 5.7f, 5.8f},
         0.16f,
         0.16f,
         0.7735f,
         8.85f,
         2.78f,
         0.49f},
        {"Fonterra 2013-14",
         2013,
         true,
         {5.0f, 5.0f, 5.5f, 5.5f, 5.5f, 5.5f, 5.8f, 5.8f, 6.05f, 6.25f, 6.5f, 6.9f, 7.35f, 7.8f,
          8.2f, 8.65f},
         0.16f,
         0.16f,
         0.7641f,
         8.85f,
         2.92f,
         0.51f},
        {"Fonterra 2014-15",
         2014,
         true,
         {4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.48f, 4.75f, 5.0f,
          5.25f, 5.5f, 5.75f},
         0.1f,
         0.1f,
         0.7633f,
         8.85f,
         2.92f,
         0.43f},
    };
    return rows;
}

void expectBuiltInFonterra(const TMilkPriceYearList& years) {
    const std::vector<SeasonRow>& table = builtInTable();
    // Also protects the table, which has exactly eight rows to index.
    ASSERT_EQ(years.Count(), 8);
    for (int s = 0; s < 8; ++s) {
        const SeasonRow& row = table[static_cast<std::size_t>(s)];
        SCOPED_TRACE(row.name);
        // A season of another kind gives null here and stops the check, where an unchecked cast
        // would read it as the wrong type.
        auto* season = dynamic_cast<TFonterraMilkPriceYear*>(years.GetSeason(s));
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(season->OldName(), row.name);
        EXPECT_EQ(season->StoredYear(), row.year);
        EXPECT_EQ(season->UseDividend(), row.useDividend);
        EXPECT_EQ(season->DairyNZLevy(), 0.036f);
        EXPECT_EQ(season->LitreCharge(), row.litreCharge);
        EXPECT_EQ(season->StoredVCR(), row.vcr);
        ASSERT_EQ(season->Months().Count(), 16);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            const TMilkPriceMonth& month = *season->Months().GetMonth(i);
            EXPECT_EQ(month.Solids(), row.solids[static_cast<std::size_t>(i)]);
            EXPECT_EQ(month.CCR(), row.ccr);
            EXPECT_EQ(month.SolidsPct(), row.solidsPct);
            EXPECT_EQ(month.Dividend(), 0.0f);
        }
        ASSERT_EQ(season->ValueAdd().Count(), 2);
        for (int i = 0; i < 2; ++i) {
            const TMilkPriceMonth& record = *season->ValueAdd().GetMonth(i);
            const float value = i == 0 ? row.valueAdd0 : row.valueAdd1;
            // The amount sits in just one of the two fields. For 2008-09, without dividend, the
            // records hold 0.2 and 0.48 as Solids; for 2010-11, with dividend, 0.08 and 0.2 are in
            // Dividend and Solids is zero.
            EXPECT_EQ(record.Solids(), row.useDividend ? 0.0f : value);
            EXPECT_EQ(record.Dividend(), row.useDividend ? value : 0.0f);
            EXPECT_EQ(record.CCR(), row.ccr);
            EXPECT_EQ(record.SolidsPct(), row.solidsPct);
        }
        // Premiums are numbered from 1, unlike the months above. Of the built-in seasons just
        // 2014-15 has them: 0.52 for months 1 to 8, then zero.
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(season->Premiums().GetValue(m), row.year == 2014 && m <= 8 ? 0.52f : 0.0f)
                << m;
    }
}

TEST_F(MilkContractTest, AClearedFarmHasTheAutomaticAndTheSimpleContract) {
    TFarm farm(nullptr);
    farm.Clear();
    TMilkContractList& contracts = farm.MilkContracts();
    ASSERT_EQ(contracts.Count(), 2);
    TMilkContract& fonterra = *contracts.GetContract(0);
    EXPECT_EQ(fonterra.Name(), "Fonterra");
    EXPECT_EQ(fonterra.Pricing(), TMilkPriceType::mpAutoFonterra);
    // For the automatic contract the caption differs from the name; the simple contract below uses
    // its name for both.
    EXPECT_EQ(fonterra.Caption(), "Auto Fonterra");
    EXPECT_EQ(contracts.AutoFonterra(), &fonterra);
    expectBuiltInFonterra(*fonterra.Years());
    EXPECT_EQ(fonterra.Years()->GetSeason(1)->Name(), "Fonterra 2008-09");

    TMilkContract& simple = *contracts.GetContract(1);
    EXPECT_EQ(simple.Name(), "Simple 1");
    EXPECT_EQ(simple.Caption(), "Simple 1");
    EXPECT_EQ(simple.Pricing(), TMilkPriceType::mpSimple);
    ASSERT_EQ(simple.Years()->Count(), 1);
    auto* season = dynamic_cast<TSimpleMilkPriceYear*>(simple.Years()->GetSeason(0));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->Standard(), 6.0f);
    EXPECT_EQ(season->ValueAdd(), 0.0f);
    EXPECT_EQ(season->DairyNZLevy(), 0.0f);
    EXPECT_EQ(season->StoredYear(), 2026);
    // The standard price of 6.0 with a value-add of zero.
    EXPECT_EQ(simple.QAString(), "$6.00");
    // Comes after the summary because looking up a season by month is what marks it as in use.
    EXPECT_TRUE(season->IsInUse());

    // Clearing again gives the same two, not four.
    farm.Clear();
    EXPECT_EQ(farm.MilkContracts().Count(), 2);
}

TEST_F(MilkContractTest, TheBuiltInBrazilSeasonIsStoredInReais) {
    TFarm farm(nullptr);
    // The farm has not been cleared, so it has no default contracts and this is the first in its
    // list.
    TMilkContract& brazil = *farm.MilkContracts().AddBrazilContract();
    EXPECT_EQ(brazil.Name(), "Brazil 1");
    brazil.Years()->AddDefault(TMilkPriceType::mpBrazil);
    // Adding a season whose figures are in reais must leave the display currency as it was.
    EXPECT_EQ(DisplayCurrency(), TCurrency::cNZD);
    ASSERT_EQ(brazil.Years()->Count(), 1);
    auto* season = dynamic_cast<TBrazilMilkPriceYear*>(brazil.Years()->GetSeason(0));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->StoredYear(), 2026);
    // From here to the end of the test, prices are read in reais, so they can be compared with the
    // stored figures without a conversion.
    const DisplayCurrencyGuard reais(TCurrency::cBRL);
    EXPECT_EQ(season->DairyNZLevy(), 0.036f);
    EXPECT_EQ(season->BasePriceNotUsed(), 0.0f);
    // Months 0 to 3 have 0.25 and the remaining eight have 0.20.
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(season->Months().GetAdjustment(m)->Price(), m < 4 ? 0.25f : 0.20f) << m;
    // Low bands are a deduction: bands 0 to 8 are negative, 9 and 10 are zero, and from band 19 on
    // the addition stays at 0.077.
    const float protein[31] = {-0.0536f, -0.0476f, -0.0417f, -0.0357f, -0.0298f, -0.0238f, -0.0179f,
                               -0.0119f, -0.006f,  0.0f,     0.0f,     0.0119f,  0.0179f,  0.0308f,
                               0.0385f,  0.0462f,  0.0539f,  0.0616f,  0.0693f,  0.077f,   0.077f,
                               0.077f,   0.077f,   0.077f,   0.077f,   0.077f,   0.077f,   0.077f,
                               0.077f,   0.077f,   0.077f};
    // Negative for bands 0 to 9, zero for 10 to 12, and rising from band 13.
    const float fat[31] = {-0.042f,  -0.0378f, -0.0336f, -0.0294f, -0.0252f, -0.021f, -0.0168f,
                           -0.0126f, -0.0084f, -0.0042f, 0.0f,     0.0f,     0.0f,    0.0042f,
                           0.0084f,  0.0126f,  0.014f,   0.0175f,  0.021f,   0.0221f, 0.0252f,
                           0.0268f,  0.0274f,  0.0286f,  0.0508f,  0.0518f,  0.0528f, 0.0538f,
                           0.0548f,  0.0558f,  0.0568f};
    // Volume has no deductions: it starts at zero and does not fall from one band to the next.
    const float volume[31] = {0.0f,   0.003f, 0.007f, 0.018f, 0.029f, 0.039f, 0.049f, 0.057f,
                              0.064f, 0.069f, 0.074f, 0.079f, 0.084f, 0.085f, 0.087f, 0.088f,
                              0.089f, 0.09f,  0.091f, 0.092f, 0.092f, 0.098f, 0.106f, 0.116f,
                              0.126f, 0.127f, 0.129f, 0.13f,  0.13f,  0.131f, 0.136f};
    for (int b = 0; b < 31; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(season->Protein().GetAdjustment(b)->Price(), protein[b]);
        // The fat prices are compared with a tolerance of a few float steps, while protein and
        // volume must match exactly.
        EXPECT_FLOAT_EQ(season->Fat().GetAdjustment(b)->Price(), fat[b]);
        EXPECT_EQ(season->Volume().GetAdjustment(b)->Price(), volume[b]);
    }
    // Open Country has no built-in seasons.
    TMilkContract& open = *farm.MilkContracts().AddOpenCountryContract();
    // The kind matches the contract here, so the unchanged count means that there is nothing to
    // add, not that the request was refused.
    open.Years()->AddDefault(TMilkPriceType::mpOpenCountry);
    EXPECT_EQ(open.Years()->Count(), 0);
    EXPECT_EQ(open.Name(), "Open Country 1");
}

// A contract list of one contract of the kind whose seasons have the years given, in order.
TMilkContract& contractWithYears(TMilkContractList& list, TMilkPriceType pricing,
                                 std::initializer_list<std::int32_t> years) {
    // Kinds other than simple start from a Fonterra contract, which also serves mpAutoFonterra:
    // its seasons are of the Fonterra kind.
    TMilkContract* contract =
        pricing == TMilkPriceType::mpSimple ? list.AddSimpleContract() : list.AddFonterraContract();
    // Has to come before AddYear, which gives each new season the kind the contract has at that
    // moment.
    contract->SetPricing(pricing);
    // AddYear chooses a year of its own and SetYear replaces it, so the years may be given in any
    // order and may repeat.
    for (const std::int32_t year : years) contract->Years()->AddYear()->SetYear(year);
    return *contract;
}

// A month code is year times 100 plus month, and a season runs from June, so 201405 belongs to
// season 2013. With seasons 2012 and 2014 both are one year away, and the one that comes first in
// the list wins: 2012 in forward, 2014 in reverse.
TEST_F(MilkContractTest, ThePrimarySeasonIsTheNearestToTheMonthsSeason) {
    TMilkContractList list(nullptr);
    TMilkPriceYearList& forward =
        *contractWithYears(list, TMilkPriceType::mpFonterra, {2012, 2014}).Years();
    TMilkPriceYearList& reverse =
        *contractWithYears(list, TMilkPriceType::mpFonterra, {2014, 2012}).Years();
    const struct {
        const char* name;
        std::int32_t code;
        const TMilkPriceYearList* list;
        std::int32_t year;
        // The season the month belongs to, whatever season was found: for 203011 the nearest is
        // 2014 but Year1 is 2030, and for 199001 Year1 is 1989 because January precedes June.
        std::int32_t year1;
    } rows[] = {
        {"May asks for the June before", 201405, &forward, 2012, 2013},
        {"June of 2013", 201306, &forward, 2012, 2013},
        {"reversed order", 201306, &reverse, 2014, 2013},
        {"June 2014", 201406, &forward, 2014, 2014},
        {"May 2013", 201305, &forward, 2012, 2012},
        {"long after", 203011, &forward, 2014, 2030},
        {"long before", 199001, &reverse, 2012, 1989},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both flags are cleared first, so a flag set by an earlier row cannot satisfy the check
        // after this lookup.
        row.list->GetSeason(0)->SetInUse(false);
        row.list->GetSeason(1)->SetInUse(false);
        TMilkPriceYear* season = row.list->GetPrimarySeason(row.code);
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(season->Year(), row.year);
        EXPECT_EQ(season->Year1(), row.year1);
        EXPECT_TRUE(season->IsInUse());
    }
    forward.ClearInUseFlags();
    EXPECT_FALSE(forward.GetSeason(0)->IsInUse());
    EXPECT_FALSE(forward.GetSeason(1)->IsInUse());
    // A list without seasons answers null, so callers have to test the result before using it.
    TMilkPriceYearList empty(nullptr);
    EXPECT_EQ(empty.GetPrimarySeason(201406), nullptr);
    EXPECT_EQ(empty.MostRecent1(), nullptr);
    EXPECT_EQ(forward.MostRecent1(), forward.GetSeason(1));

    // The built-in seasons: after May 2015 the 2014-15 season, before June 2007 the 2007-08.
    TFarm farm(nullptr);
    farm.Clear();
    TMilkPriceYearList& builtIn = *farm.MilkContracts().GetContract(0)->Years();
    // These months belong to seasons 2015, 2018 and 2025, after the last built-in one, so each
    // falls back to 2014.
    for (const std::int32_t code : {201506, 201812, 202605})
        EXPECT_EQ(builtIn.GetPrimarySeason(code)->Year(), 2014) << code;
    // The months belong to seasons 2006, 1999 and 2006, so the earliest built-in season is the
    // nearest.
    for (const std::int32_t code : {200705, 200001, 200612})
        EXPECT_EQ(builtIn.GetPrimarySeason(code)->Year(), 2007) << code;
    // March 2010 still belongs to the season that began in June 2009.
    EXPECT_EQ(builtIn.GetPrimarySeason(201003)->Year(), 2009);
}

TEST_F(MilkContractTest, AddYearAndFindOrCreateByYear) {
    TMilkContractList list(nullptr);
    TMilkContract& contract = contractWithYears(list, TMilkPriceType::mpFonterra, {2026, 2027});
    TMilkPriceYearList& years = *contract.Years();
    TMilkPriceYear* added = years.AddYear();
    // One year on from the latest season already there, 2027.
    EXPECT_EQ(added->Year(), 2028);
    EXPECT_EQ(added->DairyNZLevy(), 0.036f);
    EXPECT_EQ(added->PriceType(), TMilkPriceType::mpFonterra);
    EXPECT_EQ(years.Count(), 3);

    TMilkContract& other =
        contractWithYears(list, TMilkPriceType::mpFonterra, {2010, 2011, 2012, 2013, 2011});
    TMilkPriceYearList& seasons = *other.Years();
    // Two seasons have the year 2011, at indexes 1 and 4; the earlier one is returned and none is
    // added.
    EXPECT_EQ(seasons.FindOrCreateByYear(2011), seasons.GetSeason(1));
    EXPECT_EQ(seasons.Count(), 5);
    // No season has this year, so one is made with the year asked for and put at the end, not in
    // year order.
    TMilkPriceYear* made = seasons.FindOrCreateByYear(2005);
    EXPECT_EQ(seasons.Count(), 6);
    EXPECT_EQ(made->Year(), 2005);
    EXPECT_EQ(made, seasons.GetSeason(5));

    // Sorting by year keeps seasons of one year in their order.
    TMilkPriceYear* first2011 = seasons.GetSeason(1);
    TMilkPriceYear* second2011 = seasons.GetSeason(4);
    seasons.SortByYear();
    const std::int32_t sorted[] = {2005, 2010, 2011, 2011, 2012, 2013};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(seasons.GetSeason(i)->Year(), sorted[i]);
    EXPECT_EQ(seasons.GetSeason(2), first2011);
    EXPECT_EQ(seasons.GetSeason(3), second2011);

    // The kind follows the contract; a list outside a contract cannot add.
    EXPECT_EQ(contractWithYears(list, TMilkPriceType::mpSimple, {}).Years()->AddYear()->PriceType(),
              TMilkPriceType::mpSimple);
    TMilkContract* open = list.AddOpenCountryContract();
    EXPECT_EQ(open->Years()->AddYear()->PriceType(), TMilkPriceType::mpOpenCountry);
    TMilkContract* brazil = list.AddBrazilContract();
    EXPECT_EQ(brazil->Years()->AddYear()->PriceType(), TMilkPriceType::mpBrazil);
    // This list knows its item class but belongs to no contract. AddYear needs the contract's
    // pricing and throws, while AddYearOfType gets the kind from its argument and still works.
    TMilkPriceYearList loose(nullptr, &TSimpleMilkPriceYear::Info);
    EXPECT_THROW(loose.AddYear(), Error);
    const struct {
        std::uint8_t type;
        TMilkPriceType kind;
    } types[] = {{0, TMilkPriceType::mpFonterra},
                 {1, TMilkPriceType::mpSimple},
                 {2, TMilkPriceType::mpBrazil},
                 {3, TMilkPriceType::mpOpenCountry},
                 {4, TMilkPriceType::mpFonterra}};
    // Types 0 and 4 both give a Fonterra season, so a type byte cannot be recovered from PriceType
    // alone.
    for (const auto& row : types) {
        TMilkPriceYear* season = loose.AddYearOfType(row.type);
        EXPECT_EQ(season->PriceType(), row.kind);
        EXPECT_EQ(season->DairyNZLevy(), 0.036f);
    }
    // The type comes from file data, so a value past 4 is reported as a FileError.
    EXPECT_THROW(loose.AddYearOfType(5), FileError);
}

TEST_F(MilkContractTest, ChangingThePricingKeepsTheSeasonListsClass) {
    TMilkContractList list(nullptr);
    TMilkContract& contract = *list.AddFonterraContract();
    TMilkPriceYearList& years = *contract.Years();
    years.AddYear();
    // Changing the pricing keeps the existing list, its item class and its seasons. A list can
    // therefore hold mixed kinds, and code must ask each season for its own PriceType instead of
    // relying on the contract's.
    contract.SetPricing(TMilkPriceType::mpSimple);
    EXPECT_EQ(contract.Years(), &years);
    EXPECT_EQ(years.ItemClass(), &TFonterraMilkPriceYear::Info);
    // New seasons follow the contract's kind; each season answers its own.
    EXPECT_EQ(years.AddYear()->PriceType(), TMilkPriceType::mpSimple);
    EXPECT_EQ(years.GetSeason(0)->PriceType(), TMilkPriceType::mpFonterra);
    // Built-in seasons of another kind than the contract's are not added.
    years.AddDefault(TMilkPriceType::mpFonterra);
    // Still the two seasons from AddYear, because the built-in Fonterra seasons no longer match
    // the contract's pricing.
    EXPECT_EQ(years.Count(), 2);
    years.AddDefault(TMilkPriceType::mpSimple);
    EXPECT_EQ(years.Count(), 3);
    TMilkPriceYearList loose(nullptr, &TFonterraMilkPriceYear::Info);
    // Without a contract AddDefault quietly adds nothing, while AddYear on such a list throws.
    loose.AddDefault(TMilkPriceType::mpFonterra);
    EXPECT_EQ(loose.Count(), 0);

    TMilkContract bare(nullptr);
    // The value 9 is none of the pricing kinds. The contract is left without a season list, and
    // the summary has to cope with the null and return an empty string.
    bare.SetPricing(static_cast<TMilkPriceType>(9));
    EXPECT_EQ(bare.Years(), nullptr);
    EXPECT_EQ(bare.QAString(), "");
}

TEST_F(MilkContractTest, FindByNameAddsAnAutomaticContractAtTheFront) {
    TMilkContractList list(nullptr);
    TMilkContract* hand = list.AddFonterraContract();
    // Gives the hand-priced contract the same name as the automatic one, so the lookups below can
    // succeed only by matching pricing as well as name.
    hand->SetName("Fonterra");
    TMilkContract* automatic = list.FindOrCreateByName("Fonterra", TMilkPriceType::mpAutoFonterra);
    EXPECT_NE(automatic, hand);
    // The new automatic contract goes to the front and moves the hand-priced one to index 1. Other
    // kinds are appended, which is why "Simple 3" is found at index 2.
    EXPECT_EQ(list.GetContract(0), automatic);
    EXPECT_EQ(automatic->Pricing(), TMilkPriceType::mpAutoFonterra);
    EXPECT_EQ(automatic->Name(), "Fonterra");
    EXPECT_EQ(list.FindOrCreateByName("Fonterra", TMilkPriceType::mpAutoFonterra), automatic);
    EXPECT_EQ(list.FindOrCreateByName("Fonterra", TMilkPriceType::mpFonterra), hand);
    TMilkContract* simple = list.FindOrCreateByName("Simple 3", TMilkPriceType::mpSimple);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetContract(2), simple);
    EXPECT_EQ(list.AddFonterraContract()->Name(), "Fonterra 1");
    // "Simple 3" is already there, yet the new names are "Simple 1" and "Simple 2": numbering
    // takes free numbers from 1 and does not continue from the highest.
    EXPECT_EQ(list.AddSimpleContract()->Name(), "Simple 1");
    EXPECT_EQ(list.AddSimpleContract()->Name(), "Simple 2");
}

TEST_F(MilkContractTest, UpdateNamesMarksHandPricedContractsAsCustom) {
    TMilkContractList list(nullptr);
    const struct {
        const char* name;
        TMilkPriceType pricing;
        const char* after;
    } rows[] = {{"My Custom prices", TMilkPriceType::mpFonterra, "My Custom prices"},
                {"Fonterra", TMilkPriceType::mpFonterra, "Custom Fonterra"},
                {"Fonterra 1", TMilkPriceType::mpFonterra, "Custom Fonterra 1"},
                {"custom lower", TMilkPriceType::mpFonterra, "Custom custom lower"},
                {"Fonterra", TMilkPriceType::mpAutoFonterra, "Fonterra"},
                {"Simple 1", TMilkPriceType::mpSimple, "Simple 1"}};
    // Lookup uses name and pricing together, so the two "Fonterra" rows give two separate
    // contracts.
    for (const auto& row : rows) list.FindOrCreateByName(row.name, row.pricing);
    // Puts "Custom " in front of hand-priced names that do not contain that word anywhere. The
    // match is case-sensitive, so "custom lower" becomes "Custom custom lower". Automatic and
    // simple contracts keep their names.
    list.UpdateNames();
    // Compared without regard to order, because the automatic contract is inserted at the front
    // and the list no longer follows the rows.
    std::multiset<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.insert(list.GetContract(i)->Name());
    std::multiset<std::string> expected;
    for (const auto& row : rows) expected.insert(row.after);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(list.GetContract(0)->Name(), "Fonterra");
}

TEST_F(MilkContractTest, ContractsInUseAndTheAutomaticOneCannotBeDeleted) {
    TFarm farm(nullptr);
    farm.Clear();
    TMilkContractList& contracts = farm.MilkContracts();
    TMilkContract* automatic = contracts.GetContract(0);
    TMilkContract* simple = contracts.GetContract(1);
    TMilkContract* hand = contracts.AddFonterraContract();
    // The automatic contract is protected even though no enterprise uses it yet.
    EXPECT_FALSE(automatic->CanDelete());
    EXPECT_TRUE(simple->CanDelete());
    EXPECT_TRUE(hand->CanDelete());
    EXPECT_TRUE(hand->CanDuplicate());
    EXPECT_TRUE(hand->CanRename());
    EXPECT_FALSE(hand->CanScale());
    EXPECT_EQ(hand->IDString(), "=");

    // A new enterprise supplies the farm's first contract.
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    EXPECT_EQ(enterprise->MilkContract(), automatic);
    EXPECT_TRUE(automatic->IsInUse());
    EXPECT_FALSE(simple->IsInUse());
    EXPECT_TRUE(farm.Plan()->Enterprises().GetAnyMilk(TMilkPriceType::mpAutoFonterra));
    EXPECT_FALSE(farm.Plan()->Enterprises().GetAnyMilk(TMilkPriceType::mpSimple));
    // Moving the link frees one contract and ties up the other: automatic is no longer in use, and
    // simple can no longer be deleted.
    enterprise->SetMilkContract(simple);
    EXPECT_TRUE(simple->IsInUse());
    EXPECT_FALSE(simple->CanDelete());
    EXPECT_FALSE(automatic->IsInUse());
    EXPECT_TRUE(farm.Plan()->Enterprises().GetAnyMilk(TMilkPriceType::mpSimple));
    // The kinds are told apart here: mpFonterra asks for hand-priced contracts and does not cover
    // an automatic one.
    EXPECT_FALSE(farm.Plan()->Enterprises().GetAnyMilk(TMilkPriceType::mpFonterra));
    // An enterprise of a farm without contracts supplies none.
    TFarm empty(nullptr);
    auto* lone = static_cast<TEnterprise*>(empty.Plan()->Enterprises().AddItem());
    EXPECT_EQ(lone->MilkContract(), nullptr);
    EXPECT_FALSE(empty.Plan()->Enterprises().GetAnyMilk(TMilkPriceType::mpFonterra));
}

TEST_F(MilkContractTest, TheSummaryPricesTheRunsFirstMonthAndMarksThatSeason) {
    TFarm farm(nullptr);
    farm.Clear();
    // June 2014 selects season 2014-15, whose last monthly price, for September 2015, is 5.75. The
    // value-add of that season is a dividend and is left out of the figure.
    farm.Cal()->Run()->SetStart1Code(201406);
    TMilkContract& automatic = *farm.MilkContracts().GetContract(0);
    EXPECT_EQ(automatic.QAString(), "$5.75");
    // Index 7 is the built-in 2014-15 season, the one the summary has just priced.
    TMilkPriceYear* season = automatic.Years()->GetSeason(7);
    EXPECT_TRUE(season->IsInUse());
    EXPECT_EQ(season->Year1(), 2014);
    // May 2012 still belongs to season 2011-12, whose last price is 6.05; taking the calendar year
    // as the season would pick 2012-13 and give 5.80.
    farm.Cal()->Run()->SetStart1Code(201205);
    // 2011-12: September after; its value-add records pay dividends, not prices.
    EXPECT_EQ(automatic.QAString(), "$6.05");
    TMilkContract& hand = *farm.MilkContracts().AddFonterraContract();
    // A new contract has no seasons yet, so there is no price to show and the summary is empty.
    EXPECT_EQ(hand.QAString(), "");
}

// A farm whose two plans each have a dairy enterprise.
void addTwoPlansOfEnterprises(TFarm& farm) {
    // The result is three enterprises, one in plan 0 and two in plan 1, so a reader that links
    // just the first plan or the first enterprise would be noticed.
    farm.Plan()->Enterprises().AddItem();
    farm.Plans().AddItem();
    farm.Plans().GetPlan(1)->Enterprises().AddItem();
    farm.Plans().GetPlan(1)->Enterprises().AddItem();
}

// Lists the enterprises plan by plan. The pointers belong to the farm and are good for as long as
// it keeps them.
std::vector<TEnterprise*> everyEnterprise(TFarm& farm) {
    std::vector<TEnterprise*> all;
    for (int p = 0; p < farm.Plans().Count(); ++p) {
        TEnterpriseList& list = farm.Plans().GetPlan(p)->Enterprises();
        for (int e = 0; e < list.Count(); ++e) all.push_back(list.GetEnterprise(e));
    }
    return all;
}

// An old farm's season list: seasons of the kinds given (type byte, name, enabled flag).
struct OldSeason {
    // In these tests 0 is a Fonterra-style season and 1 a simple one.
    std::uint8_t type;
    std::string name;
    bool enabled;
    // Becomes the standard price of a simple season, or the solids price of month 0 in a
    // Fonterra-style one.
    float price;
};

std::vector<std::uint8_t> oldSeasonList(const std::vector<OldSeason>& seasons) {
    TMilkPriceYearList list(nullptr);
    for (const OldSeason& old : seasons) {
        TMilkPriceYear* season = list.AddYearOfType(old.type);
        season->SetName(old.name);
        season->SetEnabled(old.enabled);
        if (auto* simple = dynamic_cast<TSimpleMilkPriceYear*>(season))
            simple->SetStandard(old.price);
        if (auto* fonterra = dynamic_cast<TFonterraMilkPriceYear*>(season)) {
            fonterra->Months().GetMonth(0)->SetSolids(old.price);
            // With the stored year at zero, the reader has to take the year from the name:
            // "Fonterra 2009-10" must come back as 2009.
            fonterra->SetYear(0);
        }
    }
    MemoryStream s;
    list.WriteStream(s);
    // The legacy writer writes the enabled flag as false; an old file could hold it set.
    std::vector<std::uint8_t> bytes = s.Bytes();
    return bytes;
}

TEST_F(MilkContractTest, AnOldSeasonListBecomesContractsThatEveryEnterpriseSupplies) {
    // Fonterra-style bodies written here carry the flag as false; files of those versions held
    // it as the user left it, so the stream is patched at the flag's place.
    const auto build = [](const std::vector<OldSeason>& seasons) {
        std::vector<std::uint8_t> bytes = oldSeasonList(seasons);
        // Walks through the written list to find where each body ends. Names differ in length, so
        // the flag's place cannot be worked out from a fixed offset.
        MemoryStream probe(bytes);
        // No version is set on this scope, so the bodies are read in the same default layout in
        // which they were written.
        ReadingFileScope current;
        probe.ReadInt32();
        for (const OldSeason& season : seasons) {
            probe.ReadUInt8();
            std::unique_ptr<TMilkPriceYear> body;
            if (season.type == 1)
                body = std::make_unique<TSimpleMilkPriceYear>(nullptr);
            else
                body = std::make_unique<TFonterraMilkPriceYear>(nullptr);
            body->ReadStream(probe);
            // After a body is read the position is one past its last byte. The last byte is
            // UseDividend and the one before it is the flag: a body ending at position 100 has its
            // flag at 98.
            if (season.type != 1 && season.enabled)
                bytes[probe.Position() - 2] = 1;  // the flag, before UseDividend
        }
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<OldSeason> seasons;
        // With a Fonterra-style season flagged, the simple contract is chosen if there is one,
        // else "Fonterra". Without a flag it is "Fonterra" if there are such seasons; a list of
        // simple seasons alone, or an empty one, links no contract.
        const char* used;  // the contract every enterprise gets; empty for none
        // Names in list order. "Fonterra" comes first even where the simple season was first in
        // the old list, and a simple contract is named after its season without the year, so "Own
        // 2010" gives "Own".
        std::vector<std::string> contracts;
    } rows[] = {
        {"flag on a Fonterra-style season",
         {{1, "Simple 2009", false, 5.5f},
          {0, "Fonterra 2008-09", true, 4.1f},
          {0, "Fonterra 2009-10", false, 4.2f}},
         "Simple",
         {"Fonterra", "Simple"}},
        {"no flag",
         {{0, "Fonterra 2008-09", false, 4.1f}, {1, "Own 2010", false, 6.0f}},
         "Fonterra",
         {"Fonterra", "Own"}},
        {"only simple, no flag", {{1, "Simple 2010", false, 6.0f}}, "", {"Simple"}},
        {"flag without a simple season",
         {{0, "Fonterra 2008-09", true, 4.1f}},
         "Fonterra",
         {"Fonterra"}},
        {"empty list", {}, "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFarm farm(nullptr);
        // The enterprises must exist before the read, which is what links them. The farm has no
        // contracts yet, so they start with null, and the rows that name no contract expect that
        // null to remain.
        addTwoPlansOfEnterprises(farm);
        const std::vector<std::uint8_t> bytes = build(row.seasons);
        MemoryStream s(bytes);
        farm.MilkContracts().ReadAndOrganisePriceYears(s);
        EXPECT_EQ(s.Position(), s.Size());
        TMilkContractList& contracts = farm.MilkContracts();
        ASSERT_EQ(contracts.Count(), static_cast<int>(row.contracts.size()));
        for (int i = 0; i < contracts.Count(); ++i)
            EXPECT_EQ(contracts.GetContract(i)->Name(), row.contracts[static_cast<std::size_t>(i)]);
        for (TEnterprise* enterprise : everyEnterprise(farm)) {
            if (std::string(row.used).empty())
                EXPECT_EQ(enterprise->MilkContract(), nullptr);
            else
                EXPECT_EQ(enterprise->MilkContract(), contracts.FindByName(row.used)) << row.used;
        }
    }
    // Copies keep the old seasons' content, in order.
    TFarm farm(nullptr);
    // The first row mixes both kinds, with the simple season ahead of the two Fonterra-style ones,
    // so it shows both the split and the order kept within a contract.
    MemoryStream s(build(rows[0].seasons));
    farm.MilkContracts().ReadAndOrganisePriceYears(s);
    TMilkPriceYearList& fonterra = *farm.MilkContracts().GetContract(0)->Years();
    ASSERT_EQ(fonterra.Count(), 2);
    EXPECT_EQ(fonterra.GetSeason(0)->Name(), "Fonterra 2008-09");
    EXPECT_EQ(fonterra.GetSeason(1)->Year(), 2009);
    EXPECT_EQ(
        static_cast<TFonterraMilkPriceYear*>(fonterra.GetSeason(1))->Months().GetMonth(0)->Solids(),
        4.2f);
    TMilkPriceYearList& simple = *farm.MilkContracts().GetContract(1)->Years();
    ASSERT_EQ(simple.Count(), 1);
    EXPECT_EQ(static_cast<TSimpleMilkPriceYear*>(simple.GetSeason(0))->Standard(), 5.5f);
    EXPECT_EQ(simple.GetSeason(0)->Year(), 2009);
}

// Counts the changes a child passes up.
class ContractChangeCounter : public TUndoObject {
public:
    using TUndoObject::TUndoObject;
    // Does not pass the call on, so the count covers just what reaches this object.
    void Change() override { ++changes; }
    int changes = 0;
};

TEST_F(MilkContractTest, UpdateFromMergesHandPricedSeasonsIntoTheAutomaticContract) {
    // Declared before the list that is given its address, so it outlives that list.
    ContractChangeCounter owner(nullptr);
    TMilkContractList target(&owner);
    target.AddDefaultContracts();
    TMilkPriceYearList& automatic = *target.GetContract(0)->Years();

    TMilkContractList source(nullptr);
    // The year 2013 already exists among the built-in seasons and 2015 does not, so one merge
    // covers both overwriting and adding.
    TMilkContract& priced = contractWithYears(source, TMilkPriceType::mpFonterra, {2013, 2015});
    static_cast<TFonterraMilkPriceYear*>(priced.Years()->GetSeason(0))
        ->Months()
        .GetMonth(0)
        ->SetSolids(9.5f);
    priced.Years()->GetSeason(0)->SetName("Cloud 2013");
    // This contract and the simple one after it are not hand-priced Fonterra, so the merge must
    // skip them; the loop further down looks for their years.
    contractWithYears(source, TMilkPriceType::mpAutoFonterra, {2016});
    contractWithYears(source, TMilkPriceType::mpSimple, {2017});

    // Discards changes counted while the target was being set up.
    owner.changes = 0;
    target.UpdateFrom(source);
    // The whole merge reports a single change, however many seasons it touches.
    EXPECT_EQ(owner.changes, 1);
    EXPECT_EQ(target.Count(), 2);
    // Eight built-in seasons plus 2015; the season for 2013 was overwritten in place and adds
    // nothing to the count.
    ASSERT_EQ(automatic.Count(), 9);
    // Built-in years start at 2007, so 2013 is at index 6.
    auto* overwritten = static_cast<TFonterraMilkPriceYear*>(automatic.GetSeason(6));
    EXPECT_EQ(overwritten->Year(), 2013);
    EXPECT_EQ(overwritten->OldName(), "Cloud 2013");
    EXPECT_EQ(overwritten->Months().GetMonth(0)->Solids(), 9.5f);
    // The overwritten season takes over the source season's identity along with its name and
    // prices.
    EXPECT_EQ(overwritten->LifetimeID().GUID().AsString(),
              priced.Years()->GetSeason(0)->LifetimeID().GUID().AsString());
    EXPECT_EQ(automatic.GetSeason(8)->Year(), 2015);
    // The other built-in seasons are kept.
    EXPECT_EQ(static_cast<TFonterraMilkPriceYear*>(automatic.GetSeason(7))
                  ->Months()
                  .GetMonth(0)
                  ->Solids(),
              4.48f);
    for (int i = 0; i < automatic.Count(); ++i) {
        EXPECT_NE(automatic.GetSeason(i)->Year(), 2016);
        EXPECT_NE(automatic.GetSeason(i)->Year(), 2017);
    }

    // Without an automatic contract one is made at the front.
    TMilkContractList bare(nullptr);
    bare.AddSimpleContract();
    bare.UpdateFrom(source);
    // The simple contract added above and the new automatic one, which moves to the front.
    ASSERT_EQ(bare.Count(), 2);
    EXPECT_EQ(bare.AutoFonterra(), bare.GetContract(0));
    // With no built-in seasons to merge into, the new contract holds just 2013 and 2015.
    EXPECT_EQ(bare.GetContract(0)->Years()->Count(), 2);
}

TEST_F(MilkContractTest, ChangesOfContractsTouchTheFarmsFinancialResults) {
    TFarm farm(nullptr);
    farm.Clear();
    auto& financial = farm.Plan()->FinancialPeriods();
    // Set right before the edit, so that the false below can be put down to the levy change and
    // not to building the farm.
    financial.SetIntact(true);
    // The change starts in a season and has to travel up through its list and contract to the
    // farm, which then marks the plan's financial periods as no longer intact. A break anywhere
    // along that path would leave old results standing.
    farm.MilkContracts().GetContract(1)->Years()->GetSeason(0)->SetDairyNZLevy(0.05f);
    EXPECT_FALSE(financial.Intact());
}

}  // namespace
}  // namespace verdane::test
