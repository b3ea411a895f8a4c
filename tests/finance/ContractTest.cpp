/*
 * Checks the contract kinds by themselves: their type codes and child numbering, fee lookup and
 * carry-forward, the text summary, and the legacy, tagged, JSON and XML forms. Most contracts are
 * built without an owner, and one is added to a farm where the farm's region matters. Tables of
 * factories let one loop run the same checks over several kinds, with a new object for each read.
 * The legacy reads depend on the file version set in a ReadingFileScope, which has to be live
 * while the stream is read.
 */
#include "finance/Contract.h"

#include "../Common/HostileInput.h"
#include "../farm/FarmTestSupport.h"
#include "Common/CashValues.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractLists.h"
#include "finance/DMAgeContract.h"
#include "finance/DMMonthContract.h"
#include "finance/GrazingAgeContract.h"
#include "finance/GrazingMonthContract.h"
#include "finance/MonthlyContract.h"
#include "finance/SimpleContract.h"
#include "finance/WeightGainContract.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(Contract, EachKindAnswersItsTypeCodeAndGroup) {
    const struct {
        const char* name;
        // Rows hold a factory rather than an object, because the kinds are different classes and
        // each is built only when its row runs.
        std::function<std::unique_ptr<TContract>()> make;
        TContractType type;
        char code;
        int group;
    } rows[] = {
        {"grazing by age", [] { return std::make_unique<TGrazingAgeContract>(nullptr); },
         TContractType::ctByAge, 'a', 0},
        {"grazing by month", [] { return std::make_unique<TGrazingMonthContract>(nullptr); },
         TContractType::ctByMonth, 'b', 0},
        {"weight gain", [] { return std::make_unique<TWeightGainContract>(nullptr); },
         TContractType::ctByWeightGain, 'c', 1},
        {"dry matter by age", [] { return std::make_unique<TDMAgeContract>(nullptr); },
         TContractType::ctByDMAge, 'd', 2},
        {"dry matter by month", [] { return std::make_unique<TDMMonthContract>(nullptr); },
         TContractType::ctByDMMonth, 'e', 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<TContract> contract = row.make();
        EXPECT_EQ(contract->ContractType(), row.type);
        EXPECT_EQ(contract->Code(), row.code);
        EXPECT_EQ(contract->ContractGroup(), row.group);
        EXPECT_TRUE(contract->CanDelete());
        EXPECT_TRUE(contract->CanDuplicate());
        EXPECT_TRUE(contract->CanRename());
        EXPECT_FALSE(contract->CanScale());
        EXPECT_FALSE(contract->IsInUse());
    }
    // The free function also takes values that no contract class here answers. Both ctNotUsed and
    // the out-of-table value 9 fall into group 3, beside the groups 0 to 2 above.
    EXPECT_EQ(ContractGroup(TContractType::ctNotUsed), 3);
    EXPECT_EQ(ContractGroup(static_cast<TContractType>(9)), 3);
}

TEST(Contract, ChildrenAreNamedAndNumberedAsStored) {
    const TGrazingAgeContract byAge(nullptr);
    // One name, 21 fees and the identity make 23 children.
    ASSERT_EQ(byAge.ChildCount(), 23);
    EXPECT_EQ(byAge.GetChildName(0), "Name");
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(byAge.GetChildName(i + 1), "GrazingFee" + std::to_string(i));
        // The ID matches the child's position for the fees, while the identity keeps ID 99
        // wherever it stands: position 22 here, 13 for the monthly kind and 2 for weight gain.
        EXPECT_EQ(byAge.GetChildID(i + 1), i + 1);
    }
    EXPECT_EQ(byAge.GetChildName(22), "LifetimeID");
    EXPECT_EQ(byAge.GetChildID(22), 99);

    const TDMMonthContract byMonth(nullptr);
    // One name, twelve months and the identity. Months count from 1, so a month's number is also
    // its child position.
    ASSERT_EQ(byMonth.ChildCount(), 14);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(byMonth.GetChildName(m), "MonthlyFee" + std::to_string(m));
        EXPECT_EQ(byMonth.GetChildID(m), m);
    }
    EXPECT_EQ(byMonth.GetChildID(13), 99);

    const TWeightGainContract gain(nullptr);
    ASSERT_EQ(gain.ChildCount(), 3);
    EXPECT_EQ(gain.GetChildName(1), "Value");
    EXPECT_EQ(gain.GetChildID(1), 1);
    EXPECT_EQ(gain.GetChildID(2), 99);
}

