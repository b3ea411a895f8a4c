/*
 * Splits and joins lists written as one line of text, with quotes around items that hold blanks,
 * commas or quotes. Both splitters walk the text with one index that the helpers move forward, and
 * JoinCommaText writes a form that SplitCommaText reads back to the same items.
 */
#include "platform/rtl/CommaText.h"

namespace verdane {

namespace {

constexpr char Quote = '"';
constexpr char Delimiter = ',';

bool isBlank(char c) {
    // Without the cast, bytes of UTF-8 characters would be negative where char is signed and count
    // as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool needsQuotes(std::string_view item) {
    for (char c : item)
        if (isBlank(c) || c == Quote || c == Delimiter) return true;
    return false;
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

// Reads the quoted item that starts at `i` (on its opening quote) and moves `i` past its close.
std::string readQuoted(std::string_view text, std::size_t& i) {
    std::string item;
    ++i;
    while (i < text.size()) {
        if (text[i] == Quote) {
            // A doubled quote stands for one: "a""b" reads as a"b.
            if (i + 1 < text.size() && text[i + 1] == Quote) {
                item += Quote;
                i += 2;
                continue;
            }
            ++i;
            return item;
        }
        item += text[i++];
    }
    // With no closing quote, the item runs to the end of the text.
    return item;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = skipBlanks(text, 0);
    while (i < text.size()) {
        if (text[i] == Quote) {
            items.push_back(readQuoted(text, i));
        } else {
            const std::size_t start = i;
            while (i < text.size() && !isBlank(text[i]) && text[i] != Delimiter) ++i;
            items.emplace_back(text.substr(start, i - start));
        }
        i = skipBlanks(text, i);
        if (i < text.size() && text[i] == Delimiter) {
            // A comma that ends the text has an empty item after it: "a," gives a and an empty
            // string.
            if (i + 1 == text.size()) items.emplace_back();
            i = skipBlanks(text, i + 1);
        }
    }
    return items;
}

std::vector<std::string> SplitBlankText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = skipBlanks(text, 0);
    while (i < text.size()) {
        if (text[i] == Quote) {
            items.push_back(readQuoted(text, i));
        } else {
            // Commas are ordinary characters here, so "a,b c" gives a,b and c.
            const std::size_t start = i;
            while (i < text.size() && !isBlank(text[i])) ++i;
            items.emplace_back(text.substr(start, i - start));
        }
        i = skipBlanks(text, i);
    }
    return items;
}

std::string JoinCommaText(const std::vector<std::string>& items) {
    // A lone empty item needs its quotes, because an empty text splits into no items at all.
    if (items.size() == 1 && items[0].empty()) return std::string(2, Quote);
    std::string out;
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (n > 0) out += Delimiter;
        const std::string& item = items[n];
        if (!needsQuotes(item)) {
            out += item;
            continue;
        }
        out += Quote;
        for (char c : item) {
            if (c == Quote) out += Quote;
            out += c;
        }
        out += Quote;
    }
    return out;
}

}  // namespace verdane
