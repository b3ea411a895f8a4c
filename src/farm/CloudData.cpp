/*
 * Asks the platform for the user's cache folder on every call and keeps no copy.
 */
#include "farm/CloudData.h"

#include "platform/folders/KnownFolders.h"

namespace verdane {

std::string TCloudData::Cache() const {
    return KnownFolderPath(KnownFolder::Cache);
}

}  // namespace verdane
