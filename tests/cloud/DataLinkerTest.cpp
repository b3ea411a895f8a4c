// The data linker's paddocks and cover observations: the requests, the replies, the matching of
// incoming paddocks and what reaches the working plan.
#include "CloudConnectFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoDictionary.h"
#include "Common/ZonedDates.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudCover.h"
#include "cloud/CloudPaddock.h"
#include "cloud/DataLinkerDialogs.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

#include <memory>
#include <optional>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;
using Names = std::vector<std::string>;

constexpr const char* DataLinkerAPI = "/cloud/production/api/";

// Answers the two questions as told and records what was asked.
class ScriptedDataLinkerDialogs final : public DataLinkerDialogs {
public:
    bool ConfirmReceived(int count, const std::string& noun,
                         const std::string& providers) override {
        asked.push_back(std::to_string(count) + " " + noun + " from " + providers);
        return isAccepted;
    }
    bool MatchPaddocks(TCloudPaddockList& source, TPlan&) override {
        ++matchShown;
        for (int i = 0; i < source.Count(); ++i)
            matchedWhenShown.push_back(source.GetPaddock(i).Matched());
        return isMatchConfirmed;
    }
    bool isAccepted = true;
    bool isMatchConfirmed = true;
    std::vector<std::string> asked;
    int matchShown = 0;
    std::vector<bool> matchedWhenShown;
};

class DataLinkerTest : public CloudConnectFixture {
protected:
    DataLinkerTest() : server(StandInTls::Trusted), scope(dialogs) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
        farm = root.AddFarm();
        paddocks.Connect = connect.get();
        paddocks.FarmID = 77;
        covers.Connect = connect.get();
        covers.FarmID = 77;
    }
    TPlan& plan() { return *farm->Plan(); }
    TPastoralBlockList& blocks() { return plan().Blocks().PastoralList(); }
    // A pastoral block of that name holding exactly those paddocks.
    TPastoralBlock& addBlock(const std::string& name, const Names& paddockNames) {
        auto& block = static_cast<TPastoralBlock&>(*blocks().AddItem());
        block.SetName(name);
        TPaddockList& list = block.Paddocks().List();
        while (list.Count() > 0) list.CloseItem(0);
        for (const std::string& paddockName : paddockNames) list.AddPaddock()->SetName(paddockName);
        return block;
    }
    TCloudPaddock& incoming(const std::string& name, const std::string& blockName = "",
                            std::int32_t id = 0) {
        TCloudPaddock& paddock = paddocks.Add();
        paddock.Name = name;
        paddock.BlockName = blockName;
        paddock.ID = id;
        return paddock;
    }
    Names paddockNames(int block) {
        Names names;
        const TPaddockData& data = blocks().GetBlock(block)->Paddocks();
        for (int i = 0; i < data.Count(); ++i) names.push_back(data.GetPaddock(i)->Name());
        return names;
    }

    CloudStandIn server;
    ScriptedDataLinkerDialogs dialogs;
    DataLinkerDialogsScope scope;
    std::unique_ptr<TCloudConnect> connect;
    TFarmData root{nullptr};
    TFarm* farm = nullptr;
    TCloudPaddockList paddocks;
    TCloudCoverList covers;
};

