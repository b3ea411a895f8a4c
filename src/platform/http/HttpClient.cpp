/*
 * Sends HTTP requests through libcurl, which is loaded at run time. The public verbs all end in
 * perform, which clears the reply state, checks the address and runs performHop once per hop,
 * following redirects itself. performHop sets up a fresh libcurl handle, and during the transfer
 * libcurl calls back to deliver header lines and body bytes, to read the request body and to ask
 * about cancelling. One deadline and one byte budget span the hops of a request. Failures are
 * raised as exceptions sorted by cause, a final status outside 200 to 299 among them.
 */
#include "platform/http/HttpClient.h"

#include "platform/rtl/MemoryStream.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace verdane {

// The sinks of a transfer, named so that THttpClient::Transfer can hold them.
namespace http_transfer {

// What one reply may still bring: its header lines and its bodies count against one cap.
struct ReplyBudget {
    std::int64_t Limit = 0;  // 0: no cap
    std::int64_t Received = 0;
    // Stays set once passed, so performHop can tell an oversized reply from other causes after
    // libcurl has given up.
    bool isPassed = false;
    // False, and marks the budget passed, when the bytes would go over it.
    bool take(std::size_t bytes) {
        // The bytes are counted before the test. With Limit 1000 and 900 received, 100 more are
        // taken, as exactly 1000 is allowed, while 101 more make 1001 and are refused.
        Received += static_cast<std::int64_t>(bytes);
        if (Limit > 0 && Received > Limit) isPassed = true;
        return !isPassed;
    }
};

// Where a transfer's bytes go: a text or a stream, or nowhere; a redirect's own body is dropped.
struct HttpSink {
    // The pointers are borrowed from perform and its caller. With both Text and Stream null the
    // body is still counted, then discarded.
    std::string* Text = nullptr;
    MemoryStream* Stream = nullptr;
    ReplyBudget* Budget = nullptr;
    // Set anew by performHop for each hop, since writeBody asks this handle for the status of the
    // reply being received.
    CURL* Handle = nullptr;
    bool isDroppingRedirects = false;
    std::int64_t* BodyBytes = nullptr;
};

}  // namespace http_transfer

namespace {

using http_transfer::HttpSink;
using http_transfer::ReplyBudget;

// libcurl, loaded on the first request: a run that makes none maps neither it nor the TLS,
// Kerberos, LDAP and SSH libraries under it, which made up a third of a console run's memory and
// a part of its start (their relocations and initialisers). Only its header is used at build time.
struct CurlLibrary {
    CURLcode (*globalInit)(long flags) = nullptr;
    void (*globalCleanup)() = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL* handle) = nullptr;
    // Variadic, so the compiler does not convert the values passed: each must already have the
    // type libcurl reads for that option (long, curl_off_t or a pointer). Hence the 1L and the
    // casts in performHop.
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL* handle) = nullptr;
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    curl_slist* (*slistAppend)(curl_slist* list, const char* line) = nullptr;
    void (*slistFreeAll)(curl_slist* list) = nullptr;
    CURLU* (*urlNew)() = nullptr;
    void (*urlCleanup)(CURLU* url) = nullptr;
    CURLUcode (*urlSet)(CURLU* url, CURLUPart part, const char* content,
                        unsigned int flags) = nullptr;
    CURLUcode (*urlGet)(const CURLU* url, CURLUPart part, char** content,
                        unsigned int flags) = nullptr;
    void (*freeMemory)(void* memory) = nullptr;
};

