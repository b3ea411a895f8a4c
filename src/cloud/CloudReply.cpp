#include "cloud/CloudReply.h"

#include "cloud/CloudConnect.h"
#include "platform/http/HttpClient.h"

#include <charconv>

namespace verdane {

std::optional<int> ReplyAsInteger(std::string_view reply) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = reply.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    reply = reply.substr(first, reply.find_last_not_of(Blanks) - first + 1);
    if (!reply.empty() && reply.front() == '+') reply.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), value);
    if (error != std::errc() || end != reply.data() + reply.size()) return std::nullopt;
    return value;
}

std::string EncodePathSegment(std::string_view text) {
    if (text.find_first_not_of('.') == std::string_view::npos) return {};
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                  (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                  byte == '_' || byte == '~';
        if (isUnreserved) {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

void PrepareServiceRequest(TCloudConnect& connect, const std::string& path) {
    connect.URLExt.clear();
    connect.URLKey.clear();
    connect.HTTP().HandleRedirects = true;
    connect.HTTP().Accept = "text/xml";
    connect.HTTP().ContentType = "text/xml";
    connect.Authenticate();
    connect.URL = path;
}

}  // namespace verdane
