/*
 * Checks how a share item splits a line between farmer and sharemilker, how a scheme arranges its
 * 46 such items, and what a scheme does inside a farm. Most scheme tests lean on one fact set down
 * in the lineRows table: a line has a storage position, a display position and a stored name, and
 * these mostly disagree. The storage tests send a scheme through its legacy, tagged, JSON and XML
 * forms, then cut or damage the bytes and expect a file error. The last tests put schemes in a
 * farm's list, where plans refer to them and edits make the plan's financial periods stale.
 */
#include "finance/DairyShare.h"

#include "../Common/HostileInput.h"
#include "../farm/FarmTestSupport.h"
#include "Common/FileVersion.h"
#include "Common/StoreObject.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/DairyShareList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/ShareItem.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// One percentage is enough to describe an item, since the farmer's share is checked as 100 less
// the milker's. Setting the farmer to 120 therefore clamps to 100 and leaves the milker 0, while
// setting -5 leaves the milker 100.
TEST(ShareItem, PercentagesAreClampedToZeroToAHundred) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        bool farmer;  // set through Farmer, else through Milker
        float value;
        float milker;
    } rows[] = {
        {"milker 120", false, 120.0f, 100.0f},      {"farmer 120", true, 120.0f, 0.0f},
        {"milker -5", false, -5.0f, 0.0f},          {"farmer -5", true, -5.0f, 100.0f},
        {"milker 30", false, 30.0f, 30.0f},         {"farmer 30", true, 30.0f, 70.0f},
        {"milker 100", false, 100.0f, 100.0f},      {"farmer 0", true, 0.0f, 100.0f},
        {"milker not a number", false, nan, 12.5f}, {"farmer not a number", true, nan, 12.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TShareItem item(nullptr);
        // A start value that no clamp could produce shows which writes were ignored: a NaN from
        // either setter must leave 12.5 standing instead of becoming 0 or 100.
        item.SetMilker(12.5f);
        if (row.farmer)
            item.SetFarmer(row.value);
        else
            item.SetMilker(row.value);
        EXPECT_EQ(item.Milker(), row.milker);
        EXPECT_EQ(item.Farmer(), 100.0f - row.milker);
    }
    TShareItem item(nullptr);
    item.SetMilker(40.0f);
    // Clearing gives the whole line to the farmer, not half each: milker 0 means farmer 100.
    item.Clear();
    EXPECT_EQ(item.Milker(), 0.0f);
    EXPECT_EQ(item.Farmer(), 100.0f);
}

// Reading bypasses the clamp of the setters, so a stored 150 stays 150 and the farmer's share
// comes out as 100 - 150 = -50. Clamping on read would make the rewritten bytes differ from those
// read.
TEST(ShareItem, TheLegacyFormIsThePercentageAloneReadUnclamped) {
    MemoryStream s;
    s.WriteSingle(150.0f);
    TShareItem item(nullptr);
    MemoryStream in(s.Bytes());
    item.ReadStream(in);
    EXPECT_EQ(item.Milker(), 150.0f);
    EXPECT_EQ(item.Farmer(), -50.0f);
    MemoryStream out;
    item.WriteStream(out);
    EXPECT_EQ(out.Bytes(), s.Bytes());
}

// The lines of a scheme: the accessor, storage and display positions, and the name of the stored
// child that holds the line.
struct LineRow {
    // The accessors are const yet hand out a changeable item, which lets the table be used on a
    // const scheme as well.
    TShareItem& (TDairyShare::*line)() const;
    const char* lineName;
    // Argument for GetByDisplayIndex and for GetNameByIndex, which counts in display order despite
    // its general name.
    int display;
    // Equals the line's own name for the first six rows and differs in all the later ones. The
    // name at storage position p is that of the line displayed at p: HealthCost is stored sixth
    // counting from 0, Wages is displayed sixth, so HealthCost is stored as "Wages".
    const char* childName;
};

