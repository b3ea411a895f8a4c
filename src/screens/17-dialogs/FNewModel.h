#pragma once

#include "cloud/dialog/CloudNewDialogs.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The "New File" dialog's plain half: a writable cloud farm, one of its visible folders other
// than monitoring and an unused file name. It creates nothing; ShowModal fills the lists from
// Cloud and runs the registered runner (none: nothing is shown and OK stays false).
class TfrmNewModel : public TNewCloudFileDialog {
public:
    using Runner = std::function<void(TfrmNewModel& form)>;

    static constexpr std::string_view Caption = "New File";
    static constexpr int ClientWidth = 331;
    static constexpr int ClientHeight = 162;
    static constexpr std::string_view FarmCaption = "Farm";
    static constexpr std::string_view FolderCaption = "Folder";
    static constexpr std::string_view NameCaption = "Name";
    static constexpr std::string_view BaseName = "New File";
    static constexpr std::string_view DefaultFolder = "Scenarios";

    TCloudData* Cloud = nullptr;
    bool OK() const { return FOK; }

    void SetCloud(TCloudData* cloud) override { Cloud = cloud; }
    bool ShowModal() override;
    TCloudFarm* SelFarm() const override { return FSelFarm; }
    TCloudFolder* SelFolder() const override { return FSelFolder; }
    std::string SelName() const override { return FSelName; }

    const std::vector<TCloudFarm*>& FFarms() const { return m_farms; }
    const std::vector<TCloudFolder*>& FFolders() const { return m_folders; }
    // The chosen entries; -1 none.
    int FarmIndex() const;
    int FolderIndex() const;
    // The name field's text.
    const std::string& NameText() const { return m_name; }
    bool OKEnabled() const { return !FSelName.empty(); }

    // Fills the farms, then the folders and the name.
    void FormShow();
    void edtFarmChange(int index);
    void edtFolderChange(int index);
    void edtNameChange(const std::string& text);
    void btnOKClick();
    void btnCancelClick();

    // The window is to close; the lists or the name changed.
    std::function<void()> OnClose;
    std::function<void()> OnChange;

    // The window half's runner, none at start; tests set their own.
    static Runner& ShowRunner();

private:
    void fillFolders();
    void fillName();
    void changed();

    std::vector<TCloudFarm*> m_farms;
    std::vector<TCloudFolder*> m_folders;
    TCloudFarm* FSelFarm = nullptr;
    TCloudFolder* FSelFolder = nullptr;
    std::string FSelName;
    std::string m_name;
    bool FOK = false;
};

}  // namespace verdane
