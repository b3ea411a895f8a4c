/*
 * Tests monthly milk price seasons: the figures they derive, their calendar of records, and their
 * stored forms. The first tests set values on a season or its month records and read back the
 * results. The storage tests build a legacy body by hand with legacyMonthly, read it through
 * readAt under a chosen file version, and compare fields or rewritten bytes. The tagged and JSON
 * round trips start from a season filled by fillSeason and are checked by expectFilled.
 */
#include "../Common/HostileInput.h"
#include "../farm/FarmTestSupport.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/OpenCountryMilkPriceYear.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class MonthlyMilkPriceYearTest : public ::testing::Test {
protected:
    // Fixes today's date. The year 2026 expected below, after Clear and after reading a Fonterra
    // body older than 6329, is the year of this date, so the two must change together.
    ClockOverride clock{EncodeDate(2026, 12, 15)};
    DisplayCurrencyGuard currency{TCurrency::cNZD};
};

// StoredVCR keeps the 0 while VCR substitutes 0.36; the month's fat and protein use the
// substituted value, which they get through the season.
TEST_F(MonthlyMilkPriceYearTest, AZeroValueRatioSplitsSolidsWithPointThreeSix) {
    TFonterraMilkPriceYear season(nullptr);
    EXPECT_EQ(season.StoredVCR(), 0.0f);
    EXPECT_EQ(season.VCR(), 0.36f);
    TMilkPriceMonth& month = *season.Months().GetMonth(0);
    month.SetCCR(0.75f);
    month.SetSolids(5.0f);
    EXPECT_EQ(month.Fat(), 1.75f * 5.0f / (0.75f / 0.36f + 1.0f));
    EXPECT_EQ(month.Pro(), 1.75f * 5.0f / (0.36f + 0.75f));
    // The month follows the season's new ratio at once. The value to split is 1.75 * 5 = 8.75, so
    // fat becomes 8.75 / 2.5 = 3.5 and protein 8.75 / 1.25 = 7.
    season.SetVCR(0.5f);
    EXPECT_EQ(month.Fat(), 1.75f * 5.0f / (0.75f / 0.5f + 1.0f));
    EXPECT_EQ(month.Pro(), 1.75f * 5.0f / (0.5f + 0.75f));
    // Fat at VCR times the protein price pays Solids per kg of fat plus protein.
    EXPECT_NEAR(month.Fat() + 0.75f * month.Pro(), 1.75f * 5.0f, 1e-5f);
    EXPECT_NEAR(month.Fat(), 0.5f * month.Pro(), 1e-5f);
}

TEST_F(MonthlyMilkPriceYearTest, ExpectedVolumeNeedsAPositiveSolidsPercentage) {
    TFonterraMilkPriceYear season(nullptr);
    // A percentage of 0, as in a fresh record, or below gives a volume of 0 instead of an infinite
    // or negative one. At 8.5 percent the result is 170 * 100 / 8.5 = 2000.
    TMilkPriceMonth& month = *season.Months().GetMonth(2);
    EXPECT_EQ(month.ExpectedVolume(170.0f), 0.0f);
    month.SetSolidsPct(-1.0f);
    EXPECT_EQ(month.ExpectedVolume(170.0f), 0.0f);
    month.SetSolidsPct(8.5f);
    EXPECT_EQ(month.ExpectedVolume(170.0f), 170.0f * 100.0f / 8.5f);
}

