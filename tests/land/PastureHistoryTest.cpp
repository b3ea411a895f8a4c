/*
 * Tests how pasture growth histories get from an XML reply into the library. ParseXML files the
 * values of period records by season into the sites of a region, and AddMean and AddSpread add
 * summary sites over those seasons. FillHistory drives the whole path, asking the registered
 * PastureHistorySource for the farms and then for their replies. FixedHistorySource records those
 * requests, so the tests can tell what is retried.
 */
#include "land/PGRegionList.h"
#include "land/PastureHistorySource.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "platform/notify/PleaseWait.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// One record of a history reply; a missing field is left out, a nil one marked nil.
struct Record {
    std::optional<std::string> code;
    std::optional<std::string> value;
    bool isCodeNil = false;
};

// Codes and values go in unescaped, so they must be plain text. A record with neither code nor
// isCodeNil gets no PeriodCode element at all, which is a different case from a nil one.
std::string historyReply(const std::vector<Record>& records) {
    std::string text =
        "<ArrayOfKpiPeriodValue xmlns=\"http://schemas.datacontract.org/2004/07/x\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
    for (const Record& record : records) {
        text += "<KpiPeriodValue>";
        if (record.isCodeNil) text += "<PeriodCode i:nil=\"true\"/>";
        if (record.code) text += "<PeriodCode>" + *record.code + "</PeriodCode>";
        if (record.value) text += "<Value>" + *record.value + "</Value>";
        text += "</KpiPeriodValue>";
    }
    return text + "</ArrayOfKpiPeriodValue>";
}

class PastureHistoryTest : public ::testing::Test {
protected:
    // region refers into library, so library has to be declared first: members are initialised in
    // that order.
    TPastureLibrary library{nullptr};
    TPGRegion& region = library.History().Add("Home");
};

TEST_F(PastureHistoryTest, APeriodCodeFilesIntoItsSeasonsThird) {
    // A code is the year, a two-digit month and a third: 2020031 is the first third of March 2020.
    // Seasons run from July to June, so that falls in 2019-20, while 2020071 opens 2020-21.
    const struct {
        std::int32_t code;
        const char* season;
        int month;
        int third;
    } cases[] = {
        {2020031, "2019-20", 3, 1},
        {2020071, "2020-21", 7, 1},
        {2020123, "2020-21", 12, 3},
        {2021062, "2020-21", 6, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.code);
        TPastureSite& site = region.AddByCode(row.code, 42.5f);
        EXPECT_EQ(site.Name(), row.season);
        EXPECT_EQ(site.Caption(), std::string("Home ") + row.season);
        EXPECT_TRUE(site.HasData(row.month, row.third));
        EXPECT_FLOAT_EQ(site.GetByMonth(row.month, row.third), 42.5f);
    }
    // Four codes give two sites, because a season already present is filled further.
    EXPECT_EQ(region.Count(), 2);
}

TEST_F(PastureHistoryTest, TwoSeasonsGiveTheMeanAndTheRange) {
    // 2021013 is January 2021, in the same season as August 2020, so four records make two
    // seasons.
    ASSERT_TRUE(region.ParseXML(historyReply(
        {{"2019081", "30"}, {"2019082", "40"}, {"2020081", "50.5"}, {"2021013", "12"}})));
    ASSERT_EQ(region.Count(), 2);
    TPastureSite* mean = region.AddMean();
    TPastureSite* range = region.AddSpread();
    ASSERT_NE(mean, nullptr);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(mean->Name(), "Mean");
    EXPECT_EQ(mean->Caption(), "Home Mean");
    EXPECT_EQ(mean->Status(), 1);
    EXPECT_EQ(range->Caption(), "Home Range");
    EXPECT_EQ(range->Status(), 2);
    // August's first third: both seasons.
    EXPECT_FLOAT_EQ(mean->GetByMonth(8, 1), 40.25f);
    EXPECT_FLOAT_EQ(range->RangeMin().GetDailyByMonth(8, 1), 30.0f);
    EXPECT_FLOAT_EQ(range->RangeMax().GetDailyByMonth(8, 1), 50.5f);
    // The range's own value is the mean of the lowest, the highest and the mean: 120.75 / 3 is
    // 40.25.
    EXPECT_FLOAT_EQ(range->GetByMonth(8, 1), (30.0f + 50.5f + 40.25f) / 3);
    // Only one season holds August's second third and January's last.
    EXPECT_FLOAT_EQ(mean->GetByMonth(8, 2), 40.0f);
    EXPECT_FLOAT_EQ(range->RangeMin().GetDailyByMonth(1, 3), 12.0f);
    EXPECT_FLOAT_EQ(range->RangeMax().GetDailyByMonth(1, 3), 12.0f);
    EXPECT_FALSE(mean->HasData(9, 1));
    EXPECT_FALSE(range->HasData(9, 1));
}

TEST_F(PastureHistoryTest, OneSeasonOrNoneGetsNoMeanOrRange) {
    // A reply without records is valid and adds nothing. The mean and the range need two seasons;
    // with fewer, null comes back and no site is added.
    EXPECT_TRUE(region.ParseXML(historyReply({})));
    EXPECT_EQ(region.AddMean(), nullptr);
    EXPECT_TRUE(region.ParseXML(historyReply({{"2019081", "30"}})));
    EXPECT_EQ(region.AddMean(), nullptr);
    EXPECT_EQ(region.AddSpread(), nullptr);
    EXPECT_EQ(region.Count(), 1);
}

