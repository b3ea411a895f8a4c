#include "cloud/CloudBanner.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "farm/ActionLog.h"
#include "farm/Proxy.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/MemoryStream.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace verdane {

namespace fs = std::filesystem;

namespace {

// Configuration of the banner service, in the settings store; empty settings take these.
constexpr const char* BannerURLDefault = "https://banners.verdane-cloud.example/api/";
constexpr const char* BannerTestURLDefault = "https://banners-test.verdane-cloud.example/api/";
constexpr const char* BannerLocalURLDefault = "http://127.0.0.1:7071/api/";
constexpr const char* MakerSiteDefault = "https://www.verdane-dairy.example/";

// The function keys live in the secret store under these names, never in a settings file or a
// log; these are their defaults.
struct BannerKey {
    const char* Path;
    bool IsTest;
    const char* Secret;
    const char* Default;
};
constexpr BannerKey BannerKeys[] = {
    {"banners/latest", false, "BannerLatestKey",
     "Qm7Xc2Rk9VwLp4TzHs8NbJd3FyGa6UeKo1WqZr5MvYt0CiAxSg2PnH=="},
    {"banners/latest", true, "BannerLatestTestKey",
     "Lp3Tq8WzNc5Vy1Rk7Xm2Hd9Fg4Bs6Ja0Ue3Kt8Zo5Yw1Ci7Qr2Mx4P=="},
    {"banners/image", false, "BannerImageKey",
     "Hs2Kd7Qw4Zx9Rm1Vt6Bn3Fp8Yc5Lj0Ge7Ua2Wk4Oi9Tr6Ez1Xq3Snb=="},
    {"banners/image", true, "BannerImageTestKey",
     "Nv8Pz3Ct6Wq1Jm9Kx4Ry7Bd2Gs5Fh0Lt3Ue8Va6Oz1Qk4Ir9Xp2Myd=="},
};

std::string bannerSetting(const char* key, const char* fallback) {
    std::string value = VerdanePersist().GetAsString(key);
    return value.empty() ? std::string(fallback) : value;
}

std::string lowerBannerText(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The address as one a desktop may open: http or https with a host; a bare host gets
// "http://"; anything else, or text with blanks or control characters, is empty.
std::string safeBannerAddress(const std::string& address) {
    if (address.empty()) return {};
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return {};
    std::string url = address;
    const std::size_t colon = url.find(':');
    const std::size_t slash = url.find('/');
    // A scheme is letters and digits before a colon that comes before any slash; a colon
    // followed by a port number is a bare host's.
    bool hasScheme = false;
    if (colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash)) {
        const std::string after = url.substr(
            colon + 1, slash == std::string::npos ? std::string::npos : slash - colon - 1);
        const bool isPort =
            !after.empty() && after.find_first_not_of("0123456789") == std::string::npos;
        hasScheme = !isPort;
    }
    if (!hasScheme) url = "http://" + url;
    const std::string lower = lowerBannerText(url);
    std::size_t hostStart = 0;
    if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return {};
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string host = url.substr(
        hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (host.empty() || host.find('@') != std::string::npos || host.front() == ':') return {};
    return url;
}

}  // namespace

void TCloudBannerVersion::ReadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return;
    std::string line;
    Version = 0;
    URL.clear();
    if (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            std::size_t used = 0;
            const int value = std::stoi(line, &used);
            if (used == line.size()) Version = value;
        } catch (const std::exception&) {
            Version = 0;
        }
    }
    if (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        URL = Cp1252ToUtf8(line);
    }
}

void TCloudBannerVersion::WriteToFile(const std::string& fileName) const {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << Version << "\r\n" << Utf8ToCp1252(URL) << "\r\n";
}

bool TCloudBannerVersion::ReadFromServer() {
    TCloudConnect& connect = m_banner.Connect();
    if (connect.Offline()) return false;
    m_banner.PrepareRequest("banners/latest?userid=" + std::to_string(connect.UserID()) +
                            "&isdairy=1");
    std::string reply;
    const bool isDone = connect.Get1(reply);
    m_banner.EndRequest();
    if (!isDone) return false;
    if (reply.empty()) {
        Version = 0;
        return true;
    }
    const nlohmann::json document = nlohmann::json::parse(reply, nullptr, false);
    if (!document.is_object()) return false;
    const auto id = document.find("BannerID");
    const auto url = document.find("URL");
    if (id == document.end() || !id->is_number_integer() || url == document.end() ||
        !url->is_string())
        return false;
    const auto value = id->get<std::int64_t>();
    if (value < 0 || value > std::numeric_limits<int>::max()) return false;
    Version = static_cast<int>(value);
    URL = url->get<std::string>();
    return true;
}