TEST_F(MonthlyMilkPriceYearTest, EditsCarryForwardOverRecordsThatHeldTheSameValue) {
    TFonterraMilkPriceYear season(nullptr);
    TMilkPriceMonthList& months = season.Months();
    // Three price steps: records 0 to 4 at 5.0, 5 to 9 at 5.8 and 10 to 15 at 6.0. The update at 5
    // lifts the run of 5.8 to 6.1 and stops at record 10, whose price differed, so a later step
    // survives an earlier edit.
    for (int i = 0; i < 16; ++i) months.GetMonth(i)->SetSolids(i < 5 ? 5.0f : i < 10 ? 5.8f : 6.0f);
    months.UpdateSolidsPrice(5, 6.1f);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(months.GetMonth(i)->Solids(), i < 5 ? 5.0f : i < 10 ? 6.1f : 6.0f);
    }
    // From a fresh list every record follows.
    months.UpdateCCR(0, 0.7579f);
    months.UpdateSolidsPct(3, 8.72f);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(months.GetMonth(i)->CCR(), 0.7579f);
        EXPECT_EQ(months.GetMonth(i)->SolidsPct(), i < 3 ? 0.0f : 8.72f);
    }
    // Outside the list nothing changes.
    for (const int outside : {16, 40, -1}) {
        months.UpdateCCR(outside, 1.0f);
        months.UpdateSolidsPrice(outside, 1.0f);
    }
    EXPECT_EQ(months.GetMonth(15)->CCR(), 0.7579f);
    EXPECT_EQ(months.GetMonth(15)->Solids(), 6.0f);
}

TEST_F(MonthlyMilkPriceYearTest, IncreasesAreTheStepFromThePreviousRecord) {
    TFonterraMilkPriceYear season(nullptr);
    TMilkPriceMonthList& months = season.Months();
    months.UpdateCCR(0, 0.75f);
    months.GetMonth(0)->SetSolids(5.0f);
    months.GetMonth(1)->SetSolids(5.5f);
    // Record 0 has no predecessor, so its steps are 0 rather than its whole price.
    EXPECT_EQ(months.GetFatIncrease(0), 0.0f);
    EXPECT_EQ(months.GetProteinIncrease(0), 0.0f);
    EXPECT_EQ(months.GetSolidsIncrease(0), 0.0f);
    EXPECT_EQ(months.GetSolidsIncrease(1), 0.5f);
    EXPECT_EQ(months.GetFatIncrease(1), months.GetMonth(1)->Fat() - months.GetMonth(0)->Fat());
    EXPECT_EQ(months.GetProteinIncrease(1), months.GetMonth(1)->Pro() - months.GetMonth(0)->Pro());
    // Record 2 was left unset and counts as a price of 0, so the step is 0 - 5.5: a gap shows as a
    // fall, not as no change.
    EXPECT_EQ(months.GetSolidsIncrease(2), -5.5f);
}

TEST_F(MonthlyMilkPriceYearTest, RecordsKnowTheirMonthsAndTheSeasonsOwnMonthIsFoundFirst) {
    TFonterraMilkPriceYear season(nullptr);
    // Two different base years make a mix-up visible: Year and the captions follow the first,
    // MonthCode1 the second. Record 0 is June, giving Jun 14 and 202006; record 7 is January of
    // the next year, giving Jan 15 and 202101.
    season.SetYear(2014);
    season.SetYear1(2020);
    const TMilkPriceMonthList& months = season.Months();
    ASSERT_EQ(months.Count(), 16);
    const char* captions[] = {"Jun 14", "Jul 14", "Aug 14", "Sep 14", "Oct 14", "Nov 14",
                              "Dec 14", "Jan 15", "Feb 15", "Mar 15", "Apr 15", "May 15",
                              "Jun 15", "Jul 15", "Aug 15", "Sep 15"};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const TMilkPriceMonth& month = *months.GetMonth(i);
        EXPECT_EQ(month.Month(), i < 7 ? i + 6 : i - 6);
        EXPECT_EQ(month.NextYear(), i >= 7);
        EXPECT_EQ(month.Caption(), captions[i]);
        EXPECT_EQ(month.Season(), &season);
        EXPECT_EQ(month.Year(), i < 7 ? 2014 : 2015);
        EXPECT_EQ(month.MonthCode1(), (i < 7 ? 2020 : 2021) * 100 + month.Month());
    }
    const struct {
        int month;
        int index;
    } rows[] = {{6, 0}, {7, 1}, {9, 3}, {10, 4}, {12, 6}, {1, 7}, {5, 11}, {13, -1}, {0, -1}};
    // The sixteen records hold June to September twice. The search must return the earlier one, so
    // month 9 yields 3 and not 15; numbers that are no month yield -1.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.month);
        EXPECT_EQ(months.IndexByMonth(row.month), row.index);
    }
    ASSERT_EQ(season.ValueAdd().Count(), 2);
    EXPECT_EQ(season.ValueAdd().GetMonth(0)->Month(), 3);
    EXPECT_EQ(season.ValueAdd().GetMonth(1)->Month(), 9);
    EXPECT_TRUE(season.ValueAdd().GetMonth(0)->NextYear());
    EXPECT_EQ(season.ValueAdd().GetMonth(1)->Caption(), "Sep 15");

    // A record outside a season has year 0 and shows its month alone.
    TFonterraMilkPriceMonth loose(nullptr);
    loose.SetMonth(11);
    EXPECT_EQ(loose.Caption(), "Nov");
    EXPECT_EQ(loose.Year(), 0);
    EXPECT_EQ(loose.Fat(), 0.0f);
    loose.SetMonth(0);
    EXPECT_EQ(loose.Caption(), "");
}

