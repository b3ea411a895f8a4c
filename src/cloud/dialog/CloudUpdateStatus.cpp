/*
 * Turns the boxes for updated, reviewed and e-mail into a status code and writes it to the model's
 * current file. The model, saving flag and main root must be set before FormShow, which finds or
 * loads the farm, sets the boxes from the stored status and fills the month list. Each click then
 * updates its field and runs applyEnabling, which keeps the boxes consistent. btnOKClick saves a
 * changed status and, for a consultant's review with a chosen month, adds a second file for that
 * month.
 */
#include "cloud/dialog/CloudUpdateStatus.h"

#include "Common/Calendar.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudModel.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"

namespace verdane {

namespace {

// Code 12 is a review with an e-mail request, 2 + 10.
bool updateStatusIsReviewed(std::int32_t code) {
    return code == 2 || code == 12;
}

}  // namespace

TfrmCloudUpdateStatus::TfrmCloudUpdateStatus() : FRoot(std::make_unique<TFarmData>(nullptr)) {
    FRoot->SetTemporary(true);
}

TfrmCloudUpdateStatus::~TfrmCloudUpdateStatus() = default;

TCloudFile* TfrmCloudUpdateStatus::currentFile() const {
    return FModel ? FModel->Files().Current() : nullptr;
}

bool TfrmCloudUpdateStatus::IsConsultant() const {
    TCloudFarm* farm = FModel ? FModel->Farm() : nullptr;
    return farm && farm->IsConsultant();
}

// Answers 0 when no month is selected, which btnOKClick rejects by requiring a code above 0.
std::int32_t TfrmCloudUpdateStatus::selectedMonthCode() const {
    if (FMonthIndex < 0 || FMonthIndex >= static_cast<int>(FMonthCodes.size())) return 0;
    return FMonthCodes[static_cast<std::size_t>(FMonthIndex)];
}

// Reviewed outranks updated, since both boxes are ticked for a reviewed file; with the e-mail box
// ticked as well the result is 2 + 10 = 12.
std::int32_t TfrmCloudUpdateStatus::StatusCode() const {
    const std::int32_t code = FVerified ? 2 : FUpdated ? 1 : 0;
    return FEmail ? code + 10 : code;
}

void TfrmCloudUpdateStatus::ShowVersion() {
    TCloudFile* file = currentFile();
    FMonthText = file ? file->MonthAsString() : std::string();
    FStatusText = file ? file->StatusAsString1() : std::string();
    FStatusVisible = true;
}

void TfrmCloudUpdateStatus::FormShow() {
    FResult = false;
    FFarm = nullptr;
    FFarmIsOpen = false;
    ShowVersion();
    if (FSaving && FMainRoot) {
        farms::TFarmList& open = FMainRoot->Farms();
        // The open farm is matched by its model pointer, and the search stops at the first hit;
        // without one, the farm is loaded from the cache below.
        for (int i = 0; i < open.Count() && !FFarm; ++i)
            if (FModel && open.GetFarm(i)->Cloud().Model() == FModel) FFarm = open.GetFarm(i);
        FFarmIsOpen = FFarm != nullptr;
    }
    if (!FFarm) {
        TFarm* farm = FRoot->AddFarm();
        bool isLoaded = false;
        if (FModel) {
            FModel->DownloadIfNeeded();
            TCloudFile* file = currentFile();
            isLoaded = file && file->LoadFromCache(*farm, false);
        }
        // FFarm stays null on this path, so btnOKClick returns without saving even if it is
        // called.
        if (!isLoaded) {
            FEmailCaption = "Send email";
            FUpdatedEnabled = false;
            FVerifiedEnabled = false;
            FEmailEnabled = false;
            FMonthEnabled = false;
            FMonthText = "Could not open file";
            FStatusVisible = false;
            FOKEnabled = false;
            return;
        }
        FFarm = farm;
        // The texts are read again because the first call ran before the download and the load.
        ShowVersion();
    }
    const std::int32_t status = currentFile()->StatusID();
    // The reviewed codes tick this box too; otherwise applyEnabling would clear FVerified straight
    // away.
    FUpdated = status == 1 || status == 2 || status == 11 || status == 12;
    FVerified = updateStatusIsReviewed(status);
    FEmail = false;
    FMonthChosen = false;
    fillMonths();
    FOKEnabled = true;
    applyEnabling();
}

void TfrmCloudUpdateStatus::fillMonths() {
    FMonthItems.clear();
    FMonthCodes.clear();
    FMonthIndex = -1;
    TCalendar& cal = *FFarm->FarmCal();
    const TMonthList& months = cal.Run()->Months();
    const std::int32_t current = cal.Current1Code();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        FMonthItems.push_back(month.AsString3());
        FMonthCodes.push_back(month.Code());
        // Preselects the month after the current one, or the current one if it is last: of 12
        // months, index 4 selects 5 and index 11 stays 11. If the current month is not in the
        // list, the index remains -1.
        if (month.Code() == current) FMonthIndex = i + 1 < months.Count() ? i + 1 : i;
    }
}

