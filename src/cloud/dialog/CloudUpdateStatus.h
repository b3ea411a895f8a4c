#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCloudFile;
class TCloudModel;
class TFarm;
class TFarmData;

// The update-status dialog's state, "Update Status": the current version of one cloud model
// marked as updated by the farmer or reviewed by the consultant, a consultant's move of the file
// to another month (a new current version for the farmer), and the e-mail request. The caller
// sets the model, the saving flag and the main root of open farms (whose farm linked to the
// model is used in save mode); otherwise the file loads into a farm of the private root, which
// lives as long as the form. Status codes: 0 none, 1 updated, 2 reviewed, plus 10 for an e-mail.
class TfrmCloudUpdateStatus {
public:
    static constexpr const char* Caption = "Update Status";
    static constexpr const char* UpdatedCaption = "File has been updated by Farmer";
    static constexpr const char* VerifiedCaption = "File has been reviewed by Consultant";
    static constexpr const char* MonthCaption = "Change current month to";

    TfrmCloudUpdateStatus();
    ~TfrmCloudUpdateStatus();
    TfrmCloudUpdateStatus(const TfrmCloudUpdateStatus&) = delete;
    TfrmCloudUpdateStatus& operator=(const TfrmCloudUpdateStatus&) = delete;

    void SetModel(TCloudModel* model) { FModel = model; }
    void SetSaving(bool on) { FSaving = on; }
    void SetMainRoot(TFarmData* root) { FMainRoot = root; }
    // OK was chosen.
    bool Result() const { return FResult; }
    // The farm worked on, none before FormShow or when it could not be loaded.
    TFarm* Farm() const { return FFarm; }
    bool FarmIsOpen() const { return FFarmIsOpen; }

    const std::string& lblMonth() const { return FMonthText; }
    const std::string& lblStatus() const { return FStatusText; }
    bool lblStatusVisible() const { return FStatusVisible; }
    bool edtUpdatedChecked() const { return FUpdated; }
    bool edtUpdatedEnabled() const { return FUpdatedEnabled; }
    bool edtVerifiedChecked() const { return FVerified; }
    bool edtVerifiedEnabled() const { return FVerifiedEnabled; }
    // The run range's months as "mmm yy".
    const std::vector<std::string>& edtMonthItems() const { return FMonthItems; }
    // -1 when no month is selected.
    int edtMonthIndex() const { return FMonthIndex; }
    bool edtMonthEnabled() const { return FMonthEnabled; }
    const std::string& edtEmailCaption() const { return FEmailCaption; }
    bool edtEmailChecked() const { return FEmail; }
    bool edtEmailEnabled() const { return FEmailEnabled; }
    bool btnOKEnabled() const { return FOKEnabled; }
    bool btnCancelEnabled() const { return true; }

    void FormShow();
    void edtUpdatedClick(bool checked);
    void edtVerifiedClick(bool checked);
    // A month picked in the list (also the one already shown).
    void edtMonthChange(int index);
    void edtEmailClick(bool checked);
    void btnOKClick();
    void btnCancelClick() { FResult = false; }

    // The code the boxes stand for.
    std::int32_t StatusCode() const;

private:
    TCloudFile* currentFile() const;
    bool IsConsultant() const;
    std::int32_t selectedMonthCode() const;
    void ShowVersion();
    void fillMonths();
    void applyEnabling();

    TCloudModel* FModel = nullptr;
    bool FSaving = false;
    TFarmData* FMainRoot = nullptr;
    std::unique_ptr<TFarmData> FRoot;
    TFarm* FFarm = nullptr;
    bool FFarmIsOpen = false;
    bool FResult = false;

    std::string FMonthText;
    std::string FStatusText;
    bool FStatusVisible = true;
    bool FUpdated = false;
    bool FUpdatedEnabled = true;
    bool FVerified = false;
    bool FVerifiedEnabled = true;
    std::vector<std::string> FMonthItems;
    std::vector<std::int32_t> FMonthCodes;
    int FMonthIndex = -1;
    // The user picked a month, or ticked the review with a month shown, since the form showed.
    bool FMonthChosen = false;
    bool FMonthEnabled = true;
    std::string FEmailCaption = "Send email to Farmer";
    bool FEmail = false;
    bool FEmailEnabled = true;
    bool FOKEnabled = true;
};

}  // namespace verdane