TEST_F(MonthlyMilkPriceYearTest, DividendsAreTheFarmsSharesTimesTheDividend) {
    TFarm farm(nullptr);
    farm.SetFonterraShares(1200.0f);
    // The dividend total needs the farm's share count, which the season reaches through the list
    // it belongs to. So the season is built with the list as its parent and then handed over to
    // it. The expected total is 1200 * 0.12 = 144; a record without a season gives 0.
    TFarmList list(&farm);
    auto* season = static_cast<TFonterraMilkPriceYear*>(
        list.Add(std::make_unique<TFonterraMilkPriceYear>(&list)));
    TMilkPriceMonth& march = *season->ValueAdd().GetMonth(0);
    march.SetDividend(0.12f);
    EXPECT_EQ(march.DividendTot(), 1200.0f * 0.12f);
    TFonterraMilkPriceMonth loose(nullptr);
    loose.SetDividend(0.5f);
    EXPECT_EQ(loose.DividendTot(), 0.0f);
}

TEST_F(MonthlyMilkPriceYearTest, KindsDifferInLabelSummaryAndChildren) {
    TFonterraMilkPriceYear fonterra(nullptr);
    TOpenCountryMilkPriceYear open(nullptr);
    EXPECT_EQ(fonterra.PriceType(), TMilkPriceType::mpFonterra);
    EXPECT_EQ(open.PriceType(), TMilkPriceType::mpOpenCountry);
    EXPECT_EQ(fonterra.ValueAddLabel(), "Value Add");
    fonterra.SetUseDividend(true);
    EXPECT_EQ(fonterra.ValueAddLabel(), "Dividend");
    EXPECT_EQ(open.ValueAddLabel(), "Value Add");
    // The summary adds the last month's price and the second value-add record: 8.65 + 0.10 = 8.75.
    // The Open Country kind has no value-add part, so its summary is the last month alone.
    fonterra.Months().GetMonth(15)->SetSolids(8.65f);
    fonterra.ValueAdd().GetMonth(1)->SetSolids(0.1f);
    open.Months().GetMonth(15)->SetSolids(6.0f);
    EXPECT_EQ(fonterra.QAString(), "$8.75");
    EXPECT_EQ(open.QAString(), "$6.00");
    EXPECT_EQ(open.Months().Count(), 16);

    // A child's ID is not its position: LifetimeID has ID 99 at position 4, which puts Months,
    // with ID 4, at position 5. The kinds also number differently, LitreCharge being 6 for
    // Fonterra and 5 for Open Country, so an ID has meaning only together with its kind.
    const struct {
        const TMilkPriceYear* season;
        std::vector<std::pair<std::string, std::int32_t>> children;
    } rows[] = {
        {&fonterra,
         {{"Name", 0},
          {"DairyNZLevy", 1},
          {"Year", 2},
          {"Premiums", 3},
          {"LifetimeID", 99},
          {"Months", 4},
          {"ValueAdd", 5},
          {"LitreCharge", 6},
          {"VCR", 7},
          {"UseDividend", 8}}},
        {&open,
         {{"Name", 0},
          {"DairyNZLevy", 1},
          {"Year", 2},
          {"Premiums", 3},
          {"LifetimeID", 99},
          {"Months", 4},
          {"LitreCharge", 5},
          {"VCR", 6}}},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(row.season->ChildCount(), static_cast<int>(row.children.size()));
        for (int i = 0; i < row.season->ChildCount(); ++i) {
            EXPECT_EQ(row.season->GetChildName(i), row.children[i].first);
            EXPECT_EQ(row.season->GetChildID(i), row.children[i].second);
        }
    }
    const TFonterraMilkPriceMonth month(nullptr);
    const char* monthChildren[] = {"Name",      "FatNotUsed", "ProteinNotUsed", "Solids",
                                   "SolidsPct", "CCR",        "Dividend"};
    ASSERT_EQ(month.ChildCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(month.GetChildName(i), monthChildren[i]);
        EXPECT_EQ(month.GetChildID(i), i);
    }
}

