#include "cloud/CloudText.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <limits>

namespace verdane {

namespace {

void replaceAllCloudText(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string::npos;
         start = found + from.size()) {
        out.append(text, start, found - start);
        out.append(to);
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string XMLSafe(std::string_view text) {
    std::string out(text);
    replaceAllCloudText(out, "&", "&amp;");
    replaceAllCloudText(out, "\"", "&quot;");
    replaceAllCloudText(out, "'", "&apos;");
    replaceAllCloudText(out, "<", "&lt;");
    replaceAllCloudText(out, ">", "&gt;");
    replaceAllCloudText(out, "\xC2\xA3", "&#163;");
    return out;
}

std::string StripSpecialChars(std::string_view text) {
    static constexpr std::string_view Removed = "'; &%<>#{}|\\^~[]`/?:@=$+\",";
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (Removed.find(c) == std::string_view::npos) out += c;
    return out;
}

std::string AlphaNumOnly(std::string_view text) {
    std::string out;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    return out;
}

std::string FloatToStrEnUS(double value, int decimals) {
    FormatSettings enUS;
    enUS.DecimalSeparator = '.';
    enUS.ThousandSeparator = ',';
    std::string pattern = "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return FormatFloat(pattern, value, enUS);
}

std::int32_t IDAfterLocationEquals(const std::vector<std::string>& headerLines) {
    std::int32_t result = -1;
    for (const std::string& line : headerLines) {
        if (line.compare(0, 9, "Location:") != 0) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::int64_t id = 0;
        bool anyDigit = false;
        bool isTooLarge = false;
        for (std::size_t i = equals + 1; i < line.size() && !isTooLarge; ++i) {
            if (line[i] < '0' || line[i] > '9') continue;
            id = id * 10 + (line[i] - '0');
            anyDigit = true;
            isTooLarge = id > std::numeric_limits<std::int32_t>::max();
        }
        if (isTooLarge)
            result = -1;
        else if (anyDigit)
            result = static_cast<std::int32_t>(id);
    }
    return result;
}

std::string CloudXMLElement(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + value + "</" + name + ">";
}

}  // namespace verdane
