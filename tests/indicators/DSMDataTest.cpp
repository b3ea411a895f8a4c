// The dairy data-export table: its cells, columns and groups, the keys that read it, and its fill
// from a plan, over hand-made herd periods and over a real season.
#include "indicators/DSMData.h"

#include "../dairy/SupplementTestSupport.h"
#include "../finance/StatementFarm.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockSubData.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
namespace dsm_data {

// The text a key reads; whether it was found is checked where it matters.
template <class Source>
std::string dsmText(Source& source, int row, std::string_view key) {
    std::string output;
    // The returned flag is dropped here, so a missed key comes back as its message, such as "Rain
    // not found", and shows up in the caller's comparison. Being a template, this takes the whole
    // table, where a key is "group.column", as well as a single group, where the key is the bare
    // column name.
    source.StringByName(row, key, output);
    return output;
}

TEST(DSMTable, CellsShowTheValueByTheirColumnsType) {
    // A cell holds a number and a text side by side, and the column's type picks which is shown:
    // the ctString row carries 12 as well, yet reads "Hill". An exact zero prints as "0" at any of
    // the three precisions, while 0.004 at two decimals prints "0.00", so the short form depends
    // on the stored value and not on the rounded one.
    const struct {
        TColType type;
        float value;
        const char* text;
        const char* expected;
    } rows[] = {
        {TColType::ctString, 12.0f, "Hill", "Hill"},
        {TColType::ct0dp, 1234.567f, "", "1235"},
        {TColType::ct1dp, 1234.567f, "", "1234.6"},
        {TColType::ct2dp, 1234.567f, "", "1234.57"},
        {TColType::ct0dp, 0.0f, "", "0"},
        {TColType::ct1dp, 0.0f, "", "0"},
        {TColType::ct2dp, 0.0f, "", "0"},
        {TColType::ct1dp, -3.0f, "", "-3.0"},
        {TColType::ct2dp, 0.004f, "", "0.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        // A new column for each row, because Inc adds to what the cell already holds; a shared one
        // would carry the sum of the earlier rows.
        TDSMCol col;
        col.ColType = row.type;
        TDSMCell& cell = col.GetCell(0);
        cell.Inc(row.value);
        cell.SetText(row.text);
        EXPECT_EQ(cell.AsString(), row.expected);
    }
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    // The separator is looked up when the text is made, so the guard has to be in scope at the
    // AsString call below. Text meant for a fixed format therefore changes with these settings.
    const FormatSettingsGuard format(comma);
    TDSMCol col;
    col.ColType = TColType::ct2dp;
    col.GetCell(0).SetValue(2.5f);
    EXPECT_EQ(col.GetCell(0).AsString(), "2,50");
}

TEST(DSMTable, ColumnsNameThemselvesAndGrowWhenARowPastTheirEndIsRead) {
    // Header2 names the column when it has text, otherwise Header0 does: "Milking cow data" over
    // "Date" gives "Date". Spaces, dots and slashes are dropped, while brackets and the dollar
    // sign stay, so "Pasture used (t DM/ha)" becomes "Pastureused(tDMha)". A header made up of
    // dropped characters leaves an empty name.
    const struct {
        const char* header0;
        const char* header2;
        const char* name;
    } rows[] = {{"", "B.C.S.", "BCS"},
                {"", "Supp. Demand", "SuppDemand"},
                {"", "Straw/Hay", "StrawHay"},
                {"Pasture used (t DM/ha)", "", "Pastureused(tDMha)"},
                {"Milking cow data", "Date", "Date"},
                {"Operating Profit ($)", "", "OperatingProfit($)"},
                {"", " ./", ""}};
    for (const auto& row : rows) {
        TDSMCol col;
        col.Header0 = row.header0;
        col.Header2 = row.header2;
        EXPECT_EQ(col.Name(), row.name) << row.header0 << row.header2;
    }
    TDSMCol col;
    col.Header0 = "a";
    col.Header1 = "b";
    col.Header2 = "c";
    col.Header3 = "d";
    // The four header lines are numbered 0 to 3; the two checks below show that an index on either
    // side gives an empty text and does not throw.
    EXPECT_EQ(col.GetHeader(0) + col.GetHeader(1) + col.GetHeader(2) + col.GetHeader(3), "abcd");
    EXPECT_EQ(col.GetHeader(4), "");
    EXPECT_EQ(col.GetHeader(-1), "");
    EXPECT_EQ(col.Count(), 0);
    // Asking for cell 3 of an empty column makes cells 0 to 3, so the count goes from 0 to 4 and
    // the cells passed over hold 0.
    col.GetCell(3).SetValue(7.0f);
    EXPECT_EQ(col.Count(), 4);
    EXPECT_EQ(col.GetCell(0).Value(), 0.0f);
    EXPECT_EQ(col.GetCell(3).Value(), 7.0f);
    col.Clear();
    EXPECT_EQ(col.Count(), 0);
}

TEST(DSMTable, FindOrCreateMatchesTheHeadersAndTypeButNotTheTotalFlag) {
    TDSMGroup group("Farm", false, 3);
    // This reference is compared by address after more columns have been added, so the test also
    // relies on a column staying where it is while its group grows.
    TDSMCol& first = group.FindOrCreate("", "", "Litres", "", TColType::ct0dp, false);
    // The call asks for a total column but gets the existing one back, and its flag keeps the
    // value from the call that created it. Whoever creates a column first decides whether it is a
    // total.
    EXPECT_EQ(&group.FindOrCreate("", "", "Litres", "", TColType::ct0dp, true), &first);
    EXPECT_FALSE(first.IsTotal);
    // A difference in type alone, or in one header line alone as in the next call, is enough for a
    // new column. The group now holds two columns named "Litres" and can tell them apart only by
    // the full set of headers and the type.
    TDSMCol& otherType = group.FindOrCreate("", "", "Litres", "", TColType::ct1dp, true);
    TDSMCol& otherHeader = group.FindOrCreate("", "", "Litres", "l", TColType::ct0dp, false);
    EXPECT_NE(&otherType, &first);
    EXPECT_NE(&otherHeader, &first);
    EXPECT_TRUE(otherType.IsTotal);
    ASSERT_EQ(group.Count(), 3);
    EXPECT_EQ(&group.GetCol(2), &otherHeader);
    // An index outside the columns throws, whereas an unknown name gives null from GetByName;
    // callers have to handle the two differently.
    EXPECT_THROW(group.GetCol(3), Error);
    EXPECT_THROW(group.GetCol(-1), Error);
    // By name the first of equal names, without regard to case.
    EXPECT_EQ(group.GetByName("LITRES"), &first);
    // The whole name has to match; the beginning of one is not enough.
    EXPECT_EQ(group.GetByName("Litre"), nullptr);
    group.BuildStandardColumns1("Farm data");
    ASSERT_NE(group.Date, nullptr);
    // Date and Number point at columns of this group, so clearing the columns has to reset them
    // too, or they would be left pointing at destroyed ones. The references taken above must not
    // be used after this call either.
    group.Clear();
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(group.Date, nullptr);
    EXPECT_EQ(group.Number, nullptr);
}

TEST(DSMTable, AnInverseGroupIsShownTransposed) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        TDSMGroup group("General", inverse, 1);
        TDSMCol& size = group.FindOrCreate("Farm size", "", "", "", TColType::ct0dp, false);
        size.GetCell(0).SetValue(40.0f);
        size.GetCell(1).SetValue(41.0f);
        // This column gets no cell of its own. As a placeholder it reads "0" below, although an
        // ordinary ctString column without text reads as an empty string.
        group.FindOrCreate("Hay", "", "", "", TColType::ctString, false).Placeholder = true;
        group.FindOrCreate("Litres", "", "", "", TColType::ct0dp, false).GetCell(0).SetValue(9.0f);
        // Grid cell (c, r) of a plain group is row r of column c.
        const auto cell = [&](int c, int r) {
            // GetAsString takes the column and row of the grid as shown. Swapping them for the
            // inverse group lets one set of expectations serve both layouts.
            return inverse ? group.GetAsString(r, c) : group.GetAsString(c, r);
        };
        EXPECT_EQ(cell(0, 0), "Farm size");
        EXPECT_EQ(cell(0, 1), "40");
        EXPECT_EQ(cell(0, 2), "41");
        EXPECT_EQ(cell(1, 0), "Hay");
        EXPECT_EQ(cell(1, 1), "0");
        EXPECT_EQ(cell(1, 2), "0");
        EXPECT_EQ(cell(2, 1), "9");
        // Three columns of at most two cells under one header line, either way round.
        EXPECT_EQ(group.ColCount(), 3);
        // The longest column sets the extent: two cells of "Farm size" plus one header line make
        // 3. That happens to equal the number of columns, so these two checks need no branch on
        // the layout.
        EXPECT_EQ(group.RowCount(), 3);
        // Reading a cell past the end makes it, and with it the group's extent.
        EXPECT_EQ(cell(2, 4), "0");
        EXPECT_EQ(inverse ? group.ColCount() : group.RowCount(), 5);
        EXPECT_EQ(inverse ? group.RowCount() : group.ColCount(), 3);
    }
}

