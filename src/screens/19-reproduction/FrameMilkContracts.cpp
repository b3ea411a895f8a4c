/*
 * Runs two nested list pages: a farm's milk contracts, and inside it the price seasons of the
 * selected contract, with an editor chosen by the season's price type. Both build their rows in
 * FillMenu, keep the selection in FSubObject and let the base class show the detail frame. Adding
 * works alike in both: the checks come first, then the undo entry and snapshot, then the change to
 * the list. Contracts with automatic pricing are read-only in the seasons page, while a duplicate
 * of one is turned into an ordinary contract that can be edited.
 */
#include "screens/19-reproduction/FrameMilkContracts.h"

#include "Common/CurrencyExchange.h"
#include "Common/UndoLog.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceType.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "screens/19-reproduction/FrameMilkPriceEditors.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/SessionSwitches.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameMilkContracts::Class() {
    return DeclareFrameDisplayClass<TFrameMilkContracts>("TFrameMilkContracts", TFrameList::Class(),
                                                         {"Milk Prices", "milkprices", 292});
}

const TFrameDisplayClass& TFrameMilkPrices::Class() {
    return DeclareFrameDisplayClass<TFrameMilkPrices>("TFrameMilkPrices", TFrameList::Class(),
                                                      {"Milk Prices", "milkprices"});
}

namespace {

constexpr int ContractImage = 11;
constexpr int AutoContractImage = 14;
constexpr int SeasonImage = 16;

// The kinds a contract can be made of, in the drop-down's order.
struct ContractKindRow {
    TMilkPriceType kind;
    const char* word;
    const char* stem;
    // Offered only while the Open Country switch is on.
    bool isSwitched;
};

// The order matters beyond display: EnableButtons takes the n-th entry of the New drop-down to be
// the n-th row here. The word also forms the item menu's "New ..." captions, and the stem is what
// UniqueName builds a contract's name from.
constexpr std::array<ContractKindRow, 3> ContractKindRows = {{
    {TMilkPriceType::mpSimple, "Simple", "Simple ", false},
    {TMilkPriceType::mpFonterra, "Fonterra", "Fonterra ", false},
    {TMilkPriceType::mpOpenCountry, "Open Country", "Open Country ", true},
}};

// Entries are found by caption because their positions in the item menu are shifted by the hidden
// first entry. A caption that is not there changes nothing.
void enableContractEntry(PopupMenuModel& menu, const std::string& caption, bool enabled) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) menu.Item(i).Enabled = enabled;
}

void showContractEntry(PopupMenuModel& menu, const std::string& caption, bool visible) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) menu.Item(i).Visible = visible;
}

// The editor class of a season's kind; null for a kind without one (Brazil).
const TFrameDisplayClass* seasonEditorClass(TMilkPriceType type) {
    // The automatic type shares the editor of its ordinary counterpart; the seasons page tells
    // them apart by isFixed, not by the editor.
    switch (type) {
        case TMilkPriceType::mpFonterra:
        case TMilkPriceType::mpAutoFonterra:
            return &TFrameMilkPriceFonterra::Class();
        case TMilkPriceType::mpSimple:
            return &TFrameMilkPriceSimple::Class();
        case TMilkPriceType::mpOpenCountry:
            return &TFrameMilkPriceOpenCountry::Class();
        case TMilkPriceType::mpBrazil:
            break;
    }
    return nullptr;
}

}  // namespace

// ---- Contracts ----

TFrameMilkContracts::TFrameMilkContracts() {
    FSubFrameClass = &TFrameMilkPrices::Class();
    FSubCaption = "Milk Contract";
    FImageIndex = ContractImage;
    FFinancial = true;
    HideTabs = true;

    // The New button has no action of its own: it opens the kinds.
    TPanelButton& add = btnNew11();
    add.OnClick = nullptr;
    add.SetArrow(true);
    add.SetArrowStyle(TArrowStyle::asMini);
    add.SetArrowDir(TArrowDir::adDown);
    add.SetArrowPos(TArrowPos::apRight);
    add.SetPopupMenu(&m_mnuNew);
    btnDuplicate11().SetCaption("Duplicate Contract");
    btnDelete11().SetCaption("Delete Contract");

    // The item menu. Its first entry stays the base's "New", hidden: the base captions it.
    PopupMenuModel& menu = mnuList();
    menu.Clear();
    menu.Add("New").Visible = false;
    for (const ContractKindRow& row : ContractKindRows) {
        // Each handler captures its own copy of the kind, so the drop-down and the item menu both
        // end in newContract with the right one.
        const TMilkPriceType kind = row.kind;
        m_mnuNew.Add(row.word).OnClick = [this, kind](const PopupMenuEntry&) { newContract(kind); };
        menu.Add(std::string("New ") + row.word).OnClick = [this, kind](const PopupMenuEntry&) {
            newContract(kind);
        };
    }
    menu.Add("-");
    menu.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateItem(); };
    menu.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteItem(); };
}