TEST_F(MonthlyMilkPriceYearTest, ClearEmptiesTheListsUntilAReadRefillsThem) {
    TFonterraMilkPriceYear season(nullptr);
    season.SetDairyNZLevy(0.036f);
    season.SetLitreCharge(2.78f);
    season.SetVCR(0.49f);
    season.SetYear(2011);
    season.Months().GetMonth(15)->SetSolids(6.05f);
    // Clear drops the records themselves, not just their values. Methods that look at the last
    // record or search by month have to cope with empty lists: the summary falls back to $0.00 and
    // the search to -1.
    season.Clear();
    EXPECT_EQ(season.Months().Count(), 0);
    EXPECT_EQ(season.ValueAdd().Count(), 0);
    EXPECT_EQ(season.LitreCharge(), 0.0f);
    EXPECT_EQ(season.StoredVCR(), 0.0f);
    EXPECT_EQ(season.DairyNZLevy(), 0.0f);
    EXPECT_EQ(season.StoredYear(), 2026);
    EXPECT_EQ(season.QAString(), "$0.00");
    EXPECT_EQ(season.Months().IndexByMonth(6), -1);
    TOpenCountryMilkPriceYear open(nullptr);
    open.Clear();
    EXPECT_EQ(open.Months().Count(), 0);
    EXPECT_EQ(open.QAString(), "$0.00");
}

