/*
 * Checks the fixed-order legacy stream of farms and plans on both sides of each version gate, and
 * whole farms in the tagged, JSON and fixed-order forms. Tables of rows with version ranges
 * describe the layouts. Streams built from them hold a four-byte tag for a field's body, and an
 * override in force for a scope reads and writes those tags or uses the field's own body. Tests
 * then swap a tag for real bytes, or fill a child from a callback, to try one upgrade rule. The
 * version being read is shared state, so several tests check that it is restored.
 */
#include "../Common/HostileInput.h"
#include "../stock/LegacyPriceBytes.h"
#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "Common/LifetimeID.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/ProductInfo.h"
#include "Common/UndoDaily.h"
#include "FarmTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/Ration.h"
#include "dairy/RationItem.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/MilkProdSeason.h"
#include "farm/OpenFarmList.h"
#include "farm/OverseerBlockFields.h"
#include "farm/OverseerPlanFields.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/ContractPointer.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/MonthlyContract.h"
#include "finance/TaxValueGroup.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "herd/DairyBreeding.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/MatingSpreadList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/Weight.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/Forecast.h"
#include "land/UtilisationList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"
#include "stock/BullPrices.h"
#include "stock/DairyPrices.h"
#include "stock/DeerPrices.h"
#include "stock/LocalPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/PrimePrices.h"
#include "stock/SheepPrices.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// A 32-bit tag that stands for a field's body in hand-built streams.
std::int32_t tagOf(std::string_view field) {
    std::uint32_t hash = 2166136261u;
    for (const char c : field) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Clearing the top bit keeps the tag non-negative, so the cast to a signed value does not
    // change it.
    return static_cast<std::int32_t>(hash & 0x7FFFFFFF);
}

// Stands in for the legacy bodies of children: a stood-in body is its field's tag, which reading
// checks. Fields named in `real` use their own bodies. Every field read is recorded in order.
class StandIns : public LegacyBodies {
public:
    // With no names given, every field is stood in. Names are compared exactly with those passed
    // to Read and Write, so a misspelt one leaves its field stood in.
    explicit StandIns(std::set<std::string> realFields = {}) : real(std::move(realFields)) {}
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        // Recorded before the body is read, so a field whose body throws is still the last entry.
        // Real and stood-in fields are both listed.
        order.emplace_back(field);
        if (real.count(std::string(field))) {
            child.ReadStream(s);
            return;
        }
        // A wrong tag means that the reader asked for a field out of order or lost its place in
        // the stream. Throwing here names the field it wanted, instead of letting the read drift
        // on through bytes that belong to others.
        if (s.ReadInt32() != tagOf(field)) throw FileError("not the body of " + std::string(field));
        // Only stood-in fields get the callback; a field in real takes its values from its own
        // bytes and has returned by now.
        if (onRead) onRead(field, child);
    }
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (real.count(std::string(field)))
            child.WriteStream(s);
        else
            s.WriteInt32(tagOf(field));
    }
    // Used by both Read and Write, so a farm written under this object can be read back under one
    // with the same names.
    std::set<std::string> real;
    // Grows for as long as the object lives, and Write does not add to it. A test that compares it
    // with a layout therefore makes a new StandIns for each version.
    std::vector<std::string> order;
    // Runs after a stood-in body is read, so a test can give the child what its body would hold.
    std::function<void(std::string_view, TUndoObject&)> onRead;
};

// One item of a documented legacy layout, present in files of versions from `from` to `to`.
struct LayoutRow {
    // Field goes through LegacyBodies, apart from the plan's name. The other kinds do not, and so
    // are missing from the recorded order: a four-byte word, a single byte, the signature text and
    // the four-byte file code.
    enum Kind { Field, Word, Byte, Signature, FileCode } kind;
    const char* field;
    // Both ends are inclusive; a row that names neither covers versions 0 to 10000.
    std::int16_t from = 0;
    std::int16_t to = 10000;
};

// The farm's legacy layout after the version, by file version.
const std::vector<LayoutRow>& farmLayout() {
    using R = LayoutRow;
    // Row order is stream order, not version order: FExpensePlans of 6337 comes before FGeneral,
    // which has no lower gate. FPlan is listed twice because files up to 6111 hold two single
    // plans, and FDairyShares twice because 6321 to 6336 keep it further back than 6337 and later
    // do. Moving a row changes the expected bytes of each version it covers.
    static const std::vector<LayoutRow> rows = {
        {R::Signature, "", 6310},
        {R::FileCode, "", 6306},
        {R::Word, "", 6306},
        {R::Field, "FSavedBy", 6338},
        {R::Word, "", 6303},
        {R::Field, "FCal", 6136},
        {R::Field, "FFarmClass", 6208},
        {R::Field, "FPriceRegion", 6305},
        {R::Field, "FContracts", 6300},
        {R::Field, "FUtilisations", 6336},
        {R::Field, "FExpensePlans", 6337},
        {R::Field, "FDairyShares", 6337},
        {R::Field, "FGeneral"},
        {R::Field, "FPlan", 0, 6111},
        {R::Field, "FPastureTypes", 6112},
        {R::Field, "FSchedules", 6112},
        {R::Field, "FFeeds", 6112},
        {R::Field, "FDressingOut", 6112},
        {R::Field, "FMatingSpreads", 6313},
        {R::Field, "FPlans", 6112},
        {R::Field, "FPlan", 0, 6111},
        {R::Field, "FTarget", 6123},
        {R::Field, "FNotes", 6126},
        {R::Field, "FPrices", 6302},
        {R::Field, "FTaxYears", 6309},
        {R::Field, "FMilkContracts", 6325},
        {R::Field, "FExclusions", 6304},
        {R::Word, "", 6306},
        {R::Field, "FDairyRegion", 6306},
        {R::Field, "FDairyShares", 6321, 6336},
        {R::Field, "FHideMinCover", 6306},
        {R::Byte, "", 6306},
        {R::Byte, "", 6306},
        {R::Field, "FFutureExpansion2", 6306},
        {R::Field, "FMaxConc", 6366},
        {R::Field, "FTerrain", 6344},
        {R::Field, "FFileName", 6350},
        {R::Field, "FFileNameWithPath", 6350},
        {R::Field, "FScenarioName", 6382},
        {R::Field, "FFonterraShares", 6383},
        {R::Field, "FExchange", 6386},
        {R::Field, "FBreeding", 6388},
        {R::Field, "FMaxTemp", 6369},
        {R::Field, "FAllowWedge", 6403},
        {R::Field, "FForecast", 6508},
        {R::Field, "FAgHubID", 6601},
    };
    return rows;
}

// The plan's legacy layout by file version; "FName" is the store object's name.
const std::vector<LayoutRow>& planLayout() {
    using R = LayoutRow;
    // Files up to 6111 keep dressing out, pasture types, schedules and feeds inside the plan; from
    // 6112 the farm layout holds them. The two discarded rows belong to version 6401 alone.
    static const std::vector<LayoutRow> rows = {
        {R::Field, "FName", 6112},
        {R::Field, "FUnlocked", 6112},
        {R::Field, "FDressingOut", 0, 6111},
        {R::Field, "FPastureTypes", 0, 6111},
        {R::Field, "FSchedules", 0, 6111},
        {R::Field, "FFeeds", 0, 6111},
        {R::Field, "FIsActual", 6112},
        {R::Field, "FIsPlan", 6112},
        {R::Field, "FCurrent", 6112},
        {R::Field, "FScheduleIndex", 6112},
        {R::Field, "FBlocks"},
        {R::Field, "FOldCovers", 6134},
        {R::Field, "FEnterprises"},
        {R::Field, "FSupps", 6122},
        {R::Field, "FQA", 6213},
        {R::Field, "FUseTaxValues", 6309},
        {R::Field, "FExpensePlan", 6337},
        {R::Field, "FSharing", 6337},
        {R::Word, "", 6306},
        {R::Field, "FCapValMethod", 6306},
        {R::Field, "FCapValMonthCode", 6306},
        {R::Field, "FActualNetMilk", 6346},
        {R::Field, "FActualNetFat", 6346},
        {R::Field, "FActualNetProtein", 6346},
        {R::Field, "FUseActualNet", 6346},
        {R::Field, "FDiscardedSingle", 6401, 6401},
        {R::Field, "FDiscardedBoolean", 6401, 6401},
        {R::Field, "FActualCalfMilk", 6507},
        {R::Field, "FUseActualCalfMilk", 6507},
        {R::Field, "FOverseer", 6367},
        {R::Field, "FFeedWedge", 6374},
        {R::Field, "FModel", 6403},
        {R::Field, "FMonthlyReports", 6503},
        {R::Field, "FCalving", 6517},
    };
    return rows;
}

