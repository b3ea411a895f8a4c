#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The lines of a text file's bytes as UTF-8: a byte-order mark (UTF-8, UTF-16 LE or BE) selects
// the encoding, otherwise the bytes are Windows-1252. Lines end at CR LF, LF or CR; a final line
// ending adds no empty line.
std::vector<std::string> TextFileLines(std::string_view bytes);

// The same for a file on disk; raises FileError when it cannot be read.
std::vector<std::string> ReadTextFileLines(const std::string& path);

}  // namespace verdane
