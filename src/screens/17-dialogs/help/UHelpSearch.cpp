/*
 * Builds a local HTML page of links from search results and writes it to disk. Callers fill the
 * entries returned by Add; HTML() then drops unusable ones, escapes the text and converts the
 * page, and SaveAsHTML stores it.
 */
#include "screens/17-dialogs/help/UHelpSearch.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FileIO.h"

namespace verdane {

namespace {

std::string helpSearchEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands of inserted entities aren't escaped again: "A<B &
    // C" becomes "A&lt;B &amp; C".
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

// A dot is refused, since the caller appends ".htm" itself; bytes of non-ASCII letters are refused
// too.
bool IsSafeHelpPageCode(const std::string& code) {
    if (code.empty()) return false;
    for (const char c : code) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

TSearchResult& TSearchResultList::Add() {
    return *FItems.emplace_back(std::make_unique<TSearchResult>());
}

std::string TSearchResultList::HTML() const {
    std::string page =
        "<html><head><link rel=\"stylesheet\" href=\"vdnhlp.css\" "
        "type=\"text/css\"></head>";
    page += "<body><h1>Search Results for " + helpSearchEscape(SearchTerm) + "</h1>";
    page += "<ul>\r\r";
    for (const auto& result : FItems) {
        // A result that fails either test is left out entirely, title included.
        if (!result->Valid() || !IsSafeHelpPageCode(result->Code)) continue;
        page += "<li><a href=\"" + result->Code + ".htm\">" + helpSearchEscape(result->Title) +
                "</a>\r\r";
    }
    page += "</ul></body></html>";
    return Utf8ToCp1252(page);
}

// The stylesheet and page links are relative, so they resolve against the folder this file is
// saved in.
void TSearchResultList::SaveAsHTML(const std::string& fileName) const {
    WriteFileAtomically(fileName, HTML());
}

}  // namespace verdane
