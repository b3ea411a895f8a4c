/*
 * Writes a farm's milk contracts as zip file, JSON, XML, tagged stream and legacy stream, and
 * reads them back in each form but XML, whose text is searched instead. One helper fills a farm
 * with five contracts and another checks them after a load, so the two must be changed together.
 * Hand-built byte streams cover the list layouts of older file versions, where the version set in
 * a ReadingFileScope decides which fields are expected. Bad type bytes, impossible counts and cut
 * streams must end in a FileError.
 */
#include "../Common/HostileInput.h"
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/FileVersion.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/Plan.h"
#include "finance/BrazilAdjustment.h"
#include "finance/BrazilMilkPriceYear.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/MilkPriceYearList.h"
#include "finance/OpenCountryMilkPriceYear.h"
#include "finance/SimpleMilkPriceYear.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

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

class MilkContractFormsTest : public ::testing::Test {
protected:
    // A season added under this date starts in June 2026, so its month 8 is February 2027; the
    // "Feb 27" caption in expectContracts depends on it.
    ClockOverride clock{EncodeDate(2026, 12, 15)};
    DisplayCurrencyGuard currency{TCurrency::cNZD};
};

// A farm with its default contracts and one of each other kind, every one with a season, and
// two enterprises: the first supplies the simple contract, the second the Brazil one.
void fillContracts(TFarm& farm) {
    // Clear() leaves the two default contracts at 0 and 1, so the three added below land at 2, 3
    // and 4, the indexes expectContracts uses.
    farm.Clear();
    TMilkContractList& contracts = farm.MilkContracts();
    TMilkContract* hand = contracts.AddFonterraContract();
    // The word "Custom" matters: a load puts it in front of hand-priced names that lack it, and
    // this name has to come back unchanged.
    hand->SetName("Custom Hill");
    auto* season = static_cast<TFonterraMilkPriceYear*>(hand->Years()->AddYear());
    // A price set at month 0 this way carries on into later months; expectContracts reads 7.25
    // back from month 15.
    season->Months().UpdateSolidsPrice(0, 7.25f);
    season->SetUseDividend(true);
    TMilkContract* brazil = contracts.AddBrazilContract();
    // The kind passed must match the contract's own, or AddDefault adds no season.
    brazil->Years()->AddDefault(TMilkPriceType::mpBrazil);
    TMilkContract* open = contracts.AddOpenCountryContract();
    // AddYear makes a season of the contract's kind, which is what makes the unchecked casts in
    // this helper valid.
    static_cast<TOpenCountryMilkPriceYear*>(open->Years()->AddYear())->SetLitreCharge(3.1f);
    auto* simple =
        static_cast<TSimpleMilkPriceYear*>(contracts.GetContract(1)->Years()->GetSeason(0));
    simple->SetValueAdd(0.4f);
    auto& enterprises = farm.Plan()->Enterprises();
    // A new enterprise starts out with the farm's first contract. Contracts 1 and 3 are used here
    // so that a link lost on loading cannot pass by falling back to that default.
    static_cast<TEnterprise*>(enterprises.AddItem())->SetMilkContract(contracts.GetContract(1));
    static_cast<TEnterprise*>(enterprises.AddItem())->SetMilkContract(brazil);
}

