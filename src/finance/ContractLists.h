#pragma once

#include "Common/FarmObject.h"
#include "finance/ContractDisplayList.h"
#include "finance/ContractList.h"

#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TAgewiseContract;

// The farm's grazing and dry-matter contracts (farm child "Contracts"): one owning list per kind,
// the retired NotUsed list that only the legacy form keeps, and the sorted Grazing and DryMatter
// views, rebuilt after any change. A change reaching it touches the farm's financial results.
class TContractLists : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TContractLists(TUndoObject* parent);
    ~TContractLists() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TContractList& ByAge() const { return *FByAge; }
    TContractList& ByDMAge() const { return *FByDMAge; }
    TContractList& NotUsed() const { return *FNotUsed; }
    TContractList& ByWeightGain() const { return *FByWeightGain; }
    TContractList& ByDMMonth() const { return *FByDMMonth; }
    TContractList& ByMonth() const { return *FByMonth; }
    // The list of a kind; nullptr for ctNotUsed and values outside the enumeration.
    TContractList* ListOfType(TContractType type) const;

    // Empties the five kind lists; NotUsed is left as it is.
    void Clear();
    // "None", then ByAge, ByDMAge, ByWeightGain, ByDMMonth and ByMonth, each in its own order.
    void FillItemList(ContractItems& items) const;
    // The first contract of that exact name, searching ByAge, ByMonth, ByWeightGain, ByDMAge,
    // ByDMMonth; nullptr when absent.
    TContract* FindByName(std::string_view name) const;
    // The contract of this farm of the kind and exact name of another farm's contract.
    TContract* FindLike(const TContract* contract) const;
    // The first by-age grazing contract charging the price in every band, else a new one named
    // "Fixed $0.00 / week" by the price.
    TAgewiseContract* FindOrCreateFixedPriceGrazingContract(float price);
    // 0 ByAge, 1 ByMonth, 2 ByWeightGain, 3 ByDMAge, 4 ByDMMonth; nullptr otherwise.
    TContractList* GetListByIndex(int index) const;
    // ByAge and ByMonth, or ByDMAge and ByDMMonth, sorted by name; rebuilt when not intact.
    TContractDisplayList& Grazing();
    TContractDisplayList& DryMatter();
    // The base without its trailing blanks and digits, then " 1", " 2", ...: the first that no
    // contract of either list is named.
    static std::string UniqueName2(std::string_view base, const TContractList& list1,
                                   const TContractList& list2);
    // The built-in contracts, entered in New Zealand dollars whatever the display currency.
    void AddDefaultContracts();

    // Touches the farm's financial results (unless the farm is being read), passes the change on
    // and leaves both views not intact.
    void Change() override;
    void Undo(double backTo) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // ByAge, NotUsed, ByDMAge, ByWeightGain, then ByDMMonth and ByMonth (read from files of 6306
    // on); no name.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    void touchViews();
    static void fillView(TContractDisplayList& view, const TContractList& first,
                         const TContractList& second);

    std::unique_ptr<TContractList> FByAge;
    std::unique_ptr<TContractList> FByDMAge;
    std::unique_ptr<TContractList> FNotUsed;
    std::unique_ptr<TContractList> FByWeightGain;
    std::unique_ptr<TContractList> FByDMMonth;
    std::unique_ptr<TContractList> FByMonth;
    TContractDisplayList FGrazing;
    TContractDisplayList FDryMatter;
};

}  // namespace verdane
