// The new cloud farm and new cloud file dialogs: their fields, their enabling rules, the name
// check against the stand-in cloud store and the choices of farm, folder and name.
#include "screens/17-dialogs/FNewFarm2.h"

#include "../../cloud/CloudConnectFixture.h"
#include "../../farm/FarmTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/dialog/FNewFarmConfirmDlg.h"
#include "farm/FarmContext.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/FNewModel.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

// The name is appended without its blanks: "Hill Top" is looked up as HillTop, which is why the
// routes below use that spelling.
constexpr const char* NewFarmApi = "/cloud/production/api/farms/by-name/";

// A region the list offers that has districts, and one without.
int regionWithDistricts() {
    // The tests choose districts up to index 4 in this region, so a replacement needs at least
    // five entries.
    return 2;
}
int regionWithoutDistricts() {
    // Starts at 1 because 0 is the region ID of a form with nothing chosen.
    for (int code = 1; code < TFarmContext::RegionCount; ++code)
        if (TFarmContext::IncludeRegion(code, true) && TFarmContext::DistrictCount(code) == 0)
            return code;
    return -1;
}
// The form's region field takes a position in its list, not a region code, and the list skips
// codes that are not included, so the two can differ. Gives -1 for a code not listed, the same
// value RegionIndex has when nothing is chosen.
int indexOfRegion(const TfrmNewFarm2& form, int code) {
    for (std::size_t i = 0; i < form.Regions().size(); ++i)
        if (form.Regions()[i].Code == code) return static_cast<int>(i);
    return -1;
}

class NewFarm2Test : public CloudConnectFixture {
protected:
    NewFarm2Test() : server(StandInTls::Trusted) {
        useServer(server);
        cloud = std::make_unique<TCloudData>(nullptr, true);
        cloud->Connect().SetActionLog(&log);
        cloud->Connect().SetUserID(123);
        cloud->Connect().Token = "abc";
        form.Cloud = cloud.get();
        // Takes the place of the confirmation window: notes the name and area it would show, then
        // clicks Continue or Close according to isConfirming. The runner is shared by the whole
        // class of dialogs, not owned by this form.
        TfrmNewFarmConfirmDlg::ShowRunner() = [this](TfrmNewFarmConfirmDlg& dialog) {
            confirmed.push_back(dialog.FarmName + " " + dialog.lblArea());
            if (isConfirming)
                dialog.btnContinueClick();
            else
                dialog.btnCloseClick();
        };
        form.OnClose = [this] { ++closes; };
    }
    // The shared runner captured this fixture, so leaving it set would let a later dialog call
    // into a destroyed object.
    ~NewFarm2Test() override { TfrmNewFarmConfirmDlg::ShowRunner() = nullptr; }
    // Name, region (by code), district and area as the user enters them.
    void fill(const std::string& name, int region, int district, float area) {
        form.edtFarmNameChange(name);
        // The region has to come before the district, because a change of region refills the
        // districts and chooses their first entry.
        form.edtRegionChange(indexOfRegion(form, region));
        form.edtDistrictChange(district);
        form.edtAreaChange(area);
    }
    // The store answers a lookup with the farms of that name: an empty array means the name is
    // free, and one Farm element means it is taken. Pass the name without blanks, as it is
    // requested.
    void answerCount(const std::string& name, const std::string& farms) {
        server.Route(
            {"GET", NewFarmApi + name, 200, {}, "<ArrayOfFarm>" + farms + "</ArrayOfFarm>"});
    }

    CloudStandIn server;
    std::unique_ptr<TCloudData> cloud;
    TfrmNewFarm2 form;
    std::vector<std::string> confirmed;
    bool isConfirming = true;
    int closes = 0;
    std::vector<std::string> messages;
    // Collects the messages instead of showing them. Declared after the list it writes to, so it
    // is destroyed before it.
    NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); }, [] {}};
};

TEST_F(NewFarm2Test, TheRegionListOffersEveryIncludedCodeWithTheUKAndNothingIsChosen) {
    std::vector<int> codes;
    for (const auto& entry : form.Regions()) codes.push_back(entry.Code);
    std::vector<int> expected;
    for (int code = 0; code < TFarmContext::RegionCount; ++code)
        if (TFarmContext::IncludeRegion(code, true)) expected.push_back(code);
    EXPECT_EQ(codes, expected);
    EXPECT_NE(indexOfRegion(form, 11), -1);
    // Nothing chosen is -1 as a position but 0 as a region ID; code that tests for it must use the
    // right one.
    EXPECT_EQ(form.RegionIndex(), -1);
    EXPECT_EQ(form.RegionID(), 0);
    EXPECT_FALSE(form.OKEnabled());
    EXPECT_TRUE(form.IsReal());
}

