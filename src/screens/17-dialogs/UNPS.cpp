/*
 * Exchanges feedback with a web service: it loads the tags to choose from and posts either a
 * scored response or a deferral. The score picks which of the two tag lists is current, and the
 * response reports ticks from that list alone. Every request goes through the shared connection
 * under an NPSRequestGuard, which sets the address, key and HTTP settings and undoes its changes
 * to the address, key, content types and redirect flag when it ends. Failures come back as false.
 */
#include "screens/17-dialogs/UNPS.h"

#include "Common/ProductInfo.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "farm/Proxy.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/MemoryStream.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>

namespace verdane {

namespace {

constexpr const char* NPSTagsPath = "/nps/tags";
constexpr const char* NPSResponsesPath = "/nps/responses";
constexpr const char* NPSDeferralsPath = "/nps/deferrals";

// A text shorter than the prefix simply does not match, since compare stops at the text's end.
bool npsStartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The service's base address for the connection's target, without a trailing slash; empty when
// none is configured or it is not an http or https address.
std::string npsBaseURL(const TCloudConnect& connect) {
    // Targets 2 and 3 have settings of their own; any other target uses this one.
    const char* key = "NPSURL";
    if (connect.TargetDB() == 2) key = "NPSTestURL";
    if (connect.TargetDB() == 3) key = "NPSLocalURL";
    std::string base = VerdanePersist().GetAsString(key);
    // The match is case-sensitive, and an unset address fails it too; callers take the empty
    // result as a reason to send nothing.
    if (!npsStartsWith(base, "https://") && !npsStartsWith(base, "http://")) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// "/nps/tags" with target 2 reads the secret "NPSTagsTestKey".
std::string npsFunctionKey(const TCloudConnect& connect, std::string_view path) {
    const int target = connect.TargetDB();
    // Target 3 therefore sends an empty key.
    if (target < 0 || target > 2) return {};
    std::string name = "NPS";
    const std::string_view endpoint = path.substr(path.rfind('/') + 1);
    // Capitalises by ASCII arithmetic, so the endpoint must start with a lowercase letter:
    // "/nps/deferrals" with target 0 reads "NPSDeferralsKey".
    name += static_cast<char>(endpoint.front() - 'a' + 'A');
    name += endpoint.substr(1);
    name += target == 2 ? "TestKey" : "Key";
    return VerdanePersist().GetAsString2(name);
}

// Points the connection at one endpoint for one request and puts its HTTP settings back after:
// no authorisation header, the function key as "code", Accept and Content-Type "text/xml".
class NPSRequestGuard {
public:
    // The initialisers copy the old settings before the body overwrites them. The connection must
    // outlive the guard, which keeps only a reference.
    NPSRequestGuard(TCloudConnect& connect, const std::string& base, std::string_view path)
        : m_connect(connect),
          m_accept(connect.HTTP().Accept),
          m_contentType(connect.HTTP().ContentType),
          m_isRedirecting(connect.HTTP().HandleRedirects) {
        THttpClient& http = connect.HTTP();
        http.ClearHeaders();
        if (connect.Proxy() != nullptr) connect.Proxy()->Apply(http.Proxy);
        http.HandleRedirects = true;
        http.Accept = "text/xml";
        http.ContentType = "text/xml";
        connect.URLExt = base + std::string(path);
        connect.URLKey = npsFunctionKey(connect, path);
    }
    ~NPSRequestGuard() {
        THttpClient& http = m_connect.HTTP();
        http.Accept = m_accept;
        http.ContentType = m_contentType;
        http.HandleRedirects = m_isRedirecting;
        // The address and key are emptied, not put back to earlier values.
        m_connect.URLExt.clear();
        m_connect.URLKey.clear();
    }
    NPSRequestGuard(const NPSRequestGuard&) = delete;
    NPSRequestGuard& operator=(const NPSRequestGuard&) = delete;

private:
    TCloudConnect& m_connect;
    std::string m_accept;
    std::string m_contentType;
    bool m_isRedirecting;
};

// Fills the lists from a tags reply; false, with both lists left empty, when the reply is not
// an array of objects each holding a Boolean "IsPositive", an integer "TagID" and a text "Tag".
bool npsReadTags(const std::string& reply, TNPSTagList& positive, TNPSTagList& negative) {
    // With exceptions turned off, malformed text gives a discarded value, which the array test
    // then refuses.
    const nlohmann::json document = nlohmann::json::parse(reply, nullptr, false);
    if (!document.is_array()) return false;
    // The first pass only checks and the second only fills, so a bad last item cannot leave half
    // the tags behind.
    for (const nlohmann::json& item : document) {
        if (!item.is_object()) return false;
        const auto isPositive = item.find("IsPositive");
        const auto id = item.find("TagID");
        const auto caption = item.find("Tag");
        if (isPositive == item.end() || !isPositive->is_boolean() || id == item.end() ||
            !id->is_number_integer() || caption == item.end() || !caption->is_string())
            return false;
    }
    for (const nlohmann::json& item : document) {
        TNPSTag* tag = item["IsPositive"].get<bool>() ? positive.Add() : negative.Add();
        tag->ID = item["TagID"].get<std::int32_t>();
        tag->Caption = item["Tag"].get<std::string>();
    }
    return true;
}

}  // namespace

TNPSTag* TNPSTagList::GetTag(int index) const {
    // A negative index turns into a huge unsigned one, so it throws std::out_of_range like one
    // past the end.
    return m_tags.at(static_cast<std::size_t>(index)).get();
}

TNPSTag* TNPSTagList::GetByColRow(int c, int r) const {
    // Tags run row by row: with 3 columns, column 1 of row 2 is index 7. The column needs its own
    // check, or column 3 of row 0 would return the first tag of row 1.
    const int index = r * ColCount() + c;
    if (c < 0 || c >= ColCount() || r < 0 || index >= Count()) return nullptr;
    return GetTag(index);
}

TNPSTag* TNPSTagList::Add() {
    m_tags.push_back(std::make_unique<TNPSTag>());
    // Each tag has its own allocation, so this pointer stays valid while the list grows.
    return m_tags.back().get();
}

TNPSTag* TNPSTagList::AddCustom() {
    TNPSTag* tag = Add();
    tag->Caption = CustomCaption;
    tag->Custom = true;
    return tag;
}

// Makes the comment fit inside a JSON string. Quotes, slashes and backslashes are dropped, not
// escaped, so a/b arrives as ab; control characters become escapes.
std::string NPSCommentText(std::string_view comment) {
    std::string text;
    text.reserve(comment.size());
    for (const char c : comment) {
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
            case '/':
            case '\\':
                break;
            case '\b':
                text += "\\b";
                break;
            case '\f':
                text += "\\f";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            default:
                if (code < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
                    text += escaped;
                } else {
                    text += c;
                }
        }
    }
    return text;
}

TNPSData::TNPSData() : m_selList(&Positive) {}

void TNPSData::SetScore(std::int32_t score) {
    m_score = score;
    // 7 selects the positive list, 6 the negative. Ticks in the list left behind stay set but are
    // neither reported nor seen by AnyCustom.
    m_selList = score > 6 ? &Positive : &Negative;
}

bool TNPSData::AnyCustom() const {
    for (int i = 0; i < m_selList->Count(); ++i) {
        const TNPSTag* tag = m_selList->GetTag(i);
        if (tag->Custom && tag->Selected) return true;
    }
    return false;
}

bool TNPSData::online() const {
    return Connect != nullptr && Connect->Online();
}

// Leaves the JSON object open, so each caller must add the closing brace. Without a connection the
// user ID is 0.
std::string TNPSData::identityMembers() const {
    return "{ \"userId\": " + std::to_string(Connect ? Connect->UserID() : 0) +
           ", \"productId\": 1, \"version\": \"" + GetDisplayVersion() + "\"";
}

std::string TNPSData::ResponseJSON() const {
    std::string tags = "[";
    bool isFirst = true;
    for (int i = 0; i < m_selList->Count(); ++i) {
        const TNPSTag* tag = m_selList->GetTag(i);
        // A custom tag is added locally without an ID from the service, so its tick is left out of
        // the array. With tags 4 and 9 ticked the result is [4,9].
        if (!tag->Selected || tag->Custom) continue;
        if (!isFirst) tags += ",";
        tags += std::to_string(tag->ID);
        isFirst = false;
    }
    tags += "]";
    return identityMembers() + ", \"score\": " + std::to_string(m_score) +
           ", \"additionalComment\": \"" + NPSCommentText(Comment) + "\", \"tags\": " + tags + "}";
}

std::string TNPSData::DeferralJSON() const {
    return identityMembers() + "}";
}

bool TNPSData::LoadTagsFromServer() {
    if (!online()) return false;
    // Offline, the lists loaded earlier survive; from here on a failure leaves both empty.
    Positive.Clear();
    Negative.Clear();
    const std::string base = npsBaseURL(*Connect);
    if (base.empty()) return false;
    std::string reply;
    bool isDone = false;
    {
        const WaitCursor wait;
        // The inner block ends the guard and the wait cursor before the reply is examined.
        const NPSRequestGuard request(*Connect, base, NPSTagsPath);
        isDone = Connect->Get1(reply);
    }
    if (!isDone) return false;
    if (!npsReadTags(reply, Positive, Negative)) {
        Positive.Clear();
        Negative.Clear();
        Connect->SetErrMessage("The feedback service's tags could not be read.");
        return false;
    }
    // Added after the service's tags, so the custom tag comes last in each list, and only after a
    // successful load.
    Positive.AddCustom();
    Negative.AddCustom();
    return true;
}

bool TNPSData::post(std::string_view endpoint, const std::string& body) {
    if (!online()) return false;
    const std::string base = npsBaseURL(*Connect);
    if (base.empty()) return false;
    try {
        // Declared inside the try, so when a request throws, the connection's settings are back
        // before the handler stores the message.
        const NPSRequestGuard request(*Connect, base, endpoint);
        MemoryStream source(body);
        Connect->Post1(source);
    } catch (const std::exception& error) {
        Connect->SetErrMessage(error.what());
        return false;
    }
    // Post1 returning without an exception is not yet success; the connection's own state decides.
    return Connect->OK();
}

bool TNPSData::UploadResponseToServer() {
    return post(NPSResponsesPath, ResponseJSON());
}

bool TNPSData::UploadDeferralToServer() {
    return post(NPSDeferralsPath, DeferralJSON());
}

}  // namespace verdane