TFrameMilkContracts::~TFrameMilkContracts() = default;

// Null without a farm; newContract, FillMenu and EnableButtons each test for that.
TMilkContractList* TFrameMilkContracts::contracts() const {
    return Farm() ? &Farm()->MilkContracts() : nullptr;
}

TStoreList* TFrameMilkContracts::GetList() {
    return contracts();
}

void TFrameMilkContracts::NewSimpleSeason() {
    newContract(TMilkPriceType::mpSimple);
}

void TFrameMilkContracts::NewFonterraSeason() {
    newContract(TMilkPriceType::mpFonterra);
}

void TFrameMilkContracts::NewOpenCountrySeason() {
    newContract(TMilkPriceType::mpOpenCountry);
}

// A refused call returns before the undo log is touched, so it leaves no entry behind. The
// snapshot is taken before the list changes, and the name is chosen while the new contract is not
// yet among those it must differ from. The contract becomes the selected one and gets a first
// season.
void TFrameMilkContracts::newContract(TMilkPriceType kind) {
    TMilkContractList* list = contracts();
    if (!list || !Farm() || Locked()) return;
    const ContractKindRow* row = nullptr;
    for (const ContractKindRow& candidate : ContractKindRows)
        if (candidate.kind == kind) row = &candidate;
    // The switch is tested here as well as in the menus, because NewOpenCountrySeason can be
    // called without going through a menu.
    if (!row || (row->isSwitched && !OpenCountrySwitch())) return;
    UndoLog().Add("Add", "Milk Contract", "");
    Farm()->SaveSnapshot();
    const std::string name = list->UniqueName(row->stem);
    auto* contract = dynamic_cast<TMilkContract*>(list->AddItem());
    if (!contract) return;
    FSubObject = contract;
    contract->SetName(name);
    // The season list takes its class from the kind when first used.
    contract->SetPricing(kind);
    if (TMilkPriceYearList* years = contract->Years()) years->AddYear();
    EnableButtons();
}

// The base makes the copy and selects it. If the selection is still the original, nothing was
// copied, and stopping there keeps the original's pricing from being changed. A copy of an
// automatic contract gets the ordinary pricing, which isFixed lets the user edit.
void TFrameMilkContracts::DuplicateItem() {
    TStoreObject* const original = SubObject();
    TFrameList::DuplicateItem();
    if (SubObject() == original) return;
    if (auto* copy = dynamic_cast<TMilkContract*>(SubObject());
        copy && copy->Pricing() == TMilkPriceType::mpAutoFonterra)
        copy->SetPricing(TMilkPriceType::mpFonterra);
}

void TFrameMilkContracts::FillMenu() {
    FMenu.clear();
    if (TMilkContractList* list = contracts())
        for (int i = 0; i < list->Count(); ++i) {
            TMilkContract& contract = *list->GetContract(i);
            TListMenuEntry entry = MenuEntryFor(contract);
            entry.Caption = contract.Caption();
            // Replaces the image the base gave the entry, so automatic contracts can be told apart
            // in the list.
            if (contract.Pricing() == TMilkPriceType::mpAutoFonterra)
                entry.ImageIndex = AutoContractImage;
            FMenu.push_back(std::move(entry));
        }
    MenuFilled();
}

// Locking disables the kinds, while the switch hides its kind altogether; the two are set
// independently for the drop-down and for the matching item menu entries.
void TFrameMilkContracts::EnableButtons() {
    TFrameList::EnableButtons();
    const bool canAdd = contracts() != nullptr && !Locked();
    const bool isSwitchOn = OpenCountrySwitch();
    PopupMenuModel& menu = mnuList();
    for (int i = 0; i < m_mnuNew.Count(); ++i) {
        // Relies on the constructor having added one drop-down entry per row, in table order.
        const ContractKindRow& row = ContractKindRows[static_cast<std::size_t>(i)];
        const bool visible = !row.isSwitched || isSwitchOn;
        m_mnuNew.Item(i).Enabled = canAdd;
        m_mnuNew.Item(i).Visible = visible;
        // Must be the same text as the constructor gives the entry, or the search by caption will
        // not find it.
        const std::string caption = std::string("New ") + row.word;
        enableContractEntry(menu, caption, canAdd);
        showContractEntry(menu, caption, visible);
    }
}

// The exchange warning is given after the base has refreshed the page, and only if there is a text
// to show.
void TFrameMilkContracts::Refresh() {
    TFrameList::Refresh();
    if (Farm()) {
        const std::string warning = Farm()->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
}

// ---- Seasons ----

TFrameMilkPrices::TFrameMilkPrices() {
    FSubFrameClass = &TFrameMilkPriceSimple::Class();
    FSubCaption = "Season";
    FImageIndex = SeasonImage;
    HideTabs = true;
    btnDuplicate11().SetCaption("Duplicate Season");
    btnDelete11().SetCaption("Delete Season");
    // The base's list menu without its "Rename".
    PopupMenuModel& menu = mnuList();
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == "Rename") menu.Item(i).Visible = false;
}

