#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// Largest entry the unzipper will extract (bounds memory on hostile archives).
inline constexpr std::size_t DefaultZipEntryCap = std::size_t{1} << 30;

// A ZIP archive in memory holding one deflated entry `name` with the given content.
std::vector<std::uint8_t> ZipOneEntry(std::string_view name, const std::vector<std::uint8_t>& content);

// The first entry of a ZIP archive in memory, whatever its name. Raises FileError for a damaged
// archive, one with no entry, or an entry larger than `cap` bytes.
std::vector<std::uint8_t> UnzipFirstEntry(const std::vector<std::uint8_t>& archive,
                                          std::string* entryName = nullptr,
                                          std::size_t cap = DefaultZipEntryCap);

}  // namespace verdane
