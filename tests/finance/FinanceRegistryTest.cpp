/*
 * Runs the shared registry check over the stored finance classes, using a table that pairs each
 * class's static Info with the type letter it is expected to have. The table is the only input
 * specific to finance; the checking itself is done by ExpectWellFormedClasses, which also receives
 * a farm.
 */
#include "../farm/FarmTestSupport.h"
#include "../farm/RegistryCheck.h"
#include "farm/Farm.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/ContractPointer.h"
#include "finance/DMAgeContract.h"
#include "finance/DMMonthContract.h"
#include "finance/DairyShareList.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseTiming.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/GrazingAgeContract.h"
#include "finance/GrazingMonthContract.h"
#include "finance/ShareItem.h"
#include "finance/TaxValueGroup.h"
#include "finance/TaxYearList.h"
#include "finance/WeightGainContract.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// The stored classes of the financial model: registered with their type letters, creatable with
// only a parent (none or a farm), answering their own table, with unique child names and IDs.
TEST(FinanceRegistry, EveryFinanceTreeClassIsWellFormed) {
    // A '\0' entry stands for a class with no type letter. Letters need not be unique across the
    // table: TExpenseYear and TExpensePlan both use '%'. The list is written by hand, so a new
    // stored class is checked only once it has a row here.
    const std::pair<const ClassInfo*, char> classes[] = {
        {&TShareItem::Info, '\0'},
        {&TDairyShare::Info, '^'},
        {&TDairyShareList::Info, '\0'},
        {&TGrazingAgeContract::Info, 'a'},
        {&TGrazingMonthContract::Info, 'b'},
        {&TWeightGainContract::Info, 'c'},
        {&TDMAgeContract::Info, 'd'},
        {&TDMMonthContract::Info, 'e'},
        {&TContractList::Info, '\0'},
        {&TContractLists::Info, '\0'},
        {&TContractPointer::Info, '\0'},
        {&TTaxValueGroup::Info, '\0'},
        {&TTaxYear::Info, '*'},
        {&TTaxYearList::Info, '\0'},
        {&TExpenseTiming::Info, '\0'},
        {&TExpenseField::Info, '\0'},
        {&TExpenseHealth::Info, '\0'},
        {&TExpenseBreeding::Info, '\0'},
        {&TExpenseModel::Info, '\0'},
        {&TExpenseYear::Info, '%'},
        {&TExpenseYearList::Info, '\0'},
        {&TExpensePlan::Info, '%'},
        {&TExpensePlanList::Info, '\0'},
    };
    // The farm must exist before the check and outlive it, since it serves as the parent for
    // classes that need one.
    TFarm farm(nullptr);
    ExpectWellFormedClasses(classes, farm);
}

}  // namespace
}  // namespace verdane::test
