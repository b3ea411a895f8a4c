#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

// Largest file read whole into memory.
inline constexpr std::size_t DefaultFileReadCap = std::size_t{1} << 30;

// The whole file; raises FileError when it cannot be read or is larger than `cap`.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t cap = DefaultFileReadCap);

// Writes the bytes to a temporary file in the same folder and renames it over `path`, so that a
// failed save never leaves a half-written file where a good one was. A symbolic link is followed:
// its target is replaced and the link stays. A new file gets the permissions the umask gives,
// an existing one keeps its own. Raises FileError on failure.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace verdane
