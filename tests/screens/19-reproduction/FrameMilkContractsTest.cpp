// The milk contracts page and a contract's seasons page headless, on the standard farm System 2:
// new contracts by kind, the copy of the automatic contract, the Open Country switch, what may be
// deleted, the seasons sorted and named by their contract, the editor chosen by the season's kind,
// and the page's reach from a farm's menu.
#include "screens/19-reproduction/FrameMilkContracts.h"

#include "Common/CurrencyExchange.h"
#include "MilkPriceScreenTestSupport.h"
#include "controls/model/PanelButton.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "finance/MilkPriceType.h"
#include "screens/19-reproduction/FrameMilkPriceEditors.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Compares the caption exactly and ignores Visible, so a hidden entry is found too. Returns a
// pointer into the menu itself, or null when nothing matches.
const PopupMenuEntry* entryOf(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return &menu.Item(i);
    return nullptr;
}

// Clicks the first entry with this exact caption, whether or not it is visible or enabled.
// Returning from inside the loop matters: a click can change the menu, so nothing reads it again
// afterwards. A missing caption is a non-fatal failure, and the test goes on.
void choose(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return menu.Click(i);
    ADD_FAILURE() << "no entry " << caption;
}

// Keeps the menu's own order, so comparing the result checks the order as well as the entries. A
// separator counts as an entry with the caption "-".
std::vector<std::string> visibleCaptions(PopupMenuModel& menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Visible) captions.push_back(menu.Item(i).Caption);
    return captions;
}

std::vector<std::string> menuCaptions(const TFrameList& view) {
    std::vector<std::string> captions;
    for (const TListMenuEntry& entry : view.Menu()) captions.push_back(entry.Caption);
    return captions;
}

// Finds the entry by the object's address, not by its caption, so two items of the same name stay
// distinct. An object that is not listed records a failure and leaves the selection as it was.
void select(TFrameList& view, const TStoreObject& item) {
    for (const TListMenuEntry& entry : view.Menu())
        if (entry.Item == &item) return view.SelectItem(entry);
    ADD_FAILURE() << "not listed: " << item.Name();
}

// Opens the contracts page on a farm and reaches the seasons page nested in it. The view is a
// member of this class while the farm comes from the base, so the view is destroyed first.
class MilkContractsPage : public MilkPriceFarmTest {
protected:
    // A destructor's body runs before the members and the base go, so the view is tidied up while
    // its farm still exists. That matters because TidyUp can store a name still being typed. A
    // test that has called TidyUp itself gets a second call here.
    ~MilkContractsPage() override { view.TidyUp(); }
    // The log is cleared after the farm is selected, so the entries a test finds in it come from
    // the test's own actions.
    void open(TFarm& farm) {
        view.SetSelObject(&farm);
        UndoLog().Clear();
    }
    // Null when the contracts page has no sub frame or one of another type. Ask again after a
    // selection or a Refresh instead of keeping the pointer, because another frame may have taken
    // its place.
    TFrameMilkPrices* seasonsPage() const {
        return dynamic_cast<TFrameMilkPrices*>(view.SubFrame());
    }
    // The contract an enterprise of the working plan supplies.
    TMilkContract* contractInUse() {
        TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            if (TMilkContract* contract = enterprises.GetEnterprise(e)->MilkContract())
                return contract;
        return nullptr;
    }

    TFrameMilkContracts view;
};