TEST(DSMTable, GroupsStandInTheirOrderWithTheirCaptionsAndHeaderRows) {
    TDSMData data;
    // The position in this list is the index GetGroup takes. The two inverse groups, first and
    // last, have a single header line, and the six between them have three or four.
    const struct {
        const char* caption;
        bool inverse;
        int headerRows;
    } rows[] = {{"Header", true, 1},     {"Milking Cows", false, 3}, {"Dry Cows", false, 3},
                {"Yearlings", false, 3}, {"Calves", false, 3},       {"Pasture", false, 4},
                {"Farm", false, 3},      {"General", true, 1}};
    ASSERT_EQ(data.Count(), 8);
    for (int g = 0; g < 8; ++g) {
        SCOPED_TRACE(rows[g].caption);
        ASSERT_NE(data.GetGroup(g), nullptr);
        EXPECT_EQ(data.GetGroup(g)->Name(), rows[g].caption);
        EXPECT_EQ(data.GetGroup(g)->Inverse(), rows[g].inverse);
        EXPECT_EQ(data.GetGroup(g)->HeaderRows(), rows[g].headerRows);
    }
    // An index outside the eight groups gives null here, unlike GetCol of a group, which throws.
    EXPECT_EQ(data.GetGroup(8), nullptr);
    EXPECT_EQ(data.GetGroup(-1), nullptr);
    // GetStock has an order of its own: dry cows are 0 and milkers 1, while in the list of groups
    // the milkers (1) come before the dry cows (2). An index for one must not be passed to the
    // other.
    EXPECT_EQ(data.GetStock(0), &data.Dries());
    EXPECT_EQ(data.GetStock(1), &data.Milkers());
    EXPECT_EQ(data.GetStock(2), &data.Yearlings());
    EXPECT_EQ(data.GetStock(3), &data.Calves());
    EXPECT_EQ(data.GetStock(4), nullptr);
}

