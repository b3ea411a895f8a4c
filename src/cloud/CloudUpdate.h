#pragma once

#include <string>

namespace verdane {

class TCloudConnect;

// The program's update check and installer download over the cloud connection (the cloud
// state's, not owned). Nothing here runs what it downloads.
class TCloudUpdate {
public:
    explicit TCloudUpdate(TCloudConnect& connect);

    // The running version's update status, asked once and cached: -1 unknown (not asked,
    // training, offline, a failed request or a reply that is not an integer), 0 current, a
    // positive code otherwise (3 a required update).
    int Status();
    // Forgets the cached status, so that the next read asks again.
    void TouchStatus() { FStatus = -1; }

    std::string DestFilePath() const;
    static std::string DestFileName() { return "VerdaneDairySetup.exe"; }
    std::string DestFilePathAndName() const;

    // Downloads the installer to DestFilePathAndName; true on success. The transfer goes to a
    // temporary name first, so that a failed or interrupted one leaves no installer behind.
    bool DownloadInstaller();
    // Downloads the installer's detached signature to the file in the same way.
    bool DownloadSignature(const std::string& fileName);

private:
    bool download(const std::string& path, const std::string& fileName);

    TCloudConnect& FConnect;
    int FStatus = -1;
};

}  // namespace verdane