TEST_F(MilkContractsPage,
       NewContractsOfAFarmWithoutAnyTakeTheKindsStemAndOneSeasonOfTheClocksYear) {
    TFarm& bare = *m_root.AddFarm();
    ASSERT_EQ(bare.MilkContracts().Count(), 0);
    open(bare);
    EXPECT_EQ(visibleCaptions(view.mnuNew()), (std::vector<std::string>{"Simple", "Fonterra"}));

    struct Row {
        const char* command;
        const char* name;
        TMilkPriceType kind;
    };
    // The rows build on each other, as the contracts stay on the farm. Numbers run per kind: the
    // third contract made is "Fonterra 1", not "Fonterra 3".
    const Row rows[] = {{"Simple", "Simple 1", TMilkPriceType::mpSimple},
                        {"Simple", "Simple 2", TMilkPriceType::mpSimple},
                        {"Fonterra", "Fonterra 1", TMilkPriceType::mpFonterra}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The command adds the contract and also selects it, which is why SubObject gives the new
        // one without a search of the list.
        choose(view.mnuNew(), row.command);
        auto* contract = dynamic_cast<TMilkContract*>(view.SubObject());
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->Name(), row.name);
        EXPECT_EQ(contract->Pricing(), row.kind);
        ASSERT_EQ(contract->Years()->Count(), 1);
        const TMilkPriceYear& season = *contract->Years()->GetSeason(0);
        EXPECT_EQ(season.PriceType(), row.kind);
        EXPECT_EQ(season.Year(), 2021);
        EXPECT_FLOAT_EQ(season.DairyNZLevy(), 0.036f);
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Milk Contract");
    }
    // The expected order is that of creation; sorted by caption, "Fonterra 1" would come first.
    view.Refresh();
    EXPECT_EQ(menuCaptions(view), (std::vector<std::string>{"Simple 1", "Simple 2", "Fonterra 1"}));

    // Each new contract goes with one undo.
    bare.Undo(lastEntryBegan());
    EXPECT_EQ(bare.MilkContracts().Count(), 2);
}

TEST_F(MilkContractsPage, TheMenuCaptionsTheAutomaticContractAndMarksTheContractInUse) {
    open(m_farm);
    TMilkContract* automatic = contracts().AutoFonterra();
    TMilkContract* used = contractInUse();
    ASSERT_NE(automatic, nullptr);
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(view.Title().PageName(), "Milk Prices");
    EXPECT_TRUE(view.FFinancial);
    EXPECT_EQ(view.btnNew11().Caption(), "New Milk Contract");
    EXPECT_EQ(view.btnDuplicate11().Caption(), "Duplicate Contract");
    EXPECT_EQ(view.btnDelete11().Caption(), "Delete Contract");
    // Without this size check the loop below would pass on an empty or partial menu.
    ASSERT_EQ(view.Menu().size(), static_cast<std::size_t>(contracts().Count()));
    for (const TListMenuEntry& entry : view.Menu()) {
        auto* contract = dynamic_cast<TMilkContract*>(entry.Item);
        ASSERT_NE(contract, nullptr);
        SCOPED_TRACE(contract->Name());
        const bool isAuto = contract == automatic;
        EXPECT_EQ(entry.Caption, isAuto ? "Auto " + contract->Name() : contract->Name());
        EXPECT_EQ(entry.ImageIndex, isAuto ? 14 : 11);
        EXPECT_EQ(entry.Bold, contract->IsInUse());
    }
    // The loop just compares Bold with IsInUse, so this line pins the true case for a contract
    // that an enterprise does supply.
    EXPECT_TRUE(used->IsInUse());
}

