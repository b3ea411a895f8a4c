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

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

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

void TCloudConnect::perform(Request request, MemoryStream* source, MemoryStream* response) {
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
        FCompleted = true;
    } catch (const EHttpError& e) {
        FErrMessage = std::string(e.ClassName()) + e.what();
        const auto* connectError = dynamic_cast<const EHttpConnectError*>(&e);
        FIsNameFailure = connectError != nullptr && connectError->IsNameFailure();
        FCompleted = false;
    } catch (const std::exception& e) {
        FErrMessage = std::string("Exception") + e.what();
        FIsNameFailure = false;
        FCompleted = false;
    }
}

void TCloudConnect::run(Request request, MemoryStream* source, MemoryStream* response) {
    const bool isGet = request == Request::Get1 || request == Request::Get2;
    if (isGet) {
        FCompleted = false;
        FErrMessage.clear();
    }
    if (FIsBusy) {
        FErrMessage = "A cloud request is already running";
        FCompleted = false;
        return;
    }
    CloudBusyGuard busy(FIsBusy);
    const bool isLogged = request != Request::Delete;
    if (isLogged) log(urlWithoutKey());
    const auto start = std::chrono::steady_clock::now();
    if (isGet) {
        std::atomic<bool> isFinished{false};
        std::exception_ptr escaped;
        std::thread worker([&] {
            try {
                perform(request, source, response);
            } catch (...) {
                escaped = std::current_exception();
            }
            isFinished = true;
        });
        if (g_cloudWaitHook) {
            try {
                g_cloudWaitHook([&isFinished] { return isFinished.load(); });
            } catch (...) {
                worker.join();
                throw;
            }
        }
        worker.join();
        if (escaped) std::rethrow_exception(escaped);
    } else {
        perform(request, source, response);
    }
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
