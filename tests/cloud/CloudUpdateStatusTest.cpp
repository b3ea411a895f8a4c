// The update-status dialog's state over a monitoring model whose current version is cached.
#include "cloud/dialog/CloudUpdateStatus.h"

#include "CloudMirrorFixture.h"
#include "Common/Calendar.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "platform/rtl/Random.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace verdane::test {
namespace {

constexpr std::int32_t UpdateStatusFarmerRole = 1;
constexpr std::int32_t UpdateStatusConsultantRole = 2;

class CloudUpdateStatusTest : public CloudMirrorFixture {
protected:
    CloudUpdateStatusTest() : seed(5) {
        connect.SetActionLog(&log);
        model = cloudFarm->Folders().FindOrCreateByName("Monitoring")->Models().Add();
        model->SetID(4411);
        model->SetIsMonitoring(true);
    }
    // Caches the current version at the run's third month with the status.
    void cacheVersion(std::int32_t status) {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.Cloud().SetIsMonitoring(true);
        TCalendar& cal = *farm.FarmCal();
        versionMonth = cal.Run()->Months().GetMonth(2)->Code();
        nextMonth = cal.Run()->Months().GetMonth(3)->Code();
        cal.SetCurrent1Code(versionMonth);
        TCloudFile& file = *model->Files().Current();
        ASSERT_TRUE(file.SaveToCache(farm, false));
        ASSERT_EQ(file.MonthCode(), versionMonth);
        file.SetStatusID(status);
    }
    static int indexOf(const TfrmCloudUpdateStatus& form, std::int32_t code) {
        const TMonthList& months = form.Farm()->FarmCal()->Run()->Months();
        for (int i = 0; i < months.Count(); ++i)
            if (months.GetMonth(i)->Code() == code) return i;
        return -1;
    }
    TCloudFile& current() const { return *model->Files().Current(); }

    RandSeedGuard seed;
    TCloudModel* model = nullptr;
    std::int32_t versionMonth = 0;
    std::int32_t nextMonth = 0;
};

TEST_F(CloudUpdateStatusTest, AFarmerCanOnlyMarkTheFileUpdated) {
    cloudFarm->SetUserRole(UpdateStatusFarmerRole);
    cacheVersion(0);
    TfrmCloudUpdateStatus form;
    form.SetModel(model);
    form.FormShow();
    ASSERT_NE(form.Farm(), nullptr);
    EXPECT_FALSE(form.FarmIsOpen());
    EXPECT_EQ(form.lblStatus(), "Ready for update.");
    EXPECT_TRUE(form.lblStatusVisible());
    EXPECT_FALSE(form.edtUpdatedChecked());
    EXPECT_TRUE(form.edtUpdatedEnabled());
    EXPECT_FALSE(form.edtVerifiedEnabled());
    EXPECT_FALSE(form.edtMonthEnabled());
    EXPECT_EQ(form.edtMonthIndex(), indexOf(form, nextMonth));
    EXPECT_EQ(form.edtMonthItems().size(), 12u);

    form.edtUpdatedClick(true);
    EXPECT_FALSE(form.edtVerifiedEnabled());
    EXPECT_FALSE(form.edtMonthEnabled());
    EXPECT_TRUE(form.edtEmailChecked());
    EXPECT_TRUE(form.edtEmailEnabled());
    EXPECT_EQ(form.edtEmailCaption(), "Send email to Consultant");
    form.edtVerifiedClick(true);  // a farmer's click on the disabled box changes no rule
    form.edtUpdatedClick(false);
    EXPECT_FALSE(form.edtVerifiedChecked());
    EXPECT_EQ(form.edtEmailCaption(), "Send email to Farmer");
    EXPECT_FALSE(form.edtEmailEnabled());

    form.edtUpdatedClick(true);
    form.btnOKClick();
    EXPECT_TRUE(form.Result());
    EXPECT_EQ(model->Files().Count(), 1);
    EXPECT_EQ(current().StatusID(), 11);
    EXPECT_TRUE(current().StatusChanged());
    const auto lines = logTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Updated status; New code 11 for Model 4411"),
              lines.end());
}

TEST_F(CloudUpdateStatusTest, AReviewMovedToTheNextMonthStartsANewVersionForTheFarmer) {
    cloudFarm->SetUserRole(UpdateStatusConsultantRole);
    for (const bool isEmailed : {false, true}) {
        SCOPED_TRACE(isEmailed);
        model->Files().Clear();
        cacheVersion(1);
        TfrmCloudUpdateStatus form;
        form.SetModel(model);
        form.FormShow();
        EXPECT_TRUE(form.edtUpdatedChecked());
        EXPECT_TRUE(form.edtVerifiedEnabled());
        EXPECT_FALSE(form.edtMonthEnabled());
        form.edtVerifiedClick(true);
        EXPECT_FALSE(form.edtUpdatedEnabled());
        EXPECT_TRUE(form.edtMonthEnabled());
        EXPECT_EQ(form.edtEmailCaption(), "Send email to Farmer");
        EXPECT_TRUE(form.edtEmailEnabled());
        form.edtEmailClick(isEmailed);
        form.btnOKClick();

        ASSERT_EQ(model->Files().Count(), 2);
        TCloudFile& old = *model->Files().GetFile(0);
        EXPECT_EQ(old.StatusID(), isEmailed ? 12 : 2);
        EXPECT_EQ(old.MonthCode(), versionMonth);
        TCloudFile& next = current();
        EXPECT_EQ(next.StatusID(), isEmailed ? 10 : 0);
        EXPECT_EQ(next.MonthCode(), nextMonth);
        EXPECT_TRUE(next.StatusChanged());
        EXPECT_FALSE(next.NoFile());
        EXPECT_NE(next.FileName(), old.FileName());
    }
}

