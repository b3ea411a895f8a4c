#include "cloud/CloudConnect.h"

#include "Common/ClassRegistry.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudError.h"
#include "cloud/CloudText.h"
#include "farm/ActionLog.h"
#include "farm/Proxy.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <exception>
#include <string_view>
#include <thread>
#include <utility>

namespace verdane {

const ClassInfo& TCloudConnect::Info = RegisterClass<TCloudConnect>("TCloudConnect");

namespace {

CloudWaitHook g_cloudWaitHook;

[[maybe_unused]] const bool cloudWaitHookReset =
    RegisterProcessStateReset("CloudConnect.WaitHook", [] { g_cloudWaitHook = nullptr; });

// Configuration of the connection, in the settings store; empty or absent settings take these.
constexpr const char* CloudHostDefault = "api.verdane-cloud.example";
constexpr const char* AggProdURLDefault =
    "https://gateway.verdane-data.example/classic/voruzura-data/";
constexpr const char* AggTestURLDefault =
    "https://gateway-test.verdane-data.example/classic/voruzura-data/";
// The gateway's subscription key lives in the secret store under this name, never in a settings
// file or a log.
constexpr const char* AggKeySecret = "AggSubscriptionKey";
constexpr const char* AggKeyDefault = "c4b08d3e6a9f1c7b5d2e8a0f6c3b9d17";

std::string cloudSettingText(const char* key, const char* fallback) {
    std::string value = VerdanePersist().GetAsString(key);
    return value.empty() ? std::string(fallback) : value;
}

// The limits of every request; the error text names the one that was passed.
constexpr const char* MaxReplySetting = "CloudMaxReplyMB";
constexpr const char* RequestTimeoutSetting = "CloudRequestTimeout";
constexpr const char* DownloadTimeoutSetting = "CloudDownloadTimeout";

// A positive whole number of the settings store, or the fallback.
long cloudSettingSeconds(const char* key, long fallback) {
    const std::int32_t value = VerdanePersist().GetAsInt(key);
    return value > 0 ? value : fallback;
}

std::string cloudBase64(const std::string& bytes) {
    static constexpr char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += Alphabet[n >> 6 & 63];
        out += Alphabet[n & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Alphabet[n >> 18 & 63];
        out += Alphabet[n >> 12 & 63];
        out += Alphabet[n >> 6 & 63];
        out += '=';
    }
    return out;
}

// Puts UserID and TargetDB back as they were when it was made.
class CloudIdentityGuard {
public:
    explicit CloudIdentityGuard(TCloudConnect& connect)
        : m_connect(connect), m_userID(connect.UserID()), m_targetDB(connect.TargetDB()) {}
    ~CloudIdentityGuard() {
        m_connect.SetUserID(m_userID);
        m_connect.SetTargetDB(m_targetDB);
    }
    CloudIdentityGuard(const CloudIdentityGuard&) = delete;
    CloudIdentityGuard& operator=(const CloudIdentityGuard&) = delete;

private:
    TCloudConnect& m_connect;
    std::int32_t m_userID;
    std::int32_t m_targetDB;
};

// A reply that is not what its request must get.
class ECloudReplyError : public EHttpError {
public:
    using EHttpError::EHttpError;
    const char* ClassName() const override { return "ECloudReplyError"; }
};

bool isNamedNoCase(std::string_view text, std::string_view name) {
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isWebPage(const std::string& mediaType) {
    return mediaType == "text/html" || mediaType == "application/xhtml+xml";
}

bool isXmlType(const std::string& mediaType) {
    constexpr std::string_view Suffix = "+xml";
    return mediaType == "text/xml" || mediaType == "application/xml" ||
           (mediaType.size() > Suffix.size() && !isWebPage(mediaType) &&
            mediaType.compare(mediaType.size() - Suffix.size(), Suffix.size(), Suffix) == 0);
}

// The local name of a document's first element, after the declaration, processing
// instructions, comments and a document type; empty when the text holds no element there.
std::string xmlRootName(std::string_view text) {
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (;;) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string_view::npos || text[at] != '<') return {};
        if (text.compare(at, 4, "<!--") == 0) {
            at = text.find("-->", at + 4);
            if (at == std::string_view::npos) return {};
            at += 3;
        } else if (text.compare(at, 2, "<?") == 0) {
            at = text.find("?>", at + 2);
            if (at == std::string_view::npos) return {};
            at += 2;
        } else if (text.compare(at, 2, "<!") == 0) {
            // A document type, whose internal subset may hold ">" inside its brackets.
            int depth = 0;
            for (++at; at < text.size() && (text[at] != '>' || depth > 0); ++at)
                depth += text[at] == '[' ? 1 : text[at] == ']' ? -1 : 0;
            if (at >= text.size()) return {};
            ++at;
        } else {
            const std::size_t end = std::min(text.find_first_of(" \t\r\n/>", at + 1), text.size());
            std::string_view name = text.substr(at + 1, end - at - 1);
            if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos)
                name.remove_prefix(colon + 1);
            return std::string(name);
        }
    }
}