TEST_F(MilkContractsPage, NeitherTheContractInUseNorTheAutomaticOneCanBeDeleted) {
    open(m_farm);
    TMilkContract& spare = addContract(TMilkPriceType::mpSimple);
    view.Refresh();
    struct Row {
        const char* name;
        TMilkContract* contract;
        bool deletable;
    };
    // The spare contract must stay last: the loop leaves the last row selected, and DeleteItem
    // below acts on that selection.
    const Row rows[] = {{"in use", contractInUse(), false},
                        {"automatic", contracts().AutoFonterra(), false},
                        {"spare", &spare, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.contract, nullptr);
        select(view, *row.contract);
        EXPECT_EQ(view.btnDelete11().Enabled(), row.deletable);
        EXPECT_EQ(entryOf(view.mnuList(), "Delete")->Enabled, row.deletable);
        EXPECT_TRUE(entryOf(view.mnuList(), "Duplicate")->Enabled);
    }
    const int count = contracts().Count();
    view.DeleteItem();
    EXPECT_EQ(contracts().Count(), count - 1);
    // The count alone would also fall if a different contract had been removed.
    EXPECT_EQ(contracts().IndexOf(&spare), -1);
    m_farm.Undo(lastEntryBegan());
    EXPECT_EQ(contracts().Count(), count);

    view.SetLocked(true);
    EXPECT_FALSE(view.btnDuplicate11().Enabled());
    EXPECT_FALSE(entryOf(view.mnuList(), "New Simple")->Enabled);
    EXPECT_FALSE(view.mnuNew().Item(0).Enabled);
}

TEST_F(MilkContractsPage, ACopyOfTheAutomaticContractIsAnOrdinaryEditableOne) {
    open(m_farm);
    TMilkContract* automatic = contracts().AutoFonterra();
    ASSERT_NE(automatic, nullptr);
    select(view, *automatic);
    // The automatic contract's seasons are fixed.
    TFrameMilkPrices* seasons = seasonsPage();
    ASSERT_NE(seasons, nullptr);
    EXPECT_TRUE(seasons->edtContractNameReadOnly());
    EXPECT_FALSE(seasons->btnNew11().Enabled());
    auto* editor = dynamic_cast<TFrameMilkPriceFonterra*>(seasons->SubFrame());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->CanEdit());

    const int count = contracts().Count();
    choose(view.mnuList(), "Duplicate");
    auto* copy = dynamic_cast<TMilkContract*>(view.SubObject());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, automatic);
    EXPECT_EQ(copy->Pricing(), TMilkPriceType::mpFonterra);
    // With position 0, rfind can match only at the start, so npos means that the caption does not
    // begin with "Auto "; the same letters later in the name would not matter.
    EXPECT_EQ(copy->Caption().rfind("Auto ", 0), std::string::npos);
    EXPECT_EQ(copy->Years()->Count(), automatic->Years()->Count());
    // The frame and editor pointers taken for the automatic contract are not reused. Both are
    // fetched again after the refresh, so the checks read what the page shows for the copy.
    view.Refresh();
    seasons = seasonsPage();
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->Contract(), copy);
    EXPECT_FALSE(seasons->edtContractNameReadOnly());
    EXPECT_TRUE(seasons->btnNew11().Enabled());
    editor = dynamic_cast<TFrameMilkPriceFonterra*>(seasons->SubFrame());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->CanEdit());
    EXPECT_FALSE(editor->edtLevy().ReadOnly);

    m_farm.Undo(lastEntryBegan());
    EXPECT_EQ(contracts().Count(), count);
}

TEST_F(MilkContractsPage, OpenCountryIsOfferedOnlyWhileItsSwitchIsOn) {
    open(m_farm);
    EXPECT_FALSE(OpenCountrySwitch());
    EXPECT_EQ(visibleCaptions(view.mnuNew()), (std::vector<std::string>{"Simple", "Fonterra"}));
    EXPECT_EQ(visibleCaptions(view.mnuList()),
              (std::vector<std::string>{"New Simple", "New Fonterra", "-", "Duplicate", "Delete"}));
    const int count = contracts().Count();
    // Calls the command directly, past the hidden menu entry: while the switch is off, the command
    // itself must add nothing either.
    view.NewOpenCountrySeason();
    EXPECT_EQ(contracts().Count(), count);

    SetOpenCountrySwitch(true);
    view.Refresh();
    EXPECT_EQ(visibleCaptions(view.mnuNew()),
              (std::vector<std::string>{"Simple", "Fonterra", "Open Country"}));
    EXPECT_EQ(visibleCaptions(view.mnuList()),
              (std::vector<std::string>{"New Simple", "New Fonterra", "New Open Country", "-",
                                        "Duplicate", "Delete"}));
    choose(view.mnuList(), "New Open Country");
    auto* contract = dynamic_cast<TMilkContract*>(view.SubObject());
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->Name(), "Open Country 1");
    EXPECT_EQ(contract->Years()->GetSeason(0)->PriceType(), TMilkPriceType::mpOpenCountry);
}