// Pass true for identities when the form keeps lifetime IDs; after a legacy load they are
// unassigned, so that test passes false.
void expectContracts(TFarm& farm, bool identities) {
    TMilkContractList& contracts = farm.MilkContracts();
    // A failed ASSERT leaves this helper but not the test that called it; it is here to protect
    // the indexing below.
    ASSERT_EQ(contracts.Count(), 5);
    const char* names[] = {"Fonterra", "Simple 1", "Custom Hill", "Brazil 1", "Open Country 1"};
    const TMilkPriceType kinds[] = {TMilkPriceType::mpAutoFonterra, TMilkPriceType::mpSimple,
                                    TMilkPriceType::mpFonterra, TMilkPriceType::mpBrazil,
                                    TMilkPriceType::mpOpenCountry};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        TMilkContract* contract = contracts.GetContract(i);
        EXPECT_EQ(contract->Name(), names[i]);
        EXPECT_EQ(contract->Pricing(), kinds[i]);
        ASSERT_GE(contract->Years()->Count(), 1);
        // No season has the automatic kind itself: the automatic contract holds ordinary Fonterra
        // seasons, hence the mapping.
        EXPECT_EQ(
            contract->Years()->GetSeason(0)->PriceType(),
            kinds[i] == TMilkPriceType::mpAutoFonterra ? TMilkPriceType::mpFonterra : kinds[i]);
        EXPECT_EQ(contract->LifetimeID().Status(),
                  identities ? TIDStatus::idsInternal : TIDStatus::idsUnassigned);
    }
    EXPECT_EQ(contracts.GetContract(0)->Years()->Count(), 8);
    EXPECT_EQ(contracts.GetContract(0)->Years()->GetSeason(1)->Name(), "Fonterra 2008-09");
    auto* hand =
        static_cast<TFonterraMilkPriceYear*>(contracts.GetContract(2)->Years()->GetSeason(0));
    EXPECT_EQ(hand->Months().GetMonth(15)->Solids(), 7.25f);
    EXPECT_TRUE(hand->UseDividend());
    EXPECT_EQ(hand->Months().GetMonth(8)->Caption(), "Feb 27");
    // The default standard price of 6.0 plus the value-add of 0.4 from fillContracts.
    EXPECT_EQ(static_cast<TSimpleMilkPriceYear*>(contracts.GetContract(1)->Years()->GetSeason(0))
                  ->Total(),
              6.4f);
    auto* brazil =
        static_cast<TBrazilMilkPriceYear*>(contracts.GetContract(3)->Years()->GetSeason(0));
    EXPECT_EQ(brazil->Fat().GetAdjustment(3)->Caption(), "2.30 - 2.39");
    EXPECT_EQ(
        static_cast<TOpenCountryMilkPriceYear*>(contracts.GetContract(4)->Years()->GetSeason(0))
            ->LitreCharge(),
        3.1f);
    const auto& enterprises = farm.Plan()->Enterprises();
    ASSERT_EQ(enterprises.Count(), 2);
    // Compares pointers, so after a load the enterprise must refer to the loaded farm's own
    // contract object, not merely to one of equal name.
    EXPECT_EQ(enterprises.GetEnterprise(0)->MilkContract(), contracts.GetContract(1));
    EXPECT_EQ(enterprises.GetEnterprise(1)->MilkContract(), contracts.GetContract(3));
}

TEST_F(MilkContractFormsTest, AFarmsContractsRoundTripThroughTheFileForms) {
    ScratchSettings settings;
    ScratchFolder folder;
    const struct {
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.fileName);
        TFarm source(nullptr);
        fillContracts(source);
        // Checking the source first separates a mistake in the setup from something lost by the
        // file form.
        expectContracts(source, true);
        const std::string path = folder / form.fileName;
        form.save(source, path);
        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        expectContracts(farm, true);
        // A status of idsInternal would also fit a freshly made ID; equal GUIDs show that the
        // stored one came back.
        EXPECT_EQ(farm.MilkContracts().GetContract(2)->LifetimeID().GUID().AsString(),
                  source.MilkContracts().GetContract(2)->LifetimeID().GUID().AsString());
    }
}

TEST_F(MilkContractFormsTest, TheListsTaggedJSONAndXMLFormsRoundTrip) {
    TFarm source(nullptr);
    fillContracts(source);
    TMilkContractList& contracts = source.MilkContracts();

    MemoryStream tagged;
    contracts.WriteStream2(tagged);
    TFarm copy(nullptr);
    MemoryStream in(tagged.Bytes());
    copy.MilkContracts().ReadStream2(in);
    MemoryStream again;
    copy.MilkContracts().WriteStream2(again);
    // Comparing the bytes of a second write covers written fields that expectContracts does not
    // look at.
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    const std::string json = source.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    const auto& list = parsed["milkContracts"];
    // Has to stop the test on a wrong size, because operator[] on a const JSON array does not
    // check its index.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]["name"], "Fonterra");
    EXPECT_TRUE(list[0].contains("pricing"));
    EXPECT_FALSE(list[3]["years"][0].contains("basePriceNotUsed"));
    TFarm fromJSON(nullptr);
    MemoryStream text(json);
    fromJSON.ReadJSON(text);
    expectContracts(fromJSON, true);

    const std::string xml = source.ToXML("Farm");
    // The searches below start from this tag, so equal text earlier in the farm cannot satisfy
    // them.
    const std::size_t at = xml.find("<milkContracts>");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(xml.find("<name>Custom Hill</name>", at), std::string::npos);
    EXPECT_NE(xml.find("<litreCharge>", at), std::string::npos);
}