// Keys name a group by its word and a column by its name: numbers come back bare, any other text
// in double quotes, an inner quote not doubled.
TEST(DSMTable, KeysQuoteTextAndLeaveNumbersBare) {
    TDSMData data;
    TDSMGroup& farm = data.Farm();
    // The values go into cell 2 because the loop below reads row 2; cells 0 and 1 are made on the
    // way and hold 0.
    farm.FindOrCreate("", "", "Cover", "", TColType::ct1dp, false).GetCell(2).SetValue(12.5f);
    farm.FindOrCreate("", "", "Loss", "", TColType::ct0dp, false).GetCell(2).SetValue(-3.0f);
    // Quoting depends on whether the text looks like a number and not on the column's type: this
    // one comes from a ctString column and contains a space, yet it is returned bare.
    farm.FindOrCreate("", "", "Big", "", TColType::ctString, false).GetCell(2).SetText("1.5E 3");
    farm.FindOrCreate("", "", "Name", "", TColType::ctString, false)
        .GetCell(2)
        .SetText("Hill.vdnd");
    farm.FindOrCreate("", "", "Said", "", TColType::ctString, false).GetCell(2).SetText("a\"b");
    // An empty text counts as found and comes back as nothing at all, without a pair of quotes.
    farm.FindOrCreate("", "", "Empty", "", TColType::ctString, false);
    farm.FindOrCreate("", "", "Hay", "", TColType::ct1dp, false).Placeholder = true;
    // A miss returns false and puts a message in the output. The message names the part that
    // failed: the column as it was typed ("Rain"), or the group in lower case ("herd" for "Herd").
    // A key without a dot has no column part, so "farm" gives " not found" with nothing in front.
    const struct {
        const char* key;
        const char* expected;
        bool found;
    } rows[] = {{"farm.Cover", "12.5", true},
                {"FARM.cover", "12.5", true},
                {"farm.Loss", "-3", true},
                {"farm.Big", "1.5E 3", true},
                {"farm.Name", "\"Hill.vdnd\"", true},
                {"farm.Said", "\"a\"b\"", true},
                {"farm.Empty", "", true},
                {"farm.Hay", "0", true},
                {"farm.Rain", "Rain not found", false},
                {"farm", " not found", false},
                {"Herd.Number", "herd not found", false},
                {"", " not found", false}};
    for (const auto& row : rows) {
        std::string output;
        EXPECT_EQ(data.StringByName(2, row.key, output), row.found) << row.key;
        EXPECT_EQ(output, row.expected) << row.key;
    }
    // A row past the column's end reads an empty cell.
    EXPECT_EQ(dsmText(data, 40, "farm.Cover"), "0");
    // The read itself grew the column from 3 cells to 41. Reading far past the end is therefore
    // not free of effect: it lengthens the column, and with it the group.
    EXPECT_EQ(farm.GetByName("Cover")->Count(), 41);
}

TEST(DSMTable, TheListingLeavesOutPlaceholdersAndDates) {
    TDSMData data;
    data.Milkers().BuildStandardColumns1("Milking cow data");
    data.Milkers().BuildStandardColumns2(true, false);
    data.General().BuildStandardColumns3();
    std::ostringstream all;
    data.ListAllColumns(all, "dsm", "");
    const std::string text = all.str();
    // The search covers the listing of the whole table, although the milkers were given a Date
    // column above.
    EXPECT_EQ(text.find("Date"), std::string::npos);
    EXPECT_EQ(text.find("MilkNE"), std::string::npos);
    EXPECT_EQ(text.find("General.Hay"), std::string::npos);
    // Position 0 fixes the start of the listing as well as its form: prefix, group and column
    // joined by dots, each line ended by CR LF. The group "Milking Cows" loses its space, as
    // column names do.
    EXPECT_EQ(text.find("dsm.MilkingCows.Number\r\ndsm.MilkingCows.Pasture\r\n"), 0u) << text;
    // The line breaks on both sides of the searched text make it match a full line, so a longer
    // column name that merely contains it would not pass.
    EXPECT_NE(text.find("\r\ndsm.MilkingCows.Crop5\r\ndsm.MilkingCows.MEI\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ndsm.General.Pastureused(tDMha)\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\ndsm.General.Fodder($)\r\n"), std::string::npos);
    std::ostringstream filtered;
    // The filter ignores case, and it runs over the groups together: the same column name is
    // listed for the milkers and for the general group.
    data.ListAllColumns(filtered, "dsm", "CROP5");
    EXPECT_EQ(filtered.str(), "dsm.MilkingCows.Crop5\r\ndsm.General.Crop5\r\n");
}

