#pragma once

#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {

// One row of a fixture table: its cells, trimmed.
using FixtureRow = std::vector<std::string>;

inline std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

inline std::vector<std::string> splitCells(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = line.find(separator, start);
        cells.push_back(trimmed(line.substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return cells;
}

// The rows of tests/data/stock/<name>: cells separated by "|", "#" lines are comments. Raises
// when the file is missing or empty, so a lost fixture fails its test.
inline std::vector<FixtureRow> readFixture(const std::string& name) {
    std::ifstream in(std::string(VERDANE_TEST_DATA) + "/stock/" + name);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::vector<FixtureRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
        rows.push_back(splitCells(line, '|'));
    }
    if (rows.empty()) throw std::runtime_error("empty fixture " + name);
    return rows;
}

inline float toFloat(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}
inline int toInt(const std::string& text) {
    return std::stoi(text);
}
inline bool yes(const std::string& text) {
    if (text != "yes" && text != "no") throw std::runtime_error("not yes/no: " + text);
    return text == "yes";
}

inline TSpecies toSpecies(const std::string& text) {
    const std::array<const char*, 4> shortNames{"sheep", "beef", "deer", "dairy"};
    const std::array<const char*, 4> enumNames{"spSheep", "spBeef", "spDeer", "spDairy"};
    for (std::size_t i = 0; i < 4; ++i)
        if (text == shortNames[i] || text == enumNames[i]) return static_cast<TSpecies>(i);
    throw std::runtime_error("unknown species " + text);
}

inline TSexType toSex(const std::string& text) {
    const std::array<const char*, SexTypeCount> names{
        "sxEwe",       "sxRam",         "sxWether",    "sxHeifer",     "sxBull",
        "sxSteer",     "sxHind",        "sxStag",      "sxMixedSheep", "sxMixedBeef",
        "sxMixedDeer", "sxDairyHeifer", "sxDairyBull", "sxMixedDairy"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) return static_cast<TSexType>(i);
    throw std::runtime_error("unknown sex type " + text);
}

inline TVarovizoCategory toCategory(const std::string& text) {
    const std::array<const char*, 7> names{"lcFlock", "lcExotic", "lcBeef", "lcDairy",
                                           "lcRed",   "lcWapiti", "lcOther"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) return static_cast<TVarovizoCategory>(i);
    throw std::runtime_error("unknown category " + text);
}

inline TBreedType toBreed(const std::string& text) {
    for (const FixtureRow& row : readFixture("breeds.txt"))
        if (row.at(0) == text) return static_cast<TBreedType>(toInt(row.at(1)));
    throw std::runtime_error("unknown breed " + text);
}

}  // namespace verdane::test