// Stands in for every legacy body but those named: a stood-in body is empty both ways.
class FormsRealBodiesOnly : public LegacyBodies {
public:
    explicit FormsRealBodiesOnly(std::set<std::string> real) : m_real(std::move(real)) {}
    // A field outside the set consumes no bytes here and produces none in Write. Both must apply
    // the same test, or the reader would lose its place in the stream.
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        // The set's default comparison takes only std::string, so the view has to be converted for
        // the lookup.
        if (m_real.count(std::string(field))) child.ReadStream(s);
    }
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (m_real.count(std::string(field))) child.WriteStream(s);
    }

private:
    std::set<std::string> m_real;
};

TEST_F(MilkContractFormsTest, TheLegacyFormRoundTripsAndTheFarmResolvesItsEnterprises) {
    // Enterprises live inside plans, so both bodies must be real, along with the contracts, for
    // the links between them to be written and resolved.
    FormsRealBodiesOnly bodies({"FMilkContracts", "FPlans", "FEnterprises"});
    // Declared after bodies and therefore destroyed first, which ends the override while bodies
    // still exists.
    const LegacyBodiesOverride scope(bodies);
    TFarm source(nullptr);
    fillContracts(source);
    // Settles the plan names before the first write, since a name that changed between the two
    // writes would make the byte comparison fail.
    source.Plans().UpdateNames();
    MemoryStream first;
    source.WriteStream(first);
    TFarm copy(nullptr);
    MemoryStream in(first.Bytes());
    copy.ReadStream(in);
    EXPECT_EQ(in.Position(), in.Size());
    expectContracts(copy, false);
    MemoryStream second;
    copy.WriteStream(second);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST_F(MilkContractFormsTest, TheFarmRenamesHandPricedContractsAfterALoad) {
    TFarm source(nullptr);
    source.Clear();
    // This contract starts as "Fonterra 1" at index 2, behind the two defaults, and the load turns
    // it into "Custom Fonterra 1". The automatic contract at 0 keeps its name.
    source.MilkContracts().AddFonterraContract();
    const std::string json = source.ToJSON();
    TFarm farm(nullptr);
    MemoryStream text(json);
    farm.ReadJSON(text);
    EXPECT_EQ(farm.MilkContracts().GetContract(2)->Name(), "Custom Fonterra 1");
    EXPECT_EQ(farm.MilkContracts().GetContract(0)->Name(), "Fonterra");
}

// The contract list as files from 6325 to 6353 hold it: one season list of simple seasons.
std::vector<std::uint8_t> oldSimpleList(std::int16_t v) {
    MemoryStream s;
    s.WriteInt32(1);
    // The type byte, 1 for a simple season, exists from 6345 on; writing it for 6344 would shift
    // the fields after it.
    if (v > 6344) s.WriteUInt8(1);
    const std::string name = "Simple 2010";
    // Strings are stored as a 32-bit length and then the characters: here 11, then "Simple 2010".
    s.WriteInt32(static_cast<std::int32_t>(name.size()));
    s.Write(name);
    s.WriteSingle(5.75f);
    s.WriteSingle(0.25f);
    return s.Bytes();
}

TEST_F(MilkContractFormsTest, TheLegacyListReadsContractsFrom6354AndOrganisesOlderSeasonLists) {
    // The versions sit on the boundaries: 6344 is the last without a type byte, 6345 the first
    // with one, and 6353 the last to hold a season list.
    for (const std::int16_t v : {6344, 6345, 6353}) {
        SCOPED_TRACE(v);
        TMilkContractList list(nullptr);
        // Starting from two default contracts shows that a read replaces the list: the count must
        // end at 0 or 1, not 2 or 3.
        list.AddDefaultContracts();
        // An old list of Fonterra-style type bytes would read bodies of that kind; before 6345
        // the type byte is absent and every season is Fonterra-style.
        if (v <= 6344) {
            MemoryStream s;
            s.WriteInt32(0);
            MemoryStream in(s.Bytes());
            ReadingFileScope scope;
            scope.SetVersion(v);
            list.ReadStream(in);
            EXPECT_EQ(list.Count(), 0);
            continue;
        }
        const std::vector<std::uint8_t> bytes = oldSimpleList(v);
        MemoryStream in(bytes);
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            list.ReadStream(in);
        }
        EXPECT_EQ(in.Position(), in.Size());
        ASSERT_EQ(list.Count(), 1);
        // The contract takes the season's name without its year. The stream has no year field, so
        // the 2010 checked below must come from that same name.
        EXPECT_EQ(list.GetContract(0)->Name(), "Simple");
        auto* season =
            static_cast<TSimpleMilkPriceYear*>(list.GetContract(0)->Years()->GetSeason(0));
        EXPECT_EQ(season->Standard(), 5.75f);
        EXPECT_EQ(season->Year(), 2010);
    }
    // From 6354 the list of contracts; Pricing is stored from 6355.
    for (const std::int16_t v : {6354, 6355}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        // One contract in order: name, pricing byte from 6355 on, then a season count of zero.
        // Without the byte the pricing must come out as mpFonterra.
        s.WriteInt32(1);
        const std::string name = "Hill";
        s.WriteInt32(static_cast<std::int32_t>(name.size()));
        s.Write(name);
        if (v > 6354) s.WriteUInt8(1);
        s.WriteInt32(0);
        TMilkContractList list(nullptr);
        MemoryStream in(s.Bytes());
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            list.ReadStream(in);
        }
        EXPECT_EQ(in.Position(), in.Size());
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.GetContract(0)->Name(), "Hill");
        EXPECT_EQ(list.GetContract(0)->Pricing(),
                  v > 6354 ? TMilkPriceType::mpSimple : TMilkPriceType::mpFonterra);
        EXPECT_EQ(list.GetContract(0)->LifetimeID().Status(), TIDStatus::idsUnassigned);
    }
}