// Every version on either side of a gate of the layout.
std::vector<std::int16_t> gateVersions(const std::vector<LayoutRow>& rows) {
    // The set sorts the versions and drops duplicates, as many rows share a gate such as 6306. The
    // seeds add the oldest version that can be read, 6605 and the current one.
    std::set<std::int16_t> versions = {6000, 6605, CurrentFileVersion};
    for (const LayoutRow& row : rows) {
        // A row that starts at 6112 adds 6111 and 6112. A row that starts at 0 has no lower side
        // to test, since versions below 6000 are refused.
        if (row.from > 6000) versions.insert({static_cast<std::int16_t>(row.from - 1), row.from});
        // A row that ends at 6111 adds 6111 and 6112. The default end of 10000 is past this limit,
        // so open-ended rows add nothing here.
        if (row.to < 8002) versions.insert({row.to, static_cast<std::int16_t>(row.to + 1)});
    }
    return {versions.begin(), versions.end()};
}

// The stream of a layout at version v with every field stood in (the plan's name is an empty
// string), and the fields it holds in order.
MemoryStream layoutStream(const std::vector<LayoutRow>& rows, std::int16_t v, bool header,
                          std::vector<std::string>& fields, std::int32_t fileCode = 17) {
    // With header set the stream begins with the two-byte version; without it, it suits a plan, or
    // a farm body that gets its version from the caller. Names are appended to fields, which is
    // not cleared first, so callers pass an empty vector.
    MemoryStream s;
    if (header) s.WriteInt16(v);
    for (const LayoutRow& row : rows) {
        if (v < row.from || v > row.to) continue;
        switch (row.kind) {
            case LayoutRow::Signature:
                // Each character is followed by a zero byte, so the six characters take twelve
                // bytes. The hex escape ends before V, which is not a hex digit.
                for (const char c : std::string("\xA9VERDA")) {
                    s.WriteUInt8(static_cast<std::uint8_t>(c));
                    s.WriteUInt8(0);
                }
                break;
            case LayoutRow::FileCode:
                s.WriteInt32(fileCode);
                break;
            case LayoutRow::Word:
                s.WriteInt32(0);
                break;
            case LayoutRow::Byte:
                s.WriteUInt8(0);
                break;
            case LayoutRow::Field:
                if (std::string(row.field) == "FName") {
                    s.WriteInt32(0);
                } else {
                    s.WriteInt32(tagOf(row.field));
                    fields.emplace_back(row.field);
                }
                break;
        }
    }
    // Writing leaves the position at the end, while the readers start from the front.
    s.Seek(0);
    return s;
}

// The offset of a field's stand-in tag in a stream; npos when absent.
std::size_t findTag(const std::vector<std::uint8_t>& bytes, std::string_view field) {
    const std::int32_t tag = tagOf(field);
    // Moves one byte at a time because tags are not aligned: the two-byte version and the
    // single-byte rows shift what follows them. The bound adds 4 to the offset rather than taking
    // 4 from the size, which would wrap round for a stream of fewer than four bytes.
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
        // The low byte comes first, as WriteInt32 stores it. The top byte is widened to unsigned
        // before its shift, since in a plain int it could run into the sign bit.
        const std::int32_t word =
            static_cast<std::int32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                      (static_cast<std::uint32_t>(bytes[at + 3]) << 24));
        if (word == tag) return at;
    }
    return std::string::npos;
}

// The farm's JSON without the built-in breeding-value years and the farm units, whose identities
// are made afresh with every farm and are not in the legacy form, and without the enterprises'
// identities, which the legacy form does not keep either.
std::string storedJSON(TFarm& farm) {
    // The parsed objects keep their keys sorted and dump(1) puts each member on a line of its own,
    // so firstDifference can compare two farms line by line.
    nlohmann::json json = nlohmann::json::parse(farm.ToJSON());
    json.erase("bVYears");
    json["plan"].erase("farmlets");
    for (nlohmann::json& enterprise : json["plan"]["enterprises"]) enterprise.erase("lifetimeID");
    // The saved-by stamp goes too, since saving replaces it; tests that care about it compare it
    // separately.
    json.erase("savedBy");
    return json.dump(1);
}

// What the fixed-order form keeps of a farm's JSON: no lifetime identity anywhere (that form
// holds none), and none of what storedJSON leaves out.
std::string fixedOrderJSON(TFarm& farm) {
    nlohmann::json json = nlohmann::json::parse(storedJSON(farm));
    // The lambda calls itself through the std::function, so it has to capture that by reference: a
    // copy would be taken before the function holds anything.
    const std::function<void(nlohmann::json&)> strip = [&strip](nlohmann::json& node) {
        if (node.is_object()) {
            // The member is erased before the loop over the node begins, so no iterator is in use
            // while the object changes.
            node.erase("lifetimeID");
            for (auto& [key, value] : node.items()) strip(value);
        } else if (node.is_array()) {
            for (nlohmann::json& item : node) strip(item);
        }
    };
    strip(json);
    return json.dump(1);
}

// The first line in which two texts differ, with its number; empty when they are equal.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1, start = 0;
    while (true) {
        const std::size_t endA = a.find('\n', start), endB = b.find('\n', start);
        // When no line break is left, the end is npos and npos - start exceeds what remains, so
        // substr takes the rest of the text.
        const std::string lineA = a.substr(start, endA - start),
                          lineB = b.substr(start, endB - start);
        if (lineA != lineB) return std::to_string(line) + ": " + lineA + " | " + lineB;
        if (endA == std::string::npos || endB == std::string::npos)
            return endA == endB ? std::string() : "length differs";
        start = endA + 1;
        ++line;
    }
}

// Gives the message of an Error, or an empty string when nothing is thrown, so one EXPECT_EQ
// covers both success and failure. Exceptions of other types pass through and fail the test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

// Reads a stood-in farm at each gate version. The reader must ask for exactly the fields of the
// layout in their order, use up the stream to its last byte, and leave the shared version and the
// loading flag as they were before.
TEST(FarmLegacy, EveryVersionGateOfTheFarmLayout) {
    for (const std::int16_t v : gateVersions(farmLayout())) {
        SCOPED_TRACE(v);
        std::vector<std::string> expected;
        MemoryStream s = layoutStream(farmLayout(), v, true, expected);
        StandIns standIns;
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        farm.ReadStream(s);
        EXPECT_EQ(standIns.order, expected);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
        EXPECT_FALSE(farm.Loading());
        // Asked after the read, when ReadFileVersion already gives the current version again, so
        // the answer for files before 6370 has to be remembered apart from it.
        EXPECT_EQ(FileBeforeOfferedBasis(), v < 6370);
        // A misplaced field can fail at many versions, so the loop ends at the first one, whose
        // number is in the trace.
        if (::testing::Test::HasFailure()) return;
    }
}

// A plan's stream carries no version, so the test sets the one being read before the call. Up to
// 6111 the name is absent and the plan keeps "Plan"; from 6112 the empty name in the stream
// replaces it.
TEST(FarmLegacy, EveryVersionGateOfThePlanLayout) {
    for (const std::int16_t v : gateVersions(planLayout())) {
        SCOPED_TRACE(v);
        std::vector<std::string> expected;
        MemoryStream s = layoutStream(planLayout(), v, false, expected);
        StandIns standIns;
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        TPlan& plan = *farm.Plan();
        ReadingFileScope version;
        version.SetVersion(v);
        plan.ReadStream(s);
        EXPECT_EQ(standIns.order, expected);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(plan.Name(), v > 6111 ? "" : "Plan");
        if (::testing::Test::HasFailure()) return;
    }
}

// Writing under the old-format version changes only the version number: the fields after it follow
// the current layout in both passes. A field added to the writer needs a row in the layout table,
// or the bytes no longer match.
TEST(FarmLegacy, WriterWritesTheCurrentLayout) {
    StandIns standIns;
    const LegacyBodiesOverride scope(standIns);
    TFarm farm(nullptr);
    for (const std::int16_t v : {CurrentFileVersion, OldFormatFileVersion}) {
        SCOPED_TRACE(v);
        const WriteFileVersionGuard version(v);
        std::vector<std::string> fields;
        const MemoryStream expected = layoutStream(farmLayout(), CurrentFileVersion, true, fields);
        MemoryStream written;
        farm.WriteStream(written);
        std::vector<std::uint8_t> bytes = expected.Bytes();
        // The expected stream was built with the current version, so its first two bytes are
        // replaced by v, low byte first.
        bytes[0] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(v >> 8);
        EXPECT_EQ(written.Bytes(), bytes);
    }
    MemoryStream plan;
    farm.Plan()->WriteStream(plan);
    std::vector<std::string> fields;
    MemoryStream expected = layoutStream(planLayout(), CurrentFileVersion, false, fields);
    // The plan's name is written first: "Plan", not the empty name of the layout stream.
    MemoryStream named;
    // A string is a four-byte length and then its characters, so "Plan" is the number 4 followed
    // by four bytes. The copy below starts at offset 4 to leave out the zero length that
    // layoutStream wrote for the name.
    named.WriteInt32(4);
    named.Write("Plan");
    named.Write(expected.Bytes().data() + 4, expected.Size() - 4);
    EXPECT_EQ(plan.Bytes(), named.Bytes());
}