// A dairy mob's hand-made periods, one a third of the run, each with the given dry and
// twice-a-day animals on the farm.
void fillThirdsOf(TMob& mob, std::int32_t dry, std::int32_t lactating) {
    TMobPeriodList& list = mob.MobPeriods().AllUnits();
    const TMonthList& months = mob.Cal()->Run()->Months();
    // The periods are added between the running and intact marks, and the sets are refreshed last,
    // when the full run of periods is there to be grouped by month and third.
    list.MarkAsRunning();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        for (int third = 0; third < 3; ++third) {
            TMobPeriod& period = list.Add();
            // The thirds begin on the 1st, 11th and 21st of the month.
            const std::int32_t first = month.StartDateInt() + 10 * third;
            period.SetStartDate(first);
            // End dates are inclusive, so start + 9 gives ten days. The last third takes what
            // remains of the month: 10 days in June, 11 in July and 8 in a February of 28 days.
            period.SetEndDate(third < 2 ? first + 9 : month.EndDateInt());
            period.Dry().SetNumberTot(dry);
            period.TAD().SetNumberTot(lactating);
        }
    }
    list.MarkAsIntact();
    list.RefreshSets();
}

// One season from June 2020 of hand-made herd periods: cows, heifer calves, bull calves of two
// ages and cows grazed off, each fed its own feeds.
class DSMFill : public SupplementFixture {
protected:
    DSMFill() {
        m_mob->SetName("Cows");
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        // The heifer calves share this sex type; it is the mixed-age flag that makes this mob
        // cows, while the others are given a start age in months.
        m_mob->SetMixedAge(true);
        fillThirdsOf(*m_mob, 10, 20);
        calves = addMob("Heifer calves", TSexType::sxDairyHeifer, 8, 5);
        // Twelve months at the start of June still counts as a calf. The next mob, one month
        // older, is left out, so the two stand on either side of the limit.
        youngBulls = addMob("Young bulls", TSexType::sxDairyBull, 12, 4);
        // These count nowhere, even in June at 13 months, while the young bulls are still counted
        // in November at 17. Age at the row therefore cannot be what shuts a bull mob out on its
        // own; the age it starts with matters.
        oldBulls = addMob("Old bulls", TSexType::sxDairyBull, 13, 3);
        grazedOff = addMob("Away", TSexType::sxDairyHeifer, 40, 7);
        // Ownership is what keeps this mob out; its seven head and their 9 kg of meal must not
        // show up in any stock group.
        grazedOff->SetOwnership(TOwnership::osGrazedOff);
    }

    TDairy* addMob(const std::string& name, TSexType sex, std::int32_t startAge, std::int32_t dry) {
        // The cast is unchecked and relies on the spDairy species producing a TDairy.
        auto* mob = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob->SetName(name);
        mob->MobClass().Sex().SetSex(sex);
        mob->SetMixedAge(false);
        mob->SetStartAge(startAge);
        // Young stock and the grazed-off mob are entered as dry animals, with none lactating.
        fillThirdsOf(*mob, dry, 0);
        return mob;
    }

    void feed(TDairy& mob, TFeed& feed, std::int32_t code, std::int32_t third, float dry,
              float lactating) {
        // No feed stock is set up by this helper, so the inventory check is turned off before
        // amounts are entered.
        mob.Intake().SetCheckInventory(false);
        // Feeding the same feed again reuses its line: the heifer calves' barley for June and for
        // November sits on one line under two month codes.
        TDairyFeed& line = *mob.Intake().Feeds().FindOrCreateByType(&feed);
        // Amounts are kilograms per head. The code is year times 100 plus month, so 202011 is
        // November 2020, and thirds count from 1, whereas table rows count from 0.
        line.Dry().SetDMRemoved(code, third, dry);
        line.Lact().SetDMRemoved(code, third, lactating);
    }

    float value(TDSMGroup& group, std::string_view column, int row) {
        TDSMCol* col = group.GetByName(column);
        // The function returns a value, so a fatal ASSERT cannot be used here. The failure is
        // recorded and -1 returned, which matches none of the expected figures, and the test runs
        // on without touching the null pointer.
        if (!col) ADD_FAILURE() << column << " not in " << group.Name();
        return col ? col->GetCell(row).Value() : -1.0f;
    }

    PastureSettingsGuard pasture;
    TDairy* calves = nullptr;
    TDairy* youngBulls = nullptr;
    TDairy* oldBulls = nullptr;
    TDairy* grazedOff = nullptr;
    TDSMData data;
};