TEST_F(DataLinkerTest, PaddocksComeFromTheServerWithAreasInHectaresAndNilNamesAsQuestionMarks) {
    farm->Cloud().PaddocksUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 3, 4, 5, 6, 7, 0));
    server.Route({"GET",
                  std::string(DataLinkerAPI) + "paddocks/paddocks/77/20210304050607",
                  200,
                  {},
                  "<ArrayOfPaddock xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                  "<Paddock><ID>11</ID><Name>North 1</Name><BlockName>Home</BlockName>"
                  "<BlockID>4</BlockID><BlockType>2</BlockType><TotalArea>25000</TotalArea>"
                  "<ProviderID>p1</ProviderID><ProviderName>Agri One</ProviderName>"
                  "<Other>x</Other></Paddock>"
                  "<Paddock><ID>12</ID><Name i:nil=\"true\"/><BlockName i:nil=\"true\"/>"
                  "<TotalArea>1500</TotalArea><ProviderName>agri one</ProviderName></Paddock>"
                  "<Paddock><ID>13</ID><Name>Broken"});

    ASSERT_TRUE(paddocks.LoadFromServer(*farm));

    // The unfinished third record is kept as far as it was read.
    ASSERT_EQ(paddocks.Count(), 3);
    EXPECT_EQ(paddocks.GetPaddock(2).ID, 13);
    const TCloudPaddock& first = paddocks.GetPaddock(0);
    EXPECT_EQ(first.ID, 11);
    EXPECT_EQ(first.Name, "North 1");
    EXPECT_EQ(first.BlockName, "Home");
    EXPECT_EQ(first.BlockID, 4);
    EXPECT_EQ(first.BlockType, 2);
    EXPECT_FLOAT_EQ(first.Area, 2.5f);
    EXPECT_EQ(first.ProviderID, "p1");
    const TCloudPaddock& second = paddocks.GetPaddock(1);
    EXPECT_EQ(second.Name, "?");
    EXPECT_EQ(second.BlockName, "?");
    EXPECT_FLOAT_EQ(second.Area, 1500.0f);
    EXPECT_FLOAT_EQ(paddocks.TotalArea(), 1502.5f);
    EXPECT_EQ(paddocks.Provider(), "\"Agri One\"");
    EXPECT_TRUE(shown.empty());
}

TEST_F(DataLinkerTest, NoRequestInTrainingModeOrWithTheSettingOffAndAFailureShowsTheError) {
    settings().SetAsBool("dlcovers", false);
    EXPECT_FALSE(paddocks.LoadFromServer(*farm));
    EXPECT_FALSE(covers.LoadFromServer(*farm));
    settings().SetAsBool("dlcovers", true);
    TCloudConnect trainee(nullptr);
    trainee.SetTraining(true);
    TCloudPaddockList trainingPaddocks;
    trainingPaddocks.Connect = &trainee;
    TCloudCoverList trainingCovers;
    trainingCovers.Connect = &trainee;
    EXPECT_FALSE(trainingPaddocks.LoadFromServer(*farm));
    EXPECT_FALSE(trainingCovers.LoadFromServer(*farm));
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_FALSE(paddocks.LoadFromServer(*farm));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(connect->Offline());
}

