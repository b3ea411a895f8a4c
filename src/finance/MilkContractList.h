#pragma once

#include "Common/FarmObject.h"
#include "finance/MilkPriceType.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TMilkContract;

// The farm's milk contracts (its child "MilkContracts"); owns them. Every change of a contract
// or of anything in it touches the farm's financial results.
class TMilkContractList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMilkContractList(TUndoObject* parent);

    TMilkContract* GetContract(int i) const;

    // A new contract of the kind named by the list's unique name for its stem ("Fonterra 1",
    // "Simple 1", "Brazil 1", "Open Country 1").
    TMilkContract* AddFonterraContract();
    TMilkContract* AddSimpleContract();
    TMilkContract* AddBrazilContract();
    TMilkContract* AddOpenCountryContract();
    // "Fonterra" (automatic, the eight built-in seasons) and "Simple 1" (one season at 6).
    void AddDefaultContracts();
    // The first contract of that exact name and kind, else a new one: at the front for an
    // automatic contract, at the end otherwise.
    TMilkContract* FindOrCreateByName(std::string_view name, TMilkPriceType pricing);
    // The first automatic contract; nullptr when there is none.
    TMilkContract* AutoFonterra() const;

    // Turns the one season list of files from 6325 to 6353 into contracts and gives every
    // enterprise of the farm one of them.
    void ReadAndOrganisePriceYears(MemoryStream& s);
    // Copies the seasons of the source's hand-priced contracts into the automatic contract,
    // overwriting seasons of the same year; one change follows.
    void UpdateFrom(const TMilkContractList& source);
    // Hand-priced contracts whose names lack "Custom" are renamed "Custom " and their name.
    void UpdateNames();

    void Change() override;
    // From file version 6354 the list of contracts; from 6325 the older season list, organised.
    void ReadStream(MemoryStream& s) override;

protected:
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    TMilkContract* addContract(TMilkPriceType pricing, std::string_view stem);
};

}  // namespace verdane
