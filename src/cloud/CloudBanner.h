#pragma once

#include <string>

namespace verdane {

class TCloudBanner;
class TCloudConnect;

// One banner: its identity (0 for none) and the address a click opens.
class TCloudBannerVersion {
public:
    explicit TCloudBannerVersion(TCloudBanner& banner) : m_banner(banner) {}

    int Version = 0;
    std::string URL;

    // Line 1 the version (0 when missing or not a number), line 2 the address (empty when
    // missing); a missing file changes nothing.
    void ReadFromFile(const std::string& fileName);
    // The two lines, CR LF ended, in the system's code page.
    void WriteToFile(const std::string& fileName) const;
    // Asks the banner service for its latest banner; false on any failure, silently.
    bool ReadFromServer();

private:
    TCloudBanner& m_banner;
};

// The banner of the cloud dialog: the cached one on disk, the one the service offers, and the
// image. Asks the service at most once a session; after one failure it stops asking until the
// program restarts, and shows no error. The banner service gets only its function key, never
// the user's cloud credentials. The connection is the cloud state's (not owned).
class TCloudBanner {
public:
    explicit TCloudBanner(TCloudConnect& connect);

    TCloudBannerVersion Current;
    TCloudBannerVersion Latest;

    static constexpr int Code = 1;
    TCloudConnect& Connect() const { return FConnect; }

    std::string LocalPath() const;
    std::string LocalFileName() const;
    std::string ImageFileName() const;
    bool ImageExists() const;
    bool HasBanner() const;
    // The address to open on a click: the cached banner's, or the maker's site when the service
    // offers none. A bare host gets "http://"; anything but an http or https address with a host
    // answers empty, so that nothing else is ever opened.
    std::string ClickURL() const;

    void UpdateIfNeeded();
    // Fetches the image of Latest into ImageFileName; true when it was written.
    bool DownloadImage();
    bool Offline() const { return FOffline; }

    // The service's base address for the connection's environment, and the function key of one
    // of its two paths ("banners/latest", "banners/image"); empty for the local service.
    std::string BaseURL() const;
    std::string FunctionKey(const std::string& path) const;
    // Prepares the connection for a banner request: no credentials, the proxy, the full address
    // and its key.
    void PrepareRequest(const std::string& pathAndQuery);
    // Clears the full address and key from the connection.
    void EndRequest();

private:
    TCloudConnect& FConnect;
    bool FOffline = false;
};

}  // namespace verdane
