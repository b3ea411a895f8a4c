#include "../farm/FarmTestSupport.h"
#include "../farm/RegistryCheck.h"
#include "farm/Farm.h"
#include "finance/DairyShareList.h"
#include "finance/ShareItem.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// The stored classes of the financial model: registered with their type letters, creatable with
// only a parent (none or a farm), answering their own table, with unique child names and IDs.
TEST(FinanceRegistry, EveryFinanceTreeClassIsWellFormed) {
    CleanProcessState clean;
    const std::pair<const ClassInfo*, char> classes[] = {
        {&TShareItem::Info, '\0'},
        {&TDairyShare::Info, '^'},
        {&TDairyShareList::Info, '\0'},
    };
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
}

}  // namespace
}  // namespace verdane::test
