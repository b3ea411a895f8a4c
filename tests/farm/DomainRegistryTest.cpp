#include "../Common/ChildTableCheck.h"
#include "Common/Calendar.h"
#include "Common/ChildTable.h"
#include "Common/ClassRegistry.h"
#include "Common/UndoObject.h"
#include "FarmTestSupport.h"
#include "farm/Farm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace verdane::test {
namespace {

// The test program links the libraries of the model whole, so every class of Common, model,
// stock and the domain tier is registered here.

// Children a fresh instance holds only in some of its kinds, by class and child name.
bool isOptionalChild(std::string_view className, std::string_view childName) {
    // Only works price classes have carcass-weight increments.
    return className == "TStockPriceClass" && childName == "Increments";
}

// The parent a class is made under besides none: a farm, or the kind of object it needs.
TUndoObject& parentFor(std::string_view className, TFarm& farm) {
    // A month range reads its months through its calendar.
    if (className == "TMonthRange") return *farm.FarmCal();
    return farm;
}

// Created under `parent`, an instance answers its registered table and type letter, and every
// accessor of the fresh instance reaches a child.
void expectFreshInstanceAnswers(const ClassInfo& info, TUndoObject* parent) {
    auto object = info.Create(parent);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(&object->Table(), &info.Table()) << "Table() does not answer the class's own table";
    EXPECT_EQ(object->Code(), info.TypeCode) << "the instance answers another type letter";
    for (const ChildRow& row : info.Table().Rows()) {
        if (row.Get && !isOptionalChild(info.Name, row.Name)) {
            EXPECT_NE(row.Get(*object), nullptr) << row.Name;
        }
    }
    // The children the table has rows for go by the table's names (the readers find them by
    // the table's keys), and each is found by its key. Lists have no children by index.
    int count = 0;
    try {
        count = object->ChildCount();
    } catch (const std::exception&) {
        return;
    }
    const int rows = std::min(count, info.Table().Count());
    for (int i = 0; i < rows; ++i) {
        const ChildRow& row = info.Table().Row(i);
        EXPECT_EQ(object->GetChildName(i), row.Name);
        if (row.Get) {
            EXPECT_EQ(object->GetChildByName(object->GetChildNameLCC(i)), object->GetChild(i))
                << row.Name;
        }
    }
}

// Each registered class has a unique name and a child table with unique names and IDs, every
// row with an accessor; created with only a parent (none, or a farm or the kind it needs) it
// answers its registered table and type letter, and every accessor of the fresh instance reaches a
// child.
TEST(DomainRegistry, EveryRegisteredClassIsWellFormed) {
    ScratchSettings settings;
    TFarm farm(nullptr);
    const auto classes = ClassRegistry::Instance().All();
    ASSERT_GT(classes.size(), 300u);
    std::set<std::string> classNames;
    for (const ClassInfo* info : classes) {
        SCOPED_TRACE(info->Name);
        EXPECT_TRUE(classNames.insert(info->Name).second) << "duplicate class name";
        ExpectWellFormedChildTable(*info);
        if (!info->Create || !info->Table) continue;
        for (TUndoObject* parent :
             {static_cast<TUndoObject*>(nullptr), &parentFor(info->Name, farm)}) {
            SCOPED_TRACE(parent ? "under a parent" : "without a parent");
            try {
                expectFreshInstanceAnswers(*info, parent);
            } catch (const std::exception& error) {
                ADD_FAILURE() << "raised: " << error.what();
            }
        }
    }
}

// The type letters that screens, the page menu and the console select by.
TEST(DomainRegistry, ClassesAnswerTheirTypeLetters) {
    const std::map<std::string, char> letters = {
        {"TFarmData", 'A'},
        {"TPastoralBlock", 'B'},
        {"TForestryBlock", 'B'},
        {"TUndevelopedBlock", 'B'},
        {"TEnterprise", 'E'},
        {"TFarm", 'F'},
        {"TSpeciesGroup", 'G'},
        {"TMob", 'M'},
        {"TDairy", 'M'},
        {"TNitrogen", 'N'},
        {"TIrrigation", 'N'},
        {"TPlan", 'P'},
        {"TWedgeSubMob", 'S'},
        {"TPastoralBlockGroup", 'W'},
        {"TForestryBlockGroup", 'W'},
        {"TUndevelopedBlockGroup", 'W'},
        {"TFeed", 'X'},
        {"TPastureType", 'Y'},
        {"TAggregatePlan", 'L'},
        {"TFarmlet", 'U'},
        {"TFarmletData", 'u'},
        {"TSpeciesGroupList", 'g'},
        {"TLocalPrices", 'Z'},
        {"TMonthlyReport", 'Z'},
        {"TSupplement", 'U'},
        {"TFertiliser", 'Q'},
        {"TCoverEvent1", 'C'},
        {"TBVYear", '@'},
        {"TExpensePlan", '%'},
        {"TExpenseYear", '%'},
        {"TTaxYear", '*'},
        {"TMilkContract", '='},
        {"TDairyShare", '^'},
        {"TGrazingAgeContract", 'a'},
        {"TGrazingMonthContract", 'b'},
        {"TWeightGainContract", 'c'},
        {"TDMAgeContract", 'd'},
        {"TDMMonthContract", 'e'},
        {"TSimpleMilkPriceYear", '~'},
        {"TFonterraMilkPriceYear", '~'},
        {"TOpenCountryMilkPriceYear", '~'},
        {"TBrazilMilkPriceYear", '~'},
    };
    for (const auto& [name, letter] : letters) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassRegistry::Instance().Find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->TypeCode, letter);
        EXPECT_EQ(info->Create(nullptr)->Code(), letter);
    }
}

}  // namespace
}  // namespace verdane::test
