/*
 * Runs the list of a farm's contracts, which are stored in five lists, one per kind, but shown as
 * one. UpdateDisplayList joins the five into FDisplayList, and the menu, the default selection and
 * deletion work from that joined list. Commands that add or remove a contract change the stored
 * list, move FSubObject and clear FDisplayListIntact, so that the next reader rebuilds the joined
 * list. Each of them takes a farm snapshot and writes an undo-log entry before it touches a list,
 * and does nothing while the view is locked.
 */
#include "screens/23-financial/FrameContracts.h"

#include "Common/CurrencyExchange.h"
#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "finance/Contract.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "screens/23-financial/FrameContract.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameContracts::Class() {
    return DeclareFrameDisplayClass<TFrameContracts>("TFrameContracts", TFrameList::Class(),
                                                     {"Contracts", {}, 239});
}

namespace {

constexpr int ContractListImage = 11;
// The number of lists read through GetListByIndex; the table of kinds and the array of handlers
// are both sized by it.
constexpr int ContractListCount = 5;

// The kinds by list index: the drop-down's word, the item menu's caption, the undo-log element.
struct ContractKindCommand {
    const char* word;
    const char* menuCaption;
    const char* element;
};

// The order is that of GetListByIndex and has to agree with the handlers in the constructor and
// the switch in newContract: entry 2 is weight gain in all of them.
constexpr std::array<ContractKindCommand, ContractListCount> ContractKindCommands = {{
    {"Grazing (by age)", "New Grazing Contract (by age)", "Grazing Contract (by age)"},
    {"Grazing (by month)", "New Grazing Contract (by month)", "Grazing Contract (by month)"},
    {"Weight Gain", "New Weight Gain Contract", "Weight Gain Contract"},
    {"DM Eaten (by age)", "New DM Eaten Contract (by age)", "Dry Matter Age Contract"},
    {"DM Eaten (by month)", "New DM Eaten Contract (by month)", "Dry Matter Month Contract"},
}};

// Finds the entry by its caption because positions in the item menu do not match the kinds: the
// hidden "New" comes first, so kind 0 is entry 1. A caption that is not found changes nothing.
void enableContractCommand(PopupMenuModel& menu, const std::string& caption, bool enabled) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) menu.Item(i).Enabled = enabled;
}

}  // namespace

TFrameContracts::TFrameContracts() {
    FSubFrameClass = &TFrameContract::Class();
    FSubCaption = "Contract";
    FImageIndex = ContractListImage;
    FFinancial = true;
    HideTabs = true;

    // The New button has no action of its own: it opens the five kinds.
    TPanelButton& add = btnNew11();
    add.OnClick = nullptr;
    add.SetArrow(true);
    add.SetArrowStyle(TArrowStyle::asMini);
    add.SetArrowDir(TArrowDir::adDown);
    add.SetArrowPos(TArrowPos::apRight);
    add.SetPopupMenu(&m_mnuNewContract);

    // The item menu; its first entry stays the base's "New", hidden, since the base captions it.
    PopupMenuModel& menu = mnuList();
    menu.Clear();
    menu.Add("New").Visible = false;
    const std::array<void (TFrameContracts::*)(), ContractListCount> handlers = {
        &TFrameContracts::NewAgeContract, &TFrameContracts::NewMonthContract,
        &TFrameContracts::NewWeightGainContract, &TFrameContracts::NewDMAgeContract,
        &TFrameContracts::NewDMMonthContract};
    for (int i = 0; i < ContractListCount; ++i) {
        // Held by value in both lambdas, since the array of handlers ends with the constructor.
        const auto handler = handlers[static_cast<std::size_t>(i)];
        const ContractKindCommand& command = ContractKindCommands[static_cast<std::size_t>(i)];
        // Entries are added in the order of the kinds and nothing else goes into this menu, so
        // EnableButtons can address them by index.
        m_mnuNewContract.Add(command.word).OnClick = [this, handler](const PopupMenuEntry&) {
            (this->*handler)();
        };
        menu.Add(command.menuCaption).OnClick = [this, handler](const PopupMenuEntry&) {
            (this->*handler)();
        };
    }
    menu.Add("-");
    menu.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateItem(); };
    menu.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteItem(); };
}

