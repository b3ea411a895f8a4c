/*
 * Splits a program's test suites over several processes by rewriting the GoogleTest filter. Two
 * environment variables give the number of shards and this process's index. Each process works out
 * the whole deal for itself and keeps its own part, so the shards agree without exchanging
 * anything, as long as they hold the same suites in the same order.
 */
#include "TestShard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

bool readCount(const char* name, long& value) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    // Parsing stops at the first character that is not part of the number, so "3" is accepted
    // while "3x" and "x" are not.
    return *end == '\0';
}

}  // namespace

bool SelectTestShard() {
    long shards = 0;
    long shard = 0;
    const bool hasShards = readCount("VERDANE_TEST_SHARDS", shards);
    const bool hasShard = readCount("VERDANE_TEST_SHARD", shard);
    if (!hasShards && !hasShard) return true;
    if (!hasShards || !hasShard || shards < 1 || shard < 0 || shard >= shards) {
        std::cerr << "VERDANE_TEST_SHARDS and VERDANE_TEST_SHARD must both be set, with "
                     "0 <= VERDANE_TEST_SHARD < VERDANE_TEST_SHARDS.\n";
        return false;
    }
    if (GTEST_FLAG_GET(filter) != "*") {
        std::cerr << "A test filter cannot be combined with VERDANE_TEST_SHARDS.\n";
        return false;
    }
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    std::vector<int> suites(static_cast<std::size_t>(unit.total_test_suite_count()));
    std::iota(suites.begin(), suites.end(), 0);
    // Largest first; ties by registration order, so every shard of one program deals alike.
    std::stable_sort(suites.begin(), suites.end(), [&unit](int a, int b) {
        return unit.GetTestSuite(a)->total_test_count() > unit.GetTestSuite(b)->total_test_count();
    });
    std::vector<long> load(static_cast<std::size_t>(shards), 0);
    std::string filter;
    for (const int index : suites) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(index);
        const auto lightest = std::min_element(load.begin(), load.end());
        *lightest += suite.total_test_count();
        // The load is added before this test because every shard must follow the complete deal.
        // With suites of 5, 3, 3 and 1 tests and two shards, shard 0 takes the 5, shard 1 both 3s,
        // and shard 0 the 1, which gives 6 tests each.
        if (lightest - load.begin() != shard) continue;
        if (!filter.empty()) filter += ':';
        filter += std::string(suite.name()) + ".*";
    }
    // A shard dealt no suite runs nothing rather than everything.
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
    return true;
}

}  // namespace verdane::test
