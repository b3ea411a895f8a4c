#pragma once

#include "Common/ChildTable.h"
#include "Common/ClassRegistry.h"
#include "Common/UndoObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace verdane::test {

// Each class is registered under its name with its type letter, is creatable with only a parent
// (none, or the given one), answers its own registered table, and has unique child names and IDs
// whose accessors all answer.
inline void ExpectWellFormedClasses(std::span<const std::pair<const ClassInfo*, char>> classes,
                                    TUndoObject& parent) {
    for (const auto& [info, code] : classes) {
        SCOPED_TRACE(info->Name);
        EXPECT_EQ(ClassRegistry::Instance().Find(info->Name), info);
        EXPECT_EQ(info->TypeCode, code);
        const ChildTable& table = info->Table();
        std::set<std::string> names;
        std::set<std::int32_t> ids;
        for (const ChildRow& row : table.Rows()) {
            EXPECT_TRUE(names.insert(std::string(row.Name)).second)
                << "duplicate child " << row.Name;
            EXPECT_TRUE(ids.insert(row.ID).second) << "duplicate ID " << row.ID;
        }
        for (TUndoObject* owner : {static_cast<TUndoObject*>(nullptr), &parent}) {
            auto object = info->Create(owner);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(&object->Table(), &table);
            EXPECT_EQ(object->Code(), code);
            for (const ChildRow& row : table.Rows()) {
                EXPECT_NE(row.Get, nullptr) << row.Name;
                if (row.Get) {
                    EXPECT_NE(row.Get(*object), nullptr) << row.Name;
                }
            }
        }
    }
}

}  // namespace verdane::test
