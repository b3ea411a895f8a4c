// The feedback survey over the real cloud connection, against the stand-in service.
#include "screens/17-dialogs/FNPS.h"

#include "../../cloud/CloudConnectFixture.h"
#include "Common/ProductInfo.h"
#include "cloud/CloudConnect.h"
#include "platform/rtl/DateTime.h"
#include "screens/17-dialogs/UNPS.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::StandInRequest;
using testing::StandInTls;

constexpr const char* NPSTagsKeyText = "tagsKEY0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ==";
constexpr const char* NPSResponsesKeyText =
    "respKEY0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ==";
constexpr const char* NPSDeferralsKeyText =
    "deferKEY123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ==";

// Two positive and two negative tags, interleaved.
constexpr const char* NPSTagsReply =
    R"([{"IsPositive": true, "TagID": 11, "Tag": "Ease of use"},)"
    R"( {"IsPositive": false, "TagID": 21, "Tag": "Too slow on big farms"},)"
    R"( {"IsPositive": true, "TagID": 12, "Tag": "Feed wedge"},)"
    R"( {"IsPositive": false, "TagID": 22, "Tag": "Hard to learn"}])";

// Records what the survey asks of its window; timers wait until the test fires them.
class NPSRecordingSite final : public TNPSSite {
public:
    // Attaches itself to the form on construction. The site keeps a reference to the form, so
    // declare the form first and the site after it, as the tests below do.
    explicit NPSRecordingSite(TfrmNPS& form) : m_form(form) { form.SetSite(this); }
    void ShowPage() override { pages.push_back(m_form.Page()); }
    void Repaint() override { ++repaints; }
    // Keeps the callback instead of waiting, so the 200 and 2000 millisecond delays cost no real
    // time and a test can look at the state before and after the timer. A second start before
    // fire() replaces the callback still held.
    void StartTimer(int milliseconds, std::function<void()> fired) override {
        intervals.push_back(milliseconds);
        pending = std::move(fired);
    }
    void Close() override { ++closes; }
    // Runs the held callback once. The ASSERT returns from this helper alone, so a test that calls
    // it with no timer pending is marked failed but carries on with its next line.
    void fire() {
        ASSERT_TRUE(pending);
        std::function<void()> fired = std::move(pending);
        // Cleared before the call, because the callback may start another timer through
        // StartTimer. Clearing afterwards would wipe out that new timer, and a moved-from
        // std::function is not guaranteed to be empty.
        pending = nullptr;
        fired();
    }

    // Holds a page for each ShowPage call, in order. The score page the form starts on is not
    // among them: a full custom run records Tags, Custom, ThankYou.
    std::vector<NPSPage> pages;
    std::vector<int> intervals;
    std::function<void()> pending;
    int repaints = 0;
    int closes = 0;

private:
    TfrmNPS& m_form;
};

