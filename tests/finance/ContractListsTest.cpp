/*
 * Checks the grazing contracts of a farm, kept in one list per kind plus a list of contracts no
 * longer used. The tests cover lookup by kind, index and name, the default contracts, the sorted
 * display lists built from several kinds, and the links from mobs to contracts, including deletion
 * and undo. A change to a contract has to mark both the display lists and the farm's financial
 * periods as out of date, and these are built again when next asked for. Storage is tested in
 * legacy, tagged, JSON and XML form, of which only the legacy form carries the unused contracts.
 */
#include "finance/ContractLists.h"

#include "../Common/HostileInput.h"
#include "../farm/FarmTestSupport.h"
#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractPointer.h"
#include "finance/MonthlyContract.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/SimpleContract.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Turns the items into plain texts so that one comparison checks number, order and wording
// together.
std::vector<std::string> textsOf(const ContractItems& items) {
    std::vector<std::string> texts;
    for (const ContractItem& item : items) texts.push_back(item.text);
    return texts;
}

TContract* addNamed(TContractList& list, const std::string& name) {
    TContract* contract = list.AddItem();
    contract->SetName(name);
    return contract;
}

// A farm with one plan whose enterprise holds `mobs` mobs.
class ContractFarm : public ::testing::Test {
protected:
    // Both members exist by the time this body runs, so the farm can be asked for its plan. The
    // vector only points at the mobs, which live in the enterprise's list.
    ContractFarm() {
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        for (int i = 0; i < 2; ++i)
            mobs.push_back(static_cast<TMob*>(enterprise->Mobs().AddItem()));
    }
    TContractLists& lists() { return farm.Contracts(); }

    TFarm farm{nullptr};
    std::vector<TMob*> mobs;
};

// The unused list is no child, which is why the forms that walk the children leave it out.
TEST(ContractLists, ChildrenAreTheFiveKindsAfterTheName) {
    const TContractLists lists(nullptr);
    const char* names[] = {"Name", "ByAge", "ByMonth", "ByWeightGain", "ByDMAge", "ByDMMonth"};
    ASSERT_EQ(lists.ChildCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lists.GetChildName(i), names[i]);
        EXPECT_EQ(lists.GetChildID(i), i);
    }
    EXPECT_EQ(lists.GetChild(1), &lists.ByAge());
    EXPECT_EQ(lists.GetChild(2), &lists.ByMonth());
    EXPECT_EQ(lists.GetChild(3), &lists.ByWeightGain());
    EXPECT_EQ(lists.GetChild(4), &lists.ByDMAge());
    EXPECT_EQ(lists.GetChild(5), &lists.ByDMMonth());
    // The unused kind and the value 6, which lies outside the named kinds, both give null, so a
    // caller has to check the result before using it.
    const struct {
        TContractType type;
        TContractList* list;
    } kinds[] = {{TContractType::ctByAge, &lists.ByAge()},
                 {TContractType::ctByDMAge, &lists.ByDMAge()},
                 {TContractType::ctNotUsed, nullptr},
                 {TContractType::ctByWeightGain, &lists.ByWeightGain()},
                 {TContractType::ctByDMMonth, &lists.ByDMMonth()},
                 {TContractType::ctByMonth, &lists.ByMonth()},
                 {static_cast<TContractType>(6), nullptr}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        EXPECT_EQ(lists.ListOfType(kind.type), kind.list);
        if (kind.list) {
            // A list makes contracts of its own kind, so the kind never has to be passed to
            // AddItem.
            EXPECT_EQ(kind.list->AddItem()->ContractType(), kind.type);
        }
    }
    // The index order is that of the children without the name: index 0 is child 1. An index
    // outside 0 to 4 gives null and does not throw.
    const TContractList* byIndex[] = {&lists.ByAge(), &lists.ByMonth(), &lists.ByWeightGain(),
                                      &lists.ByDMAge(), &lists.ByDMMonth()};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lists.GetListByIndex(i), byIndex[i]);
    EXPECT_EQ(lists.GetListByIndex(-1), nullptr);
    EXPECT_EQ(lists.GetListByIndex(5), nullptr);
}

