/*
 * Tests how a page name and a selected object lead to a view class, and how a page is dumped as
 * text through that class. The first fixture builds one object of each kind and asks the
 * controller for class names, so the page table is tested without making a view. The dump fixtures
 * register small test views under real class names, let the controller create, fill and free them,
 * and check the output file or stream. The last fixture saves the farm and drives the same path
 * through the console's arguments.
 */
#include "shell/DisplayFrameController.h"

#include "Common/ProductInfo.h"
#include "ShellTestSupport.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "dairy/Dairy.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "platform/rtl/Error.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::readFile;

// One object of each kind the registry tells apart.
enum class Kind {
    AllFarms,
    Farm,
    Plan,
    PastoralBlock,
    ForestryBlock,
    UndevelopedBlock,
    // The group that holds the forestry blocks, not a block itself; it has a type code and a
    // properties page of its own.
    BlockGroup,
    Enterprise,
    SpeciesGroup,
    // This kind and the next are both dairy mobs in the same enterprise and differ in the
    // year-round calving setting alone, which decides their mating page.
    YearRoundDairyMob,
    SeasonalDairyMob,
    // A mob that is not a dairy mob, as a beef or sheep mob is.
    PlainMob,
    Nitrogen,
    Feed,
    PastureType,
};

class PageRegistryTest : public ShellTest {
protected:
    // Fills the farm with the objects the pages are asked for. The pointers lead into the farm's
    // own lists, while the plain mob, the species group, the feed and the pasture type are
    // separate members without a parent. The farm is not added to the root.
    PageRegistryTest() {
        farm.SetName("Hill");
        TBlocks& blocks = farm.Plan()->Blocks();
        pastoral = static_cast<TPastoralBlock*>(blocks.PastoralList().AddItem());
        pastoral->SetName("North");
        forestry = static_cast<TForestryBlock*>(blocks.Forestry().List().AddItem());
        undeveloped = static_cast<TUndevelopedBlock*>(blocks.Undeveloped().List().AddItem());
        enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        // The cast checks that the dairy species really gives a dairy mob; a null here would fail
        // at once when the calving setting is made.
        yearRound = dynamic_cast<TDairy*>(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        seasonal = dynamic_cast<TDairy*>(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        yearRound->SetCalvingYearRound(true);
        nitrogen = static_cast<TStoreObject*>(pastoral->Nitrogen().AddItem());
    }

    // Gives the fixture's object for a kind. The switch has no default, so a compiler that warns
    // about unhandled enumerators points here when a kind is added.
    TStoreObject* object(Kind kind) {
        switch (kind) {
            case Kind::AllFarms:
                return &root;
            case Kind::Farm:
                return &farm;
            case Kind::Plan:
                return farm.Plan();
            case Kind::PastoralBlock:
                return pastoral;
            case Kind::ForestryBlock:
                return forestry;
            case Kind::UndevelopedBlock:
                return undeveloped;
            case Kind::BlockGroup:
                return &farm.Plan()->Blocks().Forestry();
            case Kind::Enterprise:
                return enterprise;
            case Kind::SpeciesGroup:
                return &speciesGroup;
            case Kind::YearRoundDairyMob:
                return yearRound;
            case Kind::SeasonalDairyMob:
                return seasonal;
            case Kind::PlainMob:
                return &plainMob;
            case Kind::Nitrogen:
                return nitrogen;
            case Kind::Feed:
                return &feed;
            case Kind::PastureType:
                return &pastureType;
        }
        return nullptr;
    }

    // The class name the registry answers; empty for none.
    std::string className(Kind kind, const std::string& page) {
        // Passes -1 as the farm unit. A null answer becomes an empty string, so the tables below
        // can write "no page" as "".
        const TFrameDisplayClass* viewClass = controller.FrameByName(object(kind), -1, page);
        return viewClass ? viewClass->ClassName : std::string();
    }

    TFarmData root{nullptr};
    TFarm farm{nullptr};
    TPastoralBlock* pastoral = nullptr;
    TForestryBlock* forestry = nullptr;
    TUndevelopedBlock* undeveloped = nullptr;
    TEnterprise* enterprise = nullptr;
    TDairy* yearRound = nullptr;
    TDairy* seasonal = nullptr;
    TMob plainMob{nullptr};
    TSpeciesGroup speciesGroup{nullptr};
    TStoreObject* nitrogen = nullptr;
    TFeed feed{nullptr};
    TPastureType pastureType{nullptr};
    TDisplayFrameController controller;
};

TEST_F(PageRegistryTest, TheTestObjectsHaveTheirTypeCodes) {
    const struct {
        Kind kind;
        char code;
    } cases[] = {
        {Kind::AllFarms, 'A'},      {Kind::Farm, 'F'},
        {Kind::Plan, 'P'},          {Kind::PastoralBlock, 'B'},
        {Kind::ForestryBlock, 'B'}, {Kind::UndevelopedBlock, 'B'},
        {Kind::BlockGroup, 'W'},    {Kind::Enterprise, 'E'},
        {Kind::SpeciesGroup, 'G'},  {Kind::SeasonalDairyMob, 'M'},
        {Kind::PlainMob, 'M'},      {Kind::Nitrogen, 'N'},
        {Kind::Feed, 'X'},          {Kind::PastureType, 'Y'},
    };
    // The three block kinds share 'B' and the mobs share 'M', so the code alone cannot choose
    // between their pages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(object(c.kind)->Code(), c.code);
    }
    // The plain mob has the code of a dairy mob but not its class, which is what makes it useful
    // for pages meant for dairy mobs.
    EXPECT_EQ(dynamic_cast<TDairy*>(&plainMob), nullptr);
}

// What holds for every row of the page table: its name is the name a caption is looked up by, no
// name has two unconditional rows (the second could never answer), and an unconditional row of a
// name without conditional rows answers its class for any object, also through a menu caption
// (upper case and a count appended).
TEST_F(PageRegistryTest, EveryUnconditionalRowGivesItsViewClass) {
    // A first pass gathers the names that have conditions, since an unconditional row may stand
    // before or after the conditional rows of its name.
    std::set<std::string_view> conditionalNames;
    for (const TPageTableRow& row : PageTableRows())
        if (row.IsConditional) conditionalNames.insert(row.Name);
    std::set<std::string_view> unconditionalNames;
    for (const TPageTableRow& row : PageTableRows()) {
        const std::string name(row.Name);
        SCOPED_TRACE("\"" + name + "\"");
        // A name that changed under normalisation could not be found by any caption, because the
        // lookup compares normalised names.
        EXPECT_EQ(PageTableName(name), name);
        EXPECT_EQ(row.ClassName.substr(0, 6), "TFrame");
        if (row.IsConditional) continue;
        // This check comes before the names with conditions are skipped, so a fallback row of such
        // a name is also held to being the only one.
        EXPECT_TRUE(unconditionalNames.insert(row.Name).second) << "a second unconditional row";
        if (conditionalNames.count(row.Name) != 0) continue;
        std::string caption = name;
        // Makes the caption a menu might show: "notes" is asked for as "NOTES (12)". A name that
        // ends in a space then has two spaces before the bracket, and the lookup may cut just one
        // of them with the count.
        for (char& c : caption)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        for (const Kind kind : {Kind::AllFarms, Kind::Farm, Kind::SeasonalDairyMob}) {
            EXPECT_EQ(className(kind, name), row.ClassName);
            EXPECT_EQ(className(kind, caption + " (12)"), row.ClassName);
        }
    }
    // Keeps the test from passing on an empty or badly shortened table, for which the loop above
    // would check little or nothing.
    EXPECT_GT(unconditionalNames.size(), 100u);
}

// The rows that hold for some objects only, each with an object it holds for.
TEST_F(PageRegistryTest, ConditionalRowsGiveTheirViewClassForTheirObjects) {
    // A name appears once for each class it can lead to, including the fallback class used when no
    // condition holds: "bcs" gives the comparison for all farms and the report for a farm. The
    // trailing space in "cover " is part of the name.
    const struct {
        const char* page;
        Kind kind;
        const char* className;
    } rows[] = {
        {"bcs", Kind::AllFarms, "TFrameCompareBCS"},
        {"bcs", Kind::Farm, "TFrameBCSReport"},
        {"capital value", Kind::Enterprise, "TFrameCapValue1"},
        {"capital value", Kind::SpeciesGroup, "TFrameCapValue1"},
        {"capital value", Kind::Farm, "TFrameCapValue"},
        {"cover ", Kind::AllFarms, "TFrameCompareCover"},
        {"cover ", Kind::Farm, "TFramePasture"},
        {"crops", Kind::PastoralBlock, "TFrameCrops"},
        {"crops", Kind::Farm, "TFrameWedgeCrops"},
        {"demand", Kind::AllFarms, "TFrameCompareDemand"},
        {"demand", Kind::Farm, "TFrameDemand"},
        {"exclusions", Kind::Enterprise, "TFrameEnterpriseExclusions"},
        {"exclusions", Kind::Farm, "TFrameFarmExclusions"},
        {"mating & calving", Kind::YearRoundDairyMob, "TFrameDairyMatings3"},
        {"mating & calving", Kind::SeasonalDairyMob, "TFrameDairyMatings2"},
        {"milk", Kind::Farm, "TFrameNetMilk2"},
        {"milk", Kind::Plan, "TFrameNetMilk2"},
        {"milk", Kind::SeasonalDairyMob, "TFrameMilkReport"},
        {"milk solids", Kind::AllFarms, "TFrameCompareMilk"},
        {"milk solids", Kind::Farm, "TFrameMilkSolids"},
        {"nitrogen", Kind::PastoralBlock, "TFrameNitrogen"},
        {"nitrogen", Kind::Farm, "TFrameWedgeNitrogen"},
        {"numbers", Kind::YearRoundDairyMob, "TFrameNumbers"},
        {"numbers", Kind::Farm, "TFrameMobRec"},
        {"operating expenses", Kind::AllFarms, "TFrameCompareOpex"},
        {"operating expenses", Kind::Farm, "TFrameFarmOpex"},
        {"operating expenses", Kind::Plan, "TFrameOpex"},
        {"overseer", Kind::PastoralBlock, "TFrameOverseerBlockFields"},
        {"overseer", Kind::Farm, "TFrameOverseerPlanFields"},
        {"profitability", Kind::Farm, "TFrameFarmProfitability"},
        {"profitability", Kind::SeasonalDairyMob, "TFrameProfitability"},
        {"properties", Kind::AllFarms, "TFrameAllFarmsProperties"},
        {"properties", Kind::PastoralBlock, "TFramePastoralProperties"},
        {"properties", Kind::ForestryBlock, "TFrameForestryProperties"},
        {"properties", Kind::UndevelopedBlock, "TFrameUndevelopedProperties"},
        {"properties", Kind::Enterprise, "TFrameEnterpriseProperties"},
        {"properties", Kind::Farm, "TFrameFarmProperties"},
        {"properties", Kind::PlainMob, "TFrameMobProperties"},
        {"properties", Kind::Nitrogen, "TFrameNitrogenProperties"},
        {"properties", Kind::Plan, "TFrameUnitProperties"},
        {"properties", Kind::BlockGroup, "TFrameBlockGroupProperties"},
        {"properties", Kind::Feed, "TFrameFeed"},
        {"properties", Kind::PastureType, "TFramePastureType"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.page + "\"");
        EXPECT_EQ(className(row.kind, row.page), row.className);
    }
    // Each row of a name with conditions is among these.
    std::set<std::string_view> conditionalNames;
    for (const TPageTableRow& row : PageTableRows())
        if (row.IsConditional) conditionalNames.insert(row.Name);
    // The reverse check: a class in the page table under a name with conditions must appear in the
    // list above. A new class added to such a name therefore fails here until it gets a case.
    // Class names alone are compared, not the pairs of page and class.
    for (const TPageTableRow& row : PageTableRows()) {
        if (conditionalNames.count(row.Name) == 0) continue;
        SCOPED_TRACE(std::string(row.ClassName));
        EXPECT_TRUE(std::any_of(std::begin(rows), std::end(rows), [&](const auto& named) {
            return named.className == row.ClassName;
        }));
    }
}

// A few unconditional rows by name, among them the pages several names lead to.
TEST_F(PageRegistryTest, NamedPagesGiveTheirViewClass) {
    // The trailing space matters for "profit & loss", where it leads to another class, but not for
    // "farm summary", where both forms lead to the same one.
    const struct {
        const char* page;
        const char* className;
    } rows[] = {
        {"performance", "TFrameDairy"},
        {"profit & loss", "TFrameProfitLoss"},
        {"profit & loss ", "TFrameCompareProfitLoss"},
        {"gross margin", "TFrameGrossMargin"},
        {"target cover", "TFrameTargetCover2"},
        {"harrowby", "TFrameMonitorDairy"},
        {"misc.", "TFrameMiscPrices"},
        {"miscellaneous", "TFrameMiscPrices"},
        {"duration", "TFrameAllFarmsProperties"},
        {"timeline", "TFrameAllFarmsProperties"},
        {"farm summary", "TFrameCompareFarm"},
        {"farm summary ", "TFrameCompareFarm"},
        {"old milk", "TFrameMilkReport"},
        {"report", "TFrameFeeds"},
        {"crops & feeds", "TFrameFeeds"},
        {"pasture covers", "TFramePasture"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.page + "\"");
        EXPECT_EQ(className(Kind::Farm, row.page), row.className);
    }
}

TEST_F(PageRegistryTest, CaptionsAreNormalisedAndAliasesReplaced) {
    // Upper and lower case and a count in brackets make no difference, while a leading space or a
    // trailing full stop does. The slash and the hyphen are kept apart too: "Supply/Demand" and
    // "Supply-Demand" are different pages.
    const struct {
        const char* page;
        Kind kind;
        const char* className;  // empty: none
    } cases[] = {
        {"Notes (3)", Kind::Farm, "TFrameNotes"},
        {"notes", Kind::Farm, "TFrameNotes"},
        {"NOTES", Kind::Farm, "TFrameNotes"},
        {"Supply/Demand", Kind::Farm, "TFrameSupplyDemand2"},
        {"Supply-Demand", Kind::Farm, "TFrameCompareSD"},
        {"Mobs/Farmlets", Kind::Farm, "TFrameUnitAllocation2"},
        {"Net Growth", Kind::Farm, "TFrameNetGrowth1"},
        {"Forage & Feeds", Kind::Farm, "TFrameSupplements"},
        {"Beef & Lamb Prices", Kind::Farm, "TFrameSchedules"},
        {"Zevare: Yield", Kind::Farm, ""},
        {"Farmlets", Kind::Farm, ""},
        {"Management Units", Kind::Farm, ""},
        {" notes", Kind::Farm, ""},
        {"notes.", Kind::Farm, ""},
        {"Nothing Here", Kind::Farm, ""},
        {"", Kind::Farm, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.page + "\"");
        EXPECT_EQ(className(c.kind, c.page), c.className);
    }
}

// The number of trailing spaces chooses the page: none, one and three each have a class for a
// farm, and two have none. Trimming a caption before the lookup would merge these pages. A
// bracketed unit is cut together with the one space before it, so "Cover (kg DM/ha)" is read as
// "cover".
TEST_F(PageRegistryTest, TrailingSpacesNameOtherPages) {
    EXPECT_EQ(className(Kind::Farm, "Cover"), "TFrameCoverReport");
    EXPECT_EQ(className(Kind::Farm, "Cover "), "TFramePasture");
    EXPECT_EQ(className(Kind::AllFarms, "Cover "), "TFrameCompareCover");
    EXPECT_EQ(className(Kind::Farm, "Cover   "), "TFrameWedgeCoverReport");
    EXPECT_EQ(className(Kind::Farm, "Cover  "), "");
    EXPECT_EQ(className(Kind::Farm, "Cover (kg DM/ha)"), "TFrameCoverReport");
}

TEST_F(PageRegistryTest, ConditionsFollowTheObject) {
    // These cases probe the edges of the conditions. Some names have a fallback, so "milk" gives a
    // class for an enterprise; others have none, so "properties" gives nothing for a species
    // group. "crops" takes a forestry block as it takes a pastoral one, and "numbers" takes a
    // plain mob as it takes a dairy mob.
    const struct {
        const char* page;
        Kind kind;
        const char* className;  // empty: none
    } cases[] = {
        {"properties", Kind::ForestryBlock, "TFrameForestryProperties"},
        {"properties", Kind::SpeciesGroup, ""},
        {"milk", Kind::Farm, "TFrameNetMilk2"},
        {"milk", Kind::Plan, "TFrameNetMilk2"},
        {"milk", Kind::SeasonalDairyMob, "TFrameMilkReport"},
        {"milk", Kind::Enterprise, "TFrameMilkReport"},
        {"milk", Kind::SpeciesGroup, "TFrameMilkReport"},
        {"operating expenses", Kind::SeasonalDairyMob, ""},
        {"operating expenses", Kind::PastoralBlock, ""},
        {"mating & calving", Kind::YearRoundDairyMob, "TFrameDairyMatings3"},
        {"mating & calving", Kind::SeasonalDairyMob, "TFrameDairyMatings2"},
        {"mating & calving", Kind::PlainMob, ""},
        {"mating & calving", Kind::Farm, ""},
        {"capital value", Kind::SpeciesGroup, "TFrameCapValue1"},
        {"capital value", Kind::SeasonalDairyMob, "TFrameCapValue"},
        {"crops", Kind::ForestryBlock, "TFrameCrops"},
        {"crops", Kind::Plan, "TFrameWedgeCrops"},
        {"numbers", Kind::PlainMob, "TFrameNumbers"},
        {"numbers", Kind::Enterprise, "TFrameMobRec"},
        {"exclusions", Kind::Enterprise, "TFrameEnterpriseExclusions"},
        {"exclusions", Kind::AllFarms, "TFrameFarmExclusions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.page + "\"");
        EXPECT_EQ(className(c.kind, c.page), c.className);
    }
}

TEST_F(PageRegistryTest, NoObjectGivesNoneWhateverThePage) {
    for (const char* page : {"notes", "properties", "version", ""}) {
        SCOPED_TRACE(page);
        // The missing object decides before the page name does, even for names that a farm would
        // find.
        EXPECT_EQ(controller.FrameByName(nullptr, -1, page), nullptr);
    }
}

TEST_F(PageRegistryTest, TheFarmUnitTakesNoPart) {
    // -1 is the value the other tests pass; 0 and 3 must give the same class.
    for (const int unit : {-1, 0, 3}) {
        SCOPED_TRACE(unit);
        const TFrameDisplayClass* viewClass = controller.FrameByName(&farm, unit, "Milk");
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, "TFrameNetMilk2");
    }
}