TFrameContracts::~TFrameContracts() = default;

TContractLists* TFrameContracts::lists() const {
    return Farm() ? &Farm()->Contracts() : nullptr;
}

// The list is found by looking for the contract in each of the five; null without a farm, without
// a contract, or when no list holds it.
TContractList* TFrameContracts::listOf(const TStoreObject* contract) const {
    TContractLists* all = lists();
    if (!all || !contract) return nullptr;
    for (int i = 0; i < ContractListCount; ++i) {
        TContractList* list = all->GetListByIndex(i);
        if (list && list->IndexOf(contract) >= 0) return list;
    }
    return nullptr;
}

// The list of the selected contract, so it changes with the selection; with nothing selected the
// first list stands in.
TStoreList* TFrameContracts::GetList() {
    TContractLists* all = lists();
    if (!all) return nullptr;
    if (TContractList* list = listOf(FSubObject)) return list;
    return all->GetListByIndex(0);
}

void TFrameContracts::UpdateDisplayList() {
    // Rebuilding is skipped until something clears the flag, so callers may ask for the list as
    // often as they like.
    if (FDisplayListIntact) return;
    FDisplayList.clear();
    if (TContractLists* all = lists())
        for (int i = 0; i < ContractListCount; ++i) {
            const TContractList& list = *all->GetListByIndex(i);
            for (int k = 0; k < list.Count(); ++k) FDisplayList.push_back(list.GetContract(k));
        }
    // Set before the selection is checked: GetDefaultItem calls this method again, and with the
    // flag still false the two would call each other without end.
    FDisplayListIntact = true;
    // A selection that has gone from the lists is replaced. Only the pointer is compared, so the
    // old object is not touched even if it no longer exists.
    if (FSubObject &&
        std::find(FDisplayList.begin(), FDisplayList.end(), FSubObject) == FDisplayList.end())
        FSubObject = GetDefaultItem();
}

const std::vector<TContract*>& TFrameContracts::DisplayList() {
    UpdateDisplayList();
    return FDisplayList;
}

// Prefers the first contract in use, then the first of all; null when the farm has none.
TStoreObject* TFrameContracts::GetDefaultItem() {
    UpdateDisplayList();
    for (TContract* contract : FDisplayList)
        if (contract->IsInUse()) return contract;
    return FDisplayList.empty() ? nullptr : FDisplayList.front();
}

void TFrameContracts::FillMenu() {
    FMenu.clear();
    UpdateDisplayList();
    const TContract* previous = nullptr;
    for (TContract* contract : FDisplayList) {
        // A divider goes between neighbours of different groups, none before the first entry.
        // Contracts of groups X, X, Y get a single divider, after the second.
        if (previous && previous->ContractGroup() != contract->ContractGroup()) {
            TListMenuEntry divider;
            divider.Style = TMenuItemStyle::isDivider;
            FMenu.push_back(std::move(divider));
        }
        FMenu.push_back(MenuEntryFor(*contract));
        previous = contract;
    }
    MenuFilled();
}

// The five commands differ only in the index, which picks the list and the name, and in the
// element written to the undo log.
void TFrameContracts::NewAgeContract() {
    newContract(0, ContractKindCommands[0].element);
}

void TFrameContracts::NewMonthContract() {
    newContract(1, ContractKindCommands[1].element);
}

void TFrameContracts::NewWeightGainContract() {
    newContract(2, ContractKindCommands[2].element);
}

void TFrameContracts::NewDMAgeContract() {
    newContract(3, ContractKindCommands[3].element);
}

void TFrameContracts::NewDMMonthContract() {
    newContract(4, ContractKindCommands[4].element);
}

