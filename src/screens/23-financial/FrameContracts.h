#pragma once

#include "controls/model/PopupMenuModel.h"
#include "shell/FrameList.h"

#include <string>
#include <vector>

namespace verdane {

class TContract;
class TContractList;
class TContractLists;

// The farm's grazing and dry-matter contracts of all five kinds in one menu (by age, by month,
// weight gain, dry matter by age, dry matter by month), a divider between the groups, with the
// selected contract's editor beside it. New contracts are made by kind from the New button's
// drop-down and the item menu. The lists and contracts are the farm's; the menus are the view's.
class TFrameContracts : public TFrameList {
public:
    TFrameContracts();
    ~TFrameContracts() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The New button's drop-down: "Grazing (by age)", "Grazing (by month)", "Weight Gain",
    // "DM Eaten (by age)", "DM Eaten (by month)".
    PopupMenuModel& mnuNewContract() { return m_mnuNewContract; }
    // The item menu's popup: the base's hidden "New", the five "New ..." items, "-",
    // "Duplicate", "Delete".
    PopupMenuModel& mnuContract() { return mnuList(); }

    void NewAgeContract();
    void NewMonthContract();
    void NewWeightGainContract();
    void NewDMAgeContract();
    void NewDMMonthContract();

    // The contracts in display order, rebuilt first when not intact.
    const std::vector<TContract*>& DisplayList();
    bool DisplayListIntact() const { return FDisplayListIntact; }
    void UpdateDisplayList();

    // The list that holds the selected contract, else the by-age list: the base keeps its
    // selection and enables New through it.
    TStoreList* GetList() override;
    TStoreObject* GetDefaultItem() override;
    void FillMenu() override;
    void DeleteItem() override;
    void DuplicateItem() override;
    void EnableButtons() override;
    // The list's refresh over a rebuilt display list, then the currency notice.
    void Refresh() override;

private:
    TContractLists* lists() const;
    // The one of the five lists that holds the contract; null when none does.
    TContractList* listOf(const TStoreObject* contract) const;
    // Entry "Add" with the element, a farm snapshot, a contract of the list index named.
    void newContract(int listIndex, const std::string& element);

    std::vector<TContract*> FDisplayList;
    bool FDisplayListIntact = false;
    PopupMenuModel m_mnuNewContract;
};

}  // namespace verdane