// The type to cast to comes from the CurlLibrary field passed in, so the signature is written down
// only there. It must match the one in libcurl's header, as dlsym cannot check it.
template <class Function>
bool findCurlFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library, loaded and initialised once (and cleaned up as the process ends); raises
// EHttpConnectError when it or one of its functions is missing.
const CurlLibrary& curlLibrary() {
    // The constructor records a failure instead of throwing. A static whose constructor throws
    // would be built again on the next call; this way loading is tried once, and later calls raise
    // the same message.
    struct Loaded {
        CurlLibrary functions;
        std::string failure;
        Loaded() {
            // RTLD_NOW resolves the library's symbols here, so an unusable one fails at load and
            // not in the middle of a request. The handle is not closed, because the function
            // pointers need the library to stay mapped.
            void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                const char* reason = dlerror();
                failure = reason ? reason : "libcurl.so.4 not found";
                return;
            }
            CurlLibrary& f = functions;
            // The chain stops at the first missing name and leaves the later pointers null, so the
            // table may be used only when failure is empty.
            const bool found = findCurlFunction(library, "curl_global_init", f.globalInit) &&
                               findCurlFunction(library, "curl_global_cleanup", f.globalCleanup) &&
                               findCurlFunction(library, "curl_easy_init", f.easyInit) &&
                               findCurlFunction(library, "curl_easy_cleanup", f.easyCleanup) &&
                               findCurlFunction(library, "curl_easy_setopt", f.easySetopt) &&
                               findCurlFunction(library, "curl_easy_perform", f.easyPerform) &&
                               findCurlFunction(library, "curl_easy_getinfo", f.easyGetinfo) &&
                               findCurlFunction(library, "curl_easy_strerror", f.easyStrerror) &&
                               findCurlFunction(library, "curl_slist_append", f.slistAppend) &&
                               findCurlFunction(library, "curl_slist_free_all", f.slistFreeAll) &&
                               findCurlFunction(library, "curl_url", f.urlNew) &&
                               findCurlFunction(library, "curl_url_cleanup", f.urlCleanup) &&
                               findCurlFunction(library, "curl_url_set", f.urlSet) &&
                               findCurlFunction(library, "curl_url_get", f.urlGet) &&
                               findCurlFunction(library, "curl_free", f.freeMemory);
            if (!found) {
                failure = "libcurl.so.4 lacks a function the program uses";
                return;
            }
            if (f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                failure = "libcurl.so.4 did not start";
        }
        ~Loaded() {
            // Only a successful globalInit is paired with a cleanup; after a failed load the
            // pointer may be null.
            if (failure.empty()) functions.globalCleanup();
        }
    };
    static const Loaded loaded;
    if (!loaded.failure.empty())
        throw EHttpConnectError("The HTTP transport could not start: " + loaded.failure, false);
    return loaded.functions;
}

// Called by libcurl for each piece of a body, any number of times per reply. Returning fewer bytes
// than were offered makes libcurl abort the transfer, which is how a passed budget stops it.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<HttpSink*>(user);
    const std::size_t bytes = size * count;
    if (!sink->Budget->take(bytes)) return 0;
    // The status is known by now, since headers arrive before the body. Dropped bytes have already
    // counted against the budget but do not reach BodyBytes. This covers every 3xx status, also
    // those perform does not follow.
    if (sink->isDroppingRedirects) {
        long code = 0;
        curlLibrary().easyGetinfo(sink->Handle, CURLINFO_RESPONSE_CODE, &code);
        if (code >= 300 && code <= 399) return bytes;
    }
    *sink->BodyBytes += static_cast<std::int64_t>(bytes);
    if (sink->Text != nullptr) sink->Text->append(data, bytes);
    if (sink->Stream != nullptr) sink->Stream->Write(data, bytes);
    return bytes;
}

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curlLibrary().easyCleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curlLibrary().slistFreeAll(list); }
};

struct HeaderSink {
    std::vector<std::string>* Lines = nullptr;
    ReplyBudget* Budget = nullptr;
};

// Called by libcurl once per complete header line, status line included. The blank line that ends
// the headers strips down to nothing and is not stored, though its bytes are counted.
std::size_t writeHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<HeaderSink*>(user);
    const std::size_t bytes = size * count;
    if (!sink->Budget->take(bytes)) return 0;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) sink->Lines->push_back(std::move(line));
    return bytes;
}

// Asks the transport to stop once the request is cancelled.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero answer ends the transfer with CURLE_ABORTED_BY_CALLBACK, which performHop turns
    // into EHttpCancelledError. The pointer must be to the client's atomic flag, as another thread
    // may set it meanwhile.
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// A read position of its own over the caller's bytes. It copies nothing, so the source must stay
// unchanged while the hop runs.
struct HttpSource {
    const std::uint8_t* Data = nullptr;
    std::size_t Left = 0;
};

