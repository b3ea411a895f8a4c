#pragma once

namespace verdane {

class TCloudData;

// The splash box's cloud work at start-up: a synchronisation without dialogs, the two help
// modules and the banner when the server has newer versions, and the user's company name.
void splashCloudWork(TCloudData& cloud);

}  // namespace verdane