TEST_F(MilkContractsPage, ShowsTheCurrencyNoticeWhenPricesAreEditedInAnotherCurrency) {
    open(m_farm);
    EXPECT_EQ(view.PanelWarning().Count(), 0);
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    view.Refresh();
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
              "NB. To edit prices, first set currency to USD.");
}

// ---- The seasons page ----

class SeasonsPage : public MilkContractsPage {
protected:
    // The contract is added before the page opens, so that the list already holds it when select
    // looks for it. The base class is complete by then, so its addContract can be called in the
    // initialiser.
    SeasonsPage() : contract(addContract(TMilkPriceType::mpFonterra)) {
        open(m_farm);
        select(view, contract);
    }
    // Looks the page up on each call, so it follows a replaced frame. A seasons page must be
    // showing, as the pointer is dereferenced.
    TFrameMilkPrices& seasons() { return *seasonsPage(); }

    TMilkContract& contract;
};

TEST_F(SeasonsPage, SeasonsListByYearUnderTheirContractsName) {
    // Added out of order, so that a list in order of creation would fail. A season is captioned
    // from its starting year: 2019 gives "2019-20".
    addSeason(contract, 2021);
    addSeason(contract, 2019);
    addSeason(contract, 2020);
    ASSERT_NE(seasonsPage(), nullptr);
    seasons().Refresh();
    EXPECT_EQ(seasons().Title().PageName(), "");
    EXPECT_EQ(seasons().edtContractNameText(), "Fonterra 1");
    EXPECT_EQ(seasons().btnDuplicate11().Caption(), "Duplicate Season");
    EXPECT_EQ(seasons().btnNew11().Caption(), "New Season");
    EXPECT_EQ(menuCaptions(seasons()),
              (std::vector<std::string>{"Fonterra 1 2019-20", "Fonterra 1 2020-21",
                                        "Fonterra 1 2021-22"}));
    for (const TListMenuEntry& entry : seasons().Menu()) EXPECT_EQ(entry.ImageIndex, 16);

    seasons().edtContractNameValidate("North Supply");
    EXPECT_EQ(contract.Name(), "North Supply");
    seasons().Refresh();
    EXPECT_EQ(menuCaptions(seasons()),
              (std::vector<std::string>{"North Supply 2019-20", "North Supply 2020-21",
                                        "North Supply 2021-22"}));
}

TEST_F(SeasonsPage, ANameTypedAndNotValidatedIsStoredWhenThePageIsLeft) {
    // Passes the text on as typed, without validating it. TidyUp is then called on the outer
    // contracts page and must reach the nested page for the name to arrive in the contract.
    seasons().ContractNameTyped("Typed Name");
    view.TidyUp();
    EXPECT_EQ(contract.Name(), "Typed Name");
}

TEST_F(SeasonsPage, ANewSeasonIsStoredAsSeasonThenSeason2AndTakesTheNextFreeYear) {
    // 2021 is the latest season, so the two additions below must take 2022 and 2023.
    addSeason(contract, 2021);
    seasons().Refresh();
    seasons().AddItem();
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Milk Price Season");
    auto* first = dynamic_cast<TMilkPriceYear*>(seasons().SubObject());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OldName(), "Season");
    EXPECT_EQ(first->Year(), 2022);
    EXPECT_EQ(first->PriceType(), TMilkPriceType::mpFonterra);
    seasons().AddItem();
    auto* second = dynamic_cast<TMilkPriceYear*>(seasons().SubObject());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Year(), 2023);
    m_farm.Undo(lastEntryBegan());
    EXPECT_EQ(contract.Years()->Count(), 2);
}

