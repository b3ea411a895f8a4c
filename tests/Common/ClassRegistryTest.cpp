#include "Common/ClassRegistry.h"

#include "ChildTableCheck.h"
#include "Common/ChildTable.h"
#include "Common/UndoObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace verdane::test {
namespace {

// Every registered class: a unique name; a table whose names and IDs are unique; an instance
// that answers the registered table (so no class forgot to override Table()); accessors that
// can be called on a fresh instance.
TEST(ClassRegistry, EveryClassIsWellFormed) {
    const auto classes = ClassRegistry::Instance().All();
    ASSERT_GT(classes.size(), 10u);
    std::set<std::string> names;
    for (const ClassInfo* info : classes) {
        SCOPED_TRACE(info->Name);
        EXPECT_TRUE(names.insert(info->Name).second) << "duplicate class name";
        ExpectWellFormedChildTable(*info);
        if (!info->Create || !info->Table) continue;
        auto object = info->Create(nullptr);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(&object->Table(), &info->Table())
            << "Table() does not answer the class's own table";
        for (const ChildRow& row : info->Table().Rows())
            if (row.Get) row.Get(*object);
    }
}

TEST(ClassRegistry, SecondRegistrationOfANameIsRefused) {
    ClassInfo info;
    info.Name = "TUndoInteger";
    EXPECT_ANY_THROW(ClassRegistry::Instance().Add(info));
}

}  // namespace
}  // namespace verdane::test