TEST_F(DSMFill, HeadsAndFeedPerHeadGoByClassOfStockAtEachRow) {
    TFeed& meal = addFeed("Meal f1", TFeedClass::fcBought);
    TFeed& barley = addFeed("Barley", TFeedClass::fcConserved);
    // Barley and this feed share a feed class yet land in different columns: the "c2" in the name
    // sends this one to Crop2, despite the word "Silage", and Barley has no such tag and goes to
    // OtherFeed.
    TFeed& crop = addFeed("Silage c2", TFeedClass::fcConserved);
    // The cows: 2 kg of meal to the dry ones and 3 kg to the milkers, in June's first third.
    feed(*m_mob, meal, June, 1, 2.0f, 3.0f);
    feed(*m_mob, crop, June, 1, 1.5f, 4.0f);
    // Heifer calves (8 months in June) and the young bulls (12) are calves in June; in
    // November (13 and 17 months) both are yearlings.
    feed(*calves, barley, June, 1, 1.0f, 0.0f);
    feed(*calves, barley, 202011, 1, 1.8f, 0.0f);
    feed(*youngBulls, barley, 202011, 1, 0.9f, 0.0f);
    // The old bulls (13 months in June) and the cows grazed off count nowhere.
    feed(*oldBulls, barley, June, 1, 9.0f, 0.0f);
    feed(*grazedOff, meal, June, 1, 9.0f, 9.0f);
    data.FillFromPlan(*m_farm.Plan());

    // June is month 0 of the season and November month 5, with three rows to a month, so
    // November's first third is row 15.
    constexpr int NovemberFirst = 3 * 5;
    for (int s = 0; s < 4; ++s) {
        TDSMGroup& group = *data.GetStock(s);
        SCOPED_TRACE(group.Name());
        // Twelve months of three thirds give 36 rows, under three header lines.
        ASSERT_EQ(group.RowCount(), 36 + 3);
        // Dates show the first day of the third as day/month, without leading zeros or a year; row
        // 35 is the last third of May.
        EXPECT_EQ(group.Date->GetCell(0).Text(), "1/6");
        EXPECT_EQ(group.Date->GetCell(2).Text(), "21/6");
        EXPECT_EQ(group.Date->GetCell(35).Text(), "21/5");
    }
    EXPECT_EQ(value(data.Dries(), "Number", 0), 10.0f);
    EXPECT_EQ(value(data.Milkers(), "Number", 0), 20.0f);
    // Five heifer calves and four young bulls. By November the nine have moved together to the
    // yearlings, leaving the calves at 0.
    EXPECT_EQ(value(data.Calves(), "Number", 0), 9.0f);
    EXPECT_EQ(value(data.Yearlings(), "Number", 0), 0.0f);
    EXPECT_EQ(value(data.Calves(), "Number", NovemberFirst), 0.0f);
    EXPECT_EQ(value(data.Yearlings(), "Number", NovemberFirst), 9.0f);

    // The exact 2 also shows the grazed-off mob staying out: with its 7 head at 9 kg the figure
    // would be (2 x 10 + 9 x 7) / 17, about 4.9.
    EXPECT_FLOAT_EQ(value(data.Dries(), "Meal", 0), 2.0f);
    EXPECT_FLOAT_EQ(value(data.Milkers(), "Meal", 0), 3.0f);
    EXPECT_FLOAT_EQ(value(data.Milkers(), "Crop2", 0), 4.0f);
    EXPECT_FLOAT_EQ(value(data.Milkers(), "OtherFeed", 0), 0.0f);
    // The dry cows have no crop columns: their crop feed lands nowhere.
    EXPECT_EQ(data.Dries().GetByName("Crop2"), nullptr);
    EXPECT_FLOAT_EQ(value(data.Dries(), "OtherFeed", 0), 0.0f);
    // The feed is divided by the heads of the whole group, including those not fed: 1 kg to 5
    // heifers over 9 calves is about 0.56 kg, although the bulls ate none in June.
    EXPECT_FLOAT_EQ(value(data.Calves(), "OtherFeed", 0), 1.0f * 5.0f / 9.0f);
    // The mobs are weighted by their heads: 1.8 x 5 + 0.9 x 4 = 12.6 kg over 9 yearlings is 1.4
    // kg, where a plain mean of the two rations would give 1.35.
    EXPECT_FLOAT_EQ(value(data.Yearlings(), "OtherFeed", NovemberFirst),
                    (1.8f * 5.0f + 0.9f * 4.0f) / 9.0f);
    EXPECT_EQ(value(data.Calves(), "Meal", 0), 0.0f);

    // Energy eaten per head, for the cows only.
    TDairyFeedGroup& diet = m_mob->Intake().Diet();
    // The cows are the one mob behind both cow groups, so the group's figure per head has to equal
    // what the mob's own diet reports.
    const float dryME = diet.GetMEEaten(TDairyState::dsDry, June, 1);
    const float lactME = diet.GetMEEaten(TDairyState::dsLact, June, 1);
    // Without energy eaten, the tolerance below would be zero and the comparison would prove
    // nothing.
    ASSERT_GT(dryME, 0.0f);
    EXPECT_NEAR(value(data.Dries(), "MEI", 0), dryME, 1e-4f * dryME);
    EXPECT_NEAR(value(data.Milkers(), "MEI", 0), lactME, 1e-4f * lactME);
    EXPECT_EQ(data.Yearlings().GetByName("MEI"), nullptr);

    // A row without heads reads 0 in every total column.
    TDSMGroup& yearlings = data.Yearlings();
    for (int c = 0; c < yearlings.Count(); ++c)
        if (yearlings.GetCol(c).IsTotal) {
            EXPECT_EQ(yearlings.GetAsString(c, 3), "0") << c;
        }
    for (int c = 0; c < data.Dries().Count(); ++c) {
        TDSMCol& col = data.Dries().GetCol(c);
        if (col.IsTotal) {
            EXPECT_FALSE(std::isnan(col.GetCell(0).Value())) << col.Name();
        }
    }
}

