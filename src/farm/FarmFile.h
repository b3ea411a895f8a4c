#pragma once

#include <string>
#include <string_view>

namespace verdane {

class TFarm;
class TFarmData;

// The file name of a path: everything up to the last "\" or "/" removed.
std::string FileNameWithoutFolders(std::string_view path);

// Opens a farm file of any readable form into a new farm of `root`, which becomes current. When
// the file fails to open, the new farm is closed, the farm that was current stays current and the
// error is passed on; no other open farm is touched.
TFarm& OpenFarmFile(TFarmData& root, const std::string& fileName);

}  // namespace verdane