// Row order is itself data: the index of a row is the line's storage position, which the order
// test uses directly. Sorting the rows by name or display position would break it.
const std::vector<LineRow>& lineRows() {
    using S = TDairyShare;
    static const std::vector<LineRow> rows = {
        {&S::MilkIncome, "MilkIncome", 0, "MilkIncome"},
        {&S::CalfIncome, "CalfIncome", 1, "CalfIncome"},
        {&S::FeedIncome, "FeedIncome", 2, "FeedIncome"},
        {&S::CropIncome, "CropIncome", 3, "CropIncome"},
        {&S::GrazeIncome, "GrazeIncome", 4, "GrazeIncome"},
        {&S::SellStockIncome, "SellStockIncome", 5, "SellStockIncome"},
        {&S::HealthCost, "HealthCost", 8, "Wages"},
        {&S::AICost, "AICost", 9, "MgtWage"},
        {&S::ShedCost, "ShedCost", 10, "HealthCost"},
        {&S::InterestStock, "InterestStock", 43, "AICost"},
        {&S::InterestFeed, "InterestFeed", 44, "ShedCost"},
        {&S::NitrogenCost, "NitrogenCost", 21, "Electricity"},
        {&S::ForageCost, "ForageCost", 14, "ConsCost"},
        {&S::ConsCost, "ConsCost", 12, "CashCropCost"},
        {&S::CashCropCost, "CashCropCost", 13, "ForageCost"},
        {&S::RegrassCost, "RegrassCost", 23, "BoughtFeed"},
        {&S::GrazeCost, "GrazeCost", 17, "CalfFeed"},
        {&S::BoughtFeed, "BoughtFeed", 15, "GrazeCost"},
        {&S::BuyStock, "BuyStock", 45, "RunOffLease"},
        {&S::CapValStock, "CapValStock", 41, "RunOffAdj"},
        {&S::CapValCrop, "CapValCrop", 42, "Fertiliser"},
        {&S::Wages, "Wages", 6, "NitrogenCost"},
        {&S::MgtWage, "MgtWage", 7, "Irrigation"},
        {&S::Electricity, "Electricity", 11, "RegrassCost"},
        {&S::CalfFeed, "CalfFeed", 16, "WeedAndPest"},
        {&S::RunOffLease, "RunOffLease", 18, "Vehicles"},
        {&S::RunOffAdj, "RunOffAdj", 19, "Fuel"},
        {&S::Fertiliser, "Fertiliser", 20, "RMBuildings"},
        {&S::Irrigation, "Irrigation", 22, "RMPlant"},
        {&S::WeedAndPest, "WeedAndPest", 24, "Freight"},
        {&S::Vehicles, "Vehicles", 25, "Misc"},
        {&S::Fuel, "Fuel", 26, "Admin"},
        {&S::RMBuildings, "RMBuildings", 27, "Insurance"},
        {&S::RMPlant, "RMPlant", 28, "ACC"},
        {&S::Freight, "Freight", 29, "Rates"},
        {&S::Admin, "Admin", 31, "Depreciation"},
        {&S::Insurance, "Insurance", 32, "Lease"},
        {&S::ACC, "ACC", 33, "Interest"},
        {&S::Rates, "Rates", 34, "Principal"},
        {&S::Depreciation, "Depreciation", 35, "Drawings"},
        {&S::Misc, "Misc", 30, "Taxation"},
        {&S::Lease, "Lease", 36, "CapValStock"},
        {&S::Interest, "Interest", 37, "CapValCrop"},
        {&S::Principal, "Principal", 38, "InterestStock"},
        {&S::Drawings, "Drawings", 39, "InterestFeed"},
        {&S::Taxation, "Taxation", 40, "BuyStock"},
    };
    return rows;
}