void TFrameContracts::newContract(int listIndex, const std::string& element) {
    TContractLists* all = lists();
    if (!all || Locked()) return;
    TContractList& list = *all->GetListByIndex(listIndex);
    // Logged and saved before the list changes, so the snapshot holds the farm without the new
    // contract.
    UndoLog().Add("Add", element, "");
    Farm()->SaveSnapshot();
    std::string name;
    switch (listIndex) {
        // The two grazing lists are both passed in, so the name is chosen against contracts by age
        // and by month together; the two dry-matter lists are treated the same way. Weight gain
        // checks its own list alone.
        case 0:
            name = TContractLists::UniqueName2("Grazing Contract (by age)", all->ByAge(),
                                               all->ByMonth());
            break;
        case 1:
            name = TContractLists::UniqueName2("Grazing Contract (by month)", all->ByAge(),
                                               all->ByMonth());
            break;
        case 2:
            name = list.UniqueName("LWG Contract ", true);
            break;
        case 3:
            name = TContractLists::UniqueName2("DM Contract (by age)", all->ByDMAge(),
                                               all->ByDMMonth());
            break;
        default:
            name = TContractLists::UniqueName2("DM Contract (by month)", all->ByDMAge(),
                                               all->ByDMMonth());
            break;
    }
    // Added only once the name is settled, so the new contract does not take part in the search
    // for a free name.
    TContract* contract = list.AddItem();
    if (!contract) return;
    contract->SetName(name);
    FSubObject = contract;
    EnableButtons();
    FDisplayListIntact = false;
}

void TFrameContracts::DeleteItem() {
    TContractList* list = listOf(FSubObject);
    // A null selection has no list, so the first test also guards the call to CanDelete.
    if (!list || Locked() || !FSubObject->CanDelete()) return;
    Farm()->SaveSnapshot();
    UndoLog().Add("Delete", FSubObject->Name(), "");
    // The position is looked up in a current list while the contract is still in it; it decides
    // which contract is selected afterwards.
    UpdateDisplayList();
    const auto found = std::find(FDisplayList.begin(), FDisplayList.end(), FSubObject);
    const auto position = static_cast<std::size_t>(found - FDisplayList.begin());
    list->DeleteItem(list->IndexOf(FSubObject));
    // Cleared before the list is rebuilt, so that UpdateDisplayList does not look for the deleted
    // contract and choose a default in its place.
    FSubObject = nullptr;
    FDisplayListIntact = false;
    UpdateDisplayList();
    // The contract that moves up into the gap is selected, or the last one if the end was deleted.
    // From A, B, C, D, deleting B (position 1) selects C; deleting D (position 3) leaves three, so
    // C is selected as the last. With none left the selection stays null.
    if (position < FDisplayList.size())
        FSubObject = FDisplayList[position];
    else if (!FDisplayList.empty())
        FSubObject = FDisplayList.back();
    // The editor lets go of the deleted contract at once.
    ShowSubFrame();
    EnableButtons();
}

void TFrameContracts::DuplicateItem() {
    TContractList* list = listOf(FSubObject);
    if (!list || Locked()) return;
    Farm()->SaveSnapshot();
    UndoLog().Add("Duplicate", FSubObject->Name(), "");
    TContract* copy = list->AddItem();
    if (!copy) return;
    copy->Assign(*FSubObject);
    // Done after Assign, so the ids are initialised on the finished copy and not overwritten by
    // what is assigned.
    TLifetimeID::InitialiseAll(*copy);
    // The copy starts with the name of its source, so it needs one that is free in the list.
    copy->SetName(list->UniqueName(copy->Name(), true));
    FSubObject = copy;
    EnableButtons();
    FDisplayListIntact = false;
}

void TFrameContracts::EnableButtons() {
    // The base goes first, so the state set here for the New button and the entries for the five
    // kinds is the one that holds.
    TFrameList::EnableButtons();
    const bool canAdd = lists() != nullptr && !Locked();
    btnNew11().SetEnabled(canAdd);
    PopupMenuModel& menu = mnuList();
    for (int i = 0; i < ContractListCount; ++i) {
        const ContractKindCommand& command = ContractKindCommands[static_cast<std::size_t>(i)];
        m_mnuNewContract.Item(i).Enabled = canAdd;
        enableContractCommand(menu, command.menuCaption, canAdd);
    }
}

void TFrameContracts::Refresh() {
    // Cleared before the base refreshes, so that whatever it reads is built from the farm's
    // present lists.
    FDisplayListIntact = false;
    TFrameList::Refresh();
    if (Farm()) {
        const std::string warning = Farm()->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
}

}  // namespace verdane
