/*
 * Keeps the entered particulars of a new or renamed farm and derives from them which controls, OK
 * included, are enabled. Each edit stores its raw value and runs UpdateControls, which reads name
 * and GST number back through the trimming getters. SetRename refreshes nothing itself, so rename
 * mode must be set before FormShow, which applies its layout. btnOKClick then asks the farm list
 * about the name and sets FOK only when the count is zero.
 */
#include "cloud/dialog/CloudNewFarm.h"

#include "cloud/CloudFarmList.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Strings.h"

namespace verdane {

// The position is the stored code, so inserting or reordering entries would change the meaning of
// codes already in use; "Canterbury" is 10, for example.
const std::array<const char*, 13> TfrmCloudNewFarm::Regions = {"",
                                                               "Northland/Auckland",
                                                               "Waikato/King Country",
                                                               "Bay of Plenty",
                                                               "Gisborne",
                                                               "Hawkes Bay",
                                                               "Taranaki to Wellington",
                                                               "Wairarapa",
                                                               "Nelson/Marlborough",
                                                               "West Coast",
                                                               "Canterbury",
                                                               "Otago",
                                                               "Southland"};

TfrmCloudNewFarm::TfrmCloudNewFarm(TCloudFarmList& farms) : m_farms(farms) {
    UpdateControls();
}

std::string TfrmCloudNewFarm::FarmName() const {
    return std::string(Trim(FName));
}

void TfrmCloudNewFarm::SetFarmName(const std::string& name) {
    edtFarmNameChange(name);
}

// Unticking the real-farm box hides the typed text from callers but leaves it in FGST, so ticking
// the box again brings it back.
std::string TfrmCloudNewFarm::GSTNumber() const {
    return FDetailsEnabled ? std::string(Trim(FGST)) : std::string();
}

float TfrmCloudNewFarm::EstArea() const {
    return FDetailsEnabled ? FArea : 0.0f;
}

void TfrmCloudNewFarm::edtFarmNameChange(const std::string& text) {
    FName = text;
    UpdateControls();
}

void TfrmCloudNewFarm::edtRegionIDChange(int index) {
    // An index outside the list, such as -1 or 13, falls back to the empty entry and so counts as
    // no region chosen.
    FRegionIndex = index >= 0 && index < static_cast<int>(Regions.size()) ? index : 0;
    UpdateControls();
}

void TfrmCloudNewFarm::edtGSTNumberChange(const std::string& text) {
    FGST = text;
    UpdateControls();
}

void TfrmCloudNewFarm::edtEstAreaChange(float area) {
    FArea = area;
    UpdateControls();
}

void TfrmCloudNewFarm::edtIsRealClick(bool checked) {
    FIsReal = checked;
    UpdateControls();
}

void TfrmCloudNewFarm::FormShow() {
    if (FRename) {
        FHeight = RenameHeight;
        FCaption = "Rename Farm";
        FNameCaption = "New Name";
        FDetailsVisible = false;
    }
    FOK = false;
    UpdateControls();
}

void TfrmCloudNewFarm::UpdateControls() {
    FIsRealEnabled = !FRename;
    // Must be set before the completeness test below, because GSTNumber() answers empty while the
    // details are disabled.
    FDetailsEnabled = FIsReal && !FRename;
    bool isComplete = !FarmName().empty();
    // A real farm named "Hill" with region 10 and a GST number still keeps OK disabled while its
    // area is 0; with the box unticked the name alone is enough.
    if (FDetailsEnabled)
        isComplete = isComplete && FRegionIndex != 0 && FArea != 0.0f && !GSTNumber().empty();
    FOKEnabled = isComplete;
}

bool TfrmCloudNewFarm::btnOKClick() {
    // A refused name leaves FOK untouched and answers false, so the form stays open for another
    // try.
    if (!nameIsFree()) return false;
    FOK = true;
    return true;
}

bool TfrmCloudNewFarm::nameIsFree() const {
    const std::string name = FarmName();
    const int count = m_farms.FarmCountByName(name);
    // A negative count means the service gave no answer, which blocks the name just as a clash
    // does.
    if (count < 0) {
        NotifyHandler::Message(std::string("Problem ") + (FRename ? "renam" : "creat") +
                               "ing farm - unable to connect to the server.");
        return false;
    }
    if (count == 0) return true;
    NotifyHandler::Message("There is already a Verdane farm called " + name + ".\n\n" +
                           "Try adding more information to the name (e.g. district or owner)" +
                           " to make it unique.");
    return false;
}

}  // namespace verdane