// Fees 0..20 hold their own index, so the fee read names the band chosen.
TEST(AgewiseContract, FeeByAgeRoundsHalvesToEvenIntoItsBand) {
    TGrazingAgeContract contract(nullptr);
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        contract.SetGrazingFee(i, static_cast<float>(i));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The expected band is the rounded age less 4, held within 0 to 20. For example 23.4 rounds to
    // 23 and gives band 19, while 23.5 rounds to 24 and gives band 20. Halves go to the even
    // number, so 5.5 and 6.5 both become 6 and share band 2. Values that are not finite have a
    // defined band too: 0 for not a number, 20 for infinity.
    const struct {
        const char* name;
        float age;
        float band;
    } rows[] = {
        {"4.5 rounds to 4", 4.5f, 0},
        {"4.6 rounds to 5", 4.6f, 1},
        {"5.5 rounds to 6", 5.5f, 2},
        {"6.5 rounds to 6", 6.5f, 2},
        {"0", 0.0f, 0},
        {"23.4", 23.4f, 19},
        {"23.5 rounds to 24", 23.5f, 20},
        {"mixed age 99", 99.0f, 20},
        {"-3 takes the first band", -3.0f, 0},
        {"-0.5 rounds to 0", -0.5f, 0},
        {"120 takes the last band", 120.0f, 20},
        {"99.6 rounds to 100", 99.6f, 20},
        {"not a number", nan, 0},
        {"infinite", std::numeric_limits<float>::infinity(), 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(contract.FeeByAge(row.age), row.band);
    }
    // An age outside the bands is clamped, but a band index outside 0 to 20 is an error for both
    // getter and setter.
    EXPECT_THROW(contract.GetGrazingFee(21), Error);
    EXPECT_THROW(contract.SetGrazingFee(-1, 1.0f), Error);
}

TEST(AgewiseContract, CarryForwardChangesTheFollowingBandsThatSharedTheOldFee) {
    TDMAgeContract contract(nullptr);
    // Bands 3 to 7 and 9 to 20 share the fee 8, with a 10 at band 8 between them. Carrying forward
    // from band 3 has to stop at that break, although later bands hold the old fee as well.
    for (int i = 3; i <= 7; ++i) contract.SetGrazingFee(i, 8.0f);
    contract.SetGrazingFee(8, 10.0f);
    for (int i = 9; i <= 20; ++i) contract.SetGrazingFee(i, 8.0f);
    contract.SetGrazingFeeAndCarryForward(3, 9.0f);
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) {
        SCOPED_TRACE(i);
        // Bands 0 to 2 were never set and stay 0, 3 to 7 take the new 9, band 8 keeps 10, and the
        // rest keep 8.
        const float expected = i < 3 ? 0.0f : i <= 7 ? 9.0f : i == 8 ? 10.0f : 8.0f;
        EXPECT_EQ(contract.GetGrazingFee(i), expected);
    }
    // The last band carries nothing further.
    contract.SetGrazingFeeAndCarryForward(20, 1.0f);
    EXPECT_EQ(contract.GetGrazingFee(20), 1.0f);
    EXPECT_EQ(contract.GetGrazingFee(19), 8.0f);
}

