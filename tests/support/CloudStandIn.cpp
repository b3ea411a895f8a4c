/*
 * Runs a small HTTP or HTTPS server inside the test process. The constructor prepares the
 * certificates when TLS is asked for, binds the socket and starts one thread, which takes
 * connections one at a time and answers a single request on each. A request is parsed, recorded,
 * and matched against the scripted routes, then offered to the responder, and gets 404 if neither
 * takes it. Delays, slow sending and filler bytes come from the chosen route. m_mutex guards the
 * routes, the recorded requests and the responder, which the tests use from other threads.
 */
#include "CloudStandIn.h"

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace verdane::testing {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

// Turns a failed setup step into an exception, so a test stops with the name of the step and not
// with a connection error later on.
void standInCheck(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("stand-in server: ") + what);
}

KeyPtr standInKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    standInCheck(key != nullptr, "key generation");
    return key;
}

// The subject key identifier "hash" is computed from the certificate's public key, so the key must
// be set before this is called.
void standInExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    standInCheck(extension != nullptr, "certificate extension");
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, signed by `issuerKey` under `issuer` (itself when
// null: a CA).
CertPtr standInCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                           const char* altName, long serial) {
    CertPtr cert(X509_new());
    standInCheck(cert != nullptr, "certificate");
    // The version field counts from zero, so 2 means X.509 version 3, the one that allows
    // extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago until a day from now; the backdating keeps the certificate from
    // counting as not yet valid because of a small clock difference.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400L);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // For a CA the signer is the certificate itself, so its subject name has to be filled in
    // before it is copied as the issuer name.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer == nullptr) {
        // Without CA:TRUE and the right to sign certificates, clients would reject the server
        // certificates issued under this one.
        standInExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        standInExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        standInExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        standInExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        standInExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients check the host they connect to against this list, so it decides whether the name
        // matches. altName may be null for a CA because this branch is skipped.
        standInExtension(cert.get(), signer, NID_subject_alt_name, altName);
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    // X509_sign returns the signature's size, or 0 on failure.
    standInCheck(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

void standInWritePem(const std::string& path, X509* cert) {
    FILE* file = std::fopen(path.c_str(), "w");
    standInCheck(file != nullptr, "CA file");
    const bool ok = PEM_write_X509(file, cert) == 1;
    // The file is closed before the result is checked, since the check throws and would leave it
    // open.
    std::fclose(file);
    standInCheck(ok, "CA file");
}

// The CA every trusted stand-in of the process signs with.
struct StandInAuthority {
    KeyPtr Key;
    CertPtr Cert;
};

const StandInAuthority& standInAuthority() {
    // Made once, on first use, and shared by the servers of the process: a client that trusts one
    // server's CA file accepts certificates this CA signed for the others.
    static const StandInAuthority authority = [] {
        StandInAuthority made;
        made.Key = standInKey();
        made.Cert = standInCertificate(made.Key.get(), "Stand-in test CA", nullptr, made.Key.get(),
                                       nullptr, 1);
        return made;
    }();
    return authority;
}

// Serial numbers of the server certificates: unique under the shared CA.
long standInSerial() {
    // Starts at 100, clear of the 1 and 2 that the CA certificates use; atomic so that servers may
    // be created on several threads.
    static std::atomic<long> next{100};
    return next++;
}

// Changes ASCII letters alone and ignores the locale, which suits header names.
std::string standInLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

const char* standInReason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            // Codes outside the list still give a well-formed status line, such as "HTTP/1.1 503
            // Status".
            return "Status";
    }
}

}  // namespace

struct CloudStandIn::Tls {
    SSL_CTX* Context = nullptr;
    ~Tls() {
        if (Context != nullptr) SSL_CTX_free(Context);
    }
};

// Returns the first match, ignoring case. An absent header and one with an empty value both give
// an empty string; HasHeader tells them apart.
std::string StandInRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : Headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

