#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// Text helpers for request paths and XML bodies of the cloud service.

// "&" first, then the double quote, "'", "<", ">" and "£", so each is escaped exactly once (an
// entity already in the text is escaped again).
std::string XMLSafe(std::string_view text);
// Removes the characters that would change a URL path's meaning.
std::string StripSpecialChars(std::string_view text);
// Keeps only 0-9, A-Z and a-z, in order.
std::string AlphaNumOnly(std::string_view text);
// "0" or "0.00..." with `decimals` places, with a point and no thousands separator whatever
// the format settings say.
std::string FloatToStrEnUS(double value, int decimals);
// The server ID a create call's reply names: the digits after the first "=" of a header line
// beginning "Location:", a later such line overriding an earlier one; -1 when no line gives
// one (or the number is beyond the ID range).
std::int32_t IDAfterLocationEquals(const std::vector<std::string>& headerLines);

// The two namespace attributes every request body's root element carries.
inline constexpr const char* CloudBodyNamespaces =
    " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns=\"http://schemas.datacontract.org/2004/07/VerdaneCloud.WebServiceAPI.ApiObjects\"";
// "<name>value</name>"; the value is written as given (XMLSafe it first where it is text).
std::string CloudXMLElement(const char* name, const std::string& value);

}  // namespace verdane