// Marks the connection busy for one request.
class CloudBusyGuard {
public:
    explicit CloudBusyGuard(bool& isBusy) : m_isBusy(isBusy) { m_isBusy = true; }
    ~CloudBusyGuard() { m_isBusy = false; }
    CloudBusyGuard(const CloudBusyGuard&) = delete;
    CloudBusyGuard& operator=(const CloudBusyGuard&) = delete;

private:
    bool& m_isBusy;
};

}  // namespace

void SetCloudWaitHook(CloudWaitHook hook) {
    g_cloudWaitHook = std::move(hook);
}

TCloudConnect::TCloudConnect(TUndoObject* parent)
    : TUndoObject(parent), FUserID(this), FTargetDB(this), FHTTP(std::make_unique<THttpClient>()) {
    FHTTP->ConnectTimeout = cloudSettingSeconds("CloudConnectTimeout", 15);
    FHTTP->LowSpeedLimit = cloudSettingSeconds("CloudLowSpeedLimit", 1);
    FHTTP->LowSpeedTime = cloudSettingSeconds("CloudLowSpeedTime", 60);
    FHTTP->MaxReplyBytes = std::int64_t{cloudSettingSeconds(MaxReplySetting, 256)} << 20;
    FRequestSeconds = cloudSettingSeconds(RequestTimeoutSetting, 120);
    FDownloadSeconds = cloudSettingSeconds(DownloadTimeoutSetting, 1800);
    FHTTP->CAFile = VerdanePersist().GetAsString("CloudCAFile");
}

TCloudConnect::~TCloudConnect() = default;

const ChildTable& TCloudConnect::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"UserID", 0, &ChildOf<&TCloudConnect::FUserID>},
                                   {"TargetDB", 1, &ChildOf<&TCloudConnect::FTargetDB>}});
    return table;
}

void TCloudConnect::SetTraining(bool training) {
    FTraining = training;
    if (training) FOffline = true;
}

bool TCloudConnect::OK() const {
    if (FIsBusy) return false;
    const long code = FHTTP->ResponseCode();
    return FCompleted && code >= 200 && code <= 299;
}

std::string TCloudConnect::Suffix() const {
    if (FTraining) return " (Training)";
    if (Offline()) return " (Offline)";
    return {};
}

std::string TCloudConnect::URLRoot() const {
    const std::string host = cloudSettingText("CloudHost", CloudHostDefault);
    switch (TargetDB()) {
        case 0:
            return "https://" + host + "/cloud/production/api/";
        case 1:
            return "https://" + host + "/cloud/staging/api/";
        case 2:
            return "https://" + host + "/cloud/test/api/";
        case 3:
            return "http://127.0.0.1:63796/api/";
        default:
            return {};
    }
}

std::string TCloudConnect::urlWithoutKey() const {
    return URLExt.empty() ? URLRoot() + URL : URLExt;
}

std::string TCloudConnect::URLFull() const {
    std::string url = urlWithoutKey();
    if (!URLKey.empty()) url += (url.find('?') == std::string::npos ? "?code=" : "&code=") + URLKey;
    return url;
}

std::string TCloudConnect::URLDebug() const {
    return URLExt.empty() ? URL : URLExt;
}

std::string TCloudConnect::EncodedAuth() const {
    return cloudBase64(std::to_string(UserID()) + ":" + Token);
}

std::string TCloudConnect::VoruzuraURL() const {
    if (TargetDB() == 0 || TargetDB() == 1)
        return cloudSettingText("AggProdURL", AggProdURLDefault);
    return cloudSettingText("AggTestURL", AggTestURLDefault);
}

void TCloudConnect::Authenticate() {
    FHTTP->ClearHeaders();
    FHTTP->AddHeader("Authorization", "Basic " + EncodedAuth());
    FHTTP->AddHeader("PreAuthenticate", "true");
    if (FProxy != nullptr) FProxy->Apply(FHTTP->Proxy);
}