TEST_F(SeasonsPage, TheEditorFollowsTheSeasonsKindAndIsKeptWhileTheKindStays) {
    TMilkPriceYear& first = addSeason(contract, 2019);
    TMilkPriceYear& second = addSeason(contract, 2020);
    // Seasons of other kinds, as an older file may hold in one list.
    TMilkPriceYear& simple = *contract.Years()->AddYearOfType(1);
    simple.SetYear(2021);
    TMilkPriceYear& brazil = *contract.Years()->AddYearOfType(2);
    brazil.SetYear(2022);
    seasons().Refresh();

    select(seasons(), first);
    // Kept to compare addresses: after the second season is chosen the same frame must still be
    // there, now pointed at that season.
    TFrameDisplay* editor = seasons().SubFrame();
    ASSERT_NE(dynamic_cast<TFrameMilkPriceFonterra*>(editor), nullptr);
    EXPECT_EQ(editor->SelObject(), &first);
    select(seasons(), second);
    EXPECT_EQ(seasons().SubFrame(), editor) << "a season of the same kind keeps the editor";
    EXPECT_EQ(editor->SelObject(), &second);
    EXPECT_EQ(editor->Title().ObjectName(), "Fonterra 1 2020-21");

    select(seasons(), simple);
    auto* simpleEditor = dynamic_cast<TFrameMilkPriceSimple*>(seasons().SubFrame());
    ASSERT_NE(simpleEditor, nullptr);
    EXPECT_EQ(simpleEditor->Season(), &simple);

    select(seasons(), brazil);
    // The simple editor was showing until now, so null also proves that an editor of the wrong
    // kind is not left behind.
    EXPECT_EQ(seasons().SubFrame(), nullptr);
    EXPECT_TRUE(seasons().ClientVisible());
}

TEST_F(SeasonsPage, ALockedPageChangesNoSeasonAndNoName) {
    addSeason(contract, 2020);
    seasons().Refresh();
    // Checked as enabled first, so that the false results after locking are due to the lock.
    EXPECT_TRUE(seasons().btnNew11().Enabled());
    EXPECT_TRUE(seasons().btnDelete11().Enabled());
    // The lock is set on the outer contracts page, and the nested seasons page must take it over.
    view.SetLocked(true);
    TFrameMilkPrices& locked = seasons();
    EXPECT_TRUE(locked.Locked());
    EXPECT_TRUE(locked.edtContractNameReadOnly());
    for (const TPanelButton* button :
         {&locked.btnNew11(), &locked.btnDuplicate11(), &locked.btnDelete11()})
        EXPECT_FALSE(button->Enabled()) << button->Caption();
    for (int i = 0; i < locked.mnuList().Count(); ++i)
        EXPECT_FALSE(locked.mnuList().Item(i).Enabled) << locked.mnuList().Item(i).Caption;
    const int count = contract.Years()->Count();
    // Calls the handlers directly, so the page itself has to refuse the change and not merely
    // disable its controls.
    locked.AddItem();
    EXPECT_EQ(contract.Years()->Count(), count);
    locked.edtContractNameValidate("Renamed");
    EXPECT_EQ(contract.Name(), "Fonterra 1");
}

TEST(MilkPricesPage, IsReachedFromAFarmsPageMenu) {
    bool listed = false;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::Farm))
        if (std::string(row.Caption) == "Milk Prices") listed = true;
    EXPECT_TRUE(listed);
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    const TDisplayFrameController controller;
    // FrameByName gives a page's class, not a page, so comparing addresses is enough and no page
    // is created.
    EXPECT_EQ(controller.FrameByName(&farm, -1, "Milk Prices"), &TFrameMilkContracts::Class());
}

}  // namespace
}  // namespace verdane::test
