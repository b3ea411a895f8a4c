#pragma once

namespace verdane {

class TCloudModel;

// Builds the almost empty dairy farm of a new cloud file and saves it into the cache as the
// model's current file, marked modified. The farm lives in a temporary root of open farms (a UK
// root when the owning cloud farm, the farm of the model's folder, is in region 11) that is
// freed before returning: it takes the cloud farm's region, district, GST number and real-farm
// flag, the default libraries, a unique "New Farm" name marked as default, the new-farm herd and
// "Block 1" of the cloud farm's estimated area, and is linked to the model. Answers whether the
// file was saved.
bool buildNewCloudFileFarm(TCloudModel& model);

}  // namespace verdane
