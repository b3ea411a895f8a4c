/*
 * Checks how a mob's two contract references find contracts held by the farm, and how they are
 * stored. The fixture builds a farm with one mob, three by-month contracts and one by-age
 * contract. A stored reference is a kind and a position in that kind's list, so the tests set or
 * read one and compare the resolved pointer or the exact bytes written.
 */
#include "finance/ContractPointer.h"

#include "../farm/FarmTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ContractLists.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace verdane::test {
namespace {

class ContractPointerFarm : public ::testing::Test {
protected:
    ContractPointerFarm() {
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        mob = static_cast<TMob*>(enterprise->Mobs().AddItem());
        // These take indexes 0 to 2 in the by-month list, so month(2) is the last and index 3 is
        // the first past the end.
        for (int i = 0; i < 3; ++i)
            farm.Contracts().ByMonth().AddItem()->SetName("M" + std::to_string(i));
        farm.Contracts().ByAge().AddItem()->SetName("A0");
    }
    TContract* month(int i) { return farm.Contracts().ByMonth().GetContract(i); }

    TFarm farm{nullptr};
    TMob* mob = nullptr;
};

TEST_F(ContractPointerFarm, TheMobsReferencesAreItsChildren22And23) {
    EXPECT_EQ(mob->GetChildByID(22), &mob->ContractOnRef());
    EXPECT_EQ(mob->GetChildByID(23), &mob->ContractOffRef());
    const TContractPointer& pointer = mob->ContractOnRef();
    EXPECT_EQ(pointer.GetChildName(1), "ContractType");
    EXPECT_EQ(pointer.GetChildName(2), "Pointer");
    // A new reference already has a kind although it points at nothing, so the kind alone does not
    // tell whether a contract is set.
    EXPECT_EQ(pointer.ContractType(), TContractType::ctByAge);
    EXPECT_EQ(mob->ContractOn(), nullptr);
}

TEST_F(ContractPointerFarm, SettingAContractCopiesItsKindAndNoneKeepsTheKind) {
    mob->SetContractOff(month(2));
    EXPECT_EQ(mob->ContractOff(), month(2));
    EXPECT_EQ(mob->ContractOffRef().ContractType(), TContractType::ctByMonth);
    mob->SetContractOff(nullptr);
    EXPECT_EQ(mob->ContractOff(), nullptr);
    EXPECT_EQ(mob->ContractOffRef().ContractType(), TContractType::ctByMonth);
}

// Index 2 of its kind reads back to the same contract in every form; -1 and an index past the
// list read as none.
TEST_F(ContractPointerFarm, AReferenceRoundTripsAsKindAndIndex) {
    mob->SetContractOn(month(2));
    TContractPointer& source = mob->ContractOnRef();
    MemoryStream legacy;
    source.WriteStream(legacy);
    MemoryStream expected;
    // The legacy form is one kind byte, 5 for by month, followed by the index as a 32-bit integer.
    expected.WriteUInt8(5);
    expected.WriteInt32(2);
    EXPECT_EQ(legacy.Bytes(), expected.Bytes());

    TContractPointer& target = mob->ContractOffRef();
    MemoryStream legacyIn(legacy.Bytes());
    target.ReadStream(legacyIn);
    EXPECT_EQ(target.Contract(), month(2));

    // The target still holds month(2) from the legacy read. Clearing it first means the next check
    // can pass only through the tagged read.
    target.SetContract(nullptr);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    MemoryStream taggedIn(tagged.Bytes());
    target.ReadStream2(taggedIn);
    EXPECT_EQ(target.Contract(), month(2));

    target.SetContract(nullptr);
    const std::string json = source.ToJSON();
    MemoryStream jsonIn(json);
    target.ReadJSON(jsonIn);
    EXPECT_EQ(target.Contract(), month(2));
    EXPECT_NE(source.ToXML("ContractOn").find("<pointer>2</pointer>"), std::string::npos);

    const struct {
        const char* name;
        std::uint8_t kind;
        std::int32_t index;
        TContract* expected;
    } rows[] = {{"none", 5, -1, nullptr},
                {"past the list", 5, 3, nullptr},
                {"far past", 5, 1000000, nullptr},
                {"by age 0", 0, 0, farm.Contracts().ByAge().GetContract(0)},
                {"empty kind", 4, 0, nullptr},
                {"kind without a list", 2, 0, nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh pointer for each row keeps an earlier row's contract from passing as this one's
        // result.
        TContractPointer pointer(mob);
        MemoryStream s;
        s.WriteUInt8(row.kind);
        s.WriteInt32(row.index);
        MemoryStream in(s.Bytes());
        pointer.ReadStream(in);
        EXPECT_EQ(pointer.Contract(), row.expected);
    }
}

TEST_F(ContractPointerFarm, ReadPointerOnlyResolvesInTheListOfTheKindSet) {
    TContractPointer& pointer = mob->ContractOnRef();
    // ReadPointerOnly takes no kind from the stream, so the kind has to be set beforehand. Index 1
    // then means the second by-month contract.
    pointer.SetContractType(TContractType::ctByMonth);
    MemoryStream s;
    s.WriteInt32(1);
    MemoryStream in(s.Bytes());
    pointer.ReadPointerOnly(in);
    EXPECT_EQ(pointer.Contract(), month(1));
    // Two bytes are too few for the 32-bit index.
    MemoryStream cut(std::vector<std::uint8_t>{1, 0});
    EXPECT_THROW(pointer.ReadPointerOnly(cut), FileError);
}

TEST_F(ContractPointerFarm, TheIndexWrittenFollowsTheContractsPosition) {
    mob->SetContractOn(month(2));
    // Deleting M0 moves M2 from index 2 to index 1. The reference still holds M2, and the index is
    // worked out when writing, so 1 is stored.
    farm.Contracts().ByMonth().DeleteItem(0);
    MemoryStream s;
    mob->ContractOnRef().WriteStream(s);
    MemoryStream expected;
    expected.WriteUInt8(5);
    expected.WriteInt32(1);
    EXPECT_EQ(s.Bytes(), expected.Bytes());
}

}  // namespace
}  // namespace verdane::test