// Versions below 6000 or above 10000 are refused with their number, 8003 and 10000 ask for an
// upgrade, and a foreign file code names the other product. Each of these failures must still
// clear the loading flag and restore the version being read.
TEST(FarmLegacy, HeaderErrors) {
    StandIns standIns;
    const LegacyBodiesOverride scope(standIns);
    const std::string upgrade =
        "You will need to upgrade to a newer version in order to open this file - try \"Check for "
        "Updates\" in the Help menu.";
    const std::string otherProduct =
        TProductInfo::Name() + " cannot open " + TProductInfo::FileTypeName(99) + " files.";
    const struct {
        std::int16_t version;
        std::int32_t fileCode;
        std::string error;
    } rows[] = {
        {5999, 17, "Unable to open this file (5999)"},
        {10001, 17, "Unable to open this file (10001)"},
        {-3, 17, "Unable to open this file (-3)"},
        {8003, 17, upgrade},
        {10000, 17, upgrade},
        {6306, 99, otherProduct},  // a code without a signature
        {6400, 99, otherProduct},
        {6305, 99, ""},  // neither: the file counts as code 17
        {6000, 17, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        std::vector<std::string> fields;
        // For -3 and 10001 no layout row applies, so the stream is the version alone and the error
        // has to come before any further read. At 6305 the layout has no file code, so the 99 is
        // never written.
        MemoryStream s = layoutStream(farmLayout(), row.version, true, fields, row.fileCode);
        TFarm farm(nullptr);
        EXPECT_EQ(errorOf([&] { farm.ReadStream(s); }), row.error);
        EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
        EXPECT_FALSE(farm.Loading());
    }
}

// A farm stream whose stood-in fields are given the values a body would hold.
TEST(FarmLegacy, PriceRegionOfOldFilesFollowsTheFarmClass) {
    // The region is stored only from 6305, so for these versions the read works it out from the
    // farm class: 3 gives 0, while 5 and 8 give 1. The 6200 row is older than the class field,
    // which starts at 6208, so its 7 is never set and the region follows the class that a new farm
    // has.
    const struct {
        std::int16_t version;
        std::int32_t farmClass;
        std::int32_t regionBefore;
        std::int32_t expected;
    } rows[] = {{6300, 5, 0, 1}, {6300, 3, 1, 0}, {6300, 8, 0, 1},
                {6300, 9, 1, 1}, {6304, 1, 0, 1}, {6200, 7, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.version) + " class " + std::to_string(row.farmClass));
        std::vector<std::string> fields;
        MemoryStream s = layoutStream(farmLayout(), row.version, true, fields);
        StandIns standIns;
        standIns.onRead = [&row](std::string_view field, TUndoObject& child) {
            if (field == "FFarmClass") static_cast<TUndoInteger&>(child).SetValue(row.farmClass);
        };
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        // In every row but the one of class 9 this is the opposite of the expected region, so a
        // read that left it alone would fail.
        farm.SetPriceRegion(row.regionBefore);
        farm.ReadStream(s);
        EXPECT_EQ(farm.PriceRegion(), row.expected);
    }
}

// Patterns are stored from 6336. At 6330 the read supplies two default ones; at 6336 the list
// stays as its body left it, here empty. So the defaults depend on the version, not on finding an
// empty list.
TEST(FarmLegacy, FilesBefore6336GetTheDefaultUtilisationPatterns) {
    for (const std::int16_t v : {std::int16_t{6330}, std::int16_t{6336}}) {
        SCOPED_TRACE(v);
        std::vector<std::string> fields;
        MemoryStream s = layoutStream(farmLayout(), v, true, fields);
        StandIns standIns;
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        farm.ReadStream(s);
        // From 6336 the stood-in list body reads nothing.
        EXPECT_EQ(farm.Utilisations().Count(), v < 6336 ? 2 : 0);
        if (v < 6336) {
            EXPECT_EQ(farm.Utilisations().GetUtilisation(1)->Name(), "Dairy Default");
        }
        // The forecast is stored from 6508, so neither version has one and it must come out with
        // no date and no location.
        EXPECT_EQ(farm.Forecast().LastUpdated(), 0.0);
        EXPECT_EQ(farm.Forecast().LocationID(), 0);
    }
}

// Files before 6302 keep the local prices in each price set; the farm takes them from the first
// set the file holds, not from the automatic set the read puts at the head, and no set keeps its
// own after the read.
TEST(FarmLegacy, FilesBefore6302TakeTheLocalPricesOfTheFirstSetRead) {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    struct Case {
        const char* name;
        std::int16_t version;
        std::vector<std::pair<bool, float>> sets;  // automatic, carried interest
        float interest;
        std::size_t count;
        // The file set the working plan's first enterprise stores; -1 for none or no enterprise.
        int enterpriseSet = -1;
    };
    // The count is the file's sets plus one automatic set, unless the file's first set is
    // automatic itself: two ordinary sets give 3, the automatic first set gives 2. The farm has
    // 12.0 before the read, so 12.0 marks the cases that take nothing over: no set at all, or a
    // 6302 file, which stores local prices of its own. In the last case an enterprise uses set 1,
    // and its 3.0 wins over the 6.5 of the first set.
    const Case cases[] = {
        {"ordinary sets", 6250, {{false, 6.5f}, {false, 3.0f}}, 6.5f, 3},
        {"an automatic first set", 6250, {{true, 5.0f}, {false, 3.0f}}, 5.0f, 2},
        {"old schedules", 6150, {{false, 4.25f}}, 4.25f, 2},
        {"no set", 6250, {}, 12.0f, 1},
        {"stored local prices", 6302, {{false, 6.5f}}, 12.0f, 2},
        {"the enterprise's set", 6250, {{false, 6.5f}, {false, 3.0f}}, 3.0f, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> fields;
        MemoryStream s = layoutStream(farmLayout(), c.version, true, fields);
        StandIns standIns;
        TFarm farm(nullptr);
        // FSchedules comes before FPlans in the layout, so the sets are already in the farm when
        // the plans branch looks one up by its index.
        standIns.onRead = [&](std::string_view field, TUndoObject& child) {
            if (field == "FPlans" && c.enterpriseSet >= 0) {
                auto* plan = static_cast<TPlan*>(static_cast<TPlanList&>(child).AddItem());
                auto* enterprise = static_cast<TEnterprise*>(plan->Enterprises().AddItem());
                enterprise->SetSchedule(farm.Schedules().GetPrice(c.enterpriseSet));
            }
            if (field != "FSchedules") return;
            auto& list = static_cast<TPriceList&>(child);
            for (const auto& [isAuto, interest] : c.sets) {
                SetBytes bytes;
                bytes.name = isAuto ? "Auto-File" : "File";
                bytes.isAuto = isAuto;
                // Interest and health carry the same number, so one expected value checks both of
                // them.
                bytes.carried.interest = interest;
                bytes.carried.health = interest;
                MemoryStream calendar;
                farm.FarmCal()->WriteStream(calendar);
                bytes.calendar = calendar.Bytes();
                // The bytes are built for the version being read, so the 6150 case gets a set body
                // of its own age. The calendar inside comes from the farm, written out just above.
                LegacyPriceBytes b(ReadFileVersion());
                writeSet(b, bytes);
                b.s.Seek(0);
                static_cast<TPrice*>(list.AddItem())->ReadStream(b.s);
            }
        };
        const LegacyBodiesOverride scope(standIns);
        farm.Prices().SetInterestRateNotUsed(12.0f);
        farm.Prices().SetAnHealthNotUsed(0, 12.0f);
        farm.ReadStream(s);
        EXPECT_EQ(farm.Prices().InterestRateNotUsed(), c.interest);
        EXPECT_EQ(farm.Prices().GetAnHealthNotUsed(0), c.interest);
        ASSERT_EQ(static_cast<std::size_t>(farm.Schedules().Count()), c.count);
        EXPECT_TRUE(farm.Schedules().GetPrice(0)->Auto());
        for (int i = 0; i < farm.Schedules().Count(); ++i)
            EXPECT_EQ(farm.Schedules().GetPrice(i)->LocalPricesNotUsed(), nullptr) << i;
    }
}

// At 6601 the read copies the retired shed cost and the 7.25 interest into the user's plan alone;
// the regional plan keeps its 22.0 and 8.8. At 6602 nothing is copied, so the user's plan shows
// 8.8 as well and the same shed cost as the regional one.
TEST(FarmLegacy, FilesBefore6602GiveUserExpensePlansTheRetiredRates) {
    for (const std::int16_t v : {std::int16_t{6601}, std::int16_t{6602}}) {
        SCOPED_TRACE(v);
        std::vector<std::string> fields;
        MemoryStream s = layoutStream(farmLayout(), v, true, fields);
        StandIns standIns;
        // What the stood-in bodies would hold: a user plan and a regional one, and the retired
        // farm dairy cost and interest rate.
        standIns.onRead = [](std::string_view field, TUndoObject& child) {
            if (field == "FExpensePlans") {
                auto& plans = static_cast<TExpensePlanList&>(child);
                plans.FindOrCreateByName("Mine", false)->Years().FindOrCreateByYear(2012);
                plans.FindOrCreateByName("Waikato", true)->Years().FindOrCreateByYear(2012);
            }
            // The prices come after the expense plans in the stream, so the rates can reach a plan
            // only once both have been read.
            if (field == "FPrices") {
                auto& prices = static_cast<TLocalPrices&>(child);
                prices.SetShedCostNotUsed(31.0f);
                prices.SetInterestRateNotUsed(7.25f);
            }
        };
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        farm.ReadStream(s);
        TExpenseModel& mine =
            farm.ExpensePlans().FindOrCreateByName("Mine", false)->Years().GetYear(0)->Model();
        TExpenseModel& regional =
            farm.ExpensePlans().FindOrCreateByName("Waikato", true)->Years().GetYear(0)->Model();
        EXPECT_EQ(mine.InterestRate(), v < 6602 ? 7.25f : 8.8f);
        EXPECT_EQ(mine.ShedCost().Value(),
                  v < 6602 ? farm.Prices().ShedCostNotUsed() : regional.ShedCost().Value());
        EXPECT_EQ(regional.InterestRate(), 8.8f);
        EXPECT_EQ(regional.ShedCost().StoredValue(), 22.0f);
    }
}

// "Ridge Jun0210.vdnd" gives "Ridge " when the extension and the "Jun0210" part are dropped; the
// blank stays. That name is used for the 6306 file although one is stored, and for a 6400 file
// whose stored name is empty. At 6400 a stored name wins, and with padding the temporary name
// "Cloud" takes the place of the file name.
TEST(FarmLegacy, NameTerrainAndCapitalValueMonthAfterReading) {
    const struct {
        std::int16_t version;
        const char* storedName;
        int padding;
        const char* expected;
    } rows[] = {{6306, "Stored", 0, "Ridge "},
                {6400, "", 0, "Ridge "},
                {6400, "Stored", 0, "Stored"},
                {6400, "", 1, "Cloud"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.version) + " " + row.storedName);
        std::vector<std::string> fields;
        MemoryStream body = layoutStream(farmLayout(), row.version, true, fields);
        MemoryStream s;
        // Each unit of padding is four bytes ahead of the version; SetPadding tells the farm how
        // many units to pass over.
        for (int i = 0; i < row.padding; ++i) s.WriteInt32(12345);
        s.Write(body.Bytes().data(), body.Size());
        s.Seek(0);
        StandIns standIns;
        // The farm's name travels in the general options.
        standIns.onRead = [&row](std::string_view field, TUndoObject& child) {
            if (field == "FGeneral") child.GetAncestor<TFarm>()->SetName(row.storedName);
        };
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        farm.SetFileName("Ridge Jun0210.vdnd");
        farm.SetPadding(row.padding);
        farm.SetTmpName("Cloud");
        // Terrain is stored from 6344, so the read resets this 2 to 0 for the 6306 file, while at
        // 6400 the stood-in body leaves it. The month set below must give way to the last month of
        // the run in every row.
        farm.SetTerrain(2);
        farm.SetCapValMonthCode(201801);
        farm.ReadStream(s);
        EXPECT_EQ(farm.Name(), row.expected);
        EXPECT_EQ(farm.Terrain(), row.version > 6343 ? 2 : 0);
        EXPECT_EQ(farm.CapValMonthCode(), farm.FarmCal()->Run()->Months().Last()->Code());
    }
}