// A view of a test class: its table names the object; it records what the page dump did to it.
class DumpTableView : public TFrameDisplay {
public:
    // Gives one class record per name, made at the first request. The records are held by pointer,
    // so their addresses stay the same when the vector grows; registrations and the lookup test
    // compare and keep those addresses.
    static const TFrameDisplayClass& Class(const char* name) {
        static std::vector<std::unique_ptr<TFrameDisplayClass>> classes;
        for (const auto& viewClass : classes)
            if (viewClass->ClassName == name) return *viewClass;
        classes.push_back(std::make_unique<TFrameDisplayClass>(
            MakeFrameDisplayClass<DumpTableView>(name, TFrameDisplay::Class())));
        return *classes.back();
    }
    DumpTableView() { ++alive; }
    ~DumpTableView() override { --alive; }
    const TFrameDisplayClass& ClassType() const override { return Class("TFrameNotes"); }

    // Notes the call and then passes it on, so the base class still stores the object that the
    // export reads its name from.
    void SetSelObject(TUndoObject* value) override {
        calls.push_back("SelObject");
        TFrameDisplay::SetSelObject(value);
    }
    // Passed on as well: the base class answers a changed unit with a call of TidyUp, which then
    // appears in the list after this entry.
    void SetSelUnit(int value) override {
        calls.push_back("SelUnit " + std::to_string(value));
        TFrameDisplay::SetSelUnit(value);
    }
    void TidyUp() override { calls.push_back("TidyUp"); }
    // The title line is left out for the data band alone; the column line stays in both forms. The
    // error comes after the writing on purpose, so a failing export has already produced part of
    // its text.
    void ExportToFile(std::ostream& F, bool DataOnly) override {
        calls.push_back(hostless() ? "ExportToFile, no host" : "ExportToFile");
        if (!DataOnly) F << "Notes for " << StoreObject()->Name() << "\n";
        F << "Note,Date\n";
        if (failAfterAWrite) throw Error("The notes could not be read.");
    }
    bool hostless() const { return host() == nullptr; }