// The steps build on each other: a file not marked updated loses its review before FUpdatedEnabled
// is derived, and FMonthEnabled must be settled before the e-mail test reads it. While the review
// is ticked the updated box is locked, so the review has to be unticked first.
void TfrmCloudUpdateStatus::applyEnabling() {
    const bool isConsultantUser = IsConsultant();
    FVerifiedEnabled = FUpdated && isConsultantUser;
    if (!FUpdated) FVerified = false;
    FUpdatedEnabled = !FVerified;
    FMonthEnabled = FVerified && isConsultantUser;
    if (FUpdated && !FVerified) {
        FEmailCaption = "Send email to Consultant";
        FEmailEnabled = true;
    } else {
        FEmailCaption = "Send email to Farmer";
        TCloudFile* file = currentFile();
        // The farmer can be e-mailed only by a consultant who has ticked the review and selected a
        // month other than the file's own.
        FEmailEnabled =
            isConsultantUser && file && selectedMonthCode() != file->MonthCode() && FMonthEnabled;
    }
}

void TfrmCloudUpdateStatus::edtUpdatedClick(bool checked) {
    FUpdated = checked;
    FEmail = true;
    applyEnabling();
}

void TfrmCloudUpdateStatus::edtVerifiedClick(bool checked) {
    FVerified = checked;
    // Reviewing now, with the month the list shows, moves the file on to that month.
    FMonthChosen = checked;
    FEmail = true;
    applyEnabling();
}

void TfrmCloudUpdateStatus::edtMonthChange(int index) {
    FMonthIndex = index >= 0 && index < static_cast<int>(FMonthCodes.size()) ? index : -1;
    FMonthChosen = true;
    TCloudFile* file = currentFile();
    // Picking a different month ticks the e-mail box, and going back to the file's own month
    // unticks it.
    FEmail = file && selectedMonthCode() != file->MonthCode();
    applyEnabling();
}

void TfrmCloudUpdateStatus::edtEmailClick(bool checked) {
    FEmail = checked;
    applyEnabling();
}

void TfrmCloudUpdateStatus::btnOKClick() {
    TCloudFile* file = currentFile();
    if (!FFarm || !file) return;
    const std::int32_t code = StatusCode();
    if (TActionLog* log = FModel->Connect() ? FModel->Connect()->ActionLog() : nullptr)
        log->LogToFile("Updated status; New code " + std::to_string(code) + " for Model " +
                       std::to_string(FModel->ID()));
    const bool isConsultantUser = IsConsultant();
    // An unchanged code is not saved again. Codes 2 and 12 are written only for a consultant; the
    // other four are open to everyone.
    if (code != file->StatusID() &&
        (code == 0 || code == 1 || code == 10 || code == 11 || isConsultantUser)) {
        file->SetStatusChanged(true);
        file->SetStatusID(code);
        file->SaveToCache(*FFarm, true);
    }
    // Only a month the user chose: the one preselected on showing a reviewed file is no choice.
    if (updateStatusIsReviewed(code) && isConsultantUser && FMonthEnabled && FMonthChosen) {
        const std::int32_t monthCode = selectedMonthCode();
        if (monthCode > 0 && monthCode != file->MonthCode()) {
            TCloudFile& next = *FModel->Files().Add();
            // The calendar moves only after the reviewed file was saved above, so that save holds
            // the old month, and before the new file is saved from the same farm.
            FFarm->FarmCal()->SetCurrent1Code(monthCode);
            next.SetMonthCode(monthCode);
            next.SetStatusChanged(true);
            // Takes off the review but keeps the e-mail request: 12 becomes 10 and 2 becomes 0, so
            // the new month starts as not updated.
            next.SetStatusID(code - 2);
            next.SaveToCache(*FFarm, true);
        }
    }
    // Reports that OK was chosen, even when neither the status nor the month needed saving.
    FResult = true;
}

}  // namespace verdane
