#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCloudConnect;

// One reason the feedback service offers; Custom marks the "Something else..." tag.
class TNPSTag {
public:
    std::int32_t ID = 0;
    std::string Caption;
    bool Selected = false;
    bool Custom = false;
};

// The tags of one list, owned, in order; the window shows them ColCount to a row.
class TNPSTagList {
public:
    static constexpr std::string_view CustomCaption = "Something else...";

    int Count() const { return static_cast<int>(m_tags.size()); }
    bool Any() const { return Count() > 0; }
    TNPSTag* GetTag(int index) const;
    int ColCount() const { return 4; }
    int RowCount() const { return (Count() - 1) / ColCount() + 1; }
    // The tag at column c of row r; null past the end.
    TNPSTag* GetByColRow(int c, int r) const;
    TNPSTag* Add();
    TNPSTag* AddCustom();
    void Clear() { m_tags.clear(); }

private:
    std::vector<std::unique_ptr<TNPSTag>> m_tags;
};

// The survey's answer and its three requests to the feedback service. The requests go through
// the cloud connection's HTTP client but carry none of the cloud session's authorisation: only
// the endpoint's function key, as the query parameter "code". Base addresses are the settings
// "NPSURL" (targets 0 and 1), "NPSTestURL" (2) and "NPSLocalURL" (3); the keys are secrets
// ("NPSTagsKey", "NPSResponsesKey", "NPSDeferralsKey", with "Test" before "Key" for target 2;
// the local instance takes none). Without a configured http or https address nothing is
// requested.
class TNPSData {
public:
    static constexpr std::string_view HappyCaption = "What features do you value the most?";
    static constexpr std::string_view UnhappyCaption =
        "What was missing or disappointing in your experience with Verdane?";
    static constexpr TColor HappyColor = 0x80FF80;
    static constexpr TColor UnhappyColor = 0x8C8CFF;

    TNPSData();
    TNPSData(const TNPSData&) = delete;
    TNPSData& operator=(const TNPSData&) = delete;

    TNPSTagList Positive;
    TNPSTagList Negative;
    TNPSTagList* SelList() const { return m_selList; }
    std::int32_t Score() const { return m_score; }
    void SetScore(std::int32_t score);
    bool Happy() const { return m_score > 6; }
    std::string_view Caption() const { return Happy() ? HappyCaption : UnhappyCaption; }
    TColor SelColor() const { return Happy() ? HappyColor : UnhappyColor; }
    std::string Comment;
    // Not owned.
    TCloudConnect* Connect = nullptr;
    bool Any() const { return Positive.Any() || Negative.Any(); }
    bool AnyCustom() const;

    // Online only. A reply that is not an array of tags leaves both lists empty and answers
    // false.
    bool LoadTagsFromServer();
    bool UploadResponseToServer();
    bool UploadDeferralToServer();

    // The bodies as posted: one line of UTF-8 text.
    std::string ResponseJSON() const;
    std::string DeferralJSON() const;

private:
    bool online() const;
    std::string identityMembers() const;
    bool post(std::string_view endpoint, const std::string& body);

    TNPSTagList* m_selList;
    std::int32_t m_score = 0;
};

// A comment for the response body: double quotes, slashes and backslashes removed, every other
// control character escaped by JSON rules; other text is kept as it is (UTF-8).
std::string NPSCommentText(std::string_view comment);

}  // namespace verdane