class NPSTest : public CloudConnectFixture {
protected:
    NPSTest() : server(StandInTls::Trusted) {
        useServer(server);
        settings().SetAsString("NPSURL", server.BaseURL());
        m_secrets["npstagskey"] = NPSTagsKeyText;
        m_secrets["npsresponseskey"] = NPSResponsesKeyText;
        m_secrets["npsdeferralskey"] = NPSDeferralsKeyText;
        connect = std::make_unique<TCloudConnect>(nullptr);
        // This ID appears literally in responseBody and in the expected deferral body, so change
        // all three together.
        connect->SetUserID(4321);
        connect->Token = "session-token";
        connect->SetActionLog(&log);
        routeTags(NPSTagsReply);
        server.Route(
            {"POST", std::string("/nps/responses?code=") + NPSResponsesKeyText, 200, {}, ""});
        server.Route(
            {"POST", std::string("/nps/deferrals?code=") + NPSDeferralsKeyText, 200, {}, ""});
    }
    void routeTags(const std::string& body) {
        server.Route({"GET", std::string("/nps/tags?code=") + NPSTagsKeyText, 200, {}, body});
    }
    // Compares from the start of the target only, so "/nps/tags" finds the request whatever key
    // follows in the query. Returns copies in the order the service received them.
    std::vector<StandInRequest> requestsTo(const std::string& path) const {
        std::vector<StandInRequest> found;
        for (const StandInRequest& request : server.Requests())
            if (request.Target.rfind(path, 0) == 0) found.push_back(request);
        return found;
    }
    // The response body the service must receive, laid out member by member.
    static std::string responseBody(int score, const std::string& comment,
                                    const std::string& tags) {
        // The spacing, member order and punctuation are part of the expectation, since the result
        // is compared as plain text. The comment must be passed in its escaped form and the tags
        // as finished array text, such as "[11,12]".
        return "{ \"userId\": 4321, \"productId\": 1, \"version\": \"" + GetDisplayVersion() +
               "\", \"score\": " + std::to_string(score) + ", \"additionalComment\": \"" + comment +
               "\", \"tags\": " + tags + "}";
    }
    static std::vector<std::string> captions(const TNPSTagList& list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.Count(); ++i) texts.push_back(list.GetTag(i)->Caption);
        return texts;
    }
    // A survey run whose window answers by the script, counting its showings.
    void run(const std::function<void(TfrmNPS&, NPSRecordingSite&)>& script) {
        // The callback is reached only if Run decides to show the survey, so an unchanged count of
        // showings means it stayed hidden. Each showing gets a new site that ends with the script.
        TfrmNPS::Run(*connect, [&](TfrmNPS& form) {
            ++showings;
            NPSRecordingSite site(form);
            script(form, site);
        });
    }

    // Declared before the connection, so the connection is destroyed first, while its service
    // still exists.
    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    int showings = 0;
};

TEST(NPSTagList, RowsHoldFourTagsAndPlacesPastTheEndHoldNone) {
    // The row count rounds up: 4 tags fill one row, the fifth opens a second and the ninth a
    // third.
    const struct {
        int count;
        int rows;
    } cases[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.count);
        TNPSTagList list;
        for (int i = 0; i < row.count; ++i) list.Add()->ID = i;
        EXPECT_EQ(list.ColCount(), 4);
        EXPECT_EQ(list.RowCount(), row.rows);
        const int last = row.count - 1;
        // Index i sits at column i % 4, row i / 4. With 5 tags the last, index 4, is at (0, 1) and
        // the next place, (1, 1), is empty. With 4 or 8 tags the next place lies in a row that
        // does not exist, and must still give null instead of reading past the end.
        ASSERT_NE(list.GetByColRow(last % 4, last / 4), nullptr);
        EXPECT_EQ(list.GetByColRow(last % 4, last / 4)->ID, last);
        EXPECT_EQ(list.GetByColRow(row.count % 4, row.count / 4), nullptr);
    }
    TNPSTagList list;
    const TNPSTag* custom = list.AddCustom();
    EXPECT_EQ(custom->Caption, "Something else...");
    EXPECT_TRUE(custom->Custom);
    EXPECT_FALSE(custom->Selected);
}

// Scores up to 6 count as negative and from 7 as positive; the rows test both sides of that border
// and both ends of the scale.
TEST_F(NPSTest, TheScoreChoosesTheListHeadingAndColour) {
    const struct {
        int score;
        bool isPositive;
        const char* caption;
        TColor color;
    } cases[] = {
        {6, false, "What was missing or disappointing in your experience with Verdane?", 0x8C8CFF},
        {7, true, "What features do you value the most?", 0x80FF80},
        {1, false, "What was missing or disappointing in your experience with Verdane?", 0x8C8CFF},
        {10, true, "What features do you value the most?", 0x80FF80},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.score);
        TNPSData data;
        // Without a score the positive list is the default. The comparison is by address, so
        // SelList must hand out the member itself, not a copy; selections made through it have to
        // reach the upload.
        EXPECT_EQ(data.SelList(), &data.Positive) << "before a score";
        data.SetScore(row.score);
        EXPECT_EQ(data.SelList(), row.isPositive ? &data.Positive : &data.Negative);
        EXPECT_EQ(data.Happy(), row.isPositive);
        EXPECT_EQ(data.Caption(), row.caption);
        EXPECT_EQ(data.SelColor(), row.color);
    }
}