// Children are the name at 0, the 46 lines at 1 to 46, the flag at 47 and the identity at 48, 49
// in all. A line at storage position p is thus child p + 1.
TEST(DairyShare, LinesInStorageAndDisplayOrderUnderTheirStoredNames) {
    const TDairyShare scheme(nullptr);
    const std::vector<LineRow>& rows = lineRows();
    ASSERT_EQ(static_cast<int>(rows.size()), scheme.Count());
    ASSERT_EQ(scheme.ChildCount(), 49);
    EXPECT_EQ(scheme.GetChildName(0), "Name");
    EXPECT_EQ(scheme.GetChildName(47), "IsCurrent");
    EXPECT_EQ(scheme.GetChildName(48), "LifetimeID");
    // Collects the addresses, so that two accessors returning the same item would leave fewer than
    // 46 entries.
    std::set<const TShareItem*> lines;
    for (int position = 0; position < scheme.Count(); ++position) {
        const LineRow& row = rows[static_cast<std::size_t>(position)];
        SCOPED_TRACE(row.lineName);
        TShareItem* line = &(scheme.*row.line)();
        lines.insert(line);
        EXPECT_EQ(scheme.GetByIndex(position), line);
        EXPECT_EQ(scheme.GetByDisplayIndex(row.display), line);
        EXPECT_EQ(TDairyShare::GetNameByIndex(row.display), row.lineName);
        EXPECT_EQ(scheme.GetChild(position + 1), line);
        EXPECT_EQ(scheme.GetChildID(position + 1), position + 1);
        EXPECT_EQ(scheme.GetChildName(position + 1), row.childName);
        // The same function as above, now given the storage position. It yields the stored name,
        // which ties the two orders together: for position 21, the Wages line, it gives
        // "NitrogenCost", the line displayed at 21.
        EXPECT_EQ(TDairyShare::GetNameByIndex(position), row.childName);
        EXPECT_EQ(line->Parent(), &scheme);
    }
    EXPECT_EQ(lines.size(), 46u);
    // 46 is the first index past the end. Out of range gives null or an empty name, with no
    // exception.
    for (const int outside : {-1, 46, 1000}) {
        EXPECT_EQ(scheme.GetByIndex(outside), nullptr);
        EXPECT_EQ(scheme.GetByDisplayIndex(outside), nullptr);
        EXPECT_EQ(TDairyShare::GetNameByIndex(outside), "");
    }
    EXPECT_EQ(scheme.IDString(), "^");
    EXPECT_TRUE(scheme.CanDuplicate());
    EXPECT_TRUE(scheme.CanRename());
    EXPECT_FALSE(scheme.CanScale());
}

// A scheme shares as soon as one line gives the milker more than nothing, and half a percent will
// do.
TEST(DairyShare, AnyLineGivingTheSharemilkerSomethingMakesTheSchemeShare) {
    TDairyShare scheme(nullptr);
    EXPECT_FALSE(scheme.Any());
    EXPECT_FALSE(scheme.IsCurrent());
    // A newly built scheme starts with an internal identity. The read tests below rely on this, as
    // a read has to replace or drop it.
    EXPECT_EQ(scheme.LifetimeID().Status(), TIDStatus::idsInternal);
    // Clearing between the rounds leaves one line set at a time, so a line that Any overlooks
    // cannot hide behind another.
    for (int position = 0; position < scheme.Count(); ++position) {
        SCOPED_TRACE(position);
        scheme.GetByIndex(position)->SetMilker(0.5f);
        EXPECT_TRUE(scheme.Any());
        scheme.Clear();
        EXPECT_FALSE(scheme.Any());
    }
    // Giving the farmer 100 leaves the milker 0, so a line that was set in this way still does not
    // count as shared.
    scheme.Wages().SetFarmer(100.0f);
    EXPECT_FALSE(scheme.Any());
}

// A scheme's legacy body as files of a version hold it: the name, `lines` percentages (line i
// holding i + 1) and the flag.
std::vector<std::uint8_t> legacyScheme(const std::string& name, int lines) {
    MemoryStream s;
    s.WriteInt32(static_cast<std::int32_t>(name.size()));
    s.Write(name);
    for (int i = 0; i < lines; ++i) s.WriteSingle(static_cast<float>(i + 1));
    s.WriteUInt8(1);
    return s.Bytes();
}