    // These are static because the controller makes and frees the view inside one call, so a test
    // has no view to ask. They outlast the views and the tests, which is why the fixture clears
    // the calls and the failure switch.
    static inline int alive = 0;
    static inline bool failAfterAWrite = false;
    static inline std::vector<std::string> calls;
};

class PageDumpTest : public PageRegistryTest {
protected:
    // Clears what an earlier test may have left in the static members before this test makes a
    // view.
    PageDumpTest() {
        DumpTableView::calls.clear();
        DumpTableView::failAfterAWrite = false;
    }
    // Runs for each test on this fixture: whatever the test did, no view may still be alive, and
    // nothing may have gone to the stream that stands for the standard output while a file name
    // was given.
    ~PageDumpTest() override {
        EXPECT_EQ(DumpTableView::alive, 0);
        EXPECT_EQ(m_standardOutput.str(), "");
        DumpTableView::failAfterAWrite = false;
    }
    // A null selection here means the farm, so a test that wants to pass no object at all must
    // call the controller itself.
    TPageDumpResult dump(const std::string& page, bool dataBandOnly, bool append,
                         TStoreObject* selected = nullptr, int unit = -1) {
        return controller.DataDumpPage(selected ? selected : &farm, unit, m_file, page,
                                       dataBandOnly, append, m_standardOutput);
    }
    // An optional without a value is unequal to any string, so comparing the result with a text
    // also fails when there is no file.
    std::optional<std::string> file() const { return readFile(m_file); }