// The general options' body of a version-6100 file: run start, ids and names, the half-monthly
// ranges and target covers, and the current month.
void writeGeneral6100(MemoryStream& s, const std::vector<float>& endCovers, float startCover) {
    s.WriteInt32(0);                                     // name
    s.WriteInt32(6);                                     // start month
    s.WriteInt32(2020);                                  // start year
    s.WriteInt32(0);                                     // id
    s.WriteInt32(0);                                     // farm name
    s.WriteInt32(0);                                     // price index
    s.WriteUInt8(0);                                     // long term
    s.WriteUInt8(1);                                     // auto run
    s.WriteUInt8(0);                                     // retired byte
    for (int i = 0; i < 48; ++i) s.WriteSingle(150.0f);  // old ranges above and below
    // Half-month i belongs to month (i + 1) / 2, so 11 is the first half of June, the only one to
    // get the start cover. The end covers go into the even places, the second halves: i = 8 takes
    // endCovers[3], April. The vector must therefore hold at least twelve values.
    for (int i = 1; i <= 24; ++i) s.WriteSingle(i == 11 ? startCover : 0.0f);  // start covers
    for (int i = 1; i <= 24; ++i)
        s.WriteSingle(i % 2 == 0 ? endCovers[static_cast<std::size_t>(i / 2 - 1)] : 0.0f);
    s.WriteInt32(0);  // current month
}

// The month-end covers of a 6100 file become the monthly targets. The 2222 start cover must not
// show up among them, as June is 1806, and the zero given for April must stay a zero.
TEST(FarmLegacy, OldTargetsOfTheOldestFilesBecomeTheTarget) {
    std::vector<float> endCovers(12);
    for (int m = 1; m <= 12; ++m)
        endCovers[static_cast<std::size_t>(m - 1)] = m == 4 ? 0.0f : 1800.0f + m;
    MemoryStream s;
    s.WriteInt16(6100);
    std::vector<std::string> fields;
    // Built without the header because s already holds the version. At 6100 the general options
    // are the first field, which the assertion below confirms, so their offset is 0.
    const MemoryStream tail = layoutStream(farmLayout(), 6100, false, fields);
    const std::vector<std::uint8_t>& bytes = tail.Bytes();
    // The layout up to the general options, the general body, then the rest.
    const std::size_t generalAt = 0;
    ASSERT_EQ(fields.front(), "FGeneral");
    s.Write(bytes.data(), generalAt);
    writeGeneral6100(s, endCovers, 2222.0f);
    // Goes on after the four-byte tag that the real body has replaced.
    s.Write(bytes.data() + generalAt + 4, bytes.size() - generalAt - 4);
    s.Seek(0);

    StandIns standIns({"FGeneral"});
    const LegacyBodiesOverride scope(standIns);
    TFarm farm(nullptr);
    farm.ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
    // The first plan held nothing and is gone; the second is the only one.
    ASSERT_EQ(farm.Plans().Count(), 1);
    EXPECT_EQ(farm.Plan()->Name(), "Farm");
    EXPECT_TRUE(farm.Plan()->Covers().Empty());
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Code(), 202006);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const std::int32_t code = farm.FarmCal()->Run()->GetCalMonth(m)->Code();
        EXPECT_EQ(farm.Target().GetTargetCover(code), endCovers[static_cast<std::size_t>(m - 1)]);
        EXPECT_EQ(farm.Target().GetRangeAbove(code), 150.0f);
    }
}

// The stand-ins of a farm whose every built class uses its own body.
std::set<std::string> builtBodies() {
    // Farm and plan fields share one set, because the plan's fields go through the same override
    // once FPlans uses its own body. Fields left out, such as FContracts, FTaxYears and FSupps,
    // are still written and read as tags, so tests with this set say nothing about their bodies.
    return {"FSavedBy",          "FCal",
            "FFarmClass",        "FPriceRegion",
            "FGeneral",          "FDressingOut",
            "FSchedules",        "FPlans",
            "FTarget",           "FNotes",
            "FExclusions",       "FDairyRegion",
            "FHideMinCover",     "FFutureExpansion2",
            "FMaxConc",          "FTerrain",
            "FFileName",         "FFileNameWithPath",
            "FScenarioName",     "FFonterraShares",
            "FExchange",         "FMaxTemp",
            "FAllowWedge",       "FAgHubID",
            "FUnlocked",         "FIsActual",
            "FIsPlan",           "FCurrent",
            "FScheduleIndex",    "FUseTaxValues",
            "FExpensePlan",      "FSharing",
            "FBlocks",           "FEnterprises",
            "FCapValMethod",     "FCapValMonthCode",
            "FActualNetMilk",    "FActualNetFat",
            "FActualNetProtein", "FUseActualNet",
            "FActualCalfMilk",   "FUseActualCalfMilk"};
}

void fillFarm(TFarm& farm) {
    // Month codes are the year times 100 plus the month, so the run starts in June 2020, and the
    // codes used below fall between that month and May 2021. Two enterprises are added at the end,
    // "Herd" first and then one with its default name; the tests look them up by that order.
    farm.FarmCal()->Run()->SetStart1Code(202006);
    farm.SetCapValMonthCode(202105);
    farm.SetName("Hill");
    // Saved by this program, so that enterprises read their own schedule pointers.
    farm.SetSavedBy(GetVersionString());
    // UTF-8 in memory with two accented letters, so saving to the legacy form has to convert the
    // text.
    farm.SetScenarioName("Base \xC3\xA9t\xC3\xA9");
    farm.SetMaxConc(42.5f);
    farm.SetTerrain(3);
    farm.SetAgHubID("hub-7");
    farm.SetAllowWedge(true);
    farm.SetHideMinCover(true);
    farm.General().SetLongTerm(true);
    farm.Exclusions().Beef().SetWean(202103, true);
    farm.Target().SetTargetCover(202009, 2300.0f);
    farm.Target().SetRangeAbove(202009, 120.0f);
    TPlan& plan = *farm.Plan();
    farm.Plans().UpdateNames();
    plan.SetScheduleIndex(2);
    // Every farm read holds the automatic price set, as a legacy read leaves it: no lifetime
    // identity, and the display range of the farm.
    farm.Schedules().EnsureAutoPriceExists();
    // Relies on the call above having put the automatic set at index 0.
    TPrice& autoPrices = *farm.Schedules().GetPrice(0);
    autoPrices.LifetimeID().Clear();
    autoPrices.PriceCal().Display()->SetStart1Code(farm.FarmCal()->Display()->Start1Code());
    // Every read makes sure of the calf feeds.
    farm.Feeds().EnsureCalfFeeds();
    TStockPrices& stock = autoPrices.StockPrices();
    stock.Dairy().IndicatorClass()->ResetRelativities();
    for (TStockPriceGroup* group : std::initializer_list<TStockPriceGroup*>{
             &stock.Bull(), &stock.Deer(), &stock.Prime(), &stock.Sheep()})
        group->Clear();
    plan.SetCapValMethod(TCapValMethod::cmZero);
    plan.SetCapValMonthCode(202103);
    plan.ActualNetMilk().SetValueAt(farm.FarmCal()->Run()->StartDateInt() + 40, 900.0f);
    auto& herd = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
    herd.SetName("Herd");
    herd.SetCategory(3);
    herd.MilkThisSeason().Late().SetFat(12.5f);
    plan.Enterprises().AddItem();
}

