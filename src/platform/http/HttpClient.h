#pragma once

#include "platform/http/HttpProxy.h"
#include "platform/rtl/Error.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

class MemoryStream;

// Base of the client's failures. ClassName() names the failure's kind; callers that keep a
// failure text put it in front of the message.
class EHttpError : public Error {
public:
    using Error::Error;
    virtual const char* ClassName() const = 0;
};

// The server answered with a status outside 200 to 299; the message is its status line.
class EHttpStatusError : public EHttpError {
public:
    EHttpStatusError(const std::string& message, long code) : EHttpError(message), m_code(code) {}
    const char* ClassName() const override { return "EHttpStatusError"; }
    long Code() const { return m_code; }

private:
    long m_code;
};

// No exchange with the server: the name did not resolve, the connection failed or stalled.
class EHttpConnectError : public EHttpError {
public:
    EHttpConnectError(const std::string& message, bool isNameFailure)
        : EHttpError(message), m_isNameFailure(isNameFailure) {}
    const char* ClassName() const override { return "EHttpConnectError"; }
    bool IsNameFailure() const { return m_isNameFailure; }

private:
    bool m_isNameFailure;
};

// The TLS handshake failed or the server's certificate was not trusted for the host.
class EHttpTlsError : public EHttpError {
public:
    using EHttpError::EHttpError;
    const char* ClassName() const override { return "EHttpTlsError"; }
};

// The reply passed the most bytes the client accepts (MaxReplyBytes).
class EHttpTooLargeError : public EHttpError {
public:
    using EHttpError::EHttpError;
    const char* ClassName() const override { return "EHttpTooLargeError"; }
};

// The request, redirects included, did not end within its deadline (Deadline).
class EHttpTimeoutError : public EHttpError {
public:
    using EHttpError::EHttpError;
    const char* ClassName() const override { return "EHttpTimeoutError"; }
};

// The request was ended by Cancel.
class EHttpCancelledError : public EHttpError {
public:
    using EHttpError::EHttpError;
    const char* ClassName() const override { return "EHttpCancelledError"; }
};

// One HTTP client of a connection, over libcurl. Every request opens its own connection and
// closes it at the end. Authentication headers are the caller's own (the transport adds none),
// TLS 1.2 is the least version, and the peer's certificate and host name are always verified.
// Plain http is refused except to 127.0.0.1 (the local development server), so credentials
// never cross a network in the clear. Redirects are followed here, hop by hop, when asked: the
// custom headers (the caller's credentials and keys) go only to the origin first asked, https
// never turns into http, and a hop's own body is dropped. Every reply has a size cap and every
// request an overall deadline. Each request raises one of the failures above.
class THttpClient {
public:
    THttpClient();

    // Custom request headers, sent in this order after Accept and Content-Type, to the first
    // origin (scheme, host and port) only: they carry credentials and keys.
    void ClearHeaders() { m_headers.clear(); }
    void AddHeader(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return m_headers; }

    std::string Accept;
    std::string ContentType;
    bool HandleRedirects = false;
    // A PEM file of trusted certificate authorities; empty uses the system's.
    std::string CAFile;
    // What the program's proxy settings apply.
    THttpProxy Proxy;
    // Seconds to wait for a connection, and a transfer slower than LowSpeedLimit bytes a second
    // for LowSpeedTime seconds is abandoned: no request blocks the program for ever.
    long ConnectTimeout = 15;
    long LowSpeedLimit = 1;
    long LowSpeedTime = 60;
    // The most bytes one reply may bring (its header lines, and the bodies of its hops), and the
    // seconds a whole request may take, redirects included. Passing either fails the request.
    std::int64_t MaxReplyBytes = 256LL << 20;
    long Deadline = 120;
    // Safe from any thread: ends the running request, and any started later, with
    // EHttpCancelledError, until ClearCancel.
    void Cancel() { m_isCancelled = true; }
    void ClearCancel() { m_isCancelled = false; }

    std::string Get(const std::string& url);
    void Get(const std::string& url, MemoryStream& response);
    void Post(const std::string& url, MemoryStream& source, MemoryStream* response);
    void Put(const std::string& url, MemoryStream& source, MemoryStream* response);
    void Delete(const std::string& url);
    // Every request ends its connection itself; kept for the callers' sequence.
    void Disconnect() {}

    // The last response's status code (0 when none came) and its raw header lines, in the
    // order received, without line ends; redirects add theirs in turn.
    long ResponseCode() const { return m_responseCode; }
    const std::vector<std::string>& ResponseHeaders() const { return m_responseHeaders; }
    // The value of the last "Location:" header line received; empty when none.
    std::string Location() const;
    // The media type the last response named in its Content-Type, lower case, without
    // parameters ("application/xml" of "application/xml; charset=utf-8"); empty when none.
    const std::string& ResponseMediaType() const { return m_responseMediaType; }
    // The body bytes of the last response (a redirect's own body not counted).
    std::int64_t ResponseBodyBytes() const { return m_responseBodyBytes; }

private:
    enum class Method : std::uint8_t { Get, Post, Put, Delete };
    struct Transfer;
    void perform(Method method, const std::string& url, MemoryStream* source,
                 MemoryStream* response, std::string* text);
    void performHop(Transfer& hop);

    std::vector<std::pair<std::string, std::string>> m_headers;
    long m_responseCode = 0;
    std::vector<std::string> m_responseHeaders;
    std::string m_responseMediaType;
    std::int64_t m_responseBodyBytes = 0;
    std::atomic<bool> m_isCancelled{false};
};

// Percent-encodes the characters of a whole URL that lie outside the URL character set,
// keeping its structure (scheme, slashes, query, existing escapes).
std::string EncodeURL(const std::string& url);

}  // namespace verdane