    // The folder is declared before the path that is built from it.
    verdane::testing::ScratchFolder m_folder;
    const std::string m_file = m_folder / "page.txt";
    // Written only for an empty file name.
    std::ostringstream m_standardOutput;
    // Registered for the life of the fixture, so the "notes" page has a view to create in these
    // tests, while other pages keep a class without one.
    const FrameDisplayClassRegistration m_notes{DumpTableView::Class("TFrameNotes")};
};

TEST_F(PageDumpTest, TheVersionPageIsTheVersionLineAloneAlsoWhenAppending) {
    const std::string version = GetVersionString() + "\n";
    // The old content goes in both rounds: the version page replaces the file even when appending
    // is asked for.
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append);
        m_folder.write("page.txt", "old\n");
        EXPECT_EQ(dump(append ? "Version" : "VERSION", false, append), TPageDumpResult::Written);
        EXPECT_EQ(file(), version);
    }
    std::filesystem::remove(m_file);
    // Appending to a missing file is accepted for this page, whereas a table page raises an error
    // in that case.
    EXPECT_EQ(dump("version", true, true), TPageDumpResult::Written);
    EXPECT_EQ(file(), version);
}

TEST_F(PageDumpTest, APageWithoutAViewLeavesTheFileUntouched) {
    const struct {
        const char* page;
        TPageDumpResult result;
    } cases[] = {
        {"Nothing Here", TPageDumpResult::NoPage},
        {"Operating Expenses", TPageDumpResult::NotAvailable},
        {"Supply/Demand", TPageDumpResult::NotAvailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Each page is tried with an existing file, whose bytes must stay, and without one, when
        // none may be made. The outcome is therefore decided before the output file is opened for
        // writing.
        for (const bool append : {false, true}) {
            m_folder.write("page.txt", "old,bytes\r\n");
            EXPECT_EQ(dump(c.page, false, append), c.result);
            EXPECT_EQ(file(), "old,bytes\r\n");
            std::filesystem::remove(m_file);
            EXPECT_EQ(dump(c.page, false, append), c.result);
            EXPECT_FALSE(std::filesystem::exists(m_file));
        }
    }
    // "operating expenses" has no row for a mob.
    m_folder.write("page.txt", "old\n");
    // For the farm the same name gave NotAvailable, because a row holds for it but no view is
    // registered. For a mob no row holds, hence NoPage.
    EXPECT_EQ(dump("operating expenses", false, false, seasonal), TPageDumpResult::NoPage);
    EXPECT_EQ(controller.DataDumpPage(nullptr, -1, m_file, "notes", false, false, m_standardOutput),
              TPageDumpResult::NoPage);
    EXPECT_EQ(file(), "old\n");
    // No call was recorded, so the registered notes view was not used for any of these pages.
    EXPECT_TRUE(DumpTableView::calls.empty());
}

TEST_F(PageDumpTest, ARegisteredViewWritesItsTableAnewOrAfterTheOldBytes) {
    m_folder.write("page.txt", "old\n");
    EXPECT_EQ(dump("Notes (2)", false, false), TPageDumpResult::Written);
    const std::string table = "Notes for Hill\nNote,Date\n";
    EXPECT_EQ(file(), table);
    EXPECT_EQ(dump("notes", false, true), TPageDumpResult::Written);
    EXPECT_EQ(file(), table + table);
    // With the data band alone there is no title, so the block's name does not show; the column
    // line is added after the two full tables.
    EXPECT_EQ(dump("NOTES", true, true, pastoral), TPageDumpResult::Written);
    EXPECT_EQ(file(), table + table + "Note,Date\n");
    EXPECT_EQ(dump("notes", true, false), TPageDumpResult::Written);
    EXPECT_EQ(file(), "Note,Date\n");
}

TEST_F(PageDumpTest, TheViewIsUnshownGivenTheObjectThenTheUnitAndFreed) {
    // Any unit other than the view's initial one would do; the 2 comes back in the recorded call.
    EXPECT_EQ(dump("notes", false, false, &farm, 2), TPageDumpResult::Written);
    // The new unit tidies up as a view does when its unit changes; freeing tidies up again.
    const std::vector<std::string> expected = {"SelObject", "SelUnit 2", "TidyUp",
                                               "ExportToFile, no host", "TidyUp"};
    // The object must be set before the unit, and both before the export. The list can still be
    // read here, after the view has been freed, because it is static.
    EXPECT_EQ(DumpTableView::calls, expected);
}

TEST_F(PageDumpTest, AppendingToAMissingFileRaisesAndMakesNone) {
    // Caught by hand because the text of the error is checked as well as its type. Reaching the
    // line after the dump means that nothing was raised.
    try {
        dump("notes", false, true);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot append to the output file \"" + m_file + "\": it does not exist.");
    }
    EXPECT_FALSE(std::filesystem::exists(m_file));
    // A folder now has the output file's name, so neither writing anew nor appending can open it.
    m_folder.makeFolder("page.txt");
    EXPECT_THROW(dump("notes", false, false), FileError);
    EXPECT_THROW(dump("notes", false, true), FileError);
}

