/*
 * Words the two visibility choices around the farm's name and releases the folder name only after
 * OK.
 */
#include "cloud/dialog/CloudNewFolder.h"

namespace verdane {

TfrmCloudNewFolder::TfrmCloudNewFolder()
    : FChoices{"Public (visible to everyone)", "Private (visible to consultants only)"} {}

void TfrmCloudNewFolder::SetFarmName(const std::string& name) {
    FFarmName = name;
    // The order matters: IsPrivate() tests for index 1, so the private wording must stay second.
    FChoices = {"Public (visible to all " + name + " users)",
                "Private (visible to " + name + " consultants only)"};
}

std::string TfrmCloudNewFolder::FolderName() const {
    return FOK ? FName : std::string();
}

void TfrmCloudNewFolder::edtNameChange(const std::string& text) {
    FName = text;
    FOKEnabled = !text.empty();
}

}  // namespace verdane
