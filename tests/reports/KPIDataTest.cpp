/*
 * Checks how indicators are stored and read back: a TKPIData hands out one TKPI per name, and a
 * TKPI hands out one item per period, whose fields the tests fill by hand. The queries then
 * combine the matching items, with totals and denominators summed, the start taken from the first
 * item and the finish from the last. The same numbers are read again as text, where the mean and
 * the ends follow the indicator's decimals and the separators in force. No farm is needed, so the
 * expected values can be worked out from the inputs alone.
 */
#include "reports/KPIData.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

// Items of two months, by thirds, with totals, denominators, starts and finishes that tell the
// items apart: Total = period code % 1000, Denom = sub code, Start = 10 x sub, Finish = sub + 0.5.
void fillTwoMonthsByThirds(TKPI& kpi) {
    for (const std::int32_t code : {202006, 202007})
        for (std::int32_t sub = 1; sub <= 3; ++sub) {
            TKPIField& item = kpi.FindOrCreateByPeriod(code, sub);
            // June's first third gives 2020061 % 1000 = 61. The month number is also added to both
            // ends, so that third starts at 10 + 6 = 16 and July's last one finishes at 3 + 0.5 +
            // 7 = 10.5.
            item.Total = static_cast<float>((code * 10 + sub) % 1000);
            item.Denom = static_cast<float>(sub);
            item.Start = 10.0f * static_cast<float>(sub) + static_cast<float>(code % 100);
            item.Finish = static_cast<float>(sub) + 0.5f + static_cast<float>(code % 100);
        }
}

TEST(KPI, PeriodQueriesTakeMonthCodeZeroAndSubCodeZeroForAll) {
    TKPIData data;
    TKPI& kpi = data.FindOrCreateByName("Pasture Cover", "kgDM", 0, false);
    fillTwoMonthsByThirds(kpi);
    ASSERT_EQ(kpi.Count(), 6);
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t sub;
        bool any;
        float total;
        float denom;
        float start;
        float finish;
    };
    // Totals: June 61, 62, 63; July 71, 72, 73.
    const Row rows[] = {
        {"one third", 202006, 2, true, 62, 2, 26, 8.5f},
        {"a month sums its thirds", 202006, 0, true, 186, 6, 16, 9.5f},
        {"every item", 0, 0, true, 402, 12, 16, 10.5f},
        {"the third thirds of every month", 0, 3, true, 136, 6, 36, 10.5f},
        {"a month without items", 202008, 0, false, 0, 0, 0, 0},
        {"a third of a month without items", 202105, 2, false, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kpi.GetAnyItems(row.code, row.sub), row.any);
        EXPECT_FLOAT_EQ(kpi.GetTotal(row.code, row.sub), row.total);
        EXPECT_FLOAT_EQ(kpi.GetDenom(row.code, row.sub), row.denom);
        // The mean is the summed total over the summed denominator: June gives 186 / 6 = 31, not
        // the average of its thirds' own means 61, 31 and 21.
        EXPECT_FLOAT_EQ(kpi.GetMean(row.code, row.sub), row.denom > 0 ? row.total / row.denom : 0);
        // The ends are picked, not summed: the third thirds of both months run from June's start
        // of 36 to July's finish of 10.5.
        EXPECT_FLOAT_EQ(kpi.GetStart(row.code, row.sub), row.start);
        EXPECT_FLOAT_EQ(kpi.GetFinish(row.code, row.sub), row.finish);
    }
    // One item per period: asking again finds the same item.
    EXPECT_EQ(&kpi.FindOrCreateByPeriod(202007, 1), kpi.FindByPeriod(202007, 1));
    EXPECT_EQ(kpi.Count(), 6);
    // Looking up an item takes sub code 0 literally, unlike the queries above, and no item was
    // made for July as a whole.
    EXPECT_EQ(kpi.FindByPeriod(202007, 0), nullptr);
    EXPECT_EQ(kpi.GetItem(3).PeriodCode(), 2020071);
    EXPECT_THROW(kpi.GetItem(6), Error);
}

TEST(KPI, AMeanNeedsADenominatorAboveZero) {
    TKPIData data;
    TKPI& kpi = data.FindOrCreateByName("Milk Production", "kg MS/cow/day", 2, false);
    TKPIField& item = kpi.FindOrCreateByPeriod(202010, 0);
    item.Total = 50.0f;
    EXPECT_EQ(item.Value(), 0.0f);
    EXPECT_EQ(kpi.GetMean(202010, 0), 0.0f);
    // Dividing by -2 would give -25; a negative denominator counts as none, for the item and for
    // the summed range alike.
    item.Denom = -2.0f;
    EXPECT_EQ(item.Value(), 0.0f);
    EXPECT_EQ(kpi.GetMean(0, 0), 0.0f);
    item.Denom = 4.0f;
    EXPECT_FLOAT_EQ(item.Value(), 12.5f);
    EXPECT_FLOAT_EQ(kpi.GetMean(0, 0), 12.5f);
}