TEST_F(DSMFill, FeedsFindTheirColumnsByTheirNames) {
    // The fill has to come first: the table below copies the column pointers, and the columns must
    // exist by then.
    data.FillFromPlan(*m_farm.Plan());
    TDSMGroup& milkers = data.Milkers();
    TDSMGroup& dries = data.Dries();
    TDSMGroup& general = data.General();
    // The tag in the name decides, in either case of letter: f1 to f5 stand for meal, silage,
    // maize silage, straw/hay and palm kernel, and c with a number for that crop column. With both
    // tags present, as in "Oats c1 f2", the f tag wins. An untagged name falls to the other feed,
    // and a crop tag finds null where the group has no crop columns.
    const struct {
        const char* name;
        TDSMCol* milkers;
        TDSMCol* dries;
        TDSMCol* general;
    } rows[] = {
        {"Meal f1", milkers.Meal, dries.Meal, general.GetByName("MealFed")},
        {"Silage c2", milkers.GetCrop(2), nullptr, general.GetByName("Crop2")},
        {"Barley", milkers.OtherFeed, dries.OtherFeed, general.GetByName("OtherFeedFed")},
        {"Oats c1 f2", milkers.Silage, dries.Silage, general.GetByName("SilageFed")},
        {"MAIZE F3", milkers.MaizeSilage, dries.MaizeSilage, general.GetByName("MaizeSilageFed")},
        {"Straw f4", milkers.StrawHay, dries.StrawHay, general.GetByName("StrawHayFed")},
        {"PKE f5", milkers.PalmKernel, dries.PalmKernel, general.GetByName("PalmKernelFed")},
        {"Turnips c5", milkers.GetCrop(5), nullptr, general.GetByName("Crop5")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFeed& feed = addFeed(row.name);
        EXPECT_EQ(milkers.FindFeed1(feed), row.milkers);
        EXPECT_EQ(dries.FindFeed1(feed), row.dries);
        // The calves have columns of their own, so only the presence of a match is compared, not
        // its address.
        EXPECT_EQ(data.Calves().FindFeed1(feed) == nullptr, row.dries == nullptr);
        EXPECT_EQ(general.FindFeed1(feed), row.general);
        // GetByName gives null for a misspelt name, and a null result from FindFeed1 would then
        // pass as equal; this check rules that out.
        ASSERT_NE(row.general, nullptr);
    }
    TDairyFeed& pastureLine = m_mob->Intake().Pasture();
    // FindFeed2 starts from a line of the mob's intake, not from a feed, as pasture is a line of
    // its own there. The null check that follows keeps two nulls from passing as a match.
    EXPECT_EQ(milkers.FindFeed2(pastureLine), milkers.Pasture1);
    EXPECT_NE(milkers.Pasture1, nullptr);
    EXPECT_EQ(milkers.Pasture1->Name(), "Pasture");
}

TEST_F(DSMFill, ARangeWithoutMonthsLeavesOnlyThePlaceholdersOfPasture) {
    // The display range has to be emptied before the fill, which takes its rows from it.
    m_farm.FarmCal()->Display()->SetCount(0);
    data.FillFromPlan(*m_farm.Plan());
    TDSMGroup& pasture = data.Pasture();
    ASSERT_EQ(pasture.Count(), 8);
    std::string names;
    for (int c = 0; c < pasture.Count(); ++c) {
        EXPECT_TRUE(pasture.GetCol(c).Placeholder);
        // An exclamation mark stands for a column with text in Header1, so one string checks the
        // order, the names and where those headings fall.
        names += pasture.GetCol(c).Name() + (pasture.GetCol(c).Header1.empty() ? " " : "! ");
    }
    // Pregraz, Allow and Residual occur twice, and a lookup by name returns the first of equals;
    // the key "pasture.Allow" can therefore reach the earlier column but not the later one.
    EXPECT_EQ(names, "Pregraz! Allow Residual DietDig Pregraz! Allow Residual Totalconsumed ");
    EXPECT_EQ(pasture.GetCol(1).Header3, "kg DM/cow\"kg DM/ha");
    EXPECT_EQ(data.Farm().Count(), 0);
    // Just the three header lines are left, with no data row under them.
    EXPECT_EQ(data.Milkers().RowCount(), 3);
    EXPECT_EQ(dsmText(data, 0, "pasture.Allow"), "0");
}

// A whole season of the real herd run, on the farm the financial statements use.
class DSMSeason : public ::testing::Test {
protected:
    DSMSeason() {
        farm.SetName("Hill");
        farm.SetFileName("Hill season.vdnd");
        buildStatementFarm(farm, 120, false);
    }
    TMob& mob(int i) { return *farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(i); }

    // The order of these members matters: the settings and the guard are in place before the farm
    // is made and outlive it, and root has to exist before the farm reference can be bound to one
    // of its farms.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TDSMData data;
};

TEST_F(DSMSeason, EveryThirdOfTheDisplayRangeIsARow) {
    TPlan& plan = *farm.Plan();
    data.FillFromPlan(plan);
    // Groups 0 and 7 are the inverse ones, whose rows are their columns, so they are checked
    // separately below.
    for (int g = 1; g <= 6; ++g) {
        TDSMGroup& group = *data.GetGroup(g);
        EXPECT_EQ(group.RowCount(), 36 + group.HeaderRows()) << group.Name();
    }
    // Being inverse, this group shows its 42 columns as rows, and its two grid columns are the
    // header and a single value.
    EXPECT_EQ(data.General().RowCount(), 42);
    EXPECT_EQ(data.General().ColCount(), 2);
    EXPECT_EQ(data.Header().ColCount(), 2);
    // The strategy is the farm's file name, not its name "Hill". The grid shows it bare, and
    // reading it by key adds the quotes.
    EXPECT_EQ(data.Header().GetAsString(1, 0), "Hill season.vdnd");
    EXPECT_EQ(dsmText(data, 0, "Header.Strategy"), "\"Hill season.vdnd\"");
    EXPECT_EQ(dsmText(data, 5, "pasture.Allow"), "0");
    EXPECT_EQ(dsmText(data, 0, "General.Farmsize"), "40");
    EXPECT_EQ(dsmText(data, 0, "General.NitrogenApplications"), "");

    // The milking cows by third, and their milk per net milker; the farm's milk and money.
    TDairyPeriodSet* any = nullptr;
    const TMonthList& months = plan.Cal()->Display()->Months();
    double milked = 0.0;
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        // Third 0 asks for the month as a whole, whereas the thirds themselves are 1 to 3.
        TPlanFinancialPeriodSet* money = plan.FinancialPeriods().GetMonthByCode(code, 0);
        ASSERT_NE(money, nullptr);
        const double income = money->Data().Stock().TotMilk().Dollars();
        for (std::int32_t third = 1; third <= 3; ++third) {
            // July's last third, for example, is month 1 and third 3, which gives row 3 x 1 + 3 -
            // 1 = 5.
            const int row = 3 * m + third - 1;
            SCOPED_TRACE(row);
            auto* set = dynamic_cast<TDairyPeriodSet*>(
                mob(0).MobPeriods().AllUnits().GetMonthByCode(code, third));
            ASSERT_NE(set, nullptr);
            any = set;
            const float lactating = set->GetAvgNumberByStateOnFarm(TDairyState::dsLact);
            EXPECT_FLOAT_EQ(data.Milkers().Number->GetCell(row).Value(), lactating);
            milked += lactating;
            TMonthMilk& gross =
                plan.MilkPeriods().GetMonthByCode(code, third)->Data().BestGrossMilk();
            // The milkers' column is litres per net milker, while the farm's column of the same
            // name, checked next, is the total of the same milk.
            EXPECT_FLOAT_EQ(data.Milkers().GetByName("Litres")->GetCell(row).Value(),
                            gross.Litres().PerNetMilker());
            EXPECT_FLOAT_EQ(data.Farm().GetByName("Litres")->GetCell(row).Value(),
                            gross.Litres().Total());
            // The month's income is split into three equal parts, regardless of the days: July's
            // third of 11 days gets no more than its thirds of 10.
            EXPECT_FLOAT_EQ(data.Farm().GetByName("Income")->GetCell(row).Value(),
                            static_cast<float>(income / 3.0));
            // The last third has the days beyond the 20th: 11 in a month of 31 days, 8 in a
            // February of 28.
            EXPECT_EQ(data.Farm().GetByName("Days")->GetCell(row).Value(),
                      third < 3 ? 10.0f : static_cast<float>(months.GetMonth(m)->Days() - 20));
        }
    }
    ASSERT_NE(any, nullptr);
    // Zeros compared with zeros would satisfy the loop above, so at least some cows have to have
    // been in milk.
    EXPECT_GT(milked, 0.0);
    // The season's figures in the general group come from the net milk, while the rows by third
    // above come from the gross milk.
    TMonthMilk& net = plan.MilkPeriods().Display().Data().BestNetMilk();
    EXPECT_GT(net.Litres().Total(), 0.0f);
    EXPECT_FLOAT_EQ(data.General().GetByName("Litres")->GetCell(0).Value(), net.Litres().Total());
    EXPECT_FLOAT_EQ(data.General().GetByName("MilkIncome($)")->GetCell(0).Value(),
                    plan.FinancialPeriods().Display().Data().Stock().TotMilk().Dollars());
    // The fill reads the display range and leaves it.
    EXPECT_EQ(farm.FarmCal()->Display()->Count(), 12);
}