TEST_F(NewFarm2Test, CreateFarmIsEnabledByTheNameRegionDistrictAndAreaRule) {
    const int noDistricts = regionWithoutDistricts();
    ASSERT_GT(noDistricts, 0);
    struct Row {
        const char* name;
        std::string farmName;
        int region;
        int district;
        float area;
        bool isEnabled;
    };
    // The rows after the first each break or vary one part of the rule. An area of 0.1 ha is just
    // enough and 0.09 is not; district entry 0 does not count as a choice; a region without
    // districts needs none.
    const Row rows[] = {
        {"everything given", "Hill Top", regionWithDistricts(), 2, 0.1f, true},
        {"an area of 0.09 ha", "Hill Top", regionWithDistricts(), 2, 0.09f, false},
        {"a name of spaces", "   ", regionWithDistricts(), 2, 5.0f, false},
        {"the first district entry", "Hill Top", regionWithDistricts(), 0, 5.0f, false},
        {"no region", "Hill Top", 0, -1, 5.0f, false},
        {"a region without districts", "Hill Top", noDistricts, -1, 0.1f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new form for each row, so no field carries over from the row before. It has no cloud
        // data either: the enabling rule depends on the fields alone.
        TfrmNewFarm2 fresh;
        fresh.edtFarmNameChange(row.farmName);
        fresh.edtRegionChange(indexOfRegion(fresh, row.region));
        fresh.edtDistrictChange(row.district);
        fresh.edtAreaChange(row.area);
        EXPECT_EQ(fresh.OKEnabled(), row.isEnabled);
    }
}

TEST_F(NewFarm2Test, ChangingTheRegionRefillsTheDistrictsAndChoosesTheirFirstEntry) {
    const int noDistricts = regionWithoutDistricts();
    const int region = regionWithDistricts();
    fill("Hill Top", region, 3, 10.0f);
    EXPECT_EQ(form.DistrictID(), 3);
    EXPECT_TRUE(form.OKEnabled());
    form.edtRegionChange(indexOfRegion(form, noDistricts));
    EXPECT_FALSE(form.DistrictEnabled());
    EXPECT_TRUE(form.Districts().empty());
    // Name and area survive the change of region, and this region asks for no district, so OK
    // stays enabled.
    EXPECT_TRUE(form.OKEnabled());
    form.edtRegionChange(indexOfRegion(form, region));
    EXPECT_TRUE(form.DistrictEnabled());
    ASSERT_EQ(static_cast<int>(form.Districts().size()), TFarmContext::DistrictCount(region));
    EXPECT_EQ(form.Districts()[1], TFarmContext::DistrictNameByIndex(region, 1));
    EXPECT_EQ(form.DistrictIndex(), 0);
    // Coming back does not restore district 3. The first entry is chosen, which is not an answer,
    // so OK waits for a new choice.
    EXPECT_FALSE(form.OKEnabled());
    // Another change that keeps the region keeps the chosen district.
    form.edtDistrictChange(4);
    form.edtAreaChange(12.0f);
    EXPECT_EQ(form.DistrictID(), 4);
    EXPECT_EQ(form.RegionID(), region);
}

TEST_F(NewFarm2Test, TheNameTakesOnlyBackspaceBlankDigitsAndAsciiLetters) {
    // Backspace arrives as a key like the others, so it has to be accepted or the user could not
    // correct the name.
    for (const char32_t key : {U'\b', U' ', U'0', U'9', U'A', U'Z', U'a', U'z'})
        EXPECT_TRUE(TfrmNewFarm2::NameKeyAccepted(key)) << static_cast<int>(key);
    // The last two are letters outside ASCII. They are refused along with punctuation, Tab and
    // Enter.
    for (const char32_t key : {U'!', U'-', U'.', U'_', U'/', U'\t', U'\r', U'\u00e9', U'\u0101'})
        EXPECT_FALSE(TfrmNewFarm2::NameKeyAccepted(key)) << static_cast<int>(key);
}

TEST_F(NewFarm2Test, TheGSTFieldFollowsTheRealFarmBoxAndTheAnswersAreTrimmed) {
    EXPECT_TRUE(form.GSTEnabled());
    form.edtIsRealChange(false);
    EXPECT_FALSE(form.GSTEnabled());
    EXPECT_FALSE(form.IsReal());
    form.edtIsRealChange(true);
    form.edtGSTNumberChange("  12-345 ");
    form.SetFarmName("  Hill Top ");
    EXPECT_EQ(form.GSTNumber(), "12-345");
    EXPECT_EQ(form.FarmName(), "Hill Top");
    // Only the answers are trimmed; the text in the field keeps the blanks as entered.
    EXPECT_EQ(form.NameText(), "  Hill Top ");
}

TEST_F(NewFarm2Test, ANameTheStoreHoldsOrCannotCountKeepsTheFormOpen) {
    answerCount("HillTop", "<Farm/>");
    // The outer blanks disappear from the message and all blanks from the lookup, so " Hill Top "
    // meets the route for HillTop.
    fill(" Hill Top ", regionWithDistricts(), 2, 10.0f);
    form.btnOKClick();
    server.Route({"GET", std::string(NewFarmApi) + "Broken", 500, {}, "down"});
    // Changes the name alone. The other fields are still valid, so the second click reaches the
    // store again and the server error gives its own message.
    form.edtFarmNameChange("Broken");
    form.btnOKClick();
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "There is already a Verdane farm called Hill Top.\r\rTry adding more "
                            "information to the name (e.g. district or owner) to make it unique.",
                            "Problem creating farm - unable to connect to the server."}));
    // Both failures stop before the confirmation; a name that could not be checked is treated like
    // one that is taken, and the form stays open.
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(form.OK());
}

