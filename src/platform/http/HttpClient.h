#pragma once

#include "platform/http/HttpProxy.h"
#include "platform/rtl/Error.h"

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

// One HTTP client of a connection, over libcurl. Every request opens its own connection and
// closes it at the end. Authentication headers are the caller's own (the transport adds none),
// TLS 1.2 is the least version, and the peer's certificate and host name are always verified.
// Plain http is refused except to 127.0.0.1 (the local development server), so credentials
// never cross a network in the clear. Each request raises one of the three failures above.
class THttpClient {
public:
    THttpClient();

    // Custom request headers, sent in this order after Accept and Content-Type.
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

private:
    enum class Method : std::uint8_t { Get, Post, Put, Delete };
    void perform(Method method, const std::string& url, MemoryStream* source,
                 MemoryStream* response, std::string* text);

    std::vector<std::pair<std::string, std::string>> m_headers;
    long m_responseCode = 0;
    std::vector<std::string> m_responseHeaders;
};

// Percent-encodes the characters of a whole URL that lie outside the URL character set,
// keeping its structure (scheme, slashes, query, existing escapes).
std::string EncodeURL(const std::string& url);

}  // namespace verdane
