#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdane {

class TCloudConnect;

// Helpers the side services share for their requests and replies.

// The document element of the service's farm lists: the data-contract list of its "Farm"
// records, the contract the farm requests send.
inline constexpr const char* FarmListRoot = "ArrayOfFarm";

// A reply that is a whole decimal integer (blanks and line ends around it allowed); nothing
// otherwise, a value outside int included.
std::optional<int> ReplyAsInteger(std::string_view reply);
// One URL path segment: unreserved characters kept, every other byte percent-encoded; a
// segment of dots only (which would step through the path) is sent empty.
std::string EncodePathSegment(std::string_view text);
// Prepares the connection for an XML request to a path of the cloud service: no outside address
// or key left from an earlier request, redirects followed, "text/xml" accepted and declared,
// and the user's authentication.
void PrepareServiceRequest(TCloudConnect& connect, const std::string& path);

}  // namespace verdane