// Uses the version in force for writing, so a caller under a WriteFileVersionGuard gets that
// version in the first two bytes.
std::vector<std::uint8_t> legacyBytes(TFarm& farm) {
    MemoryStream s;
    farm.WriteStream(s);
    return s.Bytes();
}

TEST(FarmLegacy, AFarmRoundTripsThroughTheLegacyForm) {
    TFarm source(nullptr);
    fillFarm(source);
    const std::vector<std::uint8_t> first = legacyBytes(source);
    // Texts are stored one Windows-1252 byte a character.
    const std::string stored(first.begin(), first.end());
    // The text has eight characters, so its length is 8 and each accented letter is the single
    // byte E9. The count of 12 is passed because the zero bytes of the length would otherwise end
    // the literal early.
    EXPECT_NE(stored.find(std::string("\x08\0\0\0Base \xE9t\xE9", 12)), std::string::npos);
    MemoryStream s(first);
    TFarm copy(nullptr);
    copy.ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(legacyBytes(copy), first);
    EXPECT_EQ(firstDifference(fixedOrderJSON(copy), fixedOrderJSON(source)), "");
    EXPECT_EQ(copy.ScenarioName(), "Base \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(copy.Plan()->CapValMethod(), TCapValMethod::cmZero);
    EXPECT_TRUE(copy.Exclusions().Beef().GetWean(202103));
    EXPECT_EQ(copy.Target().GetRangeAbove(202009), 120.0f);
    ASSERT_EQ(copy.Plan()->Enterprises().Count(), 2);
    const TEnterprise& herd = *copy.Plan()->Enterprises().GetEnterprise(0);
    EXPECT_EQ(herd.Name(), "Herd");
    EXPECT_EQ(herd.Category(), 3);
    // The stored record: in long-term mode the enterprise's reader rebuilds it from the model.
    const auto& milk = static_cast<const TMilkProdSeason&>(*herd.GetChildByID(6));
    EXPECT_EQ(milk.Late().Fat(), 12.5f);
    EXPECT_EQ(copy.Plan()->Enterprises().GetEnterprise(1)->Name(), "Enterprise");
    // The schedule index is written as the plan's ScheduleIndex1: no enterprise has a schedule
    // and the farm has its automatic one.
    EXPECT_EQ(source.Plan()->ScheduleIndex(), 0);
    EXPECT_EQ(copy.Plan()->ScheduleIndex(), 0);
}

// Each form is saved from a farm of its own, opened into a new root and compared. Saving must mark
// the farm as saved and replace the "6.4.1" stamp. The stamp depends on the version being written,
// so the expected text is taken under a guard with the version of that form.
TEST(FarmLegacy, LegacyFilesZippedUnzippedAndOldFormatOpenAndAreSaved) {
    ScratchSettings settings;
    ScratchFolder folder;
    const struct {
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
        std::int16_t version;
    } forms[] = {
        {"Hill.brk", [](TFarm& f, const std::string& p) { f.SaveToFile(p); }, CurrentFileVersion},
        {"Hill.brkd", [](TFarm& f, const std::string& p) { f.SaveToZipFile(p); },
         CurrentFileVersion},
        {"Hill old.brkd", [](TFarm& f, const std::string& p) { f.SaveInOldFormat(p); },
         OldFormatFileVersion},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.fileName);
        TFarm source(nullptr);
        fillFarm(source);
        source.SetSavedBy("6.4.1");
        const std::string path = folder / form.fileName;
        form.save(source, path);
        std::string versionText;
        {
            const WriteFileVersionGuard version(form.version);
            versionText = GetVersionString();
        }
        EXPECT_TRUE(source.Saved());
        EXPECT_EQ(source.SavedBy(), versionText);

        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        EXPECT_TRUE(farm.Saved());
        EXPECT_EQ(farm.SavedBy(), versionText);
        EXPECT_EQ(farm.FileNameWithPath(), path);
        EXPECT_EQ(farm.Name(), "Hill");
        EXPECT_EQ(farm.ScenarioName(), source.ScenarioName());
        EXPECT_EQ(farm.MaxConc(), 42.5f);
        EXPECT_EQ(farm.Plan()->ScheduleIndex(), 0);
        EXPECT_FALSE(farm.Plan()->Locked());
        // Apart from the file names, the same farm.
        farm.SetFileName(source.FileName());
        farm.SetFileNameWithPath(source.FileNameWithPath());
        EXPECT_EQ(firstDifference(fixedOrderJSON(farm), fixedOrderJSON(source)), "");
    }
    // The unzipped file starts with the version; the old-format one carries 6605.
    const std::vector<std::uint8_t> unzipped = ReadWholeFile(folder / "Hill.brk");
    ASSERT_GT(unzipped.size(), 2u);
    EXPECT_EQ(unzipped[0] | (unzipped[1] << 8), CurrentFileVersion);
    // This form is zipped, so the version is at the front of the unpacked entry, not of the file
    // on disk.
    const std::vector<std::uint8_t> old = UnzipFirstEntry(ReadWholeFile(folder / "Hill old.brkd"));
    ASSERT_GT(old.size(), 2u);
    EXPECT_EQ(old[0] | (old[1] << 8), OldFormatFileVersion);
}

// A legacy save that fails, here for want of a folder, leaves the farm's stamp and saved state.
TEST(FarmLegacy, AFailedSaveLeavesTheFarmAsItWas) {
    ScratchSettings settings;
    ScratchFolder folder;
    StandIns standIns(builtBodies());
    const LegacyBodiesOverride scope(standIns);
    // Both states are tried, since a failed save must neither mark an unsaved farm as saved nor
    // turn a saved one into a changed one.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        TFarm farm(nullptr);
        fillFarm(farm);
        farm.SetSavedBy("6.4.1");
        farm.SetSaved(saved);
        // The folder "missing" is never created, so neither the plain nor the zipped save can
        // write its file.
        EXPECT_THROW(farm.SaveToFile(folder / "missing/Hill.brk"), FileError);
        EXPECT_THROW(farm.SaveToZipFile(folder / "missing/Hill.brkd"), FileError);
        EXPECT_EQ(farm.SavedBy(), "6.4.1");
        EXPECT_EQ(farm.Saved(), saved);
    }
}

