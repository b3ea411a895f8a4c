#include "Common/ClassRegistry.h"
#include "Common/UndoObject.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(StockRegistry, BVYearAnswersItsTypeCode) {
    const ClassInfo* info = ClassRegistry::Instance().Find("TBVYear");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TypeCode, '@');
    EXPECT_EQ(info->Create(nullptr)->Code(), '@');
}

}  // namespace
}  // namespace verdane::test
