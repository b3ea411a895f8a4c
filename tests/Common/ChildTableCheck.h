#pragma once

#include "Common/ChildTable.h"
#include "Common/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace verdane::test {

// A registered class's own checks, before any instance: it is found by its name, it can be
// created, and its child table has named rows with unique names and IDs of 0 or more, each with
// an accessor.
inline void ExpectWellFormedChildTable(const ClassInfo& info) {
    EXPECT_EQ(ClassRegistry::Instance().Find(info.Name), &info);
    ASSERT_NE(info.Create, nullptr);
    ASSERT_NE(info.Table, nullptr);
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const ChildRow& row : info.Table().Rows()) {
        EXPECT_FALSE(row.Name.empty());
        EXPECT_GE(row.ID, 0) << row.Name;
        EXPECT_TRUE(names.insert(std::string(row.Name)).second) << "duplicate child " << row.Name;
        EXPECT_TRUE(ids.insert(row.ID).second) << "duplicate ID " << row.ID;
        EXPECT_NE(row.Get, nullptr) << row.Name;
    }
}

}  // namespace verdane::test