TEST_F(PastureHistoryTest, NilAndMissingFieldsKeepTheRecordBefores) {
    // The second record has no code of its own, so its 35 replaces the 30 filed under 2019081. The
    // third has no value, so 35 is carried into 2019091.
    ASSERT_TRUE(region.ParseXML(
        historyReply({{"2019081", "30"}, {std::nullopt, "35", true}, {"2019091", std::nullopt}})));
    ASSERT_EQ(region.Count(), 1);
    TPastureSite& season = *region.GetSite(0);
    EXPECT_FLOAT_EQ(season.GetByMonth(8, 1), 35.0f);
    EXPECT_FLOAT_EQ(season.GetByMonth(9, 1), 35.0f);
}

TEST_F(PastureHistoryTest, AMalformedReplyAddsNothing) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not XML", "<ArrayOfKpiPeriodValue><KpiPeriodValue>"},
        {"a word for a value", historyReply({{"2019081", "30"}, {"2019082", "many"}})},
        {"a word for a code", historyReply({{"2019081", "30"}, {"soon", "4"}})},
        {"month 13", historyReply({{"2019081", "30"}, {"2019131", "4"}})},
        {"third 0", historyReply({{"2019081", "30"}, {"2019080", "4"}})},
        {"no code at all", historyReply({{std::nullopt, "4"}})},
    };
    // The rows share one region, so each must leave it empty for the next. A good record ahead of
    // the bad one is not kept either: a reply is taken whole or not at all.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(region.ParseXML(row.text));
        EXPECT_EQ(region.Count(), 0);
    }
}

// A source of fixed farms and replies that counts what it was asked.
class FixedHistorySource final : public PastureHistorySource {
public:
    std::optional<std::vector<PastureHistoryFarm>> LoadFarms() override {
        ++farmLists;
        return farms;
    }
    std::optional<std::string> FetchHistory(const PastureHistoryFarm& farm) override {
        // Noted before the lookup, so that failed requests are counted too.
        asked.push_back(farm.ID);
        const auto found = replies.find(farm.ID);
        if (found == replies.end()) return std::nullopt;
        return found->second;
    }
    // Unset, this makes the farm list fail; a farm without an entry in replies is a failed
    // request.
    std::optional<std::vector<PastureHistoryFarm>> farms;
    std::map<std::int32_t, std::string> replies;
    std::vector<std::int32_t> asked;
    int farmLists = 0;
};

TEST(PastureLibraryHistory, FillHistoryLoadsEachFarmOnceAndRetriesAFailedFarmList) {
    TPastureLibrary library(nullptr);
    FixedHistorySource source;
    // source is declared first so that it outlives its registration, as progress outlives the
    // handler that captures it.
    const PastureHistorySourceScope registered(source);
    std::vector<std::string> progress;
    const PleaseWaitHandler shown([&](const std::string& text, int) { progress.push_back(text); },
                                  [](int) {}, [] {});

    library.FillHistory();  // the farm list fails
    EXPECT_FALSE(library.History().Loaded());
    EXPECT_EQ(source.farmLists, 1);

    source.farms = std::vector<PastureHistoryFarm>{{"Hill", 7}, {"Flat", 8}, {"Swamp", 9}};
    source.replies[7] = historyReply({{"2019081", "30"}, {"2020081", "50"}});
    source.replies[9] = "<broken";
    library.FillHistory();
    library.FillHistory();
    // Three calls ask for the list twice: the failed load is retried, the successful one is not.
    // Farms 8 and 9 bring no data, yet they are not asked for again, because the histories count
    // as loaded all the same.
    EXPECT_EQ(source.farmLists, 2);
    EXPECT_EQ(source.asked, (std::vector<std::int32_t>{7, 8, 9}));
    EXPECT_EQ(progress, (std::vector<std::string>(2, "Loading Pasture Histories...")));
    TPGRegionList& history = library.History();
    EXPECT_TRUE(history.Loaded());
    ASSERT_EQ(history.Count(), 3);
    EXPECT_EQ(history.GetRegion(0)->Name(), "Hill");
    // Two seasons come first, then the mean and the range.
    ASSERT_EQ(history.GetRegion(0)->Count(), 4);
    EXPECT_EQ(history.GetRegion(0)->GetSite(2)->Name(), "Mean");
    EXPECT_EQ(history.GetRegion(0)->GetSite(3)->Name(), "Range");
    for (int s = 0; s < 4; ++s) EXPECT_EQ(history.GetRegion(0)->GetSite(s)->TimeStep(), 2);
    EXPECT_EQ(history.GetRegion(1)->Count(), 0);  // its request failed
    EXPECT_EQ(history.GetRegion(2)->Count(), 0);  // its reply was refused
}

TEST(PastureLibraryHistory, WithoutASourceTheHistoriesStayUnloaded) {
    TPastureLibrary library(nullptr);
    // No source is registered in this test, so the call has nowhere to ask and adds no region.
    library.FillHistory();
    EXPECT_FALSE(library.History().Loaded());
    EXPECT_EQ(library.History().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