// The default fees are round amounts in New Zealand dollars. They must be set under that currency
// and the caller's display currency put back afterwards, or a user of US dollars would get 5 US
// dollars stored.
TEST(ContractLists, TheDefaultsAreStoredInNZDWhateverTheDisplayCurrency) {
    TFarm farm(nullptr);
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    TContractLists& lists = farm.Contracts();
    lists.AddDefaultContracts();
    EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
    ASSERT_EQ(lists.ByAge().Count(), 1);
    ASSERT_EQ(lists.ByMonth().Count(), 2);
    EXPECT_EQ(lists.ByWeightGain().Count() + lists.ByDMAge().Count() + lists.ByDMMonth().Count(),
              0);

    auto& byAge = static_cast<TAgewiseContract&>(*lists.ByAge().GetContract(0));
    EXPECT_EQ(byAge.Name(), "Heifers/Cows by age");
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) {
        SCOPED_TRACE(i);
        // Child 0 is the name, so fee i is child i + 1.
        auto& fee = static_cast<TCashSingle&>(*byAge.GetChild(i + 1));
        EXPECT_EQ(fee.StoredCurrency(), TCurrency::cNZD);
        // The fees rise in steps with age: 5 for indexes 0 to 5, 8 for 6 to 17 and 22 from 18 on.
        EXPECT_EQ(fee.NZD(), i <= 5 ? 5.0f : i <= 17 ? 8.0f : 22.0f);
        // Reading the value converts it to the display currency, while the stored amount stays as
        // it was.
        EXPECT_EQ(fee.Value(), fee.GetValueIn(TCurrency::cUSD));
    }
    {
        // The text shows amounts in the display currency, so the round figures only appear under
        // New Zealand dollars. Each different fee is named once.
        const DisplayCurrencyGuard nzd(TCurrency::cNZD);
        EXPECT_EQ(byAge.QAString(), "$5, $8, $22");
    }
    const struct {
        const char* name;
        float fees[12];
    } months[] = {{"Cows by month", {8, 8, 8, 8, 22, 22, 22, 22, 22, 8, 8, 8}},
                  {"Heifers by month", {5, 5, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8}}};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(months[c].name);
        TContract& contract = *lists.ByMonth().GetContract(c);
        EXPECT_EQ(contract.Name(), months[c].name);
        // Months run from 1 because child 0 is the name, so month m is compared with entry m - 1.
        for (int m = 1; m <= 12; ++m) {
            auto& fee = static_cast<TCashSingle&>(*contract.GetChild(m));
            EXPECT_EQ(fee.StoredCurrency(), TCurrency::cNZD);
            EXPECT_EQ(fee.NZD(), months[c].fees[m - 1]);
        }
    }
}

// A parent that refuses every change, so that the fill of the defaults throws half way.
class RefusingParent : public TUndoObject {
public:
    RefusingParent() : TUndoObject(nullptr) {}
    void Change() override { throw Error("refused"); }
};

TEST(ContractLists, TheDisplayCurrencyIsRestoredWhenTheDefaultsThrow) {
    // The parent is declared first and so outlives the lists that report their changes to it.
    RefusingParent parent;
    TContractLists lists(&parent);
    const DisplayCurrencyGuard usd(TCurrency::cUSD);
    // The throw comes while the display currency is switched over, so the old currency has to be
    // restored as the stack unwinds and not by a line at the end of the method.
    EXPECT_THROW(lists.AddDefaultContracts(), Error);
    EXPECT_EQ(DisplayCurrency(), TCurrency::cUSD);
}