TEST_F(NPSTest, TagsComeFromTheServiceWithTheKeyAndNoSessionAuthorisation) {
    // Signing in first gives the missing Authorization header below its meaning: the connection
    // has a session, and the tags request still leaves it out.
    connect->Authenticate();
    TNPSData data;
    data.Connect = connect.get();
    ASSERT_TRUE(data.LoadTagsFromServer());
    // The interleaved reply is split by IsPositive, each list keeps the order of the reply, and
    // the custom tag is appended last to both.
    EXPECT_EQ(captions(data.Positive),
              (std::vector<std::string>{"Ease of use", "Feed wedge", "Something else..."}));
    EXPECT_EQ(
        captions(data.Negative),
        (std::vector<std::string>{"Too slow on big farms", "Hard to learn", "Something else..."}));
    EXPECT_EQ(data.Negative.GetTag(1)->ID, 22);
    EXPECT_TRUE(data.Negative.GetTag(2)->Custom);
    const std::vector<StandInRequest> requests = requestsTo("/nps/tags");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, std::string("/nps/tags?code=") + NPSTagsKeyText);
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
    EXPECT_FALSE(requests[0].HasHeader("PreAuthenticate"));
    EXPECT_EQ(requests[0].Header("Accept"), "text/xml");
    // The load must not leave its address extension or key on the connection, where a later
    // request through the same object could pick them up.
    EXPECT_TRUE(connect->URLExt.empty());
    EXPECT_TRUE(connect->URLKey.empty());
    // A second load starts again from empty lists.
    ASSERT_TRUE(data.LoadTagsFromServer());
    // Three again, not six: loading replaces the tags, including the custom one.
    EXPECT_EQ(data.Positive.Count(), 3);
}

