#include "ProcessStateResets.h"
#include "TestShard.h"

#include <gtest/gtest.h>

// The main of every plain test program.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!verdane::test::SelectTestShard()) return 2;
    verdane::test::InstallProcessStateResets();
    return RUN_ALL_TESTS();
}