TEST(DairyShare, LegacyBodiesHoldMoreLinesFromVersions6337And6604) {
    // Each step is tested on both sides: 6336 still has 21 lines and 6337 has 43, 6603 still has
    // 43 and 6604 has 46. Lines are added at the end of storage order, so the first 21 stop at
    // CapValCrop, the next 22 run from Wages to Interest, and the last three are Principal,
    // Drawings and Taxation.
    const struct {
        std::int16_t version;
        int lines;
    } rows[] = {{6000, 21}, {6336, 21}, {6337, 43},
                {6603, 43}, {6604, 46}, {CurrentFileVersion, 46}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        const std::vector<std::uint8_t> bytes = legacyScheme("Half", row.lines);
        TDairyShare scheme(nullptr);
        MemoryStream s(bytes);
        {
            // Lives for this block alone, so that the write further down happens after the scope
            // has ended.
            ReadingFileScope version;
            version.SetVersion(row.version);
            scheme.ReadStream(s);
        }
        // Reaching the exact end proves the line count: one line too few would leave bytes over
        // and take part of a percentage for the flag.
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(scheme.Name(), "Half");
        EXPECT_TRUE(scheme.IsCurrent());
        // The legacy body carries no identity, so the internal one from construction is gone after
        // the read.
        EXPECT_EQ(scheme.LifetimeID().Status(), TIDStatus::idsUnassigned);
        for (int i = 0; i < scheme.Count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(scheme.GetByIndex(i)->Milker(),
                      i < row.lines ? static_cast<float>(i + 1) : 0.0f);
        }
        // Written in full whatever was read.
        MemoryStream out;
        scheme.WriteStream(out);
        std::vector<std::uint8_t> expected = legacyScheme("Half", 46);
        for (int i = row.lines; i < 46; ++i) {
            const std::size_t at = 4 + 4 + 4 * static_cast<std::size_t>(i);
            std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(at), 4, 0);
        }
        EXPECT_EQ(out.Bytes(), expected);
    }
}

TEST(DairyShare, TheJSONAndXMLFormsHoldLinesUnderTheirStoredNames) {
    TDairyShare scheme(nullptr);
    scheme.SetName("Share");
    scheme.HealthCost().SetMilker(20.0f);
    scheme.Wages().SetMilker(35.0f);
    const std::string json = scheme.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    // The keys follow the stored names, not the accessors: HealthCost's 20 is under "wages" and
    // Wages' 35 under "nitrogenCost", while "healthCost" holds the untouched ShedCost. Correcting
    // the keys would move percentages to other lines when existing files are read.
    EXPECT_EQ(parsed["wages"]["milker"], 20.0);
    EXPECT_EQ(parsed["nitrogenCost"]["milker"], 35.0);
    EXPECT_EQ(parsed["healthCost"]["milker"], 0.0);

    TDairyShare back(nullptr);
    MemoryStream s(json);
    back.ReadJSON(s);
    EXPECT_EQ(back.HealthCost().Milker(), 20.0f);
    EXPECT_EQ(back.Wages().Milker(), 35.0f);
    EXPECT_EQ(back.ShedCost().Milker(), 0.0f);
    EXPECT_EQ(back.Name(), "Share");
    EXPECT_EQ(back.ToJSON(), json);

    const std::string xml = scheme.ToXML("DairyShare");
    const std::size_t wages = xml.find("<wages>");
    ASSERT_NE(wages, std::string::npos);
    // The first milker element holding 20 must also be the first milker element after the wages
    // tag, which places the value inside wages.
    EXPECT_EQ(xml.find("<milker>20</milker>"), xml.find("<milker>", wages));
}

