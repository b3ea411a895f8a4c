#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// Links of a URL scheme that open this program. On this platform a scheme is registered as a
// freedesktop handler, and the program must take such a link only as its single argument.

// The scheme of the program's own links, "verdane:...".
inline constexpr std::string_view LinkScheme = "verdane";

// A scheme name: a letter, then letters, digits, "+", "-" or ".".
bool IsValidURLScheme(std::string_view Key);

// Makes Command (the program's file name) the handler of links "Key:...": writes the desktop
// entry "verdane-<key>-handler.desktop" under $XDG_DATA_HOME/applications, which passes the link
// as the one argument of the program, and makes it the default handler of x-scheme-handler/<key>
// in $XDG_CONFIG_HOME/mimeapps.list. Raises Error for an invalid scheme or text, and when a file
// cannot be written.
void RegisterURLProtocol(std::string_view Key, std::string_view Description,
                         std::string_view Command);

// The link when `arguments` (without the program name) is exactly one argument that is a link
// of the scheme: it starts with the scheme and ":" (any case), is at most 4096 bytes long and
// holds no blanks or control characters. Anything else gives nothing, so that a link is never
// read as switches or file names.
std::optional<std::string> URLProtocolLink(const std::vector<std::string>& arguments,
                                           std::string_view scheme);

}  // namespace verdane
