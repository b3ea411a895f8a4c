/*
 * Owns the farm's contracts in one list per kind and offers lookups, defaults and two sorted views
 * across them. The views for grazing and dry matter hold plain pointers into the lists and are
 * built when asked for. Any change, undo, clear or read marks them stale through touchViews, and
 * the next Grazing or DryMatter call refills them. The legacy stream methods depend on a fixed
 * list order.
 */
#include "finance/ContractLists.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "finance/DMAgeContract.h"
#include "finance/DMMonthContract.h"
#include "finance/GrazingAgeContract.h"
#include "finance/GrazingMonthContract.h"
#include "finance/WeightGainContract.h"
#include "platform/rtl/FormatFloat.h"

namespace verdane {

const ClassInfo& TContractLists::Info = RegisterClass<TContractLists>("TContractLists");

// Each list is given the class its AddItem creates, which the casts elsewhere in this class rely
// on. FNotUsed also needs an item class, as it is still read from and written to the legacy
// stream.
TContractLists::TContractLists(TUndoObject* parent)
    : TFarmObject(parent),
      FByAge(std::make_unique<TContractList>(this, &TGrazingAgeContract::Info)),
      FByDMAge(std::make_unique<TContractList>(this, &TDMAgeContract::Info)),
      FNotUsed(std::make_unique<TContractList>(this, &TWeightGainContract::Info)),
      FByWeightGain(std::make_unique<TContractList>(this, &TWeightGainContract::Info)),
      FByDMMonth(std::make_unique<TContractList>(this, &TDMMonthContract::Info)),
      FByMonth(std::make_unique<TContractList>(this, &TGrazingMonthContract::Info)) {}

TContractLists::~TContractLists() = default;

const ChildTable& TContractLists::Children() {
    // FNotUsed has no entry, so it is not reachable as a child by name or number.
    static const ChildTable table(TStoreObject::Children(),
                                  {{"ByAge", 1, &ChildOf<&TContractLists::FByAge>},
                                   {"ByMonth", 2, &ChildOf<&TContractLists::FByMonth>},
                                   {"ByWeightGain", 3, &ChildOf<&TContractLists::FByWeightGain>},
                                   {"ByDMAge", 4, &ChildOf<&TContractLists::FByDMAge>},
                                   {"ByDMMonth", 5, &ChildOf<&TContractLists::FByDMMonth>}});
    return table;
}

TContractList* TContractLists::ListOfType(TContractType type) const {
    switch (type) {
        case TContractType::ctByAge:
            return FByAge.get();
        case TContractType::ctByDMAge:
            return FByDMAge.get();
        case TContractType::ctByWeightGain:
            return FByWeightGain.get();
        case TContractType::ctByDMMonth:
            return FByDMMonth.get();
        case TContractType::ctByMonth:
            return FByMonth.get();
        default:
            // Reached for ctNotUsed too, so callers must be ready for null.
            return nullptr;
    }
}

void TContractLists::Clear() {
    for (TContractList* list :
         {FByAge.get(), FByDMAge.get(), FByWeightGain.get(), FByDMMonth.get(), FByMonth.get()})
        list->Clear();
    // The views would otherwise keep pointers to the contracts just removed.
    touchViews();
}

void TContractLists::FillItemList(ContractItems& items) const {
    items.clear();
    items.push_back({"None", nullptr});
    // This order differs from that of GetListByIndex, so a position in items says nothing about a
    // list index there.
    for (const TContractList* list :
         {FByAge.get(), FByDMAge.get(), FByWeightGain.get(), FByDMMonth.get(), FByMonth.get()})
        for (int i = 0; i < list->Count(); ++i) {
            TContract* contract = list->GetContract(i);
            items.push_back({contract->Name(), contract});
        }
}

TContract* TContractLists::FindByName(std::string_view name) const {
    // Names must match exactly, including case. If two kinds share a name, the earlier list here
    // wins, so a contract by age comes before one by month.
    for (const TContractList* list :
         {FByAge.get(), FByMonth.get(), FByWeightGain.get(), FByDMAge.get(), FByDMMonth.get()})
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetContract(i)->Name() == name) return list->GetContract(i);
    return nullptr;
}

TContract* TContractLists::FindLike(const TContract* contract) const {
    if (!contract) return nullptr;
    // The contract passed in need not belong to these lists: only its kind and name are compared,
    // and the result is this object's own contract.
    const TContractList* list = ListOfType(contract->ContractType());
    if (!list) return nullptr;
    const std::string name = contract->Name();
    for (int i = 0; i < list->Count(); ++i)
        if (list->GetContract(i)->Name() == name) return list->GetContract(i);
    return nullptr;
}

TAgewiseContract* TContractLists::FindOrCreateFixedPriceGrazingContract(float price) {
    // An existing contract with this fixed price is reused, whatever its name, so repeated calls
    // need not add duplicates.
    for (int i = 0; i < FByAge->Count(); ++i) {
        auto* contract = static_cast<TAgewiseContract*>(FByAge->GetContract(i));
        if (contract->IsFixedPrice(price)) return contract;
    }
    auto* contract = static_cast<TAgewiseContract*>(FByAge->AddItem());
    // A price of 12.5 gives "Fixed $12.50 / week"; the dollar sign is part of the format, not the
    // farm's currency sign.
    contract->SetName(FormatFloat("Fixed $0.00 / week", price));
    // Every slot gets the price, so that the fee does not vary with age.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) contract->SetGrazingFee(i, price);
    return contract;
}

