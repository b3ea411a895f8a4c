#pragma once

#include "screens/17-dialogs/CloudServices.h"

#include <memory>

namespace verdane {

class TCloudConnect;
class TCloudHelp;
class TCloudUpdate;

// The dialogs' cloud services over the cloud state's connection, main help module and update
// check (none owned). The owner registers it with a CloudServicesScope in place of the offline
// stand-in.
class CloudSessionServices final : public TCloudServices {
public:
    CloudSessionServices(TCloudConnect& connect, TCloudHelp& help, TCloudUpdate& updates);
    ~CloudSessionServices() override;

    bool Offline() const override;
    bool SearchOnServer(const std::string& text, TSearchResultList& results) override;
    // The update check; its download fetches the installer and then its detached signature.
    UpdateService& Updates() override;
    bool DownloadHelp() override;

private:
    TCloudConnect& m_connect;
    TCloudHelp& m_help;
    std::unique_ptr<UpdateService> m_updates;
};

}  // namespace verdane
