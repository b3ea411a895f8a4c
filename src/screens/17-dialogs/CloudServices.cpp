/*
 * Answers cloud requests offline until a CloudServicesScope puts other services in force.
 * CloudServices reads one shared pointer on each call, so callers see a scope's services from its
 * construction until its destruction.
 */
#include "screens/17-dialogs/CloudServices.h"

#include "Common/ProductInfo.h"
#include "screens/17-dialogs/help/UHelpSearch.h"

namespace verdane {

namespace {

// Offline: the status is unknown and nothing is downloaded.
class OfflineUpdateService final : public UpdateService {
public:
    int Status() override { return -1; }
    void TouchStatus() override {}
    bool DownloadInstaller() override { return false; }
    std::string DestFilePath() const override { return ProductInfo().AppDir() + "/Updates"; }
    std::string DestFilePathAndName() const override {
        return DestFilePath() + "/" + TProductInfo::Name() + "Setup";
    }
};

// No cloud client yet: the session is offline and a search finds nothing.
class OfflineCloudServices final : public TCloudServices {
public:
    bool Offline() const override { return true; }
    bool SearchOnServer(const std::string& text, TSearchResultList& results) override {
        // The old hits go even though nothing is searched, so the list cannot pair earlier results
        // with the new text.
        results.Clear();
        results.SearchTerm = text;
        return false;
    }
};

TCloudServices* registeredCloudServices = nullptr;

}  // namespace

std::string UpdateSignaturePath(const std::string& installer) {
    return installer + ".sig";
}

UpdateService& TCloudServices::Updates() {
    static OfflineUpdateService offline;
    return offline;
}

bool TCloudServices::DownloadHelp() {
    return false;
}

TCloudServices& CloudServices() {
    static OfflineCloudServices offline;
    return registeredCloudServices ? *registeredCloudServices : offline;
}

// Only the address is kept, so the services must outlive the scope.
CloudServicesScope::CloudServicesScope(TCloudServices& services)
    : m_previous(registeredCloudServices) {
    registeredCloudServices = &services;
}

// Scopes must end in the reverse order of their creation, because each one puts back the pointer
// it found: with A, then B inside it, ending B restores A's services and ending A restores none.
CloudServicesScope::~CloudServicesScope() {
    registeredCloudServices = m_previous;
}

}  // namespace verdane
