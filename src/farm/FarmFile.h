#pragma once

#include <string>
#include <string_view>

namespace verdane {

class TFarm;
class TFarmData;

// A process-wide flag set while farm files are read: the last legacy file read predates the
// offered basis of supplements (version below 6370); the performance and feeding screens read it.
bool FileBeforeOfferedBasis();
void SetFileBeforeOfferedBasis(bool on);

// The file name of a path: everything up to the last "\" or "/" removed.
std::string FileNameWithoutFolders(std::string_view path);

// Opens a farm file of any readable form into a new farm of `root`, which becomes current. When
// the file fails to open, the new farm is closed, the farm that was current stays current and the
// error is passed on; no other open farm is touched.
TFarm& OpenFarmFile(TFarmData& root, const std::string& fileName);

// Splits every open farm of `root` that holds more than one plan until each holds one: a new
// farm before it keeps the last plan as the "Actual" scenario and becomes current, the farm
// itself keeps the others as the "Plan" scenario, converted and without a file name. With
// `showMessage`, a split tells the user why. Answers whether a farm was split.
bool SplitPlans(TFarmData& root, bool showMessage);

}  // namespace verdane