TEST_F(PageDumpTest, AFailedExportLeavesNoHalfFileAndFreesTheView) {
    // The view writes its title and column line and then raises, so the export fails with text
    // already produced.
    DumpTableView::failAfterAWrite = true;
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append);
        m_folder.write("page.txt", "old\n");
        EXPECT_THROW(dump("notes", false, append), Error);
        // The old content survives in both modes, so the half-written text did not reach the file,
        // not even at its end when appending.
        EXPECT_EQ(file(), "old\n");
        EXPECT_EQ(DumpTableView::alive, 0);
    }
    std::filesystem::remove(m_file);
    EXPECT_THROW(dump("notes", false, false), Error);
    EXPECT_FALSE(std::filesystem::exists(m_file));
    // No temporary file is left beside it either.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(PageDumpTest, AViewWithoutATableRaisesItsMessage) {
    // The class creates the plain base view, which has no export of its own and raises the message
    // checked below. It is declared before its registration and so outlives it, as the
    // registration refers to the class by address.
    const TFrameDisplayClass plainClass{"TFrameDairySumm",
                                        &TFrameDisplay::Class(),
                                        [] { return std::make_unique<TFrameDisplay>(); },
                                        {}};
    const FrameDisplayClassRegistration plain{plainClass};
    m_folder.write("page.txt", "old\n");
    try {
        dump("Physical Summary", false, false);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "This page has no table to export.");
    }
    EXPECT_EQ(file(), "old\n");
    std::ostringstream out;
    // The empty file name sends the output to the stream, which must stay empty too when the
    // export fails.
    EXPECT_THROW(controller.DataDumpPage(&farm, -1, "", "physical summary", false, false, out),
                 Error);
    EXPECT_EQ(out.str(), "");
}

