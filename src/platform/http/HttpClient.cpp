#include "platform/http/HttpClient.h"

#include "platform/rtl/MemoryStream.h"

#include <curl/curl.h>

#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace verdane {

namespace {

// libcurl, loaded on the first request: a run that makes none maps neither it nor the TLS,
// Kerberos, LDAP and SSH libraries under it, which made up a third of a console run's memory and
// a part of its start (their relocations and initialisers). Only its header is used at build time.
struct CurlLibrary {
    CURLcode (*globalInit)(long flags) = nullptr;
    void (*globalCleanup)() = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL* handle) = nullptr;
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL* handle) = nullptr;
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    curl_slist* (*slistAppend)(curl_slist* list, const char* line) = nullptr;
    void (*slistFreeAll)(curl_slist* list) = nullptr;
};

template <class Function>
bool findCurlFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library, loaded and initialised once (and cleaned up as the process ends); raises
// EHttpConnectError when it or one of its functions is missing.
const CurlLibrary& curlLibrary() {
    struct Loaded {
        CurlLibrary functions;
        std::string failure;
        Loaded() {
            void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                const char* reason = dlerror();
                failure = reason ? reason : "libcurl.so.4 not found";
                return;
            }
            CurlLibrary& f = functions;
            const bool found = findCurlFunction(library, "curl_global_init", f.globalInit) &&
                               findCurlFunction(library, "curl_global_cleanup", f.globalCleanup) &&
                               findCurlFunction(library, "curl_easy_init", f.easyInit) &&
                               findCurlFunction(library, "curl_easy_cleanup", f.easyCleanup) &&
                               findCurlFunction(library, "curl_easy_setopt", f.easySetopt) &&
                               findCurlFunction(library, "curl_easy_perform", f.easyPerform) &&
                               findCurlFunction(library, "curl_easy_getinfo", f.easyGetinfo) &&
                               findCurlFunction(library, "curl_easy_strerror", f.easyStrerror) &&
                               findCurlFunction(library, "curl_slist_append", f.slistAppend) &&
                               findCurlFunction(library, "curl_slist_free_all", f.slistFreeAll);
            if (!found) {
                failure = "libcurl.so.4 lacks a function the program uses";
                return;
            }
            if (f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                failure = "libcurl.so.4 did not start";
        }
        ~Loaded() {
            if (failure.empty()) functions.globalCleanup();
        }
    };
    static const Loaded loaded;
    if (!loaded.failure.empty())
        throw EHttpConnectError("The HTTP transport could not start: " + loaded.failure, false);
    return loaded.functions;
}

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curlLibrary().easyCleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curlLibrary().slistFreeAll(list); }
};

// Where a transfer's bytes go: a text or a stream, or nowhere.
struct HttpSink {
    std::string* Text = nullptr;
    MemoryStream* Stream = nullptr;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<HttpSink*>(user);
    const std::size_t bytes = size * count;
    if (sink->Text != nullptr) sink->Text->append(data, bytes);
    if (sink->Stream != nullptr) sink->Stream->Write(data, bytes);
    return bytes;
}

std::size_t writeHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* lines = static_cast<std::vector<std::string>*>(user);
    const std::size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) lines->push_back(std::move(line));
    return bytes;
}

struct HttpSource {
    const std::uint8_t* Data = nullptr;
    std::size_t Left = 0;
};

std::size_t readSource(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* source = static_cast<HttpSource*>(user);
    const std::size_t bytes = std::min(size * count, source->Left);
    if (bytes > 0) std::memcpy(buffer, source->Data, bytes);
    source->Data += bytes;
    source->Left -= bytes;
    return bytes;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const std::size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

// The host of an absolute URL, without user information or port.
std::string hostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::size_t start = scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string authority =
        url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    if (!authority.empty() && authority.front() == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

[[noreturn]] void raiseTransfer(CURLcode code, const char* detail) {
    const std::string message = detail != nullptr && *detail != '\0'
                                    ? std::string(detail)
                                    : curlLibrary().easyStrerror(code);
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_USE_SSL_FAILED:
            throw EHttpTlsError(message);
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            throw EHttpConnectError(message, true);
        default:
            throw EHttpConnectError(message, false);
    }
}

}  // namespace

THttpClient::THttpClient() = default;

void THttpClient::AddHeader(std::string name, std::string value) {
    m_headers.emplace_back(std::move(name), std::move(value));
}

std::string THttpClient::Location() const {
    std::string found;
    for (const std::string& line : m_responseHeaders) {
        if (!startsWithNoCase(line, "Location:")) continue;
        std::size_t start = 9;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        found = line.substr(start);
    }
    return found;
}

std::string THttpClient::Get(const std::string& url) {
    std::string text;
    perform(Method::Get, url, nullptr, nullptr, &text);
    return text;
}

void THttpClient::Get(const std::string& url, MemoryStream& response) {
    perform(Method::Get, url, nullptr, &response, nullptr);
}

void THttpClient::Post(const std::string& url, MemoryStream& source, MemoryStream* response) {
    perform(Method::Post, url, &source, response, nullptr);
}