TContractList* TContractLists::GetListByIndex(int index) const {
    // These numbers are list positions, not TContractType values: 1 is by month here, while
    // ctByDMAge has the value 1.
    switch (index) {
        case 0:
            return FByAge.get();
        case 1:
            return FByMonth.get();
        case 2:
            return FByWeightGain.get();
        case 3:
            return FByDMAge.get();
        case 4:
            return FByDMMonth.get();
        default:
            return nullptr;
    }
}

void TContractLists::fillView(TContractDisplayList& view, const TContractList& first,
                              const TContractList& second) {
    // An intact view is returned as it stands, which keeps repeated calls from sorting again.
    if (view.Intact()) return;
    view.Clear();
    for (const TContractList* list : {&first, &second})
        for (int i = 0; i < list->Count(); ++i) view.Add(list->GetContract(i));
    // The sort is stable, so for equal names the contract from the first list comes before that
    // from the second.
    view.SortByName();
    view.SetIntact(true);
}

TContractDisplayList& TContractLists::Grazing() {
    fillView(FGrazing, *FByAge, *FByMonth);
    return FGrazing;
}

TContractDisplayList& TContractLists::DryMatter() {
    fillView(FDryMatter, *FByDMAge, *FByDMMonth);
    return FDryMatter;
}

std::string TContractLists::UniqueName2(std::string_view base, const TContractList& list1,
                                        const TContractList& list2) {
    std::string stem(base);
    // Strips an earlier number, so "Cows 12" becomes "Cows" and the search starts at "Cows 1"
    // instead of producing "Cows 12 1".
    while (!stem.empty() && (stem.back() == ' ' || (stem.back() >= '0' && stem.back() <= '9')))
        stem.pop_back();
    for (int n = 1;; ++n) {
        const std::string candidate = stem + " " + std::to_string(n);
        // The name must be free in both lists, as a view shows the two together.
        if (!list1.ContainsThisName(candidate) && !list2.ContainsThisName(candidate))
            return candidate;
    }
}

void TContractLists::AddDefaultContracts() {
    // The guard lives until the method returns, so all the fees below are set with NZD as the
    // display currency.
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    auto* byAge = static_cast<TAgewiseContract*>(FByAge->AddItem());
    byAge->SetName("Heifers/Cows by age");
    // Slots 0 to 5 get 5, slots 6 to 17 get 8 and the rest 22.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        byAge->SetGrazingFee(i, i <= 5 ? 5.0f : i <= 17 ? 8.0f : 22.0f);
    auto* cows = static_cast<TMonthlyContract*>(FByMonth->AddItem());
    cows->SetName("Cows by month");
    // January to April and October to December get 8, May to September 22.
    for (int m = 1; m <= 12; ++m) cows->SetMonthlyFee(m, m <= 4 || m >= 10 ? 8.0f : 22.0f);
    auto* heifers = static_cast<TMonthlyContract*>(FByMonth->AddItem());
    heifers->SetName("Heifers by month");
    // January to April get 5, the other months 8.
    for (int m = 1; m <= 12; ++m) heifers->SetMonthlyFee(m, m <= 4 ? 5.0f : 8.0f);
}

void TContractLists::touchViews() {
    // Only the flags are cleared; the old pointers stay in the views until the next fill, so reach
    // the views through Grazing and DryMatter.
    FGrazing.SetIntact(false);
    FDryMatter.SetIntact(false);
}

void TContractLists::Change() {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // While the farm is loading, its financial data is not touched, but the views are still marked
    // stale below.
    if (farm && !farm->Loading()) farm->TouchFinancial();
    TFarmObject::Change();
    touchViews();
}

void TContractLists::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    // Undo can bring contracts back or take them away, so the views must be refilled afterwards.
    touchViews();
}

void TContractLists::ReadStream2(MemoryStream& s) {
    // Marked before the read because the old contracts are about to be replaced, and again after
    // it in case a view was filled meanwhile.
    touchViews();
    TFarmObject::ReadStream2(s);
    touchViews();
}

char TContractLists::ReadJSON(MemoryStream& s) {
    touchViews();
    const char end = TFarmObject::ReadJSON(s);
    touchViews();
    return end;
}

void TContractLists::WriteStream(MemoryStream& s) {
    // The order is the file layout and must match ReadStream; FNotUsed is written to hold its
    // place between the lists.
    for (TContractList* list : {FByAge.get(), FNotUsed.get(), FByDMAge.get(), FByWeightGain.get(),
                                FByDMMonth.get(), FByMonth.get()})
        list->WriteStream(s);
}

void TContractLists::ReadStream(MemoryStream& s) {
    touchViews();
    FByAge->ReadStream(s);
    FNotUsed->ReadStream(s);
    FByDMAge->ReadStream(s);
    FByWeightGain->ReadStream(s);
    // Older files end before the two monthly lists, so reading on would consume bytes that belong
    // to whatever follows. Those lists then keep their present contents.
    if (ReadFileVersion() >= 6306) {
        FByDMMonth->ReadStream(s);
        FByMonth->ReadStream(s);
    }
    touchViews();
}

}  // namespace verdane