// An empty file name is the standard output: the table goes after what it holds, appended or not,
// and the version line too.
TEST_F(PageDumpTest, WithoutAFileNameTheTableGoesToTheStandardOutput) {
    // The earlier content shows whether a dump adds to the stream or replaces it.
    std::ostringstream out;
    out << "old\n";
    const auto dumpOut = [&](const std::string& page, bool append) {
        return controller.DataDumpPage(&farm, -1, "", page, false, append, out);
    };
    // Appending is off here, yet the old text stays: a stream cannot be started anew as a file
    // can.
    EXPECT_EQ(dumpOut("notes", false), TPageDumpResult::Written);
    EXPECT_EQ(dumpOut("notes", true), TPageDumpResult::Written);
    const std::string table = "Notes for Hill\nNote,Date\n";
    EXPECT_EQ(out.str(), "old\n" + table + table);
    EXPECT_EQ(dumpOut("Cover", false), TPageDumpResult::NotAvailable);
    EXPECT_EQ(dumpOut("Weather", true), TPageDumpResult::NoPage);
    // Neither of the two refused pages wrote to the stream, and their reasons come back in the
    // result alone.
    EXPECT_EQ(out.str(), "old\n" + table + table);
    EXPECT_EQ(dumpOut("Version", true), TPageDumpResult::Written);
    EXPECT_EQ(out.str(), "old\n" + table + table + GetVersionString() + "\n");
    EXPECT_FALSE(std::filesystem::exists(m_file));
}