TEST_F(DataLinkerTest, NamesMatchEquallyThenWithoutPaddockWordsThenByDigits) {
    struct Row {
        const char* name;
        Names farmPaddocks;
        const char* incoming;
        int matched;
    };
    const std::vector<Row> rows = {
        {"equal first", {"Pdk 7", "Paddock 7"}, "Paddock 7", 1},
        {"pass 2 before pass 3", {"P7", "Pdk 7"}, "Paddock 7", 1},
        {"pass 2, any case", {"pdk 7"}, "PADDOCK 7", 0},
        {"pass 3 by digits", {"Front", "7"}, "P-7b", 1},
        {"07 is not 7", {"7"}, "P-07", -1},
        {"no digits never match by digits", {"North"}, "South", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFarmData rowRoot(nullptr);
        TPlan& rowPlan = *rowRoot.AddFarm()->Plan();
        auto& block = static_cast<TPastoralBlock&>(*rowPlan.Blocks().PastoralList().AddItem());
        TPaddockList& list = block.Paddocks().List();
        while (list.Count() > 0) list.CloseItem(0);
        for (const std::string& name : row.farmPaddocks) list.AddPaddock()->SetName(name);
        TCloudPaddockList rowList;
        TCloudPaddock& paddock = rowList.Add();
        paddock.Name = row.incoming;
        EXPECT_EQ(paddock.FindDefaultMatch(rowPlan), row.matched >= 0);
        EXPECT_EQ(paddock.VdnBlock(), 0);
        EXPECT_EQ(paddock.VdnPaddock(), row.matched);
    }
}

TEST_F(DataLinkerTest, ADoubledBlockNamePicksTheLaterBlockAndAPaddockIsTakenOnce) {
    addBlock("Home", {"Pdk 1"});
    addBlock("Run-off", {"Pdk 1"});
    addBlock(" Home ", {"Pdk 1", "Paddock 1"});
    TCloudPaddock& first = incoming("1", "Home");
    TCloudPaddock& second = incoming("1", "Home");
    TCloudPaddock& third = incoming("1", "Home");
    EXPECT_TRUE(first.FindDefaultMatch(plan()));
    EXPECT_EQ(first.VdnBlock(), 2);
    EXPECT_EQ(first.VdnPaddock(), 0);
    EXPECT_TRUE(second.FindDefaultMatch(plan()));
    EXPECT_EQ(second.VdnBlock(), 2);
    EXPECT_EQ(second.VdnPaddock(), 1);
    EXPECT_FALSE(third.FindDefaultMatch(plan()));
    EXPECT_FALSE(third.Matched());
    EXPECT_EQ(third.VdnBlock(), 2);
    EXPECT_FALSE(paddocks.AllMatched());
    EXPECT_EQ(first.VdnPaddockColor(), RGB(192, 220, 192));
    EXPECT_EQ(third.VdnPaddockColor(), RGB(255, 255, 0));

    // An unknown block name tries every block in order.
    TCloudPaddock& elsewhere = incoming("Pdk 1", "Nowhere");
    EXPECT_TRUE(elsewhere.FindDefaultMatch(plan()));
    EXPECT_EQ(elsewhere.VdnBlock(), 0);
    EXPECT_EQ(elsewhere.VdnPaddock(), 0);
}

TEST_F(DataLinkerTest, AFarmWithoutBlocksGetsOneAndTheUnmatchedAreAddedToIt) {
    ASSERT_EQ(blocks().Count(), 0);
    TCloudPaddock& paddock = incoming(" Paddock 10 ", "Home", 31);
    paddock.Area = 4.5f;
    paddock.ProviderName = "Agri One";
    incoming("Paddock 9", "Home", 30).ProviderName = "AGRI ONE";

    EXPECT_TRUE(paddocks.ApplyToFarm(*farm));

    ASSERT_EQ(blocks().Count(), 1);
    const Names names = paddockNames(0);
    ASSERT_GE(names.size(), 2u);
    // Natural order: 9 before 10, trimmed names.
    EXPECT_EQ(names[names.size() - 2], "Paddock 9");
    EXPECT_EQ(names.back(), "Paddock 10");
    const TPaddock& added =
        *blocks().GetBlock(0)->Paddocks().GetPaddock(static_cast<int>(names.size()) - 1);
    EXPECT_FLOAT_EQ(added.Area(), 4.5f);
    EXPECT_EQ(added.IDs().GetValueFor("DL"), "31");
    // Providers in the order of the sorted list.
    EXPECT_EQ(dialogs.asked, (Names{"2 Paddock from \"AGRI ONE\""}));
    EXPECT_EQ(dialogs.matchShown, 1);
    EXPECT_EQ(paddocks.Count(), 0);
    EXPECT_TRUE(plan().ImportFlags().Paddocks);
    EXPECT_FALSE(farm->Cloud().PaddocksUpdatedDate().IsZero());
}

TEST_F(DataLinkerTest, DecliningTheReceivedDataAppliesOnlyThePaddocksKnownByTheirLink) {
    TPastoralBlock& block = addBlock("Home", {"Old name", "Pdk 2"});
    block.Paddocks().GetPaddock(0)->IDs().SetValueFor("DL", "40");
    incoming("New name", "Home", 40).Area = 3.0f;
    incoming("Paddock 2", "Home", 41).Area = 6.0f;
    incoming("Paddock 5", "Home", 42);
    dialogs.isAccepted = false;

    EXPECT_FALSE(paddocks.ApplyToFarm(*farm));

    EXPECT_EQ(dialogs.asked, (Names{"2 Paddock from "}));
    EXPECT_EQ(dialogs.matchShown, 0);
    EXPECT_EQ(paddockNames(0), (Names{"New name", "Pdk 2"}));
    EXPECT_FLOAT_EQ(block.Paddocks().GetPaddock(0)->Area(), 3.0f);
    EXPECT_EQ(block.Paddocks().GetPaddock(1)->IDs().GetValueFor("DL"), "");
    EXPECT_TRUE(plan().ImportFlags().Paddocks);
}

TEST_F(DataLinkerTest, AcceptingMatchesByNameBeforeTheMatchDialogAndCancellingAddsNothing) {
    addBlock("Home", {"Pdk 2"});
    incoming("Paddock 2", "Home", 41);
    incoming("Paddock 5", "Home", 42);
    dialogs.isMatchConfirmed = false;

    EXPECT_FALSE(paddocks.ApplyToFarm(*farm));

    EXPECT_EQ(dialogs.matchedWhenShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(paddockNames(0), (Names{"Paddock 2"}));
    EXPECT_EQ(blocks().GetBlock(0)->Paddocks().GetPaddock(0)->IDs().GetValueFor("DL"), "41");
}

TEST_F(DataLinkerTest, ProviderTextQuotesWhereNeededAndLongestNameIsTheFirstLongest) {
    incoming("ab").ProviderName = "Plain";
    incoming("cd").ProviderName = "";
    incoming("efg").ProviderName = "PLAIN";
    incoming("hij").ProviderName = "Two, \"Three\"";
    EXPECT_EQ(paddocks.Provider(), "Plain,\"Two, \"\"Three\"\"\"");
    EXPECT_EQ(paddocks.LongestName(), "efg");
    TCloudPaddockList empty;
    EXPECT_TRUE(empty.AllMatched());
    EXPECT_TRUE(empty.ApplyToFarm(*farm));
    EXPECT_EQ(blocks().Count(), 0);
}

// Cover observations.

std::string observation(int paddock, const std::string& date, const std::string& value,
                        const std::string& updated, const std::string& provider = "Agri One") {
    return "<Observation><ID>1</ID><SessionID>2</SessionID><PaddockID>" + std::to_string(paddock) +
           "</PaddockID><Category>Cover</Category><Date>" + date + "</Date><Key>k</Key>" + value +
           "<Label i:nil=\"true\"/><LastUpdatedAt>" + updated + "</LastUpdatedAt><ProviderName>" +
           provider + "</ProviderName></Observation>";
}

std::string observations(const std::vector<std::string>& items) {
    std::string text = "<ArrayOfObservation xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
    for (const std::string& item : items) text += item;
    return text + "</ArrayOfObservation>";
}

TEST_F(DataLinkerTest, CoversComeFromTheServerOverTheRunRangeWithNilTextsAsQuestionMarks) {
    const LocalTimeZoneGuard zone("UTC");
    farm->Cloud().CoversUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 1, 2, 3, 4, 5, 0));
    const TMonthRange& run = *farm->FarmCal()->Run();
    const std::string path = std::string(DataLinkerAPI) +
                             "paddocks/observations/77/20210102030405/" +
                             FormatDateTime("yyyymmdd", run.StartDateInt()) + "000000/" +
                             FormatDateTime("yyyymmdd", run.EndDateInt() + 1) + "000000";
    server.Route(
        {"GET",
         path,
         200,
         {},
         observations({observation(501, "2020-06-15T13:30:00Z", "<Value>2100</Value>",
                                   "2020-06-16T00:00:00.5Z"),
                       observation(502, "2020-06-15T00:00:00+12:00", "<Value i:nil=\"true\"/>",
                                   "2020-06-16T00:00:00Z", "agri one")})});

    ASSERT_TRUE(covers.LoadFromServer(*farm));

    ASSERT_EQ(covers.Count(), 2);
    const TCloudCover& first = covers.GetCover(0);
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(first.SessionID, 2);
    EXPECT_EQ(first.PaddockID, 501);
    EXPECT_EQ(first.Category, "Cover");
    EXPECT_DOUBLE_EQ(first.Date, EncodeDateTime(2020, 6, 15, 13, 30, 0, 0));
    EXPECT_EQ(first.DateInt(), static_cast<std::int32_t>(EncodeDate(2020, 6, 15)));
    EXPECT_EQ(first.Key, "k");
    EXPECT_EQ(first.TheLabel, "?");
    EXPECT_FLOAT_EQ(first.AsFloat(), 2100.0f);
    const TCloudCover& second = covers.GetCover(1);
    EXPECT_EQ(second.Value, "?");
    EXPECT_DOUBLE_EQ(second.Date, EncodeDateTime(2020, 6, 14, 12, 0, 0, 0));
    EXPECT_EQ(covers.Provider(), "\"Agri One\"");
    EXPECT_EQ(covers.UniqueDateCount(), 2);
}