// Clearing empties the five lists and then adds the defaults again, so the contracts added here
// are gone and one by age and two by month remain. The unused list is left alone.
TEST(ContractLists, AClearedFarmHoldsTheDefaultsAndKeepsNotUsed) {
    TFarm farm(nullptr);
    TContractLists& lists = farm.Contracts();
    addNamed(lists.ByWeightGain(), "Gain");
    addNamed(lists.ByDMAge(), "DM");
    addNamed(lists.NotUsed(), "Retired");
    farm.Clear();
    EXPECT_EQ(lists.ByAge().Count(), 1);
    EXPECT_EQ(lists.ByMonth().Count(), 2);
    EXPECT_EQ(lists.ByWeightGain().Count(), 0);
    EXPECT_EQ(lists.ByDMAge().Count(), 0);
    EXPECT_EQ(lists.ByDMMonth().Count(), 0);
    EXPECT_EQ(lists.NotUsed().Count(), 1);
    EXPECT_NE(lists.FindByName("Heifers by month"), nullptr);
}

// The fill goes by age, dry matter by age, weight gain, dry matter by month and then by month,
// which is not the index order. An item "None" without a contract comes first, so item numbers are
// one higher than contract numbers.
TEST(ContractLists, FillItemListAndFindByNameWalkTheListsInTheirOwnOrders) {
    TContractLists lists(nullptr);
    addNamed(lists.ByMonth(), "Same");
    TContract* byAge = addNamed(lists.ByAge(), "Same");
    addNamed(lists.ByWeightGain(), "Gain");
    addNamed(lists.ByDMMonth(), "DM month");
    TContract* dmAge = addNamed(lists.ByDMAge(), "DM age");
    addNamed(lists.NotUsed(), "Retired");
    ContractItems items;
    lists.FillItemList(items);
    EXPECT_EQ(textsOf(items),
              (std::vector<std::string>{"None", "Same", "DM age", "Gain", "DM month", "Same"}));
    EXPECT_EQ(items[0].contract, nullptr);
    EXPECT_EQ(items[1].contract, byAge);
    EXPECT_EQ(items[2].contract, dmAge);

    // Two contracts share this name. The one by age is found although the one by month was added
    // first, because the lists are searched in turn.
    EXPECT_EQ(lists.FindByName("Same"), byAge);
    EXPECT_EQ(lists.FindByName("DM age"), dmAge);
    // The search respects case, and the next check shows that it passes over the unused list.
    EXPECT_EQ(lists.FindByName("dm age"), nullptr);
    EXPECT_EQ(lists.FindByName("Retired"), nullptr);

    TContractList& list = lists.ByAge();
    addNamed(list, "Second");
    // The same vector is used again and has three items, not nine, so a fill replaces what was
    // there.
    list.FillItemList(items);
    EXPECT_EQ(textsOf(items), (std::vector<std::string>{"None", "Same", "Second"}));
    EXPECT_EQ(items[2].contract, list.GetContract(1));
    EXPECT_THROW(list.GetContract(2), Error);
}

// Serves to find the counterpart of another farm's contract: both the kind and the exact name have
// to agree, and null in gives null out. The contract by age named "Cows" finds nothing, as "Cows"
// exists here only by month.
TEST(ContractLists, FindLikeMatchesKindAndExactName) {
    TContractLists here(nullptr);
    TContract* mine = addNamed(here.ByMonth(), "Cows");
    addNamed(here.ByAge(), "Heifers");
    TContractLists other(nullptr);
    TContract* cows = addNamed(other.ByMonth(), "Cows");
    TContract* cowsByAge = addNamed(other.ByAge(), "Cows");
    TContract* lower = addNamed(other.ByMonth(), "cows");
    EXPECT_EQ(here.FindLike(cows), mine);
    EXPECT_EQ(here.FindLike(cowsByAge), nullptr);
    EXPECT_EQ(here.FindLike(lower), nullptr);
    EXPECT_EQ(here.FindLike(nullptr), nullptr);
}