TEST_F(PageDumpTest, ARegistrationEndsWithItsScope) {
    // Compares addresses: the lookup gives back the very class record that was registered, not a
    // copy.
    EXPECT_EQ(FindFrameDisplayClass("TFrameNotes"), &DumpTableView::Class("TFrameNotes"));
    {
        // Lives until the end of this inner block, and its destructor takes the class out of the
        // registry.
        const FrameDisplayClassRegistration other{DumpTableView::Class("TFrameQA")};
        const TFrameDisplayClass* qa = controller.FrameByName(&farm, -1, "QA");
        ASSERT_NE(qa, nullptr);
        EXPECT_TRUE(static_cast<bool>(qa->Create));
    }
    EXPECT_EQ(FindFrameDisplayClass("TFrameQA"), nullptr);
    // The page is still found after the registration has ended, but its class has no function to
    // create a view. That is the state a dump reports as NotAvailable, as opposed to a null class,
    // which it reports as NoPage.
    const TFrameDisplayClass* qa = controller.FrameByName(&farm, -1, "QA");
    ASSERT_NE(qa, nullptr);
    EXPECT_EQ(qa->ClassName, "TFrameQA");
    EXPECT_FALSE(static_cast<bool>(qa->Create));
    EXPECT_TRUE(qa->InheritsFrom(TFrameDisplay::Class()));
}

// A report view of one table, as the table screens derive theirs: the page dump writes its grid.
class DumpReportView : public TFrameReport {
public:
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass viewClass =
            MakeFrameDisplayClass<DumpReportView>("TFrameCounts", TFrameReport::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    DumpReportView() {
        // The report asks for the text of a cell through this callback. It captures the view
        // itself, so the cells are answered by the view that owns the report.
        FairReport().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getCell(cell); };
        RAdudIvaruvGroup& group = FairReport().GetGroups(0);
        // One header row and two data rows of two columns, the size that getCell has texts for.
        group.ColHeader().SetRowCount(1);
        group.ColHeader().SetColCount(2);
        group.Data().SetRowCount(2);
        group.Data().SetColCount(2);
    }

private:
    // Answers by band: the header gives "Mob" and "Number", and the data rows give "Heifers" with
    // 10 * (0 + 1) = 10 and "Cows" with 10 * (1 + 1) = 20. Cells of other bands are left as they
    // are.
    void getCell(TReportCell& cell) {
        if (cell.BandType() == TBandType::btColHeader)
            cell.SetText(cell.Col == 0 ? "Mob" : "Number");
        else if (cell.BandType() == TBandType::btData)
            cell.SetText(cell.Col == 0 ? (cell.Row == 0 ? "Heifers" : "Cows")
                                       : std::to_string(10 * (cell.Row + 1)));
    }
};

TEST_F(PageDumpTest, AReportViewWritesItsGridAsItsExportDoes) {
    const FrameDisplayClassRegistration counts{DumpReportView::Class()};
    // A view used without the controller gives the expected text, so the test holds the dump to
    // the view's own export and does not fix the whole layout here.
    DumpReportView direct;
    direct.SetSelObject(&farm);
    for (const bool dataOnly : {false, true}) {
        SCOPED_TRACE(dataOnly);
        std::ostringstream expected;
        direct.ExportToFile(expected, dataOnly);
        // Makes sure the expected text holds the data, as two empty outputs would also be equal.
        EXPECT_NE(expected.str().find("\"Heifers\",10"), std::string::npos);
        EXPECT_EQ(dump("Counts (2)", dataOnly, false), TPageDumpResult::Written);
        EXPECT_EQ(file(), expected.str());
        EXPECT_EQ(dump("counts", dataOnly, true), TPageDumpResult::Written);
        // Appending repeats the whole output, header included, and does not merge the rows into
        // the table already there.
        EXPECT_EQ(file(), expected.str() + expected.str());
    }
}

