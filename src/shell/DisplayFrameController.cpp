/*
 * Finds the view class for a page name and a selected object, and writes such a page to a file or
 * stream. Everything rests on the PageRows table: FrameByName normalises the name, picks a row and
 * returns the registered class of that row, or a placeholder without a factory. DataDumpPage
 * builds a temporary view from that class, exports it and frees it. A static writer offers the
 * same dump through the TPageDumpWriter interface.
 */
#include "shell/DisplayFrameController.h"

#include "Common/ProductInfo.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "dairy/Dairy.h"
#include "farm/Block.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/PageName.h"

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string_view>

namespace verdane {

namespace {

// Selects both the check made by pageRowHolds and the field of PageRowCondition that it reads. A
// new value needs a case there and in PageTableRows; without one, its rows never hold and are
// listed with no object text.
enum class PageRowTest : std::uint8_t {
    // Any object; a row of the "other codes" is one too, tried after the conditional rows.
    Always,
    // The object's type code is one of the row's codes.
    Codes,
    // A block ("B") of the row's block type.
    BlockType,
    // A dairy mob whose CalvingYearRound equals the row's flag.
    DairyMob,
};

// Only the field that belongs to Test has a meaning; the others keep their defaults. The default
// condition is therefore one that holds for any object.
struct PageRowCondition {
    PageRowTest Test = PageRowTest::Always;
    std::string_view Codes;
    TBlockType Block = TBlockType::btPastoral;
    bool YearRound = false;
};

constexpr PageRowCondition anyObject() {
    return {};
}
// Gives the same condition as anyObject. The separate name tells the reader of the table that
// other rows share this page name and are tried first.
constexpr PageRowCondition otherTypeCodes() {
    return {};
}
// The letters form a set, not a word: "EG" holds for an object whose code is E and for one whose
// code is G.
constexpr PageRowCondition typeCodes(std::string_view letters) {
    return {PageRowTest::Codes, letters};
}
// The type letter is not repeated in the rows, because pageRowHolds checks for a block itself.
constexpr PageRowCondition blockOfType(TBlockType type) {
    return {PageRowTest::BlockType, {}, type};
}
// The block type is only a filler here, needed to reach the last member in the aggregate
// initialiser; the DairyMob test does not read it.
constexpr PageRowCondition dairyMobCalving(bool yearRound) {
    return {PageRowTest::DairyMob, {}, TBlockType::btPastoral, yearRound};
}

// Name is compared exactly, so "cover", "cover " and "cover   " are three different pages, which
// lead to TFrameCoverReport, to TFrameCompareCover or TFramePasture, and to
// TFrameWedgeCoverReport. Trimming the names in the table or in the lookup would merge them.
struct PageRow {
    // After normalisation and lower-casing; trailing spaces are part of the name.
    std::string_view Name;
    PageRowCondition Condition;
    // Held as text and looked up when a page is asked for, so the table needs no screen's header
    // and can name a class that no screen has registered.
    std::string_view ClassName;
};

// Every page with its view class, in the order pages are documented; for one name the rows with
// a condition are tried before the unconditional one, and the first that holds wins.
constexpr PageRow PageRows[] = {
    {"allocation", anyObject(), "TFrameAllocation"},
    {"allowance plot", anyObject(), "TFrameAllowancePlot"},
    {"animal health", anyObject(), "TFrameHealthPrices"},
    {"animals", anyObject(), "TFrameWedgeMobs"},
    {"bcs", typeCodes("A"), "TFrameCompareBCS"},
    {"bcs", otherTypeCodes(), "TFrameBCSReport"},
    {"breeding methods", anyObject(), "TFrameBreeding"},
    {"bvs economic", anyObject(), "TFrameEconomicBVs"},
    {"bvs genetic", anyObject(), "TFrameGeneticBVs"},
    {"calf energy", anyObject(), "TFrameTempDiag"},
    {"calving spreads", anyObject(), "TFrameCalvingSpreads"},
    {"capital value", typeCodes("EG"), "TFrameCapValue1"},
    {"capital value", otherTypeCodes(), "TFrameCapValue"},
    {"cash flow", anyObject(), "TFrameCashFlow1"},
    {"cash forecast", anyObject(), "TFrameCashFlow2"},
    {"colostrum", anyObject(), "TFrameColostrumReport"},
    {"compare growth", anyObject(), "TFramePastureHistory"},
    {"contract", anyObject(), "TFrameContractReport"},
    {"contracts", anyObject(), "TFrameContracts"},
    {"counts", anyObject(), "TFrameCounts"},
    {"cover", anyObject(), "TFrameCoverReport"},
    {"cover ", typeCodes("A"), "TFrameCompareCover"},
    {"cover ", otherTypeCodes(), "TFramePasture"},
    {"cover   ", anyObject(), "TFrameWedgeCoverReport"},
    {"cover measurements", anyObject(), "TFrameCoverMeasurements"},
    {"covers", anyObject(), "TFrameWedgeCovers"},
    {"crops", typeCodes("B"), "TFrameCrops"},
    {"crops", otherTypeCodes(), "TFrameWedgeCrops"},
    {"crops & feeds", anyObject(), "TFrameFeeds"},
    {"daily", anyObject(), "TFrameWedgeDaily"},
    {"db kpis", anyObject(), "TFrameKPIs"},
    {"deaths", anyObject(), "TFrameDeaths"},
    {"demand", typeCodes("A"), "TFrameCompareDemand"},
    {"demand", otherTypeCodes(), "TFrameDemand"},
    {"diagnostics", anyObject(), "TFrameWedgeDiagnostic"},
    {"dressing out", anyObject(), "TFrameDressingOut"},
    {"dsm report", anyObject(), "TFrameDSMDump"},
    {"duration", anyObject(), "TFrameAllFarmsProperties"},
    {"energy", anyObject(), "TFrameMobDemand1"},
    {"eventdump", anyObject(), "TFrameEventDump"},
    {"events", anyObject(), "TFrameAllEventsDisplay"},
    {"exchange rates", anyObject(), "TFrameExchangeRates"},
    {"exclusions", typeCodes("E"), "TFrameEnterpriseExclusions"},
    {"exclusions", otherTypeCodes(), "TFrameFarmExclusions"},
    {"expenses", anyObject(), "TFrameExpensePlans"},
    {"farm summary", anyObject(), "TFrameCompareFarm"},
    {"farm summary ", anyObject(), "TFrameCompareFarm"},
    {"feed wedge", anyObject(), "TFrameWedge"},
    {"feed wedge ", anyObject(), "TFrameWedgeReport"},
    {"financial", anyObject(), "TFrameFinancial"},
    {"greenhouse gas", anyObject(), "TFrameGHG2"},
    {"greenhouse gas ", anyObject(), "TFrameCompareGHG"},
    {"gross margin", anyObject(), "TFrameGrossMargin"},
    {"gross margin ", anyObject(), "TFrameCompareGrossMargin"},
    {"growth rate ", anyObject(), "TFrameWedgeGrowthRateReport"},
    {"growth rates - diagnostic", anyObject(), "TFrameGrowthRates"},
    {"harrowby", anyObject(), "TFrameMonitorDairy"},
    {"herd costs", anyObject(), "TFrameDairyPrices"},
    {"intake", anyObject(), "TFrameIntake2"},
    {"land", anyObject(), "TFrameWedgeBlocks"},
    {"land use", anyObject(), "TFrameLandUse"},
    {"live weights", anyObject(), "TFrameLiveWeights"},
    {"location", anyObject(), "TFrameLocation"},
    {"mating", anyObject(), "TFrameDairyMatings2"},
    {"mating & calving", dairyMobCalving(true), "TFrameDairyMatings3"},
    {"mating & calving", dairyMobCalving(false), "TFrameDairyMatings2"},
    {"mating events", anyObject(), "TFrameDairyMatings"},
    {"mgt. events", anyObject(), "TFrameMgteEvents"},
    {"milk", typeCodes("FP"), "TFrameNetMilk2"},
    {"milk", otherTypeCodes(), "TFrameMilkReport"},
    {"milk prices", anyObject(), "TFrameMilkContracts"},
    {"milk solids", typeCodes("A"), "TFrameCompareMilk"},
    {"milk solids", otherTypeCodes(), "TFrameMilkSolids"},
    {"milkers", anyObject(), "TFrameMilkers"},
    {"min. cover", anyObject(), "TFrameMinCover"},
    {"misc.", anyObject(), "TFrameMiscPrices"},
    {"miscellaneous", anyObject(), "TFrameMiscPrices"},
    {"mob linkages", anyObject(), "TFrameMobLinks"},
    {"mob sizes", anyObject(), "TFrameUnitAllocation2"},
    {"model days", anyObject(), "TFrameModelDays"},
    {"monthly management report", anyObject(), "TFrameMonthlyReports"},
    {"monthly management report1", anyObject(), "TFrameMonthlyReports1"},
    {"monthly summary", anyObject(), "TFrameCompareFarmSummary1"},
    {"zevare - alveoli", anyObject(), "TFrameZevareAlveoli"},
    {"zevare - composition", anyObject(), "TFrameZevareComposition"},
    {"zevare - energy", anyObject(), "TFrameZevareEnergy"},
    {"zevare - energy supply", anyObject(), "TFrameZevareEnergySupply"},
    {"zevare - feeding", anyObject(), "TFrameZevareFeed"},
    {"zevare - heat stress", anyObject(), "TFrameZevareHeat"},
    {"zevare - maintenance", anyObject(), "TFrameZevareMaint"},
    {"zevare - summary", anyObject(), "TFrameZevareSumm"},
    {"zevare - weights", anyObject(), "TFrameZevareWeights"},
    {"zevare - year summary", anyObject(), "TFrameZevareByMonth"},
    {"zevare - yield", anyObject(), "TFrameZevareYield"},
    {"zevare properties", anyObject(), "TFrameZevareProperties"},
    {"n balance", anyObject(), "TFrameNBalance"},
    {"nitrogen", typeCodes("B"), "TFrameNitrogen"},
    {"nitrogen", otherTypeCodes(), "TFrameWedgeNitrogen"},
    {"notes", anyObject(), "TFrameNotes"},
    {"numbers", typeCodes("M"), "TFrameNumbers"},
    {"numbers", otherTypeCodes(), "TFrameMobRec"},
    {"oad properties", anyObject(), "TFrameOADProperties"},
    {"old milk", anyObject(), "TFrameMilkReport"},
    {"operating expenses", typeCodes("A"), "TFrameCompareOpex"},
    {"operating expenses", typeCodes("F"), "TFrameFarmOpex"},
    {"operating expenses", typeCodes("P"), "TFrameOpex"},
    {"overseer", typeCodes("B"), "TFrameOverseerBlockFields"},
    {"overseer", otherTypeCodes(), "TFrameOverseerPlanFields"},
    {"paddock allocation", anyObject(), "TFrameWedgeGrazings"},
    {"paddock allocation ", anyObject(), "TFrameWedgeAllocation"},
    {"paddock list", anyObject(), "TFrameWedgePaddockList"},
    {"paddocks", anyObject(), "TFramePaddocks2"},
    {"pasture", anyObject(), "TFramePastureReports"},
    {"pasture covers", anyObject(), "TFramePasture"},
    {"pasture growth", anyObject(), "TFrameNetGrowth1"},
    {"pasture growth ", anyObject(), "TFramePastureGrowth2"},
    {"pasture types", anyObject(), "TFramePastureTypes"},
    {"payments - simple", anyObject(), "TFrameMilkReportSimple"},
    {"payments by month", anyObject(), "TFrameMilkByMonth"},
    {"performance", anyObject(), "TFrameDairy"},
    {"pgr diagnostic", anyObject(), "TFrameNetGrowth2"},
    {"pgr targets", anyObject(), "TFramePGRTargets"},
    {"physical summary", anyObject(), "TFrameDairySumm"},
    {"physical summary ", anyObject(), "TFrameCompareDairySumm"},
    {"production", anyObject(), "TFrameProduction2"},
    {"production summary", anyObject(), "TFrameCompareProduction"},
    {"profile", anyObject(), "TFrameMobProfile"},
    {"profit & loss", anyObject(), "TFrameProfitLoss"},
    {"profit & loss ", anyObject(), "TFrameCompareProfitLoss"},
    {"profitability", typeCodes("F"), "TFrameFarmProfitability"},
    {"profitability", otherTypeCodes(), "TFrameProfitability"},
    {"profitability ", anyObject(), "TFrameCompareProfitability"},
    {"properties", typeCodes("A"), "TFrameAllFarmsProperties"},
    {"properties", blockOfType(TBlockType::btPastoral), "TFramePastoralProperties"},
    {"properties", blockOfType(TBlockType::btForestry), "TFrameForestryProperties"},
    {"properties", blockOfType(TBlockType::btUndeveloped), "TFrameUndevelopedProperties"},
    {"properties", typeCodes("E"), "TFrameEnterpriseProperties"},
    {"properties", typeCodes("F"), "TFrameFarmProperties"},
    {"properties", typeCodes("M"), "TFrameMobProperties"},
    {"properties", typeCodes("N"), "TFrameNitrogenProperties"},
    {"properties", typeCodes("P"), "TFrameUnitProperties"},
    {"properties", typeCodes("W"), "TFrameBlockGroupProperties"},
    {"properties", typeCodes("X"), "TFrameFeed"},
    {"properties", typeCodes("Y"), "TFramePastureType"},
    {"purchases", anyObject(), "TFramePurchases"},
    {"qa", anyObject(), "TFrameQA"},
    {"qa summary", anyObject(), "TFrameQASummary"},
    {"quality", anyObject(), "TFrameQuality"},
    {"report", anyObject(), "TFrameFeeds"},
    {"sales", anyObject(), "TFrameSales"},
    {"schedules", anyObject(), "TFrameSchedules"},
    {"season summary", anyObject(), "TFrameMilkBySeason"},
    {"sharing", anyObject(), "TFrameDairyShares"},
    {"stock by mob", anyObject(), "TFrameFarmStockByMob"},
    {"stock rec.", anyObject(), "TFrameStockRec"},
    {"summaries", anyObject(), "TFrameSummaries"},
    {"supplements", anyObject(), "TFrameSupplements"},
    {"supplements ", anyObject(), "TFrameSuppRec"},
    {"supply", anyObject(), "TFrameCompareSupply"},
    {"supply-demand", anyObject(), "TFrameCompareSD"},
    {"supplydemand", anyObject(), "TFrameSupplyDemand2"},
    {"target cover", anyObject(), "TFrameTargetCover2"},
    {"tax values", anyObject(), "TFrameTaxYears"},
    {"timeline", anyObject(), "TFrameAllFarmsProperties"},
    {"transactions", anyObject(), "TFrameAllTransactions"},
    {"transfers", anyObject(), "TFrameTransfers"},
    {"tuhono whenua", anyObject(), "TFrameTuhonoWhenua"},
    {"utilisation patterns", anyObject(), "TFrameUtilisations"},
    {"weight rec.", anyObject(), "TFrameWeightRec"},
};

// Judges the object alone; the caller has already matched the page name. Every test other than
// Always can fail, so a page without an unconditional row may have no view for some objects.
bool pageRowHolds(const PageRowCondition& condition, const TStoreObject& object) {
    switch (condition.Test) {
        case PageRowTest::Always:
            return true;
        case PageRowTest::Codes:
            // An object without a type code matches no set of letters and is left to the
            // unconditional row, if the page has one.
            return object.Code() != '\0' &&
                   condition.Codes.find(object.Code()) != std::string_view::npos;
        case PageRowTest::BlockType: {
            // Both the type code and the C++ class must say block. The cast gives null for another
            // class, and the block type is read only after that test.
            const auto* block = dynamic_cast<const TBlock*>(&object);
            return object.Code() == TypeCode::Block && block &&
                   block->BlockType() == condition.Block;
        }
        case PageRowTest::DairyMob: {
            // Not a dairy mob: no row holds (the mob menu offers the page for every mob).
            const auto* dairy = dynamic_cast<const TDairy*>(&object);
            // For an object that is not a dairy mob both the true and the false row fail. "mating
            // & calving" has no unconditional row either, so FrameByName then answers null.
            return dairy && dairy->CalvingYearRound() == condition.YearRound;
        }
    }
    // Reached only if Test holds a value outside the enumeration.
    return false;
}

// The page name the rows are keyed by: normalised, lower-cased, aliases replaced in turn.
std::string pageRowNameOf(const std::string& text) {
    // Normalising and lower-casing come first, because the aliases below and the names in the
    // table are written in lower case.
    std::string name = LowerCasePageName(SanitisePageName(text));
    // The aliases match the whole name, so one that still ends in a space is not replaced. No
    // replacement is itself the alias of a later line, so at most one of these lines takes effect;
    // a new alias should keep to that, or its place in the order starts to matter.
    if (name == "net growth") name = "pasture growth";
    if (name == "mobsfarmlets") name = "mob sizes";
    if (name == "forage & feeds") name = "supplements";
    if (name == "beef & lamb prices") name = "schedules";
    // No row has this name.
    if (name == "farmlets") name = "management units";
    return name;
}

// The class a row answers while no screen has registered it: its name, no factory.
const TFrameDisplayClass& unregisteredFrameClass(std::string_view className) {
    // Built once, on the first call, and not changed afterwards, so the references handed out stay
    // valid while the program runs. The keys are views of the string literals in the table, which
    // live just as long.
    static const std::map<std::string_view, TFrameDisplayClass> placeholders = [] {
        std::map<std::string_view, TFrameDisplayClass> classes;
        // Several rows can name one class, as "crops & feeds" and "report" both name TFrameFeeds.
        // try_emplace keeps the first entry and ignores the repeats.
        for (const PageRow& row : PageRows)
            classes.try_emplace(
                row.ClassName,
                TFrameDisplayClass{std::string(row.ClassName), &TFrameDisplay::Class(), {}, {}});
        return classes;
    }();
    // at throws for a name that is not in the table. Callers must pass the ClassName of a row,
    // which the loop above has entered.
    return placeholders.at(className);
}

const TFrameDisplayClass& pageRowClass(const PageRow& row) {
    // The registry is asked on each call and the answer is not kept, so a class registered later
    // takes over from its placeholder.
    if (const TFrameDisplayClass* registered = FindFrameDisplayClass(row.ClassName))
        return *registered;
    return unregisteredFrameClass(row.ClassName);
}

// Frees the view as its owner must, after its tidy-up.
struct PageDumpViewDeleter {
    // unique_ptr does not call its deleter for a null pointer, so view needs no test. TidyUp has
    // to come first, while the object is still whole.
    void operator()(TFrameDisplay* view) const {
        view->TidyUp();
        delete view;
    }
};
using PageDumpView = std::unique_ptr<TFrameDisplay, PageDumpViewDeleter>;

// Steps 2 to 4 of the page dump: the page's view, unshown and ownerless, given the object and
// then the farm unit; null with the result when there is none.
PageDumpView makePageDumpView(const TDisplayFrameController& controller, TStoreObject* SelObject,
                              int SelUnit, const std::string& APageName, TPageDumpResult& result) {
    // Sets result on each of its three ways out, so the caller can rely on it whether or not a
    // view comes back.
    const TFrameDisplayClass* viewClass = controller.FrameByName(SelObject, SelUnit, APageName);
    // No row fits the name and the object: the page does not exist for this object. That is a
    // different answer from the next one, where the page is known but nothing can build it.
    if (!viewClass) {
        result = TPageDumpResult::NoPage;
        return nullptr;
    }
    // This is how a placeholder from unregisteredFrameClass shows itself: it has a name but an
    // empty factory.
    if (!viewClass->Create) {
        result = TPageDumpResult::NotAvailable;
        return nullptr;
    }
    // Ownership moves from the factory's pointer to one whose deleter also tidies up. This happens
    // before the object and the unit are set, so the view is tidied and freed even if one of those
    // calls throws.
    PageDumpView view(viewClass->Create().release());
    view->SetSelObject(SelObject);
    view->SetSelUnit(SelUnit);
    result = TPageDumpResult::Written;
    return view;
}

// Adapts the request structure to the controller's parameter list. It keeps no state: a controller
// is made for each request, so one shared writer can serve them all.
class DisplayFrameConsoleWriter : public TPageDumpWriter {
public:
    TPageDumpResult DataDumpPage(const TPageDumpRequest& request,
                                 std::ostream& standardOutput) override {
        const TDisplayFrameController controller;
        return controller.DataDumpPage(request.SelObject, request.SelUnit, request.FileName,
                                       request.PageName, request.DataBandOnly, request.Append,
                                       standardOutput);
    }
};

// Must stay above the registration. Objects in one source file are constructed in order and
// destroyed in reverse, so the writer exists before its address is handed out and outlives the
// scope that holds it.
DisplayFrameConsoleWriter g_displayFrameConsoleWriter;
const PageDumpWriterScope g_displayFrameConsoleWriterRegistration(&g_displayFrameConsoleWriter);

}  // namespace

// Returns null without an object, even for a page whose row takes any object, and null when no row
// fits. Otherwise the class returned may be a placeholder, so callers must test Create before
// using it.
const TFrameDisplayClass* TDisplayFrameController::FrameByName(const TStoreObject* SelObject,
                                                               int SelUnit,
                                                               const std::string& AText) const {
    if (!SelObject) return nullptr;
    const std::string name = PageTableName(AText);
    // Two passes over the table: rows with a condition first, then those without. For "crops", an
    // object with code B gets TFrameCrops in the first pass; one with code F fails there and gets
    // TFrameWedgeCrops in the second. An unconditional row may therefore stand anywhere among its
    // namesakes, while within one pass the order of the table decides.
    for (const bool conditional : {true, false})
        for (const PageRow& row : PageRows) {
            if (row.Name != name) continue;
            // Skips the rows that belong to the other pass. Without this the first pass could stop
            // at an unconditional row standing above a conditional one.
            if ((row.Condition.Test != PageRowTest::Always) != conditional) continue;
            if (pageRowHolds(row.Condition, *SelObject)) return &pageRowClass(row);
        }
    return nullptr;
}

// Returns Written once the output call has come back; an error raised while writing passes through
// to the caller, and the view is still tidied and freed.
TPageDumpResult TDisplayFrameController::DataDumpPage(TStoreObject* SelObject, int SelUnit,
                                                      const std::string& AFileName,
                                                      const std::string& APageName,
                                                      bool DataBandOnly, bool AAppend,
                                                      std::ostream& standardOutput) const {
    // Answered before any view is looked up, so it needs neither a selected object nor a row in
    // the table. The append argument is a fixed false here, whatever AAppend says.
    if (LowerCasePageName(APageName) == "version") {
        WriteOutputFile(AFileName, standardOutput, false,
                        [](std::ostream& to) { to << GetVersionString() << '\n'; });
        return TPageDumpResult::Written;
    }
    TPageDumpResult result = TPageDumpResult::NoPage;
    // The view lives until this method returns, so it is tidied and freed only after the export
    // below has finished.
    const PageDumpView view = makePageDumpView(*this, SelObject, SelUnit, APageName, result);
    // Leaving before WriteOutputFile means that a page without a view does not touch the output
    // file.
    if (!view) return result;
    WriteOutputFile(AFileName, standardOutput, AAppend,
                    [&](std::ostream& to) { view->ExportToFile(to, DataBandOnly); });
    return result;
}

// Gives the table as plain rows, in table order, with each condition turned into text. Rows made
// with anyObject and with otherTypeCodes come out alike, with a false flag and an empty object
// text, since their conditions are equal.
std::vector<TPageTableRow> PageTableRows() {
    std::vector<TPageTableRow> rows;
    for (const PageRow& row : PageRows) {
        std::string objects;
        switch (row.Condition.Test) {
            case PageRowTest::Always:
                break;
            case PageRowTest::Codes:
                // The letters are copied as they stand, so a row for E and G reads "EG".
                objects = row.Condition.Codes;
                break;
            case PageRowTest::BlockType:
                // The last branch takes every type that is neither pastoral nor forestry. That is
                // right for the three types the table uses; a row for a fourth would need its own
                // text here.
                objects = row.Condition.Block == TBlockType::btPastoral   ? "B pastoral"
                          : row.Condition.Block == TBlockType::btForestry ? "B forestry"
                                                                          : "B undeveloped";
                break;
            case PageRowTest::DairyMob:
                objects = row.Condition.YearRound ? "dairy mob calving year-round"
                                                  : "dairy mob calving seasonally";
                break;
        }
        rows.push_back({row.Name, row.ClassName, row.Condition.Test != PageRowTest::Always,
                        std::move(objects)});
    }
    return rows;
}

// FrameByName takes its key from here, so a caller that compares this result with the names from
// PageTableRows follows the same rules. The name "net growth", for example, becomes "pasture
// growth", whose row names TFrameNetGrowth1.
std::string PageTableName(const std::string& AText) {
    return pageRowNameOf(AText);
}

// Returns the same object that the static registration uses, so a direct caller and the registered
// route share one writer.
TPageDumpWriter& DisplayFramePageWriter() {
    return g_displayFrameConsoleWriter;
}

}  // namespace verdane