TEST(ContractLists, UniqueName2StripsTrailingDigitsAndAvoidsBothLists) {
    TContractLists lists(nullptr);
    addNamed(lists.ByAge(), "Contract 1");
    // Trailing spaces and digits go first, leaving "Contract", and then numbers are tried from 1.
    // "Contract 1" is taken, so 2 is the first free one.
    EXPECT_EQ(TContractLists::UniqueName2("Contract 3 ", lists.ByAge(), lists.ByMonth()),
              "Contract 2");
    addNamed(lists.ByMonth(), "Contract 2");
    EXPECT_EQ(TContractLists::UniqueName2("Contract", lists.ByAge(), lists.ByMonth()),
              "Contract 3");
    addNamed(lists.ByMonth(), "contract 3");
    // Stripping goes on past the first number: both 3 and 12 are removed. The name "contract 3"
    // does not block the result, since names are compared with case.
    EXPECT_EQ(TContractLists::UniqueName2("Contract 12 3", lists.ByAge(), lists.ByMonth()),
              "Contract 3");
    // A name made only of digits leaves nothing in front of the number, but the space is still
    // added.
    EXPECT_EQ(TContractLists::UniqueName2("99", lists.ByAge(), lists.ByMonth()), " 1");
}

// A contract whose fees all equal the price is used again, so asking twice gives the same pointer
// and no second contract.
TEST(ContractLists, FixedPriceContractsAreFoundBeforeOneIsMade) {
    TContractLists lists(nullptr);
    TAgewiseContract* fixed = lists.FindOrCreateFixedPriceGrazingContract(5.5f);
    EXPECT_EQ(fixed->Name(), "Fixed $5.50 / week");
    EXPECT_TRUE(fixed->IsFixedPrice(5.5f));
    TAgewiseContract* seven = lists.FindOrCreateFixedPriceGrazingContract(7.0f);
    EXPECT_EQ(lists.FindOrCreateFixedPriceGrazingContract(7.0f), seven);
    EXPECT_EQ(seven->Name(), "Fixed $7.00 / week");
    EXPECT_EQ(lists.ByAge().Count(), 2);
    EXPECT_EQ(lists.FindOrCreateFixedPriceGrazingContract(5.5f), fixed);
    // One fee changed to 6.0 is enough to stop the contract from counting as fixed at 5.50, so the
    // next request makes a third contract.
    fixed->SetGrazingFee(4, 6.0f);
    EXPECT_NE(lists.FindOrCreateFixedPriceGrazingContract(5.5f), fixed);
    EXPECT_EQ(lists.ByAge().Count(), 3);
}

TEST(ContractLists, DisplayListsAreSortedByUpperCasedNameAndRebuiltAfterAChange) {
    TContractLists lists(nullptr);
    TContract* beta = addNamed(lists.ByAge(), "beta");
    TContract* alphaMonth = addNamed(lists.ByMonth(), "Alpha");
    TContract* zed = addNamed(lists.ByAge(), "Zed");
    TContract* under = addNamed(lists.ByMonth(), "_under");
    addNamed(lists.ByWeightGain(), "Gain");
    TContract* dm = addNamed(lists.ByDMMonth(), "DM");

    // The grazing list joins the contracts by age and by month. Weight gain belongs to neither
    // display list, which is why "Gain" appears in none of the results below.
    TContractDisplayList& grazing = lists.Grazing();
    ASSERT_EQ(grazing.Count(), 4);
    EXPECT_TRUE(grazing.Intact());
    // '_' sorts after the upper-case letters.
    EXPECT_EQ(grazing.GetContract(0), alphaMonth);
    EXPECT_EQ(grazing.GetContract(1), beta);
    EXPECT_EQ(grazing.GetContract(2), zed);
    EXPECT_EQ(grazing.GetContract(3), under);
    EXPECT_EQ(grazing.IndexOf(zed), 2);
    EXPECT_EQ(grazing.IndexOf(dm), -1);
    EXPECT_THROW(grazing.GetContract(4), Error);
    ContractItems items;
    grazing.FillItemList(items);
    EXPECT_EQ(textsOf(items), (std::vector<std::string>{"None", "Alpha", "beta", "Zed", "_under"}));
    ASSERT_EQ(lists.DryMatter().Count(), 1);
    EXPECT_EQ(lists.DryMatter().GetContract(0), dm);

    beta->SetName("Omega");
    // The reference still names the old, outdated list here. Asking the owner through Grazing() is
    // what builds it again, so callers should not hold on to the reference across a change.
    EXPECT_FALSE(grazing.Intact());
    EXPECT_EQ(lists.Grazing().GetContract(1), beta);
    // In upper case "ZZ" sorts after "ZED" and before "_UNDER", so the contract moves from place 1
    // to place 2.
    beta->SetName("zz");
    EXPECT_EQ(lists.Grazing().GetContract(2), beta);
    lists.ByMonth().DeleteItem(0);
    EXPECT_EQ(lists.Grazing().Count(), 3);
    EXPECT_EQ(lists.Grazing().IndexOf(alphaMonth), -1);

    // Unlike the display lists, this reorders the stored list itself: beta was added first but now
    // comes after Zed.
    lists.ByAge().SortByName();
    EXPECT_EQ(lists.ByAge().GetContract(0), zed);
    EXPECT_EQ(lists.ByAge().GetContract(1), beta);
}