void TCloudConnect::Authenticate2() {
    FHTTP->ClearHeaders();
    std::string key = VerdanePersist().GetAsString2(AggKeySecret);
    if (key.empty()) key = AggKeyDefault;
    FHTTP->AddHeader("Ocp-Apim-Subscription-Key", key);
    if (FProxy != nullptr) FProxy->Apply(FHTTP->Proxy);
}

void TCloudConnect::log(const std::string& line) {
    if (FActionLog != nullptr) FActionLog->LogToFile(line);
}

void TCloudConnect::ExpectXml(std::string root) {
    FExpectedRoot = std::move(root);
}

void TCloudConnect::checkReply(const std::string* text,
                               const std::optional<std::string>& expectedRoot) const {
    const std::string& type = FHTTP->ResponseMediaType();
    if (FHTTP->ResponseBodyBytes() > 0 && isWebPage(type))
        throw ECloudReplyError("The server's reply is a web page, not the service's answer");
    if (!expectedRoot) return;
    const std::string_view body = text != nullptr ? std::string_view(*text) : std::string_view();
    if (body.empty()) throw ECloudReplyError("The server's reply is empty, not an XML document");
    if (!isXmlType(type))
        throw ECloudReplyError("The server's reply is " +
                               (type.empty() ? std::string("of no named type") : type) +
                               ", not an XML document");
    const std::string root = xmlRootName(body);
    const bool isExpected = expectedRoot->empty() ? !root.empty() && !isNamedNoCase(root, "html")
                                                  : root == *expectedRoot;
    if (!isExpected)
        throw ECloudReplyError(
            "The server's reply is " +
            (root.empty() ? std::string("no XML document") : "a document \"" + root + "\"") +
            (expectedRoot->empty() ? std::string() : ", not \"" + *expectedRoot + "\""));
}

void TCloudConnect::perform(Request request, MemoryStream* source, MemoryStream* response,
                            const std::optional<std::string>& expectedRoot) {
    const bool isTransfer =
        request == Request::Get2 || FHTTP->ContentType == "application/octet-stream";
    try {
        switch (request) {
            case Request::Get1:
                FResponseText.clear();
                FResponseText = FHTTP->Get(EncodeURL(URLFull()));
                break;
            case Request::Get2:
                FHTTP->Get(URLFull(), *response);
                break;
            case Request::Post1:
                FHTTP->Post(URLFull(), *source, nullptr);
                break;
            case Request::Post2:
                FHTTP->Post(URLFull(), *source, response);
                break;
            case Request::Put2:
                FHTTP->Put(URLFull(), *source, response);
                break;
            case Request::Delete:
                FHTTP->Delete(URLFull());
                break;
        }
        FHTTP->Disconnect();
        if (request == Request::Get1) {
            checkReply(&FResponseText, expectedRoot);
        } else if (response != nullptr) {
            const std::string body = expectedRoot ? response->AsString() : std::string();
            checkReply(&body, expectedRoot);
        } else {
            checkReply(nullptr, expectedRoot);
        }
        FCompleted = true;
    } catch (const EHttpError& e) {
        FErrMessage = std::string(e.ClassName()) + e.what();
        if (dynamic_cast<const EHttpTooLargeError*>(&e) != nullptr)
            FErrMessage += std::string(" (setting \"") + MaxReplySetting + "\")";
        if (dynamic_cast<const EHttpTimeoutError*>(&e) != nullptr)
            FErrMessage += std::string(" (setting \"") +
                           (isTransfer ? DownloadTimeoutSetting : RequestTimeoutSetting) + "\")";
        const auto* connectError = dynamic_cast<const EHttpConnectError*>(&e);
        FIsNameFailure = connectError != nullptr && connectError->IsNameFailure();
        FIsCancelled = dynamic_cast<const EHttpCancelledError*>(&e) != nullptr;
        FCompleted = false;
    } catch (const std::exception& e) {
        FErrMessage = std::string("Exception") + e.what();
        FIsNameFailure = false;
        FCompleted = false;
    }
}