std::size_t readSource(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* source = static_cast<HttpSource*>(user);
    // Hands out at most what is left: with 100 bytes left and room for 64, the calls give 64, then
    // 36, then 0, which tells libcurl that the body has ended.
    const std::size_t bytes = std::min(size * count, source->Left);
    if (bytes > 0) std::memcpy(buffer, source->Data, bytes);
    source->Data += bytes;
    source->Left -= bytes;
    return bytes;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    // Header names and URL schemes ignore case, so "LOCATION: x" matches the prefix "Location:". A
    // text shorter than the prefix never matches.
    const std::size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

// The host of an absolute URL, without user information or port.
std::string hostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::size_t start = scheme + 3;
    // The authority ends at the first "/", "?" or "#", so an "@" or ":" further on in the path or
    // query is not mistaken for part of the host.
    const std::size_t end = url.find_first_of("/?#", start);
    std::string authority =
        url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    // An IPv6 host holds colons itself, so it is cut at its bracket: "[::1]:8080" gives "[::1]".
    // Without a closing bracket, find gives npos, npos + 1 is 0, and the result is empty.
    if (!authority.empty() && authority.front() == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curlLibrary().urlCleanup(url); }
};

// "scheme://host:port" of an absolute URL, lower case, the scheme's port filled in; empty when
// the URL does not parse.
std::string originOf(const std::string& url) {
    std::unique_ptr<CURLU, CurlUrlDeleter> parsed(curlLibrary().urlNew());
    if (!parsed || curlLibrary().urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* value = nullptr;
        // CURLU_DEFAULT_PORT supplies the port a URL leaves out, so an https address without a
        // port and the same one with port 443 compare equal.
        if (curlLibrary().urlGet(parsed.get(), part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK)
            return {};
        origin += part == CURLUPART_SCHEME ? "" : part == CURLUPART_HOST ? "://" : ":";
        origin += value;
        // libcurl allocated the value, so it must be released with libcurl's own function.
        curlLibrary().freeMemory(value);
    }
    for (char& c : origin)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return origin;
}

// The media type of a Content-Type value: lower case, parameters and blanks dropped.
std::string mediaTypeOf(const char* contentType) {
    if (contentType == nullptr) return {};
    std::string type(contentType);
    // Without a ";" find gives npos, and min turns that into the length, so nothing is erased. "
    // Text/HTML ; charset=utf-8" ends up as "text/html".
    type.erase(std::min(type.find(';'), type.size()));
    const std::size_t first = type.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    type = type.substr(first, type.find_last_not_of(" \t") - first + 1);
    for (char& c : type)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return type;
}

// "1 MB" for whole mebibytes, else the bytes.
std::string sizeText(std::int64_t bytes) {
    constexpr std::int64_t MiB = 1 << 20;
    // 5242880 is 5 times 1048576 and gives "5 MB"; 5000000 leaves a remainder and gives "5000000
    // bytes".
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MB"
                            : std::to_string(bytes) + " bytes";
}

// Plain http goes only to the local development server, and only an https or http address is
// asked for at all.
void checkAddress(const std::string& url) {
    if (startsWithNoCase(url, "http://")) {
        // The host is compared as text, without resolving it, so "localhost" is refused as well.
        if (hostOf(url) != "127.0.0.1")
            throw EHttpConnectError("Plain http is refused except to 127.0.0.1: " + hostOf(url),
                                    false);
    } else if (!startsWithNoCase(url, "https://")) {
        throw EHttpConnectError("Unsupported address: " + url, false);
    }
}

constexpr int MaxRedirects = 10;

// Sorts the libcurl errors that performHop has not already explained. The text libcurl wrote for
// this transfer is preferred; the general description of the code stands in when there is none.
// Only the two failures to resolve a name pass true to EHttpConnectError.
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

// Headers add up over the life of the client and go with each later request; adding a name twice
// sends it twice. A hop to another origin than the first goes without them.
void THttpClient::AddHeader(std::string name, std::string value) {
    m_headers.emplace_back(std::move(name), std::move(value));
}

std::string THttpClient::Location() const {
    std::string found;
    // The lines of all hops are in the list, so the search runs to the end and the last Location
    // wins. Index 9 is the length of "Location:", after which blanks are skipped.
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

// The body of an error reply is written to the stream too, before EHttpStatusError is raised, so
// after that exception the stream may hold an error page.
void THttpClient::Get(const std::string& url, MemoryStream& response) {
    perform(Method::Get, url, nullptr, &response, nullptr);
}

void THttpClient::Post(const std::string& url, MemoryStream& source, MemoryStream* response) {
    perform(Method::Post, url, &source, response, nullptr);
}

// Unlike a POST, a PUT stays a PUT through 301 and 302; only 303 turns it into a GET.
void THttpClient::Put(const std::string& url, MemoryStream& source, MemoryStream* response) {
    perform(Method::Put, url, &source, response, nullptr);
}

void THttpClient::Delete(const std::string& url) {
    perform(Method::Delete, url, nullptr, nullptr, nullptr);
}

// One hop of a request: what is asked and where, and what came back.
struct THttpClient::Transfer {
    Method method = Method::Get;
    std::string url;
    MemoryStream* source = nullptr;
    bool isFirstOrigin = true;
    // On the steady clock, so that setting the system time neither shortens nor extends a request.
    std::chrono::steady_clock::time_point deadline;
    HttpSink* sink = nullptr;
    ReplyBudget* budget = nullptr;
    std::string redirectURL;
};

void THttpClient::perform(Method method, const std::string& url, MemoryStream* source,
                          MemoryStream* response, std::string* text) {
    // Cleared before the address check, so that a refused address does not leave the previous
    // reply's values to be read. Header lines are not cleared between hops: they collect in order
    // over the whole chain.
    m_responseCode = 0;
    m_responseHeaders.clear();
    m_responseMediaType.clear();
    m_responseBodyBytes = 0;
    checkAddress(url);

    ReplyBudget budget;
    budget.Limit = MaxReplyBytes;
    HttpSink sink{text, response, &budget, nullptr, HandleRedirects, &m_responseBodyBytes};
    Transfer hop;
    hop.method = method;
    hop.url = url;
    hop.source = source;
    hop.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Deadline);
    hop.sink = &sink;
    hop.budget = &budget;
    const std::string firstOrigin = originOf(url);
    for (int redirects = 0;; ++redirects) {
        // Compared with the origin first asked for, not with the previous hop, so a chain that
        // comes back gets the added headers again. If the first URL does not parse, no hop gets
        // them.
        hop.isFirstOrigin = !firstOrigin.empty() && originOf(hop.url) == firstOrigin;
        performHop(hop);
        const bool isRedirect = m_responseCode == 301 || m_responseCode == 302 ||
                                m_responseCode == 303 || m_responseCode == 307 ||
                                m_responseCode == 308;
        if (!HandleRedirects || !isRedirect || hop.redirectURL.empty()) break;
        // The count starts at 0 for the first request, so ten redirects are followed, and an
        // eleventh raises after eleven requests.
        if (redirects == MaxRedirects)
            throw EHttpConnectError("More than " + std::to_string(MaxRedirects) + " redirects",
                                    false);
        if (startsWithNoCase(hop.url, "https://") && !startsWithNoCase(hop.redirectURL, "https://"))
            throw EHttpConnectError("A redirect from https to another scheme is refused", false);
        checkAddress(hop.redirectURL);
        // As browsers do: 303 asks for a GET, and so do 301 and 302 after a POST.
        if (m_responseCode == 303 ||
            ((m_responseCode == 301 || m_responseCode == 302) && hop.method == Method::Post)) {
            hop.method = Method::Get;
            hop.source = nullptr;
        }
        hop.url = hop.redirectURL;
    }
    // A redirect status lands here too when it is not followed. The message is the last status
    // line received, as earlier ones belong to earlier hops.
    if (m_responseCode < 200 || m_responseCode > 299) {
        std::string status = "HTTP " + std::to_string(m_responseCode);
        for (const std::string& line : m_responseHeaders)
            if (startsWithNoCase(line, "HTTP/")) status = line;
        throw EHttpStatusError(status, m_responseCode);
    }
}

void THttpClient::performHop(Transfer& hop) {
    using Clock = std::chrono::steady_clock;
    // What remains of the whole request's time. With a Deadline of 30 and 12 seconds spent on
    // earlier hops, this hop gets 18.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(hop.deadline - Clock::now());
    if (left.count() <= 0)
        throw EHttpTimeoutError("The request did not complete within " + std::to_string(Deadline) +
                                " seconds");
    const bool isPlain = startsWithNoCase(hop.url, "http://");

    std::unique_ptr<CURL, CurlEasyDeleter> handle(curlLibrary().easyInit());
    if (!handle) throw EHttpConnectError("The HTTP transport could not start", false);
    CURL* curl = handle.get();
    // Starts zeroed, so that raiseTransfer can tell whether libcurl wrote a message.
    char detail[CURL_ERROR_SIZE] = {};
    curlLibrary().easySetopt(curl, CURLOPT_ERRORBUFFER, detail);
    curlLibrary().easySetopt(curl, CURLOPT_URL, hop.url.c_str());
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curlLibrary().easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    curlLibrary().easySetopt(curl, CURLOPT_PROTOCOLS_STR, isPlain ? "http" : "https");
    // perform follows redirects itself, so that each new address passes its checks and the added
    // headers can be withheld.
    curlLibrary().easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curlLibrary().easySetopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curlLibrary().easySetopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curlLibrary().easySetopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_NONE);
    // Sets the lowest version accepted; newer ones may still be negotiated.
    curlLibrary().easySetopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    curlLibrary().easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curlLibrary().easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!CAFile.empty()) curlLibrary().easySetopt(curl, CURLOPT_CAINFO, CAFile.c_str());
    curlLibrary().easySetopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeout);
    curlLibrary().easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, LowSpeedLimit);
    curlLibrary().easySetopt(curl, CURLOPT_LOW_SPEED_TIME, LowSpeedTime);
    curlLibrary().easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    // Lets libcurl give up early when the reply announces a size beyond what is left. A reply
    // without an announced size is stopped by the budget in writeBody.
    if (hop.budget->Limit > 0)
        curlLibrary().easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                                 static_cast<curl_off_t>(hop.budget->Limit - hop.budget->Received));
    // libcurl calls the progress function only when this is 0; without it Cancel would go
    // unnoticed during a transfer.
    curlLibrary().easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    curlLibrary().easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &checkCancelled);
    curlLibrary().easySetopt(curl, CURLOPT_XFERINFODATA, &m_isCancelled);

    const std::string proxyUser = Proxy.Username;
    const std::string proxyPassword = Proxy.Password;
    if (!Proxy.Server.empty()) {
        curlLibrary().easySetopt(curl, CURLOPT_PROXY, Proxy.Server.c_str());
        curlLibrary().easySetopt(curl, CURLOPT_PROXYPORT, static_cast<long>(Proxy.Port));
        if (Proxy.BasicAuthentication) {
            curlLibrary().easySetopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
            curlLibrary().easySetopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.c_str());
            curlLibrary().easySetopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
        }
    } else {
        curlLibrary().easySetopt(curl, CURLOPT_PROXY, "");
    }

    // libcurl keeps the pointer without copying the list, so the list must live until easyPerform
    // has returned.
    std::unique_ptr<curl_slist, CurlListDeleter> headerList;
    auto addLine = [&headerList](const std::string& line) {
        // On failure slistAppend gives null and leaves the old list alone; headerList still owns
        // it and frees it as the exception passes.
        curl_slist* grown = curlLibrary().slistAppend(headerList.get(), line.c_str());
        if (grown == nullptr) throw EHttpConnectError("Out of memory for request headers", false);
        // Appending keeps the head of a list that exists already.
        headerList.release();
        headerList.reset(grown);
    };
    addLine("Accept: " + Accept);
    if (!ContentType.empty()) addLine("Content-Type: " + ContentType);
    // A name without a value removes a header libcurl would add by itself: here the one that makes
    // it wait for the server's consent before sending a larger body.
    addLine("Expect:");
    if (hop.isFirstOrigin)
        for (const auto& [name, value] : m_headers) addLine(name + ": " + value);
    curlLibrary().easySetopt(curl, CURLOPT_HTTPHEADER, headerList.get());

    hop.sink->Handle = curl;
    curlLibrary().easySetopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    curlLibrary().easySetopt(curl, CURLOPT_WRITEDATA, hop.sink);
    HeaderSink headers{&m_responseHeaders, hop.budget};
    curlLibrary().easySetopt(curl, CURLOPT_HEADERFUNCTION, &writeHeader);
    curlLibrary().easySetopt(curl, CURLOPT_HEADERDATA, &headers);

    HttpSource body;
    if (hop.source != nullptr) {
        // Sending starts at the stream's current position: size 100 at position 20 sends 80 bytes.
        // The position is not moved here, so a 307 or 308 sends the same bytes again.
        body.Data = hop.source->Bytes().data() + hop.source->Position();
        body.Left = hop.source->Size() - hop.source->Position();
        curlLibrary().easySetopt(curl, CURLOPT_READFUNCTION, &readSource);
        curlLibrary().easySetopt(curl, CURLOPT_READDATA, &body);
    }
    switch (hop.method) {
        case Method::Get:
            curlLibrary().easySetopt(curl, CURLOPT_HTTPGET, 1L);
            break;
        case Method::Post:
            curlLibrary().easySetopt(curl, CURLOPT_POST, 1L);
            curlLibrary().easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                                     static_cast<curl_off_t>(body.Left));
            break;
        case Method::Put:
            curlLibrary().easySetopt(curl, CURLOPT_UPLOAD, 1L);
            curlLibrary().easySetopt(curl, CURLOPT_INFILESIZE_LARGE,
                                     static_cast<curl_off_t>(body.Left));
            break;
        case Method::Delete:
            curlLibrary().easySetopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }

    const CURLcode result = curlLibrary().easyPerform(curl);
    // Read before the result is tested, so the status and media type are set even when the
    // transfer failed part way.
    curlLibrary().easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &m_responseCode);
    char* contentType = nullptr;
    curlLibrary().easyGetinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    m_responseMediaType = mediaTypeOf(contentType);
    char* redirect = nullptr;
    // libcurl gives the target as an absolute URL, also for a relative Location. The text belongs
    // to the handle and is copied before the handle goes.
    curlLibrary().easyGetinfo(curl, CURLINFO_REDIRECT_URL, &redirect);
    hop.redirectURL = redirect != nullptr ? redirect : "";
    // CURLE_OK only means that a reply arrived in full; a 404 returns here as well, and perform
    // judges the status.
    if (result == CURLE_OK) return;
    // Tested first: a refused write reaches us only as a general write error, and isPassed tells
    // the real cause.
    if (hop.budget->isPassed || result == CURLE_FILESIZE_EXCEEDED)
        throw EHttpTooLargeError("The reply is larger than " + sizeText(hop.budget->Limit));
    if (result == CURLE_ABORTED_BY_CALLBACK && m_isCancelled)
        throw EHttpCancelledError("The request was cancelled");
    // The transport's own time-outs (connection, low speed) end earlier than the deadline.
    if (result == CURLE_OPERATION_TIMEDOUT &&
        Clock::now() + std::chrono::milliseconds(50) >= hop.deadline)
        throw EHttpTimeoutError("The request did not complete within " + std::to_string(Deadline) +
                                " seconds");
    raiseTransfer(result, detail);
}

std::string EncodeURL(const std::string& url) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    // The unreserved and reserved characters of a URL, and "%" of escapes already there.
    static constexpr std::string_view Kept =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";
    std::string encoded;
    encoded.reserve(url.size());
    for (const char c : url) {
        // As "%" is kept, encoding a second time changes nothing: "a b" becomes "a%20b" and stays
        // so. A "%" meant literally must be escaped by the caller.
        if (Kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // char may be signed, and a negative value would give a negative index into Hex. Byte
            // 0xC3 splits into 12 and 3 and gives "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 15];
        }
    }
    return encoded;
}

}  // namespace verdane