TEST(KPI, TextsFollowTheDecimalsAndTheFormatSettings) {
    struct Row {
        const char* name;
        char decimal;
        char thousands;
        std::int32_t decimals;
        bool meanOnly;
        const char* total;
        const char* mean;
        const char* start;
    };
    // Total 1234.4 over a denominator of 1 after the first item; mean 1234.567 needs the second.
    const Row rows[] = {
        {"two decimals", '.', ',', 2, false, "2469", "1,234.57", "1,500.25"},
        {"one decimal", '.', ',', 1, false, "2469", "1,234.6", "1,500.3"},
        {"no decimals", '.', ',', 0, false, "2469", "1,235", "1,500"},
        {"a decimal comma", ',', '.', 2, false, "2469", "1.234,57", "1.500,25"},
        {"mean only", '.', ',', 2, true, "2469", "1,234.57", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormatSettings settings;
        settings.DecimalSeparator = row.decimal;
        settings.ThousandSeparator = row.thousands;
        const FormatSettingsGuard format(settings);
        TKPIData data;
        TKPI& kpi = data.FindOrCreateByName("Pasture Cover", "kgDM", row.decimals, row.meanOnly);
        TKPIField& first = kpi.FindOrCreateByPeriod(202006, 1);
        first.Total = 1234.4f;
        first.Denom = 1.0f;
        first.Start = 1500.25f;
        first.Finish = 1500.25f;
        EXPECT_EQ(kpi.GetTotalAsString(202006, 0), "1234");
        TKPIField& second = kpi.FindOrCreateByPeriod(202006, 2);
        second.Total = 1234.734f;
        second.Denom = 1.0f;
        // A whole-month query would now finish at 99, which is why the finish below is asked for
        // the first third alone.
        second.Finish = 99.0f;
        // 1234.4 + 1234.734 = 2469.134 shows as 2469: totals use neither the indicator's decimals
        // nor the thousands separator.
        EXPECT_EQ(kpi.GetTotalAsString(202006, 0), row.total);
        EXPECT_EQ(kpi.GetDenomAsString(202006, 0), "2");
        EXPECT_EQ(kpi.GetMeanAsString(202006, 0), row.mean);
        // 1500.25 is exact in a float, so one decimal meets a true half, which rounds up to
        // 1,500.3. A mean-only indicator shows no ends, although both are set here.
        EXPECT_EQ(kpi.GetStartAsString(202006, 0), row.start);
        EXPECT_EQ(kpi.GetFinishAsString(202006, 1), row.start);
        // A period without items shows nothing at all.
        for (const std::string& text :
             {kpi.GetTotalAsString(202007, 0), kpi.GetDenomAsString(202007, 0),
              kpi.GetMeanAsString(202007, 0), kpi.GetStartAsString(202007, 0),
              kpi.GetFinishAsString(202007, 0)})
            EXPECT_EQ(text, "");
    }
}

TEST(KPIData, NamesAreKeptAsFirstMade) {
    TKPIData data;
    TKPI& area = data.FindOrCreateByName("Total Area", "ha", 1, false);
    TKPI& util = data.FindOrCreateByName("Utilisation", "", 2, true);
    TKPI& again = data.FindOrCreateByName("Total Area", "kg", 3, true);
    // The address must still match after Utilisation was added, so a reference handed out earlier
    // has to survive later additions.
    EXPECT_EQ(&again, &area);
    EXPECT_EQ(again.Units(), "ha");
    EXPECT_EQ(again.Decimals(), 1);
    EXPECT_FALSE(again.MeanOnly());
    ASSERT_EQ(data.Count(), 2);
    EXPECT_EQ(&data.GetItem(1), &util);
    EXPECT_EQ(data.FindByName("total area"), nullptr);
    EXPECT_EQ(data.FindByName("Utilisation"), &util);
    // Units appear in brackets only when there are any; the code below is the name without its
    // spaces.
    EXPECT_EQ(area.Caption(), "Total Area (ha)");
    EXPECT_EQ(util.Caption(), "Utilisation");
    EXPECT_EQ(area.Code(), "TotalArea");
    EXPECT_EQ(data.FindOrCreateByName("GM Cash Crop", "", 0, true).Code(), "GMCashCrop");
    // GM Cash Crop made it three, so the last valid index is 2.
    EXPECT_THROW(data.GetItem(3), Error);
    data.Clear();
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.FindByName("Total Area"), nullptr);
}

}  // namespace
}  // namespace verdane