TEST_F(MonthlyMilkPriceYearTest, Repair2008SetsTheSeptemberPriceAndTheFourLaterSteps) {
    // The repair needs both the year 2008 and the word Fonterra in the name. The second row lacks
    // the word and the third the year; in the last one the stored year is 0 and 2008 is taken from
    // the name.
    const struct {
        const char* name;
        std::string oldName;
        std::int32_t year;
        bool repaired;
    } rows[] = {{"2008 Fonterra", "Fonterra 2008-09", 2008, true},
                {"2008 without the word", "Dairy 2008-09", 2008, false},
                {"2009 Fonterra", "Fonterra 2009-10", 2009, false},
                {"year from the name", "My Fonterra 2008", 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFonterraMilkPriceYear season(nullptr);
        season.SetName(row.oldName);
        season.SetYear(row.year);
        for (int i = 0; i < 16; ++i) season.Months().GetMonth(i)->SetSolids(1.0f);
        season.Repair2008();
        // Index 3 is September 2008 and 12 to 15 are June to September 2009. The other eleven
        // records keep the price they had.
        const float expected[16] = {1, 1, 1, 4.05f, 1,    1,    1,    1,
                                    1, 1, 1, 1,     4.3f, 4.4f, 4.5f, 4.75f};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(season.Months().GetMonth(i)->Solids(), row.repaired ? expected[i] : 1.0f)
                << i;
    }
}

// What a hand-built legacy season holds.
struct LegacySeason {
    // The year in the name matters too: an Open Country season whose stored year is 0 derives 2011
    // from it.
    std::string name = "Fonterra 2011-12";
    float premium = 0.0f;  // every month
    float solids = 4.4f;   // record i holds solids + i / 100
    float solidsPct = 8.72f;
    float ccr = 0.7579f;
    float dividend = 0.12f;
    float litreCharge = 2.78f;
    float levy = 0.04f;
    float vcr = 0.49f;
    std::int32_t year = 2011;
    bool enabled = true;
    bool useDividend = true;
};

// The legacy body of a monthly season as files of `v` hold it, each money value in the layout of
// that version; `valueAdd` for the Fonterra-style kind.
std::vector<std::uint8_t> legacyMonthly(std::int16_t v, const LegacySeason& in, bool valueAdd) {
    MemoryStream s;
    // From 6386 a currency byte precedes the amount, so money takes 5 bytes instead of 4. Ratios
    // and percentages bypass this helper and have no such byte.
    const auto money = [&s, v](float x) {
        if (v >= 6386) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(x);
    };
    // The two leading zeros are the retired fat and protein values. A record takes 12 bytes at
    // 6325, 16 at 6327, 20 at 6328, 24 at 6383 and 26 at 6386, where both money fields gain their
    // currency byte. No month is stored; the position in the list decides it.
    const auto records = [&](int count) {
        s.WriteInt32(count);
        for (int i = 0; i < count; ++i) {
            s.WriteSingle(0.0f);
            s.WriteSingle(0.0f);
            money(in.solids + static_cast<float>(i) / 100.0f);
            if (v > 6326) s.WriteSingle(in.solidsPct);
            if (v > 6327) s.WriteSingle(in.ccr);
            if (v > 6382) money(in.dividend);
        }
    };
    s.WriteInt32(static_cast<std::int32_t>(in.name.size()));
    s.Write(in.name);
    // The premiums precede the month lists, so a reader with this gate wrong would misread what
    // follows, beginning with the record count.
    if (v > 6395)
        for (int m = 0; m < 12; ++m) money(in.premium);
    records(16);
    if (valueAdd) records(2);
    if (v > 6326) money(in.litreCharge);
    if (v >= 6344) money(in.levy);
    if (v > 6327) s.WriteSingle(in.vcr);
    if (v >= 6329) {
        s.WriteInt32(in.year);
        s.WriteUInt8(in.enabled ? 1 : 0);
    }
    // An Open Country body has neither the two value-add records nor this flag, and from 6329 on
    // it ends with the enabled flag.
    if (valueAdd && v >= 6383) s.WriteUInt8(in.useDividend ? 1 : 0);
    return s.Bytes();
}

template <class Season>
void readAt(Season& season, const std::vector<std::uint8_t>& bytes, std::int16_t version) {
    // The version must be set before ReadStream, which picks its fields by it, and the scope stays
    // open until the read is done. Requiring the stream to be used up catches a misplaced gate
    // even where the value read equals the default.
    MemoryStream s(bytes);
    ReadingFileScope scope;
    scope.SetVersion(version);
    season.ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
}

TEST_F(MonthlyMilkPriceYearTest, TheFonterraStyleLegacyBodyKeepsEveryVersionGate) {
    const LegacySeason in;
    // The versions stand on both sides of the gates: 6326 and 6327 for the solids percentage, 6327
    // and 6328 for the ratios, 6328 and 6329 for the year and enabled flag, 6343 and 6344 for the
    // levy, 6382 and 6383 for the dividend, 6385 and 6386 for the currency byte, 6395 and 6396 for
    // the premiums. 6356 and 6357 enclose the 2008 repair, which must leave this season alone.
    for (const std::int16_t v : {6325, 6326, 6327, 6328, 6329, 6343, 6344, 6356, 6357, 6382, 6383,
                                 6385, 6386, 6395, 6396, 8002}) {
        SCOPED_TRACE(v);
        TFonterraMilkPriceYear season(nullptr);
        readAt(season, legacyMonthly(v, in, true), v);
        EXPECT_EQ(season.OldName(), in.name);
        EXPECT_EQ(season.LifetimeID().Status(), TIDStatus::idsUnassigned);
        ASSERT_EQ(season.Months().Count(), 16);
        ASSERT_EQ(season.ValueAdd().Count(), 2);
        const TMilkPriceMonth& last = *season.Months().GetMonth(15);
        EXPECT_EQ(last.Solids(), in.solids + 0.15f);
        EXPECT_EQ(last.SolidsPct(), v > 6326 ? in.solidsPct : 0.0f);
        EXPECT_EQ(last.CCR(), v > 6327 ? in.ccr : 0.0f);
        EXPECT_EQ(last.Dividend(), v > 6382 ? in.dividend : 0.0f);
        EXPECT_EQ(last.Month(), 9);
        EXPECT_EQ(season.ValueAdd().GetMonth(1)->Month(), 9);
        EXPECT_EQ(season.LitreCharge(), v > 6326 ? in.litreCharge : 0.0f);
        // A field the version lacks does not simply become 0: the levy takes 0.036 and the year
        // that of the fixed clock, while the litre charge and the ratios are 0.
        EXPECT_EQ(season.DairyNZLevy(), v >= 6344 ? in.levy : 0.036f);
        EXPECT_EQ(season.StoredVCR(), v > 6327 ? in.vcr : 0.0f);
        EXPECT_EQ(season.StoredYear(), v >= 6329 ? in.year : 2026);
        EXPECT_EQ(season.Enabled(), v >= 6329);
        EXPECT_EQ(season.UseDividend(), v >= 6383);
        EXPECT_EQ(season.Premiums().GetValue(1), 0.0f);
    }
}

TEST_F(MonthlyMilkPriceYearTest, OldFilesRepairThe2008Season) {
    LegacySeason in;
    in.name = "Fonterra 2008-09";
    in.year = 2008;
    // 6329 is the first version that stores the year, and 6357 the first that is read without the
    // repair: there record 3 keeps 4.4 + 0.03 = 4.43 instead of becoming 4.05.
    for (const std::int16_t v : {6329, 6356, 6357}) {
        SCOPED_TRACE(v);
        TFonterraMilkPriceYear season(nullptr);
        readAt(season, legacyMonthly(v, in, true), v);
        EXPECT_EQ(season.Months().GetMonth(3)->Solids(), v < 6357 ? 4.05f : in.solids + 0.03f);
        EXPECT_EQ(season.Months().GetMonth(15)->Solids(), v < 6357 ? 4.75f : in.solids + 0.15f);
    }
}

TEST_F(MonthlyMilkPriceYearTest, LegacyBodiesRoundTripAndWriteTheRetiredValuesAsZero) {
    LegacySeason in;
    in.premium = 0.52f;
    // The flag is written as false whatever was read, so it has to be false here for the bytes to
    // match.
    in.enabled = false;
    const std::vector<std::uint8_t> fonterraBytes = legacyMonthly(CurrentFileVersion, in, true);
    TFonterraMilkPriceYear fonterra(nullptr);
    readAt(fonterra, fonterraBytes, CurrentFileVersion);
    MemoryStream out;
    fonterra.WriteStream(out);
    EXPECT_EQ(out.Bytes(), fonterraBytes);

    // The Open Country body keeps its year and everything after it.
    const std::vector<std::uint8_t> openBytes = legacyMonthly(CurrentFileVersion, in, false);
    TOpenCountryMilkPriceYear open(nullptr);
    readAt(open, openBytes, CurrentFileVersion);
    EXPECT_EQ(open.StoredYear(), 2011);
    EXPECT_EQ(open.StoredVCR(), in.vcr);
    EXPECT_EQ(open.DairyNZLevy(), in.levy);
    EXPECT_EQ(open.Premiums().GetValue(7), 0.52f);
    MemoryStream openOut;
    open.WriteStream(openOut);
    EXPECT_EQ(openOut.Bytes(), openBytes);
    // Before 6329 an Open Country body holds no year; the stored year stays unset.
    TOpenCountryMilkPriceYear older(nullptr);
    readAt(older, legacyMonthly(6328, in, false), 6328);
    // The stored year is 0 here, whereas a Fonterra season takes the clock's year at the same
    // version. Year then falls back to the 2011 in the name.
    EXPECT_EQ(older.StoredYear(), 0);
    EXPECT_EQ(older.Year(), 2011);

    // Retired values read from a record are written as 0, and the enabled flag as false.
    MemoryStream record;
    // One record in the current layout, 26 bytes: the two retired values, the price with its
    // currency, the percentage, the ratio, and the dividend with its currency.
    record.WriteSingle(1.5f);
    record.WriteSingle(2.5f);
    record.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
    record.WriteSingle(5.0f);
    record.WriteSingle(8.5f);
    record.WriteSingle(0.75f);
    record.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
    record.WriteSingle(0.1f);
    TFonterraMilkPriceMonth month(nullptr);
    MemoryStream recordIn(record.Bytes());
    month.ReadStream(recordIn);
    EXPECT_EQ(month.FatNotUsed(), 1.5f);
    MemoryStream recordOut;
    month.WriteStream(recordOut);
    std::vector<std::uint8_t> expected = record.Bytes();
    // The retired values are two 4-byte singles at the front, and 0.0f consists of zero bytes, so
    // clearing 8 bytes gives the expected output. The remaining 18 must come back unchanged.
    std::fill_n(expected.begin(), 8, 0);
    EXPECT_EQ(recordOut.Bytes(), expected);
    TFonterraMilkPriceYear flagged(nullptr);
    in.enabled = true;
    readAt(flagged, legacyMonthly(CurrentFileVersion, in, true), CurrentFileVersion);
    EXPECT_TRUE(flagged.Enabled());
    MemoryStream flaggedOut;
    flagged.WriteStream(flaggedOut);
    // These bytes were built from the same values with the flag false, so equality shows that the
    // flag is all that changes between reading and writing.
    EXPECT_EQ(flaggedOut.Bytes(), fonterraBytes);
}

// Needs a season whose month list is full, as after construction but not after Clear. Prices rise
// by 0.25 per record, from 5.0 to 8.75, so a shifted record is noticed. The ratio and the
// percentage start equal throughout, so one update from record 0 spreads to the end.
template <class Season>
void fillSeason(Season& season) {
    season.SetName("Custom 2013");
    season.SetYear(2013);
    season.SetDairyNZLevy(0.036f);
    season.SetLitreCharge(2.92f);
    season.SetVCR(0.51f);
    season.Premiums().SetValue(4, 0.3f);
    for (int i = 0; i < 16; ++i) season.Months().GetMonth(i)->SetSolids(5.0f + 0.25f * i);
    season.Months().UpdateCCR(0, 0.7641f);
    season.Months().UpdateSolidsPct(0, 8.85f);
}

template <class Season>
void expectFilled(const Season& season) {
    EXPECT_EQ(season.OldName(), "Custom 2013");
    EXPECT_EQ(season.StoredYear(), 2013);
    EXPECT_EQ(season.DairyNZLevy(), 0.036f);
    EXPECT_EQ(season.LitreCharge(), 2.92f);
    EXPECT_EQ(season.StoredVCR(), 0.51f);
    EXPECT_EQ(season.Premiums().GetValue(4), 0.3f);
    ASSERT_EQ(season.Months().Count(), 16);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // Looking records up by month checks that the reader gave them their months again. This
        // reaches records 0 to 11; the repeated June to September are covered by comparing the
        // bytes and the JSON text.
        const int i = season.Months().IndexByMonth(m);
        ASSERT_GE(i, 0);
        const TMilkPriceMonth& month = *season.Months().GetMonth(i);
        EXPECT_EQ(month.Solids(), 5.0f + 0.25f * i);
        EXPECT_EQ(month.CCR(), 0.7641f);
        EXPECT_EQ(month.SolidsPct(), 8.85f);
        EXPECT_EQ(month.Caption().substr(0, 3),
                  std::string("JanFebMarAprMayJunJulAugSepOctNovDec").substr(3 * (m - 1), 3));
    }
}