bool StandInRequest::HasHeader(const std::string& name) const {
    for (const auto& header : Headers)
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) return true;
    return false;
}

// The type a service names for a body it sends.
std::string standInContentType(const std::string& body) {
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "text/plain; charset=utf-8";
    if (body[first] == '<') return "application/xml; charset=utf-8";
    if (body[first] == '{' || body[first] == '[') return "application/json; charset=utf-8";
    // Zip files begin with "PK". This is tested at the very start of the body, while the checks
    // for XML and JSON skip leading white space.
    if (body.compare(0, 2, "PK") == 0) return "application/octet-stream";
    return "text/plain; charset=utf-8";
}

CloudStandIn::CloudStandIn(StandInTls tls, std::uint16_t port, const std::string& address)
    : m_address(address) {
    // A client that gives up closes its end; writing to it then must fail, not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    if (tls != StandInTls::None) {
        // mkdtemp overwrites the X characters in place, so it needs a writable string, and
        // afterwards that string holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "standin-XXXXXX").string();
        standInCheck(mkdtemp(pattern.data()) != nullptr, "temporary folder");
        m_folder = pattern;
        m_caFile = m_folder + "/ca.pem";
        const StandInAuthority& authority = standInAuthority();
        EVP_PKEY* caKey = authority.Key.get();
        X509* ca = authority.Cert.get();
        // The file holds the shared CA in every TLS mode. With UnknownCA the server's certificate
        // is signed by the stranger instead, so a client that relies on this file must refuse it.
        standInWritePem(m_caFile, ca);
        KeyPtr strangerKey = standInKey();
        CertPtr stranger = standInCertificate(strangerKey.get(), "Stand-in unknown CA", nullptr,
                                              strangerKey.get(), nullptr, 2);
        KeyPtr serverKey = standInKey();
        const bool isStranger = tls == StandInTls::UnknownCA;
        // OtherHost keeps a valid signature from the shared CA and fails on the name alone, which
        // separates that error from an untrusted issuer.
        const char* altName =
            tls == StandInTls::OtherHost ? "DNS:other.invalid" : "IP:127.0.0.1,IP:127.0.0.2";
        CertPtr server = standInCertificate(
            serverKey.get(), tls == StandInTls::OtherHost ? "other.invalid" : "127.0.0.1",
            isStranger ? stranger.get() : ca, isStranger ? strangerKey.get() : caKey, altName,
            standInSerial());
        m_tls = std::make_unique<Tls>();
        m_tls->Context = SSL_CTX_new(TLS_server_method());
        standInCheck(m_tls->Context != nullptr, "TLS context");
        // The context takes its own references to the certificate and the key, so the local
        // pointers can free theirs when this block ends.
        standInCheck(SSL_CTX_use_certificate(m_tls->Context, server.get()) == 1, "certificate");
        standInCheck(SSL_CTX_use_PrivateKey(m_tls->Context, serverKey.get()) == 1, "key");
    }

    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    standInCheck(m_listener >= 0, "socket");
    const int yes = 1;
    // Lets a fixed port be bound again while connections of an earlier server on it are still in
    // TIME_WAIT.
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    standInCheck(inet_pton(AF_INET, m_address.c_str(), &socketAddress.sin_addr) == 1, "address");
    standInCheck(
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) == 0,
        "bind");
    standInCheck(::listen(m_listener, 8) == 0, "listen");
    socklen_t length = sizeof socketAddress;
    // With port 0 the system picks a free port, which is read back here so that BaseURL can name
    // it.
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&socketAddress), &length);
    m_port = ntohs(socketAddress.sin_port);
    // Started last because the thread uses the listener and the TLS context at once. Clients may
    // connect as soon as the constructor returns; the listen queue holds them until they are
    // accepted.
    m_thread = std::thread([this] { serve(); });
}