TEST_F(NewFarm2Test, AFreeNameIsConfirmedClosesAndIsLogged) {
    answerCount("HillTop", "");
    fill("Hill Top", regionWithDistricts(), 2, 10.25f);
    // Declining the confirmation leaves the form open with its fields intact, so the second click
    // runs the lookup and the question again. That is why the same text is recorded twice.
    isConfirming = false;
    form.btnOKClick();
    EXPECT_EQ(closes, 0);
    isConfirming = true;
    form.btnOKClick();
    // 10.25 is shown to one decimal with the half rounded up. The value is exact in binary, so
    // formatting that rounds halves to even would give 10.2 and fail here.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"Hill Top 10.3 ha", "Hill Top 10.3 ha"}));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(form.OK());
    EXPECT_TRUE(messages.empty());
    const std::vector<std::string> lines = logTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "New farm created Hill Top");
}

TEST_F(NewFarm2Test, InTrainingNoQuestionIsAskedOfTheStore) {
    form.Training = true;
    fill("Hill Top", regionWithDistricts(), 2, 10.0f);
    form.btnOKClick();
    // No route was set for the name; training skips the lookup but still asks for confirmation.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(confirmed.size(), 1u);
    EXPECT_TRUE(form.OK());
}

TEST_F(NewFarm2Test, ShowModalRunsTheWindowAndCancelAnswersNo) {
    // With no runner set, ShowModal answers no and does not call OnClose, so the single closing
    // counted below comes from Cancel.
    EXPECT_FALSE(form.ShowModal());
    TfrmNewFarm2::ShowRunner() = [](TfrmNewFarm2& shown) { shown.btnCancelClick(); };
    EXPECT_FALSE(form.ShowModal());
    EXPECT_EQ(closes, 1);
    // The runner is shared by all forms of this type, so it is cleared for the tests that follow.
    TfrmNewFarm2::ShowRunner() = nullptr;
}

// A cloud state of farms with folders, built by name.
class NewModelTest : public ::testing::Test {
protected:
    TCloudFarm& addFarm(const std::string& name) {
        // The tests hold these references while adding more farms, and compare their addresses
        // with the form's list, so the collection must not move its items when it grows.
        TCloudFarm& farm = *cloud.Farms().Add();
        farm.SetName(name);
        farm.SetActive(true);
        return farm;
    }
    TCloudFolder& addFolder(TCloudFarm& farm, const std::string& name) {
        TCloudFolder& folder = *farm.Folders().Add();
        folder.SetName(name);
        return folder;
    }
    static std::vector<std::string> names(const std::vector<TCloudFolder*>& folders) {
        std::vector<std::string> result;
        for (const TCloudFolder* folder : folders) result.push_back(folder->Name());
        return result;
    }