TEST_F(ContractFarm, AChangeOfAContractTouchesTheFarmsMoney) {
    TPlanFinancialPeriodList& money = farm.Plan()->FinancialPeriods();
    money.EnsureFilled();
    ASSERT_TRUE(money.Intact());
    auto* contract = static_cast<TAgewiseContract*>(lists().ByAge().AddItem());
    EXPECT_FALSE(money.Intact());
    // The periods have to be filled again before the second change, or the last check would pass
    // on the mark left by the first.
    money.EnsureFilled();
    contract->SetGrazingFee(3, 2.0f);
    EXPECT_FALSE(money.Intact());
}

// Either link is enough, on or off, and a contract in use refuses to be deleted.
TEST_F(ContractFarm, IsInUseWhileAMobIsGrazedOnOrOffUnderIt) {
    TContract* on = addNamed(lists().ByAge(), "On");
    TContract* off = addNamed(lists().ByDMMonth(), "Off");
    TContract* unused = addNamed(lists().ByWeightGain(), "Unused");
    mobs[0]->SetContractOn(on);
    mobs[1]->SetContractOff(off);
    EXPECT_TRUE(on->IsInUse());
    EXPECT_TRUE(off->IsInUse());
    EXPECT_FALSE(unused->IsInUse());
    EXPECT_FALSE(on->CanDelete());
    EXPECT_TRUE(unused->CanDelete());
    // The link also knows the kind of its contract, here dry matter by month.
    EXPECT_EQ(mobs[1]->ContractOffRef().ContractType(), TContractType::ctByDMMonth);
}