// Stock results of a mob by third: head on the farm, all of them milked, 18 litres, 0.8 kg of
// fat and 0.6 kg of protein a head a day.
void standInMilkers(TMob& mob, float head) {
    // The head count is captured by value because the handler runs later, when the list is filled,
    // after this function has returned.
    mob.StockPeriods().SetOnFill([head](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        // The handler may run again on a later refill; without clearing, the season's periods
        // would be added a second time.
        list.Clear();
        const TMonthList& months = list.SetsCalendar().Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            for (int third = 0; third < 3; ++third) {
                TStockPeriod& period = list.Add();
                const std::int32_t start = month.StartDateInt() + 10 * third;
                period.SetStartDate(start);
                period.SetEndDate(third < 2 ? start + 9 : month.EndDateInt());
                // The period's data holds totals over its days: 100 head over 10 days are 1,000
                // head-days and 18,000 litres. The divisions per head rely on heads and milk being
                // entered on this same basis.
                const auto headDays = head * static_cast<float>(period.Days());
                for (TStockSubData* branch :
                     {&period.Data().OnFarm(), &period.Data().InclOffFarm()}) {
                    branch->All().Number().SetAllTotals(headDays);
                    branch->NumMilked().SetAllTotals(headDays);
                    branch->GrossMilk().SetTotal(18.0f * headDays);
                    branch->GrossMilkFat().SetTotal(0.8f * headDays);
                    branch->GrossMilkProtein().SetTotal(0.6f * headDays);
                }
            }
        }
        list.RefreshSets();
    });
    // The touch comes after the new handler is in place, so that the list is filled again through
    // it.
    mob.StockPeriods().Touch();
}