TEST(DairyShare, ReadsClearTheIdentityBeforeTakingTheStoredOne) {
    TDairyShare source(nullptr);
    source.SetName("Share");
    source.AICost().SetMilker(15.0f);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    TDairyShare copy(nullptr);
    MemoryStream in(tagged.Bytes());
    copy.ReadStream2(in);
    EXPECT_EQ(copy.AICost().Milker(), 15.0f);
    // The tagged form carries the identity, so the copy takes the source's GUID in place of the
    // one it was built with.
    EXPECT_EQ(copy.LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    EXPECT_TRUE(copy.LifetimeID().GUID().Any());

    // Bodies without an identity: a named object's tagged form and JSON without the key.
    TStoreObject named(nullptr);
    // A plain named object writes a tagged form that a scheme can read but that has no identity in
    // it. The scheme must end up unassigned, with no GUID and a zero creation time, rather than
    // keep the identity it got at construction.
    named.SetName("Old");
    MemoryStream old;
    named.WriteStream2(old);
    TDairyShare fromTagged(nullptr);
    MemoryStream oldIn(old.Bytes());
    fromTagged.ReadStream2(oldIn);
    EXPECT_EQ(fromTagged.Name(), "Old");
    EXPECT_EQ(fromTagged.LifetimeID().Status(), TIDStatus::idsUnassigned);
    EXPECT_EQ(fromTagged.LifetimeID().CreatedOn().Value(), 0.0);
    EXPECT_FALSE(fromTagged.LifetimeID().GUID().Any());

    TDairyShare fromJSON(nullptr);
    MemoryStream json(std::string("{\"name\": \"Old\", \"wages\": {\"milker\": 5}}"));
    fromJSON.ReadJSON(json);
    EXPECT_EQ(fromJSON.HealthCost().Milker(), 5.0f);
    EXPECT_EQ(fromJSON.LifetimeID().Status(), TIDStatus::idsUnassigned);
}

// A stored scheme has no optional tail: each shorter length, from 0 bytes to one byte less than
// the whole, must raise FileError in both binary forms.
TEST(DairyShare, EveryCutOfAStoredSchemeIsAFileError) {
    TDairyShare source(nullptr);
    source.SetName("Share");
    for (int i = 0; i < source.Count(); ++i) source.GetByIndex(i)->SetMilker(static_cast<float>(i));
    MemoryStream legacy;
    source.WriteStream(legacy);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Points at the base class's readers so that one table can hold both forms; the call below
        // is still made on a TDairyShare.
        void (TUndoObject::*read)(MemoryStream&);
    } forms[] = {{"legacy", legacy.Bytes(), &TUndoObject::ReadStream},
                 {"tagged", tagged.Bytes(), &TUndoObject::ReadStream2}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        for (std::size_t length = 0; length < form.bytes.size(); ++length) {
            SCOPED_TRACE(length);
            MemoryStream cut(std::vector<std::uint8_t>(
                form.bytes.begin(), form.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
            TDairyShare scheme(nullptr);
            EXPECT_THROW((scheme.*form.read)(cut), FileError);
            // A failed EXPECT_THROW does not end the loop by itself. Leaving at the first bad
            // length avoids a report for each one after it.
            if (::testing::Test::HasFailure()) return;
        }
        // Builds a new scheme per call, so nothing left by one damaged input can affect the next.
        const auto read = [&form](MemoryStream& s) {
            TDairyShare scheme(nullptr);
            (scheme.*form.read)(s);
        };
        feedMutations(form.bytes, read);
        feedBinaryGarbage(read);
    }
}

TEST(DairyShare, DamagedJSONGivesOnlyTheSystemsErrors) {
    TDairyShare source(nullptr);
    source.SetName("Share");
    source.HealthCost().SetMilker(20.0f);
    const std::string json = source.ToJSON();
    const auto read = [](MemoryStream& s) {
        TDairyShare scheme(nullptr);
        scheme.ReadJSON(s);
    };
    feedMutations(std::vector<std::uint8_t>(json.begin(), json.end()), read);
    feedJsonGarbage(read);
    // A line given as a plain number instead of an object is the file error.
    TDairyShare scheme(nullptr);
    // The line under "wages" is HealthCost, hence the check below that it stayed at 0 when its
    // value had the wrong shape.
    MemoryStream plain(std::string("{\"wages\": 20, \"mgtWage\": {\"milker\": 7}}"));
    EXPECT_THROW(scheme.ReadJSON(plain), FileError);
    EXPECT_EQ(scheme.HealthCost().Milker(), 0.0f);
}

class DairyShareInFarm : public ::testing::Test {
protected:
    // Has to be declared before the two references, which are initialised from it in order of
    // declaration.
    TFarm farm{nullptr};
    TPlan& plan = *farm.Plan();
    TDairyShareList& schemes = farm.DairyShares();
};

// Being in use blocks deletion, and use follows the plans: moving the plan to the second scheme
// frees the first, and a second plan sharing by the first makes it used again.
TEST_F(DairyShareInFarm, ASchemeThatAPlanSharesByCannotBeDeleted) {
    schemes.EnsureDefaultScheme();
    TDairyShare* first = schemes.GetShare(0);
    auto* second = static_cast<TDairyShare*>(schemes.AddItem());
    // The plan has no scheme of its own, so it shares by the first.
    EXPECT_TRUE(first->IsInUse());
    EXPECT_FALSE(first->CanDelete());
    EXPECT_FALSE(second->IsInUse());
    EXPECT_TRUE(second->CanDelete());
    plan.SetSharing(second);
    EXPECT_FALSE(first->IsInUse());
    EXPECT_TRUE(first->CanDelete());
    EXPECT_TRUE(second->IsInUse());
    EXPECT_FALSE(second->CanDelete());
    // A second plan that shares by the first scheme again.
    auto* other = static_cast<TPlan*>(farm.Plans().AddItem());
    other->SetSharing(first);
    EXPECT_TRUE(first->IsInUse());

    // Having the farm as parent does not put a scheme in the farm's list, so the count stays at 2
    // and no plan uses this one.
    TDairyShare loose(&farm);
    EXPECT_FALSE(loose.IsInUse());
    EXPECT_EQ(schemes.Count(), 2);
}

// An edit makes the financial periods stale even when it touches a scheme the edited line's plan
// need not share by. The periods are refilled before each case, since they stay stale after the
// one before.
TEST_F(DairyShareInFarm, EditingALineTouchesTheFarmsFinancialResults) {
    auto* second = static_cast<TDairyShare*>(schemes.AddItem());
    const struct {
        const char* name;
        std::function<void()> edit;
    } rows[] = {
        {"line of the plan's scheme", [&] { schemes.GetShare(0)->MilkIncome().SetMilker(50.0f); }},
        {"line of another scheme", [&] { second->Taxation().SetFarmer(20.0f); }},
        {"the flag", [&] { second->SetIsCurrent(true); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        plan.FinancialPeriods().EnsureFilled();
        // Without this the check after the edit could pass on periods that were stale already.
        ASSERT_TRUE(plan.FinancialPeriods().Intact());
        row.edit();
        EXPECT_FALSE(plan.FinancialPeriods().Intact());
    }
    // Setting a line to the value it holds is no change.
    plan.FinancialPeriods().EnsureFilled();
    // Depends on the first row above having left this line at 50.
    schemes.GetShare(0)->MilkIncome().SetMilker(50.0f);
    EXPECT_TRUE(plan.FinancialPeriods().Intact());
    // An edit while the farm is being read touches nothing.
    farm.SetLoading(true);
    // The value is stored although nothing is touched. That is why the edit after loading uses 11:
    // a second 10 would equal the held value and count as no change.
    second->Wages().SetMilker(10.0f);
    EXPECT_TRUE(plan.FinancialPeriods().Intact());
    farm.SetLoading(false);
    second->Wages().SetMilker(11.0f);
    EXPECT_FALSE(plan.FinancialPeriods().Intact());
}

}  // namespace
}  // namespace verdane::test
