/*
 * Lets the user pick a farm, a folder in it and a name for a new file. The choices cascade: a new
 * farm refills the folders and proposes a name, a new folder only proposes a name, and changed
 * then tells the window. ShowModal runs FormShow first, so the runner gets a form that is already
 * filled.
 */
#include "screens/17-dialogs/FNewModel.h"

#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "platform/rtl/Strings.h"

#include <algorithm>

namespace verdane {

namespace {

template <class T>
int newModelIndexOf(const std::vector<T*>& items, const T* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    // The search compares addresses, so two farms of the same name stay distinct. A null or
    // unlisted item gives -1.
    return item && found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

}  // namespace

TfrmNewModel::Runner& TfrmNewModel::ShowRunner() {
    static Runner runner;
    return runner;
}

bool TfrmNewModel::ShowModal() {
    FOK = false;
    FormShow();
    if (const Runner& runner = ShowRunner()) runner(*this);
    return FOK;
}

int TfrmNewModel::FarmIndex() const {
    return newModelIndexOf(m_farms, FSelFarm);
}

int TfrmNewModel::FolderIndex() const {
    return newModelIndexOf(m_folders, FSelFolder);
}

void TfrmNewModel::FormShow() {
    m_farms.clear();
    FSelFarm = nullptr;
    if (Cloud) {
        const TCloudFarmList& farms = Cloud->Farms();
        for (int i = 0; i < farms.Count(); ++i) {
            TCloudFarm* farm = farms.GetFarm(i);
            if (!farm->ReadOnly()) m_farms.push_back(farm);
        }
    }
    // The first farm marked as selected wins, otherwise the first writable one. With no writable
    // farm FSelFarm stays null, and the folders and the name end up empty.
    for (TCloudFarm* farm : m_farms)
        if (farm->Selected()) {
            FSelFarm = farm;
            break;
        }
    if (!FSelFarm && !m_farms.empty()) FSelFarm = m_farms.front();
    fillFolders();
    fillName();
    changed();
}

void TfrmNewModel::fillFolders() {
    m_folders.clear();
    FSelFolder = nullptr;
    if (!FSelFarm) return;
    TCloudFolderList& folders = FSelFarm->Folders();
    for (int i = 0; i < folders.Count(); ++i) {
        TCloudFolder* folder = folders.GetFolder(i);
        if (folder->Visible && !folder->IsMonitoring()) m_folders.push_back(folder);
    }
    for (TCloudFolder* folder : m_folders)
        if (folder->Selected()) {
            FSelFolder = folder;
            return;
        }
    // Reached when no listed folder is selected: DefaultFolder is asked for by name from the
    // farm's own list, not from m_folders.
    FSelFolder = folders.FindOrCreateByName(std::string(DefaultFolder));
}

// Replaces whatever was typed, since the proposed name comes from the models of the folder now
// chosen.
void TfrmNewModel::fillName() {
    FSelName = FSelFolder ? FSelFolder->Models().UniqueName(std::string(BaseName)) : std::string();
    m_name = FSelName;
}

void TfrmNewModel::edtFarmChange(int index) {
    if (index < 0 || index >= static_cast<int>(m_farms.size())) return;
    FSelFarm = m_farms[static_cast<std::size_t>(index)];
    fillFolders();
    fillName();
    changed();
}

void TfrmNewModel::edtFolderChange(int index) {
    if (index < 0 || index >= static_cast<int>(m_folders.size())) return;
    FSelFolder = m_folders[static_cast<std::size_t>(index)];
    fillName();
    changed();
}

void TfrmNewModel::edtNameChange(const std::string& text) {
    m_name = text;
    // The field keeps the text as typed while the answer is trimmed: " Plan A " gives "Plan A",
    // and blanks alone give an empty name, which turns OKEnabled off.
    FSelName = std::string(Trim(text));
    changed();
}

void TfrmNewModel::btnOKClick() {
    FOK = true;
    if (OnClose) OnClose();
}

// FOK needs no change here, as ShowModal set it to false before the window opened.
void TfrmNewModel::btnCancelClick() {
    if (OnClose) OnClose();
}

void TfrmNewModel::changed() {
    if (OnChange) OnChange();
}

}  // namespace verdane
