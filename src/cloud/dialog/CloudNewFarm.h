#pragma once

#include <array>
#include <string>

namespace verdane {

class TCloudFarmList;

// The farm-name dialog's state, "New Farm" (in rename mode "Rename Farm"): the name, and for a
// real farm its region, GST number and approximate area. OK runs the name test against the
// service through the farm list (not owned) and confirms only a name no cloud farm carries;
// its messages go through the notify handler. The Qt half shows the fields and forwards edits.
class TfrmCloudNewFarm {
public:
    // The empty entry, then the twelve regions; a region's code is its position.
    static const std::array<const char*, 13> Regions;
    static constexpr int RenameHeight = 125;
    static constexpr int DesignHeight = 272;

    explicit TfrmCloudNewFarm(TCloudFarmList& farms);

    bool OK() const { return FOK; }
    bool Rename() const { return FRename; }
    void SetRename(bool on) { FRename = on; }
    // The name field trimmed; empty while the field is disabled.
    std::string FarmName() const;
    void SetFarmName(const std::string& name);
    // 0 when no region is chosen.
    int RegionID() const { return FRegionIndex > 0 ? FRegionIndex : 0; }
    std::string GSTNumber() const;
    float EstArea() const;
    bool IsReal() const { return FIsReal; }

    std::string Caption() const { return FCaption; }
    int Height() const { return FHeight; }
    std::string edtFarmNameCaption() const { return FNameCaption; }
    const std::string& edtFarmName() const { return FName; }
    int edtRegionIDIndex() const { return FRegionIndex; }
    const std::string& edtGSTNumber() const { return FGST; }
    float edtEstArea() const { return FArea; }
    // Region, GST number, area and the real-farm box are shown outside rename mode only.
    bool DetailsVisible() const { return FDetailsVisible; }
    bool edtIsRealEnabled() const { return FIsRealEnabled; }
    // Region, area and GST number together.
    bool DetailsEnabled() const { return FDetailsEnabled; }
    bool btnOKEnabled() const { return FOKEnabled; }

    // The field edits; each re-evaluates the controls.
    void edtFarmNameChange(const std::string& text);
    void edtRegionIDChange(int index);
    void edtGSTNumberChange(const std::string& text);
    void edtEstAreaChange(float area);
    void edtIsRealClick(bool checked);

    void FormShow();
    void UpdateControls();
    // Runs the name test; true when it passed and the form closes.
    bool btnOKClick();
    void btnCancelClick() {}

private:
    // The service's count of farms of the name: none passes; a clash or no answer shows why.
    bool nameIsFree() const;

    TCloudFarmList& m_farms;
    bool FOK = false;
    bool FRename = false;
    std::string FCaption = "New Farm";
    int FHeight = DesignHeight;
    std::string FNameCaption = "Name";
    std::string FName;
    int FRegionIndex = 0;
    std::string FGST;
    float FArea = 0.0f;
    bool FIsReal = true;
    bool FDetailsVisible = true;
    bool FIsRealEnabled = true;
    bool FDetailsEnabled = true;
    bool FOKEnabled = false;
};

}  // namespace verdane
