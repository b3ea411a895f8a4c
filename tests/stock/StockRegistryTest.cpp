#include "Common/ChildTable.h"
#include "Common/ClassRegistry.h"
#include "Common/UndoObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace verdane::test {
namespace {

// The stock classes registered by this library, each created with only a parent: a table with
// unique names and IDs that the instance answers, and accessors that reach a child.
TEST(StockRegistry, EveryStockClassIsRegisteredAndWellFormed) {
    const char* const names[] = {"TBreedObject", "TSexObject",       "TMobClass",    "TBreedingValue",
                                 "TBVYear",      "TBVYearList",      "TBVYearLists", "TBVYears",
                                 "TDressingOutItem", "TDressingOut", "TSaleChargeItem", "TSaleCharges"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassRegistry::Instance().Find(name);
        ASSERT_NE(info, nullptr);
        auto object = info->Create(nullptr);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(&object->Table(), &info->Table());
        std::set<std::string> childNames;
        std::set<std::int32_t> ids;
        for (const ChildRow& row : info->Table().Rows()) {
            EXPECT_TRUE(childNames.insert(std::string(row.Name)).second) << row.Name;
            EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
            ASSERT_NE(row.Get, nullptr) << row.Name;
            EXPECT_NE(row.Get(*object), nullptr) << row.Name;
        }
    }
}

TEST(StockRegistry, BVYearAnswersItsTypeCode) {
    const ClassInfo* info = ClassRegistry::Instance().Find("TBVYear");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TypeCode, '@');
    EXPECT_EQ(info->Create(nullptr)->Code(), '@');
}

}  // namespace
}  // namespace verdane::test
