/*
 * Registers the program as the desktop's handler for a URL scheme and recognises such a link among
 * the program's arguments. Registration checks its texts, writes a desktop entry, then names that
 * entry as the default in mimeapps.list; the entry passes the link on as a single argument, the
 * form URLProtocolLink accepts. Both directions use the same scheme check.
 */
#include "Common/URLProtocol.h"

#include "platform/folders/KnownFolders.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

constexpr std::size_t MaxLinkLength = 4096;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The cast keeps bytes from 128 up, as in UTF-8 text, from counting as negative and so as control
// characters.
bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// One argument of an Exec line: quoted, with the characters the quoting reserves escaped, and
// "%" doubled so that it is not read as a field code.
std::string execArgument(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Given a%b$c the result is "a%%b\$c", quotes included.
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

// A value of a desktop entry: backslashes are escapes there too.
std::string desktopValue(std::string_view text) {
    // Applied on top of execArgument, this doubles the backslashes made there: \$ becomes \\$ in
    // the file, and reading the value turns it back into \$ before the quoting is undone.
    std::string value;
    for (const char c : text) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

}  // namespace

bool IsValidURLScheme(std::string_view Key) {
    if (Key.empty() || !isLetter(Key.front())) return false;
    return std::all_of(Key.begin(), Key.end(), [](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
}

void RegisterURLProtocol(std::string_view Key, std::string_view Description,
                         std::string_view Command) {
    if (!IsValidURLScheme(Key)) throw Error("\"" + std::string(Key) + "\" is not a URL scheme.");
    if (Command.empty() || hasControl(Command) || hasControl(Description)) {
        throw Error("The handler of \"" + std::string(Key) + "\" links cannot be registered.");
    }
    // Lower case gives one entry name and one MIME type however the caller writes the scheme; the
    // displayed name keeps the caller's spelling.
    const std::string scheme = LowerCase(Key);
    const std::string entryName = "verdane-" + scheme + "-handler.desktop";
    const std::string applications = KnownFolderPath(KnownFolder::LocalAppData) + "/applications";
    std::error_code error;
    std::filesystem::create_directories(applications, error);
    if (error) throw Error("Unable to create " + applications + ": " + error.message());
    const std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=" +
        desktopValue("URL:" + std::string(Key) + " (" + std::string(Description) + ")") +
        "\n"
        "Exec=" +
        desktopValue(execArgument(Command)) +
        " %u\n"
        "MimeType=x-scheme-handler/" +
        scheme +
        ";\n"
        "NoDisplay=true\n"
        "Terminal=false\n";
    // The entry is written before mimeapps.list refers to it, so a failure here leaves the default
    // handler unchanged.
    try {
        WriteFileAtomically(applications + "/" + entryName, entry);
    } catch (const FileError& failure) {
        throw Error(failure.what());
    }
    const std::string config = KnownFolderPath(KnownFolder::RoamingAppData);
    std::filesystem::create_directories(config, error);
    if (error) throw Error("Unable to create " + config + ": " + error.message());
    IniFile mimeApps(config + "/mimeapps.list");
    mimeApps.WriteString("Default Applications", "x-scheme-handler/" + scheme, entryName);
}

std::optional<std::string> URLProtocolLink(const std::vector<std::string>& arguments,
                                           std::string_view scheme) {
    if (arguments.size() != 1 || !IsValidURLScheme(scheme)) return std::nullopt;
    const std::string& link = arguments.front();
    // A link must be longer than the scheme, which makes the index of the colon below valid.
    // "verdane:" with nothing after the colon still passes: 8 characters against 7.
    if (link.size() <= scheme.size() || link.size() > MaxLinkLength) return std::nullopt;
    if (!SameText(std::string_view(link).substr(0, scheme.size()), scheme) ||
        link[scheme.size()] != ':') {
        return std::nullopt;
    }
    // The limit of 32 includes the blank, unlike hasControl; bytes above 127 pass.
    if (std::any_of(link.begin(), link.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= 32 || c == 127; })) {
        return std::nullopt;
    }
    return link;
}

}  // namespace verdane