// Cuts the plain and the zipped file at each length from 0 to one byte short of the whole, and
// opens the piece beside a farm that is already open. Each attempt must throw a FileError and
// leave the root with the other farm only, still current and with unchanged JSON.
TEST(FarmLegacy, EveryTruncationOfALegacyFileClosesOnlyThatFarm) {
    ScratchSettings settings;
    ScratchFolder folder;
    StandIns standIns(builtBodies());
    const LegacyBodiesOverride scope(standIns);
    TFarm source(nullptr);
    fillFarm(source);
    for (const char* name : {"Hill.brk", "Hill.brkd"}) {
        SCOPED_TRACE(name);
        const std::string path = folder / name;
        if (std::string(name) == "Hill.brk")
            source.SaveToFile(path);
        else
            source.SaveToZipFile(path);
        const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        TFarmData root(nullptr);
        TFarm& other = *root.AddFarm();
        fillFarm(other);
        other.SetName("Other");
        const std::string before = other.ToJSON();
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(length);
            const std::string cut =
                folder.write("cut.brk", std::string(bytes.begin(), bytes.begin() + length));
            EXPECT_THROW(OpenFarmFile(root, cut), FileError);
            // Asserted, so the test ends here if the half-read farm was left in the root; the
            // checks below take for granted that only the other farm remains.
            ASSERT_EQ(root.Farms().Count(), 1);
            EXPECT_EQ(root.Current(), &other);
            EXPECT_EQ(other.ToJSON(), before);
            EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The readers make a new farm for each input, so damage from one cannot carry over to the next.
// After the whole farm, the exclusions and the target are fed on their own, where a changed byte
// is not masked by an earlier failure elsewhere in the farm.
TEST(FarmLegacy, MutatedAndGarbageBodiesGiveOnlyTheSystemsErrors) {
    StandIns standIns(builtBodies());
    const LegacyBodiesOverride scope(standIns);
    TFarm source(nullptr);
    fillFarm(source);
    const auto readFarm = [](MemoryStream& s) {
        TFarm farm(nullptr);
        farm.ReadStream(s);
    };
    feedMutations(legacyBytes(source), readFarm, 5, 400);
    feedBinaryGarbage(readFarm, 7, 400);
    // Checked after all those reads, because one that throws has to restore the version as well.
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);

    MemoryStream exclusions;
    source.Exclusions().WriteStream(exclusions);
    feedMutations(exclusions.Bytes(), [](MemoryStream& s) {
        TFarm farm(nullptr);
        farm.Exclusions().ReadStream(s);
    });
    MemoryStream target;
    source.Target().WriteStream(target);
    // The bytes were written once, in the current form, and are read both as such and as if they
    // came from a 6130 file. The body has no version in it, so a scope supplies one.
    for (const std::int16_t v : {std::int16_t{6130}, CurrentFileVersion}) {
        ReadingFileScope version;
        version.SetVersion(v);
        feedMutations(target.Bytes(), [](MemoryStream& s) {
            TFarm farm(nullptr);
            farm.Target().ReadStream(s);
        });
    }
}

TEST(FarmLegacy, AFarmOfEmptyBodiesOpensFromTheFixedOrderForm) {
    ScratchSettings settings;
    ScratchFolder folder;
    // Version 6400 with every body empty, read from zeros: each class of the farm's own fields
    // has its fixed-order body, so the farm opens.
    MemoryStream s;
    // Follows the farm layout for 6400 row by row: version, signature, file code, word, saved-by
    // text, word, calendar. Up to the calendar the values are written out; the bodies after it
    // come from the zeros.
    s.WriteInt16(6400);
    for (const char c : std::string("\xA9VERDA")) {
        s.WriteUInt8(static_cast<std::uint8_t>(c));
        s.WriteUInt8(0);
    }
    s.WriteInt32(17);
    s.WriteInt32(0);
    TCalendar cal(nullptr);
    TUndoString savedBy(nullptr);
    savedBy.WriteStream(s);
    s.WriteInt32(0);
    cal.WriteStream(s);
    // Long enough for the remaining bodies, which read the zeros as empty texts, zero counts and
    // zero values. A shorter run would end the stream in the middle of the read and the open would
    // fail.
    s.Write(std::string(4096, '\0'));
    const std::string path =
        folder.write("Old.brk", std::string(s.Bytes().begin(), s.Bytes().end()));
    TFarmData root(nullptr);
    EXPECT_EQ(errorOf([&] { OpenFarmFile(root, path); }), "");
    ASSERT_EQ(root.Farms().Count(), 1);
    EXPECT_EQ(root.Farms().GetFarm(0)->MatingSpreads().Count(), 0);
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
}

// A new farm holds no class without a fixed-order body, so it saves in each of those forms.
TEST(FarmLegacy, ANewFarmSavesInTheFixedOrderForms) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm farm(nullptr);
    farm.SetSaved(true);
    const std::string path = folder / "New.brk";
    // The three forms share one path that ends in .brk, so opening must not rely on the extension
    // to tell a zipped file from a plain one.
    for (const std::function<void()>& save : std::vector<std::function<void()>>{
             [&] { farm.SaveToFile(path); }, [&] { farm.SaveToZipFile(path); },
             [&] { farm.SaveInOldFormat(path); }}) {
        // With the earlier file gone, the existence check below proves that this save wrote a new
        // one. On the first pass there is nothing to remove, which remove reports without
        // throwing.
        std::filesystem::remove(path);
        EXPECT_EQ(errorOf(save), "");
        ASSERT_TRUE(std::filesystem::exists(path));
        TFarmData root(nullptr);
        EXPECT_EQ(errorOf([&] { OpenFarmFile(root, path); }), "");
        EXPECT_EQ(root.Farms().Count(), 1);
    }
}

// A farm with something in each part its forms carry: a plan with two pastoral blocks of
// paddocks, a crop and covers; feeds and a supplement; a dairy herd whose mob has events and a
// mating, and is grazed on and off under contracts of the farm; and a tax year of its own.
void fillWholeFarm(TFarm& farm) {
    // Builds on fillFarm, whose first enterprise becomes the dairy herd further down, and then
    // turns off the long-term mode that fillFarm turned on.
    fillFarm(farm);
    farm.General().SetLongTerm(false);
    TPlan& plan = *farm.Plan();
    TFeedList& feeds = farm.Feeds();
    TFeed& hay = *feeds.AddFeed("Hay", TFeedClass::fcConserved, "bales", 250.0f, 85.0f, 9.0f, 80.0f,
                                65.0f, 50.0f, 0.0f, 40.0f, 0.0f, 0.0f, 0.0f, 0);
    TFeed& maize = *feeds.AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                  80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 900.0f, 0.0f, 0.0f, 0);

    TPastoralBlockList& pastoral = plan.Blocks().PastoralList();
    // Gives areas of 40 and 50, and in each block three paddocks of 4, 5 and 6. The crop goes on
    // the first block and the nutrient-budget inputs on the second, so a reader that mixed the two
    // up would be noticed.
    for (int b = 0; b < 2; ++b) {
        auto* block = static_cast<TPastoralBlock*>(pastoral.AddItem());
        block->SetName("Block " + std::to_string(b + 1));
        block->SetArea(40.0f + 10.0f * b);
        for (int p = 0; p < 3; ++p) block->Paddocks().List().AddPaddock()->SetArea(4.0f + p);
    }
    TCrop& crop = pastoral.GetBlock(0)->Crops().AddCrop(maize);
    crop.SetDate1(EncodeDate(2020, 11, 5));
    crop.SetDate2(EncodeDate(2021, 3, 20));
    crop.SetArea(6.0f);
    // The masses are 2250, 2300 and 2350 on the 15th of July, August and September 2020.
    for (const int month : {7, 8, 9})
        plan.Covers().FindOrCreateOn(EncodeDate(2020, month, 15))->SetMass(1900.0f + 50.0f * month);
    plan.Supps().FindOrCreateByFeed(hay)->SetOpenOnHand(120.0f);
    // Nutrient-budget inputs, a spare value among them.
    plan.Overseer().Region().SetValue(14);
    TOverseerBlockFields& inputs = pastoral.GetBlock(1)->Overseer();
    inputs.Rainfall().SetValue(1150.0f);
    inputs.SoilOrder().SetValue(8);
    inputs.IrrigMonth2().SetValue(3);
    inputs.FutureSingle(4).SetValue(2.5f);

    TContractLists& contracts = farm.Contracts();
    // The mob's reference points past the first contract of its kind.
    contracts.ByMonth().AddItem()->SetName("Autumn grazing");
    auto& winter = static_cast<TMonthlyContract&>(*contracts.ByMonth().AddItem());
    winter.SetName("Winter grazing");
    winter.SetMonthlyFee(6, 12.5f);
    auto& heifers = static_cast<TAgewiseContract&>(*contracts.ByAge().AddItem());
    heifers.SetName("Heifer grazing");
    heifers.SetGrazingFee(3, 7.0f);
    TTaxYear& year = *farm.TaxYears().FindOrAddYear(2020);
    year.Friesian().GetByIndex(2)->SetValue(1700.0f);
    year.Jersey().GetByIndex(4)->SetValue(950.0f);

    auto& herd = *static_cast<TEnterprise*>(plan.Enterprises().GetItem(0));
    auto& cows = static_cast<TDairy&>(*herd.Mobs().AddSpeciesItem(TSpecies::spDairy));
    // A mob's name is its names by month (what the fixed-order form keeps).
    cows.Names().SetByCode(farm.FarmCal()->Run()->Start1Code(), "Cows");
    cows.Events().Initial().SetNumber(180);
    // The two references go to different lists, by month and by age, so a form has to keep the
    // type of the contract as well as its position in the list.
    cows.SetContractOn(&winter);
    cows.SetContractOff(&heifers);
    // The events are added out of date order: February 2021, then September, December and October
    // 2020.
    auto& sale = static_cast<TSale&>(*cows.Events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(EncodeDate(2021, 2, 10));
    sale.Sell().SetNumber(12);
    sale.SetComment("Culls");
    auto& death = static_cast<TDeath&>(*cows.Events().AddEventByType(TMobEventType::etDeath));
    death.SetEventDate(EncodeDate(2020, 9, 3));
    death.Sell().SetNumber(2);
    auto& weighing = static_cast<TWeight&>(*cows.Events().AddEventByType(TMobEventType::etWeight));
    weighing.SetEventDate(EncodeDate(2020, 12, 1));
    weighing.SetLiveWeight(480.0f);
    weighing.SetNumberWeighed(40);
    auto& mating = static_cast<TDairyMating&>(*cows.Events().AddEvent(TDairyMating::Info));
    mating.SetEventDate(EncodeDate(2020, 10, 20));
    // As every read leaves them.
    feeds.SortByFeedClass();
}