// The shared contract is one mob's "on" and the other's "off", and each mob has a second contract
// on its other side. Deletion has to clear exactly the two links to the shared one.
TEST_F(ContractFarm, DeletingAContractTakesItOffEveryMobAndIsUndoneWhole) {
    TContract* shared = addNamed(lists().ByAge(), "Shared");
    TContract* other = addNamed(lists().ByAge(), "Other");
    TContract* month = addNamed(lists().ByMonth(), "Month");
    mobs[0]->SetContractOn(shared);
    mobs[0]->SetContractOff(month);
    mobs[1]->SetContractOff(shared);
    mobs[1]->SetContractOn(other);

    farm.SaveSnapshot();
    // The time is taken after the snapshot and before the deletion, so undoing to it goes back
    // over the deletion and both cleared links in one step.
    const double before = UndoNow();
    lists().ByAge().DeleteItem(0);
    EXPECT_EQ(lists().ByAge().Count(), 1);
    EXPECT_EQ(mobs[0]->ContractOn(), nullptr);
    EXPECT_EQ(mobs[1]->ContractOff(), nullptr);
    EXPECT_EQ(mobs[0]->ContractOff(), month);
    EXPECT_EQ(mobs[1]->ContractOn(), other);
    EXPECT_TRUE(other->IsInUse());
    EXPECT_TRUE(month->IsInUse());
    // The deleted contract can still be asked, because undo needs the object itself and not a
    // copy.
    EXPECT_FALSE(shared->IsInUse());

    farm.Undo(before);
    ASSERT_EQ(lists().ByAge().Count(), 2);
    // The same pointer comes back at its old place, so pointers held by the mobs are valid again.
    EXPECT_EQ(lists().ByAge().GetContract(0), shared);
    EXPECT_EQ(mobs[0]->ContractOn(), shared);
    EXPECT_EQ(mobs[1]->ContractOff(), shared);
    EXPECT_TRUE(shared->IsInUse());
    // The display list has to follow the undo too: Shared, Other and Month.
    EXPECT_EQ(lists().Grazing().Count(), 3);
}

// The lists' legacy body: six counted lists, the last two only from 6306.
TEST(ContractLists, LegacyFilesBefore6306LeaveTheMonthlyListsAsTheyWere) {
    // A different name in each of the six lists would expose any list read in the wrong order.
    TContractLists source(nullptr);
    addNamed(source.ByAge(), "Age");
    addNamed(source.NotUsed(), "Retired");
    addNamed(source.ByDMAge(), "DM age");
    addNamed(source.ByWeightGain(), "Gain");
    addNamed(source.ByDMMonth(), "DM month");
    addNamed(source.ByMonth(), "Month");
    MemoryStream current;
    source.WriteStream(current);
    TContractLists copy(nullptr);
    MemoryStream currentIn(current.Bytes());
    copy.ReadStream(currentIn);
    EXPECT_EQ(currentIn.Position(), current.Bytes().size());
    ContractItems items;
    copy.FillItemList(items);
    EXPECT_EQ(textsOf(items),
              (std::vector<std::string>{"None", "Age", "DM age", "Gain", "DM month", "Month"}));
    // The legacy body does store the unused list, unlike the tagged form.
    EXPECT_EQ(copy.NotUsed().GetContract(0)->Name(), "Retired");
    MemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(again.Bytes(), current.Bytes());

    for (const std::int16_t version : {6300, 6303, 6305}) {
        SCOPED_TRACE(version);
        ReadingFileScope scope;
        scope.SetVersion(version);
        MemoryStream old;
        old.WriteInt32(0);  // ByAge
        old.WriteInt32(0);  // NotUsed
        old.WriteInt32(0);  // ByDMAge
        old.WriteInt32(1);  // ByWeightGain: one contract
        // From 6303 on each contract starts with one more integer, so the bodies for 6303 and 6305
        // are four bytes longer than the one for 6300. The 4 written next is the length of the
        // name "Gain".
        if (version > 6302) old.WriteInt32(0);
        old.WriteInt32(4);
        old.Write(std::string("Gain"));
        old.WriteSingle(1.5f);
        TContractLists lists(nullptr);
        // Put in beforehand to show that the reader neither clears nor fills a list that the file
        // does not hold.
        addNamed(lists.ByMonth(), "Kept");
        MemoryStream in(old.Bytes());
        lists.ReadStream(in);
        // The reader has to stop after the fourth list. Looking for the two monthly lists would
        // run past the end of the body.
        EXPECT_EQ(in.Position(), old.Bytes().size());
        ASSERT_EQ(lists.ByWeightGain().Count(), 1);
        EXPECT_EQ(static_cast<TSimpleContract*>(lists.ByWeightGain().GetContract(0))->Value(),
                  1.5f);
        ASSERT_EQ(lists.ByMonth().Count(), 1);
        EXPECT_EQ(lists.ByMonth().GetContract(0)->Name(), "Kept");
        EXPECT_EQ(lists.ByDMMonth().Count(), 0);
    }
}

