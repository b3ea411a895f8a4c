#pragma once

namespace verdane::test {

// When VERDANE_TEST_SHARDS (a count) and VERDANE_TEST_SHARD (an index below it) are set, keeps
// only this shard's test suites by setting the test filter. Whole suites stay together, so the
// tests of one suite still meet one another's leftovers in one process, and every suite lands in
// exactly one shard: the suites are dealt out largest first (by test count) to the shard with the
// fewest tests so far. Call after testing::InitGoogleTest. A filter given on the command line
// together with the shard variables is a usage error: returns false after saying so.
bool SelectTestShard();

}  // namespace verdane::test