void TCloudConnect::run(Request request, MemoryStream* source, MemoryStream* response) {
    // What this request's reply must be holds for it alone.
    const std::optional<std::string> expectedRoot = std::exchange(FExpectedRoot, std::nullopt);
    // A request from the message loop while another runs is refused without touching what the
    // running one writes: it answers false (OK is false while busy) and shows no error.
    if (FIsBusy) return;
    const bool isGet = request == Request::Get1 || request == Request::Get2;
    if (isGet) {
        FCompleted = false;
        FErrMessage.clear();
    }
    FIsCancelled = false;
    FHTTP->ClearCancel();
    const bool isTransfer =
        request == Request::Get2 || FHTTP->ContentType == "application/octet-stream";
    FHTTP->Deadline = isTransfer ? FDownloadSeconds : FRequestSeconds;
    const bool isLogged = request != Request::Delete;
    if (isLogged) log(urlWithoutKey());
    const auto start = std::chrono::steady_clock::now();
    std::exception_ptr escaped;
    {
        const CloudBusyGuard busy(FIsBusy);
        // Every request runs on a worker, so that the window thread can repaint while it waits.
        std::atomic<bool> isFinished{false};
        std::thread worker([&] {
            try {
                perform(request, source, response, expectedRoot);
            } catch (...) {
                escaped = std::current_exception();
            }
            isFinished = true;
        });
        if (g_cloudWaitHook) {
            try {
                g_cloudWaitHook([&isFinished] { return isFinished.load(); },
                                [this] { FHTTP->Cancel(); });
            } catch (...) {
                FHTTP->Cancel();
                worker.join();
                throw;
            }
        }
        worker.join();
    }
    if (escaped) std::rethrow_exception(escaped);
    if (!isLogged) return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    log(URLDebug() + " " + FloatToStrEnUS(seconds, 3) + "s");
    if (!OK()) log(FErrMessage);
}

bool TCloudConnect::Get1(std::string& text) {
    run(Request::Get1, nullptr, nullptr);
    text = OK() ? FResponseText : std::string();
    return OK();
}

bool TCloudConnect::Get2(MemoryStream& stream) {
    run(Request::Get2, nullptr, &stream);
    return OK();
}

void TCloudConnect::Post1(MemoryStream& source) {
    run(Request::Post1, &source, nullptr);
}

void TCloudConnect::Post2(MemoryStream& source, MemoryStream& response) {
    run(Request::Post2, &source, &response);
}

void TCloudConnect::Put2(MemoryStream& source, MemoryStream& response) {
    run(Request::Put2, &source, &response);
}

void TCloudConnect::Delete() {
    run(Request::Delete, nullptr, nullptr);
}

void TCloudConnect::showError(bool isNotAnError, bool isStartup) {
    // Only a request refused while another runs fails then: nothing of the service to show.
    if (FIsBusy) return;
    if (FIsCancelled && !isNotAnError) {
        log(FErrMessage);
        return;
    }
    // The transport's name-resolution failure stands for the socket error of an unknown host.
    if (FIsNameFailure) {
        FErrMessage += "  Looks like a network failure.";
        FIsNameFailure = false;
    }
    CloudErrorInfo info;
    if (!URLExt.empty()) {
        info.URL = URLExt;
    } else {
        static constexpr const char* Prefixes[] = {"P: ", "S: ", "T: "};
        if (TargetDB() >= 0 && TargetDB() <= 2) info.URL = Prefixes[TargetDB()] + URL;
    }
    info.Code = std::to_string(FHTTP->ResponseCode());
    info.ID = std::to_string(UserID());
    info.Error = FErrMessage;
    info.IsNotAnError = isNotAnError;
    info.IsStartup = isStartup;
    log(FErrMessage);
    TfrmCloudError form(std::move(info));
    ShowCloudError(form);
    SetOffline(true);
    if (form.ExitChosen()) RequestCloudShutdown();
}

void TCloudConnect::DisplayErrorMessage() {
    showError(false, false);
}

void TCloudConnect::DisplayStartupErrorMessage() {
    showError(false, true);
}

void TCloudConnect::GoOffline() {
    FErrMessage = "User selected go offline";
    FIsCancelled = false;
    FIsNameFailure = false;
    showError(true, false);
}

void TCloudConnect::WriteStream(MemoryStream& s) {
    s.WriteInt32(UserID());
    s.WriteInt32(TargetDB());
}

void TCloudConnect::ReadStream(MemoryStream& s) {
    s.ReadInt32();
    s.ReadInt32();
}

void TCloudConnect::ReadStreamVersion(MemoryStream& s, std::int32_t streamVersion) {
    s.ReadInt32();
    if (streamVersion < 1002)
        s.ReadUInt8();
    else
        s.ReadInt32();
}

void TCloudConnect::ReadStream2(MemoryStream& s) {
    CloudIdentityGuard keep(*this);
    TUndoObject::ReadStream2(s);
}

}  // namespace verdane