// The console's report action through the registry, in this process: the registry's writer is
// the one registered.
class ConsolePageDumpTest : public PageDumpTest {
protected:
    // The console reads the farm from this file, so a change made to the fixture's farm after this
    // point would not reach it.
    ConsolePageDumpTest() {
        farm.Schedules().EnsureAutoPriceExists();
        farm.Feeds().EnsureCalfFeeds();
        farm.SaveToZipFile2(m_farmFile);
    }
    struct Run {
        int status;
        std::string out;
        std::string err;
    };
    // Each run gets its own root, parameters and streams, so no farm or option carries over from
    // one run to the next. The arguments are those of a command line without the program name.
    Run run(const std::vector<std::string>& arguments) {
        TFarmData consoleRoot(nullptr);
        TConsoleParams params;
        params.Fill(arguments);
        std::ostringstream out;
        std::ostringstream err;
        TVerdaneConsole console(consoleRoot);
        const int status = console.Execute(params, out, err);
        return {status, out.str(), err.str()};
    }

    const std::string m_farmFile = m_folder / "Hill.vdnd";
};

TEST_F(ConsolePageDumpTest, TheReportActionWritesPagesThroughTheRegistry) {
    EXPECT_EQ(PageDumpWriter(), &DisplayFramePageWriter());
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* before;  // the output file's content first; null: no file
        // 0 when the page was written, 1 for an unknown name or a failed export, 2 for a page that
        // is known but has no view to create.
        int status;
        std::string out;
        std::string err;
        const char* after;  // the output file afterwards; null: no file
    } cases[] = {
        {"a page of the farm",
         {m_farmFile, "/R", "Notes"},
         nullptr,
         0,
         "Notes for Hill\nNote,Date\n",
         "",
         nullptr},
        {"of a block, the data band only",
         {m_farmFile, "/B1", "/Q", "/R", "notes"},
         nullptr,
         0,
         "Note,Date\n",
         "",
         nullptr},
        {"appended",
         {m_farmFile, m_file, "/R", "NOTES", "/A"},
         "old\n",
         0,
         "",
         "",
         "old\nNotes for Hill\nNote,Date\n"},
        {"replaced",
         {m_farmFile, m_file, "/R", "notes"},
         "old\n",
         0,
         "",
         "",
         "Notes for Hill\nNote,Date\n"},
        {"the version", {m_farmFile, m_file, "/R", "Version", "/A"}, "old\n", 0, "", "", nullptr},
        {"a name no page has",
         {m_farmFile, m_file, "/R", "Nothing Here"},
         "old\n",
         1,
         "",
         "No page is named \"Nothing Here\".\n",
         "old\n"},
        {"a page whose screen is not built yet",
         {m_farmFile, m_file, "/R", "Supply/Demand"},
         nullptr,
         2,
         "",
         "The page \"Supply/Demand\" is not available yet.\n",
         nullptr},
        {"a page not built yet, appended",
         {m_farmFile, m_file, "/R", "cover", "/A"},
         "old\n",
         2,
         "",
         "The page \"cover\" is not available yet.\n",
         "old\n"},
        {"a failed export",
         {m_farmFile, m_file, "/R", "Physical Summary"},
         "old\n",
         1,
         "",
         "This page has no table to export.\n",
         "old\n"},
    };
    // Gives "Physical Summary" a view whose export raises an error, for the last case of the
    // table.
    const TFrameDisplayClass plainClass{"TFrameDairySumm",
                                        &TFrameDisplay::Class(),
                                        [] { return std::make_unique<TFrameDisplay>(); },
                                        {}};
    const FrameDisplayClassRegistration plain{plainClass};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file left by the case before is removed first, so a case without earlier content
        // really starts with no file.
        std::filesystem::remove(m_file);
        if (c.before) m_folder.write("page.txt", c.before);
        const Run result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        // The version text is not known when the table is written, so this case is picked out by
        // its name. It has to come first, because its null in the table would otherwise mean that
        // no file is expected.
        if (std::string(c.name) == "the version")
            EXPECT_EQ(file(), GetVersionString() + "\n");
        else if (c.after)
            EXPECT_EQ(file(), c.after);
        else
            EXPECT_FALSE(std::filesystem::exists(m_file));
        EXPECT_EQ(DumpTableView::alive, 0);
    }
}

TEST_F(ConsolePageDumpTest, AReportViewsTableIsWrittenAndAppended) {
    const FrameDisplayClassRegistration counts{DumpReportView::Class()};
    const Run first = run({m_farmFile, m_file, "/R", "Counts"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string table = file().value_or("");
    // Texts are quoted and numbers are not, and each row ends with a carriage return and a line
    // feed.
    EXPECT_NE(table.find("\"Mob\",\"Number\"\r\n\"Heifers\",10\r\n\"Cows\",20\r\n"),
              std::string::npos)
        << table;
    const Run appended = run({m_farmFile, m_file, "/R", "counts", "/A"});
    ASSERT_EQ(appended.status, 0) << appended.err;
    EXPECT_EQ(file(), table + table);
    // Without /A the file is written anew. Were the rows added to the two tables already there,
    // the size check below would fail.
    const Run data = run({m_farmFile, m_file, "/R", "counts", "/Q"});
    ASSERT_EQ(data.status, 0) << data.err;
    // Checks that something was left out for the data band alone, without fixing what the header
    // looks like.
    EXPECT_LT(file().value_or("").size(), table.size());
    EXPECT_NE(file().value_or("").find("\"Heifers\",10"), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