TEST_F(DataLinkerTest, ValuesThatAreNoPositiveNumberCountAsZeroAndArePurged) {
    struct Row {
        const char* value;
        float number;
    };
    const Row rows[] = {{"?", 0.0f},          {"", 0.0f},          {"-3", 0.0f}, {"1.2.3", 0.0f},
                        {" 2 100 ", 2100.0f}, {"1850.5", 1850.5f}, {"0", 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TCloudCover cover;
        cover.Value = row.value;
        EXPECT_FLOAT_EQ(cover.AsFloat(), row.number);
        covers.Add().Value = row.value;
    }
    covers.PurgeEmpties();
    ASSERT_EQ(covers.Count(), 2);
    EXPECT_EQ(covers.GetCover(0).Value, " 2 100 ");
    EXPECT_EQ(covers.GetCover(1).Value, "1850.5");
}

TEST_F(DataLinkerTest, KeepLatestKeepsOnePerPaddockAndDayTheLaterUpdatedWinning) {
    const auto add = [&](int paddock, double date, double updated, const char* value) {
        TCloudCover& cover = covers.Add();
        cover.PaddockID = paddock;
        cover.Date = date;
        cover.Updated = updated;
        cover.Value = value;
    };
    const double day = EncodeDate(2020, 6, 15);
    add(1, day + 0.3, day + 1.0, "older");
    add(1, day + 0.9, day + 2.0, "newer");
    add(2, day + 0.3, day + 1.0, "other paddock");
    add(1, day + 1.3, day + 1.0, "next day");
    add(1, day + 0.1, day + 2.0, "tie stays earlier");
    covers.KeepLatest();
    Names kept;
    for (int i = 0; i < covers.Count(); ++i) kept.push_back(covers.GetCover(i).Value);
    EXPECT_EQ(kept, (Names{"newer", "other paddock", "next day"}));
}

TEST_F(DataLinkerTest, ObservationsLandOnTheLinkedPaddocksDayByTheComputersZone) {
    struct Row {
        const char* zone;
        int day;
    };
    const Row rows[] = {{"Etc/GMT-12", 15}, {"UTC", 14}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        const LocalTimeZoneGuard zone(row.zone);
        TFarmData rowRoot(nullptr);
        TFarm& rowFarm = *rowRoot.AddFarm();
        TPlan& rowPlan = *rowFarm.Plan();
        auto& block = static_cast<TPastoralBlock&>(*rowPlan.Blocks().PastoralList().AddItem());
        TPaddock& linked = *block.Paddocks().List().AddPaddock();
        linked.IDs().SetValueFor("DL", "501");
        const std::int32_t day = static_cast<std::int32_t>(EncodeDate(2020, 6, row.day));
        linked.Covers().FindOrCreateOn(day)->SetMass(999.0f);
        TCloudCoverList list;
        list.ReadReply(observations({
            observation(501, "2020-06-15T00:00:00Z", "<Value>2100</Value>", "2020-06-16T00:00:00Z",
                        "Agri \"One\""),
            observation(501, "2020-06-15T00:00:00Z", "<Value>2300</Value>", "2020-06-17T00:00:00Z"),
            observation(999, "2020-06-15T00:00:00Z", "<Value>2500</Value>", "2020-06-16T00:00:00Z"),
            observation(501, "2020-06-20T00:00:00Z", "<Value>-3</Value>", "2020-06-16T00:00:00Z"),
        }));

        list.ApplyToFarm(rowFarm);

        EXPECT_EQ(list.Added, 1);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_FLOAT_EQ(linked.Covers().GetMassOn(day), 2300.0f);
        const TCoverPoint* point = linked.Covers().GetByDate(day);
        ASSERT_NE(point, nullptr);
        TCoverEvent* event = const_cast<TCoverPoint*>(point)->Event();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->Method(), TCoverMethod2::cmDadoRadeza);
        EXPECT_EQ(event->Source(), "Agri One");
        EXPECT_TRUE(rowPlan.ImportFlags().Covers);
        EXPECT_FALSE(rowFarm.Cloud().CoversUpdatedDate().IsZero());
    }
}

}  // namespace
}  // namespace verdane::test
