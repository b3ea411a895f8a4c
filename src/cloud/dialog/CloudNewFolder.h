#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace verdane {

// The new-folder dialog's state, "New Folder": the name field, the public or private choice
// (RadioGroup1, the first selected) and whether the user confirmed. OK is enabled while the
// name is not empty; the name is not trimmed here. The Qt half shows it and forwards edits.
class TfrmCloudNewFolder {
public:
    static constexpr const char* Caption = "New Folder";
    static constexpr const char* NameCaption = "New Folder Name:";
    // The form's accent colour.
    static constexpr std::uint8_t Accent = 3;

    TfrmCloudNewFolder();

    bool OK() const { return FOK; }
    std::string FarmName() const { return FFarmName; }
    // Names the farm in the two choices.
    void SetFarmName(const std::string& name);
    // The entered name once confirmed, else empty.
    std::string FolderName() const;
    void SetFolderName(const std::string& name) { edtNameChange(name); }
    bool IsPrivate() const { return FRadioIndex == 1; }
    void SetIsPrivate(bool on) { FRadioIndex = on ? 1 : 0; }

    const std::string& edtName() const { return FName; }
    const std::array<std::string, 2>& RadioGroup1() const { return FChoices; }
    int RadioGroup1Index() const { return FRadioIndex; }
    void SetRadioGroup1Index(int index) { FRadioIndex = index == 1 ? 1 : 0; }
    bool btnOKEnabled() const { return FOKEnabled; }

    void edtNameChange(const std::string& text);
    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }

private:
    bool FOK = false;
    std::string FFarmName;
    std::string FName;
    std::array<std::string, 2> FChoices;
    int FRadioIndex = 0;
    bool FOKEnabled = false;
};

}  // namespace verdane