// Parsing is all or nothing. Wrong types are refused rather than converted, and one bad tag
// discards the good ones before it, as the last row shows with a numeric IsPositive.
TEST_F(NPSTest, AReplyThatIsNotAnArrayOfTagsGivesNoTags) {
    const struct {
        const char* name;
        const char* reply;
    } cases[] = {
        {"not JSON", "<tags/>"},
        {"an object", R"({"IsPositive": true, "TagID": 1, "Tag": "A"})"},
        {"an array of numbers", "[1, 2]"},
        {"a tag without its ID", R"([{"IsPositive": true, "Tag": "A"}])"},
        {"a text ID", R"([{"IsPositive": true, "TagID": "1", "Tag": "A"}])"},
        {"a number caption", R"([{"IsPositive": false, "TagID": 1, "Tag": 5}])"},
        {"a good tag then a bad one",
         R"([{"IsPositive": true, "TagID": 1, "Tag": "A"}, {"IsPositive": 1, "TagID": 2, "Tag": "B"}])"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        routeTags(row.reply);
        TfrmNPS form;
        form.Data.Connect = connect.get();
        // Puts a tag in the list beforehand, so the zero count below proves that a failed load
        // clears old content. Zero also means no custom tag was added, unlike a valid empty array,
        // which leaves that one tag in the list.
        form.Data.Positive.Add();
        EXPECT_FALSE(form.Initialise());
        EXPECT_EQ(form.Data.Positive.Count(), 0);
        EXPECT_EQ(form.Data.Negative.Count(), 0);
    }
}

TEST_F(NPSTest, TheResponseReachesTheServiceByteForByte) {
    const struct {
        const char* name;
        // The comment as typed, against the text expected inside the JSON string. Quotes, slashes
        // and backslashes are dropped, control characters are escaped, and bytes of multi-byte
        // UTF-8 characters pass through unchanged.
        std::string comment;
        std::string written;
    } cases[] = {
        {"plain", "Good tool", "Good tool"},
        {"quotes, slashes and backslashes removed", R"(a "b" c/d \e)", "a b cd e"},
        {"a line break escaped", "first\nsecond", "first\\nsecond"},
        {"other control characters escaped", std::string("tab\there\r\x01", 10),
         "tab\\there\\r\\u0001"},
        {"UTF-8 kept", "caf\xC3\xA9 \xE2\x80\x94 ok", "caf\xC3\xA9 \xE2\x80\x94 ok"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The service keeps the requests of earlier rows, so each row checks for one more than
        // before.
        const std::size_t before = requestsTo("/nps/responses").size();
        TNPSData data;
        data.Connect = connect.get();
        ASSERT_TRUE(data.LoadTagsFromServer());
        data.SetScore(8);
        data.Positive.GetTag(0)->Selected = true;
        data.Positive.GetTag(1)->Selected = true;
        data.Positive.GetTag(2)->Selected = true;
        // A selection on the side the score did not choose. With score 8 the upload reads the
        // positive list only, so 21 stays out; the custom tag selected above is left out too,
        // which leaves "[11,12]".
        data.Negative.GetTag(0)->Selected = true;
        data.Comment = row.comment;
        ASSERT_TRUE(data.UploadResponseToServer());
        const std::vector<StandInRequest> posted = requestsTo("/nps/responses");
        ASSERT_EQ(posted.size(), before + 1);
        const StandInRequest& request = posted.back();
        EXPECT_EQ(request.Body, responseBody(8, row.written, "[11,12]"));
        EXPECT_EQ(request.Target, std::string("/nps/responses?code=") + NPSResponsesKeyText);
        EXPECT_FALSE(request.HasHeader("Authorization"));
        EXPECT_EQ(request.Header("Content-Type"), "text/xml");
        EXPECT_EQ(request.Header("Accept"), "text/xml");
    }
}

TEST_F(NPSTest, TheDeferralCarriesTheFirstThreeMembers) {
    TNPSData data;
    data.Connect = connect.get();
    // The score and comment are set so that their absence from the body is a real result: the
    // deferral sends user, product and version and then closes the object.
    data.SetScore(3);
    data.Comment = "ignored";
    ASSERT_TRUE(data.UploadDeferralToServer());
    const std::vector<StandInRequest> posted = requestsTo("/nps/deferrals");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Body, "{ \"userId\": 4321, \"productId\": 1, \"version\": \"" +
                                  GetDisplayVersion() + "\"}");
    EXPECT_EQ(posted[0].Target, std::string("/nps/deferrals?code=") + NPSDeferralsKeyText);
}

TEST_F(NPSTest, TheLogShowsTheAddressesWithoutTheKeys) {
    TNPSData data;
    data.Connect = connect.get();
    ASSERT_TRUE(data.LoadTagsFromServer());
    // No score, tag or comment has been set here; the upload does not require them.
    ASSERT_TRUE(data.UploadResponseToServer());
    ASSERT_TRUE(data.UploadDeferralToServer());
    const std::vector<std::string> lines = logTexts();
    bool isTagsLogged = false;
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("KEY0123")));
        EXPECT_THAT(line, Not(HasSubstr("code=")));
        // Guards against an empty pass: with nothing logged, the checks in this loop would succeed
        // without testing anything.
        isTagsLogged = isTagsLogged || line.find("/nps/tags") != std::string::npos;
    }
    EXPECT_TRUE(isTagsLogged);
}

TEST_F(NPSTest, EachEnvironmentTakesItsOwnAddressAndKey) {
    const struct {
        int target;
        const char* addressSetting;
        const char* keySecret;
    } cases[] = {{1, "NPSURL", "npstagskey"}, {2, "NPSTestURL", "npstagstestkey"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.target);
        // Each row has its own service with a single route that includes the row's key. The load
        // can succeed only if both the address and the key were taken from the settings of that
        // target.
        CloudStandIn own(StandInTls::Trusted);
        settings().SetAsString("CloudCAFile", own.CAFile());
        TCloudConnect session(nullptr);
        session.SetTargetDB(row.target);
        settings().SetAsString(row.addressSetting, own.BaseURL());
        m_secrets[row.keySecret] = "own-key";
        own.Route({"GET", "/nps/tags?code=own-key", 200, {}, "[]"});
        TNPSData data;
        data.Connect = &session;
        EXPECT_TRUE(data.LoadTagsFromServer());
        EXPECT_EQ(own.Requests().size(), 1u);
        // An empty array is a valid reply, so the load succeeds and just the custom tag is
        // present.
        EXPECT_EQ(data.Positive.Count(), 1) << "the custom tag alone";
    }
}

