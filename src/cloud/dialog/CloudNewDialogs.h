#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TCloudData;
class TCloudFarm;
class TCloudFolder;

// The two questions of the cloud dialog's New Farm and New File commands, as the commands drive
// them. The dialogs above the cloud code register their makers in CloudNewDialogs(); while a
// maker is empty its command does nothing.

// A new cloud farm's particulars; the name is checked against the cloud store unless in
// training mode.
class TNewCloudFarmDialog {
public:
    virtual ~TNewCloudFarmDialog() = default;
    // The cloud state whose farm list answers the name count; not owned.
    virtual void SetCloud(TCloudData* cloud) = 0;
    virtual void SetTraining(bool on) = 0;
    // Proposes a name.
    virtual void SetFarmName(const std::string& name) = 0;
    // True when "Create Farm" was confirmed.
    virtual bool ShowModal() = 0;
    // Trimmed.
    virtual std::string FarmName() const = 0;
    // Hectares.
    virtual float Area() const = 0;
    virtual bool IsReal() const = 0;
    // Trimmed.
    virtual std::string GSTNumber() const = 0;
    // 0 when none is chosen.
    virtual int RegionID() const = 0;
    // The index of the chosen entry of the region's district list.
    virtual int DistrictID() const = 0;
};

// Where a new cloud file goes: a writable farm, one of its folders and an unused name.
class TNewCloudFileDialog {
public:
    virtual ~TNewCloudFileDialog() = default;
    // Set before ShowModal; not owned.
    virtual void SetCloud(TCloudData* cloud) = 0;
    // Fills the lists; true on OK.
    virtual bool ShowModal() = 0;
    virtual TCloudFarm* SelFarm() const = 0;
    virtual TCloudFolder* SelFolder() const = 0;
    virtual std::string SelName() const = 0;
};

// One maker each; an empty maker means the dialog is not there.
struct TCloudNewDialogMakers {
    std::function<std::unique_ptr<TNewCloudFarmDialog>()> NewFarm;
    std::function<std::unique_ptr<TNewCloudFileDialog>()> NewFile;
};

// The process's makers, empty at start.
TCloudNewDialogMakers& CloudNewDialogs();

// Replaces the makers for a scope (tests); the ones before return when it ends.
class CloudNewDialogsScope {
public:
    explicit CloudNewDialogsScope(TCloudNewDialogMakers makers);
    ~CloudNewDialogsScope();
    CloudNewDialogsScope(const CloudNewDialogsScope&) = delete;
    CloudNewDialogsScope& operator=(const CloudNewDialogsScope&) = delete;

private:
    TCloudNewDialogMakers m_previous;
};

}  // namespace verdane