// The tagged and JSON forms are taken through memory, the fixed-order ones through files. The
// first two keep lifetime identities, so their JSON must match in full; the file forms do not, and
// are compared by what fixedOrderJSON leaves.
TEST(FarmForms, AWholeFarmRoundTripsThroughEveryForm) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillWholeFarm(source);
    const std::string sourceJSON = source.ToJSON();

    MemoryStream tagged;
    source.WriteStream2(tagged);
    TFarm fromTagged(nullptr);
    MemoryStream taggedIn(tagged.Bytes());
    fromTagged.ReadStream2(taggedIn);
    // Writing the copy out again and comparing the bytes checks the tagged form directly,
    // including anything that the JSON comparison might not show.
    MemoryStream taggedAgain;
    fromTagged.WriteStream2(taggedAgain);
    EXPECT_EQ(taggedAgain.Bytes(), tagged.Bytes());
    EXPECT_EQ(firstDifference(fromTagged.ToJSON(), sourceJSON), "");

    TFarm fromJSON(nullptr);
    MemoryStream jsonIn(sourceJSON);
    fromJSON.ReadJSON(jsonIn);
    EXPECT_EQ(firstDifference(fromJSON.ToJSON(), sourceJSON), "");

    const struct {
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"Whole.brk", [](TFarm& f, const std::string& p) { f.SaveToFile(p); }},
        {"Whole.brkd", [](TFarm& f, const std::string& p) { f.SaveToZipFile(p); }},
        {"Whole old.brkd", [](TFarm& f, const std::string& p) { f.SaveInOldFormat(p); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.fileName);
        TFarm farm(nullptr);
        // A new farm for each form, because saving changes the stamp of the farm it is called on.
        fillWholeFarm(farm);
        const std::string path = folder / form.fileName;
        EXPECT_EQ(errorOf([&] { form.save(farm, path); }), "");
        TFarmData root(nullptr);
        TFarm* opened = nullptr;
        EXPECT_EQ(errorOf([&] { opened = &OpenFarmFile(root, path); }), "");
        // The failed open has been recorded by the line above; going on would dereference a null
        // pointer.
        if (!opened) continue;
        opened->SetFileName(farm.FileName());
        opened->SetFileNameWithPath(farm.FileNameWithPath());
        EXPECT_EQ(firstDifference(fixedOrderJSON(*opened), fixedOrderJSON(farm)), "");
    }
}

// The index of the contract of that name in its list; -1 when there is none.
int contractIndex(const TContractList& list, const std::string& name) {
    // Gives the first match when a name occurs twice. The result is the position in the list,
    // which is also what a mob's reference stores.
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetContract(i)->Name() == name) return i;
    return -1;
}

// The contracts, the mob's references into them and the tax years, as a farm read back from
// one form holds them.
void expectContractsAndTaxYears(TFarm& farm) {
    // An ASSERT that fails in here returns from this helper only: the calling test records the
    // failure and goes on with its next step.
    TContractLists& contracts = farm.Contracts();
    const int winter = contractIndex(contracts.ByMonth(), "Winter grazing");
    // Position 0 belongs to "Autumn grazing", so the winter contract must come after it. A
    // reference that was lost and read as 0 would then point at the wrong contract, and -1 for a
    // missing one fails here too.
    ASSERT_GT(winter, 0);
    TMob& cows = *farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(0);
    ASSERT_NE(cows.ContractOn(), nullptr);
    // Compares addresses: the mob must refer to the contract held in this farm's own list, not to
    // an equal one somewhere else.
    EXPECT_EQ(cows.ContractOn(), contracts.ByMonth().GetContract(winter));
    EXPECT_EQ(cows.ContractOnRef().ContractType(), TContractType::ctByMonth);
    EXPECT_EQ(static_cast<TMonthlyContract*>(cows.ContractOn())->GetMonthlyFee(6), 12.5f);
    const int heifers = contractIndex(contracts.ByAge(), "Heifer grazing");
    ASSERT_GE(heifers, 0);
    EXPECT_EQ(cows.ContractOff(), contracts.ByAge().GetContract(heifers));
    EXPECT_EQ(cows.ContractOffRef().ContractType(), TContractType::ctByAge);
    EXPECT_EQ(static_cast<TAgewiseContract*>(cows.ContractOff())->GetGrazingFee(3), 7.0f);
    const TTaxYear* year = farm.TaxYears().FindByYear(2020);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->Name(), "2020");
    EXPECT_EQ(year->Friesian().GetByIndex(2)->Value(), 1700.0f);
    EXPECT_EQ(year->Jersey().GetByIndex(4)->Value(), 950.0f);
}

// The source is checked first, so a mistake in building the farm is not taken for one in a form.
// Its XML must hold the contract names, both references, the tax year and the position of the
// winter contract, which is 1 here.
TEST(FarmForms, ContractsMobReferencesAndTaxYearsRoundTripWithTheFarm) {
    TFarm source(nullptr);
    fillWholeFarm(source);
    expectContractsAndTaxYears(source);
    const std::string xml = source.ToXML("Farm");
    const std::string pointer =
        "<pointer>" +
        std::to_string(contractIndex(source.Contracts().ByMonth(), "Winter grazing")) +
        "</pointer>";
    for (const std::string& text :
         {std::string("Winter grazing"), std::string("Heifer grazing"), std::string("<contractOn>"),
          std::string("<contractOff>"), pointer, std::string("<name>2020</name>")})
        EXPECT_NE(xml.find(text), std::string::npos) << text;

    const struct {
        const char* name;
        std::function<void(TFarm& from, TFarm& to)> copy;
        bool keepsIdentities;
    } forms[] = {
        {"tagged",
         [](TFarm& from, TFarm& to) {
             MemoryStream s;
             from.WriteStream2(s);
             // Writing has left the position at the end, so it goes back to the front before the
             // read. The JSON stream below is made from a finished text and needs no such step.
             s.Seek(0);
             to.ReadStream2(s);
         },
         true},
        {"JSON",
         [](TFarm& from, TFarm& to) {
             MemoryStream s(from.ToJSON());
             to.ReadJSON(s);
         },
         true},
        {"fixed-order",
         [](TFarm& from, TFarm& to) {
             MemoryStream s;
             from.WriteStream(s);
             s.Seek(0);
             to.ReadStream(s);
         },
         false},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        TFarm copy(nullptr);
        EXPECT_EQ(errorOf([&] { form.copy(source, copy); }), "");
        expectContractsAndTaxYears(copy);
        // JSON holds cash values in NZD, which its read stores them in: its farm is compared by
        // its JSON.
        if (std::string(form.name) == "JSON") {
            EXPECT_EQ(firstDifference(copy.ToJSON(), source.ToJSON()), "");
        } else if (form.keepsIdentities) {
            // Only the tagged copy gets here. The fixed-order form keeps no identities, so its
            // text would differ, and it is covered by the checks above alone.
            EXPECT_EQ(firstDifference(copy.ToXML("Farm"), xml), "");
        }
    }
}

// Files of 6346 to 6400 hold the actual milk by month, and the read spreads each month's total
// over its days. 3100 over the 31 days of July is 100 a day and 310 is 10; 62 over the 31 days of
// August is 2.
TEST(PlanLegacy, MonthlyActualMilkOfVersionsBefore6401BecomesDaily) {
    TFarm farm(nullptr);
    farm.FarmCal()->Run()->SetStart1Code(202006);
    TMonthlySingle milk(nullptr), fat(nullptr), protein(nullptr);
    TMonthlyBoolean use(nullptr);
    for (TMonthlySingle* series : {&milk, &fat, &protein}) series->SetDataType(TDataType::dtTotal);
    milk.SetByCode(202007, 3100.0f);
    fat.SetByCode(202007, 310.0f);
    protein.SetByCode(202008, 62.0f);
    use.SetByCode(202007, true);
    const std::vector<std::string> fields = {"FActualNetMilk", "FActualNetFat", "FActualNetProtein",
                                             "FUseActualNet"};
    for (const std::int16_t v : {6350, 6400}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        std::vector<std::string> ignored;
        const MemoryStream layout = layoutStream(planLayout(), v, false, ignored);
        // Replace the four stood-in series by real monthly bodies.
        const std::vector<std::uint8_t>& b = layout.Bytes();
        const std::size_t at = findTag(b, "FActualNetMilk");
        ASSERT_NE(at, std::string::npos);
        s.Write(b.data(), at);
        milk.WriteStream(s);
        fat.WriteStream(s);
        protein.WriteStream(s);
        use.WriteStream(s);
        // The four series stand next to one another in the layout, so their tags take 16 bytes,
        // and the real bodies written above replace all of them.
        s.Write(b.data() + at + 16, b.size() - at - 16);
        s.Seek(0);
        StandIns standIns(std::set<std::string>(fields.begin(), fields.end()));
        const LegacyBodiesOverride scope(standIns);
        // A new plan for each version, so values left by the first read cannot satisfy the checks
        // of the second.
        TPlan& plan = *static_cast<TPlan*>(farm.Plans().AddItem());
        ReadingFileScope version;
        version.SetVersion(v);
        plan.ReadStream(s);
        EXPECT_EQ(s.Position(), s.Size());
        // The first of July plus 9 days is 10 July; the 31 days added for the protein check lead
        // to 10 August.
        const std::int32_t july10 = static_cast<std::int32_t>(SubMonthStartDate(202007, 0)) + 9;
        EXPECT_FLOAT_EQ(plan.ActualNetMilk().GetValueAt(july10), 100.0f);
        EXPECT_FLOAT_EQ(plan.ActualNetFat().GetValueAt(july10), 10.0f);
        EXPECT_FLOAT_EQ(plan.ActualNetProtein().GetValueAt(july10 + 31), 2.0f);
        EXPECT_TRUE(plan.UseActualNet().GetValueAt(july10));
    }
}