CloudStandIn::~CloudStandIn() {
    // The thread uses the listener and the TLS context, so it must be joined before either is
    // released. An idle server notices the flag within about 50 ms, while a read from a silent
    // client can hold it up until the receive limit runs out.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_listener >= 0) ::close(m_listener);
    m_tls.reset();
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

void CloudStandIn::SetResponder(Responder responder) {
    std::lock_guard lock(m_mutex);
    // The lock is also held while a responder runs, so when this returns the old one is no longer
    // in use. An empty responder switches the fallback off.
    m_responder = std::move(responder);
}

void CloudStandIn::Route(StandInRoute route) {
    std::lock_guard lock(m_mutex);
    // Keeps one route for each method and target, so scripting the same pair again replaces the
    // earlier answer.
    for (StandInRoute& existing : m_routes) {
        if (existing.Method == route.Method && existing.Target == route.Target) {
            existing = std::move(route);
            return;
        }
    }
    m_routes.push_back(std::move(route));
}

std::string CloudStandIn::BaseURL() const {
    return std::string(m_tls ? "https" : "http") + "://" + m_address + ":" +
           std::to_string(m_port) + "/";
}

std::vector<StandInRequest> CloudStandIn::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void CloudStandIn::serve() {
    while (!m_stop) {
        pollfd waiting{m_listener, POLLIN, 0};
        // The short timeout is there so that m_stop gets checked between connections; a timeout
        // and an error both just loop.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0) continue;
        // Connections share one thread, so a client that connects and sends nothing would block
        // the rest for good. A read gives up after 5 seconds, including reads during the TLS
        // handshake.
        timeval limit{5, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        // The socket stays owned by this loop: answer can return early at several points, and
        // SSL_free does not close a descriptor set with SSL_set_fd.
        answer(socket);
        ::close(socket);
    }
}

void CloudStandIn::answer(int socket) {
    SSL* ssl = nullptr;
    if (m_tls) {
        ssl = SSL_new(m_tls->Context);
        SSL_set_fd(ssl, socket);
        // A client that refuses the certificate during the handshake ends here, so no request is
        // recorded. The error queue belongs to the thread and is cleared so that old entries don't
        // show up in a later connection.
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ERR_clear_error();
            return;
        }
    }
    auto receive = [ssl, socket](char* buffer, int size) -> int {
        if (ssl != nullptr) return SSL_read(ssl, buffer, size);
        return static_cast<int>(::recv(socket, buffer, static_cast<std::size_t>(size), 0));
    };
    auto send = [ssl, socket](const std::string& bytes) -> bool {
        std::size_t done = 0;
        // A write may take only part of the bytes, so it repeats from where the last one stopped.
        // False means the client has gone or the connection failed.
        while (done < bytes.size()) {
            const int size = static_cast<int>(bytes.size() - done);
            const int sent =
                ssl != nullptr
                    ? SSL_write(ssl, bytes.data() + done, size)
                    : static_cast<int>(::send(socket, bytes.data() + done,
                                              static_cast<std::size_t>(size), MSG_NOSIGNAL));
            if (sent <= 0) return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    };

    std::string data;
    char buffer[4096];
    std::size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int got = receive(buffer, sizeof buffer);
        // A connection that ends before the blank line, or a header that has passed 1 MiB without
        // one, is dropped unanswered and unrecorded.
        if (got <= 0 || data.size() > (1u << 20)) {
            if (ssl != nullptr) SSL_free(ssl);
            return;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    StandInRequest request;
    const std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstBlank = requestLine.find(' ');
    const std::size_t secondBlank = requestLine.find(' ', firstBlank + 1);
    request.Method = requestLine.substr(0, firstBlank);
    // For "GET /api/users HTTP/1.1" the blanks are at 3 and 14, so 14 - 3 - 1 = 10 characters are
    // taken from position 4: "/api/users".
    request.Target = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    std::size_t contentLength = 0;
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t start = lineEnd + 2;
        // The blank line was cut off with head, so the last header has no line end; the search
        // then gives npos, which takes the rest as the line and ends the loop.
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        std::string name = line.substr(0, colon);
        if (standInLower(name) == "content-length") contentLength = std::stoul(value);
        request.Headers.emplace_back(std::move(name), std::move(value));
    }
    // The reads above may have fetched part or all of the body along with the header; the loop
    // below gets what is still missing.
    request.Body = data.substr(headerEnd + 4);
    while (request.Body.size() < contentLength) {
        const int got = receive(buffer, sizeof buffer);
        // If the client stops early, the request goes on with the part of the body that arrived.
        if (got <= 0) break;
        request.Body.append(buffer, static_cast<std::size_t>(got));
    }

    StandInRoute route{request.Method, request.Target, 404, {}, "Not Found", {}};
    {
        std::lock_guard lock(m_mutex);
        // Recorded before anything is sent, so a test that has its reply will find the request in
        // Requests.
        m_requests.push_back(request);
        bool isRouted = false;
        for (const StandInRoute& candidate : m_routes)
            if (candidate.Method == request.Method && candidate.Target == request.Target) {
                route = candidate;
                isRouted = true;
            }
        // Runs with m_mutex held, so a responder must not call Requests, Route or SetResponder on
        // this server: the mutex is not recursive and the thread would block itself.
        if (!isRouted && m_responder) {
            // The responder fills a separate reply, so one that sets some fields and then returns
            // false leaves the 404 intact.
            StandInRoute answer{request.Method, request.Target, 200, {}, {}, {}};
            if (m_responder(request, answer)) route = std::move(answer);
        }
    }
    // The wait happens after the lock is released, so tests can still read requests or add routes
    // meanwhile. It sleeps in 20 ms steps to notice a shutdown.
    const auto until = std::chrono::steady_clock::now() + route.Stall;
    while (!m_stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    std::string reply =
        "HTTP/1.1 " + std::to_string(route.Status) + " " + standInReason(route.Status) + "\r\n";
    bool isTyped = false;
    for (const std::string& line : route.HeaderLines) {
        reply += line + "\r\n";
        // 13 is the length of "content-type:". A type given by the route wins over the one guessed
        // from the body.
        if (standInLower(line.substr(0, 13)) == "content-type:") isTyped = true;
    }
    if (!isTyped && !route.Body.empty())
        reply += "Content-Type: " + standInContentType(route.Body) + "\r\n";
    // Filler counts towards the length: a 10-byte body with 1000 filler bytes announces 1010. With
    // OmitLength the client has to read until the connection closes. A HEAD reply still states the
    // length but carries no body.
    if (!route.OmitLength)
        reply += "Content-Length: " + std::to_string(route.Body.size() + route.FillBytes) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    const bool hasBody = request.Method != "HEAD";
    bool isSent = true;
    if (route.DripInterval.count() > 0) {
        isSent = send(reply);
        // At least 1, because a step of 0 would never get through the body. Ten bytes with a step
        // of 4 go out as 4, 4 and 2, each after one interval.
        const std::size_t step = std::max<std::size_t>(route.DripBytes, 1);
        for (std::size_t done = 0; hasBody && isSent && !m_stop && done < route.Body.size();
             done += step) {
            std::this_thread::sleep_for(route.DripInterval);
            isSent = send(route.Body.substr(done, step));
        }
    } else {
        if (hasBody) reply += route.Body;
        isSent = send(reply);
    }
    if (hasBody && isSent && route.FillBytes > 0) {
        // One 64 KiB block is reused, so a huge reply needs little memory. For 150000 bytes it
        // sends 65536, 65536 and 18928.
        const std::string filler(64 * 1024, 'x');
        for (std::uint64_t left = route.FillBytes; isSent && !m_stop && left > 0;) {
            const std::size_t size =
                static_cast<std::size_t>(std::min<std::uint64_t>(left, filler.size()));
            isSent = send(filler.substr(0, size));
            left -= size;
        }
    }
    if (ssl != nullptr) {
        // Sends the TLS closing notice, which lets the client tell a finished reply from a
        // connection that was cut.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}

}  // namespace verdane::testing
