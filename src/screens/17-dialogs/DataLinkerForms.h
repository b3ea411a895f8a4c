#pragma once

#include "cloud/DataLinkerDialogs.h"

namespace verdane {

// The data linker's two questions answered by the data-received and paddock-match dialogs;
// each dialog is shown through its registered runner.
class TDataLinkerForms final : public DataLinkerDialogs {
public:
    bool ConfirmReceived(int count, const std::string& noun, const std::string& providers) override;
    bool MatchPaddocks(TCloudPaddockList& source, TPlan& plan) override;
};

}  // namespace verdane