TEST(MonthlyContract, CarryForwardChangesTheFollowingMonthsThatSharedTheOldFee) {
    TGrazingMonthContract contract(nullptr);
    for (int m = 3; m <= 7; ++m) contract.SetMonthlyFee(m, 8.0f);
    contract.SetMonthlyFee(8, 10.0f);
    // Month 3 held 8, so months 4 to 7, which also held 8, follow it to 9. Month 8 holds 10 and
    // ends the run.
    contract.SetMonthlyFeeAndCarryForward(3, 9.0f);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const float expected = m < 3 ? 0.0f : m <= 7 ? 9.0f : m == 8 ? 10.0f : 0.0f;
        EXPECT_EQ(contract.GetMonthlyFee(m), expected);
    }
    // Month 11 shared month 12's old fee of 0 and keeps it, so the change runs forward only.
    contract.SetMonthlyFeeAndCarryForward(12, 4.0f);
    EXPECT_EQ(contract.GetMonthlyFee(12), 4.0f);
    EXPECT_EQ(contract.GetMonthlyFee(11), 0.0f);
    // The months now hold a mix of 0, 9, 10 and 4, so no single price fits them all.
    EXPECT_FALSE(contract.IsFixedPrice(0.0f));
    // Months are numbered 1 to 12, and the numbers just outside that range throw.
    EXPECT_THROW(contract.GetMonthlyFee(0), Error);
    EXPECT_THROW(contract.SetMonthlyFee(13, 1.0f), Error);
}

TEST(AgewiseContract, IsFixedPriceWhenEveryBandChargesThePriceExactly) {
    TGrazingAgeContract contract(nullptr);
    // A new contract charges 0 in each band, which counts as a fixed price of 0.
    EXPECT_TRUE(contract.IsFixedPrice(0.0f));
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) contract.SetGrazingFee(i, 7.25f);
    EXPECT_TRUE(contract.IsFixedPrice(7.25f));
    EXPECT_FALSE(contract.IsFixedPrice(7.0f));
    // A difference of one cent in the last band alone is enough to end the fixed price.
    contract.SetGrazingFee(20, 7.26f);
    EXPECT_FALSE(contract.IsFixedPrice(7.25f));
}

TEST(Contract, QAStringListsEachRunOfEqualFeesOnceWithTheFarmsSign) {
    TGrazingAgeContract byAge(nullptr);
    // Bands 0 to 5, 6 to 17 and 18 to 20 form three runs, so three amounts are listed.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        byAge.SetGrazingFee(i, i <= 5 ? 5.0f : i <= 17 ? 8.0f : 22.0f);
    EXPECT_EQ(byAge.QAString(), "$5, $8, $22");
    byAge.SetGrazingFee(0, 5.5f);
    byAge.SetGrazingFee(20, 5.0f);
    // Only neighbouring bands are merged, so the 5 in band 20 is listed again after the 22. Whole
    // amounts print without decimals and others with two.
    EXPECT_EQ(byAge.QAString(), "$5.50, $5, $8, $22, $5");

    TDMMonthContract byMonth(nullptr);
    EXPECT_EQ(byMonth.QAString(), "$0");
    // One month in the middle splits the zeros into two runs, and 12.125 prints rounded up to
    // 12.13.
    byMonth.SetMonthlyFee(6, 12.125f);
    EXPECT_EQ(byMonth.QAString(), "$0, $12.13, $0");

    TWeightGainContract gain(nullptr);
    gain.SetValue(1.2f);
    EXPECT_EQ(gain.QAString(), "$1.20");

    TFarm farm(nullptr);
    farm.Context().SetRegion(11);
    // The contract is added to the farm's own list so that it can take its sign from the farm's
    // region. The contracts above have no owner and print a dollar sign.
    auto* uk = static_cast<TAgewiseContract*>(farm.Contracts().ByAge().AddItem());
    uk->SetGrazingFee(0, 3.0f);
    EXPECT_EQ(uk->QAString(), "\u00a33, \u00a30");
}