TEST_F(MonthlyMilkPriceYearTest, TaggedJSONAndXMLFormsRoundTripAndStampTheLayout) {
    TFonterraMilkPriceYear fonterra(nullptr);
    fillSeason(fonterra);
    fonterra.SetUseDividend(true);
    fonterra.ValueAdd().GetMonth(0)->SetDividend(0.16f);
    TOpenCountryMilkPriceYear open(nullptr);
    fillSeason(open);

    // Writes, reads and writes again in both forms. Comparing the second output with the first
    // covers what expectFilled leaves out, such as the value-add records and the dividend flag.
    // The caller supplies the targets so that it can inspect them afterwards.
    const auto roundTrip = [](auto& source, auto& copy, auto& fromJSON) {
        MemoryStream tagged;
        source.WriteStream2(tagged);
        MemoryStream in(tagged.Bytes());
        copy.ReadStream2(in);
        expectFilled(copy);
        MemoryStream again;
        copy.WriteStream2(again);
        EXPECT_EQ(again.Bytes(), tagged.Bytes());
        const std::string json = source.ToJSON();
        MemoryStream text(json);
        fromJSON.ReadJSON(text);
        expectFilled(fromJSON);
        EXPECT_EQ(fromJSON.ToJSON(), json);
        EXPECT_EQ(copy.LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    };
    {
        // Readers into seasons whose lists were emptied: the stamp gives every record its month.
        TFonterraMilkPriceYear copy(nullptr);
        copy.Clear();
        TFonterraMilkPriceYear fromJSON(nullptr);
        fromJSON.Clear();
        roundTrip(fonterra, copy, fromJSON);
        EXPECT_TRUE(fromJSON.UseDividend());
        EXPECT_EQ(fromJSON.ValueAdd().GetMonth(0)->Dividend(), 0.16f);
        EXPECT_EQ(fromJSON.ValueAdd().GetMonth(0)->Month(), 3);
        EXPECT_EQ(copy.ValueAdd().GetMonth(1)->Month(), 9);
    }
    {
        TOpenCountryMilkPriceYear copy(nullptr);
        copy.Clear();
        TOpenCountryMilkPriceYear fromJSON(nullptr);
        fromJSON.Clear();
        roundTrip(open, copy, fromJSON);
    }
    const std::string xml = fonterra.ToXML("Season");
    EXPECT_NE(xml.find("<useDividend>true</useDividend>"), std::string::npos);
    // Leaves out the closing tag, since further digits may follow 8.85 in the text.
    EXPECT_NE(xml.find("<solidsPct>8.85"), std::string::npos) << xml.substr(0, 2000);
}

TEST_F(MonthlyMilkPriceYearTest, EveryCutOfAStoredSeasonIsAFileError) {
    TFonterraMilkPriceYear source(nullptr);
    fillSeason(source);
    MemoryStream legacy;
    source.WriteStream(legacy);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        void (TUndoObject::*read)(MemoryStream&);
    } forms[] = {{"legacy", legacy.Bytes(), &TUndoObject::ReadStream},
                 {"tagged", tagged.Bytes(), &TUndoObject::ReadStream2}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // The lengths run from 0 to one byte short of the whole, so the complete body is not among
        // them. Wherever the data ends, the reader must throw FileError and not return a partly
        // filled season.
        for (std::size_t length = 0; length < form.bytes.size(); ++length) {
            MemoryStream cut(std::vector<std::uint8_t>(
                form.bytes.begin(), form.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
            TFonterraMilkPriceYear season(nullptr);
            EXPECT_THROW((season.*form.read)(cut), FileError) << length;
            if (::testing::Test::HasFailure()) return;
        }
        // Damaged input may still be accepted by the reader. The summary and the month search are
        // called afterwards because they depend on the lists it leaves behind.
        const auto read = [&form](MemoryStream& s) {
            TFonterraMilkPriceYear season(nullptr);
            (season.*form.read)(s);
            season.QAString();
            season.Months().IndexByMonth(6);
        };
        feedMutations(form.bytes, read, 5, 500);
        feedBinaryGarbage(read, 7, 500);
    }
    feedJsonGarbage(
        [](MemoryStream& s) {
            TOpenCountryMilkPriceYear season(nullptr);
            season.ReadJSON(s);
            season.QAString();
        },
        11, 500);
}

}  // namespace
}  // namespace verdane::test