// Version 6401 has two more series after the actual milk. They have to be read so that the fields
// behind them are found, but their values are dropped: the 5.0 written here must not turn up in
// the plan's calf milk or net milk.
TEST(PlanLegacy, ExtraSeriesOf6401AreSkipped) {
    TFarm farm(nullptr);
    TDailySingle extra(nullptr);
    extra.SetValueAt(44000, 5.0f);
    std::vector<std::string> ignored;
    const MemoryStream layout = layoutStream(planLayout(), 6401, false, ignored);
    MemoryStream s;
    const std::vector<std::uint8_t>& b = layout.Bytes();
    const std::size_t at = findTag(b, "FDiscardedSingle");
    ASSERT_NE(at, std::string::npos);
    s.Write(b.data(), at);
    extra.WriteStream(s);
    TDailyBoolean flags(nullptr);
    flags.WriteStream(s);
    // The two discarded fields are neighbours, so their tags take 8 bytes.
    s.Write(b.data() + at + 8, b.size() - at - 8);
    s.Seek(0);
    StandIns standIns({"FDiscardedSingle", "FDiscardedBoolean"});
    const LegacyBodiesOverride scope(standIns);
    ReadingFileScope version;
    version.SetVersion(6401);
    TPlan& plan = *farm.Plan();
    plan.ReadStream(s);
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(plan.ActualCalfMilk().GetValueAt(44000), 0.0f);
    EXPECT_EQ(plan.ActualNetMilk().GetValueAt(44000), 0.0f);
}

// The tax flag turns method 0 into cmTax; without the flag 0 is cmStore and 3 is cmZero. A stored
// month of 0 becomes the last month of the run, while 202011 is kept as it is.
TEST(PlanLegacy, CapitalValueMethodAndMonthOfOldFiles) {
    const struct {
        bool useTax;
        std::int32_t method;
        std::int32_t month;
        TCapValMethod expectedMethod;
        bool lastMonth;
    } rows[] = {{false, 0, 0, TCapValMethod::cmStore, true},
                {true, 0, 202011, TCapValMethod::cmTax, false},
                {false, 3, 202011, TCapValMethod::cmZero, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        std::vector<std::string> ignored;
        MemoryStream s = layoutStream(planLayout(), 6400, false, ignored);
        StandIns standIns({"FUseTaxValues", "FCapValMethod", "FCapValMonthCode"});
        std::vector<std::uint8_t> bytes = s.Bytes();
        // A body can be shorter or longer than its four-byte tag, so the tag is cut out and the
        // body put in its place, which moves what follows. Each call therefore looks for its tag
        // anew instead of using an offset found earlier.
        const auto put = [&bytes](const char* field, std::vector<std::uint8_t> body) {
            const std::size_t here = findTag(bytes, field);
            ASSERT_NE(here, std::string::npos) << field;
            bytes.erase(bytes.begin() + static_cast<long>(here),
                        bytes.begin() + static_cast<long>(here) + 4);
            bytes.insert(bytes.begin() + static_cast<long>(here), body.begin(), body.end());
        };
        const auto int32 = [](std::int32_t v) {
            MemoryStream m;
            m.WriteInt32(v);
            return m.Bytes();
        };
        // A stored boolean is one byte, so this makes the stream three bytes shorter.
        put("FUseTaxValues", {static_cast<std::uint8_t>(row.useTax)});
        put("FCapValMethod", int32(row.method));
        put("FCapValMonthCode", int32(row.month));
        MemoryStream body(bytes);
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        ReadingFileScope version;
        version.SetVersion(6400);
        farm.Plan()->ReadStream(body);
        EXPECT_EQ(body.Position(), body.Size());
        EXPECT_EQ(farm.Plan()->CapValMethod(), row.expectedMethod);
        EXPECT_EQ(farm.Plan()->CapValMonthCode(),
                  row.lastMonth ? farm.FarmCal()->Run()->Months().Last()->Code() : row.month);
    }
}

// Files from 6388 hold the 56-byte breeding record; older ones get the default methods.
TEST(FarmLegacy, BreedingRecordFrom6388AndDefaultsBefore) {
    for (const std::int16_t v : {std::int16_t(6387), std::int16_t(6388)}) {
        SCOPED_TRACE(v);
        std::vector<std::string> fields;
        MemoryStream layout = layoutStream(farmLayout(), v, true, fields);
        std::vector<std::uint8_t> bytes = layout.Bytes();
        const std::size_t at = findTag(bytes, "FBreeding");
        // Confirms that the layout holds the field at 6388 and not at 6387, so only the later
        // version gets a real record.
        ASSERT_EQ(at == std::string::npos, v < 6388);
        if (at != std::string::npos) {
            TFarm source(nullptr);
            source.Breeding().AI().SetConceptionPct(44);
            MemoryStream record;
            source.Breeding().WriteStream(record);
            ASSERT_EQ(record.Size(), 56u);
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), record.Bytes().begin(),
                         record.Bytes().end());
        }
        MemoryStream s(bytes);
        StandIns standIns({"FBreeding"});
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        // Neither number is a default or in the record, so a read that left the methods alone
        // would show. At 6388 the 44 comes from the record, and at 6387 the 60 is the default. The
        // 90 is expected both times, because the source farm kept its default for the sexed
        // method.
        farm.Breeding().AI().SetConceptionPct(10);
        farm.Breeding().Sexed().SetFemalePct(20);
        farm.ReadStream(s);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(farm.Breeding().AI().ConceptionPct(), v < 6388 ? 60.0f : 44.0f);
        EXPECT_EQ(farm.Breeding().Sexed().FemalePct(), 90.0f);
    }
}

TEST(FarmLegacy, RationsOfFilesBefore6122BecomeSupplementFeeding) {
    for (const std::int16_t v : {6121, 6122}) {
        SCOPED_TRACE(v);
        std::vector<std::string> fields;
        MemoryStream s = layoutStream(farmLayout(), v, true, fields);
        StandIns standIns;
        // Set by the callback and used after the read. Both pointers lead into the farm, so they
        // hold only while it lives, and the read must change the ration line in place for the
        // checks to see it.
        TFeed* meal = nullptr;
        TRationItem* line = nullptr;
        std::int32_t june = 0;
        // The plans hold one mob of ten head in June, fed 0.5 units a head in the first half.
        standIns.onRead = [&](std::string_view field, TUndoObject& child) {
            if (field != "FPlans") return;
            TFarm& farm = *child.GetAncestor<TFarm>();
            // The feeds come before the plans in the layout, so their body has already been read
            // and cannot undo this addition.
            meal = static_cast<TFeed*>(farm.Feeds().AddItem());
            meal->SetName("Meal");
            meal->SetUnitSize(0.01f);
            auto& plan = *static_cast<TPlan*>(static_cast<TPlanList&>(child).AddItem());
            auto& enterprise = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
            auto& mob = *static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
            mob.SetMixedAge(false);
            // Half-month 11 is the first half of June, 2 x 6 - 1, and lies inside the June period
            // built below.
            line = mob.Ration(11).FindOrCreateByFeed(meal);
            // As a stream would leave it: the stored index, rebound after the read.
            line->FeedRef().SetPIndex(farm.Feeds().IndexOf(meal));
            line->SetRule(TRationRule::rrDailyPerHead);
            line->SetValue(0.5f);
            const TMonth& month = *farm.FarmCal()->Run()->GetCalMonth(6);
            june = month.Code();
            TMobPeriodList& periods = mob.MobPeriods().AllUnits();
            // The period is added and filled between MarkAsRunning and MarkAsIntact, and the sets
            // are refreshed last, when its dates and numbers are in place.
            periods.MarkAsRunning();
            TMobPeriod& period = periods.Add();
            period.SetStartDate(month.StartDateInt());
            period.SetEndDate(month.EndDateInt());
            period.Dry().SetNumberTot(10);
            period.Dry().SetStartBwt(400);
            periods.MarkAsIntact();
            periods.RefreshSets();
        };
        const LegacyBodiesOverride scope(standIns);
        TFarm farm(nullptr);
        farm.ReadStream(s);
        ASSERT_NE(meal, nullptr);
        TSupplement* supplement = farm.Plan()->Supps().FindByFeed(*meal);
        if (v < 6122) {
            ASSERT_NE(supplement, nullptr);
            EXPECT_FLOAT_EQ(supplement->GetFedOut(june, 0, TFedTo::ftTotal, false), 0.5f * 10 * 15);
            EXPECT_EQ(line->Rule(), TRationRule::rrDailyTotal);
            EXPECT_FLOAT_EQ(line->Value(), 5);
        } else {
            EXPECT_EQ(supplement, nullptr);
            EXPECT_EQ(line->Rule(), TRationRule::rrDailyPerHead);
        }
    }
}

}  // namespace
}  // namespace verdane::test
