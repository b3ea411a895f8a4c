/*
 * Assembles a starter farm in a local root, links it to the model and has the model's current file
 * write it to the cache. A model without a cloud farm is accepted: the context settings are then
 * skipped, and the area and farm ID become 0. The model must already have a current file, as that
 * pointer is used untested.
 */
#include "cloud/dialog/CloudNewFile.h"

#include "cloud/CloudFarm.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudModel.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/NewFarmHerd.h"
#include "farm/OpenFarmList.h"

#include <cstdint>

namespace verdane {

namespace {

constexpr std::int32_t NewFileUKRegion = 11;

}  // namespace

bool buildNewCloudFileFarm(TCloudModel& model) {
    TCloudFarm* cloudFarm = model.Farm();
    TFarmData root(nullptr);
    root.SetTemporary(true);
    // The null test comes first, so a model without a cloud farm gets a root that is not UK.
    root.SetTempUK(cloudFarm && cloudFarm->RegionID() == NewFileUKRegion);
    TFarm& farm = *root.AddFarm();
    if (cloudFarm) {
        TFarmContext& context = farm.Context();
        context.SetRegion(static_cast<std::uint8_t>(cloudFarm->RegionID()));
        context.SetDistrict(static_cast<std::uint8_t>(cloudFarm->DistrictID()));
        context.SetGSTNumber(cloudFarm->GSTNumber());
        context.SetIsReal(cloudFarm->IsReal());
    }
    farm.Clear();
    farm.General().SetLongTerm(false);
    initNewFarmWedgeDates(farm);
    farm.SetName(root.Farms().UniqueName("New Farm"));
    farm.SetHasDefaultName(true);
    farm.LoadDefaultLibraries();
    farm.General().SetLastUsedFileName("");
    farm.InitDairyRegion();
    addNewFarmHerdAndBlock(farm, "Block 1", cloudFarm ? cloudFarm->EstArea() : 0.0f);
    farm.SetConverted(false);
    farm.SetSaved(false);
    TCloudInfo& cloud = farm.Cloud();
    cloud.SetIsCloud(true);
    cloud.SetIsMonitoring(false);
    cloud.SetFarmID(cloudFarm ? cloudFarm->ID() : 0);
    cloud.SetModelID(model.ID());
    cloud.SetModel(&model);
    // The save has to happen here, while root is alive: the farm belongs to it and goes when the
    // function returns.
    return model.Files().Current()->SaveToCache(farm, true);
}

}  // namespace verdane