TCloudBanner::TCloudBanner(TCloudConnect& connect)
    : Current(*this), Latest(*this), FConnect(connect) {}

std::string TCloudBanner::LocalPath() const {
    return GetLocalAppDir() + "/Banners";
}

std::string TCloudBanner::LocalFileName() const {
    return LocalPath() + "/dairy.txt";
}

std::string TCloudBanner::ImageFileName() const {
    return LocalPath() + "/dairy.png";
}

bool TCloudBanner::ImageExists() const {
    std::error_code ignored;
    return fs::is_regular_file(ImageFileName(), ignored);
}

bool TCloudBanner::HasBanner() const {
    return Latest.Version > 0 && ImageExists();
}

std::string TCloudBanner::ClickURL() const {
    const std::string address =
        Latest.Version == 0 ? bannerSetting("MakerSiteURL", MakerSiteDefault) : Current.URL;
    return safeBannerAddress(address);
}

std::string TCloudBanner::BaseURL() const {
    switch (FConnect.TargetDB()) {
        case 0:
        case 1:
            return bannerSetting("BannerURL", BannerURLDefault);
        case 2:
            return bannerSetting("BannerTestURL", BannerTestURLDefault);
        default:
            return bannerSetting("BannerLocalURL", BannerLocalURLDefault);
    }
}

std::string TCloudBanner::FunctionKey(const std::string& path) const {
    const int target = FConnect.TargetDB();
    if (target < 0 || target > 2) return {};
    const bool isTest = target == 2;
    for (const BannerKey& key : BannerKeys) {
        if (path != key.Path || isTest != key.IsTest) continue;
        std::string secret = VerdanePersist().GetAsString2(key.Secret);
        return secret.empty() ? std::string(key.Default) : secret;
    }
    return {};
}

void TCloudBanner::PrepareRequest(const std::string& pathAndQuery) {
    THttpClient& http = FConnect.HTTP();
    http.ClearHeaders();
    if (FConnect.Proxy() != nullptr) FConnect.Proxy()->Apply(http.Proxy);
    http.HandleRedirects = true;
    http.Accept = "text/xml";
    http.ContentType = "text/xml";
    FConnect.URLExt = BaseURL() + pathAndQuery;
    FConnect.URLKey = FunctionKey(pathAndQuery.substr(0, pathAndQuery.find('?')));
}

void TCloudBanner::EndRequest() {
    FConnect.URLExt.clear();
    FConnect.URLKey.clear();
}

bool TCloudBanner::DownloadImage() {
    if (FConnect.Offline()) return false;
    if (FConnect.ActionLog() != nullptr)
        FConnect.ActionLog()->LogToFile("Downloading Banner Image " + std::to_string(Code));
    PrepareRequest("banners/image?id=" + std::to_string(Latest.Version));
    std::string reply;
    const bool isDone = FConnect.Get1(reply);
    EndRequest();
    if (!isDone) return false;
    const nlohmann::json document = nlohmann::json::parse(reply, nullptr, false);
    if (!document.is_object()) return false;
    const auto image = document.find("Image");
    if (image == document.end() || !image->is_object()) return false;
    const auto data = image->find("data");
    if (data == image->end() || !data->is_array()) return false;
    std::string bytes;
    bytes.reserve(data->size());
    for (const nlohmann::json& value : *data) {
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > 255)
            return false;
        bytes += static_cast<char>(value.get<int>());
    }
    const std::string partial = ImageFileName() + ".part";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code error;
    if (out) fs::rename(partial, ImageFileName(), error);
    if (!out || error) {
        fs::remove(partial, error);
        return false;
    }
    return true;
}

void TCloudBanner::UpdateIfNeeded() {
    if (FOffline) return;
    std::error_code ignored;
    fs::create_directories(LocalPath(), ignored);
    Current.ReadFromFile(LocalFileName());
    if (!Latest.ReadFromServer()) {
        FOffline = true;
        return;
    }
    const bool isChanged = Latest.Version != Current.Version;
    Latest.WriteToFile(LocalFileName());
    Current.ReadFromFile(LocalFileName());
    if (isChanged && Latest.Version > 0) DownloadImage();
}

}  // namespace verdane
