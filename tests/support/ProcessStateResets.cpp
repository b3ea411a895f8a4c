#include "ProcessStateResets.h"

#include "platform/rtl/ProcessState.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Test start comes before the fixture is made and test end after it is gone, so fixtures see
// fresh state and their guards unwind before the reset.
class ProcessStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetAllProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetAllProcessState(); }
};

}  // namespace

void InstallProcessStateResets() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateListener);
}

}  // namespace verdane::test