TEST_F(MilkContractFormsTest, DamagedListsGiveTheFileError) {
    // A season list's type byte above 4 names no kind.
    MemoryStream bad;
    bad.WriteInt32(1);
    bad.WriteUInt8(5);
    bad.WriteInt32(0);
    // Filler, so that the stream does not simply end right after the bad type byte.
    for (int k = 0; k < 40; ++k) bad.WriteUInt8(0);
    TMilkPriceYearList seasons(nullptr);
    MemoryStream badIn(bad.Bytes());
    EXPECT_THROW(seasons.ReadStream(badIn), FileError);
    // So does a contract's pricing above 4.
    MemoryStream pricing;
    pricing.WriteInt32(1);
    pricing.WriteInt32(0);
    pricing.WriteUInt8(7);
    pricing.WriteInt32(0);
    TMilkContractList contracts(nullptr);
    MemoryStream pricingIn(pricing.Bytes());
    EXPECT_THROW(contracts.ReadStream(pricingIn), FileError);
    // A count beyond the bytes left.
    MemoryStream huge;
    // Claims 2,147,483,647 seasons with four bytes left; the reader must refuse with a FileError.
    huge.WriteInt32(0x7FFFFFFF);
    huge.WriteInt32(0);
    MemoryStream hugeIn(huge.Bytes());
    EXPECT_THROW(seasons.ReadStream(hugeIn), FileError);

    TFarm farm(nullptr);
    fillContracts(farm);
    MemoryStream legacy;
    farm.MilkContracts().WriteStream(legacy);
    MemoryStream tagged;
    farm.MilkContracts().WriteStream2(tagged);
    // Both readers are TUndoObject members with the same signature, so one loop can drive either
    // format through the member pointer.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        void (TUndoObject::*read)(MemoryStream&);
    } forms[] = {{"legacy", legacy.Bytes(), &TUndoObject::ReadStream},
                 {"tagged", tagged.Bytes(), &TUndoObject::ReadStream2}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // Every cut position.
        for (std::size_t length = 0; length < form.bytes.size(); ++length) {
            // Takes the first length bytes, from none up to one short of the whole. The full
            // stream is left out because it reads without error.
            MemoryStream cut(std::vector<std::uint8_t>(
                form.bytes.begin(), form.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
            TMilkContractList list(nullptr);
            EXPECT_THROW((list.*form.read)(cut), FileError) << length;
            // Stops at the first failure; otherwise one broken field could report an error for a
            // long run of cut positions.
            if (::testing::Test::HasFailure()) return;
        }
        // Builds a fresh farm for each input, so one damaged read cannot affect the next, and then
        // asks each contract for its summary to exercise whatever values got in. No throw is
        // demanded, since a changed byte can still leave a readable list.
        const auto read = [&form](MemoryStream& s) {
            TFarm target(nullptr);
            (target.MilkContracts().*form.read)(s);
            for (int i = 0; i < target.MilkContracts().Count(); ++i)
                target.MilkContracts().GetContract(i)->QAString();
        };
        feedMutations(form.bytes, read, 5, 200);
        feedBinaryGarbage(read, 7, 500);
    }
}

}  // namespace
}  // namespace verdane::test