    ScratchSettings settings;
    // Declared before the form, which holds a pointer to it, so the form is destroyed first.
    TCloudData cloud{nullptr, true};
    TfrmNewModel form;
};

TEST_F(NewModelTest, WritableFarmsVisibleFoldersAndAnUnusedName) {
    TCloudFarm& readOnly = addFarm("Inactive");
    readOnly.SetActive(false);
    TCloudFarm& first = addFarm("First");
    TCloudFarm& second = addFarm("Second");
    second.SetSelected(true);
    // Left out of the list although nothing marks it as hidden: a folder of this name is not
    // offered for a new file.
    addFolder(second, "Monitoring");
    TCloudFolder& hidden = addFolder(second, "Hidden");
    hidden.Visible = 0;
    TCloudFolder& plans = addFolder(second, "Plans");
    TCloudFolder& chosen = addFolder(second, "Budgets");
    chosen.SelectedFlag = 1;
    // Takes the default name in the chosen folder, so the form has to propose "New File 1". In
    // Plans, which holds no file, the plain "New File" is free again.
    chosen.Models().Add()->SetName("New File");
    addFolder(first, "Plans");
    form.Cloud = &cloud;
    form.FormShow();
    // Farms that are not active are skipped. The position given to edtFarmChange counts within
    // this shorter list, so 0 means First.
    EXPECT_EQ(form.FFarms(), (std::vector<TCloudFarm*>{&first, &second}));
    EXPECT_EQ(form.SelFarm(), &second);
    EXPECT_EQ(names(form.FFolders()), (std::vector<std::string>{"Plans", "Budgets"}));
    EXPECT_EQ(form.SelFolder(), &chosen);
    EXPECT_EQ(form.SelName(), "New File 1");
    EXPECT_TRUE(form.OKEnabled());
    form.edtFolderChange(0);
    EXPECT_EQ(form.SelFolder(), &plans);
    EXPECT_EQ(form.SelName(), "New File");
    // The first farm has no selected folder: its "Scenarios" is made and chosen, unlisted.
    form.edtFarmChange(0);
    EXPECT_EQ(form.SelFarm(), &first);
    ASSERT_NE(form.SelFolder(), nullptr);
    EXPECT_EQ(form.SelFolder()->Name(), "Scenarios");
    EXPECT_EQ(form.FolderIndex(), -1);
    EXPECT_EQ(names(form.FFolders()), std::vector<std::string>{"Plans"});
    // The new folder really joins the farm, next to Plans. Choosing a farm can therefore alter the
    // cloud data before OK is clicked.
    EXPECT_EQ(first.Folders().Count(), 2);
    form.edtNameChange("  Next year ");
    EXPECT_EQ(form.SelName(), "Next year");
    // The name is judged after trimming, so blanks alone count as empty and OK is disabled.
    form.edtNameChange("   ");
    EXPECT_FALSE(form.OKEnabled());
}

TEST_F(NewModelTest, NoWritableFarmGivesEmptyListsAndADisabledOK) {
    addFarm("Inactive").SetActive(false);
    form.Cloud = &cloud;
    EXPECT_FALSE(form.ShowModal());
    EXPECT_TRUE(form.FFarms().empty());
    EXPECT_TRUE(form.FFolders().empty());
    // Without a writable farm the selection is null and the name empty, so callers must test
    // OKEnabled or SelFarm before using them.
    EXPECT_EQ(form.SelFarm(), nullptr);
    EXPECT_EQ(form.SelName(), "");
    EXPECT_FALSE(form.OKEnabled());
}

TEST_F(NewModelTest, OKAnswersYesThroughTheWindow) {
    addFolder(addFarm("Home"), "Plans");
    form.Cloud = &cloud;
    // The test does not call FormShow itself, so ShowModal has to fill the form before the runner
    // clicks OK; otherwise no name would be proposed.
    TfrmNewModel::ShowRunner() = [](TfrmNewModel& shown) { shown.btnOKClick(); };
    EXPECT_TRUE(form.ShowModal());
    EXPECT_EQ(form.SelName(), "New File");
    TfrmNewModel::ShowRunner() = nullptr;
}

}  // namespace
}  // namespace verdane::test