TEST_F(CloudUpdateStatusTest, OKWithoutAChangeSavesNothing) {
    struct Row {
        const char* name;
        std::int32_t role;
        std::int32_t status;
    };
    const Row rows[] = {{"farmer, updated", UpdateStatusFarmerRole, 1},
                        {"consultant, ready for update", UpdateStatusConsultantRole, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cloudFarm->SetUserRole(row.role);
        model->Files().Clear();
        cacheVersion(row.status);
        const double written = current().FileModDateUTC13();
        TfrmCloudUpdateStatus form;
        form.SetModel(model);
        form.FormShow();
        form.btnOKClick();
        EXPECT_TRUE(form.Result());
        EXPECT_EQ(model->Files().Count(), 1);
        EXPECT_EQ(current().StatusID(), row.status);
        EXPECT_FALSE(current().StatusChanged());
        EXPECT_EQ(current().FileModDateUTC13(), written);
        EXPECT_FALSE(
            std::filesystem::exists(cache.ArchiveDir() + "/" + current().FileName() + ".updated"));
    }
}

// A reviewed file shows the next month preselected; OK without a choice creates no version, a
// month picked (the shown one too) moves the file on.
TEST_F(CloudUpdateStatusTest, AReviewedFileMovesOnOnlyToAMonthTheConsultantPicks) {
    cloudFarm->SetUserRole(UpdateStatusConsultantRole);
    for (const bool isPicked : {false, true}) {
        SCOPED_TRACE(isPicked);
        model->Files().Clear();
        cacheVersion(2);
        TfrmCloudUpdateStatus form;
        form.SetModel(model);
        form.FormShow();
        ASSERT_TRUE(form.edtMonthEnabled());
        ASSERT_EQ(form.edtMonthIndex(), indexOf(form, nextMonth));
        if (isPicked) form.edtMonthChange(indexOf(form, nextMonth));
        form.btnOKClick();
        EXPECT_TRUE(form.Result());
        ASSERT_EQ(model->Files().Count(), isPicked ? 2 : 1);
        EXPECT_EQ(current().MonthCode(), isPicked ? nextMonth : versionMonth);
        // A month picked asks for the e-mail to the farmer, which the old version records.
        EXPECT_EQ(model->Files().GetFile(0)->StatusID(), isPicked ? 12 : 2);
        EXPECT_EQ(current().StatusID(), isPicked ? 10 : 2);
    }
}

TEST_F(CloudUpdateStatusTest, TheVersionsOwnMonthTurnsTheEmailOffForAReviewedFile) {
    cloudFarm->SetUserRole(UpdateStatusConsultantRole);
    cacheVersion(2);
    TfrmCloudUpdateStatus form;
    form.SetModel(model);
    form.FormShow();
    EXPECT_TRUE(form.edtVerifiedChecked());
    EXPECT_TRUE(form.edtMonthEnabled());
    EXPECT_FALSE(form.edtEmailChecked());
    EXPECT_TRUE(form.edtEmailEnabled());
    form.edtMonthChange(indexOf(form, versionMonth));
    EXPECT_FALSE(form.edtEmailChecked());
    EXPECT_FALSE(form.edtEmailEnabled());
    form.edtMonthChange(indexOf(form, nextMonth));
    EXPECT_TRUE(form.edtEmailChecked());
    EXPECT_TRUE(form.edtEmailEnabled());
}

TEST_F(CloudUpdateStatusTest, AnUnloadableFileAllowsOnlyCancel) {
    cloudFarm->SetUserRole(UpdateStatusConsultantRole);
    TfrmCloudUpdateStatus form;
    form.SetModel(model);
    form.FormShow();
    EXPECT_EQ(form.Farm(), nullptr);
    EXPECT_EQ(form.lblMonth(), "Could not open file");
    EXPECT_FALSE(form.lblStatusVisible());
    EXPECT_EQ(form.edtEmailCaption(), "Send email");
    EXPECT_FALSE(form.edtUpdatedEnabled());
    EXPECT_FALSE(form.edtVerifiedEnabled());
    EXPECT_FALSE(form.edtMonthEnabled());
    EXPECT_FALSE(form.edtEmailEnabled());
    EXPECT_FALSE(form.btnOKEnabled());
    EXPECT_TRUE(form.btnCancelEnabled());
    form.btnCancelClick();
    EXPECT_FALSE(form.Result());
}

TEST_F(CloudUpdateStatusTest, InSaveModeTheOpenFarmLinkedToTheModelIsUsed) {
    cloudFarm->SetUserRole(UpdateStatusFarmerRole);
    cacheVersion(0);
    TFarmData main(nullptr);
    main.AddFarm();
    TFarm& linked = *main.AddFarm();
    linked.Cloud().SetModel(model);
    TfrmCloudUpdateStatus form;
    form.SetModel(model);
    form.SetSaving(true);
    form.SetMainRoot(&main);
    form.FormShow();
    EXPECT_EQ(form.Farm(), &linked);
    EXPECT_TRUE(form.FarmIsOpen());
}

}  // namespace
}  // namespace verdane::test
