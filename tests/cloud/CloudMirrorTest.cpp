// The mirror of the user's cloud account: farms, folders and models, their stored forms and
// the rules they answer by.
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "farm/Farm.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using Names = std::vector<std::string>;

// The model lives in the folder's own list, so the reference holds only while the folder lives and
// the model stays in it. Tests keep such references across further additions. With the default ID
// of 0 a model has no number from the server yet.
TCloudModel& addModel(TCloudFolder& folder, const std::string& name, std::int32_t id = 0) {
    TCloudModel& model = *folder.Models().Add();
    model.SetName(name);
    model.SetID(id);
    return model;
}

// Names come out in list order, so one comparison checks both which folders exist and how they are
// arranged.
Names folderNames(const TCloudFolderList& folders) {
    Names names;
    for (int i = 0; i < folders.Count(); ++i) names.push_back(folders.GetFolder(i)->Name());
    return names;
}

// Taken after each Sort, so that a comparison shows the order of the list itself.
Names farmNames(const TCloudFarmList& farms) {
    Names names;
    for (int i = 0; i < farms.Count(); ++i) names.push_back(farms.GetFarm(i)->Name());
    return names;
}

TEST(CloudModel, ContentionCopiesEndInTwoDigitsAndABracket) {
    struct Row {
        const char* name;
        bool isContention;
    };
    // Each false row breaks one part of the pattern: "Plan (draft)" has the brackets but no digits
    // at the end, "Plan 2020" has digits but no bracket, and "Plan 12)" ends correctly but never
    // opens the bracket. "(12)" shows that nothing has to stand before the bracket or between it
    // and the digits.
    const Row rows[] = {
        {"Plan (JS 12/03/20)", true}, {"A (x 99)", true},  {"(12)", true}, {"Plan (draft)", false},
        {"Plan 2020", false},         {"Plan 12)", false}, {"12)", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TCloudModel model(nullptr);
        model.SetName(row.name);
        EXPECT_EQ(model.IsContention(), row.isContention);
    }
}

TEST(CloudModel, AMonitoringModelStoredAsActualReadsMonitoring) {
    TCloudFolder folder(nullptr);
    TCloudModel& actual = addModel(folder, "Actual");
    // The flag is set after the name, so the name that is read has to follow from the two together
    // and cannot be settled when the name is stored.
    actual.SetIsMonitoring(true);
    TCloudModel& season = addModel(folder, "Season 2020");
    season.SetIsMonitoring(true);
    TCloudModel& plain = addModel(folder, "Actual");
    EXPECT_EQ(actual.Name(), "Monitoring");
    EXPECT_EQ(season.Name(), "Season 2020");
    EXPECT_EQ(plain.Name(), "Actual");
    // The lookup goes by the name as it reads, not as it was stored: "Monitoring" finds the model
    // that was given the name "Actual".
    EXPECT_EQ(folder.Models().FindByName("Monitoring"), &actual);
    // The two models were given the same name, so only the monitoring flag can make one of them
    // undeletable.
    EXPECT_FALSE(actual.CanDelete());
    EXPECT_TRUE(plain.CanDelete());
}

TEST(CloudModel, NamesCaptionsAndLocks) {
    TCloudFarmList farms(nullptr);
    TCloudFarm& farm = *farms.Add();
    farm.SetName("Hill");
    TCloudFolder& folder = *farm.Folders().Add();
    TCloudModel& model = addModel(folder, "Plan", 4411);
    // The long form puts the ID and "::" before the farm and model names. The second form leaves
    // the ID out, and the log form sets all three in square brackets.
    EXPECT_EQ(model.PseudoFileName(), "4411::Hill | Plan");
    EXPECT_EQ(model.PseudoFileName1(), "Hill | Plan");
    EXPECT_EQ(model.LogName(), "[4411 | Hill | Plan]");
    EXPECT_EQ(model.LockCaption(), "Unlocked");

    model.SetLocked(true);
    // A lock held under someone else's ID. Lock must not take it over, so below the ID stays 17
    // and no change is left to send.
    model.SetLockID(17);
    model.SetLockName("Smith & Co");
    EXPECT_TRUE(model.LockedByOther());
    // The ampersand is doubled because a single one in a Windows caption marks the shortcut letter
    // and would not be shown.
    EXPECT_EQ(model.LockCaption(), "Locked by Smith && Co");
    model.Lock();  // locked by another: nothing changes
    EXPECT_EQ(model.LockID(), 17);
    EXPECT_FALSE(model.LockChanged());

    TCloudModel& mine = addModel(folder, "Base", 12);
    mine.Unlock();  // not locked: nothing changes
    EXPECT_FALSE(mine.LockChanged());
    mine.Lock();
    EXPECT_TRUE(mine.LockedByMe());
    EXPECT_EQ(mine.LockName(), "me");
    EXPECT_EQ(mine.LockCaption(), "Locked by you");
    EXPECT_TRUE(mine.Modified());
    // Lock has already raised the flag. Clearing it here means that the check after Unlock can
    // only pass if Unlock raises it again.
    mine.SetLockChanged(false);
    mine.Unlock();
    EXPECT_FALSE(mine.Locked());
    EXPECT_TRUE(mine.LockChanged());
    // Unlocking resets the holder to -1. That ID alone does not mean a lock: the round trip test
    // below pairs -1 with the locked flag and reads the model as locked by me.
    EXPECT_EQ(mine.LockID(), -1);

    // Renaming to the name it already has is no change, so nothing is marked for the server.
    mine.Rename("Base");
    EXPECT_FALSE(mine.Renamed());
    mine.Rename("Base 2");
    EXPECT_TRUE(mine.Renamed());
}

TEST(CloudModelList, UniqueNamesSortAndMarkedRemoval) {
    TCloudFolder folder(nullptr);
    addModel(folder, "Scenario", 1);
    addModel(folder, "Scenario 2", 2);
    // A taken name gets the first free number. "Scenario" is in use and "Scenario 1" is not, so
    // the gap is filled although "Scenario 2" exists. A free name such as "Plan" comes back as it
    // is.
    EXPECT_EQ(folder.Models().UniqueName("Scenario"), "Scenario 1");
    EXPECT_EQ(folder.Models().UniqueName("Plan"), "Plan");
    addModel(folder, "Base", 3);
    addModel(folder, "base", 4);
    folder.Models().Sort();
    Names sorted;
    for (int i = 0; i < folder.Models().Count(); ++i)
        sorted.push_back(folder.Models().GetModel(i)->Name());
    // Model names sort with case counted: capitals precede small letters, so "base" lands after
    // "Scenario 2". Folders and farms below are ordered by other rules.
    EXPECT_EQ(sorted, (Names{"Base", "Scenario", "Scenario 2", "base"}));

    for (int i = 0; i < folder.Models().Count(); ++i) folder.Models().GetModel(i)->Marked = 1;
    // A model still to be created on the server is not known there, so its mark must not remove
    // it. All four are marked, and only ID 4 survives.
    folder.Models().FindByID(4)->SetCreated(true);
    folder.Models().DeleteMarked();
    ASSERT_EQ(folder.Models().Count(), 1);
    EXPECT_EQ(folder.Models().GetModel(0)->ID(), 4);
}

TEST(CloudFolderList, ReservedFoldersLeadThenNamesUpperCased) {
    TCloudFolderList folders(nullptr);
    // The names arrive out of order and no Sort is called, so adding a folder has to keep the list
    // arranged by itself.
    for (const char* name : {"Zeta", "Scenarios", "Plans", "alpha", "Monitoring"})
        folders.FindOrCreateByName(name);
    // The reserved names come first although "alpha" precedes them in the alphabet. The rest
    // compare as upper case, ALPHA before ZETA; by plain character codes "Zeta" would lead.
    EXPECT_EQ(folderNames(folders), (Names{"Monitoring", "Plans", "Scenarios", "alpha", "Zeta"}));
    EXPECT_TRUE(folders.GetFolder(0)->Expanded());
    EXPECT_FALSE(folders.GetFolder(1)->Expanded());

    TCloudFolderList reserved(nullptr);
    reserved.EnsureReservedFoldersExist();
    EXPECT_EQ(folderNames(reserved),
              (Names{"Monitoring", "Plans", "Previous Seasons Actuals", "Scenarios"}));
    // A folder named "Trials" takes the place of "Scenarios": with it present, only the other
    // three reserved folders are added.
    TCloudFolderList trials(nullptr);
    trials.FindOrCreateByName("Trials");
    trials.EnsureReservedFoldersExist();
    EXPECT_EQ(folderNames(trials),
              (Names{"Monitoring", "Plans", "Previous Seasons Actuals", "Trials"}));
}

TEST(CloudFolderList, APrivateFolderCarriesTheServersPrefix) {
    TCloudFolderList folders(nullptr);
    // The server's name starts with a backslash and a C. The prefix becomes the private flag and
    // is cut from Name, and DBName puts it back, so the server sees the same text again.
    TCloudFolder& review = *folders.FindOrCreateByDBName("\\CReview");
    EXPECT_TRUE(review.IsPrivate());
    EXPECT_EQ(review.Name(), "Review");
    EXPECT_EQ(review.DBName(), "\\CReview");
    EXPECT_EQ(review.Caption(), "Review (Consultants Only)");
    EXPECT_EQ(review.Color(), RGB(255, 128, 128));
    TCloudFolder& open = *folders.FindOrCreateByDBName("Review");
    // A private and an open folder may share a visible name. The lookup has to compare the privacy
    // too, or models would end up in the wrong one of the two.
    EXPECT_NE(&open, &review);
    EXPECT_FALSE(open.IsPrivate());
    EXPECT_EQ(folders.FindOrCreateByDBName("\\CReview"), &review);

    // Names are cut to 99 characters, and the prefix does not use up that room: 2 + 120 characters
    // come in and 99 of the 120 remain.
    const std::string longName(120, 'x');
    EXPECT_EQ(folders.FindOrCreateByDBName("\\C" + longName)->Name(), std::string(99, 'x'));
}

TEST(CloudFolder, CountsRenamesAndSpares) {
    TCloudFolderList folders(nullptr);
    TCloudFolder& plans = *folders.FindOrCreateByName("Plans");
    addModel(plans, "A");
    addModel(plans, "B").Delete();
    addModel(plans, "C").Visible = 0;
    // Three models are in the folder, but B is deleted and C is not visible, which leaves one to
    // count.
    EXPECT_EQ(plans.CaptionWithCount(), "Plans (1)");

    plans.Rename("Plans");
    EXPECT_FALSE(plans.Models().GetModel(0)->Moved());
    // The privacy is part of the folder name that goes out with each model's metadata, so changing
    // it has to mark every model as moved, the deleted and the invisible one included. Renaming to
    // the same name marks none.
    plans.ChangePrivacy(true);
    for (int i = 0; i < plans.Models().Count(); ++i)
        EXPECT_TRUE(plans.Models().GetModel(i)->Moved());

    // Of two empty namesakes the first goes; an empty folder without one stays.
    TCloudFolder& first = *folders.Add();
    first.SetName("Spare");
    folders.Add()->SetName("Spare");
    folders.Add()->SetName("Alone");
    folders.DeleteSpares();
    // "Plans" stays because it holds models, and "Alone" stays because no other folder has its
    // name.
    EXPECT_EQ(folderNames(folders), (Names{"Plans", "Spare", "Alone"}));
}

TEST(CloudFarm, RegionsPriceCodesAndRoles) {
    TCloudFarm listed(nullptr);
    listed.SetID(7480);
    listed.SetIsDairy(false);
    listed.SetRegionID(2);
    listed.SetDistrictID(5);
    // Region and district do not read back as they were stored here: 2 and 5 become 11 and 0. The
    // region code follows from the values read, 11 * 100 + 0 = 1100.
    EXPECT_EQ(listed.RegionID(), 11);
    EXPECT_EQ(listed.DistrictID(), 0);
    EXPECT_EQ(listed.RegionCode(), 1100);
    EXPECT_EQ(listed.PriceFileCode(), 5);

    struct Row {
        const char* name;
        bool isDairy;
        bool isZoZoder;
        std::int32_t stored;
        std::int32_t region;
        std::int32_t district;
        std::int32_t code;
        std::int32_t regionCode;
    };
    // A stored price code other than 0 wins, so 7 beats the dairy default. With 0 stored, dairy
    // gives 3 even when isZoZoder is also set, isZoZoder alone gives 2, and neither gives 1. The
    // region code is region * 100 + district, as in 12 * 100 + 3 = 1203.
    const Row rows[] = {{"dairy", true, true, 0, 11, 0, 3, 1100},
                        {"stored", true, false, 7, 12, 3, 7, 1203},
                        {"ZoZoder", false, true, 0, 12, 0, 2, 1200},
                        {"other", false, false, 0, 4, 1, 1, 401}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TCloudFarm farm(nullptr);
        farm.SetIsDairy(row.isDairy);
        farm.SetIsZoZoder(row.isZoZoder);
        farm.SetPriceFileCode(row.stored);
        farm.SetRegionID(row.region);
        farm.SetDistrictID(row.district);
        EXPECT_EQ(farm.PriceFileCode(), row.code);
        EXPECT_EQ(farm.RegionCode(), row.regionCode);
    }

    TCloudFarm farm(nullptr);
    // Role 3 is read-only even on an active farm. An unknown role such as 9 shows as "?" and does
    // not restrict, but deactivating makes the farm read-only whatever the role.
    farm.SetUserRole(3);
    farm.SetActive(true);
    EXPECT_EQ(farm.RoleName(), "Associate");
    EXPECT_TRUE(farm.ReadOnly());
    farm.SetUserRole(9);
    EXPECT_EQ(farm.RoleName(), "?");
    EXPECT_FALSE(farm.ReadOnly());
    farm.DeActivate();
    EXPECT_TRUE(farm.ReadOnly());
    EXPECT_TRUE(farm.Deactivated());
}

TEST(CloudFarm, StatusComesFromTheMonitoringModelsCurrentVersion) {
    TCloudFarm farm(nullptr);
    farm.SetActive(true);
    // With no monitoring model there is no version to take a status from, so the text falls back
    // to a fixed phrase and the ID to -1.
    EXPECT_EQ(farm.StatusAsString(), "Analysis only");
    EXPECT_EQ(farm.StatusID(), -1);
    TCloudFolder& monitoring = *farm.Folders().FindOrCreateByName("Monitoring");
    TCloudModel& model = addModel(monitoring, "Actual");
    model.SetIsMonitoring(true);
    // No file has been added to this model, yet Current gives one that can be filled in.
    TCloudFile& file = *model.Files().Current();
    file.SetStatusID(12);
    // The month code is year * 100 + month, so 202012 is December 2020.
    file.SetMonthCode(202012);
    EXPECT_EQ(farm.MonitoringModel(), &model);
    EXPECT_EQ(farm.StatusAsString(), "Reviewed");
    EXPECT_EQ(farm.StatusMonth(), 202012);
    EXPECT_EQ(farm.MonthAsString(), "Dec 20");
    // The file still holds status 12, but the farm's own inactive state is looked at first.
    farm.SetActive(false);
    EXPECT_EQ(farm.StatusAsString(), "Inactive");
}

TEST(CloudFarm, AFarmFileMayGoIntoACloudFarmOfASimilarName) {
    struct Row {
        const char* local;
        const char* cloud;
        bool isCompatible;
    };
    // Case and spaces do not count, and the cloud name may be longer: "Smith Farm" matches the
    // start of "SMITHFARM Ltd". Being equal is not enough, as the pair "Farm" and "Farm" is
    // refused.
    const Row rows[] = {{"Smith Farm", "SMITHFARM Ltd", true},
                        {"Farm", "Farm", false},
                        {"Hill Farm", "Valley", false},
                        {"Hill", "Hill Top Farm", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.local);
        TFarm local(nullptr);
        local.SetName(row.local);
        TCloudFarm cloud(nullptr);
        cloud.SetName(row.cloud);
        std::string message;
        EXPECT_EQ(cloud.VdnFileCompatible(local, message), row.isCompatible);
        // The message is checked only on a refusal, and it quotes both names as they were entered,
        // not as they were compared.
        if (!row.isCompatible) {
            EXPECT_EQ(message, std::string("farm names are not the same: ") + row.local + " vs " +
                                   row.cloud);
        }
    }
}

TEST(CloudFarm, TheNewIDFollowsTheFirstFarmsInTheLocationLine) {
    struct Row {
        std::vector<std::string> lines;
        std::int32_t id;
    };
    // Digits are gathered from the rest of the line after "farms/" and other characters are passed
    // over, so "12/x4" gives 124. The line has to begin with the header's name, which rules out
    // "X-Location". No digits, no "farms/" or a number above 2147483647 gives -1.
    const Row rows[] = {{{"HTTP/1.1 201 Created", "Location: farms/123"}, 123},
                        {{"Location: farms/12/x4"}, 124},
                        {{"Location: https://host/api/farms/77"}, 77},
                        {{"Location: other/5"}, -1},
                        {{"Location: farms/none"}, -1},
                        {{"X-Location: farms/9"}, -1},
                        {{"Location: farms/99999999999"}, -1}};
    for (const Row& row : rows) {
        // back() needs at least one line, so a row with an empty list cannot be added here.
        SCOPED_TRACE(row.lines.back());
        EXPECT_EQ(TCloudFarm::IDFromLocation(row.lines), row.id);
    }
}

TEST(CloudFarmList, LookupsUniqueNamesAndNaturalSort) {
    TCloudFarmList farms(nullptr);
    // The return type is written out because a lambda would otherwise return the farm by value,
    // and the tests below compare addresses within the list.
    const auto add = [&](const std::string& name, std::int32_t id, bool isActive) -> TCloudFarm& {
        TCloudFarm& farm = *farms.Add();
        farm.SetName(name);
        farm.SetID(id);
        farm.SetActive(isActive);
        return farm;
    };
    TCloudFarm& inactiveHome = add("Home", 1, false);
    TCloudFarm& home = add("Home", 2, true);
    add("New Farm", 3, false);
    add("New Farm 1", 4, true);
    // Of two farms with the same name the active one is found, although the inactive one was added
    // first. A lookup by ID makes no such choice.
    EXPECT_EQ(farms.FindByName("Home"), &home);
    EXPECT_EQ(farms.FindByID(1), &inactiveHome);
    // Inactive farms keep their names taken: "New Farm" belongs to one and "New Farm 1" is in use
    // as well, so 2 is the first free number.
    EXPECT_EQ(farms.UniqueName("New Farm"), "New Farm 2");
    EXPECT_EQ(farms.UniqueName("Other"), "Other");
    EXPECT_EQ(farms.FindOrCreateByID(9)->ID(), 9);
    // Four farms were added above, and looking for the unknown ID 9 added the fifth.
    EXPECT_EQ(farms.Count(), 5);

    TCloudFarmList sorted(nullptr);
    for (const char* name : {"Farm 10", "farm 3", "Farm 2", "Farm 3"}) sorted.Add()->SetName(name);
    sorted.Sort();
    // Digits compare as numbers, so 10 follows 3. Names that differ only in case are kept apart by
    // a second comparison that puts the capital first.
    EXPECT_EQ(farmNames(sorted), (Names{"Farm 2", "Farm 3", "farm 3", "Farm 10"}));
    sorted.SortReverse = true;
    sorted.Sort();
    // The reverse order is an exact mirror, and the pair that differs only in case is turned round
    // too.
    EXPECT_EQ(farmNames(sorted), (Names{"Farm 10", "farm 3", "Farm 3", "Farm 2"}));
}

TEST(CloudFarmList, SelectionsAndTheVisibilityOfSeveralSelectedFarms) {
    TCloudFarmList farms(nullptr);
    TCloudFarm& first = *farms.Add();
    first.SetID(5);
    TCloudFarm& second = *farms.Add();
    second.SetID(6);
    TCloudFolder& scenarios = *first.Folders().FindOrCreateByName("Scenarios");
    TCloudModel& shared = addModel(scenarios, "Base", 50);
    TCloudModel& own = addModel(scenarios, "Only here", 51);
    TCloudFolder& plans = *first.Folders().FindOrCreateByName("Plans");
    TCloudModel& plan = addModel(plans, "Plan", 52);
    // The second farm has the same folder and model names under another ID, 60 against 50, so what
    // the farms share can only be found by name.
    addModel(*second.Folders().FindOrCreateByName("Scenarios"), "Base", 60);

    // The entry that is not a number is dropped. The text read back follows the order of the list,
    // not the order given.
    farms.SetSelFarms("6,5,x");
    EXPECT_EQ(farms.SelCount(), 2);
    EXPECT_EQ(farms.SelFarms(), "5,6");
    // Visibility is worked out on request, not when the selection changes, so it has to be called
    // after each change. With two farms selected, only folders and models that both have stay
    // visible: "Plans" and "Only here" are missing from the second.
    farms.UpdateVisibility();
    EXPECT_EQ(plans.Visible, 0);
    EXPECT_EQ(plan.Visible, 0);
    EXPECT_EQ(scenarios.Visible, 1);
    EXPECT_EQ(shared.Visible, 1);
    EXPECT_EQ(own.Visible, 0);

    first.SelectExclusively();
    EXPECT_EQ(farms.SelFarms(), "5");
    farms.UpdateVisibility();
    EXPECT_EQ(plans.Visible, 1);
    EXPECT_EQ(own.Visible, 1);
    // Models can be selected across farms: 60 belongs to the second farm, which is no longer
    // selected itself.
    farms.SetSelModels("52,60");
    EXPECT_EQ(farms.SelModels(), "52,60");
    EXPECT_FALSE(farms.SelectionIsReadOnly("Plans", "Plan"));
}

TEST(CloudFarmList, TheMergesMarksDropWhatTheServerNoLongerLists) {
    TCloudFarmList farms(nullptr);
    TCloudFarm& gone = *farms.Add();
    gone.SetID(1);
    TCloudFarm& keptByModel = *farms.Add();
    keptByModel.SetID(2);
    TCloudFolder& folder = *keptByModel.Folders().FindOrCreateByName("Scenarios");
    TCloudModel& local = addModel(folder, "Local", 0);
    local.SetCreated(true);
    TCloudFarm& created = *farms.Add();
    created.SetID(3);
    created.SetNewlyCreated(true);
    // A merge marks everything, clears the mark on what the server lists and then deletes what is
    // still marked. Nothing is listed here, so only the exceptions can survive.
    farms.MarkAllFarms();
    farms.MarkAllModels();
    EXPECT_EQ(local.Marked, 0);
    // Farm 1 goes. Farm 2 is marked as well but stays because it holds a model not yet on the
    // server, which would be lost with it. Farm 3 stays as newly created.
    farms.DeleteMarkedFarms();
    farms.DeleteMarkedModels();
    ASSERT_EQ(farms.Count(), 2);
    EXPECT_EQ(farms.GetFarm(0)->ID(), 2);
    EXPECT_EQ(farms.GetFarm(1)->ID(), 3);
    EXPECT_EQ(folder.Models().Count(), 1);
    EXPECT_EQ(farms.CreatedCount(), 1);
    EXPECT_EQ(farms.CreatedModelCount(), 1);
}

TEST(CloudMirror, EveryClassRoundTripsInTheTaggedAndLegacyForms) {
    TCloudFarmList farms(nullptr);
    TCloudFarm& farm = *farms.Add();
    farm.SetID(4411);
    farm.SetName("Hill & Dale");
    farm.SetPriceFileCode(4);
    farm.SetRegionID(12);
    farm.SetDistrictID(3);
    farm.SetEstArea(250.5f);
    farm.SetActive(true);
    farm.SetCreatedBy(77);
    // The date values have fractions of a half and a quarter day, which a double holds exactly, so
    // no rounding can blur the comparison.
    farm.CreatedOn().SetValue(46000.5);
    farm.SetSelected(true);
    TCloudFolder& folder = *farm.Folders().FindOrCreateByDBName("\\CReview");
    folder.SetIsHidden(true);
    TCloudModel& model = addModel(folder, "Plan", 99);
    model.SetLocked(true);
    // An ID of -1 on a locked model means my own lock, and both forms must bring it back as such.
    model.SetLockID(-1);
    model.SetSelected(true);
    model.ServerDate().Source().SetValue(46001.25);
    TCloudFile& file = *model.Files().Add();
    file.SetFileName("012345678012");
    file.SetStatusID(11);
    file.SetMonthCode(202612);
    file.SetModifiedName("Jo Bloggs");

    // A failed ASSERT leaves only this lambda, which is why it returns nothing. The loop below
    // then goes on.
    const auto check = [](TCloudFarmList& read, bool isLegacy) {
        ASSERT_EQ(read.Count(), 1);
        TCloudFarm& f = *read.GetFarm(0);
        EXPECT_EQ(f.ID(), 4411);
        EXPECT_EQ(f.Name(), "Hill & Dale");
        EXPECT_EQ(f.PriceFileCode(), 4);
        EXPECT_EQ(f.RegionCode(), 1203);
        EXPECT_FLOAT_EQ(f.EstArea(), 250.5f);
        EXPECT_TRUE(f.Active());
        EXPECT_EQ(f.CreatedBy(), 77);
        EXPECT_DOUBLE_EQ(f.CreatedOn().Value(), 46000.5);
        // The legacy form has no room for the selection, so farms and models come back unselected
        // from it.
        EXPECT_EQ(f.Selected(), !isLegacy);
        ASSERT_EQ(f.Folders().Count(), 1);
        TCloudFolder& d = *f.Folders().GetFolder(0);
        EXPECT_EQ(d.DBName(), "\\CReview");
        EXPECT_TRUE(d.IsHidden());
        ASSERT_EQ(d.Models().Count(), 1);
        TCloudModel& m = *d.Models().GetModel(0);
        EXPECT_EQ(m.ID(), 99);
        EXPECT_TRUE(m.LockedByMe());
        EXPECT_EQ(m.Selected(), !isLegacy);
        EXPECT_DOUBLE_EQ(m.ServerDate().Source().Value(), 46001.25);
        ASSERT_EQ(m.Files().Count(), 1);
        EXPECT_EQ(m.Files().GetFile(0)->FileName(), "012345678012");
        EXPECT_EQ(m.Files().GetFile(0)->StatusID(), 11);
        EXPECT_EQ(m.Files().GetFile(0)->ModifiedInitials(), "JB");
    };
    for (const bool isLegacy : {false, true}) {
        SCOPED_TRACE(isLegacy ? "legacy" : "tagged");
        MemoryStream s;
        if (isLegacy)
            farms.WriteStream(s);
        else
            farms.WriteStream2(s);
        // Reading uses the stream that was just written, so it has to go back to the start first.
        s.Seek(0);
        TCloudFarmList read(nullptr);
        if (isLegacy)
            read.ReadStream(s);
        else
            read.ReadStream2(s);
        // Stopping short of the end would mean that reader and writer disagree about some value,
        // even if all those checked look right.
        EXPECT_EQ(s.Position(), s.Size());
        check(read, isLegacy);
        MemoryStream again;
        if (isLegacy)
            read.WriteStream(again);
        else
            read.WriteStream2(again);
        if (!isLegacy) {
            // Writing again what was read must give the same bytes, which also covers values that
            // the checks above do not name.
            EXPECT_EQ(again.Bytes(), s.Bytes());
        }
    }
}

TEST(CloudFarm, AVersion1000BodyReadsActiveWithoutLaterValues) {
    TCloudFarm farm(nullptr);
    farm.SetID(8);
    farm.SetName("Old");
    farm.SetIsDairy(true);
    MemoryStream s;
    {
        // Version 1000: no active flags, price code, creation date or creator.
        MemoryStream full;
        // The body is written in the current form and then cut short, which works because the
        // later values stand at its end.
        farm.WriteStream(full);
        const std::vector<std::uint8_t>& bytes = full.Bytes();
        // Everything up to the GST number: the last 4 + 1 + 1 + 4 + 4 + 8 + 4 bytes are the
        // later values.
        s.Write(bytes.data(), bytes.size() - (1 + 1 + 4 + 4 + 8 + 4));
    }
    s.Seek(0);
    TCloudFarm read(nullptr);
    // The target starts with other values, so the checks below show that reading resets what an
    // old body lacks and does not leave it alone.
    read.SetPriceFileCode(6);
    read.SetCreatedBy(3);
    read.CreatedOn().SetValue(45000.0);
    {
        // The guard sets the version for this block only, so the reading has to happen inside it.
        // The last check of the test makes sure that the current version is back afterwards.
        const CloudStreamVersionGuard version(1000);
        read.ReadStream(s);
    }
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(read.Name(), "Old");
    // A body without the flags counts as an active farm; otherwise every farm stored in the old
    // form would turn read-only.
    EXPECT_TRUE(read.Active());
    EXPECT_FALSE(read.Deactivated());
    EXPECT_EQ(read.PriceFileCode(), 3);  // none stored: a dairy farm's
    EXPECT_TRUE(read.CreatedOn().IsZero());
    EXPECT_EQ(read.CreatedBy(), 0);
    EXPECT_EQ(CloudStreamVersion(), CurrentCloudStreamVersion);
}

}  // namespace
}  // namespace verdane
