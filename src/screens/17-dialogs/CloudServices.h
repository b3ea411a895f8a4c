#pragma once

#include <string>

namespace verdane {

class TSearchResultList;

// What the updates dialog uses of the cloud update check.
class UpdateService {
public:
    virtual ~UpdateService() = default;
    // The running version's update status, asked once and cached: -1 unknown, offline or failed
    // (the connection shows its own error); 0 no update; 1 or more an update exists; 2 or more
    // it is announced at start-up; 3 it is required.
    virtual int Status() = 0;
    // Forgets the cached status, so that the next Status asks again.
    virtual void TouchStatus() = 0;
    // Downloads the installer to DestFilePathAndName and its detached signature beside it
    // (UpdateSignaturePath); false offline or on an error.
    virtual bool DownloadInstaller() = 0;
    // The updates folder, and the installer's full path in it.
    virtual std::string DestFilePath() const = 0;
    virtual std::string DestFilePathAndName() const = 0;
};

// Where the detached signature of a downloaded installer lies.
std::string UpdateSignaturePath(const std::string& installer);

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
    // The update service; the base answers the offline one (status -1, no download).
    virtual UpdateService& Updates();
    // Online, brings the downloadable help modules up to their latest versions; true when the
    // main help's pages are installed afterwards. The base answers false at once.
    virtual bool DownloadHelp();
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
