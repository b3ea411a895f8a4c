/*
 * Checks how pasture growth history travels from the cloud service into the pasture library. A
 * CloudPastureHistory takes its farms from a callback and requests one set of monthly values per
 * farm; once registered as the history source, it is what FillHistory on the library draws from.
 * The library turns each farm into a region of yearly, average and range sites. A missing farm
 * list leaves the history unloaded so that it can be tried again, while a failed request ends the
 * asking but keeps what has arrived.
 */
#include "cloud/CloudPastureHistory.h"

#include "CloudConnectFixture.h"
#include "cloud/CloudConnect.h"
#include "land/PGRegionList.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

std::string kpiTarget(int farm) {
    return "/cloud/production/api/kpis/periodcodes/" + std::to_string(farm) + "/PASTUREPOTGROWTH";
}

class CloudPastureHistoryTest : public CloudConnectFixture {
protected:
    CloudPastureHistoryTest() : server(StandInTls::Trusted) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
    }
    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    // Counts the calls of the farm-list callback, which shows whether the source asked for farms
    // at all.
    int farmLists = 0;
    bool isFarmListFetched = true;
};

TEST_F(CloudPastureHistoryTest, EachFarmsHistoryComesFromTheServiceUntilARequestFails) {
    server.Route({"GET",
                  kpiTarget(7),
                  200,
                  {},
                  "<ArrayOfKpi xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                  "<Kpi><PeriodCode>2019101</PeriodCode><Value>60</Value></Kpi>"
                  "<Kpi><PeriodCode>2020101</PeriodCode><Value>80</Value></Kpi>"
                  "</ArrayOfKpi>"});
    // Farm 8 fails with a server error. Farm 9 gets no route, since no request for it is expected.
    server.Route({"GET", kpiTarget(8), 500, {}, ""});
    CloudPastureHistory source(
        *connect, [this]() -> std::optional<std::vector<PastureHistoryFarm>> {
            ++farmLists;
            if (!isFarmListFetched) return std::nullopt;
            return std::vector<PastureHistoryFarm>{{"Hill", 7}, {"Flat", 8}, {"Swamp", 9}};
        });
    // The library is not handed the source; it finds it through this registration. The source is
    // declared first, so it outlives the scope that refers to it.
    const PastureHistorySourceScope registered(source);
    TPastureLibrary library(nullptr);

    // A callback without a list must not mark the history as loaded, otherwise the second
    // FillHistory would have nothing to do. The count of 2 shows that the farms were asked for
    // again.
    isFarmListFetched = false;
    library.FillHistory();
    EXPECT_FALSE(library.History().Loaded());
    isFarmListFetched = true;
    library.FillHistory();
    EXPECT_EQ(farmLists, 2);

    TPGRegionList& history = library.History();
    EXPECT_TRUE(history.Loaded());
    ASSERT_EQ(history.Count(), 3);
    TPGRegion& hill = *history.GetRegion(0);
    // Two years of data give four sites: one for each year, then the average, then the range. For
    // period 101, the first of October, 60 and 80 give an average of 70, a minimum of 60 and a
    // maximum of 80.
    ASSERT_EQ(hill.Count(), 4);
    EXPECT_EQ(hill.GetSite(0)->Caption(), "Hill 2019-20");
    EXPECT_EQ(hill.GetSite(1)->Caption(), "Hill 2020-21");
    EXPECT_FLOAT_EQ(hill.GetSite(2)->GetByMonth(10, 1), 70.0f);
    EXPECT_FLOAT_EQ(hill.GetSite(3)->RangeMin().GetDailyByMonth(10, 1), 60.0f);
    EXPECT_FLOAT_EQ(hill.GetSite(3)->RangeMax().GetDailyByMonth(10, 1), 80.0f);
    // The second farm's failure showed the error and put the session offline: the third farm
    // was not asked, and both keep empty regions.
    EXPECT_EQ(history.GetRegion(1)->Count(), 0);
    EXPECT_EQ(history.GetRegion(2)->Count(), 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(connect->Offline());
    std::vector<std::string> targets;
    for (const auto& request : server.Requests()) targets.push_back(request.Target);
    EXPECT_EQ(targets, (std::vector<std::string>{kpiTarget(7), kpiTarget(8)}));
    // The credentials are the user ID and token joined by a colon, "123:abc", in Base64.
    EXPECT_EQ(server.Requests().front().Header("Authorization"), "Basic MTIzOmFiYw==");
    EXPECT_EQ(server.Requests().front().Header("Accept"), "text/xml");
}

TEST_F(CloudPastureHistoryTest, OfflineThereIsNoFarmList) {
    connect->SetOffline(true);
    CloudPastureHistory source(*connect,
                               [this]() -> std::optional<std::vector<PastureHistoryFarm>> {
                                   ++farmLists;
                                   return std::vector<PastureHistoryFarm>{{"Hill", 7}};
                               });
    // The offline check comes before the callback, so farmLists stays 0 although the callback
    // would have returned a farm. Fetching the history of a known farm is refused in the same way.
    EXPECT_FALSE(source.LoadFarms().has_value());
    EXPECT_FALSE(source.FetchHistory({"Hill", 7}).has_value());
    EXPECT_EQ(farmLists, 0);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace verdane::test