void THttpClient::Put(const std::string& url, MemoryStream& source, MemoryStream* response) {
    perform(Method::Put, url, &source, response, nullptr);
}

void THttpClient::Delete(const std::string& url) {
    perform(Method::Delete, url, nullptr, nullptr, nullptr);
}

void THttpClient::perform(Method method, const std::string& url, MemoryStream* source,
                          MemoryStream* response, std::string* text) {
    m_responseCode = 0;
    m_responseHeaders.clear();
    const bool isPlain = startsWithNoCase(url, "http://");
    if (isPlain && hostOf(url) != "127.0.0.1")
        throw EHttpConnectError("Plain http is refused except to 127.0.0.1: " + hostOf(url), false);
    if (!isPlain && !startsWithNoCase(url, "https://"))
        throw EHttpConnectError("Unsupported address: " + url, false);

    const CurlLibrary& library = curlLibrary();
    std::unique_ptr<CURL, CurlEasyDeleter> handle(library.easyInit());
    if (!handle) throw EHttpConnectError("The HTTP transport could not start", false);
    CURL* curl = handle.get();
    char detail[CURL_ERROR_SIZE] = {};
    library.easySetopt(curl, CURLOPT_ERRORBUFFER, detail);
    library.easySetopt(curl, CURLOPT_URL, url.c_str());
    library.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    library.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, isPlain ? "http,https" : "https");
    library.easySetopt(curl, CURLOPT_FOLLOWLOCATION, HandleRedirects ? 1L : 0L);
    library.easySetopt(curl, CURLOPT_MAXREDIRS, 10L);
    library.easySetopt(curl, CURLOPT_FORBID_REUSE, 1L);
    library.easySetopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    library.easySetopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_NONE);
    library.easySetopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    library.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CAFile.empty()) library.easySetopt(curl, CURLOPT_CAINFO, CAFile.c_str());
    library.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeout);
    library.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, LowSpeedLimit);
    library.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, LowSpeedTime);

    const std::string proxyUser = Proxy.Username;
    const std::string proxyPassword = Proxy.Password;
    if (!Proxy.Server.empty()) {
        library.easySetopt(curl, CURLOPT_PROXY, Proxy.Server.c_str());
        library.easySetopt(curl, CURLOPT_PROXYPORT, static_cast<long>(Proxy.Port));
        if (Proxy.BasicAuthentication) {
            library.easySetopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
            library.easySetopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.c_str());
            library.easySetopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
        }
    } else {
        library.easySetopt(curl, CURLOPT_PROXY, "");
    }

    std::unique_ptr<curl_slist, CurlListDeleter> headerList;
    auto addLine = [&headerList, &library](const std::string& line) {
        curl_slist* grown = library.slistAppend(headerList.get(), line.c_str());
        if (grown == nullptr) throw EHttpConnectError("Out of memory for request headers", false);
        // Appending keeps the head of a list that exists already.
        headerList.release();
        headerList.reset(grown);
    };
    addLine("Accept: " + Accept);
    if (!ContentType.empty()) addLine("Content-Type: " + ContentType);
    addLine("Expect:");
    for (const auto& [name, value] : m_headers) addLine(name + ": " + value);
    library.easySetopt(curl, CURLOPT_HTTPHEADER, headerList.get());

    HttpSink sink{text, response};
    library.easySetopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    library.easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    library.easySetopt(curl, CURLOPT_HEADERFUNCTION, &writeHeader);
    library.easySetopt(curl, CURLOPT_HEADERDATA, &m_responseHeaders);

    HttpSource body;
    if (source != nullptr) {
        body.Data = source->Bytes().data() + source->Position();
        body.Left = source->Size() - source->Position();
        library.easySetopt(curl, CURLOPT_READFUNCTION, &readSource);
        library.easySetopt(curl, CURLOPT_READDATA, &body);
    }
    switch (method) {
        case Method::Get:
            library.easySetopt(curl, CURLOPT_HTTPGET, 1L);
            break;
        case Method::Post:
            library.easySetopt(curl, CURLOPT_POST, 1L);
            library.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(body.Left));
            break;
        case Method::Put:
            library.easySetopt(curl, CURLOPT_UPLOAD, 1L);
            library.easySetopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.Left));
            break;
        case Method::Delete:
            library.easySetopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }

    const CURLcode result = library.easyPerform(curl);
    library.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &m_responseCode);
    if (result != CURLE_OK) raiseTransfer(result, detail);
    if (m_responseCode < 200 || m_responseCode > 299) {
        std::string status = "HTTP " + std::to_string(m_responseCode);
        for (const std::string& line : m_responseHeaders)
            if (startsWithNoCase(line, "HTTP/")) status = line;
        throw EHttpStatusError(status, m_responseCode);
    }
}

std::string EncodeURL(const std::string& url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    // The unreserved and reserved characters of a URL, and "%" of escapes already there.
    static constexpr std::string_view Kept =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";
    std::string encoded;
    encoded.reserve(url.size());
    for (const char c : url) {
        if (Kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 15];
        }
    }
    return encoded;
}

}  // namespace verdane
