// The production accounting's values, fields, periods and lists, its display totals and its key
// grammar, on hand-filled data.
#include "indicators/ProdData.h"

#include "Common/Calendar.h"
#include "indicators/ProductionBar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Value and V, like SetValue and SetV, reach the same number under two names. Quarters are exact
// in a float, so 10.5 + 2.25 - 0.75 equals 12 without a tolerance.
TEST(ProdValue, IncAddsAndAsIntRoundsHalvesToEven) {
    TProdValue value(nullptr);
    EXPECT_EQ(value.Value(), 0.0f);
    value.SetValue(10.5f);
    value.Inc(2.25f);
    value.Inc(-0.75f);
    EXPECT_EQ(value.V(), 12.0f);

    // 1.5 and 2.5 both round to 2, where rounding halves away from zero would make the second 3.
    // Truncation would fail on 2.6.
    const struct {
        float value;
        std::int32_t rounded;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.6f, 3}, {-0.4f, 0}};
    for (const auto& row : cases) {
        value.SetV(row.value);
        EXPECT_EQ(value.AsInt(), row.rounded) << row.value;
    }
    value.Clear();
    EXPECT_EQ(value.Value(), 0.0f);
}

// The same twelve values have two orders. Child order keeps Found, Lost and Shear among the
// movements, while the walk puts them after Final, so slot 4 is Found by child but Died by index.
TEST(ProdField, ValuesByChildOrderAndByTheWalksIndex) {
    TProdData data;
    TProdField& field = data.Display.Number();
    const std::vector<std::string> names = {"Initial", "Bought", "TrIn",    "WeanIn",
                                            "Found",   "Died",   "Lost",    "Sold",
                                            "Shear",   "TrOut",  "WeanOut", "Final"};
    ASSERT_EQ(field.GetChildCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(field.GetChildName(i), names[static_cast<std::size_t>(i)]);
    // The walk's order: 0 Initial ... 8 Final, then 9 Lost, 10 Found, 11 Shear.
    const std::vector<std::string> byIndex = {"Initial", "Bought", "TrIn",  "WeanIn",
                                              "Died",    "Sold",   "TrOut", "WeanOut",
                                              "Final",   "Lost",   "Found", "Shear"};
    for (int i = 0; i < 12; ++i) {
        TProdValue* value = field.GetByIndex(i);
        // A null has to stop the test: if both lookups failed, the comparison below would pass on
        // two nulls.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value, field.GetChildByName(byIndex[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(field.GetByIndex(12), nullptr);
    EXPECT_EQ(field.GetByIndex(-1), nullptr);
    EXPECT_EQ(field.OwnerData(), &data);
}

// Start is Initial plus Incoming less Outgoing, and Gain is Final less Start. With both options
// off, Incoming is 100 + 50 + 10 = 160 and Outgoing 200 + 1 + 20 + 2 = 223, so Start is 937 and
// Gain 163.
TEST(ProdField, DerivedValuesFollowTheDataOptions) {
    TProdData data;
    TProdField& field = data.Display.LiveWt();
    field.Initial().SetValue(1000);
    field.Bought().SetValue(100);
    field.TrIn().SetValue(50);
    field.WeanIn().SetValue(10);
    field.Found().SetValue(5);
    field.Died().SetValue(40);
    field.Lost().SetValue(3);
    field.Sold().SetValue(200);
    field.Shear().SetValue(1);
    field.TrOut().SetValue(20);
    field.WeanOut().SetValue(2);
    field.Final().SetValue(1100);

    // ValueDeaths adds Died's 40 to Outgoing. ValueLostFound works on both sides, adding Found's 5
    // to Incoming and Lost's 3 to Outgoing. With both on, Start is 1000 + 165 - 266 = 899.
    const struct {
        bool deaths;
        bool lostFound;
        float incoming;
        float outgoing;
    } cases[] = {
        {false, false, 160, 223},
        {true, false, 160, 263},
        {false, true, 165, 226},
        {true, true, 165, 266},
    };
    for (const auto& row : cases) {
        // The options change after the amounts are set, and the field reads them through its
        // owning data at the next call, with nothing to refill.
        data.ValueDeaths = row.deaths;
        data.ValueLostFound = row.lostFound;
        SCOPED_TRACE(std::to_string(row.deaths) + std::to_string(row.lostFound));
        EXPECT_FLOAT_EQ(field.Incoming(), row.incoming);
        EXPECT_FLOAT_EQ(field.Outgoing(), row.outgoing);
        EXPECT_FLOAT_EQ(field.Start(), 1000 + row.incoming - row.outgoing);
        EXPECT_FLOAT_EQ(field.Gain(), 1100 - (1000 + row.incoming - row.outgoing));
    }
    EXPECT_TRUE(field.Any());
}

// Deaths left out of Outgoing show up as a loss, 950 - 1000 = -50. Once valued they lower Start to
// 900, and the same amounts gain 50.
TEST(ProdField, DeathsLowerTheGainUnlessTheyCountAsOutgoing) {
    TProdData data;
    TProdField& field = data.Display.LiveWt();
    field.Initial().SetValue(1000);
    field.Died().SetValue(100);
    field.Final().SetValue(950);
    EXPECT_FLOAT_EQ(field.Gain(), -50.0f);
    data.ValueDeaths = true;
    EXPECT_FLOAT_EQ(field.Gain(), 50.0f);
}

TEST(ProdField, GainsBelowAHundredthAreZeroAndAnyNeedsSomeAmount) {
    TProdData data;
    TProdField& field = data.Display.CarcWt();
    EXPECT_FALSE(field.Any());
    EXPECT_EQ(field.Gain(), 0.0f);
    // The cut applies to the difference on both sides of zero: 10.004 and 9.996 lie 0.004 from the
    // initial 10 and give exactly 0, while 9.98 and 10.02 keep their 0.02.
    const struct {
        float final;
        float gain;
    } cases[] = {{10.004f, 0.0f}, {9.996f, 0.0f}, {9.98f, -0.02f}, {10.02f, 0.02f}};
    field.Initial().SetValue(10);
    for (const auto& row : cases) {
        field.Final().SetValue(row.final);
        EXPECT_NEAR(field.Gain(), row.gain, 1e-5) << row.final;
        if (row.gain == 0.0f) {
            EXPECT_EQ(field.Gain(), 0.0f);
        }
    }
    // Any amount in or out counts; a field of a period of no data has both options off.
    TProdPeriodList list(data);
    TProdField& other = list.Add().Number();
    EXPECT_EQ(other.OwnerData(), &data);
    // Any follows the same options as the totals, so three deaths on their own count as nothing
    // until ValueDeaths is on.
    other.Died().SetValue(3);
    EXPECT_FALSE(other.Any());
    data.ValueDeaths = true;
    EXPECT_TRUE(other.Any());
}

TEST(ProdPeriod, FieldsInOrderAndIncFromTakesTheEndsOnlyWhenAsked) {
    TProdData data;
    TProdPeriodList list(data);
    TProdPeriod& period = list.Add();
    EXPECT_EQ(period.OwnerData(), &data);
    EXPECT_EQ(data.Display.OwnerData(), &data);
    const std::vector<std::string> names = {"LiveWt", "CarcWt", "WoolWt",
                                            "VelvWt", "Weight", "Number"};
    ASSERT_EQ(period.GetChildCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(period.GetChildName(i), names[static_cast<std::size_t>(i)]);

    // Each value gets a number of its own, so one added in the wrong place shows. CarcWt's Sold,
    // with f = 1 and v = 7, holds 108.
    for (int f = 0; f < 6; ++f)
        for (int v = 0; v < 12; ++v)
            period.Field(static_cast<TProdPeriod::Child>(f))
                .Value(static_cast<TProdField::Child>(v))
                .SetValue(static_cast<float>(f * 100 + v + 1));
    const struct {
        bool first;
        bool last;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& row : cases) {
        TProdPeriod target(data);
        // The second call takes neither end, so the movements are added twice and an end at most
        // once. Number's Bought becomes 502 + 502 = 1004, while its Initial is 501 or 0.
        target.IncFrom(period, row.first, row.last);
        target.IncFrom(period, false, false);
        for (int f = 0; f < 6; ++f) {
            const TProdField& field = target.Field(static_cast<TProdPeriod::Child>(f));
            EXPECT_EQ(field.Initial().Value(), row.first ? f * 100 + 1 : 0);
            EXPECT_EQ(field.Final().Value(), row.last ? f * 100 + 12 : 0);
            // This range relies on the enum keeping Initial first and Final last, with the
            // movements from chBought to chWeanOut between them.
            for (int v = TProdField::chBought; v <= TProdField::chWeanOut; ++v)
                EXPECT_EQ(field.Value(static_cast<TProdField::Child>(v)).Value(),
                          2.0f * static_cast<float>(f * 100 + v + 1));
        }
    }
    period.Clear();
    for (int f = 0; f < 6; ++f)
        EXPECT_FALSE(period.Field(static_cast<TProdPeriod::Child>(f)).Any());
}

TEST(ProdPeriodList, FindsTheFirstPeriodByDateAndByCode) {
    TProdData data;
    TProdPeriodList& list = data.Months;
    // The third period overlaps the first two by date and repeats the second's codes, so some
    // searches below have more than one match.
    const struct {
        std::int32_t start, end, code, sub;
    } periods[] = {
        {100, 109, 202006, 1}, {110, 119, 202006, 2}, {105, 115, 202006, 2}, {120, 129, 202007, 0}};
    for (const auto& row : periods) {
        TProdPeriod& period = list.Add();
        period.StartDate = row.start;
        period.EndDate = row.end;
        period.MonthCode = row.code;
        period.SubCode = row.sub;
    }
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetByDate(99), nullptr);
    // Both end dates belong to a period. 109 lies in the first and the third, and 112 in the
    // second and the third; the earlier entry in the list wins.
    EXPECT_EQ(list.GetByDate(100), list.GetPeriod(0));
    EXPECT_EQ(list.GetByDate(109), list.GetPeriod(0));
    EXPECT_EQ(list.GetByDate(112), list.GetPeriod(1));
    EXPECT_EQ(list.GetByDate(129), list.GetPeriod(3));
    EXPECT_EQ(list.GetByDate(130), nullptr);
    EXPECT_EQ(list.GetByCode(202006, 2), list.GetPeriod(1));
    EXPECT_EQ(list.GetByCode(202007, 0), list.GetPeriod(3));
    // Both codes have to match: 202007 is there with sub-code 0, so asking for 1 finds nothing.
    EXPECT_EQ(list.GetByCode(202007, 1), nullptr);
    EXPECT_EQ(list.GetPeriod(4), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// A calendar whose run covers a season from June 2020 and whose display range is set apart.
class ProdCalendar : public ::testing::Test {
protected:
    // Twelve months from 202006 run to 202105. The display starts on the same range, and a test
    // moves it before the build that should see the change.
    ProdCalendar() {
        cal.Run()->SetStart1Code(202006);
        cal.Run()->SetCount(12);
        showMonths(202006, 12);
    }
    void showMonths(std::int32_t first, std::int32_t count) {
        cal.Display()->SetStart1Code(first);
        cal.Display()->SetCount(count);
    }
    TCalendar cal{nullptr};
};

// BuildPeriods takes its months from the display range, here January and February 2021, and adds
// three entries per month to SubMonths, so those of month m start at 3 * m.
TEST_F(ProdCalendar, PeriodsAreTheDisplayMonthsAndThirdsOrTheRunsForKPIs) {
    showMonths(202101, 2);
    TProdData data;
    data.BuildPeriods(cal);
    ASSERT_EQ(data.Months.Count(), 2);
    ASSERT_EQ(data.SubMonths.Count(), 6);
    const TMonth& february = *cal.Display()->Months().GetMonth(1);
    const TProdPeriod& month = *data.Months.GetPeriod(1);
    EXPECT_EQ(month.MonthCode, 202102);
    EXPECT_EQ(month.SubCode, 0);
    EXPECT_EQ(month.StartDate, february.StartDateInt());
    EXPECT_EQ(month.EndDate, february.EndDateInt());
    const std::int32_t first = february.StartDateInt();
    // The first two thirds have ten days each and the last takes the rest of the month. In
    // February 2021 that is the 21st to the 28th, eight days.
    const std::int32_t thirds[3][2] = {
        {first, first + 9}, {first + 10, first + 19}, {first + 20, february.EndDateInt()}};
    for (int t = 0; t < 3; ++t) {
        const TProdPeriod& third = *data.SubMonths.GetPeriod(3 + t);
        EXPECT_EQ(third.MonthCode, 202102);
        EXPECT_EQ(third.SubCode, t + 1);
        EXPECT_EQ(third.StartDate, thirds[t][0]);
        EXPECT_EQ(third.EndDate, thirds[t][1]);
    }

    // KPIExtract takes the range from the run and ignores the narrower display. Building again
    // replaces the earlier periods, which is why there are 12 months and not 14.
    data.KPIExtract = true;
    data.BuildPeriods(cal);
    EXPECT_EQ(data.Months.Count(), 12);
    EXPECT_EQ(data.SubMonths.Count(), 36);
    EXPECT_EQ(data.Months.GetPeriod(0)->MonthCode, 202006);
}

TEST_F(ProdCalendar, TheDisplayOpensWithTheFirstMonthAndClosesWithTheLast) {
    TProdData data;
    data.KPIExtract = true;
    data.BuildPeriods(cal);
    for (int m = 0; m < data.Months.Count(); ++m) {
        TProdField& number = data.Months.GetPeriod(m)->Number();
        number.Initial().SetValue(static_cast<float>(100 + m));
        number.Sold().SetValue(static_cast<float>(m + 1));
        number.Final().SetValue(static_cast<float>(200 + m));
    }
    // August and September 2020 are months 2 and 3 of the run. The total opens with August's 102,
    // closes with September's 203 and adds Sold over both, 3 + 4 = 7.
    showMonths(202008, 2);
    data.BuildDisplay(cal);
    const TProdField& number = data.Display.Number();
    EXPECT_EQ(number.Initial().Value(), 102);
    EXPECT_EQ(number.Final().Value(), 203);
    EXPECT_EQ(number.Sold().Value(), 3 + 4);
    EXPECT_EQ(data.Display.MonthCode, 0);
    EXPECT_EQ(data.Display.StartDate, 0);
    // Rebuilt, not added to.
    data.BuildDisplay(cal);
    EXPECT_EQ(number.Sold().Value(), 7);
    // Clear drops the periods but only zeroes the display total, so the reference taken above can
    // still be read.
    data.Clear();
    EXPECT_EQ(data.Months.Count(), 0);
    EXPECT_EQ(number.Sold().Value(), 0);
}

TEST(ProdData, OptionsStartAtTheirDefaults) {
    TProdData data;
    EXPECT_FALSE(data.ValueDeaths);
    EXPECT_FALSE(data.ValueLostFound);
    EXPECT_FALSE(data.UseModelWts);
    EXPECT_TRUE(data.InclAdult);
    EXPECT_TRUE(data.InclMinor);
    EXPECT_EQ(data.Code, 0);
    EXPECT_EQ(data.Name, "");
    EXPECT_FALSE(data.KPIExtract);
    EXPECT_EQ(data.Months.Count(), 0);
    EXPECT_EQ(data.SubMonths.Count(), 0);
}

// A key is split at its dots, ignoring case and the blanks around each part. On failure the text
// names the part that was not found. Wool fails because the full name WoolWt is needed, and the
// key Number stops at a field, which leaves an empty name in front of the message.
TEST(ProdKeys, FieldThenValueCaseBlindAndNothingBelowAValue) {
    TProdData data;
    data.Display.LiveWt().Sold().SetValue(1234.4f);
    data.Display.Number().Final().SetValue(0.05f);
    const struct {
        const char* key;
        bool found;
        const char* text;
    } cases[] = {
        {"LiveWt.Sold", true, "1234"},          {" livewt . SOLD ", true, "1234"},
        {"Number.Final", true, "0.0500"},       {"Number.Initial", true, "0"},
        {"Number.x", false, "x not found"},     {"Number.Final.deep", false, "deep not found"},
        {"Wool.Sold", false, "Wool not found"}, {"Number", false, " not found"},
    };
    for (const auto& row : cases) {
        std::string text;
        EXPECT_EQ(data.Display.StringByName(row.key, text), row.found) << row.key;
        EXPECT_EQ(text, row.text) << row.key;
    }
}

TEST(ProdKeys, TheListingHasTheSeventyTwoLeavesInChildOrderCompactOrNot) {
    TProdData data;
    for (const bool compact : {false, true}) {
        std::ostringstream out;
        data.Display.ListAllColumns(out, "production", "", compact);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            // getline splits at the line feed and would leave a carriage return on the line,
            // spoiling the comparisons below.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), 72u);
        EXPECT_EQ(lines.front(), "production.LiveWt.Initial");
        EXPECT_EQ(lines[11], "production.LiveWt.Final");
        EXPECT_EQ(lines[12], "production.CarcWt.Initial");
        EXPECT_EQ(lines.back(), "production.Number.Final");
    }
    std::ostringstream filtered;
    data.Display.ListAllColumns(filtered, "production", "number.tr", false);
    EXPECT_EQ(filtered.str().find("production.Number.TrIn"), 0u);
    EXPECT_NE(filtered.str().find("production.Number.TrOut"), std::string::npos);
    EXPECT_EQ(filtered.str().find("LiveWt"), std::string::npos);
}

TEST(ProductionBars, AddedInOrderWithZeroFieldsAndFreedByClear) {
    TProductionBarList bars;
    TProductionBar& first = bars.Add();
    EXPECT_EQ(first.Index, 0);
    EXPECT_EQ(first.Color, 0u);
    EXPECT_EQ(first.Caption, "");
    // Index is independent of the position in the list. This bar stays at position 0, and
    // GetBar(2) below is null although a bar has Index 2.
    first.Index = 2;
    bars.Add().Caption = "Fleece";
    ASSERT_EQ(bars.Count(), 2);
    EXPECT_EQ(bars.GetBar(0)->Index, 2);
    EXPECT_EQ(bars.GetBar(1)->Caption, "Fleece");
    EXPECT_EQ(bars.GetBar(2), nullptr);
    bars.Clear();
    EXPECT_EQ(bars.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
