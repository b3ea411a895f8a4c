#include "ProcessStateResets.h"
#include "TestShard.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// Test programs over Qt: the offscreen platform unless another is chosen, so that they (and test
// discovery) run without a display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (!verdane::test::SelectTestShard()) return 2;
    verdane::test::InstallProcessStateResets();
    return RUN_ALL_TESTS();
}
