#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace verdane::testing {

// What the stand-in answers to one method and target (path with query).
struct StandInRoute {
    std::string Method;
    std::string Target;
    int Status = 200;
    // Raw header lines without line ends ("Location: https://..."), sent in this order. Without
    // a "Content-Type:" line the stand-in names the body's type as a service would: XML for a
    // body that begins with "<", JSON for "{" or "[", a zip archive for "PK", else plain text.
    std::vector<std::string> HeaderLines;
    std::string Body;
    // Waits this long before answering anything.
    std::chrono::milliseconds Stall{0};
    // Bytes of filler sent after Body, made as they are sent, so that a test can be answered
    // with a reply far larger than the stand-in holds in memory.
    std::uint64_t FillBytes = 0;
    // No Content-Length: the body ends when the stand-in closes the connection.
    bool OmitLength = false;
    // Sends the body DripBytes at a time with this pause between, as a server that trickles.
    std::chrono::milliseconds DripInterval{0};
    std::size_t DripBytes = 1;
};

// One request the stand-in received, as it arrived.
struct StandInRequest {
    std::string Method;
    std::string Target;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // The value of the first header of that name (case-insensitive); empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

// How the stand-in talks: plain HTTP, or TLS with a certificate for 127.0.0.1 and 127.0.0.2 from
// the CA the tests trust (one CA for every stand-in of the process, so a redirect from one
// stand-in to another verifies), for another host name, or from a CA nobody trusts.
enum class StandInTls : std::uint8_t { None, Trusted, OtherHost, UnknownCA };

// A local stand-in of the cloud service for tests: listens on 127.0.0.1 (or another loopback
// address, as a second host), answers each request
// by its scripted route (404 for any other), and records every request. With TLS it makes a CA
// and a server certificate in a temporary folder at start; clients verify it as they would the
// real service. One connection at a time, each closed after its answer.
class CloudStandIn {
public:
    // Port 0 takes an ephemeral port. The address is a loopback address: "127.0.0.2" stands for
    // a host other than the service's.
    explicit CloudStandIn(StandInTls tls = StandInTls::None, std::uint16_t port = 0,
                          const std::string& address = "127.0.0.1");
    ~CloudStandIn();
    CloudStandIn(const CloudStandIn&) = delete;
    CloudStandIn& operator=(const CloudStandIn&) = delete;

    // A later route of the same method and target replaces the earlier one.
    void Route(StandInRoute route);
    // Answers a request that no route matches, on the stand-in's thread; false leaves it 404.
    using Responder = std::function<bool(const StandInRequest& request, StandInRoute& reply)>;
    void SetResponder(Responder responder);
    std::uint16_t Port() const { return m_port; }
    // "http://address:port/" or "https://address:port/".
    std::string BaseURL() const;
    // The PEM file of the CA the tests trust (TLS only).
    const std::string& CAFile() const { return m_caFile; }
    std::vector<StandInRequest> Requests() const;

private:
    struct Tls;
    void serve();
    void answer(int socket);

    std::unique_ptr<Tls> m_tls;
    std::string m_folder;
    std::string m_caFile;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::string m_address;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<StandInRoute> m_routes;
    Responder m_responder;
    std::vector<StandInRequest> m_requests;
    std::thread m_thread;
};

}  // namespace verdane::testing