TEST(ContractLists, RoundTripThroughTaggedJSONAndXML) {
    TContractLists source(nullptr);
    // The name carries the index, so "List 4" marks the last list, dry matter by month.
    for (int i = 0; i < 5; ++i) addNamed(*source.GetListByIndex(i), "List " + std::to_string(i));
    static_cast<TAgewiseContract*>(source.ByAge().GetContract(0))->SetGrazingFee(4, 3.5f);
    addNamed(source.NotUsed(), "Retired");

    MemoryStream tagged;
    source.WriteStream2(tagged);
    TContractLists fromTagged(nullptr);
    MemoryStream taggedIn(tagged.Bytes());
    fromTagged.ReadStream2(taggedIn);
    MemoryStream again;
    fromTagged.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), tagged.Bytes());
    // The retired contract does not travel in this form, yet the bytes written again are the same,
    // because the writer never included it.
    EXPECT_EQ(fromTagged.NotUsed().Count(), 0);
    EXPECT_EQ(static_cast<TAgewiseContract*>(fromTagged.ByAge().GetContract(0))->GetGrazingFee(4),
              3.5f);

    const std::string json = source.ToJSON();
    const nlohmann::json parsed = nlohmann::json::parse(json);
    // The name child of the lists is left out of the JSON, while the contracts inside keep theirs.
    // Keys start in lower case, so ByDMMonth becomes byDMMonth.
    EXPECT_FALSE(parsed.contains("name"));
    EXPECT_FALSE(parsed.contains("notUsed"));
    EXPECT_EQ(parsed["byDMMonth"][0]["name"], "List 4");
    TContractLists fromJSON(nullptr);
    MemoryStream jsonIn(json);
    fromJSON.ReadJSON(jsonIn);
    EXPECT_EQ(fromJSON.ToJSON(), json);
    // One contract by age and one by month: the display list works on lists that were just read.
    EXPECT_EQ(fromJSON.Grazing().Count(), 2);

    // The two objects differ in their unused lists, so equal XML also shows that the unused
    // contracts are not written there.
    EXPECT_EQ(fromTagged.ToXML("Contracts"), source.ToXML("Contracts"));
    EXPECT_EQ(source.ToXML("Contracts").find("Retired"), std::string::npos);
}

TEST(ContractLists, EveryCutOfStoredListsIsAFileError) {
    TContractLists source(nullptr);
    for (int i = 0; i < 5; ++i) addNamed(*source.GetListByIndex(i), "L" + std::to_string(i));
    addNamed(source.NotUsed(), "R");
    MemoryStream legacy;
    source.WriteStream(legacy);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    // Pointers to the two read methods let both forms go through the same loops below.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        void (TUndoObject::*read)(MemoryStream&);
    } forms[] = {{"legacy", legacy.Bytes(), &TUndoObject::ReadStream},
                 {"tagged", tagged.Bytes(), &TUndoObject::ReadStream2}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // The full length is left out, since only that one is a complete body. A new object per
        // length keeps the results of one cut out of the next.
        for (std::size_t length = 0; length < form.bytes.size(); ++length) {
            SCOPED_TRACE(length);
            MemoryStream cut(std::vector<std::uint8_t>(
                form.bytes.begin(), form.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
            TContractLists lists(nullptr);
            EXPECT_THROW((lists.*form.read)(cut), FileError);
            if (::testing::Test::HasFailure()) return;
        }
        const auto read = [&form](MemoryStream& s) {
            TContractLists lists(nullptr);
            (lists.*form.read)(s);
            // Altered names and counts may still be accepted by the reader, so the sorted list is
            // built from them as well.
            lists.Grazing();
        };
        feedMutations(form.bytes, read);
        feedBinaryGarbage(read);
    }
}

}  // namespace
}  // namespace verdane::test