TFrameMilkPrices::~TFrameMilkPrices() = default;

// Null when the selected object is not a contract; the season list is then null too and the page
// counts as fixed.
TMilkContract* TFrameMilkPrices::Contract() const {
    return dynamic_cast<TMilkContract*>(SelObject());
}

TMilkPriceYearList* TFrameMilkPrices::seasons() const {
    TMilkContract* contract = Contract();
    return contract ? contract->Years() : nullptr;
}

TStoreList* TFrameMilkPrices::GetList() {
    return seasons();
}

// The common test for editing: AddItem, EnableButtons and the contract name all go by it. A
// missing contract counts as fixed, so nothing can be added to it.
bool TFrameMilkPrices::isFixed() const {
    const TMilkContract* contract = Contract();
    return Locked() || !contract || contract->Pricing() == TMilkPriceType::mpAutoFonterra;
}

// Same order as for a contract: checks, undo entry, snapshot, then the name before the season
// joins the list.
void TFrameMilkPrices::AddItem() {
    TMilkPriceYearList* list = seasons();
    if (!list || !Farm() || isFixed()) return;
    UndoLog().Add("Add", "Milk Price Season", "");
    Farm()->SaveSnapshot();
    const std::string name = list->UniqueName("Season ", true);
    TMilkPriceYear* season = list->AddYear();
    season->SetName(name);
    FSubObject = season;
    EnableButtons();
}

void TFrameMilkPrices::FillMenu() {
    FMenu.clear();
    if (TMilkPriceYearList* list = seasons()) {
        // Sorted before the entries are made, so that the rows follow the years. It is the list
        // itself that is put in order, not a copy.
        list->SortByYear();
        if (Farm()) Farm()->Plan()->FinancialPeriods().ForceRun(false);
        for (int i = 0; i < list->Count(); ++i) FMenu.push_back(MenuEntryFor(*list->GetSeason(i)));
    }
    MenuFilled();
}

// Picks the editor by the selected season's price type before the base shows it. Going from one
// season to another of the same editor class keeps the frame; a different class needs the old
// frame removed first, as FSubFrameClass only says what to create next.
void TFrameMilkPrices::ShowSubFrame() {
    auto* season = dynamic_cast<TMilkPriceYear*>(FSubObject);
    if (!season) return TFrameList::ShowSubFrame();
    const TFrameDisplayClass* editorClass = seasonEditorClass(season->PriceType());
    // Classes are compared by address. With a null editorClass any existing frame differs, so it
    // is removed as well.
    if (FFrame && &FFrame->ClassType() != editorClass) {
        // The base frees the editor while nothing is selected.
        FSubObject = nullptr;
        TFrameList::ShowSubFrame();
        // The selection is put back at once, since the second call below has to show this season.
        FSubObject = season;
    }
    // A Brazil season has no editor: the detail area shows empty.
    FSubFrameClass = editorClass;
    TFrameList::ShowSubFrame();
}

// The base decides first, and this only takes away: on a fixed page the buttons and all menu
// entries end up disabled, on any other the base's choice stands.
void TFrameMilkPrices::EnableButtons() {
    TFrameList::EnableButtons();
    if (!isFixed()) return;
    btnNew11().SetEnabled(false);
    btnDuplicate11().SetEnabled(false);
    btnDelete11().SetEnabled(false);
    PopupMenuModel& menu = mnuList();
    for (int i = 0; i < menu.Count(); ++i) menu.Item(i).Enabled = false;
}

void TFrameMilkPrices::Refresh() {
    TFrameList::Refresh();
    Title().SetPageName("");
    const TMilkContract* contract = Contract();
    m_contractName = contract ? contract->Name() : std::string();
    m_isContractNameReadOnly = isFixed();
    // Text typed but not yet validated is dropped, so that TidyUp cannot store it in the contract
    // selected now.
    m_typedName.reset();
    EnableButtons();
}

// Only holds the text; the contract changes in edtContractNameValidate, or in TidyUp if the page
// is left before that.
void TFrameMilkPrices::ContractNameTyped(const std::string& text) {
    m_typedName = text;
}

// The held text is cleared first, so TidyUp does not store it a second time. The name is then read
// back from the contract, so the box shows what the contract really holds.
void TFrameMilkPrices::edtContractNameValidate(const std::string& text) {
    m_typedName.reset();
    TMilkContract* contract = Contract();
    if (!contract || m_isContractNameReadOnly) return;
    contract->SetName(text);
    m_contractName = contract->Name();
}

// A name still being typed is stored before the base tidies up, so leaving the page does not lose
// it.
void TFrameMilkPrices::TidyUp() {
    if (m_typedName) edtContractNameValidate(*m_typedName);
    TFrameList::TidyUp();
}

}  // namespace verdane
