#include "screens/17-dialogs/CloudServices.h"

#include "screens/17-dialogs/help/UHelpSearch.h"

namespace verdane {

namespace {

// No cloud client yet: the session is offline and a search finds nothing.
class OfflineCloudServices final : public TCloudServices {
public:
    bool Offline() const override { return true; }
    bool SearchOnServer(const std::string& text, TSearchResultList& results) override {
        results.Clear();
        results.SearchTerm = text;
        return false;
    }
};

TCloudServices* registeredCloudServices = nullptr;

}  // namespace

TCloudServices& CloudServices() {
    static OfflineCloudServices offline;
    return registeredCloudServices ? *registeredCloudServices : offline;
}

CloudServicesScope::CloudServicesScope(TCloudServices& services)
    : m_previous(registeredCloudServices) {
    registeredCloudServices = &services;
}

CloudServicesScope::~CloudServicesScope() {
    registeredCloudServices = m_previous;
}

}  // namespace verdane