// A by-age contract's legacy body as files of a version hold it.
std::vector<std::uint8_t> legacyByAge(std::int16_t version, const std::string& name) {
    MemoryStream s;
    // Bodies above version 6302 start with an extra integer, and from 6386 a currency byte stands
    // before each fee. The reader has to use the same limits, or every later field is read from
    // the wrong place.
    if (version > 6302) s.WriteInt32(0);
    s.WriteInt32(static_cast<std::int32_t>(name.size()));
    s.Write(name);
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) {
        if (version >= 6386) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        // The fees run from 0.5 to 20.5, all different and none zero, so a skipped or shifted fee
        // shows up. Halves are exact in a float, which makes equality a fair check.
        s.WriteSingle(static_cast<float>(i) + 0.5f);
    }
    return s.Bytes();
}

TEST(Contract, LegacyBodiesReadTheLeadIntegerByVersionAndNoIdentity) {
    // The versions sit on both sides of each layout change: 6302 and 6303 for the lead integer,
    // 6385 and 6386 for the currency bytes.
    for (const std::int16_t version : {6301, 6302, 6303, 6385, 6386, 8002}) {
        SCOPED_TRACE(version);
        ReadingFileScope scope;
        scope.SetVersion(version);
        const std::vector<std::uint8_t> bytes = legacyByAge(version, "Old");
        MemoryStream in(bytes);
        TGrazingAgeContract contract(nullptr);
        contract.ReadStream(in);
        // Ending exactly at the last byte shows that the reader consumed the layout of this
        // version, with nothing left over.
        EXPECT_EQ(in.Position(), bytes.size());
        EXPECT_EQ(contract.Name(), "Old");
        EXPECT_EQ(contract.LifetimeID().Status(), TIDStatus::idsUnassigned);
        for (int i = 0; i < TAgewiseContract::FeeCount; ++i) {
            // Child 0 is the name, so fee i is child i + 1. The value is compared in NZD, the
            // currency the body was written in.
            auto& fee = static_cast<TCashSingle&>(*contract.GetChild(i + 1));
            EXPECT_EQ(fee.NZD(), static_cast<float>(i) + 0.5f);
        }
    }
    // The by-month form always has its lead integer; the weight-gain one only above 6302.
    for (const std::int16_t version : {6302, 6303}) {
        SCOPED_TRACE(version);
        ReadingFileScope scope;
        scope.SetVersion(version);
        MemoryStream month;
        // This lead integer is written for both versions, unlike the conditional one in the
        // weight-gain body below. Both versions are under 6386, and no currency bytes precede the
        // fees.
        month.WriteInt32(0);
        month.WriteInt32(1);
        month.Write(std::string("M"));
        for (int m = 1; m <= 12; ++m) month.WriteSingle(static_cast<float>(m));
        MemoryStream monthIn(month.Bytes());
        TGrazingMonthContract byMonth(nullptr);
        byMonth.ReadStream(monthIn);
        EXPECT_EQ(byMonth.Name(), "M");
        EXPECT_EQ(static_cast<TCashSingle&>(*byMonth.GetChild(12)).NZD(), 12.0f);
        EXPECT_EQ(monthIn.Position(), month.Bytes().size());

        MemoryStream gain;
        if (version > 6302) gain.WriteInt32(0);
        gain.WriteInt32(1);
        gain.Write(std::string("G"));
        gain.WriteSingle(2.5f);
        MemoryStream gainIn(gain.Bytes());
        TWeightGainContract weight(nullptr);
        weight.ReadStream(gainIn);
        EXPECT_EQ(weight.Name(), "G");
        EXPECT_EQ(weight.Value(), 2.5f);
        EXPECT_EQ(gainIn.Position(), gain.Bytes().size());
    }
}

