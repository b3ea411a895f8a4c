#pragma once

#include <string>

namespace verdane {

class TSearchResultList;

// What the dialogs use of the cloud services. The cloud client implements it and registers it
// with a CloudServicesScope; with none registered the stand-in answers offline.
class TCloudServices {
public:
    virtual ~TCloudServices() = default;
    // True when the cloud session works offline.
    virtual bool Offline() const = 0;
    // The main help module's search: clears the list, keeps the text without the characters a
    // request may not hold as its SearchTerm, and, online, fills it from the service. On failure
    // the service shows its error dialog and answers false with the list empty.
    virtual bool SearchOnServer(const std::string& text, TSearchResultList& results) = 0;
};

// The services in force: the registered ones, else the offline stand-in.
TCloudServices& CloudServices();

// Registers services for its lifetime; the ones before return when it ends.
class CloudServicesScope {
public:
    explicit CloudServicesScope(TCloudServices& services);
    ~CloudServicesScope();
    CloudServicesScope(const CloudServicesScope&) = delete;
    CloudServicesScope& operator=(const CloudServicesScope&) = delete;

private:
    TCloudServices* m_previous;
};

}  // namespace verdane