TEST_F(NPSTest, OfflineOrWithoutAnAddressNothingIsRequested) {
    const struct {
        const char* name;
        bool isOffline;
        // A null address leaves the fixture's working one in place, so the first row tests offline
        // alone; an empty string is really stored as the setting.
        const char* address;
    } cases[] = {
        {"offline", true, nullptr},
        {"no address", false, ""},
        {"not a web address", false, "file:///tmp/nps"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        connect->SetOffline(row.isOffline);
        if (row.address) settings().SetAsString("NPSURL", row.address);
        TNPSData data;
        data.Connect = connect.get();
        EXPECT_FALSE(data.LoadTagsFromServer());
        EXPECT_FALSE(data.UploadResponseToServer());
        EXPECT_FALSE(data.UploadDeferralToServer());
        // The list covers the whole test, so one request from any row would also fail the rows
        // after it.
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST_F(NPSTest, TheTagGridPlacesFourTagsARowWithGapsBetween) {
    TfrmNPS form;
    form.Data.Connect = connect.get();
    routeTags(R"([{"IsPositive": true, "TagID": 1, "Tag": "A"},)"
              R"( {"IsPositive": true, "TagID": 2, "Tag": "B"},)"
              R"( {"IsPositive": true, "TagID": 3, "Tag": "C"},)"
              R"( {"IsPositive": true, "TagID": 4, "Tag": "D"},)"
              R"( {"IsPositive": true, "TagID": 5, "Tag": "E"}])");
    ASSERT_TRUE(form.Initialise());
    form.Data.SetScore(9);
    // Four tag columns with a gap before, between and after make 2 * 4 + 1 = 9. The five tags and
    // the custom one need two tag rows; each takes four grid rows and two of gap, and one gap row
    // leads, so 2 * 6 + 1 = 13.
    EXPECT_EQ(form.TagColCount(), 9);
    EXPECT_EQ(form.TagRowCount(), 13);
    const TNPSTagList& list = form.Data.Positive;
    const struct {
        int column;
        int row;
        const TNPSTag* tag;
    } cases[] = {
        {1, 1, list.GetTag(0)}, {1, 4, list.GetTag(0)}, {3, 2, list.GetTag(1)},
        {7, 3, list.GetTag(3)}, {1, 7, list.GetTag(4)}, {3, 10, list.GetTag(5)},
        {1, 0, nullptr},        {1, 5, nullptr},        {1, 6, nullptr},
        {2, 2, nullptr},        {5, 7, nullptr},        {0, 1, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.column) + "," + std::to_string(row.row));
        EXPECT_EQ(form.TagAt(row.column, row.row), row.tag);
    }
    NPSRecordingSite site(form);
    // Setting the score on the data did not move the form to the tags page, so this click must
    // change nothing. The score click and its timer below make the move.
    form.clickTag(3, 2);
    EXPECT_EQ(site.repaints, 0) << "not on the tags page yet";
    form.clickScore(9);
    site.fire();
    form.clickTag(3, 2);
    EXPECT_TRUE(list.GetTag(1)->Selected);
    EXPECT_EQ(form.TagColor(*list.GetTag(1)), 0x80FF80);
    // Another grid row of the same tag, so the click switches it off again: a tag reacts over its
    // whole height.
    form.clickTag(3, 3);
    EXPECT_FALSE(list.GetTag(1)->Selected);
    EXPECT_EQ(form.TagColor(*list.GetTag(1)), clWhite);
}

TEST_F(NPSTest, TheScoreGridShowsTheNumbersCaptionsAndTheChosenCircle) {
    TfrmNPS form;
    EXPECT_EQ(form.ScoreText(1, 1), "1");
    EXPECT_EQ(form.ScoreText(10, 1), "10");
    EXPECT_EQ(form.ScoreText(11, 1), "");
    EXPECT_EQ(form.ScoreText(1, 4), "Not at all likely");
    EXPECT_EQ(form.ScoreText(7, 4), "Extremely likely");
    NPSRecordingSite site(form);
    // The circles run from 1 to 10. A click on the columns beside them must start no timer, or the
    // form would move on without a valid score.
    form.clickScore(0);
    form.clickScore(11);
    EXPECT_TRUE(site.intervals.empty()) << "outside the circles";
    form.clickScore(4);
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(form.CircleColor(column), column == 4 ? 0x800000u : clWhite) << column;
    // The page changes when the timer fires, not on the click, so the chosen circle can be seen
    // first.
    EXPECT_EQ(site.intervals, std::vector<int>{200});
    EXPECT_EQ(form.Page(), NPSPage::Score) << "until the timer fires";
    site.fire();
    EXPECT_EQ(form.Page(), NPSPage::Tags);
    EXPECT_EQ(form.Data.SelList(), &form.Data.Negative);
}

TEST_F(NPSTest, OnlyTheCustomTagLeadsToTheCustomPageAndPostsNoTagIDs) {
    TfrmNPS form;
    form.Data.Connect = connect.get();
    ASSERT_TRUE(form.Initialise());
    NPSRecordingSite site(form);
    form.clickScore(6);
    site.fire();
    // Column 5 is the third tag column, index 2, which is the custom tag after the two negative
    // ones.
    form.clickTag(5, 1);
    ASSERT_TRUE(form.Data.Negative.GetTag(2)->Selected);
    EXPECT_TRUE(form.Data.AnyCustom());
    form.clickTagsOK();
    EXPECT_EQ(form.Page(), NPSPage::Custom);
    // With the custom tag selected, OK only opens the text page. The response waits for the text,
    // otherwise it would go out without the comment.
    EXPECT_TRUE(requestsTo("/nps/responses").empty());
    form.clickCustomOK({"More reports please", "exports"});
    // The lines are joined as comma text, which quotes an item containing blanks. The upload then
    // removes the quotes, so the posted comment reads: More reports please,exports.
    EXPECT_EQ(form.Data.Comment, "\"More reports please\",exports");
    EXPECT_EQ(site.pages,
              (std::vector<NPSPage>{NPSPage::Tags, NPSPage::Custom, NPSPage::ThankYou}));
    const std::vector<StandInRequest> posted = requestsTo("/nps/responses");
    ASSERT_EQ(posted.size(), 1u) << "posted while the thank-you page shows";
    EXPECT_EQ(posted[0].Body, responseBody(6, "More reports please,exports", "[]"));
    // The status turns to npOK only when the 2000 millisecond timer fires, although the response
    // has already been posted by then.
    EXPECT_EQ(form.Status, TNPSSTatus::npError);
    EXPECT_EQ(site.intervals, (std::vector<int>{200, 2000}));
    site.fire();
    EXPECT_EQ(form.Status, TNPSSTatus::npOK);
    EXPECT_EQ(site.closes, 1);
}

TEST_F(NPSTest, OKWithoutTheCustomTagFinishesAndAFailedPostStillCloses) {
    server.Route(
        {"POST", std::string("/nps/responses?code=") + NPSResponsesKeyText, 500, {}, "down"});
    TfrmNPS form;
    form.Data.Connect = connect.get();
    ASSERT_TRUE(form.Initialise());
    NPSRecordingSite site(form);
    form.clickScore(7);
    site.fire();
    // Column 3 is index 1 of the positive list, the tag with ID 12 in the body below.
    form.clickTag(3, 1);
    form.clickTagsOK();
    EXPECT_EQ(form.Page(), NPSPage::ThankYou);
    const std::vector<StandInRequest> posted = requestsTo("/nps/responses");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Body, responseBody(7, "", "[12]"));
    site.fire();
    // The user sees the same ending whether or not the service took the response: the 500 changes
    // neither the status nor the closing.
    EXPECT_EQ(form.Status, TNPSSTatus::npOK);
    EXPECT_EQ(site.closes, 1);
}

TEST_F(NPSTest, ClosingsCountToTenAndTheEleventhShowsTheSurvey) {
    for (int closing = 1; closing <= 10; ++closing) {
        // Each run stands for one closing of the program. Up to ten it only raises the stored
        // count, without a request.
        run([](TfrmNPS&, NPSRecordingSite&) {});
        EXPECT_EQ(settings().GetAsInt("NPSSessionCount"), closing);
    }
    EXPECT_EQ(showings, 0);
    EXPECT_TRUE(server.Requests().empty()) << "counting asks nothing";
    run([](TfrmNPS& form, NPSRecordingSite&) { form.clickLater(); });
    EXPECT_EQ(showings, 1);
    // Later sets the count back to 5, not to 0, so five closings bring it to 10 again and the
    // sixth shows the survey.
    EXPECT_EQ(settings().GetAsInt("NPSSessionCount"), 5);
    for (int closing = 1; closing <= 5; ++closing) run([](TfrmNPS&, NPSRecordingSite&) {});
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(settings().GetAsInt("NPSSessionCount"), 10);
    run([](TfrmNPS& form, NPSRecordingSite& site) {
        form.clickScore(9);
        site.fire();
        form.clickTagsOK();
        site.fire();
    });
    EXPECT_EQ(showings, 2) << "the sixth closing after Later";
    // The date is stored as a whole day; DateOf drops the time. The check that follows depends on
    // it: a further closing within 365 days shows nothing.
    EXPECT_EQ(settings().GetAsInt("NPSLastDate"), DateOf(EncodeDateTime(2020, 3, 5, 0, 0, 0, 0)));
    run([](TfrmNPS&, NPSRecordingSite&) {});
    EXPECT_EQ(showings, 2) << "within 365 days of the answer";
    EXPECT_FALSE(settings().GetAsBool("NPSBlocked"));
}

TEST_F(NPSTest, DontAskAgainPostsTheDeferralAndBlocksTheSurvey) {
    // A stored count of 10 makes the very next closing the one that shows the survey.
    settings().SetAsInt("NPSSessionCount", 10);
    run([](TfrmNPS& form, NPSRecordingSite& site) {
        form.clickNever();
        // Closes straight away, without the thank-you page's timer.
        EXPECT_EQ(site.closes, 1);
    });
    EXPECT_EQ(showings, 1);
    EXPECT_TRUE(settings().GetAsBool("NPSBlocked"));
    EXPECT_EQ(requestsTo("/nps/deferrals").size(), 1u);
    run([](TfrmNPS&, NPSRecordingSite&) {});
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(settings().GetAsInt("NPSSessionCount"), 10) << "blocked: not even counted";
}

TEST_F(NPSTest, NoTagsOrOfflineShowsNothingAndStoresNothing) {
    const struct {
        const char* name;
        bool isOffline;
        int status;
    } cases[] = {{"offline", true, 200}, {"the tags request fails", false, 503}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        settings().SetAsInt("NPSSessionCount", 10);
        connect->SetOffline(row.isOffline);
        server.Route(
            {"GET", std::string("/nps/tags?code=") + NPSTagsKeyText, row.status, {}, "[]"});
        const std::size_t before = server.Requests().size();
        run([](TfrmNPS&, NPSRecordingSite&) {});
        EXPECT_EQ(showings, 0);
        // The count stays at 10, so the survey is still due and the next closing can try again.
        EXPECT_EQ(settings().GetAsInt("NPSSessionCount"), 10);
        EXPECT_EQ(settings().GetAsInt("NPSLastDate"), 0);
        EXPECT_FALSE(settings().GetAsBool("NPSBlocked"));
        // Offline is noticed before any request. In the other row the tags request goes out once,
        // fails, and is not repeated.
        EXPECT_EQ(server.Requests().size(), before + (row.isOffline ? 0u : 1u));
    }
}

TEST_F(NPSTest, TheDiagnosticShowsAtOnceAndStoresNothing) {
    settings().SetAsBool("NPSBlocked", true);
    int shown = 0;
    // The diagnostic passes over both the block and the closing count. Later would set the count
    // to 5 in a normal run; here it must stay at 0.
    TfrmNPS::RunDiagnostic(*connect, [this, &shown](TfrmNPS& form) {
        ++shown;
        EXPECT_EQ(form.Data.Connect, connect.get());
        form.clickLater();
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(settings().GetAsInt("NPSSessionCount"), 0);
    EXPECT_TRUE(settings().GetAsBool("NPSBlocked"));
    connect->SetOffline(true);
    TfrmNPS::RunDiagnostic(*connect, [&shown](TfrmNPS&) { ++shown; });
    EXPECT_EQ(shown, 1) << "offline nothing is shown";
}

}  // namespace
}  // namespace verdane::test