// Neither the old bulls nor the heifers grazed off qualify: the stock groups hold no heads and
// no feed, while the plan's milk still gives the milk per cow.
TEST(DSMWithoutQualifyingMobs, OnlyTheMilkPerCowRemains) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    PlanResultsLayout layout = statementSeason(100);
    PlanResultsFarm::build(farm, layout);
    TMobList& mobs = farm.Plan()->Enterprises().GetEnterprise(0)->Mobs();
    for (int i = 0; i < mobs.Count(); ++i) {
        TMob& mob = *mobs.GetMob(i);
        // Mob 0 becomes a mixed-age bull mob, and the others become heifers grazed off, so each
        // mob fails to qualify for one of two reasons.
        const bool bulls = i == 0;
        mob.MobClass().Sex().SetSex(bulls ? TSexType::sxDairyBull : TSexType::sxDairyHeifer);
        mob.SetMixedAge(bulls);
        if (!bulls) mob.SetOwnership(TOwnership::osGrazedOff);
        // The bull mob alone carries the 100 milked head. The plan's milk thus comes from animals
        // that no stock group counts, which separates the milk columns from the head counts.
        standInMilkers(mob, bulls ? 100.0f : 0.0f);
    }
    TDSMData data;
    data.FillFromPlan(*farm.Plan());
    for (int s = 0; s < 4; ++s) {
        TDSMGroup& group = *data.GetStock(s);
        SCOPED_TRACE(group.Name());
        // With no qualifying mob the dates are not written, yet the group still has its 36 rows.
        // The extents are checked before any cell is read, since reading can lengthen a column.
        EXPECT_EQ(group.Date->Count(), 0);
        ASSERT_EQ(group.RowCount(), 36 + 3);
        for (int row = 0; row < 36; ++row) {
            EXPECT_EQ(dsmText(group, row, "Number"), "0");
            for (int c = 0; c < group.Count(); ++c)
                if (group.GetCol(c).IsTotal) {
                    // A total column divided by zero heads has to end as 0 in each row, not as an
                    // undefined number.
                    EXPECT_EQ(group.GetCol(c).GetCell(row).Value(), 0.0f);
                }
        }
    }
    // Per net milker over a third of 10 days, and of 11 (July's last).
    EXPECT_EQ(dsmText(data, 0, "MilkingCows.Litres"), "180.0");
    // 0.8 kg a day over ten days; the protein below is 0.6 x 10 in the same way.
    EXPECT_EQ(dsmText(data, 0, "MilkingCows.Fat"), "8.0");
    EXPECT_EQ(dsmText(data, 0, "MilkingCows.Prot"), "6.0");
    // Row 5 is July's last third: 18 litres x 11 days = 198.
    EXPECT_EQ(dsmText(data, 5, "MilkingCows.Litres"), "198.0");
    // The farm's column is the total, 100 head x 198 litres, and shows no decimals.
    EXPECT_EQ(dsmText(data, 5, "Farm.Litres"), "19800");
}

}  // namespace dsm_data
}  // namespace
}  // namespace verdane::test
