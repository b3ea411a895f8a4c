#pragma once

#include "controls/model/PopupMenuModel.h"
#include "shell/FrameList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace verdane {

class TMilkContract;
class TMilkContractList;
class TMilkPriceYearList;
enum class TMilkPriceType : std::uint8_t;

// The farm's milk contracts as a list, with the selected contract's seasons beside it. New
// contracts are made by kind from the New button's drop-down and the item menu; the Open Country
// kind is offered only while its session switch is on. The automatic contract and contracts in
// use cannot be deleted; a copy of the automatic contract is an ordinary one. The list and the
// contracts are the farm's; the menus are the view's.
class TFrameMilkContracts : public TFrameList {
public:
    TFrameMilkContracts();
    ~TFrameMilkContracts() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The New button's drop-down: "Simple", "Fonterra", "Open Country".
    PopupMenuModel& mnuNew() { return m_mnuNew; }

    // Each makes a contract of its kind, despite the names.
    void NewSimpleSeason();
    void NewFonterraSeason();
    void NewOpenCountrySeason();

    TStoreList* GetList() override;
    void FillMenu() override;
    void DuplicateItem() override;
    void EnableButtons() override;
    // The list's refresh, then the currency notice.
    void Refresh() override;

private:
    TMilkContractList* contracts() const;
    // Entry "Add" "Milk Contract", a farm snapshot, the stem's first free name, the kind set
    // before the first season is added.
    void newContract(TMilkPriceType kind);

    PopupMenuModel m_mnuNew;
};

// One contract's price seasons, sorted by year and shown by their season names, with the
// editor of the selected season's kind beside them and the contract's name in the tool bar.
// Nothing of the automatic contract can be changed here, nor anything while the page is locked.
class TFrameMilkPrices : public TFrameList {
public:
    TFrameMilkPrices();
    ~TFrameMilkPrices() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TMilkContract* Contract() const;
    // "Contract Name".
    const std::string& ContractNameCaption() const { return m_contractNameCaption; }
    const std::string& edtContractNameText() const { return m_contractName; }
    bool edtContractNameReadOnly() const { return m_isContractNameReadOnly; }

    // Stores the text as the contract's name.
    void edtContractNameValidate(const std::string& text);
    // What the widget types into the name, kept until validated: a tidy-up stores it.
    void ContractNameTyped(const std::string& text);

    TStoreList* GetList() override;
    // Entry "Add" "Milk Price Season", a farm snapshot, the stored name "Season" (then
    // "Season 2" ...), and a season of the contract's kind.
    void AddItem() override;
    // Sorted by year after a financial run, so the in-use marks are current.
    void FillMenu() override;
    // The editor of the season's kind, kept while the kind stays; none for a Brazil season.
    void ShowSubFrame() override;
    void EnableButtons() override;
    void Refresh() override;
    // A name typed and not yet validated is stored.
    void TidyUp() override;

private:
    TMilkPriceYearList* seasons() const;
    // The contract is the automatic one, or the page is locked.
    bool isFixed() const;

    std::string m_contractNameCaption = "Contract Name";
    std::string m_contractName;
    bool m_isContractNameReadOnly = false;
    std::optional<std::string> m_typedName;
};

}  // namespace verdane
