/*
 * Runs one shared check over a table of tree classes, pairing each class's registration record
 * with the type letter it is expected to carry. The table holds the expectations,
 * ExpectWellFormedClasses does the checking, and a farm built on the spot is handed over as the
 * parent for trial instances. Taking the address of a class's Info makes the linker bring in the
 * object file that defines it; including the header alone would not do that, and a class whose
 * file was left out of the program could not register itself. Covering another class therefore
 * takes both its header and a row in the table.
 */
#include "FarmTestSupport.h"
#include "RegistryCheck.h"
#include "farm/AggregatePlan.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "finance/ContractLists.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "indicators/DSMInfo.h"
#include "herd/DairyBreeding.h"
#include "pasture/DecayList.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/UnitIntake.h"
#include "land/FeedWedge.h"
#include "land/Forecast.h"
#include "stock/LocalPrices.h"
#include "herd/MatingSpreadList.h"
#include "finance/MilkContractList.h"
#include "herd/MobCluster.h"
#include "reports/MonthlyReportData.h"
#include "pasture/MultiBlockPastureModel.h"
#include "land/OldCoverData.h"
#include "farm/OpenFarmList.h"
#include "farm/OverseerPlanFields.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlockList.h"
#include "land/PastureLibrary.h"
#include "pasture/PastureModel.h"
#include "land/PastureSiteList.h"
#include "land/PastureTypeList.h"
#include "farm/Plan.h"
#include "herd/PlanCalvingYearList.h"
#include "stock/PriceList.h"
#include "farm/Proxy.h"
#include "reports/QAIssueList.h"
#include "farm/SpeciesGroupList.h"
#include "dairy/SupplementList.h"
#include "farm/Target.h"
#include "finance/TaxYearList.h"
#include "land/UtilisationList.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Named through their Info so that each registration is linked in. The tree classes of the farm
// structure and of the classes it declares for later issues: registered with their type letters,
// creatable with only a parent (none or a farm), answering their own registered table, with unique
// child names and IDs.
TEST(FarmRegistry, EveryFarmTreeClassIsWellFormed) {
    // Nothing refers to this object again; it is here for its lifetime. Locals are destroyed in
    // reverse order, so being declared first means it exists before the farm is built and is still
    // there while the farm is torn down. Moving it below the farm would lose both.
    ScratchSettings settings;
    // Each row is a pointer to a class's static Info and the expected letter, so the table owns
    // nothing and the pointers stay valid throughout the test. Case matters in the letters:
    // TFarmlet has 'U' and TFarmletData has 'u', and mixing them up would confuse two different
    // classes. The letters in use here are all different, whereas '\0' is shared by many rows, so
    // it cannot identify a class. It is the null character, not the digit '0'. The array length is
    // deduced from the rows, so adding one needs no count changed.
    const std::pair<const ClassInfo*, char> classes[] = {{&TFarmData::Info, 'A'},
                                                         {&farms::TFarmList::Info, '\0'},
                                                         {&TFarm::Info, 'F'},
                                                         {&TPlan::Info, 'P'},
                                                         {&TPlanList::Info, '\0'},
                                                         {&TAggregatePlan::Info, 'L'},
                                                         {&TFarmlet::Info, 'U'},
                                                         {&TFarmletData::Info, 'u'},
                                                         {&TSpeciesGroupList::Info, 'g'},
                                                         {&TLocalPrices::Info, 'Z'},
                                                         {&TCloudInfo::Info, '\0'},
                                                         {&TForecast::Info, '\0'},
                                                         {&TFeedList::Info, '\0'},
                                                         {&TFeed::Info, 'X'},
                                                         {&TUnitIntake::Info, '\0'},
                                                         {&TUnitFeed::Info, '\0'},
                                                         {&TUnitSubFeed::Info, '\0'},
                                                         {&TPastureTypeList::Info, '\0'},
                                                         {&TPriceList::Info, '\0'},
                                                         {&TUtilisationList::Info, '\0'},
                                                         {&TPastureSiteList::Info, '\0'},
                                                         {&TMatingSpreadList::Info, '\0'},
                                                         {&TMilkContractList::Info, '\0'},
                                                         {&TTaxYearList::Info, '\0'},
                                                         {&TContractLists::Info, '\0'},
                                                         {&TDairyBreeding::Info, '\0'},
                                                         {&TTarget::Info, '\0'},
                                                         {&TExclusions::Info, '\0'},
                                                         {&TDSMInfo::Info, '\0'},
                                                         {&TProxy::Info, '\0'},
                                                         {&TPastureLibrary::Info, '\0'},
                                                         {&TMobCluster::Info, '\0'},
                                                         {&TPaddockList::Info, '\0'},
                                                         {&TCoverEventList::Info, '\0'},
                                                         {&TCoverLog::Info, '\0'},
                                                         {&TDecayList::Info, '\0'},
                                                         {&TQAIssueList::Info, '\0'},
                                                         {&TOldCoverData::Info, '\0'},
                                                         {&TMonthlyReportData::Info, '\0'},
                                                         {&TFeedWedge::Info, '\0'},
                                                         {&TPastureModel::Info, '\0'},
                                                         {&TMultiBlockPastureModel::Info, '\0'},
                                                         {&TOverseerPlanFields::Info, '\0'},
                                                         {&TEnterpriseList::Info, '\0'},
                                                         {&TSupplementList::Info, '\0'},
                                                         {&TPlanCalvingYearList::Info, '\0'},
                                                         {&TPastoralBlockList::Info, '\0'},
                                                         {&TBlocks::Info, '\0'}};
    // This farm has no parent itself and is left as constructed, with no plans or sets added by
    // the test. It has to outlive the call below, which receives it for the classes that are
    // created under a farm.
    TFarm farm(nullptr);
    // The whole table goes through in one call, so every class is held to the same rules. For the
    // TPlan row, for example, the class must be registered under 'P'; if its letter were changed
    // in the registration alone, this test would fail until the row was changed to match.
    ExpectWellFormedClasses(classes, farm);
}

}  // namespace
}  // namespace verdane::test