TEST(Contract, TheLegacyWriterWritesTheLeadZeroAndTheCurrentForm) {
    TGrazingAgeContract source(nullptr);
    {
        // The fees are entered while the display currency is NZD, to match the bytes built by
        // legacyByAge. The block ends the guard before WriteStream runs.
        const DisplayCurrencyGuard nzd(TCurrency::cNZD);
        source.SetName("Old");
        for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
            source.SetGrazingFee(i, static_cast<float>(i) + 0.5f);
    }
    MemoryStream out;
    source.WriteStream(out);
    // Comparing with a body built by hand checks the writer on its own. A round trip alone would
    // miss a mistake shared by reader and writer.
    EXPECT_EQ(out.Bytes(), legacyByAge(CurrentFileVersion, "Old"));
}

// Every form of every kind reads back to the same bytes.
TEST(Contract, EachKindRoundTripsThroughEveryForm) {
    TGrazingAgeContract byAge(nullptr);
    byAge.SetName("Age");
    // Multiples of 1.5 here, and the quarters used for the months below, are exact in a float, so
    // the comparisons need no tolerance.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        byAge.SetGrazingFee(i, static_cast<float>(i) * 1.5f);
    TDMMonthContract byMonth(nullptr);
    byMonth.SetName("Month");
    for (int m = 1; m <= 12; ++m) byMonth.SetMonthlyFee(m, static_cast<float>(m) / 4.0f);
    TWeightGainContract gain(nullptr);
    gain.SetName("Gain");
    gain.SetValue(3.75f);
    const struct {
        const char* name;
        TContract* source;
        std::function<std::unique_ptr<TContract>()> make;
    } rows[] = {
        {"by age", &byAge, [] { return std::make_unique<TGrazingAgeContract>(nullptr); }},
        {"by month", &byMonth, [] { return std::make_unique<TDMMonthContract>(nullptr); }},
        {"weight gain", &gain, [] { return std::make_unique<TWeightGainContract>(nullptr); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream tagged;
        row.source->WriteStream2(tagged);
        auto fromTagged = row.make();
        MemoryStream taggedIn(tagged.Bytes());
        fromTagged->ReadStream2(taggedIn);
        // Writing the copy again and comparing bytes covers every stored field at once, including
        // those with no getter check here.
        MemoryStream again;
        fromTagged->WriteStream2(again);
        EXPECT_EQ(again.Bytes(), tagged.Bytes());
        EXPECT_EQ(fromTagged->QAString(), row.source->QAString());

        MemoryStream legacy;
        row.source->WriteStream(legacy);
        auto fromLegacy = row.make();
        MemoryStream legacyIn(legacy.Bytes());
        fromLegacy->ReadStream(legacyIn);
        MemoryStream legacyAgain;
        fromLegacy->WriteStream(legacyAgain);
        EXPECT_EQ(legacyAgain.Bytes(), legacy.Bytes());

        const std::string json = row.source->ToJSON();
        EXPECT_TRUE(nlohmann::json::accept(json));
        auto fromJSON = row.make();
        MemoryStream jsonIn(json);
        fromJSON->ReadJSON(jsonIn);
        EXPECT_EQ(fromJSON->ToJSON(), json);
        EXPECT_EQ(fromJSON->Name(), row.source->Name());
        EXPECT_EQ(fromJSON->QAString(), row.source->QAString());

        // The XML form is only written here, not read back. It is compared with the XML of the
        // contract that came through the tagged form.
        const std::string xml = row.source->ToXML("Contract");
        EXPECT_EQ(fromTagged->ToXML("Contract"), xml);
        EXPECT_NE(xml.find("<name>" + row.source->Name() + "</name>"), std::string::npos);
    }
}

TEST(Contract, JSONLeavesOutAnEmptyNameAndReadingClearsTheIdentity) {
    TGrazingMonthContract unnamed(nullptr);
    const nlohmann::json json = nlohmann::json::parse(unnamed.ToJSON());
    // An empty name is left out of the JSON, while the fees and the identity are written even for
    // an untouched contract.
    EXPECT_FALSE(json.contains("name"));
    EXPECT_TRUE(json.contains("monthlyFee1"));
    EXPECT_TRUE(json.contains("monthlyFee12"));
    EXPECT_TRUE(json.contains("lifetimeID"));
    unnamed.SetName("Named");
    EXPECT_EQ(nlohmann::json::parse(unnamed.ToJSON())["name"], "Named");

    TGrazingMonthContract read(nullptr);
    // A new contract starts with an internal identity. The JSON below has no lifetimeID, so the
    // unassigned status afterwards shows that reading drops the old identity instead of keeping
    // it.
    ASSERT_EQ(read.LifetimeID().Status(), TIDStatus::idsInternal);
    MemoryStream in(std::string("{\"monthlyFee3\": 4.5}"));
    read.ReadJSON(in);
    EXPECT_EQ(read.LifetimeID().Status(), TIDStatus::idsUnassigned);
    EXPECT_EQ(static_cast<TCashSingle&>(*read.GetChild(3)).NZD(), 4.5f);
}

TEST(Contract, EveryCutOfAStoredContractIsAFileError) {
    TGrazingAgeContract byAge(nullptr);
    byAge.SetName("Age");
    TGrazingMonthContract byMonth(nullptr);
    byMonth.SetName("Month");
    TWeightGainContract gain(nullptr);
    gain.SetName("Gain");
    const struct {
        const char* name;
        TContract* source;
        std::function<std::unique_ptr<TContract>()> make;
    } rows[] = {
        {"by age", &byAge, [] { return std::make_unique<TGrazingAgeContract>(nullptr); }},
        {"by month", &byMonth, [] { return std::make_unique<TGrazingMonthContract>(nullptr); }},
        {"weight gain", &gain, [] { return std::make_unique<TWeightGainContract>(nullptr); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream legacy;
        row.source->WriteStream(legacy);
        MemoryStream tagged;
        row.source->WriteStream2(tagged);
        const struct {
            const char* name;
            std::vector<std::uint8_t> bytes;
            // Both readers are named through the base class, so one loop can drive either form of
            // any kind.
            void (TUndoObject::*read)(MemoryStream&);
        } forms[] = {{"legacy", legacy.Bytes(), &TUndoObject::ReadStream},
                     {"tagged", tagged.Bytes(), &TUndoObject::ReadStream2}};
        for (const auto& form : forms) {
            SCOPED_TRACE(form.name);
            // The loop stops short of the full length, because the whole body is valid and would
            // not throw. Length 0, an empty stream, must fail as well.
            for (std::size_t length = 0; length < form.bytes.size(); ++length) {
                SCOPED_TRACE(length);
                MemoryStream cut(std::vector<std::uint8_t>(
                    form.bytes.begin(), form.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
                auto contract = row.make();
                EXPECT_THROW(((*contract).*form.read)(cut), FileError);
                // Leaves the test at the first failure, so one fault is not reported again for
                // each remaining length.
                if (::testing::Test::HasFailure()) return;
            }
            // Each call reads into a new contract, so what one bad input leaves behind cannot
            // affect the next.
            const auto read = [&](MemoryStream& s) {
                auto contract = row.make();
                ((*contract).*form.read)(s);
            };
            feedMutations(form.bytes, read);
            feedBinaryGarbage(read);
        }
        const std::string json = row.source->ToJSON();
        // JSON goes through the mutated and garbage inputs only. No cut-by-cut check is made for
        // it.
        const auto readJSON = [&](MemoryStream& s) { row.make()->ReadJSON(s); };
        feedMutations(std::vector<std::uint8_t>(json.begin(), json.end()), readJSON);
        feedJsonGarbage(readJSON);
    }
}

}  // namespace
}  // namespace verdane::test
