#include "ProcessStateResets.h"

#include <gtest/gtest.h>

// The main of every plain test program.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    verdane::test::InstallProcessStateResets();
    return RUN_ALL_TESTS();
}
