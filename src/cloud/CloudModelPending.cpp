// Interim bodies of the download and price-refresh calls while they are being written: each
// does nothing and the download answers false, so callers take their failure path.
#include "cloud/CloudFile.h"
#include "cloud/CloudModel.h"

namespace verdane {

bool TCloudModel::DownloadFile(TFarm&) {
    return false;
}
void TCloudModel::DownloadIfNeeded() {}
void TCloudModel::UpdateFarmFromDadoRadeza(TFarm&) {}
void TCloudFile::UpdatePrices(TFarm&) {}
void TCloudFile::LoadPaddocksFromDadoradeza(TFarm&) {}
void TCloudFile::LoadCoversFromDadoradeza(TFarm&) {}

}  // namespace verdane
